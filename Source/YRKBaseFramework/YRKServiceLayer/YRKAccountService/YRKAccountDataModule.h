#pragma once
// YRKAccountDataModule: the requests of the system's own user service over the market channel
// (sub-interface 2972 for account matters, 3008 payments, 3009 vendor login), and the RSA public
// key that protects every password on the wire.
//
// Every operation ends in exactly one call of its callback with (reply object or absent, error
// or null); the key fetch's callback gets only the error. Errors made here carry the operation's
// selector name as domain, a code and the message as localized description; transport failures
// keep the message-centre codes 99901-99904 unless the table below says otherwise. Replies are
// the sub-interface reply classes (MRDCommonInterface2972Subtype130 ...).
//
// Key. The server's PEM public key is kept as "public_keyM.pem" in Documents (written
// atomically), its version in "PublicKeyVersion.yrk" (through the user management). A key is
// taken only when its SubjectPublicKeyInfo's SHA-256 (Base64) is one of the pinned ones
// (setting "AccountPublicKeyPins"): a key that is not, a key version 0, or a failed fetch is an
// error for the operation that waited for it; a reply without a key (version 0) is first asked
// again after 1, 2 and 4 seconds (the application clock). Operations that carry a password fetch the key
// first when the file is missing and then run again; login, registration and password change
// count those runs (one counter each, for the module's life) and answer "服务器异常，请稍后再试"
// (13099 / 12699) once a count would pass 4.
//
// Passwords. The login sends RSA(MD5 hex of the password), a 32-character text being taken as a
// digest already; every other request encrypts the text itself. Passwords, digests and tokens
// are never logged.
//
// Codes (domain: the operation):
//   login     13098 empty name or password; 13099 transport (its message) / key / retries;
//             13001 status 1 "用户名或密码错误"; 13002 status 2 "服务器异常，登录失败，请稍后再试",
//             another reply or an unlisted status "登录失败，请稍后再试"; status 3 refetches
//             the key and runs again (counted)
//   register  12601 status 1 "该用户名已经存在！"; 12602 status 2; 12699 transport, key,
//             retries, unlisted status
//   password  12701 status 1 "原密码错误"; 12602 status 2; 12699 as above
//   token     15101 status 1 / empty token; 15102 status 2, transport, key, unlisted
//   coins     16701 status not 0; 16799 transport, key, another reply
//   level     0 "数据解析失败" another reply; a transport error unchanged
//   lottery   14102 status 1, status 2, key, unlisted; a transport error unchanged
//   forwarded 16899 with the request's own text for the checked payment and signature
//             requests; 16801 a refused one (its "msg"); 16898 "服务器异常，请稍后再试" a
//             failed key fetch of any other forwarded request
// Mended: a failed key fetch, key version 0 and unlisted statuses answer with an error instead
// of leaving the callback uncalled; a reply without a key is asked again with a bounded back-off
// instead of at once without end; a successful password change stores the new password with
// the user name (the keychain never keeps the old one for the next automatic login).
//
// The user record these operations read and write is the user management's (setUserManagement;
// by default the shared one). Callbacks run on the message centre's global queue, or on the
// main queue where an operation's comment says so; the record is changed before the callback.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/Value.h"

namespace yrk {

class DLUserManagement;

// (reply or absent, error or null).
using YRKAccountCallback = std::function<void(const fnd::Value& reply, const DLErrorPtr& error)>;
// Null on success.
using YRKAccountKeyCallback = std::function<void(const DLErrorPtr& error)>;

struct YRKAccountDataModuleOptions {
  // Where "public_keyM.pem" lives. Default: the sandbox's Documents.
  std::string documentsDirectory;
  // Base64 SHA-256 pins of acceptable server keys. Default: the setting "AccountPublicKeyPins".
  std::optional<std::vector<std::string>> pinnedKeys;
  // Opens a web address in the in-app browser (the login's activity page). Default: the opener
  // the application installed (setActivityPageOpener) at the time of the opening; none, nothing.
  std::function<void(const std::string& url)> openUrl;
  // The application's channel number (IM signature). Default: YRKAppContext's.
  std::function<std::string()> channelNo;
  // Records a user operation. Default: YRKCommonRequestModule's addOperationItem.
  std::function<void(int64_t)> addOperationItem;
  // The push device token (the promotion's "imei"). Default: YRKAppContext's.
  std::function<std::string()> deviceToken;
};

class YRKAccountDataModule : public DLMsgCenterModuleBase {
  FND_CLASS(YRKAccountDataModule)

 public:
  static constexpr char kPublicKeyFile[] = "public_keyM.pem";
  static constexpr int kMaxKeyRetries = 4;
  static constexpr int32_t kTokenValidity = 3600;
  static constexpr double kActivityDelay = 2.0;
  // A key reply without a key is asked again after 1, 2 and 4 seconds before the fetch fails.
  static constexpr int kMaxEmptyKeyReplies = 3;
  static constexpr double kEmptyKeyPause = 1.0;

  using Options = YRKAccountDataModuleOptions;

  static std::shared_ptr<YRKAccountDataModule> create(Options options = {});
  // The shared module (made on first use); tests install another with setShared (null: the
  // default again).
  static YRKAccountDataModule& sharedYRKAccountDataModule();
  static YRKAccountDataModule& sharedInstance() { return sharedYRKAccountDataModule(); }
  static std::shared_ptr<YRKAccountDataModule> sharedPointer();
  static void setShared(std::shared_ptr<YRKAccountDataModule> module);
  // The in-app browser of the application, for the modules made without an openUrl (the shared
  // one among them); null: none.
  static void setActivityPageOpener(std::function<void(const std::string& url)> open);

  explicit YRKAccountDataModule(Options options = {});

  // The user management whose record the operations read and write (default: the shared one).
  void setUserManagement(std::weak_ptr<DLUserManagement> user);
  // Held by the caller while it works on the record, so that the record outlives the work.
  std::shared_ptr<DLUserManagement> user() const;

  // ---- key and passwords ----
  void doGetRSAPublickKeyWithCompetition(YRKAccountKeyCallback callback);
  bool isRSAPublicKeyAvailable() const;
  bool DeleteRSAPublicKeyFile();
  std::optional<fnd::Bytes> encryptWithPwd(const std::string& text) const;
  std::optional<fnd::Bytes> encryptWithPwdAndMd5(const std::string& text) const;
  std::string publicKeyPath() const;

  // ---- user record (callbacks on the main queue unless said) ----
  // `loginInfo`: {"ReLogin", "uik_isAutoLogin"} or absent.
  void doUserLoginWithUserName(const std::string& name, const std::string& password, const fnd::Value& loginInfo,
                               YRKAccountCallback callback);
  void doUserLoginWithUserName(const std::string& name, const std::string& password, YRKAccountCallback callback) {
    doUserLoginWithUserName(name, password, fnd::Value(), std::move(callback));
  }
  // The lottery pages' login: the same, with the statuses 6, 7, 9 and 10 taken as success too.
  void doLotteryLoginWithUserName(const std::string& name, const std::string& password, YRKAccountCallback callback);
  void doUserRegistrationWithUserName(const std::string& name, const std::string& password, YRKAccountCallback callback);
  // Errors on the answering thread, success on the main queue.
  void doGetBrowserVerifyTokenWithCompetition(YRKAccountCallback callback);
  void doChangeUserPwdWithNewPassword(const std::string& newPassword, YRKAccountCallback callback);
  // Global queue.
  void doGetUserHVCoinsWithCompetition(YRKAccountCallback callback);
  // Global queue.
  void doGetUserLevelAndPointWithCompetition(YRKAccountCallback callback);
  void doBindLotteryAccountWithUserName(const std::string& name, const std::string& password, YRKAccountCallback callback);

  // ---- forwarded requests (the replies handed on unchanged unless said) ----
  void doGetSMSVaildCodeWithClientType(int8_t clientType, const std::string& phone, YRKAccountCallback callback);
  void doMobilePhoneVerification(const std::string& phone, const std::string& code, const std::string& name,
                                 const std::string& password, YRKAccountCallback callback);
  void doBindMobilePhoneWithUserName(const std::string& name, const std::string& password, const std::string& phone,
                                     const std::string& code, bool force, YRKAccountCallback callback);
  // Global queue.
  void doFetchUserNameWithBindKeyType(const std::string& keyType, const std::string& value, YRKAccountCallback callback);
  void doResetPasswordWithUserName(const std::string& name, const std::string& newPassword, const std::string& phone,
                                   int32_t code, YRKAccountCallback callback);
  // Global queue.
  void doChangeNickNameWithUserName(const std::string& name, const std::string& password, const std::string& nick,
                                    YRKAccountCallback callback);
  // Global queue.
  void doFetcHUSerNameIsExisted(const std::string& name, YRKAccountCallback callback);
  // Global queue.
  void doCreateHVAccountWithBindValue(const std::string& value, YRKAccountCallback callback);
  void doResetPasswordWithBindValue(const std::string& value, const std::string& newPassword, YRKAccountCallback callback);
  void doCreateHVAccountAndPWdWithBindValue(const std::string& value, const std::string& newPassword,
                                            YRKAccountCallback callback);
  // `encryptKey`: the entry whose value is sent as Base64 of its RSA block (empty: none).
  void doVendorLoginWithParam(const fnd::Value& parameters, const std::string& encryptKey, YRKAccountCallback callback);
  // Global queue.
  void doGetUnionPayPackageWithUserName(const std::string& name, const std::string& password, const std::string& productId,
                                        const std::string& amount, const std::string& productName,
                                        YRKAccountCallback callback);
  void doGetAlipaySDKPackageWithUserName(const std::string& name, const std::string& password, const std::string& productId,
                                         const std::string& amount, const std::string& productName,
                                         YRKAccountCallback callback);
  // Global queue, result checked.
  void doGetHpAlipaySDKPacket(const fnd::Value& parameters, YRKAccountCallback callback);
  void doGetHpWeiXinSDKPacket(const fnd::Value& parameters, YRKAccountCallback callback);
  void doVaildApplePayWithParam(const fnd::Value& parameters, const std::string& name, const std::string& password,
                                YRKAccountCallback callback);
  void doGetUserQQCloudSignWithBlock(YRKAccountCallback callback);

  // ---- lottery service extension (YRKAccountDataModule+LotteryServiceExtension.cpp) ----
  // For pages without a lottery page at hand. Each sends with the stored user's name and the
  // MD5+RSA password (the common payment with the given ones), after fetching the key when its
  // file is missing, and hands the reply on unchanged on the message centre's queue; a failed
  // key fetch answers 16898 "服务器异常，请稍后再试" rather than leaving the callback uncalled.
  // 3007/101: the latest promotion (MRDCommonInterface3007Subtype101); its attach data is the
  // JSON text {"imei": the push device token, "deviceid": the channel number, "mobile": the stored
  // mobile}, an absent value as "".
  void doGetRecentlyPromotionWithCompetition(YRKAccountCallback callback);
  // 3007/161: coins for a fund purchase (MRDCommonInterface3007Subtype161); amount and trade
  // account are sent as given.
  void doGiveCoin(const std::string& amount, const std::string& tradeAccount, YRKAccountCallback callback);
  // 3008/101: the common payment (MRDCommonInterface3008Subtype101).
  void doCommonPayWithUserName(const std::string& name, const std::string& password, const std::string& attachData,
                               YRKAccountCallback callback);
  // The promotion's attach data as it goes out.
  std::string promotionAttachData() const;

  // ---- counters (tests) ----
  int loginRetries() const { return loginRetries_.load(); }
  int registrationRetries() const { return registrationRetries_.load(); }
  int passwordRetries() const { return passwordRetries_.load(); }

 private:
  enum class Answer { Main, Here };
  void logIn(const std::string& name, const std::string& password, const fnd::Value& loginInfo, bool lotteryStatuses,
             YRKAccountCallback callback);
  void send(const fnd::Value& request, DLCompletionBlock completion);
  void fetchKey(YRKAccountKeyCallback callback, int emptyReplies);
  // Runs `run` once the key is there: at once when it is, else after a fetch (counted in
  // `counter` when given); a failed fetch, or a count past the limit, answers `fail`.
  void withKey(std::atomic<int>* counter, std::function<void()> run, std::function<void(const DLErrorPtr&)> fail);
  void refetchKeyAndRetry(std::atomic<int>* counter, std::function<void()> run,
                          std::function<void(const DLErrorPtr&)> fail);
  void deliver(Answer where, const YRKAccountCallback& callback, const fnd::Value& reply, const DLErrorPtr& error) const;
  bool storeKey(const std::string& pem, int32_t version, std::string* why);
  std::vector<std::string> pins() const;
  void recordOperation(int64_t op) const;
  void forwardChecked(int16_t subType, const char* domain, const std::string& failure, bool refusalIsError,
                      std::function<fnd::Value()> build, YRKAccountCallback callback);
  fnd::Value storedPaymentRequest(int16_t subType, const fnd::Value& parameters) const;
  // Builds the request once the key is there (the builder encrypts) and hands the answer on.
  void forwardWithKey(const char* domain, Answer where, YRKAccountCallback callback, std::function<fnd::Value()> build);

  Options options_;
  std::weak_ptr<DLUserManagement> user_;
  bool hasUser_ = false;
  std::atomic<int> loginRetries_{0};
  std::atomic<int> registrationRetries_{0};
  std::atomic<int> passwordRetries_{0};
};

// The error of an account operation.
DLErrorPtr YRKAccountError(const std::string& domain, int64_t code, const std::string& message);
// The same with the user information of another error (its message) and the given code.
DLErrorPtr YRKAccountErrorWithInfo(const std::string& domain, int64_t code, const DLErrorPtr& cause);

}  // namespace yrk

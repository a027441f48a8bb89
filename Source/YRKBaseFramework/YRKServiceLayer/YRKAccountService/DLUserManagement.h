#pragma once
// DLUserManagement: the logged-in user of the system's own user service.
//
// The record (realUserInfo) is a dictionary in memory only, under the uik_ keys of
// YRKAccountNotifications.h; every reader reads it at the moment of the call, saveUserInfo
// merges into it. Nothing of it goes to the user defaults or to a file.
//
// Credentials. The user name and the password live in the keychain (items "username" and
// "userpwd", service "<KeychainGroup>.<item>", account "KeychainAccount" of the configuration;
// the program's keychain is the desktop's Secret Service where the session offers one, else the
// 0600 store file) so that the next start can log in by itself. They are written when a
// dictionary with both uik_username and uik_pwd is saved (every login), and removed at logout
// (clearUserInfo, which the account-error push runs) and by forgetStoredPassword. The lottery
// key is the item "aesKey". The password is never logged.
//
// Creation: when the application is installed ("user.plist" in Documents) the keychain's name
// and password, both non-empty, become the record's (not logged in); otherwise the keychain is
// wiped (clearUserInfo) so that an earlier installation's credentials go.
//
// Automatic login: every "DLDataManagementDidConnectToMarketServer" logs in with the stored
// credentials (login info {"ReLogin": isLogin, "uik_isAutoLogin": YES}) on the main queue, at
// least 4 seconds after the previous attempt (a pending attempt is replaced). Without
// credentials it starts the WebSocket service once. A refusal with login status 2 posts
// "NetworkErrNotif" {"errInfo": "帐号登录失败，请手动登录！"}; other failures are logged.
//
// After every login (the login notification, on its global queue): the market session id
// (2986), the browser token, the terminal report (3000/104); for a first login (no "ReLogin")
// also the coins, the level and points, and the avatar (from the address a vendor login handed
// over, else the computed one).
//
// Avatar address: "<AvatarServer>/<sha1 hex of Base64(lower-cased name) + "UserCenter">/100".
// Uploads go there as a PNG POST with the browser token in "X-Session-Token", and only when the
// address is on an allow-listed host over HTTPS (plain HTTP only for a loopback host); an
// address that is not answers "网络异常" with code 0 and sends nothing. HTTP status 200 takes
// the new avatar ("上传成功！"), 400 "上传失败", 500 "服务器异常，上传失败", any other (0: no
// answer) "网络异常"; the error's domain is "dealWithResponseStatusCode:".
//
// Browser token: serverToken answers the saved token while it is at most 86400 seconds old;
// an older one starts a renewal and answers nothing (the renewal then posts
// "DLUserManagement_SeverTokenGetSuccessNotification" or "...FailureNotification").
//
// A pushed packet of data type 2907 ("AccountError") logs the user out, shows "系统提示" /
// "通讯异常，请重连！" and disconnects the market channel; "确定" acts 0.5 s later as a new
// connection.
//
// Threads: the record, the avatar and the credentials are guarded (any thread may read or
// save); the login timing and the token waits run on the main queue.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "DLError.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "YRKAccountNotifications.h"

namespace fnd {
class Keychain;
}

namespace yrk {

class YRKAccountDataModule;
class YRKURLSession;

struct DLUserManagementOptions {
  // Default: the sandbox's Documents ("PublicKeyVersion.yrk", "user.plist").
  std::string documentsDirectory;
  // Default: the program's keychain.
  std::shared_ptr<fnd::Keychain> keychain;
  // Default: the shared account module.
  std::shared_ptr<YRKAccountDataModule> accountModule;
  // Whether the application is installed (YRKAppContext's isInstalled). Default: "user.plist"
  // exists in documentsDirectory.
  std::function<bool()> isInstalled;
  // Starts the WebSocket push service. Default: the shared module's startService.
  std::function<void()> startWebSocket;
  // Disconnects the market channel. Default: the shared data manager's market channel.
  std::function<void()> disconnectMarket;
  // Shows an alert with one button "确定"; `confirmed` runs when it is pressed. Default: a
  // platform alert view (tag 5).
  std::function<void(const std::string& title, const std::string& message, std::function<void()> confirmed)> showAlert;
  // The terminal report's values. Default: the application context and the system.
  std::function<fnd::Value()> terminalInfo;
  // Default: the shared URL session.
  std::shared_ptr<YRKURLSession> urlSession;
  // Registers the observers (connection, login, token, background, 2907 push).
  bool observeNotifications = true;
  // A start that finds no installation wipes the stored credentials.
  bool wipeOnFirstStart = true;
};

class DLUserManagement : public fnd::Object {
  FND_CLASS(DLUserManagement)

 public:
  using Options = DLUserManagementOptions;
  using UploadCallback = std::function<void(const std::optional<std::string>& result, const DLErrorPtr& error)>;
  using TokenCallback = std::function<void(const fnd::Value& info)>;

  static constexpr double kAutoLoginInterval = 4.0;
  static constexpr double kTokenLifetime = 86400.0;
  static constexpr double kTokenRetryDelay = 2.0;
  static constexpr double kReconnectDelay = 0.5;
  static constexpr int64_t kAlertTag = 5;
  static constexpr char kVersionFile[] = "PublicKeyVersion.yrk";
  static constexpr char kDefaultAvatar[] = "Resource.bundle/Image/Home/defaultAvator.png";

  // A user management made and initialised (observers registered, credentials read).
  static std::shared_ptr<DLUserManagement> create(Options options = {});
  // The application's user management, made at launch (the application delegate): it reads the
  // credentials, wipes an earlier installation's and observes the connection, the logins and the
  // account-error push. Replaces a shared one that does not observe.
  static DLUserManagement& startSharedDLUserManagement();
  // The shared user management. Until the launch made the application's, the first use makes a
  // quiet one (credentials read, no observers, no wipe), so that readers in tests and tools
  // never start logins; tests install another with setShared (null: made again when asked).
  static DLUserManagement& sharedDLUserManagement();
  static DLUserManagement& sharedInstance() { return sharedDLUserManagement(); }
  static std::shared_ptr<DLUserManagement> sharedPointer();
  static void setShared(std::shared_ptr<DLUserManagement> user);

  explicit DLUserManagement(Options options = {});
  ~DLUserManagement() override;

  // ---- the record ----
  bool isLogin() const;
  bool isAutoLogin() const;
  std::string userName() const;
  std::string userPwd() const;
  std::string userId() const;
  std::string userMobile() const;
  std::optional<std::string> userNickName() const;
  std::optional<std::string> vipInfo() const;
  std::optional<std::string> browserValidToken() const;
  std::optional<std::string> browserLastSaveTime() const;
  // The nickname when not empty, else the user name, else "".
  std::string displayName() const;
  bool isVip() const;
  int64_t userPower() const;
  // Rights bits 0x80 and 0x100 both set.
  bool isLevel2Power() const;
  // Rights bit 0x80000.
  bool isHKLevel2Power() const;
  double userHvCoin() const;
  int64_t userLevel() const;
  int64_t userPoints() const;
  // MD5 hex of the stored password; none when it is empty.
  std::optional<std::string> userPwdWithMD5() const;
  // A copy of the record.
  fnd::Value userInfoDic() const;
  // uik_userId read as an integer is above 0.
  bool isLoginWithLotteryBinded() const;
  // The 16-character AES key shared with the server (build setting "AccountAesStableKey").
  static std::string aesStableKey();

  // ---- writing ----
  // Merges every entry; with both uik_username and uik_pwd the merged name and password go to
  // the keychain (each when not empty).
  void saveUserInfo(const fnd::Value& info);
  // The token with the current local time ("yyyy-MM-dd HH:mm:ss").
  void saveServerToken(const std::string& token);
  // The fresh token, or none (see above).
  std::optional<std::string> serverToken();
  // Waits for a token: fetches one 2 seconds later (main queue); the callback runs when that
  // fetch succeeds (and stays), and once more, then cleared, when the post-login fetch's
  // notification arrives.
  void bindFetchTokenSuccessCallback(TokenCallback callback);
  // Logout: session 0, the logout notification, default avatar, empty record, the keychain
  // items removed, no lottery key, no pay password, key version "0", and (on the main queue)
  // the browser's website data removed (ui::WebEngine::removeWebsiteData).
  void clearUserInfo();
  // Removes the stored password from the record and the keychain, keeping the user logged in
  // for this run (a password changed elsewhere: the next start asks for it).
  void forgetStoredPassword();
  void doLoginByTarnbyBindedName(const std::string& name, const std::string& password);
  void refreshUserHVCoin();
  void refreshUserLevelAndPoint();

  // ---- avatar ----
  void uploadUserAvatorWithImage(const gfx::Image& image, UploadCallback callback);
  // "" when there is no user name.
  std::string getUserAvatorPath() const;
  static std::string avatarPathForName(const std::string& name);
  void loadAvatorImageWithPath(const std::string& address);
  gfx::Image userAvator() const;
  void setUserAvator(const gfx::Image& image);
  static gfx::Image defaultAvatar();
  // The upload's answer (also called by the upload itself).
  void dealWithResponseStatusCode(int64_t status);

  // ---- key version ----
  std::string publicKeyVersion() const;
  void setPublicKeyVersion(const std::string& version);

  // ---- properties ----
  uint64_t sessionId() const { return sessionId_.load(); }
  void setSessionId(uint64_t id) { sessionId_.store(id); }
  bool fQVLoginStep() const { return fQVLoginStep_.load(); }
  void setFQVLoginStep(bool on) { fQVLoginStep_.store(on); }
  bool bNeedStartWebSocket() const { return bNeedStartWebSocket_.load(); }
  double lastLoginTime() const { return lastLoginTime_.load(); }
  void setLastLoginTime(double t) { lastLoginTime_.store(t); }
  // The remembered payment password of this run, for the user logged in when it was set (empty
  // for any other user).
  std::string payPassword() const;
  void setPayPassword(const std::string& password);
  std::string aes32BitKey() const;
  void setAes32BitKey(const std::string& key);
  // The keychain's lottery key item (written by the lottery core).
  void saveAes32BitKeyToKeychain();

  // ---- handlers ----
  void handleConnectToMarketServer();
  void handleUserLoginNotification(const fnd::Value& userInfo);
  void handleFetchTokenNotification(const fnd::Value& userInfo);
  void enterBackground() { setSessionId(0); }
  void handleAccountErrorNotification();
  // The alert's button (index 0, "确定").
  void alertButtonPressed();

  // The account module the requests go through.
  YRKAccountDataModule& realService() const;

 private:
  void initialise();
  void _handleAutoLogin();
  void _saveCurrentUserToKeychain(const std::string& name, const std::string& password);
  std::string keychainService(const char* item) const;
  std::string keychainRead(const char* item) const;
  void keychainWrite(const char* item, const std::string& value);
  fnd::Value value(const char* key) const;
  std::string text(const char* key) const;
  std::string documents() const;
  void loadAvatar(std::string address);
  void postProfileChanged();
  void fetchBrowserTokenAgain();
  void requestSessionId();
  void reportTerminal();

  Options options_;
  mutable std::mutex mutex_;
  fnd::Value realUserInfo_ = fnd::Value::dictionary();
  gfx::Image userAvator_;
  gfx::Image tmpUploadImage_;
  UploadCallback uploadCallback_;
  TokenCallback fetchTokenSuccessCallback_;
  std::string tmpAvatorPath_;
  std::string payPassword_;
  std::string payPasswordUser_;  // whose payPassword_ is
  std::string aes32BitKey_;
  std::atomic<uint64_t> sessionId_{0};
  std::atomic<bool> fQVLoginStep_{false};
  std::atomic<bool> bNeedStartWebSocket_{true};
  std::atomic<double> lastLoginTime_{0};
  // A delayed automatic login runs only while its generation is the current one.
  std::atomic<uint64_t> autoLoginGeneration_{0};
  bool observing_ = false;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  bool pushObserverRegistered_ = false;
};

}  // namespace yrk

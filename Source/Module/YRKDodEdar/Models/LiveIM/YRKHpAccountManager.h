#pragma once
// YRKHpAccountManager: the live login. It keeps the IM credentials the market server hands out
// for the current user (identifier, signature, application id, account type), fetches them anew
// (sub-interface 2972/168 through the account module) when the user has changed or a room page
// emptied the signature, logs in through the IM session manager (MultiIMManager) and reports to
// the one room page attached as its observer.
//
// doDodEdarWithCallbak:
//   - signature and identifier kept for this very user: {"msg": "已经登录而且用户身份没有变化",
//     "ty": 0} at once, nothing sent;
//   - else the signature request; a reply stores the credentials (signUpdated YES) and logs in:
//     {"msg": "登录腾讯云平台成功", "ty": 1}, or the error ("登录腾讯云平台失败", 1111, the IM
//     failure text);
//   - no reply, or a reply with an empty identifier or signature: the error ("失败", 1111,
//     "更新腾讯签名失败"), the stored credentials untouched (an empty signature gets an answer
//     too, never silence).
// A result goes only to the observer attached by the latest attachObserver (checked by the tag
// given to it), through the latest callback; otherwise it is dropped. detachObserver lets go of
// the observer and its callback only when it is the one attached.
//
// currentUser: "kGuestUser" while no user is logged in, else the user name with the number of
// the user's login session: every login and logout of the application user starts a new one,
// so the same name logged in again is another user value.
//
// Signatures are secrets: never logged. Attach and detach on the main thread; the live login
// from any queue; the observer fields under one lock.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "DLError.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKAccountDataModule;
class DLUserManagement;

// Marks what may be attached as the live login's observer.
class YRKHpAccountProtocol {
 public:
  virtual ~YRKHpAccountProtocol() = default;
};

struct YRKHpAccountManagerOptions {
  // The signature request (default: the shared account module's doGetUserQQCloudSignWithBlock).
  std::function<void(std::function<void(const fnd::Value& reply, const DLErrorPtr& error)>)> fetchSignature;
  // The user (default: the shared user management).
  std::function<DLUserManagement&()> user;
  // The IM login (default: the shared MultiIMManager's loginIdentifier).
  std::function<void(const std::string& identifier, const std::string& sig, std::function<void(const std::string&)> succ,
                     std::function<void(const std::string&)> fail)>
      imLogin;
};

class YRKHpAccountManager : public fnd::Object {
  FND_CLASS(YRKHpAccountManager)
 public:
  using Callback = std::function<void(const fnd::Value& result, const DLErrorPtr& error)>;
  static constexpr int64_t kErrorCode = 1111;
  static constexpr char kGuestUser[] = "kGuestUser";

  static YRKHpAccountManager& sharedInstance();
  static YRKHpAccountManager& sharedYRKHpAccountManager() { return sharedInstance(); }

  static std::shared_ptr<YRKHpAccountManager> create(YRKHpAccountManagerOptions options = {});
  explicit YRKHpAccountManager(YRKHpAccountManagerOptions options = {});
  ~YRKHpAccountManager() override;

  void attachObserver(const std::shared_ptr<fnd::Object>& observer);
  void detachObserver(const std::shared_ptr<fnd::Object>& observer);
  void doDodEdarWithCallbak(Callback callback);

  std::string currentUser() const;
  // 1 guest, 0 a logged-in user.
  int64_t currentRole() const;

  std::string qqIdentifier() const;
  std::string qqSign() const;
  // Room pages empty it to force a new signature.
  void setQqSign(std::string sign);
  std::string qqAppId() const;
  std::string qqAccType() const;
  bool signUpdated() const { return signUpdated_.load(); }

  void dodEdarAccountDidLogin(const fnd::Value& result, const DLErrorPtr& error);

 private:
  void observeUserSessions();
  void imLoginStep();
  DLUserManagement& user() const;

  YRKHpAccountManagerOptions options_;
  mutable std::mutex mutex_;
  std::string qqIdentifier_;
  std::string qqSign_;
  std::string qqAppId_;
  std::string qqAccType_;
  std::string bindUser_;
  std::atomic<bool> signUpdated_{false};
  std::atomic<uint64_t> userSession_{0};
  std::weak_ptr<fnd::Object> observer_;
  std::string obrTag_;
  Callback callback_;
  std::vector<std::shared_ptr<fnd::Object>> observations_;
};

}  // namespace yrk

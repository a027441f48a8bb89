/*
 * Runs a live login in two asynchronous steps: a signature request, then the IM login that uses
 * what the reply stored. Both steps are replaceable functions in the options, and their results,
 * good or bad, end in dodEdarAccountDidLogin, which checks the observer before it calls the
 * callback. Credentials are stored with the user value they were fetched for, and a counter raised
 * by login and logout notifications keeps that value from matching a later session. One
 * non-recursive mutex covers the credentials and the observer fields, so it is released before the
 * next step or the callback runs.
 */
#include "YRKHpAccountManager.h"

#include "DLUserManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Uuid.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MultiIMManager.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountNotifications.h"

namespace yrk {

namespace YRKHpAccountManager_detail {

DLErrorPtr error(const std::string& domain, const std::string& description) {
  return DLError::make(domain, YRKHpAccountManager::kErrorCode,
                       fnd::Value::dictionary({{kNSLocalizedDescriptionKey, description}}));
}

}  // namespace YRKHpAccountManager_detail

namespace hpam = YRKHpAccountManager_detail;

YRKHpAccountManager& YRKHpAccountManager::sharedInstance() {
  static std::shared_ptr<YRKHpAccountManager> shared = create();
  return *shared;
}

// Observing needs shared_from_this, which works only once a shared_ptr owns the object, so it
// cannot move into the constructor. An instance made without create counts no sessions.
std::shared_ptr<YRKHpAccountManager> YRKHpAccountManager::create(YRKHpAccountManagerOptions options) {
  auto manager = std::make_shared<YRKHpAccountManager>(std::move(options));
  manager->observeUserSessions();
  return manager;
}

// Fills in only the functions the caller left empty, so the login steps call them unchecked; an
// empty user function is handled in user() instead.
YRKHpAccountManager::YRKHpAccountManager(YRKHpAccountManagerOptions options) : options_(std::move(options)) {
  if (!options_.fetchSignature)
    options_.fetchSignature = [](std::function<void(const fnd::Value&, const DLErrorPtr&)> done) {
      YRKAccountDataModule::sharedInstance().doGetUserQQCloudSignWithBlock(std::move(done));
    };
  if (!options_.imLogin)
    options_.imLogin = [](const std::string& identifier, const std::string& sig,
                          std::function<void(const std::string&)> succ, std::function<void(const std::string&)> fail) {
      MultiIMManager::sharedInstance()->loginIdentifier(identifier, sig, std::move(succ), std::move(fail));
    };
}

YRKHpAccountManager::~YRKHpAccountManager() {
  for (const auto& token : observations_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

void YRKHpAccountManager::observeUserSessions() {
  std::weak_ptr<YRKHpAccountManager> weak = std::static_pointer_cast<YRKHpAccountManager>(shared_from_this());
  for (const char* name : {kUserLoginSuccessNotification, kUserLogoutSuccessNotification})
    observations_.push_back(
        fnd::NotificationCenter::defaultCenter().addObserverForName(name, nullptr, [weak](const fnd::Notification&) {
          if (auto self = weak.lock()) ++self->userSession_;
        }));
}

DLUserManagement& YRKHpAccountManager::user() const {
  return options_.user ? options_.user() : DLUserManagement::sharedInstance();
}

std::string YRKHpAccountManager::currentUser() const {
  DLUserManagement& u = user();
  if (!u.isLogin()) return kGuestUser;
  // With the user name "ann" and three notifications so far this gives "ann#3"; after a logout and
  // a new login it gives "ann#5", so credentials bound to the first value no longer match.
  return u.userName() + "#" + std::to_string(userSession_.load());
}

int64_t YRKHpAccountManager::currentRole() const { return user().isLogin() ? 0 : 1; }

std::string YRKHpAccountManager::qqIdentifier() const {
  std::lock_guard lock(mutex_);
  return qqIdentifier_;
}
std::string YRKHpAccountManager::qqSign() const {
  std::lock_guard lock(mutex_);
  return qqSign_;
}
void YRKHpAccountManager::setQqSign(std::string sign) {
  std::lock_guard lock(mutex_);
  qqSign_ = std::move(sign);
}
std::string YRKHpAccountManager::qqAppId() const {
  std::lock_guard lock(mutex_);
  return qqAppId_;
}
std::string YRKHpAccountManager::qqAccType() const {
  std::lock_guard lock(mutex_);
  return qqAccType_;
}

// Each attach writes a fresh tag into the observer and keeps a copy. If the object's tag changes
// later, the two differ and results are dropped. A null observer changes nothing.
void YRKHpAccountManager::attachObserver(const std::shared_ptr<fnd::Object>& observer) {
  if (!observer) return;
  const std::string tag = fnd::uuidString();
  observer->setObjectTag(tag);
  std::lock_guard lock(mutex_);
  observer_ = observer;
  obrTag_ = tag;
}

void YRKHpAccountManager::detachObserver(const std::shared_ptr<fnd::Object>& observer) {
  std::lock_guard lock(mutex_);
  // A page leaving after the next one attached leaves the next one's login in place.
  if (observer && observer_.lock() != observer) return;
  observer_.reset();
  obrTag_.clear();
  callback_ = nullptr;
}

void YRKHpAccountManager::doDodEdarWithCallbak(Callback callback) {
  signUpdated_ = false;
  const std::string user = currentUser();
  bool known;
  {
    std::lock_guard lock(mutex_);
    callback_ = std::move(callback);
    // A signature emptied through setQqSign or a changed user value makes this false and leads to
    // a new request.
    known = !qqSign_.empty() && !qqIdentifier_.empty() && bindUser_ == user;
  }
  if (known) {
    dodEdarAccountDidLogin(fnd::Value::dictionary({{"msg", "已经登录而且用户身份没有变化"}, {"ty", 0}}), nullptr);
    return;
  }
  std::weak_ptr<YRKHpAccountManager> weak = std::static_pointer_cast<YRKHpAccountManager>(shared_from_this());
  // The user value is captured when the request starts, so a session change while it is under way
  // leaves the reply bound to the old value and the next call fetches again.
  options_.fetchSignature([weak, user](const fnd::Value& reply, const DLErrorPtr&) {
    auto self = weak.lock();
    if (!self) return;
    auto signature = reply.objectAs<MRDCommonInterface2972Subtype168>();
    if (!signature || signature->identifier().empty() || signature->sig().empty()) {
      self->dodEdarAccountDidLogin(fnd::Value(), hpam::error("失败", "更新腾讯签名失败"));
      return;
    }
    {
      std::lock_guard lock(self->mutex_);
      self->qqIdentifier_ = signature->identifier();
      self->qqSign_ = signature->sig();
      self->bindUser_ = user;
      self->qqAppId_ = signature->appId();
      self->qqAccType_ = std::to_string(signature->acc_type());
    }
    self->signUpdated_ = true;
    self->imLoginStep();
  });
}

// Copies the credentials under the lock and checks them again, since setQqSign may have emptied
// the signature after the reply was stored.
void YRKHpAccountManager::imLoginStep() {
  std::string identifier, sign;
  {
    std::lock_guard lock(mutex_);
    identifier = qqIdentifier_;
    sign = qqSign_;
  }
  if (identifier.empty() || sign.empty()) {
    dodEdarAccountDidLogin(fnd::Value(), hpam::error("失败", "更新腾讯签名失败"));
    return;
  }
  std::weak_ptr<YRKHpAccountManager> weak = std::static_pointer_cast<YRKHpAccountManager>(shared_from_this());
  options_.imLogin(
      identifier, sign,
      [weak](const std::string&) {
        if (auto self = weak.lock())
          self->dodEdarAccountDidLogin(fnd::Value::dictionary({{"msg", "登录腾讯云平台成功"}, {"ty", 1}}), nullptr);
      },
      [weak](const std::string& failure) {
        if (auto self = weak.lock()) self->dodEdarAccountDidLogin(fnd::Value(), hpam::error("登录腾讯云平台失败", failure));
      });
}

void YRKHpAccountManager::dodEdarAccountDidLogin(const fnd::Value& result, const DLErrorPtr& error) {
  Callback callback;
  {
    std::lock_guard lock(mutex_);
    auto observer = observer_.lock();
    if (!observer || obrTag_.empty() || observer->objectTag() != obrTag_) return;
    // The callback is copied here and called after the lock is released, so it may call back into
    // the manager, for example to detach, without deadlocking.
    callback = callback_;
  }
  if (callback) callback(result, error);
}

}  // namespace yrk

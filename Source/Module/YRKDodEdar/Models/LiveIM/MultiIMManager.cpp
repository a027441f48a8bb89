/*
 * Drives one sdk::IMManager client through login, group join, quit and logout, and turns its
 * answers into the texts passed to the callers' callbacks. Instances come from create, because
 * initialise needs a shared pointer to the object and has to run before the client is used. One
 * mutex guards the listeners, the conversation and the single pair of join callbacks, and it is
 * released before a caller's callback runs, so a callback may call the manager again. Completions
 * that touch the manager hold it weakly, so an answer arriving after its end changes nothing.
 */
#include "MultiIMManager.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "YRKAccountNotifications.h"
#include "YRKAppContext.h"
#include "YRKHpAccountManager.h"

namespace yrk {

namespace MultiIMManager_detail {

std::mutex& sharedMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<MultiIMManager>& sharedSlot() {
  static std::shared_ptr<MultiIMManager> slot;
  return slot;
}

}  // namespace MultiIMManager_detail

namespace mimd = MultiIMManager_detail;

// The lock is held while the manager is made, so two threads asking first get the same one. The
// mutex is not recursive, so nothing run by create may call back here.
std::shared_ptr<MultiIMManager> MultiIMManager::sharedInstance() {
  std::lock_guard lock(mimd::sharedMutex());
  auto& slot = mimd::sharedSlot();
  if (!slot) slot = create(sdk::IMManager::sharedInstance(), YRKHpAccountManager::sharedInstance());
  return slot;
}

// Drops only the slot's reference. Whoever still holds the old manager keeps it alive, along with
// its logout observation.
void MultiIMManager::releaseInstance() {
  std::lock_guard lock(mimd::sharedMutex());
  mimd::sharedSlot().reset();
}

std::shared_ptr<MultiIMManager> MultiIMManager::create(sdk::IMManager& client, YRKHpAccountManager& account,
                                                       std::string server) {
  auto manager = std::make_shared<MultiIMManager>(client, account);
  manager->initialise(std::move(server));
  return manager;
}

MultiIMManager::MultiIMManager(sdk::IMManager& client, YRKHpAccountManager& account)
    : client_(client), account_(account) {}

// The observation is null when initialise never ran.
MultiIMManager::~MultiIMManager() {
  if (logoutObservation_) fnd::NotificationCenter::defaultCenter().removeObserver(logoutObservation_);
}

void MultiIMManager::initialise(std::string server) {
  std::lock_guard lock(mutex_);
  client_.disableCrashReport();
  client_.setLogLevel(0);
  // atoi gives 0 for an empty or non-numeric id; "1400000000" gives 1400000000, which fits a
  // 32-bit int.
  client_.initSdk(std::atoi(account_.qqAppId().c_str()));
  client_.setServer(server.empty() ? YRKConfiguredSetting("LiveIMServer").stringValue() : server);
  CMLOG(2, "-------腾讯IM SDK版本:%@", client_.version());
  // Held weakly, because the notification centre keeps the closure and a strong pointer there
  // would stop the manager from ever being destroyed.
  std::weak_ptr<MultiIMManager> weak = std::static_pointer_cast<MultiIMManager>(shared_from_this());
  logoutObservation_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kUserLogoutSuccessNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->logoutSucc(nullptr, nullptr);
      });
}

// Installs the new listeners before logging in, so events of this login already reach them; a
// delegate set on the old ones has to be set again. The account type and app id are read from the
// account manager, which must have stored them by now. The outcome comes only through the
// callbacks.
int MultiIMManager::loginIdentifier(const std::string& identifier, const std::string& sig, TextCallback succ,
                                    TextCallback fail) {
  {
    std::lock_guard lock(mutex_);
    messageListenerImpl_ = std::make_shared<IMMessageListenerImpl>();
    connListenerImpl_ = std::make_shared<IMConnListenerImpl>();
    userStatusListenerImpl_ = std::make_shared<IMUserStatusListenerImpl>();
    client_.setMessageListener(messageListenerImpl_);
    client_.setConnListener(connListenerImpl_);
    client_.setUserStatusListener(userStatusListenerImpl_);
  }
  sdk::IMLoginParam param;
  param.accountType = account_.qqAccType();
  param.identifier = identifier;
  param.userSig = sig;
  param.appidAt3rd = account_.qqAppId();
  param.sdkAppId = std::atoi(account_.qqAppId().c_str());
  client_.login(
      param, [succ] { if (succ) succ("登录zor成功"); },
      [fail](int code, const std::string& desc) {
        if (fail) fail(fnd::format("code:%d err:%@", code, desc));
      });
  return 0;
}

// The delegates are cleared only when the client reports success; after a failure they stay
// attached. The caller's callback runs even if the manager is gone by then.
int MultiIMManager::logoutSucc(TextCallback succ, TextCallback fail) {
  std::weak_ptr<MultiIMManager> weak = std::static_pointer_cast<MultiIMManager>(shared_from_this());
  return client_.logout(
      [weak, succ] {
        if (auto self = weak.lock()) {
          std::lock_guard lock(self->mutex_);
          if (self->connListenerImpl_) self->connListenerImpl_->setDelegate({});
          if (self->messageListenerImpl_) self->messageListenerImpl_->setDelegate({});
          if (self->userStatusListenerImpl_) self->userStatusListenerImpl_->setDelegate({});
        }
        if (succ) succ("退出IM成功");
      },
      [fail](int, const std::string&) {
        if (fail) fail("退出IM失败");
      });
}

// There is one pair of callbacks, so a join started before the last one was answered replaces that
// one's callbacks.
void MultiIMManager::joinVirud(const std::string& group, TextCallback succ, TextCallback fail) {
  {
    std::lock_guard lock(mutex_);
    imSuccCB_ = std::move(succ);
    imFailCB_ = std::move(fail);
  }
  std::weak_ptr<MultiIMManager> weak = std::static_pointer_cast<MultiIMManager>(shared_from_this());
  auto joined = [weak, group] {
    auto self = weak.lock();
    if (!self) return;
    TextCallback cb;
    {
      std::lock_guard lock(self->mutex_);
      self->conversation_ = self->client_.getConversation(sdk::TIMConversationType::Group, group);
      // Taken out under the lock and called after it, so the callback can start another join. The
      // slot is set to null explicitly because a moved-from std::function has no guaranteed state.
      cb = std::move(self->imSuccCB_);
      self->imSuccCB_ = nullptr;
    }
    if (cb) cb("加入聊天室成功");
  };
  client_.joinGroup(group, "", joined, [weak, joined](int code, const std::string&) {
    // Goes through the same closure as a real join, so the conversation is set here too.
    if (code == kCodeAlreadyMember) return joined();
    auto self = weak.lock();
    if (!self) return;
    TextCallback cb;
    {
      std::lock_guard lock(self->mutex_);
      cb = std::move(self->imFailCB_);
      self->imFailCB_ = nullptr;
    }
    if (cb) cb(std::to_string(code));
  });
}

// The conversation goes first, so anything sent while the quit is under way finds none.
void MultiIMManager::quitVirud(const std::string& group, TextCallback succ, TextCallback fail) {
  client_.deleteConversation(sdk::TIMConversationType::Group, group);
  {
    std::lock_guard lock(mutex_);
    conversation_.reset();
  }
  client_.quitGroup(
      group, [succ] { if (succ) succ("退出聊天室成功"); },
      [succ, fail](int code, const std::string&) {
        if (code == kCodeNotMember) {
          if (succ) succ("退出聊天室成功");
        } else if (fail) {
          fail("退出聊天室失败");
        }
      });
}

// Silences a join still under way without stopping it: if it succeeds, the conversation is set all
// the same.
void MultiIMManager::cleanCB() {
  std::lock_guard lock(mutex_);
  imFailCB_ = nullptr;
  imSuccCB_ = nullptr;
}

// Null until a join succeeds and again after a quit. The pointer returned stays usable after the
// lock is released.
sdk::IMConversationPtr MultiIMManager::conversation() const {
  std::lock_guard lock(mutex_);
  return conversation_;
}
// This and the two getters below return null before the first login, and a different object after
// each one.
std::shared_ptr<IMMessageListenerImpl> MultiIMManager::messageListenerImpl() const {
  std::lock_guard lock(mutex_);
  return messageListenerImpl_;
}
std::shared_ptr<IMConnListenerImpl> MultiIMManager::connListenerImpl() const {
  std::lock_guard lock(mutex_);
  return connListenerImpl_;
}
std::shared_ptr<IMUserStatusListenerImpl> MultiIMManager::userStatusListenerImpl() const {
  std::lock_guard lock(mutex_);
  return userStatusListenerImpl_;
}

}  // namespace yrk

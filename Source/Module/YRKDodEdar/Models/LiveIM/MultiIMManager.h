#pragma once
// MultiIMManager: the process's session with the group IM service (sdk::IMManager): the live
// user's login, the room group joined and its conversation, and three listeners through which
// the client's events reach the attached room tools (MultiIMTools).
//
// Created (sharedInstance, once until releaseInstance): the client's crash reporting off, log
// level 0, initialised with the integer of the live account's qqAppId, pointed at the
// configured "LiveIMServer" ("host:port"), its version logged at information level; from then on
// a logout of the application user ("YRKAccountDataModule_UserLogoutSuccessNotification") logs
// out of the IM service.
//
// Answers (texts given to the callbacks):
//   login  "登录zor成功" / "code:%d err:%@"
//   logout "退出IM成功" (after every listener's delegate is cleared) / "退出IM失败"
//   join   "加入聊天室成功" (also for the client's 10013, already a member; the conversation of
//          type 2 for the group is kept) / the client's code as decimal text
//   quit   "退出聊天室成功" (also for 10010, not a member) / "退出聊天室失败"; the conversation is
//          forgotten at once, before the client answers.
// Each login makes three new listener objects (their delegates empty) and installs them.
//
// Threads: no hops of its own; callbacks run where the client reports (the main queue). The
// listeners hold their delegates weakly (not owned).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "SDK/IMKit.h"

namespace yrk {

class YRKHpAccountManager;

class IMMessageListenerImplDelegate {
 public:
  virtual ~IMMessageListenerImplDelegate() = default;
  virtual void onNewMessage(const std::vector<sdk::IMMessagePtr>& messages) {}
};
class IMConnListenerImplDelegate {
 public:
  virtual ~IMConnListenerImplDelegate() = default;
  virtual void onConnSucc() {}
  virtual void onConnFailed(int code, const std::string& err) {}
  virtual void onDisconnect(int code, const std::string& err) {}
};
class IMUserStatusListenerImplDelegate {
 public:
  virtual ~IMUserStatusListenerImplDelegate() = default;
  virtual void onForceOffline() {}
};

class IMMessageListenerImpl : public sdk::IMMessageListener {
 public:
  void setDelegate(std::weak_ptr<IMMessageListenerImplDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<IMMessageListenerImplDelegate> delegate() const { return delegate_.lock(); }
  void onNewMessage(const std::vector<sdk::IMMessagePtr>& messages) override {
    if (auto d = delegate_.lock()) d->onNewMessage(messages);
  }

 private:
  std::weak_ptr<IMMessageListenerImplDelegate> delegate_;
};

class IMConnListenerImpl : public sdk::IMConnListener {
 public:
  void setDelegate(std::weak_ptr<IMConnListenerImplDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<IMConnListenerImplDelegate> delegate() const { return delegate_.lock(); }
  void onConnSucc() override {
    if (auto d = delegate_.lock()) d->onConnSucc();
  }
  void onConnFailed(int code, const std::string& err) override {
    if (auto d = delegate_.lock()) d->onConnFailed(code, err);
  }
  void onDisconnect(int code, const std::string& err) override {
    if (auto d = delegate_.lock()) d->onDisconnect(code, err);
  }

 private:
  std::weak_ptr<IMConnListenerImplDelegate> delegate_;
};

class IMUserStatusListenerImpl : public sdk::IMUserStatusListener {
 public:
  void setDelegate(std::weak_ptr<IMUserStatusListenerImplDelegate> d) { delegate_ = std::move(d); }
  std::shared_ptr<IMUserStatusListenerImplDelegate> delegate() const { return delegate_.lock(); }
  void onForceOffline() override {
    if (auto d = delegate_.lock()) d->onForceOffline();
  }

 private:
  std::weak_ptr<IMUserStatusListenerImplDelegate> delegate_;
};

class MultiIMManager : public fnd::Object {
  FND_CLASS(MultiIMManager)
 public:
  using TextCallback = std::function<void(const std::string& text)>;
  static constexpr int kCodeAlreadyMember = 10013;
  static constexpr int kCodeNotMember = 10010;

  // The shared manager (made and initialised on first use, with the shared client and account
  // manager).
  static std::shared_ptr<MultiIMManager> sharedInstance();
  // Forgets the shared manager; the next sharedInstance makes and initialises a new one.
  static void releaseInstance();
  // A manager of its own over `client` (tests), initialised like the shared one; `server` empty:
  // the configured "LiveIMServer".
  static std::shared_ptr<MultiIMManager> create(sdk::IMManager& client, YRKHpAccountManager& account,
                                                std::string server = {});

  MultiIMManager(sdk::IMManager& client, YRKHpAccountManager& account);
  ~MultiIMManager() override;

  // Always 0.
  int loginIdentifier(const std::string& identifier, const std::string& sig, TextCallback succ, TextCallback fail);
  int logoutSucc(TextCallback succ, TextCallback fail);
  void joinVirud(const std::string& group, TextCallback succ, TextCallback fail);
  void quitVirud(const std::string& group, TextCallback succ, TextCallback fail);
  void cleanCB();

  sdk::IMConversationPtr conversation() const;
  std::shared_ptr<IMMessageListenerImpl> messageListenerImpl() const;
  std::shared_ptr<IMConnListenerImpl> connListenerImpl() const;
  std::shared_ptr<IMUserStatusListenerImpl> userStatusListenerImpl() const;

 private:
  void initialise(std::string server);

  sdk::IMManager& client_;
  YRKHpAccountManager& account_;
  mutable std::mutex mutex_;
  std::shared_ptr<IMMessageListenerImpl> messageListenerImpl_;
  std::shared_ptr<IMConnListenerImpl> connListenerImpl_;
  std::shared_ptr<IMUserStatusListenerImpl> userStatusListenerImpl_;
  sdk::IMConversationPtr conversation_;
  TextCallback imSuccCB_;
  TextCallback imFailCB_;
  std::shared_ptr<fnd::Object> logoutObservation_;
};

}  // namespace yrk

#pragma once
// sdk::IMManager: the group instant-messaging client kit as far as the live rooms use it: one
// login per process, group joins and quits, conversations to send on, and three listeners (new
// messages, connection, user status).
//
// Messages. An IMMessage is a list of elements: a text element (one text), a custom element
// (bytes) or a group-system notice (the group and a notice type). Received messages carry the
// conversation they came in (kind 1 one-to-one, 2 group, 3 system; the peer: the other account
// or the group id) and their sender, which the service stamps: what a sender writes inside an
// element never names the sender.
//
// Wire (our own service, Tools' `im` peer): one TCP connection to the server the application sets
// (setServer), frames of a 4-byte big-endian length and that many bytes of UTF-8 JSON:
//   client -> service  {"op": "login", "seq", "identifier", "sig", "appid", "acctype"}
//                      {"op": "logout" | "join" | "quit", "seq", "group"?}
//                      {"op": "send", "seq", "conv": {"type", "peer"}, "elems": [elem...]}
//   service -> client  {"op": "ack", "seq", "code", "desc"}         (code 0: done)
//                      {"op": "msg", "conv": {"type", "peer"}, "sender", "elems": [elem...]}
//                      {"op": "forceOffline"}
//   elem: {"kind": "text", "text"} | {"kind": "custom", "data": Base64} |
//         {"kind": "groupSystem", "group", "notice"}
// A frame longer than kMaxFrameBytes ends the connection. The login opens the connection
// (onConnSucc, or onConnFailed and the login's failure with kCodeNetwork); a connection that
// drops reports onDisconnect and fails the calls in flight with kCodeNetwork.
//
// Threads: every callback and listener event runs on the main queue; the calls may be made from
// any thread. Listeners are kept (shared) until replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace sdk {

enum class TIMConversationType : int { C2C = 1, Group = 2, System = 3 };

struct IMElem {
  enum class Kind { Text, Custom, GroupSystem };
  Kind kind = Kind::Text;
  std::string text;    // Text
  fnd::Bytes data;     // Custom
  std::string group;   // GroupSystem
  int noticeType = 0;  // GroupSystem

  static IMElem textElem(std::string text);
  static IMElem customElem(fnd::Bytes data);
  static IMElem groupSystemElem(std::string group, int noticeType);
};

class IMMessage {
 public:
  void addElem(IMElem elem) { elems_.push_back(std::move(elem)); }
  const std::vector<IMElem>& elems() const { return elems_; }
  size_t elemCount() const { return elems_.size(); }

  // Received messages only.
  TIMConversationType conversationType() const { return conversationType_; }
  const std::string& conversationPeer() const { return conversationPeer_; }
  const std::string& sender() const { return sender_; }
  void setReceived(TIMConversationType type, std::string peer, std::string sender);

 private:
  std::vector<IMElem> elems_;
  TIMConversationType conversationType_ = TIMConversationType::C2C;
  std::string conversationPeer_;
  std::string sender_;
};
using IMMessagePtr = std::shared_ptr<IMMessage>;

using IMSucc = std::function<void()>;
using IMFail = std::function<void(int code, const std::string& desc)>;

class IMMessageListener {
 public:
  virtual ~IMMessageListener() = default;
  virtual void onNewMessage(const std::vector<IMMessagePtr>& messages) {}
};
class IMConnListener {
 public:
  virtual ~IMConnListener() = default;
  virtual void onConnSucc() {}
  virtual void onConnFailed(int code, const std::string& err) {}
  virtual void onDisconnect(int code, const std::string& err) {}
};
class IMUserStatusListener {
 public:
  virtual ~IMUserStatusListener() = default;
  virtual void onForceOffline() {}
};

struct IMLoginParam {
  std::string accountType;
  std::string identifier;
  std::string userSig;
  std::string appidAt3rd;
  int sdkAppId = 0;
};

class IMManager;

// The conversation of one peer (a group or an account).
class IMConversation {
 public:
  IMConversation(IMManager& owner, TIMConversationType type, std::string peer)
      : owner_(owner), type_(type), peer_(std::move(peer)) {}
  TIMConversationType type() const { return type_; }
  const std::string& receiver() const { return peer_; }
  void sendMessage(const IMMessage& message, IMSucc succ, IMFail fail);

 private:
  IMManager& owner_;
  TIMConversationType type_;
  std::string peer_;
};
using IMConversationPtr = std::shared_ptr<IMConversation>;

class IMManager {
 public:
  static constexpr size_t kMaxFrameBytes = size_t(2) << 20;
  static constexpr int kCodeNetwork = 6200;
  static constexpr int kCodeNotInitialised = 6013;
  static constexpr int kCodeNotLoggedIn = 6014;
  // The sender the service stamps on its own notices (kind 3).
  static constexpr char kSystemSender[] = "@system";

  // The process's client.
  static IMManager& sharedInstance();

  IMManager();
  ~IMManager();
  IMManager(const IMManager&) = delete;
  IMManager& operator=(const IMManager&) = delete;

  // "host:port" of the service (loopback).
  void setServer(std::string hostAndPort);
  void disableCrashReport() { crashReport_ = false; }
  void setLogLevel(int level) { logLevel_ = level; }
  int logLevel() const { return logLevel_; }
  // 0; the application id the logins must name.
  int initSdk(int appId);
  std::string version() const;

  void setMessageListener(std::shared_ptr<IMMessageListener> listener);
  void setConnListener(std::shared_ptr<IMConnListener> listener);
  void setUserStatusListener(std::shared_ptr<IMUserStatusListener> listener);

  // 0 when the request went out (its answer follows), else a code (no callback then).
  int login(const IMLoginParam& param, IMSucc succ, IMFail fail);
  int logout(IMSucc succ, IMFail fail);
  void joinGroup(const std::string& group, const std::string& requestMessage, IMSucc succ, IMFail fail);
  void quitGroup(const std::string& group, IMSucc succ, IMFail fail);

  IMConversationPtr getConversation(TIMConversationType type, const std::string& peer);
  // Forgets the local conversation (nothing is sent).
  bool deleteConversation(TIMConversationType type, const std::string& peer);

  // Closes the connection without a logout (tests; a process exit).
  void disconnect();

 private:
  friend class IMConversation;
  struct Connection;
  void send(fnd::Value request, IMSucc succ, IMFail fail);
  // The open connection, or a new one (`opened`); null with `error` when none can be made.
  std::shared_ptr<Connection> connect(std::string* error, bool* opened);
  void received(const std::shared_ptr<Connection>& from, const fnd::Value& frame);
  void dropped(const std::shared_ptr<Connection>& from);

  std::shared_ptr<int> alive_;  // gone once the manager is: late main-queue blocks see it
  std::mutex connectMutex_;
  mutable std::mutex mutex_;
  std::string server_;
  bool crashReport_ = true;
  int logLevel_ = 3;
  int appId_ = 0;
  std::shared_ptr<Connection> connection_;
  int64_t nextSeq_ = 1;
  struct Pending {
    IMSucc succ;
    IMFail fail;
  };
  std::vector<std::pair<int64_t, Pending>> pending_;
  std::shared_ptr<IMMessageListener> messageListener_;
  std::shared_ptr<IMConnListener> connListener_;
  std::shared_ptr<IMUserStatusListener> userStatusListener_;
};

}  // namespace sdk

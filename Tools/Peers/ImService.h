#pragma once
// ImService: the group instant-messaging service of a local run and of the live rooms' tests
// (the `im` service of the launcher).
//
// Wire: TCP on 127.0.0.1; each frame a 4-byte big-endian length and that many bytes of UTF-8
// JSON (frames over kMaxFrameBytes end the connection):
//   client -> service  {"op": "login", "seq", "identifier", "sig", "appid", "acctype"}
//                      {"op": "logout", "seq"}   {"op": "join" | "quit", "seq", "group"}
//                      {"op": "send", "seq", "conv": {"type": 1 | 2, "peer"}, "elems": [...]}
//   service -> client  {"op": "ack", "seq", "code", "desc"}   (code 0: done)
//                      {"op": "msg", "conv": {"type", "peer"}, "sender", "elems": [...]}
//                      {"op": "forceOffline"}
//   elem: {"kind": "text", "text"} | {"kind": "custom", "data": Base64} |
//         {"kind": "groupSystem", "group", "notice"}
//
// Logins are checked against the run's ImSigner (the user service signs them): a bad signature
// kCodeBadSignature, an expired one kCodeExpiredSignature. Guests' identifiers begin with "$";
// they log in, join and send like anyone. A second login of an identifier forces the first
// session offline ({"op": "forceOffline"}; its groups are left).
// Groups are the live rooms (the `groupExists` option); a session joins and quits them:
//   join: kCodeNotLoggedIn (6013) without a login on the connection, kCodeSignatureExpired
//   (6014) when the login's signature has expired since, kCodeNoSuchGroup for an unknown or
//   dismissed group, kCodeAlreadyMember (10013) when a member already;
//   quit: kCodeNotMember (10010) when not a member.
// Sending: a group message goes to the group's other members and to the in-process members; a
// one-to-one message to the peer's session. kCodeNotInGroup when not a member, kCodeSensitive
// (80001) for a text holding a sensitive word, kCodeTooLong for an element over kMaxElementBytes.
// The service stamps every message with its sender's identifier; what the elements say is not
// looked at. Its own notices (kind 3, group-system elements) carry the sender kSystemSender.
//
// A group screen (setGroupScreen, the room server's) may refuse a session's group message with a
// code of its own before it is delivered; its follow-up runs once the service's lock is free.
//
// In-process members (the room server): attachMember gives an identifier a delivery function;
// such a member belongs to every group, receives what the sessions send to the groups and to it,
// and sends with sendAs. Thread-safe; every connection is served on a thread of its own (a
// LoopbackListener's), and an ended connection is closed and its session dropped at once.

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"
#include "ImSignature.h"
#include "KeptRecords.h"

namespace quillon::peers {

class ImService {
 public:
  static constexpr size_t kMaxFrameBytes = size_t(2) << 20;
  static constexpr size_t kMaxElementBytes = size_t(64) << 10;
  static constexpr char kSystemSender[] = "@system";
  static constexpr int kCodeBadSignature = 7001;
  static constexpr int kCodeExpiredSignature = 7002;
  static constexpr int kCodeWrongApp = 7003;
  static constexpr int kCodeNotLoggedIn = 6013;
  static constexpr int kCodeSignatureExpired = 6014;
  static constexpr int kCodeAlreadyMember = 10013;
  static constexpr int kCodeNotMember = 10010;
  static constexpr int kCodeNoSuchGroup = 10015;
  static constexpr int kCodeNotInGroup = 10007;
  static constexpr int kCodeNoSuchPeer = 20003;
  static constexpr int kCodeSensitive = 80001;
  static constexpr int kCodeTooLong = 80002;
  // Group-system notices: the member was put out of the group; the group was dismissed (the
  // live ended).
  static constexpr int kNoticeKicked = 2;
  static constexpr int kNoticeDismissed = 5;

  struct Options {
    std::shared_ptr<const ImSigner> signer;
    std::function<bool(const std::string& group)> groupExists;
    std::vector<std::string> sensitiveWords = {"违禁词"};
  };
  // A message as the service delivered it.
  struct Delivered {
    int type = 0;  // 1 one-to-one, 2 group, 3 system
    std::string peer;
    std::string sender;
    fnd::Value elems;
  };
  using Delivery = std::function<void(const Delivered& message)>;
  struct Screened {
    int code = 0;                   // 0: delivered
    std::function<void()> followUp;  // run after the answer, outside the service's lock
  };
  using GroupScreen = std::function<Screened(const std::string& group, const std::string& sender, const fnd::Value& elems)>;

  explicit ImService(Options options);
  ~ImService();
  ImService(const ImService&) = delete;
  ImService& operator=(const ImService&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }
  // Sessions whose connection is open.
  size_t sessionCount() const;
  // Waits (bounded, real time) until `count` sessions are open; false when the time ran out.
  bool waitForSessionCount(size_t count, double timeoutSeconds) const;

  void attachMember(const std::string& identifier, Delivery deliver);
  // Called under the service's lock: must not call back into the service.
  void setGroupScreen(GroupScreen screen);
  // Sends as an in-process member: a group message (to every member, or only to `onlyTo` when
  // given) or a one-to-one message to a session.
  void sendAs(const std::string& from, int type, const std::string& peer, const fnd::Value& elems,
              const std::string& onlyTo = "");
  // A group-system notice from the service to the group's members (or one of them).
  void notice(const std::string& group, int noticeType, const std::string& onlyTo = "");
  // Puts a member out of a group (notice kNoticeKicked to it).
  void kickFromGroup(const std::string& group, const std::string& identifier);
  // Ends a group (notice kNoticeDismissed to its members); joins fail until reopenGroup.
  void dismissGroup(const std::string& group);
  void reopenGroup(const std::string& group);

  // ---- records ----
  std::vector<std::string> members(const std::string& group) const;
  bool online(const std::string& identifier) const;
  size_t loginCount(const std::string& identifier) const;
  // What the sessions sent, in order (the newest: KeptRecords' bounds).
  std::vector<Delivered> sent() const;

 private:
  struct Session;
  void serve(int fd);
  fnd::Value handle(const std::shared_ptr<Session>& session, const fnd::Value& frame);
  void deliver(const Delivered& message, const std::vector<std::string>& to);
  void deliverLocked(const Delivered& message, const std::vector<std::string>& to,
                     std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>>& frames,
                     std::vector<std::pair<Delivery, Delivered>>& calls);
  void flush(std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>>& frames,
             std::vector<std::pair<Delivery, Delivered>>& calls);

  Options options_;
  LoopbackListener listener_;
  std::atomic<bool> stopping_{false};

  mutable std::mutex mutex_;
  mutable std::condition_variable sessionsChanged_;
  std::set<std::shared_ptr<Session>> sessions_;
  std::map<std::string, std::weak_ptr<Session>> loggedIn_;  // identifier -> its session
  std::map<std::string, std::set<std::string>> groups_;     // group -> member identifiers
  std::set<std::string> dismissed_;
  std::map<std::string, Delivery> members_;                 // in-process members
  GroupScreen groupScreen_;
  std::map<std::string, size_t> logins_;
  KeptRecords<Delivered> sent_;
};

}  // namespace quillon::peers

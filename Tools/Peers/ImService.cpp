#include "ImService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <unistd.h>

#include <algorithm>

#include "AccountCrypto.h"
#include "Foundation/Json.h"

namespace quillon::peers {

namespace ImService_detail {

bool readAll(int fd, uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t r = ::recv(fd, p, n, 0);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool writeAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

fnd::Value ack(const fnd::Value& frame, int code, const std::string& desc = "") {
  return fnd::Value::dictionary({{"op", "ack"}, {"seq", frame["seq"]}, {"code", code}, {"desc", desc}});
}

fnd::Value messageFrame(const ImService::Delivered& m) {
  return fnd::Value::dictionary({{"op", "msg"},
                                 {"conv", fnd::Value::dictionary({{"type", m.type}, {"peer", m.peer}})},
                                 {"sender", m.sender},
                                 {"elems", m.elems}});
}

}  // namespace ImService_detail

namespace isd = ImService_detail;

struct ImService::Session {
  int fd = -1;  // -1 once the connection has ended (the listener closes it)
  std::mutex writeMutex;
  std::string identifier;  // empty until logged in
  std::string signature;

  void write(const fnd::Value& frame) {
    const std::string text = fnd::json::write(frame);
    const uint8_t head[4] = {uint8_t(text.size() >> 24), uint8_t(text.size() >> 16), uint8_t(text.size() >> 8),
                             uint8_t(text.size())};
    std::lock_guard lock(writeMutex);
    if (fd < 0) return;
    if (!isd::writeAll(fd, head, 4) || !isd::writeAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
      ::shutdown(fd, SHUT_RDWR);
  }
};

ImService::ImService(Options options) : options_(std::move(options)) {
  if (!options_.signer) options_.signer = std::make_shared<const ImSigner>();
}

ImService::~ImService() { stop(); }

bool ImService::start(uint16_t port) {
  stopping_ = false;
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void ImService::stop() {
  if (!listener_.isRunning()) return;
  stopping_ = true;
  listener_.stop();  // cuts every connection and waits for their threads
  std::lock_guard lock(mutex_);
  sessions_.clear();
  loggedIn_.clear();
  for (auto& [group, members] : groups_) members.clear();
}

void ImService::serve(int fd) {
  auto session = std::make_shared<Session>();
  session->fd = fd;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    sessions_.insert(session);
  }
  sessionsChanged_.notify_all();
  for (;;) {
    uint8_t head[4];
    if (!isd::readAll(session->fd, head, 4)) break;
    const size_t size = (size_t(head[0]) << 24) | (size_t(head[1]) << 16) | (size_t(head[2]) << 8) | head[3];
    if (size > kMaxFrameBytes) break;
    fnd::Bytes body(size);
    if (!isd::readAll(session->fd, body.data(), size)) break;
    const fnd::Value frame = fnd::json::parse(body);
    if (!frame.isDictionary()) break;
    const fnd::Value answer = handle(session, frame);
    if (answer) session->write(answer);
  }
  // The connection is gone: so is its login, its groups and the session itself. Writes from
  // other threads that still hold it find no descriptor (the listener closes it on return).
  {
    std::lock_guard lock(mutex_);
    sessions_.erase(session);
    if (!session->identifier.empty()) {
      auto it = loggedIn_.find(session->identifier);
      if (it != loggedIn_.end() && it->second.lock() == session) {
        loggedIn_.erase(it);
        for (auto& [group, members] : groups_) members.erase(session->identifier);
      }
    }
  }
  sessionsChanged_.notify_all();
  std::lock_guard lock(session->writeMutex);
  session->fd = -1;
}

fnd::Value ImService::handle(const std::shared_ptr<Session>& session, const fnd::Value& frame) {
  const std::string op = frame.stringFor("op");
  std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>> frames;
  std::vector<std::pair<Delivery, Delivered>> calls;
  fnd::Value answer;
  std::function<void()> followUp;
  {
    std::lock_guard lock(mutex_);
    auto sessionOf = [this](const std::string& identifier) -> std::shared_ptr<Session> {
      auto it = loggedIn_.find(identifier);
      return it == loggedIn_.end() ? nullptr : it->second.lock();
    };
    const bool loggedIn = !session->identifier.empty() && sessionOf(session->identifier) == session;
    if (op == "login") {
      const std::string identifier = frame.stringFor("identifier");
      const auto check = options_.signer->check(identifier, frame.stringFor("sig"), frame.stringFor("appid"));
      if (frame.stringFor("appid") != ImSigner::kAppId) {
        answer = isd::ack(frame, kCodeWrongApp, "unknown application");
      } else if (check == ImSigner::Check::Bad) {
        answer = isd::ack(frame, kCodeBadSignature, "signature not valid");
      } else if (check == ImSigner::Check::Expired) {
        answer = isd::ack(frame, kCodeExpiredSignature, "signature expired");
      } else {
        auto previous = sessionOf(identifier);
        if (previous && previous != session) {
          for (auto& [group, members] : groups_) members.erase(identifier);
          previous->identifier.clear();
          frames.push_back({previous, fnd::Value::dictionary({{"op", "forceOffline"}})});
        }
        if (loggedIn && session->identifier != identifier)
          for (auto& [group, members] : groups_) members.erase(session->identifier);
        session->identifier = identifier;
        session->signature = frame.stringFor("sig");
        loggedIn_[identifier] = session;
        ++logins_[identifier];
        answer = isd::ack(frame, 0);
      }
    } else if (!loggedIn) {
      answer = isd::ack(frame, kCodeNotLoggedIn, "not logged in");
    } else if (op == "logout") {
      for (auto& [group, members] : groups_) members.erase(session->identifier);
      loggedIn_.erase(session->identifier);
      session->identifier.clear();
      answer = isd::ack(frame, 0);
    } else if (op == "join" || op == "quit") {
      const std::string group = frame.stringFor("group");
      if (op == "quit") {
        auto it = groups_.find(group);
        answer = isd::ack(frame, it != groups_.end() && it->second.erase(session->identifier) ? 0 : kCodeNotMember);
      } else if (options_.signer->check(session->identifier, session->signature, ImSigner::kAppId) !=
                 ImSigner::Check::Valid) {
        answer = isd::ack(frame, kCodeSignatureExpired, "signature expired");
      } else if (dismissed_.count(group) || !options_.groupExists || !options_.groupExists(group)) {
        answer = isd::ack(frame, kCodeNoSuchGroup, "no such group");
      } else {
        answer = isd::ack(frame, groups_[group].insert(session->identifier).second ? 0 : kCodeAlreadyMember);
      }
    } else if (op == "send") {
      const fnd::Value conv = frame["conv"];
      const int type = static_cast<int>(conv.intFor("type"));
      const std::string peer = conv.stringFor("peer");
      const fnd::Value elems = frame["elems"];
      int code = 0;
      for (const fnd::Value& e : elems.items()) {
        const std::string text = e.stringFor("text");
        if (text.size() > kMaxElementBytes || e.stringFor("data").size() > kMaxElementBytes / 3 * 4 + 4) code = kCodeTooLong;
        for (const std::string& word : options_.sensitiveWords)
          if (code == 0 && !word.empty() && text.find(word) != std::string::npos) code = kCodeSensitive;
      }
      if (code == 0 && type == 2 && (!groups_.count(peer) || !groups_[peer].count(session->identifier)))
        code = kCodeNotInGroup;
      if (code == 0 && type == 1 && !members_.count(peer) && !sessionOf(peer)) code = kCodeNoSuchPeer;
      if (code == 0 && type != 1 && type != 2) code = kCodeNoSuchPeer;
      if (code == 0 && type == 2 && groupScreen_) {
        Screened screened = groupScreen_(peer, session->identifier, elems);
        code = screened.code;
        followUp = std::move(screened.followUp);
      }
      if (code == 0) {
        Delivered m{type, peer, session->identifier, elems};
        sent_.push(m, sizeof m + m.peer.size() + m.sender.size() + keptBytes(m.elems));
        std::vector<std::string> to;
        if (type == 2) {
          for (const std::string& member : groups_[peer])
            if (member != session->identifier) to.push_back(member);
          for (const auto& [member, delivery] : members_) to.push_back(member);
        } else {
          m.peer = session->identifier;  // the receiver's conversation is with the sender
          to.push_back(peer);
        }
        deliverLocked(m, to, frames, calls);
      }
      answer = isd::ack(frame, code);
    } else {
      answer = isd::ack(frame, kCodeNoSuchPeer, "unknown operation");
    }
  }
  if (answer) session->write(answer);
  flush(frames, calls);
  if (followUp) followUp();
  return fnd::Value();
}

void ImService::deliverLocked(const Delivered& message, const std::vector<std::string>& to,
                              std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>>& frames,
                              std::vector<std::pair<Delivery, Delivered>>& calls) {
  for (const std::string& identifier : to) {
    if (auto it = members_.find(identifier); it != members_.end()) {
      calls.push_back({it->second, message});
      continue;
    }
    auto it = loggedIn_.find(identifier);
    if (it == loggedIn_.end()) continue;
    if (auto session = it->second.lock()) frames.push_back({session, isd::messageFrame(message)});
  }
}

void ImService::flush(std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>>& frames,
                      std::vector<std::pair<Delivery, Delivered>>& calls) {
  for (auto& [session, frame] : frames) session->write(frame);
  for (auto& [delivery, message] : calls) delivery(message);
}

void ImService::deliver(const Delivered& message, const std::vector<std::string>& to) {
  std::vector<std::pair<std::shared_ptr<Session>, fnd::Value>> frames;
  std::vector<std::pair<Delivery, Delivered>> calls;
  {
    std::lock_guard lock(mutex_);
    deliverLocked(message, to, frames, calls);
  }
  flush(frames, calls);
}

void ImService::attachMember(const std::string& identifier, Delivery deliver) {
  std::lock_guard lock(mutex_);
  members_[identifier] = std::move(deliver);
}

void ImService::setGroupScreen(GroupScreen screen) {
  std::lock_guard lock(mutex_);
  groupScreen_ = std::move(screen);
}

void ImService::sendAs(const std::string& from, int type, const std::string& peer, const fnd::Value& elems,
                       const std::string& onlyTo) {
  std::vector<std::string> to;
  Delivered m{type, peer, from, elems};
  {
    std::lock_guard lock(mutex_);
    if (type == 2) {
      for (const std::string& member : groups_[peer])
        if (onlyTo.empty() || member == onlyTo) to.push_back(member);
    } else {
      m.peer = from;
      to.push_back(peer);
    }
  }
  deliver(m, to);
}

void ImService::notice(const std::string& group, int noticeType, const std::string& onlyTo) {
  std::vector<std::string> to;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& member : groups_[group])
      if (onlyTo.empty() || member == onlyTo) to.push_back(member);
  }
  const fnd::Value elems = fnd::Value::array(
      {fnd::Value::dictionary({{"kind", "groupSystem"}, {"group", group}, {"notice", noticeType}})});
  deliver(Delivered{3, kSystemSender, kSystemSender, elems}, to);
}

void ImService::kickFromGroup(const std::string& group, const std::string& identifier) {
  notice(group, kNoticeKicked, identifier);
  std::lock_guard lock(mutex_);
  groups_[group].erase(identifier);
}

void ImService::dismissGroup(const std::string& group) {
  notice(group, kNoticeDismissed);
  std::lock_guard lock(mutex_);
  groups_[group].clear();
  dismissed_.insert(group);
}

void ImService::reopenGroup(const std::string& group) {
  std::lock_guard lock(mutex_);
  dismissed_.erase(group);
}

std::vector<std::string> ImService::members(const std::string& group) const {
  std::lock_guard lock(mutex_);
  auto it = groups_.find(group);
  return it == groups_.end() ? std::vector<std::string>() : std::vector<std::string>(it->second.begin(), it->second.end());
}

size_t ImService::sessionCount() const {
  std::lock_guard lock(mutex_);
  return sessions_.size();
}

bool ImService::waitForSessionCount(size_t count, double timeoutSeconds) const {
  std::unique_lock lock(mutex_);
  return sessionsChanged_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                   [&] { return sessions_.size() == count; });
}

bool ImService::online(const std::string& identifier) const {
  std::lock_guard lock(mutex_);
  auto it = loggedIn_.find(identifier);
  return it != loggedIn_.end() && it->second.lock() != nullptr;
}

size_t ImService::loginCount(const std::string& identifier) const {
  std::lock_guard lock(mutex_);
  auto it = logins_.find(identifier);
  return it == logins_.end() ? 0 : it->second;
}

std::vector<ImService::Delivered> ImService::sent() const {
  std::lock_guard lock(mutex_);
  return sent_.all();
}

}  // namespace quillon::peers

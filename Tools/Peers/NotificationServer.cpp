/*
 * Answers line-based JSON requests on each connection and sends notifications out over those same
 * connections. A register request ties the connection's descriptor to a token, and deliver looks
 * the token up to find where to write; without a connection the payload is gathered in pending_
 * until a pending request takes it. mutex_ guards the shared tables and is released before
 * anything is written, while a write lock per descriptor keeps replies and pushes from mixing
 * within a line.
 */
#include "NotificationServer.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "Foundation/Json.h"

namespace quillon::peers {

namespace notification_server_detail {

// Accepts upper and lower case digits. The cast is needed because isxdigit is undefined for
// negative char values.
bool isKeptToken(const std::string& token) {
  if (token.size() != 64) return false;
  return std::all_of(token.begin(), token.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The newline ends the message for the reader. Callers hold the descriptor's write lock.
bool writeLine(int fd, const fnd::Value& message) {
  const std::string line = fnd::json::write(message) + "\n";
  return writeAll(fd, reinterpret_cast<const uint8_t*>(line.data()), line.size());
}

}  // namespace notification_server_detail

namespace NS = notification_server_detail;

NotificationServer::NotificationServer() = default;

NotificationServer::~NotificationServer() { stop(); }

bool NotificationServer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void NotificationServer::stop() { listener_.stop(); }

void NotificationServer::setSendHandler(SendHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  sendHandler_ = std::move(handler);
}

// Each thread has its own generator, so no lock is needed. The 64 hexadecimal digits pass
// isKeptToken, so a device can register again with the token it was given.
std::string NotificationServer::newToken() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 64; ++i) token.push_back(kDigits[random() & 15]);
  return token;
}

void NotificationServer::serve(int fd) {
  std::string buffer, registered;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The write lock must exist before the first line is handled, since deliver uses it as soon as
    // the device is registered.
    writeLocks_[fd] = std::make_shared<std::mutex>();
  }
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    buffer.append(chunk, static_cast<size_t>(got));
    // A line that never ends cannot grow the buffer without limit: above 1 MiB the connection is
    // given up.
    if (buffer.size() > (1u << 20)) break;
    size_t end;
    // One read may bring several lines or part of one; an unfinished rest stays in the buffer for
    // the next read.
    while ((end = buffer.find('\n')) != std::string::npos) {
      const std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      const fnd::Value reply = handleLine(fd, fnd::json::parse(line), registered);
      std::shared_ptr<std::mutex> writeLock;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        writeLock = writeLocks_[fd];
      }
      std::lock_guard<std::mutex> writing(*writeLock);
      if (!NS::writeLine(fd, reply)) break;
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  connected_.erase(std::remove_if(connected_.begin(), connected_.end(), [fd](const auto& c) { return c.second == fd; }),
                   connected_.end());
  writeLocks_.erase(fd);
  cv_.notify_all();
}

fnd::Value NotificationServer::handleLine(int fd, const fnd::Value& message, std::string& registeredToken) {
  const std::string op = message.stringFor("op");
  if (op == "register") {
    std::string token = message.stringFor("token");
    if (!NS::isKeptToken(token)) token = newToken();
    std::lock_guard<std::mutex> lock(mutex_);
    // Drops the token's earlier connection and this connection's earlier token, so that a token
    // and a descriptor each appear in at most one pair.
    connected_.erase(std::remove_if(connected_.begin(), connected_.end(),
                                    [&](const auto& c) { return c.first == token || c.second == fd; }),
                     connected_.end());
    connected_.emplace_back(token, fd);
    registeredToken = token;
    cv_.notify_all();
    return fnd::Value::dictionary({{"op", "token"}, {"token", token}});
  }
  if (op == "pending") {
    std::lock_guard<std::mutex> lock(mutex_);
    Pending p;
    if (auto it = pending_.find(message.stringFor("token")); it != pending_.end()) {
      p = it->second;
      // Taking the entry forgets it: a second request at once gets badge 0 and a null launch.
      pending_.erase(it);
    }
    return fnd::Value::dictionary(
        {{"op", "pending"}, {"badge", p.badge}, {"launch", p.launch.isDictionary() ? p.launch : fnd::Value::null()}});
  }
  if (op == "send" && message["message"].isDictionary()) {
    SendHandler handler;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The handler is copied and called without the lock, because it may call deliver, which
      // locks mutex_ itself.
      handler = sendHandler_;
    }
    if (!handler) return fnd::Value::dictionary({{"op", "error"}, {"message", "no push service"}});
    fnd::Value sent = handler(message["message"]);
    sent.set("op", "sent");
    return sent;
  }
  if (op == "devices") {
    fnd::Value tokens = fnd::Value::array();
    for (const auto& token : connectedTokens()) tokens.append(token);
    return fnd::Value::dictionary({{"op", "devices"}, {"tokens", tokens}});
  }
  return fnd::Value::dictionary({{"op", "error"}, {"message", "unknown request"}});
}

bool NotificationServer::deliver(const std::string& token, const fnd::Value& payload, bool tapped) {
  int fd = -1;
  std::shared_ptr<std::mutex> writeLock;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [t, f] : connected_)
      if (t == token) fd = f;
    if (fd >= 0) writeLock = writeLocks_[fd];
    if (fd < 0) {
      auto& p = pending_[token];
      const fnd::Value badge = payload["aps"]["badge"];
      // A payload without a numeric badge counts as 1: one with badge 3 and one without give 4.
      p.badge += badge.isNumber() ? badge.intValue() : 1;
      if (tapped) p.launch = payload;
      return false;
    }
  }
  // The shared pointer keeps this lock alive even if serve erases its entry meanwhile.
  std::lock_guard<std::mutex> writing(*writeLock);
  return NS::writeLine(fd, fnd::Value::dictionary({{"op", "push"}, {"payload", payload}, {"tapped", tapped}}));
}

std::vector<std::string> NotificationServer::connectedTokens() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [token, fd] : connected_) out.push_back(token);
  return out;
}

bool NotificationServer::waitForDevices(size_t count, double timeoutSeconds) const {
  std::unique_lock<std::mutex> lock(mutex_);
  // Returns false when the time runs out first. Registrations and closed connections wake the wait
  // to count again.
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return connected_.size() >= count; });
}

}  // namespace quillon::peers

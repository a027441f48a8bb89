/*
 * Keeps a line-based JSON conversation with a local service and turns its messages into delegate
 * calls and badge changes. Registration starts a reader thread that connects, sends the stored
 * token and then waits for lines; what it learns is posted to the main queue, where the object's
 * state changes and the delegate is called. Posted blocks share the connection and check its alive
 * flag first, so unregistering silences those still queued. The launch query runs apart from this,
 * blocking on a short connection of its own. A mutex guards the token and the delivered list.
 */
#include "UIKit/RemoteNotifications.h"

#include <set>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/Sandbox.h"
#include "UIKit/Application.h"

namespace ui {

namespace RemoteNotifications_detail {

// Returns a connected descriptor that the caller must close, or -1. It stays non-blocking, which
// is why the line functions below wait with poll().
int connectLoopback(uint16_t port, double timeout) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  if (rc != 0 && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    rc = ::poll(&p, 1, static_cast<int>(timeout * 1000)) == 1 ? 0 : -1;
    int error = 0;
    socklen_t length = sizeof error;
    // A socket also becomes writable when its connection attempt fails, so the pending error
    // decides whether it succeeded.
    if (rc == 0 && (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)) rc = -1;
  }
  if (rc != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool writeLine(int fd, const fnd::Value& message) {
  std::string line = fnd::json::write(message) + "\n";
  size_t done = 0;
  while (done < line.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that could end
    // the process. A send may take part of the line, hence the running count.
    const ssize_t n = ::send(fd, line.data() + done, line.size() - done, MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0) return false;
      continue;
    }
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads one line (without its end) into `line`; false at the end of the stream, on a time-out
// (timeout > 0) or when `wake` becomes readable. `buffer` keeps what came after the line.
bool readLine(int fd, int wake, std::string& buffer, std::string& line, double timeout) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
  for (;;) {
    // Lines already received are served before polling: with "a\nb" buffered, this call gives "a"
    // and leaves "b" as the start of the next line.
    const size_t end = buffer.find('\n');
    if (end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return true;
    }
    if (buffer.size() > (1u << 20)) return false;  // no line that long is ours
    pollfd p[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    int waitMs = -1;
    if (timeout > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // Recomputed on each pass, so data trickling in cannot extend the overall deadline. Without
      // a timeout the wait stays at -1, which is unlimited.
      waitMs = static_cast<int>(left.count());
    }
    const int n = ::poll(p, wake >= 0 ? 2 : 1, waitMs);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // Checked before the socket, so a stop request wins over data that is waiting to be received.
    if (wake >= 0 && (p[1].revents & POLLIN)) return false;
    char chunk[4096];
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(got));
  }
}

// Accepts 1 to 128 hexadecimal digits. The same test guards the token read from the file and the
// one sent by the service.
bool isHexToken(const std::string& text) {
  if (text.empty() || text.size() > 128) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace RemoteNotifications_detail

namespace RN = RemoteNotifications_detail;

// Shared by the registration, the running reader and the blocks it posted; the descriptors close
// when the last of them lets go, so none is closed while the reader still uses it.
struct RemoteNotifications::Connection {
  int fd = -1;
  int wake[2] = {-1, -1};
  std::thread reader;
  std::atomic<bool> alive{true};

  // Ends the reader (called on the main thread; never from the reader itself).
  void stop() {
    // Cleared before the wake-up and the join, so a block the reader has already queued finds the
    // flag false when it runs.
    alive.store(false);
    if (wake[1] >= 0) {
      const char c = 1;
      (void)!::write(wake[1], &c, 1);
    }
    // A thread cannot join itself, hence the comparison of ids.
    if (reader.joinable() && reader.get_id() != std::this_thread::get_id()) reader.join();
  }
  ~Connection() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (reader.joinable()) reader.detach();
    if (fd >= 0) ::close(fd);
    for (int w : wake)
      if (w >= 0) ::close(w);
  }
};

namespace RemoteNotifications_detail {

// Every instance alive, so that an application going away reaches each of them.
struct Instances {
  std::mutex mutex;
  std::set<RemoteNotifications*> all;
};

// Never freed, so instances destroyed during program exit can still lock it.
Instances& instances() {
  static auto* i = new Instances();
  return *i;
}

}  // namespace RemoteNotifications_detail

RemoteNotifications::RemoteNotifications() {
  std::lock_guard lock(RN::instances().mutex);
  RN::instances().all.insert(this);
}

RemoteNotifications::~RemoteNotifications() {
  {
    std::lock_guard lock(RN::instances().mutex);
    RN::instances().all.erase(this);
  }
  // Runs after the lock is released, because it may wait for the reader to finish.
  unregister();
}

RemoteNotifications& RemoteNotifications::shared() {
  static auto* shared = new RemoteNotifications();
  return *shared;
}

bool RemoteNotifications::setServiceAddress(const std::string& hostPort) {
  // Cleared first, so a refused address also drops the earlier one; port 0 means "no service" to
  // the methods below.
  host_.clear();
  port_ = 0;
  const size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = hostPort.substr(0, colon);
  if (host != "127.0.0.1" && host != "localhost") return false;
  char* end = nullptr;
  const unsigned long port = std::strtoul(hostPort.c_str() + colon + 1, &end, 10);
  // Refuses a missing number, trailing text and values outside the port range: "localhost:",
  // "localhost:80x" and "localhost:70000" all fail.
  if (end == hostPort.c_str() + colon + 1 || *end != '\0' || port == 0 || port > 65535) return false;
  host_ = hostPort;
  port_ = static_cast<uint16_t>(port);
  return true;
}

std::string RemoteNotifications::tokenFile() const {
  return tokenFile_.empty() ? fnd::fs::joinPath(fnd::Sandbox::library(), "RemoteNotificationToken") : tokenFile_;
}

std::string RemoteNotifications::storedToken() const {
  auto bytes = fnd::fs::readFile(tokenFile());
  if (!bytes) return {};
  std::string text(bytes->begin(), bytes->end());
  // A file with other content counts as no token, so registration then sends an empty one.
  return RN::isHexToken(text) ? text : std::string();
}

void RemoteNotifications::storeToken(const std::string& token) const {
  const fnd::Bytes bytes(token.begin(), token.end());
  fnd::fs::writeAtomically(tokenFile(), bytes);
}

std::string RemoteNotifications::deviceToken() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return token_;
}

std::string RemoteNotifications::tokenDescription(const std::string& hexToken) {
  std::string out = "<";
  for (size_t i = 0; i < hexToken.size(); ++i) {
    // "0123456789abcdef" becomes "<01234567 89abcdef>"; testing i first avoids a blank after the
    // bracket.
    if (i && i % 8 == 0) out.push_back(' ');
    out.push_back(hexToken[i]);
  }
  out.push_back('>');
  return out;
}

void RemoteNotifications::registerForRemoteNotifications(Application& app, int64_t) {
  // One registration stands at a time: the earlier reader is stopped before its successor is set
  // up.
  unregister();
  Application* application = &app;
  application_ = application;
  if (port_ == 0) {
    // A failure told later, and only while this registration stands.
    auto standing = std::make_shared<Connection>();
    connection_ = standing;
    fnd::DispatchQueue::mainQueue().async([standing, application] {
      if (!standing->alive.load()) return;
      if (auto* d = application->delegate())
        d->didFailToRegisterForRemoteNotificationsWithError(*application, "no notification service is set");
    });
    return;
  }
  auto connection = std::make_shared<Connection>();
  if (::pipe2(connection->wake, O_CLOEXEC) != 0) return;
  connection_ = connection;
  // Port and token are copied here so that the thread does not read members the main thread may
  // change.
  const uint16_t port = port_;
  const std::string previous = storedToken();
  // The connection owns the thread, so the thread's closure holds it weakly to avoid a cycle; the
  // reader takes a strong reference just while it runs.
  std::weak_ptr<Connection> weak = connection;
  connection->reader = std::thread([this, weak, application, port, previous] {
    auto c = weak.lock();
    if (!c) return;
    auto fail = [c, application](const char* why) {
      fnd::DispatchQueue::mainQueue().async([c, application, why] {
        if (!c->alive.load()) return;
        if (auto* d = application->delegate()) d->didFailToRegisterForRemoteNotificationsWithError(*application, why);
      });
    };
    c->fd = RN::connectLoopback(port, 5);
    if (c->fd < 0 || !RN::writeLine(c->fd, fnd::Value::dictionary({{"op", "register"}, {"token", previous}}))) {
      fail("the notification service cannot be reached");
      return;
    }
    std::string buffer, line;
    // No timeout here: the loop ends when the stream closes or fails, an overlong line arrives or
    // stop() writes to the pipe. Messages matching neither branch are skipped.
    while (RN::readLine(c->fd, c->wake[0], buffer, line, 0)) {
      const fnd::Value message = fnd::json::parse(line);
      const std::string op = message.stringFor("op");
      if (op == "token" && RN::isHexToken(message.stringFor("token"))) {
        const std::string token = message.stringFor("token");
        fnd::DispatchQueue::mainQueue().async([this, c, application, token] {
          if (!c->alive.load()) return;
          {
            // Held just for the assignment, so the delegate can call deviceToken() without locking
            // the mutex twice.
            std::lock_guard<std::mutex> lock(mutex_);
            token_ = token;
          }
          registered_.store(true);
          storeToken(token);
          if (auto* d = application->delegate())
            d->didRegisterForRemoteNotificationsWithDeviceToken(*application, tokenDescription(token));
        });
      } else if (op == "push" && message["payload"].isDictionary()) {
        const fnd::Value payload = message["payload"];
        const bool tapped = message["tapped"].boolValue();
        fnd::DispatchQueue::mainQueue().async([this, c, application, payload, tapped] {
          if (c->alive.load()) deliver(*application, payload, tapped);
        });
      }
    }
  });
}

void RemoteNotifications::applicationGone(const Application& app) {
  std::vector<RemoteNotifications*> all;
  {
    std::lock_guard lock(RN::instances().mutex);
    // Works on a copy so that the set's lock is not held while unregister() waits for a reader.
    all.assign(RN::instances().all.begin(), RN::instances().all.end());
  }
  for (auto* notifications : all)
    if (notifications->application_ == &app) notifications->unregister();
}

void RemoteNotifications::unregister() {
  application_ = nullptr;
  // Moved out first, leaving the object unregistered before the wait. A second call finds nothing
  // to stop. The reader posts to the main queue without waiting for it, so joining from the main
  // thread does not deadlock.
  auto connection = std::move(connection_);
  registered_.store(false);
  if (connection) connection->stop();
}

fnd::Value RemoteNotifications::takeLaunchNotification(Application& app, double timeout) {
  const std::string token = storedToken();
  // The service is asked about a known token, so a program that has not stored one yet has nothing
  // to query.
  if (port_ == 0 || token.empty()) return {};
  const int fd = RN::connectLoopback(port_, timeout);
  if (fd < 0) return {};
  fnd::Value launch;
  std::string buffer, line;
  // There is no wake pipe here, hence -1; the timeout bounds the wait for the reply.
  if (RN::writeLine(fd, fnd::Value::dictionary({{"op", "pending"}, {"token", token}})) &&
      RN::readLine(fd, -1, buffer, line, timeout)) {
    const fnd::Value reply = fnd::json::parse(line);
    if (reply.stringFor("op") == "pending") {
      const int64_t badge = reply.intFor("badge");
      if (badge > 0) app.setApplicationIconBadgeNumber(badge);
      if (reply["launch"].isDictionary()) launch = reply["launch"];
    }
  }
  ::close(fd);
  return launch;
}

void RemoteNotifications::deliver(Application& app, const fnd::Value& payload, bool tapped) {
  // A tap is handed over in any application state. Otherwise an inactive application gets just a
  // stored entry and perhaps a badge: {"aps":{"badge":3}} sets 3, and a payload without a number
  // leaves the icon unchanged.
  if (app.applicationState() == Application::State::Active || tapped) {
    app.receiveRemoteNotification(payload, tapped);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    delivered_.push_back(payload);
  }
  const fnd::Value badge = payload["aps"]["badge"];
  if (badge.isNumber()) app.setApplicationIconBadgeNumber(badge.intValue());
}

std::vector<fnd::Value> RemoteNotifications::delivered() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delivered_;
}

bool RemoteNotifications::tapDelivered(Application& app, size_t index) {
  fnd::Value payload;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (index >= delivered_.size()) return false;
    payload = delivered_[index];
    // Removed before the handover, so the application no longer finds it in delivered(). Later
    // entries move down: after tapping index 0 of two, the second is at 0.
    delivered_.erase(delivered_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  app.receiveRemoteNotification(payload, true);
  return true;
}

}  // namespace ui

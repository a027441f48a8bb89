#include "EchoServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace quillon::peers {

EchoServer::EchoServer() = default;
EchoServer::EchoServer(Responder responder) : responder_(std::move(responder)) {}
EchoServer::~EchoServer() { stop(); }

bool EchoServer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void EchoServer::stop() { listener_.stop(); }

size_t EchoServer::liveCount() const {
  std::lock_guard lock(mutex_);
  return live_.size();
}

size_t EchoServer::broadcast(const fnd::Bytes& bytes) {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (int fd : live_) n += writeAll(fd, bytes) ? 1 : 0;
  return n;
}

void EchoServer::serve(int fd) {
  {
    std::lock_guard lock(mutex_);
    live_.insert(fd);
  }
  fnd::Bytes inbound;
  uint8_t buf[65536];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    received_.fetch_add(static_cast<uint64_t>(n));
    fnd::Bytes answer;
    if (responder_) {
      inbound.insert(inbound.end(), buf, buf + n);
      answer = responder_(inbound);
    } else {
      answer.assign(buf, buf + n);
    }
    if (!answer.empty()) {
      // Writes go under the lock so that they never interleave with a broadcast.
      std::lock_guard lock(mutex_);
      if (!writeAll(fd, answer)) break;
    }
  }
  std::lock_guard lock(mutex_);
  live_.erase(fd);
}

BlackHoleListener::BlackHoleListener() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // A backlog of 0 holds one finished connection; the filler takes that place, so the system
  // drops every later connection request without an answer.
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 0) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    return;
  }
  fillerFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fillerFd_ < 0 || ::connect(fillerFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
  port_ = ntohs(addr.sin_port);
}

BlackHoleListener::~BlackHoleListener() {
  if (fillerFd_ >= 0) ::close(fillerFd_);
  if (listenFd_ >= 0) ::close(listenFd_);
}

}  // namespace quillon::peers

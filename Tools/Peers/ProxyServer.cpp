#include "ProxyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillon::peers {

namespace {

constexpr int kHandshakeWaitMs = 5000;

// Reads exactly `n` bytes (waiting at most kHandshakeWaitMs for each piece).
bool readExact(int fd, uint8_t* p, size_t n) {
  size_t got = 0;
  while (got < n) {
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, kHandshakeWaitMs) <= 0) return false;
    const ssize_t r = ::recv(fd, p + got, n - got, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

// Reads a zero-terminated text of at most `max` bytes.
bool readCString(int fd, std::string& out, size_t max = 1024) {
  out.clear();
  uint8_t c;
  while (readExact(fd, &c, 1)) {
    if (c == 0) return true;
    if (out.size() >= max) return false;
    out.push_back(static_cast<char>(c));
  }
  return false;
}

std::string base64(const std::string& in) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    out += {a[v >> 18], a[(v >> 12) & 63], a[(v >> 6) & 63], a[v & 63]};
  }
  if (i < in.size()) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (i + 1 < in.size() ? uint8_t(in[i + 1]) << 8 : 0);
    out += {a[v >> 18], a[(v >> 12) & 63], i + 1 < in.size() ? a[(v >> 6) & 63] : '=', '='};
  }
  return out;
}

bool writeText(int fd, const std::string& s) {
  return writeAll(fd, reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Copies bytes both ways until either side closes.
void relay(int a, int b) {
  uint8_t buf[65536];
  for (;;) {
    pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    const int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      const ssize_t r = ::recv(fds[i].fd, buf, sizeof buf, 0);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0 || !writeAll(fds[1 - i].fd, buf, static_cast<size_t>(r))) return;
    }
  }
}

}  // namespace

ProxyServer::ProxyServer() = default;
ProxyServer::~ProxyServer() { stop(); }

bool ProxyServer::start(uint16_t port) {
  return listener_.start(port, [this](int fd) { serve(fd); });
}

void ProxyServer::stop() { listener_.stop(); }

void ProxyServer::setCredentials(std::string user, std::string password) {
  std::lock_guard lock(mutex_);
  user_ = std::move(user);
  password_ = std::move(password);
}

void ProxyServer::setCannedAnswer(std::optional<fnd::Bytes> answer) {
  std::lock_guard lock(mutex_);
  canned_ = std::move(answer);
}

size_t ProxyServer::tunnelCount() const {
  size_t n = 0;
  for (const auto& t : tunnels_) n += t.load();
  return n;
}

std::string ProxyServer::lastHttpRequest() const {
  std::lock_guard lock(mutex_);
  return lastHttpRequest_;
}

std::string ProxyServer::lastTargetHost() const {
  std::lock_guard lock(mutex_);
  return lastTargetHost_;
}

uint16_t ProxyServer::lastTargetPort() const {
  std::lock_guard lock(mutex_);
  return lastTargetPort_;
}

std::string ProxyServer::lastSocks5Credentials() const {
  std::lock_guard lock(mutex_);
  return lastSocks5Credentials_;
}

void ProxyServer::noteTarget(const std::string& host, uint16_t port) {
  std::lock_guard lock(mutex_);
  lastTargetHost_ = host;
  lastTargetPort_ = port;
}

// Connects to a loopback target; -1 for anything else (no name is resolved).
int ProxyServer::openTarget(const std::string& host, uint16_t port) {
  sockaddr_storage ss{};
  socklen_t len = 0;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&ss);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&ss);
  const std::string name = host == "localhost" ? "127.0.0.1" : host;
  if (::inet_pton(AF_INET, name.c_str(), &v4->sin_addr) == 1) {
    if ((ntohl(v4->sin_addr.s_addr) >> 24) != 127) return -1;
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    len = sizeof *v4;
  } else if (::inet_pton(AF_INET6, name.c_str(), &v6->sin6_addr) == 1) {
    if (!IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr)) return -1;
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    len = sizeof *v6;
  } else {
    return -1;
  }
  const int fd = ::socket(ss.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void ProxyServer::serve(int fd) {
  uint8_t first;
  if (!readExact(fd, &first, 1)) return;
  std::optional<fnd::Bytes> canned;
  {
    std::lock_guard lock(mutex_);
    canned = canned_;
  }
  if (canned) {
    // Take in what the client sent first, then answer with the canned bytes and close.
    uint8_t buf[4096];
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, 50) > 0) {
      [[maybe_unused]] const ssize_t r = ::recv(fd, buf, sizeof buf, 0);
    }
    writeAll(fd, *canned);
    ::shutdown(fd, SHUT_WR);
    // Wait for the client to go, so it reads the answer before the connection is reset.
    if (::poll(&pfd, 1, 1000) > 0) {
      [[maybe_unused]] const ssize_t r = ::recv(fd, buf, sizeof buf, 0);
    }
    return;
  }
  int target = -1;
  bool ok = false;
  if (first == 0x04) {
    ok = handleSocks4(fd, target);
  } else if (first == 0x05) {
    ok = handleSocks5(fd, target);
  } else {
    ok = handleHttp(fd, first, target);
  }
  if (ok && target >= 0) relay(fd, target);
  if (target >= 0) ::close(target);
}

bool ProxyServer::handleHttp(int fd, uint8_t first, int& target) {
  std::string head(1, static_cast<char>(first));
  uint8_t c;
  while (head.size() < 8192 && head.find("\r\n\r\n") == std::string::npos) {
    if (!readExact(fd, &c, 1)) return false;
    head.push_back(static_cast<char>(c));
  }
  std::string user, password;
  {
    std::lock_guard lock(mutex_);
    lastHttpRequest_ = head;
    user = user_;
    password = password_;
  }
  // "CONNECT host:port HTTP/1.x"
  const size_t sp1 = head.find(' ');
  const size_t sp2 = sp1 == std::string::npos ? std::string::npos : head.find(' ', sp1 + 1);
  if (head.compare(0, 8, "CONNECT ") != 0 || sp2 == std::string::npos) {
    writeText(fd, "HTTP/1.1 400 Bad Request\r\n\r\n");
    return false;
  }
  const std::string authority = head.substr(sp1 + 1, sp2 - sp1 - 1);
  const size_t colon = authority.rfind(':');
  if (colon == std::string::npos) {
    writeText(fd, "HTTP/1.1 400 Bad Request\r\n\r\n");
    return false;
  }
  std::string host = authority.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const auto port = static_cast<uint16_t>(std::strtoul(authority.c_str() + colon + 1, nullptr, 10));
  noteTarget(host, port);
  if (!user.empty() && head.find("Proxy-Authorization: Basic " + base64(user + ":" + password) + "\r\n") ==
                           std::string::npos) {
    writeText(fd, "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n");
    return false;
  }
  target = openTarget(host, port);
  if (target < 0) {
    writeText(fd, "HTTP/1.1 403 Forbidden\r\n\r\n");
    return false;
  }
  tunnels_[static_cast<size_t>(Kind::HttpConnect)].fetch_add(1);
  return writeText(fd, "HTTP/1.1 200 Connection established\r\n\r\n");
}

bool ProxyServer::handleSocks4(int fd, int& target) {
  uint8_t req[7];  // command, port, address
  if (!readExact(fd, req, sizeof req)) return false;
  std::string userId;
  if (!readCString(fd, userId)) return false;
  const uint16_t port = static_cast<uint16_t>((req[1] << 8) | req[2]);
  const bool socks4a = req[3] == 0 && req[4] == 0 && req[5] == 0 && req[6] != 0;
  std::string host;
  if (socks4a) {
    if (!readCString(fd, host, 255)) return false;
  } else {
    char text[INET_ADDRSTRLEN];
    ::inet_ntop(AF_INET, req + 3, text, sizeof text);
    host = text;
  }
  noteTarget(host, port);
  uint8_t reply[8] = {0x00, 0x5A, req[1], req[2], req[3], req[4], req[5], req[6]};
  target = req[0] == 0x01 ? openTarget(host, port) : -1;
  if (target < 0) {
    reply[1] = 0x5B;
    writeAll(fd, reply, sizeof reply);
    return false;
  }
  tunnels_[static_cast<size_t>(socks4a ? Kind::Socks4a : Kind::Socks4)].fetch_add(1);
  return writeAll(fd, reply, sizeof reply);
}

bool ProxyServer::handleSocks5(int fd, int& target) {
  uint8_t count;
  if (!readExact(fd, &count, 1)) return false;
  uint8_t methods[255];
  if (!readExact(fd, methods, count)) return false;
  std::string user, password;
  {
    std::lock_guard lock(mutex_);
    user = user_;
    password = password_;
  }
  const uint8_t wanted = user.empty() ? 0x00 : 0x02;
  if (std::memchr(methods, wanted, count) == nullptr) {
    const uint8_t refuse[2] = {0x05, 0xFF};
    writeAll(fd, refuse, 2);
    return false;
  }
  const uint8_t choice[2] = {0x05, wanted};
  if (!writeAll(fd, choice, 2)) return false;
  if (wanted == 0x02) {
    uint8_t head[2];
    if (!readExact(fd, head, 2)) return false;
    std::string u(head[1], '\0');
    if (!readExact(fd, reinterpret_cast<uint8_t*>(u.data()), u.size())) return false;
    uint8_t plen;
    if (!readExact(fd, &plen, 1)) return false;
    std::string p(plen, '\0');
    if (!readExact(fd, reinterpret_cast<uint8_t*>(p.data()), p.size())) return false;
    {
      std::lock_guard lock(mutex_);
      lastSocks5Credentials_ = u + ":" + p;
    }
    const bool accepted = head[0] == 0x01 && u == user && p == password;
    const uint8_t status[2] = {0x01, static_cast<uint8_t>(accepted ? 0x00 : 0x01)};
    writeAll(fd, status, 2);
    if (!accepted) return false;
  }
  uint8_t req[4];  // version, command, reserved, address type
  if (!readExact(fd, req, 4)) return false;
  std::string host;
  if (req[3] == 0x01) {
    uint8_t a[4];
    if (!readExact(fd, a, 4)) return false;
    char text[INET_ADDRSTRLEN];
    ::inet_ntop(AF_INET, a, text, sizeof text);
    host = text;
  } else if (req[3] == 0x03) {
    uint8_t len;
    if (!readExact(fd, &len, 1)) return false;
    host.assign(len, '\0');
    if (!readExact(fd, reinterpret_cast<uint8_t*>(host.data()), len)) return false;
  } else if (req[3] == 0x04) {
    uint8_t a[16];
    if (!readExact(fd, a, 16)) return false;
    char text[INET6_ADDRSTRLEN];
    ::inet_ntop(AF_INET6, a, text, sizeof text);
    host = text;
  } else {
    return false;
  }
  uint8_t p[2];
  if (!readExact(fd, p, 2)) return false;
  const uint16_t port = static_cast<uint16_t>((p[0] << 8) | p[1]);
  noteTarget(host, port);
  uint8_t reply[10] = {0x05, 0x00, 0x00, 0x01, 127, 0, 0, 1, p[0], p[1]};
  target = req[0] == 0x05 && req[1] == 0x01 ? openTarget(host, port) : -1;
  if (target < 0) {
    reply[1] = 0x02;  // not allowed by the rule set
    writeAll(fd, reply, sizeof reply);
    return false;
  }
  tunnels_[static_cast<size_t>(Kind::Socks5)].fetch_add(1);
  return writeAll(fd, reply, sizeof reply);
}

}  // namespace quillon::peers

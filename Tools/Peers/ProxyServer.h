#pragma once
// ProxyServer: a loopback tunnelling proxy for transport tests.
//
// One listener on 127.0.0.1 speaks all the kinds the socket client uses, told apart by the first
// byte a client sends: HTTP CONNECT ('C'), SOCKS4 and SOCKS4A (0x04) and SOCKS5 (0x05, with the
// "no authentication" and "user name/password" methods). After the handshake it relays bytes
// both ways between the client and the target until either side closes.
//
// Targets must be loopback: "localhost" or a numeric 127.x.x.x / ::1 address (no name is ever
// resolved); any other target is refused (SOCKS4 0x5B, SOCKS5 reply 0x02, HTTP 403).
// With credentials set, SOCKS5 asks for the user name/password method (and refuses a client
// without it with 0xFF) and HTTP requires "Proxy-Authorization: Basic" with them (else 407).
// A canned answer replaces the whole handshake answer: the proxy reads the client's first
// message, writes the canned bytes and closes (to produce broken or refusing proxies).
//
// Counters show that a connection really went through the proxy, and of which kind.

#include "HttpServer.h"

#include "Foundation/Value.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace quillon::peers {

class ProxyServer {
 public:
  enum class Kind { HttpConnect = 0, Socks4 = 1, Socks4a = 2, Socks5 = 3 };

  ProxyServer();
  ~ProxyServer();
  ProxyServer(const ProxyServer&) = delete;
  ProxyServer& operator=(const ProxyServer&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return listener_.port(); }

  // Credentials the clients must present (empty user: none required).
  void setCredentials(std::string user, std::string password);
  // Answer every handshake with exactly these bytes and close (none: behave).
  void setCannedAnswer(std::optional<fnd::Bytes> answer);

  // Client connections accepted.
  size_t connectionCount() const { return listener_.acceptedCount(); }
  // Tunnels opened to a target, by kind.
  size_t tunnelCount(Kind kind) const { return tunnels_[static_cast<size_t>(kind)].load(); }
  size_t tunnelCount() const;
  // The last HTTP request head received (up to the empty line), the last target asked for.
  std::string lastHttpRequest() const;
  std::string lastTargetHost() const;
  uint16_t lastTargetPort() const;
  // The credentials the last SOCKS5 client sent ("user:password"), or "".
  std::string lastSocks5Credentials() const;

 private:
  void serve(int fd);
  bool handleHttp(int fd, uint8_t first, int& target);
  bool handleSocks4(int fd, int& target);
  bool handleSocks5(int fd, int& target);
  int openTarget(const std::string& host, uint16_t port);
  void noteTarget(const std::string& host, uint16_t port);

  LoopbackListener listener_;
  mutable std::mutex mutex_;
  std::string user_;
  std::string password_;
  std::optional<fnd::Bytes> canned_;
  std::string lastHttpRequest_;
  std::string lastTargetHost_;
  uint16_t lastTargetPort_ = 0;
  std::string lastSocks5Credentials_;
  std::array<std::atomic<size_t>, 4> tunnels_{};
};

}  // namespace quillon::peers

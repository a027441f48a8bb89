/*
 * Drives a ProxyServer over real loopback sockets with hand-built handshake bytes, so the
 * assertions pin the wire format itself. The fixture starts an EchoServer as the target and the
 * proxy in front of it. A test opens one Client per connection, sends a handshake, checks the
 * reply's status line or status byte and, where a tunnel should be open, bounces "ping" through
 * it. The proxy's counters then confirm how many tunnels were opened and of which kind.
 */
#include "ProxyServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "EchoServer.h"

namespace ProxyServer_test {

using fnd::Bytes;
using quillon::peers::EchoServer;
using quillon::peers::ProxyServer;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A blocking client socket with a receive time-out.
struct Client {
  int fd = -1;
  // A failed connect leaves fd at -1, so the destructor has nothing to close and the next send
  // fails its assertion.
  explicit Client(uint16_t port) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Two seconds: a proxy that stays silent makes a read come back short instead of hanging the
    // test.
    timeval tv{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      ::close(fd);
      fd = -1;
    }
  }
  ~Client() {
    if (fd >= 0) ::close(fd);
  }
  void send(const Bytes& b) { ASSERT_EQ(::send(fd, b.data(), b.size(), MSG_NOSIGNAL), ssize_t(b.size())); }
  // Reads on until n bytes are in, since TCP may deliver a reply in pieces. On a close or time-out
  // the result holds just what arrived, so it can be shorter than n.
  Bytes recv(size_t n) {
    Bytes out(n);
    size_t got = 0;
    while (got < n) {
      const ssize_t r = ::recv(fd, out.data() + got, n - got, 0);
      if (r <= 0) break;
      got += size_t(r);
    }
    out.resize(got);
    return out;
  }
  // Takes one byte at a time so that nothing past the empty line is consumed: those bytes would
  // belong to the tunnel.
  std::string recvHead() {
    std::string head;
    char c;
    while (head.find("\r\n\r\n") == std::string::npos && ::recv(fd, &c, 1, 0) == 1) head.push_back(c);
    return head;
  }
};

// Network byte order, high byte first: port 8080 (0x1F90) gives 0x1F, 0x90.
Bytes portBytes(uint16_t port) { return {uint8_t(port >> 8), uint8_t(port)}; }

class ProxyServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(echo.start());
    ASSERT_TRUE(proxy.start());
  }
  // Sends through an open tunnel and expects the echo.
  void expectTunnel(Client& c) {
    c.send(bytesOf("ping"));
    EXPECT_EQ(c.recv(4), bytesOf("ping"));
  }
  // Declared in this order, the proxy is destroyed before the target its tunnels lead to.
  EchoServer echo;
  ProxyServer proxy;
};

TEST_F(ProxyServerTest, OpensTunnelsOfEveryKindToALoopbackTarget) {
  {
    Client c(proxy.port());
    c.send(bytesOf("CONNECT 127.0.0.1:" + std::to_string(echo.port()) + " HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(c.recvHead().rfind("HTTP/1.1 200", 0), 0u);
    expectTunnel(c);
  }
  {
    Client c(proxy.port());  // SOCKS4 with a numeric address
    Bytes req = {0x04, 0x01};
    for (uint8_t b : portBytes(echo.port())) req.push_back(b);
    req.insert(req.end(), {127, 0, 0, 1, 'u', 0});
    c.send(req);
    const Bytes reply = c.recv(8);
    ASSERT_EQ(reply.size(), 8u);
    EXPECT_EQ(reply[1], 0x5A);
    expectTunnel(c);
  }
  {
    Client c(proxy.port());  // SOCKS4A with a host name
    Bytes req = {0x04, 0x01};
    for (uint8_t b : portBytes(echo.port())) req.push_back(b);
    // An address 0.0.0.x with x not zero marks SOCKS4A: after the empty user id a zero-terminated
    // host name follows.
    req.insert(req.end(), {0, 0, 0, 1, 0});
    for (char ch : std::string("localhost")) req.push_back(uint8_t(ch));
    req.push_back(0);
    c.send(req);
    EXPECT_EQ(c.recv(8).at(1), 0x5A);
    expectTunnel(c);
  }
  {
    Client c(proxy.port());  // SOCKS5 without authentication
    c.send({0x05, 0x01, 0x00});
    EXPECT_EQ(c.recv(2), (Bytes{0x05, 0x00}));
    Bytes req = {0x05, 0x01, 0x00, 0x03, 9};
    for (char ch : std::string("127.0.0.1")) req.push_back(uint8_t(ch));
    for (uint8_t b : portBytes(echo.port())) req.push_back(b);
    c.send(req);
    EXPECT_EQ(c.recv(10).at(1), 0x00);
    expectTunnel(c);
  }
  EXPECT_EQ(proxy.connectionCount(), 4u);
  EXPECT_EQ(proxy.tunnelCount(ProxyServer::Kind::HttpConnect), 1u);
  EXPECT_EQ(proxy.tunnelCount(ProxyServer::Kind::Socks4), 1u);
  EXPECT_EQ(proxy.tunnelCount(ProxyServer::Kind::Socks4a), 1u);
  EXPECT_EQ(proxy.tunnelCount(ProxyServer::Kind::Socks5), 1u);
  EXPECT_EQ(echo.acceptedCount(), 4u);
}

TEST_F(ProxyServerTest, DemandsCredentialsWhenSet) {
  proxy.setCredentials("alice", "pw");
  {
    Client c(proxy.port());
    c.send(bytesOf("CONNECT 127.0.0.1:" + std::to_string(echo.port()) + " HTTP/1.0\r\n\r\n"));
    EXPECT_EQ(c.recvHead().rfind("HTTP/1.1 407", 0), 0u);
  }
  {
    Client c(proxy.port());  // "alice:pw"
    c.send(bytesOf("CONNECT 127.0.0.1:" + std::to_string(echo.port()) +
                   " HTTP/1.0\r\nProxy-Authorization: Basic YWxpY2U6cHc=\r\n\r\n"));
    EXPECT_EQ(c.recvHead().rfind("HTTP/1.1 200", 0), 0u);
    expectTunnel(c);
  }
  {
    Client c(proxy.port());
    c.send({0x05, 0x01, 0x00});  // offers no authentication only
    EXPECT_EQ(c.recv(2), (Bytes{0x05, 0xFF}));
  }
  {
    Client c(proxy.port());
    c.send({0x05, 0x02, 0x02, 0x00});
    EXPECT_EQ(c.recv(2), (Bytes{0x05, 0x02}));
    // User name and password each follow their length. The password is wrong on purpose, so the
    // status that comes back is not zero.
    c.send({0x01, 5, 'a', 'l', 'i', 'c', 'e', 2, 'p', 'x'});
    EXPECT_EQ(c.recv(2), (Bytes{0x01, 0x01}));
  }
  EXPECT_EQ(proxy.lastSocks5Credentials(), "alice:px");
  // Of the four clients, just the HTTP one with the right credentials got a tunnel.
  EXPECT_EQ(proxy.tunnelCount(), 1u);
}

TEST_F(ProxyServerTest, RefusesTargetsOutsideLoopbackWithoutConnecting) {
  // Targets that never leave the machine either: a name of the reserved ".invalid" domain and the
  // unspecified address. Neither is 127/8, so the proxy refuses both without connecting.
  {
    Client c(proxy.port());
    c.send(bytesOf("CONNECT quotes.invalid:80 HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(c.recvHead().rfind("HTTP/1.1 403", 0), 0u);
  }
  {
    Client c(proxy.port());
    c.send({0x04, 0x01, 0, 80, 0, 0, 0, 0, 0});
    EXPECT_EQ(c.recv(8).at(1), 0x5B);
  }
  {
    Client c(proxy.port());
    c.send({0x05, 0x01, 0x00});
    c.recv(2);
    c.send({0x05, 0x01, 0x00, 0x01, 0, 0, 0, 0, 0, 80});
    EXPECT_EQ(c.recv(10).at(1), 0x02);
  }
  EXPECT_EQ(proxy.tunnelCount(), 0u);
  // The target is noted even when it is refused.
  EXPECT_EQ(proxy.lastTargetHost(), "0.0.0.0");
}

TEST_F(ProxyServerTest, CannedAnswerReplacesTheHandshake) {
  proxy.setCannedAnswer(bytesOf("HTTP/"));
  Client c(proxy.port());
  c.send(bytesOf("CONNECT 127.0.0.1:1 HTTP/1.1\r\n\r\n"));
  // Asks for more than the five canned bytes, so the read goes on past them.
  EXPECT_EQ(c.recv(16), bytesOf("HTTP/"));  // then the proxy closes
  EXPECT_EQ(proxy.tunnelCount(), 0u);
}

}  // namespace ProxyServer_test

#include "CMAsyncSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "EchoServer.h"
#include "Foundation/Reachability.h"
#include "ProxyServer.h"

namespace CMAsyncSocket_test {

using fnd::Bytes;
using quillon::peers::BlackHoleListener;
using quillon::peers::EchoServer;
using quillon::peers::ProxyServer;
using yrk::CMAsyncSocket;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A loopback port held by a bound socket that does not listen, so a connect to it is refused
// for as long as the object lives (a port merely closed could be taken by anyone meanwhile).
class RefusingPort {
 public:
  RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port_ = ntohs(addr.sin_port);
    }
  }
  ~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  uint16_t port() const { return port_; }

 private:
  int fd_;
  uint16_t port_ = 0;
};

// Polls a condition that no recorder signals, for at most five seconds.
bool eventually(const std::function<bool()>& pred) {
  for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return pred();
}

// Records every socket event; tests wait on it with a bounded real-time wait.
class Recorder : public yrk::CMAsyncSocketDelegate {
 public:
  void rawNetworkInThreadDidConnectToHostPort(CMAsyncSocket& sock, const std::string& host, uint16_t port) override {
    std::function<void(CMAsyncSocket&)> hook;
    {
      std::lock_guard lock(mutex_);
      connects.emplace_back(host, port);
      hook = onConnect;
    }
    if (hook) hook(sock);
    cv_.notify_all();
  }
  void rawNetworkInThreadWillDisconnectWithError(CMAsyncSocket&, int64_t code) override {
    std::lock_guard lock(mutex_);
    errors.push_back(code);
    errorThreads.push_back(std::this_thread::get_id());
    cv_.notify_all();
  }
  void rawNetworkInThreadDidRecvData(CMAsyncSocket&, const Bytes& data) override {
    std::lock_guard lock(mutex_);
    received.insert(received.end(), data.begin(), data.end());
    chunks.push_back(data.size());
    cv_.notify_all();
  }
  void rawNetworkDidSendDataInThread(CMAsyncSocket&, uint64_t n) override {
    std::lock_guard lock(mutex_);
    sent += n;
    sends.push_back(n);
  }

  bool waitFor(const std::function<bool()>& pred, double seconds = 5.0) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::duration<double>(seconds), pred);
  }
  template <class F>
  auto read(F f) {
    std::lock_guard lock(mutex_);
    return f();
  }

  std::vector<std::pair<std::string, uint16_t>> connects;
  std::vector<int64_t> errors;
  std::vector<std::thread::id> errorThreads;
  Bytes received;
  std::vector<size_t> chunks;  // the size of every receive handed over
  uint64_t sent = 0;
  std::vector<uint64_t> sends;  // the count of every successful send
  std::function<void(CMAsyncSocket&)> onConnect;

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
};

class CMAsyncSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::setSystemProxySettingsForTesting(fnd::Value::dictionary());  // no proxy from the environment
    sock = std::make_shared<CMAsyncSocket>();
    rec = std::make_shared<Recorder>();
    sock->setDelegate(rec);
  }
  void TearDown() override {
    sock->endInstance();
    waitThreadEnd();
    fnd::setSystemProxySettingsForTesting(std::nullopt);
  }
  bool waitThreadEnd() {
    for (int i = 0; i < 2500 && sock->requestData(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return sock->requestData() == nullptr;
  }
  bool waitError(int64_t code, double seconds = 5.0) {
    return rec->waitFor([&] { return std::find(rec->errors.begin(), rec->errors.end(), code) != rec->errors.end(); },
                        seconds);
  }
  bool waitReceived(const Bytes& expected) {
    return rec->waitFor([&] { return rec->received.size() >= expected.size(); }) &&
           rec->read([&] { return rec->received; }) == expected;
  }

  std::shared_ptr<CMAsyncSocket> sock;
  std::shared_ptr<Recorder> rec;
};

TEST_F(CMAsyncSocketTest, ServerListCountsFailuresAndDropsAServerOnItsThirdFailure) {
  EXPECT_EQ(sock->getCurSerInfoIndex(), -1);
  EXPECT_EQ(sock->getRandomServerAddr(), nullptr);
  EXPECT_FALSE(sock->addServerInfo("", 80));
  EXPECT_FALSE(sock->addServerInfo("127.0.0.1", 0));
  ASSERT_TRUE(sock->addServerInfo("127.0.0.1", 7000));
  ASSERT_TRUE(sock->addServerInfo("127.0.0.1", 7001));
  ASSERT_TRUE(sock->addServerInfo("127.0.0.1", 7001));  // duplicates are kept
  EXPECT_EQ(sock->serverInfoList().size(), 3u);
  for (int i = 0; i < 50; ++i) {
    const int32_t index = sock->getCurSerInfoIndex();
    EXPECT_TRUE(index >= 0 && index < 3) << index;
  }

  // maxConnTimes 2: the third failure of an entry removes it.
  EXPECT_EQ(sock->changeConnTimes("127.0.0.1", 7000), 3);
  EXPECT_EQ(sock->changeConnTimes("127.0.0.1", 7000), 3);
  EXPECT_EQ(sock->changeConnTimes("127.0.0.1", 7000), 2);
  EXPECT_EQ(sock->changeConnTimes("127.0.0.1", 9999), 2);  // no match: nothing changes
  EXPECT_TRUE(sock->resetConnTimes("127.0.0.1", 7001));
  EXPECT_FALSE(sock->resetConnTimes("127.0.0.1", 7000));
  sock->removeServerInfo("127.0.0.1", 7001);
  ASSERT_EQ(sock->serverInfoList().size(), 1u);
  sock->clearServerInfo();
  EXPECT_TRUE(sock->serverInfoList().empty());
}

TEST_F(CMAsyncSocketTest, WithoutServersStartFailsWithCode11OnTheCallingThread) {
  EXPECT_FALSE(sock->initialInstance("", 0, false));
  ASSERT_EQ(rec->read([&] { return rec->errors; }), std::vector<int64_t>{11});
  EXPECT_EQ(rec->errorThreads.front(), std::this_thread::get_id());
  EXPECT_EQ(sock->requestData(), nullptr);
  EXPECT_FALSE(sock->sendNetAsk(bytesOf("x")));
  EXPECT_EQ(sock->getAskNum(), 0);
}

TEST_F(CMAsyncSocketTest, ConnectsSendsAndReceivesThroughARandomServerOfTheList) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  ASSERT_TRUE(sock->addServerInfo("127.0.0.1", echo.port()));
  ASSERT_TRUE(sock->initialInstance("", 0, false));
  EXPECT_FALSE(sock->initialInstance("", 0, false));  // one thread at a time
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  EXPECT_EQ(rec->read([&] { return rec->connects.front(); }), std::make_pair(std::string("127.0.0.1"), echo.port()));

  EXPECT_FALSE(sock->sendNetAsk(Bytes()));
  ASSERT_TRUE(sock->sendNetAsk(bytesOf("hello ")));
  ASSERT_TRUE(sock->sendNetAsk(bytesOf("world")));
  EXPECT_TRUE(waitReceived(bytesOf("hello world")));
  EXPECT_EQ(rec->read([&] { return rec->sent; }), 11u);

  sock->endInstance();
  ASSERT_TRUE(waitThreadEnd());
  EXPECT_FALSE(sock->isThreadStatus());
  EXPECT_TRUE(rec->read([&] { return rec->errors.empty(); }));
  EXPECT_EQ(echo.acceptedCount(), 1u);
}

TEST_F(CMAsyncSocketTest, ResolvesIPv4AndIPv6LoopbackNames) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  // "localhost" may resolve to ::1 first, where nothing listens: the next address is tried.
  int fd = CMAsyncSocket::connect("localhost", echo.port(), 1, true);
  EXPECT_GE(fd, 0);
  if (fd >= 0) ::close(fd);

  const int listener = ::socket(AF_INET6, SOCK_STREAM, 0);
  sockaddr_in6 addr{};
  addr.sin6_family = AF_INET6;
  addr.sin6_addr = in6addr_loopback;
  socklen_t len = sizeof addr;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 4) != 0) {
    ::close(listener);
    GTEST_SKIP() << "no IPv6 loopback here";
  }
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  fd = CMAsyncSocket::connect("::1", ntohs(addr.sin6_port), 1, true);
  EXPECT_GE(fd, 0);
  if (fd >= 0) ::close(fd);
  ::close(listener);
}

TEST_F(CMAsyncSocketTest, FullQueueDropsTheOldest) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  // Packets queued from the connect event are all waiting when the first send step runs.
  rec->onConnect = [](CMAsyncSocket& s) {
    for (int i = 1; i <= 11; ++i) s.sendNetAsk(bytesOf("<" + std::to_string(i) + ">"));
  };
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  EXPECT_TRUE(waitReceived(bytesOf("<2><3><4><5><6><7><8><9><10><11>")));
}

TEST_F(CMAsyncSocketTest, EmptiedQueueSendsOnlyWhatIsQueuedAfterwards) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  std::vector<int32_t> counts;
  // Held in the connect event, the thread has sent nothing yet.
  rec->onConnect = [&counts](CMAsyncSocket& s) {
    for (const char* p : {"a", "b", "c"}) s.sendNetAsk(bytesOf(p));
    counts.push_back(s.getAskNum());
    s.cancleNetData();
    counts.push_back(s.getAskNum());
    s.sendNetAsk(bytesOf("Z"));
  };
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  EXPECT_TRUE(waitReceived(bytesOf("Z")));
  EXPECT_EQ(rec->read([&] { return counts; }), (std::vector<int32_t>{3, 0}));
}

TEST_F(CMAsyncSocketTest, AStoppingThreadRefusesARestartUntilItHasEnded) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  std::optional<bool> restartWhileEnding;
  rec->onConnect = [&](CMAsyncSocket& s) {
    if (restartWhileEnding) return;
    s.endInstance();
    restartWhileEnding = s.initialInstance("127.0.0.1", echo.port(), false);
  };
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(waitThreadEnd());
  EXPECT_EQ(rec->read([&] { return restartWhileEnding; }), std::optional<bool>(false));
  EXPECT_FALSE(sock->isThreadStatus());

  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(rec->waitFor([&] { return rec->connects.size() == 2; }));
  EXPECT_TRUE(rec->read([&] { return rec->errors.empty(); }));
}

TEST_F(CMAsyncSocketTest, OneReceiveHandsOverAtMostRecvBufLenBytes) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  sock->setRecvBufLen(4);
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  ASSERT_TRUE(eventually([&] { return echo.liveCount() == 1; }));
  ASSERT_EQ(echo.broadcast(bytesOf("abcdefghij")), 1u);
  EXPECT_TRUE(waitReceived(bytesOf("abcdefghij")));
  const auto chunks = rec->read([&] { return rec->chunks; });
  EXPECT_GE(chunks.size(), 3u);
  for (size_t n : chunks) EXPECT_LE(n, 4u);
}

TEST_F(CMAsyncSocketTest, EqualQueuedPacketsGoOutOnce) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  // Queued while the thread is held in the connect event: all three wait for the first send.
  rec->onConnect = [](CMAsyncSocket& s) {
    s.sendNetAsk(bytesOf("A"));
    s.sendNetAsk(bytesOf("A"));
    s.sendNetAsk(bytesOf("B"));
  };
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  // The packets go out in order, so once "B" is back everything sent before it is too.
  ASSERT_TRUE(rec->waitFor([&] { return !rec->received.empty() && rec->received.back() == 'B'; }));
  EXPECT_EQ(rec->read([&] { return rec->received; }), bytesOf("AB"));
  EXPECT_EQ(rec->read([&] { return rec->sends; }), (std::vector<uint64_t>{1, 1}));
}

TEST_F(CMAsyncSocketTest, APartlySentPacketIsFinishedBeforeTheNextOne) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  // The first send takes 100 bytes of the 300, every later one what the system takes.
  std::atomic<int> calls{0};
  sock->setSendFunctionForTesting([&calls](int fd, const uint8_t* data, size_t size) -> int64_t {
    const size_t n = calls.fetch_add(1) == 0 ? std::min<size_t>(size, 100) : size;
    return ::send(fd, data, n, MSG_NOSIGNAL);
  });
  const Bytes big(300, 'x');
  rec->onConnect = [&big](CMAsyncSocket& s) {
    s.sendNetAsk(big);
    // More than half the queue's capacity waiting: a packet that has started is still finished.
    for (int i = 1; i <= 6; ++i) s.sendNetAsk(bytesOf("<" + std::to_string(i) + ">"));
  };
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  Bytes expected = big;
  for (int i = 1; i <= 6; ++i) {
    const Bytes p = bytesOf("<" + std::to_string(i) + ">");
    expected.insert(expected.end(), p.begin(), p.end());
  }
  EXPECT_TRUE(waitReceived(expected));
  EXPECT_EQ(rec->read([&] { return rec->sends; }), (std::vector<uint64_t>{100, 200, 3, 3, 3, 3, 3, 3}));
}

TEST_F(CMAsyncSocketTest, AnUnstartedPacketGivesWayWhenMoreThanHalfTheQueueWaits) {
  struct Case {
    int queuedBehind;
    bool firstSent;
  };
  for (const Case c : {Case{5, true}, Case{6, false}}) {
    SCOPED_TRACE(c.queuedBehind);
    SetUp();
    EchoServer echo;
    ASSERT_TRUE(echo.start());
    // Every send says "try again" until the gate opens: the first packet is chosen but never
    // starts while the others are queued behind it.
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    int refused = 0;
    sock->setSendFunctionForTesting([&](int fd, const uint8_t* data, size_t size) -> int64_t {
      {
        std::lock_guard lock(m);
        if (!open) {
          ++refused;
          cv.notify_all();
          errno = EAGAIN;
          return -1;
        }
      }
      return ::send(fd, data, size, MSG_NOSIGNAL);
    });
    rec->onConnect = [](CMAsyncSocket& s) { s.sendNetAsk(bytesOf("<0>")); };
    // A refused send on a writable socket returns at once, so the thread's turns fly by: the
    // silence count (in turns) must not end the connection before the gate opens.
    sock->setNetAliveTimeout(std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
    {
      std::unique_lock lock(m);
      ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return refused > 0; }));
    }
    Bytes expected = c.firstSent ? bytesOf("<0>") : Bytes();
    for (int i = 1; i <= c.queuedBehind; ++i) {
      const Bytes p = bytesOf("<" + std::to_string(i) + ">");
      sock->sendNetAsk(p);
      expected.insert(expected.end(), p.begin(), p.end());
    }
    {
      std::lock_guard lock(m);
      open = true;
    }
    EXPECT_TRUE(waitReceived(expected));
    TearDown();
  }
}

TEST_F(CMAsyncSocketTest, ConnectFailuresEndTheThreadWithCode1) {
  struct Case {
    const char* name;
    bool blackHole;
  };
  for (const Case c : {Case{"refused", false}, Case{"no answer", true}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    BlackHoleListener hole;
    RefusingPort refusing;
    const uint16_t port = c.blackHole ? hole.port() : refusing.port();
    ASSERT_NE(port, 0);
    // Refused attempts fail at once, so two of them are cheap; a silent one takes its second.
    sock->setNetConnRepCount(c.blackHole ? 1 : 2);
    sock->setNetConnTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sock->initialInstance("127.0.0.1", port, false));
    ASSERT_TRUE(waitError(1, 10.0));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(waitThreadEnd());
    EXPECT_TRUE(rec->read([&] { return rec->connects.empty(); }));  // a refused connect is no connection
    EXPECT_EQ(rec->read([&] { return rec->errors; }), std::vector<int64_t>{1});
    if (c.blackHole) {
      EXPECT_GE(took, 0.95);  // the attempt waited for its time-out
    }
    TearDown();
  }
}

TEST_F(CMAsyncSocketTest, PeerClosingTheConnectionGivesCode10) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  ASSERT_TRUE(eventually([&] { return echo.liveCount() == 1; }));
  echo.closeConnections();
  EXPECT_TRUE(waitError(10));
}

TEST_F(CMAsyncSocketTest, SilenceReconnectsOnceThenEndsWithCode2) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  sock->setRecvWaitTime(10);
  sock->setNetAliveTimeout(5);
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(waitError(2));
  EXPECT_TRUE(waitThreadEnd());
  EXPECT_EQ(rec->read([&] { return rec->connects.size(); }), 2u);  // the first silence reconnects without a word
  EXPECT_EQ(rec->read([&] { return rec->errors; }), std::vector<int64_t>{2});
  EXPECT_EQ(echo.acceptedCount(), 2u);
}

// ---- proxies ----

struct ProxyCase {
  const char* name;
  uint8_t type;
  bool validate;
  const char* proxyUser;  // credentials the proxy demands ("" none)
  ProxyServer::Kind kind;
};

class CMAsyncSocketProxyTest : public CMAsyncSocketTest, public ::testing::WithParamInterface<ProxyCase> {};

TEST_P(CMAsyncSocketProxyTest, TunnelsThroughEachProxyKind) {
  const ProxyCase& c = GetParam();
  EchoServer echo;
  ProxyServer proxy;
  ASSERT_TRUE(echo.start());
  ASSERT_TRUE(proxy.start());
  proxy.setCredentials(c.proxyUser, "s3cret");
  sock->setUsesSystemProxy(false);
  ASSERT_TRUE(sock->addProxyInfo("127.0.0.1", proxy.port(), c.validate, c.proxyUser, "s3cret", c.type));
  EXPECT_FALSE(sock->addProxyInfo("127.0.0.1", proxy.port(), false, "", "", 1));  // already set

  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  sock->sendNetAsk(bytesOf("through the tunnel"));
  EXPECT_TRUE(waitReceived(bytesOf("through the tunnel")));
  EXPECT_EQ(proxy.tunnelCount(c.kind), 1u);
  EXPECT_EQ(proxy.lastTargetHost(), "127.0.0.1");  // the host name is sent, not an address
  EXPECT_EQ(proxy.lastTargetPort(), echo.port());
  EXPECT_TRUE(rec->read([&] { return rec->errors.empty(); }));
  if (c.type == 2 && !c.validate) {
    EXPECT_EQ(proxy.lastHttpRequest(), "CONNECT 127.0.0.1:" + std::to_string(echo.port()) +
                                           " HTTP/1.1\r\nHost:127.0.0.1:" + std::to_string(proxy.port()) + "\r\n\r\n");
  }
  if (c.type == 5 && c.validate) {
    EXPECT_EQ(proxy.lastSocks5Credentials(), "alice:s3cret");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CMAsyncSocketProxyTest,
                         ::testing::Values(ProxyCase{"HttpPlain", 2, false, "", ProxyServer::Kind::HttpConnect},
                                           ProxyCase{"HttpBasic", 2, true, "alice", ProxyServer::Kind::HttpConnect},
                                           // Without a numeric address both SOCKS4 kinds send the host name (4A form).
                                           ProxyCase{"Socks4", 3, false, "", ProxyServer::Kind::Socks4a},
                                           ProxyCase{"Socks4a", 4, false, "", ProxyServer::Kind::Socks4a},
                                           ProxyCase{"Socks5", 5, false, "", ProxyServer::Kind::Socks5},
                                           ProxyCase{"Socks5UserPassword", 5, true, "alice",
                                                     ProxyServer::Kind::Socks5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A loopback stand-in for an HTTP proxy on the way to a server elsewhere: it records the
// CONNECT request, grants it and then echoes (it never connects anywhere).
struct GrantingProxy {
  std::mutex mutex;
  std::string request;
  bool granted = false;
  EchoServer server{[this](Bytes& in) { return respond(in); }};

  Bytes respond(Bytes& in) {
    std::lock_guard lock(mutex);
    if (granted) return std::exchange(in, Bytes());
    const std::string text(in.begin(), in.end());
    const size_t end = text.find("\r\n\r\n");
    if (end == std::string::npos) return {};
    request = text.substr(0, end + 4);
    in.erase(in.begin(), in.begin() + static_cast<ptrdiff_t>(end + 4));
    granted = true;
    return bytesOf("HTTP/1.1 200 Connection established\r\n\r\n");
  }
};

TEST_F(CMAsyncSocketTest, SystemHttpProxyAlwaysSendsBasicCredentialsEvenEmptyOnes) {
  GrantingProxy proxy;
  ASSERT_TRUE(proxy.server.start());
  fnd::setSystemProxySettingsForTesting(fnd::Value::dictionary(
      {{"HTTPEnable", 1}, {"HTTPProxy", "127.0.0.1"}, {"HTTPPort", static_cast<int>(proxy.server.port())}}));
  // The server's name only travels in the CONNECT line: the socket talks to the proxy alone.
  ASSERT_TRUE(sock->initialInstance("quotes.example", 443, false));
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  const auto data = sock->proxyData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ucConnectType, 2);
  EXPECT_TRUE(data->isValidate);
  {
    std::lock_guard lock(proxy.mutex);
    // Base64 of ":" alone.
    EXPECT_EQ(proxy.request, "CONNECT quotes.example:443 HTTP/1.0\r\nProxy-Authorization: Basic Og==\r\n\r\n");
  }
  sock->sendNetAsk(bytesOf("ping"));
  EXPECT_TRUE(waitReceived(bytesOf("ping")));
}

TEST_F(CMAsyncSocketTest, LoopbackServersNeverGoThroughTheSystemProxy) {
  EchoServer echo;
  ProxyServer proxy;
  ASSERT_TRUE(echo.start());
  ASSERT_TRUE(proxy.start());
  fnd::setSystemProxySettingsForTesting(fnd::Value::dictionary(
      {{"HTTPEnable", 1}, {"HTTPProxy", "127.0.0.1"}, {"HTTPPort", static_cast<int>(proxy.port())}}));
  ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
  ASSERT_TRUE(rec->waitFor([&] { return !rec->connects.empty(); }));
  EXPECT_EQ(sock->proxyData(), nullptr);
  sock->sendNetAsk(bytesOf("direct"));
  EXPECT_TRUE(waitReceived(bytesOf("direct")));
  EXPECT_EQ(proxy.connectionCount(), 0u);
  EXPECT_EQ(echo.acceptedCount(), 1u);
}

TEST(CMAsyncSocketProxyBypass, LoopbackAndTheExceptionsListGoAroundTheProxy) {
  // Loopback goes around the proxy whatever the settings say.
  const fnd::Value none = fnd::Value::dictionary();
  struct Host {
    const char* host;
    bool bypass;
  };
  const Host hosts[] = {
      {"127.0.0.1", true}, {"127.8.9.10", true}, {"::1", true},          {"[::1]", true},
      {"localhost", true}, {"LocalHost", true},  {"::ffff:127.0.0.1", true}, {"quotes.localhost", true},
      {"", false},
  };
  for (const Host& h : hosts) EXPECT_EQ(CMAsyncSocket::bypassesSystemProxy(none, h.host), h.bypass) << h.host;
  // Any other host only through the exceptions list ("quotes": a single-label name, never looked up here).
  const fnd::Value everything = fnd::Value::dictionary({{"ExceptionsList", fnd::Value::array({"*"})}});
  const fnd::Value named = fnd::Value::dictionary({{"ExceptionsList", fnd::Value::array({"other", "quotes:8080"})}});
  EXPECT_TRUE(CMAsyncSocket::bypassesSystemProxy(everything, "quotes"));
  EXPECT_TRUE(CMAsyncSocket::bypassesSystemProxy(named, "QUOTES"));
  EXPECT_FALSE(CMAsyncSocket::bypassesSystemProxy(none, "quotes"));
}

TEST(CMAsyncSocketProxyBypass, AnExceptionCoversItsDomainItsAddressOrItsNetwork) {
  // Entries and hosts are names of the loopback domain and loopback addresses only.
  struct Case {
    const char* entry;
    const char* host;
    bool covers;
  };
  const Case cases[] = {
      {"quotes.localhost", "quotes.localhost", true},
      {"quotes.localhost", "api.quotes.localhost", true},
      {"QUOTES.LOCALHOST", "quotes.localhost", true},
      {".quotes.localhost", "api.quotes.localhost", true},
      {"*.quotes.localhost", "api.quotes.localhost", true},
      {"quotes.localhost", "badquotes.localhost", false},
      {"a.localhost", "a.localhost.b.localhost", false},
      {"quotes.localhost:8080", "quotes.localhost", true},
      {"127.8.0.0/16", "127.8.9.10", true},
      {"127.8.0.0/16", "127.9.0.1", false},
      {"127.8.9.10", "127.8.9.10", true},
      {"127.0.0.0/40", "127.0.0.1", false},
      {"127.0.0.0/x", "127.0.0.1", false},
      {"[::1]", "::1", true},
      {"*", "anything.localhost", true},
      {"", "quotes.localhost", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CMAsyncSocket::proxyExceptionCovers(c.entry, c.host), c.covers) << c.entry << " / " << c.host;
}

TEST_F(CMAsyncSocketTest, BrokenProxiesGiveTheirCodesAndEndWithCode1) {
  struct Case {
    const char* name;
    uint8_t type;
    bool validate;
    const char* proxyUser;
    std::optional<Bytes> canned;
    bool proxyDown;
    int64_t code;
  };
  const Case cases[] = {
      {"http 407", 2, true, "", bytesOf("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"), false, 10},
      {"http short answer", 2, true, "", bytesOf("HTTP/"), false, 5},
      {"socks4 rejected", 3, false, "", Bytes{0x00, 0x5B, 0, 0, 0, 0, 0, 0}, false, 5},
      {"socks5 wrong password", 5, true, "alice", std::nullopt, false, 7},
      {"socks5 unconfigured auth", 5, false, "", Bytes{0x05, 0x02}, false, 8},
      {"socks5 method refused", 5, false, "alice", std::nullopt, false, 5},
      {"proxy unreachable", 5, false, "", std::nullopt, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    EchoServer echo;
    ProxyServer proxy;
    ASSERT_TRUE(echo.start());
    ASSERT_TRUE(proxy.start());
    proxy.setCredentials(c.proxyUser, "right");
    proxy.setCannedAnswer(c.canned);
    RefusingPort refusing;
    const uint16_t proxyPort = c.proxyDown ? refusing.port() : proxy.port();
    sock->setUsesSystemProxy(false);
    sock->setNetConnRepCount(1);
    sock->addProxyInfo("127.0.0.1", proxyPort, c.validate, c.proxyUser, "wrong", c.type);
    ASSERT_TRUE(sock->initialInstance("127.0.0.1", echo.port(), false));
    ASSERT_TRUE(waitError(1));
    EXPECT_TRUE(waitThreadEnd());
    EXPECT_EQ(rec->read([&] { return rec->errors; }), (std::vector<int64_t>{c.code, 1}));
    EXPECT_TRUE(rec->read([&] { return rec->connects.empty(); }));
    EXPECT_EQ(echo.acceptedCount(), 0u);
    TearDown();
  }
}

TEST(CMAsyncSocketBase64, EncodesAndDecodesStandardBase64) {
  struct Case {
    std::string plain;
    std::string encoded;
  };
  for (const Case& c : {Case{"", ""}, Case{":", "Og=="}, Case{"ab", "YWI="}, Case{"abc", "YWJj"},
                        Case{"user:pass", "dXNlcjpwYXNz"}, Case{"\xff\xfe", "//4="}}) {
    std::string out;
    EXPECT_EQ(CMAsyncSocket::urlBase64Encode(c.plain.data(), c.plain.size(), out), c.encoded.size());
    if (!c.plain.empty()) {
      EXPECT_EQ(out, c.encoded);
    }
    uint8_t buf[16];
    size_t len = sizeof buf;
    ASSERT_EQ(
        CMAsyncSocket::base64Decode(buf, len, reinterpret_cast<const uint8_t*>(c.encoded.data()), c.encoded.size()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), len), c.plain);
  }
  std::string zeroTerminated;
  CMAsyncSocket::urlBase64Encode("abc", 0, zeroTerminated);
  EXPECT_EQ(zeroTerminated, "YWJj");

  const std::string wrapped = "dXNl\r\ncjpw\nYXNz";
  uint8_t buf[16];
  size_t len = sizeof buf;
  ASSERT_EQ(CMAsyncSocket::base64Decode(buf, len, reinterpret_cast<const uint8_t*>(wrapped.data()), wrapped.size()), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), len), "user:pass");
  len = 2;
  EXPECT_EQ(CMAsyncSocket::base64Decode(buf, len, reinterpret_cast<const uint8_t*>("dXNl"), 4), -1);
  EXPECT_EQ(len, 3u);  // the size needed
  for (const char* bad : {"dX*l", "YQ===", "YQ==YQ"}) {
    len = sizeof buf;
    EXPECT_EQ(CMAsyncSocket::base64Decode(buf, len, reinterpret_cast<const uint8_t*>(bad), std::strlen(bad)), -2)
        << bad;
  }
}

}  // namespace CMAsyncSocket_test

// The launcher under load: connections opened and closed by the thousand give back their
// descriptors and memory on every service, what a peer keeps for tests stays bounded, and an
// accept loop that runs out of descriptors (the listener of the HTTP and TCP services, the im
// service's, the push service's) waits on its back-off schedule without spinning and serves again
// once some are free.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AvPeer.h"
#include "Foundation/Json.h"
#include "HttpServer.h"
#include "ImService.h"
#include "KeptRecords.h"
#include "LocalPeers.h"
#include "WebSocketServer.h"

namespace quillon::peers {
namespace LocalPeersLoad_test {

size_t openDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

// Waits (bounded) until at most `most` descriptors are open. No event tells that a service's
// thread has closed a descriptor, so this one wait looks every few milliseconds: a loaded machine
// only makes it longer, and what it checks is the count itself.
bool descriptorsBackTo(size_t most, double seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (openDescriptors() > most) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Opens a connection, ends its sending side and waits (bounded) for the service to end the
// connection in turn: `times` times, one after the other. False at the first connection the
// service does not end.
bool connectAndClose(uint16_t port, int times) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  for (int i = 0; i < times; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool ended = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::shutdown(fd, SHUT_WR) == 0;
    for (char chunk[4096]; ended;) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 5000) != 1) ended = false;
      else if (::recv(fd, chunk, sizeof chunk, 0) <= 0) break;
    }
    if (fd >= 0) ::close(fd);
    if (!ended) return false;
  }
  return true;
}

TEST(LocalPeersLoadTest, ThousandsOfConnectionsGiveBackTheirDescriptorsAndMemoryOnEveryService) {
  constexpr int kConnections = 500;
  LocalPeers peers;
  LocalPeers::Options options;
  options.freePorts = true;
  options.pushInterval = 0;
  ASSERT_TRUE(peers.start(options)) << peers.error();
  // A first round makes what a service makes once (buffers, pools) before anything is counted.
  for (const auto& service : peers.listening()) ASSERT_TRUE(connectAndClose(service.port, 20)) << service.name;
  ASSERT_TRUE(peers.im().waitForSessionCount(0, 20));
  const size_t descriptors = openDescriptors();
  const size_t resident = residentBytes();

  for (const auto& service : peers.listening()) {
    EXPECT_TRUE(connectAndClose(service.port, kConnections)) << service.name << " left a connection open";
  }
  // A few descriptors may still be on their way back (a connection's thread closing it).
  EXPECT_TRUE(peers.im().waitForSessionCount(0, 20));
  EXPECT_TRUE(descriptorsBackTo(descriptors + 8))
      << openDescriptors() << " descriptors open, " << descriptors << " before";
  EXPECT_EQ(peers.im().sessionCount(), 0u);
  EXPECT_LT(residentBytes(), resident + (size_t(64) << 20)) << "resident " << resident << " before";

  // And the launcher still serves.
  uint16_t webPort = 0;
  for (const auto& service : peers.listening())
    if (service.name == "web") webPort = service.port;
  LoopbackClient web;
  ASSERT_TRUE(web.connect(webPort));
  web.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  const fnd::Bytes answer = web.receiveSome(10);
  EXPECT_EQ(std::string(answer.begin(), answer.end()).rfind("HTTP/1.1 ", 0), 0u);
}

TEST(LocalPeersLoadTest, WhatAPeerKeepsForTestsIsBounded) {
  AvPeer av;
  ASSERT_TRUE(av.start());
  LoopbackClient client;
  ASSERT_TRUE(client.connect(av.port()));
  const size_t kept = KeptRecords<AvPeer::Request>::kDefaultCapacity;
  const int sent = int(kept) + 500;
  std::string all;
  for (int i = 0; i < sent; ++i) {
    const std::string body =
        "J" + fnd::json::write(fnd::Value::dictionary({{"op", "start"}, {"identifier", "u" + std::to_string(i)}, {"sig", "x"}}));
    all += std::string{char(body.size() >> 24), char(body.size() >> 16), char(body.size() >> 8), char(body.size())} + body;
  }
  std::thread reader([&client] {
    while (!client.receiveSome(10).empty()) {
    }
  });
  ASSERT_TRUE(client.send(all));
  ASSERT_TRUE(av.waitForRequests(size_t(sent), 20)) << av.requestCount() << " of " << sent;
  const auto requests = av.requests();
  EXPECT_EQ(requests.back().identifier, "u" + std::to_string(sent - 1));
  EXPECT_EQ(requests.size(), kept);
  EXPECT_EQ(requests.front().identifier, "u" + std::to_string(sent - int(kept))) << "the last ones, in order";
  av.stop();  // ends the connection, and the reader with it
  reader.join();
}

// A listener that finds no descriptor for a connection: the waits its accept loop starts before
// it tries again (AcceptBackOff's, as they begin), whether each try came no sooner than the wait
// before it, and whether the connection is then served once descriptors are free (the probe sent,
// an answer read). Runs in a child process of its own (the limit is the process's).
struct Starved {
  std::vector<int> waits;
  bool onSchedule = false;
  bool served = false;
};

struct Service {
  uint16_t port = 0;
  std::string probe;
  std::function<void()> stop;
};

// A connection to the service on 127.0.0.1:`port`; -1 when it cannot be made.
int connectTo(uint16_t port) {
  const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (client >= 0 && ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(client);
    return -1;
  }
  return client;
}

// Sends the probe on the connection and waits (bounded) for the first byte of an answer.
bool answers(int client, const std::string& probe) {
  if (client < 0) return false;
  writeAll(client, reinterpret_cast<const uint8_t*>(probe.data()), probe.size());
  pollfd p{client, POLLIN, 0};
  char byte = 0;
  return ::poll(&p, 1, 20000) == 1 && ::recv(client, &byte, 1, 0) == 1;
}

// The back-offs a starved service starts, until it has started `count` of them (bounded wait).
constexpr size_t kBackOffsSeen = 4;

Starved starve(const std::function<Service()>& start) {
  Starved out;
  const Service service = start();
  if (!service.port) return out;
  // One connection served first: the service's threads are running before the descriptors run
  // out (the sanitizers' own checks at a thread's start need descriptors of their own). It stays
  // open until the end, so that the service frees no descriptor of its own meanwhile.
  const int first = connectTo(service.port);
  if (!answers(first, service.probe)) {
    if (first >= 0) ::close(first);
    return out;
  }
  struct Started {
    std::chrono::steady_clock::time_point at;
    int waitMs;
  };
  std::mutex mutex;
  std::condition_variable seen;
  std::vector<Started> started;
  AcceptBackOff::observe([&](int waitMs) {
    std::lock_guard<std::mutex> lock(mutex);
    started.push_back({std::chrono::steady_clock::now(), waitMs});
    seen.notify_all();
  });
  const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  rlimit low = limit;
  low.rlim_cur = openDescriptors() + 16;
  ::setrlimit(RLIMIT_NOFILE, &low);
  std::vector<int> taken;
  for (int fd; (fd = ::dup(client)) >= 0;) taken.push_back(fd);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(service.port);
  ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);  // waits in the backlog

  {
    // A try that spins comes back before its wait is over, or starts no wait at all.
    std::unique_lock<std::mutex> lock(mutex);
    seen.wait_for(lock, std::chrono::seconds(20), [&] { return started.size() >= kBackOffsSeen; });
    out.onSchedule = started.size() >= kBackOffsSeen;
    for (size_t i = 0; i < started.size(); ++i) {
      out.waits.push_back(started[i].waitMs);
      if (i > 0 && started[i].at - started[i - 1].at < std::chrono::milliseconds(started[i - 1].waitMs)) out.onSchedule = false;
    }
  }

  for (int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &limit);
  out.served = answers(client, service.probe);
  AcceptBackOff::observe(nullptr);
  ::close(client);
  ::close(first);
  service.stop();
  return out;
}

void starvedChild(const std::function<Service()>& start) {
  const Starved s = starve(start);
  std::string waits;
  for (int w : s.waits) waits += " " + std::to_string(w);
  std::fprintf(stderr, "waits%s on schedule %d served %d\n", waits.c_str(), int(s.onSchedule), int(s.served));
  // The first waits of the schedule, one after the other (the listener may start more before
  // the descriptors are back).
  const bool scheduled = s.waits.size() >= kBackOffsSeen &&
                         std::vector<int>(s.waits.begin(), s.waits.begin() + kBackOffsSeen) == std::vector<int>{10, 20, 40, 80};
  std::_Exit(scheduled && s.onSchedule && s.served ? 0 : 1);
}

// The waits double from the first up to the longest and start afresh once a connection is taken.
TEST(AcceptBackOffTest, WaitsDoubleUpToTheLongestAndStartAfreshAfterAnAccept) {
  AcceptBackOff backOff;
  EXPECT_EQ(backOff.current(), 0);
  std::vector<int> waits;
  for (int i = 0; i < 9; ++i) waits.push_back(backOff.next());
  EXPECT_EQ(waits, (std::vector<int>{10, 20, 40, 80, 160, 320, 640, 640, 640}));
  EXPECT_EQ(backOff.current(), AcceptBackOff::kLongest);
  backOff.reset();
  EXPECT_EQ(backOff.current(), 0);
  EXPECT_EQ(backOff.next(), AcceptBackOff::kFirst);
}

class ListenerStarvedTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ListenerStarvedTest, AnHttpServerOutOfDescriptorsWaitsAndServesOnceSomeAreFree) {
  EXPECT_EXIT(starvedChild([] {
                auto server = std::make_shared<HttpServer>([](const HttpRequest&) { return HttpResponse{}; });
                if (!server->start()) return Service{};
                return Service{server->port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", [server] { server->stop(); }};
              }),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(ListenerStarvedTest, TheImServiceOutOfDescriptorsWaitsAndServesOnceSomeAreFree) {
  EXPECT_EXIT(starvedChild([] {
                auto im = std::make_shared<ImService>(ImService::Options{});
                if (!im->start()) return Service{};
                // A login of another application: answered with an acknowledgement.
                const std::string login = fnd::json::write(fnd::Value::dictionary({{"op", "login"}, {"seq", 1}, {"appid", "0"}}));
                const std::string frame =
                    std::string{char(login.size() >> 24), char(login.size() >> 16), char(login.size() >> 8), char(login.size())} +
                    login;
                return Service{im->port(), frame, [im] { im->stop(); }};
              }),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(ListenerStarvedTest, ThePushServiceOutOfDescriptorsWaitsAndServesOnceSomeAreFree) {
  EXPECT_EXIT(starvedChild([] {
                auto push = std::make_shared<WebSocketServer>();
                if (!push->start()) return Service{};
                return Service{push->port(),
                               "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                               [push] { push->stop(); }};
              }),
              ::testing::ExitedWithCode(0), "");
}

}  // namespace LocalPeersLoad_test
}  // namespace quillon::peers

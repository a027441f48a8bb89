// The launcher under load: connections opened and closed by the thousand give back their
// descriptors and memory on every service, what a peer keeps for tests stays bounded (by count
// and by bytes, however many and however large the requests), and an
// accept loop that runs out of descriptors (the listener of the HTTP and TCP services, the im
// service's, the push service's) waits on its back-off schedule without spinning and serves again
// once some are free.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

#include "AccountCrypto.h"
#include "AccountWebServer.h"
#include "AvPeer.h"
#include "Foundation/Json.h"
#include "HttpServer.h"
#include "ImService.h"
#include "KeptRecords.h"
#include "LivePeer.h"
#include "LocalPeers.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "TradePeers.h"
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

// ---- what the launcher's services keep of a flood ----

uint16_t portOf(const LocalPeers& peers, const std::string& name) {
  for (const auto& service : peers.listening())
    if (service.name == name) return service.port;
  return 0;
}

// A market connection whose answers are read as they come (and counted), so that a flood of
// requests never stalls on a full socket; closing it waits for the service to end it.
class DrainedConnection {
 public:
  bool connect(uint16_t port) {
    if (!client_.connect(port)) return false;
    reader_ = std::thread([this] {
      fnd::Bytes buffer;
      while (!stopping_.load() && !client_.ended()) {
        // A short wait for the socket, so that the end of the test is seen soon.
        const fnd::Bytes chunk = client_.receiveSome(0.05);
        buffer.insert(buffer.end(), chunk.begin(), chunk.end());
        const auto packets = cutMarketPackets(buffer);
        std::lock_guard<std::mutex> lock(mutex_);
        answers_ += packets ? packets->size() : 0;
        answered_.notify_all();
      }
    });
    return true;
  }
  bool send(const fnd::Bytes& bytes) { return client_.send(bytes); }
  // Waits (bounded) until `count` answers came.
  bool waitForAnswers(size_t count, double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return answered_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return answers_ >= count; });
  }
  ~DrainedConnection() {
    stopping_.store(true);
    if (reader_.joinable()) reader_.join();
  }

 private:
  LoopbackClient client_;
  std::atomic<bool> stopping_{false};
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable answered_;
  size_t answers_ = 0;
};

// A 3004 packet body: the result tag (1: an answer is wanted) and the JSON text of the items.
fnd::Bytes jsonRequestBody(int8_t resultTag, const fnd::Value& items) {
  fnd::Bytes body{static_cast<uint8_t>(resultTag)};
  const std::string text = fnd::json::write(items);
  body.insert(body.end(), text.begin(), text.end());
  return body;
}

// The session key sealed for the lottery server, as a client sends it (PKCS #1 v1.5).
std::string sealKey(const std::string& derBase64, const std::string& key) {
  const auto der = accountcrypto::fromBase64(derBase64);
  if (!der) return "";
  const unsigned char* at = der->data();
  EVP_PKEY* publicKey = d2i_PUBKEY(nullptr, &at, static_cast<long>(der->size()));
  EVP_PKEY_CTX* ctx = publicKey ? EVP_PKEY_CTX_new(publicKey, nullptr) : nullptr;
  fnd::Bytes out;
  size_t n = 0;
  const auto* plain = reinterpret_cast<const unsigned char*>(key.data());
  if (ctx && EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_encrypt(ctx, nullptr, &n, plain, key.size()) == 1) {
    out.resize(n);
    if (EVP_PKEY_encrypt(ctx, out.data(), &n, plain, key.size()) == 1) out.resize(n);
    else out.clear();
  }
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(publicKey);
  return out.empty() ? "" : accountcrypto::base64(out);
}

// What a service kept of a flood: how many records, the bytes of their payloads (what the flood
// made large), and the marker of the newest.
struct Kept {
  size_t count = 0;
  size_t payloadBytes = 0;
  std::string newest;
};

struct FloodCase {
  const char* name;
  // Sends the flood; answers the marker of the last request sent ("" when it could not).
  std::function<std::string(LocalPeers&)> flood;
  std::function<Kept(LocalPeers&)> kept;
};

// `count` market packets of `type` whose bodies are `size` bytes, each ending in its number.
std::string floodMarket(LocalPeers& peers, int16_t type, int count, size_t size) {
  DrainedConnection c;
  if (!c.connect(portOf(peers, "market"))) return "";
  fnd::Bytes all;
  std::string marker;
  for (int i = 0; i < count; ++i) {
    marker = "#" + std::to_string(i);
    fnd::Bytes body(size - marker.size(), 'x');
    body.insert(body.end(), marker.begin(), marker.end());
    const fnd::Bytes packet = frameMarketPacket(1, type, 0, body);
    all.insert(all.end(), packet.begin(), packet.end());
  }
  if (!c.send(all) || !peers.market().waitForReceived(type, size_t(count), 60)) return "";
  return marker;
}

Kept keptMarket(LocalPeers& peers, int16_t type) {
  Kept k;
  for (const MarketPacket& p : peers.market().receivedPackets()) {
    if (p.type != type) continue;
    ++k.count;
    k.payloadBytes += p.body.size();
    const std::string text(p.body.begin(), p.body.end());
    k.newest = text.substr(text.rfind('#'));
  }
  return k;
}

// Sub-interface JSON requests that want no answer, ~1.1 KB each.
std::string floodSubInterface(LocalPeers& peers, int count) {
  DrainedConnection c;
  if (!c.connect(portOf(peers, "market"))) return "";
  fnd::Bytes all;
  std::string marker;
  for (int i = 0; i < count; ++i) {
    marker = "sub-" + std::to_string(i);
    const fnd::Value items = fnd::Value::array({fnd::Value::dictionary(
        {{"header", fnd::Value::dictionary({{"service", 209}, {"type", 1}})},
         {"data", fnd::Value::dictionary({{"pad", std::string(1100, 'p')}, {"marker", marker}})}})});
    const fnd::Bytes packet = frameMarketPacket(1, 3004, 0, jsonRequestBody(0, items));
    all.insert(all.end(), packet.begin(), packet.end());
  }
  if (!c.send(all) || !peers.subInterfaces().waitForRequests(3004, 0, size_t(count), 60)) return "";
  return marker;
}

Kept keptSubInterface(LocalPeers& peers) {
  Kept k;
  for (const SubInterfaceRequest& r : peers.subInterfaces().requests(3004, 0)) {
    const fnd::Value items = fnd::json::parse(std::string(r.data.begin(), r.data.end()));
    const std::string marker = items[0]["data"].stringFor("marker");
    if (marker.rfind("sub-", 0) != 0) continue;
    ++k.count;
    k.payloadBytes += r.data.size();
    k.newest = marker;
  }
  return k;
}

// Protected lottery items (each opened and kept by the lottery server), 25 to a packet, after
// the session key they are sealed with.
std::string floodLottery(LocalPeers& peers, int count) {
  const std::string channel = "load-channel";
  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string version = peers.lottery().keyVersion();
  const std::string sealedKey = sealKey(peers.lottery().publicKeyDerBase64(), key);
  if (sealedKey.empty()) return "";
  const fnd::Bytes md5 = accountcrypto::md5(key);
  const std::string aesKey(md5.begin(), md5.end());
  DrainedConnection c;
  if (!c.connect(portOf(peers, "market"))) return "";
  fnd::Bytes all = frameMarketPacket(
      1, 3004, 0,
      jsonRequestBody(1, fnd::Value::array({fnd::Value::dictionary(
                             {{"header", fnd::Value::dictionary({{"service", 300}, {"type", 110}, {"channelNum", channel}})},
                              {"data", fnd::Value::dictionary({{"key", sealedKey}, {"version", version}})}})})));
  size_t packets = 1;
  std::string marker;
  for (int i = 0; i < count; i += 25) {
    fnd::Value items = fnd::Value::array();
    for (int j = i; j < std::min(count, i + 25); ++j) {
      marker = "lottery-" + std::to_string(j);
      const std::string plain =
          fnd::json::write(fnd::Value::dictionary({{"type", 1}, {"pad", std::string(1000, 'q')}, {"marker", marker}}));
      items.append(fnd::Value::dictionary(
          {{"header", fnd::Value::dictionary(
                          {{"service", 209}, {"type", 0}, {"isSecret", "1"}, {"channelNum", channel}, {"version", version}})},
           {"data", accountcrypto::aesEcbBase64(plain, aesKey).value_or("")}}));
    }
    const fnd::Bytes packet = frameMarketPacket(1, 3004, 0, jsonRequestBody(1, items));
    all.insert(all.end(), packet.begin(), packet.end());
    ++packets;
  }
  // Every packet is answered once its items are done: the last one's are then kept.
  if (!c.send(all) || !c.waitForAnswers(packets, 60)) return "";
  return marker;
}

Kept keptLottery(LocalPeers& peers) {
  Kept k;
  for (const fnd::Value& opened : peers.lottery().openedRequests()) {
    const std::string marker = opened["data"].stringFor("marker");
    if (marker.rfind("lottery-", 0) != 0) continue;
    ++k.count;
    k.payloadBytes += opened["data"].stringFor("pad").size();
    k.newest = marker;
  }
  return k;
}

// POSTs of 60 KB to the account pages, each on a connection of its own.
std::string floodAccountWeb(LocalPeers& peers, int count) {
  std::string marker;
  for (int i = 0; i < count; ++i) {
    marker = "/flood/" + std::to_string(i);
    LoopbackClient c;
    if (!c.connect(portOf(peers, "account"))) return "";
    const std::string body(60 * 1024, 'b');
    c.send("POST " + marker + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body);
    while (!c.receiveSome(10).empty()) {
    }
  }
  return marker;
}

Kept keptAccountWeb(LocalPeers& peers) {
  Kept k;
  for (const HttpRequest& r : peers.accountWeb().requests()) {
    if (r.target.rfind("/flood/", 0) != 0) continue;
    ++k.count;
    k.payloadBytes += r.body.size();
    k.newest = r.target;
  }
  return k;
}

// GETs of the live service with an 8 KB query, each on a connection of its own.
std::string floodLive(LocalPeers& peers, int count) {
  std::string marker;
  for (int i = 0; i < count; ++i) {
    marker = "marker=" + std::to_string(i);
    LoopbackClient c;
    if (!c.connect(portOf(peers, "live"))) return "";
    c.send("GET /flood?" + std::string(8 * 1024, 'g') + "&" + marker +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    while (!c.receiveSome(10).empty()) {
    }
  }
  return marker;
}

Kept keptLive(LocalPeers& peers) {
  Kept k;
  for (const LivePeer::Request& r : peers.live().requests()) {
    if (r.path != "/flood") continue;
    ++k.count;
    k.payloadBytes += r.query.size();
    k.newest = r.query.substr(r.query.rfind('&') + 1);
  }
  return k;
}

// Audio/video requests of 512 KB (the largest the service takes is 1 MiB), on one connection.
std::string floodAv(LocalPeers& peers, int count) {
  LoopbackClient c;
  if (!c.connect(portOf(peers, "av"))) return "";
  std::atomic<bool> stopping{false};
  std::thread reader([&] {
    while (!stopping.load() && !c.ended()) c.receiveSome(0.05);
  });
  const size_t before = peers.av().requestCount();
  std::string marker;
  bool sent = true;
  for (int i = 0; i < count && sent; ++i) {
    marker = "av-" + std::to_string(i);
    const std::string body = "J" + fnd::json::write(fnd::Value::dictionary(
                                       {{"op", "flood"}, {"marker", marker}, {"pad", std::string(512 * 1024, 'v')}}));
    sent = c.send(std::string{char(body.size() >> 24), char(body.size() >> 16), char(body.size() >> 8), char(body.size())} +
                  body);
  }
  const bool arrived = sent && peers.av().waitForRequests(before + size_t(count), 60);
  stopping.store(true);
  reader.join();
  return arrived ? marker : "";
}

Kept keptAv(LocalPeers& peers) {
  Kept k;
  for (const AvPeer::Request& r : peers.av().requests()) {
    if (r.fields.stringFor("op") != "flood") continue;
    ++k.count;
    k.payloadBytes += r.fields.stringFor("pad").size();
    k.newest = r.fields.stringFor("marker");
  }
  return k;
}

// Quote tokens asked of the trade platform, each on a connection of its own: the tokens it holds
// (and takes) are the newest.
std::string floodQuoteTokens(LocalPeers& peers, int count) {
  const std::string basic = "Basic " + accountcrypto::base64(std::string_view(TradePeers::kClientCredential));
  const std::string body = "grant_type=client_credentials";
  for (int i = 0; i < count; ++i) {
    LoopbackClient c;
    if (!c.connect(peers.trade().webPort())) return "";
    c.send(std::string("POST ") + TradePeers::kTokenPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
           "Authorization: " + basic + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body);
    while (!c.receiveSome(10).empty()) {
    }
  }
  return "QT" + std::to_string(count);
}

Kept keptQuoteTokens(LocalPeers& peers) {
  Kept k;
  for (const std::string& token : peers.trade().quoteTokens()) {
    ++k.count;
    k.payloadBytes += token.size();
    k.newest = token.substr(0, token.find('-'));
  }
  return k;
}

// Each flood sends more than the records kept hold, by count or by bytes; what is kept is the
// newest and within both bounds.
TEST(LocalPeersLoadTest, WhatEachServiceKeepsOfAFloodIsTheNewestWithinCountAndBytes) {
  LocalPeers peers;
  LocalPeers::Options options;
  options.freePorts = true;
  options.pushInterval = 0;
  ASSERT_TRUE(peers.start(options)) << peers.error();
  constexpr size_t kMost = KeptRecords<int>::kDefaultCapacity;
  constexpr size_t kMostBytes = KeptRecords<int>::kDefaultByteCapacity;
  const FloodCase cases[] = {
      {"market, many small packets", [](LocalPeers& p) { return floodMarket(p, 29001, int(kMost) + 500, 16); },
       [](LocalPeers& p) { return keptMarket(p, 29001); }},
      {"market, large packets", [](LocalPeers& p) { return floodMarket(p, 29002, 100, 60000); },
       [](LocalPeers& p) { return keptMarket(p, 29002); }},
      {"sub-interface JSON requests", [](LocalPeers& p) { return floodSubInterface(p, int(kMost) + 500); },
       keptSubInterface},
      {"lottery protected items", [](LocalPeers& p) { return floodLottery(p, int(kMost) + 500); }, keptLottery},
      {"account pages, large POSTs", [](LocalPeers& p) { return floodAccountWeb(p, 100); }, keptAccountWeb},
      {"live service, long queries", [](LocalPeers& p) { return floodLive(p, 1000); }, keptLive},
      {"audio/video, large requests", [](LocalPeers& p) { return floodAv(p, 20); }, keptAv},
      {"trade platform, quote tokens", [](LocalPeers& p) { return floodQuoteTokens(p, int(kMost) + 500); },
       keptQuoteTokens},
  };
  for (const FloodCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string newest = c.flood(peers);
    ASSERT_FALSE(newest.empty()) << "the flood did not get through";
    const Kept kept = c.kept(peers);
    EXPECT_EQ(kept.newest, newest);
    EXPECT_LE(kept.count, kMost);
    EXPECT_LE(kept.payloadBytes, kMostBytes);
    EXPECT_GT(kept.count, 0u);
  }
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

// quillon-market-server: a market server and a dispatch server on loopback ports, for a local
// run of the program.
//
//   quillon-market-server [--market-port N] [--dispatch-port N] [--push-port N] [--seed N]
//                         [--artwork DIR]
//
// The dispatch server listens by default on 18610, the port Config/ServerConfig.plist names, so
// that the program finds it; the market server on any free port. The dispatch server lists the
// market server. The market server answers every market packet family, the code tables of its
// markets included, from a simulated exchange (seeded, so every run with one seed shows the same
// market) at the wall clock's time, and pushes the registered quotes and lists.
// Beside them run the WebSocket push service (any free port unless --push-port says otherwise;
// its token secret is the one the program is given with --push) and the advertising services:
// advertisement slots, the home list's pull-down items, red points and a public message every
// minute, with pictures from the artwork folder (--artwork; default: the build's artwork) on a
// picture server of their own.
// All run until SIGINT or SIGTERM.

#include "AdvertisingRun.h"
#include "DispatchServer.h"
#include "MarketServer.h"
#include "SimExchangeMarket.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "WebSocketServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>
#include <signal.h>

namespace {

bool parsePort(const char* text, uint16_t& port) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

bool parseSeed(const char* text, uint64_t& seed) {
  char* end = nullptr;
  unsigned long long v = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return false;
  seed = v;
  return true;
}

// The push service's token secret; the program signs with the same (Quillon --push).
constexpr const char* kPushAppId = "quillon-run";
constexpr const char* kPushSigningKey = "quillon-run-key";
constexpr const char* kPushKeyId = "run";

int usage() {
  std::fprintf(stderr,
               "usage: quillon-market-server [--market-port N] [--dispatch-port N] [--push-port N] [--seed N] "
               "[--artwork DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint16_t marketPort = 0;
  uint16_t dispatchPort = 18610;
  uint16_t pushPort = 0;
#ifdef QUILLON_ARTWORK_DIR
  std::string artwork = QUILLON_ARTWORK_DIR;
#else
  std::string artwork;
#endif
  uint64_t seed = quillon::peers::SimExchange::kDefaultSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      if (!parseSeed(argv[++i], seed)) return usage();
    } else if ((arg == "--market-port" || arg == "--dispatch-port" || arg == "--push-port") && i + 1 < argc) {
      uint16_t& port = arg == "--market-port" ? marketPort : arg == "--dispatch-port" ? dispatchPort : pushPort;
      if (!parsePort(argv[++i], port)) return usage();
    } else if (arg == "--artwork" && i + 1 < argc) {
      artwork = argv[++i];
    } else {
      return usage();
    }
  }

  // The servers' threads inherit a mask that blocks the stop signals; main waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  quillon::peers::MarketServer market;
  auto exchange = std::make_shared<quillon::peers::SimExchange>(seed);
  const quillon::peers::SimExchangeMarket whole = quillon::peers::installWholeExchange(market, exchange);
  // Pushes of the registered codes and lists every three seconds, as the quote pages expect.
  const auto& pusher = whole.pusher;
  pusher->startPushing(3);
  if (!market.start(marketPort)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u for the market server\n", marketPort);
    return 1;
  }
  quillon::peers::DispatchServer dispatch;
  dispatch.setMarketServers({market.address()});
  if (!dispatch.start(dispatchPort)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u for the dispatch server\n", dispatchPort);
    return 1;
  }
  quillon::peers::SubInterfacePeer subInterfaces(market);
  quillon::peers::SubInterfacePeerJson json(subInterfaces);
  quillon::peers::WebSocketServer push;
  push.setTokenSecret(kPushAppId, kPushSigningKey, kPushKeyId);
  if (!push.start(pushPort)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u for the push service\n", pushPort);
    return 1;
  }
  quillon::peers::AdvertisingRun advertising(market, json, push);
  if (!advertising.start(artwork)) {
    std::fprintf(stderr, "cannot listen on a loopback port for the advertisement pictures\n");
    return 1;
  }
  std::printf("market server   %s (simulated exchange, seed %llu)\npush server     127.0.0.1:%u\n"
              "advert pictures %s\ndispatch server %s\n",
              market.address().c_str(), static_cast<unsigned long long>(seed), push.port(),
              advertising.urlFor("/").c_str(), dispatch.address().c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);

  pusher->stopPushing();
  advertising.stop();
  push.stop();
  dispatch.stop();
  market.stop();
  return 0;
}

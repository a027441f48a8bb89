// quillon-market-server: a market server and a dispatch server on loopback ports, for a local
// run of the program.
//
//   quillon-market-server [--market-port N] [--dispatch-port N] [--account-web-port N] [--seed N]
//
// The dispatch server listens by default on 18610, the port Config/ServerConfig.plist names, so
// that the program finds it; the market server on any free port. The dispatch server lists the
// market server. The market server answers every market packet family, the code tables of its
// markets included, from a simulated exchange (seeded, so every run with one seed shows the same
// market) at the wall clock's time, and pushes the registered quotes and lists.
// The market server also carries the user service (accounts, SMS codes, tokens, the self-stock
// cloud) with the demo account "quill_demo" / "Quill@2025"; its web side (avatars, user-centre
// pages, the WeChat and QQ applications' fakes) listens on 18620 ("AccountWebServer" of the
// configuration). SMS codes are printed ("短信验证码 <phone>: <code>"); SIGUSR1 pushes the
// account-error packet 2907, which logs the program's user out.
// All run until SIGINT or SIGTERM.

#include "AccountService.h"
#include "AccountWebServer.h"
#include "DispatchServer.h"
#include "MarketServer.h"
#include "SimExchangeMarket.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerSelfStock.h"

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

int usage() {
  std::fprintf(stderr,
               "usage: quillon-market-server [--market-port N] [--dispatch-port N] [--account-web-port N] [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint16_t marketPort = 0;
  uint16_t dispatchPort = 18610;
  uint16_t accountWebPort = 18620;
  uint64_t seed = quillon::peers::SimExchange::kDefaultSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      if (!parseSeed(argv[++i], seed)) return usage();
    } else if ((arg == "--market-port" || arg == "--dispatch-port" || arg == "--account-web-port") && i + 1 < argc) {
      uint16_t& port = arg == "--market-port" ? marketPort : arg == "--dispatch-port" ? dispatchPort : accountWebPort;
      if (!parsePort(argv[++i], port)) return usage();
    } else {
      return usage();
    }
  }

  // The servers' threads inherit a mask that blocks the stop signals; main waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  quillon::peers::MarketServer market;
  auto exchange = std::make_shared<quillon::peers::SimExchange>(seed);
  const quillon::peers::SimExchangeMarket whole = quillon::peers::installWholeExchange(market, exchange);
  // Pushes of the registered codes and lists every three seconds, as the quote pages expect.
  const auto& pusher = whole.pusher;
  pusher->startPushing(3);
  // The user service and the self-stock cloud on the sub-interfaces; every browser token the
  // user service hands out also opens the user's cloud list.
  quillon::peers::SubInterfacePeer subInterfaces(market);
  quillon::peers::SelfStockCloudPeer cloud;
  cloud.install(subInterfaces);
  quillon::peers::AccountService::Options accountOptions;
  accountOptions.stableKey = "ravine.qk.ulp.zt";  // AccountAesStableKey of Config/ServerConfig.plist
  accountOptions.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  accountOptions.tokenIssued = [&cloud](const std::string& name, const std::string& token) { cloud.setToken(name, token); };
  quillon::peers::AccountService accounts(accountOptions);
  accounts.install(subInterfaces);
  accounts.addDemoAccount();
  quillon::peers::AccountWebServer accountWeb(accounts);
  if (!accountWeb.start(accountWebPort)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u for the account web server\n", accountWebPort);
    return 1;
  }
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
  std::printf("market server   %s (simulated exchange, seed %llu)\ndispatch server %s\naccount web     %s\n",
              market.address().c_str(), static_cast<unsigned long long>(seed), dispatch.address().c_str(),
              accountWeb.baseUrl().c_str());
  std::fflush(stdout);

  int signal = 0;
  for (;;) {
    sigwait(&stopSignals, &signal);
    if (signal != SIGUSR1) break;
    std::printf("pushed the account-error packet 2907 to %zu connection(s)\n", market.push(2907, {0}, false));
    std::fflush(stdout);
  }
  accountWeb.stop();

  pusher->stopPushing();
  dispatch.stop();
  market.stop();
  return 0;
}

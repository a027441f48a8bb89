// quillon-trade-gateway: the loopback trade gateway (trade port and account-analysis port), for a
// local run of the program.
//
//   quillon-trade-gateway [--port N] [--analysis-port N]
//
// Prints where it listens ("trade gateway 127.0.0.1:PORT", "account-analysis gateway
// 127.0.0.1:PORT") and then its log: the communication passwords and verification codes that the
// registration functions issue (a real broker sends them by SMS) appear there. The demonstration
// brokers and accounts are listed in README.md. Its book quotes and trades on the prices of the
// simulated exchange of the default seed at the wall clock, the market quillon-peers serves, and
// values its open funds by that exchange's fund model. Runs until SIGINT or SIGTERM.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "SimExchange.h"
#include "StopSignals.h"
#include "TradeGateway.h"
#include "TradePeers.h"

namespace main_trade_gateway {

bool parsePort(const char* text, uint16_t& port) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<uint16_t>(v);
  return true;
}

int usage() {
  std::fprintf(stderr, "usage: quillon-trade-gateway [--port N] [--analysis-port N]\n");
  return 2;
}

}  // namespace main_trade_gateway

int main(int argc, char** argv) {
  using namespace main_trade_gateway;
  uint16_t port = 0;
  uint16_t analysisPort = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--port" || arg == "--analysis-port") && i + 1 < argc) {
      if (!parsePort(argv[++i], arg == "--port" ? port : analysisPort)) return usage();
    } else {
      return usage();
    }
  }
  const quillon::loopback::StopSignals stopSignals;

  quillon::tradegateway::TradeGateway gateway;
  quillon::peers::TradePeers::tradeOnExchange(gateway, std::make_shared<quillon::peers::SimExchange>());
  gateway.setLogger([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!gateway.start(port, analysisPort)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u / %u for the trade gateway\n", port, analysisPort);
    return 1;
  }
  std::printf("trade gateway 127.0.0.1:%u\naccount-analysis gateway 127.0.0.1:%u\n", gateway.port(),
              gateway.analysisPort());
  std::fflush(stdout);
  stopSignals.wait();
  quillon::loopback::StopSignals::endWithin(5, "trade gateway");
  gateway.stop();
  return 0;
}

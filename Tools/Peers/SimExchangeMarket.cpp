#include "SimExchangeMarket.h"

#include "SimExchangeAnalysis.h"
#include "SimExchangeCapitalFlow.h"
#include "SimExchangeFunds.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLevel2.h"
#include "SimExchangeLists.h"
#include "SimExchangePools.h"
#include "SimExchangeProducts.h"
#include "SimExchangeSearch.h"
#include "SimExchangeServer.h"
#include "SimExchangeTicks.h"

namespace quillon::peers {

SimExchangeMarket installWholeExchange(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                       std::function<int64_t()> now) {
  SimExchangeServer::install(server, exchange, now);
  SimExchangeLists::install(server, exchange, now);
  SimExchangeTicks::install(server, exchange, now);
  installLevel2(server, exchange, now);
  installCapitalFlow(server, exchange, now);
  installIndicators(server, exchange, now);
  installProducts(server, exchange, now);
  SimExchangeSearch::install(server, exchange, now);
  installAnalysis(server, exchange, now);
  installFunds(server, exchange, now);
  SimExchangeMarket market;
  market.accounts = installPools(server, exchange, now);
  market.pusher = SimExchangePush::install(server, exchange, now);
  return market;
}

}  // namespace quillon::peers

#pragma once
// The whole simulated exchange on one market server: quotes, minute lines and K-lines, sorted
// lists, ticks, Level-2, capital flow, chart indicators, products and options, search and
// ex-rights, stock analysis, funds, stock pools with the account packets, and quote pushes.
// The local run and the tests that want every data type use this; a test of one family installs
// only that family's handlers.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangePoolsAccounts.h"
#include "SimExchangePush.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quillon::peers {

struct SimExchangeMarket {
  // The pusher of registered quotes (pushOnce / startPushing); keep it, or 2978 goes unanswered.
  std::shared_ptr<SimExchangePush> pusher;
  // The in-memory account store behind the sign-up and synchronisation packets.
  std::shared_ptr<SimExchangeAccounts> accounts;
};

// Installs every handler on `server` (before or after it starts). `now` gives the exchange's time
// (unix seconds); empty: the wall clock.
SimExchangeMarket installWholeExchange(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                       std::function<int64_t()> now = {});

}  // namespace quillon::peers

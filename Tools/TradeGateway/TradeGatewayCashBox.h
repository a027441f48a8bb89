#pragma once
// TradeGatewayCashBox: the cash-box money funds of the loopback trade gateway, traded through
// the requests the cash-box catalogue's trade types name. It answers, for a logged-in account:
//
// - 11102 of a cash-box fund: one record at the fund's fixed price (1181 latest, 1178 previous,
//   limits ±10 %, five levels a tick apart), 1021 the market's account type; 3801 "3".
// - the orders of a cash-box fund (1026 "0" subscription, "1" redemption; 1019 a shareholder
//   account of the account for the fund's market, 1021 that market):
//   11116 (trade type 2) 1040 shares, whole ones, at the fund's own price (the client's 1041
//   is not taken); 12018 (type 1) 1040 money; 12342 (type 3) 1040 money, amount type 1945 "1";
//   12424 (types 4-6) 1040 money, ETF kind 1906 "1", "4" or "3".
//   A money amount buys (or redeems) amount / price shares; amounts are plain decimals with at
//   most two places (the strict readers of TradeWire.h). A subscription takes the money from the
//   cash book and adds the shares to its positions at once (so 11146 lists them); a redemption
//   takes shares the position has available and pays their money. Each order is kept as a
//   filled order of the day in the book (side 0 or 1), which the coin gift's check reads.
//   Answer: 1042 the entrust number, 1208 "委托已受理". Refusals: unknown fund, direction,
//   shareholder account, amount, money or shares short.
//
// Funds: 519888 回环货币A (Shanghai, 100.000), 519800 回环现金宝 (Shanghai, 1.000), 000719
// 回环薪金通 (Shenzhen, 1.000) - the funds of the cash-box catalogue (Tools/Peers).
//
// Thread-safe (one lock; the book has its own).

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayCashBox {
 public:
  static const std::set<std::string>& funds();

  explicit TradeGatewayCashBox(TradeGatewayBook& book) : book_(book) {}

  static bool answers(int function, const Fields& params);
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);

 private:
  Fields answerQuote(int function, const Fields& params);
  Fields answerOrder(int function, const Fields& params, const GatewayAccount& account);

  TradeGatewayBook& book_;
  std::mutex mutex_;
  uint64_t nextEntrust_ = 30250001;
};

}  // namespace quillon::tradegateway

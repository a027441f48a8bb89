#pragma once
// TradeGatewayCashProduct: the broker's cash product "余额增值" on the loopback trade gateway. The
// money of a trade account above the reserve it keeps is moved into the money fund 970001
// (回环现金宝 of the fund company 80000003, the cash product of TradeGatewayCollectionPlans) and
// back. It answers, for a logged-in account:
//
// - 12298 the product record: 1011 "1" taking part / "0" not, 1090 970001, 1115 80000003, 1800
//   the callback mark CB970001, 1402 the account's service number ("XJ" + the trade account),
//   1946 "已签署" once the product's agreements are signed (12386 on the collection-plan desk),
//   else "未签署".
// - 12310 (1205 "10"): taking part, one record: 1090 and 1266 the money held in the product
//   ("x.yy"); not taking part, no record.
// - 12300 (1205 "10"): taking part, one record: 1090, 1115, 1800 and 1737 the reserve; else none.
// - 12304 joining: 1042 the service number of 12298, 1090 and 1800 the product's, 1737 the
//   reserve (a plain decimal of at least 1000.00), a fund account at 80000003 (the open funds'
//   11918) and the agreements signed; an account already taking part is refused. Answer: 1208.
// - 12308 a new reserve: 1042, 1090, 1115 and 1800 as above, 1737 at least 1000.00; only while
//   taking part. Answer: 1208 "保留金额设置成功".
//
// Moving the money: the real counter moves it every trading day at 16:00; this gateway moves it
// at once on joining and after each new reserve, so a run shows the product's state right away.
// The available money of the cash book above the reserve goes into the product; when the reserve
// is above the available money, the difference comes back out of the product (as far as it
// holds). Each move is booked as a fund order of 970001 on the open funds' 11908 list (1088 "1"
// with 1027 "申购" for money in, "2" with "赎回" for money out; never cancellable).
//
// Thread-safe (one lock; the book, the funds and the desk have their own).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayFunds;
class TradeGatewayCollectionPlans;

class TradeGatewayCashProduct {
 public:
  static constexpr char kProduct[] = "970001";
  static constexpr char kCompany[] = "80000003";
  static constexpr char kCallback[] = "CB970001";
  static constexpr int64_t kLeastReserveCents = 100000;

  TradeGatewayCashProduct(TradeGatewayBook& book, TradeGatewayFunds& funds, TradeGatewayCollectionPlans& desk)
      : book_(book), funds_(funds), desk_(desk) {}

  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);

  // ---- test hooks ----
  struct State {
    bool joined = false;
    int64_t reserveCents = 0;
    int64_t heldCents = 0;
  };
  State state(const std::string& account) const;
  void setState(const std::string& account, State state);
  static std::string serviceNumber(const std::string& account) { return "XJ" + account; }

 private:
  Fields answerProduct(int function, const GatewayAccount& account, const State& s);
  Fields answerJoin(int function, const Fields& params, const GatewayAccount& account, State& s);
  Fields answerReserve(int function, const Fields& params, const GatewayAccount& account, State& s);
  // Moves the money above (or up to) the reserve between the cash book and the product.
  void sweep(const GatewayAccount& account, State& s);
  bool isSigned(const std::string& account) const;

  TradeGatewayBook& book_;
  TradeGatewayFunds& funds_;
  TradeGatewayCollectionPlans& desk_;
  mutable std::mutex mutex_;
  std::map<std::string, State> states_;
};

}  // namespace quillon::tradegateway

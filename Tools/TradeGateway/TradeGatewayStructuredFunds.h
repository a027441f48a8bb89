#pragma once
// TradeGatewayStructuredFunds: the listed and structured funds of the loopback trade gateway's
// accounts. It answers, for a logged-in account:
//
// - 11102 and 12018 also for 159300, a listed fund in its initial offer: quoted at 1.000, and
//   subscribed (1026 "2" only, money paid from the cash book, no shares before its listing).
// - 12018 listed-fund order: 1026 "0" subscription of 1040 money, "1" redemption of 1040 shares,
//   of the listed fund 1036 (kListedFunds) with the shareholder account 1019 of the fund's market
//   (1021). Checks in order: a listed fund, the shareholder of its market, an amount above 0 (a
//   redemption in whole shares) that the money (TradeGatewayBook) or the held shares cover. A
//   subscription takes the money from the book; a redemption the shares. Answer: one record with
//   1042 the entrust number and 1208 "委托已受理".
// - 11146 of a listed fund held here (1036 one of kListedFunds): the holding as the book's
//   position records have it (1019, 1021, 1036, 1037, 1040, 1061, 1062, 1181, 1065, 1064).
// - 11102 of the structured shares the exchange does not list (the Shenzhen parent and the
//   Shanghai family): a quote at the share's fixed price, limits at ±10 %, five levels a tick
//   apart; the others are the book's. 11110 of those shares (a buy): the whole lots of 100 the
//   book's free money buys at 1041 (1061).
// - 12902 structured positions, paged by 1206 and 1277 (0: all) with the total in 1289: 1090
//   code, 1091 name, 6111 family code (the parent's), 6116 class ("1" parent, "2" and "3" the
//   children), 1021, 1019, 1060 quantity, 1061 available, 1062 cost price, 1181 latest, 1065
//   market value, 1064 profit or loss.
// - 12906 structured order: 1026 "4" buy, "5" sell, of 1040 shares of 1090 at 1041 with the
//   shareholder 1019 of the market 1021. Checks: a structured share, the shareholder, a price
//   within the day's limits, whole lots of 100, the money (buy) or the available shares (sell).
//   The order rests (it is never filled here) and freezes nothing. Answer: 1042 the number.
// - 12912 today's structured orders (1214 "1": the resting ones only), paged by 1206 and 1277
//   (0: all): 1042, 1090, 1091, 1026, 1041, 1040, 1043 status ("已报", "已撤"), 1038 date, 1039
//   time, 1800 back parameter.
// - 12910 cancellation by 1042 with its 1800: "撤单请求已提交"; an order that is not resting, or a
//   back parameter that does not match, is refused.
// - 12906 1026 "2" on-exchange subscription of 1040 money to a parent (6116 "1"), "3" redemption
//   of 1040 whole units of a parent. The net value is the gateway's (18010), never the 1041 the
//   request brings. A subscription takes the money from the book and adds its units as a second
//   record of the parent (1060 the units, 1061 "0": they are not yet available), listed after
//   the others by 12902: the fourth record of the family. A redemption takes the available
//   units; its money comes on a later day (not booked here). Both are done at once ("已成").
// - 18010 the family of a code (parent or class): one record with 6111, 6112, 6113 the codes,
//   1091, 6122, 6123 the names, 6119, 6120, 6121 the net values (4 decimals); none for another
//   code. The 12902 records carry the same family fields and 6114, 6115 the A:B ratio, 6128 the
//   parent's name.
// - 12922 1026 "1" how much of a parent may be split: 1462 its available units, 6127 the money
//   subscribed today ("%.2f"), 6126 the units of those subscriptions; "2" how much may be merged:
//   the parent units the available A and B shares make, min(A / a, B / b) x (a + b) with the
//   ratio a:b in lowest terms.
// - 12908 1026 "1" split of 1040 parent units of 1090 into A and B, "2" merge of A and B into
//   1040 parent units. Checks: a parent, the shareholder of its market, whole units above 0, a
//   multiple of a + b, Shenzhen splits 100 units or more and Shanghai splits 50,000 or more in
//   hundreds, the units (split) or the A and B shares (merge) available. Answer: 1042.
// - 12914 today's deals (the orders done at once), 12918 and 12920 the orders and the deals
//   between 1022 and 1023 (yyyyMMdd, both days counted), paged as 12912: orders 1042, 1090,
//   1091, 1026, 1041, 1040, 1043, 1038, 1039; deals 1042, 1090, 1091, 1026, 1048 price, 1047
//   quantity, 1049 amount, 1045 date, 1046 time.
// - 11146 of a structured share held here: its holding (1019, 1021, 1036, 1037, 1040, 1061, ...).
//
// Families: 161100 回环分级 (Shenzhen parent, no quote of its own: the mean of its children's),
// 150100 稳进分级A and 150101 进取分级B (the exchange's graded shares); 502010 沪环分级 (Shanghai
// parent) with 502011 沪环A and 502012 沪环B at fixed prices. The ratios are 4:6 (161100) and
// 5:5 (502010). The demonstration account 880001 holds 10,000 of 161100, 5,000 of 150100 and of
// 150101, 20,000 of 502010 and 3,000 of 502012, 20,000 shares of the listed fund 159100, has one
// resting buy of 150101 at the start and, on earlier days, a deal of 150100 and a subscription
// of 161100.
//
// Thread-safe (one lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayStructuredFunds {
 public:
  static const std::set<std::string>& listedFunds();

  explicit TradeGatewayStructuredFunds(TradeGatewayBook& book) : book_(book) {}

  // Whether this answers the request (`params` the request's fields).
  static bool answers(int function, const Fields& params);
  // Adds the handlers to the gateway's routes.
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);

 private:
  struct Holding {
    std::string code, shareholder;
    int64_t quantity = 0, available = 0;
    int64_t costMilli = 0;  // cost price, thousandths
  };
  struct Order {
    std::string entrustNumber, code, kind, back, date, time;
    int64_t priceMilli = 0, quantity = 0;
    bool resting = true;
    // Done at once (subscription, redemption, split, merge): a deal of `dealQuantity` at
    // `priceMilli` worth `dealCents`.
    bool done = false;
    int64_t dealQuantity = 0, dealCents = 0;
    std::string amountText;  // what 1040 showed: money for a subscription
  };
  struct Account {
    std::map<std::string, Holding> structured;  // by code
    std::map<std::string, Holding> listed;
    std::map<std::string, Holding> pending;     // subscribed parent units, not yet available
    std::map<std::string, int64_t> subscribedCents;  // initial-offer subscriptions by code
    std::map<std::string, int64_t> todayCents;       // today's on-exchange subscriptions by parent
    std::vector<Order> orders;
  };

  Account& accountOf(const std::string& account);
  // The share's latest price in thousandths (none: not a structured share, or no price now).
  std::optional<int64_t> priceMilli(const std::string& code) const;
  std::optional<BookQuote> quote(const std::string& code) const;
  // One request on an account's holdings, answered under the lock.
  struct Call : FamilyCall {
    const GatewayAccount& account;
    Account& state;
  };
  using Handlers = HandlerTable<TradeGatewayStructuredFunds, Call>;
  static const Handlers& handlers();
  static Fields holdingRecord(const Holding& h, const std::string& name, int64_t price);
  Fields answerQuote(Call& c);            // 11102
  Fields answerMaxQuantity(Call& c);      // 11110
  Fields answerListedPositions(Call& c);  // 11146
  Fields answerListedOrder(Call& c);      // 12018
  Fields answerHoldings(Call& c);         // 12902
  Fields answerStructuredOrder(Call& c);  // 12906
  Fields answerCancel(Call& c);           // 12910
  Fields answerOrders(Call& c);           // 12912
  Fields answerDeals(Call& c);            // 12914, 12920
  Fields answerHistoryOrders(Call& c);    // 12918
  Fields answerFamily(Call& c);           // 18010
  Fields answerSplitAmount(Call& c);      // 12922
  Fields answerSplit(Call& c);            // 12908
  Fields answerSubscription(Call& c);     // 12906 1026 "2" and "3"
  Fields answerStructuredPositions(Call& c);  // 11146
  Order& book(Call& c, const std::string& code, const std::string& kind, int64_t priceMilli, int64_t quantity);
  static Fields orderRecord(const Order& o);
  std::vector<Fields> ordersBetween(const Account& a, const std::string& begin, const std::string& end, bool deals) const;

  TradeGatewayBook& book_;
  std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  uint64_t nextEntrust_ = 29020001;
};

}  // namespace quillon::tradegateway

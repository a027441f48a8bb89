#pragma once
// TradeGatewayNewShares: new share issues and their subscription on a mainland session, the
// ordinary functions on a cash login and the margin forms on a margin login. Three issues are open
// (kIssues): two Shanghai ("3", subscribed in multiples of 1000) and one Shenzhen ("2", multiples
// of 500). It answers:
//
// - 12556 / 12558 the subscription quota: one record a market, 1021 "3" 1060 "12000" and 1021 "2"
//   1060 "6000" (1021 and 1019 are sent empty and not read);
// - 12924 / 12938 the open issues (1972 "0", 2315 "4"): with 1036 empty every issue, with a code
//   that issue or an empty list; records 1036 subscription code, 1037 name, 1021, 1116 price, 2323
//   and 6138 the two share limits;
// - 11102 of a subscription code: 1036, 1037, 1021 (the issue's market) and 1181 its price; other
//   codes are left to the books;
// - 12124 with 1026 "43" of a subscription code (the list-based subscription page): 1462 the most
//   a subscription of it is taken for (the smaller limit and the market's quota, whole units);
//   other codes and directions are left to the other desks;
// - 12508 / 12512 a subscription: the code an open issue, 1021 its market, 1019 the account's
//   shareholder account of that market, 1041 the issue price, 1040 a positive multiple of the
//   market's unit within the smaller limit and the market's quota. The first subscription of an
//   issue is booked and answered with its contract number (1042 "S<n>", 1208 ""); a repeated one
//   is answered from that record (the same number), never booked twice;
// - 12024 / 12522 winnings dated 1022..1023, paged: 1279 and 1045 date, 1036, 1037, 1047 and
//   1059 the winning shares, 1041 price (two earlier winnings of every account).
//
// Thread-safe (one lock).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayNewShares {
 public:
  struct Issue {
    const char *code, *name, *accountType, *price, *limit2323, *limit6138;
    // The security with its market ("DSymbol" of the news site's new-issue file) and the issue
    // size in 10,000 shares ("fxsl").
    const char *symbol, *circulation;
  };
  // The news site's new-issue file ("/wap/news/xgfx/ns/nstock_80.json", LocalWebSite) lists these
  // same issues, so what a page picks there is what this desk takes.
  static constexpr Issue kIssues[] = {{"732101", "华晨科技", "3", "12.58", "15000", "12000", "SH603101", "4800"},
                                      {"787301", "芯源微电", "3", "45.20", "5000", "5000", "SH688301", "3000"},
                                      {"301201", "瑞丰新材", "2", "28.60", "8000", "9500", "SZ301201", "2500"}};
  // The most a subscription of `issue` is taken for: the smaller limit and the market's quota.
  static int64_t mostTaken(const Issue& issue);
  struct Subscription {
    std::string contract, code, quantity;
  };

  void setClock(std::function<int64_t()> now);
  static bool answers(int function);
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);
  std::vector<Subscription> subscriptions(const std::string& account) const;
  static const Issue* issue(const std::string& code);

 private:
  struct Call : FamilyCall {
    const GatewayAccount& account;
  };
  using Handlers = HandlerTable<TradeGatewayNewShares, Call>;
  static const Handlers& handlers();
  Fields answerQuota(Call& c);      // 12556, 12558
  Fields answerIssues(Call& c);     // 12924, 12938
  Fields answerQuote(Call& c);      // 11102
  Fields answerMaximum(Call& c);    // 12124 "43"
  Fields answerSubscribe(Call& c);  // 12508, 12512
  Fields answerWinnings(Call& c);   // 12024, 12522
  int64_t now() const;

  mutable std::mutex mutex_;
  std::function<int64_t()> clock_;
  int next_ = 0;
  std::map<std::string, std::vector<Subscription>> subscriptions_;
};

}  // namespace quillon::tradegateway

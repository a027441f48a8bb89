/*
 * Requests enter through answer(), which holds mutex_ while it finds the account's State and hands
 * it to one of three helpers. The join and reserve helpers run their checks first, change the
 * State only once all have passed, and then let sweep() move money between the cash book and the
 * State. The fund account and the signed agreements are asked of the funds and the desk, so both
 * must be in place before a join succeeds.
 */
#include "TradeGatewayCashProduct.h"

#include <algorithm>

#include "TradeGatewayCollectionPlans.h"
#include "TradeGatewayFunds.h"

namespace quillon::tradegateway {

namespace trade_gateway_cash_product {

constexpr char kProductName[] = "回环现金宝";

// Expects a non-negative amount. The remainder loses its leading zero as a number, so 100005 gives
// "5", is padded to "05" and comes out as "1000.05".
std::string centsText(int64_t cents) {
  std::string frac = std::to_string(cents % 100);
  if (frac.size() < 2) frac.insert(0, "0");
  return std::to_string(cents / 100) + "." + frac;
}

}  // namespace trade_gateway_cash_product

namespace tgcp_cash = trade_gateway_cash_product;

void TradeGatewayCashProduct::install(GatewayRoutes& routes) {
  for (int function : {12298, 12300, 12304, 12308, 12310})
    routes.addForAccount(
        function, [](const GatewayRequest&) { return true; },
        [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r.fields, account); });
}

// Looks up without inserting: an account not seen before yields a default State and leaves the map
// as it was.
TradeGatewayCashProduct::State TradeGatewayCashProduct::state(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = states_.find(account);
  return it == states_.end() ? State{} : it->second;
}

void TradeGatewayCashProduct::setState(const std::string& account, State state) {
  std::lock_guard<std::mutex> lock(mutex_);
  states_[account] = state;
}

bool TradeGatewayCashProduct::isSigned(const std::string& account) const {
  const auto codes = desk_.signedProducts(account);
  return std::find(codes.begin(), codes.end(), kProduct) != codes.end();
}

Fields TradeGatewayCashProduct::answer(int function, const Fields& params, const GatewayAccount& account) {
  // Held for the whole request, so the checks and the move see one State. The mutex is not
  // recursive: the helpers below must not call state() or setState().
  std::lock_guard<std::mutex> lock(mutex_);
  State& s = states_[account.account];
  switch (function) {
    case 12304: return answerJoin(function, params, account, s);
    case 12308: return answerReserve(function, params, account, s);
    default: return answerProduct(function, account, s);
  }
}

Fields TradeGatewayCashProduct::answerProduct(int function, const GatewayAccount& account, const State& s) {
  std::vector<Fields> records;
  // 12298 gives a record whether or not the account takes part; the other two leave the list empty
  // until it has joined.
  if (function == 12298) {
    records.push_back({{"1011", s.joined ? "1" : "0"},
                       {"1090", kProduct},
                       {"1115", kCompany},
                       {"1800", kCallback},
                       {"1402", serviceNumber(account.account)},
                       {"1946", isSigned(account.account) ? "已签署" : "未签署"}});
  } else if (s.joined && function == 12310) {
    records.push_back({{"1090", kProduct}, {"1266", tgcp_cash::centsText(s.heldCents)}});
  } else if (s.joined) {
    records.push_back({{"1090", kProduct},
                       {"1115", kCompany},
                       {"1800", kCallback},
                       {"1737", tgcp_cash::centsText(s.reserveCents)}});
  }
  return pageAnswer(function, records, 0, records.size());
}

Fields TradeGatewayCashProduct::answerJoin(int function, const Fields& params, const GatewayAccount& account, State& s) {
  auto param = [&](const char* tag) { return paramOf(params, tag); };
  if (param("1042") != serviceNumber(account.account)) return refusalFields(function, "-80", "业务编号不符");
  if (param("1090") != kProduct || param("1800") != kCallback) return refusalFields(function, "-81", "产品代码无效");
  // The amount is parsed to hundredths: "999.99" becomes 99999, below the 100000 minimum.
  const auto reserve = parsePrice(param("1737"), 2);
  if (!reserve || *reserve < kLeastReserveCents) return refusalFields(function, "-82", "保留金额最小为1000元");
  if (s.joined) return refusalFields(function, "-83", "您已参与余额增值");
  if (!funds_.fundAccounts(account.account).count(kCompany)) return refusalFields(function, "-84", "请先开立基金账户");
  if (!isSigned(account.account)) return refusalFields(function, "-85", "请先签署产品协议");
  s.joined = true;
  // Must be set before sweep(), which measures the available money against it.
  s.reserveCents = *reserve;
  sweep(account, s);
  return recordAnswer(function, {{"1208", "参与成功"}});
}

Fields TradeGatewayCashProduct::answerReserve(int function, const Fields& params, const GatewayAccount& account,
                                              State& s) {
  auto param = [&](const char* tag) { return paramOf(params, tag); };
  if (!s.joined) return refusalFields(function, "-86", "您尚未参与余额增值");
  if (param("1042") != serviceNumber(account.account)) return refusalFields(function, "-80", "业务编号不符");
  if (param("1090") != kProduct || param("1115") != kCompany || param("1800") != kCallback)
    return refusalFields(function, "-81", "产品代码无效");
  const auto reserve = parsePrice(param("1737"), 2);
  if (!reserve || *reserve < kLeastReserveCents) return refusalFields(function, "-82", "保留金额最小为1000元");
  s.reserveCents = *reserve;
  sweep(account, s);
  return recordAnswer(function, {{"1208", "保留金额设置成功"}});
}

void TradeGatewayCashProduct::sweep(const GatewayAccount& account, State& s) {
  int64_t moved = 0;
  bool in = true;
  book_.update(account.account, [&](BookAccount& cash) {
    // Frozen money is left out, so what a resting order holds is not swept. With 60,000.00 in the
    // book, 5,000.00 frozen and a reserve of 1,000.00, 55,000.00 is available and 54,000.00 moves.
    const int64_t available = cash.moneyCents - cash.frozenCents;
    if (available > s.reserveCents) {
      moved = available - s.reserveCents;
      cash.moneyCents -= moved;
      s.heldCents += moved;
    } else if (available < s.reserveCents && s.heldCents > 0) {
      // Tops the book up to the reserve, limited by what the product holds, so heldCents cannot
      // fall below zero here.
      moved = std::min(s.reserveCents - available, s.heldCents);
      in = false;
      cash.moneyCents += moved;
      s.heldCents -= moved;
    }
  });
  // Available money equal to the reserve, or a shortfall with nothing held, moves nothing and
  // books no order.
  if (moved == 0) return;
  funds_.addSettledOrder(account.account, kProduct, tgcp_cash::kProductName, in, moved, book_.nowSeconds());
}

}  // namespace quillon::tradegateway

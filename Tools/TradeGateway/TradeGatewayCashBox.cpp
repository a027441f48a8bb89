/*
 * Quotes a fixed table of cash-box funds and fills orders for them at once at the table price.
 * Requests that answers accepts reach answer, which takes mutex_ and separates the quote from the
 * orders. An order is validated, turned into whole shares and fen, and then applied to the
 * customer's book in one update that changes money, position and order list together. Prices are
 * in thousandths of a yuan and money is in fen, so conversions between them use a factor of ten.
 */
#include "TradeGatewayCashBox.h"

#include <map>
#include <optional>

namespace quillon::tradegateway {

namespace trade_gateway_cash_box_detail {

struct Fund {
  const char* name;
  const char* market;  // account type: "3" Shanghai, "2" Shenzhen
  // Thousandths of a yuan: 100000 is 100.000.
  int64_t priceMilli;
};

// Built on the first call and never changed, so pointers into it stay valid while the program
// runs.
const std::map<std::string, Fund>& table() {
  static const std::map<std::string, Fund> funds = {
      {"519888", {"回环货币A", "3", 100000}},
      {"519800", {"回环现金宝", "3", 1000}},
      {"000719", {"回环薪金通", "2", 1000}},
  };
  return funds;
}

const Fund* fund(const std::string& code) {
  auto it = table().find(code);
  return it == table().end() ? nullptr : &it->second;
}

// Pads the fraction to three digits: 1005 gives "1.005", not "1.5". Expects a value that is not
// negative.
std::string milliText(int64_t milli) {
  std::string frac = std::to_string(milli % 1000);
  frac.insert(0, 3 - frac.size(), '0');
  return std::to_string(milli / 1000) + "." + frac;
}

}  // namespace trade_gateway_cash_box_detail

namespace tgcb = trade_gateway_cash_box_detail;

const std::set<std::string>& TradeGatewayCashBox::funds() {
  static const std::set<std::string> codes = [] {
    std::set<std::string> out;
    for (const auto& [code, f] : tgcb::table()) out.insert(code);
    return out;
  }();
  return codes;
}

// Three functions are claimed only when 1036 names a fund of the table. 12342 and 12424 are
// claimed for any code, so an unknown fund there gets the "-90" refusal from answerOrder.
bool TradeGatewayCashBox::answers(int function, const Fields& params) {
  const std::string code = paramOf(params, "1036");
  switch (function) {
    case 11102:
    case 11116:
    case 12018:
      return tgcb::fund(code) != nullptr;
    case 12342:
    case 12424:
      return true;
    default:
      return false;
  }
}

void TradeGatewayCashBox::install(GatewayRoutes& routes) {
  for (int function : {11102, 11116, 12018, 12342, 12424})
    routes.addForAccount(
        function, [](const GatewayRequest& r) { return answers(r.function, r.fields); },
        [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r.fields, account); });
}

Fields TradeGatewayCashBox::answer(int function, const Fields& params, const GatewayAccount& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (function == 11102) return answerQuote(function, params);
  return answerOrder(function, params, account);
}

// The code must be in the table, which the route's condition ensures by calling answers.
Fields TradeGatewayCashBox::answerQuote(int function, const Fields& params) {
  const std::string code = paramOf(params, "1036");
  const tgcb::Fund* f = tgcb::fund(code);
  const int64_t last = f->priceMilli;
  Fields r = {{"1036", code},
              {"1037", f->name},
              {"1181", tgcb::milliText(last)},
              {"1178", tgcb::milliText(last)},
              {"1172", tgcb::milliText(last * 11 / 10)},
              {"1173", tgcb::milliText(last * 9 / 10)},
              {"1021", f->market}};
  static const char* bidPrice[5] = {"1156", "1157", "1158", "1160", "1161"};
  static const char* bidVolume[5] = {"1151", "1152", "1153", "1154", "1155"};
  static const char* askPrice[5] = {"1167", "1168", "1169", "1170", "1171"};
  static const char* askVolume[5] = {"1162", "1163", "1164", "1165", "1166"};
  // Levels step by 0.001 from the price. At 1.000 the bids run from 0.999 to 0.995 and the asks
  // from 1.001 to 1.005.
  for (int i = 0; i < 5; ++i) {
    r.emplace_back(bidPrice[i], tgcb::milliText(last - i - 1));
    r.emplace_back(bidVolume[i], std::to_string(500 + 100 * i));
    r.emplace_back(askPrice[i], tgcb::milliText(last + i + 1));
    r.emplace_back(askVolume[i], std::to_string(400 + 100 * i));
  }
  Fields rest;
  appendList(rest, {r});
  rest.emplace_back("3801", "3");
  return answerFields(function, rest);
}

Fields TradeGatewayCashBox::answerOrder(int function, const Fields& params, const GatewayAccount& account) {
  auto param = [&](const char* tag) { return paramOf(params, tag); };
  const std::string code = param("1036"), side = param("1026");
  const tgcb::Fund* f = tgcb::fund(code);
  if (!f) return refusalFields(function, "-90", "该基金不是现金宝产品");
  if (side != "0" && side != "1") return refusalFields(function, "-91", "委托方向无效");
  if (function == 12424) {
    const std::string kind = param("1906");
    if (kind != "1" && kind != "4" && kind != "3") return refusalFields(function, "-92", "ETF业务类别无效");
  }
  if (function == 12342 && param("1945") != "1") return refusalFields(function, "-92", "金额类别无效");
  const Shareholder* holder = nullptr;
  // The shareholder account, its market and the market in the request must all agree with the
  // fund.
  for (const Shareholder& s : account.shareholders)
    if (s.account == param("1019") && s.market == f->market && param("1021") == f->market) holder = &s;
  if (!holder) return refusalFields(function, "-93", "股东账号与证券市场不符");

  // Shares and their money (in fen) of the order: 11116 counts shares, the others money.
  const auto amount = parsePrice(param("1040"), 2);
  if (!amount || *amount <= 0) return refusalFields(function, "-94", "委托数量无效");
  int64_t shares = 0, cents = 0;
  if (function == 11116) {
    // "5" reads as 500 and gives 5 shares; "5.50" reads as 550 and is refused as a fraction of a
    // share.
    if (*amount % 100 != 0) return refusalFields(function, "-94", "委托数量无效");
    shares = *amount / 100;
    cents = shares * f->priceMilli / 10;
  } else {
    cents = *amount;
    // Rounds down to whole shares, and the money is then worked out again from them. At 100.000,
    // an amount of 250.00 buys 2 shares for 200.00 and the other 50.00 is not charged.
    shares = cents * 10 / f->priceMilli;
    if (shares <= 0) return refusalFields(function, "-94", "委托金额不足一份");
    cents = shares * f->priceMilli / 10;
  }

  const int64_t now = book_.nowSeconds();
  std::string number;
  // The money, the shares and the order of the day change in one step on the account's book.
  const std::optional<Fields> refusal = book_.update(account.account, [&](BookAccount& book) -> std::optional<Fields> {
    // Indexing creates an empty position when there is none, recognisable by its empty code. Both
    // refusals below erase it, or the book would keep a blank position.
    BookPosition& position = book.positions[code];
    if (side == "0") {
      if (cents > book.moneyCents - book.frozenCents) {
        if (position.code.empty()) book.positions.erase(code);
        return refusalFields(function, "-95", "可用资金不足");
      }
      book.moneyCents -= cents;
      if (position.code.empty()) {
        position.code = code;
        position.name = f->name;
        position.shareholder = holder->account;
        position.accountType = f->market;
      }
      position.quantity += shares;
      // Available at once, so the shares can be redeemed the same day.
      position.available += shares;
      position.costCents += cents;
    } else {
      if (position.code.empty() || position.available < shares) {
        if (position.code.empty()) book.positions.erase(code);
        return refusalFields(function, "-96", "可赎回份额不足");
      }
      // Takes out the cost in proportion, using the quantity before it is reduced. Redeeming 1 of
      // 3 shares that cost 30000 removes 10000; redeeming all of them removes the whole cost.
      const int64_t costShare = position.quantity > 0 ? position.costCents * shares / position.quantity : 0;
      position.quantity -= shares;
      position.available -= shares;
      position.costCents -= costShare;
      book.moneyCents += cents;
      // The position reference is invalid after this erase, so nothing below may use it.
      if (position.quantity == 0) book.positions.erase(code);
    }
    // Reached only by accepted orders, so a refusal uses up no number.
    number = std::to_string(nextEntrust_++);
    BookOrder order;
    order.entrustNumber = number;
    order.code = code;
    order.name = f->name;
    order.shareholder = holder->account;
    order.accountType = f->market;
    order.side = side == "0" ? 0 : 1;
    order.price = f->priceMilli;
    order.decimals = 3;
    order.quantity = shares;
    // There is no waiting state: the order is entered as filled, with the same date and time for
    // entrust and deal.
    order.state = BookOrder::Filled;
    order.date = order.dealDate = TradeGatewayBook::dateOf(now);
    order.time = order.dealTime = TradeGatewayBook::timeOf(now);
    book.orders.push_back(std::move(order));
    return std::nullopt;
  });
  // A value here is the refusal from inside the update; an empty one means that the order was
  // booked.
  if (refusal) return *refusal;
  return recordAnswer(function, {{"1042", number}, {"1208", "委托已受理"}});
}

}  // namespace quillon::tradegateway

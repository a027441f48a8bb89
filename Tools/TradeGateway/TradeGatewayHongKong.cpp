/*
 * Answers the requests of Hong Kong broker accounts against balances, positions and orders kept in
 * memory. A request enters through the route added by install or straight through answer, which
 * takes the lock, finds or seeds the account and passes it on with the table of handlers. The
 * handlers work on that stored account in place, price codes through latest, and return a refusal
 * or a page of records. Money and shares move in two steps: answerOrder sets them aside, then
 * fillAtOnce spends them or answerCancel gives them back, so these three must agree on the
 * amounts.
 */
#include "TradeGatewayHongKong.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace quillon::tradegateway {

namespace trade_gateway_hong_kong {

std::string money(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string price(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Reads a paging number. Nine digits at most keep the value below the limit of int, so std::stoi
// cannot throw; a sign, a space or an empty text gives the fallback.
int number(const std::string& text, int fallback) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return fallback;
  return std::stoi(text);
}

// The reply market of an order's exchange name.
std::string marketOfExchange(const std::string& exchange) {
  // Only the B share names change form. Any other name gives an empty text, which answerOrder
  // refuses with -51.
  if (exchange == "HKEX" || exchange == "US" || exchange == "SHA") return exchange;
  if (exchange == "SH-B") return "SHB";
  if (exchange == "SZ-B") return "SZB";
  return "";
}

// The market a code belongs to by its shape.
std::string marketOfCode(const std::string& code) {
  if (code.empty()) return "";
  // The letter test comes first, so a five-letter US code is not taken for a Hong Kong one.
  // "00100" gives HKEX by its length, "600600" SHA and "900901" SHB by their first two digits.
  if (std::isalpha(static_cast<unsigned char>(code[0]))) return "US";
  if (code.size() == 5) return "HKEX";
  if (code.size() != 6) return "";
  const std::string head = code.substr(0, 2);
  if (head == "60") return "SHA";
  if (head == "90") return "SHB";
  if (head == "00" || head == "30") return "SZA";
  if (head == "20") return "SZB";
  return "";
}

// Here market is the exchange name as a request sends it in 1004 ("SH-B"), not the reply form
// ("SHB"), so answerOrder compares it with the raw parameter.
struct TypeOffer {
  const char *market, *code, *name;
};
constexpr TypeOffer kTypes[] = {{"HKEX", "E", "增强限价盘"}, {"HKEX", "A", "竞价盘"},  {"US", "L", "限价单"},
                                {"SHA", "0", "限价委托"},    {"SH-B", "0", "限价委托"}, {"SZA", "0", "限价委托"},
                                {"SZ-B", "0", "限价委托"}};

struct Band {
  double step, start, end;
};
// The bands follow one another without gaps: the end of one is the start of the next. A price of
// 135 lies in 100 to 200 and has the step 0.1.
constexpr Band kBands[] = {{0.001, 0.01, 0.25}, {0.005, 0.25, 0.5},  {0.01, 0.5, 10},    {0.02, 10, 20},
                           {0.05, 20, 100},     {0.1, 100, 200},     {0.2, 200, 500},    {0.5, 500, 1000},
                           {1, 1000, 2000},     {2, 2000, 5000},     {5, 5000, 9995}};

// The average price 1134 can be the order's own price because an order carries a single price. A
// deal record for 500 dealt at 0.418 gets the amount 209.00, counted on the dealt quantity and not
// the ordered one.
Fields orderRecord(const TradeGatewayHongKong::Order& o, bool deal) {
  Fields r = {{"1003", o.market},  {"1026", std::to_string(o.side)}, {"1036", o.code},
              {"1037", o.name},    {"1038", o.date},                 {"1039", o.time},
              {"1040", std::to_string(o.quantity)}, {"1041", o.price > 0 ? price(o.price) : ""},
              {"1042", o.entrustNumber}, {"1043", o.status},         {"1047", std::to_string(o.dealt)},
              {"1134", o.dealt > 0 ? price(o.price) : "0.000"}};
  if (deal) {
    r.emplace_back("1048", price(o.price));
    r.emplace_back("1049", money(o.price * double(o.dealt)));
  }
  return r;
}

// These rates must stay equal to the ones answerRates sends. They apply even while
// setUsdRateMissing hides the dollar rate: 8000 USD still count as 62400. Any other currency is
// taken as Hong Kong dollars already.
double toHkd(const std::string& currency, double v) {
  return currency == "USD" ? v * 7.8 : currency == "CNY" ? v * 1.08 : v;
}

std::string dateOf(int64_t s) { return TradeGatewayBook::dateOf(s); }
std::string timeOf(int64_t s) { return TradeGatewayBook::timeOf(s); }

}  // namespace trade_gateway_hong_kong

namespace tgh = trade_gateway_hong_kong;

void TradeGatewayHongKong::setPriceSource(BookPriceSource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  prices_ = std::move(source);
}

void TradeGatewayHongKong::setClock(std::function<int64_t()> now) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = std::move(now);
}

void TradeGatewayHongKong::setUsdRateMissing(bool missing) {
  std::lock_guard<std::mutex> lock(mutex_);
  usdMissing_ = missing;
}

// Takes no lock, because its callers already hold mutex_. A clock set from outside therefore must
// not call back into the desk.
int64_t TradeGatewayHongKong::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

// One table serves answers, install and answer, so a function added here is known to all three.
// Five list functions share answerOrders, which tells them apart by number.
const TradeGatewayHongKong::Handlers& TradeGatewayHongKong::handlers() {
  using H = TradeGatewayHongKong;
  static const Handlers table = {
      {15002, &H::answerPositions}, {15004, &H::answerCapital}, {15006, &H::answerOrder},
      {15008, &H::answerCancel},    {15012, &H::answerOrders},  {15016, &H::answerOrders},
      {15018, &H::answerOrders},    {15020, &H::answerOrders},  {15022, &H::answerOrders},
      {15048, &H::answerOrderTypes}, {15050, &H::answerRates},  {15052, &H::answerCash},
      {15064, &H::answerPriceSteps}};
  return table;
}

bool TradeGatewayHongKong::answers(int function) { return handlers().count(function) > 0; }

void TradeGatewayHongKong::install(GatewayRoutes& routes) {
  // The lambda keeps a plain pointer to this desk, so the desk must live as long as the routes can
  // call it. Returning nullopt means that the login is not one this desk serves.
  routes.add(handlers(), [this](const GatewayRequest& r) -> std::optional<Fields> {
    if (r.session.loginType != 3) return std::nullopt;
    return answer(r.function, r.fields, r.session.account);
  });
}

// Expects the reply form of the market. "SH-B" would fall through to CNY, while "SHB" gives USD.
std::string TradeGatewayHongKong::currencyOf(const std::string& market) {
  if (market == "HKEX" || market == "SZB") return "HKD";
  if (market == "US" || market == "SHB") return "USD";
  return "CNY";
}

// Returns a copy, so the caller can read it without the lock. An account that has sent no request
// yet comes back empty and is not seeded here.
TradeGatewayHongKong::Account TradeGatewayHongKong::account(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = accounts_.find(account);
  return it == accounts_.end() ? Account() : it->second;
}

// Must run with mutex_ held. The first request of an account creates it with its starting cash,
// positions and history; later ones get the same object. The reference stays valid when other
// accounts are added, as std::map does not move its elements.
TradeGatewayHongKong::Account& TradeGatewayHongKong::accountOf(const std::string& account) {
  auto it = accounts_.find(account);
  if (it != accounts_.end()) return it->second;
  Account a;
  a.cash = {{"HKD", 100000.00}, {"USD", 8000.00}, {"CNY", 20000.00}};
  a.positions = {{"HKEX", "00100", "港湾控股", 2000, 2000, 318.000},
                 {"HKEX", "00300", "东方航运", 10000, 10000, 9.120},
                 {"US", "QNTR", "Quanter Systems", 50, 50, 180.500},
                 {"SHB", "900901", "云赛B股", 3000, 3000, 0.410},
                 {"SZB", "200002", "万科B", 1000, 1000, 4.850}};
  // Earlier days: more than one page of orders in the last week, in every market the account
  // trades, filled, partly filled, cancelled and refused, oldest first.
  struct Past {
    const char *market, *code, *name;
    double price;
    int64_t quantity;
  };
  constexpr Past kPast[] = {{"HKEX", "00100", "港湾控股", 312.4, 400},  {"US", "QNTR", "Quanter Systems", 176.2, 10},
                            {"SHB", "900901", "云赛B股", 0.418, 1000}, {"SZB", "200002", "万科B", 4.91, 500},
                            {"SHA", "600600", "沪岸啤酒", 58.3, 200},  {"HKEX", "00300", "东方航运", 9.05, 2000}};
  constexpr const char* kStatus[] = {"FEX", "FEX", "CAN", "FEX", "REJ", "CAN"};
  for (int i = 0; i < 26; ++i) {
    const Past& p = kPast[i % 6];
    Order o;
    o.entrustNumber = "H" + std::to_string(900 + i);
    o.market = p.market;
    o.code = p.code;
    o.name = p.name;
    // Five orders share a day: H900 to H904 are six days old, and H925 alone is one day old. None
    // is dated today, so the lists of the day start empty.
    o.date = tgh::dateOf(now() - int64_t(6 - i / 5) * 86400);
    o.time = std::to_string(93000 + (i % 5) * 1000 + i);
    // The six templates repeat in step with this pattern, so the US and the SHA entries are the
    // sales and the others are buys.
    o.side = i % 3 == 1 ? 1 : 0;
    o.price = p.price;
    o.quantity = p.quantity;
    o.status = kStatus[i % 6];
    // Every fifth cancellation had been half dealt.
    o.dealt = o.status == "FEX" ? p.quantity : (o.status == "CAN" && i % 5 == 2 ? p.quantity / 2 : 0);
    a.history.push_back(o);
  }
  Order past;
  past.entrustNumber = "H1000";
  past.market = "HKEX";
  past.code = "00100";
  past.name = "港湾控股";
  past.date = tgh::dateOf(now() - 3 * 86400);
  past.time = "103015";
  past.status = "FEX";
  past.price = 318.0;
  past.quantity = past.dealt = 2000;
  a.history.push_back(past);
  // H1000 was appended last but is three days old, so it has to move back among its day. The
  // stable sort keeps the entries of one day in order, which puts it right after H919.
  // answerOrders relies on oldest first.
  std::stable_sort(a.history.begin(), a.history.end(),
                   [](const Order& x, const Order& y) { return x.date < y.date; });
  return accounts_.emplace(account, std::move(a)).first->second;
}

std::optional<double> TradeGatewayHongKong::latest(const std::string& market, const std::string& code, std::string* name,
                                                   int64_t* lot) const {
  // The two B shares are answered before the price source is looked at, so they have a price even
  // when no source is set.
  if (market == "SHB" && code == "900901") {
    if (name) *name = "云赛B股";
    if (lot) *lot = 100;
    return 0.432;
  }
  if (market == "SZB" && code == "200002") {
    if (name) *name = "万科B";
    if (lot) *lot = 100;
    return 4.720;
  }
  if (!prices_) return std::nullopt;
  std::optional<BookQuote> q;
  if (market == "HKEX") {
    q = prices_("HK" + code);
  } else if (market == "US") {
    q = prices_("NS" + code);
    if (!q) q = prices_("NY" + code);
  }
  // A last price of zero or less counts as no price. The name and lot of the caller then stay
  // untouched.
  if (!q || q->last <= 0) return std::nullopt;
  if (name) *name = q->name;
  if (lot) *lot = market == "US" ? 1 : (q->lot > 0 ? q->lot : 100);
  // The quote is a whole number scaled by its decimals: 135000 with 3 decimals is 135.0.
  return double(q->last) / std::pow(10.0, q->decimals);
}

// The lock is held for the whole request, and the call refers to the stored account, so a
// handler's checks and changes happen as one step. Handlers must not use the public methods that
// lock, since std::mutex cannot be locked twice by one thread.
Fields TradeGatewayHongKong::answer(int function, const Fields& params, const std::string& accountName) {
  std::lock_guard<std::mutex> lock(mutex_);
  Call call{{function, params}, accountOf(accountName)};
  return answerFromTable(*this, handlers(), call);
}

Fields TradeGatewayHongKong::page(const Call& c, const std::vector<Fields>& all) {
  const size_t from = size_t(std::max(0, tgh::number(c.param("1206"), 0)));
  int count = tgh::number(c.param("1277"), 0);
  if (count <= 0) count = int(all.size());
  return pageAnswer(c.function, all, from, size_t(count));
}

// Without a price the cost stands in for it, so the position shows a gain of zero instead of a
// total loss.
double TradeGatewayHongKong::valueOfPosition(const Position& p, double* last) const {
  const auto now = latest(p.market, p.code, nullptr, nullptr);
  *last = now.value_or(p.cost);
  return *last * double(p.quantity);
}

Fields TradeGatewayHongKong::answerOrderTypes(Call& c) {
  std::vector<Fields> records;
  for (const auto& t : tgh::kTypes) records.push_back({{"1004", t.market}, {"9031", t.code}, {"9032", t.name}});
  return page(c, records);
}

Fields TradeGatewayHongKong::answerRates(Call& c) {
  std::vector<Fields> records;
  if (!usdMissing_) records.push_back({{"1311", "USD"}, {"5002", "7.8000"}});
  records.push_back({{"1311", "CNY"}, {"5002", "1.0800"}});
  return page(c, records);
}

Fields TradeGatewayHongKong::answerPriceSteps(Call& c) {
  std::vector<Fields> records;
  for (const auto& b : tgh::kBands)
    records.push_back({{"5005", tgh::price(b.step)}, {"1175", tgh::price(b.start)}, {"1174", tgh::price(b.end)},
                       {"5006", c.param("5006")}});
  return page(c, records);
}

Fields TradeGatewayHongKong::answerPositions(Call& c) {
  std::vector<Fields> records;
  for (const Position& p : c.account.positions) {
    double last = 0;
    const double value = valueOfPosition(p, &last);
    // With a cost of 318, a latest price of 135 and 2000 shares the gain is -366000.00 and the
    // ratio below is -57.55%. A cost of zero gives the ratio 0 and avoids the division.
    const double gain = (last - p.cost) * double(p.quantity);
    records.push_back({{"1003", p.market}, {"1036", p.code}, {"1037", p.name},
                       {"1060", std::to_string(p.quantity)}, {"1061", std::to_string(p.available)},
                       {"1062", tgh::price(p.cost)}, {"1064", tgh::money(gain)}, {"1065", tgh::money(value)},
                       {"1320", tgh::money(p.cost > 0 ? (last - p.cost) / p.cost * 100 : 0) + "%"}});
  }
  return page(c, records);
}

Fields TradeGatewayHongKong::answerCapital(Call& c) {
  Account& a = c.account;
  double value = 0, gain = 0, cash = 0, frozen = 0;
  for (const Position& p : a.positions) {
    double last = 0;
    const std::string currency = currencyOf(p.market);
    value += tgh::toHkd(currency, valueOfPosition(p, &last));
    gain += tgh::toHkd(currency, (last - p.cost) * double(p.quantity));
  }
  for (const auto& [currency, v] : a.cash) cash += tgh::toHkd(currency, v);
  for (const auto& [currency, v] : a.frozen) frozen += tgh::toHkd(currency, v);
  // Frozen money is still part of cash until an order fills, so it must not be added to the total
  // again. The available funds 1078 cover the Hong Kong dollar balance alone, while the other
  // figures are converted sums over the currencies.
  return page(c, {{{"1087", tgh::money(cash + value)}, {"1065", tgh::money(value)}, {"1064", tgh::money(gain)},
                   {"1078", tgh::money(a.cash["HKD"] - a.frozen["HKD"])}, {"1053", tgh::money(frozen)}}});
}

Fields TradeGatewayHongKong::answerCash(Call& c) {
  std::vector<Fields> records;
  // The index operator adds a zero entry for a currency that has nothing frozen yet, so a record
  // is sent for it as well.
  for (const char* currency : {"HKD", "USD", "CNY"})
    records.push_back({{"1311", currency}, {"1077", tgh::money(c.account.cash[currency])},
                       {"1053", tgh::money(c.account.frozen[currency])}});
  return page(c, records);
}

// Runs the checks in a fixed order and touches the account only after the last one, so a refused
// or merely warned order leaves no trace and uses up no entrust number.
Fields TradeGatewayHongKong::answerOrder(Call& c) {
  const int function = c.function;
  Account& a = c.account;
  const std::string code = c.param("1036");
  const std::string market = tgh::marketOfExchange(c.param("1004"));
  if (market.empty() || market != tgh::marketOfCode(code)) return refusalFields(function, "-51", "交易所与证券代码不符");
  const std::string type = c.param("1316");
  const bool offered = std::any_of(std::begin(tgh::kTypes), std::end(tgh::kTypes),
                                   [&](const auto& t) { return c.param("1004") == t.market && type == t.code; });
  if (!offered) return refusalFields(function, "-52", "不支持的委托方式");
  std::string name;
  int64_t lot = 1;
  const auto last = latest(market, code, &name, &lot);
  if (!last) return refusalFields(function, "-53", "证券代码不存在");
  // A text that is no count becomes 0 and is caught by the same refusal as a broken lot.
  const int64_t quantity = parseCount(c.param("1040")).value_or(0);
  if (quantity <= 0 || quantity % lot != 0)
    return refusalFields(function, "-54", "委托数量必须为每手" + std::to_string(lot) + "股的整数倍");
  const bool auction = type == "A";
  // An auction order keeps the latest price as its limit. Its 1041 is never read, and the
  // deviation question does not arise.
  double limit = *last;
  if (!auction) {
    // Prices in thousandths, the desk's price step.
    const auto thousandths = parsePrice(c.param("1041"), 3);
    if (!thousandths) return refusalFields(function, "-55", "委托价格不正确");
    limit = double(*thousandths) / 1000.0;
  }
  if (limit <= 0) return refusalFields(function, "-55", "委托价格必须大于0");
  // At a latest price of 135 the allowed distance is 13.5, so a limit of 100 brings the question.
  // It comes before the money check, so an order too large for the account is asked about first.
  if (!auction && std::fabs(limit - *last) > *last * 0.1 && c.param("1315") != "Y")
    return recordAnswer(function, {{"1042", ""}, {"1208", kDeviationMessage}});
  const int side = c.param("1026") == "1" ? 1 : 0;
  const std::string currency = currencyOf(market);
  auto held = std::find_if(a.positions.begin(), a.positions.end(),
                           [&](const Position& p) { return p.market == market && p.code == code; });
  if (side == 0) {
    const double cost = limit * double(quantity);
    // The small tolerance lets a buy that needs exactly the available money pass despite rounding
    // in the doubles.
    if (cost > a.cash[currency] - a.frozen[currency] + 1e-9) return refusalFields(function, "-56", "可用资金不足");
    a.frozen[currency] += cost;
  } else {
    if (held == a.positions.end() || held->available < quantity) return refusalFields(function, "-57", "可卖数量不足");
    // A sale lowers only the available shares. The held quantity falls when the order fills.
    held->available -= quantity;
  }
  Order o;
  // The counter belongs to the desk, not the account, so accounts never share a number. Starting
  // at H1001 keeps clear of the seeded H900 to H925 and H1000.
  o.entrustNumber = "H" + std::to_string(1001 + next_++);
  o.market = market;
  o.code = code;
  o.name = name;
  o.date = tgh::dateOf(now());
  o.time = tgh::timeOf(now());
  o.side = side;
  o.price = limit;
  o.quantity = quantity;
  o.status = "Q";
  // The fill has to come before the order is stored, because the list receives a copy of it.
  if (auction) fillAtOnce(a, o, held);
  a.orders.push_back(o);
  return recordAnswer(function, {{"1042", o.entrustNumber}, {"1208", ""}});
}

// Needs an order whose money or shares answerOrder has just set aside. For a sale, held must point
// at a position, which the -57 check ensures.
void TradeGatewayHongKong::fillAtOnce(Account& a, Order& o, std::vector<Position>::iterator held) {
  // Filled at once at the latest price.
  const std::string currency = currencyOf(o.market);
  const double limit = o.price;
  const int64_t quantity = o.quantity;
  o.status = "FEX";
  o.dealt = quantity;
  if (o.side == 0) {
    // Releasing the freeze and charging the cash by the same amount lowers the available money
    // once, not twice.
    a.frozen[currency] -= limit * double(quantity);
    a.cash[currency] -= limit * double(quantity);
    if (held != a.positions.end()) {
      // The weighted average needs the old quantity, so it is worked out before the quantity
      // grows. Buying 100 at 135 on top of 2000 at 318 gives 649500 / 2100, about 309.286.
      held->cost = (held->cost * double(held->quantity) + limit * double(quantity)) / double(held->quantity + quantity);
      held->quantity += quantity;
      held->available += quantity;
    } else {
      a.positions.push_back({o.market, o.code, o.name, quantity, quantity, limit});
    }
  } else {
    // The available shares were already lowered when the order was accepted, so only the quantity
    // falls here.
    held->quantity -= quantity;
    a.cash[currency] += limit * double(quantity);
  }
}

Fields TradeGatewayHongKong::answerCancel(Call& c) {
  Account& a = c.account;
  const std::string number = c.param("1042");
  // Only the orders placed through this desk are searched, so seeded history can't be cancelled.
  auto it = std::find_if(a.orders.begin(), a.orders.end(), [&](const Order& o) { return o.entrustNumber == number; });
  if (number.empty() || it == a.orders.end() || it->status != "Q")
    return refusalFields(c.function, "-58", "该委托不可撤销");
  it->status = "CAN";
  const std::string currency = currencyOf(it->market);
  if (it->side == 0) {
    // A resting order has dealt nothing, so the full amount frozen at placing goes back, from the
    // same price and quantity.
    a.frozen[currency] -= it->price * double(it->quantity);
  } else {
    for (Position& p : a.positions)
      if (p.market == it->market && p.code == it->code) p.available += it->quantity;
  }
  return page(c, {{{"1042", number}, {"1043", "CAN"}}});
}

Fields TradeGatewayHongKong::answerOrders(Call& c) {
  const int function = c.function;
  const bool dated = function == 15018 || function == 15022;
  const bool deals = function == 15020 || function == 15022;
  const std::string begin = c.param("1022"), end = c.param("1023");
  // Dates are compared as text, which gives calendar order because yyyyMMdd has a fixed width.
  if (dated && begin > end) return refusalFields(function, "-59", "开始日期不能大于结束日期");
  std::vector<Order> all = c.account.history;
  all.insert(all.end(), c.account.orders.begin(), c.account.orders.end());
  std::vector<Fields> records;
  // History followed by the day's orders runs oldest to newest, so walking backwards gives the
  // newest first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const Order& o = *it;
    const bool today = o.date == tgh::dateOf(now());
    if (dated ? (o.date < begin || o.date > end) : !today) continue;
    if (function == 15012 && o.status != "Q") continue;
    // The dealt quantity decides, not the status, so a cancelled order that was half dealt, such
    // as H902 with 500 of 1000, is listed as a deal.
    if (deals && o.dealt == 0) continue;
    records.push_back(tgh::orderRecord(o, deals));
  }
  return page(c, records);
}

}  // namespace quillon::tradegateway

/*
 * Serves a Hong Kong stock desk out of memory: a request names a function number, answer() looks
 * up its handler in one static table and runs it on the caller's account. The mutex is taken in
 * answer(), so the handlers and private helpers run with it held and must not take it again. An
 * account is made with sample holdings and history on first use. Placing an order freezes money or
 * shares, cancelling gives them back, and the lists, capital and holdings are worked out from that
 * same account at each request.
 */
#include "TradeGatewayConnect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace quillon::tradegateway {

namespace trade_gateway_connect {

// Prices in thousandths of a Hong Kong dollar, money in cents.
std::string price(int64_t thousandths) {
  char buf[64];
  // The fraction is padded to three digits, so 8700 gives "8.700" and 10 gives "0.010". The value
  // is expected to be zero or more.
  std::snprintf(buf, sizeof buf, "%lld.%03lld", static_cast<long long>(thousandths / 1000),
                static_cast<long long>(thousandths % 1000));
  return buf;
}

std::string money(int64_t cents) {
  char buf[64];
  // The sign is written apart from the digits because -5 cents divides to 0 whole units, which
  // would lose the minus; it comes out as "-0.05".
  const char* sign = cents < 0 ? "-" : "";
  const int64_t v = cents < 0 ? -cents : cents;
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", sign, static_cast<long long>(v / 100), static_cast<long long>(v % 100));
  return buf;
}

// Rates in ten-thousandths of a renminbi a Hong Kong dollar.
constexpr int64_t kBuyRate = 8920;
// Both rates also stand as text in the class ("0.8920", "0.8720") for answerStockInfo. Change them
// together, or clients are shown another rate than the one their orders are charged at.
constexpr int64_t kSellRate = 8720;

// Renminbi cents of `shares` at `thousandths` and a rate in ten-thousandths, rounded up.
int64_t renminbiCents(int64_t thousandths, int64_t shares, int64_t rate) {
  // Thousandths times ten-thousandths is 1e-7 of a renminbi, so dividing by 100000 leaves cents:
  // 325600 * 100 * 8920 / 100000 = 2904352, or 29043.52. The product is formed in long double, so
  // it cannot overflow int64_t.
  const long double v = static_cast<long double>(thousandths) * shares * rate / 100000.0L;  // cents
  // The small amount taken off keeps a whole result with a tiny floating error from being raised
  // by a full cent.
  return static_cast<int64_t>(std::ceil(v - 1e-9L));
}

// Hong Kong dollar cents of `shares` at `thousandths`.
int64_t dollarCents(int64_t thousandths, int64_t shares) { return thousandths * shares / 10; }

struct Band {
  int64_t tick, low, high;  // thousandths
};
// Kept in ascending order, with each band starting at the bound where the last one ends. tickOf
// depends on that order, and answerBands sends the rows as they stand.
constexpr Band kBands[] = {{1, 10, 250},          {5, 250, 500},          {10, 500, 10000},
                           {20, 10000, 20000},    {50, 20000, 100000},    {100, 100000, 200000},
                           {200, 200000, 500000}, {500, 500000, 1000000}, {1000, 1000000, 2000000},
                           {2000, 2000000, 5000000}, {5000, 5000000, 9995000}};

// The tick of a price: the first band holding it (both bounds inclusive), 0 outside.
int64_t tickOf(int64_t thousandths) {
  // A shared bound belongs to the lower band: 200000 is found in the 100 band before the 200 one,
  // so its tick is 100.
  for (const Band& b : kBands)
    if (thousandths >= b.low && thousandths <= b.high) return b.tick;
  // Callers must test for 0 before dividing by the tick; answerOrder refuses such a price and
  // quote() leaves it unrounded.
  return 0;
}

// Exactly five ASCII digits, so an empty or prefixed code is turned away before "HK" is put in
// front of it.
bool plainCode(const std::string& code) {
  return code.size() == 5 && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace trade_gateway_connect

namespace tgc = trade_gateway_connect;

// The source is later called with the mutex held, so it must not call back into this desk. Without
// a source each code counts as unlisted.
void TradeGatewayConnect::setPriceSource(BookPriceSource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  prices_ = std::move(source);
}

// Like the price source, the clock runs under the mutex. It gives seconds since the epoch, and an
// empty function brings back the system time.
void TradeGatewayConnect::setClock(std::function<int64_t()> now) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = std::move(now);
}

int64_t TradeGatewayConnect::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

const TradeGatewayConnect::Handlers& TradeGatewayConnect::handlers() {
  using C = TradeGatewayConnect;
  // Built once and shared by answers(), install() and answer(), so a number added here is routed
  // and dispatched together. Several numbers share answerLists, which tells them apart by
  // c.function.
  static const Handlers table = {
      {12670, &C::answerStockInfo}, {12678, &C::answerBands},   {12124, &C::answerQuantity},
      {12650, &C::answerOrder},     {12652, &C::answerCancel},  {12656, &C::answerLists},
      {12658, &C::answerLists},     {12660, &C::answerLists},   {12662, &C::answerLists},
      {12664, &C::answerLists},     {12676, &C::answerLists},   {12666, &C::answerCapital},
      {12654, &C::answerHoldings}};
  return table;
}

bool TradeGatewayConnect::answers(int function) { return handlers().count(function) > 0; }

std::string TradeGatewayConnect::connectShareholder(const GatewayAccount& account) {
  for (const Shareholder& s : account.shareholders)
    if (s.market == kConnectType) return s.account;
  return "";
}

void TradeGatewayConnect::install(GatewayRoutes& routes) {
  // The lambda keeps a bare pointer to the desk, so the desk must live as long as the routes can
  // call it.
  routes.add(handlers(), [this](const GatewayRequest& r) -> std::optional<Fields> {
    if (r.session.loginType == 3) return std::nullopt;
    // 12124 is the connect's only with its connect directions; the other forms are the books'.
    if (r.function == 12124 && r.param("1026") != "54" && r.param("1026") != "55") return std::nullopt;
    const GatewayAccount* account = r.model.account(r.session.account);
    if (!account) return std::nullopt;
    // An account without a connect shareholder account gets a refusal here, whereas the cases
    // above return no answer at all. Nothing has been booked or created for it yet.
    if (connectShareholder(*account).empty()) return refusalFields(r.function, "-64", "未开通港股通交易权限");
    return answer(r.function, r.fields, *account);
  });
}

// Returns a copy made under the lock. An unknown account gives a blank one with no cash; unlike
// accountOf, looking it up does not create it.
TradeGatewayConnect::Account TradeGatewayConnect::account(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = accounts_.find(account);
  return it == accounts_.end() ? Account() : it->second;
}

// The caller must hold the mutex. The reference stays good while other accounts are added, because
// std::map does not move its elements.
TradeGatewayConnect::Account& TradeGatewayConnect::accountOf(const std::string& account) {
  auto it = accounts_.find(account);
  if (it != accounts_.end()) return it->second;
  Account a;
  a.cashCents = 20000000;
  a.holdings = {{"00100", "港湾控股", 1250, 1250, 298500}, {"00700", "腾讯控股", 300, 300, 352400}};
  // Orders of the past days, oldest first: filled buys and sells, one cancelled.
  const int64_t day = 86400;
  // Read once, so the sample dates are counted back from a single moment. They are fixed when the
  // account is made and do not move on with the clock.
  const int64_t t = now();
  struct Past {
    int daysAgo;
    const char *code, *name;
    int side;
    int64_t price, quantity, dealt;
    const char* status;
  };
  // The filled rows add up to the holdings above: 1000 + 250 shares of 00100, 300 of 00700, and
  // 00300 bought and sold again to nothing.
  const Past past[] = {{6, "00100", "港湾控股", 0, 296000, 1000, 1000, "已成"},
                       {5, "00700", "腾讯控股", 0, 351000, 300, 300, "已成"},
                       {4, "00200", "维港地产", 0, 40800, 500, 0, "已撤"},
                       {3, "00100", "港湾控股", 0, 301000, 250, 250, "已成"},
                       {2, "00300", "东方航运", 0, 8700, 2000, 2000, "已成"},
                       {1, "00300", "东方航运", 1, 8900, 2000, 2000, "已成"}};
  for (const Past& p : past) {
    Order o;
    // The counter is shared by all accounts and by sample and live orders, so a number is not
    // given twice. The first account's samples take G1 to G6 and its first live order may be G7.
    o.entrustNumber = "G" + std::to_string(++next_);
    o.code = p.code;
    o.name = p.name;
    o.date = TradeGatewayBook::dateOf(t - p.daysAgo * day);
    o.time = "101500";
    o.status = p.status;
    o.kind = "2";
    o.side = p.side;
    o.price = p.price;
    o.quantity = p.quantity;
    o.dealt = p.dealt;
    a.history.push_back(o);
  }
  return accounts_.emplace(account, std::move(a)).first->second;
}

// Gives nothing when there is no source, the code is not five digits, the source does not know it,
// or its latest price is not above zero. Callers then refuse, send an empty list or fall back on
// cost.
std::optional<TradeGatewayConnect::Quote> TradeGatewayConnect::quote(const std::string& code) const {
  if (!prices_ || !tgc::plainCode(code)) return std::nullopt;
  auto q = prices_("HK" + code);
  if (!q || q->last <= 0) return std::nullopt;
  // The desk quotes in thousandths whatever the source's decimals.
  auto scale = [&](int64_t v) {
    // With two decimals 32540 becomes 325400; with four, 3254005 loses its last digit and becomes
    // 325400 too.
    int d = q->decimals;
    while (d < 3) v *= 10, ++d;
    while (d > 3) v /= 10, --d;
    return v;
  };
  // The exchange's prices on the board's ticks: the ask up, the bid down, the others nearest.
  auto onTick = [](int64_t v, int direction) {
    const int64_t tick = tgc::tickOf(v);
    // Covers tick 0, which would divide by zero, and tick 1, which fits each whole price. A
    // missing ask or bid of 0 lies outside the bands and so stays 0.
    if (tick <= 1 || v % tick == 0) return v;
    const int64_t down = v / tick * tick;
    if (direction > 0) return down + tick;
    if (direction < 0) return down;
    // A price halfway goes up: 325500 on a tick of 200 lies 100 above 325400 and becomes 325600.
    // As an ask it would also be 325600, as a bid 325400.
    return v - down >= tick - (v - down) ? down + tick : down;
  };
  Quote out;
  out.name = q->name;
  out.last = onTick(scale(q->last), 0);
  out.close = onTick(scale(q->prevClose), 0);
  out.ask = onTick(scale(q->asks[0].first), 1);
  out.askVolume = q->asks[0].second;
  out.bid = onTick(scale(q->bids[0].first), -1);
  out.bidVolume = q->bids[0].second;
  // The fallback keeps the lot above zero, which the divisions and remainders in answerQuantity,
  // answerOrder and answerHoldings need.
  out.lot = q->lot > 0 ? q->lot : 100;
  return out;
}

// Sums the day's buys of all accounts at their full order price and quantity. A cancelled buy
// drops out of the sum, while a sell gives nothing back. The caller holds the mutex.
int64_t TradeGatewayConnect::quotaUsedCents() const {
  int64_t used = 0;
  for (const auto& [name, a] : accounts_)
    for (const Order& o : a.orders)
      if (o.side == 0 && o.status != "已撤") used += tgc::renminbiCents(o.price, o.quantity, tgc::kBuyRate);
  return used;
}

Fields TradeGatewayConnect::answer(int function, const Fields& params, const GatewayAccount& account) {
  // Held until the handler has returned, so checking the free money and freezing it are one step
  // for two orders arriving together.
  std::lock_guard<std::mutex> lock(mutex_);
  if (function != 12124 && paramOf(params, "2315") != "3") return refusalFields(function, "-3", "请求类别不正确");
  // The call refers to the stored account itself, so what a handler changes is kept for the next
  // request.
  Call call{{function, params}, accountOf(account.account), connectShareholder(account)};
  return answerFromTable(*this, handlers(), call);
}

Fields TradeGatewayConnect::answerStockInfo(Call& c) {
  if (c.param("1021") != kConnectType) return refusalFields(c.function, "-61", "账户类别不正确");
  const std::string code = c.param("1036");
  auto q = quote(code);
  if (!q) return pageAnswer(c.function, {}, 0, 0);
  // Held at zero once the buys pass the quota. After one buy of 29043.52 the 10500000000.00 of the
  // day is shown as 10499970956.48.
  const int64_t left = std::max<int64_t>(0, kDailyQuotaCents - quotaUsedCents());
  return recordAnswer(c.function, {{"1021", kConnectType},
                                   {"1036", code},
                                   {"1037", q->name},
                                   {"1167", tgc::price(q->ask)},
                                   {"1162", std::to_string(q->askVolume)},
                                   {"1156", tgc::price(q->bid)},
                                   {"1151", std::to_string(q->bidVolume)},
                                   {"1181", tgc::price(q->last)},
                                   {"1178", tgc::price(q->close)},
                                   {"1224", std::to_string(q->lot)},
                                   {"6025", kBuyRate},
                                   {"6024", kSellRate},
                                   {"6023", tgc::money(left)}});
}

Fields TradeGatewayConnect::answerBands(Call& c) {
  std::vector<Fields> records;
  // Another kind is answered with an empty list, not a refusal.
  if (c.param("6028") == "2")
    for (const tgc::Band& b : tgc::kBands)
      records.push_back({{"6027", tgc::price(b.tick)}, {"1175", tgc::price(b.low)}, {"1174", tgc::price(b.high)},
                         {"6028", "2"}});
  return pageAnswer(c.function, records, 0, 0);
}

Fields TradeGatewayConnect::answerQuantity(Call& c) {
  if (c.param("1021") != kConnectType || c.param("1019") != c.shareholder)
    return refusalFields(c.function, "-61", "股东账号不正确");
  const std::string code = c.param("1036");
  auto q = quote(code);
  if (!q) return refusalFields(c.function, "-40", "证券代码不存在");
  int64_t whole = 0, odd = 0;
  // install() lets through just "54" and "55" for this function, so the other branch is the sell
  // side.
  if (c.param("1026") == "54") {
    int64_t at = q->last;
    if (!c.param("1041").empty()) {
      auto p = parsePrice(c.param("1041"), 3);
      if (!p || *p <= 0) return refusalFields(c.function, "-55", "委托价格不正确");
      at = *p;
    }
    const int64_t free = c.account.cashCents - c.account.frozenCents;
    // Priced and rounded up by the hand, so several hands ordered at once cannot cost more than
    // this many times the hand.
    const int64_t lotCents = tgc::renminbiCents(at, q->lot, tgc::kBuyRate);
    // With 200000.00 free and a hand at 29043.52 the division gives 6 hands, or 600 shares. The
    // tests before it avoid a division by zero and a negative quantity.
    whole = lotCents > 0 && free > 0 ? free / lotCents * q->lot : 0;
  } else {
    for (const Holding& h : c.account.holdings)
      if (h.code == code) {
        // 1250 available shares in hands of 100 give 1200 whole and 50 odd. A code not held leaves
        // both at 0.
        whole = h.available / q->lot * q->lot;
        odd = h.available % q->lot;
      }
  }
  return recordAnswer(c.function, {{"1462", std::to_string(whole)}, {"6066", std::to_string(odd)}, {"1568", "0"}});
}

// Every refusal returns before the account is touched, so a refused order leaves no trace. Keep
// new checks above the lines that freeze money or shares.
Fields TradeGatewayConnect::answerOrder(Call& c) {
  const int f = c.function;
  Account& a = c.account;
  // The empty test matters for calls that reach answer() without install(): an empty 1019 would
  // otherwise match a missing shareholder account.
  if (c.param("1021") != kConnectType || c.shareholder.empty() || c.param("1019") != c.shareholder)
    return refusalFields(f, "-61", "股东账号不正确");
  const std::string code = c.param("1036");
  auto q = quote(code);
  if (!q) return refusalFields(f, "-40", "证券代码不存在");
  const std::string side = c.param("1026");
  if (side != "0" && side != "1") return refusalFields(f, "-62", "买卖方向不正确");
  const std::string kind = c.param("6014");
  if (!(kind == "1" || kind == "2" || (kind == "3" && side == "1"))) return refusalFields(f, "-63", "委托方式不正确");
  const auto p = parsePrice(c.param("1041"), 3);
  if (!p || *p <= 0) return refusalFields(f, "-55", "委托价格不正确");
  const int64_t tick = tgc::tickOf(*p);
  // 325650 leaves 50 on a tick of 200 and is refused. The zero test must come first, as the
  // remainder by 0 is undefined.
  if (tick == 0 || *p % tick != 0) return refusalFields(f, "-56", "委托价格不符合最小价差");
  const auto quantity = parseCount(c.param("1040"));
  if (!quantity || *quantity <= 0) return refusalFields(f, "-57", "委托数量不正确");
  Holding* held = nullptr;
  for (Holding& h : a.holdings)
    if (h.code == code) held = &h;
  if (kind == "3") {
    // Taken from the available shares, not the total: once the 50 odd shares of 1250 are on sale,
    // 1200 remain and a second odd order is refused.
    const int64_t odd = held ? held->available % q->lot : 0;
    if (*quantity >= q->lot || *quantity > odd) return refusalFields(f, "-57", "零股数量不正确");
  } else if (*quantity % q->lot != 0) {
    return refusalFields(f, "-57", "委托数量必须为每手" + std::to_string(q->lot) + "股的整数倍");
  }
  const auto risk = parseCount(c.param("1396"));
  if (!risk || *risk < 1) return refusalFields(f, "-65", "风险确认编号不正确");
  // No step is remembered between requests: each one is checked anew and its number alone decides.
  // Money and shares are looked at from 3 on, so the messages may come for an order that is then
  // refused.
  if (*risk == 1) return recordAnswer(f, {{"1208", kRateRisk}});
  if (*risk == 2) return recordAnswer(f, {{"1208", kLimitRisk}});
  Order o;
  o.side = side == "0" ? 0 : 1;
  if (o.side == 0) {
    // Kept in the order so that a cancellation gives back exactly this amount. The cash itself is
    // not reduced, just the part of it that is free.
    o.frozenCents = tgc::renminbiCents(*p, *quantity, tgc::kBuyRate);
    if (o.frozenCents > a.cashCents - a.frozenCents) return refusalFields(f, "-58", "可用资金不足");
    a.frozenCents += o.frozenCents;
  } else {
    if (!held || held->available < *quantity) return refusalFields(f, "-59", "可用股份不足");
    // The quantity held stays as it is, so shares on sale still count in the market value.
    held->available -= *quantity;
  }
  o.entrustNumber = "G" + std::to_string(++next_);
  o.code = code;
  o.name = q->name;
  o.date = TradeGatewayBook::dateOf(now());
  o.time = TradeGatewayBook::timeOf(now());
  o.status = "已报";
  o.kind = kind;
  o.price = *p;
  o.quantity = *quantity;
  a.orders.push_back(o);
  return recordAnswer(f, {{"1042", o.entrustNumber}});
}

Fields TradeGatewayConnect::answerCancel(Call& c) {
  const std::string key = c.param("1800");
  if (key.empty()) return refusalFields(c.function, "-60", "撤单标识不能为空");
  for (Order& o : c.account.orders) {
    // The key is the entrust number with a "C" before it, as orderRecord writes it: G7 is
    // cancelled by "CG7". Only the caller's own orders of the day are searched.
    if ("C" + o.entrustNumber != key) continue;
    // A repeated cancellation stops here, before the money or shares could be given back a second
    // time.
    if (o.status != "已报") return refusalFields(c.function, "-60", "该委托已不可撤单");
    o.status = "已撤";
    if (o.side == 0) {
      c.account.frozenCents -= o.frozenCents;
      o.frozenCents = 0;
    } else {
      // The whole quantity goes back, since an order is placed with nothing dealt and stays so
      // while it rests.
      for (Holding& h : c.account.holdings)
        if (h.code == o.code) h.available += o.quantity;
    }
    return recordAnswer(c.function, {{"1042", o.entrustNumber}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-60", "委托不存在");
}

// Each record carries the cancel key, even for an order that is filled or cancelled; answerCancel
// decides whether it can still be used.
Fields TradeGatewayConnect::orderRecord(const Call& c, const Order& o, bool deal, bool delivery) const {
  Fields r = {{"1019", c.shareholder},
              {"1021", kConnectType},
              {"1026", std::to_string(o.side)},
              {"1028", "2"},
              {"1036", o.code},
              {"1037", o.name},
              {"1038", o.date},
              {"1039", o.time},
              {"1040", std::to_string(o.quantity)},
              {"1041", tgc::price(o.price)},
              {"1042", o.entrustNumber},
              {"1043", o.status},
              {"1047", std::to_string(o.dealt)},
              {"6014", o.kind},
              {"1800", "C" + o.entrustNumber}};
  if (deal || delivery) {
    r.emplace_back("1048", tgc::price(o.price));
    r.emplace_back("1049", tgc::money(tgc::dollarCents(o.price, o.dealt)));
    r.emplace_back("1046", o.time);
    r.emplace_back("1045", o.date);
  }
  // Settled on the dealt shares at the rate of the side: 2000 sold at 8.900 are 17800.00 dollars
  // and 15521.60 renminbi.
  if (delivery)
    r.emplace_back("1052", tgc::money(tgc::renminbiCents(o.price, o.dealt, o.side == 0 ? tgc::kBuyRate : tgc::kSellRate)));
  return r;
}

Fields TradeGatewayConnect::answerLists(Call& c) {
  const int f = c.function;
  const bool dated = f == 12662 || f == 12664 || f == 12676;
  std::string begin, end;
  if (dated) {
    begin = c.param("1022");
    end = c.param("1023");
    // Eight digits on both sides let the dates be compared as text, here and in the range test
    // below: "20251231" sorts before "20260101".
    if (begin.size() != 8 || end.size() != 8 || !parseCount(begin) || !parseCount(end))
      return refusalFields(f, "-66", "日期格式不正确");
    if (begin > end) return refusalFields(f, "-67", "开始日期不能大于结束日期");
  }
  const bool deals = f == 12660 || f == 12664 || f == 12676;
  std::vector<Fields> records;
  auto take = [&](const std::vector<Order>& from) {
    // The lists are filled oldest first, so walking them backwards gives newest first without
    // sorting.
    for (auto it = from.rbegin(); it != from.rend(); ++it) {
      const Order& o = *it;
      if (dated && (o.date < begin || o.date > end)) continue;
      if (f == 12656 && o.status != "已报") continue;
      if (deals && o.dealt <= 0) continue;
      records.push_back(orderRecord(c, o, deals, f == 12676));
    }
  };
  if (dated) {
    // The day's orders first, then the earlier ones, newest first.
    take(c.account.orders);
    take(c.account.history);
  } else {
    take(c.account.orders);
  }
  const auto first = parseCount(c.param("1206")).value_or(0);
  const auto count = parseCount(c.param("1277")).value_or(0);
  return pageAnswer(f, records, static_cast<size_t>(first), static_cast<size_t>(count));
}

Fields TradeGatewayConnect::answerCapital(Call& c) {
  if (c.param("1028") != "0") return refusalFields(c.function, "-68", "币种不正确");
  int64_t valueCents = 0, gainCents = 0;
  for (const Holding& h : c.account.holdings) {
    auto q = quote(h.code);
    // Without a quote the holding is valued at its cost, which makes its gain zero.
    const int64_t last = q ? q->last : h.cost;
    valueCents += tgc::renminbiCents(last, h.quantity, tgc::kSellRate);
    // 1250 shares bought at 298.500 and now at 325.400 give 354686.00 - 325365.00 = 29321.00
    // renminbi.
    gainCents += tgc::renminbiCents(last, h.quantity, tgc::kSellRate) - tgc::renminbiCents(h.cost, h.quantity, tgc::kSellRate);
  }
  // Frozen money is still part of the cash and shares on sale part of the holdings, so placing an
  // order does not change the total assets.
  const Account& a = c.account;
  return recordAnswer(c.function, {{"1028", "0"},
                                   {"1087", tgc::money(a.cashCents + valueCents)},
                                   {"1078", tgc::money(a.cashCents - a.frozenCents)},
                                   {"1053", tgc::money(a.frozenCents)},
                                   {"1065", tgc::money(valueCents)},
                                   {"1064", tgc::money(gainCents)}});
}

Fields TradeGatewayConnect::answerHoldings(Call& c) {
  std::vector<Fields> records;
  for (const Holding& h : c.account.holdings) {
    auto q = quote(h.code);
    const int64_t last = q ? q->last : h.cost;
    const int64_t lot = q ? q->lot : 100;
    // These amounts stay in Hong Kong dollars, unlike those of answerCapital: the same 1250 shares
    // show a gain of 33625.00 here.
    records.push_back({{"1019", c.shareholder},
                       {"1021", kConnectType},
                       {"1028", "2"},
                       {"1036", h.code},
                       {"1037", h.name},
                       {"1040", std::to_string(h.quantity)},
                       {"1061", std::to_string(h.available)},
                       {"6066", std::to_string(h.available % lot)},
                       {"1062", tgc::price(h.cost)},
                       {"1181", tgc::price(last)},
                       {"1065", tgc::money(tgc::dollarCents(last, h.quantity))},
                       {"1064", tgc::money(tgc::dollarCents(last - h.cost, h.quantity))}});
  }
  const auto first = parseCount(c.param("1206")).value_or(0);
  const auto count = parseCount(c.param("1277")).value_or(0);
  return pageAnswer(c.function, records, static_cast<size_t>(first), static_cast<size_t>(count));
}

}  // namespace quillon::tradegateway

/*
 * Answers fund requests for gateway accounts from fixed share tables and per-account state kept in
 * memory. A request enters through the routes set up by install, passes the filter in answers, and
 * reaches answer, which takes the lock, finds or seeds the account and dispatches through the
 * handler table. Handlers that trade check first and refuse early, then change holdings, record an
 * order and return its number. Cash stays in the shared book, while units, orders and the entrust
 * counter live here, so a paid subscription touches both, the money first.
 */
#include "TradeGatewayStructuredFunds.h"

#include <algorithm>
#include <cstdlib>

namespace quillon::tradegateway {

namespace trade_gateway_structured_funds_detail {

// One structured share. The parent carries its own code as family and kind "1"; the children carry
// the parent's code and kinds "2" and "3".
struct Share {
  const char* code;
  const char* name;
  const char* family;
  const char* kind;       // 6116
  int64_t fixedMilli;     // 0: priced by the exchange (or, for the parent, by its children)
};

// A fixedMilli above 0 makes this class quote the share itself; 150100 and 150101 have 0 and take
// their price from the book. The 1050 of 502010 is the mean of its children, (1012 + 1088) / 2,
// and must be changed with them by hand.
constexpr Share kShares[] = {
    {"161100", "回环分级", "161100", "1", 0},
    {"150100", "稳进分级A", "161100", "2", 0},
    {"150101", "进取分级B", "161100", "3", 0},
    {"502010", "沪环分级", "502010", "1", 1050},
    {"502011", "沪环A", "502010", "2", 1012},
    {"502012", "沪环B", "502010", "3", 1088},
};

// Listed funds in their initial offer: quoted at the offer price, subscribed with 1026 "2".
struct Offering {
  const char* code;
  const char* name;
};
// While a code stands here, answerListedOrder takes only side "2" for it and answerQuote gives it
// a flat 1.000. A code in listedFunds() but not here takes sides "0" and "1" instead.
constexpr Offering kOfferings[] = {{"159300", "回环新兴产业ETF"}};

// Null means the code is not in its initial offer; callers also use the result as a plain yes or
// no.
const Offering* offering(const std::string& code) {
  for (const Offering& o : kOfferings)
    if (code == o.code) return &o;
  return nullptr;
}

const Share* share(const std::string& code) {
  for (const Share& s : kShares)
    if (code == s.code) return &s;
  return nullptr;
}

// A family: the parent, its two classes, the A:B ratio and the net values (ten-thousandths).
struct Family {
  const char* parent;
  const char* a;
  const char* b;
  // Kept as published to clients, not in lowest terms; arithmetic on lots goes through reduced().
  int64_t ratioA, ratioB;
  int64_t navParent, navA, navB;
};
// The parent's net value is the mean of the children's weighted by the ratio: (4 x 10120 + 6 x
// 10380) / 10 = 10276, and (5 x 10120 + 5 x 10880) / 10 = 10500. Nothing computes this, so a
// change to one value has to be carried to the others.
constexpr Family kFamilies[] = {
    {"161100", "150100", "150101", 4, 6, 10276, 10120, 10380},
    {"502010", "502011", "502012", 5, 5, 10500, 10120, 10880},
};

// Matches the parent and both classes alike, so a caller that accepts only parents must also
// compare the code with f->parent.
const Family* familyOf(const std::string& code) {
  for (const Family& f : kFamilies)
    if (code == f.parent || code == f.a || code == f.b) return &f;
  return nullptr;
}

std::string nameOf(const char* code) {
  // An unknown code is its own name, so a record never has an empty name for a code that was
  // given.
  const Share* s = share(code);
  return s ? s->name : code;
}

int64_t gcd(int64_t a, int64_t b) {
  // Euclid's algorithm: (4, 6) becomes (6, 4), (4, 2), (2, 0) and gives 2. Two zeros give 0, which
  // reduced() tests before dividing.
  while (b != 0) {
    const int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// The ratio in lowest terms.
std::pair<int64_t, int64_t> reduced(const Family& f) {
  // 4:6 becomes 2:3, so a lot is 5 units; 5:5 becomes 1:1, a lot of 2. An all-zero ratio yields
  // {0, 0}, and callers must test for that before they divide by it.
  const int64_t g = gcd(f.ratioA, f.ratioB);
  return g > 0 ? std::pair<int64_t, int64_t>{f.ratioA / g, f.ratioB / g} : std::pair<int64_t, int64_t>{0, 0};
}

// Ten-thousandths as "1.0276".
std::string navText(int64_t v) {
  std::string frac = std::to_string(v % 10000);
  // Without the padding 10276 would read "1.276" instead of "1.0276". The value must not be
  // negative, since the remainder would then bring its own sign into the fraction.
  frac.insert(0, 4 - frac.size(), '0');
  return std::to_string(v / 10000) + "." + frac;
}

std::string centsText(int64_t cents) {
  std::string frac = std::to_string(cents % 100);
  // Pads a single digit, so 980005 cents read "9800.05". As in navText, the amount must not be
  // negative.
  frac.insert(0, 2 - frac.size(), '0');
  return std::to_string(cents / 100) + "." + frac;
}

// The business type of an order as the lists name it (the broker's entrust types: "0" buy, "1"
// sell, "10" subscription, "11" redemption; a split and a merge by name).
std::string listKind(const std::string& kind) {
  // Translates the request's 1026 code kept in Order::kind into the code the lists show; the two
  // numberings differ, so "4" is shown as "0". A kind not named here passes through unchanged.
  if (kind == "4") return "0";
  if (kind == "5") return "1";
  if (kind == "2") return "10";
  if (kind == "3") return "11";
  if (kind == "6") return "分拆";
  if (kind == "7") return "合并";
  return kind;
}

// The fields every record of a family carries.
void addFamilyFields(Fields& r, const Family& f) {
  // Appends after whatever the record already holds, so the caller puts its own leading fields in
  // first. The ratio goes out unreduced, as 4 and 6.
  r.insert(r.end(), {{"6111", f.parent},
                     {"6112", f.a},
                     {"6113", f.b},
                     {"6114", std::to_string(f.ratioA)},
                     {"6115", std::to_string(f.ratioB)},
                     {"6119", navText(f.navParent)},
                     {"6120", navText(f.navA)},
                     {"6121", navText(f.navB)},
                     {"6122", nameOf(f.a)},
                     {"6123", nameOf(f.b)},
                     {"6128", nameOf(f.parent)}});
}

std::string marketOf(const std::string& code) {
  // The first digit decides: 5, 6 or 9 gives "3", the Shanghai market of 502010, and the rest "2",
  // the Shenzhen market of 161100. An empty code also gives "2".
  return !code.empty() && (code[0] == '5' || code[0] == '6' || code[0] == '9') ? "3" : "2";
}

// Brings a quote with any number of decimals to thousandths: 105 with 2 decimals becomes 1050,
// while 10276 with 4 becomes 1027, the last digit being cut and not rounded.
int64_t toMilli(int64_t value, int decimals) {
  while (decimals < 3) value *= 10, ++decimals;
  while (decimals > 3) value /= 10, --decimals;
  return value;
}

// Thousandths as text with `decimals` (2 or 3) places.
std::string milliText(int64_t milli, int decimals = 3) {
  const bool negative = milli < 0;
  // The digits are made from the magnitude and the sign is put in front once, so -5 reads "-0.005"
  // even though its whole part is 0.
  int64_t a = negative ? -milli : milli;
  // Rounds half away from zero to the cent: 1045 becomes 105 and reads "1.05", and -1045 reads
  // "-1.05".
  if (decimals == 2) a = (a + 5) / 10;
  const int64_t p = decimals == 2 ? 100 : 1000;
  std::string frac = std::to_string(a % p);
  frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
  return (negative ? "-" : "") + std::to_string(a / p) + "." + frac;
}

// The page [1206, 1206 + 1277) of `all` (count 0: to the end), with the total.
Fields pageOf(int function, const std::vector<Fields>& all, const std::string& start, const std::string& count) {
  // A start or count that does not parse counts as 0, that is, from the first record and without a
  // limit.
  const size_t first = static_cast<size_t>(parseCount(start).value_or(0));
  const size_t n = static_cast<size_t>(parseCount(count).value_or(0));
  std::vector<Fields> page;
  // A start beyond the end gives an empty page, not a refusal. With 7 records, start 5 and count
  // 3, records 5 and 6 go out.
  for (size_t i = first; i < all.size() && (n == 0 || page.size() < n); ++i) page.push_back(all[i]);
  Fields rest;
  // The total is that of the full list and not of the page, so a client can tell whether more
  // pages follow.
  appendList(rest, page, all.size());
  return answerFields(function, rest);
}

}  // namespace trade_gateway_structured_funds_detail

namespace tgsf = trade_gateway_structured_funds_detail;

const std::set<std::string>& TradeGatewayStructuredFunds::listedFunds() {
  static const std::set<std::string> codes = {"510100", "159100"};
  return codes;
}

const TradeGatewayStructuredFunds::Handlers& TradeGatewayStructuredFunds::handlers() {
  using S = TradeGatewayStructuredFunds;
  // 12914 and 12920 share answerDeals, which tells them apart by c.function. answerSubscription
  // and answerStructuredPositions have no entry, because answerStructuredOrder and
  // answerListedPositions pass requests on to them.
  static const Handlers table = {
      {11102, &S::answerQuote},           {11110, &S::answerMaxQuantity},     {11146, &S::answerListedPositions},
      {12018, &S::answerListedOrder},
      {12902, &S::answerHoldings},        {12906, &S::answerStructuredOrder}, {12910, &S::answerCancel},
      {12912, &S::answerOrders},          {12914, &S::answerDeals},           {12918, &S::answerHistoryOrders},
      {12920, &S::answerDeals},           {18010, &S::answerFamily},          {12922, &S::answerSplitAmount},
      {12908, &S::answerSplit}};
  return table;
}

bool TradeGatewayStructuredFunds::answers(int function, const Fields& params) {
  if (!handlers().count(function)) return false;
  // Routing is decided from the code alone and reads no account state, so it needs no lock.
  const std::string code = paramOf(params, "1036");
  if (function == 11146) return listedFunds().count(code) > 0 || tgsf::share(code) != nullptr;
  if (function == 11102 || function == 11110) {
    const tgsf::Share* s = tgsf::share(code);
    // 150100 and 150101 fail both tests and are left to other routes for quotes and maximum
    // quantities; the parent 161100 passes by its kind although its fixed price is 0.
    const bool quotedHere = s && (s->fixedMilli > 0 || std::string(s->kind) == "1");
    // A fund in its offer is only quoted here; its 11110 is not taken.
    return quotedHere || (function == 11102 && tgsf::offering(code));
  }
  // The remaining functions are taken whatever the code, and their handlers refuse a code they
  // don't know or answer with an empty list.
  return true;
}

// The second lambda keeps a pointer to this object, so the object must outlive the routes it is
// installed in.
void TradeGatewayStructuredFunds::install(GatewayRoutes& routes) {
  // 11102 and 11146 of a structured or listed fund's code come here before the cash book.
  routes.addForAccount(
      handlers(), [](const GatewayRequest& r) { return answers(r.function, r.fields); },
      [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r.fields, account); });
}

// Creates an account's state on its first request. The caller must hold mutex_, as this changes
// accounts_ and nextEntrust_. The reference stays good while other accounts are added, since a
// std::map does not move its elements.
TradeGatewayStructuredFunds::Account& TradeGatewayStructuredFunds::accountOf(const std::string& account) {
  auto it = accounts_.find(account);
  if (it != accounts_.end()) return it->second;
  Account a;
  // Only the demonstration account is seeded; the others start with no holdings and no orders.
  if (account == "880001") {
    auto hold = [&](std::map<std::string, Holding>& into, const std::string& code, int64_t quantity, int64_t costMilli) {
      Holding h;
      h.code = code;
      h.shareholder = tgsf::marketOf(code) == "3" ? "A123456789" : "0123456789";
      h.quantity = h.available = quantity;
      h.costMilli = costMilli;
      into[code] = h;
    };
    hold(a.structured, "161100", 10000, 980);
    hold(a.structured, "150100", 5000, 1002);
    hold(a.structured, "150101", 5000, 905);
    hold(a.structured, "502010", 20000, 1000);
    hold(a.structured, "502012", 3000, 1120);
    hold(a.listed, "159100", 20000, 1050);
    Order o;
    // One counter serves all accounts, so an entrust number is unique across them, and the seeded
    // numbers depend on what was numbered before this account's first request.
    o.entrustNumber = std::to_string(nextEntrust_++);
    o.code = "150101";
    o.kind = "4";
    o.priceMilli = 800;
    o.quantity = 1000;
    o.back = "SF" + o.entrustNumber;
    o.date = TradeGatewayBook::dateOf(book_.nowSeconds());
    o.time = "093015";
    a.orders.push_back(o);
    // Earlier days: a deal of 150100 and an on-exchange subscription of 161100.
    Order deal = o;
    // The copy keeps kind "4", so this is a buy; the fields that make it a finished order of an
    // earlier day are replaced below.
    deal.entrustNumber = std::to_string(nextEntrust_++);
    deal.code = "150100";
    deal.priceMilli = 1002;
    deal.quantity = deal.dealQuantity = 5000;
    // 5000 units at 1002 thousandths are 5,010,000 thousandths, or 501000 cents.
    deal.dealCents = 501000;
    deal.resting = false;
    deal.done = true;
    deal.date = TradeGatewayBook::dateOf(book_.nowSeconds() - 12 * 86400);
    deal.time = "101500";
    // Put in front so that the vector runs from the oldest order to the newest; the lists send
    // orders in vector order without sorting them.
    a.orders.insert(a.orders.begin(), deal);
    Order subscribed = deal;
    subscribed.entrustNumber = std::to_string(nextEntrust_++);
    subscribed.code = "161100";
    subscribed.kind = "2";
    subscribed.priceMilli = 980;
    // A subscription is placed in money, so the quantity is 0 and orderRecord shows amountText
    // instead. 10000 units at 980 thousandths give the 980000 cents below and the same "9800.00".
    subscribed.quantity = 0;
    subscribed.amountText = "9800.00";
    subscribed.dealQuantity = 10000;
    subscribed.dealCents = 980000;
    subscribed.date = TradeGatewayBook::dateOf(book_.nowSeconds() - 20 * 86400);
    subscribed.time = "140210";
    a.orders.insert(a.orders.begin(), subscribed);
  }
  return accounts_[account] = std::move(a);
}

std::optional<BookQuote> TradeGatewayStructuredFunds::quote(const std::string& code) const {
  return book_.quoteOf(code);
}

// A code outside the share table goes straight to the book. For a share, a fixed price comes
// first, then the mean for a parent, then the book's quote.
std::optional<int64_t> TradeGatewayStructuredFunds::priceMilli(const std::string& code) const {
  const tgsf::Share* s = tgsf::share(code);
  if (!s) {
    if (auto q = quote(code)) return tgsf::toMilli(q->last, q->decimals);
    return std::nullopt;
  }
  if (s->fixedMilli > 0) return s->fixedMilli;
  if (std::string(s->kind) == "1") {
    // The recursion ends after one step, because both children have a fixed price of 0 and are not
    // parents, and so fall through to the book. Prices of 1002 and 905 give 953, the half being
    // cut. The pair is written out, so another parent with no fixed price would need its own
    // children here.
    auto a = priceMilli("150100"), b = priceMilli("150101");
    if (a && b) return (*a + *b) / 2;
    // With either child unquoted the parent counts as 1.000, so a parent always has a price.
    return 1000;
  }
  if (auto q = quote(code)) return tgsf::toMilli(q->last, q->decimals);
  return std::nullopt;
}

Fields TradeGatewayStructuredFunds::answer(int function, const Fields& params, const GatewayAccount& gatewayAccount) {
  // Held through the whole handler, because the Call refers straight into accounts_. The mutex is
  // not recursive, so a handler must not call answer again.
  std::lock_guard<std::mutex> lock(mutex_);
  Call call{{function, params}, gatewayAccount, accountOf(gatewayAccount.account)};
  return answerFromTable(*this, handlers(), call);
}

Fields TradeGatewayStructuredFunds::holdingRecord(const Holding& h, const std::string& name, int64_t price) {
  // Thousandths times units stay thousandths until milliText rounds them to cents: 10000 units at
  // 980 give 9,800,000 and read "9800.00". A price below cost gives a negative 1064.
  const int64_t value = price * h.quantity, cost = h.costMilli * h.quantity;
  return Fields{{"1019", h.shareholder},         {"1021", tgsf::marketOf(h.code)},
                {"1036", h.code},                {"1037", name},
                {"1040", std::to_string(h.quantity)}, {"1061", std::to_string(h.available)},
                {"1062", tgsf::milliText(h.costMilli)}, {"1181", tgsf::milliText(price)},
                {"1065", tgsf::milliText(value, 2)},
                {"1064", tgsf::milliText(value - cost, 2)}};
}

Fields TradeGatewayStructuredFunds::answerListedPositions(Call& c) {
  const std::string code = c.param("1036");
  // answers() lets in listed funds and structured shares alike, and this line parts the two.
  if (!listedFunds().count(code)) return answerStructuredPositions(c);
  std::vector<Fields> all;
  auto it = c.state.listed.find(code);
  const std::string shareholder = c.param("1019");
  // An empty 1019 matches any shareholder. Holdings are kept by code, so there is one record at
  // most.
  if (it != c.state.listed.end() && (shareholder.empty() || shareholder == it->second.shareholder)) {
    auto q = quote(code);
    // Without a price the cost stands in, which makes the profit 0 rather than a loss of the full
    // value.
    all.push_back(holdingRecord(it->second, q ? q->name : code, priceMilli(code).value_or(it->second.costMilli)));
  }
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerQuote(Call& c) {
  const std::string code = c.param("1036");
  const tgsf::Share* s = tgsf::share(code);
  const tgsf::Offering* offer = tgsf::offering(code);
  const int64_t last = offer ? 1000 : priceMilli(code).value_or(1000);
  // The limits below follow from this price in whole thousandths with the rest cut: 1012 gives
  // 1.113 and 0.910. answerStructuredOrder computes its bounds in the same way, so an order at a
  // shown limit is accepted.
  const int64_t prev = s && s->fixedMilli > 0 ? s->fixedMilli : last;
  Fields r = {{"1036", code},
              {"1037", offer ? offer->name : s ? s->name : code},
              {"1181", tgsf::milliText(last)},
              {"1178", tgsf::milliText(prev)},
              {"1172", tgsf::milliText(prev * 11 / 10)},
              {"1173", tgsf::milliText(prev * 9 / 10)},
              {"1021", tgsf::marketOf(code)}};
  // The tags are listed one by one because they are not consecutive: the bid prices jump from 1158
  // to 1160.
  static const char* bidPrice[5] = {"1156", "1157", "1158", "1160", "1161"};
  static const char* bidVolume[5] = {"1151", "1152", "1153", "1154", "1155"};
  static const char* askPrice[5] = {"1167", "1168", "1169", "1170", "1171"};
  static const char* askVolume[5] = {"1162", "1163", "1164", "1165", "1166"};
  for (int i = 0; i < 5; ++i) {
    // Level i lies i + 1 thousandths from the latest price: at 1012 the best bid is 1.011 and the
    // best ask 1.013. The volumes are made up from the level number.
    r.emplace_back(bidPrice[i], tgsf::milliText(last - i - 1));
    r.emplace_back(bidVolume[i], std::to_string(120 + 35 * i));
    r.emplace_back(askPrice[i], tgsf::milliText(last + i + 1));
    r.emplace_back(askVolume[i], std::to_string(90 + 40 * i));
  }
  Fields rest;
  appendList(rest, {r});
  rest.emplace_back("3801", "3");
  return answerFields(c.function, rest);
}

Fields TradeGatewayStructuredFunds::answerHoldings(Call& c) {
  std::vector<Fields> all;
  auto add = [&](const std::string& code, const Holding& h) {
    const tgsf::Share* s = tgsf::share(code);
    const int64_t price = priceMilli(code).value_or(h.costMilli);
    Fields r = holdingRecord(h, s ? s->name : code, price);
    Fields out = {{"1090", code}, {"1091", s ? s->name : code}, {"6116", s ? s->kind : ""}};
    if (const tgsf::Family* f = tgsf::familyOf(code)) tgsf::addFamilyFields(out, *f);
    // Reuses the plain holding record but fits it to this list: the code and name are dropped,
    // having gone out as 1090 and 1091, and the quantity moves from 1040 to 1060.
    for (const auto& [tag, value] : r) {
      if (tag == "1036" || tag == "1037") continue;
      out.emplace_back(tag == "1040" ? "1060" : tag, value);
    }
    all.push_back(std::move(out));
  };
  for (const auto& [code, h] : c.state.structured) add(code, h);
  // Subscribed units stand after the held ones, as a further record of their family.
  for (const auto& [code, h] : c.state.pending) add(code, h);
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerStructuredPositions(Call& c) {
  const std::string code = c.param("1036"), shareholder = c.param("1019");
  std::vector<Fields> all;
  auto it = c.state.structured.find(code);
  // Looks only at structured, so subscribed units still in pending don't show here, though
  // answerHoldings lists them.
  if (it != c.state.structured.end() && (shareholder.empty() || shareholder == it->second.shareholder))
    all.push_back(holdingRecord(it->second, tgsf::nameOf(code.c_str()), priceMilli(code).value_or(it->second.costMilli)));
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

// Records an order under the next entrust number, resting and not done. A caller whose business is
// finished at once must set resting, done and the deal fields itself. The reference points into a
// vector and is good only until the next order is added.
TradeGatewayStructuredFunds::Order& TradeGatewayStructuredFunds::book(Call& c, const std::string& code,
                                                                       const std::string& kind, int64_t priceMilli,
                                                                       int64_t quantity) {
  Order o;
  o.entrustNumber = std::to_string(nextEntrust_++);
  o.code = code;
  o.kind = kind;
  o.priceMilli = priceMilli;
  o.quantity = quantity;
  o.back = "SF" + o.entrustNumber;
  o.date = TradeGatewayBook::dateOf(book_.nowSeconds());
  o.time = TradeGatewayBook::timeOf(book_.nowSeconds());
  c.state.orders.push_back(o);
  return c.state.orders.back();
}

Fields TradeGatewayStructuredFunds::orderRecord(const Order& o) {
  return {{"1042", o.entrustNumber},
          {"1090", o.code},
          {"1091", tgsf::nameOf(o.code.c_str())},
          {"1026", tgsf::listKind(o.kind)},
          {"1041", tgsf::milliText(o.priceMilli)},
          {"1040", o.amountText.empty() ? std::to_string(o.quantity) : o.amountText},
          {"1043", o.done ? "已成" : (o.resting ? "已报" : "已撤")},
          {"1038", o.date},
          {"1039", o.time},
          {"1800", o.back}};
}

std::vector<Fields> TradeGatewayStructuredFunds::ordersBetween(const Account& a, const std::string& begin,
                                                               const std::string& end, bool deals) const {
  std::vector<Fields> all;
  for (const Order& o : a.orders) {
    // Dates are yyyyMMdd text, so comparing them as strings follows the calendar. Both bounds are
    // included, and an empty one is open.
    if ((!begin.empty() && o.date < begin) || (!end.empty() && o.date > end)) continue;
    if (!deals) {
      all.push_back(orderRecord(o));
      continue;
    }
    if (!o.done) continue;
    all.push_back({{"1042", o.entrustNumber},
                   {"1090", o.code},
                   {"1091", tgsf::nameOf(o.code.c_str())},
                   {"1026", tgsf::listKind(o.kind)},
                   {"1048", tgsf::milliText(o.priceMilli)},
                   {"1047", std::to_string(o.dealQuantity)},
                   {"1049", tgsf::centsText(o.dealCents)},
                   {"1045", o.date},
                   {"1046", o.time}});
  }
  return all;
}

Fields TradeGatewayStructuredFunds::answerDeals(Call& c) {
  const std::string today = TradeGatewayBook::dateOf(book_.nowSeconds());
  const bool history = c.function == 12920;
  // Today as both bounds narrows the list to one day; only 12920 reads the dates of the request.
  const auto all = ordersBetween(c.state, history ? c.param("1022") : today, history ? c.param("1023") : today, true);
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerHistoryOrders(Call& c) {
  const auto all = ordersBetween(c.state, c.param("1022"), c.param("1023"), false);
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerFamily(Call& c) {
  std::vector<Fields> all;
  // An unknown code gives an empty list, not a refusal. For a class, 1090 repeats the requested
  // code while 1091 is the parent's name.
  if (const tgsf::Family* f = tgsf::familyOf(c.param("1090"))) {
    Fields r = {{"1090", c.param("1090")}, {"1091", tgsf::nameOf(f->parent)}};
    tgsf::addFamilyFields(r, *f);
    all.push_back(std::move(r));
  }
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerSplitAmount(Call& c) {
  const std::string code = c.param("1090"), action = c.param("1026");
  const tgsf::Family* f = tgsf::familyOf(code);
  if (!f || code != f->parent) return refusalFields(c.function, "-90", "该代码不是分级母基金");
  // Uses find and not operator[], so that asking about a share doesn't leave an empty holding in
  // the account.
  auto available = [&](const char* share) -> int64_t {
    auto it = c.state.structured.find(share);
    return it == c.state.structured.end() ? 0 : it->second.available;
  };
  Fields r = {{"1090", code}};
  if (action == "1") {
    auto pending = c.state.pending.find(code);
    r.emplace_back("1462", std::to_string(available(f->parent)));
    r.emplace_back("6127", tgsf::centsText(c.state.todayCents[code]));
    r.emplace_back("6126", std::to_string(pending == c.state.pending.end() ? 0 : pending->second.quantity));
  } else if (action == "2") {
    const auto [a, b] = tgsf::reduced(*f);
    // Whole sets are limited by the scarcer class. With 5000 of each at 2:3, min(2500, 1666) =
    // 1666 sets make 8330 parent units. The test for 0 guards the divisions.
    const int64_t sets = a > 0 && b > 0 ? std::min(available(f->a) / a, available(f->b) / b) : 0;
    r.emplace_back("1462", std::to_string(sets * (a + b)));
  } else {
    return refusalFields(c.function, "-91", "业务类别无效");
  }
  return recordAnswer(c.function, std::move(r));
}

Fields TradeGatewayStructuredFunds::answerSplit(Call& c) {
  const std::string code = c.param("1090"), flag = c.param("1026");
  const tgsf::Family* f = tgsf::familyOf(code);
  if (!f || code != f->parent) return refusalFields(c.function, "-90", "该代码不是分级母基金");
  if (flag != "1" && flag != "2") return refusalFields(c.function, "-91", "业务类别无效");
  const std::string market = tgsf::marketOf(code);
  bool hasShareholder = false;
  for (const Shareholder& h : c.account.shareholders)
    if (h.account == c.param("1019") && h.market == market) hasShareholder = true;
  if (!hasShareholder) return refusalFields(c.function, "-82", "股东账号不存在");
  // A count that does not parse is refused together with a wrong multiple, and lot == 0 is tested
  // before the remainder is taken, which would otherwise divide by zero.
  const auto units = parseCount(c.param("1040"));
  const auto [a, b] = tgsf::reduced(*f);
  const int64_t lot = a + b;
  if (!units || *units <= 0 || lot == 0 || *units % lot != 0)
    return refusalFields(c.function, "-92", "数量必须为" + std::to_string(lot) + "份的整数倍");
  // The minimum sizes hold for splits only; a merge just needs whole lots. They are checked before
  // the holdings, so a split that is too small gets -93 even when the units are missing as well.
  if (flag == "1" && market == "2" && *units < 100) return refusalFields(c.function, "-93", "分拆数量不能少于100份");
  if (flag == "1" && market == "3" && (*units < 50000 || *units % 100 != 0))
    return refusalFields(c.function, "-93", "分拆数量须不少于50000份且为100份的整数倍");
  // Finds a holding or opens it; an empty code marks one that operator[] has just made. A new
  // holding takes the current price as its cost, or 1000 without one.
  auto holding = [&](const char* share) -> Holding& {
    Holding& h = c.state.structured[share];
    if (h.code.empty()) {
      h.code = share;
      h.shareholder = c.param("1019");
      h.costMilli = priceMilli(share).value_or(1000);
    }
    return h;
  };
  // Splitting 1000 units of 161100 at 2:3 makes 200 sets, that is 400 of A and 600 of B, so the
  // number of units is the same before and after.
  const int64_t sets = *units / lot;
  auto available = [&](const char* share) {
    auto it = c.state.structured.find(share);
    return it == c.state.structured.end() ? 0 : it->second.available;
  };
  if (flag == "1") {
    // Checked through available() before holding() is called, so a refused request neither changes
    // nor creates a holding.
    if (available(f->parent) < *units) return refusalFields(c.function, "-94", "可分拆数量不足");
    Holding& parent = holding(f->parent);
    parent.quantity -= *units;
    parent.available -= *units;
    for (auto [share, n] : {std::pair<const char*, int64_t>{f->a, sets * a}, {f->b, sets * b}}) {
      Holding& h = holding(share);
      h.quantity += n;
      h.available += n;
    }
  } else {
    // Both classes are checked before either is reduced; a merge must not take A and then fail on
    // B.
    if (available(f->a) < sets * a || available(f->b) < sets * b) return refusalFields(c.function, "-95", "可合并数量不足");
    for (auto [share, n] : {std::pair<const char*, int64_t>{f->a, sets * a}, {f->b, sets * b}}) {
      Holding& h = holding(share);
      h.quantity -= n;
      h.available -= n;
    }
    // Inserting into the map leaves earlier references valid, but erasing would not, so emptied
    // holdings are removed only after the last use of these references.
    Holding& parent = holding(f->parent);
    parent.quantity += *units;
    parent.available += *units;
  }
  // Holdings that are gone leave the list.
  std::erase_if(c.state.structured, [](const auto& entry) { return entry.second.quantity <= 0; });
  // Split and merge have no price or amount, so their deals show 0 for both; 1040 and 1047 give
  // the parent units.
  Order& o = book(c, code, flag == "1" ? "6" : "7", 0, *units);
  o.resting = false;
  o.done = true;
  o.dealQuantity = *units;
  Fields rest;
  appendList(rest, {{{"1042", o.entrustNumber}}});
  return answerFields(c.function, rest);
}

Fields TradeGatewayStructuredFunds::answerSubscription(Call& c) {
  constexpr int function = 12906;
  const std::string code = c.param("1090"), kind = c.param("1026");
  const tgsf::Family* f = tgsf::familyOf(code);
  if (!f || code != f->parent) return refusalFields(function, "-87", "该基金不能场内申购赎回");
  const int64_t nav = f->navParent;
  const std::string market = tgsf::marketOf(code);
  std::string holder;
  // The shareholder account must belong to this customer and to the fund's market; holder stays
  // empty otherwise.
  for (const Shareholder& h : c.account.shareholders)
    if (h.account == c.param("1019") && h.market == market) holder = h.account;
  if (holder.empty()) return refusalFields(function, "-82", "股东账号不存在");
  if (kind == "2") {
    const auto money = parsePrice(c.param("1040"), 2);
    if (!money || *money <= 0) return refusalFields(function, "-72", "申购金额无效");
    // Whole units at the gateway's net value.
    const int64_t units = *money * 100 / nav;
    // Cents times 100 are ten-thousandths, the scale of the net value: 1000.00 is 100000 cents,
    // and 10,000,000 / 10276 gives 973 units. At this net value 1.02 buys nothing and is refused,
    // while 1.03 buys one unit.
    if (units < 1) return refusalFields(function, "-88", "申购金额不足一份");
    // Funds are tested and taken inside one callback on the book, and units are added only after
    // it succeeds, so a refusal leaves this account's holdings as they were.
    const bool paid = book_.update(c.account.account, [&](BookAccount& account) {
      if (*money > account.moneyCents - account.frozenCents) return false;
      account.moneyCents -= *money;
      return true;
    });
    if (!paid) return refusalFields(function, "-85", "可用资金不足");
    // New units go to pending with available left at 0. Redemption and split read only structured,
    // so they can't use them.
    Holding& h = c.state.pending[code];
    if (h.code.empty()) {
      h.code = code;
      h.shareholder = holder;
      h.costMilli = nav / 10;
    }
    h.quantity += units;
    c.state.todayCents[code] += *money;
    Order& o = book(c, code, "2", nav / 10, 0);
    o.resting = false;
    o.done = true;
    o.amountText = tgsf::centsText(*money);
    o.dealQuantity = units;
    o.dealCents = *money;
    Fields rest;
    appendList(rest, {{{"1042", o.entrustNumber}}});
    return answerFields(function, rest);
  }
  const auto units = parseCount(c.param("1040"));
  if (!units || *units <= 0) return refusalFields(function, "-72", "赎回份额无效");
  auto it = c.state.structured.find(code);
  // Tests for a missing holding first, as the second condition reads through the iterator.
  if (it == c.state.structured.end() || it->second.available < *units) return refusalFields(function, "-74", "可赎份额不足");
  it->second.available -= *units;
  it->second.quantity -= *units;
  if (it->second.quantity <= 0) c.state.structured.erase(it);
  Order& o = book(c, code, "3", nav / 10, *units);
  o.resting = false;
  o.done = true;
  o.dealQuantity = *units;
  // Units times ten-thousandths divided by 100 are cents: 1000 x 10276 / 100 = 102760, or 1027.60.
  // The amount is recorded in the order only; the cash book is not credited.
  o.dealCents = *units * nav / 100;
  Fields rest;
  appendList(rest, {{{"1042", o.entrustNumber}}});
  return answerFields(function, rest);
}

Fields TradeGatewayStructuredFunds::answerOrders(Call& c) {
  const bool restingOnly = c.param("1214") == "1";
  const std::string today = TradeGatewayBook::dateOf(book_.nowSeconds());
  std::vector<Fields> all;
  for (const Order& o : c.state.orders) {
    // Orders of earlier days stay in the same vector and are left out here by date;
    // answerHistoryOrders reaches them.
    if (o.date != today || (restingOnly && !o.resting)) continue;
    all.push_back(orderRecord(o));
  }
  return tgsf::pageOf(c.function, all, c.param("1206"), c.param("1277"));
}

Fields TradeGatewayStructuredFunds::answerCancel(Call& c) {
  for (Order& o : c.state.orders) {
    if (o.entrustNumber != c.param("1042")) continue;
    // A finished or already cancelled order and a wrong back parameter leave the loop for the same
    // refusal as an unknown number. A second cancellation of one order is thus refused.
    if (!o.resting || o.back != c.param("1800")) break;
    // There is nothing to give back, because a resting order has reserved neither money nor units.
    o.resting = false;
    return recordAnswer(c.function, {{"1042", o.entrustNumber}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-61", "该委托不能撤单");
}

Fields TradeGatewayStructuredFunds::answerListedOrder(Call& c) {
  constexpr int function = 12018;
  const std::string code = c.param("1036"), side = c.param("1026");
  const bool inOffer = tgsf::offering(code) != nullptr;
  if (!listedFunds().count(code) && !inOffer) return refusalFields(function, "-70", "该代码不是场内基金");
  // Both sides must agree: a fund in its offer takes only "2", and a fund outside it takes
  // anything but "2". Later branches can therefore read "2" as an initial-offer subscription.
  if (inOffer != (side == "2"))
    return refusalFields(function, "-76", inOffer ? "该基金尚在认购期，请使用场内认购" : "该基金不在认购期");
  bool hasShareholder = false;
  // Three things must fit: the account number, the market of the fund, and the market the request
  // itself names in 1021.
  for (const Shareholder& s : c.account.shareholders)
    if (s.account == c.param("1019") && s.market == tgsf::marketOf(code) && c.param("1021") == s.market)
      hasShareholder = true;
  if (!hasShareholder) return refusalFields(function, "-71", "股东账号不存在");
  if (side == "0" || side == "2") {
    const auto money = parsePrice(c.param("1040"), 3);
    if (!money || *money <= 0) return refusalFields(function, "-72", side == "2" ? "认购金额无效" : "申购金额无效");
    // The amount is read with three decimals and the last is cut: 100.005 is 100005 thousandths
    // and becomes 10000 cents.
    const int64_t cents = *money / 10;
    const bool paid = book_.update(c.account.account, [&](BookAccount& book) {
      if (cents > book.moneyCents - book.frozenCents) return false;
      book.moneyCents -= cents;
      return true;
    });
    if (!paid) return refusalFields(function, "-73", "可用资金不足");
    if (inOffer) {
      // Subscribed money waits for the fund's listing; no shares yet.
      c.state.subscribedCents[code] += cents;
    } else {
      Holding& h = c.state.listed[code];
      if (h.code.empty()) {
        h.code = code;
        h.shareholder = c.param("1019");
        h.costMilli = priceMilli(code).value_or(1000);
      }
    }
  } else if (side == "1") {
    const auto shares = parseCount(c.param("1040"));
    if (!shares || *shares <= 0) return refusalFields(function, "-72", "赎回份额无效");
    auto it = c.state.listed.find(code);
    if (it == c.state.listed.end() || it->second.available < *shares) return refusalFields(function, "-74", "可赎份额不足");
    it->second.available -= *shares;
  } else {
    return refusalFields(function, "-75", "委托方向无效");
  }
  Fields rest;
  // Takes a number from the shared counter but adds no Order, so these requests don't appear in
  // the structured order lists and can't be cancelled by 12910.
  appendList(rest, {{{"1042", std::to_string(nextEntrust_++)}, {"1208", "委托已受理"}}});
  return answerFields(function, rest);
}

Fields TradeGatewayStructuredFunds::answerMaxQuantity(Call& c) {
  const auto price = parsePrice(c.param("1041"), 3);
  if (!price || *price <= 0) return refusalFields(c.function, "-42", "委托价格不正确");
  const BookAccount book = book_.account(c.account.account);
  // A lot of 100 shares costs price (milli) x 100 / 1000 yuan, price / 10 in cents.
  const int64_t lotCents = *price * 100 / 10;
  // Dividing before multiplying keeps whole lots: at 1.012 a lot costs 10120 cents, so 100000 free
  // cents buy 9 lots, or 900. Frozen money above the balance counts as 0 and not as a negative
  // quantity.
  const int64_t amount = lotCents > 0 ? std::max<int64_t>(book.moneyCents - book.frozenCents, 0) / lotCents * 100 : 0;
  Fields rest;
  appendList(rest, {{{"1061", std::to_string(amount)}}});
  return answerFields(c.function, rest);
}

Fields TradeGatewayStructuredFunds::answerStructuredOrder(Call& c) {
  constexpr int function = 12906;
  const std::string code = c.param("1090"), kind = c.param("1026");
  const tgsf::Share* s = tgsf::share(code);
  if (!s) return refusalFields(function, "-80", "该代码不是分级基金");
  // Branches off before the price check, since subscriptions and redemptions use the net value and
  // ignore 1041.
  if (kind == "2" || kind == "3") return answerSubscription(c);
  if (kind != "4" && kind != "5") return refusalFields(function, "-81", "委托类别无效");
  bool hasShareholder = false;
  for (const Shareholder& h : c.account.shareholders)
    if (h.account == c.param("1019") && h.market == tgsf::marketOf(code)) hasShareholder = true;
  if (!hasShareholder) return refusalFields(function, "-82", "股东账号不存在");
  const auto price = parsePrice(c.param("1041"), 3);
  // The bounds come from the current price in whole thousandths: 1012 allows 910 to 1113, both
  // included.
  const int64_t reference = s->fixedMilli > 0 ? s->fixedMilli : priceMilli(code).value_or(1000);
  if (!price || *price < reference * 9 / 10 || *price > reference * 11 / 10)
    return refusalFields(function, "-83", "委托价格超出涨跌停限制");
  const auto quantity = parseCount(c.param("1040"));
  if (!quantity || *quantity <= 0 || *quantity % 100 != 0) return refusalFields(function, "-84", "委托数量必须为100份的整数倍");
  if (kind == "4") {
    const BookAccount book = book_.account(c.account.account);
    // Thousandths times units divided by 10 are cents: 1000 units at 1012 need 101200, or 1012.00.
    // Each order is measured against the full free money, as earlier resting orders hold nothing
    // back.
    if (*price * *quantity / 10 > book.moneyCents - book.frozenCents) return refusalFields(function, "-85", "可用资金不足");
  } else {
    auto it = c.state.structured.find(code);
    if (it == c.state.structured.end() || it->second.available < *quantity) return refusalFields(function, "-86", "可用份额不足");
  }
  // Left as book() made it, resting and not done, so it shows in 12912 and can be cancelled with
  // its number and back parameter.
  const Order& o = book(c, code, kind, *price, *quantity);
  Fields rest;
  appendList(rest, {{{"1042", o.entrustNumber}}});
  return answerFields(function, rest);
}

}  // namespace quillon::tradegateway

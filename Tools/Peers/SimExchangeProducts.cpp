#include "SimExchangeProducts.h"

#include "PeerWire.h"
#include "SimExchangeLists.h"

#include "Foundation/Clock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>


namespace quillon::peers {

namespace sim_exchange_products_detail {

namespace F = wire;

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Rise in millionths of the previous value (0 without one).
int64_t riseOf(int64_t last, int64_t prev) { return prev > 0 ? (last - prev) * 1000000 / prev : 0; }

double pow10(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// A figure as a 32-bit integer of `decimals` decimals.
int32_t scaled(double v, int decimals) {
  if (!std::isfinite(v)) return 0;
  return clamp32(std::llround(std::clamp(v * pow10(decimals), -2.1e9, 2.1e9)));
}

bool isProduct(const SimSecurity& s) { return s.kind == kSimFutures || s.kind == kSimOption; }

// The world quotes of the A50 futures list, continuous contract first.
constexpr const char* kA50Codes[] = {"SGCN00", "SGCN01", "SGCN02"};

// Sorts (stable, ties by code) and cuts [from, from + count); answers the length before the cut.
template <class Row, class Key>
int64_t arrange(std::vector<Row>& rows, bool sorted, bool byCode, bool ascending, int16_t from, int16_t count,
                Key key) {
  if (byCode) {
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Row& a, const Row& b) {
      return ascending ? a.code < b.code : b.code < a.code;
    });
  } else if (sorted) {
    std::stable_sort(rows.begin(), rows.end(), [&key, ascending](const Row& a, const Row& b) {
      const auto ka = key(a), kb = key(b);
      if (ka != kb) return ascending ? ka < kb : ka > kb;
      return a.code < b.code;
    });
  }
  const auto total = static_cast<int64_t>(rows.size());
  const size_t begin = static_cast<size_t>(std::clamp<int64_t>(from, 0, total));
  const size_t end = std::min(rows.size(), begin + static_cast<size_t>(std::max<int64_t>(count, 0)));
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(end), rows.end());
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(begin));
  return total;
}

// ---- product list ----

struct ProductRow {
  std::string code;
  const SimSecurity* sec = nullptr;
  SimQuote q;
};

void writeProductRow(fnd::Bytes& b, const SimExchange& ex, const ProductRow& r, bool levels, int64_t at) {
  F::putText(b, r.code);
  F::putText(b, r.sec->name);
  F::put8(b, r.sec->decimal);
  F::put16(b, r.sec->volumeUnit);
  for (int64_t v : {int64_t{r.q.last}, int64_t{r.q.prevClose}, r.q.volume, int64_t{r.q.high}, int64_t{r.q.low},
                    int64_t{r.q.open}, r.q.amount, int64_t{r.q.settlement}, int64_t{r.q.prevSettlement},
                    int64_t{r.q.position}, int64_t{r.q.prevPosition}})
    F::put32(b, clamp32(v));
  if (!levels) return;
  const SimOrderBook book = ex.orderBook(r.code, at, 5);
  F::put16(b, static_cast<int16_t>(book.asks.size() + book.bids.size()));
  for (auto it = book.asks.rbegin(); it != book.asks.rend(); ++it) {
    F::put32(b, it->price);
    F::put32(b, clamp32(it->volume));
  }
  for (const auto& level : book.bids) {
    F::put32(b, level.price);
    F::put32(b, clamp32(level.volume));
  }
}

// ---- plates ----

struct PlateRow {
  std::string code, name;
  int16_t pid = 0;
  int32_t last = 0;  // 1000.00 at the previous close
  int64_t amount = 0;
  const SimSecurity* leader = nullptr;
  SimQuote leaderQuote;
};

std::optional<PlateRow> plateRow(const SimExchange& ex, const std::string& code, int16_t pid, bool leaderHighest,
                                 int64_t at) {
  PlateRow r;
  r.code = code;
  r.name = SimExchangeLists::plateName(ex, code);
  r.pid = pid;
  if (r.name.empty()) return std::nullopt;
  double last = 0;
  int n = 0;
  int64_t leaderRise = 0;
  for (const auto& sec : ex.securities()) {
    if (sec.kind != kSimStock || sec.plate != r.name) continue;
    const std::optional<SimQuote> q = ex.quote(sec.code, at);
    if (!q || q->prevClose <= 0) continue;
    ++n;
    last += double(q->last) / q->prevClose;
    r.amount += q->amount;
    const int64_t rise = riseOf(q->last, q->prevClose);
    if (!r.leader || (leaderHighest ? rise > leaderRise : rise < leaderRise)) {
      r.leader = &sec;
      r.leaderQuote = *q;
      leaderRise = rise;
    }
  }
  // The same arithmetic as the plate list's plate price, so both lists show one figure.
  if (n > 0) r.last = static_cast<int32_t>(100000 * last / n);
  return r;
}

void writePlateRow(fnd::Bytes& b, const PlateRow& r) {
  F::putText(b, r.code);
  F::putText(b, r.name);
  F::put8(b, 2);
  F::put32(b, r.last);
  F::put32(b, static_cast<int32_t>(riseOf(r.last, 100000) / 100));
  F::put16(b, r.pid);
  const SimQuote& q = r.leaderQuote;
  F::putText(b, r.leader ? r.leader->code : std::string());
  F::putText(b, r.leader ? r.leader->name : std::string());
  F::put8(b, r.leader ? r.leader->decimal : 0);
  F::put32(b, r.leader ? q.last : 0);
  F::put32(b, r.leader ? static_cast<int32_t>(riseOf(q.last, q.prevClose) / 100) : 0);
}

// ---- options ----

double normalCdf(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
double normalPdf(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi); }

// Yearly volatility of the last 20 day-to-day changes of the underlying's closes.
double historyVolatility(const SimExchange& ex, std::string_view code, int64_t at) {
  const std::vector<SimBar> bars = ex.klines(code, kSimDay, 21, at);
  std::vector<double> r;
  for (size_t i = 1; i < bars.size(); ++i)
    if (bars[i - 1].close > 0 && bars[i].close > 0) r.push_back(std::log(double(bars[i].close) / bars[i - 1].close));
  if (r.size() < 2) return 0;
  double mean = 0;
  for (double x : r) mean += x;
  mean /= static_cast<double>(r.size());
  double var = 0;
  for (double x : r) var += (x - mean) * (x - mean);
  var /= static_cast<double>(r.size() - 1);
  return std::sqrt(var * 250.0);
}

int32_t daysBetween(int32_t from, int32_t to) {
  using namespace std::chrono;
  const auto toDays = [](int32_t d) {
    return sys_days(year_month_day(year(d / 10000), month(static_cast<unsigned>(d / 100 % 100)),
                                   day(static_cast<unsigned>(d % 100))));
  };
  return static_cast<int32_t>((toDays(to) - toDays(from)).count());
}

struct OptionRow {
  std::string code;
  const SimSecurity* sec = nullptr;
  SimOptionTerms terms;
  SimQuote q;
  std::optional<SimOptionFigures> figures;
};

void writeOptionRow(fnd::Bytes& b, const SimExchange& ex, const OptionRow& r, uint32_t mask, int64_t at) {
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  const SimOptionFigures f = r.figures.value_or(SimOptionFigures{});
  const int8_t dec = r.sec->decimal;
  constexpr int8_t kRatio = SimExchangeProducts::OptionDecimals::kRatio;
  const auto figure = [&b](double v, int8_t decimals) {
    F::put32(b, scaled(v, decimals));
    F::put8(b, decimals);
  };
  F::putText(b, r.code);
  F::putText(b, r.sec->name);
  if (has(0)) {
    F::put8(b, dec);
    F::put8(b, wireTypeOf(r.sec->kind));
    F::put16(b, r.sec->volumeUnit);
    F::put32(b, r.q.prevClose);
  }
  if (has(1)) F::put32(b, r.q.last);
  if (has(2)) {
    F::put32(b, r.q.open);
    F::put32(b, r.q.high);
    F::put32(b, r.q.low);
  }
  if (has(3)) F::put32(b, clamp32(r.q.amount));
  if (has(4)) F::put32(b, clamp32(r.q.volume));
  if (has(5)) figure(f.theoretical, dec);
  if (has(6)) figure(f.impliedVolatility, kRatio);
  if (has(7)) figure(f.delta, kRatio);
  if (has(8)) figure(f.gamma, kRatio);
  if (has(9)) figure(f.theta, kRatio);
  if (has(10)) figure(f.vega, kRatio);
  if (has(11)) figure(f.rho, kRatio);
  if (has(12)) figure(f.leverage, SimExchangeProducts::OptionDecimals::kLeverage);
  if (has(13)) figure(f.effectiveLeverage, SimExchangeProducts::OptionDecimals::kLeverage);
  if (has(14)) figure(f.premiumRate, kRatio);
  if (has(15)) figure(f.timeValue, dec);
  if (has(16)) figure(f.intrinsicValue, dec);
  if (has(17)) figure(f.timeValueCost, SimExchangeProducts::OptionDecimals::kCostPerDay);
  if (has(18)) {
    F::put8(b, f.valueType);
    figure(f.moneyness, kRatio);
  }
  if (has(19)) figure(f.years, kRatio);
  if (has(20)) {
    F::put32(b, r.terms.strike);
    F::put8(b, r.terms.strikeDecimal);
  }
  if (has(21)) figure(f.riskFree, kRatio);
  if (has(22)) figure(f.historyVolatility, kRatio);
  if (has(23)) {  // risk interest: no figure in the model
    F::put32(b, 0);
    F::put8(b, 0);
  }
  if (has(24)) F::put8(b, 0);  // option step: the model lists one strike per underlying
  if (has(25)) F::put8(b, r.terms.call ? 1 : 2);
  if (has(26)) F::put32(b, r.terms.exerciseDay);
  const SimOrderBook book = (has(27) || has(28)) ? ex.orderBook(r.code, at, 1) : SimOrderBook{};
  const SimLevel bid = book.bids.empty() ? SimLevel{} : book.bids.front();
  const SimLevel ask = book.asks.empty() ? SimLevel{} : book.asks.front();
  if (has(27)) {
    F::put32(b, bid.price);
    F::put32(b, ask.price);
  }
  if (has(28)) {
    F::put32(b, clamp32(bid.volume));
    F::put32(b, clamp32(ask.volume));
  }
  if (has(29)) F::put32(b, r.q.position);
  if (has(30)) F::put32(b, r.q.settlement);
  if (has(31)) F::put32(b, r.q.prevSettlement);
}

// Reads a string of the request; false when it does not fit.
bool readText(const fnd::Bytes& body, int32_t& pos, std::string& out) {
  if (static_cast<size_t>(pos) + 2 > body.size()) return false;
  const int16_t len = F::get16(body, pos);
  if (len < 0 || static_cast<size_t>(pos) + static_cast<size_t>(len) > body.size()) return false;
  out.assign(body.begin() + pos, body.begin() + pos + len);
  pos += len;
  return true;
}

// The codes of a leaf of the commodity catalogue (none for another class); beside the catalogue.
std::vector<const char*> commodityCodes(int16_t classId);

}  // namespace sim_exchange_products_detail

// ---- the model's products ----

std::vector<const SimSecurity*> SimExchangeProducts::classMembers(const SimExchange& ex, int16_t classId) {
  std::vector<const SimSecurity*> out;
  if (classId == kClassA50Futures) {
    for (const char* code : sim_exchange_products_detail::kA50Codes)
      if (const SimSecurity* s = ex.security(code)) out.push_back(s);
    return out;
  }
  for (const auto& s : ex.securities()) {
    const bool futures = s.kind == kSimFutures && (classId == kClassFutures || classId == kClassIndexFutures);
    const bool option = s.kind == kSimOption && (classId == kClassOptions || classId == kClassStockOptions);
    if (futures || option) out.push_back(&s);
  }
  for (const char* code : sim_exchange_products_detail::commodityCodes(classId))
    if (const SimSecurity* s = ex.security(code)) out.push_back(s);
  return out;
}

std::vector<SimProductClass> SimExchangeProducts::classTree(const SimExchange& ex) {
  using namespace sim_exchange_products_detail;
  std::vector<const SimSecurity*> table;
  for (const auto& s : ex.securities())
    if (isProduct(s)) table.push_back(&s);
  const auto numberOf = [&table](const SimSecurity* s) {
    return static_cast<int8_t>(std::find(table.begin(), table.end(), s) - table.begin() + 1);
  };
  struct Family {
    const char* heading;
    int16_t headingId;
    const char* leaf;
    int16_t leafId;
    int8_t dspType;
    SimKind kind;
  };
  const Family families[] = {
      {"期货", kClassFutures, "股指期货", kClassIndexFutures, 1, kSimFutures},
      {"期权", kClassOptions, "股票期权", kClassStockOptions, 2, kSimOption},
  };
  std::vector<SimProductClass> out;
  if (!classMembers(ex, kClassA50Futures).empty()) {
    out.push_back({kA50Market, 0, 0, 0, 0, 1});
    out.push_back({kA50Category, 1, kSimFutures, 0, 1, kClassA50Futures});
  }
  for (const Family& f : families) {
    const auto members = classMembers(ex, f.leafId);
    if (members.empty()) continue;
    out.push_back({f.heading, 0, 0, 0, 0, f.headingId});
    out.push_back({f.leaf, f.dspType, f.kind, numberOf(members.front()), 1, f.leafId});
  }
  return out;
}

std::optional<SimOptionTerms> SimExchangeProducts::optionTerms(const SimExchange& ex, std::string_view code) {
  using namespace sim_exchange_products_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec || sec->kind != kSimOption) return std::nullopt;
  SimOptionTerms t;
  for (const auto& s : ex.securities())
    if (s.kind == kSimListedFund && (sec->underlying.empty() || s.code == sec->underlying)) {
      t.underlying = s.code;
      t.strikeDecimal = s.decimal;
      break;
    }
  const std::string& name = sec->name;
  t.call = name.find("沽") == std::string::npos;
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  for (size_t i = end; i < name.size() && i < end + 9; ++i) t.strike = t.strike * 10 + (name[i] - '0');
  unsigned month = 1;
  if (const size_t at = name.find("月"); at != std::string::npos) {
    size_t from = at;
    while (from > 0 && std::isdigit(static_cast<unsigned char>(name[from - 1]))) --from;
    if (from < at && at - from <= 2) month = static_cast<unsigned>(std::stoi(name.substr(from, at - from)));
    if (month < 1 || month > 12) month = 1;
  }
  using namespace std::chrono;
  const year_month_day exercise(
      sys_days(year(SimExchange::kFirstDay / 10000 + 1) / std::chrono::month(month) / Wednesday[4]));
  t.exerciseDay = static_cast<int32_t>(int(exercise.year()) * 10000 + unsigned(exercise.month()) * 100 +
                                       unsigned(exercise.day()));
  return t;
}

double SimExchangeProducts::blackScholes(bool call, double s, double k, double years, double rate, double vol) {
  using namespace sim_exchange_products_detail;
  if (s <= 0 || k <= 0) return 0;
  const double discount = k * std::exp(-rate * years);
  if (vol <= 0 || years <= 0) return std::max(0.0, call ? s - discount : discount - s);
  const double sd = vol * std::sqrt(years);
  const double d1 = (std::log(s / k) + (rate + 0.5 * vol * vol) * years) / sd;
  const double d2 = d1 - sd;
  return call ? s * normalCdf(d1) - discount * normalCdf(d2) : discount * normalCdf(-d2) - s * normalCdf(-d1);
}

std::optional<SimOptionFigures> SimExchangeProducts::optionFigures(const SimExchange& ex, std::string_view code,
                                                                   int64_t at) {
  using namespace sim_exchange_products_detail;
  const std::optional<SimOptionTerms> terms = optionTerms(ex, code);
  if (!terms) return std::nullopt;
  const SimSecurity* sec = ex.security(code);
  const SimSecurity* under = ex.security(terms->underlying);
  const std::optional<SimQuote> q = ex.quote(code, at);
  const std::optional<SimQuote> uq = under ? ex.quote(under->code, at) : std::nullopt;
  if (!q || !uq) return std::nullopt;

  SimOptionFigures f;
  const bool call = terms->call;
  f.underlyingPrice = uq->last / pow10(under->decimal);
  f.price = q->last / pow10(sec->decimal);
  f.strike = terms->strike / pow10(terms->strikeDecimal);
  f.days = std::max(1, daysBetween(q->tradingDay, terms->exerciseDay));
  f.years = f.days / 365.0;
  f.riskFree = kRiskFree;
  f.historyVolatility = historyVolatility(ex, under->code, at);
  const double s = f.underlyingPrice, k = f.strike, t = f.years, r = f.riskFree;
  f.theoretical = blackScholes(call, s, k, t, r, f.historyVolatility);

  // The volatility that reprices the last price (bisection: the value rises with volatility).
  if (f.price > blackScholes(call, s, k, t, r, 1e-4)) {
    double lo = 1e-4, hi = 5.0;
    for (int i = 0; i < 100; ++i) {
      const double mid = 0.5 * (lo + hi);
      (blackScholes(call, s, k, t, r, mid) < f.price ? lo : hi) = mid;
    }
    f.impliedVolatility = 0.5 * (lo + hi);
  }
  const double vol = f.impliedVolatility > 0 ? f.impliedVolatility : f.historyVolatility;
  if (vol > 0 && s > 0 && k > 0) {
    const double sd = vol * std::sqrt(t);
    const double d1 = (std::log(s / k) + (r + 0.5 * vol * vol) * t) / sd;
    const double d2 = d1 - sd;
    const double discount = k * std::exp(-r * t);
    f.delta = call ? normalCdf(d1) : normalCdf(d1) - 1;
    f.gamma = normalPdf(d1) / (s * sd);
    const double decay = -s * normalPdf(d1) * vol / (2 * std::sqrt(t));
    f.theta = (call ? decay - r * discount * normalCdf(d2) : decay + r * discount * normalCdf(-d2)) / 365.0;
    f.vega = s * normalPdf(d1) * std::sqrt(t) / 100.0;
    f.rho = (call ? discount * t * normalCdf(d2) : -discount * t * normalCdf(-d2)) / 100.0;
  }
  if (f.price > 0) {
    f.leverage = s / f.price;
    f.effectiveLeverage = std::abs(f.delta) * f.leverage;
  }
  if (s > 0) f.premiumRate = call ? (k + f.price - s) / s : (s + f.price - k) / s;
  f.intrinsicValue = std::max(0.0, call ? s - k : k - s);
  f.timeValue = f.price - f.intrinsicValue;
  f.timeValueCost = f.timeValue / f.days;
  f.moneyness = k > 0 ? (call ? s - k : k - s) / k : 0;
  f.valueType = f.intrinsicValue > 0 ? 1 : s == k ? 2 : 3;
  return f;
}

// ---- requests ----

std::optional<SimExchangeProducts::ProductQuery> SimExchangeProducts::readProductRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_products_detail;
  if (body.size() < 8) return std::nullopt;
  int32_t pos = 0;
  ProductQuery q;
  q.list = F::get16(body, pos);
  q.direction = F::get8(body, pos);
  q.typeId = F::get8(body, pos);
  q.beginPos = F::get16(body, pos);
  q.num = F::get16(body, pos);
  if (body.size() > 8) q.reqBuySell = F::get8(body, pos);
  return q;
}

std::optional<SimExchangeProducts::PlateQuery> SimExchangeProducts::readPlateRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_products_detail;
  if (body.size() < 8) return std::nullopt;
  int32_t pos = 0;
  PlateQuery q;
  q.sortField = F::get8(body, pos);
  q.plateDirect = F::get8(body, pos);
  q.stockDirect = F::get8(body, pos);
  q.reqPos = F::get16(body, pos);
  q.reqNum = F::get16(body, pos);
  q.plateType = F::get8(body, pos);
  return q;
}

std::optional<SimExchangeProducts::OptionQuery> SimExchangeProducts::readOptionRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_products_detail;
  if (body.size() < 5) return std::nullopt;
  int32_t pos = 0;
  OptionQuery q;
  q.kind = F::get8(body, pos);
  q.mask = static_cast<uint32_t>(F::get32(body, pos));
  if (q.kind != 0) {
    std::string code;
    if (!readText(body, pos, code) || static_cast<size_t>(pos) + 7 > body.size()) return std::nullopt;
    q.codes.push_back(std::move(code));
    q.sortField = F::get8(body, pos);
    q.sortType = F::get8(body, pos);
    q.optionType = F::get8(body, pos);
    q.reqPos = F::get16(body, pos);
    q.reqNum = F::get16(body, pos);
    return q;
  }
  if (static_cast<size_t>(pos) + 2 > body.size()) return std::nullopt;
  const int16_t n = F::get16(body, pos);
  for (int16_t i = 0; i < n; ++i) {
    std::string code;
    if (!readText(body, pos, code)) return std::nullopt;
    q.codes.push_back(std::move(code));
  }
  return q;
}

// ---- reply bodies ----

fnd::Bytes SimExchangeProducts::classTreeBody(const SimExchange& ex, const std::vector<SimProductClass>& leading) {
  using namespace sim_exchange_products_detail;
  std::vector<SimProductClass> nodes = leading;
  const std::vector<SimProductClass> own = classTree(ex);
  nodes.insert(nodes.end(), own.begin(), own.end());
  fnd::Bytes b;
  F::put16(b, static_cast<int16_t>(nodes.size()));
  for (const auto& n : nodes) {
    F::putText(b, n.name);
    F::put8(b, n.dspType);
    F::put8(b, n.kindId);
    F::put8(b, n.firstCodeId);
    F::put8(b, n.nodeType);
    F::put16(b, n.classId);
  }
  return b;
}

fnd::Bytes SimExchangeProducts::productListBody(const SimExchange& ex, const ProductQuery& query, int64_t at) {
  using namespace sim_exchange_products_detail;
  std::vector<ProductRow> rows;
  for (const SimSecurity* s : classMembers(ex, query.list))
    if (auto q = ex.quote(s->code, at)) rows.push_back({s->code, s, *q});
  const int8_t field = query.typeId;
  const int64_t total = arrange(rows, field >= kProductSortRise && field <= kProductSortDayDiff, false,
                                query.direction != 0, query.beginPos, query.num,
                                [field](const ProductRow& r) -> int64_t {
                                  switch (field) {
                                    case kProductSortRise: return riseOf(r.q.last, r.q.prevClose);
                                    case kProductSortPrice: return r.q.last;
                                    case kProductSortVolume: return r.q.volume;
                                    case kProductSortPosition: return r.q.position;
                                    default: return r.q.position - r.q.prevPosition;
                                  }
                                });
  fnd::Bytes b;
  F::putU16(b, static_cast<uint16_t>(std::clamp<int64_t>(total, 0, 0xFFFF)));
  F::putU16(b, static_cast<uint16_t>(rows.size()));
  for (const auto& r : rows) writeProductRow(b, ex, r, query.reqBuySell != 0, at);
  return b;
}

fnd::Bytes SimExchangeProducts::plateRankBody(const SimExchange& ex, const PlateQuery& query, int64_t at) {
  using namespace sim_exchange_products_detail;
  std::vector<PlateRow> rows;
  if (query.plateType == 0 || query.plateType == 1) {
    const std::vector<std::string> codes = SimExchangeLists::plateCodes(ex);
    for (size_t i = 0; i < codes.size(); ++i)
      if (auto r = plateRow(ex, codes[i], static_cast<int16_t>(i + 1), query.stockDirect == 0, at))
        rows.push_back(std::move(*r));
  }
  const int8_t field = query.sortField;
  const int64_t total = arrange(rows, field >= kPlateSortRise && field <= kPlateSortAmount, false,
                                query.plateDirect != 0, query.reqPos, query.reqNum,
                                [field](const PlateRow& r) -> int64_t {
                                  // The rise and the price order alike: every plate is 1000.00
                                  // at its previous close.
                                  return field == kPlateSortAmount ? r.amount : r.last;
                                });
  fnd::Bytes b;
  F::put16(b, clamp16(total));
  F::put16(b, static_cast<int16_t>(rows.size()));
  for (const auto& r : rows) writePlateRow(b, r);
  return b;
}

fnd::Bytes SimExchangeProducts::optionListBody(const SimExchange& ex, const OptionQuery& query, int64_t at) {
  using namespace sim_exchange_products_detail;
  std::vector<OptionRow> rows;
  const auto add = [&](const SimSecurity& s) {
    auto terms = optionTerms(ex, s.code);
    auto q = ex.quote(s.code, at);
    if (terms && q) rows.push_back({s.code, &s, *terms, *q, optionFigures(ex, s.code, at)});
  };
  int64_t total = 0;
  if (query.kind == 0) {
    for (const auto& code : query.codes)
      if (const SimSecurity* s = ex.security(code)) add(*s);
    total = static_cast<int64_t>(rows.size());
  } else {
    const std::string underlying = query.codes.empty() ? std::string() : query.codes.front();
    for (const auto& s : ex.securities()) {
      const auto terms = optionTerms(ex, s.code);
      if (!terms || terms->underlying != underlying) continue;
      const bool typeOk = (query.optionType != 0 && query.optionType != 1) ||
                          (query.optionType == 0) == terms->call;
      if (typeOk) add(s);
    }
    const int8_t field = query.sortField;
    const bool sorted = field == kOptionSortStrike || field == kOptionSortPrice || field == kOptionSortRise ||
                        field == kOptionSortExerciseDay || field == kOptionSortPosition || field == kOptionSortVolume;
    total = arrange(rows, sorted, field == kOptionSortCode, query.sortType != 0, query.reqPos, query.reqNum,
                    [field](const OptionRow& r) -> int64_t {
                      switch (field) {
                        case kOptionSortPrice: return r.q.last;
                        case kOptionSortRise: return riseOf(r.q.last, r.q.prevClose);
                        case kOptionSortVolume: return r.q.volume;
                        case kOptionSortPosition: return r.q.position;
                        case kOptionSortExerciseDay: return r.terms.exerciseDay;
                        default: return r.terms.strike;
                      }
                    });
  }
  fnd::Bytes b;
  F::put32(b, static_cast<int32_t>(query.mask));
  F::putU16(b, static_cast<uint16_t>(std::clamp<int64_t>(total, 0, 0xFFFF)));
  F::putU16(b, static_cast<uint16_t>(rows.size()));
  for (const auto& r : rows) writeOptionRow(b, ex, r, query.mask, at);
  return b;
}

namespace sim_exchange_products_detail {

// The leaves of the commodity catalogue and the world quotes that make their lists.
struct CommodityLeaf {
  uint16_t id;
  std::vector<const char*> codes;
};

const std::vector<CommodityLeaf>& commodityLeaves() {
  static const std::vector<CommodityLeaf> leaves = {
      {0x8101, {"SCCU00", "SCCU2502", "SCCU2503"}}, {0x8102, {"SCAU00"}},
      {0x8103, {"DCM00", "DCI00"}},                 {0x8104, {"ZCSR00", "ZCCF00"}},
      {0x8201, {"NYCL00"}},                         {0x8202, {"NYNG00"}},
      {0x8203, {"LMCA00", "LMAH00"}},               {0x8301, {"TJAG00", "TJCU00"}},
      {0x8302, {"SGAU9999", "SGAG9999"}},
  };
  return leaves;
}

std::vector<const char*> commodityCodes(int16_t classId) {
  for (const auto& leaf : commodityLeaves())
    if (static_cast<int16_t>(leaf.id) == classId) return leaf.codes;
  return {};
}

}  // namespace sim_exchange_products_detail

std::vector<SimProductClass> SimExchangeProducts::commodityCatalogue() {
  auto inner = [](const char* name, int16_t children) { return SimProductClass{name, 0, 0, 0, 0, children}; };
  auto leaf = [](const char* name, uint16_t id) { return SimProductClass{name, 1, kSimFutures, 0, 1, static_cast<int16_t>(id)}; };
  return {inner("商品期货", 3), inner("上海期货", 2), leaf("沪铜", 0x8101),  leaf("黄金", 0x8102),
          leaf("大连商品", 0x8103), leaf("郑州商品", 0x8104), inner("全球市场", 2), inner("纽约NYMEX", 2),
          leaf("原油", 0x8201),     leaf("天然气", 0x8202),   leaf("伦敦LME", 0x8203), inner("大宗电子", 2),
          leaf("天津贵金属", 0x8301), leaf("上海黄金", 0x8302)};
}

void SimExchangeProducts::installClassTree(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                           std::vector<SimProductClass> leading) {
  server.setHandler(2981, [exchange, leading = std::move(leading)](const MarketPacket&) {
    return std::vector<MarketReply>{MarketReply(classTreeBody(*exchange, leading))};
  });
}

void SimExchangeProducts::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now) {
  using namespace sim_exchange_products_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  // The commodity markets come first: a reader walks the tree by its child counts, and the model's
  // own families, whose class ids are list numbers rather than counts, hide nothing after them.
  server.setHandler(2981, [exchange](const MarketPacket&) {
    return std::vector<MarketReply>{MarketReply(classTreeBody(*exchange, commodityCatalogue()))};
  });
  server.setHandler(2938, [exchange, now](const MarketPacket& request) {
    const auto q = readProductRequest(request.body);
    return std::vector<MarketReply>{MarketReply(q ? productListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
  server.setHandler(2984, [exchange, now](const MarketPacket& request) {
    const auto q = readPlateRequest(request.body);
    return std::vector<MarketReply>{MarketReply(q ? plateRankBody(*exchange, *q, now()) : fnd::Bytes())};
  });
  server.setHandler(2987, [exchange, now](const MarketPacket& request) {
    const auto q = readOptionRequest(request.body);
    return std::vector<MarketReply>{MarketReply(q ? optionListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
}

void installProducts(MarketServer& server, std::shared_ptr<const SimExchange> exchange, SimExchangeProducts::Now now) {
  SimExchangeProducts::install(server, std::move(exchange), std::move(now));
}

}  // namespace quillon::peers

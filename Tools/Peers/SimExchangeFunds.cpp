/*
 * Derives fund figures from a simulated exchange and answers fund requests with them. Net values
 * come from closed day bars; share counts, holders and holdings come from hashes of seed, code,
 * purpose and date, so the same question gets the same answer without stored state. A graded fund
 * is built from one index: the base follows it, A accrues a fixed income and B takes what is left.
 * Handlers decode a request, call a figure method at the current time, and write the fields in
 * wire order; a request that cannot be read gets an empty body.
 */
#include "SimExchangeFunds.h"

#include "PeerCalendar.h"
#include "PeerWire.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <functional>


namespace quillon::peers {

namespace sim_exchange_funds_detail {

namespace F = wire;

// Saturates where a plain cast would wrap, so an oversized figure stays at the limit with its sign
// intact.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int16_t clamp16(int64_t v) { return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX)); }

// Rounded quotient; 0 for a zero divisor.
int64_t ratio(int64_t num, int64_t den) {
  // Callers lean on this zero: rates and yields with a zero starting value come out as 0 without a
  // check of their own.
  if (den == 0) return 0;
  const double q = static_cast<double>(num) / static_cast<double>(den);
  // llround rounds halves away from zero, so 5 / 2 gives 3 and -5 / 2 gives -3.
  return static_cast<int64_t>(std::llround(q));
}

// Spreads neighbouring inputs, such as consecutive dates, over the whole 64-bit range. The
// arithmetic is unsigned, so overflow wraps by definition and gives the same result on each
// platform.
uint64_t splitmix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// A number fixed by the seed, the code, what it is for and a date.
uint64_t hashOf(const SimExchange& ex, std::string_view code, std::string_view what, int64_t date = 0) {
  // Runs FNV-1a over the two texts, then mixes in seed and date. Changing a constant, the feeding
  // order or a `what` string changes the simulated figures that depend on it.
  uint64_t h = 0xcbf29ce484222325ULL;
  const auto feed = [&h](std::string_view text) {
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
    // Ends each text with a byte that UTF-8 never contains, so "ab" + "c" and "a" + "bc" do not
    // feed the same bytes.
    h = (h ^ 0xff) * 0x100000001b3ULL;
  };
  feed(code);
  feed(what);
  return splitmix(h ^ splitmix(ex.seed()) ^ splitmix(static_cast<uint64_t>(date) + 0x5eed));
}

int64_t dayNumber(int32_t date) { return calendar::daysFromDate(date); }

// The quarter end before a date (strictly), and the one before a quarter end.
int32_t quarterEndBefore(int32_t date) {
  const int32_t y = date / 10000, md = date % 10000;
  // The comparisons include the quarter end itself, which makes the result strictly earlier:
  // 20240331 gives 20231231, while 20240401 gives 20240331. That strictness lets shares() step
  // back by feeding a result in again.
  if (md <= 331) return (y - 1) * 10000 + 1231;
  if (md <= 630) return y * 10000 + 331;
  if (md <= 930) return y * 10000 + 630;
  return y * 10000 + 930;
}

// A price in units of 10^-decimal in ten-thousandths.
int64_t toTenThousandths(int64_t price, int8_t decimal) {
  int64_t v = price;
  // A price of 1234 with 2 decimals becomes 123400, meaning 12.3400. With more than 4 decimals the
  // extra digits are cut off, not rounded.
  for (int d = decimal; d < 4; ++d) v *= 10;
  for (int d = decimal; d > 4; --d) v /= 10;
  return v;
}

double pow10(int8_t decimal) {
  double p = 1;
  for (int i = 0; i < decimal; ++i) p *= 10;
  return p;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The day bars whose day has closed (daily-only funds: every day shown), oldest first.
std::vector<SimBar> closedBars(const SimExchange& ex, std::string_view code, int64_t at) {
  const SimSecurity* sec = ex.security(code);
  if (!sec) return {};
  std::vector<SimBar> bars = ex.klines(code, kSimDay, 100000, at);
  // A minute line shorter than a full day means the last bar is still moving, so it is dropped and
  // a net value appears only after the close. Daily-only funds skip this test and keep their last
  // bar.
  if (!sec->dailyOnly && !bars.empty() &&
      ex.minuteLine(code, at).size() < static_cast<size_t>(ex.minutePoints(code)))
    bars.pop_back();
  return bars;
}

const SimSecurity* trackingIndex(const SimExchange& ex) { return ex.security(SimExchangeFunds::kTrackingIndex); }

// The A share's value at a date: 1.0000 plus the agreed income accrued since 1 January.
int32_t valueOfA(int32_t date) {
  // Days are counted from 1 January of the date's own year, so the value is back at 10000 each New
  // Year's Day and income does not carry over.
  const int64_t days = dayNumber(date) - calendar::daysFromCivil(date / 10000, 1, 1);
  return static_cast<int32_t>(10000 + int64_t{SimExchangeFunds::kAgreedIncome} / 10 * days / 365);
}

int32_t payoutOf(const SimExchange& ex, std::string_view code) {
  const SimSecurity* sec = ex.security(code);
  // A money fund pays nothing here, so its accumulated value equals its net value. Other funds get
  // a fixed amount below 0.4000, the same on each date.
  if (sec && sec->kind == kSimMoneyFund) return 0;
  return static_cast<int32_t>(hashOf(ex, code, "payout") % 4000);
}

// The value before the first day.
int32_t startValue(const SimExchange& ex, std::string_view code) {
  // Graded shares start at 1.0000. Other funds start at their base price brought to four decimals,
  // and an unknown code gives 0.
  if (SimExchangeFunds::gradedShare(ex, code)) return 10000;
  const SimSecurity* sec = ex.security(code);
  return sec ? clamp32(toTenThousandths(sec->basePrice, sec->decimal)) : 0;
}

// Every net value up to `at`, oldest first.
std::vector<SimFundValue> allValues(const SimExchange& ex, std::string_view code, int64_t at) {
  std::vector<SimFundValue> out;
  if (!SimExchangeFunds::isFund(ex, code)) return out;
  const int32_t payout = payoutOf(ex, code);
  // Graded shares are handled first because the base code is recognised by its text and need not
  // be a listed security. Past this block isFund guarantees that the security exists, so sec is
  // used without a null check.
  if (auto share = SimExchangeFunds::gradedShare(ex, code)) {
    const SimSecurity* index = trackingIndex(ex);
    if (!index || index->basePrice <= 0) return out;
    for (const SimBar& bar : closedBars(ex, index->code, at)) {
      // The base's value is the index close relative to its base price, in ten-thousandths: a
      // close 5% above the base price gives 10500.
      const int32_t base = clamp32(ratio(int64_t{bar.close} * 10000, index->basePrice));
      int32_t value = base;
      if (*share == SimGradedFund::kA) value = valueOfA(bar.time);
      // One A and one B together are worth two base shares. With base 10500 and A 10100, B is
      // 21000 - 10100 = 10900. B stops at 0 when the index has fallen so far that A claims
      // everything.
      if (*share == SimGradedFund::kB) value = std::max(0, 2 * base - valueOfA(bar.time));
      out.push_back({bar.time, value, value + payout});
    }
    return out;
  }
  const SimSecurity* sec = ex.security(code);
  for (const SimBar& bar : closedBars(ex, code, at)) {
    const int32_t value = clamp32(toTenThousandths(bar.close, sec->decimal));
    out.push_back({bar.time, value, value + payout});
  }
  return out;
}

std::vector<SimMoneyIncome> allIncomes(const SimExchange& ex, std::string_view code, int64_t at) {
  std::vector<SimMoneyIncome> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec || sec->kind != kSimMoneyFund) return out;
  const std::vector<SimFundValue> values = allValues(ex, code, at);
  const int64_t start = startValue(ex, code);
  for (size_t i = 0; i < values.size(); ++i) {
    const int64_t v = values[i].value;
    // The first day is measured against the starting value, so it has an income too.
    const int64_t prev = i > 0 ? values[i - 1].value : start;
    // Five trading days stand for the week. Until five earlier values exist, the starting value
    // takes their place.
    const int64_t week = i >= 5 ? values[i - 5].value : start;
    // A rise from 10000 to 10001 is 0.0001 a share, or 1.0000 on ten thousand shares, written
    // 10000. For the yield, a week from 10000 to 10005 gives 5 * 365 * 1000000 / 70000 = 26071,
    // which is 2.6071% a year.
    out.push_back({values[i].date, clamp32((v - prev) * 10000), clamp32(ratio((v - week) * 365 * 1000000, 7 * week))});
  }
  return out;
}

// Drops from the front, so the newest points survive and the order stays oldest first. It is
// applied only to what is sent: holdings() and fundList() work on the full series.
template <class T>
std::vector<T> lastPoints(std::vector<T> all) {
  if (all.size() > SimExchangeFunds::kMaxPoints)
    all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(SimExchangeFunds::kMaxPoints));
  return all;
}

int32_t tradingDayOf(const SimExchange& ex, std::string_view code, int64_t at) {
  // The base share has no quotes of its own, so its calendar is that of the index. A result of 0
  // means there is no day, and shares() then returns nothing.
  if (code == SimExchangeFunds::kBaseCode) {
    const SimSecurity* index = trackingIndex(ex);
    return index ? ex.tradingDay(index->code, at) : 0;
  }
  return ex.tradingDay(code, at);
}

// Change from `from` to `to` in hundredths of a percent.
int32_t rateOf(int64_t to, int64_t from) { return clamp32(ratio((to - from) * 10000, from)); }

}  // namespace sim_exchange_funds_detail

// ---- universe ----

bool SimExchangeFunds::isFund(const SimExchange& ex, std::string_view code) {
  using namespace sim_exchange_funds_detail;
  // The base share exists only as long as the index it is computed from does.
  if (code == kBaseCode) return trackingIndex(ex) != nullptr;
  const SimSecurity* sec = ex.security(code);
  return sec && (sec->kind == kSimListedFund || sec->kind == kSimGradedFund || sec->kind == kSimOpenFund ||
                 sec->kind == kSimMoneyFund);
}

// These numbers are the fund kinds of the list request. 0 means not listed, which covers graded
// funds, non-funds and unknown codes.
int8_t SimExchangeFunds::listKind(const SimExchange& ex, std::string_view code) {
  using namespace sim_exchange_funds_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return 0;
  switch (sec->kind) {
    case kSimListedFund: return 1;
    case kSimOpenFund: return 3;
    case kSimMoneyFund: return 5;
    default: return 0;
  }
}

std::optional<SimGradedFund::Share> SimExchangeFunds::gradedShare(const SimExchange& ex, std::string_view code) {
  using namespace sim_exchange_funds_detail;
  if (code == kBaseCode) return SimGradedFund::kBase;
  const SimSecurity* sec = ex.security(code);
  if (!sec || sec->kind != kSimGradedFund) return std::nullopt;
  // The side is read from the last letter of the name, so renaming a graded security changes which
  // share it is. Another ending gives no share, and the fund is then valued from its own bars.
  if (endsWith(sec->name, "A")) return SimGradedFund::kA;
  if (endsWith(sec->name, "B")) return SimGradedFund::kB;
  return std::nullopt;
}

std::string SimExchangeFunds::gradedCode(const SimExchange& ex, SimGradedFund::Share share) {
  using namespace sim_exchange_funds_detail;
  if (share == SimGradedFund::kBase) return std::string(kBaseCode);
  // Takes the first match in the exchange's order. An empty string means there is no such share.
  for (const auto& sec : ex.securities())
    if (sec.kind == kSimGradedFund && gradedShare(ex, sec.code) == share) return sec.code;
  return {};
}

// ---- figures ----

std::vector<SimFundValue> SimExchangeFunds::netValues(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_funds_detail;
  return lastPoints(allValues(ex, code, at));
}

std::vector<SimMoneyIncome> SimExchangeFunds::moneyIncomes(const SimExchange& ex, std::string_view code,
                                                           int64_t at) {
  using namespace sim_exchange_funds_detail;
  return lastPoints(allIncomes(ex, code, at));
}

std::vector<SimFundShares> SimExchangeFunds::shares(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_funds_detail;
  std::vector<SimFundShares> out;
  const int32_t day = isFund(ex, code) ? tradingDayOf(ex, code, at) : 0;
  if (day == 0) return out;
  // Starts with the last quarter end before the trading day and puts earlier ones in front, ending
  // with eight dates, oldest first.
  std::vector<int32_t> dates{quarterEndBefore(day)};
  while (dates.size() < 8) dates.insert(dates.begin(), quarterEndBefore(dates.front()));
  // Counts are in units of ten thousand shares; holders() and holdings() rely on that scale.
  int64_t units = 200000 + static_cast<int64_t>(hashOf(ex, code, "shares") % 600000);
  for (int32_t date : dates) {
    // Purchase and redemption are both limited to a fifth of the units before the change, so the
    // units keep at least four fifths each quarter and never reach zero. The + 1 keeps the modulus
    // from being zero.
    const int64_t purchase = static_cast<int64_t>(hashOf(ex, code, "purchase", date) % static_cast<uint64_t>(units / 5 + 1));
    const int64_t redemption =
        static_cast<int64_t>(hashOf(ex, code, "redemption", date) % static_cast<uint64_t>(units / 5 + 1));
    units += purchase - redemption;
    out.push_back({date, clamp32(units), clamp32(purchase), clamp32(redemption)});
  }
  return out;
}

std::vector<SimFundHolders> SimExchangeFunds::holders(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_funds_detail;
  std::vector<SimFundHolders> out;
  for (const SimFundShares& s : shares(ex, code, at)) {
    const int32_t month = s.date / 100 % 100;
    // Keeps the half-year ends only, so the eight quarters of shares() give four entries.
    if (month != 6 && month != 12) continue;
    const int64_t units = int64_t{s.shares} * 10000;
    const int64_t target = 5000 + static_cast<int64_t>(hashOf(ex, code, "holders", s.date) % 45000);
    // With 300000 units, or 3000000000 shares, and a target of 20000 a holder, this gives 150000
    // holders. The minimum of 1 protects the division in the average below.
    const int64_t count = std::max<int64_t>(1, units / target);
    // Institutions hold 10 to 60 percent. The other part is found by subtraction, so the two add
    // up to the reported shares despite the integer division.
    const int64_t organ = int64_t{s.shares} * (10 + static_cast<int64_t>(hashOf(ex, code, "organ", s.date) % 51)) / 100;
    out.push_back({s.date, clamp32(count), clamp32(units / count), clamp32(organ), clamp32(s.shares - organ)});
  }
  return out;
}

std::vector<SimFundHolding> SimExchangeFunds::holdings(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_funds_detail;
  std::vector<SimFundHolding> out;
  const SimSecurity* sec = ex.security(code);
  // sec is null for the base share when the exchange does not list it, so it is tested before its
  // kind is read.
  if (!isFund(ex, code) || (sec && sec->kind == kSimMoneyFund)) return out;
  const std::vector<SimFundShares> reported = shares(ex, code, at);
  if (reported.empty()) return out;
  const int32_t report = reported.back().date;
  // The net value at the report date (the starting value before the first day).
  int64_t value = startValue(ex, code);
  // Values run oldest first, so the last assignment kept is the newest value on or before the
  // report date.
  for (const SimFundValue& v : allValues(ex, code, at))
    if (v.date <= report) value = v.value;
  // Shares count ten thousands and the value counts ten-thousandths, so the two scales cancel and
  // the product is plain currency.
  const double assets = static_cast<double>(reported.back().shares) * static_cast<double>(value);  // currency units

  std::vector<const SimSecurity*> stocks;
  for (const auto& s : ex.securities())
    if (s.kind == kSimStock) stocks.push_back(&s);
  // Ordering by a hash of fund and stock picks an arbitrary but repeatable set for each fund. The
  // tie on code makes the order total, so it does not depend on the order of the exchange's list.
  std::sort(stocks.begin(), stocks.end(), [&](const SimSecurity* a, const SimSecurity* b) {
    const uint64_t ha = hashOf(ex, code, a->code), hb = hashOf(ex, code, b->code);
    return ha != hb ? ha < hb : a->code < b->code;
  });
  stocks.resize(std::min<size_t>(stocks.size(), 10));
  std::vector<int64_t> weights;
  // Weights run from 2.00% to 8.99%, so ten stocks stay below 90% of the assets. The date argument
  // of hashOf serves here as a stream number: 0 chose the stocks, 1 sets weights, 2 the earlier
  // holding.
  for (const SimSecurity* s : stocks) weights.push_back(200 + static_cast<int64_t>(hashOf(ex, code, s->code, 1) % 700));
  std::vector<size_t> order(stocks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts positions and not the stocks, because weights is matched to stocks by index.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return weights[a] > weights[b]; });

  for (size_t i : order) {
    const SimSecurity& stock = *stocks[i];
    // report + 1 is plain integer arithmetic on a YYYYMMDD number: 20231231 gives 20231232, no
    // calendar date but still below 20240101.
    const std::vector<SimBar> bar = ex.klines(stock.code, kSimDay, 1, at, report + 1);
    const double price = (bar.empty() ? stock.basePrice : bar.back().close) / pow10(stock.decimal);
    // Both are divisors below, so a stock without a positive price is left out, and a fund without
    // assets holds nothing.
    if (price <= 0 || assets <= 0) continue;
    // Rounds down to lots of 100 shares. A weight of 500 on assets of 1000000000 at a price of
    // 12.34 buys 4051863 shares, kept as 4051800.
    const int64_t held = static_cast<int64_t>(static_cast<double>(weights[i]) / 10000 * assets / price) / 100 * 100;
    SimFundHolding h;
    h.code = stock.code;
    h.name = stock.name;
    h.shares = clamp32(held);
    // The earlier holding is 80 to 120 percent of the present one, again in whole lots.
    h.prevShares = clamp32(held * (80 + static_cast<int64_t>(hashOf(ex, code, stock.code, 2) % 41)) / 100 / 100 * 100);
    // Computed back from the rounded holding, so it can differ slightly from the weight that was
    // drawn.
    h.fundper = clamp32(std::llround(static_cast<double>(held) * price * 10000 / assets));
    h.fundstock = stock.circulatedCapital > 0 ? clamp32(ratio(held * 10000, stock.circulatedShares())) : 0;
    out.push_back(std::move(h));
  }
  return out;
}

std::string SimExchangeFunds::description(const SimExchange& ex, std::string_view code) {
  using namespace sim_exchange_funds_detail;
  if (!isFund(ex, code)) return {};
  const std::string risk = "基金有风险，投资需谨慎。";
  if (auto share = gradedShare(ex, code)) {
    const SimSecurity* index = trackingIndex(ex);
    // The percentages and limits in this text are literals. They do not follow kAgreedIncome,
    // kUpConversion or kDownConversion, so a change to those constants has to be made here as
    // well.
    const std::string pair = "A、B份额按1:1配比，A份额约定年收益6.000%，母基金净值达到1.5000元时上折，"
                             "B份额净值跌至0.2500元时下折。";
    const std::string tracks = "跟踪" + (index ? index->name : std::string()) + "（" + std::string(kTrackingIndex) + "）。";
    if (*share == SimGradedFund::kBase)
      return std::string(kBaseName) + "（" + std::string(kBaseCode) + "）是一只分级基金的母基金，" + tracks + pair + risk;
    // Not null: a share other than the base was found through its security.
    const SimSecurity* sec = ex.security(code);
    return sec->name + "（" + sec->code + "）是" + std::string(kBaseName) + "（" + std::string(kBaseCode) + "）的" +
           (*share == SimGradedFund::kA ? "A份额（稳健份额）。" : "B份额（进取份额）。") + pair + risk;
  }
  const SimSecurity* sec = ex.security(code);
  const char* kind = sec->kind == kSimListedFund ? "交易型开放式基金，在交易所上市交易。"
                     : sec->kind == kSimMoneyFund ? "货币市场基金，每日公布万份收益和七日年化收益率。"
                                                  : "混合型开放式基金，每个交易日公布单位净值。";
  return sec->name + "（" + sec->code + "）是一只" + kind + risk;
}

std::vector<SimFundListRow> SimExchangeFunds::fundList(const SimExchange& ex, int8_t fundKind, int64_t at) {
  using namespace sim_exchange_funds_detail;
  std::vector<SimFundListRow> out;
  for (const auto& sec : ex.securities()) {
    const int8_t kind = listKind(ex, sec.code);
    // Kind 0 asks for everything except money funds, whose rows carry incomes in place of values
    // and cannot share a layout with the others.
    if (kind == 0 || (fundKind == 0 ? kind == 5 : kind != fundKind)) continue;
    SimFundListRow row;
    row.code = sec.code;
    row.name = sec.name;
    if (kind == 5) {
      const std::vector<SimMoneyIncome> incomes = allIncomes(ex, sec.code, at);
      if (incomes.empty()) continue;
      const SimMoneyIncome& last = incomes.back();
      row.date = last.date;
      row.income10000 = last.income10000;
      row.yield7 = last.yield7;
      // With a single day there is nothing earlier to report, and the prev fields keep their
      // defaults.
      if (incomes.size() > 1) {
        const SimMoneyIncome& prev = incomes[incomes.size() - 2];
        row.prevDate = prev.date;
        row.prevIncome10000 = prev.income10000;
        row.prevYield7 = prev.yield7;
      }
    } else {
      const std::vector<SimFundValue> values = allValues(ex, sec.code, at);
      if (values.empty()) continue;
      const SimFundValue& last = values.back();
      const int64_t start = startValue(ex, sec.code);
      // Returns the value n trading days before the last, or the starting value if the series is
      // shorter. With three values, back(1) is the middle one and back(5) the start.
      const auto back = [&](size_t n) -> int64_t {
        return values.size() > n ? values[values.size() - 1 - n].value : start;
      };
      row.date = last.date;
      row.value = last.value;
      row.total = last.total;
      if (values.size() > 1) {
        const SimFundValue& prev = values[values.size() - 2];
        row.prevDate = prev.date;
        row.prevValue = prev.value;
        row.prevTotal = prev.total;
      }
      // 1, 5, 21 and 250 trading days stand for a day, week, month and year.
      row.dayRate = rateOf(last.value, back(1));
      row.weekRate = rateOf(last.value, back(5));
      row.monthRate = rateOf(last.value, back(21));
      row.yearRate = rateOf(last.value, back(250));
    }
    out.push_back(std::move(row));
  }
  return out;
}

std::optional<SimGradedFund> SimExchangeFunds::gradedFund(const SimExchange& ex, SimGradedFund::Share share,
                                                          int64_t at) {
  using namespace sim_exchange_funds_detail;
  const std::string codeA = gradedCode(ex, SimGradedFund::kA), codeB = gradedCode(ex, SimGradedFund::kB);
  const SimSecurity* secA = ex.security(codeA);
  const SimSecurity* secB = ex.security(codeB);
  const SimSecurity* index = trackingIndex(ex);
  // All three shares need A, B and the index, since each side's figures are worked out from the
  // others. If one is unavailable there is no result at all, not a partly filled one.
  if (!secA || !secB || !index || index->basePrice <= 0) return std::nullopt;
  const std::optional<SimQuote> qa = ex.quote(codeA, at), qb = ex.quote(codeB, at), qi = ex.quote(index->code, at);
  if (!qa || !qb || !qi || qi->prevClose <= 0) return std::nullopt;

  SimGradedFund g;
  g.share = share;
  g.decimal = secA->decimal;
  g.baseCode = std::string(kBaseCode);
  g.trackingIndex = index->code;
  // Uses the index's latest price, so this value moves during the day, unlike netValues(), which
  // waits for the close.
  g.baseNet = clamp32(ratio(int64_t{qi->last} * 10000, index->basePrice));
  g.lastBaseNet = clamp32(ratio(int64_t{qi->prevClose} * 10000, index->basePrice));
  g.indexChange = clamp16(ratio((int64_t{qi->last} - qi->prevClose) * 10000, qi->prevClose));
  const int32_t navA = valueOfA(qa->tradingDay);
  // The pair is matched one to one, so a base share corresponds to the mean of the two prices.
  // Summing in 64 bits avoids overflow.
  const int64_t mean = (int64_t{qa->last} + qb->last) / 2;
  // In thousandths of a percent: a mean price of 10200 against a base value of 10000 gives 2000,
  // or 2.000%. The figure belongs to the pair and is the same for all three shares.
  g.premium = clamp32(ratio((toTenThousandths(mean, g.decimal) - g.baseNet) * 100000, g.baseNet));
  g.discount = clamp32(ratio((int64_t{kUpConversion} - g.baseNet) * 10000, g.baseNet));
  // B reaches the lower limit when the base equals half of limit plus A. With a limit of 2500, A
  // at 10100 and the base at 10000, that point is 6300, so the result is -3700: the base must fall
  // 37.00%.
  g.foldDown = clamp32(ratio((int64_t{kDownConversion} + navA) / 2 * 10000 - int64_t{g.baseNet} * 10000, g.baseNet));

  const auto fill = [&g](const SimSecurity& sec, const SimQuote& q) {
    g.code = sec.code;
    g.name = sec.name;
    g.lastclose = q.prevClose;
    g.open = q.open;
    g.newprice = q.last;
    g.high = q.high;
    g.low = q.low;
    g.amount = q.amount;
    g.volume = q.volume;
    g.fieldShare = clamp32(sec.circulatedShares() / 10000);
    g.turnover = sec.circulatedCapital > 0 ? clamp32(ratio(q.volume * 10000, sec.circulatedCapital)) : 0;
    g.volumeRatio = q.volumeRatio;
  };
  switch (share) {
    case SimGradedFund::kA: {
      fill(*secA, *qa);
      g.agreedIncome = kAgreedIncome;
      // Takes the income accrued this year out of A's price before computing the yield. At a price
      // of 9800 and a value of 10100, 9700 remains, and the implied income is the agreed one times
      // 10000 / 9700. Zero or less yields 0.
      const int64_t effective = toTenThousandths(qa->last, g.decimal) - (navA - 10000);
      g.impliedIncome = effective > 0 ? clamp32(ratio(int64_t{kAgreedIncome} * 10000, effective)) : 0;
      break;
    }
    case SimGradedFund::kB:
      fill(*secB, *qb);
      g.beginLever = 2000;
      // Two base shares' worth of exposure divided by B's price, in thousandths: base 10000 and B
      // at 8000 give 2500, or 2.5 times.
      g.priceLever = clamp32(ratio(int64_t{g.baseNet} * 2 * 1000, toTenThousandths(qb->last, g.decimal)));
      break;
    case SimGradedFund::kBase: {
      g.code = std::string(kBaseCode);
      g.name = std::string(kBaseName);
      g.lastclose = static_cast<int32_t>((int64_t{qa->prevClose} + qb->prevClose) / 2);
      g.open = static_cast<int32_t>((int64_t{qa->open} + qb->open) / 2);
      g.newprice = static_cast<int32_t>(mean);
      const std::vector<SimMinute> la = ex.minuteLine(codeA, at), lb = ex.minuteLine(codeB, at);
      const size_t n = std::min(la.size(), lb.size());
      g.high = g.low = g.newprice;
      // The high and low come from the mean of both prices in the same minute. Averaging the two
      // day highs would be wrong, because A and B can peak at different times. Only minutes
      // present in both lines count.
      for (size_t i = 0; i < n; ++i) {
        const int32_t p = static_cast<int32_t>((int64_t{la[i].price} + lb[i].price) / 2);
        // The first minute replaces the latest price set above, which remains only when there are
        // no common minutes.
        if (i == 0) g.high = g.low = p;
        g.high = std::max(g.high, p);
        g.low = std::min(g.low, p);
      }
      g.amount = qa->amount + qb->amount;
      g.volume = qa->volume + qb->volume;
      const int64_t capital = secA->circulatedCapital + secB->circulatedCapital;
      g.turnover = capital > 0 ? clamp32(ratio(g.volume * 10000, capital)) : 0;
      g.volumeRatio = (qa->volumeRatio + qb->volumeRatio) / 2;
      g.purchaseFee = kPurchaseFee;
      g.redemptionIncome = kRedemptionFee;
      break;
    }
  }
  return g;
}

// ---- requests ----

std::optional<SimExchangeFunds::ListQuery> SimExchangeFunds::readListRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_funds_detail;
  // Three 16-bit and three 8-bit fields make 9 bytes. Each read advances pos, so the statements
  // below must stay in wire order. Extra bytes at the end are ignored.
  if (body.size() < 9) return std::nullopt;
  int32_t pos = 0;
  ListQuery q;
  q.listArgument = F::get16(body, pos);
  q.pos = F::get16(body, pos);
  q.num = F::get16(body, pos);
  q.sortField = F::get8(body, pos);
  q.sortType = F::get8(body, pos);
  q.fundKind = F::get8(body, pos);
  return q;
}

std::optional<SimExchangeFunds::GradedQuery> SimExchangeFunds::readGradedRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_funds_detail;
  if (body.size() < 6) return std::nullopt;
  int32_t pos = 0;
  GradedQuery q;
  q.sortField = F::get8(body, pos);
  q.sortType = F::get8(body, pos);
  q.begin = F::get16(body, pos);
  q.count = F::get16(body, pos);
  return q;
}

std::optional<std::string> SimExchangeFunds::readCodeRequest(const fnd::Bytes& body) {
  using namespace sim_exchange_funds_detail;
  if (body.size() < 2) return std::nullopt;
  int32_t pos = 0;
  const int16_t len = F::get16(body, pos);
  // The sign is tested before the cast, since a negative length would turn into a huge size_t. The
  // second test keeps the copy below inside the body.
  if (len < 0 || static_cast<size_t>(len) + 2 > body.size()) return std::nullopt;
  return std::string(body.begin() + 2, body.begin() + 2 + len);
}

// ---- reply bodies ----

namespace sim_exchange_funds_detail {

// Counts travel as 16 bits, so larger sizes are capped at 32767 and cannot turn negative.
int16_t countOf(size_t n) { return static_cast<int16_t>(std::min<size_t>(n, INT16_MAX)); }

// Sorts the rows, cuts them to the requested page in place and returns the number before the cut.
// For a given field, key must have a value for all rows or for none: a mix would break the strict
// weak ordering that std::stable_sort requires.
template <class Row, class Key>
int16_t arrange(std::vector<Row>& rows, int8_t sortType, int16_t begin, int16_t count, Key key) {
  const bool descending = sortType == 1;
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    const std::optional<int64_t> ka = key(a), kb = key(b);
    if (ka && kb && *ka != *kb) return descending ? *ka > *kb : *ka < *kb;
    // Reached on equal keys and for fields without a key. Codes ascend here even when the keys
    // descend.
    return a.code < b.code;
  });
  const int16_t total = countOf(rows.size());
  // With 10 rows, begin 8 and count 5, from is 8 and to is 10, so two rows remain and the total is
  // still 10. A negative begin counts as 0 and a negative count as none.
  const size_t from = static_cast<size_t>(std::clamp<int64_t>(begin, 0, static_cast<int64_t>(rows.size())));
  const size_t to = std::min(rows.size(), from + static_cast<size_t>(std::max<int16_t>(count, 0)));
  // The tail goes first; removing the head first would shift the positions that `to` refers to.
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(to), rows.end());
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(from));
  return total;
}

// Field numbers depend on the list: 1 and 2 mean income and yield for money funds, value and day
// rate for others. `money` is the same for a whole list, which gives arrange() keys for all rows
// or none.
std::optional<int64_t> fundKey(const SimFundListRow& r, int8_t field, bool money) {
  switch (field) {
    case 1: return money ? r.income10000 : r.value;
    case 2: return money ? r.yield7 : r.dayRate;
    case 3: return money ? std::nullopt : std::optional<int64_t>(r.weekRate);
    case 4: return money ? std::nullopt : std::optional<int64_t>(r.monthRate);
    case 5: return money ? std::nullopt : std::optional<int64_t>(r.yearRate);
    default: return std::nullopt;
  }
}

std::optional<int64_t> gradedKey(const SimGradedFund& g, int8_t field) {
  switch (field) {
    case 1: return g.newprice;
    // Uses a finer scale than the displayed percentages, so that close changes still sort apart.
    // Without a previous close the change counts as 0.
    case 2: return g.lastclose > 0 ? ratio((int64_t{g.newprice} - g.lastclose) * 1000000, g.lastclose) : 0;
    case 3: return g.amount;
    case 4: return g.premium;
    default: break;
  }
  // From 5 on the same number means different things by share: 5 is fieldShare for A but baseNet
  // for B and the base.
  switch (g.share) {
    case SimGradedFund::kA:
      if (field == 5) return g.fieldShare;
      if (field == 6) return g.impliedIncome;
      if (field == 7) return g.agreedIncome;
      break;
    case SimGradedFund::kB:
      if (field == 5) return g.baseNet;
      if (field == 6) return g.discount;
      if (field == 7) return g.foldDown;
      if (field == 8) return g.priceLever;
      if (field == 9) return g.fieldShare;
      break;
    case SimGradedFund::kBase:
      if (field == 5) return g.baseNet;
      if (field == 6) return g.indexChange;
      break;
  }
  return std::nullopt;
}

void writeGraded(fnd::Bytes& b, const SimGradedFund& g) {
  const auto amount = [](int64_t v) { return static_cast<int32_t>(SimExchangeServer::expandWord(v)); };
  F::putText(b, g.code);
  F::putText(b, g.name);
  // A leaves out the tracking index and the base leaves out its own base code, while B carries
  // both. The reader has to know the share from the request type.
  if (g.share != SimGradedFund::kA) F::putText(b, g.trackingIndex);
  if (g.share != SimGradedFund::kBase) F::putText(b, g.baseCode);
  F::put8(b, g.decimal);
  F::put32(b, g.lastclose);
  F::put32(b, g.open);
  F::put32(b, g.newprice);
  F::put32(b, g.high);
  F::put32(b, g.low);
  F::put32(b, amount(g.amount));
  F::put32(b, clamp32(g.volume));
  // The bytes carry no field tags, so the order and width in each branch are the format itself.
  // indexChange is 16 bits wide between 32-bit neighbours.
  switch (g.share) {
    case SimGradedFund::kB:
      for (int32_t v : {g.priceLever, g.premium, g.fieldShare, g.beginLever}) F::put32(b, v);
      F::put16(b, g.indexChange);
      for (int32_t v : {g.baseNet, g.lastBaseNet, g.discount, g.foldDown, g.turnover, g.volumeRatio})
        F::put32(b, v);
      break;
    case SimGradedFund::kA:
      for (int32_t v : {g.premium, g.fieldShare, g.turnover, g.volumeRatio, g.impliedIncome, g.agreedIncome})
        F::put32(b, v);
      break;
    case SimGradedFund::kBase:
      F::put32(b, g.baseNet);
      F::put32(b, g.premium);
      F::put16(b, g.indexChange);
      for (int32_t v : {g.turnover, g.volumeRatio, g.purchaseFee, g.redemptionIncome}) F::put32(b, v);
      break;
  }
}

int64_t wallClock() { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace sim_exchange_funds_detail

fnd::Bytes SimExchangeFunds::codeBody(const SimExchange& ex, int16_t type, std::string_view code, int64_t at) {
  using namespace sim_exchange_funds_detail;
  fnd::Bytes b;
  // An empty body means the code is no fund; a fund without figures gets a zero count in the list
  // replies.
  if (!isFund(ex, code)) return b;
  const auto count = [&b](size_t n) { F::put16(b, countOf(n)); };
  switch (type) {
    case 2310: {
      const SimSecurity* sec = ex.security(code);
      F::putText(b, code);
      // Without a security the code can only be the base share, as isFund accepted it, so its name
      // and kind come from constants.
      F::putText(b, sec ? std::string_view(sec->name) : kBaseName);
      F::put8(b, sec ? sec->kind : static_cast<int8_t>(kSimGradedFund));
      F::put8(b, sec ? sec->decimal : 3);
      break;
    }
    case 2311: {
      const auto values = netValues(ex, code, at);
      count(values.size());
      for (const SimFundValue& v : values)
        for (int32_t x : {v.date, v.value, v.total}) F::put32(b, x);
      break;
    }
    case 2312: {
      const auto held = holdings(ex, code, at);
      count(held.size());
      for (const SimFundHolding& h : held) {
        F::putText(b, h.code);
        F::putText(b, h.name);
        for (int32_t x : {h.prevShares, h.shares, h.fundper, h.fundstock}) F::put32(b, x);
      }
      break;
    }
    case 2313: {
      const auto reported = shares(ex, code, at);
      count(reported.size());
      for (const SimFundShares& s : reported)
        for (int32_t x : {s.date, s.shares, s.purchase, s.redemption}) F::put32(b, x);
      break;
    }
    case 2314: {
      const auto structure = holders(ex, code, at);
      count(structure.size());
      for (const SimFundHolders& h : structure)
        for (int32_t x : {h.date, h.holders, h.averageShares, h.organShares, h.userShares}) F::put32(b, x);
      break;
    }
    case 2315:
      F::putText(b, description(ex, code));
      break;
    case 2316: {
      const auto incomes = moneyIncomes(ex, code, at);
      count(incomes.size());
      for (const SimMoneyIncome& m : incomes) {
        F::put32(b, m.date);
        F::put32(b, m.income10000);
      }
      break;
    }
    case 2994: {
      const auto share = gradedShare(ex, code);
      const auto g = share ? gradedFund(ex, *share, at) : std::nullopt;
      // Returns a new empty body for a fund that is not graded, or when gradedFund() lacks a quote
      // it needs.
      if (!g) return {};
      F::put8(b, static_cast<int8_t>(g->share));
      for (int32_t x : {g->premium, g->baseNet, g->discount, g->foldDown}) F::put32(b, x);
      // The last field depends on the share, which is why the share is written first. The base has
      // no such field.
      if (g->share == SimGradedFund::kA) F::put32(b, g->impliedIncome);
      if (g->share == SimGradedFund::kB) F::put32(b, g->priceLever);
      break;
    }
    default:
      return {};
  }
  return b;
}

fnd::Bytes SimExchangeFunds::fundListBody(const SimExchange& ex, const ListQuery& query, int64_t at) {
  using namespace sim_exchange_funds_detail;
  std::vector<SimFundListRow> rows = fundList(ex, query.fundKind, at);
  // Decides both the sort fields and the row layout. fundList() puts money funds only in a list of
  // kind 5, so the rows always fit the choice.
  const bool money = query.fundKind == 5;
  const int16_t total = arrange(rows, query.sortType, query.pos, query.num,
                                [&](const SimFundListRow& r) { return fundKey(r, query.sortField, money); });
  fnd::Bytes b;
  F::put8(b, query.fundKind);
  F::put16(b, total);
  // Two counts are sent: all matching funds, then the rows of this page. A page beyond the end
  // still reports the full total.
  F::put16(b, countOf(rows.size()));
  for (const SimFundListRow& r : rows) {
    F::putText(b, r.code);
    F::putText(b, r.name);
    F::put32(b, r.date);
    if (money) {
      for (int32_t x : {r.income10000, r.yield7, r.prevDate, r.prevIncome10000, r.prevYield7}) F::put32(b, x);
    } else {
      for (int32_t x : {r.value, r.total, r.prevDate, r.prevValue, r.prevTotal, r.dayRate, r.weekRate, r.monthRate,
                        r.yearRate})
        F::put32(b, x);
    }
  }
  return b;
}

fnd::Bytes SimExchangeFunds::gradedListBody(const SimExchange& ex, int16_t type, const GradedQuery& query,
                                            int64_t at) {
  using namespace sim_exchange_funds_detail;
  const SimGradedFund::Share share =
      type == 2991 ? SimGradedFund::kB : type == 2992 ? SimGradedFund::kA : SimGradedFund::kBase;
  std::vector<SimGradedFund> rows;
  // There is one graded fund, so the list holds one row, or none when its quotes are unavailable.
  // It still passes through arrange() so that paging behaves as in the fund list.
  if (auto g = gradedFund(ex, share, at)) rows.push_back(std::move(*g));
  const int16_t total = arrange(rows, query.sortType, query.begin, query.count,
                                [&](const SimGradedFund& g) { return gradedKey(g, query.sortField); });
  fnd::Bytes b;
  F::put16(b, total);
  F::put16(b, countOf(rows.size()));
  for (const SimGradedFund& g : rows) writeGraded(b, g);
  return b;
}

void SimExchangeFunds::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                               SimExchangeServer::Now now) {
  using namespace sim_exchange_funds_detail;
  // An empty std::function would throw when called, so the default clock is put in before the
  // handlers copy it.
  if (!now) now = wallClock;
  for (int16_t type : {2310, 2311, 2312, 2313, 2314, 2315, 2316, 2994}) {
    // Captures by value: the shared_ptr keeps the exchange alive as long as the handler, and type
    // must outlast the loop. now() runs inside the handler, so each request sees its own time.
    server.setHandler(type, [exchange, now, type](const MarketPacket& request) {
      const auto code = readCodeRequest(request.body);
      return std::vector<MarketReply>{MarketReply(code ? codeBody(*exchange, type, *code, now()) : fnd::Bytes())};
    });
  }
  server.setHandler(2331, [exchange, now](const MarketPacket& request) {
    const auto q = readListRequest(request.body);
    return std::vector<MarketReply>{MarketReply(q ? fundListBody(*exchange, *q, now()) : fnd::Bytes())};
  });
  for (int16_t type : {2991, 2992, 2993}) {
    server.setHandler(type, [exchange, now, type](const MarketPacket& request) {
      const auto q = readGradedRequest(request.body);
      return std::vector<MarketReply>{MarketReply(q ? gradedListBody(*exchange, type, *q, now()) : fnd::Bytes())};
    });
  }
}

void installFunds(MarketServer& server, std::shared_ptr<const SimExchange> exchange, SimExchangeServer::Now now) {
  SimExchangeFunds::install(server, std::move(exchange), std::move(now));
}

}  // namespace quillon::peers

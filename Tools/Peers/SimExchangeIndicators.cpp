#include "SimExchangeIndicators.h"

#include "SimExchangeHash.h"

#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <numeric>

namespace quillon::peers {

namespace sim_exchange_indicators_detail {

using sim::mix;
using sim::codeHash;


template <class T>
T clampTo(int64_t v) {
  return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

constexpr int32_t kInt24Max = (1 << 23) - 1;

int64_t pow10(int n) {
  int64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Splits one side's volume into small, medium, big and very big orders by shares from `h`.
std::array<int64_t, 4> splitSide(int64_t volume, uint64_t h) {
  const int64_t veryBig = volume * static_cast<int64_t>(50 + h % 150) / 1000;
  const int64_t big = volume * static_cast<int64_t>(100 + (h >> 8) % 150) / 1000;
  const int64_t medium = volume * static_cast<int64_t>(200 + (h >> 16) % 100) / 1000;
  return {volume - veryBig - big - medium, medium, big, veryBig};
}

std::vector<SimExchangeIndicators::MinuteFlow> flowsOf(const SimExchange& ex, std::string_view code, int32_t day,
                                                       const std::vector<SimMinute>& line) {
  std::vector<SimExchangeIndicators::MinuteFlow> out;
  out.reserve(line.size());
  const uint64_t seed = mix(ex.seed()) ^ codeHash(code) ^ (static_cast<uint64_t>(day) << 24);
  for (size_t m = 0; m < line.size(); ++m) {
    const SimMinute& minute = line[m];
    const int32_t before = m > 0 ? line[m - 1].price : minute.price;
    const uint64_t h = mix(seed + m);
    int64_t buyShare;  // per mille
    if (minute.price > before)
      buyShare = 550 + static_cast<int64_t>(h % 200);
    else if (minute.price < before)
      buyShare = 450 - static_cast<int64_t>(h % 200);
    else
      buyShare = 400 + static_cast<int64_t>(h % 201);
    SimExchangeIndicators::MinuteFlow f;
    f.time = minute.time;
    f.volume = std::max<int64_t>(minute.volume, 0);
    f.amount = minute.amount;
    const int64_t buy = f.volume * buyShare / 1000;
    f.buy = splitSide(buy, mix(h ^ 0x9e3779b97f4a7c15ULL));
    f.sell = splitSide(f.volume - buy, mix(h ^ 0x7f4a7c159e3779b9ULL));
    out.push_back(f);
  }
  return out;
}

// The flows of a whole past day, or of the day shown at `at` up to `at`.
std::vector<SimExchangeIndicators::MinuteFlow> dayFlows(const SimExchange& ex, std::string_view code, int32_t day,
                                                        int64_t at) {
  if (day == ex.tradingDay(code, at)) return flowsOf(ex, code, day, ex.minuteLine(code, at));
  return flowsOf(ex, code, day, ex.minuteLineOfDay(code, day));
}

// The day bars up to `date` (0: up to `at`), oldest first, the whole history since the first day.
std::vector<SimBar> dayBars(const SimExchange& ex, std::string_view code, int32_t date, int64_t at) {
  return ex.klines(code, kSimDay, 10000, at, date > 0 ? date + 1 : 0);
}

template <class T>
std::vector<T> lastN(std::vector<T> v, int32_t num) {
  if (num <= 0) return {};
  if (v.size() > static_cast<size_t>(num)) v.erase(v.begin(), v.end() - num);
  return v;
}

int32_t scaled(int64_t base, int permille) { return static_cast<int32_t>(base * permille / 1000); }

// Yearly earnings per share, in price units of the security: 2% to 8% of its base price.
double earningsPerShare(const SimExchange& ex, const SimSecurity& sec) {
  const uint64_t h = mix(mix(ex.seed()) ^ codeHash(sec.code) ^ 0x5e11);
  return sec.basePrice * (20.0 + static_cast<double>(h % 61)) / 1000.0;
}

void writeMinuteHeader(fnd::Bytes& b, size_t total, int32_t pos, size_t& from) {
  from = static_cast<size_t>(std::clamp<int64_t>(pos, 0, static_cast<int64_t>(total)));
  wire::put16(b, clampTo<int16_t>(static_cast<int64_t>(total - from)));
}

}  // namespace sim_exchange_indicators_detail

// ---- derived data ----

std::vector<SimExchangeIndicators::MinuteFlow> SimExchangeIndicators::minuteFlows(const SimExchange& ex,
                                                                                   std::string_view code,
                                                                                   int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  return flowsOf(ex, code, ex.tradingDay(code, at), ex.minuteLine(code, at));
}

std::vector<SimExchangeIndicators::Level2Minute> SimExchangeIndicators::level2Minutes(const SimExchange& ex,
                                                                                       std::string_view code,
                                                                                       int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<Level2Minute> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return out;
  int64_t netBig = 0, net = 0;
  for (const MinuteFlow& f : minuteFlows(ex, code, at)) {
    netBig += f.netBig();
    net += f.buyVolume() - f.sellVolume();
    Level2Minute p;
    p.ddx = sec->circulatedCapital > 0
                ? clampTo<int16_t>(static_cast<int64_t>(std::llround(netBig * 100000.0 / sec->circulatedCapital)))
                : 0;
    p.differ = static_cast<int32_t>(std::clamp<int64_t>(net, -kInt24Max - 1, kInt24Max));
    p.buyVolume = clampTo<int32_t>(f.buyVolume());
    p.sellVolume = clampTo<int32_t>(f.sellVolume());
    out.push_back(p);
  }
  return out;
}

std::vector<SimExchangeIndicators::DayValue> SimExchangeIndicators::capitalLine(const SimExchange& ex,
                                                                                 std::string_view code, int32_t date,
                                                                                 int32_t num, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<DayValue> out;
  if (!ex.security(code) || num <= 0) return out;
  for (const SimBar& bar : lastN(dayBars(ex, code, date, at), num)) {
    double net = 0;
    for (const MinuteFlow& f : dayFlows(ex, code, bar.time, at))
      if (f.volume > 0) net += static_cast<double>(f.amount) * static_cast<double>(f.netBig()) / f.volume;
    DayValue d;
    d.date = bar.time;
    d.value = bar.amount > 0 ? static_cast<int32_t>(std::llround(net * 10000.0 / bar.amount)) : 0;
    out.push_back(d);
  }
  return out;
}

std::vector<SimExchangeIndicators::BSPoint> SimExchangeIndicators::bsPoints(const SimExchange& ex,
                                                                             std::string_view code, int32_t date,
                                                                             int32_t num, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<BSPoint> out;
  if (!ex.security(code) || num <= 0) return out;
  const std::vector<SimBar> bars = dayBars(ex, code, date, at);
  bool buyState = false;
  for (size_t i = 0; i < bars.size(); ++i) {
    const SimBar& bar = bars[i];
    auto meanBefore = [&](size_t n, auto field) {
      const size_t first = i > n ? i - n : 0;
      if (first == i) return static_cast<int64_t>(field(bar));
      int64_t sum = 0;
      for (size_t k = first; k < i; ++k) sum += field(bars[k]);
      return sum / static_cast<int64_t>(i - first);
    };
    const int64_t longLine = meanBefore(10, [](const SimBar& b) { return int64_t{b.close}; });
    const int64_t shortLine = meanBefore(5, [](const SimBar& b) { return int64_t{b.close}; });
    const int64_t volumeBefore = meanBefore(5, [](const SimBar& b) { return b.volume; });
    BSPoint p;
    p.date = bar.time;
    p.upp = scaled(longLine, 1030);
    p.udd = scaled(longLine, 970);
    p.hs = scaled(shortLine, 1010);
    p.ls = scaled(shortLine, 990);
    bool point = false;
    if (i > 0 && !buyState && bar.close > p.upp) buyState = point = true;
    else if (i > 0 && buyState && bar.close < p.udd) {
      buyState = false;
      point = true;
    }
    p.tag = static_cast<int8_t>((buyState ? 1 : 0) | (bar.close > shortLine ? 2 : 0) | (point ? 4 : 0));
    p.d3 = volumeBefore > 0 ? clampTo<int16_t>(bar.volume * 100 / volumeBefore) : 0;
    out.push_back(p);
  }
  return lastN(std::move(out), num);
}

SimExchangeIndicators::Scatter SimExchangeIndicators::scatter(const SimExchange& ex, std::string_view code,
                                                              int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::array<int64_t, 4> buy{}, sell{};
  int64_t volume = 0;
  for (const MinuteFlow& f : minuteFlows(ex, code, at)) {
    for (size_t k = 0; k < 4; ++k) {
      buy[k] += f.buy[k];
      sell[k] += f.sell[k];
    }
    volume += f.volume;
  }
  Scatter s;
  if (volume <= 0) return s;
  auto share = [&](int64_t v) { return static_cast<int16_t>(static_cast<double>(v) * 10000.0 / volume); };
  s.midBuy = share(buy[kMedium]);
  s.bigBuy = share(buy[kBig]);
  s.veryBigBuy = share(buy[kVeryBig]);
  s.midSell = share(sell[kMedium]);
  s.bigSell = share(sell[kBig]);
  s.veryBigSell = share(sell[kVeryBig]);
  return s;
}

std::string SimExchangeIndicators::mainIndexOf(std::string_view prefix) {
  if (prefix == "SH") return "SH000001";
  if (prefix == "SZ") return "SZ399001";
  return {};
}

std::vector<SimExchangeIndicators::Contribution> SimExchangeIndicators::indexContribution(const SimExchange& ex,
                                                                                           std::string_view prefix,
                                                                                           int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<Contribution> out;
  const std::string index = mainIndexOf(prefix);
  const std::optional<SimQuote> iq = index.empty() ? std::nullopt : ex.quote(index, at);
  if (!iq) return out;
  struct Member {
    const SimSecurity* sec;
    double change;    // circulating value change, currency units
    int16_t percent;  // price change, hundredths of a percent
  };
  std::vector<Member> members;
  double base = 0;  // circulating value at the previous close
  for (const SimSecurity& sec : ex.securities()) {
    if (!SimExchange::followsIndex(index, sec)) continue;
    const std::optional<SimQuote> q = ex.quote(sec.code, at);
    if (!q) continue;
    const double unit = static_cast<double>(sec.circulatedCapital) / static_cast<double>(pow10(sec.decimal));
    base += unit * q->prevClose;
    const int64_t change = q->prevClose > 0 ? (int64_t{q->last} - q->prevClose) * 10000 / q->prevClose : 0;
    members.push_back({&sec, unit * (q->last - q->prevClose), clampTo<int16_t>(change)});
  }
  if (base <= 0) return out;
  for (const Member& m : members)
    out.push_back({m.sec->code, m.sec->name,
                   clampTo<int16_t>(static_cast<int64_t>(std::llround(iq->prevClose * m.change / base))),
                   m.percent});
  std::sort(out.begin(), out.end(), [](const Contribution& a, const Contribution& b) {
    return a.value != b.value ? a.value > b.value : a.code < b.code;
  });
  return out;
}

std::vector<SimExchangeIndicators::KeyIndex> SimExchangeIndicators::keyIndexes(const SimExchange& ex, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<KeyIndex> out;
  int64_t marketAmount = 0;
  for (const SimSecurity& sec : ex.securities())
    if (sec.kind == kSimStock)
      if (auto q = ex.quote(sec.code, at)) marketAmount += q->amount;
  std::vector<double> changes;
  for (const std::string& index : ex.indexCodes()) {
    const std::optional<SimQuote> iq = ex.quote(index, at);
    const SimRiseFall rf = ex.riseFall(index, at);
    KeyIndex k;
    k.code = index;
    int64_t n = 0, amount = 0;
    double value = 0, earnings = 0;
    for (const SimSecurity& sec : ex.securities()) {
      if (!SimExchange::followsIndex(index, sec)) continue;
      const std::optional<SimQuote> q = ex.quote(sec.code, at);
      if (!q) continue;
      ++n;
      amount += q->amount;
      const double shares = static_cast<double>(sec.totalShares());
      const double scale = static_cast<double>(pow10(sec.decimal));
      value += shares * q->last / scale;
      earnings += shares * earningsPerShare(ex, sec) / scale;
    }
    k.sampleCount = clampTo<int16_t>(n);
    k.closePrice = iq ? iq->last : 0;
    k.samplePrice = rf.averagePrice;
    k.amount = iq ? clampTo<int32_t>(iq->amount / 10000) : 0;
    k.average = n > 0 ? clampTo<int32_t>(amount / n / 10000) : 0;
    k.totalAmount = clampTo<int32_t>(static_cast<int64_t>(value / 10000));
    k.percent = marketAmount > 0 ? static_cast<int32_t>(amount * 10000 / marketAmount) : 0;
    k.peRatio = earnings > 0 ? clampTo<int32_t>(std::llround(value / earnings * 100)) : 0;
    changes.push_back(iq && iq->prevClose > 0 ? static_cast<double>(iq->last - iq->prevClose) / iq->prevClose : 0);
    out.push_back(k);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    int16_t rank = 1;
    for (size_t j = 0; j < out.size(); ++j)
      if (changes[j] > changes[i] || (changes[j] == changes[i] && j < i)) ++rank;
    out[i].sort = rank;
  }
  return out;
}

SimExchangeIndicators::QuotaBoard SimExchangeIndicators::quotaBoard(const SimExchange& ex, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  QuotaBoard b;
  b.time = clampTo<int32_t>(at);
  int32_t day = 0;
  double netBuy = 0;  // Hong Kong dollars
  for (const SimSecurity& sec : ex.securities()) {
    if (sec.kind != kSimHKStock) continue;
    day = std::max(day, ex.tradingDay(sec.code, at));
    const std::optional<SimQuote> q = ex.quote(sec.code, at);
    if (q && q->volume > 0)
      netBuy += static_cast<double>(q->amount) * static_cast<double>(2 * q->outerVolume - q->volume) / q->volume;
  }
  const uint64_t h = mix(mix(ex.seed()) ^ (static_cast<uint64_t>(day) << 8) ^ 0x4b);
  b.buyRate = 8500 + static_cast<int32_t>(h % 300);
  b.sellRate = b.buyRate + 10 + static_cast<int32_t>((h >> 16) % 20);
  b.initQuota = kInitialQuota;
  b.currentQuota = std::max<int64_t>(0, kInitialQuota - std::llround(netBuy * b.buyRate / 10000.0));
  return b;
}

uint32_t SimExchangeIndicators::signedExpandWord(int64_t value) {
  constexpr int64_t kLimit = int64_t{1} << 29;  // magnitudes a mantissa holds (2^29 only when negative)
  const bool negative = value < 0;
  int64_t magnitude = negative ? -std::max<int64_t>(value, -(kLimit << 8)) : std::min<int64_t>(value, (kLimit << 8) - 1);
  uint32_t code = 0;
  while ((negative ? magnitude > kLimit : magnitude >= kLimit) && code < 2) {
    magnitude >>= 4;
    ++code;
  }
  if (negative ? magnitude > kLimit : magnitude >= kLimit) magnitude = negative ? kLimit : kLimit - 1;
  const uint32_t mantissa =
      negative ? static_cast<uint32_t>((int64_t{1} << 30) - magnitude) & 0x3FFFFFFFu : static_cast<uint32_t>(magnitude);
  return (code << 30) | mantissa;
}

// ---- bodies ----

fnd::Bytes SimExchangeIndicators::ddxBody(const SimExchange& ex, std::string_view code, int32_t pos, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const auto line = level2Minutes(ex, code, at);
  fnd::Bytes b;
  size_t from = 0;
  writeMinuteHeader(b, line.size(), pos, from);
  for (size_t i = from; i < line.size(); ++i) wire::put16(b, static_cast<int16_t>(line[i].ddx));
  return b;
}

fnd::Bytes SimExchangeIndicators::differBody(const SimExchange& ex, std::string_view code, int32_t pos, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const auto line = level2Minutes(ex, code, at);
  fnd::Bytes b;
  size_t from = 0;
  writeMinuteHeader(b, line.size(), pos, from);
  for (size_t i = from; i < line.size(); ++i) {
    const auto v = static_cast<uint32_t>(line[i].differ);
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v >> 16));
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::buySellVolumeBody(const SimExchange& ex, std::string_view code, int32_t pos,
                                                    int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const auto line = level2Minutes(ex, code, at);
  fnd::Bytes b;
  size_t from = 0;
  writeMinuteHeader(b, line.size(), pos, from);
  for (size_t i = from; i < line.size(); ++i) {
    wire::put32(b, line[i].buyVolume);
    wire::put32(b, line[i].sellVolume);
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::capitalLineBody(const SimExchange& ex, std::string_view code, int32_t date,
                                                  int16_t num, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const auto days = capitalLine(ex, code, date, num, at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(days.size()));
  for (const DayValue& d : days) {
    wire::put32(b, d.date);
    wire::put16(b, clampTo<int16_t>(d.value));
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::bsPointBody(const SimExchange& ex, std::string_view code, int32_t date,
                                              int16_t num, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const auto points = bsPoints(ex, code, date, num, at);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(points.size()));
  for (const BSPoint& p : points) {
    wire::put8(b, p.tag);
    wire::put32(b, p.udd);
    wire::put32(b, p.upp);
    wire::put32(b, p.ls);
    wire::put32(b, p.hs);
    wire::put16(b, p.d3);
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::scatterBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  if (!ex.security(code)) return {};
  const Scatter s = scatter(ex, code, at);
  fnd::Bytes b;
  for (int16_t v : {s.midBuy, s.bigBuy, s.veryBigBuy, s.midSell, s.bigSell, s.veryBigSell})
    wire::put16(b, v);
  return b;
}

fnd::Bytes SimExchangeIndicators::indexContributionBody(const SimExchange& ex, std::string_view prefix, int8_t type,
                                                        int16_t beginPos, int16_t num, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  std::vector<Contribution> rows = indexContribution(ex, prefix, at);
  if (type == 0)
    std::stable_sort(rows.begin(), rows.end(), [](const Contribution& a, const Contribution& b) {
      return a.value != b.value ? a.value < b.value : a.code < b.code;
    });
  const SimSecurity* index = ex.security(mainIndexOf(prefix));
  const size_t first = static_cast<size_t>(std::clamp<int64_t>(beginPos, 0, static_cast<int64_t>(rows.size())));
  const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(num, 0)), rows.size() - first);
  fnd::Bytes b;
  wire::put16(b, static_cast<int16_t>(count));
  for (size_t i = first; i < first + count; ++i) {
    wire::putText(b, rows[i].code);
    wire::putText(b, rows[i].name);
    // The contribution in hundredths of a point, whatever the index's decimals.
    const int64_t scale = pow10(index ? index->decimal : 2);
    wire::put32(b, static_cast<int32_t>(int64_t{rows[i].value} * 100 / scale));
    wire::put16(b, rows[i].change);
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::keyIndexBody(const SimExchange& ex, int16_t position, int16_t count, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  const std::vector<KeyIndex> rows = keyIndexes(ex, at);
  const size_t first = static_cast<size_t>(std::clamp<int64_t>(position, 0, static_cast<int64_t>(rows.size())));
  const size_t n = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(count, 0)), rows.size() - first);
  fnd::Bytes b;
  wire::putU16(b, static_cast<uint16_t>(rows.size()));
  wire::putU16(b, static_cast<uint16_t>(n));
  for (size_t i = first; i < first + n; ++i) {
    const KeyIndex& k = rows[i];
    wire::putText(b, k.code);
    wire::put16(b, k.sampleCount);
    for (int32_t v : {k.closePrice, k.samplePrice, k.amount, k.average, k.totalAmount, k.percent, k.peRatio})
      wire::put32(b, v);
    wire::put16(b, k.sort);
  }
  return b;
}

fnd::Bytes SimExchangeIndicators::quotaBoardBody(const SimExchange& ex, int64_t at) {
  using namespace sim_exchange_indicators_detail;
  const QuotaBoard q = quotaBoard(ex, at);
  fnd::Bytes b;
  wire::put32(b, q.time);
  wire::put32(b, q.buyRate);
  wire::put32(b, q.sellRate);
  wire::put32(b, static_cast<int32_t>(signedExpandWord(q.initQuota)));
  wire::put32(b, static_cast<int32_t>(signedExpandWord(q.currentQuota)));
  return b;
}

// ---- handlers ----

void installIndicators(MarketServer& server, std::shared_ptr<const SimExchange> exchange, SimExchangeServer::Now now) {
  using namespace sim_exchange_indicators_detail;
  using S = SimExchangeIndicators;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  auto reply = [](fnd::Bytes body) { return std::vector<MarketReply>{MarketReply(std::move(body))}; };

  using MinuteBody = fnd::Bytes (*)(const SimExchange&, std::string_view, int32_t, int64_t);
  auto minute = [&](int16_t type, MinuteBody body) {
    server.setHandler(type, [ex = exchange, now, body, reply](const MarketPacket& request) {
      int32_t pos = 0;
      const std::string code = wire::getText(request.body, pos);
      const int32_t from = wire::get32(request.body, pos);
      return reply(body(*ex, code, from, now()));
    });
  };
  minute(2922, &S::ddxBody);
  minute(2923, &S::differBody);
  minute(2924, &S::buySellVolumeBody);

  using DailyBody = fnd::Bytes (*)(const SimExchange&, std::string_view, int32_t, int16_t, int64_t);
  auto daily = [&](int16_t type, DailyBody body) {
    server.setHandler(type, [ex = exchange, now, body, reply](const MarketPacket& request) {
      int32_t pos = 0;
      const std::string code = wire::getText(request.body, pos);
      const int32_t date = wire::get32(request.body, pos);
      const int16_t num = wire::get16(request.body, pos);
      return reply(body(*ex, code, date, num, now()));
    });
  };
  daily(2928, &S::capitalLineBody);
  daily(2933, &S::bsPointBody);

  server.setHandler(2927, [ex = exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    return reply(S::scatterBody(*ex, code, now()));
  });
  server.setHandler(2929, [ex = exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    std::string prefix;
    prefix += static_cast<char>(wire::get8(request.body, pos));
    prefix += static_cast<char>(wire::get8(request.body, pos));
    const int8_t type = wire::get8(request.body, pos);
    const int16_t beginPos = wire::get16(request.body, pos);
    const int16_t num = wire::get16(request.body, pos);
    return reply(S::indexContributionBody(*ex, prefix, type, beginPos, num, now()));
  });
  server.setHandler(2964, [ex = exchange, now, reply](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t position = wire::get16(request.body, pos);
    const int16_t count = wire::get16(request.body, pos);
    return reply(S::keyIndexBody(*ex, position, count, now()));
  });
  server.setHandler(2989, [ex = exchange, now, reply](const MarketPacket&) {
    return reply(S::quotaBoardBody(*ex, now()));
  });
}

}  // namespace quillon::peers

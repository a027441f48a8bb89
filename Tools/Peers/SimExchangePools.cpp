#include "SimExchangePools.h"

#include "SimExchangeHash.h"

#include "SimExchangePoolsAccounts.h"

#include "PeerCalendar.h"
#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quillon::peers {

namespace sim_exchange_pools_detail {

using sim::mix;
using sim::codeHash;


const int64_t kFirstDays = calendar::daysFromDate(SimExchange::kFirstDay);

// Trading-day ordinal (weekdays from kFirstDay, a Monday) of a trading day, and back.
int32_t ordinalOf(int32_t yyyymmdd) {
  const int64_t days = calendar::daysFromDate(yyyymmdd) - kFirstDays;
  return static_cast<int32_t>(days / 7 * 5 + std::min<int64_t>(days % 7, 4));
}

int32_t dateOf(int32_t ordinal) { return calendar::dateFromDays(kFirstDays + ordinal / 5 * 7 + ordinal % 5); }

std::vector<const SimSecurity*> aShares(const SimExchange& ex) {
  std::vector<const SimSecurity*> out;
  for (const SimSecurity& sec : ex.securities())
    if (sec.kind == kSimStock) out.push_back(&sec);
  return out;
}

// The trading day the A shares show at `at` (0 before the first day).
int32_t dayShown(const SimExchange& ex, int64_t at) {
  const auto shares = aShares(ex);
  return shares.empty() ? 0 : ex.tradingDay(shares.front()->code, at);
}

// The entry ordinal of `code` in sub-pool `sub` in period `period`, or -1 when it is not picked.
int32_t pickedEntry(const SimExchange& ex, std::string_view code, int16_t sub, int32_t period) {
  if (period < 0) return -1;
  const uint64_t h = mix(ex.seed() ^ codeHash(code) ^ (static_cast<uint64_t>(sub) * 0x9E3779B97F4A7C15ULL) ^
                         (static_cast<uint64_t>(period) << 40));
  if (h % 3 != 0) return -1;
  return period * SimExchangePools::kPeriodDays + static_cast<int32_t>((h >> 16) % SimExchangePools::kPeriodDays);
}

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

std::string priceText(int32_t price, int decimals) {
  decimals = std::clamp(decimals, 0, 9);
  const std::string digits = std::to_string(std::llabs(static_cast<int64_t>(price)));
  const std::string padded(static_cast<size_t>(std::max<int>(0, decimals + 1 - static_cast<int>(digits.size()))), '0');
  std::string all = padded + digits;
  if (decimals > 0) all.insert(all.size() - static_cast<size_t>(decimals), ".");
  return (price < 0 ? "-" : "") + all;
}

const SimSubPool* subPool(int16_t id) {
  for (const SimPool& pool : SimExchangePools::pools())
    for (const SimSubPool& sub : pool.subPools)
      if (sub.id == id) return &sub;
  return nullptr;
}

// The selected securities in reply order, each with its entries (newest first).
std::vector<std::pair<std::string, std::vector<SimPoolEntry>>> bySecurity(const std::vector<SimPoolEntry>& all) {
  std::vector<std::pair<std::string, std::vector<SimPoolEntry>>> out;
  std::map<std::string, size_t> index;
  for (const SimPoolEntry& e : all) {
    auto [it, added] = index.emplace(e.code, out.size());
    if (added) out.push_back({e.code, {}});
    out[it->second].second.push_back(e);
  }
  return out;
}

struct Page {
  int32_t first = 0, count = 0;
};

Page page(size_t total, int16_t beginPos, int16_t num) {
  Page p;
  p.first = std::clamp<int32_t>(beginPos, 0, static_cast<int32_t>(total));
  p.count = std::clamp<int32_t>(num, 0, std::min<int32_t>(static_cast<int32_t>(total) - p.first,
                                                          SimExchangePools::kMaxRows));
  return p;
}

// The quote figures every pool row starts with, through the last price.
void writeQuoteFigures(fnd::Bytes& b, const SimSecurity& sec, const SimQuote& q) {
  wire::putText(b, sec.code);
  wire::putText(b, sec.name);
  wire::put8(b, wireTypeOf(sec.kind));
  wire::put8(b, sec.decimal);
  wire::put16(b, sec.volumeUnit);
  wire::put32(b, q.prevClose);
  wire::put32(b, q.limitUp);
  wire::put32(b, q.limitDown);
  wire::put32(b, 0);  // no open interest for shares
  wire::put32(b, clamp32(sec.totalShares() / 10000));
  wire::put32(b, q.last);
}

}  // namespace sim_exchange_pools_detail

const std::vector<SimPool>& SimExchangePools::pools() {
  static const std::vector<SimPool> kPools = {
      {1, "趋势精选", "沿主升趋势运行的个股",
       {{101, "突破新高", "股价创出阶段新高", 1, 0xE64340}, {102, "均线多头", "均线呈多头排列", 1, 0xF5A623}}},
      {2, "价值投资", "估值合理、经营稳健的个股", {{201, "低估蓝筹", "市盈率低于行业均值", 2, 0x2C7BE5}}},
      {3, "短线强势", "短期量价表现强势的个股",
       {{301, "涨停回调", "涨停后缩量回调", 0, 0x8E44AD},
        {302, "量价齐升", "成交量与股价同步放大", 0, 0x27AE60},
        {303, "资金流入", "主力资金连续净流入", 0, 0x16A085}}},
  };
  return kPools;
}

std::vector<int16_t> SimExchangePools::selectedSubPools(int16_t poolId) {
  using namespace sim_exchange_pools_detail;
  std::vector<int16_t> out;
  for (const SimPool& pool : pools())
    for (const SimSubPool& sub : pool.subPools)
      if (poolId == 0 || poolId == pool.id || poolId == sub.id) out.push_back(sub.id);
  return out;
}

std::vector<SimPoolEntry> SimExchangePools::entries(const SimExchange& ex, int16_t poolId, int64_t at) {
  using namespace sim_exchange_pools_detail;
  std::vector<SimPoolEntry> out;
  const int32_t day = dayShown(ex, at);
  if (day == 0) return out;
  const int32_t today = ordinalOf(day);
  const int32_t period = today / kPeriodDays;
  for (int16_t sub : selectedSubPools(poolId)) {
    for (const SimSecurity* sec : aShares(ex)) {
      int32_t entry = pickedEntry(ex, sec->code, sub, period);
      if (entry < 0 || entry > today) entry = pickedEntry(ex, sec->code, sub, period - 1);
      if (entry < 0) continue;
      const int32_t date = dateOf(entry);
      const std::vector<SimMinute> line = ex.minuteLineOfDay(sec->code, date);
      if (line.empty()) continue;
      out.push_back({sec->code, sub, date, line.front().price});
    }
  }
  std::sort(out.begin(), out.end(), [](const SimPoolEntry& a, const SimPoolEntry& b) {
    if (a.date != b.date) return a.date > b.date;
    if (a.code != b.code) return a.code < b.code;
    return a.subPoolId < b.subPoolId;
  });
  return out;
}

fnd::Bytes SimExchangePools::configBody() {
  using namespace sim_exchange_pools_detail;
  fnd::Bytes b;
  wire::putU16(b, static_cast<uint16_t>(pools().size()));
  for (const SimPool& pool : pools()) {
    wire::putText(b, pool.name);
    wire::putText(b, pool.desc);
    wire::put16(b, pool.id);
    wire::putU16(b, static_cast<uint16_t>(pool.subPools.size()));
    for (const SimSubPool& sub : pool.subPools) {
      wire::putText(b, sub.name);
      wire::putText(b, sub.desc);
      wire::put16(b, sub.id);
      wire::put8(b, sub.dspType);
      wire::put32(b, sub.rgb);
    }
  }
  return b;
}

fnd::Bytes SimExchangePools::stockListBody(const SimExchange& ex, int16_t poolId, int16_t beginPos, int16_t num,
                                           int64_t at) {
  using namespace sim_exchange_pools_detail;
  const auto securities = bySecurity(entries(ex, poolId, at));
  const Page p = page(securities.size(), beginPos, num);
  fnd::Bytes b;
  wire::put16(b, poolId);
  wire::put16(b, static_cast<int16_t>(securities.size()));
  wire::put32(b, dayShown(ex, at));
  wire::put16(b, static_cast<int16_t>(p.count));
  for (int32_t i = p.first; i < p.first + p.count; ++i) {
    const auto& [code, list] = securities[static_cast<size_t>(i)];
    const SimSecurity& sec = *ex.security(code);
    writeQuoteFigures(b, sec, ex.quote(code, at).value_or(SimQuote{}));
    wire::put32(b, list.front().date);
    wire::put32(b, list.front().price);
  }
  return b;
}

fnd::Bytes SimExchangePools::poolListBody(const SimExchange& ex, int16_t poolId, int16_t beginPos, int16_t num,
                                          int8_t series, int8_t kline, int64_t at) {
  using namespace sim_exchange_pools_detail;
  const auto securities = bySecurity(entries(ex, poolId, at));
  const Page p = page(securities.size(), beginPos, num);
  const bool withSeries = series == 1 || series == 2;
  const int period = kline >= kSimMin1 && kline <= kSimYear ? static_cast<int>(kline) : static_cast<int>(kSimDay);
  fnd::Bytes b;
  wire::put16(b, poolId);
  wire::putU16(b, static_cast<uint16_t>(securities.size()));
  wire::putU16(b, static_cast<uint16_t>(p.count));
  wire::put32(b, dayShown(ex, at));
  wire::put8(b, withSeries ? 1 : 0);
  for (int32_t i = p.first; i < p.first + p.count; ++i) {
    const auto& [code, list] = securities[static_cast<size_t>(i)];
    const SimSecurity& sec = *ex.security(code);
    const SimQuote q = ex.quote(code, at).value_or(SimQuote{});
    writeQuoteFigures(b, sec, q);
    wire::put32(b, q.high);
    wire::putU16(b, static_cast<uint16_t>(list.size()));
    for (const SimPoolEntry& e : list) {
      wire::put16(b, e.subPoolId);
      wire::put32(b, e.date);
      wire::put32(b, e.price);
    }
    if (!withSeries) continue;
    if (series == 1) {
      const std::vector<SimMinute> line = ex.minuteLine(code, at);
      wire::put8(b, 0x01);
      wire::put32(b, static_cast<int32_t>(line.size() * 8));
      for (const SimMinute& m : line) {
        wire::put32(b, m.time);
        wire::put32(b, m.price);
      }
    } else {
      const std::vector<SimBar> bars = ex.klines(code, period, kSeriesBars, at);
      wire::put8(b, static_cast<int8_t>(0x82));
      wire::put32(b, static_cast<int32_t>(bars.size()));
      for (const SimBar& bar : bars) {
        wire::put32(b, bar.time);
        wire::put32(b, bar.open);
        wire::put32(b, bar.high);
        wire::put32(b, bar.low);
        wire::put32(b, bar.close);
      }
    }
  }
  return b;
}

fnd::Bytes SimExchangePools::newestBody(const SimExchange& ex, int32_t poolId, int64_t at) {
  using namespace sim_exchange_pools_detail;
  fnd::Bytes b;
  const bool known = poolId >= INT16_MIN && poolId <= INT16_MAX;
  const std::vector<SimPoolEntry> all = known ? entries(ex, static_cast<int16_t>(poolId), at)
                                              : std::vector<SimPoolEntry>{};
  if (all.empty()) {
    wire::put32(b, 0);
    wire::putText(b, "");
    wire::put16(b, 0);
    wire::putText(b, "");
    return b;
  }
  const SimPoolEntry& e = all.front();
  const SimSecurity& sec = *ex.security(e.code);
  const std::string prompt = sec.name + "(" + sec.code + ")于" + std::to_string(e.date) + "以" +
                             priceText(e.price, sec.decimal) + "元入选" + subPool(e.subPoolId)->name;
  wire::put32(b, 1);
  wire::putText(b, e.code);
  wire::put16(b, e.subPoolId);
  wire::putText(b, prompt);
  return b;
}

fnd::Bytes SimExchangePools::messageNoteBody(int32_t poolId) {
  using namespace sim_exchange_pools_detail;
  const bool known = poolId > 0 && poolId <= INT16_MAX && !selectedSubPools(static_cast<int16_t>(poolId)).empty();
  fnd::Bytes b;
  wire::put8(b, known ? 1 : -1);
  return b;
}

void SimExchangePools::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now) {
  using namespace sim_exchange_pools_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  auto reply = [](fnd::Bytes body) {
    MarketReply r(std::move(body));
    r.longHeader = r.body.size() > 0xFFFF;
    return std::vector<MarketReply>{std::move(r)};
  };
  server.setHandler(2949, [reply](const MarketPacket&) { return reply(configBody()); });
  server.setHandler(2950, [reply, ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t poolId = wire::get16(request.body, pos);
    const int16_t beginPos = wire::get16(request.body, pos);
    const int16_t num = wire::get16(request.body, pos);
    return reply(stockListBody(*ex, poolId, beginPos, num, now()));
  });
  server.setHandler(2951, [reply, ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t poolId = wire::get16(request.body, pos);
    const int16_t beginPos = wire::get16(request.body, pos);
    const int16_t num = wire::get16(request.body, pos);
    const int8_t series = wire::get8(request.body, pos);
    const int8_t kline = wire::get8(request.body, pos);
    return reply(poolListBody(*ex, poolId, beginPos, num, series, kline, now()));
  });
  server.setHandler(2952, [reply, ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    return reply(newestBody(*ex, wire::get32(request.body, pos), now()));
  });
  server.setHandler(2953, [reply](const MarketPacket& request) {
    int32_t pos = 0;
    return reply(messageNoteBody(wire::get32(request.body, pos)));
  });
}

std::shared_ptr<SimExchangeAccounts> installPools(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                                  SimExchangePools::Now now) {
  using namespace sim_exchange_pools_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  SimExchangePools::install(server, exchange, now);
  auto accounts = std::make_shared<SimExchangeAccounts>(now);
  accounts->install(server);
  return accounts;
}

}  // namespace quillon::peers

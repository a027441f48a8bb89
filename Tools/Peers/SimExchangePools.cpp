#include "SimExchangePools.h"

#include "SimExchangeHash.h"

#include "SimExchangePoolsAccounts.h"

#include "CivilDate.h"
#include "DLCommonFunc.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quillon::peers {

namespace sim_exchange_pools_detail {

using sim::mix;
using sim::codeHash;

using yrk::DLCommonFunc;

const int64_t kFirstDays = yrk::civil::daysFromDateNumber(SimExchange::kFirstDay);

// Trading-day ordinal (weekdays from kFirstDay, a Monday) of a trading day, and back.
int32_t ordinalOf(int32_t yyyymmdd) {
  const int64_t days = yrk::civil::daysFromDateNumber(yyyymmdd) - kFirstDays;
  return static_cast<int32_t>(days / 7 * 5 + std::min<int64_t>(days % 7, 4));
}

int32_t dateOf(int32_t ordinal) { return yrk::civil::dateNumberFromDays(kFirstDays + ordinal / 5 * 7 + ordinal % 5); }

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
  DLCommonFunc::writeString(b, sec.code);
  DLCommonFunc::writeString(b, sec.name);
  DLCommonFunc::writeByte(b, wireTypeOf(sec.kind));
  DLCommonFunc::writeByte(b, sec.decimal);
  DLCommonFunc::writeShort(b, sec.volumeUnit);
  DLCommonFunc::writeIntNum(b, q.prevClose);
  DLCommonFunc::writeIntNum(b, q.limitUp);
  DLCommonFunc::writeIntNum(b, q.limitDown);
  DLCommonFunc::writeIntNum(b, 0);  // no open interest for shares
  DLCommonFunc::writeIntNum(b, clamp32(sec.totalCapital / 10000));
  DLCommonFunc::writeIntNum(b, q.last);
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
  DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(pools().size()));
  for (const SimPool& pool : pools()) {
    DLCommonFunc::writeString(b, pool.name);
    DLCommonFunc::writeString(b, pool.desc);
    DLCommonFunc::writeShort(b, pool.id);
    DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(pool.subPools.size()));
    for (const SimSubPool& sub : pool.subPools) {
      DLCommonFunc::writeString(b, sub.name);
      DLCommonFunc::writeString(b, sub.desc);
      DLCommonFunc::writeShort(b, sub.id);
      DLCommonFunc::writeByte(b, sub.dspType);
      DLCommonFunc::writeIntNum(b, sub.rgb);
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
  DLCommonFunc::writeShort(b, poolId);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(securities.size()));
  DLCommonFunc::writeIntNum(b, dayShown(ex, at));
  DLCommonFunc::writeShort(b, static_cast<int16_t>(p.count));
  for (int32_t i = p.first; i < p.first + p.count; ++i) {
    const auto& [code, list] = securities[static_cast<size_t>(i)];
    const SimSecurity& sec = *ex.security(code);
    writeQuoteFigures(b, sec, ex.quote(code, at).value_or(SimQuote{}));
    DLCommonFunc::writeIntNum(b, list.front().date);
    DLCommonFunc::writeIntNum(b, list.front().price);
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
  DLCommonFunc::writeShort(b, poolId);
  DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(securities.size()));
  DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(p.count));
  DLCommonFunc::writeIntNum(b, dayShown(ex, at));
  DLCommonFunc::writeByte(b, withSeries ? 1 : 0);
  for (int32_t i = p.first; i < p.first + p.count; ++i) {
    const auto& [code, list] = securities[static_cast<size_t>(i)];
    const SimSecurity& sec = *ex.security(code);
    const SimQuote q = ex.quote(code, at).value_or(SimQuote{});
    writeQuoteFigures(b, sec, q);
    DLCommonFunc::writeIntNum(b, q.high);
    DLCommonFunc::writeUnsignedShort(b, static_cast<uint16_t>(list.size()));
    for (const SimPoolEntry& e : list) {
      DLCommonFunc::writeShort(b, e.subPoolId);
      DLCommonFunc::writeIntNum(b, e.date);
      DLCommonFunc::writeIntNum(b, e.price);
    }
    if (!withSeries) continue;
    if (series == 1) {
      const std::vector<SimMinute> line = ex.minuteLine(code, at);
      DLCommonFunc::writeByte(b, 0x01);
      DLCommonFunc::writeIntNum(b, static_cast<int32_t>(line.size() * 8));
      for (const SimMinute& m : line) {
        DLCommonFunc::writeIntNum(b, m.time);
        DLCommonFunc::writeIntNum(b, m.price);
      }
    } else {
      const std::vector<SimBar> bars = ex.klines(code, period, kSeriesBars, at);
      DLCommonFunc::writeByte(b, static_cast<int8_t>(0x82));
      DLCommonFunc::writeIntNum(b, static_cast<int32_t>(bars.size()));
      for (const SimBar& bar : bars) {
        DLCommonFunc::writeIntNum(b, bar.time);
        DLCommonFunc::writeIntNum(b, bar.open);
        DLCommonFunc::writeIntNum(b, bar.high);
        DLCommonFunc::writeIntNum(b, bar.low);
        DLCommonFunc::writeIntNum(b, bar.close);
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
    DLCommonFunc::writeIntNum(b, 0);
    DLCommonFunc::writeString(b, "");
    DLCommonFunc::writeShort(b, 0);
    DLCommonFunc::writeString(b, "");
    return b;
  }
  const SimPoolEntry& e = all.front();
  const SimSecurity& sec = *ex.security(e.code);
  const std::string prompt = sec.name + "(" + sec.code + ")于" + std::to_string(e.date) + "以" +
                             priceText(e.price, sec.decimal) + "元入选" + subPool(e.subPoolId)->name;
  DLCommonFunc::writeIntNum(b, 1);
  DLCommonFunc::writeString(b, e.code);
  DLCommonFunc::writeShort(b, e.subPoolId);
  DLCommonFunc::writeString(b, prompt);
  return b;
}

fnd::Bytes SimExchangePools::messageNoteBody(int32_t poolId) {
  using namespace sim_exchange_pools_detail;
  const bool known = poolId > 0 && poolId <= INT16_MAX && !selectedSubPools(static_cast<int16_t>(poolId)).empty();
  fnd::Bytes b;
  DLCommonFunc::writeByte(b, known ? 1 : -1);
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
    const int16_t poolId = DLCommonFunc::readShort(request.body, pos);
    const int16_t beginPos = DLCommonFunc::readShort(request.body, pos);
    const int16_t num = DLCommonFunc::readShort(request.body, pos);
    return reply(stockListBody(*ex, poolId, beginPos, num, now()));
  });
  server.setHandler(2951, [reply, ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t poolId = DLCommonFunc::readShort(request.body, pos);
    const int16_t beginPos = DLCommonFunc::readShort(request.body, pos);
    const int16_t num = DLCommonFunc::readShort(request.body, pos);
    const int8_t series = DLCommonFunc::readByte(request.body, pos);
    const int8_t kline = DLCommonFunc::readByte(request.body, pos);
    return reply(poolListBody(*ex, poolId, beginPos, num, series, kline, now()));
  });
  server.setHandler(2952, [reply, ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    return reply(newestBody(*ex, DLCommonFunc::readInt(request.body, pos), now()));
  });
  server.setHandler(2953, [reply](const MarketPacket& request) {
    int32_t pos = 0;
    return reply(messageNoteBody(DLCommonFunc::readInt(request.body, pos)));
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

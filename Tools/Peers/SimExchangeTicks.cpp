#include "SimExchangeTicks.h"

#include "SimExchangeHash.h"

#include "DLCommonFunc.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillon::peers {

namespace sim_exchange_ticks_detail {

using sim::mix;
using sim::codeHash;

using yrk::DLCommonFunc;

bool carriesPosition(int8_t kind) { return kind == kSimFutures || kind == kSimOption; }

int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void writePriceWord(fnd::Bytes& b, int32_t price, bool outer) {
  uint32_t word = static_cast<uint32_t>(price) & 0x7FFFFFFFu;
  if (outer) word |= 0x80000000u;
  DLCommonFunc::writeIntNum(b, static_cast<int32_t>(word));
}

// The clock minute (HHMM) before `hhmm`.
int32_t minuteBefore(int32_t hhmm) {
  if (hhmm % 100 > 0) return hhmm - 1;
  return (hhmm / 100 + 23) % 24 * 100 + 59;
}

// Reads code, beginPos and reqNum of a request.
void readRequest(const fnd::Bytes& body, std::string& code, int32_t& beginPos, int16_t& reqNum) {
  int32_t pos = 0;
  code = DLCommonFunc::readString(body, pos);
  beginPos = DLCommonFunc::readInt(body, pos);
  reqNum = DLCommonFunc::readShort(body, pos);
}

}  // namespace sim_exchange_ticks_detail

SimExchangeTicks::Range SimExchangeTicks::select(int32_t total, int32_t beginPos, int16_t reqNum) {
  using namespace sim_exchange_ticks_detail;
  Range r;
  total = std::max(total, 0);
  if (reqNum >= 0) {
    r.first = std::clamp(beginPos, 0, total);
    r.count = std::min({static_cast<int32_t>(reqNum), total - r.first, kMaxRecords});
  } else {
    // Capped at the end nearest beginPos: the latest records stay.
    const int32_t end = beginPos < 0 || beginPos > total ? total : beginPos;
    r.count = std::min({-static_cast<int32_t>(reqNum), end, kMaxRecords});
    r.first = end - r.count;
  }
  return r;
}

std::vector<SimTick> SimExchangeTicks::ticks(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  std::vector<SimTick> out;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return out;
  const bool hold = carriesPosition(sec->kind);
  const std::vector<SimMinute> line = ex.minuteLine(code, at);
  const uint64_t seed = codeHash(code) ^ (static_cast<uint64_t>(ex.tradingDay(code, at)) << 20);
  int32_t prevPrice = line.empty() ? 0 : line.front().price;
  int32_t prevPosition = line.empty() ? 0 : line.front().position;
  for (size_t m = 0; m < line.size(); ++m) {
    const SimMinute& minute = line[m];
    const int64_t volume = std::clamp<int64_t>(minute.volume, 0, INT32_MAX);
    const uint64_t h = mix(seed + m);
    if (volume > 0) {
      // The day's first point is the opening auction: one deal at its minute. Any other point's
      // deals fall inside the minute that ends at its time, so none lies past a session's close.
      const bool opening = m == 0;
      const int64_t n = opening ? 1 : std::min<int64_t>(1 + static_cast<int64_t>(h % 4), volume);
      int64_t given = 0;
      for (int64_t j = 0; j < n; ++j) {
        SimTick t;
        t.point = minute.time;
        t.time = opening ? minute.time * 100
                         : minuteBefore(minute.time) * 100 + static_cast<int32_t>((j + 1) * 60 / (n + 1));
        t.volume = static_cast<int32_t>(j + 1 == n ? volume - given : volume / n);
        given += t.volume;
        t.price = static_cast<int32_t>(prevPrice + (static_cast<int64_t>(minute.price) - prevPrice) * (j + 1) / n);
        const int32_t before = out.empty() ? prevPrice : out.back().price;
        t.outer = t.price != before ? t.price > before : ((h >> (8 + j)) & 1) != 0;
        if (hold)
          t.position = static_cast<int32_t>(prevPosition +
                                            (static_cast<int64_t>(minute.position) - prevPosition) * (j + 1) / n);
        out.push_back(t);
      }
    }
    prevPrice = minute.price;
    prevPosition = minute.position;
  }
  return out;
}

fnd::Bytes SimExchangeTicks::tickBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                      int16_t reqNum, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return {};
  const bool hold = carriesPosition(sec->kind);
  const std::vector<SimTick> all = ticks(ex, code, at);
  const Range r = select(static_cast<int32_t>(all.size()), beginPos, reqNum);
  fnd::Bytes b;
  DLCommonFunc::writeByte(b, hold ? 1 : 0);
  DLCommonFunc::writeIntNum(b, r.first);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimTick& t = all[static_cast<size_t>(i)];
    DLCommonFunc::writeIntNum(b, t.time);
    writePriceWord(b, t.price, t.outer);
    DLCommonFunc::writeIntNum(b, t.volume);
    if (hold) DLCommonFunc::writeIntNum(b, t.position);
  }
  return b;
}

fnd::Bytes SimExchangeTicks::minuteDetailBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                              int16_t reqNum, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  const SimSecurity* sec = ex.security(code);
  if (!sec) return {};
  const bool hold = carriesPosition(sec->kind);
  const std::vector<SimMinute> line = ex.minuteLine(code, at);
  const Range r = select(static_cast<int32_t>(line.size()), beginPos, reqNum);
  fnd::Bytes b;
  DLCommonFunc::writeByte(b, hold ? 1 : 0);
  DLCommonFunc::writeIntNum(b, r.first);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimMinute& m = line[static_cast<size_t>(i)];
    const int32_t before = i > 0 ? line[static_cast<size_t>(i - 1)].price : m.price;
    DLCommonFunc::writeIntNum(b, m.time * 100);
    writePriceWord(b, m.price, m.price >= before);
    DLCommonFunc::writeIntNum(b, clamp32(m.volume));
    if (hold) DLCommonFunc::writeIntNum(b, m.position);
  }
  return b;
}

fnd::Bytes SimExchangeTicks::orderDetailBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                             int16_t reqNum, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  if (!ex.security(code)) return {};
  const std::vector<SimTick> all = ticks(ex, code, at);
  const Range r = select(static_cast<int32_t>(all.size()), beginPos, reqNum);
  fnd::Bytes b;
  DLCommonFunc::writeIntNum(b, r.first);
  DLCommonFunc::writeShort(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimTick& t = all[static_cast<size_t>(i)];
    DLCommonFunc::writeIntNum(b, t.time);
    writePriceWord(b, t.price, t.outer);
    DLCommonFunc::writeIntNum(b, t.volume);
  }
  return b;
}

void SimExchangeTicks::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                               SimExchangeServer::Now now) {
  using namespace sim_exchange_ticks_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  using Body = fnd::Bytes (*)(const SimExchange&, std::string_view, int32_t, int16_t, int64_t);
  auto add = [&](int16_t type, Body body) {
    server.setHandler(type, [ex = exchange, now, body](const MarketPacket& request) {
      std::string code;
      int32_t beginPos = 0;
      int16_t reqNum = 0;
      readRequest(request.body, code, beginPos, reqNum);
      return std::vector<MarketReply>{MarketReply(body(*ex, code, beginPos, reqNum, now()))};
    });
  };
  add(2941, &SimExchangeTicks::tickBody);
  add(2970, &SimExchangeTicks::minuteDetailBody);
  add(2971, &SimExchangeTicks::orderDetailBody);
}

}  // namespace quillon::peers

/*
 * Answers the order book, order queue and log-in requests 2915, 2917 and 2936 from a simulated
 * exchange. The book reply is written straight from the model's levels, while the queue reply
 * takes the front level of each side and splits its volume into single orders. Log-in data is
 * hashed from the exchange seed and the mobile number, with expiry dates counted from the
 * request's day. Nothing is stored between requests, so the same input at the same time gives the
 * same bytes.
 */
#include "SimExchangeLevel2.h"

#include "SimExchangeHash.h"

#include "PeerCalendar.h"
#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace quillon::peers {

namespace sim_exchange_level2_detail {

using sim::mix;


// Saturates instead of wrapping, so an oversized volume stays at the limit and keeps its sign.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Splits `volume` (volume units) into orders of whole trading units of `lotSize` volume units,
// their number and sizes fixed by `seed`; the last order also takes the odd rest. The orders add
// up to `volume`.
std::vector<int32_t> splitLevel(int64_t volume, int64_t lotSize, uint64_t seed) {
  std::vector<int32_t> orders;
  if (volume <= 0) return orders;
  const int64_t lot = std::max<int64_t>(lotSize, 1);
  const int64_t units = volume / lot;
  const int64_t odd = volume % lot;
  // Less than one trading unit becomes a single odd order: volume 50 with a unit of 100 gives
  // {50}.
  if (units == 0) return {clamp32(volume)};
  // One to 64 orders, but no more than there are units, so each order can hold at least one.
  const int64_t n = std::min<int64_t>(units, 1 + static_cast<int64_t>(seed % 64));
  const int64_t extra = units - n;  // units beyond one per order
  std::vector<int64_t> weights(static_cast<size_t>(n));
  int64_t total = 0;
  for (int64_t i = 0; i < n; ++i) {
    weights[static_cast<size_t>(i)] = 1 + static_cast<int64_t>(mix(seed + 1 + static_cast<uint64_t>(i)) % 9);
    total += weights[static_cast<size_t>(i)];
  }
  int64_t given = 0;
  for (int64_t i = 0; i + 1 < n; ++i) {
    // Rounding down keeps the handed-out extras within the total, so the last order still gets at
    // least one unit. Volume 1050, unit 100, three orders and weights 2, 3, 4 share 7 extra units:
    // 200, 300 and finally 550 with the odd 50.
    const int64_t u = 1 + extra * weights[static_cast<size_t>(i)] / total;
    given += u;
    orders.push_back(clamp32(u * lot));
  }
  orders.push_back(clamp32((units - given) * lot + odd));
  return orders;
}

// YYYYMMDD of the Beijing calendar day of a time.
int32_t beijingDate(int64_t at) { return calendar::dateFromDays(calendar::dayOfTime(at, 8 * 3600)); }

bool isMobile(std::string_view mobile) {
  return mobile.size() == 11 && mobile[0] == '1' &&
         std::all_of(mobile.begin(), mobile.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The full number of orders goes out before the capped number of listed ones, so a reader can tell
// when the list was cut.
void writeQueue(fnd::Bytes& b, const SimOrderQueue& q) {
  wire::put8(b, q.ask ? 1 : 0);
  wire::put32(b, q.price);
  wire::put32(b, clamp32(static_cast<int64_t>(q.orders.size())));
  const size_t listed = std::min<size_t>(q.orders.size(), SimExchangeLevel2::kMaxListedOrders);
  wire::put16(b, static_cast<int16_t>(listed));
  for (size_t i = 0; i < listed; ++i) wire::put32(b, q.orders[i]);
}

}  // namespace sim_exchange_level2_detail

// Each date takes 16 bits: years since 2000 in bits 0 to 6, month in 7 to 10, day in 11 to 15.
// 20240313 becomes 24 + 384 + 26624 = 27032. Clamping the year keeps it out of the month bits.
int32_t SimExchangeLevel2::packDates(int32_t beginYmd, int32_t endYmd) {
  auto half = [](int32_t ymd) {
    const uint32_t year = static_cast<uint32_t>(std::clamp(ymd / 10000 - 2000, 0, 127));
    const uint32_t month = static_cast<uint32_t>(ymd / 100 % 100) & 0x0F;
    const uint32_t day = static_cast<uint32_t>(ymd % 100) & 0x1F;
    return year | month << 7 | day << 11;
  };
  // The begin date is the low half. An end day of 16 or later sets the top bit, so the result can
  // be negative and must be read as bits.
  return static_cast<int32_t>(half(beginYmd) | half(endYmd) << 16);
}

fnd::Bytes SimExchangeLevel2::bookBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_level2_detail;
  if (!ex.security(code)) return {};
  const SimOrderBook book = ex.orderBook(code, at, kLevels);
  auto side = [](const std::vector<SimLevel>& levels, int32_t& average, int32_t& volume) {
    int64_t weighted = 0, total = 0;
    for (const SimLevel& l : levels) {
      weighted += int64_t{l.price} * l.volume;
      total += l.volume;
    }
    // Adding half the total rounds the weighted mean to the nearest unit: 1 at 10 and 2 at 11 give
    // (32 + 1) / 3 = 11. A side without volume reports 0 and avoids the division.
    average = total > 0 ? clamp32((weighted + total / 2) / total) : 0;
    volume = clamp32(total);
  };
  int32_t aveBuy = 0, buyVolume = 0, aveSell = 0, sellVolume = 0;
  side(book.bids, aveBuy, buyVolume);
  side(book.asks, aveSell, sellVolume);
  fnd::Bytes b;
  wire::put32(b, aveBuy);
  wire::put32(b, buyVolume);
  wire::put32(b, aveSell);
  wire::put32(b, sellVolume);
  wire::put16(b, static_cast<int16_t>(book.asks.size() + book.bids.size()));
  // Asks go out back to front and bids front to back, so the front levels of both sides meet in
  // the middle of the list.
  for (auto it = book.asks.rbegin(); it != book.asks.rend(); ++it) {
    wire::put32(b, it->price);
    wire::put32(b, clamp32(it->volume));
  }
  for (const SimLevel& l : book.bids) {
    wire::put32(b, l.price);
    wire::put32(b, clamp32(l.volume));
  }
  return b;
}

int32_t SimExchangeLevel2::queryId(const SimExchange& ex, std::string_view code, int64_t at) {
  const std::optional<SimQuote> q = ex.quote(code, at);
  // Month and day precede the time: day 20240313 with time 1430 gives 3131430. Dropping the year
  // keeps the number within 32 bits.
  return q ? q->tradingDay % 10000 * 10000 + q->time : 0;
}

std::vector<SimOrderQueue> SimExchangeLevel2::queues(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_level2_detail;
  std::vector<SimOrderQueue> out;
  const SimSecurity* sec = ex.security(code);
  const std::optional<SimQuote> q = ex.quote(code, at);
  if (!sec || !q) return out;
  const SimOrderBook book = ex.orderBook(code, at, kLevels);
  // Day and time are part of the seed, so the split holds while the quote time stands and changes
  // with it. The offsets 1 and 2 below give the two sides different splits.
  const uint64_t seed = ex.seed() ^ sim::codeHash(code) ^ (static_cast<uint64_t>(q->tradingDay) << 24) ^
                        (static_cast<uint64_t>(q->time) << 8);
  for (bool ask : {true, false}) {
    const std::vector<SimLevel>& side = ask ? book.asks : book.bids;
    // A side with no level or no front volume is left out, so the result has zero to two queues,
    // the ask first.
    if (side.empty() || side.front().volume <= 0) continue;
    SimOrderQueue queue;
    queue.ask = ask;
    queue.price = side.front().price;
    queue.orders = splitLevel(side.front().volume, sec->tradingUnit(), mix(seed + (ask ? 1 : 2)));
    out.push_back(std::move(queue));
  }
  return out;
}

fnd::Bytes SimExchangeLevel2::queueBody(const SimExchange& ex, std::string_view code, int64_t at) {
  using namespace sim_exchange_level2_detail;
  if (!ex.security(code)) return {};
  const std::vector<SimOrderQueue> all = queues(ex, code, at);
  fnd::Bytes b;
  wire::put32(b, queryId(ex, code, at));
  wire::put8(b, static_cast<int8_t>(all.size()));
  // Without queues the count is 0 but one default record still follows, so the body always
  // contains a queue record.
  if (all.empty()) writeQueue(b, SimOrderQueue{});
  for (const SimOrderQueue& q : all) writeQueue(b, q);
  return b;
}

SimLevel2Login SimExchangeLevel2::login(const SimExchange& ex, std::string_view mobile, std::string_view password,
                                        int64_t at) {
  using namespace sim_exchange_level2_detail;
  SimLevel2Login out;
  if (!isMobile(mobile)) {
    out.result = 1;
    return out;
  }
  if (password.empty()) {
    out.result = 3;
    return out;
  }
  // Only the seed and the mobile number enter the hash, so repeated log-ins get the same session
  // id and rights. Setting the lowest bit keeps the id from being 0.
  const uint64_t h = mix(ex.seed() ^ sim::codeHash(mobile));
  out.sessionId = mix(h ^ 0x5e55105ULL) | 1u;
  out.rights = 0x3;
  for (int j = 2; j <= 23; ++j)
    if (mix(h + static_cast<uint64_t>(j)) % 3 == 0) out.rights |= uint64_t{1} << j;
  int32_t begin = beijingDate(at);
  for (int j = 0; j < 64; ++j) {
    // Dates and prompts are added in rising bit order, one per granted right. The packed dates
    // carry no right number, so their position is what ties them to a bit.
    if (((out.rights >> j) & 1u) == 0) continue;
    const int32_t years = 1 + static_cast<int32_t>(mix(h ^ (0x100u + static_cast<uint64_t>(j))) % 3);
    int32_t end = begin + years * 10000;
    // 20240229 plus one year would be 20250229 and becomes 20250228. One to three years after a
    // leap year there is never another.
    if (end % 10000 == 229) end -= 1;  // 29 February of a year without one
    out.dates.push_back(packDates(begin, end));
    char text[64];
    std::snprintf(text, sizeof text, "权限%d有效期至%04d-%02d-%02d", j, end / 10000, end / 100 % 100, end % 100);
    out.prompts.emplace_back(static_cast<int8_t>(j), text);
  }
  return out;
}

fnd::Bytes SimExchangeLevel2::loginBody(const SimExchange& ex, std::string_view mobile, std::string_view password,
                                        int64_t at) {
  using namespace sim_exchange_level2_detail;
  const SimLevel2Login l = login(ex, mobile, password, at);
  fnd::Bytes b;
  wire::put8(b, l.result);
  // The session id is written only on success, so the offset of everything after it depends on the
  // result byte. A failed log-in still carries the rights and both counts.
  if (l.result == 0) wire::putU64(b, l.sessionId);
  wire::putU64(b, l.rights);
  wire::putU16(b, static_cast<uint16_t>(l.dates.size()));
  for (int32_t d : l.dates) wire::put32(b, d);
  wire::put16(b, static_cast<int16_t>(l.prompts.size()));
  for (const auto& [right, text] : l.prompts) {
    wire::put8(b, right);
    wire::putText(b, text);
  }
  return b;
}

void installLevel2(MarketServer& server, std::shared_ptr<const SimExchange> exchange, SimExchangeServer::Now now) {
  using namespace sim_exchange_level2_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  // Each handler keeps its own shared pointer and clock, so the exchange lives as long as the
  // handlers do.
  server.setHandler(2915, [ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    return std::vector<MarketReply>{MarketReply(SimExchangeLevel2::bookBody(*ex, code, now()))};
  });
  server.setHandler(2917, [ex = exchange, now](const MarketPacket& request) {
    // Code and query id; every answer holds the whole queues, so the id is not needed.
    int32_t pos = 0;
    const std::string code = wire::getText(request.body, pos);
    return std::vector<MarketReply>{MarketReply(SimExchangeLevel2::queueBody(*ex, code, now()))};
  });
  server.setHandler(2936, [ex = exchange, now](const MarketPacket& request) {
    int32_t pos = 0;
    // Unused fields must still be read, in this order, because each read moves the position to the
    // next one.
    wire::get32(request.body, pos);  // log-in kind: any
    const std::string mobile = wire::getText(request.body, pos);
    wire::getText(request.body, pos);  // the fixed user name
    const std::string password = wire::getText(request.body, pos);
    return std::vector<MarketReply>{MarketReply(SimExchangeLevel2::loginBody(*ex, mobile, password, now()))};
  });
}

}  // namespace quillon::peers

/*
 * Turns the minute line of a simulated exchange into single deals and packs deals or minutes into
 * binary replies. ticks() splits each minute with volume; tickBody() and orderDetailBody() rebuild
 * that list for each request and send the window select() picks, while minuteDetailBody() cuts its
 * window from the minute line itself. Deal counts, sizes and sides come from a hash of code,
 * trading day and minute index, so separate requests for the same time count positions in the same
 * list. install() ties the three body builders to their packet types and reads the clock once per
 * request.
 */
#include "SimExchangeTicks.h"

#include "SimExchangeHash.h"

#include "PeerWire.h"
#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillon::peers {

namespace sim_exchange_ticks_detail {

using sim::mix;
using sim::codeHash;


// Decides both the kind byte and whether each record has an open-interest field. The two must
// agree, or a reader loses the record boundaries.
bool carriesPosition(int8_t kind) { return kind == kSimFutures || kind == kSimOption; }

// Saturates where a plain cast would wrap: 3,000,000,000 becomes 2,147,483,647.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The side takes bit 31, which leaves 31 bits for the price, so only a non-negative price comes
// back unchanged. Price 1025 of an outer deal is sent as 0x80000401.
void writePriceWord(fnd::Bytes& b, int32_t price, bool outer) {
  uint32_t word = static_cast<uint32_t>(price) & 0x7FFFFFFFu;
  if (outer) word |= 0x80000000u;
  wire::put32(b, static_cast<int32_t>(word));
}

// A minute trades one deal more for each kAmountPerExtraDeal of its amount, at most kMaxExtraDeals.
constexpr int64_t kAmountPerExtraDeal = 1000000;
// An amount of 3,500,000 adds three deals; from 8,000,000 on it is eight.
constexpr int64_t kMaxExtraDeals = 8;

// `volume` split into `n` deals (n <= volume) of uneven sizes fixed by `h`: each at least 1, the
// rest shared by weights e^(3u) (u uniform in [0, 1)), so the largest may be some twenty times the
// smallest, as a minute's orders are. The deals add up to `volume`.
std::vector<int64_t> splitDeals(int64_t volume, int64_t n, uint64_t h) {
  // n must be at least 1, since the last deal takes the remainder below.
  std::vector<double> weights(static_cast<size_t>(n));
  double sum = 0;
  for (int64_t j = 0; j < n; ++j) {
    // The top 53 bits of the hash, divided by 2^53, give a double in [0, 1) without rounding,
    // which puts the weight between 1 and about 20.
    const double u = static_cast<double>(mix(h ^ (static_cast<uint64_t>(j + 1) * 0x9e3779b97f4a7c15ull)) >> 11) *
                     (1.0 / 9007199254740992.0);
    weights[static_cast<size_t>(j)] = std::exp(3.0 * u);
    sum += weights[static_cast<size_t>(j)];
  }
  // Each deal starts with 1 and only the rest is shared out. With n <= volume the rest is never
  // negative.
  std::vector<int64_t> deals(static_cast<size_t>(n), 1);
  const int64_t rest = volume - n;
  int64_t given = n;
  // Shares are rounded down, so the last deal is left out of the loop and takes what remains. With
  // volume 10, three deals and equal weights, the rest of 7 gives 2, 2 and 3, hence deals of 3, 3
  // and 4.
  for (int64_t j = 0; j + 1 < n; ++j) {
    const auto share = static_cast<int64_t>(static_cast<double>(rest) * weights[static_cast<size_t>(j)] / sum);
    deals[static_cast<size_t>(j)] += share;
    given += share;
  }
  deals.back() += volume - given;
  return deals;
}

// The clock minute (HHMM) before `hhmm`.
int32_t minuteBefore(int32_t hhmm) {
  // Plain subtraction works only within an hour. 1000 must become 959, and 0 wraps to 2359.
  if (hhmm % 100 > 0) return hhmm - 1;
  return (hhmm / 100 + 23) % 24 * 100 + 59;
}

// Reads code, beginPos and reqNum of a request.
void readRequest(const fnd::Bytes& body, std::string& code, int32_t& beginPos, int16_t& reqNum) {
  // Each getter moves pos on, so these calls must keep the order of the fields in the request.
  int32_t pos = 0;
  code = wire::getText(body, pos);
  beginPos = wire::get32(body, pos);
  reqNum = wire::get16(body, pos);
}

}  // namespace sim_exchange_ticks_detail

// For any input the window lies inside [0, total] and holds at most kMaxRecords, so callers index
// their lists without further checks.
SimExchangeTicks::Range SimExchangeTicks::select(int32_t total, int32_t beginPos, int16_t reqNum) {
  using namespace sim_exchange_ticks_detail;
  Range r;
  total = std::max(total, 0);
  if (reqNum >= 0) {
    // Forward windows are cut at their far end: from 90 of 100, a request for 20 gives the 10
    // records 90 to 99.
    r.first = std::clamp(beginPos, 0, total);
    r.count = std::min({static_cast<int32_t>(reqNum), total - r.first, kMaxRecords});
  } else {
    // Capped at the end nearest beginPos: the latest records stay.
    const int32_t end = beginPos < 0 || beginPos > total ? total : beginPos;
    // Widened before the sign changes, so -32768 becomes 32768 and then meets the cap: of 5000
    // records the window is 3000 to 4999.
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
  // The trading day is part of the seed, so the same minute splits differently from day to day.
  const uint64_t seed = codeHash(code) ^ (static_cast<uint64_t>(ex.tradingDay(code, at)) << 20);
  // The first minute has no predecessor and starts from its own price and position, so its deal
  // shows no step.
  int32_t prevPrice = line.empty() ? 0 : line.front().price;
  int32_t prevPosition = line.empty() ? 0 : line.front().position;
  for (size_t m = 0; m < line.size(); ++m) {
    const SimMinute& minute = line[m];
    // Keeps each deal's volume within 32 bits for the cast below.
    const int64_t volume = std::clamp<int64_t>(minute.volume, 0, INT32_MAX);
    const uint64_t h = mix(seed + m);
    if (volume > 0) {
      // The day's first point is the opening auction: one deal at its minute. Any other point's
      // deals fall inside the minute that ends at its time, so none lies past a session's close.
      const bool opening = m == 0;
      const int64_t busy = std::clamp<int64_t>(minute.amount / kAmountPerExtraDeal, 0, kMaxExtraDeals);
      // At most 1 + 3 + 8 = 12 deals, and never more than the volume, as splitDeals() requires.
      // With h % 4 = 2 and an amount of 3,500,000 there are 6 deals, or 4 if the volume is only 4.
      const int64_t n = opening ? 1 : std::min<int64_t>(1 + static_cast<int64_t>(h % 4) + busy, volume);
      const std::vector<int64_t> volumes = splitDeals(volume, n, h);
      for (int64_t j = 0; j < n; ++j) {
        SimTick t;
        t.point = minute.time;
        // Dividing by n + 1 keeps deals off second 0 and second 60. Three deals fall on seconds
        // 15, 30 and 45, and twelve lie between 4 and 55, each on its own second.
        t.time = opening ? minute.time * 100
                         : minuteBefore(minute.time) * 100 + static_cast<int32_t>((j + 1) * 60 / (n + 1));
        t.volume = static_cast<int32_t>(volumes[static_cast<size_t>(j)]);
        // The last deal has j + 1 == n and lands exactly on the minute's price. From 1000 to 1010
        // in three deals the prices are 1003, 1006 and 1010. The product is formed in 64 bits so
        // it cannot overflow.
        t.price = static_cast<int32_t>(prevPrice + (static_cast<int64_t>(minute.price) - prevPrice) * (j + 1) / n);
        const int32_t before = out.empty() ? prevPrice : out.back().price;
        // Compared with the deal before, even across minutes. At an equal price bits 8 to 19 of
        // the hash decide, apart from the two low bits that set the number of deals.
        t.outer = t.price != before ? t.price > before : ((h >> (8 + j)) & 1) != 0;
        if (hold)
          t.position = static_cast<int32_t>(prevPosition +
                                            (static_cast<int64_t>(minute.position) - prevPosition) * (j + 1) / n);
        out.push_back(t);
      }
    }
    // Moves on for a minute without volume too, so the next deals step from the latest minute and
    // not from the last one that traded.
    prevPrice = minute.price;
    prevPosition = minute.position;
  }
  return out;
}

fnd::Bytes SimExchangeTicks::tickBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                      int16_t reqNum, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  const SimSecurity* sec = ex.security(code);
  // An unknown code yields no bytes at all, while a known code with nothing selected still gets
  // the 7-byte header.
  if (!sec) return {};
  const bool hold = carriesPosition(sec->kind);
  const std::vector<SimTick> all = ticks(ex, code, at);
  const Range r = select(static_cast<int32_t>(all.size()), beginPos, reqNum);
  fnd::Bytes b;
  wire::put8(b, hold ? 1 : 0);
  wire::put32(b, r.first);
  // The cap in select() keeps the count within 16 bits.
  wire::put16(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimTick& t = all[static_cast<size_t>(i)];
    wire::put32(b, t.time);
    writePriceWord(b, t.price, t.outer);
    wire::put32(b, t.volume);
    if (hold) wire::put32(b, t.position);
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
  wire::put8(b, hold ? 1 : 0);
  wire::put32(b, r.first);
  wire::put16(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimMinute& m = line[static_cast<size_t>(i)];
    // The predecessor is taken from the full line, so a minute's side does not depend on where the
    // window starts. The first minute is compared with itself and counts as outer.
    const int32_t before = i > 0 ? line[static_cast<size_t>(i - 1)].price : m.price;
    wire::put32(b, m.time * 100);
    writePriceWord(b, m.price, m.price >= before);
    wire::put32(b, clamp32(m.volume));
    if (hold) wire::put32(b, m.position);
  }
  return b;
}

fnd::Bytes SimExchangeTicks::orderDetailBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                             int16_t reqNum, int64_t at) {
  using namespace sim_exchange_ticks_detail;
  // This layout has no kind byte, so open interest is left out for futures and options as well:
  // each record is 12 bytes.
  if (!ex.security(code)) return {};
  const std::vector<SimTick> all = ticks(ex, code, at);
  const Range r = select(static_cast<int32_t>(all.size()), beginPos, reqNum);
  fnd::Bytes b;
  wire::put32(b, r.first);
  wire::put16(b, static_cast<int16_t>(r.count));
  for (int32_t i = r.first; i < r.first + r.count; ++i) {
    const SimTick& t = all[static_cast<size_t>(i)];
    wire::put32(b, t.time);
    writePriceWord(b, t.price, t.outer);
    wire::put32(b, t.volume);
  }
  return b;
}

void SimExchangeTicks::install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                               SimExchangeServer::Now now) {
  using namespace sim_exchange_ticks_detail;
  if (!now) now = [] { return static_cast<int64_t>(std::floor(fnd::Clock::wall())); };
  using Body = fnd::Bytes (*)(const SimExchange&, std::string_view, int32_t, int16_t, int64_t);
  auto add = [&](int16_t type, Body body) {
    // The handler outlives this call, so it holds its own copies of the exchange pointer, the
    // clock and the body function.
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

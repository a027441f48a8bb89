#pragma once
// SimExchangeTicks: answers the tick list (2941), the per-minute trade detail (2970) and the
// order trade detail (2971) of a MarketServer from a SimExchange.
//
// The ticks are derived from the minute line of the same time, so the two always agree: every
// minute point with volume is split into one to four deals (a number fixed by the code, the day
// and the minute), one more for every million of the minute's amount up to eight more, of uneven
// sizes (fixed the same way) whose volumes add up to the minute's volume, whose prices step from the
// previous minute's price to this minute's and end exactly on it, and whose times lie inside the
// minute that ends at the point (the point 10:31 trades from 10:30:00 to 10:30:59), so the
// closing point of a session trades before its close. The day's first point is the opening
// auction: one deal at its own minute, second 0. A deal above the previous deal's price is at the ask (an
// outer deal), one below at the bid; at an unchanged price the side is fixed by the same hash.
// Futures and options carry the open interest, stepping the same way to the minute's position.
//
// Requests: string code, 32-bit beginPos, 16-bit reqNum.
//   reqNum >= 0: reqNum records from beginPos (a negative beginPos counts as 0);
//   reqNum <  0: the -reqNum records before beginPos, or the latest ones when beginPos is
//                negative or past the end.
// At most kMaxRecords records go into one reply. Replies:
//   2941 kind (1 with open interest), pos of the first tick, count, ticks of time HHMMSS, price
//        word (bit 31 for an outer deal), volume and, with kind 1, open interest;
//   2970 the same layout with one record per minute point (time HHMM00);
//   2971 pos, count, ticks of time, price word and volume.
// An unknown code is answered with an empty packet (header only).
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quillon::peers {

struct SimTick {
  int32_t time = 0;   // HHMMSS
  int32_t point = 0;  // HHMM of the minute point the deal belongs to
  int32_t price = 0;
  bool outer = false;  // at the ask: an active buy
  int32_t volume = 0;
  int32_t position = 0;  // open interest after the deal (futures and options), else 0
};

class SimExchangeTicks {
 public:
  static constexpr int32_t kMaxRecords = 2000;

  // Installs the handlers of 2941, 2970 and 2971 on `server` (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                      SimExchangeServer::Now now = {});

  // The deals of the day shown at `at`, up to `at`, oldest first (empty for an unknown code).
  static std::vector<SimTick> ticks(const SimExchange& ex, std::string_view code, int64_t at);

  // Reply bodies (empty for an unknown code).
  static fnd::Bytes tickBody(const SimExchange& ex, std::string_view code, int32_t beginPos, int16_t reqNum,
                             int64_t at);
  static fnd::Bytes minuteDetailBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                     int16_t reqNum, int64_t at);
  static fnd::Bytes orderDetailBody(const SimExchange& ex, std::string_view code, int32_t beginPos,
                                    int16_t reqNum, int64_t at);

  // The records [first, first + count) a request selects out of `total` (see above).
  struct Range {
    int32_t first = 0;
    int32_t count = 0;
  };
  static Range select(int32_t total, int32_t beginPos, int16_t reqNum);
};

}  // namespace quillon::peers

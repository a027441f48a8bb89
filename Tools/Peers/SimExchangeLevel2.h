#pragma once
// SimExchangeLevel2: answers the Level-2 order book (2915), the order queues (2917) and the
// Level-2 log-in (2936) of a MarketServer from a SimExchange, at the time a clock function gives.
//
//   2915 book    the model's 10-level book (orderBook): the volume-weighted average bid and ask
//                prices (rounded to the nearest unit; 0 for an empty side) and the total bid
//                and ask volumes of those levels, then 20 levels, the asks farthest first and
//                the bids best first (a level beyond the limit prices is 0/0, as in the model).
//                Indices and daily-only securities have an empty book: zeros and no levels.
//   2917 queues  the orders waiting at the best ask and the best bid of the same book. Each
//                level's volume is split into orders (whole trading units; the last order also
//                takes any odd rest) whose number and sizes are fixed by the seed, the code,
//                the day, the minute and the side, so the orders always add up to the level.
//                At most kMaxListedOrders are listed; the order total counts them all. The ask
//                queue (side 1) comes first, then the bid queue (side 0); a side without a
//                level is left out (queue count 1, or 0 with an empty first block). The query
//                id names the book's minute (MMDD * 10000 + HHMM); the request's id is not
//                needed, every answer holds the whole queues.
//   2936 log-in  a mobile of 11 digits starting with 1 and a non-empty password log in
//                (result 0); another mobile gives result 1, an empty password result 3. On
//                success: a session id and a rights mask fixed by the seed and the mobile
//                (rights 0 and 1 always, others up to right 23 by the hash), one validity date
//                per right from the Beijing date of the log-in to the same day one to three
//                years on, and one prompt per right. The password is neither kept nor logged.
//
// A 2915 or 2917 request for an unknown code is answered with an empty packet (header only).
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillon::peers {

// One order queue: the orders waiting at one price, oldest first.
struct SimOrderQueue {
  bool ask = false;
  int32_t price = 0;
  std::vector<int32_t> orders;  // volumes in volume units
};

// The answer to one log-in.
struct SimLevel2Login {
  int8_t result = 0;
  uint64_t sessionId = 0;  // 0 unless logged in
  uint64_t rights = 0;     // bit j: right j
  std::vector<int32_t> dates;  // packed validity dates, one per set bit from the lowest
  std::vector<std::pair<int8_t, std::string>> prompts;  // right number and text
};

class SimExchangeLevel2 {
 public:
  static constexpr int kLevels = 10;  // a side
  static constexpr int kMaxListedOrders = 50;

  // Reply bodies (empty for an unknown code).
  static fnd::Bytes bookBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes queueBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes loginBody(const SimExchange& ex, std::string_view mobile, std::string_view password, int64_t at);

  // The queues at the best ask and the best bid, asks first; a side without a level is left out.
  static std::vector<SimOrderQueue> queues(const SimExchange& ex, std::string_view code, int64_t at);
  // The query id of the book shown at `at` (0 for an unknown code).
  static int32_t queryId(const SimExchange& ex, std::string_view code, int64_t at);
  static SimLevel2Login login(const SimExchange& ex, std::string_view mobile, std::string_view password,
                              int64_t at);
  // The packed validity date: begin year - 2000 (bits 0-6), month (7-10), day (11-15), then the
  // end date the same way in bits 16-31.
  static int32_t packDates(int32_t beginYmd, int32_t endYmd);
};

// Installs the 2915, 2917 and 2936 handlers on `server`. Without `now` the answers show the wall
// clock's time.
void installLevel2(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                   SimExchangeServer::Now now = {});

}  // namespace quillon::peers

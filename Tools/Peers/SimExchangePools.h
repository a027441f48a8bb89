#pragma once
// SimExchangePools: answers the stock-pool packets 2949-2953 of a MarketServer from a
// SimExchange, at the time a clock function gives.
//
// Pools: a fixed configuration of three pools with six sub-pools (pools()). A pool holds no
// securities of its own; its sub-pools do, drawn from the model's A shares:
//   - trading days are numbered from SimExchange::kFirstDay (weekdays) and grouped into periods
//     of kPeriodDays; whether an A share is picked into a sub-pool in a period, and on which day
//     of the period it enters, is fixed by the seed, the code, the sub-pool id and the period;
//   - at a time, a sub-pool holds every A share whose latest entry (of the current period if it
//     has passed, else of the previous one) is on or before the day shown, with that entry's
//     date (YYYYMMDD) and price: the opening price of the entry day, as the day bar has it.
// So the same seed and time always give the same pools, and every entry price agrees with the
// model's K-line of its day.
//
// Pool ids: a sub-pool id selects that sub-pool; a pool id selects all its sub-pools; 0 every
// sub-pool; any other id nothing.
// Replies:
//   2949 the configuration (no request body).
//   2950 (poolId, beginPos, num): one row per security, newest entry first, ties by code; a
//        security in several selected sub-pools shows its newest entry. stockNum is the number
//        of securities, date the trading day shown; rows carry the quote (previous close, limit
//        prices, last price), type, decimals, volume unit, yposition 0 and totalequity in 10,000s
//        of shares.
//   2951 (poolId, beginPos, num, series, kline): the same securities and order, each with all
//        its selected memberships (sub-pool, date, price) and its high price. series 1 attaches
//        the day's minute line (attachment 0x01, length as a byte count, 8-byte points of time
//        HHMM and price), series 2 the last kSeriesBars bars of period `kline` (1..12, others
//        mean day bars; attachment 0x82, length as a point count, 20-byte points of bar time,
//        open, high, low and close); the reply's series byte is 1 then, else 0.
//   2952 (pool id as above): the newest entry of the selection: status 1, code, sub-pool id and
//        a prompt text; status 0 with empty fields when there is none.
//   2953 (pool id): 1 for a known pool or sub-pool id, -1 otherwise.
// A negative beginPos counts as 0; at most kMaxRows rows go into one reply; a reply body over
// 65535 bytes goes out with the long header.
// Thread-safe: the handlers keep no state.

#include "MarketServer.h"
#include "SimExchange.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillon::peers {

class SimExchangeAccounts;

struct SimSubPool {
  int16_t id = 0;
  std::string name;
  std::string desc;
  int8_t dspType = 0;
  int32_t rgb = 0;
};

struct SimPool {
  int16_t id = 0;
  std::string name;
  std::string desc;
  std::vector<SimSubPool> subPools;
};

// One security in one sub-pool.
struct SimPoolEntry {
  std::string code;
  int16_t subPoolId = 0;
  int32_t date = 0;   // YYYYMMDD of the entry day
  int32_t price = 0;  // opening price of the entry day
};

class SimExchangePools {
 public:
  using Now = std::function<int64_t()>;

  static constexpr int32_t kPeriodDays = 20;
  static constexpr int32_t kMaxRows = 100;
  static constexpr int32_t kSeriesBars = 30;

  static const std::vector<SimPool>& pools();
  // The sub-pool ids a pool id selects (see above).
  static std::vector<int16_t> selectedSubPools(int16_t poolId);

  // Every entry of the selected sub-pools at `at`, newest first, ties by code, then sub-pool id.
  static std::vector<SimPoolEntry> entries(const SimExchange& ex, int16_t poolId, int64_t at);

  // Reply bodies.
  static fnd::Bytes configBody();
  static fnd::Bytes stockListBody(const SimExchange& ex, int16_t poolId, int16_t beginPos, int16_t num, int64_t at);
  static fnd::Bytes poolListBody(const SimExchange& ex, int16_t poolId, int16_t beginPos, int16_t num, int8_t series,
                                 int8_t kline, int64_t at);
  static fnd::Bytes newestBody(const SimExchange& ex, int32_t poolId, int64_t at);
  static fnd::Bytes messageNoteBody(int32_t poolId);

  // Installs the handlers of 2949-2953 (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now = {});
};

// Installs the stock-pool handlers and the account, sign-up and synchronisation handlers
// (SimExchangeAccounts, 1902, 1904, 2903, 2904, 2908, 2911, 2912) on `server`; answers the
// account store so that a test or a local run can add accounts and read the text messages it
// sent.
std::shared_ptr<SimExchangeAccounts> installPools(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                                  SimExchangePools::Now now = {});

}  // namespace quillon::peers

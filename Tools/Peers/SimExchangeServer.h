#pragma once
// SimExchangeServer: answers the quote, minute-line and K-line requests of a MarketServer from a
// SimExchange, at the time a clock function gives.
//
//   2939 static data   code, name, kind, decimal, volume unit, previous close, limit prices,
//                      circulating capital / previous open interest, total capital / previous
//                      settlement, margin mark (0), shares per trading unit, extension kind (0)
//   2940 dynamic quote kind byte (1 for futures and options: settlement, open interest and its
//                      change follow the average price), the quote, volume ratio, 10 levels
//                      (5 asks farthest first, then 5 bids best first)
//   2204 levels        previous close, 20 levels in the same order (10 a side)
//   2206 rise/fall     counts over the A shares the index follows, averages, market values in 亿
//   2207 index list    the indices: name, decimal, last, previous close, amount
//   2942 minute line   from the requested position: per minute time, price, the day's volume
//                      accumulated up to that minute (not the minute's own), average price and,
//                      for futures and options, open interest. Bit-compressed when the request
//                      sets attrs 0x02 and asks from position 0: the compressed form numbers
//                      its records from the day's first minute (the reader derives every time
//                      from that number), so a later start is answered plain. While the day
//                      trades, the compressed form carries its latest minute as a plain record
//                      behind the bits.
//   2944 K-lines       the requested period, count and end date; bit-compressed when asked
//
// Amounts. The model keeps currency units; every packet that carries a traded amount carries it
// in units of 10,000 (tenThousands), because every reader shows it as such: the detail panels
// of the minute chart and the quote pop-ups take the dynamic quote's amount (2940 and its push
// 2979) as units of 10,000, the chart model takes the K-line amount (2944) into a turnover held
// in units of 10,000, and the lists (2955, 2990) and their pushes (2978, 2980) format it as
// units of 10,000. The same holds for the index list (2207). Where a packet carries the amount
// as an expandable integer (2955, 2990, 2978) it is the expandable word of the units of 10,000.
//
// A request for an unknown code is answered with an empty packet (header only). Volumes and
// amounts beyond 32 bits are sent as the largest 32-bit value.
// Thread-safe: SimExchange is; the handlers keep no state.

#include "MarketServer.h"
#include "SimExchange.h"

#include <functional>
#include <memory>

namespace quillon::peers {

class SimExchangeServer {
 public:
  // Seconds since 1970 of the market time the answers show.
  using Now = std::function<int64_t()>;

  // Installs the handlers of the seven data types on `server`. Without `now` the answers show the
  // wall clock's time.
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now = {});

  // Reply bodies (empty for an unknown code).
  static fnd::Bytes staticDataBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes dynamicDataBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes buySellBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes riseFallBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes indexListBody(const SimExchange& ex, int64_t at);
  static fnd::Bytes minuteLineBody(const SimExchange& ex, std::string_view code, int32_t beginPos, int64_t at);
  // The bit-compressed minute line of the day so far (reply attrs 0x02).
  static fnd::Bytes compressedMinuteLineBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes klineBody(const SimExchange& ex, std::string_view code, int period, int32_t endDate,
                              int32_t count, int64_t at, bool compressed);

  // The expandable-integer word of a non-negative value (low bits dropped when it needs a shift).
  static uint32_t expandWord(int64_t value);
  // An amount of the model (currency units) as the packets carry it: whole units of 10,000,
  // rounded toward zero, clamped to 32 bits.
  static int32_t tenThousands(int64_t amount);
};

}  // namespace quillon::peers

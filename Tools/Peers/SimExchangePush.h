#pragma once
// SimExchangePush: quote pushes (2978, 2979, 2980) of the simulated exchange on a MarketServer.
//
// A 2978 registration starts with the push type byte, 32-bit field mask 1 and 32-bit field mask
// 2, followed by either a code list (16-bit count, the codes) or a list (16-bit class id, sort
// column byte, direction byte, 16-bit begin position, 16-bit count). It is kept for the
// connection it came on, under the request's tag byte, replacing an earlier registration of that
// tag on that connection; it ends with its connection. Its rows carry the fields of
// both field masks (mask 1 | mask 2), and every packet announces that union: a chart page that
// subscribes the quote (0x1000) with its ticks' set (0x25200) gets rows under 0x25200. When field
// mask 2 is 0 it is answered at once (same tag) with the 2978 rows of its codes (of a list: the
// codes of its page).
// A one-byte body (the cancel request) or push type 0 drops every registration of its
// connection and is not answered. Codes the exchange does not know are left out of the rows.
//
// What a registration is pushed (the push type's meaning beyond 0 and 2 is the server's):
//   - a list registration: 2980, the page of the list as the quote lists (SimExchangeLists, list
//     id = class id, sorted by the column, 0 largest first) hold it: class id, the futures byte
//     (1 when a row is a futures or option), 10 levels, the rows: index (position in the list),
//     last, open, high, low, volume, amount (units of 10,000), outer volume (as 2940 carries it),
//     volume of the last minute, average, volume ratio, with the futures byte settlement, open interest and its
//     change, then 5 asks farthest first and 5 bids best first;
//   - a code list of push type 1 (kPushDynamicQuote): one 2979 per code, the code followed by the
//     dynamic quote as 2940 carries it;
//   - any other code list: 2978 rows.
//
// Pushes go out when the test says so: pushOnce() sends the pushes of every registration (attrs
// 0x20, the registration's tag) to the connection that made it, at the time `now` gives (a
// registration made on no connection, by hand, to every open connection); or
// startPushing(interval) does that every `interval` seconds of real time on a thread of its own
// until stopPushing().
//
// Row layout under the field mask M (the packet starts with M, a 16-bit 0 and the 16-bit row
// count): code; bit 0 name; 1 market (1 SH, 2 SZ, else 0) and price decimals bytes; 2 volume unit;
// 3, 4 circulating and total capital in 10^4 shares; 5 previous close; 6 limit up, limit down;
// 7 previous settlement; 8 previous open interest; 9 time HHMMSS (of the last minute point, so
// second 0: the quote does not change between points); 10 open; 11 high, low; 12 last;
// 13 average; 14 volume as an expandable integer; 15 volume of the last minute; 16 amount in
// units of 10,000 as an expandable integer (as the lists carry it);
// 17 volume traded down (volume minus the outer volume); 18 open interest; 19 settlement;
// 20 order-book levels (level n: ask n and bid n prices, their volumes when bit 19 + 2n is set,
// level n + 1 only when bit 20 + 2n is set); 30 lending byte (0); 31 note count (0).
// Values beyond 32 bits are sent as the largest 32-bit value.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quillon::peers {

class SimExchangePush : public std::enable_shared_from_this<SimExchangePush> {
 public:
  using Now = std::function<int64_t()>;

  // Push type of a registration whose pushes are the dynamic quote of each code (2979).
  static constexpr int8_t kPushDynamicQuote = 1;

  struct Registration {
    int8_t pushType = 0;
    std::vector<std::string> codes;
    uint32_t fieldMask = 0;  // the fields the rows carry: both field masks of the request
    uint32_t fieldMask1 = 0, fieldMask2 = 0;  // as the request gave them
    // A list registration: the list (class id as list id, sort column, direction, page).
    std::optional<SimExchangeLists::Query> list;
  };

  // Installs the 2978 handler on `server` (which must outlive the pusher). The caller keeps the
  // pusher; once it is gone 2978 requests get no answer. Without `now` the rows show the wall
  // clock's time.
  static std::shared_ptr<SimExchangePush> install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                                  Now now = {});

  SimExchangePush(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now);
  ~SimExchangePush();

  // One push per registration; answers the number of packets written.
  size_t pushOnce();
  void startPushing(double intervalSeconds);
  void stopPushing();

  // Registrations by tag byte, of every connection (of two with one tag, the later
  // connection's).
  std::map<uint8_t, Registration> registrations() const;
  // Waits until the registrations satisfy `condition` (checked at once and after each change the
  // handler makes); false when `timeoutSeconds` pass first.
  bool waitForRegistrations(const std::function<bool(const std::map<uint8_t, Registration>&)>& condition,
                            double timeoutSeconds) const;

  // The 2979 body of one code: the code, then the dynamic quote as 2940 carries it (empty for an
  // unknown code).
  static fnd::Bytes dynamicQuotePushBody(const SimExchange& ex, std::string_view code, int64_t at);
  // The 2980 body of a registered list: its rows at `at`.
  static fnd::Bytes listPushBody(const SimExchange& ex, const SimExchangeLists::Query& list, int64_t at);
  // The 2978 body of `codes` under `fieldMask` at `at`.
  static fnd::Bytes quoteRowsBody(const SimExchange& ex, const std::vector<std::string>& codes, uint32_t fieldMask,
                                  int64_t at);

 private:
  std::vector<MarketReply> handle(const MarketPacket& request);
  int64_t now() const;

  MarketServer& server_;
  std::shared_ptr<const SimExchange> exchange_;
  Now now_;
  mutable std::mutex mutex_;
  using ByTag = std::map<uint8_t, Registration>;
  static ByTag merged(const std::map<uint64_t, ByTag>& byConnection);
  std::map<uint64_t, ByTag> registrations_;  // by connection (0: none)
  std::condition_variable wake_;
  mutable std::condition_variable registered_;  // told after every change of registrations_
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillon::peers

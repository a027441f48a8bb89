#pragma once
// SimExchangePush: quote pushes (2978) of the simulated exchange on a MarketServer.
//
// A 2978 registration (push type byte, 32-bit field mask 1, 32-bit field mask 2, 16-bit code
// count, the codes) keeps the codes and field mask 1 under the request's tag byte, replacing an
// earlier registration of that tag; when field mask 2 is 0 it is answered at once with the rows
// of the codes (same tag). A one-byte body (the cancel request) or push type 0 drops every
// registration and is not answered. Codes the exchange does not know are left out of the rows.
//
// Pushes go out when the test says so: pushOnce() sends one 2978 push per registration (attrs
// 0x20, the registration's tag) to every open connection, at the time `now` gives; or
// startPushing(interval) does that every `interval` seconds of real time on a thread of its own
// until stopPushing().
//
// Row layout under the field mask M (the packet starts with M, a 16-bit 0 and the 16-bit row
// count): code; bit 0 name; 1 market (1 SH, 2 SZ, else 0) and kind bytes; 2 volume unit;
// 3, 4 circulating and total capital in 10^4 shares; 5 previous close; 6 limit up, limit down;
// 7 previous settlement; 8 previous open interest; 9 time HHMM; 10 open; 11 high, low; 12 last;
// 13 average; 14 volume as an expandable integer; 15 volume of the last minute; 16 amount;
// 17 volume traded down (volume minus the outer volume); 18 open interest; 19 settlement;
// 20 order-book levels (level n: ask n and bid n prices, their volumes when bit 19 + 2n is set,
// level n + 1 only when bit 20 + 2n is set); 30 lending byte (0); 31 note count (0).
// Values beyond 32 bits are sent as the largest 32-bit value.

#include "MarketServer.h"
#include "SimExchange.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillon::peers {

class SimExchangePush : public std::enable_shared_from_this<SimExchangePush> {
 public:
  using Now = std::function<int64_t()>;

  struct Registration {
    std::vector<std::string> codes;
    uint32_t fieldMask = 0;
  };

  // Installs the 2978 handler on `server` (which must outlive the pusher). The caller keeps the
  // pusher; once it is gone 2978 requests get no answer. Without `now` the rows show the wall
  // clock's time.
  static std::shared_ptr<SimExchangePush> install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                                                  Now now = {});

  SimExchangePush(MarketServer& server, std::shared_ptr<const SimExchange> exchange, Now now);
  ~SimExchangePush();

  // One push per registration; answers the number of packets written (registrations x
  // connections).
  size_t pushOnce();
  void startPushing(double intervalSeconds);
  void stopPushing();

  // Registrations by tag byte.
  std::map<uint8_t, Registration> registrations() const;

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
  std::map<uint8_t, Registration> registrations_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillon::peers

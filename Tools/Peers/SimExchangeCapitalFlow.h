#pragma once
// SimExchangeCapitalFlow: answers the Level-2 indicator, capital-flow and big-order requests of a
// MarketServer from a SimExchange.
//
// Orders are the deals of the tick list (SimExchangeTicks): a deal at the ask is a buy order, one
// at the bid a sell order. The minute's amount is shared among its deals by volume (the last deal
// takes the remainder), so the orders' amounts add up exactly to the day's amount and their
// volumes to the day's volume. An order's size class comes from its amount: small below
// kMidOrderAmount, medium below kBigOrderAmount, large below kSuperBigOrderAmount, very large
// (institutional) from it on. Big orders are the large and very large ones, numbered in time
// order from 0; their kind is 0 large buy, 1 large sell, 2 very large buy, 3 very large sell.
// Only A shares, listed and graded funds have orders; other known securities answer with zero
// counts and empty lists, an unknown code with an empty packet (header only).
//
// Requests and replies:
//   2918 / 2919 / 2920  string code, 32-bit date, 16-bit num: the daily DDX / DDY / DDZ of the
//        num trading days up to date (0 or a later day: the day shown), oldest first. A day's
//        DDX is the net volume of big orders against the circulating capital, in thousandths of
//        a percent; DDY the excess of sell orders over buy orders against all orders, in
//        thousandths; DDZ the net amount of big orders against the day's amount in thousandths
//        of a percent, with the width the big orders' share of the amount in percent.
//        2918/2919: count, points of date (32-bit) and value (16-bit); 2920: count, points of
//        date (32-bit), value (24-bit) and width (8-bit).
//   2930 string code: the summary of the day: sell and buy order counts with their average
//        amounts, DDX (16-bit), dc (net count of big orders, buy minus sell), the counts by size
//        class and side (32-bit each).
//   2931 / 2976 string code, 16-bit pos, 16-bit num: the shares of the amount by size class and
//        side (1/10000; six of them), the counts (2931: large, very large; 2976: very large,
//        large, medium, small), the number of the first order sent, then a page of big orders
//        (kind, time HHMM, volume) oldest first.
//   2932 / 2977 string code, 16-bit pos, 32-bit num: the big orders of the A shares an index
//        follows (for any other security its own), newest first: the number of the first order
//        sent, count, orders of code, name, kind, time HHMM and volume.
// Paging: pos counts back from the latest big order (a negative pos counts as 0): the page
// holds the num orders that end pos orders before the latest, at most kMaxRecords.
// Thread-safe: SimExchange is; nothing here keeps state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

enum SimOrderSize : int8_t { kSimSmallOrder = 0, kSimMidOrder = 1, kSimBigOrder = 2, kSimSuperBigOrder = 3 };

struct SimCapitalOrder {
  int32_t time = 0;  // HHMMSS
  bool buy = false;
  int8_t size = kSimSmallOrder;
  int32_t volume = 0;
  int64_t amount = 0;
};

// One big order of an index's list.
struct SimBigOrder {
  std::string code;
  std::string name;
  int8_t kind = 0;   // 0 large buy, 1 large sell, 2 very large buy, 3 very large sell
  int32_t time = 0;  // HHMMSS
  int32_t volume = 0;
};

// The day's orders summed by size class (SimOrderSize) and side (0 buy, 1 sell).
struct SimCapitalFlow {
  std::array<std::array<int64_t, 2>, 4> count{};
  std::array<std::array<int64_t, 2>, 4> volume{};
  std::array<std::array<int64_t, 2>, 4> amount{};
  int64_t circulatedCapital = 0;

  int64_t orders(int side) const;
  int64_t totalAmount(int side) const;
  int64_t totalAmount() const { return totalAmount(0) + totalAmount(1); }
  int32_t ddx() const;   // thousandths of a percent
  int32_t ddy() const;   // thousandths
  int32_t ddz() const;   // thousandths of a percent
  int32_t ddzWidth() const;  // percent
  int32_t share(int8_t size, int side) const;  // 1/10000 of the day's amount
};

struct SimLevel2Day {
  int32_t date = 0;  // YYYYMMDD
  SimCapitalFlow flow;
};

class SimExchangeCapitalFlow {
 public:
  static constexpr int64_t kMidOrderAmount = 250000;
  static constexpr int64_t kBigOrderAmount = 500000;
  static constexpr int64_t kSuperBigOrderAmount = 1000000;
  static constexpr int32_t kMaxRecords = 1000;
  static constexpr int32_t kMaxDays = 1000;

  // Installs the handlers of 2918, 2919, 2920, 2930, 2931, 2976, 2932 and 2977 on `server`
  // (wall-clock time without `now`).
  static void install(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                      SimExchangeServer::Now now = {});

  // True for the securities that have orders (A shares, listed and graded funds).
  static bool hasOrders(const SimSecurity& sec);
  // The size class of an order of `amount`.
  static int8_t sizeOf(int64_t amount);
  // The orders of the day shown at `at`, up to `at`, oldest first (empty without orders).
  static std::vector<SimCapitalOrder> orders(const SimExchange& ex, std::string_view code, int64_t at);
  static SimCapitalFlow flow(const SimExchange& ex, std::string_view code, int64_t at);
  // The `num` trading days up to `date` (see above), oldest first.
  static std::vector<SimLevel2Day> days(const SimExchange& ex, std::string_view code, int32_t date, int32_t num,
                                        int64_t at);
  // The big orders of one security (kind 0-3, its code and name), or of the A shares an index
  // follows merged by time, oldest first.
  static std::vector<SimBigOrder> bigOrders(const SimExchange& ex, std::string_view code, int64_t at);

  // Reply bodies (empty for an unknown code). `type` picks the layout: 2918/2919/2920,
  // 2931/2976 and 2932/2977.
  static fnd::Bytes seriesBody(const SimExchange& ex, int16_t type, std::string_view code, int32_t date,
                               int16_t num, int64_t at);
  static fnd::Bytes capitalBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes orderStatBody(const SimExchange& ex, int16_t type, std::string_view code, int16_t pos,
                                  int16_t num, int64_t at);
  static fnd::Bytes indexBigOrderBody(const SimExchange& ex, std::string_view code, int16_t pos, int32_t num,
                                      int64_t at);

  // The records [first, first + count) of `total` that a page request selects (see above).
  struct Range {
    int32_t first = 0;
    int32_t count = 0;
  };
  static Range select(int32_t total, int32_t pos, int32_t num);
};

// The same as SimExchangeCapitalFlow::install.
void installCapitalFlow(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                        SimExchangeServer::Now now = {});

}  // namespace quillon::peers

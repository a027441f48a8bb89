#pragma once
// SimExchangeIndicators: answers the chart indicator and market summary requests of a
// MarketServer from a SimExchange: the minute Level-2 lines 2922 (DDX), 2923 (order difference)
// and 2924 (buy and sell volume), the daily capital line 2928, the order-size scatter 2927, the
// daily BS points 2933, the index contribution 2929, the key indexes 2964 and the Hong Kong quota
// board 2989.
//
// Everything derives from the model, so the panes agree with the quotes and lines the other
// handlers send:
// - Order flow: each minute point's volume is split into a buy and a sell side (the buy share is
//   larger in a minute that ended above the one before, smaller in one that ended below) and each
//   side into small, medium, big and very big orders, by shares fixed by the seed, the code, the
//   day and the minute. The parts always add up to the minute's volume.
// - 2922: running DDX of the day, the net big and very big volume in thousandths of a percent of
//   the circulating capital (0 without one). 2923: running net volume (buy - sell) in volume
//   units. 2924: the minute's buy and sell volume (their sum is the minute volume of 2942).
// - 2928 (2918 layout): per day, the net big and very big order amount in ten-thousandths of the
//   day's amount. 2927: the day's medium, big and very big shares of each side, in ten-thousandths
//   of the day's volume.
// - 2933: a band system on the day bars since the first day: the long-term line is the mean close
//   of the ten days before (upp 3% above it, udd 3% below), the short-term line that of the five
//   days before (hs 1% above, ls 1% below). The state turns to buy when a close is above upp and
//   to sell when one is below udd (a B or S point that day). tag: bit 0 state buy, bit 1 close
//   above the short-term line, bit 2 a point that day; d3 the volume against the five days
//   before, in hundredths.
// - 2929: for "SH" and "SZ", each A share of that market against the market's main index
//   (SH000001, SZ399001): index previous close x circulating value change / circulating value at
//   the previous close of all of them, so the contributions add up to the capital-weighted move of
//   the constituents in index points. Rows: code, name, bit = the contribution in hundredths of
//   an index point, value = the stock's change in hundredths of a percent. Type 0 lists the
//   largest drag first, every other type (1) the largest push first (ties by code). Other
//   prefixes: no rows.
// - 2964: every index of the index list, in that order: sample count (the A shares the index
//   follows, as SimExchange::riseFall counts them), last price, the samples' mean price (riseFall),
//   the index amount and the samples' mean amount (10,000s), the samples' market value (10,000s),
//   their share of the whole A-share amount (ten-thousandths), their price-earnings ratio
//   (hundredths; yearly earnings per share fixed by the seed and the code) and the rank of the
//   index's change of the day (1 the largest). The reply's total is the number of indexes.
// - 2989: time = the time asked; buy and sell rates of the day (times 10000); initial quota
//   10,500,000,000 and the current one, the initial less the day's net active buying of the Hong
//   Kong shares (converted at the buy rate, never below 0), as signed expandable words.
//
// An unknown code is answered with an empty packet (header only); a security without a minute
// line (open and money funds) gets minute lines of no points. Thread-safe: nothing here keeps
// state.

#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::peers {

class SimExchangeIndicators {
 public:
  enum OrderSize { kSmall = 0, kMedium = 1, kBig = 2, kVeryBig = 3 };

  // The order flow of one minute point.
  struct MinuteFlow {
    int32_t time = 0;  // HHMM
    int64_t volume = 0;
    int64_t amount = 0;
    std::array<int64_t, 4> buy{};   // by OrderSize
    std::array<int64_t, 4> sell{};
    int64_t buyVolume() const { return buy[0] + buy[1] + buy[2] + buy[3]; }
    int64_t sellVolume() const { return sell[0] + sell[1] + sell[2] + sell[3]; }
    int64_t netBig() const { return buy[kBig] + buy[kVeryBig] - sell[kBig] - sell[kVeryBig]; }
  };

  struct Level2Minute {
    int32_t ddx = 0;     // 2922
    int32_t differ = 0;  // 2923
    int32_t buyVolume = 0, sellVolume = 0;  // 2924
  };

  struct DayValue {
    int32_t date = 0;
    int32_t value = 0;
  };

  struct BSPoint {
    int32_t date = 0;
    int8_t tag = 0;
    int32_t udd = 0, upp = 0, ls = 0, hs = 0;
    int16_t d3 = 0;
  };

  struct Scatter {
    int16_t midBuy = 0, bigBuy = 0, veryBigBuy = 0, midSell = 0, bigSell = 0, veryBigSell = 0;
  };

  struct Contribution {
    std::string code, name;
    int32_t value = 0;   // contribution, in the index's price units
    int16_t change = 0;  // the stock's change, hundredths of a percent
  };

  struct KeyIndex {
    std::string code;
    int16_t sampleCount = 0;
    int32_t closePrice = 0, samplePrice = 0, amount = 0, average = 0, totalAmount = 0, percent = 0, peRatio = 0;
    int16_t sort = 0;
  };

  struct QuotaBoard {
    int32_t time = 0, buyRate = 0, sellRate = 0;
    int64_t initQuota = 0, currentQuota = 0;
  };

  static constexpr int64_t kInitialQuota = 10'500'000'000;

  // ---- derived data ----
  // The flows of the day's minute line up to `at` (empty for an unknown or daily-only code).
  static std::vector<MinuteFlow> minuteFlows(const SimExchange& ex, std::string_view code, int64_t at);
  static std::vector<Level2Minute> level2Minutes(const SimExchange& ex, std::string_view code, int64_t at);
  // The `num` trading days up to `date` (0: the day shown at `at`), oldest first.
  static std::vector<DayValue> capitalLine(const SimExchange& ex, std::string_view code, int32_t date, int32_t num,
                                           int64_t at);
  static std::vector<BSPoint> bsPoints(const SimExchange& ex, std::string_view code, int32_t date, int32_t num,
                                       int64_t at);
  static Scatter scatter(const SimExchange& ex, std::string_view code, int64_t at);
  // Sorted as type 0 asks; empty for a prefix other than "SH" and "SZ".
  static std::vector<Contribution> indexContribution(const SimExchange& ex, std::string_view prefix, int64_t at);
  // The index the contributions of a prefix are measured against (empty for none).
  static std::string mainIndexOf(std::string_view prefix);
  static std::vector<KeyIndex> keyIndexes(const SimExchange& ex, int64_t at);
  static QuotaBoard quotaBoard(const SimExchange& ex, int64_t at);

  // The signed expandable word of a value: 30-bit two's-complement mantissa, scale code 0, 1 or
  // 2 (shift 0, 4 or 8) in the top bits; low bits dropped when it needs a shift; clamped to
  // what shift 8 holds.
  static uint32_t signedExpandWord(int64_t value);

  // ---- reply bodies (empty for an unknown code) ----
  static fnd::Bytes ddxBody(const SimExchange& ex, std::string_view code, int32_t pos, int64_t at);
  static fnd::Bytes differBody(const SimExchange& ex, std::string_view code, int32_t pos, int64_t at);
  static fnd::Bytes buySellVolumeBody(const SimExchange& ex, std::string_view code, int32_t pos, int64_t at);
  static fnd::Bytes capitalLineBody(const SimExchange& ex, std::string_view code, int32_t date, int16_t num,
                                    int64_t at);
  static fnd::Bytes bsPointBody(const SimExchange& ex, std::string_view code, int32_t date, int16_t num, int64_t at);
  static fnd::Bytes scatterBody(const SimExchange& ex, std::string_view code, int64_t at);
  static fnd::Bytes indexContributionBody(const SimExchange& ex, std::string_view prefix, int8_t type,
                                          int16_t beginPos, int16_t num, int64_t at);
  static fnd::Bytes keyIndexBody(const SimExchange& ex, int16_t position, int16_t count, int64_t at);
  static fnd::Bytes quotaBoardBody(const SimExchange& ex, int64_t at);
};

// Installs the handlers of 2922, 2923, 2924, 2927, 2928, 2929, 2933, 2964 and 2989 on `server`
// (wall-clock time without `now`).
void installIndicators(MarketServer& server, std::shared_ptr<const SimExchange> exchange,
                       SimExchangeServer::Now now = {});

}  // namespace quillon::peers

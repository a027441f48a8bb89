/*
 * Queries the simulated exchange and checks that its answers agree with one another: day bars with
 * the minute points of the day, week bars with their days, quotes with the minute line and the
 * order book. The moment or day of interest is passed to each query, so the tests depend on no
 * real clock. Most of them ask at one shared moment, at which the last complete day is 2024-03-13.
 * Prices and volumes are integers, so they are compared exactly. Each test builds its own
 * exchange, and no state passes between tests.
 */
#include "SimExchange.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::peers {
namespace SimExchange_test {

// Early on a Thursday, a few months into the simulated history: every market shows Wednesday
// 2024-03-13 complete (the US session of that day ended at 04:00).
const int64_t kWednesdayClose = SimExchange::beijingTime(2024, 3, 14, 5, 0);

// Codes with different trading hours and minute counts. NSQNTR trades past midnight (2130 to 400),
// so date-based checks have to treat it apart.
const char* const kSample[] = {"SH600100", "SZ300500", "SH000001", "SZ399006", "SH510100", "SFIF2501",
                               "SH10000100", "HK00200", "NSQNTR"};

// Both ends of a session count as inside, because minute points are stamped with the opening and
// closing minutes too.
bool inSessions(const std::vector<SimSession>& sessions, int32_t hhmm) {
  for (const auto& s : sessions) {
    // An open later than the close means the session runs over midnight, and then one half of the
    // test is enough. With 2130 to 400, the minute 2350 passes the first half, 200 passes the
    // second, and 1200 fails both.
    bool inside = s.open <= s.close ? (hhmm >= s.open && hhmm <= s.close) : (hhmm >= s.open || hhmm <= s.close);
    if (inside) return true;
  }
  return false;
}

// Seed 7 twice must give equal bars, while seed 8 must give a line of the same length with other
// prices.
TEST(SimExchangeTest, SameSeedSameMarketOtherSeedOtherMarket) {
  SimExchange a(7), b(7), c(8);
  for (const char* code : kSample) {
    auto barsA = a.klines(code, kSimDay, 40, kWednesdayClose);
    auto barsB = b.klines(code, kSimDay, 40, kWednesdayClose);
    ASSERT_EQ(barsA.size(), 40u) << code;
    ASSERT_EQ(barsA.size(), barsB.size());
    for (size_t i = 0; i < barsA.size(); ++i) {
      EXPECT_EQ(barsA[i].close, barsB[i].close) << code;
      EXPECT_EQ(barsA[i].volume, barsB[i].volume) << code;
    }
    auto lineA = a.minuteLine(code, kWednesdayClose);
    auto lineC = c.minuteLine(code, kWednesdayClose);
    // Checked before the comparison because std::equal with three iterators reads the second line
    // as far as the first one reaches.
    ASSERT_EQ(lineA.size(), lineC.size()) << code;
    // One differing minute price is enough to pass.
    EXPECT_FALSE(std::equal(lineA.begin(), lineA.end(), lineC.begin(),
                            [](const SimMinute& x, const SimMinute& y) { return x.price == y.price; }))
        << code;
  }
  // A query out of order (a later day first) gives the same answer.
  SimExchange late(7);
  // Both queries go to the same object, so anything the June query left behind that altered March
  // would show up against exchange `a`.
  auto later = late.quote("SH600100", SimExchange::beijingTime(2024, 6, 3, 10, 0));
  auto early = late.quote("SH600100", kWednesdayClose);
  ASSERT_TRUE(later && early);
  EXPECT_EQ(early->last, a.quote("SH600100", kWednesdayClose)->last);
}

// Rebuilds every bar from finer data: days from minutes, five-minute bars against their day, a
// week from its days.
TEST(SimExchangeTest, DayBarsAndLongerBarsAgreeWithMinutes) {
  SimExchange ex;
  for (const char* code : kSample) {
    auto days = ex.klines(code, kSimDay, 10, kWednesdayClose);
    ASSERT_EQ(days.size(), 10u);
    // Holds for the US code as well, since its session of the 13th closed an hour before the
    // moment asked for.
    EXPECT_EQ(days.back().time, 20240313);
    for (size_t d = 0; d < days.size(); ++d) {
      auto line = ex.minuteLineOfDay(code, days[d].time);
      ASSERT_EQ(static_cast<int32_t>(line.size()), ex.minutePoints(code)) << code;
      // Start values that the first minute price replaces, whatever it is.
      int32_t high = 0, low = INT32_MAX;
      int64_t volume = 0, amount = 0;
      for (const auto& m : line) {
        high = std::max(high, m.price);
        low = std::min(low, m.price);
        volume += m.volume;
        amount += m.amount;
      }
      EXPECT_EQ(days[d].open, line.front().price) << code << " " << days[d].time;
      EXPECT_EQ(days[d].close, line.back().price) << code;
      EXPECT_EQ(days[d].high, high) << code;
      EXPECT_EQ(days[d].low, low) << code;
      EXPECT_EQ(days[d].volume, volume) << code;
      EXPECT_EQ(days[d].amount, amount) << code;
      // The oldest bar has no predecessor in the list to compare its previous close with.
      if (d > 0) {
        // The date is taken apart by digits: 20240313 gives 2024, 3 and 13. At 23:00 the daytime
        // markets have closed and the US session that opened at 21:30 is running, so the quote
        // belongs to the same trading day for all of them.
        auto q = ex.quote(code, SimExchange::beijingTime(days[d].time / 10000, days[d].time / 100 % 100,
                                                         days[d].time % 100, 23, 0));
        EXPECT_EQ(q->prevClose, days[d - 1].close) << code;
      }
    }

    // Five-minute bars of the day cover the same minutes (US minutes past midnight carry the
    // next date, so the US stock is left out here).
    if (std::string_view(code) == "NSQNTR") continue;
    int64_t volume = 0;
    int32_t high = 0;
    // Asks for far more bars than one day has, then keeps those stamped from the start of the 13th
    // up to, but not including, the start of the 14th.
    for (const auto& bar : ex.klines(code, kSimMin5, 1000, kWednesdayClose))
      if (bar.time >= SimExchange::packTime(20240313, 0) && bar.time < SimExchange::packTime(20240314, 0)) {
        volume += bar.volume;
        high = std::max(high, bar.high);
      }
    // The volume reveals a minute that is lost or counted twice between bars; the high alone might
    // not.
    EXPECT_EQ(volume, days.back().volume) << code;
    EXPECT_EQ(high, days.back().high) << code;
  }

  // Week and month bars are their days.
  auto days = ex.klines("SZ000200", kSimDay, 200, kWednesdayClose);
  auto weeks = ex.klines("SZ000200", kSimWeek, 3, kWednesdayClose);
  ASSERT_EQ(weeks.size(), 3u);
  EXPECT_EQ(weeks.back().time, 20240313) << "the current week ends at the day shown";
  // A finished week carries the date of its last trading day, here Friday. Index 1 is the last
  // complete week, as index 2 is still running.
  EXPECT_EQ(weeks[1].time, 20240308);
  int64_t weekVolume = 0;
  int32_t weekHigh = 0;
  for (const auto& d : days)
    if (d.time >= 20240304 && d.time <= 20240308) {
      weekVolume += d.volume;
      weekHigh = std::max(weekHigh, d.high);
    }
  EXPECT_EQ(weeks[1].volume, weekVolume);
  EXPECT_EQ(weeks[1].high, weekHigh);
  EXPECT_EQ(weeks[1].open, std::find_if(days.begin(), days.end(), [](auto& d) { return d.time == 20240304; })->open);
  auto months = ex.klines("SZ000200", kSimMonth, 12, kWednesdayClose);
  ASSERT_EQ(months.size(), 3u) << "history starts in January 2024";
  // The month bar is stamped the same way: 29 February 2024 was a Thursday and the last trading
  // day of its month.
  EXPECT_EQ(months[1].time, 20240229);

  // endDate asks for older bars only.
  auto older = ex.klines("SZ000200", kSimDay, 3, kWednesdayClose, 20240311);
  ASSERT_EQ(older.size(), 3u);
  // The end date itself is excluded: asked with Monday the 11th, the newest bar is that of Friday
  // the 8th.
  EXPECT_EQ(older.back().time, 20240308);
}

// Walks through February 2024 day by day for each listed security that has a price limit.
TEST(SimExchangeTest, PricesStayInsideLimitPrices) {
  SimExchange ex(99);
  bool touchedLimit = false;
  for (const auto& sec : ex.securities()) {
    // A percentage of 0 means the security has no price limit.
    if (sec.limitPercent == 0) continue;
    for (int day = 1; day <= 29; ++day) {
      int32_t date = 20240200 + day;
      auto line = ex.minuteLineOfDay(sec.code, date);
      // Days without trading, such as weekends, have no minute points.
      if (line.empty()) continue;
      auto q = ex.quote(sec.code, SimExchange::beijingTime(2024, 2, day, 15, 0));
      ASSERT_TRUE(q);
      // Makes sure the limits checked below are those of the day whose minutes are compared.
      ASSERT_EQ(q->tradingDay, date);
      // Adding 50 before dividing by 100 rounds to the nearest unit. A previous close of 1234 with
      // 10 percent gives 135790 / 100 = 1357 up and 111110 / 100 = 1111 down. The 64-bit product
      // keeps a high price from overflowing.
      EXPECT_EQ(q->limitUp, (int64_t{q->prevClose} * (100 + sec.limitPercent) + 50) / 100) << sec.code;
      EXPECT_EQ(q->limitDown, (int64_t{q->prevClose} * (100 - sec.limitPercent) + 50) / 100) << sec.code;
      for (const auto& m : line) {
        ASSERT_GE(m.price, q->limitDown) << sec.code << " " << date << " " << m.time;
        ASSERT_LE(m.price, q->limitUp) << sec.code << " " << date << " " << m.time;
        touchedLimit |= m.price == q->limitUp || m.price == q->limitDown;
      }
    }
  }
  (void)touchedLimit;  // reaching a limit is possible, not required
  // Includes the securities without a limit, which the loop above passed over.
  for (const auto& sec : ex.securities())
    for (const auto& m : ex.minuteLine(sec.code, kWednesdayClose)) ASSERT_GT(m.price, 0) << sec.code;
}

TEST(SimExchangeTest, NothingTradesOutsideSessions) {
  SimExchange ex;
  // Minute points: a later session starts the minute after its open.
  struct Points {
    const char* code;
    int32_t count, first, last;
  };
  // The counts include both ends of the first session. For SH600100, 930 to 1130 makes 121 points
  // and 1301 to 1500 another 120, together 241. The US line has 390 minutes plus its opening
  // point.
  for (const Points& c : {Points{"SH600100", 241, 930, 1500}, Points{"HK00100", 301, 930, 1600},
                          Points{"SFIF2501", 271, 915, 1515}, Points{"NSQNTR", 391, 2130, 400}}) {
    auto line = ex.minuteLineOfDay(c.code, 20240313);
    ASSERT_EQ(ex.minutePoints(c.code), c.count) << c.code;
    ASSERT_EQ(static_cast<int32_t>(line.size()), c.count) << c.code;
    EXPECT_EQ(line.front().time, c.first) << c.code;
    EXPECT_EQ(line.back().time, c.last) << c.code;
  }
  auto sh = ex.minuteLineOfDay("SH600100", 20240313);
  EXPECT_EQ(sh[120].time, 1130);
  // The point after 1130 is 1301, so 1300 has none of its own.
  EXPECT_EQ(sh[121].time, 1301);
  for (const char* code : kSample)
    for (const auto& m : ex.minuteLineOfDay(code, 20240313)) ASSERT_TRUE(inSessions(ex.sessions(code), m.time)) << m.time;

  // Uses EXPECT and falls back to an empty quote because the fatal ASSERT macros of GoogleTest
  // need a function that returns void.
  auto at = [&](const char* code, int month, int day, int hour, int minute) {
    auto q = ex.quote(code, SimExchange::beijingTime(2024, month, day, hour, minute));
    EXPECT_TRUE(q);
    return q.value_or(SimQuote{});
  };
  struct Quiet {
    const char* code;
    int fromMonth, fromDay, fromHour, fromMinute;
    int toMonth, toDay, toHour, toMinute;
  };
  // Lunch break, the night, a weekend, and the US break between two sessions.
  for (const Quiet& c : {Quiet{"SH600100", 3, 13, 11, 30, 3, 13, 12, 59}, Quiet{"SH600100", 3, 13, 15, 0, 3, 14, 9, 29},
                         Quiet{"SZ399006", 3, 15, 15, 0, 3, 18, 9, 29}, Quiet{"HK00200", 3, 13, 12, 0, 3, 13, 13, 29},
                         Quiet{"NSQNTR", 3, 14, 4, 0, 3, 14, 21, 29}, Quiet{"SFIF2501", 3, 13, 15, 15, 3, 14, 9, 14}}) {
    // Each pair runs from the closing minute of a session to the last minute before trading
    // resumes. Nothing may move in between, not even the trading day: at 9:29 the quote is still
    // yesterday's.
    SimQuote from = at(c.code, c.fromMonth, c.fromDay, c.fromHour, c.fromMinute);
    SimQuote to = at(c.code, c.toMonth, c.toDay, c.toHour, c.toMinute);
    EXPECT_EQ(from.tradingDay, to.tradingDay) << c.code;
    EXPECT_EQ(from.volume, to.volume) << c.code;
    EXPECT_EQ(from.last, to.last) << c.code;
    EXPECT_EQ(from.time, to.time) << c.code;
  }
  // The first minute point of a day starts a new trading day.
  SimQuote open = at("SH600100", 3, 14, 9, 30);
  EXPECT_EQ(open.tradingDay, 20240314);
  EXPECT_EQ(open.time, 930);
  // Equal only if the day's volume starts again from zero instead of carrying over the total of
  // the day before.
  EXPECT_EQ(open.volume, open.lastVolume);
  // US trading past midnight belongs to the day it opened.
  EXPECT_EQ(ex.tradingDay("NSQNTR", SimExchange::beijingTime(2024, 3, 14, 2, 0)), 20240313);
  // Minutes are plain hhmm numbers, so two in the morning is 200.
  EXPECT_EQ(ex.minuteLine("NSQNTR", SimExchange::beijingTime(2024, 3, 14, 2, 0)).back().time, 200);
  // Nothing before the history starts, and nothing for an unknown code.
  EXPECT_FALSE(ex.quote("SH600100", SimExchange::beijingTime(2024, 1, 1, 9, 29)));
  EXPECT_FALSE(ex.quote("SH999999", kWednesdayClose));
  EXPECT_TRUE(ex.klines("SH600100", kSimDay, 5, SimExchange::beijingTime(2023, 12, 29, 15, 0)).empty());
}

TEST(SimExchangeTest, OrderBookIsOrderedAroundTheLastPrice) {
  SimExchange ex;
  for (int levels : {5, 10}) {
    for (const char* code : {"SH600100", "SZ300500", "HK00100", "SFIF2501", "SH10000100"}) {
      auto q = ex.quote(code, kWednesdayClose);
      auto book = ex.orderBook(code, kWednesdayClose, levels);
      ASSERT_EQ(book.asks.size(), static_cast<size_t>(levels));
      ASSERT_EQ(book.bids.size(), static_cast<size_t>(levels));
      // At the limit-up price nobody sells: the ask side is empty (levels of 0).
      if (q->last == q->limitUp) {
        // An empty level equals a default SimLevel.
        EXPECT_EQ(book.asks.front(), SimLevel{}) << code;
      } else {
        // The best ask lies one price unit above the last price and the best bid exactly at it.
        EXPECT_EQ(book.asks.front().price, q->last + 1) << code;
      }
      EXPECT_EQ(book.bids.front().price, q->last) << code;
      for (int i = 1; i < levels; ++i) {
        // A price of 0 marks an empty level. It is skipped because 0 can't be above the level
        // before it, and on the bid side two empty levels in a row wouldn't descend.
        if (book.asks[i].price != 0) {
          EXPECT_GT(book.asks[i].price, book.asks[i - 1].price) << code;
        }
        if (book.bids[i].price != 0) {
          EXPECT_LT(book.bids[i].price, book.bids[i - 1].price) << code;
        }
      }
      for (const auto& level : book.asks) {
        // A limit of 0 stands for no limit and can't serve as an upper bound.
        if (q->limitUp > 0) {
          EXPECT_LE(level.price, q->limitUp);
        }
        if (level.price != 0) {
          EXPECT_EQ(level.volume % ex.security(code)->tradingUnit(), 0);
        }
      }
    }
  }
  EXPECT_TRUE(ex.orderBook("SH000001", kWednesdayClose, 5).asks.empty()) << "an index has no order book";
}

// The securities the program starts with (the home list's defaults, the market page's top
// boards) and the codes of its examples are quoted under their own names, so a first run shows
// prices for them.
TEST(SimExchangeTest, TheProgramsDefaultAndExampleCodesAreQuoted) {
  SimExchange ex;
  struct Case {
    const char* code;
    const char* name;
  };
  // SFIF0001 and IF0001 are separate entries with different names, so a lookup must use the code
  // exactly as it is written.
  for (const Case& c : {Case{"SZ399001", "深证成份指数"}, Case{"SFIF0001", "IF当月连续"}, Case{"SH600000", "浦发银行"},
                        Case{"SZ000001", "平安银行"}, Case{"HK00700", "腾讯控股"}, Case{"SH000001", "上证综合指数"},
                        Case{"SZ399006", "创业板指数"}, Case{"IF0001", "沪深300"}, Case{"IC0001", "中证500"},
                        Case{"IH0001", "上证50"}, Case{"SH600100", "江岳银行"}}) {
    SCOPED_TRACE(c.code);
    const SimSecurity* security = ex.security(c.code);
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(security->name, c.name);
    const auto quote = ex.quote(c.code, kWednesdayClose);
    ASSERT_TRUE(quote);
    EXPECT_GT(quote->last, 0);
    // Every line is complete at this moment, so its length must equal the full count of its
    // market.
    EXPECT_EQ(static_cast<int32_t>(ex.minuteLine(c.code, kWednesdayClose).size()), ex.minutePoints(c.code));
  }
}

// The Shanghai graded family is quoted by code at its steady prices, with levels a tick apart
// around them all day, and stays out of the lists.
TEST(SimExchangeTest, TheShanghaiGradedFamilyHoldsItsPricesOutsideTheLists) {
  SimExchange ex;
  for (const auto& [code, price] : {std::pair{"SH502010", 1050}, {"SH502011", 1012}, {"SH502012", 1088}}) {
    SCOPED_TRACE(code);
    ASSERT_NE(ex.security(code), nullptr);
    // Found by its code, yet absent from the list that callers iterate over.
    for (const auto& s : ex.securities()) EXPECT_NE(s.code, code);
    // Two moments a day apart show two different trading days, so the previous close is checked
    // across a change of day.
    for (int64_t at : {kWednesdayClose - 86400, kWednesdayClose}) {
      const auto quote = ex.quote(code, at);
      ASSERT_TRUE(quote);
      EXPECT_EQ(quote->prevClose, price);
      EXPECT_EQ(quote->last, price);
      EXPECT_EQ(quote->high, price);
      EXPECT_EQ(quote->low, price);
      EXPECT_GT(quote->volume, 0);
      const SimOrderBook book = ex.orderBook(code, at, 5);
      ASSERT_EQ(book.asks.size(), 5u);
      EXPECT_EQ(book.asks[0].price, price + 1);
      EXPECT_EQ(book.bids[0].price, price);
    }
  }
}

}  // namespace SimExchange_test
}  // namespace quillon::peers

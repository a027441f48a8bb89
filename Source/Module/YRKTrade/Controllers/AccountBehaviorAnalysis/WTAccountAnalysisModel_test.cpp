// What the account-analysis pages compute: ranges, day axes, the y axis, outperformance, the
// winners and losers with their bar scale, and the texts shown.

#include "WTAccountAnalysisModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace WTAccountAnalysisModel_test {

namespace M = WTAccountAnalysisModel;

// Index 9 is out of range and must act like 0. For index 3 on 2026-03-15 the step back crosses the
// year: month count 24314 - 5 = 24309, which is 2025 with remainder 9, so October.
TEST(WTAccountAnalysisModel, RangesBeginOnTheFirstOfTheirMonth) {
  struct Case {
    const char* today;
    int64_t index;
    const char* begin;
  };
  const Case cases[] = {
      {"2026-06-25", 3, "2026-01-01"}, {"2026-05-31", 1, "2026-04-01"}, {"2026-03-15", 0, "2026-03-01"},
      {"2026-03-15", 1, "2026-02-01"}, {"2026-03-15", 2, "2026-01-01"}, {"2026-03-15", 3, "2025-10-01"},
      {"2026-03-15", 4, "2025-04-01"}, {"2026-03-15", 9, "2026-03-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.today) + " #" + std::to_string(c.index));
    EXPECT_EQ(M::beginDate(c.index, c.today), c.begin);
  }
  EXPECT_EQ(M::compactDate("2026-01-01"), "20260101");
  EXPECT_EQ(M::titleDates("2026-03-01", "2026-03-15"), "03月01日-03月15日");
  // The begin date has 8 characters, so its part stays empty while the dash remains.
  EXPECT_EQ(M::titleDates("2026-6-1", "2026-06-25"), "-06月25日");
}

TEST(WTAccountAnalysisModel, DayAxisRunsFromTheDayBeforeToTheEndOfTheEndMonth) {
  const auto june = M::dayAxis("2026-06-01", "2026-06-25");
  // The 30 days of June and the day before them.
  ASSERT_EQ(june.size(), 31u);
  EXPECT_EQ(june.front(), "20260531");
  EXPECT_EQ(june.back(), "20260630");
  const auto year = M::dayAxis("2027-07-01", "2028-06-25");  // 29 February 2028 between
  // 1 July to 30 June holds 366 days here because of the leap day, and the day before makes 367.
  ASSERT_EQ(year.size(), 367u);
  EXPECT_EQ(year.front(), "20270630");
  EXPECT_EQ(year.back(), "20280630");
  EXPECT_EQ(M::xLineInterval(4), 90);
  // Index 0 is the day before the range, so labels start at 1, the range's first day; after 361
  // the next would be 451, past the end.
  EXPECT_EQ(M::labelledDays(367, 90), (std::vector<size_t>{1, 91, 181, 271, 361}));
  EXPECT_EQ(M::labelledDays(31, 7), (std::vector<size_t>{1, 8, 15, 22, 29}));
  EXPECT_TRUE(M::labelledDays(1, 7).empty()) << "day 0 is never labelled";
  const int64_t intervals[] = {7, 14, 21, 60, 90};
  for (int64_t i = 0; i < 5; ++i) EXPECT_EQ(M::xLineInterval(i), intervals[i]);
}

// The series cover the fixed ±2.5 % axis, the smallest step, a widened step and labels above 2.
// For 0.5 to 2.6 the low end is pulled to 0; a step of 4250 would still need seven intervals, 4500
// needs six and ends at 2.7.
TEST(WTAccountAnalysisModel, YAxisStepsAndLabels) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> series;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"no values", {}, {"-2.5%", "0.0%", "2.5%"}},
      {"zeros and one 0.02", {{"0", "0", "0.02"}}, {"-2.5%", "0.0%", "2.5%"}},
      {"within -0.02..0.01", {{"-0.02", "0.01"}}, {"-2.5%", "0.0%", "2.5%"}},
      {"-0.013..0.042", {{"-0.013"}, {"0.042"}}, {"-2.5%", "0.0%", "2.5%", "5.0%"}},
      {"-0.31..0.12", {{"-0.31", "0.12"}}, {"-40.0%", "-30.0%", "-20.0%", "-10.0%", "0.0%", "10.0%", "20.0%"}},
      {"0.5..2.6",
       {{"0.5", "2.6"}},
       {"0.0%", "45.0%", "90.0%", "135.0%", "180.0%", "2.250000", "2.700000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(M::yAxis(c.series).labels, c.labels);
  }
}

// Equal yields take the winning text but grey colours, so the third case guards the branch for d
// == 0 apart from the two signs.
TEST(WTAccountAnalysisModel, OutperformanceTextsAndColours) {
  struct Case {
    double account, index;
    int64_t range;
    const char* text;
    const char* percentage;
    gfx::Color textColor, percentageColor;
  };
  const Case cases[] = {
      {0.0523, -0.0110, 0, "本月跑赢大盘", "6.33%", M::kProfitRed, M::kProfitRed},
      {-0.02, 0.01, 3, "近半年跑输大盘", "-3.00%", M::kLossBlue, M::kLossBlue},
      {0.01, 0.01, 1, "近两月跑赢大盘", "0.00%", M::kTextGrey, M::kLightGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const M::Outperformance o = M::outperformance(c.account, c.index, c.range);
    EXPECT_EQ(o.text, c.text);
    EXPECT_EQ(o.percentage, c.percentage);
    EXPECT_EQ(o.textColor, c.textColor);
    EXPECT_EQ(o.percentageColor, c.percentageColor);
  }
  EXPECT_EQ(M::yieldText(0.0523), " 5.23%");
  EXPECT_EQ(M::yieldText(-0.011), " -1.10%");
  EXPECT_EQ(M::accountLabel("B", "12345678"), "B-*678:");
}

// The records mix signs, a zero and text that is no number; the last two belong to neither list.
// Of five gains the three largest stay, and the scale comes from the loss of 4000, which exceeds
// the top gain of 3000.
TEST(WTAccountAnalysisModel, WinnersLosersAndTheirScale) {
  fnd::Value records = fnd::Value::array();
  for (const char* amount : {"500", "1200", "80", "3000", "10", "-50", "-4000", "0", "abc"})
    records.append(fnd::Value::dictionary({{"3104", amount}, {"1036", amount}}));
  const M::Ranking r = M::ranking(records);
  std::vector<std::string> winners, losers;
  for (const auto& w : r.winners) winners.push_back(w.stringFor("3104"));
  for (const auto& l : r.losers) losers.push_back(l.stringFor("3104"));
  EXPECT_EQ(winners, (std::vector<std::string>{"3000", "1200", "500"}));
  EXPECT_EQ(losers, (std::vector<std::string>{"-4000", "-50"}));
  EXPECT_EQ(r.scale, 4000);
  EXPECT_EQ(M::ranking(fnd::Value::array()).scale, 0);

  struct Text {
    const char* amount;
    const char* shown;
  };
  // 0.80 and 0.50 get no plus, as their whole part is 0.
  const Text texts[] = {{"0.80", "0.8"}, {"12.00", "+12"}, {"1234.50", "+1234.5"}, {"100.00", "+100"},
                        {"-4000.00", "-4000"}, {"0.50", "0.5"}, {"-12.30", "-12.3"}};
  for (const Text& t : texts) EXPECT_EQ(M::amountText(t.amount), t.shown) << t.amount;
}

}  // namespace WTAccountAnalysisModel_test
}  // namespace yrk

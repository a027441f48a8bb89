// The draw texts of the history rows and result lines, the Quick3 figures and the detail grids.
#include "YRKLTDrawFormat.h"

#include <gtest/gtest.h>

#include "YRKLTAnnouncementEntities.h"

namespace yrk {
namespace YRKLTDrawFormat_test {

// One draw and its expected row; `text` is front and back joined.
struct HistoryCase {
  int64_t game;
  const char* draw;
  const char* text;
  size_t red;  // bytes shown red
};

TEST(DrawFormatTest, HistoryRowsColourFrontAndBack) {
  // The red counts follow from the spacing: six two-digit numbers with five blanks are 17 bytes,
  // five with four blanks are 14, and three digits each followed by a blank are 6.
  const HistoryCase cases[] = {
      {2, "01,02,03,04,05,06|07", "01 02 03 04 05 06 07", 17},
      {1, "123|456", "1 2 3 试机号:  4 5 6 ", 6},
      {1, "123", "1 2 3 试机号: ", 6},  // no test number: the caption and one blank
      {5, "123", "1 2 3  ", 6},
      {204, "01,02,03,04,05", "01 02 03 04 05 ", 14},
      {4, "01,02,03,04,05|06,07", "01 02 03 04 05 06 07", 14},
  };
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.draw);
    const YRKLTColouredDraw d = YRKLTDrawFormat::historyResult(c.game, c.draw);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.frontLength, c.red);
  }
}

TEST(DrawFormatTest, HistoryDatesAndTimelineNodes) {
  EXPECT_EQ(YRKLTDrawFormat::historyDate("2015-10-26 21:30:00"), "10-26");
  // The date part "2015" has only 4 characters, so there is no month and day to show.
  EXPECT_EQ(YRKLTDrawFormat::historyDate("2015 21:30"), "");
  EXPECT_EQ(YRKLTDrawFormat::historyDate(""), "");
  EXPECT_TRUE(YRKLTDrawFormat::historyShowsDate(2));
  EXPECT_TRUE(YRKLTDrawFormat::historyShowsDate(4));
  EXPECT_FALSE(YRKLTDrawFormat::historyShowsDate(5));

  // 100 draws: first, middle, last; a single draw is a first node.
  EXPECT_EQ(YRKLTDrawFormat::timelineNodeKind(0, 100), 0);
  // ASSERT stops at the first wrong row, and the streamed n names it.
  for (size_t n = 1; n < 99; ++n) ASSERT_EQ(YRKLTDrawFormat::timelineNodeKind(n, 100), 1) << n;
  EXPECT_EQ(YRKLTDrawFormat::timelineNodeKind(99, 100), 2);
  EXPECT_EQ(YRKLTDrawFormat::timelineNodeKind(0, 1), 0);
  // Row 4 of 5 is last by the count alone, not by the fixed row 99.
  EXPECT_EQ(YRKLTDrawFormat::timelineNodeKind(4, 5), 2);
}

TEST(DrawFormatTest, Quick3SumsUpToTenAreSmallEverywhere) {
  const struct {
    const char* draw;
    int sum;
    const char* pattern;
  } cases[] = {
      {"356", 14, "大 双"}, {"126", 9, "小 单"}, {"451", 10, "小 双"}, {"226", 10, "小 双"},
      {"145", 10, "小 双"}, {"123", 6, "小 双"}, {"465", 15, "大 单"}, {"1x2", 3, "小 单"},
  };
  // Each draw is checked twice, by its bare sum and through the result line, so that both agree on
  // the limit between 10 and 11. In "1x2" the letter adds nothing and the sum is 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(YRKLTDrawFormat::quick3Sum(c.draw), c.sum);
    const auto line = YRKLTDrawFormat::resultLine(205, c.draw);
    EXPECT_EQ(line.quick3Sum, "和值:" + std::to_string(c.sum));
    EXPECT_EQ(line.quick3Pattern, c.pattern);
  }
}

TEST(DrawFormatTest, ResultLinesSplitAtTheBar) {
  auto ssq = YRKLTDrawFormat::resultLine(2, "01,02,03,04,05,06|07");
  // The bar becomes two blanks here, where the history row above has one.
  EXPECT_EQ(ssq.line.text, "01 02 03 04 05 06  07");
  EXPECT_EQ(ssq.line.frontLength, 17u);
  auto fc3d = YRKLTDrawFormat::resultLine(1, "123|456");
  // The 3D test number leaves the line, so the line has no back part and is red to its end. The
  // number itself keeps its digits together.
  EXPECT_EQ(fc3d.line.text, "1 2 3 ");
  EXPECT_EQ(fc3d.line.frontLength, fc3d.line.text.size());
  EXPECT_EQ(fc3d.tryNumber, "456");
  auto p5 = YRKLTDrawFormat::resultLine(6, "12345");
  EXPECT_EQ(p5.line.text, "1 2 3 4 5 ");
  EXPECT_EQ(p5.line.frontLength, p5.line.text.size());
  EXPECT_TRUE(p5.quick3Sum.empty());
}

TEST(DrawFormatTest, RequestsCarryTheGameTypeAndService) {
  const fnd::Value h = YRKLTDrawFormat::historyRequestHeader(205, "3.2");
  EXPECT_EQ(h["service"].str(), "205");
  // Keys the history header does not carry read as nil; the channel belongs to the detail header.
  EXPECT_TRUE(h["channelNum"].isNil());
  EXPECT_TRUE(h["isSecret"].isNil());
  const fnd::Value d = YRKLTDrawFormat::historyRequestData(3);
  EXPECT_EQ(d["type"].intValue(), 3118);
  EXPECT_EQ(d["pageNumber"].str(), "1");
  EXPECT_EQ(d["pageSize"].str(), "100");

  const struct {
    int64_t game;
    const char* service;
    int64_t type;
  } details[] = {{1, "204", 1119}, {5, "204", 5119}, {6, "204", 6119}, {7, "204", 7119},
                 {2, "205", 2119}, {3, "205", 3119}, {4, "205", 4119}};
  // Types are the game times 1000 plus 119, and the service follows the game: 204 for the digit
  // games, 205 for the ball games.
  for (const auto& c : details) {
    EXPECT_EQ(YRKLTDrawFormat::detailRequestHeader(c.game, "ch", "3.2")["service"].str(), c.service);
    const fnd::Value data = YRKLTDrawFormat::detailRequestData(c.game, "2025003");
    EXPECT_EQ(data["type"].intValue(), c.type);
    EXPECT_EQ(data["GameId"].str(), "2025003");
  }
  // Game 204 is sold by a number service but still has no detail request.
  EXPECT_TRUE(YRKLTDrawFormat::detailRequestHeader(204, "ch", "3.2").isNil());
  EXPECT_TRUE(YRKLTDrawFormat::detailRequestData(0, "x").isNil());
}

TEST(DrawFormatTest, MoneyHasSeparatorsAndTwoDecimals) {
  EXPECT_EQ(YRKLTDrawFormat::money(5000000), "5,000,000.00");
  // One decimal is padded to two.
  EXPECT_EQ(YRKLTDrawFormat::money(2500.5), "2,500.50");
  EXPECT_EQ(YRKLTDrawFormat::money(0), "0.00");
  EXPECT_EQ(YRKLTDrawFormat::money(999), "999.00");
  // The double only comes close to .12; rounding to cents gives the exact digits.
  EXPECT_EQ(YRKLTDrawFormat::money(1234567890.12), "1,234,567,890.12");
}

TEST(DrawFormatTest, DetailGridsBySizeLabelsAndValues) {
  // row2Lines counts the caption line too: game 4 has 1 caption line, 7 tiers of two lines and an
  // eighth prize, 16 in all.
  const struct {
    int64_t game;
    int row1Columns, row2Lines;
    const char* firstPrize;
  } sizes[] = {{1, 1, 4, "直选3"}, {5, 1, 4, "直选"}, {2, 2, 7, "一等奖"}, {7, 2, 7, "一等奖"},
               {3, 2, 8, "一等奖"}, {4, 2, 16, "一等奖,基本"}, {6, 1, 2, "一等奖"}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.game);
    // Size and labels must not depend on a detail, so null is passed.
    const auto r1 = YRKLTDrawFormat::detailGrid(s.game, 1, nullptr);
    EXPECT_EQ(r1.columns, s.row1Columns);
    EXPECT_EQ(r1.lines, 2);
    const auto r2 = YRKLTDrawFormat::detailGrid(s.game, 2, nullptr);
    EXPECT_EQ(r2.columns, 3);
    EXPECT_EQ(r2.lines, s.row2Lines);
    // Labels 0 to 2 are the column captions, so 3 is the first prize.
    EXPECT_EQ(r2.labels.at(3), s.firstPrize);
  }
  // 15 lines of 25 and one of 30.5 make 405.5.
  EXPECT_DOUBLE_EQ(YRKLTDrawFormat::gridRowHeight(16), 405.5);
  EXPECT_DOUBLE_EQ(YRKLTDrawFormat::gridRowHeight(2), 55.5);
  EXPECT_EQ(YRKLTDrawFormat::detailGrid(204, 2, nullptr).columns, 0);

  YRKLTDLTAnnouncementDetail dlt;
  dlt.globalAmount = "312345678";
  dlt.globalSurplus = "2500.5";
  dlt.winCount[1] = 2;
  dlt.winAmt[1] = 5000000;
  dlt.winAddCount[1] = 1;
  dlt.winAmtAdd[1] = 3000000;
  dlt.winCount8 = 77;
  dlt.winAmt8 = 5;
  // The sales text passes through unchanged, while the pool text is parsed and formatted as money.
  EXPECT_EQ(YRKLTDrawFormat::detailGrid(4, 1, &dlt).values,
            (std::vector<std::string>{"312345678", "2,500.50"}));
  const auto prizes = YRKLTDrawFormat::detailGrid(4, 2, &dlt).values;
  // 15 prizes with a count and an amount each; tiers left unset still take their two cells, so the
  // positions below hold.
  ASSERT_EQ(prizes.size(), 30u);
  EXPECT_EQ(prizes[0], "2");
  EXPECT_EQ(prizes[1], "5,000,000.00");
  EXPECT_EQ(prizes[2], "1");
  EXPECT_EQ(prizes[3], "3,000,000.00");
  // The last cell is the eighth prize's amount, which has no additional line.
  EXPECT_EQ(prizes[29], "5.00");

  // The 3D detail also serves game 5, since both games are read through the same detail type.
  YRKLTFC3DAnnouncementDetail fc;
  fc.globalAmount = "1000";
  fc.zhiXuan = 12;
  fc.zhiXuanAmt = 1040;
  EXPECT_EQ(YRKLTDrawFormat::detailGrid(5, 1, &fc).values, (std::vector<std::string>{"1000"}));
  // Index 0 is the first prize's count, index 1 its amount.
  EXPECT_EQ(YRKLTDrawFormat::detailGrid(5, 2, &fc).values.at(1), "1,040.00");
  // A detail of another kind fills no values instead of reading the wrong fields.
  EXPECT_TRUE(YRKLTDrawFormat::detailGrid(6, 2, &fc).values.empty());
}

}  // namespace YRKLTDrawFormat_test
}  // namespace yrk

// The team statistics rows: shares and fills of the win/draw/loss bars, the empty total, and the
// goals row's totals and averages.
#include "YRKLTStatisticsCells.h"

#include <gtest/gtest.h>

#include "Graphics/TextLayout.h"

namespace yrk {
namespace YRKLTStatisticsCells_test {

// Builds one side's statistics in the order win, draw, loss, goals scored, goals conceded. The
// goals default to 0, so the bar tests leave them out. Callers hold the shared pointer in a local
// while the cell is given the raw one.
std::shared_ptr<YRKLTStatisticsIndex> counts(uint32_t w, uint32_t d, uint32_t l, uint32_t goals = 0, uint32_t lost = 0) {
  auto s = std::make_shared<YRKLTStatisticsIndex>();
  s->winCount = w;
  s->drawCount = d;
  s->loseCount = l;
  s->goals = goals;
  s->loseGoals = lost;
  return s;
}

TEST(StatisticsRows, BarsShowSharesOfOneTotal) {
  YRKLTDoubleStatisticsCell cell({0, 0, 310, 90});
  // Each side adds up to the total of 10, so its three shares make 100 %. The zero counts bring in
  // the one-point minimum fill.
  const auto home = counts(0, 3, 7), away = counts(5, 5, 0);
  cell.UpDataDoubleStatisticsTitle("总", home.get(), away.get(), 10);
  EXPECT_EQ(cell.leftStatisticsLabel()->text(), "总");
  EXPECT_EQ(cell.rightStatisticsLabel()->text(), "总");
  // Both arrays follow the order of bars(): home win, draw, loss, then the away three.
  const char* texts[] = {"0%[0]", "30%[3]", "70%[7]", "50%[5]", "50%[5]", "0%[0]"};
  const uint32_t n[] = {0, 3, 7, 5, 5, 0};
  for (size_t i = 0; i < 6; ++i) {
    const auto& bar = cell.bars()[i];
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->gainLabel()->text(), texts[i]) << i;
    // Measured in the label's own font, so the expected fill follows the font: 3 of 10 with a text
    // 40 wide expects (105 − 40) × 0.3 = 19.5.
    const double textWidth = gfx::measureText(texts[i], bar->gainLabel()->font()).width;
    const double fill = n[i] == 0 ? 1 : (105 - textWidth) * n[i] / 10;
    const gfx::Rect f = bar->gainImageView()->frame();
    EXPECT_DOUBLE_EQ(f.width(), fill) << i;
    // Home bars grow toward the middle, away bars from it.
    if (i < 3) EXPECT_DOUBLE_EQ(f.maxX(), 105) << i;
    else EXPECT_DOUBLE_EQ(f.x(), 0) << i;
  }
  // Zero and a negative total must both hide the bars, yet the title still has to change.
  for (const int32_t total : {0, -3}) {
    cell.UpDataDoubleStatisticsTitle("近六场", home.get(), away.get(), total);
    for (const auto& bar : cell.bars()) EXPECT_TRUE(bar->isHidden()) << "a total of " << total << " shows no bars";
    EXPECT_EQ(cell.leftStatisticsLabel()->text(), "近六场");
  }
  cell.UpDataDoubleStatisticsTitle("主场", nullptr, away.get(), 10);
  EXPECT_EQ(cell.bars()[0]->gainLabel()->text(), "0%[0]") << "a side without statistics counts none";
}

// One total serves both sides (the home side's matches): a side with more results than that
// reads above 100 %, but its bar stays inside its column at 375 points wide.
TEST(StatisticsRows, ACountAboveTheTotalKeepsItsBarInItsColumn) {
  YRKLTDoubleStatisticsCell cell({0, 0, 375, 90});
  // 14 of 10 and 20 of 10 are the two overflowing counts, at bars 0 and 3. Scaled without a limit,
  // the fills would be 1.4 and 2 times the room beside the text.
  const auto home = counts(14, 2, 2), away = counts(20, 1, 0);
  cell.UpDataDoubleStatisticsTitle("总", home.get(), away.get(), 10);
  for (const size_t i : {size_t{0}, size_t{3}}) {
    const auto& bar = cell.bars()[i];
    EXPECT_EQ(bar->gainLabel()->text(), i == 0 ? "140%[14]" : "200%[20]");
    const gfx::Rect fill = bar->gainImageView()->frame(), text = bar->gainLabel()->frame();
    EXPECT_GE(fill.x(), 0) << i;
    EXPECT_LE(fill.maxX(), 105) << i;
    EXPECT_GE(text.x(), 0) << i;
    // The text may end one point past the 105-point column, while the fill may not.
    EXPECT_LE(text.maxX(), 106) << i;
    EXPECT_FALSE(fill.intersects(text)) << "the fill leaves room for its text, " << i;
  }
}

TEST(StatisticsRows, GoalsTotalsAndAverages) {
  YRKLTGainOrLoseBallCell cell({0, 0, 310, 120});
  // Over 4 matches, 7 and 3 give 1.75 and 0.75, and 2 and 9 give 0.50 and 2.25, so the trailing
  // zero of 0.50 is checked too.
  const auto home = counts(0, 0, 0, 7, 3), away = counts(0, 0, 0, 2, 9);
  cell.UpDataGainOrLoseBallTitle("总", home.get(), away.get(), 4);
  // References to the live views, so the checks after the second update read the same labels.
  const auto& l = *cell.leftGainView();
  const auto& r = *cell.rightGainView();
  EXPECT_EQ(l.gainTitleLab->text(), "总");
  EXPECT_EQ(l.gainTotallab->text(), "7");
  EXPECT_EQ(l.loseTotalLab->text(), "3");
  EXPECT_EQ(l.gainAveLab->text(), "1.75");
  EXPECT_EQ(l.loseAveLab->text(), "0.75");
  EXPECT_EQ(r.gainAveLab->text(), "0.50");
  EXPECT_EQ(r.loseAveLab->text(), "2.25");
  EXPECT_LT(r.gainTotallab->frame().x(), r.gainTitleLab->frame().x()) << "the away side is mirrored";
  // The goals differ from 7, so a recalculation at total 0 would show up in the labels.
  const auto other = counts(0, 0, 0, 1, 1);
  cell.UpDataGainOrLoseBallTitle("主场", other.get(), other.get(), 0);
  EXPECT_EQ(l.gainTitleLab->text(), "主场");
  EXPECT_EQ(l.gainTotallab->text(), "7") << "a total of 0 leaves the last numbers";
  EXPECT_EQ(l.gainAveLab->text(), "1.75");
}

}  // namespace YRKLTStatisticsCells_test
}  // namespace yrk

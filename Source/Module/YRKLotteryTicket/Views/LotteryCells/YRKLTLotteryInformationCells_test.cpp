// The winning-history row: its parts at 375 points and the texts it is given.
#include <gtest/gtest.h>

#include "YRKLTLotteryInformationCells.h"

namespace yrk {
namespace YRKLTLotteryInformationCells_test {

TEST(WinHistoryItemView, PartsAtFullWidthAndTheTextsGiven) {
  // Both values of the flag must give the same frames, default texts and colour; no check here
  // tells the two apart.
  for (bool first : {true, false}) {
    auto item = std::make_shared<YRKLTWinHistoryItemView>(gfx::Rect{0, 0, 375, 31}, first);
    auto& row = *item;
    EXPECT_EQ(row.winIV->frame(), (gfx::Rect{0, 0, 48, 31}));
    EXPECT_EQ(row.leftLabel->frame(), (gfx::Rect{62.5, 0, 125, 31}));
    // The labels meet at half the width: 62.5 + 125 = 187.5 = 375 / 2.
    EXPECT_EQ(row.rightLabel->frame(), (gfx::Rect{187.5, 0, 125, 31}));
    EXPECT_EQ(row.leftLabel->text(), "第68期   8元");
    EXPECT_EQ(row.rightLabel->textColor(), gfx::Color::fromRGB(130, 19, 18));
    EXPECT_EQ(row.leftLabel->superview(), item);
    // The new texts must replace the defaults checked above, in the order left, then right.
    row.setLeftLabelTextRightLabelText("第12期   20元", "中奖   160元");
    EXPECT_EQ(row.leftLabel->text(), "第12期   20元");
    EXPECT_EQ(row.rightLabel->text(), "中奖   160元");
  }
}

}  // namespace YRKLTLotteryInformationCells_test
}  // namespace yrk

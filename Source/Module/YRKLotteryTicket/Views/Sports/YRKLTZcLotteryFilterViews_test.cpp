// The pools filter's views: the drawer's snapping after a drag, the steppers' silent clamps, the
// condition row's title line folded and unfolded.
#include <gtest/gtest.h>

#include "YRKLTZcLotteryFilterViews.h"

namespace yrk {
namespace YRKLTZcLotteryFilterViews_test {

// Each case drags the drawer from one bound and checks the side it settles on. The limit of 80 is
// exclusive in both directions: 80 down from the top stays open and 80 up from the bottom opens,
// while 50 up falls back. Releasing without movement opens it.
TEST(ZcFilterViewsTest, TheDrawerSnapsByHowFarItWasDragged) {
  struct Case {
    bool fromTop;
    double dy;
    bool open;
  } cases[] = {
      {false, -100, true}, {false, -50, false}, {false, -80, true}, {false, 0, true},
      {true, 50, true},    {true, 100, false},  {true, 80, true},
  };
  for (const Case& c : cases) {
    auto drawer = std::make_shared<YRKLTZcLotteryFilterCathecticView>(gfx::Rect{0, c.fromTop ? 0.0 : 400.0, 320, 440});
    drawer->setTopBoundBottomBound(0, 400);
    ASSERT_EQ(drawer->atTop(), c.fromTop);
    drawer->panBegan();
    // A report carries the movement since the previous one, so the two halves must add up: -100
    // arrives as -50 twice.
    drawer->panChanged(c.dy / 2);
    drawer->panChanged(c.dy / 2);
    drawer->panEnded();
    EXPECT_EQ(drawer->atTop(), c.open) << c.fromTop << " " << c.dy;
    EXPECT_EQ(drawer->toggleButton()->isSelected(), c.open);
  }
  // A drag never takes it past its bounds.
  auto drawer = std::make_shared<YRKLTZcLotteryFilterCathecticView>(gfx::Rect{0, 400, 320, 440});
  drawer->setTopBoundBottomBound(0, 400);
  drawer->panBegan();
  // The drawer already stands at the bottom bound, so moving down leaves it at 400.
  drawer->panChanged(60);
  EXPECT_DOUBLE_EQ(drawer->frame().origin.y, 400);
  drawer->panChanged(-900);
  EXPECT_DOUBLE_EQ(drawer->frame().origin.y, 0);
}

TEST(ZcFilterViewsTest, SteppersClampSilentlyAndTheTitleLineFollowsTheFold) {
  auto item = YRKLTZcLotteryFilterItem::itemWithFilterType(1004);  // 0-13
  // The maximum comes first in this call.
  item->setMaxMin(13, 0);
  YRKLTZcLotteryFilterCell cell("ZcLotteryFilterCell_4_1");
  item->setCollapse(true);
  cell.setFilterItem(item);
  EXPECT_EQ(cell.titleText(), "断点个数");
  EXPECT_FALSE(cell.rangeShown()) << "folded and off: no bounds";
  EXPECT_DOUBLE_EQ(cell.contentImageView()->frame().height(), 40);

  cell.onMaxMin(YRKLTZcLotteryFilterCell::kMinDec);
  EXPECT_EQ(item->min(), 0);
  EXPECT_EQ(cell.minTextField()->text(), "0");
  cell.onMaxMin(YRKLTZcLotteryFilterCell::kMaxInc);
  EXPECT_EQ(cell.maxTextField()->text(), "13");
  // Ten steps down from 13 leave 3, which then becomes the ceiling for the minimum.
  for (int i = 0; i < 10; ++i) cell.onMaxMin(YRKLTZcLotteryFilterCell::kMaxDec);
  EXPECT_EQ(cell.maxTextField()->text(), "3");
  // The third step reaches 3; the last two are dropped without an error.
  for (int i = 0; i < 5; ++i) cell.onMaxMin(YRKLTZcLotteryFilterCell::kMinInc);
  EXPECT_EQ(item->min(), 3) << "the minimum stops at the maximum";
  EXPECT_EQ(cell.minTextField()->text(), "3");

  item->setEnable(true);
  item->setCollapse(true);
  // The item was changed directly, so it is bound again before the title line is read.
  cell.setFilterItem(item);
  EXPECT_TRUE(cell.rangeShown());
  EXPECT_EQ(cell.rangeText(), "3 - 3");
  item->setCollapse(false);
  cell.setFilterItem(item);
  EXPECT_FALSE(cell.rangeShown());
  EXPECT_DOUBLE_EQ(cell.contentImageView()->frame().height(), 125);
  EXPECT_TRUE(cell.enableSwitch()->isOn());
}

}  // namespace YRKLTZcLotteryFilterViews_test
}  // namespace yrk

// The stock page's parts: the keyed flag and the live-room carousel turning on the virtual clock.
#include <gtest/gtest.h>

#include "CMDodEdarCarouselView.h"
#include "Foundation/Clock.h"
#include "UIKit/Button.h"
#include "UIKit/UITest.h"

#include "KeyedArchiver.h"
#include "YRKArchivedFlag.h"

namespace yrk {
namespace StockPageParts_test {

TEST(YRKArchivedFlag, IsSetOnlyOnceStoredAsYes) {
  const std::string key = "stockPagePartsFlagTest";
  KeyedArchiver::removeArchiverFileWithKey(key);
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key, false));
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key));
  EXPECT_TRUE(YRKArchivedFlag::isSet(key));
  KeyedArchiver::removeArchiverFileWithKey(key);
}

OwnerInfoPtr owner(const std::string& name, int32_t periodMs = 0) {
  auto o = std::make_shared<OwnerInfo>();
  o->setOwnerName(name);
  o->setOwnerPeriod(periodMs);
  return o;
}

class CarouselTest : public ::testing::Test {
 protected:
  void advance(double seconds) { driver.advance(seconds); }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  const gfx::Rect frame{277, 0, 98, 70};
  std::shared_ptr<CMDodEdarCarouselView> view = std::make_shared<CMDodEdarCarouselView>(frame, 3);
};

TEST_F(CarouselTest, TurnsThroughAtMostItsMaximumAfterEachRoomsPeriodOfAtLeastThreeSeconds) {
  EXPECT_TRUE(view->isHidden()) << "no rooms yet";
  view->setItemDatas({owner("甲", 5000), owner("乙", 1000), owner("丙"), owner("丁")});
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->itemDatas().size(), 3u) << "at most three rooms";
  view->startCarousel();
  advance(4.9);
  EXPECT_EQ(view->currentIndex(), 0) << "the first room stays its own 5 s";
  advance(0.2);
  EXPECT_EQ(view->currentIndex(), 1);
  advance(2.7);
  EXPECT_EQ(view->currentIndex(), 1) << "a shorter period counts as 3 s";
  advance(0.4);
  EXPECT_EQ(view->currentIndex(), 2);
  advance(3.1);
  EXPECT_EQ(view->currentIndex(), 0) << "round again";

  // New rooms start again at the first one and keep turning.
  view->setItemDatas({owner("戊"), owner("己")});
  EXPECT_EQ(view->currentIndex(), 0);
  advance(3.1);
  EXPECT_EQ(view->currentIndex(), 1);
  view->endCarousel();
  advance(10);
  EXPECT_EQ(view->currentIndex(), 1) << "stopped";

  // One room does not turn.
  view->setItemDatas({owner("庚")});
  view->startCarousel();
  advance(10);
  EXPECT_EQ(view->currentIndex(), 0);
}

TEST_F(CarouselTest, HidingHoldsUntilAllowedAndTheStatusFoldsItToItsControl) {
  view->setItemDatas({owner("甲"), owner("乙")});
  view->hideView();
  EXPECT_TRUE(view->isHidden());
  view->setItemDatas({owner("丙"), owner("丁")});
  EXPECT_TRUE(view->isHidden()) << "new rooms do not show a held view";
  view->showViewIfAllow();
  EXPECT_FALSE(view->isHidden());

  view->startCarousel();
  view->setStatus(1);
  EXPECT_FALSE(view->isRunning());
  EXPECT_EQ(view->frame(), (gfx::Rect{375 - 25, 0, 25, 70})) << "against the right edge, the control's width";
  view->setStatus(0);
  EXPECT_TRUE(view->isRunning());
  EXPECT_EQ(view->frame(), frame);

  view->setStatus(2);
  view->setDefaultWithData();
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame(), frame);
  EXPECT_TRUE(view->itemDatas().empty());
  EXPECT_TRUE(view->isHidden());
  EXPECT_FALSE(view->isRunning());
  view->showViewIfAllow();
  EXPECT_TRUE(view->isHidden()) << "nothing to show";
}

TEST_F(CarouselTest, ATapOnTheRoomHandsItOnAndTheControlFolds) {
  OwnerInfoPtr tapped;
  view->setItemClick([&](const OwnerInfoPtr& o) { tapped = o; });
  view->setItemDatas({owner("甲"), owner("乙")});
  view->layoutIfNeeded();
  std::shared_ptr<ui::Button> item, control;
  for (const auto& sub : view->subviews()) {
    if (sub->identifier() == "rb-item") item = std::dynamic_pointer_cast<ui::Button>(sub);
    if (sub->identifier() == "rb-control") control = std::dynamic_pointer_cast<ui::Button>(sub);
  }
  ASSERT_TRUE(item && control);
  item->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(tapped);
  EXPECT_EQ(tapped->ownerName(), "甲");
  control->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(view->status(), 1);
  control->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(view->status(), 0);
}

}  // namespace StockPageParts_test
}  // namespace yrk

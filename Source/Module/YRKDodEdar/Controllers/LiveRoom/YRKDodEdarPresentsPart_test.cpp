// The presents part's state without a page: the counts a Buy and a push carry, the panel's
// moves that may start, the delayed hide made stale, the Buys awaited and timed out, and the
// views it builds.
#include "YRKDodEdarPresentsPart.h"

#include <gtest/gtest.h>

#include <memory>

namespace yrk {
namespace YRKDodEdarPresentsPart_test {

using Part = YRKDodEdarPresentsPart;

TEST(PresentsPartCounts, ABuyCarriesOneAtLeastAndAPushItsComboCountFirst) {
  EXPECT_EQ(Part::buyCount(-3), 1);
  EXPECT_EQ(Part::buyCount(0), 1);
  EXPECT_EQ(Part::buyCount(1), 1);
  EXPECT_EQ(Part::buyCount(17), 17);
  EXPECT_EQ(Part::shownCount(0, 4), 4);
  EXPECT_EQ(Part::shownCount(9, 4), 9);
}

TEST(PresentsPartPanel, AMoveStartsOnlyFromItsRestingPlaceAndOneAtATime) {
  Part part;
  EXPECT_FALSE(part.beginShow(1));  // already up
  EXPECT_FALSE(part.beginShow(0.5));
  EXPECT_TRUE(part.beginShow(0));
  EXPECT_FALSE(part.beginShow(0));  // a show runs
  part.endShow();
  EXPECT_TRUE(part.beginShow(0));
  part.endShow();

  EXPECT_FALSE(part.beginHide(0));  // already down
  EXPECT_TRUE(part.beginHide(1));
  EXPECT_FALSE(part.beginHide(1));
  part.endHide();
  EXPECT_TRUE(part.beginHide(1));
}

TEST(PresentsPartPanel, AHideOrANewerDelayMakesAPendingDelayedHideStale) {
  Part part;
  const uint64_t first = part.armDelayedHide();
  EXPECT_TRUE(part.delayedHideDue(first));
  const uint64_t second = part.armDelayedHide();
  EXPECT_FALSE(part.delayedHideDue(first));
  EXPECT_TRUE(part.delayedHideDue(second));
  ASSERT_TRUE(part.beginHide(1));  // the user closed the panel
  EXPECT_FALSE(part.delayedHideDue(second));
}

TEST(PresentsPartBuys, OnlyTheLatestBuyTimesOutAndOnlyWhileAnswersAreAwaited) {
  Part part;
  const uint64_t a = part.buySent();
  const uint64_t b = part.buySent();
  EXPECT_EQ(part.buysAwaited(), 2);
  EXPECT_FALSE(part.buyTimedOut(a));  // a later Buy's time-out speaks for both
  EXPECT_TRUE(part.buyTimedOut(b));
  EXPECT_EQ(part.buysAwaited(), 0);
  EXPECT_FALSE(part.buyTimedOut(b));  // told once

  const uint64_t c = part.buySent();
  part.buyAnswered();
  part.buyAnswered();  // a stray answer does not go below none
  EXPECT_EQ(part.buysAwaited(), 0);
  EXPECT_FALSE(part.buyTimedOut(c));
}

TEST(PresentsPartBalance, APresentMayBeBoughtOnlyWithCoins) {
  Part part;
  EXPECT_FALSE(part.mayBuy());
  part.setBalance(-1);
  EXPECT_FALSE(part.mayBuy());
  part.setBalance(1);
  EXPECT_TRUE(part.mayBuy());
  EXPECT_EQ(part.balance(), 1);
  EXPECT_FALSE(part.panelShowing());  // no panel yet
}

TEST(PresentsPartViews, ThePanelStartsHiddenTheButtonTapsAndTheBannersLieAtTheBack) {
  Part part;
  auto page = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 568});
  auto layer = std::make_shared<ui::View>(gfx::Rect{320, 0, 320, 568});
  layer->addSubview(std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10}));

  part.buildPanel({0, 568, 320, 215}, *page, {});
  ASSERT_TRUE(part.panel());
  EXPECT_EQ(part.panel()->superview(), page);
  EXPECT_EQ(part.panel()->frame(), (gfx::Rect{0, 568, 320, 215}));
  EXPECT_EQ(part.panel()->alpha(), 0);
  EXPECT_FALSE(part.panelShowing());

  int taps = 0;
  part.buildButton({140, 0, 40, 40}, [&taps] { ++taps; });
  ASSERT_TRUE(part.button());
  EXPECT_EQ(part.button()->identifier(), "dodedar-gift");
  EXPECT_EQ(part.button()->tag(), Part::kButtonTag);
  part.button()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taps, 1);

  part.buildDisplays(page, layer.get(), {5, 208, 230, 100}, {});
  ASSERT_TRUE(part.banners() && part.animations());
  EXPECT_EQ(layer->subviews().front(), part.banners());
  EXPECT_FALSE(part.banners()->isUserInteractionEnabled());
  part.cleanDisplays();
  EXPECT_FALSE(part.banners());
  EXPECT_FALSE(part.animations());
  EXPECT_EQ(layer->subviews().size(), 1u);
}

}  // namespace YRKDodEdarPresentsPart_test
}  // namespace yrk

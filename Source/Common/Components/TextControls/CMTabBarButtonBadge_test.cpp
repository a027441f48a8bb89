// The number badge of a tool-bar button: its size set by the first count, the "..." above 999,
// hiding at 0 and below.
#include <gtest/gtest.h>

#include "CMTabBarButton+badge.h"

namespace yrk {
namespace CMTabBarButtonBadge_test {

namespace B = CMTabBarButton_badge;

constexpr double kW = 60, kH = 44;  // h / 4 = 11

std::shared_ptr<ui::View> holderOf(ui::View& button) {
  auto badge = B::numberL(button);
  return badge ? badge->superview() : nullptr;
}

TEST(CMTabBarButtonBadge, TheFirstCountSetsTheSizeAndPlaceForGood) {
  struct Case {
    int64_t first;
    double width;  // in units of h / 4
    const char* text;
  };
  const Case cases[] = {{7, 1, "7"}, {12, 1.5, "12"}, {345, 2, "345"}, {1000, 2.5, "..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    auto owner = std::make_shared<ui::View>(gfx::Rect{0, 0, kW, kH});
    ui::View& button = *owner;
    EXPECT_FALSE(B::numberL(button));
    B::setBadgeNumber(button, c.first);
    auto badge = B::numberL(button);
    ASSERT_TRUE(badge);
    auto holder = holderOf(button);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->superview().get(), &button);
    EXPECT_EQ(holder->frame(), (gfx::Rect{kW / 2 + 4, 4, c.width * kH / 4, kH / 4}));
    EXPECT_DOUBLE_EQ(holder->layer()->cornerRadius(), kH / 8);
    EXPECT_TRUE(holder->clipsToBounds());
    EXPECT_EQ(badge->frame(), holder->bounds());
    EXPECT_EQ(badge->currentTitle(), c.text);
    EXPECT_FALSE(holder->isHidden());
    // Only a first count above 999 lifts the text.
    EXPECT_DOUBLE_EQ(badge->titleEdgeInsets().bottom, c.first > 999 ? kH / 8 : 0);
  }
}

TEST(CMTabBarButtonBadge, LaterCountsKeepTheBadgeAndHideItAtZeroAndBelow) {
  auto owner = std::make_shared<ui::View>(gfx::Rect{0, 0, kW, kH});
  ui::View& button = *owner;
  B::setBadgeNumber(button, 12);
  auto badge = B::numberL(button);
  const gfx::Rect frame = holderOf(button)->frame();

  B::setBadgeNumber(button, 1000);
  EXPECT_EQ(B::numberL(button), badge);
  EXPECT_EQ(badge->currentTitle(), "...");
  EXPECT_EQ(holderOf(button)->frame(), frame);

  for (int64_t hidden : {0, -3}) {
    B::setBadgeNumber(button, hidden);
    EXPECT_TRUE(holderOf(button)->isHidden()) << hidden;
    EXPECT_EQ(B::numberL(button), badge) << "hidden, not removed";
  }
  B::setBadgeNumber(button, 5);
  EXPECT_FALSE(holderOf(button)->isHidden());
  EXPECT_EQ(badge->currentTitle(), "5");
  // One badge in the button, however often the count changes.
  size_t holders = 0;
  for (const auto& sub : button.subviews()) holders += sub->identifier() == B::kBadgeIdentifier;
  EXPECT_EQ(holders, 1u);
}

}  // namespace CMTabBarButtonBadge_test
}  // namespace yrk

// The news pages' advertisements: a slot that shows takes its fitting height and moves its page
// down by it (and back when it hides); a text slot's pages carry the page's own text and arrow.
#include "YRKPageBrowseView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "AdvertisementView.h"
#include "Foundation/Clock.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace YRKPageBrowseView_test {

using Ads = test::ScopedAdvertisements;

class PageBrowseAdvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    browser = YRKPageBrowseView::create({0, 64, 375, 554});
    window->addSubview(browser);
  }
  void TearDown() override {
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }

  // The table page of `index` laid out in the browser with its advertisement set up.
  std::shared_ptr<YRKPageBrowseColView> page(int64_t index) {
    auto column = YRKPageBrowseColView::viewWithType(2, ui::TableViewStyle::Plain);
    column->setFrame({double(index) * 375, 0, 375, 554});
    browser->addSubview(column);
    column->setUpAdvermentOnColViewAtindex(index);
    return column;
  }

  fnd::ScopedVirtualClock clock{1000.0, 1735732800.0};
  ui::test::Driver driver;
  Ads ads;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKPageBrowseView> browser;
};

TEST_F(PageBrowseAdvertTest, AShownPictureSlotTakesItsFittingHeightAndMovesThePageDown) {
  struct Case {
    int64_t index;
    int64_t slot;
    gfx::Size picture;
  };
  const Case cases[] = {{0, 120, {640, 100}}, {3, 133, {750, 150}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    ads.putSlot(Ads::pictureSlot(c.slot, 1), {Ads::banner(0, c.picture)});
    auto column = page(c.index);
    auto advert = column->adverView();
    ASSERT_TRUE(advert);
    EXPECT_FALSE(advert->isHidden());
    const double height = 375 / c.picture.width * c.picture.height;
    EXPECT_NEAR(advert->frame().height(), height, 1e-6);
    EXPECT_EQ(advert->frame().minX(), double(c.index) * 375);
    EXPECT_NEAR(column->frame().minY(), height, 1e-6);
    EXPECT_NEAR(column->frame().height(), 554 - height, 1e-6);

    advert->hideAdvertisement();
    EXPECT_EQ(column->frame(), (gfx::Rect{double(c.index) * 375, 0, 375, 554}));
  }
}

TEST_F(PageBrowseAdvertTest, ATextSlotsPagesCarryTheTextAtFourteenPointsAndTheTurnedArrow) {
  ads.putSlot(Ads::textSlot(131, {"开户送好礼", "新股申购提醒"}));
  auto column = page(1);
  auto advert = column->adverView();
  ASSERT_TRUE(advert);
  EXPECT_TRUE(advert->labels().empty()) << "the view's own text labels are not added";
  for (int64_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The page's first child is the label; the page holds the label and the arrow.
    auto first = advert->itemViewAtIndex(i);
    ASSERT_TRUE(first && first->superview());
    auto item = first->superview();
    const auto& subviews = item->subviews();
    ASSERT_EQ(subviews.size(), 2u);
    auto label = std::dynamic_pointer_cast<ui::Label>(subviews[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), i == 0 ? "开户送好礼" : "新股申购提醒");
    EXPECT_EQ(label->font().pointSize(), 14);
    EXPECT_EQ(label->frame().minX(), 10);
    EXPECT_EQ(label->textColor(), gfx::Color::fromRGB(173, 182, 198));
    auto arrow = std::dynamic_pointer_cast<ui::ImageView>(subviews[1]);
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->image().isNull());
    EXPECT_EQ(arrow->frame().size, (gfx::Size{18, 18}));
    EXPECT_EQ(arrow->frame().minX(), item->bounds().width() - 28);
    const auto turned = gfx::AffineTransform::rotation(std::numbers::pi);
    EXPECT_NEAR(arrow->transform().a, turned.a, 1e-9);
    EXPECT_NEAR(arrow->transform().b, turned.b, 1e-9);
  }
}

}  // namespace YRKPageBrowseView_test
}  // namespace yrk

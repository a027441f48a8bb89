// The web alert panel: its geometry on the screen, closing by the mark or the cover, the title
// taken from the page, and the removal the browser asks for.
#include "YRKCommWebAlertView.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "UIKit/Screen.h"
#include "YRKCommonWebView.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace YRKCommWebAlertView_test {

class WebAlertPanelTest : public webpages_test::WebPagesWindowFixture {
 protected:
  std::shared_ptr<ui::View> cover() const { return window->viewWithTag(YRKCommWebAlertView::kCoverTag); }
  std::shared_ptr<ui::View> panel() const { return window->viewWithTag(YRKCommWebAlertView::kPanelTag); }
  fnd::ScopedVirtualClock clock;
};

TEST_F(WebAlertPanelTest, APanelOverACoverThatAnyCloseTakesAwayWhole) {
  const gfx::Size saved = ui::Screen::main().bounds().size;
  ui::Screen::setMetrics({320, 568}, 2);
  auto shown = YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/notice.html");
  ASSERT_TRUE(shown);
  driver.advance(1);
  ASSERT_TRUE(panel());
  ASSERT_TRUE(cover());
  EXPECT_NEAR(panel()->frame().height(), 378.67, 0.01);
  EXPECT_NEAR(panel()->frame().x(), 12, 1e-6);
  EXPECT_NEAR(panel()->frame().y(), 113, 1e-6);
  auto web = std::dynamic_pointer_cast<YRKCommonWebView>(panel()->viewWithTag(kYRKWebAlertWebViewTag));
  ASSERT_TRUE(web);
  EXPECT_NEAR(web->frame().height(), 328.67, 0.01);
  EXPECT_DOUBLE_EQ(cover()->alpha(), 0.5);
  // The cover lies under the panel.
  const auto& subviews = window->subviews();
  EXPECT_LT(std::find(subviews.begin(), subviews.end(), cover()), std::find(subviews.begin(), subviews.end(), panel()));

  // The title line takes the page's title once it has loaded.
  auto title = std::dynamic_pointer_cast<YRKCommWebAlertView>(panel()->subviews()[0]);
  ASSERT_TRUE(title);
  web->loadHTMLString("<html><head><title>公告详情</title></head><body></body></html>");
  driver.runUntilIdle();
  EXPECT_EQ(title->alertTitle()->text(), "公告详情");

  // The close mark removes panel and cover; a second removal does nothing.
  ASSERT_TRUE(driver.tap(*panel()->subviews()[1]));
  EXPECT_FALSE(panel());
  EXPECT_FALSE(cover());
  YRKCommWebAlertView::removeLoadingAverALert();

  // A tap on the cover does the same; so does the browser's removal.
  YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/a.html");
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*cover(), {5, 5}));
  EXPECT_FALSE(panel());
  YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/b.html");
  YRKCommWebAlertView::removeLoadingAverALert();
  EXPECT_FALSE(panel());
  EXPECT_FALSE(cover());
  ui::Screen::setMetrics(saved, 2);
}

TEST_F(WebAlertPanelTest, ClosingAStackedPanelTakesAwayThatPanelAndItsCover) {
  auto first = YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/a.html");
  auto second = YRKCommWebAlertView::alertWebViewWithUrl("http://127.0.0.1/b.html");
  ASSERT_TRUE(first && second);
  driver.advance(1);
  auto covers = [&] {
    int n = 0;
    for (const auto& v : window->subviews()) n += v->tag() == YRKCommWebAlertView::kCoverTag;
    return n;
  };
  ASSERT_EQ(covers(), 2);
  // The close mark of the panel in front: that one goes, the one under it stays.
  ASSERT_TRUE(driver.tap(*second->subviews()[1]));
  EXPECT_FALSE(second->superview());
  EXPECT_TRUE(first->superview());
  EXPECT_EQ(covers(), 1);
  // Its cover, now in front, closes the remaining one.
  ASSERT_TRUE(driver.tapAt(*window, {5, 5}));
  EXPECT_FALSE(first->superview());
  EXPECT_EQ(covers(), 0);
}

}  // namespace YRKCommWebAlertView_test
}  // namespace yrk

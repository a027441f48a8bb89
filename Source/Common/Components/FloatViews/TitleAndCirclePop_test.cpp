/*
 * Tests the circle pop view and the title view in a window, with a driver that taps and advances
 * time. Recording delegates supply the content and keep what the views report, so the tests can
 * compare frames, titles and events after each step. The steps within a test build on each other:
 * each tap relies on the open or folded state that the one before it left.
 */
#include <gtest/gtest.h>

#include <array>

#include "CMCirclePopView.h"
#include "CMTitleView.h"
#include "FloatViewsTestSupport.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"

namespace yrk {
namespace TitleAndCirclePop_test {

using PopTest = test::ScreenWindowTest;

// Keeps the callbacks in the order they arrive. The titles it gives the buttons carry their index,
// which is how a test taps a given one by its text.
struct CircleDelegate : CMCirclePopViewDelegate {
  std::vector<std::string> events;
  void circlePopViewOpen(ui::Button& b, int64_t index) override { b.setTitle("按钮" + std::to_string(index)); }
  void circlePopViewSelectAtIndex(ui::Button&, int64_t index) override { events.push_back("select " + std::to_string(index)); }
  void circlePopviewWillShow() override { events.push_back("willShow"); }
  void circlePopViewDidShow() override { events.push_back("didShow"); }
  void circlePopViewWillHidden() override { events.push_back("willHide"); }
  void circlePopViewDidHidden() override { events.push_back("didHide"); }
};

TEST_F(PopTest, CirclePopUnfoldsItsColumnAboveTheMainButtonAndReportsAChoice) {
  auto delegate = std::make_shared<CircleDelegate>();
  auto pop = std::make_shared<CMCirclePopView>(gfx::Rect{300, 500, 50, 50}, delegate);
  pop->setPopViewsCount(3);
  window->addSubview(pop);
  window->addSubview(pop);  // moved in again: still one column
  ASSERT_EQ(pop->openViewsArray().size(), 3u);
  EXPECT_EQ(pop->openViewsArray()[0]->tag(), 2) << "the nearest button has the highest index";

  ASSERT_TRUE(driver.tap(*pop->originBtn()));
  // The frame grows upward by 190: the top goes from 500 to 310 and the height from 50 to 240, so
  // the bottom edge stays at 550. The main button therefore has to sit at y = 190 inside the view.
  EXPECT_EQ(pop->frame(), (gfx::Rect{300, 310, 50, 240})) << "L = 190";
  EXPECT_EQ(pop->originBtn()->frame(), (gfx::Rect{0, 190, 50, 50})) << "the main button stays in place on screen";
  EXPECT_TRUE(pop->originBtn()->isSelected());
  // The centres are 60 apart, counted upward from the main button. Entry 0 has tag 2 and lies
  // lowest, at 155.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pop->openViewsArray()[i]->center().y, (std::array{155.0, 95.0, 35.0}[i]));
  driver.advance(0.1);
  driver.tap(*pop->originBtn());
  EXPECT_EQ(pop->type(), 1) << "a tap during the unfold does nothing";
  // Together with the 0.1 before it this makes 0.35 seconds, by which time the unfold must have
  // finished and reported didShow. The event list also shows that the tap in between reported
  // nothing.
  driver.advance(0.25);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"willShow", "didShow"}));

  ASSERT_TRUE(driver.tapText("按钮0"));
  // Checks the last event, so folding after a choice must not report anything later than the
  // selection.
  EXPECT_EQ(delegate->events.back(), "select 0");
  EXPECT_EQ(pop->frame(), (gfx::Rect{300, 500, 50, 50})) << "a choice folds at once";
  EXPECT_FALSE(pop->isShow());

  ASSERT_TRUE(driver.tap(*pop->originBtn()));
  driver.advance(0.4);
  ASSERT_TRUE(driver.tap(*pop->originBtn()));
  EXPECT_EQ(pop->frame().height(), 240) << "folding animates first";
  driver.advance(0.4);
  EXPECT_EQ(pop->frame(), (gfx::Rect{300, 500, 50, 50}));
  EXPECT_EQ(delegate->events.back(), "didHide");
}

// Has neither a delegate nor a button count, so the view must cope with both being absent. It
// still grows by 10 points upward, from y = 100 to 90, and folds back. The frames are checked
// without advancing the driver, so these calls must take effect at once.
TEST_F(PopTest, CirclePopWithoutColumnStillToggles) {
  auto pop = std::make_shared<CMCirclePopView>(gfx::Rect{10, 100, 40, 40}, std::weak_ptr<CMCirclePopViewDelegate>());
  window->addSubview(pop);
  pop->showPopViewAnimation(true, false);
  EXPECT_EQ(pop->type(), 1);
  EXPECT_EQ(pop->frame(), (gfx::Rect{10, 90, 40, 50}));
  pop->showPopViewAnimation(false, false);
  EXPECT_EQ(pop->frame(), (gfx::Rect{10, 100, 40, 40}));
}

// An empty allow means the delegate has no opinion, and the title then follows the choice; false
// keeps the old title. The picked indices refer to positions in titles.
struct TitleDelegate : CMTitleViewDelegate {
  std::vector<std::string> titles{"自选股", "沪深", "港股", "编辑"};
  std::vector<int64_t> picked;
  std::optional<bool> allow;
  std::vector<std::string> titleArrayForTitleView(CMTitleView&) override { return titles; }
  gfx::Image arrowImageForTitleView(CMTitleView&) override { return gfx::Image::solidColor(gfx::Color::white(), {30, 30}); }
  void titleViewDeSelectAtIndex(CMTitleView&, int64_t i) override { picked.push_back(i); }
  std::optional<bool> titleViewCanResetTitleViewTitle(CMTitleView&, int64_t) override { return allow; }
};

TEST_F(PopTest, TitleDropsItsListAndTakesTheChosenTitle) {
  auto delegate = std::make_shared<TitleDelegate>();
  auto title = std::make_shared<CMTitleView>(gfx::Rect{87, 20, 200, 44}, delegate);
  window->addSubview(title);
  EXPECT_EQ(title->titleLabel()->text(), "自选股");
  EXPECT_EQ(title->titleLabel()->center().x, 100);

  ASSERT_TRUE(driver.tap(*title));
  auto overlay = window->viewWithTag(CMTitleView::kOverlayTag);
  ASSERT_TRUE(overlay);
  // The overlay starts at the title's bottom edge, 20 + 44 = 64.
  EXPECT_EQ(overlay->frame(), (gfx::Rect{0, 64, 375, 623}));
  auto list = title->dropDownView();
  ASSERT_TRUE(list);
  // The list is centred across the overlay: 129 + 117 / 2 = 187.5, half of 375.
  EXPECT_EQ(list->frame(), (gfx::Rect{129, 0, 117, 138}));
  EXPECT_FALSE(title->arrowDown());
  driver.advance(0.3);
  // A half turn has cosine -1 in the matrix; the tolerance allows for rounding.
  EXPECT_NEAR(title->arrowImageView()->transform().a, -1, 1e-9) << "the arrow is turned over";
  driver.runUntilIdle();
  // The last row ends at 108 + 28 = 136, 2 points short of the list's 138, just as its width of
  // 115 is 2 short of 117.
  EXPECT_EQ(list->tableView()->rectForRowAtIndexPath({0, 3}), (gfx::Rect{0, 108, 115, 28})) << "four rows fill the list";

  ASSERT_TRUE(driver.tapText("港股"));
  EXPECT_EQ(delegate->picked, (std::vector<int64_t>{2}));
  EXPECT_FALSE(window->viewWithTag(CMTitleView::kOverlayTag));
  EXPECT_TRUE(title->arrowDown());
  EXPECT_EQ(title->titleLabel()->text(), "港股");

  // The refusal concerns the title text only: the list must still close and the arrow turn back.
  delegate->allow = false;
  ASSERT_TRUE(driver.tap(*title));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText("沪深"));
  EXPECT_EQ(title->titleLabel()->text(), "港股") << "a delegate answering no keeps the title";
  EXPECT_TRUE(title->arrowDown());

  ASSERT_TRUE(driver.tap(*title));
  // This point is inside the overlay but left of the list, which starts at x = 129.
  ASSERT_TRUE(driver.tapAt(*window, {20, 600}));
  EXPECT_FALSE(window->viewWithTag(CMTitleView::kOverlayTag)) << "a touch beside the list closes it";
  ASSERT_TRUE(driver.tap(*title));
  ASSERT_TRUE(driver.tap(*title));
  EXPECT_FALSE(window->viewWithTag(CMTitleView::kOverlayTag)) << "a second tap on the title closes it";
}

// The panel picture keeps its 5-point borders when stretched over the list, and the list hangs
// from the bar's foot, wherever the status bar leaves it.
TEST_F(PopTest, TitleListPanelAndOverlayPlacement) {
  auto delegate = std::make_shared<TitleDelegate>();
  auto title = std::make_shared<CMTitleView>(gfx::Rect{87, 20, 200, 44}, delegate);
  window->addSubview(title);
  auto& app = ui::Application::sharedApplication();
  const bool wasHidden = app.isStatusBarHidden();
  app.setStatusBarHidden(true);
  title->showDropDownView();
  // Restored before the first assertion, because a failing ASSERT leaves the test at once and
  // would pass the changed shared state on to later tests. The expected frame also shows that the
  // overlay's place is fixed when it opens.
  app.setStatusBarHidden(wasHidden);
  auto overlay = window->viewWithTag(CMTitleView::kOverlayTag);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->frame(), (gfx::Rect{0, 44, 375, 623})) << "no status bar above the navigation bar";

  auto list = title->dropDownView();
  ASSERT_TRUE(list);
  const gfx::Image panel = UIView_Util::backgroundImage(*list);
  ASSERT_TRUE(panel.isStretchable());
  EXPECT_EQ(panel.capInsets().left, 5);
  EXPECT_EQ(panel.capInsets().top, 5);
  title->closeDropDownView();
  EXPECT_FALSE(window->viewWithTag(CMTitleView::kOverlayTag));
}

TEST_F(PopTest, LongTitleWidensTheLabelAndPullsTheArrow) {
  auto delegate = std::make_shared<TitleDelegate>();
  auto title = std::make_shared<CMTitleView>(gfx::Rect{0, 0, 300, 44}, delegate);
  title->resetTitleViewWithTitle("沪深两市全部A股行情一览");
  const gfx::Rect label = title->titleLabel()->frame();
  EXPECT_GT(label.width(), 100);
  // The label grows evenly about the middle of the 300-point view, and the arrow starts 5 points
  // before the label's right edge.
  EXPECT_DOUBLE_EQ(label.x() + label.width() / 2, 150);
  EXPECT_DOUBLE_EQ(title->arrowImageView()->frame().x(), label.x() + label.width() - 5);
}

}  // namespace TitleAndCirclePop_test
}  // namespace yrk

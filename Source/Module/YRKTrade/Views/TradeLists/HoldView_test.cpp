// The holdings panel: pages by channel, filling by channel, the page control following the
// scrolling and its dots, and the bank-transfer button.

#include "HoldView.h"

#include <gtest/gtest.h>

#include "DLDataManagement.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace HoldView_test {

// Counts the requests, so that a test can tell one call from none or several.
class Transfers : public HoldViewDelegate {
 public:
  void BankTransferAction() override { ++count; }
  int count = 0;
};

class HoldViewTest : public ::testing::Test {
 protected:
  // The panel takes its column positions from the screen, so the tests fix the screen size and
  // keep the old one for TearDown.
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The data manager is shared by the whole run, so a channel left set here would leak into the
    // next test.
    DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  std::shared_ptr<HoldView> make(int32_t channel) {
    // Has to come before initWithFrame, which reads the channel for the page count. The channel
    // then stays set for the setHoldInfo calls that follow, and the next make() changes it for
    // earlier views too.
    DLDataManagement::sharedDLDataManagement().setYunLoginType(channel);
    auto view = HoldView::initWithFrame({10, 35, 355, 160});
    window->addSubview(view);
    return view;
  }
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
  gfx::Size saved;
};

TEST_F(HoldViewTest, PagesAndValuesFollowTheChannel) {
  // Currency 1 is left out and currency 2 has a single key, which covers both a missing record and
  // a partial one.
  const fnd::Value socket = fnd::Value::dictionary(
      {{"0", fnd::Value::dictionary({{"1087", "520990.00"}, {"1065", "20990.00"}, {"1064", "230.00"},
                                     {"1078", "500000.00"}, {"1079", "490000.00"}})},
       {"2", fnd::Value::dictionary({{"1087", "88.00"}})}});
  auto view = make(0);
  ASSERT_EQ(view->pageCount(), 3u);
  ASSERT_TRUE(view->pageCtrl());
  view->setHoldInfo(socket);
  EXPECT_EQ(view->pageLabels(0).assets->text(), "520990.00");
  EXPECT_EQ(view->pageLabels(0).profit->text(), "230.00");
  EXPECT_EQ(view->pageLabels(0).advisable->text(), "490000.00");
  EXPECT_EQ(view->pageLabels(1).assets->text(), "");
  EXPECT_EQ(view->pageLabels(2).assets->text(), "88.00");
  view->setHoldProfitInfo("-1.00");
  EXPECT_EQ(view->pageLabels(2).profit->text(), "-1.00");

  auto open = make(1);
  // Both labels get a text first. On fresh labels a profit left alone and a profit emptied would
  // look the same.
  open->pageLabels(0).profit->setText("kept");
  open->pageLabels(1).profit->setText("gone");
  open->setHoldInfo(fnd::Value::dictionary({{"1", fnd::Value::dictionary({{"asset_balance", "7"}})}}));
  EXPECT_EQ(open->pageLabels(0).profit->text(), "kept");
  EXPECT_EQ(open->pageLabels(1).profit->text(), "");
  EXPECT_EQ(open->pageLabels(1).assets->text(), "7");

  auto gateway = make(2);
  EXPECT_EQ(gateway->pageCount(), 1u);
  EXPECT_FALSE(gateway->pageCtrl());
  gateway->setHoldInfo(fnd::Value::dictionary({{"0", fnd::Value::dictionary({{"ASSERT_VAL", "9"}, {"OUTSTANDING", "1"}})}}));
  EXPECT_EQ(gateway->pageLabels(0).assets->text(), "9");
  EXPECT_EQ(gateway->pageLabels(0).profit->text(), "1");
}

TEST_F(HoldViewTest, SwipingTurnsThePageControlAndItsDotsAndTheButtonAsksForTransfers) {
  auto view = make(0);
  // The view holds its delegate weakly, so this local pointer is what keeps it alive until the
  // last check.
  auto transfers = std::make_shared<Transfers>();
  view->setDelegate(transfers);
  auto& scroll = *view->InfoScrView();
  // Stands in for a swipe: the offset is set in code and the end callback is called by hand. One
  // page width along means page 1.
  scroll.setContentOffset({scroll.bounds().width(), 0});
  view->scrollViewDidEndDecelerating(scroll);
  EXPECT_EQ(view->pageCtrl()->currentPage(), 1);
  const auto& dots = view->pageCtrl()->dots();
  ASSERT_EQ(dots.size(), 3u);
  EXPECT_EQ(dots[1]->backgroundColor(), CustomPageControl::kCurrentColor);
  EXPECT_DOUBLE_EQ(dots[1]->alpha(), 1);
  EXPECT_EQ(dots[0]->backgroundColor(), CustomPageControl::kOtherColor);
  EXPECT_DOUBLE_EQ(dots[0]->alpha(), 0.6);

  // Turning from the control scrolls the pages.
  view->pageCtrl()->setCurrentPage(2);
  // Called directly in place of the control's ValueChanged event.
  view->pageTurn();
  // The scroll is animated, so time has to pass before the offset is read. Page 2 rests at 2 × 355
  // = 710.
  driver.advance(1);
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(scroll.contentOffset().x, 2 * scroll.bounds().width());

  auto button = ui::test::find(scroll, ui::test::Query::withText("银证转账"));
  ASSERT_TRUE(button);
  view->clickAction();
  EXPECT_EQ(transfers->count, 1);
}

}  // namespace HoldView_test
}  // namespace yrk

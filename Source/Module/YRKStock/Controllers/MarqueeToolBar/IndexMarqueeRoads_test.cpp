// The title-bar index marquee's road as the program installs it, against the simulated exchange:
// on a market page, a tap on the marquee in the navigation bar opens the stock page of the index
// on display, on its minute chart.
#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DLDataManagement.h"
#include "DLMsgCenter.h"
#include "YRKIndexMarqueeServices.h"
#include "YRKMarqueeViewController.h"
#include "YRKStockBaseViewController.h"

namespace yrk {
namespace IndexMarqueeRoads_test {

// A page with the index marquee in its bar, as the market tab and fund pages build it.
class MarqueeBarPage : public YRKStockBaseViewController {
  FND_CLASS(MarqueeBarPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    addMarqueeView();
  }
};

class TitleBarMarqueeRoad : public test::StockPageTest {
 protected:
  void SetUp() override {
    test::StockPageTest::SetUp();
    // The marquee asks the shared data manager. One that other tests of the program made has no
    // market server and would answer first ("no server"): it hears nothing while this test runs.
    if (auto* before = DLDataManagement::sharedIfCreated()) {
      silenced_ = before;
      silencedDelegate_ = before->msgCenter().delegate();
      before->msgCenter().setDelegate(nullptr);
    }
    shareDataManager();
    installIndexMarquee();
  }
  void TearDown() override {
    // The shared marquee outlives the test: it stops here, as a page leaving the screen stops it.
    YRKMarqueeViewController::shareInstance()->endMarquee();
    YRKMarqueeViewController::setServices({});
    test::StockPageTest::TearDown();
    if (silenced_) silenced_->msgCenter().setDelegate(silencedDelegate_);
  }
  DLDataManagement* silenced_ = nullptr;
  std::shared_ptr<DLMsgCenterDelegate> silencedDelegate_;
};

TEST_F(TitleBarMarqueeRoad, ATapOnTheMarqueeOpensTheIndexOnDisplay) {
  auto page = CMViewController::create<MarqueeBarPage>();
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  const auto& marquee = YRKMarqueeViewController::shareInstance();
  ASSERT_EQ(marquee->view()->superview(), page->topTitleView());
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.1);
    auto shown = marquee->marqueeView()->item().objectAs<YRKStockListItem>();
    return shown && shown->newprice() != 0;
  }, 30));
  const auto before = marquee->marqueeView()->item().objectAs<YRKStockListItem>();
  driver.advance(5);  // the marquee turns on to the other index
  const auto shown = marquee->marqueeView()->item().objectAs<YRKStockListItem>();
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->code(), before->code());

  ASSERT_TRUE(driver.tap(*page->topTitleView()));
  driver.advance(1);  // the push's animation
  auto c = container();
  ASSERT_TRUE(c) << "the tap opened no stock page";
  ASSERT_TRUE(c->curTrend());
  EXPECT_EQ(c->curTrend()->code(), shown->code());
  EXPECT_EQ(c->segmentType(), kSegmentMinute);
}

}  // namespace IndexMarqueeRoads_test
}  // namespace yrk

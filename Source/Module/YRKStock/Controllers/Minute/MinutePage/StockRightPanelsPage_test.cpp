// The right panels on the minute page against the simulated exchange, through the real market
// channel on loopback and the virtual clock: the page shows the panel its configuration names for
// a stock, an index, a futures contract and a Hong Kong stock, hands it the replies' handicap,
// ticks and details, and answers its taps and the Hong Kong refresh button.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "CMMinuteRightIndexView.h"
#include "CMMinuteRightRefreshButton.h"
#include "CMMinuteRightStockView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "testing/MinutePageTestFixture.h"
#include "NumberFormat.h"
#include "SimExchangeMarket.h"
#include "SimExchangeServer.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKIntrospectionManager.h"
#include "YRKMarketPushDataModule.h"
#include "YRKMinuteViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockRightPanelsPage_test {

using quillon::peers::SimExchange;

class MinutePanelPeer : public test::MinutePageExchangeTest {
 protected:
  void SetUp() override {
    MinutePageExchangeTest::SetUp();
    fnd::UserDefaults::standard().setInteger(5, YRKMinuteViewController::kSwitchTrendCountKey);
    YRKAppContext::sharedInstance().setStockMinuteLevel2Type(1);
  }
  void TearDown() override {
    MinutePageExchangeTest::TearDown();
    fnd::UserDefaults::standard().removeObjectForKey(YRKMinuteViewController::kSwitchTrendCountKey);
  }

  // The page for `code` with the configuration of its kind, shown until its details came.
  void showPage(const std::string& c, int32_t stockType, int32_t marketType, YRKUserPowers powers = {},
                gfx::Rect frame = {0, 64, 375, 460}, bool horizon = false) {
    code = c;
    setLevel2Power(powers.level2);
    page = CMViewController::create<YRKMinuteViewController>();
    page->setTrendConfig(YRKIntrospectionManager::introspectionWithCode(code, stockType, marketType, powers));
    page->setHorizon(horizon);
    page->view()->setFrame(frame);
    window->insertSubviewAtIndex(page->view(), 0);
    page->resetWithCode(code, stockType, marketType);
    page->controllerDidShow();
    ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty() && page->detailModel(); })) << code;
    fnd::RunLoop::main().runUntilIdle();
  }
  std::shared_ptr<CMBaseMinuteRightView> panel() const {
    return page->rightInfoView() ? std::dynamic_pointer_cast<CMBaseMinuteRightView>(page->rightInfoView()->view())
                                 : nullptr;
  }
  // Lets the replies still on their way in arrive, so that the next reply answers the next request.
  void settle() {
    ASSERT_TRUE(test::waitUntil([&] { return manager->runningRequestCount() == 0 && fnd::DispatchQueue::allIdle(); }))
        << "requests still running: " << manager->runningRequestCount()
        << ", queued tasks: " << fnd::DispatchQueue::trackedInFlight();
    fnd::RunLoop::main().runUntilIdle();
  }
  std::string price(float v) const {
    return NumberFormat::format_stringNoZeroWithFloatValuePrecision(v, page->detailModel()->precesion());
  }
  ui::test::Driver driver;
};

TEST_F(MinutePanelPeer, AStockShowsTheLevelOneHandicapAndTicksOnATap) {
  showPage("SH600100", 1, 1);
  auto view = std::dynamic_pointer_cast<CMMinuteRightStockLevel1View>(panel());
  ASSERT_TRUE(view) << "the configuration names the Level-1 panel";
  EXPECT_EQ(view->frame(), (gfx::Rect{250, 0, 125, page->minView()->frame().height()}));
  ASSERT_TRUE(test::waitUntil([&] { return view->dataPan().size() >= 10 && view->dataPan()[4]->price() > 0; }));
  auto pan = std::dynamic_pointer_cast<CMMinuteRightPanView>(view->currentDrawView());
  ASSERT_TRUE(pan);
  EXPECT_EQ(pan->dataPan(), view->dataPan()) << "the shown handicap has the reply's levels";
  EXPECT_EQ(pan->frame(), view->bounds());

  // A tap: the ticks, asked from -1, count -17.
  const size_t asked = market.receivedCount(2941);
  ASSERT_TRUE(driver.tap(*view));
  EXPECT_EQ(view->viewTag(), kCMMinuteRightViewTagMing);
  EXPECT_FALSE(page->isRightPan());
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2941) == asked + 1; }));
  ASSERT_TRUE(test::waitUntil([&] { return view->currentDrawView() && !view->currentDrawView()->dataMing().empty(); }));
  EXPECT_EQ(view->currentDrawView()->className(), "CMMinuteRightMingView");

  // Another stock of the same kind keeps the panel and goes back to the handicap.
  page->resetWithCode("SH600101", 1, 1);
  EXPECT_EQ(panel(), view);
  EXPECT_EQ(view->viewTag(), kCMMinuteRightViewTagPan);
}

TEST_F(MinutePanelPeer, AnIndexDrawsItsTableOnlyInLandscape) {
  showPage("SH000300", 0, 1);
  auto view = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->className(), "CMMinuteRightIndexView");
  EXPECT_EQ(view->frame().width(), 0) << "no right area in portrait";

  page->setHorizon(true);
  page->view()->setFrame({0, 0, 667, 375});
  page->resizeViewWithStockType(0, 1);
  EXPECT_EQ(view->frame(), (gfx::Rect{667 - 115, 0, 111, 375}));
  EXPECT_TRUE(view->horizon());
  auto index = std::dynamic_pointer_cast<YRKDrawingIndexDetailModel>(page->detailModel());
  ASSERT_TRUE(index) << "the rise/fall request makes an index detail";
  ASSERT_EQ(view->dataXiang(), page->detailModel());
  const auto rows = view->rows();
  EXPECT_EQ(rows[0].value, price(index->open()));
  EXPECT_EQ(rows[9].value, std::to_string(index->riseCount()));
  EXPECT_EQ(rows[11].value, std::to_string(index->fallCount()));
  EXPECT_GT(index->riseCount() + index->fallCount(), 0);
}

TEST_F(MinutePanelPeer, AFuturesContractDrawsTheFuturesTableAndFlipsItsPage) {
  showPage("SFIF2501", 0, 9);
  auto view = std::dynamic_pointer_cast<CMFuturesRightView>(panel());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->frame().width(), 125);
  auto futures = std::dynamic_pointer_cast<YRKDrawingFuturesModel>(view->dataXiang());
  ASSERT_TRUE(futures) << "the futures detail";
  const auto rows = view->rows();
  EXPECT_EQ(rows[4].label, "最新");
  EXPECT_EQ(rows[4].value, price(futures->price()));
  EXPECT_NE(rows[4].value, "--");
  EXPECT_EQ(rows[10].label, "持仓");
  ASSERT_TRUE(driver.tap(*view));
  EXPECT_TRUE(view->isSecondPage());
  EXPECT_EQ(view->rows()[8].value, price(futures->lastClose()));
}

TEST_F(MinutePanelPeer, AHongKongStockOffersTheRefreshButtonWithoutLevelTwoRights) {
  showPage("HK00100", 1, 3);
  auto view = std::dynamic_pointer_cast<CMMinuteRightStockHKView>(panel());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->frame().width(), 125);
  EXPECT_EQ(view->currentDrawView()->className(), "CMMinuteRightXiangHKView");
  EXPECT_EQ(view->currentDrawView()->dataXiang(), page->detailModel());
  auto button = view->refreshBtn();
  ASSERT_TRUE(button) << "no automatic refresh: the button shows";
  EXPECT_FALSE(button->isHidden());
  settle();

  const size_t asked = market.receivedCount(2940);
  // The answer is held until the disabled button was seen: the tap runs the loop until idle,
  // and an answer on its way meanwhile would end the wait before the test looks.
  market.setJoinWrites(1000);
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_FALSE(button->isEnabled());
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2940) == asked + 1; }));
  EXPECT_FALSE(button->isEnabled()) << "disabled until the answer comes";
  market.setJoinWrites(0);  // writes what it held
  ASSERT_TRUE(test::waitUntil([&] { return button->isEnabled(); })) << "the reply ends the wait";

  // A round that brings nothing ends the wait too: the button does not stay disabled.
  view->refreshButton()->click();
  ASSERT_FALSE(button->isEnabled());
  page->receiveDataError(fnd::Value());
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(MinutePanelPeer, AHongKongStockWithLevelTwoRightsCyclesItsContents) {
  showPage("HK00100", 1, 3, {false, true});
  auto view = std::dynamic_pointer_cast<CMMinuteRightHKLevel2View>(panel());
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->viewWithTag(1111)) << "automatic refresh: no refresh button";
  EXPECT_EQ(view->viewTag(), kCMMinuteRightViewTagPan);
  for (int32_t tag : {kCMMinuteRightViewTagMing, kCMMinuteRightViewTagXiang}) {
    ASSERT_TRUE(driver.tap(*view));
    EXPECT_EQ(view->viewTag(), tag);
  }
  // The details come from the page's current model at once.
  EXPECT_EQ(view->currentDrawView()->className(), "CMMinuteRightXiangAbroadView");
  EXPECT_EQ(view->currentDrawView()->dataXiang(), page->detailModel());
}

// --- Goldens: the minute page of a futures contract and of a Hong Kong stock, with their panels.

class Gallery_StockRightPanelsPage : public MinutePanelPeer {};

TEST_F(Gallery_StockRightPanelsPage, FuturesAndHongKongInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  struct Case {
    const char* code;
    int32_t stockType, marketType;
    const char* name;
  } cases[] = {{"SFIF2501", 0, 9, "MinutePage_futures"}, {"HK00100", 1, 3, "MinutePage_hongkong"}};
  at = SimExchange::beijingTime(2024, 3, 5, 14, 10);
  window->setFrame({0, 0, 375, 400});
  for (const auto& c : cases) {
    themes.changeThemeWithIndex(1);
    showPage(c.code, c.stockType, c.marketType, {}, {0, 0, 375, 400});
    for (const auto& [theme, suffix] : {std::pair<uint64_t, const char*>{1, "_light"}, {0, "_dark"}}) {
      themes.changeThemeWithIndex(theme);
      window->setBackgroundColor(quillon::gallery::themeColor(420));
      fnd::RunLoop::main().runUntilIdle();
      quillon::gallery::checkWindowGolden(*window, __FILE__, "StockRightPanels", std::string(c.name) + suffix);
    }
    page->controllerDidHidden();
    page->controllerReleaseResources();
    page->endTimer();
    page->view()->removeFromSuperview();
    page.reset();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace StockRightPanelsPage_test
}  // namespace yrk

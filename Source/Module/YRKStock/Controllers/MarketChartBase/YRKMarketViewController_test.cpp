// The chart page base on the virtual clock: the data timer runs only between show and hide, not at
// all when the security kind's configuration disables it, is replaced when the page's period
// changed, and the owner's observer gets the static data on every show; new securities forget
// the old data; memory warnings are the owner's to give.
#include "YRKMarketViewController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchangeMarket.h"
#include "UIKit/UITest.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKDrawingModels.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "Foundation/RunLoop.h"

namespace yrk {
namespace YRKMarketViewController_test {

// A chart page that counts its refreshes and records its hooks.
class CountingChartPage : public YRKMarketViewController {
 public:
  // Answers from a field, so a test can change the page's period at run time; the base compares it
  // with the timer's own period at the next show.
  double refreshTimeInterval() const override { return interval; }
  // Counts the refresh made on show and those made by the timer alike, so expected totals are
  // shows plus timer periods.
  void refreshMarketData() override { ++refreshes; }
  // Both layout hooks write to one list, which lets a test check their order as well as their
  // arguments.
  void resizeViewWithStockType(int32_t stockType, int32_t marketType) override {
    hooks.push_back("resize " + std::to_string(stockType) + "/" + std::to_string(marketType));
  }
  void resetDatasWithStockType(int32_t stockType, int32_t marketType) override {
    hooks.push_back("reset " + std::to_string(stockType) + "/" + std::to_string(marketType));
  }

  double interval = kDefaultRefreshTimeInterval;
  int refreshes = 0;
  std::vector<std::string> hooks;
};

// Stores what it is given even when that is null, so the size of `got` equals the number of calls,
// including shows made before the page had static data.
class RecordingObserver : public MarketDataReceiveDelegate {
 public:
  bool receiveStaticData(const std::shared_ptr<MRDPackageData2939>& data, YRKMarketViewController& page) override {
    got.push_back(data);
    from = &page;
    return true;
  }
  std::vector<std::shared_ptr<MRDPackageData2939>> got;
  YRKMarketViewController* from = nullptr;
};

// The virtual clock is declared first and so exists before SetUp() creates the page, whose timer
// is scheduled during creation. TearDown() drops the page and then drains the run loop while clock
// and driver are still alive; members are destroyed in reverse order afterwards.
class MarketChartBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { page = CMViewController::create<CountingChartPage>(); }
  void TearDown() override { page.reset(); driver.runUntilIdle(); }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<CountingChartPage> page;
};

TEST_F(MarketChartBaseTest, TheTimerRefreshesOnlyBetweenShowAndHide) {
  ASSERT_TRUE(page->dataTimer());
  EXPECT_EQ(page->dataTimer()->timeInterval(), 5.0);
  driver.advance(30);
  EXPECT_EQ(page->refreshes, 0) << "created suspended";

  // Times counted from the start of the test: shown at 30 s (refresh 1), nothing by 34.9 s, the
  // timer fires at 35 s (refresh 2), then at 40 s and 45 s within the next ten seconds (refresh
  // 4).
  page->controllerDidShow();
  EXPECT_EQ(page->refreshes, 1) << "one refresh on show";
  driver.advance(4.9);
  EXPECT_EQ(page->refreshes, 1);
  driver.advance(0.2);
  EXPECT_EQ(page->refreshes, 2);
  driver.advance(10);
  EXPECT_EQ(page->refreshes, 4);

  page->controllerDidHidden();
  driver.advance(60);
  EXPECT_EQ(page->refreshes, 4);

  // Shown again 2.5 s into a period: the countdown starts over from the show.
  driver.advance(2.5);
  // The show comes at 107.6 s, so the next refresh is due at 112.6 s. A timer still on its old
  // five-second grid would fire at 110 s and break the check made at 112.5 s.
  page->controllerDidShow();
  EXPECT_EQ(page->refreshes, 5);
  driver.advance(4.9);
  EXPECT_EQ(page->refreshes, 5);
  driver.advance(0.2);
  EXPECT_EQ(page->refreshes, 6);
}

// The configuration object is shared with the page and edited in place; the page reads the flag
// again on each show, so no second setTrendConfig() is needed. The final 3 is one refresh from the
// first show, one from the second and one from the timer after 5 s.
TEST_F(MarketChartBaseTest, AKindWithoutAutomaticRefreshRefreshesOnceOnShow) {
  auto config = std::make_shared<YRKIntrospectionModel>();
  config->setDisableAutoRefresh(true);
  page->setTrendConfig(config);
  page->controllerDidShow();
  driver.advance(60);
  EXPECT_EQ(page->refreshes, 1);

  config->setDisableAutoRefresh(false);
  page->controllerDidShow();
  driver.advance(5.1);
  EXPECT_EQ(page->refreshes, 3);
}

// The period is compared only on show, so a changed interval leaves the running timer object in
// place until then.
TEST_F(MarketChartBaseTest, AnotherPeriodGetsANewTimerAtTheNextShow) {
  page->controllerDidShow();
  const auto first = page->dataTimer();
  page->controllerDidHidden();
  page->interval = 2;
  EXPECT_EQ(page->dataTimer(), first) << "nothing changes before the next show";
  page->controllerDidShow();
  ASSERT_NE(page->dataTimer(), first);
  EXPECT_FALSE(first->isValid());
  EXPECT_EQ(page->dataTimer()->timeInterval(), 2.0);
  const int shown = page->refreshes;
  // With a period of 2 s the timer fires at 2, 4 and 6 s, which makes three refreshes in 6.1 s.
  driver.advance(6.1);
  EXPECT_EQ(page->refreshes, shown + 3);

  // A page whose timer was ended gets one again when shown.
  page->endTimer();
  EXPECT_FALSE(page->dataTimer());
  page->controllerDidShow();
  ASSERT_TRUE(page->dataTimer());
  driver.advance(2.1);
  // Two more than after the previous check: one from the show, one from the new timer after 2 s.
  EXPECT_EQ(page->refreshes, shown + 5);

  // The page going away stops its timer.
  std::weak_ptr<fnd::Timer> timer = page->dataTimer();
  page.reset();
  driver.advance(10);
  // Either outcome is accepted because the run loop may still hold the timer object after the page
  // is gone; what matters is that it can no longer fire.
  EXPECT_TRUE(timer.expired() || !timer.lock()->isValid());
}

// The first show happens before any static data is set and still reaches the observer, with null.
// An observer must therefore accept a null package.
TEST_F(MarketChartBaseTest, TheObserverGetsTheStaticDataOnEveryShow) {
  auto observer = std::make_shared<RecordingObserver>();
  page->setDataObserver(observer);
  page->controllerDidShow();
  auto data = std::make_shared<MRDPackageData2939>();
  page->setStaticData(data);
  page->controllerDidShow();
  ASSERT_EQ(observer->got.size(), 2u);
  EXPECT_EQ(observer->got[0], nullptr);
  EXPECT_EQ(observer->got[1], data);
  EXPECT_EQ(observer->from, page.get());
  // This was the last strong reference, as the page keeps its observer weakly; the next show finds
  // nothing to lock.
  observer.reset();
  page->controllerDidShow();  // an observer that went away is not called
}

TEST_F(MarketChartBaseTest, ANewSecurityForgetsTheOldData) {
  page->updateView();
  EXPECT_TRUE(page->hooks.empty()) << "no code, nothing to lay out";

  page->setStaticData(std::make_shared<MRDPackageData2939>());
  page->setDynamicData(std::make_shared<MRDPackageData2940>());
  page->setDetailModel(std::make_shared<YRKDrawingStockDetailModel>());
  // Kind and market are set to 1/2 and resetWithCode() is given 7/9, so the checks below can tell
  // the stored values from the arguments.
  page->setStockType(1);
  page->setMarketType(2);
  page->resetWithCode("SH600000", 7, 9);
  EXPECT_EQ(page->code(), "SH600000");
  EXPECT_FALSE(page->staticData());
  EXPECT_FALSE(page->dynamicData());
  EXPECT_FALSE(page->detailModel());
  EXPECT_EQ(page->stockType(), 1) << "kind and market are the owner's to set";

  page->updateView();
  // Resizing comes before resetting the data, and both hooks get the stored kind and market.
  EXPECT_EQ(page->hooks, (std::vector<std::string>{"resize 1/2", "reset 1/2"}));
}

TEST_F(MarketChartBaseTest, MemoryWarningsAreTheOwnersToGive) {
  // Calling view() loads the view; without it the isViewLoaded() checks below would have nothing
  // to observe.
  ASSERT_TRUE(page->view());
  page->setDetailModel(std::make_shared<YRKDrawingStockDetailModel>());
  page->didReceiveMemoryWarning();
  EXPECT_TRUE(page->isViewLoaded());
  EXPECT_TRUE(page->detailModel());

  page->onMemoryWarnning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->detailModel());
}

// The theme manager is shared by the whole process, so the starting index is put back at the end
// for the tests that follow.
TEST_F(MarketChartBaseTest, TheBackgroundFollowsTheTheme) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  // Looks the colour up in the current theme at each call instead of keeping a value, so every
  // comparison uses the theme in force at that moment. 420 is the base's kBackgroundColorID.
  const auto colour420 = [] { return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(420).value(); };
  ASSERT_TRUE(page->view());
  EXPECT_EQ(page->view()->backgroundColor(), colour420());
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  EXPECT_EQ(page->view()->backgroundColor(), colour420());
  themes.changeThemeWithIndex(start);
  EXPECT_EQ(page->view()->backgroundColor(), colour420());
}

// A push registration and a cached entry are put in place first, so that the zeros after the
// release mean something was cleared. The page stays the centre's delegate, so releasing does not
// detach it.
TEST_F(MarketChartBaseTest, ReleasingResourcesCancelsPushesAndPendingRequests) {
  page->dataCenter()->registerPushDataWithCode("SH600000", 0x1, 0x2);
  EXPECT_EQ(page->dataCenter()->propertyField(), 0x2);
  page->dataCenter()->safeAddObject(fnd::Value("cached"), "2939");
  page->controllerReleaseResources();
  EXPECT_EQ(page->dataCenter()->propertyField(), 0);
  EXPECT_EQ(page->dataCenter()->cacheSnapshot().count(), 0u);
  EXPECT_EQ(page->dataCenter()->delegate().get(), static_cast<YRKMarketDataCenterDelegate*>(page.get()));
}

// A chart page that asks its security's quote on every refresh and hands the detail model on.
class QuoteChartPage : public YRKMarketViewController {
 public:
  // Both requests go out under one key, and didReceiveData() then finds the two packages in one
  // cache under "2939" and "2940". The detail model is built from the pair and passed to the
  // observer, which makes one observer call per answered refresh.
  void refreshMarketData() override {
    dataCenter()->request2939WithCode(code());
    dataCenter()->request2940WithCode(code());
    dataCenter()->sendAllRequestWithKey("quote");
  }
  void didReceiveData(const fnd::Value& cache, const std::string&) override {
    setStaticData(cache["2939"].objectAs<MRDPackageData2939>());
    setDynamicData(cache["2940"].objectAs<MRDPackageData2940>());
    setDetailModel(YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(staticData().get(),
                                                                                     dynamicData().get()));
    if (auto observer = dataObserver()) observer->receiveDetailModel(detailModel(), *this);
  }
};

class PriceObserver : public MarketDataReceiveDelegate {
 public:
  void receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model, YRKMarketViewController&) override {
    // A missing model is recorded as -1, so the failure shows up as a wrong price and not as a
    // call that was never counted.
    prices.push_back(model ? model->price() : -1);
  }
  std::vector<float> prices;
};

// Connects a page to a simulated exchange whose time is `at`, separate from the virtual clock that
// drives the page's timer. The exchange reads `at` through a lambda on each call, so storing a new
// value moves the market without reinstalling it.
class MarketChartBasePeer : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 0);
    quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock && code.empty()) code = sec.code;
  }
  void TearDown() override {
    // The page goes first, while the market and clock it uses are still set up.
    page.reset();
    MarketDataCenterTest::TearDown();
  }
  // Turns the exchange's integer price into the displayed one: a last of 1234 with 2 decimals
  // gives about 12.34. The power is computed in float, hence the EXPECT_FLOAT_EQ comparisons.
  float lastPrice() const {
    const auto quote = exchange->quote(code, at.load());
    const int decimal = exchange->security(code)->decimal;
    return float(quote->last) * std::pow(0.1f, float(decimal));
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::atomic<int64_t> at{0};
  std::string code;
  std::shared_ptr<QuoteChartPage> page;
};

TEST_F(MarketChartBasePeer, TheTimerBringsTheExchangesQuoteWhileShown) {
  page = CMViewController::create<QuoteChartPage>();
  auto observer = std::make_shared<PriceObserver>();
  page->setDataObserver(observer);
  // The code must be stored before the show, because showing refreshes at once and the requests
  // use code().
  page->resetWithCode(code, 1, 1);

  page->controllerDidShow();
  ASSERT_TRUE(test::waitUntil([&] { return observer->prices.size() == 1; }));
  EXPECT_FLOAT_EQ(observer->prices[0], lastPrice());

  // Exchange time moves to 10:45 first, then the page's clock advances by one 5 s period; the
  // second price is thus the later quote, fetched by the timer alone.
  at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 45);
  clock->clock().advance(5.0);
  ASSERT_TRUE(test::waitUntil([&] { return observer->prices.size() == 2; }));
  EXPECT_FLOAT_EQ(observer->prices[1], lastPrice());
  EXPECT_FLOAT_EQ(page->detailModel()->price(), lastPrice());

  page->controllerDidHidden();
  // The count is taken after hiding, and 30 s would cover six periods; draining the main run loop
  // gives a timer that was still active the chance to show itself.
  const size_t asked = market.receivedCount(2939);
  clock->clock().advance(30.0);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(market.receivedCount(2939), asked) << "no request while hidden";
  EXPECT_EQ(observer->prices.size(), 2u) << "no refresh while hidden";
}

}  // namespace YRKMarketViewController_test
}  // namespace yrk

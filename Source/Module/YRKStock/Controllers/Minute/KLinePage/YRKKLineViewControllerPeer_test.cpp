// The K-line page through the real market channel against the simulated exchange (loopback
// market server, virtual clock): the first page of 150 bars and the refreshes of 1 bar (5 for
// the 1-minute period), older bars at the left edge, periods, indicators and the Level-2 pane,
// forward and backward ex-rights, price pushes, a reply of another period, the gestures and touches on
// the cursor panels.
#include "YRKKLineViewController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DLCommonFunc.h"
#include "Foundation/RunLoop.h"
#include "MRDPushPackageData.h"
#include "MarketDataCenterTestSupport.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchangeMarket.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext+TecIndex.h"
#include "YRKAppContext.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "YRKDDataStrategy.h"
#include "YRKIntroduceWindow.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "YRKKLineSettingViewController.h"
#include "YRKKLineSpecSettingViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKOscillatorStrategies.h"

namespace yrk {
namespace YRKKLineViewControllerPeer_test {

using quillon::peers::SimExchange;

// Takes the page's price pushes and keeps them in arrival order, so a test can check both how many
// came and the newest price through back(). It always reports itself as displaying.
class Observer : public MarketDataReceiveDelegate {
 public:
  bool isDisplaying() override { return true; }
  void receivePushPrice(float price, YRKMarketViewController&) override { pushed.push_back(price); }
  std::vector<float> pushed;
};

// Keeps the newest crosshair model and counts the hide calls. The model stays after a hide, so a
// test that needs the end of the crosshair must look at hides or at the page.
class Cursor : public CMCursorDelegate {
 public:
  void marketControllerCurrentPointWithKLineData(YRKMarketViewController&,
                                                 const std::shared_ptr<YRKDrawingKLineFloatPanelModel>& m) override {
    last = m;
  }
  void marketControllerHideCursor(YRKMarketViewController&) override { ++hides; }
  std::shared_ptr<YRKDrawingKLineFloatPanelModel> last;
  int hides = 0;
};

// A K-line request as the exchange reads it.
struct KLineAsk {
  // 1 is the one-minute period, 7 the day and 8 the week, as the tests below select them.
  int period = 0;
  // For an older page this is the date of the oldest bar already held, so the reply continues to
  // the left of it.
  int32_t endDate = 0;
  int count = 0;
};

// Puts one stock's K-line page in a 375 by 667 window, wired to the simulated exchange. Two times
// run side by side: `at` is the exchange's time and decides prices and bars, while clock->clock()
// drives the page's timers. Advancing one does not move the other, so a test that wants a timed
// refresh to bring a new price has to move both.
class KLinePagePeer : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    registerPushReplyClasses(fnd::ClassRegistry::shared());
    // Set before the exchange is installed, because the callback handed over on the next line
    // reads `at` on each call.
    at = SimExchange::beijingTime(2024, 9, 5, 14, 0);
    wired = quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    // These three settings live in a shared object and outlast a test; choosing an adjustment or
    // tapping the Level-2 pane rewrites them. Setting them here gives each test the same start: a
    // refresh every 15 s, unadjusted prices (2) and Level-2 study 7.
    YRKAppContext::sharedInstance().setRefreshRateForKLine(15);
    YRKAppContext::sharedInstance().setExRightType(2);
    YRKAppContext::sharedInstance().setStockKLineLevel2Type(7);
    // The recorder is reached through a static function and captures this fixture, so TearDown
    // must clear it before the fixture goes away.
    YRKKLineViewController::operationRecorder() = [this](int64_t op, const std::string&) { operations.push_back(op); };
    // Marks the first-show guide as already seen; otherwise its cover would lie over the chart and
    // take the first touch. The guide's own test removes the mark again.
    YRKIntroduceWindow::maskHasShowWithType(YRKKLineViewController::kGuideType);

    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    config->setKlineAxisWidth(45);
    config->setKlineLevel2Type(1);
    config->setShowExRight(true);
    page = CMViewController::create<YRKKLineViewController>();
    page->setTrendConfig(config);
    page->setDataObserver(observer);
    page->setCursorDelegate(cursor);
    page->view()->setFrame({0, 0, 375, 460});
    window->addSubview(page->view());
    page->setStockType(1);
    page->setMarketType(1);
    // Comes last, once the configuration, delegates, frame and types are in place, so the page
    // takes up the code with its surroundings complete.
    page->resetWithCode(code, 1, 1);
  }
  void TearDown() override {
    // The page is told it is hidden while window, event dispatch and market channel still exist,
    // and only then released. The null check covers a SetUp that stopped before creating the page.
    if (page) page->controllerDidHidden();
    page.reset();
    window.reset();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    YRKKLineViewController::operationRecorder() = nullptr;
    MarketDataCenterTest::TearDown();
  }

  // Turns the exchange's integer price into the page's float: with two decimals, 1234 becomes
  // about 12.34. Some tests compare the result with == or !=, so the arithmetic has to stay in
  // float; a double power could differ in the last bit.
  float scaled(int64_t p) const { return float(p) * std::pow(0.1f, float(exchange->security(code)->decimal)); }
  // Decodes the bar requests (type 2944) among the packets the server received. The fields have no
  // names on the wire and each read moves pos forward, so the order must stay code, period, end
  // date, count. The code string is read only to step over it.
  std::vector<KLineAsk> klineAsks() const {
    std::vector<KLineAsk> asks;
    for (const auto& p : market.receivedPackets()) {
      if (p.type != 2944) continue;
      int32_t pos = 0;
      DLCommonFunc::readString(p.body, pos);
      KLineAsk a;
      a.period = DLCommonFunc::readByte(p.body, pos);
      a.endDate = DLCommonFunc::readInt(p.body, pos);
      a.count = DLCommonFunc::readShort(p.body, pos);
      asks.push_back(a);
    }
    return asks;
  }
  // Waits up to 10 s for the condition, then lets the dispatch queues run dry so that work started
  // by a reply is finished before the test looks. The result tells only whether the condition was
  // met. Several callers ignore it on purpose, because the expectation after it prints the
  // differing values.
  bool settle(const std::function<bool()>& done) {
    const bool ok = test::waitUntil(done, 10);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    return ok;
  }
  // Shows the page and waits for both the bars and the push registration, the common start of most
  // tests. It must return void, since a failing ASSERT_TRUE leaves the function with a plain
  // return.
  void showFirstPage() {
    page->controllerDidShow();
    // The price push is registered beside the first page; under load its request may land
    // after the bars.
    ASSERT_TRUE(settle([&] { return page->datas().size() == 150 && !wired.pusher->registrations().empty(); }));
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  quillon::peers::SimExchangeMarket wired;
  // In seconds, so adding 3 * 60 moves the market by three minutes.
  std::atomic<int64_t> at{0};
  std::string code;
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
  // Filled in SetUp before the page receives it: axis width, Level-2 type and the ex-rights
  // switch.
  std::shared_ptr<YRKIntrospectionModel> config = std::make_shared<YRKIntrospectionModel>();
  std::shared_ptr<Observer> observer = std::make_shared<Observer>();
  std::shared_ptr<Cursor> cursor = std::make_shared<Cursor>();
  std::shared_ptr<YRKKLineViewController> page;
  // The operation numbers the page reported, in order; tests search it for the number belonging to
  // a gesture.
  std::vector<int64_t> operations;
};

// Checks that one show sends one request of each type, then that a timer tick asks for a single
// bar.
TEST_F(KLinePagePeer, FirstShowLoadsAPageThenRefreshesTheNewestBar) {
  showFirstPage();
  for (int16_t type : {2939, 2958, 2940, 2944, 2918}) EXPECT_EQ(market.receivedCount(type), 1u) << type;
  ASSERT_EQ(klineAsks().size(), 1u);
  EXPECT_EQ(klineAsks()[0].period, 7);
  EXPECT_EQ(klineAsks()[0].count, 150);
  EXPECT_FALSE(wired.pusher->registrations().empty()) << "the price push is registered";

  // The expected bars come straight from the exchange at the same `at`, oldest first like the
  // page's. The last of 150 has index 149, which is why toIndex is checked against 149.
  const auto bars = exchange->klines(code, quillon::peers::kSimDay, 150, at);
  ASSERT_EQ(bars.size(), 150u);
  EXPECT_EQ(page->datas().front()->date(), bars.front().time);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), scaled(bars.back().close));
  auto chart = page->klineView();
  EXPECT_EQ(chart->datas().size(), 150u);
  EXPECT_EQ(page->context()->toIndex(), 149) << "the newest bar in view";
  ui::renderToImage(*window, 1);  // the date labels follow each paint of the chart
  EXPECT_EQ(page->rightDateLabel()->text(), YRKKLineViewController::dateText(bars.back().time, 7, false));

  // The timer, half an hour of trading later: one bar asked, merged into the last one.
  at = SimExchange::beijingTime(2024, 9, 5, 14, 30);
  // Just past the 15 s interval and well short of 30, so the timer fires once. `at` was moved
  // first, so that the reply already carries the 14:30 price.
  clock->clock().advance(15.1);
  ASSERT_TRUE(settle([&] { return klineAsks().size() == 2; }));
  settle([&] { return page->datas().back()->close() == scaled(exchange->quote(code, at)->last); });
  EXPECT_EQ(klineAsks()[1].count, 1);
  // The reply's bar belongs to the same trading day, so it replaces the last bar; an appended one
  // would make 151.
  EXPECT_EQ(page->datas().size(), 150u);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), scaled(exchange->quote(code, at)->last));
  EXPECT_EQ(market.receivedCount(2939), 1u) << "static data is asked once";
}

TEST_F(KLinePagePeer, OneMinuteBarsComeFiveAtATime) {
  showFirstPage();
  page->switchKLineCycle(1);
  // The fourth segment stands for the minute periods and takes the name of the one chosen.
  EXPECT_EQ(page->segmentView()->sectionTitles()[3], "1分钟");
  EXPECT_EQ(page->currentTimeCycle(), "1分钟");
  // Switching the period sends no bar request by itself, so the two requests counted next are the
  // first page and this refresh. The new period starts without bars and therefore asks for a full
  // 150 again.
  page->refreshMarketData();
  ASSERT_TRUE(settle([&] { return klineAsks().size() == 2 && !page->datas().empty(); }));
  EXPECT_EQ(klineAsks()[1].period, 1);
  EXPECT_EQ(klineAsks()[1].count, 150);
  const size_t first = page->datas().size();
  const int32_t lastDate = page->datas().back()->date();

  // Three minutes fit within the five bars a refresh asks for, and the remaining two overlap bars
  // already held. From 150 bars the page must reach 153, with the newest at index 152.
  at = at.load() + 3 * 60;
  page->refreshMarketData();
  // Waits for the last date to change as well, because the server counts the request before the
  // page has merged the reply.
  ASSERT_TRUE(settle([&] { return klineAsks().size() == 3 && page->datas().back()->date() != lastDate; }));
  EXPECT_EQ(klineAsks()[2].count, 5);
  EXPECT_EQ(page->datas().size(), first + 3) << "three new minutes appended";
  EXPECT_EQ(page->context()->toIndex(), int64_t(first + 2)) << "the newest minute in view";
  // Minute bars are labelled day and time.
  ui::renderToImage(*window, 1);
  // Compares only the length, 8 characters, which tells a day-and-time label from a plain date
  // without fixing the minute.
  EXPECT_EQ(page->rightDateLabel()->text().size(), std::string("05 14:03").size());
  EXPECT_TRUE(page->klineView()->disableLevel2()) << "no Level-2 studies outside the day period";
  EXPECT_TRUE(page->klineView()->disableExRights());
}

TEST_F(KLinePagePeer, ScrollingToTheLeftEdgeLoadsOlderBars) {
  // Landscape is set and laid out before the first show, because this test scrolls the chart.
  page->setHorizon(true);
  page->resizeViewWithStockType(1, 1);
  showFirstPage();
  auto chart = page->klineView();
  EXPECT_TRUE(chart->isScrollEnabled());
  const int32_t oldest = page->datas().front()->date();
  const YRKDrawingItemModelPtr shown = page->datas()[size_t(page->context()->fromIndex())];
  // Offset 0 is the left edge, which makes the chart ask for the page before its oldest bar.
  chart->setContentOffset({0, 0});
  ASSERT_TRUE(settle([&] { return page->datas().size() > 150; }));
  const auto asks = klineAsks();
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_EQ(asks[1].endDate, oldest);
  EXPECT_EQ(asks[1].count, 150);
  EXPECT_LT(page->datas().front()->date(), oldest);
  // Page and chart must hold the same objects at the same index after the older bars went in
  // front.
  EXPECT_EQ(page->datas()[size_t(page->context()->fromIndex())], chart->datas()[size_t(page->context()->fromIndex())]);
  // Bars put in front shift the indexes of those already shown: with 100 older bars, the bar at
  // index 0 moves to 100. An index still at 0 would mean the view had jumped to the oldest bar.
  EXPECT_NE(page->context()->fromIndex(), 0) << "the bars in view stay in view";
  (void)shown;
  EXPECT_FALSE(chart->isLoadingData());

  // The whole history is in (the exchange has fewer than two pages of days). At the left edge
  // again, the reply brings nothing and leaves the chart waiting: more scrolling asks nothing.
  const size_t all = exchange->klines(code, quillon::peers::kSimDay, 1000, at).size();
  // Fewer than 300 bars means the second page came back short, and also that the 1000 asked for
  // did not cut the history.
  ASSERT_LT(all, 300u);
  ASSERT_EQ(page->datas().size(), all);
  // Leaves the edge and comes back, so that the chart reaches offset 0 anew.
  chart->setContentOffset({5, 0});
  chart->setContentOffset({0, 0});
  ASSERT_TRUE(settle([&] { return market.receivedCount(2944) == 3; }));
  EXPECT_TRUE(chart->isLoadingData());
  chart->setContentOffset({5, 0});
  chart->setContentOffset({0, 0});
  // Gives a fourth request one second to turn up. Running out of time is the expected outcome, so
  // the result is dropped and the count is checked instead.
  test::waitUntil([&] { return market.receivedCount(2944) > 3; }, 1.0);
  EXPECT_EQ(market.receivedCount(2944), 3u) << "no request loop at the oldest bar";
}

TEST_F(KLinePagePeer, AReplyForAnotherPeriodReArmsTheLoadingOfOlderBars) {
  showFirstPage();
  auto chart = page->klineView();
  // A day refresh is under way when the user picks the week.
  page->refreshMarketData();
  // The day request is still unanswered here, so its reply arrives when the page already shows
  // period 8 and has to be discarded.
  page->switchKLineCycle(8);
  // Plays the part of an older-bars load in progress. If the discarded reply left this flag set,
  // scrolling to the left edge would ask for nothing more.
  chart->setIsLoadingData(true);
  ASSERT_TRUE(settle([&] { return klineAsks().size() == 2 && market.receivedCount(2940) == 2; }));
  settle([&] { return !chart->isLoadingData(); });
  EXPECT_TRUE(page->datas().empty()) << "day bars are not taken for the week";
  EXPECT_FALSE(chart->isLoadingData()) << "the load flag does not stay set";
  page->refreshMarketData();
  ASSERT_TRUE(settle([&] { return !page->datas().empty(); }));
  EXPECT_EQ(klineAsks().back().period, 8);
}

TEST_F(KLinePagePeer, SegmentTapsSwitchPeriodsAndTheMenuSwitchesIndicators) {
  showFirstPage();
  auto segment = page->segmentView();
  // Segment 1 is the week, period 8. The tap goes to the middle of its region and so takes the
  // same path as a finger.
  const gfx::Rect week = segment->segmentRegionAtIndex(1);
  ASSERT_TRUE(driver.tapAt(*segment, {week.midX(), week.midY()}));
  driver.advance(0.3);  // the selection bar moves first
  ASSERT_TRUE(settle([&] { return klineAsks().size() == 2 && !page->datas().empty(); }))
      << "period " << page->klineCycleType();
  EXPECT_EQ(page->klineCycleType(), 8);
  EXPECT_EQ(klineAsks()[1].period, 8);
  EXPECT_TRUE(page->klineView()->disableLevel2());

  // The indicator menu: MACD.
  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(YRKPopoverView::isExists());
  ASSERT_TRUE(driver.tapText("MACD"));
  driver.advance(0.5);
  EXPECT_EQ(page->tecType(), 2);
  EXPECT_EQ(page->technicalButton()->currentTitle(), "MACD");
  EXPECT_EQ(page->klineView()->tecDrawing()->className(), "CMMACDDrawing");
  // The new pane shows its grid and labels before any theme change.
  const auto& macdAxis = page->klineView()->tecDrawing()->axisYDrawing();
  // Makes sure the theme has a colour at all; otherwise the next comparison could succeed with two
  // nulls.
  ASSERT_TRUE(YRKKLineColorProvider::themeColor(CMBaseContainer::kAxisLabelColorID));
  EXPECT_EQ(macdAxis->labelColor(), YRKKLineColorProvider::themeColor(CMBaseContainer::kAxisLabelColorID));
  EXPECT_EQ(macdAxis->lineColor(), YRKKLineColorProvider::themeColor(CMBaseContainer::kAxisLineColorID));
  EXPECT_EQ(page->tecCycle()->text(), "(12,26,9)");
  // The averages behind MACD must have been computed for the bars already loaded, without a new
  // page.
  EXPECT_NE(page->datas().back()->DIF(), YRKDrawingItemModel::kNoValue);

  // The D study without Level-2 rights: the alert, nothing changes.
  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText("D信号"));
  driver.advance(0.5);
  ASSERT_TRUE(page->level2Alert());
  EXPECT_EQ(page->level2Alert()->message(), "很抱歉，您目前没有该指标使用权限");
  EXPECT_EQ(page->tecType(), 2);
  // Answers the alert so that it does not stay up after the test.
  EXPECT_TRUE(driver.answerAlert("取消"));
}

// One tap moves from study 7 to 8, requests that study's data, stores the choice and reports the
// operation.
TEST_F(KLinePagePeer, TappingTheLevel2PaneCyclesItsStudyAndAsksItsData) {
  showFirstPage();
  auto chart = page->klineView();
  ASSERT_EQ(chart->level2Tag(), 7);
  ui::renderToImage(*window, 1);
  const gfx::Rect l2 = page->level2Rect;
  // level2Rect is in visible coordinates while the tap is in content coordinates, so the scroll
  // offset is added: at offset 600 a middle of 187 becomes 787. Without it the tap would miss the
  // pane whenever the chart is scrolled.
  ASSERT_TRUE(driver.tapAt(*chart, {chart->contentOffset().x + l2.midX(), l2.midY()}));
  ASSERT_TRUE(settle([&] { return market.receivedCount(2919) >= 1; }));
  EXPECT_EQ(chart->level2Tag(), 8);
  EXPECT_EQ(chart->level2Drawing()->className(), "CMKLineDDYDrawing");
  EXPECT_EQ(YRKAppContext::sharedInstance().stockKLineLevel2Type(), 8u) << "the choice is kept";
  EXPECT_NE(std::find(operations.begin(), operations.end(), 1056), operations.end());
}

TEST_F(KLinePagePeer, ExRightsForwardAndBackward) {
  showFirstPage();
  auto chart = page->klineView();
  // The first show has already sent a 2958 request, so the later counts are taken relative to this
  // one.
  const size_t asked = market.receivedCount(2958);
  const auto choose = [&](const std::string& title) {
    ASSERT_TRUE(driver.tap(*page->exRightButton()));
    driver.runUntilIdle();
    ASSERT_TRUE(driver.tapText(title));
    driver.advance(0.3);
  };
  choose("前复权");
  ASSERT_TRUE(settle([&] { return market.receivedCount(2958) == asked + 1 && chart->exrightsStrategy()->type() == 0; }));
  EXPECT_EQ(page->erType(), 0);
  EXPECT_EQ(YRKAppContext::sharedInstance().exRightType(), 0);
  EXPECT_EQ(page->exRightButton()->currentTitle(), "前复权");
  // The stock the exchange supplies may have no ex-rights records. The checks on adjusted prices
  // and on the saved request make sense only with records, hence the two conditions.
  const bool events = !chart->isNoEXRightsData();
  if (events) {
    bool adjusted = false;
    // One adjusted bar is enough, since bars on the unaffected side of an event can keep their
    // prices.
    for (const auto& item : page->datas()) adjusted |= item->enableEXRights();
    EXPECT_TRUE(adjusted) << "forward adjustment writes adjusted prices";
  }
  choose("后复权");
  ASSERT_TRUE(settle([&] { return market.receivedCount(2958) == asked + 2 && chart->exrightsStrategy()->type() == 1; }));
  EXPECT_EQ(page->erType(), 1);
  // Unadjusted with records loaded: no request.
  choose("除权");
  EXPECT_EQ(page->erType(), 2);
  if (events) {
    EXPECT_EQ(market.receivedCount(2958), asked + 2);
  }
  EXPECT_EQ(chart->exrightsStrategy()->type(), 2);
}

TEST_F(KLinePagePeer, APricePushReachesTheObserverOnlyForTheShownCode) {
  showFirstPage();
  at = SimExchange::beijingTime(2024, 9, 5, 14, 20);
  ASSERT_GE(wired.pusher->pushOnce(), 1u);
  ASSERT_TRUE(settle([&] { return observer->pushed.size() == 1; }));
  EXPECT_FLOAT_EQ(observer->pushed[0], scaled(exchange->quote(code, at)->last));
  EXPECT_EQ(page->datas().size(), 150u) << "a push does not touch the bars";

  // Only the page's state changes here; the exchange goes on pushing, so a price that still came
  // through would show up in the observer.
  page->controllerDidHidden();
  wired.pusher->pushOnce();
  fnd::RunLoop::main().runUntilIdle();
  // The condition cannot come true, so this waits the full limit and a late push has time to
  // arrive before the count is checked.
  settle([] { return false; });
  EXPECT_EQ(observer->pushed.size(), 1u) << "no pushes while hidden";
}

// Ten price pushes a second for a minute of virtual time through the real channel: every push
// reaches the observer with the exchange's price of its moment, and the timed refreshes (every
// 15 s) renew the last bar, so that after the minute the last bar closes at the pushed price and
// spans the day's high and low; the older bars stay as they were.
TEST_F(KLinePagePeer, AMinuteOfPushesWithTheTimedRefreshesKeepsTheLastBarOnThePrice) {
  constexpr int kPushesASecond = 10, kSeconds = 60;
  const int64_t start = SimExchange::beijingTime(2024, 9, 5, 14, 0, 30);
  at = start;
  showFirstPage();
  ASSERT_TRUE(settle([&] { return !wired.pusher->registrations().empty(); }));
  const auto older = page->datas();
  const auto quoteAt = [&](int64_t when) { return *exchange->quote(code, when); };
  // If the price stood still, a page that ignored the pushes and refreshes would pass as well, so
  // the test first proves that it moves.
  ASSERT_NE(quoteAt(start).last, quoteAt(start + kSeconds).last) << "the price moves within the minute";

  int wrong = 0;
  for (int i = 1; i <= kPushesASecond * kSeconds; ++i) {
    clock->clock().advance(1.0 / kPushesASecond);
    // Integer division keeps ten pushes in each exchange second: steps 1 to 9 add 0, step 10 adds
    // 1 and step 600 adds 60.
    at = start + i / kPushesASecond;
    fnd::RunLoop::main().runUntilIdle();
    const size_t heard = observer->pushed.size();
    ASSERT_EQ(wired.pusher->pushOnce(), 1u) << i;
    // Waits for each push before sending the next, so that back() below is the price of this very
    // step.
    ASSERT_TRUE(test::waitUntil([&] { return observer->pushed.size() == heard + 1; })) << "push " << i;
    // Counted instead of asserted, so a general mismatch gives one number and not hundreds of
    // failures.
    if (observer->pushed.back() != scaled(quoteAt(at).last)) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "pushes with another price than the exchange's";

  // The refresh due at the end of the minute (a hair later on the summed clock steps) brings
  // the bar of the last push's moment: the first page, then one ask every 15 s.
  clock->clock().advance(0.01);
  // One first page and 60 / 15 = 4 timed refreshes make 5 requests.
  EXPECT_TRUE(settle([&] { return market.receivedCount(2944) == 1u + kSeconds / 15; }))
      << market.receivedCount(2944);
  const auto bar = exchange->klines(code, quillon::peers::kSimDay, 1, at).back();
  ASSERT_TRUE(settle([&] { return page->datas().back()->close() == scaled(bar.close); }));
  ASSERT_EQ(page->datas().size(), 150u);
  const auto& last = *page->datas().back();
  EXPECT_EQ(last.date(), bar.time);
  EXPECT_FLOAT_EQ(last.close(), observer->pushed.back());
  EXPECT_FLOAT_EQ(last.high(), scaled(bar.high));
  EXPECT_FLOAT_EQ(last.low(), scaled(bar.low));
  // Stops one short of the end, because the last bar is the one the refreshes are meant to change.
  for (size_t i = 0; i + 1 < older.size(); ++i) {
    EXPECT_EQ(page->datas()[i]->date(), older[i]->date()) << i;
    EXPECT_FLOAT_EQ(page->datas()[i]->close(), older[i]->close()) << i;
  }
}

TEST_F(KLinePagePeer, LongPressShowsTheCrosshairWithTheBarsValues) {
  showFirstPage();
  auto chart = page->klineView();
  ui::renderToImage(*window, 1);
  ASSERT_TRUE(driver.longPress(*chart, 0.5));
  ASSERT_TRUE(cursor->last);
  const auto& item = cursor->last->model();
  ASSERT_TRUE(item);
  // The last argument is true for the crosshair and false for the labels under the chart, so the
  // two texts come from different forms of dateText.
  EXPECT_EQ(cursor->last->dateStr(), YRKKLineViewController::dateText(item->date(), 7, true));
  EXPECT_EQ(cursor->last->precision(), exchange->security(code)->decimal);
  // Lifted: the crosshair stays 2.5 s.
  EXPECT_TRUE(page->isShowingCursor());
  EXPECT_FALSE(page->floatPanel()->isHidden());
  const std::string shown = page->floatPanel()->shownText();
  EXPECT_NE(shown.find(cursor->last->dateStr()), std::string::npos);
  EXPECT_NE(shown.find(NumberFormat::format_stringNoZeroWithFloatValuePrecision(item->close(), cursor->last->precision())),
            std::string::npos);
  EXPECT_FALSE(page->volMaPanel()->isHidden()) << "VOL: the volume averages in portrait";
  EXPECT_TRUE(page->tecCycle()->isHidden());
  // 2.0 s lies within the 2.5 s of grace and another 0.6 s makes 2.6, so the two checks stand on
  // either side of the limit.
  driver.advance(2.0);
  EXPECT_TRUE(page->isShowingCursor());
  driver.advance(0.6);
  EXPECT_FALSE(page->isShowingCursor());
  EXPECT_TRUE(page->floatPanel()->isHidden());
  EXPECT_FALSE(page->tecCycle()->isHidden());
  EXPECT_GE(cursor->hides, 1);
}

// A touch on any of the three cursor panels takes the crosshair away, panels included.
TEST_F(KLinePagePeer, TouchingAFloatPanelHidesTheCrosshair) {
  showFirstPage();
  auto chart = page->klineView();
  const std::pair<const char*, std::shared_ptr<ui::View>> panels[] = {
      {"bar", page->floatPanel()}, {"indicator", page->midFloatPanel()}, {"volume averages", page->volMaPanel()}};
  // Touching one panel hides the three of them, so each round needs a new long press. Asserting
  // that the panel is visible before the tap makes sure the touch is really tested on it.
  for (const auto& [name, panel] : panels) {
    SCOPED_TRACE(name);
    ui::renderToImage(*window, 1);
    ASSERT_TRUE(driver.longPress(*chart, 0.5));
    ASSERT_TRUE(page->isShowingCursor());
    ASSERT_FALSE(panel->isHidden());
    // Paints again after the long press, since the panels have only just appeared and the tap
    // needs them in their final place.
    ui::renderToImage(*window, 1);
    ASSERT_TRUE(driver.tap(*panel));
    EXPECT_FALSE(page->isShowingCursor());
    EXPECT_TRUE(page->floatPanel()->isHidden());
    EXPECT_TRUE(page->midFloatPanel()->isHidden());
    EXPECT_TRUE(page->volMaPanel()->isHidden());
    EXPECT_FALSE(page->tecCycle()->isHidden()) << "the period caption is back";
  }
}

TEST_F(KLinePagePeer, PinchZoomsInStepsAndDragDeceleratesInLandscape) {
  page->setHorizon(true);
  page->resizeViewWithStockType(1, 1);
  showFirstPage();
  auto chart = page->klineView();
  ui::renderToImage(*window, 1);
  ASSERT_TRUE(driver.pinch(*chart, 2.0));
  driver.runUntilIdle();
  const double w = page->context()->itemWidth();
  EXPECT_GT(w, 4.0);
  // The width must be 4.0 plus a whole number of 0.3 steps. Rounding can leave the difference a
  // hair below a multiple, such as 0.8999999999999999, where fmod would give almost 0.3; the added
  // 1e-9 lifts it over, leaving a remainder near 0.
  EXPECT_NEAR(std::fmod(w - 4.0 + 1e-9, 0.3), 0, 1e-6) << "steps of 0.3";
  // Zooming keeps the newest bar at the right edge.
  EXPECT_EQ(page->context()->toIndex(), 149);

  const double start = chart->contentOffset().x;
  // Dragging to the right uncovers older bars, so the offset falls, and the deceleration after the
  // lift can only lower it further or leave it.
  ASSERT_TRUE(driver.drag(*chart, 120, 0, 800));
  const double lifted = chart->contentOffset().x;
  driver.advance(2);
  EXPECT_LT(lifted, start);
  EXPECT_LE(chart->contentOffset().x, lifted) << "the motion goes on after the finger lifts";
  ui::renderToImage(*window, 1);
  EXPECT_NE(page->leftDateLabel()->text(), "");
}

TEST_F(KLinePagePeer, HoldingPreviousMovesFasterEachStep) {
  showFirstPage();
  // klineMove begins the hold and klinePage, called below on the same button, ends it.
  page->klineMove(*page->prevPage());
  // Read after the hold has begun, so the movement checked next comes from the repeated steps and
  // not from the first press.
  const int64_t from = page->context()->fromIndex();
  driver.advance(0.95);
  EXPECT_LT(page->context()->fromIndex(), from);
  EXPECT_GT(page->moveAcceleration(), 1.5);
  page->klinePage(*page->prevPage());
  // Releasing resets the acceleration to 1, so the next hold starts slowly again.
  EXPECT_DOUBLE_EQ(page->moveAcceleration(), 1.0);
  const int64_t stopped = page->context()->fromIndex();
  driver.advance(1);
  EXPECT_EQ(page->context()->fromIndex(), stopped) << "released: no more steps";
  EXPECT_NE(std::find(operations.begin(), operations.end(), 1225), operations.end());
}

TEST_F(KLinePagePeer, TheDStudyWithRightsMovesBuySellPointsAside) {
  test::ScopedUserManagement user;
  // The user is logged in before the page is shown. Without these rights the same menu row only
  // brings up the alert checked in the segment and menu test.
  user.logIn("level2-user", fnd::Value::dictionary({{kUikUserPower, 0x180}}));
  showFirstPage();
  auto chart = page->klineView();
  // Starts from the BS study, tag 11, which cannot stay beside the D study; choosing D must move
  // the pane to tag 7 and store that choice.
  chart->switchLevel2(11);
  page->setHorizon(true);
  page->resizeViewWithStockType(1, 1);
  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText("D信号"));
  driver.advance(0.3);
  EXPECT_EQ(page->tecType(), 4099);
  EXPECT_EQ(chart->level2Tag(), 7) << "BS gives way to DDX";
  EXPECT_EQ(YRKAppContext::sharedInstance().stockKLineLevel2Type(), 7u);
  EXPECT_EQ(page->tecCycle()->text(), "");
  EXPECT_TRUE(dynamic_cast<YRKDDataStrategy*>(chart->mainDataStrategy().get())) << "the study over the candles";
  EXPECT_EQ(page->technicalButton()->currentTitle(), "D信号");

  // Back in portrait, a tap cycling the Level-2 pane to BS puts VOL back below the candles.
  page->setHorizon(false);
  page->resizeViewWithStockType(1, 1);
  // Tag 10 is the study before BS. The delegate call that follows announces 11 as a tap would, and
  // the page must then give up the D study for VOL, type 1.
  chart->switchLevel2(10);
  page->marketViewWillShowLevel2WithTag(*chart, 11);
  EXPECT_EQ(page->tecType(), 1);
  EXPECT_EQ(page->technicalButton()->currentTitle(), "VOL");
}

TEST_F(KLinePagePeer, NewIndicatorParametersRebuildTheStrategiesAndWarmUpLongerAverages) {
  showFirstPage();
  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText("MACD"));
  driver.advance(0.3);
  const auto before = page->klineView()->tecDataStrategy();
  // Posts the notification the settings pages use, with the indicator's key as its object. The
  // cycles have to be stored before it, because the page reads them when it hears the
  // notification.
  const auto announce = [](const std::string& key) {
    fnd::NotificationCenter::defaultCenter().post(kYRKKLineSettingChangedNotification,
                                                  std::make_shared<YRKTecIndexKey>(key), fnd::Value());
  };
  ASSERT_TRUE(YRKAppContext_TecIndex::setTecIndexCycles({"10", "20", "5"}, "MACD"));
  announce("MACD");
  EXPECT_EQ(page->tecCycle()->text(), "(10,20,5)");
  EXPECT_NE(page->klineView()->tecDataStrategy(), before) << "a fresh strategy reads the new cycles";

  // A 250-bar average needs two more pages: asked at once, until a short page ends the paging.
  ASSERT_TRUE(YRKAppContext_TecIndex::setTecIndexCycles({"5", "10", "20", "250"}, "MA"));
  announce("MA");
  const size_t all = exchange->klines(code, quillon::peers::kSimDay, 1000, at).size();
  // The 150 bars on hand cannot fill a 250-bar average, so the page keeps asking for older bars
  // until the history ends; no scrolling takes part.
  EXPECT_TRUE(settle([&] { return page->datas().size() == all; }));
  EXPECT_EQ(page->morePageCount(), 0);
  EXPECT_EQ(page->klineView()->datas().size(), all);
  // The cycles are kept application-wide, so the defaults are put back for the tests that expect
  // captions such as (12,26,9).
  YRKAppContext_TecIndex::setTecIndexCycles({"12", "26", "9"}, "MACD");
  YRKAppContext_TecIndex::setTecIndexCycles({"5", "10", "20", "30"}, "MA");
}

TEST_F(KLinePagePeer, TheFirstShowInPortraitPointsAtTheParameterRowOnce) {
  // Undoes the mark made in SetUp, so this show counts as the first.
  fnd::UserDefaults::standard().removeObjectForKey(YRKIntroduceWindow::maskDefaultsKey(YRKKLineViewController::kGuideType));
  // Called directly and not through showFirstPage, because cover and menu must be there at once,
  // before any bars.
  page->controllerDidShow();
  auto cover = window->viewWithTag(YRKKLineViewController::kGuideOverlayTag);
  ASSERT_TRUE(cover);
  auto pop = YRKPopoverView::currentPopoverView();
  ASSERT_TRUE(pop) << "the indicator menu is open under the cover";
  EXPECT_EQ(pop->titles.back(), "参数设置");
  ui::renderToImage(*window, 1);
  driver.advance(0.3);
  // A corner of the cover, away from the menu: a touch anywhere on it is meant to dismiss it.
  ASSERT_TRUE(driver.tapAt(*cover, {5, 5}));
  EXPECT_FALSE(window->viewWithTag(YRKKLineViewController::kGuideOverlayTag)) << "the first touch takes it away";
  // The menu outlives the cover and is closed here, so the last check can prove that the second
  // show does not open it again.
  YRKPopoverView::removeAllPopoverView();
  page->controllerDidHidden();
  page->controllerDidShow();
  EXPECT_FALSE(window->viewWithTag(YRKKLineViewController::kGuideOverlayTag)) << "shown once";
  EXPECT_FALSE(YRKPopoverView::isExists());
}

// The application's current navigation controller: the test's.
class NavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> nav;
  // Returns the same controller whatever index is asked for.
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
};

TEST_F(KLinePagePeer, TheParameterRowLeadsToTheIndicatorPagesWhoseChangeRedrawsTheChart) {
  auto host = CMViewController::create<CMViewController>();
  auto shell = std::make_shared<NavigationShell>();
  shell->nav = std::make_shared<ui::NavigationController>(host);
  // The project context is shared by the whole process, so the previous shell is kept and put back
  // at the end.
  const auto keptShell = YRKProjectContext::sharedInstance().shell();
  YRKProjectContext::sharedInstance().setShell(shell);
  ui::setRootViewController(*window, shell->nav);
  driver.runUntilIdle();
  // Below the price block, as on the stock page: the menu opens upwards from its button.
  page->view()->setFrame({0, 120, 375, 460});
  host->view()->addSubview(page->view());
  showFirstPage();
  const auto choose = [&](const char* title) {
    ASSERT_TRUE(driver.tap(*page->technicalButton()));
    driver.runUntilIdle();
    ASSERT_TRUE(driver.tapText(title));
    driver.advance(0.5);
  };
  // Presses the last left item of the page's navigation bar, then gives the transition a second to
  // finish before the next page is looked up.
  const auto back = [&](ui::ViewController& from) {
    auto& top = dynamic_cast<YRKStockBaseViewController&>(from);
    auto button = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(top).back()->customView();
    std::dynamic_pointer_cast<ui::Button>(button)->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    driver.advance(1);
  };
  choose("MACD");
  ASSERT_EQ(page->tecCycle()->text(), "(12,26,9)");

  choose("参数设置");
  auto list = std::dynamic_pointer_cast<YRKKLineSettingViewController>(shell->nav->topViewController());
  ASSERT_TRUE(list) << "the indicator list over the stock page";
  // Rows are found by their tag; 1 is MACD, the same number the parameter page reports as its
  // currentType.
  auto macdRow = ui::test::find(*list->view(), ui::test::Query::withTag(1));
  ASSERT_TRUE(macdRow);
  ASSERT_TRUE(driver.tap(*macdRow));
  auto macd = std::dynamic_pointer_cast<YRKKLineSpecSettingViewController>(shell->nav->topViewController());
  ASSERT_TRUE(macd);
  ASSERT_EQ(macd->currentType(), 1);
  auto shortCycle = macd->fieldsOfSection("数据")[0];
  // The simulated keyboard types into the first responder. Selecting and deleting first replaces
  // the old 12; otherwise the new digits would be added to it.
  ASSERT_TRUE(shortCycle->becomeFirstResponder());
  ui::Keyboard::shared().selectAll();
  ui::Keyboard::shared().deleteBackward();
  ui::Keyboard::shared().type("10");
  // Nothing is confirmed explicitly: going back from the parameter page and then from the list is
  // enough for the chart to show the new cycle.
  back(*macd);
  back(*shell->nav->topViewController());
  EXPECT_EQ(shell->nav->topViewController(), host);
  EXPECT_EQ(page->tecCycle()->text(), "(10,26,9)") << "the chart heard the change";

  // The keyboard, the window's root, the shell and the cycles are each returned to their earlier
  // state, since they are not part of the page that TearDown releases.
  ui::Keyboard::shared().reset();
  ui::setRootViewController(*window, nullptr);
  YRKProjectContext::sharedInstance().setShell(keptShell);
  YRKAppContext_TecIndex::setTecIndexCycles({"12", "26", "9"}, "MACD");
}

}  // namespace YRKKLineViewControllerPeer_test
}  // namespace yrk

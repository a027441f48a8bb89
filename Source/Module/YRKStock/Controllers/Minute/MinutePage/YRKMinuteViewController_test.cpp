// The minute page against the simulated exchange, through the real market channel on loopback
// and the virtual clock: the first show asks for and draws the day (minutes, ticks from -1 count
// -17, the ten-level book, the Level-2 queues and study), the timer refreshes from the minutes
// held, pushes on "MinutePush2978" renew the last minute, the long press shows the cursor and its
// value panel, taps switch studies, the right column and the chart; goldens of the page in both
// orientations and themes.
#include "YRKMinuteViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMChartFloatPanels.h"
#include "CMRiseFallView.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/testing/ImageCompare.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPushPackageData.h"
#include "MarketDataCenterTestSupport.h"
#include "testing/MinutePageTestFixture.h"
#include "ProductListItem.h"
#include "YRKBuySellInfoItem.h"
#include "SimExchangeLevel2.h"
#include "SimExchangeMarket.h"
#include "SimExchangeServer.h"
#include "YRKMarketDataInterface+Push.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKMinuteDataStrategy.h"
#include "YRKMarketPushDataModule.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKMinuteViewController_test {

using quillon::peers::SimExchange;

// The stock page's side: records what the page reports and holds the cursor panel.
class StockPageHost : public MarketDataReceiveDelegate, public CMCursorDelegate, public MarketPopoverViewDelegate {
 public:
  bool receiveStaticData(const std::shared_ptr<MRDPackageData2939>& data, YRKMarketViewController&) override {
    if (data) ++staticData;
    return false;
  }
  void receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model, YRKMarketViewController&) override {
    details.push_back(model);
  }
  void receivePushPrice(float price, YRKMarketViewController&) override { pushedPrices.push_back(price); }
  void fireDataRequest() override { ++refreshes; }
  void marketControllerCurrentPointWithMinuteData(YRKMarketViewController&,
                                                  const std::shared_ptr<YRKDrawingMinuteFloatPanelModel>& m) override {
    cursor = m;
  }
  void marketControllerHideCursor(YRKMarketViewController&) override { ++cursorHidden; }
  void switchTrendType(const fnd::Value&) override { ++trendSwitches; }
  void expandMainCellWithHeight(double height) override { expanded.push_back(height); }
  std::shared_ptr<ui::View> cursorContainer() override { return container; }

  int staticData = 0, refreshes = 0, cursorHidden = 0, trendSwitches = 0;
  std::vector<std::shared_ptr<YRKDrawingStockDetailModel>> details;
  std::vector<float> pushedPrices;
  std::vector<double> expanded;
  std::shared_ptr<YRKDrawingMinuteFloatPanelModel> cursor;
  std::shared_ptr<ui::View> container;
};

class MinutePagePeer : public test::MinutePageExchangeTest {
 protected:
  void SetUp() override {
    MinutePageExchangeTest::SetUp();
    for (const auto& sec : exchange->securities())
      if (sec.kind == quillon::peers::kSimStock && code.empty()) code = sec.code;
    ASSERT_FALSE(code.empty());
    fnd::UserDefaults::standard().removeObjectForKey(YRKMinuteViewController::kSwitchTrendCountKey);
    YRKAppContext::sharedInstance().setStockMinuteLevel2Type(1);
    setLevel2Power(true);
    host->container = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
    host->container->setUserInteractionEnabled(false);
    window->addSubview(host->container);
  }

  static std::shared_ptr<YRKIntrospectionModel> stockConfig() {
    auto config = std::make_shared<YRKIntrospectionModel>();
    config->setMinuteType(0);
    config->setMinuteLevel2Type(2);
    config->setVolumeType(1);
    config->setRightType(1);
    config->setRightInfoClazz(kYRKRightStockLevel1View);
    config->setEnableSuperPower(true);
    return config;
  }

  // The page for the exchange's first stock, shown, with the day on the chart.
  void showPage(gfx::Rect frame = {0, 64, 375, 460}, bool horizon = false) {
    page = CMViewController::create<YRKMinuteViewController>();
    page->setDataObserver(host);
    page->setCursorDelegate(host);
    page->setPopoverDelegate(host);
    page->setTrendConfig(stockConfig());
    page->setHorizon(horizon);
    page->view()->setFrame(frame);
    window->insertSubviewAtIndex(page->view(), 0);
    page->resetWithCode(code, 1, 1);
    page->controllerDidShow();
    shownAt = clock->clock().now();
    ASSERT_TRUE(test::waitUntil([&] {
      return !page->datas().empty() && page->rightInfoView()->dataPan()[9]->price() > 0 &&
             !page->rightInfoView()->dataMing().empty();
    }));
    // The Level-2 group may be answered before the static data came: the next tick brings it.
    if (!queueShown()) pass(kLevel2Tick);
    ASSERT_TRUE(test::waitUntil([&] { return queueShown(); })) << "minutes " << page->datas().size() << ", levels " << page->rightInfoView()->dataPan().size() << ", ticks "
        << page->rightInfoView()->dataMing().size() << ", queue " << page->queueId() << ", column "
        << page->rightInfoView()->columnClass();
    fnd::RunLoop::main().runUntilIdle();
    ui::renderToImage(*window, 1);  // the panes learn where they were painted
  }
  bool queueShown() const;
  static constexpr double kLevel2Tick = YRKMinuteViewController::kLevel2RefreshInterval + 0.05;
  float price(int64_t p) const { return float(p) * std::pow(0.1f, float(exchange->security(code)->decimal)); }
  std::vector<quillon::peers::MarketPacket> sent(int16_t type) const {
    std::vector<quillon::peers::MarketPacket> out;
    for (auto& p : market.receivedPackets())
      if (p.type == type) out.push_back(p);
    return out;
  }
  // A point of the chart in window coordinates.
  gfx::Point chartPoint(double x, double y) const {
    const gfx::Rect f = page->view()->frame();
    return {f.x() + x, f.y() + y};
  }
  std::shared_ptr<StockPageHost> host = std::make_shared<StockPageHost>();
  double shownAt = 0;
};

bool MinutePagePeer::queueShown() const {
  // The stand-in keeps nothing public beyond its view; the queue id tells a 2917 reply came.
  return page->queueId() != 0;
}

TEST_F(MinutePagePeer, TheFirstShowDrawsTheDayWithTicksBookQueuesAndStudy) {
  showPage();
  const auto minutes = exchange->minuteLine(code, at.load());
  ASSERT_FALSE(minutes.empty());
  ASSERT_EQ(page->datas().size(), minutes.size());
  EXPECT_EQ(page->datas().back()->date(), minutes.back().time);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), price(minutes.back().price));
  EXPECT_EQ(page->datas().back()->volume(), minutes.back().volume);
  EXPECT_EQ(page->minView()->totalDataCount(), 241);
  EXPECT_GE(page->minuteEndPos(), 3);

  // Ticks asked from -1 with count -17.
  auto ticks = sent(2941);
  ASSERT_FALSE(ticks.empty());
  const auto& body = ticks.front().body;
  ASSERT_GE(body.size(), 6u);
  EXPECT_EQ(std::vector<uint8_t>(body.end() - 6, body.end()), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF}));

  // The Level-2 column holds ten levels a side: asks ten..one, then bids one..ten.
  const auto& pan = page->rightInfoView()->dataPan();
  ASSERT_EQ(pan.size(), 20u);
  EXPECT_EQ(pan[0]->sequence(), "卖十");
  EXPECT_EQ(pan[9]->sequence(), "卖一");
  EXPECT_EQ(pan[10]->sequence(), "买一");
  const auto queues = quillon::peers::SimExchangeLevel2::queues(*exchange, code, at.load());
  ASSERT_FALSE(queues.empty());
  const auto ask = std::find_if(queues.begin(), queues.end(), [](const auto& q) { return q.ask; });
  ASSERT_NE(ask, queues.end());
  EXPECT_FLOAT_EQ(pan[9]->price(), price(ask->price));
  EXPECT_EQ(page->queueId(), quillon::peers::SimExchangeLevel2::queryId(*exchange, code, at.load()));

  // The Level-2 pane shows the main-money direction (the stored choice) from 2923.
  EXPECT_EQ(page->minView()->level2Tag(), 1);
  EXPECT_GT(market.receivedCount(2923), 0u);
  EXPECT_TRUE(page->minView()->level2Drawing()->data());
  // The host heard the static data, the detail (the exchange's last price) and the refresh.
  EXPECT_EQ(host->staticData, 1);
  ASSERT_FALSE(host->details.empty());
  EXPECT_FLOAT_EQ(host->details.back()->price(), price(exchange->quote(code, at.load())->last));
  EXPECT_EQ(host->refreshes, 1);
  // The push of the code is registered.
  bool registered = false;
  for (const auto& [tag, reg] : sim.pusher->registrations())
    registered = registered || std::find(reg.codes.begin(), reg.codes.end(), code) != reg.codes.end();
  EXPECT_TRUE(registered);
}

TEST_F(MinutePagePeer, TheTimerAsksOnlyTheNewMinutesAndKeepsTheHeldOnes) {
  // A rate of 16 s keeps the refresh apart from the 3-second Level-2 ticks.
  YRKAppContext::sharedInstance().setRefreshRateForMinutes(16);
  showPage();
  YRKAppContext::sharedInstance().setRefreshRateForMinutes(15);
  EXPECT_EQ(page->dataTimer()->timeInterval(), 16.0);
  const auto first = page->datas().front();
  const size_t before = page->datas().size();
  const size_t fullRequests = market.receivedCount(2204);
  at = SimExchange::beijingTime(2024, 3, 5, 10, 33);
  pass(shownAt + 15.9 - clock->clock().now());
  EXPECT_EQ(host->refreshes, 1) << "not before the refresh rate";
  pass(0.2);
  ASSERT_TRUE(test::waitUntil([&] { return page->datas().size() == before + 3; }));
  EXPECT_EQ(page->datas().front(), first) << "the held minutes stay";
  EXPECT_EQ(page->datas().back()->date(), 1033);
  EXPECT_EQ(host->refreshes, 2);
  // No push came yet: the right column is asked in full again.
  EXPECT_GT(market.receivedCount(2204), fullRequests);

  // The Level-2 timer asks the book and the queues every 3 s with the last queue id (its earlier
  // asks went before the refresh on the one connection, so they are all counted by now).
  const size_t queues = market.receivedCount(2917);
  pass(3.05);
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2917) == queues + 1; }));

  // Hidden: nothing more.
  page->controllerDidHidden();
  const size_t minuteRequests = market.receivedCount(2942), queueRequests = market.receivedCount(2917);
  pass(60);
  EXPECT_EQ(market.receivedCount(2942), minuteRequests);
  EXPECT_EQ(market.receivedCount(2917), queueRequests);
}

TEST_F(MinutePagePeer, PushesRenewTheLastMinuteBetweenRefreshes) {
  showPage();
  const size_t before = page->datas().size();
  at = SimExchange::beijingTime(2024, 3, 5, 10, 31);
  ASSERT_GT(sim.pusher->pushOnce(), 0u);
  ASSERT_TRUE(test::waitUntil([&] { return !host->pushedPrices.empty(); }));
  const float pushed = price(exchange->quote(code, at.load())->last);
  EXPECT_FLOAT_EQ(host->pushedPrices.back(), pushed);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), pushed);
  EXPECT_EQ(page->datas().size(), before) << "new minutes come with the next refresh";
  EXPECT_FALSE(page->needReqPush());

  // The next refresh lives on pushes: no full right-column request. The server's counts are
  // read once every group the page sent is answered: a Level-2 group still on its way would be
  // counted half. Each Level-2 group asks one queue with its book; a full column asks the book
  // alone.
  const auto allAnswered = [&] {
    return test::waitUntil([&] { return page->dataCenter()->socketRequest()->callBackCount() == 0; });
  };
  ASSERT_TRUE(allAnswered());
  const size_t books = market.receivedCount(2204);
  const size_t queues = market.receivedCount(2917);
  page->setRefreshCounter(0);
  page->refreshMarketData();
  ASSERT_TRUE(test::waitUntil([&] { return host->refreshes == 2; }));
  ASSERT_TRUE(allAnswered());
  EXPECT_EQ(market.receivedCount(2204) - books, market.receivedCount(2917) - queues)
      << "only the Level-2 timer's book requests";

  // Hidden pages hear no pushes.
  page->controllerDidHidden();
  const size_t heard = host->pushedPrices.size();
  sim.pusher->pushOnce();
  pass(0.5);
  EXPECT_EQ(host->pushedPrices.size(), heard);
}

TEST_F(MinutePagePeer, EveryTenthRefreshCorrectsTheTicks) {
  showPage();
  const size_t asked = market.receivedCount(2941);
  page->rightViewWillShowSubViewWithTag(kYRKMinuteRightTagMing);
  page->rightInfoView()->showViewWithTag(kYRKMinuteRightTagMing);
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2941) == asked + 1; }));
  sim.pusher->pushOnce();
  ASSERT_TRUE(test::waitUntil([&] { return !page->needReqPush(); }));
  const size_t ticks = market.receivedCount(2941);
  page->setRefreshCounter(8);
  page->refreshMarketData();
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(market.receivedCount(2941), ticks) << "ninth: no correction";
  page->refreshMarketData();
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2941) == ticks + 1; }));
  EXPECT_EQ(page->refreshCounter(), 0);
}

TEST_F(MinutePagePeer, LongPressShowsTheCursorAndItsValues) {
  showPage();
  ui::test::Driver driver;
  const gfx::Rect main = page->mainRect;
  auto touch = ui::events::touchDown(*window, chartPoint(main.x() + main.width() / 10, main.midY()));
  driver.advance(0.25);
  ASSERT_TRUE(page->isShowingCursor());
  const int64_t index = page->minView()->selectedIndex();
  ASSERT_GE(index, 0);
  const auto& item = page->datas()[size_t(index)];
  ASSERT_TRUE(host->cursor);
  EXPECT_EQ(host->cursor->time(), item->date());
  EXPECT_FLOAT_EQ(host->cursor->price(), item->close());
  EXPECT_FLOAT_EQ(host->cursor->average(), item->average());
  EXPECT_FLOAT_EQ(host->cursor->lastClose(), page->minView()->data()->lastClose());
  EXPECT_FALSE(page->floatPanel()->view()->isHidden());
  EXPECT_EQ(page->floatPanel()->view()->superview(), host->container) << "in the host's cursor container";
  auto panel = std::dynamic_pointer_cast<CMMinuteStockFloatPanelView>(page->floatPanel()->view());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, 74, 375, 30})) << "the page's width, 30 high";
  EXPECT_NE(panel->shownText().find(CMMinuteStockFloatPanelView::timeText(item->date())), std::string::npos);
  EXPECT_NEAR(page->verticalCursor()->frame().x(), page->context()->centerLocationForIndex(uint64_t(index)), 1e-6);
  ASSERT_EQ(page->verticalCursor()->sections().size(), 3u) << "one section a pane";
  EXPECT_EQ(page->verticalCursor()->sections()[2]->rect(),
            gfx::Rect(0, page->level2Rect.y() + 1, 1, page->level2Rect.height() - 2));

  // Moving right follows later minutes; lifting hides it 2.5 s later.
  ui::events::touchMove(*window, touch, chartPoint(main.x() + main.width() / 5, main.midY()));
  EXPECT_GT(page->minView()->selectedIndex(), index);
  ui::events::touchUp(*window, touch);
  driver.advance(2.4);
  EXPECT_TRUE(page->isShowingCursor());
  driver.advance(0.2);
  EXPECT_FALSE(page->isShowingCursor());
  EXPECT_EQ(page->minView()->selectedIndex(), -1);
  EXPECT_EQ(host->cursorHidden, 1);
}

TEST_F(MinutePagePeer, TapsSwitchTheStudyTheColumnAndTheChart) {
  showPage();
  ui::test::Driver driver;
  // The Level-2 pane: main money -> DDX, stored as the stock choice, its data asked from 0.
  const size_t ddx = market.receivedCount(2922);
  const gfx::Rect level2 = page->level2Rect;
  ui::events::tap(*window, chartPoint(level2.midX(), level2.midY()));
  driver.advance(0.5);
  EXPECT_EQ(page->minView()->level2Tag(), 2);
  EXPECT_EQ(page->minView()->level2Drawing()->className(), "CMMinuteDDXDrawing");
  EXPECT_EQ(YRKAppContext::sharedInstance().stockMinuteLevel2Type(), 2u);
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2922) == ddx + 1; }));
  ASSERT_TRUE(test::waitUntil([&] { return page->minView()->level2Drawing()->data() &&
                                           page->minView()->level2Drawing()->data()->className() == "YRKDrawingLevel2DDXModel"; }));

  // A tap on the Level-2 column turns it to the ticks, asked again from -1, -17.
  const size_t ticks = market.receivedCount(2941);
  ASSERT_EQ(page->rightInfoView()->view()->className(), "CMMinuteRightStockLevel2View");
  ASSERT_TRUE(driver.tap(*page->rightInfoView()->view()));
  EXPECT_EQ(page->rightInfoView()->viewTag(), kYRKMinuteRightTagMing);
  EXPECT_FALSE(page->isRightPan());
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2941) == ticks + 1; }));

  // The price pane: switch to the K-line chart; the first-use tip goes after the second switch.
  const gfx::Rect main = page->mainRect;
  for (int i = 0; i < 3; ++i) {
    ui::events::tap(*window, chartPoint(main.midX(), main.midY()));
    driver.advance(0.5);
  }
  EXPECT_EQ(host->trendSwitches, 3);
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(YRKMinuteViewController::kSwitchTrendCountKey), 2);
  EXPECT_FALSE(page->minuteTip()) << "removed on the third tap";

  // The queue strip expands to 180 points (the host's cell grows by 120) and the chart gives way.
  const double chartHeight = page->minView()->frame().height();
  ASSERT_TRUE(driver.tap(*page->level2QueueView()->view()));
  EXPECT_EQ(host->expanded, (std::vector<double>{120}));
  EXPECT_EQ(page->level2QueueView()->view()->frame().height(), 180);
  EXPECT_EQ(page->minView()->frame().height(), chartHeight - 120);

  // Turning: the chart and the column slide out faded and come back where they were.
  const gfx::Rect chartFrame = page->minView()->frame();
  page->animateWhenOrientation();
  driver.advance(0.15);
  EXPECT_EQ(page->minView()->frame().x(), -chartFrame.width());
  EXPECT_NEAR(page->minView()->alpha(), 0.1, 1e-9);
  driver.advance(0.6);
  EXPECT_EQ(page->minView()->frame(), chartFrame);
  EXPECT_EQ(page->minView()->alpha(), 1);

  // Zoom out hides the right column; zoom in asks it in full.
  ASSERT_TRUE(driver.tap(*page->zoomBtn()));
  EXPECT_TRUE(page->isZoomOut());
  EXPECT_EQ(page->rightInfoView()->view()->frame().width(), 0);
  EXPECT_EQ(page->minView()->frame().width(), 375);
  ASSERT_TRUE(driver.tap(*page->zoomBtn()));
  EXPECT_EQ(page->rightInfoView()->view()->frame().width(), 125);
}

TEST_F(MinutePagePeer, TheLandscapeStudyMenuSwitchesTheLowerPane) {
  showPage({0, 0, 667, 375}, true);
  ui::test::Driver driver;
  EXPECT_TRUE(page->level2Rect.isEmpty());
  EXPECT_EQ(page->verticalCursor()->sections().size(), 2u) << "no section for the missing Level-2 pane";
  EXPECT_EQ(page->mainRect, gfx::Rect(38, 0, 667 - 119 - 76, 0.7 * 350));
  ASSERT_FALSE(page->technicalButton()->isHidden());
  ASSERT_TRUE(driver.tap(*page->technicalButton()));
  const size_t total = market.receivedCount(2924);
  ASSERT_TRUE(driver.tapText("买卖总量"));
  EXPECT_EQ(page->minView()->tecDrawing()->className(), "CMMinuteTotalBuySellDrawing");
  EXPECT_EQ(page->technicalButton()->currentTitle(), "买卖总量");
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2924) == total + 1; }));
  ASSERT_TRUE(test::waitUntil([&] { return page->datas().back()->totalBuyVol() != 0; }));

  // Quick trade is for portrait only.
  page->rightViewLongPressAtRegion({}, nullptr, true);
  EXPECT_TRUE(driver.isAlertShown());
}

TEST_F(MinutePagePeer, AMinuteLineThatStartsOverAsksEverythingAgain) {
  showPage();
  // A full reply of an overlapping earlier round (asked from 0) is no restart.
  ASSERT_GT(page->minuteEndPos(), 1);
  auto full = std::make_shared<MRDPackageData2942>();
  full->setPos(0);
  full->setTotalNum(241);
  full->setMinuteLineInfo({YRKStkMinLineItem{}, YRKStkMinLineItem{}});
  page->didReceiveData(fnd::Value::dictionary({{"2942", fnd::Value(full)}}), YRKMinuteViewController::kRefreshKey);
  EXPECT_TRUE(page->staticData());
  EXPECT_EQ(page->datas().size(), 2u);

  // A reply that begins before the minute it was asked from: the day started over.
  auto restarted = std::make_shared<MRDPackageData2942>();
  restarted->setPos(1);
  restarted->setReqTag(page->minuteEndPos() + 5);
  restarted->setTotalNum(241);
  restarted->setMinuteLineInfo({YRKStkMinLineItem{}});
  const size_t staticRequests = market.receivedCount(2939);
  page->didReceiveData(fnd::Value::dictionary({{"2942", fnd::Value(restarted)}}), YRKMinuteViewController::kRefreshKey);
  EXPECT_FALSE(page->staticData());
  EXPECT_TRUE(page->datas().empty());
  EXPECT_FALSE(page->minView()->data());
  EXPECT_EQ(page->rightInfoView()->dataPan()[9]->price(), 0) << "the empty handicap";
  EXPECT_TRUE(page->rightInfoView()->dataMing().empty());
  EXPECT_EQ(page->queueId(), 0);
  EXPECT_EQ(page->minuteEndPos(), 0);
  page->refreshMarketData();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }));
  EXPECT_EQ(market.receivedCount(2939), staticRequests + 1);

  // A group of another security is ignored whole.
  auto other = std::make_shared<MRDPackageData2939>();
  other->setCode("SZ000000");
  const auto held = page->staticData();
  page->didReceiveData(fnd::Value::dictionary({{"2939", fnd::Value(other)}, {"2942", fnd::Value(restarted)}}), "");
  EXPECT_EQ(page->staticData(), held);
  EXPECT_FALSE(page->datas().empty());
}

TEST_F(MinutePagePeer, ALongPressOnTheHandicapOffersQuickTrade) {
  showPage();
  ui::test::Driver driver;
  fnd::UserDefaults::standard().setInteger(1, "ShowTradeBarCount");
  std::vector<std::string> orders;
  YRKMinuteViewController::setQuickTradeHandler([&](int direction, const std::string& c, const std::string& price) {
    orders.push_back(std::to_string(direction) + " " + c + " " + price);
  });
  // Ask level one is row 9 of the twenty rows.
  const auto column = page->rightInfoView()->view();
  const gfx::Rect row = page->rightInfoView()->rectForIndex(9);
  ASSERT_FALSE(row.isEmpty());
  const gfx::Point at = column->convertPointToView({row.midX(), row.midY()}, window.get());
  auto touch = ui::events::touchDown(*window, at);
  driver.advance(0.6);
  ui::events::touchUp(*window, touch);
  ASSERT_TRUE(window->viewWithTag(YRKMinuteViewController::kQuickTradeOverlayTag));
  const auto& level = page->rightInfoView()->dataPan()[9];
  const std::string price = fnd::format("%.2f", double(level->price()));
  EXPECT_EQ(page->tradePrice(), price);
  ASSERT_TRUE(driver.tapText("买入"));
  EXPECT_FALSE(window->viewWithTag(YRKMinuteViewController::kQuickTradeOverlayTag));
  EXPECT_EQ(orders, (std::vector<std::string>{"0 " + code + " " + price}));
  YRKMinuteViewController::setQuickTradeHandler(nullptr);
}

TEST_F(MinutePagePeer, AMainIndexShowsItsRiseFallCountsRatiosAndCapitalFlows) {
  for (const auto& sec : exchange->securities())
    if (sec.kind == quillon::peers::kSimIndex) {
      code = sec.code;
      break;
    }
  auto config = std::make_shared<YRKIntrospectionModel>();
  config->setMinuteType(2);
  config->setIsMainIndex(true);
  config->setShowRiseFall(true);
  config->setShowCapital(true);
  page = CMViewController::create<YRKMinuteViewController>();
  page->setDataObserver(host);
  page->setTrendConfig(config);
  page->view()->setFrame({0, 0, 375, 460});
  window->insertSubviewAtIndex(page->view(), 0);
  page->resetWithCode(code, 0, 1);
  page->controllerDidShow();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty() && page->detailModel(); }));
  EXPECT_FALSE(page->rightInfoView()) << "no right column for an index";
  EXPECT_EQ(page->mainRect.width(), 375 - 32) << "the axis column on the right";
  EXPECT_EQ(page->minView()->minuteType(), kCMMinuteTypeIndex);
  const YRKTecIndexLineDataStrategyProtocol& priceStrategy = *page->minView()->mainDataStrategy();
  EXPECT_EQ(typeid(priceStrategy), typeid(YRKMinuteIndexDataStrategy));
  auto index = std::dynamic_pointer_cast<YRKDrawingIndexDetailModel>(page->detailModel());
  ASSERT_TRUE(index) << "2206 makes the index detail";
  EXPECT_GT(index->riseCount() + index->flatCount() + index->fallCount(), 0);
  EXPECT_GT(market.receivedCount(2955), 0u);
  EXPECT_GT(market.receivedCount(2965), 0u);
  // The rise/fall ratios go to the newest minutes; the price pane draws them as bars.
  EXPECT_TRUE(page->minView()->data()->isHasUpdownTrendData());
  EXPECT_FLOAT_EQ(page->datas().back()->ZDRatio(), -7);
  // Rise/fall and capital strips under the chart.
  EXPECT_EQ(page->figureStrips()->riseFallView()->frame().height(), 25);
  EXPECT_EQ(page->figureStrips()->capitalView()->frame().height(), 30);
  EXPECT_EQ(page->minView()->frame().height(), 460 - 25 - 30 - 5);
  auto riseFall = std::dynamic_pointer_cast<CMRiseFallView>(page->figureStrips()->riseFallView());
  ASSERT_TRUE(riseFall);
  EXPECT_EQ(riseFall->rise(), index->riseCount());
  EXPECT_EQ(riseFall->flat(), index->flatCount());
  EXPECT_EQ(riseFall->fall(), index->fallCount());
}

TEST_F(MinutePagePeer, NoCodeAsksNothingAndAMemoryWarningRebuildsTheViews) {
  auto bare = CMViewController::create<YRKMinuteViewController>();
  EXPECT_EQ(bare->dataTimer()->timeInterval(), 15.0) << "the default refresh rate";
  bare->controllerDidShow();
  bare->refresh();
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(market.receivedCount(2939) + market.receivedCount(2942), 0u) << "no request without a code";
  bare->controllerDidHidden();
  bare->endTimer();

  showPage();
  page->onMemoryWarnning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->minView());
  EXPECT_FALSE(page->staticData());
  sim.pusher->pushOnce();  // pushes meet a page without views
  pass(0.5);
  page->view()->setFrame({0, 64, 375, 460});
  window->insertSubviewAtIndex(page->view(), 0);
  page->resetWithCode(code, 1, 1);
  ASSERT_TRUE(page->minView());
  page->refreshMarketData();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty() && page->minView()->data(); }));
}

// A quote push of one row, as the push module hands it over.
fnd::Notification quotePush(const std::vector<std::shared_ptr<ProductListItem>>& rows) {
  auto packet = std::make_shared<MRDPackageData2978>();
  fnd::Value list = fnd::Value::array();
  for (const auto& row : rows) list.append(fnd::Value(row));
  packet->setResultData(list);
  return {YRKMinuteViewController::kPushName, nullptr, fnd::Value::dictionary({{"RspMetaData", fnd::Value(packet)}})};
}

TEST_F(MinutePagePeer, PushedLevelsAndTicksRenewTheRightColumn) {
  showPage();
  const int decimal = exchange->security(code)->decimal;
  const auto row = [&](int32_t fields, int32_t time, int64_t volume, int32_t price) {
    auto item = std::make_shared<ProductListItem>();
    item->setCode(code);
    item->setPushProperty(fields);
    item->setUpdatetime(time);
    item->setVolume(volume);
    item->setNewprice(price);
    return item;
  };
  // Levels: the held twenty keep their outer five a side; the pushed five a side go in between.
  const auto held = page->rightInfoView()->dataPan();
  auto levels = row(YRKMinuteViewController::kFieldHandicap, 103100, 1000, 1234);
  for (int n = 1; n <= 5; ++n) {
    levels->mutableBuysellitems().push_back(YRKBuySellInfoItem::itemWith(1240 + n, 100 * n));  // ask n
    levels->mutableBuysellitems().push_back(YRKBuySellInfoItem::itemWith(1240 - n, 200 * n));  // bid n
  }
  page->responsePushData(quotePush({levels}));
  const auto& pan = page->rightInfoView()->dataPan();
  ASSERT_EQ(pan.size(), 20u);
  EXPECT_EQ(pan[4], held[4]);
  EXPECT_EQ(pan[15], held[15]);
  EXPECT_EQ(pan[5]->sequence(), "卖五");
  EXPECT_FLOAT_EQ(pan[5]->price(), 1245 * std::pow(0.1f, float(decimal)));
  EXPECT_EQ(pan[10]->sequence(), "买一");
  EXPECT_FLOAT_EQ(pan[10]->volume(), 200);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), 1234 * std::pow(0.1f, float(decimal)));
  // Two rows, or another code: nothing.
  auto other = row(YRKMinuteViewController::kFieldHandicap, 103100, 1000, 999);
  other->setCode("SZ000000");
  page->responsePushData(quotePush({other}));
  page->responsePushData(quotePush({levels, levels}));
  EXPECT_FLOAT_EQ(host->pushedPrices.back(), 1234 * std::pow(0.1f, float(decimal)));

  // Ticks: the first push only remembers the quote; the same time replaces the last tick, a later
  // one is appended (the oldest dropped beyond sixteen), an earlier one dropped, a volume of 0
  // clears them.
  const size_t asked = market.receivedCount(2941);
  page->rightViewWillShowSubViewWithTag(kYRKMinuteRightTagMing);
  page->rightInfoView()->showViewWithTag(kYRKMinuteRightTagMing);
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2941) == asked + 1; }));
  ASSERT_TRUE(test::waitUntil([&] { return page->rightInfoView()->dataMing().size() == 17; }));
  const int32_t last = page->rightInfoView()->dataMing().back()->time();
  const int32_t ticks = YRKMinuteViewController::kFieldTicks;
  page->responsePushData(quotePush({row(ticks, last, 50000, 1234)}));
  EXPECT_EQ(page->rightInfoView()->dataMing().size(), 17u);
  page->responsePushData(quotePush({row(ticks, last, 50300, 1235)}));
  ASSERT_EQ(page->rightInfoView()->dataMing().size(), 17u);
  EXPECT_FLOAT_EQ(page->rightInfoView()->dataMing().back()->volume(), 300);
  page->responsePushData(quotePush({row(ticks, last + 1, 50700, 1236)}));
  ASSERT_EQ(page->rightInfoView()->dataMing().size(), 17u) << "the oldest went";
  EXPECT_EQ(page->rightInfoView()->dataMing().back()->time(), last + 1);
  EXPECT_FLOAT_EQ(page->rightInfoView()->dataMing().back()->volume(), 400);
  page->responsePushData(quotePush({row(ticks, last - 5, 50900, 1236)}));
  EXPECT_EQ(page->rightInfoView()->dataMing().back()->time(), last + 1);
  page->responsePushData(quotePush({row(ticks, last + 2, 0, 1236)}));
  EXPECT_TRUE(page->rightInfoView()->dataMing().empty());
}

// --- A minute of pushes: ten a second through the real channel, on the virtual clock.

class MinutePagePushStream : public MinutePagePeer {
 protected:
  static constexpr int kPushesASecond = 10;

  // The page for `config`, shown at `at`, with the day drawn and the right column filled.
  void showWith(const std::shared_ptr<YRKIntrospectionModel>& config) {
    page = CMViewController::create<YRKMinuteViewController>();
    page->setDataObserver(host);
    page->setCursorDelegate(host);
    page->setPopoverDelegate(host);
    page->setTrendConfig(config);
    page->view()->setFrame({0, 64, 375, 460});
    window->insertSubviewAtIndex(page->view(), 0);
    page->resetWithCode(code, 1, 1);
    page->controllerDidShow();
    ASSERT_TRUE(test::waitUntil([&] {
      const auto& pan = page->rightInfoView()->dataPan();
      return !page->datas().empty() && pan.size() == 20 && pan[9]->price() > 0;
    }));
    fnd::RunLoop::main().runUntilIdle();
  }

  // Waits until the exchange holds the page's subscription with `fieldSet` as its second set.
  bool subscribed(int32_t fieldSet) {
    return test::waitUntil([&] {
      const auto regs = sim.pusher->registrations();
      const auto reg = regs.find(YRKMarketDataInterfacePush::kPushTagDataCenter);
      return reg != regs.end() && reg->second.fieldMask2 == uint32_t(fieldSet) &&
             reg->second.codes == std::vector<std::string>{code};
    });
  }

  // Pushes ten times a second for `seconds` of virtual time from `at` on: the exchange's clock
  // follows the virtual one in whole seconds, the timers fire as they fall due, and every push
  // reaches the page (the host hears its price) before the next goes out. `check` runs after
  // each push; answers the number of pushes it failed.
  int streamPushes(int seconds, const std::function<bool()>& check) {
    const int64_t start = at.load();
    int failed = 0;
    for (int i = 1; i <= seconds * kPushesASecond; ++i) {
      clock->clock().advance(1.0 / kPushesASecond);
      at = start + i / kPushesASecond;
      fnd::RunLoop::main().runUntilIdle();
      const size_t heard = host->pushedPrices.size();
      // The page's registration is pushed on the page's connection; a client of another program
      // that finds this port (one a server of its own had before) registers on a connection of its
      // own and changes nothing here.
      const size_t written = sim.pusher->pushOnce();
      if (written == 0 || !test::waitUntil([&] { return host->pushedPrices.size() == heard + 1; })) {
        ADD_FAILURE() << "push " << i << " did not reach the page: written " << written << ", registrations "
                      << sim.pusher->registrations().size() << ", connections accepted "
                      << market.connectionCount() << ", prices heard " << host->pushedPrices.size() - heard;
        return failed + 1;
      }
      if (!check()) ++failed;
    }
    return failed;
  }

  bool pricesFollowTheExchange() {
    const float last = price(exchange->quote(code, at.load())->last);
    return host->pushedPrices.back() == last && page->datas().back()->close() == last;
  }

  // The value of an expandable integer as the client reads it.
  static int64_t expanded(int64_t volume) {
    const uint32_t word = quillon::peers::SimExchangeServer::expandWord(volume);
    return int64_t(word & 0x3FFFFFFFu) << (4 * (word >> 30));
  }
};

TEST_F(MinutePagePushStream, TickPushesForAMinuteRenewThePriceAndAddTheMinutesTrade) {
  at = SimExchange::beijingTime(2024, 3, 5, 10, 30, 30);
  showPage();
  page->rightViewWillShowSubViewWithTag(kYRKMinuteRightTagMing);
  page->rightInfoView()->showViewWithTag(kYRKMinuteRightTagMing);
  ASSERT_TRUE(subscribed(YRKMinuteViewController::kFieldTicks));
  ASSERT_TRUE(test::waitUntil([&] { return page->rightInfoView()->dataMing().size() == 17; }));
  const YRKMingModelList before = page->rightInfoView()->dataMing();
  ASSERT_LT(before.back()->time(), 103100);
  const auto q0 = *exchange->quote(code, SimExchange::beijingTime(2024, 3, 5, 10, 30, 59));
  const auto q1 = *exchange->quote(code, SimExchange::beijingTime(2024, 3, 5, 10, 31, 30));
  ASSERT_NE(q0.volume, q1.volume) << "the minute 10:31 trades";

  EXPECT_EQ(streamPushes(60, [&] { return pricesFollowTheExchange(); }), 0);
  EXPECT_EQ(host->pushedPrices.size(), 600u);
  EXPECT_FALSE(page->needReqPush());

  // The pushes of one minute carry the same volume: the only new trade is the one of 10:31, the
  // difference of the day volumes, at the bid when no volume was added at the bid; the oldest
  // tick made room for it.
  const YRKMingModelList& ticks = page->rightInfoView()->dataMing();
  ASSERT_EQ(ticks.size(), 17u);
  for (size_t i = 0; i + 1 < ticks.size(); ++i) {
    EXPECT_EQ(ticks[i]->time(), before[i + 1]->time()) << i;
    EXPECT_EQ(ticks[i]->volume(), before[i + 1]->volume()) << i;
  }
  const auto& tick = *ticks.back();
  EXPECT_EQ(tick.time(), 103100);
  EXPECT_FLOAT_EQ(tick.price(), price(q1.last));
  EXPECT_FLOAT_EQ(tick.volume(), float(expanded(q1.volume) - expanded(q0.volume)));
  EXPECT_EQ(tick.isBuy(), q1.volume - q1.outerVolume == q0.volume - q0.outerVolume);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), price(q1.last));
}

TEST_F(MinutePagePushStream, BookPushesForAMinuteRenewThePriceAndTheFiveLevels) {
  // Without the Level-2 rights the handicap lives on the pushed order book.
  setLevel2Power(false);
  auto config = stockConfig();
  config->setEnableSuperPower(false);
  at = SimExchange::beijingTime(2024, 3, 5, 10, 30, 30);
  showWith(config);
  ASSERT_EQ(page->rightInfoView()->viewTag(), kYRKMinuteRightTagPan);
  ASSERT_TRUE(subscribed(YRKMinuteViewController::kFieldHandicap));
  const YRKPanModelList held = page->rightInfoView()->dataPan();
  const size_t books = market.receivedCount(2204);

  // The held twenty keep their outer five a side; levels one to five a side follow the exchange.
  const auto bookFollowsTheExchange = [&] {
    const auto& pan = page->rightInfoView()->dataPan();
    const auto book = exchange->orderBook(code, at.load(), 5);
    bool same = pan.size() == 20 && book.asks.size() == 5 && book.bids.size() == 5;
    for (size_t n = 0; same && n < 5; ++n) {
      same = pan[n] == held[n] && pan[15 + n] == held[15 + n] && pan[9 - n]->price() == price(book.asks[n].price) &&
             pan[9 - n]->volume() == float(book.asks[n].volume) && pan[10 + n]->price() == price(book.bids[n].price) &&
             pan[10 + n]->volume() == float(book.bids[n].volume);
    }
    return same && pricesFollowTheExchange();
  };
  const auto bookAt = [&](int second) {
    return exchange->orderBook(code, SimExchange::beijingTime(2024, 3, 5, 10, 30, 30) + second, 5);
  };
  ASSERT_NE(bookAt(0).asks, bookAt(60).asks) << "the book moves within the minute";

  EXPECT_EQ(streamPushes(60, bookFollowsTheExchange), 0);
  EXPECT_EQ(host->pushedPrices.size(), 600u);
  EXPECT_EQ(market.receivedCount(2204), books) << "no book is asked while pushes come";
  const auto& pan = page->rightInfoView()->dataPan();
  EXPECT_EQ(pan[9]->sequence(), "卖一");
  EXPECT_EQ(pan[10]->sequence(), "买一");
  EXPECT_FLOAT_EQ(pan[10]->price(), price(bookAt(60).bids[0].price));
}

// --- Goldens: the page as the stock page shows it, filled from the exchange.

void checkGolden(ui::Window& window, const std::string& name) {
  const gfx::Image image = ui::renderToImage(window, 1);
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  EXPECT_TRUE(gfx::test::matchesGolden(image, goldens / (name + ".png"), 8, 0.01)) << name;
  const auto out = quillon::gallery::galleryFolder();
  if (!out.empty()) {
    std::filesystem::create_directories(out / "MinutePage");
    image.writePng((out / "MinutePage" / (name + ".png")).string());
  }
}

// The gallery's name for the page family (scripts/gallery.sh runs Gallery_*).
class Gallery_MinutePage : public MinutePagePeer {};

TEST_F(Gallery_MinutePage, PortraitAndLandscapeInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  at = SimExchange::beijingTime(2024, 3, 5, 14, 10);
  showPage({0, 0, 375, 460});
  window->setFrame({0, 0, 375, 460});
  host->container->setFrame(gfx::Rect::zero());
  window->setBackgroundColor(quillon::gallery::themeColor(420));
  checkGolden(*window, "MinutePage_portrait_light");
  themes.changeThemeWithIndex(0);
  window->setBackgroundColor(quillon::gallery::themeColor(420));
  checkGolden(*window, "MinutePage_portrait_dark");

  page->setHorizon(true);
  page->view()->setFrame({0, 0, 667, 375});
  window->setFrame({0, 0, 667, 375});
  page->resizeViewWithStockType(1, 1);
  checkGolden(*window, "MinutePage_landscape_dark");
  themes.changeThemeWithIndex(1);
  window->setBackgroundColor(quillon::gallery::themeColor(420));
  checkGolden(*window, "MinutePage_landscape_light");
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKMinuteViewController_test
}  // namespace yrk

// The stock page's table, comment input and landscape mode, against the simulated exchange over
// the real market channel (community requests answered by the loopback sub-interface peer):
// the rows of each tab and orientation with the content block's rows behind the chart, the title
// turning into the price line, the comment input following the scroll direction, loading more
// past the end, the news tab's red point, comments with their review notice and refusals, the
// period bar and self-stock button of landscape, and goldens of four kinds of securities in both
// orientations and themes.
#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "CMMarketHorizonNavBar.h"
#include "CMChartFloatPanels.h"
#include "CMDodEdarGuideOverlay.h"
#include "CMMinuteDetailView.h"
#include "CMSegmentControl.h"
#include "CommonFileFunc.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "KeyedArchiver.h"
#include "LocalWebSite.h"
#include "StockMenuBaseExtend.h"
#include "SMSideMenuController.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "DLUserManagementTestSupport.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/Animation.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKIndexContributeViewController.h"
#include "YRKLoginCallbackPageTestSupport.h"
#include "YRKMinuteRedPointManager.h"
#include "YRKPopoverView.h"
#include "YRKTitleView.h"
#include "YRKTradeLightningOrders.h"
#include "YRKUIThemeManger.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebSocketModule.h"
#include "YrkTgdpAdvertisementView.h"
#include "WebSocketServer.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKTrendViewController_test {

using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfacePeerJson;
using quillon::peers::WebSocketServer;
using test::waitUntil;
using test::StockPageTest;

// A content block with two sections: three rows under the tab row and `tailRows` more in its own
// section; it records what the page asks of it.
class FakeBlock : public CMextendBaseObject {
 public:
  int64_t tailRows = 30;
  std::vector<ui::IndexPath> cells, selected;
  std::vector<std::string> posted;
  int loadMores = 0, refreshes = 0, pulls = 0;
  // A row the block has no cell for, and one whose cell it makes without a reuse identifier.
  ui::IndexPath noCell{-1, -1}, plainCell{-1, -1};

  int64_t numberOfSections() override { return 1; }
  int64_t numberOfRows(int64_t section) override { return section == 2 ? 3 : section == 3 ? tailRows : 0; }
  double heightForRowAtIndex(const ui::IndexPath&) override { return 40; }
  double heightForSectionView(int64_t section) override { return section == 3 ? 20 : 10; }
  ui::ViewPtr sectionHeaderView(int64_t section) override {
    return std::make_shared<ui::View>(gfx::Rect{0, 0, 375, heightForSectionView(section)});
  }
  double fixedHeightForSection() override { return 30; }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView&, const ui::IndexPath& ip) override {
    cells.push_back(ip);
    if (ip == noCell) return nullptr;
    if (ip == plainCell) {
      auto cell = std::make_shared<ui::TableViewCell>();
      cell->setBackgroundColor(gfx::Color(1, 0, 0));
      return cell;
    }
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "fake");
    cell->textLabel()->setText("行 " + std::to_string(ip.section) + "-" + std::to_string(ip.row));
    return cell;
  }
  void tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override { selected.push_back(ip); }
  void loadMoreData() override { ++loadMores; }
  void refreshExtendContent() override { ++refreshes; }
  void pullRefreshContent() override { ++pulls; }
  void refreshFloorListAfterSubmitTopicWithString(const std::string& text) override { posted.push_back(text); }
};

class FakeFactory : public StockMenuBlockFactory {
 public:
  std::shared_ptr<CMextendBaseObject> largeSingle(const std::string&) override { return std::make_shared<FakeBlock>(); }
  std::shared_ptr<CMextendBaseObject> stockBar() override { return std::make_shared<FakeBlock>(); }
};

class StockPageTableTest : public StockPageTest {
 protected:
  void SetUp() override {
    previous = StockMenuBlockFactory::shared();
    StockMenuBlockFactory::setShared(std::make_shared<FakeFactory>());
    StockPageTest::SetUp();
  }
  void TearDown() override {
    StockPageTest::TearDown();
    StockMenuBlockFactory::setShared(previous);
  }

  std::shared_ptr<YRKTrendViewController> page() const { return container()->curTrend(); }
  std::shared_ptr<FakeBlock> block() const { return std::dynamic_pointer_cast<FakeBlock>(page()->selectSegmentObj()); }
  ui::TableView& table() const { return *page()->tableView(); }
  void tapTab(int32_t type) {
    const auto& tabs = page()->trendConfig().segmentTypes;
    const auto it = std::find(tabs.begin(), tabs.end(), type);
    ASSERT_NE(it, tabs.end()) << type;
    auto& row = *page()->segmentView();
    ASSERT_TRUE(driver.tapAt(row, row.segmentRegionAtIndex(int64_t(it - tabs.begin())).center()));
    driver.advance(0.5);
  }
  double rowHeight(int64_t section, int64_t row) const { return table().rectForRowAtIndexPath({section, row}).height(); }
  bool inputShown() const {
    auto p = page();
    return !p->inputView()->isHidden() && p->inputView()->frame().y() == p->view()->bounds().height() - 45;
  }
  // The operation ids recorded since the test began.
  std::vector<int64_t> operations() const {
    std::vector<int64_t> ids;
    const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
    for (size_t i = 0; i < list.count(); ++i)
      if (auto item = list[i].objectAs<subType103Item>()) ids.push_back(item->funcId());
    return ids;
  }

  // How often an operation was recorded (the module counts repeats of an id and code in one entry).
  int64_t uses(int64_t id) const {
    int64_t n = 0;
    const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
    for (size_t i = 0; i < list.count(); ++i)
      if (auto item = list[i].objectAs<subType103Item>(); item && item->funcId() == id) n += item->usetimes();
    return n;
  }

  std::shared_ptr<StockMenuBlockFactory> previous;
};

TEST_F(StockPageTableTest, TheRowsFollowTheTabWithTheBlockBehindTheChartRow) {
  open(0);
  auto p = page();
  auto b = block();
  ASSERT_TRUE(b) << "the large-order block of an A share's minute tab";
  const double tableHeight = table().bounds().height();
  EXPECT_EQ(table().numberOfSections(), 4);
  EXPECT_EQ(table().numberOfRowsInSection(0), 0);
  ASSERT_EQ(table().numberOfRowsInSection(1), 2);
  EXPECT_EQ(rowHeight(1, 0), 70);
  EXPECT_EQ(rowHeight(1, 1), 5);
  ASSERT_EQ(table().numberOfRowsInSection(2), 4) << "the chart row, then the block's three";
  EXPECT_EQ(rowHeight(2, 0), tableHeight - 104 - 30) << "the chart keeps the block's fixed part visible";
  EXPECT_EQ(p->minuteController()->view()->frame().height(), tableHeight - 104 - 30);
  EXPECT_EQ(rowHeight(2, 1), 40);
  EXPECT_EQ(table().rectForHeaderInSection(2).height(), 29);
  EXPECT_EQ(table().rectForHeaderInSection(3).height(), 20);
  EXPECT_TRUE(p->minuteController()->view()->isDescendantOf(p->mainCell().get()));
  // The block is asked for its rows under the chart with the table's own row numbers.
  table().setContentOffset({0, 300});
  driver.runUntilIdle();
  ASSERT_FALSE(b->cells.empty());
  for (const auto& ip : b->cells) EXPECT_FALSE(ip.section == 2 && ip.row == 0);
  table().tapRowAtIndexPath({2, 0});
  table().tapRowAtIndexPath({2, 1});
  EXPECT_EQ(b->selected, (std::vector<ui::IndexPath>{{2, 1}})) << "the chart row is not the block's";
  // Each refresh round of the chart ends in the block's refresh.
  const int refreshes = b->refreshes;
  p->fireDataRequest();
  EXPECT_EQ(b->refreshes, refreshes + 1);

  // The stock bar: no chart row, the block's header under the tab row, the input instead of the tool bar.
  tapTab(kSegmentStockBar);
  auto bar = block();
  ASSERT_TRUE(bar);
  EXPECT_NE(bar, b);
  EXPECT_EQ(table().numberOfRowsInSection(2), 3);
  EXPECT_EQ(table().rectForHeaderInSection(2).height(), 29 + 10);
  EXPECT_TRUE(inputShown());
  EXPECT_TRUE(container()->marqueeView()->isHidden());
  table().tapRowAtIndexPath({2, 0});
  EXPECT_EQ(bar->selected, (std::vector<ui::IndexPath>{{2, 0}}));
  // Pull-down refresh on a block tab goes to the block.
  p->onRefresh();
  EXPECT_EQ(bar->pulls, 1);

  tapTab(kSegmentKLine);
  EXPECT_EQ(table().numberOfRowsInSection(2), 1) << "the chart row over an empty block";
  EXPECT_TRUE(p->klineController()->view()->isDescendantOf(p->mainCell().get()));
  EXPECT_TRUE(p->inputView()->isHidden());
  EXPECT_FALSE(container()->marqueeView()->isHidden());
  tapTab(kSegmentMinute);
  EXPECT_EQ(block(), b) << "a tab's block is made once per security";
  EXPECT_EQ(table().numberOfRowsInSection(2), 4);
}

// A row the block gives no cell for is a plain cell "empty" in the page's background; a cell
// of the block keeps its own look, with or without a reuse identifier.
TEST_F(StockPageTableTest, ARowWithoutACellIsAPlainEmptyCellAndTheBlocksCellsKeepTheirLook) {
  open(0);
  auto b = block();
  ASSERT_TRUE(b);
  b->noCell = {2, 1};
  b->plainCell = {2, 2};
  table().reloadData();
  table().setContentOffset({0, 300});
  driver.runUntilIdle();
  auto empty = table().cellForRowAtIndexPath({2, 1});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->reuseIdentifier(), "empty");
  EXPECT_EQ(empty->backgroundColor(), quillon::gallery::themeColor(420));
  auto plain = table().cellForRowAtIndexPath({2, 2});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->backgroundColor(), gfx::Color(1, 0, 0)) << "the block's own background";
}

// At 375 x 667: a page on the stock-bar tab has the comment input at the bottom of the screen in
// place of the tool bar; a swipe to a page on another tab brings the tool bar back under a pager
// 45 points shorter, and the swipe back takes it away again.
TEST_F(StockPageTableTest, SwipesBetweenTheStockBarAndAnotherTabSwapTheToolBarAndTheInput) {
  open(1);
  auto c = container();
  const auto inWindow = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  const auto toolBarShown = [&] {
    EXPECT_FALSE(c->marqueeView()->isHidden());
    EXPECT_EQ(inWindow(*c->marqueeView()), (gfx::Rect{0, 622, 375, 45}));
    EXPECT_EQ(inWindow(*c->circleControl()), (gfx::Rect{0, 64, 375, 558}));
    EXPECT_EQ(inWindow(*page()->view()), (gfx::Rect{0, 64, 375, 558}));
  };
  const auto inputShownInstead = [&] {
    EXPECT_TRUE(c->marqueeView()->isHidden());
    EXPECT_EQ(inWindow(*c->circleControl()), (gfx::Rect{0, 64, 375, 603}));
    EXPECT_EQ(inWindow(table()), (gfx::Rect{0, 64, 375, 603}));
    EXPECT_FALSE(page()->inputView()->isHidden());
    EXPECT_EQ(inWindow(*page()->inputView()), (gfx::Rect{0, 622, 375, 45}));
  };
  toolBarShown();
  tapTab(kSegmentStockBar);
  inputShownInstead();
  auto bar = page();
  swipe(ui::test::Driver::Direction::Left);
  ASSERT_EQ(c->stockIndex(), 2u);
  EXPECT_EQ(page()->segmentType(), kSegmentMinute);
  toolBarShown();
  swipe(ui::test::Driver::Direction::Right);
  ASSERT_EQ(page(), bar);
  EXPECT_EQ(page()->segmentType(), kSegmentStockBar);
  inputShownInstead();
}

// The adviser's notice is section 0's header for the stock it was asked for; a page given another
// stock drops it at once and shows that stock's own notice once it has come.
TEST_F(StockPageTableTest, TheAdviserNoticeHeadsThePageOfItsOwnStockOnly) {
  quillon::peers::LocalWebSite site("", exchange);
  ASSERT_TRUE(site.start(0));
  fnd::UserDefaults::standard().setString(site.base(), YrkTgdpAdvertisementView::kServerKey);
  struct ForgetServer {
    ~ForgetServer() { fnd::UserDefaults::standard().removeObjectForKey(YrkTgdpAdvertisementView::kServerKey); }
  } forget;
  open(0);
  auto p = page();
  auto noticeShown = [&] {
    driver.runUntilIdle(0.05);
    return table().rectForHeaderInSection(0).height() == YrkTgdpAdvertisementView::kHeight;
  };
  ASSERT_TRUE(waitUntil(noticeShown, 30));
  EXPECT_EQ(p->tgdpView()->code(), items[0]->code());
  EXPECT_TRUE(p->tgdpView()->isDescendantOf(&table()));

  auto other = std::make_shared<YRKStockModel>();
  other->setName(items[1]->name());
  other->setCode(items[1]->code());
  other->setType(1);
  p->resetWithItem(other, true);
  EXPECT_EQ(table().rectForHeaderInSection(0).height(), 0) << "no notice of the stock before";
  ASSERT_TRUE(waitUntil(noticeShown, 30));
  EXPECT_NE(p->tgdpView()->noticeLabel()->text().find(items[1]->name()), std::string::npos)
      << p->tgdpView()->noticeLabel()->text();
}

TEST_F(StockPageTableTest, ScrollingTurnsTheTitleMovesTheInputAndLoadsMore) {
  open(0);
  auto p = page();
  auto title = p->titleView();
  table().setContentOffset({0, 71});
  driver.advance(0.5);
  EXPECT_TRUE(title->isShowingPriceInfo()) << "the price row has scrolled away";
  table().setContentOffset({0, 70});
  driver.advance(0.5);
  EXPECT_FALSE(title->isShowingPriceInfo());

  tapTab(kSegmentStockBar);
  ASSERT_TRUE(inputShown());
  // Offsets in turn, and whether the input shows after each: only a move of more than 50 points
  // from the last mark counts, down hiding the input and up showing it.
  const struct {
    double y;
    bool shown;
  } moves[] = {{50, true}, {51, false}, {80, false}, {2, false}, {0.5, true}, {50, true}, {50.6, false},
               {0.7, false}, {0.5, true}};
  for (const auto& m : moves) {
    table().setContentOffset({0, m.y});
    driver.advance(0.5);
    EXPECT_EQ(inputShown(), m.shown) << "at " << m.y << " (mark " << p->oldContentOffset() << ")";
  }

  // Past the end of the content by more than 20 points: more of the block.
  auto b = block();
  const double end = table().contentSize().height - table().bounds().height();
  ASSERT_GT(end, 200);
  b->loadMores = 0;
  table().setContentOffset({0, end + 20});
  EXPECT_EQ(b->loadMores, 0);
  table().setContentOffset({0, end + 21});
  EXPECT_EQ(b->loadMores, 1);
}

// The tab row stays pinned at the top of the table while the block's rows scroll under it; it
// covers them with its own background in both themes, so no row shows through its titles.
TEST_F(StockPageTableTest, ThePinnedTabRowCoversTheRowsScrollingUnderIt) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  open(0);
  tapTab(kSegmentStockBar);
  // Far enough that the block's first rows lie under the pinned row, not so far that the next
  // section's header pushes it away.
  const gfx::Rect header = table().rectForHeaderInSection(YRKExtendContentTable::kTabSection);
  table().setContentOffset({0, header.y() + 25});
  driver.advance(0.5);
  auto& bar = *page()->segmentView();
  for (const uint64_t theme : {uint64_t(1), uint64_t(0)}) {
    SCOPED_TRACE(theme == 1 ? "light" : "dark");
    themes.changeThemeWithIndex(theme);
    driver.advance(0.5);
    const gfx::Color background = quillon::gallery::themeColor(431);
    EXPECT_EQ(background.a, 1) << "the tab row's background is opaque";
    const gfx::Rect shown = bar.convertRectToView(bar.bounds(), nullptr);
    const gfx::Rect list = table().convertRectToView(table().bounds(), nullptr);
    ASSERT_NEAR(shown.y(), list.y(), 0.5) << "the tab row is pinned at the top of the list";
    const gfx::Image shot = ui::renderToImage(*window, 1);
    // Between the first two titles, clear of the edge lines: only the row's background.
    const gfx::Rect first = bar.segmentRegionAtIndex(0);
    for (const double x : {first.x() + 3, first.maxX() - 3}) {
      const gfx::Color seen = shot.colorAt(int(shown.x() + x), int(shown.y() + first.midY()));
      EXPECT_NEAR(seen.r, background.r, 1.5 / 255) << x;
      EXPECT_NEAR(seen.g, background.g, 1.5 / 255) << x;
      EXPECT_NEAR(seen.b, background.b, 1.5 / 255) << x;
    }
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(StockPageTableTest, TheMainIndexMoreTabOpensItsMenuWithoutBeingSelected) {
  auto entry = YRKTrendContainerViewController::trendForShow(1);
  entry->resetWithNameCodeStockType("上证指数", "SH000001", 0);
  driver.advance(1);
  waitForChart();
  auto p = page();
  EXPECT_EQ(p->trendConfig().segmentTitles, (std::vector<std::string>{"分时", "K线", "资讯", "股吧", "更多"}));
  tapTab(kSegmentMore);
  EXPECT_EQ(p->segmentType(), kSegmentMinute) << "the more tab is never selected";
  auto menu = YRKPopoverView::currentPopoverView();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->titles, (std::vector<std::string>{"龙虎榜", "指数贡献"}));
  ASSERT_TRUE(driver.tapText("指数贡献"));
  driver.advance(1);
  auto pushed = std::dynamic_pointer_cast<YRKIndexContributeViewController>(shell->nav->topViewController());
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->code(), "SH000001");
}

// The news tab's red point: shown for a security with news until its news tab is opened that
// day, then gone for that security only.
TEST_F(StockPageTableTest, TheNewsTabsRedPointGoesOnceTheNewsAreOpened) {
  auto& redPoints = YRKMinuteRedPointManager::sharedInstance();
  const auto forget = [] {
    CommonFileFunc::removeFilePath(YRKMinuteRedPointManager::dayFilePath());
    CommonFileFunc::removeFilePath(YRKMinuteRedPointManager::listFilePath());
  };
  forget();
  redPoints.loadData();
  items[0]->setNoteCount(2);
  items[1]->setNoteCount(1);
  open(0);
  const auto redPoint = [&]() -> ui::View* {
    for (const auto& v : page()->segmentView()->subviews())
      if (v->frame().size == gfx::Size{6, 6} && v->backgroundColor() == gfx::Color(1, 0, 0)) return v.get();
    return nullptr;
  };
  const auto newsTab = [&] {
    const auto& tabs = page()->trendConfig().segmentTypes;
    return page()->segmentView()->segmentRegionAtIndex(int64_t(std::find(tabs.begin(), tabs.end(), kSegmentNews) - tabs.begin()));
  };
  ASSERT_TRUE(redPoint());
  EXPECT_FALSE(redPoint()->isHidden());
  EXPECT_TRUE(newsTab().contains(redPoint()->frame().origin)) << "on the news tab";

  tapTab(kSegmentNews);
  EXPECT_TRUE(redPoint()->isHidden());
  EXPECT_TRUE(redPoints.assertRedPointCode(items[0]->code()));
  tapTab(kSegmentMinute);

  swipe(ui::test::Driver::Direction::Left);
  ASSERT_EQ(page()->code(), items[1]->code());
  ASSERT_TRUE(redPoint());
  EXPECT_FALSE(redPoint()->isHidden()) << "the next security's news are still unread";
  swipe(ui::test::Driver::Direction::Left);
  ASSERT_EQ(page()->code(), items[2]->code());
  EXPECT_TRUE(!redPoint() || redPoint()->isHidden()) << "no news, no red point";
  swipe(ui::test::Driver::Direction::Right);
  swipe(ui::test::Driver::Direction::Right);
  ASSERT_EQ(page()->code(), items[0]->code());
  EXPECT_TRUE(!redPoint() || redPoint()->isHidden()) << "read today";
  forget();
  redPoints.loadData();
}

TEST_F(StockPageTableTest, ThePriceBlockOpensTheQuoteDetailCardOfItsKind) {
  open(0);
  auto p = page();
  ASSERT_TRUE(driver.tap(*p->priceInfoView()->detailBtn()));
  driver.runUntilIdle();
  auto overlay = window->viewWithTag(9199);
  ASSERT_TRUE(overlay);
  auto card = p->detailView();
  ASSERT_TRUE(card);
  auto pop = std::dynamic_pointer_cast<ui::KeyframeAnimation>(card->layer()->animationForKey("pop"));
  ASSERT_TRUE(pop) << "the card pops in";
  EXPECT_EQ(pop->keyTimes(), (std::vector<double>{0, 0.35, 0.7, 1}));
  EXPECT_EQ(card->className(), "CMMinuteDetailView") << "a stock's card";
  EXPECT_EQ(card->frame().size, (gfx::Size{375 * 0.8, 667 * 0.5}));
  EXPECT_EQ(card->center(), overlay->center());
  const auto ops = operations();
  EXPECT_NE(std::find(ops.begin(), ops.end(), 20210), ops.end());
  // The first touch on the dimming view takes it away.
  ASSERT_TRUE(driver.tapAt(*overlay, {10, 10}));
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(9199));
}

// An index and a listed fund open the cards of their kinds with the price block's model; the
// card's own close control takes the dimming view away.
TEST_F(StockPageTableTest, IndexAndFundPricesOpenTheCardsOfTheirKind) {
  struct Case {
    const char* code;
    int32_t type;
    const char* cardClass;
  } cases[] = {{"SH000001", 0, "CMMinuteIndexDetailView"}, {"SH510100", 2, "CMMinuteGradingFundDetailView"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto entry = YRKTrendContainerViewController::trendForShow(1);
    entry->resetWithNameCodeStockType("", c.code, c.type);
    driver.advance(1);
    ASSERT_TRUE(container());
    waitForChart();
    auto p = page();
    ASSERT_TRUE(driver.tap(*p->priceInfoView()->detailBtn()));
    driver.runUntilIdle();
    auto card = p->detailView();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->className(), c.cardClass);
    EXPECT_EQ(card->detail(), p->priceInfoView()->data());
    const auto rows = card->rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows[0].left.value, "--") << rows[0].left.label << ": the price (index) or limit-up price (fund)";
    ASSERT_TRUE(driver.tap(*card->closeButton()));
    driver.advance(0.5);
    EXPECT_FALSE(window->viewWithTag(9199));
    container()->handleNaviBack(nullptr);
    driver.advance(1);
  }
}

// --- Live rooms, against the loopback push service.

constexpr char kPushAppId[] = "0123456789abcdef0123456789abcdef";
constexpr char kPushKey[] = "Tk3yAbc12345";
constexpr char kPushKeyId[] = "k1test00";

class StockPageLiveRoomTest : public StockPageTableTest {
 protected:
  void SetUp() override {
    StockPageTableTest::SetUp();
    server.setTokenSecret(kPushAppId, kPushKey, kPushKeyId);
    ASSERT_TRUE(server.start());
    // The subscription's own answer carries version "0": the module drops it.
    server.setAnswerer("/ilvb/tiplist", [](const WebSocketServer::Command& c) {
      return std::vector<std::string>{rooms(c.qid(), "0", {"不该出现"})};
    });
    YRKWebSocketSettings settings;
    settings.host = "127.0.0.1";
    settings.port = server.port();
    settings.appId = kPushAppId;
    settings.signingKey = kPushKey;
    settings.keyId = kPushKeyId;
    YRKWebSocketModule::Services services;
    services.browserValidToken = [] { return std::string("BT7"); };
    module = YRKWebSocketModule::create(services, settings);
    module->startService();
    ASSERT_TRUE(waitUntil([&] { return server.openCount() == 1 && server.commands().size() >= 4; }, 10));
    YRKTrendHooks hooks = YRKTrendViewController::hooks();
    hooks.isFastNetwork = [this] { return fast; };
    hooks.webSocket = module;
    hooks.openLiveRoom = [this](YRKTrendViewController&, const OwnerInfoPtr& room) { opened.push_back(room->ownerName()); };
    YRKTrendViewController::setHooks(hooks);
    YRKAppContext::sharedInstance().setShowMinuteRB(true);
    YRKIntroduceWindow::maskHasShowWithType(YRKTrendViewController::kLiveRoomGuideType);
  }
  void TearDown() override {
    StockPageTableTest::TearDown();
    module->endService();
    module.reset();
    server.stop();
  }

  // A live-room answer of the push service.
  static std::string rooms(const std::string& qid, const std::string& version, const std::vector<std::string>& owners) {
    fnd::Value list = fnd::Value::array();
    for (const auto& name : owners)
      list.append(fnd::Value::dictionary({{"OwnerName", name}, {"TypeName", "直播"}, {"RoomOnlineNumber", "12"}, {"ClickUrl", "http://127.0.0.1:1/room"}}));
    const fnd::Value payload = fnd::Value::dictionary({{"Version", version}, {"OwnerList", list}});
    return WebSocketServer::envelope(
        qid, 0, fnd::Value::dictionary({{"Id", 1}, {kWSPayloadTipList, fnd::Value::array({payload})}}));
  }
  // The stock page's live-room commands the service received.
  std::vector<std::string> liveRoomCommands() const {
    std::vector<std::string> texts;
    for (const auto& c : server.commands())
      if (c.path == "/ilvb/tiplist" || c.text == "/cancel?qid=QidMineHot") texts.push_back(c.text);
    return texts;
  }
  std::vector<std::string> shownRooms() const {
    std::vector<std::string> names;
    for (const auto& room : page()->rbView()->itemDatas()) names.push_back(room->ownerName());
    return names;
  }
  // Pushes an answer and waits until the page holds `version`.
  void push(const std::string& version, const std::vector<std::string>& owners) {
    server.pushToAll(rooms("QidMineHot", version, owners));
    ASSERT_TRUE(waitUntil([&] { return page()->rbVersion() == version; }, 10)) << version;
  }

  WebSocketServer server;
  std::shared_ptr<YRKWebSocketModule> module;
  bool fast = true;
  std::vector<std::string> opened;
};

TEST_F(StockPageLiveRoomTest, OnASlowNetworkOrWithTheSettingOffNoRoomsAreAskedFor) {
  fast = false;
  open(0);
  EXPECT_FALSE(page()->needReqRb());
  fast = true;
  YRKAppContext::sharedInstance().setShowMinuteRB(false);
  page()->hideTrend();
  page()->showTrend();
  EXPECT_FALSE(page()->needReqRb());
  driver.runUntilIdle();
  EXPECT_TRUE(liveRoomCommands().empty());
  EXPECT_TRUE(page()->rbView()->isHidden());
}

TEST_F(StockPageLiveRoomTest, NewVersionsRenewTheRoomsVersionZeroIsDroppedAndTheSubscriptionEndsWithThePage) {
  open(0);
  const std::string code = items[0]->code();
  ASSERT_TRUE(waitUntil([&] { return !liveRoomCommands().empty(); }, 10));
  EXPECT_EQ(liveRoomCommands()[0], "/ilvb/tiplist?type=kline&sub=1&qid=QidMineHot&version=0&usertoken=BT7&obj=" + code);
  auto rb = page()->rbView();
  EXPECT_EQ(rb->defaultFrame(), (gfx::Rect{284, 0, 91, 70})) << "over the right end of the price row";

  // The subscription's answer (version "0") changes nothing; a new version fills the carousel.
  driver.advance(0.5);
  EXPECT_EQ(page()->rbVersion(), "0");
  EXPECT_TRUE(rb->isHidden());
  push("v1", {"甲", "乙"});
  EXPECT_EQ(shownRooms(), (std::vector<std::string>{"甲", "乙"}));
  EXPECT_FALSE(rb->isHidden());
  driver.advance(3.1);
  EXPECT_EQ(rb->currentIdx(), 1u) << "the carousel turns";
  push("v2", {"丙"});
  EXPECT_EQ(shownRooms(), std::vector<std::string>{"丙"});
  ASSERT_EQ(rb->placedViews().size(), 1u);
  ASSERT_TRUE(driver.tap(*rb->placedViews().front()));
  EXPECT_EQ(opened, std::vector<std::string>{"丙"});

  // Landscape hides the carousel whatever arrives; portrait shows the latest rooms.
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(page()->isHorizon());
  EXPECT_TRUE(rb->isHidden());
  push("v3", {"丁", "戊"});
  EXPECT_TRUE(rb->isHidden());
  driver.rotate(ui::DeviceOrientation::Portrait);
  EXPECT_FALSE(rb->isHidden());
  EXPECT_EQ(shownRooms(), (std::vector<std::string>{"丁", "戊"}));

  // Hidden, the page cancels; shown again it asks with the version it holds.
  page()->hideTrend();
  EXPECT_FALSE(rb->isRotationPending());
  page()->showTrend();
  ASSERT_TRUE(waitUntil([&] { return liveRoomCommands().size() >= 3; }, 10));
  EXPECT_EQ(liveRoomCommands()[1], "/cancel?qid=QidMineHot");
  EXPECT_EQ(liveRoomCommands()[2], "/ilvb/tiplist?type=kline&sub=1&qid=QidMineHot&version=v3&usertoken=BT7&obj=" + code);

  // Leaving the stock page ends the subscription; later answers reach no page.
  auto left = page();
  container()->handleNaviBack(nullptr);
  driver.advance(1);
  ASSERT_TRUE(waitUntil([&] { return liveRoomCommands().size() >= 4; }, 10));
  EXPECT_EQ(liveRoomCommands().back(), "/cancel?qid=QidMineHot");
  server.pushToAll(rooms("QidMineHot", "v4", {"己"}));
  driver.advance(0.5);
  EXPECT_EQ(left->rbVersion(), "v3");
}

TEST_F(StockPageLiveRoomTest, TheFirstRoomsEverShownBringTheGuideOnceTwoTouchesFoldTheCarouselAndCloseIt) {
  fnd::UserDefaults::standard().removeObjectForKey("YRK_Mask_2");
  open(0);
  push("v1", {"甲", "乙"});
  auto guide = std::dynamic_pointer_cast<CMDodEdarGuideOverlay>(window->viewWithTag(9199));
  ASSERT_TRUE(guide);
  auto rb = page()->rbView();
  EXPECT_EQ(guide->cutOut(), rb->superview()->convertRectToView(rb->defaultFrame(), window.get()));
  EXPECT_EQ(guide->hint()->frame(), (gfx::Rect{guide->cutOut().x() - 185.5, guide->cutOut().midY() - 11.25, 170.5, 22.5}));
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_liverooms_guide_expand");

  ASSERT_TRUE(driver.tapAt(*guide, {20, 400}));
  driver.runUntilIdle();
  EXPECT_EQ(rb->status(), 1) << "opened";
  EXPECT_EQ(guide->cutOut(), rb->superview()->convertRectToView(rb->frame(), window.get()));
  EXPECT_EQ(guide->cutOut().width(), 375) << "every anchor on the screen";
  EXPECT_EQ(guide->hint()->frame().size, (gfx::Size{126.5, 21}));
  EXPECT_GE(guide->hint()->frame().y(), guide->cutOut().maxY());
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_liverooms_guide_shrink");
  ASSERT_TRUE(driver.tapAt(*guide, {20, 400}));
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(9199));

  push("v2", {"丙"});
  EXPECT_FALSE(window->viewWithTag(9199)) << "once per installation";
}

TEST_F(StockPageLiveRoomTest, ASwipeMovesTheSubscriptionToTheNewSecurityFromVersionZero) {
  open(1);
  push("v1", {"甲"});
  swipe(ui::test::Driver::Direction::Left);
  ASSERT_EQ(page()->code(), items[2]->code());
  ASSERT_TRUE(waitUntil([&] { return liveRoomCommands().size() >= 3; }, 10));
  const auto texts = liveRoomCommands();
  EXPECT_EQ(texts[1], "/cancel?qid=QidMineHot");
  EXPECT_EQ(texts[2], "/ilvb/tiplist?type=kline&sub=1&qid=QidMineHot&version=0&usertoken=BT7&obj=" + items[2]->code());
  EXPECT_TRUE(page()->rbView()->itemDatas().empty()) << "the new page starts empty";
}

// The carousel over the price row, in both themes.
class Gallery_StockPageLiveRooms : public StockPageLiveRoomTest {};

TEST_F(Gallery_StockPageLiveRooms, TheCarouselOverThePriceRowInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  open(1);
  push("v1", {"王明远", "李清"});
  driver.runUntilIdle();
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_liverooms_light");
  themes.changeThemeWithIndex(0);
  driver.runUntilIdle();
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_liverooms_dark");
  themes.changeThemeWithIndex(start);
}

TEST_F(StockPageTableTest, TheScreenshotShowsThePageFromItsTopAndKeepsTheScroll) {
  open(0);
  table().setContentOffset({0, 120});
  const gfx::Image shot = container()->screenShot();
  EXPECT_EQ(shot.size().width, 375);
  EXPECT_EQ(shot.size().height, 667);
  EXPECT_EQ(table().contentOffset().y, 120);
}

// --- Comments through the community interface

class StockPageCommentTest : public StockPageTableTest {
 protected:
  void SetUp() override {
    StockPageTableTest::SetUp();
    registerWebMarketJsonClasses();
    installSubInterfaceParser();
    KeyedArchiver::removeArchiverFileWithKey(YRKTrendViewController::kCommitSuccessKey);
    user.logIn("ann");
    user.user->saveServerToken("tok-ann");
    answer(0, "");
    open(0);
    tapTab(kSegmentStockBar);
    toastsBefore = ui::ToastCenter::shared().shownTexts().size();
  }
  // The toasts shown since the test began.
  std::vector<std::string> toasts() const {
    const auto& all = ui::ToastCenter::shared().shownTexts();
    return std::vector<std::string>(all.begin() + int64_t(std::min(toastsBefore, all.size())), all.end());
  }
  void TearDown() override {
    if (auto alert = page() ? page()->lastAlert() : nullptr) alert->dismissWithClickedButtonIndex(0, false);
    StockPageTableTest::TearDown();
  }
  // The community's answer to a comment topic (its type is in the data part of the request).
  void answer(int64_t errorNum, const std::string& errmsg) {
    json.setItemHandler(3005, 113, 0, [errorNum, errmsg](const fnd::Value&, const fnd::Value& data) {
      if (data.stringFor("type") != "2") return fnd::Value();
      return SubInterfacePeerJson::plainItem(
          SubInterfacePeerJson::header(113, 2, fnd::Value::dictionary({{"error", errorNum}, {"msg", errmsg}})),
          fnd::Value::dictionary());
    });
  }
  // Types the text, sends it and lets time pass until `shown` holds (what the page shows for
  // the answer, or for a refusal before sending).
  void send(const std::string& text, const std::function<bool()>& shown) {
    auto input = page()->inputView();
    if (!input->textView()->isFirstResponder()) {
      ASSERT_TRUE(input->textView()->becomeFirstResponder());
    }
    input->textView()->setText("");
    ASSERT_TRUE(ui::Keyboard::shared().type(text));
    ASSERT_TRUE(driver.tap(*input->commitButton()));
    ASSERT_TRUE(test::waitUntil([&] {
      driver.advance(0.1);
      return shown();
    }, 10)) << text;
  }
  std::function<bool()> alertSays(const std::string& message) const {
    return [this, message] { return page()->lastAlert() && page()->lastAlert()->isVisible() && page()->lastAlert()->message() == message; };
  }
  std::function<bool()> toastSays(const std::string& text) const {
    return [this, text] {
      const auto t = toasts();
      return !t.empty() && t.back() == text;
    };
  }

  size_t toastsBefore = 0;
  test::ScopedUserManagement user;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
};

TEST_F(StockPageCommentTest, AnAcceptedCommentShowsTheReviewNoticeUntilAcknowledgedThenTheToast) {
  send("看好后市", alertSays(YRKTrendViewController::kReviewNotice));
  const auto sent = json.requestItems(3005);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["header"].stringFor("service"), "113");
  EXPECT_EQ(sent[0]["header"].stringFor("client"), "1");
  const fnd::Value data = sent[0]["data"];
  EXPECT_EQ(data.stringFor("type"), "2");
  EXPECT_EQ(data.stringFor("stock"), items[0]->code());
  EXPECT_EQ(data.stringFor("content"), "看好后市");
  EXPECT_EQ(data.stringFor("token"), "tok-ann") << "the session token goes with the write";
  EXPECT_EQ(block()->posted, std::vector<std::string>{"看好后市"});
  EXPECT_EQ(page()->inputView()->textView()->text(), "") << "the input is emptied";
  auto alert = page()->lastAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "提示");
  EXPECT_EQ(alert->message(), YRKTrendViewController::kReviewNotice);
  EXPECT_TRUE(alert->isVisible());

  // "我知道了" stores the flag: from now on only the toast.
  ASSERT_TRUE(driver.answerAlert("我知道了"));
  driver.runUntilIdle();
  auto acknowledged = page()->lastAlert();
  send("再说一句", toastSays("评论成功"));
  EXPECT_EQ(page()->lastAlert(), acknowledged) << "no further notice";
  EXPECT_FALSE(driver.isAlertShown());
  EXPECT_EQ(toasts(), std::vector<std::string>{"评论成功"});
  EXPECT_EQ(block()->posted, (std::vector<std::string>{"看好后市", "再说一句"}));
  const auto ops = operations();
  EXPECT_NE(std::find(ops.begin(), ops.end(), 1137), ops.end()) << "statistics of a comment";
}

TEST_F(StockPageCommentTest, TheInputRidesOnTheKeyboardWhileEditing) {
  auto input = page()->inputView();
  const gfx::Rect resting = input->frame();
  ASSERT_TRUE(driver.tap(*input->textView()));
  driver.runUntilIdle();
  ASSERT_TRUE(input->textView()->isFirstResponder());
  EXPECT_EQ(input->convertRectToView(input->bounds(), nullptr).maxY(), 667 - 216) << "just over the keyboard";
  input->registFirstRespond();
  driver.runUntilIdle();
  EXPECT_EQ(input->frame(), resting);
}

TEST_F(StockPageCommentTest, RefusedTextsAndServerRefusals) {
  // Nothing typed: the bar's send button stays off. 141 UTF-16 units: refused before sending.
  EXPECT_FALSE(page()->inputView()->commitButton()->isEnabled());
  EXPECT_FALSE(driver.tap(*page()->inputView()->commitButton()));
  page()->selectMutilInputViewType(*page()->inputView(), 0);
  ASSERT_TRUE(page()->lastAlert());
  EXPECT_EQ(page()->lastAlert()->message(), "话题内容不能为空");
  page()->lastAlert()->clickButton(0);
  std::string long141;
  for (int i = 0; i < 141; ++i) long141 += "字";
  send(long141, alertSays("内容不超过140字"));
  EXPECT_EQ(page()->lastAlert()->message(), "内容不超过140字");
  page()->lastAlert()->clickButton(0);
  EXPECT_TRUE(json.requestItems(3005).empty());
  EXPECT_EQ(page()->inputView()->textView()->text(), long141) << "a refused text stays for editing";
  // A guest is asked to log in first; nothing goes out and the text stays.
  user.user->saveUserInfo(fnd::Value::dictionary({{kUikIsLogin, false}}));
  send("游客", [&] { return window->viewWithTag(9199) && !ui::test::findAll(*window->viewWithTag(9199), ui::test::Query::withText(CMLogTentionView::kPostText)).empty(); });
  EXPECT_TRUE(json.requestItems(3005).empty());
  EXPECT_EQ(page()->inputView()->textView()->text(), "游客");
  CMLogTentionView::removeOverlay();
  user.logIn("ann");
  user.user->saveServerToken("tok-ann");
  // Exactly 140 goes out.
  send(long141.substr(0, 140 * 3), alertSays(YRKTrendViewController::kReviewNotice));
  ASSERT_EQ(json.requestItems(3005).size(), 1u);
  page()->lastAlert()->clickButton(0);

  // The server's refusals: its message, the fixed toast without one, the log-in prompt.
  answer(1, "内容含有敏感词");
  send("一", alertSays("内容含有敏感词"));
  EXPECT_EQ(page()->lastAlert()->message(), "内容含有敏感词");
  EXPECT_EQ(page()->lastAlert()->tag(), 1003);
  page()->lastAlert()->clickButton(0);
  answer(1, "");
  send("二", toastSays("话题发表失败"));
  EXPECT_EQ(toasts(), std::vector<std::string>{"话题发表失败"});
  bool loginShown = false;
  YRKTrendHooks hooks = YRKTrendViewController::hooks();
  hooks.showLogin = [&] { loginShown = true; };
  YRKTrendViewController::setHooks(hooks);
  answer(2, "");
  // The bar's own cover (tag 9199 too) gives way to the prompt, and the bar's later clean-up
  // leaves the prompt alone.
  const auto promptShown = [&] {
    auto overlay = window->viewWithTag(9199);
    return overlay && ui::test::findAll(*overlay, ui::test::Query::withText(CMLogTentionView::kPostText)).size() == 1;
  };
  send("三", promptShown);
  driver.advance(1.0);
  EXPECT_TRUE(promptShown());
  EXPECT_EQ(page()->inputView()->textView()->text(), "") << "emptied whatever the answer";
  ASSERT_TRUE(driver.tapText("快速登录"));
  EXPECT_TRUE(loginShown);
  EXPECT_FALSE(window->viewWithTag(9199));
  EXPECT_EQ(block()->posted.size(), 1u) << "only the accepted comment went into the list";
}

// The application's login page: it never leaves by itself; whoever pushed it binds what its
// login and its back button do.
class LoginPage : public test::StandInLoginPage<CMViewController> {
  FND_CLASS(LoginPage)
};

class LoginShell : public test::QuoteListNavigationShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return CMViewController::create<LoginPage>();
  }
};

class StockPageLoginTest : public StockPageCommentTest {
 protected:
  StockPageLoginTest() { shell = std::make_shared<LoginShell>(); }
};

// "快速登录" of the prompt a refusal for a guest brings pushes the application's login page; a
// login or its back button returns to the stock page.
TEST_F(StockPageLoginTest, QuickLoginPushesTheLoginPageWhichALoginOrBackTakesAwayAgain) {
  auto c = container();
  answer(2, "");
  const auto promptShown = [&] { return bool(driver.findText("快速登录")); };
  for (const bool login : {true, false}) {
    SCOPED_TRACE(login ? "logged in" : "backed out");
    send(login ? "三" : "四", promptShown);
    ASSERT_TRUE(driver.tapText("快速登录"));
    driver.advance(1);
    auto page = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
    ASSERT_TRUE(page) << "the login page is pushed";
    login ? page->loggedIn() : page->backPressed();
    driver.advance(1);
    EXPECT_EQ(shell->nav->topViewController(), c);
    if (shell->nav->topViewController() != c) shell->nav->popToViewController(c, false);
    driver.runUntilIdle();
  }
}

// --- Landscape

class StockPageLandscapeTest : public StockPageTableTest {};

TEST_F(StockPageLandscapeTest, TheChartFillsTheScreenWithThePeriodBarAndSelfStockButton) {
  // Any lightning menu will do: the page closes it before it turns.
  struct MenuStandIn {
    MenuStandIn() {
      YRKTradeLightningOrders::setMenuMaker(
          [](const gfx::Rect& frame) -> std::shared_ptr<ui::View> { return std::make_shared<ui::View>(frame); });
    }
    ~MenuStandIn() { YRKTradeLightningOrders::setMenuMaker(nullptr); }
  } menuStandIn;
  open(1);
  auto p = page();

  // On a block tab the page does not turn.
  tapTab(kSegmentNews);
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  EXPECT_FALSE(container()->isHorizon());
  driver.rotate(ui::DeviceOrientation::Portrait);
  tapTab(kSegmentMinute);
  container()->willUseFastTrade();
  ASSERT_TRUE(window->viewWithTag(YRKTradeLightningOrders::kMenuTag));
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(container()->isHorizon());
  ASSERT_TRUE(p->isHorizon());
  EXPECT_FALSE(window->viewWithTag(YRKTradeLightningOrders::kMenuTag)) << "the lightning menu closes before the turn";
  EXPECT_FALSE(YRKTradeLightningOrders::currentTrend());
  const gfx::Rect page = p->view()->bounds();
  EXPECT_EQ(page.width(), 667);
  EXPECT_EQ(p->tableView()->frame(), (gfx::Rect{0, 40, page.width(), page.height() - 40 - 38}));
  EXPECT_EQ(table().numberOfRowsInSection(1), 0);
  EXPECT_EQ(table().numberOfRowsInSection(2), 1) << "only the chart row";
  EXPECT_EQ(table().numberOfRowsInSection(3), 0);
  EXPECT_EQ(table().rectForHeaderInSection(2).height(), 0);
  EXPECT_EQ(rowHeight(2, 0), page.height() - 78);
  EXPECT_TRUE(container()->marqueeView()->isHidden());
  EXPECT_TRUE(shell->nav->isNavigationBarHidden());
  ASSERT_TRUE(p->navBar());
  ASSERT_TRUE(p->horizonSegment());
  EXPECT_EQ(p->horizonSegment()->sectionTitles(), (std::vector<std::string>{"分时", "日K", "周K", "月K", "分钟"}));
  EXPECT_EQ(p->horizonSegment()->selectedSegmentIndex(), 0);

  // "15分钟" from the period menu: the K-line tab with that cycle.
  auto& bar = *p->horizonSegment();
  ASSERT_TRUE(driver.tapAt(bar, bar.segmentRegionAtIndex(4).center()));
  driver.advance(0.5);
  ASSERT_TRUE(p->periodMenu());
  EXPECT_EQ(p->periodMenu()->titles, (std::vector<std::string>{"1分钟", "5分钟", "15分钟", "30分钟", "60分钟"}));
  const int64_t periodMenuUses = uses(1060), klineUses = uses(1053);
  ASSERT_TRUE(driver.tapText("15分钟"));
  driver.advance(0.5);
  EXPECT_FALSE(YRKPopoverView::isExists());
  EXPECT_EQ(p->segmentType(), kSegmentKLine);
  EXPECT_EQ(p->klineController()->currentTimeCycle(), "15分钟");
  EXPECT_EQ(p->horizonSegment()->sectionTitles()[4], "15分钟");
  EXPECT_EQ(p->horizonSegment()->selectedSegmentIndex(), 4);
  // The K-line tab's statistics (1053) and the period menu's (1060).
  EXPECT_EQ(uses(1053), klineUses + 1);
  EXPECT_EQ(uses(1060), periodMenuUses + 1);
  // "周K" keeps the K-line tab on a weekly cycle and the bar's own titles.
  ASSERT_TRUE(driver.tapAt(bar, bar.segmentRegionAtIndex(2).center()));
  driver.advance(0.5);
  EXPECT_EQ(p->klineController()->currentTimeCycle(), "周K");
  EXPECT_EQ(p->horizonSegment()->sectionTitles()[4], "分钟");

  // The self-stock button adds, then removes.
  auto button = p->selfStockButton();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->currentTitle(), "添加自选");
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_TRUE(selfStocks->assertIsSelfStockWith(items[1]->code()));
  EXPECT_EQ(button->currentTitle(), "删除自选股");
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_FALSE(selfStocks->assertIsSelfStockWith(items[1]->code()));
  EXPECT_EQ(button->currentTitle(), "添加自选股");

  // Swiping is off in landscape; back in portrait everything returns.
  // What the application's navigation controller posts before it pops to its root.
  fnd::NotificationCenter::defaultCenter().post("kCMNavigationControllerWillPopToRootNotification", shell->nav);
  driver.runUntilIdle();
  EXPECT_EQ(ui::Screen::main().orientation(), ui::DeviceOrientation::Portrait) << "popping to the root turns back";
  EXPECT_FALSE(p->isHorizon());
  EXPECT_FALSE(p->navBar());
  EXPECT_FALSE(p->horizonBottomView());
  EXPECT_EQ(p->tableView()->frame(), p->view()->bounds());
  EXPECT_EQ(table().numberOfRowsInSection(1), 2);
  EXPECT_FALSE(container()->marqueeView()->isHidden());
  EXPECT_FALSE(shell->nav->isNavigationBarHidden());
}

// The landscape views on a 375 x 667 phone (a 667 x 375 page), and the period bar opening on the
// K-line chart's cycle: a minute cycle as its fifth item, selected; a day, week or month cycle
// selects its own item.
TEST_F(StockPageLandscapeTest, TheLandscapeBarsFrameTheChartAndThePeriodBarOpensOnTheChartsCycle) {
  open(1);
  auto p = page();
  tapTab(kSegmentKLine);
  struct Case {
    int cycle;
    std::string fifth;
    int64_t selected;
  };
  for (const Case& c : {Case{2, "5分钟", 4}, Case{8, "分钟", 2}, Case{7, "分钟", 1}}) {
    SCOPED_TRACE(c.cycle);
    p->klineController()->switchKLineCycle(c.cycle);
    driver.runUntilIdle();
    driver.rotate(ui::DeviceOrientation::LandscapeLeft);
    ASSERT_TRUE(p->isHorizon());
    EXPECT_EQ(p->view()->bounds(), (gfx::Rect{0, 0, 667, 375}));
    ASSERT_TRUE(p->navBar() && p->horizonBottomView() && p->horizonSegment() && p->selfStockButton());
    EXPECT_EQ(p->navBar()->frame(), (gfx::Rect{0, 0, 667, 40}));
    const CMMinuteStockFloatPanelView* panel = nullptr;
    for (const auto& v : p->view()->subviews())
      if (auto* found = dynamic_cast<CMMinuteStockFloatPanelView*>(v.get())) panel = found;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->frame(), (gfx::Rect{0, 10, 667, 30}));
    EXPECT_TRUE(panel->isHidden()) << "until the cursor shows";
    EXPECT_EQ(p->horizonBottomView()->frame(), (gfx::Rect{0, 375 - 38, 667, 38}));
    const double f = (667 - 5) / 6.0;
    const auto near = [](const gfx::Rect& a, const gfx::Rect& b) {
      return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 &&
             std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
    };
    EXPECT_TRUE(near(p->horizonSegment()->frame(), {0, 0, 5 * f, 38}));
    EXPECT_EQ(p->horizonSegment()->tag(), 898989);
    EXPECT_TRUE(near(p->selfStockButton()->frame(), {5 * f + 5, 0, f, 38}));
    EXPECT_EQ(p->horizonSegment()->sectionTitles(), (std::vector<std::string>{"分时", "日K", "周K", "月K", c.fifth}));
    EXPECT_EQ(p->horizonSegment()->selectedSegmentIndex(), c.selected);
    driver.rotate(ui::DeviceOrientation::Portrait);
    ASSERT_FALSE(p->isHorizon());
  }
}

TEST_F(StockPageLandscapeTest, TheSideMenuLeftViewStepsAsideForTheTurnAndTheSelfStockButtonIsAHairline) {
  // The application's window: the side menu over the navigation controller.
  auto left = CMViewController::create<CMViewController>();
  auto side = SMSideMenuController::initWithRootVC(shell->nav, left);
  ui::setRootViewController(*window, side);
  driver.runUntilIdle();
  auto leftView = left->view();
  open(1);
  EXPECT_FALSE(side->enableGesture()) << "no side swipe over the stock page";

  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(container()->isHorizon());
  EXPECT_TRUE(leftView->isHidden()) << "hidden for the turn";
  EXPECT_TRUE(ui::Application::sharedApplication().isStatusBarHidden());
  driver.advance(0.2);
  EXPECT_TRUE(leftView->isHidden());
  driver.advance(0.2);
  EXPECT_FALSE(leftView->isHidden()) << "back 0.3 s after the turn";
  ASSERT_TRUE(page()->selfStockButton());
  EXPECT_DOUBLE_EQ(page()->selfStockButton()->layer()->borderWidth(), 0.3) << "a 667-point phone";

  // Leaving for another page and coming back in landscape keeps the bars hidden.
  container()->viewWillDisappear(false);
  EXPECT_TRUE(side->enableGesture());
  ui::Application::sharedApplication().setStatusBarHidden(false);
  container()->viewWillAppear(false);
  EXPECT_TRUE(ui::Application::sharedApplication().isStatusBarHidden());
  EXPECT_TRUE(shell->nav->isNavigationBarHidden());
  EXPECT_FALSE(side->enableGesture());
  EXPECT_TRUE(container()->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::LandscapeRight));
  EXPECT_FALSE(container()->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::PortraitUpsideDown));

  driver.rotate(ui::DeviceOrientation::Portrait);
  driver.advance(0.5);
  EXPECT_FALSE(leftView->isHidden());
  ui::setRootViewController(*window, shell->nav);
  driver.runUntilIdle();
}

TEST_F(StockPageLandscapeTest, AStatusBarFrameChangeResizesThePortraitLayoutOnly) {
  open(1);
  auto c = container();
  auto changeTo = [&](double height) {
    fnd::Notification note{fnd::UIApplicationWillChangeStatusBarFrameNotification, nullptr,
                           fnd::Value::dictionary({{fnd::UIApplicationStatusBarFrameUserInfoKey,
                                                    fnd::Value::array({0, 0, 375, height})}})};
    fnd::NotificationCenter::defaultCenter().post(note);
    driver.runUntilIdle();
  };
  changeTo(40);  // an in-call bar
  EXPECT_EQ(c->view()->frame().height(), 667 - 40 - 44);
  EXPECT_EQ(c->circleControl()->frame().height(), 667 - 40 - 44 - 45);
  EXPECT_EQ(c->marqueeView()->frame().y(), 667 - 40 - 44 - 45);
  changeTo(0);
  EXPECT_EQ(c->view()->frame().height(), 667 - 40 - 44) << "a bar of no height changes nothing";

  // On the stock-bar tab the tool bar is hidden and the pager keeps the whole height.
  tapTab(kSegmentStockBar);
  changeTo(20);
  EXPECT_EQ(c->view()->frame().height(), 667 - 20 - 44);
  EXPECT_EQ(c->circleControl()->frame().height(), 667 - 20 - 44);
  tapTab(kSegmentMinute);

  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(c->isHorizon());
  const gfx::Rect landscape = c->circleControl()->frame();
  changeTo(40);
  EXPECT_EQ(c->circleControl()->frame(), landscape) << "the landscape chart keeps the screen";
}

// --- Kinds of securities: each gets the tabs, price block and right panel of its kind.

TEST_F(StockPageTest, EachKindOfSecurityGetsTheTabsPriceBlockAndRightPanelOfItsKind) {
  fnd::UserDefaults::standard().setString("1", YRKTrendViewController::kHKNoticeKey);
  struct Case {
    const char* kind;
    std::string code;
    int32_t type;
    std::vector<std::string> tabs;
    int32_t infoType;
    const char* rightPanel;
  };
  const std::vector<Case> cases = {
      {"A share", items[1]->code(), 1, {"分时", "K线", "资讯", "F10", "股吧", "更多"}, 0, "CMMinuteRightStockLevel1View"},
      {"main index", "SH000001", 0, {"分时", "K线", "资讯", "股吧", "更多"}, 4, "CMMinuteRightIndexView"},
      {"listed fund", "SH510100", 2, {"分时", "K线", "F10", "公告"}, 9, "CMMinuteRightStockLevel1View"},
      {"graded fund", "SZ150100", 3, {"分时", "K线"}, 8, "CMMinuteRightStockView"},
      {"Hong Kong share", "HK00100", 1, {"分时", "K线", "F10"}, 1, "CMMinuteRightStockHKView"},
      {"US share", "NSQNTR", 1, {"分时", "K线"}, 1, "CMMinuteRightStockAbroadView"},
      {"futures", "SFIF2501", 7, {"分时", "K线", "F10"}, 2, "CMFuturesRightView"},
      {"option", "SH10000100", 5, {"分时", "K线"}, 8, "CMMinuteRightStockView"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto entry = YRKTrendContainerViewController::trendForShow(1);
    entry->resetWithNameCodeStockType("", c.code, c.type);
    driver.advance(1);
    ASSERT_TRUE(container());
    waitForChart();
    auto page = container()->curTrend();
    EXPECT_EQ(page->segmentView()->sectionTitles(), c.tabs);
    EXPECT_EQ(page->priceInfoView()->type(), c.infoType);
    const auto& right = page->minuteController()->rightInfoView();
    ASSERT_TRUE(right);
    EXPECT_EQ(right->columnClass(), c.rightPanel);
    // The title names the security the exchange knows under the code.
    EXPECT_EQ(page->titleView()->nameLabel()->text(), exchange->security(c.code)->name);
    container()->handleNaviBack(nullptr);
    driver.advance(1);
  }
}

// --- Pushed prices: the price block and the title follow the exchange.

TEST_F(StockPageTest, PushedPricesRenewThePriceBlockAndTheTitle) {
  at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30, 30);
  open(1);
  auto page = container()->curTrend();
  const std::string code = page->code();
  const auto& sec = *exchange->security(code);
  ASSERT_TRUE(test::waitUntil([&] {
    for (const auto& [tag, reg] : wired.pusher->registrations())
      if (std::find(reg.codes.begin(), reg.codes.end(), code) != reg.codes.end()) return true;
    return false;
  })) << "the minute chart subscribes to its security's pushes";
  const auto priceText = [&](int32_t last) {
    return fnd::format("%.*f", int(sec.decimal), last / std::pow(10.0, sec.decimal));
  };
  std::set<std::string> seen;
  const int64_t start = at.load();
  for (int second = 1; second <= 30; ++second) {
    clock->clock().advance(1);
    at = start + second;
    fnd::RunLoop::main().runUntilIdle();
    const std::string expected = priceText(exchange->quote(code, at.load())->last);
    ASSERT_EQ(wired.pusher->pushOnce(), 1) << second;
    ASSERT_TRUE(test::waitUntil([&] { return page->priceInfoView()->priceLayer()->string() == expected; }))
        << "second " << second << ": " << page->priceInfoView()->priceLayer()->string() << " for " << expected;
    seen.insert(expected);
  }
  EXPECT_GT(seen.size(), 1u) << "the price moved while it was pushed";
  // The title's price line carries the last pushed price.
  const std::string last = priceText(exchange->quote(code, at.load())->last);
  EXPECT_NE(page->titleView()->priceInfoLabel()->text().find(last), std::string::npos)
      << page->titleView()->priceInfoLabel()->text();
}

// --- Detail models: the minute chart's replace the page's, the K-line chart's (whose last close
// is its bar's) renew only the price; the stock bar's votes take the price of the page's model, or
// its last close before the first trade.

TEST_F(StockPageTest, TheKLinesDetailModelRenewsOnlyThePriceOfThePagesOwn) {
  open(1);
  auto page = container()->curTrend();
  const auto model = [](float price, float lastClose) {
    auto m = std::make_shared<YRKDrawingStockDetailModel>();
    m->setPrice(price);
    m->setLastClose(lastClose);
    m->setPrecesion(2);
    return m;
  };
  auto& votes = TransactionContext::sharedInstance();
  const auto kept = model(0, 10);
  page->receiveDetailModel(kept, *page->minuteController());
  EXPECT_EQ(page->detailModel(), kept);
  EXPECT_EQ(votes.currentPrice(), "10.00") << "no trade yet: the last close";

  page->receiveDetailModel(model(0, 8.5), *page->klineController());
  EXPECT_EQ(page->detailModel(), kept);
  EXPECT_EQ(votes.currentPrice(), "10.00") << "the page's last close, not the bar's";
  page->receiveDetailModel(model(10.25f, 8.5), *page->klineController());
  EXPECT_EQ(page->detailModel(), kept);
  EXPECT_FLOAT_EQ(kept->price(), 10.25f);
  EXPECT_FLOAT_EQ(kept->lastClose(), 10);
  EXPECT_EQ(votes.currentPrice(), "10.25");

  const auto next = model(10.5f, 10);
  page->receiveDetailModel(next, *page->minuteController());
  EXPECT_EQ(page->detailModel(), next);
  EXPECT_EQ(votes.currentPrice(), "10.50");
}

// The container's resets and tab choices: the same security again without force keeps the page,
// with force rebuilds it on its tab; a tab the security lacks, or the more tab, opens the minute
// chart.
TEST_F(StockPageTableTest, ResetsKeepTheirTabAndATabTheSecurityLacksOpensTheMinuteChart) {
  open(1);
  auto p = page();
  tapTab(kSegmentF10);
  const int64_t resets = p->resetCount();
  p->resetWithItem(p->stockItem(), false);
  EXPECT_EQ(p->resetCount(), resets) << "the same security: nothing happens";
  EXPECT_EQ(p->segmentType(), kSegmentF10);
  p->resetWithItem(p->stockItem(), true);
  driver.runUntilIdle();
  EXPECT_EQ(p->resetCount(), resets + 1);
  EXPECT_EQ(p->segmentType(), kSegmentF10) << "rebuilt on its tab";
  EXPECT_EQ(p->segmentView()->tagOfSelectedSegment().intValue(), kSegmentF10);

  for (int32_t lacking : {int32_t(kSegmentDragonTiger), int32_t(kSegmentMore), int32_t(42)}) {
    SCOPED_TRACE(lacking);
    container()->setSegmentType(kSegmentStockBar);
    ASSERT_EQ(p->segmentType(), kSegmentStockBar);
    EXPECT_TRUE(inputShown());
    container()->setSegmentType(lacking);
    driver.runUntilIdle();
    EXPECT_EQ(p->segmentType(), kSegmentMinute);
    EXPECT_EQ(p->segmentView()->selectedSegmentIndex(), 0);
    EXPECT_TRUE(p->isRotation());
  }
}

// A tap on the chart (away from its Level-2 switch) toggles between the minute and K-line tabs.
TEST_F(StockPageTableTest, ATapOnTheChartTogglesBetweenTheMinuteAndKLineTabs) {
  open(1);
  auto p = page();
  ui::renderToImage(*window, 1);
  auto& minute = *p->minuteController()->minView();
  ASSERT_TRUE(driver.tapAt(minute, {minute.bounds().width() * 0.3, minute.bounds().height() * 0.2}));
  driver.advance(1);
  EXPECT_EQ(p->segmentType(), kSegmentKLine);
  EXPECT_EQ(p->segmentView()->selectedSegmentIndex(), 1);
  ASSERT_TRUE(waitUntil([&] { return !p->klineController()->datas().empty(); }, 30));
  driver.advance(1);
  ui::renderToImage(*window, 1);
  auto& kline = *p->klineController()->klineView();
  ASSERT_TRUE(driver.tapAt(kline, {kline.bounds().width() * 0.3, kline.bounds().height() * 0.3}));
  driver.advance(1);
  EXPECT_EQ(p->segmentType(), kSegmentMinute);
  EXPECT_EQ(p->segmentView()->selectedSegmentIndex(), 0);
  EXPECT_TRUE(p->minuteController()->view()->superview()) << "the minute chart is back in the chart row";
}

// --- Goldens: four kinds of securities, portrait and landscape, both themes.

class Gallery_StockPageKinds : public StockPageTest {
 protected:
  void show(const std::string& name, const std::string& code, int32_t type) {
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const uint64_t start = themes.themeIndex();
    for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
      themes.changeThemeWithIndex(theme);
      auto entry = YRKTrendContainerViewController::trendForShow(1);
      entry->resetWithNameCodeStockType("", code, type);
      driver.advance(1);
      ASSERT_TRUE(container());
      waitForChart();
      driver.advance(1);
      quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_" + name + "_" + themeName);
      driver.rotate(ui::DeviceOrientation::LandscapeLeft);
      ASSERT_TRUE(container()->isHorizon()) << name;
      waitForChart();
      driver.advance(1);
      quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage",
                                          "StockPage_" + name + "_landscape_" + themeName);
      driver.rotate(ui::DeviceOrientation::Portrait);
      container()->handleNaviBack(nullptr);
      driver.advance(1);
    }
    themes.changeThemeWithIndex(start);
  }
};

TEST_F(Gallery_StockPageKinds, AShareIndexFundAndHongKongStock) {
  fnd::UserDefaults::standard().setString("1", YRKTrendViewController::kHKNoticeKey);
  show("ashare", items[1]->code(), 1);
  show("index", "SH000001", 0);
  show("fund", "SH510100", 2);
  show("hkstock", "HK00100", 1);
}

}  // namespace YRKTrendViewController_test
}  // namespace yrk

// The self-stock analysis page, headless, against the simulated exchange on loopback (dispatch
// server, data manager, market channel, virtual clock): the request bytes the exchange receives
// for each column set, the joined answers of a long list, the refresh of the rows on screen, the
// landscape overlay's menu and timer, failures, and the page jumps' registration.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "CMNavigationController.h"
#include "CMPopView.h"
#include "Foundation/ClassRegistry.h"
#include "MarketDataUtiles.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKHorizonSelfStockViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace YRKSelfStockAnalysisViewController_test {

using quillon::peers::SimExchangeLists;
using Bytes = fnd::Bytes;
using Page = YRKSelfStockAnalysisViewController;

class SelfStockAnalysisTest : public test::QuoteListPageTest {
 protected:
  SelfStockAnalysisTest() : QuoteListPageTest(100) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    // The exchange answers a code list with at most codeRowCap rows when it is set, and
    // nothing it can read while `fail` is set.
    market.setHandler(2955, [this](const quillon::peers::MarketPacket& request) {
      auto q = SimExchangeLists::readRequest(request.body, false);
      if (q && codeRowCap > 0 && SimExchangeLists::isCodeListId(q->listId) && q->codes.size() > codeRowCap)
        q->codes.resize(codeRowCap);
      const bool broken = fail || !q;
      return std::vector<quillon::peers::MarketReply>{
          quillon::peers::MarketReply(broken ? Bytes() : SimExchangeLists::stockListBody(*exchange, *q, at))};
    });
    Page::setSelfStockCodeSource([this] { return selfCodes; });
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  void TearDown() override {
    Page::setSelfStockCodeSource(nullptr);
    QuoteListPageTest::TearDown();
  }
  std::vector<Bytes> newRequests() {
    std::vector<Bytes> out;
    size_t n = 0;
    for (const auto& packet : market.receivedPackets())
      if (packet.type == 2955 && n++ >= seen_) out.push_back(packet.body);
    seen_ = n;
    return out;
  }
  bool waitFor(const std::function<bool()>& condition) {
    return test::waitUntil(condition, 60) && test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) &&
           driver.runUntilIdle();
  }
  // Waits until the exchange received `count` more lists than seen so far and the page settled.
  bool waitForRequests(size_t count) {
    return waitFor([&] { return market.receivedCount(2955) >= seen_ + count; });
  }
  std::vector<std::string> aShares(size_t n) const {
    std::vector<std::string> out;
    for (const auto& s : exchange->securities())
      if (s.kind == quillon::peers::kSimStock && out.size() < n) out.push_back(s.code);
    return out;
  }
  std::shared_ptr<Page> pushPage() {
    auto page = CMViewController::create<Page>();
    shell->nav->pushViewController(page, true);
    driver.advance(1);
    return page;
  }
  static std::vector<std::string> shownCodes(const Page& page) {
    std::vector<std::string> out;
    for (const auto& [key, row] : page.stockListItems()) out.push_back(row->code());
    return out;
  }
  static std::vector<std::string> sorted(std::vector<std::string> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  std::vector<std::string> selfCodes;
  size_t codeRowCap = 0;
  bool fail = false;
  size_t seen_ = 0;
};

TEST_F(SelfStockAnalysisTest, PortraitPageOpensOnFundFlowsAndSwitchesColumnSets) {
  selfCodes = aShares(30);
  auto page = pushPage();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 30; }));
  std::vector<Bytes> sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::codeListBody(107, 38033, selfCodes));
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选资金流");
  ASSERT_TRUE(page->segmentCtrl());
  EXPECT_EQ(page->segmentCtrl()->selectedSegmentIndex(), 2);
  EXPECT_EQ(sorted(shownCodes(*page)), sorted(selfCodes));
  EXPECT_EQ(page->stockList()->maxRowCount(), 30);
  EXPECT_TRUE(page->fieldType() == Page::kFundFlowFields && !page->shouldAutorotate());

  // The switch's segments choose the column set; each asks the whole list again.
  const struct {
    int64_t segment;
    uint16_t mask;
    const char* title;
  } sets[] = {{1, 34945, "自选DDE"}, {0, 33277, "自选行情"}, {2, 38033, "自选资金流"}};
  for (const auto& set : sets) {
    ASSERT_TRUE(driver.tap(*page->segmentCtrl()->segmentViews().at(size_t(set.segment)))) << set.title;
    ASSERT_TRUE(waitForRequests(1)) << set.title;
    ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 30; }));
    sent = newRequests();
    ASSERT_EQ(sent.size(), 1u) << set.title;
    EXPECT_EQ(sent[0], test::codeListBody(107, set.mask, selfCodes)) << set.title;
    EXPECT_EQ(page->fieldType(), set.mask) << set.title;
    EXPECT_EQ(page->firstColumn()->columnTitle(), set.title) << "no drop-down mark in portrait";
  }

  // A press on the first header opens nothing in portrait.
  page->handleRootCellPressed(*page->stockList()->rootCell());
  EXPECT_FALSE(page->columnMenu());
}

// Back on screen with no rows (the self list was emptied meanwhile), the page opens on the fund
// flows again: their columns and their segment, not the DDE columns filled with fund flows.
TEST_F(SelfStockAnalysisTest, BackWithNoRowsAfterAnotherColumnSetItShowsTheFundFlowsWhole) {
  selfCodes = aShares(20);
  auto page = pushPage();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 20; }));
  ASSERT_TRUE(driver.tap(*page->segmentCtrl()->segmentViews().at(1)));
  ASSERT_TRUE(waitFor([&] { return page->fieldType() == Page::kDDEFields && page->stockListItems().size() == 20; }));
  selfCodes.clear();
  page->refreshStockList(false);
  ASSERT_TRUE(page->stockListItems().empty());

  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), true);
  driver.advance(1);
  selfCodes = aShares(20);
  newRequests();
  shell->nav->popViewController(true);
  driver.advance(1);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 20; }));
  const auto asked = newRequests();
  ASSERT_FALSE(asked.empty()) << "the rows came from an answer to the DDE list (a late answer filed after the list emptied)";
  EXPECT_EQ(asked.back(), test::codeListBody(107, 38033, selfCodes));
  EXPECT_EQ(page->fieldType(), Page::kFundFlowFields);
  ASSERT_TRUE(page->listStyle());
  EXPECT_EQ(page->listStyle()->getStyleFieldType(), Page::kFundFlowFields) << "the columns are the fund flows'";
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选资金流");
  EXPECT_EQ(page->segmentCtrl()->selectedSegmentIndex(), 2);
}

// The colour of the most opaque pixel of a picture (a tinted silhouette is one colour).
gfx::Color inkOf(const gfx::Image& image) {
  uint32_t best = 0;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x)
      if ((image.pixelARGB(x, y) >> 24) > (best >> 24)) best = image.pixelARGB(x, y);
  const double a = (best >> 24) / 255.0;
  if (a == 0) return gfx::Color::clear();
  return gfx::Color(((best >> 16) & 0xFF) / 255.0 / a, ((best >> 8) & 0xFF) / 255.0 / a, (best & 0xFF) / 255.0 / a);
}

// The back button beside the switch is the bar's standard one: at the bar's left, in the bar
// items' colour in either theme, and it takes the user back.
TEST_F(SelfStockAnalysisTest, TheBackButtonBesideTheSwitchFollowsTheThemeAndGoesBack) {
  selfCodes = aShares(3);
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto page = pushPage();
  ASSERT_TRUE(page->segmentCtrl());
  auto bar = page->segmentCtrl()->superview() ? page->segmentCtrl()->superview()->superview() : nullptr;
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->frame().size, (gfx::Size{200, 44}));
  EXPECT_EQ(page->segmentCtrl()->superview()->frame(), (gfx::Rect{50, 8, 155, 28}));
  std::shared_ptr<ui::Button> back;
  for (const auto& v : bar->subviews())
    if (auto button = std::dynamic_pointer_cast<ui::Button>(v)) back = button;
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frame(), (gfx::Rect{0, 0, 40, 44}));
  for (uint64_t theme : {uint64_t(1), uint64_t(0)}) {
    themes.changeThemeWithIndex(theme);
    const gfx::Color want = YRKProjectContext::sharedInstance().currentTheme()->colorWithID(203).value_or(gfx::Color::clear());
    const gfx::Color got = inkOf(back->imageForState(ui::ControlState::Normal));
    EXPECT_NEAR(got.r, want.r, 0.03) << "theme " << theme;
    EXPECT_NEAR(got.g, want.g, 0.03) << "theme " << theme;
    EXPECT_NEAR(got.b, want.b, 0.03) << "theme " << theme;
  }
  themes.changeThemeWithIndex(start);
  ASSERT_TRUE(driver.tap(*back));
  driver.advance(1);
  EXPECT_NE(shell->nav->topViewController(), page);
}

TEST_F(SelfStockAnalysisTest, ALongListJoinsTwoAnswersAndSortsThemHere) {
  codeRowCap = 50;
  selfCodes = aShares(80);
  auto page = pushPage();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 80; }));
  std::vector<Bytes> sent = newRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], test::codeListBody(107, 38033, selfCodes));
  EXPECT_EQ(sent[1], test::codeListBody(107, 38033, std::vector<std::string>(selfCodes.begin() + 50, selfCodes.end())));
  EXPECT_EQ(page->stockList()->maxRowCount(), 80);
  EXPECT_EQ(shownCodes(*page), selfCodes) << "sort field 0 keeps the self list's order";

  // A header sorts the rows here: rise descending.
  page->setSortField(1);
  page->setSortDirection(0);
  page->refreshStockList(true);
  ASSERT_TRUE(waitForRequests(2));
  newRequests();
  // The joined answers replace the rows (the old ones stay until then).
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 80 && shownCodes(*page) != selfCodes; }));
  EXPECT_EQ(page->stockListItemArray(), sortStockListArrayWithFeildType(page->stockListItemArray(), 1, 0));
}

TEST_F(SelfStockAnalysisTest, FiftyOrFewerCodesTakeOneAnswerAndNoCodesAskNothing) {
  codeRowCap = 48;
  selfCodes = aShares(50);
  auto page = pushPage();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 48; }));
  driver.advance(1);
  EXPECT_EQ(newRequests().size(), 1u) << "50 codes never take a second request";
  EXPECT_EQ(page->stockList()->maxRowCount(), 48);

  selfCodes.clear();
  page->refreshStockList(true);
  driver.advance(1);
  EXPECT_TRUE(newRequests().empty());
  EXPECT_TRUE(page->stockListItems().empty());
  EXPECT_EQ(page->stockList()->maxRowCount(), 0);
}

TEST_F(SelfStockAnalysisTest, AFailedRequestLeavesTheRowsAsTheyWere) {
  codeRowCap = 50;
  selfCodes = aShares(80);
  auto page = pushPage();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 80; }));
  const auto before = page->stockListItemArray();
  newRequests();
  fail = true;
  page->refreshStockList(true);
  ASSERT_TRUE(waitForRequests(1));
  newRequests();
  driver.advance(2);
  EXPECT_EQ(page->stockListItemArray(), before);
  EXPECT_EQ(page->stockList()->maxRowCount(), 80);

  // An error in the second answer drops the first too.
  fail = false;
  market.setHandler(2955, [this](const quillon::peers::MarketPacket& request) {
    auto q = SimExchangeLists::readRequest(request.body, false);
    const bool second = q && q->codes.size() == 30;
    if (q && q->codes.size() > 50) q->codes.resize(50);
    return std::vector<quillon::peers::MarketReply>{
        quillon::peers::MarketReply(second || !q ? Bytes() : SimExchangeLists::stockListBody(*exchange, *q, at))};
  });
  page->refreshStockList(true);
  ASSERT_TRUE(waitForRequests(2));
  newRequests();
  driver.advance(2);
  EXPECT_EQ(page->stockListItemArray(), before);
}

TEST_F(SelfStockAnalysisTest, LandscapeOverlayMenuAndTimedRefreshOfTheRowsOnScreen) {
  codeRowCap = 50;
  selfCodes = aShares(80);
  // As the home page lays it over itself: landscape, no automatic refresh of the list page.
  auto page = CMViewController::create<Page>();
  page->setIsPortraitState(false);
  page->setAutoRefresh(false);
  ui::Screen::setMetrics({667, 375}, 1);
  auto host = CMViewController::create<YRKStockBaseViewController>();
  showInNavigation(host);
  page->view()->setFrame(host->view()->bounds());
  host->view()->addSubview(page->view());
  page->cleanData();
  page->startTimer();
  ASSERT_TRUE(page->timer());
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 80; }));
  std::vector<Bytes> sent = newRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], test::codeListBody(107, 33277, selfCodes));
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选行情 ▾ ");
  EXPECT_TRUE(page->shouldAutorotate());

  // Scrolled to row 70, a tick asks the 10 codes of rows 70 to 79 and files the answers there
  // in answer order.
  auto table = page->stockList();
  table->contentTable()->setContentOffset({0, table->headerRowHeight() + 69 * table->defaultRowHeight()});
  driver.runUntilIdle();
  ASSERT_EQ(table->currentRowPosition(), 70);
  const std::vector<std::string> tail(selfCodes.begin() + 70, selfCodes.end());
  market.setHandler(2955, [this](const quillon::peers::MarketPacket& request) {
    auto q = SimExchangeLists::readRequest(request.body, false);
    if (q) std::reverse(q->codes.begin(), q->codes.end());
    return std::vector<quillon::peers::MarketReply>{
        quillon::peers::MarketReply(q ? SimExchangeLists::stockListBody(*exchange, *q, at) : Bytes())};
  });
  const auto row69 = page->stockListItems().at(69);
  driver.advance(15);
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().at(70)->code() == tail.back(); }));
  sent = newRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], test::codeListBody(107, 33277, tail));
  for (size_t j = 0; j < tail.size(); ++j)
    EXPECT_EQ(page->stockListItems().at(70 + j)->code(), tail[tail.size() - 1 - j]);
  EXPECT_EQ(page->stockListItems().at(69), row69) << "rows off screen stay";

  // The first header opens the three-entry menu; choosing DDE switches the columns.
  const auto quoteRow = page->stockListItems().at(0);
  page->handleRootCellPressed(*table->rootCell());
  ASSERT_TRUE(page->columnMenu());
  EXPECT_EQ(page->columnMenu()->tag(), Page::kMenuTag);
  EXPECT_EQ(page->columnMenu()->titles(), (std::vector<std::string>{"自选行情", "自选DDE", "自选资金流"}));
  page->popViewDidSelectRowAtIndex(*page->columnMenu(), 1);
  EXPECT_EQ(page->fieldType(), Page::kDDEFields);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选DDE ▾ ");
  // The DDE rows come before the turn back (a request still open there would time out on the
  // clock the test advances, and the channel's recovery would ask again).
  ASSERT_TRUE(waitForRequests(1));
  ASSERT_TRUE(waitFor([&] {
    const auto& items = page->stockListItems();
    return items.size() == 80 && items.count(0) && items.at(0) != quoteRow;
  }));
  newRequests();

  // The turn back: the menu goes, the timer stops, the page returns to quotes.
  page->endTimer();
  page->cleanData();
  EXPECT_FALSE(page->timer());
  EXPECT_EQ(page->fieldType(), Page::kQuoteFields);
  EXPECT_TRUE(page->stockListItems().empty());
  newRequests();
  driver.advance(30);
  EXPECT_TRUE(newRequests().empty()) << "no tick after endTimer";
  ui::Screen::setMetrics({375, 667}, 1);
}

// The landscape menu as a person taps it: the first header opens it, a row switches the columns;
// the turn back (endTimer) closes a menu left open, and nothing of it stays over the window to
// swallow the next tap.
TEST_F(SelfStockAnalysisTest, TheLandscapeHeaderMenuIsTappedThroughAndGoesWithTheTurnBack) {
  selfCodes = aShares(12);
  auto page = CMViewController::create<Page>();
  page->setIsPortraitState(false);
  page->setAutoRefresh(false);
  ui::Screen::setMetrics({667, 375}, 1);
  auto host = CMViewController::create<YRKStockBaseViewController>();
  showInNavigation(host);
  page->view()->setFrame(host->view()->bounds());
  host->view()->addSubview(page->view());
  page->cleanData();
  page->startTimer();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 12; }));
  newRequests();

  const auto openMenu = [&] {
    driver.tap(*page->stockList()->rootCell());
    driver.runUntilIdle();
    return page->columnMenu() && page->columnMenu()->window();
  };
  ASSERT_TRUE(openMenu());
  auto menu = page->columnMenu();
  EXPECT_EQ(menu->tag(), Page::kMenuTag);
  EXPECT_EQ(menu->frame().width(), 80);
  EXPECT_TRUE(menu->images().empty());
  std::shared_ptr<ui::Button> dde;
  for (const auto& v : menu->subviews()) {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v)) {
      EXPECT_EQ(label->textAlignment(), gfx::TextAlignment::Center) << label->text();
    }
    if (auto button = std::dynamic_pointer_cast<ui::Button>(v); button && button->tag() == 1) dde = button;
  }
  ASSERT_TRUE(dde);
  EXPECT_EQ(dde->frame().height(), 30);
  ASSERT_TRUE(driver.tap(*dde));
  ASSERT_TRUE(waitForRequests(1));
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 12; }));
  EXPECT_EQ(newRequests().back(), test::codeListBody(107, 34945, selfCodes));
  EXPECT_EQ(page->fieldType(), Page::kDDEFields);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选DDE ▾ ");
  EXPECT_FALSE(menu->window()) << "the menu went with the choice";
  EXPECT_FALSE(window->viewWithTag(CMPopView::kContainerTag));

  // Open again, then the device turns back.
  ASSERT_TRUE(openMenu());
  page->endTimer();
  page->cleanData();
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(Page::kMenuTag));
  EXPECT_FALSE(window->viewWithTag(CMPopView::kContainerTag)) << "an empty menu layer would take the next tap";
  ui::Screen::setMetrics({375, 667}, 1);
}

TEST_F(SelfStockAnalysisTest, PageJumpsMakeThePageWithTheirTitleIndex) {
  auto& registry = fnd::ClassRegistry::shared();
  registerSelfStockAnalysisPages(registry);
  YRKPageJumpServices services;
  auto page = std::dynamic_pointer_cast<Page>(
      services.makePage("YRKSelfStockAnalysisViewController", fnd::Value::dictionary({{"titleSelectIndex", 1}})));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->titleSelectIndex(), 1);
  EXPECT_TRUE(page->isPortraitState());
}

// ---- the landscape self-stock list

// The page below the landscape list: it turns with the device when `turns` is set.
class TurningPage : public YRKStockBaseViewController {
 public:
  bool turns = true;
  bool shouldAutorotate() const override { return turns; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::AllButUpsideDown;
  }
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation) const override { return turns; }
};

class LandscapeListTest : public SelfStockAnalysisTest {
 protected:
  // The application's navigation controller (it asks its top page whether to turn) over a page
  // that turns or not.
  void showBelow(bool turns) {
    below = CMViewController::create<TurningPage>();
    below->turns = turns;
    nav = std::make_shared<CMNavigationController>(below);
    shell->nav = nav;
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  std::shared_ptr<YRKHorizonSelfStockViewController> push() {
    auto page = CMViewController::create<YRKHorizonSelfStockViewController>();
    nav->pushViewController(page, true);
    driver.advance(1);
    return page;
  }
  void TearDown() override {
    driver.rotate(ui::DeviceOrientation::Portrait);
    ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait);
    ui::Application::sharedApplication().setStatusBarHidden(false);
    SelfStockAnalysisTest::TearDown();
  }
  std::shared_ptr<TurningPage> below;
  std::shared_ptr<CMNavigationController> nav;
};

// The status bar decides, not the device: held sideways over a page that did not turn, the list
// is a portrait page that keeps its bar (without it nothing could take the user back).
TEST_F(LandscapeListTest, PushedWhileTheStatusBarIsInPortraitKeepsItsBarAndDoesNotTurn) {
  selfCodes = aShares(12);
  showBelow(false);
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_EQ(ui::interfaceOrientation(*window), ui::InterfaceOrientation::Portrait);
  auto page = push();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 12; }));
  EXPECT_EQ(newRequests(), (std::vector<Bytes>{test::codeListBody(107, 33277, selfCodes)}));
  EXPECT_TRUE(page->isPortraitState());
  EXPECT_FALSE(page->shouldAutorotate());
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_FALSE(nav->selfDelegate());
  EXPECT_EQ(page->rotateView()->transform(), gfx::AffineTransform::identity());
  EXPECT_EQ(page->animationControllerForOperation(YRKHorizonSelfStockViewController::kOperationPop),
            page->pushAnimation());
  EXPECT_FALSE(page->animationControllerForOperation(1));
}

// The first header's menu, as a person taps it: four column sets, the last drawn by the page; a
// row retitles the first column and asks nothing by itself.
TEST_F(LandscapeListTest, TheFirstHeaderOpensTheColumnSetMenuAndARowOnlyRetitles) {
  selfCodes = aShares(12);
  showBelow(false);
  auto page = push();
  ASSERT_TRUE(waitFor([&] { return page->stockListItems().size() == 12; }));
  newRequests();
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选行情");

  ASSERT_TRUE(driver.tap(*page->stockList()->rootCell()));
  driver.runUntilIdle();
  auto menu = page->columnMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->window()) << "shown at once";
  EXPECT_EQ(menu->titles(), (std::vector<std::string>{"自选行情", "自选DDE", "自选资金流", "编辑自选"}));
  EXPECT_EQ(menu->frame().width(), 80);
  std::shared_ptr<ui::Label> edit;
  std::shared_ptr<ui::Button> dde;
  for (const auto& v : menu->subviews()) {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() == "编辑自选") edit = label;
    if (auto button = std::dynamic_pointer_cast<ui::Button>(v); button && button->tag() == 1) dde = button;
  }
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->frame(), (gfx::Rect{0, 100, 80, 30}));
  EXPECT_EQ(edit->textColor(), gfx::Color::fromRGB(160, 167, 185));
  ASSERT_TRUE(dde);
  EXPECT_EQ(dde->frame().height(), 30);

  ASSERT_TRUE(driver.tap(*dde));
  driver.advance(1);
  EXPECT_EQ(page->curSelectIndex(), 1);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "自选DDE");
  EXPECT_FALSE(menu->window()) << "the menu went with the choice";
  EXPECT_TRUE(newRequests().empty()) << "the choice asks nothing by itself";
  EXPECT_EQ(page->fieldType(), 33277);
}

// Held sideways over a page that turned, the list is a landscape page without bars; turning the
// device back shows a screenshot over it and pops it, and the bars come back.
TEST_F(LandscapeListTest, TurningBackToPortraitPopsItBehindAScreenshot) {
  selfCodes = aShares(5);
  showBelow(true);
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_EQ(ui::interfaceOrientation(*window), ui::InterfaceOrientation::LandscapeRight);
  ui::Application::sharedApplication().setStatusBarHidden(true);
  auto page = push();
  EXPECT_FALSE(page->isPortraitState());
  EXPECT_TRUE(page->shouldAutorotate());
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_EQ(nav->selfDelegate(), page.get());
  EXPECT_EQ(page->rotateView()->transform(), gfx::AffineTransform::rotation(std::numbers::pi / 2));

  driver.rotate(ui::DeviceOrientation::Portrait);
  // It turns over to the page below (its own pop transition) before it leaves the stack.
  EXPECT_EQ(nav->topViewController(), page);
  ASSERT_TRUE(below->view()->superview());
  EXPECT_EQ(below->view()->superview(), page->view()->superview());
  driver.advance(1);
  EXPECT_EQ(ui::interfaceOrientation(*window), ui::InterfaceOrientation::Portrait);
  EXPECT_FALSE(page->rotateView()->image().isNull()) << "the screenshot covers the turn";
  EXPECT_EQ(nav->topViewController(), below) << "popped";
  EXPECT_TRUE(below->view()->window());
  EXPECT_FALSE(below->view()->isHidden());
  EXPECT_EQ(below->view()->transform(), gfx::AffineTransform::identity());
  EXPECT_FALSE(page->view()->superview());
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_FALSE(ui::Application::sharedApplication().isStatusBarHidden());
  EXPECT_FALSE(nav->selfDelegate());
  EXPECT_TRUE(ui::View::areAnimationsEnabled());
}

}  // namespace YRKSelfStockAnalysisViewController_test
}  // namespace yrk

// The market tab page: tabs from the menu document, a newer document rebuilding them (keeping the
// pages views of tabs that stay), refresh on appearing, on the timer (virtual clock), on return to
// the foreground and on reconnection; jumps waiting for the next appearance or for the end of a
// rebuild; the public message bar closed on leaving; the advertisement strips over the first
// tab's pages and the text advertisements; a memory warning on screen leaving the tab able to
// switch. Gallery pages in both themes.

#include "MarketViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>
#include <fstream>
#include <memory>
#include <string>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "JsonHttpServer.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKAppContext.h"
#include "YRKImageCache.h"
#include "YrkMarketConfigManage.h"
#include "YrkMarketWebView.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/MarketTabTestSupport.h"
#include "testing/PageGallery.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace MarketViewController_test {

using namespace markettab_test;

// The download keeps tab 1, changes tab 2's type and drops tab 3.
constexpr char kNewer[] = R"({"data": {"indexdb": [
  {"id": 1, "type": 1, "fname": "沪深", "countid": 2001, "subnames": [
    {"id": 4, "type": 7, "name": "沪深", "countid": 3001},
    {"id": 12, "type": 7, "name": "综合", "countid": 3005}]},
  {"id": 2, "type": 2, "fname": "港股", "countid": 2002, "subnames": [
    {"id": 18, "type": 7, "name": "港股", "countid": 3003}]}]}})";

class CountingMarketTab : public MarketViewController {
 public:
  void refreshCurrentPages() override {
    ++refreshes;
    MarketViewController::refreshCurrentPages();
  }
  int refreshes = 0;
};

class MarketTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    ASSERT_TRUE(web.start());
    useMenu(web.urlFor(""));
    YRKAppContext::sharedInstance().setRefreshRateForStockList(15);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    // The Hong Kong notice (once per installation) would take the key window from the page.
    fnd::UserDefaults::standard().setObject(fnd::Value("1"), kHKNoticeKey);
    tab = CMViewController::create<CountingMarketTab>();
    tab->setDataCenter(center);
    nav = std::make_shared<ui::NavigationController>(tab);
    other = std::make_shared<ui::ViewController>();
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
    fnd::UserDefaults::standard().removeObjectForKey(kHKNoticeKey);
    YrkMarketConfigManage::sharedInstance().setDownloadGlobalMenuConfigStatus(YrkMarketConfigManage::kNotDownloaded);
    // The shared menu manager remembers the menus taken from a download (the dictionary is
    // shared): forget them, so that the next test's download counts as new again.
    fnd::Value loaded = YrkMarketConfigManage::sharedInstance().menuLoadedDict();
    loaded.removeAll();
  }
  void show() {
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  void hide() {
    ui::setRootViewController(*window, other);
    driver.runUntilIdle();
  }
  std::vector<std::string> tabTitles() {
    std::vector<std::string> titles;
    for (const auto& entry : tab->topMenuArray().items()) titles.push_back(entry.stringFor("fname"));
    return titles;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  quillon::peers::JsonHttpServer web;
  YRKMarketListDataCenter center;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CountingMarketTab> tab;
  std::shared_ptr<ui::NavigationController> nav;
  ui::ViewControllerPtr other;
};

TEST_F(MarketTabTest, TabsComeFromTheMenuAndSwitch) {
  show();
  EXPECT_EQ(tabTitles(), (std::vector<std::string>{"沪深", "港美", "全球"}));
  ASSERT_EQ(tab->pageViewsArray().size(), 3u);
  EXPECT_FALSE(tab->pageViewsArray()[0]->isHidden());
  EXPECT_TRUE(tab->pageViewsArray()[1]->isHidden());
  EXPECT_DOUBLE_EQ(tab->segmentView()->frame().width(), double(3 * ((375.0f - 110.0f) * 0.25f)));
  EXPECT_EQ(MarketViewController::getSegmentFrame(6).width(), MarketViewController::getSegmentFrame(4).width());

  tab->segmentView()->setSelectedSegmentIndex(2, false, true);
  EXPECT_EQ(tab->curTab(), 2);
  EXPECT_TRUE(tab->pageViewsArray()[0]->isHidden());
  EXPECT_FALSE(tab->pageViewsArray()[2]->isHidden());
  EXPECT_EQ(tab->currentTabPage()->currentMarketType(), 6);
}

// At 375 x 667 the tabs take the screen less the navigation bar, the status bar and the tab bar;
// a thicker status bar (an in-call bar) makes them shorter, a frame thinner than a point is
// ignored.
TEST_F(MarketTabTest, PagesViewsFitUnderTheBarsAndFollowTheStatusBar) {
  show();
  const double bottom = tab->bottomHeight();
  ASSERT_EQ(tab->pageViewsArray().size(), 3u);
  for (const auto& pages : tab->pageViewsArray())
    EXPECT_EQ(pages->frame(), (gfx::Rect{0, 0, 375, 667 - 44 - 20 - bottom}));
  EXPECT_LE(tab->pageViewsArray()[0]->frame().maxY(), tab->view()->bounds().height()) << "nothing hangs below the page";

  auto& centre = fnd::NotificationCenter::defaultCenter();
  for (const auto& [frame, thickness] : std::vector<std::pair<fnd::Value, double>>{
           {fnd::Value::array({0, 0, 375, 40}), 40},
           {fnd::Value::array({0, 0, 375, 0.5}), 40},
           {fnd::Value::dictionary({{"width", 375}, {"height", 20}}), 20}}) {
    SCOPED_TRACE(thickness);
    centre.post(fnd::UIApplicationWillChangeStatusBarFrameNotification, nullptr,
                fnd::Value::dictionary({{fnd::UIApplicationStatusBarFrameUserInfoKey, frame}}));
    for (const auto& pages : tab->pageViewsArray()) {
      EXPECT_EQ(pages->frame(), (gfx::Rect{0, 0, 375, 667 - 44 - thickness - bottom}));
      EXPECT_EQ(pages->mScrollView()->frame().maxY(), pages->frame().height());
    }
  }
}

// The message centre's entry sits on the left of the bar; a tap on it opens the side menu.
TEST_F(MarketTabTest, TheMessageEntryIsOnTheLeftAndOpensTheSideMenu) {
  struct Services : CustomNavigationItemServices {
    void showLeftController(bool animated) override { opened += animated ? 1 : 0; }
    int opened = 0;
  };
  auto services = std::make_shared<Services>();
  auto previous = YRKStockBaseViewController_CustomNavigationItem::services();
  YRKStockBaseViewController_CustomNavigationItem::setServices(services);
  show();
  const auto left = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*tab);
  ASSERT_EQ(left.size(), 2u);
  auto entry = std::dynamic_pointer_cast<ui::Button>(left[1]->customView());
  ASSERT_TRUE(entry);
  EXPECT_EQ(tab->leftMenuButton(), entry);
  entry->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.runUntilIdle();
  EXPECT_EQ(services->opened, 1);
  YRKStockBaseViewController_CustomNavigationItem::setServices(previous);
}

TEST_F(MarketTabTest, RefreshOnAppearingOnTheTimerAndNotOffScreenNorOnHongKong) {
  show();
  const int afterShow = tab->refreshes;
  EXPECT_GE(afterShow, 1);
  driver.advance(15.5);
  EXPECT_EQ(tab->refreshes, afterShow + 1) << "one timer tick";
  hide();
  const int hidden = tab->refreshes;
  driver.advance(40);
  EXPECT_EQ(tab->refreshes, hidden) << "the timer is suspended off screen";
  show();
  EXPECT_EQ(tab->refreshes, hidden + 1);

  tab->jumpToMenu(1, 0);  // the Hong Kong page: only the user refreshes it
  const int hongKong = tab->refreshes;
  driver.advance(31);
  EXPECT_EQ(tab->refreshes, hongKong);
  tab->handleRefreshBtnPressed();
  EXPECT_EQ(tab->refreshes, hongKong + 1);
}

TEST_F(MarketTabTest, SearchAndRefreshButtonsClearTheWindowMenu) {
  show();
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*tab);
  ASSERT_FALSE(items.empty()) << "the search button is on the right";
  const auto putMenu = [&] {
    auto menu = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
    menu->setTag(YRKStockBaseViewController_CustomNavigationItem::kMoreMenuTag);
    window->addSubview(menu);
    return menu;
  };

  auto menu = putMenu();
  const int before = tab->refreshes;
  tab->handleRefreshBtnPressed();
  EXPECT_FALSE(menu->superview());
  EXPECT_EQ(tab->refreshes, before + 1);

  menu = putMenu();
  ASSERT_TRUE(items.back()->customView());
  auto button = std::dynamic_pointer_cast<ui::Control>(items.back()->customView());
  ASSERT_TRUE(button);
  button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.runUntilIdle();
  EXPECT_FALSE(menu->superview());
  EXPECT_TRUE(tab->presentedViewController() || nav->presentedViewController()) << "the search opens";
}

TEST_F(MarketTabTest, ForegroundAndReconnectionRefresh) {
  show();
  const int before = tab->refreshes;
  auto& centre = fnd::NotificationCenter::defaultCenter();
  centre.post(fnd::UIApplicationWillResignActiveNotification);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(tab->refreshes, before + 1);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(tab->refreshes, before + 1) << "once per return";

  EXPECT_TRUE(tab->needRefreshOtherMenu());
  centre.post(kDLDataManagementDidConnectToMarketServer);
  driver.runUntilIdle();
  EXPECT_EQ(tab->refreshes, before + 2);
  driver.advance(2.1);
  EXPECT_FALSE(tab->needRefreshOtherMenu()) << "the product tree was asked 2 s later";

  hide();
  centre.post(fnd::UIApplicationWillResignActiveNotification);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  show();
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  EXPECT_EQ(tab->refreshes, before + 3) << "only the appearance: it was off screen when the app left";
}

TEST_F(MarketTabTest, ANewerDocumentRebuildsTheTabsKeepingThoseThatStay) {
  show();
  auto kept = tab->pageViewsArray()[0];
  auto changed = tab->pageViewsArray()[1];
  tab->segmentView()->setSelectedSegmentIndex(2, false, true);
  web.setBody(YrkMarketConfigManage::kMenuDocumentPath, kNewer);
  YrkMarketConfigManage::refreshGlobalMenuConfig();
  ASSERT_TRUE(fnd::RunLoop::main().runUntil(
      [] {
        return YrkMarketConfigManage::sharedInstance().downloadGlobalMenuConfigStatus() ==
               YrkMarketConfigManage::kDownloaded;
      },
      10));
  hide();
  show();
  EXPECT_EQ(tabTitles(), (std::vector<std::string>{"沪深", "港股"}));
  ASSERT_EQ(tab->pageViewsArray().size(), 2u);
  EXPECT_EQ(tab->pageViewsArray()[0], kept) << "same id and type: the pages view stays";
  EXPECT_EQ(kept->topMenuArray().items().size(), 2u) << "with its new pages";
  EXPECT_NE(tab->pageViewsArray()[1], changed) << "a changed type gets a new pages view";
  EXPECT_EQ(changed->superview(), nullptr);
  EXPECT_EQ(tab->curTab(), 0) << "the selected tab is gone: tab 0";
  hide();
  show();
  EXPECT_EQ(tab->pageViewsArray()[0], kept) << "rebuilt once per document";
}

TEST_F(MarketTabTest, AJumpOffScreenWaitsForTheNextAppearance) {
  show();
  hide();
  tab->jumpToMenu(0, 1);
  EXPECT_EQ(tab->jumpIndex(), 0);
  EXPECT_EQ(tab->subJumpIndex(), 1);
  tab->jumpToMenu(-1, 0);
  EXPECT_EQ(tab->jumpIndex(), -1) << "stored as asked; a negative tab is ignored when applied";
  tab->jumpToMenu(0, 1);
  show();
  EXPECT_EQ(tab->jumpIndex(), -1);
  EXPECT_EQ(tab->currentTabPage()->currentMarketType(), 2);
  EXPECT_FALSE(tab->sideGestureEnabled()) << "a later page pages back instead of opening the side menu";
}

TEST_F(MarketTabTest, AMemoryWarningOnScreenLeavesTheTabSwitching) {
  show();
  tab->didReceiveMemoryWarning();
  ASSERT_EQ(tab->pageViewsArray().size(), 3u);
  tab->segmentView()->setSelectedSegmentIndex(1, false, true);
  EXPECT_FALSE(tab->pageViewsArray()[1]->isHidden());
  EXPECT_EQ(tab->currentTabPage()->currentMarketType(), 18);

  hide();
  tab->didReceiveMemoryWarning();
  EXPECT_TRUE(tab->pageViewsArray().empty()) << "off screen the view goes with its tabs";
  show();
  EXPECT_EQ(tab->pageViewsArray().size(), 3u) << "built again on the next display";
}

TEST_F(MarketTabTest, AJumpDuringARebuildIsAppliedOnceWhenTheTabsStand) {
  show();
  web.setBody(YrkMarketConfigManage::kMenuDocumentPath, kNewer);
  YrkMarketConfigManage::refreshGlobalMenuConfig();
  ASSERT_TRUE(fnd::RunLoop::main().runUntil(
      [] {
        return YrkMarketConfigManage::sharedInstance().downloadGlobalMenuConfigStatus() ==
               YrkMarketConfigManage::kDownloaded;
      },
      10));
  hide();
  // The page of market 12 is made while the kept first tab takes its new pages: a jump (say,
  // from a link that page opens) arrives in the middle of the rebuild.
  int jumps = 0;
  YrkMarketPagesView::setOverviewMaker(12, [&](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) {
    if (jumps++ == 0) tab->jumpToMenu(1, 0);
    return std::static_pointer_cast<ui::View>(CMView::create<MarketSectionListView>(frame, std::weak_ptr<fnd::Object>(owner)));
  });
  show();
  YrkMarketPagesView::setOverviewMaker(12, nullptr);
  ASSERT_EQ(jumps, 1);
  EXPECT_EQ(tab->curTab(), 1) << "the jump is obeyed once the tabs stand";
  EXPECT_EQ(tab->currentTabPage()->currentMarketType(), 18);
  EXPECT_EQ(tab->jumpIndex(), -1);
  EXPECT_EQ(tab->subJumpIndex(), -1);

  tab->segmentView()->setSelectedSegmentIndex(0, false, true);
  hide();
  show();
  EXPECT_EQ(tab->curTab(), 0) << "never applied twice";
}

TEST_F(MarketTabTest, ThePublicMessageBarClosesWhenThePageLeaves) {
  show();
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 64});
  bar->setTag(YRKStockBaseViewController_CustomNavigationItem::kPublicMsgTipTag);
  nav->view()->addSubview(bar);
  hide();
  EXPECT_EQ(bar->superview(), nullptr);
}

using Ads = test::ScopedAdvertisements;

// The first item of a text strip: its text from x 10 over the item's width, 14 points shrinking
// to 12, left aligned on a clear ground, and an 18-point arrow 28 points from the right end,
// centred in the height.
void textAdvertisementDrawnByTheTab(const std::shared_ptr<AdvertisementView>& strip, const std::string& text) {
  std::shared_ptr<ui::Label> label;
  std::shared_ptr<ui::ImageView> arrow;
  std::shared_ptr<ui::View> item;
  std::function<void(const ui::ViewPtr&)> find = [&](const ui::ViewPtr& view) {
    for (const auto& sub : view->subviews()) {
      auto l = std::dynamic_pointer_cast<ui::Label>(sub);
      if (!label && l && l->text() == text) {
        label = l;
        item = view;
        for (const auto& sibling : view->subviews())
          if (auto a = std::dynamic_pointer_cast<ui::ImageView>(sibling)) arrow = a;
      }
      find(sub);
    }
  };
  find(strip);
  ASSERT_TRUE(label) << "no label with the advertisement's text";
  const gfx::Rect frame = item->frame();
  EXPECT_EQ(label->frame(), (gfx::Rect{10, frame.y(), frame.width(), frame.height()}));
  EXPECT_EQ(label->font().pointSize(), 14);
  EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
  EXPECT_DOUBLE_EQ(label->minimumScaleFactor(), 12.0 / 14.0);
  EXPECT_EQ(label->textAlignment(), gfx::TextAlignment::Left);
  ASSERT_TRUE(arrow) << "no arrow beside the text";
  const gfx::Rect placed = arrow->frame();  // turned by half a circle: compare to a hair
  const gfx::Rect wanted{frame.width() - 28, (frame.height() - 18) / 2, 18, 18};
  EXPECT_NEAR(placed.x(), wanted.x(), 1e-9);
  EXPECT_NEAR(placed.y(), wanted.y(), 1e-9);
  EXPECT_NEAR(placed.width(), wanted.width(), 1e-9);
  EXPECT_NEAR(placed.height(), wanted.height(), 1e-9);
}

TEST_F(MarketTabTest, AdvertisementStripsShowOverTheFirstTabsPagesAndMakeRoom) {
  Ads ads;
  ads.putSlot(Ads::textSlot(116, {"港股通额度今日余额充足", "第二条"}));
  ads.putSlot(Ads::pictureSlot(124, 1), {Ads::banner(0, {375, 40})});
  show();
  const auto strips = tab->adverViews();
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_EQ(MarketViewController::AdverPcodes(), (std::vector<int64_t>{116, 124, 125, 126}));
  auto pages = tab->pageByIndex(0);
  ASSERT_EQ(pages->listViewArray().size(), 2u);
  const double height = pages->mScrollView()->frame().height();
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(strips[i]->isHidden());
    EXPECT_EQ(strips[i]->superview(), pages->mScrollView());
    EXPECT_DOUBLE_EQ(strips[i]->frame().x(), 375.0 * double(i));
    EXPECT_DOUBLE_EQ(strips[i]->frame().height(), 40);
    EXPECT_DOUBLE_EQ(pages->listViewArray()[i]->frame().y(), 40) << "the page moves under its strip";
    EXPECT_DOUBLE_EQ(pages->listViewArray()[i]->frame().height(), height - 40);
  }
  EXPECT_TRUE(strips[2]->isHidden()) << "a slot without advertisement";
  EXPECT_TRUE(strips[0]->labels().empty()) << "the tab draws its text advertisements itself";
  textAdvertisementDrawnByTheTab(strips[0], "港股通额度今日余额充足");

  // The slot is withdrawn: a second after its announcement the strip hides and the page gets
  // its full height back.
  auto withdrawn = Ads::textSlot(116, {});
  withdrawn->setIsUndercarriageAd(true);
  ads.putSlot(withdrawn);
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(116));
  driver.advance(1.1);
  EXPECT_TRUE(strips[0]->isHidden());
  EXPECT_DOUBLE_EQ(pages->listViewArray()[0]->frame().y(), 0) << "the room is given back";
  EXPECT_DOUBLE_EQ(pages->listViewArray()[0]->frame().height(), height);
}

TEST_F(MarketTabTest, AWebPageOfTheFirstTabGetsNoAdvertisementStripAndKeepsItsPlace) {
  Ads ads;
  ads.putSlot(Ads::textSlot(116, {"港股通额度今日余额充足"}));
  ads.putSlot(Ads::textSlot(124, {"网页上不放广告"}));
  const std::string folder = freshFolder();
  std::ofstream(folder + "/sc830.json") << R"({"data": {"indexdb": [
    {"id": 1, "type": 1, "fname": "沪深", "countid": 2001, "subnames": [
      {"id": 4, "type": 7, "name": "沪深", "countid": 3001},
      {"id": 30, "type": 4, "name": "资讯", "countid": 3002, "urlPath": "/tg/page.html"}]}]}})";
  YrkMarketConfigManage::sharedInstance().setShippedPath(folder + "/sc830.json");
  show();
  auto pages = tab->pageByIndex(0);
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->listViewArray().size(), 2u);
  ASSERT_TRUE(std::dynamic_pointer_cast<YrkMarketWebView>(pages->listViewArray()[1]));
  std::vector<int64_t> codes;
  for (const auto& strip : tab->adverViews()) codes.push_back(int64_t(strip->config()->pcode()));
  EXPECT_EQ(codes, (std::vector<int64_t>{116, 125, 126})) << "none over the web page";
  const double height = pages->mScrollView()->frame().height();
  EXPECT_EQ(pages->listViewArray()[0]->frame(), (gfx::Rect{0, 40, 375, height - 40}));
  EXPECT_EQ(pages->listViewArray()[1]->frame(), (gfx::Rect{375, 0, 375, height}));
}

// ---- gallery ----


// The Shanghai-Shenzhen overview comes with a later step; the gallery shows the tab with a
// section list in its place, filled as its records would fill it.
ui::ViewPtr galleryOverview(int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) {
  auto view = CMView::create<MarketSectionListView>(frame, std::weak_ptr<fnd::Object>(owner));
  view->sectionTitleList() = {"涨幅榜", "跌幅榜"};
  view->setMarketData(0, {test::stockRow("SH600000", "浦发银行", 1034, 940), test::stockRow("SZ000001", "平安银行", 1250, 1160)});
  view->setMarketData(1, {test::stockRow("SH601318", "中国平安", 4130, 4400), test::stockRow("SZ000002", "万科A", 820, 850)});
  view->marketListView()->reloadData();
  return view;
}

ui::ViewControllerPtr marketTabPage() {
  YrkMarketPagesView::setOverviewMaker(4, galleryOverview);
  static quillon::peers::JsonHttpServer none;
  none.start();
  useMenu(none.urlFor(""));
  YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  auto tab = CMViewController::create<MarketViewController>();
  static YRKMarketListDataCenter idle;
  tab->setDataCenter(idle);
  return std::make_shared<ui::NavigationController>(tab);
}

// The gallery's process-wide setting (the overview of the Shanghai-Shenzhen page) is put back
// when a gallery test ends, so the tests after it, in any order, see the default.
struct GallerySettings {
  ~GallerySettings() {
    YrkMarketPagesView::setOverviewMaker(4, nullptr);
  }
};

TEST(Gallery_MarketTab, MarketTab) {
  GallerySettings restore;
  quillon::gallery::showPage(__FILE__, "MarketTab", "MarketTab", quillon::gallery::kDefaultPageSize, marketTabPage);
}

// The first page with the text advertisement of its slot above it.
TEST(Gallery_MarketTab, MarketTabAdvertisement) {
  GallerySettings restore;
  Ads ads;
  ads.putSlot(Ads::textSlot(116, {"港股通今日额度充足，点击查看南北向资金"}));
  quillon::gallery::showPage(__FILE__, "MarketTab", "MarketTabAdvertisement", quillon::gallery::kDefaultPageSize,
                             marketTabPage);
}

}  // namespace MarketViewController_test
}  // namespace yrk

// The market web page against the loopback web server: loaded once by the market refreshes,
// reloaded after a failure or a blanking, escaped addresses, the owner's refresh animation and the
// pull-to-refresh; and the picture cache of the market screens.
#include "YrkMarketWebView.h"
#include "YRKImageCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/WebEngine.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "testing/PageGallery.h"
#include "testing/StandInAppBrowser.h"

namespace yrk {
namespace YrkMarketWebView_test {

constexpr const char kReport[] = "/wap/market/report.html";

// The owning page: counts the ends of its refresh animation.
class OwnerPage : public ui::ViewController, public YRKRefreshAnimating {
 public:
  void startRefreshAnimation() override {}
  void endRefreshAnimation() override { ++ended; }
  int ended = 0;
};

using AppBrowser = test::StandInAppBrowser;

class MarketWebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(web.start());
    web.setBody(kReport, "<html><body>研究报告</body></html>");
    // The page's browser stands for the application's one and fetches from the loopback server
    // (the headless engine fetches nothing by itself).
    YrkMarketWebView::setBrowserMaker([this](const gfx::Rect& frame) {
      auto engine = std::make_unique<ui::HeadlessWebEngine>();
      engine->setFetchHook(fetchFromLoopback);
      browser = AppBrowser::create(frame, std::move(engine));
      return browser->handOver();
    });
    owner = std::make_shared<OwnerPage>();
    page = CMView::create<YrkMarketWebView>(gfx::Rect{0, 0, 375, 500}, web.urlFor(kReport));
    page->setParentVC(owner);
  }
  void TearDown() override {
    page.reset();
    browser.reset();
    YrkMarketWebView::setBrowserMaker(nullptr);
    driver.runUntilIdle();
  }

  // What the market pages view does on each refresh of the page.
  void marketRefresh() {
    if (page->needRefreshWebView()) page->refreshWebView();
    driver.runUntilIdle();
  }

  static std::optional<ui::URLResponse> fetchFromLoopback(const ui::URLRequest& request,
                                                          std::optional<ui::WebError>* error) {
    if (request.url == YrkMarketWebView::kBlankPage) return ui::URLResponse{};
    std::string reason;
    auto body = JSONFormatFunc::synGetDataFromUrl(request.url, &reason);
    if (!body) {
      *error = ui::WebError{"URLErrorDomain", ui::kWebErrorCannotFindHost, reason, request.url};
      return std::nullopt;
    }
    ui::URLResponse response;
    response.body.assign(body->begin(), body->end());
    return response;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<AppBrowser> browser;
  quillon::peers::JsonHttpServer web;
  std::shared_ptr<OwnerPage> owner;
  std::shared_ptr<YrkMarketWebView> page;
};

TEST_F(MarketWebViewTest, LoadedOnceThenLeftAlone) {
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kIdle);
  EXPECT_EQ(web.requestCount(kReport), 0u) << "nothing loads before the first refresh";
  marketRefresh();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_EQ(owner->ended, 1);
  marketRefresh();
  marketRefresh();
  EXPECT_EQ(web.requestCount(kReport), 1u);
  EXPECT_EQ(page->webView()->request().cachePolicy, ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
}

TEST_F(MarketWebViewTest, AFailedOrBlankedPageLoadsAgain) {
  web.setDropConnection(kReport);
  marketRefresh();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kFailed);
  EXPECT_EQ(owner->ended, 1) << "a failure ends the owner's animation too";
  web.setBody(kReport, "<html><body>ok</body></html>");
  marketRefresh();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_EQ(web.requestCount(kReport), 2u);

  page->cleanWebView();  // the owner's memory warning
  driver.runUntilIdle();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kIdle);
  marketRefresh();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_EQ(web.requestCount(kReport), 3u);
}

TEST_F(MarketWebViewTest, AddressesAreEscapedAndAnEmptyOneLoadsNothing) {
  const std::string path = "/wap/market/报告 一.html";
  web.setBody(path, "<html></html>");
  page->setUrlString(web.urlFor(path));
  marketRefresh();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  ASSERT_EQ(web.requests().size(), 1u);
  EXPECT_EQ(web.requests()[0].request.target, "/wap/market/%E6%8A%A5%E5%91%8A%20%E4%B8%80.html");

  auto empty = CMView::create<YrkMarketWebView>(gfx::Rect{0, 0, 375, 500}, "");
  empty->refreshWebView();
  driver.runUntilIdle();
  EXPECT_EQ(empty->webRefreshStatus(), YrkMarketWebView::kIdle);
  EXPECT_TRUE(empty->needRefreshWebView());
}

TEST_F(MarketWebViewTest, PullToRefreshReloadsAndCloses) {
  marketRefresh();
  page->addPullRefresh();
  auto& scroll = *page->webView()->scrollView();
  UIScrollView_LoadingFunc::beginRefresh(scroll);
  driver.advance(1);
  EXPECT_EQ(web.requestCount(kReport), 2u) << "a pull reloads even a loaded page";
  EXPECT_FALSE(page->isPullRefreshing());
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_EQ(owner->ended, 2);
  driver.advance(1);
  EXPECT_EQ(scroll.contentInset().top, 0) << "the strip closed";
}

// The page keeps the application's browser whole: the browser decides every load before the
// page hears it, and the loads are the browser's own (the client's header, no cache).
TEST_F(MarketWebViewTest, LoadsGoThroughTheApplicationsBrowser) {
  marketRefresh();
  ASSERT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_EQ(owner->ended, 1);
  EXPECT_GE(browser->decided, 1) << "the page took the browser's own delegate place";
  const auto loads = browser->headlessEngine()->loads();
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back().headers.count("headerfeild"), 1u) << "loaded around the browser's load";
  EXPECT_EQ(loads.back().cachePolicy, ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
  page->cleanWebView();
  driver.runUntilIdle();
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kIdle);
  EXPECT_EQ(browser->headlessEngine()->loads().back().headers.count("headerfeild"), 1u);
}

// When its market page grows or shrinks (the pages view gives its pages the room left), the
// browser still fills it.
TEST_F(MarketWebViewTest, TheBrowserFollowsThePagesSize) {
  page->setFrame({0, 0, 375, 620});
  driver.runUntilIdle();
  EXPECT_EQ(page->webView()->frame(), (gfx::Rect{0, 0, 375, 620}));
  page->setFrame({375, 0, 375, 430});
  driver.runUntilIdle();
  EXPECT_EQ(page->webView()->frame(), (gfx::Rect{0, 0, 375, 430}));
}

// The market tab page as the web page's owner: a stock page with the bar's refresh button.
class RefreshingTab : public YRKStockBaseViewController {
  FND_CLASS(RefreshingTab)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    YRKStockBaseViewController_CustomNavigationItem::setRefreshBtnItem(*this);
  }
};

// The refresh button pressed over a web page spins until the page has loaded, not for the five
// seconds the button allows at most.
TEST_F(MarketWebViewTest, TheOwnersRefreshButtonStopsWhenThePageHasLoaded) {
  ui::WindowRegistry::shared().reset();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto tab = CMViewController::create<RefreshingTab>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(tab));
  driver.runUntilIdle();
  page->setParentVC(tab);
  auto button = tab->refreshBtn();
  ASSERT_NE(button, nullptr);
  button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.runUntilIdle();
  ASSERT_FALSE(button->isEnabled()) << "the button spins";
  marketRefresh();  // the tab's refresh reaches its shown web page
  driver.advance(1);
  EXPECT_EQ(page->webRefreshStatus(), YrkMarketWebView::kLoaded);
  EXPECT_TRUE(button->isEnabled()) << "the load's end stops the owner's refresh button";

  ui::setRootViewController(*window, nullptr);
  window.reset();
  driver.runUntilIdle();
  ui::WindowRegistry::shared().reset();
}

// ---- the picture cache ----

std::string freshResources() {
  // Suites run as separate processes at once: a name of its own for every folder.
  auto folder = std::filesystem::path(::testing::TempDir()) / ("imagecache_" + fnd::uuidString());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

TEST(YRKImageCache, PicturesAreFoundCachedAndDroppedByKind) {
  YRKImageCache cache;
  cache.setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  for (int64_t id : {1, 2, 3, 4, 5, 11, 12, 13, 14}) EXPECT_TRUE(cache.cachedImageById(id)) << id;
  EXPECT_EQ(cache.cachedCount(), 9u);
  EXPECT_FALSE(cache.cachedImageById(6));
  EXPECT_FALSE(cache.isCached(6));
  EXPECT_EQ(cache.cachedImageById(12).size(), (gfx::Size{40, 20}));

  cache.cleanCachedImageType(3);
  EXPECT_EQ(cache.cachedCount(), 9u);
  cache.cleanCachedImageType(2);
  EXPECT_EQ(cache.cachedCount(), 5u);
  for (int64_t id : {1, 2, 3, 4, 5}) EXPECT_TRUE(cache.isCached(id)) << id;
  cache.cleanCachedImageType(1);
  EXPECT_EQ(cache.cachedCount(), 0u);
}

TEST(YRKImageCache, AShippedBitmapWinsAndAMissingPictureIsLookedForAgain) {
  const std::string resources = freshResources();
  YRKImageCache cache;
  cache.setResourcePath(resources);
  EXPECT_FALSE(cache.cachedImageById(14));
  EXPECT_FALSE(cache.isCached(14));

  const std::string folder = resources + "/Resource.bundle/Image/Market";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(gfx::Image::solidColor(gfx::Color::fromRGB(200, 10, 10), {24, 12}, 1).writePng(folder + "/allBtn_BG.png"));
  const gfx::Image shipped = cache.cachedImageById(14);
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped.scale(), 2);
  EXPECT_EQ(shipped.size(), (gfx::Size{12, 6}));
}

// Gallery: the nine pictures on the market background.
ui::ViewPtr buildPictures(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  double x = 12, y = 16;
  for (int64_t id : {1, 2, 3, 4, 5, 11, 12, 13, 14}) {
    const gfx::Image image = YRKImageCache::sharedInstance().cachedImageById(id);
    auto view = std::make_shared<ui::ImageView>(gfx::Rect{x, y, image.size().width, image.size().height});
    view->setImage(image);
    root->addSubview(view);
    x += image.size().width + 16;
    if (x > bounds.width() - 80) {
      x = 12;
      y += 44;
    }
  }
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(MarketImageCache, Pictures, 375, 160, quillon::gallery::galleryViewPage(buildPictures, 20));

}  // namespace YrkMarketWebView_test
}  // namespace yrk

// The F10 pages: their addresses (a table of codes and page kinds, the menu's address the same),
// the block's row that loads once per address, a pull-down that loads again and ends with the
// page's refresh, the document height followed past 10 points, the theme change, and the full
// page loading its address from the loopback news server.

#include "CMWebViewLoadExtendObject.h"

#include <gtest/gtest.h>

#include "Foundation/NotificationCenter.h"
#include "SegmentButton.h"
#include "UIKit/Application.h"
#include "UIKit/URLCache.h"
#include "StockExtendTestSupport.h"
#include "UIKit/WebEngine.h"
#include "CMURLProtocol.h"
#include "YRKCommonWebView.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CMWebViewLoadExtendObject_test {

// Each address is compared whole, so both the server in front and the path built from the code are
// checked. No page is shown: F10URL() is asked of controllers that were only created and given
// their values.
TEST(F10Addresses, PagesOfTheCodes) {
  test::ScopedSetting server("NewsWebServer", fnd::Value("http://f10.test"));
  struct Case {
    const char* code;
    bool index, isNew;
    const char* path;
  };
  // "SH6" shows that the last two characters come from the whole code, market included: market SH,
  // last two "H6", rest "6". "SH" has two characters and so no page. In "SZ39/../1" the last two
  // are "/1", giving %2F1, and the rest "39/../1" becomes 39%2F%2E%2E%2F1, which stays one path
  // segment.
  const Case cases[] = {
      {"SH600000", false, true, "/wap/data/ipad/stock/SH/00/600000/f10/f10.html"},
      {"SH600000", false, false, "/wap/news/stock/SH/600000/trader-index.html"},
      {"SH6", false, true, "/wap/data/ipad/stock/SH/H6/6/f10/f10.html"},
      {"SH", false, true, ""},
      {"sh000001", true, false, "/wap/html/1/spsc/SH000001/1.html"},
      {"SZ39/../1", false, true, "/wap/data/ipad/stock/SZ/%2F1/39%2F%2E%2E%2F1/f10/f10.html"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<F10ViewController> page;
    // The index page takes no isNew, so that column has no effect in the rows marked index.
    if (c.index) page = F10IndexViewController::initWithCodeCodeName(c.code, "x");
    else page = F10ViewController::initWithCodeCodeNameIsNew(c.code, "x", c.isNew);
    // An empty path in the table expects a wholly empty address, not the server name alone.
    EXPECT_EQ(page->F10URL(), *c.path ? std::string("http://f10.test") + c.path : std::string()) << c.code;
  }
  // The F10 tab's address is the page's.
  auto model = std::make_shared<YRKStockModel>();
  model->setCode("SH600000");
  model->setType(1);
  StockMenuBaseExtend menu(model, {1, 3});
  EXPECT_EQ(menu.getF10Url(), F10ViewController::initWithCodeCodeNameIsNew("SH600000", "", true)->F10URL());
}

class F10BlockTest : public test::StockExtendTest {
 protected:
  // Web views load their pages over HTTP through the URL session.
  CMURLProtocol::Registration webLoading;
  void SetUp() override {
    StockExtendTest::SetUp();
    // With no chart row the block has the page to itself.
    pageHost->setChartRowHeight(0);
    pageHost->setBlockSection(2);
    block = CMWebViewLoadExtendObject::initWithUrl("");
    block->setUrl(content->base() + "/wap/data/ipad/stock/SH/00/600100/f10/f10.html");
    pageHost->setExtendObject(block);
  }
  void TearDown() override {
    // The block goes first, so that its destructor runs while what the base fixture set up is
    // still there.
    block.reset();
    StockExtendTest::TearDown();
  }
  // Reloading the host makes its table ask the block for the row, and that is when the cell comes
  // into being. The block holds its cell weakly, so the result is null when no cell is alive; the
  // tests assert it before use and keep it alive through the returned pointer.
  std::shared_ptr<CMWebLoadCell> cellNow() {
    pageHost->reloadExtendContent();
    driver.runUntilIdle();
    return block->cell();
  }
  std::shared_ptr<CMWebViewLoadExtendObject> block;
};

TEST_F(F10BlockTest, TheRowLoadsItsAddressOnceAndAgainAfterAPullDown) {
  auto cell = cellNow();
  ASSERT_TRUE(cell);
  EXPECT_EQ(block->numberOfRows(2), 1);
  EXPECT_EQ(block->height(), CMWebViewLoadExtendObject::initialHeight());
  EXPECT_EQ(cell->loads(), 1);
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/") >= 1; }));
  // The cell loads an address once; forgotten, it loads it again.
  cell->loadUrl(block->url());
  EXPECT_EQ(cell->loads(), 1);

  // Taken before the pull-down, so that the wait below sees only a refresh that ends after it.
  const int64_t received = pageHost->receivedCount();
  // Without a delegate the pull-down cannot reach the page, which leaves the state in between open
  // to the checks: the flag is up and the cell has forgotten its address. The delegate must be
  // back before the load, since the load's report reaches the page through it.
  block->setDelegate({});
  block->pullRefreshContent();
  EXPECT_TRUE(block->isPullRefresh());
  EXPECT_FALSE(cell->lastUrl());
  block->setDelegate(pageHost);
  cell->loadUrl(block->url());
  EXPECT_EQ(cell->loads(), 2);
  // The load's report ends the page's refresh.
  ASSERT_TRUE(waitFor([&] {
    driver.advance(0.3);
    return pageHost->receivedCount() > received;
  }));
  EXPECT_FALSE(block->isPullRefresh());
}

// The limit is strict: a document exactly 10 points higher leaves the row alone, one 10.5 points
// higher is taken with its full height. The height is read only when a drag begins, hence the call
// after each change.
TEST_F(F10BlockTest, TheRowFollowsTheDocumentHeightPastTenPoints) {
  auto cell = cellNow();
  ASSERT_TRUE(cell);
  auto* engine = cell->webView()->headlessEngine();
  ASSERT_NE(engine, nullptr);
  const double start = block->height();
  // The engine answers the block's height script with this value, so no real layout is needed.
  engine->setBodyOffsetHeight(start + 10);
  block->scrollViewWillBeginDragging(*pageHost->marketTableView());
  EXPECT_EQ(block->height(), start);
  engine->setBodyOffsetHeight(start + 10.5);
  block->scrollViewWillBeginDragging(*pageHost->marketTableView());
  EXPECT_EQ(block->height(), start + 10.5);
  // A theme change returns to the first height and loads the page again.
  fnd::NotificationCenter::defaultCenter().post("ThemeChangeNotification");
  EXPECT_EQ(block->height(), CMWebViewLoadExtendObject::initialHeight());
  // The theme change raises the same flag as a pull-down.
  EXPECT_TRUE(block->isPullRefresh());
}

TEST_F(F10BlockTest, TheFullPageShowsItsAddressAndRefreshes) {
  // The address is built from this setting when the page loads, so it has to be in place before
  // the page is pushed.
  test::ScopedSetting server("NewsWebServer", fnd::Value(content->base()));
  auto page = F10ViewController::initWithCodeCodeNameIsNew("SH600100", "浦发", true);
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->webView());
  EXPECT_TRUE(page->webView()->scalesPageToFit());
  EXPECT_EQ(page->loadedUrl(), content->base() + "/wap/data/ipad/stock/SH/00/600100/f10/f10.html");
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/") >= 1; }));
  // The right item is one 30 x 32 refresh segment; its tap loads the page again.
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
  // Asserted rather than expected, because the next line reads the first item.
  ASSERT_EQ(items.size(), 1u);
  auto refresh = std::dynamic_pointer_cast<SegmentButton>(items[0]->customView());
  ASSERT_TRUE(refresh);
  EXPECT_EQ(refresh->frame().size.width, 30);
  EXPECT_EQ(refresh->frame().size.height, 32);
  ASSERT_EQ(refresh->segments().size(), 1u);
  EXPECT_FALSE(refresh->segments()[0]->imageForState(ui::ControlState::Normal).isNull());
  EXPECT_FALSE(refresh->segments()[0]->imageForState(ui::ControlState::Highlighted).isNull());
  refresh->segments()[0]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/") >= 2; }));
}

TEST_F(F10BlockTest, TheFullPageEmptiesTheCacheAndLoadsAgainOnATheme) {
  test::ScopedSetting server("NewsWebServer", fnd::Value(content->base()));
  auto& cache = ui::URLCache::shared();
  auto& app = ui::Application::sharedApplication();
  // The theme change sets the capacities of the process-wide cache to zero and turns the indicator
  // on. The old values are kept here and put back at the end, so that later tests find them
  // unchanged.
  const uint64_t disk = cache.diskCapacity(), memory = cache.memoryCapacity();
  const bool indicator = app.isNetworkActivityIndicatorVisible();
  auto page = F10ViewController::initWithCodeCodeNameIsNew("SH600100", "浦发", true);
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/") >= 1; }));
  // Lets the first load settle before its requests are counted; a late one would otherwise pass
  // for the reload.
  driver.runUntilIdle();
  const auto before = content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/");
  const uint64_t removals = cache.removals();
  // Turned off first, so that finding it on afterwards proves that the theme change started a
  // load.
  app.setNetworkActivityIndicatorVisible(false);
  fnd::NotificationCenter::defaultCenter().post("ThemeChangeNotification");
  // Checked straight after the post, without running the driver: the cache is emptied within the
  // notification itself. From here on the checks are EXPECT, so a failed one still reaches the
  // lines that restore the shared state.
  EXPECT_GT(cache.removals(), removals);
  EXPECT_EQ(cache.diskCapacity(), 0u);
  EXPECT_EQ(cache.memoryCapacity(), 0u);
  EXPECT_TRUE(app.isNetworkActivityIndicatorVisible());
  EXPECT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/f10/") > before; }));
  cache.setDiskCapacity(disk);
  cache.setMemoryCapacity(memory);
  app.setNetworkActivityIndicatorVisible(indicator);
}

TEST_F(F10BlockTest, AFailedPageIsReportedAsAFailureAndTheThemeMarksTheAddress) {
  // Notes the kind of each report with its height cut to a whole number, so one string comparison
  // covers both: "failed 0" or "finished 0".
  struct Recorder : CMWebCellDelegate {
    void webCellLoadSuccess(CMWebLoadCell&, double h) override { outcomes.push_back("finished " + std::to_string(int(h))); }
    void webCellLoadFailure(CMWebLoadCell&, double h) override { outcomes.push_back("failed " + std::to_string(int(h))); }
    std::vector<std::string> outcomes;
  };
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  auto recorder = std::make_shared<Recorder>();
  auto cell = CMWebLoadCell::make(CMWebViewLoadExtendObject::kCellIdentifier);
  cell->setDelegate(recorder);

  // Nothing listens on port 1 of the loopback address.
  themes.changeThemeWithIndex(0);
  cell->loadUrl("http://127.0.0.1:1/f10.html");
  EXPECT_EQ(cell->requestedUrl(), "http://127.0.0.1:1/f10.html");
  ASSERT_TRUE(waitFor([&] {
    driver.advance(0.3);
    return !recorder->outcomes.empty();
  }));
  EXPECT_EQ(recorder->outcomes, std::vector<std::string>{"failed 0"});

  // Emptied so that the wait below ends on the second load's report and not on the failure already
  // noted.
  recorder->outcomes.clear();
  themes.changeThemeWithIndex(1);
  const std::string page = content->base() + "/wap/data/ipad/stock/SH/00/600100/f10/f10.html";
  cell->loadUrl(page);
  EXPECT_EQ(cell->requestedUrl(), page + "?themeStyleVs=1");
  ASSERT_TRUE(waitFor([&] {
    driver.advance(0.3);
    return !recorder->outcomes.empty();
  }));
  EXPECT_EQ(recorder->outcomes, std::vector<std::string>{"finished 0"});
  themes.changeThemeWithIndex(startTheme);

  // The block forgets a failed address, so that its row loads it again.
  block->webCellLoadFailure(*cell, 0);
  EXPECT_FALSE(cell->lastUrl());
}

TEST_F(F10BlockTest, EveryNewPageShowsTheProgressLineAgainAndAResetEmptiesTheCache) {
  struct Recorder : CMWebCellDelegate {
    void webCellLoadSuccess(CMWebLoadCell&, double) override { ++ended; }
    void webCellLoadFailure(CMWebLoadCell&, double) override { ++ended; }
    int ended = 0;
  };
  auto& app = ui::Application::sharedApplication();
  auto& cache = ui::URLCache::shared();
  const bool indicator = app.isNetworkActivityIndicatorVisible();
  const uint64_t disk = cache.diskCapacity(), memory = cache.memoryCapacity();
  auto recorder = std::make_shared<Recorder>();
  auto cell = CMWebLoadCell::make(CMWebViewLoadExtendObject::kCellIdentifier);
  cell->setFrame({0, 0, 375, 300});
  cell->setDelegate(recorder);
  const std::string first = content->base() + "/wap/data/ipad/stock/SH/00/600100/f10/f10.html";
  const std::string second = content->base() + "/wap/data/ipad/stock/SH/00/600000/f10/f10.html";
  // Two different addresses are needed, as the cell does not load the same one twice in a row. The
  // second pass starts from a line that is hidden and at full width, and so proves that a new load
  // shows it and shortens it again.
  for (const std::string& url : {first, second}) {
    app.setNetworkActivityIndicatorVisible(false);
    // The counter keeps running over both passes, so each waits for a report beyond its own
    // starting count.
    const int before = recorder->ended;
    cell->loadUrl(url);
    // Under way: the line shows, as wide as the share loaded, with the activity indicator.
    EXPECT_EQ(cell->progressLine()->alpha(), 1) << url;
    EXPECT_GT(cell->progressLine()->frame().width(), 0) << url;
    EXPECT_LT(cell->progressLine()->frame().width(), 375) << url;
    EXPECT_TRUE(app.isNetworkActivityIndicatorVisible()) << url;
    ASSERT_TRUE(waitFor([&] {
      driver.advance(0.3);
      return recorder->ended > before;
    }));
    // A finished load leaves the line at the full 375 points of the cell's frame but invisible.
    EXPECT_EQ(cell->progressLine()->alpha(), 0) << url;
    EXPECT_EQ(cell->progressLine()->frame().width(), 375) << url;
  }

  const uint64_t removals = cache.removals();
  cell->resetData();
  EXPECT_GT(cache.removals(), removals);
  EXPECT_EQ(cache.diskCapacity(), 0u);
  EXPECT_EQ(cache.memoryCapacity(), 0u);
  cache.setDiskCapacity(disk);
  cache.setMemoryCapacity(memory);
  app.setNetworkActivityIndicatorVisible(indicator);
}

}  // namespace CMWebViewLoadExtendObject_test
}  // namespace yrk

// The decision tools page, headless: its layout, each tile's operation count and action (the
// quote list router's pages, the price alert list, the theme site), the embedded web page's
// address with and without the token marker, the web page growing the scroll view after its load
// and after a drag; and the page found by class name.

#include "YRKDecisionViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/UserDefaults.h"
#include "UIKit/Label.h"
#include "YRKCommonStockListViewController.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/QuoteListPageTestFixture.h"
#include "testing/StandInAppBrowser.h"

namespace yrk {
namespace YRKDecisionViewController_test_detail {

using AppBrowser = test::StandInAppBrowser;

class DecisionPageTest : public test::QuoteListPageTest {
 protected:
  DecisionPageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    fnd::UserDefaults::standard().setString("http://127.0.0.1:18080", "NewsWebServer");
    fnd::UserDefaults::standard().setString("http://127.0.0.1:18081", "ThemeInvestmentServer");
    YRKDecisionViewController::Services services;
    services.addOperationItem = [this](int64_t op) { operations.push_back(op); };
    services.showPriceAlertList = [this] { ++priceAlerts; };
    services.openWebPage = [this](const std::string& url) { opened.push_back(url); };
    services.browserMaker = [this](const gfx::Rect& frame) {
      auto engine = std::make_unique<ui::HeadlessWebEngine>();
      headless = engine.get();
      headless->setPage(YRKDecisionViewController::toolsPageUrl(), "<html><body>更多工具</body></html>");
      headless->setBodyOffsetHeight(640);
      browser = AppBrowser::create(frame, std::move(engine));
      return browser->handOver();
    };
    YRKDecisionViewController::setServices(services);
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
    page = CMViewController::create<YRKDecisionViewController>();
    shell->nav->pushViewController(page, false);
    driver.advance(1);
  }
  void TearDown() override {
    YRKDecisionViewController::setServices({});
    for (const char* key : {"NewsWebServer", "ThemeInvestmentServer", "TokenHosts"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    page.reset();
    browser.reset();
    QuoteListPageTest::TearDown();
  }

  std::shared_ptr<YRKDecisionViewController> page;
  std::shared_ptr<AppBrowser> browser;
  ui::HeadlessWebEngine* headless = nullptr;
  std::vector<int64_t> operations;
  int priceAlerts = 0;
  std::vector<std::string> opened;
};

TEST_F(DecisionPageTest, LaysOutTheHeaderTilesAndToolsPage) {
  EXPECT_EQ(page->customTitle(), "推荐");
  ASSERT_TRUE(page->scrollView());
  EXPECT_TRUE(page->scrollView()->alwaysBounceVertical());
  EXPECT_TRUE(ui::test::find(*page->view(), ui::test::Query::withText("推荐工具")));
  EXPECT_EQ(page->tilePanel()->frame(), gfx::Rect({0, 30}, {375, 195}));
  for (int64_t r = 0; r < 3; ++r)
    for (int64_t c = 0; c < 3; ++c) {
      auto tile = page->tilePanel()->tileAt(r, c);
      ASSERT_TRUE(tile);
      EXPECT_TRUE(ui::test::find(*tile, ui::test::Query::withText(page->titles()[size_t(3 * r + c)]))) << r << "," << c;
    }
  EXPECT_EQ(page->icons()[4], "dec_yqyl.png");

  // The tools page: under the panel, its own scrolling off, loaded without the token marker
  // (plain http is never a token host).
  auto web = page->nestWebView();
  EXPECT_EQ(web->frame().y(), 225);
  EXPECT_FALSE(web->scrollView()->isScrollEnabled());
  EXPECT_EQ(web->request().url, "http://127.0.0.1:18080/wap/data/mobileconfig/tn/more_810_hs.html");
  // Loaded: the web view takes its content's height and the page's content fits.
  EXPECT_EQ(web->frame().height(), 640);
  EXPECT_EQ(page->scrollView()->contentSize().height, 225 + 640);

  // A page that grew since: the next drag grows the view again.
  web->scrollView()->setContentSize({375, 900});
  page->scrollViewDidEndDragging(*page->scrollView(), false);
  EXPECT_EQ(web->frame().height(), 900);
  EXPECT_EQ(page->scrollView()->contentSize().height, 225 + 900);
}

// The page keeps the application's browser whole: the browser decides the load before the page
// hears of it, the load is the browser's own (the client's header), and the end of the load still
// reaches the page, which grows the web view.
TEST_F(DecisionPageTest, TheToolsPageLoadsThroughTheApplicationsBrowser) {
  ASSERT_EQ(page->nestWebView(), browser);
  EXPECT_GE(browser->decided, 1) << "the page took the browser's own delegate place";
  const auto loads = browser->headlessEngine()->loads();
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back().url, YRKDecisionViewController::toolsPageUrl());
  EXPECT_EQ(loads.back().headers.count("headerfeild"), 1u) << "loaded around the browser's load";
  EXPECT_EQ(browser->frame().height(), 640);
}

TEST_F(DecisionPageTest, TheMarkerGoesOnlyToATokenHost) {
  fnd::UserDefaults::standard().setString("https://news.quillon.test", "NewsWebServer");
  fnd::UserDefaults::standard().setObject(fnd::Value::array({"news.quillon.test"}), "TokenHosts");
  EXPECT_EQ(YRKDecisionViewController::toolsPageUrl(),
            "https://news.quillon.test/wap/data/mobileconfig/tn/more_810_hs.html?YRKSPECIAL=40");
  fnd::UserDefaults::standard().setObject(fnd::Value::array({"other.quillon.test"}), "TokenHosts");
  EXPECT_EQ(YRKDecisionViewController::toolsPageUrl(),
            "https://news.quillon.test/wap/data/mobileconfig/tn/more_810_hs.html");
}

TEST_F(DecisionPageTest, EachTileCountsAndActs) {
  struct Case {
    int64_t row, col;
    int64_t operation;  // 0: none counted
    int32_t kind;       // router kind, -1 none
  };
  const Case cases[] = {{0, 0, 1238, 12}, {0, 1, 1145, 13}, {0, 2, 1239, 14}, {1, 0, 1240, 15}, {1, 1, 1241, 16},
                        {2, 0, 1242, 17}, {2, 1, 1146, 18}, {1, 2, 0, -1},    {2, 2, 1147, -1}};
  for (const Case& c : cases) {
    operations.clear();
    opened.clear();
    priceAlerts = 0;
    ASSERT_TRUE(driver.tap(*page->tileButton(c.row, c.col))) << c.row << "," << c.col;
    driver.advance(1);
    EXPECT_EQ(operations, c.operation ? std::vector<int64_t>{c.operation} : std::vector<int64_t>{})
        << c.row << "," << c.col;
    auto top = shell->nav->topViewController();
    if (c.kind >= 0) {
      ASSERT_NE(top, page) << "kind " << c.kind;
      if (auto standIn = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(top))
        EXPECT_EQ(standIn->pageClass(), YRKQuoteMarketFactory::pageClassForKind(c.kind));
      else
        EXPECT_EQ(std::dynamic_pointer_cast<YRKStockBaseViewController>(top)->customTitle(), "5分钟涨幅");
      shell->nav->popViewController(false);
      driver.advance(1);
    } else {
      EXPECT_EQ(top, page);
    }
    ASSERT_EQ(shell->nav->topViewController(), page);
    if (c.row == 1 && c.col == 2) {
      EXPECT_EQ(priceAlerts, 1);
    }
    if (c.row == 2 && c.col == 2) {
      EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:18081/"});
    }
  }
}

TEST(DecisionPageRegistration, PageJumpsFindTheRealPageByName) {
  fnd::ClassRegistry registry;
  registerDecisionPage(registry);
  auto made = std::dynamic_pointer_cast<YRKDecisionViewController>(registry.create("YRKDecisionViewController"));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->className(), "YRKDecisionViewController");
}

}  // namespace YRKDecisionViewController_test_detail
}  // namespace yrk

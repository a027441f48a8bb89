// The trade web page on the loopback brokers' web pages: its title (the document's, or its own
// when the document has none or the page keeps its own) and its web view over the whole screen.
#include <gtest/gtest.h>

#include "CMURLProtocol.h"
#include "WTNetViewController.h"
#include "YRKCommonWebView.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_net_view_controller_test {

class NetViewControllerTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // The web view's requests go out over the program's own connections, as in the program.
    loading = std::make_unique<CMURLProtocol::Registration>();
  }
  void TearDown() override {
    loading.reset();
    TradeTabTest::TearDown();
  }
  std::unique_ptr<CMURLProtocol::Registration> loading;
};

TEST_F(NetViewControllerTest, TheTitleIsTheDocumentsWhenAskedForAndItHasOne) {
  struct Case {
    const char* path;
    bool useWebTitle;
    const char* title;
  };
  const Case cases[] = {{"/broker/hall.html", true, "回环网页证券网上交易"},
                        {"/broker/no-such-page.html", true, "交易"},
                        {"/broker/hall.html", false, "交易"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.useWebTitle ? " web title" : " own title"));
    auto page = CMViewController::create<WTNetViewController>();
    page->setTitleWebWithURL("交易", peers.webBase() + c.path);
    page->setIsUseWebTitle(c.useWebTitle);
    show(page);
    ASSERT_TRUE(page->webView());
    // Made the screen's size at the page's origin, it follows the page's view under the bar.
    EXPECT_EQ(page->webView()->superview(), page->view());
    EXPECT_EQ(page->webView()->frame(), page->view()->bounds());
    EXPECT_EQ(page->selfRect(), (gfx::Rect{0, 0, 375, 667}));
    // The common web view stays its own delegate (its bridge, redirects and downloads) and tells
    // the page.
    auto common = std::dynamic_pointer_cast<YRKCommonWebView>(page->webView());
    ASSERT_TRUE(common);
    EXPECT_EQ(common->delegate(), std::static_pointer_cast<ui::WebViewDelegate>(common));
    EXPECT_EQ(common->commonWebViewDelegate(), std::static_pointer_cast<ui::WebViewDelegate>(page));
    ASSERT_TRUE(until([&] { return !page->webView()->isLoading() && page->title() == c.title; }, 10))
        << page->title();
    pass(1);
    EXPECT_EQ(page->title(), c.title);
  }
}

}  // namespace yrk::wt_net_view_controller_test

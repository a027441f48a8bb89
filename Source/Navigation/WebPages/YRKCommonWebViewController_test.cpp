// The in-app browser page: opening through the redirection hook, the first load, back through
// the web history and the close button, the page title, the right-hand menu a page installs
// through the bridge, and the share panel; golden pictures of the page in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Toast.h"
#include "UIKit/URLCache.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WebPageServer.h"
#include "YRKAppProjectShell.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKShareView.h"
#include "YRKWebSidePages.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"
#include "testing/WebPagesTestSupport.h"
#include "UIScrollView+LoadingFunc.h"
#include "CMLoadingView.h"

namespace yrk {
namespace YRKCommonWebViewController_test {

using webpages_test::PageScripts;
using webpages_test::RecordingWebServices;

const std::string kBase = webpages_test::kTrustedBase;

class BrowserTest : public webpages_test::WebPagesWindowFixture {
 protected:
  // Pushes a browser page on `url` whose engine serves `pages` (url -> html).
  std::shared_ptr<YRKCommonWebViewController> open(const std::string& url,
                                                   const std::vector<std::pair<std::string, std::string>>& pages,
                                                   bool share = false) {
    // The order of these steps matters. The share option is set before view() builds the page, and
    // view() is called for its effect: it gives the page its web view, whose engine must know the
    // html before the push and the idle run let the first load finish.
    auto page = CMViewController::create<YRKCommonWebViewController>(url);
    page->setHasShareBtn(share);
    page->view();
    for (const auto& [u, html] : pages) page->webView()->headlessEngine()->setPage(u, html);
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
};

TEST_F(BrowserTest, RedirectWithUrlOpensOnlyWhatTheRedirectionLeaves) {
  // The handler takes an address only when it holds "native" and a web view came with it, so the
  // null result below also proves that the hidden resolver view was handed over.
  YRKWebPageServices::setRedirectHandler(
      [](const std::string& url, YRKCommonWebView* view) { return url.find("native") != std::string::npos && view; });
  EXPECT_EQ(YRKCommonWebViewController::redirectWithUrl(kBase + "/native/12"), nullptr);
  EXPECT_TRUE(services->calls.empty());
  EXPECT_EQ(YRKCommonWebViewController::resolverWebView()->tag(), kYRKResolverWebViewTag);
  // The resolver view's request record keeps the address it was last asked about, even though the
  // redirection took it and no page opened.
  EXPECT_EQ(YRKCommonWebViewController::resolverWebView()->yrkReq().oUrl(), kBase + "/native/12");

  // The project shell's page maker makes real browser pages once installed.
  YRKAppProjectShell::Pages pages;
  YRKCommonWebViewController::installPageMaker(pages);
  auto made = std::dynamic_pointer_cast<YRKCommonWebViewController>(pages.webViewController(kBase + "/x"));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->baseUrl(), kBase + "/x");

  auto page = YRKCommonWebViewController::redirectWithUrl(kBase + "/UserCenter/home");
  ASSERT_TRUE(page);  // no personal-centre page yet: the browser opens it
  EXPECT_EQ(page->baseUrl(), kBase + "/UserCenter/home");
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(BrowserTest, PullToRefreshReloadsTheShownPage) {
  auto page = CMViewController::create<YRKCommonWebViewController>(kBase + "/pull");
  page->setHasPullToRefresh(true);
  page->view();
  auto* engine = page->webView()->headlessEngine();
  engine->setPage(kBase + "/pull", "<html><head><title>拉</title></head></html>");
  nav->pushViewController(page, false);
  driver.runUntilIdle();
  // Counted after the first load has settled, so the one extra load expected below can only come
  // from the pull.
  const size_t loads = engine->loads().size();
  auto& scroll = *page->webView()->scrollView();
  auto strip = UIScrollView_LoadingFunc::yrkPullToRefreshView(scroll);
  ASSERT_TRUE(strip);
  UIScrollView_LoadingFunc::beginRefresh(scroll);
  driver.advance(1);
  EXPECT_EQ(engine->loads().size(), loads + 1);
  EXPECT_EQ(engine->loads().back().url, kBase + "/pull");
  EXPECT_EQ(strip->currentState(), CMLoadingViewBase::kStateNormal) << "the finished load ends the pull";

  // Without the option the page has no strip.
  auto plain = open(kBase + "/plain", {{kBase + "/plain", "<html></html>"}});
  EXPECT_FALSE(UIScrollView_LoadingFunc::yrkPullToRefreshView(*plain->webView()->scrollView()));
}

// A browser page of its own kind keeps the title it gives itself as it is made; a plain one
// has the default.
class NamedBrowserPage : public YRKCommonWebViewController {
  FND_CLASS(NamedBrowserPage)

 public:
  NamedBrowserPage() : YRKCommonWebViewController("") {}
  void initExtendedData() override {
    // The base step runs first, so a title given there cannot replace this one. The test below
    // then shows that nothing later in create() puts the default title back.
    YRKCommonWebViewController::initExtendedData();
    setTitle("信息浏览");
  }
};

// The titles are read straight after create(), with no window and no view asked for, so they do
// not depend on a web page having loaded.
TEST(BrowserTitle, APageOfItsOwnKindKeepsTheTitleItGivesItself) {
  EXPECT_EQ(CMViewController::create<NamedBrowserPage>()->title(), "信息浏览");
  EXPECT_EQ(CMViewController::create<YRKCommonWebViewController>("")->title(), "云澄");
}

TEST_F(BrowserTest, HistoryCloseButtonAndTitle) {
  // With encoding on, as it is by default, the space in "/a b" becomes "%20" before the load. The
  // engine therefore gets its html under the encoded address; under the plain one the load would
  // not find it.
  const std::string first = kBase + "/a b";
  const std::string encoded = kBase + "/a%20b";
  auto page = open(first, {{encoded, "<html><head><title>第一页</title></head></html>"},
                           {kBase + "/second", "<html><head><title>第二页</title></head></html>"}});
  auto* engine = page->webView()->headlessEngine();
  EXPECT_EQ(engine->loads().front().url, encoded);
  EXPECT_TRUE(page->webView()->redirectFlag() == false);
  EXPECT_EQ(page->title(), "第一页");
  // The close button's view exists from the start and is only hidden while the web history is
  // empty. It shows after the second page and hides again once back has returned to the first.
  ASSERT_TRUE(page->closeView());
  EXPECT_TRUE(page->closeView()->isHidden());
  EXPECT_FALSE(ui::Application::sharedApplication().isNetworkActivityIndicatorVisible());

  // Acts as a navigation started inside the web page, which is what gives the web view something
  // to go back to.
  engine->fireNavigation(kBase + "/second");
  driver.runUntilIdle();
  EXPECT_EQ(page->title(), "第二页");
  EXPECT_FALSE(page->closeView()->isHidden());

  page->handleNaviBack(nullptr);  // back in the web history
  driver.runUntilIdle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(engine->currentRequest().url, encoded);
  EXPECT_TRUE(page->closeView()->isHidden());

  // The refused "about:blank" must not enter the web history. If it did, the next back would step
  // through the history and the page would stay on the navigation stack.
  EXPECT_FALSE(engine->fireNavigation("about:blank"));
  page->handleNaviBack(nullptr);  // nothing to go back to: the page leaves
  driver.runUntilIdle();
  EXPECT_NE(nav->topViewController(), page);
}

TEST_F(BrowserTest, ProgressBarAndTheActivityIndicator) {
  auto page = open(kBase + "/p", {{kBase + "/p", "<html></html>"}});
  auto& app = ui::Application::sharedApplication();
  // Read from the page itself, so the bar widths below hold for whatever window size the fixture
  // uses: progress 0.5 means half of this width and 1 all of it.
  const double width = page->view()->bounds().size.width;
  // Progress is fed in by hand after the real load has ended. Zero starts a load again as far as
  // the page can tell: the indicator comes on and the 2-point bar returns to width 0.
  page->webViewProgress(0);
  EXPECT_TRUE(app.isNetworkActivityIndicatorVisible());
  EXPECT_EQ(page->progressView()->frame(), (gfx::Rect{0, 0, 0, 2}));
  page->webViewProgress(0.5);
  EXPECT_DOUBLE_EQ(page->progressView()->frame().size.width, width / 2);
  page->webViewProgress(1);
  EXPECT_FALSE(app.isNetworkActivityIndicatorVisible());
  EXPECT_DOUBLE_EQ(page->progressView()->frame().size.width, width);

  // A cancelled load or an interrupted frame leaves the indicator; other failures hide it.
  struct Failure {
    std::string domain;
    int code;
    bool indicatorLeft;
  };
  for (const Failure& f : {Failure{"NSURLErrorDomain", ui::kWebErrorCancelled, true}, Failure{"WebKitErrorDomain", 102, true},
                           Failure{"NSURLErrorDomain", ui::kWebErrorTimedOut, false}}) {
    // Switched on before each case, so that a case which should leave it and one which should hide
    // it give different results, whatever the case before did.
    app.setNetworkActivityIndicatorVisible(true);
    page->webViewDidFailLoadWithError(*page->webView(), ui::WebError{f.domain, f.code, "", ""});
    EXPECT_EQ(app.isNetworkActivityIndicatorVisible(), f.indicatorLeft) << f.domain << " " << f.code;
  }
  // The indicator belongs to the shared application and outlives this page, so it is put back for
  // the tests that follow.
  app.setNetworkActivityIndicatorVisible(false);
}

TEST_F(BrowserTest, RightHandMenuFromTheBridge) {
  quillon::peers::WebPageServer web;
  ASSERT_TRUE(web.start());
  auto page = CMViewController::create<YRKCommonWebViewController>(kBase + "/bridge.html");
  page->view();
  // The bridge page comes over a socket from the loopback server, while title.html is handed to
  // the engine directly. Both must be in place before the push. The test then waits for titles
  // instead of running the driver until idle, because a socket answer can come after the driver
  // has nothing left to do.
  page->webView()->headlessEngine()->setFetchHook(webpages_test::loopbackFetchHook(web.port()));
  page->webView()->headlessEngine()->setPage(kBase + "/title.html", "<html><head><title>规则页</title></head></html>");
  nav->pushViewController(page, false);
  ASSERT_TRUE(test::waitUntil([&] { return page->title() == "桥接测试"; }));
  PageScripts scripts(*page->webView()->headlessEngine());
  // Running the page's onload scripts makes its bridge calls, and one of them installs the menu.
  // Before this there is no button to check.
  EXPECT_EQ(scripts.runOnload(), 3u);
  ASSERT_TRUE(page->dropBtn());
  EXPECT_EQ(page->dropBtn()->frame().size, (gfx::Size{60, 40}));
  EXPECT_EQ(page->dropBtn()->currentTitle(), "规则");
  // With one entry the button loads its link at once; with several, as further down, the same
  // handler opens the list instead.
  page->handleDropBtns();
  ASSERT_TRUE(test::waitUntil([&] { return page->title() == "规则页"; }));
  // The link loads for the page whose bridge call installed it, not as the application's own.
  const ui::URLRequest link = page->webView()->headlessEngine()->loads().back();
  EXPECT_EQ(link.url, kBase + "/title.html");
  EXPECT_TRUE(link.fromDocument);
  EXPECT_EQ(link.sourceUrl, kBase + "/bridge.html");

  // Three entries: a "more" button and a pop-up list of three rows.
  page->handleInvokerJSON(R"([{"label":"一","link":"https://pages.quillon.test/1"},{"label":"二","link":"x"},{"label":"三","link":"y"}])");
  // The new menu replaces the 60-point titled button with a 40-point one, since the labels now
  // appear in the list.
  EXPECT_EQ(page->dropBtn()->frame().size, (gfx::Size{40, 40}));
  page->handleDropBtns();
  driver.runUntilIdle();
  // The list is looked up from the window because it is shown there, over the page, and not inside
  // the page's own view.
  auto pop = std::dynamic_pointer_cast<KVTPopView>(window->viewWithTag(9888));
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->titles(), (std::vector<std::string>{"一", "二", "三"}));
  pop->dismiss(false);
  driver.runUntilIdle();

  // Texts that are no list of label/link entries install nothing.
  auto before = page->dropBtn();
  // In turn: an object instead of a list, text that is not JSON, an entry without a link, and an
  // entry that is no object. Each must leave the same button and the three stored entries, so a
  // bad call cannot wipe a working menu.
  for (const char* bad : {R"({"label":"a","link":"b"})", "text", R"([{"label":"a"}])", R"([1])"}) {
    page->handleInvokerJSON(bad);
    EXPECT_EQ(page->dropBtn(), before) << bad;
    EXPECT_EQ(page->dropCfg().count(), 3u) << bad;
  }
}

TEST_F(BrowserTest, SharePanelActions) {
  auto page = open(kBase + "/news.html?id=1", {{kBase + "/news.html?id=1", "<html><head><title>新闻</title></head></html>"}},
                   true);
  page->handleShareMoreBtnPressed(nullptr);
  ASSERT_TRUE(page->shareView());
  EXPECT_FALSE(page->shareView()->isHidden());
  EXPECT_TRUE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
  // Closing hides the panel and takes the cover out of the window. The panel object itself stays,
  // which is why it can still be asked whether it is hidden.
  page->_handleTouch();
  EXPECT_TRUE(page->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));

  // The page's address holds "html?", so the marker is added at its end: "news.html?id=1" becomes
  // "news.html?id=1&shareNews=1". Every action below must use this form, the copied text included.
  const std::string address = kBase + "/news.html?id=1&shareNews=1";
  page->handleShareMoreBtnPressed(nullptr);
  // A press on the panel first closes it and then runs the action, whereas the doShareAction calls
  // below run the action alone.
  page->onShareButtons(YRKCommonWebViewController::kShareToWeibo);
  driver.runUntilIdle();
  EXPECT_TRUE(page->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
  page->doShareAction(YRKCommonWebViewController::kShareToChat);
  page->doShareAction(YRKCommonWebViewController::kShareToMoments);
  page->doShareAction(YRKCommonWebViewController::kShareOpenOutside);
  page->doShareAction(YRKCommonWebViewController::kShareCopyLink);
  page->doShareAction(9999);
  // Six actions leave four recorded calls: copying goes to the pasteboard, and the unknown tag
  // 9999 does nothing.
  EXPECT_EQ(services->calls, (std::vector<std::string>{"weibo 新闻 " + address, "share chat 新闻 (新闻, picture) " + address,
                                                       "share moments 新闻 (新闻, picture) " + address,
                                                       "open " + address}));
  EXPECT_EQ(ui::Pasteboard::generalPasteboard().string(), address);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "复制链接成功");
}

TEST_F(BrowserTest, LeavingAWebPageEmptiesTheSharedURLCache) {
  auto& cache = ui::URLCache::shared();
  // The cache is shared by the whole run, and leaving a web page sets its room to zero. Giving it
  // room here keeps the checks independent of tests that ran earlier.
  cache.setDiskCapacity(ui::URLCache::kDefaultDiskCapacity);
  cache.setMemoryCapacity(ui::URLCache::kDefaultMemoryCapacity);
  int removed = 0;
  cache.setRemover([&] { ++removed; });
  auto page = open(kBase + "/c", {{kBase + "/c", "<html></html>"}});
  EXPECT_EQ(removed, 0);
  ui::Application::sharedApplication().simulateMemoryWarning();
  EXPECT_EQ(removed, 1) << "a memory warning empties it";
  EXPECT_GT(cache.diskCapacity(), 0u) << "and leaves its room";

  page->handleNaviBack(nullptr);  // nothing to go back to: the page leaves
  driver.runUntilIdle();
  ASSERT_NE(nav->topViewController(), page);
  // One emptying from the memory warning and one from leaving. The test still holds the page at
  // this point, so the second comes from the page going off screen and not from its release.
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(cache.diskCapacity(), 0u);
  EXPECT_EQ(cache.memoryCapacity(), 0u);
}

// ---- gallery ----

// A browser page whose web page (served by its engine) installs a one-entry menu.
class GalleryBrowser : public YRKCommonWebViewController {
 public:
  using YRKCommonWebViewController::YRKCommonWebViewController;
  // The base step comes first because it makes the web view used here. The menu is installed by a
  // direct call, so the picture does not depend on page scripts having run.
  void loadUIData() override {
    YRKCommonWebViewController::loadUIData();
    // The page's address is loaded as it stands in one theme and with the theme parameter in the
    // other, so the engine needs the same html under both.
    for (const char* suffix : {"", "?themeStyleVs=1"})
      webView()->headlessEngine()->setPage(baseUrl() + suffix,
                                           "<html><head><title>活动规则</title></head><body>rules</body></html>");
    handleInvokerJSON(R"([{"label":"规则","link":"https://pages.quillon.test/rules.html"}])");
  }
};

ui::ViewControllerPtr browserWithMenu() {
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryBrowser>(kBase + "/rules.html"));
}

// The panel sits at the bottom of the window, but the page has none until the gallery shows the
// returned controller. Opening it is therefore queued on the main queue, with a weak pointer so
// that the waiting block does not keep the page alive.
ui::ViewControllerPtr browserSharing() {
  auto page = CMViewController::create<YRKCommonWebViewController>(kBase + "/news.html");
  page->setHasShareBtn(true);
  auto nav = std::make_shared<ui::NavigationController>(page);
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page)] {
    if (auto p = weak.lock()) p->handleShareMoreBtnPressed(nullptr);
  });
  return nav;
}

QUILLON_GALLERY_PAGE(WebPages, BrowserWithMenu, browserWithMenu);
QUILLON_GALLERY_PAGE(WebPages, BrowserSharePanel, browserSharing);

}  // namespace YRKCommonWebViewController_test
}  // namespace yrk

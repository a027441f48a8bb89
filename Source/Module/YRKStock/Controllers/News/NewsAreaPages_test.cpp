// The news area's other pages against the loopback news: the market news page (a paged news
// list with its carousel, and web panels with the browsed codes only for the system's own https
// hosts), the fund page, the themes page before the theme detail page, and what the program's
// registration of the news pages installs. Goldens of the news panel and the themes page.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "CMNewsADTableViewCell.h"
#include "CMNewsTableViewCells.h"
#include "DetailNewsDataItem.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/FileSystem.h"
#include "MarketExtendNewsViewController.h"
#include "NewsPages.h"
#include "NewsViewController.h"
#include "NewsWebViews.h"
#include "ShellStandInPages.h"
#include "AccountServiceTestSupport.h"
#include "YRKCommonWebView.h"
#include "YRKPageJumpServices.h"
#include "YRKUIThemeManger.h"
#include "YRKYDZTDetailViewController.h"
#include "YRKYDZTViewController.h"
#include "YrkMarketPagesView.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/NewsPagesTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NewsAreaPages_test {

using quillon::peers::NewsFixtureTree;

class NewsAreaPagesTest : public test::NewsPagesTest {
 protected:
  void SetUp() override {
    NewsPagesTest::SetUp();
    showInNavigation(CMViewController::create<CMViewController>());
  }
  template <class Page>
  std::shared_ptr<Page> top() {
    driver.advance(1);
    return std::dynamic_pointer_cast<Page>(shell->nav->topViewController());
  }
  void back() {
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
  std::string onServer(const std::string& path) const { return loop.web.base() + path; }
};

TEST_F(NewsAreaPagesTest, TheMarketNewsPageListsItsNewsWithTheCarouselAndPagesToTheEnd) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    NewsPages::openMarketNews(4, "/wap/data/news/txs/page_1.json", "市场要闻");
    auto page = top<MarketExtendNewsViewController>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "市场要闻");
    EXPECT_EQ(page->requestUrl(), onServer("/wap/data/news/txs/page_1.json")) << "a path lies on the news server";
    auto panel = page->contentView();
    ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 10 && picturesArrived(*page->view()); }));
    driver.advance(1);
    ASSERT_TRUE(settle([&] { return picturesArrived(*page->view()); }));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsPanel", std::string("MarketNews_list_") + themeName);
    back();
  }
  themes.changeThemeWithIndex(start);

  auto page = MarketExtendNewsViewController::jumpVCWithFunctionId(4, onServer("/wap/data/news/txs/page_1.json"));
  driver.advance(1);
  auto panel = page->contentView();
  ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 10; }));
  EXPECT_EQ(page->title(), MarketExtendNewsViewController::kDefaultTitle);
  auto table = panel->pageBrowseView()->colViewWithPage(0)->tableview();
  EXPECT_EQ(table->numberOfRowsInSection(0), 1) << "the picture news";
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), MarketExtendNewsView::kPictureRowHeight);
  EXPECT_EQ(table->numberOfRowsInSection(1), 11);
  for (size_t pages = 2; pages <= NewsFixtureTree::kPanelPages; ++pages) {
    table->scrollToRowAtIndexPath({1, 10 * static_cast<int64_t>(pages - 1)}, ui::TableViewScrollPosition::Bottom, false);
    driver.runUntilIdle();
    auto loading = table->cellForRowAtIndexPath({1, 10 * static_cast<int64_t>(pages - 1)});
    ASSERT_TRUE(loading && driver.tap(*loading));
    ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 10 * pages; })) << pages;
  }
  const ui::IndexPath end{1, static_cast<int64_t>(panel->marketNewsList()->count())};
  table->scrollToRowAtIndexPath(end, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  auto last = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(table->cellForRowAtIndexPath(end));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->moreDataLabel()->text(), CMLoadingMoreTableViewCell::kAllLoadedText);
  // With every page there, a tap on the loading row asks for no further page (the pictures of
  // the rows the scroll showed may still be on their way to the server: they are not counted).
  const auto pagesServed = [&] {
    const auto served = loop.web.served();
    return std::count_if(served.begin(), served.end(),
                         [](const std::string& path) { return path.find("/wap/data/news/txs/page_") != std::string::npos; });
  };
  quiesce();
  const auto served = pagesServed();
  ASSERT_TRUE(driver.tap(*last));
  quiesce();
  EXPECT_EQ(pagesServed(), served);

  // A row opens its article and is read.
  table->scrollToRowAtIndexPath({1, 0}, ui::TableViewScrollPosition::Top, false);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*table->cellForRowAtIndexPath({1, 0})));
  auto item = panel->marketNewsList()->newsDetailFromArryAtIndex(0);
  EXPECT_EQ(openings->opened(), std::vector<std::string>{"article " + item->Id().stringValue() + " " + item->url().stringValue() + " "});
  EXPECT_TRUE(news().isRead(item->Id().stringValue()));
}

// A drag's end and a tap on the loading row while the next page is on its way ask for it once:
// its items show once.
TEST_F(NewsAreaPagesTest, TheNextPageIsAskedOnceWhileItIsOnItsWay) {
  auto page = MarketExtendNewsViewController::jumpVCWithFunctionId(4, onServer("/wap/data/news/txs/page_1.json"));
  driver.advance(1);
  auto panel = page->contentView();
  ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 10; }));
  auto table = panel->pageBrowseView()->colViewWithPage(0)->tableview();
  table->scrollToRowAtIndexPath({1, 10}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  auto loading = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(table->cellForRowAtIndexPath({1, 10}));
  ASSERT_TRUE(loading);
  panel->loadMore();
  EXPECT_TRUE(loading->isLoading());
  panel->loadMore();
  ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() >= 20; }));
  quiesce();
  const auto served = loop.web.served();
  EXPECT_EQ(std::count(served.begin(), served.end(), "/wap/data/news/txs/page_2.json"), 1);
  EXPECT_EQ(panel->marketNewsList()->count(), 20u);
}

// Dragging past the list's end loads its next page; pulling it down loads its first page again in
// place of the list, and the refresh ends.
TEST_F(NewsAreaPagesTest, DragsPageTheListAndPullingItDownLoadsItAgain) {
  auto page = MarketExtendNewsViewController::jumpVCWithFunctionId(4, onServer("/wap/data/news/txs/page_1.json"));
  driver.advance(1);
  auto panel = page->contentView();
  ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 10; }));
  auto table = panel->pageBrowseView()->colViewWithPage(0)->tableview();
  table->setContentOffset({0, table->contentSize().height - table->frame().height()});
  driver.runUntilIdle();
  ASSERT_TRUE(driver.drag(*table, 0, -300));
  ASSERT_TRUE(settle([&] { return panel->marketNewsList()->count() == 20; }));
  const auto firstPages = [&] {
    const auto served = loop.web.served();
    return std::count(served.begin(), served.end(), "/wap/data/news/txs/page_1.json");
  };
  table->setContentOffset({0, 0});
  driver.runUntilIdle();
  const auto before = firstPages();
  ASSERT_TRUE(driver.drag(*table, 0, 200, 100));
  ASSERT_TRUE(settle([&] { return firstPages() == before + 1 && panel->marketNewsList()->count() == 10; }));
  driver.advance(1);
  EXPECT_EQ(table->contentOffset().y, 0) << "the refresh ended";
  EXPECT_EQ(table->contentInset().top, 0);
}

// Section 0 of a news list: the picture news when its header has some, else the advertisement of
// slot 999 when it shows (the screen's width, its picture's height fitted), else nothing; an
// empty list has no loading row.
TEST_F(NewsAreaPagesTest, TheListOpensWithItsPicturesElseTheAdvertisementElseNothing) {
  const std::string site = loop.folder + "/site/wap/data/news/txs/";
  std::string plain = fnd::fs::readText(site + "page_1.json").value_or("");
  const size_t pictures = plain.find("\"bigImgNews\"");
  ASSERT_NE(pictures, std::string::npos);
  plain.replace(pictures, 12, "\"noPictures\"");
  ASSERT_TRUE(fnd::fs::writeAtomically(site + "plain_1.json", std::string_view(plain)));
  ASSERT_TRUE(fnd::fs::writeAtomically(
      site + "empty_1.json", std::string_view("[{\"header\": {\"next\": \"page_2.json\", \"totalpage\": 1}, \"data\": []}]")));
  struct Case {
    const char* file;
    bool advertised;
    int64_t firstRows;
    double firstHeight;  // 0: the advertisement's
    int64_t items;
  };
  const Case cases[] = {
      {"page_1.json", true, 1, MarketExtendNewsView::kPictureRowHeight, 11},
      {"plain_1.json", true, 1, 0, 11},
      {"plain_1.json", false, 0, 0, 11},
      {"empty_1.json", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.advertised ? " advertised" : ""));
    test::ScopedAdvertisements ads;
    if (c.advertised) ads.putSlot(ads.pictureSlot(999, 1), {ads.banner(0, {750, 200})});
    auto panel = MarketExtendNewsView::create({0, 0, 375, 603}, 4, onServer("/wap/data/news/txs/") + c.file);
    window->addSubview(panel);
    panel->requestMarketExtendNews();
    ASSERT_TRUE(settle([&] { return panel->marketNewsList()->requestUrl() == panel->requestUrl(); }));
    auto table = panel->pageBrowseView()->colViewWithPage(0)->tableview();
    EXPECT_EQ(table->numberOfRowsInSection(0), c.firstRows);
    EXPECT_EQ(table->numberOfRowsInSection(1), c.items);
    if (c.firstRows == 1 && c.firstHeight == 0) {
      ASSERT_EQ(panel->advHeight(), 100) << "a 750 x 200 picture across 375 points";
      EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}), (gfx::Rect{0, 0, 375, 100}));
      auto cell = table->cellForRowAtIndexPath({0, 0});
      ASSERT_TRUE(cell);
      auto advert = ui::test::find(*cell, ui::test::Query::ofClass("AdvertisementView"));
      ASSERT_TRUE(advert);
      EXPECT_EQ(advert->frame(), (gfx::Rect{0, 0, 375, 100}));
    } else if (c.firstRows == 1) {
      EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), c.firstHeight);
    }
    panel->removeFromSuperview();
  }
}

// Web panels: function 5 adds the browsed stocks' codes only to an https address of the system's
// own hosts, once however often it loads; function 6 loads the address as given.
TEST_F(NewsAreaPagesTest, WebPanelsSendTheBrowsedCodesOnlyToTheSystemsOwnHttpsHosts) {
  test::ScopedDefault hosts("TokenHosts", fnd::Value::array({"news.quillon.test"}));
  NewsDataRequest::Services services = loop.services();
  services.browsedStockCodes = [] { return std::vector<std::string>{"SH600100", "SZ000100"}; };
  NewsDataRequest::setShared(NewsDataRequest::create(services));
  // The addresses are recorded, not loaded: no page leaves the machine.
  std::vector<std::string> loaded;
  YRKPageBrowseColView::setWebViewMaker([&](const std::string& url, const gfx::Rect&) -> std::shared_ptr<ui::WebView> {
    loaded.push_back(url);
    return nullptr;
  });
  struct Case {
    int64_t function;
    std::string given, expected;
  };
  const Case cases[] = {
      {5, "https://news.quillon.test/hq.html", "https://news.quillon.test/hq.html?code=SH600100,SZ000100"},
      {5, "https://news.quillon.test/hq.html?a=1", "https://news.quillon.test/hq.html?a=1&code=SH600100,SZ000100"},
      {5, "https://elsewhere.test/hq.html", "https://elsewhere.test/hq.html"},
      {5, "http://news.quillon.test/hq.html", "http://news.quillon.test/hq.html"},
      {6, "https://news.quillon.test/kpb.html", "https://news.quillon.test/kpb.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    loaded.clear();
    auto panel = MarketExtendNewsView::create({0, 0, 375, 600}, c.function, c.given);
    panel->requestMarketExtendNews();
    panel->requestMarketExtendNews();
    driver.runUntilIdle();
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), c.expected);
    EXPECT_EQ(panel->requestUrl(), c.expected) << "the codes go once, whatever the loads";
  }
  YRKPageBrowseColView::setWebViewMaker({});
}

// A panel page holding the application's web view keeps that view's own handling of its page
// (it stays its own delegate and loads through its own loader) and the browser hears its loads
// through it.
TEST_F(NewsAreaPagesTest, AWebPanelKeepsTheApplicationWebViewsOwnHandling) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  std::shared_ptr<YRKCommonWebView> made;
  YRKPageBrowseColView::setWebViewMaker([&](const std::string&, const gfx::Rect& frame) -> std::shared_ptr<ui::WebView> {
    made = YRKCommonWebView::create(frame);
    return made;
  });
  YRKPageBrowseColView::setWebViewBinding(NewsWebViews::setDelegate, NewsWebViews::load);  // as registered
  auto panel = MarketExtendNewsView::create({0, 0, 375, 600}, 6, onServer(FundWebViewController::kFundPath));
  window->addSubview(panel);
  panel->requestMarketExtendNews();
  auto page = panel->pageBrowseView()->colViewWithPage(0);
  ASSERT_TRUE(page && made && page->webView() == made);
  EXPECT_EQ(made->delegate().get(), static_cast<ui::WebViewDelegate*>(made.get()));
  EXPECT_EQ(made->commonWebViewDelegate().get(), static_cast<ui::WebViewDelegate*>(panel->pageBrowseView().get()));
  ASSERT_TRUE(settle([&] { return !made->isLoading() && !made->committedRequest().url.empty(); }));
  // In the light theme the application's loader marks the address with the theme.
  EXPECT_EQ(made->committedRequest().url.rfind(loop.web.base(), 0), 0u);
  EXPECT_NE(made->committedRequest().url.find("themeStyleVs="), std::string::npos) << made->committedRequest().url;
  themes.changeThemeWithIndex(start);
  panel->removeFromSuperview();
  YRKPageBrowseColView::setWebViewMaker({});
  YRKPageBrowseColView::setWebViewBinding({}, {});
}

TEST_F(NewsAreaPagesTest, TheFundPageShowsTheFundSiteWithTheTabBar) {
  test::ScopedDefault fundSite("ProductMobileWebsite", fnd::Value(loop.web.base()));
  shell->nav->pushViewController(CMViewController::create<FundWebViewController>(), false);
  auto fund = top<FundWebViewController>();
  ASSERT_TRUE(fund);
  EXPECT_EQ(fund->title(), "基金");
  EXPECT_TRUE(fund->showTabBar());
  EXPECT_EQ(fund->contentView()->functionId(), 6);
  // At 375 points the site takes the screen less the bars above and the tab bar below; the bar
  // has no back button.
  const gfx::Rect screen = ui::Screen::main().bounds();
  ASSERT_EQ(screen.width(), 375);
  EXPECT_EQ(fund->contentView()->frame(), (gfx::Rect{0, 0, 375, screen.height() - 113}));
  // The bar's left side holds only the index marquee (no back button).
  const auto left = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*fund);
  ASSERT_EQ(left.size(), 1u);
  ASSERT_TRUE(left[0]->customView() && fund->topTitleView());
  bool holdsMarquee = false;
  for (auto v = fund->topTitleView()->superview(); v && !holdsMarquee; v = v->superview())
    holdsMarquee = v == left[0]->customView();
  EXPECT_TRUE(holdsMarquee);
  auto web = fund->contentView()->pageBrowseView()->colViewWithPage(0);
  ASSERT_TRUE(settle([&] { return web && web->webView() && !web->webView()->committedRequest().url.empty(); }));
  EXPECT_EQ(web->webView()->committedRequest().url, onServer(FundWebViewController::kFundPath));
}

TEST_F(NewsAreaPagesTest, TheThemesPageListsTheDaysThemesAndOpensATheme) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto page = CMViewController::create<YRKYDZTViewController>();
    shell->nav->pushViewController(page, false);
    ASSERT_TRUE(settle([&] { return page->ydItems().count() > 0 && picturesArrived(*page->view()); }));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsThemes", std::string("Themes_") + themeName);
    back();
  }
  themes.changeThemeWithIndex(start);

  auto page = CMViewController::create<YRKYDZTViewController>();
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(settle([&] { return page->ydItems().count() > 0; }));
  EXPECT_EQ(page->title(), "异动主题");
  auto table = page->mainTableView();
  ASSERT_EQ(table->numberOfRowsInSection(0), static_cast<int64_t>(page->ydItems().count()));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), YRKYDZTViewController::kRowHeight);
  const fnd::Value first = page->ydItems().at(0);
  auto cell = table->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(YDZTCell::ydLabelTitle(*cell)->text(), first.stringFor("title"));
  EXPECT_EQ(YDZTCell::ydLabelXgzt(*cell)->text(), "相关主题：" + first.stringFor("topical"));
  EXPECT_EQ(YDZTCell::ydLabelDate(*cell)->text(), "01-01") << "today, whatever the theme";
  // At 375 points: picture, title, rating, topic and date at their places, the arrow at the
  // right edge.
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  EXPECT_EQ(YDZTCell::ydImageView(*cell)->frame(), (gfx::Rect{10, 10, 50, 50}));
  EXPECT_EQ(YDZTCell::ydLabelTitle(*cell)->frame(), (gfx::Rect{70, 10, 295, 17}));
  EXPECT_EQ(YDZTCell::ydLabelXgzt(*cell)->frame(), (gfx::Rect{70, 50, 125, 17}));
  EXPECT_EQ(YDZTCell::ydLabelDate(*cell)->frame(), (gfx::Rect{325, 50, 40, 17}));
  EXPECT_EQ(cell->contentView()->viewWithTag(42121)->frame(), (gfx::Rect{70, 30, 80, 17}));
  EXPECT_EQ(cell->contentView()->viewWithTag(21112)->frame(), (gfx::Rect{345, 27, 12, 15}));
  // Filling a row again keeps one of each of its views.
  const size_t views = cell->contentView()->subviews().size();
  page->cellForRowAtIndexPath(*table, {0, 0});
  auto again = table->cellForRowAtIndexPath({0, 0});
  EXPECT_EQ(again->contentView()->subviews().size(), views);

  // The refresh button redraws what is there without asking again.
  const size_t served = loop.web.served().size();
  ASSERT_TRUE(page->refreshBtn());
  ASSERT_TRUE(driver.tap(*page->refreshBtn()));
  quiesce();
  EXPECT_EQ(loop.web.served().size(), served);

  ASSERT_TRUE(driver.tap(*cell));
  auto detail = top<YRKYDZTDetailViewController>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->url(), first.stringFor("url"));
  EXPECT_EQ(detail->topic(), "相关主题：" + first.stringFor("topical"));
}

// What the program's registration puts in place: the pages under their names (the shell's
// stand-ins give way), the article stand-in, the market tab's news pages, and web
// views with the bridge only for the system's own https hosts.
TEST_F(NewsAreaPagesTest, TheRegistrationPutsThePagesAndTheirServicesInPlace) {
  auto& registry = fnd::ClassRegistry::shared();
  registerShellStandInPage(registry, "NewsViewController", "资讯", "", true);
  registerNewsPages(registry);
  auto& jumps = YRKPageJumpServices::shared();
  for (const char* name : {"NewsViewController", "NewsViewMoreController", "MarketExtendNewsViewController",
                           "FundWebViewController", "YRKYDZTViewController", "NewsDetailViewController",
                           "NewsTopicViewController", "YRKNewsSelfStockViewController", "NewsCollectionViewController",
                           "NewsNewStocksDetailViewController", "YRKPZZJViewController"}) {
    auto made = jumps.makePage(name, fnd::Value::dictionary());
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->className(), name);
  }

  const auto maker = NewsPages::marketNewsPage;
  auto list = std::dynamic_pointer_cast<MarketExtendNewsView>(
      maker(fnd::Value::dictionary({{"type", 1}, {"urlPath", "/wap/data/news/txs/page_1.json"}}), {0, 0, 375, 500}));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->functionId(), 4);
  EXPECT_EQ(list->requestUrl(), onServer("/wap/data/news/txs/page_1.json"));
  auto web = std::dynamic_pointer_cast<MarketExtendNewsView>(
      maker(fnd::Value::dictionary({{"type", 5}, {"urlPath", "/wap/html/news/hq.html"}}), {0, 0, 375, 500}));
  ASSERT_TRUE(web);
  EXPECT_EQ(web->functionId(), 5);
  EXPECT_FALSE(maker(fnd::Value::dictionary({{"type", 4}, {"urlPath", "/x.html"}}), {0, 0, 375, 500}));

  test::ScopedDefault hosts("TokenHosts", fnd::Value::array({"news.quillon.test"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKCommonWebView>(NewsWebViews::webViewFor("https://news.quillon.test/a", {})));
  for (const char* plain : {"http://news.quillon.test/a", "https://elsewhere.test/a", ""})
    EXPECT_FALSE(std::dynamic_pointer_cast<YRKCommonWebView>(NewsWebViews::webViewFor(plain, {}))) << plain;

  // A page web view of the application's kind takes the browser through its own setter.
  auto common = YRKCommonWebView::create({});
  auto outer = std::make_shared<ui::WebViewDelegate>();
  YRKPageBrowseColView::setWebViewDelegate(*common, outer);
  EXPECT_EQ(common->commonWebViewDelegate(), outer);
  EXPECT_EQ(common->delegate().get(), static_cast<ui::WebViewDelegate*>(common.get()));

  YrkMarketPagesView::setNewsPageMaker({});
  NewsViewServices::setShared({});
  YRKPageBrowseColView::setWebViewMaker({});
  YRKPageBrowseColView::setWebViewBinding({}, {});
  NewsDataRequest::setDefaultServices({});
}

}  // namespace NewsAreaPages_test
}  // namespace yrk

// The stock news page: the first page's address by kind, security type and market (an index of
// another market lists its own news), paging until the server's last page, the cached first page
// shown at once, a failed load offering a reload, and a tap opening the article; the page
// reached through the page jump by its class name.

#include "YRKStockNewsViewController.h"

#include <gtest/gtest.h>

#include <set>

#include "CMLoadingStatusViews.h"
#include "CMNewsExtendObject.h"
#include "CMTransactionNewsCell.h"
#include "KeyedArchiver.h"
#include "MRDWebStockNewsParse.h"
#include "StockExtendTestSupport.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKStockNewsViewController_test {

TEST(StockNewsAddresses, KindTypeAndMarketToAddress) {
  struct Case {
    int64_t kind;
    const char* code;
    int32_t stockType, market;
    const char* path;
  };
  const Case cases[] = {
      {1, "SH600000", 1, 1, "/wap/data/ipad/stock/SH/00/600000//yjbg/1.json"},
      {2, "SH600000", 1, 1, "/wap/data/ipad/stock/SH/00/600000/list/1.json"},
      {2, "BI880001", 0, 8, "/wap/data/ipad/stock/BI/01/880001/list/1.json"},
      {0, "BI880001", 0, 8, "/wap/data/ipad/sector/BI/01/880001//list/1.json"},
      {0, "SH510050", 2, 1, "/wap/data/ipad/fund/50/510050//jjgg/1.json"},
      {0, "SZ150001", 11, 2, "/wap/data/ipad/fund/01/150001//jjgg/1.json"},
      {0, "SZ184801", 10, 2, "/wap/data/ipad/fund/01/184801//jjgg/1.json"},
      {0, "SH600000", 1, 1, "/wap/data/ipad/stock/SH/00/600000//gsgg/1.json"},
      // An index of another market: its own news, not the Shanghai composite's.
      {0, "SZ399001", 0, 2, "/wap/data/ipad/stock/SZ/01/399001/list/1.json"},
      {0, "SH000001", 0, 1, "/wap/data/ipad/stock/SH/01/000001/list/1.json"},
      {2, "SH", 1, 1, ""},
      {5, "SH600000", 1, 1, ""},
  };
  for (const Case& c : cases) {
    const std::string expected = *c.path ? std::string("http://news.test") + c.path : std::string();
    EXPECT_EQ(YRKStockNewsViewController::firstPageAddress("http://news.test", c.code, c.kind, c.stockType, c.market),
              expected)
        << c.kind << " " << c.code << " " << c.stockType;
  }
}

class StockNewsPageTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCacheKey);
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCodeListKey);
    registerStockNewsPage(fnd::ClassRegistry::shared());
  }
  // The page opened as the stock page's menu and mixed block open it.
  std::shared_ptr<YRKStockNewsViewController> open(const std::string& code, int64_t type, const std::string& base) {
    auto page = std::dynamic_pointer_cast<YRKStockNewsViewController>(YRKPageJumpServices::shared().makePage(
        "YRKStockNewsViewController",
        fnd::Value::dictionary({{"code", code}, {"type", type}, {"stockType", int64_t(1)}, {"marketType", int64_t(1)}})));
    if (!page) return nullptr;
    page->setNewsServer(base);
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  std::string rowText(YRKStockNewsViewController& page, int64_t row) {
    auto& table = *page.tableView();
    auto cell = page.cellForRowAtIndexPath(table, {0, row});
    if (auto n = std::dynamic_pointer_cast<CMTransactionNewsCell>(cell)) return n->contentLabel()->text();
    if (auto more = std::dynamic_pointer_cast<CMPullMoreCell>(cell)) return more->getMoreLabelText();
    return "empty";
  }
};

TEST_F(StockNewsPageTest, PagesUntilTheLastPageTheServerNames) {
  auto page = open("SH600100", 2, content->base());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "个股资讯");
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 10; }));
  EXPECT_FALSE(page->tableView()->isHidden());
  EXPECT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), 11);
  EXPECT_EQ(rowText(*page, 0), content->itemTitle("SH600100", "list", 1, 0));
  EXPECT_EQ(rowText(*page, 10), "更多...");
  EXPECT_EQ(*page->heightForRowAtIndexPath(*page->tableView(), {0, 0}), 65);
  EXPECT_EQ(*page->heightForRowAtIndexPath(*page->tableView(), {0, 10}), 60);

  page->didSelectRowAtIndexPath(*page->tableView(), {0, 10});
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 20; }));
  page->loadMoreStockNewsList();
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 30; }));
  EXPECT_FALSE(page->canLoadMore());
  EXPECT_EQ(rowText(*page, 30), "全部加载完了!");
  page->didSelectRowAtIndexPath(*page->tableView(), {0, 30});
  settle();
  EXPECT_EQ(page->listArray().size(), 30u);
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/"), 3u);

  // Research reports have their own title and folder.
  auto reports = open("SH600100", 1, content->base());
  EXPECT_EQ(reports->title(), "研报");
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/00/600100/yjbg/1.json") == 1; }));
}

TEST_F(StockNewsPageTest, TheCachedFirstPageShowsAtOnceAndATapOpensTheArticle) {
  auto first = open("SH600101", 2, content->base());
  ASSERT_TRUE(waitFor([&] { return first->listArray().size() == 10; }));
  EXPECT_EQ(CMNewsExtendObject::cachedCodes(), std::vector<std::string>{"SH600101"});

  auto again = open("SH600101", 2, content->base());
  EXPECT_EQ(again->listArray().size(), 10u) << "the cached page, before the answer";
  EXPECT_FALSE(again->tableView()->isHidden());
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/01/600101/list/") == 2; }));

  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "NewsDetailViewController", "资讯详情", "");
  const size_t pages = shell->nav->viewControllers().size();
  driver.runUntilIdle();
  auto row = again->tableView()->cellForRowAtIndexPath({0, 2});
  ASSERT_TRUE(row && driver.tap(*row));
  driver.advance(1);
  ASSERT_EQ(shell->nav->viewControllers().size(), pages + 1);
  auto article = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(shell->nav->topViewController());
  ASSERT_TRUE(article);
  EXPECT_EQ(article->arguments()["navigatonName"].stringValue(), "SH600101");
  EXPECT_EQ(article->arguments()["currentUrl"].stringValue(), again->listArray()[2]->url().stringValue());
}

// The paging row scrolled away while its page is on its way: back on screen it offers the next
// page again (it does not stay "正在加载" with paging stopped).
TEST_F(StockNewsPageTest, ThePagingRowScrolledAwayWhileLoadingPagesOnAfterwards) {
  auto page = open("SH600100", 2, content->base());
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 10; }));
  auto& table = *page->tableView();
  auto toBottom = [&] {
    table.setContentOffset({0, std::max(0.0, table.contentSize().height - table.bounds().height())});
    table.layoutIfNeeded();
  };
  toBottom();
  auto more = std::dynamic_pointer_cast<CMPullMoreCell>(table.cellForRowAtIndexPath({0, 10}));
  ASSERT_TRUE(more);
  // Selected as a tap selects it, without running the loop: the answer cannot overtake the scroll.
  page->didSelectRowAtIndexPath(table, {0, 10});
  EXPECT_EQ(more->getMoreLabelText(), "正在加载");
  table.setContentOffset({0, 0});
  table.layoutIfNeeded();
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 20; }));
  toBottom();
  more = std::dynamic_pointer_cast<CMPullMoreCell>(table.cellForRowAtIndexPath({0, 20}));
  ASSERT_TRUE(more);
  EXPECT_EQ(more->getMoreLabelText(), "更多...");
  ASSERT_TRUE(driver.tap(*more));
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 30; }));
}

TEST_F(StockNewsPageTest, AFailedLoadOffersAReloadAndKeepsTheList) {
  // Nothing listens on port 1 of the loopback address.
  auto page = open("SH600102", 2, "http://127.0.0.1:1");
  ASSERT_TRUE(waitFor([&] { return !page->refreshBtn()->isHidden(); }));
  EXPECT_TRUE(page->listArray().empty());
  EXPECT_EQ(page->refreshBtn()->currentTitle(), "点击重新加载");
  page->setNewsServer(content->base());
  page->refreshBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 10; }));
  EXPECT_TRUE(page->refreshBtn()->isHidden());
}

// At the phone's width the reload button covers the page (below the navigation bar) down to 100
// points above its bottom, whatever height the page had when it was built.
TEST_F(StockNewsPageTest, TheReloadButtonEndsAHundredPointsAboveThePagesBottom) {
  auto page = open("SH600102", 2, "http://127.0.0.1:1");
  ASSERT_TRUE(waitFor([&] { return !page->refreshBtn()->isHidden(); }));
  const gfx::Rect view = page->view()->bounds();
  ASSERT_EQ(view.width(), 375);
  EXPECT_EQ(page->refreshBtn()->frame(), (gfx::Rect{0, 0, 375, view.height() - 100}));
  EXPECT_EQ(page->tableView()->frame(), (gfx::Rect{0, 0, 375, view.height()}));
}

// Each answer is taken as the page it answers: page 11 of a list is a further page (the list
// grows and the cached first page stays), and a first page answered after the paging row was
// tapped on the cached list replaces the list instead of adding its items once more.
TEST_F(StockNewsPageTest, EachAnswerIsTakenAsThePageItAnswers) {
  const std::string folder = "/wap/data/ipad/stock/SH/04/600104/";
  auto body = [&](const std::string& title, const std::string& next) {
    return "[{\"header\": {\"nextPage\": \"" + news.urlFor(folder + next) + "\", \"lastPage\": \"" +
           news.urlFor(folder + "12.json") + "\", \"columns\": []}, \"data\": [{\"title\": \"" + title +
           "\", \"otime\": \"2016-06-25 10:30:45\", \"type\": 0, \"url\": \"http://news.test/a.html\"}]}]";
  };
  news.setBody(folder + "list/1.json", body("one", "11.json"));
  news.setBody(folder + "11.json", body("eleven", "12.json"));
  auto eleven = open("SH600104", 2, news.urlFor(""));
  ASSERT_TRUE(waitFor([&] { return eleven->listArray().size() == 1; }));
  eleven->didSelectRowAtIndexPath(*eleven->tableView(), {0, 1});
  ASSERT_TRUE(waitFor([&] { return news.requestCount(folder + "11.json") == 1; }));
  settle();
  ASSERT_EQ(eleven->listArray().size(), 2u);
  EXPECT_EQ(rowText(*eleven, 0), "one");
  EXPECT_EQ(rowText(*eleven, 1), "eleven");
  EXPECT_TRUE(eleven->canLoadMore());
  auto cached = CMNewsExtendObject::cachedPages()["SH600104"].objectAs<MRDWebStockNewsParse>();
  ASSERT_TRUE(cached && cached->stockNewsArray().count() == 1);
  EXPECT_EQ(cached->stockNewsArray()[0].objectAs<StockNewsData>()->title().stringValue(), "one");

  auto first = open("SH600100", 2, content->base());
  ASSERT_TRUE(waitFor([&] { return first->listArray().size() == 10; }));
  // The page again, its paging row tapped on the cached list before the fresh first page is in.
  auto again = std::dynamic_pointer_cast<YRKStockNewsViewController>(YRKPageJumpServices::shared().makePage(
      "YRKStockNewsViewController", fnd::Value::dictionary({{"code", "SH600100"}, {"type", int64_t(2)}})));
  again->setNewsServer(content->base());
  shell->nav->pushViewController(again, false);
  ASSERT_EQ(again->listArray().size(), 10u);
  again->didSelectRowAtIndexPath(*again->tableView(), {0, 10});
  ASSERT_TRUE(waitFor([&] {
    return content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/1.json") == 2 &&
           content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/2.json") == 1;
  }));
  settle();
  std::set<std::string> titles;
  for (const auto& item : again->listArray()) EXPECT_TRUE(titles.insert(item->title().stringValue()).second);
  EXPECT_GE(again->listArray().size(), 10u);
}

TEST_F(StockNewsPageTest, ThePageInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  for (const auto& [index, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(index);
    auto page = open("SH600100", 2, content->base());
    ASSERT_TRUE(waitFor([&] { return page->listArray().size() == 10; }));
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "StockNews", std::string("StockNewsPage_") + name);
  }
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace YRKStockNewsViewController_test
}  // namespace yrk

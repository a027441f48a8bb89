// The news and announcement lists: the first-page addresses (a table of kinds and securities),
// the short time texts, paging through the pages the loopback news server names, the first-page
// cache (shown at once, replaced by the answer, 30 codes kept), failures and malformed pages, and
// a tap on an item.

#include "CMNewsExtendObject.h"

#include <gtest/gtest.h>

#include <set>

#include "CMLoadingStatusViews.h"
#include "CMTransactionNewsCell.h"
#include "KeyedArchiver.h"
#include "MRDWebStockNewsParse.h"
#include "StockExtendTestSupport.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"

namespace yrk {
namespace CMNewsExtendObject_test {

// The type arrives as an int32_t and is stored as an int8_t, so the values used in the tables must
// fit that range; the largest one here is 11.
std::shared_ptr<YRKStockModel> security(const std::string& code, int32_t type) {
  auto m = std::make_shared<YRKStockModel>();
  m->setCode(code);
  m->setType(int8_t(type));
  return m;
}

// Checks the whole address text, so the doubled slash in some paths is part of what is expected.
// The folder before the code is the code's last two characters: SH600000 gives 00, and the short
// "SH6" gives H6. A market prefix with nothing behind it has no address, and neither does kind 3.
// SZ399001 is expected under SH000001's list.
TEST(NewsAddresses, FirstPagesByKindAndSecurity) {
  struct Case {
    int64_t kind;
    const char* code;
    int32_t stockType;
    const char* path;
  };
  const Case cases[] = {
      {0, "SH600000", 1, "/wap/data/ipad/stock/SH/00/600000//gsgg/1.json"},
      {0, "SH510050", 2, "/wap/data/ipad/fund/50/510050//jjgg/1.json"},
      {0, "SZ150001", 11, "/wap/data/ipad/fund/01/150001//jjgg/1.json"},
      {0, "SZ399001", 0, "/wap/data/ipad/stock/SH/01/000001/list/1.json"},
      {0, "BI880001", 0, "/wap/data/ipad/sector/BI/01/880001//list/1.json"},
      {1, "SH600000", 1, "/wap/data/ipad/stock/SH/00/600000//yjbg/1.json"},
      {2, "SH600000", 1, "/wap/data/ipad/stock/SH/00/600000/list/1.json"},
      {2, "BI880001", 0, "/wap/data/ipad/sector/BI/01/880001//list/1.json"},
      {2, "SH6", 1, "/wap/data/ipad/stock/SH/H6/6/list/1.json"},
      {2, "SH", 1, ""},
      {3, "SH600000", 1, ""},
  };
  for (const Case& c : cases) {
    auto block = CMNewsExtendObject::initWithCode(c.code);
    // The server is given with a slash at its end while the expected address has a single slash
    // after the host, so this also covers the joining of the two.
    block->setNewsServer("http://news.test/");
    block->setStockItem(security(c.code, c.stockType));
    block->setType(c.kind);
    // An empty path in the table means that getURL must return an empty string, not the server
    // address alone.
    const std::string expected = *c.path ? std::string("http://news.test") + c.path : std::string();
    EXPECT_EQ(block->getURL(), expected) << c.kind << " " << c.code;
  }
  EXPECT_EQ(CMNewsExtendObject::getUrlByCode("SH600000"), "SH/00/600000/");
  EXPECT_EQ(CMNewsExtendObject::getFundUrlByCode("SH510050"), "50/510050/");
  EXPECT_EQ(CMNewsExtendObject::getUrlByCode("SH"), "");
}

// The current day is passed in, so the result does not depend on the clock. A time of the same day
// loses its date, one of another day loses only the year and the seconds. Text that lacks either
// the date or the time comes back unchanged, and an incomplete minute such as "10:3" is shown as
// it arrived.
TEST(NewsTimes, ShortTexts) {
  const char* today = "2016-06-25";
  const std::pair<const char*, const char*> cases[] = {
      {"2016-06-25 10:30:45", "10:30"}, {"2016-06-24 10:30:45", "06-24 10:30"}, {"2016-06-25 10:30", "10:30"},
      {"2016-06-25", "2016-06-25"},     {"10:30", "10:30"},                     {"2016-06-24 10:3", "06-24 10:3"},
      {"", ""},
  };
  for (const auto& [time, shortText] : cases) EXPECT_EQ(CMNewsExtendObject::getNewFormatTimeEx(time, today), shortText) << time;
}

// Puts news blocks into the page host of the base fixture and reads their rows back as text. The
// lists come from one of two loopback servers: content, which has lists of its own, and news,
// whose bodies and dropped connections a test sets itself.
class NewsBlockTest : public test::StockExtendTest {
 protected:
  // The first-page cache is archived under two keys and outlives a test. Both are removed, or a
  // block would start with the pages of an earlier test and the checks on cachedCodes would see
  // foreign codes.
  void SetUp() override {
    StockExtendTest::SetUp();
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCacheKey);
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCodeListKey);
    pageHost->setChartRowHeight(0);
    // The block sits in section 2, which is why the index paths in these tests have the form {2,
    // row}.
    pageHost->setBlockSection(2);
  }
  // Builds a block without putting it on the page, so a test can still point it at another server
  // before it is shown.
  std::shared_ptr<CMNewsExtendObject> make(const std::string& code, int64_t kind = 2) {
    auto block = CMNewsExtendObject::initWithCode(code);
    block->setNewsServer(content->base());
    block->setStockItem(security(code, 1));
    block->setType(kind);
    return block;
  }
  std::shared_ptr<CMNewsExtendObject> shown(const std::string& code, int64_t kind = 2) {
    auto block = make(code, kind);
    pageHost->setExtendObject(block);
    return block;
  }
  // Asks the block for the cell directly, so the row need not be on screen. The class of the cell
  // decides what is read: an item's title, the paging row's text, or the failure text with
  // "error:" in front. A result of "?" means that none of these was found.
  std::string rowText(CMNewsExtendObject& block, int64_t row) {
    auto cell = block.tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, row});
    if (auto news = std::dynamic_pointer_cast<CMTransactionNewsCell>(cell)) return news->contentLabel()->text();
    if (auto more = std::dynamic_pointer_cast<CMPullMoreCell>(cell)) return more->getMoreLabelText();
    if (auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(CMNewsExtendObject::kErrorViewTag)))
      return "error:" + error->errorTextTip()->text();
    return "?";
  }
};

// Walks through a list of three pages with ten items each. Each page adds ten rows in front of the
// paging row, and the request counts show that neither a repeated loadData nor a call after the
// last page reaches the server.
TEST_F(NewsBlockTest, PagesUntilTheLastOneTheServerNames) {
  auto block = shown("SH600100");
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 10; }));
  EXPECT_TRUE(block->canLoadMore());
  EXPECT_EQ(block->numberOfRows(2), 11);
  EXPECT_EQ(rowText(*block, 0), content->itemTitle("SH600100", "list", 1, 0));
  EXPECT_EQ(rowText(*block, 10), "更多...");
  EXPECT_EQ(block->heightForRowAtIndex({2, 0}), 65);
  EXPECT_EQ(block->heightForRowAtIndex({2, 10}), 60);
  // Choosing the tab again loads nothing while items are shown.
  block->loadData();
  // Gives a request that should not have been sent the time to arrive; without it the count below
  // could be right merely because it is read too early.
  settle();
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/"), 1u);

  // A tap on the paging row asks for the next page.
  pageHost->marketTableView()->tapRowAtIndexPath({2, 10});
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 20; }));
  // Row 10 held the paging row before; now it has the first item of page 2, so the new items
  // follow the old ones directly.
  EXPECT_EQ(rowText(*block, 10), content->itemTitle("SH600100", "list", 2, 0));
  block->loadMoreData();
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 30; }));
  EXPECT_FALSE(block->canLoadMore());  // the page asked is the server's last one
  EXPECT_EQ(block->currentPage(), block->lastPage());
  EXPECT_EQ(rowText(*block, 30), "全部加载完了!");
  block->loadMoreData();
  settle();
  EXPECT_EQ(block->listArray().size(), 30u);
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/"), 3u);

  // A pull-down starts over and ends the page's refresh.
  const int64_t received = pageHost->receivedCount();
  // The list already has 30 items, so its size cannot tell when the refresh is done. The test
  // waits for the page's count of finished refreshes instead and then finds only the 10 items of
  // page 1.
  block->pullRefreshContent();
  ASSERT_TRUE(waitFor([&] { return pageHost->receivedCount() > received; }));
  EXPECT_EQ(block->listArray().size(), 10u);
  EXPECT_TRUE(block->canLoadMore());
}

// Two blocks of the same security take turns: the first fills the archive, the second must show
// that page right after loadData, before any waiting. The size of 10 at the end proves that the
// answer took the place of the cached items, as adding to them would give 20.
TEST_F(NewsBlockTest, TheFirstPageIsCachedAndShownAtOnceNextTime) {
  auto first = shown("SH600101", 0);
  first->loadData();
  ASSERT_TRUE(waitFor([&] { return first->listArray().size() == 10; }));
  ASSERT_EQ(CMNewsExtendObject::cachedCodes(), std::vector<std::string>{"SH600101"});
  auto page = CMNewsExtendObject::cachedPages()["SH600101"].objectAs<MRDWebStockNewsParse>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->stockNewsArray().count(), 10u);

  auto again = shown("SH600101", 0);
  again->loadData();
  // The cached items show before the answer; the answer replaces them.
  EXPECT_EQ(again->listArray().size(), 10u);
  EXPECT_TRUE(again->canLoadMore());
  ASSERT_TRUE(waitFor([&] { return content->requestCount("/wap/data/ipad/stock/SH/01/600101/gsgg/") == 2; }));
  settle();
  EXPECT_EQ(again->listArray().size(), 10u);
}

// Loads 31 securities one after another, waiting for each, so that the order of the codes in the
// cache is known. With room for 30 the newest stands in front and the first one loaded is gone
// from both the code list and the pages.
TEST_F(NewsBlockTest, ThirtyCodesAreKeptTheOldestLeaves) {
  std::vector<std::string> codes;
  for (const auto& s : exchange->securities())
    if (s.code.size() == 8 && (s.code.rfind("SH", 0) == 0 || s.code.rfind("SZ", 0) == 0) && codes.size() < 31)
      codes.push_back(s.code);
  // The rest relies on exactly one code too many, so too few suitable securities on the exchange
  // end the test here.
  ASSERT_EQ(codes.size(), 31u);
  for (const auto& code : codes) {
    auto block = shown(code);
    block->loadData();
    ASSERT_TRUE(waitFor([&] { return !block->listArray().empty(); })) << code;
  }
  const auto cached = CMNewsExtendObject::cachedCodes();
  ASSERT_EQ(cached.size(), 30u);
  EXPECT_EQ(cached.front(), codes.back());
  EXPECT_EQ(std::find(cached.begin(), cached.end(), codes.front()), cached.end());
  EXPECT_FALSE(CMNewsExtendObject::cachedPages()[codes.front()].objectAs<MRDWebStockNewsParse>());
  // A code already cached keeps its place.
  auto block = shown(codes[5]);
  // codes[5] is still cached, at place 25 behind codes[30] to codes[6]. The refresh must not move
  // it to the front, hence the comparison of the whole list below.
  block->pullRefreshContent();
  ASSERT_TRUE(waitFor([&] { return !block->listArray().empty(); }));
  settle();
  EXPECT_EQ(CMNewsExtendObject::cachedCodes(), cached);
}

TEST_F(NewsBlockTest, AFailedRequestShowsTheFailureRowAndAMalformedPageChangesNothing) {
  // A security the server lists nothing for: no items, no failure.
  auto unknown = shown("SH999999");
  unknown->loadData();
  // Nothing changes in the block that could be waited for, so the test lets all pending work
  // finish before it looks.
  settle();
  EXPECT_TRUE(unknown->listArray().empty());
  EXPECT_EQ(unknown->numberOfRows(2), 1);

  // A connection that ends without an answer is a failure.
  news.setDropConnection("/wap/data/ipad/stock/SH/03/600103/list/1.json");
  auto missing = make("SH600103");
  missing->setNewsServer(news.urlFor(""));
  pageHost->setExtendObject(missing);
  missing->loadData();
  ASSERT_TRUE(waitFor([&] { return missing->responseType() == 2; }));
  EXPECT_EQ(missing->numberOfRows(2), 1);
  EXPECT_EQ(rowText(*missing, 0), "error:数据请求失败!请刷新");

  // A page that is no JSON, and an empty list, keep the addresses and the paging.
  news.setBody("/wap/data/ipad/stock/SH/02/600102/list/1.json", "[{\"header\": ");
  auto block = make("SH600102");
  block->setNewsServer(news.urlFor(""));
  pageHost->setExtendObject(block);
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return news.requestCount("/wap/data/ipad/stock/SH/02/600102/list/1.json") == 1; }));
  settle();
  EXPECT_TRUE(block->listArray().empty());
  EXPECT_TRUE(block->canLoadMore());
  // None of the three blocks received items, so an empty, a failed and an unreadable answer must
  // all leave the cache without an entry.
  EXPECT_TRUE(CMNewsExtendObject::cachedCodes().empty());
}

// Page 11 (or 21, ...) of a list is a further page, not a first page: it adds to the list and
// leaves the cached first page alone.
TEST_F(NewsBlockTest, APageNumberedElevenIsAFurtherPage) {
  // The lists of this test come from bodies set by hand. Page 1 names 11.json as the next page, so
  // a check that only looks for an address ending in "1.json" would take page 11 for a first page
  // and replace the list.
  const std::string folder = "/wap/data/ipad/stock/SH/04/600104/";
  auto page = [&](const std::string& title, const std::string& next) {
    return "[{\"header\": {\"nextPage\": \"" + news.urlFor(folder + next) + "\", \"lastPage\": \"" +
           news.urlFor(folder + "12.json") + "\", \"columns\": []}, \"data\": [{\"title\": \"" + title +
           "\", \"otime\": \"2016-06-25 10:30:45\", \"type\": 0, \"url\": \"http://news.test/a.html\"}]}]";
  };
  news.setBody(folder + "list/1.json", page("one", "11.json"));
  news.setBody(folder + "11.json", page("eleven", "12.json"));
  auto block = make("SH600104");
  block->setNewsServer(news.urlFor(""));
  pageHost->setExtendObject(block);
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 1; }));
  // With one item in the list, row 1 is the paging row, and selecting it asks for page 11.
  block->tableViewDidSelectRowAtIndexPath(*pageHost->marketTableView(), {2, 1});
  ASSERT_TRUE(waitFor([&] { return news.requestCount(folder + "11.json") == 1; }));
  settle();
  ASSERT_EQ(block->listArray().size(), 2u);
  EXPECT_EQ(rowText(*block, 0), "one");
  EXPECT_EQ(rowText(*block, 1), "eleven");
  // Page 11 names 12.json as next, which is also the last page, so one more page remains to be
  // loaded.
  EXPECT_TRUE(block->canLoadMore());
  auto cached = CMNewsExtendObject::cachedPages()["SH600104"].objectAs<MRDWebStockNewsParse>();
  ASSERT_TRUE(cached);
  ASSERT_EQ(cached->stockNewsArray().count(), 1u);
  EXPECT_EQ(cached->stockNewsArray()[0].objectAs<StockNewsData>()->title().stringValue(), "one");
}

// A tap on the paging row of a cached first page, before the fresh first page is answered: each
// answer is taken as the page it was asked for, so no item shows twice.
TEST_F(NewsBlockTest, PagingFromTheCachedFirstPageShowsNoItemTwice) {
  auto first = shown("SH600100");
  first->loadData();
  ASSERT_TRUE(waitFor([&] { return first->listArray().size() == 10; }));
  auto again = shown("SH600100");
  again->loadData();
  ASSERT_EQ(again->listArray().size(), 10u);
  again->tableViewDidSelectRowAtIndexPath(*pageHost->marketTableView(), {2, 10});
  // Both answers have to be in before the titles are compared: the second request for page 1, sent
  // by the second block, and the one request for page 2.
  ASSERT_TRUE(waitFor([&] {
    return content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/1.json") == 2 &&
           content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/2.json") == 1;
  }));
  settle();
  std::set<std::string> titles;
  // insert reports false for a title already in the set, so a single repeated item makes the test
  // fail.
  for (const auto& item : again->listArray()) EXPECT_TRUE(titles.insert(item->title().stringValue()).second);
  EXPECT_TRUE(again->canLoadMore());
}

TEST_F(NewsBlockTest, ATapOnAnItemOpensItsArticle) {
  auto block = shown("SH600100");
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->listArray().size() == 10; }));
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "NewsDetailViewController", "资讯详情", "");
  const size_t pages = shell->nav->viewControllers().size();
  pageHost->marketTableView()->tapRowAtIndexPath({2, 3});
  driver.advance(1);
  ASSERT_EQ(shell->nav->viewControllers().size(), pages + 1);
  auto article = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(shell->nav->topViewController());
  ASSERT_TRUE(article);
  EXPECT_EQ(article->arguments()["navigatonName"].stringValue(), "SH600100");
  EXPECT_EQ(article->arguments()["currentUrl"].stringValue(),
            block->listArray()[3]->url().stringValue());
}

}  // namespace CMNewsExtendObject_test
}  // namespace yrk

// The mixed news block under the K-line chart: its rows for no, three, ten and fifteen news
// items (news rows, the paging or "更多资讯" row, the advertisement row), the first page of the
// security's news from the loopback news server, a full list not asked again, the "more" row
// opening the stock news page, and the advertisement row that follows its slot.

#include "CMMixedExtendObject.h"

#include <gtest/gtest.h>

#include "AdvertisementFactory.h"
#include "AdvertisementView.h"
#include "CMLoadingStatusViews.h"
#include "CMNewsExtendObject.h"
#include "CMTransactionNewsCell.h"
#include "Foundation/NotificationCenter.h"
#include "KeyedArchiver.h"
#include "MRDWebStockNewsParse.h"
#include "StockExtendTestSupport.h"
#include "testing/AdvertisementTestSupport.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"

namespace yrk {
namespace CMMixedExtendObject_test {

std::shared_ptr<YRKStockModel> security(const std::string& code) {
  auto m = std::make_shared<YRKStockModel>();
  m->setCode(code);
  m->setName("江岳银行");
  m->setType(1);
  return m;
}

std::vector<std::shared_ptr<StockNewsData>> headlines(size_t n) {
  std::vector<std::shared_ptr<StockNewsData>> out;
  for (size_t i = 0; i < n; ++i) {
    auto item = std::make_shared<StockNewsData>();
    item->setTitle(fnd::Value("新闻" + std::to_string(i)));
    item->setUrl(fnd::Value("http://127.0.0.1/n/" + std::to_string(i) + ".json"));
    out.push_back(item);
  }
  return out;
}

class MixedBlockTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCacheKey);
    KeyedArchiver::removeArchiverFileWithKey(CMNewsExtendObject::kCodeListKey);
    pageHost->setChartRowHeight(120);
    pageHost->setBlockSection(2);
    block = CMMixedExtendObject::initWithStockItem(security("SH600100"));
    block->setNewsServer(content->base());
    pageHost->setExtendObject(block);
  }
  void TearDown() override {
    block.reset();
    StockExtendTest::TearDown();
  }
  // What block row r shows: the news title, the paging text, "more", "advert" or "empty".
  std::string row(int64_t r) {
    auto cell = block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, r + 1});
    if (auto n = std::dynamic_pointer_cast<CMTransactionNewsCell>(cell)) return n->contentLabel()->text();
    if (auto more = std::dynamic_pointer_cast<CMPullMoreCell>(cell)) return more->getMoreLabelText();
    if (std::dynamic_pointer_cast<MixMoreViewCell>(cell)) return "more";
    if (cell && cell->reuseIdentifier() == "adver") return "advert";
    return "empty";
  }
  double height(int64_t r) { return block->heightForRowAtIndex({2, r + 1}); }
  std::shared_ptr<CMMixedExtendObject> block;
};

TEST_F(MixedBlockTest, RowsForNoThreeTenAndFifteenItems) {
  struct Case {
    size_t delivered;
    std::vector<std::string> rows;
    std::vector<double> heights;  // the advertisement row's left out
  };
  const Case cases[] = {
      {0, {"advert"}, {}},
      {3, {"新闻0", "新闻1", "新闻2", "更多...", "advert"}, {65, 65, 65, 35}},
      {10, {"新闻0", "新闻1", "新闻2", "新闻3", "新闻4", "新闻5", "新闻6", "新闻7", "新闻8", "新闻9", "more", "advert"},
       {65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 35}},
      {15, {"新闻0", "新闻1", "新闻2", "新闻3", "新闻4", "新闻5", "新闻6", "新闻7", "新闻8", "新闻9", "more", "advert"},
       {65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delivered);
    block->resetExtendContentWithCode("SH600100");
    // The wrapped block shows its own rows for the items it holds (its paging row for a page that
    // names no last page).
    const auto items = headlines(c.delivered);
    fnd::Value list = fnd::Value::array();
    block->takeNews(items);
    auto page = std::make_shared<MRDWebStockNewsParse>();
    for (const auto& i : items) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(i)));
    page->setStockNewsArray(list);
    block->newsObject()->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(page)));
    ASSERT_EQ(block->numberOfRows(2), int64_t(c.rows.size()));
    EXPECT_EQ(block->cellCount(), int64_t(c.rows.size()));
    for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(row(int64_t(r)), c.rows[r]) << "row " << r;
    for (size_t r = 0; r < c.heights.size(); ++r) EXPECT_EQ(height(int64_t(r)), c.heights[r]) << "row " << r;
    EXPECT_EQ(height(int64_t(c.rows.size()) - 1), block->adv123Height());
  }
}

TEST_F(MixedBlockTest, TheFirstTenItemsOfTheSecuritysNewsAndAFullListIsNotAskedAgain) {
  const int64_t reloads = pageHost->reloadCount();
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->newsListArray().size() == 10; }));
  EXPECT_GT(pageHost->reloadCount(), reloads) << "the page was asked to reload";
  EXPECT_EQ(row(0), content->itemTitle("SH600100", "list", 1, 0));
  EXPECT_EQ(row(10), "more");
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/1.json"), 1u);
  block->refreshExtendContent();
  block->loadData();
  settle();
  EXPECT_EQ(content->requestCount("/wap/data/ipad/stock/SH/00/600100/list/"), 1u);
}

TEST_F(MixedBlockTest, TheMoreRowOpensTheStockNewsListAndTheAdvertRowDoesNothing) {
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKStockNewsViewController", "个股资讯", "");
  block->takeNews(headlines(12));
  const size_t pages = shell->nav->viewControllers().size();
  block->tableViewDidSelectRowAtIndexPath(*pageHost->marketTableView(), {2, 12});  // the advertisement
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), pages);
  auto more = std::dynamic_pointer_cast<MixMoreViewCell>(block->tableViewCellForRowAtIndex(*pageHost->marketTableView(), {2, 11}));
  ASSERT_TRUE(more);
  more->moreButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.advance(1);
  ASSERT_EQ(shell->nav->viewControllers().size(), pages + 1);
  auto list = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(shell->nav->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->arguments()["code"].stringValue(), "SH600100");
  EXPECT_EQ(list->arguments()["type"].intValue(), 2);
}

// The slot has nothing when the page opens: the advertisement row is 0 high, yet the table makes
// its cell, so the view is there to show the advertisement that arrives later and open the row.
TEST_F(MixedBlockTest, AnAdvertArrivingAfterThePageOpenedShowsInItsClosedRow) {
  test::ScopedAdvertisements ads;
  openFreshPage();
  block = CMMixedExtendObject::initWithStockItem(security("SH600100"));
  block->setNewsServer(content->base());
  pageHost->setExtendObject(block);
  block->takeNews(headlines(3));
  driver.runUntilIdle();
  auto& table = *pageHost->marketTableView();
  ASSERT_EQ(block->adv123Height(), 0);
  auto view = block->ad123View();
  ASSERT_TRUE(view) << "no cell was made for the closed advertisement row";
  // Scrolled to the end of the news, where the closed row lies.
  table.setContentOffset({0, table.rectForRowAtIndexPath({2, 5}).minY() - 300});
  table.layoutIfNeeded();
  auto cell = table.cellForRowAtIndexPath({2, 5});
  ASSERT_TRUE(cell);
  EXPECT_EQ(view->superview(), cell->contentView());

  ads.putSlot(test::ScopedAdvertisements::pictureSlot(CMMixedExtendObject::kAdvertSlot, 1),
              {test::ScopedAdvertisements::banner(0)});
  fnd::NotificationCenter::defaultCenter().post(
      AdvertisementFactory::downLoadFinishNotificationName(CMMixedExtendObject::kAdvertSlot));
  driver.advance(1.1);
  driver.runUntilIdle();
  EXPECT_GT(block->adv123Height(), 0);
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 5}).height(), block->adv123Height());
}

TEST_F(MixedBlockTest, AnAdvertThatHidesItselfShrinksItsRowAndRedrawsThePage) {
  test::ScopedAdvertisements ads;
  ads.putSlot(test::ScopedAdvertisements::pictureSlot(CMMixedExtendObject::kAdvertSlot, 1),
              {test::ScopedAdvertisements::banner(0)});
  openFreshPage();
  block = CMMixedExtendObject::initWithStockItem(security("SH600100"));
  pageHost->setExtendObject(block);
  EXPECT_GT(block->adv123Height(), 0) << "the slot's fitting height at the screen width";
  block->takeNews(headlines(3));
  driver.runUntilIdle();
  auto& table = *pageHost->marketTableView();
  auto cell = block->tableViewCellForRowAtIndex(table, {2, 5});
  ASSERT_TRUE(block->ad123View());
  EXPECT_EQ(block->ad123View()->superview(), cell->contentView());
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 5}).height(), block->adv123Height());
  block->AdvertisementViewDidHide(*block->ad123View());
  EXPECT_EQ(block->adv123Height(), 0);
  EXPECT_EQ(height(4), 0);
  EXPECT_EQ(table.rectForRowAtIndexPath({2, 5}).height(), 0) << "the page's table was redrawn";
  // Without news every row but the advertisement's is 0 high.
  block->resetExtendContentWithCode("SH600100");
  EXPECT_EQ(block->numberOfRows(2), 1);
}

// The "更多资讯" row as the page's table lays it out at 375 points: the button over the whole
// 35-point row and its line along the row's foot; a tap on the row in the table opens the
// security's news list too.
TEST_F(MixedBlockTest, TheMoreRowAt375PointsAndItsTapInThePage) {
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKStockNewsViewController", "个股资讯", "");
  block->takeNews(headlines(12));
  driver.runUntilIdle();
  auto& table = *pageHost->marketTableView();
  table.setContentOffset({0, table.rectForRowAtIndexPath({2, 11}).minY() - 300});
  table.layoutIfNeeded();
  auto more = std::dynamic_pointer_cast<MixMoreViewCell>(table.cellForRowAtIndexPath({2, 11}));
  ASSERT_TRUE(more);
  EXPECT_EQ(more->frame().size, (gfx::Size{375, 35}));
  EXPECT_EQ(more->moreButton()->frame(), (gfx::Rect{0, 0, 375, 35}));
  auto line = more->contentView()->viewWithTag(MixMoreViewCell::kLineTag);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->frame(), (gfx::Rect{0, 34, 375, 0.5})) << "the line sits at the row's foot";

  const size_t pages = shell->nav->viewControllers().size();
  ASSERT_TRUE(driver.tap(*more->moreButton()));
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), pages + 1);
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();

  // With fewer than ten items the news block's own paging row stands there; a tap on it opens
  // the list as well.
  block->takeNews(headlines(3));
  driver.runUntilIdle();
  ASSERT_EQ(table.numberOfRowsInSection(2), 6);
  table.setContentOffset({0, std::max(0.0, table.rectForRowAtIndexPath({2, 4}).minY() - 300)});
  table.layoutIfNeeded();
  auto paging = table.cellForRowAtIndexPath({2, 4});
  ASSERT_TRUE(paging);
  EXPECT_FALSE(std::dynamic_pointer_cast<MixMoreViewCell>(paging));
  const size_t before = shell->nav->viewControllers().size();
  ASSERT_TRUE(driver.tap(*paging));
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), before + 1);
}

}  // namespace CMMixedExtendObject_test
}  // namespace yrk

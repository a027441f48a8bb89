#include "UIScrollView+DataRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CMReloadableScrollView.h"
#include "CMScrollRefreshControl.h"
#include "CMTableView.h"
#include "ListRequestTestSupport.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {
namespace UIScrollView_DataRequest_test {

namespace DR = UIScrollView_DataRequest;
using ui::IndexPath;

constexpr uint64_t kOpen = CMRange::kOpenLength;

ListViewRequestInfoDataPtr record(int64_t section, CMRange range, uint64_t page, int64_t reqType = 2955) {
  return ListViewRequestInfoData::infoDataWithReqType(reqType, 0, section, range, page);
}

std::vector<fnd::Value> rowsFrom(int first, int count) {
  std::vector<fnd::Value> rows;
  for (int i = 0; i < count; ++i) rows.emplace_back("row" + std::to_string(first + i));
  return rows;
}

std::vector<uint64_t> keysOf(const PagedRequestRecord& r) {
  std::vector<uint64_t> keys;
  for (const auto& [k, v] : r.responseData()) keys.push_back(k);
  return keys;
}

struct Request {
  int64_t loadType;
  std::vector<ListViewRequestInfoDataPtr> records;
  std::vector<uint64_t> starts;
};

struct RecordingDelegate : RefreshTableViewReqDataDelegate {
  std::vector<Request> requests;
  void refreshDataView(ui::ScrollView&, int64_t loadType, const std::vector<ListViewRequestInfoDataPtr>& records) override {
    Request r{loadType, records, {}};
    for (const auto& rec : records) r.starts.push_back(rec->startPosition());
    requests.push_back(std::move(r));
  }
};

TEST(RequestInfoRecords, TextFormsCopiesAndEquality) {
  EXPECT_EQ(record(0, {0, kOpen}, 40)->description(), "[0_0_2955_0_0(0,-1)]");
  EXPECT_EQ(ListViewRequestInfoData::infoDataWithServeType(3, 4, 2955, 7, 2, {10, 20}, 20)->description(),
            "[3_4_2955_7_2(10,20)]");
  auto info = RequestInfoData::infoDataWithReqType(2955, 1, {0, kOpen}, 40, -1, 5);
  EXPECT_EQ(info->description(), "[2955_-1_1(0,9223372036854775807)]");

  info->setTotalCount(300);
  info->setStartPosition(80);
  info->mappingData(rowsFrom(0, 3), false);
  auto copy = info->copy();
  EXPECT_EQ(copy->reqType(), 2955);
  EXPECT_EQ(copy->orderField(), 5);
  EXPECT_EQ(copy->range(), info->range());
  EXPECT_EQ(copy->startPosition(), 0u);
  EXPECT_EQ(copy->totalCount(), 0u);
  EXPECT_TRUE(copy->responseData().empty());

  // Equal on section, range, start position and direction only.
  EXPECT_FALSE(info->isEqual(*copy));
  copy->setStartPosition(80);
  EXPECT_TRUE(info->isEqual(*copy));
  EXPECT_TRUE(info->isEqual(*RequestInfoData::infoDataWithReqType(1, 1, {0, kOpen}, 10, -1, 9)) == false);
  auto other = RequestInfoData::infoDataWithReqType(1, 1, {0, kOpen}, 10, -1, 9);
  other->setStartPosition(80);
  EXPECT_TRUE(info->isEqual(*other));
  EXPECT_FALSE(info->isEqual(*record(1, {0, kOpen}, 40)));
}

TEST(RequestInfoRecords, MappingAndRemovalRenumber) {
  auto r = record(0, {0, kOpen}, 40);
  r->setStartPosition(80);
  r->mappingData(rowsFrom(0, 50), false);
  ASSERT_EQ(r->responseData().size(), 40u) << "rows beyond the page size are dropped";
  EXPECT_EQ(r->responseData().begin()->first, 80u);
  EXPECT_EQ(r->responseData().rbegin()->first, 119u);

  auto six = record(0, {0, 6}, 10);
  six->mappingData(rowsFrom(0, 6), false);
  six->removeDataAtIndex(3);
  EXPECT_EQ(keysOf(*six), (std::vector<uint64_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(six->dataAtIndex(3).str(), "row4");
  EXPECT_EQ(six->dataAtIndex(4).str(), "row5");
}

TEST(RequestInfoRecords, CacheFileKeepsTotalAndRowsButNotTheStart) {
  registerListRequestClasses();
  auto r = record(0, {0, kOpen}, 40);
  EXPECT_EQ(std::filesystem::path(r->cacheFilePath()).filename(), "[0_0_2955_0_0(0,-1)].data");
  r->loadDataFromFile();  // no file yet: nothing changes
  EXPECT_TRUE(r->responseData().empty());

  r->setTotalCount(120);
  r->setStartPosition(40);
  r->mappingData(rowsFrom(40, 2), false);
  ASSERT_TRUE(r->saveDataIntoFile());
  auto fresh = record(0, {0, kOpen}, 40);
  fresh->loadDataFromFile();
  EXPECT_EQ(fresh->totalCount(), 120u);
  EXPECT_EQ(fresh->startPosition(), 0u);
  EXPECT_EQ(fresh->dataAtIndex(41).str(), "row41");

  // A damaged file leaves the record as it was.
  { std::ofstream(r->cacheFilePath()) << "not an archive"; }
  auto third = record(0, {0, kOpen}, 40);
  third->loadDataFromFile();
  EXPECT_TRUE(third->responseData().empty());
  r->removeDataFromFile();
  EXPECT_FALSE(std::filesystem::exists(r->cacheFilePath()));
}

class PagedListTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    rows->rows = {200, 200};
    table = CMTableView::create({0, 0, 320, 440});
    table->setDataSource(rows);
    window->addSubview(table);
    DR::setRefreshTableViewReqDataDelegate(*table, delegate);
    table->reloadData();
    table->layoutIfNeeded();
  }
  // Shows rows from `row` of section 0 at the top (the table shows ten rows).
  void showRow(int64_t row) {
    table->setContentOffset({0, double(row) * 44});
    table->layoutIfNeeded();
  }

  std::shared_ptr<test::PlainRows> rows = std::make_shared<test::PlainRows>();
  std::shared_ptr<CMTableView> table;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(PagedListTest, VisibleRefreshStartsAQuarterPageAboveTheFirstVisibleRow) {
  struct Case {
    CMRange range;
    uint64_t page;
    int64_t topRow;
    std::optional<uint64_t> start;  // none: the record is not requested
  };
  const Case cases[] = {
      {{0, kOpen}, 40, 100, 90},   // 100 - 10
      {{0, kOpen}, 40, 5, 0},      // 5 - 10 is above the record's first row
      {{100, kOpen}, 40, 100, 100},
      {{0, kOpen}, 20, 47, 47 - 5},
      {{105, 20}, 40, 100, 0},     // a closed band keeps its start
      {{0, 20}, 40, 100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topRow);
    auto r = record(0, c.range, c.page);
    auto elsewhere = record(1, {0, kOpen}, 40);
    DR::setRequestInfoDataDic(*table, {{0, {r}}, {1, {elsewhere}}});
    showRow(c.topRow);
    delegate->requests.clear();
    DR::refreshCurrentVisibleRows(*table, true);
    ASSERT_EQ(delegate->requests.size(), 1u);
    const Request& req = delegate->requests[0];
    if (c.start) {
      EXPECT_EQ(req.loadType, DR::kLoadTypeVisible);
      ASSERT_EQ(req.records.size(), 1u);
      EXPECT_EQ(req.records[0], r) << "the record itself, not a copy";
      EXPECT_EQ(req.starts[0], *c.start);
    } else {
      // Nothing overlaps the visible rows: every record, with the load type of the list.
      EXPECT_EQ(req.loadType, DR::kLoadTypeRefresh);
      EXPECT_EQ(req.records.size(), 2u);
    }
  }
}

TEST_F(PagedListTest, RollingListRequestsOnlyOnceScrollingHasStopped) {
  auto control = CMScrollRefreshControl::initWithScrollView(table, 1, true);
  auto r = record(0, {0, kOpen}, 40);
  DR::setRequestInfoDataDic(*table, {{0, {r}}});
  ASSERT_EQ(delegate->requests.size(), 1u);
  EXPECT_EQ(delegate->requests[0].loadType, DR::kLoadTypeVisible) << "a rolling list asks for all with type 2";
  delegate->requests.clear();
  clock->advance(5);

  // While the finger drags and while the list decelerates, a refresh is not due.
  table->beginDrag({160, 400});
  table->dragTo({160, 300});
  table->dragTo({160, 100});
  DR::refreshCurrentVisibleRows(*table, false);
  table->endDrag({0, 3000});
  ASSERT_TRUE(table->isDecelerating());
  DR::refreshCurrentVisibleRows(*table, false);
  EXPECT_TRUE(delegate->requests.empty());

  // The end of the deceleration asks for the rows now visible.
  settle();
  ASSERT_FALSE(table->isDecelerating());
  ASSERT_EQ(delegate->requests.size(), 1u);
  const auto ranges = table->visibleRangeOfVisibleCells();
  ASSERT_EQ(ranges.count(0), 1u);
  const uint64_t top = ranges.at(0).location;
  EXPECT_GT(top, 20u);
  EXPECT_EQ(delegate->requests[0].loadType, DR::kLoadTypeVisible);
  EXPECT_EQ(delegate->requests[0].starts[0], top - 10);

  // Spaced out: a refresh within a third of the interval of the last one asks nothing.
  DR::refreshCurrentVisibleRows(*table, false);
  ASSERT_EQ(delegate->requests.size(), 2u);
  DR::refreshCurrentVisibleRows(*table, false);
  clock->advance(0.5);
  DR::refreshCurrentVisibleRows(*table, false);
  EXPECT_EQ(delegate->requests.size(), 2u);
  clock->advance(0.5);
  DR::refreshCurrentVisibleRows(*table, false);
  EXPECT_EQ(delegate->requests.size(), 3u);

  // A drag back through the driver: asked once more when it has come to rest.
  ASSERT_TRUE(driver.drag(*table, 0, 200, 400));
  settle();
  ASSERT_EQ(delegate->requests.size(), 4u);
  const uint64_t newTop = table->visibleRangeOfVisibleCells().at(0).location;
  EXPECT_LT(newTop, top);
  EXPECT_EQ(delegate->requests[3].starts[0], newTop >= 10 ? newTop - 10 : 0);
}

TEST_F(PagedListTest, PullingUpAsksForTheNextPageOfTheLastVisibleSection) {
  auto filled0 = record(0, {0, kOpen}, 40);
  auto filled1 = record(1, {0, kOpen}, 40);
  auto empty1 = record(1, {0, kOpen}, 40, 2956);
  DR::setRequestInfoDataDic(*table, {{0, {filled0}}, {1, {filled1, empty1}}});
  for (const auto& r : {filled0, filled1}) {
    r->setStartPosition(40);
    r->mappingData(rowsFrom(0, 40), false);
  }
  empty1->setStartPosition(40);
  // The last visible row is in section 1.
  table->scrollToRowAtIndexPath(IndexPath(1, 5), ui::TableViewScrollPosition::Bottom, false);
  table->layoutIfNeeded();
  delegate->requests.clear();

  table->cmScrollRefreshHeaderDidTriggerRefresh(1);
  EXPECT_TRUE(UIScrollView_RefreshControl::isLoading(*table));
  ASSERT_EQ(delegate->requests.size(), 1u);
  const Request& up = delegate->requests[0];
  EXPECT_EQ(up.loadType, DR::kLoadTypeNextPage);
  ASSERT_EQ(up.records.size(), 2u) << "section 0's filled record is left out";
  EXPECT_EQ(up.records[0], filled1);
  EXPECT_EQ(up.starts[0], 80u);
  EXPECT_EQ(up.records[1], empty1);
  EXPECT_EQ(up.starts[1], 0u);

  // Pulling the header starts every record again at 0.
  table->cmScrollRefreshHeaderDidTriggerRefresh(0);
  ASSERT_EQ(delegate->requests.size(), 2u);
  EXPECT_EQ(delegate->requests[1].loadType, DR::kLoadTypeRefresh);
  EXPECT_EQ(delegate->requests[1].starts, (std::vector<uint64_t>{0, 0, 0}));

  // Without a request delegate a pull does nothing at all.
  UIScrollView_RefreshControl::setIsLoading(*table, false);
  DR::setRefreshTableViewReqDataDelegate(*table, nullptr);
  table->cmScrollRefreshHeaderDidTriggerRefresh(1);
  EXPECT_FALSE(UIScrollView_RefreshControl::isLoading(*table));
}

TEST_F(PagedListTest, AnswersFillRowsForwardAndBackward) {
  auto paged = record(0, {0, kOpen}, 40);
  auto band = record(1, {10, 5}, 5);
  DR::setRequestInfoDataDic(*table, {{0, {paged}}, {1, {band}}});

  // A page in the middle, then the one before it (scrolling back up), in a list that does not
  // roll: a later first page replaces everything.
  auto answer = paged->copy();
  answer->setStartPosition(80);
  DR::setTotalCount(*table, 500, rowsFrom(80, 40), *answer);
  answer->setStartPosition(40);
  DR::setTotalCount(*table, 500, rowsFrom(40, 40), *answer);
  EXPECT_EQ(paged->totalCount(), 500u);
  EXPECT_EQ(paged->responseData().size(), 80u);
  EXPECT_EQ(DR::dataAtIndexPath(*table, IndexPath(0, 45)).str(), "row45");
  EXPECT_EQ(DR::dataAtIndexPath(*table, IndexPath(0, 119)).str(), "row119");
  EXPECT_EQ(DR::countForSection(*table, 0), 80u);
  answer->setStartPosition(0);
  DR::setTotalCount(*table, 500, rowsFrom(0, 40), *answer);
  EXPECT_EQ(paged->responseData().size(), 40u);

  // In a rolling list the first page adds, and a pageable record counts its total.
  UIScrollView_RefreshControl::setIsRollingLoad(*table, true);
  answer->setStartPosition(40);
  DR::setTotalCount(*table, 500, rowsFrom(40, 40), *answer);
  answer->setStartPosition(0);
  DR::setTotalCount(*table, 500, rowsFrom(0, 40), *answer);
  EXPECT_EQ(paged->responseData().size(), 80u);
  EXPECT_EQ(DR::countForSection(*table, 0), 500u);

  // A band of rows is found by its offset from the band's first row.
  DR::setTotalCount(*table, 5, rowsFrom(10, 5), *record(1, {10, 5}, 5));
  EXPECT_EQ(DR::dataAtIndexPath(*table, IndexPath(1, 12)).str(), "row12");
  EXPECT_FALSE(DR::dataAtIndexPath(*table, IndexPath(1, 20))) << "outside every record";
  DR::removeDataAtIndexPath(*table, IndexPath(1, 12));
  EXPECT_EQ(DR::dataAtIndexPath(*table, IndexPath(1, 12)).str(), "row13");
  EXPECT_EQ(DR::countForSection(*table, 1), 4u);
  // An answer for a range the section does not have changes nothing.
  DR::setTotalCount(*table, 9, rowsFrom(0, 5), *record(1, {0, 5}, 5));
  EXPECT_EQ(DR::countForSection(*table, 1), 4u);
}


// A scroll view of its own family, as the grid is: no pull or end-of-scroll hooks of its own, no
// list of visible rows, but it reloads.
class ReloadableList : public ui::ScrollView, public CMReloadableScrollView {
 public:
  using ui::ScrollView::ScrollView;
  void reloadData() override { ++reloads; }
  int reloads = 0;
};

class PlainScrollPullTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    list = std::make_shared<ReloadableList>(gfx::Rect{0, 0, 320, 440});
    list->setContentSize({320, 2000});
    list->setAlwaysBounceVertical(true);
    window->addSubview(list);
    control = CMScrollRefreshControl::initWithScrollView(
        list, CMScrollRefreshControl::kPullTop | CMScrollRefreshControl::kPullBottom, false);
    control->setPage(nullptr);  // the control takes the view's scroll events
    DR::setRefreshTableViewReqDataDelegate(*list, delegate);
  }
  void TearDown() override {
    control.reset();
    list.reset();
    ListWindowTest::TearDown();
  }
  // Pulls the header (down) or the footer (up) well past its trigger and lets go.
  void pull(bool footer) {
    list->setContentOffset(footer ? list->maximumContentOffset() : gfx::Point{0, 0});
    list->beginDrag({160, 200});
    list->dragTo({160, footer ? 200.0 - 2 * 70 : 200.0 + 2 * 70});
    list->endDrag({0, 0});
    settle();
  }

  std::shared_ptr<ReloadableList> list;
  std::shared_ptr<CMScrollRefreshControl> control;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(PlainScrollPullTest, PullsThroughTheControlChooseTheRecordsOfAViewWithoutHooks) {
  auto filled = record(0, {0, kOpen}, 40);
  auto empty = record(1, {0, kOpen}, 40);
  DR::setRequestInfoDataDic(*list, {{0, {filled}}, {1, {empty}}});
  filled->setStartPosition(40);
  filled->mappingData(rowsFrom(40, 40), false);
  delegate->requests.clear();

  // The footer: a view that cannot list its visible rows asks every filled record's next page.
  pull(true);
  ASSERT_EQ(delegate->requests.size(), 1u);
  EXPECT_EQ(delegate->requests[0].loadType, DR::kLoadTypeNextPage);
  EXPECT_EQ(delegate->requests[0].starts, (std::vector<uint64_t>{80, 0}));
  EXPECT_TRUE(UIScrollView_RefreshControl::isLoading(*list));
  UIScrollView_RefreshControl::refreshDone(*list);
  settle();

  pull(false);
  ASSERT_EQ(delegate->requests.size(), 2u);
  EXPECT_EQ(delegate->requests[1].loadType, DR::kLoadTypeRefresh);
  EXPECT_EQ(delegate->requests[1].starts, (std::vector<uint64_t>{0, 0}));
}

TEST_F(PlainScrollPullTest, APullWithNothingToRequestEndsItsLoadingAtOnce) {
  for (bool footer : {false, true, false}) {
    SCOPED_TRACE(footer);
    pull(footer);
    EXPECT_FALSE(UIScrollView_RefreshControl::isLoading(*list));
    const auto edge = footer ? control->refreshFooter() : control->refreshHeader();
    EXPECT_EQ(edge->state(), CMScrollRefreshHeader::kNormal);
    EXPECT_DOUBLE_EQ(footer ? list->contentInset().bottom : list->contentInset().top, 0);
  }
  EXPECT_TRUE(delegate->requests.empty());
}

TEST_F(PlainScrollPullTest, LoadingTheCacheReloadsAViewThatCanReload) {
  registerListRequestClasses();
  auto stored = record(0, {0, kOpen}, 40, 2990);
  stored->setTotalCount(7);
  stored->mappingData(rowsFrom(0, 7), false);
  ASSERT_TRUE(stored->saveDataIntoFile());
  auto r = record(0, {0, kOpen}, 40, 2990);
  DR::setRequestInfoDataDic(*list, {{0, {r}}});
  const int before = list->reloads;
  DR::loadDataFromFile(*list);
  EXPECT_EQ(r->responseData().size(), 7u);
  EXPECT_EQ(list->reloads, before + 1);
  DR::removeDiskData(*list);
  EXPECT_FALSE(std::filesystem::exists(r->cacheFilePath()));
}

}  // namespace UIScrollView_DataRequest_test
}  // namespace yrk

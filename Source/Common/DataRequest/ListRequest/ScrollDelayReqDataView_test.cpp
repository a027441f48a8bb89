#include "ScrollDelayReqDataView.h"

#include <gtest/gtest.h>

#include "ListRequestTestSupport.h"
#include "UIScrollView+LoadingFunc.h"

namespace yrk {
namespace ScrollDelayReqDataView_test {

using ui::IndexPath;


struct RecordingDataDelegate : ScrollDelayReqDataDelegate {
  std::vector<std::vector<RequestInfoDataPtr>> lists;
  void refreshDataView(ScrollDelayReqDataView&, const std::vector<RequestInfoDataPtr>& records) override {
    lists.push_back(records);
  }
};

struct OwnerDelegate : ui::TableViewDelegate {
  int scrolls = 0, selections = 0;
  void scrollViewDidScroll(ui::ScrollView&) override { ++scrolls; }
  void didSelectRowAtIndexPath(ui::TableView&, const IndexPath&) override { ++selections; }
};

class ScrollDelayTest : public test::ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    rows->rows = {200};
    view = ScrollDelayReqDataView::initWithFrame({0, 0, 320, 440});
    view->setDataSource(rows);
    view->setDelegate(owner);
    view->setDataDelegate(data);
    window->addSubview(view);
    paged = RequestInfoData::infoDataWithReqType(2955, 0, {0, CMRange::kOpenLength}, 20);
    view->setRequestInfoDataDic({{0, {paged, RequestInfoData::infoDataWithReqType(2954, 0, {0, 5}, 5)}}});
    // Rows 0 to 49 have arrived.
    auto answer = paged->copy();
    for (int start : {0, 20, 40}) {
      answer->setStartPosition(uint64_t(start));
      std::vector<fnd::Value> page;
      for (int i = start; i < std::min(start + 20, 50); ++i) page.emplace_back(int64_t(i));
      view->setTotalCount(200, page, *answer);
    }
    view->layoutIfNeeded();
    clock->advance(5);
  }
  void scrollTo(double y, double velocity) {
    auto table = view->tableView();
    const double from = table->contentOffset().y;
    table->beginDrag({160, 400});
    table->dragTo({160, 399});  // the content follows the finger from its first move on
    table->dragTo({160, 399 - (y - from)});
    table->endDrag({0, velocity});
  }

  std::shared_ptr<test::PlainRows> rows = std::make_shared<test::PlainRows>();
  std::shared_ptr<OwnerDelegate> owner = std::make_shared<OwnerDelegate>();
  std::shared_ptr<RecordingDataDelegate> data = std::make_shared<RecordingDataDelegate>();
  std::shared_ptr<ScrollDelayReqDataView> view;
  RequestInfoDataPtr paged;
};

TEST_F(ScrollDelayTest, StoppingOverMissingRowsAsksForTheirPageOnly) {
  EXPECT_EQ(view->pageableInfoDatas(), std::vector<RequestInfoDataPtr>{paged});
  EXPECT_EQ(view->countForSection(0), 200u + 0u);

  // Rows 10 to 19 shown, all present: nothing is asked.
  scrollTo(440, 0);
  EXPECT_TRUE(data->lists.empty());
  EXPECT_EQ(owner->scrolls, 0) << "the view keeps the scroll events for itself";

  // A fling towards rows 40 to 59: nothing while it decelerates, one page once it rests.
  scrollTo(40 * 44 - 300, 0);
  ASSERT_TRUE(data->lists.empty());
  scrollTo(40 * 44, 0);
  ASSERT_EQ(data->lists.size(), 1u);
  ASSERT_EQ(data->lists[0].size(), 1u);
  EXPECT_NE(data->lists[0][0], paged) << "a copy is handed over";
  EXPECT_EQ(data->lists[0][0]->startPosition(), 45u);  // first missing row 50, less a quarter page
  EXPECT_TRUE(data->lists[0][0]->responseData().empty());

  scrollTo(60 * 44, 2000);
  ASSERT_TRUE(view->tableView()->isDecelerating());
  EXPECT_EQ(data->lists.size(), 1u);
  settle();
  EXPECT_EQ(data->lists.size(), 2u);

  // The owner's delegate still gets the rest of the table's calls.
  view->tableView()->tapRowAtIndexPath(IndexPath(0, 61));
  EXPECT_EQ(owner->selections, 1);
}

// The table's pull-to-refresh strip follows a pull and, released while armed, runs its refresh;
// the table's separators run from edge to edge.
TEST_F(ScrollDelayTest, PullingTheTableDownRunsItsRefresh) {
  auto table = view->tableView();
  EXPECT_EQ(table->separatorInset(), (gfx::EdgeInsets{0, 0, 0, 0}));
  int refreshes = 0;
  UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(*table, [&] { ++refreshes; }, 0);
  auto strip = UIScrollView_LoadingFunc::pullToRefreshView(*table);
  ASSERT_TRUE(strip);
  table->beginDrag({160, 100});
  table->dragTo({160, 101});
  table->dragTo({160, 300});
  EXPECT_EQ(strip->currentState(), 1) << "armed by the pull";
  table->endDrag({0, 0});
  settle();
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(strip->currentState(), 2) << "loading until its answer arrives";
}

TEST_F(ScrollDelayTest, VisibleRefreshIsSpacedOutUnlessForced) {
  view->tableView()->setContentOffset({0, 30 * 44});
  view->refreshCurrentVisibleRows();
  ASSERT_EQ(data->lists.size(), 1u);
  const auto& list = data->lists[0];
  ASSERT_EQ(list.size(), 2u) << "every record, overlapping or not";
  EXPECT_EQ(list[0]->startPosition(), 25u);
  EXPECT_EQ(list[1]->startPosition(), 0u);

  clock->advance(0.5);
  view->refreshCurrentVisibleRows();
  EXPECT_EQ(data->lists.size(), 1u);
  view->forceRefreshCurrentVisibleRows();
  EXPECT_EQ(data->lists.size(), 2u);
  clock->advance(1);
  view->refreshCurrentVisibleRows();
  EXPECT_EQ(data->lists.size(), 3u);

  // Without a data delegate nothing is handed over, but the time of the last request moves.
  view->setDataDelegate(nullptr);
  const double before = view->lastReqTime();
  clock->advance(2);
  view->forceRefreshCurrentVisibleRows();
  EXPECT_GT(view->lastReqTime(), before);
}

TEST_F(ScrollDelayTest, RunsOfRowsAroundARow) {
  auto band = RequestInfoData::infoDataWithReqType(1, 1, {0, CMRange::kOpenLength}, 20);
  view->setRequestInfoDataDic({{1, {band}}});
  band->setStartPosition(2);
  band->mappingData({int64_t(2), int64_t(3), int64_t(4), int64_t(5), int64_t(6), int64_t(7), int64_t(8)}, false);
  std::vector<int64_t> run;
  for (const auto& v : view->dataArrayAtIndexPath(IndexPath(1, 5))) run.push_back(v.intValue());
  EXPECT_EQ(run, (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(view->dataArrayAtIndexPath(IndexPath(1, 10)).empty());

  std::optional<uint64_t> missing;
  EXPECT_TRUE(ScrollDelayReqDataView::isDataNotExistAtRange({0, 10}, *band, &missing));
  EXPECT_EQ(missing, 0u);
  EXPECT_FALSE(ScrollDelayReqDataView::isDataNotExistAtRange({2, 7}, *band, nullptr));
  EXPECT_FALSE(ScrollDelayReqDataView::isDataNotExistAtRange({4, 0}, *band, nullptr));
}

// A paged record that starts further down its section keeps its pages under their row numbers
// (a page from row 100 fills 100 on): the missing-row test looks those rows up, so a stop over
// rows that have arrived asks for nothing, and one over a gap asks from the gap.
TEST_F(ScrollDelayTest, ARecordFurtherDownFindsItsRowsByTheirRowNumbers) {
  auto lower = RequestInfoData::infoDataWithReqType(2955, 0, {100, CMRange::kOpenLength}, 20);
  view->setRequestInfoDataDic({{0, {lower}}});
  auto answer = lower->copy();
  answer->setStartPosition(100);
  std::vector<fnd::Value> page;
  for (int i = 100; i < 120; ++i) page.emplace_back(int64_t(i));
  view->setTotalCount(300, page, *answer);
  EXPECT_EQ(lower->responseData().begin()->first, 100u);

  std::optional<uint64_t> missing;
  EXPECT_FALSE(ScrollDelayReqDataView::isDataNotExistAtRange({100, 20}, *lower, &missing));
  EXPECT_FALSE(missing);
  EXPECT_TRUE(ScrollDelayReqDataView::isDataNotExistAtRange({110, 20}, *lower, &missing));
  EXPECT_EQ(missing, 120u);

  // Rows 100 to 109 at the top: all there, nothing is asked; rows 110 on: from row 115.
  scrollTo(100 * 44, 0);
  EXPECT_TRUE(data->lists.empty());
  scrollTo(110 * 44, 0);
  ASSERT_EQ(data->lists.size(), 1u);
  EXPECT_EQ(data->lists[0][0]->startPosition(), 115u);  // first missing row 120, less a quarter page
}

}  // namespace ScrollDelayReqDataView_test
}  // namespace yrk

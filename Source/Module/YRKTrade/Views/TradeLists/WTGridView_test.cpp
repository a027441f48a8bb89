// The trade grid: the columns a header key gives (fillers, the top-10 order), paging and its
// texts, the cells' conversions and colours, selection in the hold variant and the detail text.

#include "WTGridView.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView+Kinds.h"
#include "DLCoreDataCommon.h"
#include "Foundation/KeyedArchiver.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTDataHelper.h"
#include "testing/TradeAccountsTestSupport.h"

namespace yrk {
namespace WTGridView_test {

using Columns = WTGridView::Columns;

// The pairs' order becomes the column order, which the order checks below depend on.
Columns columns(std::initializer_list<std::pair<const char*, const char*>> entries) {
  Columns out;
  for (const auto& [key, title] : entries) out.push_back(std::make_shared<TableHeaderInfo>(key, title));
  return out;
}

// Each key stands in brackets so that the blank filler key stays visible: one stored column and
// one filler read "[1036],[  ]". No columns give "".
std::string keys(const Columns& c) {
  std::string out;
  for (const auto& column : c) out += (out.empty() ? "" : ",") + std::string("[") + column->columnFieldKey + "]";
  return out;
}

// Stores the definitions as the grid reads them: the column objects archived to bytes beside their
// header key. The tests call it before grid(), since the columns are taken from the store when a
// grid is created.
void storeHeader(const std::string& key, const Columns& c) {
  fnd::Value list = fnd::Value::array();
  for (const auto& column : c) list.append(fnd::Value(column));
  DLCoreDataCommon::sharedDLCoreDataCommon().insertTradeTableHeader(fnd::Value::array(
      {fnd::Value::dictionary({{"requestType", key}, {"headerData", fnd::Value::data(fnd::archivedData(list))}})}));
}

// Keeps requests and selections in the order they arrive, so a test can compare whole sequences,
// repeats included. It answers no request; each test plays the server by setting the records
// itself. Column widths are left to the default of 100.
class Recorder : public WTGridViewDelegate {
 public:
  void requestPageDataNum(int32_t position, int32_t count) override { requests.emplace_back(position, count); }
  void gridViewDidSelectRowAtIndex(WTGridView&, int32_t row) override { selected.push_back(row); }
  std::vector<std::pair<int32_t, int32_t>> requests;
  std::vector<int32_t> selected;
};

// The running number goes into both fields, so pages differ: records(15, 15) holds codes 600015 to
// 600029. There is no profit field "1064", so these rows stay grey in a top-10 grid.
fnd::Value records(int from, int count) {
  fnd::Value out = fnd::Value::array();
  for (int i = from; i < from + count; ++i)
    out.append(fnd::Value::dictionary({{"1036", std::to_string(600000 + i)}, {"1037", "证券" + std::to_string(i)}}));
  return out;
}

// Fixes the screen at 375 x 667, because filler counts and window positions in the tests are
// worked out from it.
class WTGridViewTest : public tradeaccounts_test::TradeAccountsTest {
 protected:
  void SetUp() override {
    TradeAccountsTest::SetUp();
    registerTradeAccountClasses();
    // Read before the metrics change, so that TearDown can put the earlier size back.
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
    // Several tests store different columns under "11147"; without this, one test's columns could
    // reach the next.
    DLCoreDataCommon::sharedDLCoreDataCommon().deleteEntityAllData(kTradeTableHeaderEntity);
    TradeAccountsTest::TearDown();
  }
  // The grid's top of 64 is part of the window positions that the selection test adds up.
  std::shared_ptr<WTGridView> grid(const std::string& key, bool top10 = false) {
    auto g = top10 ? WTGridView::initWithFrame({0, 64, 375, 500}, key, true) : WTGridView::initWithFrame({0, 64, 375, 500}, key);
    g->setDelegate(recorder);
    window->addSubview(g);
    return g;
  }
  // The shown cell of a row and column (the rows drawn on the window).
  std::shared_ptr<CMMatrixCellView> cellAt(WTGridView& g, int64_t row, size_t column) {
    // A reload or a tap may leave work queued, so the loop runs dry before the row is looked up. A
    // row that isn't there, or a column past its cells, gives null, which callers check before
    // use.
    driver.runUntilIdle();
    auto r = g.listView()->rowCellAt(row);
    return r && column < r->matrixCells().size() ? r->matrixCells()[column] : nullptr;
  }

  // Owned here because the grid holds its delegate weakly; a recorder made only for the
  // setDelegate call would be gone at once.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
  gfx::Size saved;
};

// Checks the column rule alone, without a store or a window, as columnsFor is static and takes the
// width as an argument.
TEST(WTGridViewColumnsTest, HeaderKeyColumnsFillersAndTheTop10Order) {
  struct Case {
    const char* what;
    std::optional<Columns> stored;
    bool top10;
    double width;
    const char* expected;
  };
  // Fillers are counted after the top-10 change. Three stored columns on 375 points need ⌈75 ÷
  // 100⌉ = 1 filler in the plain order, but with the code dropped two remain and need ⌈175 ÷ 100⌉
  // = 2.
  const Case cases[] = {
      {"two columns on 375 points: two fillers", columns({{"1036", "A"}, {"1037", "B"}}), false, 375,
       "[1036],[1037],[  ],[  ]"},
      {"four columns on 320 points: none", columns({{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}), false, 320,
       "[1],[2],[3],[4]"},
      {"exactly the width: none", columns({{"1", ""}, {"2", ""}, {"3", ""}}), false, 300, "[1],[2],[3]"},
      {"top-10: code dropped, name first", columns({{"1036", "A"}, {"1037", "B"}, {"1064", "C"}}), true, 375,
       "[1037],[1064],[  ],[  ]"},
      {"plain keeps the code", columns({{"1036", "A"}, {"1037", "B"}, {"1064", "C"}}), false, 375,
       "[1036],[1037],[1064],[  ]"},
      {"nothing stored: no columns", std::nullopt, false, 375, ""},
      {"an empty list: no fillers", Columns{}, false, 375, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Columns got = WTGridView::columnsFor(c.stored, c.top10, c.width);
    EXPECT_EQ(keys(got), c.expected);
    for (const auto& column : got) {
      if (column->columnFieldKey == "  ") {
        EXPECT_EQ(column->columnFieldTitle, "  ");
      }
    }
  }
}

// Walks 40 records forward over three pages and back again, with one pull too many at each end.
TEST_F(WTGridViewTest, PagingAsksNeighbouringPagesAndNamesThemInThePullTexts) {
  storeHeader("11133", columns({{"1036", "证券代码"}, {"1037", "证券名称"}}));
  auto g = grid("11133");
  EXPECT_EQ(g->selectedRow(), 0);
  // Two stored columns and two fillers on the 375 point screen.
  EXPECT_EQ(g->listView()->columnCount(), 4);

  // With a total of 0 there is no neighbour on either side, so both texts name an end.
  g->setResponseData(fnd::Value::array());
  g->setTotalCount(0);
  g->reloadData();
  EXPECT_FALSE(g->noDataImageView()->isHidden());
  EXPECT_EQ(g->pullDownText(), "已加载到第一页");
  EXPECT_EQ(g->pullUpText(), "已加载到最后一页");

  g->setResponseData(records(0, 15));
  g->setTotalCount(40);
  g->reloadData();
  EXPECT_TRUE(g->noDataImageView()->isHidden());
  EXPECT_EQ(g->listView()->maxRowCount(), 15);
  EXPECT_EQ(g->pullDownText(), "已加载到第一页");
  EXPECT_EQ(g->pullUpText(), "查看16~30条(共40条)");

  // The position moves with the pull, before any records arrive; the new page is set afterwards,
  // as an owning page would do on the reply.
  g->pullToNextPage();
  EXPECT_EQ(g->pos(), 15);
  g->setResponseData(records(15, 15));
  g->reloadData();
  EXPECT_EQ(g->pullDownText(), "查看1~15条(共40条)");
  // The last page is cut at the total: it starts at 31 and would run to 45, but only 40 records
  // exist.
  EXPECT_EQ(g->pullUpText(), "查看31~40条(共40条)");

  g->pullToNextPage();  // 30
  g->setResponseData(records(30, 10));
  g->reloadData();
  // The row count follows the records given, not the page size of 15.
  EXPECT_EQ(g->listView()->maxRowCount(), 10);
  EXPECT_EQ(g->pullUpText(), "已加载到最后一页");
  EXPECT_EQ(g->pullDownText(), "查看16~30条(共40条)");
  // 30 + 15 = 45 is not below 40, so the position stays and the same page is asked for again.
  g->pullToNextPage();  // the last page again
  EXPECT_EQ(g->pos(), 30);

  for (int i = 0; i < 3; ++i) g->pullToPreviousPage();  // 15, 0, then 0 again
  EXPECT_EQ(g->pos(), 0);
  // Three pulls forward and three back. The repeated 30 and 0 show that a pull at either end still
  // sends a request.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{15, 15}, {30, 15}, {30, 15}, {15, 15}, {0, 15}, {0, 15}};
  EXPECT_EQ(recorder->requests, expected);
}

// Goes through a real drag, where the paging test calls the pull methods directly.
TEST_F(WTGridViewTest, PullingTheRowsDownAsksThePreviousPageAndTheNextReloadEndsThePull) {
  storeHeader("11133", columns({{"1036", "证券代码"}, {"1037", "证券名称"}}));
  auto g = grid("11133");
  g->setResponseData(records(0, 15));
  g->setTotalCount(40);
  g->reloadData();
  // Puts the grid on the second page, so that a pull down has a page to go back to. The reload
  // ends this first pull, and the recorder is then emptied so that only the drag's request is
  // counted.
  g->pullToNextPage();
  g->reloadData();
  recorder->requests.clear();
  driver.runUntilIdle();

  auto rows = g->listView()->contentTable();
  ASSERT_TRUE(driver.drag(*rows, 0, 160, 200));
  driver.advance(1);
  driver.runUntilIdle();
  ASSERT_EQ(recorder->requests, (std::vector<std::pair<int32_t, int32_t>>{{0, 15}}));
  EXPECT_EQ(g->pos(), 0);
  g->setResponseData(records(0, 15));
  g->reloadData();
  driver.advance(1);
  driver.runUntilIdle();
  // The top inset back at 0 shows that the reload closed the pull.
  EXPECT_DOUBLE_EQ(rows->contentInset().top, 0);
  EXPECT_EQ(g->pullDownText(), "已加载到第一页");
  EXPECT_EQ(g->pullUpText(), "查看16~30条(共40条)");
}

// The single record leaves out "1040" on purpose, to show what a missing field looks like in a
// cell and in the detail text.
TEST_F(WTGridViewTest, CellsShowConvertedValuesAndTheHeaderTitles) {
  storeHeader("11147", columns({{"1036", "代码"}, {"1021", "账户类别"}, {"1040", "数量"}}));
  auto g = grid("11147");
  g->setResponseData(fnd::Value::array({fnd::Value::dictionary({{"1036", "600000"}, {"1021", "3"}})}));
  g->setTotalCount(1);
  g->reloadData();
  auto first = cellAt(*g, 0, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->labelText(), "  600000");
  EXPECT_EQ(first->defaultLabel()->textAlignment(), gfx::TextAlignment::Left);
  // Compared with the data helper's own answer, so the test doesn't depend on the wording of the
  // name. Should the helper have none, "?" stands in, so that an empty cell can't pass.
  EXPECT_EQ(cellAt(*g, 0, 1)->labelText(), WTDataHelper::getTradeTypeName(std::string("3")).value_or("?"));
  EXPECT_EQ(cellAt(*g, 0, 1)->defaultLabel()->textAlignment(), gfx::TextAlignment::Right);
  EXPECT_EQ(cellAt(*g, 0, 2)->labelText(), "");  // the record lacks the field
  EXPECT_EQ(g->listView()->columnHeaders().at(0)->labelText(), "  代码");
  EXPECT_EQ(g->listView()->columnHeaders().at(1)->labelText(), "账户类别");

  // The detail text of the selected record: one line per column, fillers included.
  g->setSelectedRow(0);
  const std::string name = WTDataHelper::getTradeTypeName(std::string("3")).value_or("");
  // Three columns get one filler, which gives the last line "  :". The missing quantity leaves its
  // title with nothing after the colon.
  EXPECT_EQ(g->getShowMessage(), "代码:600000\n账户类别:" + name + "\n数量:\n  :\n");
  // Row 1 lies past the only record, so there is nothing to describe.
  g->setSelectedRow(1);
  EXPECT_EQ(g->getShowMessage(), "");
}

TEST_F(WTGridViewTest, Top10RowsTakeTheProfitColourAndShowNameOverCode) {
  struct Case {
    fnd::Value profit;
    gfx::Color expected;
  };
  // The number 3 stays grey although it is above 0, while the string "3" takes the theme colour:
  // only text is read as a profit.
  const Case cases[] = {{fnd::Value("-12.5"), gfx::Color::fromRGB(53, 114, 241)},
                        {fnd::Value("0"), WTGridView::kTextColor},
                        {fnd::Value(), WTGridView::kTextColor},
                        {fnd::Value(int64_t(3)), WTGridView::kTextColor},  // not a string
                        {fnd::Value("3"), matrixThemeColor(402)}};
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(WTGridView::top10Color(cases[i].profit), cases[i].expected) << "case " << i;

  storeHeader("11147", columns({{"1036", "代码"}, {"1037", "名称"}, {"1064", "盈亏"}}));
  auto g = grid("11147", true);
  EXPECT_EQ(g->selectedRow(), -1);
  // The initialiser's flag settled only the column order; the name-over-code layout and the row
  // colours need this property as well, set before the reload.
  g->setTop10buysell(true);
  g->setResponseData(fnd::Value::array(
      {fnd::Value::dictionary({{"1036", "600100"}, {"1037", "江岳银行"}, {"1064", "-12.5"}})}));
  g->reloadData();
  auto first = cellAt(*g, 0, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(CMMatrixCellView_YRKTop10BrokerageCell::stockNameTopText(*first), "江岳银行");
  // No column is left for "1036", yet the code appears under the name, because the first cell
  // takes it from the record.
  EXPECT_EQ(CMMatrixCellView_YRKTop10BrokerageCell::stockTopCode(*first), "600100");
  EXPECT_EQ(CMMatrixCellView_YRKTop10BrokerageCell::labelTop10StockName(*first)->textColor(),
            gfx::Color::fromRGB(53, 114, 241));
  // With the code dropped and the name moved to the front, the profit is column 1.
  EXPECT_EQ(cellAt(*g, 0, 1)->labelText(), "-12.5");
  EXPECT_EQ(cellAt(*g, 0, 1)->labelColor(), gfx::Color::fromRGB(53, 114, 241));
}

TEST_F(WTGridViewTest, TheHoldVariantMarksARowOnceAndPlacesThePanelUnderIt) {
  storeHeader("11147", columns({{"1037", "名称"}, {"1064", "盈亏"}}));
  auto g = grid("11147", true);
  g->setTop10hold(true);
  g->setResponseData(records(0, 15));
  g->setTotalCount(15);
  g->reloadData();
  auto rows = g->listView()->contentTable();
  // Taps a row's second cell; answers the row's bottom edge in the window after the tap.
  auto tap = [&](int64_t row) {
    auto cell = cellAt(*g, row, 1);
    EXPECT_TRUE(cell && driver.tap(*cell));
    driver.runUntilIdle();
    // Measured after the tap, so a scroll caused by the tap is already in the result.
    return cell ? cell->convertRectToView(cell->bounds(), window.get()).maxY() : 0.0;
  };
  EXPECT_DOUBLE_EQ(tap(1), 35 + 40 + 64 + 40);  // header + row top + grid top + row
  EXPECT_EQ(g->selectedRow(), 1);
  EXPECT_DOUBLE_EQ(g->selectedRowHight(), 35 + 40 + 64 + 40);
  // The second tap unmarks the row and adds nothing to the recorder.
  tap(1);
  EXPECT_EQ(g->selectedRow(), -1);
  EXPECT_EQ(recorder->selected, std::vector<int32_t>{1});

  // A row too low for the panel scrolls the rows up by the overflow; the panel still goes just
  // below the row, with room for it inside the grid.
  const double visible = rows->bounds().height();
  // The last row but one that fits whole. With 465 points of rows, for example, that is 11 − 1 =
  // 10; it ends at 440, and the 25 points left are too few for the panel's 42, so the rows must
  // move by 17.
  const int64_t low = int64_t(visible / 40) - 1;
  const double lowBottom = tap(low);
  EXPECT_GT(g->offsetHight(), 0);
  EXPECT_DOUBLE_EQ(rows->contentOffset().y, g->offsetHight());
  EXPECT_DOUBLE_EQ(g->selectedRowHight(), lowBottom);
  EXPECT_LE(g->selectedRowHight() + 35, g->frame().maxY());

  // Another row while the rows stand scrolled: they go back first and the panel follows the row.
  EXPECT_DOUBLE_EQ(tap(2), 35 + 80 + 64 + 40);
  EXPECT_DOUBLE_EQ(rows->contentOffset().y, 0);
  EXPECT_DOUBLE_EQ(g->selectedRowHight(), 35 + 80 + 64 + 40);

  tap(low);
  g->resetListView(true);
  EXPECT_EQ(g->selectedRow(), -1);
  EXPECT_DOUBLE_EQ(rows->contentOffset().y, 0);
  // Four of the five taps are reported; the missing one unmarked row 1. The reset reports nothing
  // either.
  EXPECT_EQ(recorder->selected, (std::vector<int32_t>{1, int32_t(low), 2, int32_t(low)}));
}

TEST_F(WTGridViewTest, AKeyWithoutColumnsShowsAnEmptyGridAndTapsWithoutARecordGoNowhere) {
  auto g = grid("99999");
  EXPECT_TRUE(g->columnHeaderItems().empty());
  g->setResponseData(records(0, 2));
  g->reloadData();
  // Built by hand for row 5, as a grid of two records has no such row to tap. The row is still
  // marked, but neither the delegate nor the detail text gets anything from it.
  auto cell = CMMatrixCellView::initWithFrame({0, 0, 100, 40}, 0, 5);
  g->matrixTableDidSelectedContentCell(*g->listView(), *cell);
  EXPECT_EQ(g->selectedRow(), 5);
  EXPECT_TRUE(recorder->selected.empty());
  EXPECT_EQ(g->getShowMessage(), "");
}

}  // namespace WTGridView_test
}  // namespace yrk

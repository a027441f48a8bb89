#include "CMMatrixTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"

namespace yrk {
namespace CMMatrixTable_test {

// Eight columns (90, then 80 each: 650 wide) of 40 rows; records what the table tells it.
struct Quotes : CMMatrixTableDelegate {
  double columns = 8;
  double firstWidth = 90;
  double otherWidth = 80;
  std::optional<double> headerHeight;  // left alone when empty
  std::optional<double> firstColWidth;
  int64_t rows = 40;
  int renders = 0;
  int reusedRenders = 0;
  std::vector<std::string> selections;
  int scrollReports = 0;

  void matrixTableDidInit(CMMatrixTable& t) override {
    t.setColumnCount(columns);
    t.setMaxRowCount(rows);
    if (headerHeight) t.setHeaderRowHeight(*headerHeight);
    if (firstColWidth) t.setFirstColWidth(*firstColWidth);
  }
  double matrixTableWidthForColumnIndex(CMMatrixTable&, int64_t c) override { return c == 0 ? firstWidth : otherWidth; }
  void matrixTableDidRenderHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    cell.setLabelText("H" + std::to_string(cell.idxCol()));
  }
  void matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    ++renders;
    if (cell.reused()) ++reusedRenders;
    cell.setLabelText(std::to_string(cell.idxRow()) + ":" + std::to_string(cell.idxCol()));
  }
  void matrixTableDidSelectedHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    selections.push_back("header " + std::to_string(cell.idxCol()));
  }
  void matrixTableDidSelectedContentCell(CMMatrixTable&, CMMatrixCellView& cell) override {
    selections.push_back("row " + std::to_string(cell.idxRow()) + " col " + std::to_string(cell.idxCol()));
  }
  void scrollViewDidScroll(ui::ScrollView&) override { ++scrollReports; }
};

class MatrixTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({320, 480}, 1);
    window = std::make_shared<ui::Window>();
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
    quotes = std::make_shared<Quotes>();
  }
  void TearDown() override {
    table.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  void show(gfx::Rect frame = {0, 0, 320, 400}) {
    table = CMMatrixTable::initWithFrame(frame, quotes);
    window->addSubview(table);
    table->refreshView();
    driver.runUntilIdle();
  }
  gfx::Rect inWindow(const ui::View& v) const { return v.convertRectToView(v.bounds(), nullptr); }
  // Every shown row: its first cell sits at the scroller's offset, above the others, on the
  // row's line; the others keep their column places.
  void expectFirstColumnPinned() {
    const double x = table->contentScroll()->contentOffset().x;
    auto rows = table->contentTable()->visibleCells();
    ASSERT_FALSE(rows.empty());
    for (const auto& cell : rows) {
      auto row = std::dynamic_pointer_cast<CMMatrixRowCell>(cell);
      ASSERT_TRUE(row);
      auto pin = row->pinHeader();
      ASSERT_EQ(pin, row->matrixCells().front());
      EXPECT_DOUBLE_EQ(pin->frame().x(), x) << "row " << pin->idxRow();
      EXPECT_DOUBLE_EQ(inWindow(*pin).x(), 0) << "row " << pin->idxRow();
      EXPECT_DOUBLE_EQ(inWindow(*pin).y(), inWindow(*row->matrixCells()[3]).y());
      EXPECT_DOUBLE_EQ(row->matrixCells()[2]->frame().x(), 90 + 80);
      EXPECT_EQ(row->contentView()->subviews().back(), pin) << "the first column lies above the others";
    }
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Quotes> quotes;
  std::shared_ptr<CMMatrixTable> table;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(MatrixTableTest, BuildsHeaderRowAndColumnsFromTheDelegate) {
  struct Case {
    const char* what;
    double columns;
    std::optional<double> header, first;
    double wantHeader, wantFirst;
  };
  const Case cases[] = {
      {"sizes left alone", 8, {}, {}, CMMatrixTable::kDefaultRowHeight, 90},
      {"sizes set", 8, 35.0, 120.0, 35, 120},
      {"one column", 1, 30.0, {}, 30, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quotes->columns = c.columns;
    quotes->headerHeight = c.header;
    quotes->firstColWidth = c.first;
    if (table) table->removeFromSuperview();
    show();
    EXPECT_DOUBLE_EQ(table->headerRowHeight(), c.wantHeader);
    EXPECT_DOUBLE_EQ(table->firstColWidth(), c.wantFirst);
    EXPECT_DOUBLE_EQ(table->scrollWidth(), 90 + 80 * (c.columns - 1));
    EXPECT_EQ(table->rootCell()->frame(), (gfx::Rect{0, 0, c.wantFirst, c.wantHeader}));
    EXPECT_TRUE(table->rootCell()->isHeader());
    EXPECT_EQ(table->rootCell()->superview(), table) << "the corner lies outside the scroller";
    EXPECT_EQ(table->columnHeaders().size(), size_t(c.columns));
    auto strip = table->contentHeader();
    ASSERT_EQ(strip->subviews().size(), size_t(c.columns - 1));
    for (size_t i = 0; i < strip->subviews().size(); ++i)
      EXPECT_EQ(strip->subviews()[i]->frame(), (gfx::Rect{80.0 * double(i), 0, 80, c.wantHeader}));
    EXPECT_DOUBLE_EQ(table->contentTable()->frame().y(), c.wantHeader);
    EXPECT_EQ(ui::test::textOf(*table->columnHeaders().at(0)->defaultLabel()), "H0");
  }
}

TEST_F(MatrixTableTest, HorizontalDragSlidesColumnsUnderThePinnedFirstColumn) {
  show();
  auto strip = table->contentHeader();
  const double headerX = inWindow(*table->columnHeaders().at(1)).x();
  auto cell = table->rowCellAt(2)->matrixCells()[3];
  ASSERT_TRUE(driver.drag(*cell, -150, 0));
  driver.advance(2);
  const double x = table->contentScroll()->contentOffset().x;
  EXPECT_GT(x, 100);
  EXPECT_DOUBLE_EQ(table->ofsY(), 0) << "a sideways drag does not move the rows";
  expectFirstColumnPinned();
  EXPECT_DOUBLE_EQ(inWindow(*table->rootCell()).x(), 0);
  EXPECT_DOUBLE_EQ(inWindow(*table->columnHeaders().at(1)).x(), headerX - x) << "the header strip scrolls with the columns";
  EXPECT_FALSE(table->leftArrow()->isHidden());

  // To the far right: the right arrow goes.
  ASSERT_TRUE(driver.drag(*table->rowCellAt(2)->matrixCells()[5], -400, 0));
  driver.advance(2);
  EXPECT_DOUBLE_EQ(table->contentScroll()->contentOffset().x, 650 - 320);
  EXPECT_TRUE(table->rightArrow()->isHidden());
  expectFirstColumnPinned();

  // Vertical drag: rows and their pinned cells move up together, the header stays.
  const double stripY = inWindow(*strip).y();
  ASSERT_FALSE(driver.drag(*table->rowCellAt(4)->matrixCells()[4], 0, -200)) << "column 4 lies under column 0 now";
  ASSERT_TRUE(driver.drag(*table->rowCellAt(4)->matrixCells()[6], 0, -200));
  EXPECT_EQ(table->scrollingState(), 2) << "moving towards later rows";
  driver.advance(3);
  EXPECT_GT(table->ofsY(), 150);
  EXPECT_EQ(table->scrollingState(), 0);
  EXPECT_DOUBLE_EQ(inWindow(*strip).y(), stripY);
  expectFirstColumnPinned();
  EXPECT_GT(quotes->scrollReports, 0) << "scroll reports reach the delegate";
}

TEST_F(MatrixTableTest, RowsAreReusedAndRefilledForTheirNewIndex) {
  show();
  std::set<const CMMatrixRowCell*> made;
  for (const auto& c : table->contentTable()->visibleCells()) made.insert(static_cast<CMMatrixRowCell*>(c.get()));
  const size_t firstScreen = made.size();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(driver.drag(*table->rowCellAt(table->contentTable()->indexPathsForVisibleRows().back().row - 1)
                                 ->matrixCells()[2],
                            0, -150));
    driver.advance(3);
    for (const auto& c : table->contentTable()->visibleCells()) made.insert(static_cast<CMMatrixRowCell*>(c.get()));
  }
  EXPECT_GT(table->currentRowPosition(), 10);
  EXPECT_LE(made.size(), firstScreen + 2) << "rows come back from the reuse pool";
  EXPECT_GT(quotes->reusedRenders, 0);
  for (const auto& ip : table->contentTable()->indexPathsForVisibleRows()) {
    auto row = table->rowCellAt(ip.row);
    for (size_t col = 0; col < row->matrixCells().size(); ++col) {
      const auto& cell = row->matrixCells()[col];
      EXPECT_EQ(cell->idxRow(), uint64_t(ip.row));
      EXPECT_EQ(cell->labelText(), std::to_string(ip.row) + ":" + std::to_string(col));
    }
  }

  // New widths with the same column count: a reused row keeps the frames it was built with.
  quotes->otherWidth = 100;
  table->resetGridView();
  table->refreshView();
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(table->scrollWidth(), 90 + 700);
  EXPECT_DOUBLE_EQ(table->contentHeader()->subviews()[1]->frame().x(), 100);
  auto row = table->rowCellAt(table->contentTable()->indexPathsForVisibleRows().front().row);
  EXPECT_DOUBLE_EQ(row->matrixCells()[2]->frame().x(), 170);
}

TEST_F(MatrixTableTest, TapsReportHeaderAndContentCells) {
  show();
  ASSERT_TRUE(driver.tap(*table->columnHeaders().at(2)));
  ASSERT_TRUE(driver.tap(*table->rootCell()));
  ASSERT_TRUE(driver.tap(*table->rowCellAt(3)->matrixCells()[1]));
  ASSERT_TRUE(driver.tap(*table->rowCellAt(5)->matrixCells()[0]));
  EXPECT_EQ(quotes->selections,
            (std::vector<std::string>{"header 2", "header 0", "row 3 col 1", "row 5 col 0"}));
}

TEST_F(MatrixTableTest, TouchLightsTheWholeRowAndLiftingFadesItOut) {
  show();
  auto touched = table->rowCellAt(5)->matrixCells()[4];
  auto lit = [&](int64_t r) {
    int n = 0;
    for (const auto& c : table->rowCellAt(r)->matrixCells())
      if (!c->highlightBackgroudView()->isHidden() && c->highlightBackgroudView()->alpha() > 0.99) ++n;
    return n;
  };
  touched->delegate()->matrixCellDidStatusChanged(*touched, 1);
  driver.runUntilIdle();
  EXPECT_EQ(lit(5), 8);
  EXPECT_EQ(lit(4), 0);
  EXPECT_TRUE(table->rowCellAt(5)->matrixCells()[0]->highlighted());
  touched->delegate()->matrixCellDidStatusChanged(*touched, 0);
  driver.advance(0.1);
  EXPECT_FALSE(touched->highlighted());
  EXPECT_FALSE(touched->highlightBackgroudView()->isHidden()) << "still fading";
  driver.advance(0.3);
  EXPECT_EQ(lit(5), 0);
  EXPECT_TRUE(touched->highlightBackgroudView()->isHidden());

  // A real tap goes through the same reports: down lights the row, up fades it.
  ASSERT_TRUE(driver.tap(*table->rowCellAt(2)->matrixCells()[3]));
  driver.advance(0.5);
  EXPECT_EQ(lit(2), 0);
  EXPECT_FALSE(table->rowCellAt(2)->matrixCells()[0]->highlighted());

  // Header cells and rows off screen are left alone.
  auto header = table->columnHeaders().at(3);
  header->delegate()->matrixCellDidStatusChanged(*header, 1);
  touched->setIdxRow(39);
  touched->delegate()->matrixCellDidStatusChanged(*touched, 1);
  driver.runUntilIdle();
  EXPECT_TRUE(header->highlightBackgroudView()->isHidden());
  EXPECT_EQ(lit(5), 0);
}

TEST_F(MatrixTableTest, OffsetsRowPositionAndColumnScrolling) {
  quotes->headerHeight = 35;
  show();
  struct Pos {
    double y;
    int64_t row;
  };
  for (const Pos p : {Pos{0, 0}, Pos{30, 0}, Pos{135, 3}, Pos{200, 4}}) {
    table->setOfsY(p.y);
    EXPECT_EQ(table->currentRowPosition(), p.row) << p.y;
  }
  table->setOfsY(300);
  EXPECT_EQ(table->scrollingState(), 2);
  EXPECT_DOUBLE_EQ(table->scrollOfsY(), 100);
  table->setOfsY(250);
  EXPECT_EQ(table->scrollingState(), 1);
  table->scrollToTop(true);
  driver.advance(1);
  EXPECT_EQ(table->scrollingState(), 0) << "the end of the scrolling animation";
  EXPECT_DOUBLE_EQ(table->ofsY(), 0);
  // A jump without animation is no movement either: nothing would end it.
  table->setOfsY(300);
  table->scrollToTop(false);
  EXPECT_EQ(table->scrollingState(), 0) << "a jump to the top leaves the table at rest";
  EXPECT_DOUBLE_EQ(table->ofsY(), 0);

  table->scrollToColumn(6);
  driver.advance(1);
  const double x = table->contentScroll()->contentOffset().x;
  EXPECT_DOUBLE_EQ(x, 90 + 80 * 6 - 320) << "column 6 scrolled just into view";
  table->scrollToColumn(0);
  table->scrollToColumn(8);
  driver.advance(1);
  EXPECT_DOUBLE_EQ(table->contentScroll()->contentOffset().x, x) << "the corner and an index past the end move nothing";
}

TEST_F(MatrixTableTest, ArrowsTellWhetherColumnsLieOutside) {
  show({0, 0, 649, 300});  // one point narrower than the columns
  EXPECT_TRUE(table->leftArrow()->isHidden());
  EXPECT_TRUE(table->rightArrow()->isHidden());
  table->removeFromSuperview();
  show({0, 0, 320, 300});
  EXPECT_TRUE(table->leftArrow()->isHidden());
  EXPECT_FALSE(table->rightArrow()->isHidden());
  EXPECT_DOUBLE_EQ(table->rightArrow()->center().x, 310);
}

TEST_F(MatrixTableTest, PullStripOfTheRowsSpansTheVisibleWidthAndFollowsTheColumns) {
  ui::Screen::setMetrics({375, 667}, 1);
  show({0, 0, 375, 400});
  auto rows = table->contentTable();
  int pulls = 0;
  UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(*rows, [&pulls] { ++pulls; }, 0);
  auto strip = UIScrollView_LoadingFunc::pullToRefreshView(*rows);
  ASSERT_TRUE(strip);
  EXPECT_DOUBLE_EQ(strip->frame().width(), 375) << "not the 650 points of all columns";
  EXPECT_DOUBLE_EQ(inWindow(*strip).x(), 0);

  ASSERT_TRUE(driver.drag(*table->rowCellAt(2)->matrixCells()[3], -200, 0));
  driver.advance(2);
  ASSERT_GT(table->contentScroll()->contentOffset().x, 100);
  table->setOfsY(-20);
  EXPECT_DOUBLE_EQ(inWindow(*strip).x(), 0) << "the strip stays over the visible columns";
  EXPECT_DOUBLE_EQ(strip->frame().width(), 375);

  // The table hands its rows' reports to the strip itself: a pull past it and a release load.
  table->setOfsY(0);
  ASSERT_TRUE(driver.drag(*table->rowCellAt(1)->matrixCells()[4], 0, 200, 20));
  driver.advance(2);
  EXPECT_EQ(pulls, 1);
}

// ---- the cell on its own

TEST(MatrixCellView, LabelsFitTheirCellAndBadgesAreMadeOnlyWhenShown) {
  auto header = CMMatrixCellView::initHeaderWithFrame({0, 0, 80, 40}, 2);
  header->setLabelText("涨幅");
  EXPECT_DOUBLE_EQ(header->defaultLabel()->font().pointSize(), 16);
  auto narrow = CMMatrixCellView::initWithFrame({0, 0, 40, 40}, 1, 3);
  narrow->setLabelText("12345678901234567890");
  EXPECT_DOUBLE_EQ(narrow->defaultLabel()->font().pointSize(), 12) << "never below 12";
  EXPECT_EQ(narrow->labelText(), "12345678901234567890");

  auto stock = CMMatrixCellView::initWithFrame({0, 0, 120, 50}, 0, 1);
  const size_t before = stock->subviews().size();
  stock->setBRong(false);
  stock->setBGMQ(false);
  EXPECT_EQ(stock->subviews().size(), before) << "hidden badges that never showed are not made";
  stock->setBRong(true);
  stock->setBRong(false);
  stock->setBRong(true);
  EXPECT_FALSE(stock->labelBRong()->isHidden());
  EXPECT_EQ(stock->subviews().size(), before + 2) << "the badge (and the name it is placed by) made once";

  stock->setStockNameText("平安银行");
  const double shortWidth = stock->labelStockName()->frame().width();
  EXPECT_GT(shortWidth, 50) << "a short name is sized to its text";
  EXPECT_LT(shortWidth, 110);
  stock->setStockNameText("上证180金融");
  EXPECT_DOUBLE_EQ(stock->labelStockName()->frame().width(), 110) << "7 characters take the cell's width less 10";
  stock->setStockCode("600000");
  EXPECT_EQ(stock->stockCode(), "600000");

  // A name is fitted to the room from its x to the cell's right edge: one that just fits there
  // keeps the base size.
  const std::string name = "中国石油化工股份";
  const double base = matrixSizeForDevice(18, 17, 15);
  const double room = gfx::measureText(name, gfx::Font::systemFont(base)).width + 2;
  auto fitted = CMMatrixCellView::initWithFrame({0, 0, 10 + room, 50}, 0, 1);
  fitted->setStockNameText(name);
  EXPECT_DOUBLE_EQ(fitted->labelStockName()->font().pointSize(), base);
  EXPECT_DOUBLE_EQ(fitted->labelStockName()->frame().maxX(), fitted->bounds().width());
  EXPECT_EQ(stock->viewWithTag(CMMatrixCellView::kTagStockCode), stock->labelStockCode());
}

}  // namespace CMMatrixTable_test
}  // namespace yrk

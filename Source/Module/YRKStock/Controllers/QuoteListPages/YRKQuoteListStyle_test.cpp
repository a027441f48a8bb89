// List columns and styles without a window: the column set of every style chosen by field type,
// the width rule, the sort arrow moving between headers, the security column's badges, the
// capital-flow period, the graded-fund placeholders, the small tables' display arrows, and the
// label sets of the matrix cells.

#include "YRKQuoteListStyle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView+Kinds.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonStockListViewController.h"
#include "YRKListItemColor.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKQuoteListStyle_test {

// Drives the quote-list styles and matrix cells directly and reads the columns, titles, arrows,
// colours and frames they leave behind. pageWith builds a page and runs its style setup, stock
// makes a priced row and cell makes a blank cell, so a test can hand a row to a style and check
// the cell's labels. Screen metrics and the theme are process-wide state shared by the tests. The
// tap test also needs a key window before its driver can press anything.
class ListStyleTest : public ::testing::Test {
 protected:
  // The width test switches to a 320-point screen. Setting the size again here keeps that change
  // out of whichever test runs next.
  void SetUp() override { ui::Screen::setMetrics({375, 667}, 1); }

  // The sort field goes in before the style builds its columns, because the build picks the
  // selected column from it. With field type 145 and sort field 1, lastSelItem ends up as column
  // 2.
  std::shared_ptr<YRKCommonStockListViewController> pageWith(int64_t fieldType, uint16_t listType = 0,
                                                             int32_t sortField = 0) {
    auto page = CMViewController::create<YRKCommonStockListViewController>(listType, fieldType);
    page->setSortField(sortField);
    page->setupListStyleWithFieldType(fieldType);
    return page;
  }
  static std::vector<std::string> titles(const YRKCommonStockListViewController& page) {
    std::vector<std::string> out;
    for (const auto& c : page.columnItems()) out.push_back(c->columnTitle());
    return out;
  }
  static std::vector<int32_t> sortFields(const YRKCommonStockListViewController& page) {
    std::vector<int32_t> out;
    for (const auto& c : page.columnItems()) out.push_back(c->sortField());
    return out;
  }
  // Prices are integers scaled by the decimal count: 1100 with two decimals reads 11.00. It lies
  // above the last close of 1000, so the row counts as rising. A lending value of 1 asks for the
  // margin badge and 0 leaves it off.
  static std::shared_ptr<YRKStockListItem> stock(const std::string& name, int8_t lending) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setName(name);
    item->setCode("SH600100");
    item->setDecimal(2);
    item->setLastclose(1000);
    item->setNewprice(1100);
    item->setLending(lending);
    return item;
  }
  // The row index is 0 and the height 50, so label positions expected further down follow from the
  // width and that height.
  static std::shared_ptr<CMMatrixCellView> cell(uint64_t col, double width = 100) {
    return CMMatrixCellView::initWithFrame({{0, 0}, {width, 50}}, col, 0);
  }
};

TEST_F(ListStyleTest, EachFieldTypeHasItsColumns) {
  struct Case {
    int64_t fieldType;
    size_t columns;
    std::vector<std::string> firstTitles;
    std::vector<int32_t> firstSortFields;
  };
  // The last field type is 0xAC1400D3, which is larger than a signed 32-bit integer can hold. That
  // is why the field type travels as int64_t everywhere.
  const Case cases[] = {
      {145, 9, {"名称", "最新", "涨幅%", "涨跌"}, {0, 4, 1, 0}},
      {33277, 16, {"名称", "最新", "涨幅%", "涨跌"}, {0, 4, 1, 0}},
      {33921, 7, {"沪深A股", "7日涨幅%", "7日换手", "30日涨幅%"}, {0, 5, 6, 7}},
      {34945, 10, {"沪深A股", "当日DDX", "当日DDY", "当日DDZ"}, {0, 10, 11, 12}},
      {32928, 4, {"沪深A股", "最新", "5分钟涨%", "涨幅%"}, {0, 4, 25, 1}},
      {38329, 17, {"名称", "最新", "涨幅%", "涨速%"}, {0, 4, 1, 25}},
      {38033, 8, {"最近1天", "净额", "占成交额", "流入"}, {0, 17, 0, 0}},
      {2886992083LL, 11, {"名称", "最新", "涨跌", "涨幅%"}, {0, 2, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldType);
    auto style = YRKQuoteListStyle::listStyleForFieldType(c.fieldType);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->getStyleFieldType(), c.fieldType);
    auto page = pageWith(c.fieldType);
    // This has to be an ASSERT. The slices below take the first four entries, and a shorter column
    // list would send the iterators past the end.
    ASSERT_EQ(page->columnItems().size(), c.columns);
    const auto t = titles(*page);
    const auto s = sortFields(*page);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4), c.firstTitles);
    EXPECT_EQ(std::vector<int32_t>(s.begin(), s.begin() + 4), c.firstSortFields);
    // A sort field of 0 marks a column that cannot be sorted, so the enabled flag has to follow
    // from the field in every column and not just the four listed.
    for (const auto& item : page->columnItems()) EXPECT_EQ(item->sortEnabled(), item->sortField() > 0);
  }
  // The value is compared whole: the option mask's low bits, or its signed 32-bit pattern, choose nothing.
  for (int64_t other : {int64_t(0), int64_t(146), int64_t(0x00D3), int64_t(int32_t(0xAC1400D3u))})
    EXPECT_FALSE(YRKQuoteListStyle::listStyleForFieldType(other)) << other;
}

TEST_F(ListStyleTest, WidthRuleAndScreenFill) {
  auto page = pageWith(145);
  const auto& c = page->columnItems();
  EXPECT_GE(c[0]->columnWidth(), 100);
  EXPECT_EQ(c[1]->columnWidth(), 80);  // "最新"
  EXPECT_EQ(c[6]->columnWidth(), 90);  // "成交额"
  // A lone item with no page shows that the rule depends on the index and title alone. Index 0
  // would normally give at least 100, but this title fixes the width at 90.
  YRKStockColumnItem first;
  first.setColumnIndex(0);
  first.setColumnTitle("成交额");
  YRKQuoteListStyle::setupColWidthForColumnItem(first);
  EXPECT_EQ(first.columnWidth(), 90) << "a fixed title wins over the first column's minimum";

  // Type 6: a quarter of a screen wider than 320 points, the rule on a 320-point screen.
  auto wide = pageWith(32928);
  // On the 375-point screen set in SetUp, 375 / 4 = 93.75 for each of the four columns, so
  // together they fill the width exactly.
  for (const auto& item : wide->columnItems()) EXPECT_DOUBLE_EQ(item->columnWidth(), 93.75);
  // The metrics change before the second page is made because widths are worked out while the
  // columns are built.
  ui::Screen::setMetrics({320, 568}, 1);
  auto narrow = pageWith(32928);
  EXPECT_EQ(narrow->columnItems()[1]->columnWidth(), 80);

  // Building 100, (0 -> 100) and 80 on 375 points: the last column takes the rest.
  ui::Screen::setMetrics({375, 667}, 1);
  // The middle column is given 0 and comes out as 100. That leaves 375 - 100 - 100 = 175 for the
  // last column, which replaces the 80 it asked for.
  const double widths[] = {100, 0, 80};
  page->buildStockListColumnWithCount(3, [&](YRKStockColumnItem& item, int64_t i) { item.setColumnWidth(widths[i]); });
  ASSERT_EQ(page->columnItems().size(), 3u);
  EXPECT_EQ(page->columnItems()[0]->columnWidth(), 100);
  EXPECT_EQ(page->columnItems()[1]->columnWidth(), 100);
  EXPECT_EQ(page->columnItems()[2]->columnWidth(), 175);
}

TEST_F(ListStyleTest, TheArrowMovesBetweenColumnsAndSortingOffDropsIt) {
  // Sort field 1 belongs to the third column of this style, so the page starts with column 2
  // selected before any direction is set.
  auto page = pageWith(145, 0, 1);
  const auto& c = page->columnItems();
  ASSERT_TRUE(page->lastSelItem());
  EXPECT_EQ(page->lastSelItem()->columnIndex(), 2);
  // The first argument is the ascending flag: false gives the down arrow and true the up arrow.
  page->setColumnSortDirection(false, 2);
  EXPECT_EQ(c[2]->columnTitle(), "涨幅%↓");
  page->setColumnSortDirection(true, 2);
  EXPECT_EQ(c[2]->columnTitle(), "涨幅%↑") << "the arrow is replaced, never doubled";
  // Moving to column 5 must undo three things on column 2: the arrow in its title, its arrow state
  // and its selection. Leaving one behind would show two sorted columns.
  page->setColumnSortDirection(false, 5);
  EXPECT_EQ(c[2]->columnTitle(), "涨幅%");
  EXPECT_EQ(c[2]->arrowState(), YRKStockColumnItem::kArrowNone);
  EXPECT_FALSE(c[2]->selected());
  EXPECT_EQ(c[5]->columnTitle(), "成交量↓");
  page->setSortDisabled(true);
  EXPECT_EQ(c[5]->columnTitle(), "成交量");
  EXPECT_FALSE(c[5]->selected());

  // A column item shows a new title on its header cell at once, and leaves an equal one alone.
  auto header = CMMatrixCellView::initHeaderWithFrame({{0, 0}, {80, 35}}, 1);
  YRKStockColumnItem item;
  item.setOutletHeaderCell(header);
  item.setColumnTitle("最新");
  EXPECT_EQ(header->labelText(), "最新");
  // The label is changed behind the item's back so that a repeated write would show. Setting the
  // same title again must not reach the header, otherwise this text would be overwritten.
  header->setLabelText("changed elsewhere");
  item.setColumnTitle("最新");
  EXPECT_EQ(header->labelText(), "changed elsewhere");
  // Sorting is enabled for fields above 0, so a negative field counts as unsortable in the same
  // way as 0.
  item.setSortField(-3);
  EXPECT_FALSE(item.sortEnabled());
}

TEST_F(ListStyleTest, SecurityColumnBadges) {
  // Type 1 on list type 10: "Q" on every row and never the margin badge.
  auto gmq = pageWith(145, 10);
  auto style = std::dynamic_pointer_cast<YRKQuteListType1Style>(gmq->listStyle());
  ASSERT_TRUE(style && style->showGMQ());
  // The row has lending set, so the hidden margin badge below comes from the list type and not
  // from the row's data.
  auto margin = stock("江岳银行", 1);
  auto c0 = cell(0, 110);
  style->fillMatrixCellForStockListItem(*c0, margin.get());
  EXPECT_EQ(c0->stockNameText(), "江岳银行");
  // The row's code is SH600100; the cell shows it without the two-letter market prefix.
  EXPECT_EQ(c0->stockCode(), "600100");
  EXPECT_FALSE(c0->labelGMQ()->isHidden());
  EXPECT_TRUE(c0->labelBRong()->isHidden());

  // Elsewhere the margin badge follows the row and no "Q" shows.
  auto plain = std::dynamic_pointer_cast<YRKQuteListType1Style>(pageWith(145, 0)->listStyle());
  auto c1 = cell(0, 110);
  plain->fillMatrixCellForStockListItem(*c1, margin.get());
  EXPECT_FALSE(c1->labelBRong()->isHidden());
  EXPECT_TRUE(c1->labelGMQ()->isHidden());
  auto c2 = cell(0, 110);
  plain->fillMatrixCellForStockListItem(*c2, stock("华澄银行", 0).get());
  // The child views are searched by tag instead of asking the cell for its badge labels, so the
  // check does not depend on what those accessors return.
  for (const auto& v : c2->subviews()) {
    EXPECT_NE(v->tag(), CMMatrixCellView::kTagRong) << "a badge never shown is never made";
    EXPECT_NE(v->tag(), CMMatrixCellView::kTagGMQ);
  }

  // Values: text and colour from the row's formatting; a missing row or a column beyond the
  // style changes nothing.
  auto price = cell(1);
  plain->fillMatrixCellForStockListItem(*price, margin.get());
  EXPECT_EQ(price->labelText(), "11.00");
  EXPECT_EQ(price->labelColor(), YRKListItemColor::theme(YRKListItemColor::kRise).color());
  // The style has nine columns, so index 20 lies past the end. The label is filled beforehand
  // because an untouched cell is what has to be proved.
  auto beyond = cell(20);
  beyond->setLabelText("keep");
  plain->fillMatrixCellForStockListItem(*beyond, margin.get());
  // A null row must return without clearing the cell, so the price written earlier is still there.
  plain->fillMatrixCellForStockListItem(*price, nullptr);
  EXPECT_EQ(beyond->labelText(), "keep");
  EXPECT_EQ(price->labelText(), "11.00");
}

TEST_F(ListStyleTest, CapitalFlowPeriodChoosesTitleAndSortField) {
  struct Case {
    int32_t d;
    const char* title;
    int32_t sortField;
  };
  // Periods 0 and 1 share sort field 17, while 2 and 3 use 18 and 19. Period 3 already falls back
  // to the plain name title, and period 4 has no sort field either.
  for (const Case& c : {Case{0, "最近1天", 17}, Case{1, "最近1周", 17}, Case{2, "最近1个月", 18}, Case{3, "名称", 19},
                        Case{4, "名称", 0}}) {
    SCOPED_TRACE(c.d);
    auto page = pageWith(38033);
    auto style = std::dynamic_pointer_cast<YRKQuteListType8Style>(page->listStyle());
    ASSERT_TRUE(style);
    style->setJeDayType(c.d);
    // pageWith has already built the columns for the starting period. The title and sort field are
    // chosen during the build, so a new period shows up only after the list is set up again.
    style->setupStockList(*page);
    EXPECT_EQ(page->columnItems()[0]->columnTitle(), c.title);
    int sortable = 0;
    // Counting the sortable columns shows that the net-amount column is the one that may sort: the
    // total is 1 for periods 0 to 3 and 0 for period 4.
    for (const auto& item : page->columnItems()) sortable += item->sortEnabled() ? 1 : 0;
    EXPECT_EQ(page->columnItems()[1]->sortField(), c.sortField);
    EXPECT_EQ(sortable, c.sortField > 0 ? 1 : 0);
  }
}

TEST_F(ListStyleTest, GradedFundBWithoutTrackingIndexShowsPlaceholders) {
  // The fund below gets real, non-zero figures but no tracking index. The placeholders therefore
  // come from the missing index and not from empty numbers.
  YRKStructFundTypeBStyle style;
  GradingFundItem fund;
  fund.setName("进取分级B");
  fund.setCode("SZ150101");
  fund.setPriceLever(1500);
  fund.setBaseNet(10234);
  fund.setDiscount(1234);
  fund.setFoldDown(-1234);
  fund.setPremium(300);
  // The placeholder text is the same in all seven columns tested, but its colour is not: five use
  // theme colour 207, while columns 4 and 8 use the flat-price colour.
  const gfx::Color plain = matrixThemeColor(207), flat = matrixThemeColor(YRKListItemColor::kFlat);
  for (uint64_t col : {3, 7, 10, 11, 12}) {
    auto c = cell(col);
    style.fillMatrixCellForStructFundItem(*c, &fund);
    EXPECT_EQ(c->labelText(), "--") << col;
    EXPECT_EQ(c->labelColor(), plain) << col;
  }
  for (uint64_t col : {4, 8}) {
    auto c = cell(col);
    style.fillMatrixCellForStructFundItem(*c, &fund);
    EXPECT_EQ(c->labelText(), "--") << col;
    EXPECT_EQ(c->labelColor(), flat) << col;
  }
  // With an index present the same fund shows its numbers. The fold-down value -1234 loses its
  // sign and is scaled by 100, which gives 12.34.
  fund.setTrackingIndex("中证500");
  auto fold = cell(12);
  style.fillMatrixCellForStructFundItem(*fold, &fund);
  EXPECT_EQ(fold->labelText(), "12.34");
  fund.setFoldDown(INT32_MIN);  // the server's field at its edge: still a distance, never negative
  // The positive counterpart of INT32_MIN is 2147483648, which a signed 32-bit integer cannot
  // hold. Scaled by 100 it must read 21474836.48.
  style.fillMatrixCellForStructFundItem(*fold, &fund);
  EXPECT_EQ(fold->labelText(), "21474836.48");
  auto lever = cell(3);
  // The price lever is scaled by 1000 and shown with three decimals, so 1500 reads 1.500.
  style.fillMatrixCellForStructFundItem(*lever, &fund);
  EXPECT_EQ(lever->labelText(), "1.500");
}

TEST_F(ListStyleTest, SmallTableHeadersMoveADisplayArrow) {
  YRKQuoteListPlateMinStyle plateMin;
  auto header = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {375, 35}});
  plateMin.fillMatrixHeader(*header);
  EXPECT_EQ(plateMin.titleAry(), (std::vector<std::string>{"名称", "最新", "涨幅%", "DDX", "换手率"}));
  EXPECT_EQ(plateMin.plateName(), "名称");
  std::vector<std::shared_ptr<CMMatrixCellView>> cells;
  // The header may hold views other than cells, so the cast picks out the cells and keeps their
  // column order.
  for (const auto& v : header->subviews())
    if (auto c = std::dynamic_pointer_cast<CMMatrixCellView>(v)) cells.push_back(c);
  ASSERT_EQ(cells.size(), 5u);
  int calls = 0;
  plateMin.setCallback([&](CMMatrixCellView&) { ++calls; });
  // The first press on a new column sorts downwards, and further presses on the same column flip
  // the direction.
  for (const char* expected : {"最新↓", "最新↑", "最新↓"}) {
    plateMin.handleListHeaderPressed(*cells[1]);
    EXPECT_EQ(cells[1]->labelText(), expected);
  }
  plateMin.handleListHeaderPressed(*cells[2]);
  EXPECT_EQ(cells[1]->labelText(), "最新");
  EXPECT_EQ(cells[2]->labelText(), "涨幅%↓");
  // The callback is skipped for an unsortable title. Three presses on column 1 and one on column 2
  // make the 4 calls expected below, and this press adds none.
  plateMin.handleListHeaderPressed(*cells[3]);  // DDX cannot sort
  EXPECT_EQ(cells[3]->labelText(), "DDX");
  EXPECT_EQ(calls, 4);

  YRKQuteListTypePlateCapitalStyle capital;
  auto capitalHeader = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {375, 35}});
  capital.fillMatrixHeader(*capitalHeader);
  int capitalCalls = 0;
  capital.setCallback([&](CMMatrixCellView&) { ++capitalCalls; });
  for (const auto& v : capitalHeader->subviews())
    if (auto c = std::dynamic_pointer_cast<CMMatrixCellView>(v); c && (c->idxCol() == 2 || c->idxCol() == 3))
      capital.handleListHeaderPressed(*c);
  EXPECT_EQ(capitalCalls, 0) << "流入 and 占成交额 cannot be pressed";

  auto row = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {375, 40}});
  // The column weights are 1.1, 1, 1 and 1, so the first cell takes 375 * 1.1 / 4.1, about 100.61
  // points. The row number 7 is carried into the cells.
  const auto rowCells = capital.createMatrixCellsForRow(*row, 7);
  ASSERT_EQ(rowCells.size(), 4u);
  EXPECT_NEAR(rowCells[0]->frame().width(), 375 * 1.1 / 4.1, 0.01);
  EXPECT_EQ(rowCells[3]->idxRow(), 7u);
}

// The small-table header on a 375-point window, pressed as a person taps it: the cells share the
// width by the column weights, the first title sits left at x 5, the titles take theme colour 366
// and follow a theme switch, and only the pressable styles' sortable titles answer a tap.
TEST_F(ListStyleTest, SmallTableHeaderIsTappedOnTheScreen) {
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>();
  // The driver's taps go through a window, so one has to be key and visible before the header is
  // added to it.
  window->makeKeyAndVisible();
  auto headerCells = [](ui::View& header) {
    std::vector<std::shared_ptr<CMMatrixCellView>> out;
    for (const auto& v : header.subviews())
      if (auto c = std::dynamic_pointer_cast<CMMatrixCellView>(v)) out.push_back(c);
    return out;
  };

  YRKQuoteListPlateMinStyle plateMin;
  // The plate name is set before the header is filled because it becomes the first column's title
  // there, in place of the default.
  plateMin.setPlateName("银行");
  std::vector<uint64_t> pressed;
  plateMin.setCallback([&](CMMatrixCellView& c) { pressed.push_back(c.idxCol()); });
  auto header = std::make_shared<ui::View>(gfx::Rect{{0, 100}, {375, 30}});
  window->addSubview(header);
  plateMin.fillMatrixHeader(*header);
  const auto cells = headerCells(*header);
  ASSERT_EQ(cells.size(), 5u);
  double x = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    // The five weights add up to 5.1: the first cell is about 80.88 points wide and the others
    // about 73.53. Summing the widths into x checks that the cells touch without gaps.
    const double w = 375 * (i == 0 ? 1.1 : 1.0) / 5.1;
    EXPECT_NEAR(cells[i]->frame().x(), x, 0.01) << i;
    EXPECT_NEAR(cells[i]->frame().width(), w, 0.01) << i;
    EXPECT_EQ(cells[i]->frame().height(), 30) << i;
    EXPECT_EQ(cells[i]->labelColor(), matrixThemeColor(366)) << i;
    x += w;
  }
  EXPECT_EQ(cells[0]->labelText(), "银行");
  EXPECT_EQ(cells[0]->defaultLabel()->frame().x(), 5);
  EXPECT_EQ(cells[0]->defaultLabel()->textAlignment(), gfx::TextAlignment::Left);

  ASSERT_TRUE(driver.tap(*cells[2]));
  EXPECT_EQ(cells[2]->labelText(), "涨幅%↓");
  ASSERT_TRUE(driver.tap(*cells[2]));
  EXPECT_EQ(cells[2]->labelText(), "涨幅%↑");
  ASSERT_TRUE(driver.tap(*cells[4]));
  EXPECT_EQ(cells[2]->labelText(), "涨幅%");
  EXPECT_EQ(cells[4]->labelText(), "换手率↓");
  // The results of these two taps are not asserted, since nothing needs to answer them. The proof
  // is the unchanged title and the list of pressed columns, which stays at 2, 2, 4.
  driver.tap(*cells[3]);  // DDX does not sort
  driver.tap(*cells[0]);
  EXPECT_EQ(cells[3]->labelText(), "DDX");
  EXPECT_EQ(pressed, (std::vector<uint64_t>{2, 2, 4}));

  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t before = themes.themeIndex();
  const gfx::Color shown = matrixThemeColor(366);
  themes.changeThemeWithIndex(before == 0 ? 1 : 0);
  // If both themes had the same colour here, the loop below would pass even for cells that ignore
  // the switch.
  ASSERT_NE(matrixThemeColor(366), shown);
  for (const auto& c : cells) EXPECT_EQ(c->labelColor(), matrixThemeColor(366));
  // The theme manager is shared by the whole process, so the earlier theme is put back for the
  // tests that follow.
  themes.changeThemeWithIndex(before);

  // The capital table's header has no button and a 14-point title font.
  YRKQuoteListCapitalStyle capital;
  auto capitalHeader = std::make_shared<ui::View>(gfx::Rect{{0, 200}, {375, 30}});
  window->addSubview(capitalHeader);
  capital.fillMatrixHeader(*capitalHeader);
  EXPECT_EQ(capital.capitalName(), "名称");
  const auto capitalCells = headerCells(*capitalHeader);
  ASSERT_EQ(capitalCells.size(), 4u);
  for (const auto& c : capitalCells) {
    EXPECT_EQ(c->defaultLabel()->font().pointSize(), 14);
    for (const auto& v : c->subviews()) EXPECT_FALSE(std::dynamic_pointer_cast<ui::Button>(v));
  }
  // Without a button the tap must leave no trace: no arrow on the title and no selected cell.
  driver.tap(*capitalCells[1]);
  EXPECT_EQ(capitalCells[1]->labelText(), "净额");
  EXPECT_FALSE(capital.selectedCell());

  // Event dispatch and the window registry outlive the test body. Resetting them keeps this window
  // from receiving events in later tests.
  ui::resetEventDispatch();
  ui::WindowRegistry::shared().reset();
}

TEST_F(ListStyleTest, CellLabelSetsAreMadeOnceAndFoundByTag) {
  // Title labels stand at their places from the start, before any text is set.
  auto fresh = cell(1, 120);
  // Positions are fractions of the 120 by 50 cell. The top title is centred at 120 / 2 and 50 / 8,
  // the first subtitle starts at 120 / 4 and 50 / 2, and the plate's second subtitle at three
  // quarters of the width.
  EXPECT_EQ(CMMatrixCellView_ComplexCell::topTitleLabel(*fresh)->center(), (gfx::Point{60, 6.25}));
  EXPECT_EQ(CMMatrixCellView_ComplexCell::supt1Label(*fresh)->frame().origin, (gfx::Point{30, 25}));
  EXPECT_EQ(CMMatrixCellView_PlateCell::plateSupt2Label(*cell(0, 120))->frame().origin, (gfx::Point{90, 25}));

  auto c = cell(1, 120);
  CMMatrixCellView_ComplexCell::setTopTitle(*c, "主力");
  CMMatrixCellView_ComplexCell::setSubTitle1(*c, "流入");
  CMMatrixCellView_ComplexCell::setSubTitle2(*c, "流出");
  // The view count is taken once all three labels exist. Setting the top title again must change
  // the existing label's text, so the count stays the same.
  const size_t views = c->subviews().size();
  CMMatrixCellView_ComplexCell::setTopTitle(*c, "散户");
  EXPECT_EQ(c->subviews().size(), views);
  EXPECT_EQ(CMMatrixCellView_ComplexCell::topTitle(*c), "散户");
  // The label's width follows its text, so the centre is compared and not the origin. The new text
  // must still sit around the middle of the cell.
  EXPECT_NEAR(CMMatrixCellView_ComplexCell::topTitleLabel(*c)->center().x, 60, 0.5);
  EXPECT_NEAR(CMMatrixCellView_ComplexCell::supt2Label(*c)->center().x, 90, 0.5);
  EXPECT_EQ(CMMatrixCellView_ComplexCell::supt1Label(*c)->frame().y(), 25);

  auto top10 = cell(0, 120);
  // The name label grows with its text up to a cap of 110 points. Six characters stay below it and
  // seven reach it.
  CMMatrixCellView_YRKTop10BrokerageCell::setStockNameTopText(*top10, "六个字的名字");
  EXPECT_LT(CMMatrixCellView_YRKTop10BrokerageCell::labelTop10StockName(*top10)->frame().width(), 110);
  CMMatrixCellView_YRKTop10BrokerageCell::setStockNameTopText(*top10, "七个字的长名字");
  EXPECT_EQ(CMMatrixCellView_YRKTop10BrokerageCell::labelTop10StockName(*top10)->frame().width(), 110);

  auto plate = cell(0, 120);
  auto bg = CMMatrixCellView_PlateCell::plateBgView(*plate);
  CMMatrixCellView_PlateCell::setPlateTopTitle(*plate, "银行");
  // The background is inset by 3 points at the sides and 5 at top and bottom: 120 - 6 = 114 and 50
  // - 10 = 40. The last check compares pointers, so the view must be reused and not rebuilt.
  EXPECT_EQ(bg->frame(), (gfx::Rect{{3, 5}, {114, 40}}));
  EXPECT_EQ(CMMatrixCellView_PlateCell::plateBgView(*plate), bg);
}

}  // namespace YRKQuoteListStyle_test
}  // namespace yrk

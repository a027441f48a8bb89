// The index boards: their grids, the contribution texts and colours (a table), boards left blank
// until both lists are full, the headers of each index type, taps on rows, and a type-4 load from
// the simulated exchange (two lists and the two contribution halves in one group).

#include "CMIndexExtendObject.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2955.h"
#include "SimExchangeIndicators.h"
#include "UIKit/Screen.h"
#include "UIView+Util.h"
#include "StockExtendTestSupport.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKStockPageEntry.h"

namespace yrk {
namespace CMIndexExtendObject_test {

using Block = CMIndexExtendObject;

fnd::Value listReply(int count, const std::string& prefix) {
  auto reply = std::make_shared<MRDPackageData2955>();
  fnd::Value rows = fnd::Value::array();
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(prefix + std::to_string(600100 + i));
    item->setName("证券" + std::to_string(i));
    item->setLastclose(1000);
    item->setNewprice(i % 2 ? 1100 : 900);
    rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  reply->setResultData(rows);
  return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
}

fnd::Value contributionReply(int count, int sign) {
  auto reply = std::make_shared<MRDPackageData2929>();
  fnd::Value rows = fnd::Value::array();
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<IndexGXItem>();
    item->setCode("SH60020" + std::to_string(i));
    item->setName("贡献" + std::to_string(i));
    item->setBit(sign * (1000 - i));
    item->setValue(sign * 200);
    rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  reply->setResultData(rows);
  return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
}

TEST(IndexBoards, ContributionTextsAndColours) {
  struct Case {
    int32_t value, bit;
    const char* change;
    const char* points;
    uint64_t colour;
  };
  const Case cases[] = {
      {123, -4567, "1.23%", "-45.6", 408},
      {-50, 0, "-0.50%", "0.00", 412},
      {1000, 12345, "10.00%", "123.4", 402},
  };
  auto block = Block::initWithIndexType(4);
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 375, 700});
  for (const Case& c : cases) {
    IndexGXItem item;
    item.setValue(c.value);
    item.setBit(c.bit);
    EXPECT_EQ(Block::getZDFString(item), c.change) << c.value;
    EXPECT_EQ(Block::getNumbersString(item), c.points) << c.bit;
    // The colour of the change and the points follow the points' sign.
    auto reply = std::make_shared<MRDPackageData2929>();
    fnd::Value rows = fnd::Value::array();
    for (int i = 0; i < 20; ++i) {
      auto row = std::make_shared<IndexGXItem>();
      row->setBit(c.bit);
      row->setValue(c.value);
      rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(row)));
    }
    reply->setResultData(rows);
    block->answered(3, fnd::Value(std::static_pointer_cast<fnd::Object>(reply)));
    block->answered(2, fnd::Value(std::static_pointer_cast<fnd::Object>(reply)));
    auto cell = std::dynamic_pointer_cast<CMIndexContributeCell>(block->tableViewCellForRowAtIndex(*table, {0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textAt(1, 1), c.change);
    EXPECT_EQ(cell->viewArray()[6 + 1]->textColor(), matrixThemeColor(c.colour));
    EXPECT_EQ(cell->viewArray()[6 + 2]->textColor(), matrixThemeColor(c.colour));
    EXPECT_EQ(cell->viewArray()[6 + 0]->textColor(), gfx::Color::white());
  }
}

TEST(IndexBoards, GridsHeadersAndBlankBoards) {
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 375, 700});
  auto block = Block::initWithIndexType(4);
  EXPECT_EQ(block->heightForRowAtIndex({0, 0}), 340);
  EXPECT_EQ(block->heightForRowAtIndex({0, 1}), 640);
  auto ranking = std::dynamic_pointer_cast<CMIndexSideCell>(block->tableViewCellForRowAtIndex(*table, {0, 0}));
  ASSERT_TRUE(ranking);
  EXPECT_EQ(ranking->viewArray().size(), 44u);
  EXPECT_EQ(ranking->buttons().size(), 22u);
  EXPECT_EQ(ranking->lineCount(), 20u);
  auto contribution = std::dynamic_pointer_cast<CMIndexContributeCell>(block->tableViewCellForRowAtIndex(*table, {0, 1}));
  ASSERT_TRUE(contribution);
  EXPECT_EQ(contribution->viewArray().size(), 126u);
  EXPECT_EQ(contribution->buttons().size(), 42u);
  EXPECT_EQ(contribution->lineCount(), 40u);

  // Nine plates: the board stays blank, headers included, and takes no touches.
  block->answered(0, listReply(9, "BI"));
  block->answered(1, listReply(10, "SH"));
  ranking = std::dynamic_pointer_cast<CMIndexSideCell>(block->tableViewCellForRowAtIndex(*table, {0, 0}));
  EXPECT_EQ(ranking->textAt(0, 0), "");
  EXPECT_FALSE(ranking->isUserInteractionEnabled());
  // A reply of another class changes nothing.
  block->answered(0, contributionReply(20, 1));
  EXPECT_EQ(block->upListArray().size(), 9u);

  struct Case {
    int32_t type;
    int count;
    const char* headers[4];
  };
  const Case cases[] = {
      {4, 10, {"板块", "涨幅", "个股", "5分钟涨幅"}},
      {5, 20, {"名称", "5分钟涨幅", "名称", "5分钟跌幅"}},
      {6, 20, {"板块", "涨幅", "个股", "5分钟涨幅"}},
  };
  for (const Case& c : cases) {
    auto b = Block::initWithIndexType(c.type);
    b->answered(0, listReply(c.count, "SH"));
    b->answered(1, listReply(c.count, "SZ"));
    auto cell = std::dynamic_pointer_cast<CMIndexSideCell>(b->tableViewCellForRowAtIndex(*table, {0, 0}));
    for (int col = 0; col < 4; ++col) EXPECT_EQ(cell->textAt(0, col), c.headers[col]) << c.type;
    // Rows past the tenth are not shown.
    EXPECT_EQ(cell->textAt(10, 0), "证券9") << c.type;
    EXPECT_TRUE(cell->isUserInteractionEnabled());
    // The contribution board of types 5 and 6 stays an empty frame.
    auto frame = std::dynamic_pointer_cast<CMIndexContributeCell>(b->tableViewCellForRowAtIndex(*table, {0, 1}));
    EXPECT_EQ(frame->textAt(0, 0), "");
  }
  // Type 5 colours its halves whatever the values; the others by the price against the close.
  auto five = Block::initWithIndexType(5);
  five->answered(0, listReply(20, "SH"));
  five->answered(1, listReply(20, "SZ"));
  auto cell = std::dynamic_pointer_cast<CMIndexSideCell>(five->tableViewCellForRowAtIndex(*table, {0, 0}));
  EXPECT_EQ(cell->viewArray()[4 + 1]->textColor(), matrixThemeColor(402));
  EXPECT_EQ(cell->viewArray()[4 + 3]->textColor(), matrixThemeColor(408));
}

// The grid at 375 points wide: two bordered halves (the right one half a point narrower), one
// button a half-row carrying its row and half, labels of a sixth (or a quarter) of the width
// carrying their row and column.
TEST(IndexBoards, GridFramesAt375) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  struct Case {
    std::shared_ptr<CMIndexBoardCell> cell;
    double height, labelWidth;
  };
  const Case cases[] = {
      {std::make_shared<CMIndexSideCell>("zdstockcell", std::weak_ptr<CMIndexSideCellDelegate>()), 330, 93.75},
      {std::make_shared<CMIndexContributeCell>("indexcontribute", std::weak_ptr<CMIndexContributeCellDelegate>()), 630, 62.5},
  };
  for (const Case& c : cases) {
    std::vector<gfx::Rect> bordered;
    for (const auto& v : c.cell->contentView()->subviews())
      if (v->layer()->borderWidth() == 1) bordered.push_back(v->frame());
    EXPECT_EQ(bordered, (std::vector<gfx::Rect>{{1, 10, 186, c.height}, {188.5, 10, 185.5, c.height}}));
    const auto& buttons = c.cell->buttons();
    // Row 3, right half: the seventh button of the grid.
    ASSERT_GT(buttons.size(), 7u);
    EXPECT_EQ(buttons[7]->frame(), (gfx::Rect{188.5, 100, 185.5, 30}));
    EXPECT_EQ(UIView_ViewIndexPath::indexPath(*buttons[7]), (ui::IndexPath{1, 3}));
    EXPECT_EQ(UIView_ViewIndexPath::indexPath(*buttons[0]), (ui::IndexPath{0, 0}));
    const int32_t columns = c.cell->columns();
    const auto& label = c.cell->viewArray()[size_t(3 * columns + columns / 2)];
    EXPECT_EQ(label->frame(), (gfx::Rect{187.5, 100, c.labelWidth, 30}));
    EXPECT_EQ(UIView_ViewIndexPath::indexPath(*label), (ui::IndexPath{columns / 2, 3}));
    EXPECT_FALSE(label->isUserInteractionEnabled());
  }
}

// A board's owner as each board asks it: the colour of every label by (half, board row, column
// within the half), and a tapped row as (half, board row).
class RecordingBoardOwner : public CMIndexSideCellDelegate, public CMIndexContributeCellDelegate {
 public:
  static gfx::Color colourOf(int32_t lattice, int64_t row, int64_t column) {
    return gfx::Color(lattice * 0.5, double(row) / 32, double(column) / 4, 1);
  }
  void indexSideCellDidSelectWithIndexPath(CMIndexSideCell&, const ui::IndexPath& at) override { side.push_back(at); }
  gfx::Color indexSideCellWithLatticeCellTitleColorWithRowColumn(int32_t l, int64_t r, int64_t c) override {
    return colourOf(l, r, c);
  }
  void indexContributeCellDidSelectWithIndexPath(CMIndexContributeCell&, const ui::IndexPath& at) override {
    contribute.push_back(at);
  }
  gfx::Color indexContributeCellWithLatticeCellTitleColorWithRowColumn(int32_t l, int64_t r, int64_t c) override {
    return colourOf(l, r, c);
  }
  std::vector<ui::IndexPath> side, contribute;
};

TEST(IndexBoards, EachBoardAsksItsOwnDelegate) {
  auto owner = std::make_shared<RecordingBoardOwner>();
  auto side = std::make_shared<CMIndexSideCell>("zdstockcell", owner);
  auto contribute = std::make_shared<CMIndexContributeCell>("indexcontribute", owner);
  auto entries = [](size_t count, size_t columns) {
    CMIndexBoardCell::Entries out(count, std::vector<std::string>(columns, "x"));
    return out;
  };
  // Empty boards ignore their buttons.
  side->buttonClick(2, 1);
  contribute->buttonClick(2, 1);
  EXPECT_TRUE(owner->side.empty() && owner->contribute.empty());

  side->setRightListDataArrayLeftListDataArray(entries(11, 2), entries(11, 2));
  contribute->setRightListDataArrayLeftListDataArray(entries(21, 3), entries(21, 3));
  // Row 2 of the right half: the value column of the ranking board, the change column of the
  // contribution board.
  EXPECT_EQ(side->viewArray()[2 * 4 + 3]->textColor(), RecordingBoardOwner::colourOf(1, 2, 1));
  EXPECT_EQ(contribute->viewArray()[2 * 6 + 4]->textColor(), RecordingBoardOwner::colourOf(1, 2, 1));
  EXPECT_EQ(contribute->viewArray()[20 * 6 + 2]->textColor(), RecordingBoardOwner::colourOf(0, 20, 2));
  side->buttonClick(2, 1);
  contribute->buttonClick(5, 0);
  EXPECT_EQ(owner->side, (std::vector<ui::IndexPath>{{1, 2}}));
  EXPECT_EQ(owner->contribute, (std::vector<ui::IndexPath>{{0, 5}}));
  EXPECT_EQ(side->delegate(), owner);

  // Without a delegate the texts are white.
  side->setDelegate(std::weak_ptr<CMIndexSideCellDelegate>());
  side->setRightListDataArrayLeftListDataArray(entries(11, 2), entries(11, 2));
  EXPECT_EQ(side->viewArray()[2 * 4 + 3]->textColor(), gfx::Color::white());
}

class IndexBoardTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    quillon::peers::installIndicators(market, exchange, [this] { return at; });
    pageHost->setChartRowHeight(0);
    pageHost->setBlockSection(2);
  }
};

// A person's tap on a board row of the page's table: the button under the row's labels opens the
// row's security within its list (the plates of type 6: the plate's stock list); the header row
// opens nothing.
TEST_F(IndexBoardTest, TappedRowsOpenTheStockPageOrThePlateList) {
  auto& table = *pageHost->marketTableView();
  auto shownBoard = [&](const std::shared_ptr<Block>& block, int64_t row) {
    pageHost->setExtendObject(block);
    settle();
    return table.cellForRowAtIndexPath({2, row});
  };
  // The centre of board row `row` in half `half` (half-rows 30 points high under a 10-point top).
  auto rowCentre = [](int64_t row, int64_t half) { return gfx::Point{375.0 / 4 + 375.0 / 2 * double(half), 25.0 + 30 * double(row)}; };

  auto block = Block::initWithIndexType(4);
  block->answered(0, listReply(10, "BI"));
  block->answered(1, listReply(10, "SH"));
  auto cell = shownBoard(block, 0);
  ASSERT_TRUE(std::dynamic_pointer_cast<CMIndexSideCell>(cell));
  const size_t before = shell->nav->viewControllers().size();
  EXPECT_TRUE(driver.tapAt(*cell, rowCentre(0, 0)));
  EXPECT_EQ(shell->nav->viewControllers().size(), before);
  ASSERT_TRUE(driver.tapAt(*cell, rowCentre(3, 0)));
  settle();
  auto stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->source(), 1);
  EXPECT_EQ(stock->currentCode(), block->upListArray()[2]->code());
  EXPECT_EQ(stock->stockList().size(), 10u);
  shell->nav->popToViewController(root, false);
  settle();

  // The contribution board's right half pages through the securities pressing the index.
  block->answered(2, contributionReply(20, -1));
  block->answered(3, contributionReply(20, 1));
  auto contribution = shownBoard(block, 1);
  ASSERT_TRUE(std::dynamic_pointer_cast<CMIndexContributeCell>(contribution));
  ASSERT_TRUE(driver.tapAt(*contribution, rowCentre(2, 1)));
  settle();
  stock = topPage<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->currentCode(), block->contributeRightArray()[1]->code());
  EXPECT_EQ(stock->stockList().size(), 20u);
  shell->nav->popToViewController(root, false);
  settle();

  auto plates = Block::initWithIndexType(6);
  plates->answered(0, listReply(20, "BI"));
  plates->answered(1, listReply(20, "BI"));
  auto plateCell = shownBoard(plates, 0);
  const size_t shown = shell->nav->viewControllers().size();
  ASSERT_TRUE(driver.tapAt(*plateCell, rowCentre(3, 1)));
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), shown + 1);
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController()));
}

TEST_F(IndexBoardTest, ATypeFourLoadAsksTheListsAndTheContributions) {
  auto block = Block::initWithIndexType(4);
  block->setCode("SH000001");
  pageHost->setExtendObject(block);
  block->loadData();
  ASSERT_TRUE(waitFor([&] {
    return !block->upListArray().empty() && !block->downListArray().empty() &&
           !block->contributeLeftArray().empty() && !block->contributeRightArray().empty();
  }));
  EXPECT_LE(block->upListArray().size(), 10u);
  EXPECT_EQ(received(2929).size(), 2u);
  // The left half lists the largest push first, the right half the largest drag first.
  const auto& up = block->contributeLeftArray();
  const auto& down = block->contributeRightArray();
  EXPECT_GE(up.front()->bit(), up.back()->bit());
  EXPECT_LE(down.front()->bit(), down.back()->bit());
  EXPECT_GT(up.front()->bit(), down.front()->bit());

  // Without a code, no contributions are asked.
  auto none = Block::initWithIndexType(4);
  pageHost->setExtendObject(none);
  none->loadData();
  ASSERT_TRUE(waitFor([&] { return !none->upListArray().empty(); }));
  EXPECT_EQ(received(2929).size(), 2u);
}

// A reply on its way when the page clears the block is dropped (the lists shown stay); after a
// memory warning the boards are blank and a load reloads no page until one is set again.
TEST_F(IndexBoardTest, ClearedRepliesAndMemoryWarnings) {
  auto block = Block::initWithIndexType(5);
  pageHost->setExtendObject(block);
  block->loadData();
  block->clearAllData();
  settle();
  const int64_t reloads = pageHost->reloadCount();
  EXPECT_TRUE(block->upListArray().empty() && block->downListArray().empty());

  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->upListArray().size() == 20 && block->downListArray().size() == 20; }));
  EXPECT_EQ(pageHost->reloadCount(), reloads + 2);
  const std::string first = block->upListArray().front()->name();
  auto& table = *pageHost->marketTableView();
  auto cell = std::dynamic_pointer_cast<CMIndexSideCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  EXPECT_EQ(cell->textAt(1, 0), first);

  block->onMemoryWarning();
  EXPECT_FALSE(block->delegate());
  cell = std::dynamic_pointer_cast<CMIndexSideCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  EXPECT_EQ(cell->textAt(0, 0), "");
  EXPECT_FALSE(cell->isUserInteractionEnabled());
  const int64_t after = pageHost->reloadCount();
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return block->upListArray().size() == 20; }));
  EXPECT_EQ(pageHost->reloadCount(), after);
}

}  // namespace CMIndexExtendObject_test
}  // namespace yrk

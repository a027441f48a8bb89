// The futures tick block: the natures of a trade, the rows of a reply the simulated exchange sends
// over the market channel (request bytes, times, decimals, colours, the first tick seeding the
// open interest), prices before the static data, the rows as the page's table shows them, the
// cells' frames at 375 points and the header following a theme change.

#include "StockListExtendObject.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "DLCommonFunc.h"
#include "Foundation/NotificationCenter.h"
#include "StockExtendTestSupport.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace StockListExtendObject_test {

using quillon::peers::SimExchangeTicks;

// Each row gives the trade's side, its volume and the change of open interest. A change equal to
// the volume reads 双开仓 or 双平仓 whatever the side; a smaller one is told apart by the side, so +4 of
// 10 is 多开仓 at the ask and 空开仓 otherwise.
TEST(TickNature, TableOfCases) {
  struct Case {
    bool outer;
    int64_t volume, change;
    const char* nature;
  };
  // The edge cases close the table: changes larger than the volume (15 against 10) and a single
  // lot without a change, which reads 双平仓 where ten lots without a change read 多换手.
  const Case cases[] = {
      {true, 10, +10, "双开仓"},  {false, 10, +10, "双开仓"},  {true, 10, -10, "双平仓"},
      {false, 10, -10, "双平仓"}, {true, 10, +4, "多开仓"},    {false, 10, +4, "空开仓"},
      {true, 10, -4, "空平仓"},   {false, 10, -4, "多平仓"},   {true, 10, 0, "多换手"},
      {false, 10, 0, "空换手"},   {true, 10, +15, "多开仓"},   {false, 10, +15, "多开仓"},
      {false, 10, -15, "多开仓"}, {true, 1, 0, "双平仓"},
  };
  // The open interest before the trade is fixed at 1000, so a change of -4 is passed as 996
  // against 1000.
  for (const Case& c : cases)
    EXPECT_EQ(YRKPriceVolumeViewController::getStockType(c.outer, c.volume, 1000 + c.change, 1000), c.nature)
        << c.outer << " " << c.volume << " " << c.change;
}

class TickBlockTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    model = std::make_shared<YRKStockModel>();
    model->setCode("SFIF2501");
    block = StockListExtendObject::initWithStockItem(model);
    pageHost->setExtendObject(block);
  }
  // The fixture's reference to the block goes before the base class takes down what it set up.
  void TearDown() override {
    block.reset();
    StockExtendTest::TearDown();
  }
  // Waits for a new 2941 request and for rows. Rows that are already there meet the second
  // condition at once, so this suits a block that is still empty. A failing ASSERT leaves only
  // this helper, not the calling test.
  void refresh() {
    const size_t before = received(2941).size();
    block->refreshExtendContent();
    ASSERT_TRUE(waitFor([&] { return received(2941).size() > before && !block->listArray().empty(); }));
  }

  std::shared_ptr<YRKStockModel> model;
  std::shared_ptr<StockListExtendObject> block;
};

TEST_F(TickBlockTest, RowsOfTheLastTicksWithTheContractsDecimals) {
  // The static data has to be on the host before the refresh, because the prices are turned into
  // text when the reply comes in.
  pageHost->staticData = staticDataOf("SFIF2501");
  ASSERT_EQ(pageHost->staticData->decimal(), 1);
  refresh();
  // The request: code, begin -1, count -21.
  fnd::Bytes expected;
  DLCommonFunc::writeString(expected, "SFIF2501");
  DLCommonFunc::writeIntNum(expected, -1);
  DLCommonFunc::writeShort(expected, -21);
  EXPECT_EQ(received(2941).back(), expected);

  const auto ticks = SimExchangeTicks::ticks(*exchange, "SFIF2501", at);
  ASSERT_GT(ticks.size(), 21u);
  const auto& rows = block->listArray();
  ASSERT_EQ(rows.size(), 20u);  // the first of 21 only seeds the open interest
  const int32_t close = pageHost->staticData->closeprice();
  for (size_t i = 0; i < rows.size(); ++i) {
    // With 100 ticks, row 0 is ticks[80] compared with ticks[79], and row 19 is ticks[99] compared
    // with ticks[98]: each row needs the tick before it for the change of open interest.
    const auto& t = ticks[ticks.size() - 20 + i];
    const auto& prev = ticks[ticks.size() - 21 + i];
    char time[16];
    // The tick time is a decimal HHMMSS number: 93015 splits into 9, 30 and 15 and reads
    // "09:30:15".
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.time / 10000, t.time / 100 % 100, t.time % 100);
    EXPECT_EQ(rows[i].time, time);
    char price[32];
    // One decimal, as asserted above: a raw price of 39125 reads "3912.5". The colour below
    // compares the raw integers, so no rounding enters into it.
    std::snprintf(price, sizeof price, "%.1f", t.price / 10.0);
    EXPECT_EQ(rows[i].price, price);
    EXPECT_EQ(rows[i].priceColor, t.price > close ? 402u : t.price < close ? 408u : 15u);
    EXPECT_EQ(rows[i].volume, std::to_string(t.volume));
    EXPECT_EQ(rows[i].volumeColor, t.outer ? 402u : 408u);
    EXPECT_EQ(rows[i].type, YRKPriceVolumeViewController::getStockType(t.outer, t.volume, t.position, prev.position));
  }
  // The table: chart row, header row, 20 tick rows.
  EXPECT_EQ(block->numberOfRows(2), 21);
  EXPECT_EQ(block->heightForRowAtIndex({2, 1}), 60);
  EXPECT_EQ(block->heightForRowAtIndex({2, 2}), 49);
  EXPECT_EQ(block->fixedHeightForSection(), 20);
  auto& table = *pageHost->marketTableView();
  auto header = std::dynamic_pointer_cast<StockListHeaderCell>(block->tableViewCellForRowAtIndex(table, {2, 1}));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->titleLabel()->text(), "分时成交");
  ASSERT_EQ(header->columnLabels().size(), 5u);
  EXPECT_EQ(header->columnLabels()[4]->text(), "性质");
  // Table row 21 is listArray[19], the newest tick, as the ticks start at table row 2.
  auto cell = std::dynamic_pointer_cast<StockListCell>(block->tableViewCellForRowAtIndex(table, {2, 21}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->labelArray()[0]->text(), rows.back().time);
  EXPECT_EQ(cell->labelArray()[4]->text(), rows.back().type);
}

TEST_F(TickBlockTest, BeforeTheStaticDataPricesReadDashes) {
  refresh();
  for (const auto& row : block->listArray()) {
    EXPECT_EQ(row.price, "--");
    EXPECT_EQ(row.priceColor, 15u);
  }
  // A memory warning drops rows and static data; the next reply rebuilds them.
  block->onMemoryWarning();
  // Without ticks only the header is counted, so numberOfRows falls back to 1.
  EXPECT_TRUE(block->listArray().empty());
  EXPECT_EQ(block->numberOfRows(2), 1);
}

TEST_F(TickBlockTest, AReplyWithoutTicksKeepsTheRows) {
  refresh();
  // A copy, not a reference: listArray() returns the block's own vector, and a reference would
  // compare it with itself below.
  const auto rows = block->listArray();
  // Three replies without usable ticks: an empty group, a 2941 entry that is a plain string, and a
  // group with another package only.
  block->didReceiveData(fnd::Value::dictionary(), "");
  block->didReceiveData(fnd::Value::dictionary({{"2941", fnd::Value("no ticks")}}), "");
  block->didReceiveData(fnd::Value::dictionary({{"2939", fnd::Value(1)}}), "");
  EXPECT_EQ(block->listArray(), rows);
}

// The cells at 375 points: the header's point, title, rule, columns and dividers, and the tick
// row's labels under the same columns with its bottom line.
TEST_F(TickBlockTest, CellFramesFollowTheColumnsAt375Points) {
  // The frames below are numbers for this width, so another simulated screen has to fail here
  // first.
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  auto& table = *pageHost->marketTableView();
  auto header = std::dynamic_pointer_cast<StockListHeaderCell>(block->tableViewCellForRowAtIndex(table, {2, 1}));
  ASSERT_TRUE(header);
  std::vector<gfx::Rect> points;
  // The cell's own imageView is left out, so that the header's point is the one image view
  // expected.
  for (const auto& v : header->contentView()->subviews())
    if (std::dynamic_pointer_cast<ui::ImageView>(v) && v != header->imageView()) points.push_back(v->frame());
  EXPECT_EQ(points, std::vector<gfx::Rect>{gfx::Rect(10, 10, 10, 10)});
  EXPECT_EQ(header->titleLabel()->frame(), gfx::Rect(30, 0, 130, 30));
  EXPECT_EQ(header->titleLabel()->font().pointSize(), 13);
  // The widths 85, 75, 70, 70 and 75 add up to 375, and each column starts where the one before it
  // ends.
  const gfx::Rect columns[] = {{0, 30, 85, 30}, {85, 30, 75, 30}, {160, 30, 70, 30}, {230, 30, 70, 30}, {300, 30, 75, 30}};
  const char* titles[] = {"时间", "价格", "量", "增仓", "性质"};
  ASSERT_EQ(header->columnLabels().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const auto& label = *header->columnLabels()[i];
    EXPECT_EQ(label.frame(), columns[i]) << i;
    EXPECT_EQ(label.text(), titles[i]);
    EXPECT_EQ(label.textAlignment(), gfx::TextAlignment::Center) << i;
    EXPECT_EQ(label.font().pointSize(), 13) << i;
  }
  // The rule spans the full width under the title; the four dividers stand at the x where columns
  // 1 to 4 begin.
  const std::vector<gfx::Rect> lines = {{0, 30, 375, 1}, {85, 35, 1, 20}, {160, 35, 1, 20}, {230, 35, 1, 20}, {300, 35, 1, 20}};
  std::vector<gfx::Rect> shown;
  for (const auto& v : header->imgViewArray()) shown.push_back(v->frame());
  EXPECT_EQ(shown, lines);

  auto cell = std::dynamic_pointer_cast<StockListCell>(block->tableViewCellForRowAtIndex(table, {2, 2}));
  ASSERT_TRUE(cell);
  ASSERT_EQ(cell->labelArray().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    // The tick labels share x and width with the header's columns but fill the row from its top,
    // hence the changed y and height.
    gfx::Rect expected = columns[i];
    expected.origin.y = 0;
    expected.size.height = 49;
    EXPECT_EQ(cell->labelArray()[i]->frame(), expected) << i;
    EXPECT_EQ(cell->labelArray()[i]->textAlignment(), i == 0 ? gfx::TextAlignment::Right : gfx::TextAlignment::Center);
  }
  auto line = cell->contentView()->viewWithTag(StockListCell::kLineTag);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->frame(), gfx::Rect(0, 49.5, 375, 0.5));
}

// The header follows a theme change while it lives, and leaves the notification when it goes.
TEST_F(TickBlockTest, TheHeaderRefillsItsLinesOnAThemeChange) {
  const gfx::Color lineColour = matrixThemeColor(209);
  // If the theme colour were clear itself, the check after the notification would pass without any
  // refill.
  ASSERT_NE(lineColour, gfx::Color::clear());
  auto header = StockListHeaderCell::make();
  for (const auto& v : header->imgViewArray()) v->setBackgroundColor(gfx::Color::clear());
  fnd::NotificationCenter::defaultCenter().post("ThemeChangeNotification");
  for (const auto& v : header->imgViewArray()) EXPECT_EQ(v->backgroundColor(), lineColour);
  // The second post has no expectation of its own: it passes when the notification does not reach
  // the destroyed header.
  header.reset();
  fnd::NotificationCenter::defaultCenter().post("ThemeChangeNotification");
}

}  // namespace StockListExtendObject_test
}  // namespace yrk

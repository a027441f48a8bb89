// The Hong Kong order and deal rows and their headers: which tags fill which column, buy and
// sell colours, the market badge, deal quantities and amounts, the cancel button reaching the
// page with its record.

#include "WTHKTradeListCells.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "Graphics/TextLayout.h"
#include "HKTradeUtils.h"
#include "UIKit/Screen.h"

namespace yrk::wt_hk_trade_list_cells_test {

// Row geometry reads the main screen, which all tests share, so the size is pinned to 375 points
// before each test and the earlier size put back afterwards.
class ScreenOf375 : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
  }
  void TearDown() override { ui::Screen::setMetrics(saved, 1); }
  gfx::Size saved;
};

using WTHKTradeListCellsTest = ScreenOf375;

// A buy whose price tags all differ (1041, 1134 and 1048), as do the date and time, so a label
// filled from the wrong tag fails. The negative 1047 tells rows that keep the sign from those that
// drop it, and the empty 1049 forces the amount to be computed.
fnd::Value order() {
  return fnd::Value::dictionary({{"1003", "HKEX"}, {"1026", "0"}, {"1037", "港湾控股"}, {"1038", "20261224"},
                                 {"1039", "103015"}, {"1040", "1000"}, {"1041", "135.100"}, {"1043", "CAN"},
                                 {"1047", "-300"}, {"1048", "2.5"}, {"1049", ""}, {"1134", "135.000"}});
}

template <class Row>
std::shared_ptr<Row> filled(const fnd::Value& record) {
  // make has to come first: setData writes straight into labels that loadContentView creates.
  auto row = WTPositionAccordionCell::make<Row>("row");
  row->setData(record);
  return row;
}

// Gathers the texts so a whole row is compared at once and a swapped pair shows up in the failure
// message.
std::vector<std::string> texts(const std::vector<std::shared_ptr<ui::Label>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}

TEST_F(WTHKTradeListCellsTest, EachRowShowsItsTagsInItsColumns) {
  const fnd::Value r = order();
  // Taken from the same lookup the rows use, so the test checks that 1043 goes through it, not how
  // the status is worded.
  const std::string status = HKTradeUtils::getTheOrderStatusAccodingToAbbreviations("CAN");
  auto cancel = filled<WTHKTradeCancelCell>(r);
  EXPECT_EQ(texts({cancel->_WithdranalsNameLabel, cancel->_WithdranalsTimeLabel, cancel->_WithdranalsPriceLabel,
                   cancel->_WithdranalsStatusLabel, cancel->_WithdranalsAmountLabel, cancel->_DealAmountLabel}),
            (std::vector<std::string>{"港湾控股", "103015", "135.100", status, "1000", "-300"}));
  auto today = filled<WTHKTradeEntrustCell>(r);
  // Shares layout and tag list with the day's row; only the tag under the name differs, so that is
  // the one label checked.
  auto past = filled<WTHKTradeHistoryEntrustCell>(r);
  EXPECT_EQ(texts({today->_EntrustNameLabel, today->_EntrustTimeLabel, today->_EntrustPriceLabel,
                   today->_EntrustAveragePriceLabel, today->_EntrustAmountLabel, today->_DealAmountLabel,
                   today->_EntrustStatusLabel}),
            (std::vector<std::string>{"港湾控股", "103015", "135.100", "135.000", "1000", "-300", status}));
  EXPECT_EQ(past->_EntrustTimeLabel->text(), "20261224");  // the date, as it came
  auto deal = filled<WTHKTradeDealCell>(r);
  auto pastDeal = filled<WTHKTradeHistoryDealCell>(r);
  // The same 1047 that the order rows show as "-300" appears as "300" here, and the amount is 300
  // x 2.5 = 750.00.
  EXPECT_EQ(texts({deal->_DealNameLabel, deal->_DealTimeLabel, deal->_DealPriceLabel, deal->_DealAmountLabel,
                   deal->_DealAssetsLabel}),
            (std::vector<std::string>{"港湾控股", "103015", "2.5", "300", "750.00"}));
  EXPECT_EQ(pastDeal->_DealTimeLabel->text(), "20261224");
  // Geometry: b = (375 - 40) / 4; the status fills its column, the button sits in the fourth.
  const double b = (375 - 40) / 4.0;
  // b is 83.75, so the column starts at 281.25; the height is the full creation height of 44, not
  // half.
  EXPECT_EQ(today->_EntrustStatusLabel->frame(), (gfx::Rect{30 + 3 * b, 4, b, 44}));
  // Both 22s are half of 44: the lower slot's top and its height.
  EXPECT_EQ(today->_EntrustAveragePriceLabel->frame(), (gfx::Rect{30 + b, 22, b, 22}));
  // The height 29 is 44 - 15.
  EXPECT_EQ(cancel->_WithdranalsOprationButton->frame(), (gfx::Rect{30 + 3 * b + 20, 10, b - 15, 29}));
  EXPECT_EQ(cancel->_WithdranalsOprationButton->currentTitle(), "撤单");
  EXPECT_FALSE(cancel->needExpand());
}

TEST_F(WTHKTradeListCellsTest, DealAmountsAndQuantities) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* amount;
    const char* shownQuantity;
    const char* shownAmount;
  };
  // The given amount 12345.60 differs from 100 x 1.5 = 150.00, which proves that 1049 wins. An
  // empty quantity counts as 0. For 7 x "0.1" the product is 7 tenths, scaled to 70 cents. 33333 x
  // 12345 = 411495885 is already in cents, and 3 x 335 = 1005 thousandths rounds to 101 cents.
  // "abc" and "1e3" leave the digit path and are read by strtod as 0 and 1000.
  const Case cases[] = {{"-300", "2.5", "", "300", "750.00"},
                        {"100", "1.5", "12345.60", "100", "12345.60"},
                        {"", "3", "", "0", "0.00"},
                        {"7", "0.1", "", "7", "0.70"},
                        // large deals keep their cents; a half cent rounds up
                        {"33333", "123.45", "", "33333", "4114958.85"},
                        {"-1200000", "4.0050", "", "1200000", "4806000.00"},
                        {"3", "0.335", "", "3", "1.01"},
                        {"100", "abc", "", "100", "0.00"},
                        {"2", "1e3", "", "2", "2000.00"}};
  for (const Case& c : cases) {
    // Both helpers are static and read only these three tags, so no row or label is needed.
    const fnd::Value r = fnd::Value::dictionary({{"1047", c.quantity}, {"1048", c.price}, {"1049", c.amount}});
    EXPECT_EQ(WTHKTradeListCell::dealQuantity(r), c.shownQuantity) << c.quantity;
    EXPECT_EQ(WTHKTradeListCell::dealAmount(r), c.shownAmount) << c.quantity;
  }
}

TEST_F(WTHKTradeListCellsTest, ALongNameWrapsToTwoLinesAndShrinksUntilBothShowWhole) {
  fnd::Value r = order();
  // Too long for two lines of an 83.75-point column at 13 points, so both wrapping and shrinking
  // have to happen.
  r.set("1037", "Quanter Systems Holdings International");
  auto row = filled<WTHKTradeCancelCell>(r);
  const auto& name = *row->_WithdranalsNameLabel;
  // Lays the text out again with the label's own font, size and break mode, so the check covers
  // the size setData really chose.
  const gfx::TextLayout shown(name.text(), name.font(), name.bounds().size, name.lineBreakMode(), 2);
  EXPECT_FALSE(shown.isTruncated()) << shown.displayedText();
  // Exactly two lines: the name must use the second line before it gives up size, not shrink onto
  // one.
  EXPECT_EQ(shown.lines().size(), 2u);
  EXPECT_LT(name.font().pointSize(), 13);
  row->setData(order());  // a reused row gives a short name its full size again
  EXPECT_EQ(row->_WithdranalsNameLabel->font().pointSize(), 13);
}

TEST_F(WTHKTradeListCellsTest, BuysInTheThemeColourAndEverythingElseABlueSellWithItsMarketBadge) {
  struct Case {
    std::optional<const char*> direction;
    bool buy;
  };
  // Covers the buy code, another digit, a missing tag and a stray letter; only the first may count
  // as a buy.
  for (Case c : {Case{"0", true}, Case{"1", false}, Case{std::nullopt, false}, Case{"B", false}}) {
    fnd::Value r = order();
    // Removed first so that the case without a direction really has no tag, instead of keeping the
    // "0" from order().
    r.remove("1026");
    if (c.direction) r.set("1026", *c.direction);
    auto row = filled<WTHKTradeEntrustCell>(r);
    EXPECT_EQ(row->isBuy(), c.buy);
    EXPECT_EQ(row->_EntrustPriceLabel->textColor(), c.buy ? matrixThemeColor(402) : WTHKTradeListCell::kSellColor);
    // The name is refitted on its own path and the status is the last label made; equal colours
    // show that the colour reaches both ends of the list.
    EXPECT_EQ(row->_EntrustStatusLabel->textColor(), row->_EntrustNameLabel->textColor());
  }
  auto hk = filled<WTHKTradeDealCell>(order());
  EXPECT_EQ(hk->_exchangeCodeLabel->text(), "HK");
  EXPECT_EQ(hk->_exchangeCodeLabel->backgroundColor(), HKTradeUtils::marketLogoColor(1));
  fnd::Value unlisted = order();
  // A missing 1003 reads as empty text, which must still overwrite both the badge's text and its
  // colour.
  unlisted.remove("1003");
  hk->setData(unlisted);  // a reused row shows nothing of the record before
  EXPECT_EQ(hk->_exchangeCodeLabel->text(), "");
  EXPECT_EQ(hk->_exchangeCodeLabel->backgroundColor(), gfx::Color::clear());
}

TEST_F(WTHKTradeListCellsTest, TheCancelButtonHandsItsRecordToTheCancelDelegate) {
  struct Page : WTHKTradeCancelCellDelegate {
    // Records 1042, a tag no label of the row shows, so a match means the full record was handed
    // over and not just the displayed texts.
    void positionAction(const fnd::Value& record) override { numbers.push_back(record.stringFor("1042")); }
    std::vector<std::string> numbers;
  };
  auto page = std::make_shared<Page>();
  fnd::Value r = order();
  r.set("1042", "H1003");
  auto row = filled<WTHKTradeCancelCell>(r);
  row->_WithdranalsOprationButton->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_TRUE(page->numbers.empty());  // no delegate yet: nothing happens
  // The row keeps only a weak reference; the local page pointer is what keeps the delegate alive
  // for the second tap.
  row->setCancelDelegate(page);
  row->_WithdranalsOprationButton->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // One entry, not two: the tap made before the delegate was set is dropped, not delivered later.
  EXPECT_EQ(page->numbers, std::vector<std::string>{"H1003"});
}

TEST_F(WTHKTradeListCellsTest, HeadersTitleTheirFourColumns) {
  auto titles = [](const std::shared_ptr<WTPositionHeaderView>& header) {
    std::vector<std::string> out;
    // Subviews come in the order they were added, which is left to right; anything that is not a
    // label is skipped.
    for (const auto& v : header->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) out.push_back(l->text());
    return out;
  };
  // As wide as the pinned screen, so header columns get the rows' width of 83.75.
  const gfx::Rect frame{0, 0, 375, 30};
  using V = std::vector<std::string>;
  EXPECT_EQ(titles(WTPositionHeaderView::make<WTHKTradeCancelHeaderView>(frame)), (V{"名称/时间", "价格/状态", "委托/成交", "操作"}));
  EXPECT_EQ(titles(WTPositionHeaderView::make<WTHKTradeEntrustHeaderView>(frame)), (V{"委托时间", "价格/均价", "数量/成交", "状态"}));
  EXPECT_EQ(titles(WTPositionHeaderView::make<WTHKTradeHistoryEntrustHeaderView>(frame)),
            (V{"委托日期", "价格/均价", "数量/成交", "状态"}));
  EXPECT_EQ(titles(WTPositionHeaderView::make<WTHKTradeDealHeaderView>(frame)), (V{"成交时间", "成交价", "成交量", "成交金额"}));
  EXPECT_EQ(titles(WTPositionHeaderView::make<WTHKTradeHistoryDealHeaderView>(frame)),
            (V{"成交日期", "成交价", "成交量", "成交金额"}));
  auto header = WTPositionHeaderView::make<WTHKTradeDealHeaderView>(frame);
  // The last subview is the fourth title, as long as the header adds nothing after its titles.
  auto last = std::dynamic_pointer_cast<ui::Label>(header->subviews().back());
  // Stops the test here if the cast fails, before the pointer is used below.
  ASSERT_TRUE(last);
  // x is 281.25, the same left edge as the status value in the order row, so the title and its
  // values line up.
  EXPECT_EQ(last->frame(), (gfx::Rect{30 + 3 * (335 / 4.0), 0, 335 / 4.0, 30}));
  EXPECT_EQ(last->textAlignment(), gfx::TextAlignment::Right);
}

}  // namespace yrk::wt_hk_trade_list_cells_test

// The deal list's header and rows: times or dates by the list type, fields by channel, the
// side's colour and picture, the quantity's absolute value and the computed amount.

#include "WTDealCellView.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace WTDealCellView_test {

// Fixes the screen at 375 wide, because rows take their columns from it. Channel and list type
// live in the shared data manager, so TearDown sets both back to 0, also after a failed check.
class WTDealCellViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
  }
  void TearDown() override {
    auto& data = DLDataManagement::sharedDLDataManagement();
    data.setYunLoginType(0);
    DLDataManagement_QVListType::setQvListType(data, 0);
    ui::Screen::setMetrics(saved, 1);
  }
  gfx::Size saved;
};

// Runs a table of records through one and the same cell, so a text, colour or side left over from
// the case before would show up as a failure.
TEST_F(WTDealCellViewTest, RowsByChannelAndListType) {
  const gfx::Color blue = gfx::Color::fromRGB(53, 114, 241);
  struct Case {
    const char* what;
    int32_t channel, listType;
    fnd::Value record;
    const char *name, *when, *quantity, *amount;
    bool buy;
    gfx::Color colour;
  };
  // Keys left out of a record are expected as empty text. The first case has no "1049", so its
  // amount is 200 × 8.50 = 1700.00; the gateway sell has a quantity of 500 but no amount, and
  // stays empty because only the socket channel computes one.
  const Case cases[] = {
      {"socket, today: amount computed", 0, 5,
       fnd::Value::dictionary({{"1026", "0"}, {"1037", "江岳银行"}, {"1046", "93005"}, {"1048", "8.50"}, {"1047", "-200"}}),
       "江岳银行", "93005", "200", "1700.00", true, matrixThemeColor(402)},
      {"socket, earlier days: the date", 0, 6,
       fnd::Value::dictionary({{"1026", "1"}, {"1045", "20250304"}, {"1047", "100"}, {"1049", "850.00"}}), "", "20250304",
       "100", "850.00", false, blue},
      {"open platform: clock time", 1, 5,
       fnd::Value::dictionary({{"entrust_bs", "1"}, {"stock_name", "A"}, {"business_time", "93005"},
                               {"business_amount", "300"}, {"business_balance", "9"}}),
       "A", "9:30:05", "300", "9", true, matrixThemeColor(402)},
      {"open platform, earlier days: occur_amount", 1, 6,
       fnd::Value::dictionary({{"entrust_bs", "2"}, {"init_date", "20250304"}, {"occur_amount", "-400"}}), "", "20250304",
       "400", "", false, blue},
      {"gateway: a sell ends in S", 2, 5,
       fnd::Value::dictionary({{"TRD_ID", "0S"}, {"SECU_NAME", "B"}, {"MATCHED_TIME", "145959"}, {"MATCHED_QTY", "500"}}),
       "B", "14:59:59", "500", "", false, blue},
      {"socket: a quantity beyond 32 bits is shown whole, not wrapped", 0, 5,
       fnd::Value::dictionary({{"1026", "1"}, {"1047", "-9876543210"}, {"1048", "1"}}), "", "", "9876543210",
       "9876543210.00", false, blue},
      {"gateway: neither B nor S takes the buy colour", 2, 5, fnd::Value::dictionary({{"TRD_ID", "0X"}}), "", "", "0", "",
       false, matrixThemeColor(402)},
  };
  // make also builds the content, which setData relies on: it writes to the labels without
  // checking that they exist.
  auto cell = WTPositionAccordionCell::make<WTDealCellView>("PositionAccordion");
  EXPECT_FALSE(cell->needExpand());
  auto& data = DLDataManagement::sharedDLDataManagement();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both settings come before setData, which reads them at the moment it runs.
    data.setYunLoginType(c.channel);
    DLDataManagement_QVListType::setQvListType(data, c.listType);
    cell->setData(c.record);
    EXPECT_EQ(cell->_DealNameLabel->text(), c.name);
    EXPECT_EQ(cell->_DealTimeLabel->text(), c.when);
    EXPECT_EQ(cell->_DealAmountLabel->text(), c.quantity);
    EXPECT_EQ(cell->_DealAssetsLabel->text(), c.amount);
    EXPECT_EQ(cell->isBuy(), c.buy);
    // One label is enough for the colour, as setData colours all five in the same loop.
    EXPECT_EQ(cell->_DealPriceLabel->textColor(), c.colour);
  }
}

TEST_F(WTDealCellViewTest, TheHeaderNamesTimesOrDates) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  // Builds a new header on each call, because the title is chosen while the header loads and does
  // not follow later changes. The first subview is the leftmost column, since the labels are added
  // from left to right. If it were no label, the empty string returned would fail the comparison
  // instead of crashing.
  auto firstTitle = [] {
    auto header = WTPositionHeaderView::make<WTDealHeadView>({0, 0, 375, 30});
    auto label = std::dynamic_pointer_cast<ui::Label>(header->subviews().front());
    return label ? label->text() : std::string();
  };
  DLDataManagement_QVListType::setQvListType(data, 6);
  EXPECT_EQ(firstTitle(), "成交日期");
  // Type 5 stands for any value other than 6 here, as the code tests for 6 alone.
  DLDataManagement_QVListType::setQvListType(data, 5);
  EXPECT_EQ(firstTitle(), "成交时间");
}

}  // namespace WTDealCellView_test
}  // namespace yrk

// The order list's header and rows: fields by channel, times or dates by the list type, the
// side's colour and picture, and the status names of each channel.

#include "WTEntrustCellView.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace WTEntrustCellView_test {

// The cells take the channel and the list type from the shared data manager and their widths from
// the main screen. The fixture fixes the screen before each test and sets the manager to channel 0
// and list type 0 afterwards, so that one test's settings do not reach the next.
class WTEntrustCellViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    // Must come before a cell is made, because loadContentView measures the screen while it places
    // the labels.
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

// One cell takes all the records in turn, as a reused table row would. Several records leave
// fields out and expect empty texts, so a label that kept its earlier text would fail.
TEST_F(WTEntrustCellViewTest, RowsByChannelAndListType) {
  const gfx::Color blue = gfx::Color::fromRGB(0, 0, 255);
  struct Case {
    const char* what;
    // Channels 1 and 2 choose the first two branches of setData, and 0 falls through to the last.
    int32_t channel, listType;
    fnd::Value record;
    const char *name, *when, *price, *average, *quantity, *dealt, *status;
    bool buy;
  };
  // List type 3 stands for the values other than 4. The second record carries both a date and a
  // time, which proves that the list type makes the choice and not the presence of a field. The
  // last one has status 2 on channel 0 and expects "2", since no name table is used there.
  const Case cases[] = {
      {"open platform buy, today: clock time, 8 is 已成", 1, 3,
       fnd::Value::dictionary({{"entrust_bs", "1"}, {"stock_name", "江岳银行"}, {"entrust_time", "93005"},
                               {"entrust_price", "8.50"}, {"business_price", "8.49"}, {"entrust_amount", "300"},
                               {"business_amount", "200"}, {"entrust_status", "8"}}),
       "江岳银行", "9:30:05", "8.50", "8.49", "300", "200", "已成", true},
      {"open platform, history: the date unchanged", 1, 4,
       fnd::Value::dictionary({{"entrust_bs", "2"}, {"entrust_date", "20250304"}, {"entrust_time", "93005"},
                               {"entrust_status", "6"}}),
       "", "20250304", "", "", "", "", "已撤", false},
      {"gateway sell: TRD_ID ends in S, 4 is 部成部撤", 2, 3,
       fnd::Value::dictionary({{"TRD_ID", "0S"}, {"SECU_NAME", "南屿银行"}, {"ORDER_TIME", "145959"}, {"PRICE", "5.10"},
                               {"MATCHED_PRICE", "5.09"}, {"QTY", "1000"}, {"MATCHED_QTY", "400"}, {"DCL_FLAG", "4"}}),
       "南屿银行", "14:59:59", "5.10", "5.09", "1000", "400", "部成部撤", false},
      {"gateway buy, history: ORDER_DATE", 2, 4,
       fnd::Value::dictionary({{"TRD_ID", "0B"}, {"ORDER_DATE", "20250305"}, {"DCL_FLAG", "3"}}), "", "20250305", "",
       "", "", "", "全部成交", true},
      {"gateway without TRD_ID: a sell", 2, 3, fnd::Value::dictionary({{"DCL_FLAG", "0"}}), "", "", "", "", "", "",
       "未发送", false},
      {"socket sell: time and status as the broker sent them", 0, 3,
       fnd::Value::dictionary({{"1026", "1"}, {"1037", "华澄银行"}, {"1039", "93005"}, {"1038", "20250306"},
                               {"1041", "3.20"}, {"1048", "0.00"}, {"1040", "500"}, {"1047", "0"}, {"1043", "已报"}}),
       "华澄银行", "93005", "3.20", "0.00", "500", "0", "已报", false},
      {"socket, history: 1038", 0, 4,
       fnd::Value::dictionary({{"1026", "0"}, {"1039", "93005"}, {"1038", "20250306"}, {"1043", "2"}}), "", "20250306",
       "", "", "", "", "2", true},
  };
  auto cell = WTPositionAccordionCell::make<WTEntrustCellView>("PositionAccordion");
  EXPECT_FALSE(cell->needExpand());
  auto& data = DLDataManagement::sharedDLDataManagement();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both settings must be in place before setData, which reads them during the call; a later
    // change would leave the row as it is.
    data.setYunLoginType(c.channel);
    DLDataManagement_QVListType::setQvListType(data, c.listType);
    cell->setData(c.record);
    EXPECT_EQ(cell->_EntrustNameLabel->text(), c.name);
    EXPECT_EQ(cell->_EntrustTimeLabel->text(), c.when);
    EXPECT_EQ(cell->_EntrustPriceLabel->text(), c.price);
    EXPECT_EQ(cell->_EntrustAveragePriceLabel->text(), c.average);
    EXPECT_EQ(cell->_EntrustAmountLabel->text(), c.quantity);
    EXPECT_EQ(cell->_DealAmountLabel->text(), c.dealt);
    EXPECT_EQ(cell->_EntrustStatusLabel->text(), c.status);
    EXPECT_EQ(cell->isBuy(), c.buy);
    // The buy colour is asked from the theme, as setData does, so the check does not depend on the
    // colour numbers behind 402.
    const gfx::Color colour = c.buy ? matrixThemeColor(402) : blue;
    for (const auto& l : {cell->_EntrustNameLabel, cell->_EntrustTimeLabel, cell->_EntrustPriceLabel,
                          cell->_EntrustAveragePriceLabel, cell->_EntrustAmountLabel, cell->_DealAmountLabel,
                          cell->_EntrustStatusLabel})
      EXPECT_EQ(l->textColor(), colour);
    // Compares the bitmap behind the images and not their size, so a buy picture on a sell row is
    // caught.
    EXPECT_TRUE(cell->_buySellImg->image().sharesBitmapWith(TradeArtwork::image(c.buy ? "QVbuy@2x.png" : "QVsell@2x.png")));
    EXPECT_EQ(cell->listdata(), c.record);
  }
}

TEST_F(WTEntrustCellViewTest, StatusNamesOfTheHttpChannels) {
  struct Case {
    const char* text;
    const char *open, *gateway;
  };
  // Each text goes through both tables, which would show up a swap. Place 5 has a name only for
  // the gateway and 9 only for the open platform, while 10 and -1 lie outside both and come back
  // unchanged.
  const Case cases[] = {
      {"0", "未报", "未发送"},     {"1", "待报", "已发送"},         {"2", "已报", "部分成交"},
      {"3", "已报待撤", "全部成交"}, {"4", "部成待撤", "部成部撤"}, {"5", "5", "全部撤单"},
      {"6", "已撤", "废单"},       {"7", "部成", "已报待撤"},       {"8", "已成", "部成待撤"},
      {"9", "废单", "9"},          {"10", "10", "10"},              {"-1", "-1", "-1"},
      // Read by the leading digits; a text without any reads as 0.
      {"8x", "已成", "部成待撤"},  {"A", "未报", "未发送"},          {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WTEntrustCellView::getStatus(c.text), c.open);
    EXPECT_EQ(WTEntrustCellView::jzyGetStatus(c.text), c.gateway);
  }
}

TEST_F(WTEntrustCellViewTest, TheHeaderNamesDatesForTheHistory) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  // Makes a new header on each call, because the captions are written when the header loads and do
  // not follow a later change of the list type.
  auto titles = [] {
    auto header = WTPositionHeaderView::make<WTEntrustHeadView>({0, 0, 375, 30});
    std::vector<std::string> texts;
    // Subviews come in the order they were added, so the texts run from the left caption to the
    // right one.
    for (const auto& view : header->subviews())
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text());
    return texts;
  };
  DLDataManagement_QVListType::setQvListType(data, 4);
  EXPECT_EQ(titles(), (std::vector<std::string>{"委托日期", "价格/均价", "数量/成交", "状态"}));
  // Only the first caption depends on the list type, so the other three are not compared again.
  DLDataManagement_QVListType::setQvListType(data, 3);
  EXPECT_EQ(titles().front(), "委托时间");
}

}  // namespace WTEntrustCellView_test
}  // namespace yrk

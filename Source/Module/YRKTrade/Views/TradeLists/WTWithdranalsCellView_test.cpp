// The cancellation row: fields and status names by channel, the side's colour and picture, the
// frames of its columns and button, and its "撤单" reaching the page that answers it.

#include "WTWithdranalsCellView.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"

namespace yrk {
namespace WTWithdranalsCellView_test {

// Fixes the screen at 375 x 667, because the row takes its column widths from the screen when it
// is built; each test therefore makes its cell after SetUp.
class WTWithdranalsCellViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
  }
  void TearDown() override {
    // The channel lives in a shared object that outlasts the test, so it is put to 0 here for
    // whatever runs next, also after a failed assertion.
    DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
    ui::Screen::setMetrics(saved, 1);
  }
  gfx::Size saved;
};

TEST_F(WTWithdranalsCellViewTest, RowsByChannel) {
  const gfx::Color blue = gfx::Color::fromRGB(0, 0, 255);
  struct Case {
    const char* what;
    int32_t channel;
    fnd::Value record;
    const char *name, *time, *price, *status, *quantity, *dealt;
    bool buy;
  };
  // The sparse records matter as much as the full ones: a missing field must show as an empty
  // label. Status "5" on channel 1 has no name and comes through as "5", and a gateway record
  // without "TRD_ID" must count as a sell.
  const Case cases[] = {
      {"open platform buy: a five-digit time with colons, 3 is 已报待撤", 1,
       fnd::Value::dictionary({{"entrust_bs", "1"}, {"stock_name", "江岳银行"}, {"entrust_time", "93005"},
                               {"entrust_price", "8.50"}, {"entrust_status", "3"}, {"entrust_amount", "300"},
                               {"business_amount", "0"}}),
       "江岳银行", "9:30:05", "8.50", "已报待撤", "300", "0", true},
      {"open platform sell: 5 has no name", 1,
       fnd::Value::dictionary({{"entrust_bs", "2"}, {"entrust_status", "5"}}), "", "", "", "5", "", "", false},
      {"gateway: 4 is 部成部撤, blue unless TRD_ID ends in B", 2,
       fnd::Value::dictionary({{"TRD_ID", "0S"}, {"SECU_NAME", "南屿银行"}, {"ORDER_TIME", "145959"},
                               {"PRICE", "5.10"}, {"DCL_FLAG", "4"}, {"QTY", "1000"}, {"MATCHED_QTY", "400"}}),
       "南屿银行", "14:59:59", "5.10", "部成部撤", "1000", "400", false},
      {"gateway buy", 2, fnd::Value::dictionary({{"TRD_ID", "0B"}, {"DCL_FLAG", "1"}}), "", "", "", "已发送", "", "",
       true},
      {"gateway without TRD_ID: a sell", 2, fnd::Value::dictionary({{"DCL_FLAG", "0"}}), "", "", "", "未发送", "", "",
       false},
      {"socket buy: time and status as sent", 0,
       fnd::Value::dictionary({{"1026", "0"}, {"1037", "华澄银行"}, {"1039", "93005"}, {"1041", "3.20"},
                               {"1043", "已报"}, {"1040", "500"}, {"1047", "0"}}),
       "华澄银行", "93005", "3.20", "已报", "500", "0", true},
      {"socket sell", 0, fnd::Value::dictionary({{"1026", "1"}, {"1043", "2"}}), "", "", "", "2", "", "", false},
  };
  // One row serves all the cases, as in a table that reuses it, so a text, colour or picture left
  // from the previous case makes the next one fail.
  auto cell = WTPositionAccordionCell::make<WTWithdranalsCellView>("PositionAccordion");
  EXPECT_FALSE(cell->needExpand());
  auto& data = DLDataManagement::sharedDLDataManagement();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before setData, which chooses the record's keys by the channel at that moment.
    data.setYunLoginType(c.channel);
    cell->setData(c.record);
    EXPECT_EQ(cell->_WithdranalsNameLabel->text(), c.name);
    EXPECT_EQ(cell->_WithdranalsTimeLabel->text(), c.time);
    EXPECT_EQ(cell->_WithdranalsPriceLabel->text(), c.price);
    EXPECT_EQ(cell->_WithdranalsStatusLabel->text(), c.status);
    EXPECT_EQ(cell->_WithdranalsAmountLabel->text(), c.quantity);
    EXPECT_EQ(cell->_DealAmountLabel->text(), c.dealt);
    EXPECT_EQ(cell->isBuy(), c.buy);
    // The buy colour is looked up from the theme as the row does it, so the test does not depend
    // on the colour's actual value.
    const gfx::Color colour = c.buy ? matrixThemeColor(402) : blue;
    for (const auto& l : {cell->_WithdranalsNameLabel, cell->_WithdranalsTimeLabel, cell->_WithdranalsPriceLabel,
                          cell->_WithdranalsStatusLabel, cell->_WithdranalsAmountLabel, cell->_DealAmountLabel})
      EXPECT_EQ(l->textColor(), colour);
    EXPECT_TRUE(
        cell->_buySellImg->image().sharesBitmapWith(TradeArtwork::image(c.buy ? "QVbuy@2x.png" : "QVsell@2x.png")));
    // The kept record must equal the one given, whichever of its fields the channel shows.
    EXPECT_EQ(cell->listdata(), c.record);
  }
}

TEST_F(WTWithdranalsCellViewTest, ColumnsUnderTheHeaderAndTheButtonInTheFourth) {
  // The frames are checked without a setData, since they are set when the row is built and do not
  // depend on a record.
  auto cell = WTPositionAccordionCell::make<WTWithdranalsCellView>("PositionAccordion");
  const double b = (375.0 - 30) / 4;
  // With c = 22 the two lines make 44, so the picture sits at (44 - 15) / 2 = 14.5.
  EXPECT_EQ(cell->_buySellImg->frame(), (gfx::Rect{5, 14.5, 15, 15}));
  EXPECT_EQ(cell->_WithdranalsNameLabel->frame(), (gfx::Rect{20, 4, b, 22}));
  EXPECT_EQ(cell->_WithdranalsStatusLabel->frame(), (gfx::Rect{b + 20, 22, b, 22}));
  EXPECT_EQ(cell->_DealAmountLabel->frame(), (gfx::Rect{2 * b + 20, 22, b, 22}));
  // With b = 86.25 this is x 298.75, width 71.25 and height 44 - 15 = 29.
  EXPECT_EQ(cell->_WithdranalsOprationButton->frame(), (gfx::Rect{3 * b + 40, 10, b - 15, 29}));
  EXPECT_EQ(cell->_WithdranalsOprationButton->currentTitle(), "撤单");
}

// Implements both interfaces: the first lets it be set as the row's delegate, the second is what
// iconAction finds by its cast.
struct Page : WTPositionActionDelegate, WTWithdranalsCellDelegate {
  void positionAction(const fnd::Value& record) override { asked.push_back(record); }
  std::vector<fnd::Value> asked;
};

TEST_F(WTWithdranalsCellViewTest, TheButtonHandsTheRecordToAPageThatAnswers) {
  auto cell = WTPositionAccordionCell::make<WTWithdranalsCellView>("PositionAccordion");
  // Holds a single field that the row has no label for, so its arrival shows that the record is
  // passed on whole and not rebuilt from the texts.
  const fnd::Value record = fnd::Value::dictionary({{"1042", "20250001"}});
  cell->setData(record);
  cell->iconAction();  // no delegate: nothing
  auto plain = std::make_shared<WTPositionActionDelegate>();
  cell->setPositionDelegate(plain);
  cell->iconAction();  // a delegate that does not answer: nothing
  auto page = std::make_shared<Page>();
  cell->setPositionDelegate(page);
  // Goes through the button's touch event, where the calls above used iconAction directly, so it
  // also checks that loadContentView connected the two.
  cell->_WithdranalsOprationButton->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // Fatal on a mismatch, because the next line reads the first element; exactly one entry also
  // shows that a single tap is reported once.
  ASSERT_EQ(page->asked.size(), 1u);
  EXPECT_EQ(page->asked[0], record);
}

}  // namespace WTWithdranalsCellView_test
}  // namespace yrk

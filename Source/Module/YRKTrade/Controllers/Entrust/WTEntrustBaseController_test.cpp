// The order form under the buy and sell pages, on the loopback trade gateway: the code followed
// as it is typed, pasted and cleared, the quote's precision, the refresh that runs only while an
// order page is in front, the form check before an order, and the quote held back out of session
// until the bar's refresh asks again.

#include <gtest/gtest.h>

#include "SimExchange.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace WTEntrustBaseController_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);
const std::string kBuy(WTEntrustBuyController::staticClassName());

class EntrustBaseTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }

  std::shared_ptr<WTEntrustBuyController> open(const std::string& code = "", bool loggedIn = true) {
    if (loggedIn) {
      EXPECT_TRUE(logIn());
    }
    auto page = std::dynamic_pointer_cast<WTEntrustBuyController>(YRKTradePages::make(kBuy));
    EXPECT_TRUE(page);
    if (!code.empty()) page->setStockCode(code);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  bool quoted(WTEntrustBuyController& page) {
    return until([&] { return page.priceData() && !page.availableAmountField()->text().empty(); });
  }
  size_t quotes() { return peers.gateway().receivedCount(11102); }
  // Everything the form shows of a security but its code.
  static std::vector<std::string> rest(WTEntrustBuyController& page) {
    return {page.stockNameField()->text(), page.priceField()->text(), page.availableAmountField()->text(),
            page.amountField()->text(), page.entrustPriceView()->priceLabels()[5]->text(),
            page.entrustPriceView()->highPriceVal()->text()};
  }
  static const std::vector<std::string>& empty() {
    static const std::vector<std::string> none(6, "");
    return none;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(EntrustBaseTest, TheCodeIsFollowedAsTypedPastedAndCleared) {
  // A handed code of five digits is not taken.
  auto page = open("60010");
  EXPECT_EQ(page->stockCodeField()->text(), "");
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "600100"));
  EXPECT_FALSE(page->stockCodeField()->isEditing());
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(quotes(), 1u);
  page->amountField()->setText("100");
  EXPECT_NE(rest(*page), empty());

  // A digit taken back empties all but the code and asks nothing.
  auto& keyboard = ui::Keyboard::shared();
  ASSERT_TRUE(page->stockCodeField()->becomeFirstResponder());
  ASSERT_TRUE(keyboard.deleteBackward());
  driver.runUntilIdle();
  EXPECT_EQ(page->stockCodeField()->text(), "60010");
  EXPECT_EQ(rest(*page), empty());

  // Seven pasted digits are cut to six, end the editing and ask nothing.
  auto& board = ui::Pasteboard::generalPasteboard();
  const auto saved = board.string();
  board.setString("6000001");
  ASSERT_TRUE(keyboard.selectAll());
  ASSERT_TRUE(keyboard.paste());
  if (saved)
    board.setString(*saved);
  else
    board.clear();
  driver.runUntilIdle();
  EXPECT_EQ(page->stockCodeField()->text(), "600000");
  EXPECT_FALSE(page->stockCodeField()->isEditing());
  pass(1);
  EXPECT_EQ(quotes(), 1u);

  // "清空" empties the code too; the refresh runs on until it finds no code, then stops.
  ASSERT_TRUE(page->stockCodeField()->becomeFirstResponder());
  ASSERT_TRUE(keyboard.selectAll());
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "600100"));
  ASSERT_TRUE(until([&] { return quotes() == 2 && !page->availableAmountField()->text().empty(); }));
  ASSERT_TRUE(page->updateTime());
  ASSERT_TRUE(driver.tap(*page->clearBtn()));
  EXPECT_EQ(page->stockCodeField()->text(), "");
  EXPECT_EQ(rest(*page), empty());
  EXPECT_TRUE(page->updateTime());
  pass(5.5);
  EXPECT_FALSE(page->updateTime());
  EXPECT_EQ(quotes(), 2u);

  // Leaving the page forgets what the stock page handed over.
  data->setWtfastCode("600100");
  data->setWtfastType("0");
  data->setWtfastPrice("10.00");
  data->setTradePrice("10.00");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  for (const std::string& handed : {data->wtfastCode(), data->wtfastType(), data->wtfastPrice(), data->tradePrice()})
    EXPECT_EQ(handed, "");
}

TEST_F(EntrustBaseTest, AQuoteOfThreeDecimalsStepsByAThousandth) {
  auto page = open("510100");
  ASSERT_TRUE(quoted(*page));
  const auto q = TradePeers::bookQuote(*exchange, "510100", kAt);
  ASSERT_TRUE(q);
  ASSERT_EQ(q->decimals, 3);
  EXPECT_EQ(page->priceField()->digit(), 3);
  EXPECT_FLOAT_EQ(page->priceField()->increment(), 0.001f);
  const std::string ask = WTDataHelper::formatNumberWithDigit(q->asks[0].first / 1000.0, 3);
  EXPECT_EQ(page->priceField()->text(), ask);
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[5]->text(), ask);
  page->priceField()->changeTextValue(*page->priceField()->upBtn());
  EXPECT_EQ(page->priceField()->text(), WTDataHelper::formatNumberWithDigit((q->asks[0].first + 1) / 1000.0, 3));
}

TEST_F(EntrustBaseTest, AQuoteAnsweredBehindAnotherPageStartsNoRefresh) {
  auto page = open();
  push(CMViewController::create<CMViewController>());
  page->stockCodeField()->setText("600100");
  page->requestMarket();
  ASSERT_TRUE(quoted(*page));
  EXPECT_FALSE(page->updateTime());
  pass(11);
  EXPECT_EQ(quotes(), 1u);
}

TEST_F(EntrustBaseTest, TheFormCheckNamesTheFirstMissingField) {
  auto page = open();
  struct Case {
    const char* account;
    const char* code;
    const char* price;
    const char* amount;
    const char* message;  // empty: the order's confirmation shows
  };
  const Case cases[] = {
      {"", "", "", "", "无股东账号信息，不能下单"},
      {"A123456789", "", "10.00", "100", "请输入股票代码"},
      {"A123456789", "600100", "", "100", "请输入委托价格"},
      {"A123456789", "600100", "10.00", "", "请输入数量"},
      {"A123456789", "60010", "10.00", "100", "股票代码必须为完整6位"},
      {"A123456789", "600100", "10.00", "100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    page->accountField()->setListData({c.account});
    page->stockCodeField()->setText(c.code);
    page->priceField()->setText(c.price);
    page->amountField()->setText(c.amount);
    ASSERT_TRUE(driver.tap(*page->submitBtn()));
    driver.runUntilIdle();
    if (*c.message) {
      auto alert = panel("提示信息");
      ASSERT_TRUE(alert);
      EXPECT_EQ(alert->message(), c.message);
      EXPECT_FALSE(panel("买入确认"));
      ASSERT_TRUE(tapIn("提示信息", "确定"));
    } else {
      EXPECT_FALSE(panel("提示信息"));
      ASSERT_TRUE(tapIn("买入确认", "取消"));
    }
  }
  EXPECT_EQ(peers.gateway().receivedCount(11116), 0u);
}

TEST_F(EntrustBaseTest, OutOfSessionTheQuoteWaitsUntilTheBarsRefreshAsksAgain) {
  // The accounts are known, the session is being renewed.
  ASSERT_TRUE(logIn());
  trade().setLoginStatus(1);
  auto page = open("600100", false);
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_TRUE(busy());
  pass(21);
  EXPECT_FALSE(busy());
  EXPECT_EQ(quotes(), 0u);

  trade().setLoginStatus(2);
  auto refresh = std::dynamic_pointer_cast<ui::Button>(ui::test::find(ui::test::Query::withIdentifier("EntrustRefresh")));
  ASSERT_TRUE(refresh);
  EXPECT_TRUE(refresh->imageForState(ui::ControlState::Normal));
  EXPECT_TRUE(refresh->imageForState(ui::ControlState::Highlighted));
  ASSERT_TRUE(driver.tap(*refresh));
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(quotes(), 1u);
}

}  // namespace WTEntrustBaseController_test
}  // namespace yrk::trade_test

// The Hong Kong broker order page against the loopback gateway and market server: reached from
// the Hong Kong menu, a Hong Kong code quoted 1.5 s after the last key with its price, tick,
// hands and maximum; a US code in US dollars; the confirmation and the entrust number; the
// broker's message confirmed, which sends the kept order once; an order without answer, which
// is unknown and not sent again; orders that may not go; how the Hong Kong forms read an order's
// answer.
#include <gtest/gtest.h>

#include "TradeGateway.h"
#include "WTEntrustPages.h"
#include "WTHKTradeEntrustController.h"
#include "testing/HongKongTestSupport.h"

namespace yrk::hong_kong_entrust_test {

TEST(HKOrderAnswers, ANumberPlacesTheOrderAMessageAloneAsksAndNeitherIsUnknown) {
  struct Case {
    const char *number, *message;
    HKOrderAnswer answer;
  };
  for (const Case& c : {Case{"G12", "", HKOrderAnswer::Placed},
                        // Placed with a message too: confirming it would place the order twice.
                        Case{"G12", "委托已受理", HKOrderAnswer::Placed},
                        Case{"", "汇率风险，是否继续委托？", HKOrderAnswer::Risk},
                        // Once shown as a success without number.
                        Case{"", "", HKOrderAnswer::Unknown}})
    EXPECT_EQ(hkOrderAnswer(c.number, c.message), c.answer) << c.number << " / " << c.message;
}

class HongKongEntrustTest : public hong_kong_test::HongKongTest {
 protected:
  std::shared_ptr<WTHKTradeEntrustController> openBuy(const char* title = "委托买入") {
    auto menu = logInToMenu();
    if (!menu) return nullptr;
    EXPECT_TRUE(driver.tap(*driver.findText(title)));
    until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5);
    pass(1);
    auto page = topAs<WTHKTradeEntrustController>();
    if (page) until([&] { return !busy(); }, 10);
    return page;
  }
  // Typed into the code field key by key, then the quote and the maximum waited for.
  void typeCode(WTHKTradeEntrustController& page, const std::string& code) {
    ASSERT_TRUE(driver.typeText(*page.codeField(), code));
    until([&] { return !page.maximumLabel()->text().empty(); }, 20);
    until([&] { return !busy(); }, 10);
  }
  void answer(int64_t button) {
    for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(v))
        if (auto b = panel->button(button)) {
          driver.tap(*b);
          break;
        }
    driver.runUntilIdle();
  }
  size_t heldOrders() { return peers.gateway().hongKong().account("hk8001").orders.size(); }
};

TEST_F(HongKongEntrustTest, AHongKongCodeIsQuotedAfterTheLastKeyWithItsTickHandsAndMaximum) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "委托买入");
  EXPECT_EQ(page->accountLabel()->text(), "hk8001");
  ASSERT_TRUE(driver.typeText(*page->codeField(), "00100"));
  EXPECT_EQ(page->currencyLabel()->text(), "港币");
  EXPECT_EQ(page->orderTypeList()->textField()->text(), "增强限价盘");  // "E" preferred
  pass(1.2);
  EXPECT_TRUE(page->nameLabel()->text().empty());  // not yet: 1.5 s after the last key
  until([&] { return !page->maximumLabel()->text().empty(); }, 20);
  EXPECT_EQ(page->nameLabel()->text(), "港湾控股");
  const double price = std::strtod(page->priceField()->text().c_str(), nullptr);
  EXPECT_GT(price, 0);
  // The tick of the band holding the latest price; a hand is the security's lot.
  const double step = HKTradeUtils::bandStep(page->priceIncrementData(), price);
  EXPECT_GT(step, 0);
  EXPECT_FLOAT_EQ(page->priceField()->increment(), float(step));
  EXPECT_EQ(page->priceView()->minPriceIncrementField()->text(), fnd::format("%.3f", step));
  EXPECT_EQ(page->priceView()->numberOfPerOneField()->text(), "100");
  const int64_t expected = int64_t(float(100000.0 / price / 100)) * 100;
  EXPECT_EQ(page->maximumLabel()->text(), std::to_string(expected));
  EXPECT_EQ(page->quoteTimer(), nullptr);  // only six-digit codes are refreshed by themselves
  // The keypad's half: whole hands.
  YRKKeyPadView pad;
  page->YRKKeyPadViewPosition(pad, 0.5);
  EXPECT_EQ(page->quantityField()->text(), std::to_string(expected / 2 / 100 * 100));
}

TEST_F(HongKongEntrustTest, AConfirmedOrderGoesOnceAndAnswersItsEntrustNumberOverAnEmptiedForm) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  page->quantityField()->setText("100");
  ASSERT_TRUE(driver.tap(*page->actionButton()));
  ASSERT_TRUE(alertSays("证券代码：00100\n证券名称：港湾控股\n委托方式：增强限价盘\n"));
  EXPECT_TRUE(alertSays("交易币种：港币\n委托数量：100\n是否确认买入?\n"));
  answer(1);
  ASSERT_TRUE(until([&] { return alertSays("委托下单成功，委托编号H"); }, 20)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(page->codeField()->text().empty());
  EXPECT_TRUE(page->quantityField()->text().empty());
  EXPECT_EQ(peers.gateway().receivedCount(15006), 1u);
  EXPECT_EQ(heldOrders(), 1u);
  for (const auto& check : peers.gateway().checks())
    if (check.function >= 15000) {
      EXPECT_TRUE(check.ok()) << check.function << ": " << check.problem;
    }
}

TEST_F(HongKongEntrustTest, ConfirmingTheBrokersMessageSendsTheKeptOrderOnceAndCancellingNothing) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{HKTradeSettings::kStyleKey, "0"}}),
                                          HKTradeSettings::kDefaultsKey);
  page->viewWillAppear(false);  // confirmation now off
  typeCode(*page, "00100");
  const double price = std::strtod(page->priceField()->text().c_str(), nullptr);
  for (int64_t button : {0, 1}) {
    page->codeField()->setText("00100");
    page->priceField()->setText(fnd::format("%.3f", price * 0.8));  // far from the market
    page->quantityField()->setText("100");
    const size_t sent = peers.gateway().receivedCount(15006);
    ASSERT_TRUE(driver.tap(*page->actionButton()));
    ASSERT_TRUE(until([&] { return alertSays(quillon::tradegateway::TradeGatewayHongKong::kDeviationMessage); }, 20));
    EXPECT_TRUE(page->codeField()->text().empty());  // emptied as the order went
    ASSERT_TRUE(page->keptOrder());
    answer(button);
    pass(2);
    EXPECT_EQ(peers.gateway().receivedCount(15006), sent + 1 + size_t(button));
  }
  ASSERT_TRUE(until([&] { return alertSays("委托下单成功"); }, 20));
  EXPECT_EQ(heldOrders(), 1u);
  EXPECT_FALSE(page->keptOrder());
}

TEST_F(HongKongEntrustTest, AnOrderWithoutAnswerIsUnknownPointsToTodaysOrdersAndIsNotSentAgain) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  page->quantityField()->setText("100");
  ASSERT_TRUE(driver.tap(*page->actionButton()));
  peers.gateway().setStopAnswering(true);
  answer(1);
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 30)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("当日委托"));
  EXPECT_FALSE(alertSays("委托下单成功"));
  peers.gateway().setStopAnswering(false);
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(15006), 1u);
  EXPECT_LE(heldOrders(), 1u);
}

TEST_F(HongKongEntrustTest, AUSCodeIsPricedInUSDollarsAndAShenzhenACodeIsNotSent) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  typeCode(*page, "qntr");
  EXPECT_EQ(page->codeField()->text(), "QNTR");
  EXPECT_EQ(page->currencyLabel()->text(), "美元");
  EXPECT_EQ(page->nameLabel()->text(), "Quanter Systems");
  EXPECT_EQ(page->splicingStockCode(), "NSQNTR");
  EXPECT_EQ(page->orderTypeList()->textField()->text(), "限价单");
  const double price = std::strtod(page->priceField()->text().c_str(), nullptr);
  // The Hong Kong dollars available, in US dollars at the gateway's 7.8.
  EXPECT_EQ(page->maximumLabel()->text(), std::to_string(int64_t(float(100000 / 7.8 / price))));

  page->codeField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->codeField(), "000001"));
  until([&] { return !page->nameLabel()->text().empty(); }, 20);
  page->priceField()->setText("10.00");
  page->quantityField()->setText("100");
  fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{HKTradeSettings::kStyleKey, "0"}}),
                                          HKTradeSettings::kDefaultsKey);
  page->viewWillAppear(false);
  const size_t sent = peers.gateway().receivedCount(15006);
  page->iconAction(0);
  EXPECT_TRUE(alertSays(TradeHKModel::kNoExchangeText));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(15006), sent);
}

TEST_F(HongKongEntrustTest, TheChecksRefuseAnIncompleteFormAndCodesTakeOnlyLettersDigitsAndPoints) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  EXPECT_FALSE(driver.typeText(*page->codeField(), "00 7"));
  EXPECT_FALSE(driver.typeText(*page->codeField(), "腾讯"));
  page->codeField()->setText("");
  struct Case {
    const char *code, *price, *quantity, *message;
  };
  for (const Case& c : {Case{"", "1", "100", "请输入证券代码"}, Case{"00100", "", "100", "请输入委托价格"},
                        Case{"00100", "1", "", "请输入买入数量"}, Case{"00100", "1", "0", "买入数量必须大于0"},
                        Case{"00100", "0", "100", "买入价格必须大于0"}}) {
    page->codeField()->setText(c.code);
    page->priceField()->setText(c.price);
    page->quantityField()->setText(c.quantity);
    EXPECT_FALSE(page->checkIsValid()) << c.message;
    EXPECT_TRUE(alertSays(c.message)) << c.message;
    answer(0);
  }
}

}  // namespace yrk::hong_kong_entrust_test

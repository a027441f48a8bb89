// The Hong Kong broker order page against the loopback gateway and market server: reached from
// the Hong Kong menu, a Hong Kong code quoted 1.5 s after the last key with its price, tick,
// hands and maximum; a US code in US dollars; the confirmation and the entrust number; the
// broker's message confirmed, which sends the kept order once; an order without answer, which
// is unknown and not sent again; orders that may not go; how the Hong Kong forms read an order's
// answer; a sell at the bid within the holding; a quick sell handed over before the login; an
// order without price; a mainland code's steps and refresh; the currencies of six-digit codes;
// a quote that comes after its code was changed; a US price typed before its quote.
#include <gtest/gtest.h>

#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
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
  // The panel's refresh button (under the code's keypad until it closes) asks the page for the
  // levels again.
  page->codeField()->resignFirstResponder();
  driver.runUntilIdle();
  const size_t levels = market.receivedCount(2940);
  auto refresh = std::dynamic_pointer_cast<ui::Button>(driver.find(ui::test::Query::withIdentifier("HKTradePriceRefresh")));
  ASSERT_TRUE(refresh);
  ASSERT_TRUE(driver.tap(*refresh));
  EXPECT_TRUE(until([&] { return market.receivedCount(2940) == levels + 1; }, 5));
  until([&] { return !busy(); }, 10);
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

TEST_F(HongKongEntrustTest, ASellIsPricedAtTheBestBidAndLimitedToTheHoldingOfTheCode) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(driver.tap(*driver.findText("委托卖出")));
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5));
  auto page = topAs<WTHKTradeEntrustController>();
  until([&] { return !busy(); }, 10);
  EXPECT_EQ(page->title(), "委托卖出");
  EXPECT_TRUE(driver.findText("卖出数量"));
  EXPECT_TRUE(driver.findText("可卖数量"));
  EXPECT_EQ(page->actionButton()->titleForState(ui::ControlState::Normal).value_or(""), "卖出");
  typeCode(*page, "00100");
  // hk8001 holds 2000 of 00100 (a lot of 100), all of them available.
  EXPECT_EQ(page->maximumLabel()->text(), "2000");
  EXPECT_EQ(page->priceField()->text(), page->priceView()->bidPriceField()->text());
  YRKKeyPadView pad;
  page->YRKKeyPadViewPosition(pad, 1.0 / 3);
  EXPECT_EQ(page->quantityField()->text(), "600");
  // 00200 is not held; the holdings are asked again for the new code.
  const size_t asked = peers.gateway().receivedCount(15002);
  page->codeField()->setText("");
  typeCode(*page, "00200");
  EXPECT_EQ(page->maximumLabel()->text(), "--");
  EXPECT_EQ(peers.gateway().receivedCount(15002), asked + 1);
  page->YRKKeyPadViewPosition(pad, 1);
  EXPECT_EQ(page->quantityField()->text(), "0");
}

TEST_F(HongKongEntrustTest, AQuickSellAskedBeforeTheLoginOpensQuotedWithItsCodeAndLeavingForgetsIt) {
  data->setTradeType("unloginmc");
  data->setTradeCode("00100");
  logInToMenu();  // the menu pushes the order page at once
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5)) << topName();
  auto page = topAs<WTHKTradeEntrustController>();
  EXPECT_EQ(page->title(), "委托卖出");
  EXPECT_TRUE(page->isFromQuickTrade());
  EXPECT_EQ(page->codeField()->text(), "00100");
  ASSERT_TRUE(until([&] { return page->maximumLabel()->text() == "2000"; }, 20));
  EXPECT_EQ(page->nameLabel()->text(), "港湾控股");
  EXPECT_EQ(page->orderTypeList()->textField()->text(), "增强限价盘");
  data->setWtfastCode("00100");
  data->setWtfastType("139");
  shell->nav->popViewController(false);
  pass(0.5);
  EXPECT_FALSE(page->isFromQuickTrade());
  for (const std::string& handed : {data->tradeType(), data->tradeCode(), data->wtfastCode(), data->wtfastType()})
    EXPECT_EQ(handed, "");
}

TEST_F(HongKongEntrustTest, AnOrderWithoutPriceHidesThePriceAndGoesWithAnEmptyPrice) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  ASSERT_FALSE(page->priceField()->isHidden());
  ASSERT_TRUE(driver.tap(*page->orderTypeList()->dropDownBtn()));
  auto row = driver.findText("竞价盘");
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  EXPECT_EQ(page->orderTypeList()->textField()->text(), "竞价盘");
  EXPECT_TRUE(page->priceField()->isHidden());
  EXPECT_FALSE(page->cantEditpriceField()->isHidden());
  EXPECT_FALSE(page->cantEditpriceField()->isEnabled());
  page->quantityField()->setText("100");
  ASSERT_TRUE(driver.tap(*page->actionButton()));
  ASSERT_TRUE(alertSays("委托方式：竞价盘\n交易币种：港币\n"));  // no price line
  answer(1);
  ASSERT_TRUE(until([&] { return alertSays("委托下单成功，委托编号H"); }, 20)) << ::testing::PrintToString(alertTexts());
  const std::string body = lastBody(15006, true);
  // Fields end in 0x01.
  EXPECT_NE(body.find("\x01" "1041=\x01"), std::string::npos) << body;
  EXPECT_NE(body.find("\x01" "1316=A\x01"), std::string::npos) << body;
}

TEST_F(HongKongEntrustTest, AMainlandCodeShowsCentsAndHundredsAndIsRefreshedEveryFiveSecondsUntilCleared) {
  // The public messages and advertisements asked on the market channel are answered, so that
  // their time-out does not cut the channel while the refreshes are counted.
  market.setEmptyAnswer(2996);
  market.setEmptyAnswer(2988);
  auto page = openBuy();
  ASSERT_TRUE(page);
  ASSERT_TRUE(driver.typeText(*page->codeField(), "600100"));
  // Six digits ask at once, without the wait of the shorter codes.
  ASSERT_TRUE(until([&] { return page->nameLabel()->text() == "江岳银行"; }, 0.5));
  until([&] { return !busy(); }, 10);
  EXPECT_EQ(page->currencyLabel()->text(), "人民币");
  EXPECT_EQ(page->priceField()->digit(), 2);
  EXPECT_FLOAT_EQ(page->priceField()->increment(), 0.01f);
  EXPECT_FLOAT_EQ(page->quantityField()->increment(), 100);
  const std::string price = page->priceField()->text();
  ASSERT_FALSE(price.empty());
  EXPECT_EQ(price.size() - price.find('.'), 3u) << price;  // two decimals
  EXPECT_EQ(page->priceView()->minPriceIncrementField()->text(), "0.01");
  EXPECT_TRUE(page->priceView()->numberOfPerOneLabel()->isHidden());
  ASSERT_TRUE(page->quoteTimer());
  const size_t levels = market.receivedCount(2940);
  // The market server counts a request once it has read it: waited for, a little after the tick.
  for (size_t refreshes : {1u, 2u}) {
    EXPECT_FALSE(passUntil([&] { return market.receivedCount(2940) > levels + refreshes - 1; }, 4.5));
    EXPECT_TRUE(until([&] { return market.receivedCount(2940) == levels + refreshes; }, 1));
  }
  EXPECT_EQ(page->priceField()->text(), price);  // a refresh leaves the price alone
  ASSERT_TRUE(driver.tap(*driver.findText("清空")));
  EXPECT_FALSE(page->quoteTimer());
  pass(10);
  EXPECT_EQ(market.receivedCount(2940), levels + 2);
}

TEST_F(HongKongEntrustTest, SixDigitCodesShowTheCurrencyTheyTradeIn) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  struct Case {
    const char *code, *currency;
  };
  for (const Case& c : {Case{"600100", "人民币"}, Case{"900901", "美元"}, Case{"200002", "港币"}}) {
    page->codeField()->setText("");
    const size_t asked = market.receivedCount(2939);
    ASSERT_TRUE(driver.typeText(*page->codeField(), c.code));
    EXPECT_EQ(page->currencyLabel()->text(), c.currency) << c.code;
    // The market server lists no B shares; the A share's quote sets the currency once more.
    ASSERT_TRUE(until([&] { return market.receivedCount(2939) > asked && !busy(); }, 20));
    pass(1);
    EXPECT_EQ(page->currencyLabel()->text(), c.currency) << c.code << " after its quote";
  }
}

TEST_F(HongKongEntrustTest, AQuoteAnsweringAfterTheCodeChangedIsDropped) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  // Every market answer waits until a second one is due, so the quote of 00100 comes only once
  // the code is 00200 and its own quote is asked.
  market.setJoinWrites(2);
  ASSERT_TRUE(driver.typeText(*page->codeField(), "00100"));
  ASSERT_TRUE(passUntil([&] { return market.receivedCount(2939) > 0; }, 3));
  pass(0.2);
  ASSERT_TRUE(driver.typeText(*page->codeField(), ""));  // the field again in focus
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward(3));
  ASSERT_TRUE(driver.typeText(*page->codeField(), "200"));
  ASSERT_EQ(page->codeField()->text(), "00200");
  passUntil([&] { return market.receivedCount(2939) > 1; }, 3);
  market.setJoinWrites(0);
  market.flushJoined();
  until([&] { return !page->maximumLabel()->text().empty(); }, 20);
  until([&] { return !busy(); }, 10);
  EXPECT_EQ(page->nameLabel()->text(), "维港地产");
  EXPECT_EQ(page->priceField()->text(), page->priceView()->askPriceField()->text());
  EXPECT_EQ(page->priceView()->numberOfPerOneField()->text(), "500");
  EXPECT_FLOAT_EQ(page->quantityField()->increment(), 500);
}

TEST_F(HongKongEntrustTest, AUSPriceTypedBeforeItsQuoteStepsByCents) {
  auto page = openBuy();
  ASSERT_TRUE(page);
  ASSERT_TRUE(driver.typeText(*page->codeField(), "qntr"));
  page->priceField()->setText("187.5");
  until([&] { return !page->maximumLabel()->text().empty(); }, 20);
  EXPECT_EQ(page->priceField()->text(), "187.5");
  EXPECT_FLOAT_EQ(page->priceField()->increment(), 0.01f);
}

}  // namespace yrk::hong_kong_entrust_test

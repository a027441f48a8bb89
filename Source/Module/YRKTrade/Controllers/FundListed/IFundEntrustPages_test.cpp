// The listed-fund subscription and redemption pages on the loopback trade gateway (its book on
// the simulated exchange at a fixed time): the look-up as the code is typed, the shareholder
// record the reply picks, the confirmation, the order under its 15-second timer (virtual
// clock), the answers, and the pages in both themes.

#include "IFundEntrustPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Render.h"
#include "YRKTradeDataInterface.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace IFundEntrustPages_test {

using quillon::peers::SimExchange;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class ListedFundTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }

  template <class Page>
  std::shared_ptr<Page> open(const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(std::string(Page::staticClassName())));
    EXPECT_TRUE(page) << Page::staticClassName();
    if constexpr (std::is_same_v<Page, IFundEntrustSG>)
      if (page && !code.empty()) page->setStockCode(code);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  bool looked(const IFundEntrustBase& page) {
    return until([&] { return !page.fundNameField()->text().empty() && !page.availableAmountField()->text().empty(); });
  }
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
    return nullptr;
  }
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }
  // Types the amount, taps the button and confirms.
  void order(IFundEntrustBase& page, const std::string& amount, const char* confirmTitle) {
    page.amountField()->setText(amount);
    ASSERT_TRUE(driver.tap(*page.submitButton()));
    driver.runUntilIdle();
    ASSERT_TRUE(panel(confirmTitle)) << testing::PrintToString(alertTexts());
    ASSERT_TRUE(tapIn(confirmTitle, "确定"));
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

// Subscription: typed code looked up once (the seventh digit is cut), the Shenzhen account picked,
// the available money, the confirmation's lines, the order's fields, the waiting alert, the
// contract number and the page left on its "返回".
TEST_F(ListedFundTest, SubscriptionLooksUpConfirmsAndPlacesTheOrder) {
  auto page = open<IFundEntrustSG>();
  EXPECT_EQ(page->title(), "场内申购");
  // A seventh digit typed into a full code keeps the first six.
  page->fundCodeField()->setText("159100");
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "7"));
  EXPECT_EQ(page->fundCodeField()->text(), "159100");
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_EQ(page->accountField()->textField()->text(), "0123456789");
  EXPECT_EQ(page->selectrow(), 1);
  EXPECT_EQ(page->availableAmountField()->text(), "500000.00");

  order(*page, "1000.5", "场内基金申购确认信息");
  EXPECT_TRUE(until([&] { return panel("提示信息") && alertSays("合同号为："); }));
  const std::string body = lastBody(12018);
  for (const char* field : {"1026=0\x01", "1021=2\x01", "1019=0123456789\x01", "1003=0\x01", "1036=159100\x01",
                            "1041=\x01", "1040=1000.5\x01"})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  EXPECT_FALSE(page->timerRunning());
  EXPECT_EQ(page->fundCodeField()->text(), "");
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_TRUE(until([&] { return top() != page; }));
}

TEST_F(ListedFundTest, ConfirmationLinesAndValidationMessages) {
  auto page = open<IFundEntrustSG>("159100");
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(page->fundCodeField()->text(), "159100");
  page->amountField()->setText("2000");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  auto confirm = panel("场内基金申购确认信息");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "基金名称：" + page->fundNameField()->text() +
                                    "\n申购金额：2000\n可用资金：500000.00\n   是否交易？\n");
  ASSERT_TRUE(tapIn("场内基金申购确认信息", "返回"));

  struct Case {
    const char* code;
    const char* amount;
    const char* text;
  };
  const Case cases[] = {
      {"", "100", "  基金代码和申购金额必须填写。"},
      {"15910", "", "  基金代码和申购金额必须填写。"},
      {"15910", "100", "  基金代码必须为完整的6位。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    page->fundCodeField()->setText(c.code);
    page->amountField()->setText(c.amount);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    EXPECT_TRUE(alertSays(c.text));
    ASSERT_TRUE(tapIn("提示信息", "返回"));
  }
  EXPECT_EQ(peers.gateway().receivedCount(12018), 0u);
}

// The amount field of the subscription takes digits with one point after a digit.
TEST(ListedFundAmount, TheAmountFilter) {
  const std::pair<const char*, bool> cases[] = {{"12.", true}, {"0.5", true}, {"100", true}, {"", true},
                                                {".5", false}, {"1.2.3", false}, {"1e3", false}, {"-1", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(IFundEntrustBase::isAmountText(text), ok) << text;
}

// The shareholder record a look-up picks, by type and master flag.
TEST_F(ListedFundTest, TheRecordTheReplyPicks) {
  auto page = open<IFundAtone>();
  auto record = [](const char* account, const char* type, const char* master) {
    auto r = std::make_shared<ShareholderInfo>();
    r->shareholderAccount = account;
    r->accountType = type;
    r->masterSlaveFlag = master;
    return fnd::Value(std::static_pointer_cast<fnd::Object>(r));
  };
  struct Case {
    const char* name;
    std::vector<fnd::Value> records;
    const char* type;
    int64_t chosen;
  };
  const Case cases[] = {
      {"master of the type wins", {record("A1", "3", "1"), record("S1", "2", ""), record("S2", "2", "1")}, "2", 2},
      {"no flags: the last of the type", {record("A1", "3", ""), record("S1", "2", ""), record("S2", "2", "")}, "2", 2},
      {"flags but none of the type: first of the type", {record("A1", "3", "1"), record("S1", "2", ""), record("S2", "2", "")}, "2", 1},
      {"type unknown, flags: record 0", {record("A1", "3", "1"), record("S1", "2", "")}, "9", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fnd::Value list = fnd::Value::array();
    for (const auto& r : c.records) list.append(r);
    trade().setShareholderAccountData(list);
    TRDPackageData11102 reply;
    reply.accountType = c.type;
    reply.stockName = "深市成长交易基金";
    page->setInfoData(reply);
    EXPECT_EQ(page->selectrow(), c.chosen);
    EXPECT_EQ(page->fundNameField()->text(), "深市成长交易基金");
  }
}

// The redemption's shares come from the position of the fund; a refusal keeps the form; a reply
// that never comes ends in the time-out note after 15 seconds; "返回" while waiting shows the
// "sent" note and stops the timer.
TEST_F(ListedFundTest, RedemptionTimerRefusalAndLateAnswers) {
  auto page = open<IFundAtone>();
  EXPECT_EQ(page->title(), "场内赎回");
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159100"));
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(page->availableAmountField()->text(), "20000");
  const std::string positions = lastBody(11146);
  EXPECT_NE(positions.find("1019=0123456789\x01" "1036=159100\x01" "1206=0\x01" "1277=1\x01"), std::string::npos);

  // Refused: the failure text, the form kept.
  order(*page, "30000", "场内基金赎回确认信息");
  ASSERT_TRUE(until([&] { return alertSays("可赎份额不足"); }));
  EXPECT_FALSE(page->timerRunning());
  EXPECT_EQ(page->amountField()->text(), "30000");
  EXPECT_EQ(page->fundCodeField()->text(), "159100");
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  // No answer: the waiting alert, then the time-out note at 15 seconds; the form is kept.
  peers.gateway().setStopAnswering(true);
  order(*page, "100", "场内基金赎回确认信息");
  EXPECT_TRUE(alertSays(IFundEntrustBase::kWaitingText));
  EXPECT_TRUE(page->timerRunning());
  pass(14);  // in steps of half a second
  EXPECT_FALSE(alertSays(IFundEntrustBase::kTimeOutText));
  EXPECT_TRUE(until([&] { return alertSays(IFundEntrustBase::kTimeOutText); }, 2));
  EXPECT_FALSE(alertSays(IFundEntrustBase::kWaitingText));
  EXPECT_FALSE(page->timerRunning());
  EXPECT_EQ(page->amountField()->text(), "100");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  peers.gateway().setStopAnswering(false);
}

TEST_F(ListedFundTest, BackWhileWaitingThenTheAnswer) {
  auto page = open<IFundAtone>();
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159100"));
  ASSERT_TRUE(looked(*page));
  peers.gateway().setStopAnswering(true);
  order(*page, "200", "场内基金赎回确认信息");
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_TRUE(alertSays(IFundEntrustBase::kSentText));
  EXPECT_FALSE(page->timerRunning());
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // Nothing more comes: the timer is gone.
  pass(16);
  EXPECT_FALSE(alertSays(IFundEntrustBase::kTimeOutText));
  peers.gateway().setStopAnswering(false);
}

// "返回" on the waiting alert does not take the order back: its answer, coming after the "sent"
// note, still shows the contract number.
TEST_F(ListedFundTest, AnAnswerAfterBackWhileWaitingStillShowsTheContractNumber) {
  auto page = open<IFundEntrustSG>("159100");
  ASSERT_TRUE(looked(*page));
  peers.gateway().setHoldAnswersOf(12018);
  order(*page, "1000", "场内基金申购确认信息");
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_TRUE(alertSays(IFundEntrustBase::kSentText));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); })) << testing::PrintToString(alertTexts());
  EXPECT_NE(page->okmsg()->message().find("合同号为："), std::string::npos);
  EXPECT_EQ(peers.gateway().receivedCount(12018), 1u);
}

// The account list of the redemption: a code shortened by a digit empties the shares and the
// name; the account picked in the list goes into the order with its own account type (the counter
// refuses it for a Shenzhen fund); back on the page, the first account is shown and marked again.
TEST_F(ListedFundTest, ThePickedAccountGoesWithItsOwnTypeAndAppearingMarksTheFirst) {
  auto page = open<IFundAtone>();
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159100"));
  ASSERT_TRUE(looked(*page));
  ASSERT_TRUE(page->fundCodeField()->becomeFirstResponder());
  ASSERT_TRUE(page->fundCodeField()->deleteBackward());
  driver.runUntilIdle();
  EXPECT_EQ(page->fundCodeField()->text(), "15910");
  EXPECT_EQ(page->availableAmountField()->text(), "");
  EXPECT_EQ(page->fundNameField()->text(), "");
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "0"));
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 2u);
  EXPECT_EQ(page->accountField()->selectedRow(), 1);

  ASSERT_TRUE(driver.tap(*page->accountField()->dropDownBtn()));
  auto row = ui::test::find(*page->accountField()->listView(), ui::test::Query::withText("A123456789"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  EXPECT_EQ(page->selectrow(), 0);
  EXPECT_EQ(page->accountField()->textField()->text(), "A123456789");
  order(*page, "100", "场内基金赎回确认信息");
  ASSERT_TRUE(until([&] { return alertSays("股东账号不存在"); }));
  EXPECT_NE(lastBody(12018).find("1026=1\x01" "1021=3\x01" "1019=A123456789\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  // Gone and back: the first account shown, and marked in its list.
  ASSERT_TRUE(driver.tap(*page->accountField()->dropDownBtn()));
  row = ui::test::find(*page->accountField()->listView(), ui::test::Query::withText("0123456789"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  ASSERT_EQ(page->accountField()->selectedRow(), 1);
  push(CMViewController::create<CMViewController>());
  EXPECT_EQ(page->fundCodeField()->text(), "");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(page->selectrow(), 0);
  EXPECT_EQ(page->accountField()->textField()->text(), "A123456789");
  EXPECT_EQ(page->accountField()->selectedRow(), 0);
  ASSERT_GE(page->mArray().size(), 2u);
  EXPECT_EQ(page->mArray()[1], "0123456789");
  EXPECT_EQ(page->accountTypeArray().size(), page->mArray().size());
}

// An account list longer than the form's rows opens over the button and below it, at 375 points
// wide, and its last account can be tapped there.
TEST_F(ListedFundTest, EveryAccountOfALongListCanBePicked) {
  ASSERT_TRUE(logIn());
  fnd::Value holders = fnd::Value::array();
  for (int i = 0; i < 12; ++i) {
    auto h = std::make_shared<ShareholderInfo>();
    h->shareholderAccount = fnd::format("%@", 7000000000 + i);
    h->accountType = i % 2 ? "2" : "3";
    holders.append(fnd::Value(std::static_pointer_cast<fnd::Object>(h)));
  }
  trade().setShareholderAccountData(holders);
  auto page = std::dynamic_pointer_cast<IFundEntrustRG>(YRKTradePages::make("IFundEntrustRG"));
  ASSERT_TRUE(page);
  show(CMViewController::create<CMViewController>());
  push(page);
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  ASSERT_EQ(page->mArray().size(), 12u);
  ASSERT_TRUE(driver.tap(*page->accountField()->dropDownBtn()));
  auto last = ui::test::find(*page->accountField()->listView(), ui::test::Query::withText("7000000011"));
  ASSERT_TRUE(last);
  const gfx::Rect inWindow = last->convertRectToView(last->bounds(), nullptr);
  EXPECT_GT(inWindow.maxY(), page->submitButton()->convertRectToView(page->submitButton()->bounds(), nullptr).maxY());
  ASSERT_TRUE(driver.tap(*last));
  EXPECT_EQ(page->selectrow(), 11);
  EXPECT_EQ(page->accountField()->textField()->text(), "7000000011");
  EXPECT_FALSE(page->accountField()->showList());
}

// A quote or an available amount that comes after its code left the field is dropped: it would
// name another fund and pick the account of its market, or fill the shares of an emptied form.
TEST_F(ListedFundTest, AnswersForACodeThatLeftTheFieldAreDropped) {
  auto page = open<IFundAtone>();
  // The quote comes after a digit was deleted.
  peers.gateway().setHoldAnswersOf(11102);
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159100"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) == 1; }));
  ASSERT_TRUE(page->fundCodeField()->becomeFirstResponder());
  ASSERT_TRUE(page->fundCodeField()->deleteBackward());
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(2);
  EXPECT_EQ(page->fundCodeField()->text(), "15910");
  EXPECT_EQ(page->fundNameField()->text(), "");
  EXPECT_EQ(page->accountField()->textField()->text(), "A123456789");
  EXPECT_EQ(peers.gateway().receivedCount(11146), 0u);

  // The shares come after the page went and came back, its form emptied.
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "0"));
  peers.gateway().setHoldAnswersOf(11146);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11146) == 1; }));
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(2);
  EXPECT_EQ(page->fundCodeField()->text(), "");
  EXPECT_EQ(page->availableAmountField()->text(), "");
}

// A page jump's code is filled in and looked up each time the subscription appears; a code of
// another length is left out, and so is any code while the account has no shareholder accounts.
// Leaving the page forgets the quick-trade code and type.
TEST_F(ListedFundTest, APresetCodeIsLookedUpEachTimeTheSubscriptionAppears) {
  struct Case {
    const char* what;
    const char* code;
    bool noShareholders;
    bool filled;
  };
  const Case cases[] = {
      {"six characters", "159100", false, true},
      {"five characters", "15910", false, false},
      {"seven characters", "1591001", false, false},
      {"no shareholder accounts", "159100", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = peers.gateway().receivedCount(11102);
    ASSERT_TRUE(logIn());
    if (c.noShareholders) trade().setShareholderAccountData(fnd::Value::array());
    auto page = std::dynamic_pointer_cast<IFundEntrustSG>(YRKTradePages::make("IFundEntrustSG"));
    ASSERT_TRUE(page);
    page->setStockCode(c.code);
    show(CMViewController::create<CMViewController>());
    push(page);
    if (c.filled) {
      ASSERT_TRUE(looked(*page));
      EXPECT_EQ(page->fundCodeField()->text(), c.code);
      push(CMViewController::create<CMViewController>());
      shell->nav->popViewController(false);
      ASSERT_TRUE(looked(*page));
      EXPECT_EQ(peers.gateway().receivedCount(11102), before + 2);
    } else {
      pass(1);
      EXPECT_EQ(page->fundCodeField()->text(), "");
      EXPECT_EQ(peers.gateway().receivedCount(11102), before);
    }
    data->setWtfastCode(c.code);
    data->setWtfastType("1");
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    EXPECT_EQ(data->wtfastCode(), "");
    EXPECT_EQ(data->wtfastType(), "");
    trade_test::resetTradeState();
  }
}

// Opened during the renewal of the session, the subscription waits under the progress display
// and looks its code up once the automatic re-login is through.
TEST_F(ListedFundTest, TheSubscriptionLooksUpAfterTheAutomaticReLogin) {
  ASSERT_TRUE(logIn());
  auto page = std::dynamic_pointer_cast<IFundEntrustSG>(YRKTradePages::make("IFundEntrustSG"));
  ASSERT_TRUE(page);
  page->setStockCode("159100");
  show(CMViewController::create<CMViewController>());
  trade().setLoginStatus(3);
  push(page);
  EXPECT_EQ(page->fundCodeField()->text(), "159100");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_EQ(page->fundNameField()->text(), "深市成长交易基金");
  EXPECT_TRUE(until([&] { return !busy(); }));
}

// The initial-offer page: entrust kind "2" on the fund's shareholder account; the counter refuses
// an initial offer of a listed fund out of its offer.
TEST_F(ListedFundTest, AnInitialOfferSubscriptionSendsEntrustKindTwo) {
  auto page = open<IFundEntrustRG>();
  EXPECT_EQ(page->title(), "场内认购");
  EXPECT_EQ(page->submitButton()->currentTitle(), "认 购");
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159300"));
  ASSERT_TRUE(looked(*page));
  EXPECT_EQ(page->fundNameField()->text(), "回环新兴产业ETF");
  order(*page, "5000", "场内基金认购确认信息");
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); }));
  EXPECT_FALSE(page->timerRunning());
  EXPECT_NE(lastBody(12018).find("1026=2\x01" "1021=2\x01" "1019=0123456789\x01" "1003=0\x01" "1036=159300\x01"
                                 "1041=\x01" "1040=5000\x01"),
            std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);

  auto again = open<IFundEntrustRG>();
  ASSERT_TRUE(driver.typeText(*again->fundCodeField(), "159100"));
  ASSERT_TRUE(looked(*again));
  order(*again, "100", "场内基金认购确认信息");
  ASSERT_TRUE(until([&] { return alertSays("该基金不在认购期"); }));
  EXPECT_EQ(again->amountField()->text(), "100");
}

// Mend: an answer that comes after the 15-second note takes the note's place with the real result,
// once.
TEST_F(ListedFundTest, ALateAnswerReplacesTheTimeOutNoteOnce) {
  auto page = open<IFundEntrustRG>();
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159300"));
  ASSERT_TRUE(looked(*page));
  // The order's answer is held past the page's wait (the request layer waits longer).
  trade().setRspTimeOut(60);
  peers.gateway().setHoldAnswersOf(12018);
  order(*page, "2000", "场内基金认购确认信息");
  ASSERT_TRUE(until([&] { return alertSays(IFundEntrustBase::kTimeOutText); }, 16));
  EXPECT_FALSE(page->okmsg());
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return page->okmsg() && page->okmsg()->isVisible(); })) << testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays(IFundEntrustBase::kTimeOutText));
  EXPECT_EQ(alertsShown(), 1u);
  EXPECT_NE(page->okmsg()->message().find("合同号为："), std::string::npos);
}

// Taken by the gateway, the connection cut before the answer: the order may stand, so the page
// says its outcome is unknown (not a plain failure) and keeps what was typed.
TEST_F(ListedFundTest, AnOrderWhoseAnswerIsLostHasAnUnknownOutcome) {
  auto page = open<IFundEntrustRG>();
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159300"));
  ASSERT_TRUE(looked(*page));
  peers.gateway().setCloseAfterTaking(12018);
  order(*page, "2000", "场内基金认购确认信息");
  ASSERT_TRUE(until([&] { return !alertSays(IFundEntrustBase::kWaitingText); }, 14));
  EXPECT_TRUE(alertSays("委托结果未知")) << testing::PrintToString(alertTexts());
  EXPECT_FALSE(page->timerRunning());
  EXPECT_FALSE(page->okmsg());
  EXPECT_EQ(page->fundCodeField()->text(), "159300");
  EXPECT_EQ(page->amountField()->text(), "2000");
  EXPECT_EQ(peers.gateway().receivedCount(12018), 1u);
}

// An answer without a contract number still ends the 15-second wait: the waiting alert closes,
// the timer stops and no time-out note follows.
TEST_F(ListedFundTest, AnAnswerWithoutAContractNumberStopsTheTimer) {
  auto page = open<IFundEntrustRG>();
  ASSERT_TRUE(driver.typeText(*page->fundCodeField(), "159300"));
  ASSERT_TRUE(looked(*page));
  peers.gateway().setHoldAnswersOf(12018);
  order(*page, "2000", "场内基金认购确认信息");
  ASSERT_TRUE(page->timerRunning());
  page->orderAnswered(std::make_shared<TRDSimplyResult>());
  EXPECT_FALSE(page->timerRunning());
  EXPECT_FALSE(alertSays(IFundEntrustBase::kWaitingText));
  pass(16);
  EXPECT_FALSE(alertSays(IFundEntrustBase::kTimeOutText)) << testing::PrintToString(alertTexts());
  EXPECT_FALSE(page->okmsg());
  peers.gateway().setHoldAnswersOf(0);
}

// The return key closes the keyboard of the code and the amount field (an unfinished code is not
// looked up by it).
TEST_F(ListedFundTest, ReturnEndsTheEdit) {
  auto page = open<IFundEntrustRG>();
  for (const auto& field : {page->fundCodeField(), page->rgAmountField()}) {
    SCOPED_TRACE(field->identifier());
    ASSERT_TRUE(driver.typeText(*field, "159"));
    ASSERT_TRUE(field->isEditing());
    EXPECT_TRUE(driver.tapReturn());
    EXPECT_FALSE(field->isEditing());
  }
  EXPECT_EQ(page->fundCodeField()->text(), "159");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
}

// Every field of the listed-fund pages takes only letters, digits and points, typed or pasted.
TEST_F(ListedFundTest, FieldsTakeOnlyLettersDigitsAndPoints) {
  auto page = open<IFundAtone>();
  struct ScopedPasteboard {
    ~ScopedPasteboard() { ui::Pasteboard::generalPasteboard().clear(); }
  } pasteboard;
  for (const auto& field : {page->fundCodeField(), page->amountField()}) {
    SCOPED_TRACE(field->identifier());
    field->setText("");
    for (const char* refused : {"-", " ", "中", ","}) EXPECT_FALSE(driver.typeText(*field, refused)) << refused;
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(field->becomeFirstResponder());
    ui::Pasteboard::generalPasteboard().setString("15 91");
    field->paste();
    EXPECT_EQ(field->text(), "") << "a pasted text with a blank";
    ui::Pasteboard::generalPasteboard().setString("1A.");
    EXPECT_TRUE(field->paste());
    EXPECT_EQ(field->text(), "1A.");
    field->resignFirstResponder();
    field->setText("");
  }
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
}

TEST_F(ListedFundTest, GoldensOfTheListedFundPages) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto page = std::dynamic_pointer_cast<IFundEntrustSG>(YRKTradePages::make("IFundEntrustSG"));
    ASSERT_TRUE(page);
    page->setStockCode("159100");
    show(CMViewController::create<CMViewController>());
    push(page);
    ASSERT_TRUE(looked(*page));
    page->amountField()->setText("10000");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("ListedFundSubscription_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
  // The initial offers while their orders wait for the answer (after the subscriptions, whose
  // available money they spend).
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    show(CMViewController::create<CMViewController>());
    // The initial offer while its order waits for the answer.
    auto offer = std::dynamic_pointer_cast<IFundEntrustRG>(YRKTradePages::make("IFundEntrustRG"));
    ASSERT_TRUE(offer);
    push(offer);
    ASSERT_TRUE(driver.typeText(*offer->fundCodeField(), "159300"));
    ASSERT_TRUE(looked(*offer));
    peers.gateway().setStopAnswering(true);
    order(*offer, "5000", "场内基金认购确认信息");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("ListedFundInitialOfferWaiting_" + themeName + ".png"), 8, 0.01))
        << themeName;
    ASSERT_TRUE(tapIn("提示信息", "返回"));
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    peers.gateway().setStopAnswering(false);
  }
}

}  // namespace IFundEntrustPages_test
}  // namespace yrk::trade_test

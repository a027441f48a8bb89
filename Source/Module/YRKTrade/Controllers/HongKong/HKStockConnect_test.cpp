// The southbound connect pages of an A-share login against the loopback gateway, whose connect
// desk quotes the simulated exchange: the menu's rows, the order form's code rule, quote, tick,
// quantity and estimate, the risk confirmation (one "确定", one order), a code the exchange does
// not list, cancelling from the list, the funds and holdings with a sale from a holding, and the
// keyboard avoidance of the Hong Kong forms.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "HKStockConnectPages.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "WTHKStockEntrustController.h"
#include "DLCoreDataCommon.h"
#include "WTMenuBases.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace HKStockConnect_test {

using quillon::peers::SimExchange;
namespace tg = quillon::tradegateway;

// The exchange's clock stands still at this moment, so quotes, order times and the golden pictures
// do not depend on when the tests run.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Gives each test a gateway with its own simulated exchange, and helpers that open pages, type
// codes and wait for quotes. Most tests log in first, then open a page by class name and compare
// what it shows with what the gateway received or would answer.
class ConnectTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  // The base sets up first; only then is the exchange handed to the peers, with a clock that
  // returns kAt each time.
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }
  // Makes the page by its class name and pushes it. A missing page or one of another class records
  // a failure and gives null, so callers check the pointer before they use it.
  template <class Page>
  std::shared_ptr<Page> open(const char* className, const fnd::Value& arguments) {
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(className, arguments));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a pointer.
    EXPECT_TRUE(page) << className;
    if (!page) return nullptr;
    // The first page of a test needs a navigation controller. The plain controller shown here
    // becomes the root that popToRootViewController goes back to.
    if (!shell->nav) show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  std::shared_ptr<WTHKStockEntrustController> form(int64_t direction) {
    return open<WTHKStockEntrustController>("WTHKStockEntrustController",
                                            fnd::Value::dictionary({{"entrustDirection", direction}}));
  }
  // Types a code into the form as a person does, one key at a time.
  void typeCode(WTHKStockEntrustController& page, const std::string& code) {
    // Emptied first, so the keys make up the whole code and typing the same code a second time is
    // a fresh entry.
    page.stockCodeField()->setText("");
    // A failing ASSERT leaves only this helper, not the calling test; the waits that follow in the
    // tests then fail in their turn.
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
    driver.runUntilIdle();
  }
  // The quantity is asked at the quoted price, so its text shows that the quote has come too. The
  // field has to be empty beforehand, or text from an earlier code would end the wait at once.
  bool quoted(WTHKStockEntrustController& page) {
    return until([&] { return !page.availableAmountField()->text().empty() && !busy(); }, 30);
  }
  // Counts the requests of one function that reached the gateway. Tests use it to prove that
  // something was sent once or not at all.
  size_t received(int function) { return peers.gateway().receivedCount(function); }
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

// Checks the menu's table without login or screen: each text must give a page of the right class
// that already holds its value.
TEST(HKStockConnectMenu, EveryRowOpensItsPageWithItsValue) {
  auto& registry = fnd::ClassRegistry::shared();
  // pageFor makes pages by class name, so the classes have to be registered before the first row
  // is tried.
  registerTradePages(registry);
  struct Case {
    const char *row, *className;
    int32_t direction, listType;
  };
  // The value that does not apply to a row is 0 here and is not checked, since the casts below
  // pick the direction for an order form and the list type for a list.
  for (const Case& c : {Case{"委托买入", "WTHKStockEntrustController", 0, 0}, Case{"委托卖出", "WTHKStockEntrustController", 1, 0},
                        Case{"委托撤单", "WTHKStockListController", 0, 1400},
                        Case{"资金股份", "HKStockAssetQueryController", 0, 1401},
                        Case{"当日委托", "WTHKStockListController", 0, 1402},
                        Case{"当日成交", "WTHKStockListController", 0, 1403},
                        Case{"历史委托", "WTHKStockListDateController", 0, 1404},
                        Case{"历史成交", "WTHKStockListDateController", 0, 1405},
                        Case{"交割单", "WTHKStockListDateController", 0, 1406}}) {
    auto page = HKStockMenu::pageFor(c.row);
    ASSERT_TRUE(page) << c.row;
    EXPECT_EQ(std::string(page->className()), c.className);
    if (auto form = std::dynamic_pointer_cast<WTHKStockEntrustController>(page)) {
      EXPECT_EQ(form->entrustDirection(), c.direction);
    }
    if (auto list = std::dynamic_pointer_cast<WTListBaseController>(page)) { EXPECT_EQ(list->listType(), c.listType); }
  }
  // The menu's own title is not a row, so it must open nothing.
  EXPECT_FALSE(HKStockMenu::pageFor("港股通"));
  // Nine, as many as the cases above. A row added to the menu without a case here fails this
  // check.
  EXPECT_EQ(HKStockMenu::rows().size(), 9u);
}

TEST(HKEntrustKeyboard, AFieldUnderTheKeyboardLiftsThePageByItsOverlap) {
  // (application frame height - 44 - 256) - field height - field bottom, when negative.
  struct Case {
    double height, fieldHeight, bottom, lift;
  };
  // With 460 the room is 460 - 44 - 256 = 160, less the field's 30 leaves 130. A bottom at 180
  // lies 50 too low and one at 145 lies 15 too low. With 647 the limit is 317, far below the
  // field.
  for (const Case& c : {Case{460, 30, 180, 50},   // 320 x 480: the quantity row
                        Case{460, 30, 145, 15},   // the price row
                        Case{460, 30, 130, 0},    // just clear
                        Case{460, 30, 131, 1},    // one point under
                        Case{647, 30, 180, 0}})   // 375 x 667: nothing moves
    EXPECT_DOUBLE_EQ(hkEntrustKeyboardLift(c.height, c.fieldHeight, c.bottom), c.lift)
        << c.height << " " << c.bottom;
}

// Carries the first row of the table above over to a real form: focus on the quantity lifts the
// view by 50, and leaving the field puts it back.
TEST_F(ConnectTest, OnASmallScreenTheQuantityFieldLiftsTheFormWhileItIsEdited) {
  // Set before the form is made, so that the page is laid out for the small screen from the start.
  ui::Screen::setMetrics({320, 480}, 1);  // the fixture puts the screen back
  ASSERT_TRUE(logIn());
  auto page = form(0);
  ASSERT_TRUE(page);
  driver.runUntilIdle();
  // The resting position is measured, not assumed to be 0, and the lift is compared against it.
  const double top = page->view()->frame().y();
  // The code field stays clear of the keyboard.
  ASSERT_TRUE(page->stockCodeField()->becomeFirstResponder());
  // Waiting a while is the only way to see that nothing moves; until() would return at once,
  // because the position is right already.
  pass(1);
  EXPECT_DOUBLE_EQ(page->view()->frame().y(), top);
  ASSERT_TRUE(page->amountField()->becomeFirstResponder());
  // The lift need not be complete when the focus changes, so the test waits until the frame
  // arrives at its place.
  EXPECT_TRUE(until([&] { return page->view()->frame().y() == top - 50; }));
  EXPECT_DOUBLE_EQ(page->liftedBy(), 50);
  page->amountField()->resignFirstResponder();
  EXPECT_TRUE(until([&] { return page->view()->frame().y() == top; }));
  EXPECT_DOUBLE_EQ(page->liftedBy(), 0);
}

// Follows one code through the buy form: four characters ask nothing, the fifth asks the quote,
// and the quote brings price, tick and quantity. A sixth character empties it all again.
TEST_F(ConnectTest, AFiveCharacterCodeLoadsTheQuoteTickQuantityAndEstimate) {
  ASSERT_TRUE(logIn());
  auto page = form(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "委托买入");
  // Only the connect account of the login is offered; the buy page has two kinds.
  EXPECT_EQ(page->accounts().numbers, std::vector<std::string>{"H880001017"});
  EXPECT_EQ(page->accountField()->textField()->text(), "港股通 H880001017");
  // Two kinds on a buy; the sell form in the next test has three.
  EXPECT_EQ(page->entrustTypeField()->list().size(), 2u);
  EXPECT_EQ(page->entrustTypeField()->textField()->text(), "增强限价");
  typeCode(*page, "0010");
  // Gives a request sent by mistake time to arrive before the count is checked to be 0.
  pass(1);
  EXPECT_EQ(received(12670), 0u);
  typeCode(*page, "00100");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(received(12670), 1u);
  // \x01 ends a field in the body. The literal is split after it because a hex escape takes every
  // hex digit that follows, so "\x011021" would be read as one escape.
  EXPECT_NE(lastBody(12670).find("1036=00100\x01" "1021=17\x01" "2315=3"), std::string::npos) << lastBody(12670);
  ASSERT_TRUE(page->stockInfoData());
  const fnd::Value info = *page->stockInfoData();
  EXPECT_EQ(page->stockNameField()->text(), "港湾控股");
  EXPECT_EQ(page->priceField()->text(), WTDataHelper::recordText(info["1167"]));  // the ask on a buy
  EXPECT_EQ(page->priceView()->getRatio(), tg::TradeGatewayConnect::kBuyRate);
  EXPECT_EQ(page->priceView()->perHandField()->text(), "100");
  // The tick depends on the price, so the expected one is looked up at the price the form shows,
  // in the increments the form itself received.
  const auto tick = TradeHKConnectModel::tickOf(page->priceIncrementData(), page->priceField()->text());
  ASSERT_TRUE(tick);
  EXPECT_EQ(page->priceView()->tickField()->text(), TradeHKConnectModel::tickText(*tick));
  // The field keeps its increment as a float, so the tick is narrowed before the comparison.
  EXPECT_FLOAT_EQ(page->priceField()->increment(), float(*tick));
  // The quantity the desk allows for the account's money at the price.
  const tg::TradeGatewayModel model = peers.gateway().model();
  // Puts the question straight to the desk, with the same account, code and price, and takes its
  // answer as the expected quantity. The test thus needs no fixed figure that would change with
  // the simulated data.
  const tg::Fields allowed = peers.gateway().connect().answer(
      12124, {{"1021", "17"}, {"1019", "H880001017"}, {"1036", "00100"}, {"1041", page->priceField()->text()},
              {"1028", "2"}, {"1026", "54"}},
      *model.account("880001"));
  // If the answer had no 1462, the form would be expected to show "-".
  EXPECT_EQ(page->availableAmountField()->text(), tg::valueOf(allowed, "1462").value_or("-"));
  ASSERT_TRUE(driver.typeText(*page->amountField(), "200"));
  // The estimate is expected from the very function of the model, so this checks that the form
  // passes it the quantity, the price and the buy rate, not the arithmetic.
  EXPECT_EQ(page->totalRMBCashField()->text(),
            TradeHKConnectModel::renminbiEstimate("200", page->priceField()->text(), tg::TradeGatewayConnect::kBuyRate));
  // A sixth character empties the form but the code and sends nothing.
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "1"));
  pass(1);
  // Still the one request of the fifth character.
  EXPECT_EQ(received(12670), 1u);
  EXPECT_EQ(page->stockNameField()->text(), "");
  EXPECT_EQ(page->priceField()->text(), "");
}

// A code the exchange does not list: the reply holds no record, and nothing of the stock before
// stays on the form (it once kept the earlier stock's record and filled the form from it).
TEST_F(ConnectTest, ACodeWithoutRecordForgetsTheStockBefore) {
  // The sell form is used here, so the test also covers the other price: a sale takes the bid,
  // 1156, where a buy takes the ask.
  ASSERT_TRUE(logIn());
  auto page = form(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->entrustTypeField()->list().size(), 3u);
  typeCode(*page, "00100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(page->stockInfoData());
  EXPECT_EQ(page->priceField()->text(), WTDataHelper::recordText((*page->stockInfoData())["1156"]));  // the bid
  typeCode(*page, "09999");
  // Waits for the second 12670 and not for quoted(), as an unlisted code brings no quantity to
  // wait for.
  ASSERT_TRUE(until([&] { return received(12670) == 2 && !busy(); }));
  // Leaves time for the reply to be handled after it arrived, so a late filling of the fields
  // would be seen.
  pass(0.5);
  // The optional has to be empty; a record left over would let a later step work with the stock
  // before.
  EXPECT_FALSE(page->stockInfoData());
  EXPECT_EQ(page->stockNameField()->text(), "");
  EXPECT_EQ(page->priceField()->text(), "");
  // The price view marks a missing latest price with "--", while the form's own fields become
  // empty.
  EXPECT_EQ(page->priceView()->latestField()->text(), "--");
}

// The desk answers with one risk after another: first the rate, then the limit. Each "确定" sends
// the order again, until the desk accepts it and the risk number goes back to 1.
TEST_F(ConnectTest, TheRiskConfirmationSendsTheOrderOncePerConfirmationWithTheNextNumber) {
  ASSERT_TRUE(logIn());
  auto page = form(0);
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(driver.typeText(*page->amountField(), "100"));
  // The button is found by its identifier, so the test does not depend on its text, which may
  // differ by direction.
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("HKStockEntrustSubmit"))));
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_NE(panel("提示信息")->message().find("委托方式：增强限价\n"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return panel("提示") != nullptr; }));
  EXPECT_EQ(panel("提示")->message(), tg::TradeGatewayConnect::kRateRisk);
  // The form went empty with the order; "确定" on the same alert twice sends one order.
  EXPECT_EQ(page->stockCodeField()->text(), "");
  // Holding the alert keeps it alive after the page has dropped or replaced it, so the second
  // click below still has a valid object.
  auto risk = page->lastAlert();
  // Calls the handler directly, as two quick taps on the same panel would. The first must send the
  // order and the second must be ignored.
  page->clickedButtonAtIndex(*risk, 1);
  page->clickedButtonAtIndex(*risk, 1);
  ASSERT_TRUE(until([&] { return received(12650) == 2 && !busy(); }));
  // The count was 2 a moment ago; half a second more would let a third order from the second click
  // arrive.
  pass(0.5);
  EXPECT_EQ(received(12650), 2u);
  // The confirmation moved the number from 1 to 2, which is what the last order's 6014=2 shows
  // below.
  EXPECT_EQ(page->riskNumber(), 2);
  ASSERT_TRUE(panel("提示"));
  EXPECT_EQ(panel("提示")->message(), tg::TradeGatewayConnect::kLimitRisk);
  ASSERT_TRUE(tapIn("提示", "确定"));
  ASSERT_TRUE(until([&] { return panel("详细信息") != nullptr; }));
  // Only the start of the order number is fixed; the digits after G are left open.
  EXPECT_NE(panel("详细信息")->message().find("委托下单成功，委托编号G"), std::string::npos);
  EXPECT_NE(lastBody(12650).find("6014=2\x01" "6015=1\x01" "1396=3\x01" "2315=3"), std::string::npos)
      << lastBody(12650);
  EXPECT_EQ(page->riskNumber(), 1);
  // The desk's own list counts here and not the messages: several 12650 were sent, yet just one
  // order was placed.
  EXPECT_EQ(peers.gateway().connect().account("880001").orders.size(), 1u);
}

// A sell page of a holding: "零股限价" shows the holding's odd shares, the other kinds its whole
// hands; a risk confirmation answered "取消" leaves the next order at risk number 1.
TEST_F(ConnectTest, ASellPageShowsTheOddSharesForOddLotsAndACancelledRiskStartsAgainAtOne) {
  ASSERT_TRUE(logIn());
  auto page = form(1);
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  ASSERT_TRUE(quoted(*page));
  // Asks the desk for the sell quantities as the form does, with 1026 as 55. The answer holds both
  // figures: 1462 for whole hands and 6066 for odd shares.
  const tg::TradeGatewayModel model = peers.gateway().model();
  const tg::Fields held = peers.gateway().connect().answer(
      12124, {{"1021", "17"}, {"1019", "H880001017"}, {"1036", "00100"}, {"1041", page->priceField()->text()},
              {"1028", "2"}, {"1026", "55"}},
      *model.account("880001"));
  const std::string whole = tg::valueOf(held, "1462").value_or("-"), odd = tg::valueOf(held, "6066").value_or("-");
  // If both were equal, the checks after each choice would pass even when the form never changed
  // its quantity.
  ASSERT_NE(whole, odd);
  EXPECT_EQ(page->availableAmountField()->text(), whole);
  // Opens the drop-down, taps the row with the given text and checks that the field took it over.
  // An ASSERT in here ends only the lambda.
  auto choose = [&](const std::string& kind) {
    ASSERT_TRUE(driver.tap(*page->entrustTypeField()->dropDownBtn()));
    auto list = page->entrustTypeField()->listView();
    ASSERT_TRUE(list);
    auto row = ui::test::find(*list, ui::test::Query::withText(kind));
    ASSERT_TRUE(row) << kind;
    ASSERT_TRUE(driver.tap(*row));
    driver.runUntilIdle();
    EXPECT_EQ(page->entrustTypeField()->textField()->text(), kind);
  };
  // Each choice asks the quantity again; its answer shows what the kind sells.
  const size_t asked = received(12124);
  choose("零股限价");
  EXPECT_TRUE(until([&] { return page->availableAmountField()->text() == odd; }));
  choose("竞价限价");
  EXPECT_TRUE(until([&] { return page->availableAmountField()->text() == whole; }));
  // One request for each choice; a third would mean that something else asked too.
  EXPECT_EQ(received(12124), asked + 2);

  ASSERT_TRUE(driver.typeText(*page->amountField(), "100"));
  // The second round repeats the order after a cancelled risk. If the number were not put back,
  // its body would no longer hold 6014=1.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const size_t orders = received(12650);
    // Sending the order emptied the form, so the second round has to type code and quantity again.
    // In the first round both are already there.
    if (round == 1) {
      typeCode(*page, "00100");
      ASSERT_TRUE(until([&] { return !page->priceField()->text().empty() && !busy(); }));
      ASSERT_TRUE(driver.typeText(*page->amountField(), "100"));
    }
    ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("HKStockEntrustSubmit"))));
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    ASSERT_TRUE(until([&] { return panel("提示") != nullptr && !busy(); }));
    // One order from the first "确定"; the risk panel has not been answered yet.
    EXPECT_EQ(received(12650), orders + 1);
    EXPECT_NE(lastBody(12650).find("1026=1\x01"), std::string::npos) << lastBody(12650);
    EXPECT_NE(lastBody(12650).find("6014=1\x01" "6015=1\x01" "1396=1\x01"), std::string::npos) << lastBody(12650);
    ASSERT_TRUE(tapIn("提示", "取消"));
    EXPECT_EQ(page->riskNumber(), 1);
    pass(0.5);
    // "取消" must send nothing, and half a second has passed for an order that should not come.
    EXPECT_EQ(received(12650), orders + 1);
  }
}

// The connection drops once the gateway took the order: its outcome is unknown, the page says so
// and never claims it placed, and the reconnected channel does not send it again.
TEST_F(ConnectTest, ALostOrderAnswerIsUnknownAndTheOrderIsNotSentAgain) {
  ASSERT_TRUE(logIn());
  auto page = form(0);
  ASSERT_TRUE(page);
  typeCode(*page, "00100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(driver.typeText(*page->amountField(), "100"));
  // Set only after the quote, right before the order, so that the answer lost is that of 12650.
  // The gateway still counts the request, because it closes after taking it.
  peers.gateway().setCloseAfterTaking(12650);
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("HKStockEntrustSubmit"))));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // A longer limit than elsewhere, as the page can only speak once the broken connection has been
  // noticed.
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 60)) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays("委托下单成功"));
  // Five seconds let the channel reconnect. A request repeated after that would raise the count to
  // 2.
  pass(5);
  EXPECT_EQ(received(12650), 1u);
}

// Takes an order from the cancel list to its reload, then a holding from the assets page to a
// filled sell form. At the end the requests sent on the way are checked for their form.
TEST_F(ConnectTest, TheCancellableOrderIsCancelledOnceAndTheHoldingSells) {
  ASSERT_TRUE(logIn());
  auto& desk = peers.gateway().connect();
  const tg::TradeGatewayModel model = peers.gateway().model();
  const auto* account = model.account("880001");
  ASSERT_TRUE(account);
  // Reads the bid, 1156, as the price for the order below. A buy at the bid rests on the desk, so
  // it is there to be cancelled.
  const tg::Fields info = desk.answer(12670, {{"1036", "00100"}, {"1021", "17"}, {"2315", "3"}}, *account);
  const tg::Fields placed =
      desk.answer(12650, {{"1026", "0"}, {"1021", "17"}, {"1019", "H880001017"}, {"1036", "00100"},
                          {"1041", tg::valueOf(info, "1156").value_or("")}, {"1040", "100"}, {"6014", "2"},
                          {"6015", "1"}, {"1396", "3"}, {"2315", "3"}},
                  *account);
  // 1042 is present only if the desk took the order; otherwise the message prints its reason from
  // 21009 and the price used.
  ASSERT_TRUE(tg::valueOf(placed, "1042")) << tg::valueOf(placed, "21009").value_or("") << " " << tg::valueOf(info, "1156").value_or("");
  auto list = open<WTHKStockListController>("WTHKStockListController", fnd::Value::dictionary({{"listType", 1400}}));
  ASSERT_TRUE(list && until([&] { return list->stockGridView()->responseData().count() == 1 && !busy(); }));
  EXPECT_EQ(list->title(), "委托撤单");
  // The handler ignores its row argument and reads the grid's selected row for the text. A tap
  // would have selected it; calling the handler directly needs this line.
  list->stockGridView()->setSelectedRow(0);
  list->gridViewDidSelectRowAtIndex(*list->stockGridView(), 0);
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr; }));
  EXPECT_EQ(panel("提示信息")->message(), "撤单请求已提交");
  EXPECT_EQ(received(12652), 1u);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // The list empties only after the answer is closed, since closing it is what loads the first
  // page again.
  ASSERT_TRUE(until([&] { return list->stockGridView()->responseData().count() == 0 && !busy(); }));
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  auto assets = open<HKStockAssetQueryController>("HKStockAssetQueryController",
                                                  fnd::Value::dictionary({{"listType", 1401}}));
  ASSERT_TRUE(assets && until([&] { return assets->stockGridView()->responseData().count() == 2 && !busy(); }));
  EXPECT_EQ(assets->title(), "资金份额");
  EXPECT_EQ(assets->assetsTable()->items().size(), 6u);
  // Six items, two to a row, make 3 rows of 28. That is less than 120, so the grid below stays at
  // kGridTop.
  EXPECT_DOUBLE_EQ(assets->assetsTable()->frame().height(), 84);
  EXPECT_DOUBLE_EQ(assets->stockGridView()->frame().y(), HKStockAssetQueryController::kGridTop);
  EXPECT_EQ(assets->assetsTableValueOfIdentifier(*assets->assetsTable(), "1028"), "人民币");
  // Row 0 is the holding of 00100; its code is taken from the record and must turn up in the sell
  // form.
  assets->gridViewDidSelectRowAtIndex(*assets->stockGridView(), 0);
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "卖出"));
  auto sell = topAs<WTHKStockEntrustController>();
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->entrustDirection(), 1);
  EXPECT_EQ(sell->stockCodeField()->text(), "00100");
  ASSERT_TRUE(until([&] { return sell->stockInfoData().has_value() && !busy(); }));
  // The gateway keeps a check for the requests it received. Those of the functions 12650 to 12680
  // must have passed, and a failure prints the function and the problem.
  for (const auto& c : peers.gateway().checks())
    if (c.function >= 12650 && c.function <= 12680) { EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem; }
}

// Orders resting on the desk for the logged-in account: `count` buys of a hand of 00100 at the bid.
void placeRestingOrders(quillon::tradegateway::TradeGateway& gateway, int count) {
  // The orders go straight to the desk without a form, so the tests that need several are quick
  // and meet no risk alerts.
  auto& desk = gateway.connect();
  const tg::TradeGatewayModel model = gateway.model();
  const auto* account = model.account("880001");
  ASSERT_TRUE(account);
  // Quoted once before the loop, so all the orders rest at the same price.
  const tg::Fields info = desk.answer(12670, {{"1036", "00100"}, {"1021", "17"}, {"2315", "3"}}, *account);
  for (int i = 0; i < count; ++i) {
    const tg::Fields placed =
        desk.answer(12650, {{"1026", "0"}, {"1021", "17"}, {"1019", "H880001017"}, {"1036", "00100"},
                            {"1041", tg::valueOf(info, "1156").value_or("")}, {"1040", "100"}, {"6014", "2"},
                            {"6015", "1"}, {"1396", "3"}, {"2315", "3"}},
                    *account);
    // A refused order ends this helper only; the callers notice it because their lists do not
    // reach the expected count.
    ASSERT_TRUE(tg::valueOf(placed, "1042")) << tg::valueOf(placed, "21009").value_or("");
  }
}

// The shown cell of a grid row (the rows drawn on the window), for a tap.
std::shared_ptr<CMMatrixCellView> rowCell(WTGridView& grid, int64_t row) {
  // Null when the row is not drawn, or when it has fewer than two cells. The callers assert the
  // result before they tap it.
  auto r = grid.listView()->rowCellAt(row);
  return r && r->matrixCells().size() > 1 ? r->matrixCells()[1] : nullptr;
}

// Every row of the menu, tapped as a person taps it, pushes a new page of its kind with its
// value; going back shows the menu as it was. The title the opener gave stays, else "港股通".
TEST_F(ConnectTest, EveryMenuRowTappedPushesANewPageAndBackReturnsToTheMenu) {
  ASSERT_TRUE(logIn());
  // The empty title walks through all rows and must turn into "港股通". The second one only checks
  // that a given title survives.
  for (const std::string given : {"", "港股通交易"}) {
    SCOPED_TRACE(given);
    auto menu = std::dynamic_pointer_cast<HKStockMenu>(WTMenuBases::page("HKStockMenu"));
    ASSERT_TRUE(menu);
    menu->setTitle(given);
    if (!shell->nav) show(CMViewController::create<CMViewController>());
    push(menu);
    driver.runUntilIdle();
    EXPECT_EQ(menu->title(), given.empty() ? "港股通" : given);
    // The rows do not depend on the title, so they are tapped in the first pass only.
    if (!given.empty()) {
      shell->nav->popToRootViewController(false);
      driver.runUntilIdle();
      continue;
    }
    struct Case {
      const char *row, *className;
      int32_t value;  // the direction of an order page, the list type of a list
    };
    for (const Case& c : {Case{"委托买入", "WTHKStockEntrustController", 0}, Case{"委托卖出", "WTHKStockEntrustController", 1},
                          Case{"委托撤单", "WTHKStockListController", 1400},
                          Case{"资金股份", "HKStockAssetQueryController", 1401},
                          Case{"当日委托", "WTHKStockListController", 1402},
                          Case{"当日成交", "WTHKStockListController", 1403},
                          Case{"历史委托", "WTHKStockListDateController", 1404},
                          Case{"历史成交", "WTHKStockListDateController", 1405},
                          Case{"交割单", "WTHKStockListDateController", 1406}}) {
      SCOPED_TRACE(c.row);
      ui::ViewControllerPtr first;
      // Each row is tapped twice to show that the second tap makes a new page and does not bring
      // back the first.
      for (int round = 0; round < 2; ++round) {
        auto row = driver.find(ui::test::Query::withText(c.row));
        ASSERT_TRUE(row);
        ASSERT_TRUE(driver.tap(*row));
        // Waits for the push to take effect before the top page is read; otherwise it could still
        // be the menu.
        ASSERT_TRUE(until([&] { return shell->nav->topViewController() != menu; }, 10));
        auto page = shell->nav->topViewController();
        EXPECT_EQ(std::string(page->className()), c.className);
        if (auto order = std::dynamic_pointer_cast<WTHKStockEntrustController>(page)) {
          EXPECT_EQ(order->entrustDirection(), c.value);
          EXPECT_EQ(order->title(), c.value == 1 ? "委托卖出" : "委托买入");
          EXPECT_EQ(order->entrustTypeField()->list().size(), c.value == 1 ? 3u : 2u);
        } else if (auto list = std::dynamic_pointer_cast<WTListBaseController>(page)) {
          EXPECT_EQ(list->listType(), c.value);
          // The funds page is the exception: its row says "资金股份", its title "资金份额". The other
          // lists carry the text of their row.
          EXPECT_EQ(list->title(), c.value == 1401 ? std::string("资金份额") : std::string(c.row));
        }
        // In the first round `first` is null. In the second it still holds the earlier page, so
        // that page's address cannot be reused by the new one.
        EXPECT_NE(page, first);
        first = page;
        // Lets the page's requests finish before it is popped, so that none of them runs on into
        // the next row.
        until([&] { return !busy(); });
        shell->nav->popViewController(false);
        ASSERT_TRUE(until([&] { return shell->nav->topViewController() == menu; }, 10));
        // A panel left by a page's answer would lie over the menu and take the next tap.
        for (const auto& alert : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
          if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(alert)) p->removeFromSuperview();
      }
    }
    EXPECT_EQ(menu->title(), "港股通");
    EXPECT_EQ(menu->menuData(), HKStockMenu::rows());
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// A tapped row of today's orders, today's deals or the order history shows its fields only;
// the cancel list's shows them with "撤单".
TEST_F(ConnectTest, ATappedRowShowsItsFieldsAndOnlyTheCancelListOffersTheCancel) {
  ASSERT_TRUE(logIn());
  placeRestingOrders(peers.gateway(), 1);
  struct Case {
    const char* className;
    int32_t listType;
    bool cancels;
  };
  for (const Case& c : {Case{"WTHKStockListController", 1400, true}, Case{"WTHKStockListController", 1402, false},
                        Case{"WTHKStockListDateController", 1404, false}}) {
    SCOPED_TRACE(c.listType);
    // A quick trade's code is used once: today's lists forget it as they appear.
    data->setWtfastCode("00100");
    data->setWtfastType("110148");
    auto list = open<WTListBaseController>(c.className, fnd::Value::dictionary({{"listType", c.listType}}));
    driver.runUntilIdle();
    // The comparison goes through std::string, since two char pointers would be compared by
    // address. The dated list has no such clearing and must leave the values alone.
    EXPECT_EQ(data->wtfastCode(), c.className == std::string("WTHKStockListController") ? "" : "00100");
    EXPECT_EQ(data->wtfastType(), c.className == std::string("WTHKStockListController") ? "" : "110148");
    ASSERT_TRUE(list && until([&] { return list->stockGridView()->responseData().count() > 0 && !busy(); }));
    driver.runUntilIdle();
    // Taps the drawn cell and not the handler, so the grid's own selection is part of the test.
    auto cell = rowCell(*list->stockGridView(), 0);
    ASSERT_TRUE(cell && driver.tap(*cell));
    driver.runUntilIdle();
    const std::string fields = list->stockGridView()->getShowMessage();
    // The grid's text is first proved to hold the code of the first record. Only then is it used
    // as the expected message of the panel.
    EXPECT_NE(fields.find("证券代码:" + WTDataHelper::recordText(list->stockGridView()->responseData()[size_t(0)]["1036"]) + "\n"),
              std::string::npos)
        << fields;
    auto shown = panel(c.cancels ? "详细信息" : "提示信息");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message(), fields);
    // The search gives null when there is no such button, so the comparison covers both ways: it
    // must be there for 1400 and absent for the others.
    EXPECT_EQ(ui::test::find(*shown, ui::test::Query::withText("撤单")) != nullptr, c.cancels);
    ASSERT_TRUE(tapIn(shown->title(), c.cancels ? "取消" : "确定"));
    // The cancel list's panel was left with "取消", which must not send a cancel.
    EXPECT_EQ(received(12652), 0u);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// A cancel from the second page of the cancel list: once its answer is closed the list asks
// for its first page again.
TEST_F(ConnectTest, ACancelFromTheSecondPageAsksTheFirstPageAgain) {
  ASSERT_TRUE(logIn());
  // One more than a page of 15, so the second page holds a single order.
  placeRestingOrders(peers.gateway(), 16);
  auto list = open<WTHKStockListController>("WTHKStockListController", fnd::Value::dictionary({{"listType", 1400}}));
  ASSERT_TRUE(list && until([&] { return list->stockGridView()->responseData().count() == 15 && !busy(); }));
  EXPECT_EQ(list->stockGridView()->totalCount(), 16);
  list->stockGridView()->pullToNextPage();
  ASSERT_TRUE(until([&] { return list->stockGridView()->responseData().count() == 1 && !busy(); }));
  // 1206 is the position of the first row asked for, counted from 0, so the second page starts at
  // 15.
  EXPECT_NE(lastBody(12656).find("1206=15\x01"), std::string::npos) << lastBody(12656);
  driver.runUntilIdle();
  auto cell = rowCell(*list->stockGridView(), 0);
  ASSERT_TRUE(cell && driver.tap(*cell));
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr && !busy(); }));
  EXPECT_EQ(received(12652), 1u);
  // Taken after the cancel was answered and before its panel is closed, so the next 12656 can only
  // come from closing it.
  const size_t asked = received(12656);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return received(12656) == asked + 1 && !busy(); }));
  // Back to position 0 with the full 15 rows, although the list was on its second page.
  EXPECT_NE(lastBody(12656).find("1206=0\x01" "1277=15\x01"), std::string::npos) << lastBody(12656);
  EXPECT_EQ(list->stockGridView()->responseData().count(), 15u);
  // 16 orders less the cancelled one now fit on one page.
  EXPECT_EQ(list->stockGridView()->totalCount(), 15);
}

// A list type a page does not show: no title, no columns, nothing asked.
TEST_F(ConnectTest, AListTypeThePageDoesNotShowGivesAnUntitledEmptyPageAndSendsNothing) {
  ASSERT_TRUE(logIn());
  struct Case {
    const char* className;
    int32_t listType;
  };
  // Two cases give a page a type of the other kind: 1404 is dated and 1400 is not. The types 0 and
  // 1407 belong to neither.
  for (const Case& c : {Case{"WTHKStockListController", 0}, Case{"WTHKStockListController", 1404},
                        Case{"WTHKStockListDateController", 1400}, Case{"WTHKStockListDateController", 1407}}) {
    SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.listType));
    auto list = open<WTListBaseController>(c.className, fnd::Value::dictionary({{"listType", c.listType}}));
    ASSERT_TRUE(list);
    // The pages ask for their first rows shortly after loading; the second lets that happen before
    // the silence is checked.
    pass(1);
    EXPECT_EQ(list->title(), "");
    EXPECT_TRUE(list->stockGridView()->columnHeaderItems().empty());
    EXPECT_FALSE(busy());
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  // Looks at a whole set of query functions and not just one, as a wrong type could be sent under
  // another list's number.
  for (int f : {12656, 12658, 12660, 12662, 12664, 12676}) EXPECT_EQ(received(f), 0u) << f;
}

// A history range of one day is asked; a begin after the end is refused before any request.
TEST_F(ConnectTest, AHistoryRangeOfOneDayIsAskedAndABackwardRangeIsNot) {
  ASSERT_TRUE(logIn());
  auto list = open<WTHKStockListDateController>("WTHKStockListDateController",
                                                fnd::Value::dictionary({{"listType", 1405}}));
  // Opening the page already asks once for the dates it starts with, so the counts below go on
  // from 1.
  ASSERT_TRUE(list && until([&] { return received(12664) == 1 && !busy(); }));
  // Fills in both dates and taps the button as a user would, so the check of the range is run as
  // well.
  auto query = [&](const char* begin, const char* end) {
    list->beginDateField()->setText(begin);
    list->endDateField()->setText(end);
    ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("QueryButton"))));
    driver.runUntilIdle();
  };
  // Begin and end are equal here; the check refuses only a begin after the end.
  query("2025-03-04", "2025-03-04");
  ASSERT_TRUE(until([&] { return received(12664) == 2 && !busy(); }));
  const std::string body = lastBody(12664);
  EXPECT_NE(body.find("1206=0\x01"), std::string::npos) << body;
  // The fields show dashes, but the request carries the day as eight digits: 2025-03-04 becomes
  // 20250304.
  EXPECT_NE(body.find("1022=20250304\x01"), std::string::npos) << body;
  EXPECT_NE(body.find("1023=20250304"), std::string::npos) << body;
  query("2025-03-05", "2025-03-04");
  EXPECT_TRUE(alertSays("开始日期不能大于结束日期"));
  pass(1);
  // The backward range left the count where the one-day query had put it.
  EXPECT_EQ(received(12664), 2u);
}

// At 375 points wide: today's grids fill the page above the tab bar, the dated ones start under
// the date bar and lie beneath it; the summary is two items a row of 28 over the holdings, which
// start at 120 or under a taller summary.
TEST_F(ConnectTest, TheGridsAndTheSummaryLieWhereTheScreenLeavesRoomAt375) {
  ASSERT_TRUE(logIn());
  // The same sum as gridBottom() in the pages, written out for a screen 667 high, so a change
  // there shows up here.
  const double bottom = 667 - 44 - WTMenuBases::statusBarHeight();
  auto today = open<WTHKStockListController>("WTHKStockListController", fnd::Value::dictionary({{"listType", 1402}}));
  ASSERT_TRUE(today);
  EXPECT_EQ(today->stockGridView()->frame(), (gfx::Rect{0, 0, 375, bottom}));
  auto history = open<WTHKStockListDateController>("WTHKStockListDateController",
                                                   fnd::Value::dictionary({{"listType", 1406}}));
  ASSERT_TRUE(history);
  // The date bar takes 90 at the top and the grid loses as much in height, so both kinds of list
  // end at the same line.
  EXPECT_EQ(history->stockGridView()->frame(), (gfx::Rect{0, 90, 375, bottom - 90}));
  const auto& views = history->view()->subviews();
  // Subviews are drawn in order, so an earlier place means lying beneath. The grid must come
  // before the button, or it would cover it.
  const auto grid = std::find(views.begin(), views.end(), history->stockGridView());
  const auto button = std::find(views.begin(), views.end(), history->queryButton());
  EXPECT_LT(grid, button);
  until([&] { return !busy(); });
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();

  auto& store = DLCoreDataCommon::sharedDLCoreDataCommon();
  // Stores a header for 12667 with the wanted number of columns, numbered from 1087 and titled 项0,
  // 项1 and so on. The page reads it while loading, so this must run before the page is opened.
  auto summaryOf = [&](size_t fields) {
    fnd::Value columns = fnd::Value::array();
    for (size_t i = 0; i < fields; ++i)
      columns.append(fnd::Value(std::make_shared<TableHeaderInfo>(std::to_string(1087 + i), "项" + std::to_string(i))));
    store.insertTradeTableHeader(fnd::Value::array({fnd::Value::dictionary(
        {{"requestType", "12667"}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}})}));
  };
  struct Case {
    size_t fields;
    double height, gridTop;
  };
  // 5 and 6 fields both need 3 rows, 84 high, and leave the grid at 120. 10 fields need 5 rows,
  // 140, and push it down.
  for (const Case& c : {Case{5, 84, 120}, Case{6, 84, 120}, Case{10, 140, 140}}) {
    SCOPED_TRACE(c.fields);
    summaryOf(c.fields);
    auto assets = open<HKStockAssetQueryController>("HKStockAssetQueryController",
                                                    fnd::Value::dictionary({{"listType", 1401}}));
    ASSERT_TRUE(assets);
    const auto& items = assets->assetsTable()->items();
    ASSERT_EQ(items.size(), c.fields);
    EXPECT_EQ(assets->assetsTable()->frame(), (gfx::Rect{0, 0, 375, c.height}));
    // Item 3 goes to column 1 and row 1, so to (187, 28). The width is 375 / 2 cut to 187.
    for (size_t n = 0; n < items.size(); ++n)
      EXPECT_EQ(items[n]->frame(), (gfx::Rect{187 * double(n % 2), 28 * double(n / 2), 187, 28})) << n;
    // The page adds the colon to the header's title.
    EXPECT_EQ(items[0]->titleLabel()->text(), "项0:");
    EXPECT_EQ(assets->stockGridView()->frame(), (gfx::Rect{0, c.gridTop, 375, bottom - c.gridTop}));
    until([&] { return !busy(); });
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// The summary table on its own: one item a row, the control's row, a source that does not
// answer, and the items following the table's width.
TEST(HKStockAssetsTableTest, ItemsOneOrTwoToARowFollowTheTableAndASilentSourceChangesNothing) {
  auto table = std::make_shared<HKStockAssetsTable>(gfx::Rect{0, 0, 375, 120});
  // 375 - 212 = 163 and 120 - 28 = 92, the place before any resizing.
  EXPECT_EQ(table->currencySegmentCtrl()->frame(), (gfx::Rect{163, 92, 210, 26}));
  EXPECT_TRUE(table->currencySegmentCtrl()->isHidden());
  // Each item starts with the text "old", so a value that was not replaced can be told from one
  // set to empty.
  auto item = [](const char* id) {
    auto i = std::make_shared<HKStockAssetsItem>(gfx::Rect{0, 0, 187, 28});
    i->setIdentifier(id);
    i->setValue("old");
    return i;
  };
  table->addItem(item("1087"));
  // Mixes both ways of adding. This is item 1, so it takes the whole of row 1, and the next
  // addItem, with index 2, also lands in row 1.
  table->addItemOnOneCell(item("1078"));
  table->addItem(item("1053"));
  const auto& items = table->items();
  EXPECT_EQ(items[1]->frame(), (gfx::Rect{0, 28, 375, 28}));
  EXPECT_EQ(items[2]->frame(), (gfx::Rect{0, 28, 187, 28}));  // addItem counts every item before
  // Three items count as two rows, 56. Showing the control adds one more row, 84.
  EXPECT_DOUBLE_EQ(table->autoFixSize().height(), 56);
  table->currencySegmentCtrl()->setHidden(false);
  EXPECT_DOUBLE_EQ(table->autoFixSize().height(), 84);

  // A source that can be switched on, with no value for 1053. It covers a silent source and a
  // single missing value in one test.
  struct Source : WTAssetsTableDataSource {
    bool answers = false;
    bool answersValueOfIdentifier() const override { return answers; }
    std::optional<std::string> assetsTableValueOfIdentifier(ui::View&, const std::string& id) override {
      if (id == "1053") return std::nullopt;
      return "v" + id;
    }
  } source;
  table->setDataSource(&source);
  table->reloadData();
  EXPECT_EQ(items[0]->valueLabel()->text(), "old");
  source.answers = true;
  table->reloadData();
  EXPECT_EQ(items[0]->valueLabel()->text(), "v1087");
  EXPECT_EQ(items[2]->valueLabel()->text(), "old");  // no value: the text stays
  // The table does not own its source, so it is taken away before the local object ends.
  table->setDataSource(nullptr);

  // Twice the width: 187 becomes 374 and 375 becomes 750. The control keeps its distance of 212
  // from the right and 28 from the bottom.
  table->setFrame({0, 0, 750, 84});
  EXPECT_DOUBLE_EQ(items[0]->frame().width(), 374);
  EXPECT_DOUBLE_EQ(items[1]->frame().width(), 750);
  EXPECT_DOUBLE_EQ(table->currencySegmentCtrl()->frame().x(), 750 - 212);
  EXPECT_DOUBLE_EQ(table->currencySegmentCtrl()->frame().y(), 84 - 28);
  table->removeAllAssetsItems();
  EXPECT_TRUE(table->items().empty());
  // Only the items leave the table; the one view that remains is the currency control.
  EXPECT_EQ(table->subviews().size(), 1u);
}

// The currency field by its code, and a record gone: the fields of the record before read "--".
TEST_F(ConnectTest, TheSummaryNamesTheCurrencyAndMarksTheFieldsOfAVanishedRecord) {
  ASSERT_TRUE(logIn());
  auto assets = open<HKStockAssetQueryController>("HKStockAssetQueryController",
                                                  fnd::Value::dictionary({{"listType", 1401}}));
  ASSERT_TRUE(assets && until([&] { return assets->stockGridView()->responseData().count() == 2 && !busy(); }));
  // Reads what the label shows, not the page's data. "?" marks a missing item, which an empty text
  // could not be told from.
  auto shown = [&](const std::string& id) -> std::string {
    for (const auto& item : assets->assetsTable()->items())
      if (item->identifier() == id) return item->valueLabel()->text();
    return "?";
  };
  EXPECT_EQ(shown("1028"), "人民币");
  EXPECT_NE(shown("1087"), "");
  // The capital request asks for currency 0, the renminbi, and the holdings request below for the
  // first 15 rows.
  for (const char* field : {"1028=0\x01", "2315=3"}) EXPECT_NE(lastBody(12666).find(field), std::string::npos) << field;
  for (const char* field : {"1206=0\x01", "1277=15\x01", "1026=1\x01", "2315=3"})
    EXPECT_NE(lastBody(12654).find(field), std::string::npos) << lastBody(12654);
  // The codes 0 to 2 have names. An unknown 9 and an empty code must both leave the field empty
  // and not show the code.
  for (const auto& [code, name] : std::vector<std::pair<const char*, const char*>>{{"0", "人民币"}, {"1", "美元"}, {"2", "港币"}, {"9", ""}, {"", ""}}) {
    // The new record replaces the whole one before, and it has just two fields. That is why 1078
    // is empty afterwards.
    assets->assetsViewShowData(fnd::Value::dictionary({{"1028", code}, {"1087", "100.00"}}));
    EXPECT_EQ(shown("1028"), name) << code;
  }
  EXPECT_EQ(shown("1078"), "");
  // Only the fields of the last record, 1028 and 1087, are set to "--". 1078 was not among them
  // and stays empty.
  assets->assetsViewShowData(std::nullopt);
  EXPECT_EQ(shown("1087"), "--");
  EXPECT_EQ(shown("1078"), "");   // not a field of the record before
  EXPECT_EQ(shown("1028"), "");   // "--" names no currency
}

// The capital answer is lost: its text shows and the holdings still load; "取消" on a holding
// opens nothing.
TEST_F(ConnectTest, AFailedCapitalAnswerStillLoadsTheHoldingsAndCancelOnAHoldingOpensNothing) {
  ASSERT_TRUE(logIn());
  // Injected after the login and before the page opens, so the one broken answer is that of the
  // capital, which the page asks first.
  peers.gateway().injectOnce(tg::Fault::BadCrc);
  auto assets = open<HKStockAssetQueryController>("HKStockAssetQueryController",
                                                  fnd::Value::dictionary({{"listType", 1401}}));
  // The two holdings must arrive although the capital failed, since the failure callback loads
  // them as well.
  ASSERT_TRUE(assets && until([&] { return assets->stockGridView()->responseData().count() == 2 && !busy(); }, 60))
      << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(panel("提示信息")) << ::testing::PrintToString(alertTexts());
  // No record was ever shown, so there are no fields to mark with "--" and the values remain
  // empty.
  for (const auto& item : assets->assetsTable()->items()) EXPECT_EQ(item->valueLabel()->text(), "") << item->identifier();
  while (panel("提示信息")) ASSERT_TRUE(tapIn("提示信息", "确定"));
  driver.runUntilIdle();
  // The second holding is tapped, so a row number or code left at its first value would be
  // noticed.
  auto cell = rowCell(*assets->stockGridView(), 1);
  ASSERT_TRUE(cell && driver.tap(*cell));
  driver.runUntilIdle();
  EXPECT_EQ(assets->selectedNum(), 1);
  EXPECT_EQ(assets->stockCode(),
            WTDataHelper::recordText(assets->stockGridView()->responseData()[size_t(1)]["1036"]));
  ASSERT_TRUE(tapIn("提示信息", "取消"));
  pass(1);
  // The assets page is still on top, so no sell form was pushed.
  EXPECT_EQ(shell->nav->topViewController(), assets);
}

// The screens in both themes against the goldens beside this file.
TEST_F(ConnectTest, GoldensOfTheMenuTheBuyRiskAlertTheCancelListAndTheAssets) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Puts the theme back when the test ends, also when an ASSERT leaves it early, so later tests do
  // not run in the wrong colours.
  const ScopedThemeRestore keptTheme;
  // Found from the place of this source file, so the working directory does not matter.
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "connect";
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // Changed before the pages are opened, so each of them is built in the theme its picture is
    // named after.
    themes.changeThemeWithIndex(theme);
    auto menu = open<HKStockMenu>("HKStockMenu", fnd::Value::dictionary());
    ASSERT_TRUE(menu);
    checkGoldenIn(goldens, "ConnectMenu_" + themeName);
    auto page = form(0);
    ASSERT_TRUE(page);
    typeCode(*page, "00100");
    // The quote has to be in before the picture is taken, or the form would be caught half filled.
    ASSERT_TRUE(quoted(*page));
    ASSERT_TRUE(driver.typeText(*page->amountField(), "100"));
    checkGoldenIn(goldens, "ConnectBuy_" + themeName);
    ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("HKStockEntrustSubmit"))));
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    ASSERT_TRUE(until([&] { return panel("提示") != nullptr; }));
    checkGoldenIn(goldens, "ConnectBuyRisk_" + themeName);
    // Closes the risk panel before the next page is opened; it would otherwise stay over the
    // pictures that follow.
    ASSERT_TRUE(tapIn("提示", "取消"));
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
    auto history = open<WTHKStockListDateController>("WTHKStockListDateController",
                                                     fnd::Value::dictionary({{"listType", 1404}}));
    // Waits for rows and for the requests to end, so the picture shows the loaded list.
    ASSERT_TRUE(history && until([&] { return history->stockGridView()->responseData().count() > 0 && !busy(); }));
    checkGoldenIn(goldens, "ConnectOrderHistory_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    auto assets = open<HKStockAssetQueryController>("HKStockAssetQueryController",
                                                    fnd::Value::dictionary({{"listType", 1401}}));
    ASSERT_TRUE(assets && until([&] { return assets->stockGridView()->responseData().count() == 2 && !busy(); }));
    checkGoldenIn(goldens, "ConnectAssets_" + themeName);
    // Back to the plain root, so the second theme starts from the same stack of pages as the
    // first.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace HKStockConnect_test
}  // namespace yrk::trade_test

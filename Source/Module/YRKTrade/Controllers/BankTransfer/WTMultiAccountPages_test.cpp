// The multi-account pages on an ordinary login of 880001 against the loopback gateway's capital
// accounts: the paged menu's "more" button and the extension menu's rows, the five requests'
// bodies, the internal transfer and the collection with their defaults, boxes picked by tapping,
// checks (a choice forgotten on appearing too), confirmation, single send and the answers a move
// may get (success, refusal, a lost answer, a dropped one), the low rows scrolling up while edited,
// the three lists (tapped rows, paging, the date check); the model's rules as tables; the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeCapitalAccountsModel.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Render.h"
#include "WTMultiAccountPages.h"
#include "WTTransferPages.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTMultiAccountPages_test {

namespace M = TradeCapitalAccountsModel;
using quillon::tradegateway::CapitalAccount;

fnd::Value record(std::initializer_list<std::pair<const char*, const char*>> fields) {
  fnd::Value r = fnd::Value::dictionary();
  for (const auto& [tag, value] : fields) r.set(fnd::Value(tag), fnd::Value(value));
  return r;
}

fnd::Value records(std::initializer_list<fnd::Value> all) {
  fnd::Value out = fnd::Value::array();
  for (const auto& r : all) out.append(r);
  return out;
}

TEST(CapitalAccountsModelTest, DefaultAccountCurrenciesAndSums) {
  // The default account: the first renminbi record, or the flagged one when every record is flagged.
  struct Default {
    const char* name;
    fnd::Value list;
    int expected;
  };
  const Default defaults[] = {
      {"all flagged, second main",
       records({record({{"1028", "0"}, {"1415", "0"}}), record({{"1028", "0"}, {"1415", "1"}}),
                record({{"1028", "0"}, {"1415", "0"}})}),
       1},
      {"one unflagged",
       records({record({{"1028", "0"}, {"1415", "0"}}), record({{"1028", "0"}, {"1415", "1"}}), record({{"1028", "0"}})}),
       0},
      {"dollars first", records({record({{"1028", "1"}}), record({{"1028", "0"}})}), 1},
      {"flagged dollars only", records({record({{"1028", "1"}, {"1415", "1"}}), record({{"1028", "0"}, {"1415", "0"}})}), 1},
      {"no renminbi", records({record({{"1028", "2"}})}), -1},
      {"nothing", records({}), -1},
  };
  for (const Default& d : defaults) EXPECT_EQ(M::defaultAccount(d.list), d.expected) << d.name;

  // Labels, distinct currency names in order of appearance (an unknown code: the empty name).
  auto a = M::fromRecords(records({record({{"1017", "A1"}, {"1187", "工行"}, {"1028", "1"}}),
                                   record({{"1017", "A2"}, {"1187", "建行"}, {"1028", "0"}}),
                                   record({{"1017", "A3"}, {"1187", "中行"}, {"1028", "1"}}),
                                   record({{"1017", "A4"}, {"1187", "X"}, {"1028", "7"}})}));
  EXPECT_EQ(a.labels, (std::vector<std::string>{"A1(工行)", "A2(建行)", "A3(中行)", "A4(X)"}));
  EXPECT_EQ(a.currencyNames, (std::vector<std::string>{"美元", "人民币", ""}));
  EXPECT_EQ(a.defaultIndex, 1);
  EXPECT_EQ(M::currencyRow(a.currencyNames, "0"), 1);
  EXPECT_EQ(M::currencyRow(a.currencyNames, "7"), 2);
  EXPECT_EQ(M::currencyRow(a.currencyNames, "2"), -1);
  for (const auto& [name, code] : {std::pair<const char*, int>{"人民币", 0}, {"美元", 1}, {"港币", 2}, {"", 0}, {"欧元", 0}})
    EXPECT_EQ(M::getMoneyType(name), code) << name;

  // The collectable sum: the other accounts of the collection account's currency, by 1562.
  const fnd::Value four = records({record({{"1028", "0"}, {"1078", "100.00"}, {"1079", "1"}, {"1415", "1"}}),
                                   record({{"1028", "0"}, {"1078", "20.50"}, {"1079", "2"}, {"1415", "0"}}),
                                   record({{"1028", "0"}, {"1078", "30.25"}, {"1079", "x"}, {"1415", "0"}}),
                                   record({{"1028", "1"}, {"1078", "7.00"}, {"1079", "4"}, {"1415", "0"}})});
  struct Sum {
    int index;
    const char* str1562;
    const char* expected;
  };
  const Sum sums[] = {{0, "1", "50.75"}, {1, "1", "130.25"}, {0, "0", "2.00"}, {3, "1", "0.00"}, {9, "1", ""}};
  for (const Sum& s : sums) EXPECT_EQ(M::collectable(four, s.index, s.str1562), s.expected) << s.index << s.str1562;
  EXPECT_EQ(M::transferable(four[size_t(0)], "1"), "100.00");
  EXPECT_EQ(M::transferable(four[size_t(0)], "0"), "1");
}

TEST(CapitalAccountsModelTest, TheFormsAreCheckedInOrder) {
  const M::TransferForm full{"人民币", "A(1)", "B(2)", "9.00", "1", "pw", true};
  struct Case {
    std::function<void(M::TransferForm&)> change;
    const char* problem;
  };
  const Case cases[] = {
      {[](M::TransferForm& f) { f.currency = f.outAccount = ""; }, "没有币种名称不能交易。"},
      {[](M::TransferForm& f) { f.outAccount = f.inAccount = ""; }, "没有转出账户不能交易。"},
      {[](M::TransferForm& f) { f.inAccount = f.amount = ""; }, "没有转入账户不能交易。"},
      {[](M::TransferForm& f) { f.transferable = ""; }, "没有可转金额不能交易。"},
      {[](M::TransferForm& f) { f.amount = f.password = ""; }, "没有转出金额不能交易。"},
      {[](M::TransferForm& f) { f.password = ""; }, "资金密码为空不能交易。"},
      {[](M::TransferForm& f) { f.password = "", f.passwordNeeded = false; }, ""},
  };
  for (const Case& c : cases) {
    M::TransferForm f = full;
    c.change(f);
    EXPECT_EQ(M::transferProblem(f).value_or(""), c.problem);
  }
  EXPECT_EQ(M::collectionProblem({"", "", ""}).value_or(""), "没有归集账号不能交易。");
  EXPECT_EQ(M::collectionProblem({"A", "", ""}).value_or(""), "没有归集币种不能交易。");
  EXPECT_EQ(M::collectionProblem({"A", "人民币", ""}).value_or(""), "没有可转金额不能交易。");
  EXPECT_FALSE(M::collectionProblem({"A", "人民币", "0.00"}));
  EXPECT_EQ(M::transferConfirmation(full),
            "币种类别：人民币\n转出账户：A(1)\n转入账户：B(2)\n可转金额：9.00\n转出金额：1\n\n\n   是否确认资金内转？");
}

class MultiAccountTest : public TradeMenuTest {
 protected:
  std::vector<CapitalAccount> capital() { return peers.gateway().capitalAccounts().accounts("880001"); }
  std::string label(size_t i) {
    const auto all = capital();
    return all[i].number + "(" + all[i].bank + ")";
  }
  // The last request of `function` the gateway took, each such request expected to pass its checks.
  std::string lastBody(int function) { return TradeTabTest::lastBody(function, true); }
  // The paged menu as a page jump makes it, "more" tapped, then the extension menu's `row`.
  template <class Page>
  std::shared_ptr<Page> openFromMore(const std::string& row) {
    auto menu = show(std::dynamic_pointer_cast<WTTransferMenuController>(WTMenuBases::page("WTTransferMenuController")));
    // The first page's bank information comes first (its progress display takes the touches).
    if (!menu || !menu->detailBtn() || !until([&] { return !busy(); }, 40)) return nullptr;
    pass(1);
    if (!driver.tap(*menu->detailBtn())) return nullptr;
    pass(1);
    auto extension = topAs<WTTransferExtensionMenuController>();
    if (!extension) return nullptr;
    auto cell = ui::test::find(*extension->view(), ui::test::Query::withText(row));
    if (!cell || !driver.tap(*cell)) return nullptr;
    pass(1);
    return topAs<Page>();
  }
  template <class Page>
  bool accountsShown(Page& page) {
    return until([&] { return !page.accounts().labels.empty() && !busy(); }, 40);
  }
  // Opens the box's list and taps its row, as a person picks an entry.
  bool pick(ComboxView& box, int32_t row) {
    if (!driver.tap(*box.imageBtn())) return false;
    driver.runUntilIdle();
    auto cell = box.listView()->cellForRowAtIndexPath({0, row});
    return cell && driver.tap(*cell) && driver.runUntilIdle();
  }
  bool confirmShown(WTCapitalAccountsFormPage& page) {
    driver.tap(*page.confirmButton());
    driver.runUntilIdle();
    return panel(page.title()) != nullptr;
  }
};

TEST_F(MultiAccountTest, TheMoreButtonOpensTheExtensionMenuAndAnInternalTransferIsSentOnce) {
  ASSERT_TRUE(logIn());
  auto page = openFromMore<WTYZZZMoneyInternalTransferController>("资金内转");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "资金内转");
  ASSERT_TRUE(accountsShown(*page));
  // The gateway flags every record and lists the second renminbi account first: the main one is chosen.
  std::vector<std::string> labels;
  for (size_t i = 0; i < capital().size(); ++i) labels.push_back(label(i));
  EXPECT_EQ(page->outBox()->listData(), labels);
  EXPECT_EQ(page->outBox()->textField()->text(), label(1));
  EXPECT_EQ(page->inBox()->textField()->text(), label(1));
  EXPECT_EQ(page->currencyBox()->textField()->text(), "人民币");
  EXPECT_EQ(page->currencyBox()->listData(), (std::vector<std::string>{"人民币", "美元", "港币"}));
  EXPECT_EQ(page->availableLabel()->text(), "500000.00");  // 1079, the login's 1562 being "0"
  EXPECT_TRUE(page->passwordField()->isEnabled());         // the login's 1563 is "1"

  // Out of the second dollar account: the currency and the transferable money follow; the
  // transfer-in box changes nothing else.
  ASSERT_TRUE(pick(*page->outBox(), 2));
  EXPECT_EQ(page->outBox()->textField()->text(), label(2));
  EXPECT_EQ(page->currencyBox()->textField()->text(), "美元");
  EXPECT_EQ(page->availableLabel()->text(), "700.00");
  ASSERT_TRUE(pick(*page->inBox(), 3));
  EXPECT_EQ(page->inBox()->textField()->text(), label(3));
  EXPECT_EQ(page->outBox()->textField()->text(), label(2));
  EXPECT_EQ(page->currencyBox()->textField()->text(), "美元");
  EXPECT_EQ(page->availableLabel()->text(), "700.00");

  ASSERT_FALSE(confirmShown(*page));
  EXPECT_TRUE(alertSays("没有转出金额不能交易。"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  page->amountField()->setText("100.00");
  ASSERT_FALSE(confirmShown(*page));
  EXPECT_TRUE(alertSays("资金密码为空不能交易。"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  page->passwordField()->setText("111111");
  ASSERT_TRUE(confirmShown(*page));
  auto confirm = panel("资金内转");
  EXPECT_EQ(confirm->message(), "币种类别：美元\n转出账户：" + label(2) + "\n转入账户：" + label(3) +
                                    "\n可转金额：700.00\n转出金额：100.00\n\n\n   是否确认资金内转？");
  peers.gateway().setHoldAnswersOf(12094);
  ASSERT_TRUE(tapIn("资金内转", "确定"));
  driver.runUntilIdle();
  EXPECT_TRUE(page->moveInFlight());
  EXPECT_TRUE(alertSays(M::kWaitingText));
  // A second confirmation while the first is out sends nothing.
  ASSERT_TRUE(confirmShown(*page));
  ASSERT_TRUE(tapIn("资金内转", "确定"));
  ASSERT_TRUE(peers.gateway().waitFor([&] { return peers.gateway().receivedCount(12094) >= 1; }, 20));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return alertSays("内转成功，流水号为") && !busy(); }, 40));
  EXPECT_FALSE(alertSays(M::kWaitingText));
  EXPECT_EQ(peers.gateway().receivedCount(12094), 1u);
  const std::string body = lastBody(12094);
  for (const std::string& field : {"1405=" + capital()[2].number, "1406=" + capital()[3].number,
                                  std::string("1192=100.00"), std::string("1028=1"), std::string("1031=111111")})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  EXPECT_EQ(peers.gateway().capitalAccounts().centsOf("880001", capital()[2].number), 60000);
  // The fields are emptied and the boxes are back on the default account, each account once.
  EXPECT_EQ(page->amountField()->text(), "");
  EXPECT_EQ(page->passwordField()->text(), "");
  ASSERT_TRUE(until([&] { return page->outBox()->textField()->text() == label(1) && !busy(); }, 40));
  EXPECT_EQ(page->outBox()->listData().size(), capital().size());
}

// The five requests: the header, the login's common block, then their fields as given (nothing
// trimmed or left out, an empty password too), each read as a plain list; building one counts as
// activity on the trade connection.
TEST_F(MultiAccountTest, TheRequestsCarryTheirFieldsAsGiven) {
  ASSERT_TRUE(logIn());
  const auto block = YRKTradeDataInterface::getCommonParamInfo();
  ASSERT_TRUE(block);
  using I = WTBankAndSercurityDataInterface;
  struct Case {
    int function;
    std::function<fnd::Value()> build;
    std::string fields;
  };
  const Case cases[] = {
      {12092, [] { return I::makeRequestYZZZCapitalAccountDetails(); }, ""},
      {12094, [] { return I::makeRequestYZZZInternalTransfer("88000102", "88000101", " 1.50", "0", ""); },
       "1405=88000102\x01" "1406=88000101\x01" "1192= 1.50\x01" "1028=0\x01" "1031=\x01"},
      {12096, [] { return I::makeRequestYZZZHistoryInternalTransferNotes("9", "20250301", "20250305", "0", "15"); },
       "1028=9\x01" "1022=20250301\x01" "1023=20250305\x01" "1206=0\x01" "1277=15\x01"},
      {12098, [] { return I::makeRequestYZZZTodayInternalTransferNotes("9", "15", "15"); },
       "1028=9\x01" "1206=15\x01" "1277=15\x01"},
      {12100, [] { return I::makeRequestYZZZMoneyCollection("88000101", "2", "11 11"); },
       "1031=11 11\x01" "1406=88000101\x01" "1028=2\x01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    trade().setIntervalSeconds(7);
    const fnd::Value request = c.build();
    EXPECT_EQ(trade().intervalSeconds(), 0);
    EXPECT_EQ(request["PackageType"].intValue(), 12);
    EXPECT_EQ(request["RspClass"].stringValue(), "TRDPackageListData");
    const auto& bytes = request["ReqNSData"].bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "8=YRK1.0\x01" "21004=" + std::to_string(c.function) + "\x01" + *block + "\x01" + c.fields);
  }
}

// Shown again, the form forgets its account choices until the accounts come; when they do not,
// the boxes still read as before but the form asks for the accounts instead of confirming a move
// it has no account for.
TEST_F(MultiAccountTest, AnAccountChoiceForgottenOnAppearingIsAskedFor) {
  ASSERT_TRUE(logIn());
  auto page = openFromMore<WTYZZZMoneyInternalTransferController>("资金内转");
  ASSERT_TRUE(page && accountsShown(*page));
  peers.gateway().refuseNext(12092, "-1", "系统繁忙，请稍后再试");
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  ASSERT_TRUE(until([&] { return alertSays("系统繁忙，请稍后再试") && !busy(); }, 40));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(page->outBox()->textField()->text(), label(1));
  EXPECT_EQ(page->outIndex(), -1);
  page->amountField()->setText("1.00");
  page->passwordField()->setText("111111");
  ASSERT_FALSE(confirmShown(*page));
  EXPECT_TRUE(alertSays("没有转出账户不能交易。"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  // A transfer-out account picked again: now the transfer-in one is asked for.
  ASSERT_TRUE(pick(*page->outBox(), 2));
  ASSERT_FALSE(confirmShown(*page));
  EXPECT_TRUE(alertSays("没有转入账户不能交易。"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_TRUE(pick(*page->inBox(), 3));
  EXPECT_TRUE(confirmShown(*page));
  ASSERT_TRUE(tapIn("资金内转", "取消"));
  EXPECT_EQ(peers.gateway().receivedCount(12094), 0u);
}

// On a 320 x 480 phone the amount and password rows lie less than 280 points above the bottom of
// the page: editing one scrolls it to the top of the form, and the form comes back when the
// keyboard closes. On the 375 x 667 phone nothing moves.
TEST_F(MultiAccountTest, TheLowRowsScrollUpWhileTheyAreEditedOnASmallPhone) {
  ASSERT_TRUE(logIn());
  struct Phone {
    gfx::Size size;
    double amountLift, passwordLift;
  };
  for (const Phone& phone : {Phone{{375, 667}, 0, 0}, Phone{{320, 480}, 176, 217}}) {
    SCOPED_TRACE(phone.size.width);
    ui::Screen::setMetrics(phone.size, 1);  // TearDown puts the screen back
    window->setFrame({0, 0, phone.size.width, phone.size.height});
    auto page = openFromMore<WTYZZZMoneyInternalTransferController>("资金内转");
    ASSERT_TRUE(page && accountsShown(*page));
    auto& form = *page->mianView();
    for (const auto& [field, lift] : {std::pair{page->amountField(), phone.amountLift},
                                      std::pair{page->passwordField(), phone.passwordLift}}) {
      ASSERT_TRUE(driver.tap(*field));
      pass(1);
      ASSERT_TRUE(field->isEditing());
      EXPECT_EQ(form.contentOffset().y, lift);
      ui::Keyboard::shared().tapReturn();
      pass(1);
      EXPECT_FALSE(field->isEditing());
      EXPECT_EQ(form.contentOffset().y, 0);
    }
    shell->nav->popToRootViewController(false);
    pass(1);
  }
}

TEST_F(MultiAccountTest, TheAnswersAMoveMayGetCloseTheWaitingAlertAndSayWhatHappened) {
  ASSERT_TRUE(logIn());
  auto page = openFromMore<WTYZZZMoneyInternalTransferController>("资金内转");
  ASSERT_TRUE(page && accountsShown(*page));
  struct Case {
    const char* name;
    std::function<void()> fault;
    std::string shown;
  };
  const Case cases[] = {
      {"refused", [&] { peers.gateway().refuseNext(12094, "-76", "可转资金不足"); }, "可转资金不足"},
      {"dropped", [&] { peers.gateway().refuseNext(12094, "-20001", "会话已失效,请重新登录"); },
       WTCapitalAccountsFormPage::kDroppedText},
      {"lost", [&] { peers.gateway().setCloseAfterTaking(12094); }, "操作结果未知"},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page->amountField()->setText("1.00");
    page->passwordField()->setText("111111");
    c.fault();
    ASSERT_TRUE(confirmShown(*page));
    ASSERT_TRUE(tapIn("资金内转", "确定"));
    ++sent;
    ASSERT_TRUE(until([&] { return alertSays(c.shown) && !busy(); }, 40));
    EXPECT_FALSE(alertSays(M::kWaitingText));
    EXPECT_FALSE(page->moveInFlight());
    EXPECT_EQ(page->passwordField()->text(), "");
    EXPECT_EQ(peers.gateway().receivedCount(12094), sent);  // never sent again
    while (tapIn("提示信息", "确定")) driver.runUntilIdle();
    // The cut connection and the refused session end the login: the next case logs in again.
    ASSERT_TRUE(logIn());
  }
}

TEST_F(MultiAccountTest, ACollectionGathersTheOtherRenminbiAccountsIntoTheDefaultOne) {
  ASSERT_TRUE(logIn());
  auto page = openFromMore<WTYZZZMoneyCollectionController>("资金归集");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "资金归集");
  ASSERT_TRUE(accountsShown(*page));
  EXPECT_EQ(page->accountBox()->listData(), (std::vector<std::string>{label(1)}));
  EXPECT_EQ(page->currencyBox()->textField()->text(), "人民币");
  EXPECT_EQ(page->availableLabel()->text(), "20500.00");
  EXPECT_EQ(page->accountBox()->textField()->text(), label(1));
  EXPECT_EQ(page->collectionIndex(), 1);
  EXPECT_EQ(page->currencyIndex(), 0);
  // Another currency leaves the sum as it is and goes out as its code: the gateway refuses it.
  ASSERT_TRUE(pick(*page->currencyBox(), 1));
  EXPECT_EQ(page->currencyBox()->textField()->text(), "美元");
  EXPECT_EQ(page->currencyIndex(), 1);
  EXPECT_EQ(page->availableLabel()->text(), "20500.00");
  page->passwordField()->setText("111111");
  ASSERT_TRUE(confirmShown(*page));
  EXPECT_EQ(panel("资金归集")->message(),
            "归集账号：" + label(1) + "\n归集币种：美元\n可转金额：20500.00\n\n\n   是否确认资金归集？");
  ASSERT_TRUE(tapIn("资金归集", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("币种与资金账号不符") && !busy(); }, 40));
  EXPECT_NE(lastBody(12100).find("1028=1"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  ASSERT_TRUE(pick(*page->accountBox(), 0));  // back on the account's currency
  EXPECT_EQ(page->currencyBox()->textField()->text(), "人民币");
  EXPECT_EQ(page->currencyIndex(), 0);
  EXPECT_EQ(page->availableLabel()->text(), "20500.00");
  page->passwordField()->setText("111111");
  ASSERT_TRUE(confirmShown(*page));
  ASSERT_TRUE(tapIn("资金归集", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("归集成功，归集金额20500.00") && !busy(); }, 40));
  EXPECT_EQ(peers.gateway().capitalAccounts().centsOf("880001", capital()[0].number), 0);
  ASSERT_TRUE(until([&] { return page->availableLabel()->text() == "0.00" && !busy(); }, 40));
}

TEST_F(MultiAccountTest, AFieldLowOnThePageScrollsToTheFormsTopWhileEdited) {
  ASSERT_TRUE(logIn());
  auto page = openFromMore<WTYZZZMoneyCollectionController>("资金归集");
  ASSERT_TRUE(page && accountsShown(*page));
  auto& field = *page->passwordField();
  const double top = field.convertRectToView(field.bounds(), page->view().get()).y();
  // The page's height leaving `room` points under the field's top, and where the form is scrolled to.
  struct Case {
    double room, offset;
  };
  for (const Case& c : {Case{WTCapitalAccountsFormPage::kLiftDistance, 0}, Case{WTCapitalAccountsFormPage::kLiftDistance - 1, 131}}) {
    SCOPED_TRACE(c.room);
    gfx::Rect frame = page->view()->frame();
    frame.size.height = top + c.room;
    page->view()->setFrame(frame);
    ASSERT_TRUE(driver.tap(field));
    pass(1);
    ASSERT_TRUE(field.isFirstResponder());
    EXPECT_EQ(page->mianView()->contentOffset().y, c.offset);
    ASSERT_TRUE(driver.tapReturn());
    pass(1);
    EXPECT_FALSE(field.isFirstResponder());
    EXPECT_EQ(page->mianView()->contentOffset().y, 0);
  }
}

TEST_F(MultiAccountTest, TheListsAskTheirFunctionsAndShowTheirRecords) {
  ASSERT_TRUE(logIn());
  auto details = openFromMore<WTBankAndSercurityListController>("资金账号明细");
  ASSERT_TRUE(details);
  EXPECT_EQ(details->title(), "资金账号明细");
  ASSERT_TRUE(until([&] { return details->stockGridView()->responseData().count() == 6 && !busy(); }, 40));
  EXPECT_EQ(lastBody(12092).find("1206="), std::string::npos);
  // A tapped row shows each of its columns on a line; below the last row there is nothing to show.
  driver.runUntilIdle();
  auto second = details->stockGridView()->listView()->rowCellAt(1);
  ASSERT_TRUE(second);
  ASSERT_TRUE(driver.tap(*second->matrixCells()[1]));
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("资金账号:" + capital()[1].number + "\n"));
  EXPECT_TRUE(alertSays("币种:人民币\n"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  auto rows = details->stockGridView()->listView()->contentTable();
  ASSERT_TRUE(rows && driver.tapAt(*rows, {150, WTGridView::kRowHeight * 8.5}));
  driver.runUntilIdle();
  EXPECT_FALSE(panel("提示信息"));

  // Sixteen moves of today, then today's list by pages of fifteen and the history of the date
  // row's seven days.
  ASSERT_EQ(peers.gateway().capitalAccounts().moves("880001").size(), 0u);
  for (int i = 0; i < 16; ++i) {
    auto moved = send(WTBankAndSercurityDataInterface::makeRequestYZZZInternalTransfer(
        capital()[1].number, capital()[0].number, "10.00", "0", "111111"));
    ASSERT_EQ(moved.kind, "success");
  }
  shell->nav->popToRootViewController(false);
  pass(1);
  auto today = openFromMore<WTBankAndSercurityListController>("当日内转流水");
  ASSERT_TRUE(today);
  ASSERT_TRUE(until([&] { return today->stockGridView()->responseData().count() == 15 && !busy(); }, 40));
  const std::string todayBody = lastBody(12098);
  for (const char* field : {"1028=9", "1206=0", "1277=15"}) EXPECT_NE(todayBody.find(field), std::string::npos) << field;
  today->stockGridView()->pullToNextPage();
  ASSERT_TRUE(until([&] { return today->stockGridView()->responseData().count() == 1 && !busy(); }, 40));
  for (const char* field : {"1028=9", "1206=15", "1277=15"}) EXPECT_NE(lastBody(12098).find(field), std::string::npos) << field;
  shell->nav->popToRootViewController(false);
  pass(1);
  auto history = openFromMore<WTBankAndSercurityDateListController>("历史内转流水");
  ASSERT_TRUE(history);
  EXPECT_EQ(history->title(), "历史内转流水");
  ASSERT_TRUE(until([&] { return history->stockGridView()->responseData().count() == 15 && !busy(); }, 40));
  const std::string historyBody = lastBody(12096);
  for (const std::string& field : {"1022=" + history->getBeginDate(), "1023=" + history->getEndDate(),
                                   std::string("1028=9"), std::string("1206=0"), std::string("1277=15")})
    EXPECT_NE(historyBody.find(field), std::string::npos) << field;
  EXPECT_EQ(history->getBeginDate(), "20250227");
  EXPECT_EQ(history->getEndDate(), "20250305");
  // A begin after the end is refused on the page; the list stays as it was.
  history->beginDateField()->setText("2025-03-06");
  ASSERT_TRUE(driver.tap(*history->queryButton()));
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(WTDateBaseController::kRangeText));
  EXPECT_EQ(peers.gateway().receivedCount(12096), 1u);
  EXPECT_EQ(history->stockGridView()->responseData().count(), 15u);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  shell->nav->popToRootViewController(false);
  pass(1);

  // A list type of neither page: no title, nothing asked.
  for (const char* className : {"WTBankAndSercurityListController", "WTBankAndSercurityDateListController"}) {
    SCOPED_TRACE(className);
    auto odd = std::dynamic_pointer_cast<WTListBaseController>(WTMenuBases::page(className));
    ASSERT_TRUE(odd);
    odd->setListType(className == std::string("WTBankAndSercurityListController") ? 2 : 1);
    const size_t asked = peers.gateway().receivedCount(12092) + peers.gateway().receivedCount(12096) +
                         peers.gateway().receivedCount(12098);
    ASSERT_TRUE(show(odd));
    pass(1);
    EXPECT_EQ(odd->title(), "");
    EXPECT_EQ(peers.gateway().receivedCount(12092) + peers.gateway().receivedCount(12096) +
                  peers.gateway().receivedCount(12098),
              asked);
    EXPECT_EQ(odd->stockGridView()->responseData().count(), 0u);
    shell->nav->popToRootViewController(false);
    pass(1);
  }
}

TEST_F(MultiAccountTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    auto menu = show(std::dynamic_pointer_cast<WTTransferMenuController>(WTMenuBases::page("WTTransferMenuController")));
    ASSERT_TRUE(menu && menu->detailBtn());
    ASSERT_TRUE(until([&] { return !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferMenuMore_" + themeName + ".png"), 8, 0.01));
    ASSERT_TRUE(driver.tap(*menu->detailBtn()));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferExtensionMenu_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
    auto transfer = openFromMore<WTYZZZMoneyInternalTransferController>("资金内转");
    ASSERT_TRUE(transfer && accountsShown(*transfer));
    transfer->amountField()->setText("100.00");
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("InternalTransfer_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
    auto collection = openFromMore<WTYZZZMoneyCollectionController>("资金归集");
    ASSERT_TRUE(collection && accountsShown(*collection));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("Collection_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
    auto details = openFromMore<WTBankAndSercurityListController>("资金账号明细");
    ASSERT_TRUE(details);
    ASSERT_TRUE(until([&] { return details->stockGridView()->responseData().count() > 0 && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("CapitalAccounts_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
    auto history = openFromMore<WTBankAndSercurityDateListController>("历史内转流水");
    ASSERT_TRUE(history);
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12096) > 0 && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("InternalTransferHistory_" + themeName + ".png"), 8, 0.01));
    shell->nav->popToRootViewController(false);
    pass(1);
  }
}

}  // namespace WTMultiAccountPages_test
}  // namespace yrk::trade_test

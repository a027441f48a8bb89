// The branch choice against the loopback gateway's regions and branches: the tables, the chosen
// rows, the confirmation and its hand-over to the login page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TradeGateway.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTChooseDepartmentController.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_choose_department_controller_test {

using trade_test::kBroker;

// Starts each test with a connected session whose phone has been accepted, so that the region and
// branch requests can be answered. It also gives the tests two readers that look at the tables
// through their cells, as the user sees them, rather than through the page's data.
class BranchChoiceTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so the failure has to
    // be checked here before going on.
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    // A verified session with the broker, as the phone verification leaves it.
    trade().setTradeServerInfo(fnd::Value::array({peers.gateway().serverEntry()}));
    // The request below needs the connection, so the test waits for it instead of sending at once.
    ASSERT_TRUE(until([&] { return trade().isConnectedTradeServer(); }));
    auto request = trade_test::phone(kBroker, trade_test::kPhone, trade_test::kPassword);
    auto d = send(YRKTradeBaseInterface::makeRequestDProtocol(request)).value.objectAs<TRDPackageDataDProtocol>();
    // Both a missing reply and a refusal stop the test here, before a later step fails for a less
    // clear reason.
    ASSERT_TRUE(d && d->result == 0);
    // btnAction reads the broker from this key, while the branch code must start out absent for
    // the tests that expect it to stay unset.
    fnd::UserDefaults::standard().setString(kBroker, "CurrentSecurityName");
    fnd::UserDefaults::standard().removeObjectForKey("DepartmentCode");
  }
  void TearDown() override {
    // The defaults are shared state, so a code stored by one test must not reach the next.
    fnd::UserDefaults::standard().removeObjectForKey("DepartmentCode");
    TradeTabTest::TearDown();
  }

  // Reads the labels in row order. A row without a cell is left out, which makes a comparison with
  // the expected list fail by length.
  static std::vector<std::string> texts(ui::TableView& table) {
    std::vector<std::string> out;
    for (int64_t row = 0; row < table.numberOfRowsInSection(0); ++row)
      if (auto cell = table.cellForRowAtIndexPath({0, row})) out.push_back(cell->textLabel()->text());
    return out;
  }
  // Requires both colours, so a half-painted cell does not count as chosen.
  static bool chosen(ui::TableView& table, int64_t row) {
    auto cell = table.cellForRowAtIndexPath({0, row});
    return cell && cell->textLabel()->textColor() == gfx::Color::white() &&
           cell->backgroundColor() == WTChooseDepartmentController::kChosenColor;
  }
};

// Covers the whole choice: first display, a tap in each table, a confirmation that must be
// ignored, and one that returns to the login page.
TEST_F(BranchChoiceTest, RegionsAndBranchesComeFromTheGatewayAndTheChoiceGoesToTheLoginPage) {
  const auto model = peers.gateway().model();
  // The login page goes under the branch page, so the confirmation finds it in the stack and goes
  // back to it.
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  auto page = CMViewController::create<WTChooseDepartmentController>();
  push(page);
  // Branches are requested after the regions have arrived, so their presence shows that both
  // replies are in.
  ASSERT_TRUE(until([&] { return page->departmentData().count() > 0; }, 10));
  driver.runUntilIdle();
  std::vector<std::string> regions, branches;
  for (const auto& r : model.regions) regions.push_back(r.name);
  // The first region's branches are expected because row 0 is chosen without a tap.
  for (const auto& b : model.branchesOf(model.regions.front().code)) branches.push_back(b.name);
  EXPECT_EQ(texts(*page->leftTableView()), regions);
  EXPECT_EQ(texts(*page->rightTableView()), branches);
  EXPECT_TRUE(chosen(*page->leftTableView(), 0));
  EXPECT_EQ(page->leftTableView()->cellForRowAtIndexPath({0, 0})->accessoryType(),
            ui::TableViewCellAccessoryType::DisclosureIndicator);
  EXPECT_TRUE(chosen(*page->rightTableView(), 0));

  // Branch row 2, then the second region: row 2 stays chosen in the new list.
  page->rightTableView()->tapRowAtIndexPath({0, 2});
  EXPECT_TRUE(chosen(*page->rightTableView(), 2));
  EXPECT_FALSE(chosen(*page->rightTableView(), 0));
  page->leftTableView()->tapRowAtIndexPath({0, 1});
  const auto second = model.branchesOf(model.regions[1].code);
  // The count is enough to recognise the new reply: the first list had a row 2, hence at least
  // three branches, and the second is asserted below to have fewer than three.
  ASSERT_TRUE(until([&] { return page->departmentData().count() == second.size(); }, 10));
  driver.runUntilIdle();
  EXPECT_TRUE(chosen(*page->leftTableView(), 1));
  EXPECT_EQ(page->rightSelectedRow(), 2);
  // The second region has two branches: row 2 lies outside, so "确  定" does nothing.
  ASSERT_LT(second.size(), 3u);
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  // The page staying on top and the key staying unset show that the range check came before both
  // navigation and storing.
  EXPECT_EQ(top(), page);
  EXPECT_FALSE(fnd::UserDefaults::standard().stringForKey("DepartmentCode"));

  page->rightTableView()->tapRowAtIndexPath({0, 1});
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  driver.runUntilIdle();
  // Compares with the very object shown at the start, so a newly created login page would fail
  // here.
  EXPECT_EQ(top(), login);
  // The login page took the branch over for the next login.
  EXPECT_EQ(login->departmentCode(), second[1].code);
  EXPECT_EQ(login->currentSecurityName(), kBroker);
  EXPECT_TRUE(WTVerifyCellPhone::sharedInstance().isSameSecurityAddNewAccount());
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("YRKTradeLastSegmentIndex"), 0);
}

// An empty branch reply must leave the right table empty and the confirmation without effect, even
// though a region is chosen.
TEST_F(BranchChoiceTest, WithoutBranchesTheConfirmationDoesNothing) {
  peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) { m.branches.clear(); });
  auto page = showNew<WTChooseDepartmentController>();
  ASSERT_TRUE(until([&] { return page->regionData().count() > 0; }, 10));
  // A reply that changes nothing offers no condition to wait for, so the test lets some time pass
  // instead.
  pass(1);
  EXPECT_EQ(page->departmentData().count(), 0u);
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  EXPECT_EQ(top(), page);
  EXPECT_FALSE(fnd::UserDefaults::standard().stringForKey("DepartmentCode"));
}

// Coming on screen takes the registration pages under it out of the stack (the one of kind 7
// stays), so that its back item leads past them; going back also drops the pending order and
// the adding of a new account.
TEST_F(BranchChoiceTest, BackLeadsPastTheRegistrationPages) {
  auto list = showNew<WTSecurityCompanyListController>();
  auto normal = YRKTradePages::registrationPage(1, kBroker, 1);
  auto kind7 = YRKTradePages::registrationPage(7, kBroker, 1);
  push(normal);
  push(kind7);
  push(YRKTradePages::registrationPage(3, kBroker, 1));
  auto page = CMViewController::create<WTChooseDepartmentController>();
  push(page);
  // Kinds 1 and 3 are gone although kind 7 lay between them, so removal is not limited to the page
  // directly below.
  EXPECT_EQ(shell->nav->viewControllers(), (std::vector<ui::ViewControllerPtr>{list, kind7, page}));
  // The flag and the order fields are given values first; otherwise the checks after going back
  // would also pass if nothing were cleared.
  WTVerifyCellPhone::sharedInstance().setIsSameSecurityAddNewAccount(true);
  data->setTradeCode("600000");
  data->setTradeType("unloginmr");
  auto back = ui::test::find(*shell->nav->navigationBar(), ui::test::Query::withIdentifier("TradeBackButton"));
  ASSERT_TRUE(back && driver.tap(*back));
  driver.runUntilIdle();
  EXPECT_EQ(top(), kind7);
  EXPECT_FALSE(WTVerifyCellPhone::sharedInstance().isSameSecurityAddNewAccount());
  EXPECT_EQ(data->tradeCode(), "");
  EXPECT_EQ(data->tradeType(), "");
}

// A branch without a code still leads to a (new) login page and leaves the stored code alone.
TEST_F(BranchChoiceTest, ABranchWithoutACodeKeepsTheStoredOne) {
  // Regions stay as they are and branches keep their names, so the tables fill normally and only
  // the code is missing at confirmation.
  peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) {
    for (auto& branch : m.branches) branch.code = "";
  });
  // A value stored beforehand shows the difference between keeping the old code and overwriting it
  // with an empty one.
  fnd::UserDefaults::standard().setString("0101", "DepartmentCode");
  auto page = showNew<WTChooseDepartmentController>();
  ASSERT_TRUE(until([&] { return page->departmentData().count() > 0; }, 10));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*page->confirmButton()));
  driver.runUntilIdle();
  // No login page was in the stack, so this is the path that creates and pushes one.
  ASSERT_EQ(topName(), YRKTradePages::kLogin);
  EXPECT_EQ(topAs<WTTradeLoginController>()->departmentCode(), "0101");
}

// The road from a verified phone: the registration, the branch choice, the login page, the menu.
TEST_F(BranchChoiceTest, FromAVerifiedPhoneThroughTheBranchChoiceToTheTradeMenu) {
  // SetUp left a verified session; logging out makes the registration below obtain its own.
  trade().loginOutTrade();
  auto list = showNew<WTSecurityCompanyListController>();
  list->selectBroker(WTUserManagement::securityCompany(kBroker));
  ASSERT_TRUE(until([&] { return topAs<WTNormalRegistController>() != nullptr; })) << topName();
  pass(1);
  auto regist = topAs<WTNormalRegistController>();
  regist->cellPhoneVal()->setText(trade_test::kPhone);
  regist->verifyCodeVal()->setText(trade_test::kPassword);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("RegistSubmit"))));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kBranchChoice; })) << topName();
  auto branch = topAs<WTChooseDepartmentController>();
  // Confirming earlier would be ignored, since no branch would be in the list yet.
  ASSERT_TRUE(until([&] { return branch->departmentData().count() > 0; }, 10));
  pass(1);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("BranchConfirm"))));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kLogin; }, 10)) << topName();
  pass(1);
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), kBroker);
  EXPECT_TRUE(login->AccountFieldEnabled());
  // The account and password go in after the branch choice, so the login has to use the code
  // stored by that choice.
  login->loginView()->tradeAccountField()->textField()->setText("880001");
  login->loginView()->passwordField()->setText("111111");
  ASSERT_TRUE(driver.tap(*login->loginView()->loginButton()));
  // Pending alerts are printed with the page name, so a refused login shows its reason in the
  // failure text.
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kCommonMenu; }, 20)) << topName() << ::testing::PrintToString(alertTexts());
  // Neither table was tapped, so the account must carry the first branch of the first region.
  const auto model = peers.gateway().model();
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).front()->departmentCode(),
            model.branchesOf(model.regions.front().code).front().code);
}

}  // namespace yrk::wt_choose_department_controller_test

// The account deletion and broker settings pages: what a deletion takes from the store and the
// defaults, the confirmation, and the notice to the login and root pages.
#include <gtest/gtest.h>

#include "WTDeleteAccountController.h"
#include "YRKCommonWebViewController.h"
#include "WTSecurityCompanyListController.h"
#include "WTSecurityCompanySettingController.h"
#include "WTTradeLoginController.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_account_settings_pages_test {

using trade_test::account;
using trade_test::kBroker;
using trade_test::kConcentrated;
using trade_test::phone;

// Counts the deletion notices and gives each test its own offline book. The helpers fill a broker
// with all the records a deletion may touch and then tell whether they are still there, so the
// tests can compare removing one account with removing a whole broker.
class AccountSettingsPagesTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    book = std::make_unique<offline_book_test::ScopedOfflineBook>();
    // The block captures this, so the observer has to be removed before the fixture is destroyed.
    // The returned token is kept for that purpose.
    notices = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kDeleteAccountNotification, nullptr, [this](const fnd::Notification&) { ++posted; });
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: first the observer, then the book, and the base
    // fixture last.
    fnd::NotificationCenter::defaultCenter().removeObserver(notices);
    book.reset();
    // User defaults outlive the fixture, so the two keys would otherwise carry over into the next
    // test.
    for (const char* key : {"CurrentSecurityName", "LastLoginSecurityName"}) fnd::UserDefaults::standard().removeObjectForKey(key);
    TradeTabTest::TearDown();
  }
  // A broker with its phone registration, login types, trade servers and accounts.
  void saveBroker(const std::string& name, const std::vector<std::string>& numbers) {
    WTUserManagement::saveMobileAccountInfo(phone(name, trade_test::kPhone, trade_test::kPassword));
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, name, 0);
    auto type = std::make_shared<TradeSupportLoginType>();
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(WTUserManagement::LoginTypeList{type}, name, 0);
    // Saved from last to first because the store puts the latest one in front. For 880001 and
    // 880002, 880002 is saved first, and reading them back gives the order the caller wrote.
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
      WTUserManagement::saveTradeLoginAccountOperationType(account(name, *it), 0);
  }
  // Looks at the records that belong to the broker itself and leaves the accounts out, so it also
  // holds after one of several accounts has been deleted.
  bool brokerRecordsKept(const std::string& name) {
    return WTUserManagement::getMobileAccountInfo(name) && !WTUserManagement::tradeLoginWTAddress(name).empty() &&
           !WTUserManagement::supportLoginAccountTypes(name).empty();
  }
  // Not simply the opposite of brokerRecordsKept: every record and every account must be gone.
  // After a partial removal both functions return false, so either expectation would fail.
  bool brokerRecordsGone(const std::string& name) {
    return !WTUserManagement::getMobileAccountInfo(name) && WTUserManagement::tradeLoginWTAddress(name).empty() &&
           WTUserManagement::supportLoginAccountTypes(name).empty() && WTUserManagement::tradeLoginAccounts(name).empty();
  }
  // The marker keeps a key that was removed apart from one that was set to an empty string.
  // Deletions do both, depending on the key.
  std::string defaultOf(const std::string& key) { return fnd::UserDefaults::standard().stringForKey(key).value_or("<none>"); }
  // Commits the row's delete and answers the confirmation.
  template <class Page>
  void deleteRow(Page& page, const std::shared_ptr<ui::TableView>& table, ui::IndexPath ip, const char* answer) {
    ASSERT_TRUE(table->commitEditingForRowAtIndexPath(ip));
    // The alert has two texts, a title and then the message, so index 1 is the confirmation. The
    // size is asserted first, because reading index 1 of a shorter list would be undefined.
    ASSERT_EQ(alertTexts().size(), 2u);
    EXPECT_EQ(alertTexts()[1], WTDeleteAccountController::kConfirmText);
    driver.answerAlert(answer);
    // Lets whatever the answer sets off finish, so the caller can check the store, the rows and
    // the notice count right away.
    driver.runUntilIdle();
  }
  // Reads only the cells on screen. That is the whole table here, as the tests that use it show
  // one or two rows.
  std::vector<std::string> visibleRowTexts(ui::TableView& table) {
    std::vector<std::string> out;
    for (const auto& cell : table.visibleCells()) out.push_back(cell->textLabel()->text());
    return out;
  }

  // Seeded from the saved accounts: one unsynchronised entry per account.
  size_t bookEntries(const std::string& broker) {
    size_t n = 0;
    // The comparison is a bool and adds 1 for each entry of this broker and 0 for the others.
    for (const auto& item : (*book)->listArray()) n += item->securityName == broker;
    return n;
  }
  std::unique_ptr<offline_book_test::ScopedOfflineBook> book;
  std::shared_ptr<fnd::Object> notices;
  int posted = 0;
};

// Deletes in three steps after a cancelled attempt, and the notice count follows: 0 after the
// cancel, then 1, 2 and 3. Broker records may go only in the step that removes the broker's last
// account.
TEST_F(AccountSettingsPagesTest, DeletingAccountsTakesTheBrokersRecordsWithTheLastOne) {
  saveBroker(kBroker, {"880001", "880002"});
  // One account whose number is empty, not a broker without accounts. It has to appear as a
  // section with one row and be deletable.
  saveBroker(kConcentrated, {""});
  (*book)->loadLocalData();
  ASSERT_EQ(bookEntries(kBroker), 2u);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(kBroker, "CurrentSecurityName");
  defaults.setString(kBroker, "LastLoginSecurityName");
  defaults.setString(trade_test::kPhone, std::string(kBroker) + "HSYPhoneNO");
  auto page = showNew<WTDeleteAccountController>();
  auto table = page->accountTableView();
  ASSERT_EQ(page->allTradeAccount().size(), 2u);
  EXPECT_TRUE(table->isEditing());
  // A reference into the page's own list, used only up to the first deletion, since deleting
  // changes that list.
  const auto& first = page->allTradeAccount()[0];
  EXPECT_EQ(table->dataSource()->titleForHeaderInSection(*table, 0).value_or(""), first.name);
  auto cell = table->dataSource()->cellForRowAtIndexPath(*table, {0, 0});
  EXPECT_EQ(cell->textLabel()->text(), first.accounts[0]->tradeAccount());
  EXPECT_EQ(cell->detailTextLabel()->text(), "资金账户");
  // The order of the sections is not assumed. The index stays good for the next three calls
  // because the broker's section remains until its last account is gone.
  const int64_t brokerSection = first.name == kBroker ? 0 : 1;

  // "取消" keeps everything.
  deleteRow(*page, table, {brokerSection, 0}, "取消");
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 2u);
  EXPECT_EQ(posted, 0);

  // One of two: the broker and its records stay.
  deleteRow(*page, table, {brokerSection, 0}, "确定");
  // The remaining account moves up to row 0, which is why the next deletion can use the same index
  // path.
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 1u);
  EXPECT_TRUE(brokerRecordsKept(kBroker));
  EXPECT_EQ(defaultOf("CurrentSecurityName"), kBroker);
  EXPECT_EQ(posted, 1);
  // The offline book follows the store: of the two entries seeded at the start, the one for the
  // deleted account is gone.
  EXPECT_EQ(bookEntries(kBroker), 1u);

  // The last one: the broker's section and records go; "CurrentSecurityName" is emptied, the
  // other defaults stay.
  deleteRow(*page, table, {brokerSection, 0}, "确定");
  EXPECT_TRUE(brokerRecordsGone(kBroker));
  EXPECT_TRUE(brokerRecordsKept(kConcentrated));
  ASSERT_EQ(page->allTradeAccount().size(), 1u);
  EXPECT_EQ(page->allTradeAccount()[0].name, kConcentrated);
  EXPECT_EQ(defaultOf("CurrentSecurityName"), "");
  EXPECT_EQ(defaultOf("LastLoginSecurityName"), kBroker);
  EXPECT_EQ(defaultOf(std::string(kBroker) + "HSYPhoneNO"), trade_test::kPhone);
  EXPECT_EQ(posted, 2);

  // An entry saved without an account number deletes like any other.
  EXPECT_EQ(table->dataSource()->cellForRowAtIndexPath(*table, {0, 0})->textLabel()->text(), "");
  // The other broker's section has gone, so this one is now section 0 whatever its place was
  // before.
  deleteRow(*page, table, {0, 0}, "确定");
  EXPECT_TRUE(brokerRecordsGone(kConcentrated));
  EXPECT_TRUE(page->allTradeAccount().empty());
  EXPECT_EQ(posted, 3);
}

// Unlike deleting accounts one at a time, deleting the broker takes all its accounts in a single
// step and also clears "LastLoginSecurityName", the stored phone numbers and a temporary account
// that belongs to it.
TEST_F(AccountSettingsPagesTest, DeletingABrokerRemovesAllItsAccountsAndRecords) {
  saveBroker(kBroker, {"880001", "880002", "880003"});
  saveBroker(kConcentrated, {"990001"});
  (*book)->loadLocalData();
  ASSERT_EQ(bookEntries(kBroker), 3u);
  auto& defaults = fnd::UserDefaults::standard();
  for (const char* key : {"CurrentSecurityName", "LastLoginSecurityName"}) defaults.setString(kBroker, key);
  defaults.setString(trade_test::kPhone, std::string(kBroker) + "HSYPhoneNO");
  defaults.setString(trade_test::kPhone, std::string(kBroker) + "JZYPhoneNO");
  // The two temporary accounts belong to different brokers, so the checks below can show that only
  // the one of the deleted broker is dropped.
  data->setATempTradeAccountInfo(account(kBroker, "880002"));
  data->setHKTempTradeAccountInfo(account(kConcentrated, "990001"));
  auto page = showNew<WTSecurityCompanySettingController>();
  auto table = page->securityCompanyTableView();
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("添加券商")));
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("开户转户")));
  ASSERT_EQ(page->allSecurityCompany().size(), 2u);
  // Here brokers are rows of a single section, so the position found is used as the row and the
  // section is 0. The order of the brokers is not assumed.
  const int64_t row = page->allSecurityCompany()[0] == kBroker ? 0 : 1;

  deleteRow(*page, table, {0, row}, "取消");
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 3u);
  EXPECT_EQ(posted, 0);

  deleteRow(*page, table, {0, row}, "确定");
  EXPECT_TRUE(brokerRecordsGone(kBroker));
  EXPECT_TRUE(brokerRecordsKept(kConcentrated));
  EXPECT_EQ(page->allSecurityCompany(), std::vector<std::string>{kConcentrated});
  EXPECT_EQ(visibleRowTexts(*table), std::vector<std::string>{kConcentrated});
  for (const char* key : {"CurrentSecurityName", "LastLoginSecurityName"}) EXPECT_EQ(defaultOf(key), "");
  for (const char* kind : {"HSYPhoneNO", "JZYPhoneNO"}) EXPECT_EQ(defaultOf(std::string(kBroker) + kind), "<none>");
  EXPECT_FALSE(data->ATempTradeAccountInfo());
  EXPECT_TRUE(data->HKTempTradeAccountInfo());
  EXPECT_EQ(bookEntries(kBroker), 0u);
  EXPECT_EQ(bookEntries(kConcentrated), 1u);
  // One notice for the whole broker, although three accounts went with it.
  EXPECT_EQ(posted, 1);
}

// "添加券商" opens the broker list; "完成" pops the page without animation.
TEST_F(AccountSettingsPagesTest, TheEntriesOpenTheBrokerListAndDoneCloses) {
  saveBroker(kBroker, {"880001"});
  // The broker list becomes the bottom page and the settings page is pushed on top of it, so there
  // is something to return to when "完成" pops.
  showNew<WTSecurityCompanyListController>();
  push(YRKTradePages::make(YRKTradePages::kBrokerSettings));
  ASSERT_EQ(topName(), YRKTradePages::kBrokerSettings);
  auto add = ui::test::find(ui::test::Query::withText("添加券商"));
  // The text is found through its label, but the view that takes the tap is the one containing it.
  ASSERT_TRUE(add && driver.tap(*add->superview()));
  driver.runUntilIdle();
  EXPECT_EQ(topName(), YRKTradePages::kBrokerList);
  // Returns from the broker list that was just opened to the settings page, so that its "完成"
  // button is back on screen.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  pass(1);
  auto done = ui::test::find(ui::test::Query::withIdentifier("SettingDoneButton"));
  ASSERT_TRUE(done);
  // "完成" sits 5 points nearer the bar's edge than a plain item would.
  EXPECT_EQ(done->convertRectToView(done->bounds(), nullptr).minX(), 3);
  ASSERT_TRUE(driver.tap(*done));
  driver.runUntilIdle();
  // Only the broker list is left on the stack.
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
}

// "开户转户" opens the configured account-opening page in the in-app browser, only on a trusted host.
TEST_F(AccountSettingsPagesTest, AccountOpeningOpensOnlyATrustedAddress) {
  saveBroker(kBroker, {"880001"});
  auto& defaults = fnd::UserDefaults::standard();
  showNew<WTSecurityCompanyListController>();
  push(YRKTradePages::make(YRKTradePages::kBrokerSettings));
  auto open = ui::test::find(ui::test::Query::withText("开户转户"));
  ASSERT_TRUE(open);
  defaults.setString("http://open.example.com/kh.html", "TradeOpenAccountUrl");
  ASSERT_TRUE(driver.tap(*open->superview()));
  // A page that should not open needs time to prove it: after a second the settings page must
  // still be on top.
  pass(1);
  EXPECT_EQ(topName(), YRKTradePages::kBrokerSettings);
  // The second address is on the test's own web server and is accepted, so the same row now opens
  // the browser with exactly this address.
  const std::string url = peers.webBase() + "/broker/open.html";
  defaults.setString(url, "TradeOpenAccountUrl");
  ASSERT_TRUE(driver.tap(*open->superview()));
  // The page may take a while to appear, so the top page is checked repeatedly for up to 5
  // seconds. On failure the name of the page reached is printed.
  ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<YRKCommonWebViewController>(top()) != nullptr; }, 5)) << topName();
  EXPECT_EQ(std::dynamic_pointer_cast<YRKCommonWebViewController>(top())->baseUrl(), url);
  // TearDown removes two other keys only, so this one has to be cleared here.
  defaults.removeObjectForKey("TradeOpenAccountUrl");
}

// The login page's "删除账号" opens the page, which fills the screen under the bars; a deletion
// shows at once in the rows, and the back item returns to the login page, which no longer offers
// the account.
TEST_F(AccountSettingsPagesTest, TheLoginPagesItemOpensThePageAndItsBackItemReturns) {
  saveBroker(kBroker, {"880001", "880002"});
  fnd::UserDefaults::standard().setString(kBroker, "CurrentSecurityName");
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  auto item = ui::test::find(ui::test::Query::withIdentifier("DeleteAccountItem"));
  ASSERT_TRUE(item && driver.tap(*item));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kDeleteAccount; }, 5)) << topName();
  pass(1);
  auto page = topAs<WTDeleteAccountController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), WTDeleteAccountController::kTitle);
  auto table = page->accountTableView();
  const gfx::Rect frame = table->convertRectToView(table->bounds(), nullptr);
  EXPECT_DOUBLE_EQ(frame.x(), 0);
  EXPECT_DOUBLE_EQ(frame.width(), 375);
  // On the 375 by 667 screen the table starts below the 64 points of the status and navigation
  // bars and runs to the bottom edge, which makes it 603 high.
  EXPECT_DOUBLE_EQ(frame.y(), 64);
  EXPECT_DOUBLE_EQ(frame.maxY(), 667);
  EXPECT_EQ(visibleRowTexts(*table), (std::vector<std::string>{"880001", "880002"}));

  deleteRow(*page, table, {0, 0}, "确定");
  // The row is gone without reopening the page.
  EXPECT_EQ(visibleRowTexts(*table), std::vector<std::string>{"880002"});
  auto back = ui::test::find(ui::test::Query::withIdentifier("TradeBackButton"));
  ASSERT_TRUE(back && driver.tap(*back));
  driver.runUntilIdle();
  // Compares objects and not names: the login page is the one from the start and was not built
  // again. Its account field must therefore have been brought up to date while it lay under the
  // deletion page or on the return to it.
  EXPECT_EQ(top(), login);
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->tradeAccountField()->listData(), std::vector<std::string>{"880002"});
}

}  // namespace yrk::wt_account_settings_pages_test

// The account header, its switching list "切换账户", the compact account list and the
// independent-broker notice.
#include <gtest/gtest.h>

#include "CurrentAccountView.h"
#include "UIKit/GestureRecognizer.h"
#include "WTSecurityCompanyListController.h"
#include "YRKTradeRootViewController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::current_account_view_test {

using trade_test::account;
using trade_test::kBroker;
using trade_test::kConcentrated;
using trade_test::kHongKong;

// Each callback appends to its own vector, so a test can compare whole vectors and catch an extra,
// missing or misordered call as well as a wrong value. Accounts are kept by number, so the checks
// don't depend on which object the view hands back.
struct Recorder : ChangeAccountAlertViewDelegate {
  void accountListViewButtonAction(int64_t tag) override { tags.push_back(tag); }
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& a) override { accounts.push_back(a->tradeAccount()); }
  void accountListViewSecurityCompanyName(const std::string& name) override { brokers.push_back(name); }
  std::vector<int64_t> tags;
  std::vector<std::string> accounts, brokers;
};

class CurrentAccountViewTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only. Without this check the
    // lines below would go on with a half-prepared fixture.
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    page = showNew<WTSecurityCompanyListController>();
  }
  // The login type is set before the save so that the stored record carries it. The same object
  // comes back, ready to be passed to loggedInAs.
  std::shared_ptr<TradeAccountInfo> save(const std::string& broker, const std::string& number, int32_t type = 0) {
    auto a = account(broker, number);
    a->setTradeLoginType(type);
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
    return a;
  }
  // Sets both halves of the logged-in state: the current account and the status, where 2 is the
  // logged-in value and 0 the logged-out one. A header that already exists needs setSubViewsData
  // afterwards to show the change.
  void loggedInAs(const std::shared_ptr<TradeAccountInfo>& a) {
    data->setTradeAccountInfo(a);
    trade().setLoginStatus(2);
  }
  std::shared_ptr<CurrentAccountView> header() {
    auto v = CurrentAccountView::initWithFrame({0, 0, 375, 65}, &recorder);
    page->view()->addSubview(v);
    driver.runUntilIdle();
    return v;
  }
  // Keeps the order of the list, so a comparison with the result checks the order as well as the
  // members.
  std::vector<std::string> numbers(const TradeAccountList& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->tradeAccount());
    return out;
  }

  // Views get the address of this member as their delegate. It is declared before page, so the
  // fixture lets go of the page first, while the recorder still exists.
  Recorder recorder;
  std::shared_ptr<WTSecurityCompanyListController> page;
};

TEST_F(CurrentAccountViewTest, OneAccountOfTheKindOffersToAddOne) {
  auto current = save(kBroker, "880001", 1);
  // A second saved account, but of type 3. It must not count beside the type 1 account, so the
  // header still behaves as if there were a single one.
  save(kHongKong, "hk8001", 3);
  loggedInAs(current);
  auto v = header();
  EXPECT_EQ(v->sercuritiesNameLabel()->text(), std::string(kBroker) + "(融)");
  EXPECT_EQ(v->capitalAccountLabel()->text(), "880001");
  EXPECT_EQ(v->changeAccountBtn()->titleForState(ui::ControlState::Normal).value_or(""), "添加账户");
  // With nothing to switch to, the header itself takes no taps. The button handles its own and
  // reports tag 1000.
  EXPECT_FALSE(v->hasTapRecognizer());
  ASSERT_TRUE(driver.tap(*v->changeAccountBtn()));
  EXPECT_EQ(recorder.tags, std::vector<int64_t>{1000});
}

// Two or more: the arrow, one recogniser however often refreshed, and the list with the current
// account first and ticked; Hong Kong accounts and the others never mix.
TEST_F(CurrentAccountViewTest, TwoAccountsOpenTheSwitchingListWithTheCurrentOneFirst) {
  // Save order matters here: the store returns the latest saved account first. The types are mixed
  // on purpose, 0, 2 and 0 for the three ordinary accounts and 3 for the two Hong Kong ones.
  save(kBroker, "880001");
  save(kBroker, "880002", 2);
  auto hk = save(kHongKong, "hk8001", 3);
  save(kHongKong, "hk8002", 3);
  auto current = save(kConcentrated, "990001");
  loggedInAs(current);
  auto v = header();
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(0)).front(), "990001");
  // 880001, 880002 and 990001 count although 880002 has type 2. Asking for type 0 gives all the
  // accounts that are not of type 3.
  EXPECT_EQ(v->getAccountListAccoundingToType(0).size(), 3u);
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(3)), (std::vector<std::string>{"hk8002", "hk8001"}));
  // Refreshing twice would leave at least two recognisers on the view if each refresh added one,
  // and a single tap would then be handled more than once.
  v->setSubViewsData();
  v->setSubViewsData();
  EXPECT_EQ(ui::gestureRecognizers(*v).size(), 1u);
  // The arrow button must not take touches itself, so that a tap on it falls through to the
  // recogniser on the header.
  EXPECT_FALSE(v->changeAccountBtn()->isUserInteractionEnabled());
  ASSERT_TRUE(driver.tap(*v));
  auto list = v->changeAccountAlertView();
  ASSERT_TRUE(list && list->isShow());
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("切换账户")));
  EXPECT_TRUE(ui::test::find(ui::test::Query::withIdentifier("ChangeAccountAdd")));
  EXPECT_EQ(numbers(list->loginAccountListArray()).front(), "990001");
  EXPECT_EQ(ui::test::findAll(ui::test::Query::withIdentifier("ChangeAccountTick")).size(), 1u);
  // Three accounts make 100 + 3 * 70 = 310.
  EXPECT_DOUBLE_EQ(list->alertView()->frame().height(), 310);

  // Choosing an account reports it and closes the list.
  list->didSelectRowAtIndexPath(*list->mTableView(), {0, 1});
  EXPECT_FALSE(list->superview());
  ASSERT_EQ(recorder.accounts.size(), 1u);
  // The expected name is read from row 1 of the list itself, so the check holds whatever order the
  // accounts after the current one have.
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("LastLoginSecurityName").value_or(""),
            list->loginAccountListArray()[1]->securityCompanyName());

  // A Hong Kong account lists only the Hong Kong ones.
  loggedInAs(hk);
  // The header does not have to notice a new login by itself: the test refreshes it before reading
  // the label and tradeLoginType, which now selects the two Hong Kong accounts.
  v->setSubViewsData();
  EXPECT_EQ(v->sercuritiesNameLabel()->text(), kHongKong);
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(v->tradeLoginType())).size(), 2u);
}

TEST_F(CurrentAccountViewTest, TheBoxGrowsWithTheAccountsUpToThreeRows) {
  loggedInAs(save(kBroker, "880001"));
  // The height is 100 plus 70 for each row, counting at most three: one account gives 170 and two
  // give 240. Four would need 380 but stay at 310, and the remaining row has to be scrolled to.
  for (const auto& [count, height] : std::vector<std::pair<size_t, double>>{{1, 170}, {2, 240}, {3, 310}, {4, 310}}) {
    SCOPED_TRACE(count);
    TradeAccountList accounts;
    for (size_t i = 0; i < count; ++i) accounts.push_back(account(kBroker, "88000" + std::to_string(i)));
    // The height passed in is 0. Only the width is taken from the caller, and the box works out
    // its height from the accounts.
    auto list = ChangeAccountAlertView::initWithSize({280, 0}, accounts, &recorder);
    // Shown without animation, so the final frame can be read straight away, with no time passing
    // on the clock.
    list->showInControllerView(page->view(), nullptr, false);
    EXPECT_DOUBLE_EQ(list->alertView()->frame().height(), height);
    EXPECT_DOUBLE_EQ(list->alertView()->frame().width(), 280);
    // "添加账户" closes the list and asks the delegate to add.
    list->addAccountAction();
    EXPECT_FALSE(list->superview());
  }
  // One add request for each of the four rounds, which also shows that closing a list sends
  // nothing further to the delegate.
  EXPECT_EQ(recorder.tags, (std::vector<int64_t>{1000, 1000, 1000, 1000}));
  // It closes by itself after 180 seconds.
  auto list = ChangeAccountAlertView::initWithSize({280, 0}, {account(kBroker, "1")}, &recorder);
  list->showInControllerView(page->view(), nullptr, false);
  pass(170, 5);
  pass(4);
  EXPECT_TRUE(list->superview());
  pass(2);
  EXPECT_FALSE(list->superview());
}

// Shown animated, the box springs open and counts as shown once open; closed animated, it
// shrinks away before it goes. The line between rows starts under the texts.
TEST_F(CurrentAccountViewTest, TheAnimatedBoxSpringsOpenAndShrinksAway) {
  // The clock is moved by hand, so the animation can be stopped and measured at chosen moments.
  // The checks read the layer's presentation frame, which follows the animation, where the view's
  // own frame would give only the final size.
  loggedInAs(save(kBroker, "880001"));
  auto list = ChangeAccountAlertView::initWithSize({280, 0}, {account(kBroker, "1"), account(kBroker, "2")}, &recorder);
  list->showInControllerView(page->view(), nullptr, true);
  auto box = list->alertView();
  EXPECT_FALSE(list->isShow());
  EXPECT_LT(box->layer()->presentationFrame().width(), 10) << "it starts all but closed";
  clock.clock().advance(0.2);
  driver.runUntilIdle();
  EXPECT_FALSE(list->isShow());
  // The final width is 280, so a value above 300 can only be the overshoot of the spring. An
  // ordinary ease would never pass 280.
  EXPECT_GT(box->layer()->presentationFrame().width(), 300) << "past its size half way";
  // Together with the 0.2 seconds above this makes 0.5, by which time the spring has settled and
  // isShow turns true.
  pass(0.3, 0.1);
  EXPECT_TRUE(list->isShow());
  EXPECT_DOUBLE_EQ(box->layer()->presentationFrame().width(), 280);
  // Rows of the 280-wide box: the texts and the tick follow the cell's width.
  const auto cells = list->mTableView()->visibleCells();
  ASSERT_EQ(cells.size(), 2u);
  for (const auto& cell : cells) {
    auto row = std::dynamic_pointer_cast<ChangeAccountAlertViewCell>(cell);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->separatorInset().value_or(gfx::EdgeInsets{}).left, 65);
    // The text width follows from the 280-wide row: the tick starts at 280 - 45 = 235, and the
    // texts run from 65 to 220, which leaves a gap of 15 before it.
    EXPECT_EQ(row->sercuritiesNameLabel()->frame(), (gfx::Rect{65, 10, 155, 25}));
    EXPECT_EQ(row->capitalAccountLabel()->frame(), (gfx::Rect{65, 35, 155, 25}));
    EXPECT_EQ(row->selectedImageView()->frame(), (gfx::Rect{235, 20, 30, 30}));
    // Centred in the 70-high row: (70 - 45) / 2 = 12.5. The tick is centred the same way, (70 -
    // 30) / 2 = 20.
    EXPECT_EQ(row->iconImageView()->frame(), (gfx::Rect{10, 12.5, 45, 45}));
  }

  list->dismiss(true);
  clock.clock().advance(0.05);
  // The list leaves its superview only when the shrinking has finished, so part way through it is
  // still there although the box is already smaller.
  EXPECT_TRUE(list->superview());
  EXPECT_LT(box->layer()->presentationFrame().width(), 200);
  pass(0.1, 0.05);
  EXPECT_FALSE(list->superview());
  EXPECT_FALSE(list->isShow());
  // Shown again, it is whole at once.
  list->showInControllerView(page->view(), nullptr, false);
  // The same list object is used again after an animated close. Reading the presentation width
  // shows that no shrunken scale was left behind on the layer.
  EXPECT_DOUBLE_EQ(box->layer()->presentationFrame().width(), 280);
}

// An independent broker's account is not switched to: its notice shows instead.
TEST_F(CurrentAccountViewTest, AnIndependentBrokersAccountShowsItsNotice) {
  loggedInAs(save(kBroker, "880001"));
  // This account is handed to the list directly and not saved to the store. The broker's name
  // alone is enough to bring up the notice.
  auto web = account("回环网页证券", "w1");
  auto list = ChangeAccountAlertView::initWithSize({280, 0}, {web}, &recorder);
  list->showInControllerView(page->view(), nullptr, false);
  list->didSelectRowAtIndexPath(*list->mTableView(), {0, 0});
  EXPECT_TRUE(recorder.accounts.empty());
  EXPECT_TRUE(alertSays("尊敬的用户： 即日起，您可以点击下方按钮直接打开回环网页证券进行委托交易"));
  const auto texts = alertTexts();
  driver.answerAlert("取消");
  // Cancelling opens nothing: the page that was on top before the notice is still there.
  EXPECT_EQ(topName(), YRKTradePages::kBrokerList);

  WTIndependentBrokerNotice notice;
  notice.securityCompanyName = "海通证券";
  notice.openURL = "htapp:";
  // Type and code are set on the shared trade data before the address is asked for, because
  // applicationUrl reads them from there. The code 600000 reappears as the code parameter.
  data->setTradeType("unloginmc");
  data->setTradeCode("600000");
  EXPECT_EQ(notice.applicationUrl(), "htapp://api=ht&type=trade&id=21002&code=600000&callback=yrkurl&app=yrk");
  // The trade data is shared beyond this test, so both values are emptied again.
  data->setTradeType("");
  data->setTradeCode("");
}

// The compact list: 115 wide, at most five rows of 44 over the 44-high button, whose title and
// tag follow the login state read at the reload.
TEST_F(CurrentAccountViewTest, TheCompactListSizesItselfAndNamesItsButtonByLoginState) {
  // The origin is kept and the zero size is replaced: the list sets its own width and height when
  // it gets its rows.
  auto list = WTAccountListView::initWithFrame({10, 20, 0, 0});
  list->setDelegate(&recorder);
  page->view()->addSubview(list);
  struct Case {
    bool loggedIn;
    size_t rows;
    double height;
    const char* title;
    int64_t tag;
  };
  // The height is 44 for the button plus 44 a row, up to five rows: none gives 44, two give 132
  // and five give 264. Seven would need 352 but stay at 264. The logged-out case without rows
  // shows that the button remains on its own.
  for (const Case& c : {Case{false, 0, 44, "券商设置", 1001}, Case{false, 2, 132, "券商设置", 1001},
                        Case{true, 5, 264, "添加账户", 1000}, Case{true, 7, 264, "添加账户", 1000}}) {
    SCOPED_TRACE(c.rows);
    // Must come before the array is set, since setting the array is the reload that reads the
    // login state.
    trade().setLoginStatus(c.loggedIn ? 2 : 0);
    if (c.loggedIn) {
      TradeAccountList accounts;
      for (size_t i = 0; i < c.rows; ++i) accounts.push_back(account(kBroker, "88000" + std::to_string(i)));
      list->setAccountListArray(accounts);
    } else {
      list->setAccountListArray(std::vector<std::string>(c.rows, kBroker));
    }
    EXPECT_EQ(list->frame(), (gfx::Rect{10, 20, 115, c.height}));
    // Accounts: the broker left at 10 over the number; brokers alone: centred across the row.
    for (const auto& cell : list->accountListTableView()->visibleCells()) {
      auto row = std::dynamic_pointer_cast<WTAccountListCell>(cell);
      ASSERT_TRUE(row);
      // An account's title starts at 10 and takes the remaining 115 - 10 = 105. A broker's title
      // takes the full width, so that centring it centres it in the row.
      EXPECT_EQ(row->titleLabel()->frame(), (gfx::Rect{c.loggedIn ? 10.0 : 0.0, 5, c.loggedIn ? 105.0 : 115.0, 17}));
      EXPECT_EQ(row->titleLabel()->textAlignment(), c.loggedIn ? gfx::TextAlignment::Left : gfx::TextAlignment::Center);
      EXPECT_EQ(row->accountLabel()->text().empty(), !c.loggedIn);
    }
    EXPECT_DOUBLE_EQ(list->accountListTableView()->frame().height(), c.height - 44);
    EXPECT_EQ(list->actionButton()->frame(), (gfx::Rect{0, c.height - 44, 115, 44}));
    EXPECT_EQ(list->actionButton()->titleForState(ui::ControlState::Normal).value_or(""), c.title);
    EXPECT_EQ(static_cast<bool>(list->actionButton()->imageForState(ui::ControlState::Normal)), c.loggedIn);
    ASSERT_TRUE(driver.tap(*list->actionButton()));
    EXPECT_EQ(recorder.tags.back(), c.tag);
  }
  // The login state is the one read at the reload: rows stay accounts when it changes meanwhile.
  trade().setLoginStatus(0);
  // The last case loaded seven accounts. Logging out afterwards must not make the list look for
  // broker names it was never given.
  EXPECT_EQ(list->numberOfRowsInSection(*list->accountListTableView(), 0), 7);
  // Rows run from 0 to 6, so 9 is out of range and the selection reads 0. The last valid row, 6,
  // is accepted.
  list->setSelectRow(9);
  EXPECT_EQ(list->selectRow(), 0);
  list->setSelectRow(6);
  EXPECT_EQ(list->selectRow(), 6);
}

// Choosing a row: a broker (logged out) or an account (logged in) reaches the delegate after the
// defaults are written; an independent broker's notice shows instead.
TEST_F(CurrentAccountViewTest, TheCompactListReportsBrokersAndAccountsButNotIndependentOnes) {
  auto& defaults = fnd::UserDefaults::standard();
  auto list = WTAccountListView::initWithFrame({0, 0, 0, 0});
  list->setDelegate(&recorder);
  page->view()->addSubview(list);
  list->setAccountListArray(std::vector<std::string>{kBroker, "回环独立证券"});
  list->accountListTableView()->tapRowAtIndexPath({0, 0});
  EXPECT_EQ(recorder.brokers, std::vector<std::string>{kBroker});
  EXPECT_EQ(defaults.stringForKey("LastLoginSecurityName").value_or(""), kBroker);
  list->accountListTableView()->tapRowAtIndexPath({0, 1});
  // The independent broker is not reported, so the count stays at one, yet the row still becomes
  // the selected one.
  EXPECT_EQ(recorder.brokers.size(), 1u);
  EXPECT_EQ(list->selectRow(), 1);
  EXPECT_TRUE(alertSays("回环独立证券"));
  // The notice is closed before the second half starts, so that the later alert check cannot be
  // met by this one.
  driver.answerAlert("取消");
  driver.runUntilIdle();

  // The Hong Kong broker list is filled first, so that choosing the Hong Kong account below can be
  // recognised as such and set the stored segment index to 1.
  fnd::Value hk = fnd::Value::array();
  for (const auto& item : YRKTradeRootViewController::getHKSecurityCompanyList()) hk.append(fnd::Value(item));
  trade().setHkSecurityCompanyList(hk);
  trade().setLoginStatus(2);
  list->setAccountListArray(TradeAccountList{account(kHongKong, "hk8001"), account("回环网页证券", "w1")});
  // Confirms that the rows were rebuilt as accounts before one is tapped; the earlier content was
  // broker names.
  ASSERT_TRUE(driver.find(ui::test::Query::withText("hk8001")));
  list->accountListTableView()->tapRowAtIndexPath({0, 0});
  EXPECT_EQ(recorder.accounts, std::vector<std::string>{"hk8001"});
  EXPECT_EQ(defaults.integerForKey(YRKTradeRootViewController::kSegmentIndexKey), 1);
  list->accountListTableView()->tapRowAtIndexPath({0, 1});
  EXPECT_EQ(recorder.accounts.size(), 1u);
  EXPECT_TRUE(alertSays("回环网页证券"));
}

}  // namespace yrk::current_account_view_test

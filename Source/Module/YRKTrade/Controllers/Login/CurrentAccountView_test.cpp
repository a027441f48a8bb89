// The account header, its switching list "切换账户" and the independent-broker notice.
#include <gtest/gtest.h>

#include "CurrentAccountView.h"
#include "UIKit/GestureRecognizer.h"
#include "WTSecurityCompanyListController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::current_account_view_test {

using trade_test::account;
using trade_test::kBroker;
using trade_test::kConcentrated;
using trade_test::kHongKong;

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
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    page = showNew<WTSecurityCompanyListController>();
  }
  std::shared_ptr<TradeAccountInfo> save(const std::string& broker, const std::string& number, int32_t type = 0) {
    auto a = account(broker, number);
    a->setTradeLoginType(type);
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
    return a;
  }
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
  std::vector<std::string> numbers(const TradeAccountList& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->tradeAccount());
    return out;
  }

  Recorder recorder;
  std::shared_ptr<WTSecurityCompanyListController> page;
};

TEST_F(CurrentAccountViewTest, OneAccountOfTheKindOffersToAddOne) {
  auto current = save(kBroker, "880001", 1);
  save(kHongKong, "hk8001", 3);
  loggedInAs(current);
  auto v = header();
  EXPECT_EQ(v->sercuritiesNameLabel()->text(), std::string(kBroker) + "(融)");
  EXPECT_EQ(v->capitalAccountLabel()->text(), "880001");
  EXPECT_EQ(v->changeAccountBtn()->titleForState(ui::ControlState::Normal).value_or(""), "添加账户");
  EXPECT_FALSE(v->hasTapRecognizer());
  ASSERT_TRUE(driver.tap(*v->changeAccountBtn()));
  EXPECT_EQ(recorder.tags, std::vector<int64_t>{1000});
}

// Two or more: the arrow, one recogniser however often refreshed, and the list with the current
// account first and ticked; Hong Kong accounts and the others never mix.
TEST_F(CurrentAccountViewTest, TwoAccountsOpenTheSwitchingListWithTheCurrentOneFirst) {
  save(kBroker, "880001");
  save(kBroker, "880002", 2);
  auto hk = save(kHongKong, "hk8001", 3);
  save(kHongKong, "hk8002", 3);
  auto current = save(kConcentrated, "990001");
  loggedInAs(current);
  auto v = header();
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(0)).front(), "990001");
  EXPECT_EQ(v->getAccountListAccoundingToType(0).size(), 3u);
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(3)), (std::vector<std::string>{"hk8002", "hk8001"}));
  v->setSubViewsData();
  v->setSubViewsData();
  EXPECT_EQ(ui::gestureRecognizers(*v).size(), 1u);
  EXPECT_FALSE(v->changeAccountBtn()->isUserInteractionEnabled());
  ASSERT_TRUE(driver.tap(*v));
  auto list = v->changeAccountAlertView();
  ASSERT_TRUE(list && list->isShow());
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("切换账户")));
  EXPECT_TRUE(ui::test::find(ui::test::Query::withIdentifier("ChangeAccountAdd")));
  EXPECT_EQ(numbers(list->loginAccountListArray()).front(), "990001");
  EXPECT_EQ(ui::test::findAll(ui::test::Query::withIdentifier("ChangeAccountTick")).size(), 1u);
  EXPECT_DOUBLE_EQ(list->alertView()->frame().height(), 310);

  // Choosing an account reports it and closes the list.
  list->didSelectRowAtIndexPath(*list->mTableView(), {0, 1});
  EXPECT_FALSE(list->superview());
  ASSERT_EQ(recorder.accounts.size(), 1u);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("LastLoginSecurityName").value_or(""),
            list->loginAccountListArray()[1]->securityCompanyName());

  // A Hong Kong account lists only the Hong Kong ones.
  loggedInAs(hk);
  v->setSubViewsData();
  EXPECT_EQ(v->sercuritiesNameLabel()->text(), kHongKong);
  EXPECT_EQ(numbers(v->getAccountListAccoundingToType(v->tradeLoginType())).size(), 2u);
}

TEST_F(CurrentAccountViewTest, TheBoxGrowsWithTheAccountsUpToThreeRows) {
  loggedInAs(save(kBroker, "880001"));
  for (const auto& [count, height] : std::vector<std::pair<size_t, double>>{{1, 170}, {2, 240}, {3, 310}, {4, 310}}) {
    SCOPED_TRACE(count);
    TradeAccountList accounts;
    for (size_t i = 0; i < count; ++i) accounts.push_back(account(kBroker, "88000" + std::to_string(i)));
    auto list = ChangeAccountAlertView::initWithSize({280, 0}, accounts, &recorder);
    list->showInControllerView(page->view(), nullptr, false);
    EXPECT_DOUBLE_EQ(list->alertView()->frame().height(), height);
    EXPECT_DOUBLE_EQ(list->alertView()->frame().width(), 280);
    // "添加账户" closes the list and asks the delegate to add.
    list->addAccountAction();
    EXPECT_FALSE(list->superview());
  }
  EXPECT_EQ(recorder.tags, (std::vector<int64_t>{1000, 1000, 1000, 1000}));
  // It closes by itself after 180 seconds.
  auto list = ChangeAccountAlertView::initWithSize({280, 0}, {account(kBroker, "1")}, &recorder);
  list->showInControllerView(page->view(), nullptr, false);
  until([] { return false; }, 170, 5);
  pass(4);
  EXPECT_TRUE(list->superview());
  pass(2);
  EXPECT_FALSE(list->superview());
}

// An independent broker's account is not switched to: its notice shows instead.
TEST_F(CurrentAccountViewTest, AnIndependentBrokersAccountShowsItsNotice) {
  loggedInAs(save(kBroker, "880001"));
  auto web = account("回环网页证券", "w1");
  auto list = ChangeAccountAlertView::initWithSize({280, 0}, {web}, &recorder);
  list->showInControllerView(page->view(), nullptr, false);
  list->didSelectRowAtIndexPath(*list->mTableView(), {0, 0});
  EXPECT_TRUE(recorder.accounts.empty());
  EXPECT_TRUE(alertSays("尊敬的用户： 即日起，您可以点击下方按钮直接打开回环网页证券进行委托交易"));
  const auto texts = alertTexts();
  driver.answerAlert("取消");
  EXPECT_EQ(topName(), YRKTradePages::kBrokerList);

  WTIndependentBrokerNotice notice;
  notice.securityCompanyName = "海通证券";
  notice.openURL = "htapp:";
  data->setTradeType("unloginmc");
  data->setTradeCode("600000");
  EXPECT_EQ(notice.applicationUrl(), "htapp://api=ht&type=trade&id=21002&code=600000&callback=yrkurl&app=yrk");
  data->setTradeType("");
  data->setTradeCode("");
}

}  // namespace yrk::current_account_view_test

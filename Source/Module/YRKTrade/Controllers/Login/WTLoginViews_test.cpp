// The login forms on their own: what each variant reads back, the trade-type row, the account and
// account-type lists kept in step, what a login sends by channel, and the frames at 375 points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WTLoginViews.h"
#include "WTSecurityCompanyListController.h"
#include "YRKCommonWebViewController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_login_views_test {

using ::testing::ElementsAre;
using trade_test::kBroker;
using Kind = WTLoginBaseView::Kind;

// What the form asks of its page.
class RecordingLoginDelegate : public WTLoginViewDelegate {
 public:
  void sendLoginDProtocol() override { calls.push_back("sendLoginDProtocol"); }
  void requestOpenPlatformLogin() override { calls.push_back("requestOpenPlatformLogin"); }
  void requestJZYUserLogin() override { calls.push_back("requestJZYUserLogin"); }
  void changeSecurityCompany(const std::string& name) override { calls.push_back("changeSecurityCompany " + name); }
  void loadSavedTradeAccount(const std::string& name) override { calls.push_back("loadSavedTradeAccount " + name); }
  void changeTradeAccount(const std::string& account) override { calls.push_back("changeTradeAccount " + account); }
  std::vector<std::string> calls;
};

class LoginViewsTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    showNew<WTSecurityCompanyListController>();
  }
  void TearDown() override {
    for (const char* key : {"LastLoginType", "TradeOpenAccountUrl"}) fnd::UserDefaults::standard().removeObjectForKey(key);
    TradeTabTest::TearDown();
  }
  // Margin trading configured for the broker (its credit-account functions listed).
  void allowMargin(const std::string& broker) {
    const auto id = WTUserManagement::securityCompanyId(broker);
    ASSERT_TRUE(id);
    fnd::UserDefaults::standard().setObject(
        fnd::Value::dictionary({{"info", fnd::Value::array({fnd::Value::dictionary(
                                             {{"id", *id}, {"virudRaise", fnd::Value::array({fnd::Value::dictionary(
                                                                                {{"id", 41000}})})}})})}}),
        "independentAPPInfoList");
  }
  std::shared_ptr<WTLoginBaseView> make(Kind kind, const std::string& broker = kBroker, bool locked = false) {
    auto view = WTLoginBaseView::create(kind, {0, 0, 375, WTLoginBaseView::kViewHeight}, broker, 0, locked);
    view->setDelegate(delegate);
    window->addSubview(view);
    driver.runUntilIdle();
    return view;
  }
  // Opens the list and taps its row, as a person picks an entry.
  bool pick(ComboxView& box, int32_t row) {
    if (!driver.tap(*box.imageBtn())) return false;
    driver.runUntilIdle();
    auto cell = box.listView()->cellForRowAtIndexPath({0, row});
    return cell && driver.tap(*cell) && (driver.runUntilIdle(), true);
  }
  void fillValid(WTLoginBaseView& view) {
    view.accountTypeField()->setListData({"资金账户"});
    view.tradeAccountField()->textField()->setText("880001");
    view.passwordField()->setText("111111");
    if (auto input = view.verifyInputField()) input->setText("9");
  }
  std::shared_ptr<RecordingLoginDelegate> delegate = std::make_shared<RecordingLoginDelegate>();
};

// Each form is of its own class and reads back its own inputs; the trade type is the choice for a
// margin broker and 0 in the outside-platform form.
TEST_F(LoginViewsTest, EachFormReadsBackItsOwnInputs) {
  allowMargin(kBroker);
  fnd::UserDefaults::standard().setInteger(1, "LastLoginType");
  struct Case {
    Kind kind;
    const char* className;
    const char* flag;
    const char* extend;
    int32_t tradeType;
  };
  const Case cases[] = {{Kind::Normal, "WTNormalLoginView", "", "", 1},
                        {Kind::SingleVerify, "WTSingleVerifyLoginView", "1", "135246", 1},
                        {Kind::MultipleVerify, "WTMultipleVerifyLoginView", "0", "135246", 1},
                        {Kind::HSY, "WTHSYLoginView", "", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    auto view = make(c.kind);
    EXPECT_EQ(view->className(), c.className);
    if (c.kind == Kind::MultipleVerify) {
      view->setVerifyTypeData({{"6", "验证码"}, {"0", "通讯密码"}, {"5", "动态口令"}});
      ASSERT_TRUE(pick(*view->verifyTypeField(), 1));
      EXPECT_EQ(view->verifyTypeField()->textField()->text(), "通讯密码");
    }
    view->passwordField()->setText("111111");
    if (auto input = view->verifyInputField()) input->setText("135246");
    EXPECT_EQ(view->getExtendPwdFlag(), c.flag);
    EXPECT_EQ(view->getExtendPwd(), c.extend);
    EXPECT_EQ(view->getTradeLoginType(), c.tradeType);
    view->clearView();
    EXPECT_EQ(view->passwordField()->text(), "");
    if (auto input = view->verifyInputField()) {
      EXPECT_EQ(input->text(), "");
    }
    view->removeFromSuperview();
  }
  // The base itself reads back nothing and clears nothing.
  auto base = std::make_shared<WTLoginBaseView>(Kind::Normal, gfx::Rect{0, 0, 375, 350}, kBroker, 0, false);
  base->passwordField()->setText("111111");
  base->clearView();
  EXPECT_EQ(base->passwordField()->text(), "111111");
  EXPECT_EQ(base->getTradeLoginType(), 0);
}

// The trade-type row shows for a margin broker that is not locked, preselected from the last
// choice; a tap on the selected box swaps the choice, reloads the broker's accounts and empties
// the password. Without margin trading the answer is ordinary whatever the boxes hold.
TEST_F(LoginViewsTest, TheTradeTypeRowFollowsTheBrokerAndTheLastChoice) {
  struct Case {
    bool margin, locked;
    int64_t lastType;
    bool shows, marginSelected;
  };
  const Case cases[] = {{true, false, 1, true, true},
                        {true, false, 0, true, false},
                        {true, true, 1, false, false},
                        {false, false, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.margin << c.locked << c.lastType);
    fnd::UserDefaults::standard().removeObjectForKey("independentAPPInfoList");
    if (c.margin) allowMargin(kBroker);
    fnd::UserDefaults::standard().setInteger(c.lastType, "LastLoginType");
    auto view = make(Kind::Normal, kBroker, c.locked);
    EXPECT_EQ(view->showsTradeType(), c.shows);
    EXPECT_EQ(static_cast<bool>(ui::test::find(*view, ui::test::Query::withText("交易类型"))), c.shows);
    EXPECT_EQ(view->chkMarginTrade()->selected(), c.marginSelected);
    EXPECT_EQ(view->chkCommonTrade()->selected(), !c.marginSelected);
    if (c.locked) {
      // A locked broker's list cannot be opened.
      driver.tap(*view->securityCompanyField()->imageBtn());
      EXPECT_FALSE(view->securityCompanyField()->isOpen());
    }
    view->removeFromSuperview();
  }

  allowMargin(kBroker);
  fnd::UserDefaults::standard().setInteger(1, "LastLoginType");
  auto view = make(Kind::Normal);
  view->passwordField()->setText("111111");
  ASSERT_TRUE(driver.tap(*view->chkMarginTrade()->checkBoxBtn()));
  EXPECT_TRUE(view->chkCommonTrade()->selected());
  EXPECT_FALSE(view->chkMarginTrade()->selected());
  EXPECT_EQ(view->getTradeLoginType(), 0);
  EXPECT_EQ(view->passwordField()->text(), "");
  EXPECT_THAT(delegate->calls, ElementsAre(std::string("loadSavedTradeAccount ") + kBroker));
  ASSERT_TRUE(driver.tap(*view->chkCommonTrade()->checkBoxBtn()));
  EXPECT_EQ(view->getTradeLoginType(), 1);

  fnd::UserDefaults::standard().removeObjectForKey("independentAPPInfoList");
  auto plain = make(Kind::Normal);
  plain->setMarginClicked(true);
  EXPECT_TRUE(plain->chkMarginTrade()->selected());
  EXPECT_EQ(plain->getTradeLoginType(), 0);
}

// Picking a saved account selects its type; picking a type selects its first account, or empties
// the account and the password when there is none; an account of a type the broker does not
// list leaves the type as it was, and without stored types the first type is taken.
TEST_F(LoginViewsTest, TheAccountAndItsTypeArePickedInStep) {
  auto type = [](const std::string& code, const std::string& name) {
    auto t = std::make_shared<TradeSupportLoginType>();
    t->setAccountType(code);
    t->setExchangeName(name);
    return t;
  };
  WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(
      WTUserManagement::LoginTypeList{type("0", "资金账户"), type("1", "客户号")}, kBroker, 0);
  // Each saved account goes first.
  for (const auto& a : {trade_test::account(kBroker, "880002", "9"), trade_test::account(kBroker, "880001", "1")})
    WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  ASSERT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 2u);

  auto view = make(Kind::Normal);
  auto& types = *view->accountTypeField();
  auto& accounts = *view->tradeAccountField();
  types.setListData({"资金账户", "客户号"});
  accounts.setListData({"880001", "880002"});

  ASSERT_TRUE(pick(accounts, 0));
  EXPECT_EQ(types.selectedRow(), 1);
  ASSERT_TRUE(view->tradeLoginAccount());
  EXPECT_EQ(view->tradeLoginAccount()->tradeAccount(), "880001");
  EXPECT_THAT(delegate->calls, ElementsAre("changeTradeAccount 880001"));
  ASSERT_TRUE(pick(accounts, 1));  // type "9": not listed
  EXPECT_EQ(types.selectedRow(), 1);

  view->passwordField()->setText("111111");
  ASSERT_TRUE(pick(types, 0));  // no account of type "0"
  EXPECT_EQ(accounts.textField()->text(), "");
  EXPECT_EQ(view->passwordField()->text(), "");
  view->passwordField()->setText("111111");
  ASSERT_TRUE(pick(types, 1));
  EXPECT_EQ(accounts.textField()->text(), "880001");
  EXPECT_EQ(view->passwordField()->text(), "");

  // The other forms' type list does not report: the account stays.
  auto single = make(Kind::SingleVerify);
  single->accountTypeField()->setListData({"资金账户", "客户号"});
  single->tradeAccountField()->setListData({"880001"});
  ASSERT_TRUE(pick(*single->accountTypeField(), 0));
  EXPECT_EQ(single->tradeAccountField()->textField()->text(), "880001");

  // A broker without stored types: its first type.
  const std::string other = trade_test::kConcentrated;
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(other, "990001", "1"), 0);
  auto bare = make(Kind::Normal, other);
  bare->accountTypeField()->setListData({"资金账户", "客户号"});
  bare->accountTypeField()->setSelectedRow(1);
  bare->tradeAccountField()->setListData({"990001"});
  ASSERT_TRUE(pick(*bare->tradeAccountField(), 0));
  EXPECT_EQ(bare->accountTypeField()->selectedRow(), 0);
}

// A valid login goes on by channel: the ordinary form only on the trade protocol, the verifying
// forms put the channel back to it, the outside form picks its platform by the broker's name and
// asks nothing of the trade protocol.
TEST_F(LoginViewsTest, ALoginGoesOnByChannel) {
  struct Case {
    Kind kind;
    const char* broker;
    int64_t channelBefore;
    int64_t channelAfter;
    std::vector<std::string> calls;
  };
  const std::string jzy = std::string("金证云") + kBroker;
  const Case cases[] = {{Kind::Normal, kBroker, 0, 0, {"sendLoginDProtocol"}},
                        {Kind::Normal, kBroker, 1, 1, {}},
                        {Kind::SingleVerify, kBroker, 2, 0, {"sendLoginDProtocol"}},
                        {Kind::MultipleVerify, kBroker, 1, 0, {"sendLoginDProtocol"}},
                        {Kind::HSY, kBroker, 0, 1, {"requestOpenPlatformLogin"}},
                        {Kind::HSY, jzy.c_str(), 0, 2, {"requestJZYUserLogin"}}};
  auto& data = DLDataManagement::sharedDLDataManagement();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.broker << " " << c.channelBefore);
    delegate->calls.clear();
    data.setYunLoginType(c.channelBefore);
    auto view = make(c.kind, c.broker);
    if (c.kind == Kind::MultipleVerify) view->setVerifyTypeData({{"0", "认证口令"}, {"1", "动态口令"}});
    fillValid(*view);
    ASSERT_TRUE(driver.tap(*view->loginButton()));
    EXPECT_EQ(alertsShown(), 0u);
    EXPECT_EQ(data.YunLoginType(), c.channelAfter);
    EXPECT_EQ(delegate->calls, c.calls);
    view->removeFromSuperview();
  }
  data.setYunLoginType(0);
}

// The rows at 375 points: 30 high, 40 apart, controls ending 15 before the edge, the buttons
// beside the lists and the code label beside the verification kinds.
TEST_F(LoginViewsTest, TheFramesAt375Points) {
  allowMargin(kBroker);
  auto normal = make(Kind::Normal);
  auto frameIn = [](ui::View& view, ui::View& part) {
    const gfx::Point origin = part.convertPointToView({0, 0}, &view);
    return gfx::Rect{origin.x, origin.y, part.bounds().width(), part.bounds().height()};
  };
  EXPECT_EQ(normal->securityCompanyField()->frame(), (gfx::Rect{87, 10, 198, 30}));
  EXPECT_EQ(normal->securityCompanySetting()->frame(), (gfx::Rect{290, 10, 70, 30}));
  EXPECT_EQ(normal->chkCommonTrade()->frame().y(), 50);
  EXPECT_EQ(normal->accountTypeField()->frame(), (gfx::Rect{87, 90, 273, 30}));
  EXPECT_EQ(normal->tradeAccountField()->frame(), (gfx::Rect{87, 130, 228, 30}));
  EXPECT_EQ(normal->addTradeAccountButton()->frame(), (gfx::Rect{320, 130, 40, 30}));
  EXPECT_EQ(frameIn(*normal, *normal->passwordField()), (gfx::Rect{87, 170, 273, 30}));
  EXPECT_EQ(normal->holdOnLineView()->frame(), (gfx::Rect{15, 210, 135, 20}));
  EXPECT_EQ(normal->loginButton()->frame(), (gfx::Rect{15, 240, 345, 35}));

  fnd::UserDefaults::standard().removeObjectForKey("independentAPPInfoList");
  auto multiple = make(Kind::MultipleVerify);
  EXPECT_EQ(multiple->tradeAccountField()->frame().y(), 90);  // no trade-type row
  EXPECT_EQ(multiple->verifyTypeField()->frame(), (gfx::Rect{87, 170, 228, 30}));
  EXPECT_EQ(multiple->randVerifyCodeLabel()->frame(), (gfx::Rect{320, 170, 40, 30}));
  EXPECT_EQ(frameIn(*multiple, *multiple->verifyInputField()), (gfx::Rect{87, 210, 273, 30}));
  EXPECT_EQ(multiple->loginButton()->frame(), (gfx::Rect{15, 280, 345, 35}));
  EXPECT_LE(multiple->loginButton()->frame().maxY(), WTLoginBaseView::kViewHeight);
}

// The ordinary form hands the account opening to the trade root page's: the configured page in
// the in-app browser.
TEST_F(LoginViewsTest, TheOrdinaryFormOpensTheAccountOpeningPage) {
  const std::string url = peers.webBase() + "/broker/open.html";
  fnd::UserDefaults::standard().setString(url, "TradeOpenAccountUrl");
  auto view = std::dynamic_pointer_cast<WTNormalLoginView>(make(Kind::Normal));
  ASSERT_TRUE(view);
  view->openAccount();
  ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<YRKCommonWebViewController>(top()) != nullptr; }, 5))
      << topName();
  EXPECT_EQ(std::dynamic_pointer_cast<YRKCommonWebViewController>(top())->baseUrl(), url);
}

}  // namespace yrk::wt_login_views_test

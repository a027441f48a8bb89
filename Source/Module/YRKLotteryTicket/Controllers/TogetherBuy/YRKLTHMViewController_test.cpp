// The joint-purchase launch: the form's rules judged on the text a field will hold, the alerts
// that repair it, and the road from a confirmation page's "合买" through the payment (buy type 2)
// to the lottery server's plan, which a second user joins and whose prize both share.
#include "YRKLTHMViewController.h"

#include <gtest/gtest.h>

#include <atomic>

#include "CMViewController.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/RunLoop.h"
#include "LotteryAccountPages.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTHMLaunchForm.h"
#include "YRKLTPaymentViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSessionKey.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTPlanReplies.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTHMViewController_test {

namespace Form = YRKLTHMLaunchForm;
using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

TEST(LotteryLaunchForm, EditsAreJudgedOnTheTextTheFieldWillHold) {
  struct Case {
    const char* what;
    Form::Field field;
    std::string current;
    gfx::TextRange range;
    std::string replacement, other;
    uint64_t total;
    bool accepted;
    int64_t alert;
    std::optional<uint64_t> toPay;
  } cases[] = {
      {"the whole plan subscribed", Form::Field::Subscription, "10", {2, 0}, "0", "0", 100, true, 0, 100},
      {"past the plan", Form::Field::Subscription, "10", {2, 0}, "1", "0", 100, true, Form::kSubscriptionOverTotal, {}},
      {"guarantee past the rest", Form::Field::Guarantee, "5", {1, 0}, "0", "60", 100, true, Form::kGuaranteeSum, {}},
      {"guarantee past the plan", Form::Field::Guarantee, "", {0, 0}, "101", "0", 100, true, Form::kGuaranteeOverTotal, {}},
      {"subscription past the rest", Form::Field::Subscription, "", {0, 0}, "50", "60", 100, true, Form::kSubscriptionSum, {}},
      // A digit typed before the others: "95", not "59" (the appended text passed the rule).
      {"typed at the start", Form::Field::Subscription, "5", {0, 0}, "9", "0", 60, true, Form::kSubscriptionOverTotal, {}},
      // A selection deleted: "3" is left, not "12".
      {"a selection deleted", Form::Field::Subscription, "123", {0, 2}, "", "0", 50, true, 0, 3},
      {"the last digit deleted", Form::Field::Guarantee, "7", {0, 1}, "", "4", 50, true, 0, 4},
      {"a letter", Form::Field::Subscription, "1", {1, 0}, "a", "0", 50, false, 0, {}},
      {"a sign", Form::Field::Subscription, "", {0, 0}, "-5", "0", 50, false, 0, {}},
      {"sixteen digits", Form::Field::Subscription, "", {0, 0}, "1234567890123456", "0", 50, false, 0, {}},
      {"a range past the text", Form::Field::Subscription, "12", {5, 3}, "3", "0", 200, true, 0, 123},
  };
  for (const auto& c : cases) {
    const std::string candidate = Form::editedText(c.current, c.range, c.replacement);
    const auto j = Form::judgeEdit(c.field, candidate, c.other, c.total);
    EXPECT_EQ(j.accepted, c.accepted) << c.what;
    EXPECT_EQ(j.alertTag, c.alert) << c.what;
    EXPECT_EQ(j.toPay, c.toPay) << c.what;
  }
  EXPECT_EQ(Form::editedText("一2", {1, 0}, "3"), "一32") << "ranges count UTF-16 units";
  EXPECT_EQ(Form::alertMessage(Form::kSubscriptionOverTotal), "认购金额必须小于方案总金额。");
  EXPECT_EQ(Form::alertMessage(Form::kGuaranteeSum), "保底金额与认购金额之和不得大于方案总金额。");
  EXPECT_EQ(Form::totalLine(100, 70), "方案总金额：100元，应支付70元");
  EXPECT_EQ(Form::commissionText(false, 0.05), "0");
  EXPECT_EQ(Form::commissionText(true, 0), "0.000000");
  EXPECT_EQ(Form::commissionText(true, 0.05), "0.050000");
  EXPECT_EQ(Form::amountText(12), "12.000000");
}

class BetPage : public YRKLotteryBaseViewController {
  FND_CLASS(BetPage)
};

constexpr char kOrganiser[] = "9001";
constexpr char kJoiner[] = "9002";
constexpr char kPassword[] = "secret1";

class LotteryLaunchPage : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<BetPage, YRKLotteryBaseViewController>();
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    ASSERT_TRUE(net.start());
    lottery.install(json);
    test::everyConnectionLoggedInAs(lottery, user);
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    logIn("quill", kOrganiser);
    lottery.accounts().openAccount(kOrganiser, "quill", 100, 0, "13800138000");
    lottery.accounts().openAccount(kJoiner, "pen", 50, 0, "13900139000");
    lottery.accounts().setPasswordCheck([](const std::string&, const std::string& password) { return password == kPassword; });
    window->makeKeyAndVisible();
    bet = CMViewController::create<BetPage>();
    nav = std::make_shared<ui::NavigationController>(bet);
    ui::setRootViewController(*window, nav);
    settle();
  }
  void TearDown() override {
    if (auto page = launchPage())
      if (auto alert = page->shownAlert()) alert->dismissWithClickedButtonIndex(0, false);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::ToastCenter::shared().clear();
    nav.reset();
    bet.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    net.stop();
  }
  void logIn(const char* name, const char* id) {
    user.logIn(name, fnd::Value::dictionary({{"uik_userId", id}, {"uik_pwd", kPassword}, {"uik_mobile", "13800138000"}}));
  }
  void settle() { fnd::RunLoop::main().runUntilIdle(); }
  void pass(double seconds = 0.6) { net.clock->clock().advanceStepwise(seconds); }
  bool wait(const std::function<bool()>& condition) { return test::waitUntil(condition, 10); }
  std::shared_ptr<YRKLTHMViewController> launchPage() {
    return nav ? std::dynamic_pointer_cast<YRKLTHMViewController>(nav->topViewController()) : nullptr;
  }
  // A 3D order of `amount` yuan on the issue on sale whose note is the issue's result.
  std::shared_ptr<YRKLTRequestOrderData> order(uint64_t amount) {
    auto o = YRKLTRequestOrderData::defaultResquestData();
    o->type = 1102;
    o->gameTypeId = "1";
    o->gameId = lottery.openIssue(1);
    o->quantity = 1;
    o->multiple = static_cast<uint32_t>(amount / 2);
    o->totalAmount = amount;
    o->isUserCoin = "true";
    o->betOrderNumbers = lottery.issueResult(1, *o->gameId).value_or("");
    return o;
  }
  // The confirmation page's "合买": the launch page, its header filled from the account.
  std::shared_ptr<YRKLTHMViewController> openLaunch(uint64_t amount) {
    bet->jumpToNextPayController(order(amount), 204, 1, bet);
    pass();
    std::shared_ptr<YRKLTHMViewController> page;
    wait([&] {
      pass(0.1);
      page = launchPage();
      return page && !page->subNickNameStr().empty();
    });
    return page;
  }
  // Types `text` into the field as a person does: the field empties when editing begins, then
  // each digit goes through the page's judgement at the end of the text.
  void type(YRKLTHMViewController& page, ui::TextField& field, const std::string& text) {
    page.textFieldDidBeginEditing(field);
    for (char c : text) {
      const std::string digit(1, c);
      const size_t end = field.text().size();
      if (page.textFieldShouldChangeCharactersInRangeReplacementString(field, {end, 0}, digit))
        field.setText(field.text() + digit);
    }
  }
  // The plan's page as the records open it (a 3D joint purchase), once its detail is in.
  std::shared_ptr<YRKLTSolutionDetailViewController> openDetail(const std::string& project) {
    auto page = CMViewController::create<YRKLTSolutionDetailViewController>();
    page->setCurGameTypeId("1");
    page->setCurProjectId(project);
    page->setCurGameTypeName("福彩3D");
    page->setCurBuyType(2);
    nav->pushViewController(page, false);
    wait([&] {
      pass(0.1);
      return page->curData() != nullptr;
    });
    return page;
  }
  std::shared_ptr<YRKLTPaymentViewController> paymentOnTop() {
    std::shared_ptr<YRKLTPaymentViewController> page;
    wait([&] {
      pass(0.1);
      page = std::dynamic_pointer_cast<YRKLTPaymentViewController>(nav->topViewController());
      return page && page->balanceLabel() && page->balanceLabel()->text() != "--";
    });
    return page;
  }
  void payOn(YRKLTPaymentViewController& page) {
    page.passwordField()->setText(kPassword);
    page.payButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    ASSERT_TRUE(wait([&] {
      pass(0.1);
      return page.state() == YRKLTPaymentViewController::State::Paid;
    }));
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  std::atomic<int64_t> serverTime{1735689600 + 3600};
  LotteryServer lottery{LotteryServer::Options{[this] { return serverTime.load(); }, "20261228"}};
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<BetPage> bet;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(LotteryLaunchPage, ALaunchedPlanIsJoinedAndBothUsersShareItsPrize) {
  nav->navigationBar()->setBarTintColor(gfx::Color::white());
  auto page = openLaunch(20);
  ASSERT_TRUE(page) << "the confirmation's 合买 opens the launch page";
  EXPECT_EQ(nav->navigationBar()->barTintColor(), gfx::Color::fromRGB(228, 8, 8)) << "the lottery pages' red bar";
  EXPECT_EQ(page->title(), "发起合买");
  EXPECT_EQ(page->subNickNameStr(), "可用余额100.00元,可用澄彩币0元");
  type(*page, *page->subscriptionField(), "8");
  type(*page, *page->guaranteeField(), "4");
  EXPECT_EQ(page->totalLineText(), "方案总金额：20元，应支付12元");
  page->valueChanged(3);
  page->switchChanged(true);
  settle();
  ASSERT_EQ(page->btnsArray().size(), 10u);
  page->btnAction(4);
  page->fkBtnAction();
  pass(0.3);
  auto payment = paymentOnTop();
  ASSERT_TRUE(payment) << "paying goes on to the payment page";
  EXPECT_EQ(payment->moneyLable()->text(), "12.00元") << "the organiser pays the subscription and the guarantee";
  payOn(*payment);
  auto plans = lottery.accounts().plans();
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].access, 3) << "截止后公开";
  EXPECT_DOUBLE_EQ(plans[0].commission, 0.05);
  EXPECT_EQ(plans[0].shares.at(0).amount, 8u);
  EXPECT_EQ(plans[0].guarantee, 4u);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kOrganiser), 88);

  // A second user opens the plan and subscribes the rest (buy type 3, service 208, order 115).
  const std::string project = std::to_string(plans[0].projectId);
  logIn("pen", kJoiner);
  auto detail = openDetail(project);
  ASSERT_TRUE(detail && detail->curData());
  ASSERT_FALSE(detail->solutionPayView()->isHidden()) << "an open plan shows the subscription panel";
  EXPECT_TRUE(detail->betButton()->isHidden());
  EXPECT_EQ(detail->solutionPayView()->maxCanBuy(), 12u);
  detail->solutionPayView()->buyTF()->setText("13");
  detail->solutionPayView()->buttonAction(1003);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "最大购买12份") << "more than the shares left";
  detail->solutionPayView()->buttonAction(1013);
  EXPECT_EQ(detail->solutionPayView()->buyTF()->text(), "12");
  detail->solutionPayView()->buttonAction(1003);
  pass();
  auto second = paymentOnTop();
  ASSERT_TRUE(second);
  payOn(*second);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kJoiner), 38);

  serverTime += 3 * 86400;
  lottery.accounts().settle();
  // 1040 x 10 won; 5 % to the organiser, the rest 8 : 12 (the guarantee fills nothing, all back).
  const double rest = 10400 - 520;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kJoiner), 38 + rest * 12 / 20);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kOrganiser), 88 + 4 + rest * 8 / 20 + 520);
  // Each sees the plan drawn and their own share of the prize.
  struct Viewer {
    const char* name;
    const char* id;
    std::string subscribed, bonus;
  } viewers[] = {{"pen", kJoiner, "12.00元", "5,928.00元"}, {"quill", kOrganiser, "8.00元", "3,952.00元"}};
  for (const auto& v : viewers) {
    logIn(v.name, v.id);
    auto page = openDetail(project);
    ASSERT_TRUE(page && page->curData()) << v.name;
    EXPECT_TRUE(page->solutionPayView()->isHidden()) << "a closed plan takes no subscription";
    EXPECT_FALSE(page->betButton()->isHidden());
    EXPECT_EQ(YRKLTMySubscriptionHeaderView::subscriptionText(*page->curData()), v.subscribed) << v.name;
    EXPECT_EQ(YRKLTMySubscriptionHeaderView::bonusText(*page->curData()), v.bonus) << v.name;
    page->buttonClickWithOwner();
    ASSERT_EQ(page->rowTexts(1).size(), 2u) << "the title and the one share";
    const auto draw = page->rowTexts(2);
    ASSERT_FALSE(draw.empty());
    EXPECT_EQ(draw[0].rfind("开奖号码: ", 0), 0u);
  }
}

TEST_F(LotteryLaunchPage, AlertsRepairTheFormAndPayingNeedsASubscription) {
  auto page = openLaunch(100);
  ASSERT_TRUE(page);
  struct Case {
    const char* what;
    const char* subscription;
    const char* guarantee;  // typed second
    std::string message, subscriptionAfter, guaranteeAfter;
  } cases[] = {
      {"subscription past the plan", "101", "", "认购金额必须小于方案总金额。", "", "0"},
      {"guarantee past the rest", "60", "50", "保底金额与认购金额之和不得大于方案总金额。", "60", "40"},
  };
  for (const auto& c : cases) {
    type(*page, *page->subscriptionField(), c.subscription);
    if (*c.guarantee) type(*page, *page->guaranteeField(), c.guarantee);
    auto alert = page->shownAlert();
    ASSERT_TRUE(alert) << c.what;
    EXPECT_EQ(alert->message(), c.message) << c.what;
    alert->clickButton(0);
    settle();
    EXPECT_EQ(page->subscriptionField()->text(), c.subscriptionAfter) << c.what;
    EXPECT_EQ(page->guaranteeField()->text(), c.guaranteeAfter) << c.what;
    page->subscriptionField()->setText("0");
    page->guaranteeField()->setText("0");
  }
  // "最大" beside the guarantee fills the rest of the plan.
  type(*page, *page->subscriptionField(), "30");
  page->maxYuanBtnAction(YRKLTHMViewController::kMaxGuaranteeTag);
  EXPECT_EQ(page->guaranteeField()->text(), "70");
  EXPECT_EQ(page->totalLineText(), "方案总金额：100元，应支付100元");

  // No subscription: the pay check comes back and the order stays.
  page->subscriptionField()->setText("0");
  page->fkBtnAction();
  ASSERT_TRUE(wait([&] {
    pass(0.1);
    return page->shownAlert() != nullptr;
  }));
  EXPECT_EQ(page->shownAlert()->message(), "请填写认购金额！");
  EXPECT_EQ(page->shownAlert()->title(), "注意");
  EXPECT_EQ(launchPage(), page) << "no payment page";
  EXPECT_EQ(page->requestOrderData()->proejctBuyTypeId, 2);
  EXPECT_EQ(*page->requestOrderData()->commisionRate, "0") << "the commission row is off";
  EXPECT_EQ(page->requestOrderData()->projectAccessTypeId, 2) << "保密 until another is chosen";
  EXPECT_TRUE(lottery.accounts().plans().empty());
}


TEST_F(LotteryLaunchPage, EveryConfirmationsJointPurchaseOpensTheLaunchPageForItsService) {
  // Number games, football, basketball and the pools hand their order on with buy type 1.
  for (int64_t service : {204, 200, 202, 203}) {
    bet->jumpToNextPayController(order(20), service, 1, bet);
    pass();
    auto page = launchPage();
    ASSERT_TRUE(page) << service;
    EXPECT_EQ(page->serviceType(), service);
    EXPECT_EQ(page->totalLineText(), "方案总金额：20元，应支付0元");
    nav->popToViewController(bet, false);
    pass();
  }
}

TEST_F(LotteryLaunchPage, AFailedAccountReplyReturnsToTheConfirmationPage) {
  // The account request refused twice under the session key is reported failed.
  lottery.injectFault(LotteryServer::Fault::Refuse8, 2);
  bet->jumpToNextPayController(order(20), 204, 1, bet);
  ASSERT_TRUE(wait([&] {
    pass(0.1);
    return nav->topViewController() == bet && ui::ToastCenter::shared().currentText() == "操作失败，请重试";
  }));
}

}  // namespace YRKLTHMViewController_test
}  // namespace yrk

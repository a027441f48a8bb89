// The account service's roads of the lottery account: a recharge through the Alipay kit that
// counts only once the lottery balance shows it, and the phone binding with its 60-second
// countdown on the application clock.
#include <gtest/gtest.h>

#include <string>

#include "AccountCrypto.h"
#include "AccountServiceTestSupport.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "LotteryAccountPages.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SDK/AlipaySDK.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSessionKey.h"
#include "YRKLTVerifierPhoneNumberViewController.h"
#include "YRKProjectContext.h"

namespace yrk {
namespace YRKLTAccountRoads_test {

using quillon::peers::AccountService;

class HostPage : public YRKLTAccountBaseViewController {
  FND_CLASS(HostPage)

 public:
  std::vector<int> results;
  void handAccountResultDelegate(int code) override { results.push_back(code); }
};

// The application's return from the Alipay application, as the application delegate takes it.
class AlipayReturns : public ui::ApplicationDelegate {
 public:
  bool openURL(ui::Application&, const std::string& url, const std::string&) override {
    sdk::AlipaySDK::processOrderWithPaymentResult(url, [](const fnd::Value& result) {
      if (result["resultStatus"].isString() && result["resultStatus"].str() == "9000")
        fnd::NotificationCenter::defaultCenter().post("RechargeFinished");
    });
    return true;
  }
};

class LotteryAccountRoads : public test::AccountLoopbackTest {
 protected:
  void SetUp() override {
    test::AccountLoopbackTest::SetUp();
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<HostPage, YRKLTAccountBaseViewController>();
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    lottery.install(json);
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword},
                                                                   {"uik_userId", "9001"},
                                                                   {"uik_mobile", AccountService::kDemoMobile}}));
    lottery.accounts().openAccount("9001", AccountService::kDemoName, 0, 0, AccountService::kDemoMobile);
    service->setRecharged([this](const std::string&, double amount) {
      lottery.accounts().recharge("9001", amount, "支付宝充值");
    });
    window->makeKeyAndVisible();
    host = CMViewController::create<HostPage>();
    nav = std::make_shared<ui::NavigationController>(host);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle();
  }
  void TearDown() override {
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKLTRechargeViewController::setAlipayPayer(nullptr);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::ToastCenter::shared().clear();
    nav.reset();
    host.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    test::AccountLoopbackTest::TearDown();
  }
  void pass(double seconds) { net.clock->clock().advanceStepwise(seconds); }
  bool toastShown(const std::string& text) {
    auto& toasts = ui::ToastCenter::shared();
    std::vector<std::string> all = toasts.shownTexts();
    all.push_back(toasts.currentText());
    for (const auto& t : toasts.queuedTexts()) all.push_back(t);
    for (const auto& t : all)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // The page on top once it is one of class T (null when none comes).
  template <class T>
  std::shared_ptr<T> topPageOnce() {
    std::shared_ptr<T> page;
    test::waitUntil([&] {
      pass(0.1);
      page = std::dynamic_pointer_cast<T>(nav->topViewController());
      return page != nullptr;
    }, 10);
    return page;
  }

  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<HostPage> host;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(LotteryAccountRoads, AnAlipayRechargeCountsOnceTheBalanceShowsIt) {
  AlipayReturns returns;
  auto* previous = ui::Application::sharedApplication().delegate();
  ui::Application::sharedApplication().setDelegate(&returns);
  sdk::AlipaySDK::setApplicationServer(web->baseUrl());
  struct Restore {
    ui::ApplicationDelegate* previous;
    ~Restore() {
      ui::Application::sharedApplication().setDelegate(previous);
      sdk::AlipaySDK::setApplicationServer("");
    }
  } restore{previous};
  test::NotificationCounter refreshes("observeRefreshRecords");

  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  recharge->setGoBackTargetControllerName("HostPage");
  nav->pushViewController(recharge, false);
  pass(0.5);
  ASSERT_EQ(recharge->amountField()->text(), "100");
  recharge->choosePayMode(0);
  ASSERT_TRUE(test::waitUntil([&] { return lottery.accounts().cash("9001") == 100; }, 30)) << "paid in the Alipay application";
  ASSERT_TRUE(test::waitUntil([&] { return refreshes.count() >= 1; }, 30)) << "counted once the balance shows it";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9001"), 100) << "paid once";
  EXPECT_TRUE(test::waitUntil([&] {
    pass(0.2);
    return nav->topViewController() == host;
  }, 10)) << "back to the page that asked for the money";

  // The order's fields in wire order, its password as RSA of the MD5 digest.
  EXPECT_EQ(net.peer.requests(2972, 136).size(), 1u);
  const auto sent = net.peer.lastRequest(2972, 136);
  ASSERT_TRUE(sent);
  quillon::peers::SubInterfaceFieldReader r(sent->data);
  EXPECT_EQ(r.str(), AccountService::kDemoName);
  EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword));
  EXPECT_EQ(r.str(), "3006");
  EXPECT_EQ(r.str(), "100");
  EXPECT_EQ(r.str(), "澄彩手机充值");
  EXPECT_FALSE(service->payTrade("trade=T0;amount=1")) << "an unknown trade pays nothing";
}

TEST_F(LotteryAccountRoads, AWebPayPageWithoutItsMarkerOrWithoutMoneyCountsNothing) {
  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  nav->pushViewController(recharge, false);
  pass(0.5);
  test::NotificationCounter refreshes("observeRefreshRecords");
  // A success marker while the balance has not moved: not counted.
  ui::ToastCenter::shared().clear();
  recharge->browserFinished(fnd::Value("quillon://lottery?ltRechargeResult=0"));
  ASSERT_TRUE(test::waitUntil([&] { return !recharge->isChecking(); }, 10));
  EXPECT_TRUE(toastShown("充值尚未到账"));
  EXPECT_EQ(refreshes.count(), 0u);
  // The money arrives, then the page reports success.
  lottery.accounts().recharge("9001", 50, "信用卡快捷支付");
  recharge->browserFinished(fnd::Value("quillon://lottery?r=pay&result=pay.success"));
  ASSERT_TRUE(test::waitUntil([&] { return refreshes.count() == 1; }, 10));
}

TEST_F(LotteryAccountRoads, PhoneBindingCountsDownSixtySecondsAndReportsVerified) {
  auto verify = CMViewController::create<YRKLTVerifierPhoneNumberViewController>();
  verify->setAccountDelegate(host);
  nav->pushViewController(verify, false);
  pass(0.5);
  verify->btnAction(1);
  EXPECT_TRUE(toastShown("请输入正确的手机号码！")) << "no number yet";
  verify->mobileTextField()->setText(AccountService::kDemoMobile);
  verify->btnAction(1);
  ASSERT_TRUE(test::waitUntil([&] { return verify->isCounting(); }, 10));
  EXPECT_TRUE(toastShown("验证码发送成功"));
  pass(1);
  EXPECT_EQ(verify->getVericodeButton()->titleLabel()->text(), "剩余 59 秒");
  EXPECT_FALSE(verify->getVericodeButton()->isEnabled());
  pass(58);
  EXPECT_EQ(verify->getVericodeButton()->titleLabel()->text(), "剩余 1 秒");
  pass(1);
  EXPECT_EQ(verify->getVericodeButton()->titleLabel()->text(), "获取验证码") << "enabled again on the sixtieth tick";
  EXPECT_TRUE(verify->getVericodeButton()->isEnabled());

  const auto code = service->lastSmsCode(AccountService::kDemoMobile);
  ASSERT_TRUE(code);
  verify->vericodeTextField()->setText("1");
  verify->btnAction(2);
  ASSERT_TRUE(test::waitUntil([&] { return toastShown("验证码错误"); }, 10));
  verify->vericodeTextField()->setText(*code);
  verify->btnAction(2);
  ASSERT_TRUE(test::waitUntil([&] { return !host->results.empty(); }, 10));
  EXPECT_EQ(host->results.back(), YRKLTAccountResult::kPhoneVerified);
  // Each binding sent carries, in wire order: name, RSA of the MD5 digest, phone, code, no force;
  // one of them the texted code (the records need not keep the order of the attempts).
  bool found = false;
  for (const auto& sent : net.peer.requests(2972, 129)) {
    quillon::peers::SubInterfaceFieldReader r(sent.data);
    EXPECT_EQ(r.str(), AccountService::kDemoName);
    EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword));
    EXPECT_EQ(r.str(), AccountService::kDemoMobile);
    const int32_t sentCode = r.i32();
    EXPECT_TRUE(sentCode == 1 || sentCode == std::atoi(code->c_str())) << sentCode;
    EXPECT_EQ(r.i8(), 0);
    found = found || sentCode == std::atoi(code->c_str());
  }
  EXPECT_TRUE(found) << "the binding with the texted code";
}

// Without a bound mobile number a counted recharge asks for one first, through the improvement
// page with its confirmation; leaving it returns to the page that asked for the money.
TEST_F(LotteryAccountRoads, ARechargeWithoutAMobileNumberLeadsToTheImprovementPage) {
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  recharge->setGoBackTargetControllerName("HostPage");
  nav->pushViewController(recharge, false);
  pass(0.5);
  // The balance before the money is known once a first report has been checked against it.
  recharge->browserFinished(fnd::Value("quillon://lottery?ltRechargeResult=0"));
  ASSERT_TRUE(test::waitUntil([&] { return !recharge->isChecking(); }, 10));
  lottery.accounts().recharge("9001", 30, "储蓄卡快捷支付");
  recharge->browserFinished(fnd::Value("quillon://lottery?depositId=D1"));
  auto improve = topPageOnce<YRKLTImproveAccountViewController>();
  ASSERT_TRUE(improve);
  EXPECT_TRUE(improve->isNeedComplete());
  EXPECT_EQ(improve->accountDelegate(), recharge);
  EXPECT_EQ(improve->attachTip()->text(), "您的帐号安全性低，为了确保您的资金安全，请验证手机");
  improve->btnAction(3);
  pass(1);
  EXPECT_EQ(nav->topViewController(), host);
}

// The improvement page reports 11 at once, or after its confirmation page, whose "完成" and back
// button report to the page that opened the improvement page.
TEST_F(LotteryAccountRoads, TheImprovementPageReportsVerifiedAtOnceOrAfterItsConfirmation) {
  struct Case {
    const char* what;
    bool needComplete;
    int64_t press;  // on the confirmation: 1 "完成", 0 back
  } cases[] = {{"no confirmation", false, -1}, {"confirmed with 完成", true, 1}, {"confirmed with back", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host->results.clear();
    auto improve = CMViewController::create<YRKLTImproveAccountViewController>();
    EXPECT_EQ(improve->title(), "完善帐号信息");
    EXPECT_FALSE(improve->isNeedComplete());
    improve->setAccountDelegate(host);
    improve->setIsNeedComplete(c.needComplete);
    nav->pushViewController(improve, false);
    pass(0.5);
    service->setSmsCode(AccountService::kDemoMobile, "246810");
    improve->getVeriCode(AccountService::kDemoMobile);
    ASSERT_TRUE(test::waitUntil([&] { return improve->isCounting(); }, 10));
    service->setSmsCode(AccountService::kDemoMobile, "246810");
    improve->vericodeTextField()->setText("246810");
    improve->btnAction(2);
    if (!c.needComplete) {
      ASSERT_TRUE(test::waitUntil([&] { return !host->results.empty(); }, 10));
      EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kPhoneVerified});
      EXPECT_EQ(nav->topViewController(), improve) << "no confirmation page";
    } else {
      auto done = topPageOnce<YRKLTImproveCompletedViewController>();
      ASSERT_TRUE(done);
      pass(0.5);
      EXPECT_TRUE(host->results.empty()) << "nothing before the confirmation is closed";
      EXPECT_EQ(done->operationLable()->text(), "验证成功!");
      EXPECT_EQ(done->attachTip()->text(), "您可以使用验证过的手机号进行帐号找回");
      EXPECT_EQ(done->moveBackView()->frame().y(), done->operationLable()->frame().y() + 40);
      EXPECT_EQ(done->accountDelegate(), host) << "the confirmation reports to the improvement page's opener";
      done->btnAction(c.press);
      EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kPhoneVerified});
    }
    nav->popToViewController(host, false);
    pass(0.5);
  }
}

}  // namespace YRKLTAccountRoads_test
}  // namespace yrk

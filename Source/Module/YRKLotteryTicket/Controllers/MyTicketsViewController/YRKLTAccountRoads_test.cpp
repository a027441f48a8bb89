// The account service's roads of the lottery account: a recharge through the Alipay kit that
// counts only once the lottery balance shows it, and the phone binding with its 60-second
// countdown on the application clock; the security centre's withdrawal password, real name,
// phone and nickname, each checked by the servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AccountCrypto.h"
#include "AccountServiceTestSupport.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "LotteryAccountPages.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SDK/AlipaySDK.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/Window.h"
#include "CustomSegmentControl.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTPhonePages.h"
#include "YRKLTPrizePages.h"
#include "YRKLTSafeCenterViewController.h"
#include "YRKLTWithdrawalViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSessionKey.h"
#include "YRKLTVerifierPhoneNumberViewController.h"
#include "YRKProjectContext.h"

namespace yrk {
namespace YRKLTAccountRoads_test {

using quillon::peers::AccountService;

// The page at the bottom of the navigation stack in these tests. SetUp registers it with the class
// registry under its own name, because the recharge tests set "HostPage" as the page to return to.
class HostPage : public YRKLTAccountBaseViewController {
  FND_CLASS(HostPage)

 public:
  std::vector<int> results;
  // Appends each code instead of keeping the last one, so a test can compare the whole vector and
  // notice a result that was reported twice as well as one that never came.
  void handAccountResultDelegate(int code) override { results.push_back(code); }
};

// The application's return from the Alipay application, as the application delegate takes it.
class AlipayReturns : public ui::ApplicationDelegate {
 public:
  // Takes the result address back into the application. The SDK parses it and hands over a
  // dictionary; `true` is returned for every address, whatever the payment's outcome was.
  bool openURL(ui::Application&, const std::string& url, const std::string&) override {
    sdk::AlipaySDK::processOrderWithPaymentResult(url, [](const fnd::Value& result) {
      // The type is checked before the text is read, so a result without a string status is passed
      // over. Status "9000" alone posts "RechargeFinished"; with another status nothing is posted
      // and the recharge page hears nothing from here.
      if (result["resultStatus"].isString() && result["resultStatus"].str() == "9000")
        fnd::NotificationCenter::defaultCenter().post("RechargeFinished");
    });
    return true;
  }
};

// Joins two servers that otherwise know nothing of each other: the account service, which holds
// login, texted codes and trades, and the lottery server, which holds the balance. Later fixtures
// build on this one, so its SetUp must run before theirs adds anything.
class LotteryAccountRoads : public test::AccountLoopbackTest {
 protected:
  // The base SetUp comes first because the steps after it use what it provides, such as `user` and
  // `service`. The reply and page classes are registered before a page is opened, since several
  // are created or returned to by class name.
  void SetUp() override {
    test::AccountLoopbackTest::SetUp();
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<HostPage, YRKLTAccountBaseViewController>();
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    lottery.install(json);
    test::everyConnectionLoggedInAs(lottery, *user);
    // The public key file lies on disk and outlives a test. It is removed here and again in
    // TearDown, so that each test starts without a key left by another.
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    // The project context is one shared object, so the module chosen here would stay for later
    // tests; TearDown sets it to the stock module again.
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    // These values are what the device holds. The mobile number matters most: many pages look at
    // the stored one, and tests empty "uik_mobile" to reach the roads for a person without a
    // number.
    user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword},
                                                                   {"uik_userId", "9001"},
                                                                   {"uik_mobile", AccountService::kDemoMobile}}));
    // The account has the same id "9001" as the logged-in user and starts with nothing in it.
    // Tests rely on that for exact totals: one recharge of 100 must leave exactly 100.
    lottery.accounts().openAccount("9001", AccountService::kDemoName, 0, 0, AccountService::kDemoMobile);
    // Lets a trade paid at the account service raise the lottery balance. The name handed over is
    // ignored and "9001" is credited, which is enough as these tests recharge one account. The
    // callback holds `this`, so it must not be called once the fixture is gone.
    service->setRecharged([this](const std::string&, double amount) {
      lottery.accounts().recharge("9001", amount, "支付宝充值");
    });
    window->makeKeyAndVisible();
    host = CMViewController::create<HostPage>();
    nav = std::make_shared<ui::NavigationController>(host);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle();
    // Taken last, after the run loop has gone idle, so toasts raised while setting up stay below
    // the base and toastShown does not count them.
    toastBase = ui::ToastCenter::shared().shownTexts().size();
  }
  // Undoes SetUp roughly backwards. The static pay hooks and the module go first, then the pages,
  // then the window that showed them, and the base fixture last, because what it provides must
  // outlive the pages that use it.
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
  // Moves the test clock, not real time. Countdowns and delayed work in these tests go forward
  // through this call, so a test decides exactly how many seconds a page has lived.
  void pass(double seconds) { net.clock->clock().advanceStepwise(seconds); }
  // Whether `text` was toasted in this test (the centre keeps the toasts of earlier tests too).
  bool toastShown(const std::string& text) {
    // Looks in three places, as a toast may be shown already, be on screen now, or still wait in
    // the queue behind another. The match is by substring, so part of a message is enough.
    // `toastBase` is clamped to the list's size, which gives an empty range instead of one past
    // the end should the list be shorter.
    auto& toasts = ui::ToastCenter::shared();
    const auto& shown = toasts.shownTexts();
    std::vector<std::string> all(shown.begin() + static_cast<std::ptrdiff_t>(std::min(toastBase, shown.size())), shown.end());
    all.push_back(toasts.currentText());
    for (const auto& t : toasts.queuedTexts()) all.push_back(t);
    for (const auto& t : all)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // The page on top once it is one of class T (null when none comes).
  template <class T>
  std::shared_ptr<T> topPageOnce() {
    // Each poll moves the clock by 0.1 seconds before looking, so pushes that wait on a timer can
    // happen. The cast also accepts a page of a class derived from T. The wait's own result is
    // dropped, because a null page tells the caller the same.
    std::shared_ptr<T> page;
    test::waitUntil([&] {
      pass(0.1);
      page = std::dynamic_pointer_cast<T>(nav->topViewController());
      return page != nullptr;
    }, 10);
    return page;
  }

  // Members are built in this order and destroyed in reverse: `json` needs `net` from the base
  // class, and `lottery`, installed on `json` in SetUp, is gone before it.
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  // The gallery tests compare this window with stored pictures, so changing its size changes each
  // of those pictures and the layout that taps are aimed at.
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<HostPage> host;
  std::shared_ptr<ui::NavigationController> nav;
  // The number of toasts the shared centre had shown when SetUp ended. It stays the same through
  // the whole test; a test that needs a later starting point clears the centre or uses
  // toastedSince.
  size_t toastBase = 0;
};

// Follows the full circle: the page orders, the SDK pays at the application server and returns
// through AlipayReturns, which posts "RechargeFinished"; the page then looks at the balance and
// counts the recharge.
TEST_F(LotteryAccountRoads, AnAlipayRechargeCountsOnceTheBalanceShowsIt) {
  AlipayReturns returns;
  auto* previous = ui::Application::sharedApplication().delegate();
  ui::Application::sharedApplication().setDelegate(&returns);
  sdk::AlipaySDK::setApplicationServer(web->baseUrl());
  // Restores the delegate and the SDK's server even when an ASSERT leaves the test early. It is
  // declared after `returns` and so destroyed before it, which keeps the application from holding
  // a pointer to a delegate that no longer exists.
  struct Restore {
    ui::ApplicationDelegate* previous;
    ~Restore() {
      ui::Application::sharedApplication().setDelegate(previous);
      sdk::AlipaySDK::setApplicationServer("");
    }
  } restore{previous};
  // Begins counting when constructed, so it stands before the page is opened;
  // "observeRefreshRecords" is the sign by which these tests see that a recharge was counted.
  test::NotificationCounter refreshes("observeRefreshRecords");

  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  // The page is told by class name where to go when the recharge ends. The last wait of this test
  // checks that the page found there is the `host` instance itself and not a new HostPage.
  recharge->setGoBackTargetControllerName("HostPage");
  nav->pushViewController(recharge, false);
  pass(0.5);
  // The amount is not typed in this test: the page offers 100 by default, and the balance and the
  // order's fourth field below are checked against that value.
  ASSERT_EQ(recharge->amountField()->text(), "100");
  recharge->choosePayMode(0);
  // Two separate waits, since two separate things happen: first the server has the money, then the
  // page has seen it and announces the refresh. The total is compared again afterwards, as a trade
  // credited twice would show 200.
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
  // The reader moves forward with each call, so the fields must be read in exactly this order and
  // with these types. Leaving one out would make the checks after it read the wrong bytes.
  quillon::peers::SubInterfaceFieldReader r(sent->data);
  EXPECT_EQ(r.str(), AccountService::kDemoName);
  // The encrypted block itself is not compared. It is decrypted first and the digest inside is
  // checked, so the test does not depend on how the encryption padded it.
  EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword));
  EXPECT_EQ(r.str(), "3006");
  EXPECT_EQ(r.str(), "100");
  EXPECT_EQ(r.str(), "澄彩手机充值");
  EXPECT_FALSE(service->payTrade("trade=T0;amount=1")) << "an unknown trade pays nothing";
}

// Feeds result addresses straight to browserFinished without opening a browser, so what the page
// does with an address can be tested apart from how the address arrives.
TEST_F(LotteryAccountRoads, AWebPayPageWithoutItsMarkerOrWithoutMoneyCountsNothing) {
  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  nav->pushViewController(recharge, false);
  pass(0.5);
  test::NotificationCounter refreshes("observeRefreshRecords");
  // A success marker while the balance has not moved: not counted.
  ui::ToastCenter::shared().clear();
  // The address claims success while the balance is still 0. The page must ask the server and find
  // no growth, so the person is told that the money has not arrived and no refresh is posted.
  recharge->browserFinished(fnd::Value("quillon://lottery?ltRechargeResult=0"));
  // isChecking falls back to false when the balance question has been answered. Without this wait
  // the checks below would look before the page had decided anything.
  ASSERT_TRUE(test::waitUntil([&] { return !recharge->isChecking(); }, 10));
  EXPECT_TRUE(toastShown("充值尚未到账"));
  EXPECT_EQ(refreshes.count(), 0u);
  // The money arrives, then the page reports success.
  lottery.accounts().recharge("9001", 50, "信用卡快捷支付");
  // The money is credited before the report this time: the balance goes from 0 to 50, the check
  // finds the growth and exactly one refresh is posted. The marker has another form than above and
  // must be recognised too.
  recharge->browserFinished(fnd::Value("quillon://lottery?r=pay&result=pay.success"));
  ASSERT_TRUE(test::waitUntil([&] { return refreshes.count() == 1; }, 10));
}

// The card rows pay on the lottery web pay page in a lottery browser that reports to the recharge
// page: the pay page's result address ends the recharge once the money shows, the browser's back
// button leaves it with nothing counted; either way the person is back on the page that asked.
TEST_F(LotteryAccountRoads, ACardRowPaysInTheLotteryBrowserWhoseResultOrBackButtonEndsTheRecharge) {
  // The pay page is served over HTTPS on a lottery host (the headless engine fetches nothing).
  test::ScopedDefault payServer("LotteryPayServer", fnd::Value("https://127.0.0.1"));
  // Counts over both cases of the loop, which is why each case compares with the count taken just
  // before it acts.
  test::NotificationCounter refreshes("observeRefreshRecords");
  ui::test::Driver driver;
  struct Case {
    const char* row;
    const char* payType;
    bool paid;  // the pay page sends its result; otherwise the person taps the browser's back
  } cases[] = {{"信用卡快捷支付", "paytype=2", true}, {"储蓄卡快捷支付", "paytype=3", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    auto recharge = CMViewController::create<YRKLTRechargeViewController>();
    nav->pushViewController(recharge, false);
    // The page must know the balance from before the payment, or it has nothing to compare with.
    // Tapping earlier could let the credited 100 slip into the starting figure, and the growth
    // would not be seen. In the second case the starting balance is already 100.
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return recharge->hasBaseline();
    }, 10));
    ASSERT_TRUE(driver.tapText(c.row));
    auto browser = topPageOnce<YRKLTBrowserViewController>();
    ASSERT_TRUE(browser) << "the lottery browser";
    EXPECT_EQ(browser->rightBarType(), YRKLTBrowserViewController::kRightBarNavigation);
    // The browser reports back to the recharge page through this delegate; both ways of ending it,
    // by result address and by back button, need the link.
    EXPECT_EQ(browser->browserDelegate(), recharge);
    // `rfind` with position 0 can match at the very beginning only, so this is a check that the
    // address starts with the given text.
    EXPECT_EQ(browser->urlString().rfind("https://127.0.0.1/lottery/index.php?r=pay&", 0), 0u) << browser->urlString();
    EXPECT_NE(browser->urlString().find(c.payType), std::string::npos) << browser->urlString();
    const size_t before = refreshes.count();
    // The paid case credits first and then sends the browser to the result address, so the money
    // is there when the page asks. Nothing is fetched, so the navigation has to be fired on the
    // engine by hand.
    if (c.paid) {
      lottery.accounts().recharge("9001", 100, c.row);
      auto* engine = browser->webV()->headlessEngine();
      ASSERT_TRUE(engine);
      EXPECT_TRUE(engine->fireNavigation("https://127.0.0.1/lottery/index.php?r=pay.result&ltRechargeResult=0",
                                         ui::WebNavigationType::Other, true, browser->urlString()));
    } else {
      // The bar button wraps a custom view, and the tap must land on that view; the bar item
      // itself has no place on the screen.
      auto back = browser->navigationItem().leftBarButtonItem();
      ASSERT_TRUE(back && back->customView());
      ASSERT_TRUE(driver.tap(*back->customView()));
    }
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return nav->topViewController() == host;
    }, 10)) << "back on the page that asked for the money";
    // With the paid case the count rises by one, for example from 0 to 1; after the back button it
    // must still be 1. The second case thus shows that leaving the browser is not taken for a
    // payment.
    EXPECT_EQ(refreshes.count(), before + (c.paid ? 1 : 0));
  }
}

// On this page btnAction(1) asks for a code and btnAction(2) sends the binding. The test goes
// through a refused number, the whole countdown, a wrong code and the right one on a single page.
TEST_F(LotteryAccountRoads, PhoneBindingCountsDownSixtySecondsAndReportsVerified) {
  auto verify = CMViewController::create<YRKLTVerifierPhoneNumberViewController>();
  // Set before the page is pushed, so the verified result has somewhere to go; the test reads it
  // from `host->results`.
  verify->setAccountDelegate(host);
  nav->pushViewController(verify, false);
  pass(0.5);
  verify->btnAction(1);
  EXPECT_TRUE(toastShown("请输入正确的手机号码！")) << "no number yet";
  verify->mobileTextField()->setText(AccountService::kDemoMobile);
  verify->btnAction(1);
  // The condition does not call pass, unlike many other waits here. The countdown therefore still
  // stands at its beginning when it is noticed, and the next second must show 59.
  ASSERT_TRUE(test::waitUntil([&] { return verify->isCounting(); }, 10));
  EXPECT_TRUE(toastShown("验证码发送成功"));
  // The three steps add up to the minute: after 1 second 59 are left, after 58 more 1 is left, and
  // one further second ends the count, giving the button its first title and enabling it again.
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
  // A wrong code first: it must bring a message and leave the page usable, since the right code is
  // then typed into the same field and sent from the same page.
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
  // Goes through each recorded binding, the refused one with code 1 and the accepted one, and
  // checks the same fields in both. `found` then proves that the right code was really sent and
  // not just allowed.
  for (const auto& sent : net.peer.requests(2972, 129)) {
    quillon::peers::SubInterfaceFieldReader r(sent.data);
    EXPECT_EQ(r.str(), AccountService::kDemoName);
    EXPECT_EQ(decrypt(r.blk()), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword));
    EXPECT_EQ(r.str(), AccountService::kDemoMobile);
    // The code travels as a 32-bit number and not as text, hence the atoi on the texted code
    // before comparing.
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
  // Empties the number on the device only. The lottery server's account was opened with a number
  // and keeps it, so the road taken below is decided by what the device holds.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  auto recharge = CMViewController::create<YRKLTRechargeViewController>();
  recharge->setGoBackTargetControllerName("HostPage");
  nav->pushViewController(recharge, false);
  pass(0.5);
  // The balance before the money is known once a first report has been checked against it.
  recharge->browserFinished(fnd::Value("quillon://lottery?ltRechargeResult=0"));
  ASSERT_TRUE(test::waitUntil([&] { return !recharge->isChecking(); }, 10));
  // The starting balance is 0 after the first report, so 30 is growth and the second report
  // counts. Just then the page finds no mobile number and opens the improvement page instead of
  // going straight back.
  lottery.accounts().recharge("9001", 30, "储蓄卡快捷支付");
  recharge->browserFinished(fnd::Value("quillon://lottery?depositId=D1"));
  auto improve = topPageOnce<YRKLTImproveAccountViewController>();
  ASSERT_TRUE(improve);
  EXPECT_TRUE(improve->isNeedComplete());
  // The recharge page, not the host, is told when the improvement page ends. It can then finish
  // its own way back to the page named with setGoBackTargetControllerName.
  EXPECT_EQ(improve->accountDelegate(), recharge);
  EXPECT_EQ(improve->attachTip()->text(), "您的帐号安全性低，为了确保您的资金安全，请验证手机");
  // Leaves the improvement page without verifying. The top page is the host and not the recharge
  // page, so one press takes the person back over both pages.
  improve->btnAction(3);
  pass(1);
  EXPECT_EQ(nav->topViewController(), host);
}

// The improvement page reports 11 at once, or after its confirmation page, whose "完成" and back
// button report to the page that opened the improvement page.
TEST_F(LotteryAccountRoads, TheImprovementPageReportsVerifiedAtOnceOrAfterItsConfirmation) {
  // One row for each way the page can end. The press of -1 in the first row is never used, because
  // without a confirmation page there is no button to press.
  struct Case {
    const char* what;
    bool needComplete;
    int64_t press;  // on the confirmation: 1 "完成", 0 back
  } cases[] = {{"no confirmation", false, -1}, {"confirmed with 完成", true, 1}, {"confirmed with back", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The host lives through all three cases, so its results are emptied each time; the
    // comparisons with a one-element vector below would fail on leftovers.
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
    // The code is set a second time because asking for one may have put another in its place.
    // Typing "246810" then matches what the service holds at the time of the binding.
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
      // The result must wait for the person: the verification is done and the confirmation is
      // visible, yet the opener learns of it through btnAction below, and then exactly once.
      EXPECT_TRUE(host->results.empty()) << "nothing before the confirmation is closed";
      EXPECT_EQ(done->operationLable()->text(), "验证成功!");
      EXPECT_EQ(done->attachTip()->text(), "您可以使用验证过的手机号进行帐号找回");
      EXPECT_EQ(done->moveBackView()->frame().y(), done->operationLable()->frame().y() + 40);
      EXPECT_EQ(done->accountDelegate(), host) << "the confirmation reports to the improvement page's opener";
      done->btnAction(c.press);
      EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kPhoneVerified});
    }
    // Takes away whatever lies above the host, one page or two depending on the case, so the next
    // round starts from the same stack.
    nav->popToViewController(host, false);
    pass(0.5);
  }
}

// ---- the security centre ----

class SecurityCentre : public LotteryAccountRoads {
 protected:
  // Makes the lottery server ask the account service about login passwords instead of keeping a
  // copy. A password changed at the service is thus the one the lottery side accepts from then on.
  void SetUp() override {
    LotteryAccountRoads::SetUp();
    lottery.accounts().setPasswordCheck(
        [this](const std::string& name, const std::string& pwd) { return service->checkPassword(name, pwd); });
  }
  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. If no account
  // reply comes, the failure is recorded and the page is returned all the same. Panels depend on
  // that reply, so tests should open the centre through here.
  std::shared_ptr<YRKLTSafeCenterViewController> openCentre() {
    auto centre = CMViewController::create<YRKLTSafeCenterViewController>();
    nav->pushViewController(centre, false);
    pass(0.5);
    EXPECT_TRUE(test::waitUntil([&] { return centre->userInfo() != nullptr; }, 20)) << "the account reply";
    return centre;
  }
  // Waits until the centre has taken a new account reply.
  bool refreshed(YRKLTSafeCenterViewController& centre, const std::function<bool()>& condition) {
    // `condition` alone ends the wait, so it must be false before the reply arrives. The callers
    // wait for a panel of another class, which cannot be there beforehand.
    return test::waitUntil([&] {
      pass(0.1);
      return condition();
    }, 20);
  }
  template <class T>
  std::shared_ptr<T> panelOf(YRKLTSafeCenterViewController& centre, int tab) {
    // Null when the tab shows a panel of another class. Tests use this to tell a form from its
    // finished state: tab 0 is the withdrawal password, 1 the real name, 2 the phone.
    return std::dynamic_pointer_cast<T>(centre.panel(tab));
  }
  // The forms share three fields but not their meaning: the setting form takes login password, new
  // password and repeat, the changing form takes old password, new password and repeat.
  void fill(YRKLTDrawPasswordFormViewController& form, const std::string& a, const std::string& b, const std::string& c) {
    form.field(0)->setText(a);
    form.field(1)->setText(b);
    form.field(2)->setText(c);
  }
  // Asks the server's account object directly, past the page and the connection. It shows what the
  // server has kept, even where the page displays something else.
  fnd::Value account() {
    return lottery.accounts().answer207("9001", fnd::Value::dictionary({{"type", "100"}})).data;
  }
  // Runs `body` once a theme (light, then dark) with `shot`, which checks the window's golden.
  using Shot = std::function<void(const std::string& name)>;
  // The theme is changed before `body` runs, and each body creates its pages anew, so they are
  // built under the theme being pictured. An ASSERT that fails inside `body` leaves only that
  // call; the loop goes on and the starting theme is still restored.
  void eachTheme(const std::function<void(const Shot& shot)>& body) {
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const uint64_t start = themes.themeIndex();
    const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
    for (const auto& [index, theme] : variants) {
      SCOPED_TRACE(theme);
      themes.changeThemeWithIndex(index);
      const std::string suffix = std::string("_") + theme;
      // Lets a second pass and empties the run loop, so the picture is taken of a page at rest.
      // "NickName" becomes "NickName_light" and then "NickName_dark", giving each theme its own
      // picture. The function refers to locals of the loop and must not be kept after `body`
      // returns.
      body([&](const std::string& name) {
        pass(1);
        fnd::RunLoop::main().runUntilIdle();
        quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAccount", name + suffix);
      });
    }
    themes.changeThemeWithIndex(start);
  }
};

TEST_F(SecurityCentre, TabsFollowTheAccountAndThePhoneFollowsTheDevice) {
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->title(), "安全中心");
  // The account was opened with a phone number but with neither withdrawal password nor real name.
  // Two tabs therefore show their forms and the third its finished state, and the level view
  // colours them alike: two open, one bound.
  EXPECT_TRUE(panelOf<YRKLTSettingDrawPasswordView>(*centre, 0));
  EXPECT_TRUE(panelOf<YRKLTRealNameAuthenView>(*centre, 1));
  auto phone = panelOf<YRKLTFinishedPhoneAuthView>(*centre, 2);
  ASSERT_TRUE(phone) << "the device holds a number";
  EXPECT_EQ(phone->phoneNumber()->text(), "13*******00");
  EXPECT_EQ(centre->securityLevelView()->passwordAuth()->backgroundColor(), YRKLTSecurityLevelView::kOpen);
  EXPECT_EQ(centre->securityLevelView()->realnameAuth()->backgroundColor(), YRKLTSecurityLevelView::kOpen);
  EXPECT_EQ(centre->securityLevelView()->phoneAuth()->backgroundColor(), YRKLTSecurityLevelView::kBound);

  // The server still says bound, the device has none: the form.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  // The panels are chosen when an account reply is handled, so emptying the stored number changes
  // nothing by itself; the centre has to ask again first.
  centre->refreshData(fnd::Value());
  EXPECT_TRUE(refreshed(*centre, [&] { return panelOf<YRKLTPhoneAuthView>(*centre, 2) != nullptr; }));
  EXPECT_EQ(account()["IsMbBound"].intValue(), 1);

  // The first two and last two characters stay and each one between becomes a star: eleven digits
  // give 2 + 7 + 2, and "12345" gives "12*45". With four characters nothing lies between, so
  // "1234" comes back unchanged, as does an empty number.
  const std::pair<const char*, const char*> masks[] = {
      {"13800138000", "13*******00"}, {"1234", "1234"}, {"12345", "12*45"}, {"", ""}};
  for (const auto& [number, shown] : masks) EXPECT_EQ(YRKLTAccountFormLook::maskedPhoneNumber(number), shown);
}

// The security centre's "登录密码": a new login password, sent with the stored one as the old,
// then the phone step; leaving that step comes back to the centre.
TEST_F(SecurityCentre, TheLoginPasswordIsSetFromTheCentreAndThePhoneStepFollows) {
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tapText("登录密码"));
  auto page = topPageOnce<YRKLTSetPassWordViewController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "密码设置");
  EXPECT_FALSE(page->password()->isSecureTextEntry()) << "shown until the switch hides it";
  // The event is sent by hand after the switch is set, as a person's touch would do; the page
  // reacts to the event.
  page->showPassword()->setOn(false);
  page->showPassword()->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_TRUE(page->password()->isSecureTextEntry());
  ASSERT_TRUE(driver.tapText("提交"));
  EXPECT_TRUE(toastShown("请输入密码"));

  page->password()->setText("newLogin88");
  ASSERT_TRUE(driver.tapText("提交"));
  auto improve = topPageOnce<YRKLTImproveAccountViewController>();
  ASSERT_TRUE(improve) << "the phone step follows";
  EXPECT_TRUE(improve->isNeedComplete());
  EXPECT_TRUE(ui::test::find(*improve->view(), ui::test::Query::withText("密码设置成功")));
  EXPECT_EQ(improve->attachTip()->text(), "为了方便中大奖时第一时间联系您，请补充手机号信息。");
  // The device must take over the new password at once, because requests carry a digest of the
  // stored one. The two checks after it make sure that the service accepts the new password and no
  // longer the old.
  EXPECT_EQ(user->user->userPwd(), "newLogin88") << "kept at once";
  EXPECT_TRUE(service->checkPassword(AccountService::kDemoName, "newLogin88"));
  EXPECT_FALSE(service->checkPassword(AccountService::kDemoName, AccountService::kDemoPassword));

  // Leaving the phone step: back to the centre.
  improve->btnAction(0);
  // Compares with the very page opened at the start. Both the password page and the phone step
  // have to be gone, not just the topmost one.
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return nav->topViewController() == centre;
  }, 10));
}

TEST_F(SecurityCentre, TheWithdrawalPasswordIsSetOnlyWithTheLoginPassword) {
  // Counts the requests of type 125 that have reached the lottery server; each comparison adds 0
  // or 1. This lets the test prove that a wrong entry was stopped before anything was sent.
  auto setRequests = [&] {
    size_t n = 0;
    for (const auto& r : lottery.openedRequests()) n += r["type"].intValue() == 125;
    return n;
  };
  test::NotificationCounter finished(kFinishedSetDrawPwd);
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  auto setting = panelOf<YRKLTSettingDrawPasswordView>(*centre, 0);
  ASSERT_TRUE(setting);
  setting->settingButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  auto form = topPageOnce<YRKLTSetWithdrawalPassWordViewController>();
  ASSERT_TRUE(form);
  // The rows also fix the order of the checks. Login password "x" is wrong in all but the first,
  // yet the format messages come first. "12345" with "123" is both too short and unequal, and the
  // inequality is what gets reported. The sixth row has 21 characters, one above the limit.
  struct Case {
    const char *login, *pwd, *again, *toast;
  } cases[] = {
      {"", "123456", "123456", "登录密码不能为空"},
      {"x", "", "123456", "提款密码不能为空"},
      {"x", "123456", "", "提款密码不能为空"},
      {"x", "12345", "123", "提款密码不一致，请重新输入"},
      {"x", "12345", "12345", "密码由6-20为英文字母、数字或符号组成"},
      {"x", "123456789012345678901", "123456789012345678901", "密码由6-20为英文字母、数字或符号组成"},
  };
  for (const auto& c : cases) {
    // Cleared for each row because neighbouring rows expect the same message, and one left from
    // the row before could be taken for a new one.
    ui::ToastCenter::shared().clear();
    fill(*form, c.login, c.pwd, c.again);
    form->buttonAction();
    EXPECT_TRUE(toastShown(c.toast)) << c.login << "/" << c.pwd << "/" << c.again;
  }
  // A wrong login password is caught on the device: nothing is sent, the form stays.
  ui::ToastCenter::shared().clear();
  fill(*form, "not-the-password", "drawpw1", "drawpw1");
  form->buttonAction();
  EXPECT_TRUE(toastShown("登录密码不正确，请重新输入"));
  // Gives a request the time to go out before its absence is checked; looking at once would prove
  // little.
  pass(1);
  EXPECT_EQ(setRequests(), 0u) << "not sent";
  EXPECT_EQ(nav->topViewController(), form);
  EXPECT_EQ(account()["IsDrawPwdBound"].intValue(), 0);
  EXPECT_EQ(finished.count(), 0u);

  // Exactly 20 characters, the longest password allowed, next to the 21 refused above.
  fill(*form, AccountService::kDemoPassword, "12345678901234567890", "12345678901234567890");
  form->buttonAction();
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return nav->topViewController() == centre;
  }, 20));
  EXPECT_EQ(finished.count(), 1u);
  EXPECT_EQ(account()["IsDrawPwdBound"].intValue(), 1);
  auto done = panelOf<YRKLTFinishedSetWithdrawalView>(*centre, 0);
  ASSERT_TRUE(done);
  // The form has been popped, but the test's shared pointer keeps it alive, so its fields can
  // still be read.
  EXPECT_EQ(form->field(0)->text(), "") << "the login password does not stay in the form";

  // Changing it: the old one is the server's to check.
  centre->navigationController()->pushViewController(CMViewController::create<YRKLTChangePassWordViewController>(), false);
  auto change = topPageOnce<YRKLTChangePassWordViewController>();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->title(), "修改密码");
  ui::ToastCenter::shared().clear();
  fill(*change, "x", "abcdef", "");
  change->buttonAction();
  EXPECT_TRUE(toastShown("新密码不能为空")) << "an empty repeat is not a mismatch";
  // Unlike the login password on the setting form, the old withdrawal password is not known to the
  // device. The message therefore comes with the server's reply and has to be waited for.
  fill(*change, "wrong-old", "abcdef", "abcdef");
  change->buttonAction();
  ASSERT_TRUE(test::waitUntil([&] { return toastShown("当前密码不正确"); }, 20));
  // The old password is the one set above, and "abcdef" has six characters, the shortest length
  // allowed. Success posts the same notification as the first setting, so the count goes from 1 to
  // 2.
  fill(*change, "12345678901234567890", "abcdef", "abcdef");
  change->buttonAction();
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return nav->topViewController() == centre;
  }, 20));
  EXPECT_EQ(finished.count(), 2u);
}

TEST_F(SecurityCentre, TheRealNameAndTheNicknameAreCheckedFirstAndKeptByTheServers) {
  test::NotificationCounter refreshes("observeRefreshRecords");
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  auto form = panelOf<YRKLTRealNameAuthenView>(*centre, 1);
  ASSERT_TRUE(form);
  EXPECT_EQ(form->userNameField()->returnKeyType(), ui::ReturnKeyType::Next);
  EXPECT_EQ(form->userNameField()->keyboardType(), ui::KeyboardType::NamePhonePad);
  EXPECT_EQ(form->userNumberField()->returnKeyType(), ui::ReturnKeyType::Default);
  EXPECT_EQ(form->userNumberField()->keyboardType(), ui::KeyboardType::Default);
  // Belongs to `toasts` by index, so both arrays must keep the same order and length. The last
  // number has the right length but the wrong end: its first seventeen digits have the weighted
  // sum 167, which leaves 2 when divided by 11 and calls for X, not 1.
  const std::pair<const char*, const char*> wrong[] = {{"", ""}, {"张三", ""}, {"", "11010519491231002X"},
                                                       {"张三", "110105194912310021"}};
  const char* toasts[] = {"姓名和身份证号不能为空", "身份证号不能为空", "姓名不能为空", "身份证号码输入错误，请重新输入"};
  for (size_t i = 0; i < std::size(wrong); ++i) {
    ui::ToastCenter::shared().clear();
    form->userNameField()->setText(wrong[i].first);
    form->userNumberField()->setText(wrong[i].second);
    form->buttonAction();
    EXPECT_TRUE(toastShown(toasts[i])) << toasts[i];
  }
  form->userNameField()->setText("张三");
  // Blanks around the number and a small x must not make it invalid. The server's copy checked
  // further down has lost the blanks but kept the small x.
  form->userNumberField()->setText(" 11010519491231002x ");
  form->buttonAction();
  ASSERT_TRUE(refreshed(*centre, [&] { return panelOf<YRKLTFinishedRealNameAuthView>(*centre, 1) != nullptr; }));
  auto done = panelOf<YRKLTFinishedRealNameAuthView>(*centre, 1);
  EXPECT_EQ(done->realNameLabel()->text(), "张三");
  auto again = done->reIdentifyButton();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->titleForState(ui::ControlState::Normal), "重新认证");
  EXPECT_EQ(again->titleLabel()->font().pointSize(), 12);
  // Placed from the panel's bottom edge: it starts 43 above it and is 28 high, which leaves 15
  // below. The next check makes sure that a low panel does not push it up into the text.
  EXPECT_EQ(again->frame(), (gfx::Rect{27, done->bounds().height() - 43, 259, 28}));
  EXPECT_GT(again->frame().minY(), 121) << "below the number's line";
  ui::test::Driver driver;
  // The panel was reached through the page object so far; its tab has to be selected before the
  // picture and the tap, as both work on what the window shows. Toasts are cleared for the same
  // reason.
  ASSERT_TRUE(driver.tapText("实名认证")) << "the real-name tab";
  ui::ToastCenter::shared().clear();
  pass(1);
  quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAccount", "SafeCenterRealNameDone");
  ASSERT_TRUE(driver.tap(*again));
  // Compares pointers: tapping the button must neither replace the panel nor bring back the form.
  EXPECT_EQ(panelOf<YRKLTFinishedRealNameAuthView>(*centre, 1), done) << "the panel stays as it is";
  EXPECT_EQ(account()["IdCardNo"].str(), "11010519491231002x") << "sent as typed, kept trimmed";
  EXPECT_GE(refreshes.count(), 1u);
  EXPECT_EQ(centre->securityLevelView()->realnameAuth()->backgroundColor(), YRKLTSecurityLevelView::kBound);

  centre->goChangeNickName();
  auto nick = topPageOnce<YRKLTChangeNickNameViewController>();
  ASSERT_TRUE(nick);
  // Nothing typed, too many characters, and a blank inside. Each is refused on the device, and the
  // empty request list after the loop confirms that the server was not asked.
  const std::pair<const char*, const char*> refused[] = {
      {"", "请输入昵称"}, {"彩票彩票彩票彩", "昵称长度超过限制"}, {"a b", "昵称包含特殊字符，不合法。请重新输入"}};
  for (const auto& [text, toast] : refused) {
    ui::ToastCenter::shared().clear();
    nick->nickNameTextField()->setText(text);
    nick->buttonAction();
    EXPECT_TRUE(toastShown(toast)) << text;
  }
  EXPECT_TRUE(net.peer.requests(2972, 142).empty()) << "nothing is sent for a refused nickname";
  // The real name has already caused refreshes by now, so the nickname's own refresh is measured
  // from here.
  const size_t before = refreshes.count();
  nick->nickNameTextField()->setText("一彩_01");
  nick->buttonAction();
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return nav->topViewController() == centre;
  }, 20)) << "13 brings the centre back";
  EXPECT_GT(refreshes.count(), before);
  EXPECT_EQ(user->user->userInfoDic()["uik_chengicainickname"].str(), "一彩_01");
}

TEST_F(SecurityCentre, APhoneIsBoundWithTheTextedCodeAndTheCountdownRunsOnTheClock) {
  // Has to happen before the centre is opened, so that its third tab comes up with the phone form
  // and not with the finished panel.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  auto centre = openCentre();
  ASSERT_TRUE(centre);
  auto form = panelOf<YRKLTPhoneAuthView>(*centre, 2);
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->getSecurityCodeButton()->isEnabled()) << "no number yet";
  form->phoneNumberTextField()->setText("2380013800");
  // The button's state is worked out in valueChange, so it is called after each text set by the
  // test; setText stands for the typing and this call for the edit event.
  form->valueChange();
  EXPECT_FALSE(form->getSecurityCodeButton()->isEnabled()) << "ten characters";
  // Eleven characters are enough to let the code be asked for, but the number is looked at again
  // then: one beginning with 2 is refused with a message.
  form->phoneNumberTextField()->setText("23800138000");
  form->valueChange();
  form->getCodeAction();
  EXPECT_TRUE(toastShown("请输入正确的手机号"));
  form->phoneNumberTextField()->setText(AccountService::kDemoMobile);
  form->valueChange();
  form->getCodeAction();
  ASSERT_TRUE(test::waitUntil([&] { return toastShown("验证码发送成功！"); }, 20));
  pass(1);
  EXPECT_EQ(form->getSecurityCodeButton()->titleLabel()->text(), "剩余 59 秒");
  pass(58);
  EXPECT_EQ(form->getSecurityCodeButton()->titleLabel()->text(), "剩余 1 秒");
  pass(1);
  EXPECT_EQ(form->getSecurityCodeButton()->titleLabel()->text(), "获取验证码");
  EXPECT_TRUE(form->getSecurityCodeButton()->isEnabled());

  const auto code = service->lastSmsCode(AccountService::kDemoMobile);
  ASSERT_TRUE(code);
  form->securityCodeTextField()->setText(*code);
  form->submitAction();
  ASSERT_TRUE(refreshed(*centre, [&] { return panelOf<YRKLTFinishedPhoneAuthView>(*centre, 2) != nullptr; }));
  EXPECT_EQ(user->user->userMobile(), AccountService::kDemoMobile);
}

TEST_F(SecurityCentre, Gallery) {
  // With a stored number the phone tab would show the finished panel; the picture is to show the
  // form.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  eachTheme([&](const Shot& shot) {
    auto centre = openCentre();
    ASSERT_TRUE(centre);
    const char* tabs[] = {"SafeCenterDrawPassword", "SafeCenterRealName", "SafeCenterPhone"};
    for (int i = 0; i < 3; ++i) {
      centre->segmentView()->setSelectedSegmentIndex(i);
      shot(tabs[i]);
    }
    nav->pushViewController(CMViewController::create<YRKLTSetWithdrawalPassWordViewController>(), false);
    shot("SetDrawPassword");
    // Going back to the host between pictures keeps earlier pages out of the stack, and the next
    // theme begins from the same place.
    nav->popToViewController(host, false);
    nav->pushViewController(CMViewController::create<YRKLTChangeNickNameViewController>(), false);
    shot("NickName");
    nav->popToViewController(host, false);
    nav->pushViewController(CMViewController::create<YRKLTSetPassWordViewController>(), false);
    shot("SetLoginPassword");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

// ---- the two phone pages (made by class name: no page opens them) ----

class PhonePages : public SecurityCentre {
 protected:
  template <class T>
  std::shared_ptr<T> openByName(const char* name) {
    // Creates the page through the registry, which also proves that its name is registered. Null
    // comes back when the object is not a T, and nothing is pushed then.
    auto page = std::dynamic_pointer_cast<T>(fnd::ClassRegistry::shared().createAs<ui::ViewController>(name));
    if (!page) return nullptr;
    nav->pushViewController(page, false);
    pass(0.5);
    return page;
  }
  // The number typed as a person does (the form follows its edits).
  static void typeNumber(YRKLTPhoneAuthView& form, const std::string& number) {
    form.phoneNumberTextField()->setText(number);
    form.valueChange();
  }
  // Whether `text` was toasted after the first `base` toasts of the program (the centre keeps
  // every toast shown, earlier tests' too).
  static bool toastedSince(size_t base, const std::string& text) {
    // Differs from toastShown in two ways: the whole text must be equal, and the starting point is
    // given by the caller. A step can thus ask for its own answer even if the same message
    // appeared earlier in the test.
    auto& toasts = ui::ToastCenter::shared();
    std::vector<std::string> all(toasts.shownTexts().begin() + static_cast<std::ptrdiff_t>(std::min(base, toasts.shownTexts().size())),
                                 toasts.shownTexts().end());
    all.push_back(toasts.currentText());
    for (const auto& t : toasts.queuedTexts()) all.push_back(t);
    for (const auto& t : all)
      if (t == text) return true;
    return false;
  }
  static size_t toastCount() { return ui::ToastCenter::shared().shownTexts().size(); }
  // Asks for a code and waits for the page's answer to the person.
  bool askCode(YRKLTPhoneAuthView& form) {
    // Counted before the request goes out; taken afterwards, a quick answer would already lie
    // below the base and be overlooked.
    const size_t base = toastCount();
    form.getCodeAction();
    return test::waitUntil([&] { pass(0.1); return toastedSince(base, "验证码发送成功！"); }, 20);
  }
};

TEST_F(PhonePages, TheBindPageTextsACodeBindsTheNewNumberAndCloses) {
  const std::string number = "13900139000";
  auto page = openByName<YRKLTBindingNewPhoneViewController>("YRKLTBindingNewPhoneViewController");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "绑定新手机");
  auto form = page->phoneAuthView();
  ASSERT_TRUE(form);
  typeNumber(*form, number);
  ASSERT_TRUE(askCode(*form));
  pass(1);
  EXPECT_EQ(form->getSecurityCodeButton()->titleLabel()->text(), "剩余 59 秒") << "the countdown starts on the answer";
  const auto code = service->lastSmsCode(number);
  ASSERT_TRUE(code);
  form->securityCodeTextField()->setText(*code);
  form->submitAction();
  // The page keeps the number as soon as it is submitted, before the server has answered. The
  // number stored for the user is checked only after the page has closed.
  EXPECT_EQ(page->phoneNumberStr(), number);
  ASSERT_TRUE(test::waitUntil([&] { pass(0.1); return nav->topViewController() == host; }, 20)) << "popped on success";
  EXPECT_EQ(user->user->userMobile(), number);
  EXPECT_EQ(service->handledCount(2972, 129), 1u);
}

TEST_F(PhonePages, TheBindPageSaysWhyTheServerRefusedAndStays) {
  struct Case {
    const char* what;
    std::string number;
    bool rightCode;
    const char* toast;
  };
  // Two different refusals: in the first the code is wrong, in the second the code is right but
  // the number belongs to another account.
  const Case cases[] = {
      {"a wrong code", "13900139001", false, "验证码错误"},
      {"a number of another account", AccountService::kSecondDemoMobile, true, "该手机号码已经被绑定，请更换手机号码"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui::ToastCenter::shared().clear();
    auto page = openByName<YRKLTBindingNewPhoneViewController>("YRKLTBindingNewPhoneViewController");
    ASSERT_TRUE(page);
    auto form = page->phoneAuthView();
    typeNumber(*form, c.number);
    ASSERT_TRUE(askCode(*form));
    const auto code = service->lastSmsCode(c.number);
    ASSERT_TRUE(code);
    // The wrong code must differ from the texted one, whatever that is: "111111" is used unless it
    // happens to be the real code, in which case "222222" takes its place.
    form->securityCodeTextField()->setText(c.rightCode ? *code : (*code == "111111" ? "222222" : "111111"));
    const size_t base = toastCount();
    form->submitAction();
    EXPECT_TRUE(test::waitUntil([&] { pass(0.1); return toastedSince(base, c.toast); }, 20));
    EXPECT_EQ(nav->topViewController(), page) << "the page stays";
    // A refusal must not leave the new number behind on the device, although the page itself has
    // already taken it.
    EXPECT_EQ(user->user->userMobile(), AccountService::kDemoMobile) << "the stored number is kept";
    nav->popToViewController(host, false);
    pass(0.5);
  }
}

TEST_F(PhonePages, TheUnbindPageOnlyChecksItsInputAndSendsNothing) {
  auto page = openByName<YRKLTUnbundlingOldPhoneViewController>("YRKLTUnbundlingOldPhoneViewController");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "解绑旧手机");
  auto form = page->phoneAuthView();
  ASSERT_TRUE(form);
  const size_t base = toastCount();
  form->submitAction();
  EXPECT_TRUE(toastedSince(base, "手机号码和验证码不能为空"));
  typeNumber(*form, AccountService::kDemoMobile);
  EXPECT_TRUE(form->getSecurityCodeButton()->isEnabled());
  form->getCodeAction();
  form->securityCodeTextField()->setText("123456");
  form->submitAction();
  // Two seconds for anything on its way to arrive, so that the zero counts below mean that asking
  // for the code and submitting both sent nothing.
  pass(2);
  EXPECT_EQ(service->handledCount(2972, 111), 0u);
  EXPECT_EQ(service->handledCount(2972, 129), 0u);
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(PhonePages, Gallery) {
  eachTheme([&](const Shot& shot) {
    auto bind = openByName<YRKLTBindingNewPhoneViewController>("YRKLTBindingNewPhoneViewController");
    ASSERT_TRUE(bind);
    typeNumber(*bind->phoneAuthView(), "13900139000");
    shot("BindNewPhone");
    nav->popToViewController(host, false);
    pass(0.5);
    auto unbind = openByName<YRKLTUnbundlingOldPhoneViewController>("YRKLTUnbundlingOldPhoneViewController");
    ASSERT_TRUE(unbind);
    shot("UnbindOldPhone");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

// ---- the withdrawal ----

class Withdrawal : public SecurityCentre {
 protected:
  void SetUp() override {
    SecurityCentre::SetUp();
    // The file remembers the card of the last withdrawal and decides which account a page chooses.
    // It is removed before and after each test, or one test's card would be preselected in
    // another.
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(kLastBankCardFile));
  }
  void TearDown() override {
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(kLastBankCardFile));
    SecurityCentre::TearDown();
  }
  fnd::Value ask(const fnd::Value& data) {
    return lottery.accounts().answer207("9001", data).data;
  }
  // The withdrawal password "drawpw1", the real name and 100 yuan.
  void secureAccount() {
    // The password is set at the server directly, without the pages. The login password goes in
    // plain, the withdrawal password as its MD5 digest. The reply's error is checked because a
    // refusal here would show up later as a puzzling alert.
    ASSERT_EQ(lottery.accounts()
                  .answer207("9001", fnd::Value::dictionary({{"type", "125"}, {"loginpwd", AccountService::kDemoPassword},
                                                     {"pwd", quillon::peers::accountcrypto::md5Hex("drawpw1")}}))
                  .error,
              "0");
    ask(fnd::Value::dictionary({{"type", "136"}, {"actualName", "张三"}, {"idCard", "11010519491231002X"}}));
    lottery.accounts().recharge("9001", 100, "支付宝充值");
  }
  void bindCard(const char* number) {
    ask(fnd::Value::dictionary({{"type", "123"}, {"code", "1"}, {"bankCode", "CMB"}, {"areaProId", "31"},
                                {"areaCityId", "31"}, {"bankNumber", number}}));
  }
  std::shared_ptr<ui::AlertView> alertSaying(const std::string& message) {
    std::shared_ptr<ui::AlertView> found;
    // The text must match in full. Each poll moves the clock a little and looks through the open
    // alerts again, so an alert that appears after a server reply is found; null means that none
    // came within the limit.
    test::waitUntil([&] {
      pass(0.1);
      for (const auto& a : openLotteryAlerts())
        if (a->message() == message) found = a;
      return found != nullptr;
    }, 20);
    return found;
  }
  std::shared_ptr<YRKLTWithdrawalViewController> openWithdrawal() {
    auto page = CMViewController::create<YRKLTWithdrawalViewController>();
    nav->pushViewController(page, false);
    pass(0.5);
    return page;
  }
};

TEST_F(Withdrawal, MissingItemsAreListedAndLeadToTheSecurityCentre) {
  YRKLTAccountInfo info;
  // An account info made fresh has nothing bound, so the three items are named together. With the
  // first two bound the sentence shrinks to the phone alone, with the punctuation still right.
  EXPECT_EQ(YRKLTWithdrawalViewController::preconditionMessage(info), "为了您的账户安全，请进行提款密码设置、身份认证、手机认证。");
  info.isDrawPwdBound = info.isIDCardBound = true;
  EXPECT_EQ(YRKLTWithdrawalViewController::preconditionMessage(info), "为了您的账户安全，请进行手机认证。");

  // The message rule is now seen in the page itself. The phone is not listed here, because the
  // device holds a number; the password and the real name are.
  auto page = openWithdrawal();
  auto alert = alertSaying("为了您的账户安全，请进行提款密码设置、身份认证。");
  ASSERT_TRUE(alert) << "the device holds the phone number";
  alert->clickButton(1);
  EXPECT_TRUE(topPageOnce<YRKLTSafeCenterViewController>());
}

TEST_F(Withdrawal, ACardIsBoundThenTheServersFeeIsConfirmedAndTheBalanceLowered) {
  secureAccount();
  test::NotificationCounter refreshes("observeRefreshRecords");
  auto page = openWithdrawal();
  std::shared_ptr<YRKLTWithdrawalView> chooser;
  // The account is secured but has no bank account. The page learns this from the server's reply,
  // hence the wait, and offers the chooser without a press.
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    chooser = page->chooser();
    return chooser != nullptr;
  }, 20)) << "no account yet: the chooser opens by itself";
  EXPECT_EQ(chooser->rowCount(), 0u);
  EXPECT_FALSE(chooser->addAccountOfBank()->isHidden());
  chooser->buttonAction(4);
  auto add = topPageOnce<YRKLTAddBankCardViewController>();
  ASSERT_TRUE(add);
  // The bank and region menus are filled from lists the server sends; choosing a row before they
  // have come would have nothing to choose from.
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return add->hasLists();
  }, 20));
  ui::ToastCenter::shared().clear();
  add->btnPressAction(0);
  EXPECT_TRUE(toastShown("请选择开户银行"));
  // Opens a menu as a press would and picks a row by its index. A failing ASSERT leaves just this
  // lambda, so the checks after a call still run.
  auto choose = [&](int64_t menu, int64_t row) {
    add->btnPressAction(menu);
    ASSERT_TRUE(add->openMenu());
    add->openMenu()->popMenu()->choose(row);
  };
  choose(1, 4);
  EXPECT_EQ(add->selectButton(1)->titleForState(ui::ControlState::Normal), "招商银行");
  add->btnPressAction(0);
  EXPECT_TRUE(toastShown("请选择开户银行所在地"));
  // Choosing a province also fills in a city, so the form is never left with a city of another
  // province. The call after it then picks a different city in that province.
  choose(2, 2);
  EXPECT_EQ(add->selectButton(3)->titleForState(ui::ControlState::Normal), "广州") << "the province's first city";
  choose(3, 1);
  // The refusals for the card number: nothing typed, letters and a blank in it, and eleven digits,
  // which is too few. The number accepted afterwards has sixteen.
  const std::pair<const char*, const char*> cards[] = {
      {"", "请输入银行卡号"}, {"card 6222020200112233", "请输入正确的银行卡号"}, {"62220202001", "请输入正确的银行卡号"}};
  for (const auto& [number, toast] : cards) {
    ui::ToastCenter::shared().clear();
    add->bankCardNumberTextField()->setText(number);
    add->btnPressAction(0);
    EXPECT_TRUE(toastShown(toast)) << number;
  }
  add->bankCardNumberTextField()->setText("6222020200112233");
  add->btnPressAction(0);
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return page->bankInfo() != nullptr;
  }, 20)) << "back on the withdrawal page, which asks the accounts again";
  EXPECT_EQ(page->bankInfo()->bankName, "招商银行");
  EXPECT_EQ(page->selectBankInfoItem()->bankNumber()->text(), "6222020200112233");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "122"}}))[0]["BankName"].str(), "招商银行");

  // Amount typing.
  auto& amount = *page->withdrawalSumTextField();
  // Asked as the field would ask while typing: a leading 0 may not be typed into the empty field,
  // a 5 may.
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(amount, {0, 0}, "0"));
  EXPECT_TRUE(page->textFieldShouldChangeCharactersInRangeReplacementString(amount, {0, 0}, "5"));
  ui::ToastCenter::shared().clear();
  // setText goes past the typing check, so "abc" reaches submitAction, which must therefore test
  // the amount on its own.
  amount.setText("abc");
  page->passwordTextField()->setText("drawpw1");
  page->submitAction();
  EXPECT_TRUE(toastShown("请输入正确的提款金额"));

  // The fee is shown first and the password is judged only after the person confirms, so even a
  // wrong password leads through the fee alert. The balance has to stay at 100.
  amount.setText("50.5");
  page->passwordTextField()->setText("wrong-pw");
  page->submitAction();
  auto fee = alertSaying("本次提款手续费1.00元，实际到账50.50元");
  ASSERT_TRUE(fee) << "the server's figures";
  fee->clickButton(1);
  ASSERT_TRUE(test::waitUntil([&] { return toastShown("提款密码错误"); }, 20));
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9001"), 100);

  page->passwordTextField()->setText("drawpw1");
  page->submitAction();
  fee = alertSaying("本次提款手续费1.00元，实际到账50.50元");
  ASSERT_TRUE(fee);
  fee->clickButton(1);
  auto done = alertSaying("提款成功！");
  ASSERT_TRUE(done);
  // The fee comes on top of the amount and is not taken out of it: 50.50 arrives in full, and the
  // balance falls by 51.50 to 48.50.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9001"), 100 - 50.5 - 1);
  done->clickButton(0);
  EXPECT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return nav->topViewController() == host;
  }, 20));
  EXPECT_GE(refreshes.count(), 1u);
  // The number is written to the file that the next withdrawal reads to choose its account; the
  // test after this one covers that side.
  EXPECT_EQ(fnd::fs::readText(CommonFileFunc::getDocumentFilePath(kLastBankCardFile)).value_or(""), "6222020200112233");
}

TEST_F(Withdrawal, TheAccountOfTheLastWithdrawalIsChosenAgain) {
  secureAccount();
  for (const char* number : {"6222000000000001", "6222000000000002", "6222000000000003"}) bindCard(number);
  // A remembered card that is still bound is chosen, here the third. A number that no bound
  // account has, or an empty file, falls back to the first account.
  struct Case {
    const char* remembered;
    const char* chosen;
  } cases[] = {{"6222000000000003", "6222000000000003"}, {"6222999999999999", "6222000000000001"}, {"", "6222000000000001"}};
  for (const auto& c : cases) {
    // Written before the page is opened, because the page makes its choice as soon as the accounts
    // have come.
    ASSERT_TRUE(fnd::fs::writeAtomically(CommonFileFunc::getDocumentFilePath(kLastBankCardFile), std::string(c.remembered)));
    auto page = openWithdrawal();
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return page->bankInfo() != nullptr;
    }, 20));
    EXPECT_EQ(page->bankInfo()->bankAccountNo, c.chosen) << c.remembered;
    page->rechargeOnLine();
    auto chooser = page->chooser();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->rowCount(), 3u);
    EXPECT_TRUE(chooser->addAccountOfBank()->isHidden()) << "two or more accounts";
    // Rows count from 0, so this is the second account. It is neither the remembered nor the first
    // one in any case, which makes the change visible each time.
    chooser->chooseRow(1);
    EXPECT_EQ(page->bankInfo()->bankAccountNo, "6222000000000002");
    nav->popToViewController(host, false);
    pass(0.5);
  }
}

TEST_F(Withdrawal, Gallery) {
  // Without a password, a real name and a card the page would show an alert or the chooser, and
  // the first picture would not be of the plain page.
  secureAccount();
  bindCard("6222020200112233");
  eachTheme([&](const Shot& shot) {
    auto page = openWithdrawal();
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return page->bankInfo() != nullptr;
    }, 20));
    shot("Withdrawal");
    page->rechargeOnLine();
    shot("WithdrawalChooser");
    page->chooser()->buttonAction(0);
    auto add = CMViewController::create<YRKLTAddBankCardViewController>();
    nav->pushViewController(add, false);
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return add->hasLists();
    }, 20));
    // The province menu is pictured open, then a row is chosen, so the second picture shows the
    // form with its province and city filled in.
    add->btnPressAction(2);
    shot("AddBankCardProvinces");
    add->openMenu()->popMenu()->choose(2);
    shot("AddBankCard");
    nav->pushViewController(CMViewController::create<YRKLTAddPayPalViewController>(), false);
    shot("AddAlipay");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

// ---- the coin gift ----

TEST_F(SecurityCentre, AReceiveCodeIsCollectedOnceAndEachOutcomeHasItsPage) {
  // The codes differ in their third value: "GIFT1" has 5 and can be collected, while "DONE" has 0
  // and leads to the page for a gift that is over.
  lottery.accounts().addReceiveCode("GIFT1", 10, 5, "https://127.0.0.1/lottery/gift");
  lottery.accounts().addReceiveCode("DONE", 10, 0, "");
  user->user->saveUserInfo(fnd::Value::dictionary({{"username", AccountService::kDemoName}}));
  auto page = CMViewController::create<YRKLTGetPrizeController>();
  nav->pushViewController(page, false);
  pass(0.5);
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return page->accountInfo() != nullptr;
  }, 20));
  EXPECT_EQ(page->userNameLabel()->text(), AccountService::kDemoName);
  EXPECT_EQ(page->moneyLabel()->text(), "彩币：0个\t现金：0.00元");

  ui::ToastCenter::shared().clear();
  page->fetchPrize();
  EXPECT_TRUE(toastShown("请输入领取码"));
  // A code the server does not know brings a toast and no page; the person stays and can type
  // another, as the test does.
  page->activityCodeTxtField()->setText("NOPE");
  page->fetchPrize();
  ASSERT_TRUE(test::waitUntil([&] { return toastShown("领取码无效"); }, 20));

  page->activityCodeTxtField()->setText("DONE");
  page->fetchPrize();
  auto over = topPageOnce<YRKLTPrizeResultController>();
  ASSERT_TRUE(over);
  EXPECT_EQ(over->prizeImageName(), "activity_over.png");
  nav->popViewController(false);
  pass(0.5);

  page->activityCodeTxtField()->setText("GIFT1");
  page->fetchPrize();
  auto won = topPageOnce<YRKLTPrizeResultOKController>();
  ASSERT_TRUE(won);
  EXPECT_EQ(won->prizeImageName(), "activity_prizesuccess.png");
  // Exactly the 10 coins of "GIFT1": neither the unknown code nor the used-up one may have added
  // anything.
  EXPECT_EQ(lottery.accounts().coins("9001"), 10u);
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return won->accountInfo() != nullptr;
  }, 20)) << "the account 0.5 seconds after it appears";
  EXPECT_EQ(won->moneyLabel()->text(), "彩币：10个\t现金：0.00元");
  nav->popViewController(false);
  pass(0.5);

  // Made directly and not through fetchPrize, so it carries no server reply; the picture must then
  // be the one for failure.
  auto fail = CMViewController::create<YRKLTPrizeResultController>();
  nav->pushViewController(fail, false);
  pass(0.5);
  EXPECT_EQ(fail->prizeImageName(), "activity_prizefail.png") << "opened without a reply";
  nav->popViewController(false);
  pass(0.5);

  // The number on the device is asked for before the code is looked at, so the same code that won
  // above now leads to the phone page.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_mobile", ""}}));
  page->activityCodeTxtField()->setText("GIFT1");
  page->fetchPrize();
  EXPECT_TRUE(topPageOnce<YRKLTVerifierPhoneNumberViewController>()) << "the phone first";
}

TEST_F(SecurityCentre, PrizeGallery) {
  lottery.accounts().addReceiveCode("GIFT1", 10, 5, "");
  user->user->saveUserInfo(fnd::Value::dictionary({{"username", AccountService::kDemoName}}));
  eachTheme([&](const Shot& shot) {
    auto page = CMViewController::create<YRKLTGetPrizeController>();
    nav->pushViewController(page, false);
    ASSERT_TRUE(test::waitUntil([&] {
      pass(0.1);
      return page->accountInfo() != nullptr;
    }, 20));
    shot("GetPrize");
    // The result pages once their account has come (0.5 seconds after they appear).
    auto result = [&](std::shared_ptr<YRKLTPrizePageBase> shown, const char* name) {
      nav->pushViewController(shown, false);
      ASSERT_TRUE(test::waitUntil([&] {
        pass(0.1);
        return shown->accountInfo() != nullptr;
      }, 20));
      shot(name);
    };
    result(CMViewController::create<YRKLTPrizeResultOKController>(), "PrizeSuccess");
    result(CMViewController::create<YRKLTPrizeResultController>(), "PrizeResult");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

}  // namespace YRKLTAccountRoads_test
}  // namespace yrk

// The lottery's own account pages against the loopback user service: registration with its
// name check and the login chain of its completion page, the login page's statuses and its
// automatic-login retry, the reset by phone (a texted code, the new password taken for the
// login), the password after an automatic registration, and the settings with their suggested
// applications, logout and the password-free switch checked by the lottery server.
#include <gtest/gtest.h>

#include <string>

#include "AccountCrypto.h"
#include "AccountServiceTestSupport.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "HttpServer.h"
#include "LotteryAccountPages.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "WMDSuqareApp.h"
#include "YRKLTLoginPages.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTBrowserViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKLTMyLotteryViewController.h"
#include "YRKLTMyTicketsWelcomeViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSessionKey.h"
#include "YRKLTSettingViewController.h"
#include "YRKLTAboutViewController.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTLoginPages_test {

using quillon::peers::AccountService;

// The bottom page of the navigation stack and the account delegate of the pages under test. It
// appends the result codes it is handed in order and acts on none of them, so a test that compares
// the whole vector also notices a code reported twice.
class HostPage : public YRKLTAccountBaseViewController {
  FND_CLASS(HostPage)

 public:
  std::vector<int> results;
  void handAccountResultDelegate(int code) override { results.push_back(code); }
};

// Records the addresses the application is asked to open and answers that each was opened. Nothing
// leaves the test, and the order of the requests can be compared afterwards.
class Shell : public YRKProjectShell {
 public:
  std::vector<std::string> opened;
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Gives a test a window with a navigation controller over a HostPage, and a lottery server
// answering on the same loopback peer as the user service. The tests drive the pages by their
// action methods with the controls' tags. They then read the results in the host, the toasts, or
// the requests the service counted.
class LotteryLoginPages : public test::AccountLoopbackTest {
 protected:
  // The base set-up comes first because the steps after it use its net and user. Classes are
  // registered before a page or a reply is made from them, and the host is the navigation root
  // before a test pushes anything.
  void SetUp() override {
    test::AccountLoopbackTest::SetUp();
    // The pages' waits move the clock a tenth of a second at each look: on a loaded machine the
    // channel's own response time-out would run out before a slow loopback answer comes.
    net.setResponseTimeOut(test::SubInterfaceLoopback::kPageResponseTimeOut);
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<HostPage, YRKLTAccountBaseViewController>();
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    lottery.install(json);
    test::everyConnectionLoggedInAs(lottery, *user);
    // The key file lies on disk and would outlive a test. It is removed here and again in
    // TearDown, so a test neither starts with a key left by an earlier one nor leaves its own
    // behind.
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    YRKProjectContext::sharedInstance().setShell(shell);
    window->makeKeyAndVisible();
    host = CMViewController::create<HostPage>();
    nav = std::make_shared<ui::NavigationController>(host);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle();
    // Must stay last: it moves the toast mark past whatever set-up or earlier tests have shown, so
    // toastShown answers for this test alone.
    freshToasts();
  }
  // Undoes the set-up roughly backwards. Alerts are closed while the window still exists, the
  // shared context lets go of the shell and gets the stock module back, then the navigation, host
  // and window go. The base comes last because the net and user belong to it.
  void TearDown() override {
    for (const auto& alert : openLotteryAlerts()) alert->dismissWithClickedButtonIndex(0, false);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    fnd::UserDefaults::standard().removeObjectForKey(kFreePwdForSmallAmount);
    ui::ToastCenter::shared().clear();
    nav.reset();
    host.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    test::AccountLoopbackTest::TearDown();
  }
  // Moves the test clock, not real time. Waits of the pages, such as transitions, run out through
  // this call, whereas a loopback answer needs real time as well; use eventually for those.
  void pass(double seconds) { net.clock->clock().advanceStepwise(seconds); }
  // Forgets the toasts shown so far (the toast centre keeps them for the whole program).
  void freshToasts() {
    ui::ToastCenter::shared().clear();
    shownBase = ui::ToastCenter::shared().shownTexts().size();
  }
  // Looks in three places, because a toast can be already shown, on screen now, or still queued
  // behind another. A check right after an action therefore needs no wait. The text must match
  // exactly.
  bool toastShown(const std::string& text) {
    auto& toasts = ui::ToastCenter::shared();
    const auto& shown = toasts.shownTexts();
    // The start is limited to the list's size so that the iterator cannot pass the end. With a
    // mark of 5 and 3 texts in the list it starts at 3 and the range is empty.
    std::vector<std::string> all(shown.begin() + static_cast<std::ptrdiff_t>(std::min(shownBase, shown.size())), shown.end());
    all.push_back(toasts.currentText());
    for (const auto& t : toasts.queuedTexts()) all.push_back(t);
    for (const auto& t : all)
      if (t == text) return true;
    return false;
  }
  // Polls the condition and moves the test clock 0.1 s before each look, so that page timers
  // advance while a real loopback answer is awaited. The condition is run many times and must bear
  // that. Returns false when the time runs out, so the result has to be checked.
  bool eventually(const std::function<bool()>& condition, double seconds = 20) {
    return test::waitUntil([&] {
      pass(0.1);
      return condition();
    }, seconds);
  }
  template <class T>
  std::shared_ptr<T> topPageOnce(const std::shared_ptr<ui::NavigationController>& on = nullptr) {
    // The condition assigns this variable at each look, so after the wait it holds the outcome of
    // the last one. A failed cast leaves it null, which is what the caller gets on a time-out and
    // has to assert on.
    std::shared_ptr<T> page;
    auto n = on ? on : nav;
    eventually([&] { return (page = std::dynamic_pointer_cast<T>(n->topViewController())) != nullptr; }, 10);
    return page;
  }
  template <class T>
  std::shared_ptr<T> push() {
    // The delegate is set before the push so that a result reported while the page appears already
    // reaches the host. The half second afterwards lets the push finish before the test touches
    // the page.
    auto page = CMViewController::create<T>();
    page->setAccountDelegate(host);
    nav->pushViewController(page, false);
    pass(0.5);
    return page;
  }
  // The login page as the welcome page presents it, in a navigation of its own.
  std::shared_ptr<YRKLTLoginViewController> presentLogin() {
    // An earlier login page finishes going first.
    eventually([&] { return nav->presentedViewController() == nullptr; }, 5);
    auto login = CMViewController::create<YRKLTLoginViewController>();
    login->setAccountDelegate(host);
    // Kept in a member because the login page is not on the main navigation's stack: popping there
    // does not remove it, and a test that wants it gone dismisses it through this controller.
    loginNav = std::make_shared<ui::NavigationController>(login);
    EXPECT_TRUE(nav->presentViewController(loginNav, false));
    pass(0.5);
    return login;
  }
  std::string lastPassword(int16_t subType, bool digest = false) {
    auto sent = net.peer.lastRequest(2972, subType);
    if (!sent) return "<none>";
    quillon::peers::SubInterfaceFieldReader r(sent->data);
    // Fields are read in the order they were written. Login and registration put the user name
    // before the password, so it has to be consumed first; without this the block would be read
    // from the name's position.
    if (subType == 130 || subType == 126) r.str();
    const std::string plain = decrypt(r.blk());
    (void)digest;
    return plain;
  }
  using Shot = std::function<void(const std::string& name)>;
  // Runs the body once with theme 1 (light) and once with theme 0 (dark), then restores the theme
  // it found. The body has to take its own pages off again, since both rounds share one navigation
  // stack. A failed ASSERT inside the body leaves that round only, and the next theme still runs.
  void eachTheme(const std::function<void(const Shot& shot)>& body) {
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const uint64_t start = themes.themeIndex();
    const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
    for (const auto& [index, theme] : variants) {
      SCOPED_TRACE(theme);
      themes.changeThemeWithIndex(index);
      const std::string suffix = std::string("_") + theme;
      body([&](const std::string& name) {
        // Lets transitions and queued main-queue work end before the picture is compared; a
        // half-finished animation would differ from the stored one. A shot "Login" in the light
        // theme is compared under the name "Login_light".
        pass(1);
        fnd::RunLoop::main().runUntilIdle();
        quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAccount", name + suffix);
      });
    }
    themes.changeThemeWithIndex(start);
  }

  // Bound to the peer inside the base's net. Base classes are constructed before members, so the
  // peer exists by now.
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  // The expected frames below rest on this width: a strip is 375 wide, and two pictures scroll
  // over 750.
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<HostPage> host;
  std::shared_ptr<ui::NavigationController> nav, loginNav;
  size_t shownBase = 0;
};

// ---- registration ----

TEST_F(LotteryLoginPages, RegistrationChecksTheNameThenTheCompletionPageLogsInBeforeItsStep) {
  // Someone is logged in beforehand on purpose. The later check that nobody is logged in then
  // shows that the registration logged the earlier user out, which would prove nothing from an
  // empty start.
  user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword}}));
  auto page = push<YRKLTRegisterViewController>();
  // Leaving the name field asks whether the name is free; only the field's own name counts.
  page->userNameTextField()->setText(AccountService::kDemoName);
  page->userNameEnded();
  ASSERT_TRUE(eventually([&] { return !page->remindLabel()->isHidden(); }));
  EXPECT_EQ(page->remindLabel()->text(), "该用户名已被注册");
  page->userNameTextField()->setText("quill_new");
  page->userNameEnded();
  // The remark is visible from the taken name, so its hiding can come only from the second name
  // being handled.
  ASSERT_TRUE(eventually([&] { return page->remindLabel()->isHidden(); }));

  // Input is checked in order, and nothing is sent for a refusal.
  struct Case {
    const char* name;
    const char* password;
    // Whether the agreement is unticked for this row. Tag 2 toggles the box, which starts ticked.
    bool untick;
    const char* toast;
  } cases[] = {{"", "abc123", false, "请输入用户名"}, {"quill_new", "", false, "请输入密码"},
               {"quill_new", "abc123", true, "请阅读并同意用户协议！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    freshToasts();
    page->userNameTextField()->setText(c.name);
    page->passWordTextField()->setText(c.password);
    // A toggle before and another after the submission. The third row goes ticked, unticked,
    // refused, ticked again; without the second toggle the submissions after the loop would be
    // refused too.
    if (c.untick) page->registerButtonAction(2);
    page->registerButtonAction(4);
    EXPECT_TRUE(toastShown(c.toast));
    if (c.untick) page->registerButtonAction(2);
  }
  // Counted before the first complete form is sent, so that zero proves the three refusals were
  // decided on the page.
  EXPECT_EQ(service->handledCount(2972, 126), 0u);
  // A taken name is refused by the server.
  page->userNameTextField()->setText(AccountService::kDemoName);
  page->registerButtonAction(4);
  ASSERT_TRUE(eventually([&] { return toastShown("该用户名已经存在"); }));

  // The switch shows or hides the password.
  EXPECT_FALSE(page->passWordTextField()->isSecureTextEntry());
  // Setting the switch in code is followed by a call of its action, tag 0, which applies the state
  // to the field. The password starts in the clear, as the check above shows.
  page->showPassword()->setOn(false);
  page->registerButtonAction(0);
  EXPECT_TRUE(page->passWordTextField()->isSecureTextEntry());

  page->userNameTextField()->setText("quill_new");
  page->passWordTextField()->setText("abc123");
  page->registerButtonAction(4);
  auto done = topPageOnce<YRKLTRegisterCompletedViewController>();
  ASSERT_TRUE(done);
  EXPECT_EQ(lastPassword(126), "abc123") << "the password goes RSA-protected";
  // The earlier user is gone; the new one is kept, not logged in yet.
  EXPECT_FALSE(user->user->isLogin());
  EXPECT_EQ(user->user->userName(), "quill_new");
  EXPECT_TRUE(service->checkPassword("quill_new", "abc123"));

  // "充值购彩": 130, then 141 (the new account has no lottery id), then 151, then the step.
  done->buttonAction(8001);
  auto recharge = topPageOnce<YRKLTRechargeViewController>();
  ASSERT_TRUE(recharge);
  // Exactly one login request up to here shows that the registration itself did not log in; the
  // step did. The token request may be repeated, hence the lower bound for 151.
  EXPECT_EQ(service->handledCount(2972, 130), 1u);
  EXPECT_EQ(service->handledCount(2972, 141), 1u);
  EXPECT_GE(service->handledCount(2972, 151), 1u);
  EXPECT_TRUE(user->user->isLogin());
  EXPECT_TRUE(user->user->isLoginWithLotteryBinded());
  // Takes the recharge page off so that the completion page is on top when its back action is
  // tried.
  nav->popToViewController(done, false);
  pass(0.5);
  // Logged in now: back reports at once, without a request, and the registration passes it on.
  const size_t logins = service->handledCount(2972, 130);
  done->backAction();
  // The completion page reports 5 to the registration page, which turns it into 6 for its own
  // delegate. The host therefore sees kRegistered once and never the inner code.
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kRegistered});
  EXPECT_EQ(service->handledCount(2972, 130), logins);
}

TEST_F(LotteryLoginPages, TheCompletionPageKeepsAMobileNumberTheBindPageHandsOver) {
  // A user with a name, password and lottery id counts as fully logged in, so no login chain runs
  // here and the browser's hand-over is tested alone.
  user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword}, {"uik_userId", "9001"}}));
  auto done = push<YRKLTRegisterCompletedViewController>();
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  nav->pushViewController(browser, false);
  pass(0.5);
  // The browser's report is given directly, without loading a page. An address with "mobile=" is
  // stored and leaves the stack as it is; the one below without it pops the browser.
  done->browserFinished("http://127.0.0.1/lottery/index.php?r=user.bind&mobile=13900000001");
  EXPECT_EQ(user->user->userMobile(), "13900000001");
  EXPECT_EQ(nav->topViewController(), browser) << "the browser stays";
  done->browserFinished("http://127.0.0.1/lottery/index.php?r=user.bind");
  pass(0.6);
  EXPECT_EQ(nav->topViewController(), done) << "back without a number closes the browser";
}

// ---- login ----

TEST_F(LotteryLoginPages, LoginStatusesAreToldApartAndALoginWithoutLotteryIdQueriesItFirst) {
  auto login = presentLogin();
  struct Case {
    const char* name;
    const char* password;
    // The status forced on the login reply; without a value the service judges the password
    // itself. The last row sends the right password, so its refusal comes from the forced status 2
    // alone.
    std::optional<int64_t> forced;
    const char* toast;
  } refusals[] = {{"", "x", std::nullopt, "登录名不能为空"},
                  {"quill_demo", "", std::nullopt, "登录密码不能为空"},
                  {"quill_demo", "wrong-one", std::nullopt, "用户名密码错误"},
                  {"quill_demo", AccountService::kDemoPassword, 2, "其它原因"}};
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.toast);
    freshToasts();
    // Set for each row, including those without a value, so that a forced status does not carry
    // over into the next row.
    service->forceStatus(2972, 130, c.forced);
    login->userNameTextField()->setText(c.name);
    login->passwordTextField()->setText(c.password);
    login->loginButtonAction(2);
    EXPECT_TRUE(eventually([&] { return toastShown(c.toast); })) << ui::ToastCenter::shared().currentText();
    // A refusal must neither close the page nor report anything, because the user is meant to
    // correct the input there.
    EXPECT_TRUE(host->results.empty());
  }
  // The last row left status 2 forced. Without clearing it the real login below would be refused
  // as well.
  service->forceStatus(2972, 130, std::nullopt);

  // The demo account has no lottery id yet: 141 is asked before the page closes, the login
  // notification comes from the query and from the close.
  test::NotificationCounter logins(kUserLoginSuccessNotification);
  login->userNameTextField()->setText(AccountService::kDemoName);
  login->passwordTextField()->setText(AccountService::kDemoPassword);
  login->loginButtonAction(2);
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kLoggedIn});
  EXPECT_EQ(service->handledCount(2972, 141), 1u);
  EXPECT_GE(service->handledCount(2972, 151), 1u);
  // A lower bound, since the query for the lottery id and the closing of the page each post the
  // notification.
  EXPECT_GE(logins.count(), 2u);
  EXPECT_TRUE(user->user->isLoginWithLotteryBinded());
  EXPECT_EQ(lastPassword(130), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword))
      << "the login password goes as RSA of its digest";
  EXPECT_TRUE(eventually([&] { return nav->presentedViewController() == nullptr; })) << "the page closes";
}

TEST_F(LotteryLoginPages, StatusSevenIsALoginAndAKnownLotteryIdClosesAtOnce) {
  auto record = service->account(AccountService::kDemoName);
  ASSERT_TRUE(record);
  // The account is written back with a lottery id so that the login reply carries it. With the id
  // known the page has nothing to query, and the count of 141 stays at zero.
  record->lotteryId = "57";
  service->addAccount(*record, AccountService::kDemoPassword);
  auto login = presentLogin();
  login->userNameTextField()->setText(AccountService::kDemoName);
  login->passwordTextField()->setText(AccountService::kDemoPassword);
  login->loginButtonAction(2);
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kLoggedIn});
  EXPECT_EQ(service->handledCount(2972, 141), 0u) << "the id came with the login";

  // A server answering 7 is taken as a login too (here without a lottery id: 1 after the query).
  host->results.clear();
  // The first half left a logged-in user with an id. Clearing it makes the second login start from
  // nothing; otherwise the old id could hide that none arrived.
  user->user->clearUserInfo();
  service->forceStatus(2972, 130, 7);
  // The query is made to fail, so it cannot supply an id. The login itself stays valid, which is
  // why the result is kNoLotteryId while the user is still logged in.
  service->forceStatus(2972, 141, 2);
  login = presentLogin();
  login->userNameTextField()->setText(AccountService::kDemoName);
  login->passwordTextField()->setText(AccountService::kDemoPassword);
  login->loginButtonAction(2);
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kNoLotteryId});
  EXPECT_TRUE(user->user->isLogin());
}

TEST_F(LotteryLoginPages, AfterAFailedAutomaticLoginTheStoredPasswordIsUsedUntilAFieldIsEdited) {
  // Stores a name and password without logging in, the state an unsuccessful automatic login
  // leaves behind.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_username", AccountService::kDemoName},
                                                   {"uik_pwd", AccountService::kDemoPassword}}));
  auto login = presentLogin();
  // The code is handed over directly, as a page opened from here would report it. It puts the page
  // into the retry state: the stored name is filled in and the password field holds six asterisks
  // instead of the real text.
  login->handAccountResultDelegate(YRKLTAccountResult::kLoginAbandoned);
  EXPECT_TRUE(login->reLoginAfterfailure());
  EXPECT_EQ(login->passwordTextField()->text(), "******");
  EXPECT_EQ(login->userNameTextField()->text(), AccountService::kDemoName);
  login->loginButtonAction(2);
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(lastPassword(130), quillon::peers::accountcrypto::md5Hex(AccountService::kDemoPassword))
      << "the stored password, not the mask";
  // Checks the other side of the mask: a successful retry must not overwrite the stored password
  // with the asterisks.
  EXPECT_EQ(user->user->userPwd(), AccountService::kDemoPassword) << "the stored password is kept";

  // Editing a field makes the typed password count again.
  user->user->clearUserInfo();
  // The stored password is wrong this time. If the page still used it after the edit, the login
  // would be refused and no result would reach the host.
  user->user->saveUserInfo(fnd::Value::dictionary({{"uik_username", AccountService::kDemoName}, {"uik_pwd", "stale"}}));
  host->results.clear();
  login = presentLogin();
  login->handAccountResultDelegate(YRKLTAccountResult::kLoginAbandoned);
  // The mask is emptied first, otherwise the typed characters would be added to the asterisks.
  // insertText then acts as typing, which ends the retry state.
  login->passwordTextField()->setText("");
  login->passwordTextField()->insertText(AccountService::kDemoPassword);
  EXPECT_FALSE(login->reLoginAfterfailure());
  login->loginButtonAction(2);
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(user->user->userPwd(), AccountService::kDemoPassword);
}

// ---- reset by phone ----

TEST(LotteryVerifyCode, LeadingDigitsAsASigned32BitNumber) {
  // The value stops at the first character that is not a digit: "12ab" gives 12 and "ab12" gives
  // 0. A leading zero is lost, so "012345" becomes 12345. A minus sign is taken, and a number
  // beyond the 32-bit range, such as 99999999999, is held at INT32_MAX.
  const std::pair<const char*, int32_t> cases[] = {
      {"123456", 123456}, {"012345", 12345}, {"12ab", 12}, {"ab12", 0}, {"", 0}, {"99999999999", INT32_MAX}, {"-7", -7}};
  for (const auto& [code, value] : cases) EXPECT_EQ(lotteryVerifyCodeValue(code), value) << code;
}

TEST_F(LotteryLoginPages, APasswordIsResetWithTheTextedCodeAndTheNewOneLogsIn) {
  auto page = push<YRKLTFindPasswordByPhoneViewController>();
  // Too short for a mobile number, so the page refuses it at once and the toast can be checked
  // without waiting.
  page->phoneNoTextField()->setText("12345");
  page->buttonAction(1);
  EXPECT_TRUE(toastShown("请输入正确的手机号"));
  // Submit checks in order: the number first, even with a code typed.
  page->phoneNoTextField()->setText("");
  page->vericodeTextField()->setText("111111");
  page->buttonAction(3);
  EXPECT_TRUE(toastShown("请先获取验证码"));

  page->phoneNoTextField()->setText(AccountService::kDemoMobile);
  page->buttonAction(1);
  ASSERT_TRUE(eventually([&] { return toastShown("验证码发送成功"); }));
  // The service remembers the last code it texted to a number, which stands for reading the
  // message on the phone.
  const auto code = service->lastSmsCode(AccountService::kDemoMobile);
  ASSERT_TRUE(code);
  // Picks a code sure to be wrong. It is normally "000000", and "000001" in the case where the
  // service happened to send "000000".
  page->vericodeTextField()->setText(*code == "000000" ? "000001" : "000000");
  page->passwordTextField()->setText("newpass9");
  page->buttonAction(3);
  ASSERT_TRUE(eventually([&] { return toastShown("验证码错误"); }));

  // The same code is used after a wrong attempt, so this also shows that one mistake does not use
  // it up.
  page->vericodeTextField()->setText(*code);
  page->buttonAction(3);
  auto done = topPageOnce<YRKLTFindPasswordCompletedViewController>();
  ASSERT_TRUE(done);
  // The user typed just a phone number, so the name shown here came with the server's reply.
  EXPECT_EQ(done->operationTip()->text(), AccountService::kDemoName);
  EXPECT_TRUE(service->checkPassword(AccountService::kDemoName, "newpass9"));
  // "完  成" logs in with the new password; the phone page then reports 9 to its opener.
  done->btnAction();
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  // The completed page reports 5 to the phone page, which passes 9 on; the host sees just the
  // translated code.
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kPasswordReset});
  EXPECT_TRUE(user->user->isLogin());
}

// ---- password after an automatic registration ----

TEST_F(LotteryLoginPages, AnAccountTheServerMadeGetsItsPasswordAndNoPlainFileIsLeft) {
  const std::string plain = CommonFileFunc::getDocumentFilePath(YRKLTSetPwdAfterAutoRegisterViewController::kAutoRegisterFile);
  // Plants the file an earlier installation could have left, so that its absence after the
  // registration is a real result and not the usual state.
  ASSERT_TRUE(fnd::fs::writeAtomically(plain, "x", 1, 0600, nullptr));
  // Made by hand instead of with push because the agreement is switched on before the page is
  // shown.
  auto page = CMViewController::create<YRKLTSetPwdAfterAutoRegisterViewController>();
  page->setIsNeedProtocal(true);
  page->setAccountDelegate(host);
  nav->pushViewController(page, false);
  pass(0.5);
  page->password()->setText("auto88");
  // The box starts ticked: this tag 2 unticks it, so the submission with tag 10 is refused before
  // a request is made. The second tag 2 below ticks it again.
  page->buttonAction(2);
  page->buttonAction(10);
  EXPECT_TRUE(toastShown("请阅读并同意用户协议！"));
  EXPECT_EQ(service->handledCount(2972, 149), 0u);
  page->buttonAction(2);
  page->buttonAction(10);
  auto done = topPageOnce<YRKLTAccountCompletedViewController>();
  ASSERT_TRUE(done);
  const std::string name = user->user->userName();
  // The page sent no name, so the name is the server's own choice; the service's generated names
  // start with "yc". It is read from the stored user because the reply puts it there.
  EXPECT_EQ(name.rfind("yc", 0), 0u) << name;
  EXPECT_EQ(user->user->userPwd(), "auto88");
  // Setting the password stores the account but does not log it in. That happens when the
  // completed page's button is pressed below.
  EXPECT_FALSE(user->user->isLogin());
  EXPECT_FALSE(fnd::fs::exists(plain));
  EXPECT_EQ(done->operationTip()->text(), "您的用户名：" + name);
  EXPECT_FALSE(done->nickNameReminder()->isHidden());
  done->btnAction();
  ASSERT_TRUE(eventually([&] { return !host->results.empty(); }));
  EXPECT_EQ(host->results, std::vector<int>{YRKLTAccountResult::kPasswordSet});
  EXPECT_TRUE(user->user->isLogin());
}

// ---- settings ----

class LotterySettings : public LotteryLoginPages {
 protected:
  // Adds a small web server for the application list, icons and advertisements to the login
  // fixture. The site has to be started before its base address is read, since the settings and
  // the served lists point the pages at that address.
  void SetUp() override {
    LotteryLoginPages::SetUp();
    archive = YRKLTSettingViewController::squareArchivePath();
    // The settings page shows an archived list before a download arrives, so an archive from an
    // earlier test would change the number of squares.
    CommonFileFunc::removeFilePath(archive);
    ASSERT_TRUE(site.start());
    newsDefault = std::make_unique<test::ScopedDefault>("NewsWebServer", fnd::Value(site.baseUrl()));
    schemesDefault = std::make_unique<test::ScopedDefault>("SquareAppSchemes", fnd::Value::array({"quillonnews", "quillonfund"}));
    // The lottery server knows the account under the same id that logInBound gives the user,
    // "9001". The two must match.
    lottery.accounts().openAccount("9001", AccountService::kDemoName, 0, 0, AccountService::kDemoMobile);
    // The lottery server asks the user service about passwords, so both sides agree on the demo
    // password and the test keeps it in one place.
    lottery.accounts().setPasswordCheck(
        [this](const std::string& name, const std::string& pwd) { return service->checkPassword(name, pwd); });
  }
  void TearDown() override {
    CommonFileFunc::removeFilePath(archive);
    // The site stops before the base is taken down, so that it no longer answers requests while
    // the rest of the fixture goes.
    site.stop();
    LotteryLoginPages::TearDown();
  }
  // Serves a list of this many applications. The first has the scheme "quillonnews", which the
  // settings allow; the others are "other1", "other2" and so on and are not allowed. Three icon
  // addresses are used in turn. With 0 the list is well formed but empty, which differs from a
  // failed download.
  void serveApps(size_t count) {
    fnd::Value apps = fnd::Value::array();
    for (size_t i = 0; i < count; ++i)
      apps.append(fnd::Value::dictionary({{"packageName", i == 0 ? "quillonnews" : "other" + std::to_string(i)},
                                          {"appImgPath", site.baseUrl() + "/icon" + std::to_string(i % 3) + ".png"},
                                          {"AppUrl", "https://apps.quillon.example/" + std::to_string(i)},
                                          {"shortName", "应用" + std::to_string(i + 1)}}));
    // The list is built outside the lock and just the finished text is stored under it, because
    // the site's handler reads the same string.
    std::lock_guard lock(siteMutex);
    squareBody =
        fnd::json::write(fnd::Value::array({fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"IphoneApp", apps}})}})}));
  }
  quillon::peers::HttpResponse answer(const quillon::peers::HttpRequest& request) {
    quillon::peers::HttpResponse out;
    // The query is cut off before the paths are compared. A target without "?" stays whole, since
    // substr takes find's npos as the full length.
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (path == YRKLTSettingViewController::kSquarePath) {
      std::lock_guard lock(siteMutex);
      out.headers.push_back({"Content-Type", "application/json"});
      out.body = fnd::Bytes(squareBody.begin(), squareBody.end());
      return out;
    }
    if (path == "/wap/data/mobile/advImg.json") {
      std::lock_guard lock(siteMutex);
      // An empty text means that no list is served: the page gets a 404 instead of an empty
      // document, which is the failed request of the strip tests.
      if (adsBody.empty()) {
        out.status = 404;
        out.reason = "Not Found";
        return out;
      }
      out.headers.push_back({"Content-Type", "application/json"});
      out.body = fnd::Bytes(adsBody.begin(), adsBody.end());
      return out;
    }
    if (path.rfind("/ad", 0) == 0) {
      // A drawn banner, one colour per picture.
      gfx::Context context({750, 104}, 1);
      // Picture 1 is drawn in another colour than the rest, so the pages of the strip can be told
      // apart. The 750 x 104 drawing is twice the strip's 375 x 52 and keeps its proportions.
      context.setFillColor(path == "/ad1.png" ? gfx::Color::fromRGB(224, 83, 58) : gfx::Color::fromRGB(61, 126, 219));
      context.fillRect({0, 0, 750, 104});
      context.setFillColor(gfx::Color::white().withAlpha(0.7));
      context.fillRect({40, 30, 300, 44});
      const auto png = context.makeImage().pngData();
      out.headers.push_back({"Content-Type", "image/png"});
      out.body = fnd::Bytes(png.begin(), png.end());
      return out;
    }
    if (path.rfind("/icon", 0) == 0) {
      // A small drawn icon, one colour per address.
      const gfx::Color colours[] = {gfx::Color::fromRGB(61, 126, 219), gfx::Color::fromRGB(224, 83, 58),
                                    gfx::Color::fromRGB(47, 163, 122)};
      gfx::Context context({53, 53}, 1);
      // The digit after "/icon" chooses the colour: for "/icon2.png" the character at position 5
      // is '2', which gives index 2. A path of just "/icon" has no such character and takes index
      // 0.
      context.setFillColor(colours[(path.size() > 5 ? path[5] - '0' : 0) % 3]);
      context.fillRect({0, 0, 53, 53});
      context.setFillColor(gfx::Color::white().withAlpha(0.6));
      context.fillEllipseInRect({14, 14, 25, 25});
      const auto png = context.makeImage().pngData();
      out.headers.push_back({"Content-Type", "image/png"});
      out.body = fnd::Bytes(png.begin(), png.end());
      return out;
    }
    out.status = 404;
    out.reason = "Not Found";
    return out;
  }
  void logInBound() {
    // The user id makes this a login with a lottery account, not just a login. The settings rows
    // and the password-free switch depend on that id.
    user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword},
                                                                   {"uik_userId", "9001"}}));
  }
  // Serves the advertisement list with these groups ({item id, picture count}); the pictures are
  // "/ad<i>.png", the first linking to a page of the site, the others outside with "33?".
  void serveAds(const std::vector<std::pair<int, int>>& groups) {
    fnd::Value list = fnd::Value::array();
    for (const auto& [id, count] : groups) {
      // One entry for each group, with as many pictures as its second number. {{13, 1}, {14, 2}}
      // makes group 13 with one picture and group 14 with two, the latter at "/ad0.png" and
      // "/ad1.png". A count of 0 gives a group whose picture array is present but empty.
      fnd::Value images = fnd::Value::array();
      for (int i = 0; i < count; ++i)
        images.append(fnd::Value::dictionary({{"adinfo", site.baseUrl() + "/ad" + std::to_string(i) + ".png"},
                                              {"adlink", i == 0 ? site.baseUrl() + "/promo" : "33?" + site.baseUrl() + "/out"},
                                              {"countid", "0"}}));
      list.append(fnd::Value::dictionary(
          {{"itemid", id}, {"plat", fnd::Value::array({1, 2})}, {"vs", "1"}, {"Images", std::move(images)}}));
    }
    std::lock_guard lock(siteMutex);
    adsBody = fnd::json::write(fnd::Value::array({fnd::Value::dictionary(
        {{"header", fnd::Value::dictionary({{"vs", "1"}})}, {"data", fnd::Value::dictionary({{"yrkcg", list}})}})}));
  }
  // The account completed page as the password page pushes it, asking for its advertisements.
  std::shared_ptr<YRKLTAccountCompletedViewController> pushCompletedWithAds() {
    auto done = push<YRKLTAccountCompletedViewController>();
    done->setTitle("登录", "恭喜，注册成功！", "您的用户名：yc1024", "", "", "yc1024");
    done->setIsNeedChangeNickName(true);
    // Last on purpose: this call sends the request for the advertisements at once, so the page's
    // texts are in place before an answer can come.
    done->setIsNeedAds(true);
    return done;
  }
  // Guards squareBody and adsBody, which the tests write and the site's handler reads.
  std::mutex siteMutex;
  std::string squareBody = "[]";
  std::string adsBody;
  // Declared after the mutex and the two texts its handler uses. Members are destroyed in reverse
  // order, so the server goes before the data it reads.
  quillon::peers::HttpServer site{[this](const quillon::peers::HttpRequest& r) { return answer(r); }};
  std::string archive;
  std::unique_ptr<test::ScopedDefault> newsDefault, schemesDefault;
};

TEST_F(LotterySettings, RowsAndLogoutFollowTheLotteryAccountAndSixAppsAreShown) {
  serveApps(7);
  {
    auto guest = push<YRKLTSettingViewController>();
    EXPECT_FALSE(guest->isLoginedView());
    // For a guest the two account rows keep their index but get no height. Row 2 therefore stays
    // row 2, and code that addresses rows by number works the same with and without a login.
    EXPECT_EQ(guest->heightForRowAtIndexPath(*guest->settingTable(), {0, 0}), 0.0);
    EXPECT_EQ(guest->heightForRowAtIndexPath(*guest->settingTable(), {0, 1}), 0.0);
    EXPECT_EQ(guest->heightForRowAtIndexPath(*guest->settingTable(), {0, 2}), 40.0);
    EXPECT_TRUE(guest->logoutButton()->isHidden());
    ASSERT_TRUE(eventually([&] { return guest->squareCount() == 6; })) << "seven applications, six squares";
    EXPECT_EQ(guest->bottomPanel()->frame().height(), 210);
    nav->popToViewController(host, false);
    pass(0.5);
  }
  // An empty download keeps the archived list.
  serveApps(0);
  logInBound();
  // The setting holds the id of the user who switched it on, not a yes or no. With "9002" stored,
  // user 9001 sees it as off, so the choice does not pass to whoever logs in next.
  fnd::UserDefaults::standard().setObject(fnd::Value("9002"), kFreePwdForSmallAmount);
  auto page = push<YRKLTSettingViewController>();
  EXPECT_TRUE(page->isLoginedView());
  EXPECT_FALSE(page->logoutButton()->isHidden());
  // Checked straight after the push: the six squares come from the archive the guest's visit
  // wrote, before the empty answer can matter.
  EXPECT_EQ(page->squareCount(), 6u) << "the archived list";
  EXPECT_EQ(page->rowValue(0), "已关闭") << "another user's id";
  fnd::UserDefaults::standard().setObject(fnd::Value("9001"), kFreePwdForSmallAmount);
  EXPECT_EQ(page->rowValue(0), "已开启");
  // Gives the empty download time to arrive. The count after it shows that an empty list does not
  // replace the archived one.
  pass(2);
  EXPECT_EQ(page->squareCount(), 6u);

  // A tap opens an allow-listed scheme an application takes, else the https store address.
  ui::Application::sharedApplication().registerInstalledScheme("quillonnews");
  struct Unregister {
    // Installed schemes belong to the shared application object. The destructor removes this one
    // even when an ASSERT leaves the test early.
    ~Unregister() { ui::Application::sharedApplication().unregisterInstalledScheme("quillonnews"); }
  } unregister;
  // Application 0 has an allowed and installed scheme and is opened by it. Application 1 has
  // "other1", which is neither, so its store address is opened instead.
  page->openSuggestApp(0);
  page->openSuggestApp(1);
  EXPECT_EQ(shell->opened, (std::vector<std::string>{"quillonnews://", "https://apps.quillon.example/1"}));

  // Logout: asked first, then the user goes, "observeClearData" is posted and the page closes.
  test::NotificationCounter cleared(kObserveClearData);
  page->logoutAction();
  auto alert = openLotteryAlerts();
  ASSERT_EQ(alert.size(), 1u);
  EXPECT_EQ(alert[0]->message(), "您确定要退出登录吗？");
  // Button 1 is the confirmation; until it is pressed the user stays logged in.
  alert[0]->clickButton(1);
  pass(0.5);
  EXPECT_FALSE(user->user->isLogin());
  EXPECT_EQ(cleared.count(), 1u);
  EXPECT_EQ(nav->topViewController(), host);
}

TEST_F(LotterySettings, TheAboutRowOpensTheLotteryAboutPage) {
  auto page = push<YRKLTSettingViewController>();
  page->settingTable()->tapRowAtIndexPath({0, 4});
  auto about = topPageOnce<YRKLTAboutViewController>();
  ASSERT_TRUE(about) << "the lottery's own about page, not the application's";
  EXPECT_EQ(about->title(), "关于");
  ASSERT_TRUE(about->linkTable());
  EXPECT_EQ(about->linkTable()->numberOfRowsInSection(0), 5);
}

TEST(LotterySuggestApps, OnlyAllowListedSchemesAndStoreAddressesOpen) {
  test::ScopedDefault schemes("SquareAppSchemes", fnd::Value::array({"quillonnews"}));
  auto& app = ui::Application::sharedApplication();
  app.registerInstalledScheme("quillonnews");
  // Installed like the other but absent from the allowed list above, so the two rows differ in
  // that one point and show that being installed is not enough.
  app.registerInstalledScheme("evilapp");
  struct Unregister {
    ~Unregister() {
      ui::Application::sharedApplication().unregisterInstalledScheme("quillonnews");
      ui::Application::sharedApplication().unregisterInstalledScheme("evilapp");
    }
  } unregister;
  // Each row is a scheme, a store address and the address expected to open. An empty expectation
  // means nothing is opened: in the last two rows the scheme is not usable and the store address
  // is not of an accepted kind. "itms-apps" is accepted beside "https".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"quillonnews", "https://s/1", "quillonnews://"},
      {"evilapp", "https://s/2", "https://s/2"},           // installed but not allow-listed
      {"quillonnews://x?y", "https://s/3", "https://s/3"},  // not a plain scheme
      {"unknown", "itms-apps://s/4", "itms-apps://s/4"},
      {"unknown", "javascript:alert(1)", ""},
      {"", "file:///etc/passwd", ""}};
  for (const auto& [scheme, store, opened] : cases)
    EXPECT_EQ(YRKLTSettingViewController::suggestAppAddress(scheme, store), opened) << scheme << " " << store;
}

TEST_F(LotterySettings, ThePasswordFreeSwitchIsSetOnlyWhenTheLotteryServerTakesTheLoginPassword) {
  logInBound();
  auto page = push<YRKLTFreePwdSettingViewController>();
  EXPECT_FALSE(page->sw()->isOn());
  page->sw()->setOn(true);
  // Moving the switch does not yet change the setting. It opens the confirmation, and the setting
  // follows the server's answer.
  page->switchChanged();
  EXPECT_FALSE(page->confirmView()->isHidden());
  // A wrong password: refused by the server, the setting stays off.
  page->pwdField()->setText("wrong-one");
  page->confirmAction();
  // The field is emptied as soon as the check starts, before the answer, so a typed password is
  // gone whichever way the check ends.
  EXPECT_EQ(page->pwdField()->text(), "") << "the password does not stay in the field";
  ASSERT_TRUE(eventually([&] { return !page->isChecking(); })) << "the check's answer reaches the page";
  // The switch was moved by hand before the check, so the page has to turn it back itself after a
  // refusal; otherwise it would show a state that was not stored.
  EXPECT_FALSE(page->sw()->isOn());
  EXPECT_EQ(fnd::UserDefaults::standard().objectForKey(kFreePwdForSmallAmount).stringValue(), "");
  auto alerts = openLotteryAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->message(), "对不起，您输入的密码不正确");
  // The refusal's alert is closed before the second attempt so that it does not stay over the
  // page.
  alerts[0]->clickButton(0);
  pass(0.2);
  // The right one.
  page->sw()->setOn(true);
  page->switchChanged();
  page->pwdField()->setText(AccountService::kDemoPassword);
  page->confirmAction();
  ASSERT_TRUE(eventually([&] { return !page->isChecking(); }));
  EXPECT_TRUE(page->sw()->isOn());
  EXPECT_TRUE(page->confirmView()->isHidden());
  // What is stored is the user's id, so the question whether the switch is on has to be asked for
  // the current user, as the next check does.
  EXPECT_EQ(fnd::UserDefaults::standard().objectForKey(kFreePwdForSmallAmount).stringValue(), "9001");
  EXPECT_TRUE(YRKLTFreePwdSettingViewController::isOnForCurrentUser());
  // Turning it off asks nothing; an empty "确定" turns it back off.
  page->sw()->setOn(false);
  page->switchChanged();
  EXPECT_EQ(fnd::UserDefaults::standard().objectForKey(kFreePwdForSmallAmount).stringValue(), "");
  page->sw()->setOn(true);
  page->switchChanged();
  // No password was typed this time, and the field was emptied by the check before. The page turns
  // the switch back at once, so nothing has to be waited for.
  page->confirmAction();
  EXPECT_FALSE(page->sw()->isOn());
  EXPECT_TRUE(page->confirmView()->isHidden());
}

// ---- the welcome page's entries ----

TEST_F(LotteryLoginPages, TheWelcomePageLeadsToTheLotteryLoginRegistrationAndReset) {
  auto welcome = push<YRKLTMyTicketsWelcomeViewController>();
  welcome->welcomeButtonAction(2);
  pass(0.6);
  // The login page comes in a navigation of its own over the welcome page, so it is found as a
  // presented controller and not on the main stack.
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  auto login = std::dynamic_pointer_cast<YRKLTLoginViewController>(presented->topViewController());
  ASSERT_TRUE(login);
  login->backAction();
  // Leaves time for the animated dismissal; until it ends the presented controller would still be
  // reported.
  pass(0.6);
  EXPECT_FALSE(nav->presentedViewController());
  EXPECT_EQ(nav->topViewController(), welcome);

  welcome->welcomeButtonAction(4);
  auto reg = topPageOnce<YRKLTRegisterViewController>();
  ASSERT_TRUE(reg);
  // The welcome page must be the delegate, because the registration page does not close itself on
  // back: it reports, and its opener pops it.
  EXPECT_EQ(reg->accountDelegate(), welcome);
  reg->backAction();
  EXPECT_EQ(topPageOnce<YRKLTMyTicketsWelcomeViewController>(), welcome) << "back from the registration";

  welcome->welcomeButtonAction(3);
  // The overlay is added to the window and not pushed as a page, so it is the window's last
  // subview. It has to be fetched before anything else is put on the window.
  auto overlay = std::dynamic_pointer_cast<YRKLTFindPasswordView>(window->subviews().back());
  ASSERT_TRUE(overlay);
  // Method 1 is the reset by phone. The overlay hands it to its delegate and removes itself, which
  // is why it no longer has a superview.
  overlay->buttonAction(1);
  EXPECT_FALSE(overlay->superview());
  auto reset = topPageOnce<YRKLTFindPasswordByPhoneViewController>();
  ASSERT_TRUE(reset);
  // Reports the same code as leaving the page by its back button, and the welcome page answers by
  // taking the page off.
  reset->processAccountResult(YRKLTAccountResult::kPasswordResetLeft);
  EXPECT_EQ(topPageOnce<YRKLTMyTicketsWelcomeViewController>(), welcome);
}

TEST_F(LotteryLoginPages, TheRedirectsRegistrationTakesItsOpenerAndMyLotteryClosesAFinishedOne) {
  // The redirect handler makes the page by name and hands the opener as a jump argument.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTRegisterViewController");
  auto reg = std::dynamic_pointer_cast<YRKLTRegisterViewController>(page);
  ASSERT_TRUE(reg) << "the real page, not a placeholder";
  // The argument dictionary carries objects by their common base, hence the cast. The page has to
  // find the delegate type behind it again.
  reg->applyJumpArguments(fnd::Value::dictionary({{"accountDelegate", fnd::Value(std::static_pointer_cast<fnd::Object>(host))}}));
  EXPECT_EQ(reg->accountDelegate(), host);

  // Mended: my lottery ignored a finished registration (6), leaving its completion page with
  // nothing to close it.
  user->logIn(AccountService::kDemoName, fnd::Value::dictionary({{"uik_pwd", AccountService::kDemoPassword}, {"uik_userId", "9001"}}));
  lottery.accounts().openAccount("9001", AccountService::kDemoName, 0, 0, AccountService::kDemoMobile);
  auto mine = CMViewController::create<YRKLTMyLotteryViewController>();
  nav->pushViewController(mine, false);
  pass(0.5);
  // The stack is now host, my lottery, registration, completion page. The result below has to
  // remove two pages at once, back to the page that receives it.
  nav->pushViewController(reg, false);
  nav->pushViewController(CMViewController::create<YRKLTRegisterCompletedViewController>(), false);
  pass(0.5);
  mine->handAccountResultDelegate(YRKLTAccountResult::kRegistered);
  pass(0.5);
  EXPECT_EQ(nav->topViewController(), mine);
}

// ---- the account completed page's advertisements ----

class Confirmations : public YRKPageJumpServices {
 public:
  std::vector<std::string> asked;
  // Notes the question and drops the action without calling it, as if the user had not answered. A
  // link that leaves the application is thus asked about but not followed.
  void confirm(const std::string&, const std::string& message, Action) override { asked.push_back(message); }
};

TEST_F(LotterySettings, TheAccountPageShowsItsGroupOfAdvertisementsAsPagesAndFollowsTheirLinks) {
  auto services = std::make_shared<Confirmations>();
  // The replacement is shared by the whole program, so the guard below puts the default back
  // however the test ends.
  YRKPageJumpServices::setShared(services);
  struct Restore {
    ~Restore() { YRKPageJumpServices::setShared(nullptr); }
  } restore;
  // Group 13 comes first and has a different number of pictures. A page that took the first group
  // would show one picture where two are expected.
  serveAds({{13, 1}, {14, 2}});
  auto done = pushCompletedWithAds();
  ASSERT_TRUE(eventually([&] { return done->adsImageView() != nullptr; })) << "the strip";
  EXPECT_EQ(done->imageInfo().count(), 2u) << "group 14's pictures, not group 13's";
  EXPECT_EQ(done->adsImageView()->frame(), (gfx::Rect{0, 185, 375, 52}));
  auto strip = done->headlineScrollV();
  EXPECT_EQ(strip->contentSize(), (gfx::Size{750, 52})) << "two screens wide";
  EXPECT_TRUE(strip->isPagingEnabled());
  EXPECT_EQ(done->pageControl()->numberOfPages(), 2);
  EXPECT_EQ(done->pageControl()->currentPage(), 0);
  for (int64_t tag : {10, 11}) {
    auto picture = std::dynamic_pointer_cast<ui::ImageView>(strip->viewWithTag(tag));
    ASSERT_TRUE(picture) << tag;
    // A picture's place follows from its tag: tag 10 lies at 0 and tag 11 at 375, one screen
    // further.
    EXPECT_EQ(picture->frame().x(), 375.0 * static_cast<double>(tag - 10));
    EXPECT_TRUE(eventually([&] { return !picture->image().isNull(); })) << "picture " << tag << " loads";
  }

  // Settled on the second page, the indicator follows.
  strip->setContentOffset({375, 0});
  // The scroll view's report is made by hand after the offset is set. The offset of 375 on a width
  // of 375 is page 1.
  done->scrollViewDidEndDecelerating(*strip);
  EXPECT_EQ(done->pageControl()->currentPage(), 1);

  // The second's "33?" link asks before leaving the application; the first opens in the lottery
  // browser; a tag past the pictures does nothing.
  done->asyncImageViewClicked(11);
  pass(0.5);
  EXPECT_EQ(services->asked.size(), 1u);
  EXPECT_EQ(nav->topViewController(), done);
  // Tag 12 would be picture 2, but there are just pictures 0 and 1. The index has to be checked
  // against the list before it is used.
  done->asyncImageViewClicked(12);
  pass(0.5);
  EXPECT_EQ(nav->topViewController(), done);
  done->asyncImageViewClicked(10);
  pass(0.5);
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->urlString(), site.baseUrl() + "/promo");
}

TEST_F(LotterySettings, WithoutPicturesOfItsGroupTheAccountPageHasNoStrip) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> groups;
    bool served;
  };
  const Case cases[] = {
      {"no group 14", {{13, 2}}, true},
      {"group 14 without pictures", {{14, 0}}, true},
      {"no list at all", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.served) {
      serveAds(c.groups);
    } else {
      std::lock_guard lock(siteMutex);
      adsBody.clear();
    }
    // Taken before the page is pushed, so that the wait below sees this round's request and not
    // one of an earlier round.
    const size_t asked = site.requestCount();
    auto done = pushCompletedWithAds();
    // That no strip appears proves something only after the list has been asked for. The extra
    // second then gives the answer time to be handled.
    ASSERT_TRUE(eventually([&] { return site.requestCount() > asked; })) << "the list is asked";
    pass(1);
    EXPECT_FALSE(done->adsImageView());
    EXPECT_EQ(done->imageInfo().count(), 0u);
    nav->popToViewController(host, false);
    pass(0.5);
  }
}

// ---- goldens ----

TEST_F(LotteryLoginPages, Gallery) {
  eachTheme([&](const Shot& shot) {
    auto reg = push<YRKLTRegisterViewController>();
    reg->userNameTextField()->setText("quill_new");
    reg->passWordTextField()->setText("abc123");
    shot("Register");
    nav->pushViewController(CMViewController::create<YRKLTRegisterCompletedViewController>(), false);
    shot("RegisterCompleted");
    nav->popToViewController(host, false);
    auto login = presentLogin();
    login->userNameTextField()->setText(AccountService::kDemoName);
    login->passwordTextField()->setText("secret");
    shot("Login");
    // Dismissed through its own navigation. The login page lies over the main stack and would
    // otherwise cover the pages photographed next.
    loginNav->dismissViewController(false);
    pass(0.5);
    auto reset = push<YRKLTFindPasswordByPhoneViewController>();
    reset->phoneNoTextField()->setText(AccountService::kDemoMobile);
    shot("ResetByPhone");
    nav->popToViewController(host, false);
    auto autoPwd = push<YRKLTSetPwdAfterAutoRegisterViewController>();
    autoPwd->setIsNeedProtocal(true);
    shot("SetPasswordAfterAutoRegister");
    nav->popToViewController(host, false);
    auto done = push<YRKLTAccountCompletedViewController>();
    done->setTitle("登录", "恭喜，注册成功！", "您的用户名：yc1024", "", "", "yc1024");
    done->setIsNeedChangeNickName(true);
    shot("AccountCompleted");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

TEST_F(LotterySettings, AdvertisementsGallery) {
  serveAds({{14, 2}});
  eachTheme([&](const Shot& shot) {
    auto done = pushCompletedWithAds();
    ASSERT_TRUE(eventually([&] {
      // The scroll view does not exist until the list has arrived, so the first looks have to
      // return here. Waiting on to the loaded picture keeps an empty strip out of the stored
      // image.
      if (!done->headlineScrollV()) return false;
      auto picture = std::dynamic_pointer_cast<ui::ImageView>(done->headlineScrollV()->viewWithTag(10));
      return picture && !picture->image().isNull();
    }));
    shot("AccountCompletedWithAds");
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

TEST_F(LotterySettings, Gallery) {
  serveApps(4);
  logInBound();
  fnd::UserDefaults::standard().setObject(fnd::Value("9001"), kFreePwdForSmallAmount);
  eachTheme([&](const Shot& shot) {
    auto page = push<YRKLTSettingViewController>();
    // The number of squares is right as soon as the list is there, while the icons load
    // afterwards; both are awaited, or the picture would depend on timing.
    ASSERT_TRUE(eventually([&] { return page->squareCount() == 4 && page->iconsLoaded(); }));
    shot("Settings");
    auto free = push<YRKLTFreePwdSettingViewController>();
    free->sw()->setOn(true);
    free->switchChanged();
    shot("FreePassword");
    // Returns to the host and so removes both pages of this round, leaving the second theme the
    // same starting stack.
    nav->popToViewController(host, false);
    pass(0.5);
  });
}

}  // namespace YRKLTLoginPages_test
}  // namespace yrk

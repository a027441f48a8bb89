// The registration, password reset and account completion pages against the loopback user
// service, and the count-down on their code buttons.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Graphics/TextLayout.h"
#include "UIKit/AlertController.h"
#include "UIKit/ProgressHUD.h"
#include "YRKAccountLinks.h"
#include "YRKCommonLoginViewController.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTAttributedViews.h"
#include "YRKRegistrationPages.h"
#include "YRKVerificationPages.h"
#include "testing/AccountPagesTestSupport.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace YRKAccountFormPages_test {

using test::kDemoMobile;
using test::kDemoName;
using test::kDemoPassword;

// Lets the tests compare two sides of one action: account() is the program's own login state,
// while the inherited service tells what the user service has stored. Checking both shows that a
// page's result matches what was really changed.
class AccountFormPagesTest : public test::AccountPagesTest {
 protected:
  DLUserManagement& account() { return *user->user; }
};

// Follows one registration from the agreement box through a refused name to a logged-in account.
// The same page object serves the refused and the accepted attempt, so it also shows that a
// refusal leaves the form usable.
TEST_F(AccountFormPagesTest, RegistrationNeedsTheAgreementAndEndsLoggedInAfterTheCoins) {
  auto page = CMViewController::create<YRKUserRegistrationViewController>();
  push(page);
  EXPECT_EQ(page->title(), "用户注册");
  EXPECT_TRUE(page->submitButton()->isEnabled());
  ASSERT_TRUE(driver.tap(*page->agreementBox()));
  EXPECT_FALSE(page->submitButton()->isEnabled()) << "no submission without the agreement";
  ASSERT_TRUE(driver.tap(*page->agreementBox()));
  EXPECT_TRUE(page->submitButton()->isEnabled());

  // A name that is taken: the service's message, the page stays.
  type(page->nameTf(), kDemoName);
  // This password differs from the existing account's, so the later checkPassword with the old one
  // would fail if the registration had overwritten that account.
  type(page->pwdTf(), "Another1");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(top(), page);
  EXPECT_TRUE(service->checkPassword(kDemoName, kDemoPassword)) << "the existing account is untouched";

  type(page->nameTf(), "quill_new");
  type(page->pwdTf(), "Fresh#99");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return topAs<YRKOneKeyRegistSuccessViewController>() != nullptr; }));
  auto success = topAs<YRKOneKeyRegistSuccessViewController>();
  // The grant must be 1 or more for the next steps: without coins the login would end with no
  // overlay, and the wait for one below would not be met.
  EXPECT_EQ(success->hvCoin(), quillon::peers::AccountService::kRegistrationCoins);
  EXPECT_TRUE(driver.findText("您的账户名是：quill_new"));
  EXPECT_TRUE(service->checkPassword("quill_new", "Fresh#99"));

  // Registering alone does not show the overlay; the tap on this button starts the login, and the
  // coins come after its success.
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("RegistSuccessDone"))));
  ASSERT_TRUE(until([&] { return !coinOverlays().empty(); }));
  EXPECT_TRUE(account().isLogin());
  EXPECT_EQ(account().userName(), "quill_new");
  ASSERT_TRUE(driver.tap(*coinOverlays().front()));
  // Gives the animated return half a second to finish before the navigation stack is counted.
  driver.advance(0.5);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u) << "without a block the pages return to the root";
}

// The registration page at 375 points: the service line pinned 50 points above the bottom, and
// the agreement's link opening the registration rules on the current navigation.
TEST_F(AccountFormPagesTest, RegistrationRulesLinkOpensTheRulesAndTheServiceLineSitsAtTheFoot) {
  auto page = CMViewController::create<YRKUserRegistrationViewController>();
  push(page);
  auto hotline = driver.find(ui::test::Query::withText("客服热线：" + YRKAccountLinks::serviceTelephone()));
  ASSERT_TRUE(hotline);
  // Converts the label's bounds into the page view's coordinates, so the check holds however
  // deeply the label is nested.
  const gfx::Rect foot = hotline->convertRectToView(hotline->bounds(), page->view().get());
  EXPECT_DOUBLE_EQ(foot.y(), page->view()->bounds().height() - 50);
  EXPECT_DOUBLE_EQ(foot.width(), 375);

  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("AgreementLink"))));
  driver.advance(0.5);
  auto rules = topAs<YRKCommonWebViewController>();
  ASSERT_TRUE(rules) << "the rules page is pushed";
  EXPECT_EQ(rules->baseUrl(), YRKAccountLinks::paymentServer() + "/rulesregister.jsp");
}

// The password page of a first vendor login shows the default password on its notice above the
// row; the agreement's box, caption and link hang below the row on one middle line.
TEST_F(AccountFormPagesTest, PasswordPageNoticeRowAndAgreementPlacement) {
  const struct {
    int64_t type;
    bool notice;
    double rowY;
  } cases[] = {{0, false, 20}, {YRKNewLoginViewController::kLoginTypeQQ, true, 80},
               {YRKNewLoginViewController::kLoginTypeWeChat, true, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto page = CMViewController::create<YRKOneKeyRegistrationViewController>();
    page->setRegistType(c.type);
    push(page);
    const ui::View* root = page->view().get();
    auto frameOf = [&](const ui::View& v) { return v.convertRectToView(v.bounds(), root); };
    auto find = [&](const char* id) { return ui::test::find(*page->view(), ui::test::Query::withIdentifier(id)); };

    // The notice is the attributed text view the rest of the program centres such texts in.
    auto notice = std::dynamic_pointer_cast<YRKLTAttributedStringView>(find("DefaultPasswordNotice"));
    ASSERT_EQ(notice != nullptr, c.notice);
    if (notice) {
      // The 200-point notice is centred in 375 points, so its left edge is at 87.5.
      EXPECT_EQ(frameOf(*notice), (gfx::Rect{(375 - 200) / 2.0, 20, 200, 60}));
      EXPECT_EQ(notice->backgroundColor(), gfx::Color::white());
      const gfx::AttributedString& text = notice->curString();
      EXPECT_EQ(text.string(), "恭喜您注册成功\n您的默认密码为\n 461035");
      // Tests the last character and the first, as the text mixes two colours: the digits at the
      // end are red while the opening words are not.
      EXPECT_EQ(text.attributesAt(text.length() - 1).foregroundColor, gfx::Color::red()) << "the password in red";
      EXPECT_NE(text.attributesAt(0).foregroundColor, gfx::Color::red());
      // A height limit of 0 leaves the layout free to grow, so this measures what the text needs
      // at 200 points wide, not what the view allows.
      EXPECT_LE(gfx::TextLayout(text, {200, 0}).size().height, 60) << "the three lines fit";
      const gfx::Point origin = notice->textOrigin(notice->bounds());
      EXPECT_GT(origin.y, 0) << "centred from top to bottom";
    }
    const gfx::Rect row = frameOf(*page->pwdTf()->superview());
    EXPECT_EQ(row, (gfx::Rect{0, c.rowY, 375, 40}));
    const double below = row.maxY();
    auto caption = find("AgreementCaption");
    auto link = find("AgreementLink");
    ASSERT_TRUE(caption && link);
    // For type 0 the row ends at 60, which puts the caption's top at 70 and the link's at 64. The
    // middle lines can only agree if the link is 12 points taller than the caption.
    EXPECT_DOUBLE_EQ(frameOf(*caption).origin.y, below + 10);
    EXPECT_DOUBLE_EQ(frameOf(*link).origin.y, below + 4);
    EXPECT_DOUBLE_EQ(frameOf(*link).midY(), frameOf(*caption).midY()) << "caption and link share a middle line";
    // Each pass starts again from the root, so no page of an earlier type is left below the next
    // one.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// Walks the reset from empty fields to a changed password. The account login is pushed first
// because the success page is expected to return to it, not to the root.
TEST_F(AccountFormPagesTest, PasswordResetChecksItsFieldsThenResetsThroughTheBoundMobile) {
  push(CMViewController::create<YRKCommonLoginViewController>());
  auto page = CMViewController::create<YRKForgetPasswordViewController>();
  push(page);

  struct Case {
    const char* phone;
    const char* code;
    const char* password;
    const char* toast;
  };
  // Each row fills one more field than the row before, which fixes the order of the checks:
  // mobile, code, password. The second row passes the first check without any code having been
  // requested, so that check does not depend on a request.
  for (const Case& c : {Case{"", "", "", "请先获取验证码"}, Case{kDemoMobile, "", "", "请输入验证码"},
                        Case{kDemoMobile, "123456", "", "请输入密码"}}) {
    SCOPED_TRACE(c.toast);
    forgetToasts();
    type(page->phoneNoTextField(), c.phone);
    type(page->vericodeTextField(), c.code);
    type(page->passwordTextField(), c.password);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    EXPECT_EQ(lastToast(), c.toast);
  }

  type(page->phoneNoTextField(), kDemoMobile);
  ASSERT_TRUE(driver.tap(*page->getVericodeButton()));
  ASSERT_TRUE(until([&] { return toasted("验证码发送成功"); }));
  // Takes the code from the service's own record, standing in for the text message the user would
  // read.
  const auto code = service->lastSmsCode(kDemoMobile);
  ASSERT_TRUE(code);

  // The switch shows and hides the password.
  EXPECT_TRUE(page->passwordTextField()->isSecureTextEntry());
  ASSERT_TRUE(driver.tap(*page->switchShowPwd()));
  EXPECT_FALSE(page->passwordTextField()->isSecureTextEntry());
  EXPECT_EQ(page->switchShowPwd()->currentTitle(), "ABC");

  forgetToasts();
  // Picks a code that is certain to be wrong: "111111" normally, but "222222" should the service
  // have issued "111111" itself.
  type(page->vericodeTextField(), *code == "111111" ? "222222" : "111111");
  type(page->passwordTextField(), "Reset#2026");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastToast(), "验证码错误");
  // A wrong code must change nothing on the service, so the old password still has to work here.
  EXPECT_TRUE(service->checkPassword(kDemoName, kDemoPassword));

  // Only the code is typed again; the mobile and the new password are still in their fields from
  // the refused attempt.
  type(page->vericodeTextField(), *code);
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return topAs<YRKFindPwdSuccessViewController>() != nullptr; }));
  EXPECT_TRUE(service->checkPassword(kDemoName, "Reset#2026"));
  EXPECT_TRUE(driver.findText(std::string("您的账户名是：") + kDemoName));
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("FindPwdDone"))));
  driver.advance(0.5);
  EXPECT_TRUE(topAs<YRKCommonLoginViewController>()) << "back to the account login";
  driver.advance(YRKCodeCountdown::kSeconds + 1);  // the count-down ends within the test
}

// Checks the titles at chosen moments of the count: 59 after the toast, 29 after 30 more seconds,
// 1 after another 28, and the normal title 2 seconds later. The page is dropped halfway, so the
// second half shows that the count does not depend on it.
TEST_F(AccountFormPagesTest, TheCodeButtonCountsDownSixtySecondsAlsoAfterThePageIsLeft) {
  auto page = CMViewController::create<YRKForgetPasswordViewController>();
  push(page);
  type(page->phoneNoTextField(), kDemoMobile);
  ASSERT_TRUE(driver.tap(*page->getVericodeButton()));
  ASSERT_TRUE(until([&] { return toasted("验证码发送成功"); }));
  // Held separately, so the button can still be examined after the page has been popped and its
  // pointer reset.
  auto button = page->getVericodeButton();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->currentTitle(), "剩余59秒");  // half a second has passed
  driver.advance(30);
  EXPECT_EQ(button->currentTitle(), "剩余29秒");
  shell->nav->popViewController(false);
  page.reset();
  driver.advance(28);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->currentTitle(), "剩余1秒");
  driver.advance(2);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->currentTitle(), "获取验证码");
  // The count is looked up by the page's class name, not through a page object, so it has to be
  // back at 0 or it would still be running for a later page of that class.
  EXPECT_EQ(YRKCodeCountdown::counter("YRKForgetPasswordViewController"), 0);
}

// Logs in first, since completion binds a mobile to the current account. It then forces the
// service's answer status by status on one page, and ends with a second page whose refusal logs
// the user out.
TEST_F(AccountFormPagesTest, CompletionBindsTheMobileOrAnswersByStatus) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  auto page = CMViewController::create<YRKCompleteAccountInfoViewController>();
  push(page);
  const std::string phone = "13700001111";
  type(page->tf_phone(), phone);
  ASSERT_TRUE(driver.tap(*page->getCodeButton()));
  ASSERT_TRUE(until([&] { return toasted("验证码发送成功"); }));
  const auto code = service->lastSmsCode(phone);
  ASSERT_TRUE(code);
  type(page->tf_verify(), *code);

  struct Case {
    int64_t status;
    const char* toast;
  };
  for (const Case& c : {Case{2, "校验码错误"}, Case{4, "服务器异常，请稍后再试！"}}) {
    SCOPED_TRACE(c.status);
    forgetToasts();
    // Forcing the status fixes the answer whatever the typed code is, so the same filled-in form
    // can be submitted once for each row.
    service->forceStatus(2972, 129, c.status);
    ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("CompleteSubmit"))));
    ASSERT_TRUE(until([&] { return !toasts().empty(); }));
    EXPECT_EQ(lastToast(), c.toast);
    // After either refusal the page must stay on top, because the following steps submit this same
    // form again.
    EXPECT_EQ(top(), page);
  }

  // The number belongs to another account: asked first, then taken with force.
  service->forceStatus(2972, 129, 3);
  // Counted before the first tap, so that only the submissions made from here on are measured.
  const size_t sent = service->handledCount(2972, 129);
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("CompleteSubmit"))));
  ASSERT_TRUE(until([&] { return driver.isAlertShown(); }));
  EXPECT_TRUE(driver.findText("注意"));
  // Must be lifted before the alert is answered; otherwise the second submission would get status
  // 3 again and the binding would not go through.
  service->forceStatus(2972, 129, std::nullopt);
  forgetToasts();
  ASSERT_TRUE(driver.answerAlert("继续"));
  ASSERT_TRUE(until([&] { return toasted("绑定成功！"); }));
  // Two requests are expected: the one answered with status 3, and the one sent after "继续".
  EXPECT_EQ(service->handledCount(2972, 129), sent + 2);
  EXPECT_TRUE(YRKCompleteAccountInfoViewController::isForce());
  EXPECT_EQ(service->account(kDemoName)->mobile, phone);
  driver.advance(0.5);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  // The force flag belongs to the class and is still true after the page has finished, so it is
  // put back by hand for the pages created later.
  YRKCompleteAccountInfoViewController::setIsForce(false);

  // The stored credentials no longer work: logged out.
  page = CMViewController::create<YRKCompleteAccountInfoViewController>();
  push(page);
  type(page->tf_phone(), phone);
  // Any code will do here, because status 1 is forced below and decides the answer.
  type(page->tf_verify(), "1");
  service->forceStatus(2972, 129, 1);
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("CompleteSubmit"))));
  ASSERT_TRUE(until([&] { return !account().isLogin(); }));
  EXPECT_TRUE(toasted("您当前登录的用户名密码错误，请重新登录！"));
  driver.advance(0.5);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  // Lets the count started by the code request run out before the test ends, as it goes on after
  // its page is left.
  driver.advance(YRKCodeCountdown::kSeconds + 1);
}

// The completion panel at 375 points: its two-line note, the fields on their grounds, the code
// button beside the code field and the two buttons side by side.
TEST_F(AccountFormPagesTest, CompletionPanelPlacesItsNoteFieldsAndButtons) {
  auto page = CMViewController::create<YRKCompleteAccountInfoViewController>();
  push(page);
  const ui::View* root = page->view().get();
  auto frameOf = [&](const ui::View& v) { return v.convertRectToView(v.bounds(), root); };
  auto note = std::dynamic_pointer_cast<ui::Label>(
      driver.find(ui::test::Query::withText("若不完善账户信息，您的账户下次可能无法找回，账号中的资金可能丢失")));
  ASSERT_TRUE(note);
  EXPECT_EQ(frameOf(*note).origin, (gfx::Point{15, 10}));
  EXPECT_DOUBLE_EQ(frameOf(*note).width(), 290);
  // Two lines at 11 points need about this much height, so a label cut to a single line would fail
  // here.
  EXPECT_GE(frameOf(*note).height(), 30);
  EXPECT_LE(frameOf(*note).maxY(), frameOf(*page->tf_phone()).y()) << "the note ends above the mobile field";
  EXPECT_EQ(note->font().pointSize(), 11);
  EXPECT_FALSE(note->isTruncated()) << "both lines show";
  EXPECT_EQ(frameOf(*page->tf_phone()->superview()), (gfx::Rect{0, 0, 375, 220}));
  EXPECT_EQ(frameOf(*page->getCodeButton()).size, (gfx::Size{100, 38}));
  // The button runs from 200 to 300 and so ends 5 points short of the note's right edge at 305.
  EXPECT_DOUBLE_EQ(frameOf(*page->getCodeButton()).x(), 200);
  const gfx::Rect submit = frameOf(*driver.find(ui::test::Query::withIdentifier("CompleteSubmit")));
  const gfx::Rect cancel = frameOf(*driver.find(ui::test::Query::withIdentifier("CompleteCancel")));
  EXPECT_DOUBLE_EQ(submit.x(), 20);
  EXPECT_EQ(submit.size, (gfx::Size{110, 38}));
  // The submit button covers 20 to 130, so with the 10-point gap the cancel button starts at 140
  // and ends at 250.
  EXPECT_EQ(cancel, (gfx::Rect{submit.maxX() + 10, submit.y(), 110, 38}));
}

// The verification page answers the device login's refusals the other way round from the login
// page: 4 asks for a registration, 5 shows the service's message; an unknown status says nothing.
TEST_F(AccountFormPagesTest, VerificationAnswersTheDeviceLoginsRefusalsByStatus) {
  auto page = CMViewController::create<YRKVerifyMobileViewController>();
  push(page);
  type(page->tfMobile(), "13912345678");
  type(page->tfCode(), "123456");
  // The service's message for this code is "验证码错误", whatever the status it is forced to.
  for (const auto& [status, toast] : {std::pair<int64_t, const char*>{3, "验证码错误"},
                                      {4, "服务器异常，请使用用户名密码注册"},
                                      {5, "验证码错误"},
                                      {9, ""}}) {
    SCOPED_TRACE(status);
    forgetToasts();
    service->forceStatus(2972, 163, status);
    ASSERT_TRUE(driver.tap(*page->btnGO()));
    // Fetched right after the tap, while the request is still running. The pointer is kept because
    // the HUD's disappearance is the one sign of an answer that all four rows share; status 9
    // gives no toast to wait for.
    auto hud = ui::ProgressHUD::HUDForView(*page->view());
    ASSERT_TRUE(hud && hud->labelText() == "正在加载...");
    ASSERT_TRUE(until([&] { return !hud->isShowing(); })) << "the answer takes the HUD away";
    EXPECT_EQ(lastToast(), toast);
    EXPECT_FALSE(account().isLogin());
    EXPECT_EQ(top(), page);
  }
  service->forceStatus(2972, 163, std::nullopt);
}

// Answers the alert both ways, each time on a newly pushed page. Either answer leaves the page,
// and only the login state tells them apart.
TEST_F(AccountFormPagesTest, GivingUpTheCompletionAsksBeforeLoggingOut) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  // The order matters: "取消" keeps the login, so the second pass still starts logged in and "确定"
  // has something to log out.
  for (const char* answer : {"取消", "确定"}) {
    SCOPED_TRACE(answer);
    push(CMViewController::create<YRKCompleteAccountInfoViewController>());
    ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("CompleteCancel"))));
    driver.advance(0.5);
    ASSERT_TRUE(driver.isAlertShown());
    ASSERT_TRUE(driver.answerAlert(answer));
    driver.advance(0.5);
    EXPECT_EQ(account().isLogin(), std::string(answer) == "取消");
    EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  }
}


// Leaving the success page logs in with what the registration stored; a refused login slides the
// account login up, whose own login then ends the way the success page would have.
TEST_F(AccountFormPagesTest, SuccessPageWhoseLoginFailsHandsOverToTheAccountLogin) {
  auto page = CMViewController::create<YRKOneKeyRegistSuccessViewController>();
  push(page);
  // Looks the button up at each use, so no tap relies on a result found before the screen changed.
  auto done = [&] { return driver.find(ui::test::Query::withIdentifier("RegistSuccessDone")); };

  account().clearUserInfo();
  ASSERT_TRUE(driver.tap(*done()));
  driver.advance(1);
  EXPECT_EQ(top(), page) << "nothing stored: nothing happens";

  // Stores a real name with a wrong password, so the page does attempt a login and the service
  // refuses it.
  account().saveUserInfo(fnd::Value::dictionary({{kUikUsername, kDemoName}, {kUikPwd, "Wrong#123"}}));
  ASSERT_TRUE(driver.tap(*done()));
  // The login page slides up (the navigation takes no touches meanwhile), then stands on top.
  ASSERT_TRUE(until([&] { return !shell->nav->view()->isUserInteractionEnabled(); }));
  // The wait above ends as soon as the slide has begun; this half second lets it finish, so the
  // login page can take the typing that follows.
  driver.advance(0.5);
  ASSERT_TRUE(topAs<YRKCommonLoginViewController>());
  EXPECT_FALSE(account().isLogin());
  type(std::dynamic_pointer_cast<ui::TextField>(driver.find(ui::test::Query::withIdentifier("CommonLoginName"))), kDemoName);
  type(std::dynamic_pointer_cast<ui::TextField>(driver.find(ui::test::Query::withIdentifier("CommonLoginPassword"))),
       kDemoPassword);
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("CommonLoginButton"))));
  ASSERT_TRUE(until([&] { return account().isLogin(); }));
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u) << "without a block the pages return to the root";
}

// With something to show in slot 108 the success page ends in the advertisement: the screen's
// width, its picture's height at that width, its bottom 64 points above the screen's.
TEST_F(AccountFormPagesTest, SuccessPageAdvertisementSitsAboveTheScreensFoot) {
  // Declared and filled before the page is created, so the slot already has its picture when the
  // page looks for one.
  test::ScopedAdvertisements ads;
  ads.putSlot(test::ScopedAdvertisements::pictureSlot(YRKOneKeyRegistSuccessViewController::kAdvertisementSlot, 1),
              {test::ScopedAdvertisements::banner(0, {750, 240})});
  push(CMViewController::create<YRKOneKeyRegistSuccessViewController>());
  auto ad = std::dynamic_pointer_cast<AdvertisementView>(driver.find(ui::test::Query::ofClass("AdvertisementView")));
  ASSERT_TRUE(ad);
  // A 750x240 picture at 375 points wide is 120 high. Its bottom is at 667 - 64 = 603, so its top
  // is at 483.
  EXPECT_EQ(ad->convertRectToView(ad->bounds(), nullptr), (gfx::Rect{0, 667 - 64 - 120, 375, 120}));
}

// The one-key registration (type 0) answers by status; the password pages of a first vendor
// login name the vendor's own key.
TEST_F(AccountFormPagesTest, OneKeyRegistrationAnswersByStatusAndBindValuesNameTheVendor) {
  // Both vendors' keys are stored together, so each expected value also shows that the page picked
  // the key of its own type and not simply the one present.
  account().saveUserInfo(fnd::Value::dictionary({{kUikQQOpenId, "qq-open-1"}, {kUikWeixinUnionId, "wx-union-2"}}));
  for (const auto& [kind, bind] : {std::pair<int64_t, const char*>{YRKNewLoginViewController::kLoginTypeQQ, "keytp=qqid&key=qq-open-1"},
                                  {YRKNewLoginViewController::kLoginTypeWeChat, "keytp=wxid&key=wx-union-2"}}) {
    // The page is never pushed: bindValue depends on the type and the stored user info, not on a
    // loaded view.
    auto page = CMViewController::create<YRKOneKeyRegistrationViewController>();
    page->setRegistType(kind);
    EXPECT_EQ(page->bindValue(), bind);
  }

  // No type is set on this page, so it takes the plain one-key path.
  auto page = CMViewController::create<YRKOneKeyRegistrationViewController>();
  push(page);
  type(page->pwdTf(), "One#Key77");
  for (const auto& [status, toast] : {std::pair<int64_t, const char*>{2, "用户名不合法"}, {5, "服务器异常"}}) {
    SCOPED_TRACE(status);
    forgetToasts();
    service->forceStatus(2972, 149, status);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    ASSERT_TRUE(until([&] { return !toasts().empty(); }));
    EXPECT_EQ(lastToast(), toast);
    EXPECT_EQ(top(), page);
  }
  // Returns the service to its real answers, so the same page and password can now succeed.
  service->forceStatus(2972, 149, std::nullopt);
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return topAs<YRKOneKeyRegistSuccessViewController>() != nullptr; }));
  // The test types no name on this page, so the one given to the new account has to be read from
  // the login state. The check for an empty name keeps the next two expectations meaningful.
  const std::string name = account().userName();
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(service->checkPassword(name, "One#Key77"));
  EXPECT_TRUE(driver.findText("您的账户名是：" + name));
}

}  // namespace YRKAccountFormPages_test
}  // namespace yrk

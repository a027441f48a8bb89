// The affiliated broker's trade password page: the checks by channel (the old password checked
// on the device only over the trade protocol), the change over the trade protocol from the main
// menu's entry followed by the log-out and a new login with the new password, leaving the page,
// the layout and the goldens.

#include <gtest/gtest.h>

#include "AccountPass.h"
#include "Graphics/testing/ImageCompare.h"
#include "QVChangeAccountPass.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTMenuViewController.h"
#include "WTTradeLoginController.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVChangeAccountPass_test {

using quillon::peers::TradePeers;

// Calls the check directly, without a page or a login. Several rows hold more than one possible
// fault or sit next to a valid one, so they also fix which message wins.
TEST(QVChangeAccountPassChecks, TheOldPasswordIsComparedOnlyWhenTheDeviceKnowsTheLoginsOne) {
  // `current` none: the open platform checks the old password itself.
  const std::optional<std::string> none;
  struct Case {
    const char *old, *fresh, *confirm;
    std::optional<std::string> current;
    const char* message;  // nullptr: may be sent
  } cases[] = {
      {"", "246135", "246135", "135246", "  没有填写旧的密码！"},
      {"135246", "", "246135", "135246", "  没有填写新的密码！"},
      {"135246", "246135", "", "135246", "  没有填写确认密码！"},
      {"999999", "246135", "246135", "135246", "  旧的密码填写错误！"},
      {"135246", "246135", "246136", "135246", "  确认密码与新的密码填写不一致！"},
      {"135246", "246135", "246135", "135246", nullptr},
      {"999999", "246135", "246135", none, nullptr},
      {"999999", "246135", "246136", none, "  确认密码与新的密码填写不一致！"},
      // No login known on the device: nothing matches.
      {"135246", "246135", "246135", "", "  旧的密码填写错误！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.old) + "/" + c.fresh + "/" + c.confirm);
    const auto problem = AccountPass::changeProblem(c.old, c.fresh, c.confirm, c.current);
    // The whole text is compared, including the two spaces that each message starts with.
    if (c.message) {
      EXPECT_EQ(problem, std::optional<std::string>(c.message));
    } else {
      EXPECT_FALSE(problem);
    }
  }
  // Seven digits keep the first two and the last two; four characters or none come back unchanged.
  EXPECT_EQ(QVChangeAccountPass::maskAccount("1234567"), "12***67");
  EXPECT_EQ(QVChangeAccountPass::maskAccount("1234"), "1234");
  EXPECT_EQ(QVChangeAccountPass::maskAccount(""), "");
}

// Logs in at the affiliated broker, opens the page the way a user does, through the menu, and
// gives the tests short ways to fill and read its three fields.
class AffiliatedPasswordTest : public TradeMenuTest {
 protected:
  // The default is the account's original password; a test that has changed it passes the new one.
  bool logInAffiliated(const std::string& password = TradePeers::kAffiliatedPassword) {
    return logIn(TradePeers::kAffiliatedAccount, password, 0, TradePeers::kAffiliatedBroker, "13500135000", "975310");
  }
  // The page of the menu's "修改密码" row.
  std::shared_ptr<QVChangeAccountPass> openFromMenu() {
    // Each step that fails returns null, so the caller's ASSERT_TRUE(page) stops the test there.
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    if (!menu) return nullptr;
    show(menu);
    const auto& list = menu->TradeMenuList();
    for (size_t s = 0; s < list.size(); ++s)
      for (size_t r = 0; r < list[s].size(); ++r)
        if (list[s][r].stringFor("minName") == "修改密码")
          menu->menuTableView()->scrollToRowAtIndexPath({int64_t(s), int64_t(r)}, ui::TableViewScrollPosition::Middle,
                                                        false);
    driver.runUntilIdle();
    auto cell = ui::test::find(*menu->menuTableView(), ui::test::Query::withIdentifier("QVMenuMenu修改密码"));
    if (!cell || !driver.tap(*cell)) return nullptr;
    pass(1);
    return topAs<QVChangeAccountPass>();
  }
  // Sets the texts directly, past the delegate's character filter; typing is tried separately with
  // typeText.
  void fill(QVChangeAccountPass& page, const std::string& old, const std::string& fresh, const std::string& confirm) {
    page.tx1()->setText(old);
    page.tx2()->setText(fresh);
    page.tx3()->setText(confirm);
  }
  // The joined text is empty only when all three fields are, so one comparison covers them.
  std::string fields(QVChangeAccountPass& page) { return page.tx1()->text() + page.tx2()->text() + page.tx3()->text(); }
};

// One login and one open page serve all the cases. The second row reaches the confirmation check
// only because "135246" is the password of this login; the third gets there with a wrong old
// password because channel 1 does not compare it.
TEST_F(AffiliatedPasswordTest, ChecksStopBeforeAnythingIsSentOnEveryChannel) {
  ASSERT_TRUE(logInAffiliated());
  auto page = openFromMenu();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "修改密码");  // the menu's name for it
  struct Case {
    int32_t channel;
    const char *old, *fresh, *confirm, *message;
  } cases[] = {
      {0, "999999", "246135", "246135", "  旧的密码填写错误！"},
      {0, "135246", "246135", "246136", "  确认密码与新的密码填写不一致！"},
      {1, "999999", "246135", "246136", "  确认密码与新的密码填写不一致！"},
      {1, "", "246135", "246135", "  没有填写旧的密码！"},
      // The gateway has no password call: said, not dropped.
      {2, "135246", "246135", "246135", QVChangeAccountPass::kNoGatewayChangeText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The page reads the channel at each tap, so it need not be opened again.
    data->setYunLoginType(c.channel);
    // All three fields are set for each case, since a failed check keeps the previous entries
    // while the gateway case empties them.
    fill(*page, c.old, c.fresh, c.confirm);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    driver.runUntilIdle();
    EXPECT_TRUE(alertSays(c.message));
    // Closing a check's alert does not log out.
    ASSERT_TRUE(driver.answerAlert("返回"));
    driver.runUntilIdle();
    // The same page on top and a live login show that this alert did not take the path of the
    // success alert.
    EXPECT_EQ(top(), page);
    EXPECT_TRUE(trade().isTradeLogined());
  }
  // Back to the trade protocol for the rest of the test.
  data->setYunLoginType(0);
  // The count runs over the whole test, so zero covers every case above.
  EXPECT_EQ(peers.gateway().receivedCount(11106), 0u);
  // Letters, digits and "." only: a text with a hyphen is refused whole.
  page->tx2()->setText("");
  // Typing goes in character by character, so only the hyphen is dropped and "ab1" remains. The
  // direct call below offers "a-b" as one piece, as a paste would, and loses all of it.
  driver.typeText(*page->tx2(), "ab-1");
  EXPECT_EQ(page->tx2()->text(), "ab1");
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(*page->tx2(), {}, "a-b"));
  EXPECT_TRUE(page->textFieldShouldChangeCharactersInRangeReplacementString(*page->tx2(), {}, "aB3."));
  // Leaving the page empties the fields.
  fill(*page, "1", "2", "3");
  // Popping runs viewWillDisappear. The local pointer keeps the page alive, so its fields can
  // still be read afterwards.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(fields(*page), "");
}

// Follows a change from the form to the broker's stored password: request, success alert, log-out,
// then a login with the new password.
TEST_F(AffiliatedPasswordTest, TheChangeLogsOutAndTheNextLoginTakesTheNewPassword) {
  ASSERT_TRUE(logInAffiliated());
  auto page = openFromMenu();
  ASSERT_TRUE(page);
  fill(*page, TradePeers::kAffiliatedPassword, "246135", "246135");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  // Emptied at once, before the answer.
  EXPECT_EQ(fields(*page), "");
  // The text is the broker's own message, not kChangedText, which belongs to the open platform.
  ASSERT_TRUE(until([&] { return alertSays("密码修改成功") && !busy(); }, 20));
  // The login outlasts the change itself; it ends only when the alert is closed below.
  EXPECT_TRUE(trade().isTradeLogined());
  EXPECT_EQ(peers.gateway().receivedCount(11106), 1u);
  std::string body;
  // Keeps the body of the last 11106 request, which is the only one according to the count above.
  for (const auto& c : peers.gateway().checks())
    if (c.function == 11106) body = c.actual;
  EXPECT_NE(body.find("1032=246135"), std::string::npos);
  // Every request the gateway recorded must have passed its checks, not just the password change.
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;

  // Closing this alert reaches clickedButtonAtIndex, which forgets the login and brings up the
  // login page.
  ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_TRUE(until([&] { return topAs<WTTradeLoginController>() != nullptr; }, 5));
  EXPECT_FALSE(trade().tradeLoginInfo());
  EXPECT_EQ(trade().loginStatus(), 0);
  // The model is held in a local because account points into it and is used below.
  const auto model = peers.gateway().model();
  const auto* account = model.account(TradePeers::kAffiliatedAccount);
  ASSERT_TRUE(account);
  // Asks the broker's side directly: the new password is valid and the old one no longer is.
  EXPECT_TRUE(model.checkPassword(*account, "246135"));
  EXPECT_FALSE(model.checkPassword(*account, TradePeers::kAffiliatedPassword));
  // The new login (away from the login page, which would take the session over).
  show(CMViewController::create<CMViewController>());
  EXPECT_TRUE(logInAffiliated("246135"));
}

// Covers a refusal with a text and one without; the second must show the unknown outcome instead
// of an empty alert.
TEST_F(AffiliatedPasswordTest, ARefusalShowsTheBrokersTextKeepsTheLoginAndTheFieldsEmpty) {
  ASSERT_TRUE(logInAffiliated());
  auto page = openFromMenu();
  ASSERT_TRUE(page);
  // A refusal without a text is not left unsaid.
  for (const auto& [text, says] : {std::pair<std::string, std::string>{"新密码过于简单", "新密码过于简单"},
                                   {"", QVChangeAccountPass::kUnknownOutcomeText}}) {
    SCOPED_TRACE(says);
    peers.gateway().refuseNext(11106, "-7", text);
    // The same old password works in both passes because a refusal changes neither the account nor
    // the login.
    fill(*page, TradePeers::kAffiliatedPassword, "246135", "246135");
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    // Waits for any alert rather than the expected one, so a wrong text fails at once on the next
    // line and is printed.
    ASSERT_TRUE(until([&] { return !alertTexts().empty() && !busy(); }, 20));
    EXPECT_TRUE(alertSays(says)) << alertTexts().front();
    EXPECT_EQ(fields(*page), "");
    // The button has the same title as the success alert's, but this alert is not okmsg_, so the
    // login and the page stay.
    ASSERT_TRUE(driver.answerAlert("确定"));
    driver.runUntilIdle();
    EXPECT_TRUE(trade().isTradeLogined());
    EXPECT_EQ(top(), page);
  }
}

TEST_F(AffiliatedPasswordTest, LayoutAndGoldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Puts the former theme back when the test ends, also when an ASSERT leaves it early.
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // The page is opened anew after each theme change, so it is built under the theme being
    // pictured.
    auto page = openFromMenu();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->findViewDict()["Default"].objectAs<ui::View>(), page->findView());
    // The numbers belong to a screen 375 wide: 375 - 110 = 265 for the fields and 375 - 30 = 345
    // for the button.
    EXPECT_EQ(page->tx1()->frame(), (gfx::Rect{90, 15, 265, 44}));
    EXPECT_EQ(page->tx3()->frame(), (gfx::Rect{90, 120, 265, 44}));
    EXPECT_EQ(page->submitButton()->frame(), (gfx::Rect{15, 234, 345, 35}));
    EXPECT_EQ(page->submitButton()->currentTitle(), "确  认");
    EXPECT_TRUE(page->tx1()->isSecureTextEntry());
    // The picture then shows one filled secure field beside two empty ones.
    page->tx1()->setText("135246");
    pass(1);
    EXPECT_TRUE(
        gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("AffiliatedPassword_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
}

}  // namespace QVChangeAccountPass_test
}  // namespace yrk::trade_test

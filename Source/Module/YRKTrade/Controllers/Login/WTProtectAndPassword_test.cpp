// The time-out protection panel and settings page, and the trade password change against the
// loopback gateway.
#include <gtest/gtest.h>

#include "AccountPass.h"
#include "WTLoginViews.h"
#include "WTTimeOutProtectView.h"
#include "WTTimoutProtectController.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk {
namespace wt_protect_password_test {

// Stands in for the panel's host and counts the dismissals, so a test can tell one call from none
// or several.
class Dismissed : public WTTimeOutProtectViewDelegate {
 public:
  void dismissProtectView() override { ++count; }
  int count = 0;
};

// An empty optional means the key is absent, which the pages treat differently from a stored "0".
std::optional<std::string> stored() { return fnd::UserDefaults::standard().stringForKey("TradeProtectTime"); }

// An empty optional removes the key, so tests can set up the "never chosen" state and clear up
// after themselves with the same call.
void store(const std::optional<std::string>& value) {
  auto& defaults = fnd::UserDefaults::standard();
  if (value)
    defaults.setString(*value, "TradeProtectTime");
  else
    defaults.removeObjectForKey("TradeProtectTime");
  defaults.synchronize();
}

class ProtectAndPasswordTest : public trade_test::TradeTabTest {};

TEST_F(ProtectAndPasswordTest, ThePanelLoadsTheStoredTimeInItsMode) {
  struct Case {
    std::optional<std::string> stored;
    bool days;
    double slider;
    const char* label;
    const char* unit;
  } cases[] = {
      {std::nullopt, false, 180, "180", "分钟"},
      {"4320", true, 3, "3", "天"},
      {"60", false, 60, "60", "分钟"},
      {"0", false, 5, "0", "分钟"},  // the slider keeps its minimum, the label the stored value
      {"180", false, 180, "180", "分钟"},
  };
  // Whole days are shown as days: 4320 minutes / 1440 = 3. With nothing stored the panel falls
  // back to 180 minutes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("none"));
    // The value has to be stored before the panel is built, because the panel is checked right
    // after construction with no further load.
    store(c.stored);
    WTTimeOutProtectView panel({0, 0, 375, 667});
    EXPECT_EQ(panel.isDaysMode(), c.days);
    EXPECT_EQ(panel.chkTodayButton()->selected(), !c.days);
    EXPECT_DOUBLE_EQ(panel.protectSlider()->value(), c.slider);
    EXPECT_EQ(panel.protectLabel()->text(), c.label);
    EXPECT_EQ(panel.unitLabel()->text(), c.unit);
    EXPECT_EQ(panel.maxValueLabel()->text(), c.days ? "365" : "180");
  }
}

TEST_F(ProtectAndPasswordTest, ConfirmingStoresWholeMinutesAndTellsTheHost) {
  auto host = std::make_shared<Dismissed>();
  // With "0" stored the slider stands at its minimum of 5, so a confirmation that writes is
  // visible as a changed value.
  store("0");
  auto panel = std::make_shared<WTTimeOutProtectView>(gfx::Rect{0, 0, 375, 667});
  // Without a host the button does nothing.
  panel->buttonAction();
  EXPECT_EQ(stored(), "0");
  panel->setDelegate(host);
  panel->buttonAction();
  // Confirming stores the slider's value, 5, and not the "0" that was loaded and shown in the
  // label.
  EXPECT_EQ(stored(), "5");
  EXPECT_EQ(host->count, 1);
  // A tap on "多日" flips to days at 3; 1.5 days are 2160 minutes.
  panel->chkManyDaysButton()->changeStatus();
  EXPECT_TRUE(panel->isDaysMode());
  EXPECT_FALSE(panel->chkTodayButton()->selected());
  EXPECT_DOUBLE_EQ(panel->protectSlider()->value(), 3);
  // A fraction of a day is kept in the stored minutes: 1.5 * 1440 = 2160, with no rounding to
  // whole days.
  panel->protectSlider()->setValue(1.5);
  panel->buttonAction();
  EXPECT_EQ(stored(), "2160");
  // A tap on the selected "多日" flips back to minutes at 180.
  panel->chkManyDaysButton()->changeStatus();
  EXPECT_FALSE(panel->isDaysMode());
  EXPECT_DOUBLE_EQ(panel->protectSlider()->value(), 180);
  store(std::nullopt);
}

TEST_F(ProtectAndPasswordTest, TheSettingsPageOpensOnTheStoredChoiceAndStoresTheChosenOne) {
  struct Case {
    std::optional<std::string> stored;
    const char* shown;
  } cases[] = {{std::nullopt, "10分钟"}, {"180", "10分钟"}, {"0", "不保护"}, {"15", "15分钟"}};
  for (const auto& c : cases) {
    store(c.stored);
    // A fresh page below for each case, so that the settings pages of earlier cases don't pile up.
    show(CMViewController::create<CMViewController>());
    auto page = CMViewController::create<WTTimoutProtectController>();
    push(page);
    EXPECT_EQ(page->title(), "超时保护");
    EXPECT_EQ(page->timeoutField()->textField()->text(), c.shown) << c.stored.value_or("none");
    // Opening the page must not write: with nothing stored it shows "10分钟", yet the key stays
    // absent, and a stored "180" survives although it is shown as "10分钟" too.
    EXPECT_EQ(stored(), c.stored);
  }
  // The page of the last case is still on top, opened with "15", so storing "30" below is a real
  // change.
  auto page = topAs<WTTimoutProtectController>();
  page->timeoutField()->setSelectedRow(12);
  page->iconAction();
  // Time for the page to leave before the top page is compared.
  pass(0.5);
  EXPECT_EQ(stored(), "30");
  EXPECT_NE(top(), page);
  store(std::nullopt);
}

TEST_F(ProtectAndPasswordTest, TheKeepOnlineTimeCountsWholeDaysThenRoundsOnRefresh) {
  struct Case {
    const char* stored;
    const char* created;
    const char* refreshed;
  } cases[] = {
      {"180", "180分钟", "180分钟"}, {"4320", "3天", "3天"}, {"2880", "2天", "2天"},
      {"2448", "1天", "2天"},        {"3600", "2天", "2天"},  // half a day rounds as "%.f" prints it
  };
  // Creation cuts to whole days and a refresh rounds: 2448 / 1440 = 1.7 gives 1, then 2. 3600 /
  // 1440 = 2.5 stays at 2 both times, as "%.f" rounds an exact half to the even number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store(std::string(c.stored));
    WTHoldOnLineView control({15, 135, 135, 20});
    EXPECT_EQ(control.timeOutSettingButton()->currentTitle(), c.created);
    control.updateData();
    EXPECT_EQ(control.timeOutSettingButton()->currentTitle(), c.refreshed);
  }
  store(std::nullopt);
}

TEST(AccountPassRules, AccountsAreMaskedAndOnlyLettersDigitsAndStopsAreTyped) {
  struct Mask {
    const char* account;
    const char* shown;
  } masks[] = {{"", ""}, {"1234", "1234"}, {"12345", "12*45"}, {"88000123", "88****23"}};
  // The first two and last two characters stay and the rest become stars, one for one: "12345" has
  // one to hide, "88000123" four. Up to four characters nothing is left to hide, so the account is
  // shown as it is.
  for (const auto& m : masks) EXPECT_EQ(AccountPass::maskAccount(m.account), m.shown) << m.account;
  struct Typed {
    const char* text;
    bool accepted;
  } typed[] = {{"", true}, {"aZ9", true}, {".", true}, {" ", false}, {"@", false}, {"密", false}, {"a b", false}};
  // One bad character refuses the whole replacement, as in "a b". The empty text must pass,
  // because deleting characters is a replacement by nothing.
  for (const auto& t : typed) EXPECT_EQ(AccountPass::acceptsReplacement(t.text), t.accepted) << t.text;
}

class AccountPassTest : public trade_test::TradeTabTest {
 protected:
  std::shared_ptr<AccountPass> openPage() {
    // (A login page below would end the session when it shows.)
    show(CMViewController::create<CMViewController>());
    auto page = CMViewController::create<AccountPass>();
    push(page);
    return page;
  }
  void fill(AccountPass& page, const char* old, const char* fresh, const char* confirm) {
    page.tx1()->setText(old);
    page.tx2()->setText(fresh);
    page.tx3()->setText(confirm);
  }
};

TEST_F(AccountPassTest, LocalChecksStopBeforeTheBroker) {
  // The page needs a session: it shows the account in use and compares the old password with the
  // one logged in with.
  ASSERT_TRUE(logIn());
  auto page = openPage();
  EXPECT_EQ(page->title(), "修改交易密码");
  EXPECT_EQ(page->tx0()->text(), "88**01");
  EXPECT_TRUE(page->tx0()->isHidden());
  EXPECT_EQ(page->findViewDict()["Default"].objectAs<ui::View>(), page->findView());
  struct Case {
    const char *old, *fresh, *confirm, *message;
  } cases[] = {
      {"", "1", "1", "  没有填写旧的密码！"},
      {"111111", "", "1", "  没有填写新的密码！"},
      {"111111", "1", "", "  没有填写确认密码！"},
      {"222222", "1", "1", "  旧的密码填写错误！"},
      {"111111", "123456", "654321", "  确认密码与新的密码填写不一致！"},
  };
  // A baseline instead of zero; after the loop the count must be unchanged, so no failed check
  // sent a change request.
  const size_t sent = peers.gateway().receivedCount(11106);
  // Every row gets past the checks before its own: the fourth has matching new passwords, so only
  // the wrong old one can stop it, and the fifth has the right old one.
  for (const auto& c : cases) {
    fill(*page, c.old, c.fresh, c.confirm);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    driver.runUntilIdle();
    EXPECT_TRUE(alertSays(c.message)) << c.message;
    ASSERT_TRUE(driver.answerAlert("返回"));
    driver.runUntilIdle();
    EXPECT_EQ(top(), page);
  }
  EXPECT_EQ(peers.gateway().receivedCount(11106), sent);
  // The fields refuse characters outside letters, digits and ".".
  page->tx2()->setText("");
  driver.typeText(*page->tx2(), "ab@");
  // The letters typed before "@" stay, so the refusal concerns the single keystroke and not the
  // text already in the field.
  EXPECT_EQ(page->tx2()->text(), "ab");
}

TEST_F(AccountPassTest, TheBrokersAnswerLogsOutAndTheNewPasswordHolds) {
  ASSERT_TRUE(logIn());
  auto page = openPage();
  fill(*page, "111111", "222222", "222222");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  // The fields are emptied at once.
  EXPECT_EQ(page->tx1()->text() + page->tx2()->text() + page->tx3()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("密码修改成功"); }, 20));
  // The broker's success alone doesn't end the session; the login is dropped only once the alert
  // is answered.
  EXPECT_TRUE(trade().tradeLoginInfo());
  ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<WTTradeLoginController>(top()) != nullptr; }, 5));
  EXPECT_FALSE(trade().tradeLoginInfo());
  EXPECT_EQ(trade().loginStatus(), 0);
  // The old password is no longer remembered: the login page offers none and a switch back to
  // this account asks for the new one.
  EXPECT_FALSE(trade().wtLoginPassword(std::string(trade_test::kBroker) + "880001"));
  auto login = std::dynamic_pointer_cast<WTTradeLoginController>(top());
  ASSERT_TRUE(login->loginView() && login->loginView()->passwordField());
  EXPECT_NE(login->loginView()->passwordField()->text(), "111111");
  // The model is held in a local variable because the account pointer below points into it and
  // must not outlive it.
  const auto model = peers.gateway().model();
  const auto* account = model.account("880001");
  ASSERT_TRUE(account);
  EXPECT_TRUE(model.checkPassword(*account, "222222"));
  for (const auto& check : peers.gateway().checks()) EXPECT_TRUE(check.ok()) << check.function << " " << check.problem;
}

TEST_F(AccountPassTest, ARefusalShowsTheBrokersTextAndKeepsTheLogin) {
  ASSERT_TRUE(logIn());
  auto page = openPage();
  // Set before the tap, so that the next 11106 request, the one this page sends, is the one
  // refused.
  peers.gateway().refuseNext(11106, "-7", "新密码过于简单");
  fill(*page, "111111", "222222", "222222");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(until([&] { return alertSays("新密码过于简单"); }, 20));
  EXPECT_TRUE(trade().tradeLoginInfo());
  // A refusal must leave the session usable: the login stays and the page remains open for another
  // try.
  EXPECT_TRUE(trade().isTradeLogined());
  EXPECT_EQ(top(), page);
}

}  // namespace wt_protect_password_test
}  // namespace yrk

// The red-envelope composer: the limits checked while typing (a table of entries), the send
// button, the envelope handed over, the greeting's cut, the balance alert that outlives the page,
// and how the page looks with a warning in both themes.
#include "YRKBriberyMoneyViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Text.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKBriberyMoneyViewController_test {

namespace BMC = YRKBriberyMoneyChecks;
using Banner = BMC::Outcome::Banner;

// One edit and what the check must answer. In fieldText, nullopt expects the edited field to be
// left as typed, while "" expects it to be emptied.
struct CheckCase {
  const char* name;
  bool totalEdited;  // else the count was edited
  const char* count;
  const char* total;
  int32_t balance;
  Banner banner;
  std::string bannerText;
  std::optional<std::string> fieldText;
  bool sendEnabled;
};

TEST(BriberyMoneyChecks, EveryEditIsCheckedAgainstTheLimitsAndTheBalance) {
  const std::string tooLow = fnd::format(BMC::kTooLowText, int64_t(100));
  const std::string tooHigh = fnd::format(BMC::kTooHighText, int64_t(2000));
  // The limit is 2000 for each envelope, so 2 envelopes cut 5000 to 4000, and an empty count is
  // held to the limit of one. A total lowered to the balance can still be sent if it reaches 100:
  // 150 enables the button, 50 does not. With a count of 1 a total of 3000 is over the limit and
  // with 2 it fits, yet neither count edit rewrites a field.
  const CheckCase cases[] = {
      {"balance below the total resets it to the balance", true, "1", "180", 150, Banner::Show,
       fnd::format(BMC::kTooFewCoinsText, int64_t(150)), "150", true},
      {"2000 per envelope when the balance covers it", true, "2", "5000", 10000, Banner::Show, tooHigh, "4000", true},
      {"2000 in all while no count is entered", true, "", "2500", 10000, Banner::Show, tooHigh, "2000", false},
      {"below the smallest total", true, "1", "99", 500, Banner::Show, tooLow, std::nullopt, false},
      {"the smallest total with one envelope", true, "1", "100", 500, Banner::Remove, "", std::nullopt, true},
      {"fewer coins than envelopes", true, "100", "99", 500, Banner::Show, tooLow, std::nullopt, false},
      {"a balance under 100 leaves nothing to send", true, "1", "180", 50, Banner::Show,
       fnd::format(BMC::kTooFewCoinsText, int64_t(50)), "50", false},
      {"an emptied total", true, "3", "", 500, Banner::Keep, "", "", false},
      {"a total of 0 is emptied", true, "3", "0", 500, Banner::Keep, "", "", false},
      {"more than 100 envelopes", false, "120", "300", 500, Banner::Show, BMC::kTooManyText, "100", true},
      {"an emptied count", false, "", "300", 500, Banner::Keep, "", "", false},
      {"a count too small for the total", false, "1", "3000", 5000, Banner::Remove, "", std::nullopt, false},
      {"a count that covers the total", false, "2", "3000", 5000, Banner::Remove, "", std::nullopt, true},
      {"a count without a total", false, "2", "", 5000, Banner::Remove, "", std::nullopt, false},
  };
  for (const CheckCase& c : cases) {
    // countChanged takes no balance, so the balance column has no effect on the rows that edit the
    // count.
    const BMC::Outcome o = c.totalEdited ? BMC::totalChanged(c.count, c.total, c.balance) : BMC::countChanged(c.count, c.total);
    EXPECT_EQ(o.banner, c.banner) << c.name;
    // The text matters only for a banner that is shown; the Keep and Remove rows leave it empty
    // and it is not compared.
    if (c.banner == Banner::Show) {
      EXPECT_EQ(o.bannerText, c.bannerText) << c.name;
    }
    EXPECT_EQ(o.fieldText, c.fieldText) << c.name;
    EXPECT_EQ(o.sendEnabled, c.sendEnabled) << c.name;
  }
  // Reading stops at the first character that is not a digit, so the 12 before the letters counts.
  EXPECT_EQ(BMC::value("12ab"), 12);
  EXPECT_EQ(BMC::value("99999999999999"), INT32_MAX) << "a long entry saturates instead of wrapping";
}

// Keeps a copy of each envelope handed over, so a test can read them after the page has gone.
class Receiver : public YRKBriberyMoneyViewControllerDelegate {
 public:
  void onSendBriberyMoney(const YRKBriberyMoneyMsgModel& model) override { sent.push_back(model); }
  std::vector<YRKBriberyMoneyMsgModel> sent;
};

// Puts a navigation controller in a fresh window for each test; present() then shows the composer
// over it, wired to the receiver and to the list of recharges.
class ComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole process, so windows left by an earlier test are
    // cleared before this one is made.
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    root = std::make_shared<ui::ViewController>();
    // The root needs a navigation controller around it, because present() and presented() both go
    // through root->navigationController().
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(root));
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The controllers are detached and the work this causes is run out first; only then is the
    // shared event and window state reset.
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  std::shared_ptr<YRKBriberyMoneyViewController> present(int32_t members, int32_t balance) {
    auto page = YRKBriberyMoneyViewController::initRoomNumber(members, balance);
    page->setDelegate(receiver);
    // The callback writes into the fixture, not the page, so a recharge asked for after the page
    // has closed is still recorded.
    page->setRecharge([this](int64_t coins) { recharged.push_back(coins); });
    root->navigationController()->presentViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  void type(ui::TextField& field, const std::string& text) {
    // A fatal assertion leaves only this helper, not the test that called it, so the test goes on
    // after a failed entry.
    ASSERT_TRUE(driver.typeText(field, text));
  }
  bool presented() const { return root->navigationController()->presentedViewController() != nullptr; }

  // Declared before the driver, so virtual time is in place when the driver is built and lasts
  // until the driver is destroyed.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::ViewController> root;
  std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
  std::vector<int64_t> recharged;
};

TEST_F(ComposerTest, TypingFollowsTheLimitsAndSendingHandsTheEnvelopeOver) {
  auto page = present(37, 10000);
  EXPECT_TRUE(driver.findText("本房间共37人"));
  EXPECT_TRUE(driver.findText("每人抽到的光币随机,当前您有10000光币"));
  EXPECT_FALSE(page->briberyButton()->isEnabled());
  // The tap itself must succeed, which shows that the button was hit and that its disabled state
  // is what stops the sending.
  ASSERT_TRUE(driver.tap(*page->briberyButton()));
  EXPECT_TRUE(presented()) << "a disabled button sends nothing";

  // The count goes in first, so the total is checked against two envelopes: 5000 is over 2 x 2000
  // and becomes 4000, which the balance of 10000 covers.
  type(*page->briberyNumber(), "2");
  type(*page->briberyTotal(), "5000");
  EXPECT_EQ(page->briberyTotal()->text(), "4000");
  EXPECT_EQ(page->diamondNumber()->text(), "4000");
  EXPECT_EQ(page->warning(), fnd::format(BMC::kTooHighText, int64_t(2000)));
  EXPECT_TRUE(page->briberyButton()->isEnabled());
  EXPECT_EQ(page->briberyButton()->backgroundColor(), YRKBriberyMoneyViewController::kRed);
  // The division is between integers, so the bound is 187 + 10 = 197.
  EXPECT_GT(page->diamondView()->frame().x(), 375 / 2 + 10) << "the unit follows the large total";

  // Emptying the count disables the button; a count again enables it.
  ASSERT_TRUE(page->briberyNumber()->becomeFirstResponder());
  // The delete key acts on the first responder, hence the focus taken just before. The field holds
  // the one character "2", so a single delete empties it.
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  driver.runUntilIdle();
  EXPECT_EQ(page->briberyNumber()->text(), "");
  EXPECT_FALSE(page->briberyButton()->isEnabled());
  // Three envelopes allow up to 6000, so the total of 4000 left from before is valid again without
  // being retyped.
  type(*page->briberyNumber(), "3");
  EXPECT_TRUE(page->briberyButton()->isEnabled());
  EXPECT_EQ(page->warning(), "") << "a count within the limit takes the warning away";

  type(*page->briberyInfo(), std::string(30, 'x'));
  EXPECT_EQ(page->briberyInfo()->text(), std::string(25, 'x'));

  ASSERT_TRUE(driver.tap(*page->briberyButton()));
  // Fatal on purpose: the lines below index sent[0], which must exist.
  ASSERT_EQ(receiver->sent.size(), 1u);
  EXPECT_EQ(receiver->sent[0].diamond, 4000);
  EXPECT_EQ(receiver->sent[0].numbers, 3);
  EXPECT_EQ(receiver->sent[0].eventName, std::string(25, 'x'));
  EXPECT_FALSE(presented());
}

TEST_F(ComposerTest, AnEnvelopeWithoutGreetingSendsAnEmptyOneAndCloseSendsNothing) {
  auto page = present(5, 500);
  type(*page->briberyNumber(), "1");
  type(*page->briberyTotal(), "100");
  ASSERT_TRUE(driver.tap(*page->briberyButton()));
  ASSERT_EQ(receiver->sent.size(), 1u);
  EXPECT_EQ(receiver->sent[0].eventName, "") << "the placeholder is not sent";

  page = present(5, 500);
  type(*page->briberyNumber(), "1");
  type(*page->briberyTotal(), "100");
  ASSERT_TRUE(driver.tapText("关闭"));
  // Moves virtual time on by half a second before looking, without a real wait.
  driver.advance(0.5);
  EXPECT_FALSE(presented());
  // Both pages report to the same receiver, so the one envelope is the first page's and closing
  // the second added none.
  EXPECT_EQ(receiver->sent.size(), 1u);
}

// The total shown is checked against the balance once more when sending; the alert comes after
// the page has gone and still takes the recharge road.
TEST_F(ComposerTest, ABalanceBelowTheTotalClosesThePageAndItsAlertStillRecharges) {
  auto page = present(5, 300);
  type(*page->briberyNumber(), "1");
  type(*page->briberyTotal(), "200");
  // Writes the shown total directly, past the checks made while typing, so that 900 stands against
  // a balance of 300 when the button is tapped.
  page->diamondNumber()->setText("900");
  ASSERT_TRUE(driver.tap(*page->briberyButton()));
  driver.runUntilIdle();
  EXPECT_FALSE(presented());
  EXPECT_TRUE(receiver->sent.empty());
  std::weak_ptr<YRKBriberyMoneyViewController> gone = page;
  // Gives up the test's own reference before the alert is answered, so the answer has to work
  // without it.
  page.reset();
  ASSERT_TRUE(driver.isAlertShown());
  ASSERT_TRUE(driver.answerAlert("去充值"));
  // The braces make a list with the single element 300: the callback received the balance, not the
  // 900 shown.
  EXPECT_EQ(recharged, std::vector<int64_t>{300});
}

// Builds the same page once per theme, with its own clock, driver and window each time, and
// compares each window with its stored picture.
TEST(Gallery_BriberyMoney, ComposerWarning) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared with other tests, so the theme in use is remembered here and put
  // back after the loop.
  const uint64_t startTheme = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "BriberyMoney_Warning_light"}, {0, "BriberyMoney_Warning_dark"}}) {
    fnd::ScopedVirtualClock clock;
    ui::test::Driver driver;
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    // The theme is chosen before the window and the page are made, so they are built under it from
    // the start.
    themes.changeThemeWithIndex(theme);
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::ViewController>();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(root));
    driver.runUntilIdle();
    auto page = YRKBriberyMoneyViewController::initRoomNumber(128, 1500);
    root->navigationController()->presentViewController(page, false);
    driver.runUntilIdle();
    ASSERT_TRUE(driver.typeText(*page->briberyNumber(), "2"));
    // Two envelopes would allow 4000, but 1800 is more than the balance of 1500, so the warning
    // about too few coins is the one that appears.
    ASSERT_TRUE(driver.typeText(*page->briberyTotal(), "1800"));
    ASSERT_TRUE(driver.typeText(*page->briberyInfo(), "大家辛苦了"));
    // Ends the editing, so the picture is taken with no field in focus.
    page->briberyInfo()->resignFirstResponder();
    driver.runUntilIdle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "BriberyMoney", name);
    // Taken down within the loop, so the second theme starts from an empty registry as the first
    // did.
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace YRKBriberyMoneyViewController_test
}  // namespace yrk

// The login prompt and the notice: the messages by kind, what each button and an outside touch
// do (and tell the delegate), the notice's panel growing with its text, the once-per-installation
// moderation flag, and "快速登录" opening the login page from below and popping it again, with
// the refused action going on after a login.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLoginCallbackPageTestSupport.h"
#include "YRKProjectContext.h"

namespace yrk {
namespace CMLogTentionView_test {

// Stands in for the login page: backPressed() and loggedIn() play the two ways a user leaves it.
class LoginPage : public test::StandInLoginPage<ui::ViewController> {
  FND_CLASS(LoginPage)
};

// Supplies what openLoginPage() gets through the project context: a new login page at each call
// and, whatever number is passed, the one navigation controller in nav.
class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    auto page = std::make_shared<LoginPage>();
    page->setTitle("登录");
    return page;
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

// Records the reports in order, so that a test can check what was told and that nothing else was.
class Delegate : public CMTentionViewDelegate {
 public:
  void tentionBtnClick() override { log.push_back("notice"); }
  void logTentionBtnClick(int64_t tag) override { log.push_back("login " + std::to_string(tag)); }
  std::vector<std::string> log;
};

// Sets up a window with a navigation controller on a virtual clock, so that the tests step through
// fades and transitions with advance().
class PromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    // present() sizes the overlay by the screen and not by the window, so both get the same 375 x
    // 667.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::ViewController>();
    root->setTitle("评论");
    shell->nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, shell->nav);
    YRKProjectContext::sharedInstance().setShell(shell);
    driver.runUntilIdle();
  }
  // What is pending runs while the window still stands. Then the shell is taken from the shared
  // context, which outlives the test.
  void TearDown() override {
    driver.runUntilIdle();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::setRootViewController(*window, nullptr);
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  // Asks the window rather than the prompt, so null means that no view of the tag is left on it.
  ui::ViewPtr overlay() { return window->viewWithTag(CMLogTentionView::kOverlayTag); }

  // Declared before driver, hence constructed before it and destroyed after it.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

// No prompt is tapped away between the rounds: a new one has to replace the overlay of the round
// before, which the count after the loop confirms.
TEST_F(PromptTest, EachKindShowsItsMessageAndBothButtons) {
  const std::pair<int64_t, std::string> kinds[] = {{0, CMLogTentionView::kPraiseText},
                                                   {1, CMLogTentionView::kPostText},
                                                   {2, CMLogTentionView::kVoteText},
                                                   {3, ""}};
  for (const auto& [kind, text] : kinds) {
    CMLogTentionView::showLogTention(kind, delegate);
    // Goes past the 0.3 s fade.
    driver.advance(0.5);
    auto shown = overlay();
    ASSERT_TRUE(shown) << kind;
    // The panel is the overlay's only child and the label the panel's first, by the order in which
    // showLogTentionView() adds them; a view added before the label breaks this lookup.
    auto message = std::dynamic_pointer_cast<ui::Label>(shown->subviews().front()->subviews().front());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), text) << kind;
    EXPECT_TRUE(driver.findText(CMLogTentionView::kLoginTitle));
    EXPECT_TRUE(driver.findText(CMLogTentionView::kBrowseTitle));
  }
  // One overlay at a time.
  EXPECT_EQ(ui::test::findAll(*window, ui::test::Query::withTag(CMLogTentionView::kOverlayTag)).size(), 1u);
}

TEST_F(PromptTest, ButtonsAndOutsideTouchesRemoveTheOverlay) {
  CMLogTentionView::showLogTention(0, delegate);
  driver.advance(0.5);
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kBrowseTitle));
  EXPECT_FALSE(overlay());
  EXPECT_EQ(delegate->log, std::vector<std::string>{"login 1"});

  CMLogTentionView::showLogTention(1, delegate);
  driver.advance(0.5);
  // (20, 20) lies outside the panel, which starts at (52.5, 273.5).
  ASSERT_TRUE(driver.tapAt(*overlay(), {20, 20}));  // the dimmed area
  EXPECT_FALSE(overlay());
  CMLogTentionView::showLogTention(1, delegate);
  driver.advance(0.5);
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kPostText));  // the panel outside the buttons
  EXPECT_FALSE(overlay());
  // Still the one entry from the browse button: the two touches outside the buttons reported
  // nothing.
  EXPECT_EQ(delegate->log, std::vector<std::string>{"login 1"});

  // A delegate that answers nothing: the button only removes the overlay.
  CMLogTentionView::showLogTention(0, std::make_shared<CMTentionViewDelegate>());
  driver.advance(0.5);
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
  EXPECT_FALSE(overlay());
}

TEST_F(PromptTest, QuickLoginOpensTheLoginPageAndTheActionGoesOnAfterALogin) {
  int resumed = 0;
  CMLogTentionView::openLoginPage([&] { ++resumed; });
  driver.advance(1);
  ASSERT_EQ(shell->nav->viewControllers().size(), 2u);
  auto login = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login);
  login->backPressed();
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  EXPECT_EQ(resumed, 0);  // backing out drops the action

  // A second call pushes a new login page with its own action; the action dropped above must not
  // run with it.
  CMLogTentionView::openLoginPage([&] { ++resumed; });
  driver.advance(1);
  login = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login);
  login->loggedIn();
  driver.advance(1);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  // The title tells the root page from the login page, which is named "登录".
  EXPECT_EQ(shell->nav->topViewController()->title(), "评论");
  EXPECT_EQ(resumed, 1);
}

TEST_F(PromptTest, NoticeGrowsWithItsTextAndReportsItsButton) {
  auto notice = std::make_shared<CMTentionView>();
  notice->setBdelegate(delegate);
  notice->showTentionViewWithString("一行");
  driver.advance(0.5);
  // A function and not a stored panel, because the second notice brings a new overlay with a new
  // panel.
  auto panelOf = [&] { return overlay()->subviews().front(); };
  // Kept as a number, since this panel is off the window once the moderation notice shows.
  const double oneLine = panelOf()->frame().height();
  notice->showTentionView();
  driver.advance(0.5);
  const auto panel = panelOf();
  EXPECT_GT(panel->frame().height(), oneLine);
  auto label = std::dynamic_pointer_cast<ui::Label>(panel->subviews().front());
  ASSERT_TRUE(label);
  auto button = driver.findText(CMTentionView::kAcknowledgeTitle);
  ASSERT_TRUE(button);
  // The label ends at h + 20 and the button starts at h + 30, so the gap is 10 whatever the text's
  // height h.
  EXPECT_NEAR(button->frame().y(), label->frame().maxY() + 10, 1e-6);
  EXPECT_NEAR(panel->frame().height(), button->frame().maxY(), 1e-6);
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_FALSE(overlay());
  EXPECT_EQ(delegate->log, std::vector<std::string>{"notice"});
}

TEST_F(PromptTest, AGreyLineSeparatesTheTextFromTheButtons) {
  auto notice = std::make_shared<CMTentionView>();
  // The same checks run on both prompts, as they share separator() but pass it different frames.
  const std::function<void()> shows[] = {[&] { CMLogTentionView::showLogTention(2, delegate); },
                                         [&] { notice->showTentionView(); }};
  for (const auto& show : shows) {
    show();
    driver.advance(0.5);
    ASSERT_TRUE(overlay());
    const auto panel = overlay()->subviews().front();
    std::shared_ptr<ui::ImageView> line;
    // The separator is the only image view among the panel's direct children.
    for (const auto& v : panel->subviews())
      if (auto image = std::dynamic_pointer_cast<ui::ImageView>(v)) line = image;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->frame().width(), panel->frame().width());
    EXPECT_EQ(line->frame().height(), 0.5);
    // The half-point line covers its pixel in part: its colour is the premultiplied one over alpha.
    const uint32_t argb = line->image().pixelARGB(0, 0);
    // With alpha 128 and a channel of 64, for example, 64 * 255 / 128 gives 127.5, half of 255 and
    // so the middle grey. The tolerance of 2 takes up the rounding to whole channel values.
    const double alpha = double(argb >> 24);
    ASSERT_GT(alpha, 0);
    for (const int shift : {16, 8, 0})
      EXPECT_NEAR(double((argb >> shift) & 0xff) * 255 / alpha, 127.5, 2) << shift;
  }
}

TEST_F(PromptTest, ModerationNoticeIsDueOncePerInstallation) {
  // An earlier run may have stored the flag, which would make the first answer false.
  fnd::UserDefaults::standard().removeObjectForKey(CMTentionView::kFirstCommitKey);
  CMTentionView notice;
  EXPECT_TRUE(notice.isShowTentionView());
  EXPECT_FALSE(notice.isShowTentionView());
  fnd::UserDefaults::resetStandardUserDefaults();  // a restart reads the stored defaults again
  // A new object gives the same answer, as the flag lives in the defaults and not in the notice.
  EXPECT_FALSE(CMTentionView().isShowTentionView());
  // Leaves no flag behind for other tests.
  fnd::UserDefaults::standard().removeObjectForKey(CMTentionView::kFirstCommitKey);
}

}  // namespace CMLogTentionView_test
}  // namespace yrk

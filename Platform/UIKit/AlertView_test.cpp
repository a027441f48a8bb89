/*
 * Drives alerts as a user would, by showing them and pressing the panel's buttons, then compares
 * what the delegate or the action handlers recorded. Windows live in a shared registry, so the
 * fixture empties it around every test. The modal test lets a timer run in the nested loop, while
 * the AlertController presentation test moves a virtual clock to step through presentation and
 * dismissal. Panel layout is checked by numbers and the drawn alert against a stored image.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/AlertView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "UIKit/AlertController.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/Render.h"
#include "UIKit/ShownAlerts.h"
#include "UIKit/Window.h"

namespace ui {
namespace AlertView_test {

using Log = std::vector<std::string>;

// Writes each call and its index into one list, so a single comparison checks which calls came,
// their order and the button they named.
struct AlertLog : AlertViewDelegate {
  Log log;
  void clickedButtonAtIndex(AlertView&, int64_t i) override { log.push_back("clicked " + std::to_string(i)); }
  void willDismissWithButtonIndex(AlertView&, int64_t i) override { log.push_back("will " + std::to_string(i)); }
  void didDismissWithButtonIndex(AlertView& a, int64_t i) override {
    // The alert must already be hidden when this last call arrives, so a delegate may treat the
    // screen as free of it.
    EXPECT_FALSE(a.isVisible());
    log.push_back("did " + std::to_string(i));
  }
};

// The registry outlives a test. A window left behind by a failed one would otherwise turn up in
// the next test's keyWindow() or shownAlerts().
class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override { WindowRegistry::shared().reset(); }
  void TearDown() override { WindowRegistry::shared().reset(); }
};

TEST_F(AlertTest, ButtonsAreNumberedFromTheCancelButton) {
  AlertLog d;
  auto alert = std::make_shared<AlertView>("Title", "Message", &d, "Cancel", std::vector<std::string>{"OK"});
  EXPECT_EQ(alert->cancelButtonIndex(), 0);
  // Cancel holds 0 and OK holds 1, so the appended button gets 2.
  EXPECT_EQ(alert->addButtonWithTitle("More"), 2);
  EXPECT_EQ(alert->buttonTitleAtIndex(1), "OK");
  EXPECT_EQ(alert->buttonTitleAtIndex(5), "");
  auto plain = std::make_shared<AlertView>("T", "", nullptr, "", std::vector<std::string>{"Only"});
  // Without a cancel button the other buttons start at 0 and the cancel index is -1.
  EXPECT_EQ(plain->cancelButtonIndex(), -1);
  EXPECT_EQ(plain->buttonTitleAtIndex(0), "Only");

  std::weak_ptr<AlertView> weak = alert;
  alert->show();
  ASSERT_TRUE(alert->isVisible());
  EXPECT_EQ(WindowRegistry::shared().keyWindow(), alert->window());
  EXPECT_EQ(alert->window()->windowLevel(), WindowLevel::Alert);
  // Drops the test's own reference; from here on only the shown alert's hold on itself keeps it
  // alive.
  alert.reset();
  ASSERT_FALSE(weak.expired());  // a shown alert keeps itself
  // The pointer from lock() lasts until the end of this statement, so the alert outlives the press
  // and can be gone by the expired() check below.
  weak.lock()->panel()->button(1)->press();
  EXPECT_EQ(d.log, (Log{"clicked 1", "will 1", "did 1"}));
  EXPECT_TRUE(weak.expired());

  // Dismissing from code does not report a click; clicks out of range are ignored.
  auto other = std::make_shared<AlertView>("T", "M", &d, "Cancel");
  // The same log served the first alert, so it is emptied before the second one is judged.
  d.log.clear();
  other->show();
  other->clickButton(4);
  EXPECT_TRUE(other->isVisible());
  other->dismissWithClickedButtonIndex(0, false);
  EXPECT_EQ(d.log, (Log{"will 0", "did 0"}));
}

// The alerts on screen are listed oldest first with the delegate they were shown with, and leave
// the list as they are dismissed or answered.
TEST_F(AlertTest, TheShownAlertsAreListedWithTheirDelegates) {
  AlertLog d;
  auto asking = std::make_shared<AlertView>("T", "Question", &d, "Cancel", std::vector<std::string>{"OK"});
  auto telling = std::make_shared<AlertView>("T", "Notice", nullptr, "OK");
  EXPECT_TRUE(shownAlerts().empty());
  asking->show();
  telling->show();
  auto shown = shownAlerts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].alert, asking);
  EXPECT_EQ(shown[0].delegate, &d);
  EXPECT_EQ(shown[1].alert, telling);
  EXPECT_EQ(shown[1].delegate, nullptr);
  // Dismisses the older alert first, which shows that entries can leave from the front of the list
  // while the newer one stays.
  asking->dismissWithClickedButtonIndex(asking->cancelButtonIndex(), false);
  ASSERT_EQ(shownAlerts().size(), 1u);
  EXPECT_EQ(shownAlerts()[0].alert, telling);
  telling->panel()->button(0)->press();
  EXPECT_TRUE(shownAlerts().empty());
}

TEST_F(AlertTest, AlertGolden) {
  auto alert = std::make_shared<AlertView>("Confirm order", "Buy 100 shares at 12.50?", nullptr, "Cancel",
                                           std::vector<std::string>{"Buy"});
  alert->show();
  // The window exists only while the alert is shown, so the picture has to be taken before the
  // dismissal.
  gfx::Image img = renderToImage(*alert->window(), 1);
  EXPECT_TRUE(gfx::test::matchesGolden(
      img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "controllers_alert.png", 8, 0.01));
  alert->dismissWithClickedButtonIndex(0, false);
}

// A sheet of buttons only has no empty text band: it is as tall as its buttons and the first one
// starts at its top; a title gives it the band back.
TEST_F(AlertTest, ASheetWithoutTitleOrMessageStartsWithItsFirstButton) {
  const std::vector<AlertPanelView::Button> buttons = {{"分享"}, {"刷新"}, {"取消", true}};
  // This panel is in no window, so layout has to be asked for before any frame is read. No button
  // is pressed, so it needs no press handler.
  AlertPanelView bare({0, 0, 375, 667}, "", "", buttons, true, nullptr);
  bare.layoutIfNeeded();
  // Three rows of 44 make 132. With the bottom edge at 667 - 8 = 659, the box starts at 527, and
  // so does the first button.
  EXPECT_DOUBLE_EQ(bare.panelRect().height(), 3 * 44);
  EXPECT_DOUBLE_EQ(bare.button(0)->frame().y(), bare.panelRect().y());
  EXPECT_DOUBLE_EQ(bare.panelRect().maxY(), 667 - 8);

  AlertPanelView titled({0, 0, 375, 667}, "更多", "", buttons, true, nullptr);
  titled.layoutIfNeeded();
  EXPECT_GT(titled.button(0)->frame().y(), titled.panelRect().y() + 20);
}

TEST_F(AlertTest, RunModalWaitsInANestedLoopUntilAButtonIsChosen) {
  AlertLog d;
  auto alert = std::make_shared<AlertView>("Confirm", "Sell 100 shares?", &d, "Cancel",
                                           std::vector<std::string>{"Sell"});
  bool sawAlertDuringRun = false;
  // Scheduled before runModal() because that call blocks this thread; the timer then fires inside
  // the nested loop and supplies the answer. It runs on the real clock, as a virtual one would
  // have to be moved from another thread.
  auto timer = fnd::Timer::scheduledTimer(0.01, false, [&](fnd::Timer&) {
    sawAlertDuringRun = alert->isVisible();
    alert->panel()->button(1)->press();
  });
  EXPECT_EQ(alert->runModal(), 1);
  EXPECT_TRUE(sawAlertDuringRun);
  EXPECT_EQ(d.log, (Log{"clicked 1", "will 1", "did 1"}));
  EXPECT_FALSE(alert->isVisible());
}

TEST_F(AlertTest, AlertControllerRunsTheHandlerAfterDismissal) {
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<Window>(gfx::Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  auto root = std::make_shared<ViewController>();
  setRootViewController(*window, root);

  Log log;
  auto alert = AlertController::make("Delete", "Remove this stock?", AlertController::Style::ActionSheet);
  EXPECT_TRUE(alert->addAction(AlertAction::make("Cancel", AlertAction::Style::Cancel,
                                                  [&](AlertAction&) { log.push_back("cancel"); })));
  EXPECT_FALSE(alert->addAction(AlertAction::make("Cancel 2", AlertAction::Style::Cancel)));  // one cancel only
  alert->addAction(AlertAction::make("Delete", AlertAction::Style::Destructive, [&](AlertAction& a) {
    // Records whether the sheet was still presented when the handler ran; "gone" proves the
    // dismissal came first.
    log.push_back("handler " + a.title() + (alert->presentingViewController() ? " shown" : " gone"));
  }));
  alert->addTextField();  // action sheets have none
  EXPECT_TRUE(alert->textFields().empty());
  auto actions = alert->actions();
  ASSERT_EQ(actions.size(), 2u);
  // Cancel was added first but is moved to the end, so index 0 below means Delete.
  EXPECT_EQ(actions[1]->style(), AlertAction::Style::Cancel);  // the sheet's cancel comes last

  EXPECT_FALSE(alert->selectAction(0));  // not shown yet
  ASSERT_TRUE(root->presentViewController(alert, true));
  clock->advanceStepwise(1);
  EXPECT_EQ(root->view()->window(), window);  // over full screen: the page stays
  EXPECT_EQ(root->appearState(), ViewController::AppearState::Appeared);
  ASSERT_TRUE(alert->panel()->button(0));
  alert->panel()->button(0)->press();
  // Pressing only starts the dismissal. The clock has not moved since, so the handler cannot have
  // run yet.
  EXPECT_TRUE(log.empty());  // the handler waits for the dismissal
  clock->advanceStepwise(1);
  EXPECT_EQ(log, Log{"handler Delete gone"});
  EXPECT_EQ(root->presentedViewController(), nullptr);
  setRootViewController(*window, nullptr);
}

TEST_F(AlertTest, AlertTextFieldsAreConfigured) {
  auto alert = AlertController::make("Login", "", AlertController::Style::Alert);
  alert->addTextField([](AlertTextField& f) {
    f.placeholder = "Password";
    f.secureTextEntry = true;
  });
  ASSERT_EQ(alert->textFields().size(), 1u);
  EXPECT_TRUE(alert->textFields()[0].secureTextEntry);
  alert->textFields()[0].text = "123456";
  alert->addAction(AlertAction::make("OK", AlertAction::Style::Default));
  // Asking for the view comes before the panel is read, and once it has been asked for, a further
  // action is refused, as the last check shows.
  alert->view();
  EXPECT_EQ(alert->panel()->message().find("123456"), std::string::npos);  // never shown in the clear
  EXPECT_FALSE(alert->addAction(AlertAction::make("Late", AlertAction::Style::Default)));
}

}  // namespace AlertView_test
}  // namespace ui

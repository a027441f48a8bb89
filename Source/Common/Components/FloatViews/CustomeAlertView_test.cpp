#include "CustomeAlertView.h"

#include <gtest/gtest.h>

#include "Foundation/NotificationCenter.h"
#include "FloatViewsTestSupport.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"

namespace yrk {
namespace CustomeAlertView_test {

class AlertTest : public test::ScreenWindowTest {
 protected:
  AlertTest() : test::ScreenWindowTest({320, 568}) {}
};

struct RecordingDelegate : CustomeAlertViewDelegate {
  std::vector<std::string> calls;
  bool visibleAtShow = true;
  void CustomeAlertViewOnshow(CustomeAlertView& alert) override {
    calls.push_back("show");
    visibleAtShow = alert.isVisible();
    auto label = std::make_shared<ui::Label>(gfx::Rect{10, 10, 268, 40});
    label->setText("发现新版本");
    alert.myView()->addSubview(label);
    alert.resetFrame({16, 0, 288, 150});
  }
  void CustomeAlertViewDismiss(CustomeAlertView&, int64_t index) override {
    calls.push_back("dismiss " + std::to_string(index));
  }
};

TEST_F(AlertTest, ShowsInItsOwnWindowWithItsButtonBarAndClosesWithTheTappedButton) {
  auto delegate = std::make_shared<RecordingDelegate>();
  auto alert = std::make_shared<CustomeAlertView>(std::vector<std::string>{"取消", "升级"}, std::vector<double>{100, 100});
  alert->setDelegate(delegate);
  ASSERT_FALSE(alert->isVisible());
  EXPECT_EQ(alert->windowLevel(), ui::WindowLevel::Alert);
  EXPECT_EQ(alert->frame(), (gfx::Rect{0, 0, 320, 568}));

  // Two 100-point buttons on the 288-point panel, 29.33 points apart, a separator after the first.
  const auto bar = alert->buttonBar();
  ASSERT_TRUE(bar && bar->superview() == alert->myView());
  auto first = bar->viewWithTag(1), second = bar->viewWithTag(2);
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(first->frame().x(), 29.333, 1e-3);
  EXPECT_NEAR(second->frame().x(), 158.667, 1e-3);
  bool separatorFound = false;
  for (const auto& v : bar->subviews())
    if (v->frame().width() == 1 && std::abs(v->frame().x() - 134.333) < 1e-3) separatorFound = true;
  EXPECT_TRUE(separatorFound);

  alert->show();
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"show"}));
  EXPECT_FALSE(delegate->visibleAtShow) << "the delegate fills the panel before the alert shows";
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(window->isKeyWindow(), true) << "the page's window stays key";
  EXPECT_EQ(alert->myView()->bounds().height(), 200) << "a 150-point panel is held at 200";
  EXPECT_EQ(alert->myView()->center(), (gfx::Point{160, 264}));
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, 149, 288, 50}));

  driver.advance(0.1);
  driver.tap(*second);
  EXPECT_EQ(delegate->calls.size(), 1u) << "a tap during the bounce does nothing";
  EXPECT_TRUE(alert->isVisible());

  driver.advance(0.5);
  EXPECT_TRUE(alert->myView()->transform().isIdentity());
  std::weak_ptr<CustomeAlertView> weak = alert;
  alert.reset();  // the shown alert keeps itself
  ASSERT_TRUE(driver.tap(*second));
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"show", "dismiss 2"}));
  EXPECT_TRUE(window->isKeyWindow());
  driver.runUntilIdle();
  EXPECT_TRUE(weak.expired()) << "a closed alert nobody holds is released";
}

TEST_F(AlertTest, PanelSizesAndBarRules) {
  CustomeAlertView alert({"确定", "取消"}, {100});
  EXPECT_EQ(alert.buttonBar()->superview(), nullptr) << "titles and widths of different counts give no bar";
  for (auto [asked, got] : {std::pair{150.0, 200.0}, {250.0, 250.0}, {400.0, 300.0}}) {
    alert.resetFrame({10, 10, 280, asked});
    EXPECT_EQ(alert.myView()->bounds().size, (gfx::Size{280, got})) << asked;
    EXPECT_EQ(alert.myView()->center(), (gfx::Point{160, 264}));
  }
  auto plain = std::make_shared<CustomeAlertView>();
  EXPECT_TRUE(plain->buttonBar()->subviews().empty());
  plain->show();
  plain->dismissWithIndex(7);
  EXPECT_EQ(plain->cancelBtnIndex(), 7);
  EXPECT_FALSE(plain->isVisible());
  plain->show();
  EXPECT_TRUE(plain->isVisible()) << "an alert can be shown again";
  plain->dismissWithIndex(0);
}

TEST_F(AlertTest, PanelFieldsWithTheAlertAsTheirDelegatePutTheKeyboardAwayOnReturn) {
  struct FieldDelegate : CustomeAlertViewDelegate {
    std::shared_ptr<ui::TextField> field;
    void CustomeAlertViewOnshow(CustomeAlertView& alert) override {
      field = std::make_shared<ui::TextField>(gfx::Rect{20, 40, 200, 30});
      field->setDelegate(std::static_pointer_cast<CustomeAlertView>(alert.shared_from_this()));
      alert.myView()->addSubview(field);
    }
  };
  auto delegate = std::make_shared<FieldDelegate>();
  auto alert = std::make_shared<CustomeAlertView>(std::vector<std::string>{"保存"}, std::vector<double>{120});
  alert->setDelegate(delegate);
  alert->show();
  driver.advance(1);
  ASSERT_TRUE(driver.tap(*delegate->field));
  ASSERT_TRUE(delegate->field->isFirstResponder());
  ASSERT_TRUE(driver.typeText(*delegate->field, "127.0.0.1"));
  ASSERT_TRUE(driver.tapReturn());
  EXPECT_FALSE(delegate->field->isFirstResponder());
  EXPECT_EQ(delegate->field->text(), "127.0.0.1");
  alert->dismissWithIndex(0);
}

TEST_F(AlertTest, PanelRisesWhileTheKeyboardShows) {
  for (auto [height, rise] : {std::pair{568.0, 20.0}, {480.0, 60.0}}) {  // 40 and 80 above the middle {
    ui::Screen::setMetrics({320, height}, 2);
    auto shown = std::make_shared<CustomeAlertView>(std::vector<std::string>{"好"}, std::vector<double>{120});
    CustomeAlertView& alert = *shown;
    alert.show();
    driver.advance(1);
    alert.resetFrame({16, 0, 288, 200});
    auto& center = fnd::NotificationCenter::defaultCenter();
    center.post(fnd::UIKeyboardWillShowNotification);
    EXPECT_EQ(alert.myView()->center().y, height / 2 - 20 - rise) << height;
    center.post(fnd::UIKeyboardWillHideNotification);
    EXPECT_EQ(alert.myView()->center().y, height / 2 - 20);
    alert.dismissWithIndex(1);
    center.post(fnd::UIKeyboardWillShowNotification);
    EXPECT_EQ(alert.myView()->center().y, height / 2 - 20) << "a closed alert no longer follows the keyboard";
  }
}

}  // namespace CustomeAlertView_test
}  // namespace yrk

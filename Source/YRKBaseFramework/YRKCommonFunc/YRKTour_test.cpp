#include "YRKTour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace yrk {
namespace YRKTour_test {

class BareWalker : public YRKTourWalker {
 public:
  ui::ViewControllerPtr page() const override { return nullptr; }
  void backToStart() override {}
  bool tapRootTab(const std::string&) override { return false; }
  bool openLeftMenu() override { return false; }
};

// A pop menu of three entries whose words lie under each entry's clear button: the finger that
// taps the words of the last entry presses the last entry's button, not the one in the middle of
// the menu.
TEST(YRKTourWalkerTest, TappedWordsUnderAButtonPressThatButton) {
  fnd::ScopedVirtualClock clock;
  ui::WindowRegistry::shared().reset();
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  ui::Screen::setMetrics({375, 667}, 2);
  {
    auto window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    auto menu = std::make_shared<ui::View>(gfx::Rect{100, 100, 150, 120});
    window->addSubview(menu);
    std::string pressed;
    const char* entries[] = {"编辑", "删除手工记帐", "设置我的持仓股票"};
    for (int i = 0; i < 3; ++i) {
      const gfx::Rect row{0, 40.0 * i, 150, 40};
      auto words = std::make_shared<ui::Label>(gfx::Rect{10, 40.0 * i + 10, 130, 20});
      words->setText(entries[i]);
      menu->addSubview(words);
      auto button = std::make_shared<ui::Button>(row);
      const std::string name = entries[i];
      button->addTarget([&pressed, name](ui::Control&, const ui::Event*) { pressed = name; },
                        ui::ControlEvents::TouchUpInside);
      menu->addSubview(button);
    }
    BareWalker walker;
    ASSERT_TRUE(walker.tapText("设置我的持仓股票", 1));
    EXPECT_EQ(pressed, "设置我的持仓股票");
    ASSERT_TRUE(walker.tapText("编辑", 1));
    EXPECT_EQ(pressed, "编辑");
  }
  ui::WindowRegistry::shared().reset();
  ui::Screen::setMetrics(savedSize, savedScale);
}

}  // namespace YRKTour_test
}  // namespace yrk

/*
 * Drives the buttons through real touch events, theme switches and passing time, then reads back
 * their images, titles, colours and frames. Recording delegates and callback lists keep what a
 * button reported, so a test can check both that a call came and that no extra one did. Images are
 * compared by shared bitmap, which tells a stored picture from an equal copy. The theme manager is
 * one shared object, so tests that change the theme put the starting index back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMButton.h"
#include "CMTabBarButton.h"
#include "LoadingTestSupport.h"
#include "TextControlsTheme.h"
#include "UIImage+ImageWithColor.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "YRKTimingButton.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace TextControlsButtons_test {

gfx::Image solid(gfx::Color c, gfx::Size s = {10, 10}) { return UIImage_ImageWithColor::imageWithColor(c, s); }

using ButtonsTest = test::LoadingWindowTest;

TEST_F(ButtonsTest, CMButtonShowsStoredStateContent) {
  auto button = std::make_shared<CMButton>(gfx::Rect{10, 10, 100, 40});
  button->titleLabel()->setFrame({0, 0, 100, 40});
  const gfx::Image normal = solid(gfx::Color::red()), pressed = solid(gfx::Color::blue());
  button->setImage(normal, ui::ControlState::Normal);
  button->setTitle("关注", ui::ControlState::Normal);
  button->setTitle("", ui::ControlState::Normal);
  EXPECT_EQ(button->titleLabel()->text(), "关注") << "an empty title is ignored";
  // The button is not pressed here, yet the highlighted colour appears: setting content for a
  // state displays it at once, whatever the current state is.
  button->setTitleColor(gfx::Color::green(), ui::ControlState::Highlighted);
  EXPECT_EQ(button->titleLabel()->textColor(), gfx::Color::green()) << "a stored state shows at once";
  window->addSubview(button);
  EXPECT_TRUE(button->imageView()->image().sharesBitmapWith(normal));

  // Only a normal image: it stays while pressed; the highlighted colour shows only while down.
  auto touch = ui::events::touchDown(*window, {50, 30});
  EXPECT_TRUE(button->imageView()->image().sharesBitmapWith(normal));
  EXPECT_EQ(button->titleLabel()->textColor(), gfx::Color::green());
  ui::events::touchUp(*window, touch);
  // Lets work left over from the touch finish, so that it cannot change the image set next.
  driver.runUntilIdle();

  button->setImage(pressed, ui::ControlState::Highlighted);
  EXPECT_TRUE(button->imageView()->image().sharesBitmapWith(pressed));
  // Re-entering a parent resets the display to the normal content, which undoes the highlighted
  // image that the setter has just shown.
  button->removeFromSuperview();
  window->addSubview(button);
  EXPECT_TRUE(button->imageView()->image().sharesBitmapWith(normal)) << "moving into a parent shows normal";
}

// Stands in for a delegate that implements both optional calls, as the two answers... methods
// report. A refused change appears in asked but not in told, because allow is the answer given to
// the question.
class RecordingToggleDelegate : public ToggleButtonDelegate {
 public:
  bool answersWillSelect() const override { return true; }
  bool toggleButtonWillSelect(ToggleButton&, bool willSelect, const fnd::Value& info) override {
    asked.push_back(willSelect);
    lastInfo = info;
    return allow;
  }
  bool answersDidSelect() const override { return true; }
  void toggleButtonDidSelect(ToggleButton&, bool selected, const fnd::Value&) override { told.push_back(selected); }
  bool allow = true;
  std::vector<bool> asked, told;
  fnd::Value lastInfo;
};

// Counts the two protected hooks. They are expected to run with the layout pass, so a test calls
// layoutIfNeeded before it reads the counters.
class CountingToggle : public ToggleButton {
 public:
  using ToggleButton::ToggleButton;
  int selects = 0, deselects = 0;

 protected:
  void onSelect() override { ++selects; }
  void onDeSelect() override { ++deselects; }
};

TEST_F(ButtonsTest, ToggleButtonAsksItsDelegateOnTaps) {
  auto button = std::make_shared<CountingToggle>(gfx::Rect{0, 0, 60, 30});
  auto delegate = std::make_shared<RecordingToggleDelegate>();
  button->setDelegate(delegate);
  button->setUserInfo(fnd::Value("pass"));
  window->addSubview(button);

  ASSERT_TRUE(driver.tap(*button));
  EXPECT_TRUE(button->isSelected());
  EXPECT_EQ(delegate->asked, std::vector<bool>{true});
  EXPECT_EQ(delegate->told, std::vector<bool>{true});
  EXPECT_EQ(delegate->lastInfo, fnd::Value("pass"));

  delegate->allow = false;
  // The button is selected by now, so this tap asks about deselecting. The delegate refuses, and
  // told keeps its single entry from the first tap.
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_TRUE(button->isSelected()) << "a refusal keeps the state";
  EXPECT_EQ(delegate->told.size(), 1u);

  // From code: no delegate, and no layout pass when nothing changes.
  button->layoutIfNeeded();
  // The sum catches a run of either hook. Layout was forced just before, so a pass still pending
  // from the taps is not counted against the setSelected call below.
  const int before = button->selects + button->deselects;
  button->setSelected(true);
  button->layoutIfNeeded();
  EXPECT_EQ(button->selects + button->deselects, before);
  const int deselects = button->deselects;
  button->setSelected(false);
  button->layoutIfNeeded();
  EXPECT_EQ(button->deselects, deselects + 1);
  // One question for each of the two taps; both setSelected calls added none.
  EXPECT_EQ(delegate->asked.size(), 2u);
}

TEST(YRKComplexButtonTest, ImageCappedAndTitleBesideIt) {
  auto button = std::make_shared<YRKComplexButton>(gfx::Rect{0, 0, 200, 40});
  button->setTitle(std::string("横屏"));
  const gfx::Rect content{0, 0, 200, 40};
  EXPECT_EQ(button->titleRectForContentRect(content), content) << "without an image the title takes all";
  button->setImage(solid(gfx::Color::red(), {40, 20}));
  button->setImgLimitSize({32, 32});
  // Each side is capped on its own, so the proportions may change: 40x20 under a 32x32 limit
  // becomes 32x20. The image starts 5 points in and is centred vertically: (40 - 20) / 2 = 10.
  EXPECT_EQ(button->imageRectForContentRect(content), (gfx::Rect{5, 10, 32, 20}));
  // The title starts 5 points after the image, 5 + 32 + 5 = 42, and takes the rest of the width,
  // 200 - 42 = 158.
  EXPECT_EQ(button->titleRectForContentRect(content), (gfx::Rect{42, 0, 158, 40}));
  button->layoutIfNeeded();
  EXPECT_EQ(button->imageView()->frame(), (gfx::Rect{5, 10, 32, 20}));
  button->setImgLimitSize({0, 0});
  EXPECT_EQ(button->imageSize(), (gfx::Size{40, 20})) << "(0, 0) is no limit";
}

TEST_F(ButtonsTest, BorderButtonStrokesItsBoundsInTheThemeColour) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Remembered for the last line of the test. The checks in between are EXPECT, which do not leave
  // the test on failure, so the theme is restored even then.
  const uint64_t start = themes.themeIndex();
  for (uint64_t theme : {0u, 1u}) {
    themes.changeThemeWithIndex(theme);
    // A new button is made after each theme change and removed at the end of the round, so one
    // button at a time is in the picture.
    auto button = std::make_shared<CMBorderButton>(gfx::Rect{20, 20, 80, 30});
    window->addSubview(button);
    const gfx::Image shot = ui::renderToImage(*window, 1);
    // The button covers x 20 to 100 and y 20 to 50, so (20, 35) lies on its left edge and (60, 35)
    // in its middle. The wide tolerance below allows for an edge pixel blended with its
    // surroundings.
    const gfx::Color edge = shot.colorAt(20, 35), inside = shot.colorAt(60, 35);
    const gfx::Color expected = text_controls::themeColor(CMBorderButton::kBorderColorID);
    EXPECT_NEAR(edge.r, expected.r, 0.2) << theme;
    EXPECT_NEAR(edge.g, expected.g, 0.2) << theme;
    EXPECT_NE(inside, edge);
    button->removeFromSuperview();
  }
  themes.changeThemeWithIndex(start);
}

class TimingRecorder : public YRKTimingButtonDelegate {
 public:
  void startTiming(YRKTimingButton&) override { ++starts; }
  void endTiming(YRKTimingButton&) override { ++ends; }
  int starts = 0, ends = 0;
};

TEST_F(ButtonsTest, TimingButtonCountsDownOnTheClock) {
  struct Case {
    double totalTime;
    int64_t number, differ;
    std::vector<std::pair<double, std::string>> titles;  // seconds since start -> title
    double endsAfter;
  };
  // A tick lasts totalTime / number seconds and takes differ off the number; the countdown ends
  // when nothing is left. Six seconds for 3 gives ticks of 2 s, so the title is still 3 at 1.9 s.
  // With differ 2 the number goes 3, 1, then below zero, which ends it at 2 s, before the total
  // time.
  const Case cases[] = {
      {3, 3, 1, {{0, "3"}, {1, "2"}, {2, "1"}}, 3},
      {6, 3, 1, {{0, "3"}, {1.9, "3"}, {2, "2"}, {4, "1"}}, 6},
      {3, 3, 2, {{0, "3"}, {1, "1"}}, 2},
  };
  for (const Case& c : cases) {
    // The sum differs for each case (4, 7 and 5), so a failure message tells which one was
    // running.
    SCOPED_TRACE(c.totalTime + c.differ);
    auto button = std::make_shared<YRKTimingButton>(gfx::Rect{0, 0, 60, 60});
    auto delegate = std::make_shared<TimingRecorder>();
    button->setDelegate(delegate);
    button->setTotalTime(c.totalTime);
    button->setNumber(c.number);
    button->setDiffer(c.differ);
    window->addSubview(button);
    button->startTiming();
    EXPECT_TRUE(button->isTiming());
    EXPECT_EQ(delegate->starts, 1);
    double at = 0;
    for (const auto& [when, title] : c.titles) {
      // The table holds times since the start while advance takes a step, hence the difference.
      driver.advance(when - at);
      at = when;
      EXPECT_EQ(button->currentTitle(), title) << "at " << when;
    }
    // Stops 0.05 s short of the end, then steps 0.05 s past it, which pins the end callback to a
    // narrow window and shows that it runs once.
    driver.advance(c.endsAfter - at - 0.05);
    EXPECT_EQ(delegate->ends, 0);
    driver.advance(0.1);
    EXPECT_EQ(delegate->ends, 1);
    EXPECT_FALSE(button->isTiming());
    EXPECT_FALSE(button->timer());
    EXPECT_NE(button->currentTitle(), "0") << "the last number shown stays";
    button->removeFromSuperview();
  }
}

TEST_F(ButtonsTest, TimingButtonRestartsOnOneTimerAndStopsWithItsView) {
  auto delegate = std::make_shared<TimingRecorder>();
  auto button = std::make_shared<YRKTimingButton>(gfx::Rect{0, 0, 60, 60});
  button->setDelegate(delegate);
  // Nothing but the delegate was set, so this also checks the defaults: counting from 3 with a
  // tick each second.
  button->startTiming();
  driver.advance(1.5);
  EXPECT_EQ(button->currentTitle(), "2");
  const auto timer = button->timer();
  button->startTiming();
  EXPECT_EQ(button->timer(), timer) << "no second timer";
  EXPECT_EQ(button->currentTitle(), "3");
  // The restart came at 1.5 s, so the next tick is due at 2.5 s and this reads the title at 2.55
  // s.
  driver.advance(1.05);
  EXPECT_EQ(button->currentTitle(), "2") << "the restart re-arms a full tick from now";

  // The button was not added to a view, so this test holds the owning pointer and reset() must
  // destroy it. A timer that kept a strong pointer to its button would leave weak alive. The timer
  // was copied out earlier so that it can still be examined here.
  std::weak_ptr<YRKTimingButton> weak = button;
  button.reset();
  EXPECT_TRUE(weak.expired()) << "the running timer does not keep the button";
  EXPECT_FALSE(timer->isValid());
  // Longer than the rest of the countdown: a tick left behind would show up as an end call.
  driver.advance(5);
  EXPECT_EQ(delegate->ends, 0);

  auto zero = std::make_shared<YRKTimingButton>();
  zero->setDelegate(delegate);
  zero->setNumber(0);
  zero->startTiming();
  EXPECT_FALSE(zero->isTiming()) << "nothing to count ends at once";
  // The destroyed button added nothing to this shared recorder, so the one end call belongs to the
  // zero countdown.
  EXPECT_EQ(delegate->ends, 1);
}

class TabBarButtonTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next lines use its window.
    LoadingWindowTest::SetUp();
    // The bar lies 400 points down, so a touch at window point (40, 420) is at (40, 20) inside a
    // button placed at the bar's origin.
    bar = std::make_shared<ui::View>(gfx::Rect{0, 400, 320, 49});
    window->addSubview(bar);
  }
  std::shared_ptr<ui::View> bar;
};

TEST_F(TabBarButtonTest, EmptyFrameTakesTheBarHeightAndLaysOutItsAreas) {
  auto button = CMTabBarButton::initWithIconImage(solid(gfx::Color::red()), gfx::Image(), gfx::Color::white(),
                                                  gfx::Color::gray(), "交易", gfx::Font::systemFont(11),
                                                  gfx::Color::black(), std::nullopt, std::nullopt);
  button->setYPadding(-3);
  bar->addSubview(button);
  // The factory was given no frame; on entering the bar the button takes the bar's height of 49
  // for both sides.
  EXPECT_EQ(button->frame(), (gfx::Rect{0, 0, 49, 49}));
  button->layoutIfNeeded();
  ASSERT_TRUE(button->iconButton());
  EXPECT_EQ(button->iconButton()->frame().origin.y, 2);
  // The icon area ends at two thirds of the height, 49 * 2 / 3 = 32.67. The title area starts
  // there plus the padding: 32.67 - 3 = 29.67, so the two overlap by 3 points.
  EXPECT_NEAR(button->iconButton()->frame().maxY(), 32.67, 0.01);
  EXPECT_NEAR(button->titleButton()->frame().origin.y, 29.67, 0.01);
  EXPECT_EQ(button->titleButton()->currentTitle(), "交易");
  // The inner buttons must let touches through, or they would take them from the tab button that
  // runs the callbacks.
  EXPECT_FALSE(button->iconButton()->isUserInteractionEnabled());
  EXPECT_FALSE(button->titleButton()->isUserInteractionEnabled());

  auto blank = CMTabBarButton::initWithIconImage(gfx::Image(), gfx::Image(), std::nullopt, std::nullopt, "",
                                                 gfx::Font::systemFont(20), gfx::Color::red(), gfx::Color::red(),
                                                 std::nullopt);
  blank->setFrame({60, 0, 49, 49});
  bar->addSubview(blank);
  blank->layoutIfNeeded();
  EXPECT_EQ(blank->titleButton()->currentTitle(), "") << "an empty title leaves the area blank";
}

TEST_F(TabBarButtonTest, TouchEventsRunTheirCallbacksAndSwitchTheLook) {
  const gfx::Image icon = solid(gfx::Color::red()), pressedIcon = solid(gfx::Color::blue());
  auto button = CMTabBarButton::initWithIconImage(icon, gfx::Image(), gfx::Color::white(), gfx::Color::gray(), "刷新",
                                                  std::nullopt, std::nullopt, gfx::Color::red(), gfx::Color::green());
  button->setFrame({0, 0, 80, 49});
  bar->addSubview(button);
  button->layoutIfNeeded();
  std::vector<std::string> events;
  button->addActionBlock([&](CMTabBarButton&, ui::ControlEvents) { events.push_back("first up"); },
                         ui::ControlEvents::TouchUpInside);
  // A second block for the same event replaces the first; "first up" is absent from the events
  // checked below.
  button->addActionBlock([&](CMTabBarButton&, ui::ControlEvents) { events.push_back("up"); },
                         ui::ControlEvents::TouchUpInside);
  button->addActionBlock([&](CMTabBarButton&, ui::ControlEvents) { events.push_back("down"); },
                         ui::ControlEvents::TouchDown);
  // The two events are bits of one mask: TouchDown is 1 and TouchUpInside is 64.
  EXPECT_EQ(button->registeredControlEvents(), 65u);

  auto touch = ui::events::touchDown(*window, {40, 420});
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  EXPECT_TRUE(button->isShowingSelectedLook());
  EXPECT_EQ(button->backgroundColor(), gfx::Color::gray());
  EXPECT_FALSE(button->topSplitView()->isHidden()) << "the line shows while pressed";
  EXPECT_TRUE(button->iconButton()->currentImage().sharesBitmapWith(icon)) << "no pressed icon: it stays";
  EXPECT_EQ(button->titleButton()->currentTitleColor(), gfx::Color::red());

  // Dragged off the button, lifted outside: the up callback still runs; the look returns later.
  ui::events::touchMove(*window, touch, {200, 300});
  ui::events::touchUp(*window, touch);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  // The callback has run by now but the pressed look is still there; it goes within the next 0.15
  // s, so a quick tap stays visible.
  EXPECT_TRUE(button->isShowingSelectedLook());
  driver.advance(0.15);
  EXPECT_FALSE(button->isShowingSelectedLook());
  EXPECT_TRUE(button->topSplitView()->isHidden());
  EXPECT_EQ(button->backgroundColor(), gfx::Color::white());

  // A cancelled touch counts as an ended one.
  button->setIconSelectedImage(pressedIcon);
  touch = ui::events::touchDown(*window, {40, 420});
  EXPECT_TRUE(button->iconButton()->currentImage().sharesBitmapWith(pressedIcon));
  ui::events::touchesCancel(*window, {touch});
  EXPECT_EQ(events.back(), "up");
  // Down and up from the dragged touch, then down and up from the cancelled one.
  EXPECT_EQ(events.size(), 4u);
  driver.advance(0.15);
  EXPECT_TRUE(button->iconButton()->currentImage().sharesBitmapWith(icon));
}

TEST(CMTabBarButtonTest, OnlyTouchDownAndTouchUpInsideCanBeRegistered) {
  auto button = std::make_shared<CMTabBarButton>();
  // The value 65 joins the two allowed events. It is refused as well, since a block is registered
  // for one event per call.
  for (ui::ControlEvents events : {ui::ControlEvents(65), ui::ControlEvents::TouchUpOutside,
                                   ui::ControlEvents::ValueChanged, ui::ControlEvents::None}) {
    try {
      button->addActionBlock([](CMTabBarButton&, ui::ControlEvents) {}, events);
      ADD_FAILURE() << "accepted " << uint64_t(events);
    } catch (const CMTabBarButtonEventException& e) {
      EXPECT_STREQ(e.name(), "添加controlEvents错误");
      EXPECT_STREQ(e.reason(), "只能添加UIControlEventTouchUpInside和UIControlEventTouchDown方法");
    }
  }
  // A refused call must leave no trace in the mask.
  EXPECT_EQ(button->registeredControlEvents(), 0u);
}

TEST_F(TabBarButtonTest, TopLineNeverShowsWithoutItsColour) {
  auto button = CMTabBarButton::newsDetailBarButton("评论", solid(gfx::Color::red()));
  button->setFrame({0, 0, 80, 49});
  bar->addSubview(button);
  button->layoutIfNeeded();
  // Switches to the pressed look directly, without a touch. The background and title colour
  // follow, while the line stays hidden because this kind of button has no colour for it.
  button->onSelected();
  EXPECT_TRUE(button->topSplitView()->isHidden());
  EXPECT_EQ(button->backgroundColor(), gfx::Color::fromRGB(234, 234, 241));
  EXPECT_EQ(button->titleButton()->currentTitleColor(), gfx::Color::fromRGB(102, 102, 102));
}

TEST_F(TabBarButtonTest, ThemedButtonFollowsTheTheme) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  auto button = CMTabBarButton::commonBarButton("分享", solid(gfx::Color::black(), {20, 20}));
  button->setFrame({0, 0, 80, 49});
  bar->addSubview(button);
  button->layoutIfNeeded();
  const gfx::Color lightBack = text_controls::themeColor(CMTabBarButton::kBackColorID);
  // The source image is solid, so its middle pixel can stand for the whole filled icon.
  const gfx::Color lightIcon = button->iconImage().colorAt(10, 10);
  EXPECT_EQ(button->backgroundColor(), lightBack);
  // The expected colour borrows the pixel's own alpha, so this compares just the red, green and
  // blue channels.
  EXPECT_EQ(lightIcon, text_controls::themeColor(CMTabBarButton::kIconColorID).withAlpha(lightIcon.a));

  // The same button stays in the bar, so the checks below show that an existing button updates by
  // itself; the test asks for no new layout.
  themes.changeThemeWithIndex(0);
  EXPECT_EQ(button->backgroundColor(), text_controls::themeColor(CMTabBarButton::kBackColorID));
  EXPECT_EQ(button->titleButton()->currentTitleColor(), text_controls::themeColor(CMTabBarButton::kTextColorID));
  EXPECT_NE(button->iconImage().colorAt(10, 10), lightIcon) << "the icon is filled again";
  themes.changeThemeWithIndex(start);
}

}  // namespace TextControlsButtons_test
}  // namespace yrk

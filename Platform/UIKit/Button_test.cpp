/*
 * Checks the button and the other small controls through their public calls and through simulated
 * touches. Tests that need touches use a fixture with a 320 by 480 window, add the control to it
 * and count or record what its targets receive. Much of the checking is about when ValueChanged is
 * sent: on a touch, from code, or both, which differs between controls. Plain views are tested
 * without a window, and frame animation runs on a virtual clock, so nothing waits for real time.
 */
#include "UIKit/Button.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Clock.h"

#include "UIKit/EventDispatch.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/ImageView.h"
#include "UIKit/PageControl.h"
#include "UIKit/Render.h"
#include "UIKit/ProgressView.h"
#include "UIKit/Register.h"
#include "UIKit/Slider.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/Switch.h"
#include "UIKit/Window.h"

namespace Button_test {

using ui::Button;
using ui::ControlEvents;
using ui::ControlState;

class ControlsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 480});
    window->makeKeyAndVisible();
  }
  // Touch dispatch and the window registry are shared by the whole process, so they are reset to
  // keep one test's touches and key window out of the next.
  void TearDown() override {
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // The touch returned by touchDown has to be passed to touchUp, so that both phases belong to the
  // same finger.
  void tapAt(gfx::Point p) {
    auto t = ui::events::touchDown(*window, p);
    ui::events::touchUp(*window, t);
  }
  std::shared_ptr<ui::Window> window;
};

TEST(Button, StateValuesFallBackToNormal) {
  Button b({0, 0, 100, 40});
  gfx::Image normalImage = gfx::Image::solidColor(gfx::Color::red(), {10, 10});
  gfx::Image selectedImage = gfx::Image::solidColor(gfx::Color::blue(), {12, 12});
  b.setTitle("Buy");
  b.setTitle("Bought", ControlState::Selected);
  b.setTitleColor(gfx::Color::black());
  b.setTitleColor(gfx::Color::gray(), ControlState::Disabled);
  b.setImage(normalImage);
  b.setImage(selectedImage, ControlState::Selected);
  // Set for Highlighted only: with no Normal background to fall back to, the other states must
  // give a null image.
  b.setBackgroundImage(normalImage, ControlState::Highlighted);

  struct Case {
    bool highlighted, selected, enabled;
    const char* title;
    gfx::Color color;
    bool selectedPicture, background;
  };
  const Case cases[] = {
      {false, false, true, "Buy", gfx::Color::black(), false, false},
      {true, false, true, "Buy", gfx::Color::black(), false, true},
      {false, true, true, "Bought", gfx::Color::black(), true, false},
      {false, false, false, "Buy", gfx::Color::gray(), false, false},
      // A combination with nothing set of its own takes Normal's values.
      {true, true, true, "Buy", gfx::Color::black(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " h" + std::to_string(c.highlighted) + " s" + std::to_string(c.selected) +
                 " e" + std::to_string(c.enabled));
    // The same button goes through all the cases, so each one sets all three flags and inherits
    // nothing from the case before.
    b.setHighlighted(c.highlighted);
    b.setSelected(c.selected);
    b.setEnabled(c.enabled);
    EXPECT_EQ(b.currentTitle(), c.title);
    // The label is checked too, as it is filled by refresh() on a state change and not by
    // currentTitle().
    EXPECT_EQ(b.titleLabel()->text(), c.title);
    EXPECT_EQ(b.currentTitleColor(), c.color);
    EXPECT_TRUE(b.currentImage().sharesBitmapWith(c.selectedPicture ? selectedImage : normalImage));
    EXPECT_EQ(b.currentBackgroundImage().isNull(), !c.background);
  }
  // Nothing set at all: no title, white title colour for the custom type.
  Button bare;
  EXPECT_EQ(bare.currentTitle(), "");
  EXPECT_EQ(bare.currentTitleColor(), gfx::Color::white());
  EXPECT_FALSE(bare.titleForState(ControlState::Highlighted).has_value());
}

// The title's width depends on the font, so the checks compare positions with each other or with
// the first layout instead of using fixed title sizes.
TEST(Button, LaysOutImageAndTitleWithInsets) {
  Button b({0, 0, 200, 40});
  b.setImage(gfx::Image::solidColor(gfx::Color::red(), {20, 20}));
  b.setTitle("Go");
  b.layoutIfNeeded();
  gfx::Rect image = b.imageRect(), title = b.titleRect();
  EXPECT_DOUBLE_EQ(image.maxX(), title.minX());  // side by side, image first
  EXPECT_NEAR((image.minX() + title.maxX()) / 2, 100, 1e-9);  // centred together
  EXPECT_DOUBLE_EQ(image.midY(), 20);
  EXPECT_EQ(b.imageView()->frame(), image);

  // Left -10 with right 10 keeps the box's width and moves its centre by -10. A top inset of 4
  // alone makes the box 4 shorter from above, so its centre drops by 2.
  b.setImageEdgeInsets({0, -10, 0, 10});  // moves the image 10 points left
  b.setTitleEdgeInsets({4, 0, 0, 0});     // and the title 2 points down
  EXPECT_DOUBLE_EQ(b.imageRect().minX(), image.minX() - 10);
  EXPECT_DOUBLE_EQ(b.titleRect().minY(), title.minY() + 2);
  EXPECT_DOUBLE_EQ(b.titleRect().minX(), title.minX());

  // The content box is now 160 wide with its centre at 80 instead of 100, which is 20 to the left;
  // with the 10 from the image insets that makes 30.
  b.setContentEdgeInsets({0, 0, 0, 40});  // content box shifts the pair 20 points left
  EXPECT_DOUBLE_EQ(b.imageRect().minX(), image.minX() - 30);
}

TEST_F(ControlsFixture, ButtonTapSendsTouchUpInside) {
  auto b = std::make_shared<Button>(gfx::Rect{10, 10, 100, 40});
  b->setTitle("OK");
  window->addSubview(b);
  int ups = 0;
  b->addTarget([&](ui::Control&, const ui::Event*) { ++ups; }, ControlEvents::TouchUpInside);
  tapAt({50, 30});
  EXPECT_EQ(ups, 1);
  // A disabled button must swallow the same tap without calling its target, so the count stays at
  // 1.
  b->setEnabled(false);
  tapAt({50, 30});
  EXPECT_EQ(ups, 1);
}

TEST_F(ControlsFixture, SwitchFlipsOnTapButNotFromCode) {
  // The size asked for is 100 by 100, but the switch keeps its own fixed size and takes only the
  // origin.
  auto s = std::make_shared<ui::Switch>(gfx::Rect{20, 20, 100, 100});
  EXPECT_EQ(s->frame().size, (gfx::Size{ui::Switch::kWidth, ui::Switch::kHeight}));
  window->addSubview(s);
  std::vector<bool> values;
  s->addTarget([&](ui::Control& c, const ui::Event*) { values.push_back(static_cast<ui::Switch&>(c).isOn()); },
               ControlEvents::ValueChanged);
  // Setting the value from code moves the thumb but sends no event, so a handler that calls
  // setOn() is not called again by it.
  s->setOn(true);
  EXPECT_TRUE(s->isOn());
  EXPECT_TRUE(values.empty());
  EXPECT_GT(s->thumbView()->frame().minX(), 10);  // thumb on the right

  // The switch was turned on from code, so the first tap turns it off, and the handler already
  // reads the new value.
  tapAt({40, 35});
  EXPECT_EQ(values, std::vector<bool>{false});
  EXPECT_FALSE(s->isOn());
}

// Unlike the switch, this control also sends ValueChanged when code changes the selection, but
// only for a real change to a valid index.
TEST_F(ControlsFixture, SegmentedControlSendsValueChangedFromCodeAndTouch) {
  auto seg = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Day", "Week", "Month"});
  seg->setFrame({0, 100, 300, 30});
  window->addSubview(seg);
  std::vector<int64_t> seen;
  seg->addTarget([&](ui::Control& c, const ui::Event*) {
    seen.push_back(static_cast<ui::SegmentedControl&>(c).selectedSegmentIndex());
  }, ControlEvents::ValueChanged);

  seg->setSelectedSegmentIndex(1);
  seg->setSelectedSegmentIndex(1);  // no change, no event
  seg->setSelectedSegmentIndex(7);  // out of range: ignored
  EXPECT_EQ(seen, (std::vector<int64_t>{1}));

  // Three segments share 300 points, so x 250 falls in the third one, index 2.
  tapAt({250, 115});
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(seg->selectedSegmentIndex(), 2);

  // In momentary mode the handler still sees the tapped index 0; the selection is cleared only
  // after the event.
  seg->setMomentary(true);
  tapAt({20, 115});
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 0}));
  EXPECT_EQ(seg->selectedSegmentIndex(), ui::SegmentedControl::NoSegment);

  // Removing "Day" moves "Week" down to index 0. An index past the end gives an empty title.
  seg->removeSegmentAtIndex(0);
  EXPECT_EQ(seg->titleForSegmentAtIndex(0), "Week");
  EXPECT_EQ(seg->titleForSegmentAtIndex(5), "");
}

// Dark titles on a light tint: without their own colours the selected title would be white on
// light grey.
TEST_F(ControlsFixture, SegmentedControlTitlesTakeTheColoursSetForTheirState) {
  auto seg = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Day", "Week"});
  seg->setFrame({0, 0, 200, 30});
  seg->setTintColor(gfx::Color::fromRGB(214, 214, 214));
  seg->setBackgroundColor(gfx::Color::white());
  seg->setSelectedSegmentIndex(0);
  // The darkest red channel inside a segment (the title's glyphs).
  auto darkest = [&](int64_t index) {
    // At scale 1 a pixel is a point, so the segment's rectangle can index the image directly. The
    // inset of 4 leaves the segment's edges out of the sample.
    const gfx::Image image = ui::renderToImage(*seg, 1);
    const gfx::Rect r = seg->rectForSegment(index).insetBy(4, 4);
    int least = 255;
    for (int y = int(r.minY()); y < int(r.maxY()); ++y)
      for (int x = int(r.minX()); x < int(r.maxX()); ++x) least = std::min<int>(least, (image.pixelARGB(x, y) >> 16) & 0xFF);
    return least;
  };
  // The tint's red is 214 and the default title is white, so nothing in the segment may be darker
  // than about that.
  EXPECT_GE(darkest(0), 200) << "white on the tint by default";
  seg->setTitleTextColor(gfx::Color::black(), ControlState::Normal);
  seg->setTitleTextColor(gfx::Color::black(), ControlState::Selected);
  // The limit is 80 and not 0 because smoothed glyph edges blend with the background and thin
  // strokes may not reach pure black.
  EXPECT_LT(darkest(0), 80) << "the selected title";
  EXPECT_LT(darkest(1), 80) << "a title not selected";
  EXPECT_EQ(seg->titleTextColor(ControlState::Selected), gfx::Color::black());
}

// The thumb's centre travels from x 14 to x 214 for values 10 to 20, so one point is worth 0.05.
// At x 114 the value is 10 + 100 * 0.05 = 15.
TEST_F(ControlsFixture, SliderFollowsTheFingerContinuouslyOrOnceAtTheEnd) {
  auto slider = std::make_shared<ui::Slider>(gfx::Rect{0, 200, 228, 31});  // 200 points of travel
  slider->setMinimumValue(10);
  slider->setMaximumValue(20);
  slider->setValue(50);  // clamped, no event
  EXPECT_DOUBLE_EQ(slider->value(), 20);
  slider->setValue(10);
  window->addSubview(slider);
  std::vector<double> seen;
  slider->addTarget([&](ui::Control& c, const ui::Event*) { seen.push_back(static_cast<ui::Slider&>(c).value()); },
                    ControlEvents::ValueChanged);
  auto t = ui::events::touchDown(*window, {14, 215});  // on the thumb: no change
  ui::events::touchMove(*window, t, {114, 215});
  ui::events::touchMove(*window, t, {214, 215});
  ui::events::touchUp(*window, t);
  // One event for each move, and none for the touch down or the touch up, which change nothing.
  EXPECT_EQ(seen, (std::vector<double>{15, 20}));

  seen.clear();
  // When not continuous, the stop at x 64 (value 12.5) is not reported; only the final 15 is sent,
  // when the finger lifts.
  slider->setContinuous(false);
  t = ui::events::touchDown(*window, {214, 215});
  ui::events::touchMove(*window, t, {64, 215});
  ui::events::touchMove(*window, t, {114, 215});
  ui::events::touchUp(*window, t);
  EXPECT_EQ(seen, (std::vector<double>{15}));
}

// A tap moves one page towards its side of the middle, here x 100, however far from the middle it
// lands.
TEST_F(ControlsFixture, PageControlStepsTowardsTheTappedSide) {
  auto pc = std::make_shared<ui::PageControl>(gfx::Rect{0, 300, 200, 37});
  pc->setNumberOfPages(3);
  window->addSubview(pc);
  int events = 0;
  pc->addTarget([&](ui::Control&, const ui::Event*) { ++events; }, ControlEvents::ValueChanged);
  tapAt({150, 318});
  tapAt({150, 318});
  tapAt({150, 318});  // already on the last page
  EXPECT_EQ(pc->currentPage(), 2);
  // Three taps but two events: the last one could not change the page.
  EXPECT_EQ(events, 2);
  tapAt({20, 318});
  EXPECT_EQ(pc->currentPage(), 1);
  // A page set from code is clamped to the last one, 2, and sends nothing, so the count stays at
  // the 3 events of the taps.
  pc->setCurrentPage(9);
  EXPECT_EQ(pc->currentPage(), 2);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(ui::PageControl::sizeForNumberOfPages(3), (gfx::Size{39, 37}));
  // Going down to one page also pulls the current page from 2 back to 0.
  pc->setHidesForSinglePage(true);
  pc->setNumberOfPages(1);
  EXPECT_TRUE(pc->isHidden());
  EXPECT_EQ(pc->currentPage(), 0);
}

TEST(SmallViews, ProgressActivityAndImageView) {
  ui::ProgressView progress({0, 0, 100, 0});
  // The height of 0 passed in is replaced by the bar's own height.
  EXPECT_DOUBLE_EQ(progress.frame().size.height, 2);
  progress.setProgress(1.7);
  EXPECT_DOUBLE_EQ(progress.progress(), 1);
  // NaN cannot be clamped by comparison, so it must leave the earlier value of 1 in place.
  progress.setProgress(std::nan(""));
  EXPECT_DOUBLE_EQ(progress.progress(), 1);

  ui::ActivityIndicator spinner(ui::ActivityIndicatorStyle::WhiteLarge);
  EXPECT_EQ(spinner.frame().size, (gfx::Size{37, 37}));
  // The indicator starts out stopped and hidden; starting shows it, and stopping hides it again
  // unless hidesWhenStopped is off.
  EXPECT_TRUE(spinner.isHidden());
  spinner.startAnimating();
  EXPECT_FALSE(spinner.isHidden());
  spinner.setHidesWhenStopped(false);
  spinner.stopAnimating();
  EXPECT_FALSE(spinner.isAnimating());
  EXPECT_FALSE(spinner.isHidden());

  gfx::Image plain = gfx::Image::solidColor(gfx::Color::red(), {40, 20});
  gfx::Image lit = gfx::Image::solidColor(gfx::Color::green(), {40, 20});
  ui::ImageView iv(plain);
  EXPECT_EQ(iv.frame().size, (gfx::Size{40, 20}));
  iv.setHighlighted(true);
  EXPECT_TRUE(iv.displayedImage().sharesBitmapWith(plain));  // no highlighted image yet
  iv.setHighlightedImage(lit);
  EXPECT_TRUE(iv.displayedImage().sharesBitmapWith(lit));
  struct Fit {
    ui::ContentMode mode;
    gfx::Rect rect;
  };
  // The image is 40 by 20 and the box 100 by 100. Fit takes the smaller scale, 2.5, giving 100 by
  // 50 centred at y 25; fill takes the larger, 5, giving 200 by 100 that starts at x -50. Center
  // and BottomRight keep the image's size.
  const Fit fits[] = {
      {ui::ContentMode::ScaleToFill, {0, 0, 100, 100}},
      {ui::ContentMode::ScaleAspectFit, {0, 25, 100, 50}},
      {ui::ContentMode::ScaleAspectFill, {-50, 0, 200, 100}},
      {ui::ContentMode::Center, {30, 40, 40, 20}},
      {ui::ContentMode::BottomRight, {60, 80, 40, 20}},
  };
  for (const Fit& f : fits)
    EXPECT_EQ(ui::ImageView::fitRect({40, 20}, {0, 0, 100, 100}, f.mode), f.rect) << int(f.mode);
}

TEST(SmallViews, ImageViewAnimatesFramesOnTheClock) {
  fnd::ScopedVirtualClock clock;
  auto a = gfx::Image::solidColor(gfx::Color::red(), {4, 4});
  auto b = gfx::Image::solidColor(gfx::Color::green(), {4, 4});
  auto still = gfx::Image::solidColor(gfx::Color::blue(), {4, 4});
  auto iv = std::make_shared<ui::ImageView>(still);
  iv->setAnimationImages({a, b});
  iv->setAnimationDuration(1.0);
  iv->setAnimationRepeatCount(2);
  iv->startAnimating();
  struct Step {
    double advance;
    const gfx::Image* shown;
  };
  // Two frames in one second last 0.5 each. The checks fall at 0, 0.6, 1.2, 1.8 and 2.4 seconds;
  // two rounds end at 2.0, so the last one shows the still image again.
  const Step steps[] = {{0, &a}, {0.6, &b}, {0.6, &a}, {0.6, &b}, {0.6, &still}};
  for (const Step& s : steps) {
    clock.clock().advance(s.advance);
    EXPECT_TRUE(iv->displayedImage().sharesBitmapWith(*s.shown));
  }
  EXPECT_FALSE(iv->isAnimating());
}

TEST(ControlsRegistration, ClassesAreFoundByName) {
  // A local registry keeps these registrations out of the shared one.
  fnd::ClassRegistry r;
  ui::registerUIKitClasses(r);
  ui::registerUIKitControlClasses(r);
  EXPECT_TRUE(r.isSubclassOf("Button", "Control") || !r.contains("Control"));
  EXPECT_TRUE(r.isSubclassOf("Label", "View"));
  EXPECT_NE(r.createAs<ui::SegmentedControl>("SegmentedControl"), nullptr);
}

}  // namespace Button_test

// The segment button row: taps reach the action with the button's index, builds by titles and by
// images with their styles (also for empty and short lists), the height and corner radius by
// interface orientation, and retitling by tag.
#include "SegmentButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "PopUpsTestSupport.h"
#include "UIKit/ViewController.h"

namespace yrk {
namespace SegmentButton_test {

// Puts rows on the base fixture's page and collects the tags that the action reports, so a test
// can compare the taps in their order.
class SegmentButtonTest : public test::PopUpWindowTest {
 protected:
  // The row joins the page before it is returned, so the driver can find its buttons by their
  // text.
  std::shared_ptr<SegmentButton> row(double width, double height) {
    auto r = std::make_shared<SegmentButton>(gfx::Rect{0, 0, width, height});
    page->addSubview(r);
    return r;
  }
  std::vector<int64_t> tapped;
  // The action captures the fixture and appends the tapped button's tag, which the tests expect to
  // be its zero-based index.
  SegmentButton::Action record() {
    return [this](ui::Button& b) { tapped.push_back(b.tag()); };
  }
};

TEST_F(SegmentButtonTest, TapsReportTheButtonIndex) {
  auto r = row(120, 32);
  // This overload takes no picture list. Black is passed as the background colour, yet the buttons
  // are expected to stay clear; the colour is read back through bgNormalClr and highLightClr
  // instead.
  r->setSegmentWithTitles({"买入", "卖出", "撤单"}, gfx::Color::black(), gfx::Color::white(), gfx::Font::systemFont(14),
                          gfx::Color::white(), record());
  ASSERT_TRUE(driver.tapText("卖出"));
  ASSERT_TRUE(driver.tapText("撤单"));
  // The first button is not tapped, so 0 is absent; counting from one would have given 2 and 3.
  EXPECT_EQ(tapped, (std::vector<int64_t>{1, 2}));
  // Three buttons share a width of 120, so each is 40 wide and the second starts at 40.
  EXPECT_EQ(r->segments()[1]->frame(), (gfx::Rect{40, 0, 40, 32}));
  EXPECT_EQ(r->segments()[1]->layer()->borderWidth(), 0.5);
  EXPECT_EQ(r->segments()[1]->backgroundColor(), gfx::Color::clear());
  EXPECT_EQ(r->layer()->borderWidth(), 1);
  EXPECT_EQ(r->backgroundColor(), gfx::Color::clear())
      << "the row itself stays transparent: the background colour goes to its buttons only";
  EXPECT_EQ(r->bgNormalClr(), gfx::Color::black());
  EXPECT_EQ(r->highLightClr(), gfx::Color::black());
}

TEST_F(SegmentButtonTest, BuildsByTheirDrivingList) {
  const gfx::Image icon = test::squareIcon(gfx::Color::white());
  const gfx::Color bg = gfx::Color::fromRGB(20, 30, 40);
  auto titled = row(100, 32);
  // Two titles meet one picture: the titles decide how many buttons there are. The corner radius
  // expected for this build is 7, against 5 for the row built from images below.
  titled->setSegmentWithTitles({"分时", "K线"}, {icon}, bg, gfx::Color::white(), gfx::Font::systemFont(12),
                               gfx::Color::white(), record());
  ASSERT_EQ(titled->segments().size(), 2u);
  EXPECT_FALSE(titled->segments()[0]->backgroundImageForState(ui::ControlState::Normal).isNull());
  EXPECT_TRUE(titled->segments()[1]->backgroundImageForState(ui::ControlState::Normal).isNull())
      << "a short background list leaves the last button without one";
  EXPECT_EQ(titled->segments()[1]->backgroundColor(), bg);
  EXPECT_EQ(titled->layer()->cornerRadius(), 7);

  auto unpictured = row(100, 32);
  unpictured->setSegmentWithTitles({"分时", "K线"}, {}, bg, gfx::Color::white(), gfx::Font::systemFont(12),
                                   gfx::Color::white(), record());
  EXPECT_EQ(unpictured->segments()[0]->backgroundColor(), bg)
      << "the member with background pictures colours its buttons even with an empty picture list";

  auto images = row(90, 32);
  images->setSegmentWithImages({icon, icon, icon}, bg, gfx::Color::white(), record());
  ASSERT_EQ(images->segments().size(), 3u);
  // 90 / 3 gives 30 for each button, so the third starts at 2 * 30 = 60.
  EXPECT_EQ(images->segments()[2]->frame(), (gfx::Rect{60, 0, 30, 32}));
  EXPECT_EQ(images->layer()->cornerRadius(), 5);

  auto empty = row(90, 32);
  // No picture means no button, but the border and the clipping belong to the row and are expected
  // all the same.
  empty->setSegmentWithImages({}, bg, gfx::Color::white(), record());
  EXPECT_TRUE(empty->segments().empty());
  EXPECT_EQ(empty->layer()->borderWidth(), 1) << "an empty build still styles the row";
  EXPECT_TRUE(empty->clipsToBounds());
}

// Lets the window turn to all orientations, which the rotation test relies on when it asserts that
// rotateWindow succeeds.
class TurningPage : public ui::ViewController {
 public:
  bool shouldAutorotate() const override { return true; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::All;
  }
};

TEST_F(SegmentButtonTest, HeightAndCornersFollowTheOrientation) {
  auto root = std::make_shared<TurningPage>();
  ui::setRootViewController(*window, root);
  // The starting height of 30 is neither of the expected values, 32 in portrait and 26 in
  // landscape, so a match shows that layout set the height.
  auto r = std::make_shared<SegmentButton>(gfx::Rect{0, 0, 80, 30});
  root->view()->addSubview(r);
  r->setSegmentWithImages({test::squareIcon(gfx::Color::white()), test::squareIcon(gfx::Color::white())},
                          gfx::Color::black(), gfx::Color::white(), record());
  r->layoutIfNeeded();
  EXPECT_EQ(r->bounds().height(), 32);
  EXPECT_EQ(r->segments()[1]->frame(), (gfx::Rect{40, 0, 40, 32}));
  EXPECT_EQ(r->layer()->cornerRadius(), 5);

  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeRight, 0));
  // The test posts the status bar notification itself. The row is expected to mark itself for
  // layout, so the new height is read after layoutIfNeeded.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification);
  EXPECT_TRUE(r->needsLayout()) << "the status bar's change asks for layout";
  r->layoutIfNeeded();
  EXPECT_EQ(r->bounds().height(), 26);
  EXPECT_EQ(r->segments()[0]->frame().height(), 26);
  EXPECT_EQ(r->layer()->cornerRadius(), 4);

  // Turning back checks that the portrait values return and that the landscape ones do not stick.
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait, 0));
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification);
  r->layoutIfNeeded();
  EXPECT_EQ(r->bounds().height(), 32);
  EXPECT_EQ(r->layer()->cornerRadius(), 5);
  // Takes the page out of the window again, so it does not stay there as the root after the test.
  ui::setRootViewController(*window, nullptr);
}

TEST_F(SegmentButtonTest, RetitlingByTagDropsThePicture) {
  auto r = row(80, 32);
  r->setSegmentWithImages({test::squareIcon(gfx::Color::white()), test::squareIcon(gfx::Color::white())},
                          gfx::Color::black(), gfx::Color::white(), record());
  // Tag 1 is the second button. The first one is checked as well, so a retitling that cleared
  // every picture would fail.
  r->setBtnTitleByTag("五日", 1);
  EXPECT_EQ(r->segments()[1]->currentTitle(), "五日");
  EXPECT_TRUE(r->segments()[1]->imageForState(ui::ControlState::Normal).isNull());
  EXPECT_FALSE(r->segments()[0]->imageForState(ui::ControlState::Normal).isNull());
}

}  // namespace SegmentButton_test
}  // namespace yrk

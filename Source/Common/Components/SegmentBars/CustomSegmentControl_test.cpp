/*
 * Drives CustomSegmentControl through its selection rules, its layout and the badges, images,
 * separators and arrows it adds. The fixture's make builds a grey and red control 40 points high,
 * records its actions and lets the window settle; tests that need other arguments call
 * initWithFrame themselves. Expected frames follow from the control's width, the number of
 * segments and the gaps between buttons. Taps go through driver, so a test that taps puts its
 * control in the window first.
 */
#include "CustomSegmentControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Context.h"
#include "LoadingTestSupport.h"
#include "UIBadge.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace CustomSegmentControl_test {

const gfx::Color kGrey = gfx::Color::fromRGB(128, 128, 128);
const gfx::Color kRed = gfx::Color::fromRGB(230, 0, 0);

// The picture's content never matters to these tests, only its size. With the default scale of 1,
// points and pixels coincide, so solid({10, 10}) measures 10 by 10 in both.
gfx::Image solid(gfx::Size size, double scale = 1) {
  gfx::Context ctx(size, scale);
  ctx.setFillColor(gfx::Color::blue());
  ctx.fillRect({{0, 0}, size});
  return ctx.makeImage();
}

class CustomSegmentTest : public test::LoadingWindowTest {
 protected:
  // With the default width, three titles give buttons 100 points wide and two give 150. The
  // listener is attached before the control joins the window, so an action sent while it settles
  // there would also land in actions.
  std::shared_ptr<CustomSegmentControl> make(const std::vector<std::string>& titles, double width = 300,
                                             const gfx::Image& selection = {}) {
    auto control = CustomSegmentControl::initWithFrame({0, 0, width, 40}, titles, std::nullopt, {}, {kGrey, kRed},
                                                       14, selection, {}, std::nullopt);
    control->addTargetAction([this](CustomSegmentControl& c) {
      actions.push_back(c.selectedSegmentIndex());
      // The action comes after the redisplay: the new segment already shows selected.
      colourAtAction = c.buttonAtIndex(c.selectedSegmentIndex())->titleColorForState(ui::ControlState::Normal);
    });
    window->addSubview(control);
    driver.runUntilIdle();
    return control;
  }
  // A button without a title colour reads as clear, which equals neither kGrey nor kRed, so a
  // missing colour fails the comparison instead of throwing.
  gfx::Color titleColour(const CustomSegmentControl& c, int64_t i) {
    return c.buttonAtIndex(i)->titleColorForState(ui::ControlState::Normal).value_or(gfx::Color::clear());
  }

  std::vector<int64_t> actions;
  // Stays empty until the first action arrives, so comparing it with kRed also proves that the
  // handler ran.
  std::optional<gfx::Color> colourAtAction;
};

TEST_F(CustomSegmentTest, TapsSelectAndReportOnlyChanges) {
  auto c = make({"持仓", "成交", "委托"});
  EXPECT_EQ(c->selectedSegmentIndex(), 0);
  EXPECT_EQ(titleColour(*c, 0), kRed);
  EXPECT_EQ(titleColour(*c, 1), kGrey);
  EXPECT_TRUE(actions.empty()) << "creation sends nothing";

  std::vector<int64_t> willTaps;
  // The announcement is read through willSelectedSegmentIndex, which names the segment about to be
  // chosen. The list is captured by reference, so it has to live as long as the test goes on
  // tapping.
  c->addTargetWillTappedAction([&](CustomSegmentControl& s) { willTaps.push_back(s.willSelectedSegmentIndex()); });
  ASSERT_TRUE(driver.tap(*c->buttonAtIndex(2)));
  EXPECT_EQ(actions, std::vector<int64_t>{2});
  EXPECT_EQ(colourAtAction, kRed);
  EXPECT_EQ(willTaps, std::vector<int64_t>{2});
  ASSERT_TRUE(driver.tap(*c->buttonAtIndex(2)));
  EXPECT_EQ(actions.size(), 1u) << "the selected segment again sends nothing";
  // With this switch on, a tap on the selected segment reports as well, so actions grows from {2}
  // to {2, 2} although the index stays 2.
  c->setIsNeedEventWhenTouchSame(true);
  ASSERT_TRUE(driver.tap(*c->buttonAtIndex(2)));
  EXPECT_EQ(actions, (std::vector<int64_t>{2, 2}));

  // Clearing here leaves only what the programmatic selections below send.
  actions.clear();
  // The second argument silences the action only; the colours still move from segment 2 to segment
  // 1.
  c->setSelectedSegmentIndex(1, true);
  EXPECT_TRUE(actions.empty()) << "silent selection";
  EXPECT_EQ(titleColour(*c, 1), kRed);
  EXPECT_EQ(titleColour(*c, 2), kGrey);
  // Without the silent argument a selection made in code reports like a tap. Index 7 does not
  // exist among three segments, so the selection goes from 1 to 0 and the single action carries 0,
  // not 7.
  c->setSelectedSegmentIndex(7);
  EXPECT_EQ(c->selectedSegmentIndex(), 0) << "out of range selects segment 0";
  EXPECT_EQ(actions, std::vector<int64_t>{0});

  c->selectNone();
  EXPECT_EQ(c->selectedSegmentIndex(), -1);
  // With index -1 no title may keep the selected colour, so each button is checked.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(titleColour(*c, i), kGrey);
}

TEST_F(CustomSegmentTest, EmptyTitleIsADisabledButton) {
  auto c = make({"买入", "", "卖出"});
  EXPECT_FALSE(c->buttonAtIndex(1)->isEnabled());
  // The result of the tap is left unchecked because the button is disabled; what counts is that
  // the selection stays at 0 and no action is recorded.
  driver.tap(*c->buttonAtIndex(1));
  EXPECT_EQ(c->selectedSegmentIndex(), 0);
  EXPECT_TRUE(actions.empty());
}

TEST_F(CustomSegmentTest, SeparatorsSitOnWholePointsBetweenButtons) {
  auto c = CustomSegmentControl::initWithFrame({0, 0, 320, 30}, {"A", "B"}, std::nullopt, {}, {}, 14, {}, {},
                                               std::nullopt, false, gfx::Color::black());
  // One separator of 1 point leaves 320 - 1 = 319 points for two buttons, 159.5 each. The second
  // button starts after button and gap, at 159.5 + 1 = 160.5, while the separator is rounded from
  // 159.5 to the whole point 160.
  EXPECT_DOUBLE_EQ(c->buttonAtIndex(0)->frame().width(), 159.5);
  EXPECT_EQ(c->buttonAtIndex(1)->frame().origin.x, 160.5);
  auto separator = c->segmentScrollView()->viewWithTag(CustomSegmentControl::kSeparatorTag);
  ASSERT_TRUE(separator);
  EXPECT_EQ(separator->frame(), (gfx::Rect{160, 0, 1, 30}));
  // Separators stand only between buttons: two segments have one, so the next tag must be unused.
  EXPECT_FALSE(c->segmentScrollView()->viewWithTag(CustomSegmentControl::kSeparatorTag + 1));
  c->changeSeparatorColor(kRed);
  // The pointer was fetched before the colour change, so this also shows that the existing view is
  // recoloured, not replaced.
  EXPECT_EQ(separator->backgroundColor(), kRed);
  // Without colours given: white titles, the selected one in the default amber.
  EXPECT_EQ(c->buttonAtIndex(0)->titleColorForState(ui::ControlState::Normal), gfx::Color::fromRGB(192, 116, 2));
  EXPECT_EQ(c->buttonAtIndex(1)->titleColorForState(ui::ControlState::Normal), gfx::Color::white());
}

TEST_F(CustomSegmentTest, BadgesReplaceEachOther) {
  auto c = make({"消息", "通知", "公告"});
  c->addBadgeAtIndex(1, 4);
  auto badge = std::dynamic_pointer_cast<UIBadge>(c->buttonAtIndex(1)->viewWithTag(UIBadge::kTag));
  ASSERT_TRUE(badge);
  // The button is 300 / 3 = 100 points wide, so the dot's left edge lies on its middle, at 50. The
  // picture badge further down starts 10 points before the middle, at 40.
  EXPECT_EQ(badge->frame(), (gfx::Rect{50, 4, 8, 8}));
  c->addBadgeAtIndex(1, 2);
  size_t count = 0;
  // A lookup by tag gives back a single view and would hide a leftover badge, so the subviews are
  // counted.
  for (const auto& sub : c->buttonAtIndex(1)->subviews())
    if (sub->tag() == UIBadge::kTag) ++count;
  EXPECT_EQ(count, 1u);
  // The badge has to be looked up again, since the earlier pointer still holds the replaced view
  // of type 4.
  badge = std::dynamic_pointer_cast<UIBadge>(c->buttonAtIndex(1)->viewWithTag(UIBadge::kTag));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->type(), 2);
  EXPECT_EQ(badge->frame(), (gfx::Rect{40, 0, 25, 11}));
  auto picture = std::dynamic_pointer_cast<ui::ImageView>(badge->viewWithTag(UIBadge::kImageTag));
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->image().isNull()) << "a badge is never blank";

  c->addBadgeAtIndex(3, 2);  // no such button
  c->removeBadgeAtIndex(1);
  EXPECT_FALSE(c->buttonAtIndex(1)->viewWithTag(UIBadge::kTag));
  EXPECT_FALSE(UIBadge::creatBadgeWithFrame({0, 0, 10, 10}, 7)) << "unknown type";
}

TEST_F(CustomSegmentTest, SegmentImagesSwapWithTheSelection) {
  auto c = make({"列表", "图表"});
  const gfx::Image normal = solid({10, 10}), selected = solid({12, 12});
  c->setImage(normal, 1);
  c->setSelectedImage(selected, 1);
  auto button = c->buttonAtIndex(1);
  // Setting an image empties the title to "" and does not unset it; an absent title would not
  // compare equal.
  EXPECT_EQ(button->titleForState(ui::ControlState::Normal), std::optional<std::string>(""));
  auto view = button->viewWithTag(CustomSegmentControl::kNormalImageTag + 1);
  ASSERT_TRUE(view);
  // Two segments make the button 150 wide, so x is (150 - 20) / 2 - 5 = 60. The view is 20 by 20
  // although the picture is 10 by 10: its size does not follow the picture.
  EXPECT_EQ(view->frame(), (gfx::Rect{(150 - 20) / 2.0 - 5, 10, 20, 20}));
  EXPECT_FALSE(button->viewWithTag(CustomSegmentControl::kSelectedImageTag + 1)) << "shown only when selected";

  ASSERT_TRUE(driver.tap(*button));
  EXPECT_TRUE(button->viewWithTag(CustomSegmentControl::kSelectedImageTag + 1));
  ASSERT_TRUE(driver.tap(*c->buttonAtIndex(0)));
  EXPECT_FALSE(button->viewWithTag(CustomSegmentControl::kSelectedImageTag + 1));
  EXPECT_TRUE(button->viewWithTag(CustomSegmentControl::kNormalImageTag + 1));
}

TEST_F(CustomSegmentTest, SplitImageAndSeparatorColourBothMarkEveryGapAt375) {
  const double scale = ui::Screen::main().scale();
  auto c = CustomSegmentControl::initWithFrame({0, 0, 375, 40}, {"A", "B", "C"}, std::nullopt, {}, {}, 14, {},
                                               solid({2 * scale, 20 * scale}), std::nullopt, false, kGrey);
  // Two gaps of 2 points leave 371 points for three buttons, about 123.67 each. The gaps then
  // begin at 123.67 and 249.33, and the marks sit at the rounded values 124 and 249.
  const double d = (375 - 2 * 2) / 3.0;
  EXPECT_DOUBLE_EQ(c->buttonAtIndex(1)->frame().origin.x, 2 + d);
  for (int64_t i = 0; i < 2; ++i) {
    const double x = std::round(2 * double(i) + d * double(i + 1));
    auto split = c->segmentScrollView()->viewWithTag(CustomSegmentControl::kSplitTag + i);
    auto separator = c->segmentScrollView()->viewWithTag(CustomSegmentControl::kSeparatorTag + i);
    ASSERT_TRUE(split && separator) << i;
    // The picture has 2 * scale by 20 * scale pixels, which comes out as 2 by 20 points on any
    // screen scale. It is centred in the 40-point height, at y 10, while the separator starts at
    // the top and takes the same 20-point height.
    EXPECT_EQ(split->frame(), (gfx::Rect{x, 10, 2, 20})) << i;
    EXPECT_EQ(separator->frame(), (gfx::Rect{x, 0, 2, 20})) << i;
  }
  c->changeSeparatorColor(kRed);
  // The second separator is checked to show that the new colour reaches beyond the first gap.
  EXPECT_EQ(c->segmentScrollView()->viewWithTag(CustomSegmentControl::kSeparatorTag + 1)->backgroundColor(), kRed);
}

TEST_F(CustomSegmentTest, SelectionImageSlidesUnderTheSelectedTitle) {
  const double scale = ui::Screen::main().scale();
  auto c = make({"日", "周", "月"}, 300, solid({30 * scale, 4 * scale}, 1));
  auto selection = c->selectionImageView();
  ASSERT_TRUE(selection);
  // The 30-point picture is centred in a 100-point segment, (100 - 30) / 2 = 35, and rests on the
  // bottom edge, 40 - 4 = 36.
  EXPECT_EQ(selection->frame(), (gfx::Rect{35, 36, 30, 4}));
  c->setSelectedSegmentIndex(2);
  // The move is animated, so time has to pass before the final place can be read: 2 * 100 + 35 =
  // 235.
  driver.advance(0.3);
  EXPECT_EQ(selection->frame().origin.x, 235);
}

TEST_F(CustomSegmentTest, ExtraButtonTakesItsWidthAtTheEnd) {
  auto c = make({"A", "B"});
  int taps = 0;
  c->addExtendViewUsingBlock([&](ui::Button&) { ++taps; }, solid({10, 10}), 40);
  ASSERT_TRUE(c->extendView());
  // The extra button takes 40 of the 300 points at the right end; the remaining 260 are shared
  // again, 130 for each segment.
  EXPECT_EQ(c->extendView()->frame(), (gfx::Rect{260, 0, 40, 38}));
  EXPECT_EQ(c->buttonAtIndex(1)->frame(), (gfx::Rect{130, 0, 130, 40}));
  ASSERT_TRUE(driver.tap(*c->extendView()));
  EXPECT_EQ(taps, 1);
}

TEST_F(CustomSegmentTest, ScrollingModeShowsArrowsTowardsMoreSegments) {
  auto c = CustomSegmentControl::initWithFrame({0, 0, 300, 40}, {"一", "二", "三", "四", "五", "六"}, std::nullopt, {},
                                               {}, 14, {}, {}, std::nullopt, true, true, 3,
                                               {solid({10, 20}), solid({10, 20})});
  window->addSubview(c);
  driver.runUntilIdle();
  // Three segments fill the 300-point width, so each is 100 wide and six need 600. The largest
  // regular offset is therefore 600 - 300 = 300.
  EXPECT_EQ(c->segmentScrollView()->contentSize().width, 600);
  EXPECT_EQ(c->buttonAtIndex(1)->frame(), (gfx::Rect{100, 0, 100, 40}));
  ASSERT_TRUE(c->buttonAtIndex(5)) << "segments past the first page have buttons";
  EXPECT_EQ(c->buttonAtIndex(5)->frame(), (gfx::Rect{500, 0, 100, 40}));
  ASSERT_TRUE(c->leftArrow() && c->rightArrow());
  EXPECT_EQ(c->leftArrow()->frame(), (gfx::Rect{2, 10, 10, 20}));
  EXPECT_TRUE(c->leftArrow()->isHidden());
  EXPECT_FALSE(c->rightArrow()->isHidden());
  // At 150 there are 150 points hidden on both sides, so both arrows show. Moving the offset in
  // code is enough to update them.
  c->segmentScrollView()->setContentOffset({150, 0});
  EXPECT_FALSE(c->leftArrow()->isHidden());
  EXPECT_FALSE(c->rightArrow()->isHidden());
  // Only 300 - 280 = 20 points remain on the right, below the limit of 40, so that arrow goes
  // before the very end is reached.
  c->segmentScrollView()->setContentOffset({280, 0});
  EXPECT_FALSE(c->leftArrow()->isHidden());
  EXPECT_TRUE(c->rightArrow()->isHidden()) << "less than 40 points left to the right";
}

}  // namespace CustomSegmentControl_test
}  // namespace yrk

// The lottery factory's controls: sizes, fonts and pictures of the bar items, the double button's
// two actions, what the button and field makers set, and the names the pictures are found by.
#include "YRKLTUIUtil.h"

#include <gtest/gtest.h>

#include "Graphics/Context.h"
#include "LoadingTestSupport.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/TextField.h"
#include "YRKLTArtwork.h"
#include "YRKLTCustomTextField.h"

namespace yrk {
namespace YRKLTUIUtil_test {

// Tries both ends of the range 2 to 6 with their outer neighbours 1 and 7, plus zero and a
// negative value, since an off-by-one in either comparison would show only there.
TEST(YRKLTUIUtil, DiceNamesAndDrawnPicturesOfTheNamesTheViewsAsk) {
  const std::pair<int64_t, const char*> dice[] = {{2, "dice2.png"}, {6, "dice6.png"}, {0, "dice1.png"}, {1, "dice1.png"},
                                                  {7, "dice1.png"}, {-3, "dice1.png"}};
  for (const auto& [value, name] : dice) EXPECT_EQ(YRKLTUIUtil::imageNameByNumber(value), name) << value;
  // Every picture the factory and the controls ask the bundle for is drawn when not shipped.
  for (const char* name : {"separator_vertical@2x.png", "separator_horizon@2x.png", "bottom_separator_horizon@2x.png",
                           "navigationBarBack.png", "titleMenubg.png", "DigitalBet_more.png", "button_BG.png",
                           "announceMent_down_arrow.png", "2LotteryIcon.png", "205LotteryIcon.png", "dice1.png",
                           "dice6.png", "grayArrowRight.png", "uparrow@2x.png", "downarrow@2x.png", "collapse@2x.png",
                           "dan_normal@2x.png", "dan_selected@2x.png", "icon_less@2x.png", "icon_more@2x.png",
                           "moreUp.png", "moreDown.png", "mainbg@2x.png", "cathectic_selected2@2x.png"})
    EXPECT_FALSE(YRKLTArtwork::picture(name).isNull()) << name;
  // A name outside the drawn set must stay null. Without this check, a picture function that
  // answered some placeholder for any name would pass the loop above.
  EXPECT_TRUE(YRKLTArtwork::picture("dice7.png").isNull());
}

// Gives null when the item's custom view is not itself a button, as with the double button's
// container, so callers assert the result before using it.
std::shared_ptr<ui::Button> buttonOf(const std::shared_ptr<ui::BarButtonItem>& item) {
  return std::dynamic_pointer_cast<ui::Button>(item->customView());
}

// Each row pairs a maker with the size, title and background it must produce. The loop then
// presses each button once, which also proves that the maker connected the action.
TEST(YRKLTUIUtil, BarItemsHaveTheirSizesTitlesAndPictures) {
  int taps = 0;
  // The counter is captured by reference, so the copies of this action held by the items all add
  // to the same number.
  auto tap = [&](ui::Control&, const ui::Event*) { ++taps; };
  struct Case {
    std::shared_ptr<ui::BarButtonItem> item;
    gfx::Size size;
    std::string title;
    bool background;
  };
  // The background column separates makers that set a background picture from those that do not;
  // the picture given to the 20 x 50 back button is expected not to appear as the normal
  // background.
  const Case cases[] = {
      {YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(tap, "筛选"), {50, 30}, "筛选", false},
      {YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(tap, "今日", 9), {60, 30}, "今日", true},
      {YRKLTUIUtil::createNavBackButtonWithTarget(tap), {30, 30}, "", true},
      {YRKLTUIUtil::createNavBackButtonWithTitle("返回", tap), {50, 30}, "返回", false},
      {YRKLTUIUtil::createNavBackButtonWithImage(YRKLTArtwork::picture("navigationBarBack.png"), tap), {20, 50}, "", false},
      {YRKLTUIUtil::createNavDoneButtonWithTarget(tap), {50, 30}, "确定", false},
  };
  for (const Case& c : cases) {
    auto button = buttonOf(c.item);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame(), (gfx::Rect{0, 0, c.size.width, c.size.height})) << c.title;
    // value_or makes a missing title equal to an empty one, so the rows with "" accept either.
    EXPECT_EQ(button->titleForState(ui::ControlState::Normal).value_or(""), c.title);
    EXPECT_EQ(!button->backgroundImageForState(ui::ControlState::Normal).isNull(), c.background) << c.title;
    button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  }
  // Six rows pressed once each give 6; a row added to the table changes this number.
  EXPECT_EQ(taps, 6);
  // These two checks address rows by position: row 1 was made with tag 9 and row 0 is the untagged
  // button. Reordering the table means changing the indexes.
  EXPECT_EQ(buttonOf(cases[1].item)->tag(), 9);
  EXPECT_DOUBLE_EQ(buttonOf(cases[0].item)->titleLabel()->font().pointSize(), 14);
}

// Runs the three double-button makers through the same checks. The last one has no title, yet its
// first button must still exist at full size and send the filter action.
TEST(YRKLTUIUtil, DoubleButtonSendsFilterAndMoreEvenWithoutATitle) {
  for (const auto& [make, title] :
       std::vector<std::pair<std::function<std::shared_ptr<ui::BarButtonItem>(YRKLTUIUtil::Action, YRKLTUIUtil::Action)>,
                             std::string>>{{YRKLTUIUtil::createNavFilterAndMoreButtonWithTarget, "筛选"},
                                           {YRKLTUIUtil::createNavShrinkFilterAndMoreButtonWithTarget, "过滤"},
                                           {YRKLTUIUtil::createNavShrinkMoreButtonWithTarget, ""}}) {
    // A fresh list for each maker. The actions refer to it, so it has to outlive the presses
    // below, which happen in the same pass.
    std::vector<std::string> sent;
    auto item = make([&](ui::Control&, const ui::Event*) { sent.push_back("filter"); },
                     [&](ui::Control&, const ui::Event*) { sent.push_back("more"); });
    const auto& box = item->customView();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->frame(), (gfx::Rect{0, 0, 81, 30}));
    // Stops the test here on a wrong count, because the next lines index subviews 0 and 1.
    ASSERT_EQ(box->subviews().size(), 2u);
    auto filter = std::dynamic_pointer_cast<ui::Button>(box->subviews()[0]);
    auto more = std::dynamic_pointer_cast<ui::Button>(box->subviews()[1]);
    ASSERT_TRUE(filter && more);
    EXPECT_EQ(filter->frame(), (gfx::Rect{0, 0, 40, 30}));
    // 40 points of filter button and a gap of 1 put this button at x 41, and 41 + 40 gives the
    // container's width of 81.
    EXPECT_EQ(more->frame(), (gfx::Rect{41, 0, 40, 30}));
    EXPECT_EQ(filter->titleForState(ui::ControlState::Normal).value_or(""), title);
    EXPECT_FALSE(more->imageForState(ui::ControlState::Normal).isNull()) << "the more dots";
    filter->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    // Comparing the whole ordered list catches swapped actions as well as a press that sends
    // nothing or sends twice.
    EXPECT_EQ(sent, (std::vector<std::string>{"filter", "more"})) << title;
  }
}

// Leaves parts of the look unset on purpose and checks that they stay unset on the control, then
// checks the field, separator, cover and circle makers.
TEST(YRKLTUIUtil, MakersSetOnlyWhatTheyAreGiven) {
  YRKLTUIUtil::ButtonLook look;
  look.title = "投注";
  look.titleColor = gfx::Color::white();
  look.selectBgImage = YRKLTArtwork::picture("button_BG.png");
  look.tag = 4;
  auto button = YRKLTUIUtil::createButton({10, 10, 80, 30}, nullptr, look);
  EXPECT_EQ(button->tag(), 4);
  // A picture given for the selected state alone must not turn up in the normal state.
  EXPECT_TRUE(button->backgroundImageForState(ui::ControlState::Normal).isNull());
  EXPECT_FALSE(button->backgroundImageForState(ui::ControlState::Selected).isNull());
  EXPECT_EQ(button->backgroundColor(), gfx::Color::clear()) << "no colour given";

  auto field = YRKLTUIUtil::createYRKLTCustomTextField({0, 0, 100, 30}, "200", gfx::Font::systemFont(14), std::nullopt,
                                                      gfx::Image(), 10, 5);
  // The offsets are taken from both sides: the text starts at x 10 and is 100 - 10 - 5 = 85 wide,
  // with the height unchanged.
  EXPECT_EQ(field->textRect(), (gfx::Rect{10, 0, 85, 30}));
  EXPECT_EQ(field->text(), "200");

  EXPECT_TRUE(YRKLTUIUtil::createImageView({0, 0, 10, 10}, gfx::Image())->image().isNull());
  // Both lines get the same frame and no colour, so the comparison below rests on the default
  // argument of each maker.
  auto vertical = YRKLTUIUtil::verticalLineSeparatorWithFrame({0, 0, 1, 20});
  auto horizon = YRKLTUIUtil::horizonLineSeparatorWithFrame({0, 0, 1, 20});
  EXPECT_EQ(vertical->backgroundColor(), horizon->backgroundColor());
  EXPECT_EQ(vertical->backgroundColor(), YRKLTUIUtil::kSeparatorColor);
  EXPECT_EQ(YRKLTUIUtil::coverViewWithFrame({0, 0, 5, 5})->tag(), YRKLTUIUtil::kCoverViewTag);
  EXPECT_EQ(YRKLTUIUtil::circleImageWithColor(gfx::Color::white(), 12).size(), (gfx::Size{12, 12}));
}

// Supplies a window of 375 x 120, wide enough for two fields side by side (190 + 160 = 350) and
// tall enough for the grown one (60 + 50 = 110).
class YRKLTUIUtilFieldTest : public test::LoadingWindowTest {
 protected:
  YRKLTUIUtilFieldTest() : LoadingWindowTest({375, 120}) {}
};

// A field made with a background picture shows the picture under its text, over all of its
// bounds even after it grows.
TEST_F(YRKLTUIUtilFieldTest, BackgroundPictureLiesUnderTheTextAndFollowsTheBounds) {
  // White has a red part of 1, which isBlue rejects, so a spot the picture fails to cover cannot
  // be mistaken for it.
  window->setBackgroundColor(gfx::Color::white());
  // A flat 10 x 10 picture, smaller than either field, so the checks pass only if it is spread
  // over the field's bounds.
  gfx::Context paint({10, 10}, 1);
  paint.setFillColor(gfx::Color::fromRGB(150, 200, 255));
  paint.fillRect({0, 0, 10, 10});
  const gfx::Image blue = paint.makeImage();
  auto plain = YRKLTUIUtil::createTextField({10, 10, 160, 40}, "8888", gfx::Font::systemFont(24), gfx::Color::black(), blue);
  auto inset = YRKLTUIUtil::createYRKLTCustomTextField({190, 10, 160, 40}, "8888", gfx::Font::systemFont(24),
                                                       gfx::Color::black(), blue, 8, 8);
  window->addSubview(plain);
  window->addSubview(inset);
  // The fill colour has red 150 / 255, about 0.59, and full blue. Black text fails the blue test
  // and the white window fails the red test.
  const auto isBlue = [](gfx::Color c) { return c.b > 0.9 && c.r < 0.7 && c.r > 0.5; };
  // Counts dark pixels in a rectangle. Both red and blue must be under 0.3, which leaves out the
  // blue picture; each comparison adds 0 or 1.
  const auto inkIn = [](const gfx::Image& shot, const gfx::Rect& r) {
    int ink = 0;
    for (int y = int(r.y()); y < int(r.maxY()); ++y)
      for (int x = int(r.x()); x < int(r.maxX()); ++x) ink += shot.colorAt(x, y).r < 0.3 && shot.colorAt(x, y).b < 0.3;
    return ink;
  };
  gfx::Image shot = ui::renderToImage(*window, 1);
  // The two makers answer different types, so both are cast to the shared base to fit in one list.
  for (const auto& field : {std::static_pointer_cast<ui::TextField>(plain), std::static_pointer_cast<ui::TextField>(inset)}) {
    const gfx::Rect f = field->frame();
    EXPECT_TRUE(isBlue(shot.colorAt(int(f.x()) + 2, int(f.y()) + 2))) << "the picture at the corner";
    // Text lying beneath the opaque picture would leave hardly any dark pixels, so passing 20
    // shows the drawing order.
    EXPECT_GT(inkIn(shot, f), 20) << "the text drawn over the picture, at x " << f.x();
  }
  // Moves and grows the field from 160 x 40 to 300 x 50. The point (300, 105) lies beyond what the
  // old size would cover here (x up to 170, y up to 100), so it is blue only if the picture
  // followed.
  plain->setFrame({10, 60, 300, 50});
  // The earlier shot is a finished image and does not change with the window, so it has to be
  // rendered again.
  shot = ui::renderToImage(*window, 1);
  EXPECT_TRUE(isBlue(shot.colorAt(300, 105))) << "the picture over the grown field";
  EXPECT_GT(inkIn(shot, plain->frame()), 20);
}

}  // namespace YRKLTUIUtil_test
}  // namespace yrk

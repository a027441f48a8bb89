// The segmented button view: button and flag geometry, every selection reported (also a repeat),
// titles replaced in place or rebuilt, and indexes outside the buttons.
#include "CMSegementedView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LoadingTestSupport.h"

namespace yrk {
namespace CMSegementedView_test {

// Keeps every reported index in order, so a test can check repeats as well as the last value.
struct Selections : CMSegementedViewDelegate {
  std::vector<int64_t> indexes;
  void segementedViewDidItemSelected(CMSegementedView&, int64_t index) override { indexes.push_back(index); }
};

class CMSegementedViewTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the window used below comes from it.
    LoadingWindowTest::SetUp();
    view = std::make_shared<CMSegementedView>(gfx::Rect{0, 0, 300, 34},
                                              std::vector<fnd::Value>{fnd::Value("全部"), fnd::Value("中奖"), fnd::Value(int64_t(3))});
    // Set before setup(), so that a report made during set-up would be recorded and fail the test.
    view->setDelegate(selections);
    window->addSubview(view);
    view->setup();
  }
  std::vector<bool> selectedStates() const {
    std::vector<bool> out;
    for (const auto& b : view->btnItems()) out.push_back(b->isSelected());
    return out;
  }

  // The fixture has to own the recorder, as the view keeps only a weak pointer to its delegate.
  std::shared_ptr<Selections> selections = std::make_shared<Selections>();
  std::shared_ptr<CMSegementedView> view;
};

// Walks one view through set-up, taps, repeated selection and an index with no button; each step
// starts from the state the last one left.
TEST_F(CMSegementedViewTest, SetupBuildsButtonsAndAFlagThatFollowsTaps) {
  ASSERT_EQ(view->btnItems().size(), 3u);
  EXPECT_EQ(view->btnItems()[1]->frame(), (gfx::Rect{100, 0, 100, 34}));
  EXPECT_EQ(view->btnItems()[2]->currentTitle(), "3");
  EXPECT_EQ(view->backgroundColor(), CMSegementedView::kBackground);
  EXPECT_EQ(view->btnItems()[0]->titleColorForState(ui::ControlState::Selected), gfx::Color::red());
  auto flag = view->selectFlag();
  ASSERT_TRUE(flag);
  // No time has passed yet, so the flag is still drawn at its starting x of 0.5.
  EXPECT_EQ(flag->presentationFrame(), (gfx::Rect{0.5, 32, 99, 2}));
  // Longer than the 0.2 s slide, so the flag has come to rest at 0 - 0.5.
  driver.advance(0.3);
  EXPECT_EQ(flag->frame(), (gfx::Rect{-0.5, 32, 99, 2}));
  EXPECT_EQ(selectedStates(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(selections->indexes.empty()) << "set-up tells nobody";

  ASSERT_TRUE(driver.tap(*view->btnItems()[2]));
  driver.advance(0.3);
  // Button 2 starts at 2 * 100, and the flag sits half a point to its left.
  EXPECT_EQ(flag->frame().origin.x, 199.5);
  EXPECT_EQ(view->selectedIndex(), 2);
  EXPECT_EQ(selectedStates(), (std::vector<bool>{false, false, true}));
  // The selected button again, by tap and by code: reported each time.
  ASSERT_TRUE(driver.tap(*view->btnItems()[2]));
  view->setSelectedIndex(2);
  EXPECT_EQ(selections->indexes, (std::vector<int64_t>{2, 2, 2}));

  ASSERT_TRUE(driver.tap(*view->btnItems()[1]));
  EXPECT_EQ(view->selectedTitle(), "中奖");

  // Outside the buttons: all normal, the flag stays, the index is stored and reported.
  driver.advance(0.3);
  view->setSelectedIndex(7);
  driver.advance(0.3);
  EXPECT_EQ(selectedStates(), (std::vector<bool>{false, false, false}));
  // Still at button 1, the last valid selection: 100 - 0.5.
  EXPECT_EQ(flag->frame().origin.x, 99.5);
  EXPECT_EQ(view->selectedIndex(), 7);
  EXPECT_EQ(selections->indexes.back(), 7);
  EXPECT_FALSE(view->selectedTitle());
}

// Covers both paths of resetTitles(): three titles for three, then two for three.
TEST_F(CMSegementedViewTest, NewTitlesReplaceInPlaceOrRebuild) {
  view->setSelectedIndex(1);
  auto firstButton = view->btnItems()[0];
  view->resetTitles({fnd::Value("甲"), fnd::Value("乙"), fnd::Value("丙")});
  // The same button object shows that an equal count does not rebuild the row.
  EXPECT_EQ(view->btnItems()[0], firstButton);
  EXPECT_EQ(view->btnItems()[1]->currentTitle(), "乙");
  // The selection made before the change stays on button 1, now with its new text.
  EXPECT_EQ(view->selectedTitle(), "乙");

  view->resetTitles({fnd::Value("甲"), fnd::Value("乙")});
  ASSERT_EQ(view->btnItems().size(), 2u);
  // Two buttons share the 300 points, so each is 150 wide.
  EXPECT_EQ(view->btnItems()[1]->frame(), (gfx::Rect{150, 0, 150, 34}));
  // The rebuild starts again with button 0 highlighted, although button 1 was selected before.
  EXPECT_EQ(selectedStates(), (std::vector<bool>{true, false}));
  // Counting the subviews themselves finds leftovers that btnItems() would not show. Any subview
  // that is not a button counts as a flag, so an old flag left behind would make two.
  size_t flags = 0, buttons = 0;
  for (const auto& sub : view->subviews()) {
    if (std::dynamic_pointer_cast<ui::Button>(sub)) {
      ++buttons;
    } else {
      ++flags;
    }
  }
  EXPECT_EQ(buttons, 2u);
  EXPECT_EQ(flags, 1u);
}

}  // namespace CMSegementedView_test
}  // namespace yrk

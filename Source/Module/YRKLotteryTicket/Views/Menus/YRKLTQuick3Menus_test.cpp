// The Quick3 look's menus: the drop-down menu's markers on the play in force (also on reused
// rows) and its pick; the two-button menu's taps; the title arrow's turn.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/TableView.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTQuick3Menus.h"

namespace yrk {
namespace YRKLTQuick3Menus_test {

// Stands in for both menus' delegates and records each call in order, so a test can check how
// often a delegate was told as well as what it was told.
class Picker : public TitlePopMenuViewDelegate, public YRKLTQuick3MenuViewDelegate {
 public:
  void titleMenuClick(TitlePopMenuView&, int32_t index, const std::string& text) override {
    picked.push_back({index, text});
  }
  void quick3MenuView(YRKLTQuick3MenuView&, int64_t index) override { menu.push_back(index); }
  std::vector<std::pair<int32_t, std::string>> picked;
  std::vector<int64_t> menu;
};

class Quick3Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is process-wide, so it is emptied before each test and again after it;
    // otherwise a key window from one test would still be there for the next.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  // The rows of the menu's table that show their markers, read from the cells on screen.
  static std::vector<int64_t> markedRows(YRKLTQuick3PopMenuView& menu) {
    std::vector<int64_t> rows;
    auto& table = *menu.table();
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto cell = std::dynamic_pointer_cast<Quick3PopMenuCell>(table.cellForRowAtIndexPath(path));
      // A row counts as marked only when both its left and right images show; a cell with just one
      // of them visible is reported as unmarked.
      if (cell && !cell->leftImg()->isHidden() && !cell->rightImg()->isHidden()) rows.push_back(path.row);
    }
    return rows;
  }
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Picker> picker = std::make_shared<Picker>();
};

TEST_F(Quick3Menus, OnlyThePlayInForceShowsItsMarkersAlsoOnReusedRows) {
  const std::vector<std::string> plays{"和值", "三同号", "二同号", "三不同", "二不同", "三连号"};
  // Six plays give rows 0 to 5. Index 4 and index 0 must mark exactly their own row, while 6 (one
  // past the end) and -1 must mark nothing.
  struct Case {
    int32_t index;
    std::vector<int64_t> marked;
  } cases[] = {{4, {4}}, {0, {0}}, {6, {}}, {-1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto menu = YRKLTQuick3PopMenuView::create({10, 64, 150, 0}, plays);
    window->addSubview(menu);
    menu->setDefaultSelectedCellIndex(c.index);
    menu->layoutIfNeeded();
    auto& table = *menu->table();
    table.layoutIfNeeded();
    std::vector<int64_t> seen;
    // Scrolled to the end and back, the rows' cells taken again from the reuse queue.
    for (double y : {0.0, table.contentSize().height, 0.0}) {
      // The loop asks for the full content height, which lies beyond the last valid offset, so the
      // min brings it back to content height less table height. The max keeps the offset at 0 when
      // all rows fit and that difference is negative.
      table.setContentOffset({0, std::max(0.0, std::min(y, table.contentSize().height - table.bounds().height()))});
      table.layoutIfNeeded();
      // Collects the distinct marked rows over all three positions. A reused cell that kept its
      // markers from an earlier row would add a second row here and fail the comparison.
      for (int64_t row : markedRows(*menu))
        if (std::find(seen.begin(), seen.end(), row) == seen.end()) seen.push_back(row);
    }
    EXPECT_EQ(seen, c.marked);
    auto cell = std::dynamic_pointer_cast<Quick3PopMenuCell>(table.cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
    if (cell) {
      EXPECT_EQ(cell->curTextLabel()->text(), "和值");
      EXPECT_EQ(cell->curTextLabel()->textColor(), Quick3PopMenuCell::kTextColor);
    }
    // The window serves all cases, so each menu is taken off before the next one is added.
    menu->removeFromSuperview();
  }
}

TEST_F(Quick3Menus, APickTellsTheDelegateAndTakesThePickedViewOffTheWindow) {
  for (const bool holder : {false, true}) {
    SCOPED_TRACE(holder ? "with the view of tag 899" : "without it");
    // One picker serves both rounds; without the clear, the second round would find two entries
    // and fail the size check.
    picker->picked.clear();
    auto layer = std::make_shared<ui::View>(window->bounds());
    layer->setTag(TitlePopMenuView::kTouchLayerTag);
    auto menu = YRKLTQuick3PopMenuView::create({10, 64, 150, 0}, std::vector<std::string>{"和值", "三同号"});
    menu->setDelegate(picker);
    layer->addSubview(menu);
    window->addSubview(layer);
    auto picked = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
    picked->setTag(YRKLTQuick3PopMenuView::kPickedViewTag);
    // In the first round the view is never attached, which shows that the pick also works when the
    // window holds no view with that tag.
    if (holder) window->addSubview(picked);
    // The selection is made by calling the table callback directly, so this test covers the menu's
    // reaction and not the touch handling.
    menu->didSelectRowAtIndexPath(*menu->table(), ui::IndexPath::forRow(1, 0));
    ASSERT_EQ(picker->picked.size(), 1u);
    EXPECT_EQ(picker->picked[0], (std::pair<int32_t, std::string>{1, "三同号"}));
    EXPECT_FALSE(layer->superview()) << "the touch layer went";
    EXPECT_FALSE(picked->superview());
  }
}

TEST_F(Quick3Menus, TheTwoButtonMenuTellsItsButtonAndCloses) {
  auto holder = std::make_shared<ui::View>(window->bounds());
  holder->setTag(YRKLTQuick3MenuView::kMenuHolderTag);
  auto menu = std::make_shared<YRKLTQuick3MenuView>(gfx::Rect{150, 64, 160, 90}, picker);
  holder->addSubview(menu);
  window->addSubview(holder);
  EXPECT_EQ(menu->button(0)->currentTitle(), "历史走势");
  EXPECT_EQ(menu->button(1)->currentTitle(), "玩法介绍");
  ui::test::Driver driver;
  // A real tap goes through the driver, so the button must be reachable by touch inside the
  // holder; the assert stops the test if it is not.
  ASSERT_TRUE(driver.tap(*menu->button(1)));
  EXPECT_EQ(picker->menu, std::vector<int64_t>{1});
  EXPECT_FALSE(holder->superview()) << "the menu's holder left the window";
}

TEST_F(Quick3Menus, TheTitleArrowTurnsUpOrDown) {
  auto title = std::make_shared<YRKLTQuick3TitleView>(gfx::Rect{0, 0, 140, 44}, std::weak_ptr<ui::ViewController>());
  window->addSubview(title);
  title->changeTitleColor(gfx::Color::fromRGB(216, 133, 52), gfx::Image::solidColor(gfx::Color::white(), {24, 14}));
  EXPECT_EQ(title->titleS()->textColor(), gfx::Color::fromRGB(216, 133, 52));
  // The 24 x 14 picture must give a 12 x 7 image view.
  EXPECT_EQ(title->imageView()->frame().size, (gfx::Size{12, 7})) << "half the picture's size";
  title->setArrowDirctionIsUp(false);
  // The turn is animated, so virtual time is moved on by 0.2 before the final transform is
  // compared.
  clock->advanceStepwise(0.2);
  EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform::rotation(std::numbers::pi));
  title->setArrowDirctionIsUp(true);
  clock->advanceStepwise(0.2);
  EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform::identity());
}

}  // namespace YRKLTQuick3Menus_test
}  // namespace yrk

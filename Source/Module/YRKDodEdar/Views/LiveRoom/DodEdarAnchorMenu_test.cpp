// The anchor's control menu: its rows by the microphone's state, where it opens, the button's
// pictures and the row the anchor page hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DodEdarAnchorMenu.h"
#include "Foundation/Clock.h"
#include "LiveArtwork.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace DodEdarAnchorMenu_test {

// Each case pairs one muted value with both lists, so titles and pictures are checked row by row
// for the same state. Only the first row differs between the two cases.
TEST(DodEdarAnchorMenuTest, TheFirstRowOffersTheMicrophoneBackWhileItIsMuted) {
  struct Case {
    bool muted;
    std::vector<std::string> titles, images;
  };
  for (const Case& c : {Case{true, {"开声音", "翻转", "美颜"}, {"room_jinyin_2.png", "room_pop_up_camera.png", "meiyan.png"}},
                        Case{false, {"静音", "翻转", "美颜"}, {"room_jinyin.png", "room_pop_up_camera.png", "meiyan.png"}}}) {
    EXPECT_EQ(DodEdarAnchorMenu::titles(c.muted), c.titles) << c.muted;
    EXPECT_EQ(DodEdarAnchorMenu::imageNames(c.muted), c.images) << c.muted;
  }
}

// Compares size first, then each pixel. A null image on either side counts as different, so two
// missing pictures cannot pass for a match in the open picture check below.
bool samePixels(const gfx::Image& a, const gfx::Image& b) {
  if (a.isNull() || b.isNull() || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x)
      if (a.pixelARGB(x, y) != b.pixelARGB(x, y)) return false;
  return true;
}

// Keeps the chosen rows in order and counts the hide calls, so a row reported twice or a second
// hide would fail the test.
class Recorder : public CMPopViewDelegate {
 public:
  std::vector<int> chosen;
  int hidden = 0;
  void popViewWillHidden(CMPopView&) override { ++hidden; }
  void popViewDidSelectRowAtIndex(CMPopView&, int index) override { chosen.push_back(index); }
};

TEST(DodEdarAnchorMenuTest, TheMenuOpensAboveItsButtonAndReportsTheChosenRow) {
  // Time is virtual, so the later advance of 0.3 s plays the opening without a real wait.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::WindowRegistry::shared().reset();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto button = std::make_shared<ui::Button>(gfx::Rect{333, 469, 32, 32});
  DodEdarAnchorMenu::restoreSender(*button);
  window->addSubview(button);
  // The menu gets a bare pointer to this local, which therefore has to live for as long as the
  // menu may call it.
  Recorder delegate;
  auto menu = DodEdarAnchorMenu::show(button, &delegate, true);
  driver.advance(0.3);
  ASSERT_TRUE(menu->superview());
  EXPECT_EQ(menu->direction(), DodEdarAnchorMenu::kDirection);
  EXPECT_EQ(menu->popWidth(), DodEdarAnchorMenu::kWidth);
  // The button's top edge is at y 469, so the menu's bottom edge may be at 469 at most.
  EXPECT_LE(menu->frame().maxY(), button->frame().y()) << "it opens above the button";
  EXPECT_TRUE(samePixels(button->currentImage(), LiveArtwork::image(DodEdarAnchorMenu::kOpenImage)));
  EXPECT_FALSE(samePixels(button->currentImage(), LiveArtwork::image(DodEdarAnchorMenu::kRestingImage)));
  ASSERT_TRUE(driver.findText("翻转"));
  // One and a half row heights down is the middle of the row with index 1.
  ASSERT_TRUE(driver.tapAt(*menu, {DodEdarAnchorMenu::kWidth / 2, menu->rowHeight() * 1.5}));  // the second row
  EXPECT_EQ(delegate.chosen, (std::vector<int>{DodEdarAnchorMenu::kFlipRow}));
  EXPECT_EQ(delegate.hidden, 1);
  // Passes when the menu has left its parent, and also when that parent itself has been taken off
  // the screen with the menu still in it.
  EXPECT_FALSE(menu->superview() && menu->superview()->superview());
  ui::WindowRegistry::shared().reset();
}

}  // namespace DodEdarAnchorMenu_test
}  // namespace yrk

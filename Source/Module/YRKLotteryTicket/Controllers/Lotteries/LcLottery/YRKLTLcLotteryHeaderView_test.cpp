// The basketball list's date header: a tap folds and unfolds (the arrow turns in 0.1 s, then the
// delegate hears the new state), a finger sliding across it changes nothing, a header made for a
// folded group shows the turned arrow at once, its arrow is the lottery bundle's picture, and a
// tap on the bet page's header folds that day's matches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <optional>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Foundation/Clock.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLcLotteryCells.h"
#include "YRKLTLcLotteryTestSupport.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {
namespace YRKLTLcLotteryHeaderView_test {

// Drives the header with simulated touches on a virtual clock, so the arrow's turn and the
// delegate call that follows it can be awaited exactly. The recorder keeps what the delegate
// hears, in order, and the fixture supplies the window that taps travel through. Two of the tests
// work on headers alone. The last one reaches the header through a bet page filled from the shared
// data cache and checks that header, table and model agree.
struct Recorder : YRKLTLcLotteryHeaderViewDelegate {
  void headerViewCollapse(YRKLTLcLotteryHeaderView& header, bool collapse) override {
    heard.push_back({header.section(), collapse});
  }
  std::vector<std::pair<uint64_t, bool>> heard;
};

bool turned(const YRKLTLcLotteryHeaderView& header) {
  // Compares the four linear coefficients and leaves the translation out. The tolerance is needed
  // because the cosine of a quarter turn is not exactly 0 in floating point. An arrow at rest has
  // a = 1 against about 0 here, so it reads as not turned.
  const auto want = gfx::AffineTransform::rotation(-std::numbers::pi / 2);
  const auto& got = header.indicatorView()->transform();
  return std::abs(got.a - want.a) < 1e-9 && std::abs(got.b - want.b) < 1e-9 && std::abs(got.c - want.c) < 1e-9 &&
         std::abs(got.d - want.d) < 1e-9;
}

class BasketballDateHeader : public ::testing::Test {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }
  void TearDown() override {
    // Taking the page off the window and draining the main loop here finishes queued work while
    // the clock, the driver and the window still exist.
    ui::setRootViewController(*window, nullptr);
    fnd::RunLoop::main().runUntilIdle();
  }
  std::shared_ptr<YRKLTLcLotteryHeaderView> shown(uint64_t section, const std::shared_ptr<Recorder>& delegate) {
    auto header = std::make_shared<YRKLTLcLotteryHeaderView>(gfx::Rect{0, 100, 375, 25}, section);
    // A null delegate leaves the header without one, the case the first test uses for its second
    // header.
    if (delegate) header->setDelegate(delegate);
    window->addSubview(header);
    header->layoutIfNeeded();
    return header;
  }

  // Declared first, so it is constructed before the driver and the window and destroyed after
  // both.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

TEST_F(BasketballDateHeader, ATapTurnsTheArrowThenTellsTheDelegateAndASlideDoesNothing) {
  auto delegate = std::make_shared<Recorder>();
  auto header = shown(3, delegate);
  EXPECT_FALSE(header->collapse());
  EXPECT_FALSE(turned(*header));
  EXPECT_EQ(header->indicatorView()->frame(), (gfx::Rect{8, 6, 10, 5}));

  ASSERT_TRUE(driver.drag(*header, 120, 0));
  // Half a second is longer than a turn, so a fold wrongly started by the slide would have reached
  // the delegate by now.
  driver.advance(0.5);
  EXPECT_FALSE(header->collapse()) << "a finger sliding across the header is no tap";
  EXPECT_TRUE(delegate->heard.empty());

  ASSERT_TRUE(driver.tap(*header));
  // The flag flips with the tap itself, before the clock moves; the arrow and the delegate are
  // looked at after the advance.
  EXPECT_TRUE(header->collapse());
  driver.advance(0.2);
  EXPECT_TRUE(turned(*header));
  // Comparing the whole list, not just its end, also shows that one tap makes one call and that
  // the slide left nothing behind.
  EXPECT_EQ(delegate->heard, (std::vector<std::pair<uint64_t, bool>>{{3, true}}));
  ASSERT_TRUE(driver.tap(*header));
  driver.advance(0.2);
  EXPECT_FALSE(turned(*header));
  EXPECT_EQ(delegate->heard.back(), (std::pair<uint64_t, bool>{3, false}));

  // Without a delegate a tap only turns the arrow; a header made folded is turned before any tap.
  auto alone = shown(0, nullptr);
  ASSERT_TRUE(driver.tap(*alone));
  driver.advance(0.2);
  EXPECT_TRUE(alone->collapse());
  EXPECT_TRUE(turned(*alone));
  auto folded = std::make_shared<YRKLTLcLotteryHeaderView>(gfx::Rect{0, 0, 375, 25}, 1);
  folded->setCollapse(true);
  // This header is in no window and the clock is not advanced, so the turned arrow cannot come
  // from an animation.
  folded->layoutIfNeeded();
  EXPECT_TRUE(turned(*folded));
}

// The arrow is read from the lottery bundle's ticket pictures when the bundle ships one.
TEST_F(BasketballDateHeader, TheArrowComesFromTheBundlesTicketPictures) {
  const std::string root = fnd::fs::joinPath(fnd::Sandbox::tmp(), "lc-header-" + fnd::uuidString());
  const std::string folder = fnd::fs::joinPath(root, "Resources/YRKLTResource.bundle/images/YRKLTMyTicketImage");
  ASSERT_TRUE(fnd::fs::createDirectories(folder));
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::joinPath(root, "Config")));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(root, "Config/Info.plist"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                       "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>"));
  const std::string file = fnd::fs::joinPath(folder, "grayArrowDown.png");
  ASSERT_TRUE(gfx::Image::solidColor(gfx::Color::fromRGB(200, 30, 30), {20, 10}).writePng(file));
  const char* old = std::getenv("QUILLON_SOURCE_DIR");
  // Copied into a string because a later setenv may invalidate the pointer from getenv. The
  // optional keeps "not set" apart from "set but empty", so the variable can be put back either
  // way.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const bool wasOpen = images.isOpenCache();
  images.closeImageCache();  // a picture kept under the same name would answer first
  setenv("QUILLON_SOURCE_DIR", root.c_str(), 1);
  fnd::Bundle::resetMain();

  // Built while the variable points at the temporary tree; the expected picture is also read now,
  // before the tree is removed.
  auto header = std::make_shared<YRKLTLcLotteryHeaderView>(gfx::Rect{0, 0, 375, 25}, 0);
  const auto shipped = gfx::Image::fromFile(file, 2);

  if (saved)
    setenv("QUILLON_SOURCE_DIR", saved->c_str(), 1);
  else
    unsetenv("QUILLON_SOURCE_DIR");
  fnd::Bundle::resetMain();
  if (wasOpen) images.openImageCache();
  fnd::fs::remove(root);
  // The checks wait until the environment, the bundle and the picture cache are restored, because
  // a failed ASSERT returns at once and would leave them changed for later tests.
  ASSERT_FALSE(shipped.isNull());
  EXPECT_EQ(header->indicatorView()->image().pngData(), shipped.pngData());
}

// On the bet page a tap on a day's header folds its matches away and a second one brings them back.
TEST_F(BasketballDateHeader, TappingADaysHeaderOnTheBetPageFoldsItsMatches) {
  std::vector<test::LcDay> days;
  for (int d = 0; d < 2; ++d) {
    test::LcDay day{static_cast<uint64_t>(20261230 + d), d ? "2026-12-31 周四" : "2026-12-30 周三", {}};
    // Gives the matches ids 100 to 102 on the first day and 200 to 202 on the second, numbered 1
    // to 3 within each day.
    for (int k = 0; k < 3; ++k) day.items.push_back(test::lcItem(static_cast<uint64_t>(100 * (d + 1) + k), k + 1));
    days.push_back(day);
  }
  auto& cache = YRKLTLcLotteryDataCache::shareInstance();
  // The cache stays open from before the model is added until the page has been created, and the
  // page still has the model after the close.
  cache.openDataCache();
  cache.addGameModel(test::lcGameModel(days, LcLotterySf), LcLotterySf);
  auto page = CMViewController::create<YRKLTLcSfLotteryViewController>();
  cache.closeDataCache();
  auto nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*nav);
  ui::setRootViewController(*window, nav);
  driver.advance(0.5);
  auto table = page->accordionView()->tableView();
  ASSERT_EQ(table->numberOfRowsInSection(0), 3);
  auto header = std::dynamic_pointer_cast<YRKLTLcLotteryHeaderView>(table->headerViewForSection(0));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->frame().size.width, 375);
  EXPECT_EQ(header->dateLayer()->string(), "2026-12-30 周三");
  EXPECT_EQ(header->countLayer()->string(), "共3场比赛可投");

  ASSERT_TRUE(driver.tap(*header));
  driver.advance(0.5);
  EXPECT_TRUE(page->gameModel()->isSectionCollapse(0));
  EXPECT_EQ(table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(table->numberOfRowsInSection(1), 3) << "the other day stays open";
  // Asked for again because the fold may have given the section another header view; the one now
  // in the table has to show the folded state.
  header = std::dynamic_pointer_cast<YRKLTLcLotteryHeaderView>(table->headerViewForSection(0));
  ASSERT_TRUE(header);
  EXPECT_TRUE(header->collapse());
  EXPECT_TRUE(turned(*header));

  ASSERT_TRUE(driver.tap(*header));
  driver.advance(0.5);
  EXPECT_FALSE(page->gameModel()->isSectionCollapse(0));
  EXPECT_EQ(table->numberOfRowsInSection(0), 3);
}

}  // namespace YRKLTLcLotteryHeaderView_test
}  // namespace yrk

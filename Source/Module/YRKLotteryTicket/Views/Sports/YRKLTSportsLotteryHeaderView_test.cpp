/*
 * Tests the header's folding with a virtual clock, so the arrow's animation and the delegate call
 * after it happen only when a test lets time pass. Each check on what the delegate heard therefore
 * follows a call to pass, or shows that nothing was heard yet.
 */
#include "YRKLTSportsLotteryHeaderView.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"

namespace yrk {
namespace YRKLTSportsLotteryHeaderView_test {

struct Page : YRKLTSportsLotteryHeaderViewDelegate {
  std::vector<std::pair<int64_t, bool>> heard;
  void headerViewSectionCollapse(YRKLTSportsLotteryHeaderView&, int64_t section, bool collapse) override {
    heard.emplace_back(section, collapse);
  }
};

class SportsDayHeader : public ::testing::Test {
 protected:
  // Moves the clock first and then drains the main run loop, so that work now due, such as an
  // animation's completion, has run before the caller checks.
  void pass(double seconds) {
    clock_.clock().advance(seconds);
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle());
  }
  fnd::ScopedVirtualClock clock_;
};

TEST_F(SportsDayHeader, EachTapFoldsOrUnfoldsAndIsHeardAfterTheArrowTurned) {
  // Created through make_shared because tapHandle needs shared ownership of the header.
  auto header = std::make_shared<YRKLTSportsLotteryHeaderView>(gfx::Rect{0, 0, 320, 33});
  auto page = std::make_shared<Page>();
  header->setDelegate(page);
  header->setSection(2);
  header->setMiddleText("4场比赛可投");
  header->tapHandle();
  // The state flips within the tap itself, ahead of the report.
  EXPECT_TRUE(header->collapse());
  EXPECT_TRUE(page->heard.empty()) << "heard only once the arrow has turned";
  // Longer than the 0.2 s animation, so its completion is due.
  pass(0.3);
  ASSERT_EQ(page->heard.size(), 1u);
  EXPECT_EQ(page->heard[0], (std::pair<int64_t, bool>{2, true}));
  EXPECT_FALSE(header->indicator()->transform() == gfx::AffineTransform::identity()) << "folded: turned";

  // Two taps with no time between them go from folded to unfolded and back, so the last report
  // must say folded.
  header->tapHandle();
  header->tapHandle();
  pass(0.3);
  ASSERT_EQ(page->heard.size(), 3u) << "one call per tap";
  EXPECT_TRUE(page->heard[2].second);

  header->setCollapse(false);
  // Run by hand, since setCollapse only requests a layout.
  header->layoutSubviews();
  EXPECT_TRUE(header->indicator()->transform() == gfx::AffineTransform::identity());
  EXPECT_EQ(page->heard.size(), 3u) << "setting the state tells no one";

  auto alone = std::make_shared<YRKLTSportsLotteryHeaderView>(gfx::Rect{0, 0, 320, 33});
  alone->tapHandle();
  pass(0.3);
  EXPECT_FALSE(alone->indicator()->transform() == gfx::AffineTransform::identity()) << "no delegate: the arrow still turns";
}

}  // namespace YRKLTSportsLotteryHeaderView_test
}  // namespace yrk

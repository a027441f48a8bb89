// The show-link strip: each link stays its own time, the wrap through the copy of the first,
// a still single link, taps, drags and a reset, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DodEdarScrollView.h"
#include "Foundation/Clock.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace DodEdarScrollView_test {

// The click address doubles as the link's name: shown() and the tap callback both report it, so
// the tests tell links apart by "a", "b" and so on.
IMShowLink link(const std::string& click, int32_t seconds) {
  IMShowLink l;
  l.setClickurl(click);
  l.setShowimgurl("");
  l.setType("1");
  l.setTime(seconds);
  return l;
}

struct StripTest : ::testing::Test {
  // Declared first, so the virtual clock is in place before the driver and the window are built
  // and goes away after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::vector<std::string> tapped;
  std::shared_ptr<DodEdarScrollView> strip;

  void make(std::vector<IMShowLink> links) {
    strip = DodEdarScrollView::initWithFrame({5, 0, 40, 40}, std::move(links),
                                             [this](const IMShowLink& l) { tapped.push_back(l.clickurl()); });
    window->makeKeyAndVisible();
    window->addSubview(strip);
  }
  // Runs before the fixture's members are destroyed, so work left over from removing the strip
  // drains while the clock and window still exist. A test that never called make has no strip to
  // remove.
  void TearDown() override {
    if (strip) strip->removeFromSuperview();
    driver.runUntilIdle();
  }
  std::string shown() { return strip->currentItem() ? strip->currentItem()->clickurl() : ""; }
  void wait(double seconds) { clock->advanceStepwise(seconds); }
};

TEST_F(StripTest, EachLinkStaysItsOwnTimeAndTheLastWrapsToTheFirst) {
  make({link("a", 3), link("b", 5), link("c", 2)});
  // Four pages of 40: the copy of the first link adds a page, so the last link can slide forward
  // into the wrap.
  EXPECT_EQ(strip->scrollview()->contentSize().width, 160) << "three links and a copy of the first";
  struct Step {
    double after;
    const char* shows;
  } steps[] = {{2.9, "a"}, {0.5, "b"}, {4.4, "b"}, {0.5, "c"}, {1.4, "c"}, {0.8, "a"}, {2.4, "a"}, {1.0, "b"}};
  // The waits add up: the checks fall at 2.9, 3.4, 7.8, 8.3, 9.7, 10.5, 12.9 and 13.9 s, on either
  // side of the changes due near 3, 8, 10 and 13 s.
  for (const auto& s : steps) {
    wait(s.after);
    EXPECT_EQ(shown(), s.shows) << "at " << clock->now();
  }
  EXPECT_EQ(strip->currentPage(), 1u);
}

TEST_F(StripTest, ATapDuringTheWrapReportsTheFirstLink) {
  make({link("a", 1), link("b", 1)});
  wait(1.4);
  EXPECT_EQ(shown(), "b");
  wait(0.7);  // into the 0.3 s slide onto the copy
  // The second link rests at 40 and the copy at 80, so an offset above 40 proves the slide is
  // under way when the tap comes.
  EXPECT_GT(strip->scrollview()->contentOffset().x, 40);
  strip->tapAction();
  ASSERT_EQ(tapped.size(), 1u);
  EXPECT_EQ(tapped[0], "a");
}

TEST_F(StripTest, OneLinkStaysStillAndNoneLeavesTheStripEmpty) {
  make({link("only", 2)});
  EXPECT_FALSE(strip->stepScheduled());
  // An explicit start must not schedule a step either, since a single link has nowhere to move.
  strip->startTimer();
  EXPECT_FALSE(strip->stepScheduled());
  wait(10);
  EXPECT_EQ(shown(), "only");
  strip->resetData({});
  EXPECT_FALSE(strip->scrollview());
  EXPECT_FALSE(strip->stepScheduled());
  // With no current link a tap has nothing to report, so the callback must stay silent.
  strip->tapAction();
  EXPECT_TRUE(tapped.empty());
}

TEST_F(StripTest, ADragPausesAndLettingGoSnapsToTheNearerPage) {
  make({link("a", 3), link("b", 4), link("c", 2)});
  strip->scrollViewWillBeginDragging(*strip->scrollview());
  EXPECT_FALSE(strip->stepScheduled());
  strip->scrollview()->setContentOffset({25, 0});  // past half of the second page
  // Longer than the first link's 3 s, so a step still running during the drag would show up here.
  wait(5);
  // The false says no deceleration follows, so this call itself has to snap: 25 of 40 is nearer to
  // page 1, at 40.
  strip->scrollViewDidEndDragging(*strip->scrollview(), false);
  EXPECT_EQ(strip->scrollview()->contentOffset().x, 40);
  EXPECT_EQ(shown(), "b");
  wait(3.9);
  EXPECT_EQ(shown(), "b") << "the second link's own time starts again";
  wait(0.5);
  EXPECT_EQ(shown(), "c");
}

}  // namespace DodEdarScrollView_test
}  // namespace yrk

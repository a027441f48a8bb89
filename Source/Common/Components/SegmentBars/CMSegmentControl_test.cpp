/*
 * Drives CMSegmentControl in a test window through taps and direct calls, and checks the stored
 * indexes, the bar's frame and the reports sent to the segment action. The fixture's make() builds
 * a laid-out control that records its reports, and take() hands them over and empties the list, so
 * a check sees just what happened since the previous take(). The expected numbers rest on a 320 by
 * 40 control, where four titles give segments 80 wide.
 */
#include "CMSegmentControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "NSString+Util.h"
#include "UIKit/Render.h"

namespace yrk {
namespace CMSegmentControl_test {

struct Report {
  int64_t index;
  int kind;
  fnd::Value tag;
  bool operator==(const Report&) const = default;
};

class CMSegmentTest : public test::LoadingWindowTest {
 protected:
  std::shared_ptr<CMSegmentControl> make(std::vector<std::string> titles = {"分时", "五日", "日K", "周K"},
                                         std::vector<fnd::Value> tags = {}) {
    auto c = CMSegmentControl::initWithSectionTitles(titles, tags);
    // The frame comes first so that the reset measures real bounds. The action is attached after
    // the reset, so the setup itself cannot add a report.
    c->setFrame({0, 0, 320, 40});
    c->resetWithSectionTitles(titles, tags, 0);
    c->setSegmentAction([this](CMSegmentControl&, int64_t i, int kind, const fnd::Value& tag) {
      reports.push_back({i, kind, tag});
    });
    window->addSubview(c);
    driver.runUntilIdle();
    return c;
  }
  std::vector<Report> take() { return std::exchange(reports, {}); }

  std::vector<Report> reports;
};

TEST_F(CMSegmentTest, SegmentsAndTheSelectionBar) {
  auto c = make();
  EXPECT_EQ(c->segmentWidth(), 80);
  EXPECT_EQ(c->height(), 40);
  EXPECT_EQ(c->segmentRegionAtIndex(2), (gfx::Rect{160, 0, 80, 40}));
  // Segment 0 is already selected, so the first pass checks the bar left by the setup and the
  // others check a move. The bar's y is 40 - 5 = 35.
  for (uint64_t s = 0; s < 4; ++s) {
    c->setSelectedSegmentIndex(s);
    EXPECT_EQ(c->selectedSegmentLayer()->frame(), (gfx::Rect{80.0 * double(s), 35, 80, 5}));
  }
  c->setSelectionIndicatorMode(1);
  c->setSelectionIndicatorPositionMode(1);
  c->setSelectedSegmentIndex(1);
  // Segment 1 spans 80 to 160, so a title-wide bar is centred on 120.
  const double w = NSString_Adaptor::adaptorSizeWithFont("五日", c->font()).width;
  EXPECT_EQ(c->selectedSegmentLayer()->frame(), (gfx::Rect{120 - w / 2, 0, w, 5}));
  EXPECT_EQ(c->lineHeight(), NSString_Adaptor::adaptorSizeWithFont("高度", c->font()).height);

  // A title-wide bar follows a new font at once.
  c->setFont(gfx::Font::systemFont(30));
  const double wider = NSString_Adaptor::adaptorSizeWithFont("五日", c->font()).width;
  // Without a real difference in width the next check would pass even if the bar had not been
  // measured again.
  ASSERT_NE(wider, w);
  EXPECT_EQ(c->selectedSegmentLayer()->frame(), (gfx::Rect{120 - wider / 2, 0, wider, 5}));
}

TEST_F(CMSegmentTest, TouchSelectsAndReportsWhenTheBarArrives) {
  auto c = make({"a", "b", "c", "d"}, {"A", "B", "C", "D"});
  // 170 / 80 is 2.125, which truncates to segment 2.
  ASSERT_TRUE(driver.tapAt(*c, {170, 20}));
  EXPECT_EQ(c->selectedSegmentIndex(), 2);
  EXPECT_EQ(c->hilightSegmentIndex(), 2);
  // The animated move lasts 0.15 seconds and reports only on completion, so the clock has to pass
  // it first.
  driver.advance(0.2);
  EXPECT_EQ(take(), (std::vector<Report>{{2, 2, fnd::Value("C")}}));
  EXPECT_EQ(c->selectedSegmentLayer()->presentationFrame(), (gfx::Rect{160, 35, 80, 5}));
  EXPECT_EQ(c->tagOfSelectedSegment(), fnd::Value("C"));

  c->setSelectedSegmentWithTag(fnd::Value("Z"));
  EXPECT_EQ(c->selectedSegmentIndex(), 2);
  EXPECT_TRUE(take().empty());
  // Selecting by tag is not animated, so its report is there without advancing the clock.
  c->setSelectedSegmentWithTag(fnd::Value("A"));
  EXPECT_EQ(take(), (std::vector<Report>{{0, 2, fnd::Value("A")}}));
}

TEST_F(CMSegmentTest, VetoHighlightsWithoutSelecting) {
  auto c = make();
  // The -1 entries would show a segment whose render callback never ran.
  std::vector<int> states(4, -1);
  c->setCouldBeSelected([](CMSegmentControl&, int64_t i, const fnd::Value&) { return i != 3; });
  c->setSegmentItemRender([&](CMSegmentControl&, int64_t i, gfx::Context&, int state, const gfx::Rect&) {
    states[size_t(i)] = state;
  });
  // 300 / 80 is 3.75, so the tap lands on segment 3, the vetoed one. This control has no tags,
  // hence the null tag in the report.
  ASSERT_TRUE(driver.tapAt(*c, {300, 20}));
  EXPECT_EQ(take(), (std::vector<Report>{{3, 1, fnd::Value::null()}}));
  EXPECT_EQ(c->selectedSegmentIndex(), 0);
  // Rendering runs drawRect, which is what fills states.
  ui::renderToImage(*window, 1);
  EXPECT_EQ(states, (std::vector<int>{2, 0, 0, 1}));
  c->cancelHighlight();
  ui::renderToImage(*window, 1);
  EXPECT_EQ(states, (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(CMSegmentTest, RepeatsAndResets) {
  auto c = make();
  c->setSelectedSegmentIndex(0);
  EXPECT_TRUE(take().empty()) << "repeat without couldBeRepeatClick";
  c->setCouldBeRepeatClick([](int64_t, const fnd::Value&) { return true; });
  c->setSelectedSegmentIndex(0);
  EXPECT_EQ(take(), (std::vector<Report>{{0, 1, fnd::Value::null()}}));

  const std::vector<std::string> titles = {"分时", "五日", "日K", "周K"};
  c->resetWithSectionTitles(titles, {}, 0, 1);
  EXPECT_EQ(take(), (std::vector<Report>{{0, 2, fnd::Value::null()}})) << "mode 1 always reports a change";
  c->resetWithSectionTitles(titles, {}, 0, 2);
  EXPECT_EQ(take(), (std::vector<Report>{{0, 1, fnd::Value::null()}})) << "mode 2: a repeat, accepted";
  c->resetWithSectionTitles(titles, {}, 1, 0);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(c->selectedSegmentIndex(), 1);
}

TEST_F(CMSegmentTest, IndexesPastTheTitlesAreRefused) {
  auto c = make();
  c->setSelectedSegmentIndex(2);
  // Discards the report of the selection above so that only the refused calls are checked.
  take();
  c->setSelectedSegmentIndex(4);
  c->setSelectedSegmentIndex(100, true);
  EXPECT_EQ(c->selectedSegmentIndex(), 2);
  EXPECT_TRUE(take().empty());
  // Index 2 stays stored although only two titles remain. The default 5 names no title either, so
  // mode 1 does not clear the stored index.
  c->resetWithSectionTitles({"a", "b"}, {}, 5, 1);
  EXPECT_EQ(c->selectedSegmentIndex(), 2) << "the default names no title";
  EXPECT_TRUE(c->selectedSegmentLayer()->isHidden()) << "no bar for a segment that is not there";
  ui::renderToImage(*window, 1);
  c->resetWithSectionTitles({"a", "b"}, {}, 1, 2);
  EXPECT_FALSE(c->selectedSegmentLayer()->isHidden());
  // Two titles share 320, so each segment is 160 wide and segment 1 starts at 160.
  EXPECT_EQ(c->selectedSegmentLayer()->frame(), (gfx::Rect{160, 35, 160, 5}));
}

}  // namespace CMSegmentControl_test
}  // namespace yrk

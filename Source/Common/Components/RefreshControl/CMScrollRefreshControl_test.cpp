// The refresh control and its edge views driven by drags, releases and taps: the state table of
// each of the four edges, the insets they hold and give back, the default look with its
// last-update line, and the chain from the scroll view through the control to the page.
#include "CMScrollRefreshControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/testing/ImageCompare.h"
#include "LoadingTestSupport.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIScrollView+DataRequest.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {
namespace CMScrollRefreshControl_test {

namespace RC = UIScrollView_RefreshControl;
using Edge = CMScrollRefreshHeader;

// A list that asks for data when an edge triggers, as a list view does: it marks itself loading.
class TestList : public ui::ScrollView, public CMScrollRefreshHooks {
 public:
  using ui::ScrollView::ScrollView;
  void onEndScroll() override { ++endScrolls; }
  // Raising the loading flag here is part of the behaviour under test: while it is up, further
  // releases don't trigger, until refreshDone() takes it down.
  void cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) override {
    triggers.push_back(pullDirection);
    RC::setIsLoading(*this, true);
  }
  std::vector<int64_t> triggers;
  int endScrolls = 0;
};

// The page behind the control: records the scroll events it gets and, on each didScroll, the
// header's state at that moment.
class RecordingPage : public ui::TableViewDelegate, public CMScrollRefreshHeaderViewDelegate {
 public:
  void scrollViewDidScroll(ui::ScrollView& s) override {
    events.push_back("didScroll");
    // The control may have no header, as when it is created without pull directions, so both
    // pointers are checked before the state is read.
    if (auto c = RC::scrollRefreshControl(s); c && c->refreshHeader()) headerStates.push_back(c->refreshHeader()->state());
  }
  void scrollViewWillBeginDragging(ui::ScrollView&) override { events.push_back("willBegin"); }
  void scrollViewDidEndDragging(ui::ScrollView&, bool) override { events.push_back("didEndDragging"); }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override { events.push_back("didEndDecelerating"); }
  // False leaves the default look to the control, and nothing is recorded. True means that the
  // page draws the state itself.
  bool cmScrollRefreshHeaderSetState(CMScrollRefreshHeader&, int64_t state) override {
    if (!takeOverLook) return false;
    lookStates.push_back(state);
    return true;
  }
  std::optional<fnd::Date> cmScrollRefreshHeaderDataSourceLastUpdated(CMScrollRefreshHeader&) override {
    return lastUpdated;
  }
  // The result says whether the page has taken arming over. Scrolls are counted only in that case,
  // so `scrolls` stays 0 in the other tests.
  bool cmScrollRefreshHeaderDidScroll(CMScrollRefreshHeader&, bool) override {
    if (takeOverArming) ++scrolls;
    return takeOverArming;
  }
  // Three answers are possible: no value leaves the decision to the edge's own threshold, false
  // refuses the trigger and true forces it.
  std::optional<bool> cmScrollRefreshHeaderNeedTriggerRefreshAfterEndDragging(CMScrollRefreshHeader&, bool) override {
    return triggerDecision;
  }
  bool takeOverArming = false;
  int scrolls = 0;
  std::optional<bool> triggerDecision;
  std::vector<std::string> events;
  std::vector<int64_t> headerStates;
  std::vector<int64_t> lookStates;
  bool takeOverLook = false;
  std::optional<fnd::Date> lastUpdated;
};

// The content is larger than the frame both ways. The largest offset is 960 - 320 = 640 across and
// 800 - 400 = 400 down, so bottom and right have resting places of their own and no part of the
// frame is left uncovered.
constexpr gfx::Size kFrame{320, 400};
constexpr gfx::Size kContent{960, 800};

class RefreshControlTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    list = std::make_shared<TestList>(gfx::Rect{{0, 0}, kFrame});
    list->setContentSize(kContent);
    // Lets a drag go beyond the edges even when the content is smaller than the frame, as with the
    // 150 high content in the short list test.
    list->setAlwaysBounceVertical(true);
    list->setAlwaysBounceHorizontal(true);
    window->addSubview(list);
    // With 15 the control has all four edges, which the parameterized tests need; a control
    // created with 0 further down has no header.
    control = CMScrollRefreshControl::initWithScrollView(list, 15, false);
    RC::setScrollRefreshViewDelegate(*list, page);
  }
  // Lets go of the control before the list it was made for, and of both before the base class
  // takes the window down. The state table test also calls this by hand, each time followed by
  // SetUp(), so the framework's own closing call still finds a complete fixture.
  void TearDown() override {
    control.reset();
    list.reset();
    LoadingWindowTest::TearDown();
  }

  CMScrollRefreshHeaderPtr edge(int64_t orientation) const {
    // The array order must match the edge numbers: 0 top, 1 bottom, 2 left, 3 right. insetOn() and
    // edgeName() index their arrays by the same numbers. An edge the control wasn't created with
    // comes back null.
    const CMScrollRefreshHeaderPtr edges[] = {control->refreshHeader(), control->refreshFooter(),
                                              control->refreshLefter(), control->refreshRighter()};
    return edges[orientation];
  }
  // The finger movement that pulls `distance` points beyond the edge from rest (the content
  // follows half as far beyond the edges).
  static gfx::Point fingerMove(int64_t orientation, double distance) {
    switch (orientation) {
      // Moving the finger down lowers the offset. To get 66 points beyond the top it moves 2 * 66
      // = 132 down, which leaves the offset at -66; bottom and right need the opposite sign.
      case Edge::kTop: return {0, 2 * distance};
      case Edge::kBottom: return {0, -2 * distance};
      case Edge::kLeft: return {2 * distance, 0};
      default: return {-2 * distance, 0};
    }
  }
  // Rests the list at the edge (offset 0, or the largest offset for bottom and right).
  void restAt(int64_t orientation) {
    const gfx::Point hi = list->maximumContentOffset();
    list->setContentOffset(orientation == Edge::kBottom  ? gfx::Point{0, hi.y}
                           : orientation == Edge::kRight ? gfx::Point{hi.x, 0}
                                                         : gfx::Point{0, 0});
  }
  // Pulls beyond the edge by each of `distances` in turn within one drag.
  void drag(int64_t orientation, const std::vector<double>& distances) {
    restAt(orientation);
    const gfx::Point start{160, 200};
    // The drag stays open when this helper returns, so a test can read the state with the finger
    // still down. release() ends it.
    list->beginDrag(start);
    for (double d : distances) {
      // Distances are measured from the start point, not from the previous step: {80, 30} pulls to
      // 80 and then goes back to 30, it doesn't add up to 110.
      const gfx::Point m = fingerMove(orientation, d);
      list->dragTo({start.x + m.x, start.y + m.y});
    }
  }
  void release() {
    // The lift has no speed, so the second is there for the content to bounce back or to come to
    // rest on a held inset.
    list->endDrag({0, 0});
    driver.advance(1);
  }
  double insetOn(int64_t orientation) const {
    const gfx::EdgeInsets i = list->contentInset();
    const double sides[] = {i.top, i.bottom, i.left, i.right};
    return sides[orientation];
  }
  std::string statusText(int64_t orientation) const {
    auto label = std::dynamic_pointer_cast<ui::Label>(
        edge(orientation)->headerView()->viewWithTag(CMScrollRefreshControl::kStatusLabelTag));
    return label ? label->text() : "<none>";
  }

  std::shared_ptr<TestList> list;
  CMScrollRefreshControlPtr control;
  std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
};

// One step of the state table, run on every edge.
struct EdgeCase {
  const char* name;
  int64_t from;                  // state set before the drag (1: untouched)
  bool loading;                  // the list already loading
  std::vector<double> pulls;     // pull distances beyond the edge within one drag
  bool lift;                     // the finger lifts afterwards
  int64_t expected;              // state afterwards
  bool triggers;                 // the list was asked for data
};

// The pull threshold is 65 points, so 64 and 66 lie on either side of it. Whether a release
// triggers depends on the loading flag as well as on the state: kLoading with the flag up asks for
// nothing, while kTapLoading with the flag down asks again and keeps its state. kNoMore refuses
// even with the flag down.
const EdgeCase kEdgeCases[] = {
    {"short pull stays normal", 1, false, {64}, false, Edge::kNormal, false},
    {"pull past the threshold arms", 1, false, {66}, false, Edge::kArmed, false},
    {"pushed back within disarms", 1, false, {80, 30}, false, Edge::kNormal, false},
    {"release past the threshold loads", 1, false, {66}, true, Edge::kLoading, true},
    {"release within the threshold does nothing", 1, false, {80, 30}, true, Edge::kNormal, false},
    {"nothing arms while loading", 1, true, {80}, false, Edge::kNormal, false},
    {"no release triggers while loading", 1, true, {80}, true, Edge::kNormal, false},
    {"no more refuses the release", Edge::kNoMore, false, {90}, true, Edge::kNoMore, false},
    {"a drag leaves loading alone", Edge::kLoading, true, {90}, true, Edge::kLoading, false},
    {"a tap strip loads from a release", Edge::kMore, false, {90}, true, Edge::kTapLoading, true},
    {"loading from the strip stays there", Edge::kTapLoading, false, {90}, true, Edge::kTapLoading, true},
};

class EdgeStates : public RefreshControlTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(EdgeStates, DragsAndReleasesFollowTheStateTable) {
  const int64_t o = GetParam();
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new list and control, so insets, triggers and states left by one row can't
    // decide the next. The edge has to be fetched after this, as the old one belongs to the
    // control just released.
    TearDown();
    SetUp();
    auto e = edge(o);
    ASSERT_TRUE(e);
    // A new edge is already normal. Setting that state again would also write the texts, so such
    // rows leave the edge untouched.
    if (c.from != Edge::kNormal) e->setState(c.from);
    RC::setIsLoading(*list, c.loading);
    // Read after the starting state is set, so anything that state does to the inset counts as the
    // resting value.
    const double restInset = insetOn(o);
    drag(o, c.pulls);
    if (c.lift) release();
    EXPECT_EQ(e->state(), c.expected);
    EXPECT_EQ(list->triggers, c.triggers ? std::vector<int64_t>{o} : std::vector<int64_t>{});
    // The two tap strip rows trigger without ending in kLoading, so neither branch looks at their
    // insets.
    if (c.triggers && c.expected == Edge::kLoading) {
      // The inset on that side is held open, and the content comes to rest on it.
      const double held = 65 + (o == Edge::kBottom || o == Edge::kRight ? e->marginSizeFramePlusContent() : 0);
      EXPECT_DOUBLE_EQ(insetOn(o), held);
      const gfx::Point at = list->contentOffset();
      const gfx::Point hi = list->maximumContentOffset();
      const gfx::Point expected = o == Edge::kTop      ? gfx::Point{0, -65}
                                  : o == Edge::kLeft   ? gfx::Point{-65, 0}
                                  : o == Edge::kBottom ? gfx::Point{0, hi.y}
                                                       : gfx::Point{hi.x, 0};
      EXPECT_EQ(at, expected);
    } else if (!c.triggers) {
      EXPECT_DOUBLE_EQ(insetOn(o), restInset);
    }
  }
}

TEST_P(EdgeStates, FinishedLoadingGivesTheInsetBack) {
  const int64_t o = GetParam();
  auto e = edge(o);
  drag(o, {70});
  release();
  // Stops here unless the edge is really loading with its inset open; otherwise the checks below
  // could pass without anything having been given back.
  ASSERT_EQ(e->state(), Edge::kLoading);
  ASSERT_GT(insetOn(o), 0);
  RC::refreshDone(*list);
  driver.advance(1);
  EXPECT_EQ(e->state(), Edge::kNormal);
  EXPECT_FALSE(RC::isLoading(*list));
  EXPECT_DOUBLE_EQ(insetOn(o), 0) << "the content covers the frame: nothing is left uncovered";
  const gfx::Point hi = list->maximumContentOffset();
  const gfx::Point rest = o == Edge::kBottom ? gfx::Point{0, hi.y} : o == Edge::kRight ? gfx::Point{hi.x, 0} : gfx::Point{0, 0};
  EXPECT_EQ(list->contentOffset(), rest);

  // From "no more" every edge goes back to normal; the bottom one to its tap strip only when its
  // inset is still open.
  e->setState(Edge::kNoMore);
  // The inset was given back above, so here the bottom edge goes to normal too. The tap strip test
  // at the end has the other case: with the strip still open, the same call leads from kNoMore to
  // kMore.
  RC::refreshDone(*list);
  EXPECT_EQ(e->state(), Edge::kNormal);
  // From the strip's loading, a bottom edge keeps its strip open below the content.
  e->setState(Edge::kTapLoading);
  RC::refreshDone(*list);
  EXPECT_EQ(e->state(), o == Edge::kBottom ? Edge::kMore : Edge::kNormal);
  if (o == Edge::kBottom) {
    EXPECT_DOUBLE_EQ(insetOn(o), e->clickHeight());
  }
}

// Turns the parameter into the test's name suffix, so a failure names its edge instead of a
// position in the list.
std::string edgeName(const ::testing::TestParamInfo<int64_t>& info) {
  static const char* const names[] = {"Top", "Bottom", "Left", "Right"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeStates, ::testing::Values(Edge::kTop, Edge::kBottom, Edge::kLeft, Edge::kRight),
                         edgeName);

TEST_F(RefreshControlTest, ABottomEdgeUnderAShortListHoldsTheUncoveredPartToo) {
  list->setContentSize({320, 150});
  auto footer = control->refreshFooter();
  EXPECT_DOUBLE_EQ(footer->maxSizeFrameOrContent(), 400) << "the frame is the larger";
  // Frame 400 less content 150: the 250 points of the frame that the content leaves uncovered.
  EXPECT_DOUBLE_EQ(footer->marginSizeFramePlusContent(), 250);
  // The edge view begins at 400, below the larger of frame and content, and its centre lies half
  // its height, 200, further down.
  EXPECT_DOUBLE_EQ(footer->headerView()->center().y, 400 + 200) << "placed again when the content size changed";
  list->beginDrag({160, 300});
  list->dragTo({160, 300 - 2 * 66});  // the offset 66: y + H = 466 >= M + 65
  EXPECT_EQ(footer->state(), Edge::kArmed);
  release();
  EXPECT_EQ(footer->state(), Edge::kLoading);
  // Content 150 and inset 315 make 465 points to scroll, so the list can rest at offset 465 - 400
  // = 65. The footer, which begins at 400, then shows its first 65 points at the bottom of the
  // frame.
  EXPECT_DOUBLE_EQ(list->contentInset().bottom, 65 + 250) << "the footer sits right below the visible area";
  RC::refreshDone(*list);
  // The 250 stay after loading: 150 + 250 = 400 fills the frame exactly, which leaves the footer
  // just out of sight below it.
  EXPECT_DOUBLE_EQ(list->contentInset().bottom, 250);
}

TEST_F(RefreshControlTest, ManualRefreshOpensTheHeaderAndRefreshDoneClosesIt) {
  // Goes through the same trigger as a pull, without a drag. The checks follow with no time
  // advanced, so state, inset and offset must have changed by the time the call returns.
  RC::startManualRefresh(*list);
  EXPECT_TRUE(RC::isLoading(*list));
  EXPECT_EQ(control->refreshHeader()->state(), Edge::kLoading);
  EXPECT_DOUBLE_EQ(list->contentInset().top, 65);
  EXPECT_EQ(list->contentOffset(), (gfx::Point{0, -65}));
  // 0 is the top edge's number, which is what the hook receives as the pull direction.
  EXPECT_EQ(list->triggers, std::vector<int64_t>{0});
  EXPECT_EQ(statusText(Edge::kTop), "正在刷新...");
  RC::refreshDone(*list);
  EXPECT_DOUBLE_EQ(list->contentInset().top, 0);
  EXPECT_EQ(list->contentOffset(), (gfx::Point{0, 0}));
  EXPECT_EQ(statusText(Edge::kTop), "下拉刷新...");
}

TEST_F(RefreshControlTest, DefaultLookShowsEachStateInItsEdgesWords) {
  struct Row {
    int64_t orientation, state;
    const char* text;
    bool arrowShown, spinning;
  };
  // The order of the rows matters, because they run on one control and the arrow's visibility
  // carries over. Arming doesn't show the arrow by itself: the bottom edge has it when armed
  // because its normal row came first, while the left edge is armed straight away and has none.
  const Row rows[] = {
      {Edge::kTop, Edge::kArmed, "释放刷新...", false, false},  // the arrow is shown by state 1 first
      {Edge::kTop, Edge::kNormal, "下拉刷新...", true, false},
      {Edge::kTop, Edge::kLoading, "正在刷新...", false, true},
      {Edge::kBottom, Edge::kNormal, "上拉加载更多...", true, false},
      {Edge::kBottom, Edge::kArmed, "释放加载更多...", true, false},
      {Edge::kBottom, Edge::kLoading, "正在加载...", false, true},
      {Edge::kBottom, Edge::kNoMore, "没有了...", false, false},
      {Edge::kBottom, Edge::kMore, "更多...", false, false},
      {Edge::kBottom, Edge::kTapLoading, "正在加载...", false, true},
      {Edge::kLeft, Edge::kArmed, "释放刷新...", false, false},
      {Edge::kRight, Edge::kNormal, "上拉加载更多...", true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    auto e = edge(r.orientation);
    e->setState(r.state);
    EXPECT_EQ(statusText(r.orientation), r.text);
    auto view = e->headerView();
    auto arrow = std::dynamic_pointer_cast<ui::ImageView>(view->viewWithTag(CMScrollRefreshControl::kArrowImageTag));
    auto spinner =
        std::dynamic_pointer_cast<ui::ActivityIndicator>(view->viewWithTag(CMScrollRefreshControl::kActivityIndicatorTag));
    ASSERT_TRUE(arrow && spinner);
    EXPECT_EQ(!arrow->isHidden(), r.arrowShown);
    EXPECT_EQ(spinner->isAnimating(), r.spinning);
  }
  // Arming turns the arrow round; disarming turns it back.
  auto header = control->refreshHeader();
  header->setState(Edge::kNormal);
  header->setState(Edge::kArmed);
  auto arrow = header->headerView()->viewWithTag(CMScrollRefreshControl::kArrowImageTag);
  // The arrow need only differ from its upright position here; the exact angle is left open.
  EXPECT_FALSE(arrow->transform().isIdentity());
  header->setState(Edge::kNormal);
  EXPECT_TRUE(arrow->transform().isIdentity());
}

TEST_F(RefreshControlTest, NormalStateWritesTheLastUpdateLineAndKeepsItInTheDefaults) {
  // Taken once, so the dates handed to the page and the expected texts are worked out from the
  // same instant.
  const fnd::Date now = fnd::Date::now();
  struct Row {
    double ago;
    std::string expected;
  };
  // The five extra seconds put a date just past a whole number of days: 86405 seconds ago is
  // yesterday, 172805 the day before that, and 259205, beyond three days, gets the full date. A
  // date an hour ahead counts as today.
  const Row rows[] = {
      {60, "今天 " + fnd::DateFormatter::format(now - 60, "HH:mm")},
      {86400 + 5, "昨天 " + fnd::DateFormatter::format(now - 86405, "HH:mm")},
      {2 * 86400 + 5, "前天 " + fnd::DateFormatter::format(now - 172805, "HH:mm")},
      {3 * 86400 + 5, fnd::DateFormatter::format(now - 259205, "MM/dd/yyyy hh:mm:ss")},
      {-3600, "今天 " + fnd::DateFormatter::format(now + 3600, "HH:mm")},
  };
  auto header = control->refreshHeader();
  for (const Row& r : rows) {
    page->lastUpdated = now - r.ago;
    // The header may already be normal; setting the state again still asks the page for its date
    // and writes the line anew, which lets the rows share one header.
    header->setState(Edge::kNormal);
    auto line = std::dynamic_pointer_cast<ui::Label>(
        header->headerView()->viewWithTag(CMScrollRefreshControl::kLastUpdateLabelTag));
    EXPECT_EQ(line->text(), "最后更新 : " + r.expected);
    // The defaults keep the whole line, prefix included, not the date alone. A missing key reads
    // as an empty string and so fails the comparison.
    EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CMRefreshTableView_LastRefresh").value_or(""), line->text());
  }
}

// A page's own arrows stay in the edge views the control builds again when a page is set.
TEST_F(RefreshControlTest, OwnArrowPicturesStayWhenTheEdgeViewsAreBuiltAgain) {
  const gfx::Image down = gfx::Image::solidColor(gfx::Color::fromRGB(200, 0, 0), {30, 55});
  const gfx::Image up = gfx::Image::solidColor(gfx::Color::fromRGB(0, 0, 200), {30, 55});
  auto arrowIn = [](const CMScrollRefreshHeaderPtr& e) {
    return std::dynamic_pointer_cast<ui::ImageView>(e->headerView()->viewWithTag(CMScrollRefreshControl::kArrowImageTag));
  };
  auto same = [](const gfx::Image& a, const gfx::Image& b) { return gfx::test::compareImages(a, b).matches; };
  // Taken from the left edge, since setArrowImages() changes only the top and bottom arrows; it
  // serves below as the picture the side edges must keep.
  const gfx::Image builtIn = arrowIn(control->refreshLefter())->image();
  ASSERT_FALSE(builtIn.isNull());
  control->setArrowImages(down, up);
  // The first pass looks at the views that were there when the pictures were set. Setting the page
  // at the end of that pass has the views built again, and the second pass checks that the new
  // ones received the same pictures.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "after the page is set again" : "in the present views");
    EXPECT_TRUE(same(arrowIn(control->refreshHeader())->image(), down));
    EXPECT_TRUE(same(arrowIn(control->refreshFooter())->image(), up));
    EXPECT_TRUE(same(arrowIn(control->refreshLefter())->image(), builtIn));
    EXPECT_TRUE(same(arrowIn(control->refreshRighter())->image(), builtIn));
    RC::setScrollRefreshViewDelegate(*list, page);
  }
  // Null images take the page's own pictures away and bring the built-in arrow back.
  control->setArrowImages({}, {});
  EXPECT_TRUE(same(arrowIn(control->refreshHeader())->image(), builtIn));
}

TEST_F(RefreshControlTest, APageThatAnswersSetStateTakesTheWholeLookOver) {
  page->takeOverLook = true;
  drag(Edge::kTop, {70});
  release();
  // The page hears of the armed state during the pull and of loading on release. No normal state
  // comes first, because a new edge starts there without a state being set.
  EXPECT_EQ(page->lookStates, (std::vector<int64_t>{Edge::kArmed, Edge::kLoading}));
  EXPECT_EQ(control->refreshHeader()->state(), Edge::kLoading) << "the states still change";
  // The label of a new header is empty, so an empty text shows that neither of the two states
  // wrote its words.
  EXPECT_EQ(statusText(Edge::kTop), "") << "the default texts are not touched";
}

TEST_F(RefreshControlTest, APageCanTakeArmingAndTriggeringOver) {
  page->takeOverArming = true;
  page->triggerDecision = false;
  // A pull of 90 would arm and then load by the edge's own rules, so the normal state and the
  // empty trigger list can only come from the page's answers.
  drag(Edge::kTop, {90});
  release();
  EXPECT_GT(page->scrolls, 0);
  EXPECT_EQ(control->refreshHeader()->state(), Edge::kNormal) << "the page's didScroll replaces the arming";
  EXPECT_TRUE(list->triggers.empty()) << "the page said no";
  EXPECT_DOUBLE_EQ(list->contentInset().top, 0);

  page->triggerDecision = true;
  // 20 is far below the threshold of 65, so this trigger rests on the page's decision alone.
  drag(Edge::kTop, {20});
  release();
  EXPECT_EQ(list->triggers, std::vector<int64_t>{0}) << "the page said yes, however short the pull";
  EXPECT_EQ(control->refreshHeader()->state(), Edge::kNormal) << "states and insets are the page's then";
  EXPECT_DOUBLE_EQ(list->contentInset().top, 0);
}

TEST_F(RefreshControlTest, ThePageGetsEveryScrollEventAfterTheEdgeHasMoved) {
  drag(Edge::kTop, {70});
  // Also guards the back() below, which must not be called on an empty vector.
  ASSERT_FALSE(page->headerStates.empty());
  EXPECT_EQ(page->headerStates.back(), Edge::kArmed) << "the page sees the state of the same event";
  release();
  ASSERT_GE(page->events.size(), 3u);
  // The list already rests at the top, so restAt() moves nothing and no didScroll comes ahead of
  // the drag.
  EXPECT_EQ(page->events.front(), "willBegin");
  EXPECT_NE(std::find(page->events.begin(), page->events.end(), "didEndDragging"), page->events.end());
  // The control keeps the offset at which the drag began, not the one the pull reached.
  EXPECT_EQ(control->beginContentOffset(), (gfx::Point{0, 0}));
}

TEST_F(RefreshControlTest, WithoutPullDirectionsEventsStillReachThePageAndRollingLoadEndsScrolling) {
  auto plain = std::make_shared<TestList>(gfx::Rect{{0, 0}, kFrame});
  plain->setContentSize({320, 2000});
  window->addSubview(plain);
  // No pull directions and the last argument true: there is no header to move, yet scroll events
  // must still pass through to the page, and the list is told when scrolling ends.
  auto rolling = CMScrollRefreshControl::initWithScrollView(plain, 0, true);
  auto other = std::make_shared<RecordingPage>();
  RC::setScrollRefreshViewDelegate(*plain, other);
  EXPECT_FALSE(rolling->refreshHeader());
  plain->beginDrag({160, 300});
  plain->dragTo({160, 200});
  plain->endDrag({0, 0});
  EXPECT_EQ(plain->endScrolls, 1) << "a drag that ends at rest";
  plain->beginDrag({160, 300});
  plain->dragTo({160, 100});
  // This lift has speed, so the list coasts on. The end of scrolling is reported once, when it
  // stops, and not a second time for the lift.
  plain->endDrag({0, 2000});
  EXPECT_EQ(plain->endScrolls, 1) << "not while it decelerates";
  driver.advance(5);
  EXPECT_EQ(plain->endScrolls, 2) << "at the end of the deceleration";
  EXPECT_NE(std::find(other->events.begin(), other->events.end(), "didEndDecelerating"), other->events.end());
}

TEST_F(RefreshControlTest, ClickHeightAndStartOffsetReachOnlyThePresentEdges) {
  auto tableTop = CMTableView::initWithFramePullDirection({0, 0, 320, 400}, CMScrollRefreshControl::kPullTop);
  // Only the top edge exists here, so both setters have to pass over the missing footer instead of
  // calling into it.
  tableTop->scrollControl()->setClickHeight(40);
  tableTop->scrollControl()->setStartOffset(50);
  EXPECT_DOUBLE_EQ(tableTop->scrollControl()->refreshHeader()->clickHeight(), 40);
  EXPECT_DOUBLE_EQ(tableTop->scrollControl()->refreshHeader()->startOffset(), 50);
  EXPECT_FALSE(tableTop->scrollControl()->refreshFooter());
}

// The list table's tap strip and its request delegate.
class RefreshTableTest : public test::LoadingWindowTest {
 protected:
  struct Rows : ui::TableViewDataSource {
    // Thirty rows by default, with plain cells; they make the table's content longer than its 440
    // point frame, so it can scroll to an end.
    int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return count; }
    ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
      return std::make_shared<ui::TableViewCell>();
    }
    int64_t count = 30;
  };
  // Records a request as its load type and row: false for a pull at the top, true for loading more
  // at the bottom.
  struct Requests : CMRefreshTableViewDelegate {
    bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath& ip) override {
      calls.push_back({loadType, ip});
      return true;
    }
    std::vector<std::pair<bool, ui::IndexPath>> calls;
  };
  std::shared_ptr<CMTableView> make(int64_t style) {
    auto t = CMTableView::initWithFrameCmStyle({0, 0, 320, 440}, style);
    t->setDataSource(rows);
    t->setRefreshTableViewDelegate(requests);
    window->addSubview(t);
    // Data source and delegate are set before the reload, and the layout is forced afterwards, so
    // that content size and visible rows are known before the first drag.
    t->reloadData();
    t->layoutIfNeeded();
    return t;
  }
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Requests> requests = std::make_shared<Requests>();
};

TEST_F(RefreshTableTest, PullsReportTheirLoadTypeAndRow) {
  auto t = make(CMTableView::kStyleHeader | CMTableView::kStyleFooter);
  t->beginDrag({160, 200});
  t->dragTo({160, 200 + 2 * 70});
  t->endDrag({0, 0});
  ASSERT_EQ(requests->calls.size(), 1u);
  EXPECT_FALSE(requests->calls[0].first);
  EXPECT_EQ(requests->calls[0].second, ui::IndexPath(0, 0));
  EXPECT_TRUE(RC::isLoading(*t));
  // Without this the second pull would find the table still loading and would not trigger.
  RC::refreshDone(*t);
  driver.advance(1);

  t->setContentOffset(t->maximumContentOffset());
  // The visible rows are worked out in layout, so it has to run between the jump to the end and
  // the question for the last row.
  t->layoutIfNeeded();
  const ui::IndexPath last = t->indexPathsForVisibleRows().back();
  t->beginDrag({160, 300});
  t->dragTo({160, 300 - 2 * 70});
  t->endDrag({0, 0});
  ASSERT_EQ(requests->calls.size(), 2u);
  EXPECT_TRUE(requests->calls[1].first);
  EXPECT_EQ(requests->calls[1].second, last);
}

// A request delegate is set but the table has no request records, so a pull has nothing to ask
// for. Its loading must then end by itself: nobody calls refreshDone() here, and an edge left
// loading would stay open.
TEST_F(RefreshTableTest, APullWithNothingToRequestEndsItsLoadingAtOnce) {
  struct NoRecords : RefreshTableViewReqDataDelegate {
    void refreshDataView(ui::ScrollView&, int64_t, const std::vector<ListViewRequestInfoDataPtr>&) override { ++calls; }
    int calls = 0;
  };
  auto t = make(CMTableView::kStyleHeader);
  auto none = std::make_shared<NoRecords>();
  UIScrollView_DataRequest::setRefreshTableViewReqDataDelegate(*t, none);
  // The second pull starts from what the first left behind, so it shows that the edge can go
  // through the whole cycle again.
  for (int pull = 0; pull < 2; ++pull) {
    t->beginDrag({160, 200});
    t->dragTo({160, 200 + 2 * 70});
    t->endDrag({0, 0});
    driver.advance(1);
    EXPECT_FALSE(RC::isLoading(*t)) << "pull " << pull;
    EXPECT_EQ(t->scrollControl()->refreshHeader()->state(), Edge::kNormal);
    EXPECT_DOUBLE_EQ(t->contentInset().top, 0);
  }
  EXPECT_EQ(none->calls, 0);
  EXPECT_TRUE(requests->calls.empty()) << "the request delegate takes the pull over";
}

TEST_F(RefreshTableTest, VisibleRowsBecomeOneRangePerSection) {
  using IP = ui::IndexPath;
  // Neighbouring rows of a section merge into one location and length: rows 3, 4 and 5 of section
  // 0 give location 3, length 3. Section 1 has no visible row and gets no entry, hence a size of
  // 2.
  const auto ranges = CMTableView::visibleRangeOfSectionWithVisibleIndexPaths(
      {IP(0, 3), IP(0, 4), IP(0, 5), IP(2, 0), IP(2, 1)});
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges.at(0).location, 3u);
  EXPECT_EQ(ranges.at(0).length, 3u);
  EXPECT_EQ(ranges.at(2).location, 0u);
  EXPECT_EQ(ranges.at(2).length, 2u);
  // A later run of a section replaces an earlier one.
  EXPECT_EQ(CMTableView::visibleRangeOfSectionWithVisibleIndexPaths({IP(1, 0), IP(2, 0), IP(1, 7)}).at(1).location, 7u);
}

TEST_F(RefreshTableTest, TheTapStripLoadsUntilTheEndIsReached) {
  auto t = make(CMTableView::kStyleFooterTapToLoad);
  auto footer = t->scrollControl()->refreshFooter();
  ASSERT_TRUE(footer);
  // The strip is offered from the start, without a pull. The bottom inset equals its height, so it
  // can be scrolled into view below the last row.
  EXPECT_EQ(footer->state(), Edge::kMore);
  EXPECT_DOUBLE_EQ(t->contentInset().bottom, footer->clickHeight());
  EXPECT_DOUBLE_EQ(footer->headerView()->bounds().height(), footer->clickHeight());
  auto words = std::dynamic_pointer_cast<ui::Label>(footer->headerView()->viewWithTag(CMScrollRefreshControl::kStatusLabelTag));
  EXPECT_EQ(words->text(), "更多...");

  auto strip = footer->headerView();
  std::shared_ptr<ui::Button> button;
  for (const auto& v : strip->subviews())
    if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) button = b;
  ASSERT_TRUE(button);
  // The strip lies below the rows, so the table is scrolled to its end to bring the button on
  // screen for the tap.
  t->setContentOffset(t->maximumContentOffset());
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_EQ(footer->state(), Edge::kTapLoading);
  ASSERT_EQ(requests->calls.size(), 1u);
  EXPECT_TRUE(requests->calls[0].first);

  RC::refreshDone(*t);
  EXPECT_EQ(footer->state(), Edge::kMore);
  RC::setHitTheEnd(*t);
  EXPECT_EQ(footer->state(), Edge::kNoMore);
  // Reaching the end also blocks loads started by code, not only pulls: the state stays and the
  // request count remains at 1.
  RC::startManualLoad(*t);
  EXPECT_EQ(footer->state(), Edge::kNoMore) << "nothing more to load";
  EXPECT_EQ(requests->calls.size(), 1u);
  RC::refreshDone(*t);
  EXPECT_EQ(footer->state(), Edge::kMore) << "the strip is still open below the content";
}

}  // namespace CMScrollRefreshControl_test
}  // namespace yrk

// The lottery's shared views: attribute ranges of the label, where the string view puts its
// text, the grid row's columns and lines, the live row's two lines, the countdown's ticks, the
// toggle button's veto, the empty order list's types and the headers' taps.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Graphics/TextLayout.h"
#include "ThreadTimer.h"
#include "UIKit/Button.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTSmallControls.h"

namespace yrk {
namespace LotteryViews_test {

// The text is three characters long. (2, 1) and (0, 3) end exactly at 3 and apply. (2, 2) would
// end at 4, (3, 0) starts past the last character although it is empty, and (-1, 1) starts before
// the text: these three must leave the string untouched.
TEST(YRKLTAttributedLabel, RangesApplyOnlyInsideTheText) {
  struct Case {
    int64_t from, length;
    bool applies;
  };
  for (const Case& c : {Case{2, 1, true}, Case{0, 3, true}, Case{2, 2, false}, Case{3, 0, false}, Case{-1, 1, false}}) {
    YRKLTAttributedLabel label({0, 0, 100, 20});
    label.setText("红蓝球");
    label.setColor(gfx::Color::fromRGB(255, 0, 0), c.from, c.length);
    label.setStyle(1, c.from, c.length);
    // Index 2 lies in both accepted ranges, so this one character tells for each case whether the
    // colour and the underline arrived.
    const auto last = label.attString()->attributesAt(2);
    EXPECT_EQ(last.foregroundColor.has_value(), c.applies) << c.from << "," << c.length;
    EXPECT_EQ(last.underline == gfx::UnderlineStyle::Single, c.applies) << c.from << "," << c.length;
  }
  YRKLTAttributedLabel label({0, 0, 100, 20});
  label.setText("07");
  label.setFont(gfx::Font::systemFont(20), 0, 1);
  // The font was set on the old text. A new text builds a fresh attributed string, so index 0 must
  // come back without a font, and the layer must already hold the new string.
  label.setText("08");
  EXPECT_FALSE(label.attString()->attributesAt(0).font.has_value()) << "a new text drops the ranges";
  EXPECT_EQ(label.textLayer()->attributedString()->string(), "08");
}

// The text's ink spans (first and last column holding any) of a label drawn at scale 1.
std::pair<int, int> inkColumns(YRKLTAttributedLabel& label) {
  // At scale 1 a pixel column equals a point, so the result can be compared with the label's width
  // directly. The label's background is clear, so a pixel with any alpha (the top byte of ARGB) is
  // ink. A label that draws nothing gives -1 for both.
  const gfx::Image picture = ui::renderToImage(label, 1);
  int first = -1, last = -1;
  for (int x = 0; x < picture.pixelWidth(); ++x)
    for (int y = 0; y < picture.pixelHeight(); ++y)
      if ((picture.pixelARGB(x, y) >> 24) != 0) {
        if (first < 0) first = x;
        last = x;
        // One inked pixel settles the column, so the scan leaves the rows and goes on to the next
        // column.
        break;
      }
  return {first, last};
}

// Checks the drawn picture and not the layer's settings, because an alignment that is set but not
// drawn would otherwise pass.
TEST(YRKLTAttributedLabel, TheAlignmentPlacesTheWholeText) {
  struct Case {
    ui::TextLayer::AlignmentMode mode;
    const char* name;
  };
  for (const Case& c : {Case{ui::TextLayer::AlignmentMode::Left, "left"}, Case{ui::TextLayer::AlignmentMode::Center, "centre"},
                        Case{ui::TextLayer::AlignmentMode::Right, "right"}}) {
    YRKLTAttributedLabel label({0, 0, 200, 20});
    label.setAlignment(c.mode);
    label.setText("近12投5中");
    label.setColor(gfx::Color::black(), 0, 7);
    const auto [first, last] = inkColumns(label);
    // Stops here if nothing was drawn: -1 would otherwise count as a small left margin and satisfy
    // the left case.
    ASSERT_GE(first, 0) << c.name;
    // Margins in pixels on each side. Columns count from 0, so ink in column 199 leaves a right
    // margin of 0.
    const double left = first, right = 200 - 1 - last;
    if (c.mode == ui::TextLayer::AlignmentMode::Left) EXPECT_LT(left, 4) << c.name;
    if (c.mode == ui::TextLayer::AlignmentMode::Right) EXPECT_LT(right, 4) << c.name;
    if (c.mode == ui::TextLayer::AlignmentMode::Center) EXPECT_NEAR(left, right, 4) << c.name;
  }
}

// A string with a font and no paragraph style, so an alignment found on it later was put there by
// the view.
gfx::AttributedString text(const std::string& s, double size = 14) {
  gfx::TextAttributes a;
  a.font = gfx::Font::systemFont(size);
  return gfx::AttributedString(s, a);
}

// Follows one view through several insets and strings. The alignment is fixed when a string
// arrives, while the origin is worked out from the insets held at the time it is asked for.
TEST(YRKLTAttributedStringView, InsetsFixTheAlignmentWhenTheStringArrives) {
  YRKLTAttributedStringView view({0, 0, 100, 40});
  view.setLeftOffset(0, 10, true);
  view.setAttributedString(text("1.85"));
  EXPECT_EQ(view.curString().attributesAt(0).paragraphStyle->alignment, gfx::TextAlignment::Right);
  EXPECT_DOUBLE_EQ(view.textOrigin(view.bounds()).x, -10) << "right-aligned, 10 in from the right edge";

  // Only the insets change here, so the string from before must still be right-aligned; the next
  // non-empty string picks up the left inset.
  view.setLeftOffset(8, 0, true);
  EXPECT_EQ(view.curString().attributesAt(0).paragraphStyle->alignment, gfx::TextAlignment::Right)
      << "insets set after the string keep its alignment";
  view.setAttributedString(gfx::AttributedString());
  EXPECT_EQ(view.curString().string(), "1.85") << "an empty string leaves the text";
  view.setAttributedString(text("2.10"));
  EXPECT_EQ(view.curString().attributesAt(0).paragraphStyle->alignment, gfx::TextAlignment::Left);
  EXPECT_DOUBLE_EQ(view.textOrigin(view.bounds()).x, 8);

  // With neither inset the text is centred, and the x offset is 0.
  view.setLeftOffset(0, 0, true);
  view.setAttributedString(text("平"));
  EXPECT_EQ(view.curString().attributesAt(0).paragraphStyle->alignment, gfx::TextAlignment::Center);

  // Vertically: the block's top at (h - t) / 2 when centring, else at the top.
  const double t = YRKLTAttributedStringView::boundingWidthForHeight(40, view.curString());
  // Despite its name the function gives a height: that of the text laid out with the given height
  // as its limit. The next check builds on it: a block 18 high in the 40-point view would start at
  // 11.
  EXPECT_DOUBLE_EQ(t, gfx::TextLayout(view.curString(), {0, 40}).size().height);
  EXPECT_DOUBLE_EQ(view.textOrigin(view.bounds()).y, (40 - t) / 2);
  view.setLeftOffset(0, 0, false);
  EXPECT_DOUBLE_EQ(view.textOrigin(view.bounds()).y, 0);
}

// Allows 0.02 per channel, about 5 steps of 255, for rounding in the drawing. Alpha is not
// compared.
bool near(gfx::Color a, gfx::Color b) {
  return std::abs(a.r - b.r) < 0.02 && std::abs(a.g - b.g) < 0.02 && std::abs(a.b - b.b) < 0.02;
}

// Grid rows take their column widths from the screen, so these tests need a known one. 320 points
// at scale 1 gives round column positions and one pixel per point.
class ScreenOf320 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Screen metrics are shared by the whole process, so they are saved before the change and put
    // back in TearDown; later tests would otherwise run on this screen.
    saved_ = ui::Screen::main().bounds().size;
    scale_ = ui::Screen::main().scale();
    ui::Screen::setMetrics({320, 568}, 1);
  }
  void TearDown() override { ui::Screen::setMetrics(saved_, scale_); }
  gfx::Size saved_;
  double scale_ = 1;
};

TEST_F(ScreenOf320, GridRowColumnsAndLinesFollowTheShares) {
  YRKLTAttributedCell cell(ui::TableViewCellStyle::Default, "grid",
                           {{0, 0, 0.25, true}, {6, 0, 0.25, true}, {0, 4, 0.5, true}}, std::nullopt,
                           {0, 0, 320, 30});
  // The shares of 320 put the columns at 0, 80 and 160. Each is one point narrower than its share,
  // which gives 79, 79 and 159.
  const double xs[] = {0, 80, 160}, ws[] = {79, 79, 159};
  for (size_t i = 0; i < 3; ++i) {
    auto column = cell.column(i);
    ASSERT_TRUE(column);
    EXPECT_EQ(column->tag(), 1000 + int64_t(i));
    EXPECT_DOUBLE_EQ(column->frame().minX(), xs[i]);
    EXPECT_DOUBLE_EQ(column->frame().width(), ws[i]);
  }
  EXPECT_DOUBLE_EQ(cell.column(1)->leftOffset(), 6);
  // The columns lie over the cell's own drawing and have a white background. Clearing it lets the
  // lines underneath be seen in full.
  for (size_t i = 0; i < 3; ++i) cell.column(i)->setBackgroundColor(gfx::Color::clear());
  cell.setBackgroundColor(gfx::Color::white());
  const gfx::Image shot = ui::renderToImage(cell, 1);
  // One-point lines on whole coordinates cover half of two pixels each: tinted, not white.
  auto tinted = [](gfx::Color c) { return c.b < 0.97 && c.r > 0.97; };
  for (int x : {80, 160}) EXPECT_TRUE(tinted(shot.colorAt(x, 15))) << "a line at " << x;
  // 100 is inside the second column, which runs from 80 to 159, so no vertical line may show
  // there.
  EXPECT_FALSE(tinted(shot.colorAt(100, 15)));
  EXPECT_TRUE(tinted(shot.colorAt(120, 0))) << "the top line";
  EXPECT_TRUE(near(shot.colorAt(120, 15), gfx::Color::white()));

  // Two strings for three columns: the update stops at the shorter list, and the third column
  // stays as it was.
  cell.updateData({text("周三001"), text("巴萨")});
  EXPECT_EQ(cell.column(0)->curString().string(), "周三001");
  EXPECT_TRUE(cell.column(2)->curString().empty()) << "a column without a string keeps its text";
}

// The second column is the live one. Its text goes to two labels of the cell, found by their tags,
// and not to the column's own view.
TEST_F(ScreenOf320, LiveRowShowsTwoLinesOfItsColumnOrNone) {
  YRKLTAttributedCell cell(ui::TableViewCellStyle::Default, "live", {{0, 0, 0.5, true}, {0, 0, 0.5, true}}, std::nullopt,
                           {0, 0, 320, 40});
  cell.updateDataForLive({text("曼联"), text("2:1\n半场1:0")}, 1);
  auto first = std::dynamic_pointer_cast<ui::Label>(cell.viewWithTag(YRKLTAttributedCell::kLiveLineTag1));
  auto second = std::dynamic_pointer_cast<ui::Label>(cell.viewWithTag(YRKLTAttributedCell::kLiveLineTag2));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->text(), "2:1");
  EXPECT_EQ(second->text(), "半场1:0");
  EXPECT_DOUBLE_EQ(second->frame().minY() - first->frame().minY(), 12);
  // The lines start where their column does: half of 320.
  EXPECT_DOUBLE_EQ(first->frame().minX(), 160);
  EXPECT_TRUE(cell.column(1)->curString().empty()) << "the live column's own view stays as it was";
  EXPECT_EQ(cell.column(0)->curString().string(), "曼联");
  // No line break and two line breaks both count as not being a pair of lines, so both labels go
  // blank. The same label objects are checked, which also shows that they are reused.
  for (const char* other : {"2:1", "a\nb\nc"}) {
    cell.updateDataForLive({text("曼联"), text(other)}, 1);
    EXPECT_EQ(first->text(), "") << other;
    EXPECT_EQ(second->text(), "") << other;
  }
}

class Ends : public YRKLTCountdownLabelDelegate {
 public:
  // Atomic because the end is reported on the timer's thread while the test reads the count on its
  // own.
  std::atomic<int> ends{0};
  void countdownEnd(YRKLTCountdownLabel&) override { ++ends; }
};

TEST(YRKLTCountdownLabel, CountsDownOncePerSecondAndEndsOnce) {
  // Time moves only when the test steps the clock, so the number of ticks does not depend on how
  // fast the machine is.
  fnd::ScopedVirtualClock clock(1000);
  auto hour = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{0, 0, 100, 20});
  hour->setStartTimeEndTime("12:00:00", "13:02:05");
  hour->startCountdown();
  // 12:00:00 to 13:02:05 is 01:02:05, and the first tick takes one second off. The main loop has
  // to run while waiting, because the text reaches the label through the main queue.
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return hour->text() == "01:02:04"; }, 5)) << hour->text();
  // Stopped before the next countdown starts, so that stepping the clock drives one timer.
  hour->endCountdown();
  auto label = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{0, 0, 100, 20});
  auto ends = std::make_shared<Ends>();
  label->setDelegate(ends);
  label->setStartTimeEndTime("2026-12-28 12:00:00", "2026-12-28 12:00:10", "yyyy-MM-dd HH:mm:ss");
  label->startCountdown();
  auto shows = [&](const std::string& t) { return fnd::RunLoop::main().runUntil([&] { return label->text() == t; }, 5); };
  EXPECT_TRUE(shows("00:00:09")) << "the timer fires at once";
  // Four more ticks take 00:00:09 to 00:00:05.
  ASSERT_TRUE(clock->advanceStepwise(4));
  EXPECT_TRUE(shows("00:00:05"));
  // Steps three seconds beyond the five that are left, to show that the text stays at zero and the
  // end is not reported again.
  ASSERT_TRUE(clock->advanceStepwise(8));
  EXPECT_TRUE(shows("00:00:00"));
  EXPECT_EQ(ends->ends.load(), 1) << "the end is told once, later ticks do nothing";
  label->endCountdown();

  auto idle = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{0, 0, 100, 20});
  // A start that cannot be read counts as no start, so the valid end alone must not begin a
  // countdown.
  idle->setStartTimeWithString("not a time");
  idle->setEndTimeWithString("12:00:10");
  idle->startCountdown();
  EXPECT_FALSE(idle->isCounting()) << "both times are needed";
}

// Holds the first countdownEnd on the timer's thread until released (at the latest at its end).
class HeldEnd : public YRKLTCountdownLabelDelegate {
 public:
  std::promise<void> entered;
  std::atomic<int> ends{0};
  void countdownEnd(YRKLTCountdownLabel&) override {
    // Only the first call blocks; later ones just count. The check also protects the promise,
    // since setting it a second time would throw.
    if (ends++ == 0) {
      entered.set_value();
      go_.wait();
    }
  }
  void release() {
    // The destructor calls this again after the test has, and a promise may be fulfilled only
    // once, so the flag lets one call through.
    std::call_once(released_, [this] { open_.set_value(); });
  }
  ~HeldEnd() override { release(); }

 private:
  std::promise<void> open_;
  // Made from open_, which therefore has to be declared first: members are initialised in the
  // order of their declaration.
  std::shared_future<void> go_ = open_.get_future().share();
  std::once_flag released_;
};

// A plan cell reuses its label while the old timer is still in its last tick: the old
// countdown's "00:00:00" must not land on the new one.
TEST(YRKLTCountdownLabel, AReusedLabelShowsOnlyItsNewCountdown) {
  fnd::ScopedVirtualClock clock(1000);
  auto label = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{0, 0, 100, 20});
  auto held = std::make_shared<HeldEnd>();
  auto entered = held->entered.get_future();
  label->setDelegate(held);
  // One second long, so the first tick already reaches zero and goes into the held countdownEnd.
  label->setStartTimeEndTime("12:00:00", "12:00:01");
  label->startCountdown();
  ASSERT_EQ(entered.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the first tick ends it";
  // Taken before endCountdown, because the test must still be able to ask about this timer after
  // the label has moved on to a new one.
  const auto old = label->countdownTimer();
  ASSERT_TRUE(old);
  // The old timer's thread is still inside countdownEnd at this point, so stopping it cannot take
  // back the tick in progress.
  label->endCountdown();
  label->setStartTimeEndTime("12:00:00", "12:00:10");
  label->startCountdown();
  auto& loop = fnd::RunLoop::main();
  EXPECT_TRUE(loop.runUntil([&] { return label->text() == "00:00:09"; }, 5)) << label->text();
  // Lets the old tick finish only after the new countdown is showing, which is the order that
  // could overwrite the new text.
  held->release();
  ASSERT_TRUE(loop.runUntil([&] { return !ThreadTimer::targetObj(*old); }, 5)) << "the old timer's thread ended";
  bool flushed = false;  // the main queue runs in order: the old tick's text came before this
  fnd::DispatchQueue::mainQueue().async([&] { flushed = true; });
  ASSERT_TRUE(loop.runUntil([&] { return flushed; }, 5));
  EXPECT_EQ(label->text(), "00:00:09");
  // Still one: the new countdown has nine seconds left, and the old one must not report twice.
  EXPECT_EQ(held->ends.load(), 1);
  label->endCountdown();
}

// Refuses until allow is set. The two answers... methods return true so that the button asks
// before a change and reports after it; did counts those reports.
class Veto : public ToggleButtonDelegate {
 public:
  bool allow = false;
  int did = 0;
  bool answersWillSelect() const override { return true; }
  bool toggleButtonWillSelect(ToggleButton&, bool, const fnd::Value&) override { return allow; }
  bool answersDidSelect() const override { return true; }
  void toggleButtonDidSelect(ToggleButton&, bool, const fnd::Value&) override { ++did; }
};

TEST(YRKLTToggleButton, DelegateVetoKeepsTheStateAndTheLayoutShowsIt) {
  auto veto = std::make_shared<Veto>();
  const gfx::Color red = gfx::Color::fromRGB(228, 57, 60);
  auto button = YRKLTToggleButton::toggleButtonWithFrameColorsBorder(
      {0, 0, 60, 30}, veto, gfx::Font::systemFont(13), gfx::Color::black(), gfx::Color::white(), gfx::Color::white(), red,
      gfx::Color::gray(), 1);
  // The colours are applied during layout, so the button has to be laid out before they are read,
  // and again after the toggle.
  button->layoutIfNeeded();
  EXPECT_EQ(button->textLabel()->textColor(), gfx::Color::black());
  EXPECT_DOUBLE_EQ(button->layer()->cornerRadius(), 3);
  // Refused: the state stays, and the delegate is not told of a selection that did not happen.
  button->toggle();
  EXPECT_FALSE(button->isSelected());
  EXPECT_EQ(veto->did, 0);
  veto->allow = true;
  button->toggle();
  button->layoutIfNeeded();
  EXPECT_TRUE(button->isSelected());
  EXPECT_EQ(veto->did, 1);
  EXPECT_EQ(button->textLabel()->textColor(), gfx::Color::white());
  EXPECT_EQ(button->backgroundColor(), red);
}

// Type 1 opens game 205 and type 3 opens game 2. The type 7 in between is unknown and must leave
// the slogan of type 1 in place.
TEST(NODataView, TypesGiveSloganIconAndGame) {
  std::vector<int64_t> opened;
  // The opener is shared by all views of this class, not held by this one.
  NODataView::setGameOpener([&](int64_t game) { opened.push_back(game); });
  auto view = std::make_shared<NODataView>(gfx::Rect{0, 0, 320, 400}, 1);
  view->updateView(1);
  EXPECT_EQ(view->labelText(), "来注快三，体验最高的中奖率！");
  EXPECT_EQ(view->iconName(), "205LotteryIcon.png");
  view->button()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  view->updateView(7);
  EXPECT_EQ(view->labelText(), "来注快三，体验最高的中奖率！") << "an unknown type keeps the texts";
  view->updateView(3);
  view->button()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(opened, (std::vector<int64_t>{205, 2}));
  // Cleared before the test returns, because the opener holds a reference to the local list.
  NODataView::setGameOpener(nullptr);
}

// Serves both kinds of header: the collapsing one reports its section number, the other only that
// it was tapped.
class Headers : public YRKLTCollapseViewSectionDelegate, public YRKLTTableSectionHeaderViewDelegate {
 public:
  std::vector<int64_t> sections;
  int clicks = 0;
  void collapseViewSection(YRKLTCollapseViewSection&, const std::shared_ptr<ui::TableView>&, int64_t section) override {
    sections.push_back(section);
  }
  void buttonClickWithOwnerInTableSectionHeaderView(YRKLTTableSectionHeaderView&) override { ++clicks; }
};

TEST(LotterySectionHeaders, TapsReportTheirSectionAndTheArrowTurns) {
  auto delegate = std::make_shared<Headers>();
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 320, 400});
  auto collapse = std::make_shared<YRKLTCollapseViewSection>(gfx::Rect{0, 0, 320, 40}, "赛事统计", table, 3);
  collapse->setDelegate(delegate);
  // The title starts at 40 and is 265 wide, so it ends at 305, 15 short of the right edge.
  EXPECT_EQ(collapse->titleLabel()->frame(), (gfx::Rect{40, 0, 320 - 55, 40}));
  collapse->button()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(delegate->sections, (std::vector<int64_t>{3}));

  fnd::ScopedVirtualClock clock;
  auto header = std::make_shared<YRKLTTableSectionHeaderView>(gfx::Rect{0, 0, 320, 36}, "方案详情");
  header->setDelegate(delegate);
  EXPECT_TRUE(header->isOpen());
  // The covering button is looked for among the subviews; if there were several, the last would be
  // taken.
  std::shared_ptr<ui::Button> cover;
  for (const auto& view : header->subviews())
    if (auto button = std::dynamic_pointer_cast<ui::Button>(view)) cover = button;
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->frame(), header->bounds()) << "the whole header is the button";
  cover->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(delegate->clicks, 1);
  header->setArrowDirection(false);
  EXPECT_FALSE(header->isOpen());
  // The open arrow is the untransformed picture and the closed one is turned, so the transform
  // alone tells the two apart.
  EXPECT_FALSE(header->arrowIV()->transform().isIdentity());
  header->setArrowDirection(true);
  EXPECT_TRUE(header->arrowIV()->transform().isIdentity());
}

}  // namespace LotteryViews_test
}  // namespace yrk

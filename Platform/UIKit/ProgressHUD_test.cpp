/*
 * Exercises the HUD, toasts, badge, popover, refresh controls and pickers in a real 320 x 480
 * window, and compares one composed page with a stored picture. HudTest supplies a fresh window
 * for each test. Most tests install a virtual clock and step it with events::advanceTime, so
 * time-outs and fades are checked just before and just after they are due. Small data sources and
 * delegates defined between the tests record callbacks or feed the views.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/ProgressHUD.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "Graphics/Font.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Badge.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Label.h"
#include "UIKit/PickerView.h"
#include "UIKit/Popover.h"
#include "UIKit/RefreshControl.h"
#include "UIKit/Render.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"

namespace ui {
namespace ProgressHUD_test {

using gfx::Point;
using gfx::Rect;

// The window is made key because some views are not told where to go: the toast test passes no
// view and still expects its toast in this window. The registry is reset on both sides, so windows
// of one test do not reach the next.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowRegistry::shared().reset();
    window = std::make_shared<Window>(Rect{0, 0, 320, 480});
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The shared centre outlives a test, so its toasts are cleared while the window still exists;
    // the run loop then gets a chance to finish work left over from the test.
    ToastCenter::shared().clear();
    window.reset();
    fnd::RunLoop::main().runUntilIdle(2);
    WindowRegistry::shared().reset();
  }
  std::shared_ptr<Window> window;
};

// ---------------------------------------------------------------- ProgressHUD

TEST_F(HudTest, HudHidesAfterItsTimeoutAndTheTimeoutCanBeCancelledOrReplaced) {
  // Declared first, so it is destroyed after the HUDs and other locals made below it.
  fnd::ScopedVirtualClock clock;
  auto page = std::make_shared<View>(Rect{0, 64, 320, 416});
  window->addSubview(page);

  auto hud = ProgressHUD::showHUDAddedTo(*page);
  hud->setLabelText("Loading");
  EXPECT_EQ(ProgressHUD::HUDForView(*page), hud);
  EXPECT_EQ(hud->frame(), page->bounds());
  EXPECT_TRUE(hud->indicator()->isAnimating());
  int hidden = 0;
  hud->setHiddenHandler([&] { ++hidden; });
  hud->hideAfterDelay(ProgressHUD::kDefaultTimeout);
  // 6.9 s lies just before the 7 s time-out and 7.1 s just after it. The hide is not animated, so
  // finishHide() runs inside the timer callback and the handler has counted by the time
  // advanceTime returns.
  events::advanceTime(6.9);
  EXPECT_TRUE(hud->isShowing());
  events::advanceTime(0.2);
  EXPECT_FALSE(hud->isShowing());
  EXPECT_EQ(hud->superview(), nullptr);
  EXPECT_EQ(hidden, 1);

  // The answer came in time: the time-out is cancelled and the HUD stays until hidden by hand.
  auto second = ProgressHUD::showHUDAddedTo(*page);
  second->hideAfterDelay(7);
  events::advanceTime(3);
  second->cancelHideAfterDelay();
  EXPECT_FALSE(second->hasPendingHide());
  // This brings the total to 13 s, well past the 7 s first asked for, so a timer that survived the
  // cancel would have hidden the HUD.
  events::advanceTime(10);
  EXPECT_TRUE(second->isShowing());
  // A later hideAfterDelay replaces the earlier one; show() drops a pending one.
  second->hideAfterDelay(1);
  // If the 1 s timer had survived, the HUD would be gone at 2 s. The 5 s timer still has 3 s to
  // run when show() drops it, and the 10 s step below would expose it.
  second->hideAfterDelay(5);
  events::advanceTime(2);
  EXPECT_TRUE(second->isShowing());
  second->show();
  events::advanceTime(10);
  EXPECT_TRUE(second->isShowing());
  EXPECT_TRUE(ProgressHUD::hideHUDForView(*page));
  // The first call took the HUD out of the page at once, so this one finds none.
  EXPECT_FALSE(ProgressHUD::hideHUDForView(*page));
}

TEST_F(HudTest, AnimatedHideFadesOutThenLeavesAndTakesTouchesMeanwhile) {
  fnd::ScopedVirtualClock clock;
  auto hud = ProgressHUD::showHUDAddedTo(*window);
  hud->setMode(ProgressHUDMode::Text);
  hud->setDimBackground(true);
  hud->setLabelText("Saved");
  // setMode only marks the layout as stale; the spinner is hidden when layoutSubviews runs, so the
  // layout is forced before the check.
  window->layoutIfNeeded();
  EXPECT_TRUE(hud->indicator()->isHidden());
  // A shown HUD blocks the page below.
  EXPECT_EQ(window->hitTest({10, 10}).get(), hud.get());

  bool gone = false;
  hud->setHiddenHandler([&] { gone = true; });
  hud->hideAfterDelay(1, true);
  // The timer fires at 1 s and starts the fade: isShowing() turns false right away, while the view
  // stays in the window until the fade's completion calls finishHide().
  events::advanceTime(1.1);
  EXPECT_FALSE(hud->isShowing());
  EXPECT_FALSE(gone);  // still fading
  EXPECT_EQ(hud->superview().get(), window.get());
  events::advanceTime(ProgressHUD::kFadeDuration + 0.1);
  // Gives a completion that waits on the run loop its turn.
  fnd::RunLoop::main().runUntilIdle(1);
  EXPECT_TRUE(gone);
  EXPECT_EQ(hud->superview(), nullptr);

  // Showing again while a fade runs keeps the HUD (the stale fade completion does nothing).
  window->addSubview(hud);
  // finishHide() detached the HUD, and show() refuses one without a superview, hence the
  // addSubview above. From here generation_ goes to 3, 4 and 5; the fade's completion holds 4 and
  // so does nothing.
  hud->show();
  hud->hide(true);
  hud->show();
  events::advanceTime(1);
  fnd::RunLoop::main().runUntilIdle(1);
  EXPECT_TRUE(hud->isShowing());
  EXPECT_EQ(hud->superview().get(), window.get());
  hud->hide();
}

// ---------------------------------------------------------------- Toast

TEST_F(HudTest, ToastsShowOneAfterAnotherForTheirOwnDurations) {
  fnd::ScopedVirtualClock clock;
  // A centre of its own, so the queue and the shownTexts() history hold only what this test adds.
  ToastCenter toasts;
  // Empty text and a zero duration are refused; neither shows up in the history checked further
  // down.
  EXPECT_FALSE(toasts.show("", 1.0));
  EXPECT_FALSE(toasts.show("no time", 0));
  EXPECT_TRUE(toasts.show("Order sent", ToastCenter::kShortDuration));
  EXPECT_TRUE(toasts.show("Network error", ToastCenter::kLongDuration, ToastPosition::Top));
  EXPECT_TRUE(toasts.show("Done", 1.5, ToastPosition::Center));
  EXPECT_EQ(toasts.currentText(), "Order sent");
  EXPECT_EQ(toasts.queuedTexts(), (std::vector<std::string>{"Network error", "Done"}));
  ASSERT_TRUE(toasts.currentToast());
  EXPECT_EQ(toasts.currentToast()->superview().get(), window.get());
  // 240 is half the window's height, so the toast has to start in the lower half.
  EXPECT_GT(toasts.currentToast()->frame().origin.y, 240);  // bottom
  // Unlike the HUD, a toast must not take the touches meant for the page.
  EXPECT_FALSE(toasts.currentToast()->isUserInteractionEnabled());

  // Each toast's time starts when it appears, not when it was queued: the first gives way between
  // 0.9 and 1.1 s, the second between 2.9 and 3.1 s, and the third, lasting 1.5 s, is gone by 4.7
  // s.
  events::advanceTime(0.9);
  EXPECT_EQ(toasts.currentText(), "Order sent");
  events::advanceTime(0.2);  // 1.1
  EXPECT_EQ(toasts.currentText(), "Network error");
  EXPECT_LT(toasts.currentToast()->frame().origin.y, 100);  // top
  events::advanceTime(1.8);  // 2.9
  EXPECT_EQ(toasts.currentText(), "Network error");
  events::advanceTime(0.2);  // 3.1
  EXPECT_EQ(toasts.currentText(), "Done");
  // Keeps the view past its removal, so its superview can still be checked.
  auto last = toasts.currentToast();
  events::advanceTime(1.6);
  EXPECT_EQ(toasts.currentText(), "");
  EXPECT_EQ(last->superview(), nullptr);
  EXPECT_EQ(toasts.shownTexts(), (std::vector<std::string>{"Order sent", "Network error", "Done"}));

  // A queued toast whose page went away is skipped.
  auto page = std::make_shared<View>(Rect{0, 0, 320, 480});
  window->addSubview(page);
  toasts.show("first", 1.0);
  // Has to wait behind "first", so that its page can vanish while it is still queued.
  toasts.show("for the page", 1.0, ToastPosition::Bottom, page);
  toasts.show("after", 1.0);
  page->removeFromSuperview();
  // Removal takes the page out of the window and reset() drops the test's own reference, so the
  // page is gone when its toast's turn comes.
  page.reset();
  events::advanceTime(1.1);
  EXPECT_EQ(toasts.currentText(), "after");
}

// ---------------------------------------------------------------- Badge

TEST_F(HudTest, BadgeTexts) {
  struct Case {
    int64_t count, max;
    const char* text;
  };
  // Covers the edges: zero and negative counts give no text, a count equal to the limit is written
  // out, one above it gets the plus sign, and a limit of 0 means no limit.
  for (const Case& c : {Case{0, 99, ""}, Case{-3, 99, ""}, Case{1, 99, "1"}, Case{99, 99, "99"}, Case{100, 99, "99+"},
                        Case{1000, 999, "999+"}, Case{12345, 0, "12345"}})
    EXPECT_EQ(BadgeView::textForCount(c.count, c.max), c.text) << c.count << "/" << c.max;

  auto badge = std::make_shared<BadgeView>();
  badge->setCenter({100, 100});
  EXPECT_FALSE(badge->isShowing());
  badge->setCount(150);
  EXPECT_TRUE(badge->isShowing());
  EXPECT_EQ(badge->text(), "99+");
  EXPECT_GT(badge->bounds().size.width, BadgeView::kHeight);  // widens for three characters
  EXPECT_EQ(badge->center(), (Point{100, 100}));
  // The badge keeps the real count of 150 and not the shortened text, so a higher limit brings the
  // number back.
  badge->setMaxCount(999);
  EXPECT_EQ(badge->text(), "150");
  // The dot replaces the text and shrinks the badge, yet the badge still counts as showing.
  badge->setShowsDot(true);
  EXPECT_EQ(badge->text(), "");
  EXPECT_EQ(badge->bounds().size.width, BadgeView::kDotSize);
  EXPECT_TRUE(badge->isShowing());
  badge->setShowsDot(false);
  badge->setCount(0);
  EXPECT_FALSE(badge->isShowing());
}

// ---------------------------------------------------------------- Popover

struct PopoverLog : PopoverDelegate {
  int dismissed = 0;
  // The answer given to a tap outside; the test switches it to try a refusal and then a dismissal
  // with the same tap.
  bool allow = true;
  bool popoverShouldDismiss(Popover&) override { return allow; }
  void popoverDidDismiss(Popover& p) override {
    // The popover must already report itself as hidden when the delegate hears of it.
    EXPECT_FALSE(p.isVisible());
    ++dismissed;
  }
};

TEST_F(HudTest, PopoverIsDismissedByATapOnTheOverlayOnly) {
  fnd::ScopedVirtualClock clock;
  auto page = std::make_shared<View>(Rect{0, 64, 320, 416});
  window->addSubview(page);
  auto content = std::make_shared<View>(Rect{0, 0, 160, 120});
  PopoverLog log;
  auto popover = std::make_shared<Popover>(content);
  popover->setDelegate(&log);
  std::weak_ptr<Popover> weak = popover;

  ASSERT_TRUE(popover->presentFromRect({250, 10, 60, 30}, *page));
  EXPECT_FALSE(popover->presentFromRect({0, 0, 10, 10}, *page));
  popover.reset();  // a shown popover keeps itself
  ASSERT_FALSE(weak.expired());
  // Locked just for the next checks and released again below. After that the popover is its own
  // only owner, so the expired weak pointer at the end shows that dismissing let go of it.
  auto shown = weak.lock();
  EXPECT_EQ(shown->direction(), PopoverDirection::Down);
  // Below the anchor (window y 74..104), kept inside the window on the right.
  Rect f = content->convertRectToView(content->bounds(), window.get());
  // Centred on the anchor, x would be 250 + 30 - 80 = 200, which is clamped to 320 - 160 = 160.
  // The anchor ends at window y 104, and the gap of 4 gives 108.
  EXPECT_EQ(f, (Rect{160, 108, 160, 120}));
  shown.reset();

  events::tap(*window, {200, 150});  // on the content
  EXPECT_EQ(log.dismissed, 0);
  log.allow = false;
  events::tap(*window, {20, 400});  // outside, refused
  EXPECT_EQ(log.dismissed, 0);
  log.allow = true;
  events::tap(*window, {20, 400});
  EXPECT_EQ(log.dismissed, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(content->superview(), nullptr);

  // No room below: the content goes above the anchor.
  auto up = std::make_shared<Popover>(content);
  // The anchor spans window y 444 to 474. Below it the content would end at 478 + 120 = 598, past
  // 480; above it the content starts at 444 - 4 - 120 = 320, which fits.
  ASSERT_TRUE(up->presentFromRect({10, 380, 60, 30}, *page));
  EXPECT_EQ(up->direction(), PopoverDirection::Up);
  EXPECT_LT(content->convertRectToView(content->bounds(), window.get()).origin.y, 444);
  up->dismiss();
  // A view that is in no window cannot present.
  EXPECT_FALSE(std::make_shared<Popover>(content)->presentFromRect({0, 0, 1, 1}, *std::make_shared<View>()));
}

// ---------------------------------------------------------------- pull to refresh / load more

struct Rows : TableViewDataSource {
  // Enough rows to make the table scroll by more than 100 points, which the load-more part
  // asserts.
  int64_t rows = 30;
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return rows; }
  TableViewCellPtr cellForRowAtIndexPath(TableView&, const IndexPath&) override {
    return std::make_shared<TableViewCell>();
  }
};

struct Forwarder : TableViewDelegate {
  // Neither pointer is checked or owned: both must be set before the table first scrolls and stay
  // valid while it does.
  RefreshControl* refresh = nullptr;
  LoadMoreControl* more = nullptr;
  void scrollViewDidScroll(ScrollView& sv) override {
    refresh->scrollViewDidScroll(sv);
    more->scrollViewDidScroll(sv);
  }
  void scrollViewWillEndDragging(ScrollView& sv, Point, Point* target) override {
    refresh->scrollViewWillEndDragging(sv, target);
  }
};

TEST_F(HudTest, PullToRefreshFollowsTheDragAndLoadMoreFiresAtTheBottom) {
  fnd::ScopedVirtualClock clock;
  auto table = std::make_shared<TableView>(Rect{0, 0, 320, 480});
  auto rows = std::make_shared<Rows>();
  auto forward = std::make_shared<Forwarder>();
  table->setDataSource(rows);
  table->setTableDelegate(forward);
  window->addSubview(table);
  table->reloadData();
  table->layoutIfNeeded();
  auto refresh = std::make_shared<RefreshControl>();
  auto more = std::make_shared<LoadMoreControl>();
  forward->refresh = refresh.get();
  forward->more = more.get();
  refresh->attachTo(*table);
  more->attachTo(*table);
  int refreshes = 0, loads = 0;
  refresh->addTarget([&](Control&, const Event*) { ++refreshes; }, ControlEvents::ValueChanged);
  more->addTarget([&](Control&, const Event*) { ++loads; }, ControlEvents::ValueChanged);

  // A short pull stays idle and springs back without refreshing.
  table->beginDrag({160, 100});
  // The finger moves 50 points, so the table goes about 25 past its top, too little to turn
  // Pulling.
  table->dragTo({160, 150});
  EXPECT_EQ(refresh->refreshState(), RefreshState::Idle);
  table->endDrag({0, 0});
  events::advanceTime(1);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(table->contentOffset().y, 0);

  // A long pull turns Pulling, back to Idle when pushed back, Pulling again, and the release refreshes.
  table->beginDrag({160, 100});
  table->dragTo({160, 300});  // 100 points past the top (half the finger's way)
  EXPECT_EQ(refresh->refreshState(), RefreshState::Pulling);
  EXPECT_EQ(refresh->statusText(), "Release to refresh");
  // The state follows the current pull in both directions; what counts for a refresh is the state
  // at the moment of release.
  table->dragTo({160, 150});
  EXPECT_EQ(refresh->refreshState(), RefreshState::Idle);
  table->dragTo({160, 300});
  table->endDrag({0, 0});
  EXPECT_EQ(refresh->refreshState(), RefreshState::Refreshing);
  EXPECT_EQ(refreshes, 1);
  events::advanceTime(1);
  // After the spring-back the table rests at minus the control's height instead of 0, which keeps
  // the control in view until endRefreshing().
  EXPECT_EQ(table->contentOffset().y, -RefreshControl::kHeight);  // held open
  refresh->endRefreshing();
  EXPECT_EQ(refresh->refreshState(), RefreshState::Idle);
  EXPECT_EQ(table->contentInset().top, 0);
  EXPECT_EQ(table->contentOffset().y, 0);

  // From code: no action, inset kept until the end.
  refresh->beginRefreshing();
  EXPECT_EQ(table->contentInset().top, RefreshControl::kHeight);
  refresh->endRefreshing();
  // Still 1 from the drag: beginRefreshing() from code does not send ValueChanged.
  EXPECT_EQ(refreshes, 1);

  // Scrolling to the end loads more once until endLoading.
  const double bottom = table->contentSize().height - table->bounds().size.height;
  ASSERT_GT(bottom, 100);
  table->setContentOffset({0, bottom - 100});
  EXPECT_EQ(loads, 0);
  table->setContentOffset({0, bottom});
  // Scrolls further while a load is already running; this must not send a second action.
  table->setContentOffset({0, bottom + 10});
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(more->isLoading());
  more->endLoading();
  more->setHasMore(false);
  // Back at the end and no longer loading, but with nothing more to fetch, so the count stays at
  // 1.
  table->setContentOffset({0, bottom});
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(more->statusText(), "No more");
}

// ---------------------------------------------------------------- pickers

struct Columns : PickerViewDataSource, PickerViewDelegate {
  // Two components of different length, three and five rows, so that mixing up their indices would
  // show.
  std::vector<std::vector<std::string>> cols{{"SH", "SZ", "HK"}, {"1", "5", "15", "30", "60"}};
  std::vector<std::string> log;
  int64_t numberOfComponentsInPickerView(PickerView&) override { return int64_t(cols.size()); }
  int64_t pickerViewNumberOfRowsInComponent(PickerView&, int64_t c) override { return int64_t(cols[size_t(c)].size()); }
  std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int64_t r, int64_t c) override {
    return cols[size_t(c)][size_t(r)];
  }
  void pickerViewDidSelectRowInComponent(PickerView&, int64_t r, int64_t c) override {
    // Logged as component:title, so "1:30" means the row "30" in the second component.
    log.push_back(std::to_string(c) + ":" + cols[size_t(c)][size_t(r)]);
  }
};

TEST_F(HudTest, PickerSelectsFromCodeAndByTaps) {
  fnd::ScopedVirtualClock clock;
  Columns data;
  auto picker = std::make_shared<PickerView>(Rect{0, 200, 320, 160});
  picker->setDataSource(&data);
  picker->setDelegate(&data);
  window->addSubview(picker);
  EXPECT_EQ(picker->numberOfComponents(), 2);
  EXPECT_EQ(picker->selectedRowInComponent(1), 0);
  // There are just two components, so an index of 7 yields -1.
  EXPECT_EQ(picker->selectedRowInComponent(7), -1);
  // Row 9 of five rows becomes row 4, the last.
  picker->selectRow(9, 1);  // clamped
  EXPECT_EQ(picker->selectedRowInComponent(1), 4);
  EXPECT_TRUE(data.log.empty());  // code does not tell the delegate
  picker->selectRow(2, 1);

  // Each component is 160 wide; rows are 32 high around the middle row (y 64..96 of the picker).
  events::tap(*window, {240, 200 + 64 + 32 + 10});  // the row below "15"
  EXPECT_EQ(picker->selectedRowInComponent(1), 3);
  // y is 22 within the picker, two rows above the middle one. Row 0 minus 2 is clamped to 0, and
  // the delegate is still told, which is why "0:SH" appears in the log.
  events::tap(*window, {80, 200 + 64 - 32 - 10});  // above the first row: stays on it
  EXPECT_EQ(picker->selectedRowInComponent(0), 0);
  EXPECT_EQ(data.log, (std::vector<std::string>{"1:30", "0:SH"}));
  EXPECT_EQ(picker->titleForRow(2, 0), "HK");

  // Fewer rows after a reload: the selection is clamped.
  data.cols[1] = {"1", "5"};
  // Row 3 no longer exists among two rows, so the selection drops to row 1.
  picker->reloadComponent(1);
  EXPECT_EQ(picker->selectedRowInComponent(1), 1);
}

TEST_F(HudTest, DatePickerClampsAndRunsModallyUntilDoneOrCancel) {
  // Fixes the local zone at UTC+8 so the displayed texts do not depend on the machine; the
  // destructor restores it even when an ASSERT leaves the test early.
  struct ZoneGuard {
    ZoneGuard() { fnd::TimeZone::setLocal(fnd::TimeZone::fixed(8 * 3600)); }
    ~ZoneGuard() { fnd::TimeZone::setLocal(std::nullopt); }
  } zone;
  auto picker = std::make_shared<DatePicker>();
  const fnd::Date min(1765843200);  // 2025-12-16 00:00 UTC
  picker->setMinimumDate(min);
  picker->setMaximumDate(min + 86400 * 30);
  int changes = 0;
  picker->addTarget([&](Control&, const Event*) { ++changes; }, ControlEvents::ValueChanged);
  picker->setDate(min - 5000);
  EXPECT_EQ(picker->date(), min);
  // 100 days ahead is cut to the maximum of 30. This is the first change counted: setDate from
  // code, used above, sends no action.
  picker->userSelectDate(min + 86400 * 100);
  EXPECT_EQ(picker->date(), min + 86400 * 30);
  EXPECT_EQ(changes, 1);
  picker->userSelectDate(min + 86400 * 40);  // clamped to the same date: no change
  EXPECT_EQ(changes, 1);
  picker->setDate(min + 3600 + 59);  // seconds dropped
  EXPECT_EQ(picker->date(), min + 3600);
  picker->setDatePickerMode(DatePickerMode::DateAndTime);
  // One hour past midnight UTC is 09:00 in the fixed zone.
  EXPECT_EQ(picker->displayText(), "2025-12-16 09:00");
  picker->setDatePickerMode(DatePickerMode::Time);
  EXPECT_EQ(picker->displayText(), "09:00");

  // Answered from a timer inside the nested run: the person turns the wheel and taps Done.
  bool sawSheet = false;
  // Scheduled before runModal(), which does not return until the sheet is answered, so nothing
  // after that call could press a button. No virtual clock is installed here, as the test body
  // could not advance it while blocked.
  auto timer = fnd::Timer::scheduledTimer(0.01, false, [&](fnd::Timer&) {
    auto sheet = PickerSheet::current();
    sawSheet = sheet && sheet->isVisible() && sheet->picker() == picker;
    if (!sheet) return;
    picker->userSelectDate(min + 7200);
    auto done = sheet->window()->viewWithIdentifier("sheet.done");
    // Sends the action a tap on the button would send, without going through touch positions.
    std::dynamic_pointer_cast<Control>(done)->sendActionsForControlEvents(ControlEvents::TouchUpInside);
  });
  auto chosen = picker->runModal();
  EXPECT_TRUE(sawSheet);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, min + 7200);
  // The modal run must hand the picker back without a parent.
  EXPECT_EQ(picker->superview(), nullptr);

  // Cancelled: nothing is chosen.
  auto timer2 = fnd::Timer::scheduledTimer(0.01, false, [&](fnd::Timer&) { PickerSheet::current()->cancel(); });
  // The result is an optional that stays empty on cancel, although the picker itself still holds a
  // date.
  EXPECT_FALSE(picker->runModal());
}

// ---------------------------------------------------------------- picture

TEST_F(HudTest, HudAndToastOverAPageGolden) {
  // Time does not move unless a test advances it, so the 2 s toast cannot run out before the
  // picture is taken.
  fnd::ScopedVirtualClock clock;
  auto page = std::make_shared<View>(Rect{0, 0, 320, 480});
  page->setBackgroundColor(gfx::Color::fromWhite(0.93));
  for (int i = 0; i < 8; ++i) {
    auto row = std::make_shared<Label>(Rect{16, 20 + 50.0 * i, 288, 40});
    row->setText("600" + std::to_string(100 + i) + "   12." + std::to_string(10 + i) + "   +1.2%");
    row->setBackgroundColor(gfx::Color::white());
    page->addSubview(row);
  }
  window->addSubview(page);
  auto badge = std::make_shared<BadgeView>();
  // Above the default limit of 99, so the picture shows "99+".
  badge->setCount(120);
  badge->setCenter({290, 20});
  page->addSubview(badge);
  // Not animated, so the HUD is at full alpha at once and no fade shows in the picture.
  auto hud = ProgressHUD::showHUDAddedTo(*page);
  hud->setDimBackground(true);
  hud->setLabelText("Loading...");
  ToastCenter toasts;
  toasts.show("Order sent", 2.0, ToastPosition::Bottom, page);
  gfx::Image img = renderToImage(*window, 1);
  EXPECT_TRUE(gfx::test::matchesGolden(
      img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "hud_page.png", 8, 0.01));
  // TearDown clears only the shared centre, so this local one is cleared here.
  toasts.clear();
  hud->hide();
}

}  // namespace ProgressHUD_test
}  // namespace ui

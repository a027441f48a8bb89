/*
 * Shows wheels of rows that a finger drags, flings or taps, builds a date chooser from them, and
 * presents either in a modal sheet. Touches write a wheel's fractional position; on release a
 * target row is worked out and one shared timer moves the wheel there. At rest the selection is
 * stored and the delegate told. The date chooser is data source and delegate of its own wheels: a
 * settled row becomes a clamped date, which sets the wheels again. The row, selection and wheel
 * arrays are indexed by component and must keep equal lengths.
 */
#include "UIKit/PickerView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "UIKit/Base.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"

namespace ui {

namespace picker_view_detail {
constexpr int kShownRows = 2 * PickerView::kRowsAround + 1;
// Affects just how smooth a turn looks: positions come from elapsed time, so a late tick does not
// slow a wheel down.
constexpr double kTickInterval = 1.0 / 60;
// A turning wheel this close (points) to its row stops there.
constexpr double kRestDistance = 0.5;
// Snapping to the nearest row after a slow release, and back from beyond the ends, is quicker
// than the wheel's own slowing down.
constexpr double kSnapRate = 0.99;
// The finger's speed is measured over its moves of this last stretch (seconds).
constexpr double kVelocityWindow = 0.1;
// Weak, so that it does not keep a sheet alive: current() answers null once the last owner has let
// go.
std::weak_ptr<PickerSheet> gCurrentSheet;
}  // namespace picker_view_detail

// ---------------------------------------------------------------- PickerView

PickerView::PickerView(const gfx::Rect& frame) : View(frame) {
  setBackgroundColor(gfx::Color::white());
  setClipsToBounds(true);
}

PickerView::~PickerView() {
  // The run loop was handed the timer too, so it has to be stopped here and not just released.
  if (timer_) timer_->invalidate();
}

int64_t PickerView::numberOfRowsInComponent(int64_t component) const {
  // An index out of range answers 0, which lets the other methods use a positive count as their
  // bounds check before they index selected_ and wheels_.
  return component >= 0 && component < numberOfComponents() ? rows_[size_t(component)] : 0;
}

int64_t PickerView::selectedRowInComponent(int64_t component) const {
  return numberOfRowsInComponent(component) > 0 ? selected_[size_t(component)] : -1;
}

double PickerView::positionInComponent(int64_t component) const {
  return numberOfRowsInComponent(component) > 0 ? wheels_[size_t(component)].position : -1;
}

bool PickerView::isMoving(int64_t component) const {
  return numberOfRowsInComponent(component) > 0 && wheels_[size_t(component)].phase != Phase::Rest;
}

bool PickerView::isMoving() const {
  for (int64_t c = 0; c < numberOfComponents(); ++c)
    if (isMoving(c)) return true;
  return false;
}

void PickerView::setShowsSelectionIndicator(bool on) {
  if (on == showsSelectionIndicator_) return;
  showsSelectionIndicator_ = on;
  setNeedsDisplay();
}

// The selection changes at once, even when the wheel still has to turn there, and the delegate is
// not told. A row out of range goes to the nearest end.
void PickerView::selectRow(int64_t row, int64_t component, bool animated) {
  const int64_t n = numberOfRowsInComponent(component);
  if (n <= 0) return;
  row = std::clamp<int64_t>(row, 0, n - 1);
  selected_[size_t(component)] = row;
  Wheel& w = wheels_[size_t(component)];
  // A finger holding this wheel loses it; otherwise its next move would drag the wheel away from
  // the chosen row.
  if (tracking_.component == component) tracking_ = Tracking{};
  if (animated && w.position != double(row)) {
    startTurning(component, row, picker_view_detail::kSnapRate, false);
  } else {
    w.position = double(row);
    w.phase = Phase::Rest;
  }
  setNeedsLayout();
}

void PickerView::reloadAllComponents() {
  const int64_t count = dataSource_ ? std::max<int64_t>(0, dataSource_->numberOfComponentsInPickerView(*this)) : 0;
  // The three arrays get the same length before a component is reloaded. selected_ keeps its old
  // entries, so that reloadComponent can hold on to a selection that still fits.
  rows_.assign(size_t(count), 0);
  selected_.resize(size_t(count), 0);
  wheels_.resize(size_t(count));
  if (tracking_.component >= count) tracking_ = Tracking{};
  for (int64_t c = 0; c < count; ++c) reloadComponent(c);
  setNeedsLayout();
}

void PickerView::reloadComponent(int64_t component) {
  if (component < 0 || component >= numberOfComponents() || !dataSource_) return;
  const int64_t n = std::max<int64_t>(0, dataSource_->pickerViewNumberOfRowsInComponent(*this, component));
  rows_[size_t(component)] = n;
  int64_t& sel = selected_[size_t(component)];
  // Row 30 becomes row 27 when just 28 rows come back. An empty component stores 0 here, while
  // selectedRowInComponent reports -1 for it.
  sel = n > 0 ? std::clamp<int64_t>(sel, 0, n - 1) : 0;
  // Other rows: the wheel stops on the selection (a finger on it lets go of it).
  wheels_[size_t(component)] = Wheel{double(sel)};
  if (tracking_.component == component) tracking_ = Tracking{};
  setNeedsLayout();
}

std::string PickerView::titleForRow(int64_t row, int64_t component) const {
  if (row < 0 || row >= numberOfRowsInComponent(component)) return {};
  // Without a delegate, or when it has no title for the row, the row number is shown.
  if (delegate_)
    if (auto t = delegate_->pickerViewTitleForRowForComponent(const_cast<PickerView&>(*this), row, component)) return *t;
  return std::to_string(row);
}

gfx::Size PickerView::sizeThatFits(gfx::Size size) const {
  return {size.width > 0 ? size.width : 320, kRowHeight * picker_view_detail::kShownRows};
}

void PickerView::layoutSubviews() {
  // Labels are reused (adding views here would ask for another layout pass). A wheel at a
  // fractional position shows one more row, partly, at each edge.
  const gfx::Rect b = bounds();
  const int64_t count = numberOfComponents();
  const double middle = (b.size.height - kRowHeight) / 2;
  // In a view five rows tall, middle is two row heights and reach is 3: a wheel at 10 lays out
  // rows 7 to 13, one at 10.4 rows 8 to 13. That takes up to 2*3 + 1 = 7 labels.
  const double reach = middle / kRowHeight + 1;  // rows from the band to beyond the edge
  // Enough labels for every row a wheel of this height shows, above and below alike.
  const size_t perComponent = std::max(2 * size_t(kRowsAround) + 3, 2 * size_t(std::max(0.0, std::ceil(reach))) + 1);
  const size_t needed = size_t(count) * perComponent;
  // The pool grows when needed and does not shrink; labels left over stay hidden.
  while (labels_.size() < needed) {
    auto label = std::make_shared<Label>();
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    addSubview(label);
    labels_.push_back(label);
  }
  // Hiding them first means that a label not used in this pass cannot show a row that has scrolled
  // away.
  for (auto& l : labels_) l->setHidden(true);
  if (count == 0) return;
  const double colWidth = b.size.width / double(count);
  size_t next = 0;
  for (int64_t c = 0; c < count; ++c) {
    const int64_t n = rows_[size_t(c)];
    if (n <= 0) continue;
    const double pos = wheels_[size_t(c)].position;
    const int64_t first = std::max<int64_t>(0, int64_t(std::ceil(pos - reach)));
    const int64_t last = std::min<int64_t>(n - 1, int64_t(std::floor(pos + reach)));
    // Each wheel with rows owns a block of perComponent labels. Moving next to the block's end,
    // even when fewer were used, keeps a wheel near its ends from shifting the labels of the
    // wheels after it.
    const size_t end = next + perComponent;
    for (int64_t row = first; row <= last && next < end; ++row) {
      const double d = double(row) - pos;
      // At most one row is the centre. Exactly halfway, as with a wheel at 10.5, neither row 10
      // nor row 11 is.
      const bool centre = std::abs(d) < 0.5;
      auto& label = labels_[next++];
      label->setFrame({colWidth * double(c), middle + d * kRowHeight, colWidth, kRowHeight});
      label->setText(titleForRow(row, c));
      label->setFont(centre ? gfx::Font::boldSystemFont(18) : gfx::Font::systemFont(16));
      label->setTextColor(centre ? gfx::Color::black() : gfx::Color::darkGray());
      // Rows fade with their distance from the band, as on a wheel turning away.
      label->setAlpha(std::max(0.2, 1 - 0.3 * std::abs(d)));
      label->setHidden(false);
    }
    next = end;
  }
}

void PickerView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (!showsSelectionIndicator_ || numberOfComponents() == 0) return;
  const gfx::Rect b = bounds();
  const double middle = (b.size.height - kRowHeight) / 2;
  ctx.setFillColor(gfx::Color::fromWhite(0.95));
  ctx.fillRect({0, middle, b.size.width, kRowHeight});
  ctx.setFillColor(gfx::Color::fromWhite(0.78));
  ctx.fillRect({0, middle, b.size.width, 0.5});
  ctx.fillRect({0, middle + kRowHeight - 0.5, b.size.width, 0.5});
}

int64_t PickerView::componentAt(gfx::Point p) const {
  const int64_t count = numberOfComponents();
  if (count == 0 || bounds().size.width <= 0) return -1;
  // In a view 300 wide with three wheels, x = 150 gives 1. The right edge, x = 300, would give 3
  // and is clamped to 2; a point left of the view gives 0.
  return std::clamp<int64_t>(int64_t(p.x / (bounds().size.width / double(count))), 0, count - 1);
}

// Beyond the ends a wheel follows the finger at half the distance: with 10 rows, -2 becomes -1 and
// 12 becomes 9 + 3/2 = 10.5.
double PickerView::rubberBand(double position, int64_t rows) const {
  const double last = double(std::max<int64_t>(rows - 1, 0));
  if (position < 0) return position / 2;
  if (position > last) return last + (position - last) / 2;
  return position;
}

void PickerView::startTurning(int64_t component, int64_t target, double rate, bool tellDelegate) {
  Wheel& w = wheels_[size_t(component)];
  w.phase = Phase::Turning;
  // Starting from the present position lets a wheel that is already turning take a new target
  // without a jump.
  w.from = w.position;
  w.target = target;
  w.startTime = fnd::Clock::monotonic();
  w.rate = rate;
  w.tellDelegate = tellDelegate;
  // One timer serves all the wheels, so a running one is left as it is.
  if (timer_) return;
  // Weak, so that the timer's callback does not keep the picker alive.
  std::weak_ptr<PickerView> weak = sharedAs<PickerView>();
  timer_ = fnd::Timer::create(picker_view_detail::kTickInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->tick();
  });
  fnd::RunLoop::main().addTimer(timer_, fnd::kRunLoopCommonModes);
}

void PickerView::tick() {
  const double now = fnd::Clock::monotonic();
  bool turning = false;
  // The count is read again on each pass and w is not used after comeToRest, because the delegate
  // called there may reload the components.
  for (int64_t c = 0; c < numberOfComponents(); ++c) {
    Wheel& w = wheels_[size_t(c)];
    if (w.phase != Phase::Turning) continue;
    // The distance left shrinks by the rate every millisecond.
    const double left = std::pow(w.rate, (now - w.startTime) * 1000);
    const double p = double(w.target) - (double(w.target) - w.from) * left;
    if (std::abs(double(w.target) - p) * kRowHeight < picker_view_detail::kRestDistance) {
      comeToRest(c);  // may call out: the picker may have changed
      continue;
    }
    w.position = p;
    turning = true;
  }
  setNeedsLayout();
  // isMoving is asked as well because the delegate may have started a turn on a wheel this pass
  // had already gone by. Stopping the timer then would leave that wheel stuck between rows.
  if (!turning && !isMoving()) {
    if (timer_) timer_->invalidate();
    timer_.reset();
  }
}

void PickerView::comeToRest(int64_t component) {
  Wheel& w = wheels_[size_t(component)];
  w.position = double(w.target);
  w.phase = Phase::Rest;
  setNeedsLayout();
  int64_t& sel = selected_[size_t(component)];
  // Compared before the selection is overwritten: a wheel that settles on the row it already had
  // reports nothing.
  const bool tell = w.tellDelegate && sel != w.target;
  sel = w.target;
  w.tellDelegate = false;
  // Comes last, since the delegate may reload the picker and so leave w and sel dangling.
  if (tell && delegate_) delegate_->pickerViewDidSelectRowInComponent(*this, sel, component);
}

// Lets go of the wheel and sends it to a row. A cancelled touch counts as having no speed, but its
// wheel still settles on the nearest row and reports a change.
void PickerView::endTracking(bool lifted) {
  const Tracking t = std::move(tracking_);
  // Cleared before anything can call out, so the delegate finds no finger on the wheel.
  tracking_ = Tracking{};
  if (t.component < 0 || t.component >= numberOfComponents()) return;
  const int64_t n = rows_[size_t(t.component)];
  Wheel& w = wheels_[size_t(t.component)];
  if (n <= 0) return;
  // Rows per millisecond, positive towards later rows (a finger moving up).
  double velocity = 0;
  if (lifted && t.samples.size() >= 2) {
    const auto& a = t.samples.front();
    const auto& b = t.samples.back();
    // Screen y grows downwards, hence the minus: from y 200 to 100 in 0.1 s is 1000 points per
    // second towards later rows, then divided into rows per millisecond.
    if (b.first > a.first) velocity = -(b.second - a.second) / (b.first - a.first) / kRowHeight / 1000;
  }
  const double last = double(n - 1);
  double rate = kDecelerationRate;
  double end = w.position;
  // A wheel pulled past an end ignores the finger's speed; the clamp below brings it back to that
  // end.
  if (w.position < 0 || w.position > last) {
    rate = picker_view_detail::kSnapRate;
  } else {
    // The sum of a speed that shrinks by the rate every millisecond. Were the rate 0.998, -log
    // would be about 0.002, and 0.01 rows per millisecond would coast 5 rows. tick follows the
    // same curve, so the wheel leaves the finger at about the finger's speed.
    end = w.position + velocity / -std::log(rate);
    if (std::abs(end - w.position) < 0.5) rate = picker_view_detail::kSnapRate;
  }
  // Clamped before rounding, so the target is an existing row: with 10 rows, an end of 12.3 gives
  // row 9.
  const int64_t target = int64_t(std::lround(std::clamp(end, 0.0, last)));
  // Already close enough to rest: settle now, without a timer, and still tell the delegate if the
  // row is new.
  if (std::abs(double(target) - w.position) * kRowHeight < picker_view_detail::kRestDistance) {
    w.target = target;
    w.tellDelegate = true;
    comeToRest(t.component);
    return;
  }
  startTurning(t.component, target, rate, true);
}

void PickerView::touchesBegan(const TouchSet& touches, const Event*) {
  // One finger at a time: a second one is ignored until the first is let go.
  if (touches.empty() || tracking_.touch) return;
  const Touch& touch = *touches.front();
  const gfx::Point p = touch.locationInView(this);
  const int64_t c = componentAt(p);
  if (c < 0 || rows_[size_t(c)] <= 0) return;
  Wheel& w = wheels_[size_t(c)];
  tracking_.touch = &touch;
  tracking_.component = c;
  tracking_.startY = p.y;
  tracking_.samples.push_back({touch.timestamp(), p.y});
  // Leaving the Turning phase makes tick pass this wheel over, so it stays under the finger.
  if (w.phase == Phase::Turning) {
    // Caught: the wheel stops under the finger; what it was turning for is decided anew.
    w.phase = Phase::Dragged;
    tracking_.caughtTurning = true;
  }
  tracking_.startPosition = w.position;
}

void PickerView::touchesMoved(const TouchSet& touches, const Event*) {
  for (const auto& touch : touches) {
    if (touch.get() != tracking_.touch) continue;
    const double y = touch->locationInView(this).y;
    // Small movements keep the touch a tap. Once past the slop, the whole way from startY counts.
    if (!tracking_.dragging && std::abs(y - tracking_.startY) < kDragSlop) return;
    tracking_.dragging = true;
    const int64_t c = tracking_.component;
    Wheel& w = wheels_[size_t(c)];
    w.phase = Phase::Dragged;
    // Worked out from where the drag began and not from the last position, so the halving beyond
    // the ends is not applied twice. A finger moving down leads to earlier rows.
    w.position = rubberBand(tracking_.startPosition - (y - tracking_.startY) / kRowHeight, rows_[size_t(c)]);
    const double now = touch->timestamp();
    tracking_.samples.push_back({now, y});
    auto& s = tracking_.samples;
    while (s.size() > 2 && now - s.front().first > picker_view_detail::kVelocityWindow) s.erase(s.begin());
    setNeedsLayout();
  }
}

void PickerView::touchesEnded(const TouchSet& touches, const Event*) {
  for (const auto& touch : touches) {
    if (touch.get() != tracking_.touch) continue;
    // A caught wheel may stand between two rows, so it has to settle even when the finger did not
    // move. Otherwise the touch is a tap.
    if (tracking_.dragging || tracking_.caughtTurning) {
      // A finger that rested before lifting has no speed left.
      const double now = touch->timestamp();
      auto& s = tracking_.samples;
      if (!s.empty() && now - s.back().first > picker_view_detail::kVelocityWindow) s.clear();
      endTracking(true);
    } else {
      tracking_ = Tracking{};
      tapAt(touch->locationInView(this));
    }
    return;
  }
}

void PickerView::touchesCancelled(const TouchSet& touches, const Event*) {
  for (const auto& touch : touches) {
    if (touch.get() != tracking_.touch) continue;
    // A cancelled tap selects nothing, but a wheel that was moved or caught must not be left
    // between rows.
    if (tracking_.dragging || tracking_.caughtTurning) endTracking(false);
    else tracking_ = Tracking{};
    return;
  }
}

void PickerView::tapAt(gfx::Point p) {
  const gfx::Rect b = bounds();
  if (!b.contains(p)) return;
  const int64_t component = componentAt(p);
  if (component < 0) return;
  const int64_t sel = selectedRowInComponent(component);
  if (sel < 0) return;
  const double middle = (b.size.height - kRowHeight) / 2;
  // Rows away from the band: 0 inside it, 1 just below, -1 just above. floor matters there, as
  // cutting -0.2 to 0 would take a tap above the band for one inside it.
  const int64_t offset = int64_t(std::floor((p.y - middle) / kRowHeight));
  // A tap on the blank space beyond the first or last row picks that row.
  const int64_t row = std::clamp<int64_t>(sel + offset, 0, rows_[size_t(component)] - 1);
  selectRow(row, component);
  if (delegate_) delegate_->pickerViewDidSelectRowInComponent(*this, row, component);
}

// Blocks until the sheet closes. Cancel answers nothing; otherwise there is one row per component,
// -1 for one without rows.
std::optional<std::vector<int64_t>> PickerView::runModal() {
  auto self = sharedAs<PickerView>();
  auto sheet = std::make_shared<PickerSheet>(self);
  if (!sheet->runModal()) return std::nullopt;
  std::vector<int64_t> out;
  for (int64_t c = 0; c < numberOfComponents(); ++c) out.push_back(selectedRowInComponent(c));
  return out;
}

// ---------------------------------------------------------------- DatePicker

namespace picker_view_detail {

constexpr fnd::CalendarUnits kWallUnits = fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour | fnd::kUnitMinute;
// Years a wheel offers when no limit says otherwise.
constexpr int64_t kEarliestYear = 1970;
constexpr int64_t kLatestYear = 2100;

// A field missing from the components falls back to the first one its wheel can show.
int64_t wallField(const fnd::DateComponents& c, DatePicker::Field field) {
  switch (field) {
    case DatePicker::Field::Year: return c.year.value_or(kEarliestYear);
    case DatePicker::Field::Month: return c.month.value_or(1);
    case DatePicker::Field::Day: return c.day.value_or(1);
    case DatePicker::Field::Hour: return c.hour.value_or(0);
    case DatePicker::Field::Minute: return c.minute.value_or(0);
  }
  return 0;
}

// The days of the month that holds `date` (28 to 31).
int64_t daysInMonthOf(const fnd::Calendar& cal, fnd::Date date) {
  const auto range = cal.range(fnd::kUnitDay, fnd::kUnitMonth, date);
  return range ? range->length : 31;
}

}  // namespace picker_view_detail

DatePicker::DatePicker(const gfx::Rect& frame) : Control(frame) {
  setBackgroundColor(gfx::Color::white());
  wheels_ = std::make_shared<PickerView>(bounds());
  addSubview(wheels_);
  // The date is set before this object becomes the data source, because the numbers of year and
  // day rows are worked out from it.
  date_ = clamp(fnd::Date::now());
  wheels_->setDataSource(this);
  wheels_->setDelegate(this);
  update();
}

std::vector<DatePicker::Field> DatePicker::fields() const {
  switch (mode_) {
    case DatePickerMode::Date: return {Field::Year, Field::Month, Field::Day};
    case DatePickerMode::Time: return {Field::Hour, Field::Minute};
    case DatePickerMode::DateAndTime: return {Field::Year, Field::Month, Field::Day, Field::Hour, Field::Minute};
  }
  return {};
}

void DatePicker::setDatePickerMode(DatePickerMode mode) {
  mode_ = mode;
  // A reload keeps selections by position, so they mean nothing in the new mode: going from date
  // to time, year row 54 would become hour 23. update then turns each wheel to the date's own row.
  wheels_->reloadAllComponents();
  update();
}

// Floors to the minute, also before 1970: -90 s becomes -120 s. The limits are applied afterwards
// and as they are, so a limit with seconds in it passes them on.
fnd::Date DatePicker::clamp(fnd::Date date) const {
  // Wheels show minutes: whole minutes only.
  double t = std::floor(date.timeIntervalSince1970() / 60.0) * 60.0;
  fnd::Date d(t);
  if (minimumDate_ && d < *minimumDate_) d = *minimumDate_;
  if (maximumDate_ && d > *maximumDate_) d = *maximumDate_;
  return d;
}

void DatePicker::setDate(fnd::Date date, bool animated) {
  date_ = clamp(date);
  update(animated);
}

void DatePicker::setMinimumDate(std::optional<fnd::Date> date) {
  minimumDate_ = date;
  // The newer limit wins: a minimum set past the maximum takes the maximum along, so the range is
  // never reversed.
  if (minimumDate_ && maximumDate_ && *maximumDate_ < *minimumDate_) maximumDate_ = minimumDate_;
  wheels_->reloadAllComponents();
  // Clamps the present date again, which moves it inside the new limits. No ValueChanged is sent.
  setDate(date_);
}

void DatePicker::setMaximumDate(std::optional<fnd::Date> date) {
  maximumDate_ = date;
  if (minimumDate_ && maximumDate_ && *maximumDate_ < *minimumDate_) minimumDate_ = maximumDate_;
  wheels_->reloadAllComponents();
  setDate(date_);
}

void DatePicker::userSelectDate(fnd::Date date) {
  const fnd::Date before = date_;
  setDate(date, true);
  // Compared after clamping: a choice that the limits pull back to the earlier date sends nothing,
  // though the wheels turn back to it.
  if (date_ != before) sendActionsForControlEvents(ControlEvents::ValueChanged);
}

// 5 March 2024 at 07:09 reads 2024-03-05, 07:09 or both with a space between, depending on the
// mode.
std::string DatePicker::displayText() const {
  fnd::Calendar cal;
  auto c = cal.components(picker_view_detail::kWallUnits, date_);
  char day[32], time[16];
  std::snprintf(day, sizeof day, "%04lld-%02lld-%02lld", (long long)c.year.value_or(0), (long long)c.month.value_or(0),
                (long long)c.day.value_or(0));
  std::snprintf(time, sizeof time, "%02lld:%02lld", (long long)c.hour.value_or(0), (long long)c.minute.value_or(0));
  switch (mode_) {
    case DatePickerMode::Date: return day;
    case DatePickerMode::Time: return time;
    case DatePickerMode::DateAndTime: return std::string(day) + " " + time;
  }
  return {};
}

int64_t DatePicker::firstYear() const {
  const fnd::Calendar cal;
  const int64_t shown = cal.component(fnd::kUnitYear, date_);
  const int64_t first = minimumDate_ ? cal.component(fnd::kUnitYear, *minimumDate_) : picker_view_detail::kEarliestYear;
  // The date's own year widens the wheel: with no minimum, a date in 1965 makes the wheel start at
  // 1965, so the year's row is not negative.
  return std::min(first, shown);
}

int64_t DatePicker::lastYear() const {
  const fnd::Calendar cal;
  const int64_t shown = cal.component(fnd::kUnitYear, date_);
  const int64_t last = maximumDate_ ? cal.component(fnd::kUnitYear, *maximumDate_) : picker_view_detail::kLatestYear;
  // Likewise at the other end: a date in 2105 with no maximum gives the years up to 2105.
  return std::max(last, shown);
}

// Year and day rows depend on date_, so they can change whenever it does. Months, hours and
// minutes are offered in full whatever the limits say; setDate clamps a choice outside them.
int64_t DatePicker::rowsOf(Field field) const {
  switch (field) {
    case Field::Year: return lastYear() - firstYear() + 1;
    case Field::Month: return 12;
    case Field::Day: return picker_view_detail::daysInMonthOf(fnd::Calendar(), date_);
    case Field::Hour: return 24;
    case Field::Minute: return 60;
  }
  return 0;
}

// The wheels turn to the date's rows; a wheel whose rows changed (the days of another month, a
// year outside the offered ones) is reloaded first.
void DatePicker::update(bool animated) {
  const auto shown = fields();
  const auto wall = fnd::Calendar().components(picker_view_detail::kWallUnits, date_);
  for (size_t c = 0; c < shown.size(); ++c) {
    const Field field = shown[c];
    // Must come before selectRow, which clamps to the known rows: going from a month of 30 days to
    // the 31st of another, row 30 would end up as row 29.
    if (wheels_->numberOfRowsInComponent(int64_t(c)) != rowsOf(field)) wheels_->reloadComponent(int64_t(c));
    const int64_t value = picker_view_detail::wallField(wall, field);
    // Years count from firstYear, months and days from 1, hours and minutes from 0: with 1970 as
    // first year, 2024 is row 54, March row 2 and 07 o'clock row 7.
    const int64_t row = field == Field::Year ? value - firstYear() : field == Field::Month || field == Field::Day ? value - 1 : value;
    // Wheels already on their row are left alone, as selectRow would take them from a finger. It
    // does not tell the delegate, so this cannot loop back into a new selection.
    if (wheels_->selectedRowInComponent(int64_t(c)) != row) wheels_->selectRow(row, int64_t(c), animated);
  }
}

int64_t DatePicker::numberOfComponentsInPickerView(PickerView&) { return int64_t(fields().size()); }

int64_t DatePicker::pickerViewNumberOfRowsInComponent(PickerView&, int64_t component) {
  const auto shown = fields();
  return component >= 0 && size_t(component) < shown.size() ? rowsOf(shown[size_t(component)]) : 0;
}

// The reverse of the row numbers in update: row 54 reads 2024年 when the years start at 1970, and
// minute row 7 reads 07.
std::optional<std::string> DatePicker::pickerViewTitleForRowForComponent(PickerView&, int64_t row, int64_t component) {
  const auto shown = fields();
  if (component < 0 || size_t(component) >= shown.size()) return std::nullopt;
  char text[32];
  switch (shown[size_t(component)]) {
    case Field::Year: std::snprintf(text, sizeof text, "%lld年", (long long)(firstYear() + row)); break;
    case Field::Month: std::snprintf(text, sizeof text, "%lld月", (long long)(row + 1)); break;
    case Field::Day: std::snprintf(text, sizeof text, "%lld日", (long long)(row + 1)); break;
    case Field::Hour:
    case Field::Minute: std::snprintf(text, sizeof text, "%02lld", (long long)row); break;
  }
  return std::string(text);
}

// A turned wheel names one field anew; the others keep the date's, the day within its month.
void DatePicker::pickerViewDidSelectRowInComponent(PickerView&, int64_t row, int64_t component) {
  const auto shown = fields();
  if (component < 0 || size_t(component) >= shown.size()) return;
  const fnd::Calendar cal;
  auto wall = cal.components(picker_view_detail::kWallUnits, date_);
  const Field field = shown[size_t(component)];
  const int64_t day = field == Field::Day ? row + 1 : wall.day.value_or(1);
  switch (field) {
    case Field::Year: wall.year = firstYear() + row; break;
    case Field::Month: wall.month = row + 1; break;
    case Field::Day: break;
    case Field::Hour: wall.hour = row; break;
    case Field::Minute: wall.minute = row; break;
  }
  // The first day exists in every month, so the month can be resolved before its length is known.
  // From 31 January to February 2023 this gives 1 February, then 28 days, then 28 February.
  wall.day = 1;
  const auto monthStart = cal.date(wall);
  if (!monthStart) {
    // No such date in the calendar: the wheels turn back to the date still held.
    update(true);
    return;
  }
  wall.day = std::min(day, picker_view_detail::daysInMonthOf(cal, *monthStart));
  if (auto chosen = cal.date(wall)) userSelectDate(*chosen);
  else update(true);
}

gfx::Size DatePicker::sizeThatFits(gfx::Size size) const {
  return {size.width > 0 ? size.width : 320, PickerView::kRowHeight * picker_view_detail::kShownRows};
}

void DatePicker::layoutSubviews() { wheels_->setFrame(bounds()); }

std::optional<fnd::Date> DatePicker::runModal() {
  auto sheet = std::make_shared<PickerSheet>(sharedAs<DatePicker>());
  if (!sheet->runModal()) return std::nullopt;
  // date_ follows the wheels while the sheet is open, so confirming just reads it.
  return date_;
}

// ---------------------------------------------------------------- PickerSheet

PickerSheet::PickerSheet(ViewPtr picker) : picker_(std::move(picker)) {}

PickerSheet::~PickerSheet() {
  // A sheet released while open takes its window off the screen.
  if (window_) window_->setHidden(true);
}

std::shared_ptr<PickerSheet> PickerSheet::current() { return picker_view_detail::gCurrentSheet.lock(); }

void PickerSheet::show() {
  // Showing an open sheet again does nothing, and window_ doubles as the sign that it is open.
  if (window_ || !picker_) return;
  window_ = std::make_shared<Window>();
  window_->setWindowLevel(WindowLevel::Alert);
  window_->setBackgroundColor(gfx::Color::fromWhite(0, 0.4));
  const gfx::Rect wb = window_->bounds();
  const double pickerHeight = picker_->sizeThatFits({wb.size.width, 0}).height;
  auto panel = std::make_shared<View>(
      gfx::Rect{0, wb.size.height - pickerHeight - kBarHeight, wb.size.width, pickerHeight + kBarHeight});
  panel->setBackgroundColor(gfx::Color::fromWhite(0.95));
  panel->setIdentifier("sheet.panel");
  // The sheet owns the window and, through it, the buttons. A strong pointer in their actions
  // would close a cycle, and the sheet would never be freed.
  std::weak_ptr<PickerSheet> weak = shared_from_this();
  auto cancel = std::make_shared<Button>(gfx::Rect{8, 0, 80, kBarHeight});
  cancel->setTitle(std::string("Cancel"));
  cancel->setTitleColor(gfx::Color::fromRGB(0, 122, 255));
  cancel->setIdentifier("sheet.cancel");
  cancel->addTarget([weak](Control&, const Event*) { if (auto s = weak.lock()) s->cancel(); }, ControlEvents::TouchUpInside);
  auto done = std::make_shared<Button>(gfx::Rect{wb.size.width - 88, 0, 80, kBarHeight});
  done->setTitle(std::string("Done"));
  done->setTitleColor(gfx::Color::fromRGB(0, 122, 255));
  done->setIdentifier("sheet.done");
  done->addTarget([weak](Control&, const Event*) { if (auto s = weak.lock()) s->confirm(); }, ControlEvents::TouchUpInside);
  picker_->setFrame({0, kBarHeight, wb.size.width, pickerHeight});
  panel->addSubview(cancel);
  panel->addSubview(done);
  panel->addSubview(picker_);
  window_->addSubview(panel);
  window_->makeKeyAndVisible();
  picker_view_detail::gCurrentSheet = shared_from_this();
}

// The first call decides the answer; later ones find no window and change nothing.
void PickerSheet::close(bool confirmed) {
  if (!window_) return;
  confirmed_ = confirmed;
  // Taken out of the panel before the window goes, so the picker can be shown again elsewhere.
  picker_->removeFromSuperview();
  window_->setHidden(true);
  // This ends the loop in runModal, which then reads confirmed_, so the answer has to be stored
  // before it.
  window_.reset();
}

bool PickerSheet::runModal() {
  if (!isMainThread()) {
    reportError("PickerSheet::runModal: main thread only");
    return false;
  }
  // Keeps the sheet alive during the loop, even if an action run there drops the other owners.
  auto self = shared_from_this();
  // Forgets the answer of an earlier run. Without a picker, show opens no window and this false is
  // returned at once.
  confirmed_ = false;
  show();
  // Runs in slices of at most 0.25 s, checking window_ after each, so a close from an action or a
  // timer is noticed.
  auto& loop = fnd::RunLoop::main();
  while (window_) loop.runMode(fnd::kRunLoopDefaultMode, fnd::Clock::monotonic() + 0.25);
  return confirmed_;
}

}  // namespace ui

/*
 * Builds a month calendar from a header and a grid, and keeps the two in step. The arrows and
 * showCurrentDate move the stored year and month, the two labels and the grid together, while the
 * grid's callbacks come back here to record a picked day or relabel the header. The view must be
 * owned by a shared_ptr before its children are built, so create() constructs it first and fills
 * it afterwards.
 */
#include "CalendarShowView.h"

#include "Foundation/Calendar.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"

namespace yrk {

namespace CalendarShowView_detail {

// The white triangle of a month arrow, pointing left (-1) or right (+1).
class ArrowMark : public ui::View {
 public:
  ArrowMark(const gfx::Rect& f, int direction) : ui::View(f), direction_(direction) {
    setBackgroundColor(gfx::Color::clear());
    // The mark covers its whole 20 x 20 button, so it has to let touches pass for the button to
    // get the tap.
    setUserInteractionEnabled(false);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    const double cx = b.midX(), cy = b.midY(), w = 5, h = 6;
    ctx.setFillColor(gfx::Color(1, 1, 1));
    ctx.beginPath();
    // The direction's sign mirrors the triangle about the centre: in a 20 x 20 mark, -1 puts the
    // tip at (5, 10) and the base at x = 15, from y = 4 to 16.
    ctx.moveTo(cx + direction_ * w, cy);
    ctx.lineTo(cx - direction_ * w, cy - h);
    ctx.lineTo(cx - direction_ * w, cy + h);
    ctx.closePath();
    ctx.fillPath();
  }

 private:
  int direction_;
};

// Dates are split in GMT whatever the device's zone, so a given date yields the same year and
// month everywhere.
fnd::Calendar utc() { return fnd::Calendar(fnd::TimeZone::gmt()); }

}  // namespace CalendarShowView_detail

namespace CSV = CalendarShowView_detail;

std::shared_ptr<CalendarShowView> CalendarShowView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<CalendarShowView>(frame);
  view->loadData();
  return view;
}

CalendarShowView::CalendarShowView(const gfx::Rect& frame) : ui::View(frame) {}

std::string CalendarShowView::getMonthFromDate(int64_t month) {
  static const char* names[] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
  return month >= 1 && month <= 12 ? names[month - 1] : names[0];
}

void CalendarShowView::loadData() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  const double w = bounds().width(), h = bounds().height();
  setBackgroundColor(gfx::Color::clear());
  // The body takes the touches that miss the grid and the arrows, so none falls through to the
  // page under the pop-up.
  auto body = std::make_shared<ui::View>(gfx::Rect{0, 5, w, h - 5});
  body->setBackgroundColor(gfx::Color::clear());
  addSubview(body);
  // The view owns the buttons and they own these handlers; a strong pointer here would form a
  // cycle and keep the view alive for good.
  std::weak_ptr<CalendarShowView> weak = sharedAs<CalendarShowView>();
  const auto arrow = [&](double x, int step) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 2, 20, 20});
    b->addSubview(std::make_shared<CSV::ArrowMark>(gfx::Rect{0, 0, 20, 20}, step));
    b->addTarget([weak, step](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->buttonAction(step);
    }, ui::ControlEvents::TouchUpInside);
    body->addSubview(b);
    return b;
  };
  const auto label = [&](const gfx::Rect& f) {
    auto l = std::make_shared<ui::Label>(f);
    l->setTextColor(gfx::Color(1, 1, 1));
    l->setTextAlignment(gfx::TextAlignment::Center);
    l->setFont(gfx::Font::systemFont(15));
    l->setBackgroundColor(gfx::Color::clear());
    body->addSubview(l);
    return l;
  };
  lastMonthButton_ = arrow(80, -1);
  yearLabel_ = label({100, 2, 50, 20});
  monthLabel_ = label({150, 2, 80, 20});
  nextMonthButton_ = arrow(230, 1);
  // At a height of 250 the grid gets 250 - 5 - 25 = 220 points; a view shorter than 30 points gets
  // a grid of height 0, not a negative one.
  calender_ = std::make_shared<CalendarUnitView>(gfx::Rect{0, kHeaderHeight, w, std::max(0.0, h - 5 - kHeaderHeight)});
  calender_->setDelegate(std::static_pointer_cast<CalendarUnitViewDelegate>(sharedAs<CalendarShowView>()));
  body->addSubview(calender_);
  setNeedsDisplay();
}

void CalendarShowView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().width(), h = bounds().height();
  ctx.setFillColor(kBodyColor);
  // The pointer up to the button that opened the calendar.
  ctx.beginPath();
  // The triangle's base lies at y = 6, one point inside the body that starts at 5, so the two
  // shapes join without a gap.
  ctx.moveTo(w - 60, 6);
  ctx.lineTo(w - 56, 0);
  ctx.lineTo(w - 52, 6);
  ctx.closePath();
  ctx.fillPath();
  ctx.beginPath();
  ctx.addRoundedRect({0, 5, w, std::max(0.0, h - 5)}, 4);
  ctx.fillPath();
}

void CalendarShowView::showCurrentDate(fnd::Date date) {
  const fnd::DateComponents c = CSV::utc().components(fnd::kUnitYear | fnd::kUnitMonth, date);
  currentYear_ = c.year.value_or(1970);
  currentMonth_ = c.month.value_or(1);
  yearLabel_->setText(fnd::format("%d", static_cast<int>(currentYear_)));
  monthLabel_->setText(getMonthFromDate(currentMonth_));
  calender_->didSelectDayOnCalendarUnitView(date);
}

// Only the sign of the step counts: each call moves one month. The year and month are plain
// numbers with no day, so January 31 steps to February without skipping it.
void CalendarShowView::buttonAction(int step) {
  if (step < 0) {
    calender_->showPreMonth();
    if (--currentMonth_ < 1) currentMonth_ = 12, --currentYear_;
  } else {
    calender_->showNextMonth();
    if (++currentMonth_ > 12) currentMonth_ = 1, ++currentYear_;
  }
  // Written after the grid has moved, so the month name replaces a figure the grid may have
  // reported during the move.
  yearLabel_->setText(fnd::format("%d", static_cast<int>(currentYear_)));
  monthLabel_->setText(getMonthFromDate(currentMonth_));
  setNeedsDisplay();
}

void CalendarShowView::calendarUnitSelectDay(CalendarUnitView& unit, fnd::Date date) {
  // Stored before the delegate is told, so a delegate that asks for selectDate() sees the new day.
  // With no living delegate the day is still kept and marked.
  selectDate_ = date;
  unit.setDate(date);
  if (auto d = delegate_.lock()) d->selectDate(date);
}

// Touches the labels only. The stored month stays, and the next arrow steps from it: with May
// stored and June reported, the left arrow shows April.
void CalendarShowView::calendarUnitChangeGridWithYear(CalendarUnitView&, int64_t year, int64_t month) {
  yearLabel_->setText(fnd::format("%d", static_cast<int>(year)));
  monthLabel_->setText(fnd::format("%d月", static_cast<int>(month)));
}

}  // namespace yrk

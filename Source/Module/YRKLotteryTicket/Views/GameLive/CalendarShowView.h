#pragma once
// CalendarShowView: the drop-down calendar that picks a match day: a pointer at the top right,
// a body with a header (previous-month arrow, "%d" year, month name, next-month arrow) over a
// month grid (CalendarUnitView). A day picked in the grid is reported to the delegate at once
// (selectDate); the view never closes itself. No limit on the months shown or days picked.
//
// Layout for a view of W x H: pointer (W - 60, 0, 8, 6); body (0, 5, W, H - 5), which takes
// touches; in it a 25-point header with the arrows at (80, 2, 20, 20) and (230, 2, 20, 20), the
// year label (100, 2, 50, 20) and the month label (150, 2, 80, 20), both white and centred; the
// grid fills the body under the header.
//
// Month labels: showCurrentDate and the arrows write the Chinese month name ("一月" ... "十二月");
// the grid's own report of the month it shows writes "%d月". The pointer, the body and the arrows
// are drawn by the view (no pictures are shipped for them).
//
// What a test reads: yearLabel(), monthLabel(), currentYear(), currentMonth(), selectDate(),
// calender(), lastMonthButton(), nextMonthButton(). Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CalendarUnitView.h"
#include "Foundation/Date.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CalendarShowViewDelegate {
 public:
  virtual ~CalendarShowViewDelegate() = default;
  virtual void selectDate(fnd::Date date) = 0;
};

class CalendarShowView : public ui::View, public CalendarUnitViewDelegate {
  FND_CLASS(CalendarShowView)

 public:
  static constexpr double kHeaderHeight = 25;
  static constexpr gfx::Color kBodyColor = gfx::Color::fromRGB(230, 86, 40);

  static std::shared_ptr<CalendarShowView> create(const gfx::Rect& frame);
  explicit CalendarShowView(const gfx::Rect& frame);

  // The month names: 1 "一月" ... 12 "十二月"; any other value "一月".
  static std::string getMonthFromDate(int64_t month);

  void setDelegate(const std::shared_ptr<CalendarShowViewDelegate>& d) { delegate_ = d; }
  // Shows the date's year and month with its day marked.
  void showCurrentDate(fnd::Date date);
  // The arrows: -1 the previous month, +1 the next.
  void buttonAction(int step);

  void calendarUnitSelectDay(CalendarUnitView&, fnd::Date date) override;
  void calendarUnitChangeGridWithYear(CalendarUnitView&, int64_t year, int64_t month) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  int64_t currentYear() const { return currentYear_; }
  int64_t currentMonth() const { return currentMonth_; }
  std::optional<fnd::Date> selectDate() const { return selectDate_; }
  const std::shared_ptr<CalendarUnitView>& calender() const { return calender_; }
  const std::shared_ptr<ui::Label>& yearLabel() const { return yearLabel_; }
  const std::shared_ptr<ui::Label>& monthLabel() const { return monthLabel_; }
  const std::shared_ptr<ui::Button>& lastMonthButton() const { return lastMonthButton_; }
  const std::shared_ptr<ui::Button>& nextMonthButton() const { return nextMonthButton_; }

 private:
  void loadData();

  int64_t currentYear_ = 0, currentMonth_ = 0;
  std::optional<fnd::Date> selectDate_;
  std::shared_ptr<CalendarUnitView> calender_;
  std::shared_ptr<ui::Button> lastMonthButton_, nextMonthButton_;
  std::shared_ptr<ui::Label> yearLabel_, monthLabel_;
  std::weak_ptr<CalendarShowViewDelegate> delegate_;
};

}  // namespace yrk

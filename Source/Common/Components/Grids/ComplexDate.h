#pragma once
// ComplexDate: an instant with its Gregorian components (UTC, weeks from Sunday) and month
// arithmetic, for the month calendar. The components come from the shared calendar service;
// the week of month and the number of weeks are counted from Sunday whatever the locale's first
// weekday, so a month whose 1st is a Sunday starts in the first column of the first row.
//
// `chineseDateComponents` is stored only: nothing here computes it.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/Object.h"
#include "GridView.h"

namespace yrk {

class ComplexDate : public fnd::Object {
  FND_CLASS(ComplexDate)

 public:
  explicit ComplexDate(fnd::Date date);
  static std::shared_ptr<ComplexDate> complexDateWithDate(fnd::Date date) {
    return std::make_shared<ComplexDate>(date);
  }
  // The first instant (00:00 UTC) of the date's month.
  static std::shared_ptr<ComplexDate> complexDateOfFirstMonthDayFromTheDate(fnd::Date date);

  fnd::Date date() const { return date_; }
  // Ignored for an equal date; otherwise the components are computed again.
  void setDate(fnd::Date date);

  std::shared_ptr<ComplexDate> dateByAddingDayInterval(int64_t days) const;
  std::shared_ptr<ComplexDate> dateByAddingMonthInterval(int64_t months) const;
  std::shared_ptr<ComplexDate> firstDayOfMonth() const;

  const fnd::DateComponents& gregorianDateComponents() const { return gregorian_; }
  const fnd::DateComponents& chineseDateComponents() const { return chinese_; }
  void setChineseDateComponents(fnd::DateComponents components) { chinese_ = std::move(components); }

  int64_t gregorianYear() const { return gregorian_.year.value_or(0); }
  int64_t gregorianMonth() const { return gregorian_.month.value_or(0); }
  int64_t gregorianDay() const { return gregorian_.day.value_or(0); }
  // 1 = Sunday ... 7 = Saturday.
  int64_t gregorianWeekDay() const { return gregorian_.weekday.value_or(0); }
  int64_t gregorianWeekdayOrdinal() const { return gregorian_.weekdayOrdinal.value_or(0); }
  // 1 for the week (Sunday to Saturday) that holds the 1st.
  int64_t gregorianWeekOfMonth() const { return gregorian_.weekOfMonth.value_or(0); }
  int64_t daysOfMonth() const { return daysOfMonth_; }
  int64_t weeksOfMonth() const { return weeksOfMonth_; }
  // How often the components were computed (tests of setDate).
  int64_t componentRevision() const { return revision_; }

  // The grid cell of the date: (week of month, weekday).
  GridIndexPathPtr indexPath() const;
  // Same year and month.
  bool isSameMonth(const ComplexDate& other) const {
    return gregorianYear() == other.gregorianYear() && gregorianMonth() == other.gregorianMonth();
  }

  std::string description() const override;

 private:
  void compute();

  fnd::Date date_;
  fnd::DateComponents gregorian_;
  fnd::DateComponents chinese_;
  int64_t daysOfMonth_ = 0;
  int64_t weeksOfMonth_ = 0;
  int64_t revision_ = 0;
};
using ComplexDatePtr = std::shared_ptr<ComplexDate>;

}  // namespace yrk

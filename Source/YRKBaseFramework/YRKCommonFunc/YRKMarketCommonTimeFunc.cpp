/*
 * Maps a yyyymmdd date to its week or month, choosing the CommonFormatFunc calculation by K-line
 * type. getWhichPeriod builds its grouping key on getKLinePeriodDay, so both accept the same types
 * and dates.
 */
#include "YRKMarketCommonTimeFunc.h"

#include "CommonFormatFunc.h"
#include "Graphics/Font.h"

namespace yrk {

bool YRKMarketCommonTimeFunc::getKLinePeriodDay(int32_t ktype, int32_t numDate, int32_t* pperiodDay,
                                                int32_t* pperiod) {
  // Results land in locals first, so a failed conversion leaves the caller's variables untouched.
  int day = 0;
  int period = 0;
  bool ok = false;
  if (ktype == kKTypeMonth) {
    ok = CommonFormatFunc::getMonthday(numDate, &day, &period);
  } else if (ktype == kKTypeWeek) {
    ok = CommonFormatFunc::getWeekday(numDate, &day, &period);
  }
  if (!ok) return false;
  if (pperiodDay) *pperiodDay = day;
  if (pperiod) *pperiod = period;
  return true;
}

int32_t YRKMarketCommonTimeFunc::getWhichPeriod(int32_t ktype, int32_t numDate) {
  int32_t period = 0;
  if (!getKLinePeriodDay(ktype, numDate, nullptr, &period)) return 0;
  // For 20150731 and type 9, 20150731 / 10000 = 2015, then 2015 * 100 + 7 = 201507.
  return numDate / 10000 * 100 + period;
}

int32_t YRKMarketCommonTimeFunc::getBeginningOfPeriod(int32_t ktype, int32_t numDate) {
  if (ktype == kKTypeMonth) return CommonFormatFunc::getBeginningOfMonthNumDate(numDate);
  if (ktype == kKTypeWeek) return CommonFormatFunc::getBeginningOfWeekNumDate(numDate);
  return 0;
}

int32_t YRKMarketCommonTimeFunc::GetSysFontWidth(int32_t fontSize) {
  return static_cast<int32_t>(gfx::Font::systemFont(fontSize).pointSize());
}

}  // namespace yrk

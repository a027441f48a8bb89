#pragma once
// YRKMarketCommonTimeFunc: the week and month K-line period of a yyyymmdd date, and the width of
// the system font.
//
// A period is what groups day bars into one weekly or monthly bar: for the week K-line (type 8)
// the Chinese weekday (1 = Monday ... 7 = Sunday) is the period day and the week of the year the
// period; for the month K-line (type 9) the day of the month is the period day and the month the
// period. Stateless; callable from any thread.

#include <cstdint>

namespace yrk {

class YRKMarketCommonTimeFunc {
 public:
  // K-line types with a multi-day period (the numbering of YRKMarketCommonUtil::getKTypeName).
  static constexpr int32_t kKTypeWeek = 8;
  static constexpr int32_t kKTypeMonth = 9;

  // The period day and period of a date (see above). False, and nothing written, for any other
  // type or (week type) for a number that is no date. Null pointers are skipped.
  static bool getKLinePeriodDay(int32_t ktype, int32_t numDate, int32_t* pperiodDay, int32_t* pperiod);
  // year x 100 + period (year = numDate / 10000) when getKLinePeriodDay succeeds; else 0.
  static int32_t getWhichPeriod(int32_t ktype, int32_t numDate);
  // yyyymmdd of the period's first day: the Monday of the week (type 8), the first of the
  // month (type 9); 0 for any other type.
  static int32_t getBeginningOfPeriod(int32_t ktype, int32_t numDate);
  // The point size of the system font of that size, truncated to an integer.
  static int32_t GetSysFontWidth(int32_t fontSize);
};

}  // namespace yrk

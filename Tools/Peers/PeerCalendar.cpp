#include "PeerCalendar.h"

#include <chrono>

namespace quillon::peers::calendar {

namespace chr = std::chrono;

int64_t daysFromCivil(int32_t year, int32_t month, int32_t day) {
  const chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                chr::day{static_cast<unsigned>(day)}};
  return chr::sys_days{ymd}.time_since_epoch().count();
}

int64_t daysFromDate(int32_t yyyymmdd) {
  return daysFromCivil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int32_t dateFromDays(int64_t days) {
  const chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
  return static_cast<int32_t>(ymd.year()) * 10000 + static_cast<int32_t>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

int weekdayFromMonday(int64_t days) {
  // 1970-01-01 was a Thursday (3 counted from Monday).
  const int64_t w = (days + 3) % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

int64_t dayOfTime(int64_t seconds, int64_t offsetSeconds) {
  const int64_t local = seconds + offsetSeconds;
  return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

}  // namespace quillon::peers::calendar

/*
 * Turns daily K-line bars into ex-right adjusted bars and into weekly and monthly ones, and
 * answers small questions on codes and dates. calcExrightList folds the events into running
 * factors, and adjustBar applies a factor to the received copies of a bar, so adjusting twice does
 * not compound. calcMultiDayKLine keeps a list of period bars up to date and hands the grouping of
 * days to calcMultiDayKLine2. Nothing is kept between calls apart from a shared date formatter.
 * Bars and events must be in ascending date order, because the walks pass through them once.
 */
#include "YRKMarketCommonStockFunc.h"

#include <cmath>
#include <limits>
#include <string>

#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Text.h"
#include "YRKMarketCommonTimeFunc.h"
#include "YRKMarketCommonUtil.h"

namespace yrk {
namespace {

// Saturating conversion: a value beyond the 32-bit range (or not a number) must not become
// undefined behaviour when a factor is extreme.
int32_t clampToInt32(double v) {
  // NaN is the one value unequal to itself. It would pass both range checks below and reach the
  // cast.
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t clampToInt64(double v) {
  if (!(v == v)) return 0;
  // The largest int64_t has no exact double; it rounds up to 2^63, which no longer fits. The limit
  // of 9.2e18 stays clear of that edge, at the price of saturating slightly early.
  if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// Nearest integer, halves away from zero.
int32_t roundToInt32(float v) { return clampToInt32(std::round(static_cast<double>(v))); }

// The share factor of an event (bonus and rights shares per share, plus the share itself).
double shareFactor(const YRKNewExrightItem& e) { return 1.0 + e.give() / 10000.0 + e.pei() / 10000.0; }

// Sets the working values of a bar from its received copies, scaled by the factor in force.
void adjustBar(YRKKLineItem& bar, int32_t multi, int32_t plus, int32_t digit) {
  // The neutral factor copies the received values as they are, without a detour through double.
  if (multi == 10000 && plus == 0) {
    bar.setOpenprice(bar.oopenprice());
    bar.setHighprice(bar.ohighprice());
    bar.setLowprice(bar.olowprice());
    bar.setCloseprice(bar.ocloseprice());
    bar.setVol(bar.ovol());
    return;
  }
  // plus is an amount times 10000, and 10^digit brings it to the unit of the bar's prices. With
  // digit 2, multi 5000 and plus -1000, the addend is -10 and a received 1234 becomes 617 - 10 =
  // 607; a volume of 300 becomes 300 / 0.5 = 600. Fractions are cut off, not rounded.
  const double addend = std::pow(10.0, digit) * plus / 10000.0;
  auto price = [&](int32_t received) { return clampToInt32(multi * static_cast<double>(received) / 10000.0 + addend); };
  bar.setOpenprice(price(bar.oopenprice()));
  bar.setHighprice(price(bar.ohighprice()));
  bar.setLowprice(price(bar.olowprice()));
  bar.setCloseprice(price(bar.ocloseprice()));
  // A multiplier that rounded to 0 or below cannot divide a volume; keep it as received.
  bar.setVol(multi > 0 ? clampToInt64(bar.ovol() / (multi / 10000.0)) : bar.ovol());
}

// Built on the first call and shared from then on. The fixed POSIX locale keeps the user's
// regional settings from changing how the digits are parsed.
const fnd::DateFormatter& numDateFormatter() {
  static const fnd::DateFormatter formatter("yyyyMMdd", fnd::Locale::posix(), fnd::TimeZone::local());
  return formatter;
}

bool isMultiDayKind(int32_t ktype) {
  return ktype == YRKMarketCommonTimeFunc::kKTypeWeek || ktype == YRKMarketCommonTimeFunc::kKTypeMonth;
}

// The period of a date as a key that grows with time. The calendar numbers the week that holds
// 1 January as week 1 even for its December days, so year x 100 + week would put those days
// before every other week of their year; a week is therefore keyed by its Monday. Months keep
// year x 100 + month, which already follows time.
int32_t periodKey(int32_t ktype, int32_t numDate) {
  // Week keys are full dates and month keys are year and month, so keys can be compared only
  // within one kind.
  if (ktype == YRKMarketCommonTimeFunc::kKTypeWeek) return YRKMarketCommonTimeFunc::getBeginningOfPeriod(ktype, numDate);
  return YRKMarketCommonTimeFunc::getWhichPeriod(ktype, numDate);
}

// Compares working values, not received copies, so a day bar whose price changed through a new
// factor counts as changed.
bool sameBar(const YRKKLineItem& a, const YRKKLineItem& b) {
  return a.time() == b.time() && a.closeprice() == b.closeprice() && a.highprice() == b.highprice() &&
         a.lowprice() == b.lowprice() && a.vol() == b.vol() && a.amount() == b.amount();
}

}  // namespace

// ---- codes ----

bool YRKMarketCommonStockFunc::isValidCode(std::optional<std::string_view> code) {
  // A two-letter market prefix alone is no code: "SH" fails and "SH6" passes.
  return code && fnd::text::utf16Length(*code) > 2;
}

bool YRKMarketCommonStockFunc::isSZSCIndex(std::optional<std::string_view> code) {
  return code && (*code == "SH000001" || *code == "SZ399001");
}

bool YRKMarketCommonStockFunc::isOFCode(std::optional<std::string_view> code) {
  return isValidCode(code) && YRKMarketCommonUtil::getMarketCode(code) == "OF";
}

// ---- dates ----

int32_t YRKMarketCommonStockFunc::distanceExchangeDays(int32_t fromDate, int32_t toDate) {
  // Two days are taken off for every full seven days elapsed. From 20160601 to 20160610 there are
  // 9 days and one full week, which gives 9 - 2 = 7. Holidays are not known here, and 0 is also
  // the answer when a date cannot be parsed.
  const std::optional<fnd::Date> from = numDateFormatter().date(std::to_string(fromDate));
  const std::optional<fnd::Date> to = numDateFormatter().date(std::to_string(toDate));
  if (!from || !to) return 0;
  const int64_t seconds = static_cast<int64_t>(to->timeIntervalSince1970() - from->timeIntervalSince1970());
  return static_cast<int32_t>(seconds / 86400 - 2 * (seconds / 604800));
}

int32_t YRKMarketCommonStockFunc::getKLineDate(int32_t time, int32_t ktype) {
  // Kinds above 6 carry a plain number. The others pack the year from bit 20 up, the month in bits
  // 16 to 19 and the day in bits 11 to 15; fields 2016, 6 and 10 give 160610. The unsigned shift
  // matters because a year field of 2048 or more sets the sign bit.
  if (ktype > 6) return time;
  const uint32_t t = static_cast<uint32_t>(time);
  return static_cast<int32_t>(((t >> 20) % 100) * 10000 + ((t >> 16) & 15) * 100 + ((t >> 11) & 31));
}

// ---- ex-right ----

void YRKMarketCommonStockFunc::calcExrightList(const std::vector<YRKNewExrightItem>& exrightList,
                                               std::vector<YRKStockExrightItem>& destArray, int32_t exrightType,
                                               int32_t exrightDate) {
  destArray.clear();
  // A price is adjusted as price * c + p. Both accumulate from event to event, and entry captures
  // them by reference, so an entry holds the combined effect of the events handled so far.
  float c = 1.0f;
  float p = 0.0f;
  auto entry = [&](int32_t date) {
    YRKStockExrightItem item;
    item.setDate(date);
    item.setMulti(roundToInt32(c * 10000.0f));
    item.setPlus(roundToInt32(p * 10000.0f));
    return item;
  };
  if (exrightType == kExrightBackward) {
    for (const YRKNewExrightItem& e : exrightList) {
      // A share factor of zero or less would wipe out or turn round the prices, and the forward
      // branch divides by it.
      if (e.date() < exrightDate || shareFactor(e) <= 0) continue;
      const auto cash = static_cast<float>(e.profit() / 10000.0 - e.peiPrice() / 10000.0 * (e.pei() / 10000.0));
      // p must be updated before c, because the cash of this event is scaled by the earlier events
      // alone. Two events with give 1000 and profit 5000 lead to 11000 / 5000 and then, with p =
      // 0.5 + 1.1 * 0.5, to 12100 / 10500.
      p = p + c * cash;
      c = c * static_cast<float>(shareFactor(e));
      destArray.push_back(entry(e.date()));
    }
  } else if (exrightType == kExrightForward) {
    // Runs from the newest event to the oldest, since an old bar needs the effect of every later
    // event that counts. Inserting in front keeps the result in ascending date order.
    for (auto it = exrightList.rbegin(); it != exrightList.rend(); ++it) {
      const YRKNewExrightItem& e = *it;
      if (e.date() > exrightDate || shareFactor(e) <= 0) continue;
      const auto m = static_cast<float>(1.0 / shareFactor(e));
      const auto cash = static_cast<float>(e.peiPrice() / 10000.0 * (e.pei() / 10000.0) - e.profit() / 10000.0);
      // The event's own m belongs in the cash term here: the ex-right price is (price - profit +
      // rights payment) / share factor. With give 10000 and profit 5000, c becomes 0.5 and p
      // -0.25, so 10.00 turns into 4.75.
      p = p + c * m * cash;
      c = c * m;
      destArray.insert(destArray.begin(), entry(e.date()));
    }
  }
}

bool YRKMarketCommonStockFunc::calcKLineExrightData(int32_t exrightType, int32_t exrightDate, int32_t digit,
                                                    std::vector<YRKKLineItem>& klineList,
                                                    const std::vector<YRKNewExrightItem>& exrightList) {
  if (klineList.empty() || exrightList.empty()) return false;
  // Any other type undoes an adjustment: prices and volume return to the received values, and a
  // flag left by either direction becomes the plain one.
  if (exrightType != kExrightForward && exrightType != kExrightBackward) {
    for (YRKKLineItem& bar : klineList) {
      if (bar.exrightFlag() > 0) bar.setExrightFlag(kFlagOnExrightDate);
      adjustBar(bar, 10000, 0, digit);
    }
    return true;
  }
  if (exrightDate <= 0) return false;
  std::vector<YRKStockExrightItem> factors;
  calcExrightList(exrightList, factors, exrightType, exrightDate);
  // Without a usable event the bars keep whatever adjustment they had; the caller learns of it
  // through false.
  if (factors.empty()) return false;

  if (exrightType == kExrightBackward) {
    int32_t multi = 10000;
    int32_t plus = 0;
    size_t next = 0;
    for (YRKKLineItem& bar : klineList) {
      // At most one entry takes effect per bar, so two events between two bars land on two bars.
      if (next < factors.size() && bar.time() >= factors[next].date()) {
        if (bar.time() == factors[next].date()) bar.setExrightFlag(kFlagBackwardEvent);
        multi = factors[next].multi();
        plus = factors[next].plus();
        ++next;
      }
      // Events before exrightDate were left out of the factors, so a flagged bar that early gets
      // the plain flag.
      if (bar.exrightFlag() > 0 && bar.time() < exrightDate) bar.setExrightFlag(kFlagOnExrightDate);
      adjustBar(bar, multi, plus, digit);
    }
    return true;
  }

  // Forward: the entry of an event scales every bar before its date; a bar on or after the last
  // event's date is not scaled.
  size_t next = 0;
  // Finds the first entry dated after the first bar, as that entry scales it. With events on
  // 20160601 and 20160901 and a first bar on 20160701 this is entry 1; if no entry is later, next
  // stays at the end and the bars are unscaled.
  if (klineList.front().time() > factors.front().date()) {
    next = factors.size();
    for (size_t i = 1; i < factors.size(); ++i) {
      if (factors[i].date() > klineList.front().time()) {
        next = i;
        break;
      }
    }
  }
  // Past the last entry the neutral factor applies, so the loop needs no case of its own for the
  // newest bars.
  auto multiOf = [&](size_t i) { return i < factors.size() ? factors[i].multi() : 10000; };
  auto plusOf = [&](size_t i) { return i < factors.size() ? factors[i].plus() : 0; };
  int32_t multi = multiOf(next);
  int32_t plus = plusOf(next);
  for (YRKKLineItem& bar : klineList) {
    if (next < factors.size() && bar.time() >= factors[next].date()) {
      if (bar.time() == factors[next].date()) bar.setExrightFlag(kFlagForwardEvent);
      // An entry holds for bars before its date, so a bar on that date already takes the following
      // entry.
      ++next;
      multi = multiOf(next);
      plus = plusOf(next);
    }
    // Events after exrightDate are not in the factors, so flagged bars beyond it show the plain
    // flag.
    if (bar.exrightFlag() > 0 && bar.time() > exrightDate) bar.setExrightFlag(kFlagOnExrightDate);
    adjustBar(bar, multi, plus, digit);
  }
  return true;
}

bool YRKMarketCommonStockFunc::calcLastKLineExright(int32_t exrightType, int32_t exrightDate, int32_t digit,
                                                    std::vector<YRKKLineItem>& klineList,
                                                    const std::vector<YRKNewExrightItem>& exrightList) {
  if (klineList.empty() || exrightList.empty()) return false;
  YRKKLineItem& last = klineList.back();
  // Compared with the last event of the whole list, not with the last one that passed the date
  // filter.
  const bool onLastEvent = last.time() == exrightList.back().date();
  auto setFlag = [&](int8_t flag) {
    last.setExrightFlag(flag);
    // A flag of 0 leaves the ex-right date untouched, so the date has a meaning only together with
    // a positive flag.
    if (flag > 0) last.setExrightDate(last.time());
  };
  if (exrightType == kExrightBackward) {
    if (exrightDate <= 0) return false;
    std::vector<YRKStockExrightItem> factors;
    calcExrightList(exrightList, factors, exrightType, exrightDate);
    if (factors.empty()) return false;
    setFlag(onLastEvent ? kFlagBackwardEvent : 0);
    // The last entry already combines all the events that count, so one factor is enough for the
    // newest bar.
    adjustBar(last, factors.back().multi(), factors.back().plus(), digit);
    return true;
  }
  if (exrightType == kExrightForward) {
    if (exrightDate <= 0) return false;
    // The forward direction changes the flag alone and leaves the prices as they are; the forward
    // flag is given only when the bar falls on exrightDate itself.
    if (last.time() == exrightDate) {
      setFlag(onLastEvent ? kFlagForwardEvent : 0);
    } else {
      setFlag(onLastEvent ? kFlagOnExrightDate : 0);
    }
    return true;
  }
  setFlag(onLastEvent ? kFlagOnExrightDate : 0);
  return true;
}

bool YRKMarketCommonStockFunc::SetKLineExrightFlag(std::vector<YRKKLineItem>& klineList,
                                                   const std::vector<YRKNewExrightItem>& exrightList,
                                                   int64_t posOffset) {
  if (klineList.empty() || exrightList.empty()) return false;
  const auto count = static_cast<int64_t>(klineList.size());
  if (posOffset >= count) return true;
  // posOffset leaves that many bars at the end unmarked: 10 bars and an offset of 3 mark positions
  // 0 to 6. A negative offset covers the whole list.
  const int64_t limit = posOffset < 0 ? count : count - posOffset;
  int64_t bar = 0;
  size_t event = 0;
  while (bar < limit && event < exrightList.size()) {
    YRKKLineItem& item = klineList[static_cast<size_t>(bar)];
    const int32_t date = exrightList[event].date();
    // An event on a day without a bar is passed over. After a match only the event moves on, so a
    // second event of the same date meets the same bar. Flags already set on other bars are not
    // cleared.
    if (date < item.time()) {
      ++event;
    } else if (date == item.time()) {
      item.setExrightFlag(kFlagOnExrightDate);
      item.setExrightDate(item.time());
      ++event;
    } else {
      ++bar;
    }
  }
  return true;
}

// ---- weekly and monthly bars ----

void YRKMarketCommonStockFunc::calcMultiDayKLine2(int32_t ktype, std::vector<YRKKLineItem>& resultKList,
                                                  const std::vector<YRKKLineItem>& dayKList, int64_t fromIndex,
                                                  int64_t toIndex, int32_t toDate, bool isAddObj) {
  // dayKList and resultKList must be different vectors, since emit changes resultKList while a
  // reference into dayKList is still in use.
  if (!isMultiDayKind(ktype) || dayKList.empty()) return;
  const int64_t first = fromIndex < 0 ? 0 : fromIndex;
  const int64_t last = toIndex >= static_cast<int64_t>(dayKList.size()) ? static_cast<int64_t>(dayKList.size()) - 1
                                                                        : toIndex;
  bool open = false;
  YRKKLineItem current;
  int32_t previousPeriod = 0;
  size_t insertAt = 0;
  auto emit = [&]() {
    if (isAddObj) {
      resultKList.push_back(current);
    } else {
      // Inserting at a rising position puts the new bars in front of the existing ones and still
      // in time order.
      resultKList.insert(resultKList.begin() + static_cast<std::ptrdiff_t>(insertAt++), current);
    }
  };
  for (int64_t i = first; i <= last; ++i) {
    const YRKKLineItem& day = dayKList[static_cast<size_t>(i)];
    // toDate itself is excluded, and a value below 1 means no limit.
    if (toDate >= 1 && day.time() >= toDate) break;
    int32_t periodDay = 0;
    int32_t period = 0;
    YRKMarketCommonTimeFunc::getKLinePeriodDay(ktype, day.time(), &periodDay, &period);
    // The period is compared as well because the first day of a period may have no bar, and then
    // periodDay is never 1 for it.
    if (!open || periodDay == 1 || period != previousPeriod) {
      if (open) emit();
      // Starting from a fresh item keeps the ex-right flag of the finished period out of the new
      // one.
      current = YRKKLineItem();
      current.setTime(day.time());
      current.setOpenprice(day.openprice());
      current.setHighprice(day.highprice());
      current.setLowprice(day.lowprice());
      current.setCloseprice(day.closeprice());
      current.setVol(day.vol());
      current.setAmount(day.amount());
      current.setOopenprice(day.oopenprice());
      current.setOhighprice(day.ohighprice());
      current.setOlowprice(day.olowprice());
      current.setOcloseprice(day.ocloseprice());
      current.setOvol(day.ovol());
      if (day.exrightFlag() > 0) {
        current.setExrightFlag(day.exrightFlag());
        current.setExrightDate(day.time());
      }
      open = true;
    } else {
      // A period bar carries the date of its latest day. The ex-right date below stays that of the
      // flagged day, and a later flagged day replaces an earlier one.
      current.setTime(day.time());
      current.setCloseprice(day.closeprice());
      if (day.highprice() > current.highprice()) current.setHighprice(day.highprice());
      if (day.lowprice() < current.lowprice()) current.setLowprice(day.lowprice());
      current.setVol(current.vol() + day.vol());
      current.setAmount(current.amount() + day.amount());
      if (day.exrightFlag() > 0) {
        current.setExrightFlag(day.exrightFlag());
        current.setExrightDate(day.time());
      }
    }
    previousPeriod = period;
  }
  // The last period is written out even if more of its days are still to come; calcMultiDayKLine
  // drops and rebuilds such a bar later.
  if (open) emit();
}

bool YRKMarketCommonStockFunc::calcMultiDayKLine(int32_t ktype, std::vector<YRKKLineItem>& resultKList,
                                                 const std::vector<YRKKLineItem>& dayKList,
                                                 const std::optional<YRKKLineItem>& savedLastDayKItem) {
  if (!isMultiDayKind(ktype)) return false;
  const auto dayCount = static_cast<int64_t>(dayKList.size());
  auto rebuildAll = [&]() {
    resultKList.clear();
    calcMultiDayKLine2(ktype, resultKList, dayKList, 0, dayCount - 1, 0, true);
  };
  if (dayKList.empty()) {
    resultKList.clear();
    return true;
  }
  if (resultKList.empty()) {
    rebuildAll();
    return true;
  }
  auto periodOf = [&](const YRKKLineItem& bar) { return periodKey(ktype, bar.time()); };

  // savedLastDayKItem has to be the newest day bar as it was when resultKList was last built.
  // Without it the newest part is always rebuilt.
  const bool lastUnchanged = savedLastDayKItem && sameBar(dayKList.back(), *savedLastDayKItem);
  const bool sameFirstPeriod = periodOf(dayKList.front()) == periodOf(resultKList.front());
  if (sameFirstPeriod && lastUnchanged) return true;
  if (!sameFirstPeriod) {
    // Older days came in front: build their bars up to the period the list starts with.
    const int32_t begin = YRKMarketCommonTimeFunc::getBeginningOfPeriod(ktype, resultKList.front().time());
    calcMultiDayKLine2(ktype, resultKList, dayKList, 0, dayCount - 1, begin, false);
    if (lastUnchanged) return true;
  }

  // The latest days changed: drop the bars they may touch and rebuild them.
  resultKList.pop_back();
  const int32_t lastPeriod = periodOf(dayKList.back());
  while (!resultKList.empty() && periodOf(resultKList.back()) >= lastPeriod) resultKList.pop_back();
  if (resultKList.empty()) {
    rebuildAll();
    return true;
  }
  const int32_t keptPeriod = periodOf(resultKList.back());
  int64_t found = -1;
  // Looks for the last day of the newest bar that was kept; rebuilding starts right after it. If
  // that day is at index 9 of 12 days, indexes 10 and 11 are grouped again.
  for (int64_t i = dayCount - 1; i >= 0; --i) {
    if (periodOf(dayKList[static_cast<size_t>(i)]) == keptPeriod) {
      found = i;
      break;
    }
  }
  // The day list does not hold the kept period, or has nothing after it, so there is no place to
  // continue from.
  if (found < 0 || found == dayCount - 1) {
    rebuildAll();
  } else {
    calcMultiDayKLine2(ktype, resultKList, dayKList, found + 1, dayCount - 1, 0, true);
  }
  return true;
}

bool YRKMarketCommonStockFunc::setMultiDayKLineExrightFlag(std::vector<YRKKLineItem>& klineList, int32_t ktype,
                                                           const std::vector<YRKNewExrightItem>& exrightList) {
  if (klineList.empty() || exrightList.empty()) return false;
  size_t bar = 0;
  size_t event = 0;
  while (bar < klineList.size() && event < exrightList.size()) {
    // Bar and event meet when they share a period: a week's bar dated 20160610 and an event on
    // 20160607 both have the key 20160606. The walk relies on keys that grow with time.
    const int32_t barPeriod = periodKey(ktype, klineList[bar].time());
    const int32_t eventPeriod = periodKey(ktype, exrightList[event].date());
    if (eventPeriod < barPeriod) {
      ++event;
    } else if (eventPeriod == barPeriod) {
      klineList[bar].setExrightFlag(kFlagOnExrightDate);
      // Stores the date of the event, not that of the bar. With several events in one period the
      // last one stays.
      klineList[bar].setExrightDate(exrightList[event].date());
      ++event;
    } else {
      ++bar;
    }
  }
  return true;
}

}  // namespace yrk

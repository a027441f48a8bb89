#pragma once
// YRKMarketCommonStockFunc: security code tests and the K-line tools of the market library:
// trading-day distance, the date of a packed bar time, ex-right (price adjustment) factors and
// their application to bars, and weekly and monthly bars built from day bars.
//
// Prices are scaled integers (p with d decimals stands for p / 10^d). A bar keeps its prices as
// received in oopenprice ... ovol and its working, possibly adjusted, values in openprice ... vol;
// adjustments always start from the received copies, so they can be applied again and undone.
//
// Ex-right kinds: 1 forward adjustment (prices before an event scaled to the latest level),
// 2 backward adjustment (prices after an event scaled to the level before the reference date),
// anything else none. A factor entry adjusts a price p to p x multi / 10000 + 10^digits x
// plus / 10000 (integer part) and a volume v to v / (multi / 10000).
//
// Bar flags (exrightFlag): 1 the bar lies on an ex-right date, 2 an event date within a forward
// adjustment, 3 an event date within a backward adjustment, 0 none.
//
// Every list operation answers false and changes nothing when a list it needs is empty. Events
// whose share factor 1 + give/10000 + pei/10000 is not positive cannot scale a price and are left
// out of the factor lists. Stateless; callable from any thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "YRKKLineItem.h"
#include "YRKNewExrightItem.h"
#include "YRKStockExrightItem.h"

namespace yrk {

class YRKMarketCommonStockFunc {
 public:
  static constexpr int32_t kExrightForward = 1;
  static constexpr int32_t kExrightBackward = 2;
  static constexpr int8_t kFlagOnExrightDate = 1;
  static constexpr int8_t kFlagForwardEvent = 2;
  static constexpr int8_t kFlagBackwardEvent = 3;

  // ---- codes ----
  // Present and longer than 2 characters (UTF-16 units).
  static bool isValidCode(std::optional<std::string_view> code);
  // "SH000001" or "SZ399001".
  static bool isSZSCIndex(std::optional<std::string_view> code);
  // Valid and of the market "OF".
  static bool isOFCode(std::optional<std::string_view> code);

  // ---- dates ----
  // Approximate trading days from one yyyymmdd date to another: calendar days less two for
  // every full week (negative when the second is earlier); 0 when either is no date.
  static int32_t distanceExchangeDays(int32_t fromDate, int32_t toDate);
  // The date of a bar: the time itself for kinds above 6 (yyyymmdd); for intraday kinds the
  // yymmdd packed into the time (year mod 100 in bits 20 up, month in 16-19, day in 11-15).
  static int32_t getKLineDate(int32_t time, int32_t ktype);

  // ---- ex-right ----
  // Fills destArray (emptied first) with the factor entries of the events (ascending by date)
  // for the kind and the reference date, ascending by date; empty for other kinds.
  static void calcExrightList(const std::vector<YRKNewExrightItem>& exrightList,
                              std::vector<YRKStockExrightItem>& destArray, int32_t exrightType,
                              int32_t exrightDate);
  // Adjusts every bar (ascending by time) and sets the flags of bars on event dates.
  static bool calcKLineExrightData(int32_t exrightType, int32_t exrightDate, int32_t digit,
                                   std::vector<YRKKLineItem>& klineList,
                                   const std::vector<YRKNewExrightItem>& exrightList);
  // The same for the last bar only (after a live update of the day's bar).
  static bool calcLastKLineExright(int32_t exrightType, int32_t exrightDate, int32_t digit,
                                   std::vector<YRKKLineItem>& klineList,
                                   const std::vector<YRKNewExrightItem>& exrightList);
  // Flags (1, with exrightDate) every bar among the first (count - posOffset) whose time is an
  // event date. True unless a list is empty.
  static bool SetKLineExrightFlag(std::vector<YRKKLineItem>& klineList,
                                  const std::vector<YRKNewExrightItem>& exrightList, int64_t posOffset);

  // ---- weekly and monthly bars (kinds 8 and 9) ----
  // Brings resultKList up to date with the day bars, given the last day bar seen at the
  // previous call (none on the first). False for an unknown kind.
  static bool calcMultiDayKLine(int32_t ktype, std::vector<YRKKLineItem>& resultKList,
                                const std::vector<YRKKLineItem>& dayKList,
                                const std::optional<YRKKLineItem>& savedLastDayKItem);
  // Aggregates the day bars fromIndex ... toIndex (clipped to the list), stopping before the
  // first day on or after toDate when toDate is 1 or more. The bars built are appended
  // (isAddObj) or inserted in order at the front of resultKList.
  static void calcMultiDayKLine2(int32_t ktype, std::vector<YRKKLineItem>& resultKList,
                                 const std::vector<YRKKLineItem>& dayKList, int64_t fromIndex,
                                 int64_t toIndex, int32_t toDate, bool isAddObj);
  // Flags (1, with the event's date) every multi-day bar whose period holds an event. True
  // unless a list is empty.
  static bool setMultiDayKLineExrightFlag(std::vector<YRKKLineItem>& klineList, int32_t ktype,
                                          const std::vector<YRKNewExrightItem>& exrightList);
};

}  // namespace yrk

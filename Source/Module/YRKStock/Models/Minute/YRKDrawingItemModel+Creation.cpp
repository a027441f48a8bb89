/*
 * Turns market replies into chart items and merges refreshed ones into a list already held.
 * K-lines are first built with scaled prices, then merged: the first and last dates of both lists
 * pick the branch, and the new-bar rule is asked only about bars later than the last held one.
 * Minutes are chained, each built from the one before it, because a reply carries cumulative
 * volume and the chart needs the difference. The minute merge therefore has to find the right
 * preceding minute before it builds anything. Both merges write into the held items themselves,
 * and both rely on lists running oldest first.
 */
#include "YRKDrawingItemModel+Creation.h"

#include "CMLogMessage.h"
#include "CivilDate.h"
#include "MRDPackageData2310.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2965.h"
#include "YRKMarketBarValues.h"
#include "YRKModelCreationSupport.h"

#include <algorithm>
#include <cmath>

namespace yrk {

namespace item_model_creation_detail {

using model_creation_detail::decimalOf;
using model_creation_detail::orEmpty;
using model_creation_detail::scaled;

// Minute-period dates: minute in bits 0-5, hour in bits 6-10, day of month in bits 11-15.
int dayBits(int32_t packed) { return (packed >> 11) & 0x1F; }
// The masks drop the day bits, so the result is comparable only within one day. Day 5, 09:35 is
// packed as 5 x 2048 + 9 x 64 + 35 = 10851 and gives 9 x 60 + 35 = 575.
int minuteOfDay(int32_t packed) { return ((packed >> 6) & 0x1F) * 60 + (packed & 0x3F); }

// Minutes of the bucket of each period code 2...5.
int bucketMinutes(int klineTypes) {
  // The 0 for other codes must not be used as a divisor; _isNewKline asks only from its four
  // minute cases.
  switch (klineTypes) {
    case kYRKKLinePeriodMinute5: return 5;
    case kYRKKLinePeriodMinute15: return 15;
    case kYRKKLinePeriodMinute30: return 30;
    case kYRKKLinePeriodMinute60: return 60;
    default: return 0;
  }
}

int64_t floorDiv(int64_t a, int64_t b) { return civil::floorDiv(a, b); }

// Same Monday-started calendar week of two YYYYMMDD dates: equal dates are; dates more than six
// days apart are not.
bool sameWeek(int32_t a, int32_t b) {
  if (a == b) return true;
  const int64_t da = civil::daysFromDateNumber(a);
  const int64_t db = civil::daysFromDateNumber(b);
  // Only a shortcut: closer dates can still straddle a week's start. Sunday 20240303 is day 19785
  // and Monday 20240304 is day 19786; with 3 added and divided by 7 they give weeks 2826 and 2827.
  if (std::llabs(da - db) > 6) return false;
  // 1970-01-01 was a Thursday: day 3 before it (1969-12-29) was a Monday.
  return floorDiv(da + 3, 7) == floorDiv(db + 3, 7);
}

// The item's prices of the slot overwritten by a newer reply of the same slot.
void copyPricesAndVolume(YRKDrawingItemModel& to, const YRKDrawingItemModel& from) {
  // Date, turnover and open interest are left alone, so a caller that moves a bar on to a later
  // date has to set the date itself.
  to.setOpen(from.rawOpen());
  to.setClose(from.rawClose());
  to.setHigh(from.rawHigh());
  to.setLow(from.rawLow());
  to.setVolume(from.rawVolume());
}

// Index of the last item dated `date`, or -1.
ptrdiff_t lastIndexOfDate(const YRKDrawingItemList& items, int32_t date) {
  // The index is signed so that the countdown can pass 0 and end; an empty list starts at -1 and
  // skips the loop. Where a date occurs twice, the newest item wins.
  for (ptrdiff_t i = ptrdiff_t(items.size()) - 1; i >= 0; --i)
    if (items[size_t(i)]->date() == date) return i;
  return -1;
}

}  // namespace item_model_creation_detail

// --- Prices

int YRKPriceScale::precision(int decimal) { return std::clamp(decimal, 0, kMaxPriceDecimal); }

// With decimal 2 the factor is about 0.01, so a price integer of 725 becomes about 7.25.
float YRKPriceScale::scale(int decimal) { return std::pow(0.1f, static_cast<float>(precision(decimal))); }

// --- K-lines

YRKDrawingItemList YRKDrawingItemModelCreation::modelWithDataStaticData(const MRDPackageData2944* data,
                                                                        const MRDPackageData2939* staticData) {
  using namespace item_model_creation_detail;
  const std::vector<YRKKLineBarValues> bars = YRKMarketBarValues::klineBarsOf(data);
  if (bars.empty()) return {};
  const float s = YRKPriceScale::scale(decimalOf(staticData));
  YRKDrawingItemList items = YRKDrawingItemModel::makeItems(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const YRKKLineBarValues& bar = bars[i];
    YRKDrawingItemModel& item = *items[i];
    item.setDate(bar.time);
    item.setOpen(scaled(bar.open, s));
    item.setHigh(scaled(bar.high, s));
    item.setLow(scaled(bar.low, s));
    item.setClose(scaled(bar.close, s));
    item.setVolume(bar.vol);
    item.setTurnover(bar.amount);
    item.setHoldVolume(bar.holdVol);
  }
  return items;
}

bool YRKDrawingItemModelCreation::modelWithDataStaticDataKlineArrayKlineTypes(const MRDPackageData2944* data,
                                                                             const MRDPackageData2939* staticData,
                                                                             YRKDrawingItemList& klineArray,
                                                                             int klineTypes) {
  // Only the new bars are scaled here. Held bars keep the scale they were built with, so
  // successive calls on one list need static data with the same decimal.
  return mergeKlinesKlineArrayKlineTypes(modelWithDataStaticData(data, staticData), klineArray, klineTypes);
}

// The list is taken by value because two branches move it into the held list, one of them after
// extending it.
bool YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes(YRKDrawingItemList fresh,
                                                                 YRKDrawingItemList& klineArray, int klineTypes) {
  using namespace item_model_creation_detail;
  YRKDrawingItemList& held = klineArray;
  if (held.empty()) {
    held = std::move(fresh);
    return !held.empty();
  }
  if (fresh.empty()) return true;

  // Both lists are known to hold a bar by now; front() and back() on an empty vector would be
  // undefined.
  const int32_t newFirst = fresh.front()->date(), newLast = fresh.back()->date();
  const int32_t heldFirst = held.front()->date(), heldLast = held.back()->date();

  if (newLast < heldFirst) {  // an older page of history goes in front
    // The held items themselves are carried over behind the older page, not rebuilt, so values
    // already written into them survive.
    fresh.insert(fresh.end(), held.begin(), held.end());
    held = std::move(fresh);
    return true;
  }
  if (heldFirst <= newFirst && newFirst <= heldLast) {  // overlap
    const ptrdiff_t j = lastIndexOfDate(held, newFirst);
    if (j < 0) return true;
    // Only the first bar is matched by date; the rest follow by position, so both lists must hold
    // the same bars from there on. With three held bars and j = 2, two fresh bars overwrite
    // held[2] and then append one, since index 3 equals the size. The size is read again on each
    // pass, so further bars append too.
    for (size_t i = 0; i < fresh.size(); ++i) {
      const size_t at = size_t(j) + i;
      if (at < held.size())
        copyPricesAndVolume(*held[at], *fresh[i]);
      else
        held.push_back(fresh[i]);
    }
    return true;
  }
  if (newFirst < heldFirst) {  // reaches from before the held list into it: start again
    // Emptying the list makes the next merge take the first branch, which accepts a full page as
    // it comes.
    held.clear();
    return false;
  }

  // After the held list: each refreshed bar either opens a new bar or is a newer state of the
  // last one, which takes its date, prices and volume.
  for (const auto& bar : fresh) {
    // Looked up again for each bar, because an append in the previous pass changes which bar is
    // last.
    YRKDrawingItemModel& last = *held.back();
    if (bar->date() == last.date()) {
      copyPricesAndVolume(last, *bar);
      continue;
    }
    const bool dayAndLonger = klineTypes >= kYRKKLinePeriodDay;
    // The minute cases of _isNewKline do not read this value, so it matters only for day, week and
    // month, which compare with the last bar's own date.
    const int32_t prevDate =
        dayAndLonger || held.size() < 2 ? last.date() : held[held.size() - 2]->date();
    // For weeks, with a last bar of Monday 20240304, a bar of 20240306 updates it and moves its
    // date on, while 20240311 is appended. A bar older than the last one matches neither branch
    // and is skipped.
    if (bar->date() > last.date() && _isNewKline(klineTypes, prevDate, last.date(), bar->date())) {
      held.push_back(bar);
    } else if (bar->date() > last.date()) {
      last.setDate(bar->date());
      copyPricesAndVolume(last, *bar);
    }
  }
  return true;
}

bool YRKDrawingItemModelCreation::_isNewKline(int klineTypes, int32_t prevDate, int32_t oldLastDate, int32_t curDate) {
  using namespace item_model_creation_detail;
  switch (klineTypes) {
    case kYRKKLinePeriodMinute5:
    case kYRKKLinePeriodMinute15:
    case kYRKKLinePeriodMinute30:
    case kYRKKLinePeriodMinute60: {
      // Has to come before the bucket test, since minuteOfDay ignores the day: 09:35 on one day
      // and 09:33 on the next would look like the same bucket.
      if (dayBits(oldLastDate) != dayBits(curDate)) return true;
      const int d = bucketMinutes(klineTypes);
      // Taking a minute off keeps a closing minute in its own bucket. For 5 minutes, 09:31 and
      // 09:35 become 570 and 574, both in bucket 570, while 09:36 becomes 575 and opens the next.
      // Midnight becomes -1, which is why the division has to round down: truncation would put it
      // in bucket 0 with 00:01.
      const int last = minuteOfDay(oldLastDate) - 1;
      const int current = minuteOfDay(curDate) - 1;
      const int lastMode = int(floorDiv(last, d) * d);
      const int currentMode = int(floorDiv(current, d) * d);
      CMLOG(CMLogLevelDebug, "last:%d current:%d lastMode:%d currentMode:%d", last, current, lastMode, currentMode);
      return lastMode != currentMode;
    }
    case kYRKKLinePeriodDay: return curDate != prevDate;
    case kYRKKLinePeriodWeek: return !sameWeek(curDate, prevDate);
    // Dividing by 100 leaves year and month, so 20231229 and 20240102 compare as 202312 and
    // 202401.
    case kYRKKLinePeriodMonth: return curDate / 100 != prevDate / 100;
    case kYRKKLinePeriodMinute1:
      // Every later minute is a bar of its own.
      return curDate != oldLastDate;
    default:
      // For an unknown code the merge therefore folds later bars into the last one instead of
      // appending them.
      return false;
  }
}

void YRKDrawingItemModelCreation::modelWithZDRatioDataMinuteDatas(const MRDPackageData2965* data,
                                                                 const YRKDrawingItemList& minuteDatas) {
  if (!data) return;
  const auto& values = data->resultData().items();
  const size_t a = minuteDatas.size(), b = values.size();
  const size_t n = std::min(a, b);
  // Aligns the ends of both lists: with 240 minutes and 238 values the offset is 2, and values[0]
  // goes to the third minute. With more values than minutes, the surplus at the end is not used.
  const size_t offset = a > b ? a - b : 0;
  for (size_t i = 0; i < n; ++i) minuteDatas[i + offset]->setZDRatio(static_cast<float>(values[i].intValue()));
}

// --- Item lists and fund curves

std::shared_ptr<YRKDrawingComplexModel> YRKDrawingComplexModelCreation::modelWithData(const YRKDrawingItemList& items) {
  auto model = std::make_shared<YRKDrawingComplexModel>();
  model->setItems(items);
  return model;
}

namespace item_model_creation_detail {

// Shared by both fund curves: Fill decides which row values go into which item fields, while
// dates, scale and precision are handled here.
template <class Reply, class Fill>
std::shared_ptr<YRKDrawingComplexModel> fundCurve(const Reply* data, int decimal, Fill fill) {
  const int precision = YRKPriceScale::precision(decimal);
  const float s = YRKPriceScale::scale(precision);
  // decltype does not evaluate its operand, so a null reply is not dereferenced; it yields no rows
  // and a model that has its precision but no items.
  const auto rows = data ? data->rows() : decltype(data->rows()){};
  YRKDrawingItemList items = YRKDrawingItemModel::makeItems(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    items[i]->setDate(rows[i]->date());
    fill(*items[i], *rows[i], s);
  }
  auto model = std::make_shared<YRKDrawingComplexModel>();
  model->setPrecision(precision);
  model->setItems(std::move(items));
  return model;
}

}  // namespace item_model_creation_detail

std::shared_ptr<YRKDrawingComplexModel> YRKDrawingComplexModelCreation::modelWithOpenFundDataDecimal(
    const MRDPackageData2311* data, int decimal) {
  return item_model_creation_detail::fundCurve(
      data, decimal, [](YRKDrawingItemModel& item, const YRKOpenFundTrendItem& row, float s) {
        item.setClose(model_creation_detail::scaled(row.value(), s));
        item.setAverage(model_creation_detail::scaled(row.lastValue(), s));
      });
}

std::shared_ptr<YRKDrawingComplexModel> YRKDrawingComplexModelCreation::modelWithMonetaryOpenFundDataDecimal(
    const MRDPackageData2316* data, int decimal) {
  return item_model_creation_detail::fundCurve(
      data, decimal, [](YRKDrawingItemModel& item, const YRKOpenFundTrendItem& row, float s) {
        item.setClose(model_creation_detail::scaled(row.lastValue(), s));
      });
}

// --- Minutes

YRKDrawingItemList YRKDrawingMinuteModelCreation::modelWithDataStaticDataLastModel(const MRDPackageData2942* data,
                                                                                   const MRDPackageData2939* staticData,
                                                                                   const YRKDrawingItemModel* lastModel) {
  using namespace item_model_creation_detail;
  if (!data || data->minuteLineInfo().empty()) return {};
  const float s = YRKPriceScale::scale(decimalOf(staticData));
  const float previousClose = scaled(orEmpty(staticData).closeprice(), s);
  const auto& minutes = data->minuteLineInfo();
  YRKDrawingItemList items = YRKDrawingItemModel::makeItems(minutes.size());
  // Moves on to each item once it is filled, so a run of zero prices repeats the last real one. It
  // points into the items list, which is not resized during the loop.
  const YRKDrawingItemModel* previous = lastModel;
  for (size_t i = 0; i < minutes.size(); ++i) {
    const YRKStkMinLineItem& minute = minutes[i];
    YRKDrawingItemModel& item = *items[i];
    if (minute.price() != 0)
      item.setClose(scaled(minute.price(), s));
    else
      item.setClose(previous ? previous->close() : previousClose);
    if (minute.ave() != 0)
      item.setAverage(scaled(minute.ave(), s));
    else
      item.setAverage(previous ? previous->average() : previousClose);
    if (minute.totalVol() != 0) {
      item.setTotalVolume(minute.totalVol());
      // Cumulative totals of 100, 0 and 250 with no earlier minute give volumes of 100, 0 and 150:
      // the zero minute carries the total of 100 forward for the next subtraction.
      item.setVolume(previous ? int64_t{minute.totalVol()} - previous->totalVolume() : minute.totalVol());
    } else {
      item.setTotalVolume(previous ? previous->totalVolume() : 0);
      item.setVolume(0);
    }
    item.setDate(minute.time());
    previous = &item;
  }
  return items;
}

void YRKDrawingMinuteModelCreation::modelWithDataStaticDataOldDatas(const MRDPackageData2942* data,
                                                                    const MRDPackageData2939* staticData,
                                                                    YRKDrawingItemList& oldDatas) {
  using namespace item_model_creation_detail;
  if (oldDatas.empty()) {
    oldDatas = modelWithDataStaticDataLastModel(data, staticData, nullptr);
    return;
  }
  if (!data || data->minuteLineInfo().empty()) return;
  const int32_t first = data->minuteLineInfo().front().time();
  if (first > oldDatas.back()->date()) {
    // Passing the last held minute makes the first new volume a difference; without it that minute
    // would show the whole day's total so far.
    YRKDrawingItemList fresh = modelWithDataStaticDataLastModel(data, staticData, oldDatas.back().get());
    oldDatas.insert(oldDatas.end(), fresh.begin(), fresh.end());
    return;
  }
  const ptrdiff_t j = lastIndexOfDate(oldDatas, first);
  if (j < 0) return;
  // The minute before the overlap, not the overlapped one, is the base. With held totals 100 and
  // 180 and a refreshed second total of 200, the volume must be 200 - 100 = 100, not the 20 added
  // since the last refresh.
  const YRKDrawingItemModel* previous = j > 0 ? oldDatas[size_t(j) - 1].get() : nullptr;
  YRKDrawingItemList fresh = modelWithDataStaticDataLastModel(data, staticData, previous);
  size_t i = 0;
  for (; size_t(j) + i < oldDatas.size() && i < fresh.size(); ++i) updateModelNewModel(*oldDatas[size_t(j) + i], *fresh[i]);
  // After the loop i counts the minutes laid over held ones, so only the rest are appended.
  oldDatas.insert(oldDatas.end(), fresh.begin() + ptrdiff_t(i), fresh.end());
}

void YRKDrawingMinuteModelCreation::updateModelNewModel(YRKDrawingItemModel& model, const YRKDrawingItemModel& newModel) {
  CMLOG(CMLogLevelDebug, "更新数据点:%d", model.date());
  item_model_creation_detail::copyPricesAndVolume(model, newModel);
  // The next merge subtracts from this total, so leaving the old one would make the following
  // minute's volume too large.
  model.setTotalVolume(newModel.totalVolume());
}

std::shared_ptr<YRKDrawingMinuteModel> YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(
    const MRDPackageData2942* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
    YRKDrawingItemList* oldDatas) {
  using namespace item_model_creation_detail;
  const int precision = decimalOf(staticData);
  const float s = YRKPriceScale::scale(precision);
  auto model = std::make_shared<YRKDrawingMinuteModel>();
  model->setLastClose(scaled(orEmpty(staticData).closeprice(), s));
  model->setMax(scaled(orEmpty(dynamicData).highprice(), s));
  model->setMin(scaled(orEmpty(dynamicData).lowprice(), s));
  model->setPrecision(precision);
  YRKDrawingItemList fresh;
  // With a caller's list the merge changes that list as well as feeding the model; otherwise the
  // local one stands in and starts empty.
  YRKDrawingItemList& items = oldDatas ? *oldDatas : fresh;
  modelWithDataStaticDataOldDatas(data, staticData, items);
  model->setItems(items);
  return model;
}

}  // namespace yrk

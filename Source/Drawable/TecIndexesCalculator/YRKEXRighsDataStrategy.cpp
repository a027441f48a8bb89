/*
 * Turns raw bars into prices and volumes adjusted for ex-rights events, and draws a small triangle
 * under the bars those events fall on. A pass starts with the reset by date, which picks the
 * starting event; the items then go through either the per-item step or the run form, which apply
 * the same formulas. Both forms share beginIndex_, which moves forward during a forward-adjusted
 * pass, so items must come in ascending date order and a new pass needs a new reset. Drawing
 * relies on rangeStartIndex_ instead, which the pass leaves where the reset put it.
 */
#include "YRKEXRighsDataStrategy.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace yrk {

namespace ex_righs_data_strategy_detail {

// The adjusted volume: volume / ratio in single precision, truncated; unchanged for a ratio
// within 1e-7 of 0. A tiny ratio would carry the volume past the 64-bit range: it is kept at the
// range's edge.
inline int64_t adjustedVolume(int64_t volume, float ratio) {
  // Written as a negated comparison so that a NaN ratio also returns the volume unchanged. For
  // example, volume 1000 with ratio 0.97 gives 1030.9, kept as 1030.
  if (!(std::fabs(ratio) >= 1e-7f)) return volume;
  const double scaled = std::trunc(double(float(volume) / ratio));
  constexpr double kLimit = 9.2e18;
  // Casting a double outside the int64_t range is undefined, so the limit sits just under 2^63
  // (about 9.223e18). Volume 1e15 with ratio 1e-6 would be 1e21 and becomes 9.2e18.
  return !std::isfinite(scaled) ? (scaled > 0 ? int64_t(kLimit) : -int64_t(kLimit))
         : scaled > kLimit      ? int64_t(kLimit)
         : scaled < -kLimit     ? -int64_t(kLimit)
                                : int64_t(scaled);
}

}  // namespace ex_righs_data_strategy_detail

// Must run whenever the records change, since the run form reads only these copies. Index -1 drops
// the cached backward span, because a lookup gets that far only with a beginIndex_ of 0 or more.
void YRKEXRighsDataStrategy::copyEvents() {
  dates_.clear(), adjustments_.clear();
  for (const auto& r : EXRightsData_) dates_.push_back(r->date()), adjustments_.push_back({r->ratio(), r->constant()});
  backward_.index = -1;
}

void YRKEXRighsDataStrategy::resetNearEXIndexWithDate(int32_t date) {
  // The records may have been changed in place since they were set.
  copyEvents();
  int found = -1;
  const int n = int(EXRightsData_.size());
  if (type_ == 0) {
    for (int k = 0; k < n && found < 0; ++k)
      if (EXRightsData_[size_t(k)]->date() >= date) found = k;
  } else {
    for (int k = n - 1; k >= 0 && found < 0; --k)
      if (EXRightsData_[size_t(k)]->date() <= date) found = k;
  }
  beginIndex_ = rangeStartIndex_ = found;
}

// Not a pure lookup: in mode 0 it may advance beginIndex_, which later calls start from. Any type
// other than 0 is treated as backward, so callers rule out mode 2 first. The default result, ratio
// 1 and constant 0, leaves prices as they are.
YRKEXRighsDataStrategy::Adjustment YRKEXRighsDataStrategy::EXRightsWithModel(const YRKDrawingItemModel& model,
                                                                            int type) {
  const auto of = [](const YRKEXRightsModel& r) { return Adjustment{r.ratio(), r.constant()}; };
  const int n = int(EXRightsData_.size());
  if (beginIndex_ < 0 || beginIndex_ >= n) return {};
  const int32_t date = model.date();
  const YRKEXRightsModel& r = *EXRightsData_[size_t(beginIndex_)];
  if (type == 0) {
    if (date < r.date()) return of(r);
    for (int k = beginIndex_ + 1; k < n; ++k) {
      if (EXRightsData_[size_t(k)]->date() >= date) {
        beginIndex_ = k;
        return of(*EXRightsData_[size_t(k)]);
      }
    }
    return {};
  }
  if (date >= r.date()) return of(r);
  for (int k = beginIndex_ - 1; k >= 0; --k)
    if (EXRightsData_[size_t(k)]->date() <= date) return of(*EXRightsData_[size_t(k)]);
  return {};
}

// Has to give the same answers as EXRightsWithModel. In mode 0 with events dated 10, 20 and 30 and
// beginIndex_ 0, item 5 takes event 10, item 15 takes event 20 and moves beginIndex_ to 1, item 25
// takes event 30, and item 35 gets the neutral adjustment.
inline YRKEXRighsDataStrategy::Adjustment YRKEXRighsDataStrategy::adjustmentForDate(int32_t date) {
  const int n = int(dates_.size());
  const int b = beginIndex_;
  if (b < 0 || b >= n) return {};
  if (type_ == 0) {
    if (date < dates_[size_t(b)]) return adjustments_[size_t(b)];
    for (int k = b + 1; k < n; ++k) {
      if (dates_[size_t(k)] >= date) {
        beginIndex_ = k;
        return adjustments_[size_t(k)];
      }
    }
    return {};
  }
  if (date >= dates_[size_t(b)]) return adjustments_[size_t(b)];
  // With events dated 10, 20 and 30 and beginIndex_ at 30, item 15 passes 20 and stops at 10,
  // which caches the span [10, 20); the following items up to 19 skip the scan.
  if (backward_.index == b && date >= backward_.from && date < backward_.to) return backward_.adjustment;
  // The scan downwards stops at the first event dated on or before the item; every event it
  // passed is later than the item, so the answer holds for the dates up to the earliest of them.
  int64_t passed = INT64_MAX;
  for (int k = b - 1; k >= 0; --k) {
    const int32_t d = dates_[size_t(k)];
    if (d <= date) {
      backward_ = {b, d, passed, adjustments_[size_t(k)]};
      return backward_.adjustment;
    }
    passed = std::min<int64_t>(passed, d);
  }
  // No event is early enough, so the neutral adjustment is cached for every date below the
  // earliest event passed.
  backward_ = {b, INT64_MIN, passed, {}};
  return {};
}

void YRKEXRighsDataStrategy::travelerWithRun(const YRKTravelRun& run) {
  YRKIndicatorColumns& c = *run.columns;
  if (type_ == 2 || beginIndex_ == -1) {
    c.setEXRightsOn(run.row, run.count, false);
    return;
  }
  constexpr size_t kPart = YRKDataTravel::kRunLength;
  float ratios[kPart], constants[kPart];
  const int32_t* const dates = c.dateColumn() + run.row;
  // The lookup arrays on the stack hold kRunLength entries, so a longer run is worked through in
  // parts of that size.
  for (size_t from = 0; from < run.count; from += kPart) {
    const size_t n = std::min(kPart, run.count - from);
    for (size_t k = 0; k < n; ++k) {
      const Adjustment a = adjustmentForDate(dates[from + k]);
      ratios[k] = a.ratio, constants[k] = a.constant;
    }
    const size_t row = run.row + from;
    for (const YRKBarField raw : {YRKBarField::open, YRKBarField::close, YRKBarField::high, YRKBarField::low}) {
      const float* __restrict in = c.barColumn(raw) + row;
      float* __restrict out = c.barColumn(exRightsField(raw)) + row;
      // With ratio 0.97 and constant -0.05, a raw price of 10 becomes 9.65. __restrict promises
      // that the raw and adjusted columns do not overlap.
      for (size_t k = 0; k < n; ++k) out[k] = constants[k] + ratios[k] * in[k];
    }
    const int64_t* volume = c.volumeColumn(YRKBarVolumeField::volume) + row;
    int64_t* exVolume = c.volumeColumn(YRKBarVolumeField::exVolume) + row;
    for (size_t k = 0; k < n; ++k) {
      // adjustedVolume where the quotient is within the 64-bit range (truncating it in float or
      // in double is the same integer); at the edges and for a ratio near 0 the function itself.
      const float ratio = ratios[k], scaled = float(volume[k]) / ratio;
      // The range test comes before the cast, and a quotient that is infinite or NaN fails it, so
      // only values that fit are converted here.
      exVolume[k] = std::fabs(ratio) >= 1e-7f && std::fabs(double(scaled)) <= 9.2e18
                        ? int64_t(scaled)
                        : ex_righs_data_strategy_detail::adjustedVolume(volume[k], ratio);
    }
  }
  c.setEXRightsOn(run.row, run.count, true);
}

void YRKEXRighsDataStrategy::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                                  int64_t) {
  // Cleared before the early return, so an item adjusted in an earlier pass does not keep its flag
  // once the mode is 2 or there is no starting event.
  currentData.setEnableEXRights(false);
  if (type_ == 2 || beginIndex_ == -1) return;
  const Adjustment a = EXRightsWithModel(currentData, type_);
  currentData.setExOpen(a.constant + a.ratio * currentData.rawOpen());
  currentData.setExClose(a.constant + a.ratio * currentData.rawClose());
  currentData.setExHigh(a.constant + a.ratio * currentData.rawHigh());
  currentData.setExLow(a.constant + a.ratio * currentData.rawLow());
  currentData.setExVolume(ex_righs_data_strategy_detail::adjustedVolume(currentData.rawVolume(), a.ratio));
  currentData.setEnableEXRights(true);
}

bool YRKEXRighsDataStrategy::carriesEvent(int32_t date, const int32_t* nextDate) const {
  const int n = int(EXRightsData_.size());
  if (type_ == 1) {
    for (int k = rangeStartIndex_; k >= 0; --k)
      if (EXRightsData_[size_t(k)]->date() == date) return true;
    return false;
  }
  for (int k = rangeStartIndex_; k < n; ++k) {
    const int32_t d = EXRightsData_[size_t(k)]->date();
    if (d == date) return true;
    // Catches an event on a date without a bar: with bars dated 10 and 13, an event dated 12 is
    // marked under bar 10.
    if (type_ == 0 && nextDate && d > date && d < *nextDate) return true;
  }
  return false;
}

YRKStrategyDatas YRKEXRighsDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                const YRKColorDataProviderProtocol& colorProvider,
                                                                YRKModelDatas datas, float, float, double,
                                                                double bottom) {
  // Setting new records does not reset rangeStartIndex_, so it can lie beyond a shorter list;
  // carriesEvent indexes from it without a check of its own.
  if (EXRightsData_.empty() || rangeStartIndex_ < 0 || rangeStartIndex_ >= int(EXRightsData_.size()))
    return std::nullopt;
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    size_t used = 0;
    for (int64_t i = range.from; i <= range.to; ++i) {
      int32_t next = 0;
      // The last visible item has no next date, so it is marked only for an event on its own date.
      const bool hasNext = i < range.to;
      if (hasNext) next = datas[size_t(i + 1)]->date();
      if (!carriesEvent(datas[size_t(i)]->date(), hasNext ? &next : nullptr)) continue;
      const double x = context.centerLocationForIndex(uint64_t(i)) - 4;
      const double b = bottom;
      gfx::Point points[3];
      // Each triangle is 8 wide around the bar's centre. For centre 50 and bottom 100 in mode 0, x
      // is 46, the tip is (46, 97) and the opposite edge runs from (54, 93) to (54, 101).
      if (type_ == 0) {
        points[0] = {x, b - 3}, points[1] = {x + 8, b + 1}, points[2] = {x + 8, b - 7};
      } else if (type_ == 1) {
        points[0] = {x + 8, b - 3}, points[1] = {x, b + 1}, points[2] = {x, b - 7};
      } else {
        points[0] = {x + 4, b - 7}, points[1] = {x, b + 1}, points[2] = {x + 8, b + 1};
      }
      // Marks are pooled: the list grows only when a draw needs more than before, and the next
      // draw overwrites the same objects. The output holds plain pointers to them, so they stay
      // owned by this strategy.
      if (used == marks_.size()) marks_.push_back(std::make_shared<YRKDrwaingPolygonItem>());
      YRKDrwaingPolygonItem& mark = *marks_[used++];
      mark.setPolygon(points, 3);
      mark.setPolygonColor(colorProvider.colorForExRigths());
      out.push_back(&mark);
    }
  });
}

}  // namespace yrk

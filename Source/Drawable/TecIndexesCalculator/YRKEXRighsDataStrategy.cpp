#include "YRKEXRighsDataStrategy.h"

#include <cmath>

namespace yrk {

void YRKEXRighsDataStrategy::resetNearEXIndexWithDate(int32_t date) {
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

void YRKEXRighsDataStrategy::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                                  int64_t) {
  currentData.setEnableEXRights(false);
  if (type_ == 2 || beginIndex_ == -1) return;
  const Adjustment a = EXRightsWithModel(currentData, type_);
  currentData.setExOpen(a.constant + a.ratio * currentData.rawOpen());
  currentData.setExClose(a.constant + a.ratio * currentData.rawClose());
  currentData.setExHigh(a.constant + a.ratio * currentData.rawHigh());
  currentData.setExLow(a.constant + a.ratio * currentData.rawLow());
  int64_t volume = currentData.rawVolume();
  if (std::fabs(a.ratio) >= 1e-7f) {
    // A tiny ratio would carry the volume past the 64-bit range: keep it at the range's edge.
    const double scaled = std::trunc(double(float(volume) / a.ratio));
    constexpr double kLimit = 9.2e18;
    volume = !std::isfinite(scaled) ? (scaled > 0 ? int64_t(kLimit) : -int64_t(kLimit))
             : scaled > kLimit      ? int64_t(kLimit)
             : scaled < -kLimit     ? -int64_t(kLimit)
                                    : int64_t(scaled);
  }
  currentData.setExVolume(volume);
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
    if (type_ == 0 && nextDate && d > date && d < *nextDate) return true;
  }
  return false;
}

YRKStrategyDatas YRKEXRighsDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                const YRKColorDataProviderProtocol& colorProvider,
                                                                YRKModelDatas datas, float, float, double,
                                                                double bottom) {
  if (datas.empty() || EXRightsData_.empty() || rangeStartIndex_ < 0 ||
      rangeStartIndex_ >= int(EXRightsData_.size()))
    return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  size_t used = 0;
  for (int64_t i = range.from; i <= range.to; ++i) {
    int32_t next = 0;
    const bool hasNext = i < range.to;
    if (hasNext) next = datas[size_t(i + 1)]->date();
    if (!carriesEvent(datas[size_t(i)]->date(), hasNext ? &next : nullptr)) continue;
    const double x = context.centerLocationForIndex(uint64_t(i)) - 4;
    const double b = bottom;
    gfx::Point points[3];
    if (type_ == 0) {
      points[0] = {x, b - 3}, points[1] = {x + 8, b + 1}, points[2] = {x + 8, b - 7};
    } else if (type_ == 1) {
      points[0] = {x + 8, b - 3}, points[1] = {x, b + 1}, points[2] = {x, b - 7};
    } else {
      points[0] = {x + 4, b - 7}, points[1] = {x, b + 1}, points[2] = {x + 8, b + 1};
    }
    if (used == marks_.size()) marks_.push_back(std::make_shared<YRKDrwaingPolygonItem>());
    YRKDrwaingPolygonItem& mark = *marks_[used++];
    mark.setPolygon(points, 3);
    mark.setPolygonColor(colorProvider.colorForExRigths());
    out.push_back(&mark);
  }
  return answer();
}

}  // namespace yrk

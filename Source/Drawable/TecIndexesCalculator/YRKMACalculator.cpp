#include "YRKMACalculator.h"

#include <algorithm>
#include <cmath>

namespace yrk {

namespace ma_calculator_detail {

// Rings are filled while the window fills, so an absurd period costs memory only as far as the
// history goes; a usual period is allocated once.
constexpr int64_t kReserveLimit = 4096;

template <class T>
void reserveRing(std::vector<T>& ring, int64_t period) {
  if (period >= 1) ring.reserve(size_t(std::min(period, kReserveLimit)));
}

}  // namespace ma_calculator_detail

YRKMACalculator::YRKMACalculator(int MADay) : MADay_(MADay) { ma_calculator_detail::reserveRing(closes_, MADay); }

void YRKMACalculator::reset() {
  total_ = 0;
  closes_.clear();
  slot_.reset();
}

float YRKMACalculator::technicalIndexesTravelWithModel(const YRKDrawingItemModel& model, int64_t index) {
  if (MADay_ < 1) return YRKDrawingItemModel::kNoValue;
  const float c = model.close();
  total_ += c;
  if (index < MADay_) {
    closes_.push_back(c);
    return index == MADay_ - 1 ? float(total_ / MADay_) : YRKDrawingItemModel::kNoValue;
  }
  const size_t j = slot_.take(size_t(MADay_));
  total_ -= closes_[j];
  closes_[j] = c;
  return float(total_ / MADay_);
}

YRKVolumeMACalculator::YRKVolumeMACalculator(int cycle) : cycle_(cycle) {
  ma_calculator_detail::reserveRing(lastValues_, cycle);
}

void YRKVolumeMACalculator::reset() {
  total_ = 0;
  lastValues_.clear();
  slot_.reset();
}

void YRKVolumeMACalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                                 int64_t index) {
  if (cycle_ < 1) return currentData.setVolumeMA(YRKDrawingItemModel::kNoVolumeValue, cycle_);
  const int64_t v = currentData.volume();
  total_ += v;
  int64_t value;
  if (index < cycle_) {
    value = index == cycle_ - 1 ? total_ / cycle_ : YRKDrawingItemModel::kNoVolumeValue;
    lastValues_.push_back(v);
  } else {
    const size_t j = slot_.take(size_t(cycle_));
    total_ -= lastValues_[j];
    value = total_ / cycle_;
    lastValues_[j] = v;
  }
  currentData.setVolumeMA(value, cycle_);
}

YRKBOLLCalculator::YRKBOLLCalculator(int BOLLDay, int width) : BOLLDay_(BOLLDay), width_(width) {
  ma_calculator_detail::reserveRing(closes_, BOLLDay);
}

void YRKBOLLCalculator::reset() {
  total_ = 0;
  squares_ = 0;
  closes_.clear();
  slot_.reset();
}

void YRKBOLLCalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                             int64_t index) {
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  const float c = currentData.close();
  if (BOLLDay_ < 1) {
    currentData.setUPP(kNo), currentData.setMID(kNo), currentData.setLOW(kNo);
    return;
  }
  total_ += c;
  squares_ += double(c) * c;
  if (index < BOLLDay_) {
    closes_.push_back(c);
    currentData.setUPP(kNo), currentData.setMID(kNo), currentData.setLOW(kNo);
    return;
  }
  const size_t j = slot_.take(size_t(BOLLDay_));
  const float leaving = closes_[j];
  closes_[j] = c;
  if (j == 0) {
    total_ = squares_ = 0;
    for (const float x : closes_) total_ += x, squares_ += double(x) * x;
  } else {
    total_ -= leaving;
    squares_ -= double(leaving) * leaving;
  }
  const double n = BOLLDay_;
  const float mid = float(total_ / n);
  const double s = std::max(0.0, squares_ - 2 * double(mid) * total_ + n * double(mid) * mid);
  const float sd = float(std::sqrt(s / n));
  currentData.setUPP(mid + float(width_) * sd);
  currentData.setMID(mid);
  currentData.setLOW(mid - float(width_) * sd);
}

YRKDMACalculator::YRKDMACalculator(int shortDay, int longDay, int mDay)
    : shortDay_(shortDay), longDay_(longDay), mDay_(mDay), shortMACal_(shortDay), longMACal_(longDay) {
  ma_calculator_detail::reserveRing(DDDs_, mDay);
}

void YRKDMACalculator::reset() {
  shortMACal_.reset();
  longMACal_.reset();
  DDDs_.clear();
  DDDTotal_ = 0;
  DDDCount_ = 0;
  slot_.reset();
}

void YRKDMACalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  const float a = shortMACal_.technicalIndexesTravelWithModel(currentData, index);
  const float b = longMACal_.technicalIndexesTravelWithModel(currentData, index);
  if (mDay_ < 1) {
    currentData.setDDD(kNo), currentData.setAMA(kNo);
    return;
  }
  // A DDD needs both averages: a short period longer than the long one, or a period below 1,
  // leaves items without them, whose difference would be a plainly wrong number.
  const bool hasDDD = index >= longDay_ && a != kNo && b != kNo;
  const float ddd = hasDDD ? a - b : 0;
  currentData.setDDD(hasDDD ? ddd : kNo);
  DDDCount_ = hasDDD ? DDDCount_ + 1 : 0;
  if (index < mDay_) {
    DDDs_.push_back(ddd);
    DDDTotal_ += ddd;
  } else {
    const size_t j = slot_.take(size_t(mDay_));
    DDDTotal_ += double(ddd) - DDDs_[j];
    DDDs_[j] = ddd;
    if (j == 0) {
      DDDTotal_ = 0;
      for (const float x : DDDs_) DDDTotal_ += x;
    }
  }
  const bool hasAMA = index >= int64_t(longDay_) + mDay_ && DDDCount_ >= mDay_;
  currentData.setAMA(hasAMA ? float(DDDTotal_ / mDay_) : kNo);
}

}  // namespace yrk

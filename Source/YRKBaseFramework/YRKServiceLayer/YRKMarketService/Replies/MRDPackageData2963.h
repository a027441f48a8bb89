#pragma once
// MRDPackageData2963: the server time.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2963 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2963)
 public:
  int32_t year() const { return year_; }
  int32_t month() const { return month_; }
  int32_t day() const { return day_; }
  int32_t hour() const { return hour_; }
  int32_t minute() const { return minute_; }
  int32_t second() const { return second_; }

  // A 16-bit year, then one byte each for month, day, hour, minute and second.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t year_ = 0;
  int32_t month_ = 0;
  int32_t day_ = 0;
  int32_t hour_ = 0;
  int32_t minute_ = 0;
  int32_t second_ = 0;
};

}  // namespace yrk

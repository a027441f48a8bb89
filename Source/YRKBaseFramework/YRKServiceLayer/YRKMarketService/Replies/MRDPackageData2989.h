#pragma once
// MRDPackageData2989: the quota and exchange-rate board of the Hong Kong market page.
//
// Body: time (seconds since 1970-01-01 UTC), buyRate, sellRate (exchange rates times 10000),
// initLines, currentLines (the initial and the current quota as signed expandable words, see
// YRKMarketCommonUtil::convertVal), 32-bit each. Fields missing at the end of the body read as
// 0, and the reply is still taken.

#include "YRKMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDPackageData2989 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2989)
 public:
  int32_t time() const { return time_; }
  void setTime(int32_t v) { time_ = v; }
  int32_t buyRate() const { return buyRate_; }
  void setBuyRate(int32_t v) { buyRate_ = v; }
  int32_t sellRate() const { return sellRate_; }
  void setSellRate(int32_t v) { sellRate_ = v; }
  int32_t initLines() const { return initLines_; }
  void setInitLines(int32_t v) { initLines_ = v; }
  int32_t currentLines() const { return currentLines_; }
  void setCurrentLines(int32_t v) { currentLines_ = v; }

  // The decoded quotas.
  int64_t initQuota() const;
  int64_t currentQuota() const;

  // A rate as the board shows it: four decimals ("0.8613"), "--" when not above 0.
  static std::string rateText(int32_t rate);
  // A quota word as the board shows it: the decoded value, "--" when it is below 1.
  static std::string quotaText(int32_t lines);

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t time_ = 0;
  int32_t buyRate_ = 0;
  int32_t sellRate_ = 0;
  int32_t initLines_ = 0;
  int32_t currentLines_ = 0;
};

}  // namespace yrk

/*
 * Reads the five words of the quota board and formats them for display. The quota words are stored
 * undecoded; initQuota, currentQuota and quotaText run convertVal on each call.
 */
#include "MRDPackageData2989.h"

#include "YRKMarketCommonUtil.h"
#include "YRKStockModel.h"

#include <cstdio>

namespace yrk {

int64_t MRDPackageData2989::initQuota() const { return YRKMarketCommonUtil::convertVal(initLines_); }
int64_t MRDPackageData2989::currentQuota() const { return YRKMarketCommonUtil::convertVal(currentLines_); }

std::string MRDPackageData2989::rateText(int32_t rate) {
  if (rate <= 0) return "--";
  char buf[24];
  // Whole part and remainder are printed apart, the remainder padded to four digits: 8613 gives
  // "0.8613", and 10005 gives "1.0005", not "1.5".
  std::snprintf(buf, sizeof buf, "%d.%04d", rate / 10000, rate % 10000);
  return buf;
}

std::string MRDPackageData2989::quotaText(int32_t lines) {
  const int64_t value = YRKMarketCommonUtil::convertVal(lines);
  return value < 1 ? std::string("--") : std::to_string(value);
}

uint32_t MRDPackageData2989::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  time_ = buyRate_ = sellRate_ = initLines_ = currentLines_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  int32_t v[5];
  // The array order is the body order, so the assignments below must keep it.
  for (int32_t& field : v) field = in.intNum();
  time_ = v[0];
  buyRate_ = v[1];
  sellRate_ = v[2];
  initLines_ = v[3];
  currentLines_ = v[4];
  return 1;
}

}  // namespace yrk

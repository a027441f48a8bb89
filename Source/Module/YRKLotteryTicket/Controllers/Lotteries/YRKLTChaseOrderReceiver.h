#pragma once
// YRKLTChaseOrderReceiver: what a page that hands an order to the intelligent chase page
// ("YRKTLTIntelligentchaseVC", found by name in the class registry) tells it before pushing it:
// the order and the net win of one multiple (getRequestData), then, optionally, the issues, the
// minimum gain rate (a fraction) and the minimum gain money (setIssueTotalLowGainRateLowGainMoney;
// a 0 keeps the page's own value). The page made by name is a CMViewController to init() first.

#include <cstdint>
#include <memory>
#include <string>

namespace yrk {

class YRKLTRequestOrderData;

class YRKLTChaseOrderReceiver {
 public:
  static constexpr char kChasePageClass[] = "YRKTLTIntelligentchaseVC";
  virtual ~YRKLTChaseOrderReceiver() = default;
  virtual void getRequestData(const std::shared_ptr<YRKLTRequestOrderData>& order, int32_t lotteryID,
                              const std::string& gameId, const std::string& gameName, int32_t totalNots,
                              int32_t serviceType, int32_t gainMinMoney) = 0;
  virtual void setIssueTotalLowGainRateLowGainMoney(int32_t issueTotal, float lowGainRate, int32_t lowGainMoney) = 0;
};

}  // namespace yrk

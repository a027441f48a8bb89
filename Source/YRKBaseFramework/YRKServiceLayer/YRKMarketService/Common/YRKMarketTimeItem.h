#pragma once
// YRKMarketTimeItem: the sessions of one market (keyed by its formatted market code) and the
// number of minute points of its trading day, computed when the item is built.

#include "YRKTradeTimeItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yrk {

class YRKMarketTimeItem {
 public:
  YRKMarketTimeItem() = default;
  YRKMarketTimeItem(std::string code, std::vector<YRKTradeTimeItem> times);

  const std::string& code() const { return code_; }
  const std::vector<YRKTradeTimeItem>& times() const { return times_; }
  int32_t minCount() const { return minCount_; }

 private:
  std::string code_;
  std::vector<YRKTradeTimeItem> times_;
  int32_t minCount_ = 0;
};

}  // namespace yrk

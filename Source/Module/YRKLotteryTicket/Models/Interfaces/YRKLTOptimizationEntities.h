#pragma once
// The matches of an optimised bet line as the bonus optimisation's reply (service 208, type
// game × 1000 + 113) gives them: "OrderNumber", "OrderNumberName", "GameType" (texts), "BetOptions"
// (the option texts; for the mixed play 127 each is the option's code and its play joined by
// "&") and "Sps" (the odds texts). Plain records, filled once and then only read.

#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

struct YRKLTCapitalOptimizationMatchItem : fnd::Object {
  FND_CLASS(YRKLTCapitalOptimizationMatchItem)

 public:
  std::string orderNumber, orderNumberName, gameType;
  std::vector<std::string> betOptions, sps;
};

}  // namespace yrk

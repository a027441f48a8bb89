#pragma once
// One optimised bet line of a sports ticket: its pass ("2串1"), its number of bets (2-yuan
// units, the reply's "Multiple"), the reply's "Quantity", the line's theoretical bonus (the
// reply's "Bonus" × the number of bets) and its matches as the reply gave them. The optimised
// order (YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId) is built from these lines.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "YRKLTOptimizationEntities.h"

namespace yrk {

struct YRKLTSportsLotteryOptimizeEntity : fnd::Object {
  FND_CLASS(YRKLTSportsLotteryOptimizeEntity)

 public:
  std::string passModeName;
  int64_t note = 0, multiple = 0;
  float bonus = 0;
  std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>> originMatchs;
  std::vector<std::string> matches;  // "[match number,option label]" per option, as shown
};

using YRKLTOptimizeEntityPtr = std::shared_ptr<YRKLTSportsLotteryOptimizeEntity>;

}  // namespace yrk

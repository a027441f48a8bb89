#pragma once
// One optimised bet line of a sports ticket: its pass ("2串1"), its number of bets (2-yuan
// units, the reply's "Multiple"), the reply's "Quantity", the line's theoretical bonus (the
// reply's "Bonus" × the number of bets) and its matches as the reply gave them. The optimised
// order (YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId) is built from these lines.

#include <cstdint>
#include <memory>
#include <optional>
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

  // Fills originMatchs and matches from the reply's match items: "[" + the match number name +
  // "," + the option's label + "]" for each option of each match, in order.
  void initMatchesWithOptimizationMatchItems(const std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>>& items,
                                             int64_t gameTypeId);
  // The label of an option code text ("3", "01"; for the mixed play 127 "code&play", labelled by
  // that play): 128 "%d"; 121 "让%d"; 122 the score ("1:0", "胜其它"); 123 "0球" ... "7+球";
  // 124 "3-1" and the like. A code outside its play's list, or of another play, shows as given.
  static std::string optionLabel(const std::string& option, int64_t gameTypeId);
};

using YRKLTOptimizeEntityPtr = std::shared_ptr<YRKLTSportsLotteryOptimizeEntity>;

}  // namespace yrk

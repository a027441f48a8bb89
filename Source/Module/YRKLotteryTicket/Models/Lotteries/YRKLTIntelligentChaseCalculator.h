#pragma once
// YRKLTIntelligentChaseCalculator: turns one bet order into an intelligent chase plan, the
// multiple of every issue chosen so that a win in that issue covers everything spent on the plan
// so far and still keeps a minimum gain: a rate of the money spent (rate mode) or an amount in
// yuan (money mode). All amounts are whole yuan.
//
// Inputs: N issues, one floor multiple per issue (decimal texts, read by their integer value),
// B what one multiple pays on a win, Bmax the largest such pay-out, P what one multiple costs,
// G the minimum gain (money mode) and the rate as a fraction. make() yields no calculator when
// the floor list is missing or has not N entries. The rate is kept in whole percent, cut toward
// zero in single precision (0.3 gives 30, 0.355 gives 35); 0 % means money mode.
//
// getIntelligentChaseResult() computes the plan once (a calculator is asked once; a new plan
// needs a new calculator):
//   - rate mode: when q = (B - P) * 100 / P (32-bit, cut toward zero; 0 for P = 0) is at most the
//     rate, no plan and "方案倍数超限，无法进行追号";
//   - money mode: when P >= B, no plan and "投注金额过大，无法保证最低盈利";
//   - otherwise issue i (from 0) takes the larger of its floor and the ceiling of the break-even
//     multiple, with C the cost of the issues before it and r = rate / 100 in double precision:
//     rate mode d = (C + r C) / ((B - P) - r P) (the first issue: its floor), money mode
//     d = (G + C) / (B - P). An issue whose multiple passes 99999 or whose cumulative cost passes
//     2000000 ends the plan without a row, as does a row that fails its check (gains, costs and
//     multiple at least 1, gain rate at least the rate in rate mode). The plan may thus hold
//     fewer than N rows, or none, with no error text.
//
// Plain values; any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

struct YRKLTIntelligentChaseResult {
  int32_t issueID = 0;
  int32_t beishu = 0;
  int64_t currentIssueCost = 0;
  int64_t totalCost = 0;
  int64_t currentIssueYield = 0;
  int64_t totalYield = 0;
  int64_t maxTotalYield = 0;
  float totalYieldRate = 0;
  float maxTotalYieldRate = 0;

  // Whether the row is acceptable at the minimum rate `rate` (whole percent).
  bool isValid(float rate) const;
};

class YRKLTIntelligentChaseCalculator {
 public:
  static constexpr int32_t kMaxTimesAccept = 99999;
  static constexpr int32_t kMaxTotalCostAccept = 2000000;

  // Issues, floors, bonus B, highest bonus Bmax, price P, minimum gain G, rate fraction.
  static std::shared_ptr<YRKLTIntelligentChaseCalculator> make(int32_t issueTotal,
                                                               const std::optional<std::vector<std::string>>& initTimesArr,
                                                               int32_t singleBetBous, int32_t singleBetBonusMax,
                                                               int32_t singleBetPice, int32_t gainMoney, float gainRate);

  // The plan, or none when the inputs admit none (errMsg then says why).
  std::optional<std::vector<YRKLTIntelligentChaseResult>> getIntelligentChaseResult();
  const std::optional<std::string>& errMsg() const { return errMsg_; }

  int32_t issueTotal() const { return issueTotal_; }
  int32_t beishu() const { return beishu_; }
  float lowGainRate() const { return lowGainRate_; }
  int32_t followType() const { return followType_; }
  int64_t totalTimes() const { return totalTimes_; }
  int64_t totalCost() const { return totalCost_; }
  int64_t totalYield() const { return totalYield_; }
  const std::vector<YRKLTIntelligentChaseResult>& resultList() const { return resultList_; }

 private:
  // Computes issue `index` and answers whether the plan goes on.
  bool fillResult(int32_t index);

  int32_t issueTotal_ = 0;
  std::vector<std::string> beishuArr_;
  int32_t beishu_ = 0;
  int32_t minSingleBetBonus_ = 0;
  int32_t maxSingleBetBonus_ = 0;
  int32_t singleBetPrice_ = 0;
  int32_t lowGainMoney_ = 0;
  float lowGainRate_ = 0;
  int32_t followType_ = 0;
  int32_t maxTimesAccept_ = kMaxTimesAccept;
  int32_t maxTotalCostAccept_ = kMaxTotalCostAccept;
  std::vector<YRKLTIntelligentChaseResult> resultList_;
  int64_t totalTimes_ = 0;
  int64_t totalCost_ = 0;
  int64_t totalYield_ = 0;
  std::optional<std::string> errMsg_;
};

}  // namespace yrk

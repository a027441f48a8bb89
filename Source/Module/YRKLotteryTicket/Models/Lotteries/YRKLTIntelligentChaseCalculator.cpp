/*
 * Builds a chase plan in two steps: make() checks the floors, fixes the inputs and picks the mode,
 * then getIntelligentChaseResult() turns down inputs that cannot reach the gain and has
 * fillResult() add issue after issue until one refuses. The issues share the running totals, from
 * which each works out its multiple, so they must run in order from 0. A second request on the
 * same object would go on from the old totals and append to the old rows.
 */
#include "YRKLTIntelligentChaseCalculator.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Text.h"

namespace yrk {

bool YRKLTIntelligentChaseResult::isValid(float rate) const {
  return totalYield >= 1 && currentIssueYield >= 1 && beishu >= 1 && currentIssueCost >= 1 && totalCost >= 1 &&
         totalYieldRate >= rate;
}

std::shared_ptr<YRKLTIntelligentChaseCalculator> YRKLTIntelligentChaseCalculator::make(
    int32_t issueTotal, const std::optional<std::vector<std::string>>& initTimesArr, int32_t singleBetBous,
    int32_t singleBetBonusMax, int32_t singleBetPice, int32_t gainMoney, float gainRate) {
  if (!initTimesArr || static_cast<int64_t>(initTimesArr->size()) != static_cast<int64_t>(issueTotal)) return nullptr;
  auto c = std::make_shared<YRKLTIntelligentChaseCalculator>();
  c->issueTotal_ = issueTotal;
  c->beishuArr_ = *initTimesArr;
  c->beishu_ = initTimesArr->empty() ? 0 : fnd::text::intValue(initTimesArr->front());
  c->minSingleBetBonus_ = singleBetBous;
  c->maxSingleBetBonus_ = singleBetBonusMax;
  c->singleBetPrice_ = singleBetPice;
  c->lowGainMoney_ = gainMoney;
  const float percent = gainRate * 100.0f;
  // NaN and infinity become 0 and so select money mode, as does a rate under one percent: 0.009
  // gives 0.9, cut to 0.
  c->lowGainRate_ = std::isfinite(percent) ? std::trunc(std::clamp(percent, -1e9f, 1e9f)) : 0.0f;
  c->followType_ = c->lowGainRate_ != 0 ? 1 : 0;
  return c;
}

std::optional<std::vector<YRKLTIntelligentChaseResult>> YRKLTIntelligentChaseCalculator::getIntelligentChaseResult() {
  const int32_t B = minSingleBetBonus_, P = singleBetPrice_;
  if (followType_ == 1) {
    // Gain of one multiple in percent of its price: B 10 and P 8 give 25. For a positive price,
    // exceeding the rate keeps the divisor in fillResult() positive.
    const int64_t q = P == 0 ? 0 : (static_cast<int64_t>(B) - P) * 100 / P;
    if (static_cast<float>(q) <= lowGainRate_) {
      errMsg_ = "方案倍数超限，无法进行追号";
      return std::nullopt;
    }
  } else if (P >= B) {
    errMsg_ = "投注金额过大，无法保证最低盈利";
    return std::nullopt;
  }
  errMsg_.reset();
  for (int32_t i = 0; i < issueTotal_ && fillResult(i); ++i) {
  }
  return resultList_;
}

bool YRKLTIntelligentChaseCalculator::fillResult(int32_t index) {
  const int64_t B = minSingleBetBonus_, Bmax = maxSingleBetBonus_, P = singleBetPrice_;
  if (index >= 0 && static_cast<size_t>(index) < beishuArr_.size())
    beishu_ = fnd::text::intValue(beishuArr_[static_cast<size_t>(index)]);
  const int64_t floor = beishu_;
  const int64_t C = totalCost_;
  const int64_t net = B - P;
  double d = 0;
  if (followType_ == 1) {
    const double r = static_cast<double>(lowGainRate_) / 100.0;
    // Solves B e - (C + P e) >= r (C + P e) for e. With B 30, P 10, r 0.3 and C 40 that is 52 /
    // 17, rounded up to 4.
    d = index == 0 ? static_cast<double>(floor)
                   : (static_cast<double>(C) + r * static_cast<double>(C)) / (static_cast<double>(net) - r * static_cast<double>(P));
  } else {
    d = static_cast<double>(static_cast<int64_t>(lowGainMoney_) + C) / static_cast<double>(net);
  }
  const double up = std::ceil(d);
  // A multiple past the ceiling ends the plan; it is not added to the totals, which it could
  // carry past 64 bits.
  if (!std::isfinite(up) || up > maxTimesAccept_) return false;
  // Bounding the value from below keeps the cast within 64 bits; the floor can still pass the
  // ceiling, hence the second check.
  const int64_t e = std::max(static_cast<int64_t>(std::max(up, -1.0)), floor);
  if (e > maxTimesAccept_) return false;
  // From here on the totals include this issue, even when the cost ceiling or the row check then
  // refuses its row.
  totalTimes_ += e;
  totalCost_ = totalTimes_ * P;
  totalYield_ = B * e - totalCost_;
  if (totalCost_ > maxTotalCostAccept_) return false;

  YRKLTIntelligentChaseResult row;
  row.issueID = index + 1;
  row.beishu = static_cast<int32_t>(e);
  row.currentIssueCost = P * e;
  row.totalCost = totalCost_;
  row.currentIssueYield = B * e - P * e;
  row.totalYield = totalYield_;
  row.maxTotalYield = Bmax * e - totalCost_;
  if (totalCost_ != 0) {
    row.maxTotalYieldRate = static_cast<float>(static_cast<double>(row.maxTotalYield) * 100.0 / static_cast<double>(totalCost_));
    row.totalYieldRate = static_cast<float>(static_cast<double>(row.totalYield) * 100.0 / static_cast<double>(totalCost_));
  }
  if (!row.isValid(followType_ == 1 ? lowGainRate_ : 0.0f)) return false;
  resultList_.push_back(row);
  return true;
}

}  // namespace yrk

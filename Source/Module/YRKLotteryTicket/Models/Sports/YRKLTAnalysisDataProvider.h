#pragma once
// The analysis of one match, fetched when its row opens: the lottery request of the page's
// service with {"type": game × 1000 + 101, "dMatchId": the match id}, whose reply fills the
// match's bet shares, head-to-head record, average odds and newest probabilities.
//
// Lines of the reply (by type, three values each unless told): 0 the bet shares (three: the
// handicap shares on the handicap play 121, the plain ones otherwise; six: plain, then handicap),
// 1 the record, 2 the average odds, 3 the probabilities; other types and counts change nothing,
// later lines overwrite earlier ones.
//
// The reply arrives on the data layer's thread; the match belongs to the page's thread, so the
// lines are written into it there (on the main queue), and the delegate is told afterwards, with
// the match, changed or not (a failed request still completes). A message that is no market
// 3004 reply completes nothing. The page drops the provider by its key when the row closes, so
// a late reply reaches no one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "YRKLTDataProvider.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTAnalysisDataProvider : public YRKLTDataProviderDefault {
  FND_CLASS(YRKLTAnalysisDataProvider)

 public:
  YRKLTAnalysisDataProvider(uint32_t serviceType, int64_t bsType, const YRKLTSportsEntityPtr& entity);

  fnd::Value headerDic() override;
  fnd::Value bodyDic() override;
  void processWithObject(const fnd::Value& userInfo) override;

  // Writes the analysis lines of the reply objects into the match (YRKLTInterface200SubType121101
  // and its aliases; other objects are passed over).
  static void responseAnalysisData(YRKLTSportsLotteryEntity& entity, int64_t bsType, const fnd::Value& replies);

  uint32_t serviceType() const { return serviceType_; }
  int64_t bsType() const { return bsType_; }
  const std::string& matchId() const { return matchId_; }
  YRKLTSportsEntityPtr entity() const { return entity_.lock(); }

 private:
  uint32_t serviceType_;
  int64_t bsType_;
  std::string matchId_;
  std::weak_ptr<YRKLTSportsLotteryEntity> entity_;
};

}  // namespace yrk

/*
 * Asks for the analysis of one match and copies the answer into it as text. headerDic and bodyDic
 * build the request from ids stored at construction, so they work without the match.
 * processWithObject filters the incoming message and extracts its reply objects before queueing a
 * block; that block runs responseAnalysisData on the match and then tells the delegate. The match
 * is held weakly, so it may be gone by the time the block runs.
 */
#include "YRKLTAnalysisDataProvider.h"

#include "Foundation/Dispatch.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryUtil.h"

namespace yrk {

namespace YRKLTAnalysisDataProvider_detail {

using Field = std::string YRKLTSportsLotteryEntity::*;
using E = YRKLTSportsLotteryEntity;

// Pairs values with fields by position and does not check the count: the caller must have made
// sure that values holds an entry for each field, as the tests on n below do.
void write(E& entity, const fnd::Value& values, std::initializer_list<Field> fields) {
  size_t i = 0;
  for (const Field f : fields) entity.*f = values[i++].stringValue();
}

}  // namespace YRKLTAnalysisDataProvider_detail

namespace LTAP = YRKLTAnalysisDataProvider_detail;

// A null entity gives an empty match id. The id is copied because entity_ does not keep the match
// alive.
YRKLTAnalysisDataProvider::YRKLTAnalysisDataProvider(uint32_t serviceType, int64_t bsType,
                                                     const YRKLTSportsEntityPtr& entity)
    : serviceType_(serviceType), bsType_(bsType), matchId_(entity ? entity->matchId : std::string()), entity_(entity) {}

fnd::Value YRKLTAnalysisDataProvider::headerDic() {
  return YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType_);
}

// For game 128 the type is 128 × 1000 + 101 = 128101.
fnd::Value YRKLTAnalysisDataProvider::bodyDic() {
  return fnd::Value::dictionary({{"type", bsType_ * 1000 + 101}, {"dMatchId", matchId_}});
}

void YRKLTAnalysisDataProvider::responseAnalysisData(YRKLTSportsLotteryEntity& entity, int64_t bsType,
                                                     const fnd::Value& replies) {
  using E = LTAP::E;
  for (const auto& object : replies.items()) {
    const auto reply = object.objectAs<YRKLTInterface200SubType121101>();
    if (!reply || !reply->matchAnalysisData) continue;
    for (const auto& element : *reply->matchAnalysisData) {
      // The cast yields null for elements of another class, which are then skipped.
      const auto line = std::dynamic_pointer_cast<YRKLTSportsMatchAnalysisData>(element);
      if (!line || !line->values.isArray()) continue;
      const size_t n = line->values.count();
      // Must stay ahead of the general three-value case below, which would otherwise put the
      // handicap play's shares into the plain fields.
      if (line->type == 0 && n == 3 && bsType == 121)
        LTAP::write(entity, line->values,
                    {&E::concedeVictoryCathectic, &E::concedeTieCathectic, &E::concedeLossCathectic});
      else if (line->type == 0 && n == 3)
        LTAP::write(entity, line->values, {&E::victoryCathectic, &E::tieCathectic, &E::lossCathectic});
      else if (line->type == 0 && n == 6)
        LTAP::write(entity, line->values,
                    {&E::victoryCathectic, &E::tieCathectic, &E::lossCathectic, &E::concedeVictoryCathectic,
                     &E::concedeTieCathectic, &E::concedeLossCathectic});
      else if (line->type == 1 && n == 3)
        LTAP::write(entity, line->values, {&E::historyVictory, &E::historyTie, &E::historyLoss});
      else if (line->type == 2 && n == 3)
        LTAP::write(entity, line->values, {&E::averageOddsVictory, &E::averageOddsTie, &E::averageOddsLoss});
      else if (line->type == 3 && n == 3)
        LTAP::write(entity, line->values,
                    {&E::newestProbabilityVictory, &E::newestProbabilityTie, &E::newestProbabilityLoss});
    }
  }
}

void YRKLTAnalysisDataProvider::processWithObject(const fnd::Value& userInfo) {
  if (!userInfo.isDictionary() || userInfo.stringFor(kMsgDataSource) != kDataSourceMarket) return;
  if (NSDictionary_DLMessageCenter::msgCenterRequestType(userInfo).intValue() != 3004) return;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(userInfo);
  // The provider must be owned by a shared_ptr here. The captured self keeps it alive until the
  // block has run.
  auto self = std::static_pointer_cast<YRKLTAnalysisDataProvider>(shared_from_this());
  fnd::DispatchQueue::mainQueue().async([self, replies] {
    // Locked inside the block, so the match cannot vanish while it is written. If it is already
    // gone nothing is written, but the delegate is still told.
    const auto entity = self->entity();
    if (entity && replies.isArray()) responseAnalysisData(*entity, self->bsType_, replies);
    if (const auto d = self->delegate()) d->dataProviderCompleteWithObject(*self, fnd::Value(entity));
  });
}

}  // namespace yrk

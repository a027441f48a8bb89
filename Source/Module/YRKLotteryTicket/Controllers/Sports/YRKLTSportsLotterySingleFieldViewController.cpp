/*
 * Supplies the play menu, the remembered play, the list request and the reading of its reply for
 * one lottery's match list. requestNetData notes the play it asks for, and listsFromReply turns a
 * reply into match lists when service and play agree with that note.
 */
#include "YRKLTSportsLotterySingleFieldViewController.h"

#include "Foundation/UserDefaults.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTSportsSingleFieldLists.h"

namespace yrk {

std::vector<YRKLTPlayTypePtr> YRKLTSportsLotterySingleFieldViewController::playTypesOfTheSportsLottery() {
  using B = YRKLTSportsLotteryPlayTypeBase;
  return {B::playType<YRKLTSportsLotteryBDPlayTypeNormal>(), B::playType<YRKLTSportsLotteryBDPlayTypeScore>(),
          B::playType<YRKLTSportsLotteryBDPlayTypeTotalGoal>(), B::playType<YRKLTSportsLotteryBDPlayTypeOddEven>(),
          B::playType<YRKLTSportsLotteryBDPlayTypeHalfAndWhole>()};
}

int64_t YRKLTSportsLotterySingleFieldViewController::rememberedGameTypeId() {
  return fnd::UserDefaults::standard().integerForKey(kLastPlayTypeKey);
}

void YRKLTSportsLotterySingleFieldViewController::restoreGameTypeId(int64_t gameTypeId) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(gameTypeId, kLastPlayTypeKey);
  defaults.synchronize();
}

void YRKLTSportsLotterySingleFieldViewController::requestNetData() {
  YRKLTSportsLotteryBaseViewController::requestNetData();
  // Stored before the request goes out, because the reply may be read on another thread soon
  // after.
  askedGameTypeId_ = model().gameTypeId();
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType()), model().requestBody());
}

std::optional<std::vector<YRKLTSportsListPtr>> YRKLTSportsLotterySingleFieldViewController::listsFromReply(
    const YRKLTSubInterfaceBase& reply) {
  const auto* list = dynamic_cast<const YRKLTInterface200SubType121100*>(&reply);
  if (!list || reply.service() != 201) return std::nullopt;
  // Loaded once, so that the check and the conversion below work with one value even if a new
  // request changes it in between.
  const int64_t asked = askedGameTypeId_;
  if (reply.bsType() != asked) return std::nullopt;
  return YRKLTSportsSingleFieldLists::listsFromReply(*list, asked);
}

}  // namespace yrk

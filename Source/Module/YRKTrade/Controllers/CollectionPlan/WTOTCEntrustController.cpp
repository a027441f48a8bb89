#include "WTOTCEntrustController.h"

#include "Foundation/ClassRegistry.h"
#include "UIViewController+HUD.h"
#include "YRKPageRegistration.h"

namespace yrk {

const WTCollectionPlanEntrustController::Kind& WTOTCEntrustController::otcKindOf(int64_t entrustType) {
  static const Kind kinds[] = {
      {kOTCSubscribe, "产品认购", "认购", "可用资金", "认购金额", "100", "", "1078", "12693", "6090", "1", "65"},
      {kOTCPurchase, "OTC申购", "申购", "可用资金", "申购金额", "101", "", "1078", "12693", "6090", "2", "66"},
      {kOTCRedeem, "OTC赎回", "赎回", "可赎份额", "赎回份额", "102", "", "1462", "12697", "6090", "", "67"},
  };
  for (const auto& k : kinds)
    if (k.entrustType == entrustType) return k;
  return kinds[0];
}

void WTOTCEntrustController::init() {
  if (isInitialised()) return;
  WTCollectionPlanEntrustController::init();
  planModel_ = std::make_shared<TradeOtcModel>();
}

void WTOTCEntrustController::requestProductInfo() {
  // Without the trade login nothing is asked: the progress shows until the re-login asks again.
  if (holdWhileTradeLoggedOut()) return;
  WTCollectionPlanEntrustController::requestProductInfo();
}

void WTOTCEntrustController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  UIViewController_HUD::hideHudDefault(*this);
  if (productCodeField() && productCodeField()->text().size() == 6) requestProductInfo();
}

void registerOTCPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTOTCEntrustController, WTCollectionPlanEntrustController>(registry);
}

}  // namespace yrk

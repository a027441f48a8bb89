/*
 * Adds to the collection-plan order page what OTC products need: a table of texts and request
 * values for each entrust type, and a look-up that waits for the trade login. In login state 2
 * requestProductInfo hands over to the base class; in other states it shows the progress and
 * starts a one-shot timer. reloadDataAfterAutoLogin ends that wait and looks the product up again,
 * with hudTimer_ as the state the two share.
 */
#include "WTOTCEntrustController.h"

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "UIViewController+HUD.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

const WTCollectionPlanEntrustController::Kind& WTOTCEntrustController::otcKindOf(int64_t entrustType) {
  static const Kind kinds[] = {
      {kOTCSubscribe, "产品认购", "认购", "可用资金", "认购金额", "100", "", "1078", "12693", "6090", "1", "65"},
      {kOTCPurchase, "OTC申购", "申购", "可用资金", "申购金额", "101", "", "1078", "12693", "6090", "2", "66"},
      {kOTCRedeem, "OTC赎回", "赎回", "可赎份额", "赎回份额", "102", "", "1462", "12697", "6090", "", "67"},
  };
  for (const auto& k : kinds)
    if (k.entrustType == entrustType) return k;
  // An entrust type outside the table gets the subscription row. The static table keeps the
  // returned reference valid.
  return kinds[0];
}

WTOTCEntrustController::~WTOTCEntrustController() { setHudTimer(nullptr); }

void WTOTCEntrustController::setHudTimer(std::shared_ptr<fnd::Timer> timer) {
  // Passing the timer already held leaves it running; another one, or null, stops the old timer so
  // it cannot hide a later progress.
  if (hudTimer_ && hudTimer_ != timer) hudTimer_->invalidate();
  hudTimer_ = std::move(timer);
}

void WTOTCEntrustController::requestProductInfo() {
  if (DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().loginStatus() != 2) {
    // Nothing goes out without the trade login: the progress shows until the re-login asks again,
    // for 20 seconds at most.
    UIViewController_HUD::showHudWithAnimation(*this, true);
    // The page may be gone when the timer fires, so the block holds it weakly.
    std::weak_ptr<WTOTCEntrustController> weak = sharedAs<WTOTCEntrustController>();
    setHudTimer(fnd::Timer::scheduledTimer(kLoggedOutHudSeconds, false, [weak](fnd::Timer&) {
      if (auto page = weak.lock()) UIViewController_HUD::hideHudDefault(*page);
    }));
    return;
  }
  WTCollectionPlanEntrustController::requestProductInfo();
}

void WTOTCEntrustController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  setHudTimer(nullptr);
  UIViewController_HUD::hideHudDefault(*this);
  // A partly typed code stays as it is; only six characters repeat the look-up.
  if (productCodeField() && textLength(productCodeField()->text()) == 6) requestProductInfo();
}

void registerOTCPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTOTCEntrustController, WTCollectionPlanEntrustController>(registry);
}

}  // namespace yrk

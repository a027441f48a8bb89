/*
 * Enters the broker account's menu, settings and order and query pages into the caller's class
 * registry, then hands the same registry on for the connect's pages, so one call covers both
 * groups.
 */
#include "HongKongPages.h"

#include "HKStockConnectPages.h"
#include "HKTradeSettingController.h"
#include "WTHKTradeAssetQueryController.h"
#include "WTHKTradeEntrustController.h"
#include "WTHKTradeListPages.h"
#include "WTHKTradeMenuController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerHongKongPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTHKTradeMenuController, WTCustomMenuBaseController>(registry);
  registerPageClass<HKTradeSettingController, WTViewBaseController>(registry);
  registerPageClass<WTHKTradeEntrustController, WTViewBaseController>(registry);
  registerPageClass<WTHKTradeCancellationsController, WTViewBaseController>(registry);
  registerPageClass<WTHKTradeTodaySearchController, WTViewBaseController>(registry);
  // The history page is paired with the date base, unlike the today page above, which takes the
  // plain view base.
  registerPageClass<WTHKTradeHistorySearchController, WTDateBaseController>(registry);
  registerPageClass<WTHKTradeAssetQueryController, WTViewBaseController>(registry);
  registerHKStockConnectPages(registry);
}

}  // namespace yrk

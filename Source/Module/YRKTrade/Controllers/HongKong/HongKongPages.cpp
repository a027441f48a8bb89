#include "HongKongPages.h"

#include "HKTradeSettingController.h"
#include "WTHKTradeEntrustController.h"
#include "WTHKTradeMenuController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerHongKongPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTHKTradeMenuController, WTCustomMenuBaseController>(registry);
  registerPageClass<HKTradeSettingController, WTViewBaseController>(registry);
  registerPageClass<WTHKTradeEntrustController, WTViewBaseController>(registry);
}

}  // namespace yrk

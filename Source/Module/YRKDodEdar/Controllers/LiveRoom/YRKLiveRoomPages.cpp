/*
 * Enters two live room page classes, each paired with its base page class, into the registry the
 * caller passes in.
 */
#include "YRKLiveRoomPages.h"

#include "YRKAnchorViewController.h"
#include "YRKDodEdarViewController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerLiveRoomClasses(fnd::ClassRegistry& registry) {
  registerPageClass<YRKDodEdarViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKAnchorViewController, YRKDodEdarViewController>(registry);
}

}  // namespace yrk

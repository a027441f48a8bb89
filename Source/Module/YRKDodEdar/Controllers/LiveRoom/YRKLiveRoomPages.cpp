#include "YRKLiveRoomPages.h"

#include "YRKDodEdarViewController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerLiveRoomClasses(fnd::ClassRegistry& registry) {
  registerPageClass<YRKDodEdarViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk

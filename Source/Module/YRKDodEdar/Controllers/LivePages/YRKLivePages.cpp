#include "YRKLivePages.h"

#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"
#include "YRKLiveRoomPages.h"
#include "YRKPageRegistration.h"
#include "YRKTovraDataSource.h"

namespace yrk {

void registerLivePageClasses(fnd::ClassRegistry& registry) {
  // The configuration source starts with the program, so that it hears the first market
  // connection and fetches the configuration then.
  YRKTovraDataSource::sharedInstance();
  if (!registry.contains(YRKTovRaBaseViewController::staticClassName()))
    registerPageClass<YRKTovRaBaseViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKLiveHomeViewController, YRKTovRaBaseViewController>(registry);
  registerPageClass<YRKLiveListViewController, YRKTovRaBaseViewController>(registry);
  registerLiveRoomClasses(registry);
}

}  // namespace yrk

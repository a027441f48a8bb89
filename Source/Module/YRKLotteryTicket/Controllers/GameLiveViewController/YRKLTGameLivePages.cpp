/*
 * Enters the live-score entity classes in a class registry and then four page classes, each under
 * YRKLotteryBaseViewController, so that code holding such a registry can make one of these pages
 * from its class name.
 */
#include "YRKLTGameLivePages.h"

#include "YRKLTCompetitionLiveVC.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLTGameLiveFilterViewController.h"
#include "YRKLTGameLiveHomeViewController.h"
#include "YRKLTIndexChangeVC.h"

namespace yrk {

void YRKLTGameLivePages::registerPageClasses(fnd::ClassRegistry& registry) {
  registerGameLiveEntityClasses(registry);
  registry.add<YRKLTGameLiveHomeViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTCompetitionLiveVC, YRKLotteryBaseViewController>();
  registry.add<YRKLTIndexChangeVC, YRKLotteryBaseViewController>();
  registry.add<YRKLTGameLiveFilterViewController, YRKLotteryBaseViewController>();
}

}  // namespace yrk

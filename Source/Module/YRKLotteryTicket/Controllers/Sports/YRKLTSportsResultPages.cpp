/*
 * Registers the shared base results page first, then the football page and the Beijing
 * single-match page as its subclasses, all in the registry the caller hands in, the two subclasses
 * with KeepExisting.
 */
#include "YRKLTSportsResultPages.h"

#include "YRKLTFootballTypeViewController.h"
#include "YRKLTSingleFieldOfBJTypeViewController.h"

namespace yrk {

void registerSportsResultPages(fnd::ClassRegistry& registry) {
  using How = YRKLotteryBaseViewController::Registration;
  registerSportsResultBasePage(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTFootballTypeViewController, YRKLTSportsResultBaseViewController>(
      registry, How::KeepExisting);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSingleFieldOfBJTypeViewController,
                                                  YRKLTSportsResultBaseViewController>(registry, How::KeepExisting);
}

}  // namespace yrk

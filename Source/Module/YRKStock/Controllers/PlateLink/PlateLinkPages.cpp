/*
 * Fills a ClassInfo with the page's class name, its superclass's name and a factory that makes a
 * new page, then moves it into the registry.
 */
#include "PlateLinkPages.h"

#include "YRKPlateLinkViewController.h"

namespace yrk {

void registerPlateLinkPages(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKPlateLinkViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKPlateLinkViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk

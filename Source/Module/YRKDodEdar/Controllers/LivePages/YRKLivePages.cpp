#include "YRKLivePages.h"

#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"
#include "YRKTovraDataSource.h"

namespace yrk {

namespace live_pages_detail {

template <class T, class Base>
void addPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(T::staticClassName());
  info.superclass = std::string(Base::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<T>()); };
  registry.add(std::move(info));
}

}  // namespace live_pages_detail

void registerLivePageClasses(fnd::ClassRegistry& registry) {
  namespace d = live_pages_detail;
  // The configuration source starts with the program, so that it hears the first market
  // connection and fetches the configuration then.
  YRKTovraDataSource::sharedInstance();
  if (!registry.contains(YRKTovRaBaseViewController::staticClassName()))
    d::addPage<YRKTovRaBaseViewController, YRKStockBaseViewController>(registry);
  d::addPage<YRKLiveHomeViewController, YRKTovRaBaseViewController>(registry);
  d::addPage<YRKLiveListViewController, YRKTovRaBaseViewController>(registry);
}

}  // namespace yrk

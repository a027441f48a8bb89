#include "SpecialListPages.h"

#include "YRKHistoryStockViewController.h"
#include "YRKJDTJViewController.h"
#include "YRKJYGZViewController.h"
#include "YRKOptionListViewController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerSpecialListPages(YRKQuoteMarketFactory& router, fnd::ClassRegistry& registry) {
  router.setPageMaker(10, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKOptionListViewController>();
  });
  router.setPageMaker(17, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKJDTJViewController>();
  });
  router.setPageMaker(18, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKJYGZViewController>();
  });
  registerPageClass<YRKJDTJViewController, YRKCommonStockListViewController>(registry);
  registerPageClass<YRKJYGZViewController, YRKCommonStockListViewController>(registry);
  registerPageClass<YRKHistoryStockViewController, YRKCommonStockListViewController>(registry);
}

}  // namespace yrk

#include "ForecastPages.h"

#include "YRKPageRegistration.h"
#include "YRKYQYLViewController.h"

namespace yrk {

void registerForecastPages(YRKQuoteMarketFactory& router, fnd::ClassRegistry& registry) {
  router.setPageMaker(kProfitForecastKind, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKYQYLViewController>();
  });
  registerPageClass<YRKYQYLViewController, YRKCommonStockListViewController>(registry);
}

}  // namespace yrk

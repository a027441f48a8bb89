#include "ForecastPages.h"

#include "YRKYQYLViewController.h"

namespace yrk {

void registerForecastPages(YRKQuoteMarketFactory& router, fnd::ClassRegistry& registry) {
  router.setPageMaker(kProfitForecastKind, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKYQYLViewController>();
  });
  fnd::ClassInfo info;
  info.name = std::string(YRKYQYLViewController::staticClassName());
  info.superclass = std::string(YRKCommonStockListViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKYQYLViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk

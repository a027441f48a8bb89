#include "SpecialListPages.h"

#include "YRKJDTJViewController.h"
#include "YRKJYGZViewController.h"
#include "YRKOptionListViewController.h"

namespace yrk {

void registerSpecialListPages(YRKQuoteMarketFactory& router) {
  router.setPageMaker(10, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKOptionListViewController>();
  });
  router.setPageMaker(17, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKJDTJViewController>();
  });
  router.setPageMaker(18, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKJYGZViewController>();
  });
}

}  // namespace yrk

/*
 * Binds router kinds to closures that each build a new page, configure it from the Value handed
 * over by the router and return it as the common base pointer. The closures capture nothing, so
 * they remain usable after the registering call has returned; page parameters are read when a page
 * is made, not here. Two of the page classes then also go into the class registry.
 */
#include "PlateListPages.h"

#include "YRKMarketDataInterface+List.h"
#include "YRKPageRegistration.h"
#include "YRKSVZJLViewController.h"
#include "YRKSingleSVPlateViewController.h"
#include "YRKSinglePlateListViewController.h"
#include "YRKStockPlateListViewController.h"

namespace yrk {

void registerPlateListPages(YRKQuoteMarketFactory& router, fnd::ClassRegistry& registry) {
  router.setPageMaker(1, [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
    auto page = CMViewController::create<YRKStockPlateListViewController>();
    page->setEnablePreLoad(true);
    // An absent or empty dictionary leaves the page's own plate type and sort field alone. With
    // one key present, both values are still passed.
    if (info.isDictionary() && info.count() > 0)
      page->setPlateType(int32_t(info["QuotePlateItem"].intValue()), int32_t(info["QuoteSortField"].intValue()));
    return page;
  });
  router.setPageMaker(12, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKDDEDescisionViewController>();
  });
  router.setPageMaker(13, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKSVZJLViewController>();
  });
  router.setPageMaker(14, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    auto page = CMViewController::create<YRKSVZJLViewController>();
    // The list type is all that separates this kind from 13, which keeps the class's default.
    page->setCurrentListType(YRKMarketDataInterfaceList::kListBoard);
    return page;
  });
  router.setPageMaker(YRKQuoteMarketFactory::kPlateStocksKind,
                      [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
                        auto page = CMViewController::create<YRKSinglePlateListViewController>();
                        const fnd::Value code = info["plateCode"];
                        // A code that is not a string is left out, and the page is still returned.
                        if (code.isString()) page->setPlateCode(code.str());
                        return page;
                      });
  router.setPageMaker(YRKQuoteMarketFactory::kPlateCapitalKind,
                      [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
                        auto page = CMViewController::create<YRKSingleSVPlateViewController>();
                        // An object of another class casts to null, and that null is handed on.
                        page->setPlateItem(std::dynamic_pointer_cast<YRKStockListItem>(info["plateItem"].object()));
                        page->setPlateReq(true);
                        return page;
                      });
  registerPageClass<YRKDDEDescisionViewController, YRKPlateListPageBase>(registry);
  registerPageClass<YRKSVZJLViewController, YRKPlateListPageBase>(registry);
}

}  // namespace yrk

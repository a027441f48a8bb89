// Where the lightning orders' "撤单/查询" leads: the affiliated, the named outside and the listed
// top brokerages have a cancellation page of their own; every other ordinary account gets the
// order cancellation list (list type 2).

#include "TradeOrdersRoutes.h"

#include "Foundation/ClassRegistry.h"
#include "UIKit/ViewController.h"
#include "WTStockListPages.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeOrdersManager.h"

namespace yrk {

void installTradeOrdersRoutes() {
  namespace trf = YRKProjectContext_TradeRedirectFunc;
  YRKTradeOrdersManager::Routes routes;
  routes.hasOwnCancellationPage = [] {
    return trf::isTradeLoginWithQVAccount() || trf::isTradeLoginWithHTAccount() || trf::isTradeLoginWithTOP10Account();
  };
  routes.ownCancellationPage = []() -> std::shared_ptr<ui::ViewController> {
    return fnd::ClassRegistry::shared().createAs<ui::ViewController>("QVWithdranalsViewController");
  };
  routes.cancellationList = []() -> std::shared_ptr<ui::ViewController> {
    auto page = fnd::ClassRegistry::shared().createAs<WTStockListController>("WTStockListController");
    if (page) page->setListType(2);
    return page;
  };
  YRKTradeOrdersManager::setRoutes(std::move(routes));
}

}  // namespace yrk

// Where the lightning orders' "撤单/查询" leads: a Hong Kong broker login (login type 3) to its
// cancellation page; the affiliated, the named outside and the listed top brokerages have a
// cancellation page of their own; every other ordinary account gets the order cancellation list
// (list type 2).

#include "TradeOrdersRoutes.h"

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/ViewController.h"
#include "WTStockListPages.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeOrdersManager.h"

namespace yrk {

namespace trade_orders_routes {

bool hongKongLogin() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  return info && info->currentLoginType() == 3;
}

}  // namespace trade_orders_routes

void installTradeOrdersRoutes() {
  namespace trf = YRKProjectContext_TradeRedirectFunc;
  YRKTradeOrdersManager::Routes routes;
  routes.hasOwnCancellationPage = [] {
    return trade_orders_routes::hongKongLogin() || trf::isTradeLoginWithQVAccount() || trf::isTradeLoginWithHTAccount() || trf::isTradeLoginWithTOP10Account();
  };
  routes.ownCancellationPage = []() -> std::shared_ptr<ui::ViewController> {
    return fnd::ClassRegistry::shared().createAs<ui::ViewController>(
        trade_orders_routes::hongKongLogin() ? "WTHKTradeCancellationsController" : "QVWithdranalsViewController");
  };
  routes.cancellationList = []() -> std::shared_ptr<ui::ViewController> {
    auto page = fnd::ClassRegistry::shared().createAs<WTStockListController>("WTStockListController");
    if (page) page->setListType(2);
    return page;
  };
  YRKTradeOrdersManager::setRoutes(std::move(routes));
}

}  // namespace yrk

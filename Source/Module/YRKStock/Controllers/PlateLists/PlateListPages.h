#pragma once
// registerPlateListPages: makes the quote list router open this library's pages (the router's
// library cannot link them: they derive from its common list page):
//   kind 1   YRKStockPlateListViewController (pre-loading; setPlateType with "QuotePlateItem"
//            and "QuoteSortField" when a dictionary is given)
//   kind 12  YRKDDEDescisionViewController
//   kind 13  YRKSVZJLViewController (the router titles it "个股资金")
//   kind 14  YRKSVZJLViewController for list type 105 (the router titles it "板块资金")
//   the plate member list (goToPlateStocksWithPlateCode): YRKSinglePlateListViewController with
//            the plate's code (the router gives it the plate's name as title when there is one).
//   a plate's capital page (goToPlateCapitalWithPlateItem): YRKSingleSVPlateViewController with
//            the plate's row, asking for the plate's own list (setPlateReq).
// The DDE decision page and the capital flow page are also registered under their class names for
// the page jumps (function 30 and the menus), in place of stand-ins registered before.
// The application calls it once at start, before any list opens. Main thread.

#include "Foundation/ClassRegistry.h"
#include "YRKQuoteMarketFactory.h"

namespace yrk {

void registerPlateListPages(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance(),
                            fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk

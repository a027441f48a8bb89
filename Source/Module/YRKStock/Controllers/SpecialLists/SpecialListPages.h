#pragma once
// registerSpecialListPages: makes the quote list router open this library's pages (the router's
// library cannot link them: they derive from its common list page):
//   kind 10  YRKOptionListViewController (the 50ETF options)
//   kind 17  YRKJDTJViewController (stage statistics)
//   kind 18  YRKJYGZViewController (trading attention)
// The stage statistics and trading attention pages are also registered under their class names
// for the page jumps (functions 2, 127 and 42), in place of stand-ins registered before.
// The browsing history list (YRKHistoryStockViewController) is no router kind: it is registered
// under its class name, by which the home page's "更多" over the browsed stocks makes it (and
// pushHistoryStockPage pushes it). The application calls this once at start, before any list
// opens. Main thread.

#include "Foundation/ClassRegistry.h"
#include "YRKQuoteMarketFactory.h"

namespace yrk {

void registerSpecialListPages(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance(),
                              fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk

#pragma once
// Least forms of the trade pages the browser's quick-trade commands open,
// until the trade modules land. Each is a page-jump stand-in page (YRKPageJumpStandInPage) that
// records the values it is given before it is pushed, as YRKJumpArgumentsReceiver arguments:
//   "stockCode"         setStockCode:
//   "busSellType"       setBusSellType: (0 buy, 1 sell)
//   "entrustType"       setEntrustType: (1302 for OTC products)
//   "entrustDirection"  setEntrustDirection: (0 buy, 1 sell)
//   "listType"          setListType: (7 or 8)
// Pages:
// WTNewStockOfNewRulesViewController (new stocks, titled "新股"). Registered under that name only
// when it is not registered yet.

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerTradeStandInPages(fnd::ClassRegistry& registry);

}  // namespace yrk

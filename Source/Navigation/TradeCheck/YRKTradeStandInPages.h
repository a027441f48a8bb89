#pragma once
// Least forms of the trade pages the browser's quick-trade commands open,
// until the trade modules land. Each is a page-jump stand-in page (YRKPageJumpStandInPage) that
// records the values it is given before it is pushed, as YRKJumpArgumentsReceiver arguments:
//   "stockCode"         setStockCode:
//   "busSellType"       setBusSellType: (0 buy, 1 sell)
//   "entrustType"       setEntrustType: (1302 for OTC products)
//   "entrustDirection"  setEntrustDirection: (0 buy, 1 sell)
//   "listType"          setListType: (7 or 8)
// The trade pages themselves (the new-stock container among them) are the trade module's; this
// registers the page-jump stand-ins of the pages no module has built yet.

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerTradeStandInPages(fnd::ClassRegistry& registry);

}  // namespace yrk

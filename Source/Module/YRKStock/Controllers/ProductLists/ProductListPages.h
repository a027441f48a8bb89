#pragma once
// registerProductListPages: makes the quote list router open this library's pages (the router's
// library cannot link them: they derive from its common list page):
//   kind 4  YRKHKStockListViewController with "QuoteType" as list type
//   kind 7  YRKProductListViewController with "kCategoryName", "kParentName", "kCategoryList",
//           "kCategoryIdList" and "QuoteProductTitleIndex" (the router then sets the title and
//           the class drop-down)
//   kind 8  YRKCommodityListViewController (the router titles it with "QuoteListTitle")
// registerProductListOverviews: the market tab's pages of menu ids 21 (the common commodities as
// a sub-list) and 9 (the Stock Connect list, type 39, with its quota panel), each an embedded
// list page (YRKEmbeddedListPageView) with automatic loading and refresh off.
// The application calls both once at start, before any list opens. Main thread.

#include "YRKQuoteMarketFactory.h"

namespace yrk {

inline constexpr int64_t kCommodityOverviewMenuId = 21;
inline constexpr int64_t kStockConnectOverviewMenuId = 9;

void registerProductListPages(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance());
void registerProductListOverviews();

}  // namespace yrk

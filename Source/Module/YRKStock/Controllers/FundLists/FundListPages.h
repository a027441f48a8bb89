#pragma once
// registerFundListPages: makes the quote list router open this library's pages (the router's
// library cannot link them: they derive from its common list page):
//   kind 19  YRKStockOpenFundListViewController with "QuoteType" as list type
//   kind 20  YRKSubFundViewController
// registerFundListOverviews: the market tab's page of menu id 19, the graded funds as an
// embedded list page (YRKEmbeddedListPageView) with automatic loading and refresh off.
// The application calls both once at start, before any list opens. Main thread.

#include "YRKQuoteMarketFactory.h"

namespace yrk {

inline constexpr int64_t kGradedFundOverviewMenuId = 19;

void registerFundListPages(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance());
void registerFundListOverviews();

}  // namespace yrk

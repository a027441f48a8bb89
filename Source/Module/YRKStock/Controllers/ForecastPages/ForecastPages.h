#pragma once
// registerForecastPages: makes the quote list router open the profit forecast list for its page
// kind 16 (the router's library cannot link it: it derives from the common list page), and
// registers YRKYQYLViewController under its class name for the page jumps (function 40), in
// place of a stand-in registered before. The application calls it once at start, before any
// list opens. Main thread.

#include "Foundation/ClassRegistry.h"
#include "YRKQuoteMarketFactory.h"

namespace yrk {

inline constexpr int32_t kProfitForecastKind = 16;

void registerForecastPages(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance(),
                           fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk

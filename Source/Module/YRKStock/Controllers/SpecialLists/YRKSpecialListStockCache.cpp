/*
 * Hands out one process-wide source of stock codes: the installed cache if there is one, otherwise
 * a default built here.
 */
#include "YRKSpecialListStockCache.h"

#include "YRKQuoteMarketFactory.h"

namespace yrk {

namespace YRKSpecialListStockCache_detail {
std::shared_ptr<YRKSpecialListStockCache>& installed() {
  static std::shared_ptr<YRKSpecialListStockCache> cache;
  return cache;
}
}  // namespace YRKSpecialListStockCache_detail

YRKSpecialListStockCache& YRKSpecialListStockCache::shared() {
  static YRKSpecialListStockCache fallback;
  auto& cache = YRKSpecialListStockCache_detail::installed();
  return cache ? *cache : fallback;
}

void YRKSpecialListStockCache::setShared(std::shared_ptr<YRKSpecialListStockCache> cache) {
  // Drops this holder's ownership of the former cache, so a reference from shared() must not be
  // kept across this call.
  YRKSpecialListStockCache_detail::installed() = std::move(cache);
}

std::vector<std::string> YRKSpecialListStockCache::historyStockCodeArray() const {
  return YRKQuoteListRouterServices::shared().historyStockCodeArray();
}

}  // namespace yrk

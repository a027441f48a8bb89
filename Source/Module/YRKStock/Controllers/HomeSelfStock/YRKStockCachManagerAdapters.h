#pragma once
// The self-stock cache as the readers that were built before it see it: the watch data provider
// (YRKWatchSelfStockCache) and the special quote lists (YRKSpecialListStockCache). Header only:
// the library's own code never calls those readers (it names them as private links for this
// header alone); the program plugs them in where it builds those readers:
//
//   auto& cache = YRKStockCachManager::sharedInstance();
//   YRKSpecialListStockCache::setShared(std::make_shared<YRKSpecialListSelfStockAdapter>(cache));
//   YRKWKDataProvider::Options o;  o.selfStockCache = std::make_shared<YRKWatchSelfStockAdapter>(cache);
//
// The adapters read the cache on every call (copies), so they always see its current lists.

#include <memory>
#include <string>
#include <vector>

#include "YRKSpecialListStockCache.h"
#include "YRKStockCachManager.h"
#include "YRKWKDataProvider.h"

namespace yrk {

class YRKWatchSelfStockAdapter : public YRKWatchSelfStockCache {
 public:
  explicit YRKWatchSelfStockAdapter(YRKStockCachManager& cache) : cache_(cache) {}
  std::vector<std::string> selfStockCodeArray() const override { return cache_.selfStockCodeArray(); }
  std::vector<std::shared_ptr<YRKStockListItem>> selfStockItemArray() const override {
    return cache_.selfStockItemArray();
  }

 private:
  YRKStockCachManager& cache_;
};

class YRKSpecialListSelfStockAdapter : public YRKSpecialListStockCache {
 public:
  explicit YRKSpecialListSelfStockAdapter(YRKStockCachManager& cache) : cache_(cache) {}
  std::vector<std::string> historyStockCodeArray() const override { return cache_.historyStockCodeArray(); }
  std::vector<std::string> selfStockCodeArray() const override { return cache_.selfStockCodeArray(); }

 private:
  YRKStockCachManager& cache_;
};

}  // namespace yrk

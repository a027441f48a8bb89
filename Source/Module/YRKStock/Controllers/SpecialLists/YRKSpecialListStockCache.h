#pragma once
// YRKSpecialListStockCache: what the special lists read of the self-stock cache: the codes of
// the recently browsed securities (most recent first) and the codes of the self-selected stocks.
// The self-stock feature installs its cache with setShared; until then the default reads the
// browse history the quote list router knows (YRKQuoteListRouterServices) and holds no
// self-selected stocks. Tests install their own.
//
// Main thread.

#include <memory>
#include <string>
#include <vector>

namespace yrk {

class YRKSpecialListStockCache {
 public:
  virtual ~YRKSpecialListStockCache() = default;
  static YRKSpecialListStockCache& shared();
  // Null restores the default.
  static void setShared(std::shared_ptr<YRKSpecialListStockCache> cache);

  virtual std::vector<std::string> historyStockCodeArray() const;
  virtual std::vector<std::string> selfStockCodeArray() const { return {}; }
};

}  // namespace yrk

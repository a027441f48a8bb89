#pragma once
// The lists of YRKStockCachManager, shared by its two source files (the local lists and the
// network side). Guarded by the cache's lock.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKStockCachManager.h"

namespace yrk {

using ItemPtr = std::shared_ptr<YRKStockListItem>;

struct YRKStockCachManager::Lists {
  std::vector<ItemPtr> selfItems;  // master copy, display order, pinned block first
  std::vector<std::string> selfCodes;
  fnd::Value selfDics = fnd::Value::array();
  int64_t topStockNum = 0;
  std::vector<std::string> selfTop;
  std::vector<ItemPtr> historyItems;  // newest first
  std::vector<std::string> historyCodes;
  fnd::Value historyDics = fnd::Value::array();
  std::vector<std::string> recent;
  std::string firstHistory;
  ItemPtr sz;
  ItemPtr cy;
};

}  // namespace yrk

#pragma once
// The stock page pages through quote rows (YRKStockListItem); the product and fund lists keep
// rows of their own kinds. openStockPageWithRows hands it the loaded rows in key order, each as
// a quote row with the row's code, name and security type, and the tapped row's code (the list
// pages' row tap; source 1, the minute chart). Nothing happens for a key without a row.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "YRKStockModel.h"

namespace yrk {

void openStockPageWithRows(const std::vector<std::shared_ptr<YRKStockModel>>& rows, const std::string& code);

template <class Row>
void openStockPageWithRows(const std::map<uint64_t, std::shared_ptr<Row>>& rows, int64_t tappedKey) {
  auto tapped = rows.find(uint64_t(tappedKey));
  if (tappedKey < 0 || tapped == rows.end() || !tapped->second) return;
  std::vector<std::shared_ptr<YRKStockModel>> models;
  for (const auto& [key, row] : rows)
    if (row) models.push_back(row);
  openStockPageWithRows(models, tapped->second->code());
}

}  // namespace yrk

#pragma once
// Row helpers of the list pages that keep rows of their own kinds (products, funds).
//
// fileRowsByPosition: files a reply's rows under their list positions: a reload replaces the
// rows, scrolls the table to the top and takes total as its row count, keys from 0; a further
// page sets the row count only while it is 0 and keys from `begin`. A missing row leaves its key
// empty. The table redraws through the caller (refreshListIfNeed).
//
// The stock page pages through quote rows (YRKStockListItem); the product and fund lists keep
// rows of their own kinds. openStockPageWithRows hands it the loaded rows in key order, each as
// a quote row with the row's code, name and security type, and the tapped row's code (the list
// pages' row tap; source 1, the minute chart). Nothing happens for a key without a row.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CMMatrixTable.h"
#include "YRKStockModel.h"

namespace yrk {

template <class Row>
void fileRowsByPosition(std::map<uint64_t, std::shared_ptr<Row>>& items, CMMatrixTable* table,
                        const std::vector<std::shared_ptr<Row>>& rows, int64_t total, bool reload, int64_t begin) {
  uint64_t key = reload ? 0 : uint64_t(begin < 0 ? 0 : begin);
  if (reload) {
    items.clear();
    if (table) {
      table->scrollToTop(false);
      table->setMaxRowCount(total);
    }
  } else if (table && table->maxRowCount() == 0) {
    table->setMaxRowCount(total);
  }
  for (const auto& row : rows) {
    if (row) items[key] = row;
    ++key;
  }
}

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

/*
 * Turns the models collected by the header's template into new quote rows in the same order, so
 * the list page's own row objects are never handed to the chart container.
 */
#include "YRKStockPageRows.h"

#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"

namespace yrk {

void openStockPageWithRows(const std::vector<std::shared_ptr<YRKStockModel>>& rows, const std::string& code) {
  std::vector<std::shared_ptr<YRKStockListItem>> quoteRows;
  quoteRows.reserve(rows.size());
  for (const auto& model : rows) {
    if (!model) continue;
    auto row = std::make_shared<YRKStockListItem>();
    row->setCode(model->code());
    row->setName(model->name());
    row->setType(model->type());
    quoteRows.push_back(std::move(row));
  }
  // Without a container the rows built above are simply dropped.
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode(quoteRows, code);
}

}  // namespace yrk

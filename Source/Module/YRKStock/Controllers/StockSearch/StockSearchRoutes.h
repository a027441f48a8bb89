#pragma once
// Where the stock search leads: a security's stock page (on its minute chart, opened as from the
// search, source 5, with a one-security list) and a sector's stock list.
//
// Main thread.

#include <memory>
#include <string>

#include "YRKStockListItem.h"

namespace yrk::StockSearchRoutes {

inline constexpr int32_t kSearchSource = 5;

void openStock(const std::shared_ptr<YRKStockListItem>& item);
void openStock(const std::string& name, const std::string& code, int32_t stockType);
void openPlate(const std::string& code, const std::string& name);

}  // namespace yrk::StockSearchRoutes

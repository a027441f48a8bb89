#pragma once
// Test support: a quote as the marquees' lists hold it (code, name, price and last close in
// cents, two decimals). Included by tests and benchmarks only.

#include <memory>
#include <string>

#include "YRKStockListItem.h"

namespace yrk::test {

inline std::shared_ptr<YRKStockListItem> marqueeQuote(const std::string& code, const std::string& name, int32_t price,
                                                      int32_t last) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  item->setNewprice(price);
  item->setLastclose(last);
  item->setDecimal(2);
  return item;
}

}  // namespace yrk::test

#pragma once
// Rows for the tests and gallery pages of the sectioned overviews: a security row and a plate
// row with its leading member, prices in hundredths; a reply record of a sorted list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "MRDPackageData2955.h"

#include "YRKPlateItemInfo.h"
#include "YRKStockListItem.h"

namespace yrk::test {

inline std::shared_ptr<YRKStockListItem> stockRow(const std::string& code, const std::string& name,
                                                  int32_t price = 1234, int32_t last = 1200) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setName(name);
  item->setDecimal(2);
  item->setNewprice(price);
  item->setLastclose(last);
  return item;
}

// `rise` in tenths of a percent of the plate; `leaderChange` the leader's rise as the list
// sends it.
inline std::shared_ptr<YRKPlateItemInfo> plateRow(const std::string& name, int32_t rise, const std::string& leader,
                                                  int32_t leaderChange) {
  auto item = std::make_shared<YRKPlateItemInfo>();
  item->setCode("BK0001");
  item->setName(name);
  item->setDecimal(2);
  item->setNewprice(1000 + rise);
  item->setLastclose(1000);
  item->setPlantZF(rise * 10);
  item->setChengfenName(leader);
  item->setChengfenBit(2);
  item->setChengfenNewPrice(1523);
  item->setChengfenZF(leaderChange);
  return item;
}

// A reply record ({"reqType", "reqTag", "data"}) of a sorted list whose rows are `items`.
inline fnd::Value listRecord(int64_t tag, const std::vector<std::shared_ptr<YRKStockListItem>>& items,
                             int64_t type = 2955) {
  auto reply = std::make_shared<MRDPackageData2955>();
  fnd::Value rows = fnd::Value::array();
  for (const auto& item : items) rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  reply->setResultData(rows);
  return fnd::Value::dictionary(
      {{"reqType", type}, {"reqTag", tag}, {"data", fnd::Value(std::static_pointer_cast<fnd::Object>(reply))}});
}

// The same with rows that carry only their codes.
inline fnd::Value listRecord(int64_t tag, const std::vector<std::string>& codes, int64_t type = 2955) {
  std::vector<std::shared_ptr<YRKStockListItem>> items;
  for (const auto& code : codes) {
    items.push_back(std::make_shared<YRKStockListItem>());
    items.back()->setCode(code);
  }
  return listRecord(tag, items, type);
}

}  // namespace yrk::test

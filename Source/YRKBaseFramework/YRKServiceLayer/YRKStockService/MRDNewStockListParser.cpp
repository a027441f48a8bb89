#include "MRDNewStockListParser.h"

#include "NewStockItem.h"

namespace yrk {

void MRDNewStockListParser::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  const fnd::Value entries = rawFor(root, "data");
  if (!entries.isArray() || entries.count() == 0) return;
  items_ = fnd::Value::array();
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<NewStockItem>();
    item->setCode(rawFor(e, "DSymbol"));
    item->setPurchaseCode(rawFor(e, "code"));
    item->setName(rawFor(e, "name"));
    item->setPrice(static_cast<float>(doubleOf(rawFor(e, "fxj"))));
    item->setLimit(static_cast<float>(doubleOf(rawFor(e, "sgsx"))));
    item->setCirculation(static_cast<float>(doubleOf(rawFor(e, "fxsl"))));
    items_.append(item);
  }
}

}  // namespace yrk

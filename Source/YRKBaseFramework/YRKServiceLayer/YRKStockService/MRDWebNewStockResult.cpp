#include "MRDWebNewStockResult.h"

#include "NewStockData.h"

namespace yrk {

void MRDWebNewStockResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  stockNewsResultsList_ = fnd::Value::array();
  const fnd::Value entries = listFor(first, "data");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<NewStockData>();
    item->setGpmc(rawFor(e, "gpmc"));
    item->setLdate(rawFor(e, "ldate"));
    item->setOipsdate(rawFor(e, "oipsdate"));
    item->setKeyurl(rawFor(e, "url"));
    stockNewsResultsList_.append(item);
  }
  const fnd::Value header = objectFor(first, "header");
  if (!header.isAbsent()) headerDic_ = header.copy();
  markDone(rspData);
}

}  // namespace yrk

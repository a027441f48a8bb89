#include "MRDWebLatestNewsResult.h"

#include "DetailNewsDataItem.h"

namespace yrk {

std::shared_ptr<fnd::Object> MRDWebLatestNewsResult::makeItem(const fnd::Value& e) const {
  auto item = std::make_shared<DetailNewsDataItem>();
  item->setTitle(rawFor(e, "title"));
  item->setSummary(rawFor(e, "summary"));
  item->setOdate(rawFor(e, "odate"));
  item->setOtime(rawFor(e, "otime"));
  item->setUrl(rawFor(e, "url"));
  return item;
}

void MRDWebLatestNewsResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value entries = listFor(objectFor(root.at(0), "data"), "textlist");
  if (entries.isArray()) {
    allDetailNewsResultsList_ = fnd::Value::array();
    for (const fnd::Value& e : entries.items()) {
      if (auto item = makeItem(e)) allDetailNewsResultsList_.append(item);
    }
  }
  markDone(rspData);
}

}  // namespace yrk

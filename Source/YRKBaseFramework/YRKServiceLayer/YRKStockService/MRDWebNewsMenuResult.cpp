#include "MRDWebNewsMenuResult.h"

#include "NewsMenuEntity.h"

namespace yrk {

void MRDWebNewsMenuResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  nodelist_ = fnd::Value::array();
  const fnd::Value entries = listFor(objectFor(root, "config"), "nodelist");
  for (const fnd::Value& e : entries.items()) {
    auto entry = std::make_shared<NewsMenuEntity>();
    entry->setCountId(integerOf(rawFor(e, "countid")));
    entry->setLinkurl(rawFor(e, "linkurl"));
    entry->setNavigationname(rawFor(e, "navigationname"));
    entry->setNavigationtype(integerOf(rawFor(e, "navigationtype")));
    entry->setMenuflag(integerOf(rawFor(e, "menuflag")));
    nodelist_.append(entry);
  }
  const fnd::Value header = objectFor(root, "header");
  if (nonEmpty(header)) vs_ = rawFor(header, "vs");
  markDone(rspData);
}

void MRDWebNewsMenuResult::readConfigList(const fnd::Value& list, const char* nameKey) {
  if (!list.isArray() || list.count() == 0) return;
  nodelist_ = fnd::Value::array();
  for (const fnd::Value& e : list.items()) {
    auto entry = std::make_shared<NewsMenuEntity>();
    entry->setId(integerOf(rawFor(e, "id")));
    entry->setCountId(integerOf(rawFor(e, "countid")));
    entry->setLinkurl(rawFor(e, "urlPath"));
    entry->setNavigationname(rawFor(e, nameKey));
    entry->setNavigationtype(integerOf(rawFor(e, "type")));
    entry->setMenuflag(integerOf(rawFor(e, "menuflag")));
    nodelist_.append(entry);
  }
}

void MRDWebNewsMenuResult::parseFromFirstData(const fnd::Value& list) { readConfigList(list, "fname"); }

void MRDWebNewsMenuResult::parseFromData(const fnd::Value& list) { readConfigList(list, "name"); }

}  // namespace yrk

#include "MRDWebDifferentNewsResult.h"

#include "DetailNewsDataItem.h"

namespace yrk {

std::shared_ptr<fnd::Object> MRDWebDifferentNewsResult::makeItem(const fnd::Value& e) const {
  if (!e.isDictionary()) return nullptr;
  auto item = std::make_shared<DetailNewsDataItem>();
  item->setCountId(rawFor(e, "countid"));
  item->setTitle(rawFor(e, "title"));
  item->setSummary(rawFor(e, "summary"));
  item->setOdate(rawFor(e, "odate"));
  item->setOtime(rawFor(e, "otime"));
  item->setUrl(rawFor(e, "url"));
  return item;
}

}  // namespace yrk

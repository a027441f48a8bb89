#include "MRDWebMainHomeResult.h"

#include "JPZXDataItem.h"

namespace yrk {

namespace {

template <class Item>
fnd::Value homeItems(const fnd::Value& entries) {
  fnd::Value list = fnd::Value::array();
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<Item>();
    item->setCountid(YRKWebMarketResponseDataBase::rawFor(e, "countid"));
    item->setImgid(YRKWebMarketResponseDataBase::rawFor(e, "imgid"));
    item->setKeyname(YRKWebMarketResponseDataBase::rawFor(e, "keyname"));
    item->setKeyurl(YRKWebMarketResponseDataBase::rawFor(e, "keyurl"));
    list.append(item);
  }
  return list;
}

}  // namespace

void MRDWebMainHomeResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value body = objectFor(root.at(0), "data");
  const fnd::Value home = listFor(body, "homePage");
  const fnd::Value part = listFor(body, "partPage");
  if (home.isArray()) allNewsResultsList_ = homeItems<MainNewsDataItem>(home);
  if (part.isArray()) jpzxResultsList_ = homeItems<JPZXDataItem>(part);
  markDone(rspData);
}

}  // namespace yrk

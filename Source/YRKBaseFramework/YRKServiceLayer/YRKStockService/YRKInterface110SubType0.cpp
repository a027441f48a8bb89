#include "YRKInterface110SubType0.h"

#include "AdUpPullInfoItem.h"

namespace yrk {

void YRKInterface110SubType0::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value body = data.isDictionary() ? data : fnd::Value();
  key_ = textFor(body, "key");
  nextPageStr_ = textFor(body, "next");
  prePageStr_ = textFor(body, "prev");
  upPull_ = fnd::Value::array();
  if (key_.rfind(kPullDownKeyPrefix, 0) != 0) return;
  const fnd::Value items = listFor(body, "upPull");
  for (const fnd::Value& e : items.items()) {
    auto item = std::make_shared<AdUpPullInfoItem>();
    item->setContent(textFor(e, "content"));
    item->setDateTime(textFor(e, "dateTime"));
    item->setUrlPage(textFor(e, "urlPage"));
    item->setType(intNumberFor(e, "type"));
    item->setView(intNumberFor(e, "view"));
    item->setCountid(intNumberFor(e, "countid"));
    item->setId(intNumberFor(e, "id"));
    upPull_.append(item);
  }
}

}  // namespace yrk

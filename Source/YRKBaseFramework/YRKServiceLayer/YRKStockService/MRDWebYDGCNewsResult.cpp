/*
 * Reads a news reply into YDGCDetailNewsData entries with text fields, plus the link of the next
 * page. Each parse that gets past rootList replaces both, so an earlier link does not outlive its
 * list.
 */
#include "MRDWebYDGCNewsResult.h"

#include "YDGCDetailNewsData.h"

namespace yrk {

void MRDWebYDGCNewsResult::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  fnd::Value first = root.at(0);
  // Anything but an object is made absent, so the reads below find nothing: [5] gives an empty
  // list and an empty link.
  if (!first.isDictionary()) first = fnd::Value();
  allNewsResultsList_ = fnd::Value::array();
  const fnd::Value entries = listFor(first, "data");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<YDGCDetailNewsData>();
    item->setCountId(textFor(e, "id"));
    item->setImgurl(textFor(e, "imgurl"));
    item->setSource(textFor(e, "source"));
    item->setTitle(textFor(e, "title"));
    item->setSummary(textFor(e, "summary"));
    item->setUrl(textFor(e, "url"));
    item->setBrowsec(textFor(e, "browsec"));
    item->setRecoverc(textFor(e, "recoverc"));
    item->setType(textFor(e, "type"));
    item->setUser(textFor(e, "user"));
    item->setOtime(textFor(e, "otime"));
    allNewsResultsList_.append(item);
  }
  nextZXPageURL_ = textFor(objectFor(first, "header"), "columnNextPage");
}

}  // namespace yrk

/*
 * Checks the whole frame of the reply before touching dataSideArray_, so an early return costs
 * nothing of the earlier result. Entries are then copied field by field, their display name looked
 * up in the header's type map.
 */
#include "MRDWebStockDataSideParse.h"

#include "KLineFundamentalSideNewData.h"

namespace yrk {

void MRDWebStockDataSideParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;
  const fnd::Value header = rawFor(first, "header");
  if (!header.isDictionary()) return;
  const fnd::Value typeNames = rawFor(header, "type");
  if (!typeNames.isDictionary()) return;
  const fnd::Value entries = rawFor(first, "data");
  if (!entries.isArray()) return;

  // A caller may still hold the list of an earlier reply: it is emptied rather than left stale.
  dataSideArray_.removeAll();
  // New entries go into a separate list, so one handed out earlier stays empty.
  dataSideArray_ = fnd::Value::array();
  for (const fnd::Value& e : entries.items()) {
    if (!e.isDictionary()) break;
    auto item = std::make_shared<KLineFundamentalSideNewData>();
    item->setTitle(rawFor(e, "title"));
    item->setUrl(rawFor(e, "url"));
    item->setType(rawFor(e, "type"));
    item->setNewsID(rawFor(e, "newsid"));
    item->setStrNewDate(rawFor(e, "newsDate"));
    const fnd::Value type = item->type();
    // Type "a" with the type map {"a": "Notice"} gives the key name "Notice"; a type that is
    // neither text nor number is not looked up.
    if (type.isString() || type.isNumber()) item->setKeyName(typeNames.get(type));
    dataSideArray_.append(item);
  }
}

}  // namespace yrk

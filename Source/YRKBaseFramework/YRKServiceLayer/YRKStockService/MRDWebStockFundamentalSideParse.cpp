/*
 * Walks the header's columns rather than the data, so the columns set the order and number of the
 * results, and data under a key that no column names is dropped. The checks come before the first
 * change to fundamentalSideArray_.
 */
#include "MRDWebStockFundamentalSideParse.h"

#include "KLineFundamentalSideNewData.h"

namespace yrk {

void MRDWebStockFundamentalSideParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;
  const fnd::Value header = rawFor(first, "header");
  if (!header.isDictionary()) return;
  const fnd::Value columns = rawFor(header, "columns");
  if (!columns.isArray() || columns.count() == 0) return;
  const fnd::Value sides = rawFor(first, "data");
  if (!sides.isDictionary()) return;

  // A caller may still hold the list of an earlier reply: it is emptied rather than left stale.
  fundamentalSideArray_.removeAll();
  fundamentalSideArray_ = fnd::Value::array();
  for (const fnd::Value& column : columns.items()) {
    const fnd::Value key = rawFor(column, "key");
    // Column key "a" picks the object under "a" in the data; a key that is no text gives an absent
    // side, so title, date and link stay absent.
    const fnd::Value side = key.isString() ? rawFor(sides, key.str()) : fnd::Value();
    auto item = std::make_shared<KLineFundamentalSideNewData>();
    item->setTitle(rawFor(side, "title"));
    item->setStrNewDate(rawFor(side, "newsDate"));
    item->setUrl(rawFor(side, "url"));
    item->setType(rawFor(column, "typ"));
    item->setKeyName(rawFor(column, "keyName"));
    fundamentalSideArray_.append(item);
  }
}

}  // namespace yrk

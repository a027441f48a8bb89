/*
 * Turns a stock's news reply into StockNewsData entries and archives the resulting list. Parsing
 * first gathers what the header holds for all entries, the paging links and a map from type to
 * name, then copies each entry with these added. The header is not checked, so a reply without one
 * still gives entries, only without links and type names.
 */
#include "MRDWebStockNewsParse.h"

#include "StockNewsData.h"

namespace yrk {

namespace MRDWebStockNewsParse_detail {

// Only texts and numbers can key a dictionary.
bool usableKey(const fnd::Value& key) { return key.isString() || key.isNumber(); }

}  // namespace MRDWebStockNewsParse_detail

void MRDWebStockNewsParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  // A new list is assigned before any check, so a copy handed out earlier keeps its entries while
  // this object starts empty.
  stockNewsArray_ = fnd::Value::array();
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;

  const fnd::Value header = rawFor(first, "header");
  const fnd::Value next = rawFor(header, "nextPage");
  const fnd::Value last = rawFor(header, "lastPage");
  fnd::Value typeNames = fnd::Value::dictionary();
  const fnd::Value columns = rawFor(header, "columns");
  for (const fnd::Value& column : columns.items()) {
    const fnd::Value type = rawFor(column, "type");
    // Columns that share a type overwrite one another, so the last typeName counts.
    if (MRDWebStockNewsParse_detail::usableKey(type)) typeNames.set(type, rawFor(column, "typeName"));
  }

  const fnd::Value entries = rawFor(first, "data");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<StockNewsData>();
    item->setNextPage(next);
    item->setLastPage(last);
    item->setNewsID(rawFor(e, "id"));
    item->setTime(rawFor(e, "otime"));
    item->setSource(rawFor(e, "source"));
    item->setCode(rawFor(e, "stockcode"));
    item->setStockName(rawFor(e, "stockname"));
    item->setContent(rawFor(e, "summary"));
    item->setTitle(rawFor(e, "title"));
    item->setType(rawFor(e, "type"));
    item->setUrl(rawFor(e, "url"));
    if (MRDWebStockNewsParse_detail::usableKey(item->type())) item->setTypeName(typeNames.get(item->type()));
    stockNewsArray_.append(item);
  }
}

void MRDWebStockNewsParse::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // The key must stay equal to the one in initWithCoder, or stored lists would no longer be found.
  coder.encode("stockNewsArray", stockNewsArray_);
}

void MRDWebStockNewsParse::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  stockNewsArray_ = coder.decode("stockNewsArray");
}

}  // namespace yrk

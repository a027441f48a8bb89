/*
 * Splits one reply into four lists of DetailNewsDataItem and a dictionary of link texts, replacing
 * all five members before marking the response done. addItemInArray fills each of the lists and
 * keeps the times as sent.
 */
#include "MRDWebTodayNewsResult.h"

#include "DetailNewsDataItem.h"

namespace yrk {

// The target is a handle passed by value: append reaches the caller's list because array values
// share their storage. An absent source adds nothing.
void MRDWebTodayNewsResult::addItemInArray(const fnd::Value& source, fnd::Value target) {
  for (const fnd::Value& e : source.items()) {
    auto item = std::make_shared<DetailNewsDataItem>();
    item->setCountId(rawFor(e, "id"));
    item->setSource(rawFor(e, "source"));
    item->setTitle(rawFor(e, "title"));
    item->setSummary(rawFor(e, "summary"));
    item->setOtime(rawFor(e, "otime"));
    item->setUrl(rawFor(e, "url"));
    target.append(item);
  }
}

void MRDWebTodayNewsResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  gdxwNewsResultsList_ = fnd::Value::array();
  ggywNewsResultsList_ = fnd::Value::array();
  txsNewsResultsList_ = fnd::Value::array();
  xwqdNewsResultsList_ = fnd::Value::array();
  addItemInArray(listFor(first, "datagdxw"), gdxwNewsResultsList_);
  // The ggyw list is fed from "datagsxw"; here the key and the member are spelled differently.
  addItemInArray(listFor(first, "datagsxw"), ggywNewsResultsList_);
  addItemInArray(listFor(first, "datatxs"), txsNewsResultsList_);
  addItemInArray(listFor(first, "dataxwqd"), xwqdNewsResultsList_);

  const fnd::Value header = objectFor(first, "header");
  moreHeaderDic_ = fnd::Value::dictionary();
  for (const char* key : {"datagdxwurl", "datagdxwurlpath", "datagsxwurl", "datagsxwurlpath", "datatxsurl",
                          "datatxsurlpath", "dataxwqdurl", "dataxwqdurlpath"})
    moreHeaderDic_.set(key, textFor(header, key));
  markDone(rspData);
}

}  // namespace yrk

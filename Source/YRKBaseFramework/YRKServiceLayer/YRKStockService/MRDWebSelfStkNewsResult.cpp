/*
 * Reads one reply into SelfStkMessageDataItem records, copying each field as sent, and then marks
 * the response done. When rootList gives nothing it returns before either step.
 */
#include "MRDWebSelfStkNewsResult.h"

#include "SelfStkMessageDataItem.h"

namespace yrk {

void MRDWebSelfStkNewsResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value entries = listFor(objectFor(root.at(0), "data"), "dataXxdl");
  if (entries.isArray()) {
    selfStkNewsList_ = fnd::Value::array();
    for (const fnd::Value& e : entries.items()) {
      auto item = std::make_shared<SelfStkMessageDataItem>();
      item->setTitle(rawFor(e, "title"));
      item->setStockName(rawFor(e, "stockName"));
      item->setStockCode(rawFor(e, "stockCode"));
      item->setOtime(rawFor(e, "otime"));
      item->setNewsId(rawFor(e, "id"));
      item->setUrl(rawFor(e, "url"));
      selfStkNewsList_.append(item);
    }
  }
  // This stands outside the list check, so a reply without "dataXxdl" is marked too, while
  // selfStkNewsList_ keeps its earlier value.
  markDone(rspData);
}

}  // namespace yrk

/*
 * Reads the forecast reply into plain texts, one dictionary and a list of row objects. An accepted
 * reply overwrites all of them, so nothing of an earlier page is mixed in; a refused root returns
 * first and changes nothing.
 */
#include "WMDExpectedListInfo.h"

#include "WMDExpectedListItem.h"

namespace yrk {

void WMDExpectedListInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = rootObject(data);
  if (root.isAbsent()) return;
  forecastYear_ = textFor(root, "forecastYear");
  forecastNextYear_ = textFor(root, "forecastNextYear");
  stockbd_ = textFor(root, "stockbd");
  nextPage_ = textFor(root, "nextPage");
  upPage_ = textFor(root, "upPage");
  listInfoDic_ = objectFor(root, "docmap");

  fnd::Value rows = fnd::Value::array();
  const fnd::Value entries = listFor(root, "stockList");
  for (const fnd::Value& e : entries.items()) {
    auto row = std::make_shared<WMDExpectedListItem>();
    row->setStockcode(textFor(e, "stockcode"));
    row->setStockname(textFor(e, "stockname"));
    row->setMgsyprice(textFor(e, "mgsyprice"));
    row->setStockbd(textFor(e, "stockbd"));
    row->setMgsypricenext(textFor(e, "mgsypricenext"));
    row->setStocknextbd(textFor(e, "stocknextbd"));
    row->setForecastcount(textFor(e, "forecastcount"));
    rows.append(row);
  }
  // A reply without rows also drops the rows of an earlier one.
  expectedlist_ = rows.count() > 0 ? rows : fnd::Value();
  // Marked last, once all fields hold the new reply.
  markDone(rspData);
}

}  // namespace yrk

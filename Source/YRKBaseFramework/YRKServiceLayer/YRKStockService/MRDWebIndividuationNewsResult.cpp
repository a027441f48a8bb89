#include "MRDWebIndividuationNewsResult.h"

#include "IndividuationDetailNews.h"
#include "MRDWebJPZXResult.h"
#include "WebReplyParsers.h"

namespace yrk {

std::string MRDWebIndividuationNewsResult::getOtimeStr(const std::string& today, const std::string& time) {
  return MRDWebJPZXResult::getOtimeStr(today, time);
}

void MRDWebIndividuationNewsResult::parseFromWSData(const fnd::Value& dict) {
  const std::string today = WebReplyParsers::todayText();
  if (!dict.isDictionary() || dict.count() == 0) return;
  const fnd::Value d = dict.copy();
  resultsList_ = fnd::Value::array();
  const fnd::Value entries = listFor(d, "news");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<IndividuationDetailNews>();
    MRDWebJPZXResult::fillNewsItem(*item, e, today);
    item->setViews(integerOf(rawFor(e, "views")));
    item->setEComments(integerOf(rawFor(e, "eComments")));
    item->setFColor(rawFor(e, "fColor"));
    const fnd::Value stocks = listFor(e, "stockName");
    item->setStockName(stocks.isArray() ? stocks : fnd::Value::array());
    item->setTopType(integerOf(rawFor(e, "topType")));
    item->setUComments(integerOf(rawFor(e, "uComments")));
    item->setIsTop(boolOf(rawFor(e, "isTop")));
    item->setTopUrl(rawFor(e, "topUrl"));
    item->setTopName(rawFor(e, "topName"));
    item->setTopColor(rawFor(e, "topColor"));
    resultsList_.append(item);
  }
  const fnd::Value header = objectFor(d, "header");
  if (nonEmpty(header)) headerDic_ = MRDWebJPZXResult::headerWithBigImgNews(header, today);
}

}  // namespace yrk

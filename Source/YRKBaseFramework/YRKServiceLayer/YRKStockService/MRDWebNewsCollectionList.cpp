#include "MRDWebNewsCollectionList.h"

#include "MRDWebJPZXResult.h"
#include "NewsCollectionItem.h"
#include "WebReplyParsers.h"

namespace yrk {

std::string MRDWebNewsCollectionList::getOtimeStr(const std::string& today, const std::string& time) {
  return MRDWebJPZXResult::getOtimeStr(today, time);
}

void MRDWebNewsCollectionList::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const std::string today = WebReplyParsers::todayText();
  const fnd::Value root = rootObject(data);
  if (!nonEmpty(root)) return;
  const fnd::Value body = objectFor(root, "Data");
  if (!nonEmpty(body)) return;
  const fnd::Value favourites = listFor(body, "RepDataFavoriteNews");
  if (!nonEmpty(favourites)) return;
  const fnd::Value first = favourites.at(0);
  if (!first.isDictionary() || first.count() == 0) return;

  resultsList_ = fnd::Value::array();
  const fnd::Value entries = listFor(first, "news");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<NewsCollectionItem>();
    item->setTitle(formatText(rawFor(e, "title")));
    item->setClickurl(formatText(rawFor(e, "clickurl")));
    item->setStoretime(getOtimeStr(today, textFor(e, "storetime")));
    resultsList_.append(item);
  }
  const fnd::Value header = objectFor(first, "header");
  if (nonEmpty(header)) headerDic_ = header.copy();
  markDone(rspData);
}

}  // namespace yrk

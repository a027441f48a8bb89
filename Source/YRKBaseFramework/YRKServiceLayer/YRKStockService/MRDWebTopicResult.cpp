/*
 * Turns a topic reply into DetailNewsDataItem entries with times shortened against the current
 * day, keeps the header, then marks the response done. When rootList gives nothing, no member
 * changes.
 */
#include "MRDWebTopicResult.h"

#include "DetailNewsDataItem.h"
#include "MRDWebJPZXResult.h"
#include "WebReplyParsers.h"

namespace yrk {

std::string MRDWebTopicResult::getOtimeStr(const std::string& today, const std::string& time) {
  return MRDWebJPZXResult::getOtimeStr(today, time);
}

void MRDWebTopicResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  // Read once, so all entries of a reply are shortened against the same day even if it changes
  // during the loop.
  const std::string today = WebReplyParsers::todayText();
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  topicResultsList_ = fnd::Value::array();
  const fnd::Value entries = listFor(first, "data");
  for (const fnd::Value& e : entries.items()) {
    auto item = std::make_shared<DetailNewsDataItem>();
    item->setId(formatText(rawFor(e, "id")));
    item->setOtime(getOtimeStr(today, textFor(e, "otime")));
    item->setSource(rawFor(e, "source"));
    item->setSummary(rawFor(e, "summary"));
    item->setTitle(rawFor(e, "title"));
    item->setUrl(rawFor(e, "url"));
    item->setImgurl(rawFor(e, "img"));
    item->setResType(rawFor(e, "resType"));
    item->setAdvTypeShare(rawFor(e, "advTypeShare"));
    topicResultsList_.append(item);
  }
  const fnd::Value header = objectFor(first, "header");
  // A reply without a header object keeps the dictionary of an earlier parse, although the list
  // above is new.
  if (!header.isAbsent()) topicheaderDic_ = header.copy();
  markDone(rspData);
}

}  // namespace yrk

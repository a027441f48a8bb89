#include "MRDWebYDZTParse.h"

#include "YDZTData.h"

#include "Foundation/Text.h"

namespace yrk {

namespace MRDWebYDZTParse_detail {

// The date part of "yyyy-MM-dd HH:mm..." without its year; none when the date part is 4
// characters or shorter (or the time is no text).
fnd::Value monthAndDay(const fnd::Value& otime) {
  if (!otime.isString()) return fnd::Value();
  const std::string& s = otime.str();
  const std::string date = s.substr(0, s.find(' '));
  if (fnd::text::utf16Length(date) <= 4) return fnd::Value();
  return fnd::Value(fnd::text::utf16Substring(date, 5, std::string::npos));
}

}  // namespace MRDWebYDZTParse_detail

void MRDWebYDZTParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value root = rootList(data);
  if (root.count() == 0) return;
  const fnd::Value first = root.at(0);
  if (!first.isDictionary()) return;
  const fnd::Value entries = rawFor(first, "data");
  if (!entries.isArray()) return;

  // A caller may still hold the list of an earlier reply: it is emptied rather than left stale.
  dyztData_.removeAll();
  dyztData_ = fnd::Value::array();
  for (const fnd::Value& e : entries.items()) {
    if (!e.isDictionary()) break;
    auto item = std::make_shared<YDZTData>();
    item->setCountid(rawFor(e, "id"));
    item->setImgURL(rawFor(e, "imgurl"));
    item->setStar(rawFor(e, "star"));
    item->setTitle(rawFor(e, "title"));
    item->setTopical(rawFor(e, "topical"));
    item->setUrl(rawFor(e, "url"));
    item->setTime(MRDWebYDZTParse_detail::monthAndDay(rawFor(e, "otime")));
    dyztData_.append(item);
  }
}

}  // namespace yrk

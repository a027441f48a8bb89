#include "MRDWebNewsContentResult.h"

#include "MRDWebJPZXResult.h"
#include "WebReplyParsers.h"

#include "Foundation/Text.h"

namespace yrk {

std::string MRDWebNewsContentResult::getOtimeStr(const std::string& today, const std::string& time) {
  if (time.empty() || today.empty()) return time;
  if (time.find(today) == std::string::npos) return MRDWebJPZXResult::getOtimeStr(today, time);
  // "yyyy-MM-dd HH:mm:ss" -> "MM-dd HH:mm": drop the year and the last three characters.
  const size_t length = fnd::text::utf16Length(time);
  if (length < 8) return time;
  return fnd::text::utf16Substring(time, 5, length - 8);
}

void MRDWebNewsContentResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const std::string today = WebReplyParsers::todayText();
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value e = root.at(0);
  auto item = std::make_shared<NewsContentDataItem>();
  item->setContent(rawFor(e, "content"));
  item->setTitle(rawFor(e, "title"));
  item->setCountId(rawFor(e, "id"));
  item->setSource(rawFor(e, "source"));
  // A time sent as another kind than text is kept as sent.
  const fnd::Value time = rawFor(e, "otime");
  item->setOtime(time.isString() ? fnd::Value(getOtimeStr(today, time.str())) : time);
  newsContentData_ = item;
  markDone(rspData);
}

}  // namespace yrk

#include "MRDWebJPZXResult.h"

#include "WebReplyParsers.h"

#include "Foundation/Text.h"

#include <vector>

namespace yrk {

namespace {

std::vector<std::string> splitAtSpaces(const std::string& s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t pos; (pos = s.find(' ', start)) != std::string::npos; start = pos + 1)
    parts.push_back(s.substr(start, pos - start));
  parts.push_back(s.substr(start));
  return parts;
}

}  // namespace

std::string MRDWebJPZXResult::getOtimeStr(const std::string& today, const std::string& time) {
  if (time.empty() || today.empty()) return time;
  const std::vector<std::string> parts = splitAtSpaces(time);
  if (time.find(today) != std::string::npos) {
    if (parts.size() <= 1) return time;
    const std::string& clock = parts[1];
    return fnd::text::utf16Length(clock) < 6 ? clock : fnd::text::utf16Substring(clock, 0, 5);
  }
  if (parts.size() > 1 && fnd::text::utf16Length(time) > 16) return fnd::text::utf16Substring(time, 5, 11);
  return time;
}

void MRDWebJPZXResult::fillNewsItem(DetailNewsDataItem& item, const fnd::Value& e, const std::string& today) {
  item.setId(formatText(rawFor(e, "id")));
  item.setCountId(formatText(rawFor(e, "countid")));
  item.setOtime(getOtimeStr(today, textFor(e, "otime")));
  item.setSource(rawFor(e, "source"));
  item.setSummary(rawFor(e, "summary"));
  item.setTitle(rawFor(e, "title"));
  item.setUrl(rawFor(e, "url"));
  item.setImgurl(rawFor(e, "img"));
  item.setResType(rawFor(e, "resType"));
  item.setJumpType(integerOf(rawFor(e, "type")));
}

fnd::Value MRDWebJPZXResult::headerWithBigImgNews(const fnd::Value& header, const std::string& today) {
  fnd::Value copy = header.copy();
  const fnd::Value big = rawFor(copy, "bigImgNews");
  if (!nonEmpty(big)) return copy;
  fnd::Value rebuilt = fnd::Value::array();
  for (const fnd::Value& e : big.items()) {
    auto item = std::make_shared<DetailNewsDataItem>();
    item->setCountId(rawFor(e, "id"));
    item->setOtime(getOtimeStr(today, textFor(e, "otime")));
    item->setSource(rawFor(e, "source"));
    item->setSummary(rawFor(e, "summary"));
    item->setTitle(rawFor(e, "title"));
    item->setUrl(rawFor(e, "url"));
    item->setImgurl(rawFor(e, "img"));
    item->setAdvTypeShare(rawFor(e, "advTypeShare"));
    rebuilt.append(item);
  }
  copy.set("bigImgNews", rebuilt);
  return copy;
}

void MRDWebJPZXResult::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const std::string today = WebReplyParsers::todayText();
  const fnd::Value root = rootList(data);
  if (root.isAbsent()) return;
  const fnd::Value first = root.at(0);
  const fnd::Value items = listFor(first, "data");
  jpzxResultsList_ = fnd::Value::array();
  for (const fnd::Value& e : items.items()) {
    auto item = std::make_shared<DetailNewsDataItem>();
    fillNewsItem(*item, e, today);
    item->setAdvTypeShare(rawFor(e, "advTypeShare"));
    jpzxResultsList_.append(item);
  }
  const fnd::Value header = objectFor(first, "header");
  if (!header.isAbsent()) jpzxheaderDic_ = headerWithBigImgNews(header, today);
  markDone(rspData);
}

}  // namespace yrk

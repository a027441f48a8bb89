#include "YRKInterface110SubType0.h"

#include "AdUpPullInfoItem.h"
#include "DetailNewsDataItem.h"
#include "MRDWebJPZXResult.h"
#include "WebReplyParsers.h"

namespace yrk {

namespace YRKInterface110SubType0_detail {

// The header's marker, else the data object's.
std::string marker(const fnd::Value& header, const fnd::Value& body, const char* key) {
  if (header.isDictionary() && header.hasKey(fnd::Value(key))) return YRKWebMarketResponseDataBase::textFor(header, key);
  return YRKWebMarketResponseDataBase::textFor(body, key);
}

}  // namespace YRKInterface110SubType0_detail

std::string YRKInterface110SubType0::getOtimeStr(const std::string& today, const std::string& time) {
  return MRDWebJPZXResult::getOtimeStr(today, time);
}

void YRKInterface110SubType0::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  namespace d = YRKInterface110SubType0_detail;
  const fnd::Value body = data.isDictionary() ? data : fnd::Value();
  key_ = d::marker(header, body, "key");
  nextPageStr_ = d::marker(header, body, "next");
  prePageStr_ = d::marker(header, body, "prev");
  if (key_.rfind(kPullDownKeyPrefix, 0) == 0) {
    if (!body.isDictionary()) return;
    upPull_ = fnd::Value::array();
    const fnd::Value items = listFor(body, "upPull");
    for (const fnd::Value& e : items.items()) {
      auto item = std::make_shared<AdUpPullInfoItem>();
      item->setContent(textFor(e, "content"));
      item->setDateTime(textFor(e, "dateTime"));
      item->setUrlPage(textFor(e, "urlPage"));
      item->setType(intNumberFor(e, "type"));
      item->setView(intNumberFor(e, "view"));
      item->setCountid(intNumberFor(e, "countid"));
      item->setId(intNumberFor(e, "id"));
      upPull_.append(item);
    }
    return;
  }
  if (key_.rfind(kNavigationKeyPrefix, 0) != 0) return;
  const std::string today = WebReplyParsers::todayText();
  if (header.isDictionary()) headerDic_ = MRDWebJPZXResult::headerWithBigImgNews(header, today);
  if (!data.isArray() || !header.isDictionary()) return;
  upPull_ = fnd::Value::array();
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<DetailNewsDataItem>();
    MRDWebJPZXResult::fillNewsItem(*item, e, today);
    item->setAdvTypeShare(rawFor(e, "advTypeShare"));
    upPull_.append(item);
  }
}

void YRKInterface110SubType0::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("upPull", upPull_);
  coder.encode("prePageStr", prePageStr_);
  coder.encode("nextPageStr", nextPageStr_);
  coder.encode("key", key_);
}

void YRKInterface110SubType0::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  const fnd::Value items = coder.decode("upPull");
  upPull_ = items.isArray() ? items : fnd::Value::array();
  prePageStr_ = coder.decode("prePageStr").stringValue();
  nextPageStr_ = coder.decode("nextPageStr").stringValue();
  key_ = coder.decode("key").stringValue();
}

}  // namespace yrk

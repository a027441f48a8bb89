#include "YRKLTWebResponseDataDefine.h"

#include <stdexcept>

#include "CMLogMessage.h"
#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

fnd::Value YRKLTWebResponseDataDefine::boundedJson(const fnd::Bytes& data) {
  if (data.size() > kMaxBodyBytes) {
    CMLOG(CMLogLevelWarn, "lottery web reply of %@ bytes not read (at most %@)", data.size(), kMaxBodyBytes);
    return fnd::Value();
  }
  return JSONDeserializing::objectByJSONData(data);
}

std::shared_ptr<fnd::Object> YRKLTWebResponseDataDefine::parseLotteryDetialInfo(const fnd::Value&) {
  throw std::logic_error("在" + std::string(className()) + "的子类中必须override:parseLotteryDetialInfo:方法");
}

YRKLTWebResponseDataDefine::EntriesPtr YRKLTWebResponseDataDefine::entriesOf(const fnd::Value& list) {
  if (!list.isArray()) return nullptr;
  auto entries = std::make_shared<Entries>();
  for (const fnd::Value& element : list.items()) {
    if (!element.isDictionary()) continue;
    if (auto entry = parseLotteryDetialInfo(element)) entries->push_back(std::move(entry));
  }
  return entries->empty() ? nullptr : entries;
}

YRKLTWebResponseDataDefine::EntriesPtr YRKLTWebResponseDataDefine::parseLotteryListData(const fnd::Bytes& data) {
  return entriesOf(boundedJson(data));
}

YRKLTWebResponseDataDefine::EntriesPtr YRKLTWebResponseDataDefine::parseLotteryListDataWithHeader(
    const fnd::Bytes& data) {
  const fnd::Value root = boundedJson(data);
  if (!root.isArray() || root.items().empty()) return nullptr;
  const fnd::Value& first = root.items().front();
  if (!first.isDictionary()) return nullptr;
  const fnd::Value header = objectFor(first, "header");
  nextPageUrl_ = textFor(header, "nextPage");
  vs_ = textFor(header, "vs");
  return entriesOf(listFor(first, "list"));
}

}  // namespace yrk

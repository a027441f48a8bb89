/*
 * Builds the JSON body of a sub-interface call and wraps it into a market request.
 * makeJsonItemsText writes each header and data pair through writePart and joins them into one
 * list. The resulting text is then passed to makeRequest, which hands its bytes on with the fixed
 * result tag.
 */
#include "YRKWebMarketJsonRequest.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk {

namespace {

// A part of an item: containers through the writer; a text, number or null as a JSON fragment.
std::optional<std::string> writePart(const fnd::Value& part) {
  if (part.isArray() || part.isDictionary()) return JSONFormatFunc::stringFromjsonObject(part);
  if (part.isAbsent()) return std::nullopt;
  // A lone value is written inside a one-element list and the brackets are cut off again: 5
  // becomes [5] and then 5.
  std::optional<std::string> wrapped = JSONFormatFunc::stringFromjsonObject(fnd::Value::array({part}));
  if (!wrapped || wrapped->size() < 2) return std::nullopt;
  return wrapped->substr(1, wrapped->size() - 2);
}

}  // namespace

std::optional<std::string> YRKWebMarketJsonRequest::makeJsonItemsText(
    const std::vector<std::pair<fnd::Value, fnd::Value>>& items) {
  std::string text = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    const std::optional<std::string> header = writePart(items[i].first);
    const std::optional<std::string> data = writePart(items[i].second);
    // One part that cannot be written discards the whole text, so a caller never sends a shortened
    // list. No items at all give "[]".
    if (!header || !data) return std::nullopt;
    if (i > 0) text += ",";
    text += "{\"header\":" + *header + ",\"data\":" + *data + "}";
  }
  return text + "]";
}

fnd::Value YRKWebMarketJsonRequest::makeRequest(int64_t interfaceNo, const std::string& jsonText, int64_t reqTag) {
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      interfaceNo, 2, 0, fnd::Bytes(jsonText.begin(), jsonText.end()), reqTag, true);
}

}  // namespace yrk

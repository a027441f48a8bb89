/*
 * Turns the JSON list of a 3004 or 3005 reply into item objects. Two numbers from an element's
 * header are put into a class name, the registry creates that class, and the new object reads the
 * whole element itself. Item classes must therefore be registered before a reply is parsed. The
 * two parsers differ in the name pattern and in what they do when no class is found.
 */
#include "YRKMarketSubInter3004Parser.h"

#include <cstdio>
#include <memory>

#include "DLCommonFunc.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

namespace {

using ItemPtr = std::shared_ptr<YRKWebMarketSubInterfaceResponseData>;

// For one element: its header (absent when none), and the item of the named class, if any.
ItemPtr namedItem(const char* pattern, const fnd::Value& element, const fnd::ClassRegistry& registry,
                  fnd::Value* headerOut) {
  const fnd::Value dict = element.isDictionary() ? element : fnd::Value();
  const fnd::Value header = YRKWebMarketResponseDataBase::objectFor(dict, "header");
  const auto type = static_cast<uint32_t>(YRKWebMarketResponseDataBase::intNumberFor(header, "type"));
  // The cast keeps the low 16 bits, so a service of 65836 would be looked up as 300.
  const auto service = static_cast<uint16_t>(YRKWebMarketResponseDataBase::intNumberFor(header, "service"));
  char name[96];
  // Service 300 and type 110 give "YRKLTInterface300SubType110". The longest name from the
  // patterns used here has 36 characters, well within the buffer.
  std::snprintf(name, sizeof name, pattern, unsigned(service), unsigned(type));
  *headerOut = header;
  // Null when the name has no class. The header is handed out before this, as the 3004 parser
  // reads its "error" in just that case.
  return registry.createAs<YRKWebMarketSubInterfaceResponseData>(name);
}

// The elements of the JSON list held by the data; absent when it is no list.
fnd::Value elementsOf(const fnd::Bytes& data) {
  const fnd::Value root = JSONDeserializing::objectByJSONData(data);
  return root.isArray() ? root : fnd::Value();
}

// Takes the number from the raw bytes at offset 0, without parsing any JSON.
std::string leadingShort(const fnd::Bytes& data) {
  int32_t pos = 0;
  return std::to_string(DLCommonFunc::readShort(data, pos));
}

}  // namespace

// ---- 3004 ----

fnd::Value YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(const fnd::Bytes& data, int64_t,
                                                                       const fnd::ClassRegistry& registry) {
  const fnd::Value elements = elementsOf(data);
  fnd::Value items = fnd::Value::array();
  for (const auto& element : elements.items()) {
    fnd::Value header;
    ItemPtr item = namedItem("YRKLTInterface%uSubType%u", element, registry, &header);
    if (item) {
      item->parseFromResponseDic(element);
    } else if (YRKWebMarketResponseDataBase::textFor(header, "error") == "9") {
      // Reached only when the element has no class of its own; a registered class wins even if the
      // error is "9".
      auto renewal = std::make_shared<YRKLTInterface300SubType110>();
      renewal->parseFromResponseDic(element);
      // Version and key are set after parsing, so the header's values are the ones that stay.
      renewal->setVersion(YRKWebMarketResponseDataBase::textFor(header, "version"));
      renewal->setKey(YRKWebMarketResponseDataBase::textFor(header, "key"));
      item = renewal;
    } else {
      // The plain base item keeps items and elements in step: item 2 always belongs to element 2.
      item = std::make_shared<YRKLTSubInterfaceBase>();
      item->parseFromResponseDic(element);
    }
    items.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  return items.count() > 0 ? items : fnd::Value();
}

std::string YRKMarketSubInter3004Parser::getResponseDataSubInterfaceType(const fnd::Bytes& data, int64_t) {
  return leadingShort(data);
}

// Uses the shared registry; another one can be passed only to the static method.
fnd::Value YRKMarketSubInter3004Parser::parseSubInterData(const fnd::Bytes& data, int64_t subInterNo) const {
  return makeResponseDataSubInterParser(data, subInterNo);
}

std::string YRKMarketSubInter3004Parser::subInterDataType(const fnd::Bytes& data, int64_t subInterNo) const {
  return getResponseDataSubInterfaceType(data, subInterNo);
}

// ---- 3005 ----

fnd::Value YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(const fnd::Bytes& data, int64_t,
                                                                       const fnd::ClassRegistry& registry) {
  const fnd::Value elements = elementsOf(data);
  fnd::Value items = fnd::Value::array();
  for (const auto& element : elements.items()) {
    fnd::Value header;
    ItemPtr item = namedItem("YRKInterface%uSubType%u", element, registry, &header);
    // Skipping shifts positions: if the second of three elements is unknown, the third becomes
    // item 2.
    if (!item) continue;  // no class for this service and type: skipped without a trace
    item->parseFromResponseDic(element);
    items.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  // A list whose elements were all skipped is reported as absent, just like text that is no list.
  return items.count() > 0 ? items : fnd::Value();
}

std::string YRKMarketSubInter3005Parser::getResponseDataSubInterfaceType(const fnd::Bytes& data, int64_t) {
  return leadingShort(data);
}

fnd::Value YRKMarketSubInter3005Parser::parseSubInterData(const fnd::Bytes& data, int64_t subInterNo) const {
  return makeResponseDataSubInterParser(data, subInterNo);
}

std::string YRKMarketSubInter3005Parser::subInterDataType(const fnd::Bytes& data, int64_t subInterNo) const {
  return getResponseDataSubInterfaceType(data, subInterNo);
}

}  // namespace yrk

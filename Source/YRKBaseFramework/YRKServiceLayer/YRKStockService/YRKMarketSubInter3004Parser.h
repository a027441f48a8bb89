#pragma once
// The parsers of the JSON sub-interfaces carried over the market channel. The return data of a
// 3004 (lottery) or 3005 (news, community, advertising) reply is UTF-8 JSON text: a list of
// elements {"header": {...}, "data": ...}. Each element becomes an item object of the class
// named after its header's "service" (unsigned 16-bit) and "type" (unsigned 32-bit), numbers
// or numeric texts, in plain decimal, which then reads the element (parseFromResponseDic):
//
//   3004  "YRKLTInterface<service>SubType<type>"; without such a class: a
//         YRKLTInterface300SubType110 when the header's "error" is the text "9" (with the
//         header's "version" and "key"), else a YRKLTSubInterfaceBase. One item per element.
//   3005  "YRKInterface<service>SubType<type>"; without such a class the element is skipped.
//
// An element that is no dictionary reads as one without a header. The answer is the list of
// items in element order, or absent when it would be empty, when the text is not JSON or when
// its root is not a list.
//
// The sub-interface dispatch (YRKMarketSubInterfaceDataParser) finds these classes by their
// names "YRKMarketSubInter3004Parser" and "YRKMarketSubInter3005Parser"
// (registerWebMarketJsonClasses). Stateless; callable from any thread.

#include <cstdint>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKMarketSubInterfaceDataParser.h"

namespace yrk {

class YRKMarketSubInter3004Parser : public YRKMarketSubInterfaceDataParser {
  FND_CLASS(YRKMarketSubInter3004Parser)

 public:
  // `subInterNo` is not used. Item classes are looked up in `registry`.
  static fnd::Value makeResponseDataSubInterParser(const fnd::Bytes& data, int64_t subInterNo,
                                                   const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
  // The signed 16-bit value at offset 0 of the data, as decimal text.
  static std::string getResponseDataSubInterfaceType(const fnd::Bytes& data, int64_t subInterNo);

  fnd::Value parseSubInterData(const fnd::Bytes& data, int64_t subInterNo) const override;
  std::string subInterDataType(const fnd::Bytes& data, int64_t subInterNo) const override;
};

class YRKMarketSubInter3005Parser : public YRKMarketSubInterfaceDataParser {
  FND_CLASS(YRKMarketSubInter3005Parser)

 public:
  static fnd::Value makeResponseDataSubInterParser(const fnd::Bytes& data, int64_t subInterNo,
                                                   const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
  static std::string getResponseDataSubInterfaceType(const fnd::Bytes& data, int64_t subInterNo);

  fnd::Value parseSubInterData(const fnd::Bytes& data, int64_t subInterNo) const override;
  std::string subInterDataType(const fnd::Bytes& data, int64_t subInterNo) const override;
};

}  // namespace yrk

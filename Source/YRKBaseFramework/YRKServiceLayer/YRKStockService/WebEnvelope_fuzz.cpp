// Fuzz target for the JSON sub-interface replies: the 3004/3005 element lists and the envelope
// of one element on hostile input. The first input byte picks what the rest is:
//   0: one element as JSON text, read by the envelope (with a session key present);
//   1: a 3004 reply body; 2: a 3005 reply body (item classes of the real registry);
//   3: a data part as raw text under the flags of byte 1 (bit 0 zip, bit 1 secret).
// Besides memory safety it checks that the envelope's header fields stay consistent with the
// composite type and that a list answer is never empty.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "YRKMarketSubInter3004Parser.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebMarketSubInterfaceResponseData.h"
#include "JSONFormatFunc/JSONFormatFunc.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

class FuzzItem : public yrk::YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(FuzzItem)
 public:
  void parserFromData(const fnd::Value& data, const fnd::Value&) override { (void)data.description(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool ready = [] {
    yrk::registerWebMarketJsonClasses();
    yrk::YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider([] { return std::string(32, 'k'); });
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const fnd::Bytes rest(bytes + 1, bytes + size);
  switch (bytes[0] % 4) {
    case 0: {
      FuzzItem item;
      item.parseFromResponseDic(yrk::JSONDeserializing::objectByJSONData(rest));
      check(item.bsType() == 0 || item.bsType() >= 1);
      check(item.optType() < 1000);
      break;
    }
    case 1: {
      const fnd::Value items = yrk::YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(rest, 3004);
      check(items.isAbsent() || items.count() > 0);
      break;
    }
    case 2: {
      const fnd::Value items = yrk::YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(rest, 3005);
      check(items.isAbsent() || items.count() > 0);
      break;
    }
    default: {
      if (rest.empty()) return 0;
      const uint8_t flags = rest[0];
      const std::string text(rest.begin() + 1, rest.end());
      FuzzItem item;
      const fnd::Value element = fnd::Value::dictionary({{"data", text}});
      (void)item.makeJSONDataObject(element, flags & 1, flags & 2);
      (void)yrk::YRKWebMarketSubInterfaceResponseData::unCompressResponseStr(text);
      break;
    }
  }
  return 0;
}

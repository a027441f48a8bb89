#include "MRDTradeAcitvtyParse.h"

#include "Foundation/Text.h"

namespace yrk {

void MRDTradeAcitvtyParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const std::string_view text = fnd::text::bytesView(data);
  returnJson_ = fnd::text::isValidUtf8(text) ? std::string(text) : std::string();
}

}  // namespace yrk

#include "MRDPackageData2602.h"

namespace yrk {

uint32_t MRDPackageData2602::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t infoCount = in.shortNum();
  const int16_t startId = in.shortNum();
  const uint16_t count = static_cast<uint16_t>(in.shortNum());
  std::vector<std::string> texts;
  for (uint16_t i = 0; i < count; ++i) {
    std::string text = in.text();
    if (!in.ok()) break;
    texts.push_back(std::move(text));
  }
  infoCount_ = infoCount;
  startId_ = startId;
  infoList_ = std::move(texts);
  return 1;
}

}  // namespace yrk

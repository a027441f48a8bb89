/*
 * Reads two 16-bit numbers, a count and that many texts, and stores them only when the whole body
 * could be read.
 */
#include "MRDPackageData2602.h"

namespace yrk {

uint32_t MRDPackageData2602::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t infoCount = in.shortNum();
  const int16_t startId = in.shortNum();
  // Unsigned, so the bytes FF FF announce 65535 texts, not -1.
  const uint16_t count = static_cast<uint16_t>(in.shortNum());
  std::vector<std::string> texts;
  for (uint16_t i = 0; in.ok() && i < count; ++i) texts.push_back(in.text());
  if (!in.ok()) return 0;
  infoCount_ = infoCount;
  startId_ = startId;
  infoList_ = std::move(texts);
  return 1;
}

}  // namespace yrk

/*
 * Reads prompts one by one straight into resultData, and prompts() returns them typed. A reply
 * that hasHeader refuses leaves the earlier list untouched.
 */
#include "MRDPackageData2947.h"

#include "DLCommonFunc.h"
#include "YRKStockModel.h"

namespace yrk {

std::vector<std::shared_ptr<YRKPromptTextItem>> MRDPackageData2947::prompts() const {
  std::vector<std::shared_ptr<YRKPromptTextItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKPromptTextItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2947::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  resultData_ = fnd::Value::array();
  // This read moves pos past the count, so the reader below must be created after it to start at
  // the first prompt.
  const uint16_t n = DLCommonFunc::readUnsignedShortNumPpos(data, pos);
  // Only whole prompts: a text cut short ends the list.
  detail::MarketRowReader in(data, pos);
  for (uint16_t i = 0; i < n; ++i) {
    const int16_t id = in.shortNum();
    std::string text = in.text();
    if (!in.ok()) break;
    auto item = std::make_shared<YRKPromptTextItem>();
    // Only the low byte survives and is taken as signed: id 300 (0x012C) becomes 44, id 200 (0xC8)
    // becomes -56.
    item->setPrmpt_infoid(static_cast<int8_t>(id & 0xFF));
    item->setPrmpt_data(std::move(text));
    resultData_.append(fnd::Value(std::move(item)));
  }
  return 1;
}

}  // namespace yrk

/*
 * Holds one parse for the three graded-fund lists. Each subclass passes its own type number to
 * parseList, which hands it on to GradingFundItem::readRow to choose the row layout; rows() then
 * returns the result typed.
 */
#include "MRDPackageData2991.h"

namespace yrk {

std::vector<std::shared_ptr<GradingFundItem>> MRDGradingFundListReply::rows() const {
  std::vector<std::shared_ptr<GradingFundItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<GradingFundItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDGradingFundListReply::parseList(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType) {
  total_ = 0;
  // An empty array, not an absent value, so a refused packet still gives rows() something to walk
  // over.
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t total = in.shortNum();
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto row = GradingFundItem::readRow(data, pos, replyType);
    // Without a whole row the start of the next one is unknown, so the loop stops and keeps the
    // rows before it.
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  total_ = total;
  resultData_ = std::move(rows);
  return 1;
}

uint32_t MRDPackageData2991::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseList(data, headerLen, 2991);
}

uint32_t MRDPackageData2992::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseList(data, headerLen, 2992);
}

uint32_t MRDPackageData2993::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseList(data, headerLen, 2993);
}

}  // namespace yrk

#include "MRDPackageData2310.h"

namespace yrk {

namespace {

// Reads a 16-bit count and that many rows with `readRow` into `out` (an array). False, with
// `out` emptied, when the body ends inside the count or a row.
template <class ReadRow>
bool readList(const fnd::Bytes& data, uint32_t headerLen, fnd::Value& out, ReadRow readRow) {
  out = fnd::Value::array();
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  out = detail::readWholeRecords(count, [&] { return readRow(data, pos); });
  return true;
}

}  // namespace

uint32_t MRDPackageData2310::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  std::string code = in.text();
  std::string name = in.text();
  const int8_t type = in.byteNum();
  const int8_t decimal = in.byteNum();
  code_ = std::move(code);
  name_ = std::move(name);
  type_ = type;
  decimal_ = decimal;
  return 1;
}

uint32_t MRDPackageData2315::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  std::string text = in.text();
  basicInfo_ = std::move(text);
  return 1;
}

uint32_t MRDPackageData2311::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  return readList(data, headerLen, resultData_, [](const fnd::Bytes& d, int32_t& p) {
    return YRKOpenFundTrendItem::readPoint(d, p, 2311);
  });
}

uint32_t MRDPackageData2312::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  return readList(data, headerLen, resultData_, &YRKOpenFundShareholdingItem::readRow);
}

uint32_t MRDPackageData2313::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  return readList(data, headerLen, resultData_, &YRKOpenFundSharesItem::readRow);
}

uint32_t MRDPackageData2314::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  return readList(data, headerLen, resultData_, &YRKOpenFundHolderStructureItem::readRow);
}

uint32_t MRDPackageData2316::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  return readList(data, headerLen, resultData_, [](const fnd::Bytes& d, int32_t& p) {
    return YRKOpenFundTrendItem::readPoint(d, p, 2316);
  });
}

}  // namespace yrk

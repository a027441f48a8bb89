/*
 * Reads the result byte and, when it is not 0, the code list behind it, which codes() later turns
 * into plain strings.
 */
#include "MRDPackageData1902.h"

#include "YRKStockModel.h"

namespace yrk {

std::vector<std::string> MRDPackageData1902::codes() const {
  std::vector<std::string> out;
  for (const fnd::Value& code : resultData().items()) out.push_back(code.str());
  return out;
}

bool MRDPackageData1902::readCodeList(const fnd::Bytes& data, int32_t& pos, fnd::Value& codes) {
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  fnd::Value list = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    std::string code = in.text();
    if (!in.ok()) break;
    list.append(std::move(code));
  }
  codes = std::move(list);
  return true;
}

uint32_t MRDPackageData1902::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setResult(0);
  // Reset before the header check, so a refused packet leaves no codes from an earlier parse.
  resultData_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t result = in.byteNum();
  if (result != 0) {
    fnd::Value codes;
    // Goes on at `pos`, which the reader above has moved past the result byte.
    readCodeList(data, pos, codes);
    resultData_ = std::move(codes);
  }
  setResult(result);
  return 1;
}

}  // namespace yrk

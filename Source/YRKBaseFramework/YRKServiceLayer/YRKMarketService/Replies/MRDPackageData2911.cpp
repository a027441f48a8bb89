#include "MRDPackageData2911.h"

#include "MRDPackageData1902.h"
#include "YRKStockModel.h"

namespace yrk {

std::vector<std::string> MRDPackageData2911::codes() const {
  std::vector<std::string> out;
  for (const fnd::Value& code : resultData().items()) out.push_back(code.str());
  return out;
}

uint32_t MRDPackageData2911::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setResult(0);
  resultData_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t result = in.byteNum();
  if (static_cast<size_t>(pos) < data.size()) {
    fnd::Value codes;
    MRDPackageData1902::readCodeList(data, pos, codes);
    resultData_ = std::move(codes);
  }
  setResult(result);
  return 1;
}

}  // namespace yrk

#include "MRDPackageData2331.h"

#include "CommonFormatFunc.h"

namespace yrk {

std::vector<std::shared_ptr<YRKOpenFundListItem>> MRDPackageData2331::rows() const {
  std::vector<std::shared_ptr<YRKOpenFundListItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKOpenFundListItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2331::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  tag_ = 0;
  total_ = 0;
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t tag = in.byteNum();
  const int16_t total = in.shortNum();
  const int16_t count = in.shortNum();
  const double tick = CommonFormatFunc::getCurTick();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto row = YRKOpenFundListItem::readRow(data, pos, tag, tick);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  tag_ = tag;
  total_ = total;
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk

#include "MRDPackageData2932.h"

namespace yrk {

IndexBigOrderDetailItem::List MRDPackageData2932::orders() const {
  IndexBigOrderDetailItem::List out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& order : resultData().items())
    if (auto item = order.objectAs<IndexBigOrderDetailItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2932::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  firstRecodeId_ = 0;
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t firstId = in.shortNum();
  const int16_t count = in.shortNum();
  fnd::Value orders = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto order = IndexBigOrderDetailItem::readRow(data, pos);
    if (!order) break;
    orders.append(fnd::Value(std::move(order)));
  }
  firstRecodeId_ = firstId;
  resultData_ = std::move(orders);
  return 1;
}

}  // namespace yrk

#include "RealTimeInfo.h"

namespace yrk {

std::shared_ptr<RealTimeInfo> RealTimeInfo::readInfo(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<RealTimeInfo>();
  item->infoType_ = in.byteNum();
  item->content_ = in.text();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk

#include "YRKStockSearchInfo.h"

namespace yrk {

std::shared_ptr<YRKStockSearchInfo> YRKStockSearchInfo::readHit(const fnd::Bytes& data, int32_t& pos,
                                                                int32_t dataType) {
  if (dataType != 2943 && dataType != 2968 && dataType != 2969) return nullptr;
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKStockSearchInfo>();
  item->setCode(in.text());
  item->setName(in.text());
  if (dataType != 2969) item->setType(in.byteNum());
  if (dataType != 2943) {
    item->setDecimal(in.byteNum());
    item->price_ = in.intNum();
    item->range_ = in.intNum();
  }
  if (dataType == 2969) item->setBoardID(in.shortNum());
  return in.ok() ? item : nullptr;
}

}  // namespace yrk

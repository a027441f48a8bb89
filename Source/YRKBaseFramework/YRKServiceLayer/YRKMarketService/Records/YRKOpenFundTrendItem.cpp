/*
 * Reads one trend point, with the reply type choosing between two and three numbers.
 */
#include "YRKOpenFundTrendItem.h"

namespace yrk {

std::shared_ptr<YRKOpenFundTrendItem> YRKOpenFundTrendItem::readPoint(const fnd::Bytes& data, int32_t& pos,
                                                                     int16_t replyType) {
  // Rejected before the reader exists, so pos stays where it was for an unsupported reply type.
  if (replyType != 2311 && replyType != 2316) return nullptr;
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKOpenFundTrendItem>();
  item->date_ = in.intNum();
  if (replyType == 2311) item->value_ = in.intNum();
  item->lastValue_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk

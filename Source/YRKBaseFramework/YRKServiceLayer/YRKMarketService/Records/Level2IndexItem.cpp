#include "Level2IndexItem.h"

#include <algorithm>

namespace yrk {

namespace {

// A signed 24-bit little-endian value: the low byte, then the upper two bytes as a signed
// 16-bit value, so the sign of the top byte carries into the result.
int32_t readInt24(detail::MarketRowReader& in) {
  const auto low = static_cast<uint8_t>(in.byteNum());
  const int32_t high = in.shortNum();
  return high * 256 + low;
}

}  // namespace

bool Level2IndexItem::isSeriesReply(int16_t replyType) {
  switch (replyType) {
    case 2918:
    case 2920:
    case 2922:
    case 2923:
    case 2924:
      return true;
    default:
      return false;
  }
}

std::shared_ptr<Level2IndexItem> Level2IndexItem::readPoint(const fnd::Bytes& data, int32_t& pos, int16_t replyType) {
  if (!isSeriesReply(replyType)) return nullptr;
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<Level2IndexItem>();
  switch (replyType) {
    case 2918:
      item->date_ = in.intNum();
      item->val1_ = in.shortNum();
      break;
    case 2920:
      item->date_ = in.intNum();
      item->val1_ = readInt24(in);
      item->val2_ = in.byteNum();
      break;
    case 2922:
      item->val1_ = in.shortNum();
      break;
    case 2923:
      item->val1_ = readInt24(in);
      break;
    default:  // 2924
      item->val1_ = in.intNum();
      item->val2_ = in.intNum();
      break;
  }
  return in.ok() ? item : nullptr;
}

std::optional<Level2IndexItem::List> Level2IndexItem::readSeries(const fnd::Bytes& data, int32_t& pos,
                                                                 int16_t replyType) {
  if (!isSeriesReply(replyType)) return std::nullopt;
  detail::MarketRowReader in(data, pos);
  const int count = std::max<int>(0, in.shortNum());  // a count of 0 or below: no rows
  if (!in.ok()) return std::nullopt;
  List points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto point = readPoint(data, pos, replyType);
    if (!point) return std::nullopt;
    points.push_back(std::move(point));
  }
  return points;
}

}  // namespace yrk

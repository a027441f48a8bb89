#pragma once
// Level2IndexItem: one point of a Level-2 indicator series (DDX, DDZ and the minute Level-2
// series). What a point carries depends on the reply it came in:
//   2918 DDX            date (32-bit), val1 (16-bit)
//   2920 DDZ            date (32-bit), val1 (24-bit signed), val2 (8-bit)
//   2922 minute series  val1 (16-bit)
//   2923 minute series  val1 (24-bit signed)
//   2924 minute series  val1, val2 (32-bit each)
// Fields a reply does not carry stay 0.

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace yrk {

class Level2IndexItem : public fnd::Object {
  FND_CLASS(Level2IndexItem)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int32_t, val1, setVal1)
  YRK_RECORD_PROPERTY(int32_t, val2, setVal2)

 public:
  using List = std::vector<std::shared_ptr<Level2IndexItem>>;

  // True for the replies whose points this record holds (2918, 2920, 2922, 2923, 2924).
  static bool isSeriesReply(int16_t replyType);
  // One point of reply `replyType`. Null when the data ends inside the point or the reply is not
  // one of the series replies.
  static std::shared_ptr<Level2IndexItem> readPoint(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
  // A series as the replies carry it: a 16-bit point count (0 or below: none), then the points in wire
  // order. None when the data ends early or the reply is not a series reply.
  static std::optional<List> readSeries(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
};

}  // namespace yrk

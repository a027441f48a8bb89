#pragma once
// SPoolPoolInfoItem: one security of the pool-information reply 2951: its quote figures, the
// pools it belongs to (subItems) and, when the reply asks for it, a small chart (klineOrmin).
// A new record has both lists empty.

#include "SPoolPoolInfoSubItem.h"
#include "SPoolPoolKlineInfo.h"
#include "YRKStockModel.h"

#include <memory>
#include <vector>

namespace yrk {

class SPoolPoolInfoItem : public YRKStockModel {
  FND_CLASS(SPoolPoolInfoItem)

  YRK_RECORD_PROPERTY(int32_t, decimal, setDecimal)
  YRK_RECORD_PROPERTY(int16_t, unit, setUnit)
  YRK_RECORD_PROPERTY(int32_t, stopprice, setStopprice)
  YRK_RECORD_PROPERTY(int32_t, stopfall, setStopfall)
  YRK_RECORD_PROPERTY(int32_t, yposition, setYposition)
  YRK_RECORD_PROPERTY(int32_t, totalequity, setTotalequity)
  YRK_RECORD_PROPERTY(int32_t, highprice, setHighprice)
  YRK_RECORD_PROPERTY(int16_t, poolnum, setPoolnum)        // memberships that follow
  YRK_RECORD_PROPERTY(int32_t, attachType, setAttachType)  // 1 minute points, 2 K-line points
  YRK_RECORD_PROPERTY(int16_t, length, setLength)          // chart points
  YRK_RECORD_PROPERTY(std::vector<std::shared_ptr<SPoolPoolInfoSubItem>>, subItems, setSubItems)
  YRK_RECORD_PROPERTY(std::vector<std::shared_ptr<SPoolPoolKlineInfo>>, klineOrmin, setKlineOrmin)

 public:
  // code, name (texts), type, decimal (8-bit), unit (16-bit), lastclose, stopprice, stopfall,
  // yposition, totalequity, newprice, highprice (32-bit), an unsigned 16-bit poolnum and that
  // many memberships. With `withChart` (the reply's chart byte is 1) an attachment byte A and a
  // 32-bit L follow: attachType = A & 0x7F; L (cut to 16 bits) is the point count when A has
  // its top bit, else a byte length divided by the point size (8, or 20 for attachType 2); then
  // that many points, K-line points for attachType 2. Null when the data ends inside the row.
  static std::shared_ptr<SPoolPoolInfoItem> readRow(const fnd::Bytes& data, int32_t& pos, bool withChart);
};

}  // namespace yrk

#pragma once
// StockAnalysisBasisData: the basic BS signal block of the stock-analysis reply 2973. The fields
// mean what they mean on BSPointItem: signal bits, the closes that would make an S or a B point,
// the short-term sell and buy lines, and the energy level in hundredths.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class StockAnalysisBasisData : public fnd::Object {
  FND_CLASS(StockAnalysisBasisData)

  YRK_RECORD_PROPERTY(int8_t, tag, setTag)
  YRK_RECORD_PROPERTY(int32_t, udd, setUdd)
  YRK_RECORD_PROPERTY(int32_t, upp, setUpp)
  YRK_RECORD_PROPERTY(int32_t, ls, setLs)
  YRK_RECORD_PROPERTY(int32_t, hs, setHs)
  YRK_RECORD_PROPERTY(int32_t, d3, setD3)  // 16-bit on the wire

 public:
  // tag (8-bit), udd, upp, ls, hs (32-bit), d3 (16-bit). Null when the data ends inside it.
  static std::shared_ptr<StockAnalysisBasisData> readBlock(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk

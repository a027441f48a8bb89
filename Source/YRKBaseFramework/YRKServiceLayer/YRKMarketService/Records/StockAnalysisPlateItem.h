#pragma once
// StockAnalysisPlateItem: a plate related to the analysed security (stock-analysis reply 2973):
// the attention-list fields it uses (code, name, bit, price, zfVal, with zfVal 32-bit on the
// wire), its plate identifier and its capital inflow.

#include "YRKStockAttentionListItem.h"

namespace yrk {

class StockAnalysisPlateItem : public YRKStockAttentionListItem {
  FND_CLASS(StockAnalysisPlateItem)

  YRK_RECORD_PROPERTY(int16_t, plateId, setPlateId)
  YRK_RECORD_PROPERTY(int32_t, flowIn, setFlowIn)

 public:
  // code, name (texts), bit (8-bit), price, zfVal (32-bit), plateId (16-bit), flowIn (32-bit).
  // Null when the data ends inside the row.
  static std::shared_ptr<StockAnalysisPlateItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk

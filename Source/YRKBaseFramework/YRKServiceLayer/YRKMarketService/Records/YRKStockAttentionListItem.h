#pragma once
// YRKStockAttentionListItem: one row of an attention (popularity) list: the security, its
// attention score, its rise and its price with the decimal count of the price.
//   2959 rows: code, name, attention (32-bit), zfVal (8-bit)
//   2982 rows: code, name, attention (32-bit), zfVal (8-bit), bit (8-bit), price (32-bit)
// Both lists start with a 16-bit total and a 16-bit position before the unsigned 16-bit row
// count. The stock-analysis plates (StockAnalysisPlateItem) carry a 32-bit zfVal instead.

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

class YRKStockAttentionListItem : public fnd::Object {
  FND_CLASS(YRKStockAttentionListItem)

  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int32_t, attention, setAttention)
  YRK_RECORD_PROPERTY(int32_t, zfVal, setZfVal)
  YRK_RECORD_PROPERTY(int8_t, bit, setBit)
  YRK_RECORD_PROPERTY(int32_t, price, setPrice)

 public:
  using List = std::vector<std::shared_ptr<YRKStockAttentionListItem>>;
  struct Page {
    int16_t total = 0;
    int16_t position = 0;
    List rows;
  };

  // One row of reply 2959 or 2982. Null for another reply or when the data ends inside the row.
  static std::shared_ptr<YRKStockAttentionListItem> readRow(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
  // The body of reply 2959 or 2982: total, position, row count, rows in wire order. None when
  // the data ends early or for another reply.
  static std::optional<Page> readPage(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
};

}  // namespace yrk

#pragma once
// MRDPackageData2959: one page of a ranking of securities by how much the users watch them.
//
// Body: totalNum (16-bit unsigned, rows in the whole ranking), position (16-bit, position of the
// first row), count N (16-bit unsigned: FF FF is 65535 rows), then N rows of code, name (texts),
// attention (32-bit) and zfVal (8-bit, the rise figure). The subclass 2982 adds the decimals
// (8-bit) and the last price (32-bit) to every row (YRKStockAttentionListItem::readRow).
//
// listData holds YRKStockAttentionListItem rows in the order received, or is absent when
// the page has no row. Head fields missing at the end of the body read as 0; listData keeps
// the whole rows the body holds.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockAttentionListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2959 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2959)
 public:
  uint16_t totalNum() const { return totalNum_; }
  void setTotalNum(uint16_t v) { totalNum_ = v; }
  int16_t position() const { return position_; }
  void setPosition(int16_t v) { position_ = v; }
  // An array of YRKStockAttentionListItem, or absent.
  const fnd::Value& listData() const { return listData_; }
  void setListData(fnd::Value rows) { listData_ = std::move(rows); }
  // listData's rows, typed (empty when listData is absent).
  std::vector<std::shared_ptr<YRKStockAttentionListItem>> rows() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  // Reads the page in the layout of `replyType` (2959 or 2982).
  uint32_t parsePage(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType);

 private:
  uint16_t totalNum_ = 0;
  int16_t position_ = 0;
  fnd::Value listData_;
};

}  // namespace yrk

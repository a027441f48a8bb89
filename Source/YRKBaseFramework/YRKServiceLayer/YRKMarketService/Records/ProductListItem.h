#pragma once
// ProductListItem: a futures, commodity or other product row (product list 2938), or one row of
// the push list 2978, with its order-book levels.

#include "YRKBuySellInfoItem.h"
#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class ProductListItem : public YRKStockModel {
  FND_CLASS(ProductListItem)

  YRK_RECORD_PROPERTY(int32_t, market, setMarket)
  YRK_RECORD_PROPERTY(int32_t, medain, setMedain)  // 8-bit, carried with the name: the price decimals in product lists
  YRK_RECORD_PROPERTY(int16_t, unit, setUnit)      // volume unit
  YRK_RECORD_PROPERTY(int64_t, volume, setVolume)
  YRK_RECORD_PROPERTY(int32_t, highprice, setHighprice)
  YRK_RECORD_PROPERTY(int32_t, lowprice, setLowprice)
  YRK_RECORD_PROPERTY(int32_t, openprice, setOpenprice)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)  // expanded
  YRK_RECORD_PROPERTY(int32_t, settlement, setSettlement)
  YRK_RECORD_PROPERTY(int32_t, ysettlement, setYsettlement)
  YRK_RECORD_PROPERTY(int32_t, position, setPosition)    // expanded
  YRK_RECORD_PROPERTY(int32_t, yposition, setYposition)  // expanded
  YRK_RECORD_PROPERTY(int32_t, stopprice, setStopprice)  // limit up
  YRK_RECORD_PROPERTY(int32_t, fallprice, setFallprice)  // limit down
  YRK_RECORD_PROPERTY(int32_t, updatetime, setUpdatetime)
  YRK_RECORD_PROPERTY(int32_t, avgprice, setAvgprice)
  YRK_RECORD_PROPERTY(int32_t, curvol, setCurvol)
  YRK_RECORD_PROPERTY(int32_t, sell, setSell)
  YRK_RECORD_PROPERTY(int32_t, outstandingCapital, setOutstandingCapital)
  YRK_RECORD_PROPERTY(int32_t, totalEquity, setTotalEquity)
  YRK_RECORD_PROPERTY(bool, infoMine, setInfoMine)
  YRK_RECORD_PROPERTY(int32_t, pushProperty, setPushProperty)  // field mask of the 2978 record
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, buysellitems, setBuysellitems)

 public:
  YRKBuySellInfoList& mutableBuysellitems() { return buysellitems_; }
  bool isHasNote() const override { return infoMine_; }

  // One row of the product list 2938: type 17, market from the code's prefix (the codec's
  // market conversion; 0 for a code shorter than three characters); code, name, medain (8-bit),
  // unit (16-bit), then new price, last close, volume, high, low, open, amount, settlement,
  // previous settlement, position, previous position (32-bit each); with `isBoHai` a 16-bit
  // level count and that many levels (price, volume). Null when the data ends inside the row.
  static std::shared_ptr<ProductListItem> readProductRow(const fnd::Bytes& data, int32_t& pos, bool isBoHai);

  // One row of the push list 2978 under the list's 32-bit field mask: the code, then only the
  // fields whose bit is set (bit 0 name ... bit 19 settlement, bit 20 order-book levels, bit 30
  // lending, bit 31 a note count that sets infoMine when positive). Order-book level n (1 to 5)
  // is two prices, then two volumes only when bit 19 + 2n is set; level n + 1 follows only when
  // bit 20 + 2n (at most 29) is set. Each level gives two order-book records, the first price's
  // first. Null when the data ends inside the row.
  static std::shared_ptr<ProductListItem> readPushRow(const fnd::Bytes& data, int32_t& pos, int32_t fieldMask);

 protected:
  // Fills the fields of a 2978 row into `item`; false when the data ended inside the row.
  static bool fillPushRow(ProductListItem& item, detail::MarketRowReader& in, uint32_t fieldMask);
};

}  // namespace yrk

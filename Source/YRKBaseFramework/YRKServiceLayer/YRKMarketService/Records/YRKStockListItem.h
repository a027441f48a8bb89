#pragma once
// YRKStockListItem: one row of a quote list: the stock model plus the prices, volumes, ratios,
// capital-flow and futures figures of the list replies, with the decimal count of its prices.
// Fields marked "expanded" hold the protocol's expanded signed integer as received;
// YRKMarketCommonUtil::convertVal turns them into 64-bit values.
//
// Keyed archiving keeps the stock model's fields plus decimal, open, amount and volume; every
// other field reads back 0 until fresh quotes arrive.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKStockListItem : public YRKStockModel {
  FND_CLASS(YRKStockListItem)

  YRK_RECORD_PROPERTY(int8_t, decimal, setDecimal)
  YRK_RECORD_PROPERTY(int32_t, open, setOpen)
  YRK_RECORD_PROPERTY(int32_t, high, setHigh)
  YRK_RECORD_PROPERTY(int32_t, low, setLow)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)  // expanded, units of 10,000
  YRK_RECORD_PROPERTY(int16_t, boardID, setBoardID)
  YRK_RECORD_PROPERTY(int16_t, volumeUnit, setVolumeUnit)
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)
  YRK_RECORD_PROPERTY(int32_t, sellVolume, setSellVolume)
  YRK_RECORD_PROPERTY(int32_t, curVolume, setCurVolume)
  YRK_RECORD_PROPERTY(int16_t, volumeRatio, setVolumeRatio)  // hundredths
  YRK_RECORD_PROPERTY(int16_t, turnover, setTurnover)        // ten-thousandths
  YRK_RECORD_PROPERTY(int16_t, speedUp, setSpeedUp)          // hundredths of a percent
  YRK_RECORD_PROPERTY(int16_t, weibi, setWeibi)              // hundredths of a percent
  YRK_RECORD_PROPERTY(int8_t, noteCount, setNoteCount)
  YRK_RECORD_PROPERTY(int32_t, syRatio, setSyRatio)  // P/E, hundredths
  YRK_RECORD_PROPERTY(int32_t, sjRatio, setSjRatio)  // P/B, hundredths
  YRK_RECORD_PROPERTY(int32_t, sellOne, setSellOne)
  YRK_RECORD_PROPERTY(int32_t, buyOne, setBuyOne)
  YRK_RECORD_PROPERTY(int32_t, riseRate7, setRiseRate7)
  YRK_RECORD_PROPERTY(int32_t, turnoverRate7, setTurnoverRate7)
  YRK_RECORD_PROPERTY(int32_t, riseRate30, setRiseRate30)
  YRK_RECORD_PROPERTY(int32_t, turnoverRate30, setTurnoverRate30)
  YRK_RECORD_PROPERTY(int16_t, ddx, setDdx)  // thousandths
  YRK_RECORD_PROPERTY(int16_t, ddy, setDdy)
  YRK_RECORD_PROPERTY(int32_t, ddz, setDdz)
  YRK_RECORD_PROPERTY(int32_t, ddx60Days, setDdx60Days)
  YRK_RECORD_PROPERTY(int32_t, ddy60Days, setDdy60Days)
  YRK_RECORD_PROPERTY(int8_t, ddx10DaysRiseNum, setDdx10DaysRiseNum)
  YRK_RECORD_PROPERTY(int8_t, ddx10DaysConitunedNum, setDdx10DaysConitunedNum)
  // Capital flows, expanded, units of 10,000.
  YRK_RECORD_PROPERTY(int32_t, fundIn, setFundIn)
  YRK_RECORD_PROPERTY(int32_t, fundOut, setFundOut)
  YRK_RECORD_PROPERTY(int32_t, fundIn5, setFundIn5)
  YRK_RECORD_PROPERTY(int32_t, fundOut5, setFundOut5)
  YRK_RECORD_PROPERTY(int32_t, fundAmount5, setFundAmount5)
  YRK_RECORD_PROPERTY(int32_t, fundIn30, setFundIn30)
  YRK_RECORD_PROPERTY(int32_t, fundOut30, setFundOut30)
  YRK_RECORD_PROPERTY(int32_t, fundAmount30, setFundAmount30)
  // Futures.
  YRK_RECORD_PROPERTY(int32_t, yposition, setYposition)  // expanded
  YRK_RECORD_PROPERTY(int32_t, ysettlement, setYsettlement)
  YRK_RECORD_PROPERTY(int32_t, position, setPosition)  // expanded
  YRK_RECORD_PROPERTY(int32_t, settlement, setSettlement)
  // Main-force orders and deals.
  YRK_RECORD_PROPERTY(uint16_t, mainBuyOrder, setMainBuyOrder)
  YRK_RECORD_PROPERTY(uint16_t, mainSellOrder, setMainSellOrder)
  YRK_RECORD_PROPERTY(uint16_t, mainBuyDeal, setMainBuyDeal)
  YRK_RECORD_PROPERTY(uint16_t, mainSellDeal, setMainSellDeal)
  YRK_RECORD_PROPERTY(int32_t, mainBuyAmount, setMainBuyAmount)
  YRK_RECORD_PROPERTY(int32_t, mainSellAmount, setMainSellAmount)
  // Never filled by a reply.
  YRK_RECORD_PROPERTY(int8_t, isRong, setIsRong)
  // 1 on the rows of a list of list type 10 once one of its rows was opened (set by the page).
  YRK_RECORD_PROPERTY(int8_t, specialType, setSpecialType)

 public:
  bool isXGMBond() const override { return specialType_ == 1; }
  bool isHasNote() const override { return noteCount_ > 0; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

  // One row of the quote-list reply (interface 2955) in wire order: code, name, decimal, type,
  // last close, open, new price, high, low, amount; the board id only for list type 105; then
  // the optional groups of the field mask (bits 0 to 15). Null when the data ends inside the
  // row; `pos` is then somewhere inside it.
  static std::shared_ptr<YRKStockListItem> readQuoteListRow(const fnd::Bytes& data, int32_t& pos, int16_t listType,
                                                            int16_t fieldMask);
  // One row of the index-list reply (interface 2207): name, decimal, new price, last close,
  // amount. Such rows have no code. Null when the data ends inside the row.
  static std::shared_ptr<YRKStockListItem> readIndexListRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk

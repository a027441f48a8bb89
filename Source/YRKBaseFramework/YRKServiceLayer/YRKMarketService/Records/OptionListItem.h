#pragma once
// OptionListItem: one row of the option list (reply 2987). Each row holds code and name, then the
// fields whose bit is set in the list's 32-bit field mask (an absent field is 0):
//    0 bit, type (8-bit), unit (16-bit), lastclose     16 internalValue, internalValueBit
//    1 newprice                                        17 timeValueCost, ...Bit
//    2 openPrice, highPrice, lowPrice                  18 valueType (8-bit), optionValue, ...Bit
//    3 amount                                          19 yearDueTimeRate, ...Bit
//    4 volume                                          20 executeValue, ...Bit
//    5 americaPrice, americaBit                        21 riskfreeInterest, ...Bit
//    6 impliedVolatility, ...Bit                       22 historyVolatility, ...Bit
//    7 priceSensitivity, ...Bit                        23 riskInterest, ...Bit
//    8 priceTwSensitivity, ...Bit                      24 optionStep (8-bit)
//    9 timeSensitivity, ...Bit                         25 optionType (8-bit)
//   10 volatilitySensitivity, ...Bit                   26 executeDay
//   11 riskfreeSensitivity, ...Bit                     27 buyone, sellone
//   12 leverage, leverageBit                           28 buyvol, sellvol
//   13 validLeverage, ...Bit                           29 position
//   14 premiumRate, ...Bit                             30 settlement
//   15 timeValue, ...Bit                               31 lastSettlement
// Values are 32-bit unless marked; every companion "...Bit" field is 8-bit on the wire and holds
// the decimal count of its value (internalValueBit is kept in a 32-bit field).

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace yrk {

class OptionListItem : public YRKStockModel {
  FND_CLASS(OptionListItem)

  YRK_RECORD_PROPERTY(int8_t, bit, setBit)  // decimal count of the prices
  YRK_RECORD_PROPERTY(int16_t, unit, setUnit)
  YRK_RECORD_PROPERTY(int32_t, openPrice, setOpenPrice)
  YRK_RECORD_PROPERTY(int32_t, highPrice, setHighPrice)
  YRK_RECORD_PROPERTY(int32_t, lowPrice, setLowPrice)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)
  YRK_RECORD_PROPERTY(int32_t, americaPrice, setAmericaPrice)
  YRK_RECORD_PROPERTY(int8_t, americaBit, setAmericaBit)
  YRK_RECORD_PROPERTY(int32_t, impliedVolatility, setImpliedVolatility)
  YRK_RECORD_PROPERTY(int8_t, impliedVolatilityBit, setImpliedVolatilityBit)
  YRK_RECORD_PROPERTY(int32_t, priceSensitivity, setPriceSensitivity)
  YRK_RECORD_PROPERTY(int8_t, priceSensitivityBit, setPriceSensitivityBit)
  YRK_RECORD_PROPERTY(int32_t, priceTwSensitivity, setPriceTwSensitivity)
  YRK_RECORD_PROPERTY(int8_t, priceTwSensitivityBit, setPriceTwSensitivityBit)
  YRK_RECORD_PROPERTY(int32_t, timeSensitivity, setTimeSensitivity)
  YRK_RECORD_PROPERTY(int8_t, timeSensitivityBit, setTimeSensitivityBit)
  YRK_RECORD_PROPERTY(int32_t, volatilitySensitivity, setVolatilitySensitivity)
  YRK_RECORD_PROPERTY(int8_t, volatilitySensitivityBit, setVolatilitySensitivityBit)
  YRK_RECORD_PROPERTY(int32_t, riskfreeSensitivity, setRiskfreeSensitivity)
  YRK_RECORD_PROPERTY(int8_t, riskfreeSensitivityBit, setRiskfreeSensitivityBit)
  YRK_RECORD_PROPERTY(int32_t, leverage, setLeverage)
  YRK_RECORD_PROPERTY(int8_t, leverageBit, setLeverageBit)
  YRK_RECORD_PROPERTY(int32_t, validLeverage, setValidLeverage)
  YRK_RECORD_PROPERTY(int8_t, validLeverageBit, setValidLeverageBit)
  YRK_RECORD_PROPERTY(int32_t, premiumRate, setPremiumRate)
  YRK_RECORD_PROPERTY(int8_t, premiumRateBit, setPremiumRateBit)
  YRK_RECORD_PROPERTY(int32_t, timeValue, setTimeValue)
  YRK_RECORD_PROPERTY(int8_t, timeValueBit, setTimeValueBit)
  YRK_RECORD_PROPERTY(int32_t, internalValue, setInternalValue)
  YRK_RECORD_PROPERTY(int32_t, internalValueBit, setInternalValueBit)
  YRK_RECORD_PROPERTY(int32_t, timeValueCost, setTimeValueCost)
  YRK_RECORD_PROPERTY(int8_t, timeValueCostBit, setTimeValueCostBit)
  YRK_RECORD_PROPERTY(int8_t, valueType, setValueType)
  YRK_RECORD_PROPERTY(int32_t, optionValue, setOptionValue)
  YRK_RECORD_PROPERTY(int8_t, optionValueBit, setOptionValueBit)
  YRK_RECORD_PROPERTY(int32_t, yearDueTimeRate, setYearDueTimeRate)
  YRK_RECORD_PROPERTY(int8_t, yearDueTimeRateBit, setYearDueTimeRateBit)
  YRK_RECORD_PROPERTY(int32_t, executeValue, setExecuteValue)
  YRK_RECORD_PROPERTY(int8_t, executeValueBit, setExecuteValueBit)
  YRK_RECORD_PROPERTY(int32_t, riskfreeInterest, setRiskfreeInterest)
  YRK_RECORD_PROPERTY(int8_t, riskfreeInterestBit, setRiskfreeInterestBit)
  YRK_RECORD_PROPERTY(int32_t, historyVolatility, setHistoryVolatility)
  YRK_RECORD_PROPERTY(int8_t, historyVolatilityBit, setHistoryVolatilityBit)
  YRK_RECORD_PROPERTY(int32_t, riskInterest, setRiskInterest)
  YRK_RECORD_PROPERTY(int8_t, riskInterestBit, setRiskInterestBit)
  YRK_RECORD_PROPERTY(int8_t, optionStep, setOptionStep)
  YRK_RECORD_PROPERTY(int8_t, optionType, setOptionType)
  YRK_RECORD_PROPERTY(int32_t, executeDay, setExecuteDay)
  YRK_RECORD_PROPERTY(int32_t, buyone, setBuyone)
  YRK_RECORD_PROPERTY(int32_t, sellone, setSellone)
  YRK_RECORD_PROPERTY(int32_t, buyvol, setBuyvol)
  YRK_RECORD_PROPERTY(int32_t, sellvol, setSellvol)
  YRK_RECORD_PROPERTY(int32_t, position, setPosition)
  YRK_RECORD_PROPERTY(int32_t, settlement, setSettlement)
  YRK_RECORD_PROPERTY(int32_t, lastSettlement, setLastSettlement)

 public:
  using List = std::vector<std::shared_ptr<OptionListItem>>;
  struct Page {
    int32_t fieldMask = 0;
    uint16_t total = 0;
    List rows;
  };

  // One row under the list's field mask. Null when the data ends inside the row.
  static std::shared_ptr<OptionListItem> readRow(const fnd::Bytes& data, int32_t& pos, int32_t fieldMask);
  // The reply body: field mask (32-bit), unsigned 16-bit total and row count, rows. None when
  // the data ends early.
  static std::optional<Page> readPage(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk

#pragma once
// YRKStockBoardInf: a board summary: code, name, decimal count, last price, range and board id.
// No reply fills it; pages set its fields.

#include "YRKStockModel.h"

#include <string>

namespace yrk {

class YRKStockBoardInf : public fnd::Object {
  FND_CLASS(YRKStockBoardInf)

  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int32_t, decimal, setDecimal)
  YRK_RECORD_PROPERTY(int32_t, lastPrice, setLastPrice)
  YRK_RECORD_PROPERTY(int32_t, range, setRange)
  YRK_RECORD_PROPERTY(int16_t, boardID, setBoardID)

 public:
  // Display text of one figure: kind 1 the range divided by 10^decimal with the percent unit,
  // kind 4 the last price with `decimal` decimals; any other kind, or a decimal count outside
  // 0..9, "--".
  std::string FormatValue(int32_t kind) const;
};

}  // namespace yrk

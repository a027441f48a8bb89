#pragma once
// StockScatterItem: the buy and sell shares of medium, big and very big orders, as numbers and
// as display texts. No reply fills it; the scatter reply keeps the same six numbers on itself.

#include "YRKStockModel.h"

#include <string>

namespace yrk {

class StockScatterItem : public fnd::Object {
  FND_CLASS(StockScatterItem)

  YRK_RECORD_PROPERTY(int32_t, midper_buy, setMidper_buy)
  YRK_RECORD_PROPERTY(int32_t, bigper_buy, setBigper_buy)
  YRK_RECORD_PROPERTY(int32_t, bigbigper_buy, setBigbigper_buy)
  YRK_RECORD_PROPERTY(int32_t, midper_sell, setMidper_sell)
  YRK_RECORD_PROPERTY(int32_t, bigper_sell, setBigper_sell)
  YRK_RECORD_PROPERTY(int32_t, bigbigper_sell, setBigbigper_sell)
  YRK_RECORD_PROPERTY(std::string, strmidper_buy, setStrmidper_buy)
  YRK_RECORD_PROPERTY(std::string, strbigper_buy, setStrbigper_buy)
  YRK_RECORD_PROPERTY(std::string, strbigbigper_buy, setStrbigbigper_buy)
  YRK_RECORD_PROPERTY(std::string, strmidper_sell, setStrmidper_sell)
  YRK_RECORD_PROPERTY(std::string, strbigper_sell, setStrbigper_sell)
  YRK_RECORD_PROPERTY(std::string, strbigbigper_sell, setStrbigbigper_sell)
};

}  // namespace yrk

#pragma once
// ADDataStockItem2988: one stock of a stock slot (kind 4): the security code (`stock`) and the
// target opened for it (`stocksGoto`; empty when the document gave none). Archive keys "stock"
// and "stocksGoto".

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <string>

namespace yrk {

class ADDataStockItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataStockItem2988)
  YRK_RECORD_PROPERTY(std::string, stock, setStock)
  YRK_RECORD_PROPERTY(std::string, stocksGoto, setStocksGoto)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk

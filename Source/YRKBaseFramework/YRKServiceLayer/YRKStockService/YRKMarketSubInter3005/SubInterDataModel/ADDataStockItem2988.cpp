/*
 * Archives one stock entry as two texts; a new field needs a line in both methods to survive.
 */
#include "ADDataStockItem2988.h"

namespace yrk {

void ADDataStockItem2988::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("stock", stock_);
  coder.encode("stocksGoto", stocksGoto_);
}

void ADDataStockItem2988::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  stock_ = coder.decodeString("stock");
  stocksGoto_ = coder.decodeString("stocksGoto");
}

}  // namespace yrk

/*
 * Archives a new-stock news entry as four untyped values; dates are stored as they were held, with
 * no parsing.
 */
#include "NewStockData.h"

namespace yrk {

void NewStockData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("gpmc", gpmc_);
  coder.encode("ldate", ldate_);
  coder.encode("oipsdate", oipsdate_);
  coder.encode("keyurl", keyurl_);
}

void NewStockData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  gpmc_ = coder.decode("gpmc");
  ldate_ = coder.decode("ldate");
  oipsdate_ = coder.decode("oipsdate");
  keyurl_ = coder.decode("keyurl");
}

}  // namespace yrk

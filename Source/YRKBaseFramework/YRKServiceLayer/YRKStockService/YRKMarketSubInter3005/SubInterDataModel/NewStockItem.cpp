/*
 * Archives an IPO list entry: three floats and three untyped values.
 */
#include "NewStockItem.h"

namespace yrk {

void NewStockItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("price", fnd::Value(price_));
  coder.encode("limit", fnd::Value(limit_));
  coder.encode("circulation", fnd::Value(circulation_));
  coder.encode("code", code_);
  coder.encode("purchaseCode", purchaseCode_);
  coder.encode("name", name_);
}

void NewStockItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // Floats are read as double and narrowed. Widening a float is exact, so narrowing gives the same
  // float back: 0.5 stays 0.5, and 0.1f returns as the same nearest float.
  price_ = static_cast<float>(coder.decodeDouble("price"));
  limit_ = static_cast<float>(coder.decodeDouble("limit"));
  circulation_ = static_cast<float>(coder.decodeDouble("circulation"));
  code_ = coder.decode("code");
  purchaseCode_ = coder.decode("purchaseCode");
  name_ = coder.decode("name");
}

}  // namespace yrk

/*
 * Saves and restores one price alert, so that it survives as a keyed archive. The two methods
 * mirror each other: a value comes back only if both use the same key and a matching kind of
 * number. The keys therefore are the stored format, and a new field needs a line in both.
 */
#include "SubTypeHistoryAlertDataItem.h"

namespace yrk {

void SubTypeCurrentAlertDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("alertID", fnd::Value(alertID_));
  coder.encode("stockCode", fnd::Value(stockCode_));
  coder.encode("stockName", fnd::Value(stockName_));
  // Widening a float to double is exact, so the cast back on reading yields the very same float:
  // 10.1f is stored as about 10.10000038 and returns as 10.1f.
  coder.encode("fHighPrice", fnd::Value(static_cast<double>(fHighPrice_)));
  coder.encode("fLowPrice", fnd::Value(static_cast<double>(fLowPrice_)));
  coder.encode("RZF", fnd::Value(static_cast<double>(RZF_)));
  coder.encode("RDF", fnd::Value(static_cast<double>(RDF_)));
  coder.encode("RHS", fnd::Value(static_cast<double>(RHS_)));
  coder.encode("RZFValid", fnd::Value(static_cast<int>(RZFValid_)));
  coder.encode("RDFValid", fnd::Value(static_cast<int>(RDFValid_)));
  coder.encode("RHSValid", fnd::Value(static_cast<int>(RHSValid_)));
  coder.encode("vailidPeriod", fnd::Value(static_cast<int>(vailidPeriod_)));
  coder.encode("showMine", fnd::Value(static_cast<int>(showMine_)));
  coder.encode("bit", fnd::Value(static_cast<int>(bit_)));
}

void SubTypeCurrentAlertDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  alertID_ = static_cast<int32_t>(coder.decodeInt("alertID"));
  stockCode_ = coder.decodeString("stockCode");
  stockName_ = coder.decodeString("stockName");
  fHighPrice_ = static_cast<float>(coder.decodeDouble("fHighPrice"));
  fLowPrice_ = static_cast<float>(coder.decodeDouble("fLowPrice"));
  RZF_ = static_cast<float>(coder.decodeDouble("RZF"));
  RDF_ = static_cast<float>(coder.decodeDouble("RDF"));
  RHS_ = static_cast<float>(coder.decodeDouble("RHS"));
  // The narrowing loses nothing for values written by encodeWithCoder, which began as int8_t: -1
  // is stored as the integer -1 and read back as -1.
  RZFValid_ = static_cast<int8_t>(coder.decodeInt("RZFValid"));
  RDFValid_ = static_cast<int8_t>(coder.decodeInt("RDFValid"));
  RHSValid_ = static_cast<int8_t>(coder.decodeInt("RHSValid"));
  vailidPeriod_ = static_cast<int8_t>(coder.decodeInt("vailidPeriod"));
  showMine_ = static_cast<int8_t>(coder.decodeInt("showMine"));
  bit_ = static_cast<int8_t>(coder.decodeInt("bit"));
}

}  // namespace yrk

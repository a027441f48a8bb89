/*
 * Saves and restores a forecast row by key. The keys are all lower case, as are the field names,
 * and must match exactly between the two methods. Figures such as the forecast count stay values
 * and are not parsed into numbers here.
 */
#include "WMDExpectedListItem.h"

namespace yrk {

void WMDExpectedListItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("stockcode", stockcode_);
  coder.encode("stockname", stockname_);
  coder.encode("mgsyprice", mgsyprice_);
  coder.encode("stockbd", stockbd_);
  coder.encode("mgsypricenext", mgsypricenext_);
  coder.encode("stocknextbd", stocknextbd_);
  coder.encode("forecastcount", forecastcount_);
}

void WMDExpectedListItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  stockcode_ = coder.decode("stockcode");
  stockname_ = coder.decode("stockname");
  mgsyprice_ = coder.decode("mgsyprice");
  stockbd_ = coder.decode("stockbd");
  mgsypricenext_ = coder.decode("mgsypricenext");
  stocknextbd_ = coder.decode("stocknextbd");
  forecastcount_ = coder.decode("forecastcount");
}

}  // namespace yrk

#include "UserPowerItem.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {

std::string dateText(int32_t year, int32_t month, int32_t day) {
  if (day == 0 || month == 0) return "--";
  return DLCommonFunc::formatDate(year, month, day);
}

}  // namespace

void UserPowerItem::setPowerDate(int32_t packed) {
  DLCommonFunc::parsePowerDate(packed, beginyear, beginmonth, beginday, endyaer, endmonth, endday);
}

const std::string& UserPowerItem::getBegindateString() {
  strbegindate_ = dateText(beginyear, beginmonth, beginday);
  return strbegindate_;
}

const std::string& UserPowerItem::getEnddateString() {
  strenddate_ = dateText(endyaer, endmonth, endday);
  return strenddate_;
}

}  // namespace yrk

#include "INFO_ITEM_ROW.h"

#include "YRKMarketCommonUtil.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

std::string INFO_ITEM_ROW::getIndexNameString() const {
  return stocklistData_ ? YRKStockListItemTools::getStockNameString(*stocklistData_) : std::string();
}
YRKListItemColor INFO_ITEM_ROW::getIndexNameColor() const { return YRKListItemColor::theme(kNameColorID); }

std::string INFO_ITEM_ROW::getStockCodeString() const {
  return stocklistData_ ? YRKStockListItemTools::getStockCodeString(*stocklistData_) : std::string();
}
YRKListItemColor INFO_ITEM_ROW::getStockCodeColor() const { return YRKListItemColor::theme(kNameColorID); }

std::string INFO_ITEM_ROW::getNewPrice() const {
  return stocklistData_ ? YRKStockListItemTools::getNewPriceString(*stocklistData_) : std::string();
}
YRKListItemColor INFO_ITEM_ROW::getNewPriceColor() const { return getZFStringColor(); }

std::string INFO_ITEM_ROW::getAmountString() const {
  return stocklistData_ ? YRKStockListItemTools::getAmountString(*stocklistData_, 0) : std::string();
}
YRKListItemColor INFO_ITEM_ROW::getAmountStringColor() const {
  return stocklistData_ ? YRKStockListItemTools::getAmountColor(*stocklistData_)
                        : YRKListItemColor::theme(YRKListItemColor::kVolume);
}

std::string INFO_ITEM_ROW::getZDString() const {
  if (!stocklistData_) return {};
  const int64_t n = stocklistData_->newprice(), l = stocklistData_->lastclose();
  if (n == 0) return "--";
  if (n == l) return "0.00";
  const int64_t magnitude = n < 1 ? 0 : (n > l ? n - l : l - n);
  return (n < l ? "-" : "+") + YRKMarketCommonUtil::FormatPriceLenDig(magnitude, 8, stocklistData_->decimal());
}
YRKListItemColor INFO_ITEM_ROW::getZDStringColor() const { return getZFStringColor(); }

std::string INFO_ITEM_ROW::getZFString() const {
  return stocklistData_ ? YRKStockListItemTools::getZFString(*stocklistData_) : std::string();
}
std::string INFO_ITEM_ROW::getZFStringWithUnit() const {
  return stocklistData_ ? YRKStockListItemTools::getZFStringWithUnit(*stocklistData_) : std::string();
}
std::string INFO_ITEM_ROW::getZFStringWithUnitEx() const {
  return stocklistData_ ? YRKStockListItemTools::getZFStringWithUnitEx(*stocklistData_) : std::string();
}

YRKListItemColor INFO_ITEM_ROW::getZFStringColor() const {
  const int64_t d = stocklistData_ ? int64_t(stocklistData_->newprice()) - stocklistData_->lastclose() : 0;
  if (d >= 1) return YRKListItemColor::rgb(239, 57, 57);
  if (d < 0) return YRKListItemColor::rgb(76, 169, 42);
  return YRKListItemColor::theme(YRKListItemColor::kText);
}

int INFO_ITEM_ROW::getArrowImaViewState() const {
  if (!stocklistData_) return -1;
  const int64_t n = stocklistData_->newprice(), l = stocklistData_->lastclose();
  return n > l ? 1 : n == l ? -1 : 0;
}

}  // namespace yrk

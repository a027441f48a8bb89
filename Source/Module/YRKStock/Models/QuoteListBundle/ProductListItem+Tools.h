#pragma once
// Formatting operations of the futures and other product rows (2938). Prices have `medain`
// decimals. The reference price is the previous settlement, or the previous close while there
// is none; the change percent alone takes the previous settlement only when it is above 0.
// Open interest is shown expanded (the stored fields are packed). See YRKStockListItem+Tools.h
// for the conventions.

#include "ProductListItem.h"
#include "YRKListItemColor.h"

#include <string>

namespace yrk::ProductListItemTools {

// The price of order-book entry 9 ("--" with fewer than ten entries) and of entry 0.
std::string getBuyselPriceString(const ProductListItem& item);
YRKListItemColor getBuyselPriceColor(const ProductListItem& item);
std::string getAverageBuySelPriceString(const ProductListItem& item);
YRKListItemColor getAverageBuySelPriceColor(const ProductListItem& item);
std::string getProductCodeString(const ProductListItem& item);
YRKListItemColor getProductCodeColror(const ProductListItem& item);
std::string getProductNameString(const ProductListItem& item);
YRKListItemColor getProductNameColor(const ProductListItem& item);
std::string getNewPriceString(const ProductListItem& item);
YRKListItemColor getNewPriceColor(const ProductListItem& item);
std::string getZFString(const ProductListItem& item);
YRKListItemColor getZFColor(const ProductListItem& item);
std::string getZDString(const ProductListItem& item);
YRKListItemColor getZDColor(const ProductListItem& item);
std::string getLastCloseString(const ProductListItem& item);
YRKListItemColor getLastCloseColor(const ProductListItem& item);
std::string getVolumeString(const ProductListItem& item);
std::string getVolString(const ProductListItem& item);
YRKListItemColor getVolumeColor(const ProductListItem& item);
std::string getHighPriceString(const ProductListItem& item);
YRKListItemColor getHighPriceColor(const ProductListItem& item);
std::string getLowPriceString(const ProductListItem& item);
YRKListItemColor getLowPriceColor(const ProductListItem& item);
std::string getOpenPriceString(const ProductListItem& item);
YRKListItemColor getOpenPriceColor(const ProductListItem& item);
std::string getAmountString(const ProductListItem& item);
YRKListItemColor getAmountColor(const ProductListItem& item);
std::string getSettlementString(const ProductListItem& item);
YRKListItemColor getSettlementColor(const ProductListItem& item);
std::string getYSettlementString(const ProductListItem& item);
YRKListItemColor getYSettlementColor(const ProductListItem& item);
std::string getPositionString(const ProductListItem& item);
YRKListItemColor getPositionColor(const ProductListItem& item);
std::string getDayDiffString(const ProductListItem& item);
YRKListItemColor getDayDiffColor(const ProductListItem& item);

}  // namespace yrk::ProductListItemTools

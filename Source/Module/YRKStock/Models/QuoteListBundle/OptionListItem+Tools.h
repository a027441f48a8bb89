#pragma once
// Formatting operations of the option rows (2987). Prices have `bit` decimals; each ratio has
// its own decimals field. The latest price is coloured against the last settlement, the change
// texts are taken against the previous close. Ratios show in the fixed option colour
// RGB (255, 162, 0). See YRKStockListItem+Tools.h for the conventions.

#include "OptionListItem.h"
#include "YRKListItemColor.h"

#include <string>

namespace yrk::OptionListItemTools {

std::string getStockCodeString(const OptionListItem& item);
YRKListItemColor getStockCodeColor(const OptionListItem& item);
// The name from its first "P" on, else from its first "C" on, else whole.
std::string getStockNameString(const OptionListItem& item);
YRKListItemColor getStockNameColor(const OptionListItem& item);
std::string getNewPriceString(const OptionListItem& item);
YRKListItemColor getNewPriceColor(const OptionListItem& item);
std::string getLastClosePriceString(const OptionListItem& item);
YRKListItemColor getLastClosePriceColor(const OptionListItem& item);
std::string getOpenPriceString(const OptionListItem& item);
YRKListItemColor getOpenPriceColor(const OptionListItem& item);
std::string getHighPriceString(const OptionListItem& item);
YRKListItemColor getHighColor(const OptionListItem& item);
std::string getLowPriceString(const OptionListItem& item);
YRKListItemColor getLowPriceColor(const OptionListItem& item);
std::string getSellOneString(const OptionListItem& item);
YRKListItemColor getSellOneColor(const OptionListItem& item);
std::string getBuyOneString(const OptionListItem& item);
YRKListItemColor getBuyOneColor(const OptionListItem& item);
std::string getAmountString(const OptionListItem& item, int type);
YRKListItemColor getAmountColor(const OptionListItem& item);
std::string getVolString(const OptionListItem& item);
YRKListItemColor getVolColor(const OptionListItem& item);
std::string getPositionString(const OptionListItem& item);
YRKListItemColor getPositionColor(const OptionListItem& item);
std::string getSettlementString(const OptionListItem& item);
YRKListItemColor getSettlementColor(const OptionListItem& item);
std::string getLastSettlementString(const OptionListItem& item);
YRKListItemColor getLastSettlementColor(const OptionListItem& item);
std::string getImpliedVolatilivityString(const OptionListItem& item);
YRKListItemColor getImpliedVolatilivityColor(const OptionListItem& item);
std::string getLeverageString(const OptionListItem& item);
YRKListItemColor getLeverageColor(const OptionListItem& item);
std::string getPreminumRateString(const OptionListItem& item);
YRKListItemColor getPreminumRateColor(const OptionListItem& item);
std::string getExecuteValueString(const OptionListItem& item);
YRKListItemColor getExecuteValueColor(const OptionListItem& item);
std::string getOptionValueString(const OptionListItem& item);
YRKListItemColor getOptionValueColor(const OptionListItem& item);
std::string getHistoryVolatilityString(const OptionListItem& item);
YRKListItemColor getHistoryVolatilityColor(const OptionListItem& item);
std::string getRiskFreeInterestRateString(const OptionListItem& item);
YRKListItemColor getRiskFreeInterestRateColor(const OptionListItem& item);
std::string getLeftExecuteDayString(const OptionListItem& item);
YRKListItemColor getLeftExecuteDayColor(const OptionListItem& item);
std::string getZFString(const OptionListItem& item);
YRKListItemColor getZFColor(const OptionListItem& item);
// No "+" for a rise in this form; the Ex form has it.
std::string getZFStringWithUnit(const OptionListItem& item);
std::string getZFStringWithUnitEx(const OptionListItem& item);
std::string getZFStringByType(const OptionListItem& item, int type);
YRKListItemColor getZFColorByType(const OptionListItem& item, int type);
std::string getZFFString(const OptionListItem& item);
YRKListItemColor getZFFColor(const OptionListItem& item);
std::string getZDString(const OptionListItem& item);
YRKListItemColor getZDColor(const OptionListItem& item);

}  // namespace yrk::OptionListItemTools

#pragma once
// The formatting operations of the quote-list rows: every figure of a row as the text shown in a
// cell and the colour of that text. List styles, cells and pages never compute a figure
// themselves; they ask the row through these sets (one namespace per row kind):
//   YRKStockListItemTools   stock rows (and every subclass)
//   YRKStockPlateItemTool   the leading stock of a plate row (2990)
//   YRKPlateItemInfoTools   a plate row with its leading member (2984, the overviews)
// The other row kinds are in ProductListItem+Tools.h, OptionListItem+Tools.h and
// FundListItem+Tools.h.
//
// Conventions (see YRKListItemFormat.h for the building blocks):
// - a missing figure (zero price, zero base, volume or amount below 1) shows "--"; an unchanged
//   price shows "0.00" ("0.00%" in the forms with unit) in the flat colour 412;
// - prices are the row's scaled integers with its `decimal` count; packed fields (amount, fund
//   flows, open interest) are expanded before use; amounts and flows are in 10,000s;
// - `type` arguments choose a period: 2 the 5- or 7-day figure, 3 the 30-day figure, anything
//   else today's.
// - The open-interest change of a day is written "-" and the decrease for a fall (the shared
//   formatter alone would give "--" for any decrease, in the fall colour).
// - Open interest shows the expanded value (the stored field is packed; for large figures the
//   stored word is not the number).
// Pure functions of the row; main thread, any time.

#include "YRKListItemColor.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockListItem.h"
#include "YRKStockPlateItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace yrk {

namespace YRKStockListItemTools {

// Dispatch by row type: 0 name, 1 change %, 2 volume, 3 amount, 4 latest, 17 net flow, 25 speed
// with unit, -27 change, -28 high, -29 low, -36 previous close, -100 change % with unit; any
// other row type has no text (nullopt) and the colour white.
std::optional<std::string> stringByRowType(const YRKStockListItem& item, int32_t rowType);
YRKListItemColor colorByRowType(const YRKStockListItem& item, int32_t rowType);

std::string getStockCodeString(const YRKStockListItem& item);
YRKListItemColor getStockCodeColor(const YRKStockListItem& item);
std::string getStockNameString(const YRKStockListItem& item);
YRKListItemColor getStockNameColor(const YRKStockListItem& item);
// The latest price, or the previous close while there is none.
std::string getNewPriceString(const YRKStockListItem& item);
YRKListItemColor getNewPriceColor(const YRKStockListItem& item);
std::string getLastClosePriceString(const YRKStockListItem& item);
YRKListItemColor getLastClosePriceColor(const YRKStockListItem& item);
std::string getOpenPriceString(const YRKStockListItem& item);
YRKListItemColor getOpenPriceColor(const YRKStockListItem& item);
std::string getHighPriceString(const YRKStockListItem& item);
YRKListItemColor getHighPriceColor(const YRKStockListItem& item);
std::string getLowPriceString(const YRKStockListItem& item);
YRKListItemColor getLowPriceColor(const YRKStockListItem& item);
std::string getAmountString(const YRKStockListItem& item, int type);
YRKListItemColor getAmountColor(const YRKStockListItem& item);
std::string getVolString(const YRKStockListItem& item);
YRKListItemColor getVolColor(const YRKStockListItem& item);
std::string getSellVolString(const YRKStockListItem& item);
YRKListItemColor getSellVolColor(const YRKStockListItem& item);
std::string getBuyVolString(const YRKStockListItem& item);
YRKListItemColor getBuyVolColor(const YRKStockListItem& item);
std::string getXSString(const YRKStockListItem& item);
YRKListItemColor getXSColor(const YRKStockListItem& item);
std::string getVolRatioString(const YRKStockListItem& item);
YRKListItemColor getVolRatioColor(const YRKStockListItem& item);
std::string getHSString(const YRKStockListItem& item);
YRKListItemColor getHSColor(const YRKStockListItem& item);
std::string getHSStringByType(const YRKStockListItem& item, int type);
YRKListItemColor getHSColorByType(const YRKStockListItem& item, int type);
std::string getSpeedUpString(const YRKStockListItem& item);
YRKListItemColor getSpeedUpColor(const YRKStockListItem& item);
std::string getSpeedUpStringUnit(const YRKStockListItem& item);
std::string getWBString(const YRKStockListItem& item);
YRKListItemColor getWBColor(const YRKStockListItem& item);
std::string getSYRatioString(const YRKStockListItem& item);
YRKListItemColor getSYRatioColor(const YRKStockListItem& item);
std::string getSJRatioString(const YRKStockListItem& item);
YRKListItemColor getSJRatioColor(const YRKStockListItem& item);
std::string getSellOneString(const YRKStockListItem& item);
YRKListItemColor getSellOneColor(const YRKStockListItem& item);
std::string getBuyOneString(const YRKStockListItem& item);
YRKListItemColor getBuyOneColor(const YRKStockListItem& item);
std::string getZF7DayString(const YRKStockListItem& item);
YRKListItemColor getZF7DayColor(const YRKStockListItem& item);
std::string getHS7DayString(const YRKStockListItem& item);
YRKListItemColor getHS7DayColor(const YRKStockListItem& item);
std::string getZF30DayString(const YRKStockListItem& item);
YRKListItemColor getZF30DayColor(const YRKStockListItem& item);
std::string getHS30DayString(const YRKStockListItem& item);
YRKListItemColor getHS30DayColor(const YRKStockListItem& item);
std::string getDDXString(const YRKStockListItem& item);
std::string getDDYString(const YRKStockListItem& item);
std::string getDDZString(const YRKStockListItem& item);
std::string getDDX60String(const YRKStockListItem& item);
std::string getDDY60String(const YRKStockListItem& item);
YRKListItemColor getDDXColor(const YRKStockListItem& item);
YRKListItemColor getDDYColor(const YRKStockListItem& item);
YRKListItemColor getDDZColor(const YRKStockListItem& item);
YRKListItemColor getDDX60Color(const YRKStockListItem& item);
YRKListItemColor getDDY60Color(const YRKStockListItem& item);
std::string getDDXRedDayNum(const YRKStockListItem& item);
YRKListItemColor getDDXRedDayNumColor(const YRKStockListItem& item);
std::string getDDXRedNum(const YRKStockListItem& item);
YRKListItemColor getDDXRedNumColor(const YRKStockListItem& item);
// The change family, against the previous close.
std::string getZFString(const YRKStockListItem& item);
std::string getZFStringWithUnit(const YRKStockListItem& item);
std::string getZFStringWithUnitEx(const YRKStockListItem& item);
YRKListItemColor getZFColor(const YRKStockListItem& item);
std::string getZFStringByType(const YRKStockListItem& item, int type);
YRKListItemColor getZFColorByType(const YRKStockListItem& item, int type);
std::string getZFFString(const YRKStockListItem& item);
YRKListItemColor getZFFColor(const YRKStockListItem& item);
std::string getZhenFuString(const YRKStockListItem& item);
YRKListItemColor getZhenFuColor(const YRKStockListItem& item);
std::string getZDString(const YRKStockListItem& item);
YRKListItemColor getZDColor(const YRKStockListItem& item);
// Fund flows by period.
std::string getJEString(const YRKStockListItem& item, int type);
YRKListItemColor getJEColor(const YRKStockListItem& item, int type);
std::string getAmountPercentString(const YRKStockListItem& item, int type);
YRKListItemColor getAmountPercentColor(const YRKStockListItem& item, int type);
std::string getFlowInString(const YRKStockListItem& item, int type);
YRKListItemColor getFlowInColor(const YRKStockListItem& item, int type);
std::string getFlowOutString(const YRKStockListItem& item, int type);
YRKListItemColor getFlowOutColor(const YRKStockListItem& item, int type);
// Futures.
std::string getSettlementString(const YRKStockListItem& item);
YRKListItemColor getSettlementColor(const YRKStockListItem& item);
std::string getYSettlementString(const YRKStockListItem& item);
YRKListItemColor getYSettlementColor(const YRKStockListItem& item);
std::string getPositionString(const YRKStockListItem& item);
YRKListItemColor getPositionColor(const YRKStockListItem& item);
std::string getDayDiffString(const YRKStockListItem& item);
YRKListItemColor getDayDiffColor(const YRKStockListItem& item);

}  // namespace YRKStockListItemTools

namespace YRKStockPlateItemTool {
std::string getSubUpNewPrice(const YRKStockPlateItem& item);
std::string getSubUpZf(const YRKStockPlateItem& item);
YRKListItemColor getSubUpZFColor(const YRKStockPlateItem& item);
}  // namespace YRKStockPlateItemTool

namespace YRKPlateItemInfoTools {
// -101 leading member's name, -102 the plate's change with unit; other row types as a stock row.
std::optional<std::string> stringByRowType(const YRKPlateItemInfo& item, int32_t rowType);
YRKListItemColor colorByRowType(const YRKPlateItemInfo& item, int32_t rowType);
std::string getLeadStockNameString(const YRKPlateItemInfo& item);
YRKListItemColor getLeadStockNameColor(const YRKPlateItemInfo& item);
std::string getChengFenNewPriceString(const YRKPlateItemInfo& item);
YRKListItemColor getChengFenNewPriceColor(const YRKPlateItemInfo& item);
std::string getChengFenZFStringWithUnit(const YRKPlateItemInfo& item);
YRKListItemColor getChengFenZFColor(const YRKPlateItemInfo& item);
std::string getPlateZFStringWithUnit(const YRKPlateItemInfo& item);
YRKListItemColor getPlateZFColor(const YRKPlateItemInfo& item);
}  // namespace YRKPlateItemInfoTools

}  // namespace yrk

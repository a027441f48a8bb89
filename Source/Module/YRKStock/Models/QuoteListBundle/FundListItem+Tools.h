/*
 * Declares two parallel sets of free functions, one for each fund row class, in which the same
 * name, such as getCodeString, can occur twice and is told apart by namespace and parameter type.
 * A cell is built from two independent calls, one for its text and one for its colour, and each
 * takes the row by const reference. Colour functions take the row even where the colour is fixed,
 * which keeps the call form uniform.
 */
#pragma once
// Formatting operations of the fund rows: open funds (2331; values in ten-thousandths, shown
// with three decimals) and graded funds (2991-2993). Fund codes show in the fixed colour
// RGB (101, 107, 110). See YRKStockListItem+Tools.h for the conventions.

#include "GradingFundItem.h"
#include "YRKListItemColor.h"
#include "YRKOpenFundListItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace yrk {

namespace YRKOpenFundListItemTools {

// 1 change %, -37 net value, -38 accumulated net value, -39 date, -40 previous net value; any
// other row type has no text and the colour white.
std::optional<std::string> stringByRowType(const YRKOpenFundListItem& item, int32_t rowType);
// Returns a colour for every row type, so only the nullopt of stringByRowType tells a caller that
// a number has no cell.
YRKListItemColor colorByRowType(const YRKOpenFundListItem& item, int32_t rowType);

std::string getCodeString(const YRKOpenFundListItem& item);
YRKListItemColor getCodeColor(const YRKOpenFundListItem& item);
std::string getNameString(const YRKOpenFundListItem& item);
YRKListItemColor getNameColor(const YRKOpenFundListItem& item);
std::string getCurrentValueString(const YRKOpenFundListItem& item);
YRKListItemColor getCurrentValueColor(const YRKOpenFundListItem& item);
// Reads lastValue() of the row, not value(); getPastValueString is the one that reads prevValue().
std::string getCuttentTotalValueString(const YRKOpenFundListItem& item);
YRKListItemColor getCuttentTotalValueColor(const YRKOpenFundListItem& item);
std::string getPastValueString(const YRKOpenFundListItem& item);
YRKListItemColor getPastValueColor(const YRKOpenFundListItem& item);
// Gives the placeholder kNone for a date below 1, while getDateString formats the same field
// without that test.
std::string getCurrentDateString(const YRKOpenFundListItem& item);
YRKListItemColor getCurrentDateColor(const YRKOpenFundListItem& item);
std::string getDateString(const YRKOpenFundListItem& item);
YRKListItemColor getDateColor(const YRKOpenFundListItem& item);
// A current value of 0 gives kNone instead of a percentage.
std::string getZFString(const YRKOpenFundListItem& item);
YRKListItemColor getZFColor(const YRKOpenFundListItem& item);
// Reads income10000() in ten-thousandths, so a stored 6543 stands for 0.6543 before rounding to
// the shown decimals.
std::string getWfValueString(const YRKOpenFundListItem& item);
YRKListItemColor getWfValueColor(const YRKOpenFundListItem& item);
std::string get7DaysValueString(const YRKOpenFundListItem& item);
YRKListItemColor get7DaysValueColor(const YRKOpenFundListItem& item);
std::string getLastWfValueString(const YRKOpenFundListItem& item);
YRKListItemColor getLastWfValueColor(const YRKOpenFundListItem& item);
std::string getLast7DaysProfitString(const YRKOpenFundListItem& item);
YRKListItemColor getLast7DaysProfitColor(const YRKOpenFundListItem& item);

}  // namespace YRKOpenFundListItemTools

namespace GradingFundItemTools {

// The stored change is in hundredths: 123 is formatted as 1.23.
std::string getZSZF(const GradingFundItem& item);
YRKListItemColor getZSZFColor(const GradingFundItem& item);
std::string getCodeString(const GradingFundItem& item);
YRKListItemColor getCodeColor(const GradingFundItem& item);
std::string getNameString(const GradingFundItem& item);
YRKListItemColor getNameColor(const GradingFundItem& item);
std::string getCurrentValueString(const GradingFundItem& item);
YRKListItemColor getCurrentValueColor(const GradingFundItem& item);
std::string getNewPriceString(const GradingFundItem& item);
YRKListItemColor getNewPriceColor(const GradingFundItem& item);
// The colour for this text is getVolumeColor; the two names do not match letter for letter.
std::string getVolString(const GradingFundItem& item);
YRKListItemColor getVolumeColor(const GradingFundItem& item);
std::string getAmountString(const GradingFundItem& item);
YRKListItemColor getAmountColor(const GradingFundItem& item);
std::string getFieldShareString(const GradingFundItem& item);
YRKListItemColor getFieldShareColor(const GradingFundItem& item);
std::string getPremiumString(const GradingFundItem& item);
YRKListItemColor getPremiumColor(const GradingFundItem& item);
std::string getImpliedIncomeString(const GradingFundItem& item);
// Goes by whether the income is zero, matching the placeholder rule of getImpliedIncomeString; the
// sign plays no part.
YRKListItemColor getImpliedIncomeColor(const GradingFundItem& item);
std::string getAgreedIncomeString(const GradingFundItem& item);
// The colour is fixed, so it stays the same when getAgreedIncomeString gives the placeholder for
// zero.
YRKListItemColor getAgreedIncomeColor(const GradingFundItem& item);
std::string getZFString(const GradingFundItem& item);
YRKListItemColor getZFColor(const GradingFundItem& item);

}  // namespace GradingFundItemTools

}  // namespace yrk

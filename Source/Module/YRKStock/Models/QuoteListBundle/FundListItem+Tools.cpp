/*
 * Turns the stored integers of open-fund and graded-fund rows into display text and colours, with
 * separate calls for the text and the colour of a cell. For open funds, two dispatchers map a row
 * type number to the matching text or colour function; both must know the same numbers. The
 * functions keep no state and read only the item passed in, so they can be called in any order.
 * Net values and incomes share one scaling helper, while change colours compare two raw integers
 * of equal scale and need no conversion.
 */
#include "FundListItem+Tools.h"

#include "YRKListItemFormat.h"

namespace yrk {

using namespace YRKListItemFormat;
using C = YRKListItemColor;

namespace FundListItemTools_detail {
// Both fund kinds take their code colour from here, so a change shows in open-fund and graded-fund
// rows alike.
C fundCodeColor() { return C::rgb(101, 107, 110); }
// The conversion to float comes before the division; in integers 12345 / 10000 would give 1, while
// here D receives 1.2345.
std::string tenThousandths(int32_t value) { return D(float(value) / 10000.0f, 5, 3); }
}  // namespace FundListItemTools_detail

using FundListItemTools_detail::fundCodeColor;
using FundListItemTools_detail::tenThousandths;

namespace YRKOpenFundListItemTools {

// An unlisted row type gives nullopt rather than an empty string, so a caller can tell a cell that
// does not exist from one with blank text. For -39 it takes getCurrentDateString, which has a
// placeholder for an absent date, and not getDateString.
std::optional<std::string> stringByRowType(const YRKOpenFundListItem& item, int32_t rowType) {
  switch (rowType) {
    case 1: return getZFString(item);
    case -37: return getCurrentValueString(item);
    case -38: return getCuttentTotalValueString(item);
    case -39: return getCurrentDateString(item);
    case -40: return getPastValueString(item);
    default: return std::nullopt;
  }
}

// Keep the cases in step with stringByRowType: a number added only there would show its text in
// the white of the default branch.
YRKListItemColor colorByRowType(const YRKOpenFundListItem& item, int32_t rowType) {
  switch (rowType) {
    case 1: return getZFColor(item);
    case -37: return getCurrentValueColor(item);
    case -38: return getCuttentTotalValueColor(item);
    case -39: return getCurrentDateColor(item);
    case -40: return getPastValueColor(item);
    default: return C::white();
  }
}

std::string getCodeString(const YRKOpenFundListItem& item) { return Code(item.code()); }
C getCodeColor(const YRKOpenFundListItem&) { return fundCodeColor(); }
std::string getNameString(const YRKOpenFundListItem& item) { return item.name(); }
C getNameColor(const YRKOpenFundListItem&) { return C::theme(C::kText); }
// A value of 0 is formatted as a number here, although getZFString treats the same 0 as no figure.
std::string getCurrentValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.value()); }
C getCurrentValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string getCuttentTotalValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.lastValue()); }
C getCuttentTotalValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string getPastValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.prevValue()); }
C getPastValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string getCurrentDateString(const YRKOpenFundListItem& item) {
  return item.date() < 1 ? std::string(kNone) : I(item.date());
}
C getCurrentDateColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
// Has no test for an absent date, so 0 is formatted like any other integer.
std::string getDateString(const YRKOpenFundListItem& item) { return I(item.date()); }
C getDateColor(const YRKOpenFundListItem&) { return C::theme(C::kNeutral); }
// The guard looks at the current value only; a previous value of 0 is passed on to ratio.
std::string getZFString(const YRKOpenFundListItem& item) {
  if (item.value() == 0) return kNone;
  return Pct(ratio(item.value(), item.prevValue()), false);
}
C getZFColor(const YRKOpenFundListItem& item) { return Ref(item.value(), item.prevValue()); }
std::string getWfValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.income10000()); }
C getWfValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string get7DaysValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.incomeIncRate7()); }
C get7DaysValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string getLastWfValueString(const YRKOpenFundListItem& item) { return tenThousandths(item.prevIncome10000()); }
C getLastWfValueColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }
std::string getLast7DaysProfitString(const YRKOpenFundListItem& item) {
  return tenThousandths(item.prevIncomeIncRate7());
}
C getLast7DaysProfitColor(const YRKOpenFundListItem&) { return C::theme(C::kFlat); }

}  // namespace YRKOpenFundListItemTools

namespace GradingFundItemTools {

std::string getZSZF(const GradingFundItem& item) { return D(float(item.indexChange()) / 100.0f, 7, 2); }
// The index change is already a difference, so its reference is 0 and not a previous price.
C getZSZFColor(const GradingFundItem& item) { return RefEx(item.indexChange(), 0); }
std::string getCodeString(const GradingFundItem& item) { return Code(item.code()); }
C getCodeColor(const GradingFundItem&) { return fundCodeColor(); }
std::string getNameString(const GradingFundItem& item) { return item.name(); }
C getNameColor(const GradingFundItem&) { return C::theme(C::kText); }
std::string getCurrentValueString(const GradingFundItem& item) { return tenThousandths(item.newprice()); }
C getCurrentValueColor(const GradingFundItem&) { return C::theme(C::kFlat); }
// Follows the decimal count carried by the item, whereas getCurrentValueString divides the same
// newprice by a fixed 10000.
std::string getNewPriceString(const GradingFundItem& item) { return P(item.newprice(), item.decimal()); }
C getNewPriceColor(const GradingFundItem& item) { return Ref(item.newprice(), item.lastclose()); }
std::string getVolString(const GradingFundItem& item) { return V(item.volume()); }
C getVolumeColor(const GradingFundItem&) { return C::theme(C::kVolume); }
std::string getAmountString(const GradingFundItem& item) { return A(item.amount()); }
C getAmountColor(const GradingFundItem&) { return C::theme(C::kVolume); }
std::string getFieldShareString(const GradingFundItem& item) { return V(item.fieldShare()); }
C getFieldShareColor(const GradingFundItem&) { return C::theme(C::kVolume); }
std::string getPremiumString(const GradingFundItem& item) { return thousandths(item.premium()); }
C getPremiumColor(const GradingFundItem& item) { return RefEx(item.premium(), 0); }
// Zero stands for no figure and gives kNone; a negative income is still formatted.
std::string getImpliedIncomeString(const GradingFundItem& item) {
  return item.impliedIncome() == 0 ? std::string(kNone) : thousandths(item.impliedIncome());
}
// Tests for zero and not for the sign, so -500 gets kRise just as 500 does.
C getImpliedIncomeColor(const GradingFundItem& item) {
  return C::theme(item.impliedIncome() != 0 ? C::kRise : C::kFlat);
}
std::string getAgreedIncomeString(const GradingFundItem& item) {
  return item.agreedIncome() == 0 ? std::string(kNone) : thousandths(item.agreedIncome());
}
C getAgreedIncomeColor(const GradingFundItem&) { return C::theme(C::kRise); }
// Uses the same pair, newprice against lastclose, as getZFColor, so text and colour share one
// reference.
std::string getZFString(const GradingFundItem& item) { return changePercent(item.newprice(), item.lastclose()); }
C getZFColor(const GradingFundItem& item) { return Ref(item.newprice(), item.lastclose()); }

}  // namespace GradingFundItemTools

}  // namespace yrk

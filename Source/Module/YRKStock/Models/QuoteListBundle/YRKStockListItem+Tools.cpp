/*
 * Turns the raw integer fields of stock and plate rows into cell text and cell colours, keeping no
 * state between calls. Text and colour come from separate functions, so a caller has to pass the
 * same item and the same row type or period type to both for them to agree. The two row-type
 * dispatchers map a number to such a pair, and the plate versions handle their own numbers first
 * and hand the rest to the stock versions. The capital flow functions read their figures through
 * one period selector, so net flow, share and colour rest on the same three fields.
 */
#include "YRKStockListItem+Tools.h"

#include "NumberFormat.h"
#include "YRKListItemFormat.h"

#include <cstdlib>

namespace yrk {

using namespace YRKListItemFormat;
using C = YRKListItemColor;

namespace YRKStockListItemTools {

namespace YRKStockListItemTools_detail {

C theme(uint32_t id) { return C::theme(id); }

// D(value / 100, 7, 2) while the row has a latest price; "--" without one.
std::string hundredthsWithPrice(const YRKStockListItem& item, int32_t value) {
  // The price decides, not the value: a zero value on a priced row is still formatted, while a
  // nonzero value on a row without a price is dropped. With a price, 250 goes to the formatter as
  // 2.5.
  if (item.newprice() == 0) return kNone;
  return D(float(value) / 100.0f, 7, 2);
}

// The raw figures of one period, taken together so that a calculation cannot mix periods. They are
// still as stored; arithmetic on them goes through E first.
struct Flows {
  int32_t in, out, amount;
};

// Type 2 reads the fields ending in 5 and type 3 those ending in 30. Any other value, 0 and 1
// included, falls through to the plain fields, so an unknown type never fails.
Flows flowsOf(const YRKStockListItem& item, int type) {
  if (type == 2) return {item.fundIn5(), item.fundOut5(), item.fundAmount5()};
  if (type == 3) return {item.fundIn30(), item.fundOut30(), item.fundAmount30()};
  return {item.fundIn(), item.fundOut(), item.amount()};
}

// E is applied to each side before the subtraction, so the raw fields are never subtracted from
// each other and callers must not apply E to the result again.
int64_t netFlow(const YRKStockListItem& item, int type) {
  const Flows f = flowsOf(item, type);
  return E(f.in) - E(f.out);
}

}  // namespace YRKStockListItemTools_detail
using namespace YRKStockListItemTools_detail;

// An unknown row type gives nullopt, which a caller can tell from "--", the text for a known
// column without a value. Flow columns are fixed to type 0 here; other periods need the functions
// that take a type.
std::optional<std::string> stringByRowType(const YRKStockListItem& item, int32_t rowType) {
  switch (rowType) {
    case 0: return getStockNameString(item);
    case 1: return getZFString(item);
    case 2: return getVolString(item);
    case 3: return getAmountString(item, 0);
    case 4: return getNewPriceString(item);
    case 17: return getJEString(item, 0);
    case 25: return getSpeedUpStringUnit(item);
    case -27: return getZDString(item);
    case -28: return getHighPriceString(item);
    case -29: return getLowPriceString(item);
    case -36: return getLastClosePriceString(item);
    case -100: return getZFStringWithUnitEx(item);
    default: return std::nullopt;
  }
}

// Handles the same row types as stringByRowType, and a new case belongs in both. An unknown type
// gives white here, with nothing to tell the caller that the type was not recognised.
YRKListItemColor colorByRowType(const YRKStockListItem& item, int32_t rowType) {
  switch (rowType) {
    case 0: return getStockNameColor(item);
    case 1: return getZFColor(item);
    case 2: return getVolColor(item);
    case 3: return getAmountColor(item);
    case 4: return getNewPriceColor(item);
    case 17: return getJEColor(item, 0);
    case 25: return getSpeedUpColor(item);
    case -27: return getZDColor(item);
    case -28: return getHighPriceColor(item);
    case -29: return getLowPriceColor(item);
    case -36: return getLastClosePriceColor(item);
    case -100: return getZFColor(item);
    default: return C::white();
  }
}

std::string getStockCodeString(const YRKStockListItem& item) { return Code(item.code()); }
C getStockCodeColor(const YRKStockListItem&) { return theme(C::kCode); }
std::string getStockNameString(const YRKStockListItem& item) { return item.name(); }
C getStockNameColor(const YRKStockListItem&) { return theme(C::kText); }

// Without a latest price the last close is shown in its place: newprice 0 and lastclose 1050
// formats 1050. The colour function still gets the raw latest price, 0 included, and not this
// substitute.
std::string getNewPriceString(const YRKStockListItem& item) {
  return P(item.newprice() != 0 ? item.newprice() : item.lastclose(), item.decimal());
}
C getNewPriceColor(const YRKStockListItem& item) { return Ref(item.newprice(), item.lastclose()); }
std::string getLastClosePriceString(const YRKStockListItem& item) { return P(item.lastclose(), item.decimal()); }
C getLastClosePriceColor(const YRKStockListItem&) { return theme(C::kFlat); }
std::string getOpenPriceString(const YRKStockListItem& item) { return P(item.open(), item.decimal()); }
C getOpenPriceColor(const YRKStockListItem& item) { return Ref(item.newprice(), item.lastclose()); }
std::string getHighPriceString(const YRKStockListItem& item) { return P(item.high(), item.decimal()); }
// High and low are compared with the last close by their own values, not by the latest price, so
// the two cells of one row can differ in colour.
C getHighPriceColor(const YRKStockListItem& item) { return Ref(item.high(), item.lastclose()); }
std::string getLowPriceString(const YRKStockListItem& item) { return P(item.low(), item.decimal()); }
C getLowPriceColor(const YRKStockListItem& item) { return Ref(item.low(), item.lastclose()); }

std::string getAmountString(const YRKStockListItem& item, int type) { return A(flowsOf(item, type).amount); }
C getAmountColor(const YRKStockListItem&) { return theme(C::kVolume); }
std::string getVolString(const YRKStockListItem& item) { return V(item.volume()); }
C getVolColor(const YRKStockListItem&) { return theme(C::kVolume); }
std::string getSellVolString(const YRKStockListItem& item) { return V(item.sellVolume()); }
C getSellVolColor(const YRKStockListItem&) { return theme(C::kNegative); }
// Buy volume is not read from a field but derived as total minus sell volume: 1000 in total with
// 400 sold gives 600. The cast comes before the subtraction so that it is done in 64 bits.
std::string getBuyVolString(const YRKStockListItem& item) { return V(int64_t(item.volume()) - item.sellVolume()); }
C getBuyVolColor(const YRKStockListItem&) { return theme(C::kPositive); }
std::string getXSString(const YRKStockListItem& item) { return V(item.curVolume()); }
C getXSColor(const YRKStockListItem&) { return theme(C::kVolume); }

// A nonzero ratio is shown even on a row without a latest price, unlike the figures that use
// hundredthsWithPrice: 135 is formatted as 1.35. The price matters for a zero ratio alone, where
// it separates a real "0.00" from "--".
std::string getVolRatioString(const YRKStockListItem& item) {
  if (item.volumeRatio() != 0) return D(float(item.volumeRatio()) / 100.0f, 7, 2);
  return item.newprice() != 0 ? "0.00" : kNone;
}
C getVolRatioColor(const YRKStockListItem&) { return theme(C::kNeutral); }

std::string getHSString(const YRKStockListItem& item) {
  const int32_t t = item.turnover();
  // Rows of a nonzero type need a latest price: with one, zero turnover reads "0.00"; without one
  // the result is "--" whatever the turnover. Rows of type 0 ignore the price: zero is "--" and
  // anything else is formatted.
  if (item.type() != 0) {
    if (t == 0) return item.newprice() != 0 ? "0.00" : kNone;
    if (item.newprice() == 0) return kNone;
  } else if (t == 0) {
    return kNone;
  }
  // The stored turnover is in ten-thousandths and is passed on as a ratio, so 523 becomes 0.0523.
  return Pct(float(t) / 10000.0f, false);
}
C getHSColor(const YRKStockListItem&) { return theme(C::kNeutral); }

// The sources differ in scale and rules: the 7 and 30 day rates are divided by 100 and ignore the
// latest price, while the default goes through getHSString with its divisor of 10000 and its zero
// checks.
std::string getHSStringByType(const YRKStockListItem& item, int type) {
  if (type == 2) return getHS7DayString(item);
  if (type == 3) return getHS30DayString(item);
  return getHSString(item);
}
C getHSColorByType(const YRKStockListItem& item, int type) {
  if (type == 2) return getHS7DayColor(item);
  if (type == 3) return getHS30DayColor(item);
  return getHSColor(item);
}

std::string getSpeedUpString(const YRKStockListItem& item) { return hundredthsWithPrice(item, item.speedUp()); }
C getSpeedUpColor(const YRKStockListItem& item) { return Sign(item.speedUp()); }
// The unit is added after formatting, and just to text that is a number; otherwise a row without a
// price would read "--%". Text that is not a number is replaced by "--".
std::string getSpeedUpStringUnit(const YRKStockListItem& item) {
  std::string text = getSpeedUpString(item);
  return isNumber(text) ? text + "%" : std::string(kNone);
}
std::string getWBString(const YRKStockListItem& item) { return hundredthsWithPrice(item, item.weibi()); }
C getWBColor(const YRKStockListItem& item) { return Sign(item.weibi()); }
std::string getSYRatioString(const YRKStockListItem& item) { return hundredthsWithPrice(item, item.syRatio()); }
C getSYRatioColor(const YRKStockListItem&) { return theme(C::kNeutral); }
std::string getSJRatioString(const YRKStockListItem& item) { return hundredthsWithPrice(item, item.sjRatio()); }
C getSJRatioColor(const YRKStockListItem&) { return theme(C::kNeutral); }
std::string getSellOneString(const YRKStockListItem& item) { return V(item.sellOne()); }
C getSellOneColor(const YRKStockListItem&) { return theme(C::kVolume); }
std::string getBuyOneString(const YRKStockListItem& item) { return V(item.buyOne()); }
C getBuyOneColor(const YRKStockListItem&) { return theme(C::kVolume); }

// The 7 and 30 day figures are stored in hundredths and do not look at the latest price, so a row
// without one still shows them: 1234 is formatted as 12.34, and zero is formatted as a number.
std::string getZF7DayString(const YRKStockListItem& item) { return D(float(item.riseRate7()) / 100.0f, 7, 2); }
C getZF7DayColor(const YRKStockListItem& item) { return Sign(item.riseRate7()); }
std::string getHS7DayString(const YRKStockListItem& item) { return D(float(item.turnoverRate7()) / 100.0f, 7, 2); }
C getHS7DayColor(const YRKStockListItem&) { return theme(C::kVolume); }
std::string getZF30DayString(const YRKStockListItem& item) { return D(float(item.riseRate30()) / 100.0f, 7, 2); }
C getZF30DayColor(const YRKStockListItem& item) { return Sign(item.riseRate30()); }
std::string getHS30DayString(const YRKStockListItem& item) { return D(float(item.turnoverRate30()) / 100.0f, 7, 2); }
C getHS30DayColor(const YRKStockListItem&) { return theme(C::kVolume); }

// The DDX family is stored in thousandths, not hundredths like the rates above: 1500 is formatted
// as 1.5. No price check applies.
std::string getDDXString(const YRKStockListItem& item) { return D(float(item.ddx()) / 1000.0f, 8, 3); }
std::string getDDYString(const YRKStockListItem& item) { return D(float(item.ddy()) / 1000.0f, 8, 3); }
std::string getDDZString(const YRKStockListItem& item) { return D(float(item.ddz()) / 1000.0f, 8, 3); }
std::string getDDX60String(const YRKStockListItem& item) { return D(float(item.ddx60Days()) / 1000.0f, 8, 3); }
std::string getDDY60String(const YRKStockListItem& item) { return D(float(item.ddy60Days()) / 1000.0f, 8, 3); }
C getDDXColor(const YRKStockListItem&) { return theme(C::kNeutral); }
C getDDYColor(const YRKStockListItem&) { return theme(C::kNeutral); }
C getDDZColor(const YRKStockListItem&) { return theme(C::kNeutral); }
C getDDX60Color(const YRKStockListItem&) { return theme(C::kNeutral); }
C getDDY60Color(const YRKStockListItem&) { return theme(C::kNeutral); }
// This and getDDXRedNum print plain counts, so zero reads "0" and not "--".
std::string getDDXRedDayNum(const YRKStockListItem& item) { return std::to_string(int(item.ddx10DaysRiseNum())); }
C getDDXRedDayNumColor(const YRKStockListItem&) { return theme(C::kNeutral); }
std::string getDDXRedNum(const YRKStockListItem& item) { return std::to_string(int(item.ddx10DaysConitunedNum())); }
C getDDXRedNumColor(const YRKStockListItem&) { return theme(C::kNeutral); }

std::string getZFString(const YRKStockListItem& item) { return changePercent(item.newprice(), item.lastclose()); }

std::string getZFStringWithUnit(const YRKStockListItem& item) {
  const int64_t a = item.newprice(), b = item.lastclose();
  // Either price being zero gives "--" before any calculation. Row type -100 calls the Ex function
  // directly and so skips this check, leaving zero prices to changePercentWithUnit.
  if (a == 0 || b == 0) return kNone;
  return getZFStringWithUnitEx(item);
}

std::string getZFStringWithUnitEx(const YRKStockListItem& item) {
  return changePercentWithUnit(item.newprice(), item.lastclose());
}

C getZFColor(const YRKStockListItem& item) { return changeColor(item.newprice(), item.lastclose()); }

// The type numbers match those of flowsOf, but the spans do not share a name: type 2 takes the 7
// fields here and the 5 fields there. Any other type means the change against the last close.
std::string getZFStringByType(const YRKStockListItem& item, int type) {
  if (type == 2) return getZF7DayString(item);
  if (type == 3) return getZF30DayString(item);
  return getZFString(item);
}
C getZFColorByType(const YRKStockListItem& item, int type) {
  if (type == 2) return getZF7DayColor(item);
  if (type == 3) return getZF30DayColor(item);
  return getZFColor(item);
}

std::string getZFFString(const YRKStockListItem& item) {
  return amplitude(item.newprice(), item.high(), item.low(), item.lastclose());
}
C getZFFColor(const YRKStockListItem&) { return theme(C::kText); }

// Works out high minus low as a percentage of the last close without looking at the latest price,
// which getZFFString does pass on. High 1050, low 980 and last close 1000 give 70 * 100 / 1000 =
// 7.
std::string getZhenFuString(const YRKStockListItem& item) {
  const int64_t b = item.lastclose();
  float value = 0.0f;
  // A missing high or last close leaves the value at 0, which also keeps the division away from
  // zero. The difference is taken in 64 bits and made absolute, so the order of high and low does
  // not matter.
  if (item.high() > 0 && b != 0) value = float(std::llabs(int64_t(item.high()) - item.low())) * 100.0f / float(b);
  return NumberFormat::format_stringNoZeroWithFloatValuePrecision(value, 2);
}
C getZhenFuColor(const YRKStockListItem&) { return theme(C::kNeutral); }

std::string getZDString(const YRKStockListItem& item) {
  return changePrice(item.newprice(), item.lastclose(), item.decimal());
}
// Shares the percentage's colour, so the change in price and the change in percent cannot disagree
// within a row.
C getZDColor(const YRKStockListItem& item) { return getZFColor(item); }

std::string getJEString(const YRKStockListItem& item, int type) {
  const int64_t net = netFlow(item, type);
  // The minus sign is put on by hand and AExpanded gets the absolute value, so it never sees a
  // negative number. A net flow of zero has no sign.
  return net >= 0 ? AExpanded(net) : "-" + AExpanded(-net);
}
C getJEColor(const YRKStockListItem& item, int type) { return Net(netFlow(item, type)); }

// The share is unsigned, and the direction shows in the colour alone. If E yields 300 in, 500 out
// and an amount of 1000, the net is -200 and the ratio 0.2.
std::string getAmountPercentString(const YRKStockListItem& item, int type) {
  const int64_t net = netFlow(item, type);
  const int64_t amount = E(flowsOf(item, type).amount);
  // A zero amount is shown as a zero share and not as "--"; returning here also avoids dividing by
  // zero.
  if (amount == 0) return Pct(0.0f, true);
  return Pct(float(net < 0 ? -net : net) / float(amount < 0 ? -amount : amount), true);
}
C getAmountPercentColor(const YRKStockListItem& item, int type) { return Net(netFlow(item, type)); }

std::string getFlowInString(const YRKStockListItem& item, int type) { return A(flowsOf(item, type).in); }
// The side sets the colour, not the net flow: nonzero inflow is positive, nonzero outflow is
// negative, and zero on either side is neutral.
C getFlowInColor(const YRKStockListItem& item, int type) {
  return theme(flowsOf(item, type).in != 0 ? C::kPositive : C::kNeutral);
}
std::string getFlowOutString(const YRKStockListItem& item, int type) { return A(flowsOf(item, type).out); }
C getFlowOutColor(const YRKStockListItem& item, int type) {
  return theme(flowsOf(item, type).out != 0 ? C::kNegative : C::kNeutral);
}

std::string getSettlementString(const YRKStockListItem& item) { return P(item.settlement(), item.decimal()); }
C getSettlementColor(const YRKStockListItem& item) {
  // The reference is the previous settlement, or the last close where there is none: settlement
  // 3520 with ysettlement 0 and lastclose 3500 is compared with 3500.
  return Ref(item.settlement(), item.ysettlement() != 0 ? item.ysettlement() : item.lastclose());
}
std::string getYSettlementString(const YRKStockListItem& item) { return P(item.ysettlement(), item.decimal()); }
C getYSettlementColor(const YRKStockListItem&) { return theme(C::kFlat); }
std::string getPositionString(const YRKStockListItem& item) { return N(E(item.position())); }
C getPositionColor(const YRKStockListItem&) { return theme(C::kFlat); }

std::string getDayDiffString(const YRKStockListItem& item) {
  return openInterestChange(item.position(), item.yposition());
}
C getDayDiffColor(const YRKStockListItem& item) { return openInterestChangeColor(item.position(), item.yposition()); }

}  // namespace YRKStockListItemTools

namespace YRKStockPlateItemTool {

// This price goes with upPoint, its own precision field, and not with the plate row's decimal().
std::string getSubUpNewPrice(const YRKStockPlateItem& item) { return P(item.upNewPrice(), item.upPoint()); }

std::string getSubUpZf(const YRKStockPlateItem& item) {
  // Zero counts as no value here, whereas getPlateZFStringWithUnit formats a zero as a number.
  if (item.upZF() == 0) return kNone;
  return D(float(item.upZF()) / 100.0f, 7, 2) + "%";
}

// upZF is already a change, so it is compared with 0 and not with a last close. The plate's own
// latest price must be present, or the colour is flat whatever upZF holds.
C getSubUpZFColor(const YRKStockPlateItem& item) {
  return item.newprice() != 0 ? RefEx(item.upZF(), 0) : C::theme(C::kFlat);
}

}  // namespace YRKStockPlateItemTool

namespace YRKPlateItemInfoTools {

std::optional<std::string> stringByRowType(const YRKPlateItemInfo& item, int32_t rowType) {
  if (rowType == -101) return getLeadStockNameString(item);
  if (rowType == -102) return getPlateZFStringWithUnit(item);
  // The namespace must stay on this call: without it the name would resolve to this very function
  // and recurse without end. Row types unknown to both still come back as nullopt.
  return YRKStockListItemTools::stringByRowType(item, rowType);
}

YRKListItemColor colorByRowType(const YRKPlateItemInfo& item, int32_t rowType) {
  if (rowType == -101) return getLeadStockNameColor(item);
  if (rowType == -102) return getPlateZFColor(item);
  return YRKStockListItemTools::colorByRowType(item, rowType);
}

std::string getLeadStockNameString(const YRKPlateItemInfo& item) { return item.chengfenName(); }
C getLeadStockNameColor(const YRKPlateItemInfo&) { return C::theme(C::kText); }
// Uses chengfenBit for the precision, since the price belongs to another stock than the row
// itself.
std::string getChengFenNewPriceString(const YRKPlateItemInfo& item) {
  return P(item.chengfenNewPrice(), item.chengfenBit());
}
C getChengFenNewPriceColor(const YRKPlateItemInfo& item) { return RefEx(item.chengfenZF(), 0); }
std::string getChengFenZFStringWithUnit(const YRKPlateItemInfo& item) {
  // The check is on the chengfen price, not the plate's, so a plate row with its own price can
  // still show "--" here. A chengfenZF of 250 is formatted as 2.5 with "%" added.
  if (item.chengfenNewPrice() == 0) return kNone;
  return D(float(item.chengfenZF()) / 100.0f, 7, 2) + "%";
}
C getChengFenZFColor(const YRKPlateItemInfo& item) { return RefEx(item.chengfenZF(), 0); }
std::string getPlateZFStringWithUnit(const YRKPlateItemInfo& item) {
  return D(float(item.plantZF()) / 100.0f, 7, 2) + "%";
}
// The colour depends on the plate's latest price but the text does not: without a price the
// percentage is still shown, in the flat colour.
C getPlateZFColor(const YRKPlateItemInfo& item) {
  return item.newprice() != 0 ? RefEx(item.plantZF(), 0) : C::theme(C::kFlat);
}

}  // namespace YRKPlateItemInfoTools

}  // namespace yrk

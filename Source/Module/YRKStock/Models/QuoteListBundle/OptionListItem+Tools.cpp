/*
 * Turns the fields of one option row into display texts and matching colours. The text functions
 * pass raw integer fields, usually together with a count of decimals, to the shared formatters,
 * which also supply the placeholder for values that cannot be shown. The colour functions either
 * name a constant colour or compare two prices through Ref. No state is kept here and the item is
 * only read, so the calls need no order.
 */
#include "OptionListItem+Tools.h"

#include "YRKListItemFormat.h"

namespace yrk::OptionListItemTools {

using namespace YRKListItemFormat;
using C = YRKListItemColor;

namespace OptionListItemTools_detail {
// Ties the row's prices to the single decimals field bit(): a raw 12345 with 2 decimals stands for
// 123.45. The ratios further down must not go through here, because their decimals come from
// fields of their own.
std::string priceOf(const OptionListItem& item, int64_t price) { return P(price, item.bit()); }
// Held as a fixed colour rather than a theme id, so figures using it keep the same look after a
// theme change.
C ratioColor() { return C::rgb(255, 162, 0); }
}  // namespace OptionListItemTools_detail
using namespace OptionListItemTools_detail;

std::string getStockCodeString(const OptionListItem& item) { return Code(item.code()); }
C getStockCodeColor(const OptionListItem&) { return C::theme(C::kCode); }
// Cuts the text in front of the option-type letter. "m1901C2800" has no "P", so the "C" at index 5
// is used and "C2800" remains. The search for "P" comes first and wins wherever it stands, even
// behind a "C"; the match is case-sensitive. A name with neither letter, including an empty one,
// is returned unchanged.
std::string getStockNameString(const OptionListItem& item) {
  const std::string& name = item.name();
  size_t at = name.find('P');
  if (at == std::string::npos) at = name.find('C');
  return at == std::string::npos ? name : name.substr(at);
}
C getStockNameColor(const OptionListItem&) { return C::theme(C::kText); }
std::string getNewPriceString(const OptionListItem& item) { return priceOf(item, item.newprice()); }
C getNewPriceColor(const OptionListItem& item) { return Ref(item.newprice(), item.lastSettlement()); }
std::string getLastClosePriceString(const OptionListItem& item) { return priceOf(item, item.lastclose()); }
C getLastClosePriceColor(const OptionListItem&) { return C::theme(C::kFlat); }
std::string getOpenPriceString(const OptionListItem& item) { return priceOf(item, item.openPrice()); }
C getOpenPriceColor(const OptionListItem& item) { return Ref(item.newprice(), item.lastclose()); }
std::string getHighPriceString(const OptionListItem& item) { return priceOf(item, item.highPrice()); }
// High and low are judged against the previous close, the latest price against the last
// settlement. With a close of 100 and a settlement of 110, a price of 105 is therefore compared
// with 100 as the high but with 110 as the latest price.
C getHighColor(const OptionListItem& item) { return Ref(item.highPrice(), item.lastclose()); }
std::string getLowPriceString(const OptionListItem& item) { return priceOf(item, item.lowPrice()); }
C getLowPriceColor(const OptionListItem& item) { return Ref(item.lowPrice(), item.lastclose()); }
std::string getSellOneString(const OptionListItem& item) { return priceOf(item, item.sellone()); }
C getSellOneColor(const OptionListItem&) { return C::theme(C::kVolume); }
std::string getBuyOneString(const OptionListItem& item) { return priceOf(item, item.buyone()); }
C getBuyOneColor(const OptionListItem&) { return C::theme(C::kVolume); }
// The field goes in still packed because A does the expansion; expanding it here as well would
// expand it twice. The int argument has no influence on the text.
std::string getAmountString(const OptionListItem& item, int) { return A(item.amount()); }
C getAmountColor(const OptionListItem&) { return C::theme(C::kVolume); }
std::string getVolString(const OptionListItem& item) { return V(item.volume()); }
C getVolColor(const OptionListItem&) { return C::theme(C::kVolume); }
std::string getPositionString(const OptionListItem& item) { return N(item.position()); }
C getPositionColor(const OptionListItem&) { return C::theme(C::kFlat); }
std::string getSettlementString(const OptionListItem& item) { return V(item.settlement()); }
C getSettlementColor(const OptionListItem&) { return C::theme(C::kVolume); }
std::string getLastSettlementString(const OptionListItem& item) { return priceOf(item, item.lastSettlement()); }
C getLastSettlementColor(const OptionListItem&) { return C::theme(C::kVolume); }

// Value and decimals have to come from the same pair of fields: 2534 with 2 decimals stands for
// 25.34, whatever bit() says. A value of 0 gives the placeholder.
std::string getImpliedVolatilivityString(const OptionListItem& item) {
  return P(item.impliedVolatility(), item.impliedVolatilityBit());
}
C getImpliedVolatilivityColor(const OptionListItem&) { return ratioColor(); }
std::string getLeverageString(const OptionListItem& item) { return P(item.leverage(), item.leverageBit()); }
C getLeverageColor(const OptionListItem&) { return ratioColor(); }
std::string getPreminumRateString(const OptionListItem& item) { return P(item.premiumRate(), item.premiumRateBit()); }
C getPreminumRateColor(const OptionListItem&) { return ratioColor(); }
std::string getExecuteValueString(const OptionListItem& item) {
  return P(item.executeValue(), item.executeValueBit());
}
C getExecuteValueColor(const OptionListItem&) { return C::theme(C::kText); }
std::string getOptionValueString(const OptionListItem& item) { return P(item.optionValue(), item.optionValueBit()); }
C getOptionValueColor(const OptionListItem&) { return C::theme(C::kText); }
std::string getHistoryVolatilityString(const OptionListItem& item) {
  return P(item.historyVolatility(), item.historyVolatilityBit());
}
C getHistoryVolatilityColor(const OptionListItem&) { return C::theme(C::kText); }
std::string getRiskFreeInterestRateString(const OptionListItem& item) {
  return P(item.riskfreeInterest(), item.riskfreeInterestBit());
}
C getRiskFreeInterestRateColor(const OptionListItem&) { return C::theme(C::kText); }
// Written as a plain integer without the shared formatters, so 0 days shows as "0" and not as
// "--".
std::string getLeftExecuteDayString(const OptionListItem& item) { return std::to_string(item.executeDay()); }
C getLeftExecuteDayColor(const OptionListItem&) { return C::theme(C::kText); }

// A latest price of 105 on a close of 100 gives the ratio 0.05, shown as 5 percent. With a close
// of 0 the ratio falls back to 0 and the placeholder appears.
std::string getZFString(const OptionListItem& item) { return changePercent(item.newprice(), item.lastclose()); }
C getZFColor(const OptionListItem& item) {
  // A row without a latest price is settled here, before Ref could compare the 0 with the
  // settlement as if it were a real price.
  if (item.newprice() == 0) return C::theme(C::kFlat);
  return Ref(item.newprice(), item.lastSettlement());
}
std::string getZFStringWithUnit(const OptionListItem& item) {
  return changePercentWithUnit(item.newprice(), item.lastclose(), false);
}
std::string getZFStringWithUnitEx(const OptionListItem& item) {
  return changePercentWithUnit(item.newprice(), item.lastclose());
}
// The type argument is ignored in both ByType functions; they forward to the plain change percent
// and its colour.
std::string getZFStringByType(const OptionListItem& item, int) { return getZFString(item); }
C getZFColorByType(const OptionListItem& item, int) { return getZFColor(item); }
std::string getZFFString(const OptionListItem& item) {
  // The latest price only decides whether there is anything to show; the figure itself comes from
  // high, low and the previous close.
  return amplitude(item.newprice(), item.highPrice(), item.lowPrice(), item.lastclose());
}
C getZFFColor(const OptionListItem&) { return C::theme(C::kText); }
std::string getZDString(const OptionListItem& item) {
  return changePrice(item.newprice(), item.lastclose(), item.bit());
}
// Shares the colour of the change percent, so both change figures of a row look alike.
C getZDColor(const OptionListItem& item) { return getZFColor(item); }

}  // namespace yrk::OptionListItemTools

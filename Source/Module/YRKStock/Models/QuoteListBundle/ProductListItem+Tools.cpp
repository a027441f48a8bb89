/*
 * Turns the fields of one product row into display texts and colours, using the shared formatters.
 * Two small helpers choose the reference price: one serves the colours and the absolute change,
 * the other the change percent. Packed fields are expanded on the way to the formatter, either
 * here or inside the shared open-interest functions. Nothing is stored between calls, so they can
 * come in any order.
 */
#include "ProductListItem+Tools.h"

#include "YRKListItemFormat.h"
#include "YRKMarketCommonUtil.h"

namespace yrk::ProductListItemTools {

using namespace YRKListItemFormat;
using C = YRKListItemColor;

namespace ProductListItemTools_detail {
// Accepts a negative previous settlement as a real reference; only 0 counts as absent.
int64_t reference(const ProductListItem& item) {
  return item.ysettlement() != 0 ? item.ysettlement() : item.lastclose();
}
// Differs from reference() only for a negative settlement. The shared ratio is 0 for a reference
// below 1, which would blank the percentage. With a settlement of -50 and a close of 30, this
// returns 30 while reference() returns -50; a latest price of 40 then gives 10 / 30, about 33
// percent.
int64_t percentReference(const ProductListItem& item) {
  return item.ysettlement() > 0 ? item.ysettlement() : item.lastclose();
}
std::string priceOf(const ProductListItem& item, int64_t price) { return P(price, item.medain()); }
}  // namespace ProductListItemTools_detail
using namespace ProductListItemTools_detail;

std::string getBuyselPriceString(const ProductListItem& item) {
  const auto& book = item.buysellitems();
  // The size test must stand before the index, since book[9] needs ten entries. An entry that is
  // present but null also gives the placeholder.
  if (book.size() < 10 || !book[9]) return kNone;
  return priceOf(item, book[9]->price());
}
C getBuyselPriceColor(const ProductListItem&) { return C::theme(C::kFlat); }
std::string getAverageBuySelPriceString(const ProductListItem& item) {
  const auto& book = item.buysellitems();
  if (book.empty() || !book[0]) return kNone;
  return priceOf(item, book[0]->price());
}
C getAverageBuySelPriceColor(const ProductListItem&) { return C::theme(C::kFlat); }
std::string getProductCodeString(const ProductListItem& item) { return Code(item.code()); }
C getProductCodeColror(const ProductListItem&) { return C::theme(C::kCode); }
std::string getProductNameString(const ProductListItem& item) { return item.name(); }
C getProductNameColor(const ProductListItem&) { return C::theme(C::kText); }
std::string getNewPriceString(const ProductListItem& item) { return priceOf(item, item.newprice()); }
C getNewPriceColor(const ProductListItem& item) { return Ref(item.newprice(), reference(item)); }

std::string getZFString(const ProductListItem& item) { return changePercent(item.newprice(), percentReference(item)); }
C getZFColor(const ProductListItem& item) { return Ref(item.newprice(), reference(item)); }

std::string getZDString(const ProductListItem& item) {
  const int64_t a = item.newprice(), ref = reference(item);
  // The order matters: a row with neither price nor reference has 0 on both sides and must give
  // the placeholder, not "0.00".
  if (a == 0) return kNone;
  if (a == ref) return "0.00";
  // The signed difference goes to the formatter, so no minus is put in front here as changePrice
  // does, and the width is 6 instead of 8. For a price of 3500 and a reference of 3520 the value
  // passed is -20. A negative price passes 0 instead of a difference.
  return YRKMarketCommonUtil::FormatPriceLenDig(a < 1 ? 0 : a - ref, 6, item.medain());
}
C getZDColor(const ProductListItem& item) { return getZFColor(item); }

std::string getLastCloseString(const ProductListItem& item) { return priceOf(item, item.lastclose()); }
C getLastCloseColor(const ProductListItem&) { return C::theme(C::kFlat); }
std::string getVolumeString(const ProductListItem& item) { return V(item.volume()); }
std::string getVolString(const ProductListItem& item) { return V(item.volume()); }
C getVolumeColor(const ProductListItem&) { return C::theme(C::kVolume); }
std::string getHighPriceString(const ProductListItem& item) { return priceOf(item, item.highprice()); }
C getHighPriceColor(const ProductListItem& item) { return Ref(item.highprice(), reference(item)); }
std::string getLowPriceString(const ProductListItem& item) { return priceOf(item, item.lowprice()); }
C getLowPriceColor(const ProductListItem& item) { return Ref(item.lowprice(), reference(item)); }
std::string getOpenPriceString(const ProductListItem& item) { return priceOf(item, item.openprice()); }
C getOpenPriceColor(const ProductListItem& item) { return Ref(item.openprice(), reference(item)); }
// The amount is stored packed, so E has to run before N; formatting the raw field would print the
// packed bits as a number.
std::string getAmountString(const ProductListItem& item) { return N(E(item.amount())); }
C getAmountColor(const ProductListItem&) { return C::theme(C::kVolume); }
std::string getSettlementString(const ProductListItem& item) { return priceOf(item, item.settlement()); }
C getSettlementColor(const ProductListItem& item) { return Ref(item.settlement(), reference(item)); }
std::string getYSettlementString(const ProductListItem& item) { return priceOf(item, item.ysettlement()); }
C getYSettlementColor(const ProductListItem&) { return C::theme(C::kFlat); }
std::string getPositionString(const ProductListItem& item) { return N(E(item.position())); }
C getPositionColor(const ProductListItem&) { return C::theme(C::kFlat); }
std::string getDayDiffString(const ProductListItem& item) {
  // Both fields are passed still packed, because the shared function expands them itself. The same
  // holds for the colour below.
  return openInterestChange(item.position(), item.yposition());
}
C getDayDiffColor(const ProductListItem& item) { return openInterestChangeColor(item.position(), item.yposition()); }

}  // namespace yrk::ProductListItemTools

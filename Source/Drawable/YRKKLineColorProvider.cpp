/*
 * Turns the kinds and line numbers of a chart into colour ids and looks each id up in the current
 * theme. Most methods hand their code to colorAt, which uses it as a zero-based position in a
 * short id list; the others pick an id themselves and call themeColor. No colour is kept here, so
 * each call asks the theme that is current at that moment. The result is empty when there is no
 * theme, when the theme has no colour for the id, or when a code falls outside its list.
 */
#include "YRKKLineColorProvider.h"

#include <initializer_list>

#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace kline_color_provider_detail {

// The id at position `code` of the list; none for a code outside it.
std::optional<gfx::Color> colorAt(int64_t code, std::initializer_list<uint32_t> ids) {
  // The size is cast to a signed type so that the comparison stays signed. With three ids, codes 0
  // to 2 pass, while -1 and 3 give no colour.
  if (code < 0 || code >= int64_t(ids.size())) return std::nullopt;
  return YRKKLineColorProvider::themeColor(*(ids.begin() + code));
}

}  // namespace kline_color_provider_detail

// The ternary yields an empty optional for a missing theme, so callers need no separate theme
// check.
std::optional<gfx::Color> YRKKLineColorProvider::themeColor(uint32_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID) : std::nullopt;
}

std::optional<gfx::Color> YRKKLineColorProvider::colorForKLineType(int type) const {
  return kline_color_provider_detail::colorAt(type, {405, 407, 412});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForMALine(int64_t line) const {
  return themeColor(line >= 0 && line <= 5 ? uint32_t(40521 + line) : 40521);
}
// Has the first two ids of colorForKLineType but no third, so type 2 gives no colour here.
std::optional<gfx::Color> YRKKLineColorProvider::colorForVolumeType(int type) const {
  return kline_color_provider_detail::colorAt(type, {405, 407});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForMACDLineType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForMACDType(int type) const {
  return kline_color_provider_detail::colorAt(type, {404, 407});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForKDJType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502, 40503});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForRSIType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502, 40503});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForWRType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForBIASType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502, 40503});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForCCILine() const { return themeColor(40501); }
std::optional<gfx::Color> YRKKLineColorProvider::colorForDMAType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40501, 40502});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForBOLLType(int line) const {
  return kline_color_provider_detail::colorAt(line, {40502, 40501, 40503});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForPriceTip() const { return themeColor(40512); }
std::optional<gfx::Color> YRKKLineColorProvider::colorForDDX(int type) const {
  return kline_color_provider_detail::colorAt(type, {404, 407, 412});
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForDDZ(int part) const {
  return kline_color_provider_detail::colorAt(part, {40509, 40510});
}
// Any line other than 0 or 1, negative ones included, gets 40511, so no code is rejected.
std::optional<gfx::Color> YRKKLineColorProvider::colorForMAINMEM(int line) const {
  return themeColor(line == 0 ? 40509 : line == 1 ? 40510 : 40511);
}
std::optional<gfx::Color> YRKKLineColorProvider::colorForBS(int mark) const { return kline_color_provider_detail::colorAt(mark, {40506, 40507}); }
std::optional<gfx::Color> YRKKLineColorProvider::colorForExRigths() const { return themeColor(40508); }

}  // namespace yrk

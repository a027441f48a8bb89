#pragma once
// Text helpers: MD5, phone-number and containment tests, URL query parsing, amounts in Chinese
// units, percent encoding, and text measuring and drawing with a font (the attribute-based text
// engine; the older font-based engine is not needed here).
//
// Texts are UTF-8. Pure functions (any thread) except the drawing calls, which draw into the
// context they are given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"

namespace gfx {
class Context;
}

namespace yrk {

namespace NSString_Util {
// 32 lower-case hexadecimal digits of the MD5 of the UTF-8 bytes; none for an empty text.
std::optional<std::string> md5String(std::string_view text);
// The whole text is "1" followed by ten digits.
bool isValidPhoneNumber(std::string_view text);
// Both texts are non-empty and the first contains the second.
inline bool hasString(std::string_view text, std::string_view part) {
  return !text.empty() && !part.empty() && text.find(part) != std::string_view::npos;
}
// The pairs of the query after the first "?" (the whole text without one): split at "&", each
// piece at "="; a piece with at least two parts gives key = part 1, value = part 2, both
// percent-decoded as ASCII text (a pair that does not decode is dropped); later keys replace
// earlier ones. A dictionary of strings.
fnd::Value queryStringToDic(std::string_view text);
// The same for a bare query text: no "?" step and no decoding.
fnd::Value queryParamToDic(std::string_view text);
// The parameters of a command text ("...yrk_browser_url&goto=1&screen=136&url=..."), the one
// reading shared by everything that checks such a text and everything that acts on it: split at
// "&", each piece at its first "=" (a piece without "=" names nothing); the value is the rest of
// the piece, "=" included, as sent (not decoded). A name given twice makes the text ambiguous:
// none is answered then.
std::optional<fnd::Value> commandParameters(std::string_view text);
// Where the value of parameter `name` starts in `text` as commandParameters reads it; npos when
// it has none.
size_t commandParameterOffset(std::string_view text, std::string_view name);
// n = the text's integer value: above 99999999 "<n/1e8>亿" followed by "<r/1e4>万" when the
// remainder r is at least 10000; else "<n>元" below 10000, "<n/1e4>万" otherwise.
std::string cnNumber(std::string_view text);
}  // namespace NSString_Util

namespace NSString_URLEncode {
// UTF-8 percent encoding that also escapes every character of "!*'();:@&=+$,/?%#[]".
std::string encodeToPercentEscapeString(std::string_view text);
// "+" becomes " ", then escapes are decoded as UTF-8; none when they do not decode.
std::optional<std::string> decodeFromPercentEscapeString(std::string_view text);
}  // namespace NSString_URLEncode

namespace NSString_Adaptor {
// The size of the text on one line in the font, rounded up to whole points.
gfx::Size adaptorSizeWithFont(std::string_view text, const gfx::Font& font);
// The size of the text as a single line (cut to the size), rounded up.
gfx::Size adaptorSizeWithFontConstrainedToSize(std::string_view text, const gfx::Font& font, gfx::Size size);
// The size of the text wrapped within the size with the line-break mode, rounded up.
gfx::Size adaptorSizeWithFontConstrainedToSizeLineBreakMode(std::string_view text, const gfx::Font& font,
                                                             gfx::Size size, gfx::LineBreakMode mode);
void adaptorDrawAtPoint(gfx::Context& ctx, std::string_view text, gfx::Point point, const gfx::Font& font,
                        gfx::Color color);
void adaptorDrawInRect(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font,
                       gfx::Color color, gfx::LineBreakMode mode = gfx::LineBreakMode::WordWrap,
                       gfx::TextAlignment alignment = gfx::TextAlignment::Left);
// Measures within the rectangle's size, draws in a rectangle of full width and the measured
// height moved down by half the spare height, and answers the measured size.
gfx::Size adaptorDrawCenterInRect(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect,
                                  const gfx::Font& font, gfx::Color color,
                                  gfx::LineBreakMode mode = gfx::LineBreakMode::Clip,
                                  gfx::TextAlignment alignment = gfx::TextAlignment::Left);
}  // namespace NSString_Adaptor

namespace NSString_getTextSize {
// The zero size for anything that is not a text; otherwise adaptorSizeWithFont.
gfx::Size getTextSize(const fnd::Value& text, const gfx::Font& font);
}  // namespace NSString_getTextSize

namespace NSString_AttributeString {
// The whole text in "PingFangSC-Light" at the size, the colour, kern 0, line spacing 6, left
// alignment and breaks between characters.
gfx::AttributedString getAttributeWithFontSizeTextColor(std::string_view text, int32_t fontSize, gfx::Color color);
}  // namespace NSString_AttributeString

}  // namespace yrk

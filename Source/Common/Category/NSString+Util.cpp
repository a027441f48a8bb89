/*
 * Turns text into digests, dictionaries, amounts and sizes, and draws it, with much of the work
 * handed on to fnd, gfx and MD5Encoding. Two query readers build dictionaries from URL queries,
 * while command texts go through one shared walker, so the parameters found and the offsets
 * reported come from the same splitting. The measuring and drawing helpers forward to
 * gfx::measureText and gfx::drawText; centred drawing measures first, then draws. No state is kept
 * between calls.
 */
#include "NSString+Util.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Regex.h"
#include "Foundation/Url.h"
#include "Graphics/TextLayout.h"
#include "MD5Encoding.h"

namespace yrk {

namespace NSString_Util {

std::optional<std::string> md5String(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return MD5Encoding::md5EncodingToString(text);
}

bool isValidPhoneNumber(std::string_view text) {
  // The length test comes first, so text[0] is not read on an empty text. The size is in bytes, so
  // eleven full-width digits fail here, at three UTF-8 bytes each.
  if (text.size() != 11 || text[0] != '1') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

fnd::Value queryStringToDic(std::string_view text) {
  size_t question = text.find('?');
  if (question != std::string_view::npos) text = text.substr(question + 1);
  return fnd::queryDictionary(text, fnd::TextEncoding::Ascii);
}

fnd::Value queryParamToDic(std::string_view text) {
  fnd::Value dict = fnd::Value::dictionary();
  size_t start = 0;
  while (start <= text.size()) {
    size_t amp = text.find('&', start);
    std::string_view piece = text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    size_t eq = piece.find('=');
    if (eq != std::string_view::npos) {
      std::string_view value = piece.substr(eq + 1);
      // "b=c=d" gives the value "c": what follows a second "=" is cut off, while commandParameters
      // keeps it. Without a second "=", find answers npos and substr keeps the whole value.
      value = value.substr(0, value.find('='));
      dict.set(std::string(piece.substr(0, eq)), std::string(value));
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return dict;
}

namespace nsstring_util_detail {

// Calls `piece(name, valueOffset)` for every "&"-piece of `text` that holds "=".
template <class F>
void forEachCommandPiece(std::string_view text, F&& piece) {
  size_t start = 0;
  while (start <= text.size()) {
    // A missing "&" gives npos, which min turns into the text's end, so the last piece needs no
    // case of its own; start then becomes size + 1 and ends the loop.
    const size_t amp = std::min(text.find('&', start), text.size());
    const std::string_view part = text.substr(start, amp - start);
    if (const size_t eq = part.find('='); eq != std::string_view::npos) {
      // The callback gets the value's bounds as offsets into the whole text, the end excluded, and
      // stops the walk by returning false.
      if (!piece(part.substr(0, eq), start + eq + 1, amp)) return;
    }
    start = amp + 1;
  }
}

}  // namespace nsstring_util_detail

std::optional<fnd::Value> commandParameters(std::string_view text) {
  fnd::Value dict = fnd::Value::dictionary();
  bool repeated = false;
  nsstring_util_detail::forEachCommandPiece(text, [&](std::string_view name, size_t from, size_t to) {
    const std::string key(name);
    if (dict.hasKey(key)) {
      repeated = true;
      return false;
    }
    dict.set(key, std::string(text.substr(from, to - from)));
    return true;
  });
  if (repeated) return std::nullopt;
  return dict;
}

size_t commandParameterOffset(std::string_view text, std::string_view name) {
  size_t offset = std::string_view::npos;
  nsstring_util_detail::forEachCommandPiece(text, [&](std::string_view key, size_t from, size_t) {
    if (key != name) return true;
    // An empty last value, as in "e=", gives an offset equal to the text's size, which still
    // differs from npos.
    offset = from;
    return false;
  });
  return offset;
}

std::string cnNumber(std::string_view text) {
  // strtoll needs a terminated string, which a string_view does not promise, hence the copy. Text
  // that does not start with a number gives 0, and a value too large for long long is held at its
  // limit.
  long long n = std::strtoll(std::string(text).c_str(), nullptr, 10);
  if (n > 99999999) {
    std::string out = std::to_string(n / 100000000) + "亿";
    // 123456789 gives 1 and r = 23456789, so 2345 follows in the second unit; 100000500 leaves r =
    // 500, too little for that unit, and shows the first alone. The divisions cut off without
    // rounding.
    long long r = n % 100000000;
    if (r >= 10000) out += std::to_string(r / 10000) + "万";
    return out;
  }
  if (n < 10000) return std::to_string(n) + "元";
  return std::to_string(n / 10000) + "万";
}

}  // namespace NSString_Util

namespace NSString_URLEncode {

std::string encodeToPercentEscapeString(std::string_view text) {
  return fnd::percentEncode(text, fnd::kUrlFormValueEscapes);
}

std::optional<std::string> decodeFromPercentEscapeString(std::string_view text) {
  std::string spaced(text);
  // Done before decoding, so that an escaped plus, "%2B", still comes out as "+".
  for (char& c : spaced)
    if (c == '+') c = ' ';
  return fnd::percentDecode(spaced, fnd::TextEncoding::Utf8);
}

}  // namespace NSString_URLEncode

namespace NSString_Adaptor {

gfx::Size adaptorSizeWithFont(std::string_view text, const gfx::Font& font) {
  return gfx::measureText(text, font, {}, gfx::LineBreakMode::Clip, 1);
}

gfx::Size adaptorSizeWithFontConstrainedToSize(std::string_view text, const gfx::Font& font, gfx::Size size) {
  return gfx::measureText(text, font, size, gfx::LineBreakMode::Clip, 1);
}

gfx::Size adaptorSizeWithFontConstrainedToSizeLineBreakMode(std::string_view text, const gfx::Font& font,
                                                             gfx::Size size, gfx::LineBreakMode mode) {
  return gfx::measureText(text, font, size, mode);
}

void adaptorDrawAtPoint(gfx::Context& ctx, std::string_view text, gfx::Point point, const gfx::Font& font,
                        gfx::Color color) {
  gfx::drawText(ctx, text, point, font, color);
}

void adaptorDrawInRect(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font,
                       gfx::Color color, gfx::LineBreakMode mode, gfx::TextAlignment alignment) {
  gfx::drawText(ctx, text, rect, font, color, alignment, mode);
}

gfx::Size adaptorDrawCenterInRect(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect,
                                  const gfx::Font& font, gfx::Color color, gfx::LineBreakMode mode,
                                  gfx::TextAlignment alignment) {
  gfx::Size measured = adaptorSizeWithFontConstrainedToSizeLineBreakMode(text, font, rect.size, mode);
  // A rectangle 40 high with text measured at 20 gives a box that starts 10 lower. The width stays
  // the rectangle's, so the alignment still has the full line to work in.
  gfx::Rect box{rect.origin.x, rect.origin.y + (rect.size.height - measured.height) / 2, rect.size.width,
                measured.height};
  adaptorDrawInRect(ctx, text, box, font, color, mode, alignment);
  return measured;
}

}  // namespace NSString_Adaptor

namespace NSString_getTextSize {

gfx::Size getTextSize(const fnd::Value& text, const gfx::Font& font) {
  if (!text.isString()) return gfx::Size::zero();
  return NSString_Adaptor::adaptorSizeWithFont(text.str(), font);
}

}  // namespace NSString_getTextSize

namespace NSString_AttributeString {

gfx::AttributedString getAttributeWithFontSizeTextColor(std::string_view text, int32_t fontSize, gfx::Color color) {
  gfx::TextAttributes attributes;
  attributes.font = gfx::Font::font("PingFangSC-Light", fontSize);
  attributes.foregroundColor = color;
  attributes.kern = 0;
  gfx::ParagraphStyle style;
  style.lineSpacing = 6;
  style.alignment = gfx::TextAlignment::Left;
  style.lineBreakMode = gfx::LineBreakMode::CharWrap;
  attributes.paragraphStyle = style;
  return gfx::AttributedString(text, attributes);
}

}  // namespace NSString_AttributeString

}  // namespace yrk

/*
 * Puts a text interface on the Base64 codec: the encoders view the string's bytes in place and
 * pass them to Base64::encode, and the decoders share the lenient decoder. Only the way back to
 * text can fail, since decoded bytes need not be UTF-8.
 */
#include "Base64Additions.h"

#include "Base64.h"
#include "Foundation/Text.h"

#include <algorithm>

namespace yrk::Base64Additions {

namespace {

std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string base64StringFromData(std::span<const uint8_t> data, int64_t /*length*/) {
  return Base64::encode(data, false);
}

std::string base64EncodedString(std::string_view text) { return Base64::encode(bytesOf(text), true); }

std::string stringWithBase64EncodedString(std::string_view text) { return base64EncodedString(text); }

fnd::Bytes base64DecodedData(std::string_view base64) { return Base64::dataFromBase64String(base64); }

std::optional<std::string> base64DecodedString(std::string_view base64) {
  const fnd::Bytes bytes = Base64::dataFromBase64String(base64);
  // Cutting before the UTF-8 check keeps bytes after the zero from failing it.
  const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  std::string text(bytes.begin(), end);
  if (!fnd::text::isValidUtf8(text)) return std::nullopt;
  return text;
}

std::optional<std::string> stringWithBase64DecodedString(std::string_view base64) {
  return base64DecodedString(base64);
}

}  // namespace yrk::Base64Additions

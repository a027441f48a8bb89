/*
 * Turns an empty text into nullopt and leaves other texts to MD5Encoding.
 */
#include "MD5Additions.h"

#include "MD5Encoding.h"

namespace yrk::MD5Additions {

std::optional<std::string> md5Encoding(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return MD5Encoding::md5EncodingToString(text);
}

}  // namespace yrk::MD5Additions

#pragma once
// MD5Additions: the MD5 helper on texts.

#include <optional>
#include <string>
#include <string_view>

namespace yrk::MD5Additions {

// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits; nullopt for the
// empty text (unlike MD5Encoding::md5EncodingToString, which digests it).
std::optional<std::string> md5Encoding(std::string_view text);

}  // namespace yrk::MD5Additions

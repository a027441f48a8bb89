#pragma once
// Base64Additions: the Base64 helpers on texts. Texts are UTF-8. The encoders and the lenient
// decoder are those of Base64.h; base64StringFromData is the flavour without line breaks that
// the protocols send.
//
// All functions are stateless and callable from any thread.

#include "Foundation/Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yrk::Base64Additions {

// Base64 of the whole data without line breaks, "=" padded; the empty text for empty data.
// `length` is not used: the whole data is encoded.
std::string base64StringFromData(std::span<const uint8_t> data, int64_t length);

// The text's UTF-8 bytes in Base64 with line breaks.
std::string base64EncodedString(std::string_view text);
// Despite its name: the Base64 encoding (with line breaks) of the text.
std::string stringWithBase64EncodedString(std::string_view text);

// The decoded bytes of a Base64 text.
fnd::Bytes base64DecodedData(std::string_view base64);
// The decoded bytes read as UTF-8 text, up to the first zero byte or the end; nullopt when those
// bytes are not valid UTF-8.
std::optional<std::string> base64DecodedString(std::string_view base64);
std::optional<std::string> stringWithBase64DecodedString(std::string_view base64);

}  // namespace yrk::Base64Additions

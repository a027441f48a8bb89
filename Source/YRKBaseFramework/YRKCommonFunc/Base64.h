#pragma once
// Base64: the Base64 helpers on byte data. Standard alphabet of RFC 4648 ("A"-"Z", "a"-"z",
// "0"-"9", "+", "/") with "=" padding.
//
// Two encoders: the plain one (Base64Additions::base64StringFromData, no line breaks) and the
// one with line breaks used here: after every 48 input bytes (64 output characters) comes
// "\r\n", except after the last group of an input whose length is a multiple of 48.
//
// The decoder is lenient: it takes the text four alphabet characters at a time and skips every
// other byte (line breaks, spaces, "=", anything of 0x80 or above) wherever it stands. A
// complete group gives three bytes; at the end two leftover characters give one byte, three give
// two, and a single one gives nothing. So decoding never fails: text that is not Base64 decodes
// to whatever alphabet characters it holds.
//
// All functions are stateless and callable from any thread.

#include "Foundation/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace yrk::Base64 {

// The bytes in Base64 with line breaks, as ASCII text.
std::string base64EncodedString(std::span<const uint8_t> data);
// The Base64 encoding (with line breaks) of the text's UTF-8 bytes, as data.
fnd::Bytes base64DataFromString(std::string_view text);
// The decoded bytes of a Base64 text (its bytes taken as ASCII).
fnd::Bytes dataFromBase64String(std::string_view base64);
// The decoded bytes of Base64 text held as data.
fnd::Bytes dataFromBase64Data(std::span<const uint8_t> base64);

// The encoder both flavours share: standard alphabet, "=" padded, with or without line breaks.
std::string encode(std::span<const uint8_t> data, bool lineBreaks);

}  // namespace yrk::Base64

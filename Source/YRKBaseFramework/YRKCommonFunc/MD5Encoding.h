#pragma once
// MD5Encoding: MD5 digests (RFC 1321) of texts and data. A text's digest is that of its UTF-8
// bytes. The digests serve as identifiers and keys of the protocols (the web envelope's
// decryption key is the digest of the session key text), so they are never logged.
//
// Class operations only; stateless and callable from any thread.

#include "Foundation/Value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace yrk {

class MD5Encoding {
 public:
  static constexpr size_t kDigestLength = 16;

  // Writes the 16-byte digest of the text into `output`.
  static void md5EncodingOutput(std::string_view text, std::span<uint8_t, kDigestLength> output);
  // The 16-byte digest of the data.
  static fnd::Bytes md5Encoding(std::span<const uint8_t> data);
  // The 16-byte digest of the text.
  static fnd::Bytes md5EncodingToData(std::string_view text);
  // The digest of the text as 32 lower-case hexadecimal digits (also for the empty text:
  // "d41d8cd98f00b204e9800998ecf8427e").
  static std::string md5EncodingToString(std::string_view text);
};

}  // namespace yrk

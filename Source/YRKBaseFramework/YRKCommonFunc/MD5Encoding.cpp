/*
 * Computes the digests through CryptoPrimitives; the text forms first turn the text into bytes,
 * and the hexadecimal form builds on the data form.
 */
#include "MD5Encoding.h"

#include "CryptoPrimitives.h"

#include <algorithm>

namespace yrk {

void MD5Encoding::md5EncodingOutput(std::string_view text, std::span<uint8_t, kDigestLength> output) {
  const fnd::Bytes digest = CryptoPrimitives::md5(CryptoPrimitives::bytesOf(text));
  // Zeroing first and copying the shorter of both lengths defines all 16 output bytes without
  // overrunning either buffer.
  std::fill(output.begin(), output.end(), uint8_t{0});
  std::copy_n(digest.begin(), std::min(digest.size(), output.size()), output.begin());
}

fnd::Bytes MD5Encoding::md5Encoding(std::span<const uint8_t> data) { return CryptoPrimitives::md5(data); }

fnd::Bytes MD5Encoding::md5EncodingToData(std::string_view text) {
  return CryptoPrimitives::md5(CryptoPrimitives::bytesOf(text));
}

std::string MD5Encoding::md5EncodingToString(std::string_view text) {
  return CryptoPrimitives::hexString(md5EncodingToData(text));
}

}  // namespace yrk

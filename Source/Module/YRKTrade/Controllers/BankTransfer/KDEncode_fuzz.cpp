// Fuzz target of the password-encoding kit as the transfer pages call it: any password text and
// key (split at the first zero byte) at level 6. Besides memory safety: an answer is "KD6" and two
// hex digits per byte of the source, never longer than the kit's buffer (twice the source, at
// least 32, plus one); a source over 64 bytes or an empty key has no answer.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "WTTransferPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string source = input.substr(0, split);
  const std::string key = split == std::string::npos ? "736158" : input.substr(split + 1);
  auto encoded = yrk::KDEncode::encode(6, source, key);
  if (source.size() > 64 || key.empty()) {
    if (encoded) std::abort();
    return 0;
  }
  if (!encoded || encoded->rfind("KD6", 0) != 0) std::abort();
  const size_t body = encoded->size() - 3;
  if (body != 2 * source.size() || body + 1 > std::max<size_t>(2 * source.size(), 32) + 1) std::abort();
  for (size_t i = 3; i < encoded->size(); ++i) {
    const char c = (*encoded)[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) std::abort();
  }
  return 0;
}

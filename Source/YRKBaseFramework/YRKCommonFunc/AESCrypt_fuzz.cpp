// Fuzz target for the decode paths: Base64 text from outside -> bytes -> AES decryption in every
// mode and key length -> text. Besides memory safety it checks the round trips: what the
// encoders produce decodes back to the same bytes, and what was decrypted encrypts back to the
// cipher text.
//
// Input: byte 0 = options word and key length choice, bytes 1-32 = key, the rest = Base64 text.

#include "AESCrypt.h"
#include "Base64.h"
#include "Base64Additions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using fnd::Bytes;
using yrk::AESCrypt;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 33) return 0;
  const uint8_t choice = bytes[0];
  const Bytes key(bytes + 1, bytes + 33);
  const std::string text(reinterpret_cast<const char*>(bytes + 33), size - 33);

  // Base64: decoding never fails, and both encodings of the result decode to it again.
  const Bytes decoded = yrk::Base64::dataFromBase64String(text);
  check(decoded.size() <= text.size());
  check(yrk::Base64::dataFromBase64String(yrk::Base64Additions::base64StringFromData(decoded, 0)) == decoded);
  check(yrk::Base64::dataFromBase64String(yrk::Base64::base64EncodedString(decoded)) == decoded);
  yrk::Base64Additions::base64DecodedString(text);

  // AES in the chosen mode and key length; a successful decryption encrypts back.
  const uint32_t options = choice & 3u;
  const int64_t keyLength = (choice >> 2 & 3) == 0 ? 16 : (choice >> 2 & 3) == 1 ? 24 : 32;
  const auto plain = AESCrypt::decryptDataWithByteKeyPasswordPaddingModeKeyBitType(decoded, key, options, keyLength);
  if (plain) {
    check(plain->size() <= decoded.size());
    check(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(*plain, key, options, keyLength) ==
          decoded);
  }

  // The text forms over the same input.
  const std::string_view password(reinterpret_cast<const char*>(key.data()), 16);
  AESCrypt::decrypt(text, password);
  AESCrypt::decryptWithByteKey(text, key);
  const auto zeroPadded = AESCrypt::AES128Decrypt(decoded, "0123456789abcdef");
  if (zeroPadded) check(zeroPadded->find('\0') == std::string::npos);
  return 0;
}

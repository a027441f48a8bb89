/*
 * Offers AES under byte keys, password texts and Base64 text, nearly all of it as thin layers over
 * one helper. The byte-data forms end in run, which checks the key and cuts it to length; the
 * password and Base64 forms convert their arguments and results around them. The zero-padded forms
 * bypass run: they check the key text's length themselves and call CryptoPrimitives::aes directly.
 * A nullopt from a lower layer passes unchanged through utf8Text and base64Of.
 */
#include "AESCrypt.h"

#include "Base64.h"
#include "Base64Additions.h"
#include "CryptoPrimitives.h"
#include "Foundation/Text.h"

#include <openssl/crypto.h>

namespace yrk {

namespace {

using Op = CryptoPrimitives::AESOperation;

std::span<const uint8_t> bytesOf(std::string_view text) { return CryptoPrimitives::bytesOf(text); }

std::optional<fnd::Bytes> run(Op op, std::span<const uint8_t> data, AESCrypt::ByteKey key, uint32_t options,
                              int64_t keyLength) {
  // This test comes before the casts below, so a negative length never turns into a huge size_t.
  if (keyLength != 16 && keyLength != 24 && keyLength != 32) return std::nullopt;
  // Keeps first() within the span, since asking it for more than the size is undefined. A 20-byte
  // key works with length 16 but gives nullopt with length 24.
  if (key.data() == nullptr || key.size() < static_cast<size_t>(keyLength)) return std::nullopt;
  return CryptoPrimitives::aes(op, data, key.first(static_cast<size_t>(keyLength)), {}, options);
}

std::optional<std::string> utf8Text(std::optional<fnd::Bytes> bytes) {
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // Clears the decrypted buffer once it has been copied; a plain memset on a buffer about to be
  // freed could be optimised away. It comes before the UTF-8 check so that it runs on either
  // outcome.
  OPENSSL_cleanse(bytes->data(), bytes->size());
  if (!fnd::text::isValidUtf8(text)) return std::nullopt;
  return text;
}

std::optional<std::string> base64Of(const std::optional<fnd::Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return Base64Additions::base64StringFromData(*bytes, static_cast<int64_t>(bytes->size()));
}

// The input followed by 1 to 16 zero bytes, up to a whole number of blocks.
fnd::Bytes zeroPadded(std::span<const uint8_t> data) {
  const size_t block = CryptoPrimitives::kAESBlockSize;
  fnd::Bytes padded(data.begin(), data.end());
  // The + 1 applies even to whole blocks: 5 bytes become 16, 16 become (16 / 16 + 1) * 16 = 32,
  // and empty data becomes one block of zeros.
  padded.resize((data.size() / block + 1) * block, 0);
  return padded;
}

}  // namespace

// ---- byte data under a byte key ----

std::optional<fnd::Bytes> AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(
    std::span<const uint8_t> data, ByteKey key, uint32_t paddingMode, int64_t keyBitType) {
  return run(Op::Encrypt, data, key, paddingMode, keyBitType);
}

std::optional<fnd::Bytes> AESCrypt::decryptDataWithByteKeyPasswordPaddingModeKeyBitType(
    std::span<const uint8_t> data, ByteKey key, uint32_t paddingMode, int64_t keyBitType) {
  return run(Op::Decrypt, data, key, paddingMode, keyBitType);
}

std::optional<fnd::Bytes> AESCrypt::encryptByteDataWithByteKeyPasswordPaddingMode(std::span<const uint8_t> data,
                                                                                 ByteKey key, uint32_t paddingMode) {
  return run(Op::Encrypt, data, key, paddingMode, kDefaultKeyBitType);
}

std::optional<fnd::Bytes> AESCrypt::decryptDataWithByteKeyPasswordPaddingMode(std::span<const uint8_t> data,
                                                                             ByteKey key, uint32_t paddingMode) {
  return run(Op::Decrypt, data, key, paddingMode, kDefaultKeyBitType);
}

std::optional<fnd::Bytes> AESCrypt::encryptByteDataWithByteKeyPassword(std::span<const uint8_t> data, ByteKey key) {
  return run(Op::Encrypt, data, key, kDefaultPaddingMode, kDefaultKeyBitType);
}

std::optional<fnd::Bytes> AESCrypt::decryptDataWithByteKeyPassword(std::span<const uint8_t> data, ByteKey key) {
  return run(Op::Decrypt, data, key, kDefaultPaddingMode, kDefaultKeyBitType);
}

// ---- texts and passwords ----

std::optional<fnd::Bytes> AESCrypt::encryptDataWithByteKey(std::string_view text, ByteKey key) {
  return encryptByteDataWithByteKeyPassword(bytesOf(text), key);
}

std::optional<fnd::Bytes> AESCrypt::encryptByteData(std::span<const uint8_t> data, std::string_view password) {
  // The password needs at least 16 UTF-8 bytes, otherwise the result is nullopt. Bytes after the
  // 16th have no effect, so two passwords that share their first 16 bytes encrypt alike.
  return encryptByteDataWithByteKeyPassword(data, bytesOf(password));
}

std::optional<fnd::Bytes> AESCrypt::decryptData(std::span<const uint8_t> data, std::string_view password) {
  return decryptDataWithByteKeyPassword(data, bytesOf(password));
}

std::optional<fnd::Bytes> AESCrypt::encryptData(std::string_view text, std::string_view password) {
  return encryptDataWithByteKey(text, bytesOf(password));
}

// ---- Base64 forms ----

std::optional<std::string> AESCrypt::encrypt(std::string_view text, std::string_view password) {
  // PKCS #7 adds a whole block to a text of 16 bytes, so it encrypts to 32 bytes and returns as 44
  // Base64 characters.
  return base64Of(encryptData(text, password));
}

std::optional<std::string> AESCrypt::encryptWithByteData(std::span<const uint8_t> data, std::string_view password) {
  return base64Of(encryptByteData(data, password));
}

std::optional<std::string> AESCrypt::encryptWithByteKey(std::string_view text, ByteKey key) {
  return base64Of(encryptDataWithByteKey(text, key));
}

std::optional<std::string> AESCrypt::decrypt(std::string_view base64, std::string_view password) {
  // The decoded temporary lives until the end of the full expression, so the span taken of it
  // stays valid while decryptData runs.
  return utf8Text(decryptData(Base64::dataFromBase64String(base64), password));
}

std::optional<std::string> AESCrypt::decryptWithByteKey(std::string_view base64, ByteKey key) {
  return utf8Text(decryptDataWithByteKeyPassword(Base64::dataFromBase64String(base64), key));
}

// ---- zero-padded forms ----

bool AESCrypt::validKey(std::string_view key) { return fnd::text::utf16Length(key) == 16; }

bool AESCrypt::valid256Key(std::string_view key) { return fnd::text::utf16Length(key) == 32; }

std::optional<fnd::Bytes> AESCrypt::AES128Encrypt(std::span<const uint8_t> data, std::string_view key) {
  if (!validKey(key)) return std::nullopt;
  // 16 characters are at least 16 UTF-8 bytes; the first 16 are key and initialisation vector.
  const auto keyBytes = bytesOf(key).first(16);
  fnd::Bytes padded = zeroPadded(data);
  // Options 0 mean CBC without padding, which accepts whole blocks only; zeroPadded has already
  // ensured that.
  auto out = CryptoPrimitives::aes(Op::Encrypt, padded, keyBytes, keyBytes, 0);
  OPENSSL_cleanse(padded.data(), padded.size());
  return out;
}

std::optional<fnd::Bytes> AESCrypt::AES256Encrypt(std::span<const uint8_t> data, std::string_view key) {
  if (!valid256Key(key)) return std::nullopt;
  fnd::Bytes padded = zeroPadded(data);
  // The key check counts UTF-16 units while first(32) counts UTF-8 bytes. Each unit takes at least
  // one byte, so 32 are present; with 32 characters of three bytes each, only the first 32 of 96
  // bytes form the key.
  auto out = CryptoPrimitives::aes(Op::Encrypt, padded, bytesOf(key).first(32), {}, kECBMode);
  OPENSSL_cleanse(padded.data(), padded.size());
  return out;
}

std::optional<std::string> AESCrypt::AES128Decrypt(std::span<const uint8_t> data, std::string_view key) {
  if (!validKey(key)) return std::nullopt;
  const auto keyBytes = bytesOf(key).first(16);
  // The padding zeros are still in the text here, as a zero byte is valid UTF-8, and
  // processDecodedString cuts them off. A zero byte inside the original data ends the result there
  // too.
  const auto text = utf8Text(CryptoPrimitives::aes(Op::Decrypt, data, keyBytes, keyBytes, 0));
  if (!text) return std::nullopt;
  return processDecodedString(*text);
}

std::optional<std::string> AESCrypt::processDecodedString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Without a zero character find gives npos and the whole text is kept. A text that starts with
  // one yields an empty string, not nullopt, so encrypted empty data decrypts to an empty text.
  return std::string(text.substr(0, text.find('\0')));
}

std::string AESCrypt::generate32ByteAESKey() {
  static constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string key;
  key.reserve(32);
  for (int i = 0; i < 32; ++i) {
    // 10 digits and 2 * 26 letters make 62; the bound leaves out the array's terminating zero.
    const auto pick = CryptoPrimitives::randomUniform(62);
    // A failure midway drops the characters drawn so far, so a caller never gets a shortened key.
    if (!pick) return {};
    key.push_back(kCharacters[*pick]);
  }
  return key;
}

}  // namespace yrk

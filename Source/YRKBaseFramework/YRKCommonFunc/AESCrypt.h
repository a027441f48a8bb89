#pragma once
// AESCrypt: AES encryption and decryption in the forms the protocols use. The class holds no
// key: every key comes from the caller.
//
// - The options word (`paddingMode`): bit 0 = PKCS #7 padding, bit 1 = ECB mode; with bit 1
//   clear the mode is CBC with an all-zero initialisation vector. 3 (ECB + PKCS #7) is the
//   default of the short forms.
// - The key length (`keyBitType`, in bytes despite its name): 16 (AES-128) by default; 24 and
//   32 are accepted too. A byte key supplies at least that many bytes, of which the first
//   `keyBitType` are used; a null or shorter key, or another length, gives nullopt.
// - Password arguments are texts whose UTF-8 bytes are the key.
// - AES128Encrypt / AES256Encrypt pad with zeros (1 to 16 zero bytes, always at least one) and
//   take a key text of exactly 16 / 32 characters; AES128 runs CBC with the key bytes also as
//   the initialisation vector, AES256 runs ECB.
// - Text results are the plain bytes read as UTF-8: nullopt when they are not valid UTF-8 (what
//   a wrong key usually yields).
//
// Class operations only; stateless and callable from any thread. Every failure answers
// nullopt; nothing is logged or thrown.

#include "Foundation/Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yrk {

class AESCrypt {
 public:
  using ByteKey = std::span<const uint8_t>;

  static constexpr uint32_t kPKCS7Padding = 1;
  static constexpr uint32_t kECBMode = 2;
  static constexpr uint32_t kDefaultPaddingMode = kPKCS7Padding | kECBMode;
  static constexpr int64_t kDefaultKeyBitType = 16;

  // ---- byte data under a byte key ----
  // Encryption of the data (CBC runs with a zero initialisation vector). Without padding the
  // data must be a whole number of 16-byte blocks.
  static std::optional<fnd::Bytes> encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(
      std::span<const uint8_t> data, ByteKey key, uint32_t paddingMode, int64_t keyBitType);
  static std::optional<fnd::Bytes> decryptDataWithByteKeyPasswordPaddingModeKeyBitType(
      std::span<const uint8_t> data, ByteKey key, uint32_t paddingMode, int64_t keyBitType);
  // The same with key length 16.
  static std::optional<fnd::Bytes> encryptByteDataWithByteKeyPasswordPaddingMode(std::span<const uint8_t> data,
                                                                                ByteKey key, uint32_t paddingMode);
  static std::optional<fnd::Bytes> decryptDataWithByteKeyPasswordPaddingMode(std::span<const uint8_t> data,
                                                                            ByteKey key, uint32_t paddingMode);
  // The same with options 3 (AES-128, ECB, PKCS #7).
  static std::optional<fnd::Bytes> encryptByteDataWithByteKeyPassword(std::span<const uint8_t> data, ByteKey key);
  static std::optional<fnd::Bytes> decryptDataWithByteKeyPassword(std::span<const uint8_t> data, ByteKey key);

  // ---- texts and passwords (AES-128, ECB, PKCS #7) ----
  // The text's UTF-8 bytes under a byte key.
  static std::optional<fnd::Bytes> encryptDataWithByteKey(std::string_view text, ByteKey key);
  // Data under a password.
  static std::optional<fnd::Bytes> encryptByteData(std::span<const uint8_t> data, std::string_view password);
  static std::optional<fnd::Bytes> decryptData(std::span<const uint8_t> data, std::string_view password);
  // A text under a password.
  static std::optional<fnd::Bytes> encryptData(std::string_view text, std::string_view password);

  // ---- Base64 forms (Base64 without line breaks) ----
  static std::optional<std::string> encrypt(std::string_view text, std::string_view password);
  static std::optional<std::string> encryptWithByteData(std::span<const uint8_t> data, std::string_view password);
  static std::optional<std::string> encryptWithByteKey(std::string_view text, ByteKey key);
  // Base64 text -> decrypted UTF-8 text.
  static std::optional<std::string> decrypt(std::string_view base64, std::string_view password);
  static std::optional<std::string> decryptWithByteKey(std::string_view base64, ByteKey key);

  // ---- zero-padded forms under a key text ----
  // True when the key is exactly 16 / 32 characters long (UTF-16 units, as the platform counts).
  static bool validKey(std::string_view key);
  static bool valid256Key(std::string_view key);
  // AES-128-CBC, the key's bytes also as the initialisation vector, zero padding; raw bytes.
  static std::optional<fnd::Bytes> AES128Encrypt(std::span<const uint8_t> data, std::string_view key);
  // AES-256-ECB with zero padding; raw bytes.
  static std::optional<fnd::Bytes> AES256Encrypt(std::span<const uint8_t> data, std::string_view key);
  // AES-128-CBC decryption with the key as initialisation vector and no padding removal; the
  // plain bytes as UTF-8 text cut at the first zero byte (processDecodedString).
  static std::optional<std::string> AES128Decrypt(std::span<const uint8_t> data, std::string_view key);
  // The text up to its first zero character; nullopt for an empty text.
  static std::optional<std::string> processDecodedString(std::string_view text);

  // A new key of 32 characters drawn uniformly from "0"-"9", "a"-"z", "A"-"Z" with the system's
  // cryptographic random source; the empty text when the source fails.
  static std::string generate32ByteAESKey();
};

}  // namespace yrk

#pragma once
// CryptoPrimitives: the cipher, digest and random primitives under the crypto helpers of this
// library and the protocol layers: AES in ECB or CBC mode with or without PKCS #7 padding, MD5,
// SHA-1 and SHA-256 digests, HMAC over them, lower-case hexadecimal text and the system's
// cryptographic random source. OpenSSL's libcrypto does the work; none of it shows here.
//
// Stateless and callable from any thread. Failures answer nullopt, an empty result or false;
// nothing is logged or thrown, and no key, digest or plain text is written anywhere.

#include "Foundation/Value.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yrk {

class CryptoPrimitives {
 public:
  static constexpr size_t kAESBlockSize = 16;

  // AES option bits, the same as the options word of AESCrypt: bit 0 = PKCS #7 padding,
  // bit 1 = ECB mode (clear: CBC). Other bits are ignored.
  static constexpr uint32_t kPKCS7Padding = 1;
  static constexpr uint32_t kECBMode = 2;

  enum class AESOperation { Encrypt, Decrypt };
  enum class DigestKind { MD5, SHA1, SHA256 };

  // AES with a key of exactly 16, 24 or 32 bytes (AES-128/192/256). The initialisation vector
  // is used in CBC mode only: empty means all zeros, otherwise it must be 16 bytes. Without
  // padding the input must be a whole number of blocks (the empty input gives the empty
  // output); decryption with padding fails on an empty input, a partial block or bad padding.
  // nullopt on any failure (also a null key pointer).
  static std::optional<fnd::Bytes> aes(AESOperation operation, std::span<const uint8_t> data,
                                       std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                       uint32_t options);

  // Digest of the bytes (16 bytes for MD5, 20 for SHA-1, 32 for SHA-256); empty only when the
  // library refuses the algorithm.
  static fnd::Bytes digest(DigestKind kind, std::span<const uint8_t> data);
  static fnd::Bytes md5(std::span<const uint8_t> data) { return digest(DigestKind::MD5, data); }
  static fnd::Bytes sha1(std::span<const uint8_t> data) { return digest(DigestKind::SHA1, data); }
  static fnd::Bytes sha256(std::span<const uint8_t> data) { return digest(DigestKind::SHA256, data); }
  static size_t digestLength(DigestKind kind);

  // HMAC (RFC 2104) of the data under the key, any key length (also empty).
  static fnd::Bytes hmac(DigestKind kind, std::span<const uint8_t> key, std::span<const uint8_t> data);

  // The MD5 digest of the parts one after another, for a key derived from secrets. The joined
  // bytes are held in memory of the default memory resource (std::pmr::get_default_resource())
  // and overwritten before they are handed back to it, so no copy of the secrets outlives the
  // call.
  static fnd::Bytes md5OfSecrets(std::initializer_list<std::span<const uint8_t>> parts);

  // Overwrites a secret's bytes (in a way the compiler keeps) and empties it.
  static void wipe(std::string& secret);
  static void wipe(fnd::Bytes& secret);

  // The UTF-8 bytes of a text, for the operations above.
  static std::span<const uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }

  // Each byte as two lower-case hexadecimal digits ("%02x").
  static std::string hexString(std::span<const uint8_t> bytes);
  // The bytes of a hexadecimal text (either case, even length, nothing else); nullopt otherwise.
  static std::optional<fnd::Bytes> bytesFromHexString(std::string_view hex);

  // True when the two byte runs are equal, in time that depends only on their lengths.
  static bool constantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b);

  // Fills `out` from the system's cryptographic random source; false when the source fails.
  static bool randomBytes(std::span<uint8_t> out);
  // Lets go of what the crypto library keeps for the calling thread (its random generator's
  // state, its error queue); the next call builds it anew. For long-lived worker threads, which
  // may still run when the program ends.
  static void releaseThreadState();
  static std::optional<fnd::Bytes> randomData(size_t count);
  // A uniformly distributed number in [0, upperBound) without modulo bias; nullopt when the
  // bound is 0 or the source fails.
  static std::optional<uint32_t> randomUniform(uint32_t upperBound);
};

}  // namespace yrk

#pragma once
// The peers' own digests, ciphers and encodings, on the system's cryptographic library and
// written from the formats the peers speak (they share no helper with the client):
//
// - hmac: HMAC (RFC 2104) with SHA-1 or SHA-256; md5: the 16-byte MD5 digest (RFC 1321).
// - base64: RFC 4648, standard alphabet, "=" padded, no line breaks.
// - aes128Ecb: AES-128-ECB with PKCS #7 padding (the web envelope's secret bodies, keyed by the
//   MD5 digest of the session key text).
// - aes128CbcZeroPadded: AES-128-CBC with the 16 key bytes also as the initialisation vector,
//   over the data followed by 1 to 16 zero bytes up to a multiple of 16 (a whole zero block when
//   it is one already) (the account sub-interface's bodies under its 16-character key).
// - randomBytes, randomBelow: from the system's cryptographic random source; they throw when it
//   fails (a fixed fallback would make secrets guessable).
//
// Thread-safe.

#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace quillon::peers::crypto {

enum class Digest { Sha1, Sha256 };

fnd::Bytes bytesOf(std::string_view text);
fnd::Bytes hmac(Digest digest, const fnd::Bytes& key, const fnd::Bytes& message);
fnd::Bytes md5(const fnd::Bytes& data);
// Compares in time that depends on the lengths only.
bool equalInConstantTime(const fnd::Bytes& a, const fnd::Bytes& b);
// Lower-case hexadecimal digits, two a byte.
std::string hex(const fnd::Bytes& data);
std::string base64(const fnd::Bytes& data);
// Empty for a key that is not 16 bytes long.
fnd::Bytes aes128Ecb(const fnd::Bytes& plain, const fnd::Bytes& key);
fnd::Bytes aes128CbcZeroPadded(const fnd::Bytes& plain, std::string_view key);
// The opening of the zero-padded forms: the plain text without its trailing zero bytes; empty
// when the key has the wrong length or the cipher text is no whole number of blocks.
// aes256EcbZeroPaddedOpen: AES-256-ECB under a 32-byte key text (the open trading platform's
// password form).
fnd::Bytes aes128CbcZeroPaddedOpen(const fnd::Bytes& cipher, std::string_view key);
fnd::Bytes aes256EcbZeroPaddedOpen(const fnd::Bytes& cipher, std::string_view key);
fnd::Bytes randomBytes(size_t count);
// Uniform in [0, bound); 0 for a bound of 0.
uint32_t randomBelow(uint32_t bound);

}  // namespace quillon::peers::crypto

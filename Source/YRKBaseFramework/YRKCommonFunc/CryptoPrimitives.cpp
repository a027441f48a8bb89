/*
 * Wraps OpenSSL for one-shot AES, digests, HMAC and random data, and adds hex conversion,
 * comparison and wiping of secrets. Failures come back as an empty optional, empty bytes or false,
 * so callers must check the result before using it. Random output of every form goes through
 * randomBytes, and both keyed and plain hashing pick their algorithm through digestOf. Buffers
 * holding joined secrets or partial cipher output are wiped before they are released.
 */
#include "CryptoPrimitives.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <memory_resource>
#include <vector>

namespace yrk {

namespace crypto_primitives_detail {

// The crypto library frees its locks and tables in an exit handler of its own, while threads of
// the program may still run: a connection thread that answers a reply during the exit (and hashes
// or checks a key for it) then takes a freed lock and the ending program crashes. It is told at
// load, before its first use, to leave them to the system instead.
[[maybe_unused]] const bool kCryptoKeptAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

}  // namespace crypto_primitives_detail

namespace {

// Lets unique_ptr own the context, so each early return in aes frees it.
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// The key length in bytes selects the AES variant; any other length yields null, which aes reports
// as nullopt.
const EVP_CIPHER* aesCipher(size_t keyLength, bool ecb) {
  switch (keyLength) {
    case 16: return ecb ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
    case 24: return ecb ? EVP_aes_192_ecb() : EVP_aes_192_cbc();
    case 32: return ecb ? EVP_aes_256_ecb() : EVP_aes_256_cbc();
    default: return nullptr;
  }
}

const EVP_MD* digestOf(CryptoPrimitives::DigestKind kind) {
  switch (kind) {
    case CryptoPrimitives::DigestKind::MD5: return EVP_md5();
    case CryptoPrimitives::DigestKind::SHA1: return EVP_sha1();
    case CryptoPrimitives::DigestKind::SHA256: return EVP_sha256();
  }
  // Reached only for a value outside the enumerators; digest and hmac turn the null into an empty
  // result.
  return nullptr;
}

// OpenSSL wants a valid pointer even for zero bytes; an empty span may hold none.
const uint8_t* pointerOf(std::span<const uint8_t> s) {
  static const uint8_t kNothing = 0;
  return s.data() ? s.data() : &kNothing;
}

}  // namespace

std::optional<fnd::Bytes> CryptoPrimitives::aes(AESOperation operation, std::span<const uint8_t> data,
                                                std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                                uint32_t options) {
  const bool ecb = (options & kECBMode) != 0;
  const bool padding = (options & kPKCS7Padding) != 0;
  const bool encrypt = operation == AESOperation::Encrypt;
  const EVP_CIPHER* cipher = aesCipher(key.size(), ecb);
  if (cipher == nullptr || key.data() == nullptr) return std::nullopt;
  // ECB ignores the iv. CBC takes either one full block or an empty iv, which is replaced by
  // kZeroIv below.
  if (!ecb && !iv.empty() && iv.size() != kAESBlockSize) return std::nullopt;
  // OpenSSL counts lengths in int; the margin keeps the input and the longer padded output within
  // that range.
  if (data.size() > static_cast<size_t>(INT_MAX) - 2 * kAESBlockSize) return std::nullopt;
  const bool wholeBlocks = data.size() % kAESBlockSize == 0;
  if (!padding && !wholeBlocks) return std::nullopt;
  // PKCS#7 always adds 1 to 16 bytes, so padded ciphertext is never empty and always fills whole
  // blocks: 20 bytes of text become 32.
  if (!encrypt && padding && (data.empty() || !wholeBlocks)) return std::nullopt;

  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  static const uint8_t kZeroIv[kAESBlockSize] = {};
  const uint8_t* ivBytes = ecb ? nullptr : (iv.empty() ? kZeroIv : iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), ivBytes, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);

  // One spare block holds the largest growth: 16 bytes of padded input encrypt to 32.
  fnd::Bytes out(data.size() + kAESBlockSize);
  int written = 0;
  // Empty input skips the update; when encrypting with padding, the final call still produces one
  // block of padding.
  if (!data.empty() &&
      EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  int last = 0;
  // The final call appends after what the update wrote. Decrypting 32 bytes that hold 20 of padded
  // text gives 16 from the update and 4 here; invalid padding fails.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    // A failed decryption leaves partly decrypted bytes behind: wipe them.
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
  return out;
}

// These lengths must stay in step with the algorithms chosen in digestOf.
size_t CryptoPrimitives::digestLength(DigestKind kind) {
  switch (kind) {
    case DigestKind::MD5: return 16;
    case DigestKind::SHA1: return 20;
    case DigestKind::SHA256: return 32;
  }
  return 0;
}

fnd::Bytes CryptoPrimitives::digest(DigestKind kind, std::span<const uint8_t> data) {
  const EVP_MD* md = digestOf(kind);
  if (md == nullptr) return {};
  // Sized for the largest digest OpenSSL supports, then cut to the length actually reported.
  fnd::Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (EVP_Digest(pointerOf(data), data.size(), out.data(), &length, md, nullptr) != 1) return {};
  out.resize(length);
  return out;
}

fnd::Bytes CryptoPrimitives::hmac(DigestKind kind, std::span<const uint8_t> key, std::span<const uint8_t> data) {
  const EVP_MD* md = digestOf(kind);
  // HMAC takes the key length as int, so a longer key is refused before the cast.
  if (md == nullptr || key.size() > static_cast<size_t>(INT_MAX)) return {};
  fnd::Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(md, pointerOf(key), static_cast<int>(key.size()), pointerOf(data), data.size(), out.data(), &length) ==
      nullptr) {
    return {};
  }
  out.resize(length);
  return out;
}

std::string CryptoPrimitives::hexString(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

// Accepts both letter cases but no prefix or separators; one bad character rejects the whole
// string. Empty input gives empty bytes, not nullopt.
std::optional<fnd::Bytes> CryptoPrimitives::bytesFromHexString(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  fnd::Bytes out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = nibble(hex[i]);
    const int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "4F", hi is 4 and lo is 15, giving 4 * 16 + 15 = 79.
    out.push_back(static_cast<uint8_t>(hi << 4 | lo));
  }
  return out;
}

bool CryptoPrimitives::constantTimeEquals(std::span<const uint8_t> a, std::span<const uint8_t> b) {
  // CRYPTO_memcmp takes a single length for both buffers, so sizes must match first; its running
  // time does not depend on where the contents differ.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

fnd::Bytes CryptoPrimitives::md5OfSecrets(std::initializer_list<std::span<const uint8_t>> parts) {
  size_t total = 0;
  for (const auto& part : parts) total += part.size();
  std::pmr::vector<uint8_t> joined(std::pmr::get_default_resource());
  // Reserving the full total keeps the inserts from reallocating, which would leave copies of the
  // secrets in freed memory that the wipe below cannot reach.
  joined.reserve(total);
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  fnd::Bytes key = md5(joined);
  // OPENSSL_cleanse is used because a plain memset just before destruction may be optimised away.
  if (!joined.empty()) OPENSSL_cleanse(joined.data(), joined.size());
  return key;
}

void CryptoPrimitives::wipe(std::string& secret) {
  // The wipe must precede clear, which drops the size without erasing the bytes.
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

void CryptoPrimitives::wipe(fnd::Bytes& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

bool CryptoPrimitives::randomBytes(std::span<uint8_t> out) {
  size_t done = 0;
  while (done < out.size()) {
    // RAND_bytes takes an int count, so larger requests are filled in chunks. After a failure the
    // buffer may be partly filled and must not be used.
    const size_t chunk = std::min(out.size() - done, static_cast<size_t>(INT_MAX));
    if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) return false;
    done += chunk;
  }
  return true;
}

// Frees OpenSSL's state for the calling thread only, so it has to run on the thread concerned.
void CryptoPrimitives::releaseThreadState() { OPENSSL_thread_stop(); }

std::optional<fnd::Bytes> CryptoPrimitives::randomData(size_t count) {
  fnd::Bytes out(count);
  if (!randomBytes(out)) return std::nullopt;
  return out;
}

std::optional<uint32_t> CryptoPrimitives::randomUniform(uint32_t upperBound) {
  // No value lies below zero, and the modulo further down would divide by zero.
  if (upperBound == 0) return std::nullopt;
  // Draws below the largest multiple of the bound are spread evenly over the residues; the few
  // above it are drawn again.
  const uint64_t range = uint64_t(1) << 32;
  // For a bound of 10, 2^32 % 10 is 6, so limit is 4294967290 and the top six values are redrawn.
  // A power of two leaves limit at 2^32, which needs the 64-bit type, and nothing is redrawn.
  const uint64_t limit = range - range % upperBound;
  for (;;) {
    uint8_t raw[4];
    if (!randomBytes(raw)) return std::nullopt;
    const uint32_t v = uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24;
    if (v < limit) return v % upperBound;
  }
}

}  // namespace yrk

#include "PeerCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace quillon::peers::crypto {

namespace peer_crypto_detail {

struct CipherFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// `plain` through `cipher` (no padding of its own unless `pkcs7`); empty on any failure.
fnd::Bytes encrypt(const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv, const fnd::Bytes& plain,
                   bool pkcs7) {
  std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key, iv) != 1) return {};
  EVP_CIPHER_CTX_set_padding(ctx.get(), pkcs7 ? 1 : 0);
  fnd::Bytes out(plain.size() + 16);
  int written = 0;
  int last = 0;
  if (EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    return {};
  out.resize(static_cast<size_t>(written + last));
  return out;
}

fnd::Bytes decrypt(const EVP_CIPHER* cipher, const uint8_t* key, const uint8_t* iv, const fnd::Bytes& sealed) {
  if (sealed.empty() || sealed.size() % 16 != 0) return {};
  std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key, iv) != 1) return {};
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  fnd::Bytes out(sealed.size() + 16);
  int written = 0;
  int last = 0;
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, sealed.data(), static_cast<int>(sealed.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    return {};
  out.resize(static_cast<size_t>(written + last));
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

}  // namespace peer_crypto_detail

fnd::Bytes bytesOf(std::string_view text) { return fnd::Bytes(text.begin(), text.end()); }

fnd::Bytes hmac(Digest digest, const fnd::Bytes& key, const fnd::Bytes& message) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const EVP_MD* md = digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256();
  if (!HMAC(md, key.data(), static_cast<int>(key.size()), message.data(), message.size(), out, &length)) return {};
  return fnd::Bytes(out, out + length);
}

fnd::Bytes md5(const fnd::Bytes& data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), out, &length, EVP_md5(), nullptr) != 1) return {};
  return fnd::Bytes(out, out + length);
}

bool equalInConstantTime(const fnd::Bytes& a, const fnd::Bytes& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hex(const fnd::Bytes& data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(data.size() * 2);
  for (uint8_t b : data) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

std::string base64(const fnd::Bytes& data) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t v = uint32_t{data[i]} << 16 | uint32_t{data[i + 1]} << 8 | data[i + 2];
    for (int shift : {18, 12, 6, 0}) text += kAlphabet[(v >> shift) & 63];
  }
  if (const size_t rest = data.size() - i; rest > 0) {
    const uint32_t v = uint32_t{data[i]} << 16 | (rest == 2 ? uint32_t{data[i + 1]} << 8 : 0);
    text += kAlphabet[(v >> 18) & 63];
    text += kAlphabet[(v >> 12) & 63];
    text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

fnd::Bytes aes128Ecb(const fnd::Bytes& plain, const fnd::Bytes& key) {
  if (key.size() != 16) return {};
  return peer_crypto_detail::encrypt(EVP_aes_128_ecb(), key.data(), nullptr, plain, true);
}

fnd::Bytes aes128CbcZeroPadded(const fnd::Bytes& plain, std::string_view key) {
  if (key.size() != 16) return {};
  fnd::Bytes padded = plain;
  padded.resize((plain.size() / 16 + 1) * 16, 0);
  const auto* k = reinterpret_cast<const uint8_t*>(key.data());
  return peer_crypto_detail::encrypt(EVP_aes_128_cbc(), k, k, padded, false);
}

fnd::Bytes aes128CbcZeroPaddedOpen(const fnd::Bytes& cipher, std::string_view key) {
  if (key.size() != 16) return {};
  const auto* k = reinterpret_cast<const uint8_t*>(key.data());
  return peer_crypto_detail::decrypt(EVP_aes_128_cbc(), k, k, cipher);
}

fnd::Bytes aes256EcbZeroPaddedOpen(const fnd::Bytes& cipher, std::string_view key) {
  if (key.size() != 32) return {};
  return peer_crypto_detail::decrypt(EVP_aes_256_ecb(), reinterpret_cast<const uint8_t*>(key.data()), nullptr, cipher);
}

fnd::Bytes randomBytes(size_t count) {
  fnd::Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random source");
  return out;
}

uint32_t randomBelow(uint32_t bound) {
  if (bound == 0) return 0;
  // Rejection sampling: values of the last incomplete run of `bound` are drawn again.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  while (true) {
    const fnd::Bytes b = randomBytes(4);
    const uint32_t v = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    if (v < limit) return v % bound;
  }
}

}  // namespace quillon::peers::crypto

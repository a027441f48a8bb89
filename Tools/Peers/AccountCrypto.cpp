#include "AccountCrypto.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

namespace quillon::peers {

namespace AccountCrypto_detail {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct CipherFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

fnd::Bytes digest(const EVP_MD* md, std::string_view text) {
  fnd::Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), out.data(), &length, md, nullptr) != 1) return {};
  out.resize(length);
  return out;
}

std::string hex(const fnd::Bytes& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

std::optional<fnd::Bytes> aesCbc(bool encrypt, const fnd::Bytes& in, std::string_view key) {
  if (key.size() != 16 || in.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, k, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  fnd::Bytes out(in.size() + 16);
  int n = 0, tail = 0;
  if (!in.empty() && EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1)
    return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace AccountCrypto_detail

namespace ACD = AccountCrypto_detail;

struct RsaKeyPair::Key {
  std::unique_ptr<EVP_PKEY, ACD::PkeyFree> pkey;
};

RsaKeyPair::RsaKeyPair(std::unique_ptr<Key> key) : key_(std::move(key)) {}
RsaKeyPair::~RsaKeyPair() = default;

std::shared_ptr<RsaKeyPair> RsaKeyPair::fromPrivateKeyPem(std::string_view pem) {
  if (pem.empty() || pem.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  std::unique_ptr<BIO, ACD::BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return nullptr;
  auto key = std::make_unique<Key>();
  key->pkey.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
  if (!key->pkey) return nullptr;
  return std::make_shared<RsaKeyPair>(std::move(key));
}

std::shared_ptr<RsaKeyPair> RsaKeyPair::generate(int bits) {
  auto key = std::make_unique<Key>();
  key->pkey.reset(EVP_RSA_gen(static_cast<unsigned int>(bits)));
  if (!key->pkey) return nullptr;
  return std::make_shared<RsaKeyPair>(std::move(key));
}

std::string RsaKeyPair::publicKeyPem() const {
  std::unique_ptr<BIO, ACD::BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_->pkey.get()) != 1) return {};
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

std::string RsaKeyPair::publicKeyPin() const {
  unsigned char* der = nullptr;
  const int length = i2d_PUBKEY(key_->pkey.get(), &der);
  if (length <= 0 || !der) return {};
  fnd::Bytes hash = ACD::digest(EVP_sha256(), std::string_view(reinterpret_cast<const char*>(der), static_cast<size_t>(length)));
  OPENSSL_free(der);
  return accountcrypto::base64(hash);
}

std::optional<fnd::Bytes> RsaKeyPair::decrypt(const fnd::Bytes& block) const {
  if (block.empty()) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, ACD::CtxFree> ctx(EVP_PKEY_CTX_new(key_->pkey.get(), nullptr));
  if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    return std::nullopt;
  size_t length = 0;
  if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, block.data(), block.size()) != 1) return std::nullopt;
  fnd::Bytes out(length);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &length, block.data(), block.size()) != 1) return std::nullopt;
  out.resize(length);
  return out;
}

namespace accountcrypto {

fnd::Bytes md5(std::string_view text) { return ACD::digest(EVP_md5(), text); }
std::string md5Hex(std::string_view text) { return ACD::hex(md5(text)); }
std::string sha1Hex(std::string_view text) { return ACD::hex(ACD::digest(EVP_sha1(), text)); }

std::string base64(const fnd::Bytes& bytes) {
  if (bytes.empty()) return {};
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return out;
}

std::string base64(std::string_view text) { return base64(fnd::Bytes(text.begin(), text.end())); }

std::optional<fnd::Bytes> fromBase64(std::string_view text) {
  if (text.empty()) return fnd::Bytes();
  if (text.size() % 4 != 0) return std::nullopt;
  fnd::Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  size_t length = static_cast<size_t>(n);
  if (text.back() == '=') --length;
  if (text.size() >= 2 && text[text.size() - 2] == '=') --length;
  out.resize(length);
  return out;
}

std::optional<fnd::Bytes> seal(std::string_view plain, std::string_view key) {
  fnd::Bytes in(plain.begin(), plain.end());
  in.resize((in.size() / 16 + 1) * 16, 0);
  return ACD::aesCbc(true, in, key);
}

std::optional<std::string> open(const fnd::Bytes& sealed, std::string_view key) {
  if (sealed.empty()) return std::nullopt;
  auto plain = ACD::aesCbc(false, sealed, key);
  if (!plain) return std::nullopt;
  std::string text(plain->begin(), plain->end());
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

std::optional<std::string> aesEcbBase64(std::string_view plain, std::string_view key) {
  if (key.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, ACD::CipherFree> ctx(EVP_CIPHER_CTX_new());
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr) != 1) return std::nullopt;
  fnd::Bytes out(plain.size() + 32);
  int n = 0, tail = 0;
  if (!plain.empty() && EVP_EncryptUpdate(ctx.get(), out.data(), &n, reinterpret_cast<const unsigned char*>(plain.data()),
                                          static_cast<int>(plain.size())) != 1)
    return std::nullopt;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return base64(out);
}

}  // namespace accountcrypto

}  // namespace quillon::peers

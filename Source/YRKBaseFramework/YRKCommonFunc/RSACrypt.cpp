#include "RSACrypt.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

namespace yrk {

namespace {

// PKCS #1 v1.5 needs 11 bytes of the block; one more is kept free, as the protocol expects.
constexpr size_t kPaddingReserve = 12;

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct X509Free {
  void operator()(X509* cert) const { X509_free(cert); }
};

}  // namespace

struct RSACrypt::Key {
  std::unique_ptr<X509, X509Free> certificate;
  std::unique_ptr<EVP_PKEY, PkeyFree> publicKey;
};

RSACrypt::RSACrypt() = default;
RSACrypt::~RSACrypt() = default;

void RSACrypt::setPublicKeyCnts(fnd::Bytes certificateDer) {
  publicKeyCnts_ = std::move(certificateDer);
  key_.reset();
  generateKeyStatus_ = false;
  maxPlainLength_ = 0;
  if (publicKeyCnts_.empty() || publicKeyCnts_.size() > static_cast<size_t>(LONG_MAX)) return;

  const unsigned char* p = publicKeyCnts_.data();
  auto key = std::make_unique<Key>();
  key->certificate.reset(d2i_X509(nullptr, &p, static_cast<long>(publicKeyCnts_.size())));
  // The bytes must be one certificate and nothing else.
  if (!key->certificate || p != publicKeyCnts_.data() + publicKeyCnts_.size()) return;
  key->publicKey.reset(X509_get_pubkey(key->certificate.get()));
  if (!key->publicKey) return;
  const int blockSize = EVP_PKEY_get_size(key->publicKey.get());
  if (blockSize <= 0) return;
  maxPlainLength_ = static_cast<size_t>(blockSize) > kPaddingReserve ? static_cast<size_t>(blockSize) - kPaddingReserve : 0;
  key_ = std::move(key);
  generateKeyStatus_ = true;
}

std::optional<fnd::Bytes> RSACrypt::encryptWithData(std::span<const uint8_t> data) const {
  if (!key_ || data.size() > maxPlainLength_) return std::nullopt;
  EVP_PKEY* pkey = key_->publicKey.get();
  if (EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(pkey, nullptr));
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
    return std::nullopt;
  }
  static const uint8_t kNothing = 0;
  const uint8_t* in = data.data() ? data.data() : &kNothing;
  size_t length = 0;
  if (EVP_PKEY_encrypt(ctx.get(), nullptr, &length, in, data.size()) != 1) return std::nullopt;
  fnd::Bytes out(length);
  if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, in, data.size()) != 1) return std::nullopt;
  out.resize(length);
  return out;
}

std::optional<fnd::Bytes> RSACrypt::encryptWithString(std::string_view text) const {
  return encryptWithData({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace yrk

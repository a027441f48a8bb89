/*
 * Takes a public key from a certificate or a PEM text and encrypts short data under it. Both
 * setters first wipe the earlier state, then parse into a local Key and move it to key_ only once
 * it has proved usable, so a failed load leaves the object without a key. Encryption and the
 * fingerprint both read key_, so one of the setters has to succeed before either gives a result.
 */
#include "RSACrypt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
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
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};

}  // namespace

// certificate stays null when the key came from a PEM text; publicKey is set in each Key that
// reaches key_.
struct RSACrypt::Key {
  std::unique_ptr<X509, X509Free> certificate;
  std::unique_ptr<EVP_PKEY, PkeyFree> publicKey;
};

RSACrypt::RSACrypt() = default;
RSACrypt::~RSACrypt() = default;

void RSACrypt::setPublicKeyCnts(fnd::Bytes certificateDer) {
  publicKeyCnts_ = std::move(certificateDer);
  // Cleared before the input is looked at, so the early returns below cannot leave the former key
  // in use.
  key_.reset();
  generateKeyStatus_ = false;
  maxPlainLength_ = 0;
  if (publicKeyCnts_.empty() || publicKeyCnts_.size() > static_cast<size_t>(LONG_MAX)) return;

  // d2i_X509 moves p past the bytes it parsed, so it gets a pointer of its own; the end check
  // below relies on where p stops.
  const unsigned char* p = publicKeyCnts_.data();
  auto key = std::make_unique<Key>();
  key->certificate.reset(d2i_X509(nullptr, &p, static_cast<long>(publicKeyCnts_.size())));
  // The bytes must be one certificate and nothing else.
  if (!key->certificate || p != publicKeyCnts_.data() + publicKeyCnts_.size()) return;
  // X509_get_pubkey hands out a reference of its own, which publicKey must free apart from the
  // certificate.
  key->publicKey.reset(X509_get_pubkey(key->certificate.get()));
  if (!key->publicKey) return;
  const int blockSize = EVP_PKEY_get_size(key->publicKey.get());
  if (blockSize <= 0) return;
  // A 1024-bit key has a block of 128 bytes, so 116 remain; a block of 12 bytes or less gives 0
  // instead of wrapping the unsigned subtraction.
  maxPlainLength_ = static_cast<size_t>(blockSize) > kPaddingReserve ? static_cast<size_t>(blockSize) - kPaddingReserve : 0;
  key_ = std::move(key);
  generateKeyStatus_ = true;
}

bool RSACrypt::setPublicKeyPem(std::string_view pem) {
  // These bytes describe a certificate, and a PEM key has none, so they must not outlive the
  // switch.
  publicKeyCnts_.clear();
  key_.reset();
  generateKeyStatus_ = false;
  maxPlainLength_ = 0;
  if (pem.empty() || pem.size() > static_cast<size_t>(INT_MAX)) return false;
  // The BIO reads straight from pem's memory without copying it; both are needed only until this
  // call returns.
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  if (!bio) return false;
  auto key = std::make_unique<Key>();
  key->publicKey.reset(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
  if (!key->publicKey) return false;
  const int blockSize = EVP_PKEY_get_size(key->publicKey.get());
  if (blockSize <= 0) return false;
  maxPlainLength_ = static_cast<size_t>(blockSize) > kPaddingReserve ? static_cast<size_t>(blockSize) - kPaddingReserve : 0;
  key_ = std::move(key);
  generateKeyStatus_ = true;
  return true;
}

fnd::Bytes RSACrypt::publicKeySha256() const {
  if (!key_ || !key_->publicKey) return {};
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer, which has to go back through OPENSSL_free.
  const int length = i2d_PUBKEY(key_->publicKey.get(), &der);
  if (length <= 0 || !der) return {};
  fnd::Bytes digest(EVP_MAX_MD_SIZE);
  unsigned int digestLength = 0;
  const bool ok = EVP_Digest(der, static_cast<size_t>(length), digest.data(), &digestLength, EVP_sha256(), nullptr) == 1;
  // Released before ok is tested, so a failed digest does not leak it.
  OPENSSL_free(der);
  if (!ok) return {};
  digest.resize(digestLength);
  return digest;
}

std::optional<fnd::Bytes> RSACrypt::encryptWithData(std::span<const uint8_t> data) const {
  if (!key_ || data.size() > maxPlainLength_) return std::nullopt;
  EVP_PKEY* pkey = key_->publicKey.get();
  // The setters accept other key types, such as EC, so those are turned away here.
  if (EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) return std::nullopt;
  std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(pkey, nullptr));
  if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1) {
    return std::nullopt;
  }
  // An empty span may carry a null pointer; this byte supplies a valid address and is not read, as
  // the length is 0.
  static const uint8_t kNothing = 0;
  const uint8_t* in = data.data() ? data.data() : &kNothing;
  size_t length = 0;
  // Without an output buffer the call only reports the space needed; the second call writes the
  // actual length back.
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

#pragma once
// AccountCrypto: the cipher and digest steps the account peers need, on OpenSSL's libcrypto and
// nothing of the client: an RSA key pair that decrypts PKCS #1 v1.5 blocks, MD5 and SHA-1 as
// lower-case hex, SHA-256, standard Base64, and the sealed form of the device log-in
// (AES-128-CBC with the key's bytes also as the initialisation vector, 1 to 16 zero bytes of
// padding; opened by cutting the plain text at its first zero byte).
//
// Failures answer nullopt or empty values; nothing is logged. Thread-safe (RsaKeyPair is
// immutable once made).

#include "Foundation/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::peers {

class RsaKeyPair {
 public:
  // A key pair from the PEM text of a private key; null when the text holds none.
  static std::shared_ptr<RsaKeyPair> fromPrivateKeyPem(std::string_view pem);
  // A fresh key pair of `bits` bits.
  static std::shared_ptr<RsaKeyPair> generate(int bits = 2048);
  ~RsaKeyPair();

  // The public key as a PEM "PUBLIC KEY" text.
  std::string publicKeyPem() const;
  // Base64 of the SHA-256 of the public key's SubjectPublicKeyInfo DER bytes (the client's pin).
  std::string publicKeyPin() const;
  // The plain bytes of a PKCS #1 v1.5 block; nullopt when the block is not one for this key.
  std::optional<fnd::Bytes> decrypt(const fnd::Bytes& block) const;

  struct Key;
  explicit RsaKeyPair(std::unique_ptr<Key> key);

 private:
  std::unique_ptr<Key> key_;
};

namespace accountcrypto {

std::string md5Hex(std::string_view text);
std::string sha1Hex(std::string_view text);
fnd::Bytes md5(std::string_view text);
std::string base64(const fnd::Bytes& bytes);
std::string base64(std::string_view text);
// nullopt for text that is not standard Base64.
std::optional<fnd::Bytes> fromBase64(std::string_view text);
// The device log-in's sealed form under a 16-byte key text.
std::optional<fnd::Bytes> seal(std::string_view plain, std::string_view key);
std::optional<std::string> open(const fnd::Bytes& sealed, std::string_view key);
// Base64 of AES-128-ECB with PKCS #7 padding under a 16-byte key text (the user-centre site's
// form of a password in its result addresses).
std::optional<std::string> aesEcbBase64(std::string_view plain, std::string_view key);

}  // namespace accountcrypto

}  // namespace quillon::peers

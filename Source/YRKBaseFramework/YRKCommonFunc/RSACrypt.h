#pragma once
// RSACrypt: RSA public-key encryption with PKCS #1 v1.5 padding under the key of an X.509
// certificate (DER bytes) or of a PEM public key (the "PUBLIC KEY" form). The account services
// encrypt passwords with it under the server's key before they go into a request; they accept a
// server key only when its fingerprint (publicKeySha256) is the pinned one.
//
// The certificate's chain and dates are not checked: the key is used as the server delivered
// it, only a certificate that cannot be read or carries no public key is refused. The largest
// plain text accepted is the key's block size less 12 bytes (116 bytes for a 1024-bit key);
// the cipher text is as long as the key's modulus.
//
// One object is used by one thread at a time. Failures answer nullopt or false; nothing is
// logged or thrown.

#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace yrk {

class RSACrypt : public fnd::Object {
  FND_CLASS(RSACrypt)

 public:
  RSACrypt();
  ~RSACrypt() override;

  // The certificate's DER bytes as last set (kept even when they could not be read).
  const fnd::Bytes& publicKeyCnts() const { return publicKeyCnts_; }
  // Keeps the bytes, drops the previous key and takes the key of the new certificate;
  // generateKeyStatus tells whether that worked.
  void setPublicKeyCnts(fnd::Bytes certificateDer);
  // Drops the previous key and takes the key of a PEM text holding one SubjectPublicKeyInfo
  // ("-----BEGIN PUBLIC KEY-----"); false (and no key) when the text holds none.
  bool setPublicKeyPem(std::string_view pem);
  // SHA-256 of the key's SubjectPublicKeyInfo DER bytes; empty without a key.
  fnd::Bytes publicKeySha256() const;
  // True when the last certificate set gave a public key.
  bool generateKeyStatus() const { return generateKeyStatus_; }
  // The largest plain text encryptWithData accepts (0 without a key).
  size_t maxPlainLength() const { return maxPlainLength_; }

  // RSA encryption with PKCS #1 v1.5 padding; nullopt without a key, for data longer than
  // maxPlainLength, or when encryption fails (also for a key that is not an RSA key).
  std::optional<fnd::Bytes> encryptWithData(std::span<const uint8_t> data) const;
  // encryptWithData of the text's UTF-8 bytes.
  std::optional<fnd::Bytes> encryptWithString(std::string_view text) const;

 private:
  struct Key;
  fnd::Bytes publicKeyCnts_;
  bool generateKeyStatus_ = false;
  size_t maxPlainLength_ = 0;
  std::unique_ptr<Key> key_;
};

}  // namespace yrk

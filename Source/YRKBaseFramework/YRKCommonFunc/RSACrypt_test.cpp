/*
 * Checks RSACrypt against real OpenSSL keys: each test loads a freshly signed certificate,
 * encrypts through the class and, where a cipher text is expected, decrypts it with the matching
 * private key. The suite set-up makes one 1024-bit and one 2048-bit key with their certificates,
 * and the tests share them without changing them. The remaining tests cover the length limit,
 * unreadable certificates and a key that is not RSA.
 */
#include "RSACrypt.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace RSACrypt_test {

using fnd::Bytes;
using yrk::RSACrypt;

using PkeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// A self-signed certificate for the key, as DER bytes.
Bytes certificateFor(EVP_PKEY* key) {
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  // X.509 counts versions from zero, so 2 means version 3.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("quillon test"), -1, -1,
                             0);
  // Subject and issuer are the same name, which together with signing by its own key makes the
  // certificate self-signed.
  X509_set_issuer_name(cert.get(), name);
  // Signing comes last because the signature covers the fields set above; a later change would
  // invalidate it.
  EXPECT_GT(X509_sign(cert.get(), key, EVP_sha256()), 0);
  unsigned char* der = nullptr;
  const int length = i2d_X509(cert.get(), &der);
  EXPECT_GT(length, 0);
  Bytes out(der, der + length);
  OPENSSL_free(der);
  return out;
}

// The reverse of encryptWithData: the padding must be the same, and key must hold the private
// half. The first decrypt call gives an upper bound for the length, the second the true one, so a
// 128-byte block holding 32 characters shrinks to 32 bytes.
Bytes decryptWith(EVP_PKEY* key, const Bytes& cipher) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  EXPECT_EQ(EVP_PKEY_decrypt_init(ctx.get()), 1);
  EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING), 1);
  size_t length = 0;
  if (EVP_PKEY_decrypt(ctx.get(), nullptr, &length, cipher.data(), cipher.size()) != 1) return {};
  Bytes out(length);
  if (EVP_PKEY_decrypt(ctx.get(), out.data(), &length, cipher.data(), cipher.size()) != 1) return {};
  out.resize(length);
  return out;
}

class RSACryptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    key1024_ = EVP_RSA_gen(1024);
    key2048_ = EVP_RSA_gen(2048);
    // A fatal assertion leaves the set-up here, before certificateFor would work with a null key.
    ASSERT_NE(key1024_, nullptr);
    ASSERT_NE(key2048_, nullptr);
    cert1024_ = new Bytes(certificateFor(key1024_));
    cert2048_ = new Bytes(certificateFor(key2048_));
  }
  // Freeing or deleting null does nothing, so this also holds after a set-up that stopped halfway.
  static void TearDownTestSuite() {
    EVP_PKEY_free(key1024_);
    EVP_PKEY_free(key2048_);
    delete cert1024_;
    delete cert2048_;
  }

  static EVP_PKEY* key1024_;
  static EVP_PKEY* key2048_;
  static Bytes* cert1024_;
  static Bytes* cert2048_;
};

EVP_PKEY* RSACryptTest::key1024_ = nullptr;
EVP_PKEY* RSACryptTest::key2048_ = nullptr;
Bytes* RSACryptTest::cert1024_ = nullptr;
Bytes* RSACryptTest::cert2048_ = nullptr;

TEST_F(RSACryptTest, EncryptsUnderTheCertificateKeyAndDecryptsWithThePrivateKey) {
  RSACrypt rsa;
  EXPECT_FALSE(rsa.generateKeyStatus());
  EXPECT_FALSE(rsa.encryptWithString("secret"));

  rsa.setPublicKeyCnts(*cert1024_);
  ASSERT_TRUE(rsa.generateKeyStatus());
  EXPECT_EQ(rsa.publicKeyCnts(), *cert1024_);
  // 1024 bits are 128 bytes, less the 12 kept for padding.
  EXPECT_EQ(rsa.maxPlainLength(), 116u);

  const std::string password = "e14fcd72fc01736928c70c08a0328de5";
  const auto cipher = rsa.encryptWithString(password);
  ASSERT_TRUE(cipher);
  // The cipher text fills the whole block, though the plain text has only 32 characters.
  EXPECT_EQ(cipher->size(), 128u);
  EXPECT_EQ(decryptWith(key1024_, *cipher), Bytes(password.begin(), password.end()));
  // PKCS #1 v1.5 padding is random: the same text encrypts differently each time.
  EXPECT_NE(rsa.encryptWithString(password), cipher);
  // The empty text is a valid plain text too.
  const auto empty = rsa.encryptWithData(Bytes{});
  ASSERT_TRUE(empty);
  EXPECT_EQ(decryptWith(key1024_, *empty), Bytes{});
}

TEST_F(RSACryptTest, RefusesPlainTextsLongerThanTheBlockLessTwelve) {
  RSACrypt rsa;
  rsa.setPublicKeyCnts(*cert1024_);
  // Both sides of the limit: 116 bytes must survive the round trip, 117 is the first length
  // refused, and 128 would fill the block with no room for padding.
  const Bytes longest(116, 'p');
  const auto cipher = rsa.encryptWithData(longest);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(decryptWith(key1024_, *cipher), longest);
  EXPECT_FALSE(rsa.encryptWithData(Bytes(117, 'p')));
  EXPECT_FALSE(rsa.encryptWithString(std::string(128, 'p')));
}

TEST_F(RSACryptTest, LargerKeysWork) {
  RSACrypt rsa;
  rsa.setPublicKeyCnts(*cert2048_);
  ASSERT_TRUE(rsa.generateKeyStatus());
  // 256 bytes less 12.
  EXPECT_EQ(rsa.maxPlainLength(), 244u);
  const auto cipher = rsa.encryptWithString("密码");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 256u);
  // The two characters take three UTF-8 bytes each; the limit and the encryption count bytes, not
  // characters.
  EXPECT_EQ(decryptWith(key2048_, *cipher), (Bytes{0xE5, 0xAF, 0x86, 0xE7, 0xA0, 0x81}));
}

// Each case starts from an object with a working key, so the checks show that a bad input removes
// that key rather than merely failing to add one.
TEST_F(RSACryptTest, DamagedCertificatesGiveNoKeyAndDropTheOldOne) {
  Bytes truncated(cert1024_->begin(), cert1024_->begin() + cert1024_->size() / 2);
  Bytes trailing = *cert1024_;
  // The certificate itself still parses here; only the comparison of the end pointer finds the
  // extra byte.
  trailing.push_back(0);
  Bytes badTag = *cert1024_;
  badTag[0] = 0x31;  // a SET where the certificate's SEQUENCE belongs
  // PEM text is no DER: its first byte is a dash, not a SEQUENCE tag.
  std::string pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
  const Bytes cases[] = {Bytes{}, truncated, trailing, badTag, Bytes(pem.begin(), pem.end()), Bytes(300, 0xFF)};
  for (const Bytes& bad : cases) {
    // The size tells the failing case apart in the output.
    SCOPED_TRACE(bad.size());
    RSACrypt rsa;
    rsa.setPublicKeyCnts(*cert1024_);
    ASSERT_TRUE(rsa.generateKeyStatus());
    rsa.setPublicKeyCnts(bad);
    EXPECT_FALSE(rsa.generateKeyStatus());
    EXPECT_EQ(rsa.publicKeyCnts(), bad);
    EXPECT_EQ(rsa.maxPlainLength(), 0u);
    EXPECT_FALSE(rsa.encryptWithString("secret"));
  }
}

TEST_F(RSACryptTest, ACertificateWithoutAnRsaKeyCannotEncrypt) {
  PkeyPtr ec(EVP_EC_gen("P-256"), EVP_PKEY_free);
  ASSERT_TRUE(ec);
  RSACrypt rsa;
  // An EC key has a positive size too, so the setter accepts it and the refusal comes from the key
  // type check in encryptWithData.
  rsa.setPublicKeyCnts(certificateFor(ec.get()));
  EXPECT_TRUE(rsa.generateKeyStatus());  // a key was obtained ...
  EXPECT_FALSE(rsa.encryptWithString("secret"));  // ... but it does not do RSA
}

}  // namespace RSACrypt_test

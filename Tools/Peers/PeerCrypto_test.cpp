// The peers' own digests, ciphers and encodings: published test vectors, and the client's
// decryption reading what the peers encrypt.
#include "PeerCrypto.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "AESCrypt.h"

namespace quillon::peers {
namespace PeerCrypto_test {

using fnd::Bytes;

TEST(PeerCrypto, EncodingsAndDigestsMatchTheirStandards) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> base64[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : base64) EXPECT_EQ(crypto::base64(crypto::bytesOf(plain)), encoded) << plain;
  // RFC 2202 (HMAC-SHA-1, case 2), RFC 4231 (HMAC-SHA-256, case 2), RFC 1321.
  EXPECT_EQ(crypto::hex(crypto::hmac(crypto::Digest::Sha1, crypto::bytesOf("Jefe"),
                                     crypto::bytesOf("what do ya want for nothing?"))),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(crypto::hex(crypto::hmac(crypto::Digest::Sha256, crypto::bytesOf("Jefe"),
                                     crypto::bytesOf("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(crypto::hex(crypto::md5(crypto::bytesOf("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_TRUE(crypto::equalInConstantTime(crypto::bytesOf("same"), crypto::bytesOf("same")));
  EXPECT_FALSE(crypto::equalInConstantTime(crypto::bytesOf("same"), crypto::bytesOf("sane")));
  EXPECT_FALSE(crypto::equalInConstantTime(crypto::bytesOf("same"), crypto::bytesOf("sam")));
}

TEST(PeerCrypto, TheClientDecryptsWhatThePeersEncrypt) {
  const std::string key = "0123456789abcdef";
  for (const std::string& text : std::vector<std::string>{"", "short", "exactly 16 bytes", std::string(40, 'x')}) {
    SCOPED_TRACE(text.size());
    // Zero-padded CBC: always 1 to 16 zero bytes more, read back up to the first zero.
    const Bytes sealed = crypto::aes128CbcZeroPadded(crypto::bytesOf(text), key);
    EXPECT_EQ(sealed.size(), (text.size() / 16 + 1) * 16);
    EXPECT_EQ(yrk::AESCrypt::AES128Decrypt(sealed, key).value_or(std::string()), text);  // none for ""
    // ECB with PKCS #7 under a byte key.
    const Bytes digest = crypto::md5(crypto::bytesOf("session key"));
    const Bytes cipher = crypto::aes128Ecb(crypto::bytesOf(text), digest);
    EXPECT_EQ(yrk::AESCrypt::decryptDataWithByteKeyPassword(cipher, digest).value_or(Bytes{1}), crypto::bytesOf(text));
  }
  EXPECT_TRUE(crypto::aes128Ecb(crypto::bytesOf("x"), crypto::bytesOf("short key")).empty());
}

TEST(PeerCrypto, RandomNumbersStayBelowTheirBound) {
  EXPECT_EQ(crypto::randomBytes(16).size(), 16u);
  EXPECT_EQ(crypto::randomBelow(0), 0u);
  for (int i = 0; i < 100; ++i) EXPECT_LT(crypto::randomBelow(7), 7u);
}

}  // namespace PeerCrypto_test
}  // namespace quillon::peers

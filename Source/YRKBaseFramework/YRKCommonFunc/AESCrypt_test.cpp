#include "AESCrypt.h"

#include "Base64Additions.h"
#include "CryptoPrimitives.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace AESCrypt_test {

using fnd::Bytes;
using yrk::AESCrypt;
using yrk::CryptoPrimitives;

Bytes hex(std::string_view h) { return CryptoPrimitives::bytesFromHexString(h).value(); }
Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// NIST SP 800-38A, appendix F: the four plain-text blocks and the keys.
const Bytes kPlain = hex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kKey128 = hex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kKey192 = hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
const Bytes kKey256 = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

constexpr uint32_t kEcbNoPadding = AESCrypt::kECBMode;

// One block through the ECB form, the reference for the chained forms below.
Bytes ecbBlock(const Bytes& block, const Bytes& key) {
  return AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(block, key, kEcbNoPadding,
                                                                           static_cast<int64_t>(key.size()))
      .value();
}

// CBC chaining done by hand over the ECB block function: C[i] = E(P[i] ^ C[i-1]), C[-1] = iv.
Bytes cbcByHand(const Bytes& plain, const Bytes& key, Bytes iv) {
  Bytes out;
  for (size_t i = 0; i < plain.size(); i += 16) {
    Bytes block(plain.begin() + i, plain.begin() + i + 16);
    for (int k = 0; k < 16; ++k) block[k] ^= iv[k];
    iv = ecbBlock(block, key);
    out.insert(out.end(), iv.begin(), iv.end());
  }
  return out;
}

// ---- the AES primitive against NIST SP 800-38A --------------------------------------------------

TEST(AESCryptVectors, EcbMatchesNistForEveryKeyLength) {
  struct Case {
    const Bytes& key;
    const char* cipher;
  };
  const Case cases[] = {
      {kKey128, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
      {kKey192, "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
      {kKey256, "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.size());
    const auto len = static_cast<int64_t>(c.key.size());
    const auto enc = AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(kPlain, c.key, kEcbNoPadding, len);
    ASSERT_TRUE(enc);
    EXPECT_EQ(CryptoPrimitives::hexString(*enc), c.cipher);
    EXPECT_EQ(AESCrypt::decryptDataWithByteKeyPasswordPaddingModeKeyBitType(*enc, c.key, kEcbNoPadding, len), kPlain);
  }
}

TEST(AESCryptVectors, CbcRunsWithZeroInitialisationVector) {
  // Options 0 (CBC, no padding) and 1 (CBC, PKCS #7) chain from an all-zero vector.
  const Bytes expected = cbcByHand(kPlain, kKey128, Bytes(16, 0));
  EXPECT_EQ(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingMode(kPlain, kKey128, 0), expected);
  const auto padded = AESCrypt::encryptByteDataWithByteKeyPasswordPaddingMode(kPlain, kKey128, 1);
  ASSERT_TRUE(padded);
  ASSERT_EQ(padded->size(), 80u);
  EXPECT_EQ(Bytes(padded->begin(), padded->begin() + 64), expected);
  EXPECT_EQ(AESCrypt::decryptDataWithByteKeyPasswordPaddingMode(*padded, kKey128, 1), kPlain);
}

TEST(AESCryptVectors, Pkcs7AddsAWholeBlockToAWholeBlockInput) {
  const Bytes block(kPlain.begin(), kPlain.begin() + 16);
  const auto enc = AESCrypt::encryptByteDataWithByteKeyPassword(block, kKey128);
  ASSERT_TRUE(enc);
  ASSERT_EQ(enc->size(), 32u);
  EXPECT_EQ(CryptoPrimitives::hexString(Bytes(enc->begin(), enc->begin() + 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
  EXPECT_EQ(Bytes(enc->begin() + 16, enc->end()), ecbBlock(Bytes(16, 0x10), kKey128));

  // The empty input gives one block of padding, and decrypts back to empty.
  const auto empty = AESCrypt::encryptByteDataWithByteKeyPassword(Bytes{}, kKey128);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, ecbBlock(Bytes(16, 0x10), kKey128));
  EXPECT_EQ(AESCrypt::decryptDataWithByteKeyPassword(*empty, kKey128), Bytes{});
}

// ---- bad input ----------------------------------------------------------------------------------

TEST(AESCryptErrors, BadKeysAndBadBlocksGiveNull) {
  const Bytes block(16, 0x41);
  const Bytes shortKey(15, 1);
  const Bytes noKey;
  // Key lengths other than 16, 24 and 32, and keys shorter than the length asked for.
  EXPECT_FALSE(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(block, kKey256, 3, 20));
  EXPECT_FALSE(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingModeKeyBitType(block, kKey128, 3, 32));
  EXPECT_FALSE(AESCrypt::encryptByteDataWithByteKeyPassword(block, shortKey));
  EXPECT_FALSE(AESCrypt::encryptByteDataWithByteKeyPassword(block, noKey));
  EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPassword(block, noKey));
  EXPECT_FALSE(AESCrypt::encrypt("text", "short password"));
  // A longer key uses its first bytes.
  EXPECT_EQ(AESCrypt::encryptByteDataWithByteKeyPassword(block, kKey256),
            AESCrypt::encryptByteDataWithByteKeyPassword(block, Bytes(kKey256.begin(), kKey256.begin() + 16)));
  // Without padding only whole blocks pass.
  EXPECT_FALSE(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingMode(Bytes(17, 0), kKey128, kEcbNoPadding));
  EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPasswordPaddingMode(Bytes(15, 0), kKey128, kEcbNoPadding));
  EXPECT_EQ(AESCrypt::encryptByteDataWithByteKeyPasswordPaddingMode(Bytes{}, kKey128, kEcbNoPadding), Bytes{});
  // With padding, decryption refuses empty input, partial blocks and bad padding bytes.
  EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPassword(Bytes{}, kKey128));
  EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPassword(Bytes(20, 0), kKey128));
  for (uint8_t last : {0x00, 0x11, 0xFF}) {
    Bytes plain(16, 0x05);
    plain[15] = last;
    EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPassword(ecbBlock(plain, kKey128), kKey128)) << int(last);
  }
  // Padding bytes that disagree with their count are bad as well (0x03 0x03 0x04).
  Bytes uneven(16, 0x03);
  uneven[13] = 0x04;
  EXPECT_FALSE(AESCrypt::decryptDataWithByteKeyPassword(ecbBlock(uneven, kKey128), kKey128));
}

// ---- text, password and Base64 forms ------------------------------------------------------------

TEST(AESCryptText, PasswordFormsRoundTripThroughBase64) {
  const std::string password = "0123456789abcdef";
  const std::string text = "登录密码 and some ASCII, long enough for three blocks";
  const auto b64 = AESCrypt::encrypt(text, password);
  ASSERT_TRUE(b64);
  EXPECT_EQ(b64->find('\n'), std::string::npos);
  // The Base64 form is the raw form encoded, and every text form agrees with the byte forms.
  const auto raw = AESCrypt::encryptData(text, password);
  ASSERT_TRUE(raw);
  EXPECT_EQ(*b64, yrk::Base64Additions::base64StringFromData(*raw, 0));
  EXPECT_EQ(AESCrypt::encryptByteData(bytes(text), password), raw);
  EXPECT_EQ(AESCrypt::encryptWithByteData(bytes(text), password), b64);
  EXPECT_EQ(AESCrypt::encryptWithByteKey(text, bytes(password)), b64);
  EXPECT_EQ(AESCrypt::decrypt(*b64, password), text);
  EXPECT_EQ(AESCrypt::decryptWithByteKey(*b64, bytes(password)), text);
  EXPECT_EQ(AESCrypt::decryptData(*raw, password), bytes(text));

  // Base64 broken across lines still decodes (the decoder skips line breaks).
  std::string wrapped = *b64;
  wrapped.insert(10, "\r\n");
  EXPECT_EQ(AESCrypt::decrypt(wrapped, password), text);
}

TEST(AESCryptText, WrongKeyOrDamagedInputGivesNullText) {
  const std::string password = "0123456789abcdef";
  // Plain bytes that are not UTF-8 come back as data but not as text.
  const Bytes latin1 = {'c', 'a', 'f', 0xE9};
  const auto enc = AESCrypt::encryptByteData(latin1, password);
  ASSERT_TRUE(enc);
  EXPECT_EQ(AESCrypt::decryptData(*enc, password), latin1);
  EXPECT_FALSE(AESCrypt::decrypt(yrk::Base64Additions::base64StringFromData(*enc, 0), password));

  const auto b64 = AESCrypt::encrypt("hello", password).value();
  EXPECT_NE(AESCrypt::decrypt(b64, "fedcba9876543210"), std::optional<std::string>("hello"));
  EXPECT_FALSE(AESCrypt::decrypt(b64.substr(0, 10), password));  // cut short: a partial block
  EXPECT_FALSE(AESCrypt::decrypt("", password));
  EXPECT_FALSE(AESCrypt::decrypt("!!!not base64!!!", password));
}

// ---- zero-padded forms --------------------------------------------------------------------------

TEST(AESCryptZeroPadded, Aes128UsesTheKeyAsVectorAndPadsWithZeros) {
  const std::string key = "Quillon-Key-2024";
  const Bytes keyBytes = bytes(key);
  struct Case {
    size_t length;
    size_t cipherLength;
  };
  for (const Case c : {Case{0, 16}, Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{32, 48}}) {
    SCOPED_TRACE(c.length);
    const Bytes plain(c.length, 'x');
    const auto enc = AESCrypt::AES128Encrypt(plain, key);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size(), c.cipherLength);
    Bytes padded = plain;
    padded.resize(c.cipherLength, 0);
    EXPECT_EQ(*enc, cbcByHand(padded, keyBytes, keyBytes));
    // Decryption drops the zero padding (an input of nothing but padding gives the empty text).
    EXPECT_EQ(AESCrypt::AES128Decrypt(*enc, key), std::string(c.length, 'x'));
  }
  // A device-login body travels this way; its JSON comes back whole.
  const std::string json = R"({"token":"","ad_id":"","verify_code":"1234"})";
  EXPECT_EQ(AESCrypt::AES128Decrypt(AESCrypt::AES128Encrypt(bytes(json), key).value(), key), json);
}

TEST(AESCryptZeroPadded, Aes256RunsEcbWithZeroPadding) {
  const std::string key = "0123456789abcdefghijklmnopqrstuv";
  const Bytes keyBytes = bytes(key);
  const auto enc = AESCrypt::AES256Encrypt(bytes("AES-256|1700000000000|key"), key);
  ASSERT_TRUE(enc);
  ASSERT_EQ(enc->size(), 32u);
  Bytes padded = bytes("AES-256|1700000000000|key");
  padded.resize(32, 0);
  Bytes expected = ecbBlock(Bytes(padded.begin(), padded.begin() + 16), keyBytes);
  const Bytes second = ecbBlock(Bytes(padded.begin() + 16, padded.end()), keyBytes);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(*enc, expected);
}

TEST(AESCryptZeroPadded, KeysMustHaveExactlyTheirLength) {
  struct Case {
    const char* key;
    bool valid;
    bool valid256;
  };
  const Case cases[] = {
      {"", false, false},
      {"0123456789abcde", false, false},   // 15
      {"0123456789abcdef", true, false},   // 16
      {"0123456789abcdefg", false, false}, // 17
      {"密钥密钥密钥密钥密钥密钥密钥密钥", true, false},  // 16 characters, 48 bytes
      {"0123456789abcdef0123456789abcdef", false, true},
      {"0123456789abcdef0123456789abcde", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(AESCrypt::validKey(c.key), c.valid);
    EXPECT_EQ(AESCrypt::valid256Key(c.key), c.valid256);
    EXPECT_EQ(AESCrypt::AES128Encrypt(Bytes(5, 1), c.key).has_value(), c.valid);
    if (!c.valid) {
      EXPECT_FALSE(AESCrypt::AES128Decrypt(Bytes(16, 1), c.key));
    }
    EXPECT_EQ(AESCrypt::AES256Encrypt(Bytes(5, 1), c.key).has_value(), c.valid256);
  }
  // A multi-byte key of 16 characters uses its first 16 bytes and still round-trips.
  const std::string wide = "密钥密钥密钥密钥密钥密钥密钥密钥";
  EXPECT_EQ(AESCrypt::AES128Decrypt(AESCrypt::AES128Encrypt(bytes("abc"), wide).value(), wide), "abc");
  // Decryption needs whole blocks.
  EXPECT_FALSE(AESCrypt::AES128Decrypt(Bytes(17, 1), "0123456789abcdef"));
}

TEST(AESCryptZeroPadded, ProcessDecodedStringCutsAtTheFirstZero) {
  using namespace std::string_literals;
  EXPECT_FALSE(AESCrypt::processDecodedString(""));
  EXPECT_EQ(AESCrypt::processDecodedString("abc"), "abc");
  EXPECT_EQ(AESCrypt::processDecodedString("abc\0\0\0"s), "abc");
  EXPECT_EQ(AESCrypt::processDecodedString("a\0b"s), "a");
  EXPECT_EQ(AESCrypt::processDecodedString("\0abc"s), "");
}

TEST(AESCryptKeys, GeneratedKeysAreThirtyTwoAlphanumerics) {
  std::set<std::string> seen;
  std::set<char> characters;
  for (int i = 0; i < 50; ++i) {
    const std::string key = AESCrypt::generate32ByteAESKey();
    ASSERT_EQ(key.size(), 32u);
    for (char c : key) {
      ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << key;
      characters.insert(c);
    }
    EXPECT_TRUE(AESCrypt::valid256Key(key));
    seen.insert(key);
  }
  EXPECT_EQ(seen.size(), 50u);
  // 1600 draws from 62 characters: every class of character shows up.
  EXPECT_GT(characters.size(), 55u);
}

}  // namespace AESCrypt_test

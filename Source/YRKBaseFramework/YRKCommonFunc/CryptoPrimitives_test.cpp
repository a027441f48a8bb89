/*
 * Exercises CryptoPrimitives against published vectors and edge cases: HMAC, digests, hexadecimal
 * text, AES, comparison and random numbers. The tests share no state except a GoogleTest flag,
 * which the exit test sets and puts back. Most expectations are written as hexadecimal text, so
 * hexString and bytesFromHexString take part in the other tests too, and a fault in them shows up
 * as failures in several places.
 */
#include "CryptoPrimitives.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace CryptoPrimitives_test {

using fnd::Bytes;
using yrk::CryptoPrimitives;
using Kind = CryptoPrimitives::DigestKind;
using Op = CryptoPrimitives::AESOperation;

// value() throws on malformed text, so a mistyped constant fails the test that uses it instead of
// passing as empty bytes.
Bytes hex(std::string_view h) { return CryptoPrimitives::bytesFromHexString(h).value(); }
Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// The crypto library still works while the program exits: a connection thread may answer a reply
// (and hash for it) while the exit handlers run. The handler here is registered before the
// library's first use in the process, so it runs after any exit handler the library registers.
TEST(CryptoPrimitivesDeathTest, TheCryptoLibraryStillWorksWhileTheProgramExits) {
  // The flag is global to the test program, so the old value is kept here and restored at the end
  // for the death tests that follow.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // In the threadsafe style the child process starts the test program afresh and runs this test
  // alone, so no earlier test has used the library there before the handler is registered.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] {
          // Exit handlers run in reverse order of registration. This one was registered before the
          // first digest, so it runs after handlers added during that digest, when the library may
          // already have cleaned up.
          const Bytes digest = CryptoPrimitives::sha256(CryptoPrimitives::bytesOf("during the exit"));
          // A SHA-256 digest is 32 bytes, hence 64 digits. Code 7 proves that the handler ran and
          // hashed correctly: 8 means a digest of the wrong size, and 0 would mean that the
          // handler never ended the process. _Exit stops at once, without running the remaining
          // handlers.
          std::_Exit(CryptoPrimitives::hexString(digest).size() == 64 ? 7 : 8);
        });
        (void)CryptoPrimitives::sha256(CryptoPrimitives::bytesOf("before the exit"));
        std::exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST(CryptoPrimitivesHmac, Rfc2202TestCases) {
  // A null sha1 or md5 means that the case has no expectation for that digest and is skipped,
  // because the key length differs between the two.
  struct Case {
    Bytes key;
    Bytes data;
    const char* sha1;
    const char* md5;
  };
  // HMAC-MD5 keys of cases 1, 3 and 5 are 16 bytes where HMAC-SHA1 uses 20 (RFC 2202).
  const Bytes long80(80, 0xAA);
  // The 80-byte keys exceed the 64-byte block of MD5 and SHA-1, so HMAC has to hash the key first.
  // The 73-byte text in the last case also makes the data longer than one block.
  const Case cases[] = {
      {Bytes(20, 0x0B), bytes("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00", nullptr},
      {Bytes(16, 0x0B), bytes("Hi There"), nullptr, "9294727a3638bb1c13f48ef8158bfc9d"},
      {bytes("Jefe"), bytes("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79",
       "750c783e6ab0b503eaa86e310a5db738"},
      {Bytes(20, 0xAA), Bytes(50, 0xDD), "125d7342b9ac11cd91a39af48aa17b4f63f175d3", nullptr},
      {Bytes(16, 0xAA), Bytes(50, 0xDD), nullptr, "56be34521d144c88dbb8c733f0e8b3f6"},
      {hex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xCD),
       "4c9007f4026250c6bc8414f9bf50c86c2d7235da", "697eaf0aca3a3aea3a75164746ffaa79"},
      {Bytes(20, 0x0C), bytes("Test With Truncation"), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04", nullptr},
      {Bytes(16, 0x0C), bytes("Test With Truncation"), nullptr, "56461ef2342edc00f9bab995690efd4c"},
      {long80, bytes("Test Using Larger Than Block-Size Key - Hash Key First"),
       "aa4ae5e15272d00e95705637ce8a3b55ed402112", "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
      {long80, bytes("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
       "e8e99d0f45237d786d6bbaa7965c7808bbff1a91", "6f630fad67cda0ee1fb1f562db3aa53e"},
  };
  for (const Case& c : cases) {
    // Names the failing case by its data in the output; cases with binary data show as raw
    // characters.
    SCOPED_TRACE(std::string(c.data.begin(), c.data.end()));
    if (c.sha1) {
      EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::hmac(Kind::SHA1, c.key, c.data)), c.sha1);
    }
    if (c.md5) {
      EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::hmac(Kind::MD5, c.key, c.data)), c.md5);
    }
  }
  // An empty key and empty data are valid input (RFC 2104 pads the key with zeros).
  EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::hmac(Kind::SHA1, Bytes{}, Bytes{})),
            "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(CryptoPrimitivesDigest, KnownDigestsAndLengths) {
  EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::sha1(CryptoPrimitives::bytesOf("abc"))),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::sha256(CryptoPrimitives::bytesOf("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(CryptoPrimitives::hexString(CryptoPrimitives::md5(Bytes{})), "d41d8cd98f00b204e9800998ecf8427e");
  // Checks that digestLength agrees with what digest and hmac really return, since callers may
  // size buffers by it.
  for (Kind k : {Kind::MD5, Kind::SHA1, Kind::SHA256}) {
    EXPECT_EQ(CryptoPrimitives::digest(k, bytes("x")).size(), CryptoPrimitives::digestLength(k));
    EXPECT_EQ(CryptoPrimitives::hmac(k, bytes("k"), bytes("x")).size(), CryptoPrimitives::digestLength(k));
  }
}

TEST(CryptoPrimitivesHex, RoundTripsAndRefusesBadText) {
  EXPECT_EQ(CryptoPrimitives::hexString(Bytes{0x00, 0x0F, 0xA5, 0xFF}), "000fa5ff");
  EXPECT_EQ(CryptoPrimitives::hexString(Bytes{}), "");
  EXPECT_EQ(CryptoPrimitives::bytesFromHexString("000FA5ff"), (Bytes{0x00, 0x0F, 0xA5, 0xFF}));
  EXPECT_EQ(CryptoPrimitives::bytesFromHexString(""), Bytes{});
  // Covers odd lengths, letters beyond f, blanks at either end and the 0x prefix, none of which
  // may be skipped or trimmed.
  for (const char* bad : {"0", "abc", "0g", " 00", "00 ", "0x00", "zz"}) {
    EXPECT_FALSE(CryptoPrimitives::bytesFromHexString(bad)) << bad;
  }
}

TEST(CryptoPrimitivesAes, CbcWithVectorMatchesNist) {
  // NIST SP 800-38A F.2.1 / F.2.2 (AES-128) and F.2.5 / F.2.6 (AES-256).
  const Bytes plain = hex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
  struct Case {
    Bytes key;
    const char* cipher;
  };
  const Case cases[] = {
      {hex("2b7e151628aed2a6abf7158809cf4f3c"),
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
       "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
      {hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
       "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
  };
  // Options 0 means CBC without padding. That works because the plain text is 64 bytes, exactly
  // four blocks, so the cipher text has the same length.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.size());
    const auto enc = CryptoPrimitives::aes(Op::Encrypt, plain, c.key, iv, 0);
    ASSERT_TRUE(enc);
    EXPECT_EQ(CryptoPrimitives::hexString(*enc), c.cipher);
    EXPECT_EQ(CryptoPrimitives::aes(Op::Decrypt, hex(c.cipher), c.key, iv, 0), plain);
  }
  // A vector of another length is refused; ECB ignores it.
  const Bytes key = cases[0].key;
  EXPECT_FALSE(CryptoPrimitives::aes(Op::Encrypt, plain, key, Bytes(15, 0), 0));
  // The 15-byte vector that CBC has just refused must change nothing in ECB, so the result equals
  // the one with no vector.
  EXPECT_EQ(CryptoPrimitives::aes(Op::Encrypt, plain, key, Bytes(15, 0), CryptoPrimitives::kECBMode),
            CryptoPrimitives::aes(Op::Encrypt, plain, key, {}, CryptoPrimitives::kECBMode));
}

TEST(CryptoPrimitivesCompare, ConstantTimeEquals) {
  EXPECT_TRUE(CryptoPrimitives::constantTimeEquals(Bytes{}, Bytes{}));
  EXPECT_TRUE(CryptoPrimitives::constantTimeEquals(bytes("abc"), bytes("abc")));
  // The difference sits in the last byte, which a comparison that stops early would miss.
  EXPECT_FALSE(CryptoPrimitives::constantTimeEquals(bytes("abc"), bytes("abd")));
  // Equal up to the shorter length is not enough; the lengths have to match too.
  EXPECT_FALSE(CryptoPrimitives::constantTimeEquals(bytes("abc"), bytes("abcd")));
}

TEST(CryptoPrimitivesRandom, FillsAndStaysInRange) {
  const auto a = CryptoPrimitives::randomData(32);
  const auto b = CryptoPrimitives::randomData(32);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  // Two equal 32-byte draws have a chance of 1 in 2^256, so equality means that the source repeats
  // itself.
  EXPECT_NE(*a, *b);
  // Zero bytes is a success with an empty result, distinct from the nullopt of a failing source.
  EXPECT_EQ(CryptoPrimitives::randomData(0), Bytes{});

  EXPECT_FALSE(CryptoPrimitives::randomUniform(0));
  EXPECT_EQ(CryptoPrimitives::randomUniform(1), 0u);
  std::array<int, 3> counts{};
  for (int i = 0; i < 3000; ++i) {
    const auto v = CryptoPrimitives::randomUniform(3);
    ASSERT_TRUE(v);
    // ASSERT rather than EXPECT, because the value indexes the three-element array on the next
    // line.
    ASSERT_LT(*v, 3u);
    ++counts[*v];
  }
  // Far outside chance for a fair draw (expected 1000 each, standard deviation about 26).
  for (int c : counts) EXPECT_GT(c, 800);
}

}  // namespace CryptoPrimitives_test

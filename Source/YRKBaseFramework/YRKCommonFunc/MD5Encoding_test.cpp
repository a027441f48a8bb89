#include "MD5Encoding.h"

#include "CryptoPrimitives.h"
#include "MD5Additions.h"

#include <gtest/gtest.h>

#include <array>

namespace MD5Encoding_test {

using fnd::Bytes;
using yrk::CryptoPrimitives;
using yrk::MD5Encoding;

// The test suite of RFC 1321, appendix A.5.
struct Vector {
  const char* text;
  const char* digest;
};
const Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Encoding, EveryFormMatchesTheRfc1321Suite) {
  for (const Vector& v : kRfc1321) {
    SCOPED_TRACE(v.text);
    const std::string text = v.text;
    const Bytes digest = CryptoPrimitives::bytesFromHexString(v.digest).value();
    EXPECT_EQ(MD5Encoding::md5EncodingToString(text), v.digest);
    EXPECT_EQ(MD5Encoding::md5EncodingToData(text), digest);
    EXPECT_EQ(MD5Encoding::md5Encoding(Bytes(text.begin(), text.end())), digest);
    std::array<uint8_t, 16> out{};
    MD5Encoding::md5EncodingOutput(text, out);
    EXPECT_EQ(Bytes(out.begin(), out.end()), digest);
    // The text helper gives the same digits, except for the empty text.
    if (text.empty()) {
      EXPECT_FALSE(yrk::MD5Additions::md5Encoding(text));
    } else {
      EXPECT_EQ(yrk::MD5Additions::md5Encoding(text), v.digest);
    }
  }
}

TEST(MD5Encoding, TextsAreDigestedAsUtf8) {
  // "密码" in UTF-8 is e5 af 86 e7 a0 81; its digest must be that of those six bytes.
  const Bytes utf8 = {0xE5, 0xAF, 0x86, 0xE7, 0xA0, 0x81};
  EXPECT_EQ(MD5Encoding::md5EncodingToData("密码"), MD5Encoding::md5Encoding(utf8));
  // Bytes with zeros inside are digested whole.
  const Bytes withZero = {'a', 0, 'b'};
  EXPECT_NE(MD5Encoding::md5Encoding(withZero), MD5Encoding::md5EncodingToData("a"));
}

}  // namespace MD5Encoding_test

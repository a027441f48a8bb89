#include "Base64.h"

#include "Base64Additions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Base64_test {

using fnd::Bytes;
namespace b64 = yrk::Base64;
namespace b64s = yrk::Base64Additions;

Bytes b64Bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

Bytes counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
  return b;
}

TEST(Base64, Rfc4648VectorsEncodeAndDecode) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                        {R"({"a":1})", "eyJhIjoxfQ=="}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(b64s::base64StringFromData(b64Bytes(c.plain), 0), c.encoded);
    EXPECT_EQ(b64::base64EncodedString(b64Bytes(c.plain)), c.encoded);
    EXPECT_EQ(b64s::base64EncodedString(c.plain), c.encoded);
    EXPECT_EQ(b64s::stringWithBase64EncodedString(c.plain), c.encoded);
    EXPECT_EQ(b64::base64DataFromString(c.plain), b64Bytes(c.encoded));
    EXPECT_EQ(b64::dataFromBase64String(c.encoded), b64Bytes(c.plain));
    EXPECT_EQ(b64::dataFromBase64Data(b64Bytes(c.encoded)), b64Bytes(c.plain));
    EXPECT_EQ(b64s::base64DecodedData(c.encoded), b64Bytes(c.plain));
    EXPECT_EQ(b64s::base64DecodedString(c.encoded), c.plain);
  }
  // All 64 characters of the alphabet, in order.
  EXPECT_EQ(b64s::base64StringFromData(b64::dataFromBase64String(
                                           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
                                       0),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

TEST(Base64, LineBreaksFollowEveryFortyEightBytesButNotTheLast) {
  for (const size_t length : {1, 47, 48, 49, 96, 97, 150}) {
    SCOPED_TRACE(length);
    const Bytes data = counting(length);
    const std::string wrapped = b64::base64EncodedString(data);
    const std::string flat = b64s::base64StringFromData(data, 1);
    EXPECT_EQ(flat.find_first_of("\r\n"), std::string::npos);
    // Split at "\r\n": every line but the last is 64 characters, none is empty.
    std::vector<size_t> lines;
    size_t start = 0;
    for (size_t at; (at = wrapped.find("\r\n", start)) != std::string::npos; start = at + 2) lines.push_back(at - start);
    lines.push_back(wrapped.size() - start);
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i], 64u);
    EXPECT_GT(lines.back(), 0u);
    EXPECT_EQ(lines.size(), (length + 47) / 48);
    // Removing the breaks gives the flat form, and both decode to the input.
    std::string joined = wrapped;
    std::erase(joined, '\r');
    std::erase(joined, '\n');
    EXPECT_EQ(joined, flat);
    EXPECT_EQ(b64::dataFromBase64String(wrapped), data);
  }
  // The 49-byte case exactly: 68 characters flat; 64, "\r\n" and 4 wrapped.
  const std::string w = b64::base64EncodedString(counting(49));
  EXPECT_EQ(b64s::base64StringFromData(counting(49), 49).size(), 68u);
  EXPECT_EQ(w.size(), 70u);
  EXPECT_EQ(w.substr(64, 2), "\r\n");
}

TEST(Base64, DecodingSkipsForeignBytesAndKeepsPartialGroups) {
  struct Case {
    std::string text;
    Bytes expected;
  };
  const Case cases[] = {
      {"Zm9v\r\nYmFy", b64Bytes("foobar")},
      {" Z m 9 v ", b64Bytes("foo")},
      {"Zm==9v", b64Bytes("foo")},               // "=" in the middle is skipped like any other byte
      {"Zm9vYg", b64Bytes("foob")},              // two leftover characters give one byte
      {"Zm9vYmE", b64Bytes("fooba")},            // three give two
      {"Zm9vY", b64Bytes("foo")},                // a single one gives nothing
      {"Z\xC3\xA9m9v\xFF", b64Bytes("foo")},     // bytes of 0x80 and above are skipped
      {"-_.*!", Bytes{}},                     // URL-safe characters are not in the alphabet
      {"====", Bytes{}},
      {std::string("Zm\0\09v", 6), b64Bytes("foo")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(b64::dataFromBase64String(c.text), c.expected);
    EXPECT_EQ(b64::dataFromBase64Data(b64Bytes(c.text)), c.expected);
  }
}

TEST(Base64, DecodedStringStopsAtZeroAndRefusesBadUtf8) {
  using namespace std::string_literals;
  EXPECT_EQ(b64s::base64DecodedString(b64s::base64StringFromData(b64Bytes("ab\0cd"s), 0)), "ab");
  EXPECT_EQ(b64s::stringWithBase64DecodedString(b64s::base64EncodedString("中文 text")), "中文 text");
  EXPECT_EQ(b64s::base64DecodedString(""), "");
  EXPECT_FALSE(b64s::base64DecodedString(b64s::base64StringFromData(Bytes{0xC3, 0x28}, 0)));
  // Invalid bytes after the first zero do not matter.
  EXPECT_EQ(b64s::base64DecodedString(b64s::base64StringFromData(Bytes{'o', 'k', 0, 0xFF}, 0)), "ok");
}

}  // namespace Base64_test

/*
 * Checks the JSON reader and writer through their public functions. The parsing tests compare both
 * value and kind, feed malformed, very deep and wide-encoded input, and expect an absent value
 * where reading must fail. The writing tests compare exact text and expect an empty string plus an
 * error for what JSON cannot hold. Many cases sit right at a limit, such as 2^63, 2^64 or
 * kMaxDepth, where the quick reader hands over to the SAX parser or the answer changes kind.
 */
#include "Foundation/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Text.h"

namespace Json_test {

namespace json = fnd::json;
using fnd::Bytes;
using fnd::Value;
using Kind = fnd::Value::Kind;

TEST(JsonParse, KindsAndKeyOrder) {
  std::string error;
  Value v = json::parse(
      R"({"z":1,"a":[true,null,-5,9223372036854775807,9223372036854775808,1.5,1e2,"s\u00e9\ud83d\ude00\u0000"],"m":{}})",
      &error);
  ASSERT_TRUE(v.isDictionary()) << error;
  EXPECT_EQ(v.keys(), (std::vector<Value>{"z", "a", "m"}));
  Value a = v["a"];
  // Kinds are listed next to the values because numbers of different kinds can compare equal: 1e2
  // is read as a Double and still equals the Int 100. The text is given as 8 bytes, 1 + 2 + 4 + 1,
  // so that its final zero byte counts.
  const std::pair<Kind, Value> want[] = {
      {Kind::Bool, true},
      {Kind::Null, Value::null()},
      {Kind::Int, -5},
      {Kind::Int, std::numeric_limits<int64_t>::max()},
      {Kind::UInt, uint64_t{9223372036854775808u}},
      {Kind::Double, 1.5},
      {Kind::Double, 100},
      {Kind::String, std::string("sé😀\0", 8)},
  };
  // Stops the test on a wrong count, before the loop indexes past the end of want.
  ASSERT_EQ(a.count(), std::size(want));
  for (size_t i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a[i].kind(), want[i].first) << i;
    EXPECT_EQ(a[i], want[i].second) << i;
  }
  EXPECT_TRUE(v["m"].isDictionary());
  // Thirty digits do not fit 64 bits, so the number comes back as a Double instead of failing.
  EXPECT_EQ(json::parse("123456789012345678901234567890").kind(), Kind::Double);
}

TEST(JsonParse, FragmentsAndRepeatedKeys) {
  EXPECT_EQ(json::parse("\"x\""), Value("x"));
  EXPECT_EQ(json::parse(" 12 "), Value(12));
  EXPECT_TRUE(json::parse("null").isNull());
  EXPECT_EQ(json::parse("\xEF\xBB\xBF[1]"), Value::array({1}));  // a UTF-8 byte-order mark
  Value d = json::parse(R"({"a":1,"b":2,"a":3})");
  // The repeated "a" stays in first place but holds the later value, 3.
  EXPECT_EQ(d.keys(), (std::vector<Value>{"a", "b"}));
  EXPECT_EQ(d["a"].intValue(), 3);
}

TEST(JsonParse, NumbersTextsAndSpaces) {
  // Several numbers lie on either side of a limit. The smallest int64 stays an Int and one less
  // becomes a Double; 2^64 - 1 is a UInt and 2^64 a Double. 5e-324 is the smallest positive
  // double, and 1e-400 falls below it to 0 without an error, unlike 1e400 in the malformed cases.
  const std::pair<const char*, Value> cases[] = {
      {"-0", 0},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      {"-9223372036854775809", -9223372036854775809.0},
      {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
      {"18446744073709551616", 18446744073709551616.0},
      {"1E2", 100.0},
      {"-1.5e-3", -0.0015},
      {"0.1e+1", 1.0},
      {"5e-324", 5e-324},
      {"1e-400", 0.0},
      {R"("\"\\\/\b\f\n\r\t\u0041\u00e9\u4E2D\ud83d\ude00")", "\"\\/\b\f\n\r\tAé中😀"},
      {"\"é中😀\x7f\"", "é中😀\x7f"},
      {"\"a\\u0000b\"", std::string("a\0b", 3)},
      {" \t\r\n[ 1 , { \"a\" : [ ] , \"b\" : { } } ] \n",
       Value::array({1, Value::dictionary({{"a", Value::array()}, {"b", Value::dictionary()}})})},
  };
  for (const auto& [text, want] : cases) {
    std::string error;
    Value v = json::parse(text, &error);
    EXPECT_EQ(v, want) << text << ": " << error;
    // Needed besides the comparison above, which would not notice an Int in place of an equal
    // Double.
    EXPECT_EQ(v.kind(), want.kind()) << text;
  }
  // Repeated keys in a dictionary large enough for its table.
  std::string text = "{";
  // Leaves an open dictionary with k0 to k19 and a trailing comma, to which the next line adds k3
  // and k19 again with containers as values.
  for (int i = 0; i < 20; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  Value d = json::parse(text + "\"k3\":[1],\"k19\":{\"x\":null}}");
  // 22 entries in the text, 20 different keys.
  ASSERT_EQ(d.count(), 20u);
  EXPECT_EQ(d.keys()[3], Value("k3"));
  EXPECT_EQ(d["k3"], Value::array({1}));
  EXPECT_TRUE(d["k19"]["x"].isNull());
  EXPECT_EQ(d["k18"], Value(18));
}

TEST(JsonParse, MalformedTextAnswersAbsentWithAnError) {
  // Besides broken syntax, these cover texts that look almost right: a leading zero, a comment,
  // single quotes, half a surrogate pair, a raw line break inside a text, part of a byte-order
  // mark and a bracket too many. The byte sequences are invalid UTF-8: overlong (E0 80 80), a
  // surrogate (ED A0 80), past U+10FFFF (F4 90 80 80) and cut short (C3).
  const char* cases[] = {
      "",        "   ",      "{",           "[1,]",      R"({"a":})", "{'a':1}",     "[1] x", "nul",
      "01",      "[NaN]",    R"({"a" 1})",  "// c\n1",   "1e400",     R"("\ud800")", "\"\xff\"",
      "[\"a\nb\"]",
      "\"\xe0\x80\x80\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xc3\"", R"("\ud800\u0041")",
      R"("\udc00")", "[1.]",     "[.5]",        "-",         "1e",        "+1",          "[1,2",  R"({"a":1,})",
      R"("\x")",   R"("\u12G4")", "[true false]", "\xEF\xBB[1]", "[1]]",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_TRUE(json::parse(text, &error).isAbsent()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  json::parse("{\"a\":tru}", &error);
  // The message has to say where the text went wrong, which comes from the SAX parser's own
  // wording.
  EXPECT_NE(error.find("column"), std::string::npos) << error;
}

TEST(JsonParse, NestingIsBounded) {
  // nested(3) is "[[[]]]", so n is exactly the number of levels.
  auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
  EXPECT_TRUE(json::parse(nested(json::kMaxDepth)).isArray());
  std::string error;
  EXPECT_TRUE(json::parse(nested(json::kMaxDepth + 1), &error).isAbsent());
  EXPECT_FALSE(error.empty());
  // A million open brackets have to be refused at the limit; a reader that recursed once for each
  // would run out of stack.
  EXPECT_TRUE(json::parse(std::string(1000000, '[')).isAbsent());
  // dictionaries(2) is {"a":{"a":1}}. The number inside adds no level, so n again counts the
  // containers.
  auto dictionaries = [](size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += "{\"a\":";
    return text + "1" + std::string(n, '}');
  };
  EXPECT_TRUE(json::parse(dictionaries(json::kMaxDepth)).isDictionary());
  EXPECT_TRUE(json::parse(dictionaries(json::kMaxDepth + 1)).isAbsent());
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  EXPECT_TRUE(json::parse(objects).isAbsent());
}

TEST(JsonParse, WideEncodingsOfBytes) {
  const std::string text = R"({"k":"中"})";
  std::u16string u16 = fnd::text::toUtf16(text);
  // Spells the same text in either byte order, with or without a mark. 中 is 4E2D, so its bytes are
  // 4E 2D in big-endian order and 2D 4E in little-endian.
  auto utf16 = [&](bool bigEndian, bool bom) {
    Bytes b;
    if (bom) b = bigEndian ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFE};
    for (char16_t c : u16) {
      uint8_t hi = static_cast<uint8_t>(c >> 8), lo = static_cast<uint8_t>(c);
      b.push_back(bigEndian ? hi : lo);
      b.push_back(bigEndian ? lo : hi);
    }
    return b;
  };
  Value want = Value::dictionary({{"k", "中"}});
  // Without a mark, the encoding has to be told from the zero bytes beside the opening brace and
  // quote.
  for (bool be : {false, true})
    for (bool bom : {false, true}) EXPECT_EQ(json::parse(utf16(be, bom)), want) << be << bom;
  // This mark begins with the two bytes of the UTF-16LE mark, so the test fails if the shorter one
  // is tried first.
  Bytes utf32{0xFF, 0xFE, 0, 0};
  for (char c : std::string("[7]")) utf32.insert(utf32.end(), {static_cast<uint8_t>(c), 0, 0, 0});
  EXPECT_EQ(json::parse(utf32), Value::array({7}));
  EXPECT_EQ(json::parse(Bytes(text.begin(), text.end())), want);
  EXPECT_TRUE(json::parse(Bytes{0xFF, 0xFE, 0x00}).isAbsent());  // half a UTF-16 unit
}

TEST(JsonWrite, CompactTextInDictionaryOrder) {
  Value v = Value::dictionary({
      {"header", Value::dictionary({{"type", 3005}, {"service", "news"}})},
      {"data", Value::array({Value::null(), true, 2.0, 0.1, -1.5, 1e20, 1e300, 0.1 + 0.2,
                             uint64_t{18446744073709551615u}})},
      {"text", "a\"b\\c\n\t\x01/é😀"},
      {7, "number key"},
      {2.5, "double key"},
  });
  // Covers the number forms side by side: 2.0 loses its fraction, 1e20 is too large for the
  // integer form, and 0.1 + 0.2 needs 17 digits to read back the same. Of the special characters,
  // the slash and the emoji pass unescaped.
  EXPECT_EQ(json::write(v),
            R"({"header":{"type":3005,"service":"news"},)"
            R"("data":[null,true,2,0.1,-1.5,1e+20,1e+300,0.30000000000000004,18446744073709551615],)"
            R"("text":"a\"b\\c\n\t\u0001/é😀","7":"number key","2.5":"double key"})");
  // Only "data" is compared, because the number keys 7 and 2.5 come back as texts. The 2.0 returns
  // as an Int and still compares equal.
  EXPECT_EQ(json::parse(json::write(v))["data"], v["data"]);
}

TEST(JsonWrite, Pretty) {
  Value v = Value::dictionary({{"a", 1}, {"b", Value::array({1, Value::dictionary()})}, {"c", Value::array()}});
  // Also fixes that empty containers stay on one line and that no line break follows the last
  // brace.
  EXPECT_EQ(json::write(v, true),
            "{\n"
            "  \"a\" : 1,\n"
            "  \"b\" : [\n"
            "    1,\n"
            "    {}\n"
            "  ],\n"
            "  \"c\" : []\n"
            "}");
}

TEST(JsonWrite, UnwritableValuesAnswerEmptyWithAnError) {
  Value cyclic = Value::array();
  // The array now contains itself, so a writer without a depth limit would not come to an end.
  cyclic.append(cyclic);
  Value deep = Value::array();
  // Wraps the array a thousand times, well past kMaxDepth, but without a cycle.
  for (int i = 0; i < 1000; ++i) deep = Value::array({deep});
  // Each case is refused by write() and by isValidJSONObject() alike. Most bad values sit inside a
  // container, so the failure also has to travel back up to the top. C0 80 is an overlong form of
  // U+0000.
  const std::pair<const char*, Value> cases[] = {
      {"absent", Value()},
      {"data", Value::array({Value::data(Bytes{1})})},
      {"object", Value::dictionary({{"o", Value(std::make_shared<fnd::Object>())}})},
      {"callback", Value::array({Value::callback([](const Value& v) { return v; })})},
      {"nan", Value::array({std::nan("")})},
      {"infinity", -std::numeric_limits<double>::infinity()},
      {"invalid UTF-8", Value::array({"\xc0\x80"})},
      {"invalid UTF-8 key", Value::dictionary({{"\xff", 1}})},
      {"bool key", Value::dictionary({{true, 1}})},
      {"null key", Value::dictionary({{Value::null(), 1}})},
      {"array key", Value::dictionary({{Value::array(), 1}})},
      {"cyclic", cyclic},
      {"too deep", deep},
  };
  for (const auto& [name, v] : cases) {
    std::string error;
    EXPECT_EQ(json::write(v, false, &error), "") << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_FALSE(json::isValidJSONObject(v)) << name;
  }
  // Empties the array so that it no longer holds itself.
  cyclic.removeAll();
}

TEST(JsonWrite, ValidJsonObjectIsThePlatformWritersTest) {
  // The false cases are all things write() accepts; they fail for having no container at the top
  // or, in the last one, for a key that is a number.
  const std::pair<Value, bool> cases[] = {
      {Value::dictionary({{"a", Value::array({1, "x", Value::null(), false, 2.5})}}), true},
      {Value::array(), true},
      {Value("text"), false},  // a fragment can be written but is no JSON object
      {Value(1), false},
      {Value::null(), false},
      {Value::dictionary({{1, "x"}}), false},  // number keys are not texts
  };
  for (const auto& [v, ok] : cases) EXPECT_EQ(json::isValidJSONObject(v), ok) << v.description();
  EXPECT_EQ(json::write(Value("text")), "\"text\"");
}

}  // namespace Json_test

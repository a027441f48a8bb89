/*
 * Checks the text helpers and fnd::format mostly through tables: a test lists inputs with their
 * expected results, and a loop compares them row by row. In the format tests and the charset
 * failure test the calls run while the table is being initialised, so the loop only compares
 * results already stored. The checks are all EXPECT macros, so one failing row does not hide the
 * rows after it. Tests share no mutable state and can run in any order.
 */
#include "Foundation/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Foundation/Object.h"

namespace Text_test {

namespace text = fnd::text;
using fnd::Value;

// ---- lenient number reading ----

TEST(TextNumbers, LenientParsers) {
  // One input with the result expected from each of three parsers, which may stop at different
  // places in the same text.
  struct Case {
    const char* in;
    int64_t ll;
    double d;
    bool b;
  };
  // The integer reading stops at the first character that is no digit, so "3.9e2kg" gives 3, while
  // the floating-point reading takes the exponent too and gives 390. An exponent without digits is
  // dropped ("1e" is 1), and hexadecimal and "inf" are not recognised, so "0x1A" ends after its
  // leading 0. Integers out of range saturate instead of wrapping. The bool column is not simply
  // "number is nonzero": "yes" is true although both numbers are 0.
  const Case cases[] = {
      {"", 0, 0.0, false},
      {"  -42xyz", -42, -42.0, true},
      {"+7", 7, 7.0, true},
      {"3.9e2kg", 3, 390.0, true},
      {".5", 0, 0.5, false},
      {"1e", 1, 1.0, true},
      {"0x1A", 0, 0.0, false},
      {"inf", 0, 0.0, false},
      {"99999999999999999999", std::numeric_limits<int64_t>::max(), 1e20, true},
      {"-99999999999999999999", std::numeric_limits<int64_t>::min(), -1e20, true},
      {"yes", 0, 0.0, true},
      {"000", 0, 0.0, false},
      {"-0009", -9, -9.0, true},
  };
  for (const auto& c : cases) {
    // Adds the input to any failure message, since the three checks below would not show which row
    // they belong to.
    SCOPED_TRACE(c.in);
    EXPECT_EQ(text::longLongValue(c.in), c.ll);
    EXPECT_DOUBLE_EQ(text::doubleValue(c.in), c.d);
    EXPECT_EQ(text::boolValue(c.in), c.b);
  }
  // The 32-bit reading saturates at its own limit; cutting the 64-bit result down would give an
  // unrelated number.
  EXPECT_EQ(text::intValue("99999999999"), std::numeric_limits<int32_t>::max());
}

TEST(TextNumbers, DoubleTextIsShortestAndWholeNumbersHaveNoFraction) {
  // 0.1 + 0.2 needs 17 digits to read back as the same double, whereas 0.1 needs one. Whole
  // numbers are written out at 1e15 but take an exponent at 1e20, and negative zero loses its
  // sign.
  const std::pair<double, const char*> cases[] = {
      {12.0, "12"}, {-3.0, "-3"}, {3.5, "3.5"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"},
      {1e15, "1000000000000000"}, {1e20, "1e+20"}, {1.0 / 3, "0.3333333333333333"},
      {-0.0, "0"}, {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& [d, s] : cases) EXPECT_EQ(text::doubleText(d), s);
}

// ---- UTF-8 / UTF-16 ----

TEST(TextUtf16, LengthsCountUtf16Units) {
  const std::pair<const char*, size_t> cases[] = {
      {"", 0}, {"abc", 3}, {"中文", 2}, {"😀", 2}, {"a😀b", 4}, {"\xff", 1}, {"\xe4\xb8", 2}, {"é", 1},
  };
  for (const auto& [s, n] : cases) EXPECT_EQ(text::utf16Length(s), n) << s;
}

TEST(TextUtf16, SubstringNeverSplitsAPair) {
  struct Case {
    const char* in;
    size_t loc, len;
    const char* out;
  };
  // The SIZE_MAX row guards the clamping: location + length would wrap to 0 there, so the end
  // cannot be found by a plain addition. The literal with \xff is split because a hex escape runs
  // on through following hex digits and would swallow the "b".
  const Case cases[] = {
      {"a😀b", 0, 2, "a"},       // the range ends inside the pair
      {"a😀b", 1, 2, "😀"},
      {"a😀b", 2, 2, "b"},       // the range starts inside the pair
      {"a😀b", 0, 100, "a😀b"},
      {"a😀b", 10, 1, ""},
      {"中文abc", 1, 3, "文ab"},
      {"abc", 1, SIZE_MAX, "bc"},
      {"a\xff" "b", 1, 1, "\xef\xbf\xbd"},  // a malformed byte comes out as U+FFFD
  };
  for (const auto& c : cases) {
    std::string got = text::utf16Substring(c.in, c.loc, c.len);
    EXPECT_EQ(got, c.out) << c.in << " " << c.loc << "+" << c.len;
    EXPECT_TRUE(text::isValidUtf8(got));
  }
}

TEST(TextUtf16, OffsetsBetweenBytesAndUnits) {
  const std::string s = "a😀b";  // bytes: a(0) 😀(1-4) b(5); units: a(0) 😀(1,2) b(3)
  // Unit 2 is the second half of the emoji's pair and answers byte 1, where the emoji starts; unit
  // 99 is clamped to the text's 6 bytes.
  const std::pair<size_t, size_t> toBytes[] = {{0, 0}, {1, 1}, {2, 1}, {3, 5}, {4, 6}, {99, 6}};
  for (const auto& [unit, byte] : toBytes) EXPECT_EQ(text::utf8Offset(s, unit), byte) << unit;
  // Byte 3 lies inside the emoji and answers unit 1. Byte 5 answers 3, because the four bytes
  // before it count as two units.
  const std::pair<size_t, size_t> toUnits[] = {{0, 0}, {1, 1}, {3, 1}, {5, 3}, {6, 4}, {99, 4}};
  for (const auto& [byte, unit] : toUnits) EXPECT_EQ(text::utf16Offset(s, byte), unit) << byte;
}

TEST(TextUtf16, Validity) {
  const std::pair<const char*, bool> cases[] = {
      {"plain", true},
      {"中文😀", true},
      {"\xc0\x80", false},          // overlong NUL
      {"\xe0\x80\xaf", false},      // overlong '/'
      {"\xed\xa0\x80", false},      // an encoded surrogate
      {"\xf4\x90\x80\x80", false},  // above U+10FFFF
      {"\xe4\xb8", false},          // truncated
      {"\x80", false},              // stray continuation byte
      {"\xf0\x9f\x98\x80", true},
      // Long ASCII runs with the bad or wide bytes after, inside and across eight-byte words.
      {"8=YRK1.0\x01" "21004=11147\x01" "1037=\xe8\xaf\x81\xe5\x88\xb8\x01", true},
      {"abcdefg\xe4\xb8\xadhijklmnop", true},
      {"abcdefghijklmnop\x80", false},
      {"abcdefghijklmno\xe4\xb8", false},
      {"abcdefg\xffhijklmnop", false},
  };
  for (const auto& [s, ok] : cases) {
    EXPECT_EQ(text::isValidUtf8(s), ok) << s;
    EXPECT_TRUE(text::isValidUtf8(text::sanitizeUtf8(s)));
  }
  // The truncated sequence has two bytes and becomes two replacement characters, not one; the "z"
  // after it survives.
  EXPECT_EQ(text::sanitizeUtf8("a\xe4\xb8z"), "a\xef\xbf\xbd\xef\xbf\xbdz");
}

TEST(TextUtf16, ConversionsRoundTripAndRepairLoneSurrogates) {
  const std::string s = "aé中😀";
  std::u16string u = text::toUtf16(s);
  EXPECT_EQ(u, u"aé中😀");
  EXPECT_EQ(text::fromUtf16(u), s);
  EXPECT_EQ(text::fromUtf16(std::u16string(1, u'\xD83D') + u"x"), "\xef\xbf\xbdx");
  EXPECT_EQ(text::fromUtf16(std::u16string(1, u'\xDE00')), "\xef\xbf\xbd");
  EXPECT_EQ(text::fromCodePoint(0x1F600), "😀");
  EXPECT_EQ(text::fromCodePoint(0xD800), "\xef\xbf\xbd");
}

// ---- character sets ----

TEST(TextCharsets, Gb18030BothWays) {
  EXPECT_EQ(text::utf8ToGb18030("中文A"), std::string("\xd6\xd0\xce\xc4" "A"));
  EXPECT_EQ(text::gb18030ToUtf8("\xd6\xd0\xce\xc4" "A"), "中文A");
  // Characters outside GBK use four-byte sequences and still round-trip.
  EXPECT_EQ(text::utf8ToGb18030("😀"), std::string("\x94\x39\xfc\x36"));
  EXPECT_EQ(text::gb18030ToUtf8(std::string("\x94\x39\xfc\x36")), "😀");
  // Empty input is a success holding an empty text, distinct from the nullopt of a failure.
  EXPECT_EQ(text::gb18030ToUtf8(""), "");
}

TEST(TextCharsets, BadInputFailsWithAnError) {
  struct Case {
    std::optional<std::string> got;
    std::string error;
  };
  std::string e1, e2, e3, e4, e5;
  // Each row relies on braced initialisers being evaluated left to right: the conversion fills its
  // error string first, and the second member then copies it. Swapping the two members would copy
  // the string while it is still empty.
  const Case cases[] = {
      {text::gb18030ToUtf8("ok\x81", &e1), e1},                // truncated double-byte
      {text::gb18030ToUtf8("\xff\xff", &e2), e2},              // no such lead byte
      {text::utf8ToGb18030("bad\xc0\x80", &e3), e3},           // the source is no UTF-8
      {text::encode("中", "ISO-8859-1", &e4), e4},             // not in the target set
      {text::decode("abc", "no-such-charset", &e5), e5},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.got.has_value());
    EXPECT_FALSE(c.error.empty());
  }
  EXPECT_NE(e5.find("no-such-charset"), std::string::npos);
}

TEST(TextCharsets, Latin1FallbackKeepsEveryByte) {
  EXPECT_EQ(text::decodeUtf8OrLatin1("caf\xe9"), "café");
  EXPECT_EQ(text::decodeUtf8OrLatin1("café"), "café");  // valid UTF-8 stays as it is
  std::string all;
  // Byte 0x80 follows 0x7F here as a stray continuation byte, so the whole text is read as
  // Latin-1. The NUL at the front also checks that lengths are carried along rather than found by
  // a terminator.
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  std::string decoded = text::decodeUtf8OrLatin1(all);
  EXPECT_TRUE(text::isValidUtf8(decoded));
  EXPECT_EQ(text::utf8ToLatin1(decoded), all);
  EXPECT_FALSE(text::utf8ToLatin1("中").has_value());
  fnd::Bytes bytes{'h', 0xe9};
  EXPECT_EQ(text::decodeUtf8OrLatin1(text::bytesView(bytes)), "hé");
}

// ---- numeric comparison ----

TEST(TextCompare, NumericRunsCompareAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // The two long runs have 23 and 24 digits, more than 64 bits can hold, so runs must be compared
  // without converting them to an integer. Letters are case-sensitive ("v" is above "V"), and a
  // text that is a prefix of the other comes first.
  const Case cases[] = {
      {"1.10.2", "1.9", 1},
      {"1.9", "1.9.0", -1},
      {"2.0", "2.0", 0},
      {"a2", "a10", -1},
      {"1.01", "1.1", 0},
      {"99999999999999999999999", "100000000000000000000000", -1},
      {"v3", "V3", 1},
      {"", "0", -1},
      {"中2", "中10", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::compareNumeric(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // Swapping the texts must flip the sign, which sorting depends on; equal texts stay 0.
    EXPECT_EQ(text::compareNumeric(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

// ---- pieces ----

TEST(TextPieces, SplitKeepsEveryPieceBetweenSeparators) {
  struct Case {
    const char* text;
    const char* separator;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"a,b,c", ",", {"a", "b", "c"}},
      {"a,,b,", ",", {"a", "", "b", ""}},
      {"", ",", {""}},
      {",", ",", {"", ""}},
      {"红球|蓝球", "|", {"红球", "蓝球"}},
      {"1$$2$3", "$$", {"1", "2$3"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) EXPECT_EQ(text::split(c.text, std::string_view(c.separator)), c.pieces) << c.text;
  // Covers the single-character overload. The parentheses around the vector keep the preprocessor
  // from taking the comma in its braces as a macro argument separator.
  EXPECT_EQ(text::split("x y", ' '), (std::vector<std::string>{"x", "y"}));
}

// ---- format ----

class Named : public fnd::Object {
  FND_CLASS(Named)
 public:
  // Reached when a shared_ptr to Named is passed to fnd::format, which wraps it as an Object in a
  // Value.
  std::string description() const override { return "<Named>"; }
};

// The one-byte underlying type shows that such an enum prints as the number 3 and not as a
// character.
enum class Color : uint8_t { Red = 3 };

TEST(TextFormat, Conversions) {
  // Too large for 32 bits, so a %d that assumed an int would print a different number.
  const int64_t big = 5000000000;
  // Length modifiers keep the low bits: 70000 - 65536 is 4464 for %hu, and 40000 - 65536 is -25536
  // for %hd. 2.25 and 2.5 are exact ties in binary and round to the even digit, giving 2.2 and 2.
  // A '*' takes its number from the arguments before the value itself, so 5, 42 prints 42 in five
  // columns. "%5s" of two Chinese characters gets three spaces, although they take six bytes.
  const std::pair<std::string, std::string> cases[] = {
      {fnd::format("MRDPackageData%d", 2939), "MRDPackageData2939"},
      {fnd::format("%d|%i|%ld|%lld", -1, 2, 3L, -4LL), "-1|2|3|-4"},
      {fnd::format("%d", big), "5000000000"},                    // an int64_t is printed whole
      {fnd::format("%u|%lu", -1, int64_t{-1}), "4294967295|18446744073709551615"},
      {fnd::format("%hu|%hd|%hhu", 70000, 40000, 300), "4464|-25536|44"},
      {fnd::format("%02x|%X|%#o|%x", 10, 255u, 8, uint8_t{0xAB}), "0a|FF|010|ab"},
      {fnd::format("%.2f|%5.1f|%-6.1f|%+.0f", 3.14159, 2.25, 1.0, 2.5), "3.14|  2.2|1.0   |+2"},
      {fnd::format("%e|%g|%G", 12345.678, 0.0001, 1e-10), "1.234568e+04|0.0001|1E-10"},
      {fnd::format("%*d|%-*d|%.*f", 5, 42, 4, 7, 1, 9.96), "   42|7   |10.0"},
      {fnd::format("%c%c%C", 'o', 'k', 0x4E2D), "ok中"},
      {fnd::format("%s|%-8s|%5s|%.2s", "abc", "ab", "中文", "中文字"), "abc|ab      |   中文|中文"},
      {fnd::format("100%% %@", "done"), "100% done"},
      {fnd::format("%d %@", Color::Red, Color::Red), "3 3"},
      {fnd::format("%s|%s", static_cast<const char*>(nullptr), std::string("x")), "(null)|x"},
      {fnd::format("%p|%p", nullptr, reinterpret_cast<const void*>(0x1f)), "0x0|0x1f"},
      {fnd::format("no args"), "no args"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(TextFormat, ObjectsPrintTheirDescription) {
  Value dict = Value::dictionary({{"a", 1}});
  auto named = std::make_shared<Named>();
  // 0.1f must print as a float: widened to double it is about 0.10000000149, and those digits
  // would show. An explicit null value and an empty Value print differently. Data prints as hex in
  // groups of four bytes.
  const std::pair<std::string, std::string> cases[] = {
      {fnd::format("%@", Value(12)), "12"},
      {fnd::format("%@", 3.5), "3.5"},
      {fnd::format("%@", 0.1f), "0.1"},
      {fnd::format("%@", 7), "7"},
      {fnd::format("%@|%@", Value::null(), Value()), "<null>|(null)"},
      {fnd::format("%@", Value::data(fnd::Bytes{0x0a, 0x1b, 0x2c, 0x3d, 0x4e})), "<0a1b2c3d 4e>"},
      {fnd::format("%@", dict), "{\n    a = 1;\n}"},
      {fnd::format("%@", named), "<Named>"},
      {fnd::format("%@", std::string_view("view")), "view"},
      {fnd::format("%8@|%-4@|", "right", Value(1)), "   right|1   |"},
      // Values under numeric conversions read tolerantly.
      {fnd::format("%d|%.1f|%s", Value("12"), Value(2), Value("s")), "12|2.0|s"},
      {fnd::format("%d", "42"), "42"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(TextFormat, MissingArgumentsAndOddSpecsNeverCrash) {
  // In "%*d" with only 5 given, the width uses up the argument and the conversion prints nothing,
  // not even padding. "%n" prints nothing but still consumes its argument, so the "%d" after it
  // gets 2. Specifications cut off by the end of the text are copied as they stand, and surplus
  // arguments are ignored.
  const std::pair<std::string, std::string> cases[] = {
      {fnd::format("a%db%@c%sd%fe"), "abcde"},
      {fnd::format("%d and %d", 1), "1 and "},
      {fnd::format("%*d", 5), ""},
      {fnd::format("tail %"), "tail %"},
      {fnd::format("tail %5."), "tail %5."},
      {fnd::format("%k %1$@", 1), "%k %1$@"},
      {fnd::format("%n|%d", 1, 2), "|2"},
      {fnd::format("%d", 1, 2, 3), "1"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
  // A huge width is capped rather than allocating without bound.
  EXPECT_LE(fnd::format("%999999999d", 1).size(), 4096u);
}

}  // namespace Text_test

/*
 * Runs the Regex wrapper through gtest cases: tables of pattern, text and expected result are
 * walked in loops, and single assertions cover match positions, options and compile errors. Valid
 * patterns go through the helper re, which turns a failed compile into a test failure and still
 * returns a usable object, while the malformed ones call compile directly to look at the error
 * text. The tests share no state and can run in any order.
 */
#include "Foundation/Regex.h"

#include <gtest/gtest.h>

namespace Regex_test {

using fnd::Regex;

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function. After a
// failed compile it returns "x^", which can match nothing (an x before the start of the text), so
// the remaining rows of a table still run.
Regex re(const char* pattern, unsigned options = 0) {
  auto r = Regex::compile(pattern, options);
  EXPECT_TRUE(r) << pattern;
  return r ? *r : *Regex::compile("x^");
}

TEST(Regex, WholeTextPatternsTheSystemUses) {
  struct Case {
    const char* pattern;
    const char* text;
    // True when the pattern must cover the whole text. "138001380001" has twelve digits, so it is
    // rejected although eleven of them would match; the last row fails on month 13, which fits
    // neither 0[1-9] nor 1[0-2].
    bool full;
  } cases[] = {
      {"1\\d{10}", "13800138000", true},  {"1\\d{10}", "23800138000", false},   {"1\\d{10}", "1380013800", false},
      {"1\\d{10}", "138001380001", false}, {"1\\d{10}", "1380013800a", false},  {"[\\d]|[\\.]", "5", true},
      {"[\\d]|[\\.]", ".", true},          {"[\\d]|[\\.]", "a", false},         {"[\\d]|[\\.]", "55", false},
      {"^\\d*(\\d+\\.\\d*)?$", "123", true}, {"^\\d*(\\d+\\.\\d*)?$", "12.5", true}, {"^\\d*(\\d+\\.\\d*)?$", "12.", true},
      {"^\\d*(\\d+\\.\\d*)?$", "", true},  {"^\\d*(\\d+\\.\\d*)?$", ".5", false}, {"^\\d*(\\d+\\.\\d*)?$", "1.2.3", false},
      {"^\\d*(\\d+\\.\\d*)?$", "-1", false},
      {"^[1-9]\\d{5}(18|19|20)\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])\\d{3}[\\dXx]$", "11010519491231002X", true},
      {"^[1-9]\\d{5}(18|19|20)\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])\\d{3}[\\dXx]$", "110105194913310021", false},
  };
  for (const Case& c : cases) EXPECT_EQ(re(c.pattern).fullMatch(c.text), c.full) << c.pattern << " / " << c.text;
  // Unlike fullMatch, search accepts a match inside the text; the second text has eleven digits in
  // a row, one below the minimum.
  EXPECT_TRUE(re("[0-9]{12,19}").search("no 123456789012 here"));
  EXPECT_FALSE(re("[0-9]{12,19}").search("only 12345678901"));
}

TEST(Regex, MatchRangesInUtf16UnitsAndBytes) {
  // A card number inside Chinese text: two 3-byte characters before it.
  auto m = re("[0-9]{12,19}").firstMatch("卡号6222021234567890123456结束");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text(), "6222021234567890123");  // at most 19 digits
  EXPECT_EQ((*m)[0].location16, 2u);
  EXPECT_EQ((*m)[0].length16, 19u);
  EXPECT_EQ((*m)[0].begin, 6u);
  EXPECT_EQ((*m)[0].end, 25u);

  // A character outside the basic plane counts two UTF-16 units and four bytes.
  auto g = re("([a-z]+)(\\d+)(x)?").firstMatch("😀ab12");
  ASSERT_TRUE(g);
  // Entry 0 is the whole match, so three groups give four entries, and (x)? keeps its place even
  // though it took no part.
  ASSERT_EQ(g->groups.size(), 4u);
  EXPECT_EQ((*g)[1].text, "ab");
  EXPECT_EQ((*g)[1].location16, 2u);
  EXPECT_EQ((*g)[1].begin, 4u);
  EXPECT_EQ((*g)[2].location16, 4u);
  EXPECT_EQ((*g)[2].length16, 2u);
  EXPECT_EQ((*g)[2].begin, 6u);
  EXPECT_EQ((*g)[2].end, 8u);
  EXPECT_FALSE((*g)[3].matched);

  // An ill-formed byte matches as one replacement character and keeps byte positions right.
  auto bad = re("abc").firstMatch(std::string("\xff") + "abc");
  ASSERT_TRUE(bad);
  EXPECT_EQ((*bad)[0].location16, 1u);
  // Re-encoded as UTF-8 the replacement character would take three bytes, so 1 shows that offsets
  // count the bytes of the given text.
  EXPECT_EQ((*bad)[0].begin, 1u);
  EXPECT_FALSE(re("abc").firstMatch("abd"));
}

TEST(Regex, AllMatchesAndReplacement) {
  auto digits = re("[\\d]|[\\.]").allMatches("1a.2");
  ASSERT_EQ(digits.size(), 3u);
  EXPECT_EQ(digits[0].text(), "1");
  EXPECT_EQ(digits[1].text(), ".");
  EXPECT_EQ(digits[2].groups[0].location16, 3u);
  EXPECT_EQ(re("x*").numberOfMatches("ab"), 3u);  // empty matches at 0, 1 and 2
  EXPECT_EQ(re("q").numberOfMatches(""), 0u);

  struct Case {
    const char* pattern;
    const char* text;
    // In a template, $9 names no group and expands to nothing, and $12 is read as group 1 followed
    // by a literal 2, because the pattern has two groups.
    const char* templ;
    const char* expect;
  } cases[] = {
      {"(\r\n)+", "a\r\n\r\nb\r\nc", "\n", "a\nb\nc"},
      {"(\\w+)@(\\w+)", "x@y z@w", "$2 at $1", "y at x w at z"},
      {"(\\w+)@(\\w+)", "x@y", "\\$1\\\\", "$1\\"},
      {"(\\w+)@(\\w+)", "x@y", "[$9]", "[]"},
      {"(\\w+)@(\\w+)", "x@y", "[$12]", "[x2]"},
      {"(\\w+)@(\\w+)", "x@y", "$", "$"},
      {"(a)|(b)", "ab", "<$1$2>", "<a><b>"},
      {"中", "中文中", "zh", "zh文zh"},
      {"nothing", "text", "x", "text"},
  };
  for (const Case& c : cases) EXPECT_EQ(re(c.pattern).replaceAll(c.text, c.templ), c.expect) << c.pattern;
}

TEST(Regex, OptionsAndEscaping) {
  EXPECT_TRUE(re("abc", Regex::kCaseInsensitive).fullMatch("ABC"));
  EXPECT_FALSE(re("abc").fullMatch("ABC"));
  // With line anchors the first and third lines match; without them ^ and $ refer to the whole
  // text, which is more than one x.
  EXPECT_EQ(re("^x$", Regex::kAnchorsMatchLines).numberOfMatches("x\ny\nx"), 2u);
  EXPECT_EQ(re("^x$").numberOfMatches("x\ny\nx"), 0u);
  EXPECT_TRUE(re("a.b", Regex::kDotMatchesLineSeparators).fullMatch("a\nb"));
  EXPECT_FALSE(re("a.b").fullMatch("a\nb"));
  EXPECT_TRUE(re("a.b", Regex::kIgnoreMetacharacters).fullMatch("a.b"));
  EXPECT_FALSE(re("a.b", Regex::kIgnoreMetacharacters).fullMatch("axb"));

  const char* literal = "1+1=2? (yes) [a-z] $5.00 ^x|y\\z {3}";
  EXPECT_TRUE(re(Regex::escapedPattern(literal).c_str()).fullMatch(literal));
  // The escaped text must come out literally, with neither $1 nor the backslash interpreted.
  EXPECT_EQ(re("x").replaceAll("axb", Regex::escapedTemplate("$1\\")), "a$1\\b");
  EXPECT_EQ(re("(a)(b)?").captureGroupCount(), 2u);
  EXPECT_EQ(re("(a)(b)?").pattern(), "(a)(b)?");
}

TEST(Regex, MalformedPatternsGiveAnError) {
  for (const char* bad : {"(", "[a-", "a{2,1}", "*a", "(?<n>x", "\\"}) {
    // Declared inside the loop so that a message from one pattern cannot satisfy the check for the
    // next.
    std::string error;
    EXPECT_FALSE(Regex::compile(bad, 0, &error)) << bad;
    EXPECT_NE(error.find("U_REGEX"), std::string::npos) << bad << ": " << error;
  }
  EXPECT_TRUE(Regex::compile("ok"));
}

}  // namespace Regex_test

#include "Graphics/AttributedString.h"

#include <gtest/gtest.h>

namespace gfx {
namespace AttributedString_test {

TextAttributes colored(Color c) {
  TextAttributes a;
  a.foregroundColor = c;
  return a;
}

// Runs as (location, length, foreground colour or none) for compact expectations.
struct RunView {
  size_t location, length;
  std::optional<Color> color;
  bool operator==(const RunView&) const = default;
};

std::vector<RunView> view(const AttributedString& s) {
  std::vector<RunView> out;
  s.enumerateRuns([&](TextRange r, const TextAttributes& a) { out.push_back({r.location, r.length, a.foregroundColor}); });
  return out;
}

TEST(AttributedStringTest, CountsUtf16UnitsAndRoundTripsUtf8) {
  // "a", an emoji outside the basic plane (two units), a Chinese character (one unit).
  AttributedString s("a\xF0\x9F\x98\x80中");
  EXPECT_EQ(s.length(), 4u);
  EXPECT_EQ(s.string(), "a\xF0\x9F\x98\x80中");
  EXPECT_EQ(s.substring({1, 2}).string(), "\xF0\x9F\x98\x80");
  // Invalid UTF-8 becomes U+FFFD per bad byte; an unpaired surrogate prints as U+FFFD.
  EXPECT_EQ(AttributedString("a\xFF" "b\xC3").string(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  EXPECT_EQ(AttributedString("\xED\xA0\x80").length(), 3u);  // an encoded surrogate is three bad bytes
  EXPECT_EQ(AttributedString::fromUtf16(u"x\xD83D").string(), "x\xEF\xBF\xBD");
  // A range splitting the pair keeps each half addressable.
  EXPECT_EQ(s.substring({2, 5}).length(), 2u);
}

TEST(AttributedStringTest, AttributeRangesSplitAndMergeRuns) {
  AttributedString s("a\xF0\x9F\x98\x80中文", colored(Color::black()));
  ASSERT_EQ(s.length(), 5u);
  EXPECT_TRUE(s.addAttributes(colored(Color::red()), {1, 2}));  // exactly the emoji
  EXPECT_EQ(view(s), (std::vector<RunView>{{0, 1, Color::black()}, {1, 2, Color::red()}, {3, 2, Color::black()}}));
  TextRange eff;
  EXPECT_EQ(s.attributesAt(2, &eff).foregroundColor, Color::red());
  EXPECT_EQ(eff, TextRange(1, 2));

  // Adding a different field keeps the colour; setting replaces all.
  TextAttributes underline;
  underline.underline = UnderlineStyle::Single;
  s.addAttributes(underline, {0, 5});
  EXPECT_EQ(s.attributesAt(1).foregroundColor, Color::red());
  EXPECT_EQ(s.attributesAt(4).underline, UnderlineStyle::Single);
  s.removeAttribute(AttributeName::Underline, {0, 5});
  // Setting the same colour back merges the runs into one.
  s.setAttributes(colored(Color::black()), {1, 2});
  EXPECT_EQ(view(s), (std::vector<RunView>{{0, 5, Color::black()}}));
}

TEST(AttributedStringTest, RangesPastTheEndAreClippedAndReported) {
  AttributedString s("abcdef");
  EXPECT_FALSE(s.addAttributes(colored(Color::red()), {4, 10}));  // clipped to 4..6
  EXPECT_EQ(view(s), (std::vector<RunView>{{0, 4, std::nullopt}, {4, 2, Color::red()}}));
  EXPECT_FALSE(s.addAttributes(colored(Color::blue()), {7, 1}));  // starts past the end: nothing
  EXPECT_FALSE(s.replaceCharacters({9, 0}, "x"));
  EXPECT_EQ(s.string(), "abcdef");
  EXPECT_TRUE(s.addAttributes(colored(Color::blue()), {6, 0}));  // empty range at the end
  EXPECT_EQ(view(s).size(), 2u);
  EXPECT_FALSE(s.replaceCharacters({5, 100}, "Z"));
  EXPECT_EQ(s.string(), "abcdeZ");
}

TEST(AttributedStringTest, ReplacedTextTakesTheAttributesThePlatformGivesIt) {
  struct Case {
    TextRange range;
    const char* expectedText;
    Color expectedColor;
  };
  // "ab" red, "cd" blue.
  const Case cases[] = {
      {{1, 2}, "aXd", Color::red()},   // first replaced character
      {{2, 1}, "abXd", Color::blue()},
      {{2, 0}, "abXcd", Color::red()},  // empty range: the character before
      {{0, 0}, "Xabcd", Color::red()},  // at the start: the character after
      {{4, 0}, "abcdX", Color::blue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedText);
    AttributedString s("ab", colored(Color::red()));
    s.append(AttributedString("cd", colored(Color::blue())));
    EXPECT_TRUE(s.replaceCharacters(c.range, "X"));
    EXPECT_EQ(s.string(), c.expectedText);
    size_t at = std::string_view(c.expectedText).find('X');
    EXPECT_EQ(s.attributesAt(at).foregroundColor, c.expectedColor);
  }
  AttributedString s("ab", colored(Color::red()));
  s.append("c");
  s.append(AttributedString("d"));
  EXPECT_EQ(view(s), (std::vector<RunView>{{0, 3, Color::red()}, {3, 1, std::nullopt}}));
  s.replaceCharacters({1, 1}, s);  // replacing with itself reads the text before changing it
  EXPECT_EQ(s.string(), "aabcdcd");
  EXPECT_TRUE(s.deleteCharacters({0, 7}));
  EXPECT_TRUE(s.empty());
  EXPECT_TRUE(s.runs().empty());
}

TEST(AttributedStringTest, CustomKeysLinksAndPlaceholders) {
  AttributedString s("see 行情 now");
  EXPECT_TRUE(s.addAttribute("link", "https://127.0.0.1/q", {4, 2}));
  EXPECT_TRUE(s.addAttribute("kType", 2, {4, 2}));
  TextAttributes a = s.attributesAt(5);
  EXPECT_EQ(a.link, fnd::Value("https://127.0.0.1/q"));
  EXPECT_EQ(a.custom.at("kType"), fnd::Value(2));
  EXPECT_TRUE(s.attributesAt(3).isEmpty());
  s.addAttribute("kType", fnd::Value(), {0, s.length()});  // an absent value removes the key
  s.removeAttribute(AttributeName::Link, {0, s.length()});
  EXPECT_EQ(s.runs().size(), 1u);

  TextAttachment box{18, 14, 4, "icon_up"};
  AttributedString withImage("涨");
  withImage.append(AttributedString::attachment(box));
  EXPECT_EQ(withImage.length(), 2u);
  EXPECT_EQ(withImage.attributesAt(1).attachment, box);
  EXPECT_FALSE(withImage.attributesAt(0).attachment);
}

}  // namespace AttributedString_test
}  // namespace gfx

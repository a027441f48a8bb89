#include "Foundation/PropertyListText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace PropertyListText_test {

namespace xml = fnd::plist::xml;
using namespace std::string_literals;

// Element text read back: copies where nothing needs reading, entities read, and everything a
// general XML reader would read by other rules refused, whichever path the text takes.
TEST(PropertyListText, PlainTextReadsEntitiesAndRefusesTheRest) {
  struct Case {
    std::string raw;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"", ""},
      {"10.05", "10.05"},
      {"a>b\tc\nd", "a>b\tc\nd"},
      {"证券", "证券"},
      {"&lt;x&gt; &amp; &quot;q&quot; &apos;s&apos;", "<x> & \"q\" 's'"},
      {"证&amp;券", "证&券"},
      {"a<b", std::nullopt},
      {"a\r\nb", std::nullopt},
      {"bell\x07", std::nullopt},
      {"&#65;", std::nullopt},
      {"&amp", std::nullopt},
      {"a\xff", std::nullopt},
      {"\xe8\xaf", std::nullopt},
      // A character split by an entity is broken UTF-8 once the entity is read.
      {"\xe8&amp;\xaf\x81", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(xml::plainText(c.raw), c.expected);
    std::string out = "left from an earlier, longer text";
    const bool ok = xml::readPlainText(c.raw, out);
    EXPECT_EQ(ok, c.expected.has_value());
    if (ok) {
      EXPECT_EQ(out, *c.expected);
    }
  }
}

// The one-pass writer escapes as appendEscaped does and refuses exactly what canHold refuses.
TEST(PropertyListText, HeldTextsAreEscapedAndOthersRefused) {
  struct Case {
    std::string text;
    std::optional<std::string> escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"a&b<c>d", "a&amp;b&lt;c&gt;d"},
      {"江岳 & <证券>", "江岳 &amp; &lt;证券&gt;"},
      {"cr\r\ttab\n", "cr\r\ttab\n"},
      {"\"q\" 's'", "\"q\" 's'"},
      {"bell\x07", std::nullopt},
      {"nul\0x"s, std::nullopt},
      {"bad\xc3(", std::nullopt},
      {"\xed\xa0\x80", std::nullopt},  // a surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out = "<string>";
    const bool held = xml::appendHeld(out, c.text);
    EXPECT_EQ(held, xml::canHold(c.text));
    EXPECT_EQ(held, c.escaped.has_value());
    if (!held) continue;
    EXPECT_EQ(out, "<string>" + *c.escaped);
    std::string plain;
    xml::appendEscaped(plain, c.text);
    EXPECT_EQ(plain, *c.escaped);
  }
}

}  // namespace PropertyListText_test

#include "NSString+URL.h"

#include <gtest/gtest.h>

#include <string>

namespace yrk {
namespace NSString_URL_test {

TEST(URLText, EncodesWhatMayNotStandInAURLAndKeepsTheRest) {
  struct Case {
    const char* text;
    const char* encoded;
  };
  const Case cases[] = {
      {"http://a.test/p?q=1&r=2#top", "http://a.test/p?q=1&r=2#top"},
      {"!$&'()*+,-./:;=?@_~%#[]", "!$&'()*+,-./:;=?@_~%#[]"},
      // Existing escapes survive: "%" is kept.
      {"http://a.test/a%20b", "http://a.test/a%20b"},
      {"http://a.test/a b", "http://a.test/a%20b"},
      {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
      {"http://a.test/?n=\xE4\xB8\xAD", "http://a.test/?n=%E4%B8%AD"},
      {"\t\r\n", "%09%0D%0A"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NSString_URL::URLYRKEncodedString(c.text), c.encoded) << c.text;
}

TEST(URLText, AppendsAParameterAsANewTextOrInPlace) {
  struct Case {
    const char* text;
    const char* asNewText;
    const char* inPlace;
  };
  const Case cases[] = {
      {"http://a.test/p", "http://a.test/p?k=v w", "http://a.test/p?k=v w"},
      {"http://a.test/p?x=1", "http://a.test/p?x=1&k=v w", "http://a.test/p?x=1&k=v w"},
      // Ending with "&": a second ampersand as a new text, the pair alone in place.
      {"http://a.test/p?x=1&", "http://a.test/p?x=1&&k=v w", "http://a.test/p?x=1&k=v w"},
      {"http://a.test/p?", "http://a.test/p?&k=v w", "http://a.test/p?&k=v w"},
      {"", "?k=v w", "?k=v w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NSString_URL::appendParameterComponent(c.text, "k", "v w"), c.asNewText);
    std::string text = c.text;
    NSMutableString_URL::appendParameterComponent(text, "k", "v w");
    EXPECT_EQ(text, c.inPlace);
  }
}

}  // namespace NSString_URL_test
}  // namespace yrk

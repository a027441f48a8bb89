/*
 * Checks URL parsing, resolving and building, the query helpers and percent-encoding, mostly
 * through tables that pair an input with the exact result. The loops print the input of a failing
 * row, so a new case needs just a new row. Several tests run both directions: parsed text is
 * written back, a built URL is parsed again, and encoded text is decoded, so a change to one side
 * shows up against the other. The tests share no state and can run in any order.
 */
#include "Foundation/Url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Url_test {

using namespace fnd;

using Opt = std::optional<std::string>;

TEST(Url, ParsesPartsAndWritesTheSameTextBack) {
  // {} in an Opt field means that the part is absent, which differs from a part that is present
  // but empty. string() needs that difference to know whether to write the separator, such as a
  // bare "?" at the end.
  struct Case {
    const char* text;
    const char* scheme;
    Opt user, password, host;
    std::optional<int> port;
    const char* path;
    Opt query, fragment;
  } cases[] = {
      {"http://user:pw@[::1]:8080/a/b?x=1&y=2#top", "http", "user", "pw", "::1", 8080, "/a/b", "x=1&y=2", "top"},
      {"https://www.example.com", "https", {}, {}, "www.example.com", {}, "", {}, {}},
      {"payapp://safepay/?ResultStatus=9000", "payapp", {}, {}, "safepay", {}, "/", "ResultStatus=9000", {}},
      {"http://127.0.0.1:0/ws?token=&username=%E4%B8%AD", "http", {}, {}, "127.0.0.1", 0, "/ws", "token=&username=%E4%B8%AD", {}},
      {"http://[fe80::1%25eth0]/", "http", {}, {}, "fe80::1%25eth0", {}, "/", {}, {}},
      {"mailto:a@b.com?subject=hi", "mailto", {}, {}, {}, {}, "a@b.com", "subject=hi", {}},
      {"yrkapp-js:YrkAppJs:callApp%3A:s:3005", "yrkapp-js", {}, {}, {}, {}, "YrkAppJs:callApp%3A:s:3005", {}, {}},
      {"file:///tmp/a%20b.png", "file", {}, {}, "", {}, "/tmp/a%20b.png", {}, {}},
      {"http://h/p?", "http", {}, {}, "h", {}, "/p", "", {}},
      {"//cdn.host/x.js", "", {}, {}, "cdn.host", {}, "/x.js", {}, {}},
      {"a/b;p?c=d#e", "", {}, {}, {}, {}, "a/b;p", "c=d", "e"},
      {"", "", {}, {}, {}, {}, "", {}, {}},
  };
  for (const Case& c : cases) {
    auto u = Url::parse(c.text);
    // ASSERT, not EXPECT: the lines below dereference u, which must not happen when parsing
    // failed.
    ASSERT_TRUE(u) << c.text;
    EXPECT_EQ(u->scheme(), c.scheme) << c.text;
    EXPECT_EQ(u->user(), c.user) << c.text;
    EXPECT_EQ(u->password(), c.password) << c.text;
    EXPECT_EQ(u->host(), c.host) << c.text;
    EXPECT_EQ(u->port(), c.port) << c.text;
    EXPECT_EQ(u->path(), c.path) << c.text;
    EXPECT_EQ(u->query(), c.query) << c.text;
    EXPECT_EQ(u->fragment(), c.fragment) << c.text;
    EXPECT_EQ(u->string(), c.text);
    // The first character of the expected scheme is NUL just when that scheme is empty, so this
    // expects isAbsolute() for the rows with a scheme.
    EXPECT_EQ(u->isAbsolute(), *c.scheme != 0) << c.text;
  }
}

TEST(Url, RejectsTextsThatAreNoUrl) {
  // The ports fail for different reasons: 99999 is above 65535, "8a" is not a number and 123456
  // has too many digits as well as too high a value. "#a#b" fails because a fragment may not hold
  // a second "#".
  for (const char* bad : {"http://a b/", "http://h/a b", "http://h/%zz", "http://h/%4", "http://h/中文", "http://h/{x}",
                          "http://h/\"q\"", "http://h/a\\b", "http://h/<x>", "http://[::1/x", "http://[zz::1]/",
                          "http://[::1]x/", "http://h:99999/", "http://h:8a/", "http://h:123456/", "1http://x",
                          ":nothing", "a:b/c:d e", "http://a:b:80/", "http://h/#a#b", "x:y/\t"}) {
    EXPECT_FALSE(Url::parse(bad)) << bad;
  }
  // A colon in a first segment reads as a scheme; "./" keeps it a path.
  EXPECT_EQ(Url::parse("seg:ment/x")->scheme(), "seg");
  EXPECT_EQ(Url::parse("./seg:ment/x")->path(), "./seg:ment/x");
}

TEST(Url, ResolvesRelativeReferences) {
  // The last segment "d;p" is no folder, so a relative path replaces it: "g" lands in /b/c/. The
  // query "q" survives only when the reference brings neither a path nor a query of its own.
  const Url base = *Url::parse("http://a/b/c/d;p?q");
  // "../../../g" climbs further than the base is deep: two steps leave /b/c/ for "/", and the
  // third has nothing left to remove, giving "/g".
  struct Case {
    const char* ref;
    const char* expect;
  } cases[] = {
      {"g", "http://a/b/c/g"},          {"./g", "http://a/b/c/g"},       {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},             {"//g", "http://g"},             {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},      {"#s", "http://a/b/c/d;p?q#s"},  {"g?y#s", "http://a/b/c/g?y#s"},
      {"", "http://a/b/c/d;p?q"},       {".", "http://a/b/c/"},          {"..", "http://a/b/"},
      {"../g", "http://a/b/g"},         {"../..", "http://a/"},          {"../../../g", "http://a/g"},
      {"/./g", "http://a/g"},           {"g/../h", "http://a/b/c/h"},    {"https://x/./y/../z", "https://x/z"},
  };
  for (const Case& c : cases) {
    auto u = Url::parse(c.ref, base);
    ASSERT_TRUE(u) << c.ref;
    EXPECT_EQ(u->string(), c.expect) << c.ref;
  }
  // The base has a host but no path, so joining must supply the "/"; otherwise the host would read
  // "hx".
  EXPECT_EQ(Url::parse("x", *Url::parse("http://h"))->string(), "http://h/x");
}

TEST(Url, QueryItemsAndBuilding) {
  // "b" has no "=" and therefore no value. "%zz" does not decode and is kept as written, where
  // queryDictionary() drops such a pair.
  std::vector<QueryItem> expect = {{"a", "1"}, {"b", {}}, {"c", "x y"}, {"d", "中"}, {"e", "%zz"}, {"", "v"}};
  EXPECT_EQ(parseQueryItems("a=1&b&c=x%20y&d=%E4%B8%AD&e=%zz&=v"), expect);
  auto u = Url::parse("http://h/p?a=1&b&c=x%20y#f");
  ASSERT_TRUE(u);
  // The first three expected items, a, b and c, are just those of the shorter query parsed above.
  expect.resize(3);
  EXPECT_EQ(u->queryItems(), expect);
  EXPECT_TRUE(Url::parse("http://h/p?")->queryItems().empty());
  EXPECT_TRUE(Url::parse("http://h/p")->queryItems().empty());

  Url built;
  built.setScheme("http");
  // Host and path are given bare on purpose: string() has to add the brackets around "::1" and the
  // "/" before "api/v1".
  built.setHost("::1");
  built.setPort(8080);
  built.setPath("api/v1");
  // The first value holds the characters that would split or end a query. Unescaped, "a&b=c+d #e"
  // would read back as two items and a fragment.
  built.setQueryItems({{"q", "a&b=c+d #e"}, {"name", "中"}, {"flag", {}}});
  built.setFragment("top");
  EXPECT_EQ(built.string(), "http://[::1]:8080/api/v1?q=a%26b%3Dc%2Bd%20%23e&name=%E4%B8%AD&flag#top");
  auto reread = Url::parse(built.string());
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->queryItems()[0].value, "a&b=c+d #e");
  // The existing items are expected with the same escapes as before, so adding one must neither
  // decode them for good nor escape them twice.
  EXPECT_EQ(reread->appendingQueryItems({{"k", "v"}}).query(), "q=a%26b%3Dc%2Bd%20%23e&name=%E4%B8%AD&flag&k=v");

  EXPECT_EQ(Url::fileUrl("/tmp/a b/中.png").string(), "file:///tmp/a%20b/%E4%B8%AD.png");
  EXPECT_EQ(Url::fileUrl("/tmp/a b/中.png").lastPathComponent(), "中.png");
  EXPECT_EQ(Url::parse("http://h/")->lastPathComponent(), "/");
  EXPECT_EQ(Url::parse("http://h/a%20b/")->decodedPath(), "/a b/");
}

TEST(Url, QueryStringToDictionary) {
  // The Ascii row shows that a pair is dropped alone: %E4 is 228, above 127, so "x" goes, while
  // %41 is 65, "A", and "y" stays.
  struct Case {
    const char* query;
    TextEncoding encoding;
    Value expect;
  } cases[] = {
      {"a=1&b=2&c", TextEncoding::Utf8, Value::dictionary({{"a", "1"}, {"b", "2"}})},
      {"k=v=w&e=", TextEncoding::Utf8, Value::dictionary({{"k", "v"}, {"e", ""}})},
      {"a=1&a=2", TextEncoding::Utf8, Value::dictionary({{"a", "2"}})},
      {"n=%E4%B8%AD&bad=%zz&ok=1", TextEncoding::Utf8, Value::dictionary({{"n", "中"}, {"ok", "1"}})},
      {"x=%E4%B8%AD&y=%41", TextEncoding::Ascii, Value::dictionary({{"y", "A"}})},
      {"", TextEncoding::Utf8, Value::dictionary()},
  };
  for (const Case& c : cases) EXPECT_EQ(queryDictionary(c.query, c.encoding), c.expect) << c.query;
}

TEST(Url, AppendingQueryParameters) {
  // The rows cover each choice of separator. With "#f" the parameter must go before the fragment,
  // since anything after "#" would no longer belong to the query.
  struct Case {
    const char* url;
    const char* expect;
  } cases[] = {
      {"http://h/p", "http://h/p?k=v"},          {"http://h/p?a=1", "http://h/p?a=1&k=v"},
      {"http://h/p?a=1&", "http://h/p?a=1&k=v"}, {"http://h/p?", "http://h/p?k=v"},
      {"http://h/p#f", "http://h/p?k=v#f"},      {"", "?k=v"},
  };
  for (const Case& c : cases) EXPECT_EQ(appendingQueryParameter(c.url, "k", "v"), c.expect) << c.url;
}

TEST(PercentEncoding, EscapeSets) {
  // Escaping works on bytes, so one character can give several escapes: "中" is E4 B8 AD in UTF-8
  // and becomes "%E4%B8%AD".
  struct Case {
    const char* text;
    std::string_view alsoEscape;
    const char* expect;
  } cases[] = {
      {"a b", kUrlFormValueEscapes, "a%20b"},
      {"a+b=c&d/e?f", kUrlFormValueEscapes, "a%2Bb%3Dc%26d%2Fe%3Ff"},
      {"!*'();:@&=+$,/?%#[]", kUrlFormValueEscapes, "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
      {"~-._AZaz09", kUrlFormValueEscapes, "~-._AZaz09"},
      {"100%", "", "100%"},
      {"http://x/?a=1&b=中#f", "", "http://x/?a=1&b=%E4%B8%AD#f"},
      {"\"<>{}|\\^` \n", "", "%22%3C%3E%7B%7D%7C%5C%5E%60%20%0A"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(percentEncode(c.text, c.alsoEscape), c.expect) << c.text;

  // The same text under two sets: the query set keeps "&", "=" and "/", so it suits a whole query,
  // while the unreserved set escapes them, as a single value needs.
  EXPECT_EQ(percentEncodeKeeping("a b&c=d/é", kUrlQueryAllowed), "a%20b&c=d/%C3%A9");
  EXPECT_EQ(percentEncodeKeeping("a b&c=d/é", kUrlUnreserved), "a%20b%26c%3Dd%2F%C3%A9");
  // ":" and "@" are in kUrlPathAllowed but ";" is not, so only ";" turns into an escape.
  EXPECT_EQ(percentEncodeKeeping("p/a:t@h;x", kUrlPathAllowed), "p/a:t@h%3Bx");
}

TEST(PercentEncoding, Decoding) {
  // An expected {} means that decoding fails as a whole; no partly decoded text is returned.
  // Lower-case hex is accepted, as "%e6%96%87" shows, although the encoder writes upper case.
  struct Case {
    const char* text;
    TextEncoding encoding;
    Opt expect;
  } cases[] = {
      {"a%20b", TextEncoding::Utf8, "a b"},
      {"%E4%B8%AD%e6%96%87", TextEncoding::Utf8, "中文"},
      {"a+b", TextEncoding::Utf8, "a+b"},
      {"plain 中", TextEncoding::Utf8, "plain 中"},
      {"%zz", TextEncoding::Utf8, {}},
      {"%4", TextEncoding::Utf8, {}},
      {"abc%", TextEncoding::Utf8, {}},
      {"%FF", TextEncoding::Utf8, {}},      // not UTF-8
      {"%E4%B8", TextEncoding::Utf8, {}},   // cut sequence
      {"%C0%AF", TextEncoding::Utf8, {}},   // overlong
      {"%ED%A0%80", TextEncoding::Utf8, {}},  // surrogate
      {"%41%7e", TextEncoding::Ascii, "A~"},
      {"%E4%B8%AD", TextEncoding::Ascii, {}},
      {"", TextEncoding::Utf8, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(percentDecode(c.text, c.encoding), c.expect) << c.text;

  // Every ASCII character from 1 to 127, then characters of three and four UTF-8 bytes, must
  // survive encoding and decoding.
  std::string all;
  for (int b = 1; b < 128; ++b) all += static_cast<char>(b);
  all += "中文🙂";
  // This relies on kUrlFormValueEscapes holding "%". In this text "%" is followed by "&", so left
  // unescaped it would be a malformed escape and the decoding would fail.
  EXPECT_EQ(percentDecode(percentEncode(all, kUrlFormValueEscapes)), all);
  EXPECT_EQ(percentDecode(percentEncodeKeeping(all, "")), all);
}

}  // namespace Url_test

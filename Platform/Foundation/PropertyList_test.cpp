/*
 * Tests property lists through write, read and the file functions, in XML and binary. Sound values
 * go out and back in both formats through one parameterised suite, while damaged input is cut from
 * good output or built by hand, since cycles and stray references need hand-made objects. Readings
 * are compared by kind as well as by value, because equal values may differ in kind. The refusal
 * tests ask for two things together, an empty or absent answer and an error text.
 */
#include "Foundation/PropertyList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/Object.h"

namespace PropertyList_test {

namespace plist = fnd::plist;
using fnd::Bytes;
using fnd::Value;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A binary property list from raw objects: each entry is one encoded object; references inside
// them are `refSize` bytes wide.
Bytes binaryPlist(const std::vector<std::string>& objects, uint8_t refSize, uint64_t top = 0) {
  std::string out = "bplist00";
  std::vector<uint32_t> offsets;
  for (const auto& o : objects) {
    offsets.push_back(static_cast<uint32_t>(out.size()));
    out += o;
  }
  uint64_t table = out.size();
  // Offsets are big-endian and four bytes wide: 300 becomes 00 00 01 2C.
  for (uint32_t o : offsets)
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(o >> shift);
  // The trailer is 32 bytes: six zero bytes, the widths of an offset (4) and of a reference, then
  // the object count, the top object's index and the table's position in eight bytes each.
  out += std::string(6, '\0');
  out += static_cast<char>(4);
  out += static_cast<char>(refSize);
  for (uint64_t v : {uint64_t{objects.size()}, top, table})
    for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
  return bytesOf(out);
}

// High byte first, as the format stores references: 300 becomes 01 2C. Indexes must stay below
// 65536.
std::string ref16(size_t i) { return {static_cast<char>(i >> 8), static_cast<char>(i & 0xFF)}; }

// Keys stand out of alphabetical order so that a reader or writer that sorts them is caught. The
// integers reach both ends of the signed range, and the empty string, data, array and dictionary
// sit side by side because each must keep its own kind.
Value everyKind() {
  return Value::dictionary({
      {"zeta", "a<b>&\"c' 中文😀\ttab"},
      {"alpha", Value::array({std::numeric_limits<int64_t>::min(), -5, 0, std::numeric_limits<int64_t>::max()})},
      {"mid", Value::array({0.1, 1e300, 2.0, -1.5e-300})},
      {"flags", Value::array({true, false})},
      {"blob", Value::data(Bytes{0x00, 0x01, 0xff, 0x00})},
      {"empties", Value::array({"", Value::data(Bytes{}), Value::array(), Value::dictionary()})},
      {"nested", Value::dictionary({{"b", 1}, {"a", Value::dictionary({{"y", 2}, {"x", 3}})}})},
      {"unsigned", uint64_t{7}},
  });
}

class PropertyListFormats : public ::testing::TestWithParam<plist::Format> {};

TEST_P(PropertyListFormats, EveryKindRoundTripsWithKeyOrderAndKinds) {
  Value in = everyKind();
  std::string error;
  Bytes bytes = plist::write(in, GetParam(), &error);
  ASSERT_FALSE(bytes.empty()) << error;
  Value out = plist::read(bytes, &error);
  ASSERT_TRUE(out.isDictionary()) << error;
  EXPECT_EQ(out, in);
  EXPECT_EQ(out.keys(), in.keys());
  EXPECT_EQ(out["nested"]["a"].keys(), (std::vector<Value>{"y", "x"}));
  // Kinds survive, not only values: 2.0 stays a real, true stays a bool.
  EXPECT_EQ(out["mid"][2].kind(), Value::Kind::Double);
  EXPECT_EQ(out["flags"][0].kind(), Value::Kind::Bool);
  EXPECT_EQ(out["alpha"][1].kind(), Value::Kind::Int);
  EXPECT_EQ(out["blob"].kind(), Value::Kind::Data);

  // Top-level arrays and scalars are property lists too.
  for (const Value& top : {Value::array({1, "x"}), Value("just text"), Value(42)}) {
    EXPECT_EQ(plist::read(plist::write(top, GetParam())), top) << top.description();
  }
}

TEST_P(PropertyListFormats, UnwritableValuesFailWithAnError) {
  Value cyclic = Value::array();
  // The array now holds itself, so a writer that followed it without a depth limit would not end.
  cyclic.append(cyclic);
  Value deep = Value::array();
  for (int i = 0; i < 2000; ++i) deep = Value::array({deep});
  // Texts with NUL are built with an explicit length, as a plain literal would end at the NUL and
  // be written without complaint.
  const std::pair<const char*, Value> cases[] = {
      {"absent", Value()},
      {"null inside", Value::array({1, Value::null()})},
      {"object", Value::dictionary({{"o", Value(std::make_shared<fnd::Object>())}})},
      {"callback", Value::array({Value::callback([](const Value& v) { return v; })})},
      {"number key", Value::dictionary({{1, "x"}})},
      {"unsigned above int64", Value::array({uint64_t{1} << 63})},
      {"nan", Value::array({std::nan("")})},
      {"infinity", Value::array({std::numeric_limits<double>::infinity()})},
      {"NUL in text", Value::array({std::string("a\0b", 3)})},
      {"NUL in key", Value::dictionary({{std::string("k\0", 2), 1}})},
      {"invalid UTF-8", Value::array({"\xff"})},
      {"cyclic", cyclic},
      {"too deep", deep},
  };
  for (const auto& [name, v] : cases) {
    std::string error;
    EXPECT_TRUE(plist::write(v, GetParam(), &error).empty()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  cyclic.removeAll();  // break the cycle so the array is freed
}

INSTANTIATE_TEST_SUITE_P(Both, PropertyListFormats, ::testing::Values(plist::Format::Xml, plist::Format::Binary),
                         [](const auto& info) { return info.param == plist::Format::Xml ? "Xml" : "Binary"; });

TEST(PropertyList, ControlCharactersOnlyInBinary) {
  // The BEL character has no place in XML 1.0, not even as a reference, while a binary string
  // stores its bytes by length.
  Value v = Value::array({"bell\x07"});
  std::string error;
  EXPECT_TRUE(plist::write(v, plist::Format::Xml, &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(plist::read(plist::write(v, plist::Format::Binary)), v);
}

// The kinds of a value all the way down, for comparing readings (1, 1.0 and true are equal
// values, but not the same reading).
std::string kindsOf(const Value& v) {
  // The result nests like the value: an array's items follow in round brackets, a dictionary's
  // entries in braces after their key, so one string comparison covers the whole tree, key order
  // included.
  std::string out = Value::kindName(v.kind());
  if (v.isArray())
    for (const Value& item : v.items()) out += "(" + kindsOf(item) + ")";
  if (v.isDictionary())
    for (const auto& [key, item] : v.entries()) out += "{" + key.str() + ":" + kindsOf(item) + "}";
  return out;
}

// XML as writers make it is read without libplist; anything else goes to libplist. Both read a
// document alike: a comment after the root tag, which only libplist takes, must change nothing.
TEST(PropertyList, XmlReadsAlikeWhicheverReaderTakesIt) {
  Value plain = everyKind();
  plain.remove("blob");
  plain.remove("empties");
  auto xmlOf = [](const Value& v) {
    const Bytes b = plist::write(v, plist::Format::Xml);
    return std::string(b.begin(), b.end());
  };
  const std::string written = xmlOf(plain);
  const std::string docs[] = {
      written,
      xmlOf(everyKind()),
      "<plist version=\"1.0\"><dict><key>a&amp;b</key><string>&lt;x&gt; &quot;q&quot; &apos;s&apos; a>b</string></dict></plist>",
      "<plist><array><integer>-12</integer><integer>0</integer><integer>9223372036854775807</integer>"
      "<real>0.5</real><real>-1e-5</real><real>3</real><true/><false/></array></plist>",
      "<plist><dict><key>a</key><string>1</string><key>b</key><string>2</string><key>a</key><string>3</string></dict></plist>",
      "<plist><dict/></plist>", "<plist><array/></plist>", "<plist><string/></plist>",
      "<plist><dict>\r\n\t<key>k</key>\r\n\t<string></string>\r\n</dict></plist>",
      // Numbers libplist reads in another base or with spaces, references, CDATA, carriage
      // returns and broken UTF-8 inside texts, text around the document.
      "<plist><array><integer>010</integer><integer>0x10</integer><integer> 5 </integer>"
      "<integer>18446744073709551615</integer></array></plist>",
      "<plist><string>a&#65;&#x42;</string></plist>", "<plist><string><![CDATA[x<y]]></string></plist>",
      "<plist><string>a\r\nb</string></plist>", "<plist><string>a\xff</string></plist>",
      "  <plist><string>x</string></plist>", "<plist><string>x</string></plist> trailing",
  };
  for (const std::string& doc : docs) {
    SCOPED_TRACE(doc);
    std::string library = doc;
    // The search starts at the root tag, past any declaration before it, so the comment lands
    // right behind that tag's closing bracket and not in the prologue.
    const size_t root = library.find('>', library.find("<plist"));
    ASSERT_NE(root, std::string::npos);
    library.insert(root + 1, "<!-- c -->");
    const Value quick = plist::read(bytesOf(doc)), slow = plist::read(bytesOf(library));
    // Two absent answers would be equal too, so a document that both readers refuse must fail here
    // first.
    EXPECT_FALSE(quick.isAbsent());
    EXPECT_EQ(quick, slow);
    EXPECT_EQ(kindsOf(quick), kindsOf(slow));
  }
  EXPECT_EQ(plist::read(bytesOf(written)), plain);
}

TEST(PropertyList, DatesAndUidsRead) {
  Value date = plist::read(bytesOf("<plist><date>2001-01-02T00:00:00Z</date></plist>"));
  EXPECT_EQ(date.kind(), Value::Kind::Double);
  // The first number counts the seconds from the start of 1970 to the start of 2001 and the second
  // adds one day, 978393600 in all.
  EXPECT_EQ(date.doubleValue(), 978307200.0 + 86400.0);

  // Marker 0x80 is a UID of one byte, here 7, and it is the only object, so index 0 is the top.
  Value uid = plist::read(binaryPlist({"\x80\x07"}, 1));
  EXPECT_EQ(uid, Value::dictionary({{"CF$UID", 7}}));
}

TEST(PropertyList, DamagedInputAnswersAbsentWithAnError) {
  Bytes goodBinary = plist::write(everyKind(), plist::Format::Binary);
  Bytes goodXml = plist::write(everyKind(), plist::Format::Xml);
  // In the hand-made binaries 0xA1 is an array of one reference and 0xD1 a dictionary of one key
  // and one value reference. The cycle goes from object 0 through its value, object 2, back to 0.
  // "\x51" stands apart from "a" because that letter is a hex digit and would join the escape.
  std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"text", bytesOf("hello world")},
      {"html", bytesOf("<html><body>x</body></html>")},
      {"bad magic only", bytesOf("bplist00")},
      {"unclosed xml", bytesOf("<plist><dict><key>a</key><string>x</string>")},
      {"key without value", bytesOf("<plist><dict><string>x</string></dict></plist>")},
      {"self-referencing array", binaryPlist({std::string("\xa1\x00", 2)}, 1)},
      {"cycle through a dictionary", binaryPlist({"\xd1\x01\x02", "\x51" "a", std::string("\xa1\x00", 2)}, 1)},
      {"reference out of range", binaryPlist({"\xa1\x09"}, 1)},
      {"top out of range", binaryPlist({"\x09"}, 1, 5)},
  };
  // Nesting and sharing that would exhaust libplist's stack or memory.
  {
    std::vector<std::string> chain;
    // Object i points at i + 1, so 59999 arrays nest around a final true (0x09); indexes above 255
    // are why references take two bytes.
    for (size_t i = 0; i + 1 < 60000; ++i) chain.push_back("\xa1" + ref16(i + 1));
    chain.push_back("\x09");
    cases.push_back({"deep binary", binaryPlist(chain, 2)});
    std::vector<std::string> bomb;  // each array holds the next one twice: 2^40 nodes expanded
    // Nesting is only 40 deep here, well under 512, so a depth limit alone would let these few
    // small objects through.
    for (size_t i = 0; i < 40; ++i) bomb.push_back("\xa2" + ref16(i + 1) + ref16(i + 1));
    bomb.push_back("\x09");
    cases.push_back({"shared-object bomb", binaryPlist(bomb, 2)});
    std::string open, close;
    for (int i = 0; i < 200000; ++i) open += "<dict><key>a</key>", close += "</dict>";
    cases.push_back({"deep xml", bytesOf("<plist>" + open + close + "</plist>")});
    std::string arrays;
    // These tags carry an attribute and are never closed, so a depth count that looks for bare
    // tags or waits for end tags would miss them.
    for (int i = 0; i < 200000; ++i) arrays += "<array a=\"1\">";
    cases.push_back({"deep unclosed xml", bytesOf("<plist>" + arrays)});
  }
  // The trailer is found from the end of the file, so losing even the last byte shifts the fields
  // in it.
  for (size_t cut : {goodBinary.size() / 3, goodBinary.size() - 1})
    cases.push_back({"binary cut at " + std::to_string(cut), Bytes(goodBinary.begin(), goodBinary.begin() + cut)});
  cases.push_back({"xml cut", Bytes(goodXml.begin(), goodXml.begin() + goodXml.size() / 2)});

  for (const auto& [name, bytes] : cases) {
    std::string error;
    EXPECT_TRUE(plist::read(bytes, &error).isAbsent()) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(PropertyList, CorruptedBytesNeverCrash) {
  // Every prefix and many single-byte corruptions of a valid file: any answer is fine as long
  // as it is a value or absent with an error.
  Bytes good = plist::write(everyKind(), plist::Format::Binary);
  // The fixed seed repeats the same corruptions on every run, so a failure can be replayed.
  std::mt19937 rng(1234);
  auto check = [](const Bytes& b) {
    std::string error;
    Value v = plist::read(b, &error);
    if (v.isAbsent()) {
      EXPECT_FALSE(error.empty());
    }
  };
  for (size_t n = 0; n < good.size(); ++n) check(Bytes(good.begin(), good.begin() + n));
  for (int i = 0; i < 3000; ++i) {
    Bytes b = good;
    b[rng() % b.size()] = static_cast<uint8_t>(rng());
    check(b);
  }
  for (int i = 0; i < 200; ++i) {
    Bytes b(rng() % 200);
    for (auto& c : b) c = static_cast<uint8_t>(rng());
    // Every second random input of at least eight bytes gets the binary signature, so it reaches
    // the trailer and object parsing instead of being refused at its first bytes.
    if (i % 2 == 0 && b.size() >= 8) std::copy_n("bplist00", 8, b.begin());
    check(b);
  }
}

TEST(PropertyList, FilesAreWrittenWholeOrNotAtAll) {
  const char* home = std::getenv("QUILLON_HOME");
  // Must come before the path is built: a std::string made from a null pointer is undefined
  // behaviour.
  ASSERT_NE(home, nullptr);
  const std::string path = std::string(home) + "/plist-test.plist";
  Value v = Value::dictionary({{"k", "v"}, {"n", 1}});
  ASSERT_TRUE(plist::writeFile(path, v));
  EXPECT_EQ(plist::readFile(path), v);
  // Written over the XML file at the same path; readFile takes no format and has to tell it from
  // the bytes.
  ASSERT_TRUE(plist::writeFile(path, v, plist::Format::Binary));
  EXPECT_EQ(plist::readFile(path), v);

  // An unwritable value leaves the old file as it was.
  EXPECT_FALSE(plist::writeFile(path, Value::array({Value::null()})));
  EXPECT_EQ(plist::readFile(path), v);

  EXPECT_TRUE(plist::readFile(std::string(home) + "/missing.plist").isAbsent());
  ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string_view("not a plist")));
  EXPECT_TRUE(plist::readFile(path).isAbsent());
}

}  // namespace PropertyList_test

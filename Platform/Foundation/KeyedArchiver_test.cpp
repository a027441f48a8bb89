/*
 * Checks that objects and values survive being archived and read back, and that what cannot be
 * archived or read ends in an empty result with an error text. The fixture fills a registry of its
 * own and hands it to the unarchive calls, so a class left out of it is unknown there. Good graphs
 * go through roundTrip, which archives an object and decodes it into a new one. Many bad inputs
 * start as a good archive that is decoded to a property list, changed in one place and written
 * again, so a failure points at that change.
 */
#include "Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

#include "Foundation/PropertyList.h"

namespace fnd {
namespace KeyedArchiver_test {

// `next` owns its node and `back` does not, so a parent and a child can point at each other
// without keeping each other alive.
class ArcQuote : public Object, public Coding {
  FND_CLASS(ArcQuote)
 public:
  std::string code;
  double price = 0;
  int64_t volume = 0;
  Value extra;
  std::shared_ptr<ArcQuote> next;
  std::weak_ptr<ArcQuote> back;  // not owned: archived as a reference, may close a cycle
  // Also true for a node without `next`, so it proves something only where `next` exists and was
  // given a non-empty code.
  bool nextWasReadyWhenDecoded = false;

  void encodeWithCoder(KeyedArchiver& c) const override {
    c.encode("code", code);
    c.encode("price", price);
    c.encode("volume", volume);
    c.encode("extra", extra);
    c.encode("next", next);
    // An unset or expired `back` locks to null, so a null object is encoded then.
    c.encode("back", back.lock());
  }
  void initWithCoder(const KeyedUnarchiver& c) override {
    code = c.decodeString("code");
    price = c.decodeDouble("price");
    volume = c.decodeInt("volume");
    extra = c.decode("extra");
    next = c.decodeObjectAs<ArcQuote>("next");
    // Kept weakly: the object lives on only if something else holds it, as the caller holds the
    // root in the cycle test.
    back = c.decodeObjectAs<ArcQuote>("back");
    // Has to be sampled during decoding. Once the whole graph is read, the code of `next` is
    // filled in whatever the order was.
    nextWasReadyWhenDecoded = !next || !next->code.empty();
  }
};

// Registered but does not adopt Coding.
class ArcPlain : public Object {
  FND_CLASS(ArcPlain)
};

// Refuses archives of a version it does not know.
class ArcPicky : public Object, public Coding {
  FND_CLASS(ArcPicky)
 public:
  int64_t version = 1;
  // Writes any version unchecked, so version 2 can be archived and is refused only on reading.
  void encodeWithCoder(KeyedArchiver& c) const override { c.encode("version", version); }
  void initWithCoder(const KeyedUnarchiver& c) override {
    if (c.decodeInt("version") != 1) c.failWithError("unknown version");
  }
};

// Adopts Coding but is never registered.
class ArcUnregistered : public Object, public Coding {
  FND_CLASS(ArcUnregistered)
 public:
  void encodeWithCoder(KeyedArchiver&) const override {}
  void initWithCoder(const KeyedUnarchiver&) override {}
};

class KeyedArchiverTest : public ::testing::Test {
 protected:
  // Each test gets a new fixture, so the registry starts empty every time. ArcUnregistered must
  // stay out of it, or the unknown-class check in the damage test loses its point.
  void SetUp() override {
    registry.add<ArcQuote>();
    registry.add<ArcPlain>();
    registry.add<ArcPicky>();
    registry.addAlias("ArcQuoteAlias", "ArcQuote");
  }

  // The volume lies below the 32-bit minimum of -2147483648, so a narrowing would show. 12.5 has
  // an exact binary form, so it can be compared for equality.
  std::shared_ptr<ArcQuote> quote(const std::string& code) {
    auto q = std::make_shared<ArcQuote>();
    q->code = code;
    q->price = 12.5;
    q->volume = -3000000000LL;
    return q;
  }
  // Null when unarchiving fails or the root is no ArcQuote. The EXPECT does not stop the test, so
  // callers assert on the pointer before they use it.
  std::shared_ptr<ArcQuote> roundTrip(const Object& o) {
    std::string error;
    Bytes bytes = archivedData(o, &error);
    EXPECT_FALSE(bytes.empty()) << error;
    return std::dynamic_pointer_cast<ArcQuote>(unarchiveObject(bytes, &error, registry));
  }
  static std::string home() { return std::getenv("QUILLON_HOME"); }

  ClassRegistry registry;
};

TEST_F(KeyedArchiverTest, RoundTripKeepsEveryValueKind) {
  auto q = quote("600519");
  // These are values whose kind is easily lost: the largest uint64 does not fit an int64, 2.0
  // could turn into an integer, true into 1 and the key 7 into "7".
  q->extra = Value::dictionary({
      {"text", "贵州"},
      {"empty", ""},
      {"int", -5},
      {"uint", std::numeric_limits<uint64_t>::max()},
      {"real", 2.0},
      {"flag", true},
      {"null", Value::null()},
      {"data", Value::data(Bytes{0, 1, 0xff})},
      {"nested", Value::array({1, Value::array({2, "x"}), Value::dictionary()})},
      {7, "number key"},
      {"$dict", "a key that looks like a marker"},
  });
  auto back = roundTrip(*q);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, q);
  EXPECT_EQ(back->code, "600519");
  EXPECT_EQ(back->price, 12.5);
  EXPECT_EQ(back->volume, -3000000000LL);
  EXPECT_EQ(back->extra, q->extra);
  // Equality compares numbers across kinds; the kinds themselves must survive too.
  const Value& x = back->extra;
  EXPECT_EQ(x["int"].kind(), Value::Kind::Int);
  EXPECT_EQ(x["uint"].kind(), Value::Kind::UInt);
  EXPECT_EQ(x["real"].kind(), Value::Kind::Double);
  EXPECT_EQ(x["flag"].kind(), Value::Kind::Bool);
  EXPECT_TRUE(x["null"].isNull());
  EXPECT_EQ(x.get(7).str(), "number key");
  std::vector<std::string> keys;
  for (const auto& k : x.keys()) keys.push_back(k.description());
  EXPECT_EQ(keys.front(), "text");  // order kept
  EXPECT_EQ(keys.back(), "$dict");
}

TEST_F(KeyedArchiverTest, ObjectGraphsKeepIdentityAndCycles) {
  // root -> child (strong), child -> root (weak): a cycle; `shared` is reached twice.
  auto root = quote("root");
  auto child = quote("child");
  auto shared = quote("shared");
  root->next = child;
  child->back = root;
  // Three paths end at `shared`: this array, the dictionary inside it and the child's `extra`.
  root->extra = Value::array({shared, Value::dictionary({{"again", shared}})});
  child->extra = shared;

  auto back = roundTrip(*root);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->next, nullptr);
  EXPECT_EQ(back->next->code, "child");
  EXPECT_TRUE(back->nextWasReadyWhenDecoded);       // children are complete when handed out
  EXPECT_EQ(back->next->back.lock(), back);         // the cycle closes on the same object
  auto s1 = back->extra[0].object();
  EXPECT_EQ(back->extra[1]["again"].object(), s1);  // one object, not copies
  EXPECT_EQ(back->next->extra.object(), s1);
  EXPECT_EQ(std::dynamic_pointer_cast<ArcQuote>(s1)->code, "shared");
}

TEST_F(KeyedArchiverTest, ValueRootsAndAliases) {
  // This instance answers the alias as its class name, and that name has to travel through the
  // archive.
  auto aliased = registry.createAs<ArcQuote>("ArcQuoteAlias");
  aliased->code = "a";
  Value list = Value::array({quote("q"), aliased, "text"});
  std::string error;
  Value back = unarchiveValue(archivedData(list, &error), &error, registry);
  ASSERT_TRUE(back.isArray()) << error;
  ASSERT_EQ(back.count(), 3u);
  EXPECT_EQ(back[0].objectAs<ArcQuote>()->code, "q");
  EXPECT_EQ(back[1].object()->className(), "ArcQuoteAlias");  // re-created under its alias
  EXPECT_EQ(back[2].str(), "text");
  // A value root is no object root.
  EXPECT_EQ(unarchiveObject(archivedData(list), &error, registry), nullptr);
}

TEST_F(KeyedArchiverTest, WhatCannotBeArchived) {
  // Objects go in as Values too, so one table covers both. `errorPart` is a fragment the message
  // must contain, not the whole message.
  struct Case {
    const char* what;
    Value root;
    const char* errorPart;
  };
  auto holdsPlain = quote("x");
  holdsPlain->extra = Value::array({1, std::make_shared<ArcPlain>()});
  auto holdsCallback = quote("y");
  holdsCallback->extra = Value::callback([](const Value&) { return Value(); });
  Value deep = Value::array();
  // Each pass wraps the last array in one more: 1000 passes around the empty array give 1001
  // levels, which must be beyond the accepted nesting.
  for (int i = 0; i < 1000; ++i) deep = Value::array({deep});
  const Case cases[] = {
      {"root without Coding", std::make_shared<ArcPlain>(), "ArcPlain"},
      {"nested object without Coding", holdsPlain, "ArcPlain"},
      {"callback", holdsCallback, "callback"},
      {"nothing", Value(), "nothing"},
      {"too deep", deep, "deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_TRUE(archivedData(c.root, &error).empty());
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
  EXPECT_TRUE(archivedData(ArcPlain()).empty());
}

// Re-writes an archive after `change` edited its decoded property list.
Bytes edited(const Bytes& archive, const std::function<void(Value&)>& change) {
  Value plist = plist::read(archive);
  change(plist);
  return plist::write(plist, plist::Format::Binary);
}

TEST_F(KeyedArchiverTest, DamagedOrForeignArchivesAnswerNull) {
  auto q = quote("q");
  q->extra = Value::array({1});
  // Holds a single object, since `next` and `back` are null and `extra` has only a number. So
  // entry 0 below is the root, and reference 5 points past the end.
  const Bytes good = archivedData(*q);
  ASSERT_FALSE(good.empty());
  // Without this baseline the cases below could pass merely because the starting archive was
  // unreadable.
  ASSERT_NE(unarchiveObject(good, nullptr, registry), nullptr);

  // Returned by value, yet edits made through it must reach `p`. With a detached copy, "unknown
  // class" would write the archive back unchanged and it would unarchive.
  auto objectEntry = [](Value& p) { return p["$objects"][0]; };
  // Puts `stored` into the property list without the archiver encoding it, so a dictionary given
  // here is read as a marker, not as data.
  auto setExtra = [&](Value stored) {
    return edited(good, [&](Value& p) { objectEntry(p)["$values"].set("extra", stored); });
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // `$dict` lists keys and values in turn, so a lone "k" lacks its value, and an array cannot be a
  // key. `$uint` must fit 64 bits: 18446744073709551616 is 2^64, one more than the largest.
  const Case cases[] = {
      {"empty", {}},
      {"garbage", Bytes{'n', 'o', 't', ' ', 'a', 'n', 'y', 't', 'h', 'i', 'n', 'g'}},
      {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"another property list", plist::write(Value::dictionary({{"a", 1}}), plist::Format::Binary)},
      {"not a dictionary", plist::write(Value::array({1}), plist::Format::Xml)},
      {"later version", edited(good, [](Value& p) { p.set("$version", 2); })},
      {"unknown class", edited(good, [&](Value& p) { objectEntry(p).set("$class", "ArcNobody"); })},
      {"class without Coding", edited(good, [&](Value& p) { objectEntry(p).set("$class", "ArcPlain"); })},
      {"values missing", edited(good, [&](Value& p) { objectEntry(p).remove("$values"); })},
      {"reference out of range", edited(good, [](Value& p) { p.set("$top", Value::dictionary({{"$ref", 5}})); })},
      {"negative reference", setExtra(Value::dictionary({{"$ref", -1}}))},
      {"unknown marker", setExtra(Value::dictionary({{"$what", 1}}))},
      {"two markers", setExtra(Value::dictionary({{"$null", true}, {"$ref", 0}}))},
      {"odd dictionary", setExtra(Value::dictionary({{"$dict", Value::array({"k"})}}))},
      {"container key", setExtra(Value::dictionary({{"$dict", Value::array({Value::array(), 1})}}))},
      {"bad unsigned", setExtra(Value::dictionary({{"$uint", "-1"}}))},
      {"unsigned too large", setExtra(Value::dictionary({{"$uint", "18446744073709551616"}}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(unarchiveObject(c.bytes, &error, registry), nullptr);
    EXPECT_FALSE(error.empty());
  }

  // A property list may hold NaN or an infinity, which no archive this program writes holds
  // (saving one fails): such an archive is foreign, or an object read from it could never be
  // saved again. The fixture stores a marker number and then sets its 8 bytes.
  for (double notFinite : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
    // Must differ from the other reals in the archive, because the search takes the first match
    // and the price 12.5 is stored as a real too.
    const double marker = 1234.5678;
    Bytes bytes = setExtra(Value::array({1, marker}));
    uint64_t markerBits = 0, bits = 0;
    std::memcpy(&markerBits, &marker, 8);
    std::memcpy(&bits, &notFinite, 8);
    Bytes pattern{0x23}, replacement{0x23};
    // Most significant byte first. Negative infinity has the bits 0xFFF0000000000000: i = 7 shifts
    // by 56 and gives 0xFF, i = 6 gives 0xF0, the other six give 0x00.
    for (int i = 7; i >= 0; --i) {
      pattern.push_back(static_cast<uint8_t>(markerBits >> (8 * i)));
      replacement.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    ASSERT_NE(at, bytes.end()) << "a binary property list stores a real as 0x23 and 8 big-endian bytes";
    // Both sequences are 9 bytes long, so nothing moves and the offsets inside the binary list
    // stay valid.
    std::copy(replacement.begin(), replacement.end(), at);
    // The list itself still parses, so the null below comes from the unarchiver's own check.
    ASSERT_FALSE(plist::read(bytes).isAbsent());
    std::string error;
    EXPECT_EQ(unarchiveObject(bytes, &error, registry), nullptr);
    EXPECT_NE(error.find("not finite"), std::string::npos) << error;
  }

  // A class that refuses what it reads makes the whole archive null.
  ArcPicky picky;
  picky.version = 2;
  std::string error;
  EXPECT_EQ(unarchiveObject(archivedData(picky), &error, registry), nullptr);
  EXPECT_EQ(error, "unknown version");
  picky.version = 1;
  EXPECT_NE(unarchiveObject(archivedData(picky), nullptr, registry), nullptr);
  // A class the registry does not know.
  EXPECT_EQ(unarchiveObject(archivedData(ArcUnregistered()), &error, registry), nullptr);
  // `error` still held "unknown version" from above, so finding the class name shows that the text
  // was replaced.
  EXPECT_NE(error.find("ArcUnregistered"), std::string::npos);
}

TEST_F(KeyedArchiverTest, FilesAreReplacedWholeOrNotAtAll) {
  const std::string path = home() + "/quote.archive";
  auto q = quote("file");
  ASSERT_TRUE(archiveRootObject(*q, path));
  auto back = std::dynamic_pointer_cast<ArcQuote>(unarchiveObjectWithFile(path, nullptr, registry));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->code, "file");

  // A failed archive leaves the old file as it was.
  std::string error;
  // Same path as the good archive above, which must still be readable afterwards.
  EXPECT_FALSE(archiveRootObject(ArcPlain(), path, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_NE(unarchiveObjectWithFile(path, nullptr, registry), nullptr);

  EXPECT_EQ(unarchiveObjectWithFile(home() + "/missing.archive", &error, registry), nullptr);
  EXPECT_FALSE(error.empty());
  const std::string damaged = home() + "/damaged.archive";
  // The temporary stream closes at the end of the statement, so the text is written before it is
  // read. It begins with the binary property list signature, so recognising the first bytes is not
  // enough to accept it.
  std::ofstream(damaged) << "bplist00 but not really";
  EXPECT_EQ(unarchiveObjectWithFile(damaged, nullptr, registry), nullptr);
  EXPECT_TRUE(unarchiveValueWithFile(damaged, nullptr, registry).isAbsent());
}

}  // namespace KeyedArchiver_test
}  // namespace fnd

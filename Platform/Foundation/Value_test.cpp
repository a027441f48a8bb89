#include "Foundation/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_set>

#include "Foundation/Object.h"
#include "Foundation/ValueInternal.h"

namespace Value_test {

using fnd::Value;
using Kind = fnd::Value::Kind;

// Compile-time guards: raw pointers other than C strings must not turn into bools, and every
// integer type indexes an array without ambiguity.
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, const fnd::Object*>);
static_assert(std::is_constructible_v<Value, char*>);
static_assert(std::is_same_v<decltype(std::declval<Value>()[int64_t{0}]), Value>);
static_assert(std::is_same_v<decltype(std::declval<Value>()[0u]), Value>);

// ---- shared containers and copies ----

TEST(ValueContainers, TwoHoldersSeeEachOthersWrites) {
  Value a = Value::dictionary();
  Value b = a;
  b.set("k", 1);
  EXPECT_EQ(a["k"].intValue(), 1);

  // A nested container read out of a dictionary is the same container, written in place.
  a.set("inner", Value::array());
  Value inner = a["inner"];
  inner.append("x");
  EXPECT_EQ(b["inner"].count(), 1u);
  EXPECT_TRUE(inner.sameAs(b["inner"]));
}

TEST(ValueContainers, CopyIsShallowDeepCopyIsNot) {
  Value nested = Value::array({1, 2});
  Value top = Value::dictionary({{"list", nested}, {"n", 5}});

  Value shallow = top.copy();
  Value deep = top.deepCopy();
  EXPECT_EQ(shallow, top);
  EXPECT_EQ(deep, top);
  EXPECT_FALSE(shallow.sameAs(top));
  EXPECT_TRUE(shallow["list"].sameAs(nested));
  EXPECT_FALSE(deep["list"].sameAs(nested));

  shallow.set("n", 6);         // the copy's own entry
  nested.append(3);            // shared by the shallow copy, not by the deep one
  EXPECT_EQ(top["n"].intValue(), 5);
  EXPECT_EQ(shallow["list"].count(), 3u);
  EXPECT_EQ(deep["list"].count(), 2u);
}

TEST(ValueContainers, AppendAllAndAddEntriesAcceptThemselves) {
  Value a = Value::array({1, 2});
  a.appendAll(a);
  EXPECT_EQ(a, Value::array({1, 2, 1, 2}));

  Value d = Value::dictionary({{"a", 1}, {"b", 2}});
  d.addEntries(Value::dictionary({{"b", 20}, {"c", 3}}));
  d.addEntries(d);
  ASSERT_EQ(d.count(), 3u);
  EXPECT_EQ(d.keys(), (std::vector<Value>{"a", "b", "c"}));
  EXPECT_EQ(d["b"].intValue(), 20);
}

// ---- absent and null ----

TEST(ValueAbsentAndNull, AreDistinct) {
  Value d = Value::dictionary();
  d.set("n", Value::null());
  EXPECT_TRUE(d.hasKey("n"));
  EXPECT_TRUE(d["n"].isNull());
  EXPECT_TRUE(d["missing"].isAbsent());
  EXPECT_NE(d["n"], d["missing"]);
  EXPECT_TRUE(d["n"].isNil());
  EXPECT_TRUE(d["missing"].isNil());
  EXPECT_TRUE(static_cast<bool>(Value::null()));
  EXPECT_FALSE(static_cast<bool>(Value()));

  // Setting absent removes; arrays never hold absent.
  d.set("n", Value());
  EXPECT_FALSE(d.hasKey("n"));
  Value a = Value::array({1, Value(), Value::null()});
  EXPECT_EQ(a.count(), 2u);
  a.append(Value());
  a.append(static_cast<const char*>(nullptr));
  a.append(std::shared_ptr<fnd::Object>());
  EXPECT_EQ(a.count(), 2u);
  EXPECT_TRUE(a[1].isNull());
}

// ---- tolerant accessors ----

TEST(ValueAccessors, WrongKindsAnswerEmptyAndMutatorsDoNothing) {
  const Value samples[] = {Value(),
                           Value::null(),
                           Value(true),
                           Value(7),
                           Value(2.5),
                           Value("text"),
                           Value::data(fnd::Bytes{1, 2}),
                           Value::array({1}),
                           Value::dictionary({{"k", 1}}),
                           Value(std::make_shared<fnd::Object>()),
                           Value::callback([](const Value&) { return Value(1); })};
  for (const Value& v : samples) {
    SCOPED_TRACE(Value::kindName(v.kind()));
    if (!v.isArray()) {
      EXPECT_TRUE(v.at(0).isAbsent());
      EXPECT_TRUE(v.items().empty());
      Value copy = v;
      copy.append(1);
      copy.insert(0, 1);
      EXPECT_EQ(copy.count(), v.count());
    }
    if (!v.isDictionary()) {
      EXPECT_TRUE(v["k"].isAbsent());
      EXPECT_FALSE(v.hasKey("k"));
      EXPECT_EQ(v.stringFor("k"), "");
      Value copy = v;
      copy.set("k", 1);
      EXPECT_FALSE(copy.hasKey("k"));
    }
    if (!v.isString()) {
      EXPECT_EQ(v.str(), "");
    }
    if (!v.isNumber() && !v.isString()) {
      EXPECT_EQ(v.intValue(), 0);
      EXPECT_EQ(v.doubleValue(), 0.0);
      EXPECT_FALSE(v.boolValue());
      EXPECT_EQ(v.stringValue(), "");
    }
    if (!v.isData()) {
      EXPECT_TRUE(v.bytes().empty());
    }
    if (!v.isCallback()) {
      EXPECT_TRUE(v.call(1).isAbsent());
    }
  }
}

TEST(ValueAccessors, NumbersAndTextsReadEachOther) {
  struct Case {
    Value v;
    int64_t i;
    double d;
    bool b;
    const char* s;
  };
  const Case cases[] = {
      {Value(" 42abc"), 42, 42.0, true, " 42abc"},
      {Value("3.75"), 3, 3.75, true, "3.75"},
      {Value("abc"), 0, 0.0, false, "abc"},
      {Value("YES"), 0, 0.0, true, "YES"},
      {Value(3.99), 3, 3.99, true, "3.99"},
      {Value(-2.5), -2, -2.5, true, "-2.5"},
      {Value(false), 0, 0.0, false, "0"},
      {Value(true), 1, 1.0, true, "1"},
      {Value(uint64_t{18446744073709551615u}), -1, 1.8446744073709552e19, true, "18446744073709551615"},
      {Value(1e300), std::numeric_limits<int64_t>::max(), 1e300, true, "1e+300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(c.v.intValue(), c.i);
    EXPECT_EQ(c.v.doubleValue(), c.d);
    EXPECT_EQ(c.v.boolValue(), c.b);
    EXPECT_EQ(c.v.stringValue(), c.s);
  }
  Value a = Value::array({1, 2});
  EXPECT_TRUE(a[int64_t{-1}].isAbsent());
  EXPECT_TRUE(a[2].isAbsent());
  EXPECT_EQ(a[1u].intValue(), 2);
}

// ---- dictionaries: order and keys ----

TEST(ValueDictionary, KeepsInsertionOrder) {
  Value d = Value::dictionary();
  for (const char* k : {"zeta", "alpha", "mid"}) d.set(k, k);
  d.set("alpha", "again");  // replacing keeps the place
  EXPECT_EQ(d.keys(), (std::vector<Value>{"zeta", "alpha", "mid"}));
  d.remove("zeta");
  d.set("zeta", 1);  // a removed key comes back at the end
  EXPECT_EQ(d.keys(), (std::vector<Value>{"alpha", "mid", "zeta"}));
  EXPECT_EQ(d["mid"].str(), "mid");
  EXPECT_EQ(d.values()[0].str(), "again");
}

TEST(ValueDictionary, NumberKeysOfEqualValueAreOneKey) {
  Value d = Value::dictionary();
  d.set(1, "int");
  d.set(1u, "unsigned");
  d.set(1.0, "double");
  d.set(uint64_t{1}, "uint64");
  EXPECT_EQ(d.count(), 1u);
  EXPECT_EQ(d[0u].isAbsent(), true);  // an index on a dictionary is no key lookup
  EXPECT_EQ(d.get(1.0).str(), "uint64");
  EXPECT_EQ(d.keys()[0].kind(), Kind::Int);  // the first key written stays
  EXPECT_TRUE(d.get("1").isAbsent());         // a text is another key

  d.set(1.5, "x");
  d.set(-0.0, "zero");
  EXPECT_EQ(d.get(0).str(), "zero");
  EXPECT_EQ(d.get(1.5).str(), "x");

  // Values that only round to the same double stay apart.
  d.set(int64_t{9007199254740993}, "odd");
  d.set(9007199254740992.0, "even");
  EXPECT_EQ(d.get(int64_t{9007199254740993}).str(), "odd");
  EXPECT_EQ(d.get(int64_t{9007199254740992}).str(), "even");
  // Above the signed range a whole double and an unsigned integer meet.
  d.set(uint64_t{1} << 63, "big");
  EXPECT_EQ(d.get(9223372036854775808.0).str(), "big");
}

// A dictionary past a handful of keys is searched through its table: every kind of key must
// still find its one entry there, through replacements and removals.
TEST(ValueDictionary, LargeDictionariesFindEveryKey) {
  Value d = Value::dictionary();
  for (int i = 0; i < 200; ++i) d.set(i % 2 ? Value("k" + std::to_string(i)) : Value(i), i);
  d.set(2.0, "two");  // the int key 2
  d.set(uint64_t{4}, "four");
  d.set(std::nan(""), "nan");
  d.set(-std::nan(""), "negative nan");
  d.set(Value::null(), "null");
  d.set(0.25, "quarter");
  for (int i = 0; i < 200; i += 3) d.remove(i % 2 ? Value("k" + std::to_string(i)) : Value(i));
  EXPECT_EQ(d.count(), 200u + 4 - 67);
  for (int i = 0; i < 200; ++i) {
    Value key = i % 2 ? Value("k" + std::to_string(i)) : Value(static_cast<double>(i));
    EXPECT_EQ(d.hasKey(key), i % 3 != 0) << i;
  }
  EXPECT_EQ(d.get(true), Value());  // 1 was a text key "k1"
  EXPECT_EQ(d.get(2).str(), "two");
  EXPECT_EQ(d.get(4.0).str(), "four");
  EXPECT_EQ(d.get(std::nan("1")).str(), "nan");
  EXPECT_EQ(d.get(-std::nan("")).str(), "negative nan");
  EXPECT_EQ(d.get(Value::null()).str(), "null");
  EXPECT_EQ(d.get(0.25).str(), "quarter");
  EXPECT_TRUE(d.get("2").isAbsent());
  EXPECT_EQ(d.keys()[0], Value("k1"));  // 0 was removed
  d.set("k1", "again");
  EXPECT_EQ(d.keys()[0], Value("k1"));  // replacing keeps the place
  EXPECT_EQ(d.values()[0].str(), "again");
  EXPECT_EQ(d.keys().back(), Value(0.25));
}

TEST(ValueDictionary, TextKeysSetWithTheirHashReadAsSetOnes) {
  // Small and large dictionaries (a line search, then a table): keys set with their hash known
  // are found by every lookup, replace in place, and the other kinds take the plain set.
  for (int n : {3, 12, 13, 40}) {
    SCOPED_TRACE(n);
    Value hashed = Value::dictionary(), plain = Value::dictionary();
    for (int i = 0; i < n; ++i) {
      const Value key("k" + std::to_string(i));
      fnd::ValueInternal::setTextKey(hashed, key, fnd::ValueInternal::textKeyHash(key.str()), i);
      plain.set(key, i);
    }
    const Value again("k0");
    fnd::ValueInternal::setTextKey(hashed, again, fnd::ValueInternal::textKeyHash("k0"), "again");
    plain.set(again, "again");
    fnd::ValueInternal::setTextKey(hashed, Value(7), 0, "seven");
    plain.set(7, "seven");
    fnd::ValueInternal::setTextKey(hashed, again, 0, Value());  // absent: removes, as set does
    plain.set(again, Value());
    EXPECT_EQ(hashed, plain);
    EXPECT_EQ(hashed.keys(), plain.keys());
    for (int i = 1; i < n; ++i) EXPECT_EQ(hashed.get("k" + std::to_string(i)).intValue(), i);
    EXPECT_EQ(hashed.get(7.0).str(), "seven");
  }
}

TEST(ValueStrings, TextsOfAnArenaOutliveItAndReadAsPlainOnes) {
  // Enough texts for many blocks, short, empty and long (kept outside the block); some kept after
  // the arena is gone, some let go on another thread.
  std::vector<Value> kept, plain;
  {
    fnd::ValueInternal::TextArena arena;
    for (int i = 0; i < 5000; ++i) {
      const std::string text = i % 7 == 0 ? std::string() : i % 5 == 0 ? std::string(40, char('a' + i % 26)) : std::to_string(i);
      Value made = arena.text(text);
      if (i % 3 == 0) {
        kept.push_back(made);
        plain.emplace_back(text);
      }
    }
  }
  ASSERT_EQ(kept.size(), plain.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_TRUE(kept[i].isString());
    EXPECT_EQ(kept[i], plain[i]);
    EXPECT_EQ(kept[i].hash(), plain[i].hash());
  }
  std::thread([moved = std::move(kept)]() mutable { moved.clear(); }).join();
}

// ---- equality ----

TEST(ValueEquality, AcrossNumberKinds) {
  struct Case {
    Value a, b;
    bool equal;
  };
  const Case cases[] = {
      {1, 1u, true},
      {1, 1.0, true},
      {1, true, true},
      {2, true, false},
      {0, false, true},
      {-1, uint64_t{18446744073709551615u}, false},
      {int64_t{9007199254740993}, 9007199254740992.0, false},
      {uint64_t{1} << 63, 9223372036854775808.0, true},
      {0.0, -0.0, true},
      {0.1f, 0.1, true},
      {3.5, 3.5, true},
      {1, "1", false},
      {Value::null(), Value(), false},
      {Value::null(), Value::null(), true},
      {Value::array({1, 2.0}), Value::array({1.0, 2}), true},
      {Value::array({1, 2}), Value::array({2, 1}), false},
      {Value::dictionary({{"a", 1}, {"b", 2}}), Value::dictionary({{"b", 2}, {"a", 1.0}}), true},
      {Value::dictionary({{"a", 1}}), Value::dictionary({{"a", Value::null()}}), false},
      {Value::data(fnd::Bytes{1}), Value::data(fnd::Bytes{1}), true},
      {Value("a"), Value::data("a", 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.description() + " vs " + c.b.description());
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
    if (c.equal) {
      EXPECT_EQ(c.a.hash(), c.b.hash());
    }
  }
  EXPECT_TRUE(Value::array({"x", 2.0}).contains(2));
  EXPECT_EQ(Value::array({"x", 2.0}).indexOf("x"), 0);
  EXPECT_EQ(Value::array({"x"}).indexOf(Value::null()), -1);

  std::unordered_set<Value, fnd::ValueHash> set{1, 1.0, true, "1"};
  EXPECT_EQ(set.size(), 2u);
}

TEST(ValueEquality, ObjectsAndCallbacksByIdentity) {
  auto o = std::make_shared<fnd::Object>();
  EXPECT_EQ(Value(o), Value(o));
  EXPECT_NE(Value(o), Value(std::make_shared<fnd::Object>()));
  Value cb = Value::callback([](const Value& v) { return Value(v.intValue() * 2); });
  EXPECT_EQ(cb, Value(cb));
  EXPECT_NE(cb, Value::callback([](const Value& v) { return v; }));
  EXPECT_EQ(cb.call(21).intValue(), 42);
  EXPECT_TRUE(Value(o).deepCopy().sameAs(Value(o)));
}

// ---- description ----

TEST(ValueDescription, Scalars) {
  struct Case {
    Value v;
    const char* text;
  };
  const Case cases[] = {
      {12, "12"},
      {-7, "-7"},
      {3.5, "3.5"},
      {100000.0, "100000"},
      {0.1, "0.1"},
      {0.1f, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "1e+20"},
      {true, "1"},
      {uint64_t{18446744073709551615u}, "18446744073709551615"},
      {Value::null(), "<null>"},
      {Value(), "(null)"},
      {"plain text", "plain text"},
      {Value::data(fnd::Bytes{0x0a, 0x1b, 0x2c, 0x3d, 0x4e}), "<0a1b2c3d 4e>"},
      {Value::data(fnd::Bytes{}), "<>"},
      {Value::callback([](const Value& v) { return v; }), "<callback>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.v.description(), c.text);
}

TEST(ValueDescription, NestedContainersIndentAsThePlatformPrintsThem) {
  Value v = Value::dictionary({
      {"code", 0},
      {"msg", "ok go"},
      {"data", Value::array({Value::dictionary({{"id", 1}}), "a/b", Value::array()})},
      {"empty", Value::dictionary()},
      {7, Value::null()},
      {"name", "中文"},
  });
  EXPECT_EQ(v.description(),
            "{\n"
            "    code = 0;\n"
            "    msg = \"ok go\";\n"
            "    data =     (\n"
            "                {\n"
            "            id = 1;\n"
            "        },\n"
            "        \"a/b\",\n"
            "                (\n"
            "        )\n"
            "    );\n"
            "    empty =     {\n"
            "    };\n"
            "    7 = <null>;\n"
            "    name = \"中文\";\n"
            "}");
  EXPECT_EQ(Value::array({1, "two", 3.5}).description(), "(\n    1,\n    two,\n    3.5\n)");
  EXPECT_EQ(Value::array().description(), "(\n)");
  EXPECT_EQ(Value::dictionary({{"q", "say \"hi\"\n"}}).description(), "{\n    q = \"say \\\"hi\\\"\\n\";\n}");

  Value cyclic = Value::array();
  cyclic.append(cyclic);
  EXPECT_NE(cyclic.description().find("..."), std::string::npos);
  cyclic.removeAll();
}

}  // namespace Value_test

// Reply objects from 3004 bodies: the class by service and type with its two fallbacks, the type
// split, lenient header reads, and bodies that are no list.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTReplyClasses_test {

fnd::Value parse(const std::string& body) { return test::parseLotteryReplies(body); }

// Casts to the base class, which is enough to read the header fields of whichever reply class was
// made. The index is converted because the tests count with size_t.
std::shared_ptr<YRKLTSubInterfaceBase> at(const fnd::Value& list, size_t i) {
  return list[static_cast<int64_t>(i)].objectAs<YRKLTSubInterfaceBase>();
}

TEST(LotteryReplyClasses, NamedClassThenBaseThenKeyOfferInElementOrder) {
  // The four elements take four different paths: a registered name, an unknown name with error
  // "1", an unknown name with error "9", and a number instead of an object.
  const fnd::Value list = parse(R"([{"header":{"service":207,"type":111,"error":"0"}},)"
                                R"({"header":{"service":207,"type":999,"error":"1","msg":"无此业务"}},)"
                                R"({"header":{"service":209,"type":199,"error":"9","version":"v2","key":"QUJD"}},)"
                                R"(17])");
  ASSERT_EQ(list.count(), 4);
  // 207/111 is one of the header-only aliases. It is created from the base class, yet it reports
  // its own name; the unregistered 207/999 reports the base's name.
  EXPECT_EQ(at(list, 0)->className(), "YRKLTInterface207SubType111");
  EXPECT_EQ(at(list, 1)->className(), "YRKLTSubInterfaceBase");
  EXPECT_EQ(at(list, 1)->errmsg(), "无此业务") << "the server's message survives without a class";
  // 209/199 has no class, and the error "9" turns the fallback into the key offer. The same
  // missing class with error "1" gave the plain base above.
  auto offer = list[2].objectAs<YRKLTInterface300SubType110>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->version(), "v2");
  EXPECT_EQ(offer->key(), "QUJD");
  EXPECT_EQ(offer->service(), 209) << "it still names the request it answered";
  auto stray = at(list, 3);
  ASSERT_TRUE(stray) << "a non-object element keeps its place";
  // With no header to read, the number fields stay 0 and the texts stay empty.
  EXPECT_EQ(stray->service(), 0);
  EXPECT_EQ(stray->error(), "");
}

TEST(LotteryReplyClasses, TypeSplitAndLenientHeaderReads) {
  struct Case {
    const char* header;
    uint16_t service, bsType, optType;
    const char* error;
  };
  // The type splits into thousands and remainder: 121118 gives 121 and 118, 3119 gives 3 and 119,
  // and a bare 110 gives 0 and 110. Exactly 1000 is the edge and gives 0 and 0, while 1001 is the
  // first to give a game, 1 and 1. Values of the wrong kind read as 0 or empty text, except that
  // an array in "error" is joined with commas.
  const Case cases[] = {
      {R"({"service":204,"type":1000})", 204, 0, 0, ""},
      {R"({"service":204,"type":1001})", 204, 1, 1, ""},
      {R"({"service":200,"type":121118,"error":0})", 200, 121, 118, "0"},
      {R"({"service":"300","type":"110","error":"0"})", 300, 0, 110, "0"},
      {R"({"service":null,"type":[1],"error":{"a":1}})", 0, 0, 0, ""},
      {R"({"service":205,"type":3119,"error":[8,9]})", 205, 3, 119, "8,9"},
  };
  for (const Case& c : cases) {
    const fnd::Value list = parse(std::string(R"([{"header":)") + c.header + "}]");
    ASSERT_EQ(list.count(), 1) << c.header;
    auto reply = at(list, 0);
    ASSERT_TRUE(reply) << c.header;
    EXPECT_EQ(reply->service(), c.service) << c.header;
    EXPECT_EQ(reply->bsType(), c.bsType) << c.header;
    EXPECT_EQ(reply->optType(), c.optType) << c.header;
    EXPECT_EQ(reply->error(), c.error) << c.header;
  }
  EXPECT_EQ(YRKLTReplyClasses::className(300, 110), "YRKLTInterface300SubType110");
}

// A reply for any game of a family is read by the family's class and is also of the class it is
// an alias of, so that a page telling replies apart by class meets every game.
TEST(LotteryReplyClasses, GameRepliesParseAsTheirFamilysClass) {
  // A registry of its own, so the result depends only on what the registration call adds and not
  // on what the shared registry already holds.
  fnd::ClassRegistry registry;
  registerLotteryReplyClasses(registry);
  struct Case {
    uint32_t service, type;
    const char* parsedAs;  // nullptr: no class of this name
    const char* base;
  };
  // `base` is the direct parent and `parsedAs` may lie further up. For 205/4118 the parent is
  // 205/2118, which is itself an alias of 204/1118, so the two columns differ. For 202/133108 one
  // step reaches the target and they are equal.
  const Case cases[] = {
      {205, 3119, "YRKLTInterface205SubType2119", "YRKLTInterface205SubType2119"},
      {202, 133108, "YRKLTInterface200SubType121108", "YRKLTInterface200SubType121108"},
      {200, 1127101, "YRKLTInterface200SubType121101", "YRKLTInterface200SubType121101"},
      {205, 4118, "YRKLTInterface204SubType1118", "YRKLTInterface205SubType2118"},
      {206, 207118, "YRKLTInterface204SubType1118", "YRKLTInterface206SubType204118"},
      {205, 3102, "YRKLTInterface200SubType121102", "YRKLTInterface204SubType1102"},
      {206, 207102, "YRKLTInterface200SubType121102", "YRKLTInterface204SubType1102"},
      {202, 135102, "YRKLTInterface200SubType121102", "YRKLTInterface200SubType121102"},
      {208, 1115, "YRKLTInterface200SubType121102", "YRKLTInterface208SubType115"},
      {208, 135115, "YRKLTInterface200SubType121102", "YRKLTInterface208SubType115"},
      {208, 205115, "YRKLTInterface200SubType121102", "YRKLTInterface208SubType115"},
      {208, 207115, nullptr, nullptr},
      {207, 135114, "YRKLTInterface207SubType114", "YRKLTInterface207SubType114"},
      {203, 104140, "YRKLTInterface201SubType111140", "YRKLTInterface201SubType111140"},
      {208, 207101, "YRKLTInterface208SubType1101", "YRKLTInterface208SubType1101"},
      {209, 121130, "YRKLTInterface209SubType130", "YRKLTInterface209SubType130"},
  };
  for (const Case& c : cases) {
    const std::string name = YRKLTReplyClasses::className(c.service, c.type);
    // Checks that no name was registered for this game, then moves on, because the checks below
    // would read the null pointers of this row.
    if (!c.parsedAs) {
      EXPECT_FALSE(registry.contains(name)) << name;
      continue;
    }
    auto reply = registry.createAs<YRKLTSubInterfaceBase>(name);
    ASSERT_TRUE(reply) << name;
    // An alias creates an object of its target's class, but the object must still report the name
    // it was asked for.
    EXPECT_EQ(reply->className(), name);
    // Looks one step up only; the subclass check on the next line follows the whole chain.
    EXPECT_EQ(registry.superclassOf(name), c.base) << name;
    EXPECT_TRUE(registry.isSubclassOf(name, c.parsedAs)) << name;
  }

  // A game's joint-purchase order carries the project like every other order.
  const fnd::Value list = parse(R"([{"header":{"service":208,"type":121115,"error":"0"},)"
                                R"("data":{"projectid":"P9","url":"https://h/p"}}])");
  ASSERT_EQ(list.count(), 1);
  // The cast goes from a 208 reply to a class named for service 200, so it succeeds only if the
  // order really is of that class through its aliases.
  auto order = list[0].objectAs<YRKLTInterface200SubType121102>();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->className(), "YRKLTInterface208SubType121115");
  EXPECT_EQ(order->projectid, "P9");
  // The key "url" fills the field `projectUrl`; the names differ.
  EXPECT_EQ(order->projectUrl, "https://h/p");
}

TEST(LotteryReplyClasses, BodiesThatAreNoListGiveNothing) {
  // Covers an empty body, values that aren't arrays, a cut-off array and an array with no
  // elements. Even the well-formed [] gives nil, so a caller can't tell it from a broken body.
  for (const char* body : {"", "{}", "\"text\"", "[", "[]", "null"}) EXPECT_TRUE(parse(body).isNil()) << body;
}

TEST(LotteryReplyClasses, AccountOrderAndKeyRepliesReachPagesOutsideTheLottery) {
  struct Case {
    uint16_t service, bsType, optType;
    const char* error;
    bool reaches;
  };
  // 209/101 appears twice with only the error changed: "8" reaches the page and "0" doesn't.
  // 208/115 appears with and without game 121 and reaches it both times.
  const Case cases[] = {
      {207, 0, 100, "0", true},   {200, 121, 102, "0", true}, {208, 0, 115, "0", true},
      {300, 0, 110, "0", true},   {209, 0, 101, "8", true},   {209, 0, 101, "0", false},
      {204, 1, 118, "0", false},  {209, 0, 102, "0", false}, {208, 121, 115, "0", true},
  };
  for (const Case& c : cases) {
    // Built with the setters and no body, as a plain base object, so the answer can come only from
    // the header fields and not from a reply's class.
    YRKLTSubInterfaceBase reply;
    reply.setService(c.service);
    reply.setBsType(c.bsType);
    reply.setOptType(c.optType);
    reply.setError(c.error);
    EXPECT_EQ(YRKLTRequestData::reachesPageOutsideLottery(reply), c.reaches)
        << c.service << "/" << c.bsType << "/" << c.optType << " " << c.error;
  }
}

}  // namespace YRKLTReplyClasses_test
}  // namespace yrk

// Every web reply parser at once: found by class name, and robust against hostile replies
// (wrong kinds at every level, deep nesting, bytes that are no text), leaving the response
// dictionary untouched when the root is of the wrong kind.

#include "MRDWebIndividuationNewsResult.h"
#include "MRDWebNewStockDetaileResult.h"
#include "MRDWebNewsMenuResult.h"
#include "MRDWeDodEdarCreatRoomResult.h"
#include "MRDWeDodEdarSearchResult.h"
#include "MRDWeDodEdarStopRoomResult.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WMDAdvertiseInfoWbSock.h"
#include "WebReplyParsersTestSupport.h"
#include "YRKWebMarketResponseDataBase.h"

#include "Foundation/Json.h"

#include <stdexcept>

namespace WebReplyParsers_test {

using namespace yrk;
using namespace yrk::webtest;
using fnd::Value;

// The parsers of HTTP replies, with a body whose root is of the kind they refuse (null: they
// take any list or object).
struct HttpParser {
  // Serves as the registry key and as the suffix of the generated test name, so it must be unique
  // and consist of letters, digits or underscores.
  const char* name;
  // Sent as the whole reply body by WrongRootLeavesResponseUntouched.
  const char* wrongRoot;
};

// Parsers that read a list get "{}" and parsers that read an object get "[]". WMDSuqareApp takes
// both, so its refused root is a bare number. The table drives the parameterized suite as well as
// the loop over wrong roots, so a row added here is covered by both.
constexpr HttpParser kHttpParsers[] = {
    {"WMDAdvertiseInfo2988", "{}"},          {"WMDRedPointInfo2988", "{}"},
    {"WMDAdvertiseInfoUpPull", "[]"},        {"WMDAdvertiseInfo", "{}"},
    {"WMDSuqareApp", "3"},                   {"MRDWebJPZXResult", "{}"},
    {"MRDWebTopicResult", "{}"},             {"MRDWebNewsCollectionList", "[]"},
    {"MRDWebNewsContentResult", "{}"},       {"MRDWebTodayNewsResult", "{}"},
    {"MRDWebLatestNewsResult", "{}"},        {"MRDWebDifferentNewsResult", "{}"},
    {"MRDWebMainHomeResult", "{}"},          {"MRDWebYDGCNewsResult", "{}"},
    {"MRDWebSelfStkNewsResult", "{}"},       {"MRDWebNewStockResult", "{}"},
    {"MRDWebNewStockDetaileResult", nullptr}, {"MRDWebNewsMenuResult", "[]"},
    {"MRDWebZXTouGuResult", "[]"},           {"MRDWebZXTouGuUserResult", "[]"},
    {"MRDWebStockNewsParse", "{}"},          {"MRDWebStockFundamentalSideParse", "{}"},
    {"MRDWebStockDataSideParse", "{}"},      {"MRDWebDataSideDetailParse", "{}"},
    {"MRDWebLHDataSideDetailParse", "{}"},   {"MRDWebYDZTParse", "{}"},
    {"MRDMinuteMenuParser", "[]"},           {"MRDPlateLinkIntroduceParser", "{}"},
    {"MRDNewStockListParser", "[]"},         {"WMDExpectedListInfo", "[]"},
    {"MRDTradeAcitvtyParse", nullptr},       {"MRDTradeJZYAcitvtyParse", nullptr},
};

// A depth of 2 gives "[[]]". Depth 600 is listed among the garbage below and must be refused,
// while depth 100 is merely hostile.
std::string deepList(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Mixes unreadable bodies with valid JSON of unexpected shape, such as an object where a list of
// entries belongs. Some parsers may accept some of these, so tests over this list can demand
// survival but not refusal.
const std::vector<fnd::Bytes>& hostileBodies() {
  // Built on first use and kept, so the returned reference stays valid. Among the numbers, 1e999
  // exceeds the range of a double and 18446744073709551616 is 2^64, one more than an unsigned
  // 64-bit integer holds.
  static const std::vector<fnd::Bytes> bodies = {
      body(""),
      body("null"),
      body("[]"),
      body("{}"),
      body("[null]"),
      body("[[]]"),
      body("\"text\""),
      body(deepList(600)),
      body(deepList(100)),
      body("[1e999, -0, 18446744073709551616]"),
      fnd::Bytes{0xff, 0xfe, 0x00, 0x5b, 0x5d},
      body(R"([{"header":[],"data":{"x":1},"config":"x","columns":"x"}])"),
      body(R"([{"header":{"columns":[null,7,{"key":{}}],"type":"x","bigImgNews":{"a":1},"error":"x"},
               "data":[null,[],7,{"stocks":{"a":1},"viewtype":"4","advList":"x","img":"x","Images":5,"plat":"2"}]}])"),
      body(R"({"data":[1,"a",null,{}],"header":"s","config":{"menuindex":{"a":1},"menumore":[null],"nodelist":7},
               "stockList":{"a":1},"docmap":[],"Data":{"RepDataFavoriteNews":[{"news":"x","header":[]}]}})"),
      body(R"({"data":{"adv":[],"infos":"x","upPull":[null,{"type":{}}],"tougu":7,"state":{}},"header":{"vs":[1,[2]]}})"),
      body(R"([{"data":{"yrkcg":[{"plat":[[2]],"Images":[7]}],"homePage":{},"textlist":[7],"dataXxdl":[null]},
                "datagdxw":[5],"header":{"datatxsurl":{}}}])"),
  };
  return bodies;
}

// Bodies that hold no JSON object or list at all: every parser refuses them, leaving the
// response dictionary without its done mark.
const std::vector<fnd::Bytes>& garbageBodies() {
  // "[]" and "{}" do not belong here, because a parser that takes such a root may accept it and
  // store its done mark. "42" and "true" do: they are JSON values, but neither an object nor a
  // list.
  static const std::vector<fnd::Bytes> bodies = {
      body(""),           body("null"),      body("\"text\""), body("42"),           body("true"),
      body("{\"a\":"),    body("[1, 2"),     body("<html>"), body(deepList(600)), fnd::Bytes{0xff, 0xfe, 0x00, 0x5b, 0x5d},
  };
  return bodies;
}

// Runs each TEST_P once per table row; the inherited SetUp registers the classes before every
// test, which relies on registration being repeatable.
class WebReplyParsersTest : public WebReplyTest, public ::testing::WithParamInterface<HttpParser> {
 protected:
  // Pins the day and the UTC+8 zone for parsers that stamp today's date. The TEST_F tests use the
  // plain base fixture and run without it.
  FixedDay day_;
};

// The relation must also hold across several links, as for MRDWebDifferentNewsResult, whose direct
// base is MRDWebLatestNewsResult. Comparing className with the key shows that the name led to the
// class itself and not to a relative.
TEST_P(WebReplyParsersTest, FoundByNameAsAWebParser) {
  auto& registry = fnd::ClassRegistry::shared();
  EXPECT_TRUE(registry.isSubclassOf(GetParam().name, "YRKWebMarketResponseDataBase"));
  auto parser = registry.createAs<YRKWebMarketResponseDataBase>(GetParam().name);
  ASSERT_TRUE(parser);
  EXPECT_EQ(parser->className(), GetParam().name);
}

TEST_F(WebReplyTest, WrongRootLeavesResponseUntouched) {
  for (const HttpParser& p : kHttpParsers) {
    if (!p.wrongRoot) continue;  // takes any root
    auto parser = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(p.name);
    ASSERT_TRUE(parser) << p.name;
    // The extra entry makes the comparison cover the whole dictionary: clearing it, replacing it
    // or adding any key fails the test, not just a done mark.
    Value rsp = Value::dictionary({{"kept", 1}});
    parser->parseFromData(body(p.wrongRoot), rsp);
    EXPECT_EQ(rsp, Value::dictionary({{"kept", 1}})) << p.name;
  }
}

// Each body gets a new parser, so a failure can be traced to the one reply printed with it.
TEST_P(WebReplyParsersTest, HostileRepliesNeverThrow) {
  for (const fnd::Bytes& reply : hostileBodies()) {
    auto parser = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(GetParam().name);
    ASSERT_TRUE(parser);
    Value rsp = responseDictionary();
    EXPECT_NO_THROW(parser->parseFromData(reply, rsp)) << std::string(reply.begin(), reply.end());
    // The second run parses over whatever the first one left in the object, and without a response
    // dictionary to put a done mark in.
    EXPECT_NO_THROW(parser->parseFromData(reply, Value()));
    // The parser receives rsp by const reference, yet its done mark shows up here. Both outcomes
    // are allowed because some hostile bodies are acceptable replies to some parsers.
    const Value flag = rsp["responseFlag"];
    EXPECT_TRUE(flag.isAbsent() || flag == Value(1));
  }
}

// Stricter than the hostile run: here the dictionary must come back exactly as expected, not just
// without an exception.
TEST_P(WebReplyParsersTest, GarbageIsRefused) {
  for (const fnd::Bytes& reply : garbageBodies()) {
    auto parser = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(GetParam().name);
    ASSERT_TRUE(parser);
    Value rsp = Value::dictionary({{"kept", 1}});
    parser->parseFromData(reply, rsp);
    Value expected = Value::dictionary({{"kept", 1}});
    // The cast picks out the one exception by type. For it the expected dictionary becomes "kept"
    // and "responseFlag", both 1; for every other parser it stays at "kept" alone.
    if (auto detail = std::dynamic_pointer_cast<MRDWebNewStockDetaileResult>(parser)) {
      // This one stores its done mark whatever the body; its result stays empty.
      expected.set("responseFlag", 1);
      EXPECT_EQ(detail->newsStockDetailDic().count(), 0u);
    }
    EXPECT_EQ(rsp, expected) << std::string(reply.begin(), reply.end());
  }
}

// The generator puts the class name into the test name in place of a running index, so a failure
// names its parser.
INSTANTIATE_TEST_SUITE_P(Parsers, WebReplyParsersTest, ::testing::ValuesIn(kHttpParsers),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the parsers fed with text or with an already parsed value. Every call uses a new
// temporary, so no state passes from one body to the next.
TEST_F(WebReplyTest, ParsersOfOtherInputsSurviveHostileText) {
  for (const fnd::Bytes& reply : hostileBodies()) {
    const std::string text(reply.begin(), reply.end());
    // Stands outside the no-throw checks, so the test also fails if the JSON reader itself throws
    // on one of these texts.
    const Value parsed = fnd::json::parse(text);
    EXPECT_NO_THROW(WMDAdvertiseInfoMarqu().parseFromData(text));
    EXPECT_NO_THROW(MRDWeDodEdarSearchResult().parseFromString(text));
    EXPECT_NO_THROW(MRDWeDodEdarCreatRoomResult().parseFromString(text));
    EXPECT_NO_THROW(MRDWeDodEdarStopRoomResult().parseFromString(text));
    EXPECT_NO_THROW(MRDWebIndividuationNewsResult().parseFromWSData(parsed));
    EXPECT_NO_THROW(MRDWebNewsMenuResult().parseFromData(parsed));
    EXPECT_NO_THROW(MRDWebNewsMenuResult().parseFromFirstData(parsed));
  }
}

// Goes beyond survival: after garbage the results must still be empty, or hold what was set before
// the call.
TEST_F(WebReplyTest, ParsersOfOtherInputsRefuseGarbage) {
  for (const fnd::Bytes& reply : garbageBodies()) {
    const std::string text(reply.begin(), reply.end());
    SCOPED_TRACE(text);
    const Value parsed = fnd::json::parse(text);

    WMDAdvertiseInfoMarqu marquee;
    // A preset value tells "left alone" apart from "reset to empty", which a new object could not
    // show.
    marquee.setVs("7");
    marquee.parseFromData(text);
    EXPECT_EQ(marquee.vs(), "7");
    EXPECT_FALSE(marquee.advs());

    MRDWeDodEdarSearchResult search;
    search.parseFromString(text);
    EXPECT_EQ(search.header().count(), 0u);
    EXPECT_EQ(search.data().count(), 0u);
    EXPECT_EQ(search.dataEx().count(), 0u);
    // Either form of no value is accepted for the keyword field.
    EXPECT_TRUE(search.GuanJianZi().isAbsent() || search.GuanJianZi().isNull());

    MRDWeDodEdarCreatRoomResult created;
    created.parseFromString(text);
    EXPECT_EQ(created.errorCode(), 0);
    EXPECT_EQ(created.roomId(), 0);
    MRDWeDodEdarStopRoomResult stopped;
    // Zero is what a new CreatRoom result reports, so a non-zero preset is needed to prove that
    // the code was not reset.
    stopped.setErrorCode(-5);
    stopped.parseFromString(text);
    EXPECT_EQ(stopped.errorCode(), -5) << "a reply that says nothing changes nothing";

    MRDWebIndividuationNewsResult news;
    news.parseFromWSData(parsed);
    EXPECT_EQ(news.resultsList().count(), 0u);
    MRDWebNewsMenuResult menu;
    menu.parseFromData(parsed);
    // Runs on the same menu as the line before, so the check below covers both entry points
    // together.
    menu.parseFromFirstData(parsed);
    EXPECT_EQ(menu.nodelist().count(), 0u);
  }
}

// Follows the exits of wbSockParseFromData: text the reader rejects gives its error, "{}" parses
// but is no list and gives code 100, and "[]" withdraws the advertisement without an error.
TEST_F(WebReplyTest, AdvertisementPushContentErrors) {
  struct Case {
    const char* content;
    const char* domain;  // null: no error, the slot's advertisement is withdrawn
    // Not compared when domain is null.
    int64_t code;
  } cases[] = {
      {"[1, 2", WMDAdvertiseInfoWbSock::kJsonErrorDomain, WMDAdvertiseInfoWbSock::kJsonErrorCode},
      {"<html>", WMDAdvertiseInfoWbSock::kJsonErrorDomain, WMDAdvertiseInfoWbSock::kJsonErrorCode},
      {"{}", WMDAdvertiseInfoWbSock::kErrorDomain, WMDAdvertiseInfoWbSock::kErrorWrongType},
      // A bare string or number is no JSON document to the reader (no fragments), as on the phone.
      {"\"text\"", WMDAdvertiseInfoWbSock::kJsonErrorDomain, WMDAdvertiseInfoWbSock::kJsonErrorCode},
      {"42", WMDAdvertiseInfoWbSock::kJsonErrorDomain, WMDAdvertiseInfoWbSock::kJsonErrorCode},
      {"[]", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    WMDAdvertiseInfoWbSock push;
    // A copy of the shared pointer, not a reference to the member. It keeps the old item alive, so
    // a replacement cannot end up at the same address and look unchanged.
    const auto before = push.adItem();
    std::shared_ptr<DLError> error;
    push.wbSockParseFromData("S", 1, c.content, &error);
    if (!c.domain) {
      EXPECT_FALSE(error);
      // Compares identity, not content: withdrawal has to install a new item and must not alter
      // the one others may hold.
      EXPECT_NE(push.adItem(), before);
      continue;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), c.domain);
    EXPECT_EQ(error->code(), c.code);
    EXPECT_EQ(push.adItem(), before) << "a failed content leaves the item as it was";
  }
  // Without a place for the error the failure is still refused quietly; an empty content is no
  // content at all and changes nothing.
  WMDAdvertiseInfoWbSock push;
  const auto before = push.adItem();
  EXPECT_NO_THROW(push.wbSockParseFromData("S", 1, "{", nullptr));
  EXPECT_EQ(push.adItem(), before);
  // Declared anew, so an error left from the table above cannot reach the check on empty content.
  std::shared_ptr<DLError> error;
  push.wbSockParseFromData("S", 1, "", &error);
  EXPECT_FALSE(error);
  EXPECT_EQ(push.adItem(), before);
}

TEST_F(WebReplyTest, ParsersWithoutAnHttpFormRefuseIt) {
  // These read text or a dictionary handed over by their page; the HTTP form is the base's.
  for (const char* name : {"MRDWebIndividuationNewsResult", "WMDAdvertiseInfoMarqu", "MRDWeDodEdarSearchResult",
                           "MRDWeDodEdarCreatRoomResult", "MRDWeDodEdarStopRoomResult"}) {
    // Creation through the common base works, so a requester that picks one of these names notices
    // it at the parse call.
    auto parser = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(name);
    ASSERT_TRUE(parser) << name;
    // The body is valid JSON, so the exception is about the call and not the content. Calling
    // through the base type selects the byte form even for WMDAdvertiseInfoMarqu, which has a text
    // overload of the same name.
    EXPECT_THROW(parser->parseFromData(body("{}"), Value()), std::logic_error) << name;
  }
}

// Repeats the models registered by registerWebReplyParserClasses, so a new model needs a line in
// both places. WMDAdvertiseInfoWbSock is here because it lacks the common parser base and cannot
// join the HTTP table.
TEST_F(WebReplyTest, ModelsAreFoundByName) {
  for (const char* name : {"ADDataItem2988", "ADDataSubItem2988", "ADDataStockItem2988", "AdMarquAdvItem",
                           "AdMarquAdvSubItem", "AdMarquInfoItem", "AdUpPullInfoItem", "YRKAdvertiseItem", "AdDataItem",
                           "YRKSquareApp", "DetailNewsDataItem", "IndividuationDetailNews", "YDGCDetailNewsData",
                           "MainNewsDataItem", "JPZXDataItem", "NewsContentDataItem", "NewsCollectionItem",
                           "NewsMenuEntity", "NewStockData", "SelfStkMessageDataItem", "StockNewsData", "YDZTData",
                           "KLineFundamentalSideNewData", "NewStockItem", "MinuteMenuItem", "WMDExpectedListItem",
                           "WMDAdvertiseInfoWbSock"}) {
    EXPECT_TRUE(fnd::ClassRegistry::shared().create(name)) << name;
  }
  // Creating a class by name does not show that its base was registered with it, so the relation
  // is asked for separately.
  EXPECT_TRUE(fnd::ClassRegistry::shared().isSubclassOf("JPZXDataItem", "MainNewsDataItem"));
  EXPECT_TRUE(fnd::ClassRegistry::shared().isSubclassOf("IndividuationDetailNews", "DetailNewsDataItem"));
}

}  // namespace WebReplyParsers_test

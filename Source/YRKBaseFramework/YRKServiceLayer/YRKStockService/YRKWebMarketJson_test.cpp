// JSON over the market channel (3004, 3005): the reply parsers with their item classes found by
// name, the request text, and the whole road through the loopback market server with plain,
// zipped and encrypted items.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTInterface300SubType110.h"
#include "YRKLTSubInterfaceBase.h"
#include "YRKMarketSubInter3004Parser.h"
#include "YRKSocketDataRequest.h"
#include "YRKSubInterTestSupport.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {
namespace YRKWebMarketJson_test {

using quillon::peers::SubInterfacePeerJson;

// Stands in for the lottery item classes. The tests register it under the names they need with
// addAlias, so one class can answer for several services.
class JsonLotteryItem : public YRKLTSubInterfaceBase {
  FND_CLASS(JsonLotteryItem)
 public:
  void parserFromData(const fnd::Value& data, const fnd::Value&) override { data_ = data; }
  fnd::Value data_;
};

class JsonNewsItem : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(JsonNewsItem)
 public:
  // Runs after the envelope has decoded the data, so data_ holds the plain value for zipped and
  // encrypted items too.
  void parserFromData(const fnd::Value& data, const fnd::Value&) override { data_ = data; }
  fnd::Value data_;
};

fnd::Bytes bytesOf(const std::string& text) { return fnd::Bytes(text.begin(), text.end()); }

class WebMarketJsonParsers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the real bases and parsers first, because the two test classes below name bases
    // that this call adds.
    registerWebMarketJsonClasses(registry);
    registry.add<JsonLotteryItem, YRKLTSubInterfaceBase>();
    registry.add<JsonNewsItem, YRKWebMarketSubInterfaceResponseData>();
  }
  // Each test has a registry of its own, so the aliases one test adds cannot make a class findable
  // in another.
  fnd::ClassRegistry registry;
};

TEST_F(WebMarketJsonParsers, LotteryElementsEachYieldOneItemInOrder) {
  // The name looked up is made of service and type: 207 and 100 give YRKLTInterface207SubType100.
  // Both aliases lead to the same C++ class.
  registry.addAlias("YRKLTInterface207SubType100", "JsonLotteryItem");
  registry.addAlias("YRKLTInterface204SubType1100", "JsonLotteryItem");
  const std::string text = R"([
      {"header":{"service":207,"type":100},"data":{}},
      {"header":{"service":207,"type":999,"error":"9","version":"3","key":"PUBKEY"},"data":{}},
      {"header":{"service":207,"type":999,"error":"1","msg":"busy"}},
      5,
      {"header":{"service":"204","type":"1100"},"data":[1]}])";
  const fnd::Value items = YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(bytesOf(text), 3004, registry);
  // Five elements give five items, the bare number 5 included, so a lottery item keeps the
  // position of its element.
  ASSERT_EQ(items.count(), 5u);
  // The object reports the alias it was created by, not JsonLotteryItem, so className() tells
  // which service and type it answers.
  EXPECT_EQ(items[0].object()->className(), "YRKLTInterface207SubType100");
  EXPECT_TRUE(items[0].objectAs<JsonLotteryItem>()->data_.isDictionary());
  // The second and third elements have the same service and type and no class of their own. The
  // one with error "9" becomes YRKLTInterface300SubType110, the one with error "1" the plain
  // YRKLTSubInterfaceBase.
  auto renewal = items[1].objectAs<YRKLTInterface300SubType110>();
  ASSERT_TRUE(renewal);
  // The version and the key stand in the header of that element; its data part is empty.
  EXPECT_EQ(renewal->version(), "3");
  EXPECT_EQ(renewal->key(), "PUBKEY");
  EXPECT_EQ(items[2].object()->className(), "YRKLTSubInterfaceBase");
  EXPECT_EQ(items[2].objectAs<YRKLTSubInterfaceBase>()->errmsg(), "busy");
  EXPECT_EQ(items[3].object()->className(), "YRKLTSubInterfaceBase");  // no dictionary: no header
  // No padding in the name, and numeric texts count as numbers.
  EXPECT_EQ(items[4].object()->className(), "YRKLTInterface204SubType1100");
  EXPECT_EQ(items[4].objectAs<JsonLotteryItem>()->data_, fnd::Value::array({1}));
}

TEST_F(WebMarketJsonParsers, NewsElementsWithoutAClassAreSkipped) {
  registry.addAlias("YRKInterface100SubType0", "JsonNewsItem");
  registry.addAlias("YRKInterface110SubType3", "JsonNewsItem");
  const std::string text = R"([{"header":{"service":100,"type":0},"data":{"n":1}},
                               {"header":{"service":999,"type":0},"data":{}},
                               {"header":{"service":"110","type":3},"data":"x"}])";
  const fnd::Value items = YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(bytesOf(text), 3005, registry);
  // Service 999 has no class and is dropped, so two of three elements remain. Unlike the lottery
  // list, positions in this one need not match the reply: items[1] is the third element.
  ASSERT_EQ(items.count(), 2u);
  EXPECT_EQ(items[0].object()->className(), "YRKInterface100SubType0");
  EXPECT_EQ(items[0].objectAs<JsonNewsItem>()->data_.intFor("n"), 1);
  EXPECT_EQ(items[1].objectAs<JsonNewsItem>()->service(), 110);
}

TEST_F(WebMarketJsonParsers, BodiesWithoutElementsYieldNothing) {
  // Covers an empty body, broken JSON, an object or a text as root, and an empty list. Both
  // parsers answer each with an absent value, which callers must expect instead of an empty list.
  for (const char* text : {"", "not json", R"({"header":{}})", "[]", "\"text\""}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(YRKMarketSubInter3004Parser::makeResponseDataSubInterParser(bytesOf(text), 3004, registry).isAbsent());
    EXPECT_TRUE(YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(bytesOf(text), 3005, registry).isAbsent());
  }
  // Only unknown 3005 elements: nothing either (never an empty list).
  EXPECT_TRUE(YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(
                  bytesOf(R"([{"header":{"service":1,"type":2}}])"), 3005, registry)
                  .isAbsent());
  EXPECT_EQ(YRKMarketSubInter3005Parser::getResponseDataSubInterfaceType({0x34, 0x12, 9}, 3005), "4660");
  EXPECT_EQ(YRKMarketSubInter3004Parser::getResponseDataSubInterfaceType({0xff, 0xff}, 3004), "-1");
}

TEST(WebMarketJsonRequest, ItemsAreFramedWithoutSpacesBehindResultTagTwo) {
  const auto text = YRKWebMarketJsonRequest::makeJsonItemsText(
      {{fnd::Value::dictionary({{"service", "113"}, {"client", "1"}}), fnd::Value::dictionary({{"type", "2"}})},
       {fnd::Value::dictionary({{"service", 100}}), fnd::Value::array()}});
  ASSERT_TRUE(text);
  // The text is compared exactly, so the order of the members and the absence of spaces are part
  // of the expectation. "113" keeps its quotes and 100 has none, since each value is written in
  // its own kind.
  EXPECT_EQ(*text, R"([{"header":{"service":"113","client":"1"},"data":{"type":"2"}},{"header":{"service":100},"data":[]}])");
  // An absent header cannot be written as JSON, and then there is no text at all.
  EXPECT_FALSE(YRKWebMarketJsonRequest::makeJsonItemsText({{fnd::Value(), fnd::Value::dictionary()}}));

  const fnd::Value request = YRKWebMarketJsonRequest::makeRequest(3005, "[]", 7);
  EXPECT_EQ(request.intFor("reqType"), 3005);
  // The result tag is one byte of value 2 in front of the text, not the character '2'.
  EXPECT_EQ(request["ReqNSData"].bytes(), (fnd::Bytes{2, '[', ']'}));
  EXPECT_EQ(request.intFor("ReqHeaderAttrs"), 0);
  EXPECT_EQ(request.intFor("ReqTag"), 7);
  EXPECT_TRUE(request.boolFor("NeedParserRspData"));
  EXPECT_FALSE(request.boolFor("isNoResponse"));
}

// ---- the whole road ----

constexpr char kSessionKey[] = "S3ss10nK3yOfThirtyTwoCharacters!";

TEST(WebMarketJsonRoad, RequestObjectGetsDecodedItemsOfAllThreeKinds) {
  // The request object below takes no registry argument, so the classes and the alias go into the
  // shared registry.
  registerWebMarketJsonClasses();
  fnd::ClassRegistry::shared().add<JsonNewsItem, YRKWebMarketSubInterfaceResponseData>();
  fnd::ClassRegistry::shared().addAlias("YRKInterface199SubType1", "JsonNewsItem");
  // Must be in place before the encrypted reply arrives. It returns the same key that the item
  // handler below encrypts with.
  YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider([] { return std::string(kSessionKey); });

  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json(net.peer);
  ASSERT_TRUE(net.start());
  // The handler takes the wanted encoding from the request header and the echo from the request
  // data. A correct echo thus shows that both parts reached the server and that the reply was
  // decoded.
  json.setItemHandler(3005, 199, 1, [](const fnd::Value& header, const fnd::Value& data) {
    const fnd::Value h = SubInterfacePeerJson::header(199, 1, fnd::Value::dictionary({{"error", "0"}}));
    const fnd::Value payload = fnd::Value::dictionary({{"echo", data.stringFor("q")}});
    const std::string mode = header.stringFor("mode");
    if (mode == "zip") return SubInterfacePeerJson::zippedItem(h, payload, true);
    if (mode == "secret") return SubInterfacePeerJson::secretItem(h, payload, kSessionKey, true);
    return SubInterfacePeerJson::plainItem(h, payload);
  });

  std::vector<std::pair<fnd::Value, fnd::Value>> calls;
  for (const char* mode : {"plain", "zip", "secret"})
    calls.emplace_back(fnd::Value::dictionary({{"service", 199}, {"type", 1}, {"mode", mode}}),
                       fnd::Value::dictionary({{"q", mode}}));
  // No alias was added for service 198, so whatever comes back for this item has no class to
  // become.
  calls.emplace_back(fnd::Value::dictionary({{"service", 198}, {"type", 1}}), fnd::Value::dictionary());
  const auto text = YRKWebMarketJsonRequest::makeJsonItemsText(calls);
  ASSERT_TRUE(text);

  auto request = YRKDataRequest::create<YRKSocketDataRequest>();
  test::Recorder answers;
  // Success and failure go to the same recorder, so the wait below ends either way. A failure
  // arrives as a dictionary with one key, which the count of 3 rejects and prints.
  request->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, *text), true, nullptr,
      [&answers](const fnd::Value& items) { answers.add(items); },
      [&answers](const fnd::Value& message) { answers.add(fnd::Value::dictionary({{"failure", message}})); });
  ASSERT_TRUE(answers.waitForCount(1));
  const fnd::Value items = answers.at(0);
  // Four request items; the one of service 198 has no item class and is dropped.
  ASSERT_EQ(items.count(), 3u) << items.description();
  const char* expected[] = {"plain", "zip", "secret"};
  for (size_t i = 0; i < 3; ++i) {
    auto item = items[i].objectAs<JsonNewsItem>();
    ASSERT_TRUE(item);
    // Each echo equals its own mode, which also shows that the items keep the order of the
    // request.
    EXPECT_EQ(item->data_.stringFor("echo"), expected[i]);
    EXPECT_EQ(item->error(), "0");
  }
  // Checked before the second send, because the same text goes out again there and the list would
  // then hold more than one entry.
  EXPECT_EQ(json.requestTexts(3005), std::vector<std::string>{*text});

  // The data-module road dispatches the same way.
  test::SubInterfaceCall call = net.send(YRKWebMarketJsonRequest::makeRequest(3005, *text));
  ASSERT_FALSE(call.error);
  EXPECT_EQ(call.data.count(), 3u);

  // A reply that is not JSON reaches the requester as an empty success.
  json.setRawAnswer(3005, "<html>");
  // The earlier answer has to go first, or the next waitForCount(1) would be satisfied by it at
  // once.
  answers.clear();
  // No failure callback is given here, so only a success can end the wait.
  request->sendRequestIsSubReqCompletionSuccessFailure(YRKWebMarketJsonRequest::makeRequest(3005, *text), true,
                                                       nullptr, [&answers](const fnd::Value& v) { answers.add(v); },
                                                       nullptr);
  ASSERT_TRUE(answers.waitForCount(1));
  EXPECT_TRUE(answers.at(0).isNil());
  // The provider is shared by all items, so it is removed for the tests that run after this one.
  YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(nullptr);
}

}  // namespace YRKWebMarketJson_test
}  // namespace yrk

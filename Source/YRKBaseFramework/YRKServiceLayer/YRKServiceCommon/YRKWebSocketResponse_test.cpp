// Push answers: the envelope, payload taking and each answer kind's fields.
#include "YRKWebSocketResponse.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"

namespace yrk {
namespace YRKWebSocketResponse_test {

// EXPECT_FALSE records a failure without stopping the caller, so each literal passed here has to
// be valid JSON, including the deliberately odd envelopes such as a bare array.
fnd::Value parse(const std::string& text) {
  fnd::Value v = fnd::json::parse(text);
  EXPECT_FALSE(v.isAbsent()) << text;
  return v;
}

// An answer {"Qid":..., "Err":0, "Data":{"Id":1, key: payload}} from payload JSON text.
fnd::Value answer(const char* key, const std::string& payloadJson) {
  // The payload is spliced in unquoted, so it must be a complete JSON value: key "P" with [] ends
  // in "Data":{"Id":1,"P":[]}}.
  return parse(std::string(R"({"Qid":"Q","Err":0,"Counter":4,"Data":{"Id":1,")") + key + "\":" + payloadJson + "}}");
}

struct EnvelopeCase {
  const char* name;
  const char* json;
  int64_t err;
  int64_t responseId;
  bool payloadTaken;
  const char* errorMsg;  // after taking the payload under "P"
};

TEST(YRKWebSocketResponseEnvelope, TakesPayloadOrExplainsWhyNot) {
  // The "error with object" row holds a usable object under "P" and is still refused, because Err
  // is 2; its Id 5 is read all the same. An Id sent as text, "8", reads as 8, and it reads as 0
  // when Data is text, a number or missing.
  const EnvelopeCase cases[] = {
      {"error with text", R"({"Qid":"a","Err":3,"Data":"no such user"})", 3, 0, false, "no such user"},
      {"error with object", R"({"Err":2,"Data":{"Id":5,"P":{"x":1}}})", 2, 5, false, "解析失败"},
      {"array payload", R"({"Err":0,"Data":{"Id":7,"P":[{"x":1},{"x":2}]}})", 0, 7, true, ""},
      {"object payload", R"({"Err":0,"Data":{"Id":"8","P":{"x":1}}})", 0, 8, true, ""},
      {"empty array", R"({"Err":0,"Data":{"Id":1,"P":[]}})", 0, 1, false, "解析失败"},
      {"text payload", R"({"Err":0,"Data":{"Id":1,"P":"x"}})", 0, 1, false, "解析失败"},
      {"missing key", R"({"Err":0,"Data":{"Id":1}})", 0, 1, false, "解析失败"},
      {"data is a number", R"({"Err":0,"Data":12})", 0, 0, false, "解析失败"},
      {"no data, no err", R"({"Qid":"a"})", 0, 0, false, "解析失败"},
      {"not even an object", R"([1,2,3])", 0, 0, false, "解析失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    YRKWebSocketResponse r(parse(c.json));
    EXPECT_EQ(r.ws_err(), c.err);
    EXPECT_EQ(r.ResponseId(), c.responseId);
    // The error number and id are checked before this call, which shows that they need no payload
    // read. The message is compared after it, because the read is what sets the parse failure
    // text.
    fnd::Value payload = r.ws_RespDataForKey("P");
    EXPECT_EQ(!payload.isAbsent(), c.payloadTaken);
    if (c.payloadTaken) {
      EXPECT_EQ(payload["x"].intValue(), 1);  // the first element of an array
    }
    EXPECT_EQ(r.errorMsg(), c.errorMsg);
  }
}

TEST(YRKWebSocketResponseEnvelope, ErrorTextIsKnownBeforeAnyPayloadRead) {
  // No payload is taken in this test, so "busy" has to be picked up on construction, from a text
  // Data beside a nonzero Err.
  YRKWebSocketResponse r(parse(R"({"Qid":"YrkAdPush","Err":3,"Counter":9,"Data":"busy"})"));
  EXPECT_EQ(r.errorMsg(), "busy");
  EXPECT_EQ(r.ws_qid(), "YrkAdPush");
  EXPECT_EQ(r.ws_counter(), 9);
}

TEST(YRKWebSocketResponseKinds, AdvertisementKeepsSlotOrderAndHighestVersion) {
  // The highest version sits in the middle slot: of 5, 12 and 9 it is 12, so neither keeping the
  // first nor the last version would pass.
  YRKWSAdResponse ad(answer(kWSPayloadAdvert, R"([{"PropVersion":"p7","Slots":[
      {"Slot":"A","Version":5,"Data":"[1]"}, 42, {"Slot":"B","Version":12,"Data":"[2]"},
      {"Slot":"C","Version":"9","Data":"[3]"}]}])"));
  EXPECT_EQ(ad.propVersion(), std::optional<std::string>("p7"));
  EXPECT_EQ(ad.maxSlotVer(), 12u);
  ASSERT_EQ(ad.SlotItems().size(), 3u);  // the number in the list is skipped
  EXPECT_EQ(ad.SlotItems()[0]->Slot(), "A");
  EXPECT_EQ(ad.SlotItems()[1]->Version(), 12u);
  EXPECT_EQ(ad.SlotItems()[2]->DataStr(), "[3]");

  YRKWSAdResponse none(answer(kWSPayloadAdvert, R"({"PropVersion":3})"));
  EXPECT_EQ(none.propVersion(), std::optional<std::string>("3"));
  EXPECT_TRUE(none.SlotItems().empty());
  EXPECT_EQ(none.maxSlotVer(), 0u);

  // Versions compare unsigned: a huge version is the highest.
  YRKWSAdResponse big(answer(kWSPayloadAdvert, R"({"Slots":[{"Version":18446744073709551615},{"Version":4}]})"));
  // 18446744073709551615 is 2^64 - 1. Read as a signed 64-bit number it would be -1 and lose to 4.
  EXPECT_EQ(big.maxSlotVer(), UINT64_MAX);
  EXPECT_FALSE(big.propVersion().has_value());

  YRKWSAdResponse failed(parse(R"({"Err":1,"Data":"x"})"));
  EXPECT_TRUE(failed.SlotItems().empty());
  EXPECT_FALSE(failed.propVersion().has_value());
}

TEST(YRKWebSocketResponseKinds, CommunityRedPointReadsTheEmbeddedMessage) {
  // The message is JSON carried as text inside JSON. Building the payload from values lets the
  // writer escape the inner quotes; pasting msgText into a literal would break on them.
  auto make = [](const std::string& msgText) {
    fnd::Value msgs = fnd::Value::array({fnd::Value::dictionary({{"msg", msgText}})});
    fnd::Value payload = fnd::Value::dictionary({{"msgs", msgs}});
    return YRKWSGBResponse(answer(kWSPayloadMsg, fnd::json::write(payload)));
  };
  YRKWSGBResponse hit = make(R"([{"header":{"vs":"12"},"data":[{"type":1}]}])");
  EXPECT_TRUE(hit.hasResponse());
  EXPECT_EQ(hit.version(), "12");

  // A type other than 1 raises no red point, yet the header version is still kept, so the two are
  // read independently.
  YRKWSGBResponse otherType = make(R"([{"header":{"vs":"13"},"data":[{"type":2}]}])");
  EXPECT_FALSE(otherType.hasResponse());
  EXPECT_EQ(otherType.version(), "13");

  // Each text fails at a different step: no JSON at all, a list without a first element, an object
  // in place of the list, and a first element that is no object.
  for (const char* broken : {"not json", "[]", "{}", "[1]"}) {
    YRKWSGBResponse r = make(broken);
    EXPECT_FALSE(r.hasResponse()) << broken;
    EXPECT_EQ(r.version(), "") << broken;
  }
  YRKWSGBResponse noMsgs(answer(kWSPayloadMsg, R"({"msgs":[]})"));
  EXPECT_FALSE(noMsgs.hasResponse());
}

TEST(YRKWebSocketResponseKinds, CommonConfigurationKeepsOnlyNonEmptyParts) {
  auto make = [](const std::string& msgText) {
    fnd::Value payload = fnd::Value::dictionary(
        {{"msgs", fnd::Value::array({fnd::Value::dictionary({{"msg", msgText}})})}});
    return YRKWSRpCommonResp(answer(kWSPayloadMsg, fnd::json::write(payload)));
  };
  YRKWSRpCommonResp full = make(R"([{"header":{"vs":"3"},"data":[{"type":7,"vs":"1"}]}])");
  EXPECT_EQ(full.header_dic()["vs"].str(), "3");
  ASSERT_EQ(full.data_ary().count(), 1u);
  EXPECT_EQ(full.data_ary()[0]["type"].intValue(), 7);

  // Empty parts read as absent, so code that finds a part present can rely on it holding at least
  // one entry.
  YRKWSRpCommonResp empties = make(R"([{"header":{},"data":[]}])");
  EXPECT_TRUE(empties.header_dic().isAbsent());
  EXPECT_TRUE(empties.data_ary().isAbsent());

  // The kinds are swapped here: both parts are non-empty, but a list is no header and an object is
  // no data list.
  YRKWSRpCommonResp wrongKinds = make(R"([{"header":[1],"data":{"type":1}}])");
  EXPECT_TRUE(wrongKinds.header_dic().isAbsent());
  EXPECT_TRUE(wrongKinds.data_ary().isAbsent());
}

TEST(YRKWebSocketResponseKinds, CircleCountAndNewsPayload) {
  // The count is sent as text, "5", and read as a number. Zero stands both for an empty list and
  // for an error answer, so it does not tell them apart.
  EXPECT_EQ(YRKWSRpCircleResp(answer(kWSPayloadMsg, R"({"msgs":[{"extra":"5"}]})")).rCount(), 5);
  EXPECT_EQ(YRKWSRpCircleResp(answer(kWSPayloadMsg, R"({"msgs":[]})")).rCount(), 0);
  EXPECT_EQ(YRKWSRpCircleResp(parse(R"({"Err":1,"Data":"x"})")).rCount(), 0);

  YRKWSNewsResponse news(answer(kWSPayloadUserNews, R"([{"list":[1,2]}])"));
  EXPECT_EQ(news.newsData()["list"].count(), 2u);
  // Err is 0 here, but an empty list has no first element to take, so it ends like a failed read,
  // with a message.
  YRKWSNewsResponse failed(answer(kWSPayloadUserNews, R"([])"));
  EXPECT_TRUE(failed.newsData().isAbsent());
  EXPECT_EQ(failed.errorMsg(), "解析失败");
}

TEST(YRKWebSocketResponseKinds, HotTipsFillOwnersWithDefaultPeriods) {
  YRKWSHomeHotResp hot(answer(kWSPayloadTipList, R"({"Version":"v3","WaitTime":"20","Obj":"SH600000","ShowType":2,
      "OwnerList":[{"OwnerName":"Ann","OwnerAccountImg":"i.png","ClickUrl":"u","OwnerType":"1","TypeName":"t",
                    "Color":"#fff","RoomTopic":"topic","RoomOnlineNumber":88,"OwnerPeriod":5000},
                   "junk", {"OwnerName":"Bo"}]})"));
  EXPECT_EQ(hot.version(), "v3");
  EXPECT_EQ(hot.interval(), 3000);  // no "Period"
  EXPECT_EQ(hot.waitTime(), "20");
  EXPECT_EQ(hot.stockString(), "SH600000");
  EXPECT_EQ(hot.showType(), 2);
  ASSERT_EQ(hot.ownerlist().size(), 2u);
  const OwnerInfo& ann = *hot.ownerlist()[0];
  EXPECT_EQ(ann.ownerName(), "Ann");
  EXPECT_EQ(ann.ownerAccountImg(), "i.png");
  EXPECT_EQ(ann.linkUrl(), "u");
  EXPECT_EQ(ann.ownerType(), "1");
  EXPECT_EQ(ann.typeName(), "t");
  EXPECT_EQ(ann.colorString(), "#fff");
  EXPECT_EQ(ann.topic(), "topic");
  EXPECT_EQ(ann.roomMembers(), "88");  // a number where text is expected reads as its decimal text
  EXPECT_EQ(ann.ownerPeriod(), 5000);
  // Bo is third in the sent list but second here, because "junk" is dropped. Without an
  // "OwnerPeriod" the owner gets 3000.
  EXPECT_EQ(hot.ownerlist()[1]->ownerPeriod(), 3000);

  EXPECT_EQ(YRKWSHomeHotResp(answer(kWSPayloadTipList, R"({"Period":1500})")).interval(), 1500);
  // The list's first element is the number 7, not an object. The default of 3000 is given only
  // when an object was read, so the interval stays 0.
  YRKWSHomeHotResp notObject(answer(kWSPayloadTipList, R"([7])"));
  EXPECT_EQ(notObject.interval(), 0);
  EXPECT_TRUE(notObject.ownerlist().empty());
}

// How long an owner stays: the search box keeps fractions, the home page's strip whole seconds.
TEST(YRKWebSocketResponseKinds, OwnerStayTimes) {
  // The period is in thousandths of a second: 4500 gives 4.5, and 4 whole seconds, cut off and not
  // rounded. A period of 0 counts as missing and falls back to 3000, so 3 seconds.
  struct Case {
    const char* item;
    double stay;
    int64_t whole;
  } cases[] = {{R"({})", 3, 3}, {R"({"OwnerPeriod":0})", 3, 3}, {R"({"OwnerPeriod":4500})", 4.5, 4},
               {R"({"OwnerPeriod":2000})", 2, 2}, {R"({"OwnerPeriod":"1500"})", 1.5, 1}};
  for (const auto& c : cases) {
    auto owner = OwnerInfo::fromDictionary(fnd::json::parse(c.item));
    EXPECT_DOUBLE_EQ(owner->stayTime(), c.stay) << c.item;
    EXPECT_EQ(owner->stayWholeSeconds(), c.whole) << c.item;
  }
}

}  // namespace YRKWebSocketResponse_test
}  // namespace yrk

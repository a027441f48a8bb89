// The room's frames: every request's keys and JSON types, the chat line both ways, and the
// decoder's table of responses, pushes and refusals, with the error-code mends.
#include <gtest/gtest.h>
#include <zlib.h>

#include <set>

#include "Base64.h"
#include "Foundation/Json.h"
#include "IMResponseMessages.h"

namespace yrk {
namespace LiveFrames_test {

using Kind = fnd::Value::Kind;

// The failed EXPECT lets the function run on, so the count is tested again before elems()[0] is
// indexed. A message of another shape comes back as a default Value, and a caller that needs an
// object stops at its own assertion.
fnd::Value customJson(const sdk::IMMessage& m) {
  EXPECT_EQ(m.elemCount(), 1u);
  if (m.elemCount() != 1 || m.elems()[0].kind != sdk::IMElem::Kind::Custom) return fnd::Value();
  return fnd::json::parse(m.elems()[0].data);
}

// The bytes go in exactly as given, with no parsing, so broken JSON, arrays and oversized bodies
// can reach the decoder through the same path as good frames.
sdk::IMMessage custom(const std::string& json) {
  sdk::IMMessage m;
  m.addElem(sdk::IMElem::customElem(fnd::Bytes(json.begin(), json.end())));
  return m;
}

sdk::IMMessage text(const std::string& t) {
  sdk::IMMessage m;
  m.addElem(sdk::IMElem::textElem(t));
  return m;
}

// `rest` is raw JSON members without braces, placed after "Service" with a comma only when there
// are any. This lets a case leave out "Err", "Qid" or "Data": rsp("Follow", "") gives
// {"FrameType":"rsp","Frame":{"Service":"Follow"}}. Nothing is escaped, so both arguments must
// already be valid inside JSON.
std::string rsp(const std::string& service, const std::string& rest) {
  return R"({"FrameType":"rsp","Frame":{"Service":")" + service + "\"" + (rest.empty() ? "" : "," + rest) + "}}";
}

// Unlike `rest` in rsp, `data` is a complete JSON value with its own braces; an empty string here
// would leave "Data": without a value.
std::string sys(const std::string& type, const std::string& data) {
  return R"({"FrameType":"sys","Frame":{"Type":")" + type + R"(","Data":)" + data + "}}";
}

// Builds a "MemberList" value the way the decoder expects it: compress in one go, trim, then
// encode as Base64.
std::string gzipBase64(const std::string& plain) {
  z_stream zs{};
  // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead of
  // its own.
  deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound depends on the settings chosen in deflateInit2, so it comes after it. With a
  // buffer of at least that size, the single deflate call with Z_FINISH can complete without a
  // loop.
  std::vector<uint8_t> out(deflateBound(&zs, plain.size()) + 32);
  // zlib declares next_in without const by default; deflate only reads from it, so the cast does
  // not change `plain`.
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  zs.avail_in = static_cast<uInt>(plain.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  // Cuts the buffer to the bytes really written; otherwise the unused tail would be encoded as
  // part of the stream.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return Base64::encode(out, false);
}

// Encodes each request once, parses the custom element again and compares it with the table, so
// what is checked is the JSON on the wire and not the object's fields.
TEST(RoomRequests, EachServiceWritesItsKeysWithTheirJsonTypes) {
  struct Case {
    std::shared_ptr<IMRequestMessage> request;
    const char* service;
    fnd::Value params;  // exactly these keys, values and kinds
  };
  // The kinds matter as much as the values: for "Buy", "PresentId" is the text "12" while "Count"
  // is the number 3. The default-built "MoneyEvent" pins the defaults, including "Min" 1 and "Max"
  // 2000, and "OwnerShowPresent" shows that a service without parameters still sends an empty
  // object.
  const Case cases[] = {
      {std::make_shared<IMRoomLoginMessage>("u1", "", "3.2", "ios"), "Login",
       fnd::Value::dictionary({{"Account", "u1"}, {"AccountName", ""}, {"ClientVersion", "3.2"},
                               {"ClientPlatform", "ios"}, {"AppSource", "2"}})},
      {std::make_shared<IMGetRoomInfoMessage>("u1", "N", "48", "3.2", "ios"), "GetRoomInfo",
       fnd::Value::dictionary({{"Account", "u1"}, {"AccountName", "N"}, {"RequestSrc", "48"},
                               {"ClientVersion", "3.2"}, {"ClientPlatform", "ios"}, {"AppSource", "2"}})},
      {std::make_shared<IMPingMessage>("u1"), "Ping", fnd::Value::dictionary({{"Account", "u1"}, {"AccountType", 0}})},
      {std::make_shared<IMQuitMessage>("u1"), "Logout", fnd::Value::dictionary({{"Account", "u1"}, {"AccountType", 0}})},
      {std::make_shared<IMUpMessage>("u1", 7), "Up", fnd::Value::dictionary({{"Account", "u1"}, {"UpNum", 7}})},
      {std::make_shared<IMBuyMessage>("u1", "N", "img", "a1", "12", 3, "1", 3), "Buy",
       fnd::Value::dictionary({{"Account", "u1"}, {"AccountName", "N"}, {"AccountImg", "img"}, {"OwnerAccount", "a1"},
                               {"PresentId", "12"}, {"Count", 3}, {"IsLink", "1"}, {"LinkCount", 3}})},
      {std::make_shared<IMBuyBriberyMoneyMessage>(), "MoneyEvent",
       fnd::Value::dictionary({{"Account", ""}, {"Diamond", 0}, {"Numbers", 0}, {"EventName", ""}, {"HotType", 0},
                               {"Strategy", 0}, {"Min", 1}, {"Max", 2000}})},
      {std::make_shared<IMBuyBriberyMoneyMessage>("u1", 100, 5, "恭喜", 0), "MoneyEvent",
       fnd::Value::dictionary({{"Account", "u1"}, {"Diamond", 100}, {"Numbers", 5}, {"EventName", "恭喜"},
                               {"HotType", 0}, {"Strategy", 0}, {"Min", 1}, {"Max", 2000}})},
      {std::make_shared<IMFollowMessage>("u1", "a1", "1"), "Follow",
       fnd::Value::dictionary({{"Account", "u1"}, {"OwnerAccount", "a1"}, {"FollowType", "1"}})},
      {std::make_shared<IMQueryMessage>("u1"), "QueryAccount", fnd::Value::dictionary({{"Account", "u1"}})},
      {std::make_shared<IMGetOwnerInfoMessage>("a1"), "GetOwnerInfo", fnd::Value::dictionary({{"OwnerAccount", "a1"}})},
      {std::make_shared<IMGetRoomMemberMessage>("a1"), "GetRoomMember", fnd::Value::dictionary({{"OwnerAccount", "a1"}})},
      {std::make_shared<IMClientUploadInfoMessage>("u1", 7, "0"), "ClientUpLoadInfo",
       fnd::Value::dictionary({{"Account", "u1"}, {"GetVideoTime", 7}, {"IsGetVideoTimeout", "0"}})},
      {std::make_shared<IMPayMessage>("u1", "ord-1"), "Pay", fnd::Value::dictionary({{"Account", "u1"}, {"OrderNo", "ord-1"}})},
      {std::make_shared<IMOwnerShowPresentMessage>(), "OwnerShowPresent", fnd::Value::dictionary()},
      {std::make_shared<IMShowAdvertMessage>("http://x", "1"), "OwnerShowAdvert",
       fnd::Value::dictionary({{"PageUrl", "http://x"}, {"ShowType", "1"}})},
      {std::make_shared<IMOwnerPublishMessage>("c", "2"), "OwnerPublish",
       fnd::Value::dictionary({{"PublishContent", "c"}, {"PublishType", "2"}})},
      {std::make_shared<IMShutUpMessage>("v9", "3"), "ShutUp", fnd::Value::dictionary({{"Account", "v9"}, {"ShutUpTimeType", "3"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    std::string qid;
    // createMessage hands the drawn Qid back through the pointer. It must equal the one in the
    // frame, since a reply is matched to its request by the echoed text.
    const fnd::Value envelope = customJson(c.request->createMessage(&qid));
    ASSERT_TRUE(envelope.isDictionary());
    EXPECT_EQ(envelope.count(), 2u);
    EXPECT_EQ(envelope["FrameType"], fnd::Value("req"));
    const fnd::Value frame = envelope["Frame"];
    EXPECT_EQ(frame.count(), 3u);
    EXPECT_EQ(frame["Service"], fnd::Value(c.service));
    ASSERT_TRUE(frame["Qid"].isString());
    EXPECT_EQ(frame["Qid"].str(), qid);
    const fnd::Value params = frame["Params"];
    ASSERT_TRUE(params.isDictionary()) << "never null or missing";
    // Equal counts, together with the lookup of each expected key below, catch an additional key
    // as well as a missing one. The order of the keys is not compared.
    EXPECT_EQ(params.count(), c.params.count());
    for (const auto& [key, value] : c.params.entries()) {
      SCOPED_TRACE(key.str());
      EXPECT_EQ(params[key.str()], value);
      EXPECT_EQ(params[key.str()].isString(), value.isString()) << "strings stay strings, numbers numbers";
    }
  }
}

// One request object is encoded 200 times, so a Qid drawn in the constructor and then reused would
// show up as a single value in `seen`.
TEST(RoomRequests, TheQidIsDrawnAnewBelowTheModulusAtEveryEncoding) {
  IMPingMessage ping("u1");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const fnd::Value envelope = customJson(ping.createMessage());
    const std::string qid = envelope["Frame"]["Qid"].str();
    ASSERT_FALSE(qid.empty());
    const long n = std::stol(qid);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 99999);
    // std::stol stops at the first character that is no digit and accepts leading zeros, so it
    // would read both "12x" and "012" as 12. Turning the number back into text and comparing
    // demands plain decimal digits without padding.
    EXPECT_EQ(std::to_string(n), qid);
    seen.insert(qid);
    // The Qid is taken out of a copy of the frame, and the parameters must be the same in every
    // round: a new encoding changes the Qid and not the payload.
    fnd::Value frame = envelope["Frame"].copy();
    frame.remove("Qid");
    EXPECT_EQ(frame["Params"], fnd::Value::dictionary({{"Account", "u1"}, {"AccountType", 0}}));
  }
  // 200 draws from 99999 values give about 200 * 199 / 2 / 99999 = 0.2 repeated pairs, so nearly
  // 200 distinct values are expected. The bound of 150 leaves ample room for chance, yet a
  // constant Qid (1 distinct value) fails.
  EXPECT_GT(seen.size(), 150u);
}

TEST(ChatLines, SurviveEncodingAndDecodingAndNeverWriteTags) {
  for (bool barrage : {false, true}) {
    // The line holds quotes, a newline, a backslash and Chinese characters, so the round trip
    // fails if either side gets JSON escaping or UTF-8 wrong. The "vip" tag is given on purpose,
    // to see that it is left out.
    IMTextMessage line("他说\"好\"\n再见 \\o/", "u1", "http://img/1.png", "小明", "5", barrage, {"vip"});
    const sdk::IMMessage m = line.createMessage();
    ASSERT_EQ(m.elemCount(), 1u);
    ASSERT_EQ(m.elems()[0].kind, sdk::IMElem::Kind::Text);
    const fnd::Value json = fnd::json::parse(std::string_view(m.elems()[0].text));
    EXPECT_FALSE(json.hasKey("Tags"));
    EXPECT_EQ(json["Type"], fnd::Value(barrage ? 1 : 0));
    // Six keys are the five texts and "Type"; a seventh would mean that the tags or something else
    // had leaked into the element.
    EXPECT_EQ(json.count(), 6u);
    // The cast gives null both when nothing was decoded and when another class came back, so one
    // assertion covers both before `back` is used.
    auto back = std::dynamic_pointer_cast<IMTextMessage>(IMBaseMessage::serializationMessage(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->message(), line.message());
    EXPECT_EQ(back->fromid(), "u1");
    EXPECT_EQ(back->fromname(), "小明");
    EXPECT_EQ(back->fromimg(), "http://img/1.png");
    EXPECT_EQ(back->fromlevel(), "5");
    EXPECT_EQ(back->isbarrage(), barrage);
    // `line` was built with a tag, but the element has no "Tags" key, so the decoded line starts
    // with an empty list.
    EXPECT_TRUE(back->tags().empty());
  }
}

// Each row goes through the public decoder as a single custom element, then the class name, the
// error code and, where given, the fields are compared.
TEST(RoomFrames, ResponsesDecodeTheirFieldsAndErrorCodes) {
  struct Case {
    const char* what;
    std::string json;
    const char* className;
    int32_t errorcode;
    std::function<void(const IMBaseMessage&)> check;
  };
  // The first rows trace the error code. "Err" 1 with "Code" 1006 gives 1006; "Err" 3 with empty
  // data has no "Code" and stays 3; "Pay" without "Err" gives kMissingErrorCode, while "Follow"
  // without it gives 0, because only the money replies are mended. "  12x" reads as 12: blanks are
  // skipped and digits are taken up to the first other character.
  const Case cases[] = {
      {"buy refused for coins", rsp("Buy", R"("Err":1,"Data":{"Code":1006})"), "IMBuyRspMessage", 1006,
       [](const IMBaseMessage& m) {
         auto& b = static_cast<const IMBuyRspMessage&>(m);
         // The refusal carries only "Code", so both amounts keep their default. A balance of 0 on
         // a failed purchase is therefore no statement about the account.
         EXPECT_EQ(b.cost(), 0);
         EXPECT_EQ(b.balance(), 0);
       }},
      {"buy done", rsp("Buy", R"("Err":0,"Data":{"Cost":10,"Balance":90})"), "IMBuyRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& b = static_cast<const IMBuyRspMessage&>(m);
         EXPECT_EQ(b.cost(), 10);
         EXPECT_EQ(b.balance(), 90);
       }},
      {"buy failed without a code stays a failure", rsp("Buy", R"("Err":3,"Data":{})"), "IMBuyRspMessage", 3, nullptr},
      {"money reply without Err", rsp("Pay", R"("Data":{})"), "IMPayRspMessage", kMissingErrorCode, nullptr},
      {"balance without Err", rsp("QueryAccount", R"("Data":{"Balance":5})"), "IMQueryRspMessage", kMissingErrorCode, nullptr},
      {"gift without Err", rsp("Buy", R"("Data":{"Cost":1})"), "IMBuyRspMessage", kMissingErrorCode, nullptr},
      {"envelope without Err", rsp("MoneyEvent", R"("Data":{"EventId":"e1"})"), "IMBuyBriberyMoneyRspMessage",
       kMissingErrorCode, nullptr},
      {"a plain reply without Err succeeds", rsp("Follow", ""), "IMFollowRspMessage", 0, nullptr},
      {"Err as decimal text", rsp("Pay", R"("Err":"  12x","Data":{})"), "IMPayRspMessage", 12, nullptr},
      {"balance", rsp("QueryAccount", R"("Err":0,"Qid":"77","Data":{"Balance":"1288"})"), "IMQueryRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& q = static_cast<const IMQueryRspMessage&>(m);
         // The server may send the balance as text; "1288" is read as the number 1288.
         EXPECT_EQ(q.balance(), 1288);
         EXPECT_EQ(q.qid(), "77");
       }},
      {"login to pay", rsp("Login", R"("Err":0,"Data":{"Result":"1","Diamond":40,"Order":{"BillAmount":30,"OrderNo":"o-9","OrderExpire":600}})"),
       "IMRoomLoginRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& l = static_cast<const IMRoomLoginRspMessage&>(m);
         // "Result" decides whether "Order" is read: with "1" the order below is filled, while the
         // next case sends "0" and its "OrderNo" is dropped.
         EXPECT_EQ(l.result(), "1");
         EXPECT_EQ(l.diamond(), 40);
         // The amount comes from the key "BillAmount", not from one named like the field.
         EXPECT_EQ(l.order().orderAmount(), 30);
         EXPECT_EQ(l.order().orderno(), "o-9");
         EXPECT_EQ(l.order().orderexpire(), 600);
       }},
      {"free login ignores an order", rsp("Login", R"("Err":0,"Data":{"Result":"0","Order":{"OrderNo":"o-9"}})"),
       "IMRoomLoginRspMessage", 0,
       [](const IMBaseMessage& m) { EXPECT_EQ(static_cast<const IMRoomLoginRspMessage&>(m).order().orderno(), ""); }},
      {"room info lists and records",
       rsp("GetRoomInfo", R"("Err":0,"Data":{"RoomId":"100001","TopList":null,"ShowLinks":[],"OwnerDiamond":3000000000,
           "OwnerTags":[{"Tag":"一二三四五六七","Color":"#f00"},{"Tag":"ab"}],"AccountStatus":"2","MemberNum":"12"})"),
       "IMGetRoomInfoRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& r = static_cast<const IMGetRoomInfoRspMessage&>(m);
         EXPECT_EQ(r.roomid(), "100001");
         // "TopList" is null and "ShowLinks" an empty array; both end as empty vectors, so callers
         // can iterate without a null test.
         EXPECT_TRUE(r.toplist().empty());
         EXPECT_TRUE(r.showlinkslist().empty());
         EXPECT_EQ(r.ownerpublish().publishcontent(), "");
         // 3000000000 is above the int32_t maximum of 2147483647, so this fails if the field or
         // its parsing is narrowed to 32 bits.
         EXPECT_EQ(r.ownerdiamond(), 3000000000LL);
         ASSERT_EQ(r.ownertags().size(), 2u);
         // Seven characters are cut to four. Each of them is one UTF-16 unit but three UTF-8
         // bytes, so a limit counted in bytes would give a different text.
         EXPECT_EQ(r.ownertags()[0].tag(), "一二三四");
         EXPECT_EQ(r.ownertags()[0].color(), "#f00");
         EXPECT_EQ(r.ownertags()[1].tag(), "ab");
         EXPECT_EQ(r.accountstatus(), "2");
         EXPECT_EQ(r.membernumber(), 12);
         // The data has no tag list at all, yet the field is an array and not null.
         EXPECT_TRUE(r.tagslist().isArray());
       }},
      {"members, gzip in Base64",
       rsp("GetRoomMember", R"("Err":0,"Data":{"MemberList":")" +
                                gzipBase64(R"([{"Account":"m1","Diamond":9,"UpdateType":"1"},{"Account":"m2"}])") + "\"}"),
       "IMGetRoomMemberRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& r = static_cast<const IMGetRoomMemberRspMessage&>(m);
         ASSERT_EQ(r.toplist().size(), 2u);
         EXPECT_EQ(r.toplist()[0].account(), "m1");
         EXPECT_EQ(r.toplist()[0].accountdiamond(), 0) << "the member form has no diamonds";
         EXPECT_EQ(r.toplist()[0].updatetype(), "1");
         EXPECT_EQ(r.toplist()[1].account(), "m2");
       }},
      {"members that are no Base64", rsp("GetRoomMember", R"("Err":4,"Data":{"MemberList":"***"})"),
       "IMGetRoomMemberRspMessage", 4,
       [](const IMBaseMessage& m) { EXPECT_TRUE(static_cast<const IMGetRoomMemberRspMessage&>(m).toplist().empty()); }},
      {"members inflating past the limit",
       rsp("GetRoomMember", R"("Err":0,"Data":{"MemberList":")" +
                                gzipBase64("[" + std::string(kMaxInflatedMemberList, ' ') + "]") + "\"}"),
       "IMGetRoomMemberRspMessage", 0,
       [](const IMBaseMessage& m) { EXPECT_TRUE(static_cast<const IMGetRoomMemberRspMessage&>(m).toplist().empty()); }},
      {"room info push flags", sys("RoomInfo", R"({"IsShowLinksDelete":"1","RoomStatus":"2","UpNum":3})"),
       "IMRoomInfoRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& p = static_cast<const IMRoomInfoRspMessage&>(m);
         // The flag arrives as the text "1" and counts as true; the next case leaves the key out
         // and gets false.
         EXPECT_TRUE(p.bshowlinkslistdelete());
         EXPECT_EQ(p.roomstatus(), "2");
         EXPECT_EQ(p.upnumber(), 3);
       }},
      {"room info push without the flag", sys("RoomInfo", "{}"), "IMRoomInfoRspMessage", 0,
       [](const IMBaseMessage& m) { EXPECT_FALSE(static_cast<const IMRoomInfoRspMessage&>(m).bshowlinkslistdelete()); }},
      {"gift push", sys("SendPresent", R"({"Account":"u2","PresentId":"12","Count":3,"isLink":"1"})"),
       "IMSendPresentRspMessage", 0,
       [](const IMBaseMessage& m) {
         auto& p = static_cast<const IMSendPresentRspMessage&>(m);
         EXPECT_EQ(p.giftid(), "12");
         EXPECT_EQ(p.giftcount(), 3);
         // The push spells this key "isLink" with a small i, whereas the "Buy" request writes
         // "IsLink". Making the two alike would lose the value.
         EXPECT_EQ(p.islink(), "1");
       }},
      {"member push, a plain array", sys("RoomMember", R"({"RoomId":"1","MemberList":[{"Account":"m1","Diamond":5}]})"),
       "IMRoomMemberPushRspMessage", 0,
       [](const IMBaseMessage& m) {
         // The push carries "MemberList" as an ordinary JSON array, whereas the "GetRoomMember"
         // response packs it as compressed Base64, so the two need separate decoding. Both ignore
         // "Diamond": 5 is sent and 0 is read.
         auto& p = static_cast<const IMRoomMemberPushRspMessage&>(m);
         ASSERT_EQ(p.toplist().size(), 1u);
         EXPECT_EQ(p.toplist()[0].accountdiamond(), 0);
       }},
      {"kick push", sys("AccountStatus", R"({"AccountStatus":"2","KickTips":"bye"})"), "IMAccountStatusRspMessage", 0,
       [](const IMBaseMessage& m) { EXPECT_EQ(static_cast<const IMAccountStatusRspMessage&>(m).kickreason(), "bye"); }},
      {"no FrameType: an undefined line", R"({"Msg":"x"})", "IMTextMessage", 0,
       [](const IMBaseMessage& m) {
         auto& t = static_cast<const IMTextMessage&>(m);
         // The whole text of the element becomes the message; "Msg" is not picked out of it.
         EXPECT_EQ(t.message(), R"({"Msg":"x"})");
         EXPECT_EQ(t.fromid(), "未定义消息");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto decoded = IMBaseMessage::serializationMessage(custom(c.json));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->className(), c.className);
    // Only responses have an error code. For pushes and chat lines the cast gives null, and the 0
    // in their rows merely fills the column.
    if (auto r = std::dynamic_pointer_cast<IMResponseMessage>(decoded)) {
      EXPECT_EQ(r->errorcode(), c.errorcode);
    }
    // Rows that only concern the class and error code pass nullptr, and calling an empty
    // std::function would throw std::bad_function_call.
    if (c.check) c.check(*decoded);
  }
}

// Covers the choice among several elements: most unusable ones are passed over so that a later one
// can win, but an empty text ends decoding at once.
TEST(RoomFrames, WhatDecodesToNothingAndWhichElementWins) {
  struct Case {
    const char* what;
    std::vector<sdk::IMElem> elems;
    const char* className;  // nullptr: nothing
  };
  auto c = [](const std::string& s) { return sdk::IMElem::customElem(fnd::Bytes(s.begin(), s.end())); };
  auto t = [](const std::string& s) { return sdk::IMElem::textElem(s); };
  // A valid push placed after a doubtful element: if its class comes back the first element was
  // skipped, and if nothing comes back decoding stopped there.
  const std::string push = sys("OwnerRankPush", R"({"NewRank":2})");
  // The oversized "SendMsg" is well formed, with 65536 letters plus the JSON around them, so only
  // its size keeps it from winning over the push behind it.
  const Case cases[] = {
      {"no element", {}, nullptr},
      {"a text that is no JSON", {t("hello")}, nullptr},
      {"an empty text stops everything", {t(""), c(push)}, nullptr},
      {"another member's request", {c(R"({"FrameType":"req","Frame":{"Service":"Ping"}})")}, nullptr},
      {"an unknown service", {c(rsp("Nope", R"("Err":0)"))}, nullptr},
      {"a frame that is no object", {c(R"({"FrameType":"rsp","Frame":"x"})")}, nullptr},
      {"a top level that is no object", {c("[1,2]")}, nullptr},
      {"bad first element, good second", {c("{broken"), c(push)}, "IMOwnerRankPushRspMessage"},
      {"an oversized element is skipped",
       {c(sys("SendMsg", R"({"Msg":")" + std::string(kMaxElementBytes, 'a') + "\"}")), c(push)},
       "IMOwnerRankPushRspMessage"},
      {"a barrage line with only Msg and Type", {t(R"({"Msg":"hi","Type":"1"})")}, "IMTextMessage"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    sdk::IMMessage m;
    // Elements are added in table order, which matters because the first usable one wins.
    for (const auto& e : k.elems) m.addElem(e);
    auto decoded = IMBaseMessage::serializationMessage(m);
    // The rows expecting nothing must leave the loop here, since the lines below dereference
    // `decoded`.
    if (!k.className) {
      EXPECT_FALSE(decoded);
      continue;
    }
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->className(), k.className);
  }
  // Decodes the last row again to look at its fields: "Type" as the text "1" marks a barrage just
  // as a number would, and a sender that was not sent is empty text.
  auto barrage = std::dynamic_pointer_cast<IMTextMessage>(IMBaseMessage::serializationMessage(text(R"({"Msg":"hi","Type":"1"})")));
  ASSERT_TRUE(barrage);
  EXPECT_TRUE(barrage->isbarrage());
  EXPECT_EQ(barrage->fromid(), "");
}

TEST(RoomFrames, RoomInfoSeededFromALiveListEntry) {
  const fnd::Value room = fnd::Value::dictionary(
      {{"RoomId", "100003"}, {"OwnerAccount", "anchor03"}, {"PV", 812}, {"TopList", fnd::Value::array({"x"})}});
  auto info = IMGetRoomInfoRspMessage::initWithDic(room);
  EXPECT_EQ(info->roomid(), "100003");
  EXPECT_EQ(info->ownerid(), "anchor03");
  EXPECT_EQ(info->pvcount(), 812);
  // The entry "x" is no object, yet it is still counted, because toplistValue keeps the array as
  // it came instead of turning it into records.
  EXPECT_EQ(info->toplistValue().count(), 1u);
  // A list entry has no "Err", and a seeded object must read as success, so it keeps the code 0.
  EXPECT_EQ(info->errorcode(), 0);
}

}  // namespace LiveFrames_test
}  // namespace yrk

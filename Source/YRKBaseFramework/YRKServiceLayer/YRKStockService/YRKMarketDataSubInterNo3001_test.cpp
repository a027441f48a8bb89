// The price-alert and message interface (3001): request bytes of every operation (hand-made
// bytes for the common block, the alert record and the paging fields), every reply class read
// from hand-made data and from the loopback peer, the extend word the client hands back, and
// replies cut short.
#include "YRKMarketDataSubInterNo3001.h"

#include "DLCommonFunc.h"
#include "Foundation/KeyedArchiver.h"
#include "MRDCommonInterface3001Subtype300.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "MRDCommonInterface3001Subtype313.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAlerts.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace YRKMarketDataSubInterNo3001_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::AlertPeerFixtures;
using quillon::peers::SubInterfaceAnswer;
using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfaceRequest;
using W = quillon::peers::SubInterfaceFieldWriter;
using namespace yrk;
using R = YRKMarketDataSubInterNo3001;
using F = AlertPeerFixtures;

// The token sits in both the common block and the short header, and subtype 500 writes it a second
// time right after the common block.
constexpr const char* kToken = "a1b2c3";
constexpr const char* kVersion = "5.2.0";

W& f32(W& w, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return w.i32(static_cast<int32_t>(bits));
}

// The common block as the price-alert pages fill it.
W common() { return std::move(W().str("").str("").str("").str("0").str(kToken).i8(26).str(kVersion)); }
// The short header of 517 to 521.
W shortHeader(const char* name) { return std::move(W().str(name).str(kToken).i8(26).str(kVersion)); }

// Turns a built request back into its fields by handing type, attributes and body to the peer's
// own parser. The layout test thus reads requests the way the loopback peer does, without opening
// a connection.
SubInterfaceRequest itemOf(const Value& request) {
  quillon::peers::MarketPacket packet;
  packet.type = static_cast<int16_t>(request.intFor("reqType"));
  packet.attrs = static_cast<uint16_t>(request.intFor("ReqHeaderAttrs"));
  packet.body = request["ReqNSData"].bytes();
  return SubInterfacePeer::parseRequest(packet);
}

// One row of the operation table: a built request and what must be found in it. The defaults fit
// the price-alert subtypes 300 to 318; the rows for 101, 500 and 517 to 521 override them, for
// example 3, 1, 0 for 517.
struct Op {
  std::string name;
  Value request;
  int16_t subType;
  Bytes data;  // expected data after the 10-byte item header
  // Goes out as the first byte of the body, ahead of the 10-byte item header.
  int8_t resultTag = 2;
  int16_t subAttrs = 0;
  // Travels in the request dictionary under ReqTag and is not part of the bytes compared in data.
  int64_t reqTag = 2;
};

// Every operation with the values its callers pass; extend `ext` throughout.
std::vector<Op> operations(int32_t ext) {
  // One dictionary serves both 300 and 308. Only 308 writes alertID, as a 32-bit number ahead of
  // the record, so the 300 row expects no trace of 31.
  const Value alert = Value::dictionary({{"stockCode", "SH600000"},
                                         {"priceHight", 10.5},
                                         {"priceLow", 9.25},
                                         {"ZF", 5.0},
                                         {"vaildPeriod", 7},
                                         {"DF", 3.0},
                                         {"HS", 2.5},
                                         {"Mine", 1},
                                         {"alertID", 31}});
  // Builds the alert record behind whatever the writer already holds. The single vaildPeriod is
  // repeated after each of the three percentages ZF, DF and HS, which is why the byte 7 appears
  // three times. The writer comes in by value, so the caller's copy is not changed.
  auto record = [](W w) {
    w.str("SH600000");
    f32(w, 10.5f);
    f32(w, 9.25f);
    f32(w, 5.0f);
    w.i8(7);
    f32(w, 3.0f);
    w.i8(7);
    f32(w, 2.5f);
    w.i8(7).i8(1);
    return w.take();
  };
  // For 315 the two state bytes come first, then a 16-bit count and the codes in list order.
  const Value stk = Value::dictionary(
      {{"opreation", 1}, {"receiveState", 2}, {"selfStkList", Value::array({"SH600000", "SZ000001"})}});
  // Five entries whose last value is also 5: in the expected bytes the first 5 is the count and
  // the final one is the entry itself.
  const Value types = Value::array({0, 1, 2, 3, 5});
  // Absent input shortens the data instead of leaving zeros: no record, an empty id list, a
  // negative first paging number or a missing token leaves just the common block. The empty id
  // list drops its count too, and -1 drops the 20 that follows it. 318 adds a zero byte that no
  // argument supplies, and 521 takes the types before the paging numbers but writes them last.
  return {
      {"300", R::makeRequestSubtype300(3001, "", "", "", "0", kToken, 26, ext, kVersion, alert, 2, 2, true), 300,
       record(common())},
      {"300 without record", R::makeRequestSubtype300(3001, "", "", "", "0", kToken, 26, ext, kVersion, Value(), 2, 2, true),
       300, common().take()},
      {"301", R::makeRequestSubtype301(3001, "", "", "", "0", kToken, 26, ext, kVersion, Value::array({5, 9}), 2, 2, true),
       301, common().i16(2).i32(5).i32(9).take()},
      {"301 empty", R::makeRequestSubtype301(3001, "", "", "", "0", kToken, 26, ext, kVersion, Value::array(), 2, 2, true),
       301, common().take()},
      {"302", R::makeRequestSubtype302(3001, "", "", "", "0", kToken, 26, ext, kVersion, 0, 20, 2, 2, true), 302,
       common().i16(0).i16(20).take()},
      {"302 negative", R::makeRequestSubtype302(3001, "", "", "", "0", kToken, 26, ext, kVersion, -1, 20, 2, 2, true), 302,
       common().take()},
      {"303", R::makeRequestSubtype303(3001, "", "", "", "0", kToken, 26, ext, kVersion, 2, 2, true), 303, common().take()},
      {"306", R::makeRequestSubtype306(3001, "", "", "", "0", kToken, 26, ext, kVersion, "tk", 2, 2, true), 306,
       common().str("tk").take()},
      {"306 no token", R::makeRequestSubtype306(3001, "", "", "", "0", kToken, 26, ext, kVersion, std::nullopt, 2, 2, true),
       306, common().take()},
      {"307", R::makeRequestSubtype307(3001, "", "", "", "0", kToken, 26, ext, kVersion, 2, 2, true), 307, common().take()},
      {"308", R::makeRequestSubtype308(3001, "", "", "", "0", kToken, 26, ext, kVersion, alert, 2, 2, true), 308,
       record(common().i32(31))},
      {"312", R::makeRequestSubtype312(3001, "", "", "", "0", kToken, 26, ext, kVersion, 40, 20, 2, 2, true), 312,
       common().i16(40).i16(20).take()},
      {"315", R::makeRequestSubtype315(3001, "", "", "", "0", kToken, 26, ext, kVersion, stk, 2, 2, true), 315,
       common().i8(1).i8(2).i16(2).str("SH600000").str("SZ000001").take()},
      {"316", R::makeRequestSubtype316(3001, "", "", "", "0", kToken, 26, ext, kVersion, 4, 2, 2, true), 316,
       common().i8(4).take()},
      {"318", R::makeRequestSubtype318(3001, "", "", "", "0", kToken, 26, ext, kVersion, 2, 2, true), 318,
       common().i8(0).take()},
      {"500", R::makeRequestSubtype500(3001, "", "", "", "0", kToken, 26, ext, kVersion, 1, Value::array({1, 4}), 0), 500,
       common().str(kToken).i8(1).u16(2).i16(1).i16(4).take(), 3, 0, 0},
      {"101", R::makeRequestSubtype101(3001, "", "", "", "0", kToken, 26, ext, kVersion, 2, 0), 101,
       common().u16(2).take(), 3, 0, 0},
      {"517", R::makeRequestSubtype517("quill", kToken, 26, ext, kVersion, 1, 0), 517, shortHeader("quill").i8(1).take(),
       3, 1, 0},
      {"518", R::makeRequestSubtype518(3001, "quill", kToken, 26, ext, kVersion, 3, 0, 20, 1, 0), 518,
       shortHeader("quill").i16(3).i16(0).i16(20).i8(1).take(), 2, 1, 0},
      {"519", R::makeRequestSubtype519(3001, "quill", kToken, 26, ext, kVersion, types, 0), 519,
       shortHeader("quill").u16(5).i16(0).i16(1).i16(2).i16(3).i16(5).take(), 2, 1, 0},
      {"521", R::makeRequestSubtype521(3001, "quill", kToken, 26, ext, kVersion, types, 20, 10, 0, 0), 521,
       shortHeader("quill").i16(20).i16(10).i8(0).u16(5).i16(0).i16(1).i16(2).i16(3).i16(5).take(), 2, 1, 0},
  };
}

// The reply object the dispatch makes of a reply with `data` (extend `ext`).
template <class T>
std::shared_ptr<T> replyOf(int16_t subType, const Bytes& data, int32_t ext = 0) {
  // Called for each reply so that a test without a fixture needs no set-up of its own. Several
  // tests come through here repeatedly, so registration has to tolerate being run again.
  registerAlertSubInterfaceClasses();
  SubInterfaceAnswer answer;
  answer.data = data;
  answer.extend = ext;
  // The body starts with one byte that stands before the item, and the parser is given the rest,
  // so what it sees first is the subtype.
  const Bytes body = SubInterfacePeer::makeReplyBody(3001, subType, answer);
  const Value v = YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(Bytes(body.begin() + 1, body.end()), 3001);
  // The pointer is null when the dispatch made no object, so tests assert it before relying on a
  // whole class of replies.
  return v.objectAs<T>();
}

// Pins the layout against literal bytes instead of the peer's writer, so that a mistake shared by
// the request code and the peer's parser cannot cancel itself out.
TEST(Alert3001Request, HandMadeBytesOfTheCurrentAlertList) {
  // The price-alert data centre's 307: result tag 2; 33 01, 00 00, the data length, extend 0,
  // then the common block.
  const Value request = R::makeRequestSubtype307(3001, "", "", "", "0", "tk", 26, 0, "1.0", 2, 2, true);
  // Each text is a two-byte length, low byte first, and then its bytes. The data is 3 x 2 for the
  // empty texts, 3 for "0", 4 for "tk", 1 for the 26 and 5 for "1.0", in all 19 or 0x13, the
  // length in the header. Subtype 307 is 0x0133 and so appears as 33 01.
  const Bytes expected = {0x02, 0x33, 0x01, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00,  // header
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                                // name, pwd, mobile
                          0x01, 0x00, '0',  0x02, 0x00, 't',  'k',                          // userID, deviceID
                          0x1A, 0x03, 0x00, '1',  '.',  '0'};                               // 26, version
  EXPECT_EQ(request["ReqNSData"].bytes(), expected);
  EXPECT_EQ(request.intFor("reqType"), 3001);
  EXPECT_EQ(request.intFor("ReqHeaderAttrs"), 0);
  EXPECT_EQ(request.intFor("ReqTag"), 2);
  EXPECT_TRUE(request.boolFor("NeedParserRspData"));
  EXPECT_FALSE(request.boolFor("isNoResponse"));

  // A 301 with alert ids 5 and 9 ends with 02 00 05 00 00 00 09 00 00 00; the extend word is
  // written but not counted.
  const Bytes del = R::makeRequestSubtype301(3001, "", "", "", "0", "", 26, -2, "", Value::array({5, 9}), 2, 2, true)["ReqNSData"].bytes();
  const Bytes tail = {0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00};
  // The tail is taken by stepping ten bytes back from the end, which is valid only if there are
  // that many.
  ASSERT_GE(del.size(), tail.size());
  EXPECT_EQ(Bytes(del.end() - 10, del.end()), tail);
  // Counting from the start of the body: byte 0 is the result tag, 1 and 2 the subtype, 3 and 4
  // the attributes, 5 and 6 the length, 7 to 10 the extend word. The value -2 shows that the word
  // is signed and sent low byte first.
  EXPECT_EQ(Bytes(del.begin() + 7, del.begin() + 11), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
  // The 11 taken off are the tag byte and the 10-byte header. Here the data is 6 + 3 + 2 + 1 + 2
  // bytes of common block and 10 of ids, so the length reads 24 in a body of 35.
  EXPECT_EQ(del[5] | (del[6] << 8), static_cast<int>(del.size() - 11));
}

// Runs the table without a network. The extend value 77 must show up in the item header of every
// operation, while the expected data has no place for it.
TEST(Alert3001Request, EveryOperationLayout) {
  for (const Op& op : operations(77)) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(op.request.intFor("reqType"), 3001);
    EXPECT_EQ(op.request.intFor("ReqHeaderAttrs"), 0);
    EXPECT_EQ(op.request.intFor("ReqTag"), op.reqTag);
    // The rows for 101, 500 and 517 to 521 pass no parser flag at all, so this also pins that
    // their makers ask for parsing on their own.
    EXPECT_TRUE(op.request.boolFor("NeedParserRspData"));
    const SubInterfaceRequest item = itemOf(op.request);
    EXPECT_EQ(item.resultTag, op.resultTag);
    EXPECT_EQ(item.subType, op.subType);
    EXPECT_EQ(item.subAttrs, op.subAttrs);
    EXPECT_EQ(item.extend, 77);
    // Compares the length the header claims with the number of bytes the parser took as data.
    EXPECT_EQ(item.dataLength, static_cast<int16_t>(item.data.size()));
    EXPECT_EQ(item.data, op.data);
  }
}

TEST(Alert3001Reply, StatusRepliesAndTheirMessages) {
  // Status 0 is followed by the 32-bit id of the new alert; another status, such as the 2 below,
  // is followed by a message instead. The field that was not sent keeps its empty value.
  auto added = replyOf<MRDCommonInterface3001Subtype300>(300, W().i8(0).i32(4242).take());
  ASSERT_TRUE(added);
  EXPECT_EQ(added->currentAlerID(), 4242);
  EXPECT_EQ(added->alertRetVal(), "");
  auto refused = replyOf<MRDCommonInterface3001Subtype300>(300, W().i8(2).str("已达上限").take());
  EXPECT_EQ(refused->alertStatus(), 2);
  EXPECT_EQ(refused->currentAlerID(), 0);
  EXPECT_EQ(refused->alertRetVal(), "已达上限");

  // 301/306/308 read the message only on status 1.
  EXPECT_EQ(replyOf<MRDCommonInterface3001Subtype301>(301, W().i8(1).str("m").take())->alertRetVal(), "m");
  // The message is in the data but goes unread, because status 2 is not the one that announces it
  // for this class.
  EXPECT_EQ(replyOf<MRDCommonInterface3001Subtype308>(308, W().i8(2).str("m").take())->alertRetVal(), "");

  // 316/318: status 0 carries the info number, 1 the error.
  auto info = replyOf<MRDCommonInterface3001Subtype316>(316, W().i8(0).i8(9).take());
  EXPECT_EQ(info->infoNum(), 9);
  // The error branch reads a signed 32-bit number and then the text; infoNum stays 0 because that
  // byte belongs to the other branch.
  auto err = replyOf<MRDCommonInterface3001Subtype318>(318, W().i8(1).i32(-4).str("bad").take());
  EXPECT_EQ(err->errorNum(), -4);
  EXPECT_EQ(err->errorInfo(), "bad");
  EXPECT_EQ(err->infoNum(), 0);

  // 500 and the classes that share its reader.
  auto bound = replyOf<MRDCommonInterface3001Subtype517>(517, W().i8(1).i32(8).str("x").take());
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->errorCode(), 8);
  EXPECT_EQ(bound->errorMsg(), "x");
  // With result 0 the 8 behind it is left unread, so the error code keeps its zero.
  EXPECT_EQ(replyOf<MRDCommonInterface3001Subtype101>(101, W().i8(0).i32(8).take())->errorCode(), 0);
}

TEST(Alert3001Reply, ListRepliesStopWhereTheServerSaysSo) {
  // 307 with a status: the message, no records even though records follow.
  auto failed = replyOf<MRDCommonInterface3001Subtype307>(
      307, W().i8(3).str("未登录").i16(1).i32(1).str("SH600000").take());
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->alertRetVal(), "未登录");
  EXPECT_TRUE(failed->recordItems().empty());

  // 312 below one: the message.
  auto none = replyOf<MRDCommonInterface3001Subtype312>(312, W().i16(0).str("暂无消息").take());
  EXPECT_EQ(none->alertRetVal(), "暂无消息");
  EXPECT_TRUE(none->recordItems().empty());

  // 518: the low byte of the result word counts, sign-extended.
  auto bad = replyOf<MRDCommonInterface3001Subtype518>(518, W().i16(0x0180).i32(12).str("err").take());
  EXPECT_EQ(bad->result(), -128);
  EXPECT_EQ(bad->errorCode(), 12);
  EXPECT_EQ(bad->errorMsg(), "err");
  EXPECT_TRUE(bad->listData().empty());
  // 0x0100 is 256 as a word, yet its low byte is 0, so this is a success and the next number is
  // the entry count.
  auto good = replyOf<MRDCommonInterface3001Subtype518>(518, W().i16(0x0100).u16(0).take());
  EXPECT_EQ(good->result(), 0);
  EXPECT_TRUE(good->listData().empty());

  // An entry that is no JSON object still yields an item, every field empty; numbers given as
  // texts are read as numbers; "exp" is kept only when it is an object.
  auto odd = replyOf<MRDCommonInterface3001Subtype521>(
      521, W().i16(0).u16(2).str("not json").str(R"({"pd":"12","ud":7,"exp":[1]})").take());
  ASSERT_EQ(odd->listData().size(), 2u);
  // The count said two, so the unreadable first entry keeps its place and the second stays at
  // index 1.
  EXPECT_EQ(odd->listData()[0]->pd(), 0);
  EXPECT_EQ(odd->listData()[0]->des(), "");
  EXPECT_EQ(odd->listData()[1]->pd(), 12);
  // The conversion works in both directions: pd is a number given as text, ud a text given as a
  // number.
  EXPECT_EQ(odd->listData()[1]->ud(), "7");
  EXPECT_TRUE(odd->listData()[1]->extendDict().isAbsent());
}

// A pushed record in a log reads as its fields in the server's names,
// the extension as JSON text.
TEST(Alert3001Reply, PushHistoryRecordDescribesEveryField) {
  // Makes an item straight from one JSON text, without any reply bytes around it.
  const auto item = MRDCommonInterface3001Subtype518::pushHistoryItem(
      R"({"pd":1,"ud":"u9","md":1741140007,"mt":2,"mst":3,"res":4,"ct":5,"pt":1741140000,"des":"公告",)"
      R"("exp":{"Url":"https://a.example/n"}})");
  EXPECT_EQ(item->description(),
            R"(pd:1,ud:u9,md:1741140007,mt:2,mst:3,res:4,ct:5,pt:1741140000,des:公告,extDic:{"Url":"https://a.example/n"})");
  // Keys that are missing still print: numbers as 0, texts as nothing. An "exp" that is a plain
  // text counts as no extension and prints as (null).
  const auto bare = MRDCommonInterface3001Subtype518::pushHistoryItem(R"({"md":8,"mt":0,"des":"x","exp":"y"})");
  EXPECT_EQ(bare->description(), "pd:0,ud:,md:8,mt:0,mst:0,res:0,ct:0,pt:0,des:x,extDic:(null)");
}

// Parsing a reply has a side effect: besides filling the object, it writes the extend word into
// the shared application context.
TEST(Alert3001Reply, ExtendWordIsStoredForTheNextRequest) {
  // Cleared first so that a value left by another test cannot make the check pass, and cleared
  // again at the end because the context outlives this test.
  YRKAppContext::sharedInstance().setSubExtend(0);
  // The four bytes of 0x7F00AA55 all differ, so a word that was cut or read in the wrong byte
  // order would not match.
  auto reply = replyOf<MRDCommonInterface3001Subtype309>(309, W().i8(4).take(), 0x7F00AA55);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->alertStatus(), 4);
  EXPECT_EQ(reply->subExtend(), 0x7F00AA55);
  EXPECT_EQ(YRKAppContext::sharedInstance().subExtend(), 0x7F00AA55);
  YRKAppContext::sharedInstance().setSubExtend(0);
}

TEST(Alert3001Reply, RepliesCutShortNeverCrashAndNeverInventRecords) {
  // Every fixture reply cut at every length: no crash; a reply cut inside the header has the
  // wrong subtype or none, so the dispatch yields no object of the class.
  registerAlertSubInterfaceClasses();
  // Takes its subtypes from the peer's fixtures, so a reply added there is covered here without a
  // change.
  for (int16_t s : F::subtypes(3001)) {
    SubInterfaceAnswer answer;
    answer.data = F::replyData(3001, s);
    const Bytes body = SubInterfacePeer::makeReplyBody(3001, s, answer);
    const Bytes ret(body.begin() + 1, body.end());
    // The upper bound is included, so the last round parses the complete reply.
    for (size_t n = 0; n <= ret.size(); ++n) {
      // Each prefix is copied into a buffer of its own, so the parser is handed nothing of the
      // bytes beyond the cut.
      const Value v = YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(Bytes(ret.begin(), ret.begin() + n), 3001);
      auto obj = v.objectAs<MRDCommonSubInterfaceData>();
      // With fewer than two bytes the subtype itself is incomplete, so no class can be chosen.
      // Between that and the full length an object is allowed but not demanded; those rounds only
      // have to finish.
      if (n < 2) {
        EXPECT_FALSE(obj) << s << " cut at " << n;
      }
      if (n == ret.size()) {
        EXPECT_TRUE(obj) << s;
      }
    }
  }
  // A count far beyond the data: only what is there is read.
  auto many = replyOf<MRDCommonInterface3001Subtype302>(302, W().i16(1).i16(32767).i32(1).str("SH600000").take());
  ASSERT_EQ(many->recordItems().size(), 1u);
  EXPECT_EQ(many->recordItems()[0]->stockCode(), "SH600000");
  EXPECT_EQ(many->recordItems()[0]->tipInfo(), "");
  // Here not even one entry follows the largest 16-bit count, so the list stays empty.
  auto history = replyOf<MRDCommonInterface3001Subtype519>(519, W().i16(0).u16(65535).take());
  EXPECT_TRUE(history->listData().empty());
}

// Sends requests through a loopback peer that has the alert answers installed. The stored extend
// word is cleared on both sides of a test because the application context is shared by the whole
// process.
class Alert3001Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a peer that
    // did not start.
    ASSERT_TRUE(net.start());
    quillon::peers::installAlertAnswers(net.peer);
    registerAlertSubInterfaceClasses();
    YRKAppContext::sharedInstance().setSubExtend(0);
  }
  void TearDown() override { YRKAppContext::sharedInstance().setSubExtend(0); }
  // gtest creates a new fixture object for each test, so an answer replaced in one test does not
  // reach the next.
  test::SubInterfaceLoopback net;
};

// Checks the same table as the layout test, but on what the peer received, and also that the
// subtype of the reply picks the matching class.
TEST_F(Alert3001Loopback, EveryRequestArrivesAsBuiltAndEveryReplyParsesIntoItsClass) {
  for (const Op& op : operations(0)) {
    SCOPED_TRACE(op.name);
    // Some rows share a subtype, such as "300" and "300 without record". Without clearing,
    // lastRequest could return the request of an earlier row.
    net.peer.clearRequests();
    test::SubInterfaceCall call = net.send(op.request);
    ASSERT_TRUE(call.called);
    EXPECT_FALSE(call.error);
    auto reply = call.objectAs<MRDCommonInterface3001Data>();
    ASSERT_TRUE(reply);
    // Class names end in the subtype number, so the expected name can be built from the row: 300
    // gives MRDCommonInterface3001Subtype300.
    EXPECT_EQ(reply->className(), "MRDCommonInterface3001Subtype" + std::to_string(op.subType));
    // The request went out with 0, so this value can only have come from the peer's reply.
    EXPECT_EQ(reply->subExtend(), F::kExtend);

    auto seen = net.peer.lastRequest(3001, op.subType);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->resultTag, op.resultTag);
    EXPECT_EQ(seen->subAttrs, op.subAttrs);
    // Tests this one bit of the received header word, not the whole word as the layout test does.
    EXPECT_EQ(seen->headerAttrs & 0x10, 0);
    EXPECT_EQ(seen->data, op.data);
  }
}

// Follows the fixture values through the connection and the parser into the getters. Requests may
// be sent without a record or list here, since only the replies are under test.
TEST_F(Alert3001Loopback, RepliesCarryThePeersValues) {
  auto send = [&](const Value& request) { return net.send(request); };

  auto r300 = send(R::makeRequestSubtype300(3001, "", "", "", "0", kToken, 26, 0, kVersion, Value(), 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype300>();
  ASSERT_TRUE(r300);
  EXPECT_EQ(r300->alertStatus(), 0);
  EXPECT_EQ(r300->currentAlerID(), F::kNewAlertId);

  auto r301 = send(R::makeRequestSubtype301(3001, "", "", "", "0", kToken, 26, 0, kVersion, Value(), 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype301>();
  ASSERT_TRUE(r301);
  // The peer answers 301 with status 1, the one status for which this class reads a message.
  EXPECT_EQ(r301->alertStatus(), 1);
  EXPECT_EQ(r301->alertRetVal(), F::kAlertMessage);

  auto r302 = send(R::makeRequestSubtype302(3001, "", "", "", "0", kToken, 26, 0, kVersion, 0, 20, 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype302>();
  ASSERT_TRUE(r302);
  EXPECT_EQ(r302->allCount(), 2);
  ASSERT_EQ(r302->recordItems().size(), 2u);
  EXPECT_EQ(r302->recordItems()[0]->alertType(), F::kHistoryType1);
  EXPECT_EQ(r302->recordItems()[0]->stockName(), F::kHistoryName1);
  EXPECT_EQ(r302->recordItems()[1]->stockCode(), F::kHistoryCode2);
  EXPECT_EQ(r302->recordItems()[1]->tipInfo(), F::kHistoryTip2);

  auto r303 = send(R::makeRequestSubtype303(3001, "", "", "", "0", kToken, 26, 0, kVersion, 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype303>();
  ASSERT_TRUE(r303);
  ASSERT_EQ(r303->recordItems().size(), 1u);
  const auto& check = *r303->recordItems()[0];
  EXPECT_EQ(check.alertID(), F::kCheckAlertId);
  // Comparing the six flags as one list shows all of them when one is wrong. Most neighbours
  // differ, so most swaps of two adjacent fields are noticed.
  EXPECT_EQ((std::vector<int>{check.priceHighValid(), check.priceLowValid(), check.RZFValid(), check.RDFValid(),
                              check.RHSValid(), check.showMine()}),
            (std::vector<int>{1, 0, 1, 0, 1, 1}));

  auto r307 = send(R::makeRequestSubtype307(3001, "", "", "", "0", kToken, 26, 0, kVersion, 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype307>();
  ASSERT_TRUE(r307);
  EXPECT_EQ(r307->recordCount(), 2);
  ASSERT_EQ(r307->recordItems().size(), 2u);
  const auto& a1 = *r307->recordItems()[0];
  EXPECT_EQ(a1.alertID(), F::kAlertId1);
  EXPECT_EQ(a1.stockCode(), F::kAlertCode1);
  EXPECT_EQ(a1.stockName(), F::kAlertName1);
  EXPECT_FLOAT_EQ(a1.fHighPrice(), F::kHigh1);
  EXPECT_FLOAT_EQ(a1.fLowPrice(), F::kLow1);
  EXPECT_FLOAT_EQ(a1.RZF(), F::kRzf1);
  EXPECT_FLOAT_EQ(a1.RDF(), F::kRdf1);
  EXPECT_FLOAT_EQ(a1.RHS(), F::kRhs1);
  // The three flags hold 1, 2 and 0, all different, so reading any of them from another's place
  // fails.
  EXPECT_EQ(a1.RZFValid(), 1);
  EXPECT_EQ(a1.RDFValid(), 2);
  EXPECT_EQ(a1.RHSValid(), 0);
  EXPECT_EQ(a1.vailidPeriod(), 3);
  EXPECT_EQ(a1.showMine(), 1);
  EXPECT_EQ(a1.bit(), 0);
  // The second record comes out right only if the first was read to its exact end. Its period and
  // bit differ from those of the first, so values carried over would show.
  const auto& a2 = *r307->recordItems()[1];
  EXPECT_EQ(a2.alertID(), F::kAlertId2);
  EXPECT_EQ(a2.stockName(), F::kAlertName2);
  EXPECT_EQ(a2.vailidPeriod(), 4);
  EXPECT_EQ(a2.bit(), 1);

  auto r312 = send(R::makeRequestSubtype312(3001, "", "", "", "0", kToken, 26, 0, kVersion, 0, 20, 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype312>();
  ASSERT_TRUE(r312);
  ASSERT_EQ(r312->recordItems().size(), 1u);
  EXPECT_EQ(r312->recordItems()[0]->pulicInfoID(), 4464);  // 70000, low 16 bits
  EXPECT_EQ(r312->recordItems()[0]->pulicInfType(), F::kPublicType);
  EXPECT_EQ(r312->recordItems()[0]->parame(), F::kPublicParam);
  EXPECT_EQ(r312->recordItems()[0]->pulicInf(), F::kPublicText);

  auto r315 = send(R::makeRequestSubtype315(3001, "", "", "", "0", kToken, 26, 0, kVersion, Value(), 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype315>();
  ASSERT_TRUE(r315);
  // Result 1 selects the error branch, which fills the number and text checked next.
  EXPECT_EQ(r315->result(), 1);
  EXPECT_EQ(r315->errorNum(), F::kErrorNum);
  EXPECT_EQ(r315->errorInfo(), F::kErrorInfo);

  auto r316 = send(R::makeRequestSubtype316(3001, "", "", "", "0", kToken, 26, 0, kVersion, 1, 2, 2, true))
                  .objectAs<MRDCommonInterface3001Subtype316>();
  ASSERT_TRUE(r316);
  EXPECT_EQ(r316->infoNum(), F::kInfoNum);

  auto r500 = send(R::makeRequestSubtype500(3001, "", "", "", "0", kToken, 26, 0, kVersion, 1, Value::array({1}), 0))
                  .objectAs<MRDCommonInterface3001Subtype500>();
  ASSERT_TRUE(r500);
  EXPECT_EQ(r500->result(), 1);
  EXPECT_EQ(r500->errorCode(), F::kRegisterError);
  EXPECT_EQ(r500->errorMsg(), F::kRegisterMessage);

  auto r518 = send(R::makeRequestSubtype518(3001, "quill", kToken, 26, 0, kVersion, 1, 0, 20, 1, 0))
                  .objectAs<MRDCommonInterface3001Subtype518>();
  ASSERT_TRUE(r518);
  // Result 0 means that entries follow; the 521 answer further down takes the error branch
  // instead.
  EXPECT_EQ(r518->result(), 0);
  ASSERT_EQ(r518->listData().size(), 2u);
  const auto& p = *r518->listData()[0];
  EXPECT_EQ(p.pd(), F::kPushPd);
  EXPECT_EQ(p.mt(), F::kPushMt);
  EXPECT_EQ(p.mst(), F::kPushMst);
  EXPECT_EQ(p.res(), F::kPushRes);
  EXPECT_EQ(p.md(), F::kPushMd);
  EXPECT_EQ(p.ct(), F::kPushCt);
  EXPECT_EQ(p.pt(), F::kPushPt);
  EXPECT_EQ(p.ud(), F::kPushUd);
  EXPECT_EQ(p.des(), F::kPushDes);
  EXPECT_EQ(p.extendDict().stringFor(F::kPushExpKey), F::kPushExpValue);
  // The second entry differs by one in mt, which proves that the entries keep the order in which
  // the peer sent them.
  EXPECT_EQ(r518->listData()[1]->mt(), F::kPushMt + 1);

  auto r521 = send(R::makeRequestSubtype521(3001, "quill", kToken, 26, 0, kVersion, Value::array({0}), 0, 20, 1, 0))
                  .objectAs<MRDCommonInterface3001Subtype521>();
  ASSERT_TRUE(r521);
  // The same signed low byte as in 518: a result byte of 0x80 reads as -128 and is followed by the
  // error code and text.
  EXPECT_EQ(r521->result(), -128);
  EXPECT_EQ(r521->errorCode(), F::kHistoryErrorCode);
  EXPECT_EQ(r521->errorMsg(), F::kHistoryErrorMsg);
}

TEST_F(Alert3001Loopback, ExtendWordTravelsInACircle) {
  // The first request carries 0; the reply's extend word lands in the application context and
  // the next request built from it carries that word back.
  auto build = [] {
    return R::makeRequestSubtype307(3001, "", "", "", "0", kToken, 26, YRKAppContext::sharedInstance().subExtend(),
                                    kVersion, 2, 2, true);
  };
  ASSERT_TRUE(net.send(build()).called);
  EXPECT_EQ(net.peer.lastRequest(3001, 307)->extend, 0);
  EXPECT_EQ(YRKAppContext::sharedInstance().subExtend(), F::kExtend);
  ASSERT_TRUE(net.send(build()).called);
  EXPECT_EQ(net.peer.lastRequest(3001, 307)->extend, F::kExtend);

  // A refusal (result byte 1) is a parse error and leaves the stored word alone.
  net.peer.setSubtypeAnswer(3001, 307, {.result = 1, .extend = 5});
  test::SubInterfaceCall refused = net.send(build());
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->code(), 99903);
  EXPECT_EQ(YRKAppContext::sharedInstance().subExtend(), F::kExtend);
}

// Sends a record parsed from fixture bytes through the archiver and back, then compares number,
// text, float and flag fields of the copy.
TEST(Alert3001Reply, CurrentAlertRecordSurvivesArchiving) {
  registerAlertSubInterfaceClasses();
  auto list = replyOf<MRDCommonInterface3001Subtype307>(307, F::replyData(3001, 307));
  ASSERT_TRUE(list);
  ASSERT_FALSE(list->recordItems().empty());
  // Only a reference into the list, so list has to stay alive until the last comparison.
  const SubTypeCurrentAlertDataItem& original = *list->recordItems()[0];
  std::string error;
  const Bytes archived = fnd::archivedData(original, &error);
  ASSERT_FALSE(archived.empty()) << error;
  // The unarchiver returns a general object; the cast gives null if nothing was restored or if the
  // class is a different one, and the next line catches both.
  auto copy = std::dynamic_pointer_cast<SubTypeCurrentAlertDataItem>(fnd::unarchiveObject(archived, &error));
  ASSERT_TRUE(copy) << error;
  EXPECT_EQ(copy->alertID(), original.alertID());
  EXPECT_EQ(copy->stockName(), original.stockName());
  EXPECT_FLOAT_EQ(copy->fLowPrice(), original.fLowPrice());
  EXPECT_FLOAT_EQ(copy->RDF(), original.RDF());
  EXPECT_EQ(copy->RDFValid(), original.RDFValid());
  EXPECT_EQ(copy->vailidPeriod(), original.vailidPeriod());
  EXPECT_EQ(copy->showMine(), original.showMine());
}

}  // namespace YRKMarketDataSubInterNo3001_test

// The self-stock cloud interface (3003): request bytes of every operation (the reversed code
// list, 110's field order), every reply class from hand-made data and from the loopback peer,
// and replies cut short.
#include "YRKMarketDataSubInterNo3003.h"

#include "MRDCommonInterface3003Subtype101.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAlerts.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterTestSupport.h"

#include <gtest/gtest.h>

namespace YRKMarketDataSubInterNo3003_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::AlertPeerFixtures;
using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfaceRequest;
using W = quillon::peers::SubInterfaceFieldWriter;
using namespace yrk;
using R = YRKMarketDataSubInterNo3003;
using F = AlertPeerFixtures;

// Reads a built request back through the peer's own parser: "reqType" becomes the packet type and
// "ReqNSData" its body, so the layout tests compare decoded fields and not a second run of the
// builder.
SubInterfaceRequest itemOf(const Value& request) {
  quillon::peers::MarketPacket packet;
  packet.type = static_cast<int16_t>(request.intFor("reqType"));
  packet.body = request["ReqNSData"].bytes();
  return SubInterfacePeer::parseRequest(packet);
}

// One built request with what the peer should find in it. `data` holds just the bytes behind the
// 6-byte item header, without the result tag and the header itself.
struct Op {
  std::string name;
  Value request;
  int16_t subType;
  Bytes data;
};

// Builds the table shared by the layout test and the loopback test. The loopback test also picks
// rows by position (2, 4, 5 and 7), so a new row belongs at the end; one put in the middle would
// send the wrong subtype there.
std::vector<Op> operations() {
  // Two different codes make the reversal visible: given as SH600000, SZ000001, they are expected
  // as the count 2, then SZ000001, then SH600000.
  const Value codes = Value::array({"SH600000", "SZ000001"});
  return {
      {"101", R::makeRequestSubtype101("u", "p", 1, 2, 3, 0, codes, 2, 0, true), 101,
       W().str("u").str("p").i8(1).i8(2).i8(3).i8(0).i16(2).str("SZ000001").str("SH600000").take()},
      {"102", R::makeRequestSubtype102("u", "p", 1, 2, 0x0102030405060708ULL, 2, 0, true), 102,
       W().str("u").str("p").i8(1).i8(2).i64(0x0102030405060708LL).take()},
      {"105 add", R::makeRequestSubtype105("u", "p", 1, "tok", "tok", 26, "T1", "", 1, 1, 0, codes, 2, 0, true), 105,
       W().str("u").str("p").str("tok").str("tok").i8(26).str("T1").str("").i8(1).i8(1).i8(1).i8(0).i16(2)
           .str("SZ000001").str("SH600000").take()},
      {"105 no list", R::makeRequestSubtype105("", "", 1, "tok", "tok", 26, "T1", "", 1, 1, 2, Value(), 2, 0, true), 105,
       W().str("").str("").str("tok").str("tok").i8(26).str("T1").str("").i8(1).i8(1).i8(1).i8(2).i16(0).take()},
      {"106", R::makeRequestSubtype106("u", "p", "tok", "tok", 26, 1, 1, 9, 2, 0, true), 106,
       W().str("u").str("p").str("tok").str("tok").i8(26).i8(1).i8(1).i64(9).take()},
      // 110: operation, then the group count only for operation 0, then virudId before classId.
      {"110 whole list", R::makeRequestSubtype110("u", "tok", 26, "T1", 2, 1, 1, 1, codes, 2, 0, true), 110,
       W().str("u").str("tok").i8(26).str("T1").i8(2).i8(0).i8(1).i8(1).i16(2).str("SZ000001").str("SH600000").take()},
      {"110 add", R::makeRequestSubtype110("u", "tok", 26, "T1", 0, 3, 2, 1, Value::array(), 2, 0, true), 110,
       W().str("u").str("tok").i8(26).str("T1").i8(0).i8(1).i8(2).i8(3).i16(0).take()},
      {"111", R::makeRequestSubtype111("tok", 2, 2, true), 111, W().str("tok").take()},
      // With a session token: one more string after the codes.
      {"110 token", R::makeRequestSubtype110("u", "tok", 26, "T1", 1, 1, 1, 1, codes, 2, 0, true, "st"), 110,
       W().str("u").str("tok").i8(26).str("T1").i8(1).i8(0).i8(1).i8(1).i16(2).str("SZ000001").str("SH600000")
           .str("st").take()},
  };
}

// Parses hand-made reply data the way a real reply is parsed and returns it as a `T`. Registration
// comes first because the parser has to find the reply class. The first byte of the body is left
// off, since the parser wants data that starts with the int16 subtype.
template <class T>
std::shared_ptr<T> replyOf(int16_t subType, const Bytes& data) {
  registerAlertSubInterfaceClasses();
  const Bytes body = SubInterfacePeer::makeReplyBody(3003, subType, data);
  return YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(Bytes(body.begin() + 1, body.end()), 3003)
      .objectAs<T>();
}

TEST(Cloud3003Request, HandMadeBytes) {
  // 110 with operation 2: after the client id 02 00 01 01; with operation 0: 00 01 01 01.
  const Bytes whole = R::makeRequestSubtype110("", "", 26, "", 2, 1, 1, 1, Value(), 2, 0, true)["ReqNSData"].bytes();
  // The length 13 adds up as 2 + 2 for the empty name and mac, 1 for the platform 26 (0x1A), 2 for
  // the empty client id, 4 for the one-byte fields and 2 for the code count. Integers are low byte
  // first, and an absent code list still writes its count of 0.
  EXPECT_EQ(whole, (Bytes{0x02, 0x6E, 0x00, 0x00, 0x00, 0x0D, 0x00,  // tag, 110, attrs, length 13
                          0x00, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00,  // name, mac, 26, client id
                          0x02, 0x00, 0x01, 0x01, 0x00, 0x00}));     // op, 0, virudId, classId, no codes
  const Bytes add = R::makeRequestSubtype110("", "", 26, "", 0, 1, 1, 1, Value(), 2, 0, true)["ReqNSData"].bytes();
  // Offset 14 is 1 tag byte, 6 header bytes and 7 bytes for name, mac, platform and client id. The
  // second byte is now virudNum (1), where operation 2 wrote 0. Both ids are 1 here; the "110 add"
  // row shows their order with virudId 2 before classId 3.
  EXPECT_EQ(Bytes(add.begin() + 14, add.begin() + 18), (Bytes{0x00, 0x01, 0x01, 0x01}));

  // 111 with request tag 2: exactly one string.
  const Value unbind = R::makeRequestSubtype111("ab", 2, 2, true);
  // 0x6F is 111, and the length 4 is the 2-byte count plus "ab". The leading 0x02 is the result
  // tag; the request tag, also 2 here, is kept in the record's "ReqTag" and adds no byte to the
  // body.
  EXPECT_EQ(unbind["ReqNSData"].bytes(), (Bytes{0x02, 0x6F, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 'a', 'b'}));
  EXPECT_EQ(unbind.intFor("ReqTag"), 2);
}

TEST(Cloud3003Request, EveryOperationLayout) {
  for (const Op& op : operations()) {
    // Names the row in the failure output, as the checks below are the same for every row.
    SCOPED_TRACE(op.name);
    EXPECT_EQ(op.request.intFor("reqType"), 3003);
    EXPECT_EQ(op.request.intFor("ReqHeaderAttrs"), 0);
    const SubInterfaceRequest item = itemOf(op.request);
    // Every row of the table passes 2 as its result tag, so one constant serves them all.
    EXPECT_EQ(item.resultTag, 2);
    EXPECT_EQ(item.subType, op.subType);
    EXPECT_EQ(item.subAttrs, 0);
    EXPECT_FALSE(item.extend);
    // The length written in the header must match the bytes that really follow it, as a reader
    // uses it to find the end of the item.
    EXPECT_EQ(item.dataLength, static_cast<int16_t>(item.data.size()));
    EXPECT_EQ(item.data, op.data);
  }
}

TEST(Cloud3003Reply, GroupsAndFailures) {
  // Two groups: only virudID 1's codes are kept; the header fields hold the last group's.
  auto sync = replyOf<MRDCommonInterface3003Subtype110>(110, F::replyData(3003, 110));
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->num(), 2);
  ASSERT_TRUE(sync->stkCodesData());
  EXPECT_EQ(*sync->stkCodesData(), (std::vector<std::string>{F::kCode1, F::kCode2, F::kCode3}));
  EXPECT_EQ(sync->virudID(), 2);
  EXPECT_EQ(sync->version(), F::kVersion2);
  EXPECT_EQ(sync->virudName(), F::kVirudName2);

  // A non-zero result ends the reply: no group count, no list at all.
  auto failed = replyOf<MRDCommonInterface3003Subtype110>(110, W().i8(1).i8(2).take());
  // The data is result 1 followed by a byte 2. That 2 stands where the group count would be and
  // must not be read as one, so num() stays 0.
  EXPECT_EQ(failed->result(), 1);
  EXPECT_EQ(failed->num(), 0);
  EXPECT_FALSE(failed->stkCodesData());
  auto failed106 = replyOf<MRDCommonInterface3003Subtype106>(106, W().i8(3).take());
  EXPECT_FALSE(failed106->stkCodesData());

  // A count of 0 gives an empty list, not an absent one.
  auto empty = replyOf<MRDCommonInterface3003Subtype106>(106, W().i8(0).i8(1).i8(1).i8(1).i64(5).str("n").u16(0).take());
  // The data is result 0, three one-byte fields of 1, version 5, the name "n" and the code count
  // 0. A caller can thus tell an empty watch list from a failed request, which has no list.
  ASSERT_TRUE(empty->stkCodesData());
  EXPECT_TRUE(empty->stkCodesData()->empty());
  EXPECT_EQ(empty->version(), 5u);

  // 101 reads like 105, from offset 6.
  for (int16_t s : {101, 105}) {
    // After result 0 come 4, 5 and 6, then eight 0xFF bytes. Read as an unsigned version, these
    // give UINT64_MAX, so a signed read would show up here.
    auto r = replyOf<MRDCommonInterface3003Data>(s, W().i8(0).i8(4).i8(5).i8(6).i64(-1).take());
    ASSERT_TRUE(r) << s;
    // Generic because the two reply classes are separate types; it collects the three fields in
    // the order they are sent.
    auto v = [&](auto p) { return std::vector<int64_t>{p->virudNum(), p->classID(), p->virudID()}; };
    if (s == 101) {
      auto p = std::dynamic_pointer_cast<MRDCommonInterface3003Subtype101>(r);
      EXPECT_EQ(v(p), (std::vector<int64_t>{4, 5, 6}));
      EXPECT_EQ(p->version(), UINT64_MAX);
    } else {
      auto p = std::dynamic_pointer_cast<MRDCommonInterface3003Subtype105>(r);
      EXPECT_EQ(v(p), (std::vector<int64_t>{4, 5, 6}));
      EXPECT_EQ(p->version(), UINT64_MAX);
    }
  }
}

// Cuts each known reply at every possible length, from no bytes up to the whole reply, and parses
// what is left.
TEST(Cloud3003Reply, RepliesCutShortNeverCrashAndNeverInventCodes) {
  registerAlertSubInterfaceClasses();
  for (int16_t s : F::subtypes(3003)) {
    const Bytes body = SubInterfacePeer::makeReplyBody(3003, s, F::replyData(3003, s));
    const Bytes ret(body.begin() + 1, body.end());
    for (size_t n = 0; n <= ret.size(); ++n) {
      auto obj = YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(Bytes(ret.begin(), ret.begin() + n), 3003)
                     .objectAs<MRDCommonSubInterfaceData>();
      // With fewer than 2 bytes the int16 subtype is incomplete, so no class can be chosen. For
      // lengths between 2 and the full size either outcome passes, as long as parsing returns.
      if (n < 2) {
        EXPECT_FALSE(obj) << s;
      }
      if (n == ret.size()) {
        EXPECT_TRUE(obj) << s;
      }
    }
  }
  // 127 groups each announcing 65535 codes, with no bytes behind them.
  auto hostile = replyOf<MRDCommonInterface3003Subtype110>(
      110, W().i8(0).i8(127).i8(1).i8(1).i64(0).str("").u16(65535).take());
  // The list exists because the result is 0, and it stays empty because the data ends right after
  // the first group's count. Codes that were announced but not sent must not turn into empty
  // entries.
  ASSERT_TRUE(hostile->stkCodesData());
  EXPECT_TRUE(hostile->stkCodesData()->empty());
}

// Runs the requests over a connection to a local peer. GoogleTest makes a new fixture object for
// each test, so no test sees another's recorded requests.
class Cloud3003Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed start is fatal here, and GoogleTest then skips the test body, so nothing is sent to
    // a peer that is not running.
    ASSERT_TRUE(net.start());
    quillon::peers::installAlertAnswers(net.peer);
    registerAlertSubInterfaceClasses();
  }
  test::SubInterfaceLoopback net;
};

// Sends each row of the table and checks both directions: the class the reply is parsed into, and
// the data bytes the peer received. The second half then looks at the contents of four replies.
TEST_F(Cloud3003Loopback, EveryRequestArrivesAsBuiltAndEveryReplyParses) {
  for (const Op& op : operations()) {
    SCOPED_TRACE(op.name);
    // Subtypes 105 and 110 occur in several rows. Without clearing, lastRequest could return the
    // request of an earlier row and hide one that never arrived.
    net.peer.clearRequests();
    test::SubInterfaceCall call = net.send(op.request);
    ASSERT_TRUE(call.called);
    EXPECT_FALSE(call.error);
    auto reply = call.objectAs<MRDCommonInterface3003Data>();
    ASSERT_TRUE(reply);
    // The class name ends in the subtype, for example "MRDCommonInterface3003Subtype105", so this
    // shows that the reply was matched to its own class and not just to the common base.
    EXPECT_EQ(reply->className(), "MRDCommonInterface3003Subtype" + std::to_string(op.subType));
    auto seen = net.peer.lastRequest(3003, op.subType);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->data, op.data);
  }

  // Row 2 is "105 add"; the rows used below are 4 ("106"), 5 ("110 whole list") and 7 ("111").
  auto r105 = net.send(operations()[2].request).objectAs<MRDCommonInterface3003Subtype105>();
  ASSERT_TRUE(r105);
  EXPECT_EQ(r105->result(), 0);
  EXPECT_EQ(r105->virudNum(), F::kVirudNum);
  EXPECT_EQ(r105->classID(), F::kClassId);
  EXPECT_EQ(r105->virudID(), F::kVirudId);
  EXPECT_EQ(r105->version(), F::kVersion);

  auto r106 = net.send(operations()[4].request).objectAs<MRDCommonInterface3003Subtype106>();
  ASSERT_TRUE(r106);
  EXPECT_EQ(r106->virudName(), F::kVirudName);
  ASSERT_TRUE(r106->stkCodesData());
  // Compares the order as well as the contents of the parsed codes.
  EXPECT_EQ(*r106->stkCodesData(), (std::vector<std::string>{F::kCode1, F::kCode2}));

  auto r110 = net.send(operations()[5].request).objectAs<MRDCommonInterface3003Subtype110>();
  ASSERT_TRUE(r110);
  ASSERT_TRUE(r110->stkCodesData());
  EXPECT_EQ(r110->stkCodesData()->size(), 3u);

  auto r111 = net.send(operations()[7].request).objectAs<MRDCommonInterface3003Subtype111>();
  ASSERT_TRUE(r111);
  EXPECT_EQ(r111->result(), 0);
}

}  // namespace YRKMarketDataSubInterNo3003_test

// The account services (2972): request bytes of every operation, the same requests through the
// loopback market server and the sub-interface peer, and every reply class read field by field
// from the peer's answers; the log-in permission list, the JSON replies' defaults and the
// device log-in's sealed block.
#include "MRDCommonInterface2972Subtype.h"

#include "AESCrypt.h"
#include "DLCommonFunc.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "MD5Encoding.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAccount.h"
#include "UserPowerItem.h"
#include "YRKMarketDataSubInterNo2972.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterAccountKeys.h"
#include "YRKSubInterTestSupport.h"
#include "YRKSubInterfaceReplyClasses.h"

#include <gtest/gtest.h>

namespace YRKSubInterAccount2972_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::AccountPeerFixtures;
using quillon::peers::SubInterfaceFieldReader;
using W = quillon::peers::SubInterfaceFieldWriter;
using namespace yrk;
using R = YRKMarketDataSubInterNo2972;

// AES-128 takes a 16-byte key. The StableKey and the peer's fixtures must be given the same text,
// or sealed replies cannot be opened.
constexpr const char* kTestStableKey = "Qk7#m2Lp9vX4t8Za";  // a test key, 16 characters

// The bytes above 0x7F make sure that the password is carried as raw bytes and not as text. In
// Base64 they are "wQID9A==", the value the JSON operations expect.
const Bytes kPwd = {0xC1, 0x02, 0x03, 0xF4};
// Differs from kPwd in both length and content, so exchanging the old and new passwords of 127
// would change the bytes.
const Bytes kOld = {0x0A, 0x0B};

// Sets the stable key for one test and removes it afterwards.
struct StableKey {
  // Writes to the process-wide defaults, so the object has to live for as long as requests are
  // sealed or replies are opened.
  explicit StableKey(const std::string& key) {
    fnd::UserDefaults::standard().setString(key, YRKSubInterAccountKeys::kStableKeyDefaultsKey);
  }
  // Runs even when an ASSERT leaves the test early. It removes the key and does not restore an
  // earlier one, so two of these should not be nested.
  ~StableKey() { fnd::UserDefaults::standard().removeObjectForKey(YRKSubInterAccountKeys::kStableKeyDefaultsKey); }
};

// One row of the operation table: a request already built, and what its outer record and item
// bytes should hold.
struct Op {
  // Also steers a check: a name containing "param" means that the request must carry "ReqParam".
  std::string name;
  Value request;
  int16_t subType;
  Bytes data;           // expected data after the item header; empty + jsonCheck for JSON blocks
  int16_t headerAttrs = 0;
  // The defaults here and for reqTag fit the 2 and 0 that nearly every row passes; row 111 passes
  // request tag 1 and so spells out its last three fields.
  int8_t resultTag = 2;
  int64_t reqTag = 0;
};

// Used by both the layout test and the loopback test, so a row added here is checked in both and
// needs an answer from the peer as well. It is built without a stable key, which is why the sealed
// operation 163 is not in it.
std::vector<Op> operations() {
  // Travels beside the item bytes, not in them: "125" and "125 param" expect the same data.
  const Value param = Value::dictionary({{"from", "test"}});
  // Verification codes are passed as text but sent as 32-bit integers: "654321" in row 120 becomes
  // i32(654321). Texts and blocks both start with a 16-bit length.
  return {
      {"108", R::makeRequestSubType108("u1", kPwd, 2, 0, true), 108, W().str("u1").blk(kPwd).take()},
      {"111", R::makeRequestSubType111(3, "13800138000", 2, 1, true), 111, W().i8(3).str("13800138000").take(), 0, 2, 1},
      {"120", R::makeRequestSubType120("13800138000", "654321", "u1", kPwd, 2, 0, true), 120,
       W().i32(654321).str("13800138000").str("u1").blk(kPwd).take()},
      {"121", R::makeRequestSubType122PwdResultTagReqTagIsParserRspdata("u1", kPwd, 2, 0, true), 121,
       W().str("u1").blk(kPwd).take()},
      {"122",
       R::makeRequestSubType122PwdProductIdAmountOrderIdProductNameProductDescResultTagReqTagIsParserRspdata(
           "u1", "p", "P1", "9.9", "O1", "名", "描述", 2, 0, true),
       122, W().str("u1").str("p").str("P1").str("9.9").str("O1").str("名").str("描述").take()},
      {"124", R::makeRequestSubType124("u1", "p", "P1", "9.9", "名", "Y1", 2, 0, true), 124,
       W().str("u1").str("p").str("P1").str("9.9").str("名").str("Y1").take()},
      {"125", R::makeRequestSubType125ResultTagReqTagIsParserRspdata(0, 2, 0, true), 125, W().i32(0).take()},
      {"126", R::makeRequestSubType126("u1", kPwd, 2, 0, true), 126, W().str("u1").blk(kPwd).take()},
      {"127", R::makeRequestSubType127("u1", kOld, kPwd, 2, 0, true), 127, W().str("u1").blk(kOld).blk(kPwd).take()},
      {"128", R::makeRequestSubType128("u1", kPwd, "lt", 2, 0, true), 128, W().str("u1").blk(kPwd).str("lt").take()},
      {"129", R::makeRequestSubType129("u1", kPwd, "13800138000", "1234", 1, 2, 0, true), 129,
       W().str("u1").blk(kPwd).str("13800138000").i32(1234).i8(1).take()},
      {"130", R::makeRequestSubType130("u1", kPwd, "", "{}", 2, 0, true), 130,
       W().str("u1").blk(kPwd).i8(0).str("{}").take()},
      {"131", R::makeRequestSubType131("u1", kPwd, "P1", "1.00", "币", 2, 0, true), 131,
       W().str("u1").blk(kPwd).str("P1").str("1.00").str("币").take()},
      {"136", R::makeRequestSubType136("u1", kPwd, "P2", "2.00", "币", 2, 0, true), 136,
       W().str("u1").blk(kPwd).str("P2").str("2.00").str("币").take()},
      {"137", R::makeRequestSubType137("mobile", "13800138000", 2, 0, true), 137,
       W().str("mobile").str("13800138000").take()},
      {"138", R::makeRequestSubType138("u1", kPwd, "a", 2, 0, true), 138, W().str("u1").blk(kPwd).str("a").take()},
      // The user name is not sent; phone, code, then the password block.
      {"139", R::makeRequestSubType139("u1", kPwd, "13800138000", "777", 2, 0, true), 139,
       W().str("13800138000").i32(777).blk(kPwd).take()},
      {"140", R::makeRequestSubType140("x", 2, 0, true), 140, W().str("x").take()},
      {"141", R::makeRequestSubType141PwdResultTagReqTagIsParserRspdata("u1", kPwd, 2, 0, true), 141,
       W().str("u1").blk(kPwd).take()},
      {"142", R::makeRequestSubType142("u1", kPwd, "新名", 2, 0, true), 142,
       W().str("u1").blk(kPwd).str("新名").take()},
      {"143", R::makeRequestSubType143("u1", 2, 0, true), 143, W().str("u1").take()},
      {"144", R::makeRequestSubType144("y", 2, 0, true), 144, W().str("y").take()},
      {"147", R::makeRequestSubType147("13800138000", 2, 0, true), 147, W().str("13800138000").take()},
      // Password block first, then the bind value.
      {"148", R::makeRequestSubType148("13800138000", kPwd, 2, 0, true), 148,
       W().blk(kPwd).str("13800138000").take()},
      {"149", R::makeRequestSubType149("13800138000", kPwd, 2, 0, true), 149,
       W().blk(kPwd).str("13800138000").take()},
      {"151", R::makeRequestSubType151("u1", kPwd, 3600, 2, 0, true), 151,
       W().str("u1").blk(kPwd).i32(3600).take()},
      {"155", R::makeRequestSubType155("u1", kPwd, "a", 2, 0, true), 155, W().str("u1").blk(kPwd).str("a").take()},
      {"156", R::makeRequestSubType156(2, 0, true), 156, {}},
      {"20000", R::makeRequestSubType20000({0x01, 0x02}, 2, 0, true), 20000, W().blk(Bytes{0x01, 0x02}).take()},
      {"125 param", R::makeRequestSubType125ResultTagParamReqTagIsParserRspdata(0, 2, param, 0, true), 125,
       W().i32(0).take()},
      {"141 param", R::makeRequestSubType141PwdParamResultTagReqTagIsParserRspdata("u1", kPwd, param, 2, 0, true), 141,
       W().str("u1").blk(kPwd).take()},
  };
}

// The item of a request record: result tag, header, data.
struct Item {
  // The fields keep the order of the wire: one byte, then three 16-bit values, which makes a
  // header of 7 bytes. The length is kept apart from data so that the two can be compared.
  int8_t resultTag;
  int16_t subType, subAttrs, length;
  Bytes data;
};
Item itemOf(const Value& request) {
  const Bytes& b = request["ReqNSData"].bytes();
  Item item{};
  int32_t pos = 0;
  // Each read moves pos forward, so the order of these four calls is the layout itself.
  item.resultTag = DLCommonFunc::readByte(b, pos);
  item.subType = DLCommonFunc::readShort(b, pos);
  item.subAttrs = DLCommonFunc::readShort(b, pos);
  item.length = DLCommonFunc::readShort(b, pos);
  // With fewer than 7 bytes, begin() + 7 would lie past the end. An item that is only a header, as
  // for 156, leaves data empty.
  if (b.size() > 7) item.data.assign(b.begin() + 7, b.end());
  return item;
}

// The JSON object of a jblk at the start of `data`.
Value jsonOfBlock(const Bytes& data) {
  // The block is a length followed by the JSON text; the reader strips the length before the text
  // is parsed.
  SubInterfaceFieldReader reader(data);
  return fnd::json::parse(reader.blkText());
}

// Wraps the data in a subtype item and sends it through the real dispatcher, so header reading and
// the lookup by class name are covered too. The answer is null when no object of type T comes
// back; asking for the base class MRDCommonInterface2972Data lets one loop handle several
// subtypes.
template <class T>
std::shared_ptr<T> replyOf(int16_t subType, const Bytes& data) {
  // Without registration the lookup finds no class. Done on each call so that a test also works
  // when it is run alone.
  registerSubInterfaceReplyClasses();
  Value v = YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(
      YRKMarketDataSbuInterfaceBase::makeSubtypeItem(data, subType, 0), 2972);
  return v.objectAs<T>();
}

// The key goes to the fixtures for the sake of the sealed reply 163; opening that one also needs a
// StableKey with the same text alive in the test.
template <class T>
std::shared_ptr<T> fixtureReply(int16_t subType) {
  return replyOf<T>(subType, AccountPeerFixtures::replyData(2972, subType, kTestStableKey));
}

// Spells the bytes out literally, so these expectations do not lean on the field writer used by
// the table. Shorts are little-endian: 108 is 6C 00. The length 10 is 2 + 2 for the name and 2 + 4
// for the password.
TEST(Account2972Request, HandMadeBytes) {
  // 108: result tag 2, subtype 108, attrs 0, length 10, "u1", the password block.
  EXPECT_EQ(R::makeRequestSubType108("u1", kPwd, 2, 0, true)["ReqNSData"].bytes(),
            (Bytes{0x02, 0x6C, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x02, 0x00, 'u', '1', 0x04, 0x00, 0xC1, 0x02, 0x03, 0xF4}));
  // The two-field 122 operation writes subtype 121 (79 00); the seven-field one 122 (7A 00).
  const Bytes short122 = R::makeRequestSubType122PwdResultTagReqTagIsParserRspdata("", {}, 2, 0, true)["ReqNSData"].bytes();
  // Offsets 1 and 2 hold the subtype, just behind the one-byte result tag.
  EXPECT_EQ(Bytes(short122.begin() + 1, short122.begin() + 3), (Bytes{0x79, 0x00}));
  const Bytes long122 =
      R::makeRequestSubType122PwdProductIdAmountOrderIdProductNameProductDescResultTagReqTagIsParserRspdata(
          "", "", "", "", "", "", "", 2, 0, true)["ReqNSData"]
          .bytes();
  EXPECT_EQ(Bytes(long122.begin() + 1, long122.begin() + 3), (Bytes{0x7A, 0x00}));
  // 143 with no reply expected.
  Value silent = R::makeRequestSubType143("", 0, 0, false);
  // 0x8F is 143. An empty name still sends its two length bytes, so the item length is 2 and not
  // 0.
  EXPECT_EQ(silent["ReqNSData"].bytes(), (Bytes{0x00, 0x8F, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(silent.boolFor("isNoResponse"));
}

// Checks the entries of the outer record first, then takes the item apart and compares its bytes
// with the row.
TEST(Account2972Request, EveryOperationLayout) {
  for (const Op& op : operations()) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(op.request.intFor("reqType"), 2972);
    EXPECT_EQ(op.request.intFor("ReqHeaderAttrs"), op.headerAttrs);
    EXPECT_EQ(op.request.intFor("ReqTag"), op.reqTag);
    EXPECT_TRUE(op.request.boolFor("NeedParserRspData"));
    const Item item = itemOf(op.request);
    EXPECT_EQ(item.resultTag, op.resultTag);
    EXPECT_EQ(item.subType, op.subType);
    EXPECT_EQ(item.subAttrs, 0);
    // The length field counts the data alone, without the 7 header bytes.
    EXPECT_EQ(item.length, static_cast<int16_t>(item.data.size()));
    EXPECT_EQ(item.data, op.data);
    // Compared both ways: the param rows must have the key, and the plain rows must not.
    EXPECT_EQ(op.request.hasKey("ReqParam"), op.name.find("param") != std::string::npos);
  }
}

// These operations send one block of JSON. Parsed values are compared and not text, so the spacing
// of the JSON does not matter.
TEST(Account2972Request, JsonOperations) {
  // 145: the activity's fixed numbers travel as JSON numbers.
  Item item = itemOf(R::makeRequestSubType145("u1", "dev-1", "13800138000", 2, 0, true));
  EXPECT_EQ(item.subType, 145);
  Value obj = jsonOfBlock(item.data);
  EXPECT_EQ(obj, fnd::json::parse(R"({"UserName":"u1","DeviceId":"dev-1","Mobile":"13800138000",
                                      "ActivitySource":5,"ActivityId":1,"CloudType":7,"ReasonID":203})"));

  // 167, 168, 170 and the generic form: result tag 2, request tag 0, Base64 of the blocks.
  struct Case {
    Value request;
    int16_t subType;
    Value expected;
  };
  // Encodes to "/wAQ". The zero in the middle would cut the value short if it were treated as a C
  // string.
  const Bytes channel = {0xFF, 0x00, 0x10};
  // "uname" deliberately collides with the name argument "u1". The expected result holds "other",
  // so the entries of info win, and "extra" is added beside them.
  const Value info = Value::dictionary({{"uname", "other"}, {"extra", 1}});
  // Empty credentials still produce both keys with empty texts, and an absent info, as in the 171
  // case, adds nothing.
  for (const Case& c : std::vector<Case>{
           {R::makeRequestSubType167("u1", kPwd), 167, fnd::json::parse(R"({"uname":"u1","password":"wQID9A=="})")},
           {R::makeRequestSubType167("", {}), 167, fnd::json::parse(R"({"uname":"","password":""})")},
           {R::makeRequestSubType168("u1", kPwd, channel), 168,
            fnd::json::parse(R"({"uname":"u1","password":"wQID9A==","qudao_id":"/wAQ"})")},
           {R::makeRequestSubType170("u1", kPwd, info), 170,
            fnd::json::parse(R"({"uname":"other","password":"wQID9A==","extra":1})")},
           {R::makeRequestSubType(171, "u1", kPwd, Value()), 171,
            fnd::json::parse(R"({"uname":"u1","password":"wQID9A=="})")}}) {
    SCOPED_TRACE(c.subType);
    Item it = itemOf(c.request);
    EXPECT_EQ(it.resultTag, 2);
    EXPECT_EQ(it.subType, c.subType);
    EXPECT_EQ(c.request.intFor("ReqTag"), 0);
    EXPECT_EQ(c.request.intFor("ReqHeaderAttrs"), 0);
    EXPECT_TRUE(c.request.boolFor("NeedParserRspData"));
    EXPECT_EQ(jsonOfBlock(it.data), c.expected);
  }
}

// The block cannot be compared with fixed bytes here, so the test opens it again with the same key
// and compares the JSON inside.
TEST(Account2972Request, DeviceLoginIsSealedUnderTheConfiguredKey) {
  {
    // No key configured: nothing is built.
    fnd::UserDefaults::standard().removeObjectForKey(YRKSubInterAccountKeys::kStableKeyDefaultsKey);
    // Removing the default may still leave a key from elsewhere; the check for an absent request
    // applies only when there is none.
    if (YRKSubInterAccountKeys::aesStableKey().empty()) {
      EXPECT_TRUE(R::makeRequestSubType163WithApnsTokenAdvertiseId("tok", "ad").isAbsent());
    }
  }
  // Must exist before the next line, because the block is sealed while the request is being built.
  StableKey key(kTestStableKey);
  Value request = R::makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile("tok", "ad", "9876", "13800138000");
  EXPECT_EQ(request.intFor("ReqHeaderAttrs"), 16);
  EXPECT_EQ(request.intFor("ReqTag"), 0);
  Item item = itemOf(request);
  EXPECT_EQ(item.resultTag, 2);
  EXPECT_EQ(item.subType, 163);
  // The data is a 32-bit 0 followed by the sealed block; atEnd() below shows that nothing comes
  // after it.
  SubInterfaceFieldReader reader(item.data);
  EXPECT_EQ(reader.i32(), 0);
  const Bytes sealed = reader.blk();
  EXPECT_TRUE(reader.atEnd());
  // Nothing of the plain text shows in the block.
  EXPECT_EQ(std::string(sealed.begin(), sealed.end()).find("tok"), std::string::npos);
  auto plain = AESCrypt::AES128Decrypt(sealed, kTestStableKey);
  // A fatal check, since the next statement dereferences the result.
  ASSERT_TRUE(plain);
  // The object holds the MD5 text of the mobile number in place of the number. The verification
  // code stays a text here, unlike the 32-bit codes of the plain operations.
  EXPECT_EQ(fnd::json::parse(*plain),
            Value::dictionary({{"token", "tok"},
                               {"ad_id", "ad"},
                               {"mobile_md5", MD5Encoding::md5EncodingToString("13800138000")},
                               {"verify_code", "9876"}}));

  // The short form: empty code and mobile are left out; a text that is no mobile number goes
  // unchanged.
  EXPECT_EQ(R::deviceLoginObject("", "", "", ""), Value::dictionary({{"token", ""}, {"ad_id", ""}}));
  EXPECT_EQ(R::deviceLoginObject("t", "a", "", "abc")["mobile_md5"], Value("abc"));
}

// Gives each test a running loopback server whose peer already knows the account answers.
class Account2972Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running without a server.
    ASSERT_TRUE(net.start());
    quillon::peers::installAccountAnswers(net.peer, kTestStableKey);
  }
  // Declared before net, so it is set first and removed last: the key is in place for the whole
  // life of the loopback.
  StableKey key{kTestStableKey};
  test::SubInterfaceLoopback net;
};

// The full round trip: the request goes through the client to the peer, the peer's answer comes
// back through the dispatcher, and afterwards the peer's record of the request is compared with
// the row.
TEST_F(Account2972Loopback, EveryRequestArrivesAsBuiltAndEveryReplyParsesIntoItsClass) {
  std::vector<Op> ops = operations();
  // Can be built here because the fixture has set the key. Its data stays empty in the row, since
  // the sealed bytes are not compared.
  ops.push_back({"163", R::makeRequestSubType163WithApnsTokenAdvertiseId("tok", "ad"), 163, {}, 16});
  for (int16_t s : {145, 167, 168})
    ops.push_back({std::to_string(s),
                   s == 145 ? R::makeRequestSubType145("u", "d", "m", 2, 0, true)
                   : s == 167 ? R::makeRequestSubType167("u", kPwd)
                              : R::makeRequestSubType168("u", kPwd, kOld),
                   s, {}});
  for (const Op& op : ops) {
    SCOPED_TRACE(op.name);
    // Subtypes repeat in the list, as with "141" and "141 param". Without clearing, a request from
    // an earlier round could be taken for this one.
    net.peer.clearRequests();
    test::SubInterfaceCall call = net.send(op.request);
    ASSERT_TRUE(call.called);
    EXPECT_FALSE(call.error);
    // Read through the shared base class, because the concrete type changes with each row; the
    // class name below pins down the exact one.
    auto reply = call.objectAs<MRDCommonInterface2972Data>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), "MRDCommonInterface2972Subtype" + std::to_string(op.subType));
    EXPECT_EQ(reply->subType(), op.subType);

    auto seen = net.peer.lastRequest(2972, op.subType);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->resultTag, op.resultTag);
    EXPECT_EQ(seen->headerAttrs, op.headerAttrs);
    EXPECT_EQ(seen->subAttrs, 0);
    EXPECT_EQ(seen->dataLength, static_cast<int16_t>(seen->data.size()));
    // Empty data in a row means "not compared" for the JSON and sealed operations. 156 really
    // sends none, so it is named here to have its emptiness checked.
    if (!op.data.empty() || op.subType == 156) {
      EXPECT_EQ(seen->data, op.data);
    }
  }
}

// Neither case yields a typed object, but only the refusal reaches the caller as an error.
TEST_F(Account2972Loopback, RefusalIsAParseErrorAndAnUnknownSubtypeIsNoError) {
  // The data is an ordinary status byte, so the result byte 1 is what turns this reply into an
  // error.
  net.peer.setSubtypeAnswer(2972, 143, {.result = 1, .data = W().i8(0).take()});
  test::SubInterfaceCall refused = net.send(R::makeRequestSubType143("u1", 2, 0, true));
  ASSERT_TRUE(refused.called);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->code(), 99903);

  // The server answers a subtype without a reply class: no error, no typed object.
  net.peer.setSubtypeAnswer(2972, 140, {.data = W().i8(0).take(), .subType = 999});
  // 140 is asked and 999 is answered. The lookup follows the subtype in the reply, finds no
  // "MRDCommonInterface2972Subtype999", and the dispatch returns an absent value without raising
  // an error.
  test::SubInterfaceCall unknown = net.send(R::makeRequestSubType140("x", 2, 0, true));
  ASSERT_TRUE(unknown.called);
  EXPECT_FALSE(unknown.error);
  EXPECT_FALSE(unknown.objectAs<MRDCommonInterface2972Data>());
}

// Compares the getters with the constants from which the peer's fixtures build their replies, so a
// field read at the wrong place or in the wrong order shows up as a mismatch.
TEST(Account2972Reply, FieldsOfEveryClass) {
  using F = AccountPeerFixtures;
  // Needed by the sealed reply 163 further down.
  StableKey key(kTestStableKey);

  auto r108 = fixtureReply<MRDCommonInterface2972Subtype108>(108);
  ASSERT_TRUE(r108);
  EXPECT_EQ(r108->intergral(), F::kPoints);
  EXPECT_EQ(r108->intergralLevel(), F::kLevel);

  // A lone status byte is enough for these. The point of the loop is that each subtype number
  // leads to its own class.
  for (int16_t s : {111, 120, 127, 140, 142, 143, 148}) {
    auto r = replyOf<MRDCommonInterface2972Data>(s, W().i8(2).take());
    ASSERT_TRUE(r) << s;
    EXPECT_EQ(r->className(), "MRDCommonInterface2972Subtype" + std::to_string(s));
  }
  EXPECT_EQ(replyOf<MRDCommonInterface2972Subtype143>(143, W().i8(2).take())->status(), 2);

  auto r121 = fixtureReply<MRDCommonInterface2972Subtype121>(121);
  EXPECT_EQ(r121->phoneNumber(), F::kMobile);
  // Three FF bytes are -1 as a signed 24-bit number; without sign extension they would read as
  // 16777215.
  EXPECT_EQ(r121->phoneId(), -1);  // FF FF FF

  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype122>(122)->orderNo(), F::kOrderNo);
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype124>(124)->yiLianXMLMsg(), F::kYiLianXml);

  auto r125 = fixtureReply<MRDCommonInterface2972Subtype125>(125);
  EXPECT_EQ(r125->keyId(), F::kKeyId);
  EXPECT_EQ(r125->keyContent(), F::kPublicKeyPem);

  auto r126 = fixtureReply<MRDCommonInterface2972Subtype126>(126);
  EXPECT_EQ(r126->rspMsg(), F::kRegisterMessage);
  EXPECT_EQ(r126->hvCoins(), F::kRegisterCoins);

  // The fixtures hold the user id as a number while the class hands out text, hence the
  // conversion.
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype128>(128)->userId(), std::to_string(F::kNumericUserId));
  for (int16_t s : {129, 137, 139, 149}) {
    // This loop checks only that an object is created; 137 and 149 have their user names read just
    // below.
    auto r = replyOf<MRDCommonInterface2972Data>(s, F::replyData(2972, s, ""));
    ASSERT_TRUE(r) << s;
  }
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype137>(137)->userName(), F::kUserName);
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype149>(149)->userName(), F::kUserName);
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype131>(131)->xmlStr(), F::kUnionPayXml);
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype138>(138)->realUserName(), F::kRealName);

  auto r136 = fixtureReply<MRDCommonInterface2972Subtype136>(136);
  EXPECT_EQ(r136->xmlStr(), F::kPaymentXml);
  EXPECT_EQ(r136->parserRespCode(), "0000");
  EXPECT_EQ(r136->parserXmlStr(), "支付成功");

  auto r141 = fixtureReply<MRDCommonInterface2972Subtype141>(141);
  EXPECT_EQ(r141->userId(), std::to_string(F::kNumericUserId));
  // The nickname is compared with the lottery name, the same pairing that reply 130 shows.
  EXPECT_EQ(r141->nickName(), F::kLotteryName);

  auto r147 = fixtureReply<MRDCommonInterface2972Subtype147>(147);
  EXPECT_EQ(r147->userName(), F::kUserName);
  EXPECT_EQ(r147->passWord(), F::kPasswordDigest);
  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype144>(144)->passWord(), F::kPasswordDigest);

  auto r145 = fixtureReply<MRDCommonInterface2972Subtype145>(145);
  // A value really read from the reply: without "Status" this class answers -1, as
  // JsonDefaultsAndBadInput shows.
  EXPECT_EQ(r145->status(), 0);
  EXPECT_EQ(r145->message(), F::kMessage);
  EXPECT_EQ(r145->userId(), F::kCloudUserId);
  EXPECT_EQ(r145->userName(), F::kUserName);
  EXPECT_EQ(r145->cloudIp(), F::kCloudIp);

  auto r146 = fixtureReply<MRDCommonInterface2972Subtype146>(146);
  // An empty history is an array with no entries, which is different from an absent value.
  EXPECT_TRUE(r146->prizeHistoryArray().isArray());
  EXPECT_EQ(r146->prizeHistoryArray().count(), 0u);

  auto r151 = fixtureReply<MRDCommonInterface2972Subtype151>(151);
  EXPECT_EQ(r151->type(), "browser");
  EXPECT_EQ(r151->result(), "0");
  EXPECT_EQ(r151->uname(), F::kUserName);
  EXPECT_EQ(r151->token(), F::kBrowserToken);

  auto r155 = fixtureReply<MRDCommonInterface2972Subtype155>(155);
  EXPECT_EQ(r155->status(), 0);
  EXPECT_EQ(r155->message(), F::kMessage);
  // The list is there because the fixture's reply is a success; a non-zero result byte leaves it
  // absent.
  EXPECT_EQ(r155->lumenCoinList().count(), 2u);

  auto r156 = fixtureReply<MRDCommonInterface2972Subtype156>(156);
  EXPECT_EQ(r156->lumenBeanDic().intFor("beans"), 10);

  auto r163 = fixtureReply<MRDCommonInterface2972Subtype163>(163);
  EXPECT_EQ(r163->status(), 0);
  EXPECT_EQ(r163->userName(), F::kUserName);
  EXPECT_EQ(r163->userPwd(), F::kPasswordDigest);
  EXPECT_EQ(r163->errorMsg(), F::kMessage);
  EXPECT_EQ(r163->hvCoins(), F::kDeviceCoins);

  auto r167 = fixtureReply<MRDCommonInterface2972Subtype167>(167);
  EXPECT_EQ(r167->status(), 0);
  EXPECT_EQ(r167->msg(), F::kMessage);
  // The balance is a floating-point value here, so it is compared with a tolerance of a few units
  // in the last place.
  EXPECT_DOUBLE_EQ(r167->hvCoins(), F::kCoinBalance);

  auto r168 = fixtureReply<MRDCommonInterface2972Subtype168>(168);
  EXPECT_EQ(r168->sig(), F::kSignature);
  EXPECT_DOUBLE_EQ(r168->expire(), F::kExpire);
  EXPECT_EQ(r168->identifier(), F::kIdentifier);
  EXPECT_EQ(r168->appId(), F::kAppId);
  EXPECT_EQ(r168->acc_type(), F::kAccountType);

  EXPECT_EQ(fixtureReply<MRDCommonInterface2972Subtype20000>(20000)->content(), F::kContent);
}

// Covers the permission mask, the date words handed out to it, and the JSON details that follow
// them in the same reply.
TEST(Account2972Reply, LogInPermissionsAndUserDetails) {
  using F = AccountPeerFixtures;
  auto r = fixtureReply<MRDCommonInterface2972Subtype130>(130);
  ASSERT_TRUE(r);
  // 5 is binary 101, so bits 0 and 2 are set. The list runs up to the highest set bit, which makes
  // three items.
  EXPECT_EQ(r->login_power(), 5);
  // Bits 0 and 2 take the two date words; position 1 gets date word 0.
  ASSERT_EQ(r->powerlist().count(), 3u);
  auto p0 = r->powerlist()[0].objectAs<UserPowerItem>();
  auto p1 = r->powerlist()[1].objectAs<UserPowerItem>();
  auto p2 = r->powerlist()[2].objectAs<UserPowerItem>();
  // The date words are used up in the order of the set bits: bit 0 takes the first, 2025/01/02,
  // and bit 2 takes the second, 2024/06/05.
  EXPECT_EQ(p0->getBegindateString(), "2025/01/02");
  EXPECT_EQ(p0->getEnddateString(), "2026/01/02");
  // The date word 0 of an unset position is printed as "--".
  EXPECT_EQ(p1->getBegindateString(), "--");
  EXPECT_EQ(p2->getBegindateString(), "2024/06/05");
  // The crossing: "nlotterid" -> userId, "lotterid" -> nickName.
  EXPECT_EQ(r->userId(), F::kLotteryUserId);
  EXPECT_EQ(r->nickName(), F::kLotteryName);
  EXPECT_EQ(r->realUserName(), F::kRealName);
  EXPECT_EQ(r->yrkNickName(), F::kNickName);
  EXPECT_EQ(r->mobleNumber(), F::kMobile);
  EXPECT_TRUE(r->isVip());
  EXPECT_EQ(r->vipInfo(), F::kVipInfo);
  EXPECT_EQ(r->activityUrl(), F::kActivityUrl);

  // Count 0: one item for position 0 with date word 0 (year 2000, month and day 0).
  auto none = replyOf<MRDCommonInterface2972Subtype130>(
      130, W().i8(0).i64(-1).u16(0).str(R"({"vuser":false,"vuserinfo":"gold"})").take());
  // The mask -1 has 64 bits set, yet a count of 0 gives a single item, so the list length depends
  // on the count as well as on the mask.
  ASSERT_EQ(none->powerlist().count(), 1u);
  auto only = none->powerlist()[0].objectAs<UserPowerItem>();
  // A year field of 0 reads as 2000, so the year alone does not show that a date is missing; the
  // month and day of 0 do.
  EXPECT_EQ(only->beginyear, 2000);
  EXPECT_EQ(only->beginmonth, 0);
  EXPECT_FALSE(none->isVip());
  EXPECT_EQ(none->vipInfo(), "");  // not a VIP: vuserinfo is ignored

  // Bit 63 with one date word: 64 items, the last one dated. Not JSON: empty details.
  auto high = replyOf<MRDCommonInterface2972Subtype130>(
      130, W().i8(0).i64(INT64_MIN).u16(1).i32(F::powerDate1()).str("not json").take());
  // INT64_MIN has only the sign bit set. Testing the mask with a signed comparison such as "> 0"
  // would miss it.
  ASSERT_EQ(high->powerlist().count(), 64u);
  // The one date word lands at index 63 and not at index 0, because unset bits do not use up a
  // word.
  EXPECT_EQ(high->powerlist()[63].objectAs<UserPowerItem>()->getBegindateString(), "2025/01/02");
  // Unreadable JSON costs only the text details; the power list read before it stays.
  EXPECT_EQ(high->realUserName(), "");
}

// The dispatcher returns the object whatever the parse said, so the values left by missing or
// broken input are what a caller will see. These cases pin them down.
TEST(Account2972Reply, JsonDefaultsAndBadInput) {
  // 145 without "Status" and "Message".
  auto r145 = replyOf<MRDCommonInterface2972Subtype145>(145, W().i8(0).str(R"({"BizData":{}})").take());
  // Differs from the 0 of the fixture's reply, so a missing status is not mistaken for that one.
  EXPECT_EQ(r145->status(), -1);
  EXPECT_EQ(r145->message(), "zad权限开通失败");
  // Valid JSON, but an array: there is no "Status" to find, so the default stays.
  EXPECT_EQ(replyOf<MRDCommonInterface2972Subtype145>(145, W().i8(0).str("[1]").take())->status(), -1);

  // 155 with a non-zero result byte: status and message, no list.
  auto r155 = replyOf<MRDCommonInterface2972Subtype155>(
      155, W().i8(1).str(R"({"Status":"4","Message":"m","BizData":{"list":[1]}})").take());
  // The status arrives as the text "4" and is read as a number.
  EXPECT_EQ(r155->status(), 4);
  EXPECT_EQ(r155->message(), "m");
  // The reply does contain a list with one entry, so an absent value shows that it was skipped and
  // not merely found empty.
  EXPECT_TRUE(r155->lumenCoinList().isAbsent());

  // JSON blocks that are no object, or are cut short, leave everything empty.
  for (const Bytes& data : {W().blk("oops").take(), W().blk("[]").take(), W().i16(50).raw({'{'}).take(), Bytes{}}) {
    // Of the four inputs, the third announces 50 bytes and brings one, and the last does not even
    // have a length.
    auto r167 = replyOf<MRDCommonInterface2972Subtype167>(167, data);
    ASSERT_TRUE(r167);
    // 167 starts from 0 where 145 starts from -1, so for this class the status alone does not
    // separate an unreadable block from the fixture's reply.
    EXPECT_EQ(r167->status(), 0);
    EXPECT_EQ(r167->msg(), "");
    auto r168 = replyOf<MRDCommonInterface2972Subtype168>(168, data);
    EXPECT_EQ(r168->sig(), "");
  }

  // 163 sealed under another key, or with no key configured: fields stay empty.
  const Bytes sealed = AccountPeerFixtures::replyData(2972, 163, "ZZZZZZZZZZZZZZZZ");
  {
    // Kept in an inner scope so that the key is removed before the same bytes are read a second
    // time below.
    StableKey key(kTestStableKey);
    auto wrongKey = replyOf<MRDCommonInterface2972Subtype163>(163, sealed);
    ASSERT_TRUE(wrongKey);
    // The object itself still arrives; only its fields stay at their defaults.
    EXPECT_EQ(wrongKey->userPwd(), "");
  }
  auto r = replyOf<MRDCommonInterface2972Subtype163>(163, sealed);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->userName(), "");

  // A short reply: the fields that are missing read 0 / empty.
  auto r126 = replyOf<MRDCommonInterface2972Subtype126>(126, W().i8(0).str("msg").take());
  // The fields are read in wire order, so the text in front of the cut is kept, and only the coin
  // count behind it falls back to 0.
  EXPECT_EQ(r126->rspMsg(), "msg");
  EXPECT_EQ(r126->hvCoins(), 0);
}

}  // namespace YRKSubInterAccount2972_test

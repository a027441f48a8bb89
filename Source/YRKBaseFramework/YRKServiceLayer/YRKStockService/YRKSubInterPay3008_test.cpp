// Payments (3008) and the vendor log-in (3009): request bytes, the round trip through the
// sub-interface peer, and the replies with the peer's values, JSON that does not parse and
// missing keys.
#include "MRDCommonInterface3008Subtype.h"

#include "DLCommonFunc.h"
#include "Foundation/Json.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAccount.h"
#include "YRKMarketDataSubInterNo3008.h"
#include "YRKMarketDataSubInterNo3009.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterTestSupport.h"
#include "YRKSubInterXmlReader.h"
#include "YRKSubInterfaceReplyClasses.h"

#include <gtest/gtest.h>

namespace YRKSubInterPay3008_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::AccountPeerFixtures;
using quillon::peers::SubInterfaceFieldReader;
using W = quillon::peers::SubInterfaceFieldWriter;
using namespace yrk;

const Bytes kPwd = {0xC1, 0x02, 0x03, 0xF4};  // Base64 "wQID9A=="

template <class T>
std::shared_ptr<T> replyOf(int64_t n, int16_t subType, const Bytes& data) {
  registerSubInterfaceReplyClasses();
  return YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(
             YRKMarketDataSbuInterfaceBase::makeSubtypeItem(data, subType, 0), n)
      .objectAs<T>();
}

Value jsonOfItem(const Value& request) {
  const Bytes& b = request["ReqNSData"].bytes();
  SubInterfaceFieldReader reader(Bytes(b.begin() + 7, b.end()));
  return fnd::json::parse(reader.blkText());
}

TEST(Pay3008Request, CommonPaymentAndVendorLogInBytes) {
  Value pay = YRKMarketDataSubInterNo3008::makeRequestSubType101("u1", kPwd, "att", 2, 0, true);
  EXPECT_EQ(pay.intFor("reqType"), 3008);
  EXPECT_EQ(pay.intFor("ReqHeaderAttrs"), 0);
  EXPECT_EQ(pay["ReqNSData"].bytes(),
            (Bytes{0x02, 0x65, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x02, 0x00, 'u', '1', 0x04, 0x00, 0xC1, 0x02, 0x03, 0xF4,
                   0x03, 0x00, 'a', 't', 't'}));

  Value vendor = YRKMarketDataSubInterNo3009::makeRequestSubType101(R"({"k":1})", 2, 0, true);
  EXPECT_EQ(vendor.intFor("reqType"), 3009);
  EXPECT_EQ(vendor["ReqNSData"].bytes(),
            (Bytes{0x02, 0x65, 0x00, 0x00, 0x00, 0x09, 0x00, 0x07, 0x00, '{', '"', 'k', '"', ':', '1', '}'}));
  EXPECT_EQ(YRKMarketDataSubInterNo3009::makeSendCommonSubtypeItemSubTypeSubAttrs({}, 101, 0),
            (Bytes{0x65, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(Pay3008Request, GenericJsonRequestAlwaysResultTagThreeAndRequestTagZero) {
  for (int32_t subType : {102, 103, 104}) {
    Value request = YRKMarketDataSubInterNo3008::makeRequestSubType(subType, "u1", kPwd, Value::dictionary());
    const Bytes& body = request["ReqNSData"].bytes();
    int32_t pos = 0;
    EXPECT_EQ(DLCommonFunc::readByte(body, pos), 3);
    EXPECT_EQ(DLCommonFunc::readShort(body, pos), subType);
    EXPECT_EQ(request.intFor("ReqTag"), 0);
    EXPECT_TRUE(request.boolFor("NeedParserRspData"));
    // Exactly "uname" and "password".
    EXPECT_EQ(jsonOfItem(request), fnd::json::parse(R"({"uname":"u1","password":"wQID9A=="})"));
  }
  // The caller's keys win over the user name; absent values go as empty text.
  Value merged = YRKMarketDataSubInterNo3008::makeRequestSubType(
      104, "u1", {}, Value::dictionary({{"uname", "payer"}, {"total_fee", 600}}));
  EXPECT_EQ(jsonOfItem(merged), fnd::json::parse(R"({"uname":"payer","password":"","total_fee":600})"));
}

TEST(Pay3008Reply, FieldsWithThePeersValues) {
  using F = AccountPeerFixtures;
  auto r101 = replyOf<MRDCommonInterface3008Subtype101>(3008, 101, F::replyData(3008, 101, ""));
  ASSERT_TRUE(r101);
  EXPECT_EQ(r101->status(), 0);
  EXPECT_EQ(r101->xmlStr(), F::kPaymentXml);
  EXPECT_EQ(r101->parserXmlStr(), "支付 成功");  // spaces kept here

  auto r102 = replyOf<MRDCommonInterface3008Subtype102>(3008, 102, F::replyData(3008, 102, ""));
  ASSERT_TRUE(r102);
  EXPECT_EQ(r102->result(), 0);
  EXPECT_EQ(r102->msg(), F::kMessage);
  EXPECT_EQ(r102->AliPacket(), Value(F::kAliPacket));

  auto r103 = replyOf<MRDCommonInterface3008Subtype103>(3008, 103, F::replyData(3008, 103, ""));
  EXPECT_TRUE(r103->resp().boolFor("valid"));

  auto r104 = replyOf<MRDCommonInterface3008Subtype104>(3008, 104, F::replyData(3008, 104, ""));
  EXPECT_EQ(r104->response(), Value("wx"));
  EXPECT_EQ(r104->prepay_id(), Value(F::kPrepayId));
  EXPECT_EQ(r104->nonce_str(), Value(F::kNonce));
  EXPECT_EQ(r104->timestamp(), Value(F::kTimestamp));
  EXPECT_EQ(r104->package(), Value(F::kPackage));
  EXPECT_EQ(r104->sign(), Value(F::kSign));

  auto r3009 = replyOf<MRDCommonInterface3009Subtype101>(3009, 101, F::replyData(3009, 101, ""));
  ASSERT_TRUE(r3009);
  EXPECT_EQ(r3009->status(), 0);
  EXPECT_EQ(r3009->realUserName(), F::kUserName);
  EXPECT_EQ(r3009->passwdMd5(), F::kPasswordDigest);
  EXPECT_TRUE(r3009->isNew());
  EXPECT_EQ(r3009->unionId(), F::kUnionId);
  EXPECT_EQ(r3009->vNickName(), F::kNickName);
  EXPECT_EQ(r3009->vAvatorPath(), F::kAvatarUrl);
  EXPECT_EQ(r3009->hvCoins(), F::kVendorCoins);
}

TEST(Pay3008Reply, BadJsonAndMissingKeys) {
  // A JSON text that does not parse: result 0 and msg empty, and no packet.
  auto bad = replyOf<MRDCommonInterface3008Subtype102>(3008, 102, W().blk("{not json").take());
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->result(), 0);
  EXPECT_EQ(bad->msg(), "");
  EXPECT_TRUE(bad->AliPacket().isNil());
  // A numeric text result is read through its integer value.
  EXPECT_EQ(replyOf<MRDCommonInterface3008Subtype103>(3008, 103, W().blk(R"({"result":"7"})").take())->result(), 7);

  // 3009 without "is_new" and "coins"; a numeric status.
  auto vendor = replyOf<MRDCommonInterface3009Subtype101>(3009, 101, W().str(R"({"status":2,"unionid":"x"})").take());
  ASSERT_TRUE(vendor);
  EXPECT_FALSE(vendor->isNew());
  EXPECT_EQ(vendor->hvCoins(), 0);
  EXPECT_EQ(vendor->status(), 2);
  EXPECT_EQ(vendor->unionId(), "x");

  // 3008/101 whose XML is broken: the text is kept, no description.
  auto xml = replyOf<MRDCommonInterface3008Subtype101>(3008, 101, W().i8(1).str("<upomp><respDesc>x</upomp>").take());
  EXPECT_EQ(xml->status(), 1);
  EXPECT_EQ(xml->parserXmlStr(), "");
}

TEST(Pay3008Xml, ReaderCases) {
  struct Case {
    std::string xml;
    std::optional<std::string> respDesc;
  };
  for (const Case& c : std::vector<Case>{
           {"<upomp><respDesc>a &amp; b &#x4E2D;</respDesc></upomp>", "a & b 中"},
           {"<?xml version=\"1.0\"?><!-- c --><upomp><respDesc><![CDATA[<raw>]]></respDesc></upomp>", "<raw>"},
           {"<upomp><respDesc>first</respDesc><respDesc>second</respDesc></upomp>", "first"},
           {"<upomp><respDesc/></upomp>", std::nullopt},
           {"<other><respDesc>x</respDesc></other>", std::nullopt},
           {"<upomp><respDesc>x</respDesc>", std::nullopt},
           {"<upomp><respDesc>x</respDesc></upomp>trailing<", std::nullopt},
           {"", std::nullopt},
           {std::string(10000, '<'), std::nullopt},
       }) {
    SCOPED_TRACE(c.xml.substr(0, 60));
    EXPECT_EQ(YRKSubInterXmlReader::childText(YRKSubInterXmlReader::dictionaryForXMLString(c.xml), "upomp", "respDesc"),
              c.respDesc);
  }
  // Deep nesting is refused rather than recursed into.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "<a>";
  EXPECT_EQ(YRKSubInterXmlReader::dictionaryForXMLString(deep).count(), 0u);
}

class Pay3008Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(net.start());
    quillon::peers::installAccountAnswers(net.peer, "");
  }
  test::SubInterfaceLoopback net;
};

TEST_F(Pay3008Loopback, RequestsArriveAsBuiltAndRepliesParse) {
  struct Case {
    Value request;
    int16_t type, subType;
    int8_t resultTag;
    std::string replyClass;
  };
  for (const Case& c : std::vector<Case>{
           {YRKMarketDataSubInterNo3008::makeRequestSubType101("u1", kPwd, "att", 2, 0, true), 3008, 101, 2,
            "MRDCommonInterface3008Subtype101"},
           {YRKMarketDataSubInterNo3008::makeRequestSubType(102, "u1", kPwd, Value::dictionary()), 3008, 102, 3,
            "MRDCommonInterface3008Subtype102"},
           {YRKMarketDataSubInterNo3008::makeRequestSubType(103, "u1", kPwd, Value::dictionary()), 3008, 103, 3,
            "MRDCommonInterface3008Subtype103"},
           {YRKMarketDataSubInterNo3008::makeRequestSubType(104, "u1", kPwd, Value::dictionary()), 3008, 104, 3,
            "MRDCommonInterface3008Subtype104"},
           {YRKMarketDataSubInterNo3009::makeRequestSubType101("{}", 2, 0, true), 3009, 101, 2,
            "MRDCommonInterface3009Subtype101"}}) {
    SCOPED_TRACE(c.replyClass);
    test::SubInterfaceCall call = net.send(c.request);
    ASSERT_TRUE(call.called);
    EXPECT_FALSE(call.error);
    auto reply = call.objectAs<MRDCommonSubInterfaceData>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), c.replyClass);
    auto seen = net.peer.lastRequest(c.type, c.subType);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->resultTag, c.resultTag);
    EXPECT_EQ(seen->headerAttrs, 0);
    const Bytes& body = c.request["ReqNSData"].bytes();
    EXPECT_EQ(seen->body, body);
  }
  auto vendor = net.send(YRKMarketDataSubInterNo3009::makeRequestSubType101("{}", 2, 0, true))
                    .objectAs<MRDCommonInterface3009Subtype101>();
  ASSERT_TRUE(vendor);
  EXPECT_EQ(vendor->unionId(), AccountPeerFixtures::kUnionId);
}

}  // namespace YRKSubInterPay3008_test

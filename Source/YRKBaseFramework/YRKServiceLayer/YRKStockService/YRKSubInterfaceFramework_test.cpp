// The sub-interface framework: item framing of requests, the request records, and the reply
// dispatch by class name (header readers, subtype classes, JSON parser forwarding, refusals and
// the cases that yield nothing).
#include "DLCommonFunc.h"
#include "MRDCommonSubInterfaceData.h"
#include "MRDPackageData2972.h"
#include "YRKAppContext.h"
#include "YRKMarketDataSbuInterfaceBase.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterfaceReplyClasses.h"

#include <gtest/gtest.h>

namespace YRKSubInterfaceFramework_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;

// A subtype class of the tests: an int32 and a string after the header.
class TestSubtypeReply : public MRDCommonSubInterfaceData {
  FND_CLASS(TestSubtypeReply)
 public:
  uint32_t parseFromData(const Bytes& data, uint32_t headerLen) override {
    headerLenArgument = headerLen;
    int32_t pos = getHeaderLenth(data);
    number = DLCommonFunc::readInt(data, pos);
    text = DLCommonFunc::readString(data, pos);
    return 1;
  }
  uint32_t headerLenArgument = 0;
  int32_t number = 0;
  std::string text;
};

// The same fields on top of the 2972 and 3001 header readers.
class Test2972Reply : public MRDCommonInterface2972Data {
  FND_CLASS(Test2972Reply)
 public:
  uint32_t parseFromData(const Bytes& data, uint32_t) override {
    int32_t pos = getHeaderLenth(data);
    number = DLCommonFunc::readInt(data, pos);
    text = DLCommonFunc::readString(data, pos);
    return 0;  // the dispatch delivers the object whatever the parse answers
  }
  int32_t number = 0;
  std::string text;
};
class Test3001Reply : public MRDCommonInterface3001Data {
  FND_CLASS(Test3001Reply)
 public:
  uint32_t parseFromData(const Bytes& data, uint32_t) override {
    int32_t pos = getHeaderLenth(data);
    number = DLCommonFunc::readInt(data, pos);
    return 1;
  }
  int32_t number = 0;
};

// A JSON parser standing in for the 3005 one: answers the data's size.
class TestJsonParser : public YRKMarketSubInterfaceDataParser {
  FND_CLASS(TestJsonParser)
 public:
  Value parseSubInterData(const Bytes& data, int64_t n) const override {
    return Value::dictionary({{"size", static_cast<long long>(data.size())}, {"n", static_cast<long long>(n)}});
  }
  std::string subInterDataType(const Bytes&, int64_t) const override { return "json"; }
};

Bytes fields(int32_t number, const std::string& text) {
  Bytes out;
  DLCommonFunc::writeIntNum(out, number);
  DLCommonFunc::writeString(out, text);
  return out;
}

// Return data: header (with extend for 3001) and the fields.
Bytes retData(int16_t subType, const Bytes& data, std::optional<int32_t> extend = std::nullopt) {
  return YRKMarketDataSbuInterfaceBase::makeSubtypeItem(data, subType, 0, extend);
}

class SubInterfaceDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    registerSubInterfaceReplyClasses(registry);
    registry.add<Test2972Reply, MRDCommonInterface2972Data>();
    registry.addAlias("MRDCommonInterface2972Subtype901", "Test2972Reply");
    registry.add<Test3001Reply, MRDCommonInterface3001Data>();
    registry.addAlias("MRDCommonInterface3001Subtype901", "Test3001Reply");
    registry.add<TestSubtypeReply, MRDCommonSubInterfaceData>();
    registry.addAlias("MRDCommonInterface3008Subtype77", "TestSubtypeReply");
  }
  Value dispatch(const Bytes& data, int64_t n) {
    return YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(data, n, registry);
  }
  fnd::ClassRegistry registry;
};

TEST(SubInterfaceRequest, ItemFraming) {
  // Empty data: exactly the 6-byte header.
  EXPECT_EQ(YRKMarketDataSbuInterfaceBase::makeSendCommonSubtypeItemSubTypeSubAttrs({}, 130, 0),
            (Bytes{0x82, 0x00, 0x00, 0x00, 0x00, 0x00}));
  // Subtype written as int16, attrs, length of the data, then the data.
  EXPECT_EQ(YRKMarketDataSbuInterfaceBase::makeSendCommonSubtypeItemSubTypeSubAttrs({0xAA, 0xBB}, 0x12345, -1),
            (Bytes{0x45, 0x23, 0xFF, 0xFF, 0x02, 0x00, 0xAA, 0xBB}));
  // The extend word follows the length and is not counted in it.
  EXPECT_EQ(YRKMarketDataSbuInterfaceBase::makeSubtypeItem({0x01}, 517, 1, 0x01020304),
            (Bytes{0x05, 0x02, 0x01, 0x00, 0x01, 0x00, 0x04, 0x03, 0x02, 0x01, 0x01}));
  // The base's extend form is a stub.
  EXPECT_FALSE(YRKMarketDataSbuInterfaceBase::makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend({0x01}, 1, 0, 5));
}

TEST(SubInterfaceRequest, RecordsOfTheAccountAndCommonWrappers) {
  const Value param = Value::dictionary({{"k", "v"}});
  Value account = YRKMarketDataSbuInterfaceBase::makeSubtypeRequest(2972, 143, {0x07}, 2, 5, true, 16, param);
  EXPECT_EQ(account.intFor("reqType"), 2972);
  EXPECT_EQ(account.intFor("ReqHeaderAttrs"), 16);
  EXPECT_EQ(account["ReqNSData"].bytes(), (Bytes{0x02, 0x8F, 0x00, 0x00, 0x00, 0x01, 0x00, 0x07}));
  EXPECT_FALSE(account.boolFor("isNoResponse"));
  EXPECT_EQ(account.intFor("ReqTag"), 5);
  EXPECT_TRUE(account.boolFor("NeedParserRspData"));
  EXPECT_EQ(account["ReqParam"], param);

  Value common = YRKMarketDataSbuInterfaceBase::makeSubtypeRequest(3008, 101, {}, 0, 0, false);
  EXPECT_EQ(common.intFor("reqType"), 3008);
  EXPECT_EQ(common["ReqNSData"].bytes(), (Bytes{0x00, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(common.boolFor("isNoResponse"));
  EXPECT_FALSE(common.hasKey("ReqParam"));
}

TEST(SubInterfaceRequest, TextFieldsAndIntegerTexts) {
  Bytes out;
  YRKMarketDataSbuInterfaceBase::writeText(out, std::string(40000, 'a'));
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readShort(out, pos), 32767);
  EXPECT_EQ(out.size(), 2u + 32767u);
  // A cut never splits a UTF-8 character: 3-byte characters, 32767 is a multiple of 3 plus 1.
  out.clear();
  std::string han;
  for (int i = 0; i < 11000; ++i) han += "汉";
  YRKMarketDataSbuInterfaceBase::writeText(out, han);
  pos = 0;
  EXPECT_EQ(DLCommonFunc::readShort(out, pos), 32766);

  for (auto [text, value] : std::vector<std::pair<std::string, int32_t>>{
           {"123456", 123456}, {" 42x", 42}, {"-7", -7}, {"", 0}, {"abc", 0}, {"99999999999", 2147483647}})
    EXPECT_EQ(YRKMarketDataSbuInterfaceBase::intValueOfText(text), value) << text;
}

TEST_F(SubInterfaceDispatch, SubtypeClassReadsItsFieldsAfterTheHeader) {
  auto reply = dispatch(retData(901, fields(77, "abc")), 2972).objectAs<Test2972Reply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->className(), "MRDCommonInterface2972Subtype901");
  EXPECT_EQ(reply->subType(), 901);
  EXPECT_EQ(reply->subDataLen(), 9);
  EXPECT_EQ(reply->subExtend(), 0);
  EXPECT_EQ(reply->number, 77);
  EXPECT_EQ(reply->text, "abc");
}

TEST_F(SubInterfaceDispatch, Interface3001HasATenByteHeaderWithTheExtendWord) {
  YRKAppContext::sharedInstance().setSubExtend(0);
  auto reply = dispatch(retData(901, fields(5, ""), 0x0A0B0C0D), 3001).objectAs<Test3001Reply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->subExtend(), 0x0A0B0C0D);
  EXPECT_EQ(reply->number, 5);
  EXPECT_EQ(YRKAppContext::sharedInstance().subExtend(), 0x0A0B0C0D);
  YRKAppContext::sharedInstance().setSubExtend(0);
}

TEST_F(SubInterfaceDispatch, HeaderLengthArgumentAndSharedHeaderLayouts) {
  // 3008 reads the 2972 header: the subtype object gets H = 6 and its header copied.
  auto reply = dispatch(retData(77, fields(1, "x")), 3008).objectAs<TestSubtypeReply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->headerLenArgument, 6u);
  EXPECT_EQ(reply->subType(), 77);
  // Its own getHeaderLenth is the base's (2): it reads from offset 2 (subtype attrs onwards).
  EXPECT_EQ(reply->number, 0x00070000);
}

TEST_F(SubInterfaceDispatch, NothingForUnknownInterfacesSubtypesAndEmptyData) {
  EXPECT_TRUE(dispatch(retData(999, {}), 2972).isAbsent());              // no subtype class
  EXPECT_TRUE(dispatch(retData(901, {}), 2955).isAbsent());              // no header reader
  EXPECT_TRUE(dispatch({}, 2972).isAbsent());                            // one-byte body: subtype 0
  EXPECT_TRUE(dispatch({0x85}, 2972).isAbsent());                        // half a header
  EXPECT_EQ(YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType(retData(130, {}), 2955, registry), "");
  EXPECT_EQ(YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType(retData(130, {}), 2972, registry),
            "130");
  EXPECT_EQ(YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType({}, 3009, registry), "0");
}

TEST_F(SubInterfaceDispatch, TruncatedDataGivesZeroAndEmptyFields) {
  Bytes data = retData(901, fields(77, "abc"));
  data.resize(8);  // the int32 is cut
  auto reply = dispatch(data, 2972).objectAs<Test2972Reply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->number, 0);
  EXPECT_EQ(reply->text, "");
}

TEST_F(SubInterfaceDispatch, JsonInterfacesGoToTheirParserClass) {
  registry.add<TestJsonParser, YRKMarketSubInterfaceDataParser>();
  registry.addAlias("YRKMarketSubInter3004Parser", "TestJsonParser");
  // Although MRDCommonInterface3004Data exists, the parser gets the data.
  Value out = dispatch(retData(901, {}), 3004);
  EXPECT_EQ(out.intFor("size"), 6);
  EXPECT_EQ(out.intFor("n"), 3004);
  EXPECT_EQ(YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType({}, 3004, registry), "json");
}

TEST_F(SubInterfaceDispatch, ContainerRefusalAndSuccess) {
  // The real container: result 1 is a failed parse and the dispatch yields nothing.
  Bytes packet = {0, 0, 0, 0, 0, 0, 0};  // a 7-byte header; only its length matters here
  Bytes refused = packet;
  refused.push_back(1);
  auto body = retData(901, fields(3, "r"));
  refused.insert(refused.end(), body.begin(), body.end());
  auto container = std::make_shared<MRDPackageData2972>();
  EXPECT_EQ(container->parseFromData(refused, 7), 0u);
  EXPECT_TRUE(YRKMarketSubInterfaceDataParser::makeResponseFromContainer(Value(container), 2972, registry).isAbsent());

  Bytes accepted = packet;
  accepted.push_back(2);
  accepted.insert(accepted.end(), body.begin(), body.end());
  EXPECT_EQ(container->parseFromData(accepted, 7), 1u);
  auto reply = YRKMarketSubInterfaceDataParser::makeResponseFromContainer(Value(container), 2972, registry)
                   .objectAs<Test2972Reply>();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->number, 3);

  // Only a result byte: no return data, nothing dispatched; not a container: nothing.
  Bytes bare = packet;
  bare.push_back(0);
  EXPECT_EQ(container->parseFromData(bare, 7), 1u);
  EXPECT_TRUE(YRKMarketSubInterfaceDataParser::makeResponseFromContainer(Value(container), 2972, registry).isAbsent());
  EXPECT_TRUE(YRKMarketSubInterfaceDataParser::makeResponseFromContainer(Value("x"), 2972, registry).isAbsent());
}

}  // namespace YRKSubInterfaceFramework_test

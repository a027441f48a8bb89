// The device-report interface (3000) and the coin interface (3007): request bytes of every
// operation (the device report's environment fields and header attrs, the statistics' terminal
// text, the gzip log), the reply classes from hand-made data and from the loopback peer, and
// replies cut short.
#include "YRKMarketDataSubInterNo3000.h"

#include "DLCommonFunc.h"
#include "MRDCommonInterface3000Subtype104.h"
#include "MRDCommonInterface3007Subtype101.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAlerts.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKAppContext.h"
#include "YRKApnsPushModule.h"
#include "YRKMarketDataSubInterNo3007.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterTestSupport.h"
#include "YRKUIThemeManger.h"
#include "subType103Item.h"

#include <gtest/gtest.h>

namespace YRKMarketDataSubInterNo3000_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::AlertPeerFixtures;
using quillon::peers::SubInterfaceFieldReader;
using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfaceRequest;
using W = quillon::peers::SubInterfaceFieldWriter;
using namespace yrk;
using D = YRKMarketDataSubInterNo3000;
using C = YRKMarketDataSubInterNo3007;
using F = AlertPeerFixtures;

SubInterfaceRequest itemOf(const Value& request) {
  quillon::peers::MarketPacket packet;
  packet.type = static_cast<int16_t>(request.intFor("reqType"));
  packet.attrs = static_cast<uint16_t>(request.intFor("ReqHeaderAttrs"));
  packet.body = request["ReqNSData"].bytes();
  return SubInterfacePeer::parseRequest(packet);
}

// Sets the push token and the device report's environment for one test.
struct Environment {
  explicit Environment(const std::string& token) {
    YRKApnsPushModule::sharedInstance().setDeviceToken(token);
    D::setDeviceReportEnvironmentSource([] {
      D::DeviceReportEnvironment env;
      env.inputChannelId = "ch9";
      env.deviceUnionId = "union-1";
      env.lightTheme = true;
      env.screenPixelWidth = 750;
      env.screenPixelHeight = 1334;
      return env;
    });
  }
  ~Environment() {
    YRKApnsPushModule::sharedInstance().setDeviceToken("");
    D::setDeviceReportEnvironmentSource(nullptr);
  }
};

Value usage() {
  auto a = std::make_shared<subType103Item>();
  a->setTime(93000);
  a->setStkCode("SH600000");
  a->setFuncId(12);
  a->setUsetimes(3);
  auto b = std::make_shared<subType103Item>();
  b->setTime(100501);
  b->setFuncId(-1);
  b->setUsetimes(40);
  return Value::array({Value(a), Value("not an item"), Value(b)});
}

Bytes usageData() { return W().i32(93000).str("SH600000").i16(12).i16(3).i32(100501).str("").i16(-1).i16(40).take(); }

Bytes deviceReportData(const std::string& mac) {
  return W().i32(0).str("quill").str("13800138000").str("CH1").str("T1").str("iPhone7+ios9.3").str("5.2.0").i32(2)
      .str(mac).str("0.0:0.0").str("ch9").str("").str("").str("union-1").i16(1).str("750*1334").take();
}

struct Op {
  std::string name;
  Value request;
  int16_t type, subType;
  Bytes data;
  int16_t headerAttrs = 0;
};

std::vector<Op> operations() {
  const Bytes pwd = {0x9A, 0x00, 0x7F};
  return {
      {"3000/103", D::makeRequestSubtype103("quill", "138", "CH1", "1735800000", 0, usage(), 2, 0, true), 3000, 103,
       W().str("quill").str("138").str("CH1&tok1").str("1735800000").i32(0).raw(usageData()).take()},
      {"3000/104", D::makeRequestSubtype104(0, "quill", "13800138000", "CH1", "T1", "iPhone7+ios9.3", "5.2.0", 2, "tok1", 2, 0, true),
       3000, 104, deviceReportData("tok1"), 16},
      {"3000/106", D::makeRequestSubtype106("quill", "138", "CH1", "1735800000", 7, usage(), 2, 0, true), 3000, 106,
       W().str("quill").str("138").str("CH1&tok1").str("1735800000").i32(7).raw(usageData()).take()},
      {"3007/101", C::makeRequestSubtype101("quill", pwd, R"({"imei":"tok1"})", 2, 0, true), 3007, 101,
       W().str("quill").blk(pwd).str(R"({"imei":"tok1"})").take()},
      {"3007/161", C::makeRequestSubtype161("quill", pwd, "100", "A001", 2, 0, true), 3007, 161,
       W().str("quill").blk(pwd).str("100").str("A001").take()},
  };
}

template <class T>
std::shared_ptr<T> replyOf(int16_t type, int16_t subType, const Bytes& data) {
  registerAlertSubInterfaceClasses();
  const Bytes body = SubInterfacePeer::makeReplyBody(type, subType, data);
  return YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(Bytes(body.begin() + 1, body.end()), type)
      .objectAs<T>();
}

TEST(DeviceLog3000Request, EveryOperationLayout) {
  Environment env("tok1");
  for (const Op& op : operations()) {
    SCOPED_TRACE(op.name);
    EXPECT_EQ(op.request.intFor("reqType"), op.type);
    EXPECT_EQ(op.request.intFor("ReqHeaderAttrs"), op.headerAttrs);
    EXPECT_EQ(op.request.intFor("ReqTag"), 0);
    const SubInterfaceRequest item = itemOf(op.request);
    EXPECT_EQ(item.resultTag, 2);
    EXPECT_EQ(item.subType, op.subType);
    EXPECT_EQ(item.subAttrs, 0);
    EXPECT_EQ(item.dataLength, static_cast<int16_t>(item.data.size()));
    EXPECT_EQ(item.data, op.data);
  }
}

TEST(DeviceLog3000Request, DeviceReportAndStatisticsEdges) {
  Environment env("");
  // A mac of 70 characters goes out as its first 64.
  const std::string mac(70, 'm');
  SubInterfaceRequest report = itemOf(D::makeRequestSubtype104(0, "quill", "13800138000", "CH1", "T1", "iPhone7+ios9.3",
                                                               "5.2.0", 2, mac, 2, 0, true));
  EXPECT_EQ(report.data, deviceReportData(std::string(64, 'm')));

  // Without a push token the terminal text ends in "&-"; an empty list ends after flowData.
  const Bytes hand = {0x02, 0x6A, 0x00, 0x00, 0x00, 0x11, 0x00,   // tag, 106, attrs, length 17
                      0x00, 0x00, 0x00, 0x00,                     // name, mobile
                      0x03, 0x00, '5', '&', '-',                  // "5&-"
                      0x02, 0x00, '4', '2',                       // curTime
                      0x00, 0x00, 0x00, 0x00};                    // flowData
  EXPECT_EQ(D::makeRequestSubtype106("", "", "5", "42", 0, Value::array(), 2, 0, true)["ReqNSData"].bytes(), hand);
}

// Without an installed source the report reads the application context's input channel and
// device id and the project's current theme.
TEST(DeviceLog3000Request, DeviceReportReadsTheApplicationContextAndTheme) {
  auto& context = YRKAppContext::sharedInstance();
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const std::string savedChannel = context.inputChannelId();
  const uint64_t savedTheme = themes.themeIndex();
  context.setInputChannelId("from-url");
  for (const auto& [themeIndex, flag] : {std::pair<uint64_t, int16_t>{1, 1}, {0, 0}}) {
    SCOPED_TRACE(themeIndex);
    themes.changeThemeWithIndex(themeIndex);
    const SubInterfaceRequest report =
        itemOf(D::makeRequestSubtype104(0, "quill", "138", "CH1", "T1", "iPhone", "5.2.0", 1, "mac", 2, 0, true));
    SubInterfaceFieldReader reader(report.data);
    reader.i32();
    for (int i = 0; i < 6; ++i) reader.str();
    reader.i32();
    reader.str();
    EXPECT_EQ(reader.str(), "0.0:0.0");
    EXPECT_EQ(reader.str(), "from-url");
    EXPECT_EQ(reader.str(), "");
    EXPECT_EQ(reader.str(), "");
    EXPECT_EQ(reader.str(), context.deviceUnionId());
    EXPECT_FALSE(context.deviceUnionId().empty());
    EXPECT_EQ(reader.i16(), flag);
  }
  themes.changeThemeWithIndex(savedTheme);
  context.setInputChannelId(savedChannel);
}

TEST(DeviceLog3000Request, LogUploadIsGzipped) {
  const std::string log = std::string("2925 send 7 bytes\n") + std::string(500, 'x') + "日志\n";
  const Value request = D::makeRequestSubtype105("CH1", "127.0.0.1:8000", log, 0, 0, false);
  EXPECT_TRUE(request.boolFor("isNoResponse"));
  EXPECT_FALSE(request.boolFor("NeedParserRspData"));
  EXPECT_EQ(request.intFor("ReqHeaderAttrs"), 0);
  SubInterfaceRequest item = itemOf(request);
  EXPECT_EQ(item.subType, 105);
  SubInterfaceFieldReader reader(item.data);
  EXPECT_EQ(reader.str(), "CH1");
  EXPECT_EQ(reader.str(), "127.0.0.1:8000");
  const uint16_t n = reader.u16();
  const Bytes zipped(item.data.begin() + static_cast<std::ptrdiff_t>(reader.position()), item.data.end());
  ASSERT_EQ(zipped.size(), n);
  ASSERT_GE(zipped.size(), 2u);
  EXPECT_EQ(zipped[0], 0x1F);  // gzip magic
  EXPECT_EQ(zipped[1], 0x8B);
  EXPECT_LT(zipped.size(), log.size());
  auto plain = DLCommonFunc::uncompressZippedData(zipped);
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), log);

  // An empty log: the count 0 and nothing behind it.
  SubInterfaceRequest empty = itemOf(D::makeRequestSubtype105("CH1", "h", "", 0, 0, false));
  EXPECT_EQ(empty.data, W().str("CH1").str("h").u16(0).take());
}

TEST(DeviceLog3000Reply, FieldsAndShortReplies) {
  EXPECT_EQ(replyOf<MRDCommonInterface3000Subtype104>(3000, 104, W().i8(1).take())->type(), 1);
  EXPECT_EQ(replyOf<MRDCommonInterface3000Subtype104>(3000, 104, {})->type(), 0);
  EXPECT_EQ(replyOf<MRDCommonInterface3000Subtype106>(3000, 106, W().str("t").take())->timestamp(), "t");
  // No reply class for 103 or 105.
  EXPECT_FALSE(replyOf<MRDCommonSubInterfaceData>(3000, 103, W().str("t").take()));
  EXPECT_FALSE(replyOf<MRDCommonSubInterfaceData>(3000, 105, {}));
}

TEST(Coin3007Reply, CoinQuantityFromTheJsonText) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{R"({"BizData":{"CoinQuantity":"120"}})", "120"},
                                         {R"({"BizData":{"CoinQuantity":35}})", "35"},
                                         {R"({"Other":{"CoinQuantity":"120"}})", ""},
                                         {R"({"BizData":"120"})", ""},
                                         {"not json", ""},
                                         {"", ""}}) {
    SCOPED_TRACE(c.text);
    auto r = replyOf<MRDCommonInterface3007Subtype161>(3007, 161, W().i8(3).str(c.text).take());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status(), 3);
    EXPECT_EQ(r->coinQuantity(), c.expected);
  }
  auto promo = replyOf<MRDCommonInterface3007Subtype101>(3007, 101, W().i8(1).take());
  EXPECT_EQ(promo->status(), 1);
  EXPECT_EQ(promo->result(), "");
}

class DeviceLog3000Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(net.start());
    quillon::peers::installAlertAnswers(net.peer);
    registerAlertSubInterfaceClasses();
  }
  Environment env{"tok1"};
  test::SubInterfaceLoopback net;
};

TEST_F(DeviceLog3000Loopback, RequestsArriveAsBuiltAndRepliesCarryThePeersValues) {
  for (const Op& op : operations()) {
    SCOPED_TRACE(op.name);
    if (op.subType == 103 && op.type == 3000) continue;  // answered, but no reply class
    test::SubInterfaceCall call = net.send(op.request);
    ASSERT_TRUE(call.called);
    EXPECT_FALSE(call.error);
    auto reply = call.objectAs<MRDCommonSubInterfaceData>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(),
              "MRDCommonInterface" + std::to_string(op.type) + "Subtype" + std::to_string(op.subType));
    auto seen = net.peer.lastRequest(op.type, op.subType);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->headerAttrs & 0x10, op.headerAttrs);
    EXPECT_EQ(seen->data, op.data);

    if (auto r = call.objectAs<MRDCommonInterface3000Subtype104>()) {
      EXPECT_EQ(r->type(), F::kLogType);
    }
    if (auto r = call.objectAs<MRDCommonInterface3000Subtype106>()) {
      EXPECT_EQ(r->timestamp(), F::kTimestamp);
    }
    if (auto r = call.objectAs<MRDCommonInterface3007Subtype101>()) {
      EXPECT_EQ(r->status(), F::kCoinStatus);
      EXPECT_EQ(r->result(), F::kPromotion);
    }
    if (auto r = call.objectAs<MRDCommonInterface3007Subtype161>()) {
      EXPECT_EQ(r->coinQuantity(), F::kCoinQuantity);
    }
  }

  // The log upload expects no reply: it arrives and nothing answers it.
  net.send(D::makeRequestSubtype105("CH1", "h", "line\n", 0, 0, false), 0.2);
  EXPECT_TRUE(net.peer.waitForRequests(3000, 105, 1, 5.0));
  EXPECT_EQ(net.peer.lastRequest(3000, 105)->resultTag, 0);
}

}  // namespace YRKMarketDataSubInterNo3000_test

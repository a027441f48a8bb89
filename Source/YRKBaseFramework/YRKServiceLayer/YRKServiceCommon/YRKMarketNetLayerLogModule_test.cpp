// The network log: the lines of sent and received packets, the device report that switches the
// log on, and the 60-second upload, driven by a virtual clock against the loopback market server.

#include "YRKMarketNetLayerLogModule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MarketServer.h"
#include "YRKMarketDataInterface.h"
#include "YRKAccountNotifications.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKSubInterfaceReplyClasses.h"

namespace yrk {
namespace YRKMarketNetLayerLogModule_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::DispatchServer;
using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::MarketServer;

// The virtual clock's wall time 2025-01-01 00:00:00 UTC as seconds since 2001-01-01.
constexpr char kTracePrefix[] = "757382400.000000";

// The fields of each line (of one interface when `type` is given; the market channel's own
// heartbeats are logged too).
std::vector<std::vector<std::string>> fieldsOf(const std::string& lines, const std::string& type = "") {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream parts(line);
    while (std::getline(parts, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    if (type.empty() || (fields.size() > 2 && fields[2] == type)) out.push_back(fields);
  }
  return out;
}

// A sub-interface body: result tag, subtype, attrs, data length (and the 3001 extend word).
Bytes subBody(int16_t subtype, bool extend = false) {
  Bytes body;
  DLCommonFunc::writeByte(body, 2);
  DLCommonFunc::writeShort(body, subtype);
  DLCommonFunc::writeShort(body, 0);
  DLCommonFunc::writeShort(body, 0);
  if (extend) DLCommonFunc::writeIntNum(body, 77);
  return body;
}

Value item(int type, Bytes body = {}) {
  return Value::dictionary({{"reqType", type}, {"ReqNSData", Value::data(std::move(body))}});
}

void frame(Bytes& packet, const Value& request) {
  YRKMarketDataManagement::MakeNTDataPage(packet, static_cast<uint16_t>(request["reqType"].intValue()), 0,
                                          request["ReqNSData"], 130);
}

class NetLayerLogLines : public ::testing::Test {
 protected:
  void SetUp() override { registerSubInterfaceReplyClasses(); }
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<YRKMarketNetLayerLogModule> module = YRKMarketNetLayerLogModule::create();
};

TEST_F(NetLayerLogLines, SingleRequestAndItsReplyShareOneTraceId) {
  Value request = item(2955);
  Bytes packet;
  frame(packet, request);
  const auto sent = fieldsOf(module->generateNetLayerLogRecord(packet, request, 0));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0].size(), std::string("yyMMddHHmmss.SSS").size());
  EXPECT_EQ(sent[0], (std::vector<std::string>{sent[0][0], std::string(kTracePrefix) + "0", "2955", "", "0"}));
  EXPECT_EQ(request.stringFor(kNetLogTraceIdKey), std::string(kTracePrefix) + "0");

  clock->advance(0.2);
  const auto received = fieldsOf(module->generateNetLayerLogRecord(packet, request, 1));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0][1], std::string(kTracePrefix) + "0");
  EXPECT_EQ(received[0][4], "1");
}

TEST_F(NetLayerLogLines, GroupItemsGetIndexedTraceIdsSubtypesAndSkips) {
  // Keys in framing order; the heartbeat and the log upload take their place but write no line.
  const std::vector<std::pair<std::string, Value>> items = {
      {"0#a", item(2955)},           {"1#b", item(2972, subBody(130))},     {"2#c", item(3001, subBody(517, true))},
      {"3#d", item(2925)},           {"4#e", item(3004, subBody(1))},       {"5#f", item(3000, subBody(105))},
      {"6#g", item(2978)},           {"7#h", item(3005, subBody(2))},
  };
  Value group = Value::dictionary();
  for (auto it = items.rbegin(); it != items.rend(); ++it) group.set(it->first, it->second);  // unordered
  Value request = Value::dictionary({{"reqType", 0}, {"virudReqData", group}});
  Bytes packet;
  for (const auto& [key, value] : items) frame(packet, value);
  packet.insert(packet.end(), {1, 2, 3});  // a cut-off tail ends the walk

  const auto sent = fieldsOf(module->generateNetLayerLogRecord(packet, request, 0));
  ASSERT_EQ(sent.size(), 5u);
  const std::vector<std::vector<std::string>> expected = {
      {"0", "2955", ""}, {"1", "2972", "130"}, {"2", "3001", "517"}, {"4", "3004", ""}, {"7", "3005", ""}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i][1], kTracePrefix + expected[i][0]);
    EXPECT_EQ(sent[i][2], expected[i][1]);
    EXPECT_EQ(sent[i][3], expected[i][2]);
  }
  EXPECT_FALSE(items[3].second.hasKey(kNetLogTraceIdKey));
  EXPECT_EQ(items[2].second.stringFor(kNetLogTraceIdKey), std::string(kTracePrefix) + "2");

  // The reply of the third item arrives after two answers were counted off (8 - 3 waiting).
  request.set("reqRetainCount", 5);
  Bytes reply;
  frame(reply, items[2].second);
  const auto received = fieldsOf(module->generateNetLayerLogRecord(reply, request, 1));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0][1], std::string(kTracePrefix) + "2");
  EXPECT_EQ(received[0][3], "517");
}

TEST(NetLayerLogTypes, SubInterfacePackets) {
  for (auto [type, complex] : std::vector<std::pair<int64_t, bool>>{
           {2955, false}, {2972, true}, {2999, false}, {3000, true}, {3001, true}, {3004, false}, {3005, false},
           {3007, true}, {3009, true}}) {
    EXPECT_EQ(YRKMarketNetLayerLogModule::isCompelexPackageData(type), complex) << type;
  }
}

// ---- against the loopback market server ----

Bytes reply104(int8_t type) {
  Bytes body;
  DLCommonFunc::writeByte(body, 0);
  DLCommonFunc::writeShort(body, 104);
  DLCommonFunc::writeShort(body, 0);
  DLCommonFunc::writeShort(body, 1);
  DLCommonFunc::writeByte(body, type);
  return body;
}

int16_t subtypeOf(const Bytes& body) {
  int32_t pos = 1;
  return DLCommonFunc::readShort(body, pos);
}

struct Upload {
  std::string channelNo, ipAddress, log;
  int count = -1;
};

Upload decode105(const Bytes& body) {
  Upload u;
  int32_t pos = 7;
  u.channelNo = DLCommonFunc::readString(body, pos);
  u.ipAddress = DLCommonFunc::readString(body, pos);
  u.count = static_cast<uint16_t>(DLCommonFunc::readShort(body, pos));
  const Bytes zipped(body.begin() + pos, body.end());
  auto text = DLCommonFunc::uncompressZippedData(zipped);
  if (text) u.log.assign(text->begin(), text->end());
  return u;
}

class NetLayerLogLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    installSubInterfaceParser();
    registerAlertSubInterfaceClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});
    market.setHandler(3000, [this](const MarketPacket& request) {
      std::vector<MarketReply> out;
      const int16_t subtype = subtypeOf(request.body);
      if (subtype == 104) {
        reports.add(Value(static_cast<int>(request.attrs)));
        reportBodies.add(Value::data(request.body));
        if (garbage.load())
          out.emplace_back(Bytes{1});  // the server's refusal
        else
          out.emplace_back(reply104(logType.load()));
      } else if (subtype == 105) {
        uploads.add(Value::data(request.body));
      }
      return out;
    });

    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "netlog-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    DLDataManagementOptions options;
    options.msgCenter = DLMsgCenter::create();
    options.navServers = Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };
    manager = DLDataManagement::create(options);
    // Attached before the dispatch answer leads to the first connection, which gives the address.
    YRKMarketNetLayerLogModule::Options logOptions;
    logOptions.netType = [] { return 0; };
    module = YRKMarketNetLayerLogModule::attachTo(manager->yrkMarketDataManagement(), logOptions);
    module->setChannelNo("CH-9");
    std::weak_ptr<DLDataManagement> weak = manager;
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
      auto m = weak.lock();
      return m && m->isConnectedMarketServer();
    });
    ASSERT_TRUE(test::waitUntil([&] { return connected.count() >= 1; }, 10.0));
    ASSERT_TRUE(test::waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); }));
    requester = std::make_shared<DLMsgCenterModuleBase>();
  }

  void TearDown() override {
    requester.reset();
    if (module) module->stopLogUploadingAction();
    module.reset();
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  // Posts the start-up notification and waits until the report's answer has been handled.
  void startUp() {
    fnd::NotificationCenter::defaultCenter().post(kAppInitSuccessNotification);
    ASSERT_TRUE(reports.waitForCount(1));
    ASSERT_TRUE(test::waitUntil([&] { return module->callbackCount() == 0; }));
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle());
  }

  // One interface-text request, answered.
  void askUIText() {
    test::Recorder done;
    requester->requestMarketCommonRequestWithReqData(YRKMarketDataInterface::makeRequestUITextInfo(1, 0, 0, true),
                                                     [&](const Value&, const DLErrorPtr&) { done.add(true); });
    ASSERT_TRUE(done.waitForCount(1));
  }

  uint16_t lastUITextAttrs() const {
    uint16_t attrs = 0;
    for (const MarketPacket& p : market.receivedPackets())
      if (p.type == 2954) attrs = p.attrs;
    return attrs;
  }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  MarketServer market;
  DispatchServer dispatch;
  std::string folder;
  std::shared_ptr<DLDataManagement> manager;
  std::shared_ptr<YRKMarketNetLayerLogModule> module;
  std::shared_ptr<DLMsgCenterModuleBase> requester;
  std::atomic<int8_t> logType{1};
  std::atomic<bool> garbage{false};
  test::Recorder reports;
  test::Recorder reportBodies;
  test::Recorder uploads;
  test::NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
};

TEST_F(NetLayerLogLoopback, ReportSwitchesLoggingOnAndEveryMinuteUploadsTheLines) {
  EXPECT_EQ(module->ipAddress(), "127.0.0.1");
  askUIText();  // before the report: nothing is logged
  EXPECT_FALSE(module->logInfoData().has_value());

  startUp();
  EXPECT_EQ(module->logType(), 1);
  ASSERT_NE(module->logModuleTimer(), nullptr);
  EXPECT_TRUE(manager->yrkMarketDataManagement()->rawNetworkManagement()->allowLogInfo());

  askUIText();
  EXPECT_EQ(lastUITextAttrs() & 0x40, 0x40);
  const auto lines = fieldsOf(module->logInfoData().value_or(""), "2954");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0][2], "2954");
  EXPECT_EQ(lines[0][4], "0");
  EXPECT_EQ(lines[1][1], lines[0][1]);
  EXPECT_EQ(lines[1][4], "1");

  ASSERT_TRUE(clock->clock().advanceStepwise(59.9));
  EXPECT_EQ(uploads.size(), 0u);
  clock->clock().advance(0.1);
  ASSERT_TRUE(uploads.waitForCount(1));
  const Upload first = decode105(uploads.at(0).bytes());
  EXPECT_EQ(first.channelNo, "CH-9");
  EXPECT_EQ(first.ipAddress, "127.0.0.1");
  EXPECT_GT(first.count, 0);
  EXPECT_EQ(fieldsOf(first.log, "2954"), lines);
  // The upload itself is not logged.
  EXPECT_EQ(module->logInfoData().value_or("").find(",3000,"), std::string::npos);

  // The next minute uploads only what came after.
  clock->clock().advance(60);
  ASSERT_TRUE(uploads.waitForCount(2));
  EXPECT_TRUE(fieldsOf(decode105(uploads.at(1).bytes()).log, "2954").empty());
}

// Without options of its own, the start-up report names the user the user management holds.
TEST_F(NetLayerLogLoopback, ReportCarriesTheUserManagementsNameAndMobile) {
  DLUserManagement& users = DLUserManagement::sharedDLUserManagement();
  users.saveUserInfo(Value::dictionary({{kUikUsername, "quill"}, {kUikMobile, "13800138000"}}));
  startUp();
  users.saveUserInfo(Value::dictionary({{kUikUsername, ""}, {kUikMobile, ""}}));
  const Bytes body = reportBodies.at(0).bytes();
  int32_t pos = 7;  // result tag and item header
  EXPECT_EQ(DLCommonFunc::readInt(body, pos), 0);
  EXPECT_EQ(DLCommonFunc::readString(body, pos), "quill");
  EXPECT_EQ(DLCommonFunc::readString(body, pos), "13800138000");
}

TEST_F(NetLayerLogLoopback, LogTypeTwoLogsWithoutMarkingRequests) {
  logType = 2;
  startUp();
  EXPECT_EQ(module->logType(), 2);
  ASSERT_NE(module->logModuleTimer(), nullptr);
  askUIText();
  EXPECT_EQ(lastUITextAttrs() & 0x40, 0);
  EXPECT_EQ(fieldsOf(module->logInfoData().value_or(""), "2954").size(), 2u);
}

TEST_F(NetLayerLogLoopback, RefusedOrZeroAnswerLeavesLoggingOff) {
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused);
    garbage = refused;
    logType = 0;
    reports.clear();
    startUp();
    EXPECT_EQ(module->logType(), 0);
    EXPECT_EQ(module->logModuleTimer(), nullptr);
    EXPECT_FALSE(manager->yrkMarketDataManagement()->rawNetworkManagement()->allowLogInfo());
  }
}

TEST_F(NetLayerLogLoopback, WithoutChannelAndAddressLinesAccumulateUntilStopped) {
  startUp();
  module->setChannelNo("");
  module->setIpAddress("");
  askUIText();
  clock->clock().advance(60);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(uploads.size(), 0u);
  askUIText();
  EXPECT_EQ(fieldsOf(module->logInfoData().value_or(""), "2954").size(), 4u);

  // Switching off stops the timer and drops the lines.
  manager->yrkMarketDataManagement()->allowNetLogInfo(false, 0);
  EXPECT_EQ(module->logModuleTimer(), nullptr);
  EXPECT_FALSE(module->logInfoData().has_value());
}

}  // namespace YRKMarketNetLayerLogModule_test
}  // namespace yrk

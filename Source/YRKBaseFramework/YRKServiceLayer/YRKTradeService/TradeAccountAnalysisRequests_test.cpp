// The account-analysis station end to end: the dispatch request of type 10000 to a loopback
// dispatch server, E and 0 on the gateway's second port, the station's requests 18800-18810 with
// their common block, and the request object's refusals. Time is the road's virtual clock.

#include <gtest/gtest.h>

#include "DLTestSupport.h"
#include "DispatchServer.h"
#include "Foundation/Text.h"
#include "TradeGatewayCertificates.h"
#include "WTUIUtil.h"
#include "YRKAccountAnalysisManageServerModule.h"
#include "YRKTradeDataInterface.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace TradeAccountAnalysisRequests_test {

using quillon::peers::DispatchServer;
using test::TradeOutcome;
using test::TradeRoad;

// What the connection asked of the pages.
struct HookLog {
  std::vector<std::string> alerts, agreements;
  std::vector<double> indicators;
  int roots = 0;
  bool menuVisible = true;
  bool indicatorUp = false;
  std::string indicatorText;
};

class TradeAccountAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dispatch.start());
    dispatch.setStationServers({"127.0.0.1:" + std::to_string(road->gateway.analysisPort()),
                                "::1:" + std::to_string(road->gateway.analysisPort())});
    dispatchUrl = "127.0.0.1:" + std::to_string(dispatch.port()) + ",localhost";
    WTAccountAnalysisDataManagement::Hooks h;
    h.dispatchUrl = [this] { return dispatchUrl; };
    h.tradeMenuVisible = [this] { return log->menuVisible; };
    h.openRoot = [this] { ++log->roots; };
    h.openAgreement = [this](const std::string& text) { log->agreements.push_back(text); };
    h.showAlert = [this](const std::string& text) { log->alerts.push_back(text); };
    h.showIndicator = [this](double seconds, bool, const std::string& text) {
      log->indicators.push_back(seconds);
      log->indicatorText = text;
      log->indicatorUp = log->menuVisible;
      return log->menuVisible;
    };
    h.hideIndicator = [this](bool) { log->indicatorUp = false; };
    WTAccountAnalysisDataManagement::setHooks(std::move(h));
  }
  void TearDown() override {
    WTAccountAnalysisDataManagement::setHooks({});
    station().loginOutTradeAccountAnalysis();
    road->data->setTradeAccountInfo(nullptr);
    road.reset();
    dispatch.stop();
  }
  WTAccountAnalysisDataManagement& station() { return road->analysis(); }
  // 880001 logged in on the main connection, as the trade login leaves it.
  void logIn() {
    ASSERT_EQ(road->login("880001", "111111").kind, "success");
    auto account = std::make_shared<TradeAccountInfo>();
    account->setSecurityCompanyName("回环证券");
    account->setTradeAccount("880001");
    account->setDepartmentCode("0101");
    road->data->setTradeAccountInfo(account);
  }
  // Lets `seconds` pass on the virtual clock, the main queue's work done at every step.
  void pass(double seconds) {
    const int steps = static_cast<int>(seconds / 0.25 + 0.5);
    int step = 0;
    road->advanceUntil([&] { return step++ >= steps && fnd::DispatchQueue::allIdle(); }, 0.25, 60);
  }
  size_t packagesOfType(int type) {
    size_t n = 0;
    for (const auto& c : road->gateway.checks()) n += c.packageType == type;
    return n;
  }

  std::unique_ptr<TradeRoad> road = std::make_unique<TradeRoad>();
  DispatchServer dispatch;
  std::string dispatchUrl;
  std::shared_ptr<HookLog> log = std::make_shared<HookLog>();
};

TEST(TradeAccountAnalysisPacket, DispatchRequestOfSixOneLetterFieldsIs33Bytes) {
  const fnd::Bytes packet =
      YRKAccountAnalysisManageServerModule::makeRequestDataOfMarketInterface1000("a", "b", "c", "d", "e", "f", 0, 0, {1});
  const fnd::Bytes expected = {0x7B, 0x10, 0x27, 0, 0, 26, 0,  // "{", type 10000, attrs 0, body length 26
                               1, 0, 'a', 1, 0, 'b', 1, 0, 'c', 1, 0, 'd', 1, 0, 'e', 1, 0, 'f',
                               0, 0, 1, 0, 1, 0, 0, 0};
  EXPECT_EQ(packet, expected);
}

TEST_F(TradeAccountAnalysisTest, StationBodiesCarryTheCommonBlockOfTheLoginKind) {
  const std::string uuid = WTUIUtil::getUUID(), version = YRKTradeDataInterface::clientVersion();
  const std::string block = "2003=L\x01" "1017=A\x01" "1552=%@\x01" "1005=D\x01" "2002=M\x01" "1205=10\x01" "1203=M\x01"
                            "9006=" + uuid + "\x01" "6129=10000\x01" "1202=" + version + "\x01" "6130=" + uuid +
                            "\x01" "6131=" + uuid + "\x01";
  struct Case {
    const char* what;
    std::string guid;
    int32_t loginType;
    std::string body;
  };
  const std::string head = "8=YRK1.0\x01" "21004=18802\x01";
  const Case cases[] = {
      {"ordinary login", "G", 0, head + fnd::format(block, "0") + "\x01"},
      {"margin login", "G", 1, head + fnd::format(block, "1") + "\x01"},
      {"Hong Kong login: an empty block", "G", 3, head + "\x01\x01"},
      {"no session id: no block", "", 0, head},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = std::make_shared<TradeLoginInfo>();
    info->update([&](TradeLoginInfo::Fields& f) {
      f.guid = c.guid;
      f.currentLoginType = c.loginType;
      f.LoginName = "L";
      f.accountID = "A";
      f.departmentCode = "D";
      f.macAddress = "M";
    });
    road->trade().setTradeLoginInfo(info);
    const fnd::Value request = WTAccountAnalysisDataInterface::makeRequestQuerySigningStatus();
    EXPECT_EQ(request["PackageType"].intValue(), 12);
    EXPECT_EQ(request["kReqProID"].intValue(), 18802);
    EXPECT_EQ(request["RspClass"].stringValue(), "TRDPackageSingleResultData");
    EXPECT_EQ(fnd::text::bytesView(request["ReqNSData"].bytes()), c.body);
  }
  // Parameters: numbers in decimal, dates unchanged, Chinese text in GB18030.
  const std::string yields(fnd::text::bytesView(
      WTAccountAnalysisDataInterface::makeRequestRangeYieldList(0, 20, "20260601", "20260625")["ReqNSData"].bytes()));
  for (const char* field : {"1206=0\x01", "1277=20\x01", "1022=20260601\x01", "1023=20260625\x01"})
    EXPECT_NE(yields.find(field), std::string::npos) << field;
  const std::string aligned(
      fnd::text::bytesView(WTAccountAnalysisDataInterface::makeRequestDataAligned("密码")["ReqNSData"].bytes()));
  EXPECT_NE(aligned.find("1030=\xC3\xDC\xC2\xEB\x01"), std::string::npos);
}

TEST_F(TradeAccountAnalysisTest, TheStationPasswordIsNeverLogged) {
  test::LogCapture capture;
  WTAccountAnalysisDataInterface::makeRequestDataAligned("135790");
  EXPECT_NE(capture.text().find("18804"), std::string::npos) << "the body is logged, redacted";
  EXPECT_EQ(capture.text().find("135790"), std::string::npos);
}

TEST_F(TradeAccountAnalysisTest, CertificateCheckWantsTheRootAndTheStationSubject) {
  namespace tg = quillon::tradegateway;
  EXPECT_EQ(WTAccountAnalysisDataRequest::gatewayCertificateSubject(), "云澄测试委托服务器证书");
  ASSERT_TRUE(WTAccountAnalysisDataRequest::isCertValid(tg::kGatewayCertificatePem));
  struct Case {
    const char* what;
    std::string pem;
  };
  const Case refused[] = {
      {"self-issued with the station's subject", tg::kUntrustedCertificatePem},
      {"issued by the root for another subject", tg::kOtherSubjectCertificatePem},
      {"empty", ""},
      {"no certificate", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(WTAccountAnalysisDataRequest::isCertValid(c.pem));
    EXPECT_EQ(station().cert(), tg::kGatewayCertificatePem) << "the stored certificate keeps its value";
  }
}

TEST_F(TradeAccountAnalysisTest, Entry30110FindsTheStationThroughDispatchThenEThenZero) {
  logIn();
  station().setIsNeedJump(true);
  station().createSecureConnection();
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  // One dispatch URL (the piece without a port is skipped); the indicator for 15 s.
  ASSERT_EQ(dispatch.requests().size(), 1u);
  const auto asked = dispatch.requests().front();
  EXPECT_TRUE(asked.wellFormed);
  EXPECT_EQ(asked.type, 10000);
  EXPECT_EQ(asked.qsName, "回环证券");
  EXPECT_EQ(asked.str1005, "0101");
  EXPECT_EQ(asked.str1016, "880001");
  ASSERT_FALSE(log->indicators.empty());
  EXPECT_EQ(log->indicators.front(), 15);
  // Only the IPv4 server is kept.
  EXPECT_EQ(station().yrkTradeAccountAnalysisAddress().count(), 1u);
  EXPECT_EQ(packagesOfType(14), 1u);
  EXPECT_EQ(packagesOfType(0), 1u);
  // Not signed yet: the signing-status query opens the agreement with the station's text.
  ASSERT_TRUE(road->advanceUntil([&] { return !log->agreements.empty(); }));
  EXPECT_NE(log->agreements.front().find("账户分析服务"), std::string::npos);
  EXPECT_FALSE(station().isNeedJump());
  EXPECT_EQ(log->roots, 0);

  // Signed: the next opening asks again and goes to the root page; once known, without a query.
  auto sender = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  TradeOutcome signedUp = road->send(WTAccountAnalysisDataInterface::makeRequestContractTermination("0"), sender);
  ASSERT_EQ(signedUp.kind, "success") << signedUp.text();
  station().doOtherWhenSecureConnectionSuccess();
  ASSERT_TRUE(road->advanceUntil([&] { return log->roots == 1; }));
  EXPECT_TRUE(station().isHadSignAgreement());
  const size_t queries = road->gateway.receivedCount(18802);
  station().doOtherWhenSecureConnectionSuccess();
  EXPECT_EQ(log->roots, 2);
  EXPECT_EQ(road->gateway.receivedCount(18802), queries);

  // After a logout the dispatch servers and the signing status are asked again; E is skipped
  // while the stored certificate is still valid.
  station().loginOutTradeAccountAnalysis();
  EXPECT_FALSE(station().isHadSignAgreement());
  station().createSecureConnection();
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  EXPECT_EQ(dispatch.requests().size(), 2u);
  EXPECT_EQ(packagesOfType(14), 1u);
  EXPECT_EQ(packagesOfType(0), 2u);
}

TEST_F(TradeAccountAnalysisTest, DispatchConfigurationsAndFallbacks) {
  logIn();
  struct Case {
    const char* what;
    std::string url;
  };
  const Case broken[] = {{"empty", ""}, {"a piece ending in a colon", "127.0.0.1:"}, {"no colon", "localhost"}};
  for (const Case& c : broken) {
    SCOPED_TRACE(c.what);
    log->alerts.clear();
    dispatchUrl = c.url;
    station().createSecureConnection();
    ASSERT_EQ(log->alerts.size(), 1u);
    EXPECT_EQ(log->alerts.front(), "服务端下发参数有误....");
  }
  EXPECT_EQ(dispatch.requests().size(), 0u);

  // Two URLs, one of them silent: 30 s of indicator; whichever is asked first, the connection is
  // up within the 15 s after which a silent URL is given up.
  DispatchServer silent;
  ASSERT_TRUE(silent.start());
  silent.setFault(DispatchServer::Fault::Silent);
  dispatchUrl = "127.0.0.1:" + std::to_string(silent.port()) + ",127.0.0.1:" + std::to_string(dispatch.port());
  log->indicators.clear();
  station().createSecureConnection();
  ASSERT_EQ(log->indicators.size(), 1u);
  EXPECT_EQ(log->indicators.front(), 30);
  EXPECT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }, 0.25, 20));
  // Found: a URL not yet asked is dropped, so the next lookup neither waits for it nor asks it.
  EXPECT_TRUE(station().serversArray().empty());
  silent.setFault(DispatchServer::Fault::None);
  silent.stop();

  // A dispatch server that fails at once moves on at once: no 15 s wait.
  station().loginOutTradeAccountAnalysis();
  DispatchServer down;
  ASSERT_TRUE(down.start());
  down.setFault(DispatchServer::Fault::ShortAnswer);
  dispatchUrl = "127.0.0.1:" + std::to_string(down.port()) + ",127.0.0.1:" + std::to_string(dispatch.port());
  station().createSecureConnection();
  EXPECT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }, 0.05, 10));
  down.stop();
}

TEST_F(TradeAccountAnalysisTest, TheIndicatorTimeOutEndsAMenusWaitOnlyWhenItWasShown) {
  struct Case {
    const char* what;
    bool overTradePage;
    bool hiddenFirst;
    bool stillWaiting;
  };
  const Case cases[] = {{"shown and never hidden", true, false, false},
                        {"not shown over another page", false, false, true},
                        {"hidden before its time-out", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log->menuVisible = c.overTradePage;
    station().setIsNeedJump(true);
    station().showHUDView(true);
    EXPECT_EQ(log->indicatorText, "正在加载...");
    if (c.hiddenFirst) station().hidHUDView(true);
    pass(7.5);
    EXPECT_EQ(station().isNeedJump(), c.stillWaiting);
    EXPECT_FALSE(log->indicatorUp);
  }
  // A new show starts its own time-out: the earlier one does not take it down.
  log->menuVisible = true;
  station().showHUDViewWithtimeOutVal(7, true);
  pass(5);
  station().showHUDViewWithtimeOutVal(7, true);
  pass(5);
  EXPECT_TRUE(log->indicatorUp);
  pass(3);
  EXPECT_FALSE(log->indicatorUp);
}

TEST_F(TradeAccountAnalysisTest, ALogoutEndsTheStationLookupUnderWay) {
  logIn();
  DispatchServer silent;
  ASSERT_TRUE(silent.start());
  silent.setFault(DispatchServer::Fault::Silent);
  const std::string piece = "127.0.0.1:" + std::to_string(silent.port());
  dispatchUrl = piece + "," + piece;
  station().createSecureConnection();
  ASSERT_TRUE(road->advanceUntil([&] { return silent.requests().size() == 1; }));
  station().loginOutTradeAccountAnalysis();
  EXPECT_TRUE(station().serversArray().empty());
  // Past the 15 s after which an unanswered URL would be given up for the next.
  pass(20);
  EXPECT_EQ(silent.requests().size(), 1u);
  silent.setFault(DispatchServer::Fault::None);
  silent.stop();
}

TEST_F(TradeAccountAnalysisTest, ErrorRepliesToEOrZeroAreFailuresNeverASessionWithoutAKey) {
  logIn();
  const fnd::Value servers = fnd::Value::array({road->gateway.analysisServerEntry()});
  // E reporting an error: status 3, nothing shown.
  road->gateway.refuseNextStationStep(true, "-8", "证书下发失败");
  station().startSession(servers);
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 3; }));
  EXPECT_TRUE(log->alerts.empty());
  EXPECT_TRUE(station().cert().empty());
  EXPECT_EQ(packagesOfType(0), 0u);
  // 0 reporting an error: status 3 and its text in the alert; no session key.
  road->gateway.refuseNextStationStep(false, "-9", "握手被拒绝");
  station().setIsNeedJump(true);
  station().startSession(servers);
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 3 && !log->alerts.empty(); }));
  EXPECT_EQ(log->alerts.front(), "握手被拒绝");
  EXPECT_FALSE(station().hasDProtocolVerified());
  EXPECT_FALSE(station().isNeedJump());
}

TEST_F(TradeAccountAnalysisTest, RequestsRefusedHeldOrDisplacedGetAFailureAnswer) {
  logIn();
  auto sender = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  // A C request while the station's login is under way.
  station().setLoginStatus(1);
  TradeOutcome early = road->send(WTAccountAnalysisDataInterface::makeRequestAlignmentState(), sender);
  EXPECT_EQ(early.kind, "failure");
  EXPECT_EQ(early.text(), YRKTradeDataRequest::kNotLoggedInMsg);
  // A 0 request with a stored certificate that fails the check never leaves.
  station().setLoginStatus(0);
  station().setCert(quillon::tradegateway::kUntrustedCertificatePem);
  TradeOutcome refused = road->send(YRKTradeBaseInterface::makeRequest0Protocol(), sender);
  EXPECT_EQ(refused.kind, "failure");
  EXPECT_EQ(refused.text(), WTAccountAnalysisDataRequest::kCertificateRefusedMsg);
  EXPECT_EQ(packagesOfType(0), 0u);
  station().setCert("");

  // Two held requests before the connection is up: the first is displaced (failure), the second
  // goes out once connected.
  fnd::Value first = YRKTradeBaseInterface::makeRequestEProtocol("云澄测试");
  first.set("bDelayRequest", true);
  fnd::Value second = first.copy();
  auto firstOutcome = std::make_shared<std::string>();
  auto secondDone = std::make_shared<bool>(false);
  sender->sendTradeRequest(first, nullptr, nullptr, [firstOutcome](const fnd::Value& v) { *firstOutcome = v.stringValue(); });
  sender->sendTradeRequest(second, [secondDone](const fnd::Value&) { *secondDone = true; }, nullptr, nullptr);
  ASSERT_TRUE(road->advanceUntil([&] { return !firstOutcome->empty(); }));
  EXPECT_EQ(*firstOutcome, YRKTradeDataRequest::kDisplacedMsg);
  EXPECT_EQ(sender->reqMsgQueue().count(), 1u);
  station().initTradeNewStationServerList(fnd::Value::array({road->gateway.analysisServerEntry()}), 7);
  EXPECT_TRUE(road->advanceUntil([&] { return *secondDone; }));
  EXPECT_EQ(packagesOfType(14), 1u);
}

// The station ending its own session is no end of the ordinary trade session: the trade root
// page drops the trade login on the latter.
TEST_F(TradeAccountAnalysisTest, AStationSessionErrorIsSwallowedAndNamedAsTheStations) {
  logIn();
  station().startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  auto heard = std::make_shared<std::vector<std::string>>();
  auto observer = std::make_shared<fnd::Object>();
  for (const char* name : {"processEOr0protocolErrorMessage", kProcessDprotocolErrorMessage})
    fnd::NotificationCenter::defaultCenter().addObserver(observer, name, nullptr, [heard, name](const fnd::Notification&) {
      heard->push_back(name);
    });
  auto sender = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  road->gateway.station().setSessionError("20001");
  TradeOutcome outcome = road->send(WTAccountAnalysisDataInterface::makeRequestAlignmentState(), sender);
  road->gateway.station().setSessionError("");
  fnd::NotificationCenter::defaultCenter().removeObserver(observer.get());
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.kind, "") << "neither success nor failure";
  EXPECT_EQ(*heard, std::vector<std::string>{"processEOr0protocolErrorMessage"});
  // A certificate reply reaches its sender's success like any reply that went well.
  EXPECT_EQ(road->send(YRKTradeBaseInterface::makeRequestEProtocol("云澄测试"), sender).kind, "success");
}

TEST_F(TradeAccountAnalysisTest, ReloginKeepsTheServerOnlyWhenAskedAndUp) {
  logIn();
  station().startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  // Kept: the same server, no dispatch.
  station().autoLogin(true);
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  ASSERT_EQ(station().yrkTradeAccountAnalysisAddress().count(), 1u);
  EXPECT_EQ(station().yrkTradeAccountAnalysisAddress()[0]["port"].intValue(), road->gateway.analysisPort());
  EXPECT_EQ(dispatch.requests().size(), 0u);
  // Forgotten: the dispatch servers are asked.
  station().autoLogin(false);
  ASSERT_TRUE(road->advanceUntil([&] { return station().loginStatus() == 2; }));
  EXPECT_EQ(dispatch.requests().size(), 1u);
  // A login under way is left alone.
  station().setLoginStatus(1);
  station().autoLogin(false);
  EXPECT_EQ(dispatch.requests().size(), 1u);
}

}  // namespace TradeAccountAnalysisRequests_test
}  // namespace yrk

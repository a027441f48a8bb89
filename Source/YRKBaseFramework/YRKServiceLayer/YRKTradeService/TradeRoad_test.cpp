// The trade protocol end to end: request sender -> message centre -> data manager -> trade
// connection -> socket -> the loopback trade gateway, and back. Time is a virtual clock: the 20 s
// response time-out, the 40 s heartbeat and the time-out protection are driven without waiting.
// Expected values come from the gateway's model, and the gateway checks every request it gets
// against its own rendering (parameters in table order, the common block of the session).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory_resource>
#include <set>
#include <sstream>

#include "DLCoreDataCommon.h"
#include "DLUserManagement.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "TradeGatewayCertificates.h"
#include "TradeGatewayFunctions.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace TradeRoad_test {

using quillon::tradegateway::Fault;
using test::TradeOutcome;
using test::TradeRoad;

class TradeRoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(kTradeProtectTimeKey);
    road.reset();
  }
  // Every request the gateway checked was what it expected.
  void expectGatewayChecksPassed() {
    for (const auto& c : road->gateway.checks())
      EXPECT_TRUE(c.ok()) << "function " << c.function << ": " << c.problem << "\n expected " << c.expected
                          << "\n actual   " << c.actual;
  }
  std::unique_ptr<TradeRoad> road = std::make_unique<TradeRoad>();
};

// A dropped connection ends its session even while the network is unreachable (no server
// switch follows then): nothing is encrypted under the old key on the next connection.
TEST_F(TradeRoadTest, ADroppedConnectionEndsItsSessionWhileTheNetworkIsUnreachable) {
  ASSERT_TRUE(road->connectMain());
  auto d = road->verify("回环证券", "13800138000", "246810");
  ASSERT_TRUE(d && d->result == 0);
  ASSERT_TRUE(road->trade().hasDProtocolVerified());
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::NotReachable);
  road->gateway.closeConnections();
  const bool ended = test::waitUntil([&] { return !road->trade().isConnect(); });
  const bool keyed = !test::waitUntil([&] { return !road->trade().hasDProtocolVerified(); });
  const bool ready = road->trade().isConnectedTradeServer();
  fnd::Reachability::setStatusOverride(std::nullopt);
  ASSERT_TRUE(ended);
  EXPECT_FALSE(keyed);
  EXPECT_FALSE(ready);
}

// The server of a connection is known as soon as the connection stands, before its news has
// gone round the main queue: a session renewed at once resumes on this server, not on the last.
TEST_F(TradeRoadTest, TheServerIsKnownAsSoonAsItsConnectionStands) {
  auto& trade = road->trade();
  trade.setServerAddress("127.0.0.1");
  trade.setTradeServerInfo(fnd::Value::array({road->gateway.serverEntry()}));
  // The clock stands: the news of the connection, 0.1 s later on it, has not run.
  EXPECT_TRUE(test::waitUntil([&] { return trade.serverPort() == road->gateway.port(); }, 10));
  EXPECT_FALSE(trade.isConnectedTradeServer());
  EXPECT_TRUE(road->advanceUntil([&] { return trade.isConnectedTradeServer(); }));
  EXPECT_EQ(trade.serverPort(), road->gateway.port());
}

// The news of a connection that another has replaced since is dropped: it would name the old
// server and begin sending before the new connection's own news.
TEST_F(TradeRoadTest, TheNewsOfAReplacedConnectionIsDropped) {
  quillon::tradegateway::TradeGateway other;
  ASSERT_TRUE(other.start());
  auto& trade = road->trade();
  trade.setTradeServerInfo(fnd::Value::array({road->gateway.serverEntry()}));
  ASSERT_TRUE(test::waitUntil([&] { return trade.serverPort() == road->gateway.port(); }, 10));
  road->clock->clock().advance(0.05);
  trade.setTradeServerInfo(fnd::Value::array({other.serverEntry()}));
  ASSERT_TRUE(test::waitUntil([&] { return trade.serverPort() == other.port(); }, 10));
  // The first connection's news falls due before the second's: the channel turns connected on
  // the second's, to its server.
  EXPECT_TRUE(road->advanceUntil([&] { return trade.isConnectedTradeServer(); }, 0.01));
  EXPECT_EQ(trade.serverPort(), other.port());
  trade.disConnect();
  other.stop();
}

TEST_F(TradeRoadTest, VerificationResultsAndCommonRequestsWithoutASessionKey) {
  ASSERT_TRUE(road->connectMain());
  struct Case {
    const char* what;
    const char* phone;
    const char* password;
    int result;
    bool keyed;
  };
  const Case cases[] = {
      {"right communication password", "13800138000", "246810", 0, true},
      {"wrong communication password", "13800138000", "000000", 1, false},
      {"phone not registered", "13600000000", "246810", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reply = road->verify("回环证券", c.phone, c.password);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, c.result);
    EXPECT_EQ(road->trade().hasDProtocolVerified(), c.keyed);
    if (c.result == 2) {
      EXPECT_EQ(reply->errorMessage.value_or(""), "手机号未在该券商登记");
    }
    if (!c.keyed) {
      // A C request (one that may go while logged out) cannot be built without the key: it is
      // answered at once instead of being dropped.
      TradeOutcome o = road->send(YRKTradeDataInterface::makeRequestSupportLoginType());
      EXPECT_EQ(o.kind, "failure");
      EXPECT_EQ(o.text(), NLRawNetWorkManagement::kMakeRequestFailedMsg);
    }
  }
  EXPECT_EQ(road->gateway.receivedCount(12010), 0u);
}

TEST_F(TradeRoadTest, LoginFillsTheSessionShareholdersAndTableHeaders) {
  const auto model = road->gateway.model();
  TradeOutcome o = road->login("880001", "111111");
  ASSERT_EQ(o.kind, "success");
  auto info = road->trade().tradeLoginInfo();
  ASSERT_TRUE(info);
  const auto f = info->fields();
  EXPECT_EQ(f.guid, road->gateway.lastSessionId());
  EXPECT_EQ(f.accountID, "880001");
  EXPECT_EQ(f.departmentCode, model.account("880001")->departmentCode);
  EXPECT_EQ(f.tradeAccount, model.account("880001")->tradeAccount);
  EXPECT_EQ(f.clientType, "10");
  EXPECT_EQ(road->trade().serverConfigData().stringFor("1016"), "880001");

  const auto& holders = model.account("880001")->shareholders;
  const fnd::Value got = road->trade().shareholderAccountData();
  ASSERT_EQ(got.count(), holders.size());
  for (size_t i = 0; i < holders.size(); ++i) {
    auto s = got[i].objectAs<ShareholderInfo>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->shareholderAccount + "/" + s->userName + "/" + s->accountType + "/" + s->masterSlaveFlag,
              holders[i].account + "/" + holders[i].name + "/" + holders[i].market + "/" + holders[i].masterFlag);
  }

  // The headers the login asked for (CommonTradeHeader), titled as the gateway titles them, without
  // colons; the broker dictionary cache keeps them under the checksum.
  auto columnsOf = [](const std::string& function) {
    std::string out;
    for (const auto& column : DLCoreDataCommon::sharedDLCoreDataCommon().tradeTableHeader(function))
      out += column->columnFieldKey + "=" + column->columnFieldTitle + ";";
    return out;
  };
  auto expectedColumns = [&](const std::string& function) {
    std::string out;
    for (const auto& [tag, title] : model.columnTitles.at(function)) {
      std::string clean;
      for (char ch : title)
        if (ch != ':') clean.push_back(ch);
      out += tag + "=" + clean + ";";
    }
    return out;
  };
  for (const char* function : {"11146", "11142", "11140"}) EXPECT_EQ(columnsOf(function), expectedColumns(function));
  EXPECT_EQ(columnsOf("12144"), "");
  EXPECT_EQ(road->cachedChecksum("回环证券"), model.broker("回环证券")->dictionaryChecksum);

  // Cache hit: the second login sends the checksum, the gateway leaves the headers out, and the
  // cached ones are stored again.
  DLCoreDataCommon::sharedDLCoreDataCommon().deleteEntityAllData(kTradeTableHeaderEntity);
  road->trade().loginOutTrade();
  o = road->login("880001", "111111");
  ASSERT_EQ(o.kind, "success");
  EXPECT_EQ(columnsOf("11146"), expectedColumns("11146"));
  EXPECT_EQ(road->data->QSDictionaryInfo().count(), 1u);

  // The margin login asks for other headers under the same checksum: the ordinary login's cached
  // ones do not stand in for them, each login type keeps its own, and each finds its own again.
  for (int round = 0; round < 2; ++round) {
    road->trade().loginOutTrade();
    o = road->login("880001", "111111", 1);
    ASSERT_EQ(o.kind, "success");
    EXPECT_EQ(columnsOf("12144"), expectedColumns("12144")) << "round " << round;
    road->trade().loginOutTrade();
    o = road->login("880001", "111111");
    ASSERT_EQ(o.kind, "success");
    EXPECT_EQ(columnsOf("11146"), expectedColumns("11146")) << "round " << round;
    EXPECT_EQ(columnsOf("12144"), "") << "round " << round;
  }
  EXPECT_EQ(road->data->QSDictionaryInfo().count(), 2u);

  // A refusal leaves the login state of the builder (no session id).
  o = road->login("880001", "999999");
  EXPECT_EQ(o.kind, "failure");
  EXPECT_EQ(o.text(), "交易密码错误");
  EXPECT_EQ(road->trade().tradeLoginInfo()->guid(), "");
  expectGatewayChecksPassed();
}

TEST_F(TradeRoadTest, LoginTypesAndTheCommonBlockOfTheirSessions) {
  struct Case {
    int loginType;
    const char* account;
    const char* password;
    const char* loginHas;     // fields the login request carries
    const char* loginLacks;   // and does not
    const char* blockEnd;     // the last field of the common block of the next request
    size_t blockFields;
  };
  const Case cases[] = {
      {0, "880001", "111111", "1325=48,11146,11142,11140,11147,11105,11133,11135,11137,11141,11143,11149,12849,12855,12913,12915,12919,12921,11907,11909,11913,11917,11927,12693,12697,12711,12699,12703,12705,12707,12709,12861,12863,12865,11153,12025,11125,12093,12099,12097,12657,12659,12661,12663,12665,12677,12655,12667,12925", "2315= 1552=", "1552=0", 13},
      {1, "880001", "111111", "1552=1 1325=32,11146,12144,12146,12131,12351,12181,12141,12139,12143,12145,12147,12149,12127,12029,12323,12325,12153,12155,12253,12255,12327,12657,12659,12661,12663,12665,12677,12655,12667,12939,12511,12523", "2315=", "1552=1", 13},
      {2, "880002", "222222", "2315=1 1325=1,12924", "1552=", "1552=0", 13},
      {3, "hk8001", "333333", "", "1325= 2315= 1552=", "1202=", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginType);
    road->trade().loginOutTrade();
    road->data->setQSDictionaryInfo(fnd::Value::array());
    TradeOutcome o;
    if (c.loginType == 3) {
      ASSERT_TRUE(road->connectMain());
      auto d = road->verify("回环香港", "13700137000", "864200");
      ASSERT_TRUE(d && d->result == 0);
      o = road->send(YRKTradeDataInterface::makeRequestHKTradeUserLogin("13700137000", c.account, c.password, "", 3));
      if (o.kind == "success") road->trade().setLoginStatus(2);
    } else {
      o = road->login(c.account, c.password, c.loginType);
    }
    ASSERT_EQ(o.kind, "success") << o.text();
    EXPECT_EQ(road->trade().tradeLoginInfo()->guid(), road->gateway.lastSessionId());
    // The next request carries the session's common block.
    TradeOutcome change = road->send(YRKTradeDataInterface::makeRequestChangePassword(c.password));
    EXPECT_EQ(change.kind, "success") << change.text();

    const auto checks = road->gateway.checks();
    std::string login;
    std::string next;
    for (const auto& check : checks) {
      if (check.function == 11100 || check.function == 15000) login = check.actual;
      if (check.function == 11106) next = check.actual;
    }
    auto fields = [](const std::string& body) {
      std::vector<std::string> out;
      size_t start = 0;
      while (start < body.size()) {
        size_t end = body.find('\x01', start);
        out.push_back(body.substr(start, end - start));
        start = end + 1;
      }
      return out;
    };
    std::istringstream has(c.loginHas);
    for (std::string want; has >> want;)
      EXPECT_NE(login.find('\x01' + want + '\x01'), std::string::npos) << want;
    std::istringstream lacks(c.loginLacks);
    for (std::string unwanted; lacks >> unwanted;)
      EXPECT_EQ(login.find('\x01' + unwanted), std::string::npos) << unwanted;
    const auto nextFields = fields(next);
    ASSERT_GT(nextFields.size(), c.blockFields + 2);
    EXPECT_EQ(nextFields[2].rfind("21010=", 0), 0u);
    EXPECT_EQ(nextFields[1 + c.blockFields].rfind(c.blockEnd, 0), 0u) << nextFields[1 + c.blockFields];
    EXPECT_EQ(nextFields[2 + c.blockFields], "");  // the empty field after the block
  }
  expectGatewayChecksPassed();
}

// A login outlives its connection: a new connection whose verification proves the same broker's
// same phone goes on with the session by its id alone (as the automatic re-login does). Another
// phone, another broker or an id the gateway never issued finds no login; an expired session is
// refused as expired.
TEST_F(TradeRoadTest, ALoginGoesOnOnANewConnectionOfItsPhoneByItsSessionId) {
  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  const std::string issued = road->trade().tradeLoginInfo()->guid();
  struct Case {
    const char* what;
    const char* broker;
    const char* phone;
    const char* password;
    std::string sessionId;
    const char* refusal;  // nullptr: answered
  };
  const Case cases[] = {
      {"its phone again", "回环证券", "13800138000", "246810", issued, nullptr},
      {"another phone of the broker", "回环证券", "13900139000", "135790", issued, "请先登录"},
      {"its phone at another broker", "回环集中证券", "13800138000", "246810", issued, "请先登录"},
      {"an id never issued", "回环证券", "13800138000", "246810", std::string(issued.size(), 'a'), "请先登录"},
      {"its phone once more", "回环证券", "13800138000", "246810", issued, nullptr},
  };
  auto reconnect = [&](const Case& c) {
    road->trade().processLoginOut();
    ASSERT_TRUE(road->connectMain());
    auto d = road->verify(c.broker, c.phone, c.password);
    ASSERT_TRUE(d && d->result == 0);
    road->trade().tradeLoginInfo()->update([&](TradeLoginInfo::Fields& f) { f.guid = c.sessionId; });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reconnect(c);
    const TradeOutcome o = road->send(YRKTradeDataInterface::makeRequestCommonCapital("0"));
    EXPECT_EQ(o.kind, c.refusal ? "failure" : "success") << o.text();
    if (c.refusal) {
      EXPECT_EQ(o.text(), c.refusal);
    }
  }
  // The expiry's session code posts "processDprotocolErrorMessage" instead of an answer.
  road->gateway.expireSessions();
  reconnect(cases[0]);
  test::NotificationCounter sessionLost(kProcessDprotocolErrorMessage);
  const TradeOutcome expired = road->send(YRKTradeDataInterface::makeRequestCommonCapital("0"));
  EXPECT_TRUE(expired.completed);
  EXPECT_EQ(expired.kind, "");
  EXPECT_EQ(sessionLost.count(), 1u);
}

TEST_F(TradeRoadTest, EveryFunctionIsWrittenAsTheGatewayRendersItAndParsesAsItsModelSays) {
  const auto model = road->gateway.model();
  ASSERT_TRUE(road->connectMain());
  // Raw phone registration (no session needed); the codes go out of band only.
  auto registered = road->send(YRKTradeDataInterface::makeRequestRegistCellPhone("13912345678"));
  ASSERT_EQ(registered.kind, "success");
  EXPECT_TRUE(registered.value.objectAs<TRDPackageData13028>()->resultMessage.has_value());
  const auto issued = road->gateway.communicationPassword("13912345678");
  ASSERT_TRUE(issued);
  EXPECT_EQ(registered.record.description().find(*issued), std::string::npos);

  auto code = road->send(YRKTradeDataInterface::makeRequestVerifyCode("13800138000"));
  ASSERT_EQ(code.kind, "success");
  EXPECT_FALSE(code.value.objectAs<TRDPackageData13054>()->verifyCode.has_value());
  for (auto request : {YRKTradeDataInterface::makeRequestPhoneNumberAndContent(),
                       YRKTradeDataInterface::makeRequestPhoneNumberAndContentTPY()}) {
    auto sms = road->send(request);
    auto reply = sms.value.objectAs<TRDPackageData13056>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->phoneMessage.value_or("") + "|" + reply->content.value_or(""),
              model.broker(model.smsRegistrationBroker)->smsNumbers + "|" +
                  model.broker(model.smsRegistrationBroker)->smsText);
  }
  auto random = road->send(YRKTradeDataInterface::makeRequestRandomPhoneAndVerifyCode());
  ASSERT_TRUE(random.value.objectAs<TRDPackageData13064>());
  EXPECT_TRUE(road->gateway.verifyCode(random.value.objectAs<TRDPackageData13064>()->cellphone.value_or("")));

  // Session functions.
  auto d = road->verify("回环证券", "13800138000", "246810");
  ASSERT_TRUE(d && d->result == 0);
  auto preset = road->send(YRKTradeDataInterface::makeRequestPresetAccount(
      "13800138000", road->gateway.verifyCode("13800138000").value_or("")));
  auto presetReply = preset.value.objectAs<TRDPackageData13008>();
  ASSERT_TRUE(presetReply);
  size_t ofBroker = 0;
  for (const auto& a : model.accounts) ofBroker += a.broker == "回环证券" ? 1 : 0;
  EXPECT_EQ(presetReply->listData.count(), ofBroker);
  EXPECT_EQ(presetReply->concentratedTradeFlag.value_or("?"), "0");
  EXPECT_EQ(presetReply->departmentCode.value_or("?"), model.branches.front().code);

  auto types = road->send(YRKTradeDataInterface::makeRequestSupportLoginType()).value.objectAs<TRDPackageData12010>();
  ASSERT_TRUE(types);
  ASSERT_EQ(types->supportLoginTypeData.size(), model.brokers.front().loginTypes.size());
  for (size_t i = 0; i < types->supportLoginTypeData.size(); ++i) {
    const auto& t = types->supportLoginTypeData[i];
    const auto& m = model.brokers.front().loginTypes[i];
    EXPECT_EQ(t->accountType() + t->exchangeName() + t->suitScope(), m.accountType + m.exchangeName + m.suitScope);
  }
  auto regions = road->send(YRKTradeDataInterface::makeRequestRegionList(0, 100, "")).value.objectAs<TRDPackageListData>();
  ASSERT_TRUE(regions);
  EXPECT_EQ(regions->listData().count(), model.regions.size());
  auto page = road->send(YRKTradeDataInterface::makeRequestDepartmentList(1, 1, "", "01")).value.objectAs<TRDPackageListData>();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->listData().count(), 1u);
  EXPECT_EQ(page->listData()[0].stringFor("1005"), model.branchesOf("01")[1].code);
  EXPECT_EQ(page->listData()[0].stringFor("1006"), model.branchesOf("01")[1].name);
  EXPECT_EQ(page->totalCount(), static_cast<int32_t>(model.branchesOf("01").size()));

  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  // The cash account's functions, each answered (refusals included: this gateway quotes nothing).
  using I = YRKTradeDataInterface;
  for (const fnd::Value& request : {
           I::makeRequestStockPrice("600100"), I::makeRequestCommonCapital(""), I::makeRequestCommonCapitalFund("", "1"),
           I::makeRequestAvailableAmount("3", "A123456789", "", "600100", "10.00", "0", "0", ""),
           I::makeRequestStockBuyOrSell(0, "3", "A123456789", "3", "600100", "10.00", "1", "100", "1", "0"),
           I::makeRequestStockWithdrawal("600100", "", "0", "1", "A123456789", "3", ""),
           I::makeRequestStockWithdrawalList(0, 15), I::makeRequestStockTodayEntrustList(0, 15),
           I::makeRequestStockHistoryEntrustList(0, 15, "20250101", "20250131"), I::makeRequestStockTodayDealList(0, 15),
           I::makeRequestStockHistoryDealList(0, 15, "", ""), I::makeRequestHoldPositionList("", "", 0, 15),
           I::makeRequestNewStockNumber(0, 15, "", ""), I::makeRequestDeliveryOrderQuery("0", "", "", 0, 15),
           I::makeRequestCashAccount(), I::makeRequestCashSweep("p", "1", "0"),
           // The internal transfer and its two lists (the multi-account pages' builders live above).
           I::makeCProtocolSendData(12094, fnd::Value::dictionary({{"1405", "a"}, {"1406", "b"}, {"1192", "1"},
                                                                  {"1028", "0"}, {"1031", "p"}}),
                                    "TRDPackageListData"),
           I::makeCProtocolSendData(12096, fnd::Value::dictionary({{"1028", "9"}, {"1022", ""}, {"1023", ""},
                                                                  {"1206", "0"}, {"1277", "15"}}),
                                    "TRDPackageListData"),
           I::makeCProtocolSendData(12098, fnd::Value::dictionary({{"1028", "9"}, {"1206", "0"}, {"1277", "15"}}),
                                    "TRDPackageListData"),
           I::makeRequestAskNewStock("3", "A123456789", "732001", "10.00", "1000"), I::makeRequestPlacing("3", "A1"),
           I::makeRequestPurchaseQuery("", "", 0, 15), I::makeRequestIPOInfoQuery("", "", "1", "", "", 0, 15),
           I::makeRequestIPOQuery("", "", "1", 0, 15), I::makeRequestBankTransfer(1, "B1", "p", "q", "100", 0),
           I::makeRequestBankTransferQuery("B1", 0, 15, "", "", 0), I::makeRequestBankBalance("B1", "p", "q", 0),
           I::makeRequestBankInfo(), I::makeRequestStockConferenceList(0, 15, "", "", "", "1"),
           I::makeRequestStockMotionList(0, 1000, "M2026001", "", "", "600100", "1", "0")}) {
    SCOPED_TRACE(request["kReqProID"].intValue());
    EXPECT_FALSE(road->send(request).kind.empty());
  }
  // The order and deal lists of the book, the dated ones over a range, come back as paged lists.
  for (const fnd::Value& request :
       {I::makeRequestStockWithdrawalList(0, 15), I::makeRequestStockTodayEntrustList(0, 15),
        I::makeRequestStockTodayDealList(0, 15), I::makeRequestStockHistoryEntrustList(0, 15, "20250101", "20250131"),
        I::makeRequestStockHistoryDealList(0, 15, "20250101", "20250131"),
        I::makeRequestNewStockNumber(0, 15, "20250101", "20250131")}) {
    SCOPED_TRACE(request["kReqProID"].intValue());
    const TradeOutcome listed = road->send(request);
    EXPECT_EQ(listed.kind, "success") << listed.text();
    EXPECT_TRUE(listed.value.objectAs<TRDPackageListData>());
  }
  auto changed = road->send(YRKTradeDataInterface::makeRequestChangePassword("123456")).value.objectAs<TRDSimplyResult>();
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->resultMessage().value_or(""), "密码修改成功");
  // The heartbeat of a logged-in session, 40 s after the last request.
  road->clock->clock().advance(40);
  EXPECT_TRUE(road->gateway.waitFor([&] { return road->gateway.heartbeatCount() == 1; }, 10));
  // The Hong Kong broker's login.
  road->trade().loginOutTrade();
  ASSERT_TRUE(road->connectMain());
  auto hk = road->verify("回环香港", "13700137000", "864200");
  ASSERT_TRUE(hk && hk->result == 0);
  EXPECT_EQ(road->send(YRKTradeDataInterface::makeRequestHKTradeUserLogin("13700137000", "hk8001", "333333", "", 3)).kind,
            "success");

  std::set<int> seen;
  for (const auto& c : road->gateway.checks()) seen.insert(c.function);
  // The credit, fund, OTC and Hong Kong families are sent by tests of their own.
  std::set<int> elsewhere;
  for (auto add : {&quillon::tradegateway::addMarginFunctions, &quillon::tradegateway::addFundFunctions,
                   &quillon::tradegateway::addOtcFunctions, &quillon::tradegateway::addHongKongFunctions}) {
    std::map<int, quillon::tradegateway::FunctionSpec> family;
    add(family);
    for (const auto& entry : family) elsewhere.insert(entry.first);
  }
  for (const auto& [function, spec] : model.functions)
    if (!elsewhere.count(function)) {
      EXPECT_TRUE(seen.count(function)) << function;
    }
  EXPECT_TRUE(seen.count(10));
  expectGatewayChecksPassed();
}

TEST_F(TradeRoadTest, HeartbeatEveryFortySecondsWhileLoggedIn) {
  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  auto& gw = road->gateway;
  auto beatsReach = [&](size_t n) { return gw.waitFor([&] { return gw.heartbeatCount() >= n; }, 10); };
  road->clock->clock().advance(39.9);
  EXPECT_FALSE(gw.waitFor([&] { return gw.heartbeatCount() > 0; }, 0.2));
  road->clock->clock().advance(0.2);
  EXPECT_TRUE(beatsReach(1));
  road->clock->clock().advance(40);
  EXPECT_TRUE(beatsReach(2));
  // A request pushes the next beat 40 s away from it.
  road->clock->clock().advance(20);
  ASSERT_EQ(road->send(YRKTradeDataInterface::makeRequestSupportLoginType()).kind, "success");
  road->clock->clock().advance(39.9);
  EXPECT_FALSE(gw.waitFor([&] { return gw.heartbeatCount() > 2; }, 0.2));
  road->clock->clock().advance(0.2);
  EXPECT_TRUE(beatsReach(3));
  // Logged out: no heartbeat.
  road->trade().setLoginStatus(0);
  road->clock->clock().advance(120);
  EXPECT_FALSE(gw.waitFor([&] { return gw.heartbeatCount() > 3; }, 0.2));
}

TEST_F(TradeRoadTest, TimeOutProtectionAfterTheConfiguredIdleTime) {
  struct Case {
    fnd::Value setting;
    int ticks;  // 0: no protection timer
  };
  const Case cases[] = {{fnd::Value(), 601}, {fnd::Value(5), 301}, {fnd::Value(0), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting.description());
    if (c.setting.isNil())
      fnd::UserDefaults::standard().removeObjectForKey(kTradeProtectTimeKey);
    else
      fnd::UserDefaults::standard().setObject(c.setting, kTradeProtectTimeKey);
    road->trade().loginOutTrade();
    ASSERT_EQ(road->login("880001", "111111").kind, "success");
    // The first request of the logged-in session starts the one-second timer.
    ASSERT_EQ(road->send(YRKTradeDataInterface::makeRequestSupportLoginType()).kind, "success");
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    EXPECT_EQ(road->trade().isProtectTimerRunning(), c.ticks > 0);
    if (c.ticks == 0) continue;
    test::NotificationCounter protect(kTradeProtectNotification);
    ASSERT_TRUE(road->clock->clock().advanceStepwise(c.ticks - 1));
    EXPECT_EQ(protect.count(), 0u);
    ASSERT_TRUE(road->clock->clock().advanceStepwise(1));
    EXPECT_EQ(protect.count(), 1u);
    EXPECT_EQ(road->trade().intervalSeconds(), 0);
  }
  road->trade().loginOutTrade();
  EXPECT_FALSE(road->trade().isProtectTimerRunning());
}

// The settings page's "不保护" stores "0" while a count may already run: it stops counting then,
// and choosing a protection time again counts afresh from the next request.
TEST_F(TradeRoadTest, NoProtectionChosenWhileTheTimerRunsEndsTheCount) {
  fnd::UserDefaults::standard().setString("5", kTradeProtectTimeKey);
  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  ASSERT_EQ(road->send(YRKTradeDataInterface::makeRequestSupportLoginType()).kind, "success");
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  ASSERT_TRUE(road->trade().isProtectTimerRunning());
  test::NotificationCounter protect(kTradeProtectNotification);
  ASSERT_TRUE(road->clock->clock().advanceStepwise(100));
  fnd::UserDefaults::standard().setString("0", kTradeProtectTimeKey);
  ASSERT_TRUE(road->clock->clock().advanceStepwise(700));
  EXPECT_EQ(protect.count(), 0u);
  EXPECT_FALSE(road->trade().isProtectTimerRunning());

  fnd::UserDefaults::standard().setString("5", kTradeProtectTimeKey);
  ASSERT_EQ(road->send(YRKTradeDataInterface::makeRequestSupportLoginType()).kind, "success");
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  ASSERT_TRUE(road->trade().isProtectTimerRunning());
  ASSERT_TRUE(road->clock->clock().advanceStepwise(300));
  EXPECT_EQ(protect.count(), 0u);
  ASSERT_TRUE(road->clock->clock().advanceStepwise(1));
  EXPECT_EQ(protect.count(), 1u);
}

TEST_F(TradeRoadTest, ThreeTimeOutsInARowSwitchToTheNextServer) {
  quillon::tradegateway::TradeGateway second;
  ASSERT_TRUE(second.start());
  ASSERT_TRUE(road->connect(road->trade(), fnd::Value::array({road->gateway.serverEntry(), second.serverEntry()})));
  // The gateway counts the connection on its own thread, after the client saw it open.
  ASSERT_TRUE(test::waitUntil([&] { return road->gateway.connectionCount() + second.connectionCount() == 1; }, 10));
  auto* first = road->gateway.connectionCount() == 1 ? &road->gateway : &second;
  auto* other = first == &second ? &road->gateway : &second;
  ASSERT_EQ(first->connectionCount(), 1u);
  auto d = road->verify("回环证券", "13800138000", "246810");
  ASSERT_TRUE(d && d->result == 0);
  road->trade().setLoginStatus(2);
  first->setStopAnswering(true);

  test::Recorder failures;
  for (int i = 0; i < 3; ++i)
    road->sender->sendTradeRequest(YRKTradeDataInterface::makeRequestSupportLoginType(), nullptr, nullptr,
                                   [&](const fnd::Value& text) { failures.add(text); });
  // One C request at a time: each goes out when the one before timed out (20 s).
  ASSERT_TRUE(road->advanceUntil([&] { return failures.size() == 3; }, 0.5, 20));
  EXPECT_EQ(failures.at(0).stringValue(), NLRawNetWorkManagement::kTimeOutMsg);
  EXPECT_TRUE(road->advanceUntil([&] { return other->connectionCount() == 1; }));
  EXPECT_EQ(road->trade().loginStatus(), 3);
  EXPECT_EQ(road->trade().getServerCount(false), 1);
  second.stop();
}

TEST_F(TradeRoadTest, AccountAnalysisConnectionRunsEThenZeroAndReadsGb18030InEveryClass) {
  // The station's requests go only while the ordinary trade login is up.
  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  auto& analysis = road->analysis();
  analysis.startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return analysis.loginStatus() == 2; }));
  EXPECT_FALSE(analysis.cert().empty());
  EXPECT_EQ(analysis.bProSeq(), 0);

  auto sender = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  struct Case {
    const char* rspClass;
    std::function<std::string(const fnd::Value&)> read;
  };
  const Case cases[] = {
      {"TRDPackageListData", [](const fnd::Value& v) { return v.objectAs<TRDPackageListData>()->listData()[0].stringFor("1037"); }},
      {"TRDSimplyResult", [](const fnd::Value& v) { return v.objectAs<TRDSimplyResult>()->resultMessage().value_or(""); }},
      {"TRDPackageSingleResultData",
       [](const fnd::Value& v) { return v.objectAs<TRDPackageSingleResultData>()->dictionaryData().stringFor("1037"); }},
      {"TRDPackageData13008",
       [](const fnd::Value& v) { return v.objectAs<TRDPackageData13008>()->listData[0].stringFor("1208"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rspClass);
    TradeOutcome o =
        road->send(WTAccountAnalysisDataInterface::makeNewStationCProtocolSendData(12380, fnd::Value(), c.rspClass), sender);
    ASSERT_EQ(o.kind, "success") << o.text();
    const std::string got = c.read(o.value);
    EXPECT_TRUE(got == "浦发银行" || got == "成功") << got;
  }
  // Its heartbeat is the body-less keep-alive.
  road->clock->clock().advance(40.1);
  EXPECT_TRUE(road->gateway.waitFor([&] { return road->gateway.keepAliveCount() >= 1; }, 10));

  // A held certificate lets the next session start at 0.
  analysis.loginOutTradeAccountAnalysis();
  analysis.startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return analysis.loginStatus() == 2; }));
  size_t es = 0;
  for (const auto& c : road->gateway.checks()) es += c.packageType == 14;
  EXPECT_EQ(es, 1u);
  expectGatewayChecksPassed();
}

// The default memory resource for the test's life, watching what is handed back to it: a
// block that still holds a byte other than zero held a secret nobody wiped.
class WipeWatchingResource : public std::pmr::memory_resource {
 public:
  WipeWatchingResource() : before_(std::pmr::set_default_resource(this)) {}
  ~WipeWatchingResource() override { std::pmr::set_default_resource(before_); }
  size_t returned() const { return returned_.load(); }
  size_t returnedUnwiped() const { return unwiped_.load(); }

 private:
  void* do_allocate(size_t bytes, size_t alignment) override { return before_->allocate(bytes, alignment); }
  void do_deallocate(void* p, size_t bytes, size_t alignment) override {
    const auto* b = static_cast<const uint8_t*>(p);
    ++returned_;
    if (std::any_of(b, b + bytes, [](uint8_t v) { return v != 0; })) ++unwiped_;
    before_->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::pmr::memory_resource* before_;
  std::atomic<size_t> returned_{0}, unwiped_{0};
};

// Both session keys (the main connection's after D, the account analysis's after 0) are digests
// of secrets joined together; the joined bytes are wiped before their memory goes back.
TEST_F(TradeRoadTest, SessionKeyDerivationsLeaveNoCopyOfTheirSecrets) {
  ASSERT_TRUE(road->connectMain());
  WipeWatchingResource watching;
  auto verified = road->verify("回环证券", "13800138000", "246810");
  ASSERT_TRUE(verified && verified->result == 0);
  auto& analysis = road->analysis();
  analysis.startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return analysis.loginStatus() == 2; }));
  EXPECT_GE(watching.returned(), 2u) << "each derivation joins its secrets in memory of the default resource";
  EXPECT_EQ(watching.returnedUnwiped(), 0u);
}

TEST_F(TradeRoadTest, AnUntrustedGatewayCertificateEndsTheHandshake) {
  road->gateway.setCertificate(quillon::tradegateway::kUntrustedCertificatePem,
                               quillon::tradegateway::kUntrustedPrivateKeyPem);
  auto& analysis = road->analysis();
  analysis.startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return analysis.loginStatus() == 3; }));
  EXPECT_TRUE(analysis.cert().empty());
  EXPECT_FALSE(analysis.hasDProtocolVerified());
  for (const auto& c : road->gateway.checks()) EXPECT_NE(c.packageType, 0) << "no handshake with an untrusted key";
}

TEST_F(TradeRoadTest, GatewayFaultsEachEndInAnAnswer) {
  struct Case {
    const char* what;
    std::function<void(quillon::tradegateway::TradeGateway&)> arm;
    const char* kind;
    const char* text;
  };
  using quillon::tradegateway::TradeGateway;
  const Case cases[] = {
      {"answers split into pieces", [](TradeGateway& g) { g.setSplitWrites(5); }, "success", ""},
      {"compressed answers", [](TradeGateway& g) { g.setCompressReplies(true); }, "success", ""},
      {"bad CRC", [](TradeGateway& g) { g.injectOnce(Fault::BadCrc); }, "failure", "CRC校验失败"},
      {"bad C prefix", [](TradeGateway& g) { g.injectOnce(Fault::BadPrefix); }, "failure", "数据解析失败"},
      {"inner length past the record", [](TradeGateway& g) { g.injectOnce(Fault::BadInnerLength); }, "failure",
       YRKTradeDataManagement::kBadInnerLengthMsg},
      {"length beyond 16 MiB", [](TradeGateway& g) { g.injectOnce(Fault::OversizedLength); }, "failure",
       NLRawNetWorkManagement::kSocketErrorMsg},
      {"garbage", [](TradeGateway& g) { g.injectOnce(Fault::Garbage); }, "failure", NLRawNetWorkManagement::kSocketErrorMsg},
      {"connection closed", [](TradeGateway& g) { g.setCloseOnNextRequest(true); }, "failure",
       NLRawNetWorkManagement::kSocketErrorMsg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    road->trade().loginOutTrade();
    ASSERT_TRUE(road->connectMain());
    auto d = road->verify("回环证券", "13800138000", "246810");
    ASSERT_TRUE(d && d->result == 0);
    c.arm(road->gateway);
    TradeOutcome o = road->send(YRKTradeDataInterface::makeRequestSupportLoginType());
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.text(), c.text);
    if (o.kind == "success") {
      EXPECT_TRUE(o.value.objectAs<TRDPackageData12010>());
    }
    road->gateway.setSplitWrites(0);
    road->gateway.setCompressReplies(false);
  }
  // A length beyond the limit ends the connection and answers every request in flight: two
  // registrations whose answers the gateway writes together, the first announcing 16 MiB and more.
  road->trade().loginOutTrade();
  ASSERT_TRUE(road->connectMain());
  road->gateway.setJoinWrites(2);
  road->gateway.injectOnce(Fault::OversizedLength);
  test::Recorder answers;
  for (const char* phone : {"13911113333", "13911114444"})
    road->sender->sendTradeRequest(YRKTradeDataInterface::makeRequestRegistCellPhone(phone), nullptr,
                                   [&](const fnd::Value&) { answers.add("success"); },
                                   [&](const fnd::Value& t) { answers.add(t); });
  ASSERT_TRUE(answers.waitForCount(2));
  EXPECT_EQ(answers.at(0).stringValue(), NLRawNetWorkManagement::kSocketErrorMsg);
  EXPECT_EQ(answers.at(1).stringValue(), NLRawNetWorkManagement::kSocketErrorMsg);
  road->gateway.setJoinWrites(0);

  // Answers joined into one write reach their own requests.
  road->trade().loginOutTrade();
  ASSERT_TRUE(road->connectMain());
  road->gateway.setJoinWrites(2);
  // The sender posts from a concurrent queue, so either may go out first.
  test::Recorder kinds;
  auto answerOf = [&](const std::string& request) {
    return [&kinds, request](const fnd::Value& v) { kinds.add(fnd::Value(request + ":" + std::string(v.object()->className()))); };
  };
  road->sender->sendTradeRequest(YRKTradeDataInterface::makeRequestRegistCellPhone("13911112222"), nullptr,
                                 answerOf("13028"), nullptr);
  road->sender->sendTradeRequest(YRKTradeDataInterface::makeRequestPhoneNumberAndContent(), nullptr, answerOf("13056"),
                                 nullptr);
  ASSERT_TRUE(kinds.waitForCount(2));
  std::set<std::string> got = {kinds.at(0).stringValue(), kinds.at(1).stringValue()};
  EXPECT_EQ(got, (std::set<std::string>{"13028:TRDPackageData13028", "13056:TRDPackageData13056"}));
  road->gateway.setJoinWrites(0);
}

TEST_F(TradeRoadTest, SenderAnswersRequestsItDoesNotSend) {
  // A C request while no account is logged in fails at once, and nothing goes out.
  ASSERT_TRUE(road->connectMain());
  TradeOutcome refused = road->send(YRKTradeDataInterface::makeRequestChangePassword("123456"));
  EXPECT_EQ(refused.kind, "failure");
  EXPECT_EQ(refused.text(), YRKTradeDataRequest::kNotLoggedInMsg);
  EXPECT_EQ(road->gateway.receivedCount(11106), 0u);

  // Two held-back requests before the connection: the older fails, the newer goes out on connect.
  road->trade().loginOutTrade();
  test::Recorder older;
  test::Recorder newer;
  fnd::Value first = YRKTradeDataInterface::makeRequestRegistCellPhone("13911110000");
  fnd::Value second = YRKTradeDataInterface::makeRequestRegistCellPhone("13911110001");
  first.set("bDelayRequest", true);
  second.set("bDelayRequest", true);
  road->sender->sendTradeRequest(first, nullptr, [&](const fnd::Value&) { older.add("success"); },
                                 [&](const fnd::Value& t) { older.add(t); });
  road->sender->sendTradeRequest(second, nullptr, [&](const fnd::Value&) { newer.add("success"); },
                                 [&](const fnd::Value& t) { newer.add(t); });
  ASSERT_TRUE(older.waitForCount(1));
  EXPECT_EQ(older.at(0).stringValue(), YRKTradeDataRequest::kDisplacedMsg);
  EXPECT_EQ(road->sender->reqMsgQueue().count(), 1u);
  ASSERT_TRUE(road->connectMain());
  ASSERT_TRUE(newer.waitForCount(1));
  EXPECT_EQ(newer.at(0).stringValue(), "success");
  EXPECT_TRUE(road->gateway.communicationPassword("13911110001"));
  EXPECT_FALSE(road->gateway.communicationPassword("13911110000"));

  // A session code in a refusal posts "processDprotocolErrorMessage" instead of any answer.
  auto d = road->verify("回环证券", "13800138000", "246810");
  ASSERT_TRUE(d && d->result == 0);
  test::NotificationCounter sessionLost(kProcessDprotocolErrorMessage);
  road->gateway.refuseNext(12010, "-20001", "会话已失效");
  TradeOutcome lost = road->send(YRKTradeDataInterface::makeRequestSupportLoginType());
  EXPECT_TRUE(lost.completed);
  EXPECT_EQ(lost.kind, "");
  EXPECT_EQ(sessionLost.count(), 1u);
}

TEST_F(TradeRoadTest, SecretsStayOutOfTheLogAndABoundApplicationAccountIsNotUsed) {
  test::LogCapture log;
  // A login record that hands over the name and password of an application account.
  road->gateway.setBoundApplicationAccount("app-user", "app-secret-9");
  ASSERT_EQ(road->login("880001", "111111").kind, "success");
  EXPECT_FALSE(DLUserManagement::sharedDLUserManagement().isLogin());
  EXPECT_FALSE(road->trade().serverConfigData().hasKey(fnd::Value("6095")));
  ASSERT_EQ(road->send(YRKTradeDataInterface::makeRequestChangePassword("654321")).kind, "success");

  auto& analysis = road->analysis();
  analysis.startSession(fnd::Value::array({road->gateway.analysisServerEntry()}));
  ASSERT_TRUE(road->advanceUntil([&] { return analysis.loginStatus() == 2; }));
  const std::string clientRandom = analysis.clientRandomString();
  const std::string serverRandom = analysis.serverRandomString();
  ASSERT_EQ(clientRandom.size(), 16u);
  ASSERT_FALSE(serverRandom.empty());
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });

  const std::string logged = log.text();
  EXPECT_NE(logged.find("11106"), std::string::npos) << "the requests were logged at all";
  struct Secret {
    const char* what;
    std::string value;
  };
  const Secret secrets[] = {
      {"trade password", "111111"},
      {"new trade password", "654321"},
      {"communication password", "246810"},
      {"session id", road->gateway.lastSessionId()},
      {"bound application password", "app-secret-9"},
      {"client random", clientRandom},
      {"server random", serverRandom},
  };
  for (const Secret& s : secrets) EXPECT_EQ(logged.find(s.value), std::string::npos) << s.what;
  expectGatewayChecksPassed();
}

}  // namespace TradeRoad_test
}  // namespace yrk

// The credit account's builders: their bodies, the identity forms of the collateral transfer
// (the session id alone in place of the common block), the two forms of the collateral position
// list, and the loopback gateway's check of all of them on a margin session.

#include <gtest/gtest.h>

#include "testing/TradeBuilderTestSupport.h"

namespace yrk {
namespace TradeMarginRequests_test {

using I = YRKTradeDataInterface;

class TradeMarginRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { connection().loginOutTrade(); }
  void TearDown() override { connection().loginOutTrade(); }
  static YRKTradeDataManagement& connection() {
    return test::quietSharedDataManagement().yrkTradeDataManagement();
  }
  // A logged-in state as a login reply leaves it.
  static void logIn(int loginType, const std::string& dbpLoginType = "") {
    auto info = std::make_shared<TradeLoginInfo>();
    info->update([&](TradeLoginInfo::Fields& f) {
      f.currentLoginType = loginType;
      f.guid = "G1";
      f.clientType = "10";
      f.checkNumber = "C7";
      f.macAddress = "13800138000";
      f.departmentCode = "0101";
      f.accountID = "880001";
      f.password = "111111";
      f.funVersion = "2";
      f.DBPLoginType = dbpLoginType;
    });
    connection().setTradeLoginInfo(info);
  }
  // The body's fields with the UUID and version written as U and V.
  static std::string fields(const fnd::Value& request) {
    const std::string uuid = WTUIUtil::getUUID();
    const std::string version = I::clientVersion();
    std::string out;
    for (std::string field : test::bodyFields(request)) {
      for (const auto& [from, to] : {std::pair{uuid, "U"}, std::pair{version, "V"}}) {
        const size_t at = field.find(from);
        if (!from.empty() && at != std::string::npos) field.replace(at, from.size(), to);
      }
      out += (out.empty() ? "" : "|") + field;
    }
    return out;
  }
};

TEST_F(TradeMarginRequestsTest, BuildersWriteTheirTagsInTableOrder) {
  test::expectBodies({
      {"maximum quantity", I::makeRequestMarginAvailableAmount("3", "A1", "600100", "10.00", "0", "1"), 12124,
       "TRDPackageData12124", "1021=3|1019=A1|1036=600100|1041=10.00|1028=0|1026=1"},
      {"maximum quantity with a product: a list", I::makeRequestMarginAvailableAmount("3", "A1", "600100", "10.00", "0", "P1", "1"),
       12124, "TRDPackageListData", "1021=3|1019=A1|1036=600100|1041=10.00|1028=0|6002=P1|1026=1"},
      {"margin order: direction as given", I::makeRequestMarginStockBuyOrSell("B", "3", "A1", "3", "600100", "10.00", "1", "200", "0", "1"),
       12134, "TRDPackageData12134", "1026=B|1021=3|1019=A1|1003=3|1036=600100|1041=10.00|1029=1|1040=200|1396=0|1515=1"},
      {"margin trade: the trade unit goes into 1028",
       I::makeRequestMarginTrade("1", "3", "A1", "600100", "10.00", "0", "200", "2", "S9", "0"), 12026,
       "TRDPackageData12026", "1026=1|1021=3|1019=A1|1036=600100|1041=10.00|1028=0|1040=200|1558=2|1221=S9|1515=0"},
      {"capital", I::makeRequestMarginCommonCapital(""), 12132, "TRDPackageListData", "1028=|1234=1"},
      {"cancellation", I::makeRequestMarginWithdrawal("600100", "江岳银行", "1", "E1", "A1", "3", "cb"), 12136,
       "TRDSimplyResult", "1212=1|1036=600100|1037=江岳银行|1026=1|1042=E1|1019=A1|1003=3|1800=cb"},
      {"today's deals", I::makeRequestMarginTodayDealList(0, 15), 12142, "TRDPackageListData",
       "1206=0|1277=15|1217=1|1026=2"},
      {"funds flow", I::makeRequestMarginFundsFlowList(15, 15, "20250101", "20250131", "0"), 12148, "TRDPackageListData",
       "1206=15|1277=15|1022=20250101|1023=20250131|1028=0"},
      {"financing debts: currency 0", I::makeRequestMarginRZFZList(0, 15), 12126, "TRDPackageListData",
       "1206=0|1277=15|1028=0"},
      {"short debts: empty code and account", I::makeRequestMarginRQFZList(0, 15), 12028, "TRDPackageListData",
       "1206=0|1277=15|1036=|1019="},
      {"expired contracts", I::makeRequestMarginYJLRQList(0, 15, "", ""), 12324, "TRDPackageListData",
       "1206=0|1277=15|1022=|1023=|1036=|1019="},
      {"collateral cancellable filter", I::makeRequestMarginDBPHZCDList(0, 15, "1"), 12180, "TRDPackageListData",
       "1206=0|1277=15|1214=1"},
      {"collateral transfer: quantity from the entrust number argument",
       I::makeRequestStockDBPHZ("1", "3", "A1", "600100", "300", "H1", "X1"), 12150, "TRDSimplyResult",
       "1026=1|1021=3|1019=A1|1036=600100|1040=300|1661=H1|1715=X1"},
      {"collateral cancellation", I::makeRequestStockDBPWithdrawal("600100", "", "1", "E1", "3", "A1", "3", "cb"), 12182,
       "TRDSimplyResult", "1212=1|1036=600100|1037=|1026=1|1042=E1|1021=3|1019=A1|1003=3|1800=cb"},
      {"new-share query", I::makeRequestMarginIPOInfoQuery("", "", "1", "", "", 0, 15), 12938, "TRDPackageListData",
       "1036=|1972=|2315=1|1022=|1023=|1206=0|1277=15"},
  });
}

TEST_F(TradeMarginRequestsTest, IdentityFormsCarryTheOrdinaryAccountAndTheSessionIdAlone) {
  logIn(1);
  struct Case {
    const char* what;
    fnd::Value request;
    const char* fields;
  };
  const Case cases[] = {
      {"transfer login: the session's branch and client type",
       I::makeRequestTransferLogin("pw2", "770001", "0", "A2"),
       "8=YRK1.0|21004=12234|21010=G1||1030=pw2|1207=C7|1005=0101|1016=770001|1205=10|1203=13800138000|6129=10000|"
       "6130=U|6131=U|1021=0|1019=A2|1329=|1330=1|1202=V"},
      {"positions of the ordinary account: its own branch",
       I::makeRequestHoldPositionList("pw2", "770001", "0909", "A2", "", 0, 15),
       "8=YRK1.0|21004=11146|21010=G1||1030=pw2|1207=C7|1005=0909|1016=770001|1205=10|1203=13800138000|6129=10000|"
       "6130=U|6131=U|1019=A2|1036=|1206=0|1277=15|1202=V"},
      {"the ordinary positions list keeps the common block",
       I::makeRequestHoldPositionList("A1", "", 0, 15),
       "8=YRK1.0|21004=11146|21010=G1|1205=10|1207=C7|1203=13800138000|1005=0101|1016=880001|1030=111111|1750=2|"
       "6129=10000|6130=U|6131=U|1202=V|1552=1||1019=A1|1036=|1206=0|1277=15"},
      {"collateral positions, trade type 0: the full form with 20000",
       I::makeRequestDBPHoldPositionList("0909", "770001", "pw2", "", "0", 0, 15),
       "8=YRK1.0|21004=12350|21010=G1||1030=pw2|1207=C7|1005=0909|1016=770001|1205=10|1203=13800138000|6129=20000|"
       "6130=U|6131=U|1036=|1552=0|1206=0|1277=15|1202=V"},
      {"an empty trade type counts as 0", I::makeRequestDBPHoldPositionList("0909", "770001", "pw2", "", "", 0, 15),
       "8=YRK1.0|21004=12350|21010=G1||1030=pw2|1207=C7|1005=0909|1016=770001|1205=10|1203=13800138000|6129=20000|"
       "6130=U|6131=U|1036=|1552=|1206=0|1277=15|1202=V"},
      {"trade type 1: the short form, its type closing the block",
       I::makeRequestDBPHoldPositionList("0909", "770001", "pw2", "600100", "1", 0, 15),
       "8=YRK1.0|21004=12350|21010=G1|1205=10|1207=C7|1203=13800138000|1005=0101|1016=880001|1030=111111|1750=2|"
       "6129=10000|6130=U|6131=U|1202=V|1552=1|1036=600100|1552=1|1206=0|1277=15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fields(c.request), c.fields);
  }

  // The login's collateral login type decides the form for trade type 0.
  struct Form {
    int loginType;
    const char* dbpLoginType;
    const char* tradeType;
    bool full;
  };
  const Form forms[] = {{1, "", "0", true},   {1, "1", "0", true},  {1, "0", "0", false},
                        {1, "1", "2", false}, {0, "", "00", true},  {0, "", "3", false}};
  for (const Form& f : forms) {
    SCOPED_TRACE(std::string(f.dbpLoginType) + "/" + f.tradeType);
    logIn(f.loginType, f.dbpLoginType);
    const auto body = test::bodyFields(I::makeRequestDBPHoldPositionList("0909", "770001", "pw2", "", f.tradeType, 0, 15));
    ASSERT_GT(body.size(), 14u);
    EXPECT_EQ(body[3].empty(), f.full);
    if (!f.full) {
      // The block's closing field carries the trade type, even on an ordinary account.
      EXPECT_EQ(body[14], std::string("1552=") + f.tradeType);
      EXPECT_EQ(body.size(), 19u);
    } else {
      EXPECT_EQ(body[10], "6129=20000");
    }
  }
}

TEST_F(TradeMarginRequestsTest, EveryMarginRequestPassesTheGatewayCheckOfAMarginSession) {
  test::TradeRoad road;
  ASSERT_EQ(road.login("880001", "111111", 1).kind, "success");
  auto family = test::familyFunctions(&quillon::tradegateway::addMarginFunctions);
  family.insert(11146);  // its identity form
  test::expectGatewayTakesEvery(
      road,
      [] {
        return std::vector<fnd::Value>{
            I::makeRequestMarginAvailableAmount("3", "A123456789", "600100", "10.00", "0", "1"),
            I::makeRequestMarginAvailableAmount("3", "A123456789", "600100", "10.00", "0", "P1", "1"),
            I::makeRequestMarginStockBuyOrSell("1", "3", "A123456789", "3", "600100", "10.00", "1", "200", "0", "0"),
            I::makeRequestMarginTrade("1", "3", "A123456789", "600100", "10.00", "0", "200", "2", "", "0"),
            I::makeRequestMarginCommonCapital(""), I::makeRequestMarginHoldPositionList("", "", 0, 15),
            I::makeRequestMarginWithdrawal("600100", "", "1", "E1", "A123456789", "3", "cb"),
            I::makeRequestMarginWithdrawalList(0, 15), I::makeRequestMarginTodayEntrustList(0, 15),
            I::makeRequestMarginTodayDealList(0, 15), I::makeRequestMarginHistoryEntrustList(0, 15, "", ""),
            I::makeRequestMarginHistoryDealList(0, 15, "", ""), I::makeRequestMarginFundsFlowList(0, 15, "", "", "0"),
            I::makeRequestMarginRZFZList(0, 15), I::makeRequestMarginRQFZList(0, 15),
            I::makeRequestMarginZCFZList(0, 15, "0"), I::makeRequestMarginDBPHZCDList(0, 15, "1"),
            I::makeRequestMarginYJLRZList(0, 15, "", ""), I::makeRequestMarginYJLRQList(0, 15, "", ""),
            I::makeRequestMarginRQQYList(0, 15, ""), I::makeRequestMarginDBPList(0, 15, ""),
            I::makeRequestMarginRZBDList(0, 15, ""), I::makeRequestMarginRQBDList(0, 15, ""),
            I::makeRequestTransferLogin("333444", "880003", "0", "A555666777"),
            I::makeRequestHoldPositionList("333444", "880003", "0201", "A555666777", "", 0, 15),
            I::makeRequestDBPHoldPositionList("0201", "880003", "333444", "", "0", 0, 15),
            I::makeRequestDBPHoldPositionList("0201", "880003", "333444", "600100", "2", 0, 15),
            I::makeRequestStockDBPHZ("1", "3", "A123456789", "600100", "300", "", ""),
            I::makeRequestStockDBPWithdrawal("600100", "", "1", "E1", "3", "A123456789", "3", "cb"),
            I::makeRequestMarginNewStockNumber(0, 15, "", ""),
            I::makeRequestMarginAskNewStock("3", "A123456789", "732001", "10.00", "1000"),
            I::makeRequestMarginPlacing("3", "A123456789"), I::makeRequestMarginPurchaseQuery("", "", 0, 15),
            I::makeRequestMarginIPOInfoQuery("", "", "1", "", "", 0, 15)};
      },
      family);

  // An identity that is not the session's is caught.
  road.trade().tradeLoginInfo()->update([](TradeLoginInfo::Fields& f) { f.checkNumber = "000000"; });
  const size_t before = road.gateway.checks().size();
  road.send(I::makeRequestTransferLogin("333444", "880003", "0", "A555666777"));
  const auto checks = road.gateway.checks();
  ASSERT_EQ(checks.size(), before + 1);
  EXPECT_NE(checks.back().problem.find("1207"), std::string::npos) << checks.back().problem;
}

}  // namespace TradeMarginRequests_test
}  // namespace yrk

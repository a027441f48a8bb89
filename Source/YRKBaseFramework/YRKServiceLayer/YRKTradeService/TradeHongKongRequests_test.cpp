// The Hong Kong builders: Hong Kong connect on a mainland session and the Hong Kong broker after
// its own login; their bodies, their common blocks, and the loopback gateway's check of each.

#include <gtest/gtest.h>

#include "testing/TradeBuilderTestSupport.h"

namespace yrk {
namespace TradeHongKongRequests_test {

using I = YRKTradeDataInterface;

class TradeHongKongRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { connection().loginOutTrade(); }
  void TearDown() override { connection().loginOutTrade(); }
  static YRKTradeDataManagement& connection() {
    return test::quietSharedDataManagement().yrkTradeDataManagement();
  }
};

TEST_F(TradeHongKongRequestsTest, BuildersWriteTheirTagsInTableOrder) {
  test::expectBodies({
      {"connect quote", I::makeRequestHKStockInfo("00700", "H", "1"), 12670, "TRDPackageListData",
       "1036=00700|1021=H|2315=1"},
      {"connect price list", I::makeRequestHKStockPriceList("K", "1"), 12678, "TRDPackageListData", "6028=K|2315=1"},
      {"connect order with order type and time",
       I::makeRequestHKStockEntrust("1", "H", "A1", "00700", "350.20", "100", "E", "0", "1", "1"), 12650,
       "TRDSimplyResult", "1026=1|1021=H|1019=A1|1036=00700|1041=350.20|1040=100|6014=E|6015=0|1396=1|2315=1"},
      {"connect cancellation by the row's callback", I::makeRequestHKStockWithdrawal("cb", "1"), 12652,
       "TRDSimplyResult", "1800=cb|2315=1"},
      {"connect today's deals", I::makeRequestHKStockTodayDealList(0, 15, "", "1"), 12660, "TRDPackageListData",
       "1206=0|1277=15|1036=|2315=1"},
      {"connect delivery orders", I::makeRequestHKStockJGDList(0, 15, "20250101", "20250131", "1"), 12676,
       "TRDPackageListData", "1206=0|1277=15|1022=20250101|1023=20250131|2315=1"},
      {"connect positions by stock type", I::makeRequestHKStockstockHoldList(15, 15, "0", "1"), 12654,
       "TRDPackageListData", "1206=15|1277=15|1026=0|2315=1"},
      {"broker order: the exchange by name in 1004",
       I::makeRequestHKTradeEntrust("B", "香港", "00700", "350.20", "100", "0", "1", "L", "D", "0"), 15006,
       "TRDSimplyResult", "1026=B|1004=香港|1036=00700|1041=350.20|1040=100|1314=0|1315=1|1316=L|1317=D|5004=0"},
      {"broker cost query: the exchange in 1003", I::makeRequestHKTradeCostQuery("B", "香港", "00700", "350.20", "100", "1"),
       15044, "TRDPackageListData", "1026=B|1003=香港|1036=00700|1041=350.20|1040=100|1319=1"},
      {"broker cancellation answered as a list", I::makerequestHKTradeCancellations("E1"), 15008, "TRDPackageListData",
       "1042=E1"},
      {"broker order change: quantity, price, then the order",
       I::makerequestHKTradeChange("E1", "351.00", "200", "0", "1"), 15010, "TRDPackageListData",
       "1040=200|1041=351.00|1042=E1|1314=0|1315=1"},
      {"broker history entrusts by way and state",
       I::makeRequestHKTradeHistoryEntrustList(0, 15, "20250101", "20250131", "1", "2"), 15018, "TRDPackageListData",
       "1206=0|1277=15|1022=20250101|1023=20250131|1319=1|1043=2"},
      {"broker today's deals", I::makeRequestHKTradeTodayDealList(0, 15, "", ""), 15020, "TRDPackageListData",
       "1206=0|1277=15|1319=|1043="},
      {"broker password change", I::makeRequestHKTradeChangePassword("654321"), 15014, "TRDPackageListData", "1032=654321"},
      {"broker price list", I::makeRequestHKTradePriceListQuery("K"), 15064, "TRDPackageListData", "5006=K"},
      {"broker exchange rate: no parameters", I::makeRequestHKTradExchangeRate(), 15050, "TRDPackageListData", ""},
  });
}

TEST_F(TradeHongKongRequestsTest, BrokerRequestsCarryTheHongKongBlockAndConnectRequestsTheMainlandOne) {
  auto logIn = [](int loginType) {
    auto info = std::make_shared<TradeLoginInfo>();
    info->update([&](TradeLoginInfo::Fields& f) {
      f.currentLoginType = loginType;
      f.guid = "G1";
      f.clientType = "10";
      f.checkNumber = "C7";
      f.accountID = "hk8001";
    });
    connection().setTradeLoginInfo(info);
  };
  logIn(3);
  const auto rate = test::bodyFields(I::makeRequestHKTradExchangeRate());
  ASSERT_EQ(rate.size(), 12u);  // the head, nine block fields and the empty field after the block
  EXPECT_EQ(rate[2], "21010=G1");
  EXPECT_EQ(rate[5], "1016=hk8001");
  EXPECT_EQ(rate[10].rfind("1202=", 0), 0u);
  EXPECT_EQ(rate[11], "");

  logIn(0);
  const auto quote = test::bodyFields(I::makeRequestHKStockInfo("00700", "H", "7"));
  ASSERT_EQ(quote.size(), 19u);
  EXPECT_EQ(quote[14], "1552=0");
  EXPECT_EQ(quote[15], "");
  EXPECT_EQ(quote[18], "2315=7");
}

TEST_F(TradeHongKongRequestsTest, EveryHongKongRequestPassesTheGatewayCheckOfItsSession) {
  test::TradeRoad road;
  std::set<int> connect;
  std::set<int> broker;
  for (int function : test::familyFunctions(&quillon::tradegateway::addHongKongFunctions))
    (function < 15000 ? connect : broker).insert(function);

  ASSERT_EQ(road.login("880001", "111111").kind, "success");
  test::expectGatewayTakesEvery(
      road,
      [] {
        return std::vector<fnd::Value>{
            I::makeRequestHKStockInfo("00700", "H", "1"), I::makeRequestHKStockPriceList("K", "1"),
            I::makeRequestHKStockEntrust("1", "H", "A123456789", "00700", "350.20", "100", "E", "0", "1", "1"),
            I::makeRequestHKStockWithdrawal("cb", "1"), I::makeRequestHKStockWithdrawalList(0, 15, "", "1"),
            I::makeRequestHKStockTodayEntrustList(0, 15, "", "1"), I::makeRequestHKStockTodayDealList(0, 15, "", "1"),
            I::makeRequestHKStockHistoryEntrustList(0, 15, "", "", "1"),
            I::makeRequestHKStockHistoryDealList(0, 15, "", "", "1"), I::makeRequestHKStockJGDList(0, 15, "", "", "1"),
            I::makeRequestHKStockAssetInfo("2", "1"), I::makeRequestHKStockstockHoldList(0, 15, "0", "1")};
      },
      connect);

  road.trade().loginOutTrade();
  ASSERT_TRUE(road.connectMain());
  auto d = road.verify("回环香港", "13700137000", "864200");
  ASSERT_TRUE(d && d->result == 0);
  const auto login = road.send(I::makeRequestHKTradeUserLogin("13700137000", "hk8001", "333333", "", 3));
  ASSERT_EQ(login.kind, "success") << login.text();
  road.trade().setLoginStatus(2);
  test::expectGatewayTakesEvery(
      road,
      [] {
        return std::vector<fnd::Value>{
            I::makeRequestHKTradeQuery(0, 15), I::makeRequestHKTradeBalanceQuery(),
            I::makeRequestHKTradeEntrust("B", "香港", "00700", "350.20", "100", "0", "1", "L", "D", "0"),
            I::makerequestHKTradeCancellations("E1"), I::makerequestHKTradeChange("E1", "351.00", "200", "0", "1"),
            I::makeRequestHKTradeCancellationsQuery(0, 15, "1"), I::makeRequestHKTradeChangePassword("654321"),
            I::makeRequestHKTradeTodayEntrustList(0, 15, "", ""),
            I::makeRequestHKTradeHistoryEntrustList(0, 15, "20250101", "20250131", "1", "2"),
            I::makeRequestHKTradeTodayDealList(0, 15, "", ""),
            I::makeRequestHKTradeHistoryDealList(0, 15, "", "", "", ""), I::makeRequestHKTradeServerInformation(),
            I::makeRequestHKTradeCostQuery("B", "香港", "00700", "350.20", "100", "1"),
            I::makeRequestHKTradeMarketInformation(), I::makeRequestHKTradExchangeRate(),
            I::makeRequestHKTradeAssetsBalance(), I::makeRequestHKTradeEmbedded(), I::makeRequestHKTradeCashDeposited(),
            I::makeRequestHKTradeStockTransactions(), I::makeRequestHKTradeEmbeddedRelease("E1"),
            I::makeRequestHKTradePriceListQuery("K")};
      },
      broker);
}

}  // namespace TradeHongKongRequests_test
}  // namespace yrk

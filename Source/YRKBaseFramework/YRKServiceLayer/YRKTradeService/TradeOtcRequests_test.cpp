// The builders of OTC products, product protocols and collection plans: their bodies as they go
// out and as the loopback gateway checks them.

#include <gtest/gtest.h>

#include "testing/TradeBuilderTestSupport.h"

namespace yrk {
namespace TradeOtcRequests_test {

using I = YRKTradeDataInterface;

// SetUp runs before each test, so a session left by an earlier test in the same process cannot
// reach the bodies built here. The builders are static and read their session from a shared
// manager, not from the fixture. That is why the fixture logs out the shared object instead of
// creating one of its own.
class TradeOtcRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::quietSharedDataManagement().yrkTradeDataManagement().loginOutTrade(); }
};

// Each row gives a label, the request, its function number, its reply class and the body with its
// fields joined by a bar. The order of the fields is part of the expectation. An empty argument is
// still written as a bare tag: the empty third argument of the first row comes out as 6002= and is
// not dropped.
TEST_F(TradeOtcRequestsTest, BuildersWriteTheirTagsInTableOrder) {
  // The same argument does not land under the same tag in every request. The company C1 goes to
  // 6003 in the entrust rows but to 1115 in the protocol rows, and the product P001 moves from
  // 6002 to 1090 there. A change to one builder's tags is therefore no guide to its neighbours.
  test::expectBodies({
      {"product list", I::makeRequestOTCProductInfoList(0, 15, "", "1", "R3", "0", "2"), 12692, "TRDPackageListData",
       "1206=0|1277=15|6002=|1395=1|3009=R3|6032=0|2315=2"},
      {"OTC order: the product code in 6002, not 1003",
       I::makeRequestOTCEntrust("1", "0", "F1", "P001", "1.000", "5000", "C9", "张三", "021-1", "1", "2"), 12694,
       "TRDSimplyResult", "1026=1|1021=0|1019=F1|6002=P001|1041=1.000|1040=5000|1347=C9|2325=张三|1024=021-1|1396=1|2315=2"},
      {"OTC cancellation: 3215 and no 2315", I::makeRequestOTCWithdrawal("cb", "2"), 12700, "TRDSimplyResult",
       "1800=cb|3215=2"},
      {"assets", I::makeRequestAssetInfo("0", "2"), 12710, "TRDPackageListData", "1028=0|2315=2"},
      {"today's entrusts of the OTC pages", I::makeRequestOTC2TodayEntrustList(0, 15, "P001", "1", "0", "", "2"), 12702,
       "TRDPackageListData", "1206=0|1277=15|6002=P001|1026=1|1214=0|1042=|2315=2"},
      {"today's entrusts with the company", I::makeRequestOTCTodayEntrustList(0, 15, "P001", "C1", "1", "0", "", "2"),
       12858, "TRDPackageListData", "1206=0|1277=15|6002=P001|6003=C1|1026=1|1214=0|1042=|2315=2"},
      {"history entrusts of the OTC pages", I::makeRequestOTC2HistoryEntrustList(0, 15, "20250101", "20250131", "", "1", "2"),
       12706, "TRDPackageListData", "1206=0|1277=15|1022=20250101|1023=20250131|6002=|1026=1|2315=2"},
      {"OTC history entrusts with the company share 12862",
       I::makeRequestOTCHistoryEntrustList(0, 15, "20250101", "20250131", "P001", "C1", "1", "2"), 12862,
       "TRDPackageListData", "1206=0|1277=15|1022=20250101|1023=20250131|6002=P001|6003=C1|1026=1|2315=2"},
      {"the collection plan's history entrusts: no product fields",
       I::makeRequestCollectHistoryEntrustList(0, 15, "20250101", "20250131", "3"), 12862, "TRDPackageListData",
       "1206=0|1277=15|1022=20250101|1023=20250131|2315=3"},
      {"protocol list: its own reply class", I::makeRequestOTCProtocolInfoList(0, 15, "P001", "1", "2"), 12382,
       "TRDPackageListData12382", "1206=0|1277=15|6002=P001|1026=1|2315=2"},
      {"protocol text", I::makeRequestProtocolInfo("P001", "C1", "XY1", "cb", "2"), 12384, "TRDPackageListData",
       "1090=P001|1115=C1|1868=XY1|1800=cb|2315=2"},
      {"signing: the product in 1090, the sign type in 1026", I::makeRequestOTCReportProtocol("P001", "C1", "1", "cb", "2"),
       12386, "TRDPackageListData", "1090=P001|1115=C1|1026=1|1800=cb|2315=2"},
      {"12376: the request type in 1026", I::makeRequestProtocolInfoList(0, 15, "P001", "4"), 12376,
       "TRDPackageListData", "1206=0|1277=15|6002=P001|1026=4"},
      {"report protocol", I::makeRequestReportProtocol("M1", "M2", "0", "F1", "20250101", "1", "cb"), 12380,
       "TRDPackageListData", "1864=M1|1026=M2|1021=0|1019=F1|6007=20250101|6008=1|1800=cb"},
      {"collection plan order", I::makeRequestCollectEntrust("1", "P001", "C1", "1000", "0", "1", "1", "cb", "3"), 12850,
       "TRDSimplyResult", "1026=1|6002=P001|6003=C1|1040=1000|1945=0|1583=1|1396=1|1800=cb|2315=3"},
      {"collection plan cancellation keeps 2315", I::makeRequestCollectWithdrawal("cb", "3"), 12852, "TRDSimplyResult",
       "1800=cb|2315=3"},
      {"conversion: the product left first, the one entered in 6067",
       I::makeRequestCollectExchange("P001", "C1", "P002", "300", "0", "1", "3"), 12866, "TRDPackageListData",
       "6002=P001|6003=C1|6067=P002|1040=300|1583=0|1396=1|2315=3"},
      {"dividend", I::makeRequestCollectDividend("P001", "C1", "0", "3"), 12868, "TRDPackageListData",
       "6002=P001|6003=C1|1096=0|2315=3"},
  });
}

TEST_F(TradeOtcRequestsTest, EveryOtcAndCollectionPlanRequestPassesTheGatewayCheck) {
  test::TradeRoad road;
  // ASSERT stops the test here, because the requests below are meant to be sent and checked within
  // a logged-in session.
  ASSERT_EQ(road.login("880001", "111111").kind, "success");
  // The requests come from a lambda, so they are built after the login above. A builder reads the
  // session at the moment it is called, and a list prepared before the login would carry bodies
  // without the session's fields.
  test::expectGatewayTakesEvery(
      road,
      [] {
        // Many optional arguments are empty here, unlike in the table test, so the gateway's check
        // also meets blank fields. Function 12862 is built twice, once with product, company and
        // direction and empty dates, and once for the collection plan with dates alone.
        return std::vector<fnd::Value>{
            I::makeRequestOTCProductInfoList(0, 15, "", "1", "R3", "0", "2"),
            I::makeRequestOTCEntrust("1", "0", "F1", "P001", "1.000", "5000", "", "", "", "1", "2"),
            I::makeRequestOTCstockHoldList(0, 15, "0", "F1", "", "2"), I::makeRequestAssetInfo("0", "2"),
            I::makeRequestOTCWithdrawalList(0, 15, "", "", "", "2"), I::makeRequestOTCWithdrawal("cb", "2"),
            I::makeRequestOTC2TodayEntrustList(0, 15, "", "", "", "", "2"),
            I::makeRequestOTCTodayDealList(0, 15, "", "", "2"),
            I::makeRequestOTC2HistoryEntrustList(0, 15, "20250101", "20250131", "", "", "2"),
            I::makeRequestOTCHistoryDealList(0, 15, "20250101", "20250131", "", "", "2"),
            I::makeRequestOTCTodayEntrustList(0, 15, "P001", "C1", "1", "0", "", "2"),
            I::makeRequestOTCHistoryEntrustList(0, 15, "", "", "P001", "C1", "1", "2"),
            I::makeRequestOTCProtocolInfoList(0, 15, "P001", "1", "2"),
            I::makeRequestProtocolInfo("P001", "C1", "XY1", "cb", "2"),
            I::makeRequestOTCReportProtocol("P001", "C1", "1", "cb", "2"),
            I::makeRequestProtocolInfoList(0, 15, "P001", "4"),
            I::makeRequestReportProtocol("M1", "M2", "0", "F1", "20250101", "1", "cb"),
            I::makeRequestCPproductInfoList(0, 15, "", "", "1", "3"),
            I::makeRequestCollectAvailableAmount("1", "P001", "3"),
            I::makeRequestCollectEntrust("1", "P001", "C1", "1000", "0", "1", "1", "cb", "3"),
            I::makeRequestCollectWithdrawal("cb", "3"), I::makeRequestCollectAssetInfo(0, 15, "", "", "3"),
            I::makeRequestCollectionList(0, 15, "", "", "1", "", "3"),
            I::makeRequestCollectHistoryEntrustList(0, 15, "20250101", "20250131", "3"),
            I::makeRequestCollectHistoryTradeList(0, 15, "20250101", "20250131", "3"),
            I::makeRequestCollectExchange("P001", "C1", "P002", "300", "0", "1", "3"),
            I::makeRequestCollectDividend("P001", "C1", "0", "3")};
      },
      test::familyFunctions(&quillon::tradegateway::addOtcFunctions));
}

// 12862 is two requests: the collection plan's history entrusts and the OTC form with product,
// company and direction. A body that mixes them (a product without its company, a direction
// without the product) is neither, and the gateway must not take it.
TEST_F(TradeOtcRequestsTest, TheGatewayTakesTheSharedHistoryEntrustNumberOnlyInItsTwoForms) {
  test::TradeRoad road;
  ASSERT_EQ(road.login("880001", "111111").kind, "success");
  struct Mixed {
    const char* what;
    std::vector<std::pair<const char*, const char*>> extra;  // between the dates and 2315
  };
  // Each row leaves out at least one of 6002, 6003 and 1026 but not all three. The first gives
  // 1206, 1277, 1022, 1023, 6002=P001, 1026=1 and 2315, which is the longer form without 6003.
  const std::vector<Mixed> mixed = {
      {"product without its company", {{"6002", "P001"}, {"1026", "1"}}},
      {"company and direction without the product", {{"6003", "C1"}, {"1026", "1"}}},
      {"direction alone", {{"1026", "1"}}},
  };
  for (const Mixed& m : mixed) {
    SCOPED_TRACE(m.what);
    // A new dictionary for each row keeps the extra tags of the previous row out. The tags are set
    // in the sequence the accepted forms use, with paging, dates, extras and then 2315, so a
    // refusal comes from the missing fields and not from their order.
    fnd::Value p = fnd::Value::dictionary();
    for (const auto& [tag, value] : std::vector<std::pair<const char*, const char*>>{
             {"1206", "0"}, {"1277", "15"}, {"1022", "20250101"}, {"1023", "20250131"}})
      p.set(fnd::Value(tag), fnd::Value(value));
    for (const auto& [tag, value] : m.extra) p.set(fnd::Value(tag), fnd::Value(value));
    p.set(fnd::Value("2315"), fnd::Value("2"));
    // The login and the earlier rows have already left checks in the same gateway, so only the
    // growth of the list shows what this row caused.
    const size_t before = road.gateway.checks().size();
    // The general builder is used because the named ones produce only complete forms. The packet
    // itself is well formed and just its set of fields is wrong.
    road.send(I::makeCProtocolSendData(12862, p, "TRDPackageListData"));
    const auto checks = road.gateway.checks();
    // This must hold before back() is read. If the send had added no check, back() would be the
    // refusal of the previous row and this row would pass without having been tested.
    ASSERT_EQ(checks.size(), before + 1);
    EXPECT_FALSE(checks.back().ok()) << checks.back().actual;
  }
}

}  // namespace TradeOtcRequests_test
}  // namespace yrk

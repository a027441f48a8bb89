// The fund builders: open-end funds, listed funds and the cash box, the cash product (whose
// builders clean their arguments) and structured funds; their bodies as they go out and as the
// loopback gateway checks them.

#include <gtest/gtest.h>

#include "testing/TradeBuilderTestSupport.h"

namespace yrk {
namespace TradeFundRequests_test {

using I = YRKTradeDataInterface;
using test::BuilderCase;

class TradeFundRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::quietSharedDataManagement().yrkTradeDataManagement().loginOutTrade(); }
};

TEST_F(TradeFundRequestsTest, BuildersWriteTheirTagsInTableOrder) {
  I::FundOpenArguments open{"F01", "pw", "某路1号", "200000", "021-1", "13800138000", "a@b.c", "1", "",
                            "张三", "1", "110101", "2"};
  test::expectBodies({
      {"fund trade: business kind first, unused values empty",
       I::makeRequestFundTrade("020", "000001", "1000", "", "", "1", "0", "", "A"), 11900, "TRDPackageListData",
       "1088=020|1090=000001|1093=1000|1092=|1097=|1396=1|1515=0|1583=|1255=A"},
      {"fund cancellation", I::makeRequestFundWithdrawal("000001", "100", "T9", "20250102", "cb"), 11902,
       "TRDSimplyResult", "1090=000001|1092=100|1042=T9|1038=20250102|1800=cb"},
      {"conversion names the fund entered in 1095", I::makeRequestFundChange("000001", "000002", "", "50", "1", "0"),
       11904, "TRDPackageListData", "1090=000001|1095=000002|1093=|1092=50|1396=1|1515=0"},
      {"dividend method", I::makeRequestFundDividend("000001", "1"), 11914, "TRDPackageListData", "1090=000001|1096=1"},
      {"cancellable list with its filter", I::makeRequestFundWithdrawalList(15, 15, "", "", "1"), 11908,
       "TRDPackageListData", "1206=15|1277=15|1022=|1023=|1214=1"},
      {"fund code list", I::makeRequestFundCodeList(0, 15, "", "1", "2"), 11916, "TRDPackageListData",
       "1206=0|1277=15|1090=|1321=1|1395=2"},
      {"fund company list", I::makeRequestFundCompanyList(0, 100, "0", "F01"), 11924, "TRDPackageListData",
       "1206=0|1277=100|1011=0|1115=F01"},
      {"fund accounts of a company", I::makeRequestFundAccountList(0, 15, "F01", "1"), 11926, "TRDPackageListData",
       "1206=0|1277=15|1115=F01|2315=1"},
      {"fund account opening", I::makeRequestFundOpen(open), 11918, "TRDPackageListData",
       "1115=F01|1031=pw|1182=某路1号|1185=200000|1290=021-1|2002=13800138000|1025=a@b.c|1293=1|1114=|1018=张三|"
       "1184=1|1183=110101|2315=2"},
      {"client information: no parameter field", I::makeRequestClientInfo(), 12052, "TRDPackageListData", ""},
      {"listed-fund order", I::makeRequestFundEntrust("1", "3", "A1", "3", "510050", "2.500", "1000"), 12018,
       "TRDSimplyResult", "1026=1|1021=3|1019=A1|1003=3|1036=510050|1041=2.500|1040=1000"},
      {"cash box order, same function and tags", I::makeRequestFundBuyOrSell("2", "3", "A1", "3", "511990", "100", "5"),
       12018, "TRDSimplyResult", "1026=2|1021=3|1019=A1|1003=3|1036=511990|1041=100|1040=5"},
      {"12342 with amount type", I::makeRequestTFFundBuyOrSell("1", "2", "0012", "159001", "300", "1"), 12342,
       "TRDSimplyResult", "1026=1|1021=2|1019=0012|1036=159001|1040=300|1945=1"},
      {"ETF: operation first, direction in 1026", I::makeRequestETFBuyOrSell("S", "511880", "1", "3", "A1", "10"),
       12424, "TRDSimplyResult", "1906=S|1036=511880|1026=1|1021=3|1019=A1|1040=10"},
      {"money ETF: no price, no exchange", I::makeRequestMoneyETFBuyOrSell("1", "3", "A1", "511880", "10"), 12446,
       "TRDSimplyResult", "1026=1|1021=3|1019=A1|1036=511880|1040=10"},
      {"structured list", I::makeRequestStructuredFundList(0, 15), 12902, "TRDPackageListData",
       "1206=0|1277=15|1972=|2315=0"},
      {"structured information", I::makeRequestStructuredFundInfo("150001", 0, 15), 18010, "TRDPackageListData",
       "1090=150001|1206=0|1277=15|1972="},
      {"structured buy: direction int as text", I::makeRequestStructuredFundTrade(1, "2", "0012", "150001", "1.01", "100"),
       12906, "TRDPackageListData", "1026=1|1021=2|1019=0012|1090=150001|1041=1.01|1040=100|1396=|2315=0"},
      {"split and merge", I::makeRequestStructuredFundSpiltFlag("M", "2", "0012", "150001", "200"), 12908,
       "TRDPackageListData", "1026=M|1021=2|1019=0012|1090=150001|1040=200|1396=|2315=0"},
      {"split amount: action in 1026, account type first", I::makeRequestSplitAmount("2", "0012", "150001", "S", "1.0"),
       12922, "TRDPackageListData", "1026=S|1021=2|1019=0012|1090=150001|1041=1.0|6125=1"},
      {"structured cancellation", I::makeRequestStructuredFundWithdrawal("E7", "cb"), 12910, "TRDPackageListData",
       "1042=E7|1800=cb|2315=0"},
      {"structured entrusts: 1972 empty, caller's filter", I::makeRequestStructuredFundTodayEntrustList(0, 15, "1"),
       12912, "TRDPackageListData", "1972=|1214=1|1206=0|1277=15"},
      {"structured history deals", I::makeRequestStructuredFundHistoryDealList(0, 15, "20250101", "20250131"), 12920,
       "TRDPackageListData", "1022=20250101|1023=20250131|1972=|1206=0|1277=15"},
  });
}

TEST_F(TradeFundRequestsTest, CashProductBuildersSendAbsentArgumentsEmpty) {
  const auto none = std::nullopt;
  test::expectBodies({
      {"queries without arguments", I::makeRequestXJYWQuery(), 12298, "TRDPackageListData", ""},
      {"12300 sends only the client type", I::makeRequestXJBQuery12300(), 12300, "TRDPackageListData", "1205=10"},
      {"12310 sends only the client type", I::makeRequestXJBQuery12310(), 12310, "TRDPackageListData", "1205=10"},
      {"join: entrust number first, absent ones empty",
       I::makeRequestXJBJoinIn("E1", none, "1", none, "500"), 12304, "TRDPackageListData",
       "1042=E1|1026=1|1800=|1090=|1737=500"},
      {"reservation without e-mail still sends 1025",
       I::makeRequestSetReserveMoney("800", "T1", "20251231", "cb", "F1", "C1", "13800138000", none), 12308,
       "TRDPackageListData", "1042=T1|1598=20251231|1737=800|1800=cb|1090=F1|1115=C1|2002=13800138000|1025="},
      {"reservation with nothing", I::makeRequestSetReserveMoney(none, none, none, none, none, none, none, ""), 12308,
       "TRDPackageListData", "1042=|1598=|1737=|1800=|1090=|1115=|2002=|1025="},
      {"query by fund code", I::makeRequestXJBQueryWithFundCode(none, "3"), 12796, "TRDPackageListData",
       "1090=|2315=3"},
      {"cash-product trade: the fund trade's tags",
       I::makeRequestRIRTrade("022", "F1", none, "10", none, none, none, none, ""), 11900, "TRDPackageListData",
       "1088=022|1090=F1|1093=|1092=10|1097=|1396=|1515=|1583=|1255="},
  });
}

TEST_F(TradeFundRequestsTest, EveryFundRequestPassesTheGatewayCheckOfALoggedInSession) {
  test::TradeRoad road;
  ASSERT_EQ(road.login("880001", "111111").kind, "success");
  const auto none = std::nullopt;
  test::expectGatewayTakesEvery(
      road,
      [&] {
        return std::vector<fnd::Value>{
            I::makeRequestFundTrade("020", "000001", "1000", "", "", "1", "0", "", "A"),
            I::makeRequestRIRTrade(none, "F1", none, "10", none, none, none, none, ""),
            I::makeRequestFundWithdrawal("000001", "100", "T9", "20250102", "cb"),
            I::makeRequestFundChange("000001", "000002", "", "50", "1", "0"), I::makeRequestFundDividend("000001", "1"),
            I::makeRequestFundDetailList(0, 15, ""), I::makeRequestFundWithdrawalList(0, 15, "", "", "1"),
            I::makeRequestFundHistoryEntrustList(0, 15, "20250101", "20250131"),
            I::makeRequestFundCodeList(0, 15, "", "1", "2"), I::makeRequestFundCompanyList(0, 100, "0", ""),
            I::makeRequestFundAccountList(0, 15, "F01", "1"),
            I::makeRequestFundOpen({"F01", "pw", "", "", "", "", "", "1", "", "张三", "1", "110101", "2"}),
            I::makeRequestClientInfo(), I::makeRequestFundEntrust("1", "3", "A1", "3", "510050", "2.500", "1000"),
            I::makeRequestFundBuyOrSell("2", "3", "A1", "3", "511990", "100", "5"),
            I::makeRequestTFFundBuyOrSell("1", "2", "0012", "159001", "300", "1"),
            I::makeRequestETFBuyOrSell("S", "511880", "1", "3", "A1", "10"),
            I::makeRequestMoneyETFBuyOrSell("1", "3", "A1", "511880", "10"), I::makeRequestXJYWQuery(),
            I::makeRequestXJBQuery12300(), I::makeRequestXJBQuery12310(),
            I::makeRequestXJBJoinIn("E1", none, "1", none, "500"),
            I::makeRequestSetReserveMoney("800", "T1", "20251231", "cb", "F1", "C1", "13800138000", none),
            I::makeRequestXJBQueryWithFundCode("F1", "3"), I::makeRequestStructuredFundList(0, 15),
            I::makeRequestStructuredFundInfo("150001", 0, 15),
            I::makeRequestStructuredFundTrade(2, "2", "0012", "150001", "1.01", "100"),
            I::makeRequestStructuredFundSpiltFlag("M", "2", "0012", "150001", "200"),
            I::makeRequestSplitAmount("2", "0012", "150001", "S", "1.0"),
            I::makeRequestStructuredFundWithdrawal("E7", "cb"),
            I::makeRequestStructuredFundTodayEntrustList(0, 15, "1"), I::makeRequestStructuredFundTodayDealList(0, 15),
            I::makeRequestStructuredFundHistoryEntrustList(0, 15, "", ""),
            I::makeRequestStructuredFundHistoryDealList(0, 15, "", "")};
      },
      test::familyFunctions(&quillon::tradegateway::addFundFunctions));
}

}  // namespace TradeFundRequests_test
}  // namespace yrk

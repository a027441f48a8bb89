/*
 * Checks the static helpers of TradeHKConnectModel on hand-built values, so no page, sender or
 * reply is involved. Reply-like records come from record() and go through defaultPrice and bands,
 * whose result then feeds tickOf. The remaining checks pass plain texts to the account filter, the
 * estimate and the form check, or build list requests and look into their encoded body. Most tests
 * walk a table of cases, and a failing row is told apart by the values streamed after the check or
 * by the expected text itself.
 */
#include "TradeHKConnectModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace TradeHKConnectModel_test {

// Values are stored as text, numbers included, so the helpers under test have to parse them as
// they would parse a reply's fields.
fnd::Value record(std::initializer_list<std::pair<const char*, const char*>> fields) {
  fnd::Value r = fnd::Value::dictionary();
  for (const auto& [k, v] : fields) r.set(k, fnd::Value(v));
  return r;
}

TEST(TradeHKConnectModel, OrderKindsAccountsAndDefaultPrices) {
  EXPECT_EQ(TradeHKConnectModel::orderKinds(true), (std::vector<std::string>{"竞价限价", "增强限价"}));
  EXPECT_EQ(TradeHKConnectModel::orderKinds(false).size(), 3u);
  // kPreselectedKind is a row, not the code sent: row 1 is "增强限价" in both the buy and the sell
  // list, and its code is 2.
  EXPECT_EQ(TradeHKConnectModel::orderKinds(false)[TradeHKConnectModel::kPreselectedKind], "增强限价");
  // Only types above 16 are connect accounts ("17" and "50"); the A-share ones stay out.
  const auto kept = TradeHKConnectModel::connectAccounts({"3", "2", "17", "10", "50"}, {"a", "b", "c", "d", "e"},
                                                         {"沪A a", "深A b", "港股通 c", "特B d", "其他类别账号 e"});
  // The three lists are filtered together by position: entries 2 and 4 stay, so the first text
  // kept is the one that stood beside "17".
  EXPECT_EQ(kept.types, (std::vector<std::string>{"17", "50"}));
  EXPECT_EQ(kept.texts.front(), "港股通 c");
  struct Case {
    const char *ask, *bid, *last;
    bool buying;
    const char* price;
  };
  // The chosen price comes back as its original text, trailing zero included. In the third row the
  // ask is 0.000 and the buy falls to the latest price 3.245, not to the bid 3.240; an empty bid
  // falls back in the same way when selling.
  for (const Case& c : {Case{"3.250", "3.240", "3.245", true, "3.250"}, Case{"3.250", "3.240", "3.245", false, "3.240"},
                        Case{"0.000", "3.240", "3.245", true, "3.245"}, Case{"3.250", "", "3.245", false, "3.245"},
                        Case{"0", "0", "0", true, ""}})
    EXPECT_EQ(TradeHKConnectModel::defaultPrice(record({{"1167", c.ask}, {"1156", c.bid}, {"1181", c.last}}), c.buying),
              c.price)
        << c.ask << " " << c.bid << " " << c.buying;
}

TEST(TradeHKConnectModel, TheTickIsTheFirstBandHoldingThePriceBothEdgesIncluded) {
  // The first two bands share the edge 10.000, which makes the order of the records matter;
  // between 20.000 and 200.000 no band is defined.
  const fnd::Value records = fnd::Value::array(
      {record({{"6027", "0.010"}, {"1175", "0.500"}, {"1174", "10.000"}, {"6028", "2"}}),
       record({{"6027", "0.020"}, {"1175", "10.000"}, {"1174", "20.000"}, {"6028", "2"}}),
       record({{"6027", "0.200"}, {"1175", "200.000"}, {"1174", "500.000"}, {"6028", "2"}})});
  const auto bands = TradeHKConnectModel::bands(records);
  struct Case {
    const char* price;
    double tick;
  };
  // 10.000 lies in two bands and takes 0.01 from the earlier one, while 10.001 is past its end and
  // takes 0.02. 600 and 0.1 lie outside the bands and still give a value, 0.
  for (const Case& c : {Case{"0.500", 0.01}, Case{"10.000", 0.01}, Case{"10.001", 0.02}, Case{"20", 0.02},
                        Case{"325.600", 0.2}, Case{"600", 0}, Case{"0.1", 0}})
    EXPECT_NEAR(*TradeHKConnectModel::tickOf(bands, c.price), c.tick, 1e-6) << c.price;
  // No price gives no value at all, which callers can tell from the 0 of a price that no band
  // holds.
  EXPECT_FALSE(TradeHKConnectModel::tickOf(bands, ""));
  EXPECT_EQ(TradeHKConnectModel::tickText(0.2f), "0.200");
  EXPECT_EQ(TradeHKConnectModel::tickText(0), "--");
}

TEST(TradeHKConnectModel, TheRenminbiEstimateAndTheFormCheck) {
  // 100 * 325.600 * 0.8920 = 29043.52. In the next check 1 * 0.001 * 0.8920 = 0.000892 is above
  // zero but prints as 0.00, so the text is dropped.
  EXPECT_EQ(TradeHKConnectModel::renminbiEstimate("100", "325.600", "0.8920"), "￥：29043.52");
  EXPECT_EQ(TradeHKConnectModel::renminbiEstimate("1", "0.001", "0.8920"), "");  // 0.00
  EXPECT_EQ(TradeHKConnectModel::renminbiEstimate("100", "", "0.8920"), "");
  EXPECT_EQ(TradeHKConnectModel::renminbiEstimate("100", "3", ""), "");
  struct Case {
    const char *account, *code, *price, *quantity;
    bool buying;
    const char* problem;
  };
  // Each of the first five rows leaves a single field empty, so the text names exactly that field.
  // The direction changes only the wording for a missing quantity.
  for (const Case& c : {Case{"", "00100", "1", "100", true, "没有股东账号，不能交易"},
                        Case{"港股通 H1", "", "1", "100", true, "请输入证券代码"},
                        Case{"港股通 H1", "00100", "", "100", true, "请输入委托价格"},
                        Case{"港股通 H1", "00100", "1", "", true, "请输入买入数量"},
                        Case{"港股通 H1", "00100", "1", "", false, "请输入卖出数量"},
                        Case{"港股通 H1", "00100", "1", "100", false, ""}})
    EXPECT_EQ(TradeHKConnectModel::formProblem(c.account, c.code, c.price, c.quantity, c.buying), c.problem);
}

TEST(TradeHKConnectModel, EveryListTypeHasItsFunctionAndRequestKind) {
  struct Case {
    int32_t type;
    int64_t function;
    const char* header;
  };
  // In these rows the header key is the function number plus one, as in 12656 and "12657". Type
  // 1401 is left out because it has no list.
  for (const Case& c : {Case{1400, 12656, "12657"}, Case{1402, 12658, "12659"}, Case{1403, 12660, "12661"},
                        Case{1404, 12662, "12663"}, Case{1405, 12664, "12665"}, Case{1406, 12676, "12677"}}) {
    const fnd::Value request = TradeHKConnectModel::listRequest(c.type, 15, 15, "20260101", "20260131");
    EXPECT_EQ(request["kReqProID"].intValue(), c.function);
    EXPECT_EQ(TradeHKConnectModel::listKind(c.type)->headerKey, std::string(c.header));
    // The fields are already encoded as bytes inside the request, so they are copied into a string
    // and searched as "tag=value" pieces.
    const fnd::Bytes raw = request["ReqNSData"].bytes();
    const std::string body(raw.begin(), raw.end());
    EXPECT_NE(body.find("2315=3"), std::string::npos) << c.type;
    EXPECT_NE(body.find("1206=15"), std::string::npos) << c.type;
  }
  EXPECT_TRUE(TradeHKConnectModel::listRequest(1401, 0, 15, "", "").isNil());
  EXPECT_FALSE(TradeHKConnectModel::listKind(1401));
}

}  // namespace TradeHKConnectModel_test
}  // namespace yrk

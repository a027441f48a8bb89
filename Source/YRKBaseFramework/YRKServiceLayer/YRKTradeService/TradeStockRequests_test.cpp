// The cash account's builders (bodies as they go out) and the typed order replies.

#include <gtest/gtest.h>

#include "Foundation/Text.h"
#include "TRDOrderReplies.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace TradeStockRequests_test {

fnd::Bytes body(std::initializer_list<const char*> fields) {
  std::string text;
  for (const char* f : fields) {
    text += f;
    text += '\x01';
  }
  return fnd::Bytes(text.begin(), text.end());
}

template <class T>
std::shared_ptr<T> parse(const fnd::Bytes& data, bool gb18030 = false) {
  auto reply = std::make_shared<T>();
  reply->setIsNewMasterStationTag(gb18030);
  reply->parseErrorDictFromData(data, 29);
  EXPECT_EQ(reply->parseFromData(data, 29), 1u);
  return reply;
}

// The fields after the head of a request built without a session, joined by "|".
std::string params(const fnd::Value& request) {
  const fnd::Bytes raw = request["ReqNSData"].bytes();
  std::string text(raw.begin(), raw.end());
  std::string out;
  size_t start = 0;
  int index = 0;
  for (size_t end; (end = text.find('\x01', start)) != std::string::npos; start = end + 1, ++index) {
    if (index < 2) continue;
    if (!out.empty()) out += "|";
    out += text.substr(start, end - start);
  }
  return out;
}

class TradeStockRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &test::quietSharedDataManagement();
    data->yrkTradeDataManagement().loginOutTrade();
  }
  DLDataManagement* data = nullptr;
};

TEST_F(TradeStockRequestsTest, BuildersWriteTheirTagsInOrderWithIntsAsText) {
  using I = YRKTradeDataInterface;
  struct Case {
    const char* what;
    fnd::Value request;
    int function;
    const char* rspClass;
    const char* expected;
  };
  const Case cases[] = {
      {"quote: exchange always 0", I::makeRequestStockPrice("600100"), 11102, "TRDPackageData11102", "1003=0|1036=600100"},
      {"capital with fund", I::makeRequestCommonCapitalFund("", "F1"), 11104, "TRDPackageListData", "1028=|1234=1|6098=F1"},
      {"order: direction as text", I::makeRequestStockBuyOrSell(1, "3", "A1", "3", "600100", "10.50", "1", "200", "0", "1"),
       11116, "TRDPackageData11116", "1026=1|1021=3|1019=A1|1003=3|1036=600100|1041=10.50|1029=1|1040=200|1396=0|1515=1"},
      {"cancellation carries 1212", I::makeRequestStockWithdrawal("600100", "江岳银行", "0", "E1", "A1", "3", "cb"), 11114,
       "TRDSimplyResult", "1212=1|1036=600100|1037=江岳银行|1026=0|1042=E1|1019=A1|1003=3|1800=cb"},
      {"positions, first page", I::makeRequestHoldPositionList("", "", 0, 15), 11146, "TRDPackageListData",
       "1019=|1036=|1206=0|1277=15"},
      {"history with empty dates keeps the tags", I::makeRequestStockHistoryEntrustList(15, 15, "", ""), 11136,
       "TRDPackageListData", "1206=15|1277=15|1022=|1023="},
      {"today's deals", I::makeRequestStockTodayDealList(0, 15), 11140, "TRDPackageListData", "1206=0|1277=15|1217=1|1026=2"},
      {"bank transfer, currency 0", I::makeRequestBankTransfer(2, "B1", "p", "q", "100", 0), 11122, "TRDSimplyResult",
       "1193=2|1186=B1|1031=p|1189=q|1192=100|1028=0"},
      {"motion list", I::makeRequestStockMotionList(0, 15, "C1", "M1", "T", "600100", "1", "2"), 12882,
       "TRDPackageListData", "1206=0|1277=15|6075=C1|6076=M1|6077=T|1036=600100|1026=1|2315=2"},
      {"the vote shares 12882", I::makeRequestMotionVote("3", "A1", "C1", "M1", "T", "1", "100", "600100", "2"), 12882,
       "TRDSimplyResult", "1021=3|1019=A1|6075=C1|6076=M1|6077=T|1026=1|1040=100|1036=600100|2315=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.request["PackageType"].intValue(), 12);
    EXPECT_EQ(c.request["kReqProID"].intValue(), c.function);
    EXPECT_EQ(c.request.stringFor("RspClass"), c.rspClass);
    EXPECT_EQ(params(c.request), c.expected);
  }
}

// A quote record of the gateways' layout, with `extra` fields inside the record.
fnd::Bytes quote(std::initializer_list<const char*> inside, std::initializer_list<const char*> after) {
  std::vector<const char*> f = {"8=YRK1.0", "21004=11103", "21000=", "21002=", "1037=江岳银行", "1181=10.50",
                                "1178=10.00", "1172=11.00", "1173=9.00", "1021=3",
                                "1156=10.49", "1151=12", "1157=10.48", "1152=13", "1158=10.47", "1153=14",
                                "1160=10.46", "1154=15", "1161=10.45", "1155=16",
                                "1167=10.52", "1162=22", "1168=10.53", "1163=23", "1169=10.54", "1164=24",
                                "1170=10.55", "1165=25", "1171=10.56", "1166=26"};
  f.insert(f.end(), inside.begin(), inside.end());
  f.push_back("21003=");
  f.push_back("21001=");
  f.insert(f.end(), after.begin(), after.end());
  std::string text;
  for (const char* s : f) {
    text += s;
    text += '\x01';
  }
  return fnd::Bytes(text.begin(), text.end());
}

std::string levels(const TRDPackageData11102& q) {
  std::string out;
  for (size_t i = 0; i < q.buysellItems.count(); ++i)
    out += (i ? " " : "") + q.level(i)->price + "/" + q.level(i)->volumn;
  return out;
}

TEST_F(TradeStockRequestsTest, QuoteReadsItsLevelsAndTakesThePrecisionOnlyFromTheLooseField) {
  auto q = parse<TRDPackageData11102>(quote({"1159=99.99"}, {"3801=3"}));
  EXPECT_EQ(q->stockName.value_or("") + q->latestPrice.value_or("") + q->lastClosePrice.value_or("") +
                q->highPrice.value_or("") + q->lowPrice.value_or(""),
            "江岳银行10.5010.0011.009.00");
  EXPECT_EQ(q->accountType, "3");
  EXPECT_EQ(q->exchangeCode, "3");
  // 1159 is not a level: the fourth buy price is 1160's.
  EXPECT_EQ(levels(*q), "10.49/12 10.48/13 10.47/14 10.46/15 10.45/16 10.52/22 10.53/23 10.54/24 10.55/25 10.56/26");
  EXPECT_EQ(q->priceUnit, 3);

  struct Case {
    const char* what;
    fnd::Bytes data;
    int32_t unit;
    size_t levels;
  };
  const Case cases[] = {
      {"3801 inside the record does not count", quote({"3801=3"}, {}), 2, 10},
      {"empty 3801", quote({}, {"3801="}), 2, 10},
      {"3801 without digits", quote({}, {"3801=x"}), 0, 10},
      {"no record: no levels at all", body({"8=YRK1.0", "21004=11103", "21000=", "21001=", "3801=3"}), 3, 0},
      {"refusal: precision stays 0", body({"8=YRK1.0", "21004=11102", "21008=-40", "21009=证券代码不存在"}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = parse<TRDPackageData11102>(c.data);
    EXPECT_EQ(r->priceUnit, c.unit);
    EXPECT_EQ(r->buysellItems.count(), c.levels);
  }
  auto refused = parse<TRDPackageData11102>(body({"8=YRK1.0", "21004=11102", "21008=-40", "21009=证券代码不存在"}));
  EXPECT_EQ(refused->errorMessage(), "证券代码不存在");
  EXPECT_FALSE(refused->stockName);
  // A fourth buy level whose 1160 is empty while 1159 is set reads empty.
  auto gap = parse<TRDPackageData11102>(body({"8=YRK1.0", "21004=11103", "21000=", "21002=", "1159=10.46", "21003=", "21001="}));
  ASSERT_EQ(gap->buysellItems.count(), 10u);
  EXPECT_EQ(gap->level(3)->price, "");
}

TEST_F(TradeStockRequestsTest, OrderAmountAndAccountReplies) {
  auto order = parse<TRDPackageData11116>(
      body({"8=YRK1.0", "21004=11117", "21000=", "21002=", "1042=123", "1208=提示", "6009=1", "6010=确定", "21003=", "21001="}));
  EXPECT_EQ(order->entrustNumber().value_or("-") + order->resultMessage().value_or("-") + order->jumpType.value_or("-") +
                order->buttonMessage.value_or("-"),
            "123提示1确定");
  auto empty = parse<TRDPackageData11116>(body({"8=YRK1.0", "21004=11117", "21000=", "21001="}));
  EXPECT_TRUE(empty->isSuccess());
  EXPECT_FALSE(empty->entrustNumber() || empty->resultMessage() || empty->jumpType || empty->buttonMessage);

  auto amount = parse<TRDPackageData11110>(body({"8=YRK1.0", "21004=11111", "21000=", "21002=", "1061=4700", "21003=", "21001="}));
  EXPECT_EQ(amount->availableAmount, "4700");

  // The margin orders' results, made by the names their builders give, read as the stock order's.
  registerTradeReplyClasses();
  for (const char* name : {"TRDPackageData12134", "TRDPackageData12026"}) {
    SCOPED_TRACE(name);
    auto margin = fnd::ClassRegistry::shared().createAs<TRDPackageData11116>(name);
    ASSERT_TRUE(margin);
    const fnd::Bytes data = body({"8=YRK1.0", "21004=12135", "21000=", "21002=", "1042=88", "6010=知道了", "21003=", "21001="});
    margin->parseErrorDictFromData(data, 29);
    margin->parseFromData(data, 29);
    EXPECT_EQ(margin->entrustNumber().value_or("-") + margin->resultMessage().value_or("-") + margin->jumpType.value_or("-") +
                  margin->buttonMessage.value_or("-"),
              "88知道了");
  }
  // Margin amounts: 1462, 1568 and 6066 of the first record; without a record all absent.
  auto marginAmount = parse<TRDPackageData12124>(
      body({"8=YRK1.0", "21004=12125", "21000=", "21002=", "1462=3000", "1568=125.50", "1061=9", "21003=", "21001="}));
  EXPECT_EQ(marginAmount->availableAmount.value_or("-") + "/" + marginAmount->needPayAmount.value_or("-") + "/" +
                marginAmount->zeroStockLimitedPriceAmount.value_or("-"),
            "3000/125.50/");
  auto noAmount = parse<TRDPackageData12124>(body({"8=YRK1.0", "21004=12125", "21000=", "21001="}));
  EXPECT_FALSE(noAmount->availableAmount || noAmount->needPayAmount || noAmount->zeroStockLimitedPriceAmount);
  // The collateral account login read by its record's tags.
  auto collateral = parse<TRDPackageData12234>(body({"8=YRK1.0", "21004=12235", "21000=", "21002=", "1042=", "1208=登录成功",
                                                     "1019=A555666777", "1021=0", "1016=880003", "1005=0201", "1059=S1",
                                                     "1394=1", "21003=", "21001="}));
  EXPECT_EQ(collateral->resultMessage().value_or("-") + "|" + collateral->shareholderAccount.value_or("-") + "|" +
                collateral->accountType.value_or("-") + "|" + collateral->account.value_or("-") + "|" +
                collateral->clientType.value_or("-") + "|" + collateral->seatCode.value_or("-") + "|" +
                collateral->holderType.value_or("-"),
            "登录成功|A555666777|0|880003|0201|S1|1");
  auto refusedLogin = parse<TRDPackageData12234>(body({"8=YRK1.0", "21004=12234", "21008=-3", "21009=账户不存在"}));
  EXPECT_EQ(refusedLogin->errorMessage(), "账户不存在");
  EXPECT_FALSE(refusedLogin->shareholderAccount || refusedLogin->resultMessage());

  auto none = parse<TRDPackageData12092>(body({"8=YRK1.0", "21004=12093", "21000=", "21001="}));
  EXPECT_TRUE(none->cashAccountData.isArray());
  EXPECT_EQ(none->cashAccountData.count(), 0u);
  auto cash = parse<TRDPackageData12092>(body({"8=YRK1.0", "21004=12093", "21000=", "21002=", "1028=0", "1078=88.00",
                                               "1415=1", "21003=", "21002=", "1028=1", "21003=", "21001="}));
  ASSERT_EQ(cash->cashAccountData.count(), 2u);
  auto first = cash->cashAccountData[0].objectAs<CashAccountInfo>();
  EXPECT_EQ(first->currencyType + first->availableCash + first->mainCashAccountFlag, "088.001");

  // The product protocols read UTF-8 even on the GB18030 connection.
  auto protocols = parse<TRDPackageListData12382>(
      body({"8=YRK1.0", "21004=12383", "21000=", "1289=7", "21002=", "1208=协议", "21003=", "21001="}), true);
  EXPECT_EQ(protocols->totalCount, 7);
  EXPECT_EQ(protocols->listData[0].stringFor("1208"), "协议");
}

}  // namespace TradeStockRequests_test
}  // namespace yrk

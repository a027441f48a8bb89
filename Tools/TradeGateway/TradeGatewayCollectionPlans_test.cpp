// The product desk's protocol documents and cash product, its OTC product funds and the
// collection-plan dividend mode, asked as the counter is asked (one answer per request).

#include "TradeGatewayCollectionPlans.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayCollectionPlans_test {

class TradeGatewayCollectionPlansTest : public ::testing::Test {
 protected:
  void SetUp() override { account.account = "T1"; }
  Fields ask(int function, Fields params) { return desk.answer(function, params, account); }
  static std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }
  static bool refused(const Fields& f) { return valueOf(f, "21008").has_value(); }

  GatewayAccount account;
  TradeGatewayCollectionPlans desk;
};

// The cash product's three protocols: the documents' origin in front of their paths, the
// schemeless one without its scheme.
TEST_F(TradeGatewayCollectionPlansTest, ProtocolLinksNameTheDocumentsOrigin) {
  desk.setDocumentOrigin("https://127.0.0.1:18620");
  const auto f = ask(12382, {{"1206", "0"}, {"1277", "10"}, {"6002", "970001"}, {"1026", "970001"}, {"2315", ""}});
  const std::string s = "\x02";
  EXPECT_EQ(value(f, "1867"), "现金宝服务协议" + s + "C0101" + s + "0" + s + s +
                                  "现金宝风险揭示书" + s + "C0102" + s + "1" + s + "127.0.0.1:18620/protocols/cash-risk.html" + s +
                                  "现金宝业务规则" + s + "C0103" + s + "Y" + s + "https://127.0.0.1:18620/protocols/cash-rules.html" + s);
  EXPECT_EQ(value(f, "1800"), "CB970001");
  // Every linked document is one the site serves.
  for (const auto& product : {TradeGatewayCollectionPlans::cashProducts(), TradeGatewayCollectionPlans::demoProducts()})
    for (const auto& p : product)
      for (const auto& pr : p.protocols) {
        if (pr.url.empty()) continue;
        bool served = false;
        for (const auto& [path, html] : TradeGatewayCollectionPlans::protocolPages()) served = served || path == pr.url;
        EXPECT_TRUE(served) << pr.url;
      }
}

// The cash product's signing wants sign type "0" and the product's own callback mark; the cash
// product is not one of the desk's products or companies.
TEST_F(TradeGatewayCollectionPlansTest, TheCashProductIsSignedWithItsCallbackMarkOnly) {
  auto sign = [&](const char* type, const char* mark) {
    return ask(12386, {{"1090", "970001"}, {"1115", "80000003"}, {"1026", type}, {"1800", mark}, {"2315", "2"}});
  };
  EXPECT_TRUE(refused(sign("1", "CB970001")));
  EXPECT_TRUE(refused(sign("0", "CB880101")));
  EXPECT_TRUE(desk.signedProducts("T1").empty());
  EXPECT_EQ(value(sign("0", "CB970001"), "1208"), "协议签署成功");
  EXPECT_EQ(desk.signedProducts("T1"), std::vector<std::string>{"970001"});
  EXPECT_FALSE(desk.hasCompany("80000003"));
  EXPECT_EQ(value(ask(12848, {{"1206", "0"}, {"1277", "1"}, {"6002", "970001"}, {"1395", "0"}}), "6002"), "-");
}

TEST_F(TradeGatewayCollectionPlansTest, TheOTCProductFundsAddUpTheOTCHoldings) {
  const auto f = ask(12710, {{"1028", "0"}, {"2315", "2"}});
  EXPECT_EQ(value(f, "1078"), "100000.00");
  EXPECT_EQ(value(f, "1065"), "30630.00");
  EXPECT_EQ(value(f, "1064"), "630.00");
  EXPECT_EQ(value(f, "1087"), "130630.00");
  EXPECT_TRUE(refused(ask(12710, {{"1028", "1"}, {"2315", "2"}})));
}

TEST_F(TradeGatewayCollectionPlansTest, TheDividendModeOfAHeldPlan) {
  auto set = [&](const char* code, const char* company, const char* type) {
    return ask(12868, {{"6002", code}, {"6003", company}, {"1096", type}, {"2315", "2"}});
  };
  struct Case {
    const char* code;
    const char* company;
    const char* type;
    bool ok;
  };
  for (const Case& c : {Case{"880102", "HY01", "0", true}, {"880101", "", "1", true}, {"880102", "HY02", "0", false},
                        {"880102", "HY01", "4", false}, {"880201", "", "0", false}, {"860002", "", "0", false},
                        {"889999", "", "1", false}})
    EXPECT_EQ(!refused(set(c.code, c.company, c.type)), c.ok) << c.code << " " << c.company << " " << c.type;
  EXPECT_EQ(desk.dividendOf("T1", "880102"), "0");
  EXPECT_EQ(desk.dividendOf("T1", "880101"), "1");
  EXPECT_EQ(value(set("880102", "", "1"), "1208"), "分红方式已修改为现金分红");
}

}  // namespace TradeGatewayCollectionPlans_test
}  // namespace quillon::tradegateway

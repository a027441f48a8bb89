// The gateway's routes: the handlers of a number in the order the families added them, a handler
// passing a request on, the account prologue, and what no handler answers.

#include "TradeGatewayRoutes.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayRoutes_test {

struct RoutesTest : ::testing::Test {
  RoutesTest() {
    GatewayAccount a;
    a.account = "880001";
    model.accounts.push_back(a);
    session.account = "880001";
  }
  Fields ask(int function, Fields fields = {}) { return routes.answer({function, fields, session, model}); }
  static std::string code(const Fields& answer) { return valueOf(answer, "21008").value_or(""); }
  static std::string text(const Fields& answer) { return paramOf(answer, "1208"); }

  TradeGatewayModel model;
  GatewaySession session;
  GatewayRoutes routes;
};

TEST_F(RoutesTest, TheFirstHandlerThatTakesARequestAnswersIt) {
  // A Hong Kong desk before the cash book: it passes on every other session's request.
  routes.add(11102, [](const GatewayRequest& r) -> std::optional<Fields> {
    if (r.session.loginType != 3) return std::nullopt;
    return answerFields(r.function, {{"1208", "hong kong"}});
  });
  routes.addForAccount(11102, {}, [](const GatewayRequest& r, const GatewayAccount& a) {
    return answerFields(r.function, {{"1208", a.account}});
  });
  routes.add(11102, [](const GatewayRequest& r) -> std::optional<Fields> {
    return answerFields(r.function, {{"1208", "late"}});
  });
  EXPECT_EQ(text(ask(11102)), "880001");
  session.loginType = 3;
  EXPECT_EQ(text(ask(11102)), "hong kong");
}

TEST_F(RoutesTest, TheAccountPrologueRefusesASessionWhoseAccountIsGoneOnlyForRequestsItTakes) {
  routes.addForAccount(
      12124, [](const GatewayRequest& r) { return !r.param("6002").empty(); },
      [](const GatewayRequest& r, const GatewayAccount&) { return answerFields(r.function, {{"1208", "product"}}); });
  routes.add(12124, [](const GatewayRequest& r) -> std::optional<Fields> {
    return answerFields(r.function, {{"1208", "fixed"}});
  });
  // The last of a tag wins, as the families read their parameters.
  EXPECT_EQ(text(ask(12124, {{"6002", ""}, {"6002", "970001"}})), "product");
  EXPECT_EQ(text(ask(12124, {{"6002", "970001"}, {"6002", ""}})), "fixed");
  session.account = "gone";
  EXPECT_EQ(code(ask(12124, {{"6002", "970001"}})), "-300");
  EXPECT_EQ(text(ask(12124)), "fixed");
}

TEST_F(RoutesTest, WhatNoHandlerAnswersIsRefusedAsUnsupported) {
  routes.add(12150, [](const GatewayRequest&) -> std::optional<Fields> { return std::nullopt; });
  for (int function : {12150, 99999}) {
    const Fields answer = ask(function);
    EXPECT_EQ(code(answer), "-1") << function;
    EXPECT_EQ(valueOf(answer, "21004"), std::to_string(function));
    EXPECT_EQ(valueOf(answer, "21009"), "不支持的功能号");
  }
}

}  // namespace TradeGatewayRoutes_test
}  // namespace quillon::tradegateway

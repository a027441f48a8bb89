/*
 * Installs checks that run on requests from margin sessions and either return an answer or return
 * nothing, which leaves the request to go on. Two of the three handlers share proveOrdinary(),
 * which finds the ordinary account and tests its password; the third checks a single field against
 * the broker's setting.
 */
#include "TradeGatewayCollateral.h"

namespace quillon::tradegateway {

namespace trade_gateway_collateral {

bool creditSession(const GatewayRequest& r) { return r.session.margin && r.session.loginType == 1; }

// The refusal of an ordinary account the request does not prove, or none with `ordinary` set.
std::optional<Fields> proveOrdinary(const GatewayRequest& r, const GatewayAccount*& ordinary) {
  const GatewayAccount* session = r.model.account(r.session.account);
  ordinary = nullptr;
  // There is no break, so the last match wins. The emptiness test keeps an empty 1016 from
  // matching accounts that have no trade account.
  for (const GatewayAccount& a : r.model.accounts)
    if (session && a.broker == session->broker && !a.hongKong &&
        (a.account == r.param("1016") || (!a.tradeAccount.empty() && a.tradeAccount == r.param("1016"))))
      ordinary = &a;
  // An unknown account gets the same code and text as a wrong password.
  if (!ordinary) return refusalFields(r.function, "-30", "普通账户交易密码错误");
  if (auto refusal = passwordRefusal(r.model.tryPassword(*ordinary, r.param("1030")), r.function, "-30",
                                     "普通账户交易密码错误"))
    return refusal;
  // The same client means the same account number here. `ordinary` is already set at this point,
  // so callers must go by the returned refusal and not by the pointer.
  if (ordinary->account != r.session.account)
    return refusalFields(r.function, "-31", "普通账户与信用账户不属于同一客户");
  return std::nullopt;
}

std::optional<Fields> transferLogin(const GatewayRequest& r) {
  if (!creditSession(r)) return std::nullopt;
  const GatewayAccount* ordinary = nullptr;
  if (auto refusal = proveOrdinary(r, ordinary)) return refusal;
  std::vector<Fields> records;
  for (const Shareholder& s : ordinary->shareholders)
    records.push_back({{"1019", s.account}, {"1020", s.name}, {"1021", s.market}, {"1005", ordinary->departmentCode},
                       {"1016", ordinary->account}, {"1715", "PT" + ordinary->account}});
  Fields rest;
  appendList(rest, records, records.size());
  return answerFields(r.function, rest);
}

std::optional<Fields> ordinaryPositions(const GatewayRequest& r) {
  if (!creditSession(r) || !r.identityCarried) return std::nullopt;
  const GatewayAccount* ordinary = nullptr;
  return proveOrdinary(r, ordinary);
}

std::optional<Fields> transferNamesOrdinary(const GatewayRequest& r) {
  if (!r.session.margin) return std::nullopt;
  const GatewayAccount* session = r.model.account(r.session.account);
  const GatewayBroker* broker = session ? r.model.broker(session->broker) : nullptr;
  // Without a known broker the type counts as "0", and 1661 is not demanded.
  const std::string type = broker ? broker->collateralLoginType : "0";
  if ((type.empty() || type == "1") && r.param("1661").empty())
    return refusalFields(r.function, "-58", "请先登录普通账户");
  return std::nullopt;
}

}  // namespace trade_gateway_collateral

void installCollateralAccess(GatewayRoutes& routes) {
  namespace tgc = trade_gateway_collateral;
  routes.add(12234, tgc::transferLogin);
  routes.add(12350, tgc::ordinaryPositions);
  routes.add(11146, tgc::ordinaryPositions);
  routes.add(12150, tgc::transferNamesOrdinary);
}

}  // namespace quillon::tradegateway

#pragma once
// The ordinary account behind a margin login (a credit session): the collateral transfer login
// (12234) and the transferable positions asked for the ordinary account (12350 in its identity
// form) prove it with its account (1016) and trade password (1030), which must be those of an
// ordinary account of the same broker and the same client as the session's: "-30" 普通账户交易密码错误,
// "-31" 普通账户与信用账户不属于同一客户. 12234 answers the ordinary account's shareholder accounts;
// a proven 12350 goes on to the credit book.
// A collateral transfer (12150) at a broker whose collateral login type (1831) is "" or "1" must
// name the ordinary shareholder account (1661): "-58" 请先登录普通账户.

#include "TradeGatewayRoutes.h"

namespace quillon::tradegateway {

void installCollateralAccess(GatewayRoutes& routes);

}  // namespace quillon::tradegateway

#pragma once
// Fixed answers of the credit-account and Hong Kong functions: the gateway checks their requests
// against its table and answers each from a small fixed book, so the client's replies parse and
// its pages fill, without a market of their own behind them.
//   - a list (a request with a start position, 1206) answers the fixed records from that start,
//     at most the asked number (1277), with the total (1289);
//   - an order, cancellation or transfer (a request with a direction 1026, a quantity 1040 or an
//     order number 1042) answers a new contract number (1042) and a message (1208);
//   - any other query answers one record of the account's credit or Hong Kong capital.

#include <optional>

#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

// The answer to `function` (a credit-account or Hong Kong function) with the request's fields,
// or none for a function of another family.
std::optional<Fields> fixtureAnswer(int function, const Fields& request, const GatewayAccount& account);
// Routes the credit-account and Hong Kong functions no other family answered to the fixed book
// (for a session whose account the model holds).
void installFixtures(GatewayRoutes& routes);

}  // namespace quillon::tradegateway

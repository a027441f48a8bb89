// The credit account's rows of the gateway's table, and the identity forms of the requests that
// act for the ordinary account of a collateral transfer.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addMarginFunctions(std::map<int, FunctionSpec>&) {}

std::optional<std::vector<ParamSpec>> identityForm(int) { return std::nullopt; }

std::string identityProblem(int, const std::map<std::string, std::string>&, const SessionIdentity&) { return ""; }

}  // namespace quillon::tradegateway

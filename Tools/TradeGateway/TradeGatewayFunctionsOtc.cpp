// The OTC, product protocol and collection-plan rows of the gateway's table.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addOtcFunctions(std::map<int, FunctionSpec>&) {}

}  // namespace quillon::tradegateway

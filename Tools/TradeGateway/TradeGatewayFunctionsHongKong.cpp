// The Hong Kong rows of the gateway's table: Hong Kong connect on a mainland session, and the
// separate Hong Kong broker after its own login.

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

void addHongKongFunctions(std::map<int, FunctionSpec>&) {}

}  // namespace quillon::tradegateway

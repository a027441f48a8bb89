#include "TradeGatewayRoutes.h"

namespace quillon::tradegateway {

void GatewayRoutes::add(int function, GatewayHandler handler) { handlers_[function].push_back(std::move(handler)); }

void GatewayRoutes::addForAccount(int function, GatewayGuard when, AccountHandler handler) {
  add(function, [when = std::move(when), handler = std::move(handler)](const GatewayRequest& r) -> std::optional<Fields> {
    if (when && !when(r)) return std::nullopt;
    const GatewayAccount* account = r.model.account(r.session.account);
    if (!account) return refusalFields(r.function, "-300", "请先登录");
    return handler(r, *account);
  });
}

Fields GatewayRoutes::answer(const GatewayRequest& request) const {
  if (auto it = handlers_.find(request.function); it != handlers_.end())
    for (const GatewayHandler& handler : it->second)
      if (auto answer = handler(request)) return *std::move(answer);
  return refusalFields(request.function, "-1", "不支持的功能号");
}

}  // namespace quillon::tradegateway

#pragma once
// WTOTCEntrustController: the order page of OTC products (the broker's wealth-management
// products): subscription 1302 ("产品认购" / "认购"), purchase 1303 ("OTC申购" / "申购") and
// redemption 1304 ("OTC赎回" / "赎回", "可赎份额" / "赎回份额"). Opened by the OTC menu with its
// entrust type, and by the fast-trading jumps (type 137) with stockCode and 1302.
//
// The form is WTOTCEntrustBaseController's (1304 the redemption type, identifiers "OTC...");
// the order road is the collection-plan order page's, with the OTC requests (TradeOtcModel): the
// product (12692; the record becomes fundCompanyInfo; 2363 name, 2421 net value, 6003 company),
// the fund account at the company (11926, request type "2"; none open offers "开户", the
// agreement and FundOpenForm with isFromOTC), the availability (12124 with the product, kinds
// "65" / "66" / "67": 1078 or 1462, and the quota 6090), the protocol links (12382) of
// subscriptions and purchases (a failed list empties the form and shows its text), the signing
// (12386, sent also for a product without protocols, with the product's company and an empty
// callback mark), and the order (12694: "100" / "101" / "102", the amount as price and quantity,
// the risk level in 1396). A counter message asks again: each "确定" sends the saved code and
// amount one level higher (1, 2, 3 ...), "返回" starts again at 1. The list under the form:
// products on offer (12692, operate type "1" / "2", header "12693") or the holdings (12696,
// "12697"). While the trade login is missing the look-up sends nothing and the progress shows
// (HudTimer hides it after 20 s); the automatic re-login stops the timer, hides the progress and
// asks again.
// Main thread.

#include "WTCollectionPlanEntrustController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTOTCEntrustController : public WTCollectionPlanEntrustController {
  FND_CLASS(WTOTCEntrustController)

 public:
  static const Kind& otcKindOf(int64_t entrustType);

  WTOTCEntrustController() : WTCollectionPlanEntrustController(kOTCRedeem, kOTCSubscribe, "OTC") {}
  ~WTOTCEntrustController() override;
  void requestProductInfo() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  // The one-shot timer that hides the progress shown while the trade login is missing.
  const std::shared_ptr<fnd::Timer>& HudTimer() const { return hudTimer_; }
  void setHudTimer(std::shared_ptr<fnd::Timer> timer);

 protected:
  const Kind& kind() const override { return otcKindOf(entrustType()); }
  const char* openerFlag() const override { return "isFromOTC"; }
  bool signsWithoutProtocol() const override { return true; }
  void protocolListFailed(const std::string& text) override { failed(fnd::Value(text), true); }
  std::shared_ptr<TradeCollectionPlanModel> makeModel() const override { return std::make_shared<TradeOtcModel>(); }

 private:
  std::shared_ptr<fnd::Timer> hudTimer_;
};

void registerOTCPages(fnd::ClassRegistry& registry);

}  // namespace yrk

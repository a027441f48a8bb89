#pragma once
// WTOTCEntrustController: the order page of OTC products (the broker's wealth-management
// products): subscription 1302 ("产品认购" / "认购"), purchase 1303 ("OTC申购" / "申购") and
// redemption 1304 ("OTC赎回" / "赎回", "可赎份额" / "赎回份额"). Opened by the OTC menu with its
// entrust type, and by the fast-trading jumps (type 137) with stockCode and 1302.
//
// The form and the order road are those of the collection-plan order page (its form base with
// 1304 as the redemption type, identifiers "OTC..."), with the OTC requests (TradeOtcModel): the
// product (12692; the record becomes fundCompanyInfo; 2363 name, 2421 net value, 6003 company),
// the fund account at the company (11926; none open offers "开户", the agreement and
// FundOpenForm with isFromOTC), the availability (12124 with the product, kinds "65" / "66" /
// "67": 1078 or 1462, and the quota 6090), the protocol links (12382) of subscriptions and
// purchases, the signing (12386, sent also for a product without protocols, with the product's
// company and an empty callback mark), and the order (12694: "100" / "101" / "102", the amount as
// price and quantity, the risk level in 1396). A counter message asks again: each "确定" sends
// the saved code and amount one level higher (1, 2, 3 ...), "返回" starts again at 1. The list
// under the form: products on offer (12692, operate type "1" / "2", header "12693") or the
// holdings (12696, "12697"). While the trade login is missing the look-up waits (progress for at
// most 20 s) and the automatic re-login asks again.
// Main thread.

#include "WTCollectionPlanEntrustController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTOTCEntrustController : public WTCollectionPlanEntrustController {
  FND_CLASS(WTOTCEntrustController)

 public:
  static constexpr int64_t kOTCSubscribe = 1302;
  static constexpr int64_t kOTCPurchase = 1303;
  static constexpr int64_t kOTCRedeem = 1304;
  static const Kind& otcKindOf(int64_t entrustType);

  WTOTCEntrustController() : WTCollectionPlanEntrustController(kOTCRedeem, kOTCSubscribe, "OTC") {}
  void init() override;
  void requestProductInfo() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

 protected:
  const Kind& kind() const override { return otcKindOf(entrustType()); }
  const char* openerFlag() const override { return "isFromOTC"; }
  bool signsWithoutProtocol() const override { return true; }
};

void registerOTCPages(fnd::ClassRegistry& registry);

}  // namespace yrk

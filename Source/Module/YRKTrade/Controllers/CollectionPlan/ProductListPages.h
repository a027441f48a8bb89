#pragma once
// The OTC product lists and the collection-plan lists: the fund list pages (WTFundListPages.h)
// with their own families of lists, every request with request type "2".
//
//   WTOTCListController       1300 "产品查询" "12693" products (12692)
//                             1305 "OTC撤单" "12699" cancellable orders (12698); "撤单" sends
//                                  12700 with the record's 1800 and the request type under 3215
//                             1306 "当日成交查询" "12705" today's deals (12704)
//                             1308 "当日委托查询" "12703" today's orders (12702)
//   WTOTCListDateController   1309 "历史委托查询" "12707" (12706), 1307 "历史成交查询" "12709"
//                                  (12708), from 30 days back
//   WTCollectionPlanListController      1500 "产品查询" "12849" products (12848, option "0")
//                                       1509 "当日委托/撤单" "12861" today's orders (12860);
//                                            "撤单" sends 12852 with the record's 1800
//   WTCollectionPlanListDateController  1507 "历史委托查询" "12863" (12862), 1508 "历史查询"
//                                       "12865" (12864), from 7 days back
// Main thread.

#include "WTFundListPages.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

namespace ProductListPages {
const TypedListFamily& otc();
const TypedListFamily& collectionPlans();
}  // namespace ProductListPages

class WTOTCListController : public WTFundListController {
  FND_CLASS(WTOTCListController)

 protected:
  const TypedListFamily& family() const override { return ProductListPages::otc(); }
};

class WTOTCListDateController : public WTFundListDateController {
  FND_CLASS(WTOTCListDateController)

 protected:
  const TypedListFamily& family() const override { return ProductListPages::otc(); }
};

class WTCollectionPlanListController : public WTFundListController {
  FND_CLASS(WTCollectionPlanListController)

 protected:
  const TypedListFamily& family() const override { return ProductListPages::collectionPlans(); }
};

class WTCollectionPlanListDateController : public WTFundListDateController {
  FND_CLASS(WTCollectionPlanListDateController)

 protected:
  const TypedListFamily& family() const override { return ProductListPages::collectionPlans(); }
};

void registerProductListPages(fnd::ClassRegistry& registry);

}  // namespace yrk

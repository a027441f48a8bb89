/*
 * Supplies the lookup tables behind two families of list pages, one for OTC products and one for
 * collection plans. Each family bundles a function that maps a list type to its title and answer
 * key, one that builds the matching request, and one that builds a cancellation from a picked
 * record. The page classes reach a family through otc() or collectionPlans(), and registration
 * makes those classes known to the class registry.
 */
#include "ProductListPages.h"

#include "WTDataHelper.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace product_list_pages {

using Kind = WTFundListPages::ListKind;
using I = YRKTradeDataInterface;

// A type outside this family, such as 1500, gives nullopt. The last member is true for just the
// two types whose request carries begin and end dates, 1309 and 1307, so keep it in step with
// otcRequest.
std::optional<Kind> otcKind(int32_t listType) {
  switch (listType) {
    case 1300: return Kind{"产品查询", "12693", false};
    case 1305: return Kind{"OTC撤单", "12699", false};
    case 1306: return Kind{"当日成交查询", "12705", false};
    case 1308: return Kind{"当日委托查询", "12703", false};
    case 1309: return Kind{"历史委托查询", "12707", true};
    case 1307: return Kind{"历史成交查询", "12709", true};
    default: return std::nullopt;
  }
}

// The unnamed string is ignored here but keeps the signature that the family's request slot takes.
// An unlisted type yields a default Value instead of a request.
fnd::Value otcRequest(int32_t listType, int32_t position, int32_t count, const std::string&, const std::string& begin,
                      const std::string& end) {
  switch (listType) {
    case 1300: return I::makeRequestOTCProductInfoList(position, count, "", "", "", "", "2");
    case 1305: return I::makeRequestOTCWithdrawalList(position, count, "", "", "", "2");
    case 1306: return I::makeRequestOTCTodayDealList(position, count, "", "", "2");
    case 1308: return I::makeRequestOTC2TodayEntrustList(position, count, "", "", "", "", "2");
    case 1309: return I::makeRequestOTC2HistoryEntrustList(position, count, begin, end, "", "", "2");
    case 1307: return I::makeRequestOTCHistoryDealList(position, count, begin, end, "", "", "2");
    default: return fnd::Value();
  }
}

fnd::Value otcCancellation(const fnd::Value& record) {
  return I::makeRequestOTCWithdrawal(WTDataHelper::recordText(record["1800"]), "2");
}

std::optional<Kind> planKind(int32_t listType) {
  switch (listType) {
    case 1500: return Kind{"产品查询", "12849", false};
    case 1509: return Kind{"当日委托/撤单", "12861", false};
    case 1507: return Kind{"历史委托查询", "12863", true};
    case 1508: return Kind{"历史查询", "12865", true};
    default: return std::nullopt;
  }
}

// Of these four types only 1507 and 1508 pass the dates on; the other two drop them, which matches
// the flags in planKind.
fnd::Value planRequest(int32_t listType, int32_t position, int32_t count, const std::string&, const std::string& begin,
                       const std::string& end) {
  switch (listType) {
    case 1500: return I::makeRequestCPproductInfoList(position, count, "", "", "0", "2");
    case 1509: return I::makeRequestCollectionList(position, count, "", "", "", "", "2");
    case 1507: return I::makeRequestCollectHistoryEntrustList(position, count, begin, end, "2");
    case 1508: return I::makeRequestCollectHistoryTradeList(position, count, begin, end, "2");
    default: return fnd::Value();
  }
}

fnd::Value planCancellation(const fnd::Value& record) {
  return I::makeRequestCollectWithdrawal(WTDataHelper::recordText(record["1800"]), "2");
}

}  // namespace product_list_pages

namespace plp = product_list_pages;

// The static is built on the first call and lives until exit, so pages may hold the reference. The
// initialiser is positional: the number before the cancellation function is the list type that
// function serves.
const TypedListFamily& ProductListPages::otc() {
  static const TypedListFamily f{plp::otcKind, plp::otcRequest, 1305, plp::otcCancellation, 30};
  return f;
}

const TypedListFamily& ProductListPages::collectionPlans() {
  static const TypedListFamily f{plp::planKind, plp::planRequest, 1509, plp::planCancellation, 7};
  return f;
}

void registerProductListPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTOTCListController, WTFundListController>(registry);
  registerPageClass<WTOTCListDateController, WTFundListDateController>(registry);
  registerPageClass<WTCollectionPlanListController, WTFundListController>(registry);
  registerPageClass<WTCollectionPlanListDateController, WTFundListDateController>(registry);
}

}  // namespace yrk

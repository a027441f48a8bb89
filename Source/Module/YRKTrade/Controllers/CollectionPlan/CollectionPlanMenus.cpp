/*
 * Connects the rows of two trade menus to the pages they open, and registers page classes. A tap
 * takes the title at the tapped row, finds it in the menu's dispatch table and pushes a page
 * created from the class name there, with at most one numeric argument. The title is the only link
 * between the row list and the table, so the two need not share an order. The class names are
 * plain strings that the compiler does not check against the registered classes.
 */
#include "CollectionPlanMenus.h"

#include "CollectionPlanAssets.h"
#include "CollectionPlanDividend.h"
#include "CollectionPlanTransfer.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/TableView.h"
#include "WTCollectionPlanEntrustController.h"
#include "WTOTCEntrustController.h"
#include "ProductListPages.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace collection_plan_menus {

// The first entry whose title matches exactly wins, and a title without an entry opens nothing.
// "份额查询" in the plan table, for example, opens WTCollectionPlanAssetQueryController with listType
// 1504.
void open(WTSubMenuController& menu, const std::vector<ProductMenuEntry>& table, const std::string& title,
          const std::function<void(const ui::ViewControllerPtr&)>& push) {
  for (const auto& entry : table) {
    if (title != entry.title) continue;
    fnd::Value arguments = fnd::Value::dictionary();
    // An empty setter marks a page without an argument, and its number is then ignored. The
    // pointer is dereferenced, so an entry needs "" here, not null.
    if (*entry.setter) arguments.set(fnd::Value(entry.setter), fnd::Value(entry.number));
    push(WTMenuBases::page(entry.className, arguments));
    return;
  }
}

void build(WTSubMenuController& menu, const char* defaultTitle, const std::vector<std::string>& rows) {
  // A title set before loading is kept; the default only fills an empty one.
  if (menu.title().empty()) menu.setTitle(defaultTitle);
  menu.setMenuData(rows);
  if (menu.menuTableView()) menu.menuTableView()->reloadData();
}

}  // namespace collection_plan_menus

namespace cpm = collection_plan_menus;

// Each text has to equal a title in dispatch() exactly, slash included, or tapping its row does
// nothing.
const std::vector<std::string>& CollectionPlanMenu::rows() {
  static const std::vector<std::string> r = {"产品查询", "产品认购", "产品申购", "产品赎回", "份额查询",
                                             "分红方式设置", "集合计划转换", "历史委托查询", "成交查询", "当日委托/撤单"};
  return r;
}

// Several titles share one class and differ only in the number: 1501, 1502 and 1503 all open the
// entrust page.
const std::vector<ProductMenuEntry>& CollectionPlanMenu::dispatch() {
  static const std::vector<ProductMenuEntry> d = {
      {"产品查询", "WTCollectionPlanListController", "listType", 1500},
      {"产品认购", "WTCollectionPlanEntrustController", "entrustType", 1501},
      {"产品申购", "WTCollectionPlanEntrustController", "entrustType", 1502},
      {"产品赎回", "WTCollectionPlanEntrustController", "entrustType", 1503},
      {"份额查询", "WTCollectionPlanAssetQueryController", "listType", 1504},
      {"分红方式设置", "WTCollectionPlanDividend", "", 0},
      {"集合计划转换", "CollectionPlanTransfer", "", 0},
      {"历史委托查询", "WTCollectionPlanListDateController", "listType", 1507},
      {"成交查询", "WTCollectionPlanListDateController", "listType", 1508},
      {"当日委托/撤单", "WTCollectionPlanListController", "listType", 1509},
  };
  return d;
}

void CollectionPlanMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  cpm::build(*this, kDefaultTitle, rows());
}

void CollectionPlanMenu::didClickMenuAtRow(int32_t row) {
  // Checked against menuData(), the list the title is then read from, rather than rows(). With the
  // ten default rows, 0 to 9 pass.
  if (row < 0 || size_t(row) >= menuData().size()) return;
  // open calls the function before it returns, so capturing plain this is enough.
  cpm::open(*this, dispatch(), menuData()[size_t(row)], [this](const ui::ViewControllerPtr& p) { pushPage(p); });
}

const std::vector<std::string>& OTCMenu::rows() {
  static const std::vector<std::string> r = {"产品查询", "产品认购", "资金份额", "当日委托查询", "OTC撤单", "历史委托查询", "历史成交查询"};
  return r;
}

// Holds ten entries for the seven default rows; since the search goes by title, entries without a
// row do no harm.
const std::vector<ProductMenuEntry>& OTCMenu::dispatch() {
  static const std::vector<ProductMenuEntry> d = {
      {"产品查询", "WTOTCListController", "listType", 1300},
      {"产品认购", "WTOTCEntrustController", "entrustType", 1302},
      {"OTC申购", "WTOTCEntrustController", "entrustType", 1303},
      {"OTC赎回", "WTOTCEntrustController", "entrustType", 1304},
      {"资金份额", "WTOTCAssetQueryController", "listType", 1301},
      {"当日成交查询", "WTOTCListController", "listType", 1306},
      {"OTC撤单", "WTOTCListController", "listType", 1305},
      {"历史成交查询", "WTOTCListDateController", "listType", 1307},
      {"当日委托查询", "WTOTCListController", "listType", 1308},
      {"历史委托查询", "WTOTCListDateController", "listType", 1309},
  };
  return d;
}

void OTCMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  cpm::build(*this, kDefaultTitle, rows());
}

void OTCMenu::didClickMenuAtRow(int32_t row) {
  if (row < 0 || size_t(row) >= menuData().size()) return;
  cpm::open(*this, dispatch(), menuData()[size_t(row)], [this](const ui::ViewControllerPtr& p) { pushPage(p); });
}

// The second template argument names the parent page class, and parents registered here come
// before their children, as with WTCollectionPlanAssetQueryController and
// WTOTCAssetQueryController. A new class name in a dispatch table needs a registration too, here
// or in one of the two helpers called below.
void registerCollectionPlanPages(fnd::ClassRegistry& registry) {
  registerPageClass<CollectionPlanMenu, WTSubMenuController>(registry);
  registerPageClass<OTCMenu, WTSubMenuController>(registry);
  registerPageClass<WTOTCEntrustBaseController, WTViewBaseController>(registry);
  registerPageClass<WTCollectionPlanEntrustBaseController, WTOTCEntrustBaseController>(registry);
  registerPageClass<WTCollectionPlanEntrustController, WTCollectionPlanEntrustBaseController>(registry);
  registerOTCPages(registry);
  registerProductListPages(registry);
  registerPageClass<CollectionPlanTransfer, WTViewBaseController>(registry);
  registerPageClass<WTCollectionPlanAssetQueryController, WTViewBaseController>(registry);
  registerPageClass<WTOTCAssetQueryController, WTCollectionPlanAssetQueryController>(registry);
  registerPageClass<WTCollectionPlanDividend, WTViewBaseController>(registry);
}

}  // namespace yrk

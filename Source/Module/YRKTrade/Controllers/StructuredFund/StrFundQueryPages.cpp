#include "StrFundQueryPages.h"

#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"
#include "YRKTradePages.h"

namespace yrk {

namespace str_fund_query_pages {

struct Entry {
  const char* title;
  int32_t listType;
  const char* page;
};
constexpr Entry kEntries[] = {{"当日成交", 5, "StrFundTodayDealListController"},
                              {"当日委托", 3, "StrFundTodayDealListController"},
                              {"历史成交", 6, "StrFundHistoryDealListController"},
                              {"历史委托", 4, "StrFundHistoryDealListController"}};

std::optional<WTFundListPages::ListKind> kindOf(int32_t listType) {
  switch (listType) {
    case 5: return WTFundListPages::ListKind{"当日成交", "12915", false};
    case 3: return WTFundListPages::ListKind{"当日委托", "12913", false};
    case 6: return WTFundListPages::ListKind{"历史成交", "12921", true};
    case 4: return WTFundListPages::ListKind{"历史委托", "12919", true};
    default: return std::nullopt;
  }
}

fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string&, const std::string& begin,
                     const std::string& end) {
  return TradeStructuredFundModel::listRequest(listType, position, count, begin, end);
}

fnd::Value noCancellation(const fnd::Value&) { return fnd::Value(); }

}  // namespace str_fund_query_pages

namespace sfqp = str_fund_query_pages;

const TypedListFamily& structuredFundLists() {
  static const TypedListFamily f{sfqp::kindOf, sfqp::requestOf, -1, sfqp::noCancellation, 30};
  return f;
}

void StrFundSearchMenuController::loadUIData() {
  StrFundQuickJumpViewController::loadUIData();
  segmentedControl()->setTitleColor(3);
  const auto screen = ui::Screen::main().bounds();
  menuTableView_ = WTSubMenuController::makeMenuTable(
      {0, 30, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - 30});
  auto self = sharedAs<StrFundSearchMenuController>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setIdentifier("StrFundQueryMenu");
  view()->addSubview(menuTableView_);
}

void StrFundSearchMenuController::viewWillAppear(bool animated) {
  StrFundQuickJumpViewController::viewWillAppear(animated);
  setTitle("查询");
  menuData_.clear();
  for (const auto& e : sfqp::kEntries) menuData_.push_back(e.title);
  if (menuTableView_) menuTableView_->reloadData();
}

ui::TableViewCellPtr StrFundSearchMenuController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string title =
      ip.row >= 0 && static_cast<size_t>(ip.row) < menuData_.size() ? menuData_[static_cast<size_t>(ip.row)] : "";
  return WTSubMenuController::menuCell(table, ip, title);
}

void StrFundSearchMenuController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  didClickMenuAtRow(static_cast<int32_t>(ip.row));
}

void StrFundSearchMenuController::didClickMenuAtRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= menuData_.size()) return;
  for (const auto& e : sfqp::kEntries) {
    if (menuData_[static_cast<size_t>(row)] != e.title) continue;
    auto page = YRKTradePages::make(e.page);
    if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
      receiver->applyJumpArguments(fnd::Value::dictionary({{"listType", int64_t(e.listType)}}));
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
    return;
  }
}

void StrFundTodayDealListController::loadUIData() {
  WTFundListController::loadUIData();
  if (sfqp::kindOf(listType())) DLDataManagement_QVListType::setQvListType(DLDataManagement::sharedDLDataManagement(), listType());
}

void StrFundHistoryDealListController::loadUIData() {
  WTFundListDateController::loadUIData();
  if (sfqp::kindOf(listType())) DLDataManagement_QVListType::setQvListType(DLDataManagement::sharedDLDataManagement(), listType());
}

void StrFundHistoryDealListController::viewWillAppear(bool animated) {
  WTFundListDateController::viewWillAppear(animated);
  // Each appearance asks the range again (the first one too, beside the page's own first ask).
  queryData();
}

void registerStrFundQueryPages(fnd::ClassRegistry& registry) {
  registerPageClass<StrFundSearchMenuController, WTViewBaseController>(registry);
  registerPageClass<StrFundTodayDealListController, WTViewBaseController>(registry);
  registerPageClass<StrFundHistoryDealListController, WTViewBaseController>(registry);
}

}  // namespace yrk

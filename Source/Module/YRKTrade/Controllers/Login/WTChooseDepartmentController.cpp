/*
 * Lets the user choose a region and then one of its branches, and carries the branch code to the
 * login page through the user defaults. Loading the view requests the regions; their reply fills
 * the left table and triggers the branch request, whose reply fills the right one. A tap on a
 * region repeats the second half of that chain. Both tables share this object as data source and
 * delegate, so the table methods tell them apart by comparing with the left table. Reply handlers
 * hold the page weakly and do nothing once it is gone.
 */
#include "WTChooseDepartmentController.h"

#include <algorithm>

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "TradeLoginModel.h"
#include "UIKit/Screen.h"
#include "WTUIUtil.h"
#include "WTVerifyCellPhone.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_choose_department_detail {

// Registration and dequeuing must use the same identifier, so both tables take it from here.
constexpr char kCellId[] = "BranchCell";
constexpr double kStatusBarHeight = 20;

// The record at `row` (null outside the list).
fnd::Value recordAt(const fnd::Value& records, int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return fnd::Value();
  return records.at(static_cast<size_t>(row));
}

}  // namespace wt_choose_department_detail

namespace cd = wt_choose_department_detail;

void WTChooseDepartmentController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  setTitle("选择营业部");
  setShowNav(true);
}

void WTChooseDepartmentController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("选择营业部");
  view()->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  const auto screen = ui::Screen::main().bounds();
  // Leaves room for the button under the tables. On a screen 568 high this is 568 - 44 - 20 - 70 =
  // 434, so the tables, starting at 5, end at 439; the button below starts at 568 - 44 - 20 - 50 =
  // 454.
  const double height = screen.height() - 44 - cd::kStatusBarHeight - 70;
  auto self = sharedAs<WTChooseDepartmentController>();
  auto makeTable = [&](const gfx::Rect& frame, const char* identifier) {
    auto table = std::make_shared<ui::TableView>(frame);
    table->setBackgroundColor(gfx::Color::white());
    table->setSeparatorInset({0, 0, 0, 0});
    table->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{}));
    table->setShowsVerticalScrollIndicator(false);
    table->setRowHeight(kRowHeight);
    table->registerCellClass(cd::kCellId, [] {
      return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, cd::kCellId);
    });
    table->setDataSource(self);
    table->setTableDelegate(self);
    table->setIdentifier(identifier);
    view()->addSubview(table);
    return table;
  };
  leftTableView_ = makeTable({5, 5, 120, height}, "BranchRegions");
  // The width leaves a margin of 5 on the right: on a screen 320 wide the table is 185 wide and
  // runs from 130 to 315.
  rightTableView_ = makeTable({130, 5, screen.width() - 135, height}, "BranchDepartments");
  const double pageHeight = screen.height() - 44 - cd::kStatusBarHeight;
  confirmButton_ = WTUIUtil::createButtonText({15, pageHeight - 50, screen.width() - 30, 35}, "确  定");
  confirmButton_->setIdentifier("BranchConfirm");
  // The page owns the button and the button owns this handler, so a strong reference here would
  // keep the page alive in a cycle.
  std::weak_ptr<WTChooseDepartmentController> weak = self;
  confirmButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->btnAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(confirmButton_);
  tradeRequest_ = YRKTradeDataRequest::create();
  requestRegionList();
}

void WTChooseDepartmentController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  removeRegistView();
}

// Copies the stack without the registration pages and installs the copy only if something was
// dropped, so an ordinary appearance leaves the navigation stack untouched. The order of the
// remaining pages is kept.
void WTChooseDepartmentController::removeRegistView() {
  auto nav = navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> kept;
  bool changed = false;
  for (const auto& page : nav->viewControllers()) {
    bool drop = false;
    // By the exact class: the registration of kind 7 derives from that of kind 3 and stays.
    const std::string name = page ? std::string(page->className()) : std::string();
    for (const char* regist : {YRKTradePages::kNormalRegist, YRKTradePages::kGTJARegist, YRKTradePages::kDHZQRegist,
                               YRKTradePages::kCCZQRegist}) {
      // A placeholder page has its own class name, so it is recognised by the page name it stands
      // for.
      const auto* standIn = dynamic_cast<const YRKPlaceholderPage*>(page.get());
      if (name == regist || (standIn && standIn->pageName() == regist)) drop = true;
    }
    changed = changed || drop;
    if (!drop) kept.push_back(page);
  }
  if (changed) nav->setViewControllers(kept, false);
}

// Leaving by the back item abandons the flow, so the pending trade code and type are cleared along
// with the flag that btnAction sets on success.
void WTChooseDepartmentController::backAction() {
  WTVerifyCellPhone::sharedInstance().setIsSameSecurityAddNewAccount(false);
  WTViewBaseController::backAction();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeCode("");
  data.setTradeType("");
}

void WTChooseDepartmentController::requestRegionList() {
  std::weak_ptr<WTChooseDepartmentController> weak = sharedAs<WTChooseDepartmentController>();
  TradeLoginModel(tradeRequest_).requestRegions(*this, kPageSize, [weak](const fnd::Value& records) {
    if (auto page = weak.lock()) page->showRegions(records);
  });
}

// Ignores a row outside the region list, so no request is sent with the code of a missing record.
void WTChooseDepartmentController::requestDepartmentList(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= regionData_.count()) return;
  const std::string region = TradeLoginModel::regionCode(cd::recordAt(regionData_, row));
  std::weak_ptr<WTChooseDepartmentController> weak = sharedAs<WTChooseDepartmentController>();
  TradeLoginModel(tradeRequest_).requestDepartments(*this, kPageSize, region, [weak](const fnd::Value& records) {
    if (auto page = weak.lock()) page->showDepartments(records);
  });
}

// Also starts the branch request, so the right table follows the regions without a tap. Before any
// row is chosen leftSelectedRow_ may still be -1, which the max turns into row 0.
void WTChooseDepartmentController::showRegions(const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return;
  regionData_ = records;
  leftTableView_->reloadData();
  requestDepartmentList(static_cast<int32_t>(std::max<int64_t>(leftSelectedRow_, 0)));
}

void WTChooseDepartmentController::showDepartments(const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return;
  departmentData_ = records;
  rightTableView_->reloadData();
}

void WTChooseDepartmentController::btnAction() {
  // Covers both the initial -1 and a row kept from a longer branch list: with row 2 chosen and two
  // branches now shown, 2 >= 2 returns before anything is stored or any page changes.
  if (rightSelectedRow_ < 0 || static_cast<size_t>(rightSelectedRow_) >= departmentData_.count()) return;
  auto& defaults = fnd::UserDefaults::standard();
  const std::string code = TradeLoginModel::departmentCode(cd::recordAt(departmentData_, rightSelectedRow_));
  // Without a code the previously stored one stays in place, and the move to the login page still
  // happens.
  if (!code.empty()) {
    defaults.setString(code, "DepartmentCode");
    defaults.synchronize();
  }
  auto& data = DLDataManagement::sharedDLDataManagement();
  // Only the value 1 is moved on to 2; other values pass through unchanged.
  if (data.otcDirectBuy() == 1) data.setOtcDirectBuy(2);
  const std::string broker = defaults.stringForKey("CurrentSecurityName").value_or("");
  // The stack this page is in (the context's current one when it has none).
  auto nav = navigationController();
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav) {
    // Returning to an existing login page also removes the pages above it; pushing a new one would
    // leave two login pages in the stack.
    if (auto login = YRKTradePages::findLoginPage(nav->viewControllers())) {
      if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) page->SetCompanyName(broker);
      nav->popToViewController(login, false);
    } else {
      auto fresh = YRKTradePages::make(YRKTradePages::kLogin);
      // The broker name is set before the push, so the page already has it when it enters the
      // stack. A page that does not implement WTTradeLoginPage is still pushed, without the name.
      if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(fresh)) page->SetCompanyName(broker);
      nav->pushViewController(fresh, false);
    }
  }
  defaults.setInteger(0, "YRKTradeLastSegmentIndex");
  defaults.synchronize();
  WTVerifyCellPhone::sharedInstance().setIsSameSecurityAddNewAccount(true);
}

// ---- the tables ----

int64_t WTChooseDepartmentController::numberOfRowsInSection(ui::TableView& table, int64_t) {
  return static_cast<int64_t>((&table == leftTableView_.get() ? regionData_ : departmentData_).count());
}

// Sets every attribute for both states, because a reused cell still carries the look of the row it
// showed before. `mark` lets the caller ask for the arrow, which the left table uses and the right
// one does not.
void WTChooseDepartmentController::paint(ui::TableViewCell& cell, bool chosen, bool mark) const {
  cell.contentView()->setBackgroundColor(chosen ? kChosenColor : gfx::Color::white());
  cell.setBackgroundColor(chosen ? kChosenColor : gfx::Color::white());
  cell.textLabel()->setTextColor(chosen ? gfx::Color::white() : kTextColor);
  cell.setAccessoryType(chosen && mark ? ui::TableViewCellAccessoryType::DisclosureIndicator
                                       : ui::TableViewCellAccessoryType::None);
}

ui::TableViewCellPtr WTChooseDepartmentController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifierForIndexPath(cd::kCellId, ip);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->textLabel()->setBackgroundColor(gfx::Color::clear());
  cell->textLabel()->setFont(gfx::Font::systemFont(14));
  const bool left = &table == leftTableView_.get();
  const fnd::Value record = cd::recordAt(left ? regionData_ : departmentData_, ip.row);
  cell->textLabel()->setText(left ? TradeLoginModel::regionName(record) : TradeLoginModel::departmentName(record));
  // A reference, so the default below is written to the member of the table being drawn. Row 0
  // becomes the choice when the first cell is built; a table that never built a cell stays at -1,
  // and btnAction then refuses a missing branch.
  int64_t& chosen = left ? leftSelectedRow_ : rightSelectedRow_;
  if (chosen < 0) chosen = 0;
  paint(*cell, ip.row == chosen, left);
  return cell;
}

void WTChooseDepartmentController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
  cell.setSeparatorInset(gfx::EdgeInsets{0, 0, 0, 0});
}

// Repaints just the two affected cells instead of reloading the table. A previous row that has no
// cell is skipped and gets its plain look when it is next built. The old row must be repainted
// before `chosen` is overwritten, or its number is lost.
void WTChooseDepartmentController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const bool left = &table == leftTableView_.get();
  int64_t& chosen = left ? leftSelectedRow_ : rightSelectedRow_;
  if (chosen >= 0)
    if (auto old = table.cellForRowAtIndexPath({ip.section, chosen})) paint(*old, false, left);
  chosen = ip.row;
  if (auto cell = table.cellForRowAtIndexPath(ip)) paint(*cell, true, left);
  // The region's branches arrive later; until then the right table keeps showing the former ones.
  if (left) requestDepartmentList(static_cast<int32_t>(ip.row));
}

}  // namespace yrk

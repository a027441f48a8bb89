/*
 * Opens the fund pages from three menus whose rows are told apart by their text. loadUIData puts
 * the rows of a menu in place through build(); a tap turns the row index into its text and
 * WTFundPages::open looks that text up in the menu's dispatch table, records the operation and
 * pushes the page made by class name. The account opening row has no class: OpenFundationMenu
 * shows the agreement itself, keeps the alert in newalert_ and goes on to the company list when
 * that alert is agreed to.
 */
#include "WTFundPages.h"

#include "Foundation/ClassRegistry.h"
#include "FundAtone.h"
#include "FundDividend.h"
#include "FundEntrustSG.h"
#include "FundOpenForm.h"
#include "FundTransfer.h"
#include "UIKit/TableView.h"
#include "WTFundListPages.h"
#include "WTFundOpenAgreement.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_fund_pages {

// A title already set is kept, so a menu that wants its own title must clear the old one first.
// The table is reloaded after the rows are set, if it exists by then.
void build(WTSubMenuController& menu, const char* title, const std::vector<std::string>& rows) {
  if (menu.title().empty()) menu.setTitle(title);
  menu.setMenuData(rows);
  if (menu.menuTableView()) menu.menuTableView()->reloadData();
}

}  // namespace wt_fund_pages

bool WTFundPages::open(WTSubMenuController& menu, const std::vector<FundMenuEntry>& table, const std::string& title,
                       const std::function<void(const ui::ViewControllerPtr&)>& push) {
  for (const auto& entry : table) {
    if (title != entry.title) continue;
    // Recorded before the class name is looked at, so a row without a page of its own, such as
    // "基金开户" with 20059, is counted too.
    if (entry.operation > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(entry.operation);
    if (!entry.className) return true;
    fnd::Value arguments = fnd::Value::dictionary();
    // Type 0 is left out of the arguments, so pages that take no list type do not receive one.
    if (entry.listType) arguments.set(fnd::Value("listType"), fnd::Value(int64_t(entry.listType)));
    push(WTMenuBases::page(entry.className, arguments));
    return true;
  }
  return false;
}

const std::vector<std::string>& FundationMenu::rows() {
  static const std::vector<std::string> r = {"开放式基金", "场内基金", "基金申购", "基金赎回", "分级基金"};
  return r;
}

const std::vector<FundMenuEntry>& FundationMenu::dispatch() {
  static const std::vector<FundMenuEntry> d = {
      {"开放式基金", "OpenFundationMenu", 0, 1358},
      {"场内基金", "IFundationMenu", 0, 0},
      {"基金申购", "FundEntrustSG", 0, 0},
      {"基金赎回", "FundAtone", 0, 0},
      {"分级基金", "StructuredFundViewController", 0, 0},
  };
  return d;
}

void FundationMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  // Clearing the title makes build() put in "基金交易" whatever the opener had set.
  setTitle("");
  wt_fund_pages::build(*this, "基金交易", rows());
}

void FundationMenu::didClickMenuAtRow(int32_t row) {
  WTFundPages::open(*this, dispatch(), titleAt(row), [this](const ui::ViewControllerPtr& p) { pushPage(p); });
}

const std::vector<std::string>& OpenFundationMenu::rows() {
  static const std::vector<std::string> r = {"基金认购", "分红方式", "基金转换", "基金撤单",
                                             "委托查询", "历史成交", "基金开户", "基金账号"};
  return r;
}

const std::vector<FundMenuEntry>& OpenFundationMenu::dispatch() {
  // Searched by text, so the order of these entries is free and may differ from rows(). Each text
  // needs to be unique, as the first match wins.
  static const std::vector<FundMenuEntry> d = {
      {"基金认购", "FundEntrustRG", 0, 20055},
      {"基金申购", "FundEntrustSG", 0, 0},
      {"基金赎回", "FundAtone", 0, 0},
      {"基金转换", "FundTransfer", 0, 20057},
      {"分红方式", "FundDividend", 0, 20056},
      {"基金撤单", "WTFundListController", 1201, 20058},
      {"基金份额", "WTFundListController", 1204, 0},
      {"基金代码", "WTFundListController", 1200, 0},
      {"基金账号", "WTFundListController", 1205, 20060},
      {"委托查询", "WTFundListDateController", 1202, 20053},
      {"历史成交", "WTFundListDateController", 1203, 20054},
      {"基金开户", nullptr, 0, 20059},
  };
  return d;
}

OpenFundationMenu::~OpenFundationMenu() {
  // The alert does not own its delegate and can outlive the menu while it is on screen; cutting
  // the link keeps a later button tap from reaching a destroyed object.
  if (newalert_) newalert_->setDelegate(nullptr);
}

void OpenFundationMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("");
  wt_fund_pages::build(*this, "开放式基金", rows());
}

void OpenFundationMenu::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  // For "基金开户" open() records the operation and pushes nothing; the line below then shows the
  // agreement.
  WTFundPages::open(*this, dispatch(), title, [this](const ui::ViewControllerPtr& p) { pushPage(p); });
  if (title == "基金开户") AlertOpenFuanAccount();
}

void OpenFundationMenu::AlertOpenFuanAccount() { newalert_ = WTFundOpenAgreement::show(this); }

void OpenFundationMenu::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Comparing the alert's address keeps other alerts that report to this delegate from opening the
  // company list.
  if (&alert == newalert_.get() && index == WTFundOpenAgreement::kAgreeIndex) pushPage(WTMenuBases::page("FundCompanyTable"));
}

const std::vector<std::string>& IFundationMenu::rows() {
  static const std::vector<std::string> r = {"场内认购", "场内申购", "场内赎回"};
  return r;
}

const std::vector<FundMenuEntry>& IFundationMenu::dispatch() {
  static const std::vector<FundMenuEntry> d = {
      {"场内认购", "IFundEntrustRG", 0, 0},
      {"场内申购", "IFundEntrustSG", 0, 0},
      {"场内赎回", "IFundAtone", 0, 0},
  };
  return d;
}

void IFundationMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  // No clearing of the title before this call, unlike the other two menus, so the opener's title
  // survives.
  wt_fund_pages::build(*this, "场内基金", rows());
}

void IFundationMenu::didClickMenuAtRow(int32_t row) {
  WTFundPages::open(*this, dispatch(), titleAt(row), [this](const ui::ViewControllerPtr& p) { pushPage(p); });
}

// The dispatch tables name these classes as text, so a class renamed here needs its table entry
// renamed as well.
void registerFundPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTOpenFundForm, WTViewBaseController>(registry);
  registerPageClass<FundEntrustSG, WTOpenFundForm>(registry);
  registerPageClass<FundAtone, WTOpenFundForm>(registry);
  registerPageClass<FundTransfer, WTOpenFundForm>(registry);
  registerPageClass<FundEntrustRG, FundEntrustSG>(registry);
  registerPageClass<FundOpenForm, WTOpenFundForm>(registry);
  registerPageClass<FundDividend, WTOpenFundForm>(registry);
  registerFundListPages(registry);
  registerPageClass<FundationMenu, WTSubMenuController>(registry);
  registerPageClass<OpenFundationMenu, WTSubMenuController>(registry);
  registerPageClass<IFundationMenu, WTSubMenuController>(registry);
}

}  // namespace yrk

/*
 * Runs two record lists picked by a numeric list type, and a list of fund companies. An opener
 * sets the list type; loadUIData looks it up in the page's TypedListFamily, takes the title and
 * header key from there, builds the grid and then asks for the first page. Page requests arrive at
 * requestPageDataNum, which has the family build the request and hands it to the TradeFundModel
 * made in init; the rows go to showRows(). The dated flag splits the types between the two list
 * pages, so a type of the other page ends in a null request and nothing is sent.
 */
#include "WTFundListPages.h"

#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_fund_list_pages {

constexpr double kNavigationBar = 44;

// Drops the dashes, as the requests take plain digits: "2025-03-05" becomes "20250305". A text
// without dashes comes back unchanged.
std::string digits(const std::string& date) {
  std::string out;
  for (char c : date)
    if (c != '-') out += c;
  return out;
}

}  // namespace wt_fund_list_pages

namespace wflp = wt_fund_list_pages;

// The flag at the end decides which page accepts the type: 1202 and 1203 need a date range and go
// to the date page, the other four to the plain one.
std::optional<WTFundListPages::ListKind> WTFundListPages::kindOf(int32_t listType) {
  switch (listType) {
    case 1200: return ListKind{"基金代码", "11917", false};
    case 1201: return ListKind{"基金撤单", "11909", false};
    case 1204: return ListKind{"基金份额", "11907", false};
    case 1205: return ListKind{"基金账号", "11927", false};
    case 1202: return ListKind{"委托查询", "11909", true};
    case 1203: return ListKind{"成交查询", "11913", true};
    default: return std::nullopt;
  }
}

fnd::Value WTFundListPages::requestOf(int32_t listType, int32_t position, int32_t count, const std::string& today,
                                      const std::string& beginDate, const std::string& endDate) {
  using I = YRKTradeDataInterface;
  // 1201 and 1202 share one builder: 1201 pins both ends of the range to today and passes "1",
  // 1202 passes the chosen range and an empty last argument. Types that take no dates ignore them,
  // so callers may pass "".
  switch (listType) {
    case 1200: return I::makeRequestFundCodeList(position, count, "", "0", "0");
    case 1201: return I::makeRequestFundWithdrawalList(position, count, today, today, "1");
    case 1204: return I::makeRequestFundDetailList(position, count, "");
    case 1205: return I::makeRequestFundAccountList(position, count, "", "");
    case 1202: return I::makeRequestFundWithdrawalList(position, count, beginDate, endDate, "");
    case 1203: return I::makeRequestFundHistoryEntrustList(position, count, beginDate, endDate);
    default: return fnd::Value();
  }
}

fnd::Value WTFundListPages::cancellationOf(const fnd::Value& record) {
  auto field = [&](const char* tag) { return WTDataHelper::recordText(record[tag]); };
  return YRKTradeDataInterface::makeRequestFundWithdrawal(field("1090"), "", field("1042"), field("1038"), field("1800"));
}

const TypedListFamily& TypedListFamily::funds() {
  // The values follow the order of the struct's fields: 1201 is the cancellable type and 30 the
  // days back. The static lives until the program ends, so pages can hold on to the reference.
  static const TypedListFamily f{WTFundListPages::kindOf, WTFundListPages::requestOf, 1201,
                                 WTFundListPages::cancellationOf, 30};
  return f;
}

// ---- WTFundListController ----

void WTFundListController::init() {
  // A repeated call would swap fundModel_ for a new object.
  if (isInitialised()) return;
  WTListBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void WTFundListController::loadUIData() {
  WTListBaseController::loadUIData();
  // A dated type leaves title and header key empty here; getRequestParam turns it down by the same
  // test, so the two conditions must stay in step.
  if (auto kind = family().kindOf(listType()); kind && !kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  view()->addSubview(makeGrid({0, 0, screen.width, screen.height - wflp::kNavigationBar - WTMenuBases::statusBarHeight()},
                              headerKey_, "FundGrid"));
  askFirstPageSoon();
}

void WTFundListController::viewWillAppear(bool animated) {
  WTListBaseController::viewWillAppear(animated);
  if (stockGridView()) stockGridView()->setDelegate(sharedAs<WTListBaseController>());
}

void WTFundListController::viewWillDisappear(bool animated) {
  WTListBaseController::viewWillDisappear(animated);
  if (stockGridView()) stockGridView()->setDelegate(nullptr);
}

// A null Value means "no request"; requestPageDataNum tests for it before it goes to the model.
fnd::Value WTFundListController::getRequestParam(int32_t position, int32_t count) const {
  auto kind = family().kindOf(listType());
  if (!kind || kind->dated) return fnd::Value();
  return family().requestOf(listType(), position, count, wflp::digits(WTDataHelper::getDateSinceToday(0)), "", "");
}

void WTFundListController::requestPageDataNum(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  if (!request.isNull()) fundModel_->requests().requestRows(*this, request, TradeProgress::Shown, showRows());
}

void WTFundListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  // The grid supplies the text of the tapped row, so the row index goes unused.
  const std::string text = grid.getShowMessage();
  if (listType() == family().cancellableType) showRowDetail(text);
  else showAlertMessage(text);
}

void WTFundListController::processStockWithdrawals() {
  // Without a record from the detail alert there is no order to name, so nothing is sent.
  auto record = detailRecord();
  if (!record) return;
  // The answer may come after the page has been closed. The weak pointer lets the page go and
  // makes a late answer do nothing.
  std::weak_ptr<WTFundListController> weak = sharedAs<WTFundListController>();
  fundModel_->sendCancellation(
      *this, family().cancellationOf(*record),
      [weak](const std::string& message) {
        if (auto page = weak.lock()) page->showWithdrawalResult(message);
      },
      withdrawalFailure([](const std::string& text) { return WTEntrustPages::unknownOutcomeText(text); }));
}

// ---- WTFundListDateController ----

void WTFundListDateController::init() {
  if (isInitialised()) return;
  WTDateBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void WTFundListDateController::loadUIData() {
  WTDateBaseController::loadUIData();
  // 30 days is what the date base starts with, so just a family with another span has to set the
  // date.
  if (family().beginDaysBack != 30) setBeginDate(WTDataHelper::getDateSinceToday(-family().beginDaysBack));
  if (auto kind = family().kindOf(listType()); kind && kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // Index 0 puts the grid behind the subviews the base has already added. The grid starts
  // kBarHeight lower and is shorter by the same amount, so its bottom edge stays on the screen's.
  view()->insertSubviewAtIndex(
      makeGrid(
          {0, kBarHeight, screen.width, screen.height - wflp::kNavigationBar - WTMenuBases::statusBarHeight() - kBarHeight},
          headerKey_, "FundGrid"),
      0);
  askFirstPageSoon();
}

void WTFundListDateController::queryData() { reloadFirstPage(); }

fnd::Value WTFundListDateController::getRequestParam(int32_t position, int32_t count) const {
  auto kind = family().kindOf(listType());
  if (!kind || !kind->dated) return fnd::Value();
  return family().requestOf(listType(), position, count, "", getBeginDate(), getEndDate());
}

void WTFundListDateController::requestPageDataNum(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  if (!request.isNull()) fundModel_->requests().requestRows(*this, request, TradeProgress::Shown, showRows());
}

void WTFundListDateController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

// ---- FundCompanyTable ----

void FundCompanyTable::init() {
  if (isInitialised()) return;
  WTSubMenuController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void FundCompanyTable::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("基金公司");
  setMenuData({});
  // Emptied together with the menu rows: row i of the menu names record i of listData_, and a tap
  // relies on that.
  listData_ = fnd::Value::array();
}

void FundCompanyTable::viewWillAppear(bool animated) {
  WTSubMenuController::viewWillAppear(animated);
  std::weak_ptr<FundCompanyTable> weak = sharedAs<FundCompanyTable>();
  fundModel_->requests().requestRows(
      *this, YRKTradeDataInterface::makeRequestFundCompanyList(0, kCompanyCount, "", ""), TradeProgress::Shown,
      [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // The answer replaces both lists, so a return from the form shows each company once.
        std::vector<std::string> names;
        // Filled in the same loop as the names, so both lists keep the same length and order.
        fnd::Value records = fnd::Value::array();
        for (size_t i = 0; i < rows.records.count(); ++i) {
          names.push_back(WTDataHelper::recordText(rows.records[i]["1089"]));
          records.append(rows.records[i]);
        }
        page->setMenuData(std::move(names));
        page->listData_ = records;
        if (page->menuTableView()) page->menuTableView()->reloadData();
      });
}

void FundCompanyTable::didClickMenuAtRow(int32_t row) { CompanyMenuEnter(row); }

void FundCompanyTable::CompanyMenuEnter(int32_t row) {
  // The bound is the record list, which is what gets indexed below; a tap before the first answer
  // finds it empty and does nothing.
  if (row < 0 || static_cast<size_t>(row) >= listData_.count()) return;
  // Stored before the form is made, because the form takes its company from fundCompanyInfo.
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setFundCompanyInfo(listData_[static_cast<size_t>(row)]);
  pushPage(WTMenuBases::page("FundOpenForm"));
}

void registerFundListPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTFundListController, WTListBaseController>(registry);
  registerPageClass<WTFundListDateController, WTDateBaseController>(registry);
  registerPageClass<FundCompanyTable, WTSubMenuController>(registry);
}

}  // namespace yrk

#include "WTFundListPages.h"

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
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

int32_t listTypeOf(const fnd::Value& arguments, int32_t fallback) {
  if (!arguments.isDictionary() || !arguments.hasKey(fnd::Value("listType"))) return fallback;
  return static_cast<int32_t>(arguments["listType"].intValue());
}

std::string digits(const std::string& date) {
  std::string out;
  for (char c : date)
    if (c != '-') out += c;
  return out;
}

template <class Page>
void requestPage(Page& page, int32_t position, int32_t count) {
  const fnd::Value request = page.getRequestParam(position, count);
  if (request.isNull()) return;
  std::weak_ptr<Page> weak = page.template sharedAs<Page>();
  page.fundModel().requests().requestRows(page, request, TradeProgress::Shown, [weak](const TradeRows& rows) {
    if (auto p = weak.lock(); p && p->stockGridView()) p->stockGridView()->showRows(rows.records, rows.totalCount);
  });
}

template <class Page>
std::shared_ptr<WTGridView> makeGrid(Page& page, const gfx::Rect& frame, const std::string& headerKey) {
  auto grid = WTGridView::initWithFrame(frame, headerKey);
  grid->setDelegate(page.template sharedAs<Page>());
  grid->setIdentifier("FundGrid");
  std::weak_ptr<Page> weak = page.template sharedAs<Page>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto p = weak.lock()) p->requestPageDataNum(0, WTGridView::kPageSize);
  });
  return grid;
}

}  // namespace wt_fund_list_pages

namespace wflp = wt_fund_list_pages;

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
  static const TypedListFamily f{WTFundListPages::kindOf, WTFundListPages::requestOf, 1201,
                                 WTFundListPages::cancellationOf, 30};
  return f;
}

// ---- WTFundListController ----

WTFundListController::~WTFundListController() {
  for (const auto& alert : {detailAlert_, resultAlert_})
    if (alert) alert->setDelegate(nullptr);
}

void WTFundListController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void WTFundListController::applyJumpArguments(const fnd::Value& arguments) {
  listType_ = wflp::listTypeOf(arguments, listType_);
}

void WTFundListController::loadUIData() {
  WTViewBaseController::loadUIData();
  if (auto kind = family().kindOf(listType_); kind && !kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  stockGridView_ = wflp::makeGrid(
      *this, {0, 0, screen.width, screen.height - wflp::kNavigationBar - WTMenuBases::statusBarHeight()}, headerKey_);
  view()->addSubview(stockGridView_);
}

fnd::Value WTFundListController::getRequestParam(int32_t position, int32_t count) const {
  auto kind = family().kindOf(listType_);
  if (!kind || kind->dated) return fnd::Value();
  return family().requestOf(listType_, position, count, wflp::digits(WTDataHelper::getDateSinceToday(0)), "", "");
}

void WTFundListController::requestPageDataNum(int32_t position, int32_t count) { wflp::requestPage(*this, position, count); }

std::shared_ptr<ui::AlertView> WTFundListController::show(const std::string& title, const std::string& message,
                                                          int64_t tag, const std::string& cancel,
                                                          std::vector<std::string> others) {
  auto alert = std::make_shared<ui::AlertView>(title, message, this, cancel, std::move(others));
  alert->setTag(tag);
  alert->show();
  return alert;
}

void WTFundListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  const std::string text = grid.getShowMessage();
  if (listType_ == family().cancellableType) {
    if (detailAlert_) detailAlert_->setDelegate(nullptr);
    detailAlert_ = show("详细信息", text, kDetailTag, "取消", {"撤单"});
  } else {
    showAlertMessage(text);
  }
}

void WTFundListController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kDetailTag && index == 1) {
    processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    if (stockGridView_) stockGridView_->resetPosition();
    requestPageDataNum(0, WTGridView::kPageSize);
  }
}

void WTFundListController::processStockWithdrawals() {
  if (!stockGridView_) return;
  const fnd::Value& records = stockGridView_->responseData();
  const int32_t row = stockGridView_->selectedRow();
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  std::weak_ptr<WTFundListController> weak = sharedAs<WTFundListController>();
  fundModel_->requests().sendFor<TRDSimplyResult>(
      *this, family().cancellationOf(records[static_cast<size_t>(row)]), TradeProgress::Shown,
      [weak](const std::shared_ptr<TRDSimplyResult>& result) {
        auto page = weak.lock();
        const std::string message = result->resultMessage().value_or("");
        if (!page || message.empty()) return;
        if (page->resultAlert_) page->resultAlert_->setDelegate(nullptr);
        page->resultAlert_ = page->show(kTitle, message, kResultTag, kOkTitle, {});
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock())
          page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text);
      });
}

// ---- WTFundListDateController ----

void WTFundListDateController::init() {
  if (isInitialised()) return;
  WTDateBaseController::init();
  fundModel_ = std::make_shared<TradeFundModel>();
}

void WTFundListDateController::applyJumpArguments(const fnd::Value& arguments) {
  setListType(wflp::listTypeOf(arguments, listType()));
}

void WTFundListDateController::loadUIData() {
  WTDateBaseController::loadUIData();
  if (family().beginDaysBack != 30) setBeginDate(WTDataHelper::getDateSinceToday(-family().beginDaysBack));
  if (auto kind = family().kindOf(listType()); kind && kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  stockGridView_ = wflp::makeGrid(
      *this,
      {0, kBarHeight, screen.width, screen.height - wflp::kNavigationBar - WTMenuBases::statusBarHeight() - kBarHeight},
      headerKey_);
  view()->insertSubviewAtIndex(stockGridView_, 0);
}

void WTFundListDateController::queryData() {
  if (stockGridView_) stockGridView_->resetPosition();
  requestPageDataNum(0, WTGridView::kPageSize);
}

fnd::Value WTFundListDateController::getRequestParam(int32_t position, int32_t count) const {
  auto kind = family().kindOf(listType());
  if (!kind || !kind->dated) return fnd::Value();
  return family().requestOf(listType(), position, count, "", getBeginDate(), getEndDate());
}

void WTFundListDateController::requestPageDataNum(int32_t position, int32_t count) {
  wflp::requestPage(*this, position, count);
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
  if (row < 0 || static_cast<size_t>(row) >= listData_.count()) return;
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setFundCompanyInfo(listData_[static_cast<size_t>(row)]);
  pushPage(WTMenuBases::page("FundOpenForm"));
}

void registerFundListPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTFundListController, WTViewBaseController>(registry);
  registerPageClass<WTFundListDateController, WTDateBaseController>(registry);
  registerPageClass<FundCompanyTable, WTSubMenuController>(registry);
}

}  // namespace yrk

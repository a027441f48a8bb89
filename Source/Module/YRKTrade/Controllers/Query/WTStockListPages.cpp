#include "WTStockListPages.h"

#include "DLDataManagement.h"
#include "UIKit/Screen.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_stock_list_pages {

constexpr double kNavigationBar = 44;

double statusBarHeight() { return WTMenuBases::statusBarHeight(); }

}  // namespace wt_stock_list_pages

namespace wslp = wt_stock_list_pages;

namespace WTStockListPages {

std::optional<ListKind> kindOf(int32_t listType) {
  switch (listType) {
    case 2:
      return ListKind{"委托撤单", "11133"};
    case 3:
      return ListKind{"当日委托", "11135"};
    case 5:
      return ListKind{"当日成交", "11141"};
    case 4:
      return ListKind{"历史委托", "11137"};
    case 6:
      return ListKind{"历史成交", "11143"};
    case 7:
      return ListKind{"新股配号", "11149"};
    default:
      return std::nullopt;
  }
}

fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string& beginDate,
                     const std::string& endDate) {
  return TradeQueryModel::listRequest(listType, position, count, beginDate, endDate);
}

fnd::Value cancellationOf(const fnd::Value& record) { return TradeQueryModel::cancellationRequest(record); }

std::string unknownCancellationText(const std::string& reason) {
  return "撤单结果未知（" + reason + "），撤单可能已提交。请重新打开“委托撤单”查看该笔委托。";
}

}  // namespace WTStockListPages

// ---- WTStockListController ----

void WTStockListController::init() {
  if (isInitialised()) return;
  WTListBaseController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

void WTStockListController::initData() {
  auto kind = WTStockListPages::kindOf(listType());
  if (!kind || listType() == 4 || listType() == 6 || listType() == 7) return;
  setTitle(kind->title);
  headerKey_ = kind->headerKey;
}

void WTStockListController::loadUIData() {
  WTListBaseController::loadUIData();
  initData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  view()->addSubview(makeGrid(
      {0, 0, screen.width, screen.height - wslp::kNavigationBar - wslp::statusBarHeight()}, headerKey_, "QueryGrid"));
  askFirstPageSoon();
}

void WTStockListController::viewWillAppear(bool animated) {
  WTListBaseController::viewWillAppear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setTradeCode("");
  shared.setTradeType("");
}

void WTStockListController::reloadDataAfterAutoLogin() {
  WTListBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) reloadFirstPage();
}

fnd::Value WTStockListController::getRequestParam(int32_t position, int32_t count) const {
  if (listType() == 4 || listType() == 6 || listType() == 7) return fnd::Value();
  return WTStockListPages::requestOf(listType(), position, count, "", "");
}

void WTStockListController::requestPageDataNum(int32_t position, int32_t count) {
  queryModel_->requestList(*this, getRequestParam(position, count), showRows());
}

void WTStockListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  const std::string text = grid.getShowMessage();
  if (listType() == 2) showRowDetail(text);
  else showAlertMessage(text);
}

void WTStockListController::processStockWithdrawals() {
  auto record = detailRecord();
  if (!record) return;
  std::weak_ptr<WTStockListController> weak = sharedAs<WTStockListController>();
  queryModel_->cancelOrder(
      *this, *record,
      [weak](const std::string& message) {
        if (auto page = weak.lock()) page->showWithdrawalResult(message);
      },
      withdrawalFailure(WTStockListPages::unknownCancellationText));
}

// ---- WTStockListDateController ----

void WTStockListDateController::init() {
  if (isInitialised()) return;
  WTDateBaseController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

void WTStockListDateController::initData() {
  auto kind = WTStockListPages::kindOf(listType());
  if (!kind || !(listType() == 4 || listType() == 6 || listType() == 7)) return;
  setTitle(kind->title);
  headerKey_ = kind->headerKey;
}

void WTStockListDateController::loadUIData() {
  WTDateBaseController::loadUIData();
  initData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  view()->insertSubviewAtIndex(
      makeGrid({0, kBarHeight, screen.width,
                screen.height - wslp::kNavigationBar - wslp::statusBarHeight() - kBarHeight},
               headerKey_, "QueryGrid"),
      0);
  askFirstPageSoon();
}

void WTStockListDateController::reloadDataAfterAutoLogin() {
  WTDateBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) queryData();
}

// A new range pages from its first page.
void WTStockListDateController::queryData() { reloadFirstPage(); }

fnd::Value WTStockListDateController::getRequestParam(int32_t position, int32_t count) const {
  if (!(listType() == 4 || listType() == 6 || listType() == 7)) return fnd::Value();
  return WTStockListPages::requestOf(listType(), position, count, getBeginDate(), getEndDate());
}

void WTStockListDateController::requestPageDataNum(int32_t position, int32_t count) {
  queryModel_->requestList(*this, getRequestParam(position, count), showRows());
}

void WTStockListDateController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

void registerQueryPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTListBaseController, WTViewBaseController>(registry);
  registerPageClass<WTDateBaseController, WTListBaseController>(registry);
  registerPageClass<WTStockListController, WTListBaseController>(registry);
  registerPageClass<WTStockListDateController, WTDateBaseController>(registry);
}

}  // namespace yrk

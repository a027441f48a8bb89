#include "WTStockListPages.h"

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Screen.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_stock_list_pages {

constexpr double kNavigationBar = 44;

double statusBarHeight() { return WTMenuBases::statusBarHeight(); }

int32_t listTypeOf(const fnd::Value& arguments, int32_t fallback) {
  if (!arguments.isDictionary() || !arguments.hasKey(fnd::Value("listType"))) return fallback;
  return static_cast<int32_t>(arguments["listType"].intValue());
}

// Sends the list request of `page` for `count` records from `position` and fills its grid.
template <class Page>
void requestPage(Page& page, int32_t position, int32_t count) {
  std::weak_ptr<Page> weak = page.template sharedAs<Page>();
  page.queryModel().requestList(page, page.getRequestParam(position, count), [weak](const TradeRows& rows) {
    if (auto p = weak.lock(); p && p->stockGridView()) p->stockGridView()->showRows(rows.records, rows.totalCount);
  });
}

// The grid of a page, its delegate the page; the first page asked once the page base has made
// its progress display.
template <class Page>
std::shared_ptr<WTGridView> makeGrid(Page& page, const gfx::Rect& frame, const std::string& headerKey) {
  auto grid = WTGridView::initWithFrame(frame, headerKey);
  grid->setDelegate(page.template sharedAs<Page>());
  grid->setIdentifier("QueryGrid");
  std::weak_ptr<Page> weak = page.template sharedAs<Page>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto p = weak.lock()) p->requestPageDataNum(0, WTStockListPages::kPageSize);
  });
  return grid;
}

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

WTStockListController::~WTStockListController() {
  for (const auto& alert : {detailAlert_, resultAlert_})
    if (alert) alert->setDelegate(nullptr);
}

void WTStockListController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

void WTStockListController::applyJumpArguments(const fnd::Value& arguments) {
  listType_ = wslp::listTypeOf(arguments, listType_);
}

void WTStockListController::initData() {
  auto kind = WTStockListPages::kindOf(listType_);
  if (!kind || listType_ == 4 || listType_ == 6 || listType_ == 7) return;
  setTitle(kind->title);
  headerKey_ = kind->headerKey;
}

void WTStockListController::loadUIData() {
  WTViewBaseController::loadUIData();
  initData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  stockGridView_ = wslp::makeGrid(
      *this, {0, 0, screen.width, screen.height - wslp::kNavigationBar - wslp::statusBarHeight()}, headerKey_);
  view()->addSubview(stockGridView_);
}

void WTStockListController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setTradeCode("");
  shared.setTradeType("");
}

void WTStockListController::reloadDataAfterAutoLogin() {
  WTViewBaseController::reloadDataAfterAutoLogin();
  if (!isviewupdate()) return;
  if (stockGridView_) stockGridView_->resetPosition();
  requestPageDataNum(0, WTStockListPages::kPageSize);
}

fnd::Value WTStockListController::getRequestParam(int32_t position, int32_t count) const {
  if (listType_ == 4 || listType_ == 6 || listType_ == 7) return fnd::Value();
  return WTStockListPages::requestOf(listType_, position, count, "", "");
}

void WTStockListController::requestPageDataNum(int32_t position, int32_t count) {
  wslp::requestPage(*this, position, count);
}

std::shared_ptr<ui::AlertView> WTStockListController::show(const std::string& title, const std::string& message,
                                                           int64_t tag, const std::string& cancel,
                                                           std::vector<std::string> others) {
  auto alert = std::make_shared<ui::AlertView>(title, message, this, cancel, std::move(others));
  alert->setTag(tag);
  alert->show();
  return alert;
}

void WTStockListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  const std::string text = grid.getShowMessage();
  if (listType_ == 2) {
    if (detailAlert_) detailAlert_->setDelegate(nullptr);
    detailAlert_ = show(kDetailTitle, text, kDetailTag, "取消", {"撤单"});
  } else {
    showAlertMessage(text);
  }
}

void WTStockListController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kDetailTag && index == 1) {
    processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    // The list as it is now, from its first page.
    if (stockGridView_) stockGridView_->resetPosition();
    requestPageDataNum(0, WTStockListPages::kPageSize);
  }
}

void WTStockListController::processStockWithdrawals() {
  if (!stockGridView_) return;
  const fnd::Value& records = stockGridView_->responseData();
  const int32_t row = stockGridView_->selectedRow();
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  std::weak_ptr<WTStockListController> weak = sharedAs<WTStockListController>();
  queryModel_->cancelOrder(
      *this, records[static_cast<size_t>(row)],
      [weak](const std::string& message) {
        auto page = weak.lock();
        if (!page) return;
        if (page->resultAlert_) page->resultAlert_->setDelegate(nullptr);
        page->resultAlert_ = page->show(kTitle, message, kResultTag, kOkTitle, {});
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock())
          page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTStockListPages::unknownCancellationText(text)
                                                                    : text);
      });
}

// ---- WTStockListDateController ----

void WTStockListDateController::init() {
  if (isInitialised()) return;
  WTDateBaseController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

void WTStockListDateController::applyJumpArguments(const fnd::Value& arguments) {
  setListType(wslp::listTypeOf(arguments, listType()));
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
  stockGridView_ = wslp::makeGrid(*this,
                                  {0, kBarHeight, screen.width,
                                   screen.height - wslp::kNavigationBar - wslp::statusBarHeight() - kBarHeight},
                                  headerKey_);
  view()->insertSubviewAtIndex(stockGridView_, 0);
}

void WTStockListDateController::reloadDataAfterAutoLogin() {
  WTDateBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) queryData();
}

void WTStockListDateController::queryData() {
  // A new range pages from its first page.
  if (stockGridView_) stockGridView_->resetPosition();
  requestPageDataNum(0, WTStockListPages::kPageSize);
}

fnd::Value WTStockListDateController::getRequestParam(int32_t position, int32_t count) const {
  if (!(listType() == 4 || listType() == 6 || listType() == 7)) return fnd::Value();
  return WTStockListPages::requestOf(listType(), position, count, getBeginDate(), getEndDate());
}

void WTStockListDateController::requestPageDataNum(int32_t position, int32_t count) {
  wslp::requestPage(*this, position, count);
}

void WTStockListDateController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

void registerQueryPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTDateBaseController, WTViewBaseController>(registry);
  registerPageClass<WTStockListController, WTViewBaseController>(registry);
  registerPageClass<WTStockListDateController, WTDateBaseController>(registry);
}

}  // namespace yrk

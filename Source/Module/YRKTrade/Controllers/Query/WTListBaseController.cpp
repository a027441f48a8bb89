/*
 * Gives list pages their grid, first-page requests and withdrawal alerts. Requests go out through
 * requestPageDataNum, and the handler from showRows puts the answer into the grid. A row's detail
 * alert and the result alert both answer to clickedButtonAtIndex, which starts a withdrawal or
 * reloads the list. Handlers and queued work hold the page weakly, so a late answer to a closed
 * page is dropped.
 */
#include "WTListBaseController.h"

#include "Foundation/Dispatch.h"
#include "TradeArtwork.h"
#include "UIKit/Label.h"
#include "WTEntrustPages.h"

namespace yrk {

// ---- WTListAlerts ----

WTListAlerts::~WTListAlerts() {
  // Alerts keep a plain pointer to their delegate; clearing it stops an alert that outlives this
  // object from calling a destroyed page.
  for (const auto& alert : {detail_, result_})
    if (alert) alert->setDelegate(nullptr);
}

void WTListAlerts::showDetail(ui::AlertViewDelegate* delegate, const std::string& text, int64_t tag) {
  // The replaced alert is cut off first, so a late tap on it cannot act on the newer row.
  if (detail_) detail_->setDelegate(nullptr);
  detail_ = std::make_shared<ui::AlertView>(WTListBaseController::kDetailTitle, text, delegate, "取消",
                                            std::vector<std::string>{"撤单"});
  detail_->setTag(tag);
  detail_->show();
}

void WTListAlerts::showResult(ui::AlertViewDelegate* delegate, const std::string& message, int64_t tag) {
  if (result_) result_->setDelegate(nullptr);
  result_ = std::make_shared<ui::AlertView>(TradeRequestHelper::kAlertTitle, message, delegate,
                                            TradeRequestHelper::kAlertOkTitle, std::vector<std::string>{});
  result_->setTag(tag);
  result_->show();
}

// ---- WTListPages ----

int32_t WTListPages::listTypeOf(const fnd::Value& arguments, int32_t fallback) {
  // Arguments that are no dictionary, or lack the key, leave the caller's fallback in force.
  if (!arguments.isDictionary() || !arguments.hasKey(fnd::Value("listType"))) return fallback;
  return static_cast<int32_t>(arguments["listType"].intValue());
}

std::optional<fnd::Value> WTListPages::selectedRecord(const WTGridView& grid) {
  const fnd::Value& records = grid.responseData();
  const int32_t row = grid.selectedRow();
  // With 20 records, rows 0 to 19 give a record, while -1 or 20 gives nothing.
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return std::nullopt;
  return records[static_cast<size_t>(row)];
}

// The handler calls lostText only for texts that isLostAnswer accepts and shows the others
// unchanged. lostText must hold a function, since calling an empty one throws.
TradeRequestHelper::FailureHandler WTListPages::withdrawalFailure(
    const std::shared_ptr<WTViewBaseController>& page, std::function<std::string(const std::string&)> lostText) {
  std::weak_ptr<WTViewBaseController> weak = page;
  return [weak, lostText = std::move(lostText)](const std::string& text) {
    if (auto p = weak.lock()) p->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? lostText(text) : text);
  };
}

// Uses the images without stretch caps. The caller still has to attach the action and add the
// button to a view.
std::shared_ptr<ui::Button> WTListPages::purchaseButton(const gfx::Rect& frame, const char* title) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(title);
  button->setTitleColor(gfx::Color::white());
  button->titleLabel()->setFont(gfx::Font::systemFont(15));
  button->setBackgroundImage(TradeArtwork::image("QVPurchase_normal@2x.png"));
  button->setBackgroundImage(TradeArtwork::image("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  button->setTag(0);
  return button;
}

// ---- WTListBaseController ----

void WTListBaseController::applyJumpArguments(const fnd::Value& arguments) {
  setListType(WTListPages::listTypeOf(arguments, listType_));
}

void WTListBaseController::reloadFirstPage() {
  // The grid's position is reset before page 0 is asked for; without a grid the request still goes
  // out.
  if (stockGridView_) stockGridView_->resetPosition();
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTListBaseController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // The detail alert is known by identity and the result alert by its tag. Index 0 is "取消" and 1
  // is "撤单", so cancelling a detail does nothing, while any button on the result reloads the list.
  if (&alert == alerts_.detail().get()) {
    if (index == 1) processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    reloadFirstPage();
  }
}

// Replaces the page's current grid. The new one is returned without being added to a view, which
// is left to the caller.
std::shared_ptr<WTGridView> WTListBaseController::makeGrid(const gfx::Rect& frame, const std::string& headerKey,
                                                           const char* identifier) {
  stockGridView_ = WTGridView::initWithFrame(frame, headerKey);
  stockGridView_->setDelegate(sharedAs<WTListBaseController>());
  stockGridView_->setIdentifier(identifier);
  return stockGridView_;
}

void WTListBaseController::askFirstPageSoon() {
  std::weak_ptr<WTListBaseController> weak = sharedAs<WTListBaseController>();
  // Queued rather than called at once, so the setup code now running on the main thread finishes
  // before the request starts.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto p = weak.lock()) p->requestPageDataNum(0, WTGridView::kPageSize);
  });
}

TradeRequestHelper::RowsHandler WTListBaseController::showRows() {
  std::weak_ptr<WTListBaseController> weak = sharedAs<WTListBaseController>();
  return [weak](const TradeRows& rows) {
    if (auto p = weak.lock(); p && p->stockGridView_) p->stockGridView_->showRows(rows.records, rows.totalCount);
  };
}

void WTListBaseController::showRowDetail(const std::string& text, int64_t tag) {
  // Takes the record as the alert opens, so detailRecord_ keeps that row even if the grid's
  // selection changes while the alert is up.
  detailRecord_ = selectedRecord();
  alerts_.showDetail(this, text, tag);
}

void WTListBaseController::showWithdrawalResult(const std::string& message) {
  alerts_.showResult(this, message, kResultTag);
}

std::optional<fnd::Value> WTListBaseController::selectedRecord() const {
  return stockGridView_ ? WTListPages::selectedRecord(*stockGridView_) : std::nullopt;
}

TradeRequestHelper::FailureHandler WTListBaseController::withdrawalFailure(
    std::function<std::string(const std::string&)> lostText) {
  return WTListPages::withdrawalFailure(sharedAs<WTViewBaseController>(), std::move(lostText));
}

}  // namespace yrk

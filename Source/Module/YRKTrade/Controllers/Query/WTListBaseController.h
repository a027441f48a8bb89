#pragma once
// WTListBaseController: the base of the trade module's list pages (the stock, fund, margin and
// Hong Kong lists; WTDateBaseController adds the date bar on top of it). What every list page
// does the same way lives here:
//
// - the list type: set by the opener before the page loads, or by a page jump's "listType";
// - grid paging: makeGrid puts the trade grid (WTGridView) in the page, the page its delegate;
//   the grid asks requestPageDataNum for its pages; showRows is the reply handler that fills it;
//   reloadFirstPage starts the paging again from the first page (a new query, a new range);
// - withdrawal from the selected row: showRowDetail shows the row in "详细信息" with "取消" and
//   "撤单"; "撤单" calls processStockWithdrawals, which takes detailRecord and sends its
//   cancellation through the page's model; the broker's answer goes to showWithdrawalResult
//   ("提示信息" / answer / "确定"), a lost answer to withdrawalFailure (the outcome is unknown, the
//   cancellation is never sent again by itself);
// - the refresh after the result alert: closing the answer's alert calls reloadFirstPage, so the
//   list shows the order's state.
//
// The Hong Kong lists keep their own list (WTCancellationListView, pulled by pages of 20) and
// use the list type and the refresh; a page that is also dated derives from both bases, which
// share this one (virtual base).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TradeRequestHelper.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "WTGridView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

// The two alerts of a withdrawal: the row's details with "撤单", and the broker's answer. Neither
// calls back into a page that is gone (the delegates are cleared with the owner).
class WTListAlerts {
 public:
  WTListAlerts() = default;
  WTListAlerts(const WTListAlerts&) = delete;
  WTListAlerts& operator=(const WTListAlerts&) = delete;
  ~WTListAlerts();

  void showDetail(ui::AlertViewDelegate* delegate, const std::string& text, int64_t tag);
  void showResult(ui::AlertViewDelegate* delegate, const std::string& message, int64_t tag);
  const std::shared_ptr<ui::AlertView>& detail() const { return detail_; }
  const std::shared_ptr<ui::AlertView>& result() const { return result_; }

 private:
  std::shared_ptr<ui::AlertView> detail_, result_;
};

namespace WTListPages {
// The list type a page jump's arguments set, or `fallback` when they set none.
int32_t listTypeOf(const fnd::Value& arguments, int32_t fallback);
// The record of the grid's selected row; none when no row in range is selected.
std::optional<fnd::Value> selectedRecord(const WTGridView& grid);
// The failure handler of a withdrawal sent from `page`: a lost answer shows `lostText` of the
// request layer's text, another failure the text itself.
TradeRequestHelper::FailureHandler withdrawalFailure(const std::shared_ptr<WTViewBaseController>& page,
                                                     std::function<std::string(const std::string&)> lostText);
// The purple action button of the trade pages ("QVPurchase" images, white 15-point title, tag 0).
std::shared_ptr<ui::Button> purchaseButton(const gfx::Rect& frame, const char* title);
}  // namespace WTListPages

class WTListBaseController : public WTViewBaseController,
                             public WTGridViewDelegate,
                             public ui::AlertViewDelegate,
                             public YRKJumpArgumentsReceiver {
  FND_CLASS(WTListBaseController)

 public:
  static constexpr int64_t kDetailTag = 1;
  static constexpr int64_t kResultTag = 2;
  static constexpr char kDetailTitle[] = "详细信息";

  int32_t listType() const { return listType_; }
  virtual void setListType(int32_t type) { listType_ = type; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  // The list again from its first page (the grid pages: position 0, 15 records).
  virtual void reloadFirstPage();
  // "撤单" of the detail alert (nothing by default).
  virtual void processStockWithdrawals() {}
  // "撤单" of the detail alert withdraws; closing the answer's alert reloads the first page.
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }

 protected:
  // Makes the page's grid (the page its delegate). The page adds it to its view.
  std::shared_ptr<WTGridView> makeGrid(const gfx::Rect& frame, const std::string& headerKey, const char* identifier);
  // Uses `grid` (made elsewhere) as the page's grid.
  void setStockGridView(std::shared_ptr<WTGridView> grid) { stockGridView_ = std::move(grid); }
  // Asks the first page once the page base has made its progress display (the next main-queue turn).
  void askFirstPageSoon();
  // The reply handler that shows a list answer in the grid (while the page lives).
  TradeRequestHelper::RowsHandler showRows();

  // Shows the selected record in the detail alert and keeps it for "撤单".
  void showRowDetail(const std::string& text, int64_t tag = kDetailTag);
  void showWithdrawalResult(const std::string& message);
  std::optional<fnd::Value> selectedRecord() const;
  // The record the detail alert shows: a list answer that came meanwhile may have put another
  // record on the selected row, and "撤单" withdraws the one the user read.
  const std::optional<fnd::Value>& detailRecord() const { return detailRecord_; }
  TradeRequestHelper::FailureHandler withdrawalFailure(std::function<std::string(const std::string&)> lostText);
  WTListAlerts& alerts() { return alerts_; }

 private:
  std::shared_ptr<WTGridView> stockGridView_;
  WTListAlerts alerts_;
  std::optional<fnd::Value> detailRecord_;
  int32_t listType_ = 0;
};

}  // namespace yrk

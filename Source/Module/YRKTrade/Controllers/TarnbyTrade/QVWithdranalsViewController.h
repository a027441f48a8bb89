#pragma once
// QVWithdranalsViewController "撤单": the affiliated broker's cancellable orders of the day. One of
// the module's five pages (WTQuickJumpViewController: the five-button bar at the top marks its
// third button), opened from the main menu's "撤单", the bar, the stock page's pop menu and the
// quick-trade jumps, by plain creation and a push.
//
// Channel: the central data manager's YunLoginType, read afresh for every request: 1 the open
// trading platform (today's orders with action_in "1"; the cancellation with entrust_no,
// exchange_type, stock_account and entrust_date of the record), 2 the broker HTTP gateway
// (600160; the cancellation 600150 with MARKET, TRD_ID and ORDER_ID), any other the trade
// protocol (11132 from the asked position with a record count of 0, i.e. every record; the
// cancellation 11114 with 1036, 1037, 1026, 1042, 1019, 1003 and 1800 of the record).
//
// Layout, chosen once when the page is built: the list (WTPositionListView with
// WTWithdranalsHeadView and WTWithdranalsCellView rows, a "撤单" button a row) at 0, 30, W,
// H - 30 - 44 - 20; or, for an account of a listed top broker that is neither the affiliated nor
// the named outside broker, the paged grid of table header "11133" in the same place. Mend: the
// grid is used only on the trade protocol; the HTTP channels' records (which the grid's columns
// do not name) always go to the list, so such an account sees its orders on every channel.
//
// Every appearance, the bar's refresh button, an automatic re-login while on screen and the
// closing of a result alert list the orders again; an appearance also empties the quick-trade
// hand-over (tradeType, tradeCode). A listing failure shows the channel's text (an expired
// platform token or gateway session: "%@请重新登录。" and the log-out) and keeps the rows; on the
// HTTP channels a failure without a readable text (a cut connection, an answer without a body or
// one that is no object) shows "数据请求失败,请重试!".
//
// Cancelling: a row's "撤单" (or a tap on a grid row) keeps the record (selectInfo) and asks
// "详细信息" with "股票名称：<name>\n股票代码：<code>\n是否确认撤单？\n" (the grid: every column of
// the row), "取消" / "撤单" (tag 1). "撤单" sends the cancellation of selectInfo under the
// progress display. A success names the cancelled order ("撤单成功，委托编号为<number>" on the HTTP
// channels, the broker's message on the trade protocol) in "提示信息" / "确定" (tag 2), whose
// closing lists again; a success without data or message shows nothing. A failure shows the
// channel's text and lists nothing. A cancellation whose answer is lost (time-out, cut
// connection; on the HTTP channels also an answer without a body or one that is no object) is
// shown as of unknown outcome; nothing is ever sent again by itself. Each confirmation sends the
// record it was shown for, whatever list answer comes while it is up. Replies after the page is
// gone are dropped.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "TradeQueryModel.h"
#include "UIKit/AlertView.h"
#include "WTGridView.h"
#include "WTPositionListView.h"
#include "WTSubMenus.h"
#include "WTWithdranalsCellView.h"

namespace yrk {

class QVWithdranalsViewController : public WTQuickJumpViewController,
                                    public WTPositionActionDelegate,
                                    public WTWithdranalsCellDelegate,
                                    public WTGridViewDelegate,
                                    public ui::AlertViewDelegate {
  FND_CLASS(QVWithdranalsViewController)

 public:
  static constexpr char kTitle[] = "撤单";
  static constexpr char kDetailTitle[] = "详细信息";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kResultTag = 2;
  static constexpr int32_t kPageSize = 15;
  static constexpr char kHeaderKey[] = "11133";
  // A listing on the HTTP channels that failed without a readable text.
  static constexpr char kListFailedText[] = "数据请求失败,请重试!";

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void RefreshAction();
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  // The list request of the channel now (the grid's paging too).
  void requestPageData(int32_t start, int32_t count);
  void requestPageDataNum(int32_t start, int32_t count) override { requestPageData(start, count); }
  // A row's "撤单": the confirmation.
  void positionAction(const fnd::Value& record) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // Sends the cancellation of selectInfo (nothing without one).
  void processStockWithdrawals();

  // The confirmation's message for a record on `channel` (the YunLoginType).
  static std::string confirmationText(const fnd::Value& record, int32_t channel);
  // The text of a cancellation on the trade protocol whose answer was lost.
  static std::string unknownOutcomeText(const std::string& reason);

  bool usesGrid() const { return usesGrid_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }
  const fnd::Value& selectInfo() const { return selectInfo_; }
  void setSelectInfo(const fnd::Value& record) { selectInfo_ = record; }
  const std::shared_ptr<ui::Button>& refreshButton() const { return refreshButton_; }

 private:
  void showRecords(const fnd::Value& records, bool collapse);
  void showResult(const std::string& message);

  std::shared_ptr<TradeQueryModel> queryModel_;
  std::shared_ptr<WTPositionListView> stockGridView_;
  std::shared_ptr<WTGridView> stockTop10GridView_;
  std::shared_ptr<ui::Button> refreshButton_;
  fnd::Value selectInfo_;
  bool usesGrid_ = false;
};

}  // namespace yrk

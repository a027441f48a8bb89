#pragma once
// The paged list pages of the Hong Kong broker account, opened by its trade menu:
//
//   WTHKTradeCancellationsController  "撤单": the cancellable orders (15012) with a "撤单" button a
//       row; a refresh button; every appearance re-reads the confirmation setting and asks the
//       first page again.
//   WTHKTradeTodaySearchController    "当日委托" (list type 1602, 15016) or "当日成交" (1603, 15020);
//       asks its first page once, when its view is built; coming back shows what it holds.
//   WTHKTradeHistorySearchController  "历史委托" (1604, 15018) or "历史成交" (1605, 15022) between
//       a begin and an end date picked with the bottom date picker (default the last seven
//       days, today the trade server's date when the login gave one); every appearance asks the
//       first page of the range shown; "查询" checks the range ("开始日期不能大于结束日期"). The
//       dates, the picker and the range check are the date base's (WTDateBaseController), with
//       a bar of the page's own layout and a picker 260 high.
//
// The three stand on the list-page base (WTListBaseController: the list type, the refresh after
// the result alert); the history is also dated, so the two bases share it.
//
// All three ask 20 records a page, hold every record since the last first page and show those of
// the currency class chosen in the chooser at their top ("所有订单", "港股订单", "美股订单", "A股订单";
// HKTradeOrderList); a choice filters what is held and asks nothing. Pulling up past the last row
// asks the next page; a reply with fewer than 20 records sets the list's end mark. A reply to a
// request made before a newer first page (or a page asked twice) is dropped. A failure
// shows the sender's text and keeps what the list showed (the pull is ended so that it can be
// tried again).
//
// Cancelling (the cancellations page): the row's "撤单" keeps its record; unless confirmation is
// switched off, "撤单" asks with the record's number, code, name, quantity and dealt quantity
// ("返回" / "确认"); then 15008 with the entrust number. A record without an entrust number is
// never sent (an alert says why). The answer's status (1043) reads as a long text ("CAN"
// "已撤单" ...); no answer (time-out, cut connection) says the outcome is unknown and points to
// the day's orders; nothing is sent again by itself. Dismissing either alert asks the first
// page again, so the list shows the order's state.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CMTableView.h"
#include "HKTradeOrderList.h"
#include "TradeRequestHelper.h"
#include "UIKit/AlertView.h"
#include "WTCancellationListView.h"
#include "WTDateBaseController.h"
#include "WTHKTradeChooseTypeView.h"
#include "WTHKTradeListCells.h"
#include "WTListBaseController.h"

namespace yrk {

class WTHKTradeListBaseController : public virtual WTListBaseController,
                                    public WTHKTradeChooseTypeViewDelegate,
                                    public CMRefreshTableViewDelegate,
                                    public WTPositionActionDelegate {
  FND_CLASS(WTHKTradeListBaseController)

 public:
  static constexpr double kChooserHeight = 35;

  // The request of the page for a page of records, or none.
  virtual std::optional<fnd::Value> getRequestParam(int32_t start, int32_t count) = 0;
  void requestPageData(int32_t start, int32_t count);
  // The first page again (from a new first page of records).
  void reloadFirstPage() override;
  // Shows the held records of the chosen class, from the top.
  void filterOrderType();
  // After each reply (nothing by default).
  virtual void doAfterReceiveData(const fnd::Value& shown) {}

  void comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;
  void positionActionData(int32_t, const fnd::Value&) override {}

  int64_t page() const { return list_.page(); }
  int64_t orderTypeSelectedIndex() const { return list_.currencyClass(); }
  const fnd::Value& originalArray() const { return list_.originalArray(); }
  const HKTradeOrderList& list() const { return list_; }
  const std::shared_ptr<WTHKTradeChooseTypeView>& orderTypeView() const { return orderTypeView_; }
  // The page's list (it stands for the grid of the list-page base, which these pages have not).
  const std::shared_ptr<WTCancellationListView>& stockGridView() const { return stockGridView_; }
  const TradeRequestHelper& tradeRequest() const { return tradeRequest_; }
  // Whether the list's footer says the end is reached.
  bool endReached() const;

  // Takes a reply as if it had come from the sender (the benchmark and tests hold records so).
  void takeReply(int32_t start, int32_t count, const fnd::Value& records);
  // Takes the reply to a request asked as `ask` (dropped when a new first page was asked since
  // or the page is not the next one; HKTradeOrderList::takeReply).
  void takeReply(const HKTradeOrderList::Ask& ask, int32_t count, const fnd::Value& records);

 protected:
  // The chooser across (x, y, width, height) and the list under it.
  void buildChooser(const gfx::Rect& frame);
  void buildList(const gfx::Rect& frame);
  // The row and header classes of the list (by the page's kind).
  virtual void setListClasses(WTCancellationListView& list) = 0;

  HKTradeOrderList list_;
  TradeRequestHelper tradeRequest_;
  std::shared_ptr<WTHKTradeChooseTypeView> orderTypeView_;
  std::shared_ptr<WTCancellationListView> stockGridView_;
};

class WTHKTradeCancellationsController : public WTHKTradeListBaseController, public WTHKTradeCancelCellDelegate {
  FND_CLASS(WTHKTradeCancellationsController)

 public:
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kResultTag = 2;
  static constexpr char kTitle[] = "撤单";

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  std::optional<fnd::Value> getRequestParam(int32_t start, int32_t count) override;

  void RefreshAction();
  void positionAction(const fnd::Value& record) override;
  void processStockWithdrawals() override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const fnd::Value& selectInfo() const { return selectInfo_; }
  bool whetherOrderConfirmation() const { return whetherOrderConfirmation_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<ui::Button>& refreshButton() const { return refreshButton_; }

 protected:
  void setListClasses(WTCancellationListView& list) override;

 private:
  void showAlert(const std::string& title, const std::string& message, int64_t tag, const std::string& cancel,
                 std::vector<std::string> others = {});

  fnd::Value selectInfo_;
  bool whetherOrderConfirmation_ = true;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::shared_ptr<ui::Button> refreshButton_;
};

class WTHKTradeTodaySearchController : public WTHKTradeListBaseController {
  FND_CLASS(WTHKTradeTodaySearchController)

 public:
  void applyJumpArguments(const fnd::Value& arguments) override;

  void loadUIData() override;
  void initData();
  std::optional<fnd::Value> getRequestParam(int32_t start, int32_t count) override;

 protected:
  void setListClasses(WTCancellationListView& list) override;
};

class WTHKTradeHistorySearchController : public WTHKTradeListBaseController, public WTDateBaseController {
  FND_CLASS(WTHKTradeHistorySearchController)

 public:
  static constexpr double kPickerHeight = 260;

  void applyJumpArguments(const fnd::Value& arguments) override;
  bool supportPageQuery() const { return supportPageQuery_; }

  void loadUIData() override;
  void initData();
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  std::optional<fnd::Value> getRequestParam(int32_t start, int32_t count) override;

  void queryData() override;
  void selectDate(int64_t tag) override;
  double pickerHeight() const override { return kPickerHeight; }
  static int32_t startDateFromToday() { return -6; }
  static int32_t endDateFromToday() { return 0; }

 protected:
  void layoutDateBar() override;
  void setListClasses(WTCancellationListView& list) override;

 private:
  bool supportPageQuery_ = false;
};

}  // namespace yrk

#pragma once
// The query lists of the credit account: one page class serves several lists, the opener sets
// the list type ("listType" of the page jump), from which the page takes its title, the column
// set of its grid (header key) and its request; the grid pages by 15.
//
//   WTMarginListSearchController (a code field and "查 询"; the whole list when it appears)
//     1111 "标的证券" "12253"/"12255" financing / lending targets (12252 / 12254), a two-item
//          selector "融资标的" / "融券标的" switching the list and its columns
//     1112 "担保品查询" "12153" collateral securities (12152)
//     1120 "融券标的查询" "12255" lending targets (12254)
//   WTMarginListDateController (the date bar, the last 30 days at first)
//     1103 "历史成交查询" "12147" (12146), 1104 "历史委托查询" "12145" (12144),
//     1118 "资金流水" "12149" (12148, currency "9"), 1124 "已偿还融资负债" "12323" (12322),
//     1125 "已偿还融券负债" "12325" (12324)
//   WTMarginStockListController
//     1101 "当日成交" "12143" (12142), 1102 "当日委托" "12139" (12138),
//     1117 "担保品划转撤单" "12181" (12180, cancellable ones), 1122 "未偿还融资负债" "12127" (12126),
//     1123 "未偿还融券负债" "12029" (12028)
// Under the margin quick-jump bar:
//   WTMarginDebtViewController 1109 "未偿还融资负债", 1110 "未偿还融券负债", 1117 "担保品划转撤单"
//     (segment 3 for quick types 4 and 5, 2 for 6); reloads at every appearance; the transfer
//     list's load failures are not shown
//   WTMarginTargetListViewController 1119 "融资标的" "12253" (12252), 1121 "融券券源" "12155"
//     (12154), with a code search; a tapped row opens the financing buy (busSellType 2) or the
//     short sale (3) with its code
//   WTMarginWithdranalsViewController "撤单": the cancellable margin orders "12141" (12140) at
//     every appearance and on the refresh button
// A code search needs six characters ("股票代码位数为6位，请重新输入！"). A tapped row shows its
// fields; on the transfer list "详细信息" with "取消" / "撤单" cancels the transfer (12182), on the
// cancellation page the order (12136), each with the row's 1036, 1037, 1026, 1042, (1021,) 1019,
// 1003 and 1800; under the quick-jump bar it is the record the alert showed, kept at the tap, so
// a list reloaded under the alert cannot turn it into another order. The cancellation page also
// asks about a record it is given ("股票名称：", "股票代码：", "是否确认撤单？"). A cancellation
// goes out once, when "撤单" is tapped; its answer shows in
// "提示信息", whose closing reloads from the first row; a lost answer says the outcome is unknown
// and points to the list. After an automatic re-login the page on screen reloads, except the
// transfer list without a proven ordinary account, which asks the collateral login first.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TradeMarginModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/TextField.h"
#include "WTDateBaseController.h"
#include "WTGridView.h"
#include "WTListBaseController.h"
#include "WTSubMenus.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

namespace WTMarginLists {
enum class RowAction { Details, CancelTransfer, CancelOrder, OpenFinancingBuy, OpenShortSell };
struct ListKind {
  const char* title;
  const char* headerKey;
  int function;
  RowAction action;
};
enum class Family { Search, Date, Stock, Debt, Target, Cancel };
// The list of a type on a page family; none for a type the family does not show.
std::optional<ListKind> kindOf(Family family, int32_t listType);
// The request of a list for `count` rows from `position` (`code` for the searched lists, the
// "yyyyMMdd" range for the dated ones, `segment` the target selector of 1111); nil when none.
fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string& code,
                     const std::string& beginDate, const std::string& endDate, int64_t segment = 0);
// The cancellations of a row: a collateral transfer (12182), a margin order (12136).
fnd::Value transferCancellation(const fnd::Value& record);
fnd::Value orderCancellation(const fnd::Value& record);
inline constexpr char kShortCodeText[] = "股票代码位数为6位，请重新输入！";
inline constexpr const char* kDetailTitle = WTListBaseController::kDetailTitle;
inline constexpr int64_t kResultTag = WTListBaseController::kResultTag;
// The detail alerts of a cancellable row: a collateral transfer's, a margin order's.
inline constexpr int64_t kTransferDetailTag = 3;
inline constexpr int64_t kOrderDetailTag = WTListBaseController::kDetailTag;
}  // namespace WTMarginLists

// The margin lists' table on a list page: the list type's title, columns and request, the grid
// and the requests of one page, the row actions (the alerts are the page's).
class WTMarginListCore {
 public:
  WTMarginListCore(WTViewBaseController& page, WTMarginLists::Family family, WTListAlerts& alerts)
      : page_(page), family_(family), alerts_(alerts) {}

  void setListType(int32_t type) { listType_ = type; }
  int32_t listType() const { return listType_; }
  const std::string& headerKey() const { return headerKey_; }
  void setHeaderKey(std::string key) { headerKey_ = std::move(key); }
  std::optional<WTMarginLists::ListKind> kind() const { return WTMarginLists::kindOf(family_, listType_); }
  // The title and header key of the list type.
  void initData();
  std::shared_ptr<WTGridView> makeGrid(const gfx::Rect& frame, const std::shared_ptr<WTGridViewDelegate>& delegate);
  const std::shared_ptr<WTGridView>& grid() const { return grid_; }
  // Sends `request` (nothing when nil) and shows its rows; failures shown unless `quiet`.
  // `beforeRows` runs on a list answer just before its rows show (the grid's columns chosen for
  // them); a failure leaves the grid as it was.
  void load(const fnd::Value& request, int32_t position, bool quiet = false,
            std::function<void(WTGridView&)> beforeRows = nullptr);
  // The tapped row's action (`alertDelegate` answers the cancellation alerts).
  void rowAction(ui::AlertViewDelegate* alertDelegate);
  // "撤单" of the detail alert: the cancellation of the record the alert shows (a list answer
  // that came meanwhile may have put another record on the selected row).
  void cancelSelected(ui::AlertViewDelegate* alertDelegate);
  // The cancellation of `record` (a row of this list).
  void cancelRecord(const fnd::Value& record, ui::AlertViewDelegate* alertDelegate);
  const TradeRequestHelper& requests() const { return model_.requests(); }

 private:
  WTViewBaseController& page_;
  WTMarginLists::Family family_;
  WTListAlerts& alerts_;
  TradeMarginModel model_;
  std::shared_ptr<WTGridView> grid_;
  std::optional<fnd::Value> detailRecord_;
  int32_t listType_ = 0;
  std::string headerKey_;
};

class WTMarginListSearchController : public WTListBaseController {
  FND_CLASS(WTMarginListSearchController)

 public:
  WTMarginListSearchController();
  ~WTMarginListSearchController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void setListType(int32_t type) override {
    WTListBaseController::setListType(type);
    core_.setListType(type);
  }

  const std::string& headerKey() const { return core_.headerKey(); }
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void queryData() { requestPageDataNum(0, WTGridView::kPageSize); }
  void searchData();
  void changeBehaviorType();
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }
  const std::shared_ptr<ui::SegmentedControl>& segmentedControl() const { return segmentedControl_; }
  const std::shared_ptr<ui::Button>& searchButton() const { return searchButton_; }

 private:
  WTMarginListCore core_;
  std::shared_ptr<ui::TextField> codeField_;
  std::shared_ptr<ui::Button> searchButton_;
  std::shared_ptr<ui::SegmentedControl> segmentedControl_;
};

class WTMarginListDateController : public WTDateBaseController {
  FND_CLASS(WTMarginListDateController)

 public:
  WTMarginListDateController();
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void setListType(int32_t type) override {
    WTDateBaseController::setListType(type);
    core_.setListType(type);
  }

  const std::string& headerKey() const { return core_.headerKey(); }
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void queryData() override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

 private:
  WTMarginListCore core_;
};

class WTMarginStockListController : public WTListBaseController {
  FND_CLASS(WTMarginStockListController)

 public:
  WTMarginStockListController();
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void setListType(int32_t type) override {
    WTListBaseController::setListType(type);
    core_.setListType(type);
  }

  const std::string& headerKey() const { return core_.headerKey(); }
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void processStockWithdrawals() override { callateralWithdrawals(); }
  void callateralWithdrawals();

 private:
  WTMarginListCore core_;
};

// The three list pages under the quick-jump bar.
class WTMarginQuickListController : public WTCommonQuickJumpViewController,
                                    public WTGridViewDelegate,
                                    public ui::AlertViewDelegate,
                                    public YRKJumpArgumentsReceiver {
  FND_CLASS(WTMarginQuickListController)

 public:
  explicit WTMarginQuickListController(WTMarginLists::Family family = WTMarginLists::Family::Debt);
  ~WTMarginQuickListController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void setListType(int32_t type) { core_.setListType(type); }
  int32_t listType() const { return core_.listType(); }
  const std::string& headerKey() const { return core_.headerKey(); }
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void RefreshAction() { requestPageDataNum(0, WTGridView::kPageSize); }
  void queryData() { requestPageDataNum(0, WTGridView::kPageSize); }
  void searchData();
  // Empties the code field and asks the list again (the target page; no control calls it).
  void changeBehaviorType();
  // A tap keeps the row's record (selectInfo) for the cancellation its detail alert offers.
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The cancellation of the kept record (nothing while none is kept).
  void processStockWithdrawals();
  // The cancellation page asks to cancel `record` ("股票名称：", "股票代码：", "是否确认撤单？"),
  // and keeps it for "撤单".
  void positionAction(const fnd::Value& record);
  const std::optional<fnd::Value>& selectInfo() const { return selectInfo_; }
  const std::shared_ptr<WTGridView>& stockGridView() const { return core_.grid(); }
  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }

 protected:
  WTMarginLists::Family family() const { return family_; }
  // The segment of the quick-jump bar this page marks at the current quick type, -1 none.
  int64_t ownSegment() const;

 private:
  WTMarginLists::Family family_;
  WTListAlerts alerts_;
  WTMarginListCore core_;
  std::shared_ptr<ui::TextField> codeField_;
  std::optional<fnd::Value> selectInfo_;
};

class WTMarginDebtViewController : public WTMarginQuickListController {
  FND_CLASS(WTMarginDebtViewController)

 public:
  WTMarginDebtViewController() : WTMarginQuickListController(WTMarginLists::Family::Debt) {}
};

class WTMarginTargetListViewController : public WTMarginQuickListController {
  FND_CLASS(WTMarginTargetListViewController)

 public:
  WTMarginTargetListViewController() : WTMarginQuickListController(WTMarginLists::Family::Target) {}
};

// The cancellation page: list type 0 stands for its one list.
class WTMarginWithdranalsViewController : public WTMarginQuickListController {
  FND_CLASS(WTMarginWithdranalsViewController)

 public:
  static constexpr char kTitle[] = "撤单";
  WTMarginWithdranalsViewController() : WTMarginQuickListController(WTMarginLists::Family::Cancel) {}
};

// "合约查询": the open and repaid debts.
class WTContractMenuController : public WTSubMenuController {
  FND_CLASS(WTContractMenuController)

 public:
  struct Row {
    const char* title;
    const char* className;
    int32_t listType;
  };
  static const std::vector<Row>& rows();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
};

void registerMarginListPages(fnd::ClassRegistry& registry);

}  // namespace yrk

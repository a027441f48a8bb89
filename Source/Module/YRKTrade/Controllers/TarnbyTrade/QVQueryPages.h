#pragma once
// The affiliated broker's query pages.
//
// QVSearchMenuController "查询" (one of the module's five pages: the quick-jump bar marks its fifth
// button; opened from the main menu's fifth icon and the bar): seven rows 44 high under the bar,
// text system 15 in 64/74/125 with a disclosure mark, and the bar button "更多" that opens the more
// menu (QVMoreMenuController); a tap on a row records its usage code and pushes
//   "当日成交" 1354 QVTodayDealSearchController 5     "当日委托" 1355 QVTodayDealSearchController 3
//   "历史成交" 1356 QVStockListDateController 6      "历史委托" 20046 QVStockListDateController 4
//   "配号" 1357 QVStockListDateController 7          "中签" 20047 QVStockListDateController 8
//   "交割单" (no usage code) QVStockListDateController 9
//
// Channel of every list request: the central data manager's YunLoginType, read afresh: 1 the open
// trading platform, 2 the broker HTTP gateway, any other the trade protocol.
//
// QVTodayDealSearchController: 3 "当日委托", 5 "当日成交" (another type: no title, nothing sent).
// Asks once when built and after an automatic re-login while on screen. The list
// (WTPositionListView: WTEntrustHeadView / WTEntrustCellView rows, or WTDealHeadView /
// WTDealCellView) fills the page; for an account of a listed top broker that is neither the
// affiliated nor the named outside broker, on the trade protocol, the grid of table header
// "11135" / "11141" stands in its place and pages by 15. Requests: platform today's entrusts
// (action_in "") / deals; gateway 600160 / 600180; trade protocol 11134 / 11140 from the position
// with a record count of 0 (every record). Mend: the grid is chosen only on the trade protocol
// (its columns name trade-protocol tags), so the HTTP channels' records always reach the list.
//
// QVQueryBaseViewController: the dated header on the date base (WTDateBaseController): "起始时间"
// over the start field (15, 15 / 15, 35), the range mark "QVDate_Flag@2x.png", "截止日期" over the
// end field (A - 115), "查 询" (15, 75, A - 30 x 40), a 225/225/225 band at 125, the list from
// 135. Default range: startDateFromToday() (-6) to endDateFromToday() (0) days from today (the
// server's date when known), i.e. seven days. The picker is 260 high and goes down at once when
// the page disappears.
//
// QVStockListDateController (listType set by the opener; 4 "历史委托", 6 "历史成交", 7 "配号" / margin
// "配号查询", 8 "中签" / margin "中签查询", 9 "交割单"; other types and 7 / 8 of a Hong Kong account:
// no title, nothing sent). Types 4 and 6 use the list (WTCancellationListView with the entrust or
// deal rows, dates instead of times; load-more by pages of 15, ended by a page of fewer than 15),
// unless the top-broker grid rule above holds on the trade protocol; 7, 8 and 9 always the grid
// (header keys 11137, 11143, 11149 / margin 12511, 12025 / margin 12523, 11153). Type 9 adds the
// currency box ("币种名称:" with "人民币", "美元", "港币", sending "0", "1", "2") when the login's
// currency flag is "1", empty or absent; otherwise it sends "9" (every currency).
// Requests (dates "yyyyMMdd"): trade protocol TradeQueryModel::dateListRequest from the position;
// platform and gateway history entrusts and deals with the position string (platform
// "position_str", gateway "KEY_STR" of the last record; the gateway's first page sends ""), and
// the allotment and winning lists of an ordinary account. The margin forms and the delivery
// orders exist only on the trade protocol: on the HTTP channels they are sent nowhere and the
// page says so ("当前登录方式不支持该查询").
// Mend: a grid page fed from the HTTP channels shows their records too, their fields carried to
// the trade-protocol tags the grid's columns name (gridRecords).
// Every appearance, a confirmed range, a currency choice and an automatic re-login ask the first
// page again. A failure shows the channel's text; the list keeps its rows.
//
// Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "ComboxView.h"
#include "UIKit/TableView.h"
#include "WTCancellationListView.h"
#include "WTDateBaseController.h"
#include "WTGridView.h"
#include "WTListBaseController.h"
#include "WTPositionListView.h"
#include "WTSubMenus.h"

namespace yrk {

namespace QVQueryRequests {
inline constexpr int32_t kPageSize = 15;
// The request of today's list `listType` (3, 5) on `channel` from `position`; nil for another type.
fnd::Value todayRequest(int32_t listType, int32_t channel, int32_t position);
struct DateQuery {
  int32_t listType = 0;
  int32_t channel = 0;      // YunLoginType
  int32_t accountKind = 0;  // LoginType: 0 ordinary, 1 margin, 3 Hong Kong
  int32_t position = 0, count = kPageSize;
  std::string beginDate, endDate;  // yyyyMMdd
  std::string positionStr = "0";   // the HTTP channels' paging key
  std::string currency = "9";      // of the delivery orders
};
// The request of a dated list; nil when there is none on that channel.
fnd::Value dateRequest(const DateQuery& query);
// The records of an HTTP channel's reply (platform "data", gateway ansData, null: none); nil when
// the reply holds no list.
fnd::Value httpRecords(int32_t channel, const fnd::Value& reply);
// The paging key of the last record (platform "position_str", gateway "KEY_STR"), "0" for none.
std::string nextPositionStr(int32_t channel, const fnd::Value& records);
// The HTTP channels' records of a grid list (7 allotments, 8 winnings) with their fields under the
// trade-protocol tags the grid's columns name.
fnd::Value gridRecords(int32_t listType, int32_t channel, const fnd::Value& records);
// Whether an account on the trade protocol sees the grid of a top broker.
bool usesTopBrokerGrid(int32_t channel);
}  // namespace QVQueryRequests

class QVSearchMenuController : public WTQuickJumpViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
  FND_CLASS(QVSearchMenuController)

 public:
  struct Row {
    const char* title;
    int64_t usage;  // 0: none
    const char* className;
    int32_t listType;
  };
  static const std::vector<Row>& rows();

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didClickMenuAtRow(int32_t row);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(menuData_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    didClickMenuAtRow(static_cast<int32_t>(ip.row));
  }

  const std::shared_ptr<ui::TableView>& menuTableView() const { return menuTableView_; }
  const std::vector<std::string>& menuData() const { return menuData_; }

 private:
  std::shared_ptr<ui::TableView> menuTableView_;
  std::vector<std::string> menuData_;
};

class QVTodayDealSearchController : public WTListBaseController, public WTPositionActionDelegate {
  FND_CLASS(QVTodayDealSearchController)

 public:
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void initData();
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageData(int32_t position, int32_t count);
  void requestPageDataNum(int32_t position, int32_t count) override { requestPageData(position, count); }
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  bool usesGrid() const { return usesGrid_; }
  const std::string& headerKey() const { return headerKey_; }
  const std::shared_ptr<WTPositionListView>& positionListView() const { return positionListView_; }

 private:
  std::shared_ptr<WTPositionListView> positionListView_;
  std::string headerKey_;
  bool usesGrid_ = false;
};

class QVQueryBaseViewController : public WTDateBaseController {
  FND_CLASS(QVQueryBaseViewController)

 public:
  static constexpr double kListTop = 135;
  virtual int32_t startDateFromToday() const { return -6; }
  virtual int32_t endDateFromToday() const { return 0; }
  double pickerHeight() const override { return 260; }
  // A page that goes away takes its date panel down at once: back on screen it is closed.
  void viewWillDisappear(bool animated) override;

 protected:
  void layoutDateBar() override;
};

// QVDateBaseController: a lighter dated header of the same kind, without a list: "起始时间" (light
// grey, 12) at 25, 5 over the start field (15, 15, 120 x 30), an icon "QVsharing@2x.png" (145, 10,
// 30 x 30, no action), "截止时间" at W - 115, 5 over the end field (W - 155, 15, 120 x 30, right
// aligned), "查  询" (25, 45, W - 50 x 30), a 225/225/225 band at 85; the picker 280 high. Default
// range: thirty days back to today. No page opens it (a page jump by class name reaches it).
class QVDateBaseController : public WTDateBaseController {
  FND_CLASS(QVDateBaseController)

 public:
  static constexpr double kDatePickerHeight = 280;
  double pickerHeight() const override { return kDatePickerHeight; }

 protected:
  void layoutDateBar() override;
};

class QVStockListDateController : public QVQueryBaseViewController,
                                  public ComboxViewDelegate,
                                  public CMRefreshTableViewDelegate {
  FND_CLASS(QVStockListDateController)

 public:
  static constexpr char kUnsupportedText[] = "当前登录方式不支持该查询";

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void initData();
  void queryData() override;
  fnd::Value getRequestParam(int32_t position, int32_t count);
  void requestPageData(int32_t position, int32_t count);
  void requestPageDataNum(int32_t position, int32_t count) override { requestPageData(position, count); }
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override;

  bool supportPageQuery() const { return supportPageQuery_; }
  bool usesGrid() const { return usesGrid_; }
  int32_t page() const { return page_; }
  const std::string& headerKey() const { return headerKey_; }
  const std::string& positionStr() const { return positionStr_; }
  const std::string& currencyType() const { return currencyType_; }
  const std::shared_ptr<ComboxView>& currencyNameField() const { return currencyNameField_; }
  const std::shared_ptr<WTCancellationListView>& listView() const { return listView_; }
  void setViewRect(const gfx::Rect& rect) { viewRect_ = rect; }

 private:
  void fileRecords(int32_t position, int32_t count, const fnd::Value& records);
  void endLoading();

  std::shared_ptr<WTCancellationListView> listView_;
  std::shared_ptr<ComboxView> currencyNameField_;
  std::string headerKey_;
  std::string positionStr_ = "0";
  std::string currencyType_ = "9";
  gfx::Rect viewRect_;
  int32_t page_ = 0;
  bool supportPageQuery_ = false;
  bool usesGrid_ = false;
};

void registerQVQueryPages(fnd::ClassRegistry& registry);

}  // namespace yrk

#pragma once
// YRKStockListBaseViewController: the skeleton of every sortable quote list page: a matrix table
// (pinned security column, pinned header row, value columns scrolling sideways) whose columns
// are YRKStockColumnItems, a sort state driven by header taps, paging of a long server-side list
// by the visible rows, pre-loading ahead of a downward scroll, and a refresh timer while the page
// is on screen. It fetches nothing itself: a subclass implements refreshStockList and fills the
// rows (YRKCommonStockListViewController is the main one).
//
// Columns. buildStockListColumnWithCount(n, block) makes n items (index i, direction 0, width 0,
// sort field 0), lets the block fill each, gives a width still 0 the width 100, marks the item
// whose sort field is the page's as selected with the page's direction, and widens the last
// column by what the widths leave of the screen's width.
//
// Sorting. A tap on a sortable header (sort not disabled) gives the column direction 0 when it
// shows no arrow or "↑", 1 when it shows "↓", calls handleStockListHeaderPressedWithColumnIndex,
// then moves the arrow there (setColumnSortDirection): the previous column loses its arrow, the
// tapped one shows "↓" (descending) or "↑" (ascending), never two arrows. A tap on the first
// header while it cannot sort calls handleRootCellPressed.
//
// Paging (the table's current row position r, scroll step, scrolling state 2 down / 1 up / 0):
//   requestPos(reload)    0 on reload; pre-loading and moving down: downRequestRow; else
//                         max(0, r - 5);
//   requestCount(reload)  reload: 30 with pre-loading (downRequestRow = 10), else 20
//                         (downRequestRow = 0); otherwise 20;
//   pre-load              on every scroll with pre-loading, a step in (5, 200) and
//                         r > downRequestRow - 10: downRequestRow += 20, raised to r + 20 when
//                         still below r; refreshStockList(false); the owed fetch is dropped;
//   fetchDataIfNeed       when |lastFetchPos - r| > 2 or a fetch is owed: refreshStockList(false),
//                         lastFetchPos = r; run when a drag ends without velocity and when
//                         deceleration ends.
// Pre-loading is on except on the models "iPhone3,1" and "iPhone4,1".
//
// Refresh. On appearance (autoRefresh) a repeating timer of the stock-list refresh rate (user
// setting "KeyForStockListRefreshRate", 15 s unless changed) marks a fetch as owed and fetches
// when the table is at rest; it stops on disappearance. "DLDataManagementDidConnectToMarketServer"
// does the same as a tick while the page is visible.
//
// Theme change: the table is rebuilt with its row count kept. Memory warning: the table is
// dropped and built again with the next view load.
//
// Test and driver entry points: stockList() (the table), refreshTimer(), the paging fields.
// Main thread only; refreshListIfNeed moves the redraw there.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CMMatrixTable.h"
#include "Foundation/Timer.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockColumnItem.h"

namespace yrk {

class YRKStockListBaseViewController : public YRKStockBaseViewController, public CMMatrixTableDelegate {
  FND_CLASS(YRKStockListBaseViewController)

 public:
  using ColumnBuilder = YRKStockColumnBuilder;

  static constexpr double kHeaderRowHeight = 35;
  static constexpr int64_t kPageRows = 20;
  static constexpr int64_t kFirstPageRows = 30;

  YRKStockListBaseViewController();
  ~YRKStockListBaseViewController() override;

  // --- Life cycle
  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  bool gestureRecognizerShouldRecognizeSimultaneously() const override { return true; }

  // --- Columns
  void buildStockListColumnWithCount(int64_t count, const ColumnBuilder& forEachColumnItem);
  const std::vector<YRKStockColumnItemPtr>& columnItems() const { return columnItems_; }
  // Also clears the selected and arrow columns.
  void setColumnItems(std::vector<YRKStockColumnItemPtr> items);
  YRKStockColumnItemPtr firstColumn() const { return columnItems_.empty() ? nullptr : columnItems_.front(); }
  YRKStockColumnItemPtr selectedColumnItem() const { return selectedColumnItem_.lock(); }
  YRKStockColumnItemPtr lastSelItem() const { return lastSelItem_; }
  void setColumnSortDirection(bool ascending, int64_t colIndex);

  // --- Sort state
  int32_t sortField() const { return sortField_; }
  void setSortField(int32_t field) { sortField_ = field; }
  int32_t defaultSortField() const { return defaultSortField_; }
  void setDefaultSortField(int32_t field) { defaultSortField_ = field; }
  int16_t sortDirection() const { return sortDirection_; }
  void setSortDirection(int16_t direction) { sortDirection_ = direction; }
  bool sortDisabled() const { return sortDisabled_; }
  void setSortDisabled(bool disabled);

  // --- Fetching
  void setNeedFetchData() { bNeedFetch_ = true; }
  void fetchDataIfNeed();
  void refreshListIfNeed();
  int64_t requestPos(bool reload);
  int64_t requestCount(bool reload);
  int64_t currentFetchOffset() const;
  void setListViewFrameRect(const gfx::Rect& rect);

  // --- Subclass hooks
  virtual void refreshStockList(bool reload) {}
  virtual void handleStockListRowSelectedWithRowIndex(int64_t rowIndex);
  virtual void handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex);
  virtual void handleRootCellPressed(CMMatrixCellView& cell) {}

  // --- Matrix table (an override calls the base first)
  void matrixTableDidInit(CMMatrixTable& table) override;
  double matrixTableWidthForColumnIndex(CMMatrixTable& table, int64_t column) override;
  void matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidSelectedHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidSelectedContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point velocity, gfx::Point* target) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  // --- Fields
  const std::shared_ptr<CMMatrixTable>& stockList() const { return stockList_; }
  std::shared_ptr<CMMatrixTable> tableView() const { return tableView_.lock(); }
  void setTableView(const std::shared_ptr<CMMatrixTable>& table) { tableView_ = table; }
  bool autoRefresh() const { return autoRefresh_; }
  void setAutoRefresh(bool on) { autoRefresh_ = on; }
  bool showSeperatorLine() const { return showSeperatorLine_; }
  void setShowSeperatorLine(bool on) { showSeperatorLine_ = on; }
  bool enablePreLoad() const { return enablePreLoad_; }
  void setEnablePreLoad(bool on) { enablePreLoad_ = on; }
  const std::shared_ptr<fnd::Timer>& refreshTimer() const { return refreshTimer_; }
  int64_t lastFetchPos() const { return lastFetchPos_; }
  int64_t downRequestRow() const { return downRequestRow_; }
  bool bNeedFetch() const { return bNeedFetch_; }

 protected:
  // A tick of the refresh timer (also the reconnect refresh).
  void refreshTick();

 private:
  std::shared_ptr<CMMatrixTableDelegate> selfAsTableDelegate();
  void stopRefreshTimer();

  std::vector<YRKStockColumnItemPtr> columnItems_;
  std::weak_ptr<YRKStockColumnItem> selectedColumnItem_;
  YRKStockColumnItemPtr lastSelItem_;
  int32_t sortField_ = 0;
  int32_t defaultSortField_ = 0;
  int16_t sortDirection_ = 0;
  bool sortDisabled_ = false;
  bool autoRefresh_ = true;
  bool showSeperatorLine_ = true;
  bool enablePreLoad_ = true;
  std::shared_ptr<CMMatrixTable> stockList_;
  std::weak_ptr<CMMatrixTable> tableView_;
  std::shared_ptr<fnd::Timer> refreshTimer_;
  int64_t lastFetchPos_ = 0;
  int64_t downRequestRow_ = 0;
  bool bNeedFetch_ = false;
};

}  // namespace yrk

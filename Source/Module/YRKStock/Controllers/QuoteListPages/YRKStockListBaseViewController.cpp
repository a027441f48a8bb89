/*
 * Runs a stock list page on a matrix table: column items describe the columns, and the table asks
 * this page, as its delegate, for widths, header cells and placeholder content. initExtendedData
 * resets the state and listens for reconnection to the market server, loadUIData makes the table,
 * and a repeating timer runs while the page is shown. Timer, reconnection and scrolling all end in
 * refreshStockList, gated by bNeedFetch_, the distance from lastFetchPos_ and, when preloading,
 * downRequestRow_. lastSelItem_ is the column that carries the sort arrow, which moves when a
 * header is pressed or rendered.
 */
#include "YRKStockListBaseViewController.h"

#include <cmath>
#include <cstdlib>

#include "CMLogMessage.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Thread.h"
#include "SystemInfoFunc.h"
#include "UIKit/Screen.h"
#include "UIView+FrameSperator.h"
#include "YRKAppContext.h"

namespace yrk {

namespace YRKStockListBaseViewController_detail {

// Marks the line view inside a header cell, so that a later render finds it again instead of
// adding another.
constexpr int64_t kHeaderLineTag = 2399;
constexpr char kArrowDown[] = "↓";
constexpr char kArrowUp[] = "↑";

// The title without its first "↓" (or, when it has none, its first "↑").
std::string withoutArrow(std::string title) {
  size_t at = title.find(kArrowDown);
  if (at == std::string::npos) at = title.find(kArrowUp);
  // Both arrows take three bytes in UTF-8, so the length of the down arrow is right for either
  // one.
  if (at != std::string::npos) title.erase(at, std::string(kArrowDown).size());
  return title;
}

// The title with `arrow` in place of its first "↓" (else its first "↑"), or appended.
std::string withArrow(std::string title, const char* arrow) {
  size_t at = title.find(kArrowDown);
  if (at == std::string::npos) at = title.find(kArrowUp);
  // Replacing keeps a title at one arrow however often this runs: "A↓" becomes "A↑", and only a
  // title without an arrow grows.
  if (at != std::string::npos) return title.replace(at, std::string(kArrowDown).size(), arrow);
  return title + arrow;
}

}  // namespace YRKStockListBaseViewController_detail

YRKStockListBaseViewController::YRKStockListBaseViewController() = default;

// The timer's callback and the observer both hold a plain pointer to this page, so both are ended
// here.
YRKStockListBaseViewController::~YRKStockListBaseViewController() {
  if (refreshTimer_) refreshTimer_->invalidate();
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kDLDataManagementDidConnectToMarketServer);
}

// Needs the page to be owned by a shared_ptr already, so it can't be used from the constructor.
std::shared_ptr<CMMatrixTableDelegate> YRKStockListBaseViewController::selfAsTableDelegate() {
  return std::dynamic_pointer_cast<CMMatrixTableDelegate>(shared_from_this());
}

// Subscribing needs shared_from_this, which is why this is not done in the constructor.
void YRKStockListBaseViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  autoRefresh_ = true;
  showSeperatorLine_ = true;
  columnItems_.clear();
  lastFetchPos_ = 0;
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), kDLDataManagementDidConnectToMarketServer, nullptr, [this](const fnd::Notification&) {
        // Replies and posts come on other threads; the page is touched on the main one.
        std::weak_ptr<fnd::Object> weak = weak_from_this();
        // The weak reference is tested before the captured pointer is used, because the page may
        // be gone by the time the block runs. A page that is not visible skips the fetch.
        fnd::DispatchQueue::mainQueue().async([weak, this] {
          if (weak.lock() && isVisible()) refreshTick();
        });
      });
}

void YRKStockListBaseViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  attachThemeChangeCallback([this](const fnd::Value&) { view()->setBackgroundColor(matrixThemeColor(19)); },
                            "bgcolor");
  stockList_ = CMMatrixTable::initWithFrame(view()->bounds(), selfAsTableDelegate());
  stockList_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  // Columns may have been built before the table existed, in which case
  // buildStockListColumnWithCount had no table to give the count to.
  stockList_->setColumnCount(double(columnItems_.size()));
  view()->addSubview(stockList_);
  const std::string model = SystemInfoFunc::deviceName();
  // These two device models go without preloading: requests then follow the current row instead of
  // downRequestRow_, and redraws are not held back while scrolling.
  enablePreLoad_ = model != "iPhone3,1" && model != "iPhone4,1";
}

void YRKStockListBaseViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // A timer already running is kept, so appearing twice in a row doesn't double the refreshes.
  if (refreshTimer_ || !autoRefresh_) return;
  // The rate is raised to at least one second, so a setting of 0 or less can't make the timer fire
  // without pause.
  const double interval = double(std::max<int64_t>(1, YRKAppContext::sharedInstance().refreshRateForStockList()));
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  refreshTimer_ = fnd::Timer::scheduledTimer(interval, true, [weak, this](fnd::Timer&) {
    if (weak.lock()) refreshTick();
  });
}

void YRKStockListBaseViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  stopRefreshTimer();
}

void YRKStockListBaseViewController::stopRefreshTimer() {
  if (refreshTimer_) refreshTimer_->invalidate();
  // viewDidAppear starts a timer only when this is null, so an invalidated one must not be left
  // here.
  refreshTimer_.reset();
}

// The flag is set even when the table is scrolling and nothing is fetched now. It stays set, so
// the fetchDataIfNeed call at the end of the scroll makes up for the missed refresh.
void YRKStockListBaseViewController::refreshTick() {
  bNeedFetch_ = true;
  if (stockList_ && stockList_->scrollingState() == 0) fetchDataIfNeed();
}

void YRKStockListBaseViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  if (stockList_) stockList_->removeFromSuperview();
  // The table is null from here until loadUIData makes one, so the methods that use it test it
  // first.
  stockList_.reset();
}

void YRKStockListBaseViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!stockList_) return;
  // Read before the reset and put back after it, so the list keeps its rows through a theme
  // change.
  const int64_t rows = stockList_->maxRowCount();
  stockList_->resetGridView();
  stockList_->setMaxRowCount(rows);
  stockList_->refreshView();
}

// ---- columns

void YRKStockListBaseViewController::setColumnItems(std::vector<YRKStockColumnItemPtr> items) {
  columnItems_ = std::move(items);
  // Both point at items of the old set, and a stale lastSelItem_ would have its arrow changed in
  // place of a visible column's.
  selectedColumnItem_.reset();
  lastSelItem_.reset();
}

// Makes `count` items, lets the callback fill each one, and stretches the last to use up the
// screen. With widths 100, 80 and unset on a 375 wide screen the sum is 280, so the last column
// grows from 100 to 195. Columns wider than the screen in total are left as they are, and a count
// of 0 leaves none.
void YRKStockListBaseViewController::buildStockListColumnWithCount(int64_t count,
                                                                   const ColumnBuilder& forEachColumnItem) {
  columnItems_.clear();
  selectedColumnItem_.reset();
  lastSelItem_.reset();
  double sum = 0;
  for (int64_t i = 0; i < count; ++i) {
    auto item = std::make_shared<YRKStockColumnItem>();
    item->setColumnIndex(i);
    if (forEachColumnItem) forEachColumnItem(*item, i);
    if (item->columnWidth() == 0) item->setColumnWidth(100);
    // Field 0 stands for no sorting; without the first test, each column that has no sort field
    // would match it.
    if (sortField_ != 0 && item->sortField() == sortField_) {
      item->setSelected(true);
      item->setSortDirection(sortDirection_);
      lastSelItem_ = item;
    }
    sum += item->columnWidth();
    columnItems_.push_back(std::move(item));
  }
  const double rest = ui::Screen::main().bounds().width() - sum;
  if (!columnItems_.empty() && rest > 0)
    columnItems_.back()->setColumnWidth(columnItems_.back()->columnWidth() + rest);
  if (stockList_) stockList_->setColumnCount(double(columnItems_.size()));
}

// Moves the arrow to a column and changes only how the headers look: the item's own sort direction
// is left alone and nothing is fetched. An index outside the columns is ignored.
void YRKStockListBaseViewController::setColumnSortDirection(bool ascending, int64_t colIndex) {
  using namespace YRKStockListBaseViewController_detail;
  if (colIndex < 0 || colIndex >= int64_t(columnItems_.size())) return;
  const YRKStockColumnItemPtr& target = columnItems_[size_t(colIndex)];
  // When the same column is chosen again its arrow is not stripped, since withArrow swaps it in
  // place.
  if (lastSelItem_ && lastSelItem_ != target) {
    lastSelItem_->setColumnTitle(withoutArrow(lastSelItem_->columnTitle()));
    lastSelItem_->setArrowState(YRKStockColumnItem::kArrowNone);
    lastSelItem_->setSelected(false);
  }
  target->setArrowState(ascending ? YRKStockColumnItem::kArrowAscending : YRKStockColumnItem::kArrowDescending);
  target->setColumnTitle(withArrow(target->columnTitle(), ascending ? kArrowUp : kArrowDown));
  target->setSelected(true);
  lastSelItem_ = target;
}

void YRKStockListBaseViewController::setSortDisabled(bool disabled) {
  using namespace YRKStockListBaseViewController_detail;
  // Only the change from enabled to disabled removes the arrow. Enabling again doesn't bring it
  // back; the next header press does.
  if (disabled && !sortDisabled_ && lastSelItem_ && lastSelItem_->arrowState() != YRKStockColumnItem::kArrowNone) {
    lastSelItem_->setColumnTitle(withoutArrow(lastSelItem_->columnTitle()));
    lastSelItem_->setArrowState(YRKStockColumnItem::kArrowNone);
    lastSelItem_->setSelected(false);
  }
  sortDisabled_ = disabled;
}

// ---- fetching

int64_t YRKStockListBaseViewController::requestPos(bool reload) {
  if (reload) return 0;
  // During a preloading scroll the start is the row that scrollViewDidScroll has moved ahead, not
  // the row on screen.
  if (enablePreLoad_ && stockList_ && stockList_->scrollingState() == 2) return downRequestRow_;
  const int64_t row = stockList_ ? stockList_->currentRowPosition() : 0;
  // Starts five rows above the current one, so a short scroll back still finds data: row 20 asks
  // from 15, row 3 from 0.
  return std::max<int64_t>(0, row - 5);
}

// Besides giving the count, a reload resets downRequestRow_, so preloading starts over from the
// top of the list.
int64_t YRKStockListBaseViewController::requestCount(bool reload) {
  if (!reload) return kPageRows;
  if (enablePreLoad_) {
    downRequestRow_ = 10;
    return kFirstPageRows;
  }
  downRequestRow_ = 0;
  return kPageRows;
}

int64_t YRKStockListBaseViewController::currentFetchOffset() const {
  const int64_t row = stockList_ ? stockList_->currentRowPosition() : 0;
  return std::llabs(lastFetchPos_ - row);
}

void YRKStockListBaseViewController::fetchDataIfNeed() {
  // Up to two rows of movement count as standing still: from 20 to 18 nothing is fetched, from 20
  // to 17 it is. A pending refresh overrides this.
  if (currentFetchOffset() > 2 || bNeedFetch_) {
    refreshStockList(false);
    lastFetchPos_ = stockList_ ? stockList_->currentRowPosition() : 0;
    bNeedFetch_ = false;
  }
}

void YRKStockListBaseViewController::refreshListIfNeed() {
  // Views may be touched only on the main thread, so a call from another thread is queued there
  // and starts again from the top.
  if (!fnd::Thread::isMainThread()) {
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    fnd::DispatchQueue::mainQueue().async([weak, this] {
      if (weak.lock()) refreshListIfNeed();
    });
    return;
  }
  if (!stockList_) return;
  if (enablePreLoad_ && stockList_->scrollingState() != 0) return;
  stockList_->refreshView();
}

void YRKStockListBaseViewController::setListViewFrameRect(const gfx::Rect& rect) {
  if (stockList_) stockList_->setFrame(rect);
}

void YRKStockListBaseViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  CMLOG(CMLogLevelDebug, "selected ROW:%d", int(rowIndex));
}

void YRKStockListBaseViewController::handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) {
  CMLOG(CMLogLevelDebug, "----matrix presse Header:%d", int(columnIndex));
}

// ---- matrix table

void YRKStockListBaseViewController::matrixTableDidInit(CMMatrixTable& table) {
  table.setColumnCount(double(columnItems_.size()));
  table.setDefaultRowHeight(matrixSizeForDevice(55, 50, 50));
  table.setHeaderRowHeight(kHeaderRowHeight);
  table.setMaxRowCount(0);
  table.setContentBgColor(matrixThemeColor(20));
  table.setHighlightBgColor(matrixThemeColor(17));
}

double YRKStockListBaseViewController::matrixTableWidthForColumnIndex(CMMatrixTable&, int64_t column) {
  // An index without an item gets the same 100 that an unset width gets when the columns are
  // built.
  if (column < 0 || column >= int64_t(columnItems_.size())) return 100;
  return columnItems_[size_t(column)]->columnWidth();
}

void YRKStockListBaseViewController::matrixTableDidRenderHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) {
  using namespace YRKStockListBaseViewController_detail;
  const int64_t col = int64_t(cell.idxCol());
  if (col < int64_t(columnItems_.size())) {
    const YRKStockColumnItemPtr& item = columnItems_[size_t(col)];
    item->setOutletHeaderCell(std::static_pointer_cast<CMMatrixCellView>(cell.shared_from_this()));
    cell.setLabelText(item->columnTitle());
    // A freshly built sorted column is selected but has no arrow yet; it gets one here. Rendering
    // again is harmless to the title, since the arrow is replaced and not appended.
    if (item->selected() && !sortDisabled_) setColumnSortDirection(item->sortDirection() == 1, col);
  }
  cell.setBackgroundColor(matrixThemeColor(205));
  ui::ViewPtr line;
  for (const auto& v : cell.subviews())
    if (v->tag() == kHeaderLineTag) line = v;
  // Must be read before a line is made below, or the separator at the end would never be drawn. It
  // keeps that separator to one per cell.
  const bool firstRender = !line;
  if (col > 0) {
    const gfx::Rect b = cell.bounds();
    if (!line) {
      line = std::make_shared<ui::View>(gfx::Rect{});
      line->setTag(kHeaderLineTag);
      cell.addSubview(line);
    }
    // A line one point wide at the right edge, 7 from the top and 10 from the bottom: a cell 100
    // by 40 gets x 99, y 7 and height 23. Cells lower than 17 get height 0, not a negative one.
    line->setFrame({{b.width() - 1, 7}, {1, std::max(0.0, b.height() - 17)}});
    line->setBackgroundColor(matrixThemeColor(16));
  } else if (!line) {
    // The first column has no line; the marker view only records that the cell was dressed.
    line = std::make_shared<ui::View>(gfx::Rect{});
    line->setTag(kHeaderLineTag);
    line->setHidden(true);
    cell.addSubview(line);
  }
  if (firstRender) UIView_FrameSperator::drawSeperatorLine(cell, matrixThemeColor(209), 0.5, 5);
}

void YRKStockListBaseViewController::matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  // The first column shows a name with a code and has flags to clear; the others have a single
  // label.
  if (cell.idxCol() == 0) {
    cell.setStockNameText("--");
    cell.setStockCode("--");
    cell.setBNotice(false);
    cell.setBRong(false);
    cell.setBGMQ(false);
  } else {
    cell.setLabelText("--");
  }
}

void YRKStockListBaseViewController::matrixTableDidSelectedHeaderCell(CMMatrixTable&, CMMatrixCellView& cell) {
  const int64_t col = int64_t(cell.idxCol());
  if (col >= int64_t(columnItems_.size())) return;
  // A copy, not a reference: the handler called below may replace columnItems_, and this keeps the
  // item alive until the end.
  const YRKStockColumnItemPtr item = columnItems_[size_t(col)];
  selectedColumnItem_ = item;
  if (item->sortEnabled() && !sortDisabled_) {
    // A column showing the descending arrow turns ascending; any other state gives descending.
    // Repeated presses on a column without arrow thus give 0, 1, 0. The direction is set before
    // the handler runs, so the handler can read the new one.
    item->setSortDirection(item->arrowState() == YRKStockColumnItem::kArrowDescending ? 1 : 0);
    handleStockListHeaderPressedWithColumnIndex(col);
    setColumnSortDirection(item->sortDirection() == 1, col);
  } else if (col == 0) {
    // Reached when the first column can't be sorted, either by its own setting or because sorting
    // is off for the page.
    handleRootCellPressed(cell);
  }
}

void YRKStockListBaseViewController::matrixTableDidSelectedContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  handleStockListRowSelectedWithRowIndex(int64_t(cell.idxRow()));
}

void YRKStockListBaseViewController::scrollViewDidScroll(ui::ScrollView&) {
  if (!enablePreLoad_ || !stockList_) return;
  const double step = stockList_->scrollOfsY();
  const int64_t row = stockList_->currentRowPosition();
  // Fetches ahead for moderate steps only, and once the current row comes within 10 of the row
  // last requested. With downRequestRow_ at 10 after a reload, row 1 is enough.
  if (step > 5 && step < 200 && row > downRequestRow_ - 10) {
    // Moved on before refreshStockList, because requestPos may hand out this value as the start of
    // the request.
    downRequestRow_ += kPageRows;
    // After a jump past the requested row, one page more is not enough, so the start is set a page
    // beyond the current row.
    if (downRequestRow_ < row) downRequestRow_ = row + kPageRows;
    refreshStockList(false);
    bNeedFetch_ = false;
  }
}

void YRKStockListBaseViewController::scrollViewWillEndDragging(ui::ScrollView&, gfx::Point velocity, gfx::Point*) {
  // Without velocity no deceleration follows, so this is the end of the scroll; otherwise
  // scrollViewDidEndDecelerating does the fetch.
  if (velocity.x == 0 && velocity.y == 0) fetchDataIfNeed();
}

void YRKStockListBaseViewController::scrollViewDidEndDecelerating(ui::ScrollView&) { fetchDataIfNeed(); }

}  // namespace yrk

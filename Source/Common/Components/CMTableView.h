#pragma once
// CMTableView: the table view of the lists. Besides a plain table it
//   - answers `visibleRangeOfVisibleCells`: section number -> (first row, count) of each run of
//     visible rows of one section, from indexPathsForVisibleRows (a later run of a section
//     replaces an earlier one);
//   - catches the end of scrolling (end of dragging without deceleration, end of deceleration)
//     between the table and the delegate its owner sets, and tells its refresh control, which
//     runs onEndScroll for a rolling-load list;
//   - defines its own hooks: onEndScroll refreshes the visible rows (not forced) when a request
//     delegate is set; the pull hook chooses and requests records like any list view
//     (UIScrollView+DataRequest.h).
// Set the delegate with setTableDelegate on the CMTableView (it goes behind the interceptor).

#include <map>
#include <memory>
#include <vector>

#include "CMMethodInterceptor.h"
#include "CMRange.h"
#include "CMScrollRefreshControl.h"
#include "UIKit/TableView.h"

namespace yrk {

using CMVisibleRanges = std::map<int64_t, CMRange>;

// The visible row ranges of index paths listed in the table's order (see above).
CMVisibleRanges visibleRangesOfIndexPaths(const std::vector<ui::IndexPath>& paths);

// Views that can say which rows are visible (tables and grids).
class CMVisibleRangeProvider {
 public:
  virtual ~CMVisibleRangeProvider() = default;
  virtual CMVisibleRanges visibleRangeOfVisibleCells() = 0;
};

class CMTableView : public ui::TableView, public CMVisibleRangeProvider, public CMScrollRefreshHooks {
  FND_CLASS(CMTableView)

 public:
  static std::shared_ptr<CMTableView> create(const gfx::Rect& frame = {},
                                             ui::TableViewStyle style = ui::TableViewStyle::Plain);
  explicit CMTableView(const gfx::Rect& frame = {}, ui::TableViewStyle style = ui::TableViewStyle::Plain);

  void setTableDelegate(const std::shared_ptr<ui::TableViewDelegate>& d) { interceptor_->setReceiver(d); }
  std::shared_ptr<ui::TableViewDelegate> tableDelegate() const { return interceptor_->receiver(); }

  CMVisibleRanges visibleRangeOfVisibleCells() override;
  void onEndScroll() override;
  void cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) override;

 private:
  class ScrollEnd;
  std::shared_ptr<CMMethodInterceptor> interceptor_;
  std::shared_ptr<ScrollEnd> scrollEnd_;
};

}  // namespace yrk

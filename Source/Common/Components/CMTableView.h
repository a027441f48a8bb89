#pragma once
// CMTableView: the table view of the lists, born with its refresh control (CMScrollRefreshControl,
// owned for the table's whole life). Besides a plain table it
//   - answers `visibleRangeOfVisibleCells`: section number -> (first row, count) of each run of
//     visible rows of one section, from indexPathsForVisibleRows (a later run of a section
//     replaces an earlier one);
//   - puts its control's interceptor between itself and the delegate its owner sets (set it
//     with setTableDelegate on the CMTableView), so the edge views follow the pulls and a
//     rolling-load list hears when scrolling has stopped;
//   - defines its own hooks. Pull (direction 0 top, 1 bottom, 2 left, 3 right): with the
//     data-request delegate (UIScrollView+DataRequest.h) the records are chosen and requested
//     (with none to request, the loading ends at once and the edges close again); otherwise, with a `refreshTableViewDelegate` that answers, the table is marked loading and
//     the delegate hears load type true with the last visible row (bottom, right) or false with
//     row 0 of section 0 (top, left). End of scroll: with the data-request delegate the visible
//     rows are refreshed (not forced); otherwise the delegate hears the visible ranges.
//
// Creation: the pull direction bits (1 header, 2 footer, 4 left, 8 right) and the rolling-load
// flag go to the control; `initWithFrameCmStyle` takes the list style bits (1 header, 2 footer,
// 4 footer starting as its tap-to-load strip with the table's bottom inset at its click height,
// 8 rolling load).

#include <map>
#include <memory>
#include <vector>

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

class CMTableView;

// Both optional: an operation that answers false is taken as not implemented.
class CMRefreshTableViewDelegate {
 public:
  virtual ~CMRefreshTableViewDelegate() = default;
  // `loadType`: true loads more (after `indexPath`, the last visible row), false refreshes.
  virtual bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath& indexPath) {
    return false;
  }
  virtual bool refreshDataViewVisibleRange(CMTableView&, const CMVisibleRanges& ranges) { return false; }
};

class CMTableView : public ui::TableView, public CMVisibleRangeProvider, public CMScrollRefreshHooks {
  FND_CLASS(CMTableView)

 public:
  // List style bits of initWithFrameCmStyle.
  enum CMStyle : int64_t { kStyleHeader = 1, kStyleFooter = 2, kStyleFooterTapToLoad = 4, kStyleRollingLoad = 8 };

  static std::shared_ptr<CMTableView> create(const gfx::Rect& frame = {},
                                             ui::TableViewStyle style = ui::TableViewStyle::Plain);
  static std::shared_ptr<CMTableView> initWithFrame(const gfx::Rect& frame) { return create(frame); }
  static std::shared_ptr<CMTableView> initWithFrameRollingLoad(const gfx::Rect& frame, bool rollingLoad);
  static std::shared_ptr<CMTableView> initWithFramePullDirection(const gfx::Rect& frame, int64_t pullDirection);
  static std::shared_ptr<CMTableView> initWithFramePullDirectionRollingLoad(
      const gfx::Rect& frame, int64_t pullDirection, bool rollingLoad,
      ui::TableViewStyle style = ui::TableViewStyle::Plain);
  static std::shared_ptr<CMTableView> initWithFrameCmStyle(const gfx::Rect& frame, int64_t cmStyle);
  explicit CMTableView(const gfx::Rect& frame = {}, ui::TableViewStyle style = ui::TableViewStyle::Plain);

  const CMScrollRefreshControlPtr& scrollControl() const { return scrollControl_; }
  void setTableDelegate(const std::shared_ptr<ui::TableViewDelegate>& d);
  std::shared_ptr<ui::TableViewDelegate> tableDelegate() const;
  std::shared_ptr<CMRefreshTableViewDelegate> refreshTableViewDelegate() const { return refreshDelegate_.lock(); }
  void setRefreshTableViewDelegate(const std::shared_ptr<CMRefreshTableViewDelegate>& d) { refreshDelegate_ = d; }

  static CMVisibleRanges visibleRangeOfSectionWithVisibleIndexPaths(const std::vector<ui::IndexPath>& paths) {
    return visibleRangesOfIndexPaths(paths);
  }
  CMVisibleRanges visibleRangeOfVisibleCells() override;
  void onEndScroll() override;
  void cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) override;

 private:
  CMScrollRefreshControlPtr scrollControl_;
  std::weak_ptr<CMRefreshTableViewDelegate> refreshDelegate_;
};

}  // namespace yrk

#pragma once
// ScrollDelayReqDataView: a view wrapping a plain table that it fills from paged request records
// (RequestInfoData) without requesting while the user scrolls. When scrolling stops it asks only
// for the pages holding visible rows that have not arrived; its owner may also ask it to refresh
// what is visible, at most once per third of `refreshInterval`. The data delegate sends the
// requests and feeds the rows back through setTotalCount.
//
// Scroll events: the view stands between the table and `delegate` (a CMMethodInterceptor): it
// takes scrollViewDidScroll, scrollViewDidEndDragging and scrollViewDidEndDecelerating for
// itself; every other delegate call reaches `delegate`.
//
// End of scrolling (end of dragging without deceleration, or end of deceleration, once the table
// is neither dragged nor decelerating): for every pageable record whose overlap with the visible
// rows of its section misses a row, a copy of it starting a quarter page before the first missing
// row (not before its own first row) is handed over; nothing when no row is missing.
//
// Visible refresh (refreshCurrentVisibleRows when due, forceRefreshCurrentVisibleRows always):
// a copy of every record, in section order; a pageable one overlapping the visible rows starts a
// quarter page before the first visible row, the others at 0. lastReqTime moves even when no
// delegate takes the list.
//
// Unlike the scroll-view helper set, a first page does not empty a record: rows only accumulate.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CMMethodInterceptor.h"
#include "CMRange.h"
#include "CMTableView.h"
#include "Foundation/Value.h"
#include "RequestInfoData.h"
#include "UIKit/TableView.h"
#include "UIKit/View.h"

namespace yrk {

class ScrollDelayReqDataView;

class ScrollDelayReqDataDelegate {
 public:
  virtual ~ScrollDelayReqDataDelegate() = default;
  virtual void refreshDataView(ScrollDelayReqDataView& view, const std::vector<RequestInfoDataPtr>& records) = 0;
};

using ScrollDelayInfoDataDic = std::map<int64_t, std::vector<RequestInfoDataPtr>>;

class ScrollDelayReqDataView : public ui::View {
  FND_CLASS(ScrollDelayReqDataView)

 public:
  static constexpr double kDefaultRefreshInterval = 3.0;

  static std::shared_ptr<ScrollDelayReqDataView> initWithFrame(const gfx::Rect& frame);
  explicit ScrollDelayReqDataView(const gfx::Rect& frame);

  std::shared_ptr<ui::TableView> tableView() const { return tableView_; }
  void setDataSource(const std::shared_ptr<ui::TableViewDataSource>& ds) { tableView_->setDataSource(ds); }
  void setDelegate(const std::shared_ptr<ui::TableViewDelegate>& d) { interceptor_->setReceiver(d); }
  void setDataDelegate(const std::shared_ptr<ScrollDelayReqDataDelegate>& d) { dataDelegate_ = d; }

  const ScrollDelayInfoDataDic& requestInfoDataDic() const { return dic_; }
  void setRequestInfoDataDic(ScrollDelayInfoDataDic dic);
  const std::vector<RequestInfoDataPtr>& pageableInfoDatas() const { return pageable_; }

  double refreshInterval() const { return refreshInterval_; }
  void setRefreshInterval(double seconds) { refreshInterval_ = seconds; }
  // Seconds since the platform's reference date.
  double lastReqTime() const { return lastReqTime_; }

  void refreshCurrentVisibleRows();
  void forceRefreshCurrentVisibleRows();

  // The first record of R's section with R's range takes the total, R's start position and the
  // rows; the table reloads (also when nothing matched).
  void setTotalCount(uint64_t total, const std::vector<fnd::Value>& rows, const RequestInfoData& record);
  void mappingData(const std::vector<fnd::Value>& rows, RequestInfoData& record) { record.mappingData(rows, false); }
  fnd::Value dataAtIndexPath(const ui::IndexPath& ip) const;
  // The run of consecutive rows with data around the row, in row order; empty when the row has
  // none.
  std::vector<fnd::Value> dataArrayAtIndexPath(const ui::IndexPath& ip) const;
  void removeDataAtIndexPath(const ui::IndexPath& ip);
  uint64_t countForSection(int64_t section) const;
  // True when a row of `range` has no entry in the record; the first such row goes to
  // `position` when given.
  static bool isDataNotExistAtRange(CMRange range, const RequestInfoData& record, std::optional<uint64_t>* position);

  void loadDataFromFile();
  void saveDataIntoFile() const;
  void removeDiskData() const;

  void layoutSubviews() override;

 private:
  class ScrollEvents;
  bool isNeedRefresh() const;
  void refreshVisibleRows();
  std::vector<RequestInfoDataPtr> requestInfoForNeedRefreshRows(const CMVisibleRanges& visible) const;
  void onEndScroll();
  std::vector<RequestInfoDataPtr> requestInfoForForceRefreshWithVisibleRange(const CMVisibleRanges& visible) const;
  void handOver(const std::vector<RequestInfoDataPtr>& records);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CMMethodInterceptor> interceptor_;
  std::shared_ptr<ScrollEvents> scrollEvents_;
  std::weak_ptr<ScrollDelayReqDataDelegate> dataDelegate_;
  ScrollDelayInfoDataDic dic_;
  std::vector<RequestInfoDataPtr> pageable_;
  double refreshInterval_ = kDefaultRefreshInterval;
  double lastReqTime_ = 0;
};

}  // namespace yrk

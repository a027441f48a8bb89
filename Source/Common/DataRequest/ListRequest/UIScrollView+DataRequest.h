#pragma once
// UIScrollView+DataRequest: paged-list requests on any scroll view. The view carries a map
// section -> list of ListViewRequestInfoData records (`requestInfoDataDic`) and a request
// delegate (not kept alive) that sends the requests for the records it is handed and later
// feeds the rows back (setTotalCount). The helpers decide which records to hand over, from
// which row, and with which load type:
//   kLoadTypeRefresh (0)  the header was pulled; all records of a list that does not roll
//   kLoadTypeNextPage (1) the footer (or a side view) was pulled: the next page
//   kLoadTypeVisible (2)  the visible rows; all records of a rolling-load list
//
// Visible-row refresh (refreshCurrentVisibleRows, force F): unless F, only when due: never while
// the view is dragged or decelerating, else when a third of the refresh control's interval has
// passed since its lastReqTime (a view without a control is always due). Every record whose
// range overlaps its section's visible range is taken (itself, not a copy); a pageable one
// starts a quarter page before the first visible row (not before its own first row). No record
// taken: all records are requested.
//
// Pull (cmScrollRefreshHeaderDidTriggerRefresh, direction D): with a delegate, marks the view
// loading and requests with load type 1 when D != 0, else 0. For load type 1 a record that holds
// rows asks for its next page (startPosition + maxReqCount) and, on a view that lists its
// visible rows, only when it belongs to the section of the last visible row (else it is left
// out); every other record starts at 0. A pull that finds nothing to ask for ends its loading at
// once (as on the list table), or the edge would spin on and refuse every later pull.
//
// Row mapping (mappingData): a first page (start 0) outside a rolling-load view replaces the
// record's rows; otherwise rows are added.
//
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CMTableView.h"
#include "Foundation/Value.h"
#include "RequestInfoData.h"
#include "UIKit/IndexPath.h"
#include "UIKit/ScrollView.h"

namespace yrk {

using RequestInfoDataDic = std::map<int64_t, std::vector<ListViewRequestInfoDataPtr>>;

class RefreshTableViewReqDataDelegate {
 public:
  virtual ~RefreshTableViewReqDataDelegate() = default;
  virtual void refreshDataView(ui::ScrollView& view, int64_t loadType,
                               const std::vector<ListViewRequestInfoDataPtr>& records) = 0;
};

namespace UIScrollView_DataRequest {

constexpr int64_t kLoadTypeRefresh = 0;
constexpr int64_t kLoadTypeNextPage = 1;
constexpr int64_t kLoadTypeVisible = 2;

// Keeps the map and requests all records at once.
void setRequestInfoDataDic(ui::ScrollView& view, RequestInfoDataDic dic);
const RequestInfoDataDic& requestInfoDataDic(const ui::ScrollView& view);
void setRefreshTableViewReqDataDelegate(ui::ScrollView& view,
                                        const std::shared_ptr<RefreshTableViewReqDataDelegate>& delegate);
std::shared_ptr<RefreshTableViewReqDataDelegate> refreshTableViewReqDataDelegate(const ui::ScrollView& view);

void reqDataWithAllRequests(ui::ScrollView& view);
void refreshCurrentVisibleRows(ui::ScrollView& view, bool force);
// None for a view that cannot list its visible rows.
std::optional<CMVisibleRanges> visibleRangeOfVisibleCells(ui::ScrollView& view);
std::vector<ListViewRequestInfoDataPtr> requstInfoForPullLoadType(ui::ScrollView& view, int64_t loadType);
// Stamps the refresh control's lastReqTime and hands the records to the delegate.
void reqDataWithRequestInfo(ui::ScrollView& view, const std::vector<ListViewRequestInfoDataPtr>& records,
                            int64_t loadType);

fnd::Value dataAtIndexPath(const ui::ScrollView& view, const ui::IndexPath& ip);
fnd::Value dataAtIndex(uint64_t index, const PagedRequestRecord& record);
void removeDataAtIndexPath(ui::ScrollView& view, const ui::IndexPath& ip);
void removeDataAtIndex(uint64_t index, PagedRequestRecord& record);
uint64_t countForSection(const ui::ScrollView& view, int64_t section);
// The first record of R's section with R's range takes the total, R's start position and the
// rows; nothing happens when none matches.
void setTotalCount(ui::ScrollView& view, uint64_t total, const std::vector<fnd::Value>& rows,
                   const ListViewRequestInfoData& record);
void mappingData(const ui::ScrollView& view, const std::vector<fnd::Value>& rows, PagedRequestRecord& record);

// Every record loads / saves / removes its cache file; a view that can reload (table, collection,
// grid) reloads after loading.
void loadDataFromFile(ui::ScrollView& view);
void saveDataIntoFile(const ui::ScrollView& view);
void removeDiskData(const ui::ScrollView& view);

// The end-of-scroll and pull hooks of scroll views without hooks of their own.
void onEndScroll(ui::ScrollView& view);
void cmScrollRefreshHeaderDidTriggerRefresh(ui::ScrollView& view, int64_t pullDirection);

}  // namespace UIScrollView_DataRequest
}  // namespace yrk

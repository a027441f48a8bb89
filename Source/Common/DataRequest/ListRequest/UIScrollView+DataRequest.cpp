#include "UIScrollView+DataRequest.h"

#include "CMReloadableScrollView.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "UIKit/CollectionView.h"
#include "UIKit/TableView.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk::UIScrollView_DataRequest {

namespace scroll_data_request_detail {

// What the helper set keeps with a scroll view.
class Attachment : public fnd::Object {
  FND_CLASS(UIScrollViewDataRequestAttachment)

 public:
  RequestInfoDataDic dic;
  std::weak_ptr<RefreshTableViewReqDataDelegate> delegate;
};

constexpr const char* kKey = "requestInfoDataDic";

std::shared_ptr<Attachment> attachment(const ui::ScrollView& view) {
  return view.associatedValue(kKey).objectAs<Attachment>();
}

std::shared_ptr<Attachment> attachmentMaking(ui::ScrollView& view) {
  auto a = attachment(view);
  if (!a) {
    a = std::make_shared<Attachment>();
    view.setAssociatedValue(kKey, fnd::Value(a));
  }
  return a;
}

double nowSinceReferenceDate() { return fnd::Clock::wall() - fnd::Date::kReferenceDateOffset; }

// The first record of the section whose range holds the row.
ListViewRequestInfoDataPtr recordForRow(const ui::ScrollView& view, const ui::IndexPath& ip) {
  const auto& dic = requestInfoDataDic(view);
  auto it = dic.find(ip.section);
  if (it == dic.end() || ip.row < 0) return nullptr;
  for (const auto& r : it->second)
    if (r->range().contains(uint64_t(ip.row))) return r;
  return nullptr;
}

}  // namespace scroll_data_request_detail

void setRequestInfoDataDic(ui::ScrollView& view, RequestInfoDataDic dic) {
  scroll_data_request_detail::attachmentMaking(view)->dic = std::move(dic);
  reqDataWithAllRequests(view);
}

const RequestInfoDataDic& requestInfoDataDic(const ui::ScrollView& view) {
  static const RequestInfoDataDic empty;
  auto a = scroll_data_request_detail::attachment(view);
  return a ? a->dic : empty;
}

void setRefreshTableViewReqDataDelegate(ui::ScrollView& view,
                                        const std::shared_ptr<RefreshTableViewReqDataDelegate>& delegate) {
  scroll_data_request_detail::attachmentMaking(view)->delegate = delegate;
}

std::shared_ptr<RefreshTableViewReqDataDelegate> refreshTableViewReqDataDelegate(const ui::ScrollView& view) {
  auto a = scroll_data_request_detail::attachment(view);
  return a ? a->delegate.lock() : nullptr;
}

void reqDataWithAllRequests(ui::ScrollView& view) {
  std::vector<ListViewRequestInfoDataPtr> all;
  for (const auto& [section, records] : requestInfoDataDic(view)) all.insert(all.end(), records.begin(), records.end());
  reqDataWithRequestInfo(view, all,
                         UIScrollView_RefreshControl::isRollingLoad(view) ? kLoadTypeVisible : kLoadTypeRefresh);
}

std::optional<CMVisibleRanges> visibleRangeOfVisibleCells(ui::ScrollView& view) {
  if (auto* provider = dynamic_cast<CMVisibleRangeProvider*>(&view)) return provider->visibleRangeOfVisibleCells();
  return std::nullopt;
}

void refreshCurrentVisibleRows(ui::ScrollView& view, bool force) {
  namespace d = scroll_data_request_detail;
  if (!force) {
    if (view.isDragging() || view.isDecelerating()) return;
    auto control = UIScrollView_RefreshControl::scrollRefreshControl(view);
    const double interval = control ? control->refreshInterval() : 0;
    const double last = control ? control->lastReqTime() : 0;
    if (d::nowSinceReferenceDate() - last < interval / 3) return;
  }
  const CMVisibleRanges visible = visibleRangeOfVisibleCells(view).value_or(CMVisibleRanges{});
  std::vector<ListViewRequestInfoDataPtr> taken;
  for (const auto& [section, records] : requestInfoDataDic(view)) {
    auto v = visible.find(section);
    if (v == visible.end()) continue;
    for (const auto& r : records) {
      if (!r->range().overlaps(v->second)) continue;
      if (r->isPageable()) r->setStartPosition(r->pageStartBefore(v->second.location));
      taken.push_back(r);
    }
  }
  if (taken.empty())
    reqDataWithAllRequests(view);
  else
    reqDataWithRequestInfo(view, taken, kLoadTypeVisible);
}

std::vector<ListViewRequestInfoDataPtr> requstInfoForPullLoadType(ui::ScrollView& view, int64_t loadType) {
  std::optional<int64_t> lastVisibleSection;
  bool listsVisibleRows = false;
  if (auto* table = dynamic_cast<ui::TableView*>(&view)) {
    listsVisibleRows = true;
    auto paths = table->indexPathsForVisibleRows();
    if (!paths.empty()) lastVisibleSection = paths.back().section;
  }
  std::vector<ListViewRequestInfoDataPtr> chosen;
  for (const auto& [section, records] : requestInfoDataDic(view)) {
    for (const auto& r : records) {
      if (loadType == kLoadTypeNextPage && !r->responseData().empty()) {
        if (listsVisibleRows && lastVisibleSection != r->section()) continue;
        r->setStartPosition(r->startPosition() + r->maxReqCount());
      } else {
        r->setStartPosition(0);
      }
      chosen.push_back(r);
    }
  }
  return chosen;
}

void reqDataWithRequestInfo(ui::ScrollView& view, const std::vector<ListViewRequestInfoDataPtr>& records,
                            int64_t loadType) {
  if (auto control = UIScrollView_RefreshControl::scrollRefreshControl(view))
    control->setLastReqTime(scroll_data_request_detail::nowSinceReferenceDate());
  if (auto delegate = refreshTableViewReqDataDelegate(view)) delegate->refreshDataView(view, loadType, records);
}

fnd::Value dataAtIndex(uint64_t index, const PagedRequestRecord& record) { return record.dataAtIndex(index); }

fnd::Value dataAtIndexPath(const ui::ScrollView& view, const ui::IndexPath& ip) {
  auto r = scroll_data_request_detail::recordForRow(view, ip);
  return r ? r->dataAtIndex(uint64_t(ip.row) - r->range().location) : fnd::Value();
}

void removeDataAtIndex(uint64_t index, PagedRequestRecord& record) { record.removeDataAtIndex(index); }

void removeDataAtIndexPath(ui::ScrollView& view, const ui::IndexPath& ip) {
  const auto& dic = requestInfoDataDic(view);
  auto it = dic.find(ip.section);
  if (it == dic.end() || ip.row < 0) return;
  for (const auto& r : it->second)
    if (r->range().contains(uint64_t(ip.row))) r->removeDataAtIndex(uint64_t(ip.row) - r->range().location);
}

uint64_t countForSection(const ui::ScrollView& view, int64_t section) {
  const auto& dic = requestInfoDataDic(view);
  auto it = dic.find(section);
  if (it == dic.end()) return 0;
  const bool rolling = UIScrollView_RefreshControl::isRollingLoad(view);
  uint64_t count = 0;
  for (const auto& r : it->second) count += r->isPageable() && rolling ? r->totalCount() : r->responseData().size();
  return count;
}

void mappingData(const ui::ScrollView& view, const std::vector<fnd::Value>& rows, PagedRequestRecord& record) {
  record.mappingData(rows, record.startPosition() == 0 && !UIScrollView_RefreshControl::isRollingLoad(view));
}

void setTotalCount(ui::ScrollView& view, uint64_t total, const std::vector<fnd::Value>& rows,
                   const ListViewRequestInfoData& record) {
  const auto& dic = requestInfoDataDic(view);
  auto it = dic.find(record.section());
  if (it == dic.end()) return;
  for (const auto& r : it->second) {
    if (r->range() != record.range()) continue;
    r->setTotalCount(total);
    r->setStartPosition(record.startPosition());
    mappingData(view, rows, *r);
    return;
  }
}

void loadDataFromFile(ui::ScrollView& view) {
  for (const auto& [section, records] : requestInfoDataDic(view))
    for (const auto& r : records) r->loadDataFromFile();
  if (auto* table = dynamic_cast<ui::TableView*>(&view)) table->reloadData();
  else if (auto* collection = dynamic_cast<ui::CollectionView*>(&view)) collection->reloadData();
  else if (auto* reloadable = dynamic_cast<CMReloadableScrollView*>(&view)) reloadable->reloadData();
}

void saveDataIntoFile(const ui::ScrollView& view) {
  for (const auto& [section, records] : requestInfoDataDic(view))
    for (const auto& r : records) r->saveDataIntoFile();
}

void removeDiskData(const ui::ScrollView& view) {
  for (const auto& [section, records] : requestInfoDataDic(view))
    for (const auto& r : records) r->removeDataFromFile();
}

void onEndScroll(ui::ScrollView& view) { refreshCurrentVisibleRows(view, false); }

void cmScrollRefreshHeaderDidTriggerRefresh(ui::ScrollView& view, int64_t pullDirection) {
  if (!refreshTableViewReqDataDelegate(view)) return;
  UIScrollView_RefreshControl::setIsLoading(view, true);
  const int64_t loadType = pullDirection != 0 ? kLoadTypeNextPage : kLoadTypeRefresh;
  auto chosen = requstInfoForPullLoadType(view, loadType);
  if (!chosen.empty()) {
    reqDataWithRequestInfo(view, chosen, loadType);
    return;
  }
  // Nothing to ask for: no answer will end this loading, so it ends here (as on the list table),
  // or the view would refuse every later pull and its edge would spin on.
  UIScrollView_RefreshControl::setIsLoading(view, false);
  if (auto control = UIScrollView_RefreshControl::scrollRefreshControl(view))
    for (const auto& edge : control->edges()) edge->cmRefreshScrollViewDataSourceDidFinishedLoading(view);
}

}  // namespace yrk::UIScrollView_DataRequest

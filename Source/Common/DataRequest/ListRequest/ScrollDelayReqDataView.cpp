/*
 * Shows a table whose rows come from request records grouped by section, and decides which pages
 * to ask for. A timed or forced refresh hands the delegate a copy of every record, while the end
 * of a scroll hands over only pageable records with a visible row missing. The answer comes back
 * through setTotalCount, which finds the view's own record by section and range, stores the page
 * and reloads the table. dic_ owns the records together with pageable_, a list of the open-ended
 * ones among them, so setRequestInfoDataDic must run before any of this has an effect.
 */
#include "ScrollDelayReqDataView.h"

#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "UIScrollView+LoadingFunc.h"

namespace yrk {

// The three scroll events the view takes for itself.
class ScrollDelayReqDataView::ScrollEvents : public ui::TableViewDelegate {
 public:
  // Only the reference is stored, as the owner is still being constructed at this point.
  explicit ScrollEvents(ScrollDelayReqDataView& owner) : owner_(owner) {}
  // The table's pull-to-refresh and load-more views follow the offset and arm when pulled far
  // enough.
  void scrollViewDidScroll(ui::ScrollView& s) override { UIScrollView_LoadingFunc::loadingScrollViewDidScroll(s); }
  // A released, armed view begins loading. The platform marks the view decelerating only after
  // this call: the flag says it will.
  void scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) override {
    UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(s);
    // When the table will glide on, the check is left to scrollViewDidEndDecelerating, so one
    // flick asks for rows once.
    if (!willDecelerate && !s.isDragging() && !s.isDecelerating()) owner_.onEndScroll();
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override {
    // If a new drag has already begun, the end of that drag makes the check instead.
    if (!s.isDragging() && !s.isDecelerating()) owner_.onEndScroll();
  }

 private:
  ScrollDelayReqDataView& owner_;
};

std::shared_ptr<ScrollDelayReqDataView> ScrollDelayReqDataView::initWithFrame(const gfx::Rect& frame) {
  return std::make_shared<ScrollDelayReqDataView>(frame);
}

ScrollDelayReqDataView::ScrollDelayReqDataView(const gfx::Rect& frame)
    : ui::View(frame),
      tableView_(std::make_shared<ui::TableView>(gfx::Rect{0, 0, frame.size.width, frame.size.height})),
      interceptor_(std::make_shared<CMMethodInterceptor>()),
      scrollEvents_(std::make_shared<ScrollEvents>(*this)) {
  // Names the events that scrollEvents_ takes; the table itself sees only the interceptor as its
  // delegate.
  interceptor_->setIntercept(scrollEvents_, {std::string(CMMethodInterceptor::kDidScroll),
                                             std::string(CMMethodInterceptor::kDidEndDragging),
                                             std::string(CMMethodInterceptor::kDidEndDecelerating)});
  tableView_->setTableDelegate(interceptor_);
  tableView_->setSeparatorInset({0, 0, 0, 0});
  addSubview(tableView_);
}

void ScrollDelayReqDataView::layoutSubviews() {
  ui::View::layoutSubviews();
  tableView_->setFrame(bounds());
}

void ScrollDelayReqDataView::setRequestInfoDataDic(ScrollDelayInfoDataDic dic) {
  dic_ = std::move(dic);
  // pageable_ shares its records with dic_ and is rebuilt with it. A record is sorted in by the
  // range it has at this moment.
  pageable_.clear();
  for (const auto& [section, records] : dic_)
    for (const auto& r : records)
      if (r->isPageable()) pageable_.push_back(r);
}

bool ScrollDelayReqDataView::isNeedRefresh() const {
  if (tableView_->isDragging() || tableView_->isDecelerating()) return false;
  // Uses the same time base as lastReqTime_. With an interval of 30, a hand-over at 100 holds back
  // the next timed refresh until 110.
  const double now = fnd::Clock::wall() - fnd::Date::kReferenceDateOffset;
  return now - lastReqTime_ >= refreshInterval_ / 3;
}

void ScrollDelayReqDataView::refreshCurrentVisibleRows() {
  if (isNeedRefresh()) refreshVisibleRows();
}

void ScrollDelayReqDataView::forceRefreshCurrentVisibleRows() { refreshVisibleRows(); }

void ScrollDelayReqDataView::handOver(const std::vector<RequestInfoDataPtr>& records) {
  // The time is taken at hand-over, not when the answer arrives, so a slow answer does not bring
  // repeated timed requests.
  lastReqTime_ = fnd::Clock::wall() - fnd::Date::kReferenceDateOffset;
  if (auto d = dataDelegate_.lock()) d->refreshDataView(*this, records);
}

void ScrollDelayReqDataView::refreshVisibleRows() {
  handOver(requestInfoForNeedRefreshRows(visibleRangesOfIndexPaths(tableView_->indexPathsForVisibleRows())));
}

std::vector<RequestInfoDataPtr> ScrollDelayReqDataView::requestInfoForNeedRefreshRows(
    const CMVisibleRanges& visible) const {
  std::vector<RequestInfoDataPtr> list;
  for (const auto& [section, records] : dic_) {
    auto v = visible.find(section);
    for (const auto& r : records) {
      // Every record goes out as a copy, including those off screen or with a fixed range, which
      // keep start position 0. For a visible pageable record of page size 40 starting at row 0, a
      // first visible row of 50 gives start 40.
      auto copy = r->copy();
      if (r->isPageable() && v != visible.end() && r->range().overlaps(v->second))
        copy->setStartPosition(r->pageStartBefore(v->second.location));
      list.push_back(copy);
    }
  }
  return list;
}

std::vector<RequestInfoDataPtr> ScrollDelayReqDataView::requestInfoForForceRefreshWithVisibleRange(
    const CMVisibleRanges& visible) const {
  std::vector<RequestInfoDataPtr> list;
  for (const auto& r : pageable_) {
    auto v = visible.find(r->section());
    if (v == visible.end()) continue;
    std::optional<uint64_t> missing;
    // Cutting the range down to the visible rows keeps an open-ended record from being scanned
    // without end. With rows 0 to 39 held, 35 to 45 visible and page size 40, the first missing
    // row is 40 and the request starts at 30.
    if (!isDataNotExistAtRange(r->range().intersection(v->second), *r, &missing)) continue;
    auto copy = r->copy();
    copy->setStartPosition(r->pageStartBefore(*missing));
    list.push_back(copy);
  }
  return list;
}

void ScrollDelayReqDataView::onEndScroll() {
  auto list = requestInfoForForceRefreshWithVisibleRange(visibleRangesOfIndexPaths(tableView_->indexPathsForVisibleRows()));
  // With nothing missing there is no hand-over, so lastReqTime_ stays and the next timed refresh
  // is not put off.
  if (!list.empty()) handOver(list);
}

bool ScrollDelayReqDataView::isDataNotExistAtRange(CMRange range, const RequestInfoData& record,
                                                   std::optional<uint64_t>* position) {
  // Pages are stored under their rows' numbers (startPosition + i), so a row is looked up as it is.
  for (uint64_t row = range.location; row < range.end(); ++row) {
    if (record.dataAtIndex(row)) continue;
    // Written only when a row is missing, and then with the first such row; otherwise the caller's
    // value is left alone.
    if (position) *position = row;
    return true;
  }
  return false;
}

void ScrollDelayReqDataView::setTotalCount(uint64_t total, const std::vector<fnd::Value>& rows,
                                           const RequestInfoData& record) {
  auto it = dic_.find(record.section());
  if (it != dic_.end()) {
    for (const auto& r : it->second) {
      // The answer carries a copy of the request, so it is matched by range rather than by
      // pointer, and only the first match is filled.
      if (r->range() != record.range()) continue;
      r->setTotalCount(total);
      // Set before mappingData because a page's rows are keyed from the start position, and this
      // record may still hold that of an earlier page.
      r->setStartPosition(record.startPosition());
      mappingData(rows, *r);
      break;
    }
  }
  tableView_->reloadData();
}

fnd::Value ScrollDelayReqDataView::dataAtIndexPath(const ui::IndexPath& ip) const {
  auto it = dic_.find(ip.section);
  // A negative row is turned away before the cast to unsigned could make it a huge row number.
  if (it == dic_.end() || ip.row < 0) return {};
  for (const auto& r : it->second)
    if (r->range().contains(uint64_t(ip.row))) return r->dataAtIndex(uint64_t(ip.row) - r->range().location);
  return {};
}

std::vector<fnd::Value> ScrollDelayReqDataView::dataArrayAtIndexPath(const ui::IndexPath& ip) const {
  std::vector<fnd::Value> after;
  // Collects the unbroken run of rows around the given one: with data at 0, 1, 3, 4 and 5, asking
  // for 4 returns 3, 4 and 5. If the row itself has no data, the result is empty.
  for (int64_t row = ip.row;; ++row) {
    fnd::Value v = dataAtIndexPath({ip.section, row});
    if (!v) break;
    after.push_back(std::move(v));
  }
  if (after.empty()) return {};
  std::vector<fnd::Value> before;
  for (int64_t row = ip.row - 1; row >= 0; --row) {
    fnd::Value v = dataAtIndexPath({ip.section, row});
    if (!v) break;
    before.push_back(std::move(v));
  }
  // The earlier rows were gathered nearest first, so they are reversed to put the run in row
  // order.
  std::vector<fnd::Value> run(before.rbegin(), before.rend());
  run.insert(run.end(), after.begin(), after.end());
  return run;
}

void ScrollDelayReqDataView::removeDataAtIndexPath(const ui::IndexPath& ip) {
  auto it = dic_.find(ip.section);
  if (it == dic_.end() || ip.row < 0) return;
  // Only the records change here; the total and the table are left as they are.
  for (const auto& r : it->second)
    if (r->range().contains(uint64_t(ip.row))) r->removeDataAtIndex(uint64_t(ip.row) - r->range().location);
}

uint64_t ScrollDelayReqDataView::countForSection(int64_t section) const {
  auto it = dic_.find(section);
  if (it == dic_.end()) return 0;
  uint64_t count = 0;
  // A pageable record counts by the server's total, so that rows not yet received have a place in
  // the table; a fixed range counts the rows it holds. A total of 200 and a fixed range holding 5
  // rows make 205.
  for (const auto& r : it->second) count += r->isPageable() ? r->totalCount() : r->responseData().size();
  return count;
}

void ScrollDelayReqDataView::loadDataFromFile() {
  // File names come from the request values, so the dictionary must be set first; the table
  // reloads once, after all records are read.
  for (const auto& [section, records] : dic_)
    for (const auto& r : records) r->loadDataFromFile();
  tableView_->reloadData();
}

void ScrollDelayReqDataView::saveDataIntoFile() const {
  // A save that returns false does not stop the records after it.
  for (const auto& [section, records] : dic_)
    for (const auto& r : records) r->saveDataIntoFile();
}

void ScrollDelayReqDataView::removeDiskData() const {
  // Only the files go; rows already in memory stay on show.
  for (const auto& [section, records] : dic_)
    for (const auto& r : records) r->removeDiskDataWithFileManager();
}

}  // namespace yrk

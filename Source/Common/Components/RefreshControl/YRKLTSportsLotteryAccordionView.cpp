/*
 * Keeps a list of open rows per section and answers every question of the table from it. A row
 * cell changes its own tag and reports it to accordionCell, which updates the records first and
 * then tells the table to insert, delete or reload; the table comes back through the data source
 * methods, which translate table rows to model rows. The order matters, since the row count is
 * computed from the records and has to agree with each change announced to the table. Nothing is
 * shown until wireTable has connected the table to the view, which initWithFrame and makeAccordion
 * do.
 */
#include "YRKLTSportsLotteryAccordionView.h"

#include <algorithm>
#include <cmath>

#include "CMScrollRefreshControl.h"
#include "UIKit/ImageView.h"

namespace yrk {

namespace NSIndexPath_ToString {
std::string toString(const ui::IndexPath& ip) { return std::to_string(ip.section) + "-" + std::to_string(ip.row); }
}  // namespace NSIndexPath_ToString

std::shared_ptr<RowTag> RowTag::rowTagWithRow(int64_t row, int64_t tag) { return std::make_shared<RowTag>(row, tag); }

std::string RowTag::description() const { return "[" + std::to_string(row_) + "," + std::to_string(tag_) + "]"; }

// ---- cells

void YRKLTSportsLotteryAccordionCell::setExpandWithTag(int64_t tag) {
  const int64_t old = expandTag_;
  if (tag == 0 && old == 0) return;
  // For a cell open with tag 2: asking for 2 gives 0, asking for 1 gives 1, and asking for 0 gives
  // 0. The early return above has already taken the case of 0 on a closed cell.
  expandTag_ = tag == old ? 0 : tag;
  if (auto d = accordionDelegate()) d->accordionCell(*this, expandTag_, old);
  expandTagChanged();
}

void YRKLTSportsLotteryAccordionCell::setExpand() {
  // Only tag 1 counts as already done. A cell open with tag 2 is switched to 1 and reported as (1,
  // 2), whereas toggle on a cell at 1 would close it.
  if (expandTag_ == 1) return;
  const int64_t old = expandTag_;
  expandTag_ = 1;
  if (auto d = accordionDelegate()) d->accordionCell(*this, 1, old);
  expandTagChanged();
}

void YRKLTSportsLotteryAccordionCell::setCollapse() {
  // Without this check a closed cell would report (0, 0), and the accordion would take it as a
  // closing and delete a table row that is not an expansion row.
  if (expandTag_ == 0) return;
  const int64_t old = expandTag_;
  expandTag_ = 0;
  if (auto d = accordionDelegate()) d->accordionCell(*this, 0, old);
  expandTagChanged();
}

void YRKLTSportsLotteryAccordionCell::doWithNoExpand() {
  if (auto d = accordionDelegate()) d->accordionCellDoWithNoExpand(*this);
}

void YRKLTSportsLotteryExpandCell::setAccordionCellRefresh() {
  // The delegate is held weakly, so a cell that outlives its accordion does nothing here.
  if (auto d = expandDelegate()) d->expandCellSetAccordionCellRefresh(*this);
}

void YRKLTSportsLotteryExpandCell::setAccordionCellRevert() {
  if (auto d = expandDelegate()) d->expandCellSetAccordionCellRevert(*this);
}

// ---- the pull-down refresh goes to the delegate

class YRKLTSportsLotteryAccordionView::Refresh : public CMRefreshTableViewDelegate {
 public:
  // A bare reference, because the view owns this object through refresh_; a shared pointer back
  // would make a cycle that keeps both alive.
  explicit Refresh(YRKLTSportsLotteryAccordionView& view) : view_(view) {}
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) override {
    auto d = view_.delegate();
    // Declines when there is no delegate to load the data, when loadType is true, and when pulling
    // at the head is off. Hiding the strip alone does not stop a pull, so the flag is checked here
    // too.
    if (!d || loadType || !view_.enableHeaderPull()) return false;
    d->refreshTableViewDidStartRefreshing(view_);
    return true;
  }

 private:
  YRKLTSportsLotteryAccordionView& view_;
};

// ---- the view

std::shared_ptr<YRKLTSportsLotteryAccordionView> YRKLTSportsLotteryAccordionView::initWithFrame(const gfx::Rect& frame) {
  // Two steps, because the table needs a shared pointer to the view as its data source and a
  // constructor cannot hand one out yet.
  auto view = std::make_shared<YRKLTSportsLotteryAccordionView>(frame);
  wireTable(view);
  return view;
}

void YRKLTSportsLotteryAccordionView::wireTable(const std::shared_ptr<YRKLTSportsLotteryAccordionView>& view) {
  view->tableView_->setDataSource(view);
  // The three operations named here go to the view itself; the interceptor's receiver, set in
  // setDelegate, is the user's delegate.
  view->methodInterceptor_->setIntercept(view, {"heightForRowAtIndexPath", std::string(CMMethodInterceptor::kDidScroll),
                                                std::string(CMMethodInterceptor::kDidEndDragging)});
  view->tableView_->setTableDelegate(view->methodInterceptor_);
}

void YRKLTSportsLotteryAccordionView::setEnableHeaderPull(bool on) {
  enableHeaderPull_ = on;
  if (const auto& header = tableView_->scrollControl()->refreshHeader())
    if (auto strip = header->headerView()) strip->setHidden(!on);
}

YRKLTSportsLotteryAccordionView::YRKLTSportsLotteryAccordionView(const gfx::Rect& frame)
    : ui::View(frame),
      tableView_(CMTableView::initWithFramePullDirection({0, 0, frame.width(), frame.height()},
                                                          CMScrollRefreshControl::kPullTop)),
      methodInterceptor_(std::make_shared<CMMethodInterceptor>()),
      refresh_(std::make_shared<Refresh>(*this)) {
  tableView_->setAllowsSelection(false);
  tableView_->setShowsHorizontalScrollIndicator(false);
  tableView_->setPagingEnabled(false);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRefreshTableViewDelegate(refresh_);
  tableView_->scrollControl()->useLotteryArrowImages();
  addSubview(tableView_);
}

YRKLTSportsLotteryAccordionView::~YRKLTSportsLotteryAccordionView() = default;

void YRKLTSportsLotteryAccordionView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (tableView_) tableView_->setFrame(bounds());
}

void YRKLTSportsLotteryAccordionView::setDelegate(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& d) {
  // Passing null while no delegate is alive also ends here, since an expired weak pointer locks to
  // null.
  if (d == delegate_.lock()) return;
  delegate_ = d;
  methodInterceptor_->setReceiver(d);
  // The interceptor stays the same object, but it is handed to the table again now that its
  // receiver has changed.
  tableView_->setTableDelegate(methodInterceptor_);
}

// ---- records

std::string YRKLTSportsLotteryAccordionView::sectionKey(int64_t section) { return std::to_string(section); }

// Null stands for a section never opened and for one whose list has been emptied, so callers may
// use front() and back() without a check. The pointer leads into the map and is dead once the
// section's entry is erased or the map cleared.
const std::vector<RowTagPtr>* YRKLTSportsLotteryAccordionView::records(int64_t section) const {
  auto it = expandCells_.find(sectionKey(section));
  return it == expandCells_.end() || it->second.empty() ? nullptr : &it->second;
}

void YRKLTSportsLotteryAccordionView::addRowTag(int64_t section, const RowTagPtr& tag) {
  auto& list = expandCells_[sectionKey(section)];
  list.push_back(tag);
  // The order by model row is what the row arithmetic rests on: a record's position k in the list
  // is the number of expansion rows above its own. Nothing here looks for a duplicate.
  std::stable_sort(list.begin(), list.end(), [](const RowTagPtr& a, const RowTagPtr& b) { return a->row() < b->row(); });
}

void YRKLTSportsLotteryAccordionView::removeRowTag(const ui::IndexPath& mip) {
  auto it = expandCells_.find(sectionKey(mip.section));
  if (it == expandCells_.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [&mip](const RowTagPtr& r) { return r->row() == mip.row; });
  // An emptied list stays in the map; records() treats it like a missing one.
  if (found != list.end()) list.erase(found);
}

void YRKLTSportsLotteryAccordionView::setDefaultExpand(const ui::IndexPath& mip) {
  // A row recorded twice would get two expansion rows and shift every row below it.
  if (auto record = getRowTagAtModelIndexPath(mip)) record->setTag(1);
  else addRowTag(mip.section, RowTag::rowTagWithRow(mip.row, 1));
}

void YRKLTSportsLotteryAccordionView::clearExpandCells() { expandCells_.clear(); }

std::vector<ui::IndexPath> YRKLTSportsLotteryAccordionView::allExpandCells() const {
  // The keys are text, so the map has section "10" before "2". Going through a map keyed by number
  // gives the sections in their real order.
  std::map<int64_t, const std::vector<RowTagPtr>*> bySection;
  for (const auto& [key, list] : expandCells_) bySection[std::stoll(key)] = &list;
  std::vector<ui::IndexPath> out;
  // With model rows 1 and 4 open, the expansion rows are table rows 1 + 0 + 1 = 2 and 4 + 1 + 1 =
  // 6.
  for (const auto& [section, list] : bySection)
    for (size_t k = 0; k < list->size(); ++k) out.emplace_back(section, (*list)[k]->row() + int64_t(k) + 1);
  return out;
}

// ---- row arithmetic

int64_t YRKLTSportsLotteryAccordionView::numberOfTableRowsInSection(int64_t section) {
  auto ds = dataSource();
  const int64_t rows = ds ? ds->accordionViewNumberOfRowsInSection(*this, section) : 0;
  // Returns before the records are counted, so a section whose data has gone does not show
  // expansion rows with no row above them.
  if (rows <= 0) return 0;
  const auto* list = records(section);
  return rows + (list ? int64_t(list->size()) : 0);
}

ui::IndexPath YRKLTSportsLotteryAccordionView::expandIndexPathFromModelIndexPath(const ui::IndexPath& mip) const {
  // Only open rows above this one push it down, so the result is the same whether or not the row
  // itself is open. With 1 and 4 open, model row 4 gives 6, and closed model row 3 gives 5, the
  // place its expansion row would take.
  int64_t before = 0;
  if (const auto* list = records(mip.section))
    for (const auto& r : *list)
      if (r->row() < mip.row) ++before;
  return {mip.section, mip.row + 1 + before};
}

ui::IndexPath YRKLTSportsLotteryAccordionView::modelIndexPathFromIndexPath(const ui::IndexPath& ip) const {
  const auto* list = records(ip.section);
  const int64_t t = ip.row;
  // Rows up to and including the first open one have nothing inserted above them, so both
  // numberings agree.
  if (!list || t <= list->front()->row()) return ip;
  const auto n = int64_t(list->size());
  const int64_t last = list->back()->row();
  if (t == last + n) return {ip.section, last};
  if (t > last + n) return {ip.section, t - n};
  // With 1 and 4 open, table row 4 passes the expansion at 2 and stops before the one at 6 with k
  // = 1, which gives model row 3. Here t is below last + n, the expansion row of the final k, so
  // the loop finds an answer for every t that gets this far.
  for (int64_t k = 0; k < n; ++k) {
    const int64_t expansion = (*list)[size_t(k)]->row() + k + 1;
    if (t == expansion) return {ip.section, (*list)[size_t(k)]->row()};
    if (t < expansion) return {ip.section, t - k};
  }
  return {ip.section, t - n};
}

// Null means an ordinary row, and that is how the cell and height methods tell the two kinds
// apart.
RowTagPtr YRKLTSportsLotteryAccordionView::getRowTagAtIndexPath(const ui::IndexPath& ip) const {
  if (const auto* list = records(ip.section))
    for (size_t k = 0; k < list->size(); ++k)
      if ((*list)[k]->row() + int64_t(k) + 1 == ip.row) return (*list)[k];
  return nullptr;
}

RowTagPtr YRKLTSportsLotteryAccordionView::getRowTagAtModelIndexPath(const ui::IndexPath& mip) const {
  if (const auto* list = records(mip.section))
    for (const auto& r : *list)
      if (r->row() == mip.row) return r;
  return nullptr;
}

// ---- table data source and delegate

int64_t YRKLTSportsLotteryAccordionView::numberOfSectionsInTableView(ui::TableView&) {
  auto ds = dataSource();
  return ds ? ds->numberOfSectionsInAccordionView(*this) : 0;
}

int64_t YRKLTSportsLotteryAccordionView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return numberOfTableRowsInSection(section);
}

ui::TableViewCellPtr YRKLTSportsLotteryAccordionView::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto ds = dataSource();
  if (!ds) return std::make_shared<ui::TableViewCell>();
  auto self = sharedAs<YRKLTSportsLotteryAccordionView>();
  // This test has to come first: modelIndexPathFromIndexPath maps an expansion row to the row that
  // owns it, so its result cannot tell the two apart.
  if (auto record = getRowTagAtIndexPath(ip)) {
    auto cell = ds->accordionViewExpandRowAtIndexPathModelIndexPathWithTag(*this, ip, {ip.section, record->row()},
                                                                           record->tag());
    if (!cell) return std::make_shared<ui::TableViewCell>();
    cell->setExpandDelegate(self);
    return cell;
  }
  const ui::IndexPath mip = modelIndexPathFromIndexPath(ip);
  auto cell = ds->accordionViewCellForRowAtIndexPathModelIndexPath(*this, ip, mip);
  if (!cell) return std::make_shared<ui::TableViewCell>();
  cell->setModelIndexPath(mip);
  auto record = getRowTagAtModelIndexPath(mip);
  // Uses the silent setter, since a reporting one would send the table a row change while it is
  // asking for this cell. Setting 0 as well clears the tag of a reused cell.
  cell->setExpandTag(record ? record->tag() : 0);
  cell->setAccordionDelegate(self);
  return cell;
}

std::optional<double> YRKLTSportsLotteryAccordionView::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  auto ds = dataSource();
  if (!ds) return std::nullopt;
  if (auto record = getRowTagAtIndexPath(ip))
    return double(ds->accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(
        *this, ip, {ip.section, record->row()}, record->tag()));
  return double(ds->accordionViewHeightForRowAtModelIndexPathIsRefresh(*this, modelIndexPathFromIndexPath(ip), false));
}

// ---- opening, switching and closing

void YRKLTSportsLotteryAccordionView::accordionCell(YRKLTSportsLotteryAccordionCell& cell, int64_t a, int64_t b) {
  // The delegate hears of the change before the records and the table are altered, so what it
  // reads from the view here is still the old state.
  if (auto d = delegate()) d->accordionViewRefreshCellWithTag(*this, cell, a);
  const ui::IndexPath m = cell.modelIndexPath();
  ui::IndexPath e = expandIndexPathFromModelIndexPath(m);
  const ui::IndexPath c{e.section, e.row - 1};
  auto& table = *tableView_;
  if (a == 0) {
    // The record goes before the row, so the count the table asks for is already one less. e stays
    // right, because it depends only on the open rows above m.
    removeRowTag(m);
    table.deleteRowsAtIndexPaths({e});
  } else if (b != 0) {
    // Switching tags leaves the number of rows alone; the reload asks for the expansion cell
    // again, now with the new tag.
    if (auto record = getRowTagAtModelIndexPath(m)) record->setTag(a);
    table.reloadRowsAtIndexPaths({e});
  } else {
    std::vector<ui::IndexPath> closed;
    if (isSingleExpand_) {
      // The paths are collected before the records are cleared, because they are computed from
      // them. e is then worked out again: opening model row 4 while 1 is open gave 6, and with
      // nothing open it is 5.
      closed = allExpandCells();
      clearExpandCells();
      e = expandIndexPathFromModelIndexPath(m);
      auto last = lastExpandAccordion_.lock();
      // The silent setter closes the earlier cell's look without a second report. If it is the
      // same cell object, reused for another row, it already carries the new tag and must keep it.
      if (last && last.get() != &cell) last->setExpandTag(0);
    }
    // The batch's deletions name rows as they stood before it, its insertions as they stand
    // after it: the old expansion rows go first, then the new one comes in.
    if (!closed.empty()) {
      ui::View::performWithoutAnimation([&table, &closed] { table.deleteRowsAtIndexPaths(closed); });
    }
    // Recorded after the deletions, whose row count must not include the new row, and before the
    // insertion, whose count must.
    addRowTag(m.section, RowTag::rowTagWithRow(m.row, a));
    table.insertRowsAtIndexPaths({e});
    // Kept as a weak pointer, so the view does not hold on to a cell the table has let go.
    lastExpandAccordion_ = std::dynamic_pointer_cast<YRKLTSportsLotteryAccordionCell>(cell.shared_from_this());
  }
  keepInView(c, cell);
}

void YRKLTSportsLotteryAccordionView::keepInView(const ui::IndexPath& c, const ui::TableViewCell& cell) {
  auto& table = *tableView_;
  // Settles the inserted and deleted rows first, so that the frames and rectangles read below are
  // the new ones.
  table.layoutIfNeeded();
  if (c.row < 0 || c.row >= table.numberOfRowsInSection(c.section)) return;
  const double bottomEdge = table.contentOffset().y + table.frame().height();
  const double cellBottom = cell.frame().maxY(), cellTop = cell.frame().y();
  const double h = std::trunc(table.rectForRowAtIndexPath(c).height());
  // True when less than about one more row of the same height fits below the cell. With the
  // visible bottom at 400 and a row height of 56, a cell ending at 343 scrolls (400 <= 400) and
  // one ending at 342 does not (400 > 399).
  if (bottomEdge <= h + cellBottom + 1) {
    if (c.row + 1 < table.numberOfRowsInSection(c.section))
      table.scrollToRowAtIndexPath({c.section, c.row + 1}, ui::TableViewScrollPosition::Bottom, true);
    else
      table.scrollToRowAtIndexPath(c, ui::TableViewScrollPosition::Top, true);
  } else if (table.contentOffset().y >= cellTop) {
    // Equality counts, so a cell sitting exactly at the top edge also takes this path.
    table.scrollToRowAtIndexPath(c, ui::TableViewScrollPosition::Top, true);
  }
}

std::optional<ui::IndexPath> YRKLTSportsLotteryAccordionView::indexPathOfCell(const ui::TableViewCell& cell) {
  // Compares cell objects by address among the visible rows; a cell that has scrolled out or left
  // the table gives no path.
  for (const auto& ip : tableView_->indexPathsForVisibleRows())
    if (tableView_->cellForRowAtIndexPath(ip).get() == &cell) return ip;
  return std::nullopt;
}

void YRKLTSportsLotteryAccordionView::accordionCellDoWithNoExpand(YRKLTSportsLotteryAccordionCell& cell) {
  auto d = delegate();
  if (!d) return;
  const auto ip = indexPathOfCell(cell);
  // A cell that is not visible is reported at table path 0-0. The model path comes from the cell
  // itself and does not depend on visibility.
  d->accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(*this, cell, ip.value_or(ui::IndexPath(0, 0)),
                                                              cell.modelIndexPath());
}

void YRKLTSportsLotteryAccordionView::expandCellSetAccordionCellRefresh(YRKLTSportsLotteryExpandCell& cell) {
  const auto ip = indexPathOfCell(cell);
  // An expansion row is at table row 1 or later, and the row that owns it is directly above, hence
  // row - 1 below.
  if (!ip || ip->row < 1) return;
  ui::View::performWithoutAnimation([this, &ip] { tableView_->reloadRowsAtIndexPaths({{ip->section, ip->row - 1}}); });
}

void YRKLTSportsLotteryAccordionView::expandCellSetAccordionCellRevert(YRKLTSportsLotteryExpandCell& cell) {
  const auto ip = indexPathOfCell(cell);
  if (!ip || ip->row < 1) return;
  // Both paths are taken before the reload, which may replace the very cell that made the call.
  // Unlike the refresh above, this reloads the expansion row together with its owner.
  const ui::IndexPath row{ip->section, ip->row - 1}, expansion = *ip;
  ui::View::performWithoutAnimation([this, row, expansion] { tableView_->reloadRowsAtIndexPaths({row, expansion}); });
}

}  // namespace yrk

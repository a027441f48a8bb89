/*
 * Shows rows from a data source in a scroll view, with cells only for the rows in sight.
 * rebuildGeometry asks for counts, heights and headers and stores their positions in sections_;
 * tile turns these into cells, taking used ones from pools_, and runs on layout, on scrolling and
 * before most queries. visible_ and selected_ are keyed by index path, so row updates build a map
 * from new places to old ones and applyRowMap rekeys both. touchesBegan decides what a touch on a
 * row means, and the later touch methods act on that choice. The data source must already have
 * changed when a row update is called.
 */
#include "UIKit/TableView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/Base.h"
#include "UIKit/Event.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Label.h"

namespace ui {

TableView::TableView(const gfx::Rect& frame, TableViewStyle style)
    : ScrollView(frame),
      style_(style),
      sectionHeaderHeight_(style == TableViewStyle::Grouped ? 28 : 22),
      sectionFooterHeight_(style == TableViewStyle::Grouped ? 28 : 22) {
  setAlwaysBounceVertical(true);
}

TableView::~TableView() = default;

void TableView::setTableDelegate(const std::shared_ptr<TableViewDelegate>& d) {
  tableDelegate_ = d;
  // The same object also becomes the scroll view's delegate, so it hears about scrolling too.
  setDelegate(d);
}

void TableView::setTableHeaderView(ViewPtr v) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(v);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  // Before the first load there is no geometry to correct; the first tile will count this view in.
  if (loaded_) {
    rebuildGeometry();
    tile();
  }
}

void TableView::setTableFooterView(ViewPtr v) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(v);
  if (tableFooterView_) addSubview(tableFooterView_);
  if (loaded_) {
    rebuildGeometry();
    tile();
  }
}

// ---- cells

void TableView::registerCellClass(const std::string& identifier, std::function<TableViewCellPtr()> factory) {
  factories_[identifier] = std::move(factory);
}

TableViewCellPtr TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  auto it = pools_.find(identifier);
  // Null when nothing is pooled under this identifier; the caller then makes a cell.
  if (it == pools_.end() || it->second.empty()) return nullptr;
  TableViewCellPtr cell = std::move(it->second.back());
  it->second.pop_back();
  cell->prepareForReuse();
  return cell;
}

TableViewCellPtr TableView::dequeueReusableCellWithIdentifierForIndexPath(const std::string& identifier,
                                                                          const IndexPath&) {
  // Tries a pooled cell first, then the registered factory. A missing factory, or one that gives
  // null, ends in the plain cell below, so the caller never gets null.
  if (auto cell = dequeueReusableCellWithIdentifier(identifier)) return cell;
  auto f = factories_.find(identifier);
  if (f != factories_.end() && f->second) {
    if (auto cell = f->second()) return cell;
  }
  reportError("table view: no cell class registered for the reuse identifier; using a plain cell");
  return std::make_shared<TableViewCell>(TableViewCellStyle::Default, identifier);
}

TableViewCellPtr TableView::cellForRowAtIndexPath(const IndexPath& ip) {
  // Brings visible_ up to date with the offset first; a row out of sight then gives null. During a
  // tile pass this call returns at once, so a data source asking from inside cellForRowAtIndexPath
  // sees the cells made so far.
  tile();
  auto it = visible_.find(ip);
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<TableViewCellPtr> TableView::visibleCells() {
  tile();
  std::vector<TableViewCellPtr> out;
  for (auto& [ip, cell] : visible_) out.push_back(cell);
  return out;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
  tile();
  std::vector<IndexPath> out;
  // visible_ is an ordered map, so the rows come out from top to bottom.
  for (auto& [ip, cell] : visible_) out.push_back(ip);
  return out;
}

ViewPtr TableView::headerViewForSection(int64_t section) const {
  // The view is returned even while it is scrolled out of sight; its superview tells whether it is
  // showing.
  return section >= 0 && section < numberOfSections() ? sections_[size_t(section)].header : nullptr;
}

ViewPtr TableView::footerViewForSection(int64_t section) const {
  return section >= 0 && section < numberOfSections() ? sections_[size_t(section)].footer : nullptr;
}

void TableView::recycle(const TableViewCellPtr& cell) {
  cell->removeFromSuperview();
  // A cell without an identifier is let go instead of pooled. The entry in visible_ is left to the
  // caller, who must erase or replace it, or the same cell would serve two rows.
  if (!cell->reuseIdentifier().empty()) pools_[cell->reuseIdentifier()].push_back(cell);
}

// ---- geometry

ViewPtr TableView::titleView(const std::string& title) const {
  auto label = std::make_shared<Label>();
  label->setText(title);
  label->setTextColor(gfx::Color::fromRGBHex(0x6D6D72));
  // A plain header can float over rows, so it needs a solid background to hide them.
  if (style_ == TableViewStyle::Plain) label->setBackgroundColor(gfx::Color::fromRGBHex(0xF7F7F7));
  return label;
}

// Stacks everything from the top down, with y as the running edge. With a table header of 50, a
// section header of 28 and three rows of 44, the section header sits at 50, the rows at 78, 122
// and 166, and the section footer at 210. Each row's height is asked for here, shown or not.
void TableView::rebuildGeometry() {
  auto ds = dataSource();
  auto d = tableDelegate();
  // The sections hold the old header and footer views; they must leave the table before the list
  // is cleared, or they would stay on screen with nothing tracking them.
  for (auto& s : sections_) {
    if (s.header) s.header->removeFromSuperview();
    if (s.footer) s.footer->removeFromSuperview();
  }
  sections_.clear();
  double y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
  const int64_t n = ds ? std::max<int64_t>(0, ds->numberOfSectionsInTableView(*this)) : 0;
  for (int64_t s = 0; s < n; ++s) {
    Section sec;
    sec.header = d ? d->viewForHeaderInSection(*this, s) : nullptr;
    const auto title = ds->titleForHeaderInSection(*this, s);
    if (!sec.header && title) sec.header = titleView(*title);
    auto hh = d ? d->heightForHeaderInSection(*this, s) : std::nullopt;
    // A height from the delegate wins, even with no view, which leaves an empty gap. Without one,
    // the default height counts only if there is a header to show.
    sec.headerH = hh ? std::max(0.0, *hh) : (sec.header ? sectionHeaderHeight_ : 0);
    sec.headerY = y;
    y += sec.headerH;
    const int64_t rows = std::max<int64_t>(0, ds->numberOfRowsInSection(*this, s));
    for (int64_t r = 0; r < rows; ++r) {
      auto h = d ? d->heightForRowAtIndexPath(*this, IndexPath(s, r)) : std::nullopt;
      sec.rowY.push_back(y);
      sec.rowH.push_back(h ? std::max(0.0, *h) : rowHeight_);
      y += sec.rowH.back();
    }
    sec.footer = d ? d->viewForFooterInSection(*this, s) : nullptr;
    const auto footerTitle = ds->titleForFooterInSection(*this, s);
    if (!sec.footer && footerTitle) sec.footer = titleView(*footerTitle);
    auto fh = d ? d->heightForFooterInSection(*this, s) : std::nullopt;
    sec.footerH = fh ? std::max(0.0, *fh) : (sec.footer ? sectionFooterHeight_ : 0);
    sec.footerY = y;
    y += sec.footerH;
    sections_.push_back(std::move(sec));
  }
  if (tableFooterView_) {
    gfx::Rect f = tableFooterView_->frame();
    // The footer view's place depends on the sum of all rows, so it is set here and not in tile.
    tableFooterView_->setFrame({0, y, bounds().width(), f.height()});
    y += f.height();
  }
  // Changing the size or offset can call back into tile, which must not run on half-updated state.
  // The old value is put back rather than false, because tile itself calls this method on first
  // load.
  const bool wasTiling = tiling_;
  tiling_ = true;
  setContentSize({bounds().width(), y});
  // Content that became shorter can leave the offset past its end: if the maximum falls to 50, an
  // offset of 120 becomes 50. While a finger or an animation drives the offset it is left alone.
  if (!isTracking() && !isDecelerating() && !isScrollAnimating()) {
    gfx::Point o = contentOffset(), hi = maximumContentOffset(), lo = minimumContentOffset();
    gfx::Point c{std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
    if (c != o) setContentOffset(c);
  }
  tiling_ = wasTiling;
}

void TableView::tile() {
  // Setting frames or calling the data source below can lead back here; the nested call returns
  // and the outer pass finishes the work.
  if (tiling_) return;
  tiling_ = true;
  if (!loaded_) {
    loaded_ = true;
    rebuildGeometry();
  }
  auto ds = dataSource();
  auto d = tableDelegate();
  const gfx::Rect view = bounds();
  const double width = view.width();
  std::set<IndexPath> want;
  for (size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    for (size_t r = 0; r < sec.rowY.size(); ++r) {
      // A row of height 0 within the shown range gets its cell too: pages make a row's view
      // there before the row opens.
      const double y = sec.rowY[r], bottom = y + sec.rowH[r];
      // Rows that only touch an edge do not count: with 100 to 500 in view, a row from 56 to 100
      // is out and one from 57 to 101 is in.
      if (y < view.maxY() && (bottom > view.minY() || (sec.rowH[r] <= 0 && y >= view.minY())))
        want.insert(IndexPath(int64_t(s), int64_t(r)));
    }
  }
  // Cells that left the view go to the pools before new rows are filled, so the data source can
  // reuse them in this same pass.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (want.count(it->first)) {
      ++it;
    } else {
      recycle(it->second);
      it = visible_.erase(it);
    }
  }
  for (const IndexPath& ip : want) {
    const Section& sec = sections_[size_t(ip.section)];
    const gfx::Rect frame{0, sec.rowY[size_t(ip.row)], width, sec.rowH[size_t(ip.row)]};
    auto found = visible_.find(ip);
    if (found != visible_.end()) {
      // A cell already showing only gets its frame again; the data source is not asked to refill
      // it. This also sends a row dragged by its grip back to its own place.
      found->second->setFrame(frame);
      continue;
    }
    TableViewCellPtr cell = ds ? ds->cellForRowAtIndexPath(*this, ip) : nullptr;
    if (!cell) {
      reportError("table view: the data source gave no cell; showing an empty one");
      cell = std::make_shared<TableViewCell>();
    }
    visible_[ip] = cell;
    // At the back, so a new row does not cover headers or a row being dragged.
    insertSubviewAtIndex(cell, 0);
    cell->setFrame(frame);
    // Selection lives in selected_, not in the cell, so a reused cell must be told its state and a
    // row that scrolls back in looks selected again.
    cell->setSelected(selected_.count(ip) > 0, false);
    configureCell(*cell, ip);
    // Comes last, so the delegate can override what was set above.
    if (d) d->willDisplayCell(*this, *cell, ip);
  }
  // Plain headers stick below the top edge of what shows, inside their own section.
  const double top = contentOffset().y + contentInset().top;
  std::vector<const View*> shownHeaders;
  for (const Section& sec : sections_) {
    auto place = [&](const ViewPtr& v, double y, double h) {
      if (!v) return;
      // A header of height 0, or one outside the view, is taken out of the table, not just moved.
      if (h > 0 && y < view.maxY() && y + h > view.minY()) {
        if (v->superview().get() != this) addSubview(v);
        v->setFrame({0, y, width, h});
      } else if (v->superview().get() == this) {
        v->removeFromSuperview();
      }
    };
    double headerY = sec.headerY;
    // With a section ending at 292 and a header of 28, the header can go no lower than 264: top
    // 100 gives 100, top 280 gives 264, so the next section seems to push it up. The outer max
    // keeps it from rising above its natural place.
    if (style_ == TableViewStyle::Plain) headerY = std::max(sec.headerY, std::min(top, sec.footerY + sec.footerH - sec.headerH));
    place(sec.header, headerY, sec.headerH);
    place(sec.footer, sec.footerY, sec.footerH);
    if (sec.header && sec.header->superview().get() == this) shownHeaders.push_back(sec.header.get());
  }
  // Headers above the rows (reordering only when needed: a move marks the table for layout).
  const std::vector<ViewPtr> subs = subviews();
  // Later subviews draw on top, so the shown headers must be the last entries, in section order.
  bool onTop = subs.size() >= shownHeaders.size();
  for (size_t i = 0; onTop && i < shownHeaders.size(); ++i)
    onTop = subs[subs.size() - shownHeaders.size() + i].get() == shownHeaders[i];
  if (!onTop)
    for (const View* h : shownHeaders) bringSubviewToFront(h);
  if (tableHeaderView_) tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().height()});
  tiling_ = false;
}

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  // A new width, as after a rotation, changes the content width but not the row positions, so no
  // rebuild is needed; tile then widens the cells.
  if (loaded_ && contentSize().width != bounds().width()) setContentSize({bounds().width(), contentSize().height});
  tile();
}

void TableView::contentOffsetDidChange() { tile(); }

int64_t TableView::numberOfRowsInSection(int64_t section) const {
  // Answers from the stored geometry, not the data source, so between a change of the data and the
  // matching update call it still gives the old count.
  return section >= 0 && section < numberOfSections() ? int64_t(sections_[size_t(section)].rowY.size()) : 0;
}

bool TableView::validIndexPath(const IndexPath& ip) const {
  return ip.section >= 0 && ip.section < numberOfSections() && ip.row >= 0 && ip.row < numberOfRowsInSection(ip.section);
}

gfx::Rect TableView::rectForRowAtIndexPath(const IndexPath& ip) const {
  // A row that does not exist gives the null rect, which callers test with isNull.
  if (!validIndexPath(ip)) return gfx::Rect::null();
  const Section& sec = sections_[size_t(ip.section)];
  return {0, sec.rowY[size_t(ip.row)], bounds().width(), sec.rowH[size_t(ip.row)]};
}

gfx::Rect TableView::rectForSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return gfx::Rect::null();
  const Section& sec = sections_[size_t(section)];
  return {0, sec.headerY, bounds().width(), sec.footerY + sec.footerH - sec.headerY};
}

gfx::Rect TableView::rectForHeaderInSection(int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return gfx::Rect::null();
  const Section& sec = sections_[size_t(section)];
  return {0, sec.headerY, bounds().width(), sec.headerH};
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(gfx::Point p) const {
  // Points on headers, on footers or beside the rows give no row. A shared edge belongs to the
  // lower row, and a row of height 0 is never hit.
  if (p.x < 0 || p.x >= bounds().width()) return std::nullopt;
  for (size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    for (size_t r = 0; r < sec.rowY.size(); ++r)
      if (p.y >= sec.rowY[r] && p.y < sec.rowY[r] + sec.rowH[r]) return IndexPath(int64_t(s), int64_t(r));
  }
  return std::nullopt;
}

void TableView::scrollToRowAtIndexPath(const IndexPath& ip, TableViewScrollPosition position, bool animated) {
  tile();
  const gfx::Rect r = rectForRowAtIndexPath(ip);
  if (r.isNull()) return;
  // Without a wanted position, scrolls just far enough to bring the row into view.
  if (position == TableViewScrollPosition::None) return scrollRectToVisible(r, animated);
  const double h = bounds().height();
  // For a row from 440 to 484 in a table 400 high, Top gives 440, Middle 462 - 200 = 262 and
  // Bottom 84, before the limits below.
  double y = position == TableViewScrollPosition::Top      ? r.minY()
             : position == TableViewScrollPosition::Middle ? r.midY() - h / 2
                                                           : r.maxY() - h;
  y = std::clamp(y, minimumContentOffset().y, maximumContentOffset().y);
  setContentOffset({contentOffset().x, y}, animated);
}

// ---- data

void TableView::reloadData() {
  // Last row first into the pools, so that laying the rows out again in order takes each row's
  // cell back for the same row (a reload does not move cells under a finger).
  for (auto it = visible_.rbegin(); it != visible_.rend(); ++it) recycle(it->second);
  visible_.clear();
  // After a full reload the old index paths may name other rows, so no selection is kept.
  selected_.clear();
  // Tells tile that the geometry is there, so it does not build it a second time.
  loaded_ = true;
  rebuildGeometry();
  tile();
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths) {
  tile();
  for (const IndexPath& ip : paths) {
    // Only rows with a cell need work: with the cell gone from visible_, tile asks the data source
    // for it again. Selection is kept and put back on the new cell.
    auto it = visible_.find(ip);
    if (it == visible_.end()) continue;
    recycle(it->second);
    visible_.erase(it);
  }
  rebuildGeometry();
  tile();
}

void TableView::reloadSections(const std::vector<int64_t>& sections) {
  tile();
  auto ds = dataSource();
  // The sections can be matched one to one only while their number is unchanged; otherwise
  // everything is reloaded.
  if (!ds || ds->numberOfSectionsInTableView(*this) != numberOfSections()) return reloadData();
  const std::set<int64_t> which(sections.begin(), sections.end());
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (which.count(it->first.section)) {
      recycle(it->second);
      it = visible_.erase(it);
    } else {
      ++it;
    }
  }
  // Rows in the reloaded sections may be different ones now, so they lose their selection; other
  // sections keep cells and selection.
  std::erase_if(selected_, [&](const IndexPath& ip) { return which.count(ip.section) > 0; });
  rebuildGeometry();
  tile();
}

TableView::RowMap TableView::identityMap() const {
  // Starts a row update: the entry at a place holds the index path the row had before, or nothing
  // for a new row. Here each row still maps to itself, and callers then edit the lists.
  RowMap map(sections_.size());
  for (size_t s = 0; s < sections_.size(); ++s)
    for (size_t r = 0; r < sections_[s].rowY.size(); ++r) map[s].push_back(IndexPath(int64_t(s), int64_t(r)));
  return map;
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& paths) {
  tile();
  RowMap map = identityMap();
  std::vector<IndexPath> sorted(paths);
  // Paths mean places after the insert, so they are taken in rising order. Inserting at 1 and 3 in
  // rows 0, 1, 2 gives 0, new, 1, 2 and then 0, new, 1, new, 2.
  std::sort(sorted.begin(), sorted.end());
  for (const IndexPath& ip : sorted) {
    // A row equal to the current count is allowed and appends.
    if (ip.section < 0 || size_t(ip.section) >= map.size() || ip.row < 0 ||
        size_t(ip.row) > map[size_t(ip.section)].size()) {
      reportError("table view: insert at a row that does not exist; reloading");
      return reloadData();
    }
    auto& rows = map[size_t(ip.section)];
    rows.insert(rows.begin() + ip.row, std::nullopt);
  }
  applyRowMap(map);
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths) {
  tile();
  RowMap map = identityMap();
  std::vector<IndexPath> sorted(paths);
  // Paths mean places before the delete, so the last goes first and the others do not shift:
  // deleting 1 and 3 from 0 to 4 leaves 0, 2, 4. Duplicates are dropped, as a second erase would
  // hit the neighbour.
  std::sort(sorted.rbegin(), sorted.rend());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const IndexPath& ip : sorted) {
    if (!validIndexPath(ip)) {
      reportError("table view: delete of a row that does not exist; reloading");
      return reloadData();
    }
    auto& rows = map[size_t(ip.section)];
    rows.erase(rows.begin() + ip.row);
  }
  applyRowMap(map);
}

void TableView::moveRowAtIndexPath(const IndexPath& from, const IndexPath& to) {
  tile();
  RowMap map = identityMap();
  if (!validIndexPath(from) || to.section < 0 || size_t(to.section) >= map.size()) {
    reportError("table view: move of a row that does not exist; reloading");
    return reloadData();
  }
  auto& src = map[size_t(from.section)];
  std::optional<IndexPath> moved = src[size_t(from.row)];
  // The row leaves before the target is checked, so the target counts places without it: moving 0
  // to 2 in 0, 1, 2, 3 goes through 1, 2, 3 to 1, 2, 0, 3.
  src.erase(src.begin() + from.row);
  auto& dst = map[size_t(to.section)];
  if (to.row < 0 || size_t(to.row) > dst.size()) {
    reportError("table view: move to a row that does not exist; reloading");
    return reloadData();
  }
  dst.insert(dst.begin() + to.row, moved);
  applyRowMap(map);
}

void TableView::applyRowMap(const RowMap& map) {
  auto ds = dataSource();
  // The map must agree with the data source's section and row counts, or rows would later be asked
  // for that it does not have. A mismatch is reported and ends in a full reload.
  bool ok = ds && ds->numberOfSectionsInTableView(*this) == int64_t(map.size());
  for (size_t s = 0; ok && s < map.size(); ++s)
    ok = ds->numberOfRowsInSection(*this, int64_t(s)) == int64_t(map[s].size());
  if (!ok) {
    reportError("table view: the row update does not match the data source's row counts; reloading");
    return reloadData();
  }
  // Turns the map round, from old place to new. If row 1 is deleted, old row 2 maps to row 1, and
  // old row 1 has no entry, which marks it as gone.
  std::map<IndexPath, IndexPath> oldToNew;
  for (size_t s = 0; s < map.size(); ++s)
    for (size_t r = 0; r < map[s].size(); ++r)
      if (map[s][r]) oldToNew[*map[s][r]] = IndexPath(int64_t(s), int64_t(r));
  std::map<IndexPath, TableViewCellPtr> cells;
  for (auto& [ip, cell] : visible_) {
    // Cells of removed rows go to the pools; the others keep their content under the new key and
    // are not refilled from the data source.
    auto it = oldToNew.find(ip);
    if (it == oldToNew.end()) recycle(cell);
    else cells[it->second] = cell;
  }
  std::set<IndexPath> selected;
  for (const IndexPath& ip : selected_) {
    auto it = oldToNew.find(ip);
    if (it != oldToNew.end()) selected.insert(it->second);
  }
  visible_ = std::move(cells);
  selected_ = std::move(selected);
  // Runs after both sets are rekeyed, so tile finds each surviving cell under its new path, moves
  // it, and creates cells only for rows without one.
  rebuildGeometry();
  tile();
}

// ---- selection

void TableView::selectRowAtIndexPath(const IndexPath& ip, bool animated, TableViewScrollPosition position) {
  tile();
  if (!validIndexPath(ip)) return;
  if (!allowsMultipleSelection_) {
    // Loops over a copy, since deselecting erases from selected_. Selecting from code tells the
    // delegate nothing; tapRowAtIndexPath does.
    for (const IndexPath& other : std::set<IndexPath>(selected_))
      if (other != ip) deselectRowAtIndexPath(other, false);
  }
  selected_.insert(ip);
  if (auto it = visible_.find(ip); it != visible_.end()) it->second->setSelected(true, animated);
  if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(ip, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& ip, bool animated) {
  selected_.erase(ip);
  if (auto it = visible_.find(ip); it != visible_.end()) it->second->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  // With several rows selected this is the topmost one, as the set is ordered.
  return *selected_.begin();
}

void TableView::tapRowAtIndexPath(const IndexPath& ip) {
  tile();
  if (!validIndexPath(ip) || !allowsSelection_ || (editing_ && !allowsSelectionDuringEditing_)) return;
  auto d = tableDelegate();
  // With multiple selection, a tap on a selected row takes the selection off and ends there.
  if (allowsMultipleSelection_ && selected_.count(ip)) {
    deselectRowAtIndexPath(ip, false);
    if (d) d->didDeselectRowAtIndexPath(*this, ip);
    return;
  }
  if (!allowsMultipleSelection_) {
    // The delegate hears of each row that loses its selection before it hears of the new one. The
    // tapped row is skipped, so tapping a selected row again reports only a select.
    for (const IndexPath& other : std::set<IndexPath>(selected_)) {
      if (other == ip) continue;
      deselectRowAtIndexPath(other, false);
      if (d) d->didDeselectRowAtIndexPath(*this, other);
    }
  }
  selected_.insert(ip);
  if (auto it = visible_.find(ip); it != visible_.end()) it->second->setSelected(true, false);
  if (d) d->didSelectRowAtIndexPath(*this, ip);
}

// ---- touches on rows

// Keeps the table's scrolling pan from taking a drag of the reorder grip or a sideways swipe on
// a row of a table that does not scroll sideways.
class TableView::PanGate : public GestureRecognizerDelegate {
 public:
  explicit PanGate(TableView& table) : table_(table) {}
  // False stops the pan from starting; no value leaves the decision to the recognizer.
  std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer&) override {
    TableView& t = table_;
    if (t.rowGesture_ == RowGesture::Reorder || t.rowGesture_ == RowGesture::Swipe) return false;
    if (t.rowGesture_ == RowGesture::Tap && !t.editing_ && t.rowTouch_ && !(t.contentSize().width > t.bounds().width() || t.alwaysBounceHorizontal())) {
      const gfx::Point p = t.rowTouch_->locationInView(&t);
      // A move of 12 sideways and 5 down is refused, so the pan cannot take the touch before
      // touchesMoved has seen enough of it to call it a swipe.
      const double dx = p.x - t.touchStart_.x, dy = p.y - t.touchStart_.y;
      if (std::abs(dx) > std::abs(dy)) return false;
    }
    return std::nullopt;
  }

 private:
  TableView& table_;  // owns this gate
};

void TableView::didMoveToWindow() {
  ScrollView::didMoveToWindow();
  // The gate is made once and kept when the table moves to another window later.
  if (auto pan = panGestureRecognizer(); pan && !panGate_) {
    panGate_ = std::make_shared<PanGate>(*this);
    pan->setDelegate(panGate_);
  }
}

void TableView::touchesBegan(const TouchSet& touches, const Event* event) {
  // Read before the base class sees the touch, since that may stop the movement. A touch that
  // lands on a moving table is then not taken for a tap on a row.
  const bool wasMoving = isDecelerating() || isScrollAnimating();
  ScrollView::touchesBegan(touches, event);
  // A row touch whose end never reached the table is over all the same: the view it began on left
  // the table before the finger lifted (a cell rebuilt under it), so its end went up another chain.
  // It holds no later touch off.
  if (rowTouch_ && (rowTouch_->phase() == TouchPhase::Ended || rowTouch_->phase() == TouchPhase::Cancelled))
    endRowTouch();
  // Only one touch at a time works on rows; further fingers are left to scrolling.
  if (rowTouch_ || touches.empty()) return;
  const std::shared_ptr<Touch>& touch = *touches.begin();
  const gfx::Point p = touch->locationInView(this);
  if (confirmRow_) {
    // Only "删除" acts while a confirmation shows; any other touch just takes it away.
    rowTouch_ = touch;
    auto it = visible_.find(*confirmRow_);
    if (it != visible_.end() && it->second->deleteConfirmationRect().contains(it->second->convertPointFromView(p, this))) {
      touchedRow_ = confirmRow_;
      rowGesture_ = RowGesture::ConfirmDelete;
    } else {
      // touchedRow_ stays empty, so moving or lifting this finger does nothing more to any row.
      rowGesture_ = RowGesture::Dismiss;
      hideDeleteConfirmation();
    }
    return;
  }
  if (wasMoving) return;
  auto ip = indexPathForRowAtPoint(p);
  if (!ip) return;
  auto found = visible_.find(*ip);
  if (found == visible_.end()) return;
  TableViewCell& cell = *found->second;
  const gfx::Point local = cell.convertPointFromView(p, this);
  rowTouch_ = touch;
  touchedRow_ = ip;
  touchStart_ = p;
  if (editing_ && cell.editingControlRect().contains(local)) {
    // An insert needs no confirmation: it shares the gesture that commits on lifting the finger. A
    // delete shows its button now, and the rest of this touch is ignored.
    if (cell.editingStyle() == TableViewCellEditingStyle::Insert) {
      rowGesture_ = RowGesture::ConfirmDelete;
    } else {
      rowGesture_ = RowGesture::Dismiss;
      showDeleteConfirmation(*ip);
    }
    return;
  }
  if (editing_ && cell.reorderControlRect().contains(local)) {
    rowGesture_ = RowGesture::Reorder;
    // Where in the row the finger holds it: with the row's top at 72 and the finger at 94 this is
    // 22, so a finger at 182 puts the top at 160.
    grabOffset_ = p.y - cell.frame().minY();
    bringSubviewToFront(&cell);
    return;
  }
  rowGesture_ = RowGesture::Tap;
  if (allowsSelection_ && (!editing_ || allowsSelectionDuringEditing_)) cell.setHighlighted(true, false);
}

void TableView::touchesMoved(const TouchSet& touches, const Event* event) {
  ScrollView::touchesMoved(touches, event);
  if (!rowTouch_ || std::find(touches.begin(), touches.end(), rowTouch_) == touches.end() || !touchedRow_) return;
  const gfx::Point p = rowTouch_->locationInView(this);
  if (rowGesture_ == RowGesture::Reorder) {
    if (auto it = visible_.find(*touchedRow_); it != visible_.end()) {
      gfx::Rect f = it->second->frame();
      // Only the cell moves while dragging; the data source and the other rows stay as they are
      // until the finger lifts.
      f.origin.y = p.y - grabOffset_;
      it->second->setFrame(f);
    }
    return;
  }
  if (rowGesture_ != RowGesture::Tap || editing_) return;
  const double dx = p.x - touchStart_.x, dy = p.y - touchStart_.y;
  // Needs more than 15 to the left and over twice as much sideways as up or down: 20 left with 8
  // down passes, 20 left with 12 down does not.
  if (dx < -15 && std::abs(dx) > 2 * std::abs(dy)) {
    auto ds = dataSource();
    auto d = tableDelegate();
    const IndexPath ip = *touchedRow_;
    if (auto it = visible_.find(ip); it != visible_.end()) it->second->setHighlighted(false, false);
    // Set even when the row turns out not to be deletable, so that lifting the finger does not
    // select it.
    rowGesture_ = RowGesture::Swipe;
    const auto style = d ? d->editingStyleForRowAtIndexPath(*this, ip) : TableViewCellEditingStyle::Delete;
    if (ds && ds->canEditRowAtIndexPath(*this, ip) && style == TableViewCellEditingStyle::Delete)
      showDeleteConfirmation(ip);
  }
}

void TableView::touchesEnded(const TouchSet& touches, const Event* event) {
  ScrollView::touchesEnded(touches, event);
  if (!rowTouch_ || std::find(touches.begin(), touches.end(), rowTouch_) == touches.end()) return;
  // The touch's state is copied and then cleared before anything acts on it, because the calls
  // below reach the delegate and data source, which may rebuild the table.
  const std::optional<IndexPath> row = touchedRow_;
  const gfx::Point p = rowTouch_->locationInView(this);
  const RowGesture gesture = rowGesture_;
  endRowTouch();
  switch (gesture) {
    case RowGesture::Tap:
      // A tap counts only if the finger lifts over the row it began on.
      if (row && indexPathForRowAtPoint(p) == row) tapRowAtIndexPath(*row);
      break;
    case RowGesture::ConfirmDelete:
      // Hidden before the commit: a delete shifts the rows, and confirmRow_ would then name a
      // different one.
      hideDeleteConfirmation();
      if (row) commitEditingForRowAtIndexPath(*row);
      break;
    case RowGesture::Reorder: {
      // The target follows the finger, not the edge of the dragged cell.
      const auto to = row ? reorderTarget(*row, p.y) : std::nullopt;
      if (!(row && to && moveRowFromIndexPath(*row, *to))) tile();  // back to its place
      setNeedsLayout();
      break;
    }
    default: break;
  }
}

void TableView::touchesCancelled(const TouchSet& touches, const Event* event) {
  ScrollView::touchesCancelled(touches, event);
  if (rowTouch_ && std::find(touches.begin(), touches.end(), rowTouch_) != touches.end()) {
    const bool reorder = rowGesture_ == RowGesture::Reorder;
    // A cancelled touch selects, commits and moves nothing; a dragged row goes back to its place
    // through tile.
    endRowTouch();
    if (reorder) tile();
  }
}

void TableView::endRowTouch() {
  if (touchedRow_) {
    if (auto it = visible_.find(*touchedRow_); it != visible_.end()) it->second->setHighlighted(false, false);
  }
  rowTouch_ = nullptr;
  touchedRow_.reset();
  rowGesture_ = RowGesture::None;
}

std::optional<IndexPath> TableView::reorderTarget(const IndexPath& from, double y) const {
  for (size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    const bool same = int64_t(s) == from.section;
    const int64_t count = int64_t(sec.rowY.size());
    // In its own section the row leaves a place free, so the last target is count - 1. An empty
    // section elsewhere still takes it at row 0.
    const int64_t last = same ? count - 1 : count;  // another section's rows can take it at their end
    if (last < 0) continue;
    // Below this section's end the search goes on, but the last section takes whatever lies below
    // it.
    if (y >= sec.footerY + sec.footerH && s + 1 < sections_.size()) continue;
    // Takes the first row whose bottom lies below the finger. With a header of 28 and six rows of
    // 44, y = 182 passes the bottoms at 72, 116 and 160 and gives row 3. A point on the header
    // gives row 0, one past the last row the end.
    int64_t r = 0;
    while (r < count && sec.rowY[size_t(r)] + sec.rowH[size_t(r)] <= y) ++r;
    return IndexPath(int64_t(s), std::min(r, last));
  }
  return std::nullopt;
}

void TableView::showDeleteConfirmation(const IndexPath& ip) {
  // At most one row shows a confirmation at a time, and only a row that has a cell can.
  hideDeleteConfirmation();
  auto it = visible_.find(ip);
  if (it == visible_.end()) return;
  confirmRow_ = ip;
  auto d = tableDelegate();
  it->second->setDeleteConfirmationTitle(d ? d->titleForDeleteConfirmationButtonForRowAtIndexPath(*this, ip) : "删除");
  it->second->setShowsDeleteConfirmation(true);
}

void TableView::hideDeleteConfirmation() {
  if (!confirmRow_) return;
  if (auto it = visible_.find(*confirmRow_); it != visible_.end()) it->second->setShowsDeleteConfirmation(false);
  confirmRow_.reset();
}

void TableView::configureCell(TableViewCell& cell, const IndexPath& ip) {
  auto ds = dataSource();
  auto d = tableDelegate();
  // The data source has the first word on editing; the delegate's style is asked for only if it
  // agrees, and without a delegate the style is Delete.
  const bool canEdit = ds && ds->canEditRowAtIndexPath(*this, ip);
  cell.setEditingStyle(!canEdit ? TableViewCellEditingStyle::None
                       : d     ? d->editingStyleForRowAtIndexPath(*this, ip)
                               : TableViewCellEditingStyle::Delete);
  cell.setEditing(editing_, false);
  // The grip needs both editing mode and the data source's consent for this row.
  cell.setShowsReorderControl(editing_ && ds && ds->canMoveRowAtIndexPath(*this, ip));
  cell.setSeparator(separatorStyle_ != TableViewCellSeparatorStyle::None, separatorColor_, separatorInset_);
}

void TableView::setSeparatorStyle(TableViewCellSeparatorStyle style) {
  separatorStyle_ = style;
  // Cells in sight are updated now; the others pick up the new value when tile creates them. The
  // two setters below work the same way.
  for (auto& [ip, cell] : visible_) configureCell(*cell, ip);
}

void TableView::setSeparatorColor(gfx::Color color) {
  separatorColor_ = color;
  for (auto& [ip, cell] : visible_) configureCell(*cell, ip);
}

void TableView::setSeparatorInset(gfx::EdgeInsets inset) {
  separatorInset_ = inset;
  for (auto& [ip, cell] : visible_) configureCell(*cell, ip);
}

// ---- editing

void TableView::setEditing(bool editing, bool animated) {
  tile();
  hideDeleteConfirmation();
  editing_ = editing;
  // Rows out of sight need nothing here, since tile configures each cell it adds with the current
  // mode.
  for (auto& [ip, cell] : visible_) configureCell(*cell, ip);
}

bool TableView::commitEditingForRowAtIndexPath(const IndexPath& ip) {
  tile();
  auto ds = dataSource();
  if (!ds || !validIndexPath(ip) || !ds->canEditRowAtIndexPath(*this, ip)) return false;
  auto d = tableDelegate();
  const auto style = d ? d->editingStyleForRowAtIndexPath(*this, ip) : TableViewCellEditingStyle::Delete;
  if (style == TableViewCellEditingStyle::None) return false;
  // The table removes or adds nothing itself: the data source changes its data and then calls the
  // matching row update. The result says only that it was asked.
  ds->commitEditingStyle(*this, style, ip);
  return true;
}

bool TableView::moveRowFromIndexPath(const IndexPath& from, const IndexPath& to) {
  tile();
  auto ds = dataSource();
  if (!editing_ || !ds || !validIndexPath(from) || !ds->canMoveRowAtIndexPath(*this, from)) return false;
  if (to.section < 0 || to.section >= numberOfSections()) return false;
  // Targets count places with the row already taken out: in a section of six rows the highest is 5
  // for one of its own and 6 for a row from another section.
  const int64_t limit = numberOfRowsInSection(to.section) - (to.section == from.section ? 1 : 0);
  if (to.row < 0 || to.row > limit) return false;
  // Dropping a row on its own place succeeds without telling the data source; the tile call above
  // has already put the cell back.
  if (from == to) return true;
  // The data source goes first, because applyRowMap compares the new layout with its row counts.
  ds->moveRowAtIndexPath(*this, from, to);
  moveRowAtIndexPath(from, to);
  return true;
}

// ---- section index

std::vector<std::string> TableView::sectionIndexTitles() {
  auto ds = dataSource();
  return ds ? ds->sectionIndexTitlesForTableView(*this) : std::vector<std::string>{};
}

void TableView::selectSectionIndex(int64_t index) {
  tile();
  const auto titles = sectionIndexTitles();
  auto ds = dataSource();
  if (!ds || index < 0 || size_t(index) >= titles.size()) return;
  // The data source decides which section a title stands for, as titles and sections need not
  // match one to one. A section that does not exist gives a null rect and no scrolling.
  const int64_t section = ds->sectionForSectionIndexTitle(*this, titles[size_t(index)], index);
  const gfx::Rect r = rectForSection(section);
  if (r.isNull()) return;
  // Near the end the section may not reach the top edge; the offset stops at the maximum.
  const double y = std::clamp(r.minY(), minimumContentOffset().y, maximumContentOffset().y);
  setContentOffset({contentOffset().x, y});
}

}  // namespace ui

/*
 * Shows the items of a data source as cells placed by a flow layout, keeping views only for what
 * lies in the visible bounds. relayout() asks for the counts and sizes and prepares the layout;
 * tile() then compares the elements in the bounds with the live views, recycles those that left
 * and requests the missing ones. Scrolling, layout passes and the lookup methods all go through
 * tile(), and tiling_ keeps it from being entered again by the callbacks it causes. Selection is
 * kept by index path in selected_, apart from the cells, so it survives their reuse.
 */
#include "UIKit/CollectionView.h"

#include <algorithm>

#include "UIKit/Base.h"

namespace ui {

CollectionViewCell::CollectionViewCell(const gfx::Rect& frame) : CollectionReusableView(frame) {
  contentView_ = std::make_shared<View>(bounds());
  addSubview(contentView_);
}

// Clears what the last item left behind; tile() then sets the selection again from selected_ for
// the new item.
void CollectionViewCell::prepareForReuse() {
  selected_ = false;
  highlighted_ = false;
}

void CollectionViewCell::layoutSubviews() { contentView_->setFrame(bounds()); }

CollectionView::CollectionView(const gfx::Rect& frame, FlowLayout layout) : ScrollView(frame), layout_(std::move(layout)) {}

void CollectionView::setLayout(const FlowLayout& layout) {
  layout_ = layout;
  // Before the first load there is nothing to lay out again; the first tile() will use the new
  // layout. After it, visible cells are moved and not requested anew.
  if (loaded_) {
    relayout();
    tile();
  }
}

void CollectionView::setCollectionDelegate(const std::shared_ptr<CollectionViewDelegate>& d) {
  delegate_ = d;
  // The scroll view gets the same delegate for its own callbacks, so both pointers have to be set
  // together.
  setDelegate(d);
}

void CollectionView::registerCellClass(const std::string& identifier, std::function<CollectionViewCellPtr()> factory) {
  cellFactories_[identifier] = std::move(factory);
}

void CollectionView::registerSupplementaryViewClass(const std::string& kind, const std::string& identifier,
                                                    std::function<CollectionReusableViewPtr()> factory) {
  viewFactories_[kind + "/" + identifier] = std::move(factory);
}

CollectionViewCellPtr CollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                             const IndexPath&) {
  auto& pool = pools_[identifier];
  if (!pool.empty()) {
    auto cell = std::static_pointer_cast<CollectionViewCell>(pool.back());
    pool.pop_back();
    // Only a cell from the pool is reset; a new one from the factory has no earlier state.
    cell->prepareForReuse();
    return cell;
  }
  CollectionViewCellPtr cell;
  if (auto f = cellFactories_.find(identifier); f != cellFactories_.end() && f->second) cell = f->second();
  if (!cell) {
    reportError("collection view: no cell class registered for the reuse identifier; using a plain cell");
    cell = std::make_shared<CollectionViewCell>();
  }
  // Marks the pool the cell goes back to. A cell without an identifier is dropped when it leaves
  // the screen.
  cell->reuseIdentifier_ = identifier;
  return cell;
}

CollectionReusableViewPtr CollectionView::dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                               const std::string& identifier,
                                                                               const IndexPath&) {
  const std::string key = kind + "/" + identifier;
  auto& pool = pools_[key];
  if (!pool.empty()) {
    auto view = pool.back();
    pool.pop_back();
    view->prepareForReuse();
    return view;
  }
  CollectionReusableViewPtr view;
  if (auto f = viewFactories_.find(key); f != viewFactories_.end() && f->second) view = f->second();
  if (!view) {
    reportError("collection view: no supplementary view class registered; using a plain view");
    view = std::make_shared<CollectionReusableView>();
  }
  // The joined key, not the bare identifier, is stored, so recycling returns the view to the pool
  // searched above.
  view->reuseIdentifier_ = key;
  return view;
}

void CollectionView::relayout() {
  auto ds = dataSource_.lock();
  counts_.clear();
  // Without a data source, or with a negative count, the view is treated as empty.
  const int64_t n = ds ? std::max<int64_t>(0, ds->numberOfSectionsInCollectionView(*this)) : 0;
  for (int64_t s = 0; s < n; ++s) counts_.push_back(std::max<int64_t>(0, ds->numberOfItemsInSection(*this, s)));
  auto d = delegate_.lock();
  FlowLayout::SizeFunction sizeOf;
  if (d) {
    // A delegate that gives no size for an item leaves it the layout's itemSize.
    sizeOf = [this, d](const IndexPath& ip) { return d->sizeForItemAtIndexPath(*this, ip).value_or(layout_.itemSize); };
  }
  laidOutFor_ = bounds().size;
  layout_.prepare(laidOutFor_, counts_, sizeOf);
  // A new content size or offset can call back into tile() while the layout is half updated, so
  // the flag blocks it. The old value is restored because tile() itself may be the caller and must
  // stay guarded.
  const bool wasTiling = tiling_;
  tiling_ = true;
  setContentSize(layout_.contentSize());
  // After the content shrinks, the offset is pulled back into range: with a maximum of 200, an
  // offset of 500 becomes 200. During a drag or a running scroll it is left alone.
  if (!isTracking() && !isDecelerating() && !isScrollAnimating()) {
    gfx::Point o = contentOffset(), lo = minimumContentOffset(), hi = maximumContentOffset();
    gfx::Point c{std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
    if (c != o) setContentOffset(c);
  }
  tiling_ = wasTiling;
}

void CollectionView::tile() {
  if (tiling_) return;
  tiling_ = true;
  // The first use loads the data, and a new bounds size needs a new layout. A mere scroll changes
  // only the origin and skips this.
  if (!loaded_ || laidOutFor_ != bounds().size) {
    loaded_ = true;
    relayout();
  }
  auto ds = dataSource_.lock();
  auto d = delegate_.lock();
  std::map<IndexPath, gfx::Rect> wantCells;
  std::map<SupplementaryKey, std::pair<IndexPath, gfx::Rect>> wantViews;
  for (const auto& a : layout_.layoutAttributesForElementsInRect(bounds())) {
    if (a.isCell()) wantCells[a.indexPath] = a.frame;
    else wantViews[{a.kind, a.indexPath.section}] = {a.indexPath, a.frame};
  }
  // Pools the view under its identifier for the dequeue methods to hand out again.
  auto recycle = [this](const CollectionReusableViewPtr& v) {
    v->removeFromSuperview();
    if (!v->reuseIdentifier().empty()) pools_[v->reuseIdentifier()].push_back(v);
  };
  // Views that left are recycled before new ones are requested, so the data source can reuse them
  // in this same pass.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (wantCells.count(it->first)) ++it;
    else {
      recycle(it->second);
      it = cells_.erase(it);
    }
  }
  for (auto it = supplementary_.begin(); it != supplementary_.end();) {
    if (wantViews.count(it->first)) ++it;
    else {
      recycle(it->second);
      it = supplementary_.erase(it);
    }
  }
  for (auto& [ip, frame] : wantCells) {
    auto found = cells_.find(ip);
    // A live cell is only moved; the data source is not asked for it again until reloadData() or
    // until it scrolls out and back.
    if (found != cells_.end()) {
      found->second->setFrame(frame);
      continue;
    }
    CollectionViewCellPtr cell = ds ? ds->cellForItemAtIndexPath(*this, ip) : nullptr;
    if (!cell) {
      reportError("collection view: the data source gave no cell; showing an empty one");
      cell = std::make_shared<CollectionViewCell>();
    }
    cells_[ip] = cell;
    // Cells go to the back and supplementary views to the front, so headers stay above the items.
    insertSubviewAtIndex(cell, 0);
    cell->setFrame(frame);
    cell->setSelected(selected_.count(ip) > 0);
    if (d) d->willDisplayCell(*this, *cell, ip);
  }
  for (auto& [key, place] : wantViews) {
    auto found = supplementary_.find(key);
    if (found != supplementary_.end()) {
      found->second->setFrame(place.second);
      continue;
    }
    CollectionReusableViewPtr view = ds ? ds->viewForSupplementaryElementOfKind(*this, key.first, place.first) : nullptr;
    // Having no view here is allowed and not reported; since nothing is stored, the next pass asks
    // again.
    if (!view) continue;
    supplementary_[key] = view;
    addSubview(view);
    view->setFrame(place.second);
  }
  tiling_ = false;
}

void CollectionView::reloadData() {
  for (auto& [ip, cell] : cells_) {
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) pools_[cell->reuseIdentifier()].push_back(cell);
  }
  for (auto& [key, view] : supplementary_) {
    view->removeFromSuperview();
    if (!view->reuseIdentifier().empty()) pools_[view->reuseIdentifier()].push_back(view);
  }
  cells_.clear();
  supplementary_.clear();
  // Index paths may mean other items after a reload, so the selection is dropped and not carried
  // over.
  selected_.clear();
  loaded_ = true;
  relayout();
  tile();
}

int64_t CollectionView::numberOfItemsInSection(int64_t section) const {
  return section >= 0 && section < numberOfSections() ? counts_[size_t(section)] : 0;
}

// Checks against the counts of the last relayout(), which is why callers run tile() first.
bool CollectionView::valid(const IndexPath& ip) const {
  return ip.row >= 0 && ip.row < numberOfItemsInSection(ip.section);
}

std::vector<CollectionViewCellPtr> CollectionView::visibleCells() {
  tile();
  std::vector<CollectionViewCellPtr> out;
  for (auto& [ip, c] : cells_) out.push_back(c);
  return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
  tile();
  std::vector<IndexPath> out;
  for (auto& [ip, c] : cells_) out.push_back(ip);
  return out;
}

CollectionViewCellPtr CollectionView::cellForItemAtIndexPath(const IndexPath& ip) {
  tile();
  auto it = cells_.find(ip);
  return it == cells_.end() ? nullptr : it->second;
}

CollectionReusableViewPtr CollectionView::supplementaryViewForElementKind(const std::string& kind, int64_t section) {
  tile();
  auto it = supplementary_.find({kind, section});
  return it == supplementary_.end() ? nullptr : it->second;
}

// Searches the whole layout and not the live cells, so it also finds items off screen.
// Supplementary views are skipped, and a point between items gives no value.
std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(gfx::Point point) const {
  for (const auto& a : layout_.allAttributes())
    if (a.isCell() && a.frame.contains(point)) return a.indexPath;
  return std::nullopt;
}

void CollectionView::selectItemAtIndexPath(const IndexPath& ip) {
  tile();
  if (!valid(ip)) return;
  // The loop runs over a copy, since deselecting erases from selected_ and would break the
  // iteration.
  if (!allowsMultipleSelection_)
    for (const IndexPath& other : std::set<IndexPath>(selected_))
      if (other != ip) deselectItemAtIndexPath(other);
  selected_.insert(ip);
  if (auto it = cells_.find(ip); it != cells_.end()) it->second->setSelected(true);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& ip) {
  selected_.erase(ip);
  if (auto it = cells_.find(ip); it != cells_.end()) it->second->setSelected(false);
}

// Unlike selecting from code, a tap tells the delegate. With multiple selection a second tap on an
// item deselects it; with single selection it stays selected and didSelect is sent again.
void CollectionView::tapItemAtIndexPath(const IndexPath& ip) {
  tile();
  if (!valid(ip)) return;
  auto d = delegate_.lock();
  if (allowsMultipleSelection_ && selected_.count(ip)) {
    deselectItemAtIndexPath(ip);
    if (d) d->didDeselectItemAtIndexPath(*this, ip);
    return;
  }
  if (!allowsMultipleSelection_) {
    for (const IndexPath& other : std::set<IndexPath>(selected_)) {
      if (other == ip) continue;
      deselectItemAtIndexPath(other);
      if (d) d->didDeselectItemAtIndexPath(*this, other);
    }
  }
  // The selection and the cell are updated before the delegate is told, so it sees the final
  // state.
  selected_.insert(ip);
  if (auto it = cells_.find(ip); it != cells_.end()) it->second->setSelected(true);
  if (d) d->didSelectItemAtIndexPath(*this, ip);
}

void CollectionView::touchesBegan(const TouchSet& touches, const Event* event) {
  // Read before the scroll view handles the touch, which may stop the motion. A touch that lands
  // on moving content must not select an item.
  const bool wasMoving = isDecelerating() || isScrollAnimating();
  ScrollView::touchesBegan(touches, event);
  if (itemTouch_ || touches.empty() || wasMoving) return;
  const std::shared_ptr<Touch>& touch = *touches.begin();
  touchedItem_ = indexPathForItemAtPoint(touch->locationInView(this));
  if (touchedItem_) itemTouch_ = touch;
}

void CollectionView::touchesEnded(const TouchSet& touches, const Event* event) {
  ScrollView::touchesEnded(touches, event);
  if (!itemTouch_ || std::find(touches.begin(), touches.end(), itemTouch_) == touches.end()) return;
  // The pending touch is copied and cleared before the tap, so delegate code run by it finds no
  // touch still in progress.
  const std::optional<IndexPath> item = touchedItem_;
  const gfx::Point p = itemTouch_->locationInView(this);
  itemTouch_.reset();
  touchedItem_.reset();
  // The finger has to lift over the item it went down on; sliding to another item, or to a gap,
  // selects nothing.
  if (item && indexPathForItemAtPoint(p) == item) tapItemAtIndexPath(*item);
}

// A cancelled touch forgets its item, so it cannot end in a tap.
void CollectionView::touchesCancelled(const TouchSet& touches, const Event* event) {
  ScrollView::touchesCancelled(touches, event);
  if (itemTouch_ && std::find(touches.begin(), touches.end(), itemTouch_) != touches.end()) {
    itemTouch_.reset();
    touchedItem_.reset();
  }
}

void CollectionView::layoutSubviews() {
  ScrollView::layoutSubviews();
  tile();
}

void CollectionView::contentOffsetDidChange() { tile(); }

}  // namespace ui

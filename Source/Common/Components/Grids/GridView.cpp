/*
 * Builds the grid's views from what the data source and delegate answer, and files them in one map
 * by text key, the header beside the cells. A layout pass with a rebuild due runs reloadData(),
 * which reads sizes and counts and then sends each slot through reloadIndexPath(). Taps,
 * selections from code and the restoring after a rebuild all end in select(), whose bubble flag
 * keeps the restoring silent.
 */
#include "GridView.h"

#include <cmath>
#include <string>

#include "Foundation/Text.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

std::shared_ptr<GridIndexPath> GridIndexPath::indexPathByIndex(int64_t index, int64_t columnCount) {
  if (columnCount < 1) return nullptr;
  // Integer ceiling and a floor modulo, so positions at or below 0 stay consistent.
  const int64_t row = index > 0 ? (index + columnCount - 1) / columnCount : -((-index) / columnCount);
  // The second modulo lifts a negative remainder back into range. With 7 columns, index 0 gives
  // row 0, column 7, and index -6 gives row 0, column 1.
  const int64_t column = ((index - 1) % columnCount + columnCount) % columnCount + 1;
  return indexPathForRow(row, column);
}

std::string GridIndexPath::stringOfIndexPath() const {
  return std::to_string(row_) + "-" + std::to_string(column_);
}

GridCellView::GridCellView(const gfx::Rect& frame, GridCellViewDelegate* delegate)
    : ui::View(frame), delegate_(delegate) {}

void GridCellView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  // The recogniser needs the cell in its shared pointer, which a constructor cannot see yet.
  if (tapAdded_ || !superview()) return;
  // The flag outlives a removal, so a cell that is added again does not gain a second recogniser.
  tapAdded_ = true;
  auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { handleTap(); });
  ui::addGestureRecognizer(*this, tap);
}

void GridCellView::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  if (selected) {
    onSelected();
  } else {
    onDeSelected();
  }
}

// The cell selects itself before the grid hears of the tap. The grid then unselects its previous
// cell and selects this one, which is a no-op for a newly tapped cell. Tapping the cell that is
// already selected therefore runs onDeSelected and onSelected, and reports again.
void GridCellView::handleTap() {
  setSelected(true);
  if (delegate_) delegate_->gridCellTapAtIndexPath(*this, indexPath_);
}

GridHeaderView::GridHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  static const char* const kWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  const double w = std::ceil(frame.size.width / 7);
  for (int k = 0; k < 7; ++k) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{k * w, 0, w, kLabelHeight});
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextColor(gfx::Color::white());
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setFont(gfx::Font::boldSystemFont(13));
    label->setText(kWeekdays[k]);
    addSubview(label);
  }
}

GridView::GridView(const gfx::Rect& frame) : ui::View(frame) {
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
}

GridView::~GridView() {
  // Cells outlive the grid only when someone else holds them; they must not call back into it.
  for (auto& [key, view] : cells_) {
    if (auto cell = std::dynamic_pointer_cast<GridCellView>(view)) cell->setDelegate(nullptr);
  }
  if (selectGridCell_) selectGridCell_->setDelegate(nullptr);
}

void GridView::dropCell(const std::string& key) {
  auto it = cells_.find(key);
  if (it == cells_.end()) return;
  // This copy keeps the view alive after the map entry is gone, until it is detached below.
  ui::ViewPtr view = it->second;
  cells_.erase(it);
  if (auto cell = std::dynamic_pointer_cast<GridCellView>(view)) cell->setDelegate(nullptr);
  view->removeFromSuperview();
}

// The order matters: the header comes first because its height shifts each cell, and the sizes and
// padding must be set before the loop places cells from them.
void GridView::reloadData() {
  auto source = dataSource();
  auto del = delegate();
  headerHeight_ = del ? del->heightOfHeaderInGridView(*this).value_or(0) : 0;

  // The old header is detached before the source is asked, so a source may hand back the same view
  // each time. The key cannot clash with a cell's, which is two numbers joined by a dash.
  if (auto it = cells_.find("header"); it != cells_.end()) {
    it->second->removeFromSuperview();
    cells_.erase(it);
  }
  if (ui::ViewPtr header = viewForheaderInGridView()) {
    gfx::Rect f = header->frame();
    // A height from the delegate wins and resizes the header; a zero or missing one takes the
    // header's own height instead. With no header view, the delegate's height still pushes the
    // cells down.
    if (headerHeight_ != 0 && headerHeight_ != f.size.height) {
      header->setFrame({0, 0, f.size.width, headerHeight_});
    } else if (headerHeight_ == 0) {
      headerHeight_ = f.size.height;
    }
    cells_["header"] = header;
    addSubview(header);
  }

  cellWidth_ = del ? del->widthOfCellInGridView(*this).value_or(0) : 0;
  cellHeight_ = del ? del->heightOfCellInGridView(*this).value_or(0) : 0;
  padding_ = del ? del->paddingOfCellInGridView(*this).value_or(gfx::EdgeInsets{}) : gfx::EdgeInsets{};
  rowCount_ = source ? source->numberOfRowInGridView(*this).value_or(0) : 0;
  columnCount_ = source ? source->numberOfColumnInGridView(*this).value_or(0) : 0;

  if (cellWidth_ == 0 || cellHeight_ == 0) {
    cellWidth_ = kDefaultCellSize;
    cellHeight_ = kDefaultCellSize;
  }

  for (int64_t r = 1; r <= rowCount_; ++r) {
    for (int64_t c = 1; c <= columnCount_; ++c) reloadIndexPath(GridIndexPath::indexPathForRow(r, c));
  }
  if (auto d = delegate()) d->gridViewDidDisplay(*this);
}

void GridView::reloadIndexPath(const GridIndexPathPtr& path) {
  if (!path) return;
  const std::string key = path->stringOfIndexPath();
  // Dropping comes before asking for the new cell: if the source returns the same instance, it is
  // attached again below instead of being removed.
  dropCell(key);
  GridCellViewPtr cell = cellAtIndexPath(path);
  // Needed when a single path is reloaded before any reloadData() has set the sizes.
  if (cellWidth_ == 0 || cellHeight_ == 0) {
    cellWidth_ = kDefaultCellSize;
    cellHeight_ = kDefaultCellSize;
  }
  // The selection belongs to the path, not to the cell that stood there: hand it to the new one
  // (or to none when the slot stays empty), without telling the delegate again.
  const bool wasSelected = selectIndexPath_ && selectIndexPath_->isEqualToIndexPath(*path);
  if (!cell) {
    // The path stays remembered while the dropped cell is unselected, so a later reload that does
    // supply a cell here selects it.
    if (wasSelected) select(selectIndexPath_, false);
    return;
  }
  // Padding is cut from inside the slot, so slots touch and cells do not. With width 45 and
  // padding 2, columns 1 and 2 span x 2 to 43 and 47 to 88.
  const double x = double(path->column() - 1) * cellWidth_ + padding_.left;
  const double y = padding_.top + headerHeight_ + double(path->row() - 1) * cellHeight_;
  cell->setFrame({x, y, cellWidth_ - padding_.left - padding_.right, cellHeight_ - padding_.top - padding_.bottom});
  cell->setIndexPath(path);
  cell->setDelegate(this);
  addSubview(cell);
  // The cell must be filed before select() runs, which finds it through the map.
  cells_[key] = cell;
  if (wasSelected) select(selectIndexPath_, false);
}

void GridView::reloadIndexPaths(const std::vector<GridIndexPathPtr>& paths) {
  for (const auto& path : paths) reloadIndexPath(path);
}

GridCellViewPtr GridView::filedCell(const GridIndexPath& path) const {
  auto it = cells_.find(path.stringOfIndexPath());
  return it == cells_.end() ? nullptr : std::dynamic_pointer_cast<GridCellView>(it->second);
}

ui::ViewPtr GridView::headerView() const {
  auto it = cells_.find("header");
  return it == cells_.end() ? nullptr : it->second;
}

// A path without a filed cell is still stored, but nobody is told. The next rebuild that fills the
// slot then applies the selection silently.
void GridView::select(const GridIndexPathPtr& path, bool bubble) {
  if (selectGridCell_) selectGridCell_->setSelected(false);
  selectIndexPath_ = path;
  selectGridCell_ = path ? filedCell(*path) : nullptr;
  if (!selectGridCell_) return;
  selectGridCell_->setSelected(true);
  if (bubble) {
    if (auto d = delegate()) d->gridViewDidSelectCell(*this, *selectGridCell_, path);
  }
}

void GridView::selectCellAtIndexPath(const GridIndexPathPtr& path, bool) { select(path, true); }

void GridView::selectCellAtIndexPathWithoutBubble(const GridIndexPathPtr& path, bool) { select(path, false); }

// Clearing the path as well as the cell leaves a later rebuild nothing to restore.
void GridView::deSelectCell() {
  if (selectGridCell_) selectGridCell_->setSelected(false);
  selectGridCell_ = nullptr;
  selectIndexPath_ = nullptr;
}

GridCellViewPtr GridView::cellAtIndexPath(const GridIndexPathPtr& path) {
  auto source = dataSource();
  return source ? source->gridViewCellAtIndexPath(*this, path) : nullptr;
}

ui::ViewPtr GridView::viewForheaderInGridView() {
  auto source = dataSource();
  return source ? source->viewForHeaderInGridView(*this) : nullptr;
}

void GridView::gridCellTapAtIndexPath(GridCellView&, const GridIndexPathPtr& indexPath) {
  selectCellAtIndexPath(indexPath, true);
}

void GridView::setNeedsRebuild() {
  needsRebuild_ = true;
  setNeedsLayout();
}

void GridView::layerBoundsDidChange(ui::Layer& layer, const gfx::Rect& oldBounds) {
  ui::View::layerBoundsDidChange(layer, oldBounds);
  // Only the size counts; bounds that merely move their origin keep the existing cells.
  if (bounds().size != oldBounds.size) needsRebuild_ = true;
}

void GridView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (!needsRebuild_) return;
  // Cleared before the reload, so a rebuild requested by the source or delegate during it stays
  // pending for a later pass.
  needsRebuild_ = false;
  reloadData();
  // The cell was already reselected while being rebuilt, so this unselects and selects it once
  // more, running both hooks without a report.
  if (selectIndexPath_) selectCellAtIndexPathWithoutBubble(selectIndexPath_, false);
}

}  // namespace yrk

/*
 * Gives each tile the first free rectangle for its size and fits the content around the result.
 * tileViews_ and rectMap_ run in parallel: entry i of the second is the place of tile i, found
 * against the entries before it. Frame changes of the tiles come back through key-value observers,
 * and laying_ marks the view's own moves so that they do not start another layout. The content
 * size is both a result and an input, as its width or height limits how many tiles share a line.
 */
#include "CMFlexLayoutView.h"

#include <algorithm>

#include "Foundation/KeyValueObserving.h"
#include "UIKit/Keyboard.h"
#include "UIView+Util.h"

namespace yrk {

namespace cm_flex_layout_detail {

// Rectangles that only touch do not intersect; an empty one intersects nothing.
bool overlaps(const gfx::Rect& a, const gfx::Rect& b) {
  if (a.size.width <= 0 || a.size.height <= 0 || b.size.width <= 0 || b.size.height <= 0) return false;
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace cm_flex_layout_detail

CMFlexLayoutView::CMFlexLayoutView(const gfx::Rect& frame) : ui::ScrollView(frame) {
  setLayoutType(0);
  ownToken_ = fnd::KeyValueObserving::addObserver(
      *this, "frame", fnd::KeyValueObservingOptionNew | fnd::KeyValueObservingOptionOld,
      [this](const std::string&, fnd::Object&, const fnd::Value&) { contentSizeToFit(); });
}

CMFlexLayoutView::~CMFlexLayoutView() {
  // The callbacks hold a plain pointer to this view, and a tile may live on after it.
  for (auto& tile : tileViews_) stopObserving(*tile);
}

void CMFlexLayoutView::observeTile(const ui::ViewPtr& tile) {
  tileTokens_[tile.get()] = fnd::KeyValueObserving::addObserver(
      *tile, "frame", fnd::KeyValueObservingOptionNew | fnd::KeyValueObservingOptionOld,
      [this](const std::string&, fnd::Object&, const fnd::Value& change) { tileFrameDidChange(change); });
}

void CMFlexLayoutView::stopObserving(ui::View& tile) {
  auto it = tileTokens_.find(&tile);
  if (it == tileTokens_.end()) return;
  fnd::KeyValueObserving::removeObserver(tile, it->second);
  tileTokens_.erase(it);
}

void CMFlexLayoutView::tileFrameDidChange(const fnd::Value& change) {
  // updateLayout sets frames itself; without this check each of them could start a nested layout
  // over a half-filled rectMap_.
  if (laying_) return;
  const gfx::Rect before = ui::rectFromValue(change[fnd::KeyValueChangeOldKey]);
  const gfx::Rect after = ui::rectFromValue(change[fnd::KeyValueChangeNewKey]);
  if (before.size != after.size) updateLayout();
}

// Pushes the candidate past whatever it hits until it is free. Content width 320, flow on, tiles
// 200×60, 100×20, 100×20: the third goes from (0, 0) to (200, 0), then, as 300 + 100 exceeds 320,
// to (0, 20), and past the first tile to (200, 20).
gfx::Rect CMFlexLayoutView::availableRect(gfx::Size size) const {
  const double W = contentSize().width, H = contentSize().height;
  gfx::Rect candidate{0, 0, size.width, size.height};
  bool moved = true;
  while (moved) {
    moved = false;
    for (const gfx::Rect& p : rectMap_) {
      if (!cm_flex_layout_detail::overlaps(candidate, p)) continue;
      if (layoutType_ == 1) {
        if (flowEnabled_ && H >= size.height + p.maxY()) {
          candidate.origin = {candidate.origin.x, p.maxY()};
        } else {
          candidate.origin = {p.maxX(), 0};
        }
      } else if (flowEnabled_ && W >= size.width + p.maxX()) {
        candidate.origin = {p.maxX(), candidate.origin.y};
      } else {
        candidate.origin = {0, p.maxY()};
      }
      moved = true;
      // The search starts over after each move, since the new position may hit a rectangle that
      // was already passed.
      break;
    }
  }
  return candidate;
}

void CMFlexLayoutView::addTileView(const ui::ViewPtr& tile) {
  if (!tile) return;
  laying_ = true;
  UIView_Util::setOriginPoint(*tile, {0, 0});
  tileViews_.push_back(tile);
  const gfx::Rect place = availableRect(tile->frame().size);
  rectMap_.push_back(place);
  tile->setFrame(place);
  addSubview(tile);
  laying_ = false;
  contentSizeToFit();
  // Observed last, so the tile's own placement above raises no callback.
  observeTile(tile);
}

void CMFlexLayoutView::updateLayout() {
  laying_ = true;
  // Emptied first, or the tiles would have to avoid their own old places.
  rectMap_.clear();
  for (const auto& tile : tileViews_) {
    const gfx::Rect place = availableRect(tile->frame().size);
    rectMap_.push_back(place);
    tile->setFrame(place);
  }
  laying_ = false;
  contentSizeToFit();
}

void CMFlexLayoutView::contentSizeToFit() {
  double extent = 0;
  if (layoutType_ == 0) {
    for (const gfx::Rect& r : rectMap_) extent = std::max(extent, r.maxY());
    setContentSize({bounds().size.width, extent});
  } else if (layoutType_ == 1) {
    for (const gfx::Rect& r : rectMap_) extent = std::max(extent, r.maxX());
    setContentSize({extent, bounds().size.height});
  }
}

void CMFlexLayoutView::setLayoutType(int32_t type) {
  layoutType_ = type;
  // The fixed side is set before the layout because availableRect measures lines and columns by
  // the content size.
  if (type == 1) {
    setContentSize({contentSize().width, bounds().size.height});
  } else if (type == 0) {
    setContentSize({bounds().size.width, contentSize().height});
  }
  updateLayout();
}

void CMFlexLayoutView::setFlowEnabled(bool on) {
  flowEnabled_ = on;
  updateLayout();
}

void CMFlexLayoutView::willRemoveSubview(ui::View* subview) {
  ui::ScrollView::willRemoveSubview(subview);
  auto it = std::find_if(tileViews_.begin(), tileViews_.end(), [subview](const ui::ViewPtr& t) { return t.get() == subview; });
  if (it == tileViews_.end()) return;
  // Keeps the tile alive after it leaves the list, as its observer is still to be removed.
  ui::ViewPtr tile = *it;
  tileViews_.erase(it);
  // The remaining tiles close the gap: heights 50, 60 and 30 without the first go from y 50 and
  // 110 to 0 and 60.
  updateLayout();
  stopObserving(*tile);
}

}  // namespace yrk

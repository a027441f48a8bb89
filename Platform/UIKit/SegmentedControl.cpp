/*
 * Keeps a row of titles and one selected index, and turns them into equal-width cells that drawing
 * and hit testing derive the same way from the bounds. Edits to the titles shift or clear the
 * selection without sending ValueChanged; the event comes from setSelectedSegmentIndex and from a
 * touch. Both store the new index before sending, so a handler reads the new selection. Nothing is
 * cached between draws, so a change that shows must ask for a redraw.
 */
#include "UIKit/SegmentedControl.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"

namespace ui {

SegmentedControl::SegmentedControl(const gfx::Rect& frame) : Control(frame) {
  font_ = gfx::Font::systemFont(13);
}

SegmentedControl::SegmentedControl(std::vector<std::string> items) : SegmentedControl(gfx::Rect{}) {
  titles_ = std::move(items);
  // The size depends on the titles and on the font set by the delegated constructor, so this must
  // come last.
  setFrame({{0, 0}, sizeThatFits({})});
}

void SegmentedControl::insertSegmentWithTitle(std::string title, int64_t index, bool) {
  // An index equal to the count is allowed and appends.
  index = std::clamp<int64_t>(index, 0, numberOfSegments());
  titles_.insert(titles_.begin() + index, std::move(title));
  // Keeps the same title selected: with 1 selected, inserting at 1 makes it 2. NoSegment is below
  // any clamped index and stays.
  if (selected_ >= index) ++selected_;
  setNeedsDisplay();
}

void SegmentedControl::removeSegmentAtIndex(int64_t index, bool) {
  if (index < 0 || index >= numberOfSegments()) return;
  titles_.erase(titles_.begin() + index);
  // Removing the selected title clears the selection instead of passing it to a neighbour;
  // removing an earlier one moves the index down.
  if (selected_ == index) selected_ = NoSegment;
  else if (selected_ > index) --selected_;
  setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
  titles_.clear();
  selected_ = NoSegment;
  setNeedsDisplay();
}

void SegmentedControl::setTitle(std::string title, int64_t index) {
  if (index < 0 || index >= numberOfSegments()) return;
  titles_[size_t(index)] = std::move(title);
  setNeedsDisplay();
}

std::string SegmentedControl::titleForSegmentAtIndex(int64_t index) const {
  return index >= 0 && index < numberOfSegments() ? titles_[size_t(index)] : std::string();
}

void SegmentedControl::setSelectedSegmentIndex(int64_t index) {
  if (index != NoSegment && (index < 0 || index >= numberOfSegments())) return;
  // Also ends the recursion when a ValueChanged handler sets the same index again.
  if (index == selected_) return;
  selected_ = index;
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEvents::ValueChanged);
}

gfx::Rect SegmentedControl::rectForSegment(int64_t index) const {
  if (index < 0 || index >= numberOfSegments()) return gfx::Rect::null();
  const gfx::Rect& b = bounds();
  double w = b.size.width / double(numberOfSegments());
  return {b.origin.x + w * double(index), b.origin.y, w, b.size.height};
}

int64_t SegmentedControl::segmentAtPoint(gfx::Point p) const {
  const gfx::Rect& b = bounds();
  if (titles_.empty() || !b.contains(p)) return NoSegment;
  double w = b.size.width / double(numberOfSegments());
  // The clamp keeps a quotient that rounds up to the count inside the last segment.
  return std::clamp<int64_t>(int64_t((p.x - b.origin.x) / w), 0, numberOfSegments() - 1);
}

bool SegmentedControl::beginTrackingWithTouch(const Touch& touch, const Event* event) {
  Control::beginTrackingWithTouch(touch, event);
  int64_t index = segmentAtPoint(touch.locationInView(this));
  if (index == NoSegment) return false;
  // The index is held only while the event is sent, so the handler can read it. There is no
  // comparison with the old selection, so repeated taps on one segment each send the event.
  if (momentary_) {
    selected_ = index;
    sendActionsForControlEvents(ControlEvents::ValueChanged, event);
    selected_ = NoSegment;
    setNeedsDisplay();
  } else if (index != selected_) {
    selected_ = index;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEvents::ValueChanged, event);
  }
  return false;
}

gfx::Size SegmentedControl::sizeThatFits(gfx::Size) const {
  double widest = 0;
  for (const auto& t : titles_) widest = std::max(widest, gfx::measureText(t, font_, {}, gfx::LineBreakMode::Clip, 1).width);
  // Each segment gets the widest title plus 20, so a widest of 40.2 with three titles gives 180.6,
  // rounded up to 181. Without titles the result is 20 by 29.
  return {std::ceil((widest + 20) * double(std::max<size_t>(1, titles_.size()))), 29};
}

void SegmentedControl::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  // The half-point inset keeps the 1-point outline, which is centred on its path, inside the
  // bounds.
  gfx::Rect box = bounds().insetBy(0.5, 0.5);
  gfx::Color tint = isEnabled() ? tint_ : tint_.withAlpha(0.4);
  gfx::Path outline = gfx::Path::roundedRect(box, 4);
  ctx.save();
  ctx.addPath(outline);
  // Clipping rounds the outer corners of the square segment fill. It is undone before the outline
  // is stroked, or the outer half of that line would be cut away.
  ctx.clip();
  for (int64_t i = 0; i < numberOfSegments(); ++i) {
    gfx::Rect r = rectForSegment(i);
    bool sel = i == selected_;
    if (sel) {
      ctx.setFillColor(tint);
      ctx.fillRect(r);
    }
    gfx::drawText(ctx, titles_[size_t(i)], gfx::Rect{r.origin.x + 2, std::floor(r.midY() - font_.lineHeight() / 2), r.size.width - 4, font_.lineHeight() + 2},
                  font_, titleTextColor(sel ? ControlState::Selected : ControlState::Normal), gfx::TextAlignment::Center, gfx::LineBreakMode::TruncateTail, 1);
    if (i > 0) {
      ctx.setFillColor(tint);
      // The divider is drawn after this segment's fill, which would otherwise cover its right
      // half. An origin of 33.33 gives a line from 32.5 to 33.5.
      ctx.fillRect({std::round(r.origin.x) - 0.5, r.origin.y, 1, r.size.height});
    }
  }
  ctx.restore();
  ctx.setStrokeColor(tint);
  ctx.setLineWidth(1);
  ctx.strokePath(outline);
}

void SegmentedControl::setTitleTextColor(gfx::Color color, ControlState state) {
  if (state == ControlState::Normal) normalTitle_ = color;
  if (state == ControlState::Selected) selectedTitle_ = color;
  setNeedsDisplay();
}

gfx::Color SegmentedControl::titleTextColor(ControlState state) const {
  // Disabling dims only the default normal colour; colours set by the caller and the default white
  // are returned unchanged.
  const gfx::Color tint = isEnabled() ? tint_ : tint_.withAlpha(0.4);
  if (state == ControlState::Selected) return selectedTitle_.value_or(gfx::Color::white());
  return normalTitle_.value_or(tint);
}

void SegmentedControl::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  Control::layerBoundsDidChange(layer, oldBounds);
  // Segment widths follow the size, so a change of origin alone needs no redraw.
  if (oldBounds.size != bounds().size) setNeedsDisplay();
}

}  // namespace ui

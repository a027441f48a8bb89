/*
 * Runs the paint pass of the drawing tree and keeps the links between containers and their
 * drawings. A paint enters a container, which stores its rectangle as the origin for its children
 * and hands each child to YRKPaintSubDrawing; a child that is itself a container repeats this one
 * level down. Leaf drawings get their items through pullDatas. Ownership runs down by shared
 * pointer, while the way back up is a raw pointer paired with a weak one.
 */
#include "YRKDrawing.h"

#include <algorithm>

#include <cstdio>
#include "Graphics/Context.h"

namespace yrk {

YRKDrawing::~YRKDrawing() = default;

YRKDrawingContainer* YRKDrawing::container() const {
  if (containerShared_ && containerLife_.expired()) return nullptr;
  return container_;
}

void YRKDrawing::setContainer(YRKDrawingContainer* container) {
  container_ = container;
  // weak_from_this is empty until a shared pointer owns the container, so one that adds drawings
  // in its own constructor counts as unshared for them. A null container resets all three fields.
  auto* object = dynamic_cast<fnd::Object*>(container);
  containerLife_ = object ? object->weak_from_this() : std::weak_ptr<fnd::Object>();
  containerShared_ = !containerLife_.expired();
}

void YRKDrawing::setDrawingDatas(std::optional<std::vector<std::shared_ptr<YRKDrawingItem>>> datas) {
  drawingDatas_ = std::move(datas);
  // The raw views point into drawingDatas_ and must be rebuilt with it. An empty list still counts
  // as set: pullDatas then answers nothing instead of asking the source.
  drawingDataViews_.clear();
  if (drawingDatas_) {
    drawingDataViews_.reserve(drawingDatas_->size());
    for (const auto& item : *drawingDatas_)
      if (item) drawingDataViews_.push_back(item.get());
  }
}

YRKDrawingDatas YRKDrawing::pullDatas(const gfx::Rect& rect) {
  if (drawingDatas_) return drawingDataViews_;
  if (auto source = dataSource_.lock()) return source->datasForDrawing(*this, rect);
  return {};
}

YRKDrawingBase::YRKDrawingBase(const gfx::Rect& frame) { virtualFrame_ = frame; }

std::string YRKDrawingBase::description() const {
  const gfx::Rect f = drawingFrame();
  const std::string name(className());
  char text[256];
  std::snprintf(text, sizeof text, "%p %s frame = (%.2f %.2f; %.2f %.2f)", static_cast<const void*>(this),
                name.c_str(), f.x(), f.y(), f.width(), f.height());
  return text;
}

YRKContainer::YRKContainer(const gfx::Rect& frame) : YRKDrawingBase(frame) {}

// For a shared container the weak reference has already expired here, so container() reads null
// and no reset is needed; the loop serves unshared ones. The comparison spares drawings that have
// since joined another container.
YRKContainer::~YRKContainer() {
  for (const auto& d : drawings_)
    if (d && d->container() == this) d->setContainer(nullptr);
}

void YRKContainer::addDrawing(const std::shared_ptr<YRKDrawing>& drawing) {
  if (!drawing) return;
  drawing->setContainer(this);
  drawings_.push_back(drawing);
}

void YRKContainer::removeAllDrawing() {
  // The drawings keep their reference, as after removeDrawing, and read null once this container
  // is gone. Only a container that no shared pointer holds cannot be watched that way: it clears
  // the references that would otherwise outlive it.
  if (weak_from_this().expired())
    for (const auto& d : drawings_)
      if (d && d->container() == this) d->setContainer(nullptr);
  drawings_.clear();
}

void YRKContainer::removeDrawing(const std::shared_ptr<YRKDrawing>& drawing) {
  std::erase(drawings_, drawing);
}

void YRKContainer::insertDrawing(const std::shared_ptr<YRKDrawing>& drawing, int64_t index) {
  if (!drawing) return;
  drawing->setContainer(this);
  // Keeps the iterator within the array: with three drawings, -2 becomes 0 and 9 becomes 3, the
  // end.
  const auto at = std::clamp<int64_t>(index, 0, int64_t(drawings_.size()));
  drawings_.insert(drawings_.begin() + at, drawing);
}

void YRKContainer::replaceDrawing(const std::shared_ptr<YRKDrawing>& oldDrawing,
                                  const std::shared_ptr<YRKDrawing>& newDrawing) {
  auto it = std::find(drawings_.begin(), drawings_.end(), oldDrawing);
  if (it == drawings_.end() || !newDrawing) return;
  newDrawing->setContainer(this);
  *it = newDrawing;
}

// With visibleRect at (10, 20), a frame (5, 5; 30 10) becomes (15, 25; 30 10).
gfx::Rect YRKContainer::realRectForVirtualRect(const gfx::Rect& rect) const {
  return {rect.x() + visibleRect_.x(), rect.y() + visibleRect_.y(), rect.width(), rect.height()};
}

void YRKContainer::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  // Must come before the loop, since realRectForVirtualRect reads it for each child.
  visibleRect_ = rect;
  // By index with a held reference: a hook that changes the array (an error of the caller) can
  // then skip or repeat a drawing but never paint a destroyed one.
  for (size_t i = 0; i < drawings_.size(); ++i) {
    std::shared_ptr<YRKDrawing> drawing = drawings_[i];
    if (drawing) YRKPaintSubDrawing(*drawing, *this, rect, ctx);
  }
}

void YRKPaintSubDrawing(YRKDrawing& drawing, const YRKDrawingContainer& parent, const gfx::Rect& parentRect,
                        gfx::Context& ctx) {
  const gfx::Rect frame = drawing.drawingFrame();
  if (YRKDrawingFrameIsEmpty(frame)) return;
  gfx::Rect real;
  if (drawing.isFixed()) {
    if (!frame.intersects(parentRect)) return;
    real = frame;
  } else {
    real = parent.realRectForVirtualRect(frame);
  }
  // The real rectangle is already fixed, so a frame changed in this hook counts from the next
  // paint. The delegate is looked up again afterwards, as it may be released meanwhile.
  if (auto delegate = drawing.drawingDelegate()) delegate->prepareDrawing(drawing, real);
  drawing.drawRectWithContext(real, ctx);
  if (auto delegate = drawing.drawingDelegate()) delegate->completeDrawing(drawing, real);
}

}  // namespace yrk

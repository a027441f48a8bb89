#include "DecorativeViews.h"

#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Event.h"
#include "UIKit/Render.h"

namespace yrk {

namespace decorative_views_detail {

ui::ViewPtr makeCover(ui::View& owner, int64_t tag) {
  auto cover = std::make_shared<ui::View>(owner.bounds());
  cover->setTag(tag);
  cover->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  cover->setUserInteractionEnabled(false);
  owner.addSubview(cover);
  return cover;
}

// Draws the layer of `view` into `ctx` moved by `shift`, scaled by `zoom`, then moved by the
// offset that centres a picture of `scale` times the drawn size.
void drawSnapshot(gfx::Context& ctx, ui::View& view, gfx::Size size, gfx::Point shift, double zoom, double scale) {
  ctx.save();
  ctx.translate(shift.x, shift.y);
  ctx.scaleBy(zoom, zoom);
  ctx.translate(std::trunc((size.width - std::trunc(size.width * scale)) * 0.5),
                std::trunc((size.height - std::trunc(size.height * scale)) * 0.5));
  ui::renderView(view, ctx);
  ctx.restore();
}

}  // namespace decorative_views_detail

// --- CMTriangleView

CMTriangleView::CMTriangleView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
}

void CMTriangleView::setFillColor(std::optional<gfx::Color> color) {
  if (color == fillColor_) return;
  fillColor_ = color;
  setNeedsDisplay();
}

void CMTriangleView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (!fillColor_) return;
  const double w = rect.width(), h = rect.height();
  ctx.clearRect(bounds());
  ctx.setFillColor(*fillColor_);
  ctx.beginPath();
  if (triangleUp_) {
    ctx.moveTo(0, 0);
    ctx.lineTo(w, 0);
    ctx.lineTo(w / 2, h);
  } else {
    ctx.moveTo(0, h);
    ctx.lineTo(w, h);
    ctx.lineTo(w / 2, 0);
  }
  ctx.closePath();
  // Outlined with whatever stroke the drawing carries (black, one point, unless set otherwise).
  ctx.drawPath(gfx::PathDrawingMode::FillStroke);
}

// --- ScaleBackgroundView

ScaleBackgroundView::ScaleBackgroundView(const gfx::Rect& frame) : ui::View(frame) {
  cover_ = decorative_views_detail::makeCover(*this, kCoverTag);
}

void ScaleBackgroundView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  cover_->setBackgroundColor(coverBGClr_);
  if (viewToScale_) decorative_views_detail::drawSnapshot(ctx, *viewToScale_, rect.size, {1, -1}, scale_, scale_);
}

void ScaleBackgroundView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  removeFromSuperview();
}

// --- LayerBackgroundView

LayerBackgroundView::LayerBackgroundView(const gfx::Rect& frame, double scale) : ui::View(frame), scale_(scale) {
  setBackgroundColor(gfx::Color::black());
  cover_ = decorative_views_detail::makeCover(*this, kCoverTag);
}

void LayerBackgroundView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  cover_->setBackgroundColor(coverBGClr_);
  if (viewToScale_) decorative_views_detail::drawSnapshot(ctx, *viewToScale_, rect.size, {0, -1}, 1, scale_);
}

void LayerBackgroundView::showLayerBackgroundView(const ui::ViewPtr& parent, const ui::ViewPtr& child) {
  if (!parent || !child) return;
  child->setCenter(parent->center());
  childView_ = child;
  child->setAlpha(0);
  cover_->setBackgroundColor(coverBGClr_);
  auto self = std::static_pointer_cast<LayerBackgroundView>(shared_from_this());
  parent->addSubview(self);
  self->addSubview(child);
  std::weak_ptr<LayerBackgroundView> weak = self;
  ui::View::animate(kDuration, [weak] {
    auto v = weak.lock();
    if (!v) return;
    v->setTransform(gfx::AffineTransform::scale(v->scale_ + 0.01, v->scale_ + 0.01));
    if (v->childView_) v->childView_->setAlpha(1);
  });
}

void LayerBackgroundView::removeLayerBackgroundView(bool animated) {
  if (!animated) {
    removeFromSuperview();
    return;
  }
  std::weak_ptr<LayerBackgroundView> weak = std::static_pointer_cast<LayerBackgroundView>(shared_from_this());
  ui::View::animate(kDuration, [weak] {
    auto v = weak.lock();
    if (!v) return;
    v->setTransform(gfx::AffineTransform::identity());
    if (v->childView_) v->childView_->setAlpha(0);
    v->cover_->setBackgroundColor(gfx::Color::clear());
  }, [weak](bool) {
    if (auto v = weak.lock()) v->removeFromSuperview();
  });
}

void LayerBackgroundView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  if (!superview() || touches.empty()) return;
  if (childView_ && childView_->pointInside(touches.front()->locationInView(childView_.get()))) return;
  removeLayerBackgroundView(true);
}

// --- RKSpacer

RKSpacer::RKSpacer(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setUserInteractionEnabled(false);
}

std::shared_ptr<RKSpacer> RKSpacer::spacerWithWidth(double width, double height) {
  return std::make_shared<RKSpacer>(gfx::Rect{0, 0, width, height});
}

}  // namespace yrk

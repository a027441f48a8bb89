#include "YRKDrawingPrimitives.h"

#include <algorithm>
#include <span>

#include "CommonDrawFunc.h"
#include "NSString+Util.h"

namespace yrk {

namespace drawing_primitives_detail {

// The area between the curve and `bottom`, as the current path.
void addAreaUnderCurve(gfx::Context& ctx, const YRKLineItem& item, double bottom) {
  const gfx::Point* p = item.points();
  const int64_t n = item.count();
  YRKAddCurvePath(ctx, p, n, item.isBezier());
  ctx.lineTo(p[n - 1].x, bottom);
  ctx.lineTo(p[0].x, bottom);
  ctx.closePath();
}

// The curve through the n points p (smoothed as YRKAddCurvePath smooths it) as a path object.
void addCurve(gfx::Path& path, const gfx::Point* p, int64_t n, bool isBezier) {
  if (!p || n <= 0) return;
  path.moveTo(p[0]);
  if (!isBezier) {
    for (int64_t i = 1; i < n; ++i) path.lineTo(p[i]);
    return;
  }
  for (int64_t i = 0; i + 1 < n; ++i) path.quadTo(p[i], {(p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2});
  if (n >= 2) path.lineTo(p[n - 1]);
}

// Shades the clip from the top colour at R's top to the bottom colour at its bottom.
void drawVerticalGradient(gfx::Context& ctx, const YRKLineItem& item, const gfx::Rect& rect) {
  if (item.colors().empty()) return;
  ctx.drawLinearGradient(gfx::Gradient::evenlySpaced(std::span<const gfx::Color>(item.colors())),
                         {rect.x(), rect.y()}, {rect.x(), rect.maxY()}, gfx::GradientExtend::both());
}

// Fills the current path (the area under a curve) with the same shading.
void fillWithVerticalGradient(gfx::Context& ctx, const YRKLineItem& item, const gfx::Rect& rect) {
  if (item.colors().empty()) return ctx.beginPath();
  ctx.fillPathWithLinearGradient(gfx::Gradient::evenlySpaced(std::span<const gfx::Color>(item.colors())),
                                 {rect.x(), rect.y()}, {rect.x(), rect.maxY()}, gfx::GradientExtend::both());
}

// Fills or strokes the current path with an optional colour; without one the path is dropped.
void fillWith(gfx::Context& ctx, const OptionalColor& color) {
  if (!color) return ctx.beginPath();
  ctx.setFillColor(*color);
  ctx.fillPath();
}
void strokeWith(gfx::Context& ctx, const OptionalColor& color) {
  if (!color) return ctx.beginPath();
  ctx.setStrokeColor(*color);
  ctx.strokePath();
}

// The shapes of a pane's items gathered by colour, painted as one fill and one stroke per colour
// (fills first) instead of a fill and a stroke per item: a frame of candles or bars costs a few
// paint calls, not hundreds. The items of a pane stand side by side without overlapping, so the
// picture is the same; colours are painted in the order they first come.
class ColorBatches {
 public:
  // References stay valid while only colours already asked for are asked for again.
  gfx::Path& fill(const gfx::Color& color) { return batch(color).fill; }
  gfx::Path& stroke(const gfx::Color& color) { return batch(color).stroke; }

  void paint(gfx::Context& ctx) const {
    for (const Batch& b : batches_) {
      if (!b.fill.isEmpty()) {
        ctx.setFillColor(b.color);
        ctx.fillPath(b.fill);
      }
      if (!b.stroke.isEmpty()) {
        ctx.setStrokeColor(b.color);
        ctx.strokePath(b.stroke);
      }
    }
  }

 private:
  struct Batch {
    gfx::Color color;
    gfx::Path fill, stroke;
  };
  Batch& batch(const gfx::Color& color) {
    for (Batch& b : batches_)
      if (b.color == color) return b;
    batches_.push_back({color, {}, {}});
    return batches_.back();
  }
  std::vector<Batch> batches_;  // a pane has two or three colours
};

// The common frame of the primitives: pulls the drawing's items for its real rectangle and, when
// there are any, paints those that speak the contract `as` inside one saved state.
template <class Item, class Paint>
void paintItems(YRKDrawingBase& drawing, const gfx::Rect& rect, gfx::Context& ctx, Item* (YRKDrawingItem::*as)(),
                Paint&& paint) {
  const YRKDrawingDatas items = drawing.dataForDrawingInRect(rect);
  if (items.empty()) return;
  ctx.save();
  for (YRKDrawingItem* raw : items)
    if (Item* item = (raw->*as)()) paint(*item);
  ctx.restore();
}

// The same frame for items gathered into colour batches by `gather(item, batches)`; the batches
// are painted inside the saved state once every item has been seen.
template <class Item, class Gather>
void paintItemsByColor(YRKDrawingBase& drawing, const gfx::Rect& rect, gfx::Context& ctx,
                       Item* (YRKDrawingItem::*as)(), Gather&& gather) {
  const YRKDrawingDatas items = drawing.dataForDrawingInRect(rect);
  if (items.empty()) return;
  ColorBatches batches;
  for (YRKDrawingItem* raw : items)
    if (Item* item = (raw->*as)()) gather(*item, batches);
  ctx.save();
  // Candles and bars are boxes and thin lines along the pixel grid: the faster antialiasing
  // paints them with their exact coverage.
  ctx.setPrefersFastAntialiasing(true);
  batches.paint(ctx);
  ctx.restore();
}

}  // namespace drawing_primitives_detail

void YRKAddCurvePath(gfx::Context& ctx, const gfx::Point* p, int64_t n, bool isBezier) {
  if (!p || n <= 0) return;
  if (isBezier)
    CommonDrawFunc::addSmoothedLines(ctx, p, n);
  else
    ctx.addLines(std::span<const gfx::Point>(p, size_t(n)));
}

void YRKLinesDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asLinesItem, [&](YRKLinesItem& item) {
    if (item.lineCount() <= 0 || !item.linePoints()) return;
    ctx.setLineWidth(item.lineWidth());
    ctx.addLines(std::span<const gfx::Point>(item.linePoints(), size_t(item.lineCount())));
    drawing_primitives_detail::strokeWith(ctx, item.lineColor());
  });
}

void YRKTextDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!text_ || !textColor_) return;
  ctx.save();
  NSString_Adaptor::adaptorDrawInRect(ctx, *text_, rect, textFont_, *textColor_, gfx::LineBreakMode::WordWrap,
                                      alignment_);
  ctx.restore();
}

void YRKTextsDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asTextItem, [&](YRKTextItem& item) {
    if (!item.textColor()) return;
    NSString_Adaptor::adaptorDrawCenterInRect(ctx, item.text(), item.textRect(), item.textFont(), *item.textColor(),
                                              gfx::LineBreakMode::Clip, item.alignment());
  });
}

void YRKTipDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asTipItem, [&](YRKTipItem& item) {
    if (item.tipImg()) {
      // The low-level bitmap call in the view's own coordinates, as the chart has always drawn
      // its markers: no flip is applied.
      ctx.drawBitmap(item.tipImg(), item.tipRect());
      return;
    }
    const CGLine line = item.tipLine();
    ctx.moveTo(line.start);
    ctx.lineTo(line.end);
    drawing_primitives_detail::strokeWith(ctx, item.tipColor());
    if (item.tipColor())
      NSString_Adaptor::adaptorDrawInRect(ctx, item.tip(), item.tipRect(), item.tipFont(), *item.tipColor());
  });
}

void YRKFillBarDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItemsByColor(*this, rect, ctx, &YRKDrawingItem::asBarItem, [](YRKBarItem& item, auto& batches) {
    if (const OptionalColor color = item.barFillColor()) batches.fill(*color).addRect(item.barRect());
  });
}

void YRKBarDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItemsByColor(*this, rect, ctx, &YRKDrawingItem::asBarItem, [](YRKBarItem& item, auto& batches) {
    const OptionalColor color = item.barFillColor();
    if (!color) return;
    (item.isFill() ? batches.fill(*color) : batches.stroke(*color)).addRect(item.barRect());
  });
}

void YRKKLineDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItemsByColor(*this, rect, ctx, &YRKDrawingItem::asKLineItem,
                                               [](YRKKLineItemProtocol& item, auto& batches) {
    const OptionalColor color = item.stickColor();
    if (!color) return;
    const gfx::Rect body = item.solidRect();
    gfx::Path& bodies = batches.fill(*color);
    gfx::Path& lines = batches.stroke(*color);
    if (body.width() > 1) {
      // A filled candle's body is filled, not outlined; a hollow one is stroked with its wicks.
      (item.isFill() ? bodies : lines).addRect(body);
      const CGLine high = item.highLine(), low = item.lowLine();
      lines.moveTo(high.start);
      lines.lineTo(high.end);
      lines.moveTo(low.start);
      lines.lineTo(low.end);
    } else {
      lines.moveTo({body.x(), body.y()});
      lines.lineTo({body.x(), body.maxY()});
    }
  });
}

void YRKPolygonDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asPolygonItem, [&](YRKPolygonItem& item) {
    if (item.polygonCount() <= 0 || !item.polygon()) return;
    ctx.clipToRect(rect);
    ctx.addLines(std::span<const gfx::Point>(item.polygon(), size_t(item.polygonCount())));
    ctx.closePath();
    drawing_primitives_detail::fillWith(ctx, item.polygonColor());
  });
}

void YRKCurveDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asLineItem, [&](YRKLineItem& item) {
    if (const gfx::Path* path = item.path()) {
      ctx.save();
      ctx.setLineWidth(item.lineWidth());
      ctx.addPath(*path);
      drawing_primitives_detail::strokeWith(ctx, item.color());
      ctx.restore();
      return;
    }
    if (!item.points() || item.count() <= 0) return;
    ctx.save();
    ctx.setLineWidth(lineWidth());
    // A curve is a long thin stroke of many segments: the faster antialiasing (the context's
    // thin-line rasteriser, which joins lines round) draws it several times faster, with edges a
    // person cannot tell apart at the chart's scale. The area under it is filled by the same
    // rasteriser, a colour a pixel row, with its exact coverage. The stroke is handed over as a
    // path object, which the rasteriser flattens itself.
    ctx.setLineJoin(gfx::LineJoin::Round);
    ctx.setPrefersFastAntialiasing(true);
    if (const OptionalColor color = item.color()) {
      gfx::Path curve;
      drawing_primitives_detail::addCurve(curve, item.points(), item.count(), item.isBezier());
      ctx.setStrokeColor(*color);
      ctx.strokePath(curve);
    }
    if (item.enableGradient()) {
      drawing_primitives_detail::addAreaUnderCurve(ctx, item, rect.maxY());
      drawing_primitives_detail::fillWithVerticalGradient(ctx, item, rect);
    }
    ctx.restore();
  });
}

void YRKGradientDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  drawing_primitives_detail::paintItems(*this, rect, ctx, &YRKDrawingItem::asLineItem, [&](YRKLineItem& item) {
    if (item.count() <= 0 || !item.points()) return;
    drawing_primitives_detail::addAreaUnderCurve(ctx, item, rect.maxY());
    ctx.clip();
    drawing_primitives_detail::drawVerticalGradient(ctx, item, rect);
  });
}

void YRKRectangleDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!lineColor_) return;
  ctx.save();
  ctx.setStrokeColor(*lineColor_);
  ctx.strokeRect(rect, lineWidth());
  ctx.restore();
}

void YRKCurveItem::setPoints(const gfx::Point* points, int64_t count) {
  if (!points || count <= 0) {
    points_.clear();
    count_ = 0;
    return;
  }
  points_.assign(points, points + count);
  count_ = count;
}

void YRKCurveItem::setCount(int64_t count) {
  // The count never claims more points than the buffer holds.
  count_ = std::clamp<int64_t>(count, 0, int64_t(points_.size()));
}

bool YRKCurveItem::resetWithFromIndex(int64_t fromIndex, int64_t toIndex) {
  const int64_t start = std::max<int64_t>(fromIndex, beginIndex_);
  const int64_t n = toIndex - start + 1;
  if (n <= 0) return false;
  start_ = start;
  points_.resize(size_t(n));
  count_ = n;
  idx_ = 0;
  return true;
}

void YRKCurveItem::appendPoint(gfx::Point point) {
  if (idx_ >= count_) return;
  points_[size_t(idx_++)] = point;
}

}  // namespace yrk

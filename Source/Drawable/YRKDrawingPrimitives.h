#pragma once
// The leaf drawings of the chart kit. Each pulls its items with dataForDrawingInRect for its real
// rectangle R at paint time and paints them in list order inside one saved graphics state (per
// item for curves); no items, nothing painted and the context untouched. Items carry finished
// coordinates: a primitive does no scaling. Where no width is named the stroke width is the
// context's current one.
//
//   YRKLinesDrawing     YRKLinesItem: polyline in lineColor, lineWidth
//   YRKTextDrawing      its own text in R (word wrap, alignment)
//   YRKTextsDrawing     YRKTextItem: text vertically centred in textRect (clipped lines)
//   YRKTipDrawing       YRKTipItem: picture into tipRect, or leader line plus text
//   YRKFillBarDrawing   YRKBarItem: filled barRect (isFill ignored)
//   YRKBarDrawing       YRKBarItem: filled when isFill, else outlined
//   YRKKLineDrawing     YRKKLineItemProtocol: candle body and wicks, or one high-low line when 1 point wide
//   YRKPolygonDrawing   YRKPolygonItem: closed polygon filled, clipped to R
//   YRKCurveDrawing     YRKLineItem: path or (smoothed) polyline, gradient under it down to R's bottom
//   YRKGradientDrawing  YRKGradientItem: only the gradient under each curve
//   YRKRectangleDrawing its own outline of R
//
// Cost: one pass over the items the data source answers, which the strategies keep to the
// visible index range; nothing is allocated per item.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "YRKDrawing.h"
#include "YRKDrawingItems.h"

namespace yrk {

// Adds the curve through the points to the current path: the polyline, or when smoothed a
// quadratic through each vertex to the midpoint of it and the next, then a line to the last
// point. One point adds only a move.
void YRKAddCurvePath(gfx::Context& ctx, const gfx::Point* points, int64_t count, bool isBezier);

class YRKLinesDrawing : public YRKDrawingBase {
  FND_CLASS(YRKLinesDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKTextDrawing : public YRKDrawingBase {
  FND_CLASS(YRKTextDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;

  // None: nothing is drawn.
  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text) { text_ = std::move(text); }
  const gfx::Font& textFont() const { return textFont_; }
  void setTextFont(const gfx::Font& font) { textFont_ = font; }
  OptionalColor textColor() const { return textColor_; }
  void setTextColor(OptionalColor color) { textColor_ = color; }
  gfx::TextAlignment alignment() const { return alignment_; }
  void setAlignment(gfx::TextAlignment alignment) { alignment_ = alignment; }

 private:
  gfx::Font textFont_ = gfx::Font::systemFont(12);
  OptionalColor textColor_;
  std::optional<std::string> text_;
  gfx::TextAlignment alignment_ = gfx::TextAlignment::Left;
};

class YRKTextsDrawing : public YRKDrawingBase {
  FND_CLASS(YRKTextsDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKTipDrawing : public YRKDrawingBase {
  FND_CLASS(YRKTipDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKFillBarDrawing : public YRKDrawingBase {
  FND_CLASS(YRKFillBarDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKBarDrawing : public YRKFillBarDrawing {
  FND_CLASS(YRKBarDrawing)

 public:
  using YRKFillBarDrawing::YRKFillBarDrawing;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKKLineDrawing : public YRKDrawingBase {
  FND_CLASS(YRKKLineDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKPolygonDrawing : public YRKDrawingBase {
  FND_CLASS(YRKPolygonDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

// Curves stroke with this drawing's lineWidth, ready paths with the item's.
class YRKCurveDrawing : public YRKDrawingBase {
  FND_CLASS(YRKCurveDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

// Each item's clip stays in force for the items after it.
class YRKGradientDrawing : public YRKDrawingBase {
  FND_CLASS(YRKGradientDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
};

class YRKRectangleDrawing : public YRKDrawingBase {
  FND_CLASS(YRKRectangleDrawing)

 public:
  using YRKDrawingBase::YRKDrawingBase;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;

  OptionalColor lineColor() const { return lineColor_; }
  void setLineColor(OptionalColor color) { lineColor_ = color; }

 private:
  OptionalColor lineColor_;
};

// The curve item every indicator line uses. A strategy resets it for the visible range, then
// appends one point per index from start() to the range's end:
//
//   if (curve.resetWithFromIndex(from, to))
//     for (i = curve.start(); i <= to; ++i) if (curve.canAppendAtIndex(i)) curve.appendPoint(p(i));
//
// Items before beginIndex (an indicator's first full period) get no point. The buffer is kept
// across resets, so a steady visible range costs no allocation.
class YRKCurveItem : public YRKLineItem {
 public:
  YRKCurveItem() = default;

  // Replaces the points with a copy; count = n.
  void setPoints(const gfx::Point* points, int64_t count) override;
  const gfx::Point* points() const override { return count_ > 0 ? points_.data() : nullptr; }
  int64_t count() const override { return count_; }
  void setCount(int64_t count);

  const gfx::Path* path() const override { return path_ ? &*path_ : nullptr; }
  void setPath(std::optional<gfx::Path> path) { path_ = std::move(path); }
  OptionalColor color() const override { return color_; }
  void setColor(OptionalColor color) { color_ = color; }
  bool isBezier() const override { return isBezier_; }
  void setIsBezier(bool bezier) { isBezier_ = bezier; }
  bool enableGradient() const override { return enableGradient_; }
  void setEnableGradient(bool enable) { enableGradient_ = enable; }
  const std::vector<gfx::Color>& colors() const override { return colors_; }
  void setColors(std::vector<gfx::Color> colors) { colors_ = std::move(colors); }
  double lineWidth() const override { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }

  int beginIndex() const { return beginIndex_; }
  void setBeginIndex(int index) { beginIndex_ = index; }
  int64_t start() const { return start_; }
  int64_t idx() const { return idx_; }

  // start = max(from, beginIndex); room for to - start + 1 points. An empty range answers false
  // and changes nothing.
  bool resetWithFromIndex(int64_t fromIndex, int64_t toIndex);
  bool canAppendAtIndex(int64_t index) const { return count_ >= 1 && index >= beginIndex_; }
  // Stores the point at the append position; points past the room are dropped.
  void appendPoint(gfx::Point point);

 private:
  std::vector<gfx::Point> points_;
  int64_t count_ = 0;
  int64_t idx_ = 0;
  int64_t start_ = 0;
  int beginIndex_ = 0;
  std::optional<gfx::Path> path_;
  bool isBezier_ = false;
  bool enableGradient_ = false;
  std::vector<gfx::Color> colors_;
  OptionalColor color_;
  double lineWidth_ = 1;
};

}  // namespace yrk

// The drawing, text and picture operations of CommonDrawFunc (the header says which leave the
// graphics state set).
#include <algorithm>
#include <cmath>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "NSString+Util.h"
#include "UIImage+Util.h"

namespace yrk {

namespace common_draw_func_detail {

// The first colour of a components list; none when fewer than four components are given.
std::optional<gfx::Color> firstColor(std::span<const double> c) {
  // Callers take the empty result as "draw nothing", so a short list is not read past its end.
  // Components after the fourth are ignored.
  if (c.size() < 4) return std::nullopt;
  return gfx::Color{c[0], c[1], c[2], c[3]};
}

// `count` colours from the components (as many whole colours as there are when fewer).
gfx::Gradient gradientOf(std::span<const double> components, int64_t count) {
  // A negative count is raised to 0 before the cast, since as an unsigned value it would become
  // huge. A count of 3 with 10 components gives min(3, 10 / 4) = 2 colours, and the 2 spare
  // components are dropped.
  const size_t colours = std::min<size_t>(size_t(std::max<int64_t>(count, 0)), components.size() / 4);
  return gfx::Gradient::fromComponents(components.first(colours * 4));
}

gfx::Gradient gradientOf(std::span<const gfx::Color> colors) { return gfx::Gradient::evenlySpaced(colors); }

// Start at the left middle; a tangent arc through each corner towards the middle of the next side.
void addRoundRectanglePath(gfx::Context& ctx, const gfx::Rect& r, double radius) {
  // Starting in the middle of a side leaves both ends of the outline on a straight edge, clear of
  // the corners. Each arc call also adds the straight line up to its tangent point, and closePath
  // draws the last half side. The caller begins the path and paints it.
  ctx.moveTo(r.minX(), r.midY());
  ctx.addArcToPoint({r.minX(), r.minY()}, {r.midX(), r.minY()}, radius);
  ctx.addArcToPoint({r.maxX(), r.minY()}, {r.maxX(), r.midY()}, radius);
  ctx.addArcToPoint({r.maxX(), r.maxY()}, {r.midX(), r.maxY()}, radius);
  ctx.addArcToPoint({r.minX(), r.maxY()}, {r.minX(), r.midY()}, radius);
  ctx.closePath();
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
double roundHalfAway(double v) { return std::round(v); }

// Measured width of the text in a box 300 points wide with word wrapping.
double wrappedWidth(const std::string& text, const gfx::Font& font) {
  // The height of 1e6 is there so as not to limit the text. Because lines wrap at 300, a long text
  // yields the width of its wrapped lines, not its length on a single line.
  return NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(text, font, {300, 1e6},
                                                                             gfx::LineBreakMode::WordWrap)
      .width;
}

// Drops the last character of an ASCII text.
void dropLast(std::string& text) { text.pop_back(); }

// Neither colour is restored, which is what leaves both set for the callers that use this.
void useColor(gfx::Context& ctx, gfx::Color color) {
  ctx.setFillColor(color);
  ctx.setStrokeColor(color);
}

}  // namespace common_draw_func_detail

// --- Lines

gfx::Rect CommonDrawFunc::makeRectByPoint(gfx::Point point, double radius) {
  // The value is used as the whole side, half of it on each side of the point: (10, 10) with 4
  // gives origin (8, 8) and size 4 x 4.
  return {point.x - radius / 2, point.y - radius / 2, radius, radius};
}

void CommonDrawFunc::drawLineInRectColors(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> colors) {
  drawLineInRectColorsWidthCap(ctx, rect, colors, 1, int(gfx::LineCap::Butt));
}

void CommonDrawFunc::drawLineInRectRedGreenBlueAlpha(gfx::Context& ctx, const gfx::Rect& rect, double red,
                                                     double green, double blue, double alpha) {
  const double components[] = {red, green, blue, alpha};
  drawLineInRectColors(ctx, rect, components);
}

void CommonDrawFunc::drawLineInRectColorsWidthCap(gfx::Context& ctx, const gfx::Rect& rect,
                                                  std::span<const double> colors, double width, int cap) {
  const auto color = common_draw_func_detail::firstColor(colors);
  // Leaving before the save keeps save and restore paired.
  if (!color) return;
  ctx.save();
  ctx.setStrokeColor(*color);
  // Any cap value other than 1 or 2 falls back to butt.
  ctx.setLineCap(cap == 1 ? gfx::LineCap::Round : cap == 2 ? gfx::LineCap::Square : gfx::LineCap::Butt);
  ctx.setLineWidth(width);
  // Drops a path the caller may have pending, so only this segment is stroked.
  ctx.beginPath();
  ctx.moveTo(rect.x(), rect.y());
  // The size acts as an offset: {10, 20, 100, 0} gives a line from (10, 20) to (110, 20), and a
  // rectangle with both sides non-zero gives its diagonal.
  ctx.lineTo(rect.x() + rect.width(), rect.y() + rect.height());
  ctx.strokePath();
  ctx.restore();
}

void CommonDrawFunc::drawLinePtsCountClrWidth(gfx::Context& ctx, const gfx::Point* points, int count,
                                              gfx::Color color, float width) {
  // Nothing to draw also means that the caller's colour and width stay as they were.
  if (!points || count < 1) return;
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  // The points join the context's current path without a beginPath, so a path still pending there
  // would be stroked with them.
  ctx.addLines(std::span<const gfx::Point>(points, size_t(count)));
  ctx.strokePath();
}

// Inner points serve as control points, so the line bends towards them without passing through
// them. For (0,0), (10,10), (20,0) it goes straight to the midpoint (5,5), curves to (15,5) under
// the pull of (10,10), and then runs straight to (20,0). The path is only added to; the caller
// strokes it.
void CommonDrawFunc::addSmoothedLines(gfx::Context& ctx, const gfx::Point* p, int64_t count) {
  if (!p || count < 1) return;
  ctx.moveTo(p[0]);
  for (int64_t i = 0; i + 1 < count; ++i)
    ctx.addQuadCurve(p[i], {(p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2});
  // The last curve stops at the midpoint of the final pair, so this line covers the remaining
  // half.
  if (count >= 2) ctx.lineTo(p[count - 1]);
}

void CommonDrawFunc::drawLinePtsCountClrWidthAllowsAntialiasing(gfx::Context& ctx, const gfx::Point* points,
                                                                int count, gfx::Color color, float width,
                                                                bool allowsAntialiasing) {
  if (!points || count < 1) return;
  ctx.save();
  // The context-wide permission, as the platform's call: it outlives the restore.
  ctx.setAllowsAntialiasing(allowsAntialiasing);
  // Set after the save, so the caller gets its own colour and width back, unlike in the plain
  // polyline above.
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  addSmoothedLines(ctx, points, count);
  ctx.strokePath();
  ctx.setAllowsAntialiasing(allowsAntialiasing);
  ctx.flush();
  ctx.restore();
}

void CommonDrawFunc::drawLinePt1Pt2ClrWidth(gfx::Context& ctx, gfx::Point from, gfx::Point to, gfx::Color color,
                                            float width) {
  ctx.moveTo(from);
  ctx.lineTo(to);
  // Colour and width are read when the path is stroked, so setting them after the path is built is
  // enough.
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  ctx.strokePath();
}

void CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(gfx::Context& ctx, double x1, double y1, double x2, double y2,
                                              gfx::Color color, float width) {
  drawLinePt1Pt2ClrWidth(ctx, {x1, y1}, {x2, y2}, color, width);
}

void CommonDrawFunc::drawDashLine(gfx::Context& ctx, const gfx::Point* points, int count, gfx::Color color,
                                  float width, const double* dashes, int dashCount) {
  if (!points || count < 1) return;
  ctx.save();
  // A null pattern or a count below 1 becomes an empty span, which means a solid line. The
  // surrounding save keeps the pattern from reaching the caller's later lines.
  ctx.setLineDash(0, std::span<const double>(dashes, dashes && dashCount > 0 ? size_t(dashCount) : 0));
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  ctx.addLines(std::span<const gfx::Point>(points, size_t(count)));
  ctx.strokePath();
  ctx.restore();
}

// --- Rectangles and shapes

void CommonDrawFunc::fillRect(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color) {
  ctx.setFillColor(color);
  ctx.fillRect(rect);
}

void CommonDrawFunc::drawRect(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color) {
  drawRect2(ctx, rect, color, 1);
}

void CommonDrawFunc::drawRect2(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color, double width) {
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  // The stroke is centred on the edge, so half of the width lies outside the rectangle: a width of
  // 2 reaches 1 point beyond it.
  ctx.strokeRect(rect);
}

void CommonDrawFunc::drawRoundRectangleInRect(gfx::Context& ctx, const gfx::Rect& rect, double radius,
                                              gfx::Color color) {
  // Both colours are needed because the path is filled and stroked in one call. The line width is
  // the caller's, and half of it extends the shape beyond the rectangle.
  common_draw_func_detail::useColor(ctx, color);
  ctx.beginPath();
  common_draw_func_detail::addRoundRectanglePath(ctx, rect, radius);
  ctx.drawPath(gfx::PathDrawingMode::FillStroke);
}

void CommonDrawFunc::fillRoundedRect(gfx::Context* ctx, const gfx::Rect& rect, gfx::Color color, double radius) {
  if (!ctx) return;
  ctx->setFillColor(color);
  // The fill does not use the line width; it matters only for what the caller strokes next.
  ctx->setLineWidth(1);
  ctx->beginPath();
  common_draw_func_detail::addRoundRectanglePath(*ctx, rect, radius);
  ctx->fillPath();
}

void CommonDrawFunc::drawEllipse(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color) {
  ctx.setStrokeColor(color);
  ctx.setLineWidth(1);
  // As with the rectangle outline, half a point of the line falls outside the given rectangle.
  ctx.strokeEllipseInRect(rect);
}

void CommonDrawFunc::fillEllipse(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color) {
  ctx.save();
  ctx.setFillColor(color);
  ctx.fillEllipseInRect(rect);
  ctx.restore();
}

void CommonDrawFunc::fillPolygonPtsCountClr(gfx::Context& ctx, const gfx::Point* points, int count,
                                            gfx::Color color) {
  if (!points || count < 1) return;
  ctx.save();
  ctx.beginPath();
  ctx.addLines(std::span<const gfx::Point>(points, size_t(count)));
  // Joins the last point to the first, so callers need not repeat it. One or two points enclose no
  // area and fill nothing.
  ctx.closePath();
  ctx.setFillColor(color);
  // With the winding rule, parts that a self-crossing outline encircles twice in the same
  // direction stay filled; the even-odd rule would leave holes there.
  ctx.fillPath(gfx::FillRule::Winding);
  ctx.restore();
}

void CommonDrawFunc::fillPolygonPtsCountClrClipRect(gfx::Context& ctx, const gfx::Point* points, int count,
                                                    gfx::Color color, const gfx::Rect& clipRect) {
  if (!points || count < 1) return;
  // This outer pair exists for the clip alone. The nested call saves and restores its own state,
  // and the clip still applies inside it.
  ctx.save();
  ctx.clipToRect(clipRect);
  fillPolygonPtsCountClr(ctx, points, count, color);
  ctx.restore();
}

// --- Gradients

void CommonDrawFunc::drawGradientRoundedRect(gfx::Context& ctx, const gfx::Rect& rect, double r,
                                             std::span<const double> components, int componentCount,
                                             std::optional<gfx::Color> borderColor) {
  const double w = rect.width(), h = rect.height();
  // The scale below divides by w - 0.5 and h: a rectangle that thin has no shape to draw.
  if (!(w > 0.5) || !(h > 0)) return;
  // componentCount counts single numbers, not colours: 8 means two colours.
  const gfx::Gradient gradient = common_draw_func_detail::gradientOf(components, componentCount / 4);
  // The factor is the mean of w / (w - 0.5) and 1, so it lies just above 1. For w = 100 it is
  // about 1.0025, base rounds to 1 and the border width is 1 / 1.0025, about 0.9975.
  const double s = (w / (w - 0.5) + h / h) / 2;
  const double base = s < 1 ? std::ceil(s) : common_draw_func_detail::roundHalfAway(s);
  const double borderWidth = base / s;
  const double scaled = s * borderWidth * 0.5;
  // The fraction of half the scaled border width: about 0.5 for a border of 1. Snapping to
  // positions offset by it puts the middle of a thin line halfway between whole units, where it
  // covers one row instead of half of two.
  const double t = scaled - std::floor(scaled);
  // Scales, rounds to the offset grid and scales back. With w = 100, v = 10 gives 10.525, rounded
  // to 11, less 0.5 is 10.5, and divided by s about 10.47.
  const auto snap = [&](double v) { return (common_draw_func_detail::roundHalfAway(v * s + t) - t) / s; };
  // Coordinates are snapped relative to the rectangle and moved to its origin afterwards, so the
  // shape's size does not depend on where it is placed.
  const auto P = [&](double x, double y) { return gfx::Point{snap(x) + rect.x(), snap(y) + rect.y()}; };

  gfx::Path path;
  // Built as a separate path because it is used twice: clipping consumes the context's current
  // path, and the outline needs the same shape again. Each corner is a cubic curve whose control
  // points lie r / 2 from the corner, close to a circular arc.
  path.moveTo(P(w - r, h - 0.5));
  path.curveTo(P(w - r / 2, h - 0.5), P(w - 0.5, h - r / 2), P(w - 0.5, h - r));
  path.lineTo(P(w - 0.5, r));
  path.curveTo(P(w - 0.5, r / 2), P(w - r / 2, 0), P(w - r, 0));
  path.lineTo(P(r, 0));
  path.curveTo(P(r / 2, 0), P(0, r / 2), P(0, r));
  path.lineTo(P(0, h - r));
  path.curveTo(P(0, h - r / 2), P(r / 2, h - 0.5), P(r, h - 0.5));
  path.lineTo(P(w - r, h - 0.5));
  path.closePath();

  ctx.save();
  ctx.beginPath();
  ctx.addPath(path);
  ctx.clip(gfx::FillRule::EvenOdd);
  ctx.drawLinearGradient(gradient, {w / 2, h - 0.5}, {w / 2, 0}, gfx::GradientExtend::both());
  ctx.restore();
  // Stroked after the restore because the clip would cut away the outer half of the line. For the
  // same reason the colour, width and square cap remain set afterwards.
  if (borderColor) {
    ctx.setStrokeColor(*borderColor);
    ctx.setLineWidth(borderWidth);
    ctx.setLineCap(gfx::LineCap::Square);
    ctx.addPath(path);
    ctx.strokePath();
  }
}

void CommonDrawFunc::drawGradientRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> components,
                                      int count, bool isHorzGradient) {
  ctx.save();
  // A gradient has no limit across its direction, so the clip is what confines it to the
  // rectangle.
  ctx.clipToRect(rect);
  // The end point shares one coordinate with the start, the top left corner, so the colour changes
  // along one axis only: to the top right corner when horizontal, to the bottom left otherwise.
  const gfx::Point end = isHorzGradient ? gfx::Point{rect.maxX(), rect.minY()} : gfx::Point{rect.minX(), rect.maxY()};
  ctx.drawLinearGradient(common_draw_func_detail::gradientOf(components, count), {rect.minX(), rect.minY()}, end,
                         gfx::GradientExtend::none());
  ctx.restore();
}

void CommonDrawFunc::drawGradientInRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const gfx::Color> colors) {
  ctx.save();
  ctx.clipToRect(rect);
  // For a rectangle at y 20 with height 100 the colours run from y 0 to 100 while y 20 to 120 is
  // visible. The start of the range is cut off, and the last 20 points take the last colour
  // through the extension.
  ctx.drawLinearGradient(common_draw_func_detail::gradientOf(colors), {0, 0}, {0, rect.height()},
                         gfx::GradientExtend::both());
  ctx.restore();
}

void CommonDrawFunc::drawLinearGradientInRect(gfx::Context& ctx, const gfx::Rect& rect,
                                              std::span<const double> components) {
  ctx.save();
  ctx.clipToRect(rect);
  // The blend covers only the middle half. With y 0 and height 80 it runs from 20 to 60, and the
  // extension on both ends fills the quarters above and below with plain colour.
  ctx.drawLinearGradient(common_draw_func_detail::gradientOf(components, 2), {rect.x(), rect.y() + rect.height() / 4},
                         {rect.x(), rect.y() + 3 * rect.height() / 4}, gfx::GradientExtend::both());
  ctx.restore();
}

void CommonDrawFunc::fillGradientRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const gfx::Color> colors,
                                      int64_t count) {
  // The clamped count sizes the buffer and is also passed to the copy, so the two always agree: a
  // count of 5 with 3 colours gives 12 components, and a negative count gives none.
  const int64_t n = std::clamp<int64_t>(count, 0, int64_t(colors.size()));
  std::vector<double> components(size_t(n) * 4);
  buildCGGradientColors(colors, n, components.data());
  ctx.save();
  ctx.clipToRect(rect);
  ctx.drawLinearGradient(gfx::Gradient::fromComponents(components), {rect.x(), rect.y()},
                         {rect.x(), rect.y() + rect.height()}, gfx::GradientExtend::both());
  ctx.restore();
}

void CommonDrawFunc::buildCGGradientColors(std::span<const gfx::Color> colors, int64_t count, double* components) {
  if (count <= 0 || !components) return;
  // Stops at the shorter of the count and the colours given. Output positions beyond that are left
  // untouched, so the caller must not read them as colours.
  const size_t n = std::min(size_t(count), colors.size());
  for (size_t i = 0; i < n; ++i) {
    components[4 * i] = colors[i].r;
    components[4 * i + 1] = colors[i].g;
    components[4 * i + 2] = colors[i].b;
    components[4 * i + 3] = colors[i].a;
  }
}

void CommonDrawFunc::fillGradientPolygon(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Point* points,
                                         int count, std::span<const gfx::Color> colors) {
  if (!points || count < 1) return;
  const double bottom = rect.y() + rect.height();
  ctx.save();
  ctx.beginPath();
  // The outline starts on the bottom edge below the first point, rises to it, follows the line,
  // drops to the bottom below the last point and returns.
  ctx.moveTo(points[0].x, bottom);
  ctx.lineTo(points[0]);
  // The same curve as addSmoothedLines, so the shading meets a line drawn with it. That method
  // cannot be called here: its opening move would start a new subpath and break off the left edge.
  for (int i = 0; i + 1 < count; ++i)
    ctx.addQuadCurve(points[i], {(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2});
  ctx.lineTo(points[count - 1]);
  ctx.lineTo(points[count - 1].x, bottom);
  ctx.lineTo(points[0].x, bottom);
  ctx.closePath();
  // The shape becomes the clip and the gradient spans the rectangle's full height, so a colour
  // depends on the height within the rectangle, not on how high the line is at that x. A single
  // point encloses no area and shows nothing.
  ctx.clip();
  ctx.drawLinearGradient(common_draw_func_detail::gradientOf(colors), {rect.x(), rect.y()}, {rect.x(), bottom},
                         gfx::GradientExtend::both());
  ctx.restore();
}

// --- Text

std::string CommonDrawFunc::getDspString(const std::string& text, const gfx::Font& font, const gfx::Rect& rect) {
  // Any character beyond ASCII: the text's length in characters differs from its UTF-8 length.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return text;
  // A text of one character is returned however narrow the rectangle is; it is the shortest result
  // allowed.
  if (text.size() < 2 || common_draw_func_detail::wrappedWidth(text, font) <= rect.width()) return text;
  std::string fitted = text;
  // The full text is already known not to fit, so one character goes before the first new
  // measurement. Only ASCII gets here, so removing a byte removes exactly one character. The text
  // enters with at least two characters and the loop stops at one, so it is never emptied.
  do {
    common_draw_func_detail::dropLast(fitted);
  } while (fitted.size() > 1 && common_draw_func_detail::wrappedWidth(fitted, font) > rect.width());
  return fitted;
}

void CommonDrawFunc::drawStringInRect2(gfx::Context& ctx, bool bold, int fontSize, bool isVerCenter,
                                       const std::optional<std::string>& text, const gfx::Rect& rect,
                                       gfx::TextAlignment alignment, gfx::Color color) {
  // Only an absent text returns here; an empty one goes on and still leaves the colours set.
  if (!text) return;
  const double size = fontSize == 0 ? 16 : fontSize;
  const gfx::Font font = bold ? gfx::Font::boldSystemFont(size) : gfx::Font::systemFont(size);
  gfx::Rect box = rect;
  if (isVerCenter) {
    // The box is as high as x-height plus cap height rather than the font's full line. With 8 + 12
    // = 20 in a rectangle 40 high, it starts 10 below the top.
    const double lineBox = font.xHeight() + font.capHeight();
    box = {rect.x(), rect.y() + (rect.height() - lineBox) / 2, rect.width(), lineBox};
  }
  // Fitted against the original rectangle; only its width counts, and the centred box has the same
  // width.
  const std::string fitted = getDspString(*text, font, rect);
  common_draw_func_detail::useColor(ctx, color);
  NSString_Adaptor::adaptorDrawInRect(ctx, fitted, box, font, color, gfx::LineBreakMode::WordWrap, alignment);
}

void CommonDrawFunc::drawStrInRectRectFontColorAlignment(gfx::Context& ctx, const std::string& text,
                                                         const gfx::Rect& rect, const gfx::Font& font,
                                                         gfx::Color color, gfx::TextAlignment alignment) {
  common_draw_func_detail::useColor(ctx, color);
  NSString_Adaptor::adaptorDrawInRect(ctx, text, rect, font, color, gfx::LineBreakMode::Clip, alignment);
}

void CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(gfx::Context& ctx, const std::string& text,
                                                                    const gfx::Rect& rect, const gfx::Font& font,
                                                                    gfx::Color color, bool isVerCenter,
                                                                    gfx::TextAlignment alignment) {
  gfx::Rect box = rect;
  if (isVerCenter) {
    // Wraps the text at the rectangle's width to find how many lines it takes, with the height
    // limited to 300.
    const double height = NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
                              text, font, {rect.width(), 300}, gfx::LineBreakMode::WordWrap)
                              .height;
    const double lineHeight = font.lineHeight();
    // A measured height of 40 with a line height of 20 gives 2 lines. The test avoids dividing by
    // zero, and the step below counts at least one line so that the box keeps a height.
    int lines = lineHeight > 0 ? int(height / lineHeight) : 0;
    if (lines == 0) lines = 1;
    const double textHeight = lines * (font.xHeight() + font.capHeight());
    // Two lines of 20 in a rectangle 100 high give a box of 40 that starts (100 - 40) / 2 = 30
    // below the top.
    box = {rect.x(), rect.y() + (rect.height() - textHeight) / 2, rect.width(), textHeight};
  }
  common_draw_func_detail::useColor(ctx, color);
  NSString_Adaptor::adaptorDrawInRect(ctx, text, box, font, color, gfx::LineBreakMode::Clip, alignment);
}

// --- Pictures

gfx::Image CommonDrawFunc::imageNamedBundle(const std::string& fileName, const std::string& bundlePath) {
  // An empty name would otherwise produce the path of the folder itself.
  if (fileName.empty()) return {};
  return gfx::Image::fromFile(bundlePath + "/" + fileName);
}

gfx::Image CommonDrawFunc::imageNamed(const std::string& fileName) {
  return imageNamedBundle(fileName, fnd::Bundle::main().resourcePath());
}

gfx::Image CommonDrawFunc::retinaImageNamed(const std::string& name) {
  return scaleImageNamedScaleBundle(name, 2, fnd::Bundle::main().resourcePath());
}

// The loader behind the scale variants that take a name. An empty name, an unknown bundle and a
// missing resource each end in the null image, so callers have one case to test.
gfx::Image CommonDrawFunc::scaleImageNamedScaleBundle(const std::string& name, double scale,
                                                      const std::string& bundlePath) {
  if (name.empty()) return {};
  auto bundle = fnd::Bundle::bundleWithPath(bundlePath);
  if (!bundle) return {};
  const auto path = bundle->pathForResource(name, "");
  if (!path) return {};
  return gfx::Image::fromFile(*path, scale);
}

gfx::Image CommonDrawFunc::scaleImageNamedScale(const std::string& name, double scale) {
  return scaleImageNamedScaleBundle(name, scale, fnd::Bundle::main().resourcePath());
}

gfx::Image CommonDrawFunc::scaleImage(const gfx::Image& image, double scale) { return image.withScale(scale); }

gfx::Image CommonDrawFunc::getRetinaImage(const std::string& name) {
  const gfx::Image image = gfx::Image::named(name);
  // The null image is handed back as it is, without being given a scale.
  return image ? image.withScale(2) : image;
}

gfx::Image CommonDrawFunc::getLineImage(double width, gfx::Color color) {
  // Drawn in a context of its own at scale 1, so a width of 320 gives 320 x 1 pixels. The colour
  // and line width that the line call leaves set disappear with that context.
  gfx::Context ctx(gfx::Size{width, 1}, 1);
  drawLineX1Y1X2Y2ClrWidth(ctx, 0, 0, width, 0, color, 1);
  return ctx.makeImage();
}

void CommonDrawFunc::drawImageRtImgRefAlpha(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                            double alpha) {
  if (!image) return;
  ctx.save();
  ctx.setAlpha(alpha);
  // Together with the scaling below this maps y to height - y: for a rectangle at y 0 with height
  // 50, 0 becomes 50 and 50 becomes 0, so the picture is turned over in place. The order matters:
  // scaling first would move the picture up by the height instead of down.
  ctx.translate(0, rect.height());
  ctx.scaleBy(1, -1);
  ctx.drawBitmap(image, rect);
  ctx.restore();
}

void CommonDrawFunc::drawImageRtImgRefAlphaRatio(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                                 double alpha, double ratio) {
  // The ratio only marks the scale of a picture over the same bitmap: the same pixels are drawn.
  drawImageRtImgRefAlpha(ctx, rect, image, alpha);
}

void CommonDrawFunc::drawImageRtImgBlendModeAlpha(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                                  int blendMode, double alpha) {
  if (!image) return;
  // Blend mode and alpha are passed with this one draw instead of being set on the context.
  ctx.drawImage(image, rect, gfx::blendModeFromInt(blendMode), alpha);
}

}  // namespace yrk

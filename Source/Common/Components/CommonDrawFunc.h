#pragma once
// CommonDrawFunc: the drawing and picture helpers that views all over the application call from
// their paint code. Class operations only; no state, no cache of its own (only getRetinaImage
// goes through the platform's named-picture cache).
//
// Graphics state: an operation marked "left set" changes the context's colour or width without
// saving and restoring the state, so the change stays for the caller's later drawing (callers
// rely on it); one marked "saved" works inside a saved state. Colour components are red, green,
// blue, alpha from 0 to 1, four per colour. Operations taking points need at least one; a count
// below 1 draws nothing. The drawing operations are in CommonDrawFuncDrawing.cpp.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"

namespace yrk {

class CommonDrawFunc {
 public:
  // The picture of `fileName` in the folder `bundlePath` with scale 2 (one point per two
  // pixels), whatever marker its name carries; null when the file is missing or no picture.
  static gfx::Image retinaImageNamed(const std::string& fileName, const std::string& bundlePath);

  // --- Lines
  // The square of side `radius` centred on the point.
  static gfx::Rect makeRectByPoint(gfx::Point point, double radius);
  // One segment from the rectangle's origin to origin + size (height 0: a horizontal line), width
  // 1, butt caps. Saved.
  static void drawLineInRectColors(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> colors);
  static void drawLineInRectRedGreenBlueAlpha(gfx::Context& ctx, const gfx::Rect& rect, double red, double green,
                                              double blue, double alpha);
  // The same with a width and a cap (0 butt, 1 round, 2 square). Saved.
  static void drawLineInRectColorsWidthCap(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> colors,
                                           double width, int cap);
  // The polyline through the points. Colour and width left set.
  static void drawLinePtsCountClrWidth(gfx::Context& ctx, const gfx::Point* points, int count, gfx::Color color,
                                       float width);
  // The smoothed polyline (a quadratic through each point to the midpoint of it and the next, then
  // a line to the last point) with antialiasing switched to the flag; flushes. Saved.
  static void drawLinePtsCountClrWidthAllowsAntialiasing(gfx::Context& ctx, const gfx::Point* points, int count,
                                                         gfx::Color color, float width, bool allowsAntialiasing);
  // One segment. Colour and width left set.
  static void drawLinePt1Pt2ClrWidth(gfx::Context& ctx, gfx::Point from, gfx::Point to, gfx::Color color,
                                     float width);
  static void drawLineX1Y1X2Y2ClrWidth(gfx::Context& ctx, double x1, double y1, double x2, double y2,
                                       gfx::Color color, float width);
  // The polyline dashed from phase 0. Saved.
  static void drawDashLine(gfx::Context& ctx, const gfx::Point* points, int count, gfx::Color color, float width,
                           const double* dashes, int dashCount);
  // Adds the smoothed polyline above to the current path (one point: a move only).
  static void addSmoothedLines(gfx::Context& ctx, const gfx::Point* points, int64_t count);

  // --- Rectangles and shapes
  // Fill colour left set.
  static void fillRect(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color);
  // Outline of width 1 / of `width`. Colour and width left set.
  static void drawRect(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color);
  static void drawRect2(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color, double width);
  // Rounded rectangle (tangent arcs through the corners) filled and stroked in the colour with the
  // current width. Colours left set.
  static void drawRoundRectangleInRect(gfx::Context& ctx, const gfx::Rect& rect, double radius, gfx::Color color);
  // The same path filled, line width 1; nothing without a context. Left set.
  static void fillRoundedRect(gfx::Context* ctx, const gfx::Rect& rect, gfx::Color color, double radius);
  // Outline of the inscribed ellipse, width 1. Left set.
  static void drawEllipse(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color);
  // Saved.
  static void fillEllipse(gfx::Context& ctx, const gfx::Rect& rect, gfx::Color color);
  // The closed polygon filled (non-zero winding), optionally clipped. Saved.
  static void fillPolygonPtsCountClr(gfx::Context& ctx, const gfx::Point* points, int count, gfx::Color color);
  static void fillPolygonPtsCountClrClipRect(gfx::Context& ctx, const gfx::Point* points, int count,
                                             gfx::Color color, const gfx::Rect& clipRect);

  // --- Gradients
  // Pixel-aligned rounded rectangle with a vertical gradient of count / 4 colours, first colour
  // at the bottom, optionally outlined (outline colour and width left set).
  static void drawGradientRoundedRect(gfx::Context& ctx, const gfx::Rect& rect, double cornerRadius,
                                      std::span<const double> components, int componentCount,
                                      std::optional<gfx::Color> borderColor);
  // `count` evenly spaced colours across the rectangle, first at the left or top, not extended.
  // Saved.
  static void drawGradientRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> components,
                               int count, bool isHorzGradient);
  // Vertical from y 0 to the rectangle's height (its origin is not added), clipped to it,
  // extended. Saved.
  static void drawGradientInRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const gfx::Color> colors);
  // Two colours: the top quarter the first, the bottom quarter the second. Saved.
  static void drawLinearGradientInRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const double> components);
  // Vertical over the rectangle, extended. Saved.
  static void fillGradientRect(gfx::Context& ctx, const gfx::Rect& rect, std::span<const gfx::Color> colors,
                               int64_t count);
  // Copies each colour's components to output positions 4i .. 4i + 3 (the output must hold them).
  static void buildCGGradientColors(std::span<const gfx::Color> colors, int64_t count, double* components);
  // The area under the smoothed line down to the rectangle's bottom, shaded top to bottom. Saved.
  static void fillGradientPolygon(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Point* points, int count,
                                  std::span<const gfx::Color> colors);

  // --- Text
  // A system font (bold when asked) of the size (16 for 0), the text fitted to the width by
  // getDspString, vertically centred on x-height + cap height when asked. Nothing for no text.
  // Colours left set.
  static void drawStringInRect2(gfx::Context& ctx, bool bold, int fontSize, bool isVerCenter,
                                const std::optional<std::string>& text, const gfx::Rect& rect,
                                gfx::TextAlignment alignment, gfx::Color color);
  // An ASCII text shortened from the end, one character at a time, until it fits the width (never
  // below one character, no ellipsis); any other text unchanged.
  static std::string getDspString(const std::string& text, const gfx::Font& font, const gfx::Rect& rect);
  // The text in the rectangle with clipping line breaks, no shortening. Left set.
  static void drawStrInRectRectFontColorAlignment(gfx::Context& ctx, const std::string& text, const gfx::Rect& rect,
                                                  const gfx::Font& font, gfx::Color color,
                                                  gfx::TextAlignment alignment);
  // The same, vertically centred on the lines' x-height + cap height when asked. Left set.
  static void drawStrInRectRectFontColorIsvercenterAlignment(gfx::Context& ctx, const std::string& text,
                                                             const gfx::Rect& rect, const gfx::Font& font,
                                                             gfx::Color color, bool isVerCenter,
                                                             gfx::TextAlignment alignment);

  // --- Pictures (null when the file is missing)
  // The file "<bundle>/<name>"; its scale from an "@2x"/"@3x" marker in the name.
  static gfx::Image imageNamedBundle(const std::string& fileName, const std::string& bundlePath);
  // The same in the main bundle's resources.
  static gfx::Image imageNamed(const std::string& fileName);
  // The resource of the main bundle at scale 2.
  static gfx::Image retinaImageNamed(const std::string& name);
  // The resource at the given scale, upright.
  static gfx::Image scaleImageNamedScaleBundle(const std::string& name, double scale, const std::string& bundlePath);
  static gfx::Image scaleImageNamedScale(const std::string& name, double scale);
  static gfx::Image scaleImage(const gfx::Image& image, double scale);
  // The platform's cached named picture at scale 2.
  static gfx::Image getRetinaImage(const std::string& name);
  // A width x 1 point picture of a line in the colour.
  static gfx::Image getLineImage(double width, gfx::Color color);
  // Draws the bitmap upright into the rectangle of a top-left-origin view (flipped about the
  // rectangle's height). Saved. The ratio variant draws the same pixels.
  static void drawImageRtImgRefAlpha(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                     double alpha);
  static void drawImageRtImgRefAlphaRatio(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                          double alpha, double ratio);
  // With a blend mode (the platform's numbering) and alpha. Saved.
  static void drawImageRtImgBlendModeAlpha(gfx::Context& ctx, const gfx::Rect& rect, const gfx::Image& image,
                                           int blendMode, double alpha);
};

}  // namespace yrk

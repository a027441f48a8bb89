#pragma once
// gfx::Context: the 2D drawing context of the UI layer, on Cairo.
//
// Coordinates are points with the origin at the top left and y growing downwards. The context
// maps points to device pixels with its scale: a context of scale 2 draws 2 pixels per point.
//
// The context follows the platform's model: a graphics state (colours, line settings, alpha,
// blend mode, shadow, clip, transform) saved and restored as a stack, and one current path that
// painting consumes (fill, stroke and clip all end with an empty path).
//
// Two kinds of contexts:
//  - an image context (offscreen bitmap of a size and scale), read back with `makeImage()`;
//  - a context over a Cairo surface or Cairo context that the caller owns (the view layer).

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "Graphics/Path.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace gfx {

enum class LineCap { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin { Miter = 0, Round = 1, Bevel = 2 };

// In the platform's numbering, so an integer blend mode converts with `blendModeFromInt`.
enum class BlendMode {
  Normal = 0,
  Multiply,
  Screen,
  Overlay,
  Darken,
  Lighten,
  ColorDodge,
  ColorBurn,
  SoftLight,
  HardLight,
  Difference,
  Exclusion,
  Hue,
  Saturation,
  Color,
  Luminosity,
  Clear,
  Copy,
  SourceIn,
  SourceOut,
  SourceAtop,
  DestinationOver,
  DestinationIn,
  DestinationOut,
  DestinationAtop,
  XOR,
  PlusDarker,  // drawn as Darken (Cairo has no such operator)
  PlusLighter,
};
// Unknown numbers answer Normal.
BlendMode blendModeFromInt(int mode);

// What drawPath paints, in the platform's numbering.
enum class PathDrawingMode { Fill = 0, EOFill, Stroke, FillStroke, EOFillStroke };

// Colour stops for gradients. Locations run 0..1 from the start point to the end point.
struct Gradient {
  struct Stop {
    double location;
    Color color;
    bool operator==(const Stop&) const = default;
  };
  std::vector<Stop> stops;

  Gradient() = default;
  explicit Gradient(std::vector<Stop> s) : stops(std::move(s)) {}
  // The colours evenly spaced from 0 to 1 (a single colour fills the whole range).
  static Gradient evenlySpaced(std::span<const Color> colors);
  static Gradient evenlySpaced(std::initializer_list<Color> colors);
  // Colours given as flat red, green, blue, alpha components (4 per colour), evenly spaced.
  static Gradient fromComponents(std::span<const double> components);
};

// Whether a gradient keeps painting its end colours beyond its start and end.
struct GradientExtend {
  bool beforeStart = false;
  bool afterEnd = false;
  static constexpr GradientExtend both() { return {true, true}; }
  static constexpr GradientExtend none() { return {false, false}; }
};

// What was painted through a context, told exactly: two equal digests of drawings made for the
// same bounds at the same scale paint the same pixels. A layer compares the digest of a new drawing
// with its last one and keeps the pixels it showed when they are equal (UIKit/Render.cpp). Images
// are named by identity; the digest holds each image it names, so that no other image takes its
// place at the same address while it lives (images are never drawn into once they exist).
class DrawingDigest {
 public:
  bool operator==(const DrawingDigest& other) const { return words_ == other.words_; }
  size_t size() const { return words_.size(); }

  // For drawing code that paints through the Cairo context itself (text): what it paints, told
  // whole (see Context::tellNative).
  void add(uint64_t word) { words_.push_back(word); }
  void addDouble(double v);
  void addString(std::string_view s);
  void addString(std::u16string_view s);
  void addColor(const Color& c);
  void hold(const Image& image);

 private:
  std::vector<uint64_t> words_;
  std::vector<Image> held_;
};

class Context {
 public:
  // An offscreen bitmap of `size` points at `scale`, transparent; an opaque one has no alpha
  // channel and starts black.
  Context(Size size, double scale = 1, bool opaque = false);
  // Draws into a Cairo surface owned by the caller (a reference is kept). `scale` is the
  // surface's pixels per point; `pointSize` is the drawable size in points (zero: taken from an
  // image surface's pixel size divided by the scale).
  static std::unique_ptr<Context> forSurface(cairo_surface_t* surface, double scale = 1,
                                             Size pointSize = Size::zero());
  // Draws through a Cairo context owned by the caller (a reference is kept). Its transform at
  // this moment is the base: user coordinates start there. The caller's Cairo state is left as
  // found when this object goes away.
  static std::unique_ptr<Context> forCairo(cairo_t* cr, double scale = 1, Size pointSize = Size::zero());
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // False when the bitmap could not be made (size too large, zero area...). Drawing into an
  // invalid context does nothing.
  bool isValid() const;
  Size size() const;
  double scale() const;
  // The underlying Cairo context, for the view layer and text drawing.
  cairo_t* native() const;

  // --- Digest of the drawing (see DrawingDigest). Kept for contexts over recordings: the
  // thin-mark painting of image targets is not told, so such contexts paint the general way.
  // Starts telling what is painted from now on.
  void beginDigest();
  // The digest made since beginDigest; null when none was begun or when something painted through
  // native() without telling what (a digest that cannot tell the drawing apart is no digest).
  std::unique_ptr<DrawingDigest> takeDigest();
  // For drawing code that paints through the Cairo context (text): the digest to tell what it
  // paints (the context's state, the Cairo context's own settings and transform already told),
  // or null when no digest is being made; then nativeTold() gives the Cairo context, while
  // native() leaves the digest untold.
  DrawingDigest* tellNative();
  cairo_t* nativeTold() const;

  // A copy of what the context has drawn, as an image of its size and scale. Works for image
  // contexts and contexts over image surfaces; null otherwise.
  Image makeImage() const;
  // What an image context of its own (not one over a borrowed surface or context) has drawn,
  // handed over without a copy: the context lets go of its bitmap and draws nothing more.
  // Otherwise as makeImage.
  Image takeImage();
  // Finishes pending drawing into the target surface.
  void flush();

  // --- Graphics state
  void save();
  // Restores the last saved state; an unmatched restore is ignored.
  void restore();
  int saveDepth() const;

  void translate(double dx, double dy);
  void scaleBy(double sx, double sy);
  void rotate(double radians);
  void concat(const AffineTransform& t);
  // The user-to-base transform: from user coordinates to the context's points (device scale
  // and the caller's base transform left out).
  AffineTransform ctm() const;
  // Converts between user coordinates and the context's points.
  Point userToBase(Point p) const;
  Point baseToUser(Point p) const;

  void setFillColor(Color c);
  void setStrokeColor(Color c);
  Color fillColor() const;
  Color strokeColor() const;
  void setLineWidth(double w);
  double lineWidth() const;
  void setLineCap(LineCap cap);
  LineCap lineCap() const;
  void setLineJoin(LineJoin join);
  LineJoin lineJoin() const;
  void setMiterLimit(double limit);
  double miterLimit() const;
  // Dash lengths in user units starting `phase` into the pattern; an empty list, or one with
  // no positive length, draws solid lines.
  void setLineDash(double phase, std::span<const double> lengths);
  void setLineDash(double phase, std::initializer_list<double> lengths);
  // Antialiasing is on when both the state flag (saved and restored) and the context-wide
  // permission (not part of the state) are on.
  void setShouldAntialias(bool on);
  void setAllowsAntialiasing(bool allowed);
  bool shouldAntialias() const;
  bool allowsAntialiasing() const;
  // A coarser antialiasing (part of the state): long thin strokes of many segments, such as
  // chart curves, rasterise several times faster, their edges shaded in fewer steps: strokes of a
  // few pixels (round joins, or mitred along the pixel grid) and fills of boxes that do not
  // overlap go to the thin-mark rasteriser, exact along the grid and within a few percent of the
  // exact coverage on slanted edges.
  void setPrefersFastAntialiasing(bool fast);
  bool prefersFastAntialiasing() const;
  // Global alpha applied to everything painted (0..1).
  void setAlpha(double alpha);
  double alpha() const;
  void setBlendMode(BlendMode mode);
  BlendMode blendMode() const;
  // A shadow under everything painted from now on. The offset (points, y down) and blur are in
  // the context's points and do not follow the transform. No colour gives the platform's
  // default (black at one third alpha); a clear colour or zero blur and offset with a clear
  // colour turns shadows off.
  void setShadow(Size offset, double blur, std::optional<Color> color = std::nullopt);
  void clearShadow();
  bool hasShadow() const;

  // --- The current path
  void beginPath();
  void moveTo(Point p);
  void moveTo(double x, double y) { moveTo(Point{x, y}); }
  void lineTo(Point p);
  void lineTo(double x, double y) { lineTo(Point{x, y}); }
  void addQuadCurve(Point control, Point end);
  void addCurve(Point control1, Point control2, Point end);
  // See Path::addArc for the direction flag.
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  void addArcToPoint(Point p1, Point p2, double radius);
  void addRect(const Rect& r);
  void addRects(std::span<const Rect> rects);
  void addEllipseInRect(const Rect& r);
  void addRoundedRect(const Rect& r, double radius);
  void addLines(std::span<const Point> points);
  void addPath(const Path& path);
  void closePath();
  bool isPathEmpty() const;
  std::optional<Point> currentPoint() const;
  // The current path in user coordinates (curves as cubics).
  Path copyPath() const;

  // --- Painting (each consumes the current path)
  void fillPath(FillRule rule = FillRule::Winding);
  void eoFillPath() { fillPath(FillRule::EvenOdd); }
  void strokePath();
  void drawPath(PathDrawingMode mode);
  // Intersects the clip with the current path.
  void clip(FillRule rule = FillRule::Winding);
  void eoClip() { clip(FillRule::EvenOdd); }
  void clipToRect(const Rect& r);
  void clipToRects(std::span<const Rect> rects);
  // The clip's bounding box in user coordinates.
  Rect clipBoundingBox() const;

  // Convenience painting (the current path is replaced by the shape and consumed).
  void fillRect(const Rect& r);
  void fillRects(std::span<const Rect> rects);
  void strokeRect(const Rect& r);
  void strokeRect(const Rect& r, double width);
  // Makes the rectangle fully transparent (ignores alpha, blend mode and shadow).
  void clearRect(const Rect& r);
  void fillEllipseInRect(const Rect& r);
  void strokeEllipseInRect(const Rect& r);
  // Pairs of points, each pair one segment.
  void strokeLineSegments(std::span<const Point> points);
  void fillPath(const Path& path, FillRule rule = FillRule::Winding);
  void strokePath(const Path& path);

  // --- Gradients (paint the whole clip area; the current path is left alone)
  void drawLinearGradient(const Gradient& g, Point start, Point end, GradientExtend extend = {});
  void drawRadialGradient(const Gradient& g, Point startCenter, double startRadius, Point endCenter,
                          double endRadius, GradientExtend extend = {});
  // Paints the current path's inside with a linear gradient and consumes the path: what saving
  // the state, clipping to the path, drawing the gradient and restoring paints, without the cost
  // of a path-shaped clip (the area under a chart's curve is filled this way every frame).
  void fillPathWithLinearGradient(const Gradient& g, Point start, Point end, GradientExtend extend = {},
                                  FillRule rule = FillRule::Winding);

  // --- Images
  // Draws the image upright into the rectangle (top row at the rectangle's top), stretched to
  // it, nine-slice when the image is stretchable. Uses the state's alpha, blend mode and shadow.
  void drawImage(const Image& image, const Rect& rect);
  // The same inside a saved state with the given blend mode and alpha.
  void drawImage(const Image& image, const Rect& rect, BlendMode mode, double alpha);
  // Draws the bitmap the way the platform's low-level image call does: its first row at the
  // rectangle's maximum y. In the y-down UI system the picture shows upside down unless the
  // caller flips the transform (translate by the height, scale y by -1), as chart code does.
  void drawBitmap(const Image& image, const Rect& rect);
  // Repeats the image, one copy of `tileRect`'s size at its origin, over the whole clip area.
  void drawTiledImage(const Image& image, const Rect& tileRect);

  // --- For other drawing code on this context (text)
  // Runs `draw`, which paints through the Cairo context it is given (current transform, clip,
  // line settings and antialiasing already set, OVER operator, full opacity, its own source),
  // and applies the state's alpha, blend mode and shadow to what it paints. `draw` may run twice
  // (once into the shadow mask) and must paint the same both times. `userBounds`, when given,
  // bounds what it paints and saves work for shadows.
  void paintWithEffects(const std::function<void(cairo_t*)>& draw,
                        std::optional<Rect> userBounds = std::nullopt);

 private:
  struct Impl;
  explicit Context(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace gfx

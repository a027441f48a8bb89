#pragma once
// gfx::ThinRaster: a rasteriser for the marks a chart is made of, thin polylines (up to a few
// device pixels wide) and axis-aligned boxes (candle bodies, bars), painted straight into a
// premultiplied ARGB32 bitmap. A chart frame strokes a dozen curves of hundreds of points and
// fills hundreds of small boxes; the general path stroker and compositor spend most of the frame
// on outlines, edge lists and temporary masks that marks this small do not need.
//
// Coverage is worked out per pixel from the pixel's distance to each segment: across the line,
// the overlap of the pixel's unit footprint with the line's width; along it, the overlap with
// the segment's length (butt and square ends) or the distance to its end point (round ends and
// joins). Axis-aligned lines and boxes get their exact area coverage; slanted lines are within
// a few percent of it. The segments of one stroke are united by taking the larger coverage
// where they meet, so joins are not painted twice. Painting is OVER with the colour times the
// coverage, rounded as the platform's compositor rounds.
//
// Context uses it for its strokes and box fills when the state allows (see Context.cpp); other
// code draws through Context.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Graphics/Geometry.h"

namespace gfx {

// Premultiplied 0xAARRGGBB pixels, `stride` pixels a row. An opaque target keeps its alpha byte
// at 0xFF.
struct RasterTarget {
  uint32_t* pixels = nullptr;
  int stride = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

// A pixel-aligned box of device pixels, [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool isEmpty() const { return x0 >= x1 || y0 >= y1; }
  PixelBox intersection(const PixelBox& o) const;
};

// How a stroke ends at a point: flat at the point, flat half the width beyond it, or round.
enum class StrokeEnd : uint8_t { Butt, Square, Round };

// The widest stroke (device pixels) the rasteriser is meant for.
constexpr double kThinRasterMaxWidth = 3;
// How far (device pixels) the straight pieces of a flattened curve may stray from it.
constexpr double kThinRasterFlatness = 0.25;

// The stretches [from, to) of a line `length` long that a dash pattern keeps: the dashes' "on"
// lengths and the gaps between them, alternately, in the line's units (an odd count runs twice,
// the second time with the roles swapped), starting `phase` into the pattern. Stretches of no
// length are left out. Every length of the pattern is at least 0, and one above 0.
std::vector<std::pair<double, double>> dashIntervals(double length, std::span<const double> pattern, double phase);
// The pieces of an open polyline the pattern keeps, each following the polyline round its corners.
std::vector<std::vector<Point>> dashPieces(std::span<const Point> points, std::span<const double> pattern,
                                           double phase);

class ThinRaster {
 public:
  // Where the next marks go, and the clip (pixel-aligned, within the target).
  ThinRaster(const RasterTarget& target, const PixelBox& clip);

  // Adds one stroked polyline (device coordinates) of `width` device pixels. `closed` joins the
  // last point back to the first. `cap` is the end of an open polyline, `join` the end each
  // segment has where it meets the next: Square only for polylines whose segments are all
  // horizontal or vertical (a mitred join at right angles).
  void addPolyline(std::span<const Point> points, bool closed, double width, StrokeEnd cap, StrokeEnd join);
  // Paints what was added since the last paint in `argb` (premultiplied, 0xAARRGGBB) and forgets it.
  //
  // A chart repaints the same curves frame after frame (the cursor moves, the view is marked for
  // display again): the coverage of the last few strokes of round or flat joins painted on this
  // thread is kept, keyed by everything it depends on (the clip, and each polyline's points,
  // width, ends and closing), and a stroke equal to one kept is painted from it without being
  // worked out again. The pixels are the same either way.
  void paint(uint32_t argb);
  // Drops the strokes and areas kept on this thread.
  static void forgetStrokes();

  // Fills axis-aligned device boxes with their exact area coverage, each painted on its own
  // (the caller makes sure they do not overlap).
  void fillBoxes(std::span<const Rect> boxes, uint32_t argb);

  // Fills closed polygons (device coordinates, each ring joined back to its first point) with
  // their exact area coverage under the non-zero or the even-odd rule, each pixel of row y
  // painted with rowArgb[y - clip top] (premultiplied; a vertical gradient is a colour a row).
  // Coverage is the signed area each edge leaves in the cells it crosses, summed along a row: a
  // row costs its edges' cells plus one constant span between each two, so a large area is
  // mostly plain spans. Where edges of the same polygons cross or overlap inside one pixel, the
  // pixel takes the sum's magnitude (exact wherever the winding number is 0 or +-1 across the
  // pixel). Answers false, painting nothing, for points that are not finite. Areas are kept as
  // strokes are (see paint): an area with the same rings, rule and clip as one kept is painted
  // from the coverage kept, in the colours given now.
  bool fillPolygons(std::span<const std::vector<Point>> rings, bool evenOdd, std::span<const uint32_t> rowArgb);

  // The premultiplied pixel of a colour at an alpha, as the compositor's solid source has it.
  static uint32_t premultiplied(double r, double g, double b, double a);

 private:
  // A polyline added since the last paint and not yet worked out: its points in pending_,
  // already without repeats and closed when asked for.
  struct PendingLine {
    size_t from, to;
    double halfWidth;
    StrokeEnd cap, join;
    bool closed;
  };
  // Takes the thread's mask and row marks (the first mark that needs them).
  void takeMask();
  // Works out the pending polylines into the mask.
  void addPending();
  // A polyline of round or flat joins, into the mask.
  void addJoinedPolyline(std::span<const Point> p, bool closed, double halfWidth, StrokeEnd cap, StrokeEnd join);
  // `split0` and `split1`, when given, are the unit bisectors of the joins at a and at b: the
  // segment then ends at the bisector's line instead of with `startEnd` / `endEnd`.
  void addSegment(Point a, Point b, double halfWidth, StrokeEnd startEnd, StrokeEnd endEnd, const Point* split0,
                  const Point* split1);
  // An axis-aligned polyline with square (mitred) joins, as boxes that do not overlap: their
  // coverages add up to the exact coverage of the stroke.
  void addSquarePolyline(const std::vector<Point>& points, bool closed, double halfWidth, StrokeEnd cap);
  void markTouched(int y, int x0, int x1);
  void blendSpan(int y, int x0, int x1, const uint8_t* coverage, uint32_t argb);
  // Paints src (premultiplied) OVER the pixels x0 .. x1 - 1 of row y.
  void overSpan(int y, int x0, int x1, uint32_t src);
  // The area cells of one edge, appended to cells_.
  void addEdgeCells(Point a, Point b);

  struct Cell {
    int y, x;
    float delta;
  };
  std::vector<Cell> cells_;
  std::vector<Point> pendingPoints_;
  std::vector<PendingLine> pending_;
  // No square polyline was added since the last paint (their boxes skip the mask).
  bool keepable_ = true;
  // Scratch rows of the marks (kept from mark to mark: a chart adds hundreds of small ones).
  std::vector<Point> points_;
  std::vector<Point> splits_;
  std::vector<uint8_t> split_;
  std::vector<Rect> boxes_;
  std::vector<uint8_t> columnCoverage_;
  std::vector<double> columnShares_;
  std::vector<uint32_t> edgeColours_;

  RasterTarget target_;
  PixelBox clip_;
  // The stretches of rows that marks added since the last paint may cover.
  struct Span {
    int y, x0, x1;
  };
  std::vector<Span> spans_;
  // Boxes of axis-aligned strokes that lie on whole pixels, painted without the mask.
  std::vector<PixelBox> wholeBoxes_;
  // The coverage mask, one byte a pixel of the clip, and for each row of the clip the number
  // (from 1) of its last span, both kept by the thread, all zero between paints and taken by the
  // first polyline added: one rasteriser with marks at a time on a thread.
  uint8_t* mask_ = nullptr;
  uint32_t* lastSpan_ = nullptr;
};

}  // namespace gfx

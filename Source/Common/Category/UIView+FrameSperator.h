#pragma once
// Division of a rectangle into a grid of cells, separator-line layers on chosen edges of a view,
// and stroked line layers.
//
// Grids: the callback gets (column, row, cell rectangle) once per cell, rows from the top and,
// within a row, columns from the left; each cell's origin is the rectangle's origin plus the
// widths (heights) of the cells before it.
//  - Equal grid: a count of 0 counts as 1.
//  - Proportional grid: a proportion text is split at ":" into numbers ("1:5": 1/6 and 5/6 of
//    the length). An empty text, or one whose numbers add up to 0 or less (which would divide by
//    zero), counts as the single proportion 1.
//
// Separator layers: one layer per requested edge of the rectangle (x, y, W, H) with line width
// w, made in the order top (x, y, W, w), left (x, y, w, H), bottom (x, y + H - w, W, w), right
// (x + W - w, y, w, H), each added to the view's layer and returned in that order.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Path.h"
#include "UIKit/Layer.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"

namespace yrk {

// The platform's rectangle-edge bits; any combination may be given.
enum RectEdge : uint32_t {
  RectEdgeNone = 0,
  RectEdgeTop = 1,
  RectEdgeLeft = 2,
  RectEdgeBottom = 4,
  RectEdgeRight = 8,
  RectEdgeAll = 15,
};

namespace UIView_FrameSperator {

using RenderCallback = std::function<void(int64_t column, int64_t row, const gfx::Rect& cell)>;

void divideRectColCountRowCountRenderCallback(const gfx::Rect& rect, uint64_t colCount, uint64_t rowCount,
                                               const RenderCallback& render);
void divideRectColProportionRowProportionRenderCallback(const gfx::Rect& rect, std::string_view colProportion,
                                                         std::string_view rowProportion, const RenderCallback& render);
// One row / one column.
inline void divideRectByHorizontal(const gfx::Rect& rect, std::string_view colProportion, const RenderCallback& render) {
  divideRectColProportionRowProportionRenderCallback(rect, colProportion, {}, render);
}
inline void divideRectByVertical(const gfx::Rect& rect, std::string_view rowProportion, const RenderCallback& render) {
  divideRectColProportionRowProportionRenderCallback(rect, {}, rowProportion, render);
}

// See the header comment; `edges` is a RectEdge mask.
std::vector<ui::LayerPtr> drawSeperatorLineWithRect(ui::View& view, const gfx::Rect& rect, gfx::Color color,
                                                    double width, uint32_t edges);
// The same over the view's bounds.
std::vector<ui::LayerPtr> drawSeperatorLine(ui::View& view, gfx::Color color, double width, uint32_t edges);

// A shape layer with the view's bounds as frame, the colour as stroke, a clear fill and the line
// width; the callback adds the figure to a new empty path, which the layer takes. The layer is
// added to the view's layer and returned.
std::shared_ptr<ui::ShapeLayer> drawLineWithColorWidthForPath(ui::View& view, gfx::Color color, double width,
                                                              const std::function<void(gfx::Path& path)>& addFigure);
// A straight segment from `start` to `end` (the layer keeps its default fill).
std::shared_ptr<ui::ShapeLayer> drawLineWithColorWidthStartPosEndPos(ui::View& view, gfx::Color color, double width,
                                                                     gfx::Point start, gfx::Point end);

}  // namespace UIView_FrameSperator
}  // namespace yrk

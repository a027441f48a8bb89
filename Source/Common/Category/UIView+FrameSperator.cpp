/*
 * Divides rectangles into cells for a callback and adds separator lines to a view as sublayers.
 * Cells are reported row by row from left to right, with the column index before the row index,
 * sized either by equal counts or by ratio texts such as "1:2". The drawing functions work out
 * their geometry once, at the call, and return the layers they added so that the caller can change
 * or remove them.
 */
#include "UIView+FrameSperator.h"

#include <cstdlib>
#include <string>

#include "CALayer+HelperMethod.h"

namespace yrk {
namespace UIView_FrameSperator {

namespace uiview_frame_sperator_detail {

// The numbers of a proportion text, each read like a float from its leading digits (0 when it
// has none).
std::vector<double> proportions(std::string_view text) {
  std::vector<double> parts;
  if (text.empty()) return {1};
  size_t start = 0;
  for (;;) {
    size_t colon = text.find(':', start);
    // The piece is copied into a string because strtod needs a terminating zero, which a
    // string_view does not promise. The last piece runs to the end of the text, so "2:" gives 2
    // and 0.
    std::string piece(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    parts.push_back(std::strtod(piece.c_str(), nullptr));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  double sum = 0;
  for (double p : parts) sum += p;
  // Written as a negation so that NaN is caught along with zero and negative sums. A text such as
  // "0:0" then yields one full-size part, and the callers never divide by zero.
  if (!(sum > 0)) return {1};
  return parts;
}

}  // namespace uiview_frame_sperator_detail

void divideRectColCountRowCountRenderCallback(const gfx::Rect& rect, uint64_t colCount, uint64_t rowCount,
                                               const RenderCallback& render) {
  // Calling an empty std::function would throw, so there is nothing to do without a callback.
  if (!render) return;
  if (colCount == 0) colCount = 1;
  if (rowCount == 0) rowCount = 1;
  // A 300 x 100 rect with 3 columns and 2 rows gives cells of 100 x 50; column 2, row 1 starts 200
  // right of and 50 below the rect's origin.
  double w = rect.size.width / double(colCount), h = rect.size.height / double(rowCount);
  for (uint64_t row = 0; row < rowCount; ++row)
    for (uint64_t col = 0; col < colCount; ++col)
      render(int64_t(col), int64_t(row), gfx::Rect(rect.origin.x + w * double(col), rect.origin.y + h * double(row), w, h));
}

void divideRectColProportionRowProportionRenderCallback(const gfx::Rect& rect, std::string_view colProportion,
                                                         std::string_view rowProportion, const RenderCallback& render) {
  if (!render) return;
  std::vector<double> cols = uiview_frame_sperator_detail::proportions(colProportion);
  std::vector<double> rows = uiview_frame_sperator_detail::proportions(rowProportion);
  double colSum = 0, rowSum = 0;
  for (double c : cols) colSum += c;
  for (double r : rows) rowSum += r;
  double y = rect.origin.y;
  for (size_t i = 0; i < rows.size(); ++i) {
    double h = rect.size.height / rowSum * rows[i];
    double x = rect.origin.x;
    for (size_t j = 0; j < cols.size(); ++j) {
      // With a width of 300 and "1:2" the columns are 100 and 200 wide. A part of 0 still gets its
      // callback with a zero width, so the indices keep matching positions in the text.
      double w = rect.size.width / colSum * cols[j];
      render(int64_t(j), int64_t(i), gfx::Rect(x, y, w, h));
      x += w;
    }
    y += h;
  }
}

std::vector<ui::LayerPtr> drawSeperatorLineWithRect(ui::View& view, const gfx::Rect& rect, gfx::Color color,
                                                    double width, uint32_t edges) {
  const double x = rect.origin.x, y = rect.origin.y, W = rect.size.width, H = rect.size.height, w = width;
  // This table fixes the order of the returned layers: top, left, bottom, right, whatever the bit
  // values. Lines lie inside the rect: for a 100 x 40 rect at 0, 0 and width 1, the bottom line is
  // at y 39 and the right one at x 99.
  const std::pair<uint32_t, gfx::Rect> order[] = {
      {RectEdgeTop, {x, y, W, w}},
      {RectEdgeLeft, {x, y, w, H}},
      {RectEdgeBottom, {x, y + H - w, W, w}},
      {RectEdgeRight, {x + W - w, y, w, H}},
  };
  std::vector<ui::LayerPtr> layers;
  for (const auto& [edge, frame] : order) {
    if (!(edges & edge)) continue;
    auto layer = CALayer_HelperMethod::layerWithFrame(frame, color);
    view.layer()->addSublayer(layer);
    layers.push_back(layer);
  }
  return layers;
}

std::vector<ui::LayerPtr> drawSeperatorLine(ui::View& view, gfx::Color color, double width, uint32_t edges) {
  // Bounds are used instead of the frame because sublayers are placed in the view's own
  // coordinates.
  return drawSeperatorLineWithRect(view, view.bounds(), color, width, edges);
}

std::shared_ptr<ui::ShapeLayer> drawLineWithColorWidthForPath(ui::View& view, gfx::Color color, double width,
                                                              const std::function<void(gfx::Path& path)>& addFigure) {
  auto layer = std::make_shared<ui::ShapeLayer>();
  layer->setFrame(view.bounds());
  layer->setStrokeColor(color);
  // The clear fill leaves only the stroke visible, even if addFigure builds a closed figure.
  layer->setFillColor(gfx::Color::clear());
  layer->setLineWidth(width);
  gfx::Path path;
  // Without addFigure the path stays empty, but the layer is still added and returned.
  if (addFigure) addFigure(path);
  layer->setPath(std::move(path));
  view.layer()->addSublayer(layer);
  return layer;
}

std::shared_ptr<ui::ShapeLayer> drawLineWithColorWidthStartPosEndPos(ui::View& view, gfx::Color color, double width,
                                                                     gfx::Point start, gfx::Point end) {
  auto layer = std::make_shared<ui::ShapeLayer>();
  layer->setFrame(view.bounds());
  layer->setStrokeColor(color);
  layer->setLineWidth(width);
  gfx::Path path;
  // Points are relative to the layer, which covers the bounds, so they equal view coordinates
  // while the bounds start at 0, 0. A single segment encloses no area, so no fill colour is set.
  path.moveTo(start);
  path.lineTo(end);
  layer->setPath(std::move(path));
  view.layer()->addSublayer(layer);
  return layer;
}

}  // namespace UIView_FrameSperator
}  // namespace yrk

#pragma once
// ui::ShapeLayer: a layer that draws a path, as the platform's shape layers: filled (default
// opaque black; a clear colour for none) and stroked (default none) with line width, caps,
// joins and dashes. strokeStart/strokeEnd (fractions of the path's length, 0 and 1 by default)
// stroke only a part of the outline, e.g. a progress ring drawn by animating "strokeEnd".
// Animatable: path (between paths of the same elements), fillColor, strokeColor, lineWidth,
// lineDashPhase, miterLimit, strokeStart, strokeEnd.

#include <vector>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "UIKit/Layer.h"

namespace ui {

// The part of `path` between the fractions `start` and `end` of its length (all subpaths
// together, in order), as lines following the outline (curves flattened finely). Empty when
// start >= end.
gfx::Path trimPath(const gfx::Path& path, double start, double end);
// The length of the path's outline (curves flattened).
double pathLength(const gfx::Path& path);

class ShapeLayer : public Layer {
  FND_CLASS(ShapeLayer)

 public:
  ShapeLayer() = default;

  const gfx::Path& path() const { return path_; }
  void setPath(gfx::Path path);
  gfx::Color fillColor() const { return fill_; }
  void setFillColor(gfx::Color c);
  gfx::FillRule fillRule() const { return fillRule_; }
  void setFillRule(gfx::FillRule r);
  gfx::Color strokeColor() const { return stroke_; }
  void setStrokeColor(gfx::Color c);
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double w);
  gfx::LineCap lineCap() const { return cap_; }
  void setLineCap(gfx::LineCap cap);
  gfx::LineJoin lineJoin() const { return join_; }
  void setLineJoin(gfx::LineJoin join);
  double miterLimit() const { return miterLimit_; }
  void setMiterLimit(double limit);
  const std::vector<double>& lineDashPattern() const { return dash_; }
  void setLineDashPattern(std::vector<double> pattern);
  double lineDashPhase() const { return dashPhase_; }
  void setLineDashPhase(double phase);
  double strokeStart() const { return strokeStart_; }
  void setStrokeStart(double f);
  double strokeEnd() const { return strokeEnd_; }
  void setStrokeEnd(double f);

  LayerValue animatableValue(std::string_view key) const override;
  bool setAnimatableValue(std::string_view key, const LayerValue& value) override;

 protected:
  void renderContent(gfx::Context& ctx, const Presentation& p) const override;
  gfx::Rect renderContentBounds(const Presentation& p) const override;

 private:
  gfx::Path path_;
  gfx::Color fill_ = gfx::Color::black();
  gfx::FillRule fillRule_ = gfx::FillRule::Winding;
  gfx::Color stroke_ = gfx::Color::clear();
  double lineWidth_ = 1;
  gfx::LineCap cap_ = gfx::LineCap::Butt;
  gfx::LineJoin join_ = gfx::LineJoin::Miter;
  double miterLimit_ = 10;
  std::vector<double> dash_;
  double dashPhase_ = 0;
  double strokeStart_ = 0;
  double strokeEnd_ = 1;
};

}  // namespace ui

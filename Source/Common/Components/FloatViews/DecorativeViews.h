#pragma once
// Small decorative views.
//
// CMTriangleView: a filled triangle (an arrow head) in the fill colour, outlined with the
// drawing's current stroke: with `triangleUp` the base runs along the top edge and the apex is
// at the bottom centre, otherwise the base is along the bottom and the apex at the top centre.
// Without a fill colour it draws nothing.
//
// ScaleBackgroundView: a full-screen cover that draws a snapshot of `viewToScale` shrunk by
// `scale` (0.5) and centred, under a dimming cover view (tag 10000, `coverBGClr`, black at 0.6);
// a touch that ends on it removes it.
//
// LayerBackgroundView: a black full-screen cover drawing the snapshot unscaled under the dimming
// cover, that presents `childView` in its middle: showLayerBackgroundView scales the view by
// scale + 0.01 and fades the child in over 0.3 s; a touch ending outside the child removes it
// with the reverse animation (0.3 s), one inside the child does nothing here.
//
// RKSpacer: an invisible view that takes no touches and keeps space in layouts.

#include <memory>
#include <optional>

#include "UIKit/View.h"

namespace yrk {

class CMTriangleView : public ui::View {
  FND_CLASS(CMTriangleView)

 public:
  explicit CMTriangleView(const gfx::Rect& frame = {});

  bool triangleUp() const { return triangleUp_; }
  void setTriangleUp(bool up) { triangleUp_ = up; setNeedsDisplay(); }
  const std::optional<gfx::Color>& fillColor() const { return fillColor_; }
  void setFillColor(std::optional<gfx::Color> color);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  bool triangleUp_ = false;
  std::optional<gfx::Color> fillColor_;
};

class ScaleBackgroundView : public ui::View {
  FND_CLASS(ScaleBackgroundView)

 public:
  static constexpr int64_t kCoverTag = 10000;

  explicit ScaleBackgroundView(const gfx::Rect& frame = {});

  const ui::ViewPtr& viewToScale() const { return viewToScale_; }
  void setViewToScale(ui::ViewPtr v) { viewToScale_ = std::move(v); setNeedsDisplay(); }
  double scale() const { return scale_; }
  void setScale(double s) { scale_ = s; setNeedsDisplay(); }
  gfx::Color coverBGClr() const { return coverBGClr_; }
  void setCoverBGClr(gfx::Color c) { coverBGClr_ = c; setNeedsDisplay(); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  ui::ViewPtr viewToScale_;
  double scale_ = 0.5;
  gfx::Color coverBGClr_ = gfx::Color::black().withAlpha(0.6);
  ui::ViewPtr cover_;
};

class LayerBackgroundView : public ui::View {
  FND_CLASS(LayerBackgroundView)

 public:
  static constexpr int64_t kCoverTag = 10000;
  static constexpr double kDuration = 0.3;

  LayerBackgroundView(const gfx::Rect& frame, double scale);

  void showLayerBackgroundView(const ui::ViewPtr& parent, const ui::ViewPtr& child);
  void removeLayerBackgroundView(bool animated);

  const ui::ViewPtr& viewToScale() const { return viewToScale_; }
  void setViewToScale(ui::ViewPtr v) { viewToScale_ = std::move(v); setNeedsDisplay(); }
  double scale() const { return scale_; }
  void setScale(double s) { scale_ = s; }
  gfx::Color coverBGClr() const { return coverBGClr_; }
  void setCoverBGClr(gfx::Color c) { coverBGClr_ = c; }
  const ui::ViewPtr& childView() const { return childView_; }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  ui::ViewPtr viewToScale_;
  double scale_;
  gfx::Color coverBGClr_ = gfx::Color::black().withAlpha(0.6);
  ui::ViewPtr childView_;
  ui::ViewPtr cover_;
};

class RKSpacer : public ui::View {
  FND_CLASS(RKSpacer)

 public:
  explicit RKSpacer(const gfx::Rect& frame = {});
  static std::shared_ptr<RKSpacer> spacerWithWidth(double width, double height);
  static std::shared_ptr<RKSpacer> spacerWithWidth(double width) { return spacerWithWidth(width, 0); }
  static std::shared_ptr<RKSpacer> spacerWithHeight(double height) { return spacerWithWidth(0, height); }
};

}  // namespace yrk

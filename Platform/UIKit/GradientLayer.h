#pragma once
// ui::GradientLayer: a layer filled with a colour gradient over its bounds, as the platform's
// gradient layers. Axial: along the line from startPoint to endPoint (unit coordinates of the
// bounds, default top centre (0.5, 0) to bottom centre (0.5, 1)); radial: an ellipse centred on
// startPoint reaching endPoint. Locations (0..1, one per colour) default to even spacing; the
// end colours extend beyond the ends. Animatable: colors, locations, startPoint, endPoint.

#include <vector>

#include "UIKit/Layer.h"

namespace ui {

class GradientLayer : public Layer {
  FND_CLASS(GradientLayer)

 public:
  enum class Type { Axial, Radial };

  GradientLayer() = default;

  const std::vector<gfx::Color>& colors() const { return colors_; }
  void setColors(std::vector<gfx::Color> colors);
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations);
  gfx::Point startPoint() const { return start_; }
  void setStartPoint(gfx::Point p);
  gfx::Point endPoint() const { return end_; }
  void setEndPoint(gfx::Point p);
  Type type() const { return type_; }
  void setType(Type t);

  LayerValue animatableValue(std::string_view key) const override;
  bool setAnimatableValue(std::string_view key, const LayerValue& value) override;

 protected:
  void renderContent(gfx::Context& ctx, const Presentation& p) const override;

 private:
  std::vector<gfx::Color> colors_;
  std::vector<double> locations_;
  gfx::Point start_{0.5, 0};
  gfx::Point end_{0.5, 1};
  Type type_ = Type::Axial;
};

}  // namespace ui

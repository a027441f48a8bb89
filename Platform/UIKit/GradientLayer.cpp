/*
 * Keeps the model values of a gradient and paints them into the layer's bounds. The setters for
 * colours, locations and points pass each real change through changeValue under a string key. The
 * same keys serve animatableValue, setAnimatableValue and the lookups in renderContent, so they
 * must be spelled alike in all four places.
 */
#include "UIKit/GradientLayer.h"

#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/DisplayCycle.h"

namespace ui {

void GradientLayer::setColors(std::vector<gfx::Color> colors) {
  // Setting an equal value stops here and does not reach changeValue.
  if (colors_ == colors) return;
  changeValue("colors", [&] { colors_ = std::move(colors); });
}

void GradientLayer::setLocations(std::vector<double> locations) {
  if (locations_ == locations) return;
  changeValue("locations", [&] { locations_ = std::move(locations); });
}

void GradientLayer::setStartPoint(gfx::Point p) {
  if (start_ == p) return;
  changeValue("startPoint", [&] { start_ = p; });
}

void GradientLayer::setEndPoint(gfx::Point p) {
  if (end_ == p) return;
  changeValue("endPoint", [&] { end_ = p; });
}

// Not animatable, so it has no key and asks for new content directly, even when the type stays the
// same.
void GradientLayer::setType(Type t) {
  type_ = t;
  contentDidChange();
}

LayerValue GradientLayer::animatableValue(std::string_view key) const {
  if (key == "colors") return colors_;
  if (key == "locations") return locations_;
  if (key == "startPoint") return start_;
  if (key == "endPoint") return end_;
  return Layer::animatableValue(key);
}

// Returns true if the key is known and the value holds the matching type, even when nothing
// changes. A wrong type gives false and leaves the layer as it was; other keys go to the base
// class.
bool GradientLayer::setAnimatableValue(std::string_view key, const LayerValue& v) {
  if (key == "colors") {
    if (auto c = std::get_if<std::vector<gfx::Color>>(&v)) return setColors(*c), true;
    return false;
  }
  if (key == "locations") {
    if (auto l = std::get_if<std::vector<double>>(&v)) return setLocations(*l), true;
    return false;
  }
  if (key == "startPoint") {
    if (auto p = std::get_if<gfx::Point>(&v)) return setStartPoint(*p), true;
    return false;
  }
  if (key == "endPoint") {
    if (auto p = std::get_if<gfx::Point>(&v)) return setEndPoint(*p), true;
    return false;
  }
  return Layer::setAnimatableValue(key, v);
}

void GradientLayer::renderContent(gfx::Context& ctx, const Presentation& p) const {
  // The presentation's value is used, with the model value as fallback, so a running animation
  // shows without altering the model.
  std::vector<gfx::Color> colors = p.get("colors", colors_);
  if (colors.empty()) return;
  std::vector<double> locations = p.get("locations", locations_);
  gfx::Gradient g;
  // Locations count only if there is one per colour. Three colours with two locations are spread
  // evenly instead.
  if (locations.size() == colors.size()) {
    for (size_t i = 0; i < colors.size(); ++i) g.stops.push_back({locations[i], colors[i]});
  } else {
    g = gfx::Gradient::evenlySpaced(colors);
  }
  const gfx::Rect& b = bounds();
  // Written as a negated test so that NaN sizes are turned away too. It returns before save(),
  // which keeps save and restore paired.
  if (!(b.width() > 0) || !(b.height() > 0)) return;
  gfx::Point s = p.get("startPoint", start_), e = p.get("endPoint", end_);
  // Unit to layer coordinates: in bounds of 200 by 100 at the origin, (0.5, 1) becomes (100, 100).
  gfx::Point s1{b.x() + s.x * b.width(), b.y() + s.y * b.height()};
  gfx::Point e1{b.x() + e.x * b.width(), b.y() + e.y * b.height()};
  ctx.save();
  ctx.clipToRect(b);
  if (type_ == Type::Axial) {
    // Equal points give no direction to run along, so the last colour fills the bounds.
    if (s1 == e1) {
      ctx.setFillColor(colors.back());
      ctx.fillRect(b);
    } else {
      ctx.drawLinearGradient(g, s1, e1, gfx::GradientExtend::both());
    }
  } else {
    double rx = std::abs(e1.x - s1.x), ry = std::abs(e1.y - s1.y);
    // Both radii must be positive, so the two points have to differ in x and in y. The default
    // points share x = 0.5, which gives rx = 0 and draws nothing.
    if (rx > 0 && ry > 0) {
      // Draws a circle of radius 1 in a scaled space, which comes out as an ellipse with radii rx
      // and ry around the start point.
      ctx.translate(s1.x, s1.y);
      ctx.scaleBy(rx, ry);
      ctx.drawRadialGradient(g, {0, 0}, 0, {0, 0}, 1, {false, true});
    }
  }
  ctx.restore();
}

}  // namespace ui

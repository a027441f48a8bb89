#pragma once
// ui::LayerValue: the value of an animatable layer property, as animations and key-path access
// see it: a number, point, size, rectangle, colour, affine transform, path, or a list of colours
// or numbers (gradient colours and locations). An empty value (std::monostate) means "none".
//
// Key paths name a property and optionally a part of it, as the platform's layers accept them:
//   "position", "position.x", "bounds.size.width", "shadowOffset.height",
//   "transform.rotation" (also "transform.rotation.z"), "transform.scale", "transform.scale.x",
//   "transform.translation.y" ...
// The first part is the base key (the stored property); the rest selects a component of it.
// Transform components work on a decomposition of the affine transform into translation,
// rotation, skew and scale, so that a rotation animated from 0 to 2π turns a whole circle.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Path.h"

namespace ui {

using LayerValueBase = std::variant<std::monostate, double, gfx::Point, gfx::Size, gfx::Rect, gfx::Color,
                                    gfx::AffineTransform, gfx::Path, std::vector<gfx::Color>, std::vector<double>>;

// The variant, plus conversions from integers and floats to double so that `setToValue(1)` works.
struct LayerValue : LayerValueBase {
  using LayerValueBase::LayerValueBase;
  using LayerValueBase::operator=;
  LayerValue() = default;
  LayerValue(int v) : LayerValueBase(double(v)) {}
  LayerValue(long v) : LayerValueBase(double(v)) {}
  LayerValue(long long v) : LayerValueBase(double(v)) {}
  LayerValue(float v) : LayerValueBase(double(v)) {}
};

inline bool hasValue(const LayerValue& v) { return !std::holds_alternative<std::monostate>(v); }

// The value as T, if it holds one (a double also answers for int-like requests of double).
template <class T>
std::optional<T> valueAs(const LayerValue& v) {
  if (const T* p = std::get_if<T>(&v)) return *p;
  return std::nullopt;
}

// Linear interpolation from `from` (t = 0) to `to` (t = 1); t may leave 0..1 (springs overshoot).
// Numbers, points, sizes, rectangles and colours interpolate per component; transforms through
// their decomposition; paths point by point when both have the same elements, lists item by
// item when both have the same length. Anything else (different kinds, different shapes)
// switches from `from` to `to` at t = 0.5.
LayerValue interpolateValues(const LayerValue& from, const LayerValue& to, double t);
// a + b per component (transforms: a followed by b). Different kinds answer `a`.
LayerValue addValues(const LayerValue& a, const LayerValue& b);
// a - b per component (transforms: a followed by the inverse of b). Different kinds answer `a`.
LayerValue subtractValues(const LayerValue& a, const LayerValue& b);
// A distance between two values for paced keyframes: |a - b| for numbers, the Euclidean
// distance for points and sizes; 0 for other kinds.
double valueDistance(const LayerValue& a, const LayerValue& b);

// "position.x" -> {"position", "x"}; "opacity" -> {"opacity", ""}.
std::pair<std::string_view, std::string_view> splitKeyPath(std::string_view keyPath);
// The component `sub` of a whole value (an empty `sub` answers the whole). Empty when the
// component does not exist for the value's kind.
LayerValue componentOf(const LayerValue& whole, std::string_view sub);
// Replaces the component `sub` of `whole` with `part`; false (and `whole` unchanged) when the
// component does not exist or `part` has the wrong kind.
bool setComponent(LayerValue& whole, std::string_view sub, const LayerValue& part);

// An affine transform taken apart: first scale, then skew (x += skew * y), then rotation, then
// translation. compose() gives the transform back.
struct TransformParts {
  double translateX = 0, translateY = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // radians
  double skew = 0;

  static TransformParts of(const gfx::AffineTransform& t);
  gfx::AffineTransform compose() const;
};

// A short text for logs and test messages ("(10, 20)", "0.5", "rgba(1, 0, 0, 1)").
std::string describeValue(const LayerValue& v);

}  // namespace ui

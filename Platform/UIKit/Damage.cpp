#include "UIKit/Damage.h"

#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Layer.h"
#include "UIKit/Render.h"

namespace ui {

namespace damage_detail {

void collect(const Layer& layer, const Layer& root, std::optional<gfx::Rect>& out) {
  if (layer.isHidden()) return;
  if (layer.needsDisplay() || layer.needsLayout()) {
    const gfx::Rect r = layer.convertRectToLayer(layer.bounds(), &root);
    out = out ? out->unionWith(r) : r;
    if (layer.needsLayout()) return;  // the whole layer is counted already
  }
  for (const auto& sublayer : layer.sublayers()) collect(*sublayer, root, out);
}

}  // namespace damage_detail

std::optional<gfx::Rect> pendingDamage(const Layer& root) {
  std::optional<gfx::Rect> out;
  damage_detail::collect(root, root, out);
  return out;
}

std::optional<gfx::Rect> renderDamage(Layer& root, gfx::Context& picture) {
  const std::optional<gfx::Rect> damage = pendingDamage(root);
  if (!damage) return std::nullopt;
  // Out to whole device pixels: a clip along a fraction of a pixel would blend the pixels it
  // cuts with what they showed before.
  const double scale = picture.scale() > 0 ? picture.scale() : 1;
  const gfx::Rect& bounds = root.bounds();
  const double x0 = std::floor((damage->minX() - bounds.x()) * scale) / scale;
  const double y0 = std::floor((damage->minY() - bounds.y()) * scale) / scale;
  const double x1 = std::ceil((damage->maxX() - bounds.x()) * scale) / scale;
  const double y1 = std::ceil((damage->maxY() - bounds.y()) * scale) / scale;
  const gfx::Rect local{x0, y0, x1 - x0, y1 - y0};
  picture.save();
  picture.clipToRect(local);
  picture.clearRect(local);
  picture.translate(local.x(), local.y());
  RenderOptions options;
  options.rect = gfx::Rect{bounds.x() + x0, bounds.y() + y0, local.width(), local.height()};
  renderLayer(root, picture, options);
  picture.restore();
  return options.rect;
}

}  // namespace ui

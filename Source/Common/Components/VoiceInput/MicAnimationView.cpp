#include "MicAnimationView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Graphics/Context.h"

namespace yrk {

CMBarGaugeView::CMBarGaugeView(const gfx::Rect& frame) : ui::View(frame) {}

void CMBarGaugeView::setValue(double v) {
  value_ = std::clamp(v, 0.0, 1.0);
  setNeedsDisplay();
}

int CMBarGaugeView::litBars() const { return int(std::lround(value_ * numBars_)); }

void CMBarGaugeView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  if (numBars_ <= 0 || b.isEmpty()) return;
  ctx.setStrokeColor(outer_);
  ctx.strokeRect(b, 1);
  const gfx::Rect inside{b.x() + 2, b.y() + 2, b.width() - 4, b.height() - 4};
  ctx.setStrokeColor(inner_);
  ctx.strokeRect(inside, 1);
  const double step = inside.height() / numBars_;
  const int lit = litBars();
  for (int i = 0; i < numBars_; ++i) {
    const double share = double(i + 1) / numBars_;
    gfx::Color c = share > 0.85 ? danger_ : share > 0.6 ? warning_ : normal_;
    const bool on = i < lit;
    if (!on) c = c.withAlpha(litEffect_ ? 0.15 : 0);
    if (c.a <= 0) continue;
    ctx.setFillColor(c);
    ctx.fillRect({inside.x() + 1, inside.maxY() - step * (i + 1) + 1, inside.width() - 2, std::max(1.0, step - 2)});
  }
}

MicAnimationView::MicAnimationView(const gfx::Rect& frame) : ui::View(frame) {}

void MicAnimationView::layoutSubviews() {
  ui::View::layoutSubviews();
  const gfx::Rect b = bounds();
  if (imgV_) imgV_->setCenter({b.width() / 2, b.height() / 2});
  // The picture, then the gauge over it, as the topmost subviews. Taking a subview out asks for
  // another layout, so the tree is only touched when it is not in that order already: a pass
  // that changed nothing must not schedule the next one.
  std::vector<ui::ViewPtr> wanted;
  if (imgV_) wanted.push_back(imgV_);
  if (animationBarV_) wanted.push_back(animationBarV_);
  const std::vector<ui::ViewPtr> current = subviews();
  if (current.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), current.end() - wanted.size()))
    return;
  for (const auto& v : wanted) v->removeFromSuperview();
  for (const auto& v : wanted) addSubview(v);
}

void MicAnimationView::changeGaugeValue(double value) {
  if (!animationBarV_) return;
  animationBarV_->setValue(std::min(value, 1.0));
}

}  // namespace yrk

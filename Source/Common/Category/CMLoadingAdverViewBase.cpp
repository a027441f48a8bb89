/*
 * Holds the shared part of the strip: creation through a replaceable factory, and the scale and
 * opacity that follow a pull. The virtual contentView() decides which view is changed.
 */
#include "CMLoadingAdverViewBase.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace yrk {

namespace loading_adver_view_detail {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}
CMLoadingAdverViewBase::Factory& factory() {
  static CMLoadingAdverViewBase::Factory f;
  return f;
}

}  // namespace loading_adver_view_detail

CMLoadingAdverViewBase::CMLoadingAdverViewBase(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

std::shared_ptr<CMLoadingAdverViewBase> CMLoadingAdverViewBase::create(const gfx::Rect& frame) {
  CMLoadingAdverViewBase::Factory f;
  {
    std::lock_guard lock(loading_adver_view_detail::mutex());
    f = loading_adver_view_detail::factory();
  }
  // The call runs on a copy, outside the lock, so the factory can use setFactory() or create()
  // itself.
  return f ? f(frame) : nullptr;
}

void CMLoadingAdverViewBase::setFactory(Factory factory) {
  std::lock_guard lock(loading_adver_view_detail::mutex());
  loading_adver_view_detail::factory() = std::move(factory);
}

void CMLoadingAdverViewBase::changeUpPullWithContentOffsetY(double offsetY) {
  const double h = frame().height();
  // A collapsed strip has height 0, which must not become a divisor below.
  if (h <= 0) return;
  // fabs makes the direction irrelevant: at height 50, offsets -25 and 25 both give 0.5.
  const double ratio = std::min(std::fabs(offsetY) / h, 1.0);
  const double scale = std::max(0.3, ratio);
  contentView().setTransform(gfx::AffineTransform::scale(scale, scale));
  contentView().setAlpha(ratio);
}

}  // namespace yrk

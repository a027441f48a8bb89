/*
 * Provides a clear strip whose content grows and fades in with a pull. create() prefers an
 * installed factory and otherwise builds the plain strip, which beginDownLoad() collapses at once.
 */
#include "CMLoadingAdverView.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace yrk {

namespace loading_adver_view_detail {

std::mutex& mutex() {
  static std::mutex m;
  return m;
}
CMLoadingAdverView::Factory& factory() {
  static CMLoadingAdverView::Factory f;
  return f;
}

}  // namespace loading_adver_view_detail

CMLoadingAdverView::CMLoadingAdverView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

std::shared_ptr<CMLoadingAdverView> CMLoadingAdverView::create(const gfx::Rect& frame) {
  CMLoadingAdverView::Factory f;
  {
    std::lock_guard lock(loading_adver_view_detail::mutex());
    // The factory is copied under the lock and called after it is released, so a factory may
    // itself call setFactory() without deadlocking.
    f = loading_adver_view_detail::factory();
  }
  return f ? f(frame) : std::make_shared<CMLoadingAdverView>(frame);
}

void CMLoadingAdverView::setFactory(Factory factory) {
  std::lock_guard lock(loading_adver_view_detail::mutex());
  loading_adver_view_detail::factory() = std::move(factory);
}

void CMLoadingAdverView::beginDownLoad() {
  gfx::Rect f = frame();
  // Height 0 and hidden come before downLoadComplete(), so code reached from there already sees
  // the collapsed strip.
  setFrame({f.x(), f.y(), f.width(), 0});
  setHidden(true);
  downLoadComplete();
}

void CMLoadingAdverView::changeUpPullWithContentOffsetY(double offsetY) {
  const double h = frame().height();
  if (h <= 0) return;
  const double ratio = std::min(std::fabs(offsetY) / h, 1.0);
  // At height 60, an offset of -6 gives opacity 0.1 but scale 0.3.
  const double scale = std::max(0.3, ratio);
  contentView().setTransform(gfx::AffineTransform::scale(scale, scale));
  contentView().setAlpha(ratio);
}

}  // namespace yrk

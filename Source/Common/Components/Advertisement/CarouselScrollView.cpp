/*
 * Loops the pages by rotating the registered list and the view frames together, then moving the
 * offset to match, so the same page stays in view. Layout passes and offset changes both run
 * wrapAround, which records the page under the middle and picks a shift. A mutex guards the list,
 * and a flag keeps an offset change made by a shift from starting another.
 */
#include "CarouselScrollView.h"

#include <cmath>

namespace yrk {

CarouselScrollView::CarouselScrollView(const gfx::Rect& frame) : ui::ScrollView(frame) { setPagingEnabled(true); }

void CarouselScrollView::addCarouseArray(const std::vector<std::shared_ptr<ui::View>>& views) {
  if (views.empty()) return;
  std::lock_guard lock(mutex_);
  carouseSubViews_.clear();
  for (size_t i = 0; i < views.size(); ++i) {
    views[i]->setAssociatedValue(kPageNoKey, fnd::Value(int64_t(i)));
    carouseSubViews_.push_back(views[i]);
  }
}

std::vector<std::shared_ptr<ui::View>> CarouselScrollView::carouseSubViews() const {
  std::lock_guard lock(mutex_);
  return carouseSubViews_;
}

int64_t CarouselScrollView::pageNoOf(const ui::View& view) {
  const fnd::Value no = view.associatedValue(kPageNoKey);
  return no.isNumber() ? no.intValue() : -1;
}

void CarouselScrollView::leftShift() {
  const double w = bounds().width();
  const double c = contentSize().width;
  {
    std::lock_guard lock(mutex_);
    if (carouseSubViews_.size() < 2) return;
    for (size_t i = 1; i < carouseSubViews_.size(); ++i) {
      auto& v = carouseSubViews_[i];
      gfx::Rect f = v->frame();
      v->setFrame({double(i - 1) * w, f.y(), f.width(), f.height()});
    }
    auto first = carouseSubViews_.front();
    gfx::Rect f = first->frame();
    first->setFrame({c - w, f.y(), f.width(), f.height()});
    carouseSubViews_.erase(carouseSubViews_.begin());
    carouseSubViews_.push_back(first);
  }
  // The offset moves after the lock is released, because an offset change can re-enter wrapAround,
  // which takes the same non-recursive mutex. The flag still lets it update the page number there.
  shifting_ = true;
  const gfx::Point now = contentOffset();
  translateContentOffset({c - 2 * w - now.x, -now.y});
  shifting_ = false;
}

void CarouselScrollView::rightShift() {
  const double w = bounds().width();
  {
    std::lock_guard lock(mutex_);
    if (carouseSubViews_.size() < 2) return;
    for (size_t i = 0; i + 1 < carouseSubViews_.size(); ++i) {
      auto& v = carouseSubViews_[i];
      gfx::Rect f = v->frame();
      v->setFrame({double(i + 1) * w, f.y(), f.width(), f.height()});
    }
    auto last = carouseSubViews_.back();
    gfx::Rect f = last->frame();
    last->setFrame({0, f.y(), f.width(), f.height()});
    carouseSubViews_.pop_back();
    carouseSubViews_.insert(carouseSubViews_.begin(), last);
  }
  shifting_ = true;
  const gfx::Point now = contentOffset();
  translateContentOffset({w - now.x, -now.y});
  shifting_ = false;
}

void CarouselScrollView::wrapAround() {
  setBounces(true);
  const double w = bounds().width();
  const double c = contentSize().width;
  const double x = contentOffset().x;
  {
    std::lock_guard lock(mutex_);
    const double middle = x + w / 2;
    for (const auto& v : carouseSubViews_) {
      const gfx::Rect f = v->frame();
      // Both edges count, so a middle exactly on a boundary picks the view earlier in the list.
      if (f.minX() <= middle && middle <= f.maxX()) {
        const int64_t no = pageNoOf(*v);
        if (no >= 0) carousePageNo_ = uint64_t(no);
        break;
      }
    }
  }
  if (!(c > w) || shifting_) return;
  if (x > c - w) leftShift();
  else if (x < 0) rightShift();
}

void CarouselScrollView::layoutSubviews() { wrapAround(); }

void CarouselScrollView::contentOffsetDidChange() { wrapAround(); }

void CarouselScrollView::carouseNext(bool animated) {
  const double w = bounds().width();
  const double c = contentSize().width;
  if (!(c > w) || w <= 0) return;
  // Resting exactly on the last page is enough to shift here, unlike in wrapAround. With three
  // pages of 320 at x = 640, the offset becomes 320 and the target below is 320 * (1 + 1) = 640,
  // which now holds page 0.
  if (contentOffset().x >= c - w) leftShift();
  const double x = contentOffset().x;
  scrollRectToVisible({w * (std::floor(x / w) + 1), 0, w, bounds().height()}, animated);
}

}  // namespace yrk

/*
 * Lays out three title views side by side and moves them in step with page scrolling.
 * prepareWithTitleViews must run first, then showTitleViewAtIndex fills the slots; until then the
 * slots are empty and scrolling or turning moves nothing. scrollWithRatio works from the slots as
 * they stand, and next and prev rotate them.
 */
#include "YRKTitleContainer.h"

#include <cmath>

namespace yrk {

namespace YRKTitleContainer_detail {

void moveTo(const ui::ViewPtr& view, double x) {
  if (!view) return;
  gfx::Rect f = view->frame();
  f.origin.x = x;
  view->setFrame(f);
}

void slide(const ui::ViewPtr& view, double x, double alpha) {
  if (!view) return;
  moveTo(view, x);
  view->setAlpha(alpha);
}

}  // namespace YRKTitleContainer_detail

YRKTitleContainer::YRKTitleContainer(const gfx::Rect& frame) : ui::View(frame) { setClipsToBounds(true); }

void YRKTitleContainer::prepareWithTitleViews(const std::vector<ui::ViewPtr>& titleViews) {
  for (const auto& v : subviews()) v->removeFromSuperview();
  titleViews_ = titleViews;
  prevView_.reset();
  curView_.reset();
  nextView_.reset();
  const gfx::Size size = bounds().size;
  for (const auto& v : titleViews_) {
    if (!v) continue;
    v->setFrame({-size.width, 0, size.width, size.height});
    v->setAlpha(1);
    addSubview(v);
  }
}

void YRKTitleContainer::showTitleViewAtIndex(int64_t index) {
  if (int64_t(titleViews_.size()) != kPageCount || index < 0 || index >= kPageCount) return;
  const gfx::Size size = bounds().size;
  // Sets only the frame, so a view keeps whatever opacity the last scroll gave it.
  auto place = [&](const ui::ViewPtr& v, double x) {
    if (v) v->setFrame({x, 0, size.width, size.height});
    return v;
  };
  curView_ = place(titleViews_[size_t(index)], 0);
  curIndex_ = index;
  nextView_ = place(titleViews_[size_t(realIndex(index + 1))], size.width);
  prevView_ = place(titleViews_[size_t(realIndex(index - 1))], -size.width);
}

void YRKTitleContainer::scrollWithRatio(double r) {
  using YRKTitleContainer_detail::slide;
  const double w = bounds().width();
  if (r > 0) {
    // Positions come from the ratio alone, not the previous frame, so repeated calls don't
    // accumulate. With w = 160 and r = 0.25, current sits at -40 and next at 120.
    slide(curView(), -w * r, 1 - r);
    slide(nextView(), w - w * r, r);
  } else if (r < 0) {
    const double a = std::fabs(r);
    slide(curView(), w * a, 1 - a);
    slide(prevView(), w * a - w, a);
  }
}

void YRKTitleContainer::next() {
  using YRKTitleContainer_detail::moveTo;
  const double w = bounds().width();
  auto cur = curView(), nxt = nextView(), prv = prevView();
  moveTo(cur, -w);
  moveTo(nxt, 0);
  // The old previous view jumps across to the right: with three pages in a ring, it is also the
  // one after next.
  moveTo(prv, w);
  curView_ = nxt;
  nextView_ = prv;
  prevView_ = cur;
}

void YRKTitleContainer::prev() {
  using YRKTitleContainer_detail::moveTo;
  const double w = bounds().width();
  auto cur = curView(), nxt = nextView(), prv = prevView();
  moveTo(cur, w);
  moveTo(prv, 0);
  moveTo(nxt, -w);
  curView_ = prv;
  prevView_ = nxt;
  nextView_ = cur;
}

// Wraps one step past either end: -1 gives 2, 3 gives 0. Below -3 the result would still be
// negative.
int64_t YRKTitleContainer::realIndex(int64_t index) { return index < 0 ? index + kPageCount : index % kPageCount; }

}  // namespace yrk

/*
 * Moves one edge of a scroll view through pull, release, loading and rest. The scroll view, the
 * edge's view and both delegates are held weakly, so each use locks them first and does without
 * what has gone. adjustPosition caches M and the margin, and the drag, release and finish steps
 * read those cached numbers, so it must run again whenever the content or frame size changes. On a
 * drag, a release or the end of loading the view delegate is asked first, and its answer replaces
 * the built-in step.
 */
#include "CMScrollRefreshHeader.h"

#include <algorithm>

namespace yrk {

std::shared_ptr<CMScrollRefreshHeader> CMScrollRefreshHeader::initWithScrollView(
    const std::shared_ptr<ui::ScrollView>& scrollView, int64_t orientation) {
  auto header = std::make_shared<CMScrollRefreshHeader>();
  // Weak, so the edge does not keep its scroll view alive. M and the margin stay 0 until the first
  // adjustPosition.
  header->scrollView_ = scrollView;
  header->orientation_ = orientation;
  return header;
}

CMScrollRefreshHeader::~CMScrollRefreshHeader() = default;

void CMScrollRefreshHeader::setState(int64_t state) {
  // The delegate is told even when the state stays the same, and its answer is not looked at: the
  // state is stored either way.
  if (auto d = viewDelegate_.lock()) d->cmScrollRefreshHeaderSetState(*this, state);
  state_ = state;
}

void CMScrollRefreshHeader::setRefreshHeaderViewDelegate(const std::shared_ptr<CMScrollRefreshHeaderViewDelegate>& d) {
  // Stored before the early return, so passing null clears the delegate while the present view
  // stays in place.
  viewDelegate_ = d;
  auto scroll = scrollView_.lock();
  if (!d || !scroll) return;
  // The answer has two levels: no value keeps the old view, while a value holding a null pointer
  // removes the old view and puts nothing in its place.
  auto view = d->cmScrollRefreshHeaderHeaderViewWithScrollViewOrientation(*this, *scroll, orientation_);
  if (!view) return;
  if (auto old = headerView_.lock()) old->removeFromSuperview();
  // headerView_ is weak, so the local `view` keeps the new one alive until addSubview has handed
  // it to the scroll view.
  headerView_ = *view;
  if (*view) {
    (*view)->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    scroll->addSubview(*view);
  }
}

double CMScrollRefreshHeader::maxSize() const {
  auto scroll = scrollView_.lock();
  if (!scroll) return 0;
  if (orientation_ == kLeft || orientation_ == kRight)
    return std::max(scroll->contentSize().width, scroll->frame().width());
  // Content 300 high in a frame of 500 gives 500, so a short list has its bottom edge below the
  // frame and not right under its last row.
  return std::max(scroll->contentSize().height, scroll->frame().height());
}

double CMScrollRefreshHeader::marginSize() const {
  auto scroll = scrollView_.lock();
  if (!scroll) return 0;
  if (orientation_ == kLeft || orientation_ == kRight)
    return std::max(0.0, scroll->frame().width() - scroll->contentSize().width);
  // Content 300 in a frame of 500 leaves 200; content 900 leaves 0.
  return std::max(0.0, scroll->frame().height() - scroll->contentSize().height);
}

void CMScrollRefreshHeader::adjustPosition() {
  maxSizeFrameOrContent_ = maxSize();
  marginSizeFramePlusContent_ = marginSize();
  auto scroll = scrollView_.lock();
  if (!scroll) return;
  const double w = scroll->frame().width(), h = scroll->frame().height(), m = maxSizeFrameOrContent_;
  if (auto view = headerView_.lock()) {
    switch (orientation_) {
      // The centres suit a view of the frame's size: in a frame 320 by 480 the top view is centred
      // at (160, -240) and ends at y = 0. With M = 900 the bottom one is centred at y = 1140 and
      // begins at 900.
      case kTop: view->setCenter({w / 2, -h / 2}); break;
      case kBottom: view->setCenter({w / 2, m + h / 2}); break;
      case kLeft: view->setCenter({-w / 2, h / 2}); break;
      case kRight: view->setCenter({w / 2 + m, h / 2}); break;
      default: break;
    }
  }
  // Comes last, so the delegate can read the new M and margin and move the view from its default
  // place.
  if (auto d = viewDelegate_.lock()) d->cmScrollRefreshHeaderAdjustPosition(*this);
}

bool CMScrollRefreshHeader::isLoading() {
  auto d = reqDataDelegate_.lock();
  return d ? d->cmScrollRefreshHeaderDataSourceIsLoading(*this).value_or(false) : false;
}

void CMScrollRefreshHeader::cmRefreshScrollViewDidScroll(ui::ScrollView& scrollView) {
  // Only a drag arms or disarms. States 2 to 5 are left alone until a release or the end of
  // loading changes them.
  if (!scrollView.isDragging() || (state_ != kArmed && state_ != kNormal)) return;
  const bool loading = isLoading();
  if (auto d = viewDelegate_.lock())
    if (d->cmScrollRefreshHeaderDidScroll(*this, loading)) return;
  const gfx::Point o = scrollView.contentOffset();
  const double w = scrollView.frame().width(), h = scrollView.frame().height();
  const double so = startOffset_, m = maxSizeFrameOrContent_;
  bool within = true;
  switch (orientation_) {
    // Strict, to agree with the `<=` in releaseTriggers: with a startOffset of 65, an offset of
    // exactly -65 already arms and also triggers. For the bottom edge, M = 900 and a frame of 480
    // arm from an offset of 485.
    case kTop: within = o.y > -so; break;
    case kBottom: within = o.y + h < m + so; break;
    case kLeft: within = o.x > -so; break;
    case kRight: within = o.x + w < m + so; break;
    default: break;
  }
  if (state_ == kArmed && within && !loading) setState(kNormal);
  else if (state_ == kNormal && !within && !loading) setState(kArmed);
}

// Measures the offset itself and does not rely on the armed state. `held` starts from the current
// inset, so the other three sides keep their values, and it is filled in even when nothing
// triggers.
bool CMScrollRefreshHeader::releaseTriggers(const ui::ScrollView& scrollView, gfx::EdgeInsets* held) const {
  const gfx::Point o = scrollView.contentOffset();
  const double w = scrollView.frame().width(), h = scrollView.frame().height();
  const double so = startOffset_, m = maxSizeFrameOrContent_, margin = marginSizeFramePlusContent_;
  gfx::EdgeInsets inset = scrollView.contentInset();
  bool trigger = false;
  switch (orientation_) {
    case kTop:
      trigger = o.y <= -so;
      inset.top = so;
      break;
    case kBottom:
      if (state_ == kMore || state_ == kTapLoading) {
        // The tap strip sits right after the content, so this threshold uses the live content
        // height and not M.
        trigger = o.y + h >= scrollView.contentSize().height + clickHeight_;
      } else {
        trigger = o.y + h >= m + so;
        // The margin is needed for short content: 300 in a frame of 500 gets 65 + 200 = 265, which
        // lets the offset rest at 300 + 265 - 500 = 65. With 65 alone the content would still end
        // inside the frame and the edge could not stay open.
        inset.bottom = so + margin;
      }
      break;
    case kLeft:
      trigger = o.x <= -so;
      inset.left = so;
      break;
    case kRight:
      trigger = o.x + w >= m + so;
      inset.right = so + margin;
      break;
    default: break;
  }
  if (held) *held = inset;
  return trigger;
}

void CMScrollRefreshHeader::cmRefreshScrollViewDidEndDragging(ui::ScrollView& scrollView) {
  const bool loading = isLoading();
  if (auto d = viewDelegate_.lock()) {
    if (auto answer = d->cmScrollRefreshHeaderNeedTriggerRefreshAfterEndDragging(*this, loading)) {
      // An answer of true sends only the request; state and inset stay as the delegate left them.
      // An answer of false ends the release here.
      if (*answer)
        if (auto r = reqDataDelegate_.lock()) r->cmScrollRefreshHeaderDidTriggerRefresh(*this, orientation_);
      return;
    }
  }
  gfx::EdgeInsets inset;
  if (!releaseTriggers(scrollView, &inset) || loading || state_ == kNoMore) return;
  // State and inset change before the request goes out, so a delegate that finishes at once finds
  // the loading state and its reset is not overwritten afterwards.
  setState(state_ == kMore || state_ == kTapLoading ? kTapLoading : kLoading);
  animateInset(scrollView, inset);
  if (auto r = reqDataDelegate_.lock()) r->cmScrollRefreshHeaderDidTriggerRefresh(*this, orientation_);
}

void CMScrollRefreshHeader::cmRefreshScrollViewDataSourceDidFinishedLoading(ui::ScrollView& scrollView) {
  if (auto d = viewDelegate_.lock())
    if (d->cmScrollRefreshHeaderFinishedLoading(*this)) return;
  // Each edge starts from the current inset and changes its own side only, so finishing several
  // edges in turn does not undo another's side.
  gfx::EdgeInsets inset = scrollView.contentInset();
  // This is the margin of the last adjustPosition; content that grew with the load has to be
  // measured before this call, or the bottom rests on the old gap.
  const double margin = marginSizeFramePlusContent_;
  if (orientation_ == kBottom &&
      (state_ == kMore || state_ == kTapLoading || (state_ == kNoMore && inset.bottom > 0))) {
    setState(kMore);
    inset.bottom = clickHeight_;
  } else {
    setState(kNormal);
    switch (orientation_) {
      case kTop: inset.top = 0; break;
      case kBottom: inset.bottom = margin; break;
      case kLeft: inset.left = 0; break;
      case kRight: inset.right = margin; break;
      default: break;
    }
  }
  animateInset(scrollView, inset);
}

void CMScrollRefreshHeader::animateInset(ui::ScrollView& scrollView, const gfx::EdgeInsets& inset) {
  // The platform's scroll view brings its offset back into the new range when the inset
  // changes while no finger holds it; ours leaves that to its owner.
  ui::View::animate(kInsetAnimationDuration, [&scrollView, inset] {
    scrollView.setContentInset(inset);
    if (scrollView.isTracking() || scrollView.isDecelerating()) return;
    const gfx::Point o = scrollView.contentOffset();
    // Read after setContentInset, so the limits belong to the new inset: once a top inset of 65 is
    // back at 0, an offset of -65 is moved to 0. std::clamp needs lo <= hi on both axes.
    const gfx::Point lo = scrollView.minimumContentOffset(), hi = scrollView.maximumContentOffset();
    const gfx::Point clamped{std::clamp(o.x, lo.x, hi.x), std::clamp(o.y, lo.y, hi.y)};
    if (clamped != o) scrollView.setContentOffset(clamped);
  });
}

}  // namespace yrk

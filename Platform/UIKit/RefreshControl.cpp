/*
 * Drives the two ends of a scroll view from its scroll events: a header that watches how far the
 * content is pulled past its top, and a footer that watches how near the visible bottom is to the
 * content's end. Both keep a small state, derive their label text from it and send ValueChanged
 * when the user's scrolling starts a load. The owner must then call endRefreshing() or
 * endLoading(), since neither control finishes by itself. The header finds its scroll view through
 * its parent, while the footer uses the one passed in.
 */
#include "UIKit/RefreshControl.h"

#include <algorithm>
#include <cmath>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"

namespace ui {

namespace {
std::shared_ptr<Label> makeStatusLabel() {
  return makeLabel({}, gfx::Font::systemFont(13), gfx::Color::gray(), {}, gfx::TextAlignment::Center);
}
}  // namespace

// ---------------------------------------------------------------- RefreshControl

RefreshControl::RefreshControl() : Control(gfx::Rect{0, -kHeight, 320, kHeight}) {
  setAutoresizingMask(AutoresizingMask::FlexibleWidth);
  label_ = makeStatusLabel();
  indicator_ = std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::Gray);
  addSubview(label_);
  addSubview(indicator_);
  // Comes last because it writes to both the label and the indicator, which must exist by then.
  setState(RefreshState::Idle);
}

// Null when there is no parent or the parent is another kind of view; beginning and ending a
// refresh then change the state but touch no inset.
ScrollView* RefreshControl::scrollView() const { return dynamic_cast<ScrollView*>(superview().get()); }

void RefreshControl::attachTo(ScrollView& sv) {
  setFrame({0, -kHeight, sv.bounds().size.width, kHeight});
  sv.addSubview(sharedAs<RefreshControl>());
}

std::string RefreshControl::statusText() const {
  switch (state_) {
    case RefreshState::Idle: return "Pull down to refresh";
    case RefreshState::Pulling: return "Release to refresh";
    case RefreshState::Refreshing: return "Loading...";
  }
  return {};
}

void RefreshControl::setState(RefreshState state) {
  state_ = state;
  label_->setText(statusText());
  if (state == RefreshState::Refreshing)
    indicator_->startAnimating();
  else
    indicator_->stopAnimating();
  setNeedsLayout();
}

void RefreshControl::beginRefreshing() {
  if (state_ == RefreshState::Refreshing) return;
  // The state changes before the inset and offset do, so a scroll event arriving during those
  // changes is ignored by scrollViewDidScroll().
  setState(RefreshState::Refreshing);
  if (auto* sv = scrollView()) {
    gfx::EdgeInsets inset = sv->contentInset();
    // Remembered so that endRefreshing() takes back this amount and leaves the rest of the inset
    // alone: a top inset of 20 becomes 80 here and 20 again afterwards.
    addedInset_ = kHeight;
    inset.top += addedInset_;
    sv->setContentInset(inset);
    // Outside a drag the content moves down so the control shows.
    if (!sv->isDragging() && sv->contentOffset().y > -inset.top)
      sv->setContentOffset({sv->contentOffset().x, -inset.top});
  }
}

void RefreshControl::endRefreshing() {
  if (state_ != RefreshState::Refreshing) return;
  setState(RefreshState::Idle);
  // A refresh begun without a scroll view added nothing, so there is nothing to take back.
  if (auto* sv = scrollView(); sv && addedInset_ > 0) {
    gfx::EdgeInsets inset = sv->contentInset();
    inset.top = std::max(0.0, inset.top - addedInset_);
    sv->setContentInset(inset);
    if (!sv->isDragging() && sv->contentOffset().y < -inset.top)
      sv->setContentOffset({sv->contentOffset().x, -inset.top});
  }
  addedInset_ = 0;
}

void RefreshControl::scrollViewDidScroll(ScrollView& sv) {
  if (state_ == RefreshState::Refreshing || !sv.isDragging()) return;
  // At rest the offset is minus the top inset, so this is 0. With an inset of 20 and an offset of
  // -90 it is 70, past the default threshold of 60.
  const double pulled = -(sv.contentOffset().y + sv.contentInset().top);
  setState(pulled > threshold_ ? RefreshState::Pulling : RefreshState::Idle);
}

void RefreshControl::scrollViewWillEndDragging(ScrollView& sv, gfx::Point* targetContentOffset) {
  if (state_ != RefreshState::Pulling) return;
  const double pulled = -(sv.contentOffset().y + sv.contentInset().top);
  // The offset is measured again at the release; content that has moved back to the threshold or
  // less cancels the refresh.
  if (pulled <= threshold_) {
    setState(RefreshState::Idle);
    return;
  }
  // Must precede the target adjustment, which reads the enlarged inset: with no inset before, a
  // target of 0 becomes -60.
  beginRefreshing();
  // The content comes to rest with the control open rather than at the old top.
  if (targetContentOffset) targetContentOffset->y = std::min(targetContentOffset->y, -sv.contentInset().top);
  sendActionsForControlEvents(ControlEvents::ValueChanged);
}

void RefreshControl::layoutSubviews() {
  const gfx::Rect b = bounds();
  label_->setFrame({0, 0, b.size.width, b.size.height});
  gfx::Size s = indicator_->sizeThatFits({});
  indicator_->setFrame({b.size.width / 2 - 90 - s.width, (b.size.height - s.height) / 2, s.width, s.height});
}

// ---------------------------------------------------------------- LoadMoreControl

LoadMoreControl::LoadMoreControl() : Control(gfx::Rect{0, 0, 320, kHeight}) {
  setAutoresizingMask(AutoresizingMask::FlexibleWidth);
  label_ = makeStatusLabel();
  addSubview(label_);
  update();
}

void LoadMoreControl::attachTo(ScrollView& sv) {
  setFrame({0, sv.contentSize().height, sv.bounds().size.width, kHeight});
  gfx::EdgeInsets inset = sv.contentInset();
  inset.bottom += kHeight;
  sv.setContentInset(inset);
  sv.addSubview(sharedAs<LoadMoreControl>());
}

void LoadMoreControl::setHasMore(bool on) {
  hasMore_ = on;
  update();
}

std::string LoadMoreControl::statusText() const {
  if (!hasMore_) return "No more";
  return loading_ ? "Loading..." : "Load more";
}

bool LoadMoreControl::scrollViewDidScroll(ScrollView& sv) {
  const double contentHeight = sv.contentSize().height;
  // Follows content that grew or shrank since the last event; the half-point tolerance avoids
  // setting the frame again for rounding differences.
  if (std::abs(frame().origin.y - contentHeight) > 0.5)
    setFrame({0, contentHeight, sv.bounds().size.width, kHeight});
  // Without the height check an empty list would trigger at once, as its end is already in view.
  if (loading_ || !hasMore_ || contentHeight <= 0) return false;
  const double visibleBottom = sv.contentOffset().y + sv.bounds().size.height;
  if (visibleBottom < contentHeight - triggerDistance_) return false;
  // Set before the event goes out, so a handler that calls endLoading() straight away is not
  // overridden afterwards.
  loading_ = true;
  update();
  sendActionsForControlEvents(ControlEvents::ValueChanged);
  return true;
}

void LoadMoreControl::endLoading() {
  loading_ = false;
  update();
}

void LoadMoreControl::update() { label_->setText(statusText()); }

void LoadMoreControl::layoutSubviews() { label_->setFrame(bounds()); }

}  // namespace ui

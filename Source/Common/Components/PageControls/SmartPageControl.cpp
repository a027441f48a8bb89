/*
 * Lays out a centred row of dots and swaps a marker view in for the dot of the current page. Page
 * changes from code, from taps and from rebuilds meet in highlight(), which exchanges the views
 * and sends the event that the constructor's target forwards to handleValueChange_. A covered dot
 * leaves the view tree but stays in pageIndicators_, so indexes and frames remain valid while it
 * is hidden. The marker's tag is the only record of which dot it covers.
 */
#include "SmartPageControl.h"

#include "UIKit/Event.h"

namespace yrk {

SmartPageControl::SmartPageControl(const gfx::Rect& frame) : ui::Control(frame) {
  addTarget(
      [this](ui::Control& sender, const ui::Event*) {
        if (handleValueChange_) handleValueChange_(sender);
      },
      ui::ControlEvents::ValueChanged);
}

SmartPageControl::~SmartPageControl() {
  for (const auto& view : subviews()) view->removeFromSuperview();
}

gfx::Rect SmartPageControl::dotFrame(size_t index) const {
  const double s = margin_ > 0 ? margin_ : kDefaultMargin;
  const double n = static_cast<double>(pageIndicators_.size());
  // n dots have n - 1 gaps. Width 100, three dots of side 2 and the default gap 5 give group = 6 +
  // 10 = 16, so the dots start at x = 42, 49 and 56.
  const double group = n * indicators_ + (n > 0 ? (n - 1) * s : 0);
  const double x = (bounds().width() - group) / 2 + static_cast<double>(index) * (indicators_ + s);
  const double y = (bounds().height() - indicators_) / 2;
  return {x, y, indicators_, indicators_};
}

void SmartPageControl::layoutDots() {
  for (size_t i = 0; i < pageIndicators_.size(); ++i) {
    pageIndicators_[i]->setFrame(dotFrame(i));
    // Runs again for the same dot on each layout pass, so the callback has to tolerate repeated
    // calls on one view.
    if (renderPageIndicator_) renderPageIndicator_(static_cast<int64_t>(i), pageIndicators_[i]);
  }
  // A marker without a superview covers no dot yet, so its tag is not read.
  if (currentPageIndicator_ && currentPageIndicator_->superview()) {
    const size_t covered = static_cast<size_t>(currentPageIndicator_->tag());
    if (covered < pageIndicators_.size()) currentPageIndicator_->setCenter(dotFrame(covered).center());
  }
}

void SmartPageControl::layoutSubviews() {
  ui::Control::layoutSubviews();
  layoutDots();
}

void SmartPageControl::renderIndicators() {
  if (numberOfPages_ == 0) {
    for (const auto& dot : pageIndicators_) dot->removeFromSuperview();
    pageIndicators_.clear();
    if (currentPageIndicator_) currentPageIndicator_->removeFromSuperview();
    return;
  }
  // An unchanged count keeps the dots, the marker and the current page, and sends no event.
  if (static_cast<int64_t>(pageIndicators_.size()) == numberOfPages_) return;
  for (const auto& dot : pageIndicators_) dot->removeFromSuperview();
  pageIndicators_.clear();
  if (currentPageIndicator_) currentPageIndicator_->removeFromSuperview();
  for (int64_t i = 0; i < numberOfPages_; ++i) {
    auto dot = std::make_shared<ui::View>();
    dot->setUserInteractionEnabled(false);
    pageIndicators_.push_back(dot);
    addSubview(dot);
  }
  // Frames are set before highlight(0), which takes dot 0 out again if a marker exists.
  layoutDots();
  highlight(0);
}

void SmartPageControl::setNumberOfPages(int64_t pages) {
  if (pages < 0) return;
  numberOfPages_ = pages;
  renderIndicators();
}

void SmartPageControl::setCurrentPage(int64_t page) {
  if (page < 0) return;
  // Stored before highlight() looks for the dot, so a page without a dot is still reported by
  // currentPage(). The next rebuild that makes dots goes back to 0.
  currentPage_ = page;
  highlight(page);
}

void SmartPageControl::highlight(int64_t page) {
  if (page >= static_cast<int64_t>(pageIndicators_.size())) return;
  currentPage_ = page;
  if (currentPageIndicator_) {
    // The covered dot goes back before dot i comes out, so highlighting the current page again
    // leaves no dot under the marker.
    if (currentPageIndicator_->superview()) {
      const size_t covered = static_cast<size_t>(currentPageIndicator_->tag());
      if (covered < pageIndicators_.size()) addSubview(pageIndicators_[covered]);
      currentPageIndicator_->removeFromSuperview();
    }
    pageIndicators_[static_cast<size_t>(page)]->removeFromSuperview();
    currentPageIndicator_->setCenter(dotFrame(static_cast<size_t>(page)).center());
    currentPageIndicator_->setTag(page);
    // Added last, so the marker lies above the dots.
    addSubview(currentPageIndicator_);
  }
  // Sent after the page and the views are updated, so handlers read the new state. Without a
  // marker the page still changes and the event still goes out.
  sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
}

void SmartPageControl::willMoveToSuperview(ui::View* newSuperview) {
  ui::Control::willMoveToSuperview(newSuperview);
  // A null superview means the control is being removed; dots and marker are kept as they are.
  if (!newSuperview) return;
  renderIndicators();
  if (currentPageIndicator_) currentPageIndicator_->removeFromSuperview();
  // The dot the old marker covered stays visible until the next highlight places the new one.
  for (const auto& dot : pageIndicators_)
    if (!dot->superview()) addSubview(dot);
  // Made anew on each entry, so a side or render callback set since the last entry takes effect
  // here.
  currentPageIndicator_ = std::make_shared<ui::View>(gfx::Rect{0, 0, currentIndicators_, currentIndicators_});
  currentPageIndicator_->setUserInteractionEnabled(false);
  if (renderCurrentPageIndicator_) renderCurrentPageIndicator_(currentPageIndicator_);
}

void SmartPageControl::endTrackingWithTouch(const ui::Touch* touch, const ui::Event* event) {
  ui::Control::endTrackingWithTouch(touch, event);
  if (!touch) return;
  const gfx::Point p = touch->locationInView(this);
  const double s = margin_ > 0 ? margin_ : kDefaultMargin;
  for (size_t i = 0; i < pageIndicators_.size(); ++i) {
    // A dot takes taps over its share of the gaps beside it and the control's full height.
    const gfx::Rect dot = dotFrame(i);
    // Neighbouring areas meet without a gap: with dots at 42 and 49 and s = 5, they span 39.5 to
    // 46.5 and 46.5 to 53.5.
    const gfx::Rect area{dot.x() - s / 2, 0, dot.width() + s, bounds().height()};
    if (area.contains(p)) {
      // Tapping the current dot sends nothing, unlike setting the same page from code.
      if (static_cast<int64_t>(i) != currentPage_) setCurrentPage(static_cast<int64_t>(i));
      return;
    }
  }
}

}  // namespace yrk

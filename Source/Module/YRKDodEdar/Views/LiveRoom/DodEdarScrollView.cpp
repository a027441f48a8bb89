/*
 * Shows links as pages of a horizontal strip and moves through them with delayed calls. build lays
 * out the pages and schedules the first step; nextImage slides on and schedules the one after it.
 * step_ is a token shared by the delayed call and the wrapping slide: whoever resets or replaces
 * it cancels what was pending. Dragging goes through removeTimer and startTimer, which cancel the
 * step, align the strip and begin the time again.
 */
#include "DodEdarScrollView.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

// The data has to be in place before build, which also needs the view to have a shared owner for
// its weak pointers.
std::shared_ptr<DodEdarScrollView> DodEdarScrollView::initWithFrame(const gfx::Rect& frame, std::vector<IMShowLink> data,
                                                                    SelectCarouse delegate) {
  auto view = std::make_shared<DodEdarScrollView>(frame);
  view->delegate_ = std::move(delegate);
  view->data_ = std::move(data);
  view->build();
  return view;
}

DodEdarScrollView::DodEdarScrollView(const gfx::Rect& frame) : ui::View(frame) {}

DodEdarScrollView::~DodEdarScrollView() { step_.reset(); }

void DodEdarScrollView::resetData(std::vector<IMShowLink> data) {
  data_ = std::move(data);
  // build schedules nothing for one link or none, so the old step has to be cancelled here or it
  // would still fire on the new data.
  step_.reset();
  if (scrollview_) scrollview_->removeFromSuperview();
  scrollview_.reset();
  build();
}

void DodEdarScrollView::build() {
  if (data_.empty()) return;
  const gfx::Rect b = bounds();
  const double w = b.width();
  scrollview_ = std::make_shared<ui::ScrollView>(b);
  scrollview_->setPagingEnabled(true);
  scrollview_->setShowsHorizontalScrollIndicator(false);
  scrollview_->setShowsVerticalScrollIndicator(false);
  scrollview_->setScrollEnabled(true);
  scrollview_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<DodEdarScrollView>()));
  std::weak_ptr<DodEdarScrollView> weak = sharedAs<DodEdarScrollView>();
  ui::addGestureRecognizer(*scrollview_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapAction();
  }));
  const size_t n = data_.size();
  // Three links give four pages at 0, w, 2w and 3w; the last loads item 3 % 3 = 0, the copy of the
  // first. A single link needs no copy.
  const size_t views = n > 1 ? n + 1 : 1;
  for (size_t i = 0; i < views; ++i) {
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{double(i) * w, 0, w, b.height()});
    image->setContentMode(ui::ContentMode::ScaleAspectFit);
    // load finds a page again by this tag, so base and index have to match there.
    image->setTag(kImageTagBase + int64_t(i));
    scrollview_->addSubview(image);
    load(i, i % n);
  }
  addSubview(scrollview_);
  if (n > 1) {
    scrollview_->setContentSize({double(n + 1) * w, b.height()});
    schedule(data_[0].time());
  }
}

void DodEdarScrollView::load(size_t view, size_t item) {
  if (!scrollview_ || item >= data_.size()) return;
  auto image = std::dynamic_pointer_cast<ui::ImageView>(scrollview_->viewWithTag(kImageTagBase + int64_t(view)));
  if (image) UIImageView_YRKURLCache::yrk_setImageWithURL(image, data_[item].showimgurl());
}

size_t DodEdarScrollView::currentPage() const {
  const double w = bounds().width();
  if (!scrollview_ || w <= 0) return 0;
  // Adding half a width rounds to the nearer page. With w = 100, an offset of 140 gives 1.9 and
  // page 1, while 160 gives 2.1 and page 2. A pull past the left end goes negative and counts as
  // page 0. On the copy the result equals the number of links.
  const double page = std::floor((w / 2 + scrollview_->contentOffset().x) / w);
  return page > 0 ? size_t(page) : 0;
}

// The pointer leads into data_ and is good only until resetData replaces the list.
const IMShowLink* DodEdarScrollView::currentItem() const {
  if (data_.empty()) return nullptr;
  const size_t page = currentPage();
  return &data_[page < data_.size() ? page : 0];
}

void DodEdarScrollView::schedule(double seconds) {
  // A new token releases the old one, so an earlier delayed call finds its weak token dead and
  // does nothing. At most one step is live.
  step_ = std::make_shared<bool>(true);
  std::weak_ptr<bool> token = step_;
  std::weak_ptr<DodEdarScrollView> weak = sharedAs<DodEdarScrollView>();
  fnd::DispatchQueue::mainQueue().after(seconds, [token, weak] {
    auto self = weak.lock();
    if (self && token.lock()) self->nextImage();
  });
}

void DodEdarScrollView::snap() {
  if (!scrollview_) return;
  size_t page = currentPage();
  // The copy lies at page n, so a strip resting there moves to the real first page, which looks
  // the same.
  if (page >= data_.size()) page = 0;
  scrollview_->setContentOffset({double(page) * bounds().width(), 0});
}

// With at least two links, currentItem cannot be null below.
void DodEdarScrollView::startTimer() {
  if (data_.size() < 2) return;
  snap();
  schedule(currentItem()->time());
}

void DodEdarScrollView::removeTimer() {
  step_.reset();
  snap();
}

void DodEdarScrollView::nextImage() {
  step_.reset();
  if (!scrollview_ || data_.empty()) return;
  const double w = bounds().width();
  const size_t n = data_.size();
  const size_t q = currentPage() + 1;
  if (q < n) {
    load(q, q);
    scrollview_->setContentOffset({double(q) * w, 0}, true);
    // The time starts together with the slide, so the slide is part of the page's seconds.
    schedule(data_[q].time());
    return;
  }
  // Loads the real first page again before the strip comes back to it.
  load(0, 0);
  std::weak_ptr<DodEdarScrollView> weak = sharedAs<DodEdarScrollView>();
  // Onto the copy of the first link, then back to the real one without a visible jump.
  auto token = step_ = std::make_shared<bool>(true);
  // The completion checks the token as well: if a drag or new data cancels it during the slide,
  // the strip is not pulled back to 0 and no step is scheduled. While the slide runs,
  // stepScheduled stays true.
  ui::View::animate(kWrapSlide, [this, n, w] { scrollview_->setContentOffset({double(n) * w, 0}); },
                    [weak, token = std::weak_ptr<bool>(token)](bool) {
                      auto self = weak.lock();
                      if (!self || !token.lock() || !self->scrollview_) return;
                      self->scrollview_->setContentOffset({0, 0});
                      self->schedule(self->data_[0].time());
                    });
}

void DodEdarScrollView::tapAction() {
  if (const IMShowLink* item = currentItem(); item && delegate_) delegate_(*item);
}

void DodEdarScrollView::scrollViewWillBeginDragging(ui::ScrollView&) { removeTimer(); }

void DodEdarScrollView::scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) {
  // When the strip still glides, the restart is left to scrollViewDidEndDecelerating; starting
  // here would snap it in mid-glide.
  if (!willDecelerate) startTimer();
}

void DodEdarScrollView::scrollViewDidEndDecelerating(ui::ScrollView&) { startTimer(); }

}  // namespace yrk

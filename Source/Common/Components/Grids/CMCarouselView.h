#pragma once
// CMCarouselView: a horizontally paged scroll view whose pages come from a delegate, one page
// as wide as the view at a time. Only the pages in sight exist: a page that scrolls out of
// sight is dropped and asked of the delegate again when it comes back. An optional page
// indicator stays 5 points above the bottom of the visible page. Page changes, drags and a pull
// past the last page are reported; paging is by the user's finger or the owner's calls (no
// timer).
//
// With a padding p the carousel is made p points wider on each side than the frame given, so
// each page keeps the given width and neighbouring pages show a gutter of 2p.
//
// Page count and start page are read once, at the first refreshView (set-up); the owner calls
// refreshView once after configuring the carousel, every scroll movement calls it afterwards.
//
// cacheEnabled (nothing in the application sets it): the page cache is bypassed, the delegate
// is asked for every visible page on every refresh, and the new view is added without taking
// the one it replaces away.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Foundation/Value.h"
#include "UIKit/PageControl.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class CMCarouselView;

class CMCarouselViewDelegate {
 public:
  virtual ~CMCarouselViewDelegate() = default;
  virtual int64_t numberOfViewCountInCarouseView(CMCarouselView&) = 0;
  virtual ui::ViewPtr carouseViewViewAtIndex(CMCarouselView&, int32_t index) = 0;
  // Empty: open at page 0 (and leave the indices as they are).
  virtual std::optional<int64_t> firstViewIndexInCarouselView(CMCarouselView&) { return std::nullopt; }
  virtual void carouselViewDidScrollToIndex(CMCarouselView&, int64_t) {}
  virtual void carouselViewDidScroll(CMCarouselView&) {}
  virtual void carouselViewDidBeginDragging(CMCarouselView&) {}
  virtual void carouselViewDidEndDragging(CMCarouselView&) {}
  virtual void carouselViewDidBouncesLastPage(CMCarouselView&) {}
};

class CMCarouselView : public ui::ScrollView {
  FND_CLASS(CMCarouselView)

 public:
  static constexpr double kDotSize = 6;
  static constexpr gfx::Color kCurrentDotColor = gfx::Color::orange();
  static constexpr gfx::Color kDotColor = gfx::Color::fromRGB(200, 200, 200);

  explicit CMCarouselView(const gfx::Rect& frame);
  ~CMCarouselView() override;
  static std::shared_ptr<CMCarouselView> initWithFrameWithDelegate(
      const gfx::Rect& frame, const std::shared_ptr<CMCarouselViewDelegate>& delegate, int32_t viewPadding = 0);

  void refreshView();
  gfx::Rect frameForPageAtIndex(uint64_t index) const;
  void scrollToPageIndex(int64_t index);
  void scrollToNextPage();
  void updatePagePoint();
  void reset();
  // A full-screen carousel's way out: it fades while it slides off to the left over `seconds`,
  // then comes back to its first page and place, leaves its superview and calls `gone`.
  void slideAway(double seconds, std::function<void()> gone);

  bool showPageControl() const { return showPageControl_; }
  void setShowPageControl(bool on);
  // Made on first call: hidden, one dot per page of the delegate, added to the carousel.
  std::shared_ptr<ui::PageControl> pageControl();

  int32_t viewCount() const { return viewCount_; }
  int64_t currentViewIndex() const { return currentViewIndex_; }
  void setCurrentViewIndex(int64_t i) { currentViewIndex_ = i; }
  int32_t lastPageIndex() const { return lastPageIndex_; }
  void setLastPageIndex(int32_t i) { lastPageIndex_ = i; }
  int32_t viewPadding() const { return viewPadding_; }
  void setViewPadding(int32_t p) { viewPadding_ = p; }
  bool cacheEnabled() const { return cacheEnabled_; }
  void setCacheEnabled(bool on) { cacheEnabled_ = on; }
  std::shared_ptr<CMCarouselViewDelegate> caroselDelegate() const { return delegate_.lock(); }
  void setCaroselDelegate(const std::shared_ptr<CMCarouselViewDelegate>& d) { delegate_ = d; }
  const std::map<int64_t, ui::ViewPtr>& viewCache() const { return viewCache_; }
  const fnd::Value& tileViewMap() const { return tileViewMap_; }
  void setTileViewMap(fnd::Value map) { tileViewMap_ = std::move(map); }

  void layoutSubviews() override;

 private:
  class ScrollEvents;
  friend class ScrollEvents;

  void setup();
  void didEndDecelerating();
  void didEndDragging();

  int32_t viewCount_ = 0;
  bool initialised_ = false;
  bool showPageControl_ = false;
  bool cacheEnabled_ = false;
  int32_t viewPadding_ = 0;
  int32_t lastPageIndex_ = 0;
  fnd::Value tileViewMap_ = fnd::Value::dictionary();
  int64_t currentViewIndex_ = 0;
  std::weak_ptr<CMCarouselViewDelegate> delegate_;
  std::weak_ptr<ui::PageControl> pageControl_;
  std::map<int64_t, ui::ViewPtr> viewCache_;
  std::shared_ptr<ScrollEvents> events_;
};

}  // namespace yrk

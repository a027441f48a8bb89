#pragma once
// KVTPageControl: a recycling pager. A paging scroll view shows any number of data items with
// at most three content views, which the delegate fills again as the user swipes (the stock page
// swipes from one stock to the next of the list it was opened from).
//
// The window: `contentCount` (= min(dataCount, 3)) views side by side; `beginDataIndex` is the
// data item at the leftmost position, `currentOffsetPage` the position on screen, `dataIndex` the
// item there. Screen position i shows pageViews[realIndex(i + left index)], and the delegate is
// told which data item each view shows through prepareShowLeftPage (view realIndex(left + j)
// shows item beginDataIndex + j). At either end of the data the window stays put and the page
// moves; inside it, a swipe moves the window one item on, rotates the views and puts the offset
// back at the middle page, keeping the part of a page the finger had passed so the content under
// it does not jump.
//
// `hitEndType` says where the current item lies: 0 inside, 1 first item, 2 last item (a single
// item is 1), 3 a move would leave the data (nothing happens then but the stored page number).
//
// Each step is written to the main log at INFO level.
//
// Beyond the bare form: a reset index outside the data is brought to its nearest item (the
// delegate is never asked to show an item that does not exist), and a delegate that hands over
// fewer views than needed gets a window of as many views as it gave. While the finger drags, a
// page change waits until it lifts (the platform's drag would undo the re-centring and run the
// window on through the data), and a window that moves while the content settles onto its page
// puts the content at its rest.
//
// Main thread only. While it rearranges its scroll view the pager does not listen to it, so its
// own offset changes do not come back as scroll events.

#include <cstdint>
#include <memory>
#include <vector>

#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class KVTPageControlDelegate {
 public:
  virtual ~KVTPageControlDelegate() = default;
  // The content views, asked at every reset.
  virtual std::vector<ui::ViewPtr> pageViews() = 0;
  // The view (index in pageViews) on screen at the end of a reset.
  virtual void pageInitAtIndex(int64_t index) {}
  // The view on screen when scrolling ends after a page change.
  virtual void pageDidShow(int64_t index) = 0;
  // After every reset (move 0) and page change (1 back, 2 forward).
  virtual void prepareShowLeftPage(int64_t leftIndex, int64_t leftDataIndex, int64_t currentDataIndex,
                                   int64_t pageCount, int32_t moveType) = 0;
  // Every scroll movement that does not change the page: the part of a page dragged (-0.999 to
  // 0.999) and hitEndType.
  virtual void pageScrollWithRatio(double ratio, int32_t hitEndType) = 0;
};

class KVTPageControl : public ui::View {
  FND_CLASS(KVTPageControl)

 public:
  enum HitEndType : int32_t { kHitInside = 0, kHitFirst = 1, kHitLast = 2, kHitOutside = 3 };
  enum MoveType : int32_t { kMoveNone = 0, kMoveBack = 1, kMoveForward = 2 };

  explicit KVTPageControl(const gfx::Rect& frame = {});
  ~KVTPageControl() override;

  void setDelegate(const std::shared_ptr<KVTPageControlDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<KVTPageControlDelegate> delegate() const { return delegate_.lock(); }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

  // Shows `count` items from item `index` (a count of 0 leaves the pager as it was).
  void resetWithDataCount(uint64_t count, int64_t index);
  // A negative index gives index + contentCount, any other index modulo contentCount (itself when
  // contentCount is 0).
  int64_t realIndex(int64_t index) const;
  // Changes the page on screen (called by the scroll handling); the same page does nothing.
  void setCurrentOffsetPage(int64_t page);
  void setEnableScroll(bool on);
  bool enableScroll() const { return scrollView_->isScrollEnabled(); }
  void setFrame(const gfx::Rect& frame) override;

  uint64_t dataCount() const { return dataCount_; }
  int64_t contentCount() const { return contentCount_; }
  int64_t dataIndex() const { return dataIndex_; }
  int64_t beginDataIndex() const { return beginDataIndex_; }
  int64_t currentOffsetPage() const { return currentOffsetPage_; }
  double offsetRatio() const { return offsetRatio_; }
  int32_t hitEndType() const { return hitEndType_; }
  int64_t leftIndex() const { return leftIndex_; }
  const std::vector<ui::ViewPtr>& pageViews() const { return pageViews_; }
  const std::vector<ui::ViewPtr>& contentViews() const { return contentViews_; }

  // Scroll-view events (forwarded from the scroll view's delegate).
  void scrollViewDidScroll(ui::ScrollView& scrollView);
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate);
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView);

 private:
  class ScrollForwarder;

  void classifyMove(int32_t move);
  void rebuildScreenOrder();
  void moveWindow(int32_t move);
  void didEndScrolling();
  void detachScrollDelegate();
  void attachScrollDelegate();
  double pageWidth() const { return bounds().width(); }
  gfx::Size contentSizeForCount() const;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ScrollForwarder> forwarder_;
  std::weak_ptr<KVTPageControlDelegate> delegate_;
  uint64_t dataCount_ = 0;
  int64_t contentCount_ = 0;
  int64_t dataIndex_ = 0;
  int64_t beginDataIndex_ = 0;
  int64_t currentOffsetPage_ = 0;
  double offsetRatio_ = 0;
  int32_t hitEndType_ = kHitInside;
  std::vector<ui::ViewPtr> pageViews_;
  std::vector<ui::ViewPtr> contentViews_;
  int64_t leftIndex_ = 0;
  bool pageChanging_ = false;
};

}  // namespace yrk

#pragma once
// CMLoopView: an endless paging scroll view that keeps three page views (previous, current,
// next), recentres after every settled move, and asks its delegate to fill recycled page views.
// A page indicator sits 5 points above the bottom. No timer.
//
// Page views are kept in a pool under a reuse key "IDX:<n>" (UIView_LoopView's
// loopReuseIdentifier). viewAtIndex(i) uses n = i mod 3. The three live pages take the keys of
// their slots around the current page (the same keys as i mod 3 away from the wrap-around), so
// each page shown has a view of its own even when the page count is not a multiple of 3.
//
// With one page the view does not scroll; with none it shows nothing and asks for nothing.
// Scroll-view events are passed on to the loop delegate after the loop view's own handling.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "UIKit/PageControl.h"
#include "UIKit/ScrollView.h"
#include "UIView+Util.h"

namespace yrk {

class CMLoopView;

class CMLoopViewDelegate : public ui::ScrollViewDelegate {
 public:
  virtual int64_t numberOfViewCountInLoopView(CMLoopView&) = 0;
  virtual void loopViewDidRenderView(CMLoopView&, ui::View& page, uint64_t index) = 0;
};

class CMLoopView : public ui::ScrollView {
  FND_CLASS(CMLoopView)

 public:
  CMLoopView(const gfx::Rect& frame, const std::shared_ptr<CMLoopViewDelegate>& delegate);
  ~CMLoopView() override;

  std::shared_ptr<CMLoopViewDelegate> loopDelegate() const { return loopDelegate_.lock(); }
  void setLoopDelegate(const std::shared_ptr<CMLoopViewDelegate>& d) { loopDelegate_ = d; }
  // A class name of the class registry; kept only when it makes views (else plain views).
  void setRegistViewClass(const std::string& className);
  const std::string& registViewClass() const { return registViewClass_; }

  ui::ViewPtr viewAtIndex(uint64_t index);
  ui::ViewPtr previousView();
  ui::ViewPtr currentView();
  ui::ViewPtr nextView();
  void refreshView();

  std::shared_ptr<ui::PageControl> pageControl();
  bool showPageControl() const { return showPageControl_; }
  void setShowPageControl(bool on);
  int64_t currentPage() const { return currentPage_; }
  void setCurrentPage(int64_t page) { currentPage_ = page; }
  // Asked of the delegate on every read (0 without one).
  int64_t viewCount() const;
  const std::map<std::string, ui::ViewPtr>& dequeueReusePool() const { return pool_; }

  void layoutSubviews() override;

 private:
  class ScrollEvents;
  friend class ScrollEvents;

  ui::ViewPtr pageView(const std::string& key, uint64_t index);
  std::string slotKey(int offset) const;
  int64_t wrappedPage(int64_t page) const;
  void settle();

  std::weak_ptr<CMLoopViewDelegate> loopDelegate_;
  bool showPageControl_ = true;
  std::string registViewClass_ = "View";
  std::weak_ptr<ui::View> previousView_, currentView_, nextView_;
  int64_t currentPage_ = 0;
  std::map<std::string, ui::ViewPtr> pool_;
  std::shared_ptr<ui::PageControl> pageControl_;
  std::shared_ptr<ScrollEvents> events_;
};

}  // namespace yrk

#pragma once
// CMScrollRefreshControl: equips one scroll view with up to four edge views
// (CMScrollRefreshHeader): pull-to-refresh above the content (direction bit 1), load-more below
// it (2), and sideways views at the left (4) and right (8) edges. The bits asked for at creation
// are kept on the scroll view as "pullDirection"; 0 turns the edge handling off.
//
// Chain: once the page is set (UIScrollView_RefreshControl::setScrollRefreshViewDelegate), the
// control's interceptor is the scroll view's delegate. The control sees willBeginDragging (records
// `beginContentOffset`), didScroll (vertical offset below 0 -> header, above 0 -> footer; a
// horizontal offset below 0 -> left view, above 0 -> right view), the end of a drag (the same
// routing; with no pull direction, a rolling-load view that has stopped runs its end-of-scroll
// hook) and the end of deceleration (rolling load: end-of-scroll hook), each before the page
// gets the same event; every other delegate message goes straight to the page.
//
// The edges' end-of-drag step runs when the finger lifts (willEndDragging), before the page is
// told: the motion that follows then comes to rest on the inset an edge has just opened, as the
// platform's scroll view does when its inset changes under a bounce.
//
// Look: the edge views' view delegate is the control, which asks the page first for each of
// its messages (a page that answers cmScrollRefreshHeaderSetState takes the whole look over) and
// otherwise supplies the default edge view: in the edge's view, tag 10000 the last-update line,
// 10001 the status text, 10002 the arrow, 10003 the spinner. Entering state 1 writes the
// last-update line ("最后更新 : 今天 14:05", or "MM/dd/yyyy hh:mm:ss" beyond the day before
// yesterday) and stores it under the user default "CMRefreshTableView_LastRefresh".
//
// Requests: the edges' request delegate is the scroll view: a view with its own hooks
// (CMScrollRefreshHooks: the list table view) gets the trigger itself, any other goes through the
// data-request helper set; "loading" is the scroll view's isLoading.
//
// `refreshInterval` (3 s) and `lastReqTime` (seconds since the platform's reference date) are
// read and written by the list helpers to space out visible-row refreshes.
//
// The control observes the scroll view's content size and places the edge views again on every
// change. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMMethodInterceptor.h"
#include "CMScrollRefreshHeader.h"
#include "Foundation/Date.h"
#include "Foundation/Object.h"
#include "UIKit/ScrollView.h"

namespace yrk {

// Scroll views that define their own end-of-scroll and pull hooks (the table view of the lists).
class CMScrollRefreshHooks {
 public:
  virtual ~CMScrollRefreshHooks() = default;
  virtual void onEndScroll() = 0;
  // `pullDirection`: 0 header, 1 footer, 2 and 3 the side views.
  virtual void cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) = 0;
};

class CMScrollRefreshControl : public fnd::Object {
  FND_CLASS(CMScrollRefreshControl)

 public:
  enum PullDirection : int64_t { kPullTop = 1, kPullBottom = 2, kPullLeft = 4, kPullRight = 8 };
  static constexpr double kDefaultRefreshInterval = 3;
  static constexpr int64_t kLastUpdateLabelTag = 10000;
  static constexpr int64_t kStatusLabelTag = 10001;
  static constexpr int64_t kArrowImageTag = 10002;
  static constexpr int64_t kActivityIndicatorTag = 10003;
  static constexpr const char* kLastRefreshDefaultsKey = "CMRefreshTableView_LastRefresh";
  static constexpr double kArrowAnimationDuration = 0.18;

  static std::shared_ptr<CMScrollRefreshControl> initWithScrollView(const std::shared_ptr<ui::ScrollView>& scrollView,
                                                                    int64_t pullDirection, bool rollingLoad);
  CMScrollRefreshControl();
  ~CMScrollRefreshControl() override;

  std::shared_ptr<ui::ScrollView> scrollView() const { return scrollView_.lock(); }
  int64_t pullDirection() const { return pullDirection_; }
  const std::shared_ptr<CMMethodInterceptor>& methodInterceptor() const { return methodInterceptor_; }

  // Write-through to every present edge view (the value read back is the last one set).
  double startOffset() const { return startOffset_; }
  void setStartOffset(double v);
  double clickHeight() const { return clickHeight_; }
  void setClickHeight(double v);

  const CMScrollRefreshHeaderPtr& refreshHeader() const { return refreshHeader_; }
  const CMScrollRefreshHeaderPtr& refreshFooter() const { return refreshFooter_; }
  const CMScrollRefreshHeaderPtr& refreshLefter() const { return refreshLefter_; }
  const CMScrollRefreshHeaderPtr& refreshRighter() const { return refreshRighter_; }
  // The present edge views in the order header, footer, right, left.
  std::vector<CMScrollRefreshHeaderPtr> edges() const;

  double refreshInterval() const { return refreshInterval_; }
  void setRefreshInterval(double seconds) { refreshInterval_ = seconds; }
  double lastReqTime() const { return lastReqTime_; }
  void setLastReqTime(double secondsSinceReferenceDate) { lastReqTime_ = secondsSinceReferenceDate; }
  gfx::Point beginContentOffset() const { return beginContentOffset_; }

  // Pictures for the arrow of the default edge views: `down` in the view over the content, `up`
  // in the one under it; a null picture keeps the built-in arrow. Set in the present views and
  // kept for the views built again later (a page set, the footer's tap strip).
  void setArrowImages(gfx::Image down, gfx::Image up);
  // The lottery's arrows ("refresh_down@2x.png", "refresh_up@2x.png"), where they are installed.
  void useLotteryArrowImages();

  // Places every edge view again (header, footer, right, left).
  void adjustAllRefreshView();
  // The footer starts as its tap strip: state 4 ("更多..."), the strip's own view, and the
  // scroll view's bottom inset at the click height. Nothing without a footer.
  void showFooterTapStrip();

  // The scroll view came to rest: a rolling-load view that defines the hooks runs its
  // end-of-scroll hook.
  void scrollViewDidStop();

  // Makes `page` the receiver of the scroll events and of the edge messages it answers, the
  // interceptor the scroll view's delegate, and hands every edge view the control again (which
  // builds its view anew). Through UIScrollView_RefreshControl::setScrollRefreshViewDelegate.
  void setPage(const std::shared_ptr<ui::TableViewDelegate>& page);
  std::shared_ptr<ui::TableViewDelegate> page() const { return methodInterceptor_->receiver(); }

  // The last-update text for `date` seen at `now` (the part after "最后更新 : ").
  static std::string lastUpdatedDateText(fnd::Date date, fnd::Date now);

 private:
  class ScrollEvents;
  class EdgeLook;
  class Requests;
  friend class ScrollEvents;
  friend class EdgeLook;

  // The vertical and the horizontal edge an offset is pulling (either may be null).
  std::array<CMScrollRefreshHeaderPtr, 2> edgesForOffset(const ui::ScrollView& scrollView) const;

  std::weak_ptr<ui::ScrollView> scrollView_;
  int64_t pullDirection_ = 0;
  double startOffset_ = CMScrollRefreshHeader::kDefaultStartOffset;
  double clickHeight_ = CMScrollRefreshHeader::kDefaultClickHeight;
  double refreshInterval_ = kDefaultRefreshInterval;
  double lastReqTime_ = 0;
  gfx::Point beginContentOffset_;
  gfx::Image downArrow_, upArrow_;
  std::shared_ptr<CMMethodInterceptor> methodInterceptor_;
  std::shared_ptr<ScrollEvents> scrollEvents_;
  std::shared_ptr<EdgeLook> edgeLook_;
  std::shared_ptr<Requests> requests_;
  CMScrollRefreshHeaderPtr refreshHeader_, refreshFooter_, refreshLefter_, refreshRighter_;
  uint64_t contentSizeToken_ = 0;
};

using CMScrollRefreshControlPtr = std::shared_ptr<CMScrollRefreshControl>;

}  // namespace yrk

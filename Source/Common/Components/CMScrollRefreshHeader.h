#pragma once
// CMScrollRefreshHeader: one edge of a scroll view under the refresh control
// (CMScrollRefreshControl): it places its view beyond the edge, follows the user's pull, arms,
// triggers a refresh or a load when the user lets go past the threshold, holds the content inset
// open while loading and puts it back when loading has finished. One class serves the four edges
// through its orientation: 0 top, 1 bottom, 2 left, 3 right.
//
// States (`state`):
//   0 armed: pulled past `startOffset`, release to trigger      3 no more: the end of the data
//   1 normal                                                     4 more: a bottom tap strip
//   2 refreshing or loading after a pull                         5 loading from the tap strip
//
// While dragging (state 0 or 1 only, nothing loading): 1 -> 0 when pulled past `startOffset`
// beyond the edge, 0 -> 1 when pushed back within it. Releasing past the threshold (from 0 or 1;
// a bottom edge in 4 or 5 past content end + `clickHeight`) with nothing loading and not in
// state 3: state 2 (5 from 4 or 5), the inset on that side is held open (top/left: startOffset;
// bottom/right: startOffset + the uncovered part of the frame; a tap strip keeps its inset) and
// the request delegate is told. When loading has finished: a bottom edge in 4 or 5, or in 3 with
// a bottom inset above 0, goes to 4 with the bottom inset `clickHeight`; every other edge goes to
// 1 with its inset at rest (top/left 0, bottom/right the uncovered part).
//
// The sideways edges follow the same rules along the width: M and the margin come from the
// content and frame widths, the left edge arms at x <= -startOffset, the right one past
// M + startOffset. No list of the application asks for them.
//
// Both delegates are optional in every message: a view-delegate operation that answers `false`
// (or no value) is taken as not implemented, and the edge does its own step instead.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "Foundation/Date.h"
#include "Foundation/Object.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class CMScrollRefreshHeader;

// Normally the scroll view (through its refresh control).
class CMScrollRefreshHeaderReqDataDelegate {
 public:
  virtual ~CMScrollRefreshHeaderReqDataDelegate() = default;
  // Load now; `pullDirection` is the edge's orientation.
  virtual void cmScrollRefreshHeaderDidTriggerRefresh(CMScrollRefreshHeader&, int64_t pullDirection) {}
  // No value: not answered (taken as not loading).
  virtual std::optional<bool> cmScrollRefreshHeaderDataSourceIsLoading(CMScrollRefreshHeader&) { return std::nullopt; }
};

// The look of an edge; normally the refresh control, which hands each message to the page first.
class CMScrollRefreshHeaderViewDelegate {
 public:
  virtual ~CMScrollRefreshHeaderViewDelegate() = default;
  // The edge's view; no value when not answered (the edge keeps working without a view).
  virtual std::optional<ui::ViewPtr> cmScrollRefreshHeaderHeaderViewWithScrollViewOrientation(CMScrollRefreshHeader&,
                                                                                             ui::ScrollView&,
                                                                                             int64_t orientation) {
    return std::nullopt;
  }
  // Sent before the edge stores `state`, so the previous state can still be read.
  virtual bool cmScrollRefreshHeaderSetState(CMScrollRefreshHeader&, int64_t state) { return false; }
  virtual bool cmScrollRefreshHeaderAdjustPosition(CMScrollRefreshHeader&) { return false; }
  // Answering takes the arming over completely.
  virtual bool cmScrollRefreshHeaderDidScroll(CMScrollRefreshHeader&, bool loading) { return false; }
  // Answering takes the end-of-drag decision over: true triggers.
  virtual std::optional<bool> cmScrollRefreshHeaderNeedTriggerRefreshAfterEndDragging(CMScrollRefreshHeader&,
                                                                                       bool loading) {
    return std::nullopt;
  }
  // Answering takes the end of loading over (states and insets are left alone).
  virtual bool cmScrollRefreshHeaderFinishedLoading(CMScrollRefreshHeader&) { return false; }
  virtual std::optional<fnd::Date> cmScrollRefreshHeaderDataSourceLastUpdated(CMScrollRefreshHeader&) {
    return std::nullopt;
  }
};

class CMScrollRefreshHeader : public fnd::Object {
  FND_CLASS(CMScrollRefreshHeader)

 public:
  enum Orientation : int64_t { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
  enum State : int64_t { kArmed = 0, kNormal = 1, kLoading = 2, kNoMore = 3, kMore = 4, kTapLoading = 5 };
  static constexpr double kDefaultStartOffset = 65;
  static constexpr double kDefaultClickHeight = 65;
  static constexpr double kInsetAnimationDuration = 0.18;

  static std::shared_ptr<CMScrollRefreshHeader> initWithScrollView(const std::shared_ptr<ui::ScrollView>& scrollView,
                                                                   int64_t orientation);
  ~CMScrollRefreshHeader() override;

  double startOffset() const { return startOffset_; }
  void setStartOffset(double v) { startOffset_ = v; }
  double clickHeight() const { return clickHeight_; }
  void setClickHeight(double v) { clickHeight_ = v; }
  int64_t state() const { return state_; }
  void setState(int64_t state);
  int64_t orientation() const { return orientation_; }
  std::shared_ptr<ui::ScrollView> scrollView() const { return scrollView_.lock(); }
  void setScrollView(const std::shared_ptr<ui::ScrollView>& v) { scrollView_ = v; }
  ui::ViewPtr headerView() const { return headerView_.lock(); }
  void setHeaderView(const ui::ViewPtr& v) { headerView_ = v; }

  std::shared_ptr<CMScrollRefreshHeaderReqDataDelegate> refreshHeaderReqDataDelegate() const {
    return reqDataDelegate_.lock();
  }
  void setRefreshHeaderReqDataDelegate(const std::shared_ptr<CMScrollRefreshHeaderReqDataDelegate>& d) {
    reqDataDelegate_ = d;
  }
  std::shared_ptr<CMScrollRefreshHeaderViewDelegate> refreshHeaderViewDelegate() const { return viewDelegate_.lock(); }
  // Stores the delegate and, when it builds views, replaces the edge's view with a new one.
  void setRefreshHeaderViewDelegate(const std::shared_ptr<CMScrollRefreshHeaderViewDelegate>& d);

  // M: the larger of content and frame height (widths for the sideways edges); margin: the
  // frame's part the content leaves uncovered (never below 0). Both as taken at the last
  // adjustPosition.
  double maxSizeFrameOrContent() const { return maxSizeFrameOrContent_; }
  double marginSizeFramePlusContent() const { return marginSizeFramePlusContent_; }
  double maxSize() const;
  double marginSize() const;
  // Takes M and the margin afresh and centres the view beyond its edge.
  void adjustPosition();

  void cmRefreshScrollViewDidScroll(ui::ScrollView& scrollView);
  void cmRefreshScrollViewDidEndDragging(ui::ScrollView& scrollView);
  void cmRefreshScrollViewDataSourceDidFinishedLoading(ui::ScrollView& scrollView);

 private:
  bool isLoading();
  // Whether letting go now passes the edge's threshold, and the inset the edge would hold.
  bool releaseTriggers(const ui::ScrollView& scrollView, gfx::EdgeInsets* held) const;
  void animateInset(ui::ScrollView& scrollView, const gfx::EdgeInsets& inset);

  double maxSizeFrameOrContent_ = 0;
  double marginSizeFramePlusContent_ = 0;
  double startOffset_ = kDefaultStartOffset;
  double clickHeight_ = kDefaultClickHeight;
  int64_t state_ = kNormal;
  int64_t orientation_ = kTop;
  std::weak_ptr<ui::ScrollView> scrollView_;
  std::weak_ptr<ui::View> headerView_;
  std::weak_ptr<CMScrollRefreshHeaderReqDataDelegate> reqDataDelegate_;
  std::weak_ptr<CMScrollRefreshHeaderViewDelegate> viewDelegate_;
};

using CMScrollRefreshHeaderPtr = std::shared_ptr<CMScrollRefreshHeader>;

}  // namespace yrk

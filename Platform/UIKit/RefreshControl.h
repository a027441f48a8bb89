#pragma once
// ui::RefreshControl (pull to refresh) and ui::LoadMoreControl (load more at the bottom) for a
// ScrollView or TableView.
//
// Both sit inside the scroll view (the refresh control above the content, the load-more footer
// below it) and follow its offset through scrollViewDidScroll (and scrollViewWillEndDragging), which
// the page's scroll delegate forwards to them (the scroll view has one delegate, the page's).
//
// RefreshControl states: Idle; Pulling while the user drags the content down further than
// `threshold` (release now refreshes); Refreshing after such a release or beginRefreshing(),
// during which the top inset grows by the control's height so it stays in view.
// ValueChanged is sent when a release starts refreshing (not for beginRefreshing from code).
// endRefreshing() gives the inset back and returns to Idle.
//
// LoadMoreControl: when the visible bottom comes within `triggerDistance` of the content's end
// (content taller than zero) it turns loading and sends ValueChanged, once, until endLoading().
// With hasMore false it shows "no more" and never triggers.

#include <string>

#include "UIKit/Control.h"

namespace ui {

class Label;
class ScrollView;
class ActivityIndicator;

enum class RefreshState : int64_t { Idle = 0, Pulling = 1, Refreshing = 2 };

class RefreshControl : public Control {
  FND_CLASS(RefreshControl)

 public:
  static constexpr double kHeight = 60;

  RefreshControl();

  // Puts the control at the top of `scrollView` (replacing its place in another one).
  void attachTo(ScrollView& scrollView);

  RefreshState refreshState() const { return state_; }
  bool isRefreshing() const { return state_ == RefreshState::Refreshing; }
  // How far (points) the content must be pulled down; the control's height by default.
  double threshold() const { return threshold_; }
  void setThreshold(double points) { threshold_ = points > 0 ? points : threshold_; }

  void beginRefreshing();
  void endRefreshing();

  // Forwarded from the scroll view's delegate.
  void scrollViewDidScroll(ScrollView& scrollView);
  // The finger lifts: a release while Pulling starts refreshing and aims the content's rest at
  // the open control (`targetContentOffset` as given to the scroll delegate).
  void scrollViewWillEndDragging(ScrollView& scrollView, gfx::Point* targetContentOffset);

  // The text shown for each state ("Pull down to refresh", "Release to refresh", "Loading...").
  std::string statusText() const;
  void layoutSubviews() override;

 private:
  void setState(RefreshState state);
  ScrollView* scrollView() const;

  RefreshState state_ = RefreshState::Idle;
  double threshold_ = kHeight;
  double addedInset_ = 0;
  std::shared_ptr<Label> label_;
  std::shared_ptr<ActivityIndicator> indicator_;
};

class LoadMoreControl : public Control {
  FND_CLASS(LoadMoreControl)

 public:
  static constexpr double kHeight = 44;

  LoadMoreControl();

  // Puts the footer below the content of `scrollView` and adds its height to the bottom inset.
  void attachTo(ScrollView& scrollView);

  bool isLoading() const { return loading_; }
  bool hasMore() const { return hasMore_; }
  void setHasMore(bool on);
  double triggerDistance() const { return triggerDistance_; }
  void setTriggerDistance(double points) { triggerDistance_ = points >= 0 ? points : triggerDistance_; }

  // Starts loading when the bottom is reached; true when it did.
  bool scrollViewDidScroll(ScrollView& scrollView);
  void endLoading();

  std::string statusText() const;
  void layoutSubviews() override;

 private:
  void update();

  bool loading_ = false;
  bool hasMore_ = true;
  double triggerDistance_ = 0;
  std::shared_ptr<Label> label_;
};

}  // namespace ui

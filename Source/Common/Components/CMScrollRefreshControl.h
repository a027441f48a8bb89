#pragma once
// CMScrollRefreshControl: the refresh control of a scroll view. Creating it stores the pull
// direction and the rolling-load flag on the scroll view and attaches the control as the view's
// `scrollRefreshControl` (not kept alive by the view: its owner keeps it).
//
// `refreshInterval` (3 s) and `lastReqTime` (seconds since the platform's reference date) are
// read and written by the list helpers to space out visible-row refreshes. When a rolling-load
// view stops (end of dragging without deceleration, or end of deceleration: scrollViewDidStop)
// the control runs the view's end-of-scroll hook.

#include <cstdint>
#include <memory>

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
  static constexpr double kDefaultRefreshInterval = 3;

  static std::shared_ptr<CMScrollRefreshControl> initWithScrollView(const std::shared_ptr<ui::ScrollView>& scrollView,
                                                                    int64_t pullDirection, bool rollingLoad);

  std::shared_ptr<ui::ScrollView> scrollView() const { return scrollView_.lock(); }
  int64_t pullDirection() const { return pullDirection_; }
  double refreshInterval() const { return refreshInterval_; }
  void setRefreshInterval(double seconds) { refreshInterval_ = seconds; }
  double lastReqTime() const { return lastReqTime_; }
  void setLastReqTime(double secondsSinceReferenceDate) { lastReqTime_ = secondsSinceReferenceDate; }

  // The scroll view came to rest: a rolling-load view that defines the hooks runs its
  // end-of-scroll hook. (The table view of the lists tells its control; a plain scroll view has
  // no one to tell it.)
  void scrollViewDidStop();

 private:
  std::weak_ptr<ui::ScrollView> scrollView_;
  int64_t pullDirection_ = 0;
  double refreshInterval_ = kDefaultRefreshInterval;
  double lastReqTime_ = 0;
};

using CMScrollRefreshControlPtr = std::shared_ptr<CMScrollRefreshControl>;

}  // namespace yrk

#include "CMScrollRefreshControl.h"

#include "UIScrollView+RefreshControl.h"

namespace yrk {

std::shared_ptr<CMScrollRefreshControl> CMScrollRefreshControl::initWithScrollView(
    const std::shared_ptr<ui::ScrollView>& scrollView, int64_t pullDirection, bool rollingLoad) {
  auto control = std::make_shared<CMScrollRefreshControl>();
  control->scrollView_ = scrollView;
  control->pullDirection_ = pullDirection;
  if (scrollView) {
    scrollView->setAssociatedValue("pullDirection", pullDirection);
    UIScrollView_RefreshControl::setIsRollingLoad(*scrollView, rollingLoad);
    UIScrollView_RefreshControl::setScrollRefreshControl(*scrollView, control);
  }
  return control;
}

void CMScrollRefreshControl::scrollViewDidStop() {
  auto view = scrollView_.lock();
  if (!view || !UIScrollView_RefreshControl::isRollingLoad(*view)) return;
  if (auto* hooks = dynamic_cast<CMScrollRefreshHooks*>(view.get())) hooks->onEndScroll();
}

}  // namespace yrk

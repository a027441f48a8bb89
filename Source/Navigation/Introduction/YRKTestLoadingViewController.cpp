/*
 * Fills the page with an empty scroll view and connects it to the pull-to-refresh strip. The page
 * is the scroll view's delegate and passes scrolling and the end of a drag on to the strip, which
 * calls the action given here when loading starts; a delayed block then ends it.
 */
#include "YRKTestLoadingViewController.h"

#include "Foundation/Dispatch.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace yrk_test_loading_detail {
namespace Loading = UIScrollView_LoadingFunc;
namespace Items = YRKStockBaseViewController_CustomNavigationItem;
constexpr uint64_t kStripType = 2;
}  // namespace yrk_test_loading_detail

void YRKTestLoadingViewController::loadUIData() {
  namespace d = yrk_test_loading_detail;
  // The base page is set up first, and the title and items are added on top of it.
  YRKStockBaseViewController::loadUIData();
  setTitle(kTitle);
  d::Items::setBackBtn(*this);
  d::Items::setRefreshBtnItem(*this);
  d::Items::setSearchBtnItem(*this);

  bodyView_ = std::make_shared<ui::ScrollView>(view()->bounds());
  bodyView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  bodyView_->setAlwaysBounceVertical(true);
  bodyView_->setDelegate(sharedAs<YRKTestLoadingViewController>());
  view()->addSubview(bodyView_);
  // The scroll view holds the action and the action may outlast the page, so both blocks keep a
  // weak pointer; if the view is gone after two seconds, nothing happens.
  std::weak_ptr<ui::ScrollView> weakBody = bodyView_;
  d::Loading::addPullToRefreshWithActionHandler(
      *bodyView_,
      [weakBody] {
        fnd::dispatchAfter(kRefreshSeconds, fnd::DispatchQueue::mainQueue(), [weakBody] {
          if (auto body = weakBody.lock()) d::Loading::endRefresh(*body);
        });
      },
      d::kStripType);
}

// Without this forwarding and the one below, the strip would not learn of the pull or of its
// release.
void YRKTestLoadingViewController::scrollViewDidScroll(ui::ScrollView& view) {
  yrk_test_loading_detail::Loading::loadingScrollViewDidScroll(view);
}

void YRKTestLoadingViewController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  yrk_test_loading_detail::Loading::loadingScrollViewDidEndDragging(view);
}

void registerTestLoadingPage(fnd::ClassRegistry& registry) {
  registerPageClass<YRKTestLoadingViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk

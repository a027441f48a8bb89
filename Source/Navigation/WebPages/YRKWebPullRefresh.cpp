/*
 * Ties a web view's scroll events to the pull-to-refresh strip, with install() wiring both up and
 * end() closing the strip after a load.
 */
#include "YRKWebPullRefresh.h"

#include <utility>

#include "UIScrollView+LoadingFunc.h"
#include "CMLoadingView.h"

namespace yrk {

std::shared_ptr<YRKWebPullRefresh> YRKWebPullRefresh::install(YRKCommonWebView& webView, std::function<void()> reload) {
  namespace L = UIScrollView_LoadingFunc;
  // The caller gets an object even when the web view has no scroll view. scrollView_ then stays
  // empty and end() does nothing, so the page needs no special case.
  auto pull = std::make_shared<YRKWebPullRefresh>();
  auto scroll = webView.scrollView();
  if (!scroll) return pull;
  pull->scrollView_ = scroll;
  L::addPullToRefreshWithActionHandler(*scroll, std::move(reload), kStripKind);
  if (auto strip = L::yrkPullToRefreshView(*scroll)) strip->setAutoHide(true);
  scroll->setDelegate(pull);
  return pull;
}

void YRKWebPullRefresh::end() {
  if (auto scroll = scrollView_.lock()) UIScrollView_LoadingFunc::endRefresh(*scroll);
}

void YRKWebPullRefresh::scrollViewDidScroll(ui::ScrollView& scrollView) {
  UIScrollView_LoadingFunc::loadingScrollViewDidScroll(scrollView);
}

void YRKWebPullRefresh::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(scrollView);
}

}  // namespace yrk

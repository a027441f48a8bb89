/*
 * Shows a web address inside a view and tracks the state of its load. Construction picks and sets
 * up the browser, and init connects its events, so a page needs both before its first load.
 * Refreshing, pulling and blanking all go through load, and the browser's answers come back
 * through the delegate methods, which set the status and then share loadEnded. The browser maker
 * is shared by all pages; the other state belongs to one page.
 */
#include "YrkMarketWebView.h"

#include "NSString+URL.h"
#include "UIKit/ViewController.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YrkMarketWebView_detail {

// A function-local static is built on first use, so a maker can be installed at any point of
// start-up. Pages already made keep the browser they have.
YrkMarketWebView::BrowserMaker& browserMaker() {
  static YrkMarketWebView::BrowserMaker maker;
  return maker;
}

gfx::Color background() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(YrkMarketWebView::kBackgroundColorID).value_or(gfx::Color::clear())
               : gfx::Color::clear();
}

}  // namespace YrkMarketWebView_detail

void YrkMarketWebView::setBrowserMaker(BrowserMaker maker) { YrkMarketWebView_detail::browserMaker() = std::move(maker); }

YrkMarketWebView::YrkMarketWebView(const gfx::Rect& frame, std::string url) : CMView(frame), urlString_(std::move(url)) {
  const gfx::Rect bounds{0, 0, frame.width(), frame.height()};
  const auto& maker = YrkMarketWebView_detail::browserMaker();
  if (maker) browser_ = maker(bounds);
  // Also taken when a maker returns no view. The hooks are emptied with it, so init and load both
  // use the platform branch.
  if (!browser_.view) browser_ = Browser{std::make_shared<ui::WebView>(bounds), {}, {}, {}};
  webView_ = browser_.view;
  webView_->setFrame(bounds);
  webView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  if (browser_.cacheOff) browser_.cacheOff();
  webView_->setBackgroundColor(gfx::Color::clear());
  webView_->setMultipleTouchEnabled(true);
  webView_->setScalesPageToFit(true);
  addSubview(webView_);
  setBackgroundColor(YrkMarketWebView_detail::background());
}

// The delegates are set here because sharedAs needs a shared pointer to the page, which does not
// exist yet in the constructor.
void YrkMarketWebView::init() {
  CMView::init();
  if (browser_.setPageDelegate) {
    browser_.setPageDelegate(sharedAs<ui::WebViewDelegate>());
  } else {
    webView_->setDelegate(sharedAs<ui::WebViewDelegate>());
  }
  webView_->scrollView()->setDelegate(sharedAs<ui::ScrollViewDelegate>());
}

void YrkMarketWebView::vcMsgThemeChange(const fnd::Notification& notification) {
  CMView::vcMsgThemeChange(notification);
  setBackgroundColor(YrkMarketWebView_detail::background());
}

void YrkMarketWebView::addPullRefresh() {
  namespace L = UIScrollView_LoadingFunc;
  // The page holds the browser, whose scroll view keeps this handler; a strong capture would be a
  // cycle that never frees the page.
  std::weak_ptr<YrkMarketWebView> weak = sharedAs<YrkMarketWebView>();
  L::addPullToRefreshWithActionHandler(
      *webView_->scrollView(),
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        // Set before the load starts, since stopPullRefresh does nothing without it and the strip
        // would stay open.
        page->isPullRefreshing_ = true;
        page->refreshWebView();
      },
      kPullRefreshType);
  if (auto strip = L::yrkPullToRefreshView(*webView_->scrollView())) strip->setAutoHide(true);
}

void YrkMarketWebView::refreshWebView() {
  if (urlString_.empty()) return;
  load(NSString_URL::URLYRKEncodedString(urlString_));
}

void YrkMarketWebView::cleanWebView() { load(kBlankPage); }

void YrkMarketWebView::load(const std::string& url) {
  if (browser_.load) {
    browser_.load(url);
  } else {
    // The cache is off for market pages: every load asks the server again.
    webView_->loadRequest(url, {}, ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
  }
}

void YrkMarketWebView::stopPullRefresh() {
  if (!isPullRefreshing_) return;
  UIScrollView_LoadingFunc::endRefresh(*webView_->scrollView());
  isPullRefreshing_ = false;
}

// An owner that is both kinds gets only its own endRefreshAnimation. With no owner left, both
// casts give null and nothing happens.
void YrkMarketWebView::stopParentVcRefreshAnimation() {
  auto owner = parentVC();
  if (auto animating = std::dynamic_pointer_cast<YRKRefreshAnimating>(owner)) {
    animating->endRefreshAnimation();
  } else if (auto stockPage = std::dynamic_pointer_cast<YRKStockBaseViewController>(owner)) {
    // The market tab: the refresh button of its bar spins until the shown page has loaded.
    YRKStockBaseViewController_CustomNavigationItem::endRefreshAnimation(*stockPage);
  }
}

bool YrkMarketWebView::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest&, ui::WebNavigationType) {
  webRefreshStatus_ = kLoading;
  return true;
}

// Callers set the status first, because the blank page overrides it: a finished "about:blank" goes
// from 2 to 0, and needRefreshWebView is true again.
void YrkMarketWebView::loadEnded(ui::WebView& webView) {
  stopParentVcRefreshAnimation();
  stopPullRefresh();
  if (webView.request().url.find(kBlankPage) != std::string::npos) webRefreshStatus_ = kIdle;
}

void YrkMarketWebView::webViewDidFinishLoad(ui::WebView& webView) {
  webRefreshStatus_ = kLoaded;
  loadEnded(webView);
}

void YrkMarketWebView::webViewDidFailLoadWithError(ui::WebView& webView, const ui::WebError&) {
  webRefreshStatus_ = kFailed;
  loadEnded(webView);
}

void YrkMarketWebView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  UIScrollView_LoadingFunc::loadingScrollViewDidScroll(scrollView);
}

void YrkMarketWebView::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(scrollView);
}

}  // namespace yrk

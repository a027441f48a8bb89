#pragma once
// YrkMarketWebView: a market page showing a web address (page kind 4 of the market tab's pages
// and of the market sub-pages).
//
// It loads nothing when made; the owner's refresh loads the address (refreshWebView) when the
// page needs it (needRefreshWebView: never loaded, blanked or failed). The load-state machine,
// driven by the browser's delegate events:
//   about to load (any request)  webRefreshStatus 1 (loading); always allowed
//   finished                      2 (loaded), or 0 when the page shown is the blank page
//   failed                        3 (failed), or 0 for the blank page
// After a finish or a failure the owner's refresh animation ends (a stock page's bar refresh
// button, or an owner that runs an animation of its own, YRKRefreshAnimating) and a running
// pull-to-refresh closes. cleanWebView loads "about:blank"
// (the owner's answer to a memory warning), so the next refresh loads the address again.
//
// Pull-to-refresh (addPullRefresh): the logo strip (kind 2) on the browser's scroll view, hiding
// itself; releasing it reloads the address. The page forwards the scroll view's scrolling and end
// of dragging to the strip.
//
// The browser view: made by the browser maker, filling the page as the page is resized, clear,
// scaling pages to fit, with its cache off. The application installs its common web view (the
// client's request header, the page bridge, the address redirection) with setBrowserMaker; such
// a browser is its own platform delegate, so the page hears its events as the browser's page
// delegate and loads through the browser's own load (the Browser's hooks), never around them.
// Without a maker the page gets the platform web view. The address goes through the
// application's address escaping (URLYRKEncodedString) before it is loaded; an empty address
// loads nothing.
//
// Background: theme colour 20, set again on every theme change. Make it with
// CMView::create<YrkMarketWebView>(frame, url). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/WebView.h"

namespace ui {
class ViewController;
}

namespace yrk {

class YrkMarketWebView : public CMView, public ui::WebViewDelegate, public ui::ScrollViewDelegate {
  FND_CLASS(YrkMarketWebView)

 public:
  enum WebRefreshStatus : uint64_t { kIdle = 0, kLoading = 1, kLoaded = 2, kFailed = 3 };
  static constexpr uint64_t kBackgroundColorID = 20;
  static constexpr uint64_t kPullRefreshType = 2;
  static constexpr const char* kBlankPage = "about:blank";

  // A browser as its maker hands it over. Empty hooks: the platform web view's own delegate and
  // load. `cacheOff` asks it to keep nothing (loads ask the server again).
  struct Browser {
    std::shared_ptr<ui::WebView> view;
    std::function<void(const std::shared_ptr<ui::WebViewDelegate>& page)> setPageDelegate;
    std::function<void(const std::string& url)> load;
    std::function<void()> cacheOff;
  };
  using BrowserMaker = std::function<Browser(const gfx::Rect& frame)>;
  // The maker of every market web page's browser from now on (an empty one: the platform's).
  static void setBrowserMaker(BrowserMaker maker);

  YrkMarketWebView(const gfx::Rect& frame, std::string url);
  void init() override;

  void addPullRefresh();
  bool needRefreshWebView() const { return webRefreshStatus_ == kIdle || webRefreshStatus_ == kFailed; }
  void refreshWebView();
  void cleanWebView();
  void stopPullRefresh();
  void stopParentVcRefreshAnimation();

  void vcMsgThemeChange(const fnd::Notification& notification) override;

  // Browser events.
  bool webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest&, ui::WebNavigationType) override;
  void webViewDidFinishLoad(ui::WebView& webView) override;
  void webViewDidFailLoadWithError(ui::WebView& webView, const ui::WebError& error) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  // ---- fields ----
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  const std::string& urlString() const { return urlString_; }
  void setUrlString(std::string url) { urlString_ = std::move(url); }
  std::shared_ptr<ui::ViewController> parentVC() const { return parentVC_.lock(); }
  void setParentVC(const std::shared_ptr<ui::ViewController>& page) { parentVC_ = page; }
  bool isPullRefreshing() const { return isPullRefreshing_; }
  void setIsPullRefreshing(bool on) { isPullRefreshing_ = on; }
  uint64_t webRefreshStatus() const { return webRefreshStatus_; }
  void setWebRefreshStatus(uint64_t status) { webRefreshStatus_ = status; }

 private:
  void loadEnded(ui::WebView& webView);
  void load(const std::string& url);

  std::shared_ptr<ui::WebView> webView_;
  Browser browser_;
  std::string urlString_;
  std::weak_ptr<ui::ViewController> parentVC_;
  bool isPullRefreshing_ = false;
  uint64_t webRefreshStatus_ = kIdle;
};

}  // namespace yrk

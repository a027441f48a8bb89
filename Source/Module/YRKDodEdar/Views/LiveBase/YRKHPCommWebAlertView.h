#pragma once
// YRKHPCommWebAlertView: a web page over the whole application window, with a transparent close
// area (the room pages open a red envelope's page with it).
//
// alertWebViewWithUrl(url [, frame]): a clear container over the window (tag 299009300) holding
// an empty alert view and a clear, non-scrolling web view with the window's bounds (tag 6699887)
// that loads the page ignoring caches, 10-second time-out. With a frame, a clear button of that
// frame (tag 19009009) on the window closes it. removeLoadingAverALert takes the button and the
// container away when they are there. The alert view closes itself on "yrjappjsclosewebview" and
// when the page times out (-1001), with the toast "网页加载失败!"; other load errors leave it.
//
// Mended: a second alert replaces the first instead of stacking a container that the tag look-up
// could never remove. Safety: only https pages of the allow-listed hosts (YRKTokenLinks) are
// shown, since the page comes with a room message; any other address shows nothing (false).
// Main thread.

#include <memory>
#include <string>

#include "UIKit/View.h"
#include "UIKit/WebView.h"

namespace yrk {

class YRKHPCommWebAlertView : public ui::View, public ui::WebViewDelegate {
  FND_CLASS(YRKHPCommWebAlertView)

 public:
  static constexpr int64_t kContainerTag = 299009300;
  static constexpr int64_t kCloseButtonTag = 19009009;
  static constexpr int64_t kWebViewTag = 6699887;
  static constexpr char kCloseNotification[] = "yrjappjsclosewebview";
  static constexpr char kTimeoutToast[] = "网页加载失败!";

  YRKHPCommWebAlertView();
  ~YRKHPCommWebAlertView() override;

  static bool alertWebViewWithUrl(const std::string& url);
  static bool alertWebViewWithUrl(const std::string& url, const gfx::Rect& closeFrame);
  static void removeLoadingAverALert();
  static bool mayShow(const std::string& url);

  const std::shared_ptr<ui::WebView>& webview() const { return webview_; }
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;

 private:
  std::shared_ptr<ui::WebView> webview_;
  std::shared_ptr<fnd::Object> closeObserver_;
};

}  // namespace yrk

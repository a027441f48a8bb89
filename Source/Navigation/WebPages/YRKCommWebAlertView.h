#pragma once
// YRKCommWebAlertView: a web page shown as a pop-up panel over a half-transparent black cover:
// a rounded panel in the upper middle of the screen with the page's title at the top, a close
// mark at the top right and the page below them. The browser's redirection opens it for pages
// that ask to be a pop-up, the pull-down advertisement opens its items' links in it; the browser
// takes it away when a link inside leads to a page of the application.
//
// alertWebViewWithUrl(url), in the application window:
//   panel  (12, 113, screen width - 24, 2/3 screen height), theme colour 20 (taken once), radius
//          10, clipped, border 1 in theme colour 17, tag 299009300;
//   cover  black, alpha 0.5, the screen's bounds, tag 19009009, behind the panel;
//   title  (0, 10, panel width, 20): centred, theme colour 12, system font 15 (an instance of
//          this class, the web view's delegate: when the page has loaded it sets the page's
//          viewport to the web view's width and shows the page's title);
//   close  20 × 20 at (panel width - 30, 10), "homeAD_cancle";
//   page   browser web view (0, 40, panel width, 2/3 screen height - 50), tag 6699887.
// A tap on the cover or the close mark removes cover and panel. The panel bounces in (0.5 s).
// Each call adds a new cover and panel; removeLoadingAverALert removes the first of each.
//
// Main thread only.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "UIKit/WebView.h"

namespace yrk {

class YRKCommWebAlertView : public ui::View, public ui::WebViewDelegate {
  FND_CLASS(YRKCommWebAlertView)

 public:
  static constexpr int64_t kCoverTag = 19009009;
  static constexpr int64_t kPanelTag = 299009300;
  static constexpr uint64_t kPanelColorID = 20;
  static constexpr uint64_t kBorderColorID = 17;
  static constexpr uint64_t kTitleColorID = 12;
  static constexpr const char* kCloseImage = "homeAD_cancle";

  explicit YRKCommWebAlertView(const gfx::Rect& frame);

  // Builds and shows the panel for `url` (it loads through the browser web view's own rules);
  // answers the panel.
  static std::shared_ptr<ui::View> alertWebViewWithUrl(const std::string& url);
  // Removes the cover and the panel from the application window when they are there.
  static void removeLoadingAverALert();

  const std::shared_ptr<ui::Label>& alertTitle() const { return alertTitle_; }
  void webViewDidFinishLoad(ui::WebView& webView) override;

 private:
  std::shared_ptr<ui::Label> alertTitle_;
};

}  // namespace yrk

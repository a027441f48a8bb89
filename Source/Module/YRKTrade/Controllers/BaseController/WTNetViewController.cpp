/*
 * Builds the web view from values set before the page loads; the finished load returns through the
 * delegate to settle the title.
 */
#include "WTNetViewController.h"

#include "UIKit/Screen.h"
#include "YRKCommonWebView.h"

namespace yrk {

void WTNetViewController::setTitleWebWithURL(const std::string& title, const std::string& url) {
  titleStr_ = title;
  OpenUrl_ = url;
}

void WTNetViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  // When the document's title is wanted, none is set until webViewDidFinishLoad.
  if (!isUseWebTitle_) setTitle(titleStr_);
  // Only the width is tested; the screen's size is then kept in selfRect_, such as 375 × 667.
  if (selfRect_.width() == 0) selfRect_ = {0, 0, ui::Screen::main().bounds().width(), ui::Screen::main().bounds().height()};
  auto webView = YRKCommonWebView::create(selfRect_);
  if (!bridgeEnabled_) webView->setBridgeEnabled(false);
  webView_ = webView;
  webView_->setBackgroundColor(gfx::Color::clear());
  webView_->setScalesPageToFit(true);
  // The page hears the common view's loads through it: the view keeps its own delegate (its bridge,
  // redirects and downloads).
  webView->setDelegate(std::dynamic_pointer_cast<WTNetViewController>(shared_from_this()));
  webView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  // An empty address sends no request, leaving the view blank.
  if (!OpenUrl_.empty()) webView_->loadRequest(OpenUrl_);
  view()->addSubview(webView_);
}

void WTNetViewController::webViewDidFinishLoad(ui::WebView& webView) {
  if (!isUseWebTitle_) return;
  const std::string title = webView.evaluateJavaScript("document.title");
  // An untitled document yields an empty string, so titleStr_ stands in.
  setTitle(title.empty() ? titleStr_ : title);
}

}  // namespace yrk

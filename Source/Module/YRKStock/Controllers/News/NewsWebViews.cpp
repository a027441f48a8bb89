/*
 * The choice is made once, from the address given to webViewFor. setDelegate and load then
 * recognise the kind by a cast on the view itself, so callers need not remember it.
 */
#include "NewsWebViews.h"

#include "YRKCommonWebView.h"
#include "YRKTokenLinks.h"

namespace yrk::NewsWebViews {

bool isTrustedPage(const std::string& url) { return YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts()); }

std::shared_ptr<ui::WebView> webViewFor(const std::string& url, const gfx::Rect& frame) {
  if (isTrustedPage(url)) return YRKCommonWebView::create(frame);
  return std::make_shared<ui::WebView>(frame);
}

void setDelegate(ui::WebView& view, const std::shared_ptr<ui::WebViewDelegate>& delegate) {
  // The pointer cast gives null for a plain view, which selects the else branch.
  if (auto* common = dynamic_cast<YRKCommonWebView*>(&view))
    common->setDelegate(delegate);
  else
    view.setDelegate(delegate);
}

void load(ui::WebView& view, const std::string& url) {
  if (auto* common = dynamic_cast<YRKCommonWebView*>(&view))
    common->loadRequest(url);
  else
    view.loadRequest(url);
}

}  // namespace yrk::NewsWebViews

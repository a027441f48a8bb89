#include "NewsWebViews.h"

#include "YRKCommonWebView.h"
#include "YRKTokenLinks.h"

namespace yrk::NewsWebViews {

bool isTrustedPage(const std::string& url) { return YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts()); }

std::shared_ptr<ui::WebView> webViewFor(const std::string& url, const gfx::Rect& frame) {
  if (isTrustedPage(url)) return YRKCommonWebView::create(frame);
  return std::make_shared<ui::WebView>(frame);
}

}  // namespace yrk::NewsWebViews

#pragma once
// NewsWebViews: the web view a news page gets for an address. Only an https address on one of
// the system's own hosts (YRKTokenLinks' token hosts) gets the application's web view with the
// script bridge; every other address (plain http, other hosts, an empty one) gets a plain web
// view without scripts or bridge, so a page from elsewhere cannot reach application functions.
// The application's web view handles its page's links (bridge calls, commands) as its own
// delegate and tells its page's delegate from there: setDelegate and load go through its own
// setters, so a page that holds either kind of view keeps that handling.
// Main thread.

#include <memory>
#include <string>

#include "Graphics/Geometry.h"
#include "UIKit/WebView.h"

namespace yrk::NewsWebViews {

bool isTrustedPage(const std::string& url);
std::shared_ptr<ui::WebView> webViewFor(const std::string& url, const gfx::Rect& frame);
void setDelegate(ui::WebView& view, const std::shared_ptr<ui::WebViewDelegate>& delegate);
void load(ui::WebView& view, const std::string& url);

}  // namespace yrk::NewsWebViews

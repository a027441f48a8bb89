#pragma once
// NewsWebViews: the web view a news page gets for an address. Only an https address on one of
// the system's own hosts (YRKTokenLinks' token hosts) gets the application's web view with the
// script bridge; every other address (plain http, other hosts, an empty one) gets a plain web
// view without scripts or bridge, so a page from elsewhere cannot reach application functions.
// Main thread.

#include <memory>
#include <string>

#include "Graphics/Geometry.h"
#include "UIKit/WebView.h"

namespace yrk::NewsWebViews {

bool isTrustedPage(const std::string& url);
std::shared_ptr<ui::WebView> webViewFor(const std::string& url, const gfx::Rect& frame);

}  // namespace yrk::NewsWebViews

/*
 * Joins a path to the configured server base and gives the result to two web pages. Both pages set
 * title, address and bridge state before the base class's loadUIData runs. The hall's appear and
 * disappear methods work as a pair: they find the dark bar by its tag, with no pointer kept, and
 * switch the navigation bar in opposite directions.
 */
#include "WTBrokerWebPages.h"

#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"

namespace yrk {

std::string WTBrokerWebPages::address(const std::string& path) {
  const std::string base = YRKAccountLinks::secureBase(YRKConfiguredSetting(kServerSetting).stringValue(),
                                                       YRKConfiguredSetting(kPlainLoopbackSetting).boolValue());
  return base.empty() ? std::string() : base + path;
}

// ---- the web hall ----

void WTNetCenter::loadUIData() {
  setTitleWebWithURL("掌上网厅", WTBrokerWebPages::address(WTBrokerWebPages::kWebHallPath));
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
  setBridgeEnabled(false);
  WTNetViewController::loadUIData();
}

void WTNetCenter::viewWillAppear(bool animated) {
  WTNetViewController::viewWillAppear(animated);
  // Repeated here because viewWillDisappear shows the bar again, as when another page is pushed
  // over the hall.
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
  // A bar still in place is kept, so repeated appearances never stack a second one.
  if (view()->viewWithTag(kStatusBarTag)) return;
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, ui::Screen::main().bounds().width(), 20});
  bar->setBackgroundColor(gfx::Color::fromRGB(49, 51, 58));
  bar->setTag(kStatusBarTag);
  view()->addSubview(bar);
  view()->bringSubviewToFront(bar.get());
}

void WTNetCenter::viewWillDisappear(bool animated) {
  WTNetViewController::viewWillDisappear(animated);
  // The bar is looked for in the whole window: whatever holds it now, it goes.
  ui::ViewPtr root = view()->window();
  // A view outside any window has a null window.
  if (!root) root = view();
  if (auto bar = root->viewWithTag(kStatusBarTag)) bar->removeFromSuperview();
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
}

bool WTNetCenter::webViewShouldStartLoadWithRequest(ui::WebView& webView, const ui::URLRequest& request,
                                                    ui::WebNavigationType type) {
  // The link matches anywhere in the address, not only at its start.
  if (request.url.find(WTBrokerWebPages::kQuitLink) == std::string::npos)
    return WTNetViewController::webViewShouldStartLoadWithRequest(webView, request, type);
  if (auto nav = navigationController()) nav->popViewController(true);
  return false;
}

// ---- the pledge page ----

void QVPledgeToBuyNewController::loadUIData() {
  setTitleWebWithURL("股票质押", WTBrokerWebPages::address(WTBrokerWebPages::kPledgePath));
  setBridgeEnabled(false);
  WTNetViewController::loadUIData();
}

}  // namespace yrk

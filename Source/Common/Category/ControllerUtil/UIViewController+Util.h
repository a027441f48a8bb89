#pragma once
// UIViewController+Util: small services every page may use, kept apart from the loading
// indicator of UIViewController+HUD (which keeps its own state):
//   - screenSize: the portrait screen size (shorter side as width);
//   - a quick progress HUD over the page's view with its own time-out (15 s by default; 0 keeps
//     it until hideIndicateHud);
//   - a message box: the page's black dimming overlay and a 280 x 100 box (tag 983423) centred
//     horizontally at y 50, which the caller fills;
//   - a busy panel (tag 421251) that blocks the page: 105 x 90, centred, a black rounded view at
//     alpha 0.5, the white text "正在加载..." and a spinner; one at a time;
//   - two flags read by the containers of the application shell: disableScreenEdgeGesture (no
//     back swipe from the edge on this page) and enableSideGesture (a swipe may open the side
//     menu), both false until set;
//   - presentation from the page's navigation controller (nothing without one), dismissal, and
//     wrapping a page in a new navigation controller.
// Main thread; the delayed hide of the quick HUD and the removal of the busy panel run on the
// main queue.

#include <functional>
#include <memory>

#include "Graphics/Geometry.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/ViewController.h"

namespace yrk::UIViewController_Util {

inline constexpr int64_t kMessageBoxTag = 983423;
inline constexpr int64_t kBusyIndicatorTag = 421251;
inline constexpr double kDefaultIndicateTimeOut = 15;
inline constexpr const char* kBusyText = "正在加载...";

gfx::Size screenSize();

std::shared_ptr<ui::ProgressHUD> showIndicateHud(ui::ViewController& vc);
std::shared_ptr<ui::ProgressHUD> showIndicateHudWithTimeOut(ui::ViewController& vc, double seconds);
void hideIndicateHud(ui::ViewController& vc);

void showMessageBoxWithRenderCallback(ui::ViewController& vc, const std::function<void(ui::View& box)>& render);
void hideMessageBox(ui::ViewController& vc);

void showBusyIndicatorHud(ui::ViewController& vc);
void hideBusyIndicatorHud(ui::ViewController& vc);

// False when nothing was presented (no navigation controller, or a presentation refused).
bool presentToViewController(ui::ViewController& vc, const ui::ViewControllerPtr& other, bool animate = true);
void dismissFromViewControllerWithAnimate(ui::ViewController& vc, bool animated);
std::shared_ptr<ui::NavigationController> wrapperedNavigationController(ui::ViewController& vc);

bool disableScreenEdgeGesture(const ui::ViewController& vc);
void setDisableScreenEdgeGesture(ui::ViewController& vc, bool on);
bool enableSideGesture(const ui::ViewController& vc);
void setEnableSideGesture(ui::ViewController& vc, bool on);

}  // namespace yrk::UIViewController_Util

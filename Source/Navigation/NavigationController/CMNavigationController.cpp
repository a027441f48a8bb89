/*
 * Adds three things to the platform's navigation controller: control over the edge swipe, a delay
 * for pushes and pops while a live room page is turned sideways, and rotation answers taken from
 * the top page. It makes itself the base class's delegate and passes the show events on to
 * selfDelegate_. The swipe goes off when a push begins and is decided again when a page has
 * appeared, from that page's wish and the depth of the stack.
 */
#include "CMNavigationController.h"

#include "CMViewController.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/ScreenEdgePanGestureRecognizer.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

CMNavigationController::CMNavigationController() = default;

CMNavigationController::CMNavigationController(const ui::ViewControllerPtr& root) : ui::NavigationController(root) {}

// A context set on this controller takes precedence; otherwise the shared one is used.
YRKAppContext& CMNavigationController::appContext() const {
  return appContext_ ? *appContext_ : YRKAppContext::sharedInstance();
}

void CMNavigationController::viewDidLoad() {
  ui::NavigationController::viewDidLoad();
  // The qualified call registers this object with the base class, which brings willShow and
  // didShow here before selfDelegate_ hears of them.
  ui::NavigationController::setDelegate(this);
  setEdgeSwipe(viewControllers().size() > 1 && !topPageDisablesEdgeSwipe());
}

// Switches the gesture and its delegate together, so this object answers for the recognizer only
// while the swipe is on.
void CMNavigationController::setEdgeSwipe(bool on) {
  const auto& recognizer = interactivePopGestureRecognizer();
  setInteractivePopGestureEnabled(on);
  recognizer->setDelegate(on ? std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this()) : nullptr);
}

bool CMNavigationController::topPageDisablesEdgeSwipe() const {
  auto top = topViewController();
  return top && UIViewController_Util::disableScreenEdgeGesture(*top);
}

// Returns true when the step has been handed to the app context to run later, in which case the
// caller must not run it as well. That happens only when the top page is a live room and the
// interface is not in portrait; the notification goes out after the step is stored, so its
// observers find it there.
bool CMNavigationController::deferWhileLiveRoomTurns(std::function<void()> operation) {
  auto top = topViewController();
  if (!top || !dynamic_cast<YRKDodEdarViewControllerInterface*>(top.get())) return false;
  if (interfaceOrientation() == ui::InterfaceOrientation::Portrait) return false;
  // A step already waiting for this rotation is replaced: only the last one asked runs.
  appContext().setRotate(std::move(operation));
  fnd::NotificationCenter::defaultCenter().post(kNavigationControllerAnimationNotification);
  return true;
}

void CMNavigationController::pushViewController(const ui::ViewControllerPtr& vc, bool animated) {
  // Before the view is loaded there is nothing to switch off: viewDidLoad sets the swipe from the
  // stack as it stands then.
  if (isViewLoaded()) setEdgeSwipe(false);  // given back once the pushed page has appeared
  std::weak_ptr<CMNavigationController> weak = sharedAs<CMNavigationController>();
  // The stored step calls the base push directly, so it does not go through the rotation check a
  // second time. It holds the new page strongly, as nothing else may own it yet, but this
  // controller weakly.
  bool deferred = deferWhileLiveRoomTurns([weak, vc, animated] {
    if (auto self = weak.lock()) self->ui::NavigationController::pushViewController(vc, animated);
  });
  if (!deferred) ui::NavigationController::pushViewController(vc, animated);
}

ui::ViewControllerPtr CMNavigationController::popViewController(bool animated) {
  std::weak_ptr<CMNavigationController> weak = sharedAs<CMNavigationController>();
  bool deferred = deferWhileLiveRoomTurns([weak, animated] {
    if (auto self = weak.lock()) self->ui::NavigationController::popViewController(animated);
  });
  // A null result can therefore mean that the pop is still waiting, not that there was nothing to
  // pop.
  return deferred ? nullptr : ui::NavigationController::popViewController(animated);
}

std::vector<ui::ViewControllerPtr> CMNavigationController::popToRootViewController(bool animated) {
  // Posted before the pop, so observers still see the full stack. This path does not wait for a
  // rotation.
  fnd::NotificationCenter::defaultCenter().post(kCMNavigationControllerWillPopToRootNotification, shared_from_this());
  return ui::NavigationController::popToRootViewController(animated);
}

void CMNavigationController::willShowViewController(ui::NavigationController& nav, ui::ViewController& vc,
                                                    bool animated) {
  if (selfDelegate_) selfDelegate_->willShowViewController(nav, vc, animated);
}

void CMNavigationController::didShowViewController(ui::NavigationController& nav, ui::ViewController& vc,
                                                   bool animated) {
  // A page that refuses the swipe leaves it as it was, which after a push is off.
  if (!UIViewController_Util::disableScreenEdgeGesture(vc)) setEdgeSwipe(true);
  // Must come after the line above, which would otherwise leave the swipe on for a root page.
  if (viewControllers().size() == 1) setEdgeSwipe(false);  // no swipe back from a root page
  if (selfDelegate_) selfDelegate_->didShowViewController(nav, vc, animated);
}

// Asks the top page again at the moment of the touch, so a page that changes its wish after
// appearing is still obeyed. Other recognizers may begin freely.
std::optional<bool> CMNavigationController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  if (dynamic_cast<ui::ScreenEdgePanGestureRecognizer*>(&recognizer)) return !topPageDisablesEdgeSwipe();
  return true;
}

// Makes other gestures wait for the edge swipe to fail, unless the top page has turned it off;
// then they need not wait.
std::optional<bool> CMNavigationController::gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
    ui::GestureRecognizer& recognizer, ui::GestureRecognizer& /*other*/) {
  if (dynamic_cast<ui::ScreenEdgePanGestureRecognizer*>(&recognizer)) return !topPageDisablesEdgeSwipe();
  return false;
}

// Rotation is decided by the page on top; the platform's own answer is used only for an empty
// stack.
bool CMNavigationController::shouldAutorotate() const {
  auto top = topViewController();
  return top ? top->shouldAutorotate() : ui::NavigationController::shouldAutorotate();
}

ui::InterfaceOrientationMask CMNavigationController::supportedInterfaceOrientations() const {
  auto top = topViewController();
  return top ? top->supportedInterfaceOrientations() : ui::NavigationController::supportedInterfaceOrientations();
}

bool CMNavigationController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
  auto top = topViewController();
  if (auto page = std::dynamic_pointer_cast<CMViewController>(top))
    return page->shouldAutorotateToInterfaceOrientation(orientation);
  // A page of the platform's kind: the orientations it supports.
  const auto mask = top ? top->supportedInterfaceOrientations() : ui::InterfaceOrientationMask::Portrait;
  // The mask has one bit per orientation, at the position of its value: an orientation with value
  // 3 is allowed when the bit worth 8 is set. An empty stack allows portrait alone.
  return (static_cast<uint32_t>(mask) & (1u << static_cast<uint32_t>(orientation))) != 0;
}

ui::InterfaceOrientation CMNavigationController::preferredInterfaceOrientationForPresentation() const {
  auto top = topViewController();
  // Only pages of the stock base class are asked for a preference; any other page, or none, gives
  // portrait.
  if (auto page = std::dynamic_pointer_cast<YRKStockBaseViewController>(top))
    return page->preferredInterfaceOrientationForPresentation();
  return ui::InterfaceOrientation::Portrait;
}

}  // namespace yrk

#pragma once
// ui::NavigationController: a stack of pages with a navigation bar, as the platform's.
//
//  - push / pop / popTo / popToRoot / setViewControllers, with or without animation (a 0.35 s
//    slide). While an animated change runs, further changes wait in a queue and run in order
//    once it ends (a queued pop returns null / an empty list: what it pops is known only then).
//  - Life cycle when the navigation controller is shown (else only the stack changes):
//    push B over A: B viewDidLoad (when first loaded), A willDisappear, B willAppear,
//    delegate willShow(B), [slide], A didDisappear, B didAppear, B didMoveToParent,
//    delegate didShow(B). Pop mirrors it; the popped page gets willMoveToParent(null) first and
//    didMoveToParent(null) at the end. Pages between the old and new top of a popTo get no
//    appearance calls. A page below the top has its view out of the window (so a memory warning
//    can drop it; it is built again when shown).
//  - The bar's back button pops (animated). The interactive edge-swipe pop is a hook: when
//    interactivePopGestureEnabled(), handleInteractivePopGesture() pops the top page like the
//    back button. The controller's view carries a left-edge pan recogniser
//    (interactivePopGestureRecognizer) that calls it when a swipe from the left edge ends.

#include <functional>
#include <memory>
#include <vector>

#include "UIKit/NavigationBar.h"
#include "UIKit/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/ViewController.h"

namespace ui {

class NavigationController;

class NavigationControllerDelegate {
 public:
  virtual ~NavigationControllerDelegate() = default;
  virtual void willShowViewController(NavigationController& nav, ViewController& vc, bool animated) {}
  virtual void didShowViewController(NavigationController& nav, ViewController& vc, bool animated) {}
};

class NavigationController : public ViewController {
  FND_CLASS(NavigationController)

 public:
  static constexpr double kPushDuration = 0.35;

  NavigationController() = default;
  explicit NavigationController(const ViewControllerPtr& root);

  virtual void pushViewController(const ViewControllerPtr& vc, bool animated);
  // The popped page (null when only the root is left, or when the pop waits in the queue).
  virtual ViewControllerPtr popViewController(bool animated);
  // The popped pages, bottom first (empty when `vc` is not in the stack or it is the top).
  std::vector<ViewControllerPtr> popToViewController(const ViewControllerPtr& vc, bool animated);
  virtual std::vector<ViewControllerPtr> popToRootViewController(bool animated);
  const std::vector<ViewControllerPtr>& viewControllers() const { return stack_; }
  void setViewControllers(std::vector<ViewControllerPtr> vcs, bool animated = false);
  ViewControllerPtr topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  // The top page, or the page it presents.
  ViewControllerPtr visibleViewController() const;
  bool isTransitioning() const { return transitioning_; }
  // The bar takes a page's items when the page comes on top: a page that changes its items (its
  // title view, its buttons) while it is on top shows them with this. Nothing for a page that is
  // not on top or while a push or pop runs (its end shows the top's items).
  void showItemsOf(const ViewController& page);

  const std::shared_ptr<NavigationBar>& navigationBar();
  bool isNavigationBarHidden() const { return barHidden_; }
  void setNavigationBarHidden(bool hidden);

  virtual void setDelegate(NavigationControllerDelegate* d) { delegate_ = d; }
  NavigationControllerDelegate* delegate() const { return delegate_; }

  bool interactivePopGestureEnabled() const { return interactivePop_; }
  void setInteractivePopGestureEnabled(bool on);
  // Made with the view.
  const std::shared_ptr<ScreenEdgePanGestureRecognizer>& interactivePopGestureRecognizer() {
    view();
    return edgePan_;
  }
  // Pops the top page (animated) when the edge swipe is enabled and a page below exists.
  bool handleInteractivePopGesture();

  void loadView() override;
  std::vector<ViewControllerPtr> appearanceChildren() const override;
  void viewWillAppear(bool animated) override;

 private:
  void transition(std::vector<ViewControllerPtr> next, bool animated, bool forward);
  void adoptStack();
  void runOrQueue(std::function<void()> op);
  void runQueued();
  gfx::Rect contentFrame() const;
  void placeTop();
  void updateBar();

  std::vector<ViewControllerPtr> stack_;
  std::vector<std::function<void()>> queue_;
  std::shared_ptr<NavigationBar> bar_;
  std::shared_ptr<ScreenEdgePanGestureRecognizer> edgePan_;
  NavigationControllerDelegate* delegate_ = nullptr;
  bool transitioning_ = false;
  bool barHidden_ = false;
  bool interactivePop_ = true;
};

}  // namespace ui

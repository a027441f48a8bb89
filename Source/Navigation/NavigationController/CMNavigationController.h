#pragma once
// CMNavigationController: the navigation controller every tab page that asks for one lives in.
// It is the platform's navigation controller with four additions:
//
//  - It is always its own platform delegate: setDelegate() only keeps the outside delegate
//    (selfDelegate, not owned), which still gets willShow / didShow after the controller's own
//    handling.
//  - Edge swipe back, per page: the recogniser is off from the start of every push until the
//    pushed page has appeared, off whenever the stack holds one page, and never starts on a page
//    whose disableScreenEdgeGesture flag is set (UIViewController_Util); other recognisers wait
//    for the edge swipe to fail except on such pages.
//  - Live rooms in landscape: a push or pop while the top page is a live room
//    (YRKDodEdarViewControllerInterface) and the window is not in portrait is not done at once.
//    The operation is stored as the application context's `rotate` step and
//    kNavigationControllerAnimationNotification is posted; the live room turns to portrait and
//    then runs the step once. A second operation held back before the rotation ended replaces
//    the first: only the last one runs. A held-back pop answers null.
//  - popToRootViewController posts kCMNavigationControllerWillPopToRootNotification (object:
//    the controller) first, even when only the root is on the stack.
//
// Rotation questions (should-autorotate, supported orientations, whether to turn to an
// orientation, the orientation to present in) are answered by the top page. The rotation steps
// themselves (will / did rotate) reach the top page from the window, which sends them to every
// page it shows, so the controller does not pass them on a second time.
// The platform here is always of the newer kind, so the older platforms' operation queue
// (forbidPush / pushBlocks) is not kept: the platform controller already queues operations that
// arrive during an animated change.
//
// Main thread.

#include <memory>
#include <vector>

#include "UIKit/GestureRecognizer.h"
#include "UIKit/NavigationController.h"

namespace yrk {

class YRKAppContext;

inline constexpr const char kCMNavigationControllerWillPopToRootNotification[] =
    "kCMNavigationControllerWillPopToRootNotification";
inline constexpr const char kNavigationControllerAnimationNotification[] = "kNavigationControllerAnimationNotification";

// What the navigation controller needs to know of the live room page (YRKDodEdarViewController):
// that a page is one.
class YRKDodEdarViewControllerInterface {
 public:
  virtual ~YRKDodEdarViewControllerInterface() = default;
  // A web page of the room asked for the present panel.
  virtual void webviewSendGift() {}
};

class CMNavigationController : public ui::NavigationController,
                               public ui::NavigationControllerDelegate,
                               public ui::GestureRecognizerDelegate {
  FND_CLASS(CMNavigationController)

 public:
  CMNavigationController();
  explicit CMNavigationController(const ui::ViewControllerPtr& root);
  // For tests: the context whose `rotate` step holds deferred operations (default: shared).
  void setAppContext(YRKAppContext* context) { appContext_ = context; }

  void viewDidLoad() override;
  void setDelegate(ui::NavigationControllerDelegate* delegate) override { selfDelegate_ = delegate; }
  ui::NavigationControllerDelegate* selfDelegate() const { return selfDelegate_; }

  void pushViewController(const ui::ViewControllerPtr& vc, bool animated) override;
  ui::ViewControllerPtr popViewController(bool animated) override;
  std::vector<ui::ViewControllerPtr> popToRootViewController(bool animated) override;

  // Platform delegate (this controller).
  void willShowViewController(ui::NavigationController& nav, ui::ViewController& vc, bool animated) override;
  void didShowViewController(ui::NavigationController& nav, ui::ViewController& vc, bool animated) override;

  // Gesture delegate of the edge-swipe recogniser.
  std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  std::optional<bool> gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(ui::GestureRecognizer& recognizer,
                                                                                 ui::GestureRecognizer& other) override;

  bool shouldAutorotate() const override;
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const;
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const;

 private:
  // True (and the operation stored) when the top page is a live room held in landscape.
  bool deferWhileLiveRoomTurns(std::function<void()> operation);
  bool topPageDisablesEdgeSwipe() const;
  void setEdgeSwipe(bool on);
  YRKAppContext& appContext() const;

  ui::NavigationControllerDelegate* selfDelegate_ = nullptr;
  YRKAppContext* appContext_ = nullptr;
};

}  // namespace yrk

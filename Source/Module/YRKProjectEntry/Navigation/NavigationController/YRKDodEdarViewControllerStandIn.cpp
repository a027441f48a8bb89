/*
 * Turns a visible page back to portrait when the navigation controller's animation notification
 * arrives, then runs a step left in the application context. The notification queues a rotation on
 * the main queue, and didRotateFromInterfaceOrientation picks up the step once portrait is
 * reached.
 */
#include "YRKDodEdarViewControllerStandIn.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"

namespace yrk {

void YRKDodEdarViewControllerStandIn::viewWillAppear(bool animated) {
  ui::ViewController::viewWillAppear(animated);
  std::weak_ptr<YRKDodEdarViewControllerStandIn> weak = sharedAs<YRKDodEdarViewControllerStandIn>();
  // Removing first keeps a single registration when viewWillAppear comes twice without a
  // disappearance between, as after a cancelled swipe back.
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kNavigationControllerAnimationNotification);
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kNavigationControllerAnimationNotification,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->forceRotateToPortraitOrientation();
                                                       });
}

void YRKDodEdarViewControllerStandIn::viewDidDisappear(bool animated) {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kNavigationControllerAnimationNotification);
  ui::ViewController::viewDidDisappear(animated);
}

void YRKDodEdarViewControllerStandIn::forceRotateToPortraitOrientation() {
  std::weak_ptr<YRKDodEdarViewControllerStandIn> weak = sharedAs<YRKDodEdarViewControllerStandIn>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    // By the time the block runs the page may be gone or off its window; then nothing is rotated.
    auto window = self && self->isViewLoaded() ? self->view()->window() : nullptr;
    if (window) ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait);
  });
}

void YRKDodEdarViewControllerStandIn::didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) {
  ui::ViewController::didRotateFromInterfaceOrientation(from);
  if (interfaceOrientation() != ui::InterfaceOrientation::Portrait) return;
  YRKAppContext& context = appContext_ ? *appContext_ : YRKAppContext::sharedInstance();
  std::function<void()> step = context.rotate();
  // Cleared before it is run, so a step that sets a new one, or causes another rotation, neither
  // loses the new step nor runs twice.
  context.setRotate(nullptr);
  if (step) step();
}

}  // namespace yrk

#pragma once
// YRKDodEdarViewControllerStandIn: the viewer live room's rotation behaviour, as far as the
// navigation controller relies on it, until the live room itself is built.
//
//  - It turns with the device (all orientations but upside down).
//  - While on screen (viewWillAppear to viewDidDisappear) it observes
//    kNavigationControllerAnimationNotification and then turns itself to portrait
//    (forceRotateToPortraitOrientation). The turn is a step of the main queue, as the platform's
//    rotation ends after the call that asked for it.
//  - After every rotation that ends in portrait it runs the application context's `rotate` step
//    once, when there is one, and clears it.
//
// Main thread.

#include "CMNavigationController.h"
#include "UIKit/ViewController.h"

namespace yrk {

class YRKDodEdarViewControllerStandIn : public ui::ViewController, public YRKDodEdarViewControllerInterface {
  FND_CLASS(YRKDodEdarViewControllerStandIn)

 public:
  YRKDodEdarViewControllerStandIn() = default;
  // For tests: the context whose `rotate` step runs after a turn to portrait (default: shared).
  void setAppContext(YRKAppContext* context) { appContext_ = context; }

  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  bool shouldAutorotate() const override { return true; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::AllButUpsideDown;
  }
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;

  void forceRotateToPortraitOrientation();

 private:
  YRKAppContext* appContext_ = nullptr;
};

}  // namespace yrk

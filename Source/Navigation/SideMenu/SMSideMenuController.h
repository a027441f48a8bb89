#pragma once
// SMSideMenuController: the window's root page. It holds the root page (the root tab bar) over
// the left menu; the root page slides right to uncover the menu and home again.
//
// Geometry, W = the container view's width:
//   open root x       scaleL × W (scaleL 0.813333, so 304.999875 on a 375-point screen)
//   strip             the part of the root page left in view: x scaleL × W, width (1 − scaleL) × W;
//                     a clear button over it (btnShowRoot, enabled only while the menu is open)
//                     closes the menu when tapped
//   left menu view    as large as the container; at x 0 when open, at ofsLeft − its width when
//                     closed (ofsLeft = screen width × scaleL, taken at construction), so it
//                     drifts in more slowly than the root page
// The left menu's view is in the view tree only while the menu shows or a drag or slide runs.
//
// Opening (showLeftController) records user operation 20220, slides over `duration` (0.3 s by
// default), then calls the menu's showIndtroView when it has one (SMSideMenuIntroducing), and
// sets state 1. Closing sends the menu viewWillDisappear / viewDidDisappear around the slide and
// sets state 0 at its end. Touches of the whole application are ignored while either slide runs.
//
// The drag (panGsr, on the container's view) follows the finger between 0 and scaleL × W. On
// release it settles in 100 / |0.3 × velocity| seconds, at most 0.3: open when the menu was
// closed and the root page passed W × 0.25, else closed (a drag that began with the menu open
// always ends closed). It may begin only on a page that allows the side gesture
// (enableSideGesture of the project context's visible page), mostly horizontally, and where it
// came down at x ≤ W × 0.15 with the menu closed, or on the strip with the menu open.
//
// Used by the tests through: showLeftController, showRootController, isShowLeftView, state,
// panGsr, btnShowRoot, settleDuration. Main thread only.

#include <cstdint>
#include <memory>

#include "CMViewController.h"
#include "Graphics/Geometry.h"
#include "UIKit/Button.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"

namespace yrk {

// A left menu with a one-time introduction to show once the menu has opened.
class SMSideMenuIntroducing {
 public:
  virtual ~SMSideMenuIntroducing() = default;
  virtual void showIndtroView() = 0;
};

class SMSideMenuController : public CMViewController, public ui::GestureRecognizerDelegate {
  FND_CLASS(SMSideMenuController)

 public:
  static constexpr double kScaleL = 0.813333;
  static constexpr double kSlideDuration = 0.3;
  // The root page must pass this share of the width for a released drag to open the menu.
  static constexpr double kOpenShare = 0.25;
  // With the menu closed, a drag may begin only this close to the left edge (share of W).
  static constexpr double kEdgeShare = 0.15;
  static constexpr int64_t kShowLeftOperation = 20220;

  // Use initWithRootVC (the children are added once the container is in a shared_ptr).
  SMSideMenuController(ui::ViewControllerPtr rootVC, ui::ViewControllerPtr leftVC);
  static std::shared_ptr<SMSideMenuController> initWithRootVC(ui::ViewControllerPtr rootVC,
                                                              ui::ViewControllerPtr leftVC);

  void init() override;

  void showLeftController(bool animated) { showLeftControllerDuration(animated, kSlideDuration); }
  void showLeftControllerDuration(bool animated, double duration);
  void showRootController(bool animated) { showRootControllerDuration(animated, kSlideDuration); }
  void showRootControllerDuration(bool animated, double duration);
  void tapShowRoot() { showRootController(true); }
  bool isShowLeftView() const { return state_ == 1; }
  void handlePanProcess(ui::PanGestureRecognizer& pan);

  // The settle time of a released drag for its horizontal velocity (points per second).
  static double settleDuration(double velocityX);
  // The application's side menu (the root page of the program's window); null when it has none.
  static std::shared_ptr<SMSideMenuController> ofAppWindow();
  // That menu's left view; null without the menu or before the left page's view was loaded.
  static ui::ViewPtr appLeftView();

  // --- Properties
  bool enableGesture() const { return enableGesture_; }
  void setEnableGesture(bool on) { enableGesture_ = on; }
  int32_t state() const { return state_; }
  void setState(int32_t s) { state_ = s; }
  const ui::ViewControllerPtr& leftVC() const { return leftVC_; }
  void setLeftVC(ui::ViewControllerPtr vc) { leftVC_ = std::move(vc); }
  const ui::ViewControllerPtr& rootVC() const { return rootVC_; }
  void setRootVC(ui::ViewControllerPtr vc) { rootVC_ = std::move(vc); }
  const std::shared_ptr<ui::Button>& btnShowRoot() const { return btnShowRoot_; }
  void setBtnShowRoot(std::shared_ptr<ui::Button> b) { btnShowRoot_ = std::move(b); }
  double scaleL() const { return scaleL_; }
  void setScaleL(double s) { scaleL_ = s; }
  const std::shared_ptr<ui::PanGestureRecognizer>& panGsr() const { return panGsr_; }
  void setPanGsr(std::shared_ptr<ui::PanGestureRecognizer> p) { panGsr_ = std::move(p); }
  gfx::Point lastP() const { return lastP_; }
  double ofsLeft() const { return ofsLeft_; }

  // --- Life cycle and rotation (the root page decides)
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  bool shouldAutorotate() const override;
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;

  // --- Gesture rules
  std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch&) override {
    return true;
  }
  std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
      ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;
  std::optional<bool> gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
      ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;

 private:
  // Puts the left menu's view at the bottom of the container's view, with its bounds.
  void insertLeftView();
  // Whether the page the user sees lets the side menu be dragged open.
  static bool visiblePageAllowsSideGesture();

  gfx::Point lastP_;
  double ofsLeft_ = 0;
  bool enableGesture_ = true;
  int32_t state_ = 0;
  ui::ViewControllerPtr leftVC_;
  ui::ViewControllerPtr rootVC_;
  std::shared_ptr<ui::Button> btnShowRoot_;
  double scaleL_ = kScaleL;
  std::shared_ptr<ui::PanGestureRecognizer> panGsr_;
};

}  // namespace yrk

#pragma once
// CMSideMenuController: a side-menu container for a root page with an optional left menu and an
// optional right menu (the window uses SMSideMenuController; this one is the general form).
//
// Geometry, on a screen of width S: menuDisplayedWidth = S × 0.813333, menuOverlyWidth =
// S × (1 − 0.813333). With the left menu shown the root page rests at x menuDisplayedWidth; with
// the right menu at −(root width − menuOverlyWidth). A menu's view is in the tree only while it
// shows (or is being dragged into view), at the bottom of the container's view; a shadow with
// rounded corners sets the root page off while a menu shows.
//
// Recognisers:
//   panShowMenu (on the root page's view)  drags a menu open: from x ≤ W × 0.15, mostly
//       horizontal, on a page that allows the side gesture; the root page follows the finger,
//       and a menu counts as shown once the drag passed triggerOffset (80) or went faster than
//       500 points per second towards it
//   panShowRoot (on the container's view)  drags the root page back while a menu shows
//   tapShowRoot (on the container's view)  a tap on the uncovered strip goes home
// On release the root page settles with an ease-in keyframe animation of its position towards
// the menu the drag went to, or home, lasting menuSlideDuration × (root width − menuOverlyWidth
// − root x) / (root width − menuOverlyWidth); a settle of no length is applied at once.
//
// Showing a menu slides the root page in 0.3 s; going home slides it back and takes the menus'
// views out of the tree at the end. The delegate hears which menu is about to show, and may
// decide which touches the menu drag takes.
//
// Used by the tests through the show operations, setRootController, pushViewController, the
// flags, rootViewController and the three recognisers. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "CMViewController.h"
#include "Graphics/Geometry.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

class CMSideMenuController;

class CMSideMenuControllerDelegate {
 public:
  virtual ~CMSideMenuControllerDelegate() = default;
  // Whether the delegate implements menuControllerWillShowViewController (only then is it told).
  virtual bool answersWillShowViewController() const { return false; }
  virtual void menuControllerWillShowViewController(CMSideMenuController&, ui::ViewController& menu) {}
  // Whether the menu drag takes a touch on `touchView`; nullopt: the delegate does not decide.
  virtual std::optional<bool> shouldReceiveTouchInSideMenuController(CMSideMenuController&, ui::View& touchView) {
    return std::nullopt;
  }
};

class CMSideMenuController : public CMViewController, public ui::GestureRecognizerDelegate {
  FND_CLASS(CMSideMenuController)

 public:
  static constexpr double kDisplayedShare = 0.813333;
  static constexpr double kSlideDuration = 0.3;
  static constexpr double kReplaceDuration = 0.1;
  static constexpr double kPushSlideDuration = 0.25;
  static constexpr double kFlingSpeed = 500;
  static constexpr double kEdgeShare = 0.15;

  explicit CMSideMenuController(ui::ViewControllerPtr root);
  static std::shared_ptr<CMSideMenuController> initWithRootViewController(ui::ViewControllerPtr root);

  void loadUIData() override;

  void showLeftController(bool animated);
  void showRightController(bool animated);
  void showRootController(bool animated);
  void setRootController(ui::ViewControllerPtr root, bool animated);
  void pushViewController(ui::ViewControllerPtr page, bool animated);
  void showShadow(bool on);
  bool isShowLeftView() const { return showingLeftView_; }

  // --- The recognisers' actions
  void panShowMenu(ui::PanGestureRecognizer& pan);
  void panShowRoot(ui::PanGestureRecognizer& pan);
  void tapShowRoot(ui::TapGestureRecognizer& tap);
  gfx::Rect restoreRootView(ui::PanGestureRecognizer& pan);
  void moveRootViewAnimation(ui::GestureRecognizer& recognizer);
  void restoreOldRootViewFrameAnimation(ui::GestureRecognizer&) {}

  // --- Properties
  std::shared_ptr<CMSideMenuControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMSideMenuControllerDelegate>& d);
  const ui::ViewControllerPtr& leftViewController() const { return left_; }
  void setLeftViewController(ui::ViewControllerPtr vc);
  const ui::ViewControllerPtr& rightViewController() const { return right_; }
  void setRightViewController(ui::ViewControllerPtr vc);
  const ui::ViewControllerPtr& rootViewController() const { return root_; }

  bool showingLeftView() const { return showingLeftView_; }
  bool showingRightView() const { return showingRightView_; }
  bool canShowLeft() const { return canShowLeft_; }
  bool canShowRight() const { return canShowRight_; }
  bool respondsToWillShowViewController() const { return respondsToWillShow_; }
  double panOriginX() const { return panOriginX_; }
  gfx::Point panVelocity() const { return panVelocity_; }
  int32_t panDirection() const { return panDirection_; }
  bool enableGesture() const { return enableGesture_; }
  void setEnableGesture(bool on) { enableGesture_ = on; }
  bool enableTableCellTouch() const { return enableTableCellTouch_; }
  void setEnableTableCellTouch(bool on) { enableTableCellTouch_ = on; }
  float shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(float o) { shadowOpacity_ = o; }
  float rootCornerRadius() const { return rootCornerRadius_; }
  void setRootCornerRadius(float r) { rootCornerRadius_ = r; }
  float rootShadowRadius() const { return rootShadowRadius_; }
  void setRootShadowRadius(float r) { rootShadowRadius_ = r; }
  gfx::Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(gfx::Size s) { shadowOffset_ = s; }
  double menuDisplayedWidth() const { return menuDisplayedWidth_; }
  void setMenuDisplayedWidth(double w) { menuDisplayedWidth_ = w; }
  double menuOverlyWidth() const { return menuOverlyWidth_; }
  void setMenuOverlyWidth(double w) { menuOverlyWidth_ = w; }
  double menuBounceOffset() const { return menuBounceOffset_; }
  void setMenuBounceOffset(double o) { menuBounceOffset_ = o; }
  double menuSlideDuration() const { return menuSlideDuration_; }
  void setMenuSlideDuration(double d) { menuSlideDuration_ = d; }
  double triggerOffset() const { return triggerOffset_; }
  void setTriggerOffset(double t) { triggerOffset_ = t; }
  const std::shared_ptr<ui::PanGestureRecognizer>& panShowRootRecognizer() const { return panShowRoot_; }
  const std::shared_ptr<ui::TapGestureRecognizer>& tapShowRootRecognizer() const { return tapShowRoot_; }
  const std::shared_ptr<ui::PanGestureRecognizer>& panShowMenuRecognizer() const { return panShowMenu_; }

  // --- Rotation: every orientation, if the root page agrees
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::All;
  }
  bool shouldAutorotate() const override;
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;

  // --- Gesture rules
  std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer,
                                                          const ui::Touch& touch) override;
  std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
      ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;
  std::optional<bool> gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
      ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) override;

 private:
  enum class Target { Left, Right, Root };

  std::shared_ptr<CMSideMenuController> self();
  std::shared_ptr<ui::GestureRecognizerDelegate> gestureDelegate();
  void installRootView();
  // Takes the root page out (view, recogniser, child page); no root page afterwards.
  void removeRootPage();
  void placeMenuView(const ui::ViewControllerPtr& menu, double x);
  void takeOutMenuView(const ui::ViewControllerPtr& menu);
  void tellWillShow(const ui::ViewControllerPtr& menu);
  void setRootX(double x);
  double rootX() const;
  void panBegan(ui::PanGestureRecognizer& pan, double originX);
  void settleOn(Target target);
  static bool visiblePageAllowsSideGesture();

  double panOriginX_ = 0;
  gfx::Point panVelocity_;
  int32_t panDirection_ = 0;
  bool respondsToWillShow_ = false;
  bool showingLeftView_ = false;
  bool showingRightView_ = false;
  bool canShowRight_ = false;
  bool canShowLeft_ = false;
  bool enableGesture_ = true;
  bool enableTableCellTouch_ = false;
  float shadowOpacity_ = 0.2f;
  float rootCornerRadius_ = 4;
  float rootShadowRadius_ = 5;
  std::weak_ptr<CMSideMenuControllerDelegate> delegate_;
  double menuDisplayedWidth_;
  double menuOverlyWidth_;
  double menuBounceOffset_ = 10;
  double menuSlideDuration_ = kSlideDuration;
  double triggerOffset_ = 80;
  ui::ViewControllerPtr left_, right_, root_;
  std::shared_ptr<ui::PanGestureRecognizer> panShowRoot_;
  std::shared_ptr<ui::TapGestureRecognizer> tapShowRoot_;
  std::shared_ptr<ui::PanGestureRecognizer> panShowMenu_;
  gfx::Size shadowOffset_{-4, -1};
  // A slide home is under way: a second show-root call waits for it to end.
  bool slidingHome_ = false;
};

}  // namespace yrk

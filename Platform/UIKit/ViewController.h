#pragma once
// ui::ViewController: the controller of one page (a view tree), with the platform's life cycle.
//
//  - The view is made on first use of view(): loadView() (default: a plain view of the screen's
//    size) then viewDidLoad(). isViewLoaded() tells without loading.
//  - Appearance: viewWillAppear / viewDidAppear / viewWillDisappear / viewDidDisappear (with
//    the animated flag) are called by whoever shows the page: a window's root controller, a
//    navigation or tab-bar controller, a modal presentation. A container forwards them to the
//    children it shows (appearanceChildren()), the container first. A page is told once: a
//    second "will appear" while it is appearing or shown is ignored.
//  - Memory warnings: every controller whose view was loaded observes
//    "UIApplicationDidReceiveMemoryWarningNotification" on the default centre and calls
//    didReceiveMemoryWarning(); the default drops the view when it is off-screen (in no window),
//    calling viewWillUnload / viewDidUnload. The next view() builds it again (viewDidLoad again).
//  - Containment: addChildViewController calls willMoveToParentViewController(parent);
//    the container calls didMoveToParentViewController(parent) once the child's view is in
//    place; removeFromParentViewController calls didMoveToParentViewController(nullptr) (the
//    container calls willMoveToParentViewController(nullptr) before it).
//  - Modal presentation: presentViewController shows a page over the whole window of the
//    presenting page (the root-most ancestor presents, as on the platform). Full-screen style
//    takes the presenting page's view out of the window once shown (it disappears); the
//    over-full-screen style (alerts) leaves it, and it gets no disappear/appear calls.
//    Order: presenting willDisappear, presented willAppear, (slide up 0.3 s when animated),
//    presenting didDisappear, presented didAppear, completion. Dismissal mirrors it.
//    Presenting while a presentation is shown or moving is refused (logged; false).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/BarButtonItem.h"
#include "UIKit/Responder.h"
#include "UIKit/View.h"

namespace fnd {
class ClassRegistry;
}

namespace ui {

class Window;
class NavigationController;
class TabBarController;
class ViewController;
using ViewControllerPtr = std::shared_ptr<ViewController>;

// Orientation masks (platform numbering).
enum class InterfaceOrientationMask : uint32_t {
  Portrait = 1 << 1,
  LandscapeLeft = 1 << 4,
  LandscapeRight = 1 << 3,
  PortraitUpsideDown = 1 << 2,
  Landscape = (1 << 4) | (1 << 3),
  All = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4),
  AllButUpsideDown = (1 << 1) | (1 << 3) | (1 << 4),
};

// How the interface is turned (platform numbering: the interface's landscape-left is the
// device's landscape-right).
enum class InterfaceOrientation : int64_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 4,
  LandscapeRight = 3,
};

enum class StatusBarStyle : int64_t { Default = 0, LightContent = 1 };

enum class ModalPresentationStyle : int64_t { FullScreen = 0, OverFullScreen = 5 };

// What a navigation bar shows for a page.
class NavigationItem {
 public:
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  // Shown instead of the title when set.
  const ViewPtr& titleView() const { return titleView_; }
  void setTitleView(ViewPtr view) { titleView_ = std::move(view); }
  const BarButtonItemPtr& leftBarButtonItem() const { return left_; }
  void setLeftBarButtonItem(BarButtonItemPtr item) { left_ = std::move(item); }
  const BarButtonItemPtr& rightBarButtonItem() const { return right_; }
  void setRightBarButtonItem(BarButtonItemPtr item) { right_ = std::move(item); }
  // The back button that pages pushed above this one show (its title; its action is the pop).
  const BarButtonItemPtr& backBarButtonItem() const { return back_; }
  void setBackBarButtonItem(BarButtonItemPtr item) { back_ = std::move(item); }
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool on) { hidesBackButton_ = on; }

 private:
  std::string title_;
  ViewPtr titleView_;
  BarButtonItemPtr left_, right_, back_;
  bool hidesBackButton_ = false;
};

// A tab of a tab bar.
struct TabBarItem {
  std::string title;
  std::string badgeValue;
  int64_t tag = 0;
};

class ViewController : public Responder {
  FND_CLASS(ViewController)

 public:
  enum class AppearState { Disappeared, Appearing, Appeared, Disappearing };

  ViewController();
  ~ViewController() override;

  // --- The view
  // Loads the view when needed (loadView, viewDidLoad).
  const ViewPtr& view();
  bool isViewLoaded() const { return view_ != nullptr; }
  // Sets the view (null unloads it without the unload hooks).
  void setView(ViewPtr view);
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillUnload() {}
  virtual void viewDidUnload() {}

  // --- Appearance
  virtual void viewWillAppear(bool animated) {}
  virtual void viewDidAppear(bool animated) {}
  virtual void viewWillDisappear(bool animated) {}
  virtual void viewDidDisappear(bool animated) {}
  AppearState appearState() const { return appearState_; }
  // For containers: starts / ends an appearance change of this page and of its shown children.
  void beginAppearanceTransition(bool isAppearing, bool animated);
  void endAppearanceTransition();
  // The children whose appearance follows this controller's: by default the children whose
  // views are in this controller's view.
  virtual std::vector<ViewControllerPtr> appearanceChildren() const;

  virtual void didReceiveMemoryWarning();

  // --- Texts and bar items
  const std::string& title() const { return title_; }
  // Also the navigation item's title.
  virtual void setTitle(std::string title);
  NavigationItem& navigationItem() { return navigationItem_; }
  TabBarItem& tabBarItem() { return tabBarItem_; }

  // --- Containment
  ViewControllerPtr parentViewController() const { return parent_.lock(); }
  std::vector<ViewControllerPtr> childViewControllers() const { return children_; }
  void addChildViewController(const ViewControllerPtr& child);
  void removeFromParentViewController();
  virtual void willMoveToParentViewController(ViewController* parent) {}
  virtual void didMoveToParentViewController(ViewController* parent) {}
  // The nearest navigation / tab-bar controller above (or this one).
  std::shared_ptr<NavigationController> navigationController() const;
  std::shared_ptr<TabBarController> tabBarController() const;

  // --- Modal presentation
  bool presentViewController(const ViewControllerPtr& vc, bool animated, std::function<void()> completion = nullptr);
  // Dismisses what this page presents, or this page when it is presented; a child page answers
  // for its outermost container (what that presents, or the container when it is presented).
  bool dismissViewController(bool animated, std::function<void()> completion = nullptr);
  ViewControllerPtr presentedViewController() const { return presented_; }
  ViewControllerPtr presentingViewController() const { return presenting_.lock(); }
  ModalPresentationStyle modalPresentationStyle() const { return modalStyle_; }
  void setModalPresentationStyle(ModalPresentationStyle s) { modalStyle_ = s; }
  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }

  // --- Orientation and status bar
  virtual bool shouldAutorotate() const { return true; }
  virtual InterfaceOrientationMask supportedInterfaceOrientations() const {
    return InterfaceOrientationMask::Portrait;
  }
  // Rotation steps, sent to every page of a turning window (containers, children and presented
  // pages included) in this order: willRotate, (the window takes its new size and lays out),
  // willAnimateRotation, viewWillTransitionToSize, didRotate.
  virtual void willRotateToInterfaceOrientation(InterfaceOrientation to, double duration) {}
  virtual void willAnimateRotationToInterfaceOrientation(InterfaceOrientation to, double duration) {}
  virtual void viewWillTransitionToSize(gfx::Size size) {}
  virtual void didRotateFromInterfaceOrientation(InterfaceOrientation from) {}
  // The orientation of the window showing this page (Portrait when it is in none).
  InterfaceOrientation interfaceOrientation() const;
  virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
  virtual bool prefersStatusBarHidden() const { return false; }

  // The view's next responder is the controller; the controller's is the superview of its view.
  std::shared_ptr<Responder> nextResponder() const override;
  std::string description() const override;

  // Presentation slide duration.
  static constexpr double kPresentDuration = 0.3;

 private:
  friend class NavigationController;
  friend class TabBarController;

  void observeMemoryWarnings();
  ViewController* presentationHost();
  void finishPresent(const std::shared_ptr<ViewController>& vc, bool animated, const std::function<void()>& completion);
  void finishDismiss(const std::shared_ptr<ViewController>& vc, bool animated, const std::function<void()>& completion);

  ViewPtr view_;
  std::string title_;
  NavigationItem navigationItem_;
  TabBarItem tabBarItem_;
  std::weak_ptr<ViewController> parent_;
  std::vector<ViewControllerPtr> children_;
  AppearState appearState_ = AppearState::Disappeared;
  bool appearAnimated_ = false;
  std::vector<std::weak_ptr<ViewController>> transitionChildren_;
  bool observing_ = false;

  ViewControllerPtr presented_;
  std::weak_ptr<ViewController> presenting_;
  ModalPresentationStyle modalStyle_ = ModalPresentationStyle::FullScreen;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  // Where the presenting page's view was before a full-screen presentation took it out.
  std::weak_ptr<View> hiddenSuperview_;
  size_t hiddenIndex_ = 0;
};

// The root controller of a window: its view fills the window. Its appearance calls come now when
// the window is visible, else when the window becomes visible. The window keeps the controller.
void setRootViewController(Window& window, const ViewControllerPtr& vc);
ViewControllerPtr rootViewController(const Window& window);

// The interface orientation a device orientation asks for (Unknown for face up/down).
InterfaceOrientation interfaceOrientationForDevice(int64_t deviceOrientation);
// The current orientation of a window's interface.
InterfaceOrientation interfaceOrientation(const Window& window);
// Turns the window's interface to `to` when its deciding page (the top presented page, else the
// root page) should autorotate and supports it: the rotation steps are sent, the window's bounds
// swap between portrait and landscape sizes and it lays out; a key window's turn then posts
// UIApplicationDidChangeStatusBarOrientationNotification. False when nothing turned. Windows
// follow the device's orientation notifications through this.
bool rotateWindow(Window& window, InterfaceOrientation to, double duration = 0.3);

// Registers ViewController, NavigationController, TabBarController, Application, AlertView,
// AlertController and their views.
void registerUIKitControllerClasses(fnd::ClassRegistry& registry);

}  // namespace ui

#pragma once
// CMViewController: the base of the system's pages.
//
// Making a page: `auto page = CMViewController::create<MyPage>(args...)`. The constructor only
// gives fields their defaults; init() then runs the initialisation the pages rely on, in this
// order: a new UUID as the object tag, showNav on, bInit on, showTabBar off, observation of
// "ThemeChangeNotification" and of the status-bar frame change, initExtendedData(), and the INFO
// line "#>>>>>>>>>>>>>>>>>>+Init View Ctrl: <class>". A page whose initialisation has a body of
// its own overrides init() and calls the base first, so initExtendedData() has run when the
// body starts. A page made some other way (make_shared, the class registry) is initialised when
// its view is first loaded; init() runs once whatever calls it.
//
// Hooks a page fills in (an override calls the base first):
//   initExtendedData          once, at the end of init(): models, request objects, observers
//   loadUIData                at the end of viewDidLoad, again whenever a dropped view is rebuilt
//   loadToolView              after viewWillAppear, before every appearance
//   receiveLowMemoryWarning   on a memory warning while the view is loaded but in no window,
//                             just before the view is dropped (release references to subviews)
//   vcMsgThemeChange          on "ThemeChangeNotification": logs, then runs the theme callbacks;
//                             an override that skips the base stops the callbacks
//   vcStatusBarFrameChange    on "UIApplicationWillChangeStatusBarFrameNotification"
//   updateLayout              lays the view out now
//
// Theme callbacks: attachThemeChangeCallback(callback, identifier) calls the callback at once
// with an absent value (paint the current theme), keeps it under the identifier (replacing an
// earlier one of the same identifier) and calls it with the notification's user info
// ({"changeTo": "ThemeDarkBlack" | "ThemeLightPlain"}) on every theme change, in no defined
// order. The callbacks live as long as the page; capture `this` in them, never a shared pointer
// to the page (that would keep the page alive for ever).
//
// bInit reads true from init() until the main-queue turn after the first viewDidAppear, so it
// is true in loadUIData and viewWillAppear of the first appearance only.
//
// Orientation: portrait only, no autorotation. Motion events do nothing (a page reacting to a
// shake overrides motionEnded and canBecomeFirstResponder).
//
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// A navigation controller that holds back animated pushes while a transition runs: the page
// that finished appearing tells it with setForbidPush(false), which lets the next queued push run.
class CMForbidPushNavigation {
 public:
  virtual ~CMForbidPushNavigation() = default;
  virtual void setForbidPush(bool forbid) = 0;
};

class CMViewController : public ui::ViewController, public ui::NavigationControllerDelegate {
  FND_CLASS(CMViewController)

 public:
  using ThemeChangeCallback = std::function<void(const fnd::Value& userInfo)>;
  using ThemeChangeActions = std::map<std::string, ThemeChangeCallback>;

  // A new initialised page of class T (see above).
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto page = std::make_shared<T>(std::forward<Args>(args)...);
    page->init();
    return page;
  }

  CMViewController();
  ~CMViewController() override;

  // The initialisation (see above). Runs once; a later call does nothing.
  virtual void init();
  bool isInitialised() const { return initialised_; }

  // --- Hooks
  virtual void initExtendedData() {}
  virtual void loadUIData() {}
  virtual void loadToolView() {}
  virtual void receiveLowMemoryWarning() {}
  virtual void vcMsgThemeChange(const fnd::Notification& notification);
  virtual void vcStatusBarFrameChange(const fnd::Notification& notification) {}
  virtual void updateLayout();
  // The view is loaded and in a window.
  bool isVisible() const;

  // --- Theme callbacks
  void attachThemeChangeCallback(ThemeChangeCallback callback, const std::string& identifier);
  const ThemeChangeActions& themeChangeActions() const { return themeChangeActions_; }
  void setThemeChangeActions(ThemeChangeActions actions) { themeChangeActions_ = std::move(actions); }

  // --- Flags
  // The page wants the shared bottom tab bar placed on it (read by the loadToolView of the
  // trade, stock and lottery bases).
  bool showTabBar() const { return showTabBar_; }
  void setShowTabBar(bool on) { showTabBar_ = on; }
  // The page belongs to the live-video module (its tab bar is that module's own).
  bool isTovRa() const { return isTovRa_; }
  void setIsTovRa(bool on) { isTovRa_ = on; }
  // The tab-bar roots wrap the page in a navigation controller only when this is on.
  bool showNav() const { return showNav_; }
  void setShowNav(bool on) { showNav_ = on; }
  bool bInit() const { return bInit_; }
  void setBInit(bool on) { bInit_ = on; }

  // --- Orientation
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::Portrait;
  }
  bool shouldAutorotate() const override { return false; }
  virtual bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
    return orientation == ui::InterfaceOrientation::Portrait;
  }

  // --- Motion events: nothing by default.
  void motionBegan(int motion, const ui::Event* event) override {}
  void motionEnded(int motion, const ui::Event* event) override {}
  void motionCancelled(int motion, const ui::Event* event) override {}

  // --- Platform life cycle (overrides call the base first)
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void didReceiveMemoryWarning() override;

 private:
  bool initialised_ = false;
  bool showTabBar_ = false;
  bool isTovRa_ = false;
  bool showNav_ = true;
  bool bInit_ = true;
  ThemeChangeActions themeChangeActions_;
};

// Registers CMViewController and the base controllers and stand-ins of this library by name;
// pages made by name are initialised (init()) by their factory.
void registerCommonControllerClasses(fnd::ClassRegistry& registry);

}  // namespace yrk

/*
 * Runs a page's life: loading and dropping its view, its appearance calls, its place among parent
 * and child pages, modal presentation, and its role as a window's root. Each appearance change is
 * a begin and end pair over one state, and presentation, dismissal and root changes call that pair
 * around moving the views. Animated presentations and dismissals end in the completion of
 * View::animate, so the being-presented and being-dismissed flags refuse conflicting calls in
 * between. Parents own children and presenters own presented pages, while the links back are weak.
 */
#include "UIKit/ViewController.h"

#include <algorithm>

#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "UIKit/AlertController.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Base.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBarController.h"
#include "UIKit/Window.h"

namespace ui {

ViewController::ViewController() = default;

ViewController::~ViewController() {
  // Takes a raw pointer because shared_from_this() no longer works during destruction.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  for (auto& c : children_) c->parent_.reset();
}

// view_ is set before viewDidLoad() runs, so a call to view() from there returns at once. An
// override of loadView() must call setView() before it uses view(), or the two call each other
// without end.
const ViewPtr& ViewController::view() {
  if (!view_) {
    loadView();
    // Covers an override of loadView() that sets no view.
    if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
    viewDidLoad();
  }
  return view_;
}

// Needs a controller already owned by a shared_ptr, as shared_from_this() throws otherwise; so a
// constructor can't set a view.
void ViewController::setView(ViewPtr view) {
  if (view_ == view) return;
  if (view_) view_->setViewDelegate(nullptr);
  view_ = std::move(view);
  if (view_) {
    view_->setViewDelegate(std::static_pointer_cast<Responder>(shared_from_this()));
    observeMemoryWarnings();
  }
}

void ViewController::loadView() {
  auto v = std::make_shared<View>(Screen::main().bounds());
  v->setBackgroundColor(gfx::Color::white());
  setView(std::move(v));
}

void ViewController::observeMemoryWarnings() {
  // The flag is never cleared, so a view that is dropped and built again does not register a
  // second observer.
  if (observing_) return;
  observing_ = true;
  std::weak_ptr<ViewController> weak = std::static_pointer_cast<ViewController>(shared_from_this());
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), fnd::UIApplicationDidReceiveMemoryWarningNotification, nullptr,
      [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->didReceiveMemoryWarning();
      });
}

void ViewController::didReceiveMemoryWarning() {
  // The state test protects a page that has begun to appear but whose view is in no window yet, as
  // between beginAppearanceTransition and addSubview in presentViewController.
  if (!view_ || view_->window() || appearState_ != AppearState::Disappeared) return;
  viewWillUnload();
  // Keeps the view alive after setView(nullptr) so that it can still be taken out of its
  // superview.
  ViewPtr old = view_;
  setView(nullptr);
  old->removeFromSuperview();
  viewDidUnload();
}

void ViewController::setTitle(std::string title) {
  // Must come first, since the next statement moves the string away.
  navigationItem_.setTitle(title);
  title_ = std::move(title);
}

std::vector<ViewControllerPtr> ViewController::appearanceChildren() const {
  std::vector<ViewControllerPtr> out;
  // Reads view_ directly, here and for the children, so asking never loads a view.
  if (!view_) return out;
  for (auto& c : children_)
    if (c->view_ && c->view_->isDescendantOf(view_.get())) out.push_back(c);
  return out;
}

// A change can turn round midway: begin(true), begin(false), end() gives willAppear,
// willDisappear, didDisappear, with no didAppear.
void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
  if (isAppearing) {
    if (appearState_ == AppearState::Appearing || appearState_ == AppearState::Appeared) return;
    // Loads the view first, so viewDidLoad() comes before viewWillAppear().
    view();
    appearState_ = AppearState::Appearing;
  } else {
    if (appearState_ == AppearState::Disappearing || appearState_ == AppearState::Disappeared) return;
    appearState_ = AppearState::Disappearing;
  }
  appearAnimated_ = animated;
  auto self = shared_from_this();  // the callbacks may drop the last other reference
  if (isAppearing)
    viewWillAppear(animated);
  else
    viewWillDisappear(animated);
  // Remembers which children were told, so the end call reaches the same ones even if their views
  // have moved since. They are collected after the callback, so children it adds are included.
  transitionChildren_.clear();
  for (auto& c : appearanceChildren()) {
    transitionChildren_.push_back(c);
    c->beginAppearanceTransition(isAppearing, animated);
  }
}

void ViewController::endAppearanceTransition() {
  auto self = shared_from_this();
  if (appearState_ == AppearState::Appearing) {
    appearState_ = AppearState::Appeared;
    viewDidAppear(appearAnimated_);
  } else if (appearState_ == AppearState::Disappearing) {
    appearState_ = AppearState::Disappeared;
    viewDidDisappear(appearAnimated_);
  } else {
    return;
  }
  // Moved out before the loop, because a child's callback may begin a new transition here and
  // refill the list.
  auto children = std::move(transitionChildren_);
  transitionChildren_.clear();
  for (auto& w : children)
    if (auto c = w.lock()) c->endAppearanceTransition();
}

void ViewController::addChildViewController(const ViewControllerPtr& child) {
  if (!child || child.get() == this) return;
  if (child->parent_.lock().get() == this) return;
  // Leaving the old parent first keeps a page in one children_ list at a time.
  if (child->parent_.lock()) child->removeFromParentViewController();
  child->willMoveToParentViewController(this);
  children_.push_back(child);
  child->parent_ = std::static_pointer_cast<ViewController>(shared_from_this());
}

void ViewController::removeFromParentViewController() {
  auto parent = parent_.lock();
  if (!parent) return;
  // Erasing the list entry may drop the last other reference, and members are still used after it.
  auto self = std::static_pointer_cast<ViewController>(shared_from_this());
  auto& list = parent->children_;
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  parent_.reset();
  didMoveToParentViewController(nullptr);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
  for (auto p = parent_.lock(); p; p = p->parent_.lock())
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
  return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
  for (auto p = parent_.lock(); p; p = p->parent_.lock())
    if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
  return nullptr;
}

std::shared_ptr<Responder> ViewController::nextResponder() const {
  if (view_) {
    if (auto s = view_->superview()) return s;
  }
  return nullptr;
}

std::string ViewController::description() const {
  return "<" + std::string(className()) + ": \"" + title_ + "\">";
}

// --- Modal presentation

ViewController* ViewController::presentationHost() {
  // Climbs to the outermost container: a page in a navigation controller inside a tab-bar
  // controller presents through the tab-bar controller.
  ViewController* host = this;
  while (auto p = host->parent_.lock()) host = p.get();
  return host;
}

bool ViewController::presentViewController(const ViewControllerPtr& vc, bool animated,
                                           std::function<void()> completion) {
  ViewController* host = presentationHost();
  if (!vc || vc.get() == host || vc->presenting_.lock() || vc->parent_.lock()) {
    reportError("presentViewController: the page is already shown elsewhere");
    return false;
  }
  if (host->presented_ || host->beingPresented_ || host->beingDismissed_) {
    reportError("presentViewController: the presenting page is already presenting");
    return false;
  }
  std::shared_ptr<Window> window = host->view_ ? host->view_->window() : nullptr;
  if (!window) {
    reportError("presentViewController: the presenting page's view is not in a window");
    return false;
  }
  auto hostPtr = std::static_pointer_cast<ViewController>(host->shared_from_this());
  // The links and the flag are set before any callback runs, so a second presentation tried from
  // viewWillAppear() is refused.
  host->presented_ = vc;
  vc->presenting_ = hostPtr;
  vc->beingPresented_ = true;

  const gfx::Rect bounds = window->bounds();
  const ViewPtr& v = vc->view();
  bool fullScreen = vc->modalStyle_ == ModalPresentationStyle::FullScreen;
  if (fullScreen) host->beginAppearanceTransition(false, animated);
  vc->beginAppearanceTransition(true, animated);
  window->addSubview(v);
  if (!animated) {
    v->setFrame(bounds);
    hostPtr->finishPresent(vc, animated, completion);
    return true;
  }
  // Starts just below the window: for bounds of 320 by 480 at the origin, y goes from 480 to 0.
  v->setFrame({bounds.x(), bounds.maxY(), bounds.width(), bounds.height()});
  // The changes run before animate returns, so they may capture by reference. The completion can
  // run later and captures by value, which also keeps both pages alive until then.
  View::animate(kPresentDuration, [&] { v->setFrame(bounds); },
                [hostPtr, vc, completion](bool) { hostPtr->finishPresent(vc, true, completion); });
  return true;
}

void ViewController::finishPresent(const ViewControllerPtr& vc, bool, const std::function<void()>& completion) {
  if (vc->modalStyle_ == ModalPresentationStyle::FullScreen && view_) {
    if (auto sup = view_->superview()) {
      auto subs = sup->subviews();
      // Remembers the place among the siblings so that dismissal can put the view back at the same
      // depth.
      hiddenIndex_ = size_t(std::find(subs.begin(), subs.end(), view_) - subs.begin());
      hiddenSuperview_ = sup;
      view_->removeFromSuperview();
    }
    endAppearanceTransition();
  }
  vc->endAppearanceTransition();
  // Cleared before the completion runs, so the completion may dismiss the page at once;
  // dismissViewController refuses while this flag is set.
  vc->beingPresented_ = false;
  if (completion) completion();
}

bool ViewController::dismissViewController(bool animated, std::function<void()> completion) {
  ViewController* host = this;
  if (!presented_) {
    // A child page asks for its container, as it presents through it: what the container
    // presents goes, else the container itself when it is presented.
    ViewController* top = presentationHost();
    if (top->presented_) {
      host = top;
    } else {
      auto presenting = presenting_.lock();
      if (!presenting) presenting = top->presenting_.lock();
      if (!presenting) return false;
      host = presenting.get();
    }
  }
  ViewControllerPtr vc = host->presented_;
  if (!vc || vc->beingPresented_ || vc->beingDismissed_) {
    reportError("dismissViewController: a presentation is moving");
    return false;
  }
  // With A presenting B and B presenting C, dismissing from A first makes B remove C without
  // animation, then B itself goes.
  if (vc->presented_) vc->dismissViewController(false);  // pages above go first, at once
  auto hostPtr = std::static_pointer_cast<ViewController>(host->shared_from_this());
  vc->beingDismissed_ = true;
  bool fullScreen = vc->modalStyle_ == ModalPresentationStyle::FullScreen;
  vc->beginAppearanceTransition(false, animated);
  if (fullScreen) {
    // The page's view may have been dropped by a memory warning while it was covered: view()
    // builds it again before it goes back.
    if (auto sup = host->hiddenSuperview_.lock()) {
      const ViewPtr& hv = host->view();
      // The superview may have lost subviews meanwhile: a stored index of 2 with one subview left
      // becomes 1, the end of the list.
      sup->insertSubviewAtIndex(hv, std::min(host->hiddenIndex_, sup->subviewCount()));
      // The superview may have changed size while this view was out of it.
      hv->setFrame(sup->bounds());
    }
    host->hiddenSuperview_.reset();
    host->beginAppearanceTransition(true, animated);
    // Keeps the leaving page above the view just put back, so its slide stays visible.
    if (auto w = vc->view_ ? vc->view_->superview() : nullptr) w->bringSubviewToFront(vc->view_.get());
  }
  const ViewPtr& v = vc->view();
  // A page whose view is in no window has nothing to slide, so it finishes at once.
  if (!animated || !v->window()) {
    hostPtr->finishDismiss(vc, animated, completion);
    return true;
  }
  gfx::Rect f = v->frame();
  View::animate(kPresentDuration, [&] { v->setFrame({f.x(), f.maxY(), f.width(), f.height()}); },
                [hostPtr, vc, completion](bool) { hostPtr->finishDismiss(vc, true, completion); });
  return true;
}

void ViewController::finishDismiss(const ViewControllerPtr& vc, bool, const std::function<void()>& completion) {
  if (vc->view_) vc->view_->removeFromSuperview();
  vc->endAppearanceTransition();
  if (vc->modalStyle_ == ModalPresentationStyle::FullScreen) endAppearanceTransition();
  // All presentation state is cleared before the completion runs, so the completion can present
  // another page from the same host straight away.
  vc->beingDismissed_ = false;
  vc->presenting_.reset();
  presented_.reset();
  if (completion) completion();
}

// --- Window root

namespace {
constexpr char kRootKey[] = "ui.rootViewController";
}

void setRootViewController(Window& window, const ViewControllerPtr& vc) {
  auto old = rootViewController(window);
  if (old == vc) return;
  if (old) {
    // Stops a page that was still waiting for a hidden window from being shown later, after it has
    // been replaced.
    fnd::NotificationCenter::defaultCenter().removeObserver(old.get(), "UIWindowDidBecomeVisibleNotification");
    // For a page that never appeared, this pair does nothing and only its view is removed.
    old->beginAppearanceTransition(false, false);
    if (old->isViewLoaded()) old->view()->removeFromSuperview();
    old->endAppearanceTransition();
  }
  window.setAssociatedValue(kRootKey, vc ? fnd::Value(vc) : fnd::Value());
  if (!vc) return;
  const ViewPtr& v = vc->view();
  v->setFrame(window.bounds());
  v->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  window.addSubview(v);
  // The state test makes later visibility notifications harmless while the page is shown, as the
  // observer stays registered after the first one. The weak reference keeps the closure from
  // owning the page.
  auto show = [weak = std::weak_ptr<ViewController>(vc)] {
    if (auto c = weak.lock(); c && c->appearState() == ViewController::AppearState::Disappeared) {
      c->beginAppearanceTransition(true, false);
      c->endAppearanceTransition();
    }
  };
  if (!window.isHidden()) {
    show();
  } else {
    fnd::NotificationCenter::defaultCenter().addObserver(
        vc, "UIWindowDidBecomeVisibleNotification", window.sharedAs<fnd::Object>(),
        [show](const fnd::Notification&) { show(); });
  }
}

ViewControllerPtr rootViewController(const Window& window) {
  // Gives null when the stored object is not a ViewController.
  return std::dynamic_pointer_cast<ViewController>(window.associatedValue(kRootKey).object());
}

void registerUIKitControllerClasses(fnd::ClassRegistry& r) {
  // The second type names the base class. ViewController is added before the three classes that
  // name it as theirs.
  r.add<ViewController, Responder>();
  r.add<NavigationController, ViewController>();
  r.add<TabBarController, ViewController>();
  r.add<AlertController, ViewController>();
  r.add<Application, Responder>();
  r.add<AlertView>();
  r.add<BarButtonItem>();
  r.add<NavigationBar, View>();
  r.add<BarButtonView, View>();
  r.add<TabBar, View>();
  r.add<AlertPanelView, View>();
}

}  // namespace ui

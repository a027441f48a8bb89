/*
 * Slides a root page sideways to uncover a menu beneath it, by direct call or under a finger. The
 * gesture answers decide whether the pan may begin; handlePanProcess then moves both views and, on
 * release, hands over to the same two slide methods that direct calls use. They share state_,
 * which this code writes only in the slides' completions, so during a drag or slide it still holds
 * the last resting position.
 */
#include "SMSideMenuController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "UIKit/Application.h"
#include "UIKit/Layer.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"
#include "UIViewController+Util.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace sm_side_menu_detail {

// Runs `changes` with view animations off when `animated` is false, restoring the setting after.
void withAnimations(bool animated, const std::function<void()>& changes) {
  const bool was = ui::View::areAnimationsEnabled();
  // Restoring the saved value, not a plain true, leaves animations off for a caller that had
  // already switched them off.
  if (!animated) ui::View::setAnimationsEnabled(false);
  changes();
  if (!animated) ui::View::setAnimationsEnabled(was);
}

constexpr ui::AutoresizingMask kFlexibleSize =
    ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight;

}  // namespace sm_side_menu_detail

// ofsLeft_ comes from the screen and kScaleL, not from the container or scaleL_, so setScaleL does
// not change it. On a 375-point screen the closed menu lies at 304.999875 − 375 = −70.000125.
SMSideMenuController::SMSideMenuController(ui::ViewControllerPtr rootVC, ui::ViewControllerPtr leftVC)
    : ofsLeft_(ui::Screen::main().bounds().width() * kScaleL), leftVC_(std::move(leftVC)), rootVC_(std::move(rootVC)) {}

std::shared_ptr<SMSideMenuController> SMSideMenuController::initWithRootVC(ui::ViewControllerPtr rootVC,
                                                                           ui::ViewControllerPtr leftVC) {
  return create<SMSideMenuController>(std::move(rootVC), std::move(leftVC));
}

void SMSideMenuController::init() {
  if (isInitialised()) return;
  CMViewController::init();
  if (rootVC_) addChildViewController(rootVC_);
  if (leftVC_) addChildViewController(leftVC_);
}

void SMSideMenuController::viewDidLoad() {
  CMViewController::viewDidLoad();
  const auto& v = view();
  const gfx::Rect bounds = v->bounds();
  if (leftVC_) {
    const auto& left = leftVC_->view();
    left->setFrame(bounds);
    left->setAutoresizingMask(sm_side_menu_detail::kFlexibleSize);
    gfx::Rect f = left->frame();
    f.origin.x = ofsLeft_ - f.width();
    left->setFrame(f);
    // Subviews stack in the order they are added: the root page must follow the menu to cover it,
    // and the strip button comes last to catch taps.
    v->addSubview(left);
    leftVC_->didMoveToParentViewController(this);
  }
  if (rootVC_) {
    const auto& root = rootVC_->view();
    root->setAutoresizingMask(sm_side_menu_detail::kFlexibleSize);
    root->layer()->setShadowOffset({-4, -1});
    root->layer()->setShadowOpacity(0.2);
    root->setFrame(bounds);
    v->addSubview(root);
    rootVC_->didMoveToParentViewController(this);
  }
  btnShowRoot_ = std::make_shared<ui::Button>(
      gfx::Rect{scaleL_ * bounds.width(), 0, (1 - scaleL_) * bounds.width(), bounds.height()});
  btnShowRoot_->setBackgroundColor(gfx::Color::clear());
  btnShowRoot_->setEnabled(false);
  btnShowRoot_->setIdentifier("SMSideMenuStrip");
  // The container owns the button and the recogniser, so their handlers hold it weakly; strong
  // captures would form a cycle.
  std::weak_ptr<SMSideMenuController> weak = sharedAs<SMSideMenuController>();
  btnShowRoot_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->tapShowRoot();
      },
      ui::ControlEvents::TouchUpInside);
  v->addSubview(btnShowRoot_);

  panGsr_ = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto self = weak.lock()) self->handlePanProcess(static_cast<ui::PanGestureRecognizer&>(g));
  });
  panGsr_->setName("SMSideMenuPan");
  panGsr_->setDelegate(std::shared_ptr<ui::GestureRecognizerDelegate>(sharedAs<SMSideMenuController>(), this));
  ui::addGestureRecognizer(*v, panGsr_);
}

void SMSideMenuController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  // viewDidLoad put the menu's view in the tree; this takes it out before the closed container
  // appears, without loading a view just to remove it.
  if (!isShowLeftView() && leftVC_ && leftVC_->isViewLoaded()) leftVC_->view()->removeFromSuperview();
}

void SMSideMenuController::insertLeftView() {
  if (!leftVC_) return;
  const auto& left = leftVC_->view();
  // A view already in place keeps its frame, so a slide that follows a drag continues from where
  // the menu stands.
  if (left->superview() == view()) return;
  // Keep the closed position: a drag or slide moves it from there.
  gfx::Rect f = view()->bounds();
  f.origin.x = left->frame().origin.x;
  left->setFrame(f);
  view()->insertSubviewAtIndex(left, 0);
}

void SMSideMenuController::showLeftControllerDuration(bool animated, double duration) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kShowLeftOperation);
  const double width = view()->bounds().width();
  sm_side_menu_detail::withAnimations(animated, [&] {
    insertLeftView();
    ui::Application::sharedApplication().beginIgnoringInteractionEvents();
    std::weak_ptr<SMSideMenuController> weak = sharedAs<SMSideMenuController>();
    ui::View::animate(
        duration,
        [&] {
          if (rootVC_) {
            gfx::Rect f = rootVC_->view()->frame();
            f.origin.x = scaleL_ * width;
            rootVC_->view()->setFrame(f);
          }
          if (leftVC_) {
            const auto& left = leftVC_->view();
            left->setAlpha(1);
            gfx::Rect f = left->frame();
            f.origin.x = 0;
            left->setFrame(f);
          }
        },
        [weak](bool) {
          // Touches come back even when the container is gone.
          ui::Application::sharedApplication().endIgnoringInteractionEvents();
          auto self = weak.lock();
          if (!self) return;
          // The cast gives null for no menu or one without an introduction. The call comes at the
          // end of each opening, so showing it just once is up to the menu, and it runs before
          // state_ becomes 1.
          if (auto intro = std::dynamic_pointer_cast<SMSideMenuIntroducing>(self->leftVC_)) intro->showIndtroView();
          self->state_ = 1;
          if (self->btnShowRoot_) self->btnShowRoot_->setEnabled(true);
        });
  });
}

void SMSideMenuController::showRootControllerDuration(bool animated, double duration) {
  sm_side_menu_detail::withAnimations(animated, [&] {
    // The container sends these messages itself because the menu stays its child while the view
    // comes and goes. A drag released short of the threshold also ends here, so the menu can get
    // them without having fully opened.
    if (leftVC_) leftVC_->viewWillDisappear(animated);
    if (btnShowRoot_) btnShowRoot_->setEnabled(false);
    ui::Application::sharedApplication().beginIgnoringInteractionEvents();
    std::weak_ptr<SMSideMenuController> weak = sharedAs<SMSideMenuController>();
    ui::View::animate(
        duration,
        [&] {
          if (rootVC_) {
            gfx::Rect f = rootVC_->view()->frame();
            f.origin.x = 0;
            rootVC_->view()->setFrame(f);
          }
          if (leftVC_ && leftVC_->isViewLoaded()) {
            const auto& left = leftVC_->view();
            left->setAlpha(0.5);
            gfx::Rect f = left->frame();
            f.origin.x = ofsLeft_ - f.width();
            left->setFrame(f);
          }
        },
        [weak, animated](bool) {
          ui::Application::sharedApplication().endIgnoringInteractionEvents();
          auto self = weak.lock();
          if (!self) return;
          self->state_ = 0;
          if (self->leftVC_) {
            self->leftVC_->viewDidDisappear(animated);
            if (self->leftVC_->isViewLoaded()) self->leftVC_->view()->removeFromSuperview();
          }
        });
  });
}

double SMSideMenuController::settleDuration(double velocityX) {
  // The sign is dropped, so only speed counts: 2000 points per second gives 100 / 600 ≈ 0.167 s,
  // while 300 gives 100 / 90 ≈ 1.11 s, cut to 0.3.
  const double speed = std::fabs(0.3 * velocityX);
  if (speed == 0) return kSlideDuration;
  return std::min(100 / speed, kSlideDuration);
}

void SMSideMenuController::handlePanProcess(ui::PanGestureRecognizer& pan) {
  const auto& v = view();
  const gfx::Point t = pan.translationInView(v.get());
  const double width = v->bounds().width();
  switch (pan.state()) {
    case ui::GestureRecognizerState::Began:
      // Later steps are measured from here, so the translation built up before the pan began does
      // not make the root page jump.
      lastP_ = t;
      insertLeftView();
      break;
    case ui::GestureRecognizerState::Changed: {
      if (!rootVC_) {
        lastP_ = t;
        break;
      }
      const auto& root = rootVC_->view();
      gfx::Rect rf = root->frame();
      // lastP_ advances even while the clamp holds the page, so a reversed finger moves it at
      // once: from 304.999875, a step of −10 gives 294.999875. std::clamp needs its upper bound to
      // be at least 0, so scaleL_ must not be negative.
      rf.origin.x = std::clamp(rf.origin.x + (t.x - lastP_.x), 0.0, scaleL_ * width);
      root->setFrame(rf);
      lastP_ = t;
      if (leftVC_ && leftVC_->isViewLoaded()) {
        const auto& left = leftVC_->view();
        // alpha runs from 1 − scaleL_ with the root page home to 1 when open, and also drives the
        // menu's x. With W = 375 and the root page at 150, alpha is 220.000125 / 375 ≈ 0.587 and x
        // is −70.000125 + 0.587 × 70.000125 ≈ −28.9.
        const double alpha = (rf.origin.x + (1 - scaleL_) * width) / width;
        left->setAlpha(alpha);
        gfx::Rect lf = left->frame();
        const double closedX = ofsLeft_ - lf.width();
        lf.origin.x = std::max(std::min(closedX + alpha * (lf.width() - ofsLeft_), 0.0), closedX);
        left->setFrame(lf);
      }
      break;
    }
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled: {
      // A cancelled drag settles like a released one, so the pages do not stay part way.
      lastP_ = {0, 0};
      const double duration = settleDuration(pan.velocityInView(v.get()).x);
      const double rootX = rootVC_ ? rootVC_->view()->frame().origin.x : 0;
      // state_ still tells where the drag began. On a 375-point width the root page must pass
      // 93.75; without a root page rootX is 0, so the release closes.
      if (state_ == 0 && rootX > width * kOpenShare)
        showLeftControllerDuration(true, duration);
      else
        showRootControllerDuration(true, duration);
      break;
    }
    default:
      break;
  }
}

std::shared_ptr<SMSideMenuController> SMSideMenuController::ofAppWindow() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  return window ? std::dynamic_pointer_cast<SMSideMenuController>(ui::rootViewController(*window)) : nullptr;
}

ui::ViewPtr SMSideMenuController::appLeftView() {
  auto side = ofAppWindow();
  // The conditional yields a new shared_ptr whose life the reference extends, so the menu stays
  // alive while its view is read.
  const auto& left = side ? side->leftVC() : nullptr;
  return left && left->isViewLoaded() ? left->view() : nullptr;
}

bool SMSideMenuController::visiblePageAllowsSideGesture() {
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  return page && UIViewController_Util::enableSideGesture(*page);
}

std::optional<bool> SMSideMenuController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  if (&recognizer != panGsr_.get()) return enableGesture_;
  if (!visiblePageAllowsSideGesture()) return false;
  const auto& v = view();
  const gfx::Point t = panGsr_->translationInView(v.get());
  if (std::fabs(t.x) < std::fabs(t.y)) return false;
  // Where the finger came down: the recogniser only asks once the finger has moved.
  const double x = panGsr_->locationInView(v.get()).x - t.x;
  if (state_ == 0) {
    if (x > v->bounds().width() * kEdgeShare) return false;
  } else if (!btnShowRoot_ || x < btnShowRoot_->frame().origin.x) {
    return false;
  }
  return enableGesture_;
}

std::optional<bool> SMSideMenuController::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    ui::GestureRecognizer& recognizer, ui::GestureRecognizer&) {
  // The container's own drag is a pan too, so this answer never lets it run together with another
  // gesture.
  return !dynamic_cast<ui::PanGestureRecognizer*>(&recognizer) && enableGesture_;
}

std::optional<bool> SMSideMenuController::gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
    ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) {
  // True makes the other recogniser wait until the side drag has failed, so a page's own pan
  // cannot take the swipe first. Long presses need not wait.
  return &recognizer == panGsr_.get() && enableGesture_ && visiblePageAllowsSideGesture() &&
         !dynamic_cast<ui::LongPressGestureRecognizer*>(&other);
}

bool SMSideMenuController::shouldAutorotate() const {
  return rootVC_ ? rootVC_->shouldAutorotate() : CMViewController::shouldAutorotate();
}

ui::InterfaceOrientationMask SMSideMenuController::supportedInterfaceOrientations() const {
  return rootVC_ ? rootVC_->supportedInterfaceOrientations() : CMViewController::supportedInterfaceOrientations();
}

bool SMSideMenuController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
  // A root page of another type, or none, gets the base class's answer.
  if (auto root = std::dynamic_pointer_cast<CMViewController>(rootVC_))
    return root->shouldAutorotateToInterfaceOrientation(orientation);
  return CMViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

}  // namespace yrk

/*
 * Keeps a root page above a left and a right menu and uncovers a menu by moving the root page
 * sideways. The show methods set the showing flags, put the menu's view at the bottom and slide
 * the root page; going home takes the menus out again when the slide ends. A drag moves the root
 * page directly and keeps a direction, from which the release picks a resting place, and settleOn
 * then runs the matching show method without animation. Replacing the root page, or pushing a page
 * while the right menu shows, also ends with the way home. Code that changes the root page's x
 * must keep the showing flags in step, because gestures, rotation and release read them.
 */
#include "CMSideMenuController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Graphics/Path.h"
#include "UIKit/Animation.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Layer.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TabBarController.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Transaction.h"
#include "UIKit/View.h"
#include "UIViewController+Util.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace cm_side_menu_detail {

// Puts back the setting it found and does not simply turn animations on, so a caller that has
// already switched them off keeps them off after a nested call.
void withAnimations(bool animated, const std::function<void()>& changes) {
  const bool was = ui::View::areAnimationsEnabled();
  if (!animated) ui::View::setAnimationsEnabled(false);
  changes();
  if (!animated) ui::View::setAnimationsEnabled(was);
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

// A touch on a table cell's content or on a button belongs to the menu drag only.
bool isCellContentOrButton(const ui::View& view) {
  if (dynamic_cast<const ui::Button*>(&view)) return true;
  // Matches only the content view itself. A label lying deeper inside it has another superview and
  // is not caught here.
  auto cell = std::dynamic_pointer_cast<ui::TableViewCell>(view.superview());
  return cell && cell->contentView().get() == &view;
}

}  // namespace cm_side_menu_detail

// The two widths add up to the screen's width and are fixed at construction. If the share were
// 0.8, a 400 point screen would give a menu of 320 and a strip of 80 where the root page stays
// visible; the examples below use these numbers.
CMSideMenuController::CMSideMenuController(ui::ViewControllerPtr root)
    : menuDisplayedWidth_(cm_side_menu_detail::screenWidth() * kDisplayedShare),
      menuOverlyWidth_(cm_side_menu_detail::screenWidth() * (1 - kDisplayedShare)),
      root_(std::move(root)) {}

std::shared_ptr<CMSideMenuController> CMSideMenuController::initWithRootViewController(ui::ViewControllerPtr root) {
  return create<CMSideMenuController>(std::move(root));
}

std::shared_ptr<CMSideMenuController> CMSideMenuController::self() { return sharedAs<CMSideMenuController>(); }

std::shared_ptr<ui::GestureRecognizerDelegate> CMSideMenuController::gestureDelegate() {
  // The pointer shares ownership with the controller but points at its delegate side, so no second
  // owner with a count of its own comes into being.
  return std::shared_ptr<ui::GestureRecognizerDelegate>(self(), this);
}

void CMSideMenuController::setDelegate(const std::shared_ptr<CMSideMenuControllerDelegate>& d) {
  delegate_ = d;
  // The delegate's answer is asked once and kept. If it changes later, the delegate has to be set
  // again for this to notice.
  respondsToWillShow_ = d && d->answersWillShowViewController();
}

void CMSideMenuController::setLeftViewController(ui::ViewControllerPtr vc) {
  left_ = std::move(vc);
  // Clearing the menu clears this too, and showLeftController then returns before it touches the
  // missing controller.
  canShowLeft_ = left_ != nullptr;
}

void CMSideMenuController::setRightViewController(ui::ViewControllerPtr vc) {
  right_ = std::move(vc);
  canShowRight_ = right_ != nullptr;
}

void CMSideMenuController::loadUIData() {
  CMViewController::loadUIData();
  const auto& v = view();
  v->setFrame(ui::Screen::main().bounds());
  // The controller holds the recognisers and they hold these closures, so a strong pointer inside
  // would keep the controller alive for good.
  std::weak_ptr<CMSideMenuController> weak = self();
  panShowRoot_ = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto s = weak.lock()) s->panShowRoot(static_cast<ui::PanGestureRecognizer&>(g));
  });
  panShowRoot_->setName("CMSideMenuPanShowRoot");
  panShowRoot_->setDelegate(gestureDelegate());
  ui::addGestureRecognizer(*v, panShowRoot_);
  tapShowRoot_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto s = weak.lock()) s->tapShowRoot(static_cast<ui::TapGestureRecognizer&>(g));
  });
  tapShowRoot_->setName("CMSideMenuTapShowRoot");
  tapShowRoot_->setDelegate(gestureDelegate());
  // The tap stays off while no menu is open, and a show method turns it on when its slide has
  // ended.
  tapShowRoot_->setEnabled(false);
  ui::addGestureRecognizer(*v, tapShowRoot_);
  panShowMenu_ = std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto s = weak.lock()) s->panShowMenu(static_cast<ui::PanGestureRecognizer&>(g));
  });
  panShowMenu_->setName("CMSideMenuPanShowMenu");
  panShowMenu_->setDelegate(gestureDelegate());
  // Comes last because it hangs panShowMenu_ on the root page's view, so that recogniser must
  // already exist.
  installRootView();
}

// Does nothing until the container's view is loaded; a root page given earlier is then installed
// by loadUIData. The checks on parent and superview keep a page that is already in place from
// being added twice.
void CMSideMenuController::installRootView() {
  if (!root_ || !isViewLoaded()) return;
  if (root_->parentViewController().get() != this) addChildViewController(root_);
  const auto& rv = root_->view();
  if (rv->superview() != view()) {
    rv->setFrame(view()->bounds());
    view()->addSubview(rv);
  }
  root_->didMoveToParentViewController(this);
  if (panShowMenu_) ui::addGestureRecognizer(*rv, panShowMenu_);
}

double CMSideMenuController::rootX() const { return root_ ? root_->view()->frame().x() : 0; }

void CMSideMenuController::setRootX(double x) {
  if (!root_) return;
  gfx::Rect f = root_->view()->frame();
  f.origin.x = x;
  root_->view()->setFrame(f);
}

void CMSideMenuController::showShadow(bool on) {
  if (!root_) return;
  const auto& layer = root_->view()->layer();
  // Switching off only clears the opacity. That is why the rotation code can take an opacity other
  // than 0 as the sign that the shadow is in use.
  if (!on) {
    layer->setShadowOpacity(0);
    return;
  }
  layer->setShadowOpacity(shadowOpacity_);
  layer->setCornerRadius(rootCornerRadius_);
  layer->setShadowOffset(shadowOffset_);
  layer->setShadowRadius(rootShadowRadius_);
  gfx::Path path;
  // The path is a fixed copy of the present bounds, so it has to be set again whenever the
  // container changes size.
  path.addRect(view()->bounds());
  layer->setShadowPath(path);
}

void CMSideMenuController::placeMenuView(const ui::ViewControllerPtr& menu, double x) {
  const gfx::Rect bounds = view()->bounds();
  const auto& mv = menu->view();
  mv->setFrame({x, bounds.y(), cm_side_menu_detail::screenWidth(), bounds.height()});
  // Index 0 puts the menu below the root page. It is laid out at full screen width, and the root
  // page covers the part that is not meant to be seen.
  view()->insertSubviewAtIndex(mv, 0);
}

void CMSideMenuController::takeOutMenuView(const ui::ViewControllerPtr& menu) {
  // Asks whether the view is loaded before touching it, so that a menu that was never shown is not
  // loaded just to be removed.
  if (menu && menu->isViewLoaded() && menu->view()->superview()) menu->view()->removeFromSuperview();
}

void CMSideMenuController::tellWillShow(const ui::ViewControllerPtr& menu) {
  auto d = delegate();
  if (respondsToWillShow_ && d) d->menuControllerWillShowViewController(*this, *menu);
}

void CMSideMenuController::showLeftController(bool animated) {
  if (!canShowLeft_ || !root_) return;
  cm_side_menu_detail::withAnimations(animated, [&] {
    if (right_ && right_->isViewLoaded() && right_->view()->superview()) {
      takeOutMenuView(right_);
      showingRightView_ = false;
    }
    // The delegate hears of the menu before its view is placed, so it can still prepare the page.
    tellWillShow(left_);
    showingLeftView_ = true;
    showShadow(true);
    placeMenuView(left_, view()->bounds().x());
    // The menu is not made a child controller here, so it is told by hand that it is about to
    // appear.
    left_->viewWillAppear(animated);
    // With the page itself deaf to touches, a tap on its visible strip reaches the container's
    // recognisers and no button on the page.
    root_->view()->setUserInteractionEnabled(false);
    // With the menu at x 0 and 400 wide, this is 400 - (400 - 320) = 320, which leaves 80 points
    // of the root page in view.
    const double target = left_->view()->frame().maxX() - (cm_side_menu_detail::screenWidth() - menuDisplayedWidth_);
    std::weak_ptr<CMSideMenuController> weak = self();
    ui::View::animate(kSlideDuration, [&] { setRootX(target); }, [weak](bool) {
      // Only now does the root page rest beside the menu, so a tap during the slide does not send
      // it home.
      if (auto s = weak.lock(); s && s->tapShowRoot_) s->tapShowRoot_->setEnabled(true);
    });
  });
}

void CMSideMenuController::showRightController(bool animated) {
  if (!canShowRight_ || !root_) return;
  cm_side_menu_detail::withAnimations(animated, [&] {
    takeOutMenuView(left_);
    showingLeftView_ = false;
    tellWillShow(right_);
    showingRightView_ = true;
    showShadow(true);
    const gfx::Rect bounds = view()->bounds();
    // Lines up the menu's right edge with the container's. The x is 0 while the container is as
    // wide as the screen.
    placeMenuView(right_, bounds.x() + (bounds.width() - cm_side_menu_detail::screenWidth()));
    root_->view()->setUserInteractionEnabled(false);
    // For a root page 400 wide this is -(400 - 80) = -320, so its last 80 points stay visible at
    // the left.
    const double target = -(root_->view()->frame().width() - menuOverlyWidth_);
    std::weak_ptr<CMSideMenuController> weak = self();
    ui::View::animate(kSlideDuration, [&] { setRootX(target); }, [weak](bool) {
      if (auto s = weak.lock(); s && s->tapShowRoot_) s->tapShowRoot_->setEnabled(true);
    });
  });
}

void CMSideMenuController::showRootController(bool animated) {
  // Any container with a menu can go home (a right menu alone included); a call during the
  // slide home is dropped.
  if ((!canShowLeft_ && !canShowRight_) || slidingHome_ || !root_) return;
  slidingHome_ = true;
  cm_side_menu_detail::withAnimations(animated, [&] {
    // Touches are off for the whole way home. The completion below turns them on again, and until
    // then slidingHome_ drops further calls.
    view()->setUserInteractionEnabled(false);
    if (tapShowRoot_) tapShowRoot_->setEnabled(false);
    root_->view()->setUserInteractionEnabled(true);
    std::weak_ptr<CMSideMenuController> weak = self();
    ui::View::animate(kSlideDuration, [&] { setRootX(0); }, [weak](bool) {
      auto s = weak.lock();
      if (!s) return;
      // The menus leave only when the root page covers them; taken out earlier, they would vanish
      // in the middle of the slide. The showing flags therefore also stay set until this point.
      s->takeOutMenuView(s->left_);
      s->takeOutMenuView(s->right_);
      s->showingLeftView_ = false;
      s->showingRightView_ = false;
      s->showShadow(false);
      s->view()->setUserInteractionEnabled(true);
      s->slidingHome_ = false;
    });
  });
}

void CMSideMenuController::removeRootPage() {
  if (!root_) return;
  if (root_->isViewLoaded()) {
    // The recogniser belongs to the container and is used again on the next root page, so it is
    // taken off the old view first.
    if (panShowMenu_) ui::removeGestureRecognizer(*root_->view(), panShowMenu_.get());
    root_->view()->removeFromSuperview();
  }
  root_->removeFromParentViewController();
  root_ = nullptr;
}

void CMSideMenuController::setRootController(ui::ViewControllerPtr page, bool animated) {
  if (!page) {
    removeRootPage();
    return;
  }
  // The new page takes over the old one's frame, so the slide home begins where the old page
  // stood. The closure holds a plain this, which is why the animated path calls it only after the
  // weak pointer has been locked.
  auto swapIn = [this, page] {
    const gfx::Rect frame = root_ && isViewLoaded() ? root_->view()->frame() : gfx::Rect{};
    removeRootPage();
    root_ = page;
    if (isViewLoaded()) {
      installRootView();
      root_->view()->setFrame(frame);
    }
  };
  // Without an open left menu there is no slide to wait for, so the page is swapped at once.
  if (!showingLeftView_ || !root_ || !isViewLoaded()) {
    swapIn();
    if (isViewLoaded()) showRootController(animated);
    return;
  }
  ui::Application::sharedApplication().beginIgnoringInteractionEvents();
  std::weak_ptr<CMSideMenuController> weak = self();
  // The old page first leaves the screen to the right, the swap happens out of sight, and the new
  // page then slides in: x goes from 320 to 400 and back to 0.
  ui::View::animate(
      kReplaceDuration, [&] { setRootX(root_->view()->bounds().width()); },
      [weak, swapIn, animated](bool) {
        // Comes before the check for the container, because the matching begin has already run and
        // touches must return even if the container is gone.
        ui::Application::sharedApplication().endIgnoringInteractionEvents();
        auto s = weak.lock();
        if (!s) return;
        swapIn();
        s->showRootController(animated);
      });
}

void CMSideMenuController::pushViewController(ui::ViewControllerPtr page, bool animated) {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root_);
  if (!nav) {
    // With tabs as the root, the push goes to the selected tab. If no navigation controller is
    // found there, or the page is null, the call has no effect.
    if (auto tab = std::dynamic_pointer_cast<ui::TabBarController>(root_))
      nav = std::dynamic_pointer_cast<ui::NavigationController>(tab->selectedViewController());
  }
  if (!nav || !page) return;
  if (!showingRightView_ || !isViewLoaded()) {
    nav->pushViewController(page, animated);
    return;
  }
  // The picture of the container as it is covers the change beneath while the whole container
  // slides away to the left.
  const auto& v = view();
  auto cover = std::make_shared<ui::Layer>();
  cover->setFrame(v->bounds());
  cover->setContents(ui::renderToImage(*v, ui::Screen::main().scale()));
  v->layer()->addSublayer(cover);
  // Not animated, since the picture hides it; the movement the user sees is that of the whole
  // container.
  nav->pushViewController(page, false);
  // Places the root page just right of the visible area. With the container moved by -400 and the
  // page at 400, the page ends up at screen x 0.
  setRootX(root_->view()->frame().width());
  const gfx::AffineTransform before = v->transform();
  // The width on show: the screen's long side while the window is turned to landscape.
  const gfx::Rect screen = ui::Screen::main().bounds();
  const ui::InterfaceOrientation turned = interfaceOrientation();
  const bool landscape =
      turned == ui::InterfaceOrientation::LandscapeLeft || turned == ui::InterfaceOrientation::LandscapeRight;
  const double distance = landscape ? screen.height() : screen.width();
  std::weak_ptr<CMSideMenuController> weak = self();
  ui::View::animate(
      kPushSlideDuration, [&] { v->setTransform(before.translatedBy(-distance, 0)); },
      [weak, before, cover](bool) {
        // The cover is held by the closure itself, so it is removed whether or not the container
        // still exists.
        cover->removeFromSuperlayer();
        auto s = weak.lock();
        if (!s) return;
        // Moves the root page to 0 and then restores the transform. Together the two leave the
        // page where the slide ended, so nothing seems to move.
        s->showRootController(false);
        s->view()->setTransform(before);
      });
}

void CMSideMenuController::panBegan(ui::PanGestureRecognizer& pan, double originX) {
  showShadow(true);
  panOriginX_ = originX;
  panVelocity_ = {0, 0};
  // The direction is 1 for right and 0 for left. A finger without sideways speed counts as left
  // until the first move.
  panDirection_ = pan.velocityInView(view().get()).x > 0 ? 1 : 0;
}

void CMSideMenuController::panShowMenu(ui::PanGestureRecognizer& pan) {
  const auto& v = view();
  switch (pan.state()) {
    case ui::GestureRecognizerState::Began:
      // From the root page's x: with a menu shown the container's own x would make the root
      // page jump.
      panBegan(pan, rootX());
      break;
    case ui::GestureRecognizerState::Changed: {
      const gfx::Point vel = pan.velocityInView(v.get());
      // A negative product means that the finger has turned round. The two lines below then go by
      // the sideways speed, so this flip lasts only when that speed is exactly 0.
      if (vel.x * panVelocity_.x + vel.y * panVelocity_.y < 0) panDirection_ = panDirection_ ? 0 : 1;
      panVelocity_ = vel;
      if (vel.x < 0) panDirection_ = 0;
      if (vel.x > 0) panDirection_ = 1;
      // The translation counts from the start of the drag, so it is added to the x the page had
      // then: from 320, a drag of -100 gives 220.
      double x = pan.translationInView(v.get()).x + panOriginX_;
      const gfx::Rect bounds = v->bounds();
      if (x > 0 && !showingLeftView_) {
        // A menu is put in place only after enough distance or a quick flick. Before that the page
        // follows the finger, but the showing flags do not change.
        const bool past = x > triggerOffset_ || vel.x > kFlingSpeed;
        if (showingRightView_ && past) {
          showingRightView_ = false;
          panDirection_ = 1;
          takeOutMenuView(right_);
        }
        if (left_) {
          if (past) {
            showingLeftView_ = true;
            placeMenuView(left_, bounds.x());
          }
        } else {
          // There is no left menu to uncover, so the page is held at 0.
          x = 0;
        }
      } else if (x < 0 && !showingRightView_) {
        // The mirror of the branch above: dragging left past the offset takes out the left menu
        // and brings in the right one.
        const bool past = x < -triggerOffset_ || vel.x < -kFlingSpeed;
        if (showingLeftView_ && past) {
          showingLeftView_ = false;
          panDirection_ = 0;
          takeOutMenuView(left_);
        }
        if (right_) {
          if (past) {
            showingRightView_ = true;
            placeMenuView(right_, bounds.x() + (bounds.width() - cm_side_menu_detail::screenWidth()));
          }
        } else {
          x = 0;
        }
      }
      setRootX(x);
      break;
    }
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled:
      // No new touch may disturb the page on its way to rest. settleOn turns touches on again, as
      // does the early return when there is no root page.
      v->setUserInteractionEnabled(false);
      moveRootViewAnimation(pan);
      break;
    default:
      break;
  }
}

gfx::Rect CMSideMenuController::restoreRootView(ui::PanGestureRecognizer& pan) {
  const auto& v = view();
  const gfx::Point vel = pan.velocityInView(v.get());
  panVelocity_ = vel;
  gfx::Rect f = root_->view()->frame();
  const double moved = pan.translationInView(v.get()).x + panOriginX_;
  if (f.x() < 0) {
    // The page was resting at -320. With a trigger offset of 40 it turns for home once its x is
    // above -280, or on a quick flick to the right. The x judged is the one from before this move.
    panDirection_ = (f.x() > triggerOffset_ - menuDisplayedWidth_ || vel.x > kFlingSpeed) ? 1 : 0;
    // Stops at 0, so closing one menu cannot carry the page on to the other side.
    f.origin.x = std::min(moved, 0.0);
  } else {
    // The same rule for the left menu: below 320 - 40 = 280, or on a quick flick to the left, the
    // release goes home.
    panDirection_ = (f.x() < menuDisplayedWidth_ - triggerOffset_ || vel.x < -kFlingSpeed) ? 0 : 1;
    f.origin.x = std::max(moved, 0.0);
  }
  return f;
}

void CMSideMenuController::panShowRoot(ui::PanGestureRecognizer& pan) {
  if (!root_) return;
  switch (pan.state()) {
    case ui::GestureRecognizerState::Began:
      panBegan(pan, rootX());
      break;
    case ui::GestureRecognizerState::Changed:
      root_->view()->setFrame(restoreRootView(pan));
      break;
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled:
      view()->setUserInteractionEnabled(false);
      moveRootViewAnimation(pan);
      break;
    default:
      break;
  }
}

// Runs the ordinary show methods, so flags, shadow and menu views end up the same after a drag as
// after a call.
void CMSideMenuController::settleOn(Target target) {
  switch (target) {
    case Target::Left: showLeftController(false); break;
    case Target::Right: showRightController(false); break;
    case Target::Root: showRootController(false); break;
  }
  // The finished animation still holds the layer at its last value. It is removed only after the
  // frame has its final x; the other way round, the page would jump back to where it was let go.
  if (root_) root_->view()->layer()->removeAllAnimations();
  view()->setUserInteractionEnabled(true);
}

void CMSideMenuController::moveRootViewAnimation(ui::GestureRecognizer&) {
  if (!root_) {
    view()->setUserInteractionEnabled(true);
    return;
  }
  // A menu wins only if the last direction leads towards it and it is the one showing; otherwise
  // the page goes home.
  Target target = Target::Root;
  if (panDirection_ == 1 && showingLeftView_) target = Target::Left;
  if (panDirection_ == 0 && showingRightView_) target = Target::Right;
  const auto& layer = root_->view()->layer();
  const double width = root_->view()->frame().width();
  // The animated position is the layer's centre, not its left edge. For a width of 400 and a strip
  // of 80, home is 200, left is 200 + 320 = 520 and right is 80 - 200 = -120.
  double toX = width * 0.5;
  if (target == Target::Left) toX = width * 0.5 + (width - menuOverlyWidth_);
  if (target == Target::Right) toX = menuOverlyWidth_ - width * 0.5;
  const double span = width - menuOverlyWidth_;
  // The time shrinks with the way still to go: at x 80 of a span of 320 it is three quarters of
  // the full duration. At 320 or beyond it is 0 or less, which is handled below. A span of 0 would
  // divide by zero, so it counts as no time.
  const double duration = span > 0 ? menuSlideDuration_ * (span - rootX()) / span : 0;
  std::weak_ptr<CMSideMenuController> weak = self();
  auto finish = [weak, target] {
    if (auto s = weak.lock()) s->settleOn(target);
  };
  if (!(duration > 0)) {
    // Dragged to or past the resting place: nothing left to animate.
    finish();
    return;
  }
  const gfx::Point from = layer->position();
  auto move = std::make_shared<ui::KeyframeAnimation>("position");
  move->setValues({ui::LayerValue(from), ui::LayerValue(gfx::Point{toX, from.y})});
  move->setKeyTimes({0, 1});
  move->setTimingFunctions({ui::TimingFunction::named(ui::TimingFunction::Name::EaseIn)});
  move->setDuration(duration);
  // The animation does not change the layer's own position, so its last value has to be held until
  // settleOn sets the real frame.
  move->setFillMode(ui::FillMode::Forwards);
  move->setRemovedOnCompletion(false);
  ui::Transaction::begin();
  // The block has to be set before the animation is added, as it covers only animations added
  // after it within the transaction.
  ui::Transaction::setCompletionBlock(finish);
  layer->addAnimation(move, "position");
  ui::Transaction::commit();
}

void CMSideMenuController::tapShowRoot(ui::TapGestureRecognizer& tap) {
  if (tap.state() != ui::GestureRecognizerState::Ended) return;
  const double x = tap.locationInView(view().get()).x;
  // Only the strip of the root page beside the menu counts: x from 320 up with the left menu, x up
  // to 80 with the right one.
  if ((showingLeftView_ && x >= menuDisplayedWidth_) || (showingRightView_ && x <= menuOverlyWidth_)) {
    // Turned off at once, so a second tap during the slide is not taken.
    tap.setEnabled(false);
    showRootController(true);
  }
}

bool CMSideMenuController::visiblePageAllowsSideGesture() {
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  return page && UIViewController_Util::enableSideGesture(*page);
}

std::optional<bool> CMSideMenuController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  const auto& v = view();
  if (&recognizer == panShowMenu_.get()) {
    if (!visiblePageAllowsSideGesture()) return false;
    const gfx::Point t = panShowMenu_->translationInView(v.get());
    // A drag that is more vertical than sideways, or exactly diagonal, is left to the page, for
    // example for scrolling.
    if (!(std::fabs(t.x) > std::fabs(t.y))) return false;
    // Where the finger came down: the recogniser asks only once it has moved.
    const double startX = panShowMenu_->locationInView(v.get()).x - t.x;
    return startX <= v->bounds().width() * kEdgeShare && enableGesture_;
  }
  const bool menuShows = showingLeftView_ || showingRightView_;
  if (&recognizer == panShowRoot_.get()) {
    if (!root_ || !menuShows) return false;
    const gfx::Point t = panShowRoot_->translationInView(v.get());
    const gfx::Point start = panShowRoot_->locationInView(v.get()) - t;
    // The drag home has to start on the root page itself; one that starts on the menu is left to
    // the menu.
    return root_->view()->frame().contains(start);
  }
  if (&recognizer == tapShowRoot_.get()) {
    if (!root_ || !menuShows) return false;
    const double x = rootX();
    // The tap counts only when the page has come to rest at either side. On the left one point is
    // allowed for, so 319 passes as 320.
    return x <= -menuDisplayedWidth_ || x >= menuDisplayedWidth_ - 1;
  }
  return enableGesture_;
}

std::optional<bool> CMSideMenuController::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer,
                                                                              const ui::Touch& touch) {
  if (!panShowMenu_) return true;
  const double x = touch.locationInView(view().get()).x;
  // Touches on the strip are accepted before the delegate is asked, so the delegate cannot block
  // the way home.
  if ((showingLeftView_ && x >= menuDisplayedWidth_) || (showingRightView_ && x <= menuOverlyWidth_)) return true;
  auto touched = touch.view();
  if (auto d = delegate(); d && touched) {
    // The delegate's answer counts for the drag that opens a menu; the other recognisers get no.
    // If it gives no answer, the rule for cells and buttons below decides.
    if (auto answer = d->shouldReceiveTouchInSideMenuController(*this, *touched))
      return &recognizer == panShowMenu_.get() ? *answer : false;
  }
  if (touched && cm_side_menu_detail::isCellContentOrButton(*touched)) return &recognizer == panShowMenu_.get();
  return true;
}

std::optional<bool> CMSideMenuController::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    ui::GestureRecognizer& recognizer, ui::GestureRecognizer&) {
  // A pan does not share a touch with another recogniser, so the menu and a scrolling list do not
  // move at once. The tap may share it while gestures are enabled.
  return !dynamic_cast<ui::PanGestureRecognizer*>(&recognizer) && enableGesture_;
}

std::optional<bool> CMSideMenuController::gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
    ui::GestureRecognizer& recognizer, ui::GestureRecognizer& other) {
  auto otherView = other.view();
  // Makes a scroll view's own recognisers wait until the side drag has failed; otherwise the list
  // would take the touch first. A long press is exempt and need not wait.
  return dynamic_cast<ui::PanGestureRecognizer*>(&recognizer) && otherView &&
         std::dynamic_pointer_cast<ui::ScrollView>(otherView) && enableGesture_ && visiblePageAllowsSideGesture() &&
         !dynamic_cast<ui::LongPressGestureRecognizer*>(&other);
}

bool CMSideMenuController::shouldAutorotate() const {
  return root_ ? root_->shouldAutorotate() : CMViewController::shouldAutorotate();
}

bool CMSideMenuController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
  // Only a root page of this base class is asked; for another kind the container's own answer
  // applies.
  if (auto root = std::dynamic_pointer_cast<CMViewController>(root_))
    return root->shouldAutorotateToInterfaceOrientation(orientation);
  return CMViewController::shouldAutorotateToInterfaceOrientation(orientation);
}

void CMSideMenuController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) {
  CMViewController::willRotateToInterfaceOrientation(to, duration);
  if (!root_ || !root_->isViewLoaded()) return;
  using Mask = ui::AutoresizingMask;
  const auto& rv = root_->view();
  // While a menu is open, the page keeps its width and its distance to the edge where its strip
  // lies, so the strip survives the turn. With no menu open it grows with the container.
  if (showingLeftView_)
    rv->setAutoresizingMask(Mask::FlexibleLeftMargin);
  else if (showingRightView_)
    rv->setAutoresizingMask(Mask::FlexibleRightMargin);
  else
    rv->setAutoresizingMask(Mask::FlexibleWidth | Mask::FlexibleHeight);
}

void CMSideMenuController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) {
  CMViewController::didRotateFromInterfaceOrientation(from);
  if (!root_ || !root_->isViewLoaded()) return;
  const gfx::Rect bounds = view()->bounds();
  // Sets the resting place anew from the new width: at 700 the page goes to 620, and 80 points
  // stay visible.
  if (showingLeftView_)
    setRootX(bounds.width() - menuOverlyWidth_);
  else if (showingRightView_)
    setRootX(-(bounds.width() - menuOverlyWidth_));
  else
    setRootX(bounds.x());
  // Ends the special mask of the rotation, so that the page again resizes the way the container
  // does.
  root_->view()->setAutoresizingMask(view()->autoresizingMask());
  if (root_->view()->layer()->shadowOpacity() != 0) showShadow(true);
}

}  // namespace yrk

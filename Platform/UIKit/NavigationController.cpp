/*
 * Keeps a stack of pages and shows the top one together with a navigation bar. Push, pop and
 * setViewControllers work out the next stack and hand it to transition, which compares it with the
 * current one, swaps the views and sends the parent and appearance calls. During an animated slide
 * transitioning_ is set and further changes wait in queue_ until the completion clears the flag
 * and runs them. The view is built lazily: before that a change updates just the stack and its
 * parent links, and loadView catches up.
 */
#include "UIKit/NavigationController.h"

#include <algorithm>

#include "UIKit/Base.h"
#include "UIKit/Screen.h"

namespace ui {

namespace {
bool contains(const std::vector<ViewControllerPtr>& list, const ViewControllerPtr& vc) {
  return std::find(list.begin(), list.end(), vc) != list.end();
}
}  // namespace

NavigationController::NavigationController(const ViewControllerPtr& root) {
  if (root) stack_.push_back(root);
  // The root becomes a child when the controller is first used (no shared_from_this here).
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
  // Called for its side effect: loading the view creates bar_.
  view();
  return bar_;
}

void NavigationController::loadView() {
  auto v = std::make_shared<View>(Screen::main().bounds());
  v->setBackgroundColor(gfx::Color::white());
  bar_ = std::make_shared<NavigationBar>(gfx::Rect{0, 0, v->bounds().width(), NavigationBar::kHeight});
  bar_->setHidden(barHidden_);
  v->addSubview(bar_);
  // The controller holds the recogniser, so a strong pointer in its closure would form a cycle and
  // neither would be freed.
  std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
  edgePan_ = std::make_shared<ScreenEdgePanGestureRecognizer>([weak](GestureRecognizer& g) {
    if (g.state() != GestureRecognizerState::Ended) return;
    if (auto self = weak.lock()) self->handleInteractivePopGesture();
  });
  edgePan_->setEdges(RectEdge::Left);
  edgePan_->setEnabled(interactivePop_);
  addGestureRecognizer(*v, edgePan_);
  // The order matters: placeTop does nothing while view_ is null and inserts the page below bar_,
  // so both must exist by then. adoptStack runs before it so that the top page has its parent when
  // its view loads.
  setView(v);
  adoptStack();
  placeTop();
  updateBar();
}

// In a 320 by 568 view this gives {0, 64, 320, 504} with the bar and the full 568 height without
// it. The height stops at 0 if the view is shorter than the bar.
gfx::Rect NavigationController::contentFrame() const {
  gfx::Rect b = view_ ? view_->bounds() : Screen::main().bounds();
  double top = barHidden_ ? 0 : NavigationBar::kHeight;
  return {0, top, b.width(), std::max(0.0, b.height() - top)};
}

void NavigationController::placeTop() {
  auto top = topViewController();
  if (!top || !view_) return;
  const ViewPtr& v = top->view();
  // A view already in place is not inserted again, but its frame is still refreshed below.
  if (v->superview() != view_) view_->insertSubviewBelowSubview(v, bar_.get());
  v->setFrame(contentFrame());
  v->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
}

void NavigationController::setNavigationBarHidden(bool hidden) {
  barHidden_ = hidden;
  if (!bar_) return;
  bar_->setHidden(hidden);
  // isViewLoaded is asked first because view() would load the page just to resize it.
  if (auto top = topViewController(); top && top->isViewLoaded() && top->view()->superview() == view_)
    top->view()->setFrame(contentFrame());
}

void NavigationController::updateBar() {
  if (!bar_) return;
  auto top = topViewController();
  if (!top) {
    // An empty item clears whatever the last page left in the bar.
    bar_->showItems(NavigationItem{}, nullptr, nullptr);
    return;
  }
  const NavigationItem* below = stack_.size() > 1 ? &stack_[stack_.size() - 2]->navigationItem() : nullptr;
  std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
  bar_->showItems(top->navigationItem(), below, [weak] {
    if (auto nav = weak.lock()) nav->popViewController(true);
  });
}

void NavigationController::showItemsOf(const ViewController& page) {
  if (transitioning_ || topViewController().get() != &page) return;
  updateBar();
}

std::vector<ViewControllerPtr> NavigationController::appearanceChildren() const {
  auto top = topViewController();
  if (top && view_ && top->isViewLoaded() && top->view_->isDescendantOf(view_.get())) return {top};
  return {};
}

void NavigationController::viewWillAppear(bool) { placeTop(); }

ViewControllerPtr NavigationController::visibleViewController() const {
  auto top = topViewController();
  if (top && top->presentedViewController()) return top->presentedViewController();
  return top;
}

void NavigationController::runOrQueue(std::function<void()> op) {
  if (transitioning_)
    queue_.push_back(std::move(op));
  else
    op();
}

void NavigationController::runQueued() {
  while (!transitioning_ && !queue_.empty()) {
    // The operation leaves the queue before it runs, since it may add to queue_ itself. If it
    // starts an animated change the loop stops, and that change's completion calls runQueued again
    // for the rest.
    auto op = std::move(queue_.front());
    queue_.erase(queue_.begin());
    op();
  }
}

void NavigationController::pushViewController(const ViewControllerPtr& vc, bool animated) {
  if (!vc || vc.get() == this) {
    reportError("pushViewController: no page");
    return;
  }
  std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
  // The checks sit inside the operation because the stack may have changed by the time a queued
  // push runs. The same page pushed twice during a slide is thus accepted once and then reported.
  runOrQueue([weak, vc, animated] {
    auto self = weak.lock();
    if (!self) return;
    if (contains(self->stack_, vc) || (vc->parentViewController() && vc->parentViewController() != self)) {
      reportError("pushViewController: the page is already in a stack");
      return;
    }
    auto next = self->stack_;
    next.push_back(vc);
    self->transition(std::move(next), animated, true);
  });
}

ViewControllerPtr NavigationController::popViewController(bool animated) {
  if (transitioning_) {
    std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
    // Calls this method again when its turn comes, so the page is chosen from the stack of that
    // moment: two pops queued on A B C remove C, then B.
    queue_.push_back([weak, animated] {
      if (auto self = weak.lock()) self->popViewController(animated);
    });
    return nullptr;
  }
  if (stack_.size() < 2) return nullptr;
  auto popped = stack_.back();
  auto next = stack_;
  next.pop_back();
  transition(std::move(next), animated, false);
  return popped;
}

std::vector<ViewControllerPtr> NavigationController::popToViewController(const ViewControllerPtr& vc, bool animated) {
  if (transitioning_) {
    std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
    queue_.push_back([weak, vc, animated] {
      if (auto self = weak.lock()) self->popToViewController(vc, animated);
    });
    return {};
  }
  auto it = std::find(stack_.begin(), stack_.end(), vc);
  if (it == stack_.end()) {
    reportError("popToViewController: the page is not in the stack");
    return {};
  }
  // In A B C D, popping to B returns C D and leaves A B; popping to D gives an empty range and
  // starts no transition.
  std::vector<ViewControllerPtr> popped(it + 1, stack_.end());
  if (popped.empty()) return {};
  transition(std::vector<ViewControllerPtr>(stack_.begin(), it + 1), animated, false);
  return popped;
}

std::vector<ViewControllerPtr> NavigationController::popToRootViewController(bool animated) {
  if (stack_.empty()) return {};
  return popToViewController(stack_.front(), animated);
}

void NavigationController::setViewControllers(std::vector<ViewControllerPtr> vcs, bool animated) {
  vcs.erase(std::remove(vcs.begin(), vcs.end(), nullptr), vcs.end());
  std::weak_ptr<NavigationController> weak = sharedAs<NavigationController>();
  runOrQueue([weak, vcs = std::move(vcs), animated]() mutable {
    if (auto self = weak.lock()) {
      // The change counts as forward when the new top is not yet in the stack: from A B, setting A
      // C slides like a push and setting A like a pop. An empty list counts as forward. This is
      // worked out before vcs is moved away.
      bool forward = !contains(self->stack_, vcs.empty() ? nullptr : vcs.back());
      self->transition(std::move(vcs), animated, forward);
    }
  });
}

void NavigationController::setInteractivePopGestureEnabled(bool on) {
  interactivePop_ = on;
  if (edgePan_) edgePan_->setEnabled(on);
}

bool NavigationController::handleInteractivePopGesture() {
  // A swipe during a slide is dropped here, whereas a tap on the back button then is queued.
  if (!interactivePop_ || stack_.size() < 2 || transitioning_) return false;
  return popViewController(true) != nullptr;
}

// Gives a parent to pages that entered the stack through the constructor. Pages that already have
// this parent are skipped, so repeated calls send no duplicate notifications.
void NavigationController::adoptStack() {
  for (auto& vc : stack_)
    if (vc->parentViewController().get() != this) {
      addChildViewController(vc);
      vc->didMoveToParentViewController(this);
    }
}

void NavigationController::transition(std::vector<ViewControllerPtr> next, bool animated, bool forward) {
  // Keeps the controller alive through the callbacks below and, captured in finish, until the
  // slide has ended.
  auto self = sharedAs<NavigationController>();
  adoptStack();
  ViewControllerPtr oldTop = topViewController();
  ViewControllerPtr newTop = next.empty() ? nullptr : next.back();
  std::vector<ViewControllerPtr> removed, added;
  // Both lists are built before stack_ is replaced: going from A B C to A D removes B and C and
  // adds D.
  for (auto& vc : stack_)
    if (!contains(next, vc)) removed.push_back(vc);
  for (auto& vc : next)
    if (!contains(stack_, vc)) added.push_back(vc);
  for (auto& vc : added) addChildViewController(vc);
  for (auto& vc : removed) vc->willMoveToParentViewController(nullptr);
  // Replaced before any appearance or delegate call, so topViewController() already returns the
  // new top inside them.
  stack_ = std::move(next);

  // The second half of the parent changes begun above, held back until the views have been
  // swapped.
  auto membership = [self, removed, added] {
    for (auto& vc : removed) vc->removeFromParentViewController();
    for (auto& vc : added) vc->didMoveToParentViewController(self.get());
  };
  // Nothing has to move when no view is loaded or the top stays the same, as when A B C becomes A
  // C.
  if (!isViewLoaded() || oldTop == newTop) {
    updateBar();
    membership();
    return;
  }
  const bool shown = appearState() == AppearState::Appeared;
  // Off screen the views are swapped at once, whatever animated says, and the delegate is not
  // told.
  if (!shown) {
    if (oldTop && oldTop->isViewLoaded()) oldTop->view()->removeFromSuperview();
    placeTop();
    updateBar();
    membership();
    // The stack is coming on screen (a page pushes another from its viewWillAppear): the page
    // it replaced leaves again, and the new top appears with the stack, as the top it now is.
    if (appearState() == AppearState::Appearing) {
      if (oldTop && oldTop->appearState() == AppearState::Appearing) {
        oldTop->beginAppearanceTransition(false, false);
        oldTop->endAppearanceTransition();
      }
      if (newTop && newTop->isViewLoaded() && newTop->view()->superview() == view_) {
        newTop->beginAppearanceTransition(true, appearAnimated_);
        transitionChildren_.push_back(newTop);
      }
    }
    return;
  }

  const gfx::Rect frame = contentFrame();
  // Loading the new page here puts its viewDidLoad ahead of the old page's disappearance call.
  ViewPtr newView = newTop ? newTop->view() : nullptr;
  ViewPtr oldView = oldTop && oldTop->isViewLoaded() ? oldTop->view() : nullptr;
  if (newView) {
    newView->setFrame(frame);
    // A pushed view goes directly under the bar and so covers the old page. On a pop it goes under
    // the old page, which uncovers it while sliding away; if the old view is not in place, the bar
    // serves as the reference instead.
    if (forward || !oldView || oldView->superview() != view_)
      view_->insertSubviewBelowSubview(newView, bar_.get());
    else
      view_->insertSubviewBelowSubview(newView, oldView.get());
  }
  if (oldTop) oldTop->beginAppearanceTransition(false, animated);
  if (newTop) newTop->beginAppearanceTransition(true, animated);
  if (delegate_ && newTop) delegate_->willShowViewController(*this, *newTop, animated);
  updateBar();

  // Frames are computed afresh because the bar may have been hidden or shown during the slide. The
  // old view also gets its normal frame back, as the slide left it shifted sideways.
  auto finish = [self, oldTop, newTop, oldView, newView, animated, membership](bool) {
    if (oldView && oldView != newView) {
      oldView->removeFromSuperview();
      oldView->setFrame(self->contentFrame());
    }
    if (newView) newView->setFrame(self->contentFrame());
    if (oldTop) oldTop->endAppearanceTransition();
    if (newTop) newTop->endAppearanceTransition();
    membership();
    if (self->delegate_ && newTop) self->delegate_->didShowViewController(*self, *newTop, animated);
    // Cleared after the delegate call, so in an animated change whatever the callbacks above
    // request is queued and then starts from a settled stack.
    self->transitioning_ = false;
    self->runQueued();
  };
  if (!animated) {
    finish(true);
    return;
  }
  transitioning_ = true;
  const double w = frame.width();
  // With a width of 320, a push moves the new view from 320 to 0 and the old one from 0 to -96; a
  // pop moves the new view from -96 to 0 and the old one from 0 to 320.
  if (newView) newView->setFrame({forward ? w : -w * 0.3, frame.y(), frame.width(), frame.height()});
  // This block captures locals by reference and so must run before transition returns; finish
  // holds copies because it is needed after the slide.
  View::animate(kPushDuration, [&] {
    if (newView) newView->setFrame(frame);
    if (oldView) oldView->setFrame({forward ? -w * 0.3 : w, frame.y(), frame.width(), frame.height()});
  }, finish);
}

}  // namespace ui

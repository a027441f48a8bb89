/*
 * Keeps a list of child pages and shows the view of the selected one above a tab bar. pages_ and
 * selected_ are the truth; placeSelected and refreshBar copy them into the view tree and the bar,
 * and do nothing until loadView has built those. Taps come back from the bar through userSelected,
 * which asks the delegate and then uses the same setSelectedIndex as code does.
 */
#include "UIKit/TabBarController.h"

#include <algorithm>

#include "UIKit/Base.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"

namespace ui {

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
  // Asking for the view makes loadView run if it has not yet, and that creates bar_.
  view();
  return bar_;
}

void TabBarController::loadView() {
  auto v = std::make_shared<View>(Screen::main().bounds());
  v->setBackgroundColor(gfx::Color::white());
  const gfx::Rect b = v->bounds();
  bar_ = std::make_shared<TabBar>(gfx::Rect{0, b.height() - TabBar::kHeight, b.width(), TabBar::kHeight});
  // The controller owns the bar and the bar owns this callback, so a strong pointer here would
  // keep both alive for ever.
  std::weak_ptr<TabBarController> weak = sharedAs<TabBarController>();
  bar_->setOnSelect([weak](int64_t i) {
    if (auto self = weak.lock()) self->userSelected(i);
  });
  v->addSubview(bar_);
  setView(v);
  // Pages set before the view was loaded reach the bar and the screen only here; both calls need
  // bar_ and view_ in place.
  refreshBar();
  placeSelected();
}

void TabBarController::refreshBar() {
  if (!bar_) return;
  std::vector<TabBarItem> items;
  for (auto& p : pages_) {
    TabBarItem item = p->tabBarItem();
    if (item.title.empty()) item.title = p->title();
    items.push_back(std::move(item));
  }
  bar_->setItems(std::move(items));
  // Comes after setItems, which may have moved the bar's own selection to fit the new items.
  bar_->setSelectedIndex(selected_);
}

void TabBarController::placeSelected() {
  auto sel = selectedViewController();
  if (!sel || !view_) return;
  // Loads the page's view on first use, so a page that has never been selected is not loaded from
  // here.
  const ViewPtr& v = sel->view();
  const gfx::Rect b = view_->bounds();
  v->setFrame({0, 0, b.width(), std::max(0.0, b.height() - TabBar::kHeight)});
  v->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  // Below the bar, so the bar stays on top; a view already in place is not inserted again.
  if (v->superview() != view_) view_->insertSubviewBelowSubview(v, bar_.get());
}

std::vector<ViewControllerPtr> TabBarController::appearanceChildren() const {
  auto sel = selectedViewController();
  // Just the selected page counts, and only once its view really hangs under this controller's
  // view.
  if (sel && view_ && sel->isViewLoaded() && sel->view_->isDescendantOf(view_.get())) return {sel};
  return {};
}

void TabBarController::viewWillAppear(bool) { placeSelected(); }

ViewControllerPtr TabBarController::selectedViewController() const {
  return selected_ >= 0 && selected_ < int64_t(pages_.size()) ? pages_[size_t(selected_)] : nullptr;
}

void TabBarController::setViewControllers(std::vector<ViewControllerPtr> vcs) {
  vcs.erase(std::remove(vcs.begin(), vcs.end(), nullptr), vcs.end());
  const bool shown = appearState() == AppearState::Appeared;
  auto oldSel = selectedViewController();
  // The index is kept, not the page: with index 0, going from A, B to B, A selects B and counts as
  // a switch.
  int64_t next = vcs.empty() ? -1 : (selected_ >= 0 && selected_ < int64_t(vcs.size()) ? selected_ : 0);
  auto newSel = next >= 0 ? vcs[size_t(next)] : nullptr;
  const bool switching = shown && oldSel != newSel;
  if (switching && oldSel) oldSel->beginAppearanceTransition(false, false);
  for (auto& p : pages_)
    if (std::find(vcs.begin(), vcs.end(), p) == vcs.end()) {
      p->willMoveToParentViewController(nullptr);
      if (p->isViewLoaded() && view_ && p->view()->superview() == view_) p->view()->removeFromSuperview();
      p->removeFromParentViewController();
    }
  std::vector<ViewControllerPtr> added;
  for (auto& p : vcs)
    if (p->parentViewController().get() != this) {
      addChildViewController(p);
      added.push_back(p);
    }
  // The old page may still be a child at another index; its view has to go all the same.
  if (oldSel && oldSel != newSel && oldSel->isViewLoaded() && view_ && oldSel->view()->superview() == view_)
    oldSel->view()->removeFromSuperview();
  pages_ = std::move(vcs);
  selected_ = next;
  placeSelected();
  refreshBar();
  if (switching && newSel) newSel->beginAppearanceTransition(true, false);
  if (switching && oldSel) oldSel->endAppearanceTransition();
  if (switching && newSel) newSel->endAppearanceTransition();
  for (auto& p : added) p->didMoveToParentViewController(this);
}

void TabBarController::setSelectedIndex(int64_t index) {
  if (index < 0 || index >= int64_t(pages_.size())) {
    reportError("setSelectedIndex: index out of range");
    return;
  }
  if (index == selected_) return;
  const bool shown = appearState() == AppearState::Appeared;
  auto oldSel = selectedViewController();
  auto newSel = pages_[size_t(index)];
  // Both "will" calls come before the views change and both "did" calls after, so the old page
  // hears the first while its view is still in place.
  if (shown && oldSel) oldSel->beginAppearanceTransition(false, false);
  if (shown) newSel->beginAppearanceTransition(true, false);
  if (oldSel && oldSel->isViewLoaded() && view_ && oldSel->view()->superview() == view_)
    oldSel->view()->removeFromSuperview();
  selected_ = index;
  placeSelected();
  if (bar_) bar_->setSelectedIndex(selected_);
  if (shown && oldSel) oldSel->endAppearanceTransition();
  if (shown) newSel->endAppearanceTransition();
}

void TabBarController::setSelectedViewController(const ViewControllerPtr& vc) {
  auto it = std::find(pages_.begin(), pages_.end(), vc);
  if (it != pages_.end()) setSelectedIndex(int64_t(it - pages_.begin()));
}

void TabBarController::userSelected(int64_t index) {
  if (index < 0 || index >= int64_t(pages_.size())) return;
  // Holding the page here keeps it alive through the delegate calls, even if the delegate replaces
  // the pages.
  auto vc = pages_[size_t(index)];
  if (delegate_ && !delegate_->shouldSelectViewController(*this, *vc)) return;
  if (index == selected_) {
    if (auto nav = std::dynamic_pointer_cast<NavigationController>(vc)) nav->popToRootViewController(true);
  } else {
    setSelectedIndex(index);
  }
  if (delegate_) delegate_->didSelectViewController(*this, *vc);
}

}  // namespace ui

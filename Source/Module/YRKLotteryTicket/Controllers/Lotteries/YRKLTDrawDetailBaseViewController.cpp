/*
 * Puts a back and a share button on the navigation bar and answers their presses: one pops the
 * page, the other toggles the share panel over the window. The panel's owner, share_, is built at
 * the first share press and dropped at a memory warning. Code that uses it therefore checks for
 * null first.
 */
#include "YRKLTDrawDetailBaseViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Graphics/Font.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKLTUIUtil.h"

namespace yrk {

void YRKLTDrawDetailBaseViewController::addNavigationButtons(const std::string& shareIdentifier) {
  // The handlers hold the page weakly: the page owns the buttons through its navigation item, so a
  // strong capture would keep both alive.
  std::weak_ptr<YRKLTDrawDetailBaseViewController> weak = sharedAs<YRKLTDrawDetailBaseViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  }));
  shareButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 46, 30});
  shareButton_->setTitle("分享", ui::ControlState::Normal);
  shareButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  shareButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  shareButton_->setTag(kShareButtonTag);
  shareButton_->setIdentifier(shareIdentifier);
  shareButton_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto self = weak.lock()) self->barButtonAction(c);
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(shareButton_));
}

void YRKLTDrawDetailBaseViewController::presentInOwnNavigation(const std::shared_ptr<ui::ViewController>& page) {
  if (!page) return;
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::ViewController& from = navigationController() ? static_cast<ui::ViewController&>(*navigationController()) : *this;
  from.presentViewController(nav, true);
}

void YRKLTDrawDetailBaseViewController::backAction() {
  if (auto nav = navigationController()) nav->popViewController(true);
}

void YRKLTDrawDetailBaseViewController::barButtonAction(ui::Control& button) {
  if (button.tag() != kShareButtonTag) return;
  auto window = view()->window();
  // A page that is not in a window has nothing to put the panel over.
  if (!window) return;
  if (!share_) share_ = YRKLTScreenShare::create([] { return std::string(kShareText); }, "LotteryWebServer");
  share_->toggle(*window);
}

void YRKLTDrawDetailBaseViewController::handleTouch() {
  if (share_) share_->hide();
}

void YRKLTDrawDetailBaseViewController::onMain(std::function<void()> work) {
  // The main thread runs the work directly, since a sync onto its own queue would deadlock.
  if (fnd::Thread::isMainThread())
    work();
  else
    fnd::DispatchQueue::mainQueue().sync(work);
}

void YRKLTDrawDetailBaseViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  if (share_) {
    share_->hide();
    // The panel's superview holds it too, so dropping share_ alone would leave it there.
    if (auto panel = share_->shareView()) panel->removeFromSuperview();
    share_.reset();
  }
  UIViewController_HUD::destroyHUD(*this);
}

}  // namespace yrk

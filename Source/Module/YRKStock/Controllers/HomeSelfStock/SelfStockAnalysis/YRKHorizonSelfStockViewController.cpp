#include "YRKHorizonSelfStockViewController.h"

#include <numbers>

#include "CMNavigationController.h"
#include "CMPopView.h"
#include "UIKit/Application.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"
#include "YRKSelfStockAnalysisViewController.h"

namespace yrk {

namespace YRKHorizonSelfStockViewController_detail {

// Whether `page` is the delegate `nav` calls: the application's navigation controller keeps the
// outside delegate apart (selfDelegate), delegate() names the controller itself.
bool isDelegateOf(const ui::NavigationController& nav, const ui::NavigationControllerDelegate* page) {
  if (auto cm = dynamic_cast<const CMNavigationController*>(&nav)) return cm->selfDelegate() == page;
  return nav.delegate() == page;
}

}  // namespace YRKHorizonSelfStockViewController_detail

YRKHorizonSelfStockViewController::~YRKHorizonSelfStockViewController() {
  if (menu_) menu_->setDelegate(nullptr);
  // The navigation controller keeps its delegate as a plain pointer: it must not outlive the page.
  if (auto nav = delegatedNav_.lock(); nav && YRKHorizonSelfStockViewController_detail::isDelegateOf(*nav, this))
    nav->setDelegate(nullptr);
}

void YRKHorizonSelfStockViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  isPortraitState_ = false;
  curSelectIndex_ = 0;
  pushAnimation_ = std::make_shared<CustomPushAnimation>();
  pushAnimation_->setType(1);
  titleArray_ = {"自选行情", "自选DDE", "自选资金流", "编辑自选"};
  setFirstCellText(titleArray_.front());
}

void YRKHorizonSelfStockViewController::loadUIData() {
  YRKCommonStockListViewController::loadUIData();
  const gfx::Rect screen = ui::Screen::main().bounds();
  rotateView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, screen.width(), screen.height()});
  view()->addSubview(rotateView_);
}

void YRKHorizonSelfStockViewController::viewWillAppear(bool animated) {
  // The self list as it is now; the list page asks its quotes.
  setCodeList(YRKSelfStockAnalysisViewController::selfStockCodes());
  YRKCommonStockListViewController::viewWillAppear(animated);
  // The status bar's orientation (the key window's interface), not the way the device is held: a
  // page pushed over one that did not turn is shown in portrait, and keeps its bar to go back by.
  const auto key = ui::WindowRegistry::shared().keyWindow();
  const ui::InterfaceOrientation orientation = key ? ui::interfaceOrientation(*key) : ui::InterfaceOrientation::Portrait;
  isPortraitState_ = orientation == ui::InterfaceOrientation::Portrait;
  if (!isPortraitState_ && rotateView_) {
    // Status-bar orientation 4 turns the screenshot view back a quarter turn, every other one on.
    const double angle = static_cast<int64_t>(orientation) == 4 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    rotateView_->setTransform(gfx::AffineTransform::rotation(angle));
  }
  if (rotateView_) view()->sendSubviewToBack(rotateView_.get());
}

void YRKHorizonSelfStockViewController::viewDidAppear(bool animated) {
  YRKCommonStockListViewController::viewDidAppear(animated);
  auto nav = navigationController();
  if (!nav) return;
  if (!isPortraitState_) {
    nav->setDelegate(this);
    delegatedNav_ = nav;
    nav->setNavigationBarHidden(true);
  } else {
    nav->setNavigationBarHidden(false);
  }
}

void YRKHorizonSelfStockViewController::viewDidDisappear(bool animated) {
  YRKCommonStockListViewController::viewDidDisappear(animated);
  if (auto nav = delegatedNav_.lock(); nav && YRKHorizonSelfStockViewController_detail::isDelegateOf(*nav, this))
    nav->setDelegate(nullptr);
  delegatedNav_.reset();
  if (rotateView_) {
    rotateView_->setTransform(gfx::AffineTransform::identity());
    gfx::Rect frame = rotateView_->frame();
    rotateView_->setFrame({0, 0, frame.width(), frame.height()});
  }
}

void YRKHorizonSelfStockViewController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) {
  YRKCommonStockListViewController::willRotateToInterfaceOrientation(to, duration);
  if (!rotateView_) return;
  if (to == ui::InterfaceOrientation::Portrait) {
    const gfx::Rect frame = rotateView_->frame();
    rotateView_->setFrame({0, 0, frame.width(), frame.height()});
    const auto windows = ui::WindowRegistry::shared().windows();
    if (!windows.empty() && windows.front())
      rotateView_->setImage(ui::renderToImage(*windows.front(), ui::Screen::main().scale()));
    view()->bringSubviewToFront(rotateView_.get());
    ui::View::setAnimationsEnabled(false);
  } else if (to == ui::InterfaceOrientation::LandscapeLeft || to == ui::InterfaceOrientation::LandscapeRight) {
    view()->sendSubviewToBack(rotateView_.get());
  }
}

void YRKHorizonSelfStockViewController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) {
  YRKCommonStockListViewController::didRotateFromInterfaceOrientation(from);
  if (from != ui::InterfaceOrientation::LandscapeLeft && from != ui::InterfaceOrientation::LandscapeRight) return;
  auto nav = navigationController();
  // Animations come back first: the page's own pop transition is one.
  ui::View::setAnimationsEnabled(true);
  if (nav) popWithOwnTransition(*nav);
  ui::Application::sharedApplication().setStatusBarHidden(false);
  if (nav) nav->setNavigationBarHidden(false);
}

// The platform's navigation controller only slides; the page turns itself over to the page below
// (the transition it answers for a pop) and then leaves the stack without a second movement.
void YRKHorizonSelfStockViewController::popWithOwnTransition(ui::NavigationController& nav) {
  const auto& stack = nav.viewControllers();
  auto animation = animationControllerForOperation(kOperationPop);
  ui::ViewPtr container = view()->superview();
  if (!animation || stack.size() < 2 || stack.back().get() != this || !container) {
    nav.popViewController(true);
    return;
  }
  auto context = std::make_shared<CustomTransitionContext>();
  context->containerView = container;
  context->fromView = view();
  context->toView = stack[stack.size() - 2]->view();
  context->toView->setFrame(view()->frame());
  std::weak_ptr<ui::NavigationController> weakNav = nav.sharedAs<ui::NavigationController>();
  context->completeTransition = [weakNav](bool) {
    if (auto n = weakNav.lock()) n->popViewController(false);
  };
  animation->animateTransition(context);
}

void YRKHorizonSelfStockViewController::handleRootCellPressed(CMMatrixCellView& cell) {
  if (menu_) menu_->setDelegate(nullptr);
  menu_ = std::make_shared<CMPopView>(gfx::Rect{}, this, 80, 30.0f, titleArray_,
                                      std::static_pointer_cast<ui::View>(cell.shared_from_this()));
  menu_->show();
}

bool YRKHorizonSelfStockViewController::popViewCellItemAtIndex(CMPopView& popView, int index) {
  if (index != 3) return false;
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 100, 80, 30});
  label->setText("编辑自选");
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(12));
  label->setTextColor(gfx::Color::fromRGB(160, 167, 185));
  label->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("21242B"));
  popView.addSubview(label);
  return true;
}

void YRKHorizonSelfStockViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  if (index < 0 || size_t(index) >= titleArray_.size()) return;
  curSelectIndex_ = index;
  if (auto first = firstColumn()) first->setColumnTitle(titleArray_[size_t(index)]);
  if (auto table = stockList()) table->refreshView();
}

}  // namespace yrk

#include "YRKHorizonSelfStockViewController.h"

#include <numbers>

#include "CMPopView.h"
#include "UIKit/Application.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"
#include "YRKSelfStockAnalysisViewController.h"

namespace yrk {

YRKHorizonSelfStockViewController::~YRKHorizonSelfStockViewController() {
  if (menu_) menu_->setDelegate(nullptr);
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
  const ui::DeviceOrientation orientation = ui::Screen::main().orientation();
  isPortraitState_ = orientation == ui::DeviceOrientation::Portrait;
  if (!isPortraitState_ && rotateView_) {
    const double angle = orientation == ui::DeviceOrientation::LandscapeRight ? -std::numbers::pi / 2 : std::numbers::pi / 2;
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
    nav->setNavigationBarHidden(true);
  } else {
    nav->setNavigationBarHidden(false);
  }
}

void YRKHorizonSelfStockViewController::viewDidDisappear(bool animated) {
  YRKCommonStockListViewController::viewDidDisappear(animated);
  if (auto nav = navigationController(); nav && nav->delegate() == this) nav->setDelegate(nullptr);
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
  if (nav) nav->popViewController(true);
  ui::View::setAnimationsEnabled(true);
  ui::Application::sharedApplication().setStatusBarHidden(false);
  if (nav) nav->setNavigationBarHidden(false);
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

#include "YRKLTPushViewController.h"

#include "UIKit/Label.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk {

void YRKLTPushViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("推送");
}

void YRKLTPushViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  auto line = std::make_shared<ui::Label>(gfx::Rect{20, 40, view()->bounds().width() - 40, 60});
  line->setText("中奖信息与开奖信息的推送设置将在此显示");
  line->setNumberOfLines(0);
  line->setTextAlignment(gfx::TextAlignment::Center);
  line->setTextColor(gfx::Color::fromRGB(128, 128, 128));
  view()->addSubview(line);
}

}  // namespace yrk

#include "YRKStockPageEntry.h"

#include <mutex>

#include "CMMatrixCellView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKStockPageEntry_detail {
YRKTrendManager::ContainerMaker& containerMaker() {
  static YRKTrendManager::ContainerMaker maker;
  return maker;
}
}  // namespace YRKStockPageEntry_detail

std::shared_ptr<YRKTrendContainerInterface> YRKTrendManager::trendForMinuteFrom(int32_t source) {
  if (const auto& maker = YRKStockPageEntry_detail::containerMaker()) return maker(source);
  return CMViewController::create<YRKTrendContainerViewControllerStandIn>(source);
}

void YRKTrendManager::setContainerMaker(ContainerMaker maker) {
  YRKStockPageEntry_detail::containerMaker() = std::move(maker);
}

void YRKTrendContainerViewControllerStandIn::resetWithStockListCurrentCode(
    const std::vector<std::shared_ptr<YRKStockListItem>>& items, const std::string& code) {
  int64_t at = -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->code() == code) {
      at = int64_t(i);
      break;
    }
  if (at < 0) return;
  stockList_ = items;
  currentCode_ = code;
  currentIndex_ = at;
  setTitle(items[size_t(at)]->name());
  if (navigationController()) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(std::dynamic_pointer_cast<ui::ViewController>(shared_from_this()), true);
}

void YRKTrendContainerViewControllerStandIn::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto label = std::make_shared<ui::Label>(view()->bounds());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(matrixThemeColor(12));
  label->setText(currentCode_.empty() ? std::string("个股页") : "个股页 " + currentCode_);
  view()->addSubview(label);
}

}  // namespace yrk

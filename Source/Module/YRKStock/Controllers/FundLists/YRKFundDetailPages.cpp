#include "YRKFundDetailPages.h"

#include "FundListItem+Tools.h"
#include "UIKit/Label.h"

namespace yrk {

namespace YRKFundDetailPages_detail {

YRKFundDetailPages::Maker& maker() {
  static YRKFundDetailPages::Maker m;
  return m;
}

}  // namespace YRKFundDetailPages_detail

void YRKFundDetailPageStandIn::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto label = std::make_shared<ui::Label>(gfx::Rect{16, 80, view()->bounds().size.width - 32, 24});
  label->setText(openFund_ ? YRKOpenFundListItemTools::getNameString(*openFund_) : std::string());
  view()->addSubview(label);
}

void YRKFundDetailPages::setMaker(Maker maker) { YRKFundDetailPages_detail::maker() = std::move(maker); }

std::shared_ptr<ui::ViewController> YRKFundDetailPages::make(bool moneyFund, std::shared_ptr<YRKOpenFundListItem> fund,
                                                             std::vector<std::shared_ptr<YRKOpenFundListItem>> list) {
  if (const auto& m = YRKFundDetailPages_detail::maker()) return m(moneyFund, std::move(fund), std::move(list));
  auto page = CMViewController::create<YRKFundDetailPageStandIn>(moneyFund ? kMoneyFundPage : kOpenFundPage);
  page->setTitle(fund ? YRKOpenFundListItemTools::getNameString(*fund) : std::string());
  page->setOpenFund(std::move(fund));
  page->setOpenFundList(std::move(list));
  return page;
}

}  // namespace yrk

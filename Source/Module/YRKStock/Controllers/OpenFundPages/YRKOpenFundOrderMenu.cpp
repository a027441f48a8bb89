#include "YRKOpenFundOrderMenu.h"

namespace yrk {

namespace YRKOpenFundOrderMenu_detail {

YRKOpenFundOrderMenu::Maker& maker() {
  static YRKOpenFundOrderMenu::Maker m;
  return m;
}

}  // namespace YRKOpenFundOrderMenu_detail

void YRKOpenFundOrderMenu::setMaker(Maker maker) { YRKOpenFundOrderMenu_detail::maker() = std::move(maker); }

std::shared_ptr<YRKOpenFundOrderMenu> YRKOpenFundOrderMenu::make(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner) {
  if (const auto& m = YRKOpenFundOrderMenu_detail::maker())
    if (auto menu = m(owner)) return menu;
  return std::make_shared<YRKOpenFundOrderMenuStandIn>(std::move(owner));
}

void YRKOpenFundOrderMenuStandIn::showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) {
  shown_ = true;
  senders_.push_back(sender);
  auto owner = owner_.lock();
  codes_.push_back(owner ? owner->getCodeString() : std::string());
}

}  // namespace yrk

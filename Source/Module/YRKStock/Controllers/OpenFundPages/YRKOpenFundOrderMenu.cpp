/*
 * Keeps the installed maker in a function-local static, built on first use, so setMaker can run at
 * any point of start-up; replacing it affects only later make calls.
 */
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
  if (const auto& m = YRKOpenFundOrderMenu_detail::maker()) return m(std::move(owner));
  return nullptr;
}

}  // namespace yrk

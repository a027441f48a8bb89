#include "CMPopViewObject.h"

#include <optional>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Font.h"
#include "ShellArtwork.h"
#include "TradeAccountModels.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace CMPopViewObject_detail {

bool among(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t s : set)
    if (s == v) return true;
  return false;
}

const std::vector<std::string> kMarginTitles = {"普通买入", "融资买入", "买券还券", "撤单", "普通卖出", "融券卖出", "卖券还款"};
const std::vector<std::string> kMarginImages = {"buy_46",     "buy_margin_46",  "buy_margin-1_46", "remove_46_w",
                                                "sell_46",    "sell_margin_46", "sell_margin-1_46"};
const int32_t kMarginTypes[] = {3, 5, 8, 10, 4, 6, 7};

void switchToTradeTab() {
  if (auto shell = YRKProjectContext::sharedInstance().shell()) shell->switchTabBarViewCtrlWithIndex(3);
}

}  // namespace CMPopViewObject_detail

namespace PVD = CMPopViewObject_detail;

// ---- The menu

CMPopViewObject::~CMPopViewObject() {
  if (loginAlert_) {
    loginAlert_->setDelegate(nullptr);
    if (loginAlert_->isVisible()) loginAlert_->dismissWithClickedButtonIndex(0, false);
  }
}

std::vector<std::string> CMPopViewObject::menuTitles() const {
  if (isOpenFund_) return {"快买", "快卖", "持仓"};
  if (isMaruqeenMore_) {
    if (PVD::among(marketType_, {1, 2}) && PVD::among(stockType_, {1, 16}))
      return {"分享", "预警", "小澄诊股", "添至桌面", "换肤"};
    return {"分享", "预警", "添至桌面", "换肤"};
  }
  const auto login = CMPopViewJumpHandle::currentLogin();
  if (login.loggedIn && login.loginType == 1) return PVD::kMarginTitles;
  return {};
}

void CMPopViewObject::showPopMenuWithSender(ui::View& sender) {
  if (isOpenFund_) {
    showPopover(sender, {80, 40}, 3, 1, menuTitles(), {"buy_46", "sell_46", "hold_46_w"}, true);
    return;
  }
  if (isMaruqeenMore_) {
    auto titles = menuTitles();
    std::vector<std::string> images = {"share_46_w", "warn_46_w", "achengzhengu_46_w", "to-desktop_46_w", "skin_46_w"};
    if (titles.size() == 4) images.erase(images.begin() + 2);
    const int64_t rows = static_cast<int64_t>(titles.size());
    showPopover(sender, {90, 40}, rows, 1, std::move(titles), std::move(images), false);
    return;
  }
  // The trade button.
  if (!PVD::among(marketType_, {1, 2, 15}) && stockType_ != 10) return;
  const bool tradable = PVD::among(stockType_, {1, 16, 10}) ||
                        (PVD::among(marketType_, {1, 2}) && PVD::among(stockType_, {2, 11, 27, 28, 29}));
  if (!tradable) {
    PVD::switchToTradeTab();
    return;
  }
  const auto login = CMPopViewJumpHandle::currentLogin();
  if (login.loggedIn && login.loginType == 1) {
    showPopover(sender, {100.5, 40}, 4, 2, PVD::kMarginTitles, PVD::kMarginImages, false);
    return;
  }
  if (delegate_) delegate_->willUseFastTrade();
}

void CMPopViewObject::showPopover(ui::View& sender, gfx::Size cell, int64_t rows, int64_t columns,
                                  std::vector<std::string> titles, std::vector<std::string> images, bool below) {
  // The fund menu opens below its button in the visible page's window, the others above it in
  // the visible page's view.
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  std::shared_ptr<ui::View> relative = page ? page->view() : nullptr;
  if (below && relative) relative = relative->window();
  if (!relative) return;
  auto parent = sender.superview();
  gfx::Point anchor{sender.frame().origin.x + sender.frame().size.width / 2,
                    sender.frame().origin.y + (below ? sender.frame().size.height : 0)};
  if (parent) anchor = parent->convertPointToView(anchor, relative.get());
  popover_ = std::make_shared<YRKPopoverView>(cell, gfx::Size{15, 10}, anchor, relative, rows, columns);
  popover_->titles = std::move(titles);
  for (const auto& name : images) popover_->images.push_back(ShellArtwork::image(name));
  popover_->cellStyle = 1;
  popover_->delegate = this;
  YRKPopoverView_Theme::setTheme(*popover_);
  popover_->titleFont = gfx::Font::systemFont(13);
  popover_->direction = below ? 1 : 0;
  popover_->show();
}

void CMPopViewObject::popViewDidSelectRowAtIndex(YRKPopoverView&, int index) { selectIndex(index); }

void CMPopViewObject::selectIndex(int index) {
  if (isMaruqeenMore_) {
    if (delegate_) delegate_->popViewClick(*this, index);
    return;
  }
  const std::string code = delegate_ ? delegate_->getCodeString() : std::string();
  const auto login = CMPopViewJumpHandle::currentLogin();
  // Only an ordinary account of the affiliated broker itself trades funds from this menu,
  // whatever else is logged in (the outside channels included).
  if (isOpenFund_ && (!login.loggedIn || !login.affiliated || login.loginType != 0)) {
    if (loginAlert_) loginAlert_->setDelegate(nullptr);
    loginAlert_ = std::make_shared<ui::AlertView>("提示信息", "该快捷交易仅支持衡远证券普通交易账户", this, "取消",
                                                  std::vector<std::string>{"登陆"});
    loginAlert_->setTag(index);
    loginAlert_->show();
    return;
  }
  int32_t type = -1;
  if (login.loggedIn && login.loginType == 1) {
    if (index >= 0 && index < 7) type = PVD::kMarginTypes[index];
  } else if (isOpenFund_) {
    DLDataManagement::sharedInstance().setTradeCode(code.size() > 2 ? code.substr(2) : std::string());
    if (index == 0) type = 0;
    else if (index == 1) type = 1;
    else if (index == 2) type = 11;
  }
  if (type >= 0) CMPopViewJumpHandle::jumpToQuickTrade(type, code, isOpenFund_);
}

void CMPopViewObject::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (index != 1) return;
  auto& data = DLDataManagement::sharedInstance();
  if (alert.tag() == 0) data.setWtfastType("110144");
  else if (alert.tag() == 1) data.setWtfastType("110145");
  const std::string code = delegate_ ? delegate_->getCodeString() : std::string();
  data.setWtfastCode(code.size() > 2 ? code.substr(2) : std::string());
  // The trade module opens the wanted page after the broker's login from the stored values.
  YRKProjectContext_TradeRedirectFunc::doTradeLoginForTarnbyAccount();
}

CMOpenFundOrderMenu::CMOpenFundOrderMenu(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner)
    : owner_(std::move(owner)), menu_(std::make_shared<CMPopViewObject>()) {
  menu_->setIsOpenFund(true);
  menu_->setDelegate(this);
}

CMOpenFundOrderMenu::~CMOpenFundOrderMenu() { menu_->setDelegate(nullptr); }

void CMOpenFundOrderMenu::showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) {
  if (sender) menu_->showPopMenuWithSender(*sender);
}

std::string CMOpenFundOrderMenu::getCodeString() {
  auto owner = owner_.lock();
  return owner ? owner->getCodeString() : std::string();
}

}  // namespace yrk

#include "CMPopViewJumpHandle.h"

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "TradeAccountModels.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace CMPopViewJumpHandle_detail {

std::optional<CMPopViewJumpHandle::Login>& loginForTests() {
  static std::optional<CMPopViewJumpHandle::Login> login;
  return login;
}

std::function<bool()>& specialCheck() {
  static std::function<bool()> check;
  return check;
}

CMPopViewJumpHandle::PageMaker& pageMaker() {
  static CMPopViewJumpHandle::PageMaker maker;
  return maker;
}

// The page from the class registry with the values set through its registered properties (of
// its class and of its bases).
std::shared_ptr<ui::ViewController> registeredPage(const QuickTradeTarget& target) {
  auto& registry = fnd::ClassRegistry::shared();
  auto page = std::dynamic_pointer_cast<ui::ViewController>(registry.create(target.page));
  if (!page) return nullptr;
  for (std::string cls = target.page; !cls.empty() && cls != "NSObject"; cls = registry.superclassOf(cls))
    for (const auto& property : registry.propertiesOf(cls)) {
      const fnd::Value value = target.properties.get(fnd::Value(property.name));
      if (value && property.setter) property.setter(*page, value);
    }
  if (auto base = std::dynamic_pointer_cast<CMViewController>(page)) base->init();
  return page;
}

std::function<bool()>& affiliatedCheck() {
  static std::function<bool()> check;
  return check;
}

void switchToTradeTab() {
  if (auto shell = YRKProjectContext::sharedInstance().shell()) shell->switchTabBarViewCtrlWithIndex(3);
}

// The trade tab at its root, where the user logs in: when the trade tab is on screen already (a
// stock page opened from it), a switch would leave the user where they are.
void showTradeTabRoot() {
  auto& context = YRKProjectContext::sharedInstance();
  auto shell = context.shell();
  if (!shell) return;
  auto nav = context.currentNavigationViewControler();
  if (nav && nav == std::dynamic_pointer_cast<ui::NavigationController>(shell->tradeTabController())) {
    nav->popToRootViewController(false);
    return;
  }
  shell->switchTabBarViewCtrlWithIndex(3);
}

}  // namespace CMPopViewJumpHandle_detail

namespace JHD = CMPopViewJumpHandle_detail;

void CMPopViewJumpHandle::setLoginForTests(std::optional<Login> login) { JHD::loginForTests() = login; }

void CMPopViewJumpHandle::setSpecialAccountCheck(std::function<bool()> check) { JHD::specialCheck() = std::move(check); }

void CMPopViewJumpHandle::setPageMaker(PageMaker maker) { JHD::pageMaker() = std::move(maker); }

void CMPopViewJumpHandle::setAffiliatedAccountCheck(std::function<bool()> check) {
  JHD::affiliatedCheck() = std::move(check);
}

CMPopViewJumpHandle::Login CMPopViewJumpHandle::currentLogin() {
  Login login;
  if (JHD::loginForTests()) {
    login = *JHD::loginForTests();
  } else if (auto* data = DLDataManagement::sharedIfCreated()) {
    // No data management yet: nobody has logged in to trade (and asking must not start one).
    auto& trade = data->yrkTradeDataManagement();
    login.loggedIn = trade.isTradeLogined();
    if (auto info = trade.tradeLoginInfo()) login.loginType = info->currentLoginType();
  }
  if (login.loggedIn && !login.special && JHD::specialCheck()) login.special = JHD::specialCheck()();
  if (login.loggedIn && !login.affiliated && JHD::affiliatedCheck()) login.affiliated = JHD::affiliatedCheck()();
  // The affiliated broker is one of the special accounts.
  if (login.affiliated) login.special = true;
  return login;
}

QuickTradeTarget CMPopViewJumpHandle::pageForQuickTrade(int32_t type, const std::string& c, const Login& login,
                                                        bool isOpenFund) {
  QuickTradeTarget t;
  auto page = [&](const char* name, fnd::Value properties) {
    t.page = name;
    t.properties = std::move(properties);
  };
  using fnd::Value;
  const int32_t L = login.loginType;
  switch (type) {
    case 0:
      if (L == 3) page("WTHKTradeEntrustController", Value::dictionary({{"stockCode", c}, {"entrustDirection", 0}, {"isFromQuickTrade", true}}));
      else if (L == 1) {
        page("WTMarginEntrustBuyController", Value::dictionary({{"busSellType", 0}, {"stockCode", c}}));
        t.marginQuickType = 1;
      } else if (login.special) {
        if (isOpenFund) page("FundEntrustSG", Value::dictionary({{"stockCode", c}}));
        else {
          page("QVEntrustBuyController", Value::dictionary({{"busSellType", 0}, {"stockCode", c}}));
          t.operation = 1350;
        }
      } else page("WTEntrustBuyController", Value::dictionary({{"stockCode", c}}));
      break;
    case 1:
      if (L == 3) page("WTHKTradeEntrustController", Value::dictionary({{"stockCode", c}, {"entrustDirection", 1}, {"isFromQuickTrade", true}}));
      else if (L == 1) {
        page("WTMarginEntrustSellController", Value::dictionary({{"busSellType", 1}, {"stockCode", c}}));
        t.marginQuickType = 1;
      } else if (login.special) {
        if (isOpenFund) page("FundAtone", Value::dictionary({{"fundCode", c}}));
        else {
          page("QVEntrustSellController", Value::dictionary({{"busSellType", 1}, {"stockCode", c}}));
          t.operation = 1351;
        }
      } else page("WTEntrustSellController", Value::dictionary({{"stockCode", c}}));
      break;
    case 2:
      if (login.special) {
        page("QVWithdranalsViewController", Value::dictionary());
        t.operation = 1352;
      } else page("WTStockListController", Value::dictionary({{"listType", 2}}));
      break;
    case 3: page("WTMarginEntrustBuyController", Value::dictionary({{"busSellType", 0}, {"stockCode", c}})); t.marginQuickType = 1; break;
    case 4: page("WTMarginEntrustSellController", Value::dictionary({{"busSellType", 1}, {"stockCode", c}})); t.marginQuickType = 1; break;
    case 5: page("WTLeveragedBuyController", Value::dictionary({{"busSellType", 2}, {"stockCode", c}})); t.marginQuickType = 2; t.operation = 1379; break;
    case 6: page("WTLeveragedSellController", Value::dictionary({{"busSellType", 3}, {"stockCode", c}})); t.marginQuickType = 3; t.operation = 1380; break;
    case 7: page("WTSellStockPayMoneyController", Value::dictionary({{"busSellType", 4}, {"stockCode", c}})); t.marginQuickType = 4; t.operation = 1382; break;
    case 8: page("WTBuyStockPayStockController", Value::dictionary({{"busSellType", 5}, {"stockCode", c}})); t.marginQuickType = 5; t.operation = 1381; break;
    case 10:
      page("WTMarginWithdranalsViewController", Value::dictionary());
      t.marginQuickType = 1;
      t.animated = false;
      break;
    case 11:
      if (login.special) t.tradeTab = true;
      else {
        page("WTAssertController", Value::dictionary());
        t.operation = 20036;
      }
      break;
    default: break;
  }
  return t;
}

void CMPopViewJumpHandle::jumpToQuickTrade(int32_t type, const std::string& tradeCode, bool isOpenFund) {
  const std::string c = tradeCode.size() > 2 ? tradeCode.substr(2) : std::string();
  auto& data = DLDataManagement::sharedInstance();
  // The price last picked on a quote page goes to the order page as its quick-trade price.
  if (const std::string picked = data.tradePrice(); !picked.empty()) data.setWtfastPrice(picked);
  const Login login = currentLogin();
  if (!login.loggedIn) {
    data.setTradeCode(c);
    switch (type) {
      case 0: data.setTradeType("unloginmr"); break;
      case 1: data.setTradeType("unloginmc"); break;
      case 2: data.setTradeType("unlogincd"); break;
      case 11: data.setTradeType("unlogincc"); break;
      default: break;
    }
    JHD::showTradeTabRoot();
    data.setQVLoginSelected(0);
    data.setQVisFirst(false);
    return;
  }
  fnd::UserDefaults::standard().setBool(true, "isFromQuickTrade");
  fnd::UserDefaults::standard().synchronize();
  const QuickTradeTarget target = pageForQuickTrade(type, c, login, isOpenFund);
  if (target.operation == 20036) YRKCommonRequestModule::sharedInstance().addOperationItem(target.operation);
  else if (target.operation >= 0) YRKCommonRequestModule::sharedInstance().addOperationItemCode(target.operation, c);
  if (target.tradeTab) {
    JHD::switchToTradeTab();
    return;
  }
  if (target.page.empty()) return;
  if (target.marginQuickType >= 0) data.setMarginQuickType(target.marginQuickType);
  const auto& maker = JHD::pageMaker();
  auto page = maker ? maker(target.page, target.properties) : JHD::registeredPage(target);
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(page, target.animated);
}

}  // namespace yrk

#include "YRKCommonWebView+QuickTrade.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "NSString+Util.h"
#include "UIKit/NavigationController.h"
#include "YRKBrowserCommandServices.h"
#include "YRKCommonWebView+BrowserCommands.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "DLDataManagement.h"
#include "YRKTradeStandInPages.h"

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

namespace YRKQuickTrade_detail {

using V = fnd::Value;
namespace trade = YRKProjectContext_TradeRedirectFunc;

YRKProjectContext& context() { return YRKProjectContext::sharedInstance(); }

ui::ViewControllerPtr page(const std::string& className, const V& args) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(className)) registerTradeStandInPages(registry);
  return YRKPageJumpServices::shared().makePage(className, args);
}

void push(const std::string& className, const V& args) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  if (auto p = page(className, args)) nav->pushViewController(p, true);
}

void tradeTab() { context().shell()->switchTabBarViewCtrlWithIndex(3); }

void unsupported() {
  YRKBrowserCommandServices::shared().alert("提示信息", kUnsupportedMessage, "确定", {}, nullptr);
}

void clearAndUnsupported() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
  unsupported();
}

// The normal-only / A-share-only alert: "登陆" leaves the trade account and shows the trade tab.
void loginOtherAccountAlert(const char* message) {
  YRKBrowserCommandServices::shared().alert("提示信息", message, "取消", {"登陆"}, [](int64_t index) {
    if (index != 1) return;
    trade::loginOutTradeConnections();
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(context().shell()->tradeTabController())) {
      nav->popToRootViewController(true);
    }
    tradeTab();
  });
}

void setMarginQuickType() {
  DLDataManagement::sharedDLDataManagement().setMarginQuickType(1);
}

bool offers(int functionId) { return !trade::isTradeFunctionMenuConfig(functionId).isAbsent(); }

bool checkA(const std::shared_ptr<TradeAccountInfo>& account) {
  return (account && account->securityCompanyName().find(trade::kAffiliatedBroker) != std::string::npos) ||
         trade::isTradeLoginWithHTAccount() || trade::isTradeLoginWithHSYAccount() ||
         trade::isTradeLoginWithTOP10Account();
}

bool checkB() {
  return trade::isTradeLoginWithQVAccount() || trade::isTradeLoginWithHTAccount() ||
         trade::isTradeLoginWithTOP10Account();
}

V withCode(const std::string& code, V extra = V::dictionary()) {
  extra.set("stockCode", code);
  return extra;
}

// The new-stock page: back to one already in the stack, or a new one.
void newStockPage(const std::string& code, bool animatedReturn) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  // A copy: popping replaces the controller list while the page found is still in use.
  const auto pages = nav->viewControllers();
  for (const auto& vc : pages) {
    if (isPageOfClass(vc, "WTNewStockOfNewRulesViewController")) {
      nav->popToViewController(vc, animatedReturn);
      if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(vc)) receiver->applyJumpArguments(withCode(code));
      return;
    }
  }
  if (auto p = page("WTNewStockOfNewRulesViewController", withCode(code))) {
    p->setTitle("新股");
    nav->pushViewController(p, true);
  }
}

// A command that needs one broker function, for normal accounts only (137, 140, 142, 181).
void functionCommand(bool loggedIn, int32_t accountType, int functionId, const std::string& className, const V& args,
                     bool clearWhenLoggedIn) {
  if (!loggedIn) {
    offers(functionId) ? tradeTab() : clearAndUnsupported();
  } else if (accountType == 0) {
    if (offers(functionId)) {
      push(className, args);
    } else {
      clearWhenLoggedIn ? clearAndUnsupported() : unsupported();
    }
  } else {
    loginOtherAccountAlert(kNormalOnlyMessage);
  }
}

void accountOpeningPage(const V& p, const std::string& oprUrl) {
  if (p.stringFor("url").empty()) return;
  // The page address runs from the "url" parameter's value to the very end of the command (its
  // own query joined by "&" included), read by the same parser that checked the command.
  std::string url = p.stringFor("url");
  if (auto at = NSString_Util::commandParameterOffset(oprUrl, "url"); at != std::string::npos) url = oprUrl.substr(at);
  auto nav = context().currentNavigationViewControler();
  auto opening = page("JZKHViewController", V::dictionary({{"url", url}}));
  if (!nav || !opening) return;
  auto holder = std::make_shared<ui::NavigationController>(opening);
  fnd::NotificationCenter::defaultCenter().post(kCloseLiveNotification);
  nav->presentViewController(holder, true);
}

}  // namespace YRKQuickTrade_detail

namespace YRKCWVQTD = YRKQuickTrade_detail;

void openAccountKit(int64_t screen, const fnd::Value& p) {
  auto& services = YRKBrowserCommandServices::shared();
  fnd::NotificationCenter::defaultCenter().post(kCloseLiveNotification);
  if (screen == 179) {
    auto params = fnd::Value::dictionary();
    if (auto channelUrl = p.stringFor("channel_url"); !channelUrl.empty()) params.set("channel_url", channelUrl);
    params.set("channel_key", p.stringFor("channel_key"));
    params.set("sec_name_en", p.stringFor("sec_name_en"));
    params.set("channel_seq", p.stringFor("ext"));
    services.presentAccountKit(1, params, nullptr);
  } else if (screen == 190) {
    auto params = fnd::Value::dictionary({{"ext", p.stringFor("ext")},
                                          {"channel", p.stringFor("channel")},
                                          {"type", p.stringFor("type")},
                                          {"configUrl", p.stringFor("configUrl")},
                                          {"mobileNo", p.stringFor("mobileNo")}});
    services.presentAccountKit(2, params, [] {
      // The navigation controller presented the kit through the page that holds it (a tab bar
      // controller's child presents from the top of its parents); that page dismisses it.
      ui::ViewControllerPtr host = YRKCWVQTD::context().currentNavigationViewControler();
      while (host && host->parentViewController()) host = host->parentViewController();
      if (host) host->dismissViewController(true);
    });
  }
}

void handleQuickTradeCommand(int64_t screen, const fnd::Value& p, const std::string& oprUrl) {
  if (screen == 136) {
    YRKCWVQTD::accountOpeningPage(p, oprUrl);
    return;
  }
  static const int64_t kTradeScreens[] = {137, 138, 139, 140, 141, 142, 181, 183, 184};
  if (std::find(std::begin(kTradeScreens), std::end(kTradeScreens), screen) == std::end(kTradeScreens)) return;

  const std::string rawCode = p.stringFor("code");
  const std::string code = (screen == 183 || screen == 184) ? rawCode : removeSHSZstr(rawCode);
  auto& state = DLDataManagement::sharedDLDataManagement();
  state.setWtfastCode(code);
  state.setWtfastType(std::to_string(screen));
  if (screen == 141) {
    state.setWtnewStockCode(p.stringFor("newcode"));
    state.setWtnewStockName(NSString_URLEncode::decodeFromPercentEscapeString(p.stringFor("name")).value_or(""));
    state.setWtnewStockPrice(p.stringFor("price"));
  }

  const bool loggedIn = state.yrkTradeDataManagement().isTradeLogined();
  const std::shared_ptr<TradeAccountInfo> account = state.tradeAccountInfo();
  const int32_t type = account ? account->tradeLoginType() : 0;
  using V = fnd::Value;
  switch (screen) {
    case 137:
      YRKCWVQTD::functionCommand(loggedIn, type, YRKCWVQTD::trade::kOTCFunction, "WTOTCEntrustController",
                         YRKCWVQTD::withCode(code, V::dictionary({{"entrustType", int64_t(1302)}})), true);
      break;
    case 140:
      YRKCWVQTD::functionCommand(loggedIn, type, YRKCWVQTD::trade::kFundFunction, "FundEntrustSG", YRKCWVQTD::withCode(code), true);
      break;
    case 142:
      YRKCWVQTD::functionCommand(loggedIn, type, YRKCWVQTD::trade::kListedFundFunction, "IFundEntrustSG", YRKCWVQTD::withCode(code), false);
      break;
    case 181:
      YRKCWVQTD::functionCommand(loggedIn, type, YRKCWVQTD::trade::kFundFunction, "FundEntrustRG", YRKCWVQTD::withCode(code), true);
      break;
    case 138:
    case 139: {
      const bool buy = screen == 138;
      const int64_t side = buy ? 0 : 1;
      if (!loggedIn) {
        YRKCWVQTD::tradeTab();
      } else if (type == 0) {
        if (YRKCWVQTD::checkA(account)) {
          YRKCWVQTD::push(buy ? "QVEntrustBuyController" : "QVEntrustSellController",
                  YRKCWVQTD::withCode(code, V::dictionary({{"busSellType", side}})));
        } else {
          YRKCWVQTD::push(buy ? "WTEntrustBuyController" : "WTEntrustSellController", YRKCWVQTD::withCode(code));
        }
      } else if (type == 1) {
        YRKCWVQTD::setMarginQuickType();
        YRKCWVQTD::push(buy ? "WTMarginEntrustBuyController" : "WTMarginEntrustSellController",
                YRKCWVQTD::withCode(code, V::dictionary({{"busSellType", side}})));
      } else if (type == 3) {
        YRKCWVQTD::push("WTHKTradeEntrustController", YRKCWVQTD::withCode(code, V::dictionary({{"entrustDirection", side}})));
      }
      break;
    }
    case 141: {
      auto fallBackToBuy = [&] { state.setWtfastType("138"); };
      if (!loggedIn) {
        YRKCWVQTD::tradeTab();
      } else if (type == 0) {
        if (YRKCWVQTD::offers(YRKCWVQTD::trade::kNewStockFunction)) {
          YRKCWVQTD::newStockPage(code, false);
        } else {
          fallBackToBuy();
          if (YRKCWVQTD::checkB()) {
            YRKCWVQTD::push("QVEntrustBuyController", YRKCWVQTD::withCode(code, V::dictionary({{"busSellType", int64_t(0)}})));
          } else {
            YRKCWVQTD::push("WTEntrustBuyController", YRKCWVQTD::withCode(code));
          }
        }
      } else if (type == 1) {
        if (YRKCWVQTD::offers(YRKCWVQTD::trade::kNewStockFunction)) {
          YRKCWVQTD::newStockPage(code, true);
        } else {
          fallBackToBuy();
          YRKCWVQTD::setMarginQuickType();
          YRKCWVQTD::push("WTMarginEntrustBuyController", YRKCWVQTD::withCode(code, V::dictionary({{"busSellType", int64_t(0)}})));
        }
      } else {
        YRKCWVQTD::loginOtherAccountAlert(kAShareOnlyMessage);
      }
      break;
    }
    case 183:
    case 184: {
      const int64_t listType = screen == 183 ? 8 : 7;
      if (!loggedIn) {
        YRKCWVQTD::tradeTab();
      } else if (type == 0) {
        YRKCWVQTD::checkB() ? YRKCWVQTD::push("QVStockListDateController", V::dictionary({{"listType", listType}})) : YRKCWVQTD::unsupported();
      } else {
        YRKCWVQTD::checkB() ? YRKCWVQTD::loginOtherAccountAlert(kNormalOnlyMessage) : YRKCWVQTD::unsupported();
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler

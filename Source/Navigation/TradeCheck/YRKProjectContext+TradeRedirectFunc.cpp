#include "YRKProjectContext+TradeRedirectFunc.h"

#include <algorithm>
#include <cstdlib>

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTUserManagement.h"

namespace yrk {

namespace YRKProjectContext_TradeRedirectFunc {

namespace TradeRedirectFunc_detail {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

std::string brokerName() {
  auto account = data().tradeAccountInfo();
  return account ? account->securityCompanyName() : std::string();
}

bool hasProperty(const YRKSecurityListItem& item, int8_t number, std::initializer_list<int8_t> values) {
  const auto& properties = item.extendPropertyData();
  return std::any_of(properties.begin(), properties.end(), [&](const auto& p) {
    return p && p->propertyNo() == number && std::find(values.begin(), values.end(), p->propertyVal()) != values.end();
  });
}

// The broker entries of "independentAPPInfoList"; absent unless a non-empty list.
fnd::Value configuredBrokers() {
  fnd::Value info = fnd::UserDefaults::standard().objectForKey(kIndependentAPPInfoList)["info"];
  return info.isArray() && info.count() > 0 ? info : fnd::Value();
}

// Integer value of a configuration field (a number or a number as text; missing reads 0).
int64_t integerOf(const fnd::Value& v) { return v.isString() ? std::strtoll(v.stringValue().c_str(), nullptr, 10) : v.intValue(); }

fnd::Value brokerEntry(int64_t brokerId) {
  fnd::Value brokers = configuredBrokers();
  for (const auto& entry : brokers.items()) {
    if (entry.isDictionary() && integerOf(entry["id"]) == brokerId) return entry;
  }
  return {};
}

fnd::Value functionEntry(const char* listKey, int functionId) {
  auto account = data().tradeAccountInfo();
  if (!account || account->securityCompanyId().empty()) return {};
  fnd::Value entry = brokerEntry(std::strtoll(account->securityCompanyId().c_str(), nullptr, 10));
  fnd::Value functions = entry[listKey];
  for (const auto& f : functions.items()) {
    if (f.isDictionary() && integerOf(f["id"]) == functionId) return f;
  }
  return {};
}

bool yunLoginTypeIs(int32_t wanted) {
  if (data().yrkTradeDataManagement().loginStatus() != 2) return false;
  auto account = data().tradeAccountInfo();
  int32_t type = account ? account->YunLoginType() : 0;
  data().setYunLoginType(type);
  return type == wanted;
}

}  // namespace TradeRedirectFunc_detail

bool isTradeLoginWithQVAccount() {
  return TradeRedirectFunc_detail::data().yrkTradeDataManagement().isTradeLogined() &&
         TradeRedirectFunc_detail::contains(TradeRedirectFunc_detail::brokerName(), kAffiliatedBroker);
}

bool isTradeLoginWithHTAccount() {
  return TradeRedirectFunc_detail::data().yrkTradeDataManagement().loginStatus() != 0 &&
         TradeRedirectFunc_detail::contains(TradeRedirectFunc_detail::brokerName(), kHTBroker);
}

bool isTradeLoginWithTOP10Account() {
  namespace d = TradeRedirectFunc_detail;
  if (d::data().yrkTradeDataManagement().loginStatus() == 0) return false;
  std::string name = d::brokerName();
  if (name.empty() || d::contains(name, kAffiliatedBroker)) return false;
  auto item = WTUserManagement::securityCompany(name);
  return item && d::hasProperty(*item, 8, {1});
}

bool isTradeLoginWithHSYAccount() { return TradeRedirectFunc_detail::yunLoginTypeIs(1); }

bool isTradeLoginWithJZYAccount() { return TradeRedirectFunc_detail::yunLoginTypeIs(2); }

bool isThirdAPPAcount(const std::string& brokerName) {
  if (brokerName.empty()) return false;
  for (const auto& item : WTUserManagement::securityCompanyList()) {
    if (item && item->name() == brokerName && TradeRedirectFunc_detail::hasProperty(*item, 5, {10, 11})) return true;
  }
  return false;
}

fnd::Value isTradeFunctionMenuConfig(int functionId) {
  return TradeRedirectFunc_detail::functionEntry("virudCommon", functionId);
}

fnd::Value isTradeFunctionMarginMenuConfig(int functionId) {
  return TradeRedirectFunc_detail::functionEntry("virudRaise", functionId);
}

bool isTradeSupportForMargin(const std::string& brokerName) {
  const auto id = WTUserManagement::securityCompanyId(brokerName);
  if (!id) return false;
  fnd::Value raise = TradeRedirectFunc_detail::brokerEntry(*id)["virudRaise"];
  return raise.isArray() && raise.count() > 0;
}

void loginOutTradeConnections() {
  auto& data = TradeRedirectFunc_detail::data();
  data.yrkTradeDataManagement().loginOutTrade();
  auto& analysis = data.yrkWTAccountAnalysisDataManagement();
  if (auto* station = dynamic_cast<WTAccountAnalysisDataManagement*>(&analysis)) {
    station->loginOutTradeAccountAnalysis();
  } else {
    analysis.processLoginOut();
    analysis.setLoginStatus(0);
  }
}

void doTradeLoginForTarnbyAccount(YRKProjectContext& context) {
  auto& state = TradeRedirectFunc_detail::data();
  if (auto nav = context.currentNavigationViewControler()) nav->popToRootViewController(false);
  if (state.yrkTradeDataManagement().isTradeLogined()) {
    loginOutTradeConnections();
    if (auto trade = std::dynamic_pointer_cast<ui::NavigationController>(context.shell()->tradeTabController())) {
      trade->popToRootViewController(true);
    }
  }
  int32_t position = 0;
  for (const auto& [key, accounts] : WTUserManagement::getTradeLoginAccount().entries()) {
    if (TradeRedirectFunc_detail::contains(key.stringValue(), kAffiliatedBroker)) {
      for (const auto& value : accounts.items()) {
        auto account = value.objectAs<TradeAccountInfo>();
        if (!account || account->tradeLoginType() != 0) continue;
        state.setQVLoginSelected(position);
        if (position == 0) state.setQVisFirst(true);
        context.shell()->switchTabBarViewCtrlWithIndex(3);
        return;
      }
    }
    ++position;
  }
  state.setQVLoginSelected(-1);
  context.shell()->switchTabBarViewCtrlWithIndex(3);
}

}  // namespace YRKProjectContext_TradeRedirectFunc

}  // namespace yrk

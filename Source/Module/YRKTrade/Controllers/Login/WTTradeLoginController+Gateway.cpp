// The trade login through the broker HTTP gateway (YunLoginType 2, a broker named with "金证云").
//
// The outside form's "登录" sends the gateway's login (600010) with the typed account and trade
// password and the broker's company number at the gateway (the broker list's company id of the
// broker). Its reply leaves the gateway's session with the trade data manager (the login
// parser). On success the company number is kept for the account services (jzyCompanyId), the
// trade login counts as made (loginStatus 2, the broker as the login's name), the account is
// saved with its channel and the affiliated broker's menu opens. A refusal shows the gateway's
// text over the kept form; an answer that did not come says so. The password is neither kept
// nor logged: the gateway takes it once.

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTLoginViews.h"
#include "WTTradeLoginController.h"
#include "WTUserManagement.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKSecurityListItem.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_trade_login_gateway {

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// The gateway's text of a failed answer: the reply's message, or the failed answer's body.
std::string failureText(const fnd::Value& failure) {
  if (auto parsed = failure.objectAs<YRKJZYHTTPDataBaseParse>()) return parsed->msgText();
  return failure.isString() ? failure.str() : std::string();
}

}  // namespace wt_trade_login_gateway

namespace tlg = wt_trade_login_gateway;

void WTTradeLoginController::requestJZYUserLogin() {
  if (!loginView_ || !loginView_->tradeAccountField() || !loginView_->passwordField()) return;
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  const std::string account = loginView_->tradeAccountField()->textField()->text();
  const std::string password = loginView_->passwordField()->text();
  auto item = WTUserManagement::securityCompany(broker);
  const std::string company = item ? item->targetcomp_id() : std::string();
  if (company.empty() || !YRKJZYHTTPDataInterface::isAvailable()) {
    showAlertMessage("该券商暂不支持登录");
    return;
  }
  // The second account kind ("资金账户") is kept as "6", as the form reads it back.
  const int32_t row = loginView_->accountTypeField() ? loginView_->accountTypeField()->selectedRow() : 0;
  accountType_ = row == 1 ? "6" : std::to_string(row < 0 ? 0 : row);
  currentLoginType_ = 0;
  currentSecurityName_ = broker;
  tlg::data().setLastLoginName(broker);
  std::weak_ptr<WTTradeLoginController> weak = weakPage();
  httpTradeRequest()->sendTradeRequest(
      YRKJZYHTTPDataInterface::makeRequestUserLoginWithAccount(account, password, company),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) UIViewController_HUD::hideHudDefault(*page);
      },
      [weak, broker, account, company](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page || !page->loginView_) return;
        auto& d = tlg::data();
        auto& trade = d.yrkTradeDataManagement();
        if (trade.jzyLoginSession().empty()) {
          page->showAlertMessage("登录失败");
          return;
        }
        d.setJzyCompanyId(company);
        d.setYunLoginType(2);
        d.setLoginType(0);
        trade.setLoginStatus(2);
        page->addOperationOfTradeLoginSuccessAccount(broker, account);
        auto& defaults = fnd::UserDefaults::standard();
        defaults.setString(broker, "LastLoginSecurityName");
        defaults.setString(account, "CurrentLoginTradeAccount");
        defaults.synchronize();
        page->saveLoginSuccessAccount();
        page->loginView_->clearView();
        if (page->callBack_) page->callBack_(reply);
        auto next = YRKTradePages::make(YRKTradePages::kAffiliatedMenu);
        if (auto nav = page->navigationController(); nav && next) nav->pushViewController(next, true);
      },
      [weak, broker, account](const fnd::Value& failure) {
        auto page = weak.lock();
        if (!page || !page->loginView_) return;
        const std::string text = tlg::failureText(failure);
        page->showAlertMessage(text.empty() ? "登录失败，请稍后再试" : text);
        page->addOperationOfTradeLoginFailedAccount(broker, account);
      });
  UIViewController_HUD::showHudWithAnimation(*this, true);
}

}  // namespace yrk

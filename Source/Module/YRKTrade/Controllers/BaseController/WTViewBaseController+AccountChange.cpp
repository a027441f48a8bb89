// The trade page base's account change: a saved account logged in with its remembered password
// while the overlay "正在切换交易账号..." covers the window (see WTViewBaseController.h).

#include "AESCrypt.h"
#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Uuid.h"
#include "Foundation/UserDefaults.h"
#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "WTViewBaseController.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_account_change_detail {

namespace HUD = UIViewController_HUD;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
YRKTradeDataManagement& trade() { return data().yrkTradeDataManagement(); }
void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

bool sameAccount(const std::shared_ptr<TradeAccountInfo>& a, const std::shared_ptr<TradeAccountInfo>& b) {
  return a && b && a->securityCompanyName() == b->securityCompanyName() && a->tradeAccount() == b->tradeAccount() &&
         a->tradeLoginType() == b->tradeLoginType();
}

// The login request of a saved account (11100, or 15000 for a Hong Kong account) with the
// password remembered for it.
fnd::Value loginRequestFor(const TradeAccountInfo& account, const std::string& cellPhone) {
  const std::string broker = account.securityCompanyName();
  const std::string password = trade().wtLoginPassword(broker + account.tradeAccount()).value_or("");
  data().setLastLoginName(broker);
  if (account.tradeLoginType() == 3)
    return YRKTradeDataInterface::makeRequestHKTradeUserLogin(cellPhone, account.tradeAccount(), password, "", 3);
  const std::string check = TRDPackageData11100::cachedDictionaryChecksum(broker, account.tradeLoginType());
  YRKTradeDataInterface::LoginArguments a;
  a.terminalId = cellPhone;
  a.departmentCode = account.departmentCode();
  a.account = account.tradeAccount();
  a.password = password;
  a.accountType = account.accountType();
  a.shareholderCode = account.tradeAccount();
  a.withoutextendPassword = "1";
  a.isQueryShareholderCode = "1";
  a.funVersion = "2";
  a.loginType = account.tradeLoginType();
  a.requestDic = check;
  return YRKTradeDataInterface::makeRequestUserAutoLogin(a);
}

}  // namespace wt_account_change_detail

namespace ac = wt_account_change_detail;

void WTViewBaseController::changeTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account) return;
  switch (account->YunLoginType()) {
    case 0:
      changeCommonTradeAccountWithAccountInfo(account);
      break;
    case 1:
      changeHSYTradeAccountWithAccountInfo(account);
      break;
    default:
      break;
  }
}

void WTViewBaseController::changeCommonTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account || ac::trade().loginStatus() == 1) return;
  const std::string broker = account->securityCompanyName();
  auto stored = WTUserManagement::getMobileAccountInfo(broker);
  if (!stored) {
    // Nothing is dropped: the current account stays, the overlay ends with the reason.
    isChangeAccountSendDProtocol_ = false;
    endChangeWithMessage(kNoPhoneRecordText);
    return;
  }
  isChangeAccountSendDProtocol_ = true;
  currentTradeAccountInfo_ = account;
  // Resumed by requestSeverListSuccess once the broker's servers are saved.
  if (isAddressListEmpty(broker)) {
    // A broker whose list names its trade servers has them saved at once, and the change has
    // gone on from requestSeverListSuccess already: its login under way keeps state 1.
    if (ac::trade().loginStatus() == 1 && !WTVerifyCellPhone::securityCompanyServerList(broker).empty()) return;
    ac::trade().setLoginStatus(3);
    return;
  }
  auto& d = ac::data();
  const auto previous = d.tradeAccountInfo();
  d.setHoldStockList(fnd::Value::array());
  d.setAssetsList(fnd::Value::array());
  d.setTradeAccountInfo(nullptr);
  ac::trade().setTradeLoginInfo(nullptr);
  ac::trade().setTransferAccountData({});
  if (auto* analysis = dynamic_cast<WTAccountAnalysisDataManagement*>(&d.yrkWTAccountAnalysisDataManagement()))
    analysis->loginOutTradeAccountAnalysis();
  WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(broker, 7);
  ac::trade().setLoginStatus(1);
  ac::trade().setLoginTradeName(broker);

  auto record = WTUserManagement::copyMobile(*stored);
  currentName_ = record->qsName();
  record->setQsName(WTDataHelper::getSecurityId(record->qsName()));
  fnd::Value request = YRKTradeDataInterface::makeRequestDProtocol(record);
  if (!request.isNil()) request.set("bDelayRequest", true);

  // A verification that does not pass puts the previous account back: its session was dropped,
  // so it is to be renewed (state 3), never left at 1.
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  auto restore = [weak, previous](const fnd::Value& why) {
    auto page = weak.lock();
    auto& data = ac::data();
    data.setTradeAccountInfo(previous);
    ac::trade().setLoginStatus(previous ? 3 : 0);
    ac::trade().setLoginTradeName(previous ? previous->securityCompanyName() : std::string());
    if (!page) return;
    page->dismissAlertView();
    if (why.isNil() || (why.isString() && why.str().empty()))
      page->showAlertMessage(kChangeFailedText);
    else
      page->showDProtocolFailedMessage(why);
  };
  // Unbound: the previous account is put back even when the page is gone before the answer.
  TradeLoginModel(tradeDataRequest()).requests().sendUnboundAnswering(
      sharedAs<WTViewBaseController>(), request, TradeProgress::HiddenAtOnceOnAnswer,
      [weak] {
        if (auto page = weak.lock()) page->isChangeAccountSendDProtocol_ = false;
      },
      [weak, account, restore](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto d = reply.objectAs<TRDPackageDataDProtocol>();
        if (d && d->result != 0) {
          restore(reply);
          return;
        }
        page->requestUserLogin(account);
      },
      [restore](const std::string& text) { restore(fnd::Value(text)); });
}

void WTViewBaseController::endChangeWithMessage(const std::string& text) {
  ac::HUD::hideHudWithAnimation(*this, true);
  dismissAlertView();
  showAlertMessage(text);
}

void WTViewBaseController::requestUserLogin(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account) return;
  const std::string broker = account->securityCompanyName();
  auto phone = WTUserManagement::getMobileAccountInfo(broker);
  const fnd::Value request = ac::loginRequestFor(*account, phone ? phone->cellPhone() : std::string());
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  TradeLoginModel(tradeDataRequest()).logIn(
      *this, request,
      [weak] {
        if (auto page = weak.lock()) page->dismissAlertView();
      },
      [weak, account](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        ac::data().setLoginType(account->tradeLoginType());
        page->addOperationOfTradeLoginSuccessAccount(page->currentName_, account->tradeAccount());
        ac::trade().setLoginStatus(2);
        const std::string name = page->currentName_;
        if (auto login = ac::trade().tradeLoginInfo()) login->update([&](TradeLoginInfo::Fields& f) { f.LoginName = name; });
        auto& defaults = fnd::UserDefaults::standard();
        defaults.setString(name, "LastLoginSecurityName");
        defaults.setString(account->tradeAccount(), "CurrentLoginTradeAccount");
        ac::syncDefaults();
        ac::data().setYunLoginType(0);
        page->requestUserLoginSuccessIsPostNotification(account, false);
      },
      [weak, account, broker](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->addOperationOfTradeLoginFailedAccount(page->currentName_, account->tradeAccount());
        ac::trade().setLoginStatus(3);
        fnd::UserDefaults::standard().setString(broker, "CurrentSecurityName");
        ac::syncDefaults();
        page->wtLoginOut();
        page->showSelfClosingAlert(text, 2);
      });
}

void WTViewBaseController::changeHSYTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account || ac::trade().loginStatus() == 1) return;
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  sendHSYTradeLogin(
      account,
      [weak] {
        if (auto page = weak.lock()) page->dismissAlertView();
      },
      [weak, account] {
        auto page = weak.lock();
        if (!page) return;
        ac::data().setYunLoginType(1);
        page->requestUserLoginSuccessIsPostNotification(account, false);
      });
}

void WTViewBaseController::changeTradeAccountFromList(const std::shared_ptr<TradeAccountInfo>& account) {
  if (!account || ac::sameAccount(account, ac::data().tradeAccountInfo())) return;
  const auto remembered = ac::trade().wtLoginPassword(account->securityCompanyName() + account->tradeAccount());
  if (remembered && !remembered->empty()) {
    showAlertView();
    changeTradeAccountWithAccountInfo(account);
    return;
  }
  WTUserManagement::reorderAccountInfoToFirst(account);
  auto nav = navigationController();
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  auto login = nav ? YRKTradePages::findLoginPage(nav->viewControllers()) : nullptr;
  const bool inStack = login != nullptr;
  if (!login) login = YRKTradePages::make(YRKTradePages::kLogin);
  logOutBothConnections();
  fnd::NotificationCenter::defaultCenter().post("changeTradeAccountWithoutPassword", nullptr,
                                                fnd::Value::dictionary({{"willChangeTradeAccountInfo", fnd::Value(account)}}));
  if (!nav) return;
  if (inStack)
    nav->popToViewController(login, true);
  else
    nav->pushViewController(login, true);
}

}  // namespace yrk

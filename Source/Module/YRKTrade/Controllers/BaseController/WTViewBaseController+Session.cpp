// The trade page base's session upkeep: background and foreground, the time-out protection, the
// automatic re-login on the trade protocol and on the open trading platform, the log-outs and the
// login statistics (see WTViewBaseController.h).

#include <algorithm>
#include <cmath>
#include <limits>
#include "WTTradeLoginController.h"
#include "OfflineDataUtil.h"

#include "AESCrypt.h"
#include "Base64.h"
#include "CMLogMessage.h"
#include "CryptoPrimitives.h"
#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ShownAlerts.h"
#include "UIViewController+HUD.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "WTViewBaseController.h"
#include "YRKCommonRequestModule.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_session_detail {

namespace HUD = UIViewController_HUD;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
YRKTradeDataManagement& trade() { return data().yrkTradeDataManagement(); }

WTAccountAnalysisDataManagement* analysis() {
  return dynamic_cast<WTAccountAnalysisDataManagement*>(&data().yrkWTAccountAnalysisDataManagement());
}

void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

std::string brokerOf(const std::shared_ptr<TradeAccountInfo>& account) {
  return account ? account->securityCompanyName() : std::string();
}

// The trade root page's navigation controller, else the current one.
std::shared_ptr<ui::NavigationController> tradeNavigation() {
  auto& context = YRKProjectContext::sharedInstance();
  if (auto root = context.tradeRootViewController())
    if (auto nav = root->navigationController()) return nav;
  return context.currentNavigationViewControler();
}

// The questions the trade pages of these navigations still show close unanswered: a page the
// log-out leaves under the login page must not place an order or open a form from an old alert.
// Alerts that only inform (no delegate) stay.
void closeTradePagesQuestions(const std::vector<std::shared_ptr<ui::NavigationController>>& navigations) {
  std::vector<const ui::AlertViewDelegate*> pages;
  for (const auto& nav : navigations) {
    if (!nav) continue;
    for (const auto& vc : nav->viewControllers())
      if (auto page = std::dynamic_pointer_cast<WTViewBaseController>(vc))
        if (auto asDelegate = dynamic_cast<const ui::AlertViewDelegate*>(page.get())) pages.push_back(asDelegate);
  }
  for (const auto& shown : ui::shownAlerts())
    if (shown.delegate && std::find(pages.begin(), pages.end(), shown.delegate) != pages.end())
      shown.alert->dismissWithClickedButtonIndex(shown.alert->cancelButtonIndex(), false);
}

void reloadVisibleTradePage() {
  if (auto page = WTViewBaseController::visibleTradePage(); page && page->implementsReloadDataAfterAutoLogin())
    page->reloadDataAfterAutoLogin();
}

}  // namespace wt_session_detail

namespace ses = wt_session_detail;

int64_t WTViewBaseController::protectLimitSeconds() {
  const fnd::Value stored = fnd::UserDefaults::standard().objectForKey(kTradeProtectTimeKey);
  if (stored.isNil()) return kDefaultProtectSeconds;
  // "不保护" stores 0: no time away ends the session (a limit of 0 ended it at every return).
  if (stored.intValue() < 1) return std::numeric_limits<int64_t>::max();
  return stored.intValue() * 60;
}

int64_t WTViewBaseController::idleSeconds() const {
  const double away = secondDate_ && firstDate_ ? *secondDate_ - *firstDate_ : 0;
  return static_cast<int64_t>(std::trunc(away + ses::trade().intervalSeconds()));
}

// ---- background and foreground ----

void WTViewBaseController::loginOutTradeBackground() {
  ses::trade().setIsConnectedTradeServer(false);
  if (visiblePageIsTradePage()) {
    ses::HUD::hideHudWithAnimation(*this, true);
    dismissAlertView();
  }
  if (serverFetch_) serverFetch_->cancelRetry();
  if (ses::trade().loginStatus() == 0) return;
  ses::trade().setLoginStatus(3);
  firstDate_ = fnd::Date::now();
  if (auto* a = ses::analysis()) a->loginOutTradeBackgroundAction();
}

void WTViewBaseController::loginAgainForeground() {
  ses::trade().setHeartBeatTimeInterval(0);
  if (ses::trade().loginStatus() == 0) return;
  secondDate_ = fnd::Date::now();
  if (idleSeconds() > protectLimitSeconds()) {
    wtProgressProtectTimeOut();
    fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
    ses::syncDefaults();
    wtLoginOut();
    return;
  }
  if (auto* a = ses::analysis()) a->loginAgainForegroundAction();
  tradeUserAutoLogin();
}

// ---- time-out protection ----

void WTViewBaseController::processTradeProtect() {
  // The first page that handles the notification logs out; the others stop here.
  if (!ses::trade().isTradeLogined()) return;
  wtProgressProtectTimeOut();
  fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
  ses::syncDefaults();
  wtLoginOut();
  showSelfClosingAlert(kProtectText, 2);
}

void WTViewBaseController::wtProgressProtectTimeOut() {
  if (auto login = ses::trade().tradeLoginInfo())
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, login->fields().LoginName, 1);
  ses::trade().clearWtLoginPasswords();
  clearCurrentAccounts();
  ses::trade().setTradeLoginInfo(nullptr);
}

// ---- automatic login ----

void WTViewBaseController::tradeUserAutoLogin() {
  switch (ses::data().YunLoginType()) {
    case 0:
      commonTradeUserAutoLogin();
      break;
    case 1:
      hsyTradeUserAutoLogin();
      break;
    default:
      break;
  }
}

void WTViewBaseController::commonTradeUserAutoLogin() {
  if (ses::trade().loginStatus() == 1) return;
  if (visiblePageIsTradePage()) {
    ses::HUD::setTimeOutVal(*this, kHudTimeOut);
    ses::HUD::showHudWithAnimation(*this, true);
  }
  const std::string broker = ses::brokerOf(ses::data().tradeAccountInfo());
  isAutoLoginSendDProtocol_ = true;
  if (isAddressListEmpty(broker)) {
    // Resumed by requestSeverListSuccess once the servers are known. A broker whose list names
    // its trade servers has them saved at once, and the login has gone on from there already:
    // it keeps state 1 while under way.
    if (ses::trade().loginStatus() == 1 && !WTVerifyCellPhone::securityCompanyServerList(broker).empty()) return;
    ses::trade().setLoginStatus(3);
    return;
  }
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  fnd::RunLoop::main().performAfterDelay(this, "setFailedAutologin", kAutoLoginGuardSeconds, [weak] {
    if (auto page = weak.lock()) page->setFailedAutologin();
  });
  if (idleSeconds() > kFreshLoginAfterSeconds || !ses::trade().isConnect() || ses::trade().serverAddress().empty())
    ses::trade().setTradeLoginInfo(nullptr);
  // Every automatic login asks the ordinary account (and its password) of a collateral transfer
  // again, also when the old session is resumed.
  ses::trade().setTransferAccountData({});
  if (ses::trade().tradeLoginInfo()) {
    // The old session may still be valid: the same server again, and the verification alone.
    auto address = std::make_shared<YRKSecurityAddressItem>();
    address->setAddress(ses::trade().serverAddress());
    address->setPort(static_cast<int16_t>(ses::trade().serverPort()));
    ses::trade().processLoginOut();
    WTVerifyCellPhone::sharedInstance().initTradeServerListSecurityNameRspTimeOut({address}, broker, 7);
  } else {
    ses::trade().setLoginStatus(3);
    ses::trade().processLoginOut();
    WTVerifyCellPhone::sharedInstance().initTradeServerInfoRspTimeOut(broker, 7);
  }
  ses::trade().setLoginStatus(1);
  ses::trade().setLoginTradeName(broker);
  sendVerificationForAutoLogin(broker);
}

void WTViewBaseController::sendVerificationForAutoLogin(const std::string& broker) {
  auto stored = WTUserManagement::getMobileAccountInfo(broker);
  auto record = stored ? WTUserManagement::copyMobile(*stored) : nullptr;
  if (record) {
    currentName_ = record->qsName();
    record->setQsName(WTDataHelper::getSecurityId(record->qsName()));
  }
  fnd::Value request = YRKTradeDataInterface::makeRequestDProtocol(record);
  if (!request.isNil()) request.set("bDelayRequest", true);
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  TradeLoginModel(tradeDataRequest()).requests().sendAnswering(
      *this, request, TradeProgress::None,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->isAutoLoginSendDProtocol_ = false;
        // Without a login yet the display stays up for the login that follows.
        if (ses::trade().tradeLoginInfo()) ses::HUD::hideHudWithAnimation(*page, true);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto d = reply.objectAs<TRDPackageDataDProtocol>();
        if (d && d->result != 0) {
          // A verification the broker did not pass ends the automatic login.
          ses::trade().setLoginStatus(3);
          ses::HUD::hideHudWithAnimation(*page, true);
          page->showDProtocolFailedMessage(reply);
          return;
        }
        if (!ses::trade().tradeLoginInfo()) {
          page->requestUserAutoLogin();
          return;
        }
        ses::trade().setLoginStatus(2);
        ses::reloadVisibleTradePage();
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        ses::trade().setLoginStatus(3);
        ses::HUD::hideHudWithAnimation(*page, true);
        page->showAlertMessage(text);
      });
}

void WTViewBaseController::setFailedAutologin() {
  if (isAutoLoginSendDProtocol_) ses::trade().setLoginStatus(3);
  isAutoLoginSendDProtocol_ = false;
}

void WTViewBaseController::requestUserAutoLogin() {
  auto account = ses::data().tradeAccountInfo();
  const std::string broker = ses::brokerOf(account);
  auto phone = WTUserManagement::getMobileAccountInfo(broker);
  if (!account || !phone) return;
  const std::string password = ses::trade().wtLoginPassword(broker + account->tradeAccount()).value_or("");
  ses::data().setLastLoginName(broker);
  fnd::Value request;
  if (account->tradeLoginType() == 3) {
    request = YRKTradeDataInterface::makeRequestHKTradeUserLogin(phone->cellPhone(), account->tradeAccount(),
                                                                 password, "", 3);
  } else {
    const std::string check = TRDPackageData11100::cachedDictionaryChecksum(ses::data().lastLoginName(), account->tradeLoginType());
    YRKTradeDataInterface::LoginArguments a;
    a.terminalId = phone->cellPhone();
    a.departmentCode = account->departmentCode();
    a.account = account->tradeAccount();
    a.password = password;
    a.accountType = account->accountType();
    a.shareholderCode = account->tradeAccount();
    a.withoutextendPassword = "1";
    a.isQueryShareholderCode = "1";
    a.funVersion = "2";
    a.loginType = account->tradeLoginType();
    a.requestDic = check;
    request = YRKTradeDataInterface::makeRequestUserAutoLogin(a);
  }
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  TradeLoginModel(tradeDataRequest()).logIn(
      *this, request, nullptr,
      [weak, account](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        ses::data().setLoginType(account->tradeLoginType());
        page->addOperationOfTradeLoginSuccessAccount(page->currentName_, account->tradeAccount());
        ses::trade().setLoginStatus(2);
        ses::reloadVisibleTradePage();
        const std::string name = page->currentName_;
        if (auto login = ses::trade().tradeLoginInfo()) login->update([&](TradeLoginInfo::Fields& f) { f.LoginName = name; });
        auto& defaults = fnd::UserDefaults::standard();
        defaults.setString(name, "LastLoginSecurityName");
        defaults.setString(account->tradeAccount(), "CurrentLoginTradeAccount");
        ses::syncDefaults();
      },
      [weak, account, broker](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->addOperationOfTradeLoginFailedAccount(page->currentName_, account->tradeAccount());
        ses::trade().setLoginStatus(3);
        fnd::UserDefaults::standard().setString(broker, "CurrentSecurityName");
        ses::syncDefaults();
        page->wtLoginOut();
        page->showSelfClosingAlert(text, 2);
      });
}

void WTViewBaseController::hsyTradeUserAutoLogin() {
  if (ses::trade().loginStatus() == 1) return;
  ses::trade().setLoginStatus(1);
  auto account = ses::data().tradeAccountInfo();
  currentName_ = ses::brokerOf(account);
  sendHSYTradeLogin(account, nullptr, nullptr);
}

void WTViewBaseController::sendHSYTradeLogin(const std::shared_ptr<TradeAccountInfo>& account,
                                             std::function<void()> answered, std::function<void()> loggedIn) {
  const std::string broker = ses::brokerOf(account);
  const std::string number = account ? account->tradeAccount() : std::string();
  const std::string password = ses::trade().wtLoginPassword(broker + number).value_or("");
  const std::string phone = fnd::UserDefaults::standard().stringForKey(broker + "HSYPhoneNO").value_or("");
  const std::string keyInfo = getSecretKeyInfo();
  ses::data().setHsySecretKeyInfo(keyInfo);
  const std::string sealedPassword = AESCryptPassword(password);
  fnd::Value request = YRKHSYHTTPDataInterface::makeRequestHSTradeUserLogin(
      number, YRKHSYHTTPDataInterface::senderCompId(), phone, sealedPassword, ses::trade().hsyTargetcompid(), "1000",
      account ? account->accountType() : std::string(), "", keyInfo, "", fnd::uuidString(), getCurrentDeviceModel(),
      getCurrentDeviceOS(), getCurrentAPPName());
  std::weak_ptr<WTViewBaseController> weak = weakSelf();
  httpTradeRequest()->sendTradeRequest(
      request,
      [weak, answered](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        ses::HUD::hideHudWithAnimation(*page, true);
        if (answered) answered();
      },
      [weak, number, loggedIn](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        page->addOperationOfTradeLoginSuccessAccount(page->currentName_, number);
        ses::trade().setLoginStatus(2);
        const std::string name = page->currentName_;
        if (auto login = ses::trade().tradeLoginInfo()) login->update([&](TradeLoginInfo::Fields& f) { f.LoginName = name; });
        fnd::UserDefaults::standard().setString(number, "CurrentLoginTradeAccount");
        ses::syncDefaults();
        page->requestPublicKey();
        if (loggedIn) loggedIn();
      },
      [weak, number, broker](const fnd::Value& failure) {
        auto page = weak.lock();
        if (!page) return;
        ses::trade().setLoginStatus(3);
        fnd::UserDefaults::standard().setString(broker, "CurrentSecurityName");
        ses::syncDefaults();
        page->wtLoginOut();
        const std::optional<std::string> text = page->getHSYAlertMessage(failure);
        if (text) page->showSelfClosingAlert(text->empty() ? "登录失败" : *text, 2);
        page->addOperationOfTradeLoginFailedAccount(page->currentName_, number);
      });
  ses::HUD::showHudWithAnimation(*this, true);
}

void WTViewBaseController::requestPublicKey() {
  // The open id is a fresh identifier of this installation's request, never a person's.
  const fnd::Value request =
      YRKHSYHTTPDataInterface::makeRequestHSYPublicKey("client_credentials", "", "", "", "", fnd::uuidString());
  httpTradeRequest()->sendTradeRequest(
      request, [](const fnd::Value&) {},
      [](const fnd::Value& reply) {
        auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
        const std::string token = parsed ? parsed->responseData().stringFor("access_token") : std::string();
        if (!token.empty()) ses::trade().setHsyLoginPublicKey(token);
      },
      [](const fnd::Value&) {});
}

// ---- log-outs ----

void WTViewBaseController::logOutBothConnections() {
  ses::trade().loginOutTrade();
  if (auto* a = ses::analysis())
    a->loginOutTradeAccountAnalysis();
  else
    ses::data().yrkWTAccountAnalysisDataManagement().loginOutTrade();
}

void WTViewBaseController::clearCurrentAccounts() {
  ses::data().setTradeAccountInfo(nullptr);
  ses::data().setATempTradeAccountInfo(nullptr);
  ses::data().setHKTempTradeAccountInfo(nullptr);
}

void WTViewBaseController::loginOutAndClearAccount() {
  logOutBothConnections();
  clearCurrentAccounts();
  ses::trade().clearWtLoginPasswords();
  ses::trade().setTransferAccountData({});
}

void WTViewBaseController::wtLoginOut() {
  if (visiblePageIsTradePage()) {
    ses::HUD::hideHudWithAnimation(*this, true);
    dismissAlertView();
  }
  logOutBothConnections();
  clearCurrentAccounts();
  // Passwords typed in this run go with every log-out.
  ses::trade().clearWtLoginPasswords();
  ses::trade().setTransferAccountData({});

  auto& context = YRKProjectContext::sharedInstance();
  auto current = context.currentNavigationViewControler();
  auto tradeNav = ses::tradeNavigation();
  ses::closeTradePagesQuestions({tradeNav, current});
  if (auto login = current ? YRKTradePages::findLoginPage(current->viewControllers()) : nullptr) {
    if (tradeNav) tradeNav->popToViewController(login, false);
  } else if (tradeNav) {
    tradeNav->pushViewController(YRKTradePages::make(YRKTradePages::kLogin), false);
  }
  auto& defaults = fnd::UserDefaults::standard();
  if (defaults.boolForKey("isFromQuickTrade")) {
    defaults.removeObjectForKey("isFromQuickTrade");
    ses::syncDefaults();
    if (current) current->popViewController(false);
  }
}

void WTViewBaseController::wtLoginOutToOfflineAccount(const std::string& brokerName, const std::string& account,
                                                      bool fromEntrance, std::function<void()> onSync) {
  logOutBothConnections();
  ses::trade().setTransferAccountData({});
  ses::trade().clearWtLoginPasswords();
  if (auto tradeNav = ses::tradeNavigation()) tradeNav->popToRootViewController(false);
  auto login = YRKTradePages::make(YRKTradePages::kLogin);
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginController>(login)) {
    page->SetCompanyNameTradeAccount(brokerName, account);
    if (fromEntrance) {
      page->setIsFromOfflineEntranceController(true);
      if (onSync) page->bindOfflineSyncButtonCallBack(std::move(onSync));
    } else {
      page->setIsFromOffline(true);
    }
    page->setIsChangeTradeAccount(true);
  }
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(login, true);
  fnd::UserDefaults::standard().setInteger(0, "YRKTradeLastSegmentIndex");
  ses::syncDefaults();
}

void WTViewBaseController::wtLoginOutToAStock() {
  logOutBothConnections();
  clearCurrentAccounts();
  ses::trade().clearWtLoginPasswords();
  auto login = YRKTradePages::make(YRKTradePages::kLogin);
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) {
    page->setIsFromOfflineEntranceController(true);
    page->bindOfflineSyncButtonCallBack([] {
      auto& book = OfflineDataUtil::sharedOfflineDataUtil();
      book.setSyncEntrance(true);
      book.setSyncAccountState();
    });
  }
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(login, true);
  fnd::UserDefaults::standard().setInteger(0, "YRKTradeLastSegmentIndex");
  ses::syncDefaults();
}

// ---- statistics ----

void WTViewBaseController::addOperationOfTradeLoginSuccessAccount(const std::string& brokerName, const std::string&) {
  auto& statistics = YRKCommonRequestModule::sharedInstance();
  statistics.addOperationItem(1312);
  if (auto id = brokerName.empty() ? std::nullopt : WTUserManagement::securityCompanyId(brokerName))
    statistics.addOperationItemCode(20029, std::to_string(*id));
}

void WTViewBaseController::addOperationOfTradeLoginFailedAccount(const std::string& brokerName, const std::string&) {
  if (auto id = brokerName.empty() ? std::nullopt : WTUserManagement::securityCompanyId(brokerName))
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(20029, std::to_string(*id));
}

// ---- open trading platform credentials ----

std::string WTViewBaseController::getSecretKeyInfo() {
  char millis[32];
  std::snprintf(millis, sizeof millis, "%0.0f", std::floor(fnd::Clock::wall() * 1000));
  // The session's AES key: 32 letters from the crypto random source (none when it fails).
  std::string key;
  for (int i = 0; i < 32; ++i) {
    const auto letter = CryptoPrimitives::randomUniform(26);
    if (!letter) {
      CryptoPrimitives::wipe(key);
      CMLOG(CMLogLevelError, "open trading platform: no random source for the session key");
      ses::data().setHsyPrivateKey("");
      return {};
    }
    key.push_back(static_cast<char>('A' + *letter));
  }
  std::string text = std::string("AES-256|") + millis + "|" + key;
  ses::data().setHsyPrivateKey(key);
  CryptoPrimitives::wipe(key);
  const auto sealed = encryptWithPwd(text);
  CryptoPrimitives::wipe(text);
  return sealed ? Base64::encode(*sealed, false) : std::string();
}

std::optional<fnd::Bytes> WTViewBaseController::encryptWithPwd(const std::string& text) {
  const auto pem = fnd::fs::readText(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "cert.pem"));
  if (!pem) {
    CMLOG(CMLogLevelWarn, "open trading platform: the certificate cert.pem is missing");
    return std::nullopt;
  }
  const auto base64 = YRKTradeDataManagement::rsaEncryption(*pem, text);
  if (!base64) return std::nullopt;
  return Base64::dataFromBase64String(*base64);
}

std::string WTViewBaseController::AESCryptPassword(const std::optional<std::string>& password) {
  const std::string text = password.value_or("");
  const auto sealed = AESCrypt::AES256Encrypt(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), ses::data().hsyPrivateKey());
  return sealed ? Base64::encode(*sealed, false) : std::string();
}

char* WTViewBaseController::base64encRepl(char* buffer) {
  for (char* p = buffer; p && *p; ++p) {
    if (*p == '=') *p = '.';
    else if (*p == '/') *p = '-';
    else if (*p == '+') *p = '*';
  }
  return buffer;
}

std::string WTViewBaseController::getCurrentDeviceModel() { return fnd::Device::current().model(); }

std::string WTViewBaseController::getCurrentDeviceOS() {
  return fnd::Device::current().systemName() + fnd::Device::current().systemVersion();
}

std::string WTViewBaseController::getCurrentAPPName() {
  return fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleDisplayName").stringValue();
}

}  // namespace yrk

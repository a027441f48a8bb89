/*
 * Verifies a phone registration with a broker over the shared trade connection and then opens the
 * page that follows. Control runs from firstSendD to sendD, which installs the broker's servers,
 * fetching them first if none are stored, and sends the request. The reply goes through
 * processDProtocolResult, which stores the registration, and reaches processJumpPage directly or
 * after the login types are asked. mobileAccount_ and securityCompayName_ carry the broker between
 * these asynchronous steps, so a new sendD replaces them for replies still under way. Callbacks
 * hold the object weakly and do nothing once it is gone.
 */
#include "WTVerifyCellPhone.h"

#include <map>

#include "AESCrypt.h"
#include "Base64Additions.h"
#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "Foundation/Url.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "MRDTradeJZYAcitvtyParse.h"
#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "WTBrokerServerFetch.h"
#include "WTDataHelper.h"
#include "WTUserManagement.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace wt_verify_cell_phone_detail {

// The pointer is allocated once and never deleted, so the shared verifier is not destroyed during
// static destruction at exit, when objects it uses may already be gone.
std::shared_ptr<WTVerifyCellPhone>& slot() {
  static auto* s = new std::shared_ptr<WTVerifyCellPhone>();
  return *s;
}

YRKTradeDataManagement& trade() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

// The application's own window comes first and the key window is the fallback. Both can be
// missing, so callers check for null.
std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

// Takes the display off at once, where hideProgress lets it close through its own hide. sendD uses
// this one before it adds a new display under the same tag.
void removeHud(int64_t tag) {
  auto w = window();
  if (!w) return;
  if (auto hud = w->viewWithTag(tag)) hud->removeFromSuperview();
}

void hideProgress(bool animated) {
  auto w = window();
  if (!w) return;
  if (auto hud = std::dynamic_pointer_cast<ui::ProgressHUD>(w->viewWithTag(WTVerifyCellPhone::kProgressTag)))
    hud->hide(animated);
}

// The verification's displays: a half-opaque panel with a 14-point label.
std::shared_ptr<ui::ProgressHUD> showHud(ui::Window& window, int64_t tag) {
  // The tag is the only handle kept on the display: removeHud and hideProgress find it again
  // through viewWithTag.
  auto hud = ui::ProgressHUD::showHUDAddedTo(window, true);
  hud->setTag(tag);
  hud->panel()->setBackgroundColor(gfx::Color::fromWhite(0, WTVerifyCellPhone::kHudOpacity));
  hud->label()->setFont(gfx::Font::systemFont(WTVerifyCellPhone::kHudFontSize));
  return hud;
}

void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

bool isHongKong(const std::string& brokerName) {
  return YRKTradeRootViewController::isHKSecurityCompanyArray(brokerName, WTUserManagement::securityCompanyList());
}

// The binding post may go to an https host, or to the loopback peers.
bool acceptableActivityHost(const std::string& base) {
  const auto url = fnd::Url::parse(base);
  if (!url || !url->host()) return false;
  const std::string host = *url->host();
  if (url->scheme() == "https" && !host.empty()) return true;
  return url->scheme() == "http" && (host == "127.0.0.1" || host == "localhost");
}

}  // namespace wt_verify_cell_phone_detail

namespace vcp = wt_verify_cell_phone_detail;

namespace wt_verify_cell_phone_typed {

// Codes by broker name, built on first use. setTypedVerifyCode overwrites an earlier code for the
// same broker, and storedPhoneVerificationRequest takes the entry out again.
std::map<std::string, std::string>& typedCodes() {
  static std::map<std::string, std::string> codes;
  return codes;
}

}  // namespace wt_verify_cell_phone_typed

void WTVerifyCellPhone::setTypedVerifyCode(const std::string& broker, const std::string& code) {
  wt_verify_cell_phone_typed::typedCodes()[broker] = code;
}

std::optional<fnd::Value> WTVerifyCellPhone::storedPhoneVerificationRequest(const std::string& broker) {
  auto stored = WTUserManagement::getMobileAccountInfo(broker);
  if (!stored) return std::nullopt;
  vcp::trade().setLoginTradeName(broker);
  // Work goes on with a copy, because the code and the broker id set below belong to this request
  // only and must not change the stored record.
  auto record = WTUserManagement::copyMobile(*stored);
  auto& typed = wt_verify_cell_phone_typed::typedCodes();
  if (auto it = typed.find(broker); it != typed.end()) {
    if (record->verifyCode().empty()) record->setVerifyCode(it->second);
    // The typed code is dropped even when the record already had its own, so it cannot turn up in
    // a later request.
    typed.erase(it);
  }
  // The request carries the broker's id where the record has its display name. The login name
  // above was set from the display name.
  record->setQsName(WTDataHelper::getSecurityId(record->qsName()));
  fnd::Value request = YRKTradeDataInterface::makeRequestDProtocol(record);
  if (!request.isNil()) request.set("bDelayRequest", true);
  return request;
}

std::shared_ptr<WTVerifyCellPhone> WTVerifyCellPhone::create() {
  auto verifier = std::make_shared<WTVerifyCellPhone>();
  // The verifier owns serverFetch_, which owns these callbacks. A strong pointer in them would
  // form a cycle and neither object would ever be freed.
  std::weak_ptr<WTVerifyCellPhone> weak = verifier;
  verifier->serverFetch_ = WTBrokerServerFetch::create(
      {[weak](const std::shared_ptr<YRKSecurityListItem>&) {
         auto self = weak.lock();
         // Resumes the verification that was waiting for servers, with the account sendD
         // remembered before it started the fetch.
         if (self && self->mobileAccount_) self->sendD(self->mobileAccount_);
       },
       {},
       [weak] {
         if (auto self = weak.lock()) self->showFailure(kFailureText);
       }});
  return verifier;
}

// Creates the verifier on first use, and again after setShared(nullptr). The reference is good
// only until setShared replaces the object, so don't hold it across such a call.
WTVerifyCellPhone& WTVerifyCellPhone::sharedInstance() {
  auto& s = vcp::slot();
  if (!s) s = create();
  return *s;
}

void WTVerifyCellPhone::setShared(std::shared_ptr<WTVerifyCellPhone> verifier) { vcp::slot() = std::move(verifier); }

// serverFetch_ stays null here, because its callbacks need a weak pointer to an object that a
// shared_ptr already owns. create() fills it in, and fetchServersThenSendD relies on that.
WTVerifyCellPhone::WTVerifyCellPhone()
    : tradeRequest_(YRKTradeDataRequest::create()), httpRequest_(YRKDataRequest::create<YRKHTTPDataRequest>()) {}

WTVerifyCellPhone::~WTVerifyCellPhone() = default;

// ---- servers ----

YRKSecurityListItem::AddressList WTVerifyCellPhone::securityCompanyServerList(const std::string& brokerName) {
  return WTUserManagement::tradeLoginWTAddress(brokerName);
}

void WTVerifyCellPhone::initTradeServerInfoRspTimeOut(const std::string& brokerName, double) {
  const auto list = securityCompanyServerList(brokerName);
  if (!list.empty()) initTradeServerListSecurityNameRspTimeOut(list, brokerName, kServerTimeOut);
}

void WTVerifyCellPhone::initTradeServerListSecurityNameRspTimeOut(const YRKSecurityListItem::AddressList& list,
                                                                  const std::string&, double seconds) {
  CMLOG(CMLogLevelDebug, "connect addressList : %lld servers", static_cast<long long>(list.size()));
  if (list.empty()) return;
  auto& channel = vcp::trade();
  // The current login outlives the old connection: its state, and its login information (which
  // the connection's log-out forgets), which a renewal by the verification alone goes on with.
  const uint8_t status = channel.loginStatus();
  const auto login = channel.tradeLoginInfo();
  channel.loginOutTrade();
  channel.setLoginStatus(status);
  channel.setTradeLoginInfo(login);
  // Null entries are skipped and the order is kept. The port goes through uint16_t because it is
  // held in 16 signed bits: 40000 is stored as -25536, and the cast gives 40000 back.
  fnd::Value record = fnd::Value::array();
  for (const auto& a : list)
    if (a)
      record.append(fnd::Value::dictionary(
          {{"host", a->address()}, {"port", std::to_string(static_cast<uint16_t>(a->port()))}}));
  // The time-out is set before the addresses, since handing those over starts the connection.
  channel.setRspTimeOut(seconds);
  channel.setTradeServerInfo(record);
}

// ---- verification ----

void WTVerifyCellPhone::firstSendD(const std::shared_ptr<MobileAccountInfo>& account) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString("1", "DProtocolVerified");
  defaults.setString("1", "SendActivetyData");
  vcp::syncDefaults();
  // Set before sendD, which can fail at once and clear the flag through showFailure. Set
  // afterwards, it would stay on after such a failure.
  isVerifyCellPhone_ = true;
  sendD(account);
}

// False means there is nothing to try: the broker is unknown or lists no servers of either kind.
// True means the addresses are either saved already or being fetched, and sendD tells the two
// apart by reading the saved list again.
bool WTVerifyCellPhone::fetchServersThenSendD(const std::shared_ptr<MobileAccountInfo>& account) {
  auto broker = WTUserManagement::securityCompany(account->qsName());
  if (!broker) return false;
  if (broker->hqAddressList().empty()) {
    if (broker->wtAddressList().empty()) return false;
    // Without dispatch servers the broker's own trade servers are saved as they stand, so sendD
    // finds them on its second read and goes on without waiting.
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(broker->wtAddressList(), broker->name(), 0);
    return true;
  }
  // The outcome arrives through the callbacks set in create(): sendD runs again, or the failure is
  // shown.
  serverFetch_->start(broker->name(), broker->hqAddressList(), broker->extendPropertyData());
  return true;
}

void WTVerifyCellPhone::sendD(const std::shared_ptr<MobileAccountInfo>& account) {
  // Cleared before the null check, so an answer to an earlier send does not count for this one.
  isVerifySucess_ = false;
  if (!account) return;
  // Remembered before the servers are looked up, because the fetch callback sends again with
  // mobileAccount_ and does nothing if it is null.
  mobileAccount_ = account;
  securityCompayName_ = account->qsName();
  auto list = securityCompanyServerList(account->qsName());
  if (list.empty()) {
    // The broker's trade servers are fetched first and the verification resumes with them.
    if (!fetchServersThenSendD(account)) {
      showFailure(kNoServersText);
      return;
    }
    list = securityCompanyServerList(account->qsName());
    if (list.empty()) {
      // Waiting for the dispatch servers: sendD runs again with the servers, or the failure
      // shows when every dispatch server was tried.
      vcp::removeHud(kProgressTag);
      if (auto w = vcp::window()) vcp::showHud(*w, kProgressTag)->setLabelText(kLoadingText);
      return;
    }
  }
  // Replaces the connection's servers before the request is made, so that the request goes to this
  // broker and not to the one used before.
  initTradeServerListSecurityNameRspTimeOut(list, account->qsName(), kServerTimeOut);
  vcp::trade().setLoginTradeName(account->qsName());

  // A separate object is sent because its name becomes the broker id. mobileAccount_ must keep the
  // display name, under which the registration is stored and the login page is named later.
  auto request = std::make_shared<MobileAccountInfo>();
  request->setQsName(WTDataHelper::getSecurityId(account->qsName()));
  request->setCellPhone(account->cellPhone());
  request->setVerifyCode(account->verifyCode());
  request->setLoginViewType(account->loginViewType());
  request->setSecurityCompanyId(account->securityCompanyId());
  // shared_from_this needs an object owned by a shared_ptr, as create() makes it.
  std::weak_ptr<WTVerifyCellPhone> weak = std::static_pointer_cast<WTVerifyCellPhone>(shared_from_this());
  TradeLoginModel(tradeRequest_).sendPhoneVerification(
      YRKTradeDataInterface::makeRequestDProtocol(request),
      [weak](const fnd::Value& reply) {
        auto self = weak.lock();
        if (!self) return;
        // Set for a reply with any result, a refusal included. It only tells processTimeout that
        // the broker answered; a refusal is reported by its own alert.
        self->isVerifySucess_ = true;
        self->processDProtocolResult(reply.objectAs<TRDPackageDataDProtocol>());
      },
      [](const std::string&) { CMLOG(CMLogLevelInfo, "----send d fail"); });

  // An earlier display is removed first, so that one progress display at most carries the tag
  // hideProgress looks for.
  vcp::removeHud(kProgressTag);
  auto w = vcp::window();
  if (!w) return;
  auto hud = vcp::showHud(*w, kProgressTag);
  hud->setLabelText(kLoadingText);
  // The time-out closes the display of its own send, not one a later send put up. If that display
  // is already gone, lock() gives null, which processTimeout accepts.
  std::weak_ptr<ui::ProgressHUD> weakHud = hud;
  fnd::DispatchQueue::mainQueue().after(kVerifyTimeOut, [weak, weakHud] {
    if (auto self = weak.lock()) self->processTimeout(weakHud.lock());
  });
}

// Ends the verification on screen. The flag is cleared before the window is looked up, so it is
// reset even when there is no window to show the text on.
void WTVerifyCellPhone::showFailure(const std::string& text) {
  isVerifyCellPhone_ = false;
  vcp::hideProgress(true);
  vcp::removeHud(kFailureTag);
  auto w = vcp::window();
  if (!w) return;
  auto hud = vcp::showHud(*w, kFailureTag);
  hud->setMode(ui::ProgressHUDMode::Text);
  hud->setLabelText(text);
  // The display stores this handler, so capturing it strongly would keep it alive through itself.
  hud->setHiddenHandler([weak = std::weak_ptr<ui::ProgressHUD>(hud)] {
    if (auto h = weak.lock()) h->removeFromSuperview();
  });
  hud->hideAfterDelay(2, true);
}

// A reply does not clear isVerifyCellPhone_, so after a verification that succeeds in 1 second the
// flag stays on until this runs at 15. The flag is cleared before the check for a reply for that
// reason.
void WTVerifyCellPhone::processTimeout(const std::shared_ptr<ui::ProgressHUD>& hud) {
  isVerifyCellPhone_ = false;
  if (hud) hud->hide(true);
  if (isVerifySucess_) return;
  showFailure(kFailureText);
}

// Results 1 and 2 end in an alert with nothing stored, and 0 continues to the next page. For
// result 2 without a text from the broker, value_or("") leaves the two fixed lines, so the message
// starts with a line break.
void WTVerifyCellPhone::processDProtocolResult(const std::shared_ptr<TRDPackageDataDProtocol>& reply) {
  if (!reply) return;
  if (reply->result == 1 || reply->result == 2) {
    const std::string message = reply->result == 1 ? std::string("通信密码错误")
                                                   : reply->errorMessage.value_or("") +
                                                         "\n连接失败！\n 请您清除委托数据重新验证!";
    vcp::hideProgress(true);
    // This object is the alert's delegate, so closing it leads to didDismissWithButtonIndex, which
    // recognises it by the tag.
    failureAlert_ = std::make_shared<ui::AlertView>("提示信息", message, this, "确定");
    failureAlert_->setTag(kFailureAlertTag);
    failureAlert_->show();
    return;
  }
  // Other results stop here and store nothing.
  if (reply->result != 0 || !mobileAccount_) return;
  const std::string name = mobileAccount_->qsName();
  const bool hongKong = vcp::isHongKong(name);
  // The verified registration is kept before the next page reads it.
  WTUserManagement::deleteMobileAccountInfo(name);
  WTUserManagement::saveMobileAccountInfo(mobileAccount_);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(name, "CurrentSecurityName");
  if (!hongKong) defaults.setBool(true, "isAddNewSecurityCompany");
  vcp::syncDefaults();
  // True means the login types must be asked, and the page opens when they arrive. Otherwise the
  // stored types still hold, and the null reply makes processJumpPage open the page without saving
  // any.
  if (getQSDProtocolDicInfo(*reply))
    requestSupportLoginType();
  else
    processJumpPage(nullptr);
  if (defaults.stringForKey("SendActivetyData") == "1") {
    std::weak_ptr<WTVerifyCellPhone> weak = std::static_pointer_cast<WTVerifyCellPhone>(shared_from_this());
    // Queued so that the post starts only after this handler has returned.
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) self->sendRequestActivity();
    });
  }
}

// Records the broker's crc and returns whether its login types must be asked. With crc 5 recorded
// and types stored, a reply with 5 gives false; a reply with 6 replaces the entry and gives true.
// A broker seen for the first time is added and gives true.
bool WTVerifyCellPhone::getQSDProtocolDicInfo(const TRDPackageDataDProtocol& reply) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  // Changes are made on a copy and take effect only through setQSDProtocolDictionaryInfo. Anything
  // that is not an array is replaced by an empty one.
  fnd::Value entries = data.QSDProtocolDictionaryInfo().copy();
  if (!entries.isArray()) entries = fnd::Value::array();
  const fnd::Value fresh = fnd::Value::dictionary({{"qsname", securityCompayName_}, {"qsDProtocolCrc", reply.crc}});
  for (size_t i = 0; i < entries.count(); ++i) {
    const fnd::Value entry = entries.at(i);
    if (entry.stringFor("qsname") != securityCompayName_) continue;
    // The same broker verified earlier in this run: the types are asked again only when the
    // crc changed or none are stored.
    if (entry["qsDProtocolCrc"].intValue() == reply.crc)
      return !WTUserManagement::getSupportLoginAccountType().hasKey(fnd::Value(securityCompayName_));
    // Removing an entry shifts the ones after it, which does no harm because the loop is left
    // right afterwards.
    entries.removeAt(i);
    entries.append(fresh);
    data.setQSDProtocolDictionaryInfo(entries);
    return true;
  }
  entries.append(fresh);
  data.setQSDProtocolDictionaryInfo(entries);
  return true;
}

void WTVerifyCellPhone::requestSupportLoginType() {
  std::weak_ptr<WTVerifyCellPhone> weak = std::static_pointer_cast<WTVerifyCellPhone>(shared_from_this());
  TradeLoginModel(tradeRequest_).requestSupportLoginTypes([weak](const std::shared_ptr<TRDPackageData12010>& reply) {
    if (auto self = weak.lock()) self->processJumpPage(reply);
  });
}

void WTVerifyCellPhone::requestPresetAccount() {
  if (!mobileAccount_) return;
  std::weak_ptr<WTVerifyCellPhone> weak = std::static_pointer_cast<WTVerifyCellPhone>(shared_from_this());
  TradeLoginModel(tradeRequest_).requestPresetAccount(
      mobileAccount_->cellPhone(), mobileAccount_->verifyCode(),
      [weak](const std::shared_ptr<TRDPackageData13008>& account) {
        auto self = weak.lock();
        if (!self) return;
        // Stored before the types are asked, because their reply opens the next page, and the
        // preset account has to be in place by then.
        self->presetAccountData_ = account;
        self->requestSupportLoginType();
      });
}

// Reached with a reply when types were asked and with null when the stored ones are still valid.
// Types are saved only in the first case, and under a known broker name.
void WTVerifyCellPhone::processJumpPage(const std::shared_ptr<TRDPackageData12010>& reply) {
  if (reply && !securityCompayName_.empty())
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(reply->supportLoginTypeData,
                                                                          securityCompayName_, 0);
  vcp::hideProgress(true);
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // The branch is still open here, so the choice page comes first and the login defaults below
  // stay untouched. With isSavedDepartmentInfo_ set, or with flag 1, the login page opens instead.
  if (!isSavedDepartmentInfo_ && concentratedTradeFlag_ != 1) {
    if (nav) nav->pushViewController(YRKTradePages::make(YRKTradePages::kBranchChoice), true);
    return;
  }
  // This check uses the trade connection's own Hong Kong list, while isHongKong above uses the
  // general broker list. Entries of another type are left out.
  const fnd::Value hk = vcp::trade().hkSecurityCompanyList();
  std::vector<std::shared_ptr<YRKSecurityListItem>> hkList;
  for (const fnd::Value& v : hk.items())
    if (auto item = v.objectAs<YRKSecurityListItem>()) hkList.push_back(item);
  const bool hongKong = YRKTradeRootViewController::isHKSecurityCompanyArray(securityCompayName_, hkList);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(securityCompayName_, "LastLoginSecurityName");
  defaults.setInteger(hongKong ? 1 : 0, "YRKTradeLastSegmentIndex");
  vcp::syncDefaults();
  // The settled branch counts for one pass only. Without this reset the next broker would skip the
  // branch choice.
  isSavedDepartmentInfo_ = false;
  if (!nav) return;
  const std::string name = mobileAccount_ ? mobileAccount_->qsName() : securityCompayName_;
  // A login page already in the stack is renamed and returned to, so a second one is not pushed on
  // top of it. "needClear" is written only for such a reused page, before it shows again.
  if (auto login = YRKTradePages::findLoginPage(nav->viewControllers())) {
    if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) {
      page->SetCompanyName(name);
      defaults.setString("needClear", "AccountInfo");
      vcp::syncDefaults();
    }
    nav->popToViewController(login, false);
    return;
  }
  auto login = YRKTradePages::make(YRKTradePages::kLogin);
  if (auto page = std::dynamic_pointer_cast<WTTradeLoginPage>(login)) page->SetCompanyName(name);
  nav->pushViewController(login, false);
}

void WTVerifyCellPhone::didDismissWithButtonIndex(ui::AlertView& alert, int64_t) {
  // Once the alert's window is gone, the visible page is the page under it again.
  if (alert.tag() != kFailureAlertTag) return;
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  // Closing the alert leads to the registration only from the broker list. On other pages, such as
  // the registration page itself, the user stays where they are.
  if (!visible || !YRKTradePages::isPage(*visible, YRKTradePages::kBrokerList)) return;
  auto broker = WTUserManagement::securityCompany(securityCompayName_);
  if (!broker) return;
  // Reset first, because a broker without property 6 would otherwise keep the flag of the one
  // before it.
  concentratedTradeFlag_ = 0;
  // These values hold when the broker has no property 4 or 5. Properties {4, 3} and {5, 2} give
  // kind 3 and view type 2, and if a number occurs twice the last one counts.
  int32_t kind = 1, viewType = 1;
  for (const auto& p : broker->extendPropertyData()) {
    if (!p) continue;
    if (p->propertyNo() == 4) kind = p->propertyVal();
    if (p->propertyNo() == 5) viewType = p->propertyVal();
    if (p->propertyNo() == 6) concentratedTradeFlag_ = p->propertyVal();
  }
  auto page = YRKTradePages::registrationPage(kind, broker->name(), viewType);
  // Some kinds have no page, 9 for example, and then nothing is pushed.
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

// Builds the address from the settings, the current broker's record and the user name, and changes
// no state. It gives none for a refused host, a key that is not 16 bytes long, the size AES-128
// takes, or a failed encryption.
std::optional<std::string> WTVerifyCellPhone::activityUrl() const {
  const std::string base = YRKConfiguredSetting("TradeActivityServer").stringValue();
  const std::string key = MRDTradeJZYAcitvtyParse::activityKey();
  if (!vcp::acceptableActivityHost(base) || key.size() != 16) return std::nullopt;
  std::string user = DLUserManagement::sharedDLUserManagement().userName();
  if (user.empty()) user = "yrk-crp-sms";
  const std::string current = fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or("");
  // Without a stored registration for the current broker, info is null and both Mobile and Remark
  // go out empty.
  auto info = WTUserManagement::getAllMobileAccountInfo().get(fnd::Value(current)).objectAs<MobileAccountInfo>();
  const fnd::Value record = fnd::Value::dictionary({{"UserName", user},
                                                    {"Mobile", info ? info->cellPhone() : std::string()},
                                                    {"Remark", info ? info->qsName() : std::string()},
                                                    {"Channel", "Web"},
                                                    {"MarketCode", "3743"},
                                                    {"SourceNo", "5"}});
  const std::string json = JSONFormatFunc::formatJsonStrWithDictionary(record).value_or("");
  const auto sealed = AESCrypt::AES128Encrypt(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()), key);
  if (!sealed) return std::nullopt;
  std::string text = Base64Additions::base64StringFromData(*sealed, static_cast<int64_t>(sealed->size()));
  // Rewrites the text in place before it joins the query, where "+", "/" and "=" could be read as
  // something other than data.
  base64encRepl(text.data());
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  return trimmed + kActivityPath + "?op=BindingMobile&key=" + text;
}

void WTVerifyCellPhone::sendRequestActivity() {
  const auto url = activityUrl();
  // Having no address is an expected state when the service is not configured. It is logged, and
  // the verification goes on unaffected.
  if (!url) {
    CMLOG(CMLogLevelInfo, "phone binding: no acceptable service configured; nothing posted");
    return;
  }
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(*url, 0, std::nullopt,
                                                                                   "MRDTradeAcitvtyParse"),
      nullptr, nullptr, nullptr);
}

// Replaces one character by one, so the length stays the same and no memory is needed: "a/b+c="
// becomes "a-b*c.". The replacements do not occur in standard Base64, so the change can be undone.
// The buffer must end in a zero byte; a null pointer is returned as it is.
char* WTVerifyCellPhone::base64encRepl(char* buffer) {
  for (char* p = buffer; p && *p; ++p) {
    if (*p == '=') *p = '.';
    else if (*p == '/') *p = '-';
    else if (*p == '+') *p = '*';
  }
  return buffer;
}

}  // namespace yrk

/*
 * Drives the Hong Kong login form: it picks a broker, embeds the view that fits it, fills in saved
 * accounts and passwords, and carries a login through to the trade menu. Choosing a broker runs
 * through loadLoginView to loadSavedTradeAccount, at once or when the broker's servers arrive.
 * Logging in runs from sendLoginDProtocol through sendVerification and requestUserLogin to
 * saveLoginSuccessAccount. The steps share loginView_, currentSecurityName_ and a few flags that
 * tell requestSeverListSuccess and dProtocolTimeout what is still pending. The object has to be
 * owned by a shared_ptr, because embedding a view calls shared_from_this.
 */
#include "YRKTradeRootHongKongLogin.h"
#include "OfflineDataUtil.h"

#include <algorithm>

#include "DLDataManagement.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "TRDLoginReplies.h"
#include "TradeLoginModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "WTDeleteAccountController.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace yrk_trade_root_hong_kong_detail {

namespace HUD = UIViewController_HUD;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
YRKTradeDataManagement& trade() { return data().yrkTradeDataManagement(); }

// The list is kept in the shared trade data and fetched from the root controller while the stored
// value is no array or is empty, so an empty fetch is tried again on the next call.
std::vector<std::string> hongKongBrokerNames() {
  auto& t = trade();
  if (!t.hkSecurityCompanyList().isArray() || t.hkSecurityCompanyList().count() == 0) {
    fnd::Value hk = fnd::Value::array();
    for (const auto& item : YRKTradeRootViewController::getHKSecurityCompanyList()) hk.append(fnd::Value(item));
    t.setHkSecurityCompanyList(hk);
  }
  // Entries that are not YRKSecurityListItem objects are skipped, so a position in the result need
  // not be the position in the stored list.
  std::vector<std::string> out;
  for (const auto& item : t.hkSecurityCompanyList().items())
    if (auto b = item.objectAs<YRKSecurityListItem>()) out.push_back(b->name());
  return out;
}

// The names are the keys of the saved-account dictionary, in the order its entries come; callers
// that fall back to the first saved broker depend on that order.
std::vector<std::string> savedBrokerNames() {
  std::vector<std::string> out;
  for (const auto& [key, value] : WTUserManagement::getTradeLoginAccount().entries()) out.push_back(key.stringValue());
  return out;
}

}  // namespace yrk_trade_root_hong_kong_detail

namespace hk = yrk_trade_root_hong_kong_detail;

// The page is held weakly, so methods that need it lock it first. The one request object serves
// both the verification and the user login.
YRKTradeRootHongKongLogin::YRKTradeRootHongKongLogin(std::weak_ptr<YRKTradeRootViewController> root)
    : root_(std::move(root)), tradeRequest_(YRKTradeDataRequest::create()) {}

// Takes the time-out observer out of the notification center, which would otherwise keep its block
// registered after this object is gone.
YRKTradeRootHongKongLogin::~YRKTradeRootHongKongLogin() { watchTimeOut(false); }

// Reads the stored defaults and not currentSecurityName_, so the answer can differ from the broker
// on the form. A last broker without saved accounts is passed over; with nothing stored or saved
// the result is empty.
std::string YRKTradeRootHongKongLogin::getCurrentSecurityName() const {
  auto& defaults = fnd::UserDefaults::standard();
  const std::string last = defaults.stringForKey("LastLoginSecurityName").value_or("");
  const std::string current = defaults.stringForKey("CurrentSecurityName").value_or("");
  if (!last.empty() && !WTUserManagement::tradeLoginAccounts(last).empty()) return last;
  if (!current.empty()) return current;
  const auto saved = hk::savedBrokerNames();
  return saved.empty() ? std::string() : saved.front();
}

// Creates a view when there is none; an existing one keeps its kind and gets just the list and the
// selected row. It does not load accounts.
void YRKTradeRootHongKongLogin::setLoginViewData(const std::string& brokerName) {
  auto root = root_.lock();
  if (!root || !root->bgView2()) return;
  const std::vector<std::string> list = hk::hongKongBrokerNames();
  // Row 0 also stands for an empty name or one that is not in the list, so the first Hong Kong
  // broker is then preselected.
  int32_t index = 0;
  for (size_t i = 0; i < list.size() && !brokerName.empty(); ++i)
    if (list[i] == brokerName) {
      index = static_cast<int32_t>(i);
      break;
    }
  if (!loginView_)
    embed(WTHKTradeLoginView::create({0, 0, ui::Screen::main().bounds().width(), WTLoginBaseView::kViewHeight},
                                     list.empty() ? std::string() : list[static_cast<size_t>(index)]));
  loginView_->securityCompanyField()->setListData(list);
  loginView_->securityCompanyField()->setSelectedRow(index);
}

// Swaps the form. When the page, its bgView2 or the new view is missing, it returns before
// touching anything and the earlier view stays in place.
void YRKTradeRootHongKongLogin::embed(std::shared_ptr<WTLoginBaseView> view) {
  auto root = root_.lock();
  if (!root || !root->bgView2() || !view) return;
  // The old view has to leave its superview before the pointer is overwritten, or two forms would
  // lie on top of each other.
  if (loginView_) loginView_->removeFromSuperview();
  loginView_ = std::move(view);
  loginView_->setIdentifier("HKTradeLoginView");
  loginView_->setDelegate(shared_from_this());
  // Index 0 puts the form beneath the other subviews of bgView2.
  root->bgView2()->insertSubviewAtIndex(loginView_, 0);
}

void YRKTradeRootHongKongLogin::loadLoginView(const std::string& brokerName) {
  if (auto root = root_.lock()) root->initTradeAccount();
  const auto accounts = WTUserManagement::tradeLoginAccounts(brokerName);
  const bool third = YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(brokerName);
  // The built-in type of a notice view, or 0 for the Hong Kong login.
  int32_t notice = -1;
  // The first saved account alone decides here. For example, a first account with a number gives 2
  // at an independent broker and leaves -1 elsewhere, while one without a number gives 1 or 3.
  if (!accounts.empty()) {
    const bool number = !accounts.front()->tradeAccount().empty();
    if (!number) notice = third ? 1 : 3;
    else if (third) notice = 2;
  } else if (third) {
    notice = 1;
  }
  // The Hong Kong login for a verified broker and for any broker of the Hong Kong list (whose
  // phone the form asks of the broker's server).
  if (notice < 0) {
    // Reached with -1, that is, for a broker that is not independent and has either no saved
    // account or a first one with a number. If neither test below holds, -1 remains and no new
    // view is made.
    const auto hongKong = hk::hongKongBrokerNames();
    if (WTUserManagement::getAllMobileAccountInfo().hasKey(fnd::Value(brokerName)) ||
        std::find(hongKong.begin(), hongKong.end(), brokerName) != hongKong.end())
      notice = 0;
  }
  const gfx::Rect frame{0, 0, ui::Screen::main().bounds().width(), WTLoginBaseView::kViewHeight};
  if (notice == 0)
    embed(WTHKTradeLoginView::create(frame, brokerName));
  else if (notice > 0)
    embed(WTLoginBaseView::create(WTLoginBaseView::Kind::Normal, frame, brokerName, notice, false));
  // With -1 an earlier view is still here and gets the new broker list below; without one there is
  // nothing to fill.
  if (!loginView_) return;
  // A broker found in both sources is listed twice, and the search below stops at its first row.
  // With saved A and Hong Kong brokers A and B, the list is A, A, B: choosing A selects row 0,
  // choosing B row 2.
  std::vector<std::string> list = hk::savedBrokerNames();
  for (const auto& name : hk::hongKongBrokerNames()) list.push_back(name);
  // A broker from neither source goes to the front; otherwise the search would find nothing and
  // row 0 would select a different broker.
  if (!brokerName.empty() && std::find(list.begin(), list.end(), brokerName) == list.end())
    list.insert(list.begin(), brokerName);
  int32_t row = 0;
  for (size_t i = 0; i < list.size() && !brokerName.empty(); ++i)
    if (list[i] == brokerName) {
      row = static_cast<int32_t>(i);
      break;
    }
  loginView_->securityCompanyField()->setListData(list);
  loginView_->securityCompanyField()->setSelectedRow(row);
}

// An empty broker list rules nothing out, so a login is not refused while there is no list to
// compare with. Otherwise the name has to match exactly; null entries are skipped.
bool YRKTradeRootHongKongLogin::judgeIsSupportTrade(const std::string& brokerName) const {
  const auto list = WTUserManagement::securityCompanyList();
  if (list.empty()) return true;
  return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b && b->name() == brokerName; });
}

void YRKTradeRootHongKongLogin::releaseLoginView() {
  if (loginView_) loginView_->removeFromSuperview();
  // The pointer must be cleared as well, because setLoginViewData creates a view only when there
  // is none.
  loginView_.reset();
}

// Takes the broker from the text of the form, not from currentSecurityName_, so the field has to
// show the right name before this is called.
void YRKTradeRootHongKongLogin::loadSavedAccountData() {
  if (loginView_) loadSavedTradeAccount(loginView_->securityCompanyField()->textField()->text());
}

// Works in three steps whose order matters: fill the account list and field, apply a pending
// "AccountInfo" reset, then look up the password for the account text that results. Fields are
// tested for null because not all views have them.
void YRKTradeRootHongKongLogin::loadSavedTradeAccount(const std::string& brokerName) {
  if (brokerName.empty() || !loginView_) return;
  auto field = loginView_->tradeAccountField();
  auto types = loginView_->accountTypeField();
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  const bool adding = verifier.isSameSecurityAddNewAccount();
  const auto saved = WTUserManagement::tradeLoginAccounts(brokerName);
  if (!saved.empty()) {
    std::vector<std::string> numbers;
    std::shared_ptr<TradeAccountInfo> first;
    for (const auto& a : saved) {
      // Accounts of other login types at the same broker are left out. With "111" (type 3), "222"
      // (type 1) and a type 3 account without number, the list offers just "111".
      if (a->tradeLoginType() != 3) continue;
      if (!first) first = a;
      if (!a->tradeAccount().empty()) numbers.push_back(a->tradeAccount());
    }
    if (field) {
      field->setListData(numbers);
      if (numbers.empty()) field->textField()->setText("");
    }
    // When another account is being added at the same broker, the list stays available but the
    // field is left empty for typing instead of showing the first saved account.
    if (adding) {
      if (field) {
        field->textField()->setEnabled(true);
        field->textField()->setText("");
      }
    } else {
      // Notice views keep no account of their own.
      if (first && field) loginView_->setTradeLoginAccount(first);
      if (types && !types->listData().empty()) types->setSelectedRow(0);
    }
  } else if (field) {
    field->setListData({});
    field->textField()->setText("");
    field->textField()->setEnabled(true);
  }
  auto& defaults = fnd::UserDefaults::standard();
  // The key works as a one-time request for an empty form: its presence undoes the filling above,
  // and removing it lets the next load show the saved account again.
  if (!defaults.objectForKey("AccountInfo").isNil()) {
    if (types && !types->listData().empty()) types->setSelectedRow(0);
    if (field) {
      field->textField()->setEnabled(true);
      field->textField()->setText("");
      if (!adding) field->setListData({});
    }
    loginView_->setTradeLoginAccount(nullptr);
    defaults.removeObjectForKey("AccountInfo");
    defaults.synchronize();
  }
  auto password = loginView_->passwordField();
  if (!password) {
    isChangeTradeAccount_ = false;
    return;
  }
  // The key is broker and account joined, as requestUserLogin stores it: broker "ABC" with account
  // "123" gives "ABC123". The broker part is currentSecurityName_ and not the parameter, so
  // callers set that member first.
  const auto remembered =
      hk::trade().wtLoginPassword(currentSecurityName_ + (field ? field->textField()->text() : std::string()));
  // A raised isChangeTradeAccount_ holds the remembered password back for one load; the other
  // branch empties the field and lowers the flag.
  if (remembered && !remembered->empty() && !isChangeTradeAccount_) {
    password->setText(*remembered);
  } else {
    password->setText("");
    isChangeTradeAccount_ = false;
  }
}

// Makes the broker current in the defaults, the form and the member before anything is loaded,
// since the later steps read it from these places.
void YRKTradeRootHongKongLogin::changeSecurityCompany(const std::string& brokerName) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(brokerName, "LastLoginSecurityName");
  defaults.synchronize();
  if (loginView_) loginView_->securityCompanyField()->textField()->setText(brokerName);
  currentSecurityName_ = brokerName;
  auto& verifier = WTVerifyCellPhone::sharedInstance();
  // Ends adding an account at the previous broker; otherwise loadSavedTradeAccount would leave the
  // account field empty for the new one.
  verifier.setIsSameSecurityAddNewAccount(false);
  verifier.setConcentratedTradeFlag(1);
  loadLoginView(brokerName);
  // An independent broker needs no trade servers here, so its accounts load at once and no server
  // request is made.
  if (YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(brokerName)) {
    if (loginView_) loadSavedTradeAccount(loginView_->securityCompanyField()->textField()->text());
    return;
  }
  if (!WTUserManagement::tradeLoginWTAddress(brokerName).empty()) {
    loadSavedAccountData();
    return;
  }
  // Raised before the request, so that requestSeverListSuccess finds it when the servers arrive
  // and loads the accounts then.
  isLoadSavedAccountData_ = true;
  if (auto root = root_.lock()) root->requestSecurityServerDataByName(brokerName);
}

void YRKTradeRootHongKongLogin::initView() {
  auto root = root_.lock();
  if (!root) return;
  root->initTradeAccount();
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey("isAddNewSecurityCompany");
  defaults.synchronize();
  const std::string start =
      !currentSecurityName_.empty() ? currentSecurityName_ : defaults.stringForKey("CurrentSecurityName").value_or("");
  const std::string last = defaults.stringForKey("LastLoginSecurityName").value_or("");
  std::string chosen;
  // The last broker wins even over currentSecurityName_, provided it still has accounts. After its
  // last account is deleted this test fails and the choice moves on to the start name or the first
  // saved broker.
  if (!last.empty() && !WTUserManagement::tradeLoginAccounts(last).empty()) {
    chosen = last;
  } else if (!start.empty()) {
    chosen = start;
  } else if (const auto saved = hk::savedBrokerNames(); !saved.empty()) {
    chosen = saved.front();
  }
  // Has to be set before loadSavedAccountData below, which builds the password key from it.
  currentSecurityName_ = chosen;
  WTVerifyCellPhone::sharedInstance().setConcentratedTradeFlag(1);
  loadLoginView(chosen);
  if (hk::data().YunLoginType() == 0) {
    // The accounts are loaded directly at the end of this method, so the arrival of the servers
    // must not load them again over what the user may have typed.
    isLoadSavedAccountData_ = false;
    if (!YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(chosen)) root->requestSecurityServerDataByName(chosen);
  }
  loadSavedAccountData();
}

// Leaves the password alone; deleteAccount calls clearView on the form right after this.
void YRKTradeRootHongKongLogin::resetLoginView() {
  if (!loginView_) return;
  if (auto types = loginView_->accountTypeField(); types && !types->listData().empty()) types->setSelectedRow(0);
  if (auto field = loginView_->tradeAccountField()) {
    field->setListData({});
    field->textField()->setEnabled(true);
    field->textField()->setText("");
  }
  loginView_->setTradeLoginAccount(nullptr);
}

// The earlier observer is removed first in either case, so at most one is registered however often
// this is switched on. The block holds a weak pointer, so the registration does not keep this
// object alive.
void YRKTradeRootHongKongLogin::watchTimeOut(bool on) {
  if (timeOutObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(timeOutObserver_);
  timeOutObserver_.reset();
  if (!on) return;
  std::weak_ptr<YRKTradeRootHongKongLogin> weak = weak_from_this();
  timeOutObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      hk::HUD::kNotifyProgressTimeOut, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->dProtocolTimeout();
      });
}

void YRKTradeRootHongKongLogin::sendLoginDProtocol() {
  auto root = root_.lock();
  if (!root || !loginView_) return;
  // The later steps, including those that run after a reply, use this member, so the broker on the
  // form is fixed here.
  currentSecurityName_ = loginView_->securityCompanyField()->textField()->text();
  if (currentSecurityName_.empty()) return;
  if (!judgeIsSupportTrade(currentSecurityName_)) {
    root->showSelfClosingAlert(kUnsupportedText, 2);
    return;
  }
  hk::HUD::setTimeOutVal(*root, kLoginTimeOut);
  hk::HUD::showHudWithAnimation(*root, true);
  watchTimeOut(true);
  // Both flags are set before the servers are asked for, because requestSeverListSuccess sends the
  // verification only if it finds both raised.
  isSendDprotocol_ = true;
  isWaitingForServers_ = WTUserManagement::tradeLoginWTAddress(currentSecurityName_).empty();
  if (isWaitingForServers_) {
    root->clearSecurityServerAddress(currentSecurityName_);
    return;
  }
  sendVerification();
}

void YRKTradeRootHongKongLogin::sendVerification() {
  auto root = root_.lock();
  if (!root) return;
  const std::string broker = currentSecurityName_;
  // The verifier is given the broker's saved addresses; both callers have checked that there are
  // some.
  WTVerifyCellPhone::sharedInstance().initTradeServerListSecurityNameRspTimeOut(
      WTUserManagement::tradeLoginWTAddress(broker), broker, kLoginTimeOut);
  // Without a stored phone record there is nothing to verify with, so the HUD goes and no request
  // is sent.
  auto verification = WTVerifyCellPhone::storedPhoneVerificationRequest(broker);
  if (!verification) {
    hk::HUD::hideHudWithAnimation(*root, true);
    return;
  }
  const fnd::Value request = *verification;
  std::weak_ptr<YRKTradeRootHongKongLogin> weak = weak_from_this();
  TradeLoginModel(tradeRequest_).sendVerification(
      *root, request,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        // With the observer gone and the flag down, a time-out during the user login that follows
        // does not reach dProtocolTimeout and so does not switch the trade server.
        self->watchTimeOut(false);
        self->isSendDprotocol_ = false;
      },
      [weak](const fnd::Value& reply) {
        auto self = weak.lock();
        auto root = self ? self->root_.lock() : nullptr;
        auto d = reply.objectAs<TRDPackageDataDProtocol>();
        if (!root || !d) return;
        if (d->result == 0) {
          self->requestUserLogin();
          return;
        }
        root->showDProtocolFailedMessage(reply);
        // isWaitingForServers_ is down by now, so the arrival of the newly fetched servers does
        // not repeat the failed verification by itself; the user has to log in again.
        root->clearSecurityServerAddress(self->currentSecurityName_);
      },
      [weak](const std::string& text) {
        auto self = weak.lock();
        auto root = self ? self->root_.lock() : nullptr;
        if (!root) return;
        root->showDProtocolFailedMessage(fnd::Value(text));
        root->clearSecurityServerAddress(self->currentSecurityName_);
      });
}

void YRKTradeRootHongKongLogin::requestSeverListSuccess() {
  // A login that waited for the broker's servers goes on with its verification; one whose
  // verification is out already sends no second one.
  if (isWaitingForServers_ && isSendDprotocol_ && !WTUserManagement::tradeLoginWTAddress(currentSecurityName_).empty()) {
    // Lowered before sending, so a second arrival of the server list does not send the
    // verification twice.
    isWaitingForServers_ = false;
    sendVerification();
  }
  if (isLoadSavedAccountData_) {
    isLoadSavedAccountData_ = false;
    loadSavedAccountData();
  }
}

// Covers both waits, for the servers and for the verification reply. Lowering isWaitingForServers_
// keeps servers that arrive late from resuming a login that has already timed out.
void YRKTradeRootHongKongLogin::dProtocolTimeout() {
  watchTimeOut(false);
  isWaitingForServers_ = false;
  if (!isSendDprotocol_) return;
  isSendDprotocol_ = false;
  hk::trade().removeCurrentServer();
  hk::data().doSwitchTradeServer(hk::trade());
}

void YRKTradeRootHongKongLogin::requestUserLogin() {
  auto root = root_.lock();
  if (!root || !loginView_) return;
  hk::HUD::setTimeOutVal(*root, kLoginTimeOut);
  hk::HUD::showHudWithAnimation(*root, true);
  // Broker, account and password are read once and captured by value, so the password and the
  // success or failure record belong to what was sent, even if the form changes meanwhile.
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  // A broker without a phone record sends an empty phone number.
  auto phone = WTUserManagement::getMobileAccountInfo(broker);
  const std::string account = loginView_->tradeAccountField()->textField()->text();
  const std::string password = loginView_->passwordField()->text();
  std::weak_ptr<YRKTradeRootHongKongLogin> weak = weak_from_this();
  TradeLoginModel(tradeRequest_).logIn(
      *root,
      YRKTradeDataInterface::makeRequestHKTradeUserLogin(phone ? phone->cellPhone() : std::string(), account, password,
                                                         "", 3),
      nullptr,
      [weak, broker, account, password](const fnd::Value&) {
        auto self = weak.lock();
        auto root = self ? self->root_.lock() : nullptr;
        if (!root) return;
        hk::trade().setWtLoginPassword(broker + account, password);
        root->addOperationOfTradeLoginSuccessAccount(broker, account);
        hk::trade().setLoginStatus(2);
        // Reads the form again, so it has to run before clearView. It also makes the new account
        // current, which the "CurrentLoginTradeAccount" default below relies on.
        self->saveLoginSuccessAccount();
        if (auto info = hk::trade().tradeLoginInfo()) info->update([&](TradeLoginInfo::Fields& f) { f.LoginName = broker; });
        auto& defaults = fnd::UserDefaults::standard();
        defaults.setString(broker, "LastLoginSecurityName");
        if (auto current = hk::data().tradeAccountInfo()) defaults.setString(current->tradeAccount(), "CurrentLoginTradeAccount");
        defaults.synchronize();
        self->loginView_->clearView();
        hk::data().setLoginType(3);
        auto menu = YRKTradePages::make(YRKTradePages::kHKMenu);
        menu->setTitle(broker);
        if (auto nav = root->navigationController()) nav->pushViewController(menu, true);
      },
      [weak, broker, account](const std::string& message) {
        auto self = weak.lock();
        auto root = self ? self->root_.lock() : nullptr;
        if (!root) return;
        root->showAlertMessage(message);
        root->addOperationOfTradeLoginFailedAccount(broker, account);
      });
}

// Builds the account from the text on the form, so loginView_ must exist and still show the broker
// and account that logged in.
void YRKTradeRootHongKongLogin::saveLoginSuccessAccount() {
  auto& d = hk::data();
  const std::string broker = loginView_->securityCompanyField()->textField()->text();
  auto account = std::make_shared<TradeAccountInfo>();
  account->setTradeAccount(loginView_->tradeAccountField()->textField()->text());
  account->setAccountType("1");
  account->setDepartmentCode("");
  account->setSecurityCompanyName(broker);
  account->setTradeLoginType(3);
  if (auto id = WTUserManagement::securityCompanyId(broker)) account->setSecurityCompanyId(std::to_string(*id));
  TradeAccountInfo::AddressList addresses;
  if (auto archived = fnd::UserDefaults::standard().dataForKey("CurrentAddressList")) {
    // The classes have to be registered before unarchiving so that the address objects can be
    // rebuilt. With no archive, or with entries of another type, the account gets fewer addresses
    // or none.
    registerTradeAccountClasses();
    for (const fnd::Value& v : fnd::unarchiveValue(*archived).items())
      if (auto a = v.objectAs<YRKSecurityAddressItem>()) addresses.push_back(WTUserManagement::copyAddress(*a));
  }
  account->setAddressList(addresses);
  d.setHKTempTradeAccountInfo(account);
  d.setTradeAccountInfo(account);
  // Operation 0 stores the account; deleteAccount passes 1 to take it out.
  WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  if (auto root = root_.lock()) root->initTradeAccount();
  d.setYunLoginType(account->YunLoginType());
}

void YRKTradeRootHongKongLogin::deleteSecurityCompanyDeleteRowAtIndexTradeAccount(const std::string& brokerName,
                                                                                 int32_t row, const std::string&) {
  // An earlier choice is dropped first. If the row is out of range nothing is chosen, and
  // confirming then ends at the first check of deleteAccount.
  deleteTradeAccountInfo_.reset();
  std::vector<std::shared_ptr<TradeAccountInfo>> hkAccounts;
  // The filter must match the one that fills the account list in loadSavedTradeAccount, because
  // the row counts in that list. With "111" (type 3), "222" (type 1) and "333" (type 3), row 1
  // means "333".
  for (const auto& a : WTUserManagement::tradeLoginAccounts(brokerName))
    if (a->tradeLoginType() == 3 && !a->tradeAccount().empty()) hkAccounts.push_back(a);
  if (row >= 0 && row < static_cast<int32_t>(hkAccounts.size())) deleteTradeAccountInfo_ = hkAccounts[static_cast<size_t>(row)];
  alert_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, WTDeleteAccountController::kConfirmText, this,
                                           "取消", std::vector<std::string>{"确定"});
  alert_->setTag(kDeleteTag);
  alert_->show();
}

void YRKTradeRootHongKongLogin::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != kDeleteTag) return;
  if (index == 1)
    deleteAccount();
  else
    initView();
}

void YRKTradeRootHongKongLogin::deleteAccount() {
  // Moved out of the member before the work starts, so calling this again without a new choice
  // deletes nothing.
  auto account = deleteTradeAccountInfo_;
  deleteTradeAccountInfo_.reset();
  if (!account || account->securityCompanyName().empty()) return;
  const std::string broker = account->securityCompanyName();
  WTUserManagement::saveTradeLoginAccountOperationType(account, 1);
  OfflineDataUtil::sharedOfflineDataUtil().deleteSynchronousWithAccountName(account->tradeAccount(), broker);
  // Tested after the removal above, so it is true when the account just deleted was the broker's
  // last one of any login type.
  if (WTUserManagement::tradeLoginAccounts(broker).empty()) {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString("", "CurrentSecurityName");
    defaults.synchronize();
    // Cleared together with the default, because initView falls back on both and would otherwise
    // preselect a broker that has no accounts left.
    currentSecurityName_.clear();
    removeBrokerRecords(broker);
  }
  // Counts the saved accounts of all brokers, so the page is rebuilt for another broker even when
  // this one has none left.
  const fnd::Value left = WTUserManagement::getTradeLoginAccount();
  if (left.isDictionary() && left.count() > 0) {
    initView();
    return;
  }
  // No account is left to choose: the form lists and shows none of the deleted ones.
  auto root = root_.lock();
  if (root) root->initTradeAccount();
  resetLoginView();
  if (loginView_) loginView_->clearView();
  if (root && root->navigationController()) root->navigationController()->popToRootViewController(false);
}

}  // namespace yrk

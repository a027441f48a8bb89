#include "DLUserManagement.h"

#include <cstdlib>
#include <utility>

#include "Base64Additions.h"
#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "CryptoPrimitives.h"
#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/Sandbox.h"
#include "MD5Encoding.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MRDPackageData2986.h"
#include "SystemInfoFunc.h"
#include "UIKit/AlertView.h"
#include "UIKit/WebEngine.h"
#include "YRKAccountDataModule.h"
#include "YRKAccountLinks.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketDataSubInterNo3000.h"
#include "YRKMarketPushDataModule.h"
#include "YRKSubInterAccountKeys.h"
#include "YRKURLSession.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace DLUserManagement_detail {

constexpr char kItemUserName[] = "username";
constexpr char kItemPassword[] = "userpwd";
constexpr char kItemAesKey[] = "aesKey";
constexpr char kAccountErrorName[] = "AccountError";
constexpr int32_t kAccountErrorType = 2907;
constexpr char kUploadDomain[] = "dealWithResponseStatusCode:";
constexpr char kSessionHeader[] = "X-Session-Token";

std::mutex& sharedMutex() {
  static auto* m = new std::mutex();
  return *m;
}
std::shared_ptr<DLUserManagement>& sharedSlot() {
  static auto* s = new std::shared_ptr<DLUserManagement>();
  return *s;
}

std::string configText(const char* key, const char* fallback) {
  const std::string v = YRKServerConfig()[key].stringValue();
  return v.empty() ? fallback : v;
}

// The local time "yyyy-MM-dd HH:mm:ss" of `t` (seconds since 1970).
std::string localTime(double t) {
  fnd::DateFormatter formatter(CommonFormatFunc::kStandardDateTimeFormat);
  return formatter.string(fnd::Date(t));
}

// Shows an alert with one button and runs `confirmed` when it is pressed.
class OneButtonAlert : public fnd::Object, public ui::AlertViewDelegate {
 public:
  static void show(const std::string& title, const std::string& message, int64_t tag, std::function<void()> confirmed) {
    auto holder = std::make_shared<OneButtonAlert>();
    holder->confirmed_ = std::move(confirmed);
    holder->alert_ = std::make_shared<ui::AlertView>(title, message, holder.get(), "确定");
    holder->alert_->setTag(tag);
    holder->self_ = holder;
    holder->alert_->show();
  }
  void clickedButtonAtIndex(ui::AlertView&, int64_t) override {
    auto keep = std::move(self_);
    if (auto confirmed = std::move(confirmed_)) confirmed();
  }

 private:
  std::function<void()> confirmed_;
  std::shared_ptr<ui::AlertView> alert_;
  std::shared_ptr<OneButtonAlert> self_;
};

fnd::Value defaultTerminalInfo() {
  YRKAppContext& app = YRKAppContext::sharedInstance();
  // 2 when the default route is not a transient connection; on one, 1 behind an HTTP proxy.
  int32_t netType = 2;
  if (SystemInfoFunc::checkNetworkType() == 0) netType = SystemInfoFunc::checkProxyEnable() ? 1 : 0;
  return fnd::Value::dictionary({{"terminal", app.channelNo()},
                                 {"platId", app.terminalId()},
                                 {"terminalType", SystemInfoFunc::deviceDetailName()},
                                 {"version", app.currentVersionNum()},
                                 {"netType", netType},
                                 {"mac", YRKApnsPushModule::sharedInstance().deviceToken()}});
}

}  // namespace DLUserManagement_detail

namespace DLUMD = DLUserManagement_detail;

// ---------------------------------------------------------------- making

std::shared_ptr<DLUserManagement> DLUserManagement::create(Options options) {
  auto user = std::make_shared<DLUserManagement>(std::move(options));
  user->initialise();
  return user;
}

DLUserManagement& DLUserManagement::sharedDLUserManagement() { return *sharedPointer(); }

std::shared_ptr<DLUserManagement> DLUserManagement::sharedPointer() {
  {
    std::lock_guard lock(DLUMD::sharedMutex());
    if (DLUMD::sharedSlot()) return DLUMD::sharedSlot();
  }
  Options quiet;
  quiet.observeNotifications = false;
  quiet.wipeOnFirstStart = false;
  auto made = create(std::move(quiet));
  std::lock_guard lock(DLUMD::sharedMutex());
  if (!DLUMD::sharedSlot()) DLUMD::sharedSlot() = made;
  return DLUMD::sharedSlot();
}

DLUserManagement& DLUserManagement::startSharedDLUserManagement() {
  {
    std::lock_guard lock(DLUMD::sharedMutex());
    if (DLUMD::sharedSlot() && DLUMD::sharedSlot()->observing_) return *DLUMD::sharedSlot();
  }
  auto made = create();
  std::lock_guard lock(DLUMD::sharedMutex());
  if (!DLUMD::sharedSlot() || !DLUMD::sharedSlot()->observing_) DLUMD::sharedSlot() = made;
  return *DLUMD::sharedSlot();
}

void DLUserManagement::setShared(std::shared_ptr<DLUserManagement> user) {
  std::shared_ptr<DLUserManagement> previous;
  {
    std::lock_guard lock(DLUMD::sharedMutex());
    previous = std::exchange(DLUMD::sharedSlot(), std::move(user));
  }
}

DLUserManagement::DLUserManagement(Options options) : options_(std::move(options)) {
  if (options_.documentsDirectory.empty()) options_.documentsDirectory = fnd::Sandbox::documents();
  // The program's keychain lives as long as the program: held without owning it.
  if (!options_.keychain) options_.keychain = std::shared_ptr<fnd::Keychain>(std::shared_ptr<void>(), &fnd::Keychain::shared());
  if (!options_.isInstalled) {
    const std::string plist = fnd::fs::joinPath(options_.documentsDirectory, "user.plist");
    options_.isInstalled = [plist] { return fnd::fs::exists(plist); };
  }
  if (!options_.startWebSocket) options_.startWebSocket = [] { YRKWebSocketModule::sharedInstance().startService(); };
  if (!options_.disconnectMarket)
    options_.disconnectMarket = [] {
      if (auto market = DLDataManagement::sharedDLDataManagement().yrkMarketDataManagement()) market->disConnect();
    };
  if (!options_.showAlert)
    options_.showAlert = [](const std::string& title, const std::string& message, std::function<void()> confirmed) {
      DLUMD::OneButtonAlert::show(title, message, kAlertTag, std::move(confirmed));
    };
  if (!options_.terminalInfo) options_.terminalInfo = DLUMD::defaultTerminalInfo;
}

DLUserManagement::~DLUserManagement() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (const auto& token : observers_) center.removeObserver(token);
  if (pushObserverRegistered_)
    YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, DLUMD::kAccountErrorName,
                                                                                    DLUMD::kAccountErrorType);
}

void DLUserManagement::initialise() {
  userAvator_ = defaultAvatar();
  if (options_.isInstalled()) {
    aes32BitKey_ = keychainRead(DLUMD::kItemAesKey);
    const std::string name = keychainRead(DLUMD::kItemUserName);
    const std::string password = keychainRead(DLUMD::kItemPassword);
    if (!name.empty() && !password.empty()) {
      std::lock_guard lock(mutex_);
      realUserInfo_.set(kUikUsername, name);
      realUserInfo_.set(kUikPwd, password);
    }
  } else if (options_.wipeOnFirstStart) {
    // A first start after an installation: credentials an earlier installation left go.
    clearUserInfo();
  }
  if (!options_.observeNotifications) return;
  observing_ = true;

  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  observers_.push_back(center.addObserverForName(kDLDataManagementDidConnectToMarketServer, nullptr,
                                                 [weak](const fnd::Notification&) {
                                                   if (auto self = weak.lock()) self->handleConnectToMarketServer();
                                                 }));
  observers_.push_back(center.addObserverForName(kUserLoginSuccessNotification, nullptr,
                                                 [weak](const fnd::Notification& n) {
                                                   if (auto self = weak.lock()) self->handleUserLoginNotification(n.userInfo);
                                                 }));
  observers_.push_back(center.addObserverForName(kGetBrowserTokenSuccessNotification, nullptr,
                                                 [weak](const fnd::Notification& n) {
                                                   if (auto self = weak.lock()) self->handleFetchTokenNotification(n.userInfo);
                                                 }));
  observers_.push_back(center.addObserverForName("UIApplicationDidEnterBackgroundNotification", nullptr,
                                                 [weak](const fnd::Notification&) {
                                                   if (auto self = weak.lock()) self->enterBackground();
                                                 }));
  YRKMarketPushDataModule::sharedInstance()->setObserverNotificationForObserver(
      shared_from_this(), DLUMD::kAccountErrorName, DLUMD::kAccountErrorType,
      [](fnd::Object& observer, const fnd::Notification&) {
        static_cast<DLUserManagement&>(observer).handleAccountErrorNotification();
      });
  pushObserverRegistered_ = true;
}

YRKAccountDataModule& DLUserManagement::realService() const {
  return options_.accountModule ? *options_.accountModule : YRKAccountDataModule::sharedInstance();
}

// ---------------------------------------------------------------- the record

fnd::Value DLUserManagement::value(const char* key) const {
  std::lock_guard lock(mutex_);
  return realUserInfo_[key];
}

std::string DLUserManagement::text(const char* key) const { return value(key).stringValue(); }

bool DLUserManagement::isLogin() const { return value(kUikIsLogin).boolValue(); }
bool DLUserManagement::isAutoLogin() const { return value(kUikIsAutoLogin).boolValue(); }
std::string DLUserManagement::userName() const { return text(kUikUsername); }
std::string DLUserManagement::userPwd() const { return text(kUikPwd); }
std::string DLUserManagement::userId() const { return text(kUikUserId); }
std::string DLUserManagement::userMobile() const { return text(kUikMobile); }

std::optional<std::string> DLUserManagement::userNickName() const {
  const fnd::Value v = value(kUikNickname);
  if (v.isNil()) return std::nullopt;
  return v.stringValue();
}

std::optional<std::string> DLUserManagement::vipInfo() const {
  const fnd::Value v = value(kUikVipInfo);
  if (v.isNil()) return std::nullopt;
  return v.stringValue();
}

std::optional<std::string> DLUserManagement::browserValidToken() const {
  const fnd::Value v = value(kUikBrowserToken);
  if (v.isNil()) return std::nullopt;
  return v.stringValue();
}

std::optional<std::string> DLUserManagement::browserLastSaveTime() const {
  const fnd::Value v = value(kUikBrowserTokenSaveTime);
  if (v.isNil()) return std::nullopt;
  return v.stringValue();
}

std::string DLUserManagement::displayName() const {
  const std::string nick = userNickName().value_or("");
  return nick.empty() ? userName() : nick;
}

bool DLUserManagement::isVip() const { return value(kUikIsVip).boolValue(); }
int64_t DLUserManagement::userPower() const { return value(kUikUserPower).intValue(); }

bool DLUserManagement::isLevel2Power() const {
  const int64_t power = userPower();
  return (power & 0x80) != 0 && (power & 0x100) != 0;
}

bool DLUserManagement::isHKLevel2Power() const { return (userPower() & 0x80000) != 0; }
double DLUserManagement::userHvCoin() const { return value(kUikHvCoin).doubleValue(); }
int64_t DLUserManagement::userLevel() const { return value(kUikUserLevel).intValue(); }
int64_t DLUserManagement::userPoints() const { return value(kUikUserPoints).intValue(); }

std::optional<std::string> DLUserManagement::userPwdWithMD5() const {
  const std::string password = userPwd();
  if (password.empty()) return std::nullopt;
  return MD5Encoding::md5EncodingToString(password);
}

fnd::Value DLUserManagement::userInfoDic() const {
  std::lock_guard lock(mutex_);
  return realUserInfo_.deepCopy();
}

bool DLUserManagement::isLoginWithLotteryBinded() const { return value(kUikUserId).intValue() > 0; }

std::string DLUserManagement::aesStableKey() { return YRKSubInterAccountKeys::aesStableKey(); }

// ---------------------------------------------------------------- writing

void DLUserManagement::saveUserInfo(const fnd::Value& info) {
  if (!info.isDictionary()) return;
  std::string name, password;
  bool both = false;
  {
    std::lock_guard lock(mutex_);
    realUserInfo_.addEntries(info.deepCopy());
    both = info.hasKey(kUikUsername) && info.hasKey(kUikPwd);
    if (both) {
      name = realUserInfo_.stringFor(kUikUsername);
      password = realUserInfo_.stringFor(kUikPwd);
    }
  }
  if (both) _saveCurrentUserToKeychain(name, password);
}

void DLUserManagement::_saveCurrentUserToKeychain(const std::string& name, const std::string& password) {
  if (!name.empty()) keychainWrite(DLUMD::kItemUserName, name);
  if (!password.empty()) keychainWrite(DLUMD::kItemPassword, password);
}

void DLUserManagement::saveServerToken(const std::string& token) {
  saveUserInfo(fnd::Value::dictionary(
      {{kUikBrowserToken, token}, {kUikBrowserTokenSaveTime, DLUMD::localTime(fnd::Clock::wall())}}));
}

std::optional<std::string> DLUserManagement::serverToken() {
  if (!isLogin()) return std::nullopt;
  const std::string saved = browserLastSaveTime().value_or("");
  const double age = saved.empty() ? 0 : CommonFormatFunc::getDateFrom(saved, DLUMD::localTime(fnd::Clock::wall()));
  if (age <= kTokenLifetime) return browserValidToken();
  CMLOG(CMLogLevelInfo, "!-------浏览器Token过期，正重新获取");
  realService().doGetBrowserVerifyTokenWithCompetition([](const fnd::Value&, const DLErrorPtr& error) {
    auto& center = fnd::NotificationCenter::defaultCenter();
    if (error) {
      center.post(kSeverTokenGetFailureNotification);
      return;
    }
    CMLOG(CMLogLevelInfo, "!--------浏览器Token获取成功");
    center.post(kSeverTokenGetSuccessNotification);
  });
  return std::nullopt;
}

void DLUserManagement::bindFetchTokenSuccessCallback(TokenCallback callback) {
  {
    std::lock_guard lock(mutex_);
    fetchTokenSuccessCallback_ = std::move(callback);
  }
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  fnd::DispatchQueue::mainQueue().after(kTokenRetryDelay, [weak] {
    if (auto self = weak.lock()) self->fetchBrowserTokenAgain();
  });
}

void DLUserManagement::fetchBrowserTokenAgain() {
  CMLOG(CMLogLevelInfo, "再次请求浏览器验证token...");
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  realService().doGetBrowserVerifyTokenWithCompetition([weak](const fnd::Value&, const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self || error) return;
    CMLOG(CMLogLevelInfo, "再次请求浏览器验证token成功！");
    TokenCallback callback;
    {
      std::lock_guard lock(self->mutex_);
      callback = self->fetchTokenSuccessCallback_;
    }
    if (callback) callback(fnd::Value());
  });
}

void DLUserManagement::handleFetchTokenNotification(const fnd::Value& userInfo) {
  TokenCallback callback;
  {
    std::lock_guard lock(mutex_);
    callback = std::move(fetchTokenSuccessCallback_);
    fetchTokenSuccessCallback_ = nullptr;
  }
  if (callback) callback(userInfo);
}

void DLUserManagement::clearUserInfo() {
  setSessionId(0);
  // Observers still find the record of the user who logs out.
  fnd::NotificationCenter::defaultCenter().post(kUserLogoutSuccessNotification);
  {
    std::lock_guard lock(mutex_);
    userAvator_ = defaultAvatar();
    realUserInfo_.removeAll();
    CryptoPrimitives::wipe(aes32BitKey_);
    CryptoPrimitives::wipe(payPassword_);
  }
  keychainWrite(DLUMD::kItemUserName, "");
  keychainWrite(DLUMD::kItemPassword, "");
  keychainWrite(DLUMD::kItemAesKey, "");
  setPublicKeyVersion("0");
  // The pages' cookies and storage belong to the user who leaves (the browser engine's data
  // lives on the main thread).
  fnd::DispatchQueue::mainQueue().async([] { ui::WebEngine::removeWebsiteData(); });
}

void DLUserManagement::forgetStoredPassword() {
  {
    std::lock_guard lock(mutex_);
    realUserInfo_.remove(kUikPwd);
  }
  keychainWrite(DLUMD::kItemPassword, "");
}

void DLUserManagement::doLoginByTarnbyBindedName(const std::string& name, const std::string& password) {
  if (!fQVLoginStep() || name.empty() || password.empty()) return;
  CMLOG(CMLogLevelInfo, "从衡远绑定账户登陆云澄...");
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  realService().doUserLoginWithUserName(
      name, password, fnd::Value::dictionary({{"ReLogin", isLogin()}, {kUikIsAutoLogin, true}}),
      [weak](const fnd::Value&, const DLErrorPtr& error) {
        if (error)
          CMLOG(CMLogLevelWarn, "从衡远登陆云澄失败！ Reason:%@", error->localizedDescription());
        else
          CMLOG(CMLogLevelInfo, "从衡远登陆云澄成功！！");
        if (auto self = weak.lock()) self->setFQVLoginStep(false);
      });
}

void DLUserManagement::postProfileChanged() {
  fnd::DispatchQueue::mainQueue().async(
      [] { fnd::NotificationCenter::defaultCenter().post(kUpdateUserProfileNotification); });
}

void DLUserManagement::refreshUserHVCoin() {
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  realService().doGetUserHVCoinsWithCompetition([weak](const fnd::Value&, const DLErrorPtr& error) {
    if (error) {
      CMLOG(CMLogLevelWarn, "获取澄光币失败：%@", error->localizedDescription());
      return;
    }
    CMLOG(CMLogLevelInfo, "获取澄光币成功");
    if (auto self = weak.lock()) self->postProfileChanged();
  });
}

void DLUserManagement::refreshUserLevelAndPoint() {
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  realService().doGetUserLevelAndPointWithCompetition([weak](const fnd::Value&, const DLErrorPtr& error) {
    if (error) {
      CMLOG(CMLogLevelWarn, "获取用户等级和积分失败：%@", error->localizedDescription());
      return;
    }
    CMLOG(CMLogLevelInfo, "登陆后，获取用户等级和积分成功！");
    if (auto self = weak.lock()) self->postProfileChanged();
  });
}

// ---------------------------------------------------------------- automatic login

void DLUserManagement::handleConnectToMarketServer() {
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    const double elapsed = fnd::Clock::wall() - self->lastLoginTime();
    // A pending delayed attempt is replaced by this one.
    const uint64_t generation = ++self->autoLoginGeneration_;
    if (elapsed <= kAutoLoginInterval) {
      CMLOG(CMLogLevelInfo, "连上行情，延时登录，间隔：%f", elapsed);
      fnd::DispatchQueue::mainQueue().after(kAutoLoginInterval - elapsed, [weak, generation] {
        auto me = weak.lock();
        if (me && me->autoLoginGeneration_.load() == generation) me->_handleAutoLogin();
      });
    } else {
      CMLOG(CMLogLevelInfo, "连上行情，立即登录，间隔：%f", elapsed);
      self->_handleAutoLogin();
    }
  });
}

void DLUserManagement::_handleAutoLogin() {
  setLastLoginTime(fnd::Clock::wall());
  const std::string name = userName();
  const std::string password = userPwd();
  if (!name.empty() && !password.empty()) {
    CMLOG(CMLogLevelInfo, "用户自动登录...");
    realService().doUserLoginWithUserName(
        name, password, fnd::Value::dictionary({{"ReLogin", isLogin()}, {kUikIsAutoLogin, true}}),
        [](const fnd::Value& reply, const DLErrorPtr& error) {
          if (!error) {
            CMLOG(CMLogLevelInfo, "用户自动登录成功！！");
            return;
          }
          CMLOG(CMLogLevelWarn, "用户自动登录失败！ Reason:%@", error->localizedDescription());
          auto login = reply.objectAs<MRDCommonInterface2972Subtype130>();
          if (login && login->status() == 2) {
            fnd::DispatchQueue::mainQueue().async([] {
              fnd::NotificationCenter::defaultCenter().post(
                  kNetworkErrNotif, nullptr, fnd::Value::dictionary({{"errInfo", "帐号登录失败，请手动登录！"}}));
            });
          }
        });
    return;
  }
  if (bNeedStartWebSocket_.exchange(false)) options_.startWebSocket();
}

// ---------------------------------------------------------------- after a login

void DLUserManagement::handleUserLoginNotification(const fnd::Value& userInfo) {
  requestSessionId();
  CMLOG(CMLogLevelInfo, "自动请求 浏览器验证token...");
  realService().doGetBrowserVerifyTokenWithCompetition([](const fnd::Value&, const DLErrorPtr& error) {
    if (error) {
      CMLOG(CMLogLevelWarn, "%@", error->localizedDescription());
      return;
    }
    fnd::DispatchQueue::mainQueue().async(
        [] { fnd::NotificationCenter::defaultCenter().post(kGetBrowserTokenSuccessNotification); });
  });
  reportTerminal();
  if (userInfo.boolFor("ReLogin")) return;

  refreshUserHVCoin();
  CMLOG(CMLogLevelInfo, "登录成功后请求用户等级和积分。。。。");
  refreshUserLevelAndPoint();

  const std::string name = userName();
  if (name.empty()) return;
  std::string address;
  {
    std::lock_guard lock(mutex_);
    address = std::exchange(tmpAvatorPath_, std::string());
  }
  if (address.empty()) address = avatarPathForName(name);
  loadAvatar(address);
}

void DLUserManagement::requestSessionId() {
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  realService().sendRequest(YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true),
                            [weak](const fnd::Value& reply, const DLErrorPtr& error) {
                              auto session = reply.objectAs<MRDPackageData2986>();
                              auto self = weak.lock();
                              if (error || !session || !self) return;
                              self->setSessionId(session->sessionId());
                              CMLOG(CMLogLevelInfo, "登录后获取sessionid成功");
                            });
}

void DLUserManagement::reportTerminal() {
  const fnd::Value info = options_.terminalInfo();
  const fnd::Value request = YRKMarketDataSubInterNo3000::makeRequestSubtype104(
      0, userName(), userMobile(), info.stringFor("terminal"), info.stringFor("platId"), info.stringFor("terminalType"),
      info.stringFor("version"), static_cast<int32_t>(info.intFor("netType")), info.stringFor("mac"), 2, 0, true);
  realService().sendRequest(request, [](const fnd::Value& reply, const DLErrorPtr& error) {
    if (!error && reply.object() && reply.object()->className() == "MRDCommonInterface3000Subtype104")
      CMLOG(CMLogLevelDebug, "3000 104 接口发送成功");
    else
      CMLOG(CMLogLevelDebug, "3000 104 数据解析失败");
  });
}

// ---------------------------------------------------------------- avatar

gfx::Image DLUserManagement::defaultAvatar() { return gfx::Image::named(kDefaultAvatar); }

gfx::Image DLUserManagement::userAvator() const {
  std::lock_guard lock(mutex_);
  return userAvator_;
}

void DLUserManagement::setUserAvator(const gfx::Image& image) {
  std::lock_guard lock(mutex_);
  userAvator_ = image;
}

std::string DLUserManagement::avatarPathForName(const std::string& name) {
  if (name.empty()) return {};
  std::string lowered = name;
  for (char& ch : lowered)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  const std::string encoded =
      Base64Additions::base64StringFromData(fnd::Bytes(lowered.begin(), lowered.end()), static_cast<int64_t>(lowered.size()));
  const std::string hash =
      CryptoPrimitives::hexString(CryptoPrimitives::sha1(CryptoPrimitives::bytesOf(encoded + "UserCenter")));
  return YRKAccountLinks::avatarServer() + "/" + hash + "/100";
}

std::string DLUserManagement::getUserAvatorPath() const { return avatarPathForName(userName()); }

void DLUserManagement::loadAvatorImageWithPath(const std::string& address) {
  std::lock_guard lock(mutex_);
  tmpAvatorPath_ = address;
}

void DLUserManagement::loadAvatar(std::string address) {
  if (address.empty()) return;
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  auto session = options_.urlSession ? options_.urlSession : YRKURLSession::sharedSession();
  YRKURLRequest request;
  request.url = std::move(address);
  request.timeoutInterval = 30;
  auto task = session->dataTaskWithRequest(
      std::move(request), [weak](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                 std::optional<YRKURLError>) {
        if (!data || data->empty() || !response || response->statusCode != 200) return;
        fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, data] {
          gfx::Image image = gfx::Image::decode(*data);
          auto self = weak.lock();
          if (!self || image.isNull()) return;
          self->setUserAvator(image);
          self->postProfileChanged();
        });
      });
  task->resume();
}

void DLUserManagement::uploadUserAvatorWithImage(const gfx::Image& image, UploadCallback callback) {
  const std::string address = getUserAvatorPath();
  if (address.empty()) return;
  {
    std::lock_guard lock(mutex_);
    tmpUploadImage_ = image;
    uploadCallback_ = std::move(callback);
  }
  // The avatar goes only to the user service's own hosts, with the session token.
  if (!YRKAccountLinks::isTrustedUrl(address)) {
    CMLOG(CMLogLevelWarn, "头像地址不在允许的主机上，未上传");
    dealWithResponseStatusCode(0);
    return;
  }
  YRKURLRequest request;
  request.url = address;
  request.method = "POST";
  request.body = image.pngData();
  request.headers.push_back({DLUMD::kSessionHeader, browserValidToken().value_or("")});
  request.timeoutInterval = 60;
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  auto session = options_.urlSession ? options_.urlSession : YRKURLSession::sharedSession();
  auto task = session->dataTaskWithRequest(std::move(request), [weak](std::optional<fnd::Bytes>,
                                                                      std::optional<YRKURLResponse> response,
                                                                      std::optional<YRKURLError>) {
    const int64_t status = response ? response->statusCode : 0;
    fnd::DispatchQueue::mainQueue().async([weak, status] {
      if (auto self = weak.lock()) self->dealWithResponseStatusCode(status);
    });
  });
  task->resume();
}

void DLUserManagement::dealWithResponseStatusCode(int64_t status) {
  UploadCallback callback;
  gfx::Image uploaded;
  {
    std::lock_guard lock(mutex_);
    callback = std::move(uploadCallback_);
    uploadCallback_ = nullptr;
    uploaded = tmpUploadImage_;
    if (status == 200) userAvator_ = uploaded;
    if (status == 200 || status == 400 || status == 500) tmpUploadImage_ = gfx::Image();
  }
  if (status == 200) postProfileChanged();
  if (!callback) return;
  switch (status) {
    case 200: callback(std::string("上传成功！"), nullptr); break;
    case 400: callback(std::nullopt, YRKAccountError(DLUMD::kUploadDomain, 400, "上传失败")); break;
    case 500: callback(std::nullopt, YRKAccountError(DLUMD::kUploadDomain, 500, "服务器异常，上传失败")); break;
    default: callback(std::nullopt, YRKAccountError(DLUMD::kUploadDomain, status, "网络异常")); break;
  }
}

// ---------------------------------------------------------------- key version

std::string DLUserManagement::documents() const { return options_.documentsDirectory; }

std::string DLUserManagement::publicKeyVersion() const {
  auto bytes = fnd::fs::readFile(fnd::fs::joinPath(documents(), kVersionFile));
  if (!bytes || bytes->empty()) return "0";
  return std::string(bytes->begin(), bytes->end());
}

void DLUserManagement::setPublicKeyVersion(const std::string& version) {
  std::string error;
  if (!fnd::fs::createDirectories(documents(), 0700, &error) ||
      !fnd::fs::writeAtomically(fnd::fs::joinPath(documents(), kVersionFile), version.data(), version.size(), 0644, &error))
    CMLOG(CMLogLevelError, "保存公钥到PublicKeyVersion.yrk文件失败，原因: %@", error);
}

// ---------------------------------------------------------------- properties

std::string DLUserManagement::payPassword() const {
  const std::string user = userName();
  std::lock_guard lock(mutex_);
  // The password is the one of the user who typed it: another user logged in since has none.
  return payPasswordUser_ == user ? payPassword_ : std::string();
}

void DLUserManagement::setPayPassword(const std::string& password) {
  const std::string user = userName();
  std::lock_guard lock(mutex_);
  CryptoPrimitives::wipe(payPassword_);
  payPassword_ = password;
  payPasswordUser_ = user;
}

std::string DLUserManagement::aes32BitKey() const {
  std::lock_guard lock(mutex_);
  return aes32BitKey_;
}

void DLUserManagement::setAes32BitKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  aes32BitKey_ = key;
}

void DLUserManagement::saveAes32BitKeyToKeychain() { keychainWrite(DLUMD::kItemAesKey, aes32BitKey()); }

// ---------------------------------------------------------------- account-error push

void DLUserManagement::handleAccountErrorNotification() {
  CMLOG(CMLogLevelWarn, "系统踢人");
  clearUserInfo();
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  options_.showAlert("系统提示", "通讯异常，请重连！", [weak] {
    if (auto self = weak.lock()) self->alertButtonPressed();
  });
  options_.disconnectMarket();
}

void DLUserManagement::alertButtonPressed() {
  std::weak_ptr<DLUserManagement> weak = std::static_pointer_cast<DLUserManagement>(shared_from_this());
  fnd::DispatchQueue::mainQueue().after(kReconnectDelay, [weak] {
    if (auto self = weak.lock()) self->handleConnectToMarketServer();
  });
}

// ---------------------------------------------------------------- keychain

std::string DLUserManagement::keychainService(const char* item) const {
  return DLUMD::configText("KeychainGroup", "daver.ezudorUvadu") + "." + item;
}

std::string DLUserManagement::keychainRead(const char* item) const {
  return options_.keychain->string(keychainService(item), DLUMD::configText("KeychainAccount", "com.yrk")).value_or("");
}

// An empty value removes the item: no credential is kept as an empty stand-in.
void DLUserManagement::keychainWrite(const char* item, const std::string& value) {
  const std::string service = keychainService(item);
  const std::string account = DLUMD::configText("KeychainAccount", "com.yrk");
  const int32_t status = value.empty() ? options_.keychain->remove(service, account)
                                       : options_.keychain->setString(service, account, value);
  if (status != fnd::Keychain::Success && status != fnd::Keychain::ItemNotFound)
    CMLOG(CMLogLevelError, "钥匙串项 %@ 写入失败: %@", std::string(item), fnd::Keychain::statusDescription(status));
}

}  // namespace yrk

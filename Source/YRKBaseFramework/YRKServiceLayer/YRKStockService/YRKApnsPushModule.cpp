/*
 * Registers the device token with the market and web services, binds it to the logged-in user and
 * keeps a record of received pushes that decides when a red point is shown. Login, logout, market
 * connection and token notifications drive the work; each handler reads or changes the shared
 * fields under mutex_, then sends its requests with the lock released. Answers come back through
 * callbacks that hold the module weakly and write their outcome to those fields. Work that needs a
 * session token waits in a queue until one arrives, and a notification payload stored early waits
 * for the market connection.
 */
#include "YRKApnsPushModule.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "UIKit/Application.h"
#include "YRKAccountNotifications.h"
#include "YRKAppContext.h"
#include "YRKLTInterface207SubType110.h"
#include "YRKLTWebDataInterface.h"
#include "YRKMarketDataSubInterNo3001.h"
#include "YRKNoticeManager.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

namespace YRKApnsPushModule_detail {

using S = YRKMarketDataSubInterNo3001;

// One mutex guards both the module slot and the pages slot. It is not recursive and create() runs
// while it is held, so the constructor and didStartObserving must not call sharedInstance() or
// jumpPages(), or the thread would lock itself out.
std::mutex& sharedMutex() {
  static std::mutex m;
  return m;
}

std::shared_ptr<YRKApnsPushModule>& sharedSlot() {
  static std::shared_ptr<YRKApnsPushModule> slot;
  return slot;
}

std::shared_ptr<YRKApnsPushJumpPages>& pagesSlot() {
  static std::shared_ptr<YRKApnsPushJumpPages> slot;
  return slot;
}

// The type list sent with the 519 history request; 4 is not among the requested values.
fnd::Value requestedTypes() { return fnd::Value::array({0, 1, 2, 3, 5}); }

// A reply that holds no object yields the name of its value kind. It then matches none of the
// expected class names, and the log still has something to show.
std::string className(const fnd::Value& reply) {
  auto object = reply.object();
  return object ? std::string(object->className()) : std::string(fnd::Value::kindName(reply.kind()));
}

// The text of a value for the web registration, or JSON null when it is missing.
fnd::Value textOrNull(const std::string& text) { return text.empty() ? fnd::Value::null() : fnd::Value(text); }

}  // namespace YRKApnsPushModule_detail

namespace APM = YRKApnsPushModule_detail;

// ---------------------------------------------------------------- creation

YRKApnsPushModule::YRKApnsPushModule() : YRKApnsPushModule(Options{}) {}

// options_ has to be filled before the body runs, because both the defaults store and
// historyPath() are taken from it. No observers are added here: their callbacks need a weak
// pointer to the module, and no shared pointer owns it yet.
YRKApnsPushModule::YRKApnsPushModule(Options options) : options_(std::move(options)) {
  fnd::UserDefaults& defaults = options_.defaults ? *options_.defaults : fnd::UserDefaults::standard();
  count517_ = defaults.objectForKey(k517CountKey).intValue();
  loadHistory();
}

YRKApnsPushModule::~YRKApnsPushModule() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (const auto& token : observers_) center.removeObserver(token);
}

// The module must be made through this method to react to notifications: startObserving() can
// build its weak pointers only once make_shared has returned an owner.
std::shared_ptr<YRKApnsPushModule> YRKApnsPushModule::create(Options options) {
  auto module = std::make_shared<YRKApnsPushModule>(std::move(options));
  module->startObserving();
  return module;
}

// When nothing is installed yet, this makes a module that observes no notifications, so merely
// asking for the instance starts no network work. The reference lasts only while the module has an
// owner; startShared() and setShared() may replace it, so do not keep it across them.
YRKApnsPushModule& YRKApnsPushModule::sharedInstance() {
  std::lock_guard<std::mutex> lock(APM::sharedMutex());
  auto& slot = APM::sharedSlot();
  if (!slot) {
    Options quiet;
    quiet.observeNotifications = false;
    slot = create(std::move(quiet));
  }
  return *slot;
}

// Replaces a module that does not observe with one made from the default options; one that already
// observes is returned unchanged. Only the device token is carried over from memory, while the
// history and the bind counter are loaded again from storage. State or a payload set on the
// earlier module does not move across.
YRKApnsPushModule& YRKApnsPushModule::startShared() {
  std::lock_guard<std::mutex> lock(APM::sharedMutex());
  auto& slot = APM::sharedSlot();
  if (slot && slot->options_.observeNotifications) return *slot;
  // This takes the module's mutex_ while the shared mutex is held. Keep that order everywhere:
  // code that holds mutex_ must not call anything that takes the shared mutex, such as pages(), or
  // two threads can block each other.
  const std::string token = slot ? slot->deviceToken() : std::string();
  slot = create();
  if (!token.empty()) slot->setDeviceToken(token);
  return *slot;
}

void YRKApnsPushModule::setShared(std::shared_ptr<YRKApnsPushModule> module) {
  std::lock_guard<std::mutex> lock(APM::sharedMutex());
  APM::sharedSlot() = std::move(module);
}

void YRKApnsPushModule::setJumpPages(std::shared_ptr<YRKApnsPushJumpPages> pages) {
  std::lock_guard<std::mutex> lock(APM::sharedMutex());
  APM::pagesSlot() = std::move(pages);
}

// The default pages are made on first use, so installing a null pointer with setJumpPages() brings
// the defaults back at the next call.
std::shared_ptr<YRKApnsPushJumpPages> YRKApnsPushModule::jumpPages() {
  std::lock_guard<std::mutex> lock(APM::sharedMutex());
  auto& slot = APM::pagesSlot();
  if (!slot) slot = std::make_shared<YRKApnsPushJumpPages>();
  return slot;
}

void YRKApnsPushModule::didStartObserving() {
  DLMsgCenterModuleBase::didStartObserving();
  // started_ keeps a second call from adding the observers twice, which would send every
  // registration and bind double.
  if (!options_.observeNotifications || started_) return;
  started_ = true;
  // The callbacks hold the module weakly, so the notification center does not keep it alive. A
  // notification that arrives during or after its destruction finds no module and does nothing.
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  observers_.push_back(center.addObserverForName(kUserLoginSuccessNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->handleUserLogin(n.userInfo);
  }));
  observers_.push_back(center.addObserverForName(kDLDataManagementDidConnectToMarketServer, nullptr,
                                                 [weak](const fnd::Notification&) {
                                                   if (auto self = weak.lock()) self->handleConnectToMarketServer();
                                                 }));
  observers_.push_back(center.addObserverForName(kUserLogoutSuccessNotification, nullptr, [weak](const fnd::Notification&) {
    if (auto self = weak.lock()) self->handleUserLogout();
  }));
  observers_.push_back(center.addObserverForName(kGetBrowserTokenSuccessNotification, nullptr,
                                                 [weak](const fnd::Notification&) {
                                                   if (auto self = weak.lock()) self->handleSessionTokenArrived();
                                                 }));
}

// ---------------------------------------------------------------- what the module reads

YRKPushUser YRKApnsPushModule::currentUser() const {
  // A user source given in the options replaces the account record completely. Otherwise the
  // fields are copied now, and callers use that one copy for a whole request instead of asking
  // again halfway.
  if (options_.user) return options_.user();
  auto& user = DLUserManagement::sharedDLUserManagement();
  YRKPushUser out;
  out.isLogin = user.isLogin();
  out.name = user.userName();
  out.mobile = user.userMobile();
  out.userId = user.userId();
  out.lotteryNickname = user.userInfoDic().stringFor(kUikLotteryNickname);
  out.sessionToken = user.browserValidToken();
  return out;
}

// The jump handler reads 0 as the application being in the foreground. A replacement function in
// the options must use the same numbers.
int64_t YRKApnsPushModule::currentApplicationState() const {
  if (options_.applicationState) return options_.applicationState();
  return static_cast<int64_t>(ui::Application::sharedApplication().applicationState());
}

YRKApnsPushJumpPages& YRKApnsPushModule::pages() const {
  if (options_.pages) return *options_.pages;
  // The installed pages stay alive for the run (the slot holds them).
  return *jumpPages();
}

std::string YRKApnsPushModule::historyPath() const {
  const std::string folder = options_.documentsDirectory.empty() ? fnd::Sandbox::documents() : options_.documentsDirectory;
  return fnd::fs::joinPath(folder, kHistoryFile);
}

// A file that does not hold a dictionary leaves the history empty, and entries whose key or value
// is no number are dropped. Keys are rebuilt from intValue() so that they have the form
// mergeHistory looks up. The file is read before the lock is taken; only the finished dictionary
// is swapped in under it.
void YRKApnsPushModule::loadHistory() {
  fnd::Value loaded = fnd::unarchiveValueWithFile(historyPath());
  fnd::Value history = fnd::Value::dictionary();
  if (loaded.isDictionary()) {
    for (const auto& [key, value] : loaded.entries()) {
      if (key.isNumber() && value.isNumber()) history.set(fnd::Value(key.intValue()), fnd::Value(value.intValue()));
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  historyPush_ = history;
}

// ---------------------------------------------------------------- properties

std::string YRKApnsPushModule::deviceToken() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return deviceToken_;
}

// Only stores the token. No registration is sent and the registered flag stays as it is;
// updateDeviceToken() is the method that does both.
void YRKApnsPushModule::setDeviceToken(std::string token) {
  std::lock_guard<std::mutex> lock(mutex_);
  deviceToken_ = std::move(token);
}

bool YRKApnsPushModule::bRegistedPushService() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return bRegistedPushService_;
}

bool YRKApnsPushModule::needFetchHistoryPush() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return needFetchHistoryPush_;
}

int64_t YRKApnsPushModule::count517() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count517_;
}

int64_t YRKApnsPushModule::state() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_;
}

void YRKApnsPushModule::setState(int64_t state) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_ = state;
}

fnd::Value YRKApnsPushModule::pushInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pushInfo_;
}

// The payload is copied deeply, so later changes by the caller do not reach it. Anything but a
// dictionary clears the field. handleConnectToMarketServer() takes the payload out again and
// starts the jump.
void YRKApnsPushModule::setPushInfo(const fnd::Value& payload) {
  std::lock_guard<std::mutex> lock(mutex_);
  pushInfo_ = payload.isDictionary() ? payload.deepCopy() : fnd::Value();
}

// The deep copy lets savePushNotifyMd() write the file without holding mutex_ while mergeHistory()
// may be changing the stored dictionary.
fnd::Value YRKApnsPushModule::historyPush() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return historyPush_.deepCopy();
}

std::string YRKApnsPushModule::stockCode() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stockCode_;
}

std::string YRKApnsPushModule::stockViewType() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stockViewType_;
}

std::string YRKApnsPushModule::notificationURL() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return notificationURL_;
}

// An empty optional means that the notification carried no alert, which is not the same as an
// empty text: the market jump is skipped only for the former.
std::optional<std::string> YRKApnsPushModule::notificationAlert() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return notificationAlert_;
}

// ---------------------------------------------------------------- the delegate's side

void YRKApnsPushModule::updateDeviceToken(const std::string& token) {
  {
    // The braces end the lock before the registration starts, since that calls deviceToken(),
    // which takes the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    // An unchanged token sends nothing, even if its last registration failed;
    // handleConnectToMarketServer() tries that one again at the next connection.
    if (token == deviceToken_) return;
    deviceToken_ = token;
    bRegistedPushService_ = false;
  }
  doRegistRemoteNotificationsForPushService();
}

void YRKApnsPushModule::setNeedFetchHistoryPush() {
  std::lock_guard<std::mutex> lock(mutex_);
  needFetchHistoryPush_ = true;
}

// mergeHistory() changes the record in memory only; this call writes it to the file that
// loadHistory() reads at the next creation. A failure is logged and not reported to the caller.
void YRKApnsPushModule::savePushNotifyMd() {
  const fnd::Value history = historyPush();
  std::string error;
  if (!fnd::archiveRootObject(history, historyPath(), &error)) CMLOG(CMLogLevelError, "推送消息记录保存失败:%@", error);
}

// ---------------------------------------------------------------- registrations

void YRKApnsPushModule::doRegistRemoteNotificationsForPushService() {
  // Two independent requests go out with the same user, token and session. The answer to 101 is
  // only logged; the answer to 500 alone decides bRegistedPushService_. A missing session token is
  // sent as empty text.
  auto& context = YRKAppContext::sharedInstance();
  const YRKPushUser user = currentUser();
  const std::string token = deviceToken();
  const std::string session = user.sessionToken.value_or("");
  fnd::Value settings = fnd::Value::array();
  for (int64_t type : context.pushSetting()) settings.append(type);

  sendRequest(APM::S::makeRequestSubtype101(3001, "", "", user.mobile, user.userId, token, kTerminalType,
                                           context.subExtend(), context.currentVersionNum(), 2, 0, session),
              [](const fnd::Value& reply, const DLErrorPtr& error) {
                if (error) {
                  CMLOG(CMLogLevelInfo, "3001 101设置公告属性失败");
                } else if (APM::className(reply) == "MRDCommonInterface3001Subtype101") {
                  const auto answer = reply.objectAs<MRDCommonInterface3001Subtype101>();
                  CMLOG(CMLogLevelInfo, answer->result() == 0 ? "3001 101设置公告属性成功" : "3001 101设置公告属性失败");
                } else {
                  CMLOG(CMLogLevelInfo, "3001 101设置公告属性，数据解析失败");
                }
              });

  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  uint64_t attempt = 0;
  {
    // The number is taken before sending, because the answer may come at once. If a first token
    // sends attempt 1 and a new token sends attempt 2, a late answer to 1 compares 1 with 2 and
    // leaves the flag alone.
    std::lock_guard<std::mutex> lock(mutex_);
    attempt = ++registrationAttempt_;
  }
  sendRequest(APM::S::makeRequestSubtype500(3001, "", "", user.mobile, user.userId, token, kTerminalType,
                                           context.subExtend(), context.currentVersionNum(), 1, settings, 0, session),
              [weak, attempt](const fnd::Value& reply, const DLErrorPtr& error) {
                auto self = weak.lock();
                // A transport error leaves the flag untouched. After a token change it is still
                // false, so the next market connection registers again.
                if (!self || error) {
                  if (error) CMLOG(CMLogLevelInfo, "3001 500 注册推送服务失败:%@", error->description());
                  return;
                }
                bool accepted = false;
                // An answer of another class leaves accepted false and therefore counts as a
                // refusal.
                if (APM::className(reply) == "MRDCommonInterface3001Subtype500") {
                  accepted = reply.objectAs<MRDCommonInterface3001Subtype500>()->result() == 0;
                }
                CMLOG(CMLogLevelInfo, accepted ? "3001 500 注册推送服务成功" : "3001 500 注册推送服务未被接受:%@",
                      APM::className(reply));
                std::lock_guard<std::mutex> lock(self->mutex_);
                // Only the latest registration's answer counts: a refusal answered late must not
                // undo the acceptance of the one sent after it.
                if (attempt == self->registrationAttempt_) self->bRegistedPushService_ = accepted;
              });
}

void YRKApnsPushModule::doRegistRemoteNotificationsForWebService() {
  auto& context = YRKAppContext::sharedInstance();
  const YRKPushUser user = currentUser();
  const fnd::Value header = fnd::Value::dictionary({{"service", "207"},
                                                    {"channelNum", APM::textOrNull(context.channelNo())},
                                                    {"client", "54"},
                                                    {"clientVersion", APM::textOrNull(context.currentVersionNum())},
                                                    {"apiVersion", "1.0"}});
  const fnd::Value data = fnd::Value::dictionary({{"type", "110"},
                                                  {"account_name", APM::textOrNull(user.name)},
                                                  {"chengcai_account_id", APM::textOrNull(user.userId)},
                                                  {"chengcai_account_name", APM::textOrNull(user.lotteryNickname)},
                                                  {"platform", APM::textOrNull(YRKAppContext::platformId())},
                                                  {"platform_name", "云澄"},
                                                  {"platform_version", APM::textOrNull(context.currentVersionNum())},
                                                  {"token", APM::textOrNull(deviceToken())},
                                                  // Checked by the service against the named account.
                                                  {"session_token", APM::textOrNull(user.sessionToken.value_or(""))}});
  // The request is wrapped twice: header and data are each written as JSON text and joined into
  // one item, then the list of items, here just one, becomes the text of the 3004 request.
  const std::string item = YRKLTWebDataInterface::makeRequestDataWithMarketInterface(fnd::json::write(header),
                                                                                     fnd::json::write(data));
  const std::string text = YRKLTWebDataInterface::makeVirudRequestDataWithMarketInterface({item});
  sendRequest(YRKWebMarketJsonRequest::makeRequest(3004, text, 1000), [](const fnd::Value& reply, const DLErrorPtr& error) {
    std::shared_ptr<YRKLTInterface207SubType110> answer;
    // The answer is expected as the first element of an array. An error, an empty array or an
    // element of another class all leave the pointer null and are logged as a parsing failure. The
    // outcome is stored nowhere, so this registration is not repeated at a market connection.
    if (!error && reply.isArray() && reply.count() > 0) answer = reply.at(0).objectAs<YRKLTInterface207SubType110>();
    if (!answer) {
      CMLOG(CMLogLevelInfo, "上传deviceToken到web服务器失败！解析可能出现了问题。。");
    } else if (answer->error() == "0") {
      CMLOG(CMLogLevelInfo, "上传deviceToken到web服务器成功！");
    } else {
      CMLOG(CMLogLevelInfo, "上传deviceToken到web服务器失败！ERROR: %@", answer->error());
    }
  });
}

// bindType 1 binds the device and 2 releases it. The user is passed in, not read here, so that the
// request carries the very token the caller obtained.
void YRKApnsPushModule::sendBind(int8_t bindType, const YRKPushUser& user) {
  auto& context = YRKAppContext::sharedInstance();
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  sendRequest(APM::S::makeRequestSubtype517(user.name, deviceToken(), kTerminalType, context.subExtend(),
                                           context.currentVersionNum(), bindType, 0, user.sessionToken.value_or("")),
              [weak, bindType](const fnd::Value& reply, const DLErrorPtr& error) {
                auto self = weak.lock();
                // Success is a 517 answer of result 0: a refusal is no bind.
                std::shared_ptr<MRDCommonInterface3001Subtype517> answer;
                if (!error && APM::className(reply) == "MRDCommonInterface3001Subtype517")
                  answer = reply.objectAs<MRDCommonInterface3001Subtype517>();
                const bool ok = answer && answer->result() == 0;
                // Code and text come from the transport error first, then from the 517 answer. For
                // a reply of another class without an error the log shows code 0 and the name of
                // what arrived.
                const int64_t code = error ? error->code() : (answer ? answer->errorCode() : 0);
                const std::string text = error ? error->localizedDescription() : (answer ? answer->errorMsg() : APM::className(reply));
                // The release answer is only logged and returns before the counter is touched.
                // Otherwise a late success would lift the zero set by handleUserLogout() and hold
                // back automatic binds of the next user.
                if (bindType == 2) {
                  if (ok) {
                    CMLOG(CMLogLevelInfo, "解绑定设备成功");
                  } else {
                    CMLOG(CMLogLevelInfo, "解绑定设备失败:%@ %@", code, text);
                  }
                  return;
                }
                if (!ok) {
                  CMLOG(CMLogLevelInfo, "绑定设备失败:%@ %@", code, text);
                  return;
                }
                if (!self) return;
                {
                  // A successful bind raises the counter to the limit, so later automatic logins
                  // skip the bind in handleUserLogin().
                  std::lock_guard<std::mutex> lock(self->mutex_);
                  self->count517_ = kBindTries;
                }
                fnd::UserDefaults& defaults = self->options_.defaults ? *self->options_.defaults : fnd::UserDefaults::standard();
                defaults.setObject(fnd::Value(kBindTries), k517CountKey);
                defaults.synchronize();
              });
}

// Runs the action at once on the calling thread when a token is there, otherwise queues it for
// handleSessionTokenArrived(). An empty token counts as none. Do not call this with mutex_ held:
// both the queue and the actions take it.
void YRKApnsPushModule::withSessionToken(std::function<void(const YRKPushUser&)> action) {
  const YRKPushUser user = currentUser();
  if (user.sessionToken && !user.sessionToken->empty()) {
    action(user);
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  waitingForToken_.push_back(std::move(action));
}

void YRKApnsPushModule::handleSessionTokenArrived() {
  const YRKPushUser user = currentUser();
  // Without a logged-in user and a token that is not empty the queue stays as it is, and the
  // waiting actions keep their turn for a later notification.
  if (!user.isLogin || !user.sessionToken || user.sessionToken->empty()) return;
  std::vector<std::function<void(const YRKPushUser&)>> waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping the queue out makes each waiting action run once, in the order it was queued. They
    // run after the lock is released because they call deviceToken(), which takes mutex_ again.
    waiting.swap(waitingForToken_);
  }
  for (auto& action : waiting) action(user);
}

// ---------------------------------------------------------------- observers

void YRKApnsPushModule::handleConnectToMarketServer() {
  bool registerNow = false;
  fnd::Value payload;
  bool fetch = false;
  {
    // All decisions are made under one lock and carried out after it, so the flags and the payload
    // belong to the same moment and the calls below are free to lock again.
    std::lock_guard<std::mutex> lock(mutex_);
    registerNow = !deviceToken_.empty() && !bRegistedPushService_;
    // A held payload takes precedence over the history and cancels the pending fetch. It is
    // removed from the field here, so a reconnection does not open the same page twice.
    if (pushInfo_.isDictionary()) {
      needFetchHistoryPush_ = false;
      payload = pushInfo_.deepCopy();
      pushInfo_ = fnd::Value();
    } else {
      // The flag is only read here. It is cleared when a valid 519 answer arrives, so a failed
      // fetch is tried again at the next connection.
      fetch = needFetchHistoryPush_;
    }
  }
  if (registerNow) doRegistRemoteNotificationsForPushService();
  if (payload.isDictionary()) {
    std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
    // The jump shows alerts and switches pages, so it is moved to the main queue, whichever thread
    // reported the connection.
    fnd::DispatchQueue::mainQueue().async([weak, payload] {
      if (auto self = weak.lock()) self->apnsNotificationJumpWithDic(payload);
    });
  } else if (fetch) {
    fetchPushNotificationHistory(nullptr);
  }
}

// A repeated login marked "ReLogin" and a login without a device token both return before the
// counter moves, so neither uses up a bind attempt.
void YRKApnsPushModule::handleUserLogin(const fnd::Value& userInfo) {
  if (userInfo["ReLogin"].boolValue()) return;
  if (deviceToken().empty()) return;
  const bool automatic = userInfo[kUikIsAutoLogin].boolValue();
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  withSessionToken([weak](const YRKPushUser&) {
    if (auto self = weak.lock()) self->doRegistRemoteNotificationsForWebService();
  });
  // n is the count before this login. At kBindTries - 1 an automatic login still binds and stores
  // kBindTries; the next automatic one finds n equal to the limit and skips the bind. A manual
  // login binds at any count.
  int64_t n = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    n = count517_;
    count517_ = n + 1;
  }
  // Stored before the bind goes out: its answer, which may come on another thread at once,
  // writes the counter last.
  fnd::UserDefaults& defaults = options_.defaults ? *options_.defaults : fnd::UserDefaults::standard();
  defaults.setObject(fnd::Value(n + 1), k517CountKey);
  defaults.synchronize();
  if (n < kBindTries || !automatic) {
    // The attempt is already counted even if the bind still has to wait for a token. The web
    // registration was queued above, so it runs before the bind when the token comes.
    withSessionToken([weak](const YRKPushUser& user) {
      if (auto self = weak.lock()) self->sendBind(1, user);
    });
  }
}

// The release is sent directly, not through withSessionToken(), so it goes out even when no token
// is there. The lock ends first because sendBind() reads the device token under the same mutex.
void YRKApnsPushModule::handleUserLogout() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    count517_ = 0;
    // Whatever waited for the leaving user's token goes with them.
    waitingForToken_.clear();
  }
  // The record is still the leaving user's while the notification is posted.
  sendBind(2, currentUser());
}

// ---------------------------------------------------------------- history

void YRKApnsPushModule::fetchPushNotificationHistory(std::function<void()> completion) {
  auto& context = YRKAppContext::sharedInstance();
  const YRKPushUser user = currentUser();
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  // Without a logged-in user the request carries an empty name and session, so the history is
  // asked for by device token alone.
  sendRequest(APM::S::makeRequestSubtype519(3001, user.isLogin ? user.name : "", deviceToken(), kTerminalType,
                                           context.subExtend(), context.currentVersionNum(), APM::requestedTypes(), 0,
                                           user.isLogin ? user.sessionToken.value_or("") : ""),
              [weak, completion](const fnd::Value& reply, const DLErrorPtr& error) {
                auto self = weak.lock();
                // An error or an unexpected answer ends here: the flag stays set for another try
                // and completion is not called. Callers must not wait for it without a way out.
                if (!self || error || APM::className(reply) != "MRDCommonInterface3001Subtype519") {
                  CMLOG(CMLogLevelDebug, "3001 519 push history not taken: %@",
                        error ? error->description() : APM::className(reply));
                  return;
                }
                {
                  std::lock_guard<std::mutex> lock(self->mutex_);
                  self->needFetchHistoryPush_ = false;
                }
                fnd::Value records = fnd::Value::array();
                for (const auto& item : reply.objectAs<MRDCommonInterface3001Subtype519>()->listData()) records.append(fnd::Value(item));
                // The merge may show a red point, so it runs on the main queue. completion follows
                // it there, and also runs if the module has gone in the meantime.
                fnd::DispatchQueue::mainQueue().async([weak, records, completion] {
                  if (auto module = weak.lock()) module->mergeHistory(records);
                  if (completion) completion();
                });
              });
}

// Keeps one md value for each mt. With 7 stored under mt 3, a record of 7 changes nothing, while 8
// replaces it and marks a change. The test is for difference, not for a greater value, so a 6
// would replace it too. Records of another class are skipped, and for a repeated mt the last one
// stays.
void YRKApnsPushModule::mergeHistory(const fnd::Value& records) {
  bool changed = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const fnd::Value& value : records.items()) {
      auto record = value.objectAs<SubTypePushHistoryDataItem>();
      if (!record) continue;
      const fnd::Value key(static_cast<int64_t>(record->mt()));
      if (historyPush_.get(key).intValue() == record->md()) continue;
      historyPush_.set(key, fnd::Value(record->md()));
      changed = true;
    }
  }
  // The red point appears only when at least one value differed, so fetching the same history
  // again stays silent. It is shown after the lock is released, which lets the called code read
  // this module's properties.
  if (!changed) return;
  if (options_.showRedPoint) {
    options_.showRedPoint(kPushRedPoint);
  } else {
    YRKNoticeManager::sharedInstance().showRedPointWithType(kPushRedPoint);
  }
}

}  // namespace yrk

#include "YRKAccountDataModule.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Base64Additions.h"
#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc.h"
#include "MD5Encoding.h"
#include "MRDCommonInterface2972Subtype.h"
#include "MRDCommonInterface3008Subtype.h"
#include "RSACrypt.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataSubInterNo2972.h"
#include "YRKMarketDataSubInterNo3008.h"
#include "YRKMarketDataSubInterNo3009.h"

namespace yrk {

namespace YRKAccountDataModule_detail {

using Sub2972 = YRKMarketDataSubInterNo2972;

constexpr char kKeyDomain[] = "doGetRSAPublickKeyWithCompetition:";
constexpr char kLoginDomain[] = "doUserLoginWithUserName:password:loginInfo:withCompetition:";
constexpr char kRegisterDomain[] = "doUserRegistrationWithUserName:password:withCompetition:";
constexpr char kTokenDomain[] = "doGetBrowserVerifyTokenWithCompetition:";
constexpr char kPasswordDomain[] = "doChangeUserPwdWithNewPassword:competition:";
constexpr char kCoinsDomain[] = "doGetUserHVCoinsWithCompetition:";
constexpr char kLevelDomain[] = "doGetUserLevelAndPointWithCompetition:";
constexpr char kLotteryDomain[] = "doBindLotteryAccountWithUserName:pwd:withCompetition:";
constexpr char kServerBusy[] = "服务器异常，请稍后再试";
constexpr int64_t kLoginFailedOperation = 1424;
constexpr int8_t kResultTag = 2;

std::mutex& sharedMutex() {
  static auto* m = new std::mutex();
  return *m;
}
std::shared_ptr<YRKAccountDataModule>& sharedSlot() {
  static auto* s = new std::shared_ptr<YRKAccountDataModule>();
  return *s;
}
std::function<void(const std::string&)>& activityOpenerSlot() {
  static auto* open = new std::function<void(const std::string&)>();
  return *open;
}
std::function<void(const std::string&)> activityOpener() {
  std::lock_guard lock(sharedMutex());
  return activityOpenerSlot();
}

// The integer a verification code text begins with (0 when it begins with no digit).
int32_t leadingNumber(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(v);
}

std::string base64(const std::optional<fnd::Bytes>& bytes) {
  if (!bytes || bytes->empty()) return {};
  return Base64Additions::base64StringFromData(*bytes, static_cast<int64_t>(bytes->size()));
}

// The password of a JSON body: its block, or nothing (an empty "password") when there is no
// password to send.
fnd::Bytes jsonPassword(const YRKAccountDataModule& module, const std::string& password) {
  if (password.empty()) return {};
  return module.encryptWithPwd(password).value_or(fnd::Bytes());
}

}  // namespace YRKAccountDataModule_detail

namespace YRKADMD = YRKAccountDataModule_detail;

DLErrorPtr YRKAccountError(const std::string& domain, int64_t code, const std::string& message) {
  return DLError::make(domain, code, fnd::Value::dictionary({{kNSLocalizedDescriptionKey, message}}));
}

DLErrorPtr YRKAccountErrorWithInfo(const std::string& domain, int64_t code, const DLErrorPtr& cause) {
  return DLError::make(domain, code, cause ? cause->userInfo().deepCopy() : fnd::Value::dictionary());
}

// ---------------------------------------------------------------- making

std::shared_ptr<YRKAccountDataModule> YRKAccountDataModule::create(Options options) {
  auto module = std::make_shared<YRKAccountDataModule>(std::move(options));
  module->startObserving();
  return module;
}

YRKAccountDataModule& YRKAccountDataModule::sharedYRKAccountDataModule() { return *sharedPointer(); }

std::shared_ptr<YRKAccountDataModule> YRKAccountDataModule::sharedPointer() {
  std::lock_guard lock(YRKADMD::sharedMutex());
  if (!YRKADMD::sharedSlot()) YRKADMD::sharedSlot() = create();
  return YRKADMD::sharedSlot();
}

void YRKAccountDataModule::setShared(std::shared_ptr<YRKAccountDataModule> module) {
  std::shared_ptr<YRKAccountDataModule> previous;
  std::lock_guard lock(YRKADMD::sharedMutex());
  previous = std::exchange(YRKADMD::sharedSlot(), std::move(module));
}

void YRKAccountDataModule::setActivityPageOpener(std::function<void(const std::string& url)> open) {
  std::function<void(const std::string&)> previous;
  std::lock_guard lock(YRKADMD::sharedMutex());
  previous = std::exchange(YRKADMD::activityOpenerSlot(), std::move(open));
}

YRKAccountDataModule::YRKAccountDataModule(Options options) : options_(std::move(options)) {
  if (!options_.openUrl) {
    options_.openUrl = [](const std::string& url) {
      if (auto open = YRKADMD::activityOpener()) open(url);
    };
  }
  if (options_.documentsDirectory.empty()) options_.documentsDirectory = fnd::Sandbox::documents();
  if (!options_.channelNo) options_.channelNo = [] { return YRKAppContext::sharedInstance().channelNo(); };
  if (!options_.deviceToken) options_.deviceToken = [] { return YRKAppContext::sharedInstance().deviceToken(); };
  if (!options_.addOperationItem)
    options_.addOperationItem = [](int64_t op) { YRKCommonRequestModule::sharedInstance().addOperationItem(op); };
}

void YRKAccountDataModule::setUserManagement(std::weak_ptr<DLUserManagement> user) {
  user_ = std::move(user);
  hasUser_ = true;
}

std::shared_ptr<DLUserManagement> YRKAccountDataModule::user() const {
  if (hasUser_) {
    if (auto user = user_.lock()) return user;
  }
  return DLUserManagement::sharedPointer();
}

void YRKAccountDataModule::send(const fnd::Value& request, DLCompletionBlock completion) {
  requestMarketCommonRequestWithReqData(request, std::move(completion));
}

void YRKAccountDataModule::deliver(Answer where, const YRKAccountCallback& callback, const fnd::Value& reply,
                                   const DLErrorPtr& error) const {
  if (!callback) return;
  if (where == Answer::Here) {
    callback(reply, error);
    return;
  }
  fnd::DispatchQueue::mainQueue().async([callback, reply, error] { callback(reply, error); });
}

void YRKAccountDataModule::recordOperation(int64_t op) const {
  if (options_.addOperationItem) options_.addOperationItem(op);
}

// ---------------------------------------------------------------- key and passwords

std::string YRKAccountDataModule::publicKeyPath() const {
  return fnd::fs::joinPath(options_.documentsDirectory, kPublicKeyFile);
}

std::vector<std::string> YRKAccountDataModule::pins() const {
  return options_.pinnedKeys ? *options_.pinnedKeys : YRKAccountLinks::publicKeyPins();
}

bool YRKAccountDataModule::storeKey(const std::string& pem, int32_t version, std::string* why) {
  RSACrypt key;
  if (!key.setPublicKeyPem(pem)) {
    *why = "not a public key";
    return false;
  }
  const fnd::Bytes digest = key.publicKeySha256();
  const std::string pin = Base64Additions::base64StringFromData(digest, static_cast<int64_t>(digest.size()));
  const auto allowed = pins();
  if (std::find(allowed.begin(), allowed.end(), pin) == allowed.end()) {
    *why = "the key is not a pinned one";
    return false;
  }
  if (!fnd::fs::createDirectories(options_.documentsDirectory, 0700, why) ||
      !fnd::fs::writeAtomically(publicKeyPath(), pem.data(), pem.size(), 0644, why))
    return false;
  (void)version;
  return true;
}

void YRKAccountDataModule::doGetRSAPublickKeyWithCompetition(YRKAccountKeyCallback callback) {
  fetchKey(std::move(callback), 0);
}

void YRKAccountDataModule::fetchKey(YRKAccountKeyCallback callback, int emptyReplies) {
  fnd::Value request = YRKADMD::Sub2972::makeRequestSubType125ResultTagReqTagIsParserRspdata(0, YRKADMD::kResultTag, 0, true);
  request.set("bDelayRequest", true);
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  send(request, [weak, callback, emptyReplies](const fnd::Value& reply, const DLErrorPtr& error) {
    auto self = weak.lock();
    auto key = reply.objectAs<MRDCommonInterface2972Subtype125>();
    DLErrorPtr failure;
    if (error || !key) {
      CMLOG(CMLogLevelWarn, "公钥解析失败:%@", error ? error->localizedDescription() : std::string("另一种应答"));
      failure = error ? error : YRKAccountError(YRKADMD::kKeyDomain, 99903, "网络异常,解析失败");
    } else if (key->keyId() == 0) {
      CMLOG(CMLogLevelWarn, "公钥解析失败:%@", std::string("公钥版本为0"));
      // A reply without a key is asked again after a growing pause, a bounded number of times,
      // rather than at once and for ever.
      if (self && emptyReplies < kMaxEmptyKeyReplies) {
        const double pause = kEmptyKeyPause * static_cast<double>(1 << emptyReplies);
        fnd::dispatchAfter(pause, fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High), [weak, callback, emptyReplies] {
          // A module gone meanwhile answers nothing: what waited for the key went with it.
          if (auto again = weak.lock()) again->fetchKey(callback, emptyReplies + 1);
        });
        return;
      }
      failure = YRKAccountError(YRKADMD::kKeyDomain, 99903, "网络异常,解析失败");
    } else if (self) {
      std::string why;
      if (!self->storeKey(key->keyContent(), key->keyId(), &why)) {
        CMLOG(CMLogLevelError, "公钥未保存: %@", why);
        failure = YRKAccountError(YRKADMD::kKeyDomain, 99903, "网络异常,解析失败");
      }
    }
    if (!self && !failure) failure = YRKAccountError(YRKADMD::kKeyDomain, 99903, "网络异常,解析失败");
    if (callback) callback(failure);
    if (!failure) self->user()->setPublicKeyVersion(std::to_string(key->keyId()));
  });
}

bool YRKAccountDataModule::isRSAPublicKeyAvailable() const { return fnd::fs::exists(publicKeyPath()); }

bool YRKAccountDataModule::DeleteRSAPublicKeyFile() { return fnd::fs::remove(publicKeyPath()); }

// The text goes as its UTF-8 bytes: the low byte of each UTF-16 unit would send many different
// passwords (every one outside ASCII) as the same bytes.
std::optional<fnd::Bytes> YRKAccountDataModule::encryptWithPwd(const std::string& text) const {
  auto pem = fnd::fs::readFile(publicKeyPath());
  if (!pem) return std::nullopt;
  RSACrypt key;
  if (!key.setPublicKeyPem(std::string(pem->begin(), pem->end()))) return std::nullopt;
  return key.encryptWithString(text);
}

std::optional<fnd::Bytes> YRKAccountDataModule::encryptWithPwdAndMd5(const std::string& text) const {
  // A digest is told by its length in characters (UTF-16 units), whatever its bytes.
  if (text.empty() || fnd::text::utf16Length(text) == 32) return encryptWithPwd(text);
  return encryptWithPwd(MD5Encoding::md5EncodingToString(text));
}

void YRKAccountDataModule::withKey(std::atomic<int>* counter, std::function<void()> run,
                                   std::function<void(const DLErrorPtr&)> fail) {
  if (isRSAPublicKeyAvailable()) {
    run();
    return;
  }
  refetchKeyAndRetry(counter, std::move(run), std::move(fail));
}

void YRKAccountDataModule::refetchKeyAndRetry(std::atomic<int>* counter, std::function<void()> run,
                                              std::function<void(const DLErrorPtr&)> fail) {
  doGetRSAPublickKeyWithCompetition([counter, run = std::move(run), fail = std::move(fail)](const DLErrorPtr& error) {
    if (error) {
      fail(error);
      return;
    }
    if (counter) {
      // Once the count would pass the limit the operation gives up instead of running again.
      if (counter->load() >= kMaxKeyRetries) {
        fail(nullptr);
        return;
      }
      ++*counter;
    }
    run();
  });
}

// ---------------------------------------------------------------- login

void YRKAccountDataModule::doUserLoginWithUserName(const std::string& name, const std::string& password,
                                                   const fnd::Value& loginInfo, YRKAccountCallback callback) {
  logIn(name, password, loginInfo, false, std::move(callback));
}

void YRKAccountDataModule::doLotteryLoginWithUserName(const std::string& name, const std::string& password,
                                                      YRKAccountCallback callback) {
  logIn(name, password, fnd::Value(), true, std::move(callback));
}

void YRKAccountDataModule::logIn(const std::string& name, const std::string& password, const fnd::Value& loginInfo,
                                 bool lotteryStatuses, YRKAccountCallback callback) {
  user()->setSessionId(0);
  if (name.empty() || password.empty()) {
    deliver(Answer::Main, callback, fnd::Value(), YRKAccountError(YRKADMD::kLoginDomain, 13098, "用户名密码不能为空"));
    return;
  }
  const bool isAuto = loginInfo.boolFor(kUikIsAutoLogin);
  const std::string attach = isAuto ? std::string() : std::string("{\"keytp\":\"unknown\"}");
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  auto fail = [this, callback](const DLErrorPtr&) {
    deliver(Answer::Main, callback, fnd::Value(), YRKAccountError(YRKADMD::kLoginDomain, 13099, YRKADMD::kServerBusy));
  };
  // One attempt; status 3 fetches a new key and makes another (counted).
  auto attempt = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weakAttempt = attempt;
  *attempt = [weak, weakAttempt, name, password, loginInfo, attach, lotteryStatuses, callback, fail] {
    auto self = weak.lock();
    if (!self) return;
    CMLOG(CMLogLevelInfo, "登录: %@ %@", name, attach);
    const fnd::Value request = YRKADMD::Sub2972::makeRequestSubType130(
        name, self->encryptWithPwdAndMd5(password).value_or(fnd::Bytes()), "0", attach, YRKADMD::kResultTag, 0, true);
    auto again = weakAttempt.lock();
    self->send(request, [weak, again, name, password, loginInfo, lotteryStatuses, callback, fail](
                            const fnd::Value& reply, const DLErrorPtr& error) {
      auto self = weak.lock();
      if (!self) return;
      auto login = reply.objectAs<MRDCommonInterface2972Subtype130>();
      if (error) {
        self->recordOperation(YRKADMD::kLoginFailedOperation);
        self->deliver(Answer::Main, callback, fnd::Value(), YRKAccountErrorWithInfo(YRKADMD::kLoginDomain, 13099, error));
        return;
      }
      if (!login) {
        self->recordOperation(YRKADMD::kLoginFailedOperation);
        self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kLoginDomain, 13002, "登录失败，请稍后再试"));
        return;
      }
      switch (login->status()) {
        case 0: break;
        case 6: case 7: case 9: case 10:
          if (lotteryStatuses) break;
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kLoginDomain, 13002, "登录失败，请稍后再试"));
          return;
        case 1:
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kLoginDomain, 13001, "用户名或密码错误"));
          return;
        case 2:
          self->recordOperation(YRKADMD::kLoginFailedOperation);
          self->deliver(Answer::Main, callback, reply,
                        YRKAccountError(YRKADMD::kLoginDomain, 13002, "服务器异常，登录失败，请稍后再试"));
          return;
        case 3:
          if (again) self->refetchKeyAndRetry(&self->loginRetries_, [again] { (*again)(); }, fail);
          return;
        default:
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kLoginDomain, 13002, "登录失败，请稍后再试"));
          return;
      }
      auto userHeld = self->user();
      DLUserManagement& user = *userHeld;
      const std::string realName = login->realUserName();
      user.saveUserInfo(fnd::Value::dictionary({{kUikIsLogin, true},
                                                {kUikUsername, realName.empty() ? name : realName},
                                                {kUikMobile, login->mobleNumber()},
                                                {kUikUserId, login->userId()},
                                                {kUikLotteryNickname, login->nickName()},
                                                {kUikRealName, realName},
                                                {kUikPwd, password},
                                                {kUikIsVip, login->isVip()},
                                                {kUikUserPower, login->login_power()}}));
      if (!login->yrkNickName().empty()) user.saveUserInfo(fnd::Value::dictionary({{kUikNickname, login->yrkNickName()}}));
      if (loginInfo.boolFor(kUikIsAutoLogin)) user.saveUserInfo(fnd::Value::dictionary({{kUikIsAutoLogin, true}}));
      if (login->isVip()) user.saveUserInfo(fnd::Value::dictionary({{kUikVipInfo, login->vipInfo()}}));
      self->deliver(Answer::Main, callback, reply, nullptr);
      CMLOG(CMLogLevelInfo, "\n****************************用户登录成功！****************************************\n");
      fnd::Value info = fnd::Value::dictionary({{"class", "YRKAccountDataModule"}, {"method", YRKADMD::kLoginDomain}});
      if (loginInfo.isDictionary()) info.addEntries(loginInfo);
      fnd::NotificationCenter::defaultCenter().post(kUserLoginSuccessNotification, nullptr, info);
      if (const std::string activity = login->activityUrl(); !activity.empty() && self->options_.openUrl) {
        auto open = self->options_.openUrl;
        fnd::DispatchQueue::mainQueue().after(kActivityDelay, [open, activity] { open(activity); });
      }
    });
  };
  // The attempt lives as long as a request of it is out (each answer holds it).
  auto first = attempt;
  withKey(&loginRetries_, [first] { (*first)(); }, fail);
}

// ---------------------------------------------------------------- registration

void YRKAccountDataModule::doUserRegistrationWithUserName(const std::string& name, const std::string& password,
                                                          YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  auto fail = [this, callback](const DLErrorPtr&) {
    deliver(Answer::Main, callback, fnd::Value(), YRKAccountError(YRKADMD::kRegisterDomain, 12699, YRKADMD::kServerBusy));
  };
  auto attempt = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weakAttempt = attempt;
  *attempt = [weak, weakAttempt, name, password, callback, fail] {
    auto self = weak.lock();
    if (!self) return;
    auto again = weakAttempt.lock();
    const fnd::Value request = YRKADMD::Sub2972::makeRequestSubType126(
        name, self->encryptWithPwd(password).value_or(fnd::Bytes()), YRKADMD::kResultTag, 0, true);
    self->send(request, [weak, again, name, password, callback, fail](const fnd::Value& reply, const DLErrorPtr& error) {
      auto self = weak.lock();
      if (!self) return;
      auto answer = reply.objectAs<MRDCommonInterface2972Subtype126>();
      if (error || !answer) {
        self->deliver(Answer::Here, callback, fnd::Value(), YRKAccountErrorWithInfo(YRKADMD::kRegisterDomain, 12699, error));
        return;
      }
      switch (answer->status()) {
        case 0:
          self->user()->clearUserInfo();
          self->user()->saveUserInfo(fnd::Value::dictionary({{kUikUsername, name}, {kUikPwd, password}}));
          self->deliver(Answer::Main, callback, reply, nullptr);
          return;
        case 1:
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kRegisterDomain, 12601, "该用户名已经存在！"));
          return;
        case 2:
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kRegisterDomain, 12602, YRKADMD::kServerBusy));
          return;
        case 3:
          if (again) self->refetchKeyAndRetry(&self->registrationRetries_, [again] { (*again)(); }, fail);
          return;
        default:
          self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kRegisterDomain, 12699, YRKADMD::kServerBusy));
          return;
      }
    });
  };
  auto first = attempt;
  withKey(&registrationRetries_, [first] { (*first)(); }, fail);
}

// ---------------------------------------------------------------- browser token

void YRKAccountDataModule::doGetBrowserVerifyTokenWithCompetition(YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  auto other = [](const fnd::Value& reply) {
    (void)reply;
    return YRKAccountError(YRKADMD::kTokenDomain, 15102, "获取token, 其他原因的错误");
  };
  withKey(
      nullptr,
      [weak, callback, other] {
        auto self = weak.lock();
        if (!self) return;
        auto userHeld = self->user();
        DLUserManagement& user = *userHeld;
        const fnd::Value request = YRKADMD::Sub2972::makeRequestSubType151(
            user.userName(), self->encryptWithPwd(user.userPwd()).value_or(fnd::Bytes()), kTokenValidity, YRKADMD::kResultTag,
            0, true);
        self->send(request, [weak, callback, other](const fnd::Value& reply, const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype151>();
          if (error || !answer) {
            self->deliver(Answer::Here, callback, fnd::Value(), other(reply));
            return;
          }
          switch (answer->status()) {
            case 0:
              if (answer->token().empty()) {
                self->deliver(Answer::Here, callback, reply,
                              YRKAccountError(YRKADMD::kTokenDomain, 15101, "服务器返回了一个空的token"));
                return;
              }
              self->user()->saveServerToken(answer->token());
              self->deliver(Answer::Main, callback, reply, nullptr);
              return;
            case 1:
              self->deliver(Answer::Here, callback, reply, YRKAccountError(YRKADMD::kTokenDomain, 15101, "获取token, 用户名密码错误"));
              return;
            default:
              self->deliver(Answer::Here, callback, reply, other(reply));
              return;
          }
        });
      },
      [this, callback, other](const DLErrorPtr&) { deliver(Answer::Here, callback, fnd::Value(), other(fnd::Value())); });
}

// ---------------------------------------------------------------- password change

void YRKAccountDataModule::doChangeUserPwdWithNewPassword(const std::string& newPassword, YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  withKey(
      &passwordRetries_,
      [weak, newPassword, callback] {
        auto self = weak.lock();
        if (!self) return;
        auto userHeld = self->user();
        DLUserManagement& user = *userHeld;
        const fnd::Value request = YRKADMD::Sub2972::makeRequestSubType127(
            user.userName(), self->encryptWithPwd(user.userPwd()).value_or(fnd::Bytes()),
            self->encryptWithPwd(newPassword).value_or(fnd::Bytes()), YRKADMD::kResultTag, 0, true);
        self->send(request, [weak, newPassword, callback](const fnd::Value& reply, const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype127>();
          if (error || !answer) {
            self->deliver(Answer::Here, callback, fnd::Value(), YRKAccountErrorWithInfo(YRKADMD::kPasswordDomain, 12699, error));
            return;
          }
          switch (answer->status()) {
            case 0: {
              // Name and password together, so that the keychain never keeps the old password for
              // the next automatic login.
              auto userHeld = self->user();
              DLUserManagement& user = *userHeld;
              user.saveUserInfo(fnd::Value::dictionary({{kUikUsername, user.userName()}, {kUikPwd, newPassword}}));
              self->deliver(Answer::Main, callback, reply, nullptr);
              return;
            }
            case 1:
              self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kPasswordDomain, 12701, "原密码错误"));
              return;
            case 2:
              self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kPasswordDomain, 12602, YRKADMD::kServerBusy));
              return;
            default:
              self->deliver(Answer::Main, callback, reply, YRKAccountError(YRKADMD::kPasswordDomain, 12699, YRKADMD::kServerBusy));
              return;
          }
        });
      },
      [this, callback](const DLErrorPtr&) {
        deliver(Answer::Main, callback, fnd::Value(), YRKAccountError(YRKADMD::kPasswordDomain, 12699, YRKADMD::kServerBusy));
      });
}

// ---------------------------------------------------------------- coins, level, lottery

void YRKAccountDataModule::doGetUserHVCoinsWithCompetition(YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  auto failed = [](int64_t code) { return YRKAccountError(YRKADMD::kCoinsDomain, code, "获取澄光币失败"); };
  withKey(
      nullptr,
      [weak, callback, failed] {
        auto self = weak.lock();
        if (!self) return;
        auto userHeld = self->user();
        DLUserManagement& user = *userHeld;
        const fnd::Value request =
            YRKADMD::Sub2972::makeRequestSubType167(user.userName(), YRKADMD::jsonPassword(*self, user.userPwd()));
        self->send(request, [weak, callback, failed](const fnd::Value& reply, const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype167>();
          if (error || !answer) {
            self->deliver(Answer::Here, callback, fnd::Value(), failed(16799));
            return;
          }
          if (answer->status() != 0) {
            self->deliver(Answer::Here, callback, fnd::Value(), failed(16701));
            return;
          }
          self->user()->saveUserInfo(fnd::Value::dictionary({{kUikHvCoin, answer->hvCoins()}}));
          self->deliver(Answer::Here, callback, reply, nullptr);
        });
      },
      [this, callback, failed](const DLErrorPtr&) { deliver(Answer::Here, callback, fnd::Value(), failed(16799)); });
}

void YRKAccountDataModule::doGetUserLevelAndPointWithCompetition(YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  const fnd::Value request =
      YRKADMD::Sub2972::makeRequestSubType108(user()->userName(), MD5Encoding::md5EncodingToData(""), YRKADMD::kResultTag, 0, true);
  send(request, [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self) return;
    if (error) {
      self->deliver(Answer::Here, callback, fnd::Value(), error);
      return;
    }
    auto answer = reply.objectAs<MRDCommonInterface2972Subtype108>();
    if (!answer) {
      self->deliver(Answer::Here, callback, fnd::Value(), YRKAccountError(YRKADMD::kLevelDomain, 0, "数据解析失败"));
      return;
    }
    self->user()->saveUserInfo(fnd::Value::dictionary(
        {{kUikUserLevel, answer->intergralLevel()}, {kUikUserPoints, answer->intergral()}}));
    self->deliver(Answer::Here, callback, reply, nullptr);
  });
}

void YRKAccountDataModule::doBindLotteryAccountWithUserName(const std::string& name, const std::string& password,
                                                            YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  auto serverFailed = [] { return YRKAccountError(YRKADMD::kLotteryDomain, 14102, "绑定失败，服务器异常！"); };
  withKey(
      nullptr,
      [weak, name, password, callback, serverFailed] {
        auto self = weak.lock();
        if (!self) return;
        const fnd::Value request = YRKADMD::Sub2972::makeRequestSubType141PwdResultTagReqTagIsParserRspdata(
            name, self->encryptWithPwd(password).value_or(fnd::Bytes()), YRKADMD::kResultTag, 0, true);
        self->send(request, [weak, callback, serverFailed](const fnd::Value& reply, const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          if (error) {
            self->deliver(Answer::Main, callback, fnd::Value(), error);
            return;
          }
          auto answer = reply.objectAs<MRDCommonInterface2972Subtype141>();
          if (answer && answer->status() == 0) {
            self->user()->saveUserInfo(
                fnd::Value::dictionary({{kUikUserId, answer->userId()}, {kUikLotteryNickname, answer->nickName()}}));
            CMLOG(CMLogLevelInfo, "用户绑定澄彩权限成功！");
            self->deliver(Answer::Main, callback, reply, nullptr);
            return;
          }
          if (answer && answer->status() == 1) {
            self->deliver(Answer::Main, callback, fnd::Value(),
                          YRKAccountError(YRKADMD::kLotteryDomain, 14102, "绑定失败，用户密码错误！"));
            return;
          }
          self->deliver(Answer::Main, callback, fnd::Value(), serverFailed());
        });
      },
      [this, callback, serverFailed](const DLErrorPtr&) { deliver(Answer::Main, callback, fnd::Value(), serverFailed()); });
}

// ---------------------------------------------------------------- forwarded requests

void YRKAccountDataModule::forwardWithKey(const char* domain, Answer where, YRKAccountCallback callback,
                                          std::function<fnd::Value()> build) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  std::string domainText = domain;
  withKey(
      nullptr,
      [weak, where, callback, build] {
        auto self = weak.lock();
        if (!self) return;
        self->send(build(), [weak, where, callback](const fnd::Value& reply, const DLErrorPtr& error) {
          if (auto self = weak.lock()) self->deliver(where, callback, reply, error);
        });
      },
      [this, where, callback, domainText](const DLErrorPtr&) {
        deliver(where, callback, fnd::Value(), YRKAccountError(domainText, 16898, YRKADMD::kServerBusy));
      });
}

void YRKAccountDataModule::doGetSMSVaildCodeWithClientType(int8_t clientType, const std::string& phone,
                                                           YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  send(YRKADMD::Sub2972::makeRequestSubType111(clientType, phone, YRKADMD::kResultTag, 1, true),
       [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
         if (auto self = weak.lock()) self->deliver(Answer::Main, callback, reply, error);
       });
}

void YRKAccountDataModule::doMobilePhoneVerification(const std::string& phone, const std::string& code,
                                                     const std::string& name, const std::string& password,
                                                     YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  // Sent at once; without a key the password field goes empty.
  const fnd::Bytes pwd = isRSAPublicKeyAvailable() ? encryptWithPwd(password).value_or(fnd::Bytes()) : fnd::Bytes();
  send(YRKADMD::Sub2972::makeRequestSubType120(phone, code, name, pwd, YRKADMD::kResultTag, 0, true),
       [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
         if (auto self = weak.lock()) self->deliver(Answer::Main, callback, reply, error);
       });
}

void YRKAccountDataModule::doBindMobilePhoneWithUserName(const std::string& name, const std::string& password,
                                                         const std::string& phone, const std::string& code, bool force,
                                                         YRKAccountCallback callback) {
  forwardWithKey("doBindMobilePhoneWithUserName:pwd:phoneNo:verifyCode:isForce:withCompetition:", Answer::Main,
                 std::move(callback), [this, name, password, phone, code, force] {
                   return YRKADMD::Sub2972::makeRequestSubType129(name, encryptWithPwd(password).value_or(fnd::Bytes()), phone,
                                                            code, force ? 1 : 0, YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doFetchUserNameWithBindKeyType(const std::string& keyType, const std::string& value,
                                                          YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  send(YRKADMD::Sub2972::makeRequestSubType137(keyType, value, YRKADMD::kResultTag, 0, true),
       [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
         if (auto self = weak.lock()) self->deliver(Answer::Here, callback, reply, error);
       });
}

void YRKAccountDataModule::doResetPasswordWithUserName(const std::string& name, const std::string& newPassword,
                                                       const std::string& phone, int32_t code,
                                                       YRKAccountCallback callback) {
  forwardWithKey("doResetPasswordWithUserName:newPwd:phoneNo:verifyCode:withCompetition:", Answer::Main,
                 std::move(callback), [this, name, newPassword, phone, code] {
                   return YRKADMD::Sub2972::makeRequestSubType139(name, encryptWithPwd(newPassword).value_or(fnd::Bytes()),
                                                            phone, std::to_string(code), YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doChangeNickNameWithUserName(const std::string& name, const std::string& password,
                                                        const std::string& nick, YRKAccountCallback callback) {
  forwardWithKey("doChangeNickNameWithUserName:pwd:nickName:withCompetition:", Answer::Here, std::move(callback),
                 [this, name, password, nick] {
                   return YRKADMD::Sub2972::makeRequestSubType142(name, encryptWithPwd(password).value_or(fnd::Bytes()), nick,
                                                            YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doFetcHUSerNameIsExisted(const std::string& name, YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  send(YRKADMD::Sub2972::makeRequestSubType143(name, YRKADMD::kResultTag, 0, true),
       [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
         if (auto self = weak.lock()) self->deliver(Answer::Here, callback, reply, error);
       });
}

void YRKAccountDataModule::doCreateHVAccountWithBindValue(const std::string& value, YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  send(YRKADMD::Sub2972::makeRequestSubType147(value, YRKADMD::kResultTag, 0, true),
       [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
         if (auto self = weak.lock()) self->deliver(Answer::Here, callback, reply, error);
       });
}

void YRKAccountDataModule::doResetPasswordWithBindValue(const std::string& value, const std::string& newPassword,
                                                        YRKAccountCallback callback) {
  forwardWithKey("doResetPasswordWithBindValue:newPwd:withCompetition:", Answer::Main, std::move(callback),
                 [this, value, newPassword] {
                   return YRKADMD::Sub2972::makeRequestSubType148(value, encryptWithPwd(newPassword).value_or(fnd::Bytes()),
                                                            YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doCreateHVAccountAndPWdWithBindValue(const std::string& value, const std::string& newPassword,
                                                                YRKAccountCallback callback) {
  forwardWithKey("doCreateHVAccountAndPWdWithBindValue:newPwd:withCompetition:", Answer::Main, std::move(callback),
                 [this, value, newPassword] {
                   return YRKADMD::Sub2972::makeRequestSubType149(value, encryptWithPwd(newPassword).value_or(fnd::Bytes()),
                                                            YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doVendorLoginWithParam(const fnd::Value& parameters, const std::string& encryptKey,
                                                  YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  const fnd::Value copied = parameters.isDictionary() ? parameters.deepCopy() : fnd::Value::dictionary();
  withKey(
      nullptr,
      [weak, copied, encryptKey, callback] {
        auto self = weak.lock();
        if (!self) return;
        fnd::Value body = copied.deepCopy();
        if (!encryptKey.empty() && body.hasKey(encryptKey))
          body.set(encryptKey, YRKADMD::base64(self->encryptWithPwd(body.stringFor(encryptKey))));
        fnd::Value request = YRKMarketDataSubInterNo3009::makeRequestSubType101(
            JSONFormatFunc::formatJsonStrWithDictionary(body).value_or("{}"), YRKADMD::kResultTag, 0, true);
        request.set("bDelayRequest", true);
        self->send(request, [weak, callback](const fnd::Value& reply, const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          if (auto vendor = reply.objectAs<MRDCommonInterface3009Subtype101>()) {
            if (vendor->status() == 3) self->DeleteRSAPublicKeyFile();
            CMLOG(CMLogLevelInfo, "第三方登录: status %d, isNew %d, 用户 %@, unionid %@", static_cast<int>(vendor->status()),
                  static_cast<int>(vendor->isNew()), vendor->realUserName(), vendor->unionId());
          }
          self->deliver(Answer::Main, callback, reply, error);
        });
      },
      [this, callback](const DLErrorPtr&) {
        deliver(Answer::Main, callback, fnd::Value(),
                YRKAccountError("doVendorLoginWithParam:encryptKey:withCompetition:", 16898, YRKADMD::kServerBusy));
      });
}

void YRKAccountDataModule::doGetUnionPayPackageWithUserName(const std::string& name, const std::string& password,
                                                            const std::string& productId, const std::string& amount,
                                                            const std::string& productName, YRKAccountCallback callback) {
  forwardWithKey("doGetUnionPayPackageWithUserName:pwd:productId:productAmount:productName:withCompetition:",
                 Answer::Here, std::move(callback), [this, name, password, productId, amount, productName] {
                   return YRKADMD::Sub2972::makeRequestSubType131(name, encryptWithPwd(password).value_or(fnd::Bytes()),
                                                            productId, amount, productName, YRKADMD::kResultTag, 0, true);
                 });
}

void YRKAccountDataModule::doGetAlipaySDKPackageWithUserName(const std::string& name, const std::string& password,
                                                             const std::string& productId, const std::string& amount,
                                                             const std::string& productName, YRKAccountCallback callback) {
  forwardWithKey("doGetAlipaySDKPackageWithUserName:pwd:productId:productAmount:productName:withCompetition:",
                 Answer::Here, std::move(callback), [this, name, password, productId, amount, productName] {
                   return YRKADMD::Sub2972::makeRequestSubType136(name, encryptWithPwd(password).value_or(fnd::Bytes()),
                                                            productId, amount, productName, YRKADMD::kResultTag, 0, true);
                 });
}

// Sends the request `build` makes once the key is there, and checks the reply's kind and result.
void YRKAccountDataModule::forwardChecked(int16_t subType, const char* domain, const std::string& failure,
                                          bool refusalIsError, std::function<fnd::Value()> build,
                                          YRKAccountCallback callback) {
  std::weak_ptr<YRKAccountDataModule> weak = std::static_pointer_cast<YRKAccountDataModule>(shared_from_this());
  std::string domainText = domain;
  auto fail = [domainText, failure] { return YRKAccountError(domainText, 16899, failure); };
  withKey(
      nullptr,
      [weak, subType, refusalIsError, build, callback, domainText, fail] {
        auto self = weak.lock();
        if (!self) return;
        self->send(build(), [weak, subType, refusalIsError, callback, domainText, fail](const fnd::Value& reply,
                                                                                       const DLErrorPtr& error) {
          auto self = weak.lock();
          if (!self) return;
          std::optional<int64_t> result;
          std::string message;
          if (subType == 168) {
            if (auto r = reply.objectAs<MRDCommonInterface2972Subtype168>()) result = r->result(), message = r->msg();
          } else if (subType == 102) {
            if (auto r = reply.objectAs<MRDCommonInterface3008Subtype102>()) result = r->result(), message = r->msg();
          } else if (subType == 103) {
            if (auto r = reply.objectAs<MRDCommonInterface3008Subtype103>()) result = r->result(), message = r->msg();
          } else if (auto r = reply.objectAs<MRDCommonInterface3008Subtype104>()) {
            result = r->result(), message = r->msg();
          }
          if (error || !result) {
            self->deliver(Answer::Here, callback, fnd::Value(), fail());
            return;
          }
          if (*result != 0 && refusalIsError) {
            self->deliver(Answer::Here, callback, fnd::Value(), YRKAccountError(domainText, 16801, message));
            return;
          }
          self->deliver(Answer::Here, callback, reply, nullptr);
        });
      },
      [this, callback, fail](const DLErrorPtr&) { deliver(Answer::Here, callback, fnd::Value(), fail()); });
}

// The payment body's credentials: the stored user's.
fnd::Value YRKAccountDataModule::storedPaymentRequest(int16_t subType, const fnd::Value& parameters) const {
  auto userHeld = this->user();
  DLUserManagement& user = *userHeld;
  return YRKMarketDataSubInterNo3008::makeRequestSubType(subType, user.userName(), YRKADMD::jsonPassword(*this, user.userPwd()),
                                                         parameters);
}

void YRKAccountDataModule::doGetHpAlipaySDKPacket(const fnd::Value& parameters, YRKAccountCallback callback) {
  forwardChecked(102, "doGetHpAlipaySDKPacket:block:", "获取支付宝报文失败", true,
                 [this, parameters] { return storedPaymentRequest(102, parameters); }, std::move(callback));
}

void YRKAccountDataModule::doGetHpWeiXinSDKPacket(const fnd::Value& parameters, YRKAccountCallback callback) {
  forwardChecked(104, "doGetHpWeiXinSDKPacket:block:", "获取weixin报文失败", true,
                 [this, parameters] { return storedPaymentRequest(104, parameters); }, std::move(callback));
}

void YRKAccountDataModule::doVaildApplePayWithParam(const fnd::Value& parameters, const std::string& name,
                                                    const std::string& password, YRKAccountCallback callback) {
  forwardChecked(103, "doVaildApplePayWithParam:userName:userPwd:block:", "网络异常，调用充值接口失败", false,
                 [this, parameters, name, password] {
                   return YRKMarketDataSubInterNo3008::makeRequestSubType(
                       103, name, YRKADMD::jsonPassword(*this, password), parameters);
                 },
                 std::move(callback));
}

void YRKAccountDataModule::doGetUserQQCloudSignWithBlock(YRKAccountCallback callback) {
  forwardChecked(168, "doGetUserQQCloudSignWithBlock:", "获取腾讯云签名失败", true,
                 [this] {
                   auto userHeld = this->user();
                   DLUserManagement& user = *userHeld;
                   const std::string channel = options_.channelNo ? options_.channelNo() : std::string();
                   return YRKADMD::Sub2972::makeRequestSubType168(user.isLogin() ? user.userName() : std::string(),
                                                            YRKADMD::jsonPassword(*this, user.userPwd()),
                                                            encryptWithPwd(channel).value_or(fnd::Bytes()));
                 },
                 std::move(callback));
}

}  // namespace yrk

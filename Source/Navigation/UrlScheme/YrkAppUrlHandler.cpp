/*
 * Takes a URL that another application opened this one with, decides whether an outside client or
 * the own query grammar gets it, and turns the clients' answers into notifications or a toast.
 * openURL compares source, scheme and host in lower case; what no client takes goes to
 * _doOpenUrlAction, which checks the scheme, parses the query and runs its rules in order. Page
 * effects go through YrkAppUrlServices, so a subclass can replace them, while the channel fields
 * are written straight to YRKAppContext. WeChat and Weibo answer through this object as receiver,
 * Alipay through a callback that holds it weakly.
 */
#include "YrkAppUrlHandler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <optional>

#include "CMDialogAndAlert.h"
#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Url.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext.h"
#include "DLDataManagement.h"

namespace yrk {

namespace YrkAppUrlHandler_detail {

std::string lower(std::string text) {
  // The cast matters: std::tolower is undefined for most negative values, which bytes of UTF-8
  // text give where char is signed.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Without a colon the result is empty, so a caller must rule out an empty setting before comparing
// the two.
std::string schemeOf(const std::string& url) {
  size_t colon = url.find(':');
  return colon == std::string::npos ? std::string() : lower(url.substr(0, colon));
}

// The host of a URL: between "://" and the next "/", "?" or "#" (after any user part).
std::string hostOf(const std::string& url) {
  size_t start = url.find("://");
  if (start == std::string::npos) return {};
  start += 3;
  size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  size_t at = authority.rfind('@');
  if (at != std::string::npos) authority = authority.substr(at + 1);
  size_t colon = authority.find(':');
  return lower(authority.substr(0, colon));
}

std::string queryOf(const std::string& url) {
  size_t q = url.find('?');
  if (q == std::string::npos) return {};
  size_t hash = url.find('#', q);
  return url.substr(q + 1, hash == std::string::npos ? std::string::npos : hash - q - 1);
}

// Reads a whole decimal number within min and max, both included. from_chars does not accept a
// leading "+", so it is removed first. With the range 0 to 99, "+7" gives 7, while "", "7a", "100"
// and a number too large for int64_t give nullopt.
std::optional<int64_t> integer(std::string_view text, int64_t min, int64_t max) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return std::nullopt;
  return v;
}

bool hasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 text beyond ASCII is not taken for control characters.
    return u < 0x20 || u == 0x7F;
  });
}

// Callers pass a fixed description and not the value, so text from the URL stays out of these
// messages.
void refused(const char* what) { CMLOG(CMLogLevelWarn, "URL scheme: %@ refused", fnd::Value(what)); }

// A text parameter: absent unless a string.
std::optional<std::string> text(const fnd::Value& params, const char* key) {
  fnd::Value v = params[key];
  if (!v.isString()) return std::nullopt;
  return v.stringValue();
}

}  // namespace YrkAppUrlHandler_detail

// ---- services ----

YRKProjectContext& YrkAppUrlServices::context() const { return YRKProjectContext::sharedInstance(); }

void YrkAppUrlServices::switchRootTab(int64_t index) { context().shell()->switchTabBarViewCtrlWithIndex(index); }

void YrkAppUrlServices::showMinuteStock(int64_t, const std::string& code, int64_t) {
  // The shell cannot reach the stock page; the application installs services that open it.
  CMLOG(CMLogLevelWarn, "URL scheme: no stock page is wired for %@", code);
}

void YrkAppUrlServices::redirectForWebApp(const fnd::Value& params) { context().redirectForWebApp(params); }

void YrkAppUrlServices::redirectLotteryTab(int64_t index) { context().redirectLotteryTabbarVCWithIndex(index); }

void YrkAppUrlServices::setDialogSelectIndex(int64_t index) { CMDialogAndAlert::setDialogSelectIndex(index); }

void YrkAppUrlServices::showToast(const std::string& text, double seconds) {
  ui::ToastCenter::shared().show(text, seconds, ui::ToastPosition::Center);
}

void YrkAppUrlServices::clearQuoteLoginFlags() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setQVLoginSelected(0);
  data.setQVisFirst(false);
}

// The handler reads an empty result as "not set": paymentReturnScheme falls back to the own
// scheme, and openURL does not hand the URL to Weibo or WeChat.
std::string YrkAppUrlServices::setting(const std::string& key) const { return YRKConfiguredSetting(key).stringValue(); }

std::string YrkAppUrlServices::ownScheme() const {
  std::string scheme = YRKAppContext::sharedInstance().urlScheme();
  // isOwnScheme compares this result as it is with a lower-cased scheme, so an override must
  // return lower case too.
  return scheme.empty() ? kYrkDefaultUrlScheme : YrkAppUrlHandler_detail::lower(scheme);
}

// ---- handler ----

YrkAppUrlHandler::YrkAppUrlHandler(std::shared_ptr<YrkAppUrlServices> services) : services_(std::move(services)) {
  // A caller can still pass null explicitly, and the other methods use services_ without a check.
  if (!services_) services_ = std::make_shared<YrkAppUrlServices>();
}

std::shared_ptr<fnd::Object> YrkAppUrlHandler::notificationObject() {
  // The object is held weakly, so this handler also steps in once the one that was set has been
  // destroyed.
  if (auto object = notificationObject_.lock()) return object;
  return shared_from_this();
}

std::string YrkAppUrlHandler::paymentReturnScheme() const {
  std::string scheme = services_->setting("AlipayScheme");
  return scheme.empty() ? services_->ownScheme() : scheme;
}

bool YrkAppUrlHandler::isOwnScheme(const std::string& url) const {
  return YrkAppUrlHandler_detail::schemeOf(url) == services_->ownScheme();
}

bool YrkAppUrlHandler::isSecurityCode(std::string_view code) {
  return code.size() >= 2 && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '.';
         });
}

bool YrkAppUrlHandler::isChannelId(std::string_view channel) {
  return !channel.empty() && channel.size() <= 64 && std::all_of(channel.begin(), channel.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
         });
}

bool YrkAppUrlHandler::isChannelCallback(std::string_view callback) {
  // An empty callback passes; it is stored just as a missing one is.
  return callback.size() <= 512 && !YrkAppUrlHandler_detail::hasControl(callback);
}

bool YrkAppUrlHandler::openURL(const std::string& url, const std::string& sourceApplication) {
  namespace d = YrkAppUrlHandler_detail;
  YRKAppContext::sharedInstance().setAppFromOpenUrl(true);
  auto& clients = YRKOutsideClients::shared();
  // Once QQ says it can handle the URL, its answer is final: a false from qqHandleOpenURL is
  // returned and no later step runs.
  if (clients.qqCanHandleOpenURL(url)) return clients.qqHandleOpenURL(url);
  // Tested before the hosts because the payment scheme may equal the own scheme: an own URL with
  // host "safepay" that holds both words runs the grammar and is not passed to Alipay. The test
  // only looks for the words anywhere in the URL; the grammar then reads the real parameters.
  if (url.find("WidgetType") != std::string::npos && url.find("WidgetCode") != std::string::npos && isOwnScheme(url)) {
    _doOpenUrlAction(url, sourceApplication);
    return false;
  }
  const std::string source = d::lower(sourceApplication);
  const std::string scheme = d::schemeOf(url);
  if (!source.empty() && source.find("weibo") != std::string::npos) {
    std::string key = services_->setting("WeiboAppKey");
    // Without the empty check, a missing key would let the bare scheme "wb" through. With the key
    // "123" only the scheme "wb123" passes.
    if (!key.empty() && scheme == d::lower("wb" + key)) return clients.weiboHandleOpenURL(url, *this);
    d::refused("a URL claiming to come from Weibo");
  } else if (!source.empty() && source.find("xin") != std::string::npos) {
    std::string appId = services_->setting("WeChatAppId");
    if (!appId.empty() && scheme == d::lower(appId)) return clients.weChatHandleOpenURL(url, *this);
    d::refused("a URL claiming to come from WeChat");
  }
  const std::string host = d::hostOf(url);
  // The callback may run after this handler is gone, so it holds a weak reference and then does
  // nothing.
  std::weak_ptr<YrkAppUrlHandler> weak = sharedAs<YrkAppUrlHandler>();
  auto alipay = [weak](const fnd::Value& result) {
    if (auto self = weak.lock()) self->handleAlipayResult(result);
  };
  // The payment client's returns come back under the scheme the payment requests name, and only
  // there; the same hosts under any other scheme are no payment result.
  const bool paymentScheme = scheme == d::lower(paymentReturnScheme());
  if (host == "safepay" && paymentScheme) {
    clients.alipayProcessOrderWithPaymentResult(url, alipay);
    return true;
  }
  if (host == "platformapi" && paymentScheme) {
    clients.alipayProcessAuthResult(url, alipay);
    return true;
  }
  // Only logged: the grammar below still runs if the URL is of the own scheme, as when
  // AlipayScheme names a different one.
  if (host == "safepay" || host == "platformapi") d::refused("a payment return of another scheme");
  _doOpenUrlAction(url, sourceApplication);
  return false;
}

bool YrkAppUrlHandler::handleOpenURL(const std::string& url) {
  auto& clients = YRKOutsideClients::shared();
  return clients.qqCanHandleOpenURL(url) && clients.qqHandleOpenURL(url);
}

fnd::Value YrkAppUrlHandler::parseQueryString(std::string_view query) {
  fnd::Value parsed = fnd::queryDictionary(query);
  fnd::Value clean = fnd::Value::dictionary();
  for (const auto& [key, value] : parsed.entries()) {
    // Checked on the decoded text, since an escape such as "%0A" shows no control character in the
    // raw query.
    if (YrkAppUrlHandler_detail::hasControl(key.stringValue()) || YrkAppUrlHandler_detail::hasControl(value.stringValue())) {
      continue;
    }
    clean.set(key, value);
  }
  return clean;
}

void YrkAppUrlHandler::_doOpenUrlAction(const std::string& url, const std::string&) {
  namespace d = YrkAppUrlHandler_detail;
  if (!isOwnScheme(url)) {
    d::refused("a URL of another scheme");
    return;
  }
  const fnd::Value params = parseQueryString(d::queryOf(url));
  auto param = [&](const char* key) { return d::text(params, key); };

  if (auto webApp = param("webApp"); webApp && !webApp->empty()) {
    auto type = param("type");
    auto kind = param("kind");
    // A missing type or kind is accepted, but one that is present and empty is not, as integer
    // returns nullopt for "".
    bool valid = (!type || d::integer(*type, 0, 99)) && (!kind || d::integer(*kind, 0, 99));
    if (valid) {
      services_->redirectForWebApp(params);
    } else {
      d::refused("a web application's tab request");
    }
  }
  if (auto channel = param("channel"); channel && !channel->empty()) {
    auto callback = param("channelCallback");
    // Both values are checked before any field is written, so the three fields change together or
    // not at all. A missing callback stores an empty string, which replaces that of an earlier
    // URL.
    if (isChannelId(*channel) && (!callback || isChannelCallback(*callback))) {
      auto& app = YRKAppContext::sharedInstance();
      app.setInputChannelId(*channel);
      app.setInputChannelCallBack(callback.value_or(std::string()));
      app.setIsFromBankApp(true);
    } else {
      d::refused("a partner channel");
    }
  }
  auto widgetType = param("WidgetType");
  auto widgetCode = param("WidgetCode");
  // WidgetType may be empty but must be present. With an empty WidgetCode the later rules still
  // get their turn.
  if (widgetType && widgetCode && !widgetCode->empty()) {
    handleWidgetResult(*widgetCode, *widgetType);
    return;
  }
  const std::string viewType = param("viewType").value_or(std::string());
  const std::string module = param("module").value_or(std::string());
  if (viewType == "Home" && module == "trade") {
    services_->switchRootTab(3);
    services_->clearQuoteLoginFlags();
    return;
  }
  if (params.hasKey("alipayResult")) return;
  if (auto result = param("ltAPResult")) {
    if (auto v = d::integer(*result, INT64_MIN, INT64_MAX)) {
      // Any value other than 0 selects button 1: "5" and "-1" give 1, "0" gives 0.
      services_->setDialogSelectIndex(*v != 0 ? 1 : 0);
    } else {
      d::refused("a payment dialog result");
    }
    return;
  }
  if (params.hasKey("ltRechargeResult")) return;
  if (viewType == "Home" && module == "stock") {
    services_->switchRootTab(0);
    return;
  }
  // The result tells the caller whether to stop. A refused code returns false before any tab is
  // switched, so a bad "code" still leaves "@min" and the lottery rule to be tried.
  auto openMinute = [&](const std::string& code) {
    if (!isSecurityCode(code)) {
      d::refused("a security code");
      return false;
    }
    services_->switchRootTab(0);
    services_->showMinuteStock(1, code, 1);
    return true;
  };
  auto code = param("code");
  if (module == "stock" && code && !code->empty() && (viewType == "minLine" || viewType == "KLine")) {
    if (openMinute(*code)) return;
  }
  if (auto minCode = param("@min")) {
    if (openMinute(*minCode)) return;
  }
  if (viewType == "Home" && module == "lottery") services_->redirectLotteryTab(0);
}

void YrkAppUrlHandler::handleWidgetResult(const std::string& code, const std::string& type) {
  namespace d = YrkAppUrlHandler_detail;
  if (code.size() < 2) return;
  // An empty type counts as 0; a type that is no number, or is out of range such as "128", leaves
  // nullopt for the next check.
  std::optional<int64_t> stockType = type.empty() ? std::optional<int64_t>(0) : d::integer(type, -128, 127);
  // "more" is let through whatever its type, because it only switches the tab and needs no stock
  // type.
  if (code != "more" && (!isSecurityCode(code) || !stockType)) {
    d::refused("a widget row");
    return;
  }
  services_->switchRootTab(0);
  if (code == "more") return;
  // stockType holds a value here: only "more" could pass the check without one, and it has already
  // returned.
  services_->showMinuteStock(0, code, *stockType);
}

void YrkAppUrlHandler::handleAlipayResult(const fnd::Value& resultDic) {
  fnd::Value status = resultDic["resultStatus"];
  // The status must arrive as text; a number stored under "resultStatus" is ignored.
  if (!status.isString() || status.stringValue().empty()) return;
  // A nullopt never equals 9000, so text that is no number posts nothing.
  if (YrkAppUrlHandler_detail::integer(status.stringValue(), INT64_MIN, INT64_MAX) == 9000) {
    fnd::NotificationCenter::defaultCenter().post(kRechargeFinished);
  }
}

void YrkAppUrlHandler::onResp(const YRKClientResponse& response) {
  auto& center = fnd::NotificationCenter::defaultCenter();
  switch (response.kind) {
    case YRKClientResponse::Kind::SendMessage:
      // The share's status reaches observers only inside the payload, as statusCode itself is not
      // posted.
      center.post(kSendResp, notificationObject(), fnd::Value::dictionary({{"BaseResp", response.payload}}));
      break;
    case YRKClientResponse::Kind::Authorization:
      center.post(kNotifyWeixinLogined, nullptr, fnd::Value::dictionary({{"weixinLoginData", response.payload}}));
      break;
    case YRKClientResponse::Kind::Payment:
      // Observers get the payment response as the notification's object, not in a dictionary; a
      // payload that is no object is posted as null.
      center.post(kWeiXinPayFinishNotification, response.payload.isObject() ? response.payload.object() : nullptr);
      break;
    case YRKClientResponse::Kind::Other:
      break;
  }
}

void YrkAppUrlHandler::didReceiveWeiboResponse(const YRKClientResponse& response) {
  switch (response.kind) {
    case YRKClientResponse::Kind::SendMessage:
      fnd::NotificationCenter::defaultCenter().post(kSendWBResp, notificationObject(),
                                                    fnd::Value::dictionary({{"WBBaseResponse", response.payload}}));
      break;
    case YRKClientResponse::Kind::Authorization:
      // Here the outcome comes from statusCode and the payload is not used, unlike the share case
      // above.
      services_->showToast(response.statusCode != 0 ? "授权失败，请重新授权" : "授权成功", 2);
      break;
    default:
      break;
  }
}

}  // namespace yrk

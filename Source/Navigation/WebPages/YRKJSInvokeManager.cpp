/*
 * Lets allow-listed web pages call a fixed set of native operations and sends answers back as
 * scripts. The injected script turns a page's call into a bridge address;
 * webViewShouldStardLoadWithAbsoluteString decodes it, finds the operation and runs it on the
 * invoker, which passes channel calls and theme changes to the manager. A 3005 call becomes a
 * network request whose reply returns through evaluateOnMain. The page address is checked at
 * injection, on a call, and again before an answer runs.
 */
#include "YRKJSInvokeManager.h"

#include <cctype>

#include "Base64.h"
#include "CMLogMessage.h"
#include "CMNetLayerNotificationCenter.h"
#include "DLDataRequestModule.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "Foundation/Uuid.h"
#include "Foundation/Text.h"
#include "MRDPackageData2972.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/ViewController.h"
#include "UIKit/WebView.h"
#include "YRKUIThemeManger.h"
#include "YRKWebMarketJsonRequest.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace YRKJSInvokeManager_detail {


using fnd::text::split;

// One page-callable operation: its argument count and what it runs.
struct Operation {
  // An upper limit: a call with more arguments is refused, one with fewer runs with the rest read
  // as empty.
  size_t arity;
  void (*run)(YRKJSInvoker& invoker, const std::vector<std::optional<std::string>>& args);
};

// A missing argument reads as an empty string, so operations need no check of their own for short
// calls.
std::string arg(const std::vector<std::optional<std::string>>& args, size_t i) {
  return i < args.size() && args[i] ? *args[i] : std::string();
}

// The fixed dispatch table: selector -> operation.
const std::map<std::string, Operation>& operations() {
  static const std::map<std::string, Operation> table = {
      {"callAppWithChannel:AndJson:AndCallbackFunc:",
       {3, [](YRKJSInvoker& invoker, const std::vector<std::optional<std::string>>& args) {
          invoker.callAppWithChannel(arg(args, 0), arg(args, 1), arg(args, 2));
        }}},
      {"closeWebView", {0, [](YRKJSInvoker& invoker, const std::vector<std::optional<std::string>>&) {
                          invoker.closeWebView();
                        }}},
      {"callAppThemeChange", {0, [](YRKJSInvoker& invoker, const std::vector<std::optional<std::string>>&) {
                                invoker.callAppThemeChange();
                              }}},
  };
  return table;
}

// A JSON string is used as a JavaScript literal, so quotes, backslashes and line breaks in the
// text arrive escaped.
std::string quoted(const std::string& text) { return fnd::json::write(fnd::Value(text)); }

}  // namespace YRKJSInvokeManager_detail

namespace jsd = YRKJSInvokeManager_detail;

// ---- YRKJSDataRequest ----

std::shared_ptr<YRKJSDataRequest> YRKJSDataRequest::create() {
  auto request = std::make_shared<YRKJSDataRequest>();
  request->setObjectTag(fnd::uuidString());
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      request, CMNotificationCenter::selector(&YRKJSDataRequest::vcMsgCenterProcess), request->objectTag());
  return request;
}

// Removes by raw pointer, as a shared pointer to the object can no longer be made during
// destruction.
YRKJSDataRequest::~YRKJSDataRequest() {
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, objectTag());
}

// The callbacks are stored under a new id before the request goes out, so even an immediate reply
// finds them. The lock is released before sending, which lets a reply be handled during the send
// without blocking on it.
void YRKJSDataRequest::sendRequestWithRsqDic(const fnd::Value& request, Success success, Failure failure) {
  const std::string funcId = fnd::uuidString();
  {
    std::lock_guard lock(mutex_);
    pending_[funcId] = Callbacks{std::move(success), std::move(failure)};
  }
  DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(shared_from_this(), std::string(),
                                                                               funcId, kDataSourceMarket, request);
}

size_t YRKJSDataRequest::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

// Matches a reply to its request by function id. The entry is moved out and erased under the lock
// and the callback runs outside it, so a callback may send again, and a second reply with the same
// id is ignored.
void YRKJSDataRequest::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& msg = notification.userInfo;
  if (!msg.isDictionary()) return;
  Callbacks callbacks;
  {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(msg.stringFor(kMsgFuncID));
    if (it == pending_.end()) return;
    callbacks = std::move(it->second);
    pending_.erase(it);
  }
  const fnd::Value rsp = msg[kMsgRspData];
  // The entry is already erased here: a reply that is not a dictionary, has a response flag other
  // than 1 or is marked empty ends the request with neither callback.
  if (!rsp.isDictionary()) return;
  if (rsp.hasKey(kRspErrorMsg)) {
    // Failure runs directly on the notifying thread, while success is queued to the main one.
    if (callbacks.failure) callbacks.failure("failure");
    return;
  }
  if (rsp.intFor(kRspResponseFlag) != 1 || rsp.boolFor(kRspIsEmptyData)) return;
  const fnd::Value meta = rsp[kRspMetaData];
  if (callbacks.success)
    fnd::DispatchQueue::mainQueue().async([success = callbacks.success, meta] { success(meta); });
}

// ---- YRKJSInvoker ----

const std::vector<std::string>& YRKJSInvoker::pageOperations() {
  static const std::vector<std::string> names = {"callAppWithChannel:AndJson:AndCallbackFunc:", "closeWebView",
                                                 "callAppThemeChange"};
  return names;
}

void YRKJSInvoker::callAppWithChannel(const std::string& channel, const std::string& json,
                                      const std::string& callback) {
  if (auto m = manager()) m->invokerAppWithChannel(channel, json, callback);
}

// Closing goes out as a notification, so unlike the other two operations it needs no manager.
void YRKJSInvoker::closeWebView() { fnd::NotificationCenter::defaultCenter().post(kYRKJSCloseWebViewNotification); }

void YRKJSInvoker::callAppThemeChange() {
  if (auto m = manager()) m->invokerAppThemeChange();
}

// ---- YRKJSInvokeManager ----

std::shared_ptr<YRKJSInvokeManager> YRKJSInvokeManager::create() {
  auto manager = std::make_shared<YRKJSInvokeManager>();
  manager->dataRequest_ = YRKJSDataRequest::create();
  manager->jsinvoker_ = std::make_shared<YRKJSInvoker>();
  manager->jsinvoker_->setManager(manager);
  manager->javascriptInterfaces_[kInterfaceName] = manager->jsinvoker_;
  return manager;
}

// inject() drops the colons from a selector to get the page's method name:
// callAppWithChannel:AndJson:AndCallbackFunc: becomes callAppWithChannelAndJsonAndCallbackFunc.
// call() encodes each value, joins marker and value pairs with colons, then encodes the whole
// list, so arguments 3005 and {} give s:3005:s:%7B%7D before the second encoding and the address
// still splits cleanly at its own colons. The address goes out as a cancelable event first; the
// iframe is used only if no listener cancels it.
const std::string& YRKJSInvokeManager::bridgeScript() {
  static const std::string script = R"JS(;(function () {
window.YRKAppJS = {
  __callbacks: {},
  invokeCallback: function (cbID, removeAfterExecute) {
    var args = Array.prototype.slice.call(arguments, 2);
    for (var i = 0; i < args.length; i++) args[i] = decodeURIComponent(args[i]);
    var cb = YRKAppJS.__callbacks[cbID];
    if (removeAfterExecute) YRKAppJS.__callbacks[cbID] = undefined;
    return cb ? cb.apply(null, args) : undefined;
  },
  call: function (obj, functionName, args) {
    var formattedArgs = [];
    for (var i = 0; i < args.length; i++) {
      if (typeof args[i] === "function") {
        var cbID = "__cb" + (+new Date());
        YRKAppJS.__callbacks[cbID] = args[i];
        formattedArgs.push("f");
        formattedArgs.push(cbID);
      } else {
        formattedArgs.push("s");
        formattedArgs.push(encodeURIComponent(args[i]));
      }
    }
    var argStr = formattedArgs.length > 0 ? ":" + encodeURIComponent(formattedArgs.join(":")) : "";
    var address = "yrkapp-js:" + obj + ":" + encodeURIComponent(functionName) + argStr;
    var asked = new CustomEvent(")JS" + std::string(ui::kWebAppAddressEvent) + R"JS(", {detail: address, cancelable: true});
    if (document.dispatchEvent(asked)) {
      var iframe = document.createElement("IFRAME");
      iframe.setAttribute("src", address);
      document.documentElement.appendChild(iframe);
      iframe.parentNode.removeChild(iframe);
      iframe = null;
    }
    var ret = YRKAppJS.retValue;
    YRKAppJS.retValue = undefined;
    if (ret) return decodeURIComponent(ret);
  },
  inject: function (obj, methods) {
    window[obj] = {};
    var jsObj = window[obj];
    for (var i = 0, l = methods.length; i < l; i++) {
      (function () {
        var method = methods[i];
        var jsMethod = method.replace(new RegExp(":", "g"), "");
        jsObj[jsMethod] = function () {
          return YRKAppJS.call(obj, method, Array.prototype.slice.call(arguments));
        };
      })();
    }
  }
};
})();)JS";
  return script;
}

// Yields one inject call per interface, with the operation names as a quoted array; bridgeScript()
// must have run first, as it defines YRKAppJS.
std::string YRKJSInvokeManager::injectCalls() const {
  std::string calls;
  for (const auto& [name, invoker] : javascriptInterfaces_) {
    calls += "YRKAppJS.inject(" + jsd::quoted(name) + ", [";
    const auto& ops = YRKJSInvoker::pageOperations();
    for (size_t i = 0; i < ops.size(); ++i) calls += (i ? ", " : "") + jsd::quoted(ops[i]);
    calls += "]);";
  }
  return calls;
}

std::string YRKJSInvokeManager::shownPage() const {
  auto view = webView();
  return view ? view->committedRequest().url : std::string();
}

// Injects on commits up to the first finished load; after that oneceLoad_ turns it off.
void YRKJSInvokeManager::webViewDidCommitLoadWithWebView(ui::WebView& webView) {
  if (oneceLoad_ || !YRKWebPageServices::shared().isTrustedUrl(webView.committedRequest().url)) return;
  webView.evaluateJavaScript(bridgeScript());
  webView.evaluateJavaScript(injectCalls());
}

void YRKJSInvokeManager::webViewDidFinishLoad(ui::WebView& webView) {
  if (oneceLoad_) return;
  uploadUserInfo();
  oneceLoad_ = true;
}

// Returns true only if an operation was run. The caller's address is checked before the url is
// parsed at all, and any malformed piece rejects the whole call.
bool YRKJSInvokeManager::webViewShouldStardLoadWithAbsoluteString(const std::string& url, const std::string& callerUrl) {
  if (!YRKWebPageServices::shared().isTrustedUrl(callerUrl)) {
    CMLOG(CMLogLevelWarn, "bridge call from a document that is not allow-listed ignored");
    return false;
  }
  // Scheme, interface and selector make three parts, and an encoded argument list makes a fourth.
  // The split removes the colon that kYRKJSBridgeScheme includes, so it is added back to compare.
  const auto parts = jsd::split(url, ':');
  if (parts.size() < 3 || parts.size() > 4 || parts[0] + ":" != kYRKJSBridgeScheme) return false;
  auto target = javascriptInterfaces_.find(parts[1]);
  if (target == javascriptInterfaces_.end()) return false;
  const auto selector = fnd::percentDecode(parts[2]);
  if (!selector) return false;
  auto op = jsd::operations().find(*selector);
  if (op == jsd::operations().end()) return false;
  std::vector<std::optional<std::string>> args;
  if (parts.size() == 4) {
    const auto list = fnd::percentDecode(parts[3]);
    if (!list) return false;
    const auto pairs = jsd::split(*list, ':');
    // Arguments come as marker and value pairs, so an odd count is malformed. The marker is not
    // read: a function argument simply arrives as its callback id.
    if (pairs.size() % 2 != 0) return false;
    for (size_t i = 0; i < pairs.size(); i += 2) {
      auto value = fnd::percentDecode(pairs[i + 1]);
      // An empty value is a valid empty argument; only non-empty text that fails to decode refuses
      // the call.
      if (!value && !pairs[i + 1].empty()) return false;
      args.push_back(value.value_or(std::string()));
    }
  }
  if (args.size() > op->second.arity) return false;
  op->second.run(*target->second, args);
  return true;
}

// The user and client keys are present even when there is no user name; the others are left out
// when empty, so the page can tell a missing value by its absent key.
fnd::Value YRKJSInvokeManager::userInfoObject() {
  auto& services = YRKWebPageServices::shared();
  fnd::Value user = fnd::Value::dictionary();
  auto put = [&user](const char* key, const std::string& value, bool keepEmpty) {
    if (keepEmpty || !value.empty()) user.set(key, value);
  };
  put("mac", services.deviceToken(), false);
  put("user", services.userName(), true);
  put("nick", services.nickName(), false);
  put("token", services.serverToken(), false);
  put("clientVersion", services.versionNum(), false);
  put("client", "1", true);
  return user;
}

void YRKJSInvokeManager::uploadUserInfo() {
  const std::string page = shownPage();
  if (!YRKWebPageServices::shared().isTrustedUrl(page)) return;
  // The JSON text doubles as a JavaScript object literal. The address read above goes along, so
  // the script is dropped if another page is shown by the time it runs.
  evaluateOnMain("setUser(" + fnd::json::write(userInfoObject()) + ")", page);
}

void YRKJSInvokeManager::invokerAppWithChannel(const std::string& channel, const std::string& json,
                                               const std::string& callback) {
  if (channel == "3005") {
    channelFor3005JsonString(json, callback);
  } else if (channel == "rtmenu") {
    CMLOG(CMLogLevelDebug, "json %@", json);
    auto view = webView();
    // Climbs the responder chain from the web view to the nearest view controller and stops there,
    // whether or not it handles menus, so a controller further up never receives the menu of this
    // page.
    for (auto responder = view ? view->nextResponder() : nullptr; responder; responder = responder->nextResponder()) {
      if (auto page = std::dynamic_pointer_cast<ui::ViewController>(responder)) {
        if (auto host = std::dynamic_pointer_cast<YRKJSMenuHost>(page)) host->handleInvokerJSON(json);
        break;
      }
    }
  }
}

void YRKJSInvokeManager::invokerAppThemeChange() {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Index 0 switches to 1, and any other index goes to 0.
  themes.changeThemeWithIndex(themes.themeIndex() == 0 ? 1 : 0);
}

// The name is pasted into a script as code, so only letters, digits, _, $ and dots pass:
// app.onReply is accepted, while 3x, .x, x. and f(1) are refused. The cast is needed because the
// character tests are undefined for negative char values.
bool YRKJSInvokeManager::isCallbackName(const std::string& name) {
  if (name.empty() || name.size() > 128 || std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '.')
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$' && c != '.') return false;
  return name.back() != '.';
}

void YRKJSInvokeManager::channelFor3005JsonString(const std::string& json, const std::string& callback) {
  if (!isCallbackName(callback)) {
    CMLOG(CMLogLevelWarn, "3005 call without a usable callback name dropped");
    return;
  }
  // The answer is for the page shown when the call came, and for no other.
  const std::string page = shownPage();
  // The manager owns dataRequest_, which holds these callbacks until a reply comes; a strong
  // pointer here would make a cycle that keeps both alive.
  std::weak_ptr<YRKJSInvokeManager> weak = sharedAs<YRKJSInvokeManager>();
  dataRequest_->sendRequestWithRsqDic(
      YRKWebMarketJsonRequest::makeRequest(3005, json, 0),
      [weak, callback, page](const fnd::Value& meta) {
        auto reply = meta.objectAs<MRDPackageData3005>();
        auto self = weak.lock();
        if (!reply || !self) return;
        // A reply with no data still calls the page back, with an empty string. Base64 has no
        // quotes or backslashes, so the text fits between single quotes unescaped.
        const fnd::Bytes body = reply->retData().value_or(fnd::Bytes());
        CMLOG(CMLogLevelDebug, "string %@", std::string(body.begin(), body.end()));
        // In one line: a line break inside the quoted text would end the script with an error.
        self->evaluateOnMain(callback + "('" + Base64::encode(body, false) + "')", page);
      },
      [](const std::string&) {});
}

// Wraps the script in a test of the current address that disregards the fragment: for a page
// ending in /list#top the base ends in /list, and adding location.hash matches whichever fragment
// is current. Without a # the whole address is the base.
std::string YRKJSInvokeManager::scriptForPage(const std::string& page, const std::string& script) {
  // Only the location's own accessors, string concatenation and comparison: nothing a page can
  // redefine (a prototype method could be made to answer the old address).
  const std::string base = page.substr(0, page.find('#'));
  return "if (location.href === " + jsd::quoted(base) + " + location.hash) { " + script + " }";
}

// Takes both strings by value because the block outlives the call. The view is held weakly, so a
// queued answer does not keep a closed web view alive.
void YRKJSInvokeManager::evaluateOnMain(std::string script, std::string page) {
  std::weak_ptr<ui::WebView> weak = webView_;
  fnd::DispatchQueue::mainQueue().async([weak, script = std::move(script), page = std::move(page)] {
    auto view = weak.lock();
    if (!view) return;
    const std::string shown = view->committedRequest().url;
    // The addresses must be equal in full here, fragment included, and the page must still be
    // allow-listed at this moment, not just when the call came.
    if (shown != page || !YRKWebPageServices::shared().isTrustedUrl(shown)) {
      CMLOG(CMLogLevelWarn, "bridge answer dropped: the page it was for is no longer shown");
      return;
    }
    // The engine runs the script in whatever page it shows by then, which may have replaced this
    // one before the application hears of it: the script checks its page itself.
    view->evaluateJavaScript(scriptForPage(page, script), [](const std::string&, const auto&) {});
  });
}

}  // namespace yrk

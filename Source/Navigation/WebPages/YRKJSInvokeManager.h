#pragma once
// The JavaScript bridge of the common web view.
//
// Page -> application: the injected script (bridgeScript) defines window.YRKAppJS; the inject
// call of each interface object gives the page an object ("YrkAppJs") whose functions hand the
// engine the URL
//   yrkapp-js:<object>:<encodeURIComponent(selector)>[:<encodeURIComponent(args)>]
// where args is "s:<encodeURIComponent(value)>" or "f:__cb<ms>" per argument, joined by ":":
// through the top document's ui::kWebAppAddressEvent where the engine takes it (the browser
// engine, which hears it from the top document only), else by loading a hidden frame with it.
// The web view refuses that navigation and hands the URL to the manager, which decodes it and
// runs the operation. Answers go back as scripts evaluated in the page.
//
// Operations are dispatched from a fixed table of the three the page may call, never by a name
// looked up at run time: "callAppWithChannel:AndJson:AndCallbackFunc:" (channel "3005": a JSON
// request over the market channel, answered by evaluating callback('<Base64 of the reply, without line breaks>');
// channel "rtmenu": the right-hand menu of the in-app browser page holding the view),
// "closeWebView" (posts "yrjappjsclosewebview") and "callAppThemeChange" (toggles the theme
// index between 0 and 1). None returns a value. A URL naming anything else, with more
// arguments than the operation takes, an odd argument list or undecodable text is ignored.
//
// Safety: the bridge is injected only into an https page of an allow-listed host
// (YRKWebPageServices::isTrustedUrl). A call is honoured only when the document that made it
// (the page, or the embedded frame the call came from: a frame has its own origin) is such a
// page, as the web view says when it hands the call over; never for a call whose document is
// unknown. What goes back to the page (setUser, a 3005 answer) is checked again when it is
// delivered, a main-queue turn later: it is evaluated only while the page shown (the engine's
// committed main-frame page, the one whose scripts run from its commit on, not a load that has
// not committed) is still the allow-listed page it was meant for, and the script itself runs
// only in that page (its address, the fragment aside: the engine may have committed another
// page before the application heard of it). A
// callback name must be a script name (letters, digits, "_", "$" and "." not first); others
// are dropped, so the page cannot make the application evaluate a script of its choosing.
//
// Mended: every 3005 call keeps its own callback name until its own reply arrives (the reply
// is matched by the request's function id), so a second call made before the first one's reply
// neither takes that reply nor leaves the first call unanswered. The reply's Base64 has no line
// breaks: one inside the quoted text made every reply longer than 48 bytes a script error.
//
// Life: the manager lives with its web view. Until the first finished load it injects at every
// load start; at the first finished load it sends setUser once. Main thread, except the data
// request's replies, which arrive on a network thread and are moved to the main queue.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace ui {
class WebView;
}

namespace yrk {

class YRKJSInvokeManager;

inline constexpr char kYRKJSCloseWebViewNotification[] = "yrjappjsclosewebview";
inline constexpr char kYRKJSBridgeScheme[] = "yrkapp-js:";

// A page that takes the right-hand menu of the channel "rtmenu" (the in-app browser page).
class YRKJSMenuHost {
 public:
  virtual ~YRKJSMenuHost() = default;
  virtual void handleInvokerJSON(const std::string& json) = 0;
};

// Sends the pages' interface-3005 requests through the message centre and hands each reply to
// the callbacks of its own request.
class YRKJSDataRequest : public fnd::Object {
  FND_CLASS(YRKJSDataRequest)

 public:
  using Success = std::function<void(const fnd::Value& metaData)>;
  using Failure = std::function<void(const std::string& text)>;

  // A request object listening under a new UUID object tag.
  static std::shared_ptr<YRKJSDataRequest> create();
  ~YRKJSDataRequest() override;

  // Posts the market request dictionary with data source "YRKMarket" under a new function id.
  void sendRequestWithRsqDic(const fnd::Value& request, Success success, Failure failure);
  // The reply: "errorMsg" -> failure("failure"); a response flag other than 1 or an empty reply
  // -> nothing; else success(RspMetaData) on the main queue. A reply whose function id matches
  // no waiting request is dropped.
  void vcMsgCenterProcess(const fnd::Notification& notification);
  size_t pendingCount() const;

 private:
  struct Callbacks {
    Success success;
    Failure failure;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Callbacks> pending_;
};

class YRKJSInvoker : public fnd::Object {
  FND_CLASS(YRKJSInvoker)

 public:
  // The operations the page may call, in the order given to inject.
  static const std::vector<std::string>& pageOperations();
  std::shared_ptr<YRKJSInvokeManager> manager() const { return manager_.lock(); }
  void setManager(const std::shared_ptr<YRKJSInvokeManager>& manager) { manager_ = manager; }

  void callAppWithChannel(const std::string& channel, const std::string& json, const std::string& callback);
  void closeWebView();
  void callAppThemeChange();

 private:
  std::weak_ptr<YRKJSInvokeManager> manager_;
};

class YRKJSInvokeManager : public fnd::Object {
  FND_CLASS(YRKJSInvokeManager)

 public:
  static constexpr char kInterfaceName[] = "YrkAppJs";

  static std::shared_ptr<YRKJSInvokeManager> create();

  // The script that defines window.YRKAppJS, and the inject calls of the interface objects.
  static const std::string& bridgeScript();
  std::string injectCalls() const;

  // --- Web view events
  // The bridge goes into the first document of the view once it is committed (evaluated at the
  // start of the load it would run in the page being left), when that document is allow-listed.
  void webViewDidCommitLoadWithWebView(ui::WebView& webView);
  void webViewDidFinishLoad(ui::WebView& webView);
  // Decodes and runs a bridge URL that the document at `callerUrl` made (empty: unknown);
  // false when it was ignored.
  bool webViewShouldStardLoadWithAbsoluteString(const std::string& url, const std::string& callerUrl);

  // setUser for the page shown now (when it is allow-listed).
  void uploadUserInfo();
  // The user object of setUser (keys "mac", "user", "nick", "token", "clientVersion", "client").
  static fnd::Value userInfoObject();
  void invokerAppWithChannel(const std::string& channel, const std::string& json, const std::string& callback);
  void invokerAppThemeChange();
  void channelFor3005JsonString(const std::string& json, const std::string& callback);

  // Whether `name` may be evaluated as a callback function name.
  static bool isCallbackName(const std::string& name);
  // `script`, run only in a document at `page` (its fragment aside).
  static std::string scriptForPage(const std::string& page, const std::string& script);

  bool oneceLoad() const { return oneceLoad_; }
  void setOneceLoad(bool on) { oneceLoad_ = on; }
  const std::shared_ptr<YRKJSInvoker>& jsinvoker() const { return jsinvoker_; }
  std::shared_ptr<ui::WebView> webView() const { return webView_.lock(); }
  void setWebView(const std::shared_ptr<ui::WebView>& webView) { webView_ = webView; }
  const std::shared_ptr<YRKJSDataRequest>& dataRequest() const { return dataRequest_; }
  const std::map<std::string, std::shared_ptr<YRKJSInvoker>>& javascriptInterfaces() const {
    return javascriptInterfaces_;
  }

 private:
  // The committed page of the web view ("" without one).
  std::string shownPage() const;
  // Evaluates `script` a main-queue turn later, only while `page` is still the page shown and
  // allow-listed.
  void evaluateOnMain(std::string script, std::string page);

  bool oneceLoad_ = false;
  std::shared_ptr<YRKJSInvoker> jsinvoker_;
  std::weak_ptr<ui::WebView> webView_;
  std::shared_ptr<YRKJSDataRequest> dataRequest_;
  std::map<std::string, std::shared_ptr<YRKJSInvoker>> javascriptInterfaces_;
};

}  // namespace yrk

/*
 * Answers what web pages ask of the rest of the application by forwarding each question to the
 * singleton or module that knows it. Callers go through shared(), which yields the installed
 * object or a built-in fallback, so one replacement changes the answers everywhere. That object
 * and the redirection hook are process-wide state behind a single mutex. Actions that need a place
 * on screen look up the current controller at call time and do nothing when there is none. Logged
 * addresses pass through redactedUrl first, while the receiving subsystem gets the full address.
 */
#include "YRKWebPageServices.h"

#include "CMPDFDownLoader.h"
#include "YRKCommonWebView.h"

#include "YRKCommWebAlertView.h"
#include "YRKWebSocketModule.h"

#include <mutex>

#include "CMLogMessage.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "UIKit/Toast.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "YRKCommonWebViewController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Reachability.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKTokenLinks.h"
#include "YRKURLSession.h"
#include "YRKWebReq.h"
#include "YRKShareView.h"

namespace yrk {

namespace YRKWebPageServices_detail {

// One lock covers both statics below. They live inside functions so that each is built on first
// use, whatever order the program's other globals are initialized in.
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<YRKWebPageServices>& installed() {
  static std::shared_ptr<YRKWebPageServices> services;
  return services;
}
YRKWebPageServices::RedirectHandler& redirectHandler() {
  static YRKWebPageServices::RedirectHandler handler;
  return handler;
}

}  // namespace YRKWebPageServices_detail

namespace YRKWPSD = YRKWebPageServices_detail;

// Returns a plain reference, and the lock is released before the caller uses it. Fetch it anew for
// each use rather than storing it, since setShared may drop the object behind it.
YRKWebPageServices& YRKWebPageServices::shared() {
  std::lock_guard lock(YRKWPSD::mutex());
  static YRKWebPageServices fallback;
  auto& services = YRKWPSD::installed();
  return services ? *services : fallback;
}

// A null pointer brings back the fallback in shared(), which is never destroyed by a switch, so
// its references stay valid.
void YRKWebPageServices::setShared(std::shared_ptr<YRKWebPageServices> services) {
  std::lock_guard lock(YRKWPSD::mutex());
  YRKWPSD::installed() = std::move(services);
}

void YRKWebPageServices::setRedirectHandler(RedirectHandler handler) {
  std::lock_guard lock(YRKWPSD::mutex());
  YRKWPSD::redirectHandler() = std::move(handler);
}

bool YRKWebPageServices::resolveRedirectUrl(const std::string& url, YRKCommonWebView* webView) {
  // The handler is copied under the lock and called after it is released. Called inside, a handler
  // that used shared() or setRedirectHandler would block on the same non-recursive mutex. With no
  // handler set the result is false, and the caller loads the URL itself.
  RedirectHandler handler;
  {
    std::lock_guard lock(YRKWPSD::mutex());
    handler = YRKWPSD::redirectHandler();
  }
  return handler && handler(url, webView);
}

bool YRKWebPageServices::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }
// A missing token and an empty one both come out as "", so callers such as YRKWebReq::applyFlags
// test only empty().
std::string YRKWebPageServices::browserToken() const {
  return DLUserManagement::sharedDLUserManagement().browserValidToken().value_or("");
}
std::string YRKWebPageServices::userName() const { return DLUserManagement::sharedDLUserManagement().userName(); }
std::string YRKWebPageServices::nickName() const {
  return DLUserManagement::sharedDLUserManagement().userNickName().value_or("");
}
std::string YRKWebPageServices::firstHistoryCode() const { return std::string(); }

std::string YRKWebPageServices::serverToken() const {
  return DLUserManagement::sharedDLUserManagement().serverToken().value_or("");
}

// The page is created by its registered name, which keeps this code free of its concrete class. A
// name that yields no YRKCommonWebViewController gives null, so the caller must check before using
// the result.
ui::ViewControllerPtr YRKWebPageServices::personalCenterPage(const std::string& url) {
  auto page = fnd::ClassRegistry::shared().createAs<YRKCommonWebViewController>("YRKPersonalCenterViewController");
  if (!page) return nullptr;
  page->setBaseUrl(url);
  return page;
}
std::string YRKWebPageServices::deviceToken() const { return YRKAppContext::sharedInstance().deviceToken(); }
std::string YRKWebPageServices::channelNo() const { return YRKAppContext::sharedInstance().channelNo(); }
std::string YRKWebPageServices::terminalId() const { return YRKAppContext::sharedInstance().terminalId(); }
std::string YRKWebPageServices::versionNum() const { return YRKAppContext::sharedInstance().currentVersionNum(); }
std::vector<std::string> YRKWebPageServices::tokenHosts() const { return YRKTokenLinks::tokenHosts(); }

// Not virtual itself, but it takes the list from the virtual tokenHosts(), so a subclass changes
// the outcome by overriding the list alone.
bool YRKWebPageServices::isTrustedUrl(const std::string& url) const {
  return YRKTokenLinks::mayCarryToken(url, tokenHosts());
}

void YRKWebPageServices::startPdfDownload(const std::string& url, YRKCommonWebView& webView) {
  CMLOG(CMLogLevelInfo, "PDF download: %@", YRKWebReq::redactedUrl(url));
  webView.pdfDownLoader()->startDownLoad(url);
}

// Sends the request without blocking and hands the outcome to `done` on the main queue, so `done`
// may touch views.
void YRKWebPageServices::postData(const std::string& url,
                                  const std::vector<std::pair<std::string, std::string>>& headers,
                                  const fnd::Bytes& body, double timeout, PostDone done) {
  YRKURLRequest request;
  request.url = url;
  request.method = "POST";
  request.headers = headers;
  request.body = body;
  request.timeoutInterval = timeout;
  auto task = YRKURLSession::sharedSession()->dataTaskWithRequest(
      std::move(request), [done = std::move(done)](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response,
                                                   std::optional<YRKURLError> error) {
        // Only a transfer error or a missing response counts as failed. A server's 404 with a body
        // arrives as failed == false, so a caller who cares about status codes can't learn them
        // here.
        const bool failed = error.has_value() || !response.has_value();
        // `done` and `data` are captured by copy because this block runs after the session's
        // callback has returned.
        fnd::DispatchQueue::mainQueue().async([done, data, failed] {
          if (done) done(data, failed);
        });
      });
  task->resume();
}

// onConfirm runs only on "确定". Cancelling, or having no visible controller to present on, ends
// silently, so callers must not wait for an answer.
void YRKWebPageServices::confirm(const std::string& message, std::function<void()> onConfirm) {
  auto host = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (!host) return;
  auto alert = ui::AlertController::make("", message, ui::AlertController::Style::Alert);
  alert->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  alert->addAction(ui::AlertAction::make("确定", ui::AlertAction::Style::Default,
                                         [onConfirm](ui::AlertAction&) {
                                           if (onConfirm) onConfirm();
                                         }));
  host->presentViewController(alert, true);
}

namespace YRKWebPageServices_share {

// The pages that call these own no panel of their own for sending: one hidden browser-style
// panel sends for them and reports the outcome as every panel does.
YRKShareView& sender() {
  // Built on the first share and held until the process ends, so the panel outlives the call that
  // started the share. Its rectangle is empty and it is not added to any view here.
  static std::shared_ptr<YRKShareView> panel = std::make_shared<YRKShareView>(gfx::Rect{0, 0, 0, 0}, 3);
  return *panel;
}

}  // namespace YRKWebPageServices_share

void YRKWebPageServices::shareToWXSession(const gfx::Image& picture, const std::string& introduction,
                                          const std::string& title, const std::string& url) {
  CMLOG(CMLogLevelInfo, "share to chat: %@ %@", title, YRKWebReq::redactedUrl(url));
  YRKWebPageServices_share::sender().shareByWX0(picture, introduction, title, url);
}
void YRKWebPageServices::shareToWX1(const gfx::Image& picture, const std::string& introduction,
                                    const std::string& title, const std::string& url) {
  CMLOG(CMLogLevelInfo, "share to moments: %@ %@", title, YRKWebReq::redactedUrl(url));
  YRKWebPageServices_share::sender().shareByWX1(picture, introduction, title, url);
}
void YRKWebPageServices::shareToWeibo(const std::string& text) {
  YRKWebPageServices_share::sender().shareByWeiboWithText(text);
}

// Every status other than NotReachable counts as reachable, whatever kind of connection it is.
bool YRKWebPageServices::isNetworkReachable() const {
  return fnd::Reachability::interfaceStatus() != fnd::NetworkStatus::NotReachable;
}

bool YRKWebPageServices::openUrlWithNativeBrowser(const std::string& url) {
  return YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(url);
}

// Drops a null page, and also a valid one when there is no current navigation controller. The
// caller gets no sign of either.
void YRKWebPageServices::pushPage(const ui::ViewControllerPtr& page) {
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(page, true);
}

void YRKWebPageServices::subscribeAdvertPush() { YRKWebSocketModule::sharedInstance()._subscribeYRKAdvert(); }

void YRKWebPageServices::removeWebAlertLoading() { YRKCommWebAlertView::removeLoadingAverALert(); }

}  // namespace yrk

/*
 * Implements the smaller web pages: a tab page that may demand a login, a page that shows the
 * answer to a form post, and two test pages. The web-based ones build their view in loadUIData
 * through one shared helper that makes the page its delegate. Login state, tokens, posting and
 * pushing go through YRKWebPageServices, so a replacement installed there reaches these pages as
 * well. Callbacks that can outlast a page hold it weakly and do nothing once it is gone.
 */
#include "YRKWebSidePages.h"

#include "CMLogMessage.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/URLCache.h"
#include "YRKLoginCallbackPage.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKWebPageServices.h"
#include "YRKWebPullRefresh.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKWebSidePages_detail {

double now() { return fnd::Date::now().timeIntervalSince1970(); }

void append(fnd::Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Fills the page's current bounds and follows later size changes through the flexible mask. The
// view is added on top of the existing subviews, so anything meant to cover it must be added
// afterwards.
YRKCommonWebViewPtr fullPageWebView(ui::ViewController& page, const std::shared_ptr<ui::WebViewDelegate>& delegate) {
  auto view = YRKCommonWebView::create(page.view()->bounds());
  view->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view->setDelegate(delegate);
  view->setMultipleTouchEnabled(true);
  page.view()->addSubview(view);
  return view;
}

}  // namespace YRKWebSidePages_detail

namespace YRKWSPD = YRKWebSidePages_detail;

// ---- YRKTovRaWebViewController ----

void YRKTovRaWebViewController::loadUIData() {
  YRKTovRaBaseViewController::loadUIData();
  webView_ = YRKWSPD::fullPageWebView(*this, sharedAs<YRKTovRaWebViewController>());
  // The reload closure is handed to the web view's own scroll view. A strong pointer in it could
  // keep the web view alive through itself.
  std::weak_ptr<YRKCommonWebView> weakWeb = webView_;
  pullRefresh_ = YRKWebPullRefresh::install(*webView_, [weakWeb] {
    if (auto web = weakWeb.lock()) web->reload();
  });
  // The login panel is added after the web view and covers the same area. viewWillAppear decides
  // which of the two is visible.
  noLoginView_ = std::make_shared<ui::View>(view()->bounds());
  noLoginView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  const double width = view()->bounds().size.width;
  // Centred horizontally for the width at build time: a 320-point page puts the button at x = (320
  // - 160) / 2 = 80.
  logbtn_ = std::make_shared<ui::Button>(gfx::Rect{(width - 160) / 2, 200, 160, 40});
  logbtn_->setTitle(std::string("登录"));
  logbtn_->setTitleColor(gfx::Color::white());
  logbtn_->setBackgroundImage(gfx::Image::solidColor(gfx::Color::fromRGB(62, 106, 197), {160, 40}));
  logbtn_->layer()->setCornerRadius(5);
  logbtn_->layer()->setMasksToBounds(true);
  // The page owns the button and the button owns this handler, so a strong capture would close a
  // cycle.
  std::weak_ptr<YRKTovRaWebViewController> weak = sharedAs<YRKTovRaWebViewController>();
  logbtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->handleLoginBtn();
      },
      ui::ControlEvents::TouchUpInside);
  noLoginView_->addSubview(logbtn_);
  view()->addSubview(noLoginView_);
  setWoBoBtn();
  CNI::setMsgEntryToLeft(*this);
}

// Chooses between login panel and web content on every appearance, so returning from a login
// switches the page over without a separate notification. While the panel shows, nothing is loaded
// and lastRefresh_ stays unchanged.
void YRKTovRaWebViewController::viewWillAppear(bool animated) {
  YRKTovRaBaseViewController::viewWillAppear(animated);
  if (!webView_) return;
  if (needLogin_ && !YRKWebPageServices::shared().isLogin()) {
    noLoginView_->setHidden(false);
    webView_->setHidden(true);
    return;
  }
  noLoginView_->setHidden(true);
  webView_->setHidden(false);
  // Reappearing within kRefreshInterval keeps the content already shown. The time is noted when a
  // load starts, not when it ends, and a reload by pulling doesn't move it.
  if (YRKWSPD::now() - lastRefresh_ > kRefreshInterval && !url_.empty()) {
    // The parsed record is set before the load starts, so the web view already has it when
    // navigation begins.
    webView_->setYrkReq(YRKWebReq(url_));
    lastRefresh_ = YRKWSPD::now();
    webView_->loadRequest(url_);
  }
}

void YRKTovRaWebViewController::handleLoginBtn() {
  std::weak_ptr<YRKTovRaWebViewController> weak = sharedAs<YRKTovRaWebViewController>();
  doUserLoginWithCompletion([weak](const std::shared_ptr<fnd::Object>& loginPage) {
    auto page = weak.lock();
    // Without a login page there is nothing to pop, and popping anyway would take away whichever
    // page is on top.
    if (!page || !loginPage) return;
    if (auto nav = page->navigationController()) nav->popViewController(true);
  });
}

void YRKTovRaWebViewController::webViewDidFinishLoad(ui::WebView&) {
  if (pullRefresh_) pullRefresh_->end();
}

// ---- YRKPostWebViewController ----

YRKPostWebViewController::YRKPostWebViewController(const std::string& url, fnd::Bytes data) : url_(url) {
  // With an empty address the headers and body stay empty, and loadUIData later skips the post.
  if (url.empty()) return;
  headers_.emplace_back("Content-Type", std::string("multipart/form-data; boundary=") + kBoundary);
  if (!data.empty()) {
    // The length must be read before the bytes are moved into body_ on the next line.
    headers_.emplace_back("Content-Length", std::to_string(data.size()));
    body_ = std::move(data);
  }
}

// Encodes the dictionary as multipart form data. The boundary must be the same kBoundary that the
// constructor announces in Content-Type, or the server can't find the parts. An entry "a" = "1"
// becomes the opening boundary line, a disposition line with name="a", a blank line and then 1.
fnd::Bytes YRKPostWebViewController::formData(const fnd::Value& body) {
  fnd::Bytes out;
  const std::string open = std::string("--") + kBoundary + "\r\n";
  // A value that is neither a string nor data adds no part at all, so a number has to be stored as
  // text to be sent. Keys of other types are sent under their description.
  for (const auto& [key, value] : body.entries()) {
    const std::string name = key.isString() ? key.str() : key.description();
    if (value.isString()) {
      YRKWSPD::append(out, open);
      YRKWSPD::append(out, "Content-Disposition: form-data; name=\"" + name + "\"\r\n\r\n");
      YRKWSPD::append(out, value.str() + "\r\n");
    } else if (value.isData()) {
      YRKWSPD::append(out, open);
      YRKWSPD::append(out, "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"upLoadImage_" + name +
                          ".png\"\r\n");
      YRKWSPD::append(out, "Content-Type:image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg, image/png\r\n\r\n");
      out.insert(out.end(), value.bytes().begin(), value.bytes().end());
      YRKWSPD::append(out, "\r\n");
    }
  }
  YRKWSPD::append(out, std::string("\r\n--") + kBoundary + "--");
  return out;
}

// Returns the pushed page, or null when the address or form is empty or a login has to come first.
// In the login case the form is not kept, so the caller has to start again afterwards.
std::shared_ptr<YRKPostWebViewController> YRKPostWebViewController::redirectWithUrl(const std::string& url,
                                                                                   const fnd::Value& body,
                                                                                   bool needtoken, bool needVersion) {
  if (url.empty() || !body.isDictionary() || body.count() == 0) return nullptr;
  // Token and version go into a copy, which leaves the caller's dictionary without them.
  fnd::Value form = body.copy();
  auto& services = YRKWebPageServices::shared();
  if (needtoken) {
    if (!services.isLogin()) {
      auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
      // The login page never pops itself: after a login the person is back where the form was.
      YRKBindLoginCallbacks(login, [](const ui::ViewControllerPtr& page) {
        // Pops only while the login page is on top; otherwise the pop would remove a different
        // page.
        if (auto nav = page ? page->navigationController() : nullptr; nav && nav->topViewController() == page)
          nav->popViewController(true);
      });
      services.pushPage(login);
      return nullptr;
    }
    // An address outside the allow-list is still posted, just without the token. For a listed one
    // an empty token still yields a field, holding "aaa".
    if (services.isTrustedUrl(url)) {
      const std::string token = services.browserToken();
      form.set("token", token.empty() ? std::string("aaa") : token);
    } else {
      CMLOG(CMLogLevelWarn, "post page: no token for an address outside the allow-list");
    }
  }
  if (needVersion) {
    const std::string version = services.versionNum();
    form.set("version", version.empty() ? std::string("8.20") : version);
  }
  auto page = CMViewController::create<YRKPostWebViewController>(url, formData(form));
  services.pushPage(page);
  return page;
}

void YRKPostWebViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  webView_ = YRKWSPD::fullPageWebView(*this, sharedAs<YRKPostWebViewController>());
  webView_->setUseCache(false);
  webView_->setScalesPageToFit(true);
  // Checked after the web view is built, so even without an address the page has a valid, blank
  // view.
  if (url_.empty()) return;
  std::weak_ptr<YRKPostWebViewController> weak = sharedAs<YRKPostWebViewController>();
  CMLOG(CMLogLevelDebug, "totalBytesExpectedToWrite :%d", static_cast<int64_t>(body_.size()));
  YRKWebPageServices::shared().postData(url_, headers_, body_, 60,
                                        [weak](const std::optional<fnd::Bytes>& data, bool failed) {
                                          // The answer can arrive up to the 60-second limit later,
                                          // when the page may already be closed. A failed transfer
                                          // or an empty body leaves the page blank. An HTTP error
                                          // that comes with a body is displayed, because `failed`
                                          // covers only the transfer.
                                          auto page = weak.lock();
                                          if (!page || failed || !data || data->empty()) return;
                                          page->currentData_ = *data;
                                          page->webView_->loadHTMLString(std::string(data->begin(), data->end()), "");
                                        });
}

void YRKPostWebViewController::webViewDidFinishLoad(ui::WebView& view) {
  const std::string pageTitle = view.evaluateJavaScript("document.title");
  // A document without a title leaves the current page title in place.
  if (!pageTitle.empty()) setTitle(pageTitle);
}

// ---- TestWebViewController ----

TestWebViewController::~TestWebViewController() {
  // webView_ is null when the page is destroyed before loadUIData ran.
  if (webView_) webView_->cleanForDealloc();
}

void TestWebViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  webView_ = YRKWSPD::fullPageWebView(*this, sharedAs<TestWebViewController>());
  // Loads the address that loadUrl may have stored before the view existed. webView_ has to be
  // assigned first, or the call would only store it again.
  loadUrl(baseUrl_);
}

void TestWebViewController::loadUrl(const std::string& url) {
  if (url.empty()) {
    CMLOG(CMLogLevelInfo, "Invalid URL:%@", url);
    return;
  }
  // Remembered even without a web view, so loadUrl may be called before or after loadUIData.
  baseUrl_ = url;
  if (webView_) webView_->loadRequest(url);
}

void TestWebViewController::viewDidDisappear(bool animated) {
  YRKStockBaseViewController::viewDidDisappear(animated);
  // This cache is shared by the process, so emptying it and setting both capacities to 0 reaches
  // beyond this page. Nothing here sets them back.
  auto& cache = ui::URLCache::shared();
  cache.removeAllCachedResponses();
  cache.setDiskCapacity(0);
  cache.setMemoryCapacity(0);
}

void TestWebViewController::webViewDidFinishLoad(ui::WebView&) {
  fnd::UserDefaults::standard().setInteger(0, "WebKitCacheModelPreferenceKey");
}

// ---- YRKTestWebViewController ----

YRKTestWebViewController::~YRKTestWebViewController() {
  if (timer_) timer_->invalidate();
}

void YRKTestWebViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle("WEBSOCKET");
  CNI::setBackBtn(*this);
}

void YRKTestWebViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  // Appearing twice in a row must not start a second timer, which would double the posts. After
  // viewDidDisappear the old timer is no longer valid, so a new one is made.
  if (timer_ && timer_->isValid()) return;
  std::weak_ptr<YRKTestWebViewController> weak = sharedAs<YRKTestWebViewController>();
  timer_ = fnd::Timer::scheduledTimer(1, true, [weak](fnd::Timer& timer) {
    if (auto page = weak.lock()) page->_send();
    else timer.invalidate();
  });
}

void YRKTestWebViewController::viewDidDisappear(bool animated) {
  YRKStockBaseViewController::viewDidDisappear(animated);
  if (timer_) timer_->invalidate();
}

void YRKTestWebViewController::_send() {
  // Runs once a second while the page is shown, but posts only when flag_ is set. The default
  // center delivers to every observer of this name, not just to this page.
  if (flag_) fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
}

void YRKTestWebViewController::handleSubs() { YRKWebPageServices::shared().subscribeAdvertPush(); }

void registerWebSidePages(fnd::ClassRegistry& registry) {
  // The base page is registered ahead of the page that names it as parent. The post and test pages
  // are not registered here.
  registerPageClass<YRKTovRaBaseViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKTovRaWebViewController, YRKTovRaBaseViewController>(registry);
}

}  // namespace yrk

/*
 * A browser web view that acts as its own delegate: it rewrites requests on their way out, decides
 * about navigations, passes load events to an outside delegate and uploads a picture for the page.
 * Loads run from loadRequest, which adds the theme, through loadSuperRequest, which sets cache,
 * timeout and headers, to the base class. Views have to come from create, since the constructor
 * alone connects neither the delegate nor the script bridge nor the logout observer. An upload
 * passes from the sheet to the picker, the cut and the post, with its address and proportion kept
 * in members meanwhile.
 */
#include "YRKCommonWebView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "CMLogMessage.h"
#include "CMPDFDownLoader.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "ThemeAddition.h"
#include "UIKit/AlertController.h"
#include "UIKit/Application.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Toast.h"
#include "UIKit/URLCache.h"
#include "YRKJSInvokeManager.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKWebPageServices.h"

namespace yrk {

namespace YRKCommonWebView_detail {

constexpr char kNewsPage[] = "wap/news/xgfx/ns/ns_sg.html";
constexpr double kUploadTimeout = 7;
constexpr double kMaxPlainSide = 540;

bool isLightTheme() {
  // With no current theme the cast gives null, so the answer is false.
  return std::dynamic_pointer_cast<YRKUIThemeLightPlain>(YRKProjectContext::sharedInstance().currentTheme()) != nullptr;
}

// "/p" -> "/p?themeStyleVs=1"; "/p?x=1" -> "/p?themeStyleVs=1&x=1".
std::string withThemeParameter(const std::string& url) {
  // Splits at each '?' and joins the pieces with '&', so a second question mark is folded in:
  // "/p?a=1?b=2" becomes "/p?themeStyleVs=1&a=1&b=2".
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = url.find('?', start);
    parts.push_back(url.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  std::string out = parts[0] + "?themeStyleVs=1";
  for (size_t i = 1; i < parts.size(); ++i) out += "&" + parts[i];
  return out;
}

// Compares the last four characters of the whole link in lower case: "/a.PDF" matches,
// "/a.pdf?x=1" does not.
bool endsWithPdf(const std::string& url) {
  if (url.size() < 4) return false;
  std::string tail = url.substr(url.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".pdf";
}

std::optional<double> positiveNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must use up the whole text: "16" gives 16, while "16px", "0", "-3" and "inf" give
  // nothing.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

ui::ViewControllerPtr visiblePage() { return YRKProjectContext::sharedInstance().currentVisibleViewControler(); }

}  // namespace YRKCommonWebView_detail

namespace cwd = YRKCommonWebView_detail;

// Set-up takes a second step because it needs a shared pointer to the view, which does not exist
// while the constructor runs.
std::shared_ptr<YRKCommonWebView> YRKCommonWebView::create(const gfx::Rect& frame, std::unique_ptr<ui::WebEngine> engine) {
  auto view = std::make_shared<YRKCommonWebView>(frame, std::move(engine));
  view->finishSetUp();
  return view;
}

YRKCommonWebView::YRKCommonWebView(const gfx::Rect& frame, std::unique_ptr<ui::WebEngine> engine)
    : ui::WebView(frame, engine ? std::move(engine) : ui::WebEngine::makeScriptingEngine()) {}

// Switching on twice keeps the manager already there. While it is off, bridge links are still
// refused as navigations, only nobody handles them.
void YRKCommonWebView::setBridgeEnabled(bool on) {
  if (!on) {
    jsinvokerManager_.reset();
  } else if (!jsinvokerManager_) {
    jsinvokerManager_ = YRKJSInvokeManager::create();
    jsinvokerManager_->setWebView(sharedAs<YRKCommonWebView>());
  }
}

void YRKCommonWebView::finishSetUp() {
  auto self = sharedAs<YRKCommonWebView>();
  // Named through the base class because the outside delegate is kept apart, in
  // commonWebViewDelegate_, and hears events only through the forwarding methods below.
  ui::WebView::setDelegate(self);
  jsinvokerManager_ = YRKJSInvokeManager::create();
  jsinvokerManager_->setWebView(self);
  // The notification centre outlives the view, so it gets a weak reference, and the destructor
  // takes the observer out.
  std::weak_ptr<YRKCommonWebView> weak = self;
  logoutObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kYRKUserLogoutSuccessNotification, nullptr, [weak](const fnd::Notification&) {
        if (auto view = weak.lock()) view->_handleCleanTokenNotify();
      });
}

YRKCommonWebView::~YRKCommonWebView() {
  if (logoutObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(logoutObserver_);
  // A view that was to keep nothing empties the shared cache as it goes and leaves it no room.
  if (!useCache_) {
    auto& cache = ui::URLCache::shared();
    cache.removeAllCachedResponses();
    cache.setDiskCapacity(0);
    cache.setMemoryCapacity(0);
  }
}

void YRKCommonWebView::loadRequest(const ui::URLRequest& request) {
  if (request.url.empty()) return;
  yrkReq_ = YRKWebReq(request.url);
  ThemeAddition::themeColorVirudEx<YRKCommonWebView>(
      sharedAs<YRKCommonWebView>(), [request](const std::shared_ptr<YRKCommonWebView>& view, bool onChange) {
        // onChange marks a run caused by a change of theme. A link that jumps elsewhere must not
        // jump again just because the colours changed, so it is loaded only on the first run.
        if (onChange && YRKWebReq(request.url).jumpType() != YRKWebReq::kJumpNone) {
          CMLOG(CMLogLevelDebug, "换肤时页面链接外跳不做处理");
          return;
        }
        // Each run starts from the captured original request, so the theme parameter is not added
        // on top of an earlier one.
        ui::URLRequest themed = request;
        if (cwd::isLightTheme()) themed.url = cwd::withThemeParameter(request.url);
        view->loadSuperRequest(themed);
      });
}

void YRKCommonWebView::loadSuperRequest(const ui::URLRequest& request) {
  std::string url = request.url;
  // The news page gets its flag once: "ns_sg.html" gains "?kjsg=1", "ns_sg.html?id=3" gains
  // "&kjsg=1", and a link that already has it stays as it is, also on a later reload.
  if (url.find(cwd::kNewsPage) != std::string::npos && url.find("kjsg=1") == std::string::npos)
    url += (url.find('?') == std::string::npos ? "?" : "&") + std::string("kjsg=1");
  // Built anew rather than copied: only the fields taken over here reach the base class, and the
  // caller's cache policy and timeout are replaced.
  ui::URLRequest configured;
  configured.url = url;
  configured.cachePolicy = useCache_ ? ui::URLRequestCachePolicy::UseProtocolCachePolicy
                                     : ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData;
  configured.timeoutInterval = 60;
  configured.headers = request.headers;
  configured.fromDocument = request.fromDocument;
  configured.sourceUrl = request.sourceUrl;
  // Set after the caller's headers were copied, so it wins over one of the same name.
  configured.headers["headerfeild"] = "yrktv-ios-" + YRKWebPageServices::shared().versionNum();
  auto& defaults = fnd::UserDefaults::standard();
  // These settings belong to the application, not to this view, so the latest load by any such
  // view decides them.
  defaults.setBool(useCache_, "WebKitDiskImageCacheEnabled");
  defaults.setBool(useCache_, "WebKitOfflineWebApplicationCacheEnabled");
  defaults.synchronize();
  ui::WebView::loadRequest(configured);
}

// Marks a request as started by a page and names that page; the bridge branch of the navigation
// decision reads both to tell the manager who calls.
ui::URLRequest YRKCommonWebView::requestForPage(std::string url, std::string pageUrl) {
  ui::URLRequest request;
  request.url = std::move(url);
  request.fromDocument = true;
  request.sourceUrl = std::move(pageUrl);
  return request;
}

// Replaces the value after the first occurrence of the prefix, up to the next '&' or the end. With
// "&token=", "/p?a=1&token=abc&b=2" becomes "/p?a=1&token=NoToken&b=2". True means the prefix was
// found, even if the value was already the new one.
bool YRKCommonWebView::replaceStringByPrefix(const std::string& prefix, std::string& source, const std::string& to) {
  const size_t at = source.find(prefix);
  if (prefix.empty() || at == std::string::npos) return false;
  const size_t from = at + prefix.size();
  const size_t end = source.find('&', from);
  source.replace(from, (end == std::string::npos ? source.size() : end) - from, to);
  return true;
}

// After a logout, loads the shown page again with its token replaced; pages without a token are
// left alone.
void YRKCommonWebView::_handleCleanTokenNotify() {
  const ui::URLRequest shown = request();
  std::string url = shown.url;
  if (url.empty()) return;
  const std::string before = url;
  bool replaced = replaceStringByPrefix("&token=", url, "NoToken");
  // The call stands to the left of || so that it runs even when the first replacement succeeded.
  replaced = replaceStringByPrefix("?token=", url, "NoToken") || replaced;
  // A link that already carries "NoToken" reports a replacement but does not change, and needs no
  // reload.
  if (!replaced || url == before) return;
  ui::URLRequest again;
  again.url = url;
  again.fromDocument = shown.fromDocument;
  again.sourceUrl = shown.sourceUrl;
  // Goes past loadRequest because the shown link may already carry the theme parameter, which
  // would be added a second time there.
  loadSuperRequest(again);
}

// Empties the page and stops loading, then cuts both delegates so that later events reach nobody.
// Leaving the superview comes last, as that may release the last reference to this view.
void YRKCommonWebView::cleanForDealloc() {
  loadHTMLString("", "");
  stopLoading();
  ui::WebView::setDelegate(nullptr);
  commonWebViewDelegate_.reset();
  removeFromSuperview();
}

// Asks in a fixed order: bridge links, the application's redirections, the outside delegate, then
// PDF downloads. The first to claim the link ends the decision with false; a link nobody claims
// loads in the view.
bool YRKCommonWebView::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& request,
                                                         ui::WebNavigationType type) {
  const std::string& url = request.url;
  CMLOG(CMLogLevelDebug, "YRKCommonWebView LoadUrl：%@", YRKWebReq::redactedUrl(url));
  YRKWebReq kept = yrkReq_;
  // The record names the new link while the decision runs, so code called from here sees it; a
  // redirection or a refusal by the outside delegate puts the former one back.
  yrkReq_ = YRKWebReq(url);
  // A decision may load again inside itself (a load in place): each knows its own navigation.
  struct Deciding {
    YRKCommonWebView& view;
    const ui::URLRequest* saved;
    YRKWebReq kept;
    bool embedded;
    ~Deciding() {
      // Runs on every way out, early returns included. It gives an enclosing decision its request
      // back and keeps decidingRequest_ from pointing at a request whose call has ended.
      view.decidingRequest_ = saved;
      if (embedded) view.yrkReq_ = std::move(kept);  // the page's own record stays
    }
  } deciding{*this, std::exchange(decidingRequest_, &request), kept, !request.isMainFrame};
  auto& services = YRKWebPageServices::shared();
  if (url.rfind(kYRKJSBridgeScheme, 0) == 0) {
    // The local copy keeps the manager alive if the call it handles switches the bridge off.
    if (auto bridge = jsinvokerManager_) {
      // Only a request started by a document names a calling page; for others the caller is empty.
      const std::string caller = request.fromDocument ? request.sourceUrl : "";
      // Saved and put back around the call, since a bridge call can lead to another one inside it.
      auto saved = std::exchange(bridgeCallerUrl_, caller);
      bridge->webViewShouldStardLoadWithAbsoluteString(url, caller);
      bridgeCallerUrl_ = std::move(saved);
    }
    return false;
  }
  if (services.resolveRedirectUrl(url, this)) {
    // The link opens elsewhere in the application, so the pop-up this view sits in has to go.
    if (tag() == kYRKWebAlertWebViewTag) services.removeWebAlertLoading();
    yrkReq_ = std::move(kept);
    return false;
  }
  if (auto outer = commonWebViewDelegate(); outer && !outer->webViewShouldStartLoadWithRequest(*this, request, type)) {
    yrkReq_ = std::move(kept);
    return false;
  }
  // Only a PDF that would fill the whole view is handed to the download; one inside a frame loads
  // as usual.
  if (request.isMainFrame && cwd::endsWithPdf(url)) {
    services.startPdfDownload(url, *this);
    return false;
  }
  return true;
}

void YRKCommonWebView::webViewDidStartLoad(ui::WebView&) {
  if (auto outer = commonWebViewDelegate()) outer->webViewDidStartLoad(*this);
}

void YRKCommonWebView::webViewDidCommitLoad(ui::WebView&) {
  // The bridge hears of the new document before the outside delegate does; finishing a load keeps
  // the same order.
  if (jsinvokerManager_) jsinvokerManager_->webViewDidCommitLoadWithWebView(*this);
  if (auto outer = commonWebViewDelegate()) outer->webViewDidCommitLoad(*this);
}

void YRKCommonWebView::webViewDidFinishLoad(ui::WebView&) {
  if (jsinvokerManager_) jsinvokerManager_->webViewDidFinishLoad(*this);
  redirectFlag_ = false;
  ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(false);
  if (auto outer = commonWebViewDelegate()) outer->webViewDidFinishLoad(*this);
  fnd::UserDefaults::standard().setInteger(0, "WebKitCacheModelPreferenceKey");
}

void YRKCommonWebView::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError& error) {
  if (auto outer = commonWebViewDelegate()) outer->webViewDidFailLoadWithError(*this, error);
}

void YRKCommonWebView::webViewDidChangeProgress(ui::WebView&, double progress) {
  if (auto outer = commonWebViewDelegate()) outer->webViewDidChangeProgress(*this, progress);
}

// ---- Upload ----

void YRKCommonWebView::startUploadImageWithUrl(const std::string& url, const std::string& proportion) {
  if (!YRKWebPageServices::shared().isLogin()) {
    ui::ToastCenter::shared().show("请先登录", 1.0);
    return;
  }
  // Kept in members because the sheet and the picker answer later: the address is read when
  // posting, the proportion when cutting.
  uploadImageUrl_ = url;
  cutSizeStr_ = proportion;
  auto host = cwd::visiblePage();
  if (!host) return;
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  std::weak_ptr<YRKCommonWebView> weak = sharedAs<YRKCommonWebView>();
  // Makes one handler per button; the index (0 camera, 1 album, 2 cancel) is what
  // actionSheetClickedButtonAtIndex tells them apart by.
  auto button = [weak](int64_t index) {
    return [weak, index](ui::AlertAction&) {
      if (auto view = weak.lock()) view->actionSheetClickedButtonAtIndex(index);
    };
  };
  sheet->addAction(ui::AlertAction::make("拍照", ui::AlertAction::Style::Default, button(0)));
  sheet->addAction(ui::AlertAction::make("从手机相册选取", ui::AlertAction::Style::Default, button(1)));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel, button(2)));
  host->presentViewController(sheet, true);
}

void YRKCommonWebView::actionSheetClickedButtonAtIndex(int64_t index) {
  // Cancel, index 2, ends here along with anything out of range.
  if (index < 0 || index >= 2) return;
  auto& services = YRKWebPageServices::shared();
  if (index == 0 && !services.isCameraAvailable()) {
    ui::ToastCenter::shared().show("该设备不支持拍照", ui::ToastCenter::kLongDuration);
    return;
  }
  std::weak_ptr<YRKCommonWebView> weak = sharedAs<YRKCommonWebView>();
  services.presentImagePicker(index == 0 ? YRKWebPageServices::PickerSource::Camera
                                         : YRKWebPageServices::PickerSource::PhotoLibrary,
                              cwd::visiblePage(), [weak](const gfx::Image& image) {
                                if (auto view = weak.lock()) view->imagePickerDidFinishPicking(image);
                              });
}

void YRKCommonWebView::imagePickerDidFinishPicking(const gfx::Image& edited) {
  uploadPicked(cutImage(edited, getCutSize()));
}

void YRKCommonWebView::uploadPicked(const gfx::Image& image) {
  std::shared_ptr<ui::ProgressHUD> hud;
  // Without a visible page the upload still runs, only without the progress sign; the weak pointer
  // in the callback is then empty.
  if (auto host = cwd::visiblePage(); host && host->view()) {
    hud = ui::ProgressHUD::showHUDAddedTo(*host->view(), true);
    hud->setLabelText("正在上传...");
  }
  const std::vector<uint8_t> jpeg = image.jpegData(0.9);
  std::weak_ptr<YRKCommonWebView> weak = sharedAs<YRKCommonWebView>();
  std::weak_ptr<ui::ProgressHUD> weakHud = hud;
  YRKWebPageServices::shared().postData(
      uploadImageUrl_, {{"Content-Type", "application/octet-stream"}}, fnd::Bytes(jpeg.begin(), jpeg.end()),
      cwd::kUploadTimeout, [weak, weakHud](const std::optional<fnd::Bytes>& body, bool failed) {
        // Hidden before the outcome is examined, so the sign goes on success and failure alike,
        // even if the web view is gone.
        if (auto h = weakHud.lock()) h->hide(true);
        const fnd::Value reply = failed || !body ? fnd::Value() : JSONFormatFunc::jsonObjectFromData(*body);
        // Success needs a dictionary with rs equal to 1, as in {"rs": 1, "redirect": "/done"}. A
        // failed request, an empty answer or unreadable JSON all end in the same message.
        if (failed || !reply.isDictionary() || reply.intFor("rs") != 1) {
          ui::ToastCenter::shared().show("上传失败", 3.0);
          return;
        }
        const fnd::Value redirect = reply["redirect"];
        // The redirect is optional: without a text there, or with the view gone, a successful
        // upload ends quietly.
        if (auto view = weak.lock(); view && redirect.isString() && !redirect.str().empty())
          view->loadRequest(redirect.str());
      });
}

gfx::Size YRKCommonWebView::getCutSize() const { return cutSizeOf(cutSizeStr_); }

// "16_9" gives 16 by 9. Text without exactly one underscore, such as "16" or "1_2_3", or with a
// bad side, such as "0_9", gives {1, 1}, which cutImage takes as no proportion.
gfx::Size YRKCommonWebView::cutSizeOf(const std::string& proportion) {
  const size_t at = proportion.find('_');
  if (at == std::string::npos || proportion.find('_', at + 1) != std::string::npos) return {1, 1};
  auto w = cwd::positiveNumber(proportion.substr(0, at));
  auto h = cwd::positiveNumber(proportion.substr(at + 1));
  if (!w || !h) return {1, 1};  // a zero or unreadable side would divide by zero
  return {*w, *h};
}

gfx::Image YRKCommonWebView::cutImage(const gfx::Image& image, gfx::Size cutSize) {
  const gfx::Size size = image.size();
  if (size.width <= 0 || size.height <= 0) return image;
  // Written as a negated "greater than zero" so that a NaN side also takes the plain path, which
  // keeps the whole picture instead of cutting it.
  if (!(cutSize.width > 0 && cutSize.height > 0) || (cutSize.width == 1 && cutSize.height == 1))
    return image.scaledTo({std::min(size.width, cwd::kMaxPlainSide), std::min(size.height, cwd::kMaxPlainSide)}, 1);
  gfx::Rect region;
  // Compares the shapes to find the side that stays whole. A 1000 × 1000 picture cut to 16:9 keeps
  // its width: the height becomes 9 × 1000 / 16 = 562.5, starting at y = 218.75, so the middle is
  // kept.
  if (size.width / size.height < cutSize.width / cutSize.height) {
    const double h = cutSize.height * size.width / cutSize.width;
    region = {0, std::abs(size.height - h) / 2, size.width, h};
  } else {
    // The wider picture keeps its height: 2000 × 1000 cut to 4:3 gives a width of 1333.3, starting
    // at x = 333.3.
    const double w = cutSize.width * size.height / cutSize.height;
    region = {std::abs(size.width - w) / 2, 0, w, size.height};
  }
  gfx::Image cut = image.cropped(region);
  if (cutSize.width == 16 && cutSize.height == 9)
    cut = cut.scaledTo({std::min(size.width, 480.0), std::min(size.height, 270.0)}, 1);
  return cut;
}

// Made on first use and the same one afterwards; the reference is to the member, so it is valid
// only while the view lives.
const std::shared_ptr<CMPDFDownLoader>& YRKCommonWebView::pdfDownLoader() {
  if (!pdfDownLoader_) pdfDownLoader_ = std::make_shared<CMPDFDownLoader>();
  return pdfDownLoader_;
}

}  // namespace yrk

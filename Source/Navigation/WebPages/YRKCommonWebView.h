#pragma once
// YRKCommonWebView: the web view through which the application shows web content. It is always
// its own platform delegate; the page's delegate (commonWebViewDelegate) hears the decisions
// and events after it.
//
//  - loadRequest (themed load): in the light theme the URL gets "themeStyleVs=1" as its first
//    query item; the load is bound to the theme and runs again at every theme switch (not for
//    URLs with special flags); a later loadRequest replaces the bound load.
//  - loadSuperRequest: the news page "wap/news/xgfx/ns/ns_sg.html" gets "kjsg=1"; the request
//    gets the cache policy of useCache, a 60-second time-out, the headers the caller gave and
//    the only header the view adds, "headerfeild" = "yrktv-ios-<version>".
//  - Load decision, for every navigation: the URL becomes yrkReq; "yrkapp-js:" goes to the
//    bridge, with the address of the document that called (bridgeCallerUrl() while the call
//    runs); then the browser URL redirection (YRKWebPageServices::resolveRedirectUrl, the hook
//    the redirection takes over) and the page's delegate may refuse it, which puts the previous
//    yrkReq back; last, a navigation of the main frame to an address ending in ".pdf" (any case)
//    goes to the view's PDF downloader (CMPDFDownLoader, made on the first such link, through
//    the services' startPdfDownload) instead of loading. An embedded frame's PDF loads in its
//    frame, and a link the redirection or the delegate took downloads nothing. While it decides,
//    decidingRequest() is the navigation (who asked for it: the application or a document, see
//    ui::URLRequest), so that the redirection judges a link by the page it came from. Logged
//    with the query values redacted, never with a token.
//    Mended: a navigation of an embedded frame (a bridge call, an iframe) never replaces yrkReq,
//    the record of the page itself.
//  - Origin of the application's loads: a load is the application's own unless its request says
//    a web page asked for it (fromDocument, sourceUrl). A load the application makes for a web
//    page, of an address that came from outside (read from a scanned code) or that a page chose
//    (a link it put in the browser's menu), is made with requestForPage, so the redirection
//    judges it as that page's link. The themed loads, their reloads at a theme switch and the
//    logout reload keep the origin of the load they repeat.
//  - Events: start -> bridge (injection), then the page; finish -> bridge (setUser once),
//    redirectFlag cleared, activity indicator hidden, the page; failure -> the page.
//  - Logout ("YRKAccountDataModule_UserLogoutSuccessNotification"): an open page whose URL
//    carries a token gets "NoToken" in its place and loads again, so no page keeps the token
//    of a user who logged out.
//  - Image upload (startUploadImageWithUrl): for a logged-in user, a sheet "拍照" /
//    "从手机相册选取" / "取消"; the picked picture is cut to the proportion W_H and scaled
//    (see cutImage), then POSTed as JPEG (quality 0.9, "application/octet-stream", 7 s) to the
//    upload URL; a reply {"rs":1,"redirect":URL} loads URL, anything else shows "上传失败".
//    The person's choice in the sheet is the consent for the upload.
//
// Crop (cutImage): (1, 1) scales to at most 540 × 540 (each side bounded by itself); W:H cuts
// the largest centred region of that proportion; a 16:9 cut is then scaled to
// (min(w, 480), min(h, 270)) of the picture before cutting. Mended: a proportion with a zero,
// negative or non-numeric side counts as (1, 1) instead of dividing by zero.
//
// Ready for tests: create(), headlessEngine(), yrkReq(), uploadImageUrl(), cutSizeStr(),
// actionSheetClickedButtonAtIndex(), imagePickerDidFinishPicking(). Main thread.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/WebView.h"
#include "YRKWebReq.h"

namespace yrk {

class YRKJSInvokeManager;
class CMPDFDownLoader;

inline constexpr int64_t kYRKResolverWebViewTag = 909303;
inline constexpr int64_t kYRKWebAlertWebViewTag = 6699887;
inline constexpr char kYRKUserLogoutSuccessNotification[] = "YRKAccountDataModule_UserLogoutSuccessNotification";

class YRKCommonWebView : public ui::WebView, public ui::WebViewDelegate {
  FND_CLASS(YRKCommonWebView)

 public:
  static std::shared_ptr<YRKCommonWebView> create(const gfx::Rect& frame = {},
                                                  std::unique_ptr<ui::WebEngine> engine = nullptr);
  explicit YRKCommonWebView(const gfx::Rect& frame, std::unique_ptr<ui::WebEngine> engine = nullptr);
  ~YRKCommonWebView() override;

  // The page's delegate (not owned).
  void setDelegate(const std::shared_ptr<ui::WebViewDelegate>& delegate) { commonWebViewDelegate_ = delegate; }
  std::shared_ptr<ui::WebViewDelegate> commonWebViewDelegate() const { return commonWebViewDelegate_.lock(); }

  void loadRequest(const ui::URLRequest& request);
  void loadRequest(const std::string& url) {
    ui::URLRequest request;
    request.url = url;
    loadRequest(request);
  }
  void loadSuperRequest(const ui::URLRequest& request);
  // The request of a load the application makes for the web page at `pageUrl` (see Origin
  // above; an empty address is a page of unknown address, trusted with nothing).
  static ui::URLRequest requestForPage(std::string url, std::string pageUrl);
  // Replaces the value behind the first `prefix` (up to the next "&" or the end) by `to`.
  static bool replaceStringByPrefix(const std::string& prefix, std::string& source, const std::string& to);
  // The logout rule (see above).
  void _handleCleanTokenNotify();
  // Loads an empty page, stops, drops the delegate and leaves the superview.
  void cleanForDealloc();

  // --- ui::WebViewDelegate (the view's own)
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidStartLoad(ui::WebView& view) override;
  void webViewDidCommitLoad(ui::WebView& view) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;
  void webViewDidChangeProgress(ui::WebView& view, double progress) override;

  // --- Upload
  void startUploadImageWithUrl(const std::string& url, const std::string& proportion);
  gfx::Size getCutSize() const;
  static gfx::Size cutSizeOf(const std::string& proportion);
  static gfx::Image cutImage(const gfx::Image& image, gfx::Size cutSize);
  void actionSheetClickedButtonAtIndex(int64_t index);
  void imagePickerDidFinishPicking(const gfx::Image& edited);

  // --- Fields
  // The navigation being decided; null outside a load decision.
  const ui::URLRequest* decidingRequest() const { return decidingRequest_; }
  // While the bridge runs a call the view handed over: the address of the document that made it
  // ("" when unknown); none otherwise.
  const std::optional<std::string>& bridgeCallerUrl() const { return bridgeCallerUrl_; }
  const YRKWebReq& yrkReq() const { return yrkReq_; }
  void setYrkReq(YRKWebReq req) { yrkReq_ = std::move(req); }
  bool useCache() const { return useCache_; }
  void setUseCache(bool on) { useCache_ = on; }
  bool redirectFlag() const { return redirectFlag_; }
  void setRedirectFlag(bool on) { redirectFlag_ = on; }
  const std::shared_ptr<YRKJSInvokeManager>& jsinvokerManager() const { return jsinvokerManager_; }
  // Off: the view has no bridge at all (no script injected, no bridge call honoured), for pages
  // of addresses that did not come from the application (a scanned code).
  void setBridgeEnabled(bool on);
  bool bridgeEnabled() const { return jsinvokerManager_ != nullptr; }
  const std::string& uploadImageUrl() const { return uploadImageUrl_; }
  void setUploadImageUrl(std::string url) { uploadImageUrl_ = std::move(url); }
  const std::string& cutSizeStr() const { return cutSizeStr_; }
  void setCutSizeStr(std::string text) { cutSizeStr_ = std::move(text); }
  // The view's PDF downloader, made on first use.
  const std::shared_ptr<CMPDFDownLoader>& pdfDownLoader();
  bool hasPdfDownLoader() const { return pdfDownLoader_ != nullptr; }

 private:
  void finishSetUp();
  void uploadPicked(const gfx::Image& image);

  std::weak_ptr<ui::WebViewDelegate> commonWebViewDelegate_;
  bool useCache_ = true;
  bool redirectFlag_ = false;
  std::shared_ptr<CMPDFDownLoader> pdfDownLoader_;
  const ui::URLRequest* decidingRequest_ = nullptr;
  std::optional<std::string> bridgeCallerUrl_;
  YRKWebReq yrkReq_;
  std::shared_ptr<YRKJSInvokeManager> jsinvokerManager_;
  std::string uploadImageUrl_;
  std::string cutSizeStr_;
  std::shared_ptr<fnd::Object> logoutObserver_;
};

using YRKCommonWebViewPtr = std::shared_ptr<YRKCommonWebView>;

}  // namespace yrk

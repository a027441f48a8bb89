#pragma once
// ui::WebView: a view showing a web page through a pluggable WebEngine (by default the
// headless scriptable engine, see WebEngine.h).
//
// Delegate events for one main-frame load, in order:
//   webViewShouldStartLoadWithRequest -> webViewDidStartLoad -> (progress ...) ->
//   webViewDidCommitLoad -> webViewDidFinishLoad | webViewDidFailLoadWithError
// (from webViewDidCommitLoad on, scripts evaluated run in the new page).
// A refusal in webViewShouldStartLoadWithRequest ends the navigation there: nothing more is
// reported for it. Iframe navigations (bridge URLs such as "yrkapp-js:...") are only offered to
// webViewShouldStartLoadWithRequest, synchronously. A load cut short by stopLoading or a newer
// load fails with kWebErrorCancelled.
//
// The page scrolls in the web view's own ScrollView (scrollView()); after a finished load its
// content height follows the engine's content height. An engine that draws its page (the
// headless engine lays out and draws HTML with CSS) is drawn in a page view that covers the
// visible part of the scroll view and redraws as it scrolls; a tap on a link there is offered to
// the delegate as a navigation the document asked for. The page's background is the web view's
// background colour (a clear web view shows what lies behind it) and its text colour reads on
// it, or on the first opaque view behind (light text on a dark background).
//
// Zoom: a web view that scales its pages to fit zooms a document drawn to its width (a PDF)
// with a pinch, from 1 up to the engine's largest zoom; the page point between the fingers stays
// where it is, and a zoomed page scrolls sideways as well.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Foundation/ClassRegistry.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"
#include "UIKit/WebEngine.h"

namespace ui {

class WebView;

// Registers WebView by name.
void registerUIKitWebClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class WebViewDelegate {
 public:
  virtual ~WebViewDelegate() = default;
  virtual bool webViewShouldStartLoadWithRequest(WebView&, const URLRequest&, WebNavigationType) { return true; }
  virtual void webViewDidStartLoad(WebView&) {}
  virtual void webViewDidCommitLoad(WebView&) {}
  virtual void webViewDidFinishLoad(WebView&) {}
  virtual void webViewDidFailLoadWithError(WebView&, const WebError&) {}
  // Load progress 0..1 (for a progress tracker).
  virtual void webViewDidChangeProgress(WebView&, double) {}
};

class WebView : public View, private WebEngineClient {
  FND_CLASS(WebView)

 public:
  // A null engine gives the headless engine.
  explicit WebView(const gfx::Rect& frame = {}, std::unique_ptr<WebEngine> engine = nullptr);
  ~WebView() override;

  void setDelegate(const std::shared_ptr<WebViewDelegate>& d) { delegate_ = d; }
  std::shared_ptr<WebViewDelegate> delegate() const { return delegate_.lock(); }

  WebEngine& engine() { return *engine_; }
  // The engine as the headless one; null when another engine is in use.
  HeadlessWebEngine* headlessEngine() { return dynamic_cast<HeadlessWebEngine*>(engine_.get()); }

  // --- Loading
  void loadRequest(const URLRequest& request) { engine_->loadRequest(request); }
  void loadRequest(const std::string& url, const std::map<std::string, std::string>& headers = {},
                   URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::UseProtocolCachePolicy,
                   double timeoutInterval = 60.0);
  void loadHTMLString(const std::string& html, const std::string& baseURL = "") {
    engine_->loadHTMLString(html, baseURL);
  }
  void reload() { engine_->reload(); }
  void stopLoading() { engine_->stopLoading(); }
  bool isLoading() const { return engine_->isLoading(); }
  URLRequest request() const { return engine_->currentRequest(); }
  // The page shown, as loaded (see WebEngine::committedRequest).
  URLRequest committedRequest() const { return engine_->committedRequest(); }
  double estimatedProgress() const { return engine_->estimatedProgress(); }

  // --- History
  bool canGoBack() const { return engine_->canGoBack(); }
  bool canGoForward() const { return engine_->canGoForward(); }
  void goBack() { engine_->goBack(); }
  void goForward() { engine_->goForward(); }

  // --- Scripts
  // Synchronous: the script's result as text, "" when none.
  std::string evaluateJavaScript(const std::string& script) { return engine_->evaluateJavaScript(script); }
  void evaluateJavaScript(const std::string& script, WebEngine::EvaluateCompletion completion) {
    engine_->evaluateJavaScriptAsync(script, std::move(completion));
  }

  // --- Presentation
  bool scalesPageToFit() const { return scalesPageToFit_; }
  void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
  std::shared_ptr<ScrollView> scrollView() const { return scrollView_; }
  double pageZoom() const { return engine_->pageZoom(); }
  // Zooms the page about `anchor` (a point of this view): the page point under it stays there.
  void setPageZoom(double zoom, gfx::Point anchor = gfx::Point::zero());
  // Called with every progress change, besides the delegate.
  void setProgressHandler(std::function<void(double)> handler) { progressHandler_ = std::move(handler); }

  void layoutSubviews() override;
  void setBackgroundColor(gfx::Color color) override;

 private:
  friend class WebPageView;
  friend class WebScrollView;
  bool engineShouldStartLoad(const URLRequest& request, WebNavigationType type) override;
  void engineDidStartLoad() override;
  void engineDidCommitLoad() override;
  void engineDidFinishLoad() override;
  void engineDidFailLoad(const WebError& error) override;
  void engineDidChangeProgress(double progress) override;
  void engineDidChangeContent() override;
  void applyThemeColors();
  void updateContentSize();
  void followContentSize();
  void updatePageView();

  std::unique_ptr<WebEngine> engine_;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<View> pageView_;  // a WebPageView
  std::weak_ptr<WebViewDelegate> delegate_;
  std::function<void(double)> progressHandler_;
  bool scalesPageToFit_ = false;
  double pinchStartZoom_ = 1;
  std::optional<std::pair<gfx::Size, gfx::Size>> sizedFor_;  // the view's and the page's sizes the content size was set for
};

}  // namespace ui

#pragma once
// The application's kind of browser for tests of the pages that embed it: its own platform
// delegate (it decides every load first, then asks its page delegate), with a load of its own
// that adds the client's header and follows its cache setting. Included by tests only.

#include <memory>
#include <string>

#include "UIKit/WebView.h"
#include "YrkMarketWebView.h"

namespace yrk::test {

class StandInAppBrowser : public ui::WebView, public ui::WebViewDelegate {
 public:
  static constexpr const char* kClientHeader = "yrktv-ios-test";

  static std::shared_ptr<StandInAppBrowser> create(const gfx::Rect& frame, std::unique_ptr<ui::WebEngine> engine) {
    auto view = std::make_shared<StandInAppBrowser>(frame, std::move(engine));
    view->ui::WebView::setDelegate(view);
    return view;
  }
  StandInAppBrowser(const gfx::Rect& frame, std::unique_ptr<ui::WebEngine> engine)
      : ui::WebView(frame, std::move(engine)) {}

  YrkMarketWebView::Browser handOver() {
    std::weak_ptr<StandInAppBrowser> weak = sharedAs<StandInAppBrowser>();
    return {sharedAs<ui::WebView>(),
            [weak](const std::shared_ptr<ui::WebViewDelegate>& delegate) {
              if (auto self = weak.lock()) self->page = delegate;
            },
            [weak](const std::string& url) {
              if (auto self = weak.lock()) self->load(url);
            },
            [weak] {
              if (auto self = weak.lock()) self->useCache = false;
            }};
  }
  void load(const std::string& url) {
    ui::URLRequest request;
    request.url = url;
    request.headers["headerfeild"] = kClientHeader;
    request.cachePolicy = useCache ? ui::URLRequestCachePolicy::UseProtocolCachePolicy
                                   : ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData;
    ui::WebView::loadRequest(request);
  }

  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override {
    ++decided;
    auto delegate = page.lock();
    return delegate ? delegate->webViewShouldStartLoadWithRequest(view, request, type) : true;
  }
  void webViewDidFinishLoad(ui::WebView& view) override {
    if (auto delegate = page.lock()) delegate->webViewDidFinishLoad(view);
  }
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override {
    if (auto delegate = page.lock()) delegate->webViewDidFailLoadWithError(view, error);
  }

  std::weak_ptr<ui::WebViewDelegate> page;
  bool useCache = true;
  int decided = 0;
};

}  // namespace yrk::test

#include "UIKit/WebView.h"

#include <algorithm>

namespace ui {

void registerUIKitWebClasses(fnd::ClassRegistry& r) { r.add<WebView, View>(); }

WebView::WebView(const gfx::Rect& frame, std::unique_ptr<WebEngine> engine)
    : View(frame), engine_(engine ? std::move(engine) : std::make_unique<HeadlessWebEngine>()) {
  engine_->setClient(this);
  scrollView_ = std::make_shared<ScrollView>(gfx::Rect{{0, 0}, frame.size});
  addSubview(scrollView_);
}

WebView::~WebView() {
  // The engine may still hold queued completions; they must not reach a destroyed view.
  engine_->setClient(nullptr);
}

void WebView::loadRequest(const std::string& url, const std::map<std::string, std::string>& headers,
                          URLRequestCachePolicy cachePolicy, double timeoutInterval) {
  URLRequest r;
  r.url = url;
  r.headers = headers;
  r.cachePolicy = cachePolicy;
  r.timeoutInterval = timeoutInterval;
  engine_->loadRequest(r);
}

void WebView::layoutSubviews() {
  scrollView_->setFrame(gfx::Rect{{0, 0}, bounds().size});
  updateContentSize();
}

void WebView::updateContentSize() {
  const gfx::Size size = bounds().size;
  scrollView_->setContentSize(gfx::Size{size.width, std::max(size.height, engine_->contentHeight())});
}

bool WebView::engineShouldStartLoad(const URLRequest& request, WebNavigationType type) {
  auto d = delegate();
  return d ? d->webViewShouldStartLoadWithRequest(*this, request, type) : true;
}

void WebView::engineDidStartLoad() {
  if (auto d = delegate()) d->webViewDidStartLoad(*this);
}

void WebView::engineDidFinishLoad() {
  updateContentSize();
  if (auto d = delegate()) d->webViewDidFinishLoad(*this);
}

void WebView::engineDidFailLoad(const WebError& error) {
  if (auto d = delegate()) d->webViewDidFailLoadWithError(*this, error);
}

void WebView::engineDidChangeProgress(double progress) {
  if (progressHandler_) progressHandler_(progress);
  if (auto d = delegate()) d->webViewDidChangeProgress(*this, progress);
}

}  // namespace ui

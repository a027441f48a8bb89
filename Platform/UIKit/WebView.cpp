#include "UIKit/WebView.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"

namespace ui {

// The scroll view of a web view: its page view follows the visible part as it scrolls.
class WebScrollView : public ScrollView {
 public:
  WebScrollView(const gfx::Rect& frame, WebView* owner) : ScrollView(frame), owner_(owner) {}
  WebView* owner_;

 protected:
  void contentOffsetDidChange() override {
    if (owner_) owner_->updatePageView();
  }
};

// Shows the visible part of the engine's page.
class WebPageView : public View {
 public:
  explicit WebPageView(WebView* owner) : owner_(owner) {
    setUserInteractionEnabled(true);
    setContentMode(ContentMode::Redraw);
  }
  WebView* owner_;

  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    if (!owner_) return;
    const gfx::Rect visible = frame();
    owner_->applyThemeColors();
    ctx.save();
    ctx.translate(-visible.x(), -visible.y());
    owner_->engine_->drawPage(ctx, visible);
    ctx.restore();
  }
};

namespace web_view_detail {
gfx::Color pageTextFor(gfx::Color background) {
  const double luma = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
  return background.a > 0.5 && luma < 0.5 ? gfx::Color{0.88, 0.88, 0.88, 1} : gfx::Color{0.13, 0.13, 0.13, 1};
}
}  // namespace web_view_detail

void registerUIKitWebClasses(fnd::ClassRegistry& r) { r.add<WebView, View>(); }

WebView::WebView(const gfx::Rect& frame, std::unique_ptr<WebEngine> engine)
    : View(frame), engine_(engine ? std::move(engine) : std::make_unique<HeadlessWebEngine>()) {
  engine_->setClient(this);
  scrollView_ = std::make_shared<WebScrollView>(gfx::Rect{{0, 0}, frame.size}, this);
  addSubview(scrollView_);
  auto page = std::make_shared<WebPageView>(this);
  pageView_ = page;
  scrollView_->addSubview(page);
  auto tap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& g) {
    if (g.state() == GestureRecognizerState::Ended) {
      engine_->tapAt(g.locationInView(scrollView_.get()));
    }
  });
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(*page, tap);
  auto pinch = std::make_shared<PinchGestureRecognizer>([this](GestureRecognizer& g) {
    if (!scalesPageToFit_) return;
    auto& p = static_cast<PinchGestureRecognizer&>(g);
    if (p.state() == GestureRecognizerState::Began) pinchStartZoom_ = pageZoom();
    if (p.state() == GestureRecognizerState::Began || p.state() == GestureRecognizerState::Changed) {
      setPageZoom(pinchStartZoom_ * p.scale(), p.locationInView(this));
    }
  });
  addGestureRecognizer(*page, pinch);
  engine_->setViewportSize(frame.size);
}

WebView::~WebView() {
  // The engine may still hold queued completions; they must not reach a destroyed view. The
  // scroll and page views may outlive this view (someone may hold them).
  engine_->setClient(nullptr);
  static_cast<WebScrollView&>(*scrollView_).owner_ = nullptr;
  static_cast<WebPageView&>(*pageView_).owner_ = nullptr;
}

void WebView::setBackgroundColor(gfx::Color color) {
  View::setBackgroundColor(color);
  pageView_->setNeedsDisplay();
}

void WebView::applyThemeColors() {
  // A clear web view shows what lies behind it; its text takes the colour that reads there.
  const gfx::Color own = backgroundColor();
  gfx::Color behind = own;
  for (ViewPtr v = superview(); behind.a < 0.5 && v; v = v->superview()) {
    if (v->backgroundColor().a >= 0.5) behind = v->backgroundColor();
  }
  engine_->setPageColors(own, web_view_detail::pageTextFor(behind));
}

void WebView::updatePageView() {
  const gfx::Rect visible{scrollView_->contentOffset(), scrollView_->bounds().size};
  if (pageView_->frame() != visible) pageView_->setFrame(visible);
  pageView_->setNeedsDisplay();
}

void WebView::engineDidChangeContent() {
  followContentSize();
  pageView_->setNeedsDisplay();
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
  engine_->setViewportSize(bounds().size);
  followContentSize();
  updatePageView();
}

void WebView::updateContentSize() {
  const gfx::Size size = bounds().size;
  sizedFor_ = {size, {engine_->contentWidth(), engine_->contentHeight()}};
  scrollView_->setContentSize(
      gfx::Size{std::max(size.width, sizedFor_->second.width), std::max(size.height, sizedFor_->second.height)});
}

// A picture arriving, a repaint or a layout pass that leaves the page and the view their sizes
// keeps the content size as it stands, with any room its owner made under the page (an advert
// under an article) -- a page load, a zoom or a change of either size sets it afresh.
void WebView::followContentSize() {
  const std::pair<gfx::Size, gfx::Size> now{bounds().size, {engine_->contentWidth(), engine_->contentHeight()}};
  if (sizedFor_ != now) updateContentSize();
}

void WebView::setPageZoom(double zoom, gfx::Point anchor) {
  const double before = engine_->pageZoom();
  engine_->setPageZoom(zoom);
  const double after = engine_->pageZoom();
  if (after == before || !(before > 0)) return;
  const gfx::Point offset = scrollView_->contentOffset();
  const double factor = after / before;
  updateContentSize();
  const gfx::Point lo = scrollView_->minimumContentOffset();
  const gfx::Point hi = scrollView_->maximumContentOffset();
  const gfx::Point target{(offset.x + anchor.x) * factor - anchor.x, (offset.y + anchor.y) * factor - anchor.y};
  scrollView_->setContentOffset({std::clamp(target.x, lo.x, std::max(lo.x, hi.x)),
                                 std::clamp(target.y, lo.y, std::max(lo.y, hi.y))});
  updatePageView();
}

bool WebView::engineShouldStartLoad(const URLRequest& request, WebNavigationType type) {
  auto d = delegate();
  return d ? d->webViewShouldStartLoadWithRequest(*this, request, type) : true;
}

void WebView::engineDidStartLoad() {
  if (auto d = delegate()) d->webViewDidStartLoad(*this);
}

void WebView::engineDidCommitLoad() {
  if (auto d = delegate()) d->webViewDidCommitLoad(*this);
}

void WebView::engineDidFinishLoad() {
  updateContentSize();
  // A page narrower than the zoomed one before it starts at its left edge.
  const gfx::Point offset = scrollView_->contentOffset();
  const double right = std::max(scrollView_->minimumContentOffset().x, scrollView_->maximumContentOffset().x);
  if (offset.x > right) scrollView_->setContentOffset({right, offset.y});
  pageView_->setNeedsDisplay();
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

/*
 * Loads one page into a web view inside a table cell and turns the web view's callbacks into a
 * progress line and a report to the cell's delegate. An address enters through loadUrl, and the
 * callbacks then drive the line until ended fades it out and passes the result on. lastUrl_
 * decides whether a call loads at all, so it has to be forgotten before the same address can load
 * again.
 */
#include "CMWebLoadCell.h"

#include "UIKit/Application.h"
#include "UIKit/Screen.h"
#include "UIKit/URLCache.h"
#include "YRKCommonWebView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace CMWebLoadCell_cpp {

bool isLightTheme() {
  // A missing theme counts as not light, since casting a null pointer gives null.
  return std::dynamic_pointer_cast<YRKUIThemeLightPlain>(YRKProjectContext::sharedInstance().currentTheme()) != nullptr;
}

void networkIndicator(bool on) { ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(on); }

}  // namespace CMWebLoadCell_cpp

namespace WLC = CMWebLoadCell_cpp;

// The web view is attached here and not in the constructor, because its delegate needs a shared
// pointer to the finished cell. A cell built by the constructor alone has no web view, hence the
// null checks in the other methods.
std::shared_ptr<CMWebLoadCell> CMWebLoadCell::make(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<CMWebLoadCell>(reuseIdentifier);
  const double w = ui::Screen::main().bounds().width();
  cell->webView_ = YRKCommonWebView::create({0, 2, w, std::max(0.0, cell->bounds().height() - 2)});
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(cell->webView_))
    common->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(cell));
  cell->webView_->scrollView()->setBounces(false);
  cell->webView_->scrollView()->setScrollEnabled(false);
  cell->webView_->setScalesPageToFit(false);
  cell->webView_->setBackgroundColor(gfx::Color::clear());
  cell->contentView()->addSubview(cell->webView_);
  cell->contentView()->addSubview(cell->progressLine_);
  return cell;
}

CMWebLoadCell::CMWebLoadCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  progressLine_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 0, 2});
  progressLine_->setBackgroundColor(kLineColor);
}

CMWebLoadCell::~CMWebLoadCell() {
  lastUrl_.reset();
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(webView_)) common->setDelegate({});
}

void CMWebLoadCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const gfx::Rect b = contentView()->bounds();
  // The lower bound stops a very low row from giving a negative height: 1 - 2 becomes 0, not -1.
  if (webView_) webView_->setFrame({0, 2, b.width(), std::max(0.0, b.height() - 2)});
}

void CMWebLoadCell::loadUrl(const std::string& url) {
  // Tables ask for their rows again on each reload; without the comparison that would restart the
  // page.
  if (url.empty() || (lastUrl_ && *lastUrl_ == url) || !webView_) return;
  // The address is remembered without the theme marker, so the next call compares like with like.
  // A change of theme alone therefore loads nothing.
  lastUrl_ = url;
  requestedUrl_ = WLC::isLightTheme() ? url + "?themeStyleVs=1" : url;
  ++loads_;
  ui::URLRequest request;
  request.url = requestedUrl_;
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(webView_)) common->loadSuperRequest(request);
  else webView_->loadRequest(request.url);
}

void CMWebLoadCell::resetData() {
  // Nothing of the page shown may come back from the cache for the next one.
  auto& cache = ui::URLCache::shared();
  cache.removeAllCachedResponses();
  cache.setDiskCapacity(0);
  cache.setMemoryCapacity(0);
  // The shared cache is emptied even without a web view. lastUrl_ stays as it is, so a caller that
  // wants the same page again must also clear it.
  if (!webView_) return;
  ui::URLRequest blank;
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(webView_)) common->loadSuperRequest(blank);
  else webView_->loadRequest(std::string());
}

void CMWebLoadCell::ended(bool finished) {
  if (finished) WLC::networkIndicator(false);
  // The fade holds the line itself but the cell only weakly, so a cell released during the fade is
  // not kept alive and reports nothing. Delegate and height are read when the fade completes, so
  // values set in the meantime count.
  std::weak_ptr<CMWebLoadCell> weak = sharedAs<CMWebLoadCell>();
  ui::View::animate(
      kFadeDuration, [line = progressLine_] { line->setAlpha(0); },
      [weak, finished](bool) {
        auto self = weak.lock();
        if (!self) return;
        auto d = self->delegate();
        if (!d) return;
        if (finished) d->webCellLoadSuccess(*self, self->height_);
        else d->webCellLoadFailure(*self, self->height_);
      });
}

bool CMWebLoadCell::webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                                      ui::WebNavigationType) {
  // The engine's first report of a page is already under way (0.1): a new page starts the line
  // from nothing, as a load that faded it out before must show it again.
  if (request.isMainFrame) webViewDidChangeProgress(view, 0);
  return true;
}

void CMWebLoadCell::webViewDidFinishLoad(ui::WebView&) { ended(true); }

void CMWebLoadCell::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError&) { ended(false); }

void CMWebLoadCell::webViewDidChangeProgress(ui::WebView&, double progress) {
  if (progress <= 0) {
    WLC::networkIndicator(true);
    progressLine_->setFrame({0, 0, 0, 2});
    ui::View::animate(kFadeDuration, [line = progressLine_] { line->setAlpha(1); });
  } else if (progress >= 1) {
    WLC::networkIndicator(false);
    ui::View::animate(kFadeDuration, [line = progressLine_] { line->setAlpha(0); });
  }
  progressLine_->setFrame({0, 0, progress * bounds().width(), 2});
}

}  // namespace yrk

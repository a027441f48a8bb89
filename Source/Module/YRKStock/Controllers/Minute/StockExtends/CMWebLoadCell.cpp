#include "CMWebLoadCell.h"

#include "CMMatrixCellView.h"
#include "Foundation/Dispatch.h"
#include "YRKCommonWebView.h"

namespace yrk {

std::shared_ptr<CMWebLoadCell> CMWebLoadCell::make(const std::string& reuseIdentifier) {
  auto cell = std::make_shared<CMWebLoadCell>(reuseIdentifier);
  cell->webView_ = YRKCommonWebView::create(cell->bounds());
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(cell->webView_))
    common->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(cell));
  cell->webView_->setBackgroundColor(gfx::Color::clear());
  cell->contentView()->addSubview(cell->webView_);
  cell->contentView()->addSubview(cell->progressBar_);
  return cell;
}

CMWebLoadCell::CMWebLoadCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  progressBar_ = std::make_shared<ui::View>(gfx::Rect{0, 0, 0, 2});
  progressBar_->setBackgroundColor(gfx::Color::fromRGB(255, 140, 30));
}

void CMWebLoadCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  if (webView_) webView_->setFrame(contentView()->bounds());
}

void CMWebLoadCell::loadUrl(const std::string& url) {
  if (url.empty() || (lastUrl_ && *lastUrl_ == url) || !webView_) return;
  lastUrl_ = url;
  ++loads_;
  if (auto common = std::dynamic_pointer_cast<YRKCommonWebView>(webView_)) common->loadRequest(url);
  else webView_->loadRequest(url);
}

void CMWebLoadCell::resetData() {
  lastUrl_.reset();
  if (webView_) webView_->loadRequest(std::string("about:blank"));
}

void CMWebLoadCell::reportLater() {
  std::weak_ptr<CMWebLoadCell> weak = sharedAs<CMWebLoadCell>();
  fnd::dispatchAfter(kReportDelay, fnd::DispatchQueue::mainQueue(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto d = self->delegate()) d->webCellLoadSuccess(*self, self->bounds().height());
  });
}

void CMWebLoadCell::webViewDidStartLoad(ui::WebView&) {
  progressBar_->setHidden(false);
  progressBar_->setFrame({0, 0, 0, 2});
}

void CMWebLoadCell::webViewDidFinishLoad(ui::WebView&) {
  progressBar_->setHidden(true);
  reportLater();
}

void CMWebLoadCell::webViewDidFailLoadWithError(ui::WebView&, const ui::WebError&) {
  progressBar_->setHidden(true);
  reportLater();
}

void CMWebLoadCell::webViewDidChangeProgress(ui::WebView&, double progress) {
  progressBar_->setFrame({0, 0, bounds().width() * progress, 2});
}

}  // namespace yrk

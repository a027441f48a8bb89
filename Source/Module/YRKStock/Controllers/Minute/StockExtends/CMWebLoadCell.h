#pragma once
// CMWebLoadCell: a table cell that shows one web page (the application's web view, which adds
// the light theme's query item) with a 2-point progress bar along its top. loadUrl loads an
// address unless it is empty or the one loaded last; setLastUrl sets or forgets that address
// (forgotten: the next loadUrl loads again). The delegate hears webCellLoadSuccess 0.27 seconds
// after the page has finished loading or has failed. resetData loads an empty page.
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/TableViewCell.h"
#include "UIKit/WebView.h"

namespace yrk {

class CMWebLoadCell;

class CMWebCellDelegate {
 public:
  virtual ~CMWebCellDelegate() = default;
  virtual void webCellLoadSuccess(CMWebLoadCell& cell, double height) = 0;
};

class CMWebLoadCell : public ui::TableViewCell, public ui::WebViewDelegate {
  FND_CLASS(CMWebLoadCell)

 public:
  static constexpr double kReportDelay = 0.27;
  static std::shared_ptr<CMWebLoadCell> make(const std::string& reuseIdentifier);
  explicit CMWebLoadCell(std::string reuseIdentifier);

  void loadUrl(const std::string& url);
  void setLastUrl(const std::optional<std::string>& url) { lastUrl_ = url; }
  const std::optional<std::string>& lastUrl() const { return lastUrl_; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  void resetData();
  void setDelegate(const std::weak_ptr<CMWebCellDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<CMWebCellDelegate> delegate() const { return delegate_.lock(); }
  int loads() const { return loads_; }

  void layoutSubviews() override;
  void webViewDidStartLoad(ui::WebView& view) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;
  void webViewDidChangeProgress(ui::WebView& view, double progress) override;

 private:
  void reportLater();

  std::shared_ptr<ui::WebView> webView_;
  ui::ViewPtr progressBar_;
  std::optional<std::string> lastUrl_;
  std::weak_ptr<CMWebCellDelegate> delegate_;
  int loads_ = 0;
};

}  // namespace yrk

#pragma once
// CMWebLoadCell ("webloadcellidentifier"): a table cell that shows one web page in the
// application's web view (0, 2, width, height - 2; no bouncing, no scrolling of its own), with a
// 2-point progress line in (29, 179, 255) along its top.
//
// loadUrl loads an address unless it is empty or the one handed over last (lastUrl; an owner
// that wants a reload forgets it with setLastUrl). In the light theme the address is followed by
// "?themeStyleVs=1". The load is the web view's plain one (loadSuperRequest: no request parsing,
// no redirection), and resetData empties the shared URL cache (leaving it no room) and blanks
// the page.
//
// Progress (a new main-frame page counts as 0): at 0 the network activity indicator comes on and the line fades in from width 0;
// the line is always progress x the cell's width; at 1 the indicator goes off and the line fades
// out (0.27 s). When a load ends the line fades out and then the delegate hears
// webCellLoadSuccess (finished) or webCellLoadFailure (failed), with `height`; a failed page is
// never reported as finished.
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/WebView.h"

namespace yrk {

class CMWebLoadCell;

class CMWebCellDelegate {
 public:
  virtual ~CMWebCellDelegate() = default;
  virtual void webCellLoadSuccess(CMWebLoadCell& cell, double height) = 0;
  virtual void webCellLoadFailure(CMWebLoadCell&, double) {}
};

class CMWebLoadCell : public ui::TableViewCell, public ui::WebViewDelegate {
  FND_CLASS(CMWebLoadCell)

 public:
  static constexpr double kFadeDuration = 0.27;
  static constexpr double kReportDelay = kFadeDuration;
  static constexpr gfx::Color kLineColor = gfx::Color::fromRGB(29, 179, 255);
  static std::shared_ptr<CMWebLoadCell> make(const std::string& reuseIdentifier);
  explicit CMWebLoadCell(std::string reuseIdentifier);
  ~CMWebLoadCell() override;

  void loadUrl(const std::string& url);
  void setLastUrl(const std::optional<std::string>& url) { lastUrl_ = url; }
  const std::optional<std::string>& lastUrl() const { return lastUrl_; }
  // The address as it was requested last (with the theme marker).
  const std::string& requestedUrl() const { return requestedUrl_; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  const std::shared_ptr<ui::ImageView>& progressLine() const { return progressLine_; }
  void resetData();
  double height() const { return height_; }
  void setHeight(double h) { height_ = h; }
  void setDelegate(const std::weak_ptr<CMWebCellDelegate>& delegate) { delegate_ = delegate; }
  std::shared_ptr<CMWebCellDelegate> delegate() const { return delegate_.lock(); }
  int loads() const { return loads_; }

  void layoutSubviews() override;
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;
  void webViewDidChangeProgress(ui::WebView& view, double progress) override;

 private:
  void ended(bool finished);

  std::shared_ptr<ui::WebView> webView_;
  std::shared_ptr<ui::ImageView> progressLine_;
  std::optional<std::string> lastUrl_;
  std::string requestedUrl_;
  double height_ = 0;
  std::weak_ptr<CMWebCellDelegate> delegate_;
  int loads_ = 0;
};

}  // namespace yrk

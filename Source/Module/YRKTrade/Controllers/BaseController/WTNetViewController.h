#pragma once
// WTNetViewController: the trade web page (brokers' web trading halls and the like): one address
// in a web view that fills the page (selfRect, the whole screen when its width is 0). With
// isUseWebTitle the page takes the loaded document's title ("document.title"), falling back on
// titleStr; without it the title is titleStr. Opened with setTitleWebWithURL (commonly "交易")
// and pushed. An address that does not parse loads nothing and shows no message. With
// setBridgeEnabled(false) before the view loads, the web view has no bridge to the application
// (for pages of outside firms).

#include <memory>
#include <string>

#include "UIKit/WebView.h"
#include "WTViewBaseController.h"

namespace yrk {

class WTNetViewController : public WTViewBaseController, public ui::WebViewDelegate {
  FND_CLASS(WTNetViewController)

 public:
  // A missing title or address is kept as the empty text.
  void setTitleWebWithURL(const std::string& title, const std::string& url);
  const std::string& OpenUrl() const { return OpenUrl_; }
  const std::string& titleStr() const { return titleStr_; }
  bool isUseWebTitle() const { return isUseWebTitle_; }
  void setIsUseWebTitle(bool on) { isUseWebTitle_ = on; }
  const gfx::Rect& selfRect() const { return selfRect_; }
  void setSelfRect(const gfx::Rect& r) { selfRect_ = r; }
  bool bridgeEnabled() const { return bridgeEnabled_; }
  void setBridgeEnabled(bool on) { bridgeEnabled_ = on; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }

  void loadUIData() override;
  void webViewDidFinishLoad(ui::WebView& webView) override;

 private:
  std::string OpenUrl_;
  std::string titleStr_;
  bool isUseWebTitle_ = false;
  bool bridgeEnabled_ = true;
  gfx::Rect selfRect_;
  std::shared_ptr<ui::WebView> webView_;
};

}  // namespace yrk

#pragma once
// The affiliated broker's two web pages, each one page of the broker's web endpoints in a web
// view over the whole page, with no bridge to the application (the broker's pages are an
// outside firm's):
// - WTNetCenter, "掌上网厅": the mobile web business hall, opened from the common trade menu. It
//   shows without the navigation bar, a dark 20-point bar (tag 1001) over the status bar area;
//   a link whose address holds "objc://callIOSQuit/" closes it (nothing is loaded). Leaving it
//   by any route takes the dark bar away and brings the navigation bar back.
// - QVPledgeToBuyNewController, "股票质押": the stock pledge page, under the navigation bar,
//   opened by the bar button "股票质押" of the affiliated module's products menu.
// The address of both is the setting "BrokerWebServer" (https://, or plain http:// to a loopback
// host with "BrokerWebPlainLoopback"), with the paths "/index" and "/xdtIndex". Without a usable
// setting the page shows its bar and an empty web view.

#include <string>

#include "WTNetViewController.h"

namespace yrk {

class WTBrokerWebPages {
 public:
  static constexpr char kServerSetting[] = "BrokerWebServer";
  static constexpr char kPlainLoopbackSetting[] = "BrokerWebPlainLoopback";
  static constexpr char kWebHallPath[] = "/index";
  static constexpr char kPledgePath[] = "/xdtIndex";
  static constexpr char kQuitLink[] = "objc://callIOSQuit/";
  // "<setting><path>", or "" while the setting names no usable address.
  static std::string address(const std::string& path);
};

class WTNetCenter : public WTNetViewController {
  FND_CLASS(WTNetCenter)

 public:
  static constexpr int64_t kStatusBarTag = 1001;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool webViewShouldStartLoadWithRequest(ui::WebView& webView, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
};

class QVPledgeToBuyNewController : public WTNetViewController {
  FND_CLASS(QVPledgeToBuyNewController)

 public:
  void loadUIData() override;
};

}  // namespace yrk

#pragma once
// The smaller web pages:
//
//  - YRKTovRaWebViewController: a web page in the live-video tab ("话题", "社群"), on the live
//    tab's base page (with its broadcast button at the right of the bar). With
//    needLogin and nobody logged in it shows only the login panel (button "登录"); otherwise it
//    loads `url` when it appears, at most once every 300 seconds (clock time).
//  - YRKPostWebViewController: sends a multipart form (boundary "0xKhTmLbOuNdArY") to an address
//    with an HTTP POST once, when it is built, and shows the returned HTML (nothing for an empty
//    or failed reply). redirectWithUrl adds "token" (the browser token, or "aaa") and "version"
//    (or "8.20") when asked; with the token wanted and nobody logged in the login page opens
//    instead. Safety: the token is added only for an https address of an allow-listed host;
//    other addresses get the form without it.
//  - TestWebViewController: a plain page showing an address; every navigation allowed; leaving it
//    empties the shared URL cache and leaves it no room.
//  - YRKTestWebViewController ("WEBSOCKET"): while its flag is on, a 1-second timer posts
//    "DLDataManagementDidConnectToMarketServer". Mended: the timer holds the page weakly and
//    stops when the page leaves the screen or goes away, instead of running for ever and
//    keeping the page alive.
//
// The web tab's content can be pulled down to reload its current page.
// Stand-ins: the live tab's base page (message entry on the left) is the stock base page here;
// its video-apply button comes with the live-room subsystem. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "YRKCommonWebView.h"
#include "YRKStockBaseViewController.h"
#include "YRKTovRaBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKWebPullRefresh;

class YRKTovRaWebViewController : public YRKTovRaBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(YRKTovRaWebViewController)

 public:
  static constexpr double kRefreshInterval = 300;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void handleLoginBtn();
  void webViewDidFinishLoad(ui::WebView& view) override;

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  bool needLogin() const { return needLogin_; }
  void setNeedLogin(bool on) { needLogin_ = on; }
  double lastRefresh() const { return lastRefresh_; }
  const YRKCommonWebViewPtr& webView() const { return webView_; }
  const std::shared_ptr<ui::View>& noLoginView() const { return noLoginView_; }
  const std::shared_ptr<ui::Button>& logbtn() const { return logbtn_; }

 private:
  std::string url_;
  bool needLogin_ = true;
  double lastRefresh_ = 0;
  std::shared_ptr<YRKWebPullRefresh> pullRefresh_;
  YRKCommonWebViewPtr webView_;
  std::shared_ptr<ui::View> noLoginView_;
  std::shared_ptr<ui::Button> logbtn_;
};

class YRKPostWebViewController : public YRKStockBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(YRKPostWebViewController)

 public:
  static constexpr char kBoundary[] = "0xKhTmLbOuNdArY";

  YRKPostWebViewController(const std::string& url, fnd::Bytes data);
  // The form of `body` (entries in the dictionary's order; texts and bytes, others skipped).
  static fnd::Bytes formData(const fnd::Value& body);
  // Builds the form and pushes a post page; null when nothing opened.
  static std::shared_ptr<YRKPostWebViewController> redirectWithUrl(const std::string& url, const fnd::Value& body,
                                                                   bool needtoken, bool needVersion);

  void loadUIData() override;
  void webViewDidFinishLoad(ui::WebView& view) override;

  const std::string& url() const { return url_; }
  const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
  const fnd::Bytes& body() const { return body_; }
  const YRKCommonWebViewPtr& webView() const { return webView_; }
  const fnd::Bytes& currentData() const { return currentData_; }

 private:
  std::string url_;
  std::vector<std::pair<std::string, std::string>> headers_;
  fnd::Bytes body_;
  YRKCommonWebViewPtr webView_;
  fnd::Bytes currentData_;
};

class TestWebViewController : public YRKStockBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(TestWebViewController)

 public:
  explicit TestWebViewController(std::string url = {}) : baseUrl_(std::move(url)) {}
  ~TestWebViewController() override;
  void loadUIData() override;
  void loadUrl(const std::string& url);
  void viewDidDisappear(bool animated) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  const YRKCommonWebViewPtr& webView() const { return webView_; }

 private:
  std::string baseUrl_;
  YRKCommonWebViewPtr webView_;
};

class YRKTestWebViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKTestWebViewController)

 public:
  ~YRKTestWebViewController() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void handleBtnP() { flag_ = true; }
  void handleEND() { flag_ = false; }
  void handleSubs();
  void _send();
  bool flag() const { return flag_; }
  const std::shared_ptr<fnd::Timer>& timer() const { return timer_; }

 private:
  bool flag_ = false;
  std::shared_ptr<fnd::Timer> timer_;
};

// Registers YRKTovRaWebViewController under its class name (the live-video tab makes its web
// pages by name).
void registerWebSidePages(fnd::ClassRegistry& registry);

}  // namespace yrk

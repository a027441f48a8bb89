#pragma once
// YRKCommonWebViewController: the in-app browser. One web address in a common web view with the
// JavaScript bridge, under a navigation bar with back (web history first), close (shown once
// the web view can go back), refresh, an optional share button, a 2-point load-progress bar
// (or a busy HUD "正在加载..."), and a right-hand menu the page installs through the bridge
// channel "rtmenu" (one entry: a titled button that loads its link; more: a "more" button with
// a pop-up list). Default title "云澄"; the web page's title replaces it after a load while the
// page is on screen.
//
// Opening (redirectWithUrl): a hidden resolver web view (tag 909303, one per run) is asked
// through the browser URL redirection first (YRKWebPageServices::resolveRedirectUrl, the hook
// the redirection takes over); when it takes the address nothing opens. Else a page (the
// personal-centre page for "/UserCenter/" addresses when that subsystem gives one) is pushed.
//
// Share panel (hasShareBtn): a panel at the bottom of the window over a cover view (tag
// 3838238); its buttons share to chat (2000), moments (2001), Weibo (2002, only with network:
// else "无网络链接，请检查网络"), reload (2004), open in the system browser (2005), copy the
// address ("复制链接成功", 2006). The shared address is the page's location, with
// "&shareNews=1" when it holds "html?".
//
// Leaving the page empties the application's shared URL cache and gives it no more room (what
// web pages kept must not outlive them); a memory warning empties it too.
//
// Load decision: the page refuses "about:blank"; everything else has passed the web view's own
// rules (bridge, redirection; PDF after the page). Load failures show nothing.
//
// Origin (see YRKCommonWebView): the page's own address loads, and loads again (refresh, share
// panel, a token renewed), as the application's, or, with setOriginPage, for that web page (an
// address from outside the application is its own page: one read from a scanned code, a pushed
// link, a community author's link; installPageMaker's webViewControllerForPage). A menu link loads for the page that
// installed the menu: the document whose bridge call it was (the page shown when the call did
// not come through the view's bridge; a page of unknown address when there is none).
//
// Ready for tests: webView(), dropBtn(), dropCfg(), closeView(), progressView(), shareView(),
// the handlers below. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CMPopView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/WebView.h"
#include "YRKCommonWebView.h"
#include "YRKJSInvokeManager.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKShareView;
class YRKWebPullRefresh;

class YRKCommonWebViewController : public YRKStockBaseViewController,
                                   public CustomNavigationItemHandlers,
                                   public ui::WebViewDelegate,
                                   public YRKJSMenuHost,
                                   public CMPopViewDelegate {
  FND_CLASS(YRKCommonWebViewController)

 public:
  static constexpr char kDefaultTitle[] = "云澄";
  static constexpr int64_t kShareToChat = 2000, kShareToMoments = 2001, kShareToWeibo = 2002, kShareReload = 2004,
                           kShareOpenOutside = 2005, kShareCopyLink = 2006;

  explicit YRKCommonWebViewController(std::string url = {});
  ~YRKCommonWebViewController() override;

  // Opens `url` (see above); the page pushed, or null.
  static std::shared_ptr<YRKCommonWebViewController> redirectWithUrl(const std::string& url);
  // The hidden resolver web view of the run.
  static YRKCommonWebViewPtr resolverWebView();

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void didReceiveMemoryWarning() override;

  void loadUrl(const std::string& url);
  // The same for the web page at `forPage` (none: the application's own load).
  void loadUrl(const std::string& url, const std::optional<std::string>& forPage);
  void reloadWebView();
  virtual std::string getInitialUrl() const { return baseUrl_; }
  virtual bool isHomePage() const { return false; }
  void closeViewClcik();
  void refreshData(const fnd::Value& info);
  void cleanData();

  // --- Navigation-bar handlers
  void handleNaviBack(const Sender& sender) override;
  void handleRefreshBtnPressed(const Sender& sender) override;
  void handleShareMoreBtnPressed(const Sender& sender) override;

  // --- Right-hand menu
  void handleInvokerJSON(const std::string& json) override;
  void handleDropBtns();
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;

  // --- Share panel
  void _handleTouch();
  void onShareButtons(int64_t tag);
  void doShareAction(int64_t tag);
  std::string shareAddress();

  // --- Web view
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidStartLoad(ui::WebView& view) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;
  void webViewDidChangeProgress(ui::WebView& view, double progress) override;
  void webViewProgress(double progress);

  // --- Fields
  const std::string& baseUrl() const { return baseUrl_; }
  void setBaseUrl(std::string url) { baseUrl_ = std::move(url); }
  const YRKCommonWebViewPtr& webView() const { return webView_; }
  const fnd::Value& dropCfg() const { return dropCfg_; }
  const std::shared_ptr<ui::Button>& dropBtn() const { return dropBtn_; }
  const std::shared_ptr<ui::View>& closeView() const { return leftCloseView_; }
  const std::shared_ptr<ui::ImageView>& progressView() const { return progressImageView_; }
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }
  bool useEncode() const { return useEncode_; }
  void setUseEncode(bool on) { useEncode_ = on; }
  bool useCache() const { return useCache_; }
  void setUseCache(bool on) { useCache_ = on; }
  bool showBusyHud() const { return showBusyHud_; }
  void setShowBusyHud(bool on) { showBusyHud_ = on; }
  bool hasBackBtn() const { return hasBackBtn_; }
  void setHasBackBtn(bool on) { hasBackBtn_ = on; }
  bool hasShareBtn() const { return hasShareBtn_; }
  void setHasShareBtn(bool on) { hasShareBtn_ = on; }
  bool hasCloseBtn() const { return hasCloseBtn_; }
  void setHasCloseBtn(bool on) { hasCloseBtn_ = on; }
  bool hasProgressBar() const { return hasProgressBar_; }
  void setHasProgressBar(bool on) { hasProgressBar_ = on; }
  bool useWebPageTitle() const { return useWebPageTitle_; }
  void setUseWebPageTitle(bool on) { useWebPageTitle_ = on; }
  bool hasPullToRefresh() const { return hasPullToRefresh_; }
  // Off (set before the view loads): the page's web view has no bridge (YRKCommonWebView).
  bool bridgeEnabled() const { return bridgeEnabled_; }
  void setBridgeEnabled(bool on) { bridgeEnabled_ = on; }
  void setHasPullToRefresh(bool on) { hasPullToRefresh_ = on; }
  // The web page the page's own address loads for (none: the application's own address).
  const std::optional<std::string>& originPage() const { return originPage_; }
  void setOriginPage(std::optional<std::string> page) { originPage_ = std::move(page); }
  // The page the right-hand menu's links load for.
  const std::string& menuOriginPage() const { return menuOriginPage_; }
  bool isViewAppeared() const { return isViewAppeared_; }

  // Makes the project shell's in-app browser pages real browser pages; those for an address
  // from outside load it for itself (setOriginPage).
  template <class Pages>
  static void installPageMaker(Pages& pages) {
    pages.webViewController = [](const std::string& url) -> ui::ViewControllerPtr {
      return CMViewController::create<YRKCommonWebViewController>(url);
    };
    pages.webViewControllerForPage = [](const std::string& url) -> ui::ViewControllerPtr {
      auto page = CMViewController::create<YRKCommonWebViewController>(url);
      page->setOriginPage(url);
      return page;
    };
  }

 protected:
  // Headers sent with the page's own loads of `url` (none here; a page that sends a credential
  // in a header, never in the address, answers it).
  virtual std::map<std::string, std::string> headersForUrl(const std::string& url) const { return {}; }
  // redirectWithUrl with the page maker of a subclass (which opens pages of its own class).
  static std::shared_ptr<YRKCommonWebViewController> redirectWithUrlUsing(
      const std::string& url, const std::function<std::shared_ptr<YRKCommonWebViewController>(const std::string&)>& make);

 protected:
  // Sets the page's title and fits the navigation bar's title view to it.
  void showTitle(const std::string& text);

 private:
  void _setCloseButtonView();
  void takeWebPageTitle();
  void removeCover();

  std::string baseUrl_;
  YRKCommonWebViewPtr webView_;
  bool useEncode_ = true, useCache_ = true, showBusyHud_ = true, hasBackBtn_ = true, hasShareBtn_ = false,
       hasCloseBtn_ = true, hasProgressBar_ = true, useWebPageTitle_ = true, hasPullToRefresh_ = false,
       isViewAppeared_ = false, bridgeEnabled_ = true;
  // With hasPullToRefresh, once the page is built.
  std::shared_ptr<YRKWebPullRefresh> pullRefresh_;
  std::shared_ptr<ui::ProgressHUD> hud_;
  std::shared_ptr<ui::ImageView> progressImageView_;
  std::shared_ptr<ui::View> leftCloseView_;
  std::shared_ptr<YRKShareView> shareView_;
  std::shared_ptr<ui::Button> dropBtn_;
  fnd::Value dropCfg_;
  std::optional<std::string> originPage_;
  std::string menuOriginPage_;
};

}  // namespace yrk

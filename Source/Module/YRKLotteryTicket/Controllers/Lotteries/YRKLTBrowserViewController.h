#pragma once
// YRKLTBrowserViewController: the lottery's in-app web page, and the bridge through which lottery
// web pages open lottery pages: a page navigates to an address ending in a short code ("/50"),
// the browser refuses that navigation and acts on the code half a second later (callIntraModule,
// through YRKLTRedirectHandler); "/79" and "/80" send the activation-code (210/901) and the
// fetched-tickets re-query (210/903) requests, whose replies share the code or open the prize
// pages.
//
// Navigation filter, for every navigation A:
//   - currentUrlString becomes A;
//   - "ltRechargeResult" in A: the delegate's browserFinished gets A and A loads; "mobile=": the
//     delegate gets A and the filter goes on;
//   - "33?" in A: the load is refused; the text after the first "33?" opens outside the
//     application when it is an http(s) address on the lottery hosts and the person confirms;
//   - a plain page loads; an intra-module call is refused and acted on 0.5 s later.
// Safety: the codes, "/81?" and the recharge and payment markers act only when the navigation's
// origin is honoured: the application's own loads, or a navigation that an https page on the
// lottery hosts ("LotteryHosts") asked for (the committed address of the asking document). From
// any other origin a code is refused and does nothing, and a marker is not reported. A payment
// marker is only a hint to the delegate: the payment's outcome is the server's.
//
// Activation-code share: the share picture ("img") is taken only from an https address on the
// lottery hosts, at most kSharePictureLimit bytes, and kept in Documents under the SHA-256 of
// its address, so a server's text never names a file.
//
// rightBarType: 1 back and forward buttons (tags 1, 2), 2 a telephone button "电话" (tag 3,
// the setting "LotteryServiceTelephone"), any other value none. Main thread, except the reply
// hook (the data layer's thread; views change on the main queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/WebView.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
class NavigationController;
class View;
}  // namespace ui

namespace yrk {

class YRKShareView;

class YRKLTBrowserDelegate {
 public:
  virtual ~YRKLTBrowserDelegate() = default;
  // Optional: a delegate that leaves it empty does not answer browserFinished.
  virtual bool answersBrowserFinished() const { return true; }
  virtual void browserFinished(const std::string& url) {}
};

class YRKLTBrowserViewController : public YRKLotteryBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(YRKLTBrowserViewController)

 public:
  static constexpr int64_t kRightBarNavigation = 1;
  static constexpr int64_t kRightBarTelephone = 2;
  static constexpr double kIntraModuleDelay = 0.5;
  static constexpr size_t kSharePictureLimit = size_t(2) << 20;
  static constexpr char kNoticePagePath[] = "/util/1121tz/index.php";
  static constexpr char kNoticeTitle[] = "云澄";

  YRKLTBrowserViewController() = default;
  ~YRKLTBrowserViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  void statusBarWindowClick();
  void setTabBarDisplayStatus() {}
  void setIsDisNavigationButton(bool on);
  void backAction();
  void barButtonAction(int64_t tag);
  void loadUrl(const std::string& url);
  // An advertisement's link: nothing when empty; after "33?" the rest opens outside the
  // application (YRKLTRedirectHandler::openOutside); any other in a new browser pushed on `nav`.
  static void followAdvertisementLink(const std::shared_ptr<ui::NavigationController>& nav, const std::string& link);

  // ---- the web view's delegate ----
  bool webViewShouldStartLoadWithRequest(ui::WebView& webView, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidStartLoad(ui::WebView& webView) override;
  void webViewDidFinishLoad(ui::WebView& webView) override;
  void webViewDidFailLoadWithError(ui::WebView& webView, const ui::WebError& error) override;

  // ---- the bridge ----
  // The code of an intra-module call ("/50"), or "" for a plain page.
  static std::string intraModuleCode(const std::string& url);
  // True for a plain page, false for an intra-module call.
  static bool testIntraModule(const std::string& url) { return intraModuleCode(url).empty(); }
  // Acts on the address's code; false when it acted on a code of the table, true otherwise.
  bool callIntraModule(const std::string& url);
  void doReq210901();
  void doReq210903();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  static fnd::Value parseQueryString(const std::string& query);
  // [type, project id] of a joint-purchase address ("...type=<t>&projectid=<id>").
  static std::vector<std::string> getDGHMProject(const std::string& url);
  static std::vector<std::string> getSSZBProject(const std::string& url);
  // Whether a navigation asked for by this request may act on the application.
  static bool isHonouredNavigation(const ui::URLRequest& request);
  // The notice page's address (the lottery web server's notice path).
  static std::string noticePageUrl();
  // The file a share picture of `imageUrl` is kept in (Documents, named by its address's hash).
  static std::string sharePicturePath(const std::string& imageUrl);

  // ---- properties ----
  const std::shared_ptr<ui::WebView>& webV() const { return webV_; }
  const std::string& urlString() const { return urlString_; }
  const std::string& currentUrlString() const { return currentUrlString_; }
  void setBrowserDelegate(const std::shared_ptr<YRKLTBrowserDelegate>& d) { browserDelegate_ = d; }
  std::shared_ptr<YRKLTBrowserDelegate> browserDelegate() const { return browserDelegate_.lock(); }
  int64_t rightBarType() const { return rightBarType_; }
  void setRightBarType(int64_t type) { rightBarType_ = type; }
  // A call run once, at the next appearance.
  void setInvocation(std::function<void()> call) { invocation_ = std::move(call); }
  const std::shared_ptr<ui::View>& navigationButtonView() const { return navigationButtonView_; }
  // The share view of the last activation-code share (hidden; tests read what it sent).
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }

 private:
  void buildRightButtons();
  void reportToDelegate(const std::string& url);
  void shareActivateCode(const std::shared_ptr<fnd::Object>& info);
  void showTicketRequery(int64_t recordCount);
  void sendReq210(const char* type);

  std::function<void()> invocation_;
  std::shared_ptr<ui::WebView> webV_;
  std::string urlString_;
  std::weak_ptr<YRKLTBrowserDelegate> browserDelegate_;
  std::string currentUrlString_;
  int64_t rightBarType_ = 0;
  std::shared_ptr<ui::View> navigationButtonView_;
  bool isNeedNavigationButton_ = false;
  std::shared_ptr<YRKShareView> shareView_;
};

void registerLotteryBrowserClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk

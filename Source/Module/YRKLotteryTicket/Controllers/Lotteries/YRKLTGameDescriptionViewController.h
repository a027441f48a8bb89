#pragma once
// YRKLTGameDescriptionViewController: the rules of one game or one lottery topic as a full-screen
// web page with its own navigation bar, always presented modally (jumpToPalyDescriptionWith of
// the lottery base page, or a caller that made it with initWithType). Its back button dismisses
// it.
//
// The page is chosen by gameDescriptionType (topicOf): an address and the bar's title. Most
// topics are files of the lottery help folder, the news server ("NewsWebServer") followed by
// kHelpFolder: 1 "ssq.html" 双色球, 2 "dlt.html" 大乐透, 3 "pks.html" 快乐扑克3, 4 "ks.html" 快3,
// 5 "syxw.html" 11选5, 6 "fc3d.html", 7 "pl3.html", 8 "pl5.html", 9 "qlc.html", 10 "qxc.html",
// 11 "jczq.html", 12 "sfc.html", 13 "rx9.html", 14 "bjdc.html", 15 "lc.html", 16 and 20
// "znzh.html" (the intelligent chase, titled "智能追号介绍" and "智能追号"), 17 "hmdgxy.html" (the
// joint-purchase agreement), 18 "tksm.html" (withdrawals), 22 "bdgz.html" (the ranking's rules).
// Type 19 shows the page's contentUrl under "方案详情" (none set: nothing loads); type 21 the
// activity rules, the event server ("LotteryEventServer") followed by kActivityRulesPath. Any
// other type still shows a page: the general rules address ("LotteryGameRulesUrl") titled
// "玩法介绍".
//
// Allow-list: the page shows only pages of the configured hosts, the help folder's server
// ("NewsWebServer"), the event server, the general rules address's server (scheme, host and port
// alike), and the lottery browser's hosts (https on "LotteryHosts", where plans live). A topic
// address elsewhere loads nothing; a link or frame elsewhere is refused (mayShow).
//
// Layout: the view takes the screen's bounds on black; the bar (the lottery red
// "titlebarBg.png", white title, the lottery back button) lies at the top under the status bar;
// the web view starts below it (kTopInset) and is the view's height less 65 high, scaled to fit
// and without bouncing. A memory warning stops the load and drops the web view and the title.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/NavigationBar.h"
#include "UIKit/WebView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTGameDescriptionViewController : public YRKLotteryBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(YRKLTGameDescriptionViewController)

 public:
  // The types the fast games' pages open.
  static constexpr int32_t kPoker3Rules = 3;
  static constexpr int32_t kQuick3Rules = 4;
  static constexpr int32_t kJointPurchaseAgreement = 17;
  static constexpr int32_t kChaseIntroduction = 20;

  static constexpr char kHelpFolder[] = "/wap/data/lottery/czsm/";
  static constexpr char kActivityRulesPath[] = "/schd0417/rule.html";
  static constexpr char kDefaultTitle[] = "玩法介绍";
  // The status bar (20) and the bar's items (44).
  static constexpr double kTopInset = 64;

  ~YRKLTGameDescriptionViewController() override;

  // What a type shows: an address ("" for none) and the bar's title.
  struct Topic {
    std::string url;
    std::string title;
  };

  // A new page of that type (the page's initWithType).
  static std::shared_ptr<YRKLTGameDescriptionViewController> initWithType(int32_t type);

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  // The base whitens lottery pages on a theme change; this page stays black behind its web view.
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void loadUINavigationBar();
  void backAction();

  // The help folder's address followed by `fileName`.
  static std::string getFullUrl(const std::string& fileName);
  // The address and title of `type`; `contentUrl` is type 19's address.
  static Topic topicOf(int32_t type, const std::string& contentUrl = "");
  // Whether the page may show `url` (the allow-list above).
  static bool mayShow(const std::string& url);

  // ---- the web view's delegate: every navigation, of the page and of its frames ----
  bool webViewShouldStartLoadWithRequest(ui::WebView& webView, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;

  int32_t gameDescriptionType() const { return gameDescriptionType_; }
  void setGameDescriptionType(int32_t type) { gameDescriptionType_ = type; }
  const std::string& contentUrl() const { return contentUrl_; }
  void setContentUrl(const std::string& url) { contentUrl_ = url; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  const std::string& curTitle() const { return curTitle_; }
  const std::shared_ptr<ui::NavigationBar>& navigationBar() const { return bar_; }

 private:
  int32_t gameDescriptionType_ = 0;
  std::string contentUrl_;
  std::shared_ptr<ui::WebView> webView_;
  std::string curTitle_;
  std::shared_ptr<ui::NavigationBar> bar_;
};

}  // namespace yrk

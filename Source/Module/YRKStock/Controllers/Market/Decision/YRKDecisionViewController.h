#pragma once
// YRKDecisionViewController ("推荐"): the launcher of the market decision tools: under the header
// "推荐工具" a 3 x 3 panel of tool tiles (picture over title), then a web page of further tools
// from the news server, all in one vertically bouncing scroll view.
//
//   tile  title        operation  action
//   0,0   "DDE决策"     1238       quote list router, page kind 12 (and the debug line "dde jc")
//   0,1   "个股资金"     1145       router kind 13
//   0,2   "板块资金"     1239       router kind 14
//   1,0   "5分钟涨幅"    1240       router kind 15
//   1,1   "盈利预期"     1241       router kind 16
//   1,2   "股价预警"     (none)     the price alert list (Services::showPriceAlertList)
//   2,0   "阶段统计"     1242       router kind 17
//   2,1   "交易关注"     1146       router kind 18
//   2,2   "异动主题"     1147       the theme-investment site in the in-app browser
// A tile counts its operation (Services::addOperationItem) before it acts.
//
// The web page: the news server's "/wap/data/mobileconfig/tn/more_810_hs.html" with the
// special-flags marker "YRKSPECIAL=40" only when that address may carry the user's token
// (YRKTokenLinks: an https address of a configured token host); otherwise it loads without the
// marker. The browser view comes from Services::browserMaker (the application's common web view;
// the platform's by default); its own scrolling is off. Such a browser is its own platform
// delegate (the client's header, the page bridge, the address redirection), so the page hears it
// through the Browser's hooks, as its page delegate, and loads through its own load, never around
// them. When it finishes loading it takes its content's height and the page's content fits;
// after a drag, a web page that grew since grows the view again.
//
// Settings: "NewsWebServer" (news server), "ThemeInvestmentServer" (root address of the
// theme-investment site; loopback when unset), "TokenHosts".
//
// Made by the page-jump function 126 (class name, registerDecisionPage) and pushed on the current
// navigation controller. Ready for tests: scrollView(), tilePanel(), tileButton(row, col),
// nestWebView(). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMTilePanelView.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"
#include "UIKit/WebView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YrkMarketWebView.h"

namespace yrk {

class YRKDecisionViewController : public YRKStockBaseViewController,
                                  public CustomNavigationItemHandlers,
                                  public ui::WebViewDelegate,
                                  public ui::ScrollViewDelegate {
  FND_CLASS(YRKDecisionViewController)

 public:
  // A browser as its maker hands it over. Empty hooks: the platform web view's own delegate and
  // load.
  // The application's browser as its maker hands it over (the market web page's kind).
  using Browser = YrkMarketWebView::Browser;
  struct Services {
    // Usage statistics (default: the shared YRKCommonRequestModule).
    std::function<void(int64_t operation)> addOperationItem;
    // The side menu back to its root, then the price alert list pushed (default: the page
    // registered as "YRKPriceAlertListViewController", pushed on the next main-queue turn).
    std::function<void()> showPriceAlertList;
    // An address in the in-app browser (default: nothing, logged).
    std::function<void(const std::string& url)> openWebPage;
    // The browser of the embedded web page (default: the platform's web view).
    std::function<Browser(const gfx::Rect& frame)> browserMaker;
  };
  static void setServices(Services services);

  static constexpr double kHeaderHeight = 30;
  static constexpr double kPanelHeight = 195;
  static constexpr double kWebHeight = 200;
  static constexpr int64_t kSpecialFlags = 40;
  static constexpr const char* kToolsPagePath = "/wap/data/mobileconfig/tn/more_810_hs.html";

  // The tool tiles in order (index 3 x row + column).
  struct Tool {
    const char* title;
    const char* icon;
    int64_t operation;  // 0: none
    int32_t routerKind;  // -1: not a router page
  };
  static const std::vector<Tool>& tools();

  // The address of the embedded web page, and of the theme-investment site.
  static std::string toolsPageUrl();
  static std::string themeSiteUrl();

  void initExtendedData() override;
  void loadUIData() override;
  virtual void handleIconItemPressedWithRow(int64_t row, int64_t col);
  void cmTilePanelViewDoRenderTileView(CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile) override;
  void webViewDidFinishLoad(ui::WebView& webView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  const std::vector<std::string>& icons() const { return icons_; }
  const std::vector<std::string>& titles() const { return titles_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<CMTilePanelView>& tilePanel() const { return panel_; }
  const std::shared_ptr<ui::WebView>& nestWebView() const { return nestWebView_; }
  std::shared_ptr<ui::Button> tileButton(int64_t row, int64_t col) const;

 private:
  void fitWebViewToContent();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::vector<std::string> icons_;
  std::vector<std::string> titles_;
  std::shared_ptr<CMTilePanelView> panel_;
  std::shared_ptr<ui::WebView> nestWebView_;
  Browser browser_;
  std::vector<std::shared_ptr<ui::Button>> tileButtons_;
};

// Registers the page under its class name (made through CMViewController::create) for the page
// jumps, replacing a stand-in registered before.
void registerDecisionPage(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk

#include "QuillonApp.h"

#include "CMMarqueeToolBar.h"
#include "CMPopViewObject.h"
#include "YRKIndexMarqueeServices.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"

#include <memory>

#include "CMURLProtocol.h"
#include "CodeScannerTour.h"
#include "PushCenterPages.h"
#include "StockTopicPages.h"
#include "SmsInvitePages.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTInfoPages.h"
#include "YRKAppContext.h"
#include "CMViewController.h"
#include "DLDataManagement.h"
#include "WTUserManagement.h"
#include "ForecastPages.h"
#include "Foundation/ClassRegistry.h"
#include "FundListPages.h"
#include "LeftViewController.h"
#include "MarketViewController.h"
#include "MessageFiles.h"
#include "NewsPages.h"
#include "OpenFundPages.h"
#include "OtherStockListView.h"
#include "PlateLinkPages.h"
#include "PlateListPages.h"
#include "PriceAlertPages.h"
#include "ProductListPages.h"
#include "RootViewController.h"
#include "YRKMarqueeViewController.h"
#include "SectionOverviews.h"
#include "SpecialListPages.h"
#include "YRKAccountPages.h"
#include "YRKAVManager.h"
#include "YRKDodEdarViewController.h"
#include "YRKTrendViewController.h"
#include "YRKStockConfigManager.h"
#include "YRKSearchPages.h"
#include "SelfStockEditTour.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKBrowserCommandServices.h"
#include "YRKHpPaymentViewController.h"
#include "YRKDecisionViewController.h"
#include "YRKMenuJumps.h"
#include "YRKPanKouViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKPageRegistration.h"
#include "YRKPriceVolumeViewController.h"
#include "YRKStockExtendBlocks.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKProjectContext.h"
#include "HomeViewController.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKShareGalleryViewController.h"
#include "YRKShellServices.h"
#include "YRKShellStandIns.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "YRKStockCachManager.h"
#include "YRKSpecialListStockCache.h"
#include "YRKStockCachManagerAdapters.h"
#include "YRKTrendContainerViewController.h"
#include "YRKTradePages.h"
#include "YRKTradeStandInPages.h"
#include "YRKWKDataProvider.h"
#include "YRKkeyPadViewController.h"
#include "YRKWebPageServices.h"
#include "YRKZBarViewController.h"
#include "YrkAppStartPrompts.h"
#include "YrkAppUrlHandler.h"
#include "YrkHSMarketView.h"
#include "YrkMarketBaseViewController.h"
#include "YrkMarketPagesView.h"
#include "YrkMarketWebView.h"
#include "YrkStartPromptsHook.h"
#include "YRKStockNewsViewController.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTPoker3Pages.h"

namespace quillon {

namespace quillon_app_detail {

// Configured menu rows jump through the page-jump table, and their links through the in-app
// browser's redirect entry (function numbers, browser links and web addresses).
class MenuJumps : public yrk::YRKMenuJumpsStandIn {
 public:
  void redirectWithFuncId(int64_t funcId) override {
    yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(funcId);
  }
  void redirectWithUrl(const std::string& url) override { yrk::YRKCommonWebViewController::redirectWithUrl(url); }
};

// Quote lists named by page jumps and browser commands open through the quote list router.
class PageJumpServices : public yrk::YRKPageJumpServices {
 public:
  void redirectToQuoteList(int64_t listType, const fnd::Value& userInfo) override {
    yrk::YRKQuoteMarketFactory::sharedInstance().redirectToQuoteListByType(static_cast<int32_t>(listType), userInfo);
  }
};

// Leaving the quote login also forgets the affiliated-brokerage choice of the quick trades.
class ShellServices : public yrk::YRKShellServices {
 public:
  void clearQuoteLoginFlags() override {
    yrk::YRKShellServices::clearQuoteLoginFlags();
    auto& data = yrk::DLDataManagement::sharedDLDataManagement();
    data.setQVLoginSelected(0);
    data.setQVisFirst(false);
  }
};

// The local stock cache is saved, and the trade login forgotten, each time the application stops
// being active; the stock page container is made once the start succeeded.
class Features : public yrk::YrkAppFeatures {
 public:
  void saveStockDataToLocal() override { yrk::YRKStockCachManager::sharedInstance().saveStockDataToLocal(); }
  void clearLoginInfo() override { yrk::YRKStockCachManager::sharedInstance().clearLoginInfo(); }
  void defaultTrend() override { yrk::YRKTrendContainerViewController::defaultTrend(); }
  // The trade and account-analysis channels lost their servers; the broker notices at start.
  void setIsConnectedTradeServer(bool connected) override {
    auto& data = yrk::DLDataManagement::sharedDLDataManagement();
    data.yrkTradeDataManagement().setIsConnectedTradeServer(connected);
    data.yrkWTAccountAnalysisDataManagement().setIsConnectedTradeServer(connected);
  }
  void requestIndependentAPPInfo() override { yrk::WTUserManagement::requestIndependentAPPInfo(); }
};

// The URLs the application is opened with (a widget row, a web page's stock link) open the stock
// page container on the minute chart.
class UrlServices : public yrk::YrkAppUrlServices {
 public:
  void showMinuteStock(int64_t origin, const std::string& code, int64_t stockType) override {
    if (auto container = yrk::YRKTrendContainerViewController::trendForMinuteFrom(static_cast<int32_t>(origin)))
      container->resetWithNameCodeStockType("", code, static_cast<int32_t>(stockType));
  }
};

// The browser's chart commands open the stock page container on the minute or K-line chart; its
// plate command opens the plate's member list; its scanner command presents the code scanner.
class BrowserCommandServices : public yrk::YRKBrowserCommandServices {
 public:
  void openStockChart(ChartMode mode, const std::string& code, int64_t stockType) override {
    auto container = mode == ChartMode::Minute ? yrk::YRKTrendContainerViewController::trendForMinuteFrom(1)
                                               : yrk::YRKTrendContainerViewController::trendForKLineFrom(1);
    if (container) container->resetWithNameCodeStockType("", code, static_cast<int32_t>(stockType));
  }
  void goToPlateStocks(const std::string& code, const std::string& name) override {
    yrk::YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(code, name);
  }
  void openScanner(const ui::ViewControllerPtr& host) override { yrk::YRKZBarManager::presentZBarAtController(host); }
};

// The web pages' history code is the self-stock cache's newest.
class WebPageServices : public yrk::YRKWebPageServices {
 public:
  std::string firstHistoryCode() const override {
    return yrk::YRKStockCachManager::sharedYRKStockCachManager().firstHistoryStockCode();
  }
  std::string getOwner() const override { return yrk::YRKDodEdarViewController::getOwner(); }
};

// The pages built so far under their names, then stand-ins for the pages of later parts of the
// application (tabs and pages jumps may open), wherever no real page has taken the name.
void registerStandInPages() {
  auto& registry = fnd::ClassRegistry::shared();
  yrk::registerPageClass<yrk::MarketViewController, yrk::YRKStockBaseViewController>(registry);
  yrk::registerHomePage(registry);
  yrk::registerMarketSubPages(registry);
  // Before the lottery tab bar's placeholders: the draw results tab is the information pages' way in.
  yrk::registerLotteryInfoPages(registry);
  yrk::registerRootTabBarClasses(registry);
  yrk::registerLeftMenuClasses(registry);
  yrk::registerPlateLinkPages(registry);
  yrk::registerDecisionPage(registry);
  yrk::registerPanKouPage(registry);
  yrk::registerPriceVolumePage(registry);
  yrk::registerStockNewsPage(registry);
  yrk::installStockExtendBlocks(registry);
  // The stock page's live-room carousel opens the tapped anchor's link, as the home page's hot
  // anchors do (a room link is the browser's room command).
  yrk::YRKTrendHooks trend = yrk::YRKTrendViewController::hooks();
  trend.openLiveRoom = [](yrk::YRKTrendViewController&, const yrk::OwnerInfoPtr& room) {
    if (room && !room->linkUrl().empty()) yrk::YRKCommonWebViewController::redirectWithUrl(room->linkUrl());
  };
  yrk::YRKTrendViewController::setHooks(std::move(trend));
  yrk::registerTransactionPages(registry);
  yrk::registerAccountPages(registry);
  yrk::YRKLTDigitalGames::registerDigitalPageClasses(registry);
  yrk::YRKLTPoker3Pages::registerPageClasses(registry);
  yrk::registerStockSearchPages(registry);
  yrk::registerPriceAlertPages(registry);
  yrk::registerSelfStockAnalysisPages(registry);
  yrk::registerSearchPages(registry);
  yrk::registerSelfStockEditPage(registry);
  yrk::registerNewsPages(registry);
  yrk::registerTradePages(registry);
  yrk::registerPageJumpStandInPages(registry);
  yrk::registerTradeStandInPages(registry);
  yrk::registerPushCenterPages(registry);
  yrk::registerStockTopicPages(registry);
  yrk::registerSmsInvitePages(registry);
  yrk::registerLotteryBrowserClasses(registry);
  yrk::registerShareGalleryPage(registry);
  // The coin recharge page, which the room pages and the browser commands open by name.
  yrk::registerLivePayPages(registry);
}

}  // namespace quillon_app_detail

yrk::YrkAppDelegate::Options applicationOptions() {
  quillon_app_detail::registerStandInPages();
  // The camera stand-in shows a code of the local information page until picture files are there.
  yrk::setDemoCameraCode(yrk::YRKConfiguredSetting("InfoPageUrl").stringValue());
  // The people search's recommended anchors: the live home's hot data as it arrives.
  yrk::YRKAVManager::sharedInstance().startObservingHomeHot();
  // The audio/video rooms ask for every right while the live configuration is complete.
  yrk::YRKAVManager::sharedInstance().setConfigurationComplete(
      [] { return yrk::YRKStockConfigManager::sharedInstance().isComplete(); });
  // The web views (the news pages' among them) load their pages and the pictures in them over
  // HTTP through the URL session; the application keeps this registration for the whole run.
  static auto* webLoading = new yrk::CMURLProtocol::Registration();
  (void)webLoading;
  // The lottery redirects (the buy hall's rows among them) open a number game's saved lines when
  // there are some.
  yrk::YRKLTRedirectHandler::sharedInstance().setIssuePageMaker(
      [](const std::string&, int64_t game, int64_t) {
        if (game == 207) return yrk::YRKLTPoker3Pages::savedIssuePage();
        return yrk::YRKLTDigitalGames::savedIssuePage(static_cast<int>(game));
      });
  yrk::YRKMenuJumps::setShared(std::make_shared<quillon_app_detail::MenuJumps>());
  yrk::YRKShellServices::setShared(std::make_shared<quillon_app_detail::ShellServices>());
  yrk::YRKPageJumpServices::setShared(std::make_shared<quillon_app_detail::PageJumpServices>());
  yrk::YRKBrowserCommandServices::setShared(std::make_shared<quillon_app_detail::BrowserCommandServices>());
  yrk::YRKWebPageServices::setShared(std::make_shared<quillon_app_detail::WebPageServices>());
  // The pushed messages kept on the device go with the user who logs out.
  yrk::MessageFiles::removeAtEveryLogout();
  // The market tab's pages open links through the page jumps and the in-app browser, and its
  // web pages show in the application's web view.
  yrk::YrkMarketPagesView::setServices(
      {[](const std::string& text) { yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncString(text); },
       // An embedded list's address is only resolved (the router keeps the list it names); it
       // never pushes a browser page while a tab is being built.
       [](const std::string& url) {
         auto resolver = yrk::YRKCommonWebViewController::resolverWebView();
         yrk::YRKWebPageServices::shared().resolveRedirectUrl(url, resolver.get());
       },
       [](int64_t id) { yrk::YRKCommonRequestModule::sharedInstance().addOperationItem(id); }});
  // A quote list row opens the stock page; the market views open the list pages through the
  // router.
  yrk::registerStockPageEntry();
  yrk::registerQuoteListRoutes();
  yrk::registerSectionOverviews();
  yrk::registerPlateListPages();
  yrk::registerForecastPages();
  yrk::registerSpecialListPages();
  yrk::registerProductListPages();
  yrk::registerProductListOverviews();
  yrk::registerFundListPages();
  yrk::registerFundListOverviews();
  yrk::registerOpenFundPages();
  yrk::registerMarketOverviews();
  yrk::YrkHSMarketView::setServices(
      {[](int64_t id) { yrk::YRKCommonRequestModule::sharedInstance().addOperationItem(id); },
       yrk::NewsPages::openMarketNews});
  // The other-products page: the price alert list through its function number, web pages in the
  // in-app browser, the news "more" pages on the news pages.
  yrk::OtherStockListView::setServices(
      {[](int64_t index) { yrk::NewsPages::openNewsMore(index); },
       [] { yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(39); },
       [](const std::string& url) { yrk::YRKCommonWebViewController::redirectWithUrl(url); }});
  yrk::YRKDecisionViewController::setServices(
      {{},
       [] { yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(39); },
       [](const std::string& url) { yrk::YRKCommonWebViewController::redirectWithUrl(url); },
       [](const gfx::Rect& frame) -> std::shared_ptr<ui::WebView> { return yrk::YRKCommonWebView::create(frame); }});
  yrk::YrkMarketWebView::setBrowserMaker(
      [](const gfx::Rect& frame) -> std::shared_ptr<ui::WebView> { return yrk::YRKCommonWebView::create(frame); });
  yrk::installMarqueeToolBar();
  yrk::installIndexMarquee();
  {
    // After a title-bar marquee opened a stock, the root tab controller's marquee runs again.
    auto services = yrk::YRKMarqueeViewController::services();
    services.showRootMarquee = [] {
      auto root = std::dynamic_pointer_cast<yrk::RootViewController>(yrk::YRKProjectContext::sharedInstance().rootViewController());
      if (root && root->marqueeController()) root->marqueeController()->showNormalMarquee();
    };
    yrk::YRKMarqueeViewController::setServices(std::move(services));
  }
  yrk::HomeViewController::setQuickTradeOpener(
      [](int32_t type, const std::string& code) { yrk::CMPopViewJumpHandle::jumpToQuickTrade(type, code); });
  yrk::YrkAppDelegate::Options options;
  options.services.features = std::make_shared<quillon_app_detail::Features>();
  options.urlHandler = std::make_shared<yrk::YrkAppUrlHandler>(std::make_shared<quillon_app_detail::UrlServices>());
  // The self-stock cache synchronises the logged-in user's list; the history page, the special
  // lists and the watch read it.
  yrk::YRKStockCachManagerOptions cacheOptions;
  cacheOptions.user = std::make_shared<yrk::YRKAccountSelfStockUser>();
  yrk::YRKStockCachManager::setSharedOptions(std::move(cacheOptions));
  auto& selfStocks = yrk::YRKStockCachManager::sharedInstance();
  // The home tab and its header read the same lists.
  yrk::setSharedHomeStockLists(std::make_shared<yrk::HomeStockListsAdapter<yrk::YRKStockCachManager>>(
      selfStocks.sharedAs<yrk::YRKStockCachManager>()));
  yrk::YRKSpecialListStockCache::setShared(std::make_shared<yrk::YRKSpecialListSelfStockAdapter>(selfStocks));
  yrk::YRKWKDataProvider::Options watch;
  watch.selfStockCache = std::make_shared<yrk::YRKWatchSelfStockAdapter>(selfStocks);
  options.watchProvider = yrk::YRKWKDataProvider::create(std::move(watch));
  options.services.prompts =
      std::make_shared<yrk::StartPromptsHook<yrk::YrkStartPrompts>>(yrk::YrkAppStartPrompts::create());
  return options;
}

bool listenForWidgetUrls(fnd::UrlHandOffListener& listener, ui::Application& app,
                         std::function<void(const std::string& url)> taken) {
  return listener.start(fnd::Sandbox::root(), [&app, taken](const std::string& url) {
    fnd::DispatchQueue::mainQueue().async([&app, taken, url] {
      app.handleOpenURL(url, "QuillonWidget");
      if (taken) taken(url);
    });
    return true;
  });
}

}  // namespace quillon

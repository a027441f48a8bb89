#include "YrkAppComposition.h"

#include "WTAccountAnalysisDataManagement.h"
#include "CMMarqueeToolBar.h"
#include "CMPopViewJumpHandle.h"
#include "CMPopViewObject.h"
#include "YRKIndexMarqueeServices.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"

#include <memory>

#include "AdvertisementFactory.h"
#include "CMURLProtocol.h"
#include "CodeScannerTour.h"
#include "PushCenterPages.h"
#include "PushCenterServices.h"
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
#include "YRKAccountDataModule.h"
#include "YRKAccountPages.h"
#include "YRKAVManager.h"
#include "YRKDodEdarViewController.h"
#include "YRKTrendViewController.h"
#include "YRKTradeLightningViews.h"
#include "YRKStockConfigManager.h"
#include "YRKSearchPages.h"
#include "SelfStockEditTour.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonRequestModule+PageInView.h"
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
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "HomeViewController.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKShareGalleryViewController.h"
#include "YRKShellServices.h"
#include "SMSideMenuController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "YRKSettingsServices.h"
#include "YRKSoftwareInfo.h"
#include "YRKTestLoadingViewController.h"
#include "YRKSoftwareInfomationViewController.h"
#include "YRKStockCachManager.h"
#include "YRKSpecialListStockCache.h"
#include "YRKStockCachManagerAdapters.h"
#include "YRKTrendContainerViewController.h"
#include "OfflineDataUtil.h"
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
#include "YRKLTPushViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTPoker3Pages.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTGameLivePages.h"
#include "YRKLTLcLotteryBaseViewController.h"

namespace yrk {

namespace YrkAppComposition {

// Configured menu rows jump through the page-jump table, and their links through the in-app
// browser's redirect entry (function numbers, browser links and web addresses).
class MenuJumps : public YRKMenuJumpsStandIn {
 public:
  void redirectWithFuncId(int64_t funcId) override {
    YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(funcId);
  }
  void redirectWithUrl(const std::string& url) override { YRKCommonWebViewController::redirectWithUrl(url); }
};

// Quote lists named by page jumps and browser commands open through the quote list router.
class PageJumpServices : public YRKPageJumpServices {
 public:
  void redirectToQuoteList(int64_t listType, const fnd::Value& userInfo) override {
    YRKQuoteMarketFactory::sharedInstance().redirectToQuoteListByType(static_cast<int32_t>(listType), userInfo);
  }
  // The redirect to the offline book chooses its first page from the book itself.
  YRKOfflineBookState offlineBook() const override {
    auto& book = OfflineDataUtil::sharedOfflineDataUtil();
    YRKOfflineBookState state;
    state.accountCount = book.listArray().size();
    state.isMenuBook = book.doAccountInfoIsMenuBook();
    state.entranceType = book.entranceType() ? 1 : 0;
    state.hasSyncOfflineData = book.hasSyncOfflineData();
    state.syncEntrance = [] { return OfflineDataUtil::sharedOfflineDataUtil().syncEntrance(); };
    return state;
  }
};

// Leaving the quote login also forgets the affiliated-brokerage choice of the quick trades.
class ShellServices : public YRKShellServices {
 public:
  void clearQuoteLoginFlags() override {
    YRKShellServices::clearQuoteLoginFlags();
    auto& data = DLDataManagement::sharedDLDataManagement();
    data.setQVLoginSelected(0);
    data.setQVisFirst(false);
  }
};

// The local stock cache is saved, and the trade login forgotten, each time the application stops
// being active; the stock page container is made once the start succeeded.
class Features : public YrkAppFeatures {
 public:
  void saveStockDataToLocal() override { YRKStockCachManager::sharedInstance().saveStockDataToLocal(); }
  void clearLoginInfo() override { YRKStockCachManager::sharedInstance().clearLoginInfo(); }
  void defaultTrend() override { YRKTrendContainerViewController::defaultTrend(); }
  // The trade and account-analysis channels lost their servers; the broker notices at start.
  void setIsConnectedTradeServer(bool connected) override {
    auto& data = DLDataManagement::sharedDLDataManagement();
    data.yrkTradeDataManagement().setIsConnectedTradeServer(connected);
    data.yrkWTAccountAnalysisDataManagement().setIsConnectedTradeServer(connected);
  }
  void requestIndependentAPPInfo() override { WTUserManagement::requestIndependentAPPInfo(); }
  void networkStateChangesaccountAnalysisAutoLogin() override {
    auto& analysis = DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement();
    if (auto* station = dynamic_cast<WTAccountAnalysisDataManagement*>(&analysis))
      station->networkStateChangesaccountAnalysisAutoLogin();
  }
};

// The URLs the application is opened with (a widget row, a web page's stock link) open the stock
// page container on the minute chart.
class UrlServices : public YrkAppUrlServices {
 public:
  void showMinuteStock(int64_t origin, const std::string& code, int64_t stockType) override {
    if (auto container = YRKTrendContainerViewController::trendForMinuteFrom(static_cast<int32_t>(origin)))
      container->resetWithNameCodeStockType("", code, static_cast<int32_t>(stockType));
  }
};

// The browser's chart commands open the stock page container on the minute or K-line chart; its
// plate command opens the plate's member list; its scanner command presents the code scanner.
class BrowserCommandServices : public YRKBrowserCommandServices {
 public:
  void openStockChart(ChartMode mode, const std::string& code, int64_t stockType) override {
    auto container = mode == ChartMode::Minute ? YRKTrendContainerViewController::trendForMinuteFrom(1)
                                               : YRKTrendContainerViewController::trendForKLineFrom(1);
    if (container) container->resetWithNameCodeStockType("", code, static_cast<int32_t>(stockType));
  }
  void goToPlateStocks(const std::string& code, const std::string& name) override {
    YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(code, name);
  }
  void openScanner(const ui::ViewControllerPtr& host) override { YRKZBarManager::presentZBarAtController(host); }
};

// The web pages' history code is the self-stock cache's newest.
class WebPageServices : public YRKWebPageServices {
 public:
  std::string firstHistoryCode() const override {
    return YRKStockCachManager::sharedYRKStockCachManager().firstHistoryStockCode();
  }
  std::string getOwner() const override { return YRKDodEdarViewController::getOwner(); }
};

// The settings pages wipe and synchronise the self-stock cache.
class SettingsServices : public YRKSettingsServices {
 public:
  void deleteAllHistoryStock() override { YRKStockCachManager::sharedYRKStockCachManager().deleteAllHistoryStock(); }
  void deleteAllSelfStock() override { YRKStockCachManager::sharedYRKStockCachManager().deleteAllSelfStockComplete(nullptr); }
  void synchronousSelfStock(int64_t type, SyncDone done) override {
    YRKStockCachManager::sharedYRKStockCachManager().synchronousSelfStockWithType(
        static_cast<int32_t>(type), [done](int32_t status, const fnd::Value&) {
          if (done) done(status);
        });
  }
};

// The message settings' lottery push page binds the lottery account, and lottery pushes go to the
// lottery redirect handler.
class MessageServices : public PushCenterServices {
 public:
  void bindLotteryAccount(const ui::ViewControllerPtr& page, std::function<void()> bound) override {
    if (auto lottery = std::dynamic_pointer_cast<YRKLotteryBaseViewController>(page))
      lottery->bindLotteryAccountWithCompletion(std::move(bound));
  }
  bool handleLotteryRemoteNotification(const fnd::Value& payload) override {
    YRKLTRedirectHandler::sharedInstance().handleLotteryRemoteNotification(payload);
    return true;
  }
};

// The stock pages' navigation items reach the shell: the message-centre entry slides in the side
// menu's left panel, the trade item selects the root's trade tab.
class NavigationItemServices : public CustomNavigationItemServices {
 public:
  void showLeftController(bool animated) override {
    if (auto side = SMSideMenuController::ofAppWindow()) side->showLeftController(animated);
  }
  void switchTabBarViewCtrlWithIndex(int64_t index) override {
    YRKProjectContext::sharedInstance().shell()->switchTabBarViewCtrlWithIndex(index);
  }
};

// The application's common web view handed to a page that embeds it: the view stays its own
// platform delegate (the client's header, the page bridge, redirections), the page listens as its
// page delegate and loads through its load.
YrkMarketWebView::Browser commonBrowser(const gfx::Rect& frame) {
  auto view = YRKCommonWebView::create(frame);
  std::weak_ptr<YRKCommonWebView> weak = view;
  return {view,
          [weak](const std::shared_ptr<ui::WebViewDelegate>& page) {
            if (auto browser = weak.lock()) browser->setDelegate(page);
          },
          [weak](const std::string& url) {
            if (auto browser = weak.lock()) browser->loadRequest(url);
          },
          [weak] {
            if (auto browser = weak.lock()) browser->setUseCache(false);
          }};
}

}  // namespace YrkAppComposition

void registerApplicationPages(fnd::ClassRegistry& registry) {
  registerPageClass<MarketViewController, YRKStockBaseViewController>(registry);
  registerHomePage(registry);
  registerMarketSubPages(registry);
  // Before the lottery tab bar's placeholders: the draw results tab is the information pages' way in.
  registerLotteryInfoPages(registry);
  registerRootTabBarClasses(registry);
  registerLeftMenuClasses(registry);
  registerPlateLinkPages(registry);
  registerDecisionPage(registry);
  registerPanKouPage(registry);
  registerPriceVolumePage(registry);
  registerStockNewsPage(registry);
  installStockExtendBlocks(registry);
  registerTransactionPages(registry);
  registerAccountPages(registry);
  YRKLTDigitalGames::registerDigitalPageClasses(registry);
  YRKLTPoker3Pages::registerPageClasses(registry);
  YRKLTSportsPages::registerPageClasses(registry);
  YRKLTGameLivePages::registerPageClasses(registry);
  YRKLTLcLotteryBaseViewController::registerPageClasses(registry);
  registerStockSearchPages(registry);
  registerPriceAlertPages(registry);
  registerSelfStockAnalysisPages(registry);
  registerSearchPages(registry);
  registerSelfStockEditPage(registry);
  registerNewsPages(registry);
  registerTradePages(registry);
  registerPageJumpStandInPages(registry);
  registerTradeStandInPages(registry);
  registerPushCenterPages(registry);
  // The message settings' lottery push page, which they open by name.
  registerPageClass<YRKLTPushViewController, YRKLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLotteryInfomationSettingViewController, YRKLTPushViewController>(registry);
  registerPageClass<YRKLTLiveScoreSettingViewController, YRKLotteryBaseViewController>(registry);
  // The software information page, which the stock search's hidden command opens by name.
  registerSoftwareInfoClasses(registry);
  registerStockTopicPages(registry);
  registerSmsInvitePages(registry);
  registerLotteryBrowserClasses(registry);
  registerShareGalleryPage(registry);
  // The developer page of the logo pull-to-refresh strip, which no menu opens.
  registerTestLoadingPage(registry);
  // The coin recharge page, which the room pages and the browser commands open by name.
  registerLivePayPages(registry);
}

void installApplicationServices() {
  // Coming back to the front, the usage statistics resume the duration of the page in view: the
  // stock page container's, else the root tab's.
  YRKCommonRequestModule_PageInView::setVisiblePageSource([] {
    YRKCommonRequestModule::VisiblePage page;
    auto root = std::dynamic_pointer_cast<RootViewController>(YRKProjectContext::sharedInstance().rootViewController());
    if (!root) return page;
    page.isStockPage =
        std::dynamic_pointer_cast<YRKTrendContainerViewController>(root->currentVisibleViewControler()) != nullptr;
    page.selectedTabIndex = static_cast<int64_t>(root->selectedTabBarIndex());
    return page;
  });
  // The stock page's live-room carousel opens the tapped anchor's link, as the home page's hot
  // anchors do (a room link is the browser's room command).
  YRKTrendHooks trend = YRKTrendViewController::hooks();
  trend.openLiveRoom = [](YRKTrendViewController&, const OwnerInfoPtr& room) {
    if (room && !room->linkUrl().empty()) YRKCommonWebViewController::redirectWithUrl(room->linkUrl());
  };
  YRKTrendViewController::setHooks(std::move(trend));
  // Quick trades of the affiliated broker and of the outside channels open their own pages.
  CMPopViewJumpHandle::setSpecialAccountCheck([] {
    namespace T = YRKProjectContext_TradeRedirectFunc;
    return T::isTradeLoginWithQVAccount() || T::isTradeLoginWithHTAccount() || T::isTradeLoginWithHSYAccount() ||
           T::isTradeLoginWithJZYAccount() || T::isTradeLoginWithTOP10Account();
  });
  CMPopViewJumpHandle::setAffiliatedAccountCheck(
      [] { return YRKProjectContext_TradeRedirectFunc::isTradeLoginWithQVAccount(); });
  // The stock page's quick trade shows the trade module's lightning panels.
  installLightningOrderPanels();
  // The camera stand-in shows a code of the local information page until picture files are there.
  setDemoCameraCode(YRKConfiguredSetting("InfoPageUrl").stringValue());
  // The people search's recommended anchors: the live home's hot data as it arrives.
  YRKAVManager::sharedInstance().startObservingHomeHot();
  YRKPersionSearchViewController::setRecommendedAnchors([] {
    auto hot = YRKAVManager::sharedInstance().homeHotData();
    return hot ? hot->ownerlist() : std::vector<OwnerInfoPtr>();
  });
  // The audio/video rooms ask for every right while the live configuration is complete.
  YRKAVManager::sharedInstance().setConfigurationComplete(
      [] { return YRKStockConfigManager::sharedInstance().isComplete(); });
  // The web views (the news pages' among them) load their pages and the pictures in them over
  // HTTP through the URL session; the application keeps this registration for the whole run.
  static auto* webLoading = new CMURLProtocol::Registration();
  (void)webLoading;
  // The lottery redirects (the buy hall's rows among them) open a number game's saved lines when
  // there are some.
  YRKLTRedirectHandler::sharedInstance().setIssuePageMaker(
      [](const std::string&, int64_t game, int64_t) {
        if (game == 207) return YRKLTPoker3Pages::savedIssuePage();
        return YRKLTDigitalGames::savedIssuePage(static_cast<int>(game));
      });
  YRKMenuJumps::setShared(std::make_shared<YrkAppComposition::MenuJumps>());
  YRKShellServices::setShared(std::make_shared<YrkAppComposition::ShellServices>());
  YRKStockBaseViewController_CustomNavigationItem::setServices(std::make_shared<YrkAppComposition::NavigationItemServices>());
  YRKPageJumpServices::setShared(std::make_shared<YrkAppComposition::PageJumpServices>());
  // Addresses the page jumps open go the in-app browser's own way in.
  YRKProjectContext_RedirectFuncExtend::setBrowserRedirect(
      [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); });
  // The activity page a login's answer names opens in the in-app browser the same way.
  YRKAccountDataModule::setActivityPageOpener(
      [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); });
  YRKBrowserCommandServices::setShared(std::make_shared<YrkAppComposition::BrowserCommandServices>());
  YRKWebPageServices::setShared(std::make_shared<YrkAppComposition::WebPageServices>());
  YRKSettingsServices::setShared(std::make_shared<YrkAppComposition::SettingsServices>());
  // The software information page tells when the advertisement slots last changed.
  YRKSoftwareInfo::setAdvertisementChangeDate([] { return AdvertisementFactory::sharedInstance().crcModificationDate(); });
  PushCenterServices::setShared(std::make_shared<YrkAppComposition::MessageServices>());
  // The pushed messages kept on the device go with the user who logs out.
  MessageFiles::removeAtEveryLogout();
  // The market tab's pages open links through the page jumps and the in-app browser, and its
  // web pages show in the application's web view.
  YrkMarketPagesView::setServices(
      {[](const std::string& text) { YRKProjectContext_RedirectFuncExtend::redirectWithFuncString(text); },
       // An embedded list's address is only resolved (the router keeps the list it names); it
       // never pushes a browser page while a tab is being built.
       [](const std::string& url) {
         auto resolver = YRKCommonWebViewController::resolverWebView();
         YRKWebPageServices::shared().resolveRedirectUrl(url, resolver.get());
       },
       [](int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); }});
  // A quote list row opens the stock page; the market views open the list pages through the
  // router.
  registerStockPageEntry();
  registerQuoteListRoutes();
  registerSectionOverviews();
  registerPlateListPages();
  registerForecastPages();
  registerSpecialListPages();
  registerProductListPages();
  registerProductListOverviews();
  registerFundListPages();
  registerFundListOverviews();
  registerOpenFundPages();
  registerMarketOverviews();
  YrkHSMarketView::setServices(
      {[](int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); },
       NewsPages::openMarketNews});
  // The other-products page: the price alert list through its function number, web pages in the
  // in-app browser, the news "more" pages on the news pages.
  OtherStockListView::setServices(
      {[](int64_t index) { NewsPages::openNewsMore(index); },
       [] {
         // The side menu slides back to its page first; the alert list follows on the main queue,
         // over the page the person then sees.
         if (auto side = SMSideMenuController::ofAppWindow()) side->showRootController(true);
         fnd::DispatchQueue::mainQueue().async([] { YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(39); });
       },
       [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); }});
  YRKDecisionViewController::setServices(
      {{},
       [] { YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(39); },
       [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); },
       YrkAppComposition::commonBrowser});
  YrkMarketWebView::setBrowserMaker(YrkAppComposition::commonBrowser);
  installMarqueeToolBar();
  installIndexMarquee();
  {
    // After a title-bar marquee opened a stock, the root tab controller's marquee runs again.
    auto services = YRKMarqueeViewController::services();
    services.showRootMarquee = [] {
      auto root = std::dynamic_pointer_cast<RootViewController>(YRKProjectContext::sharedInstance().rootViewController());
      if (root && root->marqueeController()) root->marqueeController()->showNormalMarquee();
    };
    YRKMarqueeViewController::setServices(std::move(services));
  }
  HomeViewController::setQuickTradeOpener(
      [](int32_t type, const std::string& code) { CMPopViewJumpHandle::jumpToQuickTrade(type, code); });
  // The home page takes the hot anchors the live-room manager kept while it was away.
  HomeViewController::setHotHandOver([]() -> std::shared_ptr<YRKWSHomeHotResp> {
    auto& manager = YRKAVManager::sharedInstance();
    if (!manager.needRefreshOwner()) return nullptr;
    manager.setNeedRefreshOwner(false);
    return manager.homeHotData();
  });
}

YrkAppDelegate::Options composeApplication() {
  registerApplicationPages(fnd::ClassRegistry::shared());
  installApplicationServices();
  YrkAppDelegate::Options options;
  options.services.features = std::make_shared<YrkAppComposition::Features>();
  options.urlHandler = std::make_shared<YrkAppUrlHandler>(std::make_shared<YrkAppComposition::UrlServices>());
  // The self-stock cache synchronises the logged-in user's list; the history page, the special
  // lists and the watch read it.
  YRKStockCachManagerOptions cacheOptions;
  cacheOptions.user = std::make_shared<YRKAccountSelfStockUser>();
  YRKStockCachManager::setSharedOptions(std::move(cacheOptions));
  auto& selfStocks = YRKStockCachManager::sharedInstance();
  // The home tab and its header read the same lists.
  setSharedHomeStockLists(std::make_shared<HomeStockListsAdapter<YRKStockCachManager>>(
      selfStocks.sharedAs<YRKStockCachManager>()));
  YRKSpecialListStockCache::setShared(std::make_shared<YRKSpecialListSelfStockAdapter>(selfStocks));
  YRKWKDataProvider::Options watch;
  watch.selfStockCache = std::make_shared<YRKWatchSelfStockAdapter>(selfStocks);
  options.watchProvider = YRKWKDataProvider::create(std::move(watch));
  options.services.prompts =
      std::make_shared<StartPromptsHook<YrkStartPrompts>>(YrkAppStartPrompts::create());
  return options;
}

}  // namespace yrk

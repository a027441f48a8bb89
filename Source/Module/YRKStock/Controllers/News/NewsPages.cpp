/*
 * Connects the news pages to the rest of the program. registerNewsPages is the set-up step: it
 * registers the page classes with their parents, then hands the news requester, the web-view
 * column and the shared news services the callbacks they use later. Those callbacks capture
 * nothing and look up the navigation controller, the stock lists or the request module when they
 * are called. The NewsPages functions open or build single pages, on top of helpers that push a
 * page and complete a server path.
 */
#include "NewsPages.h"

#include "MarketExtendNewsView.h"
#include "MarketExtendNewsViewController.h"
#include "NewsCollectionViewController.h"
#include "NewsDataRequest.h"
#include "NewsDetailViewController.h"
#include "NewsNewStocksDetailViewController.h"
#include "NewsTopicViewController.h"
#include "NewsViewController.h"
#include "NewsViewServices.h"
#include "NewsWebViews.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKStockCachManager.h"
#include "YRKTrendContainerViewController.h"
#include "YRKNewsSelfStockViewController.h"
#include "YRKPZZJViewController.h"
#include "YRKYDZTViewController.h"
#include "YrkMarketPagesView.h"

namespace yrk {

namespace NewsPages_detail {

// With no current navigation controller, or a null page, nothing happens and the caller is not
// told.
void push(const ui::ViewControllerPtr& page) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav && page) nav->pushViewController(page, true);
}

void pushNamed(const std::string& className, const fnd::Value& arguments) {
  push(YRKPageJumpServices::shared().makePage(className, arguments));
}

std::string onNewsServer(const std::string& path) {
  // rfind with position 0 tests the start of the string alone. A relative path is appended as it
  // is, with no slash added, so "/a.json" becomes the configured server followed by "/a.json".
  if (path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0) return path;
  return YRKConfiguredServer("NewsWebServer") + path;
}

}  // namespace NewsPages_detail

namespace NPD = NewsPages_detail;

namespace NewsPages {

void openMarketNews(int64_t functionId, const std::string& path, const std::string& title) {
  MarketExtendNewsViewController::jumpVCWithFunctionId(functionId, NPD::onNewsServer(path), title);
}

void openNewsMore(int64_t newsNavigationIndex) {
  NPD::push(NewsViewMoreController::initWithNewsNavigationindex(newsNavigationIndex));
}

ui::ViewPtr marketNewsPage(const fnd::Value& entry, const gfx::Rect& frame) {
  const int64_t type = entry.intFor("type");
  if (type != 1 && type != 5) return nullptr;
  // The panel's type is not simply the entry's: entry type 1 becomes 4, while 5 stays 5.
  auto panel = MarketExtendNewsView::create(frame, type == 5 ? 5 : 4, NPD::onNewsServer(entry.stringFor("urlPath")));
  // The first load is started here, so the caller only has to place the panel.
  panel->requestMarketExtendNews();
  return panel;
}

}  // namespace NewsPages

// The second type argument is the page's parent class. NewsViewMoreController and
// FundWebViewController have parents from this same list, registered ahead of them; keep that
// order when adding a page.
void registerNewsPages(fnd::ClassRegistry& registry) {
  registerPageClass<NewsViewController, YRKStockBaseViewController>(registry);
  registerPageClass<NewsViewMoreController, NewsViewController>(registry);
  registerPageClass<MarketExtendNewsViewController, YRKStockBaseViewController>(registry);
  registerPageClass<FundWebViewController, MarketExtendNewsViewController>(registry);
  registerPageClass<YRKYDZTViewController, YRKStockBaseViewController>(registry);
  registerPageClass<NewsDetailViewController, YRKStockBaseViewController>(registry);
  registerPageClass<NewsTopicViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKNewsSelfStockViewController, YRKStockBaseViewController>(registry);
  registerPageClass<NewsCollectionViewController, YRKStockBaseViewController>(registry);
  registerPageClass<NewsNewStocksDetailViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKPZZJViewController, YRKStockBaseViewController>(registry);

  NewsDataRequest::Services services;
  // Both lists are fetched anew on each call, so a request is not tied to the stocks known at
  // registration.
  services.selfStockCodes = [] { return YRKStockCachManager::sharedInstance().selfStockCodeArray(); };
  services.browsedStockCodes = [] { return YRKStockCachManager::sharedInstance().limitHistoryStockCodeArray(); };
  NewsDataRequest::setDefaultServices(std::move(services));
  YRKPageBrowseColView::setWebViewMaker(
      [](const std::string& url, const gfx::Rect& frame) { return NewsWebViews::webViewFor(url, frame); });
  YRKPageBrowseColView::setWebViewBinding(NewsWebViews::setDelegate, NewsWebViews::load);

  NewsViewServices views;
  views.openUrl = [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); };
  views.openArticle = [](const std::string& id, const std::string& summary, const std::string& url,
                         const std::string& name, const std::string& share) {
    // The same address goes in under both "currentUrl" and "url". The page is made by name, so
    // these key strings are the whole interface, and a changed spelling would not be caught at
    // compile time.
    NPD::pushNamed("NewsDetailViewController", fnd::Value::dictionary({{"newsId", id},
                                                                       {"newsSummary", summary},
                                                                       {"currentUrl", url},
                                                                       {"url", url},
                                                                       {"navigatonName", name},
                                                                       {"advTypeShare", share}}));
  };
  views.openTopic = [](const std::string& url, const std::string& id, const std::string& share) {
    NewsTopicViewController::rediirectWithUrlNewsIdShareContent(url, id, share);
  };
  views.openStock = [](const std::string& name, const std::string& code, int32_t stockType) {
    // Without a container the call opens nothing.
    if (auto container = YRKTrendContainerViewController::trendForMinuteFrom(1))
      container->resetWithNameCodeStockType(name, code, stockType);
  };
  views.countOperation = [](int64_t operation, const std::string& code) {
    // An operation without a stock code is counted by itself; the empty code is not passed on.
    if (code.empty())
      YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
    else
      YRKCommonRequestModule::sharedInstance().addOperationItemCode(operation, code);
  };
  // The services are moved away here, so every callback must be set above this line.
  NewsViewServices::setShared(std::move(views));

  // The market tab's news pages (configuration types 1 and 5): the market news panel.
  YrkMarketPagesView::setNewsPageMaker(NewsPages::marketNewsPage);
}

}  // namespace yrk

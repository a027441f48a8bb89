/*
 * Runs the home page: a table with a header, the self-stocks, up to five browsed stocks and an
 * advertisement row. Quotes arrive in two modes chosen by sortType_: at 0 the codes around the
 * visible rows are registered for pushes, with a second timer for totals; otherwise totals are
 * polled on a sort timer. Both paths rebuild the row arrays from the stock lists and reload the
 * table. viewWillAppear starts the refreshing and viewWillDisappear stops it; dragging, rotation
 * and list syncing pause and resume it in between. Delayed steps hold the page weakly and run on
 * the main queue.
 */
#include "HomeViewController.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementConfig.h"
#include "CMHomeHotView.h"
#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "HomeViewServices.h"
#include "HomeViewsTheme.h"
#include "MRDPackageData2955.h"
#include "MarketDataUtiles.h"
#include "NSObject+CMDeallocating.h"
#include "SystemInfoFunc.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+Util.h"
#include "SMSideMenuController.h"
#include "YRKAppContext.h"
#include "YRKCommWebAlertView.h"
#include "YRKIntroduceWindow.h"
#include "YRKPublicMsgManager.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockPageEntry.h"
#include "YRKWebSocketModule.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace HomeViewController_detail {

// registerVisibleStocks adds these two codes after the rows' codes, or registers them alone when
// no row is visible, so they are subscribed in either case.
constexpr const char* kSZZZ = "SH000001";
constexpr const char* kCYBZ = "SZ399006";
constexpr double kStripHeight = 30;
constexpr size_t kHistoryShown = 5;
constexpr int64_t kSearchOperation = 1178;

// Null until setDefaultLists installs something. The value is read once per page, in
// initExtendedData, so a later change does not reach a page that already exists.
std::shared_ptr<HomeStockLists>& defaultLists() {
  static std::shared_ptr<HomeStockLists> lists;
  return lists;
}

gfx::Rect screenBounds() { return ui::Screen::main().bounds(); }

constexpr char kWillPopToRoot[] = "kCMNavigationControllerWillPopToRootNotification";
constexpr double kLeftViewReturnDelay = 0.3;
constexpr double kPublicBarReturnDelay = 0.2;

HomeViewController::HotHandOver& hotHandOver() {
  static HomeViewController::HotHandOver takeFresh;
  return takeFresh;
}

bool isLandscape(ui::InterfaceOrientation o) {
  return o == ui::InterfaceOrientation::LandscapeLeft || o == ui::InterfaceOrientation::LandscapeRight;
}


// The floating hot-anchor bar slides in the first time in a run only, whichever page shows it.
std::atomic<bool>& hotBarSlidIn() {
  static std::atomic<bool> slid{false};
  return slid;
}

// The floating hot-anchor bar leaves the page: a later show type 2 makes a new one.
void takeBarAway(std::shared_ptr<CMHomeHotView>& bar) {
  if (!bar) return;
  bar->removeHomeHotView();
  bar->removeFromSuperview();
  bar.reset();
}

}  // namespace HomeViewController_detail

namespace d = HomeViewController_detail;

void HomeViewController::setDefaultLists(std::shared_ptr<HomeStockLists> lists) { d::defaultLists() = std::move(lists); }

void HomeViewController::setHotHandOver(HotHandOver takeFresh) { d::hotHandOver() = std::move(takeFresh); }

bool HomeViewController::isValidCallbackScheme(const std::string& scheme) {
  if (scheme.empty() || scheme.size() > 64 || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x80 && (std::isalnum(c) || c == '+' || c == '-' || c == '.');
  });
}

// Counts the whole rows that fit under the header, adds 2 for rows cut at the edges, and never
// goes below 10. With 450 points under the header and rows of 49, 450 / 49 gives 9, so the result
// is 11; with 300 points it is 6 + 2, raised to 10. A missing table passes height 0 and also gets
// 10.
int64_t HomeViewController::stockCountInOneScreen(double height, double rowHeight) {
  return std::max<int64_t>(10, int64_t((height - kHeaderHeight) / rowHeight) + 2);
}

// The first number is the field and the second the direction flag handed to the sorting function.
// Types 3 and 5, and 4 and 6, share a flag and differ in the field, which scrollDelayCellClick
// relies on when it swaps them. Type 0 and unknown types have no field.
std::optional<std::pair<int32_t, int32_t>> HomeViewController::sortFieldOf(int32_t sortType) {
  switch (sortType) {
    case 1: return std::pair{4, 0};
    case 2: return std::pair{4, 1};
    case 3: return std::pair{1, 0};
    case 4: return std::pair{1, 1};
    case 5: return std::pair{2, 0};
    case 6: return std::pair{2, 1};
    default: return std::nullopt;
  }
}

HomeViewController::HomeViewController() = default;

HomeViewController::~HomeViewController() {
  // Scheduled repeating timers are kept by the run loop, so dropping the pointers would not stop
  // them; they have to be invalidated.
  for (auto* t : {&timer_, &sortTimer_, &refreshTotalDataTimer_, &hideBanktimer_})
    if (*t) (*t)->invalidate();
  auto& centre = fnd::NotificationCenter::defaultCenter();
  // The first call removes the observers registered under the page itself, whose handlers capture
  // a raw this and must not outlive it. The token-based observers are separate registrations and
  // are each removed by their own token.
  centre.removeObserver(this);
  if (hotObserver_) centre.removeObserver(hotObserver_);
  if (becomeActiveToken_) centre.removeObserver(becomeActiveToken_);
  if (popToRootToken_) centre.removeObserver(popToRootToken_);
  if (horizenController_) horizenController_->endTimer();
  // Balances the subscription made by registHomeHotNotify when the page goes away without having
  // passed through removeHomeHotNotify.
  if (isRegisterHomeHot_) YRKWebSocketModule::sharedInstance().cancelHomeHot();
}

HomeStockLists& HomeViewController::lists() const { return *lists_; }

bool HomeViewController::isLargeDevice() const { return SystemInfoFunc::deviceName() == "iPhone7,1"; }
double HomeViewController::rowHeight() const { return isLargeDevice() ? 56 : 49; }
double HomeViewController::tableFullHeight() const { return pageHeight(); }

// Runs a step later on the main queue, and drops it if the page is gone by then. A delay of 0 or
// less is still queued, not run in place, so the caller finishes first. The step gets the page as
// an argument and should use that instead of capturing this, which would go round the weak check.
void HomeViewController::after(double seconds, std::function<void(HomeViewController&)> step) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  auto run = [weak, step = std::move(step)] {
    if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) step(*self);
  };
  if (seconds <= 0)
    fnd::DispatchQueue::mainQueue().async(std::move(run));
  else
    fnd::dispatchAfter(seconds, fnd::DispatchQueue::mainQueue(), std::move(run));
}

// The table is looked up when the step runs, since a memory warning may have released it after the
// call. Calls are not merged: two calls queue two reloads.
void HomeViewController::reloadSoon() {
  after(0, [](HomeViewController& self) {
    if (self.tableView_) self.tableView_->reloadData();
  });
}

// ---------------------------------------------------------------- construction

void HomeViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // The lists come from setDefaultLists if it was used, then from the shared ones, then from an
  // adapter over null. lists() dereferences lists_ without a check, so this chain has to end in an
  // object before anything else uses the lists, the data handler below included.
  lists_ = d::defaultLists() ? d::defaultLists() : sharedHomeStockLists();
  if (!lists_) lists_ = std::make_shared<HomeStockListsAdapter<HomeStockLists>>(nullptr);
  dataHandler_ = HomeDataHandler::create(lists_);
  dataHandler_->setDelegate(std::dynamic_pointer_cast<pushStocksDelegate>(shared_from_this()));
  setShowNav(true);
  setShowTabBar(true);
  showHomeHistoryStock_ = YRKAppContext::sharedInstance().showHomeLatest();
  bindNavigationPage(this);
  auto& centre = fnd::NotificationCenter::defaultCenter();
  auto self = shared_from_this();
  // Notifications of other threads are taken on the main one.
  auto onMain = [this](void (HomeViewController::*step)()) {
    return [this, step](const fnd::Notification&) {
      after(0, [step](HomeViewController& page) { (page.*step)(); });
    };
  };
  centre.addObserver(self, fnd::UIApplicationWillResignActiveNotification, nullptr, [this](const fnd::Notification&) {
    // The token doubles as a flag: while it is set, a second resign-active does not register a
    // second observer. A hidden page registers none, as its timers were already stopped on
    // disappearing.
    if (!isVisible() || becomeActiveToken_) return;
    becomeActiveToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        fnd::UIApplicationDidBecomeActiveNotification, nullptr, [this](const fnd::Notification&) {
          // The observer serves one return to the foreground and removes itself, so the next
          // resign-active can register afresh. Visibility is tested again because the page may
          // have been left meanwhile; the frames are laid out again in both cases.
          fnd::NotificationCenter::defaultCenter().removeObserver(becomeActiveToken_);
          becomeActiveToken_.reset();
          if (isVisible()) {
            startTimer();
            showBackToBankBtn();
            if (homeh_) homeh_->startTimer();
            if (stockHeaderView_) stockHeaderView_->showCarousel();
          }
          relayFrames();
        });
    stopBankTimer();
    if (homeh_) homeh_->endTimer();
    if (stockHeaderView_) stockHeaderView_->endCarousel();
  });
  centre.addObserver(self, kDLDataManagementDidConnectToMarketServer, nullptr,
                     onMain(&HomeViewController::connectServerSuccess));
  centre.addObserver(self, "YRKWelcomeViewDismissNotification", nullptr, onMain(&HomeViewController::welcomViewDismiss));
  centre.addObserver(self, "YRKAdvertisementView109DismissNotification", nullptr,
                     onMain(&HomeViewController::welcomViewDismiss));
  centre.addObserver(self, "SelfStockAsyncNotification", nullptr, [this](const fnd::Notification&) {
    after(0, [](HomeViewController& page) {
      page.sortHomeSelfStockArray();
      if (page.tableView_) page.tableView_->reloadData();
    });
  });
  centre.addObserver(self, "SelfStockAsyncStartNotification", nullptr, [this](const fnd::Notification&) {
    // While the self-stocks are being synchronised the current mode's refresh is stopped; the end
    // notification starts it again, but for a visible page only, since a hidden one starts its
    // timers in viewWillAppear.
    after(0, [](HomeViewController& page) { page.stopCurrentModeRefresh(); });
  });
  centre.addObserver(self, "SelfStockAsyncEndNotification", nullptr, [this](const fnd::Notification&) {
    after(0, [](HomeViewController& page) {
      if (!page.isVisible()) return;
      page.startCurrentModeTimers();
      page.restAnalysisPage();
    });
  });
  // A subscription made while the push connection was down never left the device: a new
  // connection subscribes again.
  centre.addObserver(self, "kWebSocketStartSucessNoitication", nullptr, [this](const fnd::Notification&) {
    after(0, [](HomeViewController& page) {
      // registHomeHotNotify returns at once while isRegisterHomeHot_ is set, so the old
      // registration has to be dropped first or no new subscription would go out.
      page.removeHomeHotNotify();
      page.registHomeHotNotify();
    });
  });
  centre.addObserver(self, "DLUserManagement_GetBrowserTokenSuccessNotification", nullptr,
                     [this](const fnd::Notification&) {
                       after(0, [](HomeViewController& page) {
                         // The version is put back to "0" before the subscription is renewed, so
                         // the new request already goes out with it. The removal below is needed
                         // for the same reason as after a reconnection.
                         YRKWebSocketModule::sharedInstance().setHomeHot_Ver("0");
                         page.removeHomeHotNotify();
                         page.registHomeHotNotify();
                       });
                     });
}

// Builds the views in an order that matters for stacking: the table first, the header inside it,
// then the strip above the page's top edge and the banner beneath the table. The slots start
// hidden and are shown by AdvertisementViewWillShow.
void HomeViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
  const gfx::Rect screen = d::screenBounds();
  const double w = screen.width();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w, tableFullHeight()});
  tableView_->setIdentifier("home-table");
  tableView_->setBackgroundColor(home::themeColor(20));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  tableView_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(tableView_);
  installRowLongPress();

  stockHeaderView_ = std::make_shared<HomeSectionHeadView>(
      gfx::Rect{0, 0, w, kHeaderHeight}, std::dynamic_pointer_cast<HomeSectionHeadViewDelegate>(shared_from_this()),
      0, lists_);
  // As a subview of the table the header would scroll away with the rows; placeHeader moves it
  // back on each scroll. The blank row of section 0 has the same height and keeps the first stock
  // from lying under it.
  tableView_->addSubview(stockHeaderView_);

  auto delegate = std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this());
  ad149View_ = AdvertisementView::viewWithFrame({0, -d::kStripHeight, w, d::kStripHeight},
                                                AdvertisementConfig::initWithPcode(149));
  ad149View_->setDelegate(delegate);
  ad149View_->setHidden(true);
  view()->addSubview(ad149View_);
  auto config103 = AdvertisementConfig::initWithPcode(103);
  config103->setDirection(2);
  ad103View_ = AdvertisementView::viewWithFrame(
      {0, screen.height() - 44 - YRKStockBaseViewController::kStatusBarHeight - 49 - 10, w, 10}, config103);
  ad103View_->setDelegate(delegate);
  ad103View_->setHidden(true);
  // The banner lies below the table, so it comes into view when the table is made shorter and is
  // covered again when the table grows back.
  view()->insertSubviewBelowSubview(ad103View_, tableView_.get());
  // The slot 114 row's view is made with the page: the table asks no cell of a row 0 high, and
  // the row has its height only once the slot shows.
  ad114Cell();

  setTitle(kTitle);
  if (auto label = customTitleLabel()) label->setFont(gfx::Font::systemFont(19));
  CNI::setSearchBtnItem(*this);
  if (const auto items = CNI::rightBarButtonItems(*this); !items.empty() && items.back()->customView())
    items.back()->customView()->setIdentifier("HomeSearchItem");
  CNI::setMsgEntryToLeft(*this);
  buildBankTitleView();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  UIScrollView_LoadingFunc::addPullToRefreshWithActionHandler(
      *tableView_,
      [weak] {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        if (!self) return;
        // The flag is set before the request, because the reply's endPullRefresh acts only while
        // it is set. The push reply normally ends the refresh; the 2 second step ends it when no
        // push comes, as in sort mode.
        self->isPullRefreshing_ = true;
        self->requestData();
        self->after(2, [](HomeViewController& page) { page.endPullRefresh(); });
      },
      2);
  UIScrollView_LoadingFunc::addAdverViewWithType(*tableView_, 1);
}

void HomeViewController::endPullRefresh() {
  // Called both by a push and by the time limit. Clearing the flag makes whichever comes second do
  // nothing, so the table's refresh view is ended once per pull.
  if (!isPullRefreshing_ || !tableView_) return;
  isPullRefreshing_ = false;
  UIScrollView_LoadingFunc::endRefresh(*tableView_);
}

// ---------------------------------------------------------------- life cycle

void HomeViewController::viewWillAppear(bool animated) {
  showMarquee();
  YRKStockBaseViewController::viewWillAppear(animated);
  // The setting may have been changed while another page was in front, so it is read again here,
  // before the row counts that depend on it are asked for by the reload.
  showHomeHistoryStock_ = YRKAppContext::sharedInstance().showHomeLatest();
  if (ad114View_) ad114View_->addExposureCount();
  // The arrays are brought up to date before the reload is queued and before the timers start,
  // since the registration reads the codes these calls rebuild.
  sortHomeSelfStockArray();
  rebuildHistory();
  reloadSoon();
  startCurrentModeTimers();
  // Done once per page object, on the first start of a version. The flag is set before the
  // request, so appearing again while the reply is pending does not send another. The reply then
  // rebuilds both arrays, as a plain appearance does.
  if (!listsRefreshedForVersion_ && isFirstStartOfVersion()) {
    listsRefreshedForVersion_ = true;
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    lists().refreshSelfAndHistoryStock([weak](int32_t, const fnd::Value&) {
      auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
      if (!self) return;
      self->sortHomeSelfStockArray();
      self->rebuildHistory();
      self->reloadSoon();
    });
  }
  if (stockHeaderView_) stockHeaderView_->showCarousel();
  if (homeh_) homeh_->startTimer();
  // The observer lives from appearing to disappearing. The test keeps a second viewWillAppear
  // without a disappearance in between from registering it twice.
  if (!popToRootToken_) {
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    popToRootToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        d::kWillPopToRoot, nullptr, [weak](const fnd::Notification&) {
          if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) self->handlePopToRoot();
        });
  }
}

void HomeViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  bindNavigationPage(this);
  // A page that appears with no opening screen on the window has missed its dismissal.
  if (!isShow_ && !openingScreenShown()) isShow_ = true;
  // The request waits 0.1 seconds so that the reload queued in viewWillAppear has run and the
  // table can report its visible rows.
  after(0.1, [](HomeViewController& page) { page.requestData(); });
  if (!firstAppearanceDone_) {
    // Set before the conditions are tested, so the introduction gets a single chance per page
    // object: if an opening screen or another introduction is up at that moment, this path does
    // not try again.
    firstAppearanceDone_ = true;
    if (isFirstStartOfVersion() && !YRKIntroduceWindow::isIntroduceWindowShow() && isShow_ && isVisible()) {
      std::weak_ptr<fnd::Object> weak = weak_from_this();
      YRKIntroduceWindow::startHomeViewIntroduce([weak] {
        auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
        if (self && self->tableView_) UIScrollView_LoadingFunc::fireLoadingAdverViewTimer(*self->tableView_);
      });
    }
  }
  showBackToBankBtn();
  // Data handed over by the installed function is shown before the subscription is made. A null
  // result is skipped here, because homeHotViewNotify treats null as an order to remove both
  // anchor views.
  if (const auto& takeFresh = d::hotHandOver())
    if (auto fresh = takeFresh()) homeHotViewNotify(fresh);
  registHomeHotNotify();
}

void HomeViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Undoes what viewWillAppear and viewDidAppear started. The stop depends on sortType_, so it
  // must run while sortType_ still has the value the timers were started under.
  stopCurrentModeRefresh();
  YRKPublicMsgManager::sharedInstance().closePublicMessageView(navigationController().get());
  stopBankTimer();
  removeHomeHotNotify();
  if (stockHeaderView_) stockHeaderView_->endCarousel();
  if (homeh_) homeh_->endTimer();
  if (popToRootToken_) fnd::NotificationCenter::defaultCenter().removeObserver(popToRootToken_);
  popToRootToken_.reset();
}

void HomeViewController::viewDidDisappear(bool animated) {
  YRKStockBaseViewController::viewDidDisappear(animated);
  restAnalysisPage();
  UIViewController_Util::setEnableSideGesture(*this, true);
  // The bar was closed in viewWillDisappear and comes back 0.2 seconds after the page has gone.
  // The step does not use the page, but it still runs only if the page is alive.
  after(d::kPublicBarReturnDelay, [](HomeViewController&) { YRKPublicMsgManager::sharedInstance().showPublicMsgView(); });
}

// Releases the views but keeps the lists, the timers and the sort state. From here on tableView_,
// stockHeaderView_ and the slot views may be null, which is why timer steps and reply handlers
// test them before use.
void HomeViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  d::takeBarAway(homeh_);
  ad103View_.reset();
  ad114View_.reset();
  ad149View_.reset();
  ad114Cell_.reset();
  stockHeaderView_.reset();
  tableView_.reset();
  bankTitleView_.reset();
  foldBackBankBtn_.reset();
  backToBankBtn_.reset();
  // The analysis page's timer is ended before its pointer is dropped, so it does not go on running
  // for a page this one no longer holds.
  if (horizenController_) horizenController_->endTimer();
  horizenController_.reset();
}

// ---------------------------------------------------------------- rotation

bool HomeViewController::canRotateToPushViewController() const {
  if (!isShow_ || !isVisible()) return false;
  if (YRKIntroduceWindow::isIntroduceWindowShow()) return false;
  auto side = SMSideMenuController::ofAppWindow();
  return !(side && side->isShowLeftView());
}

ui::InterfaceOrientationMask HomeViewController::supportedInterfaceOrientations() const {
  return canRotateToPushViewController() ? ui::InterfaceOrientationMask::AllButUpsideDown
                                         : ui::InterfaceOrientationMask::Portrait;
}

// The analysis page leaves the screen: no rows, no timer, under the table.
void HomeViewController::restAnalysisPage() {
  if (!horizenController_) return;
  horizenController_->cleanData();
  horizenController_->endTimer();
  // Asking for the view would load it, so the loaded test comes first and avoids building a view
  // just to push it to the back.
  if (horizenController_->isViewLoaded() && view()) view()->sendSubviewToBack(horizenController_->view().get());
}

void HomeViewController::willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double) {
  // The same target orientation can be announced more than once; remembering it in willRotateTo_
  // makes the repeated call do nothing.
  if (!isVisible() || to == willRotateTo_) return;
  willRotateTo_ = to;
  auto& app = ui::Application::sharedApplication();
  // The menu's frame was computed from the cell's place in the old orientation, so it is taken
  // away instead of being laid out again.
  if (auto window = view()->window())
    if (auto menu = window->viewWithTag(kMenuTag)) menu->removeFromSuperview();
  if (tableView_) UIScrollView_LoadingFunc::endShowAdver(*tableView_);
  YRKCommWebAlertView::removeLoadingAverALert();
  if (!d::isLandscape(to)) {
    app.setStatusBarHidden(false);
    restAnalysisPage();
    return;
  }
  if (!canRotateToPushViewController()) return;
  app.setStatusBarHidden(true);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
  // The analysis page is created at the first turn to landscape and kept for later ones;
  // restAnalysisPage empties it and puts it behind instead of destroying it.
  if (!horizenController_) {
    horizenController_ = CMViewController::create<YRKSelfStockAnalysisViewController>();
    horizenController_->setIsPortraitState(false);
    horizenController_->setAutoRefresh(false);
    const auto& sheet = horizenController_->view();
    sheet->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    view()->addSubview(sheet);
  }
  // The turn's steps come before the window turns: the sizes are the screen's.
  const gfx::Size screen = d::screenBounds().size;
  // Taking the larger side as the width gives the landscape size whichever way the screen reports
  // itself: 375 by 667 and 667 by 375 both give 667 by 375.
  horizenController_->view()->setFrame(
      {0, 0, std::max(screen.width, screen.height), std::min(screen.width, screen.height)});
  view()->bringSubviewToFront(horizenController_->view().get());
  horizenController_->cleanData();
  horizenController_->startTimer();
  UIViewController_Util::setEnableSideGesture(*this, false);
  if (auto left = SMSideMenuController::appLeftView()) left->setHidden(true);
}

void HomeViewController::didRotateFromInterfaceOrientation(ui::InterfaceOrientation) {
  const ui::InterfaceOrientation now = interfaceOrientation();
  if (!isVisible() || now == didRotateTo_) return;
  didRotateTo_ = now;
  if (!canRotateToPushViewController()) return;
  if (d::isLandscape(now)) {
    // The window has turned by now, so the frame guessed from the screen before the turn is
    // replaced by the page's real bounds.
    if (horizenController_) horizenController_->view()->setFrame(view()->bounds());
    stopCurrentModeRefresh();
    removeHomeHotNotify();
    return;
  }
  // Back in portrait the old registration is treated as gone: the flag is cleared so that the
  // timer may register too, if the registration on the next line finds no visible row and leaves
  // it false.
  isRegistingStocks_ = false;
  if (sortType_ == 0) registerVisibleStocks();
  startCurrentModeTimers();
  registHomeHotNotify();
  ui::Application::sharedApplication().setStatusBarHidden(false);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
  UIViewController_Util::setEnableSideGesture(*this, true);
  // The left view was hidden in willRotateToInterfaceOrientation and is shown again 0.3 seconds
  // after the turn, so it does not appear while the page is settling.
  after(d::kLeftViewReturnDelay, [](HomeViewController&) {
    if (auto left = SMSideMenuController::appLeftView()) left->setHidden(false);
  });
}

void HomeViewController::handlePopToRoot() {
  // Going back to the root page from landscape turns the screen to portrait; in portrait nothing
  // is done.
  if (d::isLandscape(interfaceOrientation())) ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
}

void HomeViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!tableView_) return;
  tableView_->setBackgroundColor(home::themeColor(20));
  // The cells take their theme colours when they are handed out, so a reload is enough to recolour
  // the rows.
  tableView_->reloadData();
}

void HomeViewController::vcStatusBarFrameChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcStatusBarFrameChange(notification);
  relayFrames();
}

void HomeViewController::refreshData(const fnd::Value& data) {
  // Reacts to a second tap on the tab already selected. A table at its top, or pulled past it, is
  // left alone. Otherwise the request waits half a second for the scroll animation, because the
  // registration is built from the rows visible at that time.
  if (data["key"].stringValue() != "commonTabBarCtrlDidReSelectedCurrentIndex:" || !tableView_) return;
  if (tableView_->contentOffset().y <= 0) return;
  tableView_->setContentOffset({0, 0}, true);
  after(0.5, [](HomeViewController& page) { page.requestData(); });
}

void HomeViewController::handleSearchBtnPressed(const Sender& sender) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(d::kSearchOperation);
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleSearchBtnPressed(sender);
}

void HomeViewController::handleRefreshBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  // A tap within a third of the refresh interval after the last registration is ignored. The
  // division is on integers: an interval of 5 gives 1 second, and 2 gives 0, which lets each tap
  // through. lastRefreshDate_ is set by requestData in push mode only.
  const int64_t third = YRKAppContext::sharedInstance().refreshRateForHomeList() / 3;
  if (fnd::Clock::monotonic() - lastRefreshDate_ < double(third)) return;
  requestData();
}

bool HomeViewController::openingScreenShown() {
  auto window = view() ? view()->window() : nullptr;
  // Without a window it cannot be told whether an opening screen is up, so the answer is yes, and
  // viewDidAppear leaves isShow_ as it was.
  if (!window) return true;
  for (const auto& v : window->subviews()) {
    if (v->isHidden()) continue;
    if (v->tag() == kOpeningScreenTag || v->className() == "YRKWelcomeView" || v->className() == "YRKOpenAppAdView")
      return true;
  }
  return false;
}

void HomeViewController::welcomViewDismiss() {
  after(0.5, [](HomeViewController& page) {
    // isShow_ has to be set before registHomeHotNotify, which refuses to subscribe while it is
    // false. That is done for a hidden page too; the coach mark is left to a visible one.
    page.isShow_ = true;
    page.registHomeHotNotify();
    if (!page.isVisible()) {
      if (page.tableView_) UIScrollView_LoadingFunc::fireLoadingAdverViewTimer(*page.tableView_);
      return;
    }
    page.showHomeCoachMark();
  });
}

void HomeViewController::showHomeCoachMark() {
  auto& defaults = fnd::UserDefaults::standard();
  const int64_t count = defaults.integerForKey(kHomeCenterKey);
  // The count is 0 on the first call, so the swipe guide can come up on the second call alone: 0
  // is stored as 1, then 1 matches and is stored as 2, and later counts no longer match. The
  // centre introduction below is requested on each call.
  if (count == 1 && YRKIntroduceWindow::maskShouldShowWithType(YRKIntroduceWindow::kHomeSwipeGuide))
    YRKIntroduceWindow::startHomeViewIntroduce();
  defaults.setInteger(count + 1, kHomeCenterKey);
  defaults.synchronize();
  YRKIntroduceWindow::startHomeCenterIntroduce([] {
    if (auto side = SMSideMenuController::ofAppWindow()) side->showLeftController(true);
  });
}

void HomeViewController::connectServerSuccess() {
  if (!isVisible()) return;
  requestData();
  // The registration goes out first and the totals follow 0.3 seconds later; in push mode
  // refreshTotalStockData may still refuse if the last totals are under 50 seconds old.
  after(0.3, [](HomeViewController& page) { page.refreshTotalStockData(); });
}

// ---------------------------------------------------------------- lists

void HomeViewController::sortHomeSelfStockArray() {
  std::lock_guard guard(lock_);
  if (sortType_ == 0) {
    inSortState_ = false;
    selfStockArray_ = lists().selfStockItemArray();
  } else if (auto field = sortFieldOf(sortType_)) {
    selfStockArray_ = sortStockListArrayWithFeildType(lists().selfStockItemArray(), field->first, field->second);
  }
  // registerVisibleStocks uses row numbers as indexes into this list, so it is refilled whenever
  // the row order may have changed. Null items and empty codes are left out.
  selfStockCodeArray_.clear();
  for (const auto& item : selfStockArray_)
    if (item && !item->code().empty()) selfStockCodeArray_.push_back(item->code());
}

void HomeViewController::rebuildHistory() {
  historyStockArray_ = lists().homeHistoryStockItemArray();
  // resize is called only when the list is longer than 5; on a shorter one it would append null
  // items that then count as rows.
  if (historyStockArray_.size() > d::kHistoryShown) historyStockArray_.resize(d::kHistoryShown);
}

// ---------------------------------------------------------------- pushes and refreshes

void HomeViewController::registerCodes(const std::vector<std::string>& codes, bool aroundRows) {
  registeredCodes_ = codes;
  dataHandler_->registerPushStocks(codes);
  // With aroundRows false the flag is left alone, so after a registration of the two index codes
  // alone the timer keeps trying until real rows are visible.
  if (aroundRows) isRegistingStocks_ = true;
}

// Registers the codes around the visible rows. Self-stocks and browsed stocks are treated as one
// run of positions, the first n being self-stocks. With 20 self-stocks and rows 4 to 11 visible, f
// is 4, m is 8 and g is 12, so the codes at 2 to 12 are registered: two rows before the first
// visible one and one after the last.
void HomeViewController::registerVisibleStocks() {
  std::vector<ui::IndexPath> visible;
  if (tableView_) {
    for (const auto& ip : tableView_->indexPathsForVisibleRows())
      if (ip.section == 1 || ip.section == 3) visible.push_back(ip);
  }
  const int64_t n = int64_t(selfStockCodeArray_.size());
  std::vector<std::string> history;
  for (const auto& item : lists().homeHistoryStockItemArray())
    if (item && !item->code().empty()) history.push_back(item->code());
  const int64_t c = int64_t(history.size());
  // Until the first push arrives, the rows the table reports are replaced by an estimate of a
  // screenful. With 4 self-stocks, 5 browsed ones and room for 12, that is self rows 0 to 3 and
  // browsed rows 0 to 4. didGotPushStocks clears the flag.
  if (isStartRefreshStocks_) {
    visible.clear();
    const int64_t k = stockCountInOneScreen(tableView_ ? tableView_->bounds().height() : 0, rowHeight());
    for (int64_t r = 0; r < std::min(n, k); ++r) visible.push_back({1, r});
    if (n < k && c >= 1)
      for (int64_t r = 0; r < std::min(k - n, c); ++r) visible.push_back({3, r});
  }
  if (visible.empty()) {
    registerCodes({d::kSZZZ, d::kCYBZ}, false);
    return;
  }
  const int64_t f = visible.front().row;
  const int64_t m = int64_t(visible.size());
  const int64_t g = f + m;
  std::vector<std::string> codes;
  if (f - 2 < n) {
    const int64_t s = f < 2 ? 0 : f - 2;
    for (int64_t i = s; i < std::min(g + 1, n); ++i) codes.push_back(selfStockCodeArray_[size_t(i)]);
  }
  // Browsed codes join once the window reaches the end of the self-stocks. With n 6, c 3 and 9
  // rows visible from row 0, g is 9, s2 is 0 and e2 is min(10 - 6, 3), so all three are added.
  if (c >= 1 && showHomeHistoryStock_ && g >= n && g >= 1) {
    const int64_t s2 = std::max<int64_t>(f - 2 - n, 0);
    const int64_t e2 = std::min(g + 1 - n, c);
    // e2 is already limited to c, so the case turns on s2: a window that starts past the end of
    // the history registers the whole history instead of an empty range.
    if (s2 < c && e2 - 1 < c) {
      for (int64_t i = s2; i < e2; ++i) codes.push_back(history[size_t(i)]);
    } else {
      codes.insert(codes.end(), history.begin(), history.end());
    }
  }
  codes.push_back(d::kSZZZ);
  codes.push_back(d::kCYBZ);
  registerCodes(codes, true);
}

// The one entry for a refresh in either mode. In sort mode the timer function fetches at once if
// it has to create the timer, and otherwise only moves its next tick; in push mode the visible
// rows are registered again.
void HomeViewController::requestData() {
  if (sortType_ != 0) {
    startTotalRefreshTimer();
    return;
  }
  registerVisibleStocks();
  lastRefreshDate_ = fnd::Clock::monotonic();
}

void HomeViewController::refreshTotalStockData() {
  const double now = fnd::Clock::monotonic();
  // In push mode totals are fetched at most once in 50 seconds, since pushes keep the rows fresh
  // in between. The cast drops fractions: 49.9 seconds count as 49 and are refused, 50.0 pass. A
  // lastDate_ of 0 means nothing was fetched yet. Sort mode has no pushes to rely on and is not
  // limited.
  if (sortType_ == 0 && lastDate_ > 0 && int64_t(now - lastDate_) < 50) return;
  lastDate_ = now;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // The three replies may come after the page has gone, so each goes through this weak lookup and
  // does nothing when it yields null.
  auto page = [weak] { return std::static_pointer_cast<HomeViewController>(weak.lock()); };
  dataHandler_->requestHomeHeaderIndexWithCallBack([page](const std::shared_ptr<MRDPackageData2955>& reply) {
    if (auto self = page(); self && self->stockHeaderView_) self->stockHeaderView_->refreshHeaderViewDataWithArray(reply->rows());
  });
  lists().requestSelfStockWithCallBack([page](int32_t, const fnd::Value&) {
    if (auto self = page()) {
      self->sortHomeSelfStockArray();
      if (self->tableView_) self->tableView_->reloadData();
    }
  });
  if (!YRKAppContext::sharedInstance().showHomeLatest()) return;
  std::vector<std::string> codes;
  for (const auto& item : historyStockArray_)
    if (item && codes.size() < d::kHistoryShown) codes.push_back(item->code());
  dataHandler_->requestCommon2955WithCodeList(codes, [page](const std::shared_ptr<MRDPackageData2955>& reply) {
    auto self = page();
    if (!self) return;
    auto& lists = self->lists();
    const auto history = lists.historyStockItemArray();
    const auto rows = reply->rows();
    // The history may have changed while the request was on its way, so a row replaces the stored
    // item only if the same index still holds the same code. A row that no longer matches is
    // dropped.
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] && i < history.size() && history[i] && history[i]->code() == rows[i]->code())
        lists.replaceHistoryStockArrayAtIndexWithObject(int64_t(i), rows[i]);
    self->rebuildHistory();
    if (self->tableView_) self->tableView_->reloadData();
  });
}

void HomeViewController::didGotPushStocks(const std::map<std::string, std::shared_ptr<ProductListItem>>& stocks) {
  endPullRefresh();
  // A push has arrived, so from now on registrations follow the rows the table really shows, and
  // the flag below keeps the timer from registering again. The header is fed directly from the
  // pushed stocks, the rows through the lists.
  isStartRefreshStocks_ = false;
  isRegistingStocks_ = true;
  sortHomeSelfStockArray();
  rebuildHistory();
  if (stockHeaderView_) stockHeaderView_->refreshHeaderViewDataWithData(stocks);
  reloadSoon();
}

// ---------------------------------------------------------------- timers

void HomeViewController::startTimer() {
  // The interval is at least 1 second even if the setting is 0 or negative. A live timer with the
  // same interval is resumed; if the setting has changed, the old one is invalidated and a new one
  // is made, since the existing one keeps its interval.
  const double interval = double(std::max<int64_t>(YRKAppContext::sharedInstance().refreshRateForHomeList(), 1));
  if (timer_ && timer_->isValid() && timer_->timeInterval() == interval) {
    NSTimer_Util::util_resume(*timer_);
    return;
  }
  if (timer_) timer_->invalidate();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  timer_ = fnd::Timer::scheduledTimer(interval, true, [weak](fnd::Timer&) {
    auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
    // The tick registers only when no registration around rows is in force, so it acts as a retry
    // after stopRefresh or after an attempt that found no visible row.
    if (self && !self->isRegistingStocks_) self->registerVisibleStocks();
  });
}

void HomeViewController::stopTimer() {
  // The timer is suspended, not invalidated, so that startTimer can resume the same one.
  if (timer_) NSTimer_Util::util_suspend(*timer_);
}

void HomeViewController::stopRefresh() {
  stopTimer();
  dataHandler_->unRegisterPushStocks();
  registeredCodes_.clear();
  // Once the registration is withdrawn the flag must drop too, or the resumed timer would take the
  // rows as still registered and skip them.
  isRegistingStocks_ = false;
}

void HomeViewController::startRefreshTotalDataTimer() {
  if (refreshTotalDataTimer_ && refreshTotalDataTimer_->isValid()) {
    NSTimer_Util::util_resume(*refreshTotalDataTimer_);
    return;
  }
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  refreshTotalDataTimer_ = fnd::Timer::scheduledTimer(kTotalRefreshSeconds, true, [weak](fnd::Timer&) {
    if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) self->refreshTotalStockData();
  });
  NSTimer_Util::util_nextFire(*refreshTotalDataTimer_);
  // The first totals are asked for here instead of after a full period. Coming back to the page
  // makes a new timer and calls this again, but the 50 second limit in refreshTotalStockData drops
  // it after a short absence.
  refreshTotalStockData();
}

void HomeViewController::stopRefreshTotalDataTimer() {
  if (refreshTotalDataTimer_) refreshTotalDataTimer_->invalidate();
  refreshTotalDataTimer_.reset();
}

void HomeViewController::startTotalRefreshTimer() {
  // The immediate fetch belongs to the creation of the timer. Calling this again while it runs,
  // for instance after a scroll gesture that left it alive, only sets the next tick and sends
  // nothing.
  if (!sortTimer_ || !sortTimer_->isValid()) {
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    sortTimer_ = fnd::Timer::scheduledTimer(kSortRefreshSeconds, true, [weak](fnd::Timer&) {
      if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) self->refreshTotalStockData();
    });
    refreshTotalStockData();
  }
  NSTimer_Util::util_nextFire(*sortTimer_);
}

void HomeViewController::endTotalRefreshTimer() {
  if (sortTimer_) sortTimer_->invalidate();
  sortTimer_.reset();
}

// Picks the timers by sortType_: one sort timer, or the push retry timer together with the totals
// timer. stopCurrentModeRefresh makes the same choice for stopping.
void HomeViewController::startCurrentModeTimers() {
  if (sortType_ != 0) {
    startTotalRefreshTimer();
  } else {
    startTimer();
    startRefreshTotalDataTimer();
  }
}

void HomeViewController::stopCurrentModeRefresh() {
  if (sortType_ != 0) {
    endTotalRefreshTimer();
  } else {
    // The totals timer is invalidated while the push timer is only suspended, so the next start
    // creates the first anew and resumes the second.
    stopRefreshTotalDataTimer();
    stopRefresh();
  }
}

// ---------------------------------------------------------------- sort bar and column switch

void HomeViewController::homeBarViewHomeBarType(CMHomeBarView&, int32_t type) {
  // Set to true first for any type; sortHomeSelfStockArray puts it back to false when the type is
  // 0. While it is true, long presses are refused and the pin marks are hidden.
  inSortState_ = true;
  sortType_ = type;
  sortHomeSelfStockArray();
  if (tableView_) tableView_->reloadData();
  if (type != 0) {
    startTotalRefreshTimer();
  } else {
    endTotalRefreshTimer();
    // The reload has just changed which rows are on screen, so the registration waits 0.2 seconds
    // for the table to settle before asking for the visible ones.
    after(0.2, [](HomeViewController& page) { page.registerVisibleStocks(); });
  }
}

void HomeViewController::homeSectionHeaderViewSelectWithType(int32_t) {
  auto nav = navigationController();
  if (!nav) return;
  nav->pushViewController(CMViewController::create<YRKSelfStockAnalysisViewController>(), true);
}

void HomeViewController::scrollDelayCellClick(ScrollDelayCell&) {
  categoryType_ = (categoryType_ + 1) % 2;
  if (categoryType_ == 1) {
    ui::ToastCenter::shared().show("当前切换为“成交量”");
    if (stockHeaderView_) stockHeaderView_->setHeaderBarViewShow(true);
    // The sorted column is swapped together with the shown one and the direction is kept: 3
    // becomes 5 and 4 becomes 6, and the other branch turns them back. Types 0, 1 and 2 do not
    // depend on this column and stay.
    if (sortType_ == 3) sortType_ = 5;
    if (sortType_ == 4) sortType_ = 6;
  } else {
    ui::ToastCenter::shared().show("当前切换为“涨跌幅”");
    if (stockHeaderView_) stockHeaderView_->setHeaderBarViewShow(false);
    if (sortType_ == 5) sortType_ = 3;
    if (sortType_ == 6) sortType_ = 4;
  }
  sortHomeSelfStockArray();
  if (tableView_) tableView_->reloadData();
}

// ---------------------------------------------------------------- table

int64_t HomeViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  switch (section) {
    case 0: return 1;
    case 1: return selfStockArray_.empty() ? 1 : int64_t(selfStockArray_.size());
    case 2: return !historyStockArray_.empty() && showHomeHistoryStock_ ? 1 : 0;
    case 3: return showHomeHistoryStock_ ? int64_t(std::min(historyStockArray_.size(), d::kHistoryShown)) : 0;
    case 4: return 1;
    default: return 0;
  }
}

std::optional<double> HomeViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const bool large = isLargeDevice();
  switch (ip.section) {
    case 0: return kHeaderHeight;
    case 1:
      if (selfStockArray_.empty() && historyStockArray_.empty() && ad114Show_) return large ? 71 : 64;
      // The last self-stock row is 5 points lower than the others: with three rows, rows 0 and 1
      // get 49 and row 2 gets 44. Raising the size to at least 1 gives the empty-list row the
      // lower height as well.
      if (ip.row + 1 >= int64_t(std::max<size_t>(selfStockArray_.size(), 1))) return large ? 51 : 44;
      return large ? 56 : 49;
    case 2: return large ? 35 : 32;
    case 3: return large ? 56 : 49;
    case 4: return ad114Show_ ? ad114Height_ : 0;
    default: return 0;
  }
}

ui::TableViewCellPtr HomeViewController::emptyListCell() {
  auto cell = tableView_->dequeueReusableCellWithIdentifier("defaultstockcell");
  // A reused cell already has its button and tap handler, so it is returned as it is; building on
  // would stack a second button on it.
  if (cell) return cell;
  cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "defaultstockcell");
  cell->setBackgroundColor(gfx::Color::clear());
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({0, 0, d::screenBounds().width(), 58});
  button->setIdentifier("home-empty-add");
  button->setImage(home::image("addSelfStock.png"));
  button->setTitle(kEmptyText);
  button->titleLabel()->setFont(gfx::Font::systemFont(17));
  button->setTitleColor(gfx::Color::fromRGB(81, 85, 93));
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  button->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock())) {
          // The page is bound as the current navigation page before the search opens, as
          // handleSearchBtnPressed does for the bar button.
          self->bindNavigationPage(self.get());
          self->handleNewSearchBtnPressed(nullptr);
        }
      },
      ui::ControlEvents::TouchUpInside);
  cell->contentView()->addSubview(button);
  return cell;
}

// The title row is built once and found again through tags: 101 label, 102 icon, 103 button text,
// 104 button, 110 lines. Everything that depends on the theme is set below the building part, so a
// reused cell takes the current colours.
ui::TableViewCellPtr HomeViewController::historyHeaderCell() {
  constexpr const char* kId = "historystockheaderidentifier";
  const bool large = isLargeDevice();
  const bool medium = SystemInfoFunc::deviceName() == "iPhone7,2";
  const double down = large ? 2.5 : 0;
  const double w = d::screenBounds().width();
  auto cell = tableView_->dequeueReusableCellWithIdentifier(kId);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kId);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    auto& content = *cell->contentView();
    auto label = std::make_shared<ui::Label>(gfx::Rect{10, 2 + down, 60, 30});
    label->setText(kHistoryTitle);
    label->setTag(101);
    label->setFont(gfx::Font::systemFont(large ? 15 : medium ? 14 : 13));
    label->setTextColor(gfx::Color::fromHex("4f5e74", gfx::Color::black()));
    content.addSubview(label);
    // On a 320 point wide screen the smaller button sits at x 250 with width 60, so the lines
    // below run from 0 to 10, from 70 to 250 and onward from 310, leaving gaps for the label and
    // the button.
    const gfx::Rect buttonFrame = large ? gfx::Rect{w - 85, 6, 75, 28} : gfx::Rect{w - 70, 6, 60, 23};
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame(buttonFrame);
    button->setIdentifier("home-history-more");
    button->setTag(104);
    const double icon = large ? 17 : 15;
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{8, (buttonFrame.height() - icon) / 2, icon, icon});
    image->setTag(102);
    image->setUserInteractionEnabled(false);
    button->addSubview(image);
    auto title = std::make_shared<ui::Label>(gfx::Rect{buttonFrame.width() / 2 - 5, 0, 30, buttonFrame.height()});
    title->setTag(103);
    title->setText("更多");
    title->setFont(gfx::Font::systemFont(large ? 14 : medium ? 12 : 11));
    title->setUserInteractionEnabled(false);
    button->addSubview(title);
    button->layer()->setCornerRadius(5);
    button->layer()->setBorderWidth(1);
    button->setBackgroundImage(UIImage_Util::imageWithColor(gfx::Color::fromHex("2e3137", gfx::Color::black())),
                               ui::ControlState::Highlighted);
    button->addTarget(
        [](ui::Control&, const ui::Event*) {
          auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKHistoryStockViewController");
          auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
          if (page && nav) nav->pushViewController(page, true);
        },
        ui::ControlEvents::TouchUpInside);
    content.addSubview(button);
    const double y = 16 + down;
    auto line = [&](double x, double width) {
      auto v = std::make_shared<ui::ImageView>(gfx::Rect{x, y, width, 0.5});
      v->setTag(110);
      content.addSubview(v);
    };
    line(0, 10);
    line(70, buttonFrame.x() - 70);
    line(buttonFrame.maxX(), 18);
  }
  // Colours every time the cell is shown.
  const gfx::Color lineColor = home::themeColor(301);
  const gfx::Color text = home::themeColor(384);
  // The static casts here do no check at run time. Tags 101 and 103 must stay on labels and 102 on
  // an image view, or the cast object would be used as the wrong type.
  for (const auto& v : cell->contentView()->subviews()) {
    if (v->tag() == 110) v->setBackgroundColor(lineColor);
    if (v->tag() == 101) std::static_pointer_cast<ui::Label>(v)->setTextColor(text);
    if (v->tag() == 104) {
      v->setBackgroundColor(home::themeColor(20));
      v->layer()->setBorderColor(lineColor);
      for (const auto& part : v->subviews()) {
        if (part->tag() == 102) std::static_pointer_cast<ui::ImageView>(part)->setImage(home::tinted("more_home.png", text));
        if (part->tag() == 103) std::static_pointer_cast<ui::Label>(part)->setTextColor(text);
      }
    }
  }
  return cell;
}

// This cell is kept in a member instead of the table's reuse pool, so the slot's view and its
// loaded content survive reloads. After a memory warning has cleared the members, the next call
// builds both again.
ui::TableViewCellPtr HomeViewController::ad114Cell() {
  if (ad114Cell_) return ad114Cell_;
  ad114Cell_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "ad114identifier");
  ad114Cell_->setBackgroundColor(gfx::Color::clear());
  ad114Cell_->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ad114Cell_->setClipsToBounds(true);
  ad114View_ = AdvertisementView::viewWithFrame({0, 0, d::screenBounds().width(), 54},
                                                AdvertisementConfig::initWithPcode(114));
  ad114View_->setDelegate(std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this()));
  ad114Cell_->contentView()->addSubview(ad114View_);
  return ad114Cell_;
}

ui::TableViewCellPtr HomeViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  ui::TableViewCellPtr cell;
  if (ip.section == 0) {
    cell = table.dequeueReusableCellWithIdentifier("blankcellindentifier");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "blankcellindentifier");
      cell->setBackgroundColor(gfx::Color::clear());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    return cell;
  }
  // This must come before the general row code: the section reports one row though the array is
  // empty, and an index into it would be out of range.
  if (ip.section == 1 && selfStockArray_.empty()) return emptyListCell();
  if (ip.section == 2) return historyHeaderCell();
  if (ip.section == 4) return ad114Cell();
  if (ip.section == 1 || ip.section == 3) {
    const auto& list = ip.section == 1 ? selfStockArray_ : historyStockArray_;
    if (ip.row >= 0 && size_t(ip.row) < list.size()) {
      const auto& item = list[size_t(ip.row)];
      const std::string code = item ? item->code() : std::string();
      const std::string identifier = lists().assertIsHistoryStockWith(code) ? "HistoryCell" : "SelfCell";
      auto row = std::dynamic_pointer_cast<HomeMatrixCellView>(table.dequeueReusableCellWithIdentifier(identifier));
      if (!row) row = std::make_shared<HomeMatrixCellView>(ui::TableViewCellStyle::Default, identifier);
      row->setDelegate(std::dynamic_pointer_cast<ScrollDelayCellDelegate>(shared_from_this()));
      const size_t last = ip.section == 1 ? lists().selfStockCodeArray().size()
                                          : std::min(historyStockArray_.size(), d::kHistoryShown);
      // The separator is hidden on the last row of its section. For self-stocks the size is taken
      // from the lists' codes, for browsed ones from the shown rows, so with 5 of them it is row
      // 4.
      row->separator()->setHidden(size_t(ip.row) + 1 == last);
      UITableViewCell_HomeTableViewCell::setCode(*row, code);
      row->setCategoryType(categoryType_);
      row->setData(item);
      // In sort mode the pinned stocks no longer stand at the head, so the mark is left off there.
      row->showTopStock(lists().assertIsTopSelfStockWith(code) && !inSortState_);
      row->showRemindTag(showsLongPressHint(code));
      return row;
    }
  }
  // Reached when the row is past the end of its array, which a table laid out before a reload can
  // still ask for; it gets a plain cell instead of a read out of range.
  cell = table.dequeueReusableCellWithIdentifier("customidentifier");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "customidentifier");
    cell->setBackgroundColor(gfx::Color::clear());
  }
  return cell;
}

void HomeViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  // The header, title and advertisement rows do not open anything, nor does the empty-list row,
  // which has its own button.
  if (!((ip.section == 1 && !selfStockArray_.empty()) || ip.section == 3)) return;
  // The list is copied, so opening the next page works on a fixed set of rows even if the page's
  // arrays are replaced meanwhile.
  const auto list = ip.section == 1 ? selfStockArray_ : historyStockArray_;
  if (ip.row < 0 || size_t(ip.row) >= list.size() || !list[size_t(ip.row)]) return;
  if (auto container = YRKTrendManager::trendForMinuteFrom(0))
    container->resetWithStockListCurrentCode(list, list[size_t(ip.row)]->code());
}

void HomeViewController::placeHeader() {
  if (!tableView_ || !stockHeaderView_) return;
  // Following the content offset cancels the scrolling: at offset 120 the header moves to y 120
  // and so stays at the visible top. When the table is pulled down to -40 it stays at 0 and goes
  // down with the content.
  const double y = std::max(0.0, tableView_->contentOffset().y);
  gfx::Rect frame = stockHeaderView_->frame();
  frame.origin.y = y;
  stockHeaderView_->setFrame(frame);
  // Cells added while scrolling may be placed above the header in the table's subviews, so it is
  // brought to the front each time.
  tableView_->bringSubviewToFront(stockHeaderView_.get());
}

// After a row's deletion. The text strip sits above the table, so a table pulled past its top
// keeps the header at its top edge, with the strip showing moved back to the page's top.
void HomeViewController::placeHeaderAfterRowDelete() {
  if (tableView_ && tableView_->contentOffset().y < 0 && ad149View_ && !ad149View_->isHidden())
    ad149View_->setFrame({0, 0, d::screenBounds().width(), d::kStripHeight});
  placeHeader();
}

void HomeViewController::scrollViewDidScroll(ui::ScrollView& scroll) {
  if (auto window = view()->window()) {
    if (auto menu = window->viewWithTag(kMenuTag)) {
      // The menu belongs to a row that is now moving, so scrolling closes it. The row's selection
      // is cleared with it, since it marked the row the menu was for.
      if (auto selected = tableView_->indexPathForSelectedRow()) tableView_->deselectRowAtIndexPath(*selected, false);
      menu->removeFromSuperview();
    }
  }
  UIScrollView_LoadingFunc::loadingScrollViewDidScroll(scroll);
  placeHeader();
}

// Refreshes pause while the finger moves the table: the sort timer is ended, or the handler stops
// passing pushes on, so that reloads do not disturb the scrolling. scrollViewDidEndDecelerating
// resumes whichever applies.
void HomeViewController::scrollViewWillBeginDragging(ui::ScrollView&) {
  if (sortType_ != 0)
    endTotalRefreshTimer();
  else
    dataHandler_->removePushReceiveDataNotify();
}

void HomeViewController::scrollViewWillEndDragging(ui::ScrollView& scroll, gfx::Point velocity, gfx::Point* target) {
  UIScrollView_LoadingFunc::loadingScrollViewWillEndDragging(scroll, velocity, target);
}

void HomeViewController::scrollViewDidEndDragging(ui::ScrollView& scroll, bool willDecelerate) {
  UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(scroll);
  if (willDecelerate) return;
  // Without deceleration the table does not report its end, so the resuming step is called
  // directly; with deceleration it comes by itself later.
  scrollViewDidEndDecelerating(scroll);
}

void HomeViewController::scrollViewDidEndDecelerating(ui::ScrollView&) {
  if (sortType_ != 0)
    startTotalRefreshTimer();
  else
    after(0.1, [](HomeViewController& page) { page.registerVisibleStocks(); });
}

// ---------------------------------------------------------------- advertisement slots

double HomeViewController::banner103Height() const {
  if (!ad103View_ || !ad103View_->config() || !ad103View_->config()->isAdvertismentViewShow()) return 0;
  const gfx::Size pic = ad103View_->config()->advertimentFirstPicSize();
  // The picture is scaled to the screen's width with its proportions kept: 640 by 100 on a 320
  // point screen gives 50. A slot that is not shown, or a picture without a width, takes no room,
  // and the test also avoids dividing by zero.
  return pic.width > 0 ? pic.height * d::screenBounds().width() / pic.width : 0;
}

// Shares the page's height between strip, table and banner. With a full height of 500, a strip of
// 30 and a banner of 50, the table gets y 30 and height 420, and the banner follows at 450. The
// smaller screen side serves as the width, so the result is the portrait layout in either
// orientation.
void HomeViewController::relayFrames() {
  if (!tableView_) return;
  const double full = tableFullHeight();
  const bool strip = ad149View_ && !ad149View_->isHidden();
  const bool banner = ad103View_ && !ad103View_->isHidden();
  const double h = banner ? ad103View_->frame().height() : 0;
  const double top = strip ? d::kStripHeight : 0;
  const gfx::Size screen = d::screenBounds().size;
  // The strip is put back at the page's top only while the table is pulled past its own top.
  if (strip && tableView_->contentOffset().y < 0)
    ad149View_->setFrame({0, 0, std::min(screen.width, screen.height), d::kStripHeight});
  tableView_->setFrame({0, top, std::min(screen.width, screen.height), full - top - h});
  if (banner) ad103View_->setFrame({0, tableView_->frame().maxY(), view()->bounds().width(), h});
}

// The slot is told apart by its code. A missing configuration gives 0, which matches no branch, so
// config can be used without a check inside them.
void HomeViewController::AdvertisementViewWillShow(AdvertisementView& v) {
  const double full = tableFullHeight();
  const double w = d::screenBounds().width();
  auto config = v.config();
  const uint64_t pcode = config ? config->pcode() : 0;
  if (pcode == 149) {
    const double banner = banner103Height();
    v.setHidden(false);
    ui::View::animate(0.5, [this, w, full, banner] {
      ad149View_->setFrame({0, 0, w, d::kStripHeight});
      // The table moves down by the strip's 30 points and loses the same height, plus the
      // banner's, so its lower edge stays where it was.
      tableView_->setFrame({0, d::kStripHeight, w, full - d::kStripHeight - banner});
    });
  } else if (pcode == 103) {
    const double h = banner103Height();
    // The banner is put in its final place at the bottom before the animation; it lies under the
    // table, and the shrinking table uncovers it.
    v.setFrame({0, full - h, view()->bounds().width(), h});
    v.setHidden(false);
    const bool strip = ad149View_ && ad149View_->config() && ad149View_->config()->isAdvertismentViewShow();
    ui::View::animate(0.5, [this, full, h, strip] {
      gfx::Rect f = tableView_->frame();
      // Only the height changes here; the top is left as it is, because a visible strip has
      // already moved it down by 30 points.
      f.size.height = full - h - (strip ? d::kStripHeight : 0);
      tableView_->setFrame(f);
    });
  } else if (pcode == 114) {
    ad114Show_ = true;
    const gfx::Size pic = config->advertimentFirstPicSize();
    const gfx::Size s = d::screenBounds().size;
    // Same scaling as for the banner, but on the smaller screen side, so a turn to landscape does
    // not enlarge the row. The height is stored because heightForRowAtIndexPath reads it at the
    // reload queued below.
    ad114Height_ = config->isAdvertismentViewShow() && pic.width > 0 ? pic.height * std::min(s.width, s.height) / pic.width
                                                                      : 0;
    v.setFrame({0, 0, s.width, ad114Height_});
    reloadSoon();
  }
}

void HomeViewController::AdvertisementViewWillHide(AdvertisementView& v) {
  auto config = v.config();
  const uint64_t pcode = config ? config->pcode() : 0;
  const double full = tableFullHeight();
  const double w = d::screenBounds().width();
  if (pcode == 149) {
    v.setHidden(true);
    const double banner = banner103Height();
    ui::View::animate(0.5, [this, w, full, banner] {
      ad149View_->setFrame({0, -d::kStripHeight, w, d::kStripHeight});
      tableView_->setFrame({0, 0, w, full - banner});
    });
  } else if (pcode == 103) {
    const bool strip = ad149View_ && ad149View_->config() && ad149View_->config()->isAdvertismentViewShow();
    ui::View::animate(0.2, [this, full, strip] {
      gfx::Rect f = tableView_->frame();
      // The table grows back over the banner, which lies beneath it; the room of a strip still
      // showing is kept free.
      f.size.height = full - (strip ? d::kStripHeight : 0);
      tableView_->setFrame(f);
    });
  } else if (pcode == 114) {
    ad114Show_ = false;
    // Both values are cleared before the reload, so the row in section 4 folds to 0 and the
    // empty-list row goes back to its usual height.
    ad114Height_ = 0;
    reloadSoon();
  }
}

// Fills in the item for the text type of slot 149 and answers true; with false nothing was added
// to the item. The index is checked against the data, and an entry of another kind gives an empty
// text.
bool HomeViewController::AdvertisementViewViewForItemViewAtIndex(AdvertisementView& v, ui::View& item, int32_t index) {
  auto config = v.config();
  if (!config || config->pcode() != 149 || config->type() != 2) return false;
  const auto record = config->advertiementConfigData();
  const fnd::Value list = record ? record->dataList() : fnd::Value();
  if (index < 0 || size_t(index) >= list.count()) return false;
  auto entry = list.at(size_t(index)).objectAs<ADDataSubItem2988>();
  const double w = item.bounds().width();
  item.setBackgroundColor(home::themeColor(386));
  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{15, 5, 20, 20});
  icon->setImage(home::image("home_attention.png"));
  item.addSubview(icon);
  auto label = std::make_shared<ui::Label>(gfx::Rect{40, 0, w - 65, 30});
  label->setFont(gfx::Font::systemFont(14));
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumScaleFactor(12.0 / 14.0);
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextColor(v.textColor().value_or(home::themeColor(387)));
  label->setText(entry ? entry->text() : std::string());
  item.addSubview(label);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{w - 23, 6, 10, 18});
  arrow->setImage(home::image("home_arrow.png"));
  item.addSubview(arrow);
  return true;
}

// ---------------------------------------------------------------- hot anchors

void HomeViewController::registHomeHotNotify() {
  auto& ctx = YRKAppContext::sharedInstance();
  // With the feature switched off, views left from earlier data are removed and no subscription is
  // made. This comes before the registered test so that it also works on a page already
  // subscribed.
  if (!ctx.showTjZhuBo()) {
    d::takeBarAway(homeh_);
    if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
    return;
  }
  // One subscription per page at a time, and none before the opening screen has gone;
  // welcomViewDismiss calls again once isShow_ is set.
  if (isRegisterHomeHot_ || !isShow_) return;
  isRegisterHomeHot_ = true;
  YRKWebSocketModule::sharedInstance().subscribeHomeHot();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // A separate object stands as the observer, so removeHomeHotNotify can take these two
  // registrations away without touching the ones the page made under itself.
  hotObserver_ = std::make_shared<fnd::Object>();
  auto& centre = fnd::NotificationCenter::defaultCenter();
  centre.addObserver(hotObserver_, kGetHomeHotDataNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock()))
      self->homeHotViewNotify(std::dynamic_pointer_cast<YRKWSHomeHotResp>(n.object));
  });
  centre.addObserver(hotObserver_, kRemoveHomeHotDataNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = std::static_pointer_cast<HomeViewController>(weak.lock()))
      self->removeHomeHotViewNotify(std::dynamic_pointer_cast<YRKWSHomeHotResp>(n.object));
  });
}

void HomeViewController::removeHomeHotNotify() {
  // Does nothing without a registration, so callers may call it freely and each subscription is
  // cancelled once.
  if (!isRegisterHomeHot_) return;
  isRegisterHomeHot_ = false;
  if (hotObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(hotObserver_);
  hotObserver_.reset();
  YRKWebSocketModule::sharedInstance().cancelHomeHot();
}

void HomeViewController::homeHotViewNotify(const std::shared_ptr<YRKWSHomeHotResp>& data) {
  auto removeBar = [this] { d::takeBarAway(homeh_); };
  if (!YRKAppContext::sharedInstance().showTjZhuBo()) {
    removeBar();
    if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
    return;
  }
  // No reply at all is as good as an empty list: both anchor views go.
  if (!data) {
    if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
    removeBar();
    return;
  }
  const int32_t type = data->showType();
  // -1 means no data has come yet: the first type is adopted, so it does not count as a change.
  // Later a different type removes both views first, because types 1 and 2 use different ones.
  if (homeHotShowType_ == -1) homeHotShowType_ = type;
  if (type != homeHotShowType_) {
    removeBar();
    if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
  }
  homeHotShowType_ = type;
  const bool any = !data->ownerlist().empty();
  // The type has been stored already, so an empty list removes the views but the next data is
  // still compared with the right type.
  if (type == 0 || !any) {
    if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
    removeBar();
    return;
  }
  if (type == 1) {
    if (stockHeaderView_) stockHeaderView_->showHomeHotViewWithData(data);
  } else if (type == 2) {
    const gfx::Size s = d::screenBounds().size;
    if (!homeh_) {
      // Built from the larger and smaller screen sides, so the bar gets its portrait place even if
      // the data arrives while the screen is turned.
      homeh_ = std::make_shared<CMHomeHotView>(gfx::Rect{0, std::max(s.width, s.height) - 44 -
                                                                YRKStockBaseViewController::kStatusBarHeight - 49 - 44,
                                                          std::min(s.width, s.height) + 8, 44});
      view()->insertSubviewAboveSubview(homeh_, tableView_.get());
    }
    // The exchange returns false to a single caller in the run, which slides the bar in; later
    // bars, also those of other pages, appear without the slide.
    if (!d::hotBarSlidIn().exchange(true)) {
      homeh_->animationShowHomeHotViewWithData(data);
    } else {
      homeh_->showHomeHotViewWithData(data);
    }
  }
}

void HomeViewController::removeHomeHotViewNotify(const std::shared_ptr<YRKWSHomeHotResp>&) {
  if (stockHeaderView_) stockHeaderView_->hideHomeHotView();
  d::takeBarAway(homeh_);
}

// ---------------------------------------------------------------- bank return

void HomeViewController::buildBankTitleView() {
  const std::string scheme = YRKAppContext::sharedInstance().inputChannelCallBack();
  // Without a usable scheme the title view and both buttons stay null, and the other bank methods
  // test backToBankBtn_ before they act.
  if (!isValidCallbackScheme(scheme)) return;
  const double w = d::screenBounds().width();
  bankTitleView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w - 110, 44});
  bankTitleView_->setClipsToBounds(true);
  auto title = std::make_shared<ui::Label>(bankTitleView_->bounds());
  title->setFont(gfx::Font::systemFont(17));
  title->setTextColor(gfx::Color::white());
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setText(kTitle);
  bankTitleView_->addSubview(title);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  auto page = [weak] { return std::static_pointer_cast<HomeViewController>(weak.lock()); };
  foldBackBankBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  foldBackBankBtn_->setFrame({0, 5, 15, 33});
  foldBackBankBtn_->setIdentifier("home-bank-fold");
  foldBackBankBtn_->setAutoresizingMask(ui::AutoresizingMask::FlexibleRightMargin);
  foldBackBankBtn_->setBackgroundColor(gfx::Color::clear());
  foldBackBankBtn_->setHidden(true);
  auto fold = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 10, 33});
  fold->setImage(home::image("back_bank_fold.png"));
  fold->setUserInteractionEnabled(false);
  foldBackBankBtn_->addSubview(fold);
  foldBackBankBtn_->addTarget(
      [page](ui::Control&, const ui::Event*) {
        if (auto self = page()) self->foldBackBankAction();
      },
      ui::ControlEvents::TouchUpInside);
  bankTitleView_->addSubview(foldBackBankBtn_);
  backToBankBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // The button starts 140 points left of the title view, whose clipping keeps it out of sight.
  // Dividing by 2.0 gives 5.5; integer division would put it at 5.
  backToBankBtn_->setFrame({-140, (44 - 33) / 2.0, 140, 33});
  backToBankBtn_->setIdentifier("home-bank-return");
  backToBankBtn_->layer()->setCornerRadius(4);
  backToBankBtn_->setBackgroundColor(gfx::Color::fromRGB(43, 97, 192));
  backToBankBtn_->setHidden(true);
  const double handleHeight = foldBackBankBtn_->frame().height();
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{10, (handleHeight - 16) / 2, 16, 16});
  arrow->setImage(home::image("back_bank_arrow.png"));
  arrow->setUserInteractionEnabled(false);
  backToBankBtn_->addSubview(arrow);
  auto label = std::make_shared<ui::Label>(gfx::Rect{30, 0, 110, 33});
  label->setFont(gfx::Font::systemFont(16));
  label->setTextColor(gfx::Color::white());
  label->setText(kBankTitle);
  label->setUserInteractionEnabled(false);
  backToBankBtn_->addSubview(label);
  backToBankBtn_->addTarget(
      [page](ui::Control&, const ui::Event*) {
        if (auto self = page()) self->backToBankAction();
      },
      ui::ControlEvents::TouchUpInside);
  bankTitleView_->addSubview(backToBankBtn_);
  navigationItem().setTitleView(bankTitleView_);
}

void HomeViewController::stopBankTimer() {
  if (hideBanktimer_) hideBanktimer_->invalidate();
  hideBanktimer_.reset();
  // If the button is out when the page stops, it is folded at once: the timer that would have done
  // so is gone, and the handle must be there for the next time.
  if (backToBankBtn_ && !backToBankBtn_->isHidden()) {
    backToBankBtn_->setHidden(true);
    if (foldBackBankBtn_) foldBackBankBtn_->setHidden(false);
  }
}

void HomeViewController::showBackToBankBtn() {
  auto& ctx = YRKAppContext::sharedInstance();
  if (!isValidCallbackScheme(ctx.inputChannelCallBack()) || !ctx.isFromBankApp() || !backToBankBtn_) return;
  // The mark is used up here, so the button comes out by itself once per arrival from the bank app
  // and not on each appearance.
  ctx.setIsFromBankApp(false);
  // Out at once; only the handle's tap slides it out.
  foldBackBankAction();
  // Dropping the running animation puts the button at its end position immediately.
  backToBankBtn_->layer()->removeAllAnimations();
}

// Slides the return button out to x 10 and starts 3 seconds after which it slides back to -140. A
// repeated call invalidates the earlier timer, so the time counts from the last one. Both buttons
// are created and released together, so one null check covers the two.
void HomeViewController::foldBackBankAction() {
  if (!backToBankBtn_) return;
  if (hideBanktimer_) hideBanktimer_->invalidate();
  backToBankBtn_->setHidden(false);
  foldBackBankBtn_->setHidden(true);
  const double h = bankTitleView_ ? bankTitleView_->bounds().height() : 44;
  ui::View::animate(0.2, [btn = backToBankBtn_, h] { btn->setFrame({10, (h - 33) / 2, 140, 33}); });
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  hideBanktimer_ = fnd::Timer::scheduledTimer(3, false, [weak](fnd::Timer&) {
    auto self = std::static_pointer_cast<HomeViewController>(weak.lock());
    if (!self || !self->backToBankBtn_) return;
    const double h = self->bankTitleView_ ? self->bankTitleView_->bounds().height() : 44;
    ui::View::animate(
        0.2, [btn = self->backToBankBtn_, h] { btn->setFrame({-140, (h - 33) / 2, 140, 33}); },
        [weak](bool) {
          // The handle comes back only after the slide has ended, so the two are not seen
          // together. The page is looked up again, as it may have gone during the animation.
          auto page = std::static_pointer_cast<HomeViewController>(weak.lock());
          if (!page) return;
          page->backToBankBtn_->setHidden(true);
          page->foldBackBankBtn_->setHidden(false);
        });
  });
}

void HomeViewController::backToBankAction() {
  const std::string scheme = YRKAppContext::sharedInstance().inputChannelCallBack();
  if (!isValidCallbackScheme(scheme)) return;
  ui::Application::sharedApplication().openURL(scheme + "://");
}

// ---------------------------------------------------------------- registration

void registerHomePage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(HomeViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<HomeViewController>()); };
  registry.add(std::move(info));
  HomeViewServices services;
  services.recordOperation = [](int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); };
  auto push = [](const char* name) {
    // The closure keeps the pointer, not a copy of the text, so push must be given strings that
    // last for the run, as the literals below do. An unknown class or a missing navigation
    // controller makes the action do nothing.
    return [name] {
      auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
      auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
      if (page && nav) nav->pushViewController(page, true);
    };
  };
  services.recordOperationCode = [](int64_t id, const std::string& code) {
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
  };
  services.openLink = [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); };
  services.openSettings = push("YRKStockSettingViewController");
  services.openEdit = push("YRKSelfStockEditViewController");
  services.openNews = push("YRKNewsSelfStockViewController");
  services.openCapital = push("YRKSelfStockAnalysisViewController");
  services.openMinute = [](const std::string& name, const std::string& code, int32_t type) {
    // The minute page takes a list and a current code, so a single stock is wrapped in a list of
    // one. The type is narrowed to 8 bits, so it must lie between -128 and 127 to arrive
    // unchanged.
    auto item = std::make_shared<YRKStockListItem>();
    item->setCode(code);
    item->setName(name);
    item->setType(int8_t(type));
    if (auto container = YRKTrendManager::trendForMinuteFrom(0)) container->resetWithStockListCurrentCode({item}, code);
  };
  HomeViewServices::setShared(std::move(services));
}

}  // namespace yrk

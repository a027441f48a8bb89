#include "QuillonTour.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

#include "AccountTour.h"
#include "LotteryAccountPages.h"
#include "YRKLTHMViewController.h"
#include "CodeScannerTour.h"
#include "PushCenterPages.h"
#include "SmsInvitePages.h"
#include "SearchPagesTour.h"
#include "SelfStockEditTour.h"
#include "CMCommonTabBarViewController.h"
#include "CustomeAlertView.h"
#include "HomeTour.h"
#include "LightningOrderTour.h"
#include "LeftMenuTour.h"
#include "MarketSubPagesTour.h"
#include "MarketTabTour.h"
#include "MarketWebPageTour.h"
#include "NewsTour.h"
#include "PlateListsTour.h"
#include "PriceAlertPages.h"
#include "RootTabBarTour.h"
#include "StockExtendTour.h"
#include "StockPageTour.h"
#include "MarqueeToolBarTour.h"
#include "ShareGalleryTour.h"
#include "StockPopMenuTour.h"
#include "HomeRowMenuTour.h"
#include "IndexMarqueeTour.h"
#include "RootViewController.h"
#include "SelfStockAnalysisTour.h"
#include "DecisionTour.h"
#include "SMSideMenuController.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Toast.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKIntroduceWindow.h"
#include "YRKPlaceholderPage.h"
#include "YRKWelcomeView.h"
#include "YRKProjectContext.h"
#include "YrkAppDelegate.h"
#include "StockSearchTour.h"
#include "NewsCommitTour.h"
#include "StockTopicPages.h"
#include "TransactionTour.h"
#include "TradeTour.h"
#include "MineTransactionTour.h"
#include "StockNewsTour.h"
#include "LivePayTour.h"
#include "LiveTour.h"
#include "DigitalTicketTour.h"
#include "Quick3RankingTour.h"
#include "Quick3Tour.h"
#include "GameRulesTour.h"
#include "Poker3Tour.h"
#include "FootballTour.h"
#include "BasketballTour.h"
#include "SportsTicketTour.h"
#include "SingleMatchTour.h"
#include "SportsResultsTour.h"
#include "PoolsTour.h"
#include "SingleGameTour.h"
#include "GameLiveTour.h"
#include "YRKLTHallTour.h"
#include "YRKLTStarProjectViewController.h"
#include "LotteryInfoTour.h"
#include "JointHallTour.h"

namespace quillon {

namespace quillon_tour_detail {

// Takes every pushed page off the navigation controllers of a tab-bar container's tabs.
void popTabs(const ui::ViewControllerPtr& container) {
  auto tabs = std::dynamic_pointer_cast<yrk::CMCommonTabBarViewController>(container);
  if (!tabs) return;
  for (const auto& page : tabs->cmTabBarVCs()) {
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) {
      if (nav->viewControllers().size() > 1) nav->popToRootViewController(false);
    }
    popTabs(page);
  }
}

// The bar item titled `title` of a tab-bar container: the title label lies under the item's
// button, so the touch goes to the item (the label's superview).
ui::ViewPtr tabItem(yrk::CMCommonTabBarViewController& container, const std::string& title) {
  auto bar = container.cmTabBar();
  if (!bar || !ui::test::isShown(*bar)) return nullptr;
  auto label = ui::test::find(*bar, ui::test::Query::withText(title));
  return label ? label->superview() : nullptr;
}

// A spinner of work under way shows over a page (a message's panel does not count).
bool loadingShows() {
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("ProgressHUD")))
    if (std::static_pointer_cast<ui::ProgressHUD>(view)->mode() == ui::ProgressHUDMode::Indeterminate) return true;
  return false;
}

// How often the lottery server has refused an order because its issue had closed (the program
// shows the server's word in a toast; one still waiting its turn counts too).
size_t closedIssueRefusals() {
  const std::string refusal = "当前期已截止";
  const auto& center = ui::ToastCenter::shared();
  const auto& shown = center.shownTexts();
  const auto queued = center.queuedTexts();
  return static_cast<size_t>(std::count(shown.begin(), shown.end(), refusal) +
                             std::count(queued.begin(), queued.end(), refusal));
}

}  // namespace quillon_tour_detail

QuillonTourWalker::QuillonTourWalker(std::shared_ptr<yrk::YrkAppDelegate> delegate) : delegate_(std::move(delegate)) {}

void QuillonTourWalker::pass(double seconds) {
  if (pump_)
    pump_(seconds);
  else
    YRKTourWalker::pass(seconds);
}

ui::ViewControllerPtr QuillonTourWalker::page() const {
  return yrk::YRKProjectContext::sharedInstance().currentVisibleViewControler();
}

bool QuillonTourWalker::tapRootTab(const std::string& title) {
  namespace d = quillon_tour_detail;
  auto root = std::dynamic_pointer_cast<yrk::RootViewController>(delegate_->rootViewController());
  if (!root) return false;
  // The live home's pop-up advertisement covers the bars: it goes first, by its close button.
  yrk::closeLiveAdvert(*this);
  ui::ViewPtr item = d::tabItem(*root, title);
  if (!item) {
    if (auto live = root->tovraRoot()) item = d::tabItem(*live, title);
  }
  // The lottery section's own bar.
  if (!item) {
    if (auto lottery = std::dynamic_pointer_cast<yrk::CMCommonTabBarViewController>(root->lotteryRoot()))
      item = d::tabItem(*lottery, title);
  }
  // The live section hides the root's bar; its last item leads back to the stock section.
  if (!item && root->selectedTabBarIndex() == yrk::RootViewController::kLiveIndex) {
    if (auto live = root->tovraRoot(); live && live->cmTabBarTitles().size() > 0) {
      if (auto back = d::tabItem(*live, live->cmTabBarTitles().back()); back && driver().tap(*back)) {
        settle();
        item = d::tabItem(*root, title);
      }
    }
  }
  if (!item) return false;
  // So does the guide the home lays over the window at its first appearance, which on a first
  // start comes once the opening screen and the start notice have gone.
  tapAwayGuides();
  if (!driver().tap(*item)) return false;
  settle();
  // The same, should the tab's page bring it.
  yrk::closeLiveAdvert(*this);
  return true;
}

bool QuillonTourWalker::openLeftMenu() {
  auto side = delegate_->sideMenuController();
  auto window = delegate_->window();
  if (!side || !window) return false;
  // A drag from the left edge, as a finger opens it.
  driver().dragFrom(*window, {4, 300}, 250, 0, 400);
  // The menu slides the rest of the way once the finger lifts.
  settle();
  // Its first opening brings a one-time guide over the window (at the end of the slide); a tap
  // ends it.
  if (auto guide = ui::test::find(ui::test::Query::withTag(yrk::YRKIntroduceWindow::kOverlayTag))) {
    driver().tap(*guide);
    settle();
  }
  // The menu keeps where an earlier visit pushed it: it is drawn back down, as a finger does,
  // until its top (the avatar and the name) shows again.
  const auto& left = side->leftVC();
  for (int attempt = 0; left && left->isViewLoaded() && attempt < 4; ++attempt) {
    auto menu = std::dynamic_pointer_cast<ui::ScrollView>(ui::test::find(*left->view(), ui::test::Query::ofClass("TableView")));
    if (!menu || menu->contentOffset().y <= 0.5 - menu->contentInset().top) break;
    driver().drag(*menu, 0, 250, 600);
    settle(kGlide);
  }
  return side->isShowLeftView();
}

void QuillonTourWalker::tapAwayGuides() {
  // The guides of a first start lie over the window's pages: each goes at a tap. The home's last
  // one opens the side menu as it goes, which is closed again.
  bool tapped = false;
  for (int round = 0; round < 4; ++round) {
    auto guide = ui::test::find(ui::test::Query::withTag(yrk::YRKIntroduceWindow::kOverlayTag));
    if (!guide || !driver().tap(*guide)) break;
    tapped = true;
    settle();
  }
  if (!tapped) return;
  if (auto side = delegate_->sideMenuController(); side && side->isShowLeftView()) {
    side->showRootController(false);
    settle();
  }
}

void QuillonTourWalker::backToStart() {
  // The first run's introduction: swiped through to its last page and closed by its button.
  for (const auto& view : delegate_->window()->subviews()) {
    auto welcome = std::dynamic_pointer_cast<yrk::YRKWelcomeView>(view);
    if (!welcome) continue;
    for (int64_t page = 1; page < yrk::YRKWelcomeView::kPageCount; ++page) {
      driver().swipe(*welcome, ui::test::Driver::Direction::Left, 200);
      pass(1);
    }
    tapIdentifier(yrk::YRKWelcomeView::kCloseButtonIdentifier);
    settle();
    break;
  }
  for (int round = 0; round < 8 && driver().isAlertShown(); ++round) {
    // The first button of an alert is its cancel button.
    auto alert = std::dynamic_pointer_cast<ui::AlertPanelView>(driver().find(ui::test::Query::ofClass("AlertPanelView")));
    auto button = alert ? alert->button(0) : nullptr;
    if (!button || !driver().tap(*button)) break;
    settle();
  }
  // The program's own alerts in windows of their own (the start notice): their first button,
  // once the pop-in lets the bar take touches.
  for (int round = 0; round < 8; ++round) {
    std::shared_ptr<yrk::CustomeAlertView> shown;
    for (const auto& window : ui::WindowRegistry::shared().visibleWindows())
      if (auto alert = std::dynamic_pointer_cast<yrk::CustomeAlertView>(window)) shown = alert;
    if (!shown) break;
    const auto& bar = shown->buttonBar();
    const auto button = bar ? bar->viewWithTag(1) : nullptr;
    if (!button) break;
    driver().tap(*button);
    settle();
  }
  // A pop-up advertisement goes by its close button (a tap on its picture would open its link).
  yrk::closeLiveAdvert(*this);
  // A share panel rising over a dimming cover goes at a tap on the cover above it (a tap on the
  // panel would share).
  if (auto cover = driver().find(ui::test::Query::withIdentifier("AccountAnalysisShareCover"))) {
    driver().tap(*cover);
    settle();
  }
  tapAwayGuides();
  // What lies over the pages in the window (a quote card, a guide) goes at a tap, as a person
  // sends it away. A presented page is no such thing (a tap on it would open one of its rows): it
  // goes by its dismissal below.
  auto side = delegate_->sideMenuController();
  std::set<const ui::View*> presentedViews;
  for (const auto& host : {ui::rootViewController(*delegate_->window()), delegate_->rootViewController()}) {
    for (auto shown = host ? host->presentedViewController() : nullptr; shown; shown = shown->presentedViewController())
      if (shown->isViewLoaded()) presentedViews.insert(shown->view().get());
  }
  for (int round = 0; round < 4; ++round) {
    const ui::ViewPtr pages = side && side->isViewLoaded() ? side->view() : nullptr;
    ui::ViewPtr overlay;
    for (const auto& view : delegate_->window()->subviews())
      if (view != pages && !view->isHidden() && !presentedViews.count(view.get())) overlay = view;
    if (!overlay || !driver().tap(*overlay)) break;
    settle();
  }
  if (ui::Screen::main().orientation() != ui::DeviceOrientation::Portrait) {
    driver().rotate(ui::DeviceOrientation::Portrait);
    settle();
  }
  if (side && side->isShowLeftView()) {
    side->showRootController(false);
    settle();
  }
  auto root = delegate_->rootViewController();
  // Pages presented from the root, or from a page inside the window's container (the side menu).
  auto window = delegate_->window();
  for (const auto& host : {window ? ui::rootViewController(*window) : nullptr, root}) {
    for (int i = 0; i < 8 && host && host->presentedViewController(); ++i) {
      // The front-most presented page first.
      auto top = host;
      while (top->presentedViewController()) top = top->presentedViewController();
      if (auto presenter = top->presentingViewController()) presenter->dismissViewController(false);
      settle();
    }
  }
  quillon_tour_detail::popTabs(root);
  // The lottery section is left for the stock section's first tab (the start screen).
  if (auto shell = std::dynamic_pointer_cast<yrk::RootViewController>(root)) {
    quillon_tour_detail::popTabs(shell->lotteryRoot());
    if (shell->selectedTabBarIndex() == yrk::RootViewController::kLotteryIndex ||
        yrk::YRKProjectContext::sharedInstance().currentModuleType() == yrk::YRKProjectContext::kModuleLottery)
      shell->switchTabBarViewCtrlWithIndex(0);
  }
  settle();
}

void registerTourSteps() {
  auto& tour = yrk::YRKTour::shared();
  yrk::registerRootTabBarTourSteps(tour);
  yrk::registerLeftMenuTourSteps(tour);
  yrk::registerAccountTourSteps(tour);
  yrk::registerMarketTabTourSteps(tour);
  yrk::registerMarketSubPagesTourSteps(tour);
  yrk::registerMarketWebPageTourSteps(tour);
  yrk::registerPlateListsTourSteps(tour);
  yrk::registerStockPageTourSteps(tour);
  yrk::registerMarqueeToolBarTourSteps(tour);
  yrk::registerShareGalleryTourSteps(tour);
  yrk::registerStockPopMenuTourSteps(tour);
  yrk::registerIndexMarqueeTourSteps(tour);
  yrk::registerHomeRowMenuTourSteps(tour);
  yrk::registerStockExtendTourSteps(tour);
  yrk::registerStockSearchTourSteps(tour);
  yrk::registerHomeTourSteps(tour);
  yrk::registerPriceAlertTourSteps(tour);
  yrk::registerSelfStockAnalysisTourSteps(tour);
  yrk::registerDecisionTourSteps(tour);
  yrk::registerSelfStockEditTourSteps(tour);
  yrk::registerSearchPagesTourSteps(tour);
  yrk::registerPushCenterTourSteps(tour);
  yrk::registerCodeScannerTourSteps(tour);
  yrk::registerSmsInviteTourSteps(tour);
  yrk::registerNewsTourSteps(tour);
  yrk::registerNewsCommitTourSteps(tour);
  yrk::registerStockTopicTourSteps(tour);
  yrk::registerTransactionTourSteps(tour);
  yrk::registerStockNewsTourSteps(tour);
  yrk::registerMineTransactionTourSteps(tour);
  yrk::registerTradeTourSteps(tour);
  registerLightningOrderTourSteps(tour);
  yrk::registerLiveTourSteps(tour);
  yrk::registerLivePayTourSteps(tour);
  yrk::registerDigitalTicketTourSteps(tour);
  yrk::registerQuick3RankingTourSteps(tour);
  yrk::registerQuick3TourSteps(tour);
  yrk::registerGameRulesTourSteps(tour);
  yrk::registerPoker3TourSteps(tour);
  yrk::registerFootballTourSteps(tour);
  yrk::registerBasketballTourSteps(tour);
  yrk::registerSportsTicketTourSteps(tour);
  yrk::registerSingleMatchTourSteps(tour);
  yrk::registerPoolsTourSteps(tour);
  yrk::registerSingleGameTourSteps(tour);
  yrk::registerGameLiveTourSteps(tour);
  yrk::registerLotteryHallTourSteps(tour);
  yrk::registerLotteryInfoTourSteps(tour);
  yrk::registerSportsResultsTourSteps(tour);
  yrk::registerLotteryAccountTourSteps(tour);
  yrk::registerLotteryPlanTourSteps(tour);
  yrk::registerJointHallTourSteps(tour);
  yrk::registerLotteryStarTourSteps(tour);
}

std::vector<TourStepResult> walkTour(QuillonTourWalker& walker, double patience,
                                     const std::function<bool(size_t, const TourStepResult&)>& afterStep,
                                     const std::function<bool(const yrk::YRKTourStep&)>& keep) {
  std::vector<TourStepResult> results;
  auto steps = yrk::YRKTour::shared().steps();
  // QUILLON_TOUR_ONLY="news-article,market-" walks only the steps whose names start so.
  if (const char* only = std::getenv("QUILLON_TOUR_ONLY"); only && *only) {
    std::vector<std::string> prefixes;
    std::string list = only;
    for (size_t at = 0; at <= list.size();) {
      const size_t comma = std::min(list.find(',', at), list.size());
      if (comma > at) prefixes.push_back(list.substr(at, comma - at));
      at = comma + 1;
    }
    std::erase_if(steps, [&](const yrk::YRKTourStep& step) {
      return std::none_of(prefixes.begin(), prefixes.end(),
                          [&](const std::string& p) { return step.name.rfind(p, 0) == 0; });
    });
  }
  if (keep) std::erase_if(steps, [&](const yrk::YRKTourStep& step) { return !keep(step); });
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& step = steps[i];
    TourStepResult result;
    result.name = step.name;
    const auto started = std::chrono::steady_clock::now();
    // A ten-minute game's issue can close between the page's issue and its payment: the server
    // refuses the order, as it would a person's, and the step is walked again on the next issue.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const size_t refusedBefore = quillon_tour_detail::closedIssueRefusals();
      walker.backToStart();
      result.walked = step.walk(walker);
      if (result.walked) {
        walker.waitUntil([&] { return step.missing(walker).empty(); }, patience);
        // The work the page still waits for ends (a person does not leave a page that loads), and
        // what came last comes to rest (a push, a fold, the rows of the last reply drawn).
        walker.waitUntil([] { return !quillon_tour_detail::loadingShows(); }, 5);
        walker.settle();
      }
      result.missing = result.walked ? step.missing(walker) : "the walk could not be done";
      if (result.ok() || quillon_tour_detail::closedIssueRefusals() == refusedBefore) break;
    }
    if (auto page = walker.page()) {
      result.pageClass = std::string(page->className());
      if (auto placeholder = std::dynamic_pointer_cast<yrk::YRKPlaceholderPage>(page))
        result.placeholderFor = placeholder->pageName();
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const bool goOn = !afterStep || afterStep(i + 1, result);
    results.push_back(std::move(result));
    if (!goOn) break;
  }
  walker.backToStart();
  return results;
}

}  // namespace quillon

// The application end to end, headless, as a person uses it: the window the program shows (the
// delegate with the program's pages and prompts) against the loopback dispatch and market
// servers, on a virtual clock, driven by touches. First run with the introduction, the start tab,
// tab switches in both tab bars, the side menu opened by a drag from the edge and closed by a tap,
// the left menu's rows and its settings entry. Golden pictures of the start screens, light and
// dark, are kept in testdata/golden (--update-golden writes them; --gallery=DIR, as
// scripts/gallery.sh gives it, also writes them into DIR/App).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AccountService.h"
#include "CMCommonTabBar.h"
#include "CMCommonTabBarViewController.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLUserManagement.h"
#include "DLTestSupport.h"
#include "DodEdarCarouseView.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/testing/ImageCompare.h"
#include "LocalPeers.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "UIKit/AddressBook.h"
#include "LocalWebSite.h"
#include "YRKAdvertising.h"
#include "MessageDetailViewController.h"
#include "NotificationServer.h"
#include "SimExchange.h"
#include "MarketTabTour.h"
#include "MarketViewController.h"
#include "QuillonApp.h"
#include "QuillonTour.h"
#include "MultiIMManager.h"
#include "YRKAVManager.h"
#include "YRKHpAccountManager.h"
#include "YRKTovraDataSource.h"
#include "RootViewController.h"
#include "SMSideMenuController.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "SubInterfacePeerPush.h"
#include "TradeGateway.h"
#include "TradePeers.h"
#include "TestSupport/SourcePath.h"
#include "WTVerifyCellPhone.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeTabTestSupport.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Application.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKApnsPushModule.h"
#include "YRKNoticeManager.h"
#include "YRKWebSocketModule.h"
#include "YRKPublicMsgManager.h"
#include "YRKSpecialListStockCache.h"
#include "YRKStockCachManager.h"
#include "YRKStockListItem.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView+BrowserCommands.h"
#include "YRKAccountDataModule.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKPlaceholderPage.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKMarketReplyClasses.h"
#include "YRKMenuJumps.h"
#include "YRKProjectContext.h"
#include "YRKIntroduceWindow.h"
#include "YRKUIThemeManger.h"
#include "YRKWelcomeView.h"
#ifdef QUILLON_HAS_WINDOW_HOST
#include "WindowHost/SdlWindowHost.h"
#include "WindowHost/WindowInput.h"
#endif
#include "YrkAppDelegate.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UrlHandOff.h"
#include "TodayViewController.h"
#include "WidgetHost.h"
#include "WidgetQuoteServer.h"
#include "YRKTrendContainerViewController.h"

namespace quillon {
namespace QuillonApp_test {

using quillon::peers::LocalPeers;
using ui::test::Driver;
using ui::test::Query;

constexpr char kFirstLaunchKey[] = "kAppFirstLaunch";
// The left menu's one-time guide to the theme switch, shown on its first opening.
constexpr char kLeftMenuGuideKey[] = "YRK_Mask_6";

enum class Theme : uint64_t { Dark = 0, Light = 1 };

// The live rooms' shared managers hold a run's services (the audio/video context, the IM
// session, the live signature of the run's user service): every test lets go of them, as any
// route may have entered a room, so that a later test's rooms start afresh.
void clearLiveState() {
  auto& av = yrk::YRKAVManager::sharedInstance();
  av.cleanAndReset();
  av.destroyContext();
  av.setAvModel(0);
  av.setShouldSwitch(false);
  yrk::MultiIMManager::releaseInstance();
  yrk::YRKHpAccountManager::sharedInstance().setQqSign("");
}

// The phone verification's flags of a broker flow outlive a launch in this process, as they
// live through a run of the program: the next test starts them as a fresh program does (a login
// page left with "the branch is settled" would otherwise skip the next registration's branch
// choice).
void clearTradeVerificationState() {
  auto& verifier = yrk::WTVerifyCellPhone::sharedInstance();
  verifier.setIsSavedDepartmentInfo(false);
  verifier.setConcentratedTradeFlag(0);
  verifier.setIsVerifyCellPhone(false);
  verifier.setIsSameSecurityAddNewAccount(false);
}

// What the screen showed when a tour step failed, and the last messages the program put up, for
// a failure seen only in a CI log.
void tellFailedStep(const TourStepResult& result) {
  if (result.ok()) return;
  std::string shown;
  for (const auto& text : ui::test::labelTexts()) {
    if (shown.size() > 600) break;
    shown += " | " + text;
  }
  std::string told;
  const auto& toasts = ui::ToastCenter::shared().shownTexts();
  for (size_t i = toasts.size() > 5 ? toasts.size() - 5 : 0; i < toasts.size(); ++i) told += " | " + toasts[i];
  // Alert panels draw their texts themselves: the labels above leave them out.
  std::string alerts;
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView"))) {
    if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(view))
      alerts += " | " + panel->title() + ": " + panel->message();
  }
  std::printf("tour step %s failed on %s (%s); the screen shows:%s; the alerts:%s; the last messages:%s\n",
              result.name.c_str(), result.pageClass.c_str(), result.missing.c_str(), shown.c_str(), alerts.c_str(),
              told.c_str());
}

class QuillonWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The classes the program registers as it starts (main.cpp): the UIKit classes, so that a
    // query for a base class ("ScrollView") finds its subclasses, as in the program.
    ui::registerUIKitClasses();
    yrk::registerMarketReplyClasses();
    fnd::Reachability::resetForTesting();
    ui::WindowRegistry::shared().reset();
    // Every test starts its clock afresh: a toast left on screen by an earlier test would wait
    // for a time of that test's clock, and hold back this test's toasts until then.
    ui::ToastCenter::shared().clear();
    savedSize_ = ui::Screen::main().bounds().size;
    savedScale_ = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    // Every loopback service, on free ports; the exchange on a Wednesday morning. The settings
    // point the program at them for this test (registered, not stored).
    LocalPeers::Options options;
    options.freePorts = true;
    options.pushInterval = 0;
    options.now = [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); };
    adjustPeers(options);
    ASSERT_TRUE(peers.start(options)) << peers.error();
    fnd::Value settings = peers.settings().deepCopy();
    settings.remove("NavServers");
    fnd::UserDefaults::standard().registerDefaults(settings);
    // Not the first launch unless a test says so; the left menu's guide not yet seen, the home
    // tab's guides (the swipe and the menu button) seen.
    fnd::UserDefaults::standard().setBool(true, kFirstLaunchKey);
    fnd::UserDefaults::standard().removeObjectForKey(kLeftMenuGuideKey);
    for (uint64_t guide : {yrk::YRKIntroduceWindow::kHomeSwipeGuide, yrk::YRKIntroduceWindow::kHomeLeftMenuGuide})
      yrk::YRKIntroduceWindow::maskHasShowWithType(guide);
    // The live configuration names its room lists on this test's live service by their whole
    // addresses: the program's configuration source starts afresh, without an earlier test's.
    std::filesystem::remove(fnd::Sandbox::documents() + "/" + yrk::YRKTovraDataSource::kArchiveName);
    yrk::YRKTovraDataSource::setShared(yrk::YRKTovraDataSource::create());
    // The servers an earlier test's dispatch answer left in the caches are gone with its
    // services, and another program may have their ports by now: this test's program asks its
    // own dispatch server first, as a fresh installation does.
    for (const char* cached : {yrk::kServerInfoFileName, yrk::kMarketServerListFileName})
      std::filesystem::remove(fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), cached));
  }

  void TearDown() override {
    if (returnsInstalled_) ui::Application::sharedApplication().setDelegate(sharedDelegateBefore_);
    returnsInstalled_ = false;
    returns_.target = nullptr;
    if (app) app->setDelegate(nullptr);
    delegate.reset();
    app.reset();
    driver.runUntilIdle();
    clearLiveState();
    clearTradeVerificationState();
    yrk::YRKTovraDataSource::setShared(nullptr);
    yrk::DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    // The tour logs a user in; the next test starts logged out.
    yrk::DLUserManagement::sharedDLUserManagement().clearUserInfo();
    driver.runUntilIdle();
    if (sharedBefore_) yrk::DLDataManagement::makeShared(std::exchange(sharedBefore_, nullptr));
    retireManager();
    manager.reset();
    // The push module outlives the test: its connection ends here, not when the service goes.
    yrk::YRKWebSocketModule::sharedInstance().endService();
    peers.stop();
    fnd::UserDefaults::resetStandardUserDefaults();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize_, savedScale_);
    yrk::YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(static_cast<uint64_t>(Theme::Light));
    fnd::Reachability::resetForTesting();
  }

  // What a fixture changes in the services' options before they start.
  virtual void adjustPeers(LocalPeers::Options&) {}

  // The program's application, its data manager asking the loopback dispatch server.
  // Walks the tour steps named by `only` (QUILLON_TOUR_ONLY) on the launched program, each
  // waiting up to `seconds`: `count` steps (at least `count` unless `exact`), each of them ok.
  // `pump`, when given, is how time passes while the walker waits (a desktop window's frames);
  // `afterStep` sees each step as the program's screenshot does.
  void walkSteps(const char* only, double seconds, size_t count, bool exact,
                 std::function<void(double)> pump = nullptr,
                 const std::function<void(const TourStepResult&)>& afterStep = nullptr) {
    struct TourOnly {
      explicit TourOnly(const char* steps) { setenv("QUILLON_TOUR_ONLY", steps, 1); }
      ~TourOnly() { unsetenv("QUILLON_TOUR_ONLY"); }
    } scoped(only);
    if (!app) launch();
    ASSERT_TRUE(ready());
    registerTourSteps();
    QuillonTourWalker walker(delegate);
    if (pump) walker.setPump(std::move(pump));
    const auto results = walkTour(walker, seconds, [&](size_t, const TourStepResult& result) {
      tellFailedStep(result);
      if (afterStep) afterStep(result);
      return true;
    });
    if (exact) {
      ASSERT_EQ(results.size(), count);
    } else {
      ASSERT_GE(results.size(), count);
    }
    for (const auto& result : results) EXPECT_TRUE(result.ok()) << result.name << ": " << result.missing;
    walker.backToStart();
  }

  void launch(Theme theme = Theme::Light) {
    yrk::YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(static_cast<uint64_t>(theme));
    auto options = applicationOptions();
    options.makeDataManager = [this] {
      yrk::DLDataManagementOptions data;
      data.navServers = fnd::Value::array({peers.dispatchEntry()});
      retireManager();
      manager = yrk::DLDataManagement::create(data);
      // The program's one data manager: the trade pages ask the shared one.
      auto before = yrk::DLDataManagement::makeShared(manager);
      if (!sharedBefore_) sharedBefore_ = before;
      std::weak_ptr<yrk::DLDataManagement> weak = manager;
      yrk::DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
        auto m = weak.lock();
        return m && m->isConnectedMarketServer();
      });
      return manager;
    };
    readyBefore_ = initSuccess.count();
    app = std::make_unique<ui::Application>();
    delegate = yrk::YrkAppDelegate::create(std::move(options));
    app->setDelegate(delegate.get());
    // Other applications (the payment and login fakes) return to the process's application:
    // what comes back there reaches this program, as it reaches the one program of a run.
    returns_.target = app.get();
    if (!returnsInstalled_) {
      sharedDelegateBefore_ = ui::Application::sharedApplication().delegate();
      ui::Application::sharedApplication().setDelegate(&returns_);
      returnsInstalled_ = true;
    }
    ASSERT_TRUE(app->launch());
    // The push module outlives a test, and the user service starts it only once a process: each
    // launch connects it to this run's push service, as a fresh program's start does.
    yrk::YRKWebSocketModule::sharedInstance().startService();
    driver = Driver(app.get());
    driver.runUntilIdle();
  }

  // A data manager that was the shared one lives as long as the process (code may hold it): the
  // test ends its connections, which would otherwise keep reaching for this test's services
  // after they stopped (and for whatever takes their ports next), and its heartbeat.
  void retireManager() {
    if (manager) manager->retire();
  }

  // Lets time pass until the start work ran (market channel up, opening screen gone).
  // The servers answer in real time: each step of the virtual clock also gives them up to a
  // tenth of a real second.
  bool ready() {
    auto done = [&] { return initSuccess.count() != readyBefore_; };
    for (int i = 0; i < 300 && !done(); ++i) {
      driver.advance(0.1);
      fnd::RunLoop::main().runUntil(done, 0.1);
    }
    return initSuccess.count() == readyBefore_ + 1;
  }

  std::shared_ptr<yrk::RootViewController> root() const {
    return std::dynamic_pointer_cast<yrk::RootViewController>(delegate->rootViewController());
  }
  std::shared_ptr<ui::ViewController> visiblePage() const {
    return yrk::YRKProjectContext::sharedInstance().currentVisibleViewControler();
  }

  // Taps the bar item titled `title` of a tab-bar container, as a finger would.
  bool tapTab(yrk::CMCommonTabBarViewController& container, const std::string& title) {
    auto bar = container.cmTabBar();
    if (!bar) return false;
    // The item's title label lies under the item's button: the touch goes to the item.
    auto label = ui::test::find(*bar, Query::withText(title));
    auto item = label ? label->superview() : nullptr;
    return item && driver.tap(*item);
  }

  // A tap on the one-time guide over the window ends it (it has one picture); false when none shows.
  bool tapThroughGuide() {
    auto guide = ui::test::find(Query::withTag(yrk::YRKIntroduceWindow::kOverlayTag));
    if (!guide || !driver.tap(*guide)) return false;
    driver.advance(1);
    return !yrk::YRKIntroduceWindow::isIntroduceWindowShow();
  }

  // Lets time pass in tenths of a second on the program's clock (each also giving the servers a
  // tenth of a real second) until `done` holds, at most `steps` times.
  bool passUntil(const std::function<bool()>& done, int steps = 100) {
    for (int i = 0; i < steps && !done(); ++i) {
      driver.advance(0.1);
      fnd::RunLoop::main().runUntil(done, 0.1);
    }
    return done();
  }

  // The device's token is known to this run's push service (the push module outlives a test).
  bool pushRegistered() {
    const auto tokens = peers.notifications().connectedTokens();
    if (tokens.empty() || yrk::YRKApnsPushModule::sharedInstance().deviceToken() != tokens.back()) return false;
    const auto device = peers.pushMessages().device(tokens.back());
    return device && device->registered;
  }

  // The window checked against its golden picture (and written into the gallery folder).
  void expectGolden(const std::string& name, Theme theme) {
    const std::string file = name + (theme == Theme::Light ? "_light.png" : "_dark.png");
    const gfx::Image image = ui::renderToImage(*delegate->window(), 1);
    EXPECT_TRUE(gfx::test::matchesGolden(image, test::sourceFolderOf(__FILE__) / "testdata" / "golden" / file, 8, 0.01));
    if (const char* dir = std::getenv("QUILLON_GALLERY_DIR"); dir && *dir) {
      const auto folder = std::filesystem::path(dir) / "App";
      std::error_code ec;
      std::filesystem::create_directories(folder, ec);
      EXPECT_TRUE(image.writePng((folder / file).string()));
    }
  }

  fnd::ScopedVirtualClock clock;
  LocalPeers peers;
  std::shared_ptr<yrk::DLDataManagement> manager;
  std::shared_ptr<yrk::DLDataManagement> sharedBefore_;
  std::unique_ptr<ui::Application> app;
  // Hands the URLs the process's application gets to the program under test.
  struct ReturnsToProgram : ui::ApplicationDelegate {
    bool openURL(ui::Application&, const std::string& url, const std::string& source) override {
      return target && target->handleOpenURL(url, source);
    }
    ui::Application* target = nullptr;
  } returns_;
  ui::ApplicationDelegate* sharedDelegateBefore_ = nullptr;
  bool returnsInstalled_ = false;
  std::shared_ptr<yrk::YrkAppDelegate> delegate;
  Driver driver;
  yrk::test::NotificationCounter initSuccess{yrk::kAppInitSuccessNotification};
  // Start works seen before the last launch.
  size_t readyBefore_ = 0;

 private:
  gfx::Size savedSize_;
  double savedScale_ = 1;
};

// The services as a local run has them: those whose pages get the user's token serve HTTPS with
// certificates made for the test, which the program trusts for the test only.
class QuillonHttpsWindowTest : public QuillonWindowTest {
 protected:
  void adjustPeers(LocalPeers::Options& options) override {
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    options.tls = quillon::peers::LoopbackTlsContext::create(certificates);
    ASSERT_TRUE(yrk::TlsTrust::trustAuthorities(certificates.authorityPem));
  }
  void TearDown() override {
    QuillonWindowTest::TearDown();
    yrk::TlsTrust::trustAuthorities("");
  }
};

std::shared_ptr<yrk::YRKWelcomeView> welcomeOn(ui::Window& window) {
  for (const auto& view : window.subviews()) {
    if (auto welcome = std::dynamic_pointer_cast<yrk::YRKWelcomeView>(view)) return welcome;
  }
  return nullptr;
}

TEST_F(QuillonWindowTest, FirstRunShowsTheIntroductionOnceThenTheStartTab) {
  fnd::UserDefaults::standard().removeObjectForKey(kFirstLaunchKey);
  launch();
  auto welcome = welcomeOn(*delegate->window());
  ASSERT_TRUE(welcome);
  // The market channel comes up, but the start work waits for the introduction to go.
  driver.advance(5);
  EXPECT_EQ(delegate->updateFlag() & yrk::YrkAppDelegate::kFlagOpeningScreenGone, 0);
  EXPECT_EQ(initSuccess.count(), readyBefore_);

  // Swiped through to its last page, closed by its button.
  for (int page = 1; page < yrk::YRKWelcomeView::kPageCount; ++page) {
    ASSERT_TRUE(driver.swipe(*welcome, Driver::Direction::Left, 200));
    driver.advance(1);
  }
  auto close = ui::test::find(Query::withIdentifier(yrk::YRKWelcomeView::kCloseButtonIdentifier));
  ASSERT_TRUE(close);
  ASSERT_TRUE(driver.tap(*close));
  driver.advance(1);
  EXPECT_FALSE(welcomeOn(*delegate->window()));
  ASSERT_TRUE(ready());
  EXPECT_EQ(delegate->updateFlag(), yrk::YrkAppDelegate::kFlagsReady);

  // The start tab: the live-video section.
  ASSERT_TRUE(root());
  EXPECT_EQ(root()->selectedTabBarIndex(), yrk::RootViewController::kLiveIndex);
  EXPECT_EQ(yrk::YRKProjectContext::sharedInstance().currentModuleType(), yrk::YRKProjectContext::kModuleLive);

  // The next launch (same data folder) goes straight on.
  app->setDelegate(nullptr);
  delegate.reset();
  launch();
  EXPECT_FALSE(welcomeOn(*delegate->window()));
}

// The start screens join the page gallery (scripts/gallery.sh runs the Gallery_* tests).
class Gallery_App : public QuillonWindowTest {};

TEST_F(Gallery_App, StartScreensInBothThemes) {
  // What comes from the push service at its own pace stays out of these pictures: the public
  // message's tip (its switch off) and the hot anchors of the search box (no subscription, none
  // kept from an earlier test), so the box shows its placeholder. The advertising feature installs
  // its own services at the program's first start: it is installed before the switch goes off, so
  // the pictures are the same whether or not an earlier test started the program.
  yrk::YRKAdvertising::install();
  const auto tips = yrk::YRKPublicMsgManager::services();
  auto noTips = tips;
  noTips.tipSwitch = [] { return false; };
  yrk::YRKPublicMsgManager::setServices(noTips);
  yrk::DodEdarHomeHot::setSubscription([] {}, [] {});
  yrk::DodEdarHomeHot::homeHotData().reset();
  yrk::DodEdarHomeHot::needRefreshOwner() = false;
  struct Restore {
    yrk::YRKPublicMsgManager::Services tips;
    ~Restore() {
      yrk::YRKPublicMsgManager::setServices(tips);
      yrk::DodEdarHomeHot::setSubscription(nullptr, nullptr);
    }
  } restore{tips};
  // Hot anchors another page asked for may still come: each picture is taken with them removed.
  auto withoutHotAnchors = [&](const std::string& name, Theme theme) {
    fnd::NotificationCenter::defaultCenter().post(yrk::kRemoveHomeHotDataNotification, nullptr);
    expectGolden(name, theme);
  };
  for (Theme theme : {Theme::Light, Theme::Dark}) {
    SCOPED_TRACE(theme == Theme::Light ? "light" : "dark");
    fnd::UserDefaults::standard().removeObjectForKey(kFirstLaunchKey);
    launch(theme);
    auto welcome = welcomeOn(*delegate->window());
    ASSERT_TRUE(welcome);
    expectGolden("Introduction", theme);
    welcome->close();
    ASSERT_TRUE(ready());
    // The push history is in, whether or not an earlier test of this run fetched it already, and
    // its red point shows as on a first run (a later merge of the same history changes nothing).
    ASSERT_TRUE(passUntil([&] { return pushRegistered(); }, 300));
    bool historyIn = false;
    yrk::YRKApnsPushModule::sharedInstance().fetchPushNotificationHistory([&] { historyIn = true; });
    ASSERT_TRUE(passUntil([&] { return historyIn; }));
    yrk::YRKNoticeManager::sharedInstance().showRedPointWithType(yrk::YRKApnsPushModule::kPushRedPoint);
    driver.advance(0.1);
    withoutHotAnchors("StartTab", theme);

    // The left menu's first opening shows its guide to the theme switch.
    fnd::UserDefaults::standard().removeObjectForKey(kLeftMenuGuideKey);
    auto& side = *delegate->sideMenuController();
    side.showLeftController(true);
    driver.advance(1);
    ASSERT_TRUE(side.isShowLeftView());
    withoutHotAnchors("LeftMenuGuide", theme);
    ASSERT_TRUE(tapThroughGuide());
    withoutHotAnchors("LeftMenuOpen", theme);

    app->setDelegate(nullptr);
    delegate.reset();
    app.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
}

TEST_F(QuillonWindowTest, TabsSideMenuLeftMenuAndSettingsWorkByTouch) {
  launch();
  ASSERT_TRUE(ready());
  auto rootBar = root();
  ASSERT_TRUE(rootBar);
  auto live = rootBar->tovraRoot();
  ASSERT_TRUE(live);

  // The live section's own bar: its last tab leads back to the stock section's first tab.
  ASSERT_TRUE(tapTab(*live, "关注"));
  EXPECT_EQ(live->selectedTabBarIndex(), 1u);
  ASSERT_TRUE(tapTab(*live, "云澄  "));
  EXPECT_EQ(rootBar->selectedTabBarIndex(), 0u);
  EXPECT_EQ(yrk::YRKProjectContext::sharedInstance().currentModuleType(), yrk::YRKProjectContext::kModuleStock);

  // The stock section's bar: each tab shows its page, tab 4 goes back to the live section.
  const std::vector<std::string> titles = {"自选", "行情", "资讯", "交易"};
  for (size_t i = 0; i < titles.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    ASSERT_TRUE(tapTab(*rootBar, titles[i]));
    EXPECT_EQ(rootBar->selectedTabBarIndex(), i);
    auto page = visiblePage();
    ASSERT_TRUE(page);
    // The market and home tabs are the real pages (the market's bar shows its segments, the
    // home page its own title); the others are still stand-ins titled after their tab.
    if (titles[i] == "行情")
      EXPECT_TRUE(std::dynamic_pointer_cast<yrk::MarketViewController>(page)) << page->className();
    else if (titles[i] == "自选")
      EXPECT_EQ(page->className(), "HomeViewController");
    else
      EXPECT_EQ(page->title(), titles[i]);
  }
  ASSERT_TRUE(tapTab(*rootBar, "映台"));
  EXPECT_EQ(rootBar->selectedTabBarIndex(), yrk::RootViewController::kLiveIndex);
  ASSERT_TRUE(tapTab(*live, "映台"));

  // The side menu: a drag from the left edge opens it, a tap on the uncovered strip closes it.
  auto& side = *delegate->sideMenuController();
  auto window = delegate->window();
  ASSERT_TRUE(driver.dragFrom(*window, {4, 300}, 250, 0, 400));
  driver.advance(1);
  ASSERT_TRUE(side.isShowLeftView());
  ASSERT_TRUE(tapThroughGuide());
  ASSERT_TRUE(driver.tap(*side.btnShowRoot()));
  driver.advance(1);
  EXPECT_FALSE(side.isShowLeftView());

  // The left menu's rows answer taps (a row closes the menu); its settings entry opens the
  // settings page.
  side.showLeftController(true);
  driver.advance(1);
  ASSERT_TRUE(side.isShowLeftView());
  for (const char* row : {"消息", "扫一扫", "DDE决策"}) EXPECT_TRUE(ui::test::find(Query::withText(row))) << row;
  ASSERT_TRUE(driver.tapText("DDE决策"));
  driver.advance(1);
  EXPECT_FALSE(side.isShowLeftView());
  side.showLeftController(true);
  driver.advance(1);
  ASSERT_TRUE(side.isShowLeftView());
  auto settings = ui::test::find(Query::withIdentifier("LeftMenuSetting"));
  ASSERT_TRUE(settings) << ui::test::dumpTree(*window);
  ASSERT_TRUE(driver.tap(*settings)) << ui::test::dumpTree(*window);
  driver.advance(1);
  EXPECT_FALSE(side.isShowLeftView());
  auto page = visiblePage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "系统设置");
}

// The message-centre entry on the left of the home page's bar slides the side menu in.
TEST_F(QuillonWindowTest, TheHomePagesMessageEntryOpensTheSideMenu) {
  launch();
  ASSERT_TRUE(ready());
  auto rootBar = root();
  ASSERT_TRUE(rootBar);
  // The program starts in the live section; its last tab leads to the stock section's home page.
  auto live = rootBar->tovraRoot();
  ASSERT_TRUE(live);
  ASSERT_TRUE(tapTab(*live, "云澄  "));
  driver.advance(1);
  if (ui::test::find(Query::withTag(yrk::YRKIntroduceWindow::kOverlayTag))) {
    ASSERT_TRUE(tapThroughGuide());
  }
  auto home = std::dynamic_pointer_cast<yrk::YRKStockBaseViewController>(visiblePage());
  ASSERT_TRUE(home);
  EXPECT_EQ(home->className(), "HomeViewController");
  auto entry = home->leftMenuButton();
  ASSERT_TRUE(entry);
  auto& side = *delegate->sideMenuController();
  ASSERT_FALSE(side.isShowLeftView());
  ASSERT_TRUE(driver.tap(*entry)) << ui::test::dumpTree(*delegate->window());
  driver.advance(1);
  EXPECT_TRUE(side.isShowLeftView());
  if (ui::test::find(Query::withTag(yrk::YRKIntroduceWindow::kOverlayTag))) {
    ASSERT_TRUE(tapThroughGuide());
  }
  ASSERT_TRUE(driver.tap(*side.btnShowRoot()));
  driver.advance(1);
  ASSERT_FALSE(side.isShowLeftView());

  // The trade item of the same family selects the root's trade tab. (No page of the program
  // carries it yet, and the bar takes items only as a page comes on screen: its button is pressed.)
  namespace CNI = yrk::YRKStockBaseViewController_CustomNavigationItem;
  CNI::setTradeBtnItem(*home);
  const auto right = CNI::rightBarButtonItems(*home);
  ASSERT_FALSE(right.empty());
  auto trade = std::dynamic_pointer_cast<ui::Button>(right.back()->customView());
  ASSERT_TRUE(trade);
  trade->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  driver.advance(1);
  EXPECT_EQ(rootBar->selectedTabBarIndex(), 3u);
}

// Menu rows reach the real pages: a function number through the page-jump table, a web
// address in the in-app browser.
TEST_F(QuillonWindowTest, MenuRowsOpenTheirPages) {
  launch();
  ASSERT_TRUE(ready());
  yrk::YRKMenuJumps::shared().redirectWithFuncId(125);
  driver.advance(1);
  auto page = visiblePage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "系统设置");

  yrk::YRKMenuJumps::shared().redirectWithUrl(peers.web().base() + "/wap/info/index.html");
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<yrk::YRKCommonWebViewController>(visiblePage()));
}

// A login whose answer names an activity page opens that page in the in-app browser, two
// seconds after the login answered.
TEST_F(QuillonWindowTest, ALoginsActivityPageOpensInTheInAppBrowser) {
  const std::string activity = peers.web().base() + "/wap/info/index.html";
  quillon::peers::AccountRecord account;
  account.name = "quill_activity";
  account.nickname = "活动用户";
  account.activityUrl = activity;
  peers.accounts().addAccount(account, "Quill@2026");
  launch();
  ASSERT_TRUE(ready());
  auto answered = std::make_shared<std::atomic<bool>>(false);
  auto failed = std::make_shared<std::atomic<bool>>(false);
  yrk::YRKAccountDataModule::sharedInstance().doUserLoginWithUserName(
      account.name, "Quill@2026", fnd::Value::dictionary({{"ReLogin", false}}),
      [answered, failed](const fnd::Value&, const yrk::DLErrorPtr& error) {
        *failed = error != nullptr;
        *answered = true;
      });
  ASSERT_TRUE(passUntil([&] { return answered->load(); }, 300));
  EXPECT_FALSE(failed->load());
  ASSERT_TRUE(passUntil([&] {
    auto web = std::dynamic_pointer_cast<yrk::YRKCommonWebViewController>(visiblePage());
    return web && web->baseUrl() == activity;
  })) << "the activity page shows in the in-app browser";
}

// The stock page's secondary pages are made by their class names (the menus name them); the
// history page and the watch read the self-stock cache the stock pages write.
TEST_F(QuillonWindowTest, SecondaryPagesByNameAndTheSelfStockCacheAreWired) {
  launch();
  ASSERT_TRUE(ready());
  for (const char* name : {"YRKPanKouViewController", "YRKPriceVolumeViewController", "YRKSubmitTopicViewController",
                           "YRKStockTransactionCommentViewController", "YRKExtendContentViewController"}) {
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
    ASSERT_TRUE(page) << name;
    EXPECT_EQ(page->className(), name);
  }
  auto& cache = yrk::YRKStockCachManager::sharedInstance();
  auto item = std::make_shared<yrk::YRKStockListItem>();
  item->setCode("SZ000002");
  item->setName("万科A");
  item->setType(1);
  cache.addHistoryStock(item);
  const auto history = yrk::YRKSpecialListStockCache::shared().historyStockCodeArray();
  ASSERT_FALSE(history.empty());
  EXPECT_EQ(history.front(), "SZ000002");
}

// ---- Routes and the tour ----

// The page classes built in Source/: every class with FND_CLASS that is not a placeholder (a
// class deriving, through the declarations there, from YRKPlaceholderPage).
std::set<std::string> builtPageClasses() {
  namespace fs = std::filesystem;
  // The expressions are tried only where their first word stands, each on the text up to the next
  // brace or semicolon (neither can be inside a match): over whole headers the regular expression
  // engine took tens of seconds under the sanitizers.
  const std::regex declaration(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:virtual\s+)?(?:\w+::)*(\w+))");
  const std::regex named(R"(FND_CLASS\((\w+)\))");
  const auto eachMatch = [](const std::string& text, const std::string& word, const std::regex& pattern,
                            const std::function<void(const std::smatch&)>& found) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const size_t end = text.find_first_of("{;", at);
      const std::string window = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      std::smatch match;
      if (std::regex_search(window, match, pattern, std::regex_constants::match_continuous)) found(match);
    }
  };
  std::map<std::string, std::string> baseOf;
  std::set<std::string> classes;
  for (const auto& entry : fs::recursive_directory_iterator(test::sourceRoot() / "Source")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    eachMatch(text, "class", declaration, [&](const std::smatch& m) { baseOf.emplace(m[1].str(), m[2].str()); });
    eachMatch(text, "FND_CLASS(", named, [&](const std::smatch& m) { classes.insert(m[1].str()); });
  }
  std::set<std::string> built;
  for (const auto& name : classes) {
    std::string at = name;
    bool placeholder = false;
    for (int depth = 0; depth < 16 && !placeholder && baseOf.count(at); ++depth) {
      placeholder = at == "YRKPlaceholderPage";
      at = baseOf[at];
    }
    if (!placeholder && at != "YRKPlaceholderPage") built.insert(name);
  }
  // Stand-ins the stock pages use until the user accounts are built.
  for (const char* standIn : {"YRKNewLoginViewController"}) built.erase(standIn);
  return built;
}

// Walks every route of the page-jump table, the browser's command URLs and the application's URL
// scheme, and fails for one that lands on the placeholder of a page whose class is built; the
// routes that name a built page must show that page.
TEST_F(QuillonWindowTest, EveryRouteToABuiltPageOpensTheRealPage) {
  launch();
  ASSERT_TRUE(ready());
  const std::set<std::string> built = builtPageClasses();
  ASSERT_TRUE(built.count("YRKTrendContainerViewController"));
  ASSERT_FALSE(built.count("ShellStandInPage"));
  QuillonTourWalker walker(delegate);
  auto web = yrk::YRKCommonWebView::create(gfx::Rect{0, 0, 375, 600});
  auto route = [&](const std::string& name, const std::function<void()>& go, const std::string& expected = "") {
    SCOPED_TRACE(name);
    walker.backToStart();
    go();
    walker.waitUntil([&] { return expected.empty() || (walker.page() && walker.page()->isKindOf(expected)); }, 3);
    auto page = walker.page();
    ASSERT_TRUE(page);
    if (auto placeholder = std::dynamic_pointer_cast<yrk::YRKPlaceholderPage>(page)) {
      EXPECT_FALSE(built.count(placeholder->pageName())) << "a placeholder of " << placeholder->pageName();
    }
    if (!expected.empty()) {
      EXPECT_EQ(page->className(), expected);
    }
  };
  const std::map<int64_t, std::string> named = {{2, "YRKJDTJViewController"},
                                                 {127, "YRKJDTJViewController"},
                                                 {19, "YRKPersonalCenterViewController"},
                                                 {30, "YRKDDEDescisionViewController"},
                                                 {40, "YRKYQYLViewController"},
                                                 {42, "YRKJYGZViewController"},
                                                 {125, "YRKStockSettingViewController"},
                                                 {126, "YRKDecisionViewController"}};
  for (int64_t number = 0; number <= 135; ++number) {
    const auto it = named.find(number);
    route("function " + std::to_string(number),
          [&] { yrk::YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(number); },
          it == named.end() ? "" : it->second);
  }
  const std::string command = peers.web().base() + "/page.html?yrk_browser_url&goto=0";
  auto browse = [&](const std::string& query) {
    return [&, query] {
      yrk::YRKCommonWebView_UrlRedirectHandler::handleBrowserUrl(command + query, *web, yrk::YRKJumpOrigin::application());
    };
  };
  route("chart 2970", browse("&type=2970&code=SH600000&kind=1"), "YRKTrendContainerViewController");
  route("chart 2944", browse("&type=2944&code=SZ399001&kind=0"), "YRKTrendContainerViewController");
  route("plate 2955", browse("&type=2955&kind=1&code=BI0001"), "YRKSinglePlateListViewController");
  route("list 2955", browse("&type=2955&kind=11"));
  route("list 2987", browse("&type=2987"));
  route("list 2331", browse("&type=2331&kind=1"));
  for (int screen = 135; screen <= 198; ++screen) {
    if (screen == 170 || screen == 196) continue;  // a reconnection, a theme switch: no page
    route("screen " + std::to_string(screen), browse("&screen=" + std::to_string(screen) + "&code=SH600000&kind=1"));
  }
  route("widget", [&] { app->handleOpenURL("yrktovra://params?WidgetType=1&WidgetCode=SZ000001", ""); },
        "YRKTrendContainerViewController");
  route("minute link", [&] { app->handleOpenURL("yrktovra://params?module=stock&viewType=KLine&code=SH600000", ""); },
        "YRKTrendContainerViewController");
  walker.backToStart();
}

// A row of the market list opens its stock page on the market tab however the module type was
// left (at the live rooms, at the lottery): the page goes onto the navigation controller on
// screen, not onto one of a module out of sight, where it would count as shown and leave every
// later row's page out of sight too.
TEST_F(QuillonWindowTest, AMarketRowOpensTheStockPageWhereverTheModuleTypeWasLeft) {
  launch();
  ASSERT_TRUE(ready());
  QuillonTourWalker walker(delegate);
  auto& context = yrk::YRKProjectContext::sharedInstance();
  for (int32_t left : {yrk::YRKProjectContext::kModuleLive, yrk::YRKProjectContext::kModuleLottery}) {
    SCOPED_TRACE(left);
    walker.backToStart();
    ASSERT_TRUE(yrk::openMarketPage(walker, "沪深", "沪深"));
    auto market = std::dynamic_pointer_cast<ui::NavigationController>(root()->viewControllerWithIndex(1));
    ASSERT_TRUE(market);
    context.setCurrentModuleType(left);
    const auto shown = [&] {
      auto top = std::dynamic_pointer_cast<yrk::YRKTrendContainerViewController>(market->topViewController());
      return top && top->isViewLoaded() && top->view()->window() == delegate->window();
    };
    EXPECT_TRUE(yrk::openMarketRow(walker, "CMStockListViewCell", shown));
    EXPECT_EQ(walker.page().get(), market->topViewController().get());
  }
  walker.backToStart();
}

// Back at the front, the usage statistics count the page in view again: the root tab shown, or
// the stock page opened from a market row.
TEST_F(QuillonWindowTest, ComingBackToTheFrontResumesTheDurationOfThePageInView) {
  launch();
  ASSERT_TRUE(ready());
  auto& counter = yrk::YRKCommonRequestModule::sharedInstance();
  const auto running = [&] {
    std::vector<int64_t> codes;
    for (const auto& [code, info] : counter.durationInfos())
      if (info->starTime() > 0) codes.push_back(code);
    return codes;
  };
  const auto backAndFront = [&] {
    app->enterBackground();
    driver.runUntilIdle();
    app->enterForeground();
    driver.runUntilIdle();
  };
  auto rootBar = root();
  ASSERT_TRUE(rootBar && rootBar->tovraRoot());
  ASSERT_TRUE(tapTab(*rootBar->tovraRoot(), "云澄  "));
  ASSERT_TRUE(tapTab(*rootBar, "资讯"));
  backAndFront();
  EXPECT_EQ(running(), std::vector<int64_t>{20127});

  QuillonTourWalker walker(delegate);
  ASSERT_TRUE(yrk::openMarketPage(walker, "沪深", "沪深"));
  ASSERT_TRUE(yrk::openMarketRow(walker, "CMStockListViewCell", [&] {
    return std::dynamic_pointer_cast<yrk::YRKTrendContainerViewController>(visiblePage()) != nullptr;
  }));
  backAndFront();
  EXPECT_EQ(running(), std::vector<int64_t>{20131});
  walker.backToStart();
}

// A message of the push service reaches the running program through the notification service:
// in the foreground "推送通知" asks first and "详细" opens the public messages; tapped while the
// program is in the background it comes to the front and opens the message's page at once.
TEST_F(QuillonWindowTest, APushedMessageReachesTheRunningProgramAndOpensItsPage) {
  launch();
  ASSERT_TRUE(ready());
  auto& module = yrk::YRKApnsPushModule::sharedInstance();
  ASSERT_TRUE(passUntil([&] { return pushRegistered(); }, 300)) << "the device's token is registered with the push service; the module holds \""
                            << module.deviceToken() << "\", the notification service knows "
                            << fnd::json::write(fnd::Value([&] {
                                 fnd::Value all = fnd::Value::array();
                                 for (const auto& token : peers.notifications().connectedTokens()) all.append(token);
                                 return all;
                               }()))
                            << ", registered with the push service: " << module.bRegistedPushService();
  auto pass = [&](const std::function<bool()>& done) { return passUntil(done); };

  quillon::peers::PushMessageService::Message news;
  news.type = 2;
  news.text = "系统升级通知";
  EXPECT_EQ(peers.pushMessages().send(news).devices, 1u);
  ASSERT_TRUE(pass([] { return ui::test::find(Query::withText("推送通知")) != nullptr; })) << "the alert asks first";
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(Query::withText("推送通知")));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->message(), "系统升级通知");
  ASSERT_TRUE(driver.tapText("详细"));
  ASSERT_TRUE(pass([&] { return visiblePage() && visiblePage()->isKindOf("MessageDetailViewController"); }));
  EXPECT_EQ(visiblePage()->title(), "公共消息");
  ASSERT_TRUE(pass([&] {
    auto list = std::dynamic_pointer_cast<yrk::MessageDetailViewController>(visiblePage());
    return list && !list->sphBubbledata().empty() && list->sphBubbledata().front()->chat_message() == "系统升级通知";
  })) << "the list shows the message from the history";

  app->enterBackground();
  quillon::peers::PushMessageService::Message link;
  link.type = 2;
  link.text = "详情请看公告";
  link.url = "http://127.0.0.1:" + std::to_string(peers.web().port()) + "/wap/info/index.html";
  link.tapped = true;
  peers.pushMessages().send(link);
  ASSERT_TRUE(pass([&] { return app->applicationState() == ui::Application::State::Active; }));
  ASSERT_TRUE(pass([&] { return visiblePage() && visiblePage()->isKindOf("YRKCommonWebViewController"); }))
      << "a tapped notification with its address jumps without asking";
}

// A whole run at the most verbose level: the account login, a trade login with a lightning buy,
// a live room, the lottery account's recharges and a paid lottery order, and a pushed message.
// The log names none of the run's passwords, tokens, session ids or keys. The services are as a
// local run has them (HTTPS): the card recharge's pay page acts only for the user's token.
TEST_F(QuillonHttpsWindowTest, AWholeRunAtTheMostVerboseLevelLogsNoSecret) {
  yrk::test::LogCapture log;
  struct TourOnly {
    TourOnly() {
      setenv("QUILLON_TOUR_ONLY", "login,account-login,trade-lightning-buy,live-room-free,lottery-recharge,lottery-ssq-pa", 1);
    }
    ~TourOnly() { unsetenv("QUILLON_TOUR_ONLY"); }
  } only;
  // The trade login keeps the broker's phone, accounts and verification; a later test starts
  // without them.
  struct TradeStateCleared {
    ~TradeStateCleared() {
      yrk::WTVerifyCellPhone::setShared(nullptr);
      yrk::trade_test::resetTradeState();
      yrk::tradeaccounts_test::clearStore();
    }
  } cleared;
  launch();
  ASSERT_TRUE(ready());
  registerTourSteps();
  QuillonTourWalker walker(delegate);
  const auto results = walkTour(walker, 60, [](size_t, const TourStepResult&) { return true; });
  ASSERT_EQ(results.size(), 9u);
  for (const auto& result : results) EXPECT_TRUE(result.ok()) << result.name << ": " << result.missing;
  walker.backToStart();
  ASSERT_TRUE(passUntil([&] { return pushRegistered(); }, 300));
  quillon::peers::PushMessageService::Message news;
  news.type = 2;
  news.text = "成交回报已送达";
  EXPECT_EQ(peers.pushMessages().send(news).devices, 1u);
  ASSERT_TRUE(passUntil([] { return ui::test::find(Query::withText("推送通知")) != nullptr; }));

  const auto& user = yrk::DLUserManagement::sharedDLUserManagement();
  // The market login answers on its own time; on a loaded machine it may come after the steps.
  ASSERT_TRUE(passUntil([&] { return user.sessionId() != 0; }, 300)) << "the run had no market session id";
  const std::string logged = log.text();
  ASSERT_NE(logged.find("[DEBUG]"), std::string::npos) << "the run logged at the most verbose level";
  struct Secret {
    const char* what;
    std::string value;
  };
  const Secret secrets[] = {
      {"account password", "Quill@2025"},
      {"trade password", "111111"},
      {"communication password", "246810"},
      {"market session id", user.sessionId() ? std::to_string(user.sessionId()) : std::string()},
      {"browser token", user.browserValidToken().value_or("")},
      {"device token", yrk::YRKApnsPushModule::sharedInstance().deviceToken()},
      {"trade session id", peers.trade().gateway().lastSessionId()},
      {"account key", yrk::DLUserManagement::aesStableKey()},
      {"lottery session key", user.aes32BitKey()},
      {"WebSocket token", yrk::YRKWebSocketModule::sharedInstance().wsToken()},
  };
  for (const Secret& secret : secrets) {
    ASSERT_FALSE(secret.value.empty()) << "the run had no " << secret.what;
    const size_t at = logged.find(secret.value);
    EXPECT_EQ(at, std::string::npos) << secret.what << " logged: ..."
                                     << logged.substr(at == std::string::npos ? 0 : (at < 300 ? 0 : at - 300), 600);
  }
}

// A commodity category of the market tab's "其他" page opens its product list, filled with the
// loopback exchange's quotes of that category; its "交易关注" tool the trading attention list.
TEST_F(QuillonWindowTest, TheOtherProductsPageOpensItsProductListAndTradingAttentionList) {
  walkSteps("product-list,trading-attention", 30, 2, true);
}

// The price alert tool of the other products page brings the side menu back to its page, then
// opens the alert list.
TEST_F(QuillonWindowTest, ThePriceAlertToolBringsTheSideMenuBackThenOpensTheAlertList) {
  launch();
  ASSERT_TRUE(ready());
  QuillonTourWalker walker(delegate);
  ASSERT_TRUE(yrk::openMarketPage(walker, "基金期货", "其他"));
  auto page = yrk::shownMarketPage(walker);
  ASSERT_TRUE(page);
  auto title = ui::test::find(*page, ui::test::Query::withText("股价提醒"));
  ASSERT_TRUE(title);
  ui::ViewPtr view = title;
  while (view && !std::dynamic_pointer_cast<ui::Button>(view)) view = view->superview();
  auto button = std::dynamic_pointer_cast<ui::Button>(view);
  ASSERT_TRUE(button);
  auto& side = *delegate->sideMenuController();
  side.showLeftController(true);
  driver.advance(1);
  ASSERT_TRUE(side.isShowLeftView());
  button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_TRUE(walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKPriceAlertListViewController"); }, 5));
  driver.advance(1);
  EXPECT_FALSE(side.isShowLeftView());
  walker.backToStart();
}

// The number games' steps on the live program: the confirmation page's lines (a selection page
// presented from a tab's page hands its line to the page under it) and settings, big happy's
// banker play, seven happy's random lines, payment, the saved lines with their toast, and a shake
// with the pool banner and the countdown.
TEST_F(QuillonWindowTest, TheNumberGameStepsPickConfirmPayAndSave) {
  walkSteps("login,account-login,lottery-ssq,lottery-dlt-,lottery-qlc-", 30, 11, false);
}

// The digit games and 11-select-5 on the live program: rank three with its draw history and a
// draw's detail, each game's line paid, the lucky numbers' lines bet, and 11-select-5's plays.
TEST_F(QuillonWindowTest, TheDigitGameStepsPickPayAndShowTheDraws) {
  walkSteps("login,account-login,lottery-rank-,lottery-history,lottery-seven-star,lottery-lucky,lottery-3d,lottery-11x5", 30,
            12, false);
}

// The intelligent chase of an 11-select-5 line on the live program: the plan with its countdown,
// the plan editor, the 24-issue plan and the chase paid from the lottery account.
TEST_F(QuillonWindowTest, TheIntelligentChaseStepsPlanEditAndPay) {
  walkSteps("login,account-login,lottery-chase", 30, 6, false);
}

// Poker3 on the live program: the buy hall's row opens the page with its draws and missing
// counts, two pairs picked, confirmed and paid.
TEST_F(QuillonWindowTest, ThePoker3StepsPickConfirmAndPay) {
  walkSteps("login,account-login,lottery-poker3", 30, 6, false);
}

// Quick3's ranking on the live program: reached from the Quick3 page, followed after login, and
// a row chased.
TEST_F(QuillonWindowTest, TheRankingStepsShowFollowAndChase) {
  walkSteps("login,account-login,lottery-ranking", 30, 5, true);
}

// The rules pages of the Quick3 pages on the live program: the bet page's rules, the betting
// list's agreement and the chase's introduction, each loaded from the news server.
TEST_F(QuillonWindowTest, TheGameRulesStepsShowTheHelpFiles) {
  walkSteps("login,account-login,lottery-game-", 30, 5, true);
}

// Quick3 on the live program: the bet page from the buy hall, chips and the prize line, the
// table slid over the draws, a triple page, the betting list with a random line, and payment.
TEST_F(QuillonWindowTest, TheQuick3StepsStakeListAndPay) {
  walkSteps("login,account-login,lottery-quick3", 30, 9, false);
}

// An order refused because its issue closed meanwhile (a ten-minute game's issue ends while the
// step is walked) has the step walked once more; a step that fails for any other reason is not.
TEST_F(QuillonWindowTest, AStepWhoseIssueClosedBeforeItsPaymentIsWalkedAgain) {
  launch();
  ASSERT_TRUE(ready());
  auto& tour = yrk::YRKTour::shared();
  struct KeptSteps {
    explicit KeptSteps(yrk::YRKTour& t) : tour(t), steps(t.steps()) {}
    ~KeptSteps() {
      tour.clear();
      for (auto& step : steps) tour.add(std::move(step));
    }
    yrk::YRKTour& tour;
    std::vector<yrk::YRKTourStep> steps;
  } kept(tour);
  tour.clear();
  int refusedWalks = 0, failingWalks = 0;
  tour.add({"issue-closed-once", 1,
            [&](yrk::YRKTourWalker&) {
              if (++refusedWalks == 1) ui::ToastCenter::shared().show("当前期已截止");
              return true;
            },
            [&](yrk::YRKTourWalker&) { return refusedWalks >= 2 ? std::string() : std::string("not paid"); }});
  tour.add({"fails-plainly", 2, [&](yrk::YRKTourWalker&) { return ++failingWalks, false; },
            [](yrk::YRKTourWalker&) { return std::string(); }});
  QuillonTourWalker walker(delegate);
  const auto results = walkTour(walker, 1, [](size_t, const TourStepResult&) { return true; });
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].ok()) << results[0].missing;
  EXPECT_EQ(refusedWalks, 2);
  EXPECT_FALSE(results[1].ok());
  EXPECT_EQ(failingWalks, 1);
}

// The live rooms from the live tab: a tapped room plays the anchor's picture, the paid room asks
// before it shows anything, the anchor's badge opens the card; and a touch on the stock page's
// carousel or on the home tab's hot anchor opens its room. A screen room turns to landscape,
// audio mode leaves a sign that brings the room back, a cellular connection asks first and an
// installation's first room shows its guide; the share panel sends the room to WeChat. Going back
// leaves each room.
TEST_F(QuillonWindowTest, TheLiveRoomStepsPlayAskAndShowTheCard) {
  // The picture is drawn in software: a loaded machine under the sanitizers takes its time.
  walkSteps("live-room-", 60, 11, true);
}

// The landscape steps' screenshots (the whole screen, as the program writes them at scale 2) are
// landscape and whole: 667 x 375 points, the page's right part drawn, not the upright frame with
// the turned page cut at its right.
TEST_F(QuillonWindowTest, TheLandscapeStepsScreenshotsAreLandscape) {
  std::map<std::string, gfx::Image> shots;
  walkSteps("stock-landscape,live-room-landscape", 60, 2, true, nullptr,
            [&](const TourStepResult& result) { shots[result.name] = ui::renderScreen(2); });
  for (const char* name : {"stock-landscape", "live-room-landscape"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(shots.count(name), 1u);
    const gfx::Image& shot = shots[name];
    EXPECT_EQ(shot.pixelWidth(), 1334);
    EXPECT_EQ(shot.pixelHeight(), 750);
    // The part beyond an upright screen's width shows the page: more than one colour there.
    std::set<uint32_t> colours;
    for (int y = 0; y < shot.pixelHeight(); y += 10)
      for (int x = 760; x < shot.pixelWidth(); x += 10) colours.insert(shot.pixelARGB(x, y));
    EXPECT_GT(colours.size(), 8u) << "the right part is blank";
  }
}

// The user's own broadcast, logged in as the demo account: the anchor page from the live home's
// broadcast button and the application page's link, the room made and the preview shown, the
// menu, mute, flip, the beauty slider and the stop.
TEST_F(QuillonHttpsWindowTest, TheLiveAnchorStepsBroadcastAndStop) {
  walkSteps("account-login,live-anchor-", 60, 7, true);
}

// Red envelopes from the anchor's tool bar, logged in as the demo account: the composer's
// warning, then an envelope sent, announced in the chat and its page opened; and a room's
// activity page from its show link.
TEST_F(QuillonHttpsWindowTest, TheLiveEnvelopeStepsComposeSendAndOpen) {
  walkSteps("account-login,live-gift-envelope,live-gift-activity", 60, 4, true);
}

// The live room's chat, logged in as the demo account: the scripted members' lines followed, a
// text sent and shown, a sensitive one refused, the
// barrage flying over the video, hearts for taps, and the top area (follow, the anchor's card, a
// member's page, the contribution page).
TEST_F(QuillonWindowTest, TheLiveChatStepsFollowHoldSendAndRefuse) {
  walkSteps("account-login,live-chat-", 60, 10, true);
}

// The live room's presents, logged in as the demo account: the gift panel from the room's
// present button, a plain gift sent and shown in the chat, combo taps gathered into one purchase.
TEST_F(QuillonWindowTest, TheLiveGiftStepsOpenThePanelSendAndGatherCombos) {
  walkSteps("account-login,live-gift-panel,live-gift-send,live-gift-combo,live-gift-banner,live-gift-animation", 60, 6, true);
}

// The coin recharge on the real road, logged in as the demo account (HTTPS: the payment server's
// product page is the one page whose links may pay): the dear room's prompt leads to the
// recharge page with the balance and the payment server's products, and each payment way
// (Alipay, WeChat Pay, the store) ends back in the room, which asks again with the new balance.
TEST_F(QuillonHttpsWindowTest, TheRechargePageOpensFromADearRoomsPromptAndEachWayPays) {
  walkSteps("account-login,live-pay-", 60, 5, true);
}

// The anchor's card reports the anchor to the live service, which takes the user's token only
// over HTTPS, logged in as the demo account.
TEST_F(QuillonHttpsWindowTest, TheAnchorsCardReportsTheAnchor) {
  walkSteps("account-login,live-card-", 60, 2, true);
}

// The coin reward after a registration: a first WeChat login registers a new account, whose
// password page's "提交" shows its coins; then the tour's own account logs in again.
TEST_F(QuillonWindowTest, TheCoinRewardFollowsARegistration) {
  walkSteps("account-login,live-gift-coins", 60, 3, true);
}

// Entries below the side menu's fold are pushed up into sight, and the menu keeps where a step
// pushed it: the steps after one that need its avatar, the login among them, still find it.
TEST_F(QuillonWindowTest, TheMenuPushedUpByAnEarlierStepShowsItsAvatarAgain) {
  walkSteps("account-login,selfstock-analysis,news-favourites,live-gift-coins,browser", 60, 7, true);
}

// The coin promotion page is met on the information page's promotion link (the page jump 133) and
// loads from the advertisement web server over HTTPS, as a local run serves it; for the logged-in
// user its coin button opens the user's coin page.
TEST_F(QuillonHttpsWindowTest, TheInformationPagesPromotionLinkOpensThePromotionAndItsCoinButtonTheCoins) {
  walkSteps("account-login,coin-promotion", 60, 3, true);
}

// The tour walks every registered step: each shows its real page (a placeholder only of a page
// not built yet) with live data from the loopback servers, served as a local run serves them
// (HTTPS where pages get the user's token). It is walked in two parts of about the same length,
// each a test of its own that another core can run beside the other: the steps before the pages
// of a trade account not yet opened, and from them on (after the two logins the later steps start
// from, as a run that walks only them does).
class QuillonTourTest : public QuillonHttpsWindowTest {
 protected:
  static constexpr int kSecondPartFrom = 876;

  void walkPart(const std::function<bool(const yrk::YRKTourStep&)>& keep) {
    // The contacts prompt shows to the tour whatever an earlier test of this program answered.
    ui::ScopedAddressBookAccess contacts(ui::AddressBookAuthorization::NotDetermined);
    launch();
    ASSERT_TRUE(ready());
    registerTourSteps();
    const std::set<std::string> built = builtPageClasses();
    QuillonTourWalker walker(delegate);
    // A step waits this long for its page and data; the live rooms' pictures are drawn in
    // software, which under the sanitizers on a loaded machine can take most of it.
    const auto results = walkTour(walker, 60, [](size_t, const TourStepResult& result) {
      tellFailedStep(result);
      return true;
    }, keep);
    ASSERT_GE(results.size(), 20u);
    for (const auto& result : results) {
      SCOPED_TRACE(result.name);
      EXPECT_TRUE(result.walked);
      EXPECT_EQ(result.missing, "") << "on " << result.pageClass;
      if (!result.placeholderFor.empty()) {
        EXPECT_FALSE(built.count(result.placeholderFor)) << result.placeholderFor;
      }
    }
  }
};

TEST_F(QuillonTourTest, TheTourShowsItsFirstStepsWithLiveData) {
  walkPart([](const yrk::YRKTourStep& step) { return step.order < kSecondPartFrom; });
}

TEST_F(QuillonTourTest, TheTourShowsItsLaterStepsWithLiveData) {
  walkPart([](const yrk::YRKTourStep& step) {
    return step.order >= kSecondPartFrom || step.name == "login" || step.name == "account-login";
  });
}

// The widget beside the program: a stock added on its stock page shows at the widget's next
// update, and a tap on the widget's row opens that stock's page in the running program.
TEST_F(QuillonWindowTest, AStockAddedOnTheStockPageShowsInTheWidgetAndItsTapOpensIt) {
  launch();
  ASSERT_TRUE(ready());
  fnd::UrlHandOffListener handOff;
  std::vector<std::string> taken;
  ASSERT_TRUE(listenForWidgetUrls(handOff, *app, [&](const std::string& url) { taken.push_back(url); }));

  // The widget as its own program holds it: its own reader of the app group's defaults.
  fnd::UserDefaults shared{std::string(fnd::Sandbox::kAppGroupId)};
  fnd::UserDefaults local{"widget-end-to-end"};
  yrk::TodayViewController::Options options;
  options.sharedDefaults = &shared;
  options.localDefaults = &local;
  options.quoteServer = peers.widgetQuotes().baseUrl();
  options.openURL = [](const std::string& url, std::function<void(bool)> done) {
    done(fnd::handOffUrl(fnd::Sandbox::root(), url));
  };
  auto widget = yrk::TodayViewController::create(options);
  std::vector<yrk::WidgetUpdateResult> results;
  yrk::WidgetHost host(widget, {0, [&](yrk::WidgetUpdateResult r) { results.push_back(r); }});
  auto updated = [&](size_t before) {
    fnd::RunLoop::main().runUntil([&] { return results.size() > before; }, 30);
    return results.size() > before ? std::optional(results.back()) : std::nullopt;
  };
  host.start();
  ASSERT_TRUE(updated(0));

  // A stock not yet in the self list, added with the stock page's button (landscape).
  auto& cache = yrk::YRKStockCachManager::sharedInstance();
  std::string code;
  for (const auto& sec : peers.exchange()->securities())
    if (sec.kind == quillon::peers::kSimStock && code.empty() && !cache.assertIsSelfStockWith(sec.code)) code = sec.code;
  QuillonTourWalker walker(delegate);
  walker.backToStart();
  app->handleOpenURL("yrktovra://params?module=stock&viewType=minLine&code=" + code, "");
  auto stockPageShows = [&] {
    auto container = std::dynamic_pointer_cast<yrk::YRKTrendContainerViewController>(walker.page());
    return container && container->curTrend() && container->curTrend()->code() == code;
  };
  ASSERT_TRUE(walker.waitUntil(stockPageShows));
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  walker.pass(1);
  ASSERT_TRUE(walker.tapIdentifier("trend-self-stock"));
  EXPECT_TRUE(cache.assertIsSelfStockWith(code));
  driver.rotate(ui::DeviceOrientation::Portrait);
  walker.pass(1);

  const size_t before = results.size();
  host.update();
  ASSERT_EQ(updated(before), yrk::WidgetUpdateResult::NewData);
  const auto& shown = widget->selfStockDicArray();
  std::vector<std::string> codes;
  for (size_t i = 3; i < shown.count(); ++i) codes.push_back(shown[i].stringFor("code"));
  // A new self stock goes right after the pinned ones, so among the rows shown.
  const auto at = std::find(codes.begin(), codes.end(), code);
  ASSERT_NE(at, codes.end()) << code << " not in " << fnd::json::write(shown) << "; the shared list "
                             << fnd::json::write(shared.arrayForKey("WidgetSelfStock"));
  const int64_t row = (at - codes.begin()) + 1;
  ASSERT_LE(row, 7);

  walker.backToStart();
  widget->mainTableView()->tapRowAtIndexPath({0, row});
  const std::string url = "yrktovra://params?WidgetType=1&WidgetCode=" + code;
  EXPECT_TRUE(walker.waitUntil([&] { return !taken.empty(); }));
  EXPECT_EQ(taken, std::vector<std::string>{url});
  EXPECT_TRUE(walker.waitUntil(stockPageShows));
  handOff.stop();
  host.stop();
  // The self list as the other tests find it.
  cache.deleteStock(code);
  walker.backToStart();
}

#ifdef QUILLON_HAS_WINDOW_HOST
// The desktop window's mouse is the finger: the same window driven through the host's input.
TEST_F(QuillonWindowTest, TheDesktopMouseWorksTheWindow) {
  launch();
  ASSERT_TRUE(ready());
  auto window = delegate->window();
  ui::host::WindowInput mouse(window);
  auto centreOf = [](const ui::View& view) {
    const gfx::Rect r = ui::test::visibleRectInWindow(view);
    return gfx::Point{r.x() + r.width() / 2, r.y() + r.height() / 2};
  };
  auto click = [&](gfx::Point p) {
    mouse.pointerDown(p);
    driver.advance(0.05);
    mouse.pointerUp(p);
    driver.advance(1);
  };
  auto dragOpen = [&] {
    mouse.pointerDown({4, 300});
    for (double x = 14; x <= 254; x += 10) {
      driver.advance(0.016);
      mouse.pointerMove({x, 300});
    }
    mouse.pointerUp({254, 300});
    driver.advance(1);
  };
  auto& side = *delegate->sideMenuController();
  auto live = root()->tovraRoot();
  ASSERT_TRUE(live);

  // A click on a bar item switches the tab.
  auto follow = ui::test::find(*live->cmTabBar(), Query::withText("关注"));
  ASSERT_TRUE(follow);
  click(centreOf(*follow->superview()));
  EXPECT_EQ(live->selectedTabBarIndex(), 1u);
  click(centreOf(*ui::test::find(*live->cmTabBar(), Query::withText("映台"))->superview()));
  EXPECT_EQ(live->selectedTabBarIndex(), 0u);

  // A drag from the left edge opens the side menu; a click ends its guide, a click on the strip
  // closes it.
  dragOpen();
  ASSERT_TRUE(side.isShowLeftView());
  ASSERT_TRUE(yrk::YRKIntroduceWindow::isIntroduceWindowShow());
  click({187, 300});
  EXPECT_FALSE(yrk::YRKIntroduceWindow::isIntroduceWindowShow());
  click(centreOf(*side.btnShowRoot()));
  EXPECT_FALSE(side.isShowLeftView());

  // The settings entry of the left menu, clicked, opens the settings page.
  dragOpen();
  ASSERT_TRUE(side.isShowLeftView());
  auto settings = ui::test::find(Query::withIdentifier("LeftMenuSetting"));
  ASSERT_TRUE(settings);
  click(centreOf(*settings));
  EXPECT_FALSE(side.isShowLeftView());
  ASSERT_TRUE(visiblePage());
  EXPECT_EQ(visiblePage()->title(), "系统设置");
}

// The program's window on a real display (CMake runs this suite under virtual displays of
// several sizes; without a display it is skipped): it lies wholly on the screen and clicks,
// delivered as the desktop delivers them, switch the tabs.
class QuillonOnDisplay : public QuillonWindowTest {};

TEST_F(QuillonOnDisplay, TheWindowFitsTheScreenAndAClickSelectsTheMarketTab) {
  if (!ui::host::SdlWindowHost::displayAvailable()) GTEST_SKIP() << "no display";
  launch();
  ASSERT_TRUE(ready());
  ui::host::SdlWindowHost host;
  ASSERT_TRUE(host.open(delegate->window())) << host.error();
  const ui::host::DesktopRect usable = host.usableArea();
  const ui::host::DesktopRect at = host.contentOnDesktop();
  EXPECT_LE(at.height, usable.height);
  EXPECT_GE(at.x, usable.x);
  EXPECT_GE(at.y, usable.y);
  EXPECT_LE(at.x + at.width, usable.x + usable.width);
  EXPECT_LE(at.y + at.height, usable.y + usable.height);

  const double scale = host.scale();
  auto click = [&](const ui::View& item) {
    const gfx::Rect r = ui::test::visibleRectInWindow(item);
    const int x = static_cast<int>((r.x() + r.width() / 2) * scale), y = static_cast<int>((r.y() + r.height() / 2) * scale);
    for (bool down : {true, false}) {
      ASSERT_TRUE(host.postMouseButton(x, y, down));
      ASSERT_TRUE(host.handleEvents());
      driver.advance(0.05);
    }
    driver.advance(1);
    host.present();
  };
  // From the live section's bar to the stock section, then its market tab.
  auto live = root()->tovraRoot();
  ASSERT_TRUE(live);
  auto toStock = ui::test::find(*live->cmTabBar(), Query::withText("云澄  "));
  ASSERT_TRUE(toStock);
  click(*toStock->superview());
  ASSERT_EQ(root()->selectedTabBarIndex(), 0u);
  auto market = ui::test::find(*root()->cmTabBar(), Query::withText("行情"));
  ASSERT_TRUE(market);
  click(*market->superview());
  EXPECT_EQ(root()->selectedTabBarIndex(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<yrk::MarketViewController>(visiblePage()));
  host.close();
}

// A live room in the desktop window shows its video, as it does headless: the step's check asks
// for a picture the room's GL view drew (not only frames that came), while the window shows every
// frame of the walk.
TEST_F(QuillonOnDisplay, ALiveRoomShowsItsVideoInTheWindow) {
  if (!ui::host::SdlWindowHost::displayAvailable()) GTEST_SKIP() << "no display";
  launch();
  ASSERT_TRUE(ready());
  ui::host::SdlWindowHost host;
  ASSERT_TRUE(host.open(delegate->window())) << host.error();
  walkSteps("live-room-free", 60, 1, true, [&](double seconds) {
    driver.advance(seconds);
    host.present();
  });
  host.close();
}
#endif

}  // namespace QuillonApp_test
}  // namespace quillon

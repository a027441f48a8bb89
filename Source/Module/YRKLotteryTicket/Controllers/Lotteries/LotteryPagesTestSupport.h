/*
 * Builds a fresh window, root, shell and services around the process-wide context, handler and
 * class registry before a test, and takes them out again afterwards. A redirect sent through the
 * handler ends on recording pages, which keep what reached them, and shown() turns the module,
 * tab, pushed page and presented page into one line to compare. The singletons outlive a test, so
 * SetUp() sets and TearDown() clears what it put into them, apart from the class registry entries,
 * which stay. Within one test, reset() returns to the stock module between cases, and settle()
 * must run before looking at a page whose transition takes time.
 */
#pragma once
// The lottery pages' test world: a root whose lottery section has the four lottery tabs over
// recording pages, the project shell over it with the shared redirect handler, recording page-jump
// services (statistics, login, confirmations) and every page class the redirects name registered
// as a recording page. `shown()` says what the person sees.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Customizer.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppProjectShell.h"
#include "YRKLTRedirectHandler.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKShellStandIns.h"

namespace yrk::lottery_pages_test {

// A lottery page that records what the handler set on it and asked of it.
class RecordingLotteryPage : public CMViewController,
                             public YRKJumpArgumentsReceiver,
                             public YRKLTRedirectTarget,
                             public YRKLTForceRefreshing,
                             public Refreshable {
  // The page stands in both as the root of a lottery tab and as any page class made by name, so it
  // takes the several interfaces a redirect may look for.
  FND_CLASS(RecordingLotteryPage)

 public:
  std::string name;
  // Starts as an empty dictionary, so nameOf() can walk its keys even when nothing was handed
  // over.
  fnd::Value arguments = fnd::Value::dictionary();
  std::vector<std::string> requests;
  std::vector<fnd::Value> refreshes;
  bool forceRefresh = false;

  // Merges into what earlier calls left: a repeated key takes the newer value and other keys stay.
  // Entries holding objects are skipped, since nameOf() prints values as text.
  void applyJumpArguments(const fnd::Value& args) override {
    for (const auto& key : args.keys())
      if (!args[key.stringValue()].isObject()) arguments.set(key, args[key.stringValue()]);
  }
  // The answer is true whatever the request, and repeated requests are kept in order, so a test
  // can see one that was sent twice.
  bool performRedirectRequest(const std::string& request) override {
    requests.push_back(request);
    return true;
  }
  // Keeps the last value only, while refreshData() below keeps the whole sequence.
  void setForceRefresh(bool on) override { forceRefresh = on; }
  void refreshData(const fnd::Value& data) override { refreshes.push_back(data); }
};

// The four lottery tabs over recording pages, and a root that shows them at index 5.
class TestRoot : public CMCommonTabBarViewControllerStandIn, public RootViewControllerInterface {
  FND_CLASS(TestRoot)

 public:
  // Holds the context by reference, so the context must outlive the root. The fixture passes the
  // shared instance.
  explicit TestRoot(YRKProjectContext& context) : context_(context) {}
  // Must run before the tabs are switched or lotteryRoot() is asked, because lottery_ is null
  // until then. The lottery section is made here but not attached: the root opens on its two stock
  // tabs.
  void build() {
    std::vector<std::shared_ptr<ui::ViewController>> tabs;
    for (const char* title : {"自选", "行情"}) {
      auto page = std::make_shared<ui::ViewController>();
      page->setTitle(title);
      tabs.push_back(std::make_shared<ui::NavigationController>(page));
    }
    setViewControllers(std::move(tabs));
    lottery_ = std::make_shared<CMCommonTabBarViewControllerStandIn>();
    std::vector<std::shared_ptr<ui::ViewController>> lotteryTabs;
    for (const char* title : {"购彩大厅", "合买大厅", "开奖", "我的彩票"}) {
      auto page = CMViewController::create<RecordingLotteryPage>();
      page->name = title;
      page->setTitle(title);
      lotteryTabs.push_back(std::make_shared<ui::NavigationController>(page));
    }
    lottery_->setViewControllers(std::move(lotteryTabs));
    // Tab 1 is the starting tab and the one reset() goes back to, so a test that expects a tab
    // change should aim at another index.
    lottery_->setSelectedIndex(1);
  }
  void switchTabBarViewCtrlWithIndex(int64_t index) override {
    if (index == 5) {
      // Attached on the first visit only. Later visits just unhide the view, so the pages pushed
      // in the lottery tabs survive a trip to the stock module.
      if (!lottery_->parentViewController()) {
        addChildViewController(lottery_);
        lottery_->view()->setFrame(view()->bounds());
        view()->addSubview(lottery_->view());
      }
      lottery_->view()->setHidden(false);
      showingLottery_ = true;
      context_.setCurrentModuleType(YRKProjectContext::kModuleLottery);
      return;
    }
    showingLottery_ = false;
    // Asking first whether the view is loaded avoids loading the whole section merely to hide it.
    if (lottery_->isViewLoaded()) lottery_->view()->setHidden(true);
    CMCommonTabBarViewControllerStandIn::switchTabBarViewCtrlWithIndex(index);
    context_.setCurrentModuleType(YRKProjectContext::kModuleStock);
  }
  // Follows the section on screen, so a push goes to the selected lottery tab while the section
  // shows and to a stock tab otherwise.
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const override {
    return showingLottery_ ? lottery_->currentNavigationViewControler()
                           : CMCommonTabBarViewControllerStandIn::currentNavigationViewControler();
  }
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override {
    return showingLottery_ ? lottery_->currentVisibleViewControler()
                           : CMCommonTabBarViewControllerStandIn::currentVisibleViewControler();
  }
  // Null until the section has been shown once. After that it stays available while hidden,
  // because the section keeps its parent.
  std::shared_ptr<CMCommonTabBarViewControllerInterface> lotteryRoot() const override {
    return showingLottery_ || lottery_->parentViewController() ? lottery_ : nullptr;
  }
  // This root has no such section, and the two calls below are accepted without effect or record.
  std::shared_ptr<CMCommonTabBarViewControllerInterface> tovraRoot() const override { return nullptr; }
  void marketJumpToMenu(int64_t, int64_t) override {}
  void setNewsSegmentSelectIndex(int64_t) override {}

  // Public because the fixture's tabPage(), shown() and reset() reach into the section directly.
  std::shared_ptr<CMCommonTabBarViewControllerStandIn> lottery_;
  YRKProjectContext& context_;
  bool showingLottery_ = false;
};

class RecordingServices : public YRKPageJumpServices {
 public:
  std::vector<int64_t> statistics;
  std::vector<std::string> confirmations;
  // reset() leaves both switches as they are, so a test that changes one between cases has to put
  // it back itself.
  bool loggedIn = false;
  bool confirmAnswer = true;
  void addOperationItem(int64_t code) override { statistics.push_back(code); }
  bool isLogin() const override { return loggedIn; }
  // The title is recorded whatever the answer. With confirmAnswer set, the action runs before
  // confirm() returns, so its effects are there at once; without it the action is dropped.
  void confirm(const std::string& title, const std::string&, Action onConfirm) override {
    confirmations.push_back(title);
    if (confirmAnswer && onConfirm) onConfirm();
  }
};

class RecordingShell : public YRKAppProjectShell {
 public:
  using YRKAppProjectShell::YRKAppProjectShell;
  std::vector<std::string> opened;
  // Reports success without leaving the process, so a test reads the address from `opened`.
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Every page class the handler names, recorded under its name.
const char* const kPageClasses[] = {
    "YRKLTBetQuick3ViewController", "YRKLTBigHappyBetViewController", "YRKLTDoubleColorBallViewConTroller",
    "YRKLTSportsLotterySportsViewController", "YRKLTSportsLotteryStarViewController",
    "YRKLTElevnSelectFiveViewController", "YRKLTWelFareTickets3DViewController", "YRKLTRankThreeViewController",
    "YRKLTRankFiveViewController", "YRKLTSevenStarTicketsViewConTroller", "YRKLTSeVenHappyLotteryViewController",
    "YRKLTGetPrizeController", "YRKLTPrizeResultController", "YRKLTZc14LotteryCathecticViewController",
    "YRKLTZc9LotteryCathecticViewController", "YRKLTSportsLotterySingleFieldViewController",
    "YRKLTLcHtLotteryViewController", "YRKLTRegisterViewController", "YRKLTRechargeViewController",
    "YRKLTWithdrawalViewController", "YRKLTSafeCenterViewController", "YRKLTTogetherToBuyViewController",
    "YRKLTSolutionDetailViewController", "YRKLTCompetitionLiveVC", "YRKLTAllStarProjectionsViewController",
    "YRKLTStarHistoryRecordsViewController", "YRKLTStarProjectViewController", "YRKLTPoker3ViewController",
    "YRKLTBettingListQuick3ViewController", "YRKLTDoubleColorBallIssueVC"};

class LotteryPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = fnd::ClassRegistry::shared();
    for (const char* name : kPageClasses) {
      // The registry is shared and its entries are not removed in TearDown(), so from the second
      // test on the names are already there. Whatever is registered first under a name stays.
      if (registry.contains(name)) continue;
      fnd::ClassInfo info;
      info.name = name;
      info.superclass = std::string(CMViewController::staticClassName());
      // The factory runs long after this loop, so it captures its own copy of the name.
      const std::string pageName = name;
      info.factory = [pageName] {
        auto page = CMViewController::create<RecordingLotteryPage>();
        page->name = pageName;
        return std::static_pointer_cast<fnd::Object>(page);
      };
      registry.add(std::move(info));
    }
    // The basketball pages' way in, as they install it: the mixed page stands for the play used last.
    YRKLTRedirectHandler::setBasketballPageMaker(
        [] { return fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTLcHtLotteryViewController"); });
    // The context may still carry the module of an earlier test, so it is set before the new root
    // is built.
    context().setCurrentModuleType(YRKProjectContext::kModuleStock);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    root = std::make_shared<TestRoot>(context());
    root->build();
    ui::setRootViewController(*window, root);
    YRKAppProjectShell::Pages pages;
    pages.lotteryRedirectHandler = YRKLTRedirectHandler::sharedHandler();
    shell = std::make_shared<RecordingShell>(root, pages, context());
    // The shell needs the finished root, and the context needs the shell before a test sends its
    // first redirect.
    context().setShell(shell);
    services = std::make_shared<RecordingServices>();
    YRKPageJumpServices::setShared(services);
    handler().setIssuePageMaker(nullptr);
    // The user defaults are shared as well, so TearDown() removes this key again.
    fnd::UserDefaults::standard().setObject(fnd::Value::array({"lottery.example"}), "LotteryHosts");
    settle();
  }
  // Clears the hooks, services and shell from the singletons, so that a later test cannot reach
  // this one's objects, then empties the window before the window registry is reset.
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("LotteryHosts");
    handler().setIssuePageMaker(nullptr);
    YRKLTRedirectHandler::setBasketballPageMaker(nullptr);
    YRKPageJumpServices::setShared(nullptr);
    context().setShell(nullptr);
    context().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
  }

  static YRKProjectContext& context() { return YRKProjectContext::sharedInstance(); }
  static YRKLTRedirectHandler& handler() { return YRKLTRedirectHandler::sharedInstance(); }
  // Runs two virtual seconds in steps. ASSERT_TRUE returns from this function only, so after a
  // failure the caller still carries on.
  void settle() { ASSERT_TRUE(clock->advanceStepwise(2.0)); }

  // Gives the tab's root page, whatever is pushed above it. The index must be 0 to 3: it is not
  // checked.
  std::shared_ptr<RecordingLotteryPage> tabPage(int64_t index) const {
    auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root->lottery_->viewControllers()[size_t(index)]);
    return std::dynamic_pointer_cast<RecordingLotteryPage>(nav->viewControllers().front());
  }

  // A page named P with the argument id=7 and the request "open" reads "P id=7 +open". A
  // navigation controller reads "wrapped " and its first page, a page of another type its class
  // name, and null "none".
  static std::string nameOf(const ui::ViewControllerPtr& page) {
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) {
      auto stack = nav->viewControllers();
      return "wrapped " + (stack.empty() ? std::string("?") : nameOf(stack.front()));
    }
    auto recording = std::dynamic_pointer_cast<RecordingLotteryPage>(page);
    if (!recording) return page ? std::string(page->className()) : "none";
    std::string out = recording->name;
    for (const auto& key : recording->arguments.keys())
      out += " " + key.stringValue() + "=" + recording->arguments[key.stringValue()].stringValue();
    for (const auto& request : recording->requests) out += " +" + request;
    return out;
  }

  // What the person sees: the module, the lottery tab, a pushed page, a presented page.
  std::string shown() const {
    // Any module other than the lottery reads "stock", even with lottery pages still pushed
    // underneath.
    if (context().currentModuleType() != YRKProjectContext::kModuleLottery) return "stock";
    std::string out = "tab " + std::to_string(root->lottery_->selectedIndex());
    auto nav = context().currentNavigationViewControler();
    // A stack of one is just the tab's own page, so a push is reported from the second page on,
    // and only the topmost is named.
    if (nav && nav->viewControllers().size() > 1) out += " | push " + nameOf(nav->topViewController());
    // A page is presented over the whole window, from the root.
    if (root->presentedViewController()) out += " | present " + nameOf(root->presentedViewController());
    return out;
  }

  // Back to the stock module with every lottery navigation at its root.
  void reset() {
    // Covers the four tabs made by build(). On the tab pages just the refreshes and the force flag
    // are cleared; recorded arguments and requests stay until the next test builds new pages.
    for (int64_t i = 0; i < 4; ++i) {
      auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root->lottery_->viewControllers()[size_t(i)]);
      nav->popToRootViewController(false);
      tabPage(i)->refreshes.clear();
      tabPage(i)->forceRefresh = false;
    }
    if (root->presentedViewController()) root->dismissViewController(false);
    root->lottery_->switchTabBarViewCtrlWithIndex(1);
    context().switchModeWithModeType(YRKProjectContext::kModuleStock);
    // Cleared after the switches above, so that anything those record does not leak into the next
    // case.
    services->statistics.clear();
    services->confirmations.clear();
    shell->opened.clear();
    settle();
  }

  // Declared first, so it exists before SetUp() builds anything and is destroyed after the window,
  // root, shell and services, which may have work waiting on it.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<TestRoot> root;
  std::shared_ptr<RecordingShell> shell;
  std::shared_ptr<RecordingServices> services;
};

}  // namespace yrk::lottery_pages_test

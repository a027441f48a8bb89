#pragma once
// YRKLTRedirectHandler: the one way into the lottery pages. It turns redirect codes (400-408, of
// lottery pushes and lottery web pages), web action codes (50-87, of links the project context
// does not take itself), game ids and the lottery browser's named page actions into page changes.
// It keeps no state: every call reads the project context's navigation and the lottery root's
// tabs (the shell's lottery tab controller: 0 buy hall, 1 joint purchase hall, 2 draw results,
// 3 my lottery).
//
// Pages are made by class name from the class registry; a page whose module has not landed yet is
// registered as a placeholder under its name (ShellStandInPage), so a real page replaces it.
// What a jump sets on a page before showing it (a team id, a project, a match) goes to the page's
// YRKJumpArgumentsReceiver; the start-up request a page is asked for after a delay goes to its
// YRKLTRedirectTarget. Pages that implement neither are shown as they are.
//
// Terms: "lottery mode" is the context's switchModeWithModeType(lottery); "reset" dismisses the
// current navigation controller's modal page and pops it to its root without animation; the
// forced-refresh info is {"forceRefresh": true}.
//
// Safety: redirect 404 opens its "url" outside the application only when it is an http(s)
// address on the lottery hosts ("LotteryHosts") and the person confirms.
//
// Main thread, except handleLotteryRemoteNotification (any thread; the alert goes to the main
// queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"
#include "YRKShellInterfaces.h"

namespace yrk {

// A page that runs a named start-up request when the handler asks for it ("requestAllInfo",
// "_doNetRequest_Home", "requestData", "requestMatchInfo", "showHighProbabilityView",
// "refreshData"); the handler asks only pages that implement this.
class YRKLTRedirectTarget {
 public:
  virtual ~YRKLTRedirectTarget() = default;
  // False when the page has no such request (the handler then does nothing more).
  virtual bool performRedirectRequest(const std::string& name) = 0;
};

// The my-lottery page's "reload on next appearance" flag.
class YRKLTForceRefreshing {
 public:
  virtual ~YRKLTForceRefreshing() = default;
  virtual void setForceRefresh(bool on) = 0;
};

class YRKLTRedirectHandler : public YRKLTRedirectHandlerInterface {
 public:
  static constexpr int64_t kTabBuyHall = 0;
  static constexpr int64_t kTabJointPurchase = 1;
  static constexpr int64_t kTabDrawResults = 2;
  static constexpr int64_t kTabMyLottery = 3;

  // A digital game's issue page when numbers saved earlier for the game exist (the issue page
  // class's directCreatIssueController:andServiceType:); null otherwise.
  using IssuePageMaker =
      std::function<ui::ViewControllerPtr(const std::string& issueClass, int64_t gameId, int64_t serviceType)>;

  YRKLTRedirectHandler() = default;
  static YRKLTRedirectHandler& sharedInstance();
  // The shared handler as the shell keeps it.
  static std::shared_ptr<YRKLTRedirectHandler> sharedHandler();

  void setIssuePageMaker(IssuePageMaker maker) { issuePageMaker_ = std::move(maker); }
  // The basketball pages' way in (their defaultViewController: the play used last), installed
  // by the basketball pages; without it games 131-135 open nothing.
  using BasketballPageMaker = std::function<std::shared_ptr<ui::ViewController>()>;
  static void setBasketballPageMaker(BasketballPageMaker maker);

  void redirectToAppStore();
  // A sample push (redirect 408) handed to handleLotteryRemoteNotification.
  static void MOCKTEST();
  void handleLotteryRemoteNotification(const fnd::Value& payload);
  void redirectTabBarVCWithIndex(int64_t index, const fnd::Value& userInfo) override;
  void _doPushToViewController(const ui::ViewControllerPtr& page, int64_t tabIndex);
  void _doPressentToViewController(const ui::ViewControllerPtr& page, int64_t tabIndex);
  void redirectWithRedirectCode(int64_t code, const fnd::Value& param);
  void funcIdForGameType(int64_t gameId);
  void handleLocalLotteryRedirectCode(int64_t gameId);
  bool handleBrowerRedirectActionWithCode(int64_t code, const std::string& url, const std::string& param) override;

  // ---- named page actions ----
  void doChangeQuick3View();
  void doChangeQuick3View(int64_t number);
  void doChangeBigHappyBetView();
  void doChangeDoubleBallColorView();
  void doChangeSportsView();
  void doChangeSportsLotteryStarView(int64_t projectId);
  void doSelectFiveView();
  void doFuCai3DView();
  void doPeiLie3View();
  void doPeiLie5View();
  void do7XinCaiView();
  void do7CaiLeView();
  // The lucky numbers (YRKLTLuckyNUmberVC) in a navigation of their own over the current one, whose
  // bet pushes the game's confirmation page on that navigation.
  void doLuckyNumberView();
  void doJinCaiFootBallView();
  void doGetPrizeView();
  void doGetPrizeFailView();
  void playTypeWithIndexWithViewCtr(const ui::ViewControllerPtr& sportsPage);
  void doShenFuCaiView();
  void doRenXuan9View();
  void doBeiJinDanChanView();
  void doBasketBallView();
  void doMyLottery();
  void popToHomeVC();
  void doGotoRegister();
  void doPostMoneyView();
  void doGetMoneyView();
  void doSecuetyCenterView();
  void doGouCaiDaTingView();
  void doHeMaiDaTingView();
  void doDangGeHeMaiView(const std::vector<std::string>& project);
  void doZhiBoDaTingView() {}
  void doSaiShiZhiBoView(const std::vector<std::string>& match);

  // ---- the tables, for the pages and tests ----
  // The click-statistics function id of a game; 0 when the game records none.
  static int64_t statisticsFunctionId(int64_t gameId);
  // The service type of a match live page by lottery id.
  static int64_t matchLiveServiceType(int64_t lotteryId);
  // The sum of the hundreds, tens and units digits of a Quick3 number (32-bit, modulo 1000).
  static int64_t quick3Sum(int64_t number);
  // A query string's pairs (the part after the first "?", split at "&" and "=", unescaped).
  static fnd::Value queryStringToDic(const std::string& text);
  // The lottery allow-list (setting "LotteryHosts"): the hosts whose https pages may call the
  // application from the lottery browser.
  static std::vector<std::string> lotteryHosts();
  // Whether `url` is an https address on the lottery hosts.
  static bool isLotteryPage(const std::string& url);
  // Whether `url` may be opened outside the application: an http(s) address on the lottery hosts.
  static bool mayOpenOutside(const std::string& url);
  // Opens `url` outside the application after the person confirms, when mayOpenOutside allows it.
  static void openOutside(const std::string& url);

  // A new page of that class (a placeholder registered under the name when none is).
  static ui::ViewControllerPtr makePage(const std::string& className);
  // The lottery root's tab page (the root of the tab's navigation controller); null when the
  // lottery root is not made or has no such tab.
  static ui::ViewControllerPtr lotteryTabPage(int64_t index);

 private:
  void enterLotteryMode();
  void resetCurrentNavigation();
  void selectLotteryTab(int64_t index);
  // Presents the page (wrapped when asked) over the current navigation controller and asks it for
  // `request` after a second (none when empty).
  void presentPage(const ui::ViewControllerPtr& page, bool wrapped, const std::string& request = {});
  void presentNamed(const std::string& className, const std::string& request = {});
  void pushAnimated(const ui::ViewControllerPtr& page);
  void tabJumpThenPushWhenLoggedIn(const std::string& className);
  void quick3HighProbability();
  IssuePageMaker issuePageMaker_;
};

}  // namespace yrk

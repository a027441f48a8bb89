#include "YRKLTRedirectHandler.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "ShellStandInPages.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKAppProjectShell.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace YRKLTRedirectHandler_detail {

const fnd::Value& forceRefreshInfo() {
  static const fnd::Value info = fnd::Value::dictionary({{"forceRefresh", true}});
  return info;
}

// Titles of the placeholders of pages whose modules have not landed yet.
const std::map<std::string, std::string>& placeholderTitles() {
  static const std::map<std::string, std::string> titles = {
      {"YRKLTRechargeViewController", "充值"},
  };
  return titles;
}

YRKLTRedirectHandler::BasketballPageMaker& basketballMaker() {
  static auto* maker = new YRKLTRedirectHandler::BasketballPageMaker;
  return *maker;
}

// The basketball page of the play used last, presented in its own navigation controller.
void presentBasketball(YRKLTRedirectHandler& handler, const std::function<void(ui::ViewControllerPtr)>& present) {
  (void)handler;
  auto& maker = basketballMaker();
  auto page = maker ? maker() : nullptr;
  if (!page) {
    CMLOG(CMLogLevelInfo, "No basketball pages installed");
    return;
  }
  present(page);
}

struct DigitalGame {
  const char* issueClass;
  int64_t serviceType;
  const char* betClass;
  bool wrapped;
};

const DigitalGame* digitalGame(int64_t gameId) {
  static const std::map<int64_t, DigitalGame> games = {
      {1, {"YRKLTWelFare3DIssueViewController", 204, "YRKLTWelFareTickets3DViewController", true}},
      {2, {"YRKLTDoubleColorBallIssueVC", 205, "YRKLTDoubleColorBallViewConTroller", true}},
      {3, {"YRKLTSevenHappyBetIssueVC", 205, "YRKLTSeVenHappyLotteryViewController", true}},
      {4, {"YRKLTBigHappyBetlIssueVC", 205, "YRKLTBigHappyBetViewController", true}},
      {5, {"YRKLTRankThreeIssueViewController", 204, "YRKLTRankThreeViewController", true}},
      {6, {"YRKLTRankFiveIssueViewController", 204, "YRKLTRankFiveViewController", true}},
      {7, {"YRKLTSevenStarIssueViewController", 204, "YRKLTSevenStarTicketsViewConTroller", true}},
      {204, {"YRKLTElevnSelectFiveIssueViewController", 206, "YRKLTElevnSelectFiveViewController", true}},
      {205, {"YRKLTBettingListQuick3ViewController", 206, "YRKLTBetQuick3ViewController", false}},
      {207, {"YRKLTPoker3IssueViewController", 206, "YRKLTPoker3ViewController", false}},
  };
  auto it = games.find(gameId);
  return it == games.end() ? nullptr : &it->second;
}

void applyArguments(const ui::ViewControllerPtr& page, const fnd::Value& arguments) {
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page)) receiver->applyJumpArguments(arguments);
}

// The number games ask for their issue whenever they appear, so they do not answer the delayed
// "requestAllInfo" (it would only send the same request a second time); nor does the basketball
// page, which asks for its list when it has none.
void performLater(const ui::ViewControllerPtr& page, const std::string& request, double delay) {
  if (request.empty() || !page) return;
  fnd::DispatchQueue::mainQueue().after(delay, [page, request] {
    if (auto target = std::dynamic_pointer_cast<YRKLTRedirectTarget>(page)) target->performRedirectRequest(request);
  });
}

// The lottery pages take refreshData through their base page; other pages as Refreshable.
void refresh(const ui::ViewControllerPtr& page, const fnd::Value& info) {
  if (auto lottery = std::dynamic_pointer_cast<YRKLotteryBaseViewController>(page)) {
    lottery->refreshData(info);
  } else if (auto refreshable = std::dynamic_pointer_cast<Refreshable>(page)) {
    refreshable->refreshData(info);
  } else if (auto target = std::dynamic_pointer_cast<YRKLTRedirectTarget>(page)) {
    target->performRedirectRequest("refreshData");
  }
}

std::shared_ptr<CMCommonTabBarViewControllerInterface> lotteryTabs() {
  auto shell = std::dynamic_pointer_cast<YRKAppProjectShell>(YRKProjectContext::sharedInstance().shell());
  return shell ? shell->moduleTabController(YRKProjectContext::kModuleLottery) : nullptr;
}

void dismissModal(const std::shared_ptr<ui::NavigationController>& nav) {
  if (!nav) return;
  ui::ViewControllerPtr host = nav;
  for (int guard = 0; host && host->parentViewController() && guard < 64; ++guard) host = host->parentViewController();
  if (host && host->presentedViewController()) host->dismissViewController(false);
}

// The 64-bit value of a number, or of the leading number of a text; 0 otherwise.
int64_t numberOf(const fnd::Value& value) {
  if (value.isNumber() || value.isString()) return value.intValue();
  return 0;
}

}  // namespace YRKLTRedirectHandler_detail

namespace d = YRKLTRedirectHandler_detail;

YRKLTRedirectHandler& YRKLTRedirectHandler::sharedInstance() { return *sharedHandler(); }

std::shared_ptr<YRKLTRedirectHandler> YRKLTRedirectHandler::sharedHandler() {
  static std::once_flag once;
  static std::shared_ptr<YRKLTRedirectHandler>* handler = nullptr;
  std::call_once(once, [] { handler = new std::shared_ptr<YRKLTRedirectHandler>(std::make_shared<YRKLTRedirectHandler>()); });
  return *handler;
}

// ---- pages and tabs ----

ui::ViewControllerPtr YRKLTRedirectHandler::makePage(const std::string& className) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(className)) {
    registerShellStandInPages(registry);
    auto title = d::placeholderTitles().find(className);
    registerShellStandInPage(registry, className, title == d::placeholderTitles().end() ? className : title->second,
                             "彩票页面将在此显示", false);
  }
  return registry.createAs<ui::ViewController>(className);
}

ui::ViewControllerPtr YRKLTRedirectHandler::lotteryTabPage(int64_t index) {
  auto tabs = d::lotteryTabs();
  if (!tabs || index < 0) return nullptr;
  auto pages = tabs->cmTabBarVCs();
  if (static_cast<size_t>(index) >= pages.size()) return nullptr;
  ui::ViewControllerPtr page = pages[static_cast<size_t>(index)];
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) {
    auto stack = nav->viewControllers();
    page = stack.empty() ? nullptr : stack.front();
  }
  return page;
}

void YRKLTRedirectHandler::enterLotteryMode() {
  YRKProjectContext::sharedInstance().switchModeWithModeType(YRKProjectContext::kModuleLottery);
}

void YRKLTRedirectHandler::resetCurrentNavigation() {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  d::dismissModal(nav);
  if (nav) nav->popToRootViewController(false);
}

void YRKLTRedirectHandler::selectLotteryTab(int64_t index) {
  if (auto tabs = d::lotteryTabs()) tabs->switchTabBarViewCtrlWithIndex(index);
}

void YRKLTRedirectHandler::pushAnimated(const ui::ViewControllerPtr& page) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav && page) nav->pushViewController(page, true);
}

void YRKLTRedirectHandler::presentPage(const ui::ViewControllerPtr& page, bool wrapped, const std::string& request) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav || !page) return;
  ui::ViewControllerPtr shown = page;
  if (wrapped) shown = UIViewController_Util::wrapperedNavigationController(*page);
  nav->presentViewController(shown, true);
  d::performLater(page, request, 1.0);
}

void YRKLTRedirectHandler::presentNamed(const std::string& className, const std::string& request) {
  presentPage(makePage(className), true, request);
}

// ---- the class's own operations ----

void YRKLTRedirectHandler::redirectToAppStore() { YRKProjectContext::sharedInstance().redirectToAppStore(); }

void YRKLTRedirectHandler::MOCKTEST() {
  auto param = fnd::Value::dictionary(
      {{"rt", 408}, {"ty", 7}, {"url", YRKConfiguredSetting("LotteryNoticePageUrl").stringValue()}});
  auto aps = fnd::Value::dictionary({{"alert", "test406"}, {"badge", 1}, {"sound", "default"}});
  sharedInstance().handleLotteryRemoteNotification(fnd::Value::dictionary({{"aps", aps}, {"Param", param}}));
}

void YRKLTRedirectHandler::handleLotteryRemoteNotification(const fnd::Value& payload) {
  CMLOG(CMLogLevelInfo, "Recived Remote Notification: %@", fnd::json::write(payload));
  const std::string alertText = payload["aps"]["alert"].stringValue();
  const fnd::Value param = payload["Param"];
  fnd::DispatchQueue::mainQueue().async([alertText, param] {
    auto alert = std::make_shared<ui::AlertView>("推送通知", alertText, nullptr, "关闭", std::vector<std::string>{"更多"});
    UIAlertView_Util::showWithCompletion(alert, [param](int64_t index) {
      if (index == 1) YRKLTRedirectHandler::sharedInstance().redirectWithRedirectCode(param["rt"].intValue(), param);
    });
  });
}

void YRKLTRedirectHandler::redirectTabBarVCWithIndex(int64_t index, const fnd::Value& userInfo) {
  enterLotteryMode();
  resetCurrentNavigation();
  selectLotteryTab(index);
  d::refresh(lotteryTabPage(index), userInfo);
}

void YRKLTRedirectHandler::_doPushToViewController(const ui::ViewControllerPtr& page, int64_t tabIndex) {
  // The reset first, the push in a later turn of the main queue, when the dismissal and pops are
  // under way.
  fnd::DispatchQueue::mainQueue().async([this, page, tabIndex] {
    enterLotteryMode();
    resetCurrentNavigation();
    fnd::DispatchQueue::mainQueue().async([this, page, tabIndex] {
      selectLotteryTab(tabIndex);
      pushAnimated(page);
      d::refresh(page, d::forceRefreshInfo());
    });
  });
}

void YRKLTRedirectHandler::_doPressentToViewController(const ui::ViewControllerPtr& page, int64_t tabIndex) {
  fnd::DispatchQueue::mainQueue().async([this, page, tabIndex] {
    enterLotteryMode();
    resetCurrentNavigation();
    fnd::DispatchQueue::mainQueue().async([this, page, tabIndex] {
      selectLotteryTab(tabIndex);
      if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
        nav->presentViewController(page, true);
      d::refresh(page, d::forceRefreshInfo());
    });
  });
}

std::vector<std::string> YRKLTRedirectHandler::lotteryHosts() {
  std::vector<std::string> hosts;
  for (const fnd::Value& host : YRKConfiguredSetting("LotteryHosts").items())
    if (auto name = host.stringValue(); !name.empty()) hosts.push_back(name);
  return hosts;
}

bool YRKLTRedirectHandler::isLotteryPage(const std::string& url) {
  return YRKTokenLinks::mayCarryToken(url, lotteryHosts());
}

bool YRKLTRedirectHandler::mayOpenOutside(const std::string& url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->host() || parsed->host()->empty()) return false;
  std::string scheme = parsed->scheme();
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  // The host test is the token links' (exact, case-insensitive, no user part), on the https form.
  std::string asHttps = "https" + url.substr(parsed->scheme().size());
  return isLotteryPage(asHttps);
}

void YRKLTRedirectHandler::openOutside(const std::string& url) {
  if (!mayOpenOutside(url)) {
    CMLOG(CMLogLevelWarn, "lottery: not opening an address outside the lottery hosts");
    return;
  }
  YRKPageJumpServices::shared().confirm("提示", "即将离开应用打开外部网页，是否继续？",
                                        [url] { YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(url); });
}

void YRKLTRedirectHandler::quick3HighProbability() {
  enterLotteryMode();
  ui::ViewControllerPtr issue = issuePageMaker_ ? issuePageMaker_("YRKLTBettingListQuick3ViewController", 408, 206) : nullptr;
  if (issue) {
    pushAnimated(issue);
    return;
  }
  auto bet = makePage("YRKLTBetQuick3ViewController");
  presentPage(bet, false);
  if (auto target = std::dynamic_pointer_cast<YRKLTRedirectTarget>(bet)) target->performRedirectRequest("showHighProbabilityView");
}

void YRKLTRedirectHandler::redirectWithRedirectCode(int64_t code, const fnd::Value& param) {
  CMLOG(CMLogLevelInfo, "Redirect code: %@, Param: %@", code, fnd::json::write(param));
  switch (code) {
    case 400: redirectTabBarVCWithIndex(kTabMyLottery, d::forceRefreshInfo()); break;
    case 401: redirectTabBarVCWithIndex(kTabDrawResults, fnd::Value()); break;
    case 403: redirectTabBarVCWithIndex(kTabBuyHall, fnd::Value()); break;
    case 404:
      resetCurrentNavigation();
      openOutside(param["url"].stringValue());
      break;
    case 405: _doPushToViewController(makePage("YRKLTAllStarProjectionsViewController"), kTabBuyHall); break;
    case 406: {
      auto page = makePage("YRKLTStarHistoryRecordsViewController");
      d::applyArguments(page, fnd::Value::dictionary({{"teamId", d::numberOf(param["url"])}}));
      _doPushToViewController(page, kTabBuyHall);
      break;
    }
    case 407: _doPushToViewController(makePage("YRKLTStarProjectViewController"), kTabBuyHall); break;
    case 408: quick3HighProbability(); break;
    default: break;
  }
}

int64_t YRKLTRedirectHandler::statisticsFunctionId(int64_t gameId) {
  switch (gameId) {
    case 1: return 4006;
    case 2: return 4002;
    case 3: return 4008;
    case 4: return 4003;
    case 5: return 4007;
    case 6: return 4009;
    case 7: return 4019;
    case 101: return 4014;
    case 102: return 4015;
    case 111: case 112: case 113: case 114: case 115: return 4013;
    case 121: case 122: case 123: case 127: case 128: return 4010;
    case 131: case 132: case 133: case 134: case 135: return 4012;
    case 204: return 4005;
    case 205: return 4004;
    case 4001: case 4011: case 4016: case 4017: case 4018: return gameId;
    default: return 0;
  }
}

void YRKLTRedirectHandler::funcIdForGameType(int64_t gameId) {
  if (int64_t id = statisticsFunctionId(gameId)) YRKPageJumpServices::shared().addOperationItem(id);
}

void YRKLTRedirectHandler::handleLocalLotteryRedirectCode(int64_t gameId) {
  enterLotteryMode();
  if (const d::DigitalGame* game = d::digitalGame(gameId)) {
    ui::ViewControllerPtr issue = issuePageMaker_ ? issuePageMaker_(game->issueClass, gameId, game->serviceType) : nullptr;
    if (issue) {
      pushAnimated(issue);
    } else {
      presentPage(makePage(game->betClass), game->wrapped);
    }
    return;
  }
  const char* page = nullptr;
  if (gameId == 101) page = "YRKLTZc14LotteryCathecticViewController";
  else if (gameId == 102) page = "YRKLTZc9LotteryCathecticViewController";
  else if (gameId >= 111 && gameId <= 115) page = "YRKLTSportsLotterySingleFieldViewController";
  else if ((gameId >= 121 && gameId <= 124) || gameId == 127 || gameId == 128) page = "YRKLTSportsLotterySportsViewController";
  else if (gameId == 125) return;
  else if (gameId >= 131 && gameId <= 135) {
    d::presentBasketball(*this, [this](ui::ViewControllerPtr p) { presentPage(std::move(p), true); });
    return;
  }
  if (!page) {
    CMLOG(CMLogLevelInfo, "Unexpected game Id:%@", gameId);
    return;
  }
  presentPage(makePage(page), true);
}

fnd::Value YRKLTRedirectHandler::queryStringToDic(const std::string& text) {
  const size_t mark = text.find('?');
  if (mark == std::string::npos) return fnd::Value::dictionary();
  return fnd::queryDictionary(std::string_view(text).substr(mark + 1));
}

bool YRKLTRedirectHandler::handleBrowerRedirectActionWithCode(int64_t code, const std::string& /*url*/,
                                                              const std::string& param) {
  auto& context = YRKProjectContext::sharedInstance();
  switch (code) {
    case 50: handleLocalLotteryRedirectCode(2); return true;
    case 51: handleLocalLotteryRedirectCode(4); return true;
    case 52: handleLocalLotteryRedirectCode(204); return true;
    case 53: handleLocalLotteryRedirectCode(1); return true;
    case 54: handleLocalLotteryRedirectCode(205); return true;
    case 55: handleLocalLotteryRedirectCode(5); return true;
    case 56: handleLocalLotteryRedirectCode(6); return true;
    case 57: handleLocalLotteryRedirectCode(7); return true;
    case 58: handleLocalLotteryRedirectCode(3); return true;
    case 59: handleLocalLotteryRedirectCode(128); return true;
    case 60: handleLocalLotteryRedirectCode(101); return true;
    case 61: handleLocalLotteryRedirectCode(102); return true;
    case 62: handleLocalLotteryRedirectCode(115); return true;
    case 63: handleLocalLotteryRedirectCode(135); return true;
    case 64:
      enterLotteryMode();
      doPostMoneyView();
      return true;
    case 65:
      enterLotteryMode();
      resetCurrentNavigation();
      doGetMoneyView();
      return true;
    case 66:
      enterLotteryMode();
      resetCurrentNavigation();
      doSecuetyCenterView();
      return true;
    case 67:
      enterLotteryMode();
      if (auto myLottery = std::dynamic_pointer_cast<YRKLTForceRefreshing>(lotteryTabPage(kTabMyLottery)))
        myLottery->setForceRefresh(true);
      resetCurrentNavigation();
      doGouCaiDaTingView();
      return true;
    case 68:
      enterLotteryMode();
      resetCurrentNavigation();
      doHeMaiDaTingView();
      return true;
    case 69: {
      enterLotteryMode();
      fnd::Value query = queryStringToDic(param);
      fnd::Value type = query["type"];
      fnd::Value project = query["projectid"];
      resetCurrentNavigation();
      if (type.isString() && project.isString()) doDangGeHeMaiView({type.str(), project.str()});
      return true;
    }
    case 70:
      enterLotteryMode();
      resetCurrentNavigation();
      doZhiBoDaTingView();
      return true;
    case 82:
      enterLotteryMode();
      context.redirectLotteryTabbarVCWithIndex(kTabMyLottery);
      return true;
    case 83:
      enterLotteryMode();
      redirectWithRedirectCode(407, fnd::Value());
      return true;
    case 84:
      enterLotteryMode();
      handleLocalLotteryRedirectCode(207);
      return true;
    case 86:
      enterLotteryMode();
      redirectWithRedirectCode(408, fnd::Value());
      return true;
    case 87:
      redirectTabBarVCWithIndex(kTabDrawResults, fnd::Value());
      return true;
    default:
      return false;
  }
}

// ---- named page actions ----

int64_t YRKLTRedirectHandler::quick3Sum(int64_t number) {
  int64_t n = static_cast<int32_t>(number) % 1000;
  if (n < 0) n = -n;
  return n / 100 + n / 10 % 10 + n % 10;
}

int64_t YRKLTRedirectHandler::matchLiveServiceType(int64_t lotteryId) {
  switch (lotteryId) {
    case 101: return 203;
    case 111: return 201;
    case 121: return 200;
    case 131: return 202;
    default: return 209;
  }
}

void YRKLTRedirectHandler::doChangeQuick3View() { presentPage(makePage("YRKLTBetQuick3ViewController"), false); }

void YRKLTRedirectHandler::doChangeQuick3View(int64_t number) {
  auto page = makePage("YRKLTBetQuick3ViewController");
  // The notes are the Quick3 page's random notes of the shared chip type with this sum.
  d::applyArguments(page, fnd::Value::dictionary({{"selectResultType", 0}, {"noteSum", quick3Sum(number)}}));
  presentPage(page, false, "requestData");
}

void YRKLTRedirectHandler::doChangeBigHappyBetView() { presentNamed("YRKLTBigHappyBetViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::doChangeDoubleBallColorView() {
  presentNamed("YRKLTDoubleColorBallViewConTroller", "requestAllInfo");
}
void YRKLTRedirectHandler::doChangeSportsView() { presentNamed("YRKLTSportsLotterySportsViewController"); }
void YRKLTRedirectHandler::doChangeSportsLotteryStarView(int64_t projectId) {
  auto page = makePage("YRKLTSportsLotteryStarViewController");
  d::applyArguments(page, fnd::Value::dictionary({{"projectId", projectId}}));
  presentPage(page, true);
}
void YRKLTRedirectHandler::doSelectFiveView() { presentNamed("YRKLTElevnSelectFiveViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::doFuCai3DView() { presentNamed("YRKLTWelFareTickets3DViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::doPeiLie3View() { presentNamed("YRKLTRankThreeViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::doPeiLie5View() { presentNamed("YRKLTRankFiveViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::do7XinCaiView() { presentNamed("YRKLTSevenStarTicketsViewConTroller", "requestAllInfo"); }
void YRKLTRedirectHandler::do7CaiLeView() { presentNamed("YRKLTSeVenHappyLotteryViewController", "requestAllInfo"); }
void YRKLTRedirectHandler::doLuckyNumberView() { presentNamed("YRKLTLuckyNUmberVC"); }
void YRKLTRedirectHandler::doJinCaiFootBallView() { presentNamed("YRKLTSportsLotterySportsViewController"); }
void YRKLTRedirectHandler::doGetPrizeView() { presentNamed("YRKLTGetPrizeController"); }
void YRKLTRedirectHandler::doGetPrizeFailView() { presentNamed("YRKLTPrizeResultController"); }

void YRKLTRedirectHandler::playTypeWithIndexWithViewCtr(const ui::ViewControllerPtr& sportsPage) {
  d::applyArguments(sportsPage, fnd::Value::dictionary({{"playTypeIndex", 5}}));
  if (!sportsPage) return;
  fnd::DispatchQueue::mainQueue().after(0.1, [sportsPage] { d::refresh(sportsPage, fnd::Value()); });
}

void YRKLTRedirectHandler::doShenFuCaiView() { presentNamed("YRKLTZc14LotteryCathecticViewController", "_doNetRequest_Home"); }
void YRKLTRedirectHandler::doRenXuan9View() { presentNamed("YRKLTZc9LotteryCathecticViewController", "_doNetRequest_Home"); }
void YRKLTRedirectHandler::doBeiJinDanChanView() { presentNamed("YRKLTSportsLotterySingleFieldViewController"); }
void YRKLTRedirectHandler::doBasketBallView() {
  // The page asks for its list itself when it has none.
  d::presentBasketball(*this, [this](ui::ViewControllerPtr p) { presentPage(std::move(p), true); });
}

void YRKLTRedirectHandler::setBasketballPageMaker(BasketballPageMaker maker) { d::basketballMaker() = std::move(maker); }

void YRKLTRedirectHandler::doMyLottery() {
  popToHomeVC();
  redirectTabBarVCWithIndex(kTabMyLottery, d::forceRefreshInfo());
}

void YRKLTRedirectHandler::popToHomeVC() {
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popToRootViewController(true);
  selectLotteryTab(kTabBuyHall);
}

void YRKLTRedirectHandler::doGotoRegister() {
  redirectTabBarVCWithIndex(kTabMyLottery, d::forceRefreshInfo());
  auto page = makePage("YRKLTRegisterViewController");
  // The account delegate is the my-lottery page (it learns of the new account).
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
    receiver->applyJumpArguments(fnd::Value::dictionary({{"accountDelegate", fnd::Value(std::static_pointer_cast<fnd::Object>(lotteryTabPage(kTabMyLottery)))}}));
  pushAnimated(page);
}

void YRKLTRedirectHandler::tabJumpThenPushWhenLoggedIn(const std::string& className) {
  redirectTabBarVCWithIndex(kTabMyLottery, d::forceRefreshInfo());
  if (YRKPageJumpServices::shared().isLogin()) pushAnimated(makePage(className));
}

void YRKLTRedirectHandler::doPostMoneyView() { tabJumpThenPushWhenLoggedIn("YRKLTRechargeViewController"); }
void YRKLTRedirectHandler::doGetMoneyView() { tabJumpThenPushWhenLoggedIn("YRKLTWithdrawalViewController"); }
void YRKLTRedirectHandler::doSecuetyCenterView() { tabJumpThenPushWhenLoggedIn("YRKLTSafeCenterViewController"); }

void YRKLTRedirectHandler::doGouCaiDaTingView() {
  popToHomeVC();
  selectLotteryTab(kTabBuyHall);
}

void YRKLTRedirectHandler::doHeMaiDaTingView() {
  selectLotteryTab(kTabJointPurchase);
  pushAnimated(makePage("YRKLTTogetherToBuyViewController"));
}

void YRKLTRedirectHandler::doDangGeHeMaiView(const std::vector<std::string>& project) {
  if (project.size() < 2) return;
  auto page = makePage("YRKLTSolutionDetailViewController");
  d::applyArguments(page, fnd::Value::dictionary({{"curGameTypeId", project[0]}, {"curProjectId", project[1]}}));
  pushAnimated(page);
}

void YRKLTRedirectHandler::doSaiShiZhiBoView(const std::vector<std::string>& match) {
  if (match.size() < 2) return;
  auto page = makePage("YRKLTCompetitionLiveVC");
  const int64_t lotteryId = fnd::Value(match[0]).intValue();
  d::applyArguments(page, fnd::Value::dictionary({{"lotteryId", lotteryId},
                                                  {"serviceType", matchLiveServiceType(lotteryId)},
                                                  {"dMatchId", match[1]},
                                                  {"competitionType", 1}}));
  d::performLater(page, "requestMatchInfo", 1.0);
  pushAnimated(page);
}

}  // namespace yrk

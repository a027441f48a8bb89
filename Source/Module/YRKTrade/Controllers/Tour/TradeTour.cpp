#include "TradeTour.h"
#include "TradeTourSupport.h"

#include <algorithm>

#include "AssetsTour.h"
#include "CashBoxTour.h"
#include "CashProductTour.h"
#include "CollectionPlanTour.h"
#include "EntrustTour.h"
#include "FundTour.h"
#include "AffiliatedTour.h"
#include "BrokerWebTour.h"
#include "AccountAnalysisTour.h"
#include "OfflineTour.h"
#include "HongKongTour.h"
#include "ListedFundTour.h"
#include "MarginTour.h"
#include "UnopenedTour.h"
#include "ConnectVotingTour.h"
#include "QueryTour.h"

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "SegmentBarsTour.h"
#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/WebView.h"
#include "WTChooseDepartmentController.h"
#include "YRKCommonWebViewController.h"
#include "WTLoginViews.h"
#include "WTTradeLoginController.h"
#include "WTSecurityCompanyListController.h"
#include "WTUserManagement.h"
#include "WTViewBaseController.h"
#include "YRKTradeDataRequest.h"
#include "YRKSegmentControl.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "CurrentAccountView.h"
#include "DLDataManagement.h"
#include "WTTradeLoginController.h"
#include "AccountPass.h"
#include "WTCommonMenuController.h"
#include "WTBankTransferMenuPages.h"
#include "WTSubMenus.h"
#include "WTTimeOutProtectView.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace trade_tour_detail {

// The loopback broker and the demonstration phone of the local run (README, "Trade").
constexpr char kBroker[] = "回环证券";
constexpr char kPhone[] = "13800138000";
constexpr char kPassword[] = "246810";
constexpr char kStalePassword[] = "135246";
constexpr char kAccount[] = "880001";
constexpr char kTradePassword[] = "111111";
constexpr char kWrongTradePassword[] = "999999";
// The broker of the broker HTTP gateway's channel, and the SMS code the local run's account
// service always texts the demonstration phone.
constexpr char kGatewayChannelBroker[] = "回环金证云证券";
constexpr char kDemoSmsCode[] = "666888";

void forgetTradeStore() {
  // A session a step logged in ends too.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.yrkTradeDataManagement().loginOutTrade();
  data.yrkTradeDataManagement().clearWtLoginPasswords();
  data.setTradeAccountInfo(nullptr);
  data.setATempTradeAccountInfo(nullptr);
  data.setHKTempTradeAccountInfo(nullptr);
  data.setYunLoginType(0);
  WTUserManagement::clearTradeAccount();
  // The broker list too: the broker list page then shows the list it fetches.
  WTUserManagement::saveSecurityCompanyList({});
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey("isAddNewSecurityCompany");
  defaults.removeObjectForKey(WTSecurityCompanyListController::kCrcKey);
  // The kind of the last login too (a margin login would preselect "融资融券").
  defaults.removeObjectForKey("LastLoginType");
  defaults.synchronize();
}

bool pageIsKind(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  return page && YRKTradePages::isPage(*page, className);
}

// The trade tab, its add-broker entry, then the broker list with its brokers.
bool openBrokerList(YRKTourWalker& walker) {
  forgetTradeStore();
  if (!walker.tapRootTab("交易")) return false;
  // The tab keeps the segment it was left on while it stays in front.
  auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
  if (root && root->yrkSegmentView() && !tapSegmentTitled(walker, *root->yrkSegmentView(), "A股交易")) return false;
  if (!walker.tapIdentifier("AddBrokerButton")) return false;
  // The broker's name in the list page itself: the trade tab under it, still shown while the page
  // slides in, lists the saved brokers too, before the list page has its own.
  return walker.waitUntil([&] {
    auto page = walker.page();
    return pageIsKind(walker, YRKTradePages::kBrokerList) && page->isViewLoaded() &&
           ui::test::find(*page->view(), ui::test::Query::withText(kBroker)) != nullptr;
  });
}

// A broker's row of the broker list page (and not a name the pages under it show).
bool tapBroker(YRKTourWalker& walker, const std::string& name) {
  auto page = walker.page();
  return page && pageIsKind(walker, YRKTradePages::kBrokerList) && walker.tapTextIn(*page->view(), name);
}

// The broker list, then the broker: the registration page once its trade server is known.
bool openRegistration(YRKTourWalker& walker) {
  if (!openBrokerList(walker) || !tapBroker(walker, kBroker)) return false;
  return walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kNormalRegist); }, 20);
}

bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text) {
  auto field = std::dynamic_pointer_cast<ui::TextField>(walker.driver().find(ui::test::Query::withIdentifier(identifier)));
  if (!field) return false;
  field->setText("");
  return walker.driver().typeText(*field, text);
}

// No trade request waits for its answer: neither one of the page's own sender nor one that a
// model of the page sent through a sender of its own (a page that is no trade page asks none).
bool pageHasItsAnswers(const ui::ViewControllerPtr& page) {
  auto trade = std::dynamic_pointer_cast<WTViewBaseController>(page);
  return !trade || (trade->tradeDataRequest()->callBackCount() == 0 && YRKTradeDataRequest::openRequestCount() == 0);
}

// An empty text once the page of `className` shows (a stand-in under that name too); the store
// is then emptied again (see TradeTour.h).
std::string shows(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  if (!(page && YRKTradePages::isPage(*page, className)))
    if (auto wrong = YRKTourChecks::pageIs(page, className); !wrong.empty()) return wrong;
  // A person leaves a page once what it asked for came, and only then does the session end. A
  // page may ask again in the very turn its answer shows (the capital accounts after a
  // transfer), and the request is built on another thread: a session ended before it is
  // built, or before its answer, fails it over the page, which then no longer shows what it
  // showed when the walker looks again.
  walker.waitUntil([&] { return pageHasItsAnswers(page); }, 10);
  forgetTradeStore();
  return {};
}

std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker) {
  if (!walker.driver().isAlertShown()) return nullptr;
  return std::dynamic_pointer_cast<ui::AlertPanelView>(walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
}

std::shared_ptr<ui::AlertPanelView> waitForAlert(YRKTourWalker& walker, const std::string& title,
                                                 const std::string& text, double seconds) {
  std::shared_ptr<ui::AlertPanelView> found;
  walker.waitUntil(
      [&] {
        auto panel = alertPanel(walker);
        if (panel && panel->title() == title && panel->message().find(text) != std::string::npos) found = panel;
        return found != nullptr;
      },
      seconds);
  return found;
}

// The front-most alert says "通信密码错误".
bool wrongCodeAlertShows(YRKTourWalker& walker) {
  auto panel = alertPanel(walker);
  return panel && panel->message() == "通信密码错误";
}

// The broker list with a stale communication password saved for the broker: its verification.
bool verifyStaleRegistration(YRKTourWalker& walker) {
  if (!openBrokerList(walker)) return false;
  auto stale = std::make_shared<MobileAccountInfo>();
  stale->setQsName(kBroker);
  stale->setCellPhone(kPhone);
  stale->setVerifyCode(kStalePassword);
  WTUserManagement::saveMobileAccountInfo(stale);
  if (!tapBroker(walker, kBroker)) return false;
  return walker.waitUntil([&] { return wrongCodeAlertShows(walker); }, 20);
}

bool noProgressShows();
void closeNotices(YRKTourWalker& walker);

// Logged out of both connections, no account current.
void logOut() {
  YRKProjectContext_TradeRedirectFunc::loginOutTradeConnections();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(nullptr);
  data.yrkTradeDataManagement().setLoginStatus(0);
}

// The broker's verified phone, its trade server (the gateway of the broker list's concentrated
// broker) and saved accounts, as a verification and logins leave them.
// The store holds only the broker list the broker list page fetched.
// Another broker's phone registration and accounts the same way (`broker` registered with
// `cellPhone` and its communication password `code`).
bool saveVerifiedAccountsOf(const std::string& broker, const std::string& cellPhone, const std::string& code,
                            const std::vector<std::string>& numbers) {
  logOut();
  auto concentrated = WTUserManagement::securityCompany("回环集中证券");
  if (!concentrated || concentrated->wtAddressList().empty()) return false;
  auto phone = std::make_shared<MobileAccountInfo>();
  phone->setQsName(broker);
  phone->setCellPhone(cellPhone);
  phone->setVerifyCode(code);
  WTUserManagement::saveMobileAccountInfo(phone);
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(
      WTUserManagement::copyAddresses(concentrated->wtAddressList()), broker, 0);
  for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
    auto account = std::make_shared<TradeAccountInfo>();
    account->setSecurityCompanyName(broker);
    account->setTradeAccount(*it);
    account->setAccountType("0");
    WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  }
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(broker, "CurrentSecurityName");
  defaults.setString(broker, "LastLoginSecurityName");
  defaults.synchronize();
  return true;
}

bool saveVerifiedAccounts(const std::vector<std::string>& numbers) {
  return saveVerifiedAccountsOf(kBroker, kPhone, kPassword, numbers);
}

// The broker list (so that the store knows the brokers), then saved accounts: the trade tab
// opens the login page.
bool openLoginWithAccountsOf(YRKTourWalker& walker, const std::string& broker, const std::string& cellPhone,
                             const std::string& code, const std::vector<std::string>& numbers) {
  if (!openBrokerList(walker) || !saveVerifiedAccountsOf(broker, cellPhone, code, numbers)) return false;
  // Back on the trade tab's root page, which routes to the login page now that accounts exist.
  auto page = walker.page();
  auto nav = page ? page->navigationController() : nullptr;
  if (!nav) return false;
  nav->popToRootViewController(false);
  return walker.waitUntil([&] {
    closeNotices(walker);
    auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
    return login && login->loginView() && noProgressShows();
  }, 20);
}

bool openLoginWithAccounts(YRKTourWalker& walker, const std::vector<std::string>& numbers) {
  return openLoginWithAccountsOf(walker, kBroker, kPhone, kPassword, numbers);
}

// Logged in with 880001 from the login page: the trade menu with its account header; with
// `margin` the login of the broker's "融资融券" kind, the margin menu.
bool logInToMenuOfKind(YRKTourWalker& walker, bool margin) {
  if (!openLoginWithAccounts(walker, {"880001", "880003"})) return false;
  auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
  // The broker's account types arrive from its trade server after the page showed.
  walker.waitUntil([&] {
    closeNotices(walker);
    auto types = login->loginView() ? login->loginView()->accountTypeField() : nullptr;
    return types && !types->listData().empty() && noProgressShows();
  }, 20);
  auto view = login->loginView();
  if (!view) return false;
  if (view->chkCommonTrade() && view->chkMarginTrade()) {
    // The kind is offered only to a broker whose notice gives a margin menu.
    if (margin && !view->chkMarginTrade()->superview()) return false;
    view->chkCommonTrade()->setSelected(!margin);
    view->chkMarginTrade()->setSelected(margin);
  } else if (margin) {
    return false;
  }
  view->tradeAccountField()->textField()->setText("880001");
  view->passwordField()->setText("111111");
  if (!walker.driver().tap(*view->loginButton())) return false;
  return walker.waitUntil([&] {
    closeNotices(walker);
    auto page = walker.page();
    if (margin) {
      auto menu = std::dynamic_pointer_cast<WTCustomMenuBaseController>(page);
      return menu && page->isKindOf("MarginTradeMenu") && menu->currentAccountView();
    }
    auto menu = std::dynamic_pointer_cast<WTCommonMenuController>(page);
    return menu && menu->currentAccountView();
  }, 30);
}

bool logInToMenu(YRKTourWalker& walker) { return logInToMenuOfKind(walker, false); }

// Logged in to the trade menu, its entry `title` chosen: tapped where the grid shows it, else
// through the menu's own dispatch of that entry (the loopback broker's grid leaves out the
// entries offered to the affiliated broker only).
bool chooseMenuEntry(YRKTourWalker& walker, const std::string& title) {
  if (!logInToMenu(walker)) return false;
  auto menu = std::dynamic_pointer_cast<WTCommonMenuController>(walker.page());
  if (!menu) return false;
  if (!walker.tapIdentifier("TradeMenu" + title, 0)) {
    MenuButton entry({0, 0, 0, 0});
    menu->menuButtonClickWithTitle(entry, title);
  }
  return true;
}

// The common menu's "银证转账", then the plain menu's row `title`: its page of `Page` once the
// linked banks are listed.
template <class Page>
std::shared_ptr<Page> openPlainTransferRow(YRKTourWalker& walker, const char* title) {
  if (!chooseMenuEntry(walker, "银证转账") ||
      !walker.waitUntil([&] { return pageIsKind(walker, "WTBankTransferMenuController"); }, 5) ||
      !walker.tapText(title, 5))
    return nullptr;
  std::shared_ptr<Page> page;
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<Page>(walker.page());
        return page && !page->bankNameField()->listData().empty() && noProgressShows();
      }, 20))
    return nullptr;
  return page;
}

// The demonstration passwords into the fields the bank's mode opens.
void fillPlainPasswords(WTBankBaseController& page) {
  if (page.bankPasswordField()->isEnabled()) page.bankPasswordField()->setText("135790");
  if (page.fundPasswordField()->isEnabled()) page.fundPasswordField()->setText(kTradePassword);
}

// A market notice ("公告") over the page is put away, as a person would, without waiting for it to
// go: what the page shows is looked at the next time.
std::string noticeCovers(YRKTourWalker& walker) {
  auto panel = alertPanel(walker);
  if (!panel || panel->title() != "公告") return {};
  if (auto ok = ui::test::find(*panel, ui::test::Query::withText("确定"))) walker.tapView(*ok);
  return "a market notice covers the page";
}

// The trade menu's account header tapped: its switching list "切换账户" open.
bool openSwitchingList(YRKTourWalker& walker) {
  if (!logInToMenu(walker)) return false;
  auto header = walker.find(CurrentAccountView::staticClassName().data());
  if (!header) return false;
  walker.waitUntil(noProgressShows, 20);
  return walker.tapView(*header) && walker.waitUntil([&] { return walker.driver().findText("切换账户") != nullptr; });
}

// The broker list fetched, then back on the trade tab's root page: the compact list beside the
// add-broker entry names the brokers.
bool openRootAccountList(YRKTourWalker& walker) {
  if (!openBrokerList(walker)) return false;
  auto page = walker.page();
  auto nav = page ? page->navigationController() : nullptr;
  if (!nav) return false;
  nav->popToRootViewController(false);
  return walker.waitUntil([&] {
    auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
    return root && root->accountListView() && !root->accountListView()->isHidden();
  });
}

// The registration of the gateway channel's broker with the demonstration phone and the code it
// is texted, then "验  证": the disclaimer.
bool openDisclaimer(YRKTourWalker& walker) {
  if (!openBrokerList(walker) || !tapBroker(walker, kGatewayChannelBroker)) return false;
  if (!walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kNormalRegist); }, 20)) return false;
  if (!typeInto(walker, "RegistPhone", kPhone) || !walker.tapIdentifier("RegistKeyButton")) return false;
  // "验证码发送成功" put away.
  if (!walker.waitUntil([&] {
        closeNotices(walker);
        auto panel = alertPanel(walker);
        return panel && panel->title() != "公告";
      }, 20))
    return false;
  if (auto panel = alertPanel(walker); !panel || !walker.tapTextIn(*panel, "确定")) return false;
  walker.waitUntil([&] { return !walker.driver().isAlertShown(); }, 2);
  return typeInto(walker, "RegistCode", kDemoSmsCode) && walker.tapIdentifier("RegistSubmit");
}

// Leaves the trade tab as the other steps expect it.
std::string showsThenForgets(YRKTourWalker& walker, const char* className) {
  std::string wrong = shows(walker, className);
  logOut();
  forgetTradeStore();
  return wrong;
}

// No progress display (which takes the touches while it shows or fades) is on screen.
bool noProgressShows() {
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("ProgressHUD")))
    if (!view->isHidden() && view->alpha() > 0 && view->window()) return false;
  return true;
}

// A notice the market service shows meanwhile ("公告") is put away.
void closeNotices(YRKTourWalker& walker) {
  for (int i = 0; i < 3; ++i) {
    auto panel = alertPanel(walker);
    if (!panel || panel->title() != "公告" || !walker.tapTextIn(*panel, "确定")) return;
    walker.waitUntil([&] { return alertPanel(walker) != panel; }, 2);
  }
}

// The verification of the demonstration phone, then its branch chosen: the login page of the
// broker with an empty account field.
bool reachLogin(YRKTourWalker& walker) {
  if (!openRegistration(walker) || !typeInto(walker, "RegistPhone", kPhone) || !typeInto(walker, "RegistCode", kPassword) ||
      !walker.tapIdentifier("RegistSubmit"))
    return false;
  if (!walker.waitUntil([&] {
        auto branch = std::dynamic_pointer_cast<WTChooseDepartmentController>(walker.page());
        return branch && branch->departmentData().count() > 0;
      }, 20))
    return false;
  // A tap while the page still moves in (or under a notice) is not taken: a person taps again.
  auto onLogin = [&] {
    closeNotices(walker);
    auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
    return login && login->loginView() && login->loginView()->tradeAccountField() && login->AccountFieldEnabled() &&
           !walker.driver().isAlertShown();
  };
  bool shown = false;
  for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
    walker.settle();
    closeNotices(walker);
    walker.waitUntil(noProgressShows, 20);
    if (std::dynamic_pointer_cast<WTChooseDepartmentController>(walker.page()) && !walker.tapIdentifier("BranchConfirm"))
      return false;
    shown = walker.waitUntil(onLogin, 5);
  }
  return shown;
}

// The login page reached, the demonstration account and `password` typed, "登  录" tapped.
bool logInWith(YRKTourWalker& walker, const char* password) {
  if (!reachLogin(walker) || !typeInto(walker, "TradeLoginAccount", kAccount) ||
      !typeInto(walker, "TradeLoginPassword", password))
    return false;
  closeNotices(walker);
  walker.waitUntil(noProgressShows, 20);
  return walker.tapIdentifier("TradeLoginButton");
}

// Logged in, then the main menu's button of `title`: the page of `className` once it shows.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className) {
  if (!logInToMenu(walker)) return false;
  for (int attempt = 0; attempt < 4; ++attempt) {
    closeNotices(walker);
    walker.waitUntil(noProgressShows, 20);
    if (!walker.driver().isAlertShown() && walker.tapIdentifier("TradeMenu" + title) &&
        walker.waitUntil([&] { return pageIsKind(walker, className); }, 5))
      return true;
  }
  return false;
}

// The settings menu's time-out panel shows (over its cover).
bool protectPanelShows(YRKTourWalker& walker) {
  auto settings = std::dynamic_pointer_cast<WTSettingMenuController>(walker.page());
  return settings && settings->protectView() && !settings->protectView()->isHidden();
}

// The broker settings' "开户转户": the account-opening hall in the in-app browser, then its
// "自助开户" link: the self-service account opening over the tab.
bool openSelfServiceOpening(YRKTourWalker& walker) {
  if (!openLoginWithAccounts(walker, {"880001"}) || !walker.tapTextIn(*walker.page()->view(), "券商设置") ||
      !walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kBrokerSettings); }) ||
      !walker.tapIdentifier("SettingOpenAccount"))
    return false;
  gfx::Point at;
  std::shared_ptr<YRKCommonWebViewController> hall;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKCommonWebViewController>(walker.page());
        return hall && hall->webView() && !hall->webView()->isLoading() &&
               !YRKTourChecks::linkShown(*hall->webView(), "screen=136", &at).empty();
      }, 20))
    return false;
  return walker.tapViewAt(*hall->webView(), at) &&
         walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kAccountOpening); }, 10);
}

}  // namespace trade_tour_detail

void registerTradeTourSteps(YRKTour& tour) {
  namespace d = trade_tour_detail;
  tour.add({"trade-brokers", 700, d::openBrokerList, [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText(d::kBroker)) return "the broker list names no " + std::string(d::kBroker);
              return d::shows(walker, YRKTradePages::kBrokerList);
            }});
  tour.add({"trade-registration", 701, d::openRegistration,
            [](YRKTourWalker& walker) { return d::shows(walker, YRKTradePages::kNormalRegist); }});
  tour.add({"trade-verified", 702,
            [](YRKTourWalker& walker) {
              return d::openRegistration(walker) && d::typeInto(walker, "RegistPhone", d::kPhone) &&
                     d::typeInto(walker, "RegistCode", d::kPassword) && walker.tapIdentifier("RegistSubmit");
            },
            [](YRKTourWalker& walker) -> std::string {
              // Both lists filled from the trade server: the regions, then the chosen region's
              // branches.
              if (auto branch = std::dynamic_pointer_cast<WTChooseDepartmentController>(walker.page())) {
                if (auto none = YRKTourChecks::showsRows(branch->leftTableView(), 1, "the region list"); !none.empty())
                  return none;
                if (auto none = YRKTourChecks::showsRows(branch->rightTableView(), 1, "the branch list"); !none.empty())
                  return none;
              }
              return d::shows(walker, YRKTradePages::kBranchChoice);
            }});
  tour.add({"trade-branch-chosen", 703, d::reachLogin, [](YRKTourWalker& walker) -> std::string {
              auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
              if (!login || !login->loginView()) return "no trade login form shows";
              if (login->loginView()->securityCompanyField()->textField()->text() != d::kBroker)
                return "the login form is not that of " + std::string(d::kBroker);
              return d::shows(walker, YRKTradePages::kLogin);
            }});
  tour.add({"trade-logged-in", 707,
            [](YRKTourWalker& walker) {
              return d::logInWith(walker, d::kTradePassword) &&
                     walker.waitUntil([&] { return d::pageIsKind(walker, YRKTradePages::kCommonMenu); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || page->title() != d::kBroker) return "the trade menu is not titled with the broker";
              return d::shows(walker, YRKTradePages::kCommonMenu);
            }});
  tour.add({"trade-wrong-password", 708,
            [](YRKTourWalker& walker) {
              return d::logInWith(walker, d::kWrongTradePassword) && walker.waitUntil([&] {
                       d::closeNotices(walker);
                       auto panel = d::alertPanel(walker);
                       return panel && panel->title() != "公告";
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertPanel(walker);
              if (!panel || panel->message() != "交易密码错误") return "no alert says the gateway's \"交易密码错误\"";
              auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
              if (!login || !login->loginView() ||
                  login->loginView()->tradeAccountField()->textField()->text() != d::kAccount)
                return "the login form did not keep the account";
              d::forgetTradeStore();
              return {};
            }});
  tour.add({"trade-news", 706,
            [](YRKTourWalker& walker) {
              d::forgetTradeStore();
              if (!walker.tapRootTab("交易")) return false;
              auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
              return root && root->yrkSegmentView() && tapSegmentTitled(walker, *root->yrkSegmentView(), "交易资讯");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), YRKTradePages::kRoot); !wrong.empty()) return wrong;
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
              if (!web || web->isHidden()) return "the page shows no web view";
              if (web->isLoading() || web->evaluateJavaScript("document.title") != "交易资讯") return "the page has not loaded";
              // The next appearance opens on the first segment again.
              d::forgetTradeStore();
              return {};
            }});
  tour.add({"trade-sms-registration", 720,
            [](YRKTourWalker& walker) {
              return d::openBrokerList(walker) && d::tapBroker(walker, "回环东方证券") &&
                     walker.waitUntil([&] { return walker.driver().findText("10690001") != nullptr; }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              // The number to text, as the broker's registration reply gives it.
              if (!walker.driver().findText("10690001")) return "the registration names no number to text";
              return d::showsThenForgets(walker, YRKTradePages::kDHZQRegist);
            }});
  tour.add({"trade-broker-settings", 721,
            [](YRKTourWalker& walker) {
              return d::openLoginWithAccounts(walker, {"880001"}) && walker.tapTextIn(*walker.page()->view(), "券商设置") &&
                     walker.waitUntil([&] { return d::pageIsKind(walker, YRKTradePages::kBrokerSettings); });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText(d::kBroker)) return "the broker settings list no " + std::string(d::kBroker);
              return d::showsThenForgets(walker, YRKTradePages::kBrokerSettings);
            }});
  tour.add({"trade-account-opening", 721, d::openSelfServiceOpening, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKCommonWebViewController>(walker.page());
              if (!page || !YRKTradePages::isPage(*page, YRKTradePages::kAccountOpening))
                return "the self-service account opening is not in front";
              if (page->title() != "自助开户") return "the account opening is titled \"" + page->title() + "\"";
              if (!walker.driver().findText("关闭")) return "the account opening has no \"关闭\"";
              auto web = page->webView();
              if (!web || web->isLoading() || web->evaluateJavaScript("document.title") != "自助开户")
                return "the account-opening form has not loaded";
              return d::showsThenForgets(walker, YRKTradePages::kAccountOpening);
            }});
  tour.add({"trade-account-deletion", 722,
            [](YRKTourWalker& walker) {
              return d::openLoginWithAccounts(walker, {"880001", "880003"}) && walker.tapText("删除账号") &&
                     walker.waitUntil([&] { return d::pageIsKind(walker, YRKTradePages::kDeleteAccount); });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("880003")) return "the deletion page lists no 880003";
              return d::showsThenForgets(walker, YRKTradePages::kDeleteAccount);
            }});
  tour.add({"trade-account-header", 723, d::logInToMenu, [](YRKTourWalker& walker) -> std::string {
              if (auto covered = d::noticeCovers(walker); !covered.empty()) return covered;
              if (!walker.driver().findText("880001")) return "the account header shows no 880001";
              return d::showsThenForgets(walker, YRKTradePages::kCommonMenu);
            }});
  // The checks look and leave what they see as it is: the walk calls them again before its
  // screenshot.
  tour.add({"trade-switch-account", 724, d::openSwitchingList, [](YRKTourWalker& walker) -> std::string {
              if (auto covered = d::noticeCovers(walker); !covered.empty()) return covered;
              auto list = std::dynamic_pointer_cast<ChangeAccountAlertView>(walker.find(ChangeAccountAlertView::staticClassName().data()));
              if (!list || !list->isShow()) return "the switching list is not open";
              if (list->loginAccountListArray().size() < 2) return "the switching list shows fewer than two accounts";
              if (list->loginAccountListArray().front()->tradeAccount() != "880001")
                return "the switching list does not start with the current account";
              return d::showsThenForgets(walker, YRKTradePages::kCommonMenu);
            }});
  tour.add({"trade-account-list", 725, d::openRootAccountList, [](YRKTourWalker& walker) -> std::string {
              if (auto covered = d::noticeCovers(walker); !covered.empty()) return covered;
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), YRKTradePages::kRoot); !wrong.empty()) return wrong;
              auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
              auto list = root ? root->accountListView() : nullptr;
              if (!list || list->isHidden()) return "the root page shows no account list";
              const auto& names = list->brokerNames();
              if (std::find(names.begin(), names.end(), d::kBroker) == names.end())
                return "the account list names no " + std::string(d::kBroker);
              d::forgetTradeStore();
              return {};
            }});
  tour.add({"trade-disclaimer", 726, d::openDisclaimer,
            [](YRKTourWalker& walker) -> std::string {
              if (auto covered = d::noticeCovers(walker); !covered.empty()) return covered;
              if (!walker.driver().findText("阅读并同意")) return "the disclaimer offers no \"阅读并同意\"";
              return d::shows(walker, YRKTradePages::kJZYDisclaimer);
            }});
  tour.add({"trade-menu-settings", 741,
            [](YRKTourWalker& walker) { return d::openFromMenu(walker, "委托设置", "WTSettingMenuController"); },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("超时保护") || !walker.driver().findText("更换账号"))
                return "the settings menu lists no \"超时保护\" and \"更换账号\"";
              return d::showsThenForgets(walker, "WTSettingMenuController");
            }});
  tour.add({"trade-menu-protect", 742,
            [](YRKTourWalker& walker) {
              if (!d::openFromMenu(walker, "委托设置", "WTSettingMenuController")) return false;
              // A notice of the market service may come over the menu meanwhile: put away, tap again.
              for (int attempt = 0; attempt < 4; ++attempt) {
                d::closeNotices(walker);
                if (!walker.driver().isAlertShown() && walker.tapText("超时保护") &&
                    walker.waitUntil([&] { return d::protectPanelShows(walker); }, 3))
                  return true;
              }
              return false;
            },
            [](YRKTourWalker& walker) -> std::string {
              // (The menu puts its panel away when it leaves the screen.)
              if (!d::protectPanelShows(walker) || !walker.driver().findText("保持在线")) return "no time-out panel shows";
              return d::showsThenForgets(walker, "WTSettingMenuController");
            }});
  // The settings menu's "超时时间": the time-out settings page with its fixed choices.
  tour.add({"trade-menu-protect-time", 742,
            [](YRKTourWalker& walker) {
              if (!d::openFromMenu(walker, "委托设置", "WTSettingMenuController")) return false;
              for (int attempt = 0; attempt < 4; ++attempt) {
                d::closeNotices(walker);
                if (!walker.driver().isAlertShown() && walker.tapText("超时时间") &&
                    walker.waitUntil([&] { return d::pageIsKind(walker, "WTTimoutProtectController"); }, 3))
                  return true;
              }
              return false;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("超时时间") || !walker.driver().findText("确 定"))
                return "the time-out settings page shows no \"超时时间\" and \"确 定\"";
              return d::showsThenForgets(walker, "WTTimoutProtectController");
            }});
  // The common menu's "银证转账": the plain transfer menu with its four pages.
  tour.add({"trade-bank-transfer-plain-menu", 744,
            [](YRKTourWalker& walker) {
              return d::chooseMenuEntry(walker, "银证转账") &&
                     walker.waitUntil([&] { return d::pageIsKind(walker, "WTBankTransferMenuController"); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<WTBankTransferMenuController>(walker.page());
              if (!menu) return "the plain transfer menu is not on top";
              if (menu->menuData().size() != 4 || !walker.driver().findText("转账查询"))
                return "the plain transfer menu does not list its four pages";
              return d::showsThenForgets(walker, "WTBankTransferMenuController");
            }});
  // ... → "银行转证券": the single-page transfer, confirmed, answered.
  // ... → "银行转证券" and "证券转银行": the single-page transfer, confirmed, answered.
  auto plainTransfer = [](const char* row, const char* amount) {
    return [row, amount](YRKTourWalker& walker) {
      auto page = d::openPlainTransferRow<WTBankTransferController>(walker, row);
      if (!page) return false;
      page->transferAmountField()->setText(amount);
      d::fillPlainPasswords(*page);
      if (!walker.tapView(*page->submitButton())) return false;
      std::shared_ptr<ui::AlertPanelView> confirm;
      if (!walker.waitUntil([&] { return (confirm = d::alertPanel(walker)) != nullptr; }, 5) ||
          confirm->message().find("是否确认转账") == std::string::npos || !walker.tapTextIn(*confirm, "确定"))
        return false;
      return walker.waitUntil([&] {
        auto answer = d::alertPanel(walker);
        return answer && answer->message().find("转账成功") != std::string::npos;
      }, 20);
    };
  };
  auto plainTransferAnswered = [](int64_t viewType) {
    return [viewType](YRKTourWalker& walker) -> std::string {
      auto page = std::dynamic_pointer_cast<WTBankTransferController>(walker.page());
      if (!page) return "the single-page transfer is not on top";
      if (page->viewType() != viewType) return "the transfer goes the other way";
      auto answer = d::alertPanel(walker);
      if (!answer || answer->message().find("转账成功") == std::string::npos) return "no transfer answer shows";
      return d::showsThenForgets(walker, "WTBankTransferController");
    };
  };
  tour.add({"trade-bank-plain-to-securities", 744, plainTransfer("银行转证券", "800"), plainTransferAnswered(0)});
  tour.add({"trade-bank-plain-to-bank", 744, plainTransfer("证券转银行", "300"), plainTransferAnswered(1)});
  // ... → "银行余额": the balance asked with the bank password, the answer in the trade alert.
  tour.add({"trade-bank-plain-balance", 744,
            [](YRKTourWalker& walker) {
              auto page = d::openPlainTransferRow<WTBankBalanceController>(walker, "银行余额");
              if (!page) return false;
              d::fillPlainPasswords(*page);
              if (!walker.tapView(*page->submitButton())) return false;
              return walker.waitUntil([&] {
                auto answer = d::alertPanel(walker);
                return answer && answer->message().find("您的银行余额为：") != std::string::npos && d::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!std::dynamic_pointer_cast<WTBankBalanceController>(walker.page())) return "the balance page is not on top";
              auto answer = d::alertPanel(walker);
              if (!answer || answer->message().find("您的银行余额为：") == std::string::npos) return "no bank balance shows";
              return d::showsThenForgets(walker, "WTBankBalanceController");
            }});
  // ... → "转账查询" → "确 定": the bank's records of the last thirty days (one transfer first).
  tour.add({"trade-bank-plain-records", 744,
            [plainTransfer](YRKTourWalker& walker) {
              if (!plainTransfer("银行转证券", "200")(walker)) return false;
              if (auto answer = d::alertPanel(walker)) walker.tapTextIn(*answer, "返回");
              if (!walker.waitUntil([&] { return d::pageIsKind(walker, "WTBankTransferMenuController"); }, 5) ||
                  !walker.tapText("转账查询", 5))
                return false;
              std::shared_ptr<WTTransferQueryController> query;
              if (!walker.waitUntil([&] {
                    query = std::dynamic_pointer_cast<WTTransferQueryController>(walker.page());
                    return query && !query->bankNameField()->listData().empty() && d::noProgressShows();
                  }, 20) ||
                  !walker.tapView(*query->submitButton()))
                return false;
              return walker.waitUntil([&] {
                auto list = std::dynamic_pointer_cast<WTBankTransferDateListController>(walker.page());
                return list && list->stockGridView() && list->stockGridView()->responseData().count() > 0 &&
                       d::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto list = std::dynamic_pointer_cast<WTBankTransferDateListController>(walker.page());
              if (!list || list->title() != "转账查询") return "the transfer records are not on top";
              if (!list->stockGridView() || list->stockGridView()->responseData().count() == 0)
                return "no transfer record is listed";
              return d::showsThenForgets(walker, "WTBankTransferDateListController");
            }});
  tour.add({"trade-password-change", 743,
            [](YRKTourWalker& walker) {
              if (!d::openFromMenu(walker, "更多", "WTMoreMenuController")) return false;
              for (int attempt = 0; attempt < 4; ++attempt) {
                d::closeNotices(walker);
                if (!walker.driver().isAlertShown() && walker.tapText("密码修改") &&
                    walker.waitUntil([&] { return d::pageIsKind(walker, "AccountPass"); }, 3))
                  return true;
              }
              return false;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || page->title() != "修改交易密码") return "the password change is not titled \"修改交易密码\"";
              return d::showsThenForgets(walker, "AccountPass");
            }});
  tour.add({"trade-wrong-code", 704, d::verifyStaleRegistration, [](YRKTourWalker& walker) -> std::string {
              if (!d::wrongCodeAlertShows(walker)) return "no alert says \"通信密码错误\"";
              d::forgetTradeStore();
              return {};
            }});
  tour.add({"trade-wrong-code-again", 705,
            [](YRKTourWalker& walker) {
              auto panel = d::verifyStaleRegistration(walker) ? d::alertPanel(walker) : nullptr;
              return panel && walker.tapTextIn(*panel, "确定");
            },
            [](YRKTourWalker& walker) { return d::shows(walker, YRKTradePages::kNormalRegist); }});
  registerEntrustTourSteps(tour);
  registerAssetsTourSteps(tour);
  registerQueryTourSteps(tour);
  registerFundTourSteps(tour);
  registerCashBoxTourSteps(tour);
  registerCashProductTourSteps(tour);
  registerCollectionPlanTourSteps(tour);
  registerListedFundTourSteps(tour);
  registerMarginTourSteps(tour);
  registerHongKongTourSteps(tour);
  registerConnectVotingTourSteps(tour);
  registerAffiliatedTourSteps(tour);
  registerUnopenedTourSteps(tour);
  registerBrokerWebTourSteps(tour);
  registerAccountAnalysisTourSteps(tour);
  registerOfflineTourSteps(tour);
}

}  // namespace yrk

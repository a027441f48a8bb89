#include "TradeTour.h"

#include "Foundation/UserDefaults.h"
#include "SegmentBarsTour.h"
#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/WebView.h"
#include "WTLoginViews.h"
#include "WTSecurityCompanyListController.h"
#include "WTUserManagement.h"
#include "YRKSegmentControl.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace trade_tour_detail {

// The loopback broker and the demonstration phone of the local run (README, "Trade").
constexpr char kBroker[] = "回环证券";
constexpr char kPhone[] = "13800138000";
constexpr char kPassword[] = "246810";
constexpr char kStalePassword[] = "135246";

void forgetTradeStore() {
  WTUserManagement::clearTradeAccount();
  // The broker list too: the broker list page then shows the list it fetches.
  WTUserManagement::saveSecurityCompanyList({});
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey("isAddNewSecurityCompany");
  defaults.removeObjectForKey(WTSecurityCompanyListController::kCrcKey);
  defaults.synchronize();
}

bool pageIsKind(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  return page && YRKTradePages::isPage(*page, className);
}

// The trade tab, its add-broker entry, then the broker list with its brokers.
bool openBrokerList(YRKTourWalker& walker) {
  forgetTradeStore();
  if (!walker.tapRootTab("交易") || !walker.tapIdentifier("AddBrokerButton")) return false;
  return walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kBrokerList) && walker.driver().findText(kBroker); });
}

// The broker list, then the broker: the registration page once its trade server is known.
bool openRegistration(YRKTourWalker& walker) {
  if (!openBrokerList(walker) || !walker.tapText(kBroker)) return false;
  return walker.waitUntil([&] { return pageIsKind(walker, YRKTradePages::kNormalRegist); }, 20);
}

bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text) {
  auto field = std::dynamic_pointer_cast<ui::TextField>(walker.driver().find(ui::test::Query::withIdentifier(identifier)));
  if (!field) return false;
  field->setText("");
  return walker.driver().typeText(*field, text);
}

// An empty text once the page of `className` shows (a stand-in under that name too); the store
// is then emptied again (see TradeTour.h).
std::string shows(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  if (!(page && YRKTradePages::isPage(*page, className)))
    if (auto wrong = YRKTourChecks::pageIs(page, className); !wrong.empty()) return wrong;
  forgetTradeStore();
  return {};
}

std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker) {
  if (!walker.driver().isAlertShown()) return nullptr;
  return std::dynamic_pointer_cast<ui::AlertPanelView>(walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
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
  if (!walker.tapText(kBroker)) return false;
  return walker.waitUntil([&] { return wrongCodeAlertShows(walker); }, 20);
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
            [](YRKTourWalker& walker) { return d::shows(walker, YRKTradePages::kBranchChoice); }});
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
}

}  // namespace yrk

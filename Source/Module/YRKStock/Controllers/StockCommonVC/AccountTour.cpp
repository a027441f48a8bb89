/*
 * Registers five steps, ordered 120 to 124, that walk the account pages by way of the left menu.
 * Each step pairs an action, which gives false as soon as a tap or a field fails, with a check,
 * which gives an empty string when content and otherwise the reason. What the steps share is the
 * login held by DLUserManagement: the first drops a stored user, the second logs in, and the later
 * three need that user, so their order matters.
 */
#include "AccountTour.h"

#include <cstdlib>
#include <string>

#include "DLUserManagement.h"
#include "UIKit/WebView.h"

namespace yrk {

namespace account_tour_detail {

// The demo account the local run's user service holds (README, "Accounts"); QUILLON_TOUR_ACCOUNT
// names another of its demo accounts (the second program of a broadcast logs in so).
constexpr char kDemoName[] = "quill_demo";
// Typed whatever name tourAccount() gives, so an account chosen through the environment must have
// this password too.
constexpr char kDemoPassword[] = "Quill@2025";

std::string tourAccount() {
  // A variable that is set but empty counts as unset and gives kDemoName.
  const char* name = std::getenv("QUILLON_TOUR_ACCOUNT");
  return name && *name ? name : kDemoName;
}

bool openMenu(YRKTourWalker& walker) { return walker.tapRootTab("自选") && walker.openLeftMenu(); }

bool typeInto(YRKTourWalker& walker, const std::string& identifier, const std::string& text) {
  // Looks the field up once, without waiting, so the page that holds it must already be on screen.
  auto field = ui::test::find(ui::test::Query::withIdentifier(identifier));
  return field && walker.driver().typeText(*field, text);
}

std::string loggedIn() {
  // Follows the checks' convention: empty means logged in, any other text is the failure to
  // report.
  return DLUserManagement::sharedDLUserManagement().isLogin() ? std::string() : "nobody is logged in";
}

}  // namespace account_tour_detail

void registerAccountTourSteps(YRKTour& tour) {
  namespace d = account_tour_detail;
  tour.add({"login", 120,
            [](YRKTourWalker& walker) {
              auto& user = DLUserManagement::sharedDLUserManagement();
              if (user.isLogin()) user.clearUserInfo();
              return d::openMenu(walker) && walker.tapIdentifier("LeftMenuAvatar");
            },
            [](YRKTourWalker& walker) { return YRKTourChecks::pageIs(walker.page(), "YRKNewLoginViewController"); }});
  tour.add({"account-login", 121,
            [](YRKTourWalker& walker) {
              if (!d::openMenu(walker) || !walker.tapIdentifier("LeftMenuAvatar") || !walker.tapIdentifier("LoginStrip0"))
                return false;
              // Tapping the strip changes the page; typeInto does not wait for its fields, so the
              // walk settles first.
              walker.settle();
              return d::typeInto(walker, "CommonLoginName", d::tourAccount()) &&
                     d::typeInto(walker, "CommonLoginPassword", d::kDemoPassword) &&
                     walker.tapIdentifier("CommonLoginButton");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::loggedIn(); !missing.empty()) return missing;
              // The login pages close once the user's data came, as the person sees it.
              auto page = walker.page();
              if (page && (page->isKindOf("YRKCommonLoginViewController") || page->isKindOf("YRKNewLoginViewController")))
                return "the login page is still open";
              return {};
            }});
  tour.add({"left-menu-account", 122, d::openMenu, [](YRKTourWalker&) -> std::string {
              if (auto missing = d::loggedIn(); !missing.empty()) return missing;
              const std::string name = DLUserManagement::sharedDLUserManagement().displayName();
              if (!ui::test::find(ui::test::Query::withText(name))) return "the menu does not name \"" + name + "\"";
              return {};
            }});
  tour.add({"personal-centre", 123,
            [](YRKTourWalker& walker) {
              // The row is found by the user's display name, so this step can pass only while
              // somebody is logged in.
              return d::openMenu(walker) && walker.tapText(DLUserManagement::sharedDLUserManagement().displayName());
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKPersonalCenterViewController"); !wrong.empty())
                return wrong;
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
              if (!web) return "the page shows no web view";
              // An empty document title counts as not loaded, so the site's page must carry a
              // title for the step to pass.
              if (web->isLoading() || web->evaluateJavaScript("document.title").empty()) return "the page has not loaded";
              return {};
            }});
  // The coin record, from the coin row that the grouped menu shows a logged-in user.
  tour.add({"coin-record", 124,
            [](YRKTourWalker& walker) {
              // The settle() results are part of the chain: a walk that does not come to rest
              // fails the action before the next tap.
              return d::openMenu(walker) && walker.tapIdentifier("LeftMenuSetting") && walker.settle() &&
                     walker.tapText("分组菜单") && walker.settle() && walker.tapIdentifier("GroupedMenuCoin");
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKMyLumenCoinViewController"); !wrong.empty())
                return wrong;
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
              if (!web) return "the page shows no web view";
              if (web->isLoading() || web->evaluateJavaScript("document.title").empty()) return "the page has not loaded";
              if (walker.page()->title() != "我的澄光币") return "the page is titled \"" + walker.page()->title() + "\"";
              return {};
            }});
}

}  // namespace yrk

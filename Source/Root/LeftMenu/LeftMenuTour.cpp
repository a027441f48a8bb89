#include "LeftMenuTour.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DLUserManagement.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/TableView.h"
#include "UIKit/WebView.h"
#include "YRKAppContext.h"

namespace yrk {

namespace left_menu_tour_detail {

// An entry that only the downloaded configuration has (the built-in entries are three).
constexpr char kConfiguredEntry[] = "DDE决策";
// The configured entry that opens the information page in the in-app browser (function 128).
constexpr char kBrowserEntry[] = "资讯首页";

// The information page in the in-app browser, loaded, and its link to `part` tapped.
bool tapInformationLink(YRKTourWalker& walker, const std::function<bool(YRKTourWalker&)>& open, const std::string& part) {
  if (!open(walker) || !walker.tapMenuEntry(kBrowserEntry)) return false;
  std::shared_ptr<ui::WebView> web;
  gfx::Point at;
  const bool shown = walker.waitUntil([&] {
    web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
    return web && !web->isLoading() && !YRKTourChecks::linkShown(*web, part, &at).empty();
  });
  return shown && walker.settle() && walker.tapViewAt(*web, at) && walker.settle();
}

// The information page's promotion link (the page jump 133), told from the other links by its
// query (a browser engine's search sees only an address's letters and digits, and the ports of
// a run on free ports may hold "133").
constexpr char kPromotionLink[] = "source=info";

// The coin button on the right of the promotion page's navigation bar.
ui::ViewPtr coinButton(const ui::ViewControllerPtr& page) {
  auto item = page ? page->navigationItem().rightBarButtonItem() : nullptr;
  return item ? item->customView() : nullptr;
}

// The promotion page ("数钱") on the advertisement web server's start page, loaded, and its coin
// button shown exactly while a user is logged in.
std::string promotionMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "CountMoneyViewController"); !wrong.empty()) return wrong;
  if (walker.page()->title() != "数钱") return "the page is titled \"" + walker.page()->title() + "\"";
  auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
  if (!web) return "the page shows no web view";
  const std::string start = YRKConfiguredServer("AdvertWebServer") + "/adsFrontv/financialStreet.php?";
  if (web->request().url.rfind(start, 0) != 0) return "the page loaded " + web->request().url + ", not " + start;
  if (web->isLoading() || web->evaluateJavaScript("document.title") != "数钱") return "the promotion page has not loaded";
  auto button = coinButton(walker.page());
  if (!button) return "the page has no coin button";
  const bool loggedIn = DLUserManagement::sharedDLUserManagement().isLogin();
  if (button->isHidden() == loggedIn)
    return loggedIn ? "the coin button is hidden from a logged-in user" : "the coin button shows without a login";
  return {};
}

// The promotion page from the information page's promotion link. The first visit of the page
// over HTTPS, just after a login's notices, may take a while to load and to come to rest.
bool openPromotion(YRKTourWalker& walker, const std::function<bool(YRKTourWalker&)>& open) {
  if (!open(walker) || !walker.tapMenuEntry(kBrowserEntry)) return false;
  std::shared_ptr<ui::WebView> web;
  gfx::Point at;
  if (!walker.waitUntil([&] {
        web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
        return web && !web->isLoading() && !YRKTourChecks::linkShown(*web, kPromotionLink, &at).empty();
      }, 30))
    return false;
  walker.settle();
  return walker.tapViewAt(*web, at) && walker.waitUntil([&] { return promotionMissing(walker).empty(); }, 30);
}

}  // namespace left_menu_tour_detail

void registerLeftMenuTourSteps(YRKTour& tour) {
  namespace d = left_menu_tour_detail;
  // The left menu opens from the first tab of the stock section (the market tab's pages take a
  // drag from the edge for themselves).
  auto open = [](YRKTourWalker& walker) { return walker.tapRootTab("自选") && walker.openLeftMenu(); };
  tour.add({"left-menu", 110, open,
            [](YRKTourWalker& walker) -> std::string {
              if (!ui::test::find(ui::test::Query::withText(d::kConfiguredEntry)))
                return std::string("the configured entry \"") + d::kConfiguredEntry + "\" is not shown";
              return {};
            }});
  tour.add({"settings", 900,
            [open](YRKTourWalker& walker) {
              return open(walker) && walker.tapIdentifier("LeftMenuSetting");
            },
            [](YRKTourWalker& walker) { return YRKTourChecks::pageIs(walker.page(), "YRKStockSettingViewController"); }});
  // The settings page's own pages, from its rows.
  // A row below the fold is brought up first, as a finger scrolls the list to it.
  auto openSettingsRow = [open](const char* row) {
    return [open, row](YRKTourWalker& walker) {
      if (!open(walker) || !walker.tapIdentifier("LeftMenuSetting") || !walker.settle()) return false;
      if (auto table = std::dynamic_pointer_cast<ui::TableView>(walker.find("TableView"))) {
        walker.withFirstRows(*table, SIZE_MAX, [row](ui::TableViewCell& cell) {
          return !cell.textLabel() || cell.textLabel()->text() != row;
        });
      }
      return walker.tapText(row);
    };
  };
  tour.add({"refresh-rate", 901, openSettingsRow("刷新频率"),
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKRefreshRateSettingViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 3, "the three refresh intervals");
            }});
  tour.add({"clear-data", 902, openSettingsRow("数据清除"),
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKClearDataViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsRows(walker.page()->view(), 4, "the four wipes");
            }});
  tour.add({"grouped-menu", 903, openSettingsRow("分组菜单"),
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKStockLeftMenuViewController"); !wrong.empty())
                return wrong;
              if (!walker.waitUntil([] { return bool(ui::test::find(ui::test::Query::withText("行情工具"))); }))
                return "the grouped menu shows no groups";
              return {};
            }});
  auto showsTexts = [](std::vector<const char*> texts, const char* what) {
    return [texts, what](YRKTourWalker& walker) -> std::string {
      const bool all = walker.waitUntil([&] {
        return std::all_of(texts.begin(), texts.end(),
                           [](const char* t) { return bool(ui::test::find(ui::test::Query::withText(t))); });
      });
      return all ? std::string() : std::string("the page shows no ") + what;
    };
  };
  tour.add({"message-centre", 904, openSettingsRow("消息中心"),
            [showsTexts](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "MessageCenterViewController"); !wrong.empty())
                return wrong;
              return showsTexts({"股价预警", "自选股消息", "公共消息"}, "row of each message type")(walker);
            }});
  tour.add({"message-centre-older", 905, openSettingsRow("公共与预警消息"),
            [showsTexts](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKMessageCenterViewController"); !wrong.empty())
                return wrong;
              return showsTexts({"公共消息", "预警消息"}, "tabs of public messages and alerts")(walker);
            }});
  tour.add({"browser", 910,
            [open](YRKTourWalker& walker) { return open(walker) && walker.tapMenuEntry(d::kBrowserEntry); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKCommonWebViewController"); !wrong.empty())
                return wrong;
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
              if (!web) return "the browser shows no web view";
              if (web->isLoading() || web->evaluateJavaScript("document.title").empty())
                return "the page " + web->request().url + " has not loaded";
              return {};
            }});
  // The information page's video plays full screen; its account-opening link shows the outside
  // firm's kit.
  tour.add({"web-video", 911,
            [open](YRKTourWalker& walker) { return d::tapInformationLink(walker, open, "screen=145"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "MoviePlayerViewController"); !wrong.empty())
                return wrong;
              if (!ui::test::find(ui::test::Query::withText("正在播放"))) return "the player shows no playback";
              return {};
            }});
  // The information page's promotion link (the page jump 133) opens the coin promotion page; its
  // coin button opens the user's coin page.
  tour.add({"coin-promotion", 291, [open](YRKTourWalker& walker) { return d::openPromotion(walker, open); },
            d::promotionMissing});
  tour.add({"coin-promotion-coins", 292,
            [open](YRKTourWalker& walker) {
              if (!d::openPromotion(walker, open)) return false;
              auto button = d::coinButton(walker.page());
              return button && !button->isHidden() && walker.tapView(*button) && walker.waitUntil([&] {
                       return YRKTourChecks::pageIs(walker.page(), "YRKMyLumenCoinViewController").empty();
                     });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKMyLumenCoinViewController"); !wrong.empty())
                return wrong;
              auto web = std::dynamic_pointer_cast<ui::WebView>(walker.find("YRKCommonWebView"));
              if (!web || web->isLoading() || web->evaluateJavaScript("document.title").empty())
                return "the coin page has not loaded";
              return {};
            }});
  tour.add({"web-account-opening", 912,
            [open](YRKTourWalker& walker) { return d::tapInformationLink(walker, open, "screen=179"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "AccountOpeningPage"); !wrong.empty()) return wrong;
              if (!ui::test::find(ui::test::Query::withText("券商：hyzq"))) return "the kit shows no broker";
              return {};
            }});
}

}  // namespace yrk

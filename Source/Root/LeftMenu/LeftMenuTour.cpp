#include "LeftMenuTour.h"

#include "UIKit/WebView.h"

namespace yrk {

namespace left_menu_tour_detail {

// An entry that only the downloaded configuration has (the built-in entries are three).
constexpr char kConfiguredEntry[] = "DDE决策";
// The configured entry that opens the information page in the in-app browser (function 128).
constexpr char kBrowserEntry[] = "资讯首页";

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
  auto openSettingsRow = [open](const char* row) {
    return [open, row](YRKTourWalker& walker) {
      return open(walker) && walker.tapIdentifier("LeftMenuSetting") && walker.settle() && walker.tapText(row);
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
}

}  // namespace yrk

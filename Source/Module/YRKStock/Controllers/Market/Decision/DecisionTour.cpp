#include "DecisionTour.h"

#include <memory>
#include <string>

#include "UIKit/WebView.h"
#include "YRKCommonStockListViewController.h"
#include "YRKDecisionViewController.h"

namespace yrk {

namespace DecisionTour_detail {

// The left menu's configured entry `entry` tapped from the first tab of the stock section, and
// the page of `className` it opens shown.
bool openFromMenu(YRKTourWalker& walker, const char* entry, const char* className) {
  return walker.tapRootTab("自选") && walker.openLeftMenu() && walker.tapMenuEntry(entry) &&
         walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), className).empty(); });
}

bool openDecision(YRKTourWalker& walker) { return openFromMenu(walker, "决策", "YRKDecisionViewController"); }

// The decision page, then its tile titled `title` tapped.
bool tapTile(YRKTourWalker& walker, const char* title) {
  if (!openDecision(walker)) return false;
  auto page = std::dynamic_pointer_cast<YRKDecisionViewController>(walker.page());
  if (!page || !page->tilePanel()) return false;
  walker.settle();
  return walker.tapTextIn(*page->tilePanel(), title);
}

std::string decisionMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKDecisionViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKDecisionViewController>(walker.page());
  for (const auto& title : page->titles())
    if (!ui::test::find(*page->view(), ui::test::Query::withText(title))) return "the tile \"" + title + "\" is not shown";
  auto web = page->nestWebView();
  if (!web || web->isLoading() || web->evaluateJavaScript("document.title").empty())
    return "the web page of further tools has not loaded";
  return {};
}

// The stage statistics ranking: its market segment's rows with their prices.
std::string stageStatisticsMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKJDTJViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKCommonStockListViewController>(walker.page());
  const auto& rows = page->stockListItems();
  if (rows.empty()) return "the stage statistics list nothing";
  const auto& first = rows.begin()->second;
  if (!first || first->newprice() == 0) return "the first ranked stock has no price";
  return YRKTourChecks::showsRows(page->view(), 5, "the ranked stocks");
}

// The profit forecasts of the first period: rows drawn from the news server's document, with
// their figures (codes, earnings per share, changes).
std::string profitForecastMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKYQYLViewController"); !wrong.empty()) return wrong;
  const auto view = walker.page()->view();
  if (auto rows = YRKTourChecks::showsRows(view, 5, "the forecast rows"); !rows.empty()) return rows;
  return YRKTourChecks::showsFigures(view, 20, "the forecasts");
}

// A capital ranking opened from its tile: the stocks' (A shares) or the plates' (the plate
// market), with at least `rows` rows (the exchange quotes six plates) and their figures.
std::string capitalRankingMissing(YRKTourWalker& walker, uint16_t listType, size_t rows) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKSVZJLViewController"); !wrong.empty()) return wrong;
  auto page = std::dynamic_pointer_cast<YRKCommonStockListViewController>(walker.page());
  if (page->currentListType() != listType) return "the ranking shows list type " + std::to_string(page->currentListType());
  if (page->stockListItems().empty()) return "the capital ranking lists nothing";
  if (auto missing = YRKTourChecks::showsRows(page->view(), rows, "the ranked rows"); !missing.empty()) return missing;
  return YRKTourChecks::showsFigures(page->view(), rows * 3, "the capital ranking");
}

}  // namespace DecisionTour_detail

void registerDecisionTourSteps(YRKTour& tour) {
  namespace d = DecisionTour_detail;
  tour.add({"decision-tools", 360, d::openDecision, d::decisionMissing});
  tour.add({"stage-statistics", 361,
            [](YRKTourWalker& walker) { return d::openFromMenu(walker, "阶段统计", "YRKJDTJViewController"); },
            d::stageStatisticsMissing});
  tour.add({"decision-stage-statistics", 362, [](YRKTourWalker& walker) { return d::tapTile(walker, "阶段统计"); },
            d::stageStatisticsMissing});
  tour.add({"profit-forecast", 363,
            [](YRKTourWalker& walker) { return d::openFromMenu(walker, "盈利预测", "YRKYQYLViewController"); },
            d::profitForecastMissing});
  tour.add({"decision-profit-forecast", 364, [](YRKTourWalker& walker) { return d::tapTile(walker, "盈利预期"); },
            d::profitForecastMissing});
  tour.add({"decision-stock-capital", 365, [](YRKTourWalker& walker) { return d::tapTile(walker, "个股资金"); },
            [](YRKTourWalker& walker) { return d::capitalRankingMissing(walker, 0, 10); }});
  tour.add({"decision-plate-capital", 366, [](YRKTourWalker& walker) { return d::tapTile(walker, "板块资金"); },
            [](YRKTourWalker& walker) { return d::capitalRankingMissing(walker, 105, 5); }});
}

}  // namespace yrk

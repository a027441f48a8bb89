// Gallery pictures of the single-game fixed pages: the list with one row open on its analysis,
// the detail page with its four panels, and the panels opened on a selection.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDGGDViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSingleGameGallery_test {

// Builds match k with distinct texts. k must be a single digit of at most 9, as it is spliced into
// the hour: k = 1 ends at 11:50 and is numbered 周三002. Match 1 also differs in its handicap, its
// colour and in offering only two plays.
std::shared_ptr<YRKLTMMatchItem> match(int k) {
  static const char* const teams[][2] = {{"曼联", "切尔西"}, {"巴萨", "皇马"}, {"拜仁", "多特"}};
  auto m = std::make_shared<YRKLTMMatchItem>();
  m->matchId = std::to_string(40000 + k);
  m->gameMatchId = "2026123" + std::to_string(k + 1);
  m->orderNumberName = "周三00" + std::to_string(k + 1);
  m->endTime = "2026-12-30 1" + std::to_string(k) + ":50:00";
  m->competitionName = k == 1 ? "西甲" : "英超";
  m->color = k == 1 ? "#D4A017" : "#3A0B5C";
  m->homeTeamName = teams[k % 3][0];
  m->awayTeamName = teams[k % 3][1];
  m->homeRank = "[" + std::to_string(3 + k) + "]";
  m->awayRank = "[" + std::to_string(11 - k) + "]";
  m->rqs = k == 1 ? 1 : -1;
  m->dgDescription = m->homeTeamName + "主场近5场不败";
  m->dgVisibleGames = k == 1 ? fnd::Value::array({int64_t{128}, int64_t{122}})
                             : fnd::Value::array({int64_t{128}, int64_t{121}, int64_t{123}, int64_t{122}});
  m->game128 = fnd::Value::array({"1.85", "3.20", "3.60"});
  m->game121 = fnd::Value::array({"3.05", "3.30", "2.05"});
  m->game128Rate = fnd::Value::array({52.5, 27.25, 20.25});
  m->game121Rate = fnd::Value::array({38.0, 30.5, 31.5});
  // The goal odds fall from 9.5 to 2.5 over 8 entries, and the score odds rise from 6.0 to 21.0
  // over 31.
  fnd::Value goals = fnd::Value::array(), scores = fnd::Value::array();
  for (int i = 0; i < 8; ++i) goals.append(9.5 - i);
  for (int s = 0; s < 31; ++s) scores.append(6.0 + 0.5 * s);
  m->game123 = goals;
  m->game122 = scores;
  return m;
}

std::shared_ptr<YRKLTInterface200SubType121101> analysis() {
  auto reply = std::make_shared<YRKLTInterface200SubType121101>();
  reply->matchAnalysisData = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  const std::vector<std::vector<std::string>> lines = {{"3胜", "1平", "2负"}, {"1.92", "3.35", "3.80"}, {"48%", "27%", "25%"}};
  for (size_t t = 0; t < lines.size(); ++t) {
    auto line = std::make_shared<YRKLTSportsMatchAnalysisData>();
    // Types count from 1 in the order of the lines, so the three lines become types 1, 2 and 3.
    line->type = static_cast<uint8_t>(t + 1);
    line->values = fnd::Value::array();
    for (const auto& v : lines[t]) line->values.append(v);
    reply->matchAnalysisData->push_back(line);
  }
  return reply;
}

ui::ViewControllerPtr list() {
  auto page = CMViewController::create<YRKLTDGGDViewController>();
  page->setTitle("单关固定");
  auto nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*nav);
  test::loadAsLotteryPage(*page);
  // The matches are handed over directly, so the picture needs no server. Layout has to run before
  // cellAt can be relied on for a row.
  page->takeListOnMain({match(0), match(1), match(2)});
  page->tableView()->layoutIfNeeded();
  if (auto cell = page->cellAt(0)) cell->leftPressed();
  // The row is opened first because a closed row drops its analysis. This match(0) is a new
  // object; its id is what ties the reply to the row.
  page->takeAnalysisOnMain(match(0)->matchId, analysis());
  return nav;
}

// The detail page of match k; `taps` lists (panel, tile) pairs tapped.
quillon::gallery::PageBuilder detail(int k, std::vector<std::pair<size_t, size_t>> taps = {}, double scroll = 0) {
  // Captures by copy, since the builder runs after this function has returned and its arguments
  // are gone.
  return [=] {
    auto page = CMViewController::create<YRKLTDGGDDetailViewController>();
    page->setModel(match(k));
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    for (const auto& [p, t] : taps)
      if (p < page->panels().size()) page->panels()[p]->tileTapped(t);
    // Moves without animation, so the picture is taken at the final offset.
    if (scroll > 0) page->panelView()->setContentOffset({0, scroll}, false);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(SingleGame, FixedListWithAnAnalysisOpen, list);
QUILLON_GALLERY_PAGE(SingleGame, FixedDetail, (detail(0)));
QUILLON_GALLERY_PAGE(SingleGame, PanelsWinDrawLossOpen, (detail(0, {{0, 1}, {0, 2}})));
// Match 1 offers only 128 and 122, so its panel 1 is the 122 panel; in match 0 the same index
// would be 121.
QUILLON_GALLERY_PAGE(SingleGame, PanelsMarginOpen, (detail(1, {{1, 0}, {1, 1}}, 60)));

}  // namespace YRKLTSingleGameGallery_test
}  // namespace yrk

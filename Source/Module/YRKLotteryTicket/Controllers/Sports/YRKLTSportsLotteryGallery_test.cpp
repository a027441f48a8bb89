// Gallery pictures of the football match list: the mixed play (the default) with today open and
// tomorrow folded, options chosen in two matches; the plain play with both days open; the mixed
// play with the first match's analysis open; the option pages of the scores, the half/full
// pairs and the single match's scores.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryFilterViewController.h"
#include "YRKLTSharedState.h"
#include "YRKLTUIUtil.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSportsLotteryGallery_test {

struct Fixture {
  const char *home, *away, *league, *colour, *hostRank, *guestRank;
  int64_t handicap;
};

constexpr Fixture kToday[] = {{"曼联", "切尔西", "英超", "#3A0B5C", "[3]", "[7]", -1},
                              {"巴萨", "皇马", "西甲", "#D4A017", "[1]", "[2]", 1},
                              {"拜仁", "多特", "德甲", "#C8102E", "[1]", "[4]", -1},
                              {"阿森纳", "利物浦", "英超", "#3A0B5C", "[5]", "[2]", 1}};

YRKLTCathecticItemPtr item(float odds, int32_t play, int64_t tag) {
  auto i = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(odds, play);
  i->tag = tag;
  return i;
}

YRKLTSportsEntityPtr match(const std::string& day, const std::string& weekday, int k, const Fixture& f) {
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameMatchId = day + std::to_string(k + 1);
  m->matchId = std::to_string(40000 + k);
  m->matches = weekday + "00" + std::to_string(k + 1);
  m->events = f.league;
  m->eventsColor = YRKLTUIUtil::colorWithHexStr(f.colour);
  m->closeTime = std::to_string(10 + k) + ":50";
  m->hostTeam = f.home;
  m->guestTeam = f.away;
  m->hostRanking = f.hostRank;
  m->guestRanking = f.guestRank;
  m->concedePoints = f.handicap;
  m->isHot = k == 0;
  m->gameVisible = 0x10f;
  const float base = 1.35f + 0.4f * static_cast<float>(k);
  m->victoryOdds = item(base, 128, 100);
  m->tieOdds = item(3.1f + 0.1f * static_cast<float>(k), 128, 101);
  m->lossOdds = item(5.6f - 0.7f * static_cast<float>(k), 128, 102);
  m->concedeVictoryOdds = item(2.9f + 0.2f * static_cast<float>(k), 121, 110);
  m->concedeTieOdds = item(3.4f, 121, 111);
  m->concedeLossOdds = item(2.05f + 0.15f * static_cast<float>(k), 121, 112);
  return m;
}

std::vector<YRKLTSportsListPtr> days(bool foldTomorrow) {
  std::vector<YRKLTSportsListPtr> out;
  const std::pair<const char*, const char*> names[] = {{"20261230", "周三"}, {"20261231", "周四"}};
  for (int d = 0; d < 2; ++d) {
    auto day = std::make_shared<YRKLTSportsLotteryListEntity>();
    day->gameId = names[d].first;
    day->gameName = day->date = std::string(d == 0 ? "2026-12-30 " : "2026-12-31 ") + names[d].second;
    for (int k = 0; k < 4; ++k) day->entities.push_back(match(names[d].first, names[d].second, k, kToday[(k + d) % 4]));
    day->collapse = d == 1 && foldTomorrow;
    out.push_back(day);
  }
  return out;
}

// The football page on play `index` (0: mixed, 1: plain) with the lists shown, the options of
// `chosen` (section, row, option of the row) taken as a tap takes them.
quillon::gallery::PageBuilder list(size_t index, bool foldTomorrow, std::vector<std::tuple<int, int, int>> chosen,
                                   bool analysisOfFirst = false) {
  return [=] {
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
    auto page = CMViewController::create<YRKLTSportsLotterySportsViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    // The navigation controller takes its root as it would shown, in the lottery's style.
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    page->setPlayTypeWithIndex(index);
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
    page->refreshOriginDataWithNewestData(days(foldTomorrow));
    page->accordionView()->tableView()->layoutIfNeeded();
    for (const auto& [section, row, option] : chosen) {
      auto match = page->model().entityAt(static_cast<size_t>(section), static_cast<size_t>(row));
      const YRKLTCathecticItemPtr items[] = {match->victoryOdds, match->tieOdds, match->lossOdds,
                                             match->concedeVictoryOdds, match->concedeTieOdds, match->concedeLossOdds};
      match->cathectic->addCathecticItem(items[option]);
      page->model().optionChanged(match, true);
    }
    page->transferControllerWillBack(std::nullopt);
    if (analysisOfFirst) {
      // The first match opened on an analysis already in (as after its reply).
      auto match = page->model().entityAt(0, 0);
      match->victoryCathectic = "46%", match->tieCathectic = "31%", match->lossCathectic = "23%";
      match->concedeVictoryCathectic = "28%", match->concedeTieCathectic = "33%", match->concedeLossCathectic = "39%";
      match->historyVictory = "4胜", match->historyTie = "2平", match->historyLoss = "1负";
      match->averageOddsVictory = "1.62", match->averageOddsTie = "3.55", match->averageOddsLoss = "4.80";
      match->newestProbabilityVictory = "55%", match->newestProbabilityTie = "26%", match->newestProbabilityLoss = "19%";
      page->accordionView()->setDefaultExpand({0, 0});
      page->reloadData();
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The filter page over the mixed list, the away handicaps left out.
quillon::gallery::PageBuilder filter() {
  return [] {
    // The list page the filter reads stays while the picture is taken.
    static std::shared_ptr<YRKLTSportsLotterySportsViewController> listPage;
    listPage = std::static_pointer_cast<YRKLTSportsLotterySportsViewController>(
        std::static_pointer_cast<ui::NavigationController>(list(0, false, {})())->viewControllers().front());
    auto page = CMViewController::create<YRKLTSportsLotteryFilterViewController>();
    page->setController(listPage);
    page->setGameTypeId(127);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    for (const auto& b : page->buttons()[0])
      if (b->textLabel()->text() == "客让1球") b->onTap();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// The option page of the first match on play `game` with the options `tags` chosen.
quillon::gallery::PageBuilder options(int64_t game, std::vector<int64_t> tags) {
  return [=] {
    auto m = match("20261230", "周三", 0, kToday[0]);
    const auto keyed = [](const std::vector<std::string>& keys, int32_t play, float from) {
      YRKLTCathecticList list;
      for (size_t i = 0; i < keys.size(); ++i)
        list.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(keys[i], from + 0.75f * static_cast<float>(i), play));
      return list;
    };
    m->scoreData = keyed(YRKLotteryContext::scoreKeys(), 122, 6.5f);
    m->halfAndWholeData = keyed(YRKLotteryContext::halfAndWholeKeys(), 124, 2.6f);
    YRKLTPlayTypePtr play;
    if (game == 114) {
      // The single match's scores: the football ones without a 5.
      std::vector<std::string> keys;
      for (const auto& k : YRKLotteryContext::scoreKeys())
        if (k.find('5') == std::string::npos) keys.push_back(k);
      m->scoreData = keyed(keys, 114, 5.5f);
      play = std::make_shared<YRKLTSportsLotteryBDPlayTypeScore>();
    } else if (game == 122) {
      play = std::make_shared<YRKLTSportsLotteryPlayTypeScore>();
    } else {
      play = std::make_shared<YRKLTSportsLotteryPlayTypeHalfAndWhole>();
    }
    auto page = CMViewController::create<YRKLTSportsLotteryCathecticViewController>();
    page->setPlayViewProvider(play);
    page->setEntity(m);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    for (int64_t tag : tags) page->playView()->tile(tag)->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(FootballList, MixedTodayOpenTomorrowFolded, (list(0, true, {{0, 0, 0}, {0, 0, 5}, {0, 2, 1}})));
QUILLON_GALLERY_PAGE(FootballList, PlainBothDaysOpen, (list(1, false, {{0, 1, 2}})));
QUILLON_GALLERY_PAGE(FootballList, MixedWithAnAnalysisOpen, (list(0, true, {}, true)));
QUILLON_GALLERY_PAGE(FootballList, FilterWithoutAwayHandicaps, (filter()));
QUILLON_GALLERY_PAGE(FootballList, ScoreOptions, (options(122, {201, 205, 214})));
QUILLON_GALLERY_PAGE(FootballList, HalfAndWholeOptions, (options(124, {400, 404})));
QUILLON_GALLERY_PAGE(FootballList, SingleMatchScoreOptions, (options(114, {200, 206, 212, 221})));

}  // namespace YRKLTSportsLotteryGallery_test
}  // namespace yrk

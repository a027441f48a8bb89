// Gallery pictures of the Beijing single-match page (the win/draw/loss play with options chosen,
// the up/down odd/even play), a single-match ticket on the confirmation page, and the world-cup
// champion confirmation page with two teams at three times.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "SportsTicketTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTSportsSingleFieldLists.h"
#include "YRKLTWorldCupTransferViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSingleMatchGallery_test {

struct Fixture {
  const char *home, *away, *league, *colour, *hostRank, *guestRank;
};

// Both days draw on these four matches. days() starts each day one entry later, so today opens
// with 曼联 and tomorrow with 巴萨.
constexpr Fixture kMatches[] = {{"曼联", "切尔西", "英超", "#3A0B5C", "[3]", "[7]"},
                                {"巴萨", "皇马", "西甲", "#D4A017", "[1]", "[2]"},
                                {"拜仁", "多特", "德甲", "#C8102E", "[1]", "[4]"},
                                {"阿森纳", "利物浦", "英超", "#3A0B5C", "[5]", "[2]"}};

// Today's and tomorrow's matches of one issue as the list reply brings them for `play`.
std::vector<YRKLTSportsListPtr> days(int64_t play) {
  // The two days belong to one issue: gameId and gameName are the same in both, and the date is
  // what tells them apart.
  std::vector<YRKLTSportsListPtr> out;
  const char* dates[] = {"2026-12-30", "2026-12-31"};
  for (int d = 0; d < 2; ++d) {
    auto day = std::make_shared<YRKLTSportsLotteryListEntity>();
    day->gameId = "20261230";
    day->gameName = "第20261230期";
    day->date = dates[d];
    for (int k = 0; k < 4; ++k) {
      // The modulo wraps the shifted index: on the second day k = 3 gives (3 + 1) % 4 = 0, so 曼联
      // comes last there.
      const Fixture& f = kMatches[(k + d) % 4];
      YRKLTMMatchItem item;
      // Order numbers run on through the issue, 1 to 4 today and 5 to 8 tomorrow, while the tail
      // of gameMatchId starts again at 1 and is kept distinct by its date prefix.
      item.orderNumber = std::to_string(d * 4 + k + 1);
      item.gameMatchId = std::string(d == 0 ? "20261230" : "20261231") + std::to_string(k + 1);
      item.matchId = std::to_string(50000 + d * 4 + k);
      item.homeTeamName = f.home;
      item.awayTeamName = f.away;
      item.homeRank = f.hostRank;
      item.awayRank = f.guestRank;
      item.competitionName = f.league;
      item.color = f.colour;
      item.isHot = k == 0;
      item.endTime = std::string(dates[d]) + " " + std::to_string(10 + k) + ":50:00";
      item.currentSp = fnd::Value::array();
      // The number of odds comes from the page's own table for the play, so a match has one figure
      // per option. The figures rise with option and row: option 1 of row 2 is 1.45 + 0.35 + 0.4 =
      // "2.20".
      for (size_t i = 0; i < YRKLTSportsSingleFieldLists::oddsCountOfPlay(play); ++i)
        item.currentSp.append(fnd::format("%.2f", 1.45 + 0.35 * static_cast<double>(i) + 0.2 * k));
      day->entities.push_back(YRKLTSportsSingleFieldLists::lotteryEntityFromMMatchItem(item, day->gameId, day->gameName, play));
    }
    out.push_back(day);
  }
  return out;
}

// The page on play `index` of its menu with the lists shown and the options (section, row, tile)
// taken as a tap takes them.
quillon::gallery::PageBuilder list(size_t index, int64_t play, std::vector<std::tuple<int, int, int>> chosen) {
  // Everything is captured by value, because the builder runs after list() has returned and its
  // arguments are gone.
  return [=] {
    // The page opens on the play remembered in the user defaults. The key is cleared first so that
    // a play left by an earlier page can't decide the picture, and again after
    // setPlayTypeWithIndex, which stores the play it switches to.
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySingleFieldViewController::kLastPlayTypeKey);
    auto page = CMViewController::create<YRKLTSportsLotterySingleFieldViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // `index` and `play` must name the same play, since the menu takes one and the lists and
    // options below take the other: 0 goes with 111 and 3 with 112.
    page->setPlayTypeWithIndex(index);
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySingleFieldViewController::kLastPlayTypeKey);
    // The lists are handed straight to the page, so the picture shows these fixtures whatever a
    // request would bring.
    page->refreshOriginDataWithNewestData(days(play));
    page->accordionView()->tableView()->layoutIfNeeded();
    for (const auto& [section, row, option] : chosen) {
      auto match = page->model().entityAt(static_cast<size_t>(section), static_cast<size_t>(row));
      // Choosing takes two steps: the option is added to the match's own selection, then the model
      // is told that this match changed. at() throws when an option lies outside the play, so a
      // wrong tuple stops the builder.
      match->cathectic->addCathecticItem(match->cathecticItemsOfPlay(play).at(static_cast<size_t>(option)));
      page->model().optionChanged(match, true);
    }
    page->transferControllerWillBack(std::nullopt);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// One single match on the confirmation page with two of its outcomes.
quillon::gallery::PageBuilder ticket() {
  return [] {
    // This is the second match of today, 巴萨 against 皇马, whose three odds are 1.65, 2.00 and 2.35.
    auto match = days(111)[0]->entities[1];
    match->cathectic->addCathecticItem(match->victoryOdds);
    match->cathectic->addCathecticItem(match->tieOdds);
    auto page = test::openTransferPage({match}, 111, 201, 1);
    page->setPageTitle("胜平负");
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    // The ticket's figures are worked out after the page has loaded, so a picture taken without
    // this wait could show them unfinished.
    test::waitForFigures(*page);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder worldCup() {
  return [] {
    std::vector<std::shared_ptr<YRKLTWorldCupTeam>> teams;
    const std::pair<const char*, const char*> picked[] = {{"巴西", "4.50"}, {"德国", "12.00"}};
    int64_t number = 1;
    for (const auto& [name, sp] : picked) {
      auto t = std::make_shared<YRKLTWorldCupTeam>();
      // The number is stored before it is raised, so the teams get 1 and 2, and the match ids
      // built from it are 1001 and 1002.
      t->orderNumber = number++;
      t->gameMatchId = std::to_string(1000 + t->orderNumber);
      t->teamName = name;
      t->sp = sp;
      teams.push_back(t);
    }
    auto page = CMViewController::create<YRKLTWorldCupTransferViewController>();
    // Teams, issue id and name are set before the page is loaded below, so its views can be built
    // from them.
    page->setSelectedTeams(teams);
    page->setGameId("2026001");
    page->setGameName("2026世界杯冠军");
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    auto& field = *page->textField();
    // Setting a text field's text from code doesn't consult its delegate, so the page is asked
    // first, as typing over the whole text would ask it. The range counts UTF-16 units, and "3" is
    // set when the page accepts it.
    if (page->textFieldShouldChangeCharactersInRangeReplacementString(field, {0, fnd::text::utf16Length(field.text())}, "3"))
      field.setText("3");
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// Two options of today's first match and the last option of its third one, so two matches carry a
// choice.
QUILLON_GALLERY_PAGE(SingleMatch, SingleMatchWinDrawLoss, (list(0, 111, {{0, 0, 0}, {0, 0, 1}, {0, 2, 2}})));
// One match of each day is chosen; {1, 0, 3} is the last of the four options of tomorrow's first
// match.
QUILLON_GALLERY_PAGE(SingleMatch, SingleMatchOddEven, (list(3, 112, {{0, 1, 0}, {1, 0, 3}})));
QUILLON_GALLERY_PAGE(SingleMatch, SingleMatchTicket, (ticket()));
QUILLON_GALLERY_PAGE(SingleMatch, WorldCupTwoTeams, (worldCup()));

}  // namespace YRKLTSingleMatchGallery_test
}  // namespace yrk

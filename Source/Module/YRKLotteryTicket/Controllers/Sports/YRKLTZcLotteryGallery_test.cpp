// Gallery pictures of the football pools pages: pools 14 and pick-9 with choices and an analysis
// row open, the pick-9 confirmation with two bankers, and the filter pages (drawer closed and open).
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTZcLotteryFilterViewController.h"
#include "YRKLTZcLotteryTransferViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTZcLotteryGallery_test {

// The text of one match. The fields point at string literals, which last as long as the program,
// so entries can be copied freely.
struct Fixture {
  const char *home, *away, *league, *colour;
};
// Seven entries serve fourteen matches: home() reads them at i % 7, so match 8 shows the same
// teams as match 1. A change in the number of entries needs the same change in that modulo.
constexpr Fixture kMatches[] = {{"曼联", "切尔西", "英超", "#3A0B5C"}, {"巴萨", "皇马", "西甲", "#D4A017"},
                                {"拜仁", "多特", "德甲", "#C8102E"},   {"国米", "米兰", "意甲", "#1F4E9C"},
                                {"里昂", "巴黎", "法甲", "#2E8B57"},   {"阿森纳", "热刺", "英超", "#3A0B5C"},
                                {"马竞", "塞维", "西甲", "#D4A017"}};

// Builds by hand the home reply that betPage feeds to the page, so no server is needed: two
// issues, 2026364 and 2026365, with different statuses and deadlines a day apart, and one list of
// fourteen matches.
std::shared_ptr<YRKLTInterface203SubType101100> home() {
  auto reply = std::make_shared<YRKLTInterface203SubType101100>();
  reply->games = std::make_shared<std::vector<std::shared_ptr<YRKLTFootballGameItem>>>();
  for (int i = 0; i < 2; ++i) {
    auto g = std::make_shared<YRKLTFootballGameItem>();
    g->gameId = std::to_string(2026364 + i);
    g->gameName = g->gameId;
    g->gameStatusId = i == 0 ? 3 : 2;
    g->combinationBuyDeadline = i == 0 ? "2026-12-30 10:50:00" : "2026-12-31 10:50:00";
    reply->games->push_back(g);
  }
  reply->matchs = std::make_shared<std::vector<std::shared_ptr<YRKLTFootballMatchItem>>>();
  for (int i = 0; i < 14; ++i) {
    const Fixture& f = kMatches[i % 7];
    auto m = std::make_shared<YRKLTFootballMatchItem>();
    m->matchId = std::to_string(70000 + i);
    m->orderNumber = std::to_string(i + 1);
    m->homeName = f.home;
    m->awayName = f.away;
    m->competitionName = f.league;
    m->color = f.colour;
    m->homeRank = "[" + std::to_string(i % 5 + 1) + "]";
    m->awayRank = "[" + std::to_string(i % 7 + 3) + "]";
    // The whole division puts matches in pairs: 0 and 1 start at 11:00, 12 and 13 at 17:00. The
    // hour keeps two digits for every i used here, so the date text stays well formed.
    m->deadline = "2026-12-30 " + std::to_string(11 + i / 2) + ":00:00";
    // The odds go by option, so that neighbouring rows differ. For i = 5 they are 3.45, 3.20 and
    // 3.10.
    m->odds = {std::to_string(1 + i % 3) + ".45", "3.20", std::to_string(2 + i % 4) + ".10"};
    reply->matchs->push_back(m);
  }
  return reply;
}

// The analysis reply of a single match: each line has a title and three figures, one per option
// column.
std::shared_ptr<YRKLTInterface200SubType121101> analysis() {
  auto reply = std::make_shared<YRKLTInterface200SubType121101>();
  reply->matchAnalysisData = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  const std::pair<const char*, fnd::Value> lines[] = {{"投注比例", fnd::Value::array({"52%", "27%", "21%"})},
                                                      {"历史交锋", fnd::Value::array({"4胜", "2平", "1负"})},
                                                      {"最新概率", fnd::Value::array({"48%", "30%", "22%"})}};
  for (const auto& [key, values] : lines) {
    auto l = std::make_shared<YRKLTSportsMatchAnalysisData>();
    l->key = key;
    l->values = values;
    reply->matchAnalysisData->push_back(l);
  }
  return reply;
}

// Opens a bet page of class P with its issue loaded and choices made. The caller receives the
// navigation controller through nav and has to keep it, because it is what the builders return as
// the picture. Both controllers are loaded before takeHome hands over the reply, and the tags go
// on last, since the match models come from that reply.
template <class P>
std::shared_ptr<P> betPage(std::shared_ptr<ui::NavigationController>& nav, const std::vector<std::string>& picks) {
  auto page = CMViewController::create<P>();
  nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*nav);
  test::loadAsLotteryPage(*page);
  page->takeHome(home(), true);
  auto game = page->gameModel()->gameEntity();
  // Each string belongs to the match at its position and each digit is one option: "012" adds tags
  // 0, 1 and 2, an empty string adds none. There must not be more strings than the fourteen
  // matches of home().
  for (size_t i = 0; i < picks.size(); ++i)
    for (char t : picks[i]) game->matchModelAtIndex(i)->addTag(static_cast<uint32_t>(t - '0'));
  // The tags went straight into the models and not through the rows, so the page appears once more
  // after them.
  page->viewWillAppear(false);
  return page;
}

template <class P>
quillon::gallery::PageBuilder withAnalysis(std::vector<std::string> picks) {
  // The picks are captured by value because the gallery runs the builder after this function has
  // returned.
  return [picks] {
    std::shared_ptr<ui::NavigationController> nav;
    auto page = betPage<P>(nav, picks);
    // The layout comes first so that the table has its cells when row 1 is looked up. Without a
    // cell the cast gives null and the analysis steps are skipped.
    page->tableView()->layoutIfNeeded();
    if (auto row = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(page->tableView()->cellForRowAtIndexPath({0, 1}))) {
      row->onExpandTap();
      // The reply is handed over directly, right after the tap that opened the row. The last
      // argument is the index of the tapped match, which equals its row because no analysis is
      // open above it.
      page->takeAnalysis(analysis(), true, 1);
    }
    page->tableView()->reloadData();
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

quillon::gallery::PageBuilder pick9Bankers() {
  return [] {
    std::shared_ptr<ui::NavigationController> nav;
    // Ten matches with one option each, then match 2 is doubled. With matches 0 and 3 as bankers,
    // seven of the other eight complete a bet: 1 without the doubled match and 7 × 2 with it, 15
    // in all.
    std::vector<std::string> picks(10, "0");
    picks[2] = "01";
    picks[5] = "2";
    auto page = betPage<YRKLTZc9LotteryCathecticViewController>(nav, picks);
    auto game = page->gameModel()->gameEntity();
    game->matchModelAtIndex(0)->setMark(true);
    game->matchModelAtIndex(3)->setMark(true);
    auto confirm = CMViewController::create<YRKLTZc9LotteryTransferViewController>();
    confirm->setGameEntity(game);
    // The confirmation gets its own navigation controller, which is the one returned. The bet page
    // serves only to build the issue.
    auto confirmNav = std::make_shared<ui::NavigationController>(confirm);
    test::loadAsLotteryPage(*confirmNav);
    test::loadAsLotteryPage(*confirm);
    return std::static_pointer_cast<ui::ViewController>(confirmNav);
  };
}

// The filter page over a bet page's issue: two conditions on (one unfolded), for pick-9 the banker
// list open with two bankers; `drawerOpen` pulls the selections' drawer up.
template <class P>
quillon::gallery::PageBuilder filterPage(std::vector<std::string> picks, bool drawerOpen) {
  return [picks, drawerOpen] {
    std::shared_ptr<ui::NavigationController> nav;
    auto bet = betPage<P>(nav, picks);
    auto game = bet->gameModel()->gameEntity();
    const int32_t type = bet->lotteryType();
    // The saved settings belong to the lottery type and not to a page object, so they are cleared
    // before the page is made. Otherwise the conditions of an earlier picture could show up here.
    YRKLTZcLotteryFilterItem::clearUp(type);
    if (type == 102) {
      game->matchModelAtIndex(0)->setMark(true);
      game->matchModelAtIndex(2)->setMark(true);
    }
    auto page = CMViewController::create<YRKLTZcLotteryFilterViewController>();
    page->setGameEntity(game);
    // Issue and type are set before the page loads. The type starts as 101, so a pick-9 page
    // loaded without this line would take itself for pools 14.
    page->setLotteryType(type);
    nav->pushViewController(page, false);
    test::loadAsLotteryPage(*page);
    const auto& items = page->filterItems();
    items[0]->setEnable(true);
    // The upper bound comes first: this condition runs from 3 to 9.
    items[0]->setMaxMin(9, 3);
    items[3]->setEnable(true);
    items[3]->setMaxMin(30, 12);
    items[3]->setCollapse(true);
    // The handler is called directly with a cell made only for the call. It opens the banker list,
    // which starts closed.
    if (type == 102) page->didExpandMarkCell(*std::make_shared<YRKLTZcLotteryFilterMarkCell>("x"));
    page->tableView()->reloadData();
    if (drawerOpen) {
      page->cathecticView()->onToggle();
      // The frame is set by hand to the top, so the picture shows the drawer fully open wherever
      // onToggle has left it at that moment.
      auto f = page->cathecticView()->frame();
      f.origin.y = 0;
      page->cathecticView()->setFrame(f);
    }
    // Cleared again so that nothing saved here reaches the next page of the same type.
    YRKLTZcLotteryFilterItem::clearUp(type);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(Pools, Pools14WithAnAnalysisOpen,
                     (withAnalysis<YRKLTZc14LotteryCathecticViewController>({"0", "02", "1", "012", "2", "0"})));
// The empty fourth string leaves a match without options between chosen ones.
QUILLON_GALLERY_PAGE(Pools, Pick9WithAnAnalysisOpen,
                     (withAnalysis<YRKLTZc9LotteryCathecticViewController>({"2", "0", "01", "", "1"})));
QUILLON_GALLERY_PAGE(Pools, Pick9ConfirmationWithBankers, (pick9Bankers()));
// Two options on each of the fourteen matches, which makes 2 to the 14th, or 16384, bets before
// filtering.
QUILLON_GALLERY_PAGE(Pools, Pools14FilterConditions,
                     (filterPage<YRKLTZc14LotteryCathecticViewController>(std::vector<std::string>(14, "01"), false)));
QUILLON_GALLERY_PAGE(Pools, Pick9FilterBankersOpen,
                     (filterPage<YRKLTZc9LotteryCathecticViewController>({"0", "01", "2", "0", "1", "0", "0", "012", "0", "0"},
                                                                        false)));
QUILLON_GALLERY_PAGE(Pools, Pools14FilterDrawerOpen,
                     (filterPage<YRKLTZc14LotteryCathecticViewController>({"0", "01", "1", "012", "2", "0", "0", "1", "0", "2",
                                                                         "0", "1", "01", "0"},
                                                                        true)));

}  // namespace YRKLTZcLotteryGallery_test
}  // namespace yrk

// Gallery pictures of the bonus optimisation page: a plain ticket's plan with the matches folded,
// and a mixed ticket's plan (an "other" score on a line of its own) with the matches shown.
#include <gtest/gtest.h>

#include "Foundation/Text.h"
#include "SportsTicketTestSupport.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTSportsLotteryOptimizeViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSportsLotteryOptimizeGallery_test {

// One match's part in a plan line: `match` is an index into the page's games, `option` goes into
// the reply as it stands, and `sp` must start with a number, since `std::stod` throws on anything
// else.
struct Leg {
  int match;
  std::string option, sp;
};
// `legs` are combined into one bet and `units` is how often it is bought; the units of all the
// lines together set the plan's cost.
struct Line {
  std::vector<Leg> legs;
  uint32_t units;
};

// The page over `games` on `game` under `mode`, showing the plan `lines` as the server would
// answer it; `showMatches` unfolds the matches.
quillon::gallery::PageBuilder plan(int32_t game, std::vector<std::vector<int64_t>> tags, uint64_t mode,
                                   std::vector<Line> lines, bool showMatches) {
  return [=] {
    std::vector<YRKLTSportsEntityPtr> games;
    // One match is made for each entry of `tags`, which holds the options chosen in it, so the leg
    // indices must stay below `tags.size()`.
    for (size_t k = 0; k < tags.size(); ++k) {
      games.push_back(test::sportsMatch(static_cast<int>(k)));
      test::choose(games.back(), tags[k]);
    }
    auto page = CMViewController::create<YRKLTSportsLotteryOptimizeViewController>();
    page->setSelectedGames(games);
    page->setSelectedPassModes({LotteryPassMode::passMode(mode)});
    page->setGameTypeId(game);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    auto reply = std::make_shared<YRKLTInterface208SubType113>();
    reply->setError("0");
    reply->list = std::make_shared<std::vector<std::shared_ptr<YRKLTCapitalOptimizationItem>>>();
    uint32_t bets = 0;
    for (const auto& line : lines) {
      auto item = std::make_shared<YRKLTCapitalOptimizationItem>();
      item->pass = line.legs.size() == 1 ? "单关" : std::to_string(line.legs.size()) + "串1";
      item->multiple = line.units;
      // The page reads `multiple` as the line's bet count and `quantity` as its multiple, so the
      // units go above and 1 goes here.
      item->quantity = 1;
      double odds = 1;
      for (const auto& leg : line.legs) {
        auto m = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
        m->orderNumber = games[static_cast<size_t>(leg.match)]->gameMatchId;
        m->orderNumberName = games[static_cast<size_t>(leg.match)]->matches;
        m->betOptions = {leg.option};
        m->sps = {leg.sp};
        odds *= std::stod(leg.sp);
        item->matchs.push_back(m);
      }
      // The bonus is for one unit of 2 yuan, and the page multiplies it by the units: 1.50 × 1.75
      // × 2 = 5.25, shown for 12 units as 63.
      item->bonus = fnd::format("%.2f", odds * 2);
      bets += line.units;
      reply->list->push_back(item);
    }
    reply->cost = std::to_string(bets * 2);
    // Called directly, without a message; the page queues the plan on the main queue, so it is
    // applied after this call returns.
    page->matchingSubInterResponseData(reply);
    if (showMatches) {
      // A throwaway header is enough, because the page uses only the section number and the flag.
      YRKLTSportsLotteryHeaderView header({0, 0, 375, 33});
      page->headerViewSectionCollapse(header, 0, false);
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

// Units 12, 7, 6 and 3 make 28 bets and a cost of 56; the bonuses come out close together, at 63,
// 67.2, 67.2 and 61.44.
QUILLON_GALLERY_PAGE(SportsOptimize, PlainPlanFolded,
                     (plan(128, {{100, 101}, {100, 101}}, 0x02010202,
                           {{{{0, "3", "1.50"}, {1, "3", "1.75"}}, 12},
                            {{{0, "3", "1.50"}, {1, "1", "3.20"}}, 7},
                            {{{0, "1", "3.20"}, {1, "3", "1.75"}}, 6},
                            {{{0, "1", "3.20"}, {1, "1", "3.20"}}, 3}},
                           false)));
// 25 bets cost 50, with bonuses of 126 and 136.5.
QUILLON_GALLERY_PAGE(SportsOptimize, MixedPlanWithMatches,
                     (plan(127, {{100, 200}, {110}}, 0x02010202,
                           {{{{0, "3&128", "1.50"}, {1, "3&121", "2.10"}}, 20},
                            {{{0, "90&122", "6.50"}, {1, "3&121", "2.10"}}, 5}},
                           true)));

}  // namespace YRKLTSportsLotteryOptimizeGallery_test
}  // namespace yrk

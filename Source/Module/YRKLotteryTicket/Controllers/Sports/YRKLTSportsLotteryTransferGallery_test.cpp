// Gallery pictures of the sports confirmation page: a plain ticket, a mixed one, one with a
// banker, and the pass-mode sheet open over a mixed ticket.
#include <gtest/gtest.h>

#include "SportsTicketTestSupport.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSportsLotteryTransferGallery_test {

// The page over matches with the options `tags` (one list a match), `marked` of them bankers.
// `modes` are chosen on the sheet, which stays open with `sheet`.
quillon::gallery::PageBuilder ticket(int32_t game, std::vector<std::vector<int64_t>> tags, std::vector<int> marked = {},
                                     std::vector<std::string> modes = {}, bool sheet = false) {
  return [=] {
    // The program's road: the optimisation page is installed, so "优化投注" shows.
    YRKLTSportsTransferPages::install();
    std::vector<YRKLTSportsEntityPtr> games;
    for (size_t k = 0; k < tags.size(); ++k) {
      games.push_back(test::sportsMatch(static_cast<int>(k)));
      test::choose(games.back(), tags[k]);
    }
    auto page = test::openTransferPage(games, game);
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    test::waitForFigures(*page);
    for (int r : marked) {
      page->tableView()->layoutIfNeeded();
      auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(page->tableView()->cellForRowAtIndexPath({0, r}));
      if (cell && cell->markButton()) cell->markButton()->toggle();
      test::waitForFigures(*page);
    }
    if (!modes.empty()) {
      page->showPassModeView();
      for (const auto& name : modes)
        if (auto b = page->passModeView()->buttonNamed(name)) b->toggle();
      if (!sheet) page->dismissPassModeView();
      test::waitForFigures(*page);
    }
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(SportsTicket, PlainTwoMatches, (ticket(128, {{100, 102}, {101}})));
QUILLON_GALLERY_PAGE(SportsTicket, MixedThreeMatches,
                     (ticket(127, {{100, 201, 205}, {110, 400}, {101, 302, 303}}, {}, {"2串1", "3串1"})));
QUILLON_GALLERY_PAGE(SportsTicket, PlainWithABanker, (ticket(128, {{100}, {101, 102}, {100, 101}}, {0}, {"2串1"})));
QUILLON_GALLERY_PAGE(SportsTicket, PassModeSheet, (ticket(127, {{100, 201}, {110}, {101, 302}}, {}, {"3串4"}, true)));

}  // namespace YRKLTSportsLotteryTransferGallery_test
}  // namespace yrk

/*
 * Builds a football ticket of two matches from the buy hall and, in a second step, sends it on to
 * the optimising page. That second walk repeats the first in full and then waits for the ticket's
 * figures, because the button is of use only with a priced ticket. Pages are found by polling for
 * their type together with their loaded state, and every check returns an empty string for success
 * or the reason for failure.
 */
#include "SportsTicketTour.h"

#include "YRKLTBuyHallViewController.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryOptimizeViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace SportsTicketTour_detail {

// The football list from the buy hall ("彩票" in the left menu, then its mixed play), the win of
// the first two matches on sale chosen, then "确定".
bool walk(YRKTourWalker& walker) {
  std::shared_ptr<YRKLTBuyHallViewController> hall;
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
        // The hall page is on top before its data is in, so openGame waits for buyHallObj as well.
        return hall && hall->buyHallObj();
      }))
    return false;
  hall->openGame(127);
  std::shared_ptr<YRKLTSportsLotterySportsViewController> list;
  if (!walker.waitUntil([&] {
        list = std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(walker.page());
        return list && !list->model().requestOutstanding() && !list->model().currentDatas().empty();
      }))
    return false;
  walker.settle();
  // The list may open on another play. Changing it sends a new request, so both conditions are
  // waited for again before rows are used.
  if (list->model().gameTypeId() != 127) {
    list->setPlayTypeWithIndex(0);
    if (!walker.waitUntil([&] { return !list->model().requestOutstanding() && !list->model().currentDatas().empty(); }))
      return false;
    walker.settle();
  }
  // Matches chosen on an earlier visit would stay on the ticket, and the check accepts exactly
  // two.
  list->sportsLotteryClean();
  // The first two matches on sale, whichever days they are listed under (late in the day the
  // day's first group may hold one match only).
  const bool chosen = walker.withFirstRows(*list->accordionView()->tableView(), 2, [&](ui::TableViewCell& cell) {
    auto row = dynamic_cast<YRKLTSportsLotteryCombineCell*>(&cell);
    // Tile 0 is the home win. A row of another cell type, or one without tiles, returns false and
    // is not tapped.
    if (!row || row->normalTiles().empty() || !walker.tapView(*row->normalTiles()[0])) return false;
    return walker.settle();
  });
  if (!chosen) return false;
  // The search is limited to the bottom bar, so the same word elsewhere on the page cannot take
  // the tap.
  if (!walker.tapTextIn(*list->bottomView(), "确定")) return false;
  walker.settle();
  return true;
}

// The ticket above, its figures in, then "优化投注" and the server's plan.
bool optimise(YRKTourWalker& walker) {
  if (!walk(walker)) return false;
  std::shared_ptr<YRKLTSportsLotteryTransferViewController> ticket;
  if (!walker.waitUntil([&] {
        ticket = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(walker.page());
        // Figures that are in but give no bets do not pass either: with note() at 0 there is
        // nothing to optimise.
        return ticket && !ticket->figuresPending() && ticket->note() > 0;
      }))
    return false;
  walker.settle();
  if (!ticket->optimizeButton() || !walker.tapView(*ticket->optimizeButton())) return false;
  std::shared_ptr<YRKLTSportsLotteryOptimizeViewController> page;
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<YRKLTSportsLotteryOptimizeViewController>(walker.page());
        // Both halves are needed. Before the first request the counts are 0 and 0, which are equal
        // though nothing has been asked; with 1 sent and 0 applied the plan is still on its way.
        return page && page->requestsSent() > 0 && page->repliesApplied() == page->requestsSent();
      }))
    return false;
  walker.settle();
  return true;
}

}  // namespace SportsTicketTour_detail

void registerSportsTicketTourSteps(YRKTour& tour) {
  tour.add({"lottery-football-ticket", 1196, [](YRKTourWalker& walker) { return SportsTicketTour_detail::walk(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryTransferViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(walker.page());
              if (page->selectedGames().size() != 2) return "the ticket does not hold the two matches";
              if (page->figuresPending()) return "the figures are still being worked out";
              // The cost text is added to the reason so that a failed step shows what the page
              // displayed.
              if (page->note() == 0) return "the ticket has no bet: " + page->costLayer()->string();
              return {};
            }});
  tour.add({"lottery-football-optimise", 1197,
            [](YRKTourWalker& walker) { return SportsTicketTour_detail::optimise(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryOptimizeViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryOptimizeViewController>(walker.page());
              // The lines and the bet total are checked separately, since a plan could list lines
              // and still add up to no bets.
              if (page->detailItems().empty()) return "the plan has no lines";
              if (page->note() <= 0) return "the plan has no bets: " + page->actualCost()->text();
              return {};
            }});
}

}  // namespace yrk

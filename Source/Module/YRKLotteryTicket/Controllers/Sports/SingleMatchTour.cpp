/*
 * Walks the Beijing single-match bet to its confirmation page, optionally pays it, and presents
 * the champion bet's confirmation page with sample teams. The paid step reruns the unpaid walk
 * from the buy hall, so it does not rely on another step having gone first. The checks compare
 * exact cost and bonus texts, which hold only because the walks clear earlier choices and fix the
 * teams, the odds and the multiple.
 */
#include "SingleMatchTour.h"

#include "DigitalTicketTour.h"
#include "UIKit/NavigationController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTWorldCupTransferViewController.h"
#include "YRKProjectContext.h"
#include "YRKTour.h"

namespace yrk {

namespace SingleMatchTour_detail {

// The Beijing list from the buy hall on its win/draw/loss play, the first match's home win
// chosen, then "确定".
bool confirmSingleMatch(YRKTourWalker& walker) {
  auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(111);
  std::shared_ptr<YRKLTSportsLotterySingleFieldViewController> list;
  // Reads list through the reference, so it may be called only once list is set; the wait below
  // tests list first for that reason.
  const auto loaded = [&] { return !list->model().requestOutstanding() && !list->model().currentDatas().empty(); };
  if (!walker.waitUntil([&] {
        list = std::dynamic_pointer_cast<YRKLTSportsLotterySingleFieldViewController>(walker.page());
        return list && loaded();
      }))
    return false;
  walker.settle();
  // The page may come up on another play. Switching to index 0 loads its matches anew, so the same
  // condition is waited for again before a row is touched.
  if (list->model().gameTypeId() != 111) {
    list->setPlayTypeWithIndex(0);
    if (!walker.waitUntil(loaded)) return false;
    walker.settle();
  }
  // Choices left from an earlier visit would add to the ticket, and the check expects the cost of
  // exactly one bet.
  list->sportsLotteryClean();
  auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryTileRowCell>(
      list->accordionView()->tableView()->cellForRowAtIndexPath({0, 0}));
  if (!row || row->tiles().empty() || !walker.tapView(*row->tiles()[0])) return false;
  walker.settle();
  if (!walker.tapTextIn(*list->bottomView(), "确定")) return false;
  walker.settle();
  return walker.waitUntil([&] {
    auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(walker.page());
    // The page alone is not enough: its figures arrive later, and both the check and the payment
    // need them.
    return page && !page->figuresPending();
  });
}

bool openWorldCup(YRKTourWalker& walker) {
  // The hall only serves as the page underneath; its navigation controller presents the modal one.
  if (!openBuyHall(walker)) return false;
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return false;
  std::vector<std::shared_ptr<YRKLTWorldCupTeam>> teams;
  const std::pair<const char*, const char*> picked[] = {{"巴西", "4.50"}, {"德国", "12.00"}};
  int64_t number = 1;
  for (const auto& [name, sp] : picked) {
    auto team = std::make_shared<YRKLTWorldCupTeam>();
    // The order number is read before number++ in the next line, so the teams get order 1 with id
    // "1001" and order 2 with id "1002".
    team->orderNumber = number;
    team->gameMatchId = std::to_string(1000 + number++);
    team->teamName = name;
    team->sp = sp;
    teams.push_back(team);
  }
  auto page = CMViewController::create<YRKLTWorldCupTransferViewController>();
  // Teams, game id and name are set before the page is presented, so they are in place when it
  // appears.
  page->setSelectedTeams(std::move(teams));
  page->setGameId("2026001");
  page->setGameName("世界杯冠军");
  nav->presentViewController(std::make_shared<ui::NavigationController>(page), true);
  walker.settle();
  auto field = page->textField();
  if (!field || !walker.tapView(*field)) return false;
  // The field is emptied first so that the typed 3 is the whole multiple and is not joined to
  // digits already there.
  field->setText("");
  if (!walker.driver().typeText(*field, "3")) return false;
  field->resignFirstResponder();
  return walker.settle();
}

}  // namespace SingleMatchTour_detail

void registerSingleMatchTourSteps(YRKTour& tour) {
  namespace d = SingleMatchTour_detail;
  tour.add({"lottery-single-match", 1197, [](YRKTourWalker& walker) { return d::confirmSingleMatch(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryTransferViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(walker.page());
              // The football ticket uses the same page class, so the service type is what tells
              // the two apart.
              if (page->serviceType() != 201) return "not the single-match ticket";
              if (page->figuresPending()) return "the figures are still being worked out";
              if (page->selectPassModeButton()->titleForState(ui::ControlState::Normal) != "单关") return "no 单关";
              if (page->costLayer()->string() != "1注 1倍 共2元") return "the cost reads " + page->costLayer()->string();
              return {};
            }});
  tour.add({"lottery-single-match-paid", 1198,
            [](YRKTourWalker& walker) {
              // The && keeps the payment from starting unless the ticket was reached with its
              // figures in.
              return d::confirmSingleMatch(walker) && digital_ticket_tour_detail::payWithPassword(walker);
            },
            [](YRKTourWalker& walker) { return digital_ticket_tour_detail::paidMissing(walker, "the single-match ticket"); }});
  tour.add({"lottery-world-cup", 1199, [](YRKTourWalker& walker) { return d::openWorldCup(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTWorldCupTransferViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTWorldCupTransferViewController>(walker.page());
              // Two teams make 2 bets, at 2 yuan each and multiple 3: 2 x 2 x 3 = 12.
              if (page->costLayer()->string() != "2注 3倍 共12元") return "the cost reads " + page->costLayer()->string();
              // The range runs from the lower odds to the higher, for one winning bet of 2 yuan at
              // multiple 3: 4.50 x 2 x 3 = 27.00 and 12.00 x 2 x 3 = 72.00.
              if (page->bonusLayer()->string() != "奖金范围:27.00~72.00") return "the bonus reads " + page->bonusLayer()->string();
              return {};
            }});
}

}  // namespace yrk

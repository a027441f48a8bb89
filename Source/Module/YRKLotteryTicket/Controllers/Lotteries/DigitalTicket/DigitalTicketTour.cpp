#include "DigitalTicketTour.h"

#include "YRKLTBuyHallViewController.h"

#include "UIKit/NavigationController.h"
#include "YRKLTDigitalPages.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace digital_ticket_tour_detail {

std::shared_ptr<YRKLTDigitalTicketBaseViewController> selection(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(walker.page());
}

// The lottery section from the left menu's "彩票", then the game's row of the buy hall, as a
// person taps it.
bool open(YRKTourWalker& walker, int game) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  std::shared_ptr<YRKLTBuyHallViewController> hall;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
        return hall && hall->buyHallObj();
      }))
    return false;
  hall->openGame(game);
  // Balls are tapped once the page has moved in and shows its issue.
  if (!walker.waitUntil([&] { return selection(walker) && !selection(walker)->gameName().empty(); })) return false;
  walker.settle();
  return true;
}

void tapBalls(YRKTourWalker& walker, int row, std::initializer_list<int> numbers) {
  auto page = selection(walker);
  if (!page) return;
  auto cell = page->ballCell(row);
  if (!cell) return;
  for (int n : numbers) {
    const gfx::Rect r = cell->ballRect(n - 1);
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

// Digit rows number their balls from 0.
void tapDigits(YRKTourWalker& walker, int row, const std::string& digits) {
  auto page = selection(walker);
  auto cell = page ? page->ballCell(row) : nullptr;
  if (!cell) return;
  for (char d : digits) {
    const gfx::Rect r = cell->ballRect(d - '0');
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

std::string issueMissing(YRKTourWalker& walker, const char* cls, uint64_t notes) {
  auto page = selection(walker);
  std::string missing = YRKTourChecks::pageIs(walker.page(), cls);
  if (!missing.empty()) return missing;
  if (page->gameName().empty()) return "no current issue yet";
  if (page->lotteryTotal() != notes) return "the picks make " + std::to_string(page->lotteryTotal()) + " notes";
  return {};
}

}  // namespace digital_ticket_tour_detail

void registerDigitalTicketTourSteps(YRKTour& tour) {
  namespace d = digital_ticket_tour_detail;
  tour.add({"lottery-ssq", 1010,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 2)) return false;
              d::tapBalls(walker, 0, {3, 7, 12, 19, 25, 31, 33});
              d::tapBalls(walker, 1, {8, 16});
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTDoubleColorBallViewConTroller", 14); }});
  tour.add({"lottery-rank-three", 1140,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 5)) return false;
              d::tapDigits(walker, 0, "12");
              d::tapDigits(walker, 1, "3");
              d::tapDigits(walker, 2, "45");
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTRankThreeViewController", 4); }});
}

}  // namespace yrk

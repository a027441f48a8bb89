/*
 * Registers four tour steps, each a pair of functions: the first walks to a page as a person
 * would, the second checks it and returns an empty string or a sentence saying what is missing.
 * The walks build on one another, from open() through pickPairs() and confirmPairs() to the
 * payment, and each step starts again from the buy hall, so none relies on the step before it.
 */
#include "Poker3Tour.h"


#include "DigitalTicketTour.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTPoker3Pages.h"
#include "YRKTour.h"

namespace yrk {

namespace poker3_tour_detail {

// Null while another page is in front, which lets open() use it as the condition it polls. Later
// helpers use the result unchecked, because open() has succeeded by then.
std::shared_ptr<YRKLTPoker3ViewController> poker3(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTPoker3ViewController>(walker.page());
}

// Works like poker3(): null means the confirmation page has not arrived yet.
std::shared_ptr<YRKLTPoker3IssueViewController> confirmation(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTPoker3IssueViewController>(walker.page());
}

// The lottery section from the left menu's "彩票", then Poker3's row of the buy hall, as a person
// taps it; answers once the Poker3 page shows the issue on sale and its recent draws.
bool open(YRKTourWalker& walker) {
  std::shared_ptr<YRKLTBuyHallViewController> hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(YRKLTPoker3Util::kGameId);
  // The page appears before its data does, so the wait asks for the home reply and a filled list
  // of draws as well as the page.
  if (!walker.waitUntil([&] {
        auto page = poker3(walker);
        return page && page->homeData() && !page->recentPoker3ResultView()->dataArray().empty();
      }))
    return false;
  walker.settle();
  return true;
}

// The pairs' page from the play menu, with AA and KK tapped.
bool pickPairs(YRKTourWalker& walker) {
  if (!open(walker)) return false;
  // The play menu shows any-one among four titles: swiped back to its start, then "对子" tapped
  // there (a recent draw may read "对子" too).
  auto menu = poker3(walker)->scrollMenuBar();
  // Set without animation, so the title's place is final before the tap looks for it.
  menu->theScrollView()->setContentOffset({0, 0}, false);
  walker.settle();
  if (!walker.tapTextIn(*menu, "对子")) return false;
  walker.settle();
  auto view = poker3(walker)->poker3BetView();
  // Tags run from 3000 in rank order, so the first rank is 3000 and the thirteenth 3000 + 12 =
  // 3012.
  for (int64_t tag : {3000, 3012}) {
    auto item = view->theCurPanel()->item(tag);
    if (!item || !walker.tapView(*item->button())) return false;
  }
  walker.settle();
  return true;
}

// Stops at the first part that fails. The page is pushed after the tap, hence the wait, with a
// limit of 5, for the confirmation page to come to the front.
bool confirmPairs(YRKTourWalker& walker) {
  if (!pickPairs(walker) || !walker.tapText("下注")) return false;
  walker.settle();
  return walker.waitUntil([&] { return confirmation(walker) != nullptr; }, 5);
}

}  // namespace poker3_tour_detail

void registerPoker3TourSteps(YRKTour& tour) {
  namespace d = poker3_tour_detail;
  tour.add({"lottery-poker3", 1190, [](YRKTourWalker& walker) { return d::open(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTPoker3ViewController");
              if (!missing.empty()) return missing;
              auto page = d::poker3(walker);
              auto strip = page->lastPoker3ResultView();
              // The dashes are the strip's text without an issue, so they count as missing just
              // like an empty label.
              if (strip->deadlineText->text().empty() || strip->deadlineText->text() == "--期截止")
                return "the strip names no issue on sale";
              if (strip->periodNumber->text() == "--期") return "the strip shows no last draw";
              if (page->recentPoker3ResultView()->tableView()->visibleCells().empty()) return "no recent draw is on screen";
              if (page->poker3BetView()->theCurPanel()->item(3000)->missLabel()->text().empty()) return "no missing counts";
              return {};
            }});
  tour.add({"lottery-poker3-cards", 1191, [](YRKTourWalker& walker) { return d::pickPairs(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTPoker3ViewController");
              if (!missing.empty()) return missing;
              auto view = d::poker3(walker)->poker3BetView();
              // Page 3 is the pairs' page. It is checked first, since the texts below would mean
              // nothing on another page.
              if (view->thePoker3GamePageType() != 3) return "not on the pairs' page";
              const std::string labels = view->selectCountLabel()->text() + " " + view->selectTotalMoneyLabel()->text();
              // Two picks are two notes at 2 yuan each, so 4 yuan.
              if (labels != "已选2注 共4元") return "the bar reads " + labels;
              // Both pairs pay the same 88 yuan and one draw can hit only one of them, so the
              // bonus counts once: 88 - 4 = 84.
              if (view->priceInfoLabel()->text() != "若中奖：奖金88元，盈利84元") return "the bonus line reads " + view->priceInfoLabel()->text();
              return {};
            }});
  tour.add({"lottery-poker3-confirmation", 1192, [](YRKTourWalker& walker) { return d::confirmPairs(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTPoker3IssueViewController");
              if (!missing.empty()) return missing;
              auto page = d::confirmation(walker);
              if (page->gameName().empty()) return "the lines have no issue";
              // The order just made is expected at index 0, with the same two notes and 4 yuan the
              // bet view showed.
              if (page->issueResultArray().empty() || page->issueResultArray()[0]->priceResultStr != "对子单选 2注 4元")
                return "the top line is not the two pairs";
              if (page->issueTicketTableView()->visibleCells().empty()) return "no line is on screen";
              return {};
            }});
  tour.add({"lottery-poker3-paid", 1193,
            [](YRKTourWalker& walker) {
              // Payment is tried only once the confirmation page is in front.
              return d::confirmPairs(walker) && digital_ticket_tour_detail::payWithPassword(walker);
            },
            [](YRKTourWalker& walker) { return digital_ticket_tour_detail::paidMissing(walker, "the order"); }});
}

}  // namespace yrk

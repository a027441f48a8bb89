/*
 * Walks from the buy hall to the Quick3 page and its ranking, then checks the ranking's rows, its
 * follow switch and the chase page a row opens. The ranking sits in a navigation controller held
 * by the bet page, so walker.page() is still cast to the bet page and the helpers go down from
 * there: quick3, holder, ranking. Each step calls open again and so does not rely on where the one
 * before it ended.
 */
#include "Quick3RankingTour.h"

#include "DigitalTicketTour.h"

#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbability.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTQuick3Pages.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {

namespace quick3_ranking_tour_detail {

std::shared_ptr<YRKLTBetQuick3ViewController> quick3(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTBetQuick3ViewController>(walker.page());
}

std::shared_ptr<ui::NavigationController> holder(YRKTourWalker& walker) {
  auto bet = quick3(walker);
  return bet ? std::dynamic_pointer_cast<ui::NavigationController>(bet->hpvcNavigationController()) : nullptr;
}

// The ranking is the front of the stack, so it is still found when another page has been pushed
// over it; a null at any link of the chain gives null.
std::shared_ptr<YRKLTHighProbabilityViewController> ranking(YRKTourWalker& walker) {
  auto nav = holder(walker);
  if (!nav || nav->viewControllers().empty()) return nullptr;
  return std::dynamic_pointer_cast<YRKLTHighProbabilityViewController>(nav->viewControllers().front());
}

// The lottery section from the left menu's "彩票", the buy hall's Quick3 row, then the Quick3
// page's "高概率排行"; answers once the ranking shows its rows.
bool open(YRKTourWalker& walker) {
  auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(205);
  if (!walker.waitUntil([&] { return quick3(walker) != nullptr; })) return false;
  walker.settle();
  if (!walker.tapText("高概率排行")) return false;
  // The rows may come after the page does, so both are polled; ranking is asked for anew each time
  // because it can be null at first.
  return walker.waitUntil([&] { return ranking(walker) && ranking(walker)->rowCount() == 8; }) && walker.settle();
}

// What the ranking still lacks: its eight rows, each overdue one in red.
std::string rowsMissing(YRKTourWalker& walker) {
  auto page = ranking(walker);
  if (!page) return "no ranking over the Quick3 page";
  if (page->rowCount() != 8 || !page->theTableView()) return "no ranking rows";
  ui::TableView& table = *page->theTableView();
  for (int64_t section = 0; section < page->numberOfSectionsInTableView(table); ++section)
    for (int64_t row = 0; row < page->numberOfRowsInSection(table, section); ++row) {
      // Cells are requested from the page by index, which covers rows that are not on screen as
      // well.
      auto cell = std::dynamic_pointer_cast<YRKLTHighProbabilityCell>(page->cellForRowAtIndexPath(table, {section, row}));
      if (!cell || cell->curMissLabel->text().empty()) return "a ranking row without its counts";
    }
  return YRKTourChecks::showsFigures(page->theTableView(), 24, "the missing counts");
}

}  // namespace quick3_ranking_tour_detail

void registerQuick3RankingTourSteps(YRKTour& tour) {
  namespace d = quick3_ranking_tour_detail;
  tour.add({"lottery-ranking", 1185, [](YRKTourWalker& walker) { return d::open(walker); }, d::rowsMissing});
  // Following after login: a reminder left on by an earlier walk is turned off first.
  tour.add({"lottery-ranking-follow", 1186,
            [](YRKTourWalker& walker) {
              if (!d::open(walker)) return false;
              auto page = d::ranking(walker);
              // The result is ignored on purpose: running out of time just means no reminder is
              // on, which is the usual start.
              walker.waitUntil([&] { return page->menuTitle() == YRKLTHighProbabilityViewController::kFollowing; }, 3);
              // Starting from "following", one tap turns it off and the tap below turns it on
              // again, two in all; starting from "follow", the one tap below is enough. Without
              // this branch that tap would switch a leftover reminder off and the check would
              // fail.
              if (page->menuTitle() == YRKLTHighProbabilityViewController::kFollowing) {
                if (!walker.tapView(*page->menuBtn())) return false;
                walker.waitUntil([&] { return page->menuTitle() == YRKLTHighProbabilityViewController::kFollow; });
              }
              return walker.tapView(*page->menuBtn()) && walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::ranking(walker);
              if (!page) return "no ranking over the Quick3 page";
              return page->menuTitle() == YRKLTHighProbabilityViewController::kFollowing ? "" : "not followed";
            }});
  tour.add({"lottery-ranking-chase", 1187,
            [](YRKTourWalker& walker) {
              if (!d::open(walker)) return false;
              auto page = d::ranking(walker);
              // The row is tapped only once the home data and its model are there, as rows alone
              // do not show that these have arrived.
              if (!walker.waitUntil([&] { return page->homeData() && page->homeData()->model; })) return false;
              auto cell = page->theTableView()->cellForRowAtIndexPath({0, 0});
              return cell && walker.tapView(*cell) && walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto nav = d::holder(walker);
              // The top of the stack is read here, not its front: the front is still the ranking,
              // while the chase page lies over it.
              auto chase = nav ? std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(nav->topViewController()) : nullptr;
              if (!chase) return "no intelligent chase page from the ranking";
              return chase->allDataArray().empty() ? "no chase plan" : "";
            }});
}

}  // namespace yrk

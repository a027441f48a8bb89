/*
 * Drives the basketball lottery and its results pages as a user would and registers each such walk
 * as a named tour step. A step pairs an action, which returns false as soon as a tap or wait
 * fails, with a check, which returns an empty string when the screen is right and otherwise says
 * what is wrong. The helpers build on each other: the ticket steps open a play from the buy hall,
 * choose two matches and submit them, while the results steps start from the draw results row and
 * wait for its rows. State lives in the app's pages, which the helpers look up again through the
 * walker.
 */
#include "BasketballTour.h"

#include "DigitalTicketTour.h"
#include "SportsResultsTour.h"
#include "YRKLTBasketballTypeViewController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLcLotteryFilterViewController.h"
#include "YRKLTLcLotteryScoreChangeListView.h"
#include "YRKLTLcLotteryTransferViewController.h"
#include "UIKit/UITest.h"
#include "YRKTour.h"

namespace yrk {

namespace basketball_tour_detail {

// Null when the page on top is not a basketball list, so callers use the result unchecked only
// after open() has succeeded or a class check has passed.
std::shared_ptr<YRKLTLcLotteryBaseViewController> page(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTLcLotteryBaseViewController>(walker.page());
}

// The basketball row of the buy hall as a person taps it, then the play of `titleIndex` from
// the title menu when another play was used last; answers once its list is shown.
bool open(YRKTourWalker& walker, int32_t titleIndex) {
  auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(135);
  // Looks the page up on each poll instead of keeping a pointer, because each play has its own
  // page class and the page on top may change while waiting. A list without a single day on sale
  // does not count as loaded, so open() then fails.
  const auto loaded = [&] {
    auto p = page(walker);
    return p && p->requestsOutstanding() <= 0 && p->gameModel() && p->gameModel()->dateCount() > 0;
  };
  if (!walker.waitUntil(loaded)) return false;
  walker.settle();
  // The menu is used only when the page came up on a different play: asked for 0 while the page
  // shows 4, it taps the first title; asked for 4 while it shows 4, it goes straight on.
  if (YRKLTLcLotteryBaseViewController::titleIndexOf(page(walker)->lotteryType()) != titleIndex) {
    auto p = page(walker);
    p->titleViewClick();
    walker.settle();
    // titleIndex is used on titles() without a range check, so a new caller must pass an index the
    // menu has; the steps below use 0 to 4.
    if (!walker.tapText(p->titles()[static_cast<size_t>(titleIndex)])) return false;
    if (!walker.waitUntil(loaded)) return false;
    walker.settle();
  }
  // Comes after the list is ready. The mixed step's check expects exactly two chosen matches, and
  // a choice carried over from earlier would change that count.
  page(walker)->onClear();
  return walker.settle();
}

// The home wins of the first two matches on sale on the mixed page, whichever days they are
// listed under (late in the day the day's first group may hold one match only).
bool chooseTwo(YRKTourWalker& walker) {
  // Needs a basketball list on top, since the page is used without a null check; both callers run
  // open() first and stop if it fails.
  auto p = page(walker);
  if (!p->accordionView()) return false;
  return walker.withFirstRows(*p->accordionView()->tableView(), 2, [&](ui::TableViewCell& view) {
    auto cell = dynamic_cast<YRKLTLcLotteryBaseCell*>(&view);
    if (!cell) return false;
    // Taps the option tagged 1 in each of the two rows, giving one choice per match. The ticket's
    // single 2串1 note depends on this: a second option in either match would make more than one
    // combination.
    for (const auto& o : cell->optionViews())
      if (o->tag() == 1 && !walker.tapView(*o)) return false;
    return walker.settle();
  });
}

bool confirm(YRKTourWalker& walker) {
  // The short circuit matters: chooseTwo() may run only once open() has put a basketball list on
  // top.
  if (!open(walker, 0) || !chooseTwo(walker)) return false;
  page(walker)->onSubmit();
  walker.settle();
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(walker.page()) != nullptr; });
}

std::shared_ptr<YRKLTBasketballTypeViewController> results(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTBasketballTypeViewController>(walker.page());
}

// Serves both as the condition polled while waiting and as the steps' final check, so an empty
// string means ready. The tests run from the earliest cause to the latest, so the text names the
// first thing that held the page up.
std::string resultsShown(YRKTourWalker& walker) {
  auto p = results(walker);
  if (!p) return YRKTourChecks::pageIs(walker.page(), "YRKLTBasketballTypeViewController");
  if (p->isFirstReq()) return "the first reply has not come";
  return YRKTourChecks::showsRows(p->view(), 2, "match rows");
}

// Tab 2's basketball row: the results of the latest day (the first reply names it, whose own
// reply brings the rows).
bool openResults(YRKTourWalker& walker) {
  if (!openDrawResultsRow(walker, "132")) return false;
  return walker.waitUntil([&] { return resultsShown(walker).empty(); });
}

}  // namespace basketball_tour_detail

// Each action starts again from the buy hall or the draw results tab, so no step relies on the
// page another one left behind.
void registerBasketballTourSteps(YRKTour& tour) {
  namespace d = basketball_tour_detail;
  tour.add({"lottery-basketball", 1200, [](YRKTourWalker& walker) { return d::open(walker, 0) && d::chooseTwo(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTLcHtLotteryViewController");
              if (!missing.empty()) return missing;
              // The class check above has to come first, because the pointer is used below without
              // a null test.
              auto p = d::page(walker);
              if (!p->gameModel() || p->gameModel()->dateCount() == 0) return "no day on sale is listed";
              if (p->accordionView()->tableView()->visibleCells().empty()) return "no match is on screen";
              if (p->selectedTextLayer()->string() != "已选2场比赛") return "the bar reads " + p->selectedTextLayer()->string();
              return {};
            }});
  tour.add({"lottery-basketball-margin", 1201,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 4)) return false;
              // cellAt() may give no cell for the first row, which fails the action here; the page
              // under check is the one that the tap on the row's header opens.
              auto cell = d::page(walker)->cellAt({0, 0});
              if (!cell || !walker.tapView(*cell->headerButton())) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTLcSfcLotteryExpandViewController");
            }});
  // The other plays, each picked from the title menu as a person does: the page of the play with
  // its rows on screen.
  const struct {
    const char* step;
    int order;
    int32_t titleIndex;
    const char* page;
  } plays[] = {{"lottery-basketball-winloss", 1201, 1, "YRKLTLcSfLotteryViewController"},
               {"lottery-basketball-handicap", 1201, 2, "YRKLTLcRfsfLotteryViewController"},
               {"lottery-basketball-bigsmall", 1201, 3, "YRKLTLcDxfLotteryViewController"}};
  for (const auto& play : plays) {
    // Copied into locals and captured by value, because the lambdas are kept by the tour while the
    // plays array ends with this function; a captured reference to play would dangle.
    const int32_t index = play.titleIndex;
    const std::string pageClass = play.page;
    tour.add({play.step, play.order, [index](YRKTourWalker& walker) { return d::open(walker, index); },
              [pageClass](YRKTourWalker& walker) -> std::string {
                std::string missing = YRKTourChecks::pageIs(walker.page(), pageClass);
                if (!missing.empty()) return missing;
                auto p = d::page(walker);
                if (!p->gameModel() || p->gameModel()->dateCount() == 0) return "no day on sale is listed";
                if (p->accordionView()->tableView()->visibleCells().empty()) return "no match is on screen";
                return {};
              }});
  }
  tour.add({"lottery-basketball-ticket", 1202, [](YRKTourWalker& walker) { return d::confirm(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTLcLotteryTransferViewController");
              if (!missing.empty()) return missing;
              auto t = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(walker.page());
              if (t->selectPassModeBtn()->titleForState(ui::ControlState::Normal) != "2串1") return "no 2串1";
              // Follows from chooseTwo(): one option in each of two matches makes 1 x 1 = 1
              // combination, so 1 note at 1 multiple costs 2 yuan.
              if (t->notesTextLayer()->string() != "1注 1倍 2元") return "the notes read " + t->notesTextLayer()->string();
              return {};
            }});
  tour.add({"lottery-basketball-paid", 1203,
            [](YRKTourWalker& walker) { return d::confirm(walker) && digital_ticket_tour_detail::payWithPassword(walker); },
            [](YRKTourWalker& walker) { return digital_ticket_tour_detail::paidMissing(walker, "the basketball ticket"); }});
  // The basketball results from the draw results tab: the latest day, its play menu's "大小分",
  // its calendar, its bet button.
  tour.add({"lottery-results-basketball", 1048, d::openResults, d::resultsShown});
  tour.add({"lottery-results-basketball-plays", 1048,
            [](YRKTourWalker& walker) {
              // openResults() succeeds only when the results page itself is on top with its rows,
              // so results() can be used here without a null test.
              if (!d::openResults(walker) || !walker.tapView(*d::results(walker)->titleV()->button())) return false;
              walker.settle();
              if (!walker.tapText("大小分")) return false;
              walker.settle();
              return walker.waitUntil([&] { return d::resultsShown(walker).empty(); });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::resultsShown(walker); !missing.empty()) return missing;
              // Rows alone would also pass for the play shown before the menu was used; the type
              // id proves that the choice took effect.
              const uint64_t play = d::results(walker)->currentTypeId();
              return play == 134 ? std::string() : "the play shown is " + std::to_string(play);
            }});
  tour.add({"lottery-results-basketball-calendar", 1048,
            [](YRKTourWalker& walker) {
              if (!d::openResults(walker) || !walker.tapIdentifier("sports-result-right-item")) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::resultsShown(walker); !missing.empty()) return missing;
              auto p = d::results(walker);
              // All three must agree: the page's flag, an existing calendar view, and that view
              // not hidden. The null test stands before isHidden() for that reason.
              if (!p->showCalendar() || !p->calendar() || p->calendar()->isHidden()) return "the calendar is closed";
              return {};
            }});
  tour.add({"lottery-results-basketball-bet", 1048,
            [](YRKTourWalker& walker) {
              if (!d::openResults(walker) || !walker.tapIdentifier("basketball-results-bet")) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto top = walker.page();
              // The cast to the common base accepts the page of whichever play opens. Only when it
              // fails does the mixed page's class name serve to word the error.
              if (!std::dynamic_pointer_cast<YRKLTLcLotteryBaseViewController>(top))
                return YRKTourChecks::pageIs(top, "YRKLTLcHtLotteryViewController");
              return {};
            }});
  // The bar's "更多": the menu over the window, then its "参与合买", the basketball hall.
  tour.add({"lottery-basketball-more-menu", 1204,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 0)) return false;
              d::page(walker)->onMore();
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              // Searches without naming a page's view, since the menu lies over the window and not
              // inside the list page.
              if (!ui::test::find(ui::test::Query::withText("参与合买"))) return "the menu shows no 参与合买";
              if (!ui::test::find(ui::test::Query::withText("玩法介绍"))) return "the menu shows no 玩法介绍";
              return {};
            }});
  tour.add({"lottery-basketball-join", 1205,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 0)) return false;
              d::page(walker)->onMore();
              walker.settle();
              if (!walker.tapText("参与合买")) return false;
              walker.settle();
              return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTJoinBuyViewController").empty(); });
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTJoinBuyViewController");
              if (!missing.empty()) return missing;
              if (walker.page()->title() != "竞彩篮球合买") return "the join page is titled " + walker.page()->title();
              // The check itself waits here, because the join page is on top before its plans have
              // arrived; the text 方案号 is taken as the sign that they have.
              if (!walker.waitUntil([] { return ui::test::find(ui::test::Query::withText("方案号")) != nullptr; }))
                return "the basketball plans did not come";
              return {};
            }});
  // The bar's "筛选": the competition filter over the mixed list, every competition chosen.
  tour.add({"lottery-basketball-filter", 1211,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 0) || !walker.tapText("筛选")) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTLcLotteryFilterViewController");
              if (!missing.empty()) return missing;
              auto f = std::dynamic_pointer_cast<YRKLTLcLotteryFilterViewController>(walker.page());
              if (f->buttons().empty()) return "no competition to choose";
              // A missing count label and a total of zero matches are reported alike.
              if (!f->countTextLayer() || f->countTextLayer()->string() == "共0场") return "the count shows no match";
              return {};
            }});
  // The first match's handicap on the mixed list: the overlay of how its line moved.
  tour.add({"lottery-basketball-line-changes", 1212,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 0)) return false;
              // The handicap button belongs to the mixed list's own cell class, so the step opens
              // play 0 and fails if the first row is missing or of another class.
              auto cell = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(d::page(walker)->cellAt({0, 0}));
              if (!cell || !walker.tapView(*cell->rqsButton())) return false;
              return walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              // Tests the page, then the overlay, before reading the overlay's flag, so a page of
              // another kind on top gives a message instead of a null access.
              auto view = d::page(walker) ? d::page(walker)->changeListView() : nullptr;
              if (!view || !view->showView()) return "the line changes are not shown";
              if (view->tableView()->numberOfRowsInSection(0) == 0) return "the line history did not come";
              return {};
            }});
}

}  // namespace yrk

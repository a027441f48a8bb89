/*
 * Opens the results pages of the football and single-match games from the draw results tab, and
 * tries their menus, date and issue buttons and bet links. Each walk starts again from the root
 * tab through openDrawResultsRow, so the steps do not build on one another. The functions ending
 * in Shown return an empty string when the page is ready and a reason otherwise. They serve twice:
 * the longer walks poll them before tapping, and the steps use them as their final check.
 */
#include "SportsResultsTour.h"

#include "YRKLTFootballTypeViewController.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTSingleFieldOfBJTypeViewController.h"
#include "YRKTour.h"

namespace yrk {

// Order matters: the left menu is opened from the 自选 tab, and 开奖公告 is tapped only after the
// lottery section has been entered and has settled.
bool openDrawResultsRow(YRKTourWalker& walker, const std::string& game) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  walker.settle();
  if (!walker.tapRootTab("开奖公告")) return false;
  std::shared_ptr<YRKLTLotteryResultViewController> tab;
  int64_t row = -1;
  // Each poll fetches the page again and searches its current list, so a list that fills late is
  // still found. The search does not stop at a hit: if a game were listed twice, the later row
  // would be taken.
  const bool listed = walker.waitUntil([&] {
    tab = std::dynamic_pointer_cast<YRKLTLotteryResultViewController>(walker.page());
    if (!tab) return false;
    for (size_t i = 0; i < tab->listData().size(); ++i)
      if (tab->listData()[i]->gameTypeId == game) row = static_cast<int64_t>(i);
    return row >= 0;
  });
  if (!listed) return false;
  auto table = tab->lotteryResultTableView();
  // The row is brought to the middle without animation and the table settles before its cell is
  // asked for, so that the cell is on screen and can be tapped.
  table->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
  walker.settle();
  auto cell = table->cellForRowAtIndexPath({0, row});
  if (!cell || !walker.tapView(*cell)) return false;
  walker.settle();
  return true;
}

namespace SportsResultsTour_detail {

// The page on top as the given type, or null when it is of another type.
template <class Page>
std::shared_ptr<Page> shown(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

bool openFootball(YRKTourWalker& walker) { return openDrawResultsRow(walker, "121"); }

std::string footballShown(YRKTourWalker& walker) {
  auto page = shown<YRKLTFootballTypeViewController>(walker);
  // The cast failed, so pageIs supplies the text that names the mismatch.
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTFootballTypeViewController");
  // The page asks for a day first and shows rows later; testing in that order makes the reason
  // name the earliest stage still missing.
  if (!page->currentGameTime()) return "no day asked for yet";
  if (page->rightButton()->titleLabel()->text().empty()) return "the date button shows no day";
  return YRKTourChecks::showsRows(page->view(), 2, "match rows");
}

bool footballPlays(YRKTourWalker& walker) {
  // Waiting for the whole page, rows included, keeps the tap from landing while the first results
  // are still loading.
  if (!openFootball(walker) || !walker.waitUntil([&] { return footballShown(walker).empty(); })) return false;
  auto page = shown<YRKLTFootballTypeViewController>(walker);
  if (!page || !walker.tapView(*page->titleV()->button())) return false;
  walker.settle();
  if (!walker.tapText("让球胜平负")) return false;
  walker.settle();
  return true;
}

std::string footballPlaysShown(YRKTourWalker& walker) {
  // An empty answer also proves that the page has the right type, so the cast below needs no null
  // check.
  if (auto missing = footballShown(walker); !missing.empty()) return missing;
  auto page = shown<YRKLTFootballTypeViewController>(walker);
  if (page->currentTypeId() != 121) return "the play shown is " + std::to_string(page->currentTypeId());
  return {};
}

bool footballCalendar(YRKTourWalker& walker) {
  if (!openFootball(walker) || !walker.waitUntil([&] { return footballShown(walker).empty(); })) return false;
  if (!walker.tapIdentifier("sports-result-right-item")) return false;
  walker.settle();
  return true;
}

std::string footballCalendarShown(YRKTourWalker& walker) {
  if (auto missing = footballShown(walker); !missing.empty()) return missing;
  auto page = shown<YRKLTFootballTypeViewController>(walker);
  // The flag and the view are both tested: the calendar must be marked as shown, exist and not be
  // hidden.
  if (!page->showCalendar() || !page->calendar() || page->calendar()->isHidden()) return "the calendar is closed";
  return {};
}

bool footballBet(YRKTourWalker& walker) {
  if (!openFootball(walker) || !walker.waitUntil([&] { return footballShown(walker).empty(); })) return false;
  if (!walker.tapIdentifier("sports-result-bet")) return false;
  walker.settle();
  return true;
}

bool openSingle(YRKTourWalker& walker) { return openDrawResultsRow(walker, "111"); }

std::string singleShown(YRKTourWalker& walker) {
  auto page = shown<YRKLTSingleFieldOfBJTypeViewController>(walker);
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTSingleFieldOfBJTypeViewController");
  if (!page->currentGameName()) return "no issue named yet";
  return YRKTourChecks::showsRows(page->view(), 2, "match rows");
}

bool singleIssues(YRKTourWalker& walker) {
  if (!openSingle(walker) || !walker.waitUntil([&] { return singleShown(walker).empty(); })) return false;
  // The right button carries the same identifier as on the football page; there it opens the
  // calendar, here the list of issues.
  if (!walker.tapIdentifier("sports-result-right-item")) return false;
  walker.settle();
  return true;
}

std::string singleIssuesShown(YRKTourWalker& walker) {
  if (auto missing = singleShown(walker); !missing.empty()) return missing;
  auto list = shown<YRKLTSingleFieldOfBJTypeViewController>(walker)->gameNameSelectView();
  if (!list || list->isHidden()) return "the issue list is closed";
  // One issue would leave nothing to switch to, so the list passes only from two upwards.
  return list->gameItemArray().size() < 2 ? "the issue list holds fewer than two issues" : std::string();
}

bool singleBet(YRKTourWalker& walker) {
  if (!openSingle(walker) || !walker.waitUntil([&] { return singleShown(walker).empty(); })) return false;
  if (!walker.tapIdentifier("sports-result-bet")) return false;
  walker.settle();
  return true;
}

}  // namespace SportsResultsTour_detail

namespace SRT = SportsResultsTour_detail;

void registerSportsResultsTourSteps(YRKTour& tour) {
  tour.add({"lottery-results-football", 1046, SRT::openFootball, SRT::footballShown});
  tour.add({"lottery-results-football-plays", 1046, SRT::footballPlays, SRT::footballPlaysShown});
  tour.add({"lottery-results-football-calendar", 1046, SRT::footballCalendar, SRT::footballCalendarShown});
  // Only the class of the page is checked here; whether its matches have loaded is not part of
  // this step.
  tour.add({"lottery-results-football-bet", 1046, SRT::footballBet, [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotterySportsViewController");
            }});
  tour.add({"lottery-results-single", 1047, SRT::openSingle, SRT::singleShown});
  tour.add({"lottery-results-single-issues", 1047, SRT::singleIssues, SRT::singleIssuesShown});
  tour.add({"lottery-results-single-bet", 1047, SRT::singleBet, [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotterySingleFieldViewController");
            }});
}

}  // namespace yrk

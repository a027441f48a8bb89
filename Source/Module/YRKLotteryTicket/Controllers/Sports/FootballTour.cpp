#include "FootballTour.h"

#include "DigitalTicketTour.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryCathecticViewController.h"
#include "YRKLTSportsLotteryFilterViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace football_tour_detail {

std::shared_ptr<YRKLTSportsLotterySportsViewController> football(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(walker.page());
}

// The lottery section from the left menu's "彩票", then the football row of the buy hall as a
// person taps it; answers once the list of the days on sale is shown and one match is chosen.
bool open(YRKTourWalker& walker) {
  const auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(127);
  if (!walker.waitUntil([&] {
        auto page = football(walker);
        return page && !page->model().requestOutstanding() && !page->model().currentDatas().empty();
      }))
    return false;
  walker.settle();
  auto page = football(walker);
  // The mixed play, should an earlier walk have left another one remembered.
  if (page->model().gameTypeId() != 127) {
    page->setPlayTypeWithIndex(0);
    if (!walker.waitUntil([&] { return !page->model().requestOutstanding() && !page->model().currentDatas().empty(); }))
      return false;
    walker.settle();
  }
  auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(
      page->accordionView()->tableView()->cellForRowAtIndexPath({0, 0}));
  if (row && !row->normalTiles().empty()) walker.tapView(*row->normalTiles()[0]);
  walker.settle();
  return true;
}

// The list as above, then the first match's teams line: the list slides apart at the row and the
// match's option page comes in; one score of the board chosen there.
bool openOptions(YRKTourWalker& walker) {
  if (!open(walker)) return false;
  auto page = football(walker);
  auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(
      page->accordionView()->tableView()->cellForRowAtIndexPath({0, 0}));
  if (!row || !walker.tapView(*row->teamsPart())) return false;
  std::shared_ptr<YRKLTSportsLotteryCathecticViewController> options;
  if (!walker.waitUntil([&] {
        options = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticViewController>(walker.page());
        return options && options->playView();
      }))
    return false;
  walker.settle();
  if (auto score = options->playView()->tile(201)) walker.tapView(*score);
  return walker.settle();
}

// The list as above, then "筛选" in its bar: the match filter comes up over the list with every
// handicap and league on.
bool openFilter(YRKTourWalker& walker) {
  if (!open(walker)) return false;
  if (!walker.tapText("筛选")) return false;
  if (!walker.waitUntil([&] {
        return std::dynamic_pointer_cast<YRKLTSportsLotteryFilterViewController>(walker.page()) != nullptr;
      }))
    return false;
  return walker.settle();
}

}  // namespace football_tour_detail

void registerFootballTourSteps(YRKTour& tour) {
  namespace d = football_tour_detail;
  tour.add({"lottery-football", 1195, [](YRKTourWalker& walker) { return d::open(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotterySportsViewController");
              if (!missing.empty()) return missing;
              auto page = d::football(walker);
              if (page->model().currentDatas().empty()) return "no day on sale is listed";
              if (page->accordionView()->tableView()->visibleCells().empty()) return "no match is on screen";
              if (page->selectedLabel()->text() != "已选1场") return "the bar reads " + page->selectedLabel()->text();
              return {};
            }});
  tour.add({"lottery-football-options", 1195, [](YRKTourWalker& walker) { return d::openOptions(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryCathecticViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticViewController>(walker.page());
              if (!page->row() || !page->row()->entity()) return "no match row on top";
              if (page->row()->hostTeamLayer()->string().empty()) return "the match row names no team";
              if (!page->playView()) return "no option board";
              if (!page->cathectic() || !page->cathectic()->cathecticItemsWithType(122)) return "no score chosen on the board";
              return {};
            }});
  tour.add({"lottery-football-filter", 1195, [](YRKTourWalker& walker) { return d::openFilter(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryFilterViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTSportsLotteryFilterViewController>(walker.page());
              if (page->buttons().size() != 2) return "the mixed play's filter lacks its handicap or league section";
              for (const auto& section : page->buttons()) {
                if (section.empty()) return "a section without buttons";
                for (const auto& b : section)
                  if (!b->isSelected()) return "a list never filtered opens with \"" + b->textLabel()->text() + "\" off";
              }
              if (!page->resultLayer() || page->resultLayer()->string() == "共0场") return "no match passes";
              return {};
            }});
}

}  // namespace yrk

/*
 * Drives the football pools pages through a tour walker and registers six steps, each pairing a
 * walk with a check. A walk taps its way to a page and answers false as soon as something it needs
 * does not appear; the check then reads the page on top and returns an empty string when all is
 * well, or else the text of what is wrong. Four of the walks begin at the buy hall through
 * openPools, and choose makes the picks where several matches are needed. The paid step repeats
 * the pick-nine walk itself, so it does not need that step's page to be still open.
 */
#include "PoolsTour.h"

#include "DigitalTicketTour.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTShengFuCaiDetailResultViewController.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTZcLotteryFilterViewController.h"
#include "YRKLTZcLotteryTransferViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace PoolsTour_detail {

using BetPage = YRKLTZcLotteryCathecticViewController;

// The pools bet page of `game` from the buy hall, its issue on sale loaded, no choice left over.
std::shared_ptr<BetPage> openPools(YRKTourWalker& walker, int64_t game) {
  // Answers null when the hall cannot be opened or the page does not finish loading, so callers
  // test the pointer before touching the page.
  auto hall = openBuyHall(walker);
  if (!hall) return nullptr;
  hall->openGame(game);
  std::shared_ptr<BetPage> page;
  // The lambda stores the page in the outer variable on each poll, so once the wait succeeds it
  // holds the page that met the whole condition. The tests run from the outside in: the model and
  // the entity are null-checked before the matches are asked for.
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<BetPage>(walker.page());
        return page && page->gameModel() && page->gameModel()->gameEntity() &&
               page->gameModel()->gameEntity()->matchModels() && !page->isRefreshing();
      }))
    return nullptr;
  walker.settle();
  // Cleared after the page has settled, so the counts the checks compare, such as "已选14场", come
  // from this walk's taps alone.
  page->onClear();
  return page;
}

// Taps options on the first matches: `picks[i]` the tags of match i.
bool choose(YRKTourWalker& walker, BetPage& page, const std::vector<std::string>& picks) {
  // The position in picks is the match's row in section 0, so this relies on no analysis row being
  // open among the rows it visits. An empty string would leave its match without a tap.
  for (size_t i = 0; i < picks.size(); ++i) {
    // The row is brought to the middle without animation and the page settled before its cell is
    // asked for; a row without a cell ends the walk with false.
    page.tableView()->scrollToRowAtIndexPath({0, static_cast<int64_t>(i)}, ui::TableViewScrollPosition::Middle, false);
    walker.settle();
    auto row = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(
        page.tableView()->cellForRowAtIndexPath({0, static_cast<int64_t>(i)}));
    if (!row) return false;
    // Each character is one option's index, its digit value being t - '0': "01" taps option 0 and
    // then option 1, which doubles the match. Only digits that name an existing option belong
    // here.
    for (char t : picks[i])
      if (!walker.tapView(*row->optionView(static_cast<size_t>(t - '0')))) return false;
  }
  walker.settle();
  // Back to the top, because callers go on to use the first rows, as the analysis walk does with
  // row 2.
  page.tableView()->setContentOffset({0, 0}, false);
  return walker.settle();
}

// Takes option 0 on all fourteen matches, then opens the analysis under row 2. Row and match index
// agree here because nothing above that row is expanded.
bool pools14WithAnalysis(YRKTourWalker& walker) {
  auto page = openPools(walker, 101);
  if (!page || !choose(walker, *page, std::vector<std::string>(14, "0"))) return false;
  auto row = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(page->tableView()->cellForRowAtIndexPath({0, 2}));
  if (!row || !walker.tapView(*row->expandButton())) return false;
  const auto& match = page->gameModel()->gameEntity()->matchModelAtIndex(2);
  // The analysis arrives after the tap, so both its presence and its loaded status are awaited
  // before the table is reloaded.
  if (!walker.waitUntil([&] {
        return match->analysis() && match->analysis()->netWorkStatus() == YRKLTZcLotteryAnalysisEntity::kLoaded;
      }))
    return false;
  page->tableView()->reloadData();
  return walker.settle();
}

// Chooses the second issue by calling the drop-down's selection method directly, waits for that
// issue's matches, then taps an option on its first match. The walk needs the tap to be delivered;
// that it changes nothing is for the step's check, which expects "已选0场".
bool presale(YRKTourWalker& walker) {
  auto page = openPools(walker, 101);
  if (!page) return false;
  page->onDropDown();
  walker.settle();
  page->dropDown()->didSelectRowAtIndexPath(*page->dropDown()->tableView(), {0, 1});
  const auto& games = page->gameModel()->gameEntityList();
  // The size is tested first, so the wait indexes games[1] only when a second issue exists.
  if (games.size() < 2 || !walker.waitUntil([&] { return games[1]->matchModels().has_value(); })) return false;
  walker.settle();
  auto row = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(page->tableView()->cellForRowAtIndexPath({0, 0}));
  if (!row || !walker.tapView(*row->optionView(0))) return false;
  return walker.settle();
}

// Picks ten matches with the tenth doubled, submits, and marks the first two rows on the
// confirmation page. The marks decide the bet count the check reads, so both must succeed.
bool pick9Confirmed(YRKTourWalker& walker) {
  auto page = openPools(walker, 102);
  if (!page) return false;
  std::vector<std::string> picks(10, "0");
  picks[9] = "01";
  if (!choose(walker, *page, picks)) return false;
  page->onSubmit();
  std::shared_ptr<YRKLTZcLotteryTransferViewController> confirm;
  if (!walker.waitUntil([&] {
        confirm = std::dynamic_pointer_cast<YRKLTZcLotteryTransferViewController>(walker.page());
        return confirm != nullptr;
      }))
    return false;
  walker.settle();
  for (int64_t r : {0, 1}) {
    auto row = std::dynamic_pointer_cast<YRKLTZcLotteryTransferCell>(confirm->tableView()->cellForRowAtIndexPath({0, r}));
    if (!row || !walker.tapView(*row->markButton())) return false;
  }
  return walker.settle();
}

// Pools 14 with three matches doubled, filtered by the server on at most one draw.
bool filtered(YRKTourWalker& walker) {
  auto page = openPools(walker, 101);
  if (!page) return false;
  std::vector<std::string> picks(14, "0");
  // Three doubled matches make 2 x 2 x 2 = 8 bets, the count before filtering.
  picks[1] = picks[6] = picks[11] = "01";
  if (!choose(walker, *page, picks) || !walker.tapText("过滤")) return false;
  std::shared_ptr<YRKLTZcLotteryFilterViewController> filter;
  if (!walker.waitUntil([&] {
        filter = std::dynamic_pointer_cast<YRKLTZcLotteryFilterViewController>(walker.page());
        return filter != nullptr;
      }))
    return false;
  walker.settle();
  auto row = filter->conditionCell(1);
  if (!row || !walker.tapView(*row->enableSwitch())) return false;
  walker.settle();
  // The cell is asked for again once the switch has taken effect, so the field and button used
  // below belong to the row as it now stands.
  row = filter->conditionCell(1);
  if (!row) return false;
  // The largest count typed as a person does, one step down by its "−" button.
  row->maxTextField()->setText("");
  // The field was emptied first, so the typed digit stands alone; the step down then turns 2 into
  // 1.
  if (!walker.driver().typeText(*row->maxTextField(), "2")) return false;
  if (!walker.tapView(*row->stepButton(YRKLTZcLotteryFilterCell::kMaxDec))) return false;
  if (!walker.tapText("完成")) return false;
  // The result comes from the server, so the walk ends only when it is there for the check to
  // read.
  return walker.waitUntil([&] { return filter->lastResultItem() != nullptr; }) && walker.settle();
}

// The draw detail of the newest pools draw with its match list folded out. The draw list that
// opens it by a tap on a pools draw is not in the program yet: the tour pushes the page where
// the lottery is, as that list does.

// The newest pools draw from the draw results tab: its row opens the pools' result history,
// whose first row opens the draw's detail; the match list folded out.
bool drawDetail(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  walker.settle();
  if (!walker.tapRootTab("开奖公告") || !walker.tapText("胜负彩/任选九", 10)) return false;
  walker.settle();
  // pageIs answers an empty string when the page is the named one, so anything else means the
  // history did not open.
  if (YRKTourChecks::pageIs(walker.page(), "YRKLTResultDetailedViewController") != "") return false;
  ui::ViewPtr row;
  if (!walker.waitUntil([&] { return (row = walker.find("YRKLTLotteryResultCell")) != nullptr; })) return false;
  walker.settle();
  if (!walker.tapView(*row)) return false;
  std::shared_ptr<YRKLTShengFuCaiDetailResultViewController> page;
  // Both the draw's data and the fold button must exist, since the button is dereferenced right
  // after the wait.
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<YRKLTShengFuCaiDetailResultViewController>(walker.page());
        return page && page->sportsDetailInfo() != nullptr && page->foldButton() != nullptr;
      }))
    return false;
  walker.settle();
  if (!walker.tapView(*page->foldButton())) return false;
  if (!walker.waitUntil([&] { return page->pkListArray().size() == 14; })) return false;
  return walker.settle();
}

}  // namespace PoolsTour_detail

void registerPoolsTourSteps(YRKTour& tour) {
  namespace d = PoolsTour_detail;
  tour.add({"lottery-pools", 1240, [](YRKTourWalker& walker) { return d::pools14WithAnalysis(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTZc14LotteryCathecticViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<d::BetPage>(walker.page());
              if (page->countText() != "已选14场") return "the count reads " + page->countText();
              if (page->expandArray() != std::vector<size_t>{2}) return "no analysis row under the third match";
              if (page->tableView()->numberOfRowsInSection(0) != 15) return "not 14 matches and an analysis row";
              return {};
            }});
  tour.add({"lottery-pools-presale", 1241, [](YRKTourWalker& walker) { return d::presale(walker); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<d::BetPage>(walker.page());
              if (!page) return "not the pools page";
              if (page->endTimeText() != "预售期") return "the deadline reads " + page->endTimeText();
              if (page->countText() != "已选0场") return "a choice was taken on the pre-sale issue";
              return {};
            }});
  tour.add({"lottery-pools-pick9", 1242, [](YRKTourWalker& walker) { return d::pick9Confirmed(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTZc9LotteryTransferViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTZcLotteryTransferViewController>(walker.page());
              // Nine of the ten matches make a bet and both marked ones stay in, so one of the
              // other eight is left out. Leaving out the doubled match gives 1 bet; leaving out
              // one of the seven single ones gives 7 x 2 = 14. That is 15 bets, 30 yuan at 2 yuan
              // each.
              if (page->notesText() != "已选10场 共15注 30元") return "the count reads " + page->notesText();
              // With every match guessed right, one winning bet remains for each of the eight
              // matches that can be left out, hence 8.
              if (page->maxHitText() != "最多可中8个一等奖") return "the first prizes read " + page->maxHitText();
              return {};
            }});
  tour.add({"lottery-pools-filter", 1244, [](YRKTourWalker& walker) { return d::filtered(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTZcLotteryFilterViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTZcLotteryFilterViewController>(walker.page());
              if (!page->lastResultItem()) return "no filter result";
              // Of the 8 bets, one has no draw and three have exactly one, so a limit of one draw
              // keeps 1 + 3 = 4.
              if (page->lastResultItem()->resultsCount != 4) return "the server kept " + std::to_string(page->lastResultItem()->resultsCount) + " bets";
              auto alert = std::dynamic_pointer_cast<ui::AlertPanelView>(
                  walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
              if (!alert || alert->message() != "过滤前:8注 过滤后:4注") return "no result alert";
              return {};
            }});
  tour.add({"lottery-pools-paid", 1243,
            [](YRKTourWalker& walker) {
              // Payment is tried only after the confirmation page is ready with its two marks.
              return d::pick9Confirmed(walker) && digital_ticket_tour_detail::payWithPassword(walker);
            },
            [](YRKTourWalker& walker) { return digital_ticket_tour_detail::paidMissing(walker, "the pools ticket"); }});
  tour.add({"lottery-pools-draw", 1244, [](YRKTourWalker& walker) { return d::drawDetail(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTShengFuCaiDetailResultViewController");
              if (!missing.empty()) return missing;
              auto page = std::static_pointer_cast<YRKLTShengFuCaiDetailResultViewController>(walker.page());
              if (!page->isOpen() || page->pkListArray().size() != 14) return "the match list is not folded out";
              if (page->shengFuCaiDetailTableView()->numberOfRowsInSection(1) != 4) return "no prize grids";
              return YRKTourChecks::showsFigures(page->shengFuCaiDetailTableView(), 6, "the prize grids");
            }});
}

}  // namespace yrk

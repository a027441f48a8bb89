/*
 * Walks Quick3 from the buy hall's row through its bet page, betting list, chase page, rules pages
 * and payment. The walks build on one another: open reaches a bet page with no saved lines,
 * triples puts two stakes on it, and list confirms them, so a change to an early helper moves the
 * figures later checks expect. Each step starts again from open, and its check reads the page the
 * walk left in front, giving an empty string when nothing is missing.
 */
#include "Quick3Tour.h"

#include "DigitalTicketTour.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTQuick3Pages.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {

// The number games' walk (DigitalTicketTour.cpp): the game's row of the buy hall, and back from
// a confirmation page answering its sheet.
namespace digital_ticket_tour_detail {
// Declared here by hand, so these signatures must be kept in step with the definitions; a changed
// parameter list would show up only when linking.
bool tapHallRow(YRKTourWalker& walker, int game);
bool leaveLines(YRKTourWalker& walker, const std::string& answer);
}  // namespace digital_ticket_tour_detail

namespace quick3_tour_detail {

namespace dt = digital_ticket_tour_detail;

std::shared_ptr<YRKLTBetQuick3ViewController> betPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTBetQuick3ViewController>(walker.page());
}

std::shared_ptr<YRKLTBettingListQuick3ViewController> listPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTBettingListQuick3ViewController>(walker.page());
}

// The bet page from the buy hall's row, lines an earlier walk saved cleared first; answers once
// the page shows the issue on offer.
bool openRow(YRKTourWalker& walker) {
  // The row may lead to either page: the bet page, or the betting list when lines are still saved.
  // The caller sorts out which.
  return dt::tapHallRow(walker, 205) && walker.waitUntil([&] { return betPage(walker) || listPage(walker); }, 10);
}

bool open(YRKTourWalker& walker) {
  if (!openRow(walker)) return false;
  // From a list, the lines are cleared with the sheet's "清除号码" and the row is tapped a second
  // time; from the bet page the whole condition is skipped. Should the second try land on a list
  // again, the wait below runs out and the answer is false.
  if (listPage(walker) && (!dt::leaveLines(walker, "清除号码") || !openRow(walker))) return false;
  // The page can be in front before its data is, and the stakes and checks that follow count on an
  // issue being there.
  return walker.waitUntil([&] { return betPage(walker) && betPage(walker)->homeData(); }, 10) && walker.settle();
}

// A finger on an option of the table, a second between taps (quick taps make a double tap).
// The table need not come to rest for the next tap: what the taps placed is the step's check.
bool stake(YRKTourWalker& walker, int tag, int times) {
  // The option is looked up once, before the taps; no bet page or an unknown tag gives false with
  // nothing staked.
  auto page = betPage(walker);
  auto option = page ? page->betQuick3View()->buttonWithTag(tag) : nullptr;
  if (!option) return false;
  for (int i = 0; i < times; ++i) {
    if (!walker.tapView(*option)) return false;
    walker.pass(1);
  }
  // The result is dropped, so a table still moving does not fail the walk; false comes only from a
  // missing option or a tap that did not land.
  walker.settle();
  return true;
}

// `type` is the panel's own number for the chip. The choice matters to later stakes, so it has to
// come before stake, as in the chips step.
bool chooseChip(YRKTourWalker& walker, int type) {
  auto page = betPage(walker);
  auto chip = page ? page->betQuick3View()->chipButton(type) : nullptr;
  return chip && walker.tapView(*chip) && walker.settle();
}

// The triple page with chips on 111 and on any triple.
bool triples(YRKTourWalker& walker) {
  // No chip is chosen here, so the stakes are made with whichever chip the page starts with; the
  // totals checked in the list step depend on it.
  if (!open(walker) || !walker.tapText("豹子")) return false;
  walker.settle();
  return stake(walker, 3400, 1) && stake(walker, 3406, 1);
}

// Those two stakes confirmed: the betting list.
bool list(YRKTourWalker& walker) {
  if (!triples(walker) || !walker.tapText("确定")) return false;
  // Waiting for the list's own type keeps later taps from falling on the bet page while the change
  // is under way.
  return walker.waitUntil([&] { return listPage(walker) != nullptr; }, 10) && walker.settle();
}

// Run first by the checks of the bet page's steps, which then use betPage without a null test of
// their own.
std::string betMissing(YRKTourWalker& walker) {
  std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTBetQuick3ViewController");
  if (!missing.empty()) return missing;
  if (!betPage(walker)->homeData()) return "no issue on offer yet";
  return {};
}

// The play menu the bet page's title laid over the window.
std::shared_ptr<YRKLTQuick3PopMenuView> playMenu(YRKTourWalker& walker) {
  // The menu is not under the page's view but in a layer of its window, so it is sought from the
  // window by the layer's tag. Null stands for no page, no window, no layer or a layer without a
  // menu, which lets the walk poll this until the menu drops.
  auto page = betPage(walker);
  auto window = page && page->view() ? page->view()->window() : nullptr;
  auto layer = window ? window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag) : nullptr;
  if (!layer) return nullptr;
  for (const auto& v : layer->subviews())
    if (auto menu = std::dynamic_pointer_cast<YRKLTQuick3PopMenuView>(v)) return menu;
  return nullptr;
}

std::shared_ptr<YRKLTGameDescriptionViewController> descriptionPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(walker.page());
}

// After a tap that presents the rules page: the page up and its help file loaded.
bool descriptionLoaded(YRKTourWalker& walker) {
  // The end of loading is not enough by itself: the engine must exist and hold html too, since
  // descriptionMissing reads that text. The limit of 15 is longer than the 10 used for page
  // changes because a file has to be fetched.
  const bool loaded = walker.waitUntil(
      [&] {
        auto page = descriptionPage(walker);
        return page && page->webView() && !page->webView()->isLoading() && page->webView()->headlessEngine() &&
               !page->webView()->headlessEngine()->html().empty();
      },
      15);
  return loaded && walker.settle();
}

// The rules page shows `title` on its bar and its help file, `file` (the same unless given).
std::string descriptionMissing(YRKTourWalker& walker, const std::string& title, std::string file = "") {
  // Bar and file titles are compared separately. With "快3玩法介绍" alone both must read the same,
  // while the chase introduction passes "智能追号" for the bar and "智能追号介绍" for the file.
  if (file.empty()) file = title;
  std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTGameDescriptionViewController");
  if (!missing.empty()) return missing;
  auto page = descriptionPage(walker);
  if (page->navigationBar()->title() != title) return "the bar reads " + page->navigationBar()->title();
  const std::string html = page->webView()->headlessEngine()->html();
  if (html.find("<title>" + file + "</title>") == std::string::npos) return "the help file is not the page's: " + html.substr(0, 200);
  return {};
}

}  // namespace quick3_tour_detail

void registerQuick3TourSteps(YRKTour& tour) {
  namespace q = quick3_tour_detail;
  tour.add({"lottery-quick3", 1170, [](YRKTourWalker& walker) { return q::open(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = q::betMissing(walker);
              if (!missing.empty()) return missing;
              auto row = q::betPage(walker)->lotteryInformationHistoryView()->firstRowCell();
              // The row is built from the issue's data, so its absence is reported before its
              // label is read.
              if (!row) return "no current issue row";
              if (row->deadline->text().find("期") == std::string::npos) return "the issue row reads " + row->deadline->text();
              return {};
            }});
  tour.add({"lottery-quick3-chips", 1171,
            [](YRKTourWalker& walker) {
              // The order matters: the chip is picked first, then the option is tapped three times
              // with it.
              return q::open(walker) && q::chooseChip(walker, 1) && q::stake(walker, 3107, 3);
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = q::betMissing(walker);
              if (!missing.empty()) return missing;
              auto panel = q::betPage(walker)->betQuick3View();
              // Three taps making 30元 means 10元 a tap, so a lost tap would read 20元 and a wrong
              // chip some other sum.
              if (panel->bottomDetail()->currentTitle() != "30元") return "the table holds " + panel->bottomDetail()->currentTitle();
              // The profit is the prize less the stake: 135 - 30 = 105. The text is matched whole,
              // so a change to its wording or punctuation fails the step.
              if (panel->infoLabel()->text() != "若中奖：奖金135元，盈利105元") return "the prize line reads " + panel->infoLabel()->text();
              return {};
            }});
  tour.add({"lottery-quick3-history", 1172,
            [](YRKTourWalker& walker) {
              if (!q::open(walker)) return false;
              auto page = q::betPage(walker);
              // Past draws are given time to arrive, but a timeout does not end the walk; the
              // check reports their absence with a clearer message.
              walker.waitUntil([&] { return page->lotteryInformationHistoryView()->pastDraws() > 0; }, 10);
              // The swipe goes to the table of options itself, whose slide down uncovers the draws
              // beneath it.
              if (!walker.driver().swipe(*page->betQuick3View()->betView(), ui::test::Driver::Direction::Down)) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = q::betMissing(walker);
              if (!missing.empty()) return missing;
              auto page = q::betPage(walker);
              if (!page->betQuick3View()->isHalfBetView()) return "the table did not slide down";
              if (page->lotteryInformationHistoryView()->pastDraws() == 0) return "no past draws under the table";
              return {};
            }});
  tour.add({"lottery-quick3-triples", 1173,
            [](YRKTourWalker& walker) {
              return q::triples(walker);
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = q::betMissing(walker);
              if (!missing.empty()) return missing;
              auto page = q::betPage(walker);
              // Pages count from zero in the order of the plays, and the triples are number 2.
              // This is tested first so that a failed switch is not reported as missing stakes.
              if (page->curQuick3GamePageTypeVC() != 2) return "not on the triple page";
              if (page->betQuick3View()->getQuick3Data().size() != 2) return "the triple page does not hold two stakes";
              return {};
            }});
  tour.add({"lottery-quick3-list", 1174,
            [](YRKTourWalker& walker) {
              return q::list(walker);
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTBettingListQuick3ViewController");
              if (!missing.empty()) return missing;
              auto list = q::listPage(walker);
              if (list->issueResultArray().size() != 2) return "the list holds " + std::to_string(list->issueResultArray().size()) + " lines";
              // Two lines but ten notes: the line count and the note count differ because a chip
              // is worth several notes. One issue and a multiple of one are the list's starting
              // values, which the walk leaves alone.
              if (list->numberNots()->text() != "10注 1期 1倍") return "the totals read " + list->numberNots()->text();
              return {};
            }});
  // The leading space belongs to the button's text. The list arrives with two lines, so one random
  // line makes the three that the check wants.
  tour.add({"lottery-quick3-random", 1175,
            [](YRKTourWalker& walker) { return q::list(walker) && walker.tapText(" 添加机选号码") && walker.settle(); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTBettingListQuick3ViewController");
              if (!missing.empty()) return missing;
              if (q::listPage(walker)->issueResultArray().size() != 3) return "no random line on top";
              return {};
            }});
  // The rules pages the Quick3 pages open: the bet page's rules, the betting list's agreement and
  // the intelligent chase's introduction, each its help file from the news server.
  tour.add({"lottery-game-rules", 1177,
            [](YRKTourWalker& walker) { return q::open(walker) && walker.tapText("玩法") && q::descriptionLoaded(walker); },
            [](YRKTourWalker& walker) { return q::descriptionMissing(walker, "快3玩法介绍"); }});
  // The agreement's link is on the betting list, so two stakes must be placed and confirmed before
  // it can be tapped.
  tour.add({"lottery-game-agreement", 1178,
            [](YRKTourWalker& walker) {
              return q::list(walker) && walker.tapText("《用户合买代购协议》") && q::descriptionLoaded(walker);
            },
            [](YRKTourWalker& walker) { return q::descriptionMissing(walker, "用户合买代购协议介绍"); }});
  tour.add({"lottery-game-chase-introduction", 1179,
            [](YRKTourWalker& walker) {
              if (!q::list(walker) || !walker.tapText("智能追号")) return false;
              // The chase page must be in front before its introduction button is sought; that
              // button is found by identifier, not by its text.
              if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(walker.page()) != nullptr; }, 10))
                return false;
              walker.settle();
              return walker.tapIdentifier("lottery-chase-introduction") && q::descriptionLoaded(walker);
            },
            // The introduction's bar reads "智能追号" over the chase's help file.
            [](YRKTourWalker& walker) { return q::descriptionMissing(walker, "智能追号", "智能追号介绍"); }});
  // The plays dropped down from the bet page's title, on the straight page so that the marks sit
  // on a play other than the first.
  tour.add({"lottery-quick3-play-menu", 1188,
            [](YRKTourWalker& walker) {
              // With the straight page chosen, a menu that always marked its first play would fail
              // the check below, whereas on the opening page it could pass unnoticed.
              if (!q::open(walker) || !walker.tapText("顺子")) return false;
              walker.settle();
              auto page = q::betPage(walker);
              return page && page->titleView() && walker.tapView(*page->titleView()->button()) &&
                     walker.waitUntil([&] { return q::playMenu(walker) != nullptr; }, 5) && walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = q::betMissing(walker);
              if (!missing.empty()) return missing;
              auto menu = q::playMenu(walker);
              if (!menu) return "no play menu over the page";
              // The expected names come from the same table the pages use, so renaming a play
              // there needs no change here; order counts as well as content.
              if (menu->itemsArray() != YRKLTQuick3Table::pageTitles()) return "the menu does not list the six plays";
              if (menu->defaultSelectedCellIndex() != q::betPage(walker)->curQuick3GamePageTypeVC())
                return "the marks are not on the play shown";
              return {};
            }});
  // Added last, yet its order number 1176 places it between the random line and the rules pages.
  tour.add({"lottery-quick3-paid", 1176,
            [](YRKTourWalker& walker) {
              // payWithPassword starts from "付款" on the page in front, so the betting list has to
              // be there with its two lines first.
              return q::list(walker) && digital_ticket_tour_detail::payWithPassword(walker);
            },
            [](YRKTourWalker& walker) { return digital_ticket_tour_detail::paidMissing(walker, "the order"); }});
}

}  // namespace yrk

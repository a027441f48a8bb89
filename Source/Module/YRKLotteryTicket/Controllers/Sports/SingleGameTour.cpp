/*
 * Drives the app from the buy hall to the bet page of the first single-game match, and checks what
 * that page then shows. The walk alternates between polling for a page of the expected type with
 * its data in, letting the screen settle, and tapping; the first failure ends it with false. The
 * check looks at the page on top afterwards and returns an empty string for success, or a sentence
 * that says what is missing.
 */
#include "SingleGameTour.h"

#include <algorithm>

#include "YRKLTMenus.h"

#include "DigitalTicketTour.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTDGGDViewController.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace SingleGameTour_detail {

std::shared_ptr<YRKLTDGGDViewController> listOf(YRKLTSportsLotteryBaseViewController& football) {
  // The list is looked for among the football page's children. Null means it has not been added
  // yet, which lets walk poll this until it has.
  for (const auto& c : football.childViewControllers())
    if (auto list = std::dynamic_pointer_cast<YRKLTDGGDViewController>(c)) return list;
  return nullptr;
}

// The football page from the buy hall, its title menu's "单关固定", the first match of the list,
// then its first panel's home win.
bool walk(YRKTourWalker& walker) {
  const auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(127);
  std::shared_ptr<YRKLTSportsLotterySportsViewController> football;
  if (!walker.waitUntil([&] {
        football = std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(walker.page());
        return football && !football->model().requestOutstanding();
      }))
    return false;
  walker.settle();
  football->titleViewClick();
  walker.settle();
  // The entry is the menu's last, below its fold: a finger pushes the list up first.
  auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(walker.find("TitlePopMenuView", false));
  if (!menu) return false;
  const auto& table = *menu->table();
  // The offset stops at the last screenful: content 400 high in a table 300 high gives 100, and
  // content that already fits gives 0 rather than a negative offset.
  menu->table()->setContentOffset({0, std::max(0.0, table.contentSize().height - table.bounds().height())}, false);
  walker.settle();
  if (!walker.tapText("单关固定")) return false;
  std::shared_ptr<YRKLTDGGDViewController> list;
  if (!walker.waitUntil([&] {
        list = listOf(*football);
        return list && !list->matchs().empty();
      }))
    return false;
  walker.settle();
  auto row = list->cellAt(0);
  if (!row || !walker.tapView(*row->homeName())) return false;
  std::shared_ptr<YRKLTDGGDDetailViewController> detail;
  if (!walker.waitUntil([&] {
        detail = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(walker.page());
        // The detail page adds a panel for each play it knows that the match offers, so waiting
        // for one here is what makes panels()[0] below valid.
        return detail && !detail->panels().empty();
      }))
    return false;
  walker.settle();
  if (!walker.tapView(*detail->panels()[0]->tiles()[0])) return false;
  walker.settle();
  return true;
}

}  // namespace SingleGameTour_detail

void registerSingleGameTourSteps(YRKTour& tour) {
  tour.add({"lottery-single-game", 1197, [](YRKTourWalker& walker) { return SingleGameTour_detail::walk(walker); },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTDGGDDetailViewController");
              if (!missing.empty()) return missing;
              // A wrong page has already returned above, so the cast is used without a null check.
              auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(walker.page());
              if (page->panels().empty()) return "the match offers no panel";
              const auto& panel = page->panels()[0];
              if (!panel->expanded()) return "the first panel did not open on its tile";
              if (panel->tzView()->labelJE()->text() == "购买金额：0元") return "the bet panel prices nothing";
              return {};
            }});
}

}  // namespace yrk

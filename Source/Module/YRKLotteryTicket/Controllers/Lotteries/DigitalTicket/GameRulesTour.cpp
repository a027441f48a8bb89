/*
 * Adds one tour step for each row of kGames: the walk goes from the buy hall to the game's page,
 * opens its menu and picks the rules, and the check then reads the page left in front. The two
 * halves share only the walker, so the check finds the rules page again by casting walker.page().
 * openRules waits until the web engine holds some html, which is what rulesMissing goes on to
 * read.
 */
#include "GameRulesTour.h"

#include <memory>
#include <string>

#include "DigitalTicketTour.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace game_rules_tour_detail {

struct Game {
  const char* step;
  int game;           // the buy hall's game (its redirect code)
  const char* title;  // the rules page's bar and its help file's title
};

// Row order sets the step order: the first row gets 1290 and the twelfth 1301, so a row put in the
// middle shifts the numbers after it.
constexpr Game kGames[] = {
    {"lottery-rules-ssq", 2, "双色球玩法介绍"},        {"lottery-rules-dlt", 4, "大乐透玩法介绍"},
    {"lottery-rules-qlc", 3, "七乐彩玩法介绍"},        {"lottery-rules-3d", 1, "福彩3D玩法介绍"},
    {"lottery-rules-pl3", 5, "排列3玩法介绍"},         {"lottery-rules-pl5", 6, "排列5玩法介绍"},
    {"lottery-rules-qxc", 7, "七星彩玩法介绍"},        {"lottery-rules-11x5", 204, "11选5玩法介绍"},
    {"lottery-rules-football", 121, "竞彩足球玩法介绍"}, {"lottery-rules-basketball", 131, "篮彩玩法介绍"},
    {"lottery-rules-single", 111, "北单玩法介绍"},     {"lottery-rules-pools", 101, "胜负彩玩法介绍"},
};

std::shared_ptr<YRKLTGameDescriptionViewController> rulesPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(walker.page());
}

// The game's page from the hall, then its bar's right button (the menu) and "玩法介绍".
bool openRules(YRKTourWalker& walker, int game) {
  auto hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(game);
  std::shared_ptr<YRKLotteryBaseViewController> page;
  // The hall can pass this cast too, so it is ruled out by identity; without that the wait could
  // end while the hall is still in front. `page` is filled by reference and is used after the
  // wait.
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<YRKLotteryBaseViewController>(walker.page());
        return page && page != hall && page->navigationItem().rightBarButtonItem() &&
               page->navigationItem().rightBarButtonItem()->customView();
      }))
    return false;
  walker.settle();
  // The bar's menu button: the item itself, or the last of its pair (filter, then menu).
  ui::ViewPtr menu = page->navigationItem().rightBarButtonItem()->customView();
  // A custom view that is no Button itself but has subviews is taken for the pair, and the last
  // one is tapped.
  if (!std::dynamic_pointer_cast<ui::Button>(menu) && !menu->subviews().empty()) menu = menu->subviews().back();
  if (!walker.tapView(*menu)) return false;
  walker.settle();
  if (!walker.tapText("玩法介绍")) return false;
  const bool loaded = walker.waitUntil(
      [&] {
        auto rules = rulesPage(walker);
        return rules && rules->webView() && !rules->webView()->isLoading() && rules->webView()->headlessEngine() &&
               !rules->webView()->headlessEngine()->html().empty();
      },
      15);
  return loaded && walker.settle();
}

std::string rulesMissing(YRKTourWalker& walker, const std::string& title) {
  std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTGameDescriptionViewController");
  if (!missing.empty()) return missing;
  auto page = rulesPage(walker);
  if (page->navigationBar()->title() != title) return "the bar reads " + page->navigationBar()->title();
  const std::string html = page->webView()->headlessEngine()->html();
  // The whole title tag is matched, so a page that merely mentions the game does not pass; the
  // message quotes at most 200 bytes of what came instead.
  if (html.find("<title>" + title + "</title>") == std::string::npos)
    return "the help file is not the game's: " + html.substr(0, 200);
  return {};
}

}  // namespace game_rules_tour_detail

void registerGameRulesTourSteps(YRKTour& tour) {
  namespace d = game_rules_tour_detail;
  int order = 1290;
  for (const d::Game& game : d::kGames) {
    // Copied into the lambdas because these locals end with each turn of the loop, before the
    // steps run.
    const int code = game.game;
    const std::string title = game.title;
    tour.add({game.step, order++, [code](YRKTourWalker& walker) { return d::openRules(walker, code); },
              [title](YRKTourWalker& walker) { return d::rulesMissing(walker, title); }});
  }
}

}  // namespace yrk

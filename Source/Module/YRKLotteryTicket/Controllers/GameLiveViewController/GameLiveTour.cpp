/*
 * Adds tour steps that walk through the live match page, the live-score hall and the fast bets
 * made from a match page, and check what they show. A step has two parts: an action that drives
 * the walker and returns false as soon as a tap or a wait fails, and a check that returns an empty
 * string when content or else a sentence naming what is missing. The two share no variables, so a
 * check finds its page again through walker.page(). Pages fill from server replies, so the actions
 * wait for the data before they tap or read, and settle after changes of the screen.
 */
#include "GameLiveTour.h"

#include "DigitalTicketTour.h"
#include "UIKit/NavigationController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTCompetitionLiveVC.h"
#include "YRKLTGameLiveHomeViewController.h"
#include "YRKLTIndexChangeVC.h"
#include "DigitalTicketTour.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTZcLotteryViews.h"
#include "YRKTour.h"

namespace yrk {

namespace GameLiveTour_detail {

// Null when the page on screen is of another class, so the callers use it both to wait for the
// match page and to get at it.
std::shared_ptr<YRKLTCompetitionLiveVC> live(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTCompetitionLiveVC>(walker.page());
}

// The football list from the buy hall, the first match's analysis row opened, then its detail.
bool openLive(YRKTourWalker& walker) {
  std::shared_ptr<YRKLTBuyHallViewController> hall = openBuyHall(walker);
  if (!hall) return false;
  hall->openGame(127);
  // Declared outside the predicate, which assigns it at each poll; after a successful wait it
  // holds the page found.
  std::shared_ptr<YRKLTSportsLotterySportsViewController> football;
  if (!walker.waitUntil([&] {
        football = std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(walker.page());
        // Both conditions are needed: an idle model may still be empty, and a filled one may be
        // about to be replaced by a request that is still out.
        return football && !football->model().requestOutstanding() && !football->model().currentDatas().empty();
      }))
    return false;
  walker.settle();
  // Expanding section 0, row 0 brings the first match's analysis row on screen for the tap below.
  // The reload makes the list take up the new state, and the settle lets it lay out before text is
  // searched.
  football->accordionView()->setDefaultExpand({0, 0});
  football->reloadData();
  walker.settle();
  // The analysis row's "详细赛事分析 >>", as a person taps it.
  if (!walker.tapText("详细赛事分析 >>") && !walker.tapText("详细赛事分析")) return false;
  std::shared_ptr<YRKLTCompetitionLiveVC> page;
  if (!walker.waitUntil([&] {
        page = live(walker);
        // Waits for the replies of tabs 1 and 0. The steps count on this: the first one reads tab
        // 1 straight away, and the trade step later expects tab 1's data without tapping that tab.
        return page && page->hasReply(1) && page->hasReply(0);
      }))
    return false;
  walker.settle();
  return true;
}

// The live-score hall as a person reaches it: the lottery, its tab "开奖公告", then "比分".
std::shared_ptr<YRKLTGameLiveHomeViewController> openHall(YRKTourWalker& walker) {
  std::shared_ptr<YRKLTBuyHallViewController> hall;
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return nullptr;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
        // Being the current page is not enough here; the wait also asks that the hall sits in a
        // navigation stack before the tour goes on to the next tab.
        return hall && hall->navigationController();
      }))
    return nullptr;
  walker.settle();
  // The order is fixed by short-circuiting: the text "比分" is looked for after the results page has
  // come up, since a tap made earlier would search the previous page.
  if (!walker.tapRootTab("开奖公告") ||
      !walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKLTLotteryResultViewController"); }) ||
      !walker.tapText("比分"))
    return nullptr;
  std::shared_ptr<YRKLTGameLiveHomeViewController> page;
  // The assignment inside the predicate is intended: it stores the page and tests it in one go.
  if (!walker.waitUntil([&] { return (page = std::dynamic_pointer_cast<YRKLTGameLiveHomeViewController>(walker.page())) != nullptr; }))
    return nullptr;
  // Controller, list and models are tested in this order because the first two may still be null
  // while the page is being set up.
  if (!walker.waitUntil([&] { return page->controller() && page->controller()->allList() &&
                                     !page->controller()->allList()->originalModels().empty(); }))
    return nullptr;
  walker.settle();
  return page;
}

// The buttons of the segment control are found by tag, kButtonTag plus the tab number, so tab 2 is
// the view tagged kButtonTag + 2. True means that the tab's reply is in, not that its rows are
// laid out; callers settle before they read views. A tab whose reply came earlier passes the wait
// at once.
bool tapTab(YRKTourWalker& walker, YRKLTCompetitionLiveVC& page, int tab) {
  auto button = page.segment()->viewWithTag(CustomSegmentControl::kButtonTag + tab);
  if (!button || !walker.tapView(*button)) return false;
  return walker.waitUntil([&] { return page.hasReply(tab); });
}

// The row view of the odds tab's first company, as it is on screen.
std::shared_ptr<YRKLTIndexCell> oddsRow(YRKLTCompetitionLiveVC& page) {
  // tables() is indexed by tab, so 2 is the odds tab, and the first company is row 2 of section 0.
  // The row view sits inside the cell's content view under tag 2910; a missing cell or a view of
  // another class gives null, which callers must test.
  auto cell = page.tables()[2]->cellForRowAtIndexPath({0, 2});
  return cell ? std::dynamic_pointer_cast<YRKLTIndexCell>(cell->contentView()->viewWithTag(2910)) : nullptr;
}

// The match page on tab `tab`, its reply in.
std::shared_ptr<YRKLTCompetitionLiveVC> liveOnTab(YRKTourWalker& walker, int tab) {
  if (!openLive(walker)) return nullptr;
  auto page = live(walker);
  // A tab that is already showing is not tapped again. openLive has waited for tabs 0 and 1 alone,
  // so for tab 2 or 4 it is the wait inside tapTab that makes sure of the data.
  if (!page || (page->shownTab() != tab && !tapTab(walker, *page, tab))) return nullptr;
  walker.settle();
  return page;
}

}  // namespace GameLiveTour_detail

// Every step here has its own name and number, and the entries do not stand in numeric order: 1207
// to 1209 come before 1203. The lambdas capture nothing, so they stay valid after this function
// returns.
void registerGameLiveTourSteps(YRKTour& tour) {
  namespace d = GameLiveTour_detail;
  tour.add({"lottery-match-live", 1200, [](YRKTourWalker& walker) { return d::openLive(walker); },
            [](YRKTourWalker& walker) -> std::string {
              // The class is checked first so that a wrong page is reported by name; the cast in
              // live() can then be used without a null test.
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTCompetitionLiveVC");
              if (!missing.empty()) return missing;
              auto page = d::live(walker);
              if (page->shownTab() != 1) return "the page opened on tab " + std::to_string(page->shownTab());
              // The arguments are tab, section and row: the first row of tab 1, whose first text
              // has to contain "赛".
              const auto row = page->rowTexts(1, 0, 0);
              if (row.empty() || row[0].find("赛") == std::string::npos) return "no record summary";
              return {};
            }});
  tour.add({"lottery-match-live-trade", 1201,
            [](YRKTourWalker& walker) {
              if (!d::openLive(walker)) return false;
              auto page = d::live(walker);
              // Tabs 0, 2 and 4 are visited to load their replies. Tab 3 comes last because the
              // curve handled below belongs to it and has to be the one on screen when the check
              // runs.
              if (!d::tapTab(walker, *page, 0) || !d::tapTab(walker, *page, 2) || !d::tapTab(walker, *page, 4)) return false;
              if (!d::tapTab(walker, *page, 3)) return false;
              walker.settle();
              auto curve = page->curveView();
              if (!curve) return false;
              // The curve is prepared before its rectangle is read, as the cursor position is
              // worked out from curveRect().
              curve->prepareDraw();
              // Puts the cursor at 60 percent of the plot's width and half its height: with x 10
              // and width 300 it stands at 10 + 180 = 190.
              curve->updateTipsAtPosition({curve->curveRect().x() + curve->curveRect().width() * 0.6, curve->curveRect().midY()});
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::live(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTCompetitionLiveVC");
              // Tabs 0 to 4 are tested in order, so the message names the lowest tab without data.
              for (int tab = 0; tab < 5; ++tab)
                if (!page->hasReply(tab)) return "tab " + std::to_string(tab) + " has no data";
              if (!page->curveView() || page->curveView()->curveCount() != 3) return "no trade curves";
              // One callout for each of the three curves at the cursor, so another count means the
              // cursor set by the action did not take.
              if (page->curveView()->callouts().size() != 3) return "the cursor shows no values";
              if (!page->breakevenView() || page->breakevenView()->breakevenLabels()[0]->text().empty())
                return "the breakeven tool computed nothing";
              return {};
            }});
  tour.add({"lottery-match-live-odds-history", 1202,
            [](YRKTourWalker& walker) {
              if (!d::openLive(walker)) return false;
              auto page = d::live(walker);
              if (!d::tapTab(walker, *page, 2)) return false;
              walker.settle();
              // The first company's payout button, as a person taps it.
              auto row = d::oddsRow(*page);
              // The row is tested before its button is used: oddsRow gives null when the company
              // row is not there.
              if (!row || !walker.tapView(*row->rightIndexBtn())) return false;
              return walker.waitUntil([&] {
                auto history = std::dynamic_pointer_cast<YRKLTIndexChangeVC>(walker.page());
                // The history page can be on screen before its records are, so the wait asks for
                // both.
                return history && !history->records().empty();
              });
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTIndexChangeVC");
              if (!missing.empty()) return missing;
              auto history = std::dynamic_pointer_cast<YRKLTIndexChangeVC>(walker.page());
              return history->records().empty() ? "no odds changes listed" : "";
            }});
  // The events, odds and statistics tabs with their row views.
  tour.add({"lottery-match-live-events", 1207, [](YRKTourWalker& walker) { return d::liveOnTab(walker, 0) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::live(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTCompetitionLiveVC");
              const auto head = page->rowTexts(0, 0, 0);
              if (head.empty()) return "the events section shows nothing";
              // Two openings are accepted: the "主队" heading of a list of events, or "暂无数据" for a
              // match that has none. Any other text is reported as it was found.
              if (head[0] != "主队" && head[0] != "暂无数据") return "the events section starts with " + head[0];
              // Section 1 holds the technical statistics, which are required even when the events
              // section says it has no data.
              const auto stats = page->rowTexts(0, 1, 0);
              if (stats.empty()) return "no technical statistics row";
              return {};
            }});
  tour.add({"lottery-match-live-odds", 1208, [](YRKTourWalker& walker) { return d::liveOnTab(walker, 2) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::live(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTCompetitionLiveVC");
              auto row = d::oddsRow(*page);
              if (!row) return "no odds company row";
              // The company name and the payout are tested together, then the first label of the
              // current odds, so the message tells which part of the row stayed empty.
              if (row->leftIndexlabel()->text().empty() || row->rightIndexBtn()->currentTitle().empty())
                return "the odds row has no company or payout";
              if (row->bottomIndexView()->labels()[0]->text().empty()) return "the odds row shows no current odds";
              return {};
            }});
  tour.add({"lottery-match-live-statistics", 1209, [](YRKTourWalker& walker) { return d::liveOnTab(walker, 4) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::live(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTCompetitionLiveVC");
              auto cell = page->tables()[4]->cellForRowAtIndexPath({0, 0});
              // The popularity row is looked up by tag 3110 inside the first cell of tab 4, in the
              // same way as oddsRow does for its tab.
              auto row = cell ? std::dynamic_pointer_cast<YRKLTBetPopularityCell>(cell->contentView()->viewWithTag(3110)) : nullptr;
              if (!row) return "no bet popularity row";
              // "竞彩足球" as the title is taken to mean that no data has reached the row, so the
              // check fails on it although the label is not empty.
              if (row->leftTitleLabel()->text() == "竞彩足球") return "the popularity row was not filled";
              return {};
            }});
  tour.add({"lottery-match-live-fast-bet", 1203,
            [](YRKTourWalker& walker) {
              if (!d::openLive(walker)) return false;
              auto page = d::live(walker);
              // The button may be absent, so it is tested before being dereferenced for the tap.
              if (!page->profileView()->fastBetBtn() || !walker.tapView(*page->profileView()->fastBetBtn())) return false;
              walker.settle();
              // The loss of the plain line, or of the handicap line where the match offers only that.
              page->setFastBetOption(page->fastBetView() && page->fastBetView()->optionViews()[2] ? 2 : 5, true);
              walker.settle();
              // Going back from the match page is part of what is tested: the check reads the
              // choice from the football list's own model, not from the live page.
              page->back();
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotterySportsViewController");
              if (!missing.empty()) return missing;
              auto football = std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(walker.page());
              // Entry (0, 0) is the same match that openLive expanded, so this has to change
              // together with the row chosen there.
              auto match = football->model().entityAt(0, 0);
              // A null item counts as not chosen, since a match may lack one of the two lines. The
              // lambda dereferences match without testing it, so it must not be called before the
              // !match test below.
              const auto chosen = [&](const YRKLTCathecticItemPtr& item) {
                return item && match->cathectic->containsCathecticItem(*item);
              };
              // Either loss will do, because the action picks option 2 or option 5 depending on
              // what the match offers.
              if (!match || !(chosen(match->lossOdds) || chosen(match->concedeLossOdds)))
                return "the fast bet's loss did not reach the football list";
              return {};
            }});
  tour.add({"lottery-live-hall", 1204, [](YRKTourWalker& walker) { return d::openHall(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTGameLiveHomeViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTGameLiveHomeViewController>(walker.page());
              // openHall has already waited for the models, so zero rows here means that the table
              // does not show what was loaded.
              if (page->tableView()->numberOfRowsInSection(0) == 0) return "no match listed";
              return {};
            }});
  tour.add({"lottery-live-hall-calendar", 1205,
            [](YRKTourWalker& walker) {
              auto page = d::openHall(walker);
              if (!page || !walker.tapText("已结束")) return false;
              // The day button is usable once it exists and has a title, which may come some time
              // after the tap on "已结束".
              if (!walker.waitUntil([&] { return page->dayButton() && !page->dayButton()->currentTitle().empty(); })) return false;
              walker.settle();
              if (!walker.tapView(*page->dayButton())) return false;
              walker.settle();
              return page->calendarShown();
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTGameLiveHomeViewController");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTGameLiveHomeViewController>(walker.page());
              // Tested again although the action returned the same condition, because the check
              // judges the screen as it stands when it runs.
              if (!page->calendarShown()) return "the day button opened no calendar";
              if (page->calendarView()->yearLabel()->text().empty()) return "the calendar shows no month";
              return {};
            }});
  // The pools issue on sale: the third match's analysis row opens its live page, whose fast bet
  // adds the draw; back on the pools page the match holds it.
  tour.add({"lottery-pools-match-live-fast-bet", 1206,
            [](YRKTourWalker& walker) {
              auto hall = openBuyHall(walker);
              if (!hall) return false;
              hall->openGame(101);
              std::shared_ptr<YRKLTZcLotteryCathecticViewController> pools;
              if (!walker.waitUntil([&] {
                    pools = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticViewController>(walker.page());
                    // The chain runs from the outer object to the inner one, each link tested
                    // before the next is used. The page must also have finished refreshing, so
                    // that a late reload does not disturb the rows tapped below.
                    return pools && pools->gameModel() && pools->gameModel()->gameEntity() &&
                           pools->gameModel()->gameEntity()->matchModels() && !pools->isRefreshing();
                  }))
                return false;
              walker.settle();
              // Clears earlier choices first, so that a draw found by the check can be put down to
              // the live page's fast bet.
              pools->onClear();
              auto row = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(pools->tableView()->cellForRowAtIndexPath({0, 2}));
              if (!row || !walker.tapView(*row->expandButton())) return false;
              walker.settle();
              // Once the match at row 2 is expanded, its analysis row is the one right below it,
              // row 3. It is selected by a direct call, not by a tap.
              pools->didSelectRowAtIndexPath(*pools->tableView(), {0, 3});
              std::shared_ptr<YRKLTCompetitionLiveVC> page;
              if (!walker.waitUntil([&] {
                    page = d::live(walker);
                    // Tab 1's reply is enough here, because this step does not read the other
                    // tabs.
                    return page && page->hasReply(1);
                  }))
                return false;
              walker.settle();
              if (!page->profileView()->fastBetBtn() || !walker.tapView(*page->profileView()->fastBetBtn())) return false;
              walker.settle();
              // Option 1 is the draw, and the check looks for the same number as view tag 1 on the
              // pools match.
              page->setFastBetOption(1, true);
              walker.settle();
              page->back();
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTZcLotteryCathecticViewController");
              if (!missing.empty()) return missing;
              auto pools = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticViewController>(walker.page());
              // Index 2 is the match whose row {0, 2} the action expanded; both have to name the
              // same match.
              const auto& match = pools->gameModel()->gameEntity()->matchModelAtIndex(2);
              if (!match->containsViewTag(1)) return "the live page's draw did not reach the pools match";
              return {};
            }});
}

}  // namespace yrk

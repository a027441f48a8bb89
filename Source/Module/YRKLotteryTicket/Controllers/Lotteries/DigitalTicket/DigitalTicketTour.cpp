#include "DigitalTicketTour.h"

#include "YRKLTBuyHallViewController.h"

#include "UIKit/NavigationController.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTWelfareAndFastPages.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace digital_ticket_tour_detail {

std::shared_ptr<YRKLTDigitalTicketBaseViewController> selection(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(walker.page());
}

// The lottery section from the left menu's "彩票", then the game's row of the buy hall, as a
// person taps it.
bool open(YRKTourWalker& walker, int game) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  std::shared_ptr<YRKLTBuyHallViewController> hall;
  if (!walker.waitUntil([&] {
        hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
        return hall && hall->buyHallObj();
      }))
    return false;
  hall->openGame(game);
  // Balls are tapped once the page has moved in and shows its issue.
  if (!walker.waitUntil([&] { return selection(walker) && !selection(walker)->gameName().empty(); })) return false;
  walker.settle();
  return true;
}

void tapBalls(YRKTourWalker& walker, int row, std::initializer_list<int> numbers) {
  auto page = selection(walker);
  if (!page) return;
  auto cell = page->ballCell(row);
  if (!cell) return;
  for (int n : numbers) {
    const gfx::Rect r = cell->ballRect(n - 1);
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

// Digit rows number their balls from 0.
void tapDigits(YRKTourWalker& walker, int row, const std::string& digits) {
  auto page = selection(walker);
  auto cell = page ? page->ballCell(row) : nullptr;
  if (!cell) return;
  for (char d : digits) {
    const gfx::Rect r = cell->ballRect(d - '0');
    walker.driver().tapAt(*cell, {r.midX(), r.midY()});
  }
}

std::string issueMissing(YRKTourWalker& walker, const char* cls, uint64_t notes) {
  auto page = selection(walker);
  std::string missing = YRKTourChecks::pageIs(walker.page(), cls);
  if (!missing.empty()) return missing;
  if (page->gameName().empty()) return "no current issue yet";
  if (page->lotteryTotal() != notes) return "the picks make " + std::to_string(page->lotteryTotal()) + " notes";
  return {};
}

// The draw history of rank three as its page opens it, checked as a person reads it: a hundred
// draws, the timeline leaving the first dot, running through the middle and ending at the last;
// then the newest draw's detail as the result list opens it, its share panel opened and closed
// and its bet button opening the rank three page again (closed once it showed). Answers what
// went wrong, empty when nothing did.
std::string walkHistoryAndDetail(YRKTourWalker& walker) {
  if (!open(walker, 5)) return "the rank three page did not open";
  selection(walker)->jumpToHistoryTrendWith(5, 204);
  std::shared_ptr<YRKLTDigitalTicketHistoricalTendencyVC> history;
  if (!walker.waitUntil([&] {
        history = std::dynamic_pointer_cast<YRKLTDigitalTicketHistoricalTendencyVC>(walker.page());
        return history && history->drawCount() == 100;
      }))
    return "the history page shows no hundred draws";
  walker.settle();
  auto& table = *history->historicalTendencyTableView();
  const std::pair<int64_t, int> nodes[] = {{0, 0}, {50, 1}, {99, 2}};
  for (auto [row, kind] : nodes) {
    auto cell = history->cellForRowAtIndexPath(table, ui::IndexPath{0, row});
    auto node = std::dynamic_pointer_cast<YRKLTHistoryCircleView>(
        cell->contentView()->viewWithTag(YRKLTDigitalTicketHistoricalTendencyVC::kNodeTag));
    if (!node || node->type() != kind) return "history row " + std::to_string(row) + " has the wrong node";
  }
  auto first = history->cellForRowAtIndexPath(table, ui::IndexPath{0, 0});
  auto issueLabel = std::dynamic_pointer_cast<ui::Label>(
      first->contentView()->viewWithTag(YRKLTDigitalTicketHistoricalTendencyVC::kIssueTag));
  std::string issue = issueLabel ? issueLabel->text() : "";
  if (issue.size() > 3) issue.resize(issue.size() - 3);  // without "期"
  if (!walker.tapIdentifier("lottery-history-back")) return "the history page did not close";
  walker.settle();
  if (!walker.tapText("取消")) return "the rank three page did not close";
  walker.settle();

  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return "no lottery navigation";
  auto detail = CMViewController::create<YRKLTTimesDetailViewController>();
  detail->setCurrentGameTypeIdWithLotteryNameWithGameId(5, "排列3", issue);
  nav->pushViewController(detail, true);
  if (!walker.waitUntil([&] { return detail->detail() != nullptr; })) return "the draw detail did not come";
  walker.settle();
  if (!walker.tapIdentifier("lottery-detail-share") || !detail->shareView() || detail->shareView()->isHidden())
    return "the share panel did not open";
  detail->shareView()->buttonTapped(YRKShareView::kCancel);
  walker.settle();
  if (!detail->shareView()->isHidden()) return "the share panel did not close";
  if (!walker.tapIdentifier("lottery-detail-bet")) return "no bet button";
  if (!walker.waitUntil([&] { return selection(walker) != nullptr; })) return "bet again opened no selection page";
  walker.settle();
  const std::string again = YRKTourChecks::pageIs(walker.page(), "YRKLTRankThreeViewController");
  if (!again.empty()) return "bet again opened " + again;
  if (!walker.tapText("取消")) return "the rank three page did not close";
  walker.settle();
  return {};
}

}  // namespace digital_ticket_tour_detail

void registerDigitalTicketTourSteps(YRKTour& tour) {
  namespace d = digital_ticket_tour_detail;
  tour.add({"lottery-ssq", 1010,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 2)) return false;
              d::tapBalls(walker, 0, {3, 7, 12, 19, 25, 31, 33});
              d::tapBalls(walker, 1, {8, 16});
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTDoubleColorBallViewConTroller", 14); }});
  tour.add({"lottery-rank-three", 1140,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 5)) return false;
              d::tapDigits(walker, 0, "12");
              d::tapDigits(walker, 1, "3");
              d::tapDigits(walker, 2, "45");
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTRankThreeViewController", 4); }});
  auto trouble = std::make_shared<std::string>();
  tour.add({"lottery-history", 1141,
            [trouble](YRKTourWalker& walker) {
              *trouble = d::walkHistoryAndDetail(walker);
              return true;
            },
            [trouble](YRKTourWalker& walker) -> std::string {
              if (!trouble->empty()) return *trouble;
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTTimesDetailViewController");
              if (!missing.empty()) return missing;
              auto detail = std::static_pointer_cast<YRKLTTimesDetailViewController>(walker.page());
              if (!detail->detail()) return "no draw detail";
              return YRKTourChecks::showsFigures(detail->timesDetailTableView(), 6, "the prize grid");
            }});
  tour.add({"lottery-3d", 1160,
            [](YRKTourWalker& walker) {
              if (!d::open(walker, 1)) return false;
              d::tapDigits(walker, 0, "12");
              d::tapDigits(walker, 1, "3");
              d::tapDigits(walker, 2, "45");
              return true;
            },
            [](YRKTourWalker& walker) { return d::issueMissing(walker, "YRKLTWelFareTickets3DViewController", 4); }});
  // 11-select-5: every play of the menu in turn, then seven numbers of any-five; the issue poll
  // runs exactly while an issue is on sale (its countdown running).
  auto plays = std::make_shared<std::string>();
  tour.add({"lottery-11x5", 1161,
            [plays](YRKTourWalker& walker) {
              if (!d::open(walker, 204)) return false;
              auto page = d::selection(walker);
              plays->clear();
              for (int i = 0; i < 12; ++i) {
                page->titleMenuClick(i);
                walker.settle();
                *plays += page->buyTypeDataValue().buyTypeStr + " ";
              }
              page->titleMenuClick(3);
              walker.settle();
              d::tapBalls(walker, 0, {1, 3, 5, 7, 9, 10, 11});
              return true;
            },
            [plays](YRKTourWalker& walker) -> std::string {
              std::string missing = d::issueMissing(walker, "YRKLTElevnSelectFiveViewController", 21);
              if (!missing.empty()) return missing;
              if (*plays != "任选二 任选三 任选四 任选五 任选六 任选七 任选八 前一 前二直选 前三直选 前二组选 前三组选 ")
                return "the plays were " + *plays;
              auto page = std::static_pointer_cast<YRKLTElevnSelectFiveViewController>(d::selection(walker));
              if (page->pollRunning() != page->countdownRunning()) return "the issue poll runs while nothing is on sale";
              return {};
            }});
}

}  // namespace yrk

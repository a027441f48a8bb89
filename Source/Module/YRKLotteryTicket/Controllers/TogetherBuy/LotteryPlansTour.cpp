// The plan page's tour steps: the newest record's plan with its lines drawn, its numbers bet
// again on the game's confirmation page, and a sports plan's tickets on the ticket sample page.
#include "LotteryAccountPages.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "YRKLTHMViewController.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTSolutionBaseInfoCell.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace LotteryPlansTour_detail {

std::shared_ptr<YRKLTSolutionDetailViewController> planPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTSolutionDetailViewController>(walker.page());
}

// The plan's content once its detail is in: the lines' texts.
std::vector<std::string> contentOf(YRKLTSolutionDetailViewController& page) { return page.rowTexts(3); }

// The newest record's plan (the basketball ticket the tour paid), its tickets' button tapped once
// the tickets are printed: the ticket sample page.
bool openTickets(YRKTourWalker& walker) {
  if (!openNewestLotteryRecord(walker)) return false;
  auto page = planPage(walker);
  if (!page || !walker.waitUntil([&] {
        auto cell = page->baseInfoCell();
        return page->curData() && cell && cell->lotteryStateButton()->isEnabled();
      }, 10))
    return false;
  if (!walker.tapView(*page->baseInfoCell()->lotteryStateButton())) return false;
  walker.settle();
  return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTLotteryStyleVC").empty(); }, 5);
}

}  // namespace LotteryPlansTour_detail

namespace LPT = LotteryPlansTour_detail;

void registerLotteryPlanTourSteps(YRKTour& tour) {
  // The double colour ball the tour paid: its 14 notes drawn as balls with the summary.
  tour.add({"lottery-plan-lines", 1129, openNewestLotteryRecord,
            [](YRKTourWalker& walker) -> std::string {
              auto page = LPT::planPage(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTSolutionDetailViewController");
              if (!walker.waitUntil([&] { return page->curData() != nullptr; }, 10)) return "the plan's detail did not come";
              for (const auto& text : LPT::contentOf(*page))
                if (text.find("注 ") != std::string::npos && text.find("元") != std::string::npos) return {};
              return "the plan shows no bet line";
            }});
  // "继续投注本次号码": the plan's lines on the double colour ball's confirmation page.
  tour.add({"lottery-plan-rebet", 1130,
            [](YRKTourWalker& walker) {
              if (!openNewestLotteryRecord(walker)) return false;
              auto page = LPT::planPage(walker);
              if (!page || !walker.waitUntil([&] { return page->curData() && !page->reSelectButton()->isHidden(); }, 10))
                return false;
              if (!walker.tapText("继续投注本次号码")) return false;
              walker.settle();
              return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTDoubleColorBallIssueVC").empty(); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTDoubleColorBallIssueVC");
            }});
  // "已出票" on the basketball ticket's plan: its printed ticket, "2串1" with its two matches.
  tour.add({"lottery-plan-tickets", 1210, LPT::openTickets, [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTLotteryStyleVC");
              if (!missing.empty()) return missing;
              auto page = std::dynamic_pointer_cast<YRKLTLotteryStyleVC>(walker.page());
              if (!walker.waitUntil([&] { return !page->infoArray().empty(); }, 10)) return "no ticket came";
              const auto row = page->rowAt(0);
              if (row.value.find("2串1") == std::string::npos || row.info.find("*\n") == std::string::npos)
                return "the ticket reads " + row.info + " / " + row.value;
              return {};
            }});
}

}  // namespace yrk

// The star plans' tour steps: the buy hall's "明星方案", then "更多明星" and a team's record; and
// the red list's past weeks.
#include "YRKLTRedListPages.h"
#include "YRKLTStarProjectViewController.h"
#include "YRKLTScreenShare.h"
#include "YRKLTSportsLotteryStarViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace YRKLTStarTour_detail {

// Gives null when the walker stands on a page of another class. The cast also accepts subclasses,
// so asking for YRKLTStarProjectViewController succeeds on YRKLTAllStarProjectionsViewController
// too.
template <class T>
std::shared_ptr<T> pageOf(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<T>(walker.page());
}

// The lottery section from the left menu of the stock section's first tab, then the hall's bar.
bool openStarPlans(YRKTourWalker& walker) {
  // Each tap depends on the screen the one before it opened, so the chain stops at the first that
  // fails.
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  if (!walker.tapText("明星方案", 10)) return false;
  // The page is looked up afresh on each try, as it may not be there yet. Counting replies rather
  // than teams lets an empty reply end the wait too; starPlansMissing then names what is absent.
  if (!walker.waitUntil([&] {
        auto page = pageOf<YRKLTStarProjectViewController>(walker);
        return page && page->listReplies() > 0;
      }))
    return false;
  // The first visit shows the follow hint over the window; a tap on it takes it away.
  auto page = pageOf<YRKLTStarProjectViewController>(walker);
  // The overlay shows once per installation, so on later visits there is none to tap. The
  // superview test also passes over one that exists but is not in the window.
  if (auto overlay = page->overlayView(); overlay && overlay->superview()) {
    if (!walker.tapView(*overlay)) return false;
    walker.settle();
  }
  return true;
}

// An empty text means nothing is missing; otherwise the first failing test gives the message.
std::string starPlansMissing(YRKTourWalker& walker) {
  auto page = pageOf<YRKLTStarProjectViewController>(walker);
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTStarProjectViewController");
  if (page->teamProjectArray().empty()) return "the star plans: no star team from the lottery server";
  if (page->projectsArray().empty()) return "the star plans: no organiser's plan";
  // The rows are filled on the main queue after the reply is counted, so the button is waited for.
  // Its text names a multiple, which belongs to a published plan; a pre-sale plan is bought by
  // amount.
  if (!walker.waitUntil([] { return ui::test::find(ui::test::Query::withText("抢购5倍")) != nullptr; }, 5))
    return "the star team's plan shows no buy buttons";
  return {};
}

// The joint-purchase hall's "红人榜", its menu's "历史战绩": the last of the weeks before this one.
bool openPastWeeks(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  walker.settle();
  if (!walker.tapRootTab("合买跟单")) return false;
  // pageIs answers with an empty text when the page is of the named class, hence the empty() test.
  if (!walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTTogetherToBuyViewController").empty(); }))
    return false;
  if (!walker.tapText("红人榜")) return false;
  if (!walker.waitUntil([&] {
        auto list = pageOf<YRKLTRedListViewController>(walker);
        return list && list->repliesApplied() > 0;
      }))
    return false;
  // The wait above has just found this page, so the cast result is used without a null test.
  pageOf<YRKLTRedListViewController>(walker)->moreFuctionClick();
  walker.settle();
  if (!walker.tapText("历史战绩")) return false;
  // A reply alone is not enough: with an empty list the wait goes on and the step fails here,
  // before pastWeeksMissing is of use.
  return walker.waitUntil([&] {
    auto history = pageOf<YRKLTRedListHistoryViewController>(walker);
    return history && history->repliesApplied() > 0 && !history->redListArray().empty();
  });
}

std::string pastWeeksMissing(YRKTourWalker& walker) {
  auto history = pageOf<YRKLTRedListHistoryViewController>(walker);
  if (!history) return YRKTourChecks::pageIs(walker.page(), "YRKLTRedListHistoryViewController");
  // The empty test must come first, since back() on an empty vector is undefined. With titles A,
  // B, C the page has to be titled C.
  if (history->titleMutableArray().empty() || history->title() != history->titleMutableArray().back())
    return "the past weeks do not start at the last week";
  return YRKTourChecks::showsFigures(walker.page()->view(), 10, "past week figures");
}

}  // namespace YRKLTStarTour_detail

void registerLotteryStarTourSteps(YRKTour& tour) {
  namespace d = YRKLTStarTour_detail;
  tour.add({"lottery-star-plans", 1200, d::openStarPlans, d::starPlansMissing});
  tour.add({"lottery-red-lists-past", 1135, d::openPastWeeks, d::pastWeeksMissing});
  tour.add({"lottery-star-plans-all", 1201,
            [](YRKTourWalker& walker) {
              if (!d::openStarPlans(walker) || !walker.tapText("更多明星")) return false;
              // The subclass has to be named here. The star plans page left behind already has a
              // reply counted, so a wait on the base class could end before the new page opens.
              return walker.waitUntil([&] {
                auto page = d::pageOf<YRKLTAllStarProjectionsViewController>(walker);
                return page && page->listReplies() > 0;
              });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::pageOf<YRKLTAllStarProjectionsViewController>(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTAllStarProjectionsViewController");
              // Two teams fail, three pass.
              if (page->teamProjectArray().size() < 3) return "all star plans: fewer than three teams";
              return {};
            }});
  tour.add({"lottery-star-plans-share", 1202,
            [](YRKTourWalker& walker) {
              if (!d::openStarPlans(walker) || !walker.tapText("更多明星")) return false;
              // Only the page is awaited, not its list, as the check looks at the share panel
              // alone.
              if (!walker.waitUntil([&] { return d::pageOf<YRKLTAllStarProjectionsViewController>(walker) != nullptr; }))
                return false;
              return walker.tapText("分享");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::pageOf<YRKLTAllStarProjectionsViewController>(walker);
              if (!page || !page->share() || !page->share()->isShown()) return "the share panel is not shown";
              return {};
            }});
  tour.add({"lottery-star-plan-bet", 1204,
            [](YRKTourWalker& walker) {
              if (!d::openStarPlans(walker)) return false;
              // openStarPlans returns once a reply is counted, while the rows change later on the
              // main queue; settling gives them time to appear before the tap.
              walker.settle();
              if (!walker.tapIdentifier("star-plan-area")) return false;
              return walker.waitUntil([&] {
                auto bet = d::pageOf<YRKLTSportsLotteryStarViewController>(walker);
                return bet && !bet->detailItems().empty();
              });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::pageOf<YRKLTSportsLotteryStarViewController>(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTSportsLotteryStarViewController");
              if (page->selectedGames().empty()) return "the star plan bet page: no match";
              if (page->actualCost()->text().empty()) return "the star plan bet page shows no amount";
              return {};
            }});
  tour.add({"lottery-star-history", 1203,
            [](YRKTourWalker& walker) {
              if (!d::openStarPlans(walker)) return false;
              walker.settle();
              // The tap goes by one team's name, so the step fails when the list shows only other
              // teams.
              if (!walker.tapText("澄彩足球专家团")) return false;
              return walker.waitUntil([&] {
                auto history = d::pageOf<YRKLTStarHistoryRecordsViewController>(walker);
                return history && history->recordCount() > 0;
              });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::pageOf<YRKLTStarHistoryRecordsViewController>(walker);
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTStarHistoryRecordsViewController");
              if (!page->projectItem()) return "the star team's record: no team";
              // Only lines on screen count. Two records satisfy the wait above, which needs just
              // one, yet fail here.
              if (page->table()->visibleCells().size() < 3) return "the star team's record shows fewer than three lines";
              return {};
            }});
}

}  // namespace yrk

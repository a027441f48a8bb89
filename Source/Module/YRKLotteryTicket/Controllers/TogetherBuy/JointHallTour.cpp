/*
 * Walks the app to the joint-purchase hall and the pages around it, then checks what they show.
 * Each step pairs an open function, which gives up with false as soon as a tap or a wait fails,
 * with a shown function, whose empty string means a pass and whose text says what was wrong. Apart
 * from openHall itself, the open functions begin with openHall, directly or through openRow, so a
 * step does not lean on where the one before it ended. The pairs are handed to the tour at the
 * end.
 */
#include "JointHallTour.h"

#include "CMViewController.h"
#include "DLUserManagement.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TableView.h"
#include "UIKit/UITest.h"
#include "YRKLTSolutionAgentViewController.h"
#include "YRKLTSharedState.h"
#include "YRKLTTogetherToBuyViewController.h"
#include "YRKTour.h"

namespace yrk {

namespace JointHallTour_detail {

// Null when another page is on top, so callers use it both to see that the hall has come and that
// it has been left.
std::shared_ptr<YRKLTTogetherToBuyViewController> hall(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTTogetherToBuyViewController>(walker.page());
}

// The lottery section from the left menu, then "合买跟单" on the whole list.
bool openHall(YRKTourWalker& walker) {
  // Set before the tabs are tapped, so a game picked earlier is already cleared in the shared
  // state when the hall comes up.
  YRKLTDataCenter::sharedInstance().setGameIdInBuy(0);
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  walker.settle();
  if (!walker.tapRootTab("合买跟单")) return false;
  if (!walker.waitUntil([&] { return hall(walker) != nullptr; })) return false;
  auto page = hall(walker);
  // The tab page stays for the run: a filter left by an earlier walk goes back to all games.
  if (page->gameTypeId() != 0) {
    page->setGameTypeId(0);
    page->doReq208Home();
  }
  // The hall is looked up again on each poll, and the null test must stay first because the later
  // terms read through it. The id is checked as well as the list, since a list alone could belong
  // to a filter.
  return walker.waitUntil([&] { return hall(walker) && !hall(walker)->buyFollowArray().empty() && hall(walker)->gameTypeId() == 0; });
}

std::string hallShown(YRKTourWalker& walker) {
  // The page name is checked before hall() is read through, as the cast gives null on another
  // page.
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTTogetherToBuyViewController"); !wrong.empty()) return wrong;
  auto page = hall(walker);
  if (page->buyFollowArray().size() < 5) return "the hall lists fewer than five plans";
  return YRKTourChecks::showsRows(page->view(), 4, "plan rows");
}

bool openFilter(YRKTourWalker& walker) {
  if (!openHall(walker) || !walker.tapText("筛选")) return false;
  walker.settle();
  if (!walker.tapText("竞彩篮球")) return false;
  walker.settle();
  // The id alone does not prove that the new list has come. With 130 set but football plans still
  // listed, the first plan's name does not match and the wait goes on.
  return walker.waitUntil([&] {
    auto page = hall(walker);
    return page && page->gameTypeId() == 130 && !page->buyFollowArray().empty() &&
           page->buyFollowArray().front()->gameTypeName == "竞彩篮球";
  });
}

std::string filterShown(YRKTourWalker& walker) {
  auto page = hall(walker);
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTTogetherToBuyViewController");
  // openFilter looked at the first plan only; here the whole list is gone through, and one plan of
  // another game fails the step.
  for (const auto& plan : page->buyFollowArray())
    if (plan->gameTypeName != "竞彩篮球") return "a plan of " + plan->gameTypeName + " under 竞彩篮球";
  if (page->sortBar()->curSelectIndex() != 0) return "the sort bar does not show the column asked";
  return {};
}

bool openRow(YRKTourWalker& walker) {
  if (!openHall(walker)) return false;
  auto page = hall(walker);
  auto cell = page->cellAt(0);
  if (!cell) return false;
  // The button's action is called on the cell directly, without a tap on the screen. The open flag
  // of row 0 then tells when the panel has opened.
  cell->buttonAction(YRKLTBuyFollowCell::kLeftTag);
  walker.settle();
  return walker.waitUntil([&] { return !page->openFlagArray().empty() && page->openFlagArray()[0]; });
}

std::string rowShown(YRKTourWalker& walker) {
  auto page = hall(walker);
  if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTTogetherToBuyViewController");
  // The flag is the page's own record of an open row; the search for "付款" below proves that the
  // panel is also drawn.
  if (page->openFlagArray().empty() || !page->openFlagArray()[0]) return "the first row is closed";
  if (!ui::test::find(ui::test::Query::withText("付款"))) return "the buy panel shows no 付款";
  return {};
}

// The payment's word that the order was paid (the road without the payment page).
bool paidAtOnce(YRKTourWalker& walker) {
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(walker.find("AlertPanelView", false));
  return panel && panel->message() == "付款后请进行订单确认";
}

bool buyShares(YRKTourWalker& walker) {
  if (!openRow(walker)) return false;
  auto page = hall(walker);
  // The cell is asked for again after openRow, not carried over, so the buttons belong to the row
  // as it is now, with its panel open.
  auto cell = page->cellAt(0);
  if (!cell) return false;
  cell->buttonAction(YRKLTBuyFollowCell::kAllTag);
  cell->buttonAction(YRKLTBuyFollowCell::kPayTag);
  walker.settle();
  // Two endings count: another page has replaced the hall, or the paid alert is up while the hall
  // is still there.
  return walker.waitUntil([&] { return !hall(walker) || paidAtOnce(walker); });
}

// Paying needs a login: a walk without one reaches the login page, as a person would. A user whose
// password was accepted earlier in the run pays at once, without the payment page.
std::string buyShown(YRKTourWalker& walker) {
  // The alert is accepted only for a logged-in user. Otherwise the page on top decides: payment
  // with a login, the login page without one.
  if (DLUserManagement::sharedPointer()->isLogin() && paidAtOnce(walker)) return {};
  return YRKTourChecks::pageIs(walker.page(), DLUserManagement::sharedPointer()->isLogin() ? "YRKLTPaymentViewController"
                                                                                          : "YRKNewLoginViewController");
}

// The sports plan detail: no page opens it, so the walk pushes it for the hall's first football
// plan.
bool openSportsDetail(YRKTourWalker& walker) {
  if (!openHall(walker)) return false;
  auto page = hall(walker);
  // Plans of other games are skipped and the first football plan ends the loop, whatever its wait
  // returns. A hall without one fails the step.
  for (const auto& plan : page->buyFollowArray()) {
    if (plan->gameTypeName != "竞彩足球") continue;
    auto detail = CMViewController::create<YRKLTSolutionAgentViewController>();
    // The arguments go in before the push, so the page knows its plan by the time it is shown.
    detail->applyJumpArguments(fnd::Value::dictionary(
        {{"gameTypeId", plan->gameTypeId}, {"gameTypeName", plan->gameTypeName}, {"projectId", plan->projectId}}));
    page->navigationController()->pushViewController(detail, true);
    walker.settle();
    return walker.waitUntil([&] { return detail->curData() != nullptr; });
  }
  return false;
}

std::string sportsDetailShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTSolutionAgentViewController"); !wrong.empty()) return wrong;
  if (!ui::test::find(ui::test::Query::withText("竞彩足球投注"))) return "no 竞彩足球投注 at the foot";
  return {};
}

// The hall's "红人榜": this week's red list, its ten rows of figures from the server.
bool openRedList(YRKTourWalker& walker) {
  if (!openHall(walker) || !walker.tapText("红人榜")) return false;
  walker.settle();
  // The page check comes first, so the figures are read only from the red list's own view.
  return walker.waitUntil([&] {
    return YRKTourChecks::pageIs(walker.page(), "YRKLTRedListViewController").empty() &&
           YRKTourChecks::showsFigures(walker.page()->view(), 10, "red list figures").empty();
  });
}

std::string redListShown(YRKTourWalker& walker) {
  // The same two checks as in the wait, but here the text of the failing one is passed on as the
  // reason.
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTRedListViewController"); !wrong.empty()) return wrong;
  return YRKTourChecks::showsFigures(walker.page()->view(), 10, "red list figures");
}

// The hall's "搜索": the name of the first plan's organiser typed in, and the search button.
bool openSearch(YRKTourWalker& walker) {
  if (!openHall(walker)) return false;
  // A copy of the list, so the first plan is still at hand once the search page covers the hall.
  const auto plans = hall(walker)->buyFollowArray();
  if (plans.empty() || !walker.tapText("搜索")) return false;
  // Filled inside the wait below and kept for the typing and the final wait.
  std::shared_ptr<YRKLTBuyFollowSearchViewController> search;
  if (!walker.waitUntil([&] {
        search = std::dynamic_pointer_cast<YRKLTBuyFollowSearchViewController>(walker.page());
        return search != nullptr;
      }))
    return false;
  walker.settle();
  const std::string name = plans.front()->lotteryUserName;
  if (!walker.driver().typeText(*search->contentTF(), name) || !walker.tapView(*search->searchBtn())) return false;
  return walker.waitUntil([&] { return !search->buyFollowArray().empty(); });
}

std::string searchShown(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTBuyFollowSearchViewController"); !wrong.empty()) return wrong;
  auto search = std::dynamic_pointer_cast<YRKLTBuyFollowSearchViewController>(walker.page());
  // A match anywhere in the name is enough: for "ab" typed, an organiser "xaby" passes. An empty
  // result skips the loop and is left to the row check after it.
  for (const auto& plan : search->buyFollowArray())
    if (plan->lotteryUserName.find(search->contentText()) == std::string::npos)
      return "a plan of " + plan->lotteryUserName + " found for " + search->contentText();
  return YRKTourChecks::showsRows(search->view(), 1, "found plan rows");
}

}  // namespace JointHallTour_detail

void registerJointHallTourSteps(YRKTour& tour) {
  namespace d = JointHallTour_detail;
  // Each entry's open and shown functions belong together: the second judges the page on which the
  // first ends.
  tour.add({"lottery-joint-hall", 1129, d::openHall, d::hallShown});
  tour.add({"lottery-joint-hall-filter", 1130, d::openFilter, d::filterShown});
  tour.add({"lottery-joint-hall-row", 1131, d::openRow, d::rowShown});
  tour.add({"lottery-joint-hall-buy", 1132, d::buyShares, d::buyShown});
  tour.add({"lottery-sports-plan-detail", 1133, d::openSportsDetail, d::sportsDetailShown});
  tour.add({"lottery-red-lists", 1134, d::openRedList, d::redListShown});
  tour.add({"lottery-plan-search", 1136, d::openSearch, d::searchShown});
}

}  // namespace yrk

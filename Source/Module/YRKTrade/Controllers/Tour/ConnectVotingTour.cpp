// The tour's steps of the southbound connect, the new shares and the voting.
//
// The connect: the common menu offers "港股通" to the affiliated broker only, whose login opens its
// own menu, so these steps log in with its demonstration account 990001 (its connect account
// H990001017) and open the connect menu from that menu's "港股通" (function 31600):
//   trade-connect-menu      the connect menu;
//   trade-connect-buy       "委托买入", 00100 typed (the fifth character loads it), "增强限价", the
//                           price by its band, a hand, the renminbi estimate, the confirmation and
//                           the first risk alert;
//   trade-connect-cancel    the two risk alerts confirmed (the contract number), then "委托撤单"
//                           with the order resting;
//   trade-connect-assets    "资金股份": the capital over the holdings;
//   trade-connect-history   "历史委托": the orders of the last 30 days under the date bar.
// The new shares, from the affiliated broker's menu row "新股申购" (990001):
//   trade-new-stock         the container titled with the row: the quota, the issues and one
//                           picked;
//   trade-new-stock-winnings  its "中签查询" tab tapped;
// The voting, logged in with 880001 of the loopback broker:
//   trade-vote-meetings     "网络投票" (the menu's own dispatch of the entry: a named login's grid
//                           leaves the button out): the meetings;
//   trade-vote-motions      "进入投票": the ordinary motions with a row open;
//   trade-vote-cumulative   the election tab with votes typed and their confirmation.
// Each step logs out and forgets the trade store once it has shown its page.

#include "ConnectVotingTour.h"

#include "HKStockConnectPages.h"
#include "TradeTourSupport.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "VotingPages.h"
#include "WTHKStockEntrustController.h"
#include "WTMenuBases.h"
#include "WTNewStockPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className);
bool chooseMenuEntry(YRKTourWalker& walker, const std::string& title);
bool pageIsKind(YRKTourWalker& walker, const char* className);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace cash_box_tour_detail {
// From CashBoxTour.cpp: the affiliated broker's menu, then its row of function `id`.
bool openAffiliatedRow(YRKTourWalker& walker, int64_t id, const std::string& title);
}  // namespace cash_box_tour_detail

namespace connect_voting_tour_detail {

namespace ttd = trade_tour_detail;

constexpr int64_t kConnectMenuFunction = 31600;

using ttd::waitForAlert;

// The affiliated broker logged in, its menu's "港股通": the connect menu.
bool openConnectMenu(YRKTourWalker& walker) {
  if (!cash_box_tour_detail::openAffiliatedRow(walker, kConnectMenuFunction, "港股通")) return false;
  return walker.waitUntil([&] { return ttd::pageIsKind(walker, "HKStockMenu"); }, 10) && walker.settle();
}

// The connect menu's row `row`: the page of `className`.
bool openConnect(YRKTourWalker& walker, const std::string& row, const char* className) {
  if (!openConnectMenu(walker) || !walker.tapText(row)) return false;
  return walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf(className); }, 10);
}

// The buy page with 00100 loaded and a hand typed.
std::shared_ptr<WTHKStockEntrustController> quotedBuy(YRKTourWalker& walker) {
  if (!openConnect(walker, "委托买入", "WTHKStockEntrustController")) return nullptr;
  auto page = std::dynamic_pointer_cast<WTHKStockEntrustController>(walker.page());
  if (!page || !ttd::typeInto(walker, "HKStockEntrustCode", "00100")) return nullptr;
  if (!walker.waitUntil([&] { return !page->availableAmountField()->text().empty() && ttd::noProgressShows(); }, 20))
    return nullptr;
  return ttd::typeInto(walker, "HKStockEntrustAmount", "100") ? page : nullptr;
}

// The first risk alert of a buy of a hand.
bool firstRiskAlert(YRKTourWalker& walker) {
  auto page = quotedBuy(walker);
  if (!page || !walker.tapIdentifier("HKStockEntrustSubmit")) return false;
  auto confirm = waitForAlert(walker, "提示信息", "股东账号", 5);
  return confirm && walker.tapTextIn(*confirm, "确定") && waitForAlert(walker, "提示", "汇率");
}

// The common menu's "网络投票": the meetings once listed.
std::shared_ptr<VoteByPhoneController> meetings(YRKTourWalker& walker) {
  if (!ttd::chooseMenuEntry(walker, "网络投票") ||
      !walker.waitUntil([&] { return ttd::pageIsKind(walker, "VoteByPhoneController"); }, 10))
    return nullptr;
  auto list = std::dynamic_pointer_cast<VoteByPhoneController>(walker.page());
  if (!list || !walker.waitUntil([&] { return list->voteInfoArray().count() > 0 && ttd::noProgressShows(); }, 20))
    return nullptr;
  return list;
}

std::shared_ptr<VoteDecideController> motions(YRKTourWalker& walker) {
  if (!meetings(walker) || !walker.tapIdentifier("VoteEnter0")) return nullptr;
  std::shared_ptr<VoteDecideController> page;
  walker.waitUntil(
      [&] {
        page = std::dynamic_pointer_cast<VoteDecideController>(walker.page());
        return page && page->voteTable()->voteNoAddArray().count() > 0 && ttd::noProgressShows();
      },
      20);
  return page;
}

std::string isOnTop(YRKTourWalker& walker, const char* className, const std::string& title) {
  auto page = walker.page();
  if (!page || !page->isKindOf(className)) return std::string(className) + " is not on top";
  if (!title.empty() && page->title() != title) return "the page is titled " + page->title();
  return ttd::showsThenForgets(walker, className);
}

}  // namespace connect_voting_tour_detail

void registerConnectVotingTourSteps(YRKTour& tour) {
  namespace d = connect_voting_tour_detail;
  tour.add({"trade-connect-menu", 800, d::openConnectMenu,
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "HKStockMenu", "港股通"); }});
  tour.add({"trade-connect-buy", 801, [](YRKTourWalker& walker) { return d::firstRiskAlert(walker); },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::ttd::alertPanel(walker);
              if (!panel || panel->title() != "提示") return "no risk alert shows";
              auto page = std::dynamic_pointer_cast<WTHKStockEntrustController>(walker.page());
              if (!page || page->keptOrder() == std::nullopt) return "the risk alert keeps no order";
              return d::isOnTop(walker, "WTHKStockEntrustController", "委托买入");
            }});
  tour.add({"trade-connect-cancel", 802,
            [](YRKTourWalker& walker) {
              if (!d::firstRiskAlert(walker)) return false;
              for (int round = 0; round < 2; ++round) {
                auto risk = d::waitForAlert(walker, "提示", "", 10);
                if (!risk || !walker.tapTextIn(*risk, "确定")) return false;
                walker.waitUntil([&] { return d::ttd::alertPanel(walker) != risk; }, 5);
              }
              auto done = d::waitForAlert(walker, "详细信息", "委托编号");
              if (!done || !walker.tapTextIn(*done, "确定")) return false;
              walker.waitUntil(d::ttd::noProgressShows, 10);
              // Back on the connect menu (the closed answer leaves the order page).
              if (!walker.waitUntil([&] { return d::ttd::pageIsKind(walker, "HKStockMenu"); }, 10) ||
                  !walker.settle() || !walker.tapText("委托撤单") ||
                  !walker.waitUntil([&] { return d::ttd::pageIsKind(walker, "WTHKStockListController"); }, 10))
                return false;
              auto page = std::dynamic_pointer_cast<WTHKStockListController>(walker.page());
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTHKStockListController", "委托撤单"); }});
  tour.add({"trade-connect-assets", 803,
            [](YRKTourWalker& walker) {
              if (!d::openConnect(walker, "资金股份", "HKStockAssetQueryController")) return false;
              auto page = std::dynamic_pointer_cast<HKStockAssetQueryController>(walker.page());
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "HKStockAssetQueryController", "资金份额"); }});
  tour.add({"trade-connect-history", 803,
            [](YRKTourWalker& walker) {
              if (!d::openConnect(walker, "历史委托", "WTHKStockListDateController")) return false;
              auto page = std::dynamic_pointer_cast<WTHKStockListDateController>(walker.page());
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTHKStockListDateController", "历史委托"); }});
  // The new-stock container from the affiliated broker's menu row "新股申购" (function 31100).
  auto openNewStock = [](YRKTourWalker& walker) -> std::shared_ptr<WTNewStockOfNewRulesViewController> {
    if (!cash_box_tour_detail::openAffiliatedRow(walker, 31100, "新股申购")) return nullptr;
    std::shared_ptr<WTNewStockOfNewRulesViewController> page;
    // The tabs are made as the page's view loads, which the push may leave for a later turn.
    const bool listed = walker.waitUntil([&] {
      page = std::dynamic_pointer_cast<WTNewStockOfNewRulesViewController>(walker.page());
      auto purchase = page ? page->purchasePage() : nullptr;
      return purchase && purchase->stockGridView() && purchase->stockGridView()->responseData().count() > 0 &&
             d::ttd::noProgressShows();
    }, 20);
    return listed ? page : nullptr;
  };
  tour.add({"trade-new-stock", 804,
            [openNewStock](YRKTourWalker& walker) {
              auto page = openNewStock(walker);
              if (!page) return false;
              page->purchasePage()->gridViewDidSelectRowAtIndex(*page->purchasePage()->stockGridView(), 0);
              return true;
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTNewStockOfNewRulesViewController", "新股申购"); }});
  tour.add({"trade-new-stock-winnings", 805,
            [openNewStock](YRKTourWalker& walker) {
              auto page = openNewStock(walker);
              if (!page || !walker.tapText("中签查询")) return false;
              return walker.waitUntil([&] { return page->currentChild() == page->winningPage() && d::ttd::noProgressShows(); }, 10);
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "WTNewStockOfNewRulesViewController", "新股申购"); }});
  tour.add({"trade-vote-meetings", 806, [](YRKTourWalker& walker) { return d::meetings(walker) != nullptr; },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "VoteByPhoneController", "股东大会"); }});
  tour.add({"trade-vote-motions", 807,
            [](YRKTourWalker& walker) {
              auto page = d::motions(walker);
              if (!page) return false;
              page->voteTable()->voteActionButtonPressed(1);
              return true;
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "VoteDecideController", "投票表决"); }});
  tour.add({"trade-vote-cumulative", 808,
            [](YRKTourWalker& walker) {
              auto page = d::motions(walker);
              if (!page) return false;
              // The tab "累计投票议案" (the control draws its titles itself).
              auto tabs = page->segment();
              if (!walker.driver().tapAt(*tabs, tabs->rectForSegment(1).center()) ||
                  !walker.waitUntil([&] { return !page->voteAddTable()->isHidden(); }, 5))
                return false;
              auto table = page->voteAddTable();
              table->voteNumberChanged(1, "60");
              table->voteNumberChanged(2, "40");
              table->voteNumberChanged(5, "100");
              table->reloadData();
              table->submitAction();
              return d::waitForAlert(walker, "投票确认", "是否投票", 5) != nullptr;
            },
            [](YRKTourWalker& walker) { return d::isOnTop(walker, "VoteDecideController", "投票表决"); }});
}

}  // namespace yrk

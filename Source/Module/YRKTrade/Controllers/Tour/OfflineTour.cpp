/*
 * Registers tour steps for the offline profit-and-loss book, each pairing a function that drives
 * the app to a page with a check that returns an empty string when the page is right and a message
 * when it is not. The opening helpers stack: openBook leads to openSyncedCards, then openOverview,
 * then openManualOverview, and a failure at one level ends those above it. Pages are looked up
 * again after a navigation, while the book's data sits in the shared OfflineDataUtil.
 * openManualOverview cancels the account's synchronisation and sets up a manual book, so the state
 * it leaves affects which page openBook reaches next.
 */
#include "OfflineTour.h"

#include <algorithm>

#include "OfflineAccountListViewController.h"
#include "OfflineDataUtil.h"
#include "OfflinePositionOverViewController.h"
#include "OfflinePositionPages.h"
#include "OfflinePositionSettingController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKkeyPadViewController.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
bool noProgressShows();
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace offline_tour_detail {

namespace ttd = trade_tour_detail;

// Serves both as a test and as access: the cast gives null when the page in front is of another
// class or there is none, so callers can poll it inside waitUntil and then fetch the page with the
// same call.
template <class Page>
std::shared_ptr<Page> onTop(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// The left menu's "看盈亏": the book's first page.
bool openBook(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapMenuEntry("看盈亏")) return false;
  // Success means one of three pages came up, not which one. Callers have to ask onTop again
  // before they use the page.
  return walker.waitUntil([&] {
    return onTop<OfflineEntranceController>(walker) || onTop<OfflineAccountListViewController>(walker) ||
           onTop<OfflinePositionOverViewController>(walker);
  }, 10) && walker.settle();
}

// Looks at the first card only. The empty test must come first, since the other two index element
// 0.
bool cardSynced(OfflineAccountListViewController& list) {
  return !list.accountList().empty() && list.accountList()[0]->isSync && !list.accountList()[0]->totalAsset.empty();
}

// Logged in with 880001, the entrance's "查看我的资产": the card synchronised with its prices.
std::shared_ptr<OfflineAccountListViewController> openSyncedCards(YRKTourWalker& walker) {
  // The trade menu covers the tab bar: the person backs out of the trade pages to the start
  // screen (still logged in) and opens the left menu there.
  if (!ttd::logInToMenu(walker)) return nullptr;
  walker.backToStart();
  if (!openBook(walker)) return nullptr;
  // With cards already in the book the entrance is skipped and there is nothing to tap. If the
  // book opened on an overview instead, the cast to the card list below gives null and the helper
  // fails.
  if (auto entrance = onTop<OfflineEntranceController>(walker)) {
    if (!walker.tapView(*entrance->synchButton())) return nullptr;
    if (!walker.waitUntil([&] { return onTop<OfflineAccountListViewController>(walker) != nullptr; }, 10)) return nullptr;
  }
  auto list = onTop<OfflineAccountListViewController>(walker);
  if (!list) return nullptr;
  // The account is fetched anew on each poll, so a record that appears or is replaced during
  // synchronisation is seen. Its first holding must have a close price, so an account without
  // holdings never satisfies this and runs into the timeout.
  const bool done = walker.waitUntil([&] {
    auto r = OfflineDataUtil::sharedOfflineDataUtil().accountInfoWithAccountName("880001", list->accountList().empty() ? "" : list->accountList()[0]->securityCompanyName);
    return cardSynced(*list) && r && !r->listArray.empty() && !r->listArray[0]->lastClosePrice.empty() && ttd::noProgressShows();
  }, 40);
  walker.settle();
  // A timeout still lets the screen settle, but gives null, so a half-loaded list is not passed
  // on.
  return done ? list : nullptr;
}

std::shared_ptr<OfflinePositionOverViewController> openOverview(YRKTourWalker& walker) {
  auto list = openSyncedCards(walker);
  if (!list) return nullptr;
  // The table gives no cell for a row that is missing or not laid out on screen, hence the null
  // test before the tap.
  auto cell = list->mTableView()->cellForRowAtIndexPath({0, 0});
  if (!cell || !walker.tapView(*cell)) return nullptr;
  if (!walker.waitUntil([&] { return onTop<OfflinePositionOverViewController>(walker) != nullptr; }, 10)) return nullptr;
  auto page = onTop<OfflinePositionOverViewController>(walker);
  // The page being on top is not enough: its grid is filled later, so this waits for rows and for
  // the progress display to go.
  const bool shown = walker.waitUntil([&] { return page->stockGridView()->datas().count() > 0 && ttd::noProgressShows(); }, 30);
  walker.settle();
  return shown ? page : nullptr;
}

// Finds the stock search however it was presented. For example, from a navigation controller
// showing the settings, the first round unwraps it to the settings and follows what they or their
// navigation controller present; the second unwraps that and returns the keypad page. The depth
// limit of 8 bounds the walk, and null means the search is not open.
std::shared_ptr<YRKkeyPadViewController> searchPage() {
  ui::ViewControllerPtr at = ui::test::visiblePage();
  for (int depth = 0; at && depth < 8; ++depth) {
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(at)) at = nav->topViewController();
    if (auto page = std::dynamic_pointer_cast<YRKkeyPadViewController>(at)) return page;
    // An empty navigation controller has no top page, so the unwrapping above can leave null here.
    if (!at) break;
    ui::ViewControllerPtr presented = at->presentedViewController();
    if (!presented)
      if (auto nav = at->navigationController()) presented = nav->presentedViewController();
    at = presented;
  }
  return nullptr;
}

// The manual book set up from the entrance (a holding from the stock search, cash 5000, "完成"):
// its overview with the holding's price.
bool openManualOverview(YRKTourWalker& walker) {
  // The synchronisation cancelled from the overview's menu leads back to the entrance.
  auto page = openOverview(walker);
  if (!page || !walker.tapView(*page->moreButton())) return false;
  if (!walker.tapText("取消同步当前帐户")) return false;
  if (!walker.waitUntil([&] { return onTop<OfflineEntranceController>(walker) != nullptr; }, 10)) return false;
  walker.settle();
  auto entrance = onTop<OfflineEntranceController>(walker);
  if (!entrance->manulButton() || !walker.tapView(*entrance->manulButton())) return false;
  if (!walker.waitUntil([&] { return onTop<OfflinePositionSettingController>(walker) != nullptr; }, 10)) return false;
  walker.settle();
  auto settings = onTop<OfflinePositionSettingController>(walker);
  // A holding through the stock search: "600" on its keypad, the first hit.
  if (!walker.tapIdentifier("OfflineAddStock")) return false;
  if (!walker.waitUntil([&] { return searchPage() != nullptr; }, 10)) return false;
  walker.settle();
  auto search = searchPage();
  auto pad = search->keyPadView();
  pad->layoutIfNeeded();
  if (!walker.tapTextIn(*pad, "600")) return false;
  // Both conditions are needed: the table's state alone does not show that the query found a row
  // to choose.
  if (!walker.waitUntil([&] { return search->queryTable()->state() == 1 && !search->queryTable()->securityQueryData().empty(); }, 10))
    return false;
  walker.driver().tap(*pad->keys(0).front());
  walker.settle();
  auto rows = ui::test::findAll(*search->queryTable(), ui::test::Query::ofClass("customerLabelCell"));
  // The first hit: the row nearest the top.
  std::sort(rows.begin(), rows.end(), [](const ui::ViewPtr& a, const ui::ViewPtr& b) {
    // The order of the found views need not be their order on screen. Frames are relative to the
    // superview, so comparing y holds for rows that share one.
    return a->frame().origin.y < b->frame().origin.y;
  });
  if (rows.empty()) return false;
  walker.tapView(*rows.front());
  // A row still settling under the finger may miss the tap: the table is told of
  // the choice of its first row, as the tap tells it.
  if (!walker.waitUntil([&] { return !settings->listArray().empty(); }, 3))
    search->queryTable()->didSelectRowAtIndexPath(*search->queryTable(), {0, 0});
  // The holding can arrive while the search is still closing, so the settings are not used until
  // both have happened.
  if (!walker.waitUntil([&] { return !settings->listArray().empty() && searchPage() == nullptr; }, 10)) return false;
  walker.settle();
  // Cost and cash are written into the data instead of being typed, so the page's viewWillAppear
  // is called by hand before "完成" is tapped.
  settings->listArray()[0]->costPrice = "10.00";
  OfflineDataUtil::sharedOfflineDataUtil().setReminderCash("5000");
  settings->viewWillAppear(false);
  walker.settle();
  if (!walker.tapIdentifier("OfflineSettingDone")) return false;
  // The synchronised account uses the same overview class; type 0 tells the manual book's page
  // apart from it.
  auto overview = [&] {
    auto p = onTop<OfflinePositionOverViewController>(walker);
    return p && p->type() == 0 ? p : nullptr;
  };
  if (!walker.waitUntil([&] { return overview() && overview()->stockGridView()->datas().count() > 0; }, 10)) return false;
  // The result is dropped on purpose of the flow: a price still at "0.00" after the wait does not
  // fail the opening, which needs only the grid's rows.
  walker.waitUntil([&] { return !OfflineDataUtil::sharedOfflineDataUtil().manualArray().empty() &&
                                OfflineDataUtil::sharedOfflineDataUtil().manualArray()[0]->currentPrice != "0.00"; }, 10);
  return walker.settle();
}

}  // namespace offline_tour_detail

void registerOfflineTourSteps(YRKTour& tour) {
  namespace d = offline_tour_detail;
  // openBook also succeeds on the cards or an overview, but this check accepts the entrance alone,
  // so the step depends on the book not being set up yet.
  tour.add({"offline-entrance", 870, d::openBook, [](YRKTourWalker& walker) -> std::string {
              auto page = d::onTop<OfflineEntranceController>(walker);
              if (!page) return "the book's entrance is not on top";
              if (!ui::test::find(ui::test::Query::withText("看盈亏"))) return "the entrance does not say 看盈亏";
              return {};
            }});
  tour.add({"offline-accounts", 871, [](YRKTourWalker& w) { return d::openSyncedCards(w) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto list = d::onTop<OfflineAccountListViewController>(walker);
              if (!list) return "the account cards are not on top";
              if (!d::cardSynced(*list)) return "the first card is not synchronised";
              return {};
            }});
  tour.add({"offline-overview", 872, [](YRKTourWalker& w) { return d::openOverview(w) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::onTop<OfflinePositionOverViewController>(walker);
              if (!page) return "the overview is not on top";
              if (page->totalAssetLabel()->text().empty()) return "the overview shows no total assets";
              return {};
            }});
  tour.add({"offline-pop-menu", 873,
            [](YRKTourWalker& walker) {
              auto page = d::openOverview(walker);
              if (!page || !walker.tapView(*page->moreButton())) return false;
              // Waits for one entry of the menu, while the check below looks for another, so a
              // pass means both were found.
              return walker.waitUntil([&] { return ui::test::find(ui::test::Query::withText("同步持仓股")) != nullptr; }, 5) &&
                     walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              if (!ui::test::find(ui::test::Query::withText("取消同步当前帐户"))) return "the menu is not open";
              return {};
            }});
  tour.add({"offline-manual-book", 874, d::openManualOverview,
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::onTop<OfflinePositionOverViewController>(walker);
              if (!page || page->type() != 0) return "the manual overview is not on top";
              if (page->stockGridView()->datas().count() == 0) return "the manual book holds nothing";
              return {};
            }});
  // "设置我的持仓股票" from the manual overview's menu: the settings, the book's figures above them.
  tour.add({"offline-manual-figures", 874,
            [](YRKTourWalker& walker) {
              // "看盈亏" opens a kept manual book's overview; without one, the book is set up first.
              auto manual = [&] {
                auto p = d::onTop<OfflinePositionOverViewController>(walker);
                return p && p->type() == 0 ? p : nullptr;
              };
              // The order matters: a kept manual book is reached by openBook alone. If that fails
              // or lands on another page, the longer route through login, synchronisation and
              // cancelling runs instead.
              if (!(d::openBook(walker) && manual()) && !d::openManualOverview(walker)) return false;
              auto page = manual();
              if (!page || !walker.tapView(*page->moreButton())) return false;
              ui::ViewPtr row;
              // The assignment inside the condition keeps the label that ended the wait, so the
              // tap below uses it without a second search.
              if (!walker.waitUntil([&] { return bool(row = ui::test::find(ui::test::Query::withText("设置我的持仓股票"))); }, 5) ||
                  !walker.settle())
                return false;
              // The finger on the entry's words (its label takes no touch; the menu's middle is
              // another entry).
              if (!row->superview() || !walker.tapViewAt(*row->superview(), row->frame().center())) return false;
              return walker.waitUntil([&] { return d::onTop<OfflinePositionSettingController>(walker) != nullptr; }, 10) &&
                     walker.settle();
            },
            [](YRKTourWalker& walker) -> std::string {
              auto settings = d::onTop<OfflinePositionSettingController>(walker);
              // The preview may be null, so it is tested before its label is read.
              if (!settings || !settings->preview()) return "the manual book's settings are not on top";
              if (!YRKTourChecks::isFigure(settings->preview()->totalValuesLabel->text())) return "the book's market value is not shown";
              return {};
            }});
}

}  // namespace yrk

// The tour's steps of the trade pages that no menu of the program opens, logged in to the trade
// menu with the demonstration account 880001; after the login each step pushes its page by class
// name, as a page jump would, and no route is invented.
// - The paged transfer menu shows its "more" button only when no opener turns it off, and every
//   menu of the program does: the steps open it by class name and tap "more": the extension menu
//   ("trade-unopened-transfer-extension"), its "资金内转" with 100.00 from the second renminbi
//   account to the main one, confirmed, and the answer ("-internal-transfer"), its "资金归集"
//   gathering the renminbi accounts into the main one ("-collection"), and its "资金账号明细"
//   listing the six capital accounts ("-capital-accounts").
// - The lighter dated header QVDateBaseController with its thirty days ("-date-base").

#include "UnopenedTour.h"

#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "WTMenuBases.h"
#include "QVQueryPages.h"
#include "WTMultiAccountPages.h"
#include "WTTransferPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace unopened_tour_detail {

namespace ttd = trade_tour_detail;

constexpr char kTradePassword[] = "111111";

template <class Page>
std::shared_ptr<Page> top(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// Logged in, the page of `className` pushed as a page jump would.
template <class Page>
std::shared_ptr<Page> pushByName(YRKTourWalker& walker, const char* className) {
  if (!ttd::logInToMenu(walker)) return nullptr;
  auto nav = WTMenuBases::navigationOf(*walker.page());
  if (!nav) return nullptr;
  nav->pushViewController(WTMenuBases::page(className), true);
  std::shared_ptr<Page> page;
  walker.waitUntil([&] { return (page = top<Page>(walker)) != nullptr; }, 5);
  walker.settle();
  return page;
}

// Logged in, the paged transfer menu opened by class name and its "more" tapped.
bool openExtensionMenu(YRKTourWalker& walker) {
  if (!pushByName<WTTransferMenuController>(walker, "WTTransferMenuController")) return false;
  walker.waitUntil(ttd::noProgressShows, 20);
  return walker.tapIdentifier("TransferMoreButton") &&
         walker.waitUntil([&] { return top<WTTransferExtensionMenuController>(walker) != nullptr; }, 5);
}

// The extension menu's row `row`: its page of `Page` once it shows.
template <class Page>
std::shared_ptr<Page> openRow(YRKTourWalker& walker, const char* row) {
  if (!openExtensionMenu(walker) || !walker.tapText(row, 5)) return nullptr;
  std::shared_ptr<Page> page;
  walker.waitUntil([&] { return (page = top<Page>(walker)) != nullptr; }, 5);
  return page;
}

// A form page once its accounts came.
template <class Page>
std::shared_ptr<Page> openForm(YRKTourWalker& walker, const char* row) {
  auto page = openRow<Page>(walker, row);
  if (!page || !walker.waitUntil([&] { return !page->accounts().labels.empty() && ttd::noProgressShows(); }, 20))
    return nullptr;
  return page;
}

// The front-most alert once one titled `title` says `text`.
std::shared_ptr<ui::AlertPanelView> waitForAlert(YRKTourWalker& walker, const std::string& title,
                                                 const std::string& text, double seconds = 20) {
  std::shared_ptr<ui::AlertPanelView> found;
  walker.waitUntil(
      [&] {
        auto panel = ttd::alertPanel(walker);
        if (panel && panel->title() == title && panel->message().find(text) != std::string::npos) found = panel;
        return found != nullptr;
      },
      seconds);
  return found;
}

// "确 定", then the confirmation's "确定": the answer once it shows.
bool confirm(YRKTourWalker& walker, WTCapitalAccountsFormPage& page, const std::string& answer) {
  if (!walker.tapView(*page.confirmButton())) return false;
  auto asked = waitForAlert(walker, page.title(), "是否确认", 5);
  return asked && walker.tapTextIn(*asked, "确定") && waitForAlert(walker, "提示信息", answer) != nullptr;
}

std::string answerShows(YRKTourWalker& walker, const char* className, const char* title, const char* answer) {
  auto page = walker.page();
  if (!page || page->title() != title) return std::string("the page \"") + title + "\" is not on top";
  auto panel = ttd::alertPanel(walker);
  if (!panel || panel->message().find(answer) == std::string::npos) return std::string("no \"") + answer + "\" shows";
  return ttd::showsThenForgets(walker, className);
}

}  // namespace unopened_tour_detail

void registerUnopenedTourSteps(YRKTour& tour) {
  namespace d = unopened_tour_detail;
  tour.add({"trade-unopened-transfer-extension", 876, d::openExtensionMenu, [](YRKTourWalker& walker) -> std::string {
              auto menu = d::top<WTTransferExtensionMenuController>(walker);
              if (!menu || menu->title() != "银证转账") return "the extension menu is not on top";
              if (menu->menuData().size() != 5) return "the extension menu does not list its five rows";
              return d::ttd::showsThenForgets(walker, "WTTransferExtensionMenuController");
            }});
  tour.add({"trade-unopened-internal-transfer", 877,
            [](YRKTourWalker& walker) {
              auto page = d::openForm<WTYZZZMoneyInternalTransferController>(walker, "资金内转");
              if (!page) return false;
              // From the second renminbi account (listed first) to the default, main one.
              page->outBox()->setSelectedRow(0);
              page->outBox()->textField()->setText(page->accounts().labels[0]);
              page->comboxViewDidSelectRowAtIndex(*page->outBox(), 0);
              page->amountField()->setText("100.00");
              page->passwordField()->setText(d::kTradePassword);
              return d::confirm(walker, *page, "内转成功");
            },
            [](YRKTourWalker& walker) {
              return d::answerShows(walker, "WTYZZZMoneyInternalTransferController", "资金内转", "内转成功");
            }});
  tour.add({"trade-unopened-collection", 878,
            [](YRKTourWalker& walker) {
              auto page = d::openForm<WTYZZZMoneyCollectionController>(walker, "资金归集");
              if (!page) return false;
              page->passwordField()->setText(d::kTradePassword);
              return d::confirm(walker, *page, "归集成功");
            },
            [](YRKTourWalker& walker) {
              return d::answerShows(walker, "WTYZZZMoneyCollectionController", "资金归集", "归集成功");
            }});
  tour.add({"trade-unopened-capital-accounts", 879,
            [](YRKTourWalker& walker) {
              auto page = d::openRow<WTBankAndSercurityListController>(walker, "资金账号明细");
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<WTBankAndSercurityListController>(walker);
              if (!page || page->title() != "资金账号明细") return "the capital accounts are not on top";
              if (page->stockGridView()->responseData().count() != 6) return "the six capital accounts are not listed";
              return d::ttd::showsThenForgets(walker, "WTBankAndSercurityListController");
            }});
  tour.add({"trade-unopened-date-base", 879,
            [](YRKTourWalker& walker) { return d::pushByName<QVDateBaseController>(walker, "QVDateBaseController") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<QVDateBaseController>(walker);
              if (!page) return "the dated header is not on top";
              if (page->beginDateField()->text().empty() || page->endDateField()->text().empty())
                return "the dated header shows no range";
              return d::ttd::showsThenForgets(walker, "QVDateBaseController");
            }});
}

}  // namespace yrk

// The tour's steps of the trade pages that no menu of the program opens, logged in to the trade
// menu with the demonstration account 880001; after the login each step pushes its page by class
// name, as a page jump would, and no route is invented.
// - The paged transfer menu shows its "more" button only when no opener turns it off, and every
//   menu of the program does: the steps open it by class name and tap "more": the extension menu
//   ("trade-unopened-transfer-extension"), its "资金内转" with 100.00 from the second renminbi
//   account to the main one, confirmed, and the answer ("-internal-transfer"), its "资金归集"
//   gathering the renminbi accounts into the main one ("-collection"), its "资金账号明细"
//   listing the six capital accounts ("-capital-accounts"), and the two moves in its "当日内转流水"
//   ("-today-internal-transfers") and "历史内转流水" ("-internal-transfer-history").
// - Logged in with the affiliated broker's account 990001, the main menu's "查询": its bar button
//   "更多" opens the more menu ("-more-menu"), whose bar button "产品" opens the products menu
//   ("-products-menu"), whose bar button "股票质押" opens the broker's stock pledge page
//   ("trade-web-pledge").
// - The lighter dated header QVDateBaseController with its thirty days ("-date-base").
// - Logged in to the margin menu: the collateral menu ("-collateral-menu"), and its "担保品划转":
//   the demonstration broker wants the ordinary account's own login, which leads to the
//   transfer-in page; back on the menu, "担保品划转" opens the single form, 600100 typed
//   ("-collateral-form").
// - The voting stock choice of the first meeting "网络投票" lists, pushed with that meeting as a
//   page jump would ("-vote-stock-choice").
// - The subscription from the news site's new-issue list, alone ("-new-stock-list": 华晨科技
//   tapped, 1000 subscribed and confirmed, the contract number), and in its two-tab container
//   ("-new-stock-two-tabs": 瑞丰新材 subscribed the same way, then "中签查询" with this week's
//   winnings).

#include "UnopenedTour.h"

#include "TradeTourSupport.h"
#include "UIKit/AlertView.h"
#include "NewCollateralTransfer.h"
#include "UIKit/NavigationController.h"
#include "WTMarginCollateralPages.h"
#include "WTMenuBases.h"
#include "QVQueryPages.h"
#include "WTMultiAccountPages.h"
#include "QVMenuPages.h"
#include "WTBrokerWebPages.h"
#include "WTMenuViewController.h"
#include "VotingPages.h"
#include "WTPurchasePages.h"
#include "WTTransferPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
bool logInToMenuOfKind(YRKTourWalker& walker, bool margin);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
bool chooseMenuEntry(YRKTourWalker& walker, const std::string& title);
bool pageIsKind(YRKTourWalker& walker, const char* className);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace affiliated_tour_detail {
// From AffiliatedTour.cpp: 990001 logged in, the affiliated menu with its assets.
bool logInToMenu(YRKTourWalker& walker);
}  // namespace affiliated_tour_detail

namespace unopened_tour_detail {

namespace ttd = trade_tour_detail;

constexpr char kTradePassword[] = "111111";

template <class Page>
std::shared_ptr<Page> top(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// Logged in, the page of `className` pushed as a page jump would.
template <class Page>
std::shared_ptr<Page> pushByName(YRKTourWalker& walker, const char* className, bool margin = false) {
  if (!ttd::logInToMenuOfKind(walker, margin)) return nullptr;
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

// Logged in to the margin menu, the collateral menu pushed by class name.
std::shared_ptr<WTCollateralMenuController> openCollateralMenu(YRKTourWalker& walker) {
  auto menu = pushByName<WTCollateralMenuController>(walker, "WTCollateralMenuController", true);
  return menu && walker.waitUntil(ttd::noProgressShows, 20) ? menu : nullptr;
}

// The collateral menu's "担保品划转" (the ordinary login first where it shows, then back to the
// menu and the row again): the single form with 600100 quoted.
std::shared_ptr<NewCollateralTransfer> openCollateralForm(YRKTourWalker& walker) {
  auto menu = openCollateralMenu(walker);
  if (!menu || !walker.tapText("担保品划转")) return nullptr;
  walker.waitUntil([&] { return top<CollateralTransferLogin>(walker) || top<NewCollateralTransfer>(walker); }, 5);
  if (top<CollateralTransferLogin>(walker)) {
    if (!ttd::typeInto(walker, "CollateralLoginPassword", kTradePassword) || !walker.tapIdentifier("CollateralLoginConfirm"))
      return nullptr;
    if (!walker.waitUntil([&] { return top<WTMarginCollaterInViewController>(walker) && ttd::noProgressShows(); }, 20))
      return nullptr;
    // The login page leaves the stack once the transfer-in page shows; then back to the menu.
    walker.settle();
    if (!walker.tapIdentifier("TradeBackButton")) return nullptr;
    if (!walker.waitUntil([&] { return top<WTCollateralMenuController>(walker) != nullptr; }, 5) || !walker.settle() ||
        !walker.tapText("担保品划转"))
      return nullptr;
  }
  std::shared_ptr<NewCollateralTransfer> form;
  if (!walker.waitUntil([&] { return (form = top<NewCollateralTransfer>(walker)) != nullptr; }, 5)) return nullptr;
  walker.settle();
  if (!ttd::typeInto(walker, "CollateralCode", "600100")) return nullptr;
  return walker.waitUntil([&] { return !form->availabelField()->text().empty() && ttd::noProgressShows(); }, 20) ? form
                                                                                                               : nullptr;
}

// "网络投票" of the menu, then the stock choice of its first meeting once its codes came.
std::shared_ptr<VoteStockChoseController> openStockChoice(YRKTourWalker& walker) {
  if (!ttd::chooseMenuEntry(walker, "网络投票") ||
      !walker.waitUntil([&] { return ttd::pageIsKind(walker, "VoteByPhoneController"); }, 10))
    return nullptr;
  auto list = top<VoteByPhoneController>(walker);
  if (!list || !walker.waitUntil([&] { return list->voteInfoArray().count() > 0 && ttd::noProgressShows(); }, 20))
    return nullptr;
  auto choice = std::dynamic_pointer_cast<VoteStockChoseController>(WTMenuBases::page("VoteStockChoseController"));
  auto nav = WTMenuBases::navigationOf(*list);
  if (!choice || !nav) return nullptr;
  choice->setSelfStockHolderInfo(list->voteInfoArray()[0]);
  nav->pushViewController(choice, true);
  return walker.waitUntil([&] { return !choice->voteInfoArray().empty() && ttd::noProgressShows(); }, 20) ? choice
                                                                                                          : nullptr;
}

// Logged in with the affiliated broker, the main menu's "查询", then the bar buttons `buttons` in
// turn: the page of `Page` the last one opened.
template <class Page>
std::shared_ptr<Page> openAffiliatedByBar(YRKTourWalker& walker, const std::vector<std::string>& buttons) {
  if (!affiliated_tour_detail::logInToMenu(walker)) return nullptr;
  auto menu = top<WTMenuViewController>(walker);
  if (!menu || menu->iconButtons().size() < 5 || !walker.driver().tap(*menu->iconButtons()[4])) return nullptr;
  if (!walker.waitUntil([&] { return top<QVSearchMenuController>(walker) != nullptr; }, 5) || !walker.settle()) return nullptr;
  for (const std::string& button : buttons) {
    const ui::ViewControllerPtr from = walker.page();
    if (!walker.tapIdentifier(button, 5)) return nullptr;
    if (!walker.waitUntil([&] { return walker.page() && walker.page() != from; }, 5) || !walker.settle()) return nullptr;
  }
  std::shared_ptr<Page> page = top<Page>(walker);
  return page && walker.waitUntil(ttd::noProgressShows, 25) ? page : nullptr;
}

// A form page once its accounts came.
template <class Page>
std::shared_ptr<Page> openForm(YRKTourWalker& walker, const char* row) {
  auto page = openRow<Page>(walker, row);
  if (!page || !walker.waitUntil([&] { return !page->accounts().labels.empty() && ttd::noProgressShows(); }, 20))
    return nullptr;
  return page;
}

using ttd::waitForAlert;

// The list-based subscription page `page`, once its list came: `issue` tapped, 1000 typed,
// "申购" and the confirmation's "确定": the contract number once it shows.
bool subscribeListed(YRKTourWalker& walker, WTPurchaseViewController& page, const char* issue) {
  if (!walker.waitUntil([&] { return !page.datas().empty() && ttd::noProgressShows(); }, 20)) return false;
  const std::string nothing = std::string(WTPurchaseViewController::kMaximumLead) + "0股";
  if (!walker.tapText(issue) || !walker.waitUntil(
                                    [&] {
                                      return page.nowStockCode() && page.maxQuantityLabel()->text() != nothing &&
                                             ttd::noProgressShows();
                                    },
                                    20))
    return false;
  if (!ttd::typeInto(walker, "NewStockListQuantity", "1000") || !walker.tapIdentifier("NewStockListPurchase"))
    return false;
  auto asked = waitForAlert(walker, "委托确认", "是否交易", 5);
  return asked && walker.tapTextIn(*asked, "确定") && waitForAlert(walker, "提示信息", "委托请求提交成功") != nullptr;
}

// The two-tab container pushed by class name, 瑞丰新材 subscribed, then "中签查询" with its rows.
std::shared_ptr<WTNewStockViewController> openTwoTabs(YRKTourWalker& walker) {
  auto page = pushByName<WTNewStockViewController>(walker, "WTNewStockViewController");
  if (!page || !subscribeListed(walker, *page->purchasePage(), "瑞丰新材")) return nullptr;
  auto done = ttd::alertPanel(walker);
  if (!done || !walker.tapTextIn(*done, "返回") || !walker.tapText("中签查询")) return nullptr;
  auto winnings = page->winningPage();
  return walker.waitUntil(
             [&] { return winnings->stockGridView() && winnings->stockGridView()->responseData().count() > 0 &&
                          ttd::noProgressShows(); },
             20)
             ? page
             : nullptr;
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
  // The moves of the two steps before: today's and the date row's week, each a page of 15.
  tour.add({"trade-unopened-today-internal-transfers", 879,
            [](YRKTourWalker& walker) {
              auto page = d::openRow<WTBankAndSercurityListController>(walker, "当日内转流水");
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<WTBankAndSercurityListController>(walker);
              if (!page || page->title() != "当日内转流水") return "today's internal transfers are not on top";
              if (page->stockGridView()->responseData().count() == 0) return "no move of today is listed";
              return d::ttd::showsThenForgets(walker, "WTBankAndSercurityListController");
            }});
  tour.add({"trade-unopened-internal-transfer-history", 879,
            [](YRKTourWalker& walker) {
              auto page = d::openRow<WTBankAndSercurityDateListController>(walker, "历史内转流水");
              return page && walker.waitUntil(
                                 [&] { return page->stockGridView()->responseData().count() > 0 && d::ttd::noProgressShows(); },
                                 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<WTBankAndSercurityDateListController>(walker);
              if (!page || page->title() != "历史内转流水") return "the internal transfer history is not on top";
              if (page->stockGridView()->responseData().count() == 0) return "no move of the week is listed";
              return d::ttd::showsThenForgets(walker, "WTBankAndSercurityDateListController");
            }});
  tour.add({"trade-unopened-collateral-menu", 879,
            [](YRKTourWalker& walker) { return d::openCollateralMenu(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = d::top<WTCollateralMenuController>(walker);
              if (!menu || menu->title() != "担保品") return "the collateral menu is not on top";
              if (menu->menuData().size() != 2) return "the collateral menu does not list its two rows";
              return d::ttd::showsThenForgets(walker, "WTCollateralMenuController");
            }});
  tour.add({"trade-unopened-collateral-form", 879,
            [](YRKTourWalker& walker) { return d::openCollateralForm(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto form = d::top<NewCollateralTransfer>(walker);
              if (!form) return "the collateral transfer form is not on top";
              if (form->directionField()->textField()->text() != NewCollateralTransfer::kOutText)
                return "the form does not start on the transfer out";
              if (form->accountField()->listData().empty()) return "no ordinary shareholder account shows";
              if (form->availabelField()->text().empty()) return "no transferable quantity shows";
              return d::ttd::showsThenForgets(walker, "NewCollateralTransfer");
            }});
  tour.add({"trade-unopened-vote-stock-choice", 879,
            [](YRKTourWalker& walker) { return d::openStockChoice(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<VoteStockChoseController>(walker);
              if (!page || page->title() != "股东大会") return "the voting stock choice is not on top";
              if (page->voteInfoArray().empty()) return "no security of the meeting is listed";
              return d::ttd::showsThenForgets(walker, "VoteStockChoseController");
            }});
  tour.add({"trade-unopened-more-menu", 879,
            [](YRKTourWalker& walker) {
              return d::openAffiliatedByBar<QVMoreMenuController>(walker, {"QVMoreMenuBarButton"}) != nullptr;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = d::top<QVMoreMenuController>(walker);
              if (!menu || menu->title() != "更多") return "the more menu is not on top";
              if (menu->menuData() != QVMoreMenuController::rowsFor(QVMoreMenuController::LoginKind::Affiliated))
                return "the more menu does not list the affiliated broker's rows";
              return d::ttd::showsThenForgets(walker, "QVMoreMenuController");
            }});
  tour.add({"trade-unopened-products-menu", 879,
            [](YRKTourWalker& walker) {
              return d::openAffiliatedByBar<QVAddMenuController>(walker, {"QVMoreMenuBarButton", "QVMoreMenuProducts"}) !=
                     nullptr;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = d::top<QVAddMenuController>(walker);
              if (!menu) return "the products menu is not on top";
              if (menu->menuData().size() != QVAddMenuController::rows().size()) return "the products menu lacks rows";
              return d::ttd::showsThenForgets(walker, "QVAddMenuController");
            }});
  tour.add({"trade-web-pledge", 879,
            [](YRKTourWalker& walker) {
              auto page = d::openAffiliatedByBar<QVPledgeToBuyNewController>(
                  walker, {"QVMoreMenuBarButton", "QVMoreMenuProducts", "QVAddMenuPledge"});
              return page && walker.waitUntil([&] {
                return page->webView() && page->webView()->evaluateJavaScript("document.title") == "股票质押";
              }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<QVPledgeToBuyNewController>(walker);
              if (!page || page->title() != "股票质押") return "the stock pledge page is not on top";
              if (!page->webView() || page->webView()->evaluateJavaScript("document.title") != "股票质押")
                return "the broker's pledge page has not loaded";
              return d::ttd::showsThenForgets(walker, "QVPledgeToBuyNewController");
            }});
  tour.add({"trade-unopened-new-stock-list", 879,
            [](YRKTourWalker& walker) {
              auto page = d::pushByName<WTPurchaseViewController>(walker, "WTPurchaseViewController");
              return page && d::subscribeListed(walker, *page, "华晨科技");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<WTPurchaseViewController>(walker);
              if (!page) return "the list-based subscription is not on top";
              if (page->datas().size() != 3) return "the three open issues are not listed";
              auto panel = d::ttd::alertPanel(walker);
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "WTPurchaseViewController");
            }});
  tour.add({"trade-unopened-new-stock-two-tabs", 879,
            [](YRKTourWalker& walker) { return d::openTwoTabs(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = d::top<WTNewStockViewController>(walker);
              if (!page || page->title() != "新股申购") return "the two-tab new-stock container is not on top";
              if (page->shownChild() != page->winningPage()) return "the winnings tab is not shown";
              if (page->winningPage()->stockGridView()->responseData().count() == 0) return "no winning is listed";
              return d::ttd::showsThenForgets(walker, "WTNewStockViewController");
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

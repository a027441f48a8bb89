// The tour's steps of the collection-plan and OTC pages: logged in with the demonstration account
// 880001, the trade home's "集合计划" opens the collection-plan menu and "理财产品" the OTC menu;
// from the collection-plan menu "产品认购" with 880101 typed (its two protocols under the form, the
// first one read, the box ticked, 5000 subscribed: the protocols are signed and the contract
// number shows), "集合计划转换" with 880102 into 880101, and "份额查询" with the capital over the
// account's holdings; the same order's second protocol, a web document, in the protocol page;
// from the OTC menu "产品认购" of 860001 with its three protocol links, signed
// and confirmed twice at rising risk levels, to its contract number; "OTC撤单" withdrawing an
// order; the collection-plan menu's "产品查询" with the products listed and "分红方式设置" with the
// holding 880102 looked up and "份额分红" chosen; the OTC menu's "资金份额" with the product funds
// over the OTC holdings; both menus' "历史委托查询" with the account's orders (one placed first
// when it has none).
//
// The trade home hides its "集合计划" and "理财产品" buttons for brokers other than the affiliated
// one (and the loopback broker is another), so the steps hand the home those titles as its
// buttons would.

#include "CollectionPlanAssets.h"
#include "CollectionPlanDividend.h"
#include "CollectionPlanMenus.h"
#include "CollectionPlanTour.h"
#include "CollectionPlanTransfer.h"
#include "UIKit/AlertView.h"
#include "WTCollectionPlanEntrustController.h"
#include "WTCommonMenuController.h"
#include "WTOTCEntrustController.h"
#include "WTTradeEntryPages.h"
#include "UIKit/WebView.h"
#include "ProductListPages.h"
#include "YRKTradePages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
void closeNotices(YRKTourWalker& walker);
}  // namespace trade_tour_detail

namespace collection_plan_tour {

namespace ttd = trade_tour_detail;

bool settled(YRKTourWalker& walker) {
  ttd::closeNotices(walker);
  return ttd::noProgressShows();
}

// Logged in, the trade home's function `title` opens the page of `className`.
bool openFromHome(YRKTourWalker& walker, const char* title, const char* className) {
  if (!ttd::logInToMenu(walker)) return false;
  auto home = std::dynamic_pointer_cast<WTCommonMenuController>(walker.page());
  if (!home) return false;
  walker.waitUntil([&] { return settled(walker); }, 20);
  MenuButton button({0, 0, 80, 95});
  home->menuButtonClickWithTitle(button, title);
  return walker.waitUntil([&] {
    auto page = walker.page();
    return page && page->isKindOf(className) && settled(walker);
  }, 10);
}

// From the collection-plan menu, its row `title`: the page of `className`.
bool openFromPlanMenu(YRKTourWalker& walker, const char* title, const char* className) {
  if (!openFromHome(walker, "集合计划", "CollectionPlanMenu")) return false;
  auto menu = std::dynamic_pointer_cast<CollectionPlanMenu>(walker.page());
  if (!menu || !menu->menuTableView() || !walker.tapTextIn(*menu->menuTableView(), title)) return false;
  return walker.waitUntil([&] {
    auto page = walker.page();
    return page && page->isKindOf(className) && settled(walker);
  }, 20);
}

std::shared_ptr<ui::AlertPanelView> panel(YRKTourWalker& walker, const std::string& title) {
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
  return nullptr;
}

bool answer(YRKTourWalker& walker, const std::string& title, const std::string& button) {
  auto p = panel(walker, title);
  return p && walker.tapTextIn(*p, button) && walker.waitUntil([&] { return settled(walker); }, 20);
}

bool subscribe(YRKTourWalker& walker) {
  if (!openFromPlanMenu(walker, "产品认购", "WTCollectionPlanEntrustController")) return false;
  auto page = std::dynamic_pointer_cast<WTCollectionPlanEntrustController>(walker.page());
  if (!page || !ttd::typeInto(walker, "PlanCode", "880101")) return false;
  if (!walker.waitUntil([&] { return page->protocolLinks().size() == 2 && settled(walker); }, 20)) return false;
  // The contract is read: its text shows in the protocol alert, which "返回" closes once it has
  // moved in.
  auto textShows = [] { return !ui::test::findAll(ui::test::Query::ofClass("TextView")).empty(); };
  if (!walker.tapView(*page->protocolLinks()[0]) || !walker.waitUntil([&] { return textShows() && settled(walker); }, 10))
    return false;
  walker.settle();
  if (!walker.driver().answerAlert("返回") || !walker.waitUntil([&] { return !textShows(); }, 10)) return false;
  walker.settle();
  if (!walker.tapView(*page->selectBtn())) return false;
  page->entrustAmountField()->setText("5000");
  if (!walker.tapView(*page->submitBtn()) || !walker.waitUntil([&] { return panel(walker, "交易确认") != nullptr; }, 5))
    return false;
  return answer(walker, "交易确认", "确定") &&
         walker.waitUntil([&] { return panel(walker, "提示信息") != nullptr; }, 20);
}

// From the collection-plan menu "产品认购" with 880101 typed, its second protocol (a web
// document): the protocol page.
bool openWebProtocol(YRKTourWalker& walker) {
  if (!openFromPlanMenu(walker, "产品认购", "WTCollectionPlanEntrustController")) return false;
  auto page = std::dynamic_pointer_cast<WTCollectionPlanEntrustController>(walker.page());
  if (!page || !ttd::typeInto(walker, "PlanCode", "880101")) return false;
  if (!walker.waitUntil([&] { return page->protocolLinks().size() == 2 && settled(walker); }, 20)) return false;
  return walker.tapView(*page->protocolLinks()[1]) &&
         walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf(YRKTradePages::kProtocolPage); }, 10);
}

// From the OTC menu, "产品认购" of 860001: its three protocol links, the box ticked, 3000
// subscribed, signed, and the counter's two risk confirmations accepted: the contract number.
bool subscribeOTC(YRKTourWalker& walker) {
  if (!openFromHome(walker, "理财产品", "OTCMenu")) return false;
  auto menu = std::dynamic_pointer_cast<OTCMenu>(walker.page());
  if (!menu || !menu->menuTableView() || !walker.tapTextIn(*menu->menuTableView(), "产品认购") ||
      !walker.waitUntil([&] {
        auto page = walker.page();
        return page && page->isKindOf("WTOTCEntrustController") && settled(walker);
      }, 20))
    return false;
  auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(walker.page());
  if (!page || !ttd::typeInto(walker, "OTCCode", "860001")) return false;
  if (!walker.waitUntil([&] { return page->protocolLinks().size() == 3 && settled(walker); }, 20)) return false;
  if (!walker.tapView(*page->selectBtn())) return false;
  page->entrustAmountField()->setText("3000");
  if (!walker.tapView(*page->submitBtn()) || !walker.waitUntil([&] { return panel(walker, "交易确认") != nullptr; }, 5) ||
      !answer(walker, "交易确认", "确定"))
    return false;
  for (int level = 2; level <= 3; ++level)
    if (!walker.waitUntil([&] { return page->riskgrade() == level && panel(walker, "提示信息") != nullptr; }, 20) ||
        !answer(walker, "提示信息", "确定"))
      return false;
  return walker.waitUntil([&] {
    auto notice = panel(walker, "提示信息");
    return notice && notice->message().find("合同号为：") != std::string::npos;
  }, 20);
}

// The OTC menu's row `title`: the page of `className`.
bool openFromOTCMenu(YRKTourWalker& walker, const char* title, const char* className) {
  if (!openFromHome(walker, "理财产品", "OTCMenu")) return false;
  auto menu = std::dynamic_pointer_cast<OTCMenu>(walker.page());
  if (!menu || !menu->menuTableView() || !walker.tapTextIn(*menu->menuTableView(), title)) return false;
  return walker.waitUntil([&] {
    auto page = walker.page();
    return page && page->isKindOf(className) && settled(walker);
  }, 20);
}

// A list page's first record tapped: its details.
bool chooseFirst(YRKTourWalker& walker, WTFundListController& page) {
  if (!walker.waitUntil([&] { return page.stockGridView()->responseData().count() > 0 && settled(walker); }, 20)) return false;
  walker.settle();
  auto rows = page.stockGridView()->listView();
  auto cells = rows ? rows->rowCellAt(0) : nullptr;
  if (!cells || cells->matrixCells().size() < 2 || !walker.tapView(*cells->matrixCells()[1])) return false;
  return walker.waitUntil([&] { return panel(walker, "详细信息") != nullptr; }, 5);
}

// From the menu's row `title`, the history list of `Page` with at least one order; when the
// account has none yet, `place` places one and the list is opened again.
template <class Page>
bool openHistory(YRKTourWalker& walker, bool (*openFromMenu)(YRKTourWalker&, const char*, const char*),
                 const char* title, bool (*place)(YRKTourWalker&)) {
  auto listed = [&] {
    if (!openFromMenu(walker, title, Page::staticClassName().data())) return false;
    auto page = std::dynamic_pointer_cast<Page>(walker.page());
    return page && walker.waitUntil([&] { return page->stockGridView()->responseData().count() > 0 && settled(walker); }, 8);
  };
  if (listed()) return true;
  return place(walker) && answer(walker, "提示信息", "返回") && listed();
}

std::string historyMissing(YRKTourWalker& walker, const char* title, const char* className) {
  auto page = std::dynamic_pointer_cast<WTFundListDateController>(walker.page());
  if (!page || !page->isKindOf(className)) return std::string("the history list ") + className + " is not on top";
  if (page->title() != title) return "the history list is titled \"" + page->title() + "\"";
  if (page->stockGridView()->responseData().count() == 0) return "the history list shows no orders";
  return ttd::showsThenForgets(walker, className);
}

}  // namespace collection_plan_tour

void registerCollectionPlanTourSteps(YRKTour& tour) {
  namespace d = collection_plan_tour;
  tour.add({"trade-collection-plan-menu", 790,
            [](YRKTourWalker& walker) { return d::openFromHome(walker, "集合计划", "CollectionPlanMenu"); },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<CollectionPlanMenu>(walker.page());
              if (!menu || menu->menuData() != CollectionPlanMenu::rows()) return "the collection-plan menu shows no rows";
              return d::ttd::showsThenForgets(walker, "CollectionPlanMenu");
            }});
  tour.add({"trade-collection-plan-order", 791, d::subscribe, [](YRKTourWalker& walker) -> std::string {
              auto notice = d::panel(walker, "提示信息");
              if (!notice || notice->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "the subscription shows no contract number";
              return d::ttd::showsThenForgets(walker, "WTCollectionPlanEntrustController");
            }});
  tour.add({"trade-collection-plan-protocol", 791, d::openWebProtocol, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTprotocolContent>(walker.page());
              if (!page) return "the protocol page is not on top";
              if (page->title() != "风险揭示书") return "the protocol page is titled \"" + page->title() + "\"";
              auto web = page->webView();
              if (!web || web->isLoading() || web->evaluateJavaScript("document.title") != "风险揭示书")
                return "the protocol document has not loaded";
              return d::ttd::showsThenForgets(walker, YRKTradePages::kProtocolPage);
            }});
  tour.add({"trade-collection-plan-transfer", 792,
            [](YRKTourWalker& walker) {
              if (!d::openFromPlanMenu(walker, "集合计划转换", "CollectionPlanTransfer")) return false;
              auto page = std::dynamic_pointer_cast<CollectionPlanTransfer>(walker.page());
              if (!page || !d::ttd::typeInto(walker, "TransferOutCode", "880102") ||
                  !walker.waitUntil([&] { return !page->tx2()->text().empty() && d::settled(walker); }, 20) ||
                  !d::ttd::typeInto(walker, "TransferInCode", "880101") ||
                  !walker.waitUntil([&] { return !page->tx4()->text().empty() && d::settled(walker); }, 20))
                return false;
              page->tx6()->setText("1000");
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<CollectionPlanTransfer>(walker.page());
              if (!page || page->tx2()->text().empty() || page->tx4()->text().empty()) return "the conversion names no products";
              if (!page->stockGridView() || page->stockGridView()->responseData().count() == 0) return "no holdings are listed";
              return d::ttd::showsThenForgets(walker, "CollectionPlanTransfer");
            }});
  tour.add({"trade-collection-plan-shares", 793,
            [](YRKTourWalker& walker) {
              if (!d::openFromPlanMenu(walker, "份额查询", "WTCollectionPlanAssetQueryController")) return false;
              auto page = std::dynamic_pointer_cast<WTCollectionPlanAssetQueryController>(walker.page());
              return page && walker.waitUntil([&] {
                       return page->stockGridView() && page->stockGridView()->responseData().count() > 0;
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTCollectionPlanAssetQueryController>(walker.page());
              if (!page || page->assetsTable()->assetsItems().empty()) return "the share query shows no capital";
              if (page->stockGridView()->responseData().count() == 0) return "the share query lists no holdings";
              return d::ttd::showsThenForgets(walker, "WTCollectionPlanAssetQueryController");
            }});
  tour.add({"trade-otc-order", 795, d::subscribeOTC, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTOTCEntrustController>(walker.page());
              if (!page) return "the OTC order page is not on top";
              auto notice = d::panel(walker, "提示信息");
              if (!notice || notice->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "the OTC subscription shows no contract number";
              return d::ttd::showsThenForgets(walker, "WTOTCEntrustController");
            }});
  tour.add({"trade-otc-withdrawal", 796,
            [](YRKTourWalker& walker) {
              // The subscription of the order step, or one placed now, is listed and withdrawn.
              if (!d::openFromOTCMenu(walker, "OTC撤单", "WTOTCListController")) return false;
              auto page = std::dynamic_pointer_cast<WTOTCListController>(walker.page());
              if (!page) return false;
              // The list asks for its records once its push has ended, so a settled page may not
              // have asked yet: the records are given a while before the list counts as empty.
              const bool listed = walker.waitUntil(
                  [&] { return page->stockGridView()->responseData().count() > 0 && d::settled(walker); }, 8);
              if (!listed) {
                if (!d::subscribeOTC(walker) || !d::answer(walker, "提示信息", "返回") ||
                    !d::openFromOTCMenu(walker, "OTC撤单", "WTOTCListController"))
                  return false;
                page = std::dynamic_pointer_cast<WTOTCListController>(walker.page());
              }
              return page && d::chooseFirst(walker, *page) && d::answer(walker, "详细信息", "撤单") &&
                     walker.waitUntil([&] {
                       auto notice = d::panel(walker, "提示信息");
                       return notice && notice->message().find("撤单请求已提交") != std::string::npos;
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto notice = d::panel(walker, "提示信息");
              if (!notice || notice->message().find("撤单请求已提交") == std::string::npos) return "no withdrawal answer shows";
              return d::ttd::showsThenForgets(walker, "WTOTCListController");
            }});
  tour.add({"trade-collection-plan-history", 793,
            [](YRKTourWalker& walker) {
              return d::openHistory<WTCollectionPlanListDateController>(walker, d::openFromPlanMenu, "历史委托查询",
                                                                        d::subscribe);
            },
            [](YRKTourWalker& walker) {
              return d::historyMissing(walker, "历史委托查询", "WTCollectionPlanListDateController");
            }});
  tour.add({"trade-otc-history", 796,
            [](YRKTourWalker& walker) {
              return d::openHistory<WTOTCListDateController>(walker, d::openFromOTCMenu, "历史委托查询", d::subscribeOTC);
            },
            [](YRKTourWalker& walker) { return d::historyMissing(walker, "历史委托查询", "WTOTCListDateController"); }});
  tour.add({"trade-collection-plan-dividend", 793,
            [](YRKTourWalker& walker) {
              if (!d::openFromPlanMenu(walker, "分红方式设置", "WTCollectionPlanDividend")) return false;
              auto page = std::dynamic_pointer_cast<WTCollectionPlanDividend>(walker.page());
              if (!page || !d::ttd::typeInto(walker, "PlanDividendCode", "880102") ||
                  !walker.waitUntil([&] { return !page->tx1()->text().empty() && d::settled(walker); }, 20))
                return false;
              page->tx2()->dropdown();
              walker.settle();
              return page->tx2()->listView() && walker.tapTextIn(*page->tx2()->listView(), "份额分红");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTCollectionPlanDividend>(walker.page());
              if (!page || page->tx1()->text().empty()) return "the dividend page shows no product";
              if (page->selectrow() != 1) return "the dividend page has no mode chosen";
              if (page->stockGridView()->responseData().count() == 0) return "the dividend page lists no holdings";
              return d::ttd::showsThenForgets(walker, "WTCollectionPlanDividend");
            }});
  tour.add({"trade-otc-assets", 794,
            [](YRKTourWalker& walker) {
              if (!d::openFromOTCMenu(walker, "资金份额", "WTOTCAssetQueryController")) return false;
              auto page = std::dynamic_pointer_cast<WTOTCAssetQueryController>(walker.page());
              return page && walker.waitUntil([&] {
                       return page->stockGridView()->responseData().count() > 0 && d::settled(walker);
                     }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTOTCAssetQueryController>(walker.page());
              if (!page || page->assetsTable()->assetsItems().empty()) return "the OTC funds page shows no funds";
              if (page->assetsTable()->assetsItems()[0]->valueLab()->text().empty()) return "the product funds are empty";
              if (page->stockGridView()->responseData().count() == 0) return "the OTC funds page lists no holdings";
              return d::ttd::showsThenForgets(walker, "WTOTCAssetQueryController");
            }});
  tour.add({"trade-collection-plan-lists", 797,
            [](YRKTourWalker& walker) {
              if (!d::openFromPlanMenu(walker, "产品查询", "WTCollectionPlanListController")) return false;
              auto page = std::dynamic_pointer_cast<WTCollectionPlanListController>(walker.page());
              return page && walker.waitUntil([&] { return page->stockGridView()->responseData().count() > 0 && d::settled(walker); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTCollectionPlanListController>(walker.page());
              if (!page || page->title() != "产品查询") return "the product list is not on top";
              if (page->stockGridView()->responseData().count() == 0) return "no products are listed";
              return d::ttd::showsThenForgets(walker, "WTCollectionPlanListController");
            }});
  tour.add({"trade-otc-menu", 794, [](YRKTourWalker& walker) { return d::openFromHome(walker, "理财产品", "OTCMenu"); },
            [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<OTCMenu>(walker.page());
              if (!menu || menu->menuData() != OTCMenu::rows()) return "the OTC menu shows no rows";
              return d::ttd::showsThenForgets(walker, "OTCMenu");
            }});
}

}  // namespace yrk

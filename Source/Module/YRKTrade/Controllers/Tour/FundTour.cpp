// The tour's steps of the open-fund pages: logged in with the demonstration account 880001, the
// trade menu's "基金交易" entry opens the fund menu; from it "基金申购" with 000100 looked up, its
// back-end charge mode chosen and the confirmation of 1000 yuan; the same page with 000400, whose
// company holds no fund account of the user: the risk agreement, then "同意" and the opening
// form with the client record; "基金赎回" with the shares of 000100; "开放式基金" → "基金转换" from
// 000100 into 000300, answered twice with a risk warning; "开放式基金" → "基金认购" of 000600 in its
// initial offer, back-end charged, confirmed, with its contract number; "分红方式" of 000100 with
// "红利再投" confirmed; "基金撤单" with the details of a subscription just placed (its row tapped);
// "委托查询" and "历史成交" of the last 30 days with that subscription listed; "基金账号" with the
// user's fund accounts; "基金开户" with the risk agreement agreed to: the fund company list.
//
// The grid of the trade menu shows no "基金交易" button for the loopback broker (the entry is
// offered to the affiliated broker only), so the step runs the menu's own dispatch of that entry.

#include "FundTour.h"

#include "FundAtone.h"
#include "FundDividend.h"
#include "FundEntrustSG.h"
#include "FundOpenForm.h"
#include "FundTransfer.h"
#include "UIKit/AlertView.h"
#include "WTDataHelper.h"
#include "WTFundOpenAgreement.h"
#include "WTFundListPages.h"
#include "WTFundPages.h"
#include "YRKTradePages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool chooseMenuEntry(YRKTourWalker& walker, const std::string& title);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace fund_tour_detail {

namespace ttd = trade_tour_detail;

std::shared_ptr<ui::AlertPanelView> alertTitled(YRKTourWalker& walker, const std::string& title) {
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
  return nullptr;
}

bool answer(YRKTourWalker& walker, const std::string& title, const std::string& button) {
  auto panel = alertTitled(walker, title);
  return panel && walker.tapTextIn(*panel, button);
}

// The sub-menu of the fund menu that lists `title` ("" when the fund menu lists it itself).
std::string subMenuOf(const std::string& title) {
  for (const auto& r : OpenFundationMenu::rows())
    if (r == title) return "开放式基金";
  for (const auto& r : IFundationMenu::rows())
    if (r == title) return "场内基金";
  return "";
}

// The trade menu, then its "基金交易" entry: the fund menu.
bool openFundMenu(YRKTourWalker& walker) {
  if (!ttd::chooseMenuEntry(walker, "基金交易")) return false;
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<FundationMenu>(walker.page()) != nullptr; }, 5);
}

// The row `title` of the fund menu or of its sub-menu that lists it, tapped.
bool tapFundMenuRow(YRKTourWalker& walker, const std::string& title) {
  if (!openFundMenu(walker)) return false;
  const std::string via = subMenuOf(title);
  if (!via.empty()) {
    if (!walker.tapText(via) || !walker.waitUntil([&] {
          auto page = walker.page();
          return page && (std::dynamic_pointer_cast<OpenFundationMenu>(page) || std::dynamic_pointer_cast<IFundationMenu>(page));
        }, 5))
      return false;
  }
  return walker.tapText(title);
}

// The fund menus' row `title`: the page of `Page`.
template <class Page>
std::shared_ptr<Page> openFromFundMenu(YRKTourWalker& walker, const char* title) {
  if (!tapFundMenuRow(walker, title)) return nullptr;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// A subscription page with `code` typed and looked up.
std::shared_ptr<FundEntrustSG> subscription(YRKTourWalker& walker, const std::string& code) {
  auto page = openFromFundMenu<FundEntrustSG>(walker, "基金申购");
  if (!page || !ttd::typeInto(walker, "FundCode", code)) return nullptr;
  if (!walker.waitUntil([&] { return !page->moneyField()->text().empty(); }, 20)) return nullptr;
  return page;
}

// An initial-offer subscription of `code` placed from the open-fund menu; back on the menu.
bool placeInitialOffer(YRKTourWalker& walker, const std::string& code, const std::string& amount) {
  auto page = openFromFundMenu<FundEntrustRG>(walker, "基金认购");
  if (!page || !ttd::typeInto(walker, "FundCode", code) ||
      !walker.waitUntil([&] { return !page->moneyField()->text().empty(); }, 20))
    return false;
  page->amountField()->setText(amount);
  if (!walker.tapIdentifier("FundConfirm") ||
      !walker.waitUntil([&] { return alertTitled(walker, "开放式基金认购确认信息") != nullptr; }, 10) ||
      !answer(walker, "开放式基金认购确认信息", "确定") ||
      !walker.waitUntil([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }, 20))
    return false;
  return answer(walker, "提示信息", "返回") && walker.waitUntil([&] { return walker.page() != page; }, 5);
}

// Taps the first row of a list page's grid as a finger does.
bool tapFirstRow(YRKTourWalker& walker, WTGridView& grid) {
  walker.settle();
  auto cells = grid.listView() ? grid.listView()->rowCellAt(0) : nullptr;
  return cells && cells->matrixCells().size() > 1 && walker.driver().tap(*cells->matrixCells()[1]);
}

// The open-fund menu's list row `title` (tapped on the menu in view, or reached from the trade
// menu): its page once its first page of records came.
template <class Page>
std::shared_ptr<Page> listWithRecords(YRKTourWalker& walker, const char* title) {
  if (std::dynamic_pointer_cast<OpenFundationMenu>(walker.page())) {
    if (!walker.tapText(title)) return nullptr;
    walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  } else {
    openFromFundMenu<Page>(walker, title);
  }
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!page || !walker.waitUntil([&] { return page->stockGridView()->responseData().count() > 0; }, 20)) return nullptr;
  walker.settle();
  return page;
}

// What a list page lacks: its title, or a record of the fund named `name` (any record for "").
template <class Page>
std::string listLacks(YRKTourWalker& walker, const char* title, const std::string& name, const char* className) {
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  if (!page || page->title() != title) return std::string("no \"") + title + "\" list shows";
  const fnd::Value& rows = page->stockGridView()->responseData();
  bool named = name.empty() && rows.count() > 0;
  for (size_t i = 0; i < rows.count() && !named; ++i)
    if (!name.empty() && WTDataHelper::recordText(rows[i]["1091"]) == name) named = true;
  if (!named) return "the list shows no record of " + (name.empty() ? std::string("the user") : name);
  return ttd::showsThenForgets(walker, className);
}

std::string alertShows(YRKTourWalker& walker, const std::string& title, const char* className) {
  if (!alertTitled(walker, title)) return "no alert \"" + title + "\" shows";
  return ttd::showsThenForgets(walker, className);
}

}  // namespace fund_tour_detail

void registerFundTourSteps(YRKTour& tour) {
  namespace d = fund_tour_detail;
  tour.add({"trade-fund-menu", 770, d::openFundMenu, [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("开放式基金")) return "the fund menu lists no open funds";
              return d::ttd::showsThenForgets(walker, "FundationMenu");
            }});
  tour.add({"trade-fund-subscription", 771,
            [](YRKTourWalker& walker) {
              auto page = d::subscription(walker, "000100");
              if (!page) return false;
              page->chargeField()->dropdown();
              walker.settle();
              if (!page->chargeField()->listView() || !walker.tapTextIn(*page->chargeField()->listView(), "后端收费"))
                return false;
              page->amountField()->setText("1000");
              return walker.tapIdentifier("FundConfirm") &&
                     walker.waitUntil([&] { return d::alertTitled(walker, "开放式基金申购确认信息") != nullptr; }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundEntrustSG>(walker.page());
              if (!page || page->chargeField()->textField()->text() != "后端收费") return "no back-end charge mode chosen";
              auto panel = d::alertTitled(walker, "开放式基金申购确认信息");
              if (!panel || panel->message().find("申购金额：1000") == std::string::npos) return "no confirmation of 1000";
              return d::ttd::showsThenForgets(walker, "FundEntrustSG");
            }});
  tour.add({"trade-fund-agreement", 772,
            [](YRKTourWalker& walker) {
              auto page = d::subscription(walker, "000400");
              if (!page) return false;
              page->amountField()->setText("500");
              return walker.tapIdentifier("FundConfirm") &&
                     walker.waitUntil([&] { return d::alertTitled(walker, WTFundOpenAgreement::kTitle) != nullptr; }, 10);
            },
            [](YRKTourWalker& walker) { return d::alertShows(walker, WTFundOpenAgreement::kTitle, "FundEntrustSG"); }});
  tour.add({"trade-fund-opening-form", 773,
            [](YRKTourWalker& walker) {
              auto page = d::subscription(walker, "000400");
              if (!page) return false;
              page->amountField()->setText("500");
              if (!walker.tapIdentifier("FundConfirm") ||
                  !walker.waitUntil([&] { return d::alertTitled(walker, WTFundOpenAgreement::kTitle) != nullptr; }, 10))
                return false;
              return d::answer(walker, WTFundOpenAgreement::kTitle, WTFundOpenAgreement::kAgree) &&
                     walker.waitUntil([&] { return walker.page() && YRKTradePages::isPage(*walker.page(), "FundOpenForm"); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto form = std::dynamic_pointer_cast<FundOpenForm>(walker.page());
              if (!form || form->companyField()->text() != "恒信基金") return "the form names no company";
              if (!walker.waitUntil([&] { return !form->field(3)->text().empty(); }, 10)) return "the form shows no client record";
              return d::ttd::showsThenForgets(walker, "FundOpenForm");
            }});
  tour.add({"trade-fund-company-list", 773,
            [](YRKTourWalker& walker) {
              if (!d::tapFundMenuRow(walker, "基金开户") ||
                  !walker.waitUntil([&] { return d::alertTitled(walker, WTFundOpenAgreement::kTitle) != nullptr; }, 10) ||
                  !d::answer(walker, WTFundOpenAgreement::kTitle, WTFundOpenAgreement::kAgree))
                return false;
              return walker.waitUntil([&] {
                auto list = std::dynamic_pointer_cast<FundCompanyTable>(walker.page());
                return list && !list->menuData().empty();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto list = std::dynamic_pointer_cast<FundCompanyTable>(walker.page());
              if (!list || list->menuData().empty()) return "the fund company list is empty";
              return d::ttd::showsThenForgets(walker, "FundCompanyTable");
            }});
  tour.add({"trade-fund-dividend", 777,
            [](YRKTourWalker& walker) {
              auto page = d::openFromFundMenu<FundDividend>(walker, "分红方式");
              if (!page || !d::ttd::typeInto(walker, "FundCode", "000100") ||
                  !walker.waitUntil([&] { return !page->nameField()->text().empty(); }, 20))
                return false;
              page->modeField()->dropdown();
              walker.settle();
              if (!page->modeField()->listView() || !walker.tapTextIn(*page->modeField()->listView(), "红利再投"))
                return false;
              return walker.tapIdentifier("FundConfirm") &&
                     walker.waitUntil([&] { return d::alertTitled(walker, "开放基金分红方式确认信息") != nullptr; }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled(walker, "开放基金分红方式确认信息");
              if (!panel || panel->message().find("分红方式：红利再投") == std::string::npos) return "no confirmation of 红利再投";
              return d::ttd::showsThenForgets(walker, "FundDividend");
            }});
  tour.add({"trade-fund-cancel", 778,
            [](YRKTourWalker& walker) {
              if (!d::placeInitialOffer(walker, "000600", "1500")) return false;
              // Back on the open-fund menu: its "基金撤单".
              if (!std::dynamic_pointer_cast<OpenFundationMenu>(walker.page()) || !walker.tapText("基金撤单") ||
                  !walker.waitUntil([&] { return std::dynamic_pointer_cast<WTFundListController>(walker.page()) != nullptr; }, 5))
                return false;
              auto page = std::dynamic_pointer_cast<WTFundListController>(walker.page());
              if (!page || !walker.waitUntil([&] { return page->stockGridView()->responseData().count() > 0; }, 20)) return false;
              return d::tapFirstRow(walker, *page->stockGridView()) &&
                     walker.waitUntil([&] { return d::alertTitled(walker, "详细信息") != nullptr; }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled(walker, "详细信息");
              if (!panel || panel->message().find("长青新锐混合基金") == std::string::npos) return "no order to cancel shows";
              return d::ttd::showsThenForgets(walker, "WTFundListController");
            }});
  tour.add({"trade-fund-orders", 779,
            [](YRKTourWalker& walker) {
              return d::placeInitialOffer(walker, "000600", "1200") &&
                     d::listWithRecords<WTFundListDateController>(walker, "委托查询") != nullptr;
            },
            [](YRKTourWalker& walker) {
              return d::listLacks<WTFundListDateController>(walker, "委托查询", "长青新锐混合基金", "WTFundListDateController");
            }});
  tour.add({"trade-fund-deals", 779,
            [](YRKTourWalker& walker) {
              return d::placeInitialOffer(walker, "000600", "1200") &&
                     d::listWithRecords<WTFundListDateController>(walker, "历史成交") != nullptr;
            },
            [](YRKTourWalker& walker) {
              return d::listLacks<WTFundListDateController>(walker, "成交查询", "长青新锐混合基金", "WTFundListDateController");
            }});
  tour.add({"trade-fund-accounts", 779,
            [](YRKTourWalker& walker) { return d::listWithRecords<WTFundListController>(walker, "基金账号") != nullptr; },
            [](YRKTourWalker& walker) {
              return d::listLacks<WTFundListController>(walker, "基金账号", "", "WTFundListController");
            }});
  tour.add({"trade-fund-initial-offer", 776,
            [](YRKTourWalker& walker) {
              auto page = d::openFromFundMenu<FundEntrustRG>(walker, "基金认购");
              if (!page || !d::ttd::typeInto(walker, "FundCode", "000600") ||
                  !walker.waitUntil([&] { return !page->moneyField()->text().empty(); }, 20))
                return false;
              page->chargeField()->dropdown();
              walker.settle();
              if (!page->chargeField()->listView() || !walker.tapTextIn(*page->chargeField()->listView(), "后端收费"))
                return false;
              page->amountField()->setText("2000");
              if (!walker.tapIdentifier("FundConfirm") ||
                  !walker.waitUntil([&] { return d::alertTitled(walker, "开放式基金认购确认信息") != nullptr; }, 10) ||
                  !d::answer(walker, "开放式基金认购确认信息", "确定"))
                return false;
              return walker.waitUntil([&] { return page->noticeAlert() && page->noticeAlert()->isVisible(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::alertTitled(walker, "提示信息");
              if (!panel || panel->message().find("合同号为：") == std::string::npos) return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "FundEntrustRG");
            }});
  tour.add({"trade-fund-redemption", 774,
            [](YRKTourWalker& walker) {
              auto page = d::openFromFundMenu<FundAtone>(walker, "基金赎回");
              if (!page || !d::ttd::typeInto(walker, "FundCode", "000100")) return false;
              if (!walker.waitUntil([&] { return !page->availableField()->text().empty(); }, 20)) return false;
              page->sharesField()->setText("500");
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundAtone>(walker.page());
              if (!page || page->availableField()->text().empty() || page->nameField()->text().empty())
                return "the redemption page shows no fund";
              return d::ttd::showsThenForgets(walker, "FundAtone");
            }});
  tour.add({"trade-fund-conversion", 775,
            [](YRKTourWalker& walker) {
              auto page = d::openFromFundMenu<FundTransfer>(walker, "基金转换");
              if (!page || !d::ttd::typeInto(walker, "FundOutCode", "000100") ||
                  !d::ttd::typeInto(walker, "FundInCode", "000300"))
                return false;
              if (!walker.waitUntil([&] { return !page->availableField()->text().empty() && !page->inNameField()->text().empty(); }, 20))
                return false;
              page->sharesField()->setText("1000");
              if (!walker.tapIdentifier("FundConfirm") ||
                  !walker.waitUntil([&] { return d::alertTitled(walker, "开放式基金转换确认信息") != nullptr; }, 10) ||
                  !d::answer(walker, "开放式基金转换确认信息", "确定"))
                return false;
              // The first warning, accepted; the second shows.
              if (!walker.waitUntil([&] { return page->riskAlert() && page->riskAlert()->isVisible(); }, 20) ||
                  !d::answer(walker, "提示信息", "确定"))
                return false;
              return walker.waitUntil([&] { return page->riskCounter() == 3 && page->riskAlert() && page->riskAlert()->isVisible(); }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundTransfer>(walker.page());
              if (!page || page->riskCounter() != 3) return "the conversion was not warned twice";
              return d::alertShows(walker, "提示信息", "FundTransfer");
            }});
}

}  // namespace yrk

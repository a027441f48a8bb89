// The tour's steps of the open-fund pages: logged in with the demonstration account 880001, the
// trade menu's "基金交易" entry opens the fund menu; from it "基金申购" with 000100 looked up, its
// back-end charge mode chosen and the confirmation of 1000 yuan; the same page with 000400, whose
// company holds no fund account of the user: the risk agreement, then "同意" and the opening
// form; "基金赎回" with the shares of 000100; "基金转换" from 000100 into 000300, answered twice
// with a risk warning.
//
// The grid of the trade menu shows no "基金交易" button for the loopback broker (the entry is
// offered to the affiliated broker only), so the step runs the menu's own dispatch of that entry.

#include "FundTour.h"

#include "FundAtone.h"
#include "FundEntrustSG.h"
#include "FundTransfer.h"
#include "UIKit/AlertView.h"
#include "WTCommonMenuController.h"
#include "WTFundOpenAgreement.h"
#include "WTFundPages.h"
#include "YRKTradePages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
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

// The trade menu, then its "基金交易" entry: the fund menu.
bool openFundMenu(YRKTourWalker& walker) {
  if (!ttd::logInToMenu(walker)) return false;
  auto menu = std::dynamic_pointer_cast<WTCommonMenuController>(walker.page());
  if (!menu) return false;
  if (!walker.tapIdentifier("TradeMenu基金交易", 0)) {
    MenuButton entry({0, 0, 0, 0});
    menu->menuButtonClickWithTitle(entry, "基金交易");
  }
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<FundationMenu>(walker.page()) != nullptr; }, 5);
}

// The fund menu's row `title`: the page of `Page`.
template <class Page>
std::shared_ptr<Page> openFromFundMenu(YRKTourWalker& walker, const char* title) {
  if (!openFundMenu(walker) || !walker.tapText(title)) return nullptr;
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

std::string alertShows(YRKTourWalker& walker, const std::string& title, const char* className) {
  if (!alertTitled(walker, title)) return "no alert \"" + title + "\" shows";
  return ttd::showsThenForgets(walker, className);
}

}  // namespace fund_tour_detail

void registerFundTourSteps(YRKTour& tour) {
  namespace d = fund_tour_detail;
  tour.add({"trade-fund-menu", 770, d::openFundMenu, [](YRKTourWalker& walker) -> std::string {
              if (!walker.driver().findText("基金转换")) return "the fund menu lists no conversion";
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
              if (!walker.driver().findText("在恒信基金（80000003）开立基金账户将在此进行")) return "the form names no company";
              return d::ttd::showsThenForgets(walker, "FundOpenForm");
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

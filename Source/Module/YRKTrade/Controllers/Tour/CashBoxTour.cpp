// The tour's steps of the cash box and the fund trade home. The fund trade home: the affiliated
// broker's menu, its row "开放式基金" (function 31200), with the fund account's totals and holdings.
// The cash box: logged in to the trade menu with the demonstration account,
// the page jump 92 (a web page's "screen=92" link) opens the cash box, through the user login of
// the demonstration user when nobody is logged in; its catalogue arrives over loopback HTTPS and
// the idle money from the account. Then "申 购" subscribes the broker's open fund with the whole
// idle money, confirmed, and the success notice closed asks for the coin gift, whose notice is
// looked at. "赎 回" then opens the redemption with the fund just subscribed, its quote answered.
// Logged in to the affiliated broker, which the catalogue does not name, "申 购" prompts that the
// broker has no right to sell the funds, and the prompt's "了解详情" opens the broker list.

#include "CashBoxTour.h"

#include "DLUserManagement.h"
#include "FundTradeViewController.h"
#include "WTMenuViewController.h"
#include "YRKCashBoxPages.h"
#include "YRKProjectContext+RedirectFuncExtend.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
bool noProgressShows();
}  // namespace trade_tour_detail

namespace affiliated_tour_detail {
// From AffiliatedTour.cpp: 990001 of the affiliated broker logged in, its menu with the assets.
bool logInToMenu(YRKTourWalker& walker);
}  // namespace affiliated_tour_detail

namespace cash_box_tour_detail {

namespace ttd = trade_tour_detail;

// The demo account of a local run's user service.
constexpr char kDemoName[] = "quill_demo";
constexpr char kDemoPassword[] = "Quill@2025";

std::shared_ptr<YRKCashBoxAlertView> cashAlert(const std::string& title) {
  for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("YRKCashBoxAlertView")))
    if (auto a = std::dynamic_pointer_cast<YRKCashBoxAlertView>(v); a && a->superview() && a->titleLabel()->text() == title)
      return a;
  return nullptr;
}

// What the last subscription's gift notice said.
std::string& giftNotice() {
  static std::string text;
  return text;
}

bool press(YRKTourWalker& walker, const std::string& title, size_t button) {
  auto a = cashAlert(title);
  return a && button < a->buttons().size() && walker.tapView(*a->buttons()[button]);
}

// Jump 92 once logged in to trade: the cash box with its catalogue and the synced money.
std::shared_ptr<YRKCashBoxHomeController> jumpToCashBox(YRKTourWalker& walker) {
  YRKProjectContext_RedirectFuncExtend::redirectWithFuncId(92);
  walker.settle();
  if (!DLUserManagement::sharedDLUserManagement().isLogin()) {
    if (!walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKNewLoginViewController"); }, 10))
      return nullptr;
    walker.settle();
    if (!walker.tapIdentifier("LoginStrip0")) return nullptr;
    walker.settle();
    if (!ttd::typeInto(walker, "CommonLoginName", kDemoName) || !ttd::typeInto(walker, "CommonLoginPassword", kDemoPassword) ||
        !walker.tapIdentifier("CommonLoginButton"))
      return nullptr;
  }
  std::shared_ptr<YRKCashBoxHomeController> home;
  walker.waitUntil([&] {
    home = std::dynamic_pointer_cast<YRKCashBoxHomeController>(walker.page());
    return home && !home->profitVal()->text().empty() && home->lastSyncTime()->text() != "未同步" &&
           ttd::noProgressShows();
  }, 30);
  return home;
}

// Logged in to the loopback broker's trade menu, then the cash box.
std::shared_ptr<YRKCashBoxHomeController> openCashBox(YRKTourWalker& walker) {
  if (!ttd::logInToMenu(walker)) return nullptr;
  return jumpToCashBox(walker);
}

// The affiliated broker's menu, then its row of function `id` titled `title`.
bool openAffiliatedRow(YRKTourWalker& walker, int64_t id, const std::string& title) {
  if (!affiliated_tour_detail::logInToMenu(walker)) return false;
  auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
  if (!menu) return false;
  const auto& list = menu->TradeMenuList();
  for (size_t s = 0; s < list.size(); ++s)
    for (size_t r = 0; r < list[s].size(); ++r)
      if (list[s][r]["id"].intValue() == id)
        menu->menuTableView()->scrollToRowAtIndexPath({int64_t(s), int64_t(r)}, ui::TableViewScrollPosition::Middle, false);
  walker.settle();
  return walker.tapIdentifier("QVMenuMenu" + title);
}

}  // namespace cash_box_tour_detail

void registerCashBoxTourSteps(YRKTour& tour) {
  namespace d = cash_box_tour_detail;
  tour.add({"trade-fund-trade-home", 847,
            [](YRKTourWalker& walker) {
              if (!d::openAffiliatedRow(walker, 31200, "开放式基金")) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<FundTradeViewController>(walker.page());
                return page && page->fundDataList().count() > 0 && d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<FundTradeViewController>(walker.page());
              if (!page) return "the fund trade home is not shown";
              if (page->fundDataList().count() == 0) return "no fund holding is listed";
              if (page->expendableFundLabel()->text().empty()) return "the fund account's totals did not arrive";
              return d::ttd::showsThenForgets(walker, "FundTradeViewController");
            }});
  tour.add({"trade-cash-box", 790, [](YRKTourWalker& walker) { return d::openCashBox(walker) != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto home = std::dynamic_pointer_cast<YRKCashBoxHomeController>(walker.page());
              if (!home) return "the cash box is not shown";
              if (home->profitVal()->text().empty()) return "the catalogue gave no yield";
              if (home->lastSyncTime()->text().find("同步于") == std::string::npos) return "the idle money was not synced";
              return d::ttd::showsThenForgets(walker, "YRKCashBoxHomeController");
            }});
  tour.add({"trade-cash-box-buy", 791,
            [](YRKTourWalker& walker) {
              if (!d::openCashBox(walker) || !walker.tapIdentifier("CashBoxSubscribe")) return false;
              std::shared_ptr<YRKCashBoxBuyFundController> page;
              if (!walker.waitUntil([&] {
                    page = std::dynamic_pointer_cast<YRKCashBoxBuyFundController>(walker.page());
                    return page && !page->shareholderAccount().empty() && !page->latestPrice().empty() &&
                           d::ttd::noProgressShows();
                  }, 20))
                return false;
              if (!walker.tapIdentifier("CashBoxSubmit") || !walker.waitUntil([] { return d::cashAlert("申购") != nullptr; }, 5) ||
                  !d::press(walker, "申购", 1))
                return false;
              if (!walker.waitUntil([] { return d::cashAlert("提示信息") != nullptr && d::ttd::noProgressShows(); }, 20))
                return false;
              // The success notice closed (the tap's answer is what follows: the gift's notice).
              d::press(walker, "提示信息", 0);
              // The gift's notice, read and put away: the notice sits on the window, over whatever
              // page the next step opens.
              d::giftNotice().clear();
              if (!walker.waitUntil([] {
                    auto a = d::cashAlert("提示信息");
                    return a && a->contentLabel()->text().find("澄光币") != std::string::npos;
                  }, 30))
                return false;
              d::giftNotice() = d::cashAlert("提示信息")->contentLabel()->text();
              d::press(walker, "提示信息", 0);
              return walker.waitUntil([] { return d::cashAlert("提示信息") == nullptr; }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (d::giftNotice().find("澄光币") == std::string::npos) return "no coin gift notice showed";
              return d::ttd::showsThenForgets(walker, "YRKCashBoxHomeController");
            }});
  // The affiliated broker sells no cash-box fund: "申 购" tells so, and its "了解详情" lists the
  // brokers that do.
  tour.add({"trade-cash-box-brokers", 792,
            [](YRKTourWalker& walker) {
              if (!affiliated_tour_detail::logInToMenu(walker) || !d::jumpToCashBox(walker) ||
                  !walker.tapIdentifier("CashBoxSubscribe"))
                return false;
              if (!walker.waitUntil([] {
                    auto a = d::cashAlert("提示信息");
                    return a && a->contentLabel()->text().find("暂未开通权限") != std::string::npos && d::ttd::noProgressShows();
                  }, 20))
                return false;
              if (!d::press(walker, "提示信息", 0)) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<YRKCashBoxQSListController>(walker.page());
                return page && !page->qslist().empty();
              }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKCashBoxQSListController>(walker.page());
              if (!page) return "the broker list is not shown";
              if (page->qslist().empty()) return "no broker of the catalogue is listed";
              return d::ttd::showsThenForgets(walker, "YRKCashBoxQSListController");
            }});
  tour.add({"trade-cash-box-sell", 792,
            [](YRKTourWalker& walker) {
              if (!d::openCashBox(walker) || !walker.tapIdentifier("CashBoxRedeem")) return false;
              return walker.waitUntil([&] {
                auto page = std::dynamic_pointer_cast<YRKCashBoxSellFundController>(walker.page());
                return page && page->holdPositionData().count() > 0 && !page->shareholderAccount().empty() &&
                       d::ttd::noProgressShows();
              }, 20);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKCashBoxSellFundController>(walker.page());
              if (!page) return "the redemption page is not shown";
              if (page->holdPositionData().count() == 0) return "no cash-box fund is held to redeem";
              if (page->productNameVal()->text().empty() || page->companyNameVal()->text().empty())
                return "the fund or the broker is not named";
              if (page->shareholderAccount().empty()) return "the fund's quote gave no shareholder account";
              return d::ttd::showsThenForgets(walker, "YRKCashBoxSellFundController");
            }});
}

}  // namespace yrk

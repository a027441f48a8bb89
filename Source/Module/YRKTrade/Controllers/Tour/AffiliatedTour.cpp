#include "AffiliatedTour.h"

#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "UIKit/AlertView.h"
#include "WTLoginViews.h"
#include "WTMenuViewController.h"
#include "WTTradeLoginController.h"
#include "WTUserManagement.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openLoginWithAccountsOf(YRKTourWalker& walker, const std::string& broker, const std::string& cellPhone,
                             const std::string& code, const std::vector<std::string>& numbers);
void closeNotices(YRKTourWalker& walker);
bool noProgressShows();
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace affiliated_tour_detail {

namespace ttd = trade_tour_detail;

constexpr char kBroker[] = "衡远证券回环";
constexpr char kAccount[] = "990001";

// 990001 logged in from the login page: the affiliated menu with the account's assets.
bool logInToMenu(YRKTourWalker& walker) {
  if (!ttd::openLoginWithAccountsOf(walker, kBroker, "13500135000", "975310", {kAccount})) return false;
  auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
  walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto types = login->loginView() ? login->loginView()->accountTypeField() : nullptr;
    return types && !types->listData().empty() && ttd::noProgressShows();
  }, 20);
  // The broker's notice (its menu's functions) is fetched by the login page; the menu lists what
  // is stored when it appears.
  const auto brokerId = WTUserManagement::securityCompanyId(kBroker);
  if (!brokerId || !walker.waitUntil([&] { return WTUserManagement::independentAPPInfo(*brokerId).isDictionary(); }, 20))
    return false;
  auto view = login->loginView();
  if (!view) return false;
  view->tradeAccountField()->textField()->setText(kAccount);
  view->passwordField()->setText("135246");
  if (!walker.driver().tap(*view->loginButton())) return false;
  return walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
    return menu && menu->totalAssetsLab() && menu->totalAssetsLab()->text() != "--" && ttd::noProgressShows();
  }, 30);
}

// Logged in, the menu's icon `index` opens the page of `Page`.
template <class Page>
std::shared_ptr<Page> openFromIcon(YRKTourWalker& walker, size_t index) {
  if (!logInToMenu(walker)) return nullptr;
  auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
  if (!menu || menu->iconButtons().size() <= index || !walker.driver().tap(*menu->iconButtons()[index])) return nullptr;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  return std::dynamic_pointer_cast<Page>(walker.page());
}

bool quoted(YRKTourWalker& walker, const QVEntrustBaseController& page) {
  return walker.waitUntil([&] {
    return page.priceData() && !page.availableAmountField()->text().empty() &&
           !page.entrustPriceView()->priceLabels()[4]->text().empty() && ttd::noProgressShows();
  }, 20);
}

std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker) {
  if (!walker.driver().isAlertShown()) return nullptr;
  return std::dynamic_pointer_cast<ui::AlertPanelView>(walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
}

// "买入" from the menu: 600100 quoted, 100 shares confirmed, the contract number shown.
bool buyToContractNumber(YRKTourWalker& walker) {
  auto page = openFromIcon<QVEntrustBuyController>(walker, 0);
  if (!page || !ttd::typeInto(walker, "QVCode", "600100") || !quoted(walker, *page)) return false;
  page->amountField()->setText("100");
  page->setRMBContent();
  if (!walker.driver().tap(*page->submitBtn())) return false;
  auto confirm = alertPanel(walker);
  if (!confirm || confirm->title() != "买入确认" || !walker.tapTextIn(*confirm, "确定")) return false;
  return walker.waitUntil([&] {
    auto done = alertPanel(walker);
    return done && done->message().find("合同号为") != std::string::npos && ttd::noProgressShows();
  }, 20);
}

// "持仓" from the menu, then "卖出" from the first row: the sell page quoting that code.
bool positionsToSell(YRKTourWalker& walker) {
  auto page = openFromIcon<QVHoldStockViewController>(walker, 3);
  if (!page || !page->stockGridView()) return false;
  auto list = page->stockGridView();
  if (!walker.waitUntil([&] { return list->datas().count() > 0 && ttd::noProgressShows(); }, 20)) return false;
  auto row = list->tableView()->cellForRowAtIndexPath({0, 0});
  if (!row || !walker.driver().tap(*row) || !walker.settle()) return false;
  // The opened row's "卖出" (the bar above has one too).
  if (!walker.tapTextIn(*list, "卖出", 5)) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<QVEntrustSellController>(walker.page()) != nullptr; }, 5);
  auto sell = std::dynamic_pointer_cast<QVEntrustSellController>(walker.page());
  return sell && quoted(walker, *sell);
}

}  // namespace affiliated_tour_detail

void registerAffiliatedTourSteps(YRKTour& tour) {
  namespace d = affiliated_tour_detail;
  tour.add({"trade-affiliated-menu", 840, d::logInToMenu, [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
              if (!menu) return "the affiliated broker's menu is not on top";
              if (menu->TradeMenuList().size() < 2) return "the menu lists no functions of the broker";
              if (menu->totalAssetsLab()->text() == "--") return "no assets show";
              if (menu->iconButtons().size() != 5) return "the five icons are missing";
              return {};
            }});
  tour.add({"trade-affiliated-buy", 841, d::buyToContractNumber, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page());
              if (!page) return "the affiliated buy page is not on top";
              auto done = d::alertPanel(walker);
              if (!done || done->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "QVEntrustBuyController");
            }});
  tour.add({"trade-affiliated-positions", 842, d::positionsToSell, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVEntrustSellController>(walker.page());
              if (!page) return "the sell page of a position is not on top";
              if (page->stockCodeField()->text().size() != 6 || page->stockNameField()->text().empty())
                return "the position's code is not quoted";
              if (page->availableAmountField()->text().rfind("可卖", 0) != 0) return "no sellable quantity shows";
              if (!page->stockGridView() || page->stockGridView()->datas().count() == 0)
                return "no positions under the sell form";
              return d::ttd::showsThenForgets(walker, "QVEntrustSellController");
            }});
}

}  // namespace yrk

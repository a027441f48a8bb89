#include "AffiliatedTour.h"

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
}

}  // namespace yrk

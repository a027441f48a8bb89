// The tour's steps of the Hong Kong broker account: the trade tab's "港股交易" segment with the
// demonstration broker 回环香港, whose phone 13700137000 is on record without its code (as the
// form leaves it after the broker's server gave the phone); hk8001 logs in with 333333 and the
// code texted to the phone, 864200 (README, "Trade"): the Hong Kong trade menu; from it
// "委托买入", 00100 bought (a hand at the offered price, confirmed: the entrust number) and QNTR
// quoted in US dollars; "委托撤单", two more orders placed and the newer cancelled under "港股订单";
// "历史委托" with the date picker open on the begin date; "资金股份" in the US dollar view with a
// position row open; "委托设置", the settings with their defaults.

#include "HongKongTour.h"

#include "HKTradeSettingController.h"
#include "Foundation/UserDefaults.h"
#include "HKTradeSettings.h"
#include "SegmentBarsTour.h"
#include "UIKit/NavigationController.h"
#include "UIKit/AlertView.h"
#include "WTHKTradeAssetQueryController.h"
#include "WTHKTradeEntrustController.h"
#include "WTHKTradeListPages.h"
#include "WTHKTradeMenuController.h"
#include "WTLoginViews.h"
#include "WTUserManagement.h"
#include "YRKSegmentControl.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openBrokerList(YRKTourWalker& walker);
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
bool noProgressShows();
void closeNotices(YRKTourWalker& walker);
}  // namespace trade_tour_detail

namespace hong_kong_tour_detail {

namespace ttd = trade_tour_detail;

constexpr char kBroker[] = "回环香港";
constexpr char kPhone[] = "13700137000";
constexpr char kTextedCode[] = "864200";
constexpr char kAccount[] = "hk8001";
constexpr char kPassword[] = "333333";

// The broker's phone on record without its code, its trade servers those of the broker list.
bool recordPhone() {
  auto broker = WTUserManagement::securityCompany(kBroker);
  if (!broker || broker->wtAddressList().empty()) return false;
  auto phone = std::make_shared<MobileAccountInfo>();
  phone->setQsName(kBroker);
  phone->setCellPhone(kPhone);
  phone->setLoginViewType(7);
  WTUserManagement::saveMobileAccountInfo(phone);
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(
      WTUserManagement::copyAddresses(broker->wtAddressList()), kBroker, 0);
  return true;
}

std::shared_ptr<WTHKTradeLoginView> loginView(YRKTourWalker& walker) {
  auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
  if (!root || !root->hongKongLogin()) return nullptr;
  return std::dynamic_pointer_cast<WTHKTradeLoginView>(root->hongKongLogin()->loginView());
}

// hk8001 logged in from the trade tab's Hong Kong segment: the Hong Kong trade menu.
bool logInToMenu(YRKTourWalker& walker) {
  if (!ttd::openBrokerList(walker) || !recordPhone()) return false;
  auto nav = walker.page() ? walker.page()->navigationController() : nullptr;
  if (!nav) return false;
  nav->popToRootViewController(false);
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page()) != nullptr; }))
    return false;
  auto root = std::dynamic_pointer_cast<YRKTradeRootViewController>(walker.page());
  if (!root->yrkSegmentView() || !tapSegmentTitled(walker, *root->yrkSegmentView(), "港股交易")) return false;
  if (!walker.waitUntil([&] {
        auto view = loginView(walker);
        return view && !view->verifyCodeField()->isHidden();
      }, 20))
    return false;
  auto view = loginView(walker);
  view->tradeAccountField()->textField()->setText(kAccount);
  if (!ttd::typeInto(walker, "TradeLoginPassword", kPassword) ||
      !ttd::typeInto(walker, "HKTradeLoginVerifyCode", kTextedCode))
    return false;
  ttd::closeNotices(walker);
  walker.waitUntil(ttd::noProgressShows, 20);
  if (!walker.tapIdentifier("TradeLoginButton")) return false;
  return walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto menu = std::dynamic_pointer_cast<WTHKTradeMenuController>(walker.page());
    return menu && menu->currentAccountView() && ttd::noProgressShows();
  }, 30);
}

bool openFromMenu(YRKTourWalker& walker, const std::string& title, const char* className) {
  if (!logInToMenu(walker) || !walker.tapIdentifier("HKTradeMenu" + title)) return false;
  return walker.waitUntil([&] {
    auto page = walker.page();
    return page && page->isKindOf(className);
  }, 10);
}

// The buy page with `code` typed and its quote and maximum in.
std::shared_ptr<WTHKTradeEntrustController> quoted(YRKTourWalker& walker, const char* code) {
  if (!openFromMenu(walker, "委托买入", "WTHKTradeEntrustController")) return nullptr;
  auto page = std::dynamic_pointer_cast<WTHKTradeEntrustController>(walker.page());
  if (!page || !ttd::typeInto(walker, "HKEntrustCode", code)) return nullptr;
  if (!walker.waitUntil([&] { return !page->maximumLabel()->text().empty() && ttd::noProgressShows(); }, 20))
    return nullptr;
  return page;
}

// The answer of the last order the tour placed.
std::string& lastAnswer() {
  static std::string text;
  return text;
}

// 00100 bought, one hand at the offered price, confirmed: the entrust number shows, then the
// answer is closed over the emptied form.
bool buy(YRKTourWalker& walker) {
  lastAnswer().clear();
  auto page = quoted(walker, "00100");
  if (!page || !page->data2939()) return false;
  page->quantityField()->setText(std::to_string(page->data2939()->eachNumber()));
  if (!walker.tapIdentifier("HKEntrustSubmit")) return false;
  auto confirm = walker.waitUntil([&] { return ttd::alertPanel(walker) != nullptr; }, 5) ? ttd::alertPanel(walker) : nullptr;
  if (!confirm || !walker.tapTextIn(*confirm, "确定")) return false;
  std::shared_ptr<ui::AlertPanelView> answer;
  if (!walker.waitUntil([&] {
        answer = ttd::alertPanel(walker);
        return answer && answer->message().find("委托下单成功") != std::string::npos;
      }, 20))
    return false;
  lastAnswer() = answer->message();
  return walker.tapTextIn(*answer, "确定") && walker.waitUntil([&] { return ttd::alertPanel(walker) == nullptr; }, 5);
}

// On the order page: `code` typed, one hand at the offered price sent and confirmed, the answer
// closed.
bool placeOrder(YRKTourWalker& walker, WTHKTradeEntrustController& page, const char* code) {
  page.codeField()->setText("");
  page.maximumLabel()->setText("");
  if (!ttd::typeInto(walker, "HKEntrustCode", code)) return false;
  if (!walker.waitUntil([&] { return page.data2939() && !page.maximumLabel()->text().empty() && ttd::noProgressShows(); },
                        20))
    return false;
  page.quantityField()->setText(std::to_string(page.data2939()->eachNumber()));
  if (!walker.tapIdentifier("HKEntrustSubmit")) return false;
  auto confirm = walker.waitUntil([&] { return ttd::alertPanel(walker) != nullptr; }, 5) ? ttd::alertPanel(walker) : nullptr;
  if (!confirm || !walker.tapTextIn(*confirm, "确定")) return false;
  std::shared_ptr<ui::AlertPanelView> answer;
  if (!walker.waitUntil([&] {
        answer = ttd::alertPanel(walker);
        return answer && answer->message().find("委托下单成功") != std::string::npos;
      }, 20))
    return false;
  return walker.tapTextIn(*answer, "确定") && walker.waitUntil([&] { return ttd::alertPanel(walker) == nullptr; }, 5);
}

// A list page's chooser set to `row` as a finger does it.
bool chooseRow(YRKTourWalker& walker, WTHKTradeChooseTypeView& chooser, int32_t row) {
  if (!walker.driver().tap(*chooser.imageBtn())) return false;
  walker.settle();
  chooser.listView()->layoutIfNeeded();
  auto cell = chooser.listView()->cellForRowAtIndexPath({0, row});
  if (!cell || !walker.driver().tap(*cell)) return false;
  walker.settle();
  return chooser.selectedRow() == row;
}

// What the cancellation step saw: the result of the cancellation.
std::string& cancelResult() {
  static std::string text;
  return text;
}

// Two orders of 00100 placed, then "委托撤单": "港股订单" chosen, the newest order cancelled through
// its confirmation; the list asked again shows the rest.
bool cancel(YRKTourWalker& walker) {
  cancelResult().clear();
  if (!openFromMenu(walker, "委托买入", "WTHKTradeEntrustController")) return false;
  auto order = std::dynamic_pointer_cast<WTHKTradeEntrustController>(walker.page());
  if (!order || !placeOrder(walker, *order, "00100") || !placeOrder(walker, *order, "00100")) return false;
  auto nav = order->navigationController();
  if (!nav) return false;
  nav->popViewController(false);
  if (!walker.waitUntil([&] { return std::dynamic_pointer_cast<WTHKTradeMenuController>(walker.page()) != nullptr; }))
    return false;
  if (!walker.tapIdentifier("HKTradeMenu委托撤单")) return false;
  std::shared_ptr<WTHKTradeCancellationsController> page;
  if (!walker.waitUntil([&] {
        page = std::dynamic_pointer_cast<WTHKTradeCancellationsController>(walker.page());
        return page && page->stockGridView() && page->stockGridView()->datas().count() >= 2 && ttd::noProgressShows();
      }, 20))
    return false;
  if (!chooseRow(walker, *page->orderTypeView(), 1)) return false;
  auto row = std::dynamic_pointer_cast<WTHKTradeCancelCell>(
      page->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0}));
  if (!row || !walker.driver().tap(*row->_WithdranalsOprationButton)) return false;
  auto confirm = walker.waitUntil([&] { return ttd::alertPanel(walker) != nullptr; }, 5) ? ttd::alertPanel(walker) : nullptr;
  if (!confirm || !walker.tapTextIn(*confirm, "确认")) return false;
  std::shared_ptr<ui::AlertPanelView> answer;
  if (!walker.waitUntil([&] {
        answer = ttd::alertPanel(walker);
        return answer && answer != confirm && answer->title() == "提示信息";
      }, 20))
    return false;
  cancelResult() = answer->message();
  return walker.tapTextIn(*answer, "确定") &&
         walker.waitUntil([&] { return ttd::alertPanel(walker) == nullptr && ttd::noProgressShows(); }, 10);
}

// "历史委托" with its first page in and the date picker up on the begin date.
bool history(YRKTourWalker& walker) {
  if (!openFromMenu(walker, "历史委托", "WTHKTradeHistorySearchController")) return false;
  auto page = std::dynamic_pointer_cast<WTHKTradeHistorySearchController>(walker.page());
  if (!page || !walker.waitUntil([&] { return page->stockGridView()->datas().count() > 0 && ttd::noProgressShows(); }, 20))
    return false;
  if (!walker.tapIdentifier("HKHistoryBeginDateButton")) return false;
  return walker.settle();
}

// "资金股份" in the US dollar account with its first position row open.
bool assets(YRKTourWalker& walker) {
  if (!openFromMenu(walker, "资金股份", "WTHKTradeAssetQueryController")) return false;
  auto page = std::dynamic_pointer_cast<WTHKTradeAssetQueryController>(walker.page());
  if (!page || !walker.waitUntil([&] { return page->AssetsData().count() > 1 && ttd::noProgressShows(); }, 20))
    return false;
  if (!chooseRow(walker, *page->accountTypeView(), 2)) return false;
  if (!walker.waitUntil([&] {
        return page->AssetsData().stringFor("BZMC") == "美元USD" && page->stockGridView()->datas().count() > 0 &&
               ttd::noProgressShows();
      }, 20))
    return false;
  page->stockGridView()->tableView()->layoutIfNeeded();
  auto row = page->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0});
  if (!row || !walker.driver().tap(*row)) return false;
  return walker.settle();
}

}  // namespace hong_kong_tour_detail

void registerHongKongTourSteps(YRKTour& tour) {
  namespace d = hong_kong_tour_detail;
  tour.add({"trade-hk-menu", 830, d::logInToMenu, [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<WTHKTradeMenuController>(walker.page());
              if (!menu) return "the Hong Kong trade menu is not on top";
              if (menu->menuButtons().size() != 9) return "the Hong Kong trade menu does not show its nine entries";
              if (!walker.driver().findText(d::kAccount)) return "the account header shows no hk8001";
              return d::ttd::showsThenForgets(walker, "WTHKTradeMenuController");
            }});
  tour.add({"trade-hk-buy", 831, d::buy, [](YRKTourWalker& walker) -> std::string {
              if (d::lastAnswer().find("委托编号H") == std::string::npos) return "no entrust number showed";
              auto page = std::dynamic_pointer_cast<WTHKTradeEntrustController>(walker.page());
              if (!page || !page->codeField()->text().empty()) return "the order form is not emptied after the order";
              return d::ttd::showsThenForgets(walker, "WTHKTradeEntrustController");
            }});
  tour.add({"trade-hk-buy-usd", 832,
            [](YRKTourWalker& walker) { return d::quoted(walker, "QNTR") != nullptr; },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTHKTradeEntrustController>(walker.page());
              if (!page) return "the Hong Kong order page is not on top";
              if (page->currencyLabel()->text() != "美元") return "QNTR is not priced in 美元";
              if (page->nameLabel()->text().empty() || page->priceField()->text().empty())
                return "QNTR shows no name or price";
              return d::ttd::showsThenForgets(walker, "WTHKTradeEntrustController");
            }});
  tour.add({"trade-hk-cancel", 833, d::cancel, [](YRKTourWalker& walker) -> std::string {
              if (d::cancelResult() != "已撤单") return "the cancellation did not answer 已撤单: " + d::cancelResult();
              auto page = std::dynamic_pointer_cast<WTHKTradeCancellationsController>(walker.page());
              if (!page) return "the Hong Kong cancellation page is not on top";
              if (page->orderTypeSelectedIndex() != 1) return "the list is not narrowed to 港股订单";
              if (page->stockGridView()->datas().count() == 0) return "no resting Hong Kong order is listed";
              return d::ttd::showsThenForgets(walker, "WTHKTradeCancellationsController");
            }});
  tour.add({"trade-hk-history", 834, d::history, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTHKTradeHistorySearchController>(walker.page());
              if (!page) return "the Hong Kong order history is not on top";
              if (page->stockGridView()->datas().count() == 0) return "the history lists no orders";
              if (page->datePicker()->isHidden() || page->datePicker()->frame().y() != page->pickerUpY())
                return "the date picker is not up";
              return d::ttd::showsThenForgets(walker, "WTHKTradeHistorySearchController");
            }});
  tour.add({"trade-hk-assets", 835, d::assets, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<WTHKTradeAssetQueryController>(walker.page());
              if (!page) return "the Hong Kong assets page is not on top";
              if (page->AssetsData().stringFor("BZMC") != "美元USD") return "the summary is not the US dollar account's";
              if (page->stockGridView()->allExpandCells().empty()) return "no position row is open";
              return d::ttd::showsThenForgets(walker, "WTHKTradeAssetQueryController");
            }});
  tour.add({"trade-hk-settings", 838,
            [](YRKTourWalker& walker) {
              fnd::UserDefaults::standard().removeObjectForKey(HKTradeSettings::kDefaultsKey);
              return d::openFromMenu(walker, "委托设置", "HKTradeSettingController");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<HKTradeSettingController>(walker.page());
              if (!page) return "the Hong Kong settings are not on top";
              if (!walker.driver().findText("红涨绿跌")) return "the settings show no colour style";
              if (!page->confirmationSwitch() || !page->confirmationSwitch()->isOn())
                return "the order confirmation is not on by default";
              return d::ttd::showsThenForgets(walker, "HKTradeSettingController");
            }});
}

}  // namespace yrk

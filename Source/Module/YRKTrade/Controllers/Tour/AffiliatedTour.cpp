/*
 * Drives the trade pages of affiliated brokers through 17 tour steps, each a walk that acts and a
 * check that looks at the result. Three logins feed them: logInToMenuWith for the trade protocol,
 * logInOverPlatform for the open platform and logInOverGateway for the HTTP gateway. From the menu
 * they lead to helpers for orders, positions, queries, transfers and the password, and longer
 * walks are built by calling shorter ones. Pages are found anew from the walker after each
 * navigation. An answer alert is mostly left open by the walk, because the check reads it.
 */
#include "AffiliatedTour.h"

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "QVChangeAccountPass.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "QVQueryPages.h"
#include "WTTransferPages.h"
#include "QVWithdranalsViewController.h"
#include "TRDOrderReplies.h"
#include "TradeTourSupport.h"
#include "UIKit/AlertView.h"
#include "WTDataHelper.h"
#include "WTLoginViews.h"
#include "WTMenuViewController.h"
#include "WTTradeLoginController.h"
#include "WTUserManagement.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool openLoginWithAccountsOf(YRKTourWalker& walker, const std::string& broker, const std::string& cellPhone,
                             const std::string& code, const std::vector<std::string>& numbers);
void closeNotices(YRKTourWalker& walker);
bool noProgressShows();
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
void forgetTradeStore();
bool typeInto(YRKTourWalker& walker, const char* identifier, const std::string& text);
bool openBrokerList(YRKTourWalker& walker);
bool tapBroker(YRKTourWalker& walker, const std::string& name);
bool pageIsKind(YRKTourWalker& walker, const char* className);
bool openDisclaimer(YRKTourWalker& walker);
}  // namespace trade_tour_detail

namespace affiliated_tour_detail {

namespace ttd = trade_tour_detail;

// Serves both as the name picked in the login page and as the key for securityCompanyId, so it
// must match the stored broker name exactly.
constexpr char kBroker[] = "衡远证券回环";
constexpr char kAccount[] = "990001";
// Also typed as the fund password on the transfer forms, so changing it affects the transfer steps
// as well as the login.
constexpr char kPassword[] = "135246";
// What the password step changes the password to, and back from.
constexpr char kChangedPassword[] = "246135";

// 990001 logged in from the login page with `password`: the affiliated menu with the account's
// assets.
bool logInToMenuWith(YRKTourWalker& walker, const std::string& password) {
  if (!ttd::openLoginWithAccountsOf(walker, kBroker, "13500135000", "975310", {kAccount})) return false;
  auto login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
  // Notices can come up at any moment while the page loads, so they are closed on every poll. The
  // login form counts as ready when its account types are filled in and no progress shows.
  walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto types = login->loginView() ? login->loginView()->accountTypeField() : nullptr;
    return types && !types->listData().empty() && ttd::noProgressShows();
  }, 20);
  // The broker's notice (its menu's functions) is fetched by the login page; the menu lists what
  // is stored when it appears.
  const auto brokerId = WTUserManagement::securityCompanyId(kBroker);
  // An unknown broker gives no id and fails at once, without waiting. Otherwise the login is held
  // back until the notice is stored as a dictionary; logging in earlier could open a menu that
  // lacks the broker's functions.
  if (!brokerId || !walker.waitUntil([&] { return WTUserManagement::independentAPPInfo(*brokerId).isDictionary(); }, 20))
    return false;
  auto view = login->loginView();
  if (!view) return false;
  view->tradeAccountField()->textField()->setText(kAccount);
  view->passwordField()->setText(password);
  if (!walker.driver().tap(*view->loginButton())) return false;
  // The assets label holds "--" until the account's figures arrive, so a menu that has merely
  // opened does not yet count as logged in.
  return walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
    return menu && menu->totalAssetsLab() && menu->totalAssetsLab()->text() != "--" && ttd::noProgressShows();
  }, 30);
}

bool logInToMenu(YRKTourWalker& walker) { return logInToMenuWith(walker, kPassword); }

using ttd::waitForAlert;

// Sends `request` through a trade sender of its own and answers the reply, once it came.
fnd::Value sendAndWait(YRKTourWalker& walker, const fnd::Value& request) {
  // The sender is a local kept until the function returns, which keeps it alive for the whole
  // wait.
  auto sender = YRKTradeDataRequest::create();
  // The reply and the flag live on the heap and the callbacks share their ownership. A callback
  // that runs after the wait has timed out then still writes to valid memory and not to this
  // function's dead locals.
  auto reply = std::make_shared<fnd::Value>();
  auto done = std::make_shared<bool>(false);
  sender->sendTradeRequest(
      request, [done](const fnd::Value&) { *done = true; }, [reply](const fnd::Value& v) { *reply = v; },
      [](const fnd::Value&) {});
  // The flag ends the wait, not the reply. When no reply was stored in time, the
  // default-constructed Value is returned, and callers notice that when objectAs gives them
  // nothing.
  walker.waitUntil([&] { return *done; }, 20);
  return *reply;
}

// A buy of 100 600100 at the day's limit-down price, resting in the broker's book, as the order
// page would place it (the account's Shanghai shareholder account).
bool placeRestingBuy(YRKTourWalker& walker) {
  // The price has to be asked for first, since the order below is placed at the limit-down price
  // of this very quote and not at a fixed number.
  auto quote = sendAndWait(walker, YRKTradeDataInterface::makeRequestStockPrice("600100")).objectAs<TRDPackageData11102>();
  const auto holders = WTDataHelper::getShareHolderAccount();
  // All three are needed before ordering: the quote for its price, the price itself because it is
  // dereferenced below, and a shareholder account because front() on an empty list is undefined.
  if (!quote || !quote->lowPrice || holders.empty()) return false;
  auto placed = sendAndWait(walker, YRKTradeDataInterface::makeRequestStockBuyOrSell(
                                        0, "3", holders.front(), "3", "600100", *quote->lowPrice, "1", "100", "1", "0"))
                    .objectAs<TRDSimplyResult>();
  // A reply of the right type is not enough. The order counts as placed when the broker has given
  // it a non-empty entrust number.
  return placed && placed->entrustNumber() && !placed->entrustNumber()->empty();
}

std::shared_ptr<WTMenuViewController> menuOnTop(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
}

// The menu's "撤单" icon: the cancellation page with at least one order listed.
bool openCancellations(YRKTourWalker& walker) {
  auto menu = menuOnTop(walker);
  // The size test comes before the tap because the icon is taken by index: index 2 needs at least
  // three icons. The order of these conditions must stay.
  if (!menu || menu->iconButtons().size() < 3 || !walker.tapView(*menu->iconButtons()[2])) return false;
  // An opened page with an empty grid does not end the wait, so the walk relies on a cancellable
  // order being there; the cancel step places one first.
  return walker.waitUntil([&] {
    auto page = std::dynamic_pointer_cast<QVWithdranalsViewController>(walker.page());
    return page && page->stockGridView() && page->stockGridView()->datas().count() > 0 && ttd::noProgressShows();
  }, 20);
}

// The menu's "修改密码" row: the password page.
bool openPasswordPage(YRKTourWalker& walker) {
  auto menu = menuOnTop(walker);
  if (!menu) return false;
  const auto& list = menu->TradeMenuList();
  // Scrolls the password row to the middle by its id, so that the tap below finds it on screen.
  // The position varies with what the broker's menu lists.
  for (size_t s = 0; s < list.size(); ++s)
    for (size_t r = 0; r < list[s].size(); ++r)
      if (list[s][r]["id"].intValue() == 31700)
        menu->menuTableView()->scrollToRowAtIndexPath({int64_t(s), int64_t(r)}, ui::TableViewScrollPosition::Middle,
                                                      false);
  walker.settle();
  if (!walker.tapIdentifier("QVMenuMenu修改密码")) return false;
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<QVChangeAccountPass>(walker.page()) != nullptr; }, 5) &&
         walker.settle();
}

// Takes the field itself, unlike ttd::typeInto, which looks it up by identifier. The field is
// emptied first so that the typing starts from nothing and old text cannot mix with the new.
bool typeInto(YRKTourWalker& walker, ui::TextField& field, const std::string& text) {
  field.setText("");
  return walker.driver().typeText(field, text);
}

// On the password page: `from` changed to `to`, the broker's answer closed, back on the login page.
bool changePassword(YRKTourWalker& walker, const std::string& from, const std::string& to) {
  auto page = std::dynamic_pointer_cast<QVChangeAccountPass>(walker.page());
  // The first field takes the old password, the second and third the new one twice. The chain
  // stops at the first failure, so the form is not submitted half filled.
  if (!page || !typeInto(walker, *page->tx1(), from) || !typeInto(walker, *page->tx2(), to) ||
      !typeInto(walker, *page->tx3(), to) || !walker.tapView(*page->submitButton()))
    return false;
  // Only the broker's success text counts; another answer leaves this null and the change is
  // reported as failed.
  auto answer = waitForAlert(walker, "提示信息", "密码修改成功");
  if (!answer || !walker.tapTextIn(*answer, "确定")) return false;
  // Arriving at the login page is part of the success, since the page returns there after the
  // alert is closed and a new login has to follow.
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<WTTradeLoginController>(walker.page()) != nullptr; }, 10);
}

// Back at the start screen with an empty trade store, as a step begins.
void startAgain(YRKTourWalker& walker) {
  // Needed between two logins of one walk: the next login then finds neither the stored login of
  // the previous one nor its pages.
  ttd::forgetTradeStore();
  walker.backToStart();
}

// Logged in, the menu's icon `index` opens the page of `Page`.
template <class Page>
std::shared_ptr<Page> openFromIcon(YRKTourWalker& walker, size_t index) {
  // Logs in on every call, so this is meant for a walk's beginning. A walk that is already on the
  // menu taps the icon itself, as the platform and gateway walks do.
  if (!logInToMenu(walker)) return nullptr;
  auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
  // The comparison is "<=" because the index counts from zero: index 4 needs five icons.
  if (!menu || menu->iconButtons().size() <= index || !walker.driver().tap(*menu->iconButtons()[index])) return nullptr;
  // The result of the wait is dropped on purpose of the next line: the cast is repeated there and
  // gives null when the page did not come.
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  return std::dynamic_pointer_cast<Page>(walker.page());
}

// Tells when an order form is ready to be filled in: price data present, available quantity shown,
// price level 4 filled and no progress left. It takes the base controller, so the buy and the sell
// page share it.
bool quoted(YRKTourWalker& walker, const QVEntrustBaseController& page) {
  return walker.waitUntil([&] {
    return page.priceData() && !page.availableAmountField()->text().empty() &&
           !page.entrustPriceView()->priceLabels()[4]->text().empty() && ttd::noProgressShows();
  }, 20);
}

// "买入" from the menu: 600100 quoted, 100 shares confirmed, the contract number shown.
bool buyToContractNumber(YRKTourWalker& walker) {
  // Icon 0 is "买入". The code is typed through the driver, and the form has to be quoted before the
  // amount goes in.
  auto page = openFromIcon<QVEntrustBuyController>(walker, 0);
  if (!page || !ttd::typeInto(walker, "QVCode", "600100") || !quoted(walker, *page)) return false;
  page->amountField()->setText("100");
  // The amount is set directly on the field, so the form's own follow-up for a changed amount is
  // called by hand before the order is submitted.
  page->setRMBContent();
  if (!walker.driver().tap(*page->submitBtn())) return false;
  // Read once without waiting: the confirmation must already be up when the tap returns. Its title
  // is compared too, so that some other alert is not confirmed by mistake.
  auto confirm = ttd::alertPanel(walker);
  if (!confirm || confirm->title() != "买入确认" || !walker.tapTextIn(*confirm, "确定")) return false;
  // The alert with the contract number stays open, because the step's check reads its message.
  return walker.waitUntil([&] {
    auto done = ttd::alertPanel(walker);
    return done && done->message().find("合同号为") != std::string::npos && ttd::noProgressShows();
  }, 20);
}

// "持仓" from the menu, then "卖出" from the first row: the sell page quoting that code.
bool positionsToSell(YRKTourWalker& walker) {
  // Icon 3 is "持仓". The rows arrive after the page, hence the wait for a count above zero before
  // row 0 is asked for.
  auto page = openFromIcon<QVHoldStockViewController>(walker, 3);
  if (!page || !page->stockGridView()) return false;
  auto list = page->stockGridView();
  if (!walker.waitUntil([&] { return list->datas().count() > 0 && ttd::noProgressShows(); }, 20)) return false;
  // Tapping the first row opens it and brings out its own buttons, so the page has to settle
  // before "卖出" can be tapped inside the list.
  auto row = list->tableView()->cellForRowAtIndexPath({0, 0});
  if (!row || !walker.driver().tap(*row) || !walker.settle()) return false;
  // The opened row's "卖出" (the bar above has one too).
  if (!walker.tapTextIn(*list, "卖出", 5)) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<QVEntrustSellController>(walker.page()) != nullptr; }, 5);
  auto sell = std::dynamic_pointer_cast<QVEntrustSellController>(walker.page());
  // The sell page must show and be quoted for the position's code; nothing is typed here, as the
  // row hands the code over.
  return sell && quoted(walker, *sell);
}

// ---- the open trading platform's login (README: the three logins) ----

constexpr char kPlatformBroker[] = "回环云证券";
constexpr char kPlatformPhone[] = "13600136000";
constexpr char kPlatformAccount[] = "hsy8001";
constexpr char kPlatformPassword[] = "444444";
// The SMS code the local run texts the platform broker's phone.
constexpr char kPlatformSmsCode[] = "666888";

// The platform broker chosen in the broker list, its phone registered with the texted code, then
// its login form: the account bound at the platform, the affiliated menu with the assets.
bool logInOverPlatform(YRKTourWalker& walker) {
  // This login starts in the broker list and leads through a phone registration, where
  // logInToMenuWith starts on a login page that already has its accounts.
  if (!ttd::openBrokerList(walker) || !ttd::tapBroker(walker, kPlatformBroker)) return false;
  if (!walker.waitUntil([&] { return ttd::pageIsKind(walker, YRKTradePages::kNormalRegist); }, 20)) return false;
  if (!ttd::typeInto(walker, "RegistPhone", kPlatformPhone) || !walker.tapIdentifier("RegistKeyButton")) return false;
  // "验证码发送成功" put away.
  if (!walker.waitUntil([&] {
        ttd::closeNotices(walker);
        auto panel = ttd::alertPanel(walker);
        return panel && panel->title() != "公告";
      }, 20))
    return false;
  // The panel is fetched again, since the one seen inside the wait was local to it. The null test
  // comes first and guards the tap.
  if (auto panel = ttd::alertPanel(walker); !panel || !walker.tapTextIn(*panel, "确定")) return false;
  // Gives the alert time to go before typing into the form beneath it. A timeout is not a failure
  // here; the typing that follows decides.
  walker.waitUntil([&] { return !walker.driver().isAlertShown(); }, 2);
  if (!ttd::typeInto(walker, "RegistCode", kPlatformSmsCode) || !walker.tapIdentifier("RegistSubmit")) return false;
  auto verified = waitForAlert(walker, "提示信息", "验证成功");
  if (!verified || !walker.tapTextIn(*verified, "确定")) return false;
  std::shared_ptr<WTTradeLoginController> login;
  // The pointer is assigned on every poll and so holds the last page seen, even after a timeout.
  // That is why the conditions are tested again after the wait.
  walker.waitUntil([&] {
    ttd::closeNotices(walker);
    login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
    return login && login->loginView() && login->loginView()->tradeAccountField() && ttd::noProgressShows();
  }, 20);
  if (!login || !login->loginView() || !login->loginView()->tradeAccountField()) return false;
  // The menu lists the broker's functions of its notice, which the login page fetches.
  const auto brokerId = WTUserManagement::securityCompanyId(kPlatformBroker);
  // As in the plain login, the button is not tapped before the broker's notice is stored, because
  // the menu is built from it.
  if (!brokerId || !walker.waitUntil([&] { return WTUserManagement::independentAPPInfo(*brokerId).isDictionary(); }, 20))
    return false;
  auto view = login->loginView();
  view->tradeAccountField()->textField()->setText(kPlatformAccount);
  view->passwordField()->setText(kPlatformPassword);
  if (!walker.driver().tap(*view->loginButton())) return false;
  // Ends on the same menu as the plain login and by the same signs, so the walks after it can use
  // menuOnTop.
  return walker.waitUntil([&] {
    ttd::closeNotices(walker);
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
    return menu && menu->totalAssetsLab() && menu->totalAssetsLab()->text() != "--" && ttd::noProgressShows();
  }, 30);
}

// The platform's quote on the form: the name, the limits, the levels and the available quantity.
bool quotedOverPlatform(YRKTourWalker& walker, const QVEntrustBaseController& page) {
  // Differs from quoted in its evidence: the platform's stock code stands in for the price data,
  // and the name must be filled in. The upper limit must also have replaced the kNoLimit text,
  // which the label shows without a limit.
  return walker.waitUntil([&] {
    return !page.HSYStockCode().empty() && !page.stockNameField()->text().empty() &&
           page.upLimitLabel()->text() != QVEntrustBaseController::kNoLimit &&
           !page.availableAmountField()->text().empty() && !page.entrustPriceView()->priceLabels()[4]->text().empty() &&
           ttd::noProgressShows();
  }, 20);
}

// Over the platform: the menu's "买入", 600100 quoted, 100 shares confirmed, the contract number.
bool platformBuyToContractNumber(YRKTourWalker& walker) {
  if (!logInOverPlatform(walker)) return false;
  auto menu = menuOnTop(walker);
  // The icon is tapped here and not through openFromIcon, which would log in over the trade
  // protocol and replace the platform's login.
  if (!menu || menu->iconButtons().empty() || !walker.driver().tap(*menu->iconButtons()[0])) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page()) != nullptr; }, 5);
  auto page = std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page());
  // The login is the platform's: the form quotes and orders over it.
  auto account = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  // Tested before a code is typed, so that a login of another type ends the walk before it quotes
  // or orders anything.
  if (!account || account->YunLoginType() != 1) return false;
  if (!page || !ttd::typeInto(walker, "QVCode", "600100") || !quotedOverPlatform(walker, *page)) return false;
  page->amountField()->setText("100");
  page->setRMBContent();
  if (!walker.driver().tap(*page->submitBtn())) return false;
  auto confirm = ttd::alertPanel(walker);
  if (!confirm || confirm->title() != "买入确认" || !walker.tapTextIn(*confirm, "确定")) return false;
  // From the confirmation on, the platform's order ends like the trade protocol's, with the
  // contract number in an alert that stays open for the check.
  return walker.waitUntil([&] {
    auto done = ttd::alertPanel(walker);
    return done && done->message().find("合同号为") != std::string::npos && ttd::noProgressShows();
  }, 20);
}

// The broker HTTP gateway's broker: the registration, the disclaimer's "阅读并同意", then its
// login page with jzy8001 / 666888: the affiliated menu.
bool logInOverGateway(YRKTourWalker& walker) {
  // Here the phone registration leads to a disclaimer, and agreeing to it opens the login page.
  if (!ttd::openDisclaimer(walker)) return false;
  // Waits for the button's text before tapping by identifier, since the disclaimer may still be
  // loading when its page opens.
  if (!walker.waitUntil([&] { return walker.driver().findText("阅读并同意") != nullptr; }, 20) ||
      !walker.tapIdentifier("DisclaimerAgree"))
    return false;
  std::shared_ptr<WTTradeLoginController> login;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<WTTradeLoginController>(walker.page()) != nullptr; }, 10);
  // A second wait, because the login page can be on top before its form exists. The password field
  // being there is the sign that the form can be filled in.
  if (!walker.waitUntil([&] {
        ttd::closeNotices(walker);
        login = std::dynamic_pointer_cast<WTTradeLoginController>(walker.page());
        return login && login->loginView() && login->loginView()->passwordField() && ttd::noProgressShows();
      }, 20))
    return false;
  auto view = login->loginView();
  view->tradeAccountField()->textField()->setText("jzy8001");
  view->passwordField()->setText("666888");
  if (!walker.driver().tap(*view->loginButton())) return false;
  // Being on the menu is enough here. Unlike the other two logins, this one does not wait for the
  // assets, so a walk after it must not count on them.
  return walker.waitUntil([&] {
    ttd::closeNotices(walker);
    return menuOnTop(walker) != nullptr && ttd::noProgressShows();
  }, 30);
}

// Over the gateway: "买入" from the menu, 600100 quoted, 100 shares confirmed, the contract
// number shown and put away, then the bar's "持仓" listing the account's positions.
bool gatewayBuyToPositions(YRKTourWalker& walker) {
  if (!logInOverGateway(walker)) return false;
  auto menu = menuOnTop(walker);
  if (!menu || menu->iconButtons().empty() || !walker.driver().tap(*menu->iconButtons()[0])) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page()) != nullptr; }, 5);
  auto page = std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page());
  if (!page || !ttd::typeInto(walker, "QVCode", "600100")) return false;
  // The gateway's form is ready when its own stock code is set; quantity, price level 4 and
  // progress are judged as in quoted.
  if (!walker.waitUntil([&] {
        return !page->JZYStockCode().empty() && !page->availableAmountField()->text().empty() &&
               !page->entrustPriceView()->priceLabels()[4]->text().empty() && ttd::noProgressShows();
      }, 20))
    return false;
  page->amountField()->setText("100");
  page->setRMBContent();
  if (!walker.driver().tap(*page->submitBtn())) return false;
  auto confirm = ttd::alertPanel(walker);
  if (!confirm || confirm->title() != "买入确认" || !walker.tapTextIn(*confirm, "确定")) return false;
  // This answer is closed by the walk, since the positions come next. Its button is matched as
  // "确认", while the confirmation before it was tapped on "确定".
  auto done = waitForAlert(walker, "提示信息", "合同号为");
  if (!done || !walker.tapTextIn(*done, "确认")) return false;
  walker.waitUntil([&] { return !walker.driver().isAlertShown(); }, 2);
  // The tap is limited to the bar, so that "持仓" elsewhere on the page is not hit. The bar can be
  // null and is tested first.
  if (!page->segmentedControl() || !walker.tapTextIn(*page->segmentedControl(), "持仓", 5)) return false;
  // The list must hold a row, because the step's check reads row 0.
  return walker.waitUntil([&] {
    auto hold = std::dynamic_pointer_cast<QVHoldStockViewController>(walker.page());
    return hold && hold->stockGridView() && hold->stockGridView()->datas().count() > 0 && ttd::noProgressShows();
  }, 20);
}


// The menu's "查询", then the row `row`: the page of `Page` once its first answer came.
template <class Page>
std::shared_ptr<Page> openQuery(YRKTourWalker& walker, const char* row) {
  // When the query menu is already on top, as after backToQueries, it is used as it stands.
  // Otherwise the function logs in and opens it through icon 4, so a first query and a following
  // one are called the same way.
  auto menu = std::dynamic_pointer_cast<QVSearchMenuController>(walker.page());
  if (!menu) menu = openFromIcon<QVSearchMenuController>(walker, 4);
  if (!menu || !walker.settle()) return nullptr;
  // The label is searched inside the menu's table, so equal text elsewhere on the page is not
  // found.
  auto label = ui::test::find(*menu->menuTableView(), ui::test::Query::withText(row));
  if (!label || !walker.driver().tap(*label)) return nullptr;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<Page>(walker.page()) != nullptr; }, 5);
  auto page = std::dynamic_pointer_cast<Page>(walker.page());
  // A page is returned even when the progress outlasts the wait. Callers therefore wait again for
  // the data they need.
  if (page) walker.waitUntil([] { return ttd::noProgressShows(); }, 20);
  return page;
}

// Back from a query page to the query menu.
bool backToQueries(YRKTourWalker& walker) {
  // With no page on top, or a page outside a navigation controller, there is nothing to go back in
  // and the answer is false.
  auto nav = walker.page() ? walker.page()->navigationController() : nullptr;
  if (!nav) return false;
  nav->popViewController(false);
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<QVSearchMenuController>(walker.page()) != nullptr; }, 5);
}

// "查询" → "当日委托" (a resting buy placed first, so that one shows) → back.
bool queriesToTodayEntrusts(YRKTourWalker& walker) {
  // The order goes in before the query page opens, so that the first answer of "当日委托" already
  // contains it.
  if (!logInToMenu(walker) || !placeRestingBuy(walker)) return false;
  auto menu = openFromIcon<QVSearchMenuController>(walker, 4);
  if (!menu) return false;
  // Finds the query menu on top from the line before, so openQuery taps the row without another
  // login.
  auto page = openQuery<QVTodayDealSearchController>(walker, "当日委托");
  return page && walker.waitUntil([&] { return page->positionListView() && page->positionListView()->datas().count() > 0; }, 20);
}

// ... → "历史成交" over fifty days (the book's deals of earlier days).
bool historyDeals(YRKTourWalker& walker) {
  // Runs the whole walk of the step before it and goes on from there. A failure in the earlier
  // walk therefore fails this step too.
  if (!queriesToTodayEntrusts(walker) || !backToQueries(walker)) return false;
  auto page = openQuery<QVStockListDateController>(walker, "历史成交");
  if (!page || !walker.waitUntil([] { return ttd::noProgressShows(); }, 20)) return false;
  // Selecting the begin date first tells the page which end of the range the picked date belongs
  // to. The end date is left as the page set it.
  page->selectDate(WTDateBaseController::kBeginDate);
  // Hands over the date as if it had been picked. Fifty days before 20 March of a common year is
  // 29 January, so the range is wide enough for deals of earlier days.
  page->getSelectedDate(*page->datePicker(), WTDataHelper::getDateSinceToday(-50));
  walker.settle();
  if (!walker.tapView(*page->queryButton())) return false;
  // At least two rows are asked for, which agrees with the check's "count() < 2"; the two limits
  // have to change together.
  return walker.waitUntil([&] { return page->listView()->datas().count() > 1 && ttd::noProgressShows(); }, 20) &&
         walker.settle();
}

// ... → "交割单" with the currency box.
bool deliveries(YRKTourWalker& walker) {
  // The third link of the chain: today's entrusts, the history deals, then this one, with
  // backToQueries between them so that openQuery starts on the query menu.
  if (!historyDeals(walker) || !backToQueries(walker)) return false;
  auto page = openQuery<QVStockListDateController>(walker, "交割单");
  // Waits for the grid to exist, not for rows in it. Whether a delivery order is listed is left to
  // the check.
  return page && walker.waitUntil([&] { return page->stockGridView() && ttd::noProgressShows(); }, 20) && walker.settle();
}

// Whether the front-most alert says `text` (nothing stands over the answer).
bool frontAlertSays(YRKTourWalker& walker, const std::string& text) {
  // Compares by substring, so a serial or entrust number after the text does not matter. False
  // when no alert shows.
  auto panel = ttd::alertPanel(walker);
  return panel && panel->message().find(text) != std::string::npos;
}

// The menu's "银证转账": the paged transfer menu with the bank list of its first page.
std::shared_ptr<WTTransferMenuController> openTransfers(YRKTourWalker& walker) {
  if (!logInToMenu(walker)) return nullptr;
  // The menu is opened by the visible text of the entry and not by an icon index, so it does not
  // depend on the icons' order.
  if (!walker.tapText("银证转账", 5)) return nullptr;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<WTTransferMenuController>(walker.page()) != nullptr; }, 5);
  auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
  if (!menu) return nullptr;
  // The transfer menu is the walker's page and the form is a page inside it, so the form is
  // reached through shownPage.
  auto page = std::dynamic_pointer_cast<WTTransferFormPage>(menu->shownPage());
  // A filled bank name shows that the bank list has arrived; before that a transfer would have no
  // bank to go to.
  if (!page || !walker.waitUntil([&] {
        return !page->bankNameField()->textField()->text().empty() && ttd::noProgressShows();
      }, 20))
    return nullptr;
  return menu;
}

// On a transfer form: `amount` with the demonstration passwords, confirmed; the answer shown.
bool transfer(YRKTourWalker& walker, WTTransferFormPage& page, const std::string& amount) {
  page.moneyField()->setText(amount);
  // Which passwords are asked for depends on the bank, and a disabled field is left alone. The
  // same form therefore serves banks that want both, one or none.
  if (page.bankPasswordField()->isEnabled()) page.bankPasswordField()->setText("135790");
  if (page.fundPasswordField()->isEnabled()) page.fundPasswordField()->setText(kPassword);
  if (!walker.tapView(*page.transferButton())) return false;
  auto confirm = waitForAlert(walker, "提示信息", "是否确认转账", 5);
  // The order matters: "确定" is tapped in the confirmation, and then a new alert is awaited. The
  // answer stays open for the check or for the caller.
  return confirm && walker.tapTextIn(*confirm, "确定") && waitForAlert(walker, "提示信息", "转账成功") != nullptr;
}

// The menu opens on "银行转证券", so no tab is tapped first; the cast fails if another page were shown.
bool transferToSecurities(YRKTourWalker& walker) {
  auto menu = openTransfers(walker);
  auto page = menu ? std::dynamic_pointer_cast<WTBankToSecuritiesController>(menu->shownPage()) : nullptr;
  return page && transfer(walker, *page, "1000");
}

bool bankBalance(YRKTourWalker& walker) {
  auto menu = openTransfers(walker);
  auto page = menu ? std::dynamic_pointer_cast<WTBankToSecuritiesController>(menu->shownPage()) : nullptr;
  if (!page) return false;
  // The balance query has password fields of its own, apart from those of the transfer, and they
  // too are filled only when enabled.
  if (page->searchBankPasswordField()->isEnabled()) page->searchBankPasswordField()->setText("135790");
  if (page->searchFundPasswordField()->isEnabled()) page->searchFundPasswordField()->setText(kPassword);
  if (!walker.tapView(*page->searchButton())) return false;
  auto confirm = waitForAlert(walker, "提示信息", "是否确认银行余额查询", 5);
  // The query asks for a confirmation as a transfer does, but its answer goes into the label, so
  // the label is awaited and not an alert.
  return confirm && walker.tapTextIn(*confirm, "确定") &&
         walker.waitUntil([&] { return !page->bankBalanceLab()->text().empty() && ttd::noProgressShows(); }, 20);
}

bool transferToBank(YRKTourWalker& walker) {
  auto menu = openTransfers(walker);
  // Button 1 switches to "证券转银行". The page is fetched from the menu afterwards, since shownPage
  // changes with the tab.
  if (!menu || !walker.tapView(*menu->topChoiceView()->buttons()[1])) return false;
  auto page = std::dynamic_pointer_cast<WTSecuritiesToBankController>(menu->shownPage());
  // The available amount has to be there before the transfer is filled in; openTransfers waited
  // for the first page alone.
  if (!page || !walker.waitUntil([&] { return !page->availableField()->text().empty() && ttd::noProgressShows(); }, 20))
    return false;
  return transfer(walker, *page, "500");
}

bool transferRecords(YRKTourWalker& walker) {
  // Makes a transfer first so that there is a record to list.
  if (!transferToSecurities(walker)) return false;
  auto answer = ttd::alertPanel(walker);
  // The answer of that transfer still covers the menu and has to be closed before the tab can be
  // tapped. "返回" closes it, and a missing alert is passed over.
  if (answer) walker.tapTextIn(*answer, "返回");
  auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
  // Button 2 is the records tab, the page index that the step's check expects.
  if (!menu || !walker.tapView(*menu->topChoiceView()->buttons()[2])) return false;
  auto page = std::dynamic_pointer_cast<WTTransferSearchController>(menu->shownPage());
  return page && walker.waitUntil([&] { return page->listView()->datas().count() > 0 && ttd::noProgressShows(); }, 20);
}

// Whether the current login is the open platform's (its account and the channel the pages read).
bool loggedInOverPlatform() {
  // The account and the data management each keep a login type, and both must be 1. The platform's
  // channel must report status 2 as well, so a form filled in for the platform does not pass on
  // the account alone.
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto account = data.tradeAccountInfo();
  return account && account->YunLoginType() == 1 && data.YunLoginType() == 1 &&
         data.yrkTradeDataManagement().loginStatus() == 2;
}

// Over the open platform: "查询" → "历史成交" over fifty days (the platform account's deals of
// earlier days, from the platform's dated call).
bool platformHistoryDeals(YRKTourWalker& walker) {
  if (!logInOverPlatform(walker)) return false;
  auto menu = menuOnTop(walker);
  // Icon 4 is tapped directly, because openFromIcon would start a login over the trade protocol.
  // The query menu is then on top, and openQuery uses it.
  if (!menu || menu->iconButtons().size() < 5 || !walker.driver().tap(*menu->iconButtons()[4])) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<QVSearchMenuController>(walker.page()) != nullptr; }, 5);
  auto page = openQuery<QVStockListDateController>(walker, "历史成交");
  if (!page || !walker.waitUntil([] { return ttd::noProgressShows(); }, 20)) return false;
  page->selectDate(WTDateBaseController::kBeginDate);
  page->getSelectedDate(*page->datePicker(), WTDataHelper::getDateSinceToday(-50));
  walker.settle();
  if (!walker.tapView(*page->queryButton())) return false;
  // The login is looked at last, after the answer came, so it proves that the query did not move
  // the account to another channel.
  return walker.waitUntil([&] { return page->listView()->datas().count() > 1 && ttd::noProgressShows(); }, 20) &&
         walker.settle() && loggedInOverPlatform();
}

// Over the open platform: "银证转账" → "银行转证券", the linked bank named, 1000 with the bank
// password confirmed: the platform's entrust number, the login still the platform's. (The walk
// looks at the login, not the check: the tour asks a check again after it passed, and a passed
// check has logged out by then.)
bool platformTransferToSecurities(YRKTourWalker& walker) {
  if (!logInOverPlatform(walker) || !walker.tapText("银证转账", 5)) return false;
  walker.waitUntil([&] { return std::dynamic_pointer_cast<WTTransferMenuController>(walker.page()) != nullptr; }, 5);
  auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
  auto page = menu ? std::dynamic_pointer_cast<WTBankToSecuritiesController>(menu->shownPage()) : nullptr;
  if (!page || !walker.waitUntil([&] {
        return !page->bankNameField()->textField()->text().empty() && ttd::noProgressShows();
      }, 20))
    return false;
  // transfer is satisfied with "转账成功"; the second test asks for the platform's longer wording,
  // which tells its answer from that of the trade protocol. The login is tested last, after the
  // transfer had its chance to change it.
  return transfer(walker, *page, "1000") && frontAlertSays(walker, "转账成功，委托编号为") && loggedInOverPlatform();
}

}  // namespace affiliated_tour_detail

// Adds the steps in the order below; a walk runs first and its check afterwards. An empty string
// from a check means that it passed, and other text is the problem found. The reads stand before
// showsThenForgets, since the page's login is gone after it has passed.
void registerAffiliatedTourSteps(YRKTour& tour) {
  namespace d = affiliated_tour_detail;
  tour.add({"trade-affiliated-menu", 840, d::logInToMenu, [](YRKTourWalker& walker) -> std::string {
              auto menu = std::dynamic_pointer_cast<WTMenuViewController>(walker.page());
              if (!menu) return "the affiliated broker's menu is not on top";
              if (menu->TradeMenuList().size() < 2) return "the menu lists no functions of the broker";
              if (menu->totalAssetsLab()->text() == "--") return "no assets show";
              // Exactly five, because the walks take the icons by index from 0 to 4 and another
              // number would shift their meaning.
              if (menu->iconButtons().size() != 5) return "the five icons are missing";
              return {};
            }});
  tour.add({"trade-affiliated-buy", 841, d::buyToContractNumber, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page());
              if (!page) return "the affiliated buy page is not on top";
              auto done = d::ttd::alertPanel(walker);
              // Stricter than the walk, which waits for "合同号为" alone: here the whole sentence of a
              // successful order must show.
              if (!done || done->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "QVEntrustBuyController");
            }});
  tour.add({"trade-affiliated-positions", 842, d::positionsToSell, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVEntrustSellController>(walker.page());
              if (!page) return "the sell page of a position is not on top";
              // The code must be six characters long and the name filled in, which shows that the
              // row's code was handed over and answered.
              if (page->stockCodeField()->text().size() != 6 || page->stockNameField()->text().empty())
                return "the position's code is not quoted";
              // rfind with position 0 is a test for a prefix: "可卖100" gives 0 and passes, while a
              // text with "可卖" further on gives npos.
              if (page->availableAmountField()->text().rfind("可卖", 0) != 0) return "no sellable quantity shows";
              if (!page->stockGridView() || page->stockGridView()->datas().count() == 0)
                return "no positions under the sell form";
              return d::ttd::showsThenForgets(walker, "QVEntrustSellController");
            }});
  // The open trading platform's login from the broker list, then a buy on its menu.
  tour.add({"trade-affiliated-hsy-buy", 847, d::platformBuyToContractNumber, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVEntrustBuyController>(walker.page());
              if (!page) return "the affiliated buy page is not on top";
              auto done = d::ttd::alertPanel(walker);
              if (!done || done->message().find("委托请求提交成功。合同号为：") == std::string::npos)
                return "no contract number shows";
              return d::ttd::showsThenForgets(walker, "QVEntrustBuyController");
            }});
  tour.add({"trade-affiliated-jzy-buy", 849, d::gatewayBuyToPositions, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVHoldStockViewController>(walker.page());
              if (!page) return "the positions page is not on top after the gateway's buy";
              // The walk ended with at least one row listed, which is what makes row 0 readable
              // here.
              const fnd::Value row = page->stockGridView()->datas().at(0);
              if (row.stringFor("SECU_CODE").empty() || row.stringFor("SECU_NAME").empty())
                return "the gateway's positions are not listed";
              // The result is kept and returned later, so that the stored phone binding is removed
              // whether or not this check found a problem.
              const std::string wrong = d::ttd::showsThenForgets(walker, "QVHoldStockViewController");
              // The disclaimer's phone binding too, so that the registration is walked again.
              fnd::UserDefaults::standard().removeObjectForKey("回环金证云证券JZYPhoneNO");
              fnd::UserDefaults::standard().synchronize();
              return wrong;
            }});
  // A resting buy placed, the menu's "撤单": the order listed, confirmed and cancelled.
  tour.add({"trade-affiliated-cancel", 845,
            [](YRKTourWalker& walker) {
              // The order is placed while still on the menu, and the cancellation page is opened
              // after it, so the page's first answer lists it.
              if (!d::logInToMenu(walker) || !d::placeRestingBuy(walker) || !d::openCancellations(walker)) return false;
              auto buttons = ui::test::findAll(*walker.page()->view(), ui::test::Query::withIdentifier("QVWithdrawButton"));
              // The last of the buttons found is tapped, and the empty test before it guards
              // back().
              if (buttons.empty() || !walker.tapView(*buttons.back())) return false;
              // The alert with the order's detail has its own title and a "撤单" button in place of
              // "确定". The answer after it has the usual title.
              auto detail = d::waitForAlert(walker, QVWithdranalsViewController::kDetailTitle, "是否确认撤单", 5);
              return detail && walker.tapTextIn(*detail, "撤单") &&
                     d::waitForAlert(walker, "提示信息", "撤单请求已提交") != nullptr;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto panel = d::ttd::alertPanel(walker);
              if (!panel || panel->message().find("撤单请求已提交") == std::string::npos) return "no cancellation answer shows";
              auto page = std::dynamic_pointer_cast<QVWithdranalsViewController>(walker.page());
              // The page is read beneath the answer alert, which is still open. An empty list
              // would mean that the answer belongs to no listed order.
              if (!page || page->stockGridView()->datas().count() == 0) return "the cancellable orders are not listed";
              return d::ttd::showsThenForgets(walker, "QVWithdranalsViewController");
            }});
  // "查询" → "当日委托" → "历史成交" by dates → "交割单".
  tour.add({"trade-affiliated-queries", 847, d::queriesToTodayEntrusts, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVTodayDealSearchController>(walker.page());
              if (!page || page->title() != "当日委托") return "today's entrusts are not on top";
              if (!page->positionListView() || page->positionListView()->datas().count() == 0)
                return "the day's orders are not listed";
              return d::ttd::showsThenForgets(walker, "QVTodayDealSearchController");
            }});
  tour.add({"trade-affiliated-history", 847, d::historyDeals, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVStockListDateController>(walker.page());
              // "历史成交" and "交割单" share one controller class, so the title is what tells the two
              // pages apart.
              if (!page || page->title() != "历史成交") return "the history deals are not on top";
              if (page->listView()->datas().count() < 2) return "the deals of the range are not listed";
              return d::ttd::showsThenForgets(walker, "QVStockListDateController");
            }});
  tour.add({"trade-affiliated-deliveries", 847, d::deliveries, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVStockListDateController>(walker.page());
              if (!page || page->title() != "交割单") return "the delivery orders are not on top";
              if (!page->stockGridView() || page->stockGridView()->responseData().count() == 0)
                return "no delivery order is listed";
              // The currency box is optional: without one the step passes, but a box that is there
              // must show 人民币.
              if (page->currencyNameField() && page->currencyNameField()->textField()->text() != "人民币")
                return "the currency box does not show 人民币";
              return d::ttd::showsThenForgets(walker, "QVStockListDateController");
            }});
  tour.add({"trade-affiliated-hsy-queries", 847, d::platformHistoryDeals, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVStockListDateController>(walker.page());
              if (!page || page->title() != "历史成交") return "the history deals are not on top";
              if (page->listView()->datas().count() < 2) return "the platform's deals of the range are not listed";
              // The platform's records, not the trade protocol's: they carry its position string.
              if (page->listView()->datas().at(0).stringFor("position_str").empty())
                return "the deals are not the platform's";
              return d::ttd::showsThenForgets(walker, "QVStockListDateController");
            }});
  // "银证转账" → "银行转证券" → confirmation → success; "查询银行余额"; "证券转银行"; "查询".
  auto onTransferMenu = [](YRKTourWalker& walker, int64_t index) -> std::string {
    auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
    if (!menu) return "the transfer menu is not on top";
    if (menu->currentPage() != index) return "the transfer menu shows another page";
    return std::string();
  };
  tour.add({"trade-bank-transfer-menu", 855, [](YRKTourWalker& walker) { return d::openTransfers(walker) != nullptr; },
            [onTransferMenu](YRKTourWalker& walker) -> std::string {
              // The common check comes first and its text is returned as it is; an empty one lets
              // the step's own tests go on.
              if (auto problem = onTransferMenu(walker, 0); !problem.empty()) return problem;
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  tour.add({"trade-bank-to-securities", 855, d::transferToSecurities, [onTransferMenu](YRKTourWalker& walker) -> std::string {
              if (auto problem = onTransferMenu(walker, 0); !problem.empty()) return problem;
              if (!d::frontAlertSays(walker, "转账成功")) return "the transfer's answer is not the front-most alert";
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  tour.add({"trade-bank-balance", 855, d::bankBalance, [onTransferMenu](YRKTourWalker& walker) -> std::string {
              if (auto problem = onTransferMenu(walker, 0); !problem.empty()) return problem;
              auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
              // The menu can be used without a test of its own, because onTransferMenu has just
              // found it on top.
              auto page = std::dynamic_pointer_cast<WTBankToSecuritiesController>(menu->shownPage());
              // The label must begin with "银行资金：", so other text in it does not pass as a balance.
              if (!page || page->bankBalanceLab()->text().rfind("银行资金：", 0) != 0) return "no bank balance shows";
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  tour.add({"trade-bank-to-bank", 855, d::transferToBank, [onTransferMenu](YRKTourWalker& walker) -> std::string {
              // Page 1 is the tab that transferToBank switched to; an answer shown over another
              // page is refused.
              if (auto problem = onTransferMenu(walker, 1); !problem.empty()) return problem;
              if (!d::frontAlertSays(walker, "转账成功")) return "the transfer's answer is not the front-most alert";
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  tour.add({"trade-bank-transfer-hsy", 855, d::platformTransferToSecurities,
            [onTransferMenu](YRKTourWalker& walker) -> std::string {
              if (auto problem = onTransferMenu(walker, 0); !problem.empty()) return problem;
              // The platform's answer: its entrust number (the trade protocol answers with a serial).
              if (!d::frontAlertSays(walker, "转账成功，委托编号为")) return "the platform's answer is not the front-most alert";
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  tour.add({"trade-bank-records", 855, d::transferRecords, [onTransferMenu](YRKTourWalker& walker) -> std::string {
              if (auto problem = onTransferMenu(walker, 2); !problem.empty()) return problem;
              auto menu = std::dynamic_pointer_cast<WTTransferMenuController>(walker.page());
              auto page = std::dynamic_pointer_cast<WTTransferSearchController>(menu->shownPage());
              // Reads the records through the shown page, as the walk did, and asks for at least
              // one.
              if (!page || page->listView()->datas().count() == 0) return "no transfer record is listed";
              return d::ttd::showsThenForgets(walker, "WTTransferMenuController");
            }});
  // The password changed from the menu's "修改密码", the new login taking it; changed back the
  // same way (the demonstration account keeps its password), and the page opened again.
  tour.add({"trade-affiliated-password", 846,
            [](YRKTourWalker& walker) {
              // Once this change has succeeded the account answers to kChangedPassword, so the
              // next login must use that one until the second change has gone through.
              if (!d::logInToMenu(walker) || !d::openPasswordPage(walker) ||
                  !d::changePassword(walker, d::kPassword, d::kChangedPassword))
                return false;
              d::startAgain(walker);
              // Logging in with the changed password is the proof that the broker took it, more
              // than the success alert alone. The change back then swaps the two arguments.
              if (!d::logInToMenuWith(walker, d::kChangedPassword) || !d::openPasswordPage(walker) ||
                  !d::changePassword(walker, d::kChangedPassword, d::kPassword))
                return false;
              d::startAgain(walker);
              // The third login proves that the first password is valid again, and it leaves the
              // password page on top for the check.
              return d::logInToMenu(walker) && d::openPasswordPage(walker);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<QVChangeAccountPass>(walker.page());
              if (!page) return "the password page is not on top";
              return d::ttd::showsThenForgets(walker, "QVChangeAccountPass");
            }});
}

}  // namespace yrk

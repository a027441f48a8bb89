/*
 * Places buy and sell orders and answers price and quantity queries for one security, and handles
 * the moves to the trade pages. The constructor settles the account type and shareholder account
 * once, and later queries and orders read those stored values. An order passes through validation,
 * a confirmation alert and sendOrder(), and a first buy may come back through a warning alert for
 * a forced second send. Alerts keep themselves alive and hold only weak references to the manager,
 * so a released manager sends nothing more. The page routes are one process-wide set, installed
 * through setRoutes().
 */
#include "YRKTradeOrdersManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"
#include "TRDOrderReplies.h"
#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TabBarController.h"
#include "UIKit/ViewController.h"
#include "WTDataHelper.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace YRKTradeOrdersManager_detail {

// Used both to compare with selectedIndex() and as the index to switch to, so the two must count
// tabs alike.
constexpr int64_t kTradeTab = 3;

// Created on first use and never deleted, so the routes stay usable even while other static
// objects are being destroyed at exit.
YRKTradeOrdersManager::Routes& routes() {
  static auto* r = new YRKTradeOrdersManager::Routes();
  return *r;
}

// An alert whose buttons run callbacks (index 0 the cancel button); it lives until dismissed.
class CallbackAlert : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(CallbackAlert)

 public:
  // Entries in actions line up with button indexes: {nullptr, f} does nothing on cancel and runs f
  // on the first other button. The alert view receives a raw delegate pointer and callers keep no
  // reference, so keepAlive_ makes the object own itself until the dismissal callback breaks the
  // cycle.
  static void show(const std::string& title, const std::string& message, const std::string& cancel,
                   std::vector<std::string> others, std::vector<std::function<void()>> actions) {
    auto self = std::make_shared<CallbackAlert>();
    self->actions_ = std::move(actions);
    self->alert_ = std::make_shared<ui::AlertView>(title, message, self.get(), cancel, std::move(others));
    self->keepAlive_ = self;
    self->alert_->show();
  }
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override {
    // The click only remembers the action; it runs on dismissal, so an action that opens another
    // alert does so after this one has closed. An index outside the list or an empty entry leaves
    // nothing chosen, which is how alerts with no actions work.
    if (index >= 0 && size_t(index) < actions_.size() && actions_[size_t(index)]) chosen_ = actions_[size_t(index)];
  }
  void didDismissWithButtonIndex(ui::AlertView&, int64_t) override {
    auto chosen = std::move(chosen_);
    auto self = std::move(keepAlive_);  // released after the action has run
    if (chosen) chosen();
  }

 private:
  std::shared_ptr<ui::AlertView> alert_;
  std::vector<std::function<void()>> actions_;
  std::function<void()> chosen_;
  std::shared_ptr<CallbackAlert> keepAlive_;
};

YRKTradeDataManagement& trade() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

// A failure that is not a string becomes "", which sendOrder() takes as nothing to show.
std::string failureText(const fnd::Value& v) { return v.isString() ? v.stringValue() : std::string(); }

// Reads leading digits only: "300.00" gives 300, and "" or text without a number gives 0.
int64_t wholeNumber(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The record list of a list reply (empty for anything else).
fnd::Value recordsOf(const fnd::Value& reply) {
  if (auto list = reply.objectAs<TRDPackageListData>()) return list->listData();
  return fnd::Value::array();
}

// Erases every occurrence, resuming at the place of the last removal. `what` must not be empty,
// since an empty search text is found again at the same place without end.
std::string replaceAll(std::string text, const std::string& what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

// The last `n` characters (code points) of a text.
std::string lastCharacters(const std::string& text, size_t n) {
  std::vector<size_t> starts;
  // UTF-8 continuation bytes have the form 10xxxxxx, so every other byte starts a character. "a券"
  // takes 4 bytes and gives the starts 0 and 1, so its last character is the text from byte 1 on.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  // Besides returning short texts whole, this keeps the unsigned subtraction below from wrapping
  // around.
  if (starts.size() <= n) return text;
  return text.substr(starts[starts.size() - n]);
}

}  // namespace YRKTradeOrdersManager_detail

namespace tom = YRKTradeOrdersManager_detail;

// The account type must be set before _shareholderAccount() runs, because that method reads it.
// "SH600000" yields the market "SH"; a code without a prefix, such as "600000", yields "60", which
// matches no market and leaves the type empty and the shareholder account unset. Neither is looked
// up again later, so a change of login needs a new manager.
YRKTradeOrdersManager::YRKTradeOrdersManager(const std::string& stockCode) : stockCode_(stockCode) {
  accountType_ = _accountTypeFromMarketType(stockCode.substr(0, std::min<size_t>(2, stockCode.size()))).value_or("");
  shareholderAccount_ = _shareholderAccount();
  tradeRequest_ = YRKTradeDataRequest::create();
}

YRKTradeOrdersManager::~YRKTradeOrdersManager() = default;

std::optional<std::string> YRKTradeOrdersManager::_accountTypeFromMarketType(const std::string& market) {
  static const std::vector<std::string> kShanghai{"3", "5", "7"};
  static const std::vector<std::string> kShenzhen{"2", "4", "6", "8", "9", "10"};
  const std::vector<std::string>* candidates = market == "SH" ? &kShanghai : market == "SZ" ? &kShenzhen : nullptr;
  if (!candidates) return std::nullopt;
  // The account's own order decides, not the order of the candidates: for "SH", an account listing
  // "2", "5", "3" gets "5".
  for (const std::string& type : WTDataHelper::getShareHolderAccountTypeList())
    if (std::find(candidates->begin(), candidates->end(), type) != candidates->end()) return type;
  return std::nullopt;
}

std::optional<std::string> YRKTradeOrdersManager::_shareholderAccount() const {
  if (accountType_.empty()) return std::nullopt;
  auto holder = WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType(accountType_));
  if (!holder) return std::nullopt;
  return holder->shareholderAccount;
}

// Eight characters such as "SH600000" become "600000", while a bare six-digit code stays as it is,
// so correcting such a code twice does no harm.
std::string YRKTradeOrdersManager::_correctCode(const std::string& code) {
  return code.size() >= 7 ? code.substr(2) : code;
}

std::string YRKTradeOrdersManager::successText(const std::string& entrustNumber) {
  return "委托请求提交成功。合同号为：" + entrustNumber;
}

// The reply handlers capture only the caller's callbacks, not the manager. Prices missing from the
// quote arrive as "", and a reply of another type reaches neither callback.
void YRKTradeOrdersManager::queryLimitPrice(const std::string& code, LimitSuccess success, Failure failure) {
  tradeRequest_->sendTradeRequest(
      YRKTradeDataInterface::makeRequestStockPrice(_correctCode(code)), nullptr,
      [success](const fnd::Value& reply) {
        auto quote = reply.objectAs<TRDPackageData11102>();
        if (success && quote) success(quote->highPrice.value_or(""), quote->lowPrice.value_or(""));
      },
      [failure](const fnd::Value& text) {
        if (failure) failure(tom::failureText(text));
      });
}

void YRKTradeOrdersManager::queryBuyAmount(const std::string& code, const std::string& price, AmountSuccess success,
                                           Failure failure) {
  // The account is dereferenced below, so it must be present. The failure callback runs here,
  // before the method returns, unlike the answers to a sent request.
  if (!shareholderAccount_) {
    if (failure) failure(kNoShareholderMsg);
    return;
  }
  tradeRequest_->sendTradeRequest(
      YRKTradeDataInterface::makeRequestAvailableAmount(accountType_, *shareholderAccount_, "", _correctCode(code), price,
                                                        "0", "0", ""),
      nullptr,
      [success](const fnd::Value& reply) {
        auto amount = reply.objectAs<TRDPackageData11110>();
        // A quote without an amount counts as 0.
        if (success && amount) success(tom::wholeNumber(amount->availableAmount.value_or("")));
      },
      [failure](const fnd::Value& text) {
        if (failure) failure(tom::failureText(text));
      });
}

void YRKTradeOrdersManager::querySellAmount(const std::string& code, AmountSuccess success, Failure failure) {
  if (!shareholderAccount_) {
    if (failure) failure(kNoShareholderMsg);
    return;
  }
  tradeRequest_->sendTradeRequest(
      YRKTradeDataInterface::makeRequestHoldPositionList(*shareholderAccount_, _correctCode(code), 0, kSellQueryCount),
      nullptr,
      [success](const fnd::Value& reply) {
        const fnd::Value records = tom::recordsOf(reply);
        // Only the first record counts, though up to kSellQueryCount are requested. Since
        // recordsOf() turns a reply that is no list into an empty one, success receives 0 for that
        // too.
        if (success) success(records.count() > 0 ? tom::wholeNumber(records[0].stringFor("1061")) : 0);
      },
      [failure](const fnd::Value& text) {
        if (failure) failure(tom::failureText(text));
      });
}

// An empty result means that all checks passed, so each message must have text. The tests run from
// code to price to quantity to account, and only the first failure is reported.
std::string YRKTradeOrdersManager::validationMessage(const std::string& code, const std::string& price,
                                                     const std::string& amount) const {
  if (code.empty()) return "未获取到股票代码";
  // Text without a leading number also reads as 0, so "", "abc" and "0.00" all stop here, while
  // "10.5" goes on.
  if (std::strtof(price.c_str(), nullptr) == 0.0f) return "请填写委托价格";
  if (std::strtof(amount.c_str(), nullptr) == 0.0f) return "请填写委托数量";
  if (!shareholderAccount_ || shareholderAccount_->empty()) return kNoShareholderMsg;
  return {};
}

bool YRKTradeOrdersManager::_validateWithCode(const std::string& code, const std::string& price,
                                              const std::string& amount) const {
  const std::string message = validationMessage(code, price, amount);
  if (message.empty()) return true;
  tom::CallbackAlert::show("提示", message, "确定", {}, {});
  return false;
}

std::string YRKTradeOrdersManager::confirmationMessage(const std::string& code, const std::string& price,
                                                       const std::string& amount) const {
  // The name line carries the code: the manager knows no name.
  return "股东账号：" + shareholderAccount_.value_or("") + "\n" + "股票名称：" + code + "\n" + "委托数量：" + amount +
         "\n" + "委托价格：" + price + "\n" + "是否交易？";
}

void YRKTradeOrdersManager::_entrustConfirm(const std::string& code, const std::string& price,
                                            const std::string& amount, std::function<void()> okAction) {
  // The null first entry makes cancel close the alert without effect; okAction belongs to the
  // second button, index 1.
  tom::CallbackAlert::show("委托确认", confirmationMessage(code, price, amount), "取消", {"确定"},
                           {nullptr, std::move(okAction)});
}

// The method returns once the confirmation is up; nothing is sent until it is accepted. From there
// on the order uses the code without its prefix, both in the message and in the request.
void YRKTradeOrdersManager::entrustBuy(const std::string& code, const std::string& price, const std::string& amount,
                                       std::function<void()> success) {
  if (!_validateWithCode(code, price, amount)) return;
  const std::string corrected = _correctCode(code);
  // The confirmation can outlast the manager, so the action holds it weakly and copies the order's
  // texts. If the manager has gone by the time the user accepts, no order is sent.
  std::weak_ptr<YRKTradeOrdersManager> weak = sharedAs<YRKTradeOrdersManager>();
  _entrustConfirm(corrected, price, amount, [weak, corrected, price, amount, success] {
    if (auto self = weak.lock()) self->sendOrder(0, corrected, price, amount, false, success);
  });
}

void YRKTradeOrdersManager::entrustSell(const std::string& code, const std::string& price, const std::string& amount,
                                        std::function<void()> success) {
  if (!_validateWithCode(code, price, amount)) return;
  const std::string corrected = _correctCode(code);
  std::weak_ptr<YRKTradeOrdersManager> weak = sharedAs<YRKTradeOrdersManager>();
  _entrustConfirm(corrected, price, amount, [weak, corrected, price, amount, success] {
    // A sell goes out with forced set from the start, so sendOrder() never treats it as a first
    // buy and asks no second question.
    if (auto self = weak.lock()) self->sendOrder(1, corrected, price, amount, true, success);
  });
}

// Runs after the user accepts the broker's warning. The code has already lost its prefix, and
// forced being true keeps a second warning from opening the same question again.
void YRKTradeOrdersManager::_entrustRiskBuy(const std::string& code, const std::string& price,
                                            const std::string& amount, std::function<void()> success) {
  sendOrder(0, code, price, amount, true, std::move(success));
}

// Direction 0 is a buy and 1 a sell. The last two request values are always opposites: "1", "0"
// for a first buy and "0", "1" for a forced order. Callers must have validated the order and
// corrected the code, because nothing is checked here.
void YRKTradeOrdersManager::sendOrder(int direction, const std::string& code, const std::string& price,
                                      const std::string& amount, bool forced, std::function<void()> success) {
  const fnd::Value request = YRKTradeDataInterface::makeRequestStockBuyOrSell(
      direction, accountType_, shareholderAccount_.value_or(""), accountType_, code, price, "1", amount,
      forced ? "0" : "1", forced ? "1" : "0");
  std::weak_ptr<YRKTradeOrdersManager> weak = sharedAs<YRKTradeOrdersManager>();
  const bool firstBuy = direction == 0 && !forced;
  tradeRequest_->sendTradeRequest(
      request, nullptr,
      [weak, direction, firstBuy, code, price, amount, success](const fnd::Value& reply) {
        auto result = reply.objectAs<TRDSimplyResult>();
        if (!result) return;
        const std::string warning = result->resultMessage().value_or("");
        // A warning on a first buy means the order still needs consent, so success is held back
        // and the same order is offered again. For forced orders the warning text is ignored and
        // the contract number is shown.
        if (firstBuy && !warning.empty()) {
          tom::CallbackAlert::show("提示信息", warning, "返回", {"确定"},
                                   {nullptr, [weak, code, price, amount, success] {
                                      if (auto self = weak.lock()) self->_entrustRiskBuy(code, price, amount, success);
                                    }});
          return;
        }
        tom::CallbackAlert::show("提示信息", successText(result->entrustNumber().value_or("")),
                                 direction == 0 ? "确认" : "返回", {}, {});
        // Called as soon as the result alert is up, without waiting for the user to close it.
        if (success) success();
      },
      [](const fnd::Value& failure) {
        const std::string text = tom::failureText(failure);
        if (!text.empty()) tom::CallbackAlert::show("提示信息", text, "确定", {}, {});
      });
}

bool YRKTradeOrdersManager::isLogin() {
  auto& trade = tom::trade();
  auto info = trade.tradeLoginInfo();
  // The login record is tested for null before its type is read; type 0 is the ordinary account.
  return trade.isTradeLogined() && info && info->currentLoginType() == 0;
}

std::string YRKTradeOrdersManager::tradeLoginName() {
  auto info = tom::trade().tradeLoginInfo();
  if (!info) return {};
  const auto fields = info->fields();
  // With the login name "AB券商" and the account "12345678" the result is "AB**5678". An account of
  // four characters or fewer appears in full after the asterisks.
  return tom::replaceAll(fields.LoginName, "券商") + "**" + tom::lastCharacters(fields.tradeAccount, 4);
}

void YRKTradeOrdersManager::goTradePage() {
  auto& context = YRKProjectContext::sharedInstance();
  auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(context.rootViewController());
  if (!tabs || tabs->selectedIndex() != tom::kTradeTab) {
    // Set before the tab switch, so whatever the switch brings up can already read it.
    DLDataManagement::sharedDLDataManagement().setIsFromQuickTrade_AStock(true);
    context.shell()->switchTabBarViewCtrlWithIndex(tom::kTradeTab);
    return;
  }
  auto nav = context.currentNavigationViewControler();
  if (!nav) return;
  // Stops at the first controller in the list that is one of these menus. If there is none, the
  // stack stays as it is.
  for (const auto& vc : nav->viewControllers()) {
    if (vc->isKindOf("WTCommonMenuController") || vc->isKindOf("WTHKTradeMenuController") ||
        vc->isKindOf("WTMenuViewController") || vc->isKindOf("MarginTradeMenu")) {
      nav->popToViewController(vc, true);
      return;
    }
  }
}

void YRKTradeOrdersManager::goRevokeTrade() {
  if (!isLogin()) {
    goTradePage();
    return;
  }
  // Written before the page is made, so the page can read the flag while it is being built.
  fnd::UserDefaults::standard().setBool(true, "isFromQuickTrade");
  fnd::UserDefaults::standard().synchronize();
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  const auto& r = tom::routes();
  // The route is tested before the call because calling an empty std::function throws. Without the
  // predicate, the ordinary cancellation list is used.
  const bool own = r.hasOwnCancellationPage && r.hasOwnCancellationPage();
  auto maker = own ? r.ownCancellationPage : r.cancellationList;
  // A chosen route that is unset gives no page; there is no fall back from the broker's own page
  // to the list.
  auto page = maker ? maker() : nullptr;
  if (nav && page) nav->pushViewController(page, true);
}

// Replaces all three routes together, so a route missing from the new set becomes unset.
void YRKTradeOrdersManager::setRoutes(Routes routes) { tom::routes() = std::move(routes); }

}  // namespace yrk

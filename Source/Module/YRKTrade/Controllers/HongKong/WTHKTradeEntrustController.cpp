/*
 * Runs the order form of the Hong Kong account, for buying or selling by direction. A typed or
 * handed-over code is sorted into a market type, which decides the currency, the offer types and
 * the quote prefix. The quote comes in two steps, static data (2939) and then price levels (2940),
 * and only after both are the price proposed, the steps set and the largest quantity worked out.
 * quoteGeneration_ ties replies to the code they were asked for: clearing the form raises it and
 * older replies are dropped. isSuccessfulDeal_ works as a "funds and holdings are stale" mark, set
 * by a new code or an answered order and cleared once they are fetched again.
 */
#include "WTHKTradeEntrustController.h"

#include <cmath>
#include <cstdlib>

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "HKTradeSettings.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTUIUtil.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKSocketDataRequest.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_hk_trade_entrust {

namespace HUD = UIViewController_HUD;
// Letters, digits and the dot, so a code such as "AB.C" can be typed; lower case is let in here
// and raised later by stopEditing.
constexpr char kCodeCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.";

// Compares ASCII ranges directly, so the result does not depend on the locale and a byte of a
// multi-byte character is no letter.
bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The empty string is not "all digits", although the loop finds nothing wrong with it; the last
// line decides that case.
bool allDigits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

// Changes a to z only; every other byte, digits and dots included, passes through, so the length
// stays the same.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Gives an empty string when there is no login info, which leaves the account box blank.
std::string accountOfLogin() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  return info ? info->fields().accountID : std::string();
}

}  // namespace wt_hk_trade_entrust

namespace hte = wt_hk_trade_entrust;
namespace HUD = UIViewController_HUD;

WTHKTradeEntrustController::WTHKTradeEntrustController()
    : model_(std::make_shared<TradeHKModel>()), marketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()) {}

// The base form takes its own arguments first; a jump without isFromQuickTrade leaves the flag as
// it stands.
void WTHKTradeEntrustController::applyJumpArguments(const fnd::Value& arguments) {
  WTHKEntrustForm::applyJumpArguments(arguments);
  if (arguments["isFromQuickTrade"]) isFromQuickTrade_ = arguments["isFromQuickTrade"].boolValue();
}

// Builds the rows, then starts the two requests that do not depend on a code. The fields must
// exist before those requests go, because setOfferPlateType, called by the reply, writes into
// them.
void WTHKTradeEntrustController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(buying() ? "委托买入" : "委托卖出");
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  auto self = sharedAs<WTHKTradeEntrustController>();
  std::weak_ptr<WTHKTradeEntrustController> weak = self;

  rowLabel(10, "客户号");
  accountLabel_ = std::make_shared<ui::Label>(gfx::Rect{80, 10, W - 100, 30});
  accountLabel_->setTextAlignment(gfx::TextAlignment::Center);
  accountLabel_->setFont(gfx::Font::systemFont(14));
  accountLabel_->setTextColor(gfx::Color::gray());
  accountLabel_->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  accountLabel_->layer()->setBorderWidth(0.5);
  accountLabel_->layer()->setBorderColor(gfx::Color::lightGray());
  accountLabel_->setText(hte::accountOfLogin());
  root.addSubview(accountLabel_);

  rowLabel(45, "证券代码");
  codeField_ = WTUIUtil::createTextFieldKeyboardType({80, 45, 110, 30}, ui::KeyboardType::ASCIICapable);
  codeField_->setIdentifier("HKEntrustCode");
  codeField_->setDelegate(self);
  root.addSubview(codeField_);
  nameField_ = std::make_shared<ui::Label>(gfx::Rect{200, 45, W - 220, 30});
  nameField_->setNumberOfLines(2);
  nameField_->setAdjustsFontSizeToFitWidth(true);
  nameField_->setFont(gfx::Font::systemFont(15));
  root.addSubview(nameField_);

  addPriceRow("HKEntrustPrice");
  // Stands in for priceField_ when the chosen offer type takes no price. The two are switched
  // together, so whoever shows one must hide the other; isHidden() of priceField_ is what the
  // checks and the order read.
  cantEditpriceField_ = WTUIUtil::createTextFieldKeyboardType({80, 115, W - 100, 30}, ui::KeyboardType::Default);
  cantEditpriceField_->setEnabled(false);
  cantEditpriceField_->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  cantEditpriceField_->setHidden(true);
  root.addSubview(cantEditpriceField_);
  // A child of the price field, so it disappears with it; its text is still read by
  // confirmationText and therefore has to be kept right for offer types without a price too.
  currencyLabel_ = std::make_shared<ui::Label>(gfx::Rect{W - 170, 0, 30, 30});
  currencyLabel_->setFont(gfx::Font::systemFont(14));
  currencyLabel_->setAdjustsFontSizeToFitWidth(true);
  currencyLabel_->setIdentifier("HKEntrustCurrency");
  priceField_->addSubview(currencyLabel_);

  quantityField_ = addQuantityRow("HKEntrustQuantity");
  maximumLabel_ = addMaximumRow("HKEntrustMaximum");
  addButtons("HKEntrustSubmit", "");

  // The height leaves 64 points under the view: on a screen 667 high it is 667 - 20 - 314 = 333,
  // and 270 + 333 ends at 603.
  priceView_ = WTHKTradePriceView::create({0, 270, W, screen.height() - 20 - 314});
  priceView_->setDelegate(self);
  root.addSubview(priceView_);

  // Drawn last: the unfolded list lies over the rows under it.
  rowLabel(80, "委托方式");
  orderTypeList_ = EntrustDropDownList::create({80, 80, W - 100, 30});
  orderTypeList_->setDelegate(self);
  orderTypeList_->textField()->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  root.addSubview(orderTypeList_);

  // The pad is tied to the quantity field; its position buttons come back through
  // YRKKeyPadViewPosition.
  keyPad_ = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 0, W, 216});
  keyPad_->setType(3);
  keyPad_->setDelegate(self);
  keyPad_->setFirstResponder(quantityField_);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_, priceField_, quantityField_});
  HUD::initHUD(*this);

  observeTextChanges();
  // The rates are asked after the offer types whether these came or failed. After a failure
  // theOfferTypeArray_ stays empty, setOfferPlateType does nothing, and an order goes without an
  // order type.
  model_->requestMarketInformation(
      *this,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        p->theOfferTypeArray_ = rows.records;
        // The code may have been entered before the offer types arrived, so the list is filled
        // here for the market type known by now.
        p->setOfferPlateType();
        p->requestExchangeRate();
      },
      [weak] {
        if (auto p = weak.lock()) p->requestExchangeRate();
      });
}

// Reads the settings again on each appearance, so a change made meanwhile takes effect, and starts
// a quote if the page holds a code from outside. Unlike stopEditing it does not clear the form.
void WTHKTradeEntrustController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  const auto settings = HKTradeSettings::read();
  riseAndFallColorStyle_ = settings.riseAndFallColorStyle;
  whetherOrderConfirmation_ = settings.whetherOrderConfirmation;
  if (stockCode_.empty()) return;
  // Replies still on the way from before this appearance no longer count.
  ++quoteGeneration_;
  // Has to come first: the currency text, the offer types and the choice of request below all
  // depend on the market type. The code field must likewise be filled before the request, which
  // reads the code from it.
  stockCodeMarketType_ = HKTradeUtils::getCodeTypesAccordingToStockCode(stockCode_);
  codeField_->setText(stockCode_);
  choosePriceField(stockCode_);
  setOfferPlateType();
  if (stockCodeMarketType_ == 2) requestUSAMarketData();
  else requestMarketData();
}

// Empties the trade type and codes kept in the shared data object, so that they do not outlive
// this page's time on screen.
void WTHKTradeEntrustController::viewWillDisappear(bool animated) {
  WTHKEntrustForm::viewWillDisappear(animated);
  isFromQuickTrade_ = false;
  auto& d = DLDataManagement::sharedDLDataManagement();
  d.setTradeType("");
  d.setTradeCode("");
  d.setWtfastCode("");
  d.setWtfastType("");
}

// Sets the currency from the shape of the code: a leading letter, exactly five digits, or six and
// more digits. Any other shape leaves the label as it was. Only the last case needs
// stockCodeMarketType_ to be up to date.
void WTHKTradeEntrustController::choosePriceField(const std::string& code) {
  const std::string c = hte::upper(code);
  if (!c.empty() && hte::asciiLetter(c[0])) currencyLabel_->setText("美元");
  else if (c.size() == 5 && hte::allDigits(c)) currencyLabel_->setText("港币");
  else if (c.size() >= 6 && hte::allDigits(c))
    currencyLabel_->setText(TradeHKModel::mainlandCurrencyText(stockCodeMarketType_));
}

// Guards the code field only. The replacement is taken or refused as a whole, so pasting "123 45"
// is refused for its space; a deletion has an empty replacement, holds no foreign character and
// passes.
bool WTHKTradeEntrustController::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                          gfx::TextRange,
                                                                                          const std::string& text) {
  if (&field != codeField_.get()) return true;
  return text.find_first_not_of(hte::kCodeCharacters) == std::string::npos;
}

// Remembers the generation at the time of the call and compares it when the delay is over. A
// clearView or a new appearance in between makes the numbers differ and the request is not sent,
// so of several quick edits only the last one asks.
void WTHKTradeEntrustController::scheduleQuote(double delay, bool us) {
  const uint64_t generation = quoteGeneration_;
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  fnd::DispatchQueue::mainQueue().after(delay, [weak, generation, us] {
    auto p = weak.lock();
    if (!p || p->quoteGeneration_ != generation) return;
    if (us) p->requestUSAMarketData();
    else p->requestMarketData();
  });
}

// Handles a change of the code: empties everything that belonged to the old one, then sorts the
// new one by shape. "AB" and "12345" wait for kQuoteDelay, since more characters may follow;
// "123456" is asked with no delay. "1234" fits no case and leaves the form empty except for the
// code.
void WTHKTradeEntrustController::stopEditing(const fnd::Notification& notification) {
  // The notification may come from another text field; reacting to that would wipe the price or
  // quantity just typed.
  if (notification.object.get() != codeField_.get()) return;
  clearView(false);  // also drops a delayed quote still pending
  const std::string code = hte::upper(codeField_->text());
  if (code.empty()) return;
  // No order has been made here; setting the flag makes calculateAvailableAmount fetch funds or
  // holdings anew for this code instead of using the stored ones.
  isSuccessfulDeal_ = true;
  codeField_->setText(code);
  stockCodeMarketType_ = HKTradeUtils::getCodeTypesAccordingToStockCode(code);
  std::string currency;
  if (hte::asciiLetter(code[0])) {
    currency = "美元";
    scheduleQuote(kQuoteDelay, true);
  } else if (code.size() == 5 && hte::allDigits(code)) {
    currency = "港币";
    scheduleQuote(kQuoteDelay, false);
  } else if (code.size() >= 6 && hte::allDigits(code)) {
    currency = TradeHKModel::mainlandCurrencyText(stockCodeMarketType_);
    scheduleQuote(0, false);
  } else {
    return;
  }
  // Needs the market type set above, and comes after clearView, which emptied the list.
  setOfferPlateType();
  currencyLabel_->setText(currency);
}

// Fills the offer type list for the current market type and picks a starting row. It does nothing
// until the offer types have been loaded. Call it after stockCodeMarketType_ changes.
void WTHKTradeEntrustController::setOfferPlateType() {
  if (theOfferTypeArray_.count() == 0) return;
  auto [codes, names] = TradeHKModel::offerTypes(theOfferTypeArray_, stockCodeMarketType_);
  plateCodes_ = std::move(codes);
  plateNames_ = std::move(names);
  // The field may be hidden below, so it gives up the keyboard first.
  priceField_->resignFirstResponder();
  orderTypeList_->setList(plateNames_);
  if (orderTypeList_->listView()) orderTypeList_->listView()->reloadData();
  // With no offer type for this market the plain price field is shown; returning here also keeps
  // the indexing below off empty arrays.
  if (plateNames_.empty()) {
    orderTypeList_->textField()->setText("");
    cantEditpriceField_->setHidden(true);
    priceField_->setHidden(false);
    return;
  }
  // The first row is the default, except for market type 1, where the row with code "E" is taken
  // if there is one. With codes {"A", "E"} type 1 starts on row 1 and shows the price field, while
  // another type starts on row 0, which hides it.
  int32_t row = 0;
  if (stockCodeMarketType_ == 1)
    for (size_t i = 0; i < plateCodes_.size(); ++i)
      if (plateCodes_[i] == "E") row = int32_t(i);
  orderTypeList_->setSelectedRow(row);
  orderTypeList_->textField()->setText(plateNames_[size_t(row)]);
  const bool noPrice = plateCodes_[size_t(row)] == "A";
  priceField_->setHidden(noPrice);
  cantEditpriceField_->setHidden(!noPrice);
}

// Switches the two price fields for the tapped row. A price already typed stays in the hidden
// field and returns with it; sendTradeRequest leaves it out of the order while it is hidden.
void WTHKTradeEntrustController::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList&, const ui::IndexPath& ip) {
  priceField_->resignFirstResponder();
  if (ip.row < 0 || size_t(ip.row) >= plateCodes_.size()) return;
  const bool noPrice = plateCodes_[size_t(ip.row)] == "A";
  priceField_->setHidden(noPrice);
  cantEditpriceField_->setHidden(!noPrice);
}

// Returns the text of the first problem found, or an empty string if there is none, so the order
// of the tests is the order in which the user is told. Price tests are skipped while the price
// field is hidden. A quantity of "0" or one that does not begin with a number reads as 0 and fails
// the "< 1" test; writing !(x > 0) also turns down a price that is not a number.
std::string WTHKTradeEntrustController::formProblem() const {
  const bool priceShown = !priceField_->isHidden();
  const std::string side = buying() ? "买入" : "卖出";
  std::string message;
  if (codeField_->text().empty()) message = "请输入证券代码";
  else if (priceShown && priceField_->text().empty()) message = "请输入委托价格";
  else if (quantityField_->text().empty()) message = "请输入" + side + "数量";
  else if (std::atoll(quantityField_->text().c_str()) < 1) message = side + "数量必须大于0";
  else if (priceShown && !(std::strtod(priceField_->text().c_str(), nullptr) > 0)) message = side + "价格必须大于0";
  return message;
}

// Pages of a derived class count as well.
bool WTHKTradeEntrustController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const WTHKTradeEntrustController*>(&page) != nullptr;
}

// Reads what the form shows at this moment, so it must be called before clearView. The price row
// is left out when the offer type takes no price.
std::string WTHKTradeEntrustController::confirmationText() const {
  std::string text = "证券代码：" + codeField_->text() + "\n";
  text += "证券名称：" + nameField_->text() + "\n";
  text += "委托方式：" + orderTypeList_->textField()->text() + "\n";
  if (!priceField_->isHidden()) text += "委托价格：" + priceField_->text() + "\n";
  text += "交易币种：" + currencyLabel_->text() + "\n";
  text += "委托数量：" + quantityField_->text() + "\n";
  text += buying() ? "是否确认买入?\n" : "是否确认卖出?\n";
  return text;
}

// With confirmation switched off in the settings the order goes at once; otherwise only the
// question is shown, marked with kConfirmTag so that its answer can be told from other alerts.
void WTHKTradeEntrustController::submitEntrust() {
  if (!whetherOrderConfirmation_) {
    sendTradeRequest();
    return;
  }
  showAlert("提示信息", confirmationText(), kConfirmTag, "取消", {"确定"});
}

// Works on its own copy; only confirmWarning differs from the order that was sent before.
HKTradeOrder WTHKTradeEntrustController::orderAfterRisk(HKTradeOrder order) const {
  // The order the message answered, once more, as it went: the form is empty by now.
  order.confirmWarning = "Y";
  return order;
}

// Collects the order from the fields, checks it, and only then clears the form and sends it. An
// order that fails the check leaves the form filled for correction.
void WTHKTradeEntrustController::sendTradeRequest() {
  // While an order is out, another tap does nothing, so the same order is not sent twice.
  if (orderOut_) return;
  HKTradeOrder order;
  // "0" is a buy, "1" a sell.
  order.direction = std::to_string(buying() ? 0 : 1);
  order.exchangeName = HKTradeUtils::getExchangeName(stockCodeMarketType_);
  order.code = codeField_->text();
  order.price = priceField_->isHidden() ? "" : priceField_->text();
  order.quantity = quantityField_->text();
  const int32_t row = orderTypeList_->selectedRow();
  // An empty list or a row outside it leaves orderType at its default instead of reading past the
  // array.
  if (!plateCodes_.empty() && row >= 0 && size_t(row) < plateCodes_.size()) order.orderType = plateCodes_[size_t(row)];
  if (auto problem = TradeHKModel::orderProblem(order)) {
    showAlert("提示信息", *problem, 0, "确定");
    return;
  }
  // Comes after the order has copied every field, because this empties them all, code included.
  clearView(true);
  sendOrder(order);
}

// The callback holds a copy of the order, since the form is already empty when the answer comes.
// Both outcomes mark funds and holdings as stale, so the next calculation asks for them again,
// also after a failure.
void WTHKTradeEntrustController::placeOrder(const HKTradeOrder& order) {
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  model_->submitOrder(
      *this, order,
      [weak, order](const std::shared_ptr<TRDSimplyResult>& result) {
        auto p = weak.lock();
        if (!p) return;
        p->isSuccessfulDeal_ = true;
        p->orderAnswered(order, *result);
      },
      [weak](const std::string& text) {
        auto p = weak.lock();
        if (!p) return;
        p->isSuccessfulDeal_ = true;
        p->orderFailed(text);
      });
}

// Takes the form back to the state before a quote. With clearCode false the code stays, which
// stopEditing needs as it goes on to read it; after an order the code goes too.
void WTHKTradeEntrustController::clearView(bool clearCode) {
  // What was asked for the code the form held is of no use any more: a delayed quote does not
  // go, and a quote still on its way is not shown.
  ++quoteGeneration_;
  if (clearCode) codeField_->setText("");
  // Otherwise the timer would go on refreshing a quote for a form that has been emptied.
  stopRefreshTimer();
  orderTypeList_->setList({});
  if (orderTypeList_->listView()) orderTypeList_->listView()->reloadData();
  orderTypeList_->textField()->setText("");
  orderTypeList_->resetStatus();
  for (const auto& l : {currencyLabel_, nameField_, maximumLabel_}) l->setText("");
  priceField_->setText("");
  quantityField_->setText("");
  // A step of 0 means that none is known yet; setPriceData or setPriceIncrement sets it again once
  // the quote is there.
  priceField_->setIncrement(0);
  quantityField_->setIncrement(0);
  priceView_->clearView();
}

// What can be bought depends on the price, so a price that has been typed leads to a new
// calculation. An empty one does not.
void WTHKTradeEntrustController::textFieldDidEndEditing(ui::TextField& field) {
  WTHKEntrustForm::textFieldDidEndEditing(field);
  if (&field == priceField_.get() && !priceField_->text().empty()) calculateAvailableAmount();
}

// The same for a price changed with the step buttons, which need not end an edit.
void WTHKTradeEntrustController::updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) {
  if (&field == priceField_.get() && !text.empty()) calculateAvailableAmount();
}

// ---- quote ----

std::string WTHKTradeEntrustController::splicingStockCode() const {
  const std::string code = codeField_->text();
  switch (stockCodeMarketType_) {
    case 1: return "HK" + code;
    case 2: return (exchangeName_ == 0 ? "NY" : "NS") + code;
    case 3:
    case 4: return "SH" + code;
    case 5:
    case 6: return "SZ" + code;
    default: return "";
  }
}

// First step of the quote for codes whose prefix is known from the market type. On success the
// progress display stays up, because request2940 goes on under it; the paths that end here take it
// down.
void WTHKTradeEntrustController::requestMarketData() {
  codeField_->resignFirstResponder();
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  const std::string code = splicingStockCode();
  if (code.empty()) return;
  const uint64_t generation = quoteGeneration_;
  marketRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(code, 0, true), {},
      [weak, code, generation](const fnd::Value& reply) {
        auto p = weak.lock();
        auto data = reply.objectAs<MRDPackageData2939>();
        if (!p) return;
        // Either the reply is not a 2939 package or the form has moved on to another code; showing
        // its name would then put it beside the wrong code.
        if (!data || p->quoteGeneration_ != generation) {
          HUD::hideHudDefault(*p);
          return;
        }
        p->data2939_ = data;
        p->nameField_->setText(data->name());
        p->request2940(code);
      },
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) HUD::hideHudDefault(*p);
      });
  HUD::showHudWithAnimation(*this, true);
}

// The code alone does not tell which exchange lists it, so "NY" and "NS" are asked together, "AB"
// as "NYAB" and "NSAB". The reply that carries a name decides, and the quote goes on with that
// full code.
void WTHKTradeEntrustController::requestUSAMarketData() {
  codeField_->resignFirstResponder();
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  const std::string code = codeField_->text();
  const uint64_t generation = quoteGeneration_;
  for (int32_t exchange : {0, 1}) {
    const std::string full = (exchange == 0 ? "NY" : "NS") + code;
    marketRequest_->addVirudItemCompletionSuccessFailure(
        YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(full, 0, true), {},
        [weak, full, exchange, generation](const fnd::Value& reply) {
          auto p = weak.lock();
          if (!p) return;
          auto data = reply.objectAs<MRDPackageData2939>();
          // An empty name means that this exchange does not know the code; the other reply may
          // still bring it.
          if (!data || data->name().empty() || p->quoteGeneration_ != generation) {
            HUD::hideHudDefault(*p);
            return;
          }
          p->data2939_ = data;
          // Kept for splicingStockCode, which the later refreshes use to build the same prefix.
          p->exchangeName_ = exchange;
          p->nameField_->setText(data->name());
          p->request2940(full);
        },
        [weak](const fnd::Value&) {
          if (auto p = weak.lock()) HUD::hideHudDefault(*p);
        });
  }
  // The loop only adds the two items; this sends them together.
  marketRequest_->sendVirudWithCompletion({});
  HUD::showHudWithAnimation(*this, true);
}

// Fetches the price levels for both the first quote and the refreshes. `then` runs only if the
// page still exists, the reply is a 2940 package and the code has not changed, and after data2940_
// has been stored. It gets the page as an argument, so the callbacks need not capture it and do
// not keep it alive.
void WTHKTradeEntrustController::requestLevels(const std::string& marketCode,
                                               std::function<void(WTHKTradeEntrustController&)> then) {
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  const uint64_t generation = quoteGeneration_;
  marketRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityDynamicData(marketCode, 0, true), {},
      [weak, generation, then = std::move(then)](const fnd::Value& reply) {
        auto p = weak.lock();
        if (!p) return;
        HUD::hideHudDefault(*p);
        auto data = reply.objectAs<MRDPackageData2940>();
        if (!data || p->quoteGeneration_ != generation) return;
        p->data2940_ = data;
        then(*p);
      },
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) HUD::hideHudDefault(*p);
      });
}

// Second step of the quote. setPriceData goes first because it may fill in the price, which the
// step and the quantity calculations read.
void WTHKTradeEntrustController::request2940(const std::string& marketCode) {
  requestLevels(marketCode, [](WTHKTradeEntrustController& p) {
    p.setPriceData();
    // The test is on the length, not the market: a code of six characters is refreshed by the
    // timer, a five-digit one is not.
    if (textLength(p.codeField_->text()) == 6) p.startRefreshTimer();
    // For market type 1 the price bands are fetched first, and requestPriceList then calls
    // calculateAvailableAmount itself.
    if (p.stockCodeMarketType_ == 1) p.requestPriceList();
    else p.calculateAvailableAmount();
  });
  HUD::showHudWithAnimation(*this, true);
}

// Fetches the levels only and uses the static data of the first quote again. The price and
// quantity typed by the user are not touched, nor is the largest quantity worked out anew.
void WTHKTradeEntrustController::refreshQuotation() {
  const std::string code = splicingStockCode();
  if (code.empty()) return;
  requestLevels(code, [](WTHKTradeEntrustController& p) {
    p.priceView_->setPriceData(p.data2939_, p.data2940_, p.entrustDirection_);
    const bool hongKong = p.stockCodeMarketType_ == 1;
    // The step follows the latest price, which may have moved into another band since the last
    // refresh.
    if (hongKong) p.setPriceIncrement();
    p.priceView_->setHandRowsHidden(!hongKong);
  });
}

void WTHKTradeEntrustController::showRefreshProgress() { HUD::showHudWithAnimation(*this, true); }

// Sets currency, decimals and steps for the market and proposes a price. It needs both packages
// and a code, since the scale comes from 2939 and the prices from 2940.
void WTHKTradeEntrustController::setPriceData() {
  if (!data2939_ || !data2940_ || codeField_->text().empty()) return;
  const auto [askP, askV] = WTHKTradePriceView::bestAsk(*data2940_);
  const auto [bidP, bidV] = WTHKTradePriceView::bestBid(*data2940_);
  // Prices arrive multiplied by a power of ten: 12345 with decimal 3 is 12345 / 1000 = 12.345.
  const float scale = std::pow(10.0f, float(data2939_->decimal()));
  const float latest = data2940_->newprice() / scale, ask = askP / scale, bid = bidP / scale;
  const int64_t coarse = HKTradeUtils::getMarketTypesAccordingToStockCode(codeField_->text());
  const char* format = "%.3f";
  // This coarser grouping has its own numbers: 3 covers stockCodeMarketType_ values that get
  // mainland currency text, and 2 the US dollar codes.
  if (coarse == 3) {
    currencyLabel_->setText(TradeHKModel::mainlandCurrencyText(stockCodeMarketType_));
    priceField_->setDigit(2);
    priceField_->setIncrement(0.01f);
    quantityField_->setIncrement(100);
    priceView_->setPriceIncrement("0.01");
    format = "%.2f";
    priceView_->setHandRowsHidden(true);
  } else if (coarse == 2) {
    priceField_->setDigit(3);
    quantityField_->setIncrement(100);
    currencyLabel_->setText("美元");
    // A cent, also over a price typed with its decimals before the quote came (the new code's
    // form had left the step at 0, so the buttons would not move it).
    priceField_->setIncrement(0.01f);
    priceView_->setHandRowsHidden(true);
  } else {
    currencyLabel_->setText("港币");
    priceField_->setDigit(3);
    // The quantity moves by the lot size of the stock itself, not by a fixed 100. The price step
    // is not set here; it comes from the price bands in setPriceIncrement.
    quantityField_->setIncrement(float(data2939_->eachNumber()));
    priceView_->setHandRowsHidden(false);
  }
  // A price already in the field is kept. Otherwise a buyer is offered the best ask and a seller
  // the best bid, with the latest price when that side is empty: ask 0 and latest 12.345 propose
  // "12.345". If the latest is 0 as well, the field stays empty.
  if (priceField_->text().empty()) {
    const float proposed = buying() ? (ask > 0 ? ask : latest) : (bid > 0 ? bid : latest);
    if (proposed > 0) priceField_->setText(fnd::format(format, proposed));
  }
  priceView_->setPriceData(data2939_, data2940_, entrustDirection_);
}

// The bands must be stored before the step is looked up in them; the quantity follows last.
void WTHKTradeEntrustController::requestPriceList() {
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  model_->requestPriceList(*this, [weak](const TradeRows& rows) {
    auto p = weak.lock();
    if (!p) return;
    p->priceIncrementData_ = TradeHKModel::bands(rows.records);
    p->setPriceIncrement();
    p->calculateAvailableAmount();
  });
}

// Looks up the step for the latest price of the quote, not for the price typed. While the price
// field is empty nothing changes. A step of 0.05 is shown as "0.050", a step of 0 as "--".
void WTHKTradeEntrustController::setPriceIncrement() {
  if (priceField_->text().empty() || !data2939_ || !data2940_) return;
  const float latest = data2940_->newprice() / std::pow(10.0f, float(data2939_->decimal()));
  const double step = HKTradeUtils::bandStep(priceIncrementData_, latest);
  priceField_->setIncrement(float(step));
  priceView_->setPriceIncrement(step > 0 ? fnd::format("%.3f", step) : "--");
}

// Works out the largest quantity: from the holdings when selling, from funds and exchange rates
// when buying. Stored answers are used again until isSuccessfulDeal_ marks them stale, so stepping
// the price does not send a request each time. Empty holdings are not taken as stored and are
// asked for again.
void WTHKTradeEntrustController::calculateAvailableAmount() {
  if (codeField_->text().empty()) return;
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  if (!buying()) {
    if (ownedSubsidiary_.count() > 0 && !isSuccessfulDeal_) {
      toCalculateCanSellNumber();
      return;
    }
    model_->requestHoldings(*this, [weak](const TradeRows& rows) {
      auto p = weak.lock();
      if (!p) return;
      p->ownedSubsidiary_ = rows.records;
      p->toCalculateCanSellNumber();
      p->isSuccessfulDeal_ = false;
    });
    return;
  }
  if (availableFunds_ && !isSuccessfulDeal_) {
    toCalculateCanBuyNumber();
    return;
  }
  model_->requestBalance(*this, [weak](const TradeRows& rows) {
    auto p = weak.lock();
    if (!p) return;
    p->availableFunds_ = TradeHKModel::availableFunds(rows.records);
    // Without rates the calculation has to wait: isNeedReturnCalculate_ is set before the request,
    // and the rate reply then finishes the work.
    if (p->exchangeRateArray_.count() > 0) {
      p->isNeedReturnCalculate_ = false;
      p->toCalculateCanBuyNumber();
    } else {
      p->isNeedReturnCalculate_ = true;
      p->requestExchangeRate();
    }
    p->isSuccessfulDeal_ = false;
  });
}

// Also called while the page loads, when no calculation is waiting; then it only stores the rates.
void WTHKTradeEntrustController::requestExchangeRate() {
  std::weak_ptr<WTHKTradeEntrustController> weak = sharedAs<WTHKTradeEntrustController>();
  model_->requestExchangeRates(*this, [weak](const TradeRows& rows) {
    auto p = weak.lock();
    if (!p) return;
    p->exchangeRateArray_ = rows.records;
    if (p->isNeedReturnCalculate_) {
      p->isNeedReturnCalculate_ = false;
      p->toCalculateCanBuyNumber();
    }
  });
}

// Hands over everything the quantity depends on. An empty price field counts as price 0, and the
// lot size is 0 as long as no static data has arrived.
void WTHKTradeEntrustController::toCalculateCanBuyNumber() {
  if (!availableFunds_) return;
  const double funds = *availableFunds_;
  const int32_t perHand = data2939_ ? data2939_->eachNumber() : 0;
  maximumLabel_->setText(TradeHKModel::buyableQuantity(
      funds, stockCodeMarketType_,
      TradeHKModel::rate(exchangeRateArray_, "USD"), TradeHKModel::rate(exchangeRateArray_, "CNY"),
      std::strtod(priceField_->text().c_str(), nullptr), perHand));
}

// When no sellable quantity is found for the code, the label keeps its present text.
void WTHKTradeEntrustController::toCalculateCanSellNumber() {
  if (auto amount = TradeHKModel::sellableQuantity(ownedSubsidiary_, codeField_->text())) maximumLabel_->setText(*amount);
}

// Takes the largest quantity back from the label, so an empty label counts as 0. The result
// replaces whatever quantity was typed.
void WTHKTradeEntrustController::YRKKeyPadViewPosition(YRKKeyPadView&, double scale) {
  const int64_t maximum = std::atoll(maximumLabel_->text().c_str());
  const int32_t perHand = data2939_ ? data2939_->eachNumber() : 0;
  quantityField_->setText(std::to_string(TradeHKModel::quickQuantity(maximum, scale, stockCodeMarketType_, perHand)));
}

}  // namespace yrk

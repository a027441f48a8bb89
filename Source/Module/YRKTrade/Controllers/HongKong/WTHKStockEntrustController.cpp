/*
 * Fills and submits an order form in steps, each started by the answer before it: a five-character
 * code asks for the stock record, the record for the price bands, and the bands for the available
 * quantity. Stock and quantity answers remember the code they were asked with and are dropped once
 * the field holds another. The page sets its code, price and quantity texts through
 * setTextQuietly, so stopEditing acts on the user's edits only. To order, submitEntrust shows the
 * confirmation, sendTradeRequest copies the fields and empties the form, and placeOrder hands the
 * copy to the model.
 */
#include "WTHKStockEntrustController.h"

#include <cstdlib>

#include "DLDataManagement.h"
#include "Graphics/TextLayout.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTUIUtil.h"
#include "YRKTradeResponseDataBase.h"
#include "TRDOrderReplies.h"

namespace yrk {

namespace wt_hk_stock_entrust {

namespace HUD = UIViewController_HUD;

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

constexpr double kRmbAnchorInset = 20;
constexpr double kRmbTop = 180;

}  // namespace wt_hk_stock_entrust

namespace hse = wt_hk_stock_entrust;

WTHKStockEntrustController::WTHKStockEntrustController() : model_(std::make_shared<TradeHKConnectModel>()) {}

// The direction has to be set before the view loads: the title and the list of kinds are chosen
// from buying() here, and nothing later in this class rebuilds them.
void WTHKStockEntrustController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(buying() ? "委托买入" : "委托卖出");
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  auto self = sharedAs<WTHKStockEntrustController>();

  rowLabel(45, "证券代码");
  codeField_ = WTUIUtil::createTextFieldKeyboardType({80, 45, (W - 100) / 2, 30}, ui::KeyboardType::NumberPad);
  codeField_->setIdentifier("HKStockEntrustCode");
  codeField_->setDelegate(self);
  root.addSubview(codeField_);
  nameField_ = std::make_shared<ui::Label>(gfx::Rect{80 + (W - 100) / 2 + 5, 45, (W - 100) / 2, 30});
  nameField_->setTextColor(gfx::Color::black());
  nameField_->setAdjustsFontSizeToFitWidth(true);
  nameField_->setFont(gfx::Font::systemFont(15));
  nameField_->setIdentifier("HKStockEntrustName");
  root.addSubview(nameField_);

  addPriceRow("HKStockEntrustPrice")->setDigit(3);
  auto currency = std::make_shared<ui::Label>(gfx::Rect{W - 90, 115, 30, 30});
  currency->setText("港币");
  currency->setFont(gfx::Font::systemFont(14));
  root.addSubview(currency);

  amountField_ = addQuantityRow("HKStockEntrustAmount");
  amountField_->setDigit(0);
  amountField_->setUpdownDelegate(self);

  rmbField_ = std::make_shared<ui::Label>(gfx::Rect{W - hse::kRmbAnchorInset, hse::kRmbTop, 0, 20});
  rmbField_->setFont(gfx::Font::systemFont(13));
  rmbField_->setTextColor(gfx::Color::fromRGB(84, 79, 86));
  rmbField_->setBackgroundColor(gfx::Color::clear());
  rmbField_->setAdjustsFontSizeToFitWidth(true);
  rmbField_->setTextAlignment(gfx::TextAlignment::Right);
  rmbField_->setIdentifier("HKStockEntrustRMB");
  root.addSubview(rmbField_);

  availableField_ = addMaximumRow("HKStockEntrustAvailable");
  addButtons("HKStockEntrustSubmit", "HKStockEntrustClear");

  priceView_ = std::make_shared<WTHKPriceView>(gfx::Rect{0, 270, W, screen.height() - 44 - 270 - 20});
  root.addSubview(priceView_);

  // The lists last: an unfolded list lies over the rows under it.
  rowLabel(80, "委托方式");
  kindField_ = EntrustDropDownList::create({80, 80, W - 100, 30});
  kindField_->setDelegate(self);
  kindField_->setIdentifier("HKStockEntrustKind");
  // The list goes in before selectKind, which checks the row against it: with an empty list the
  // preselection would be skipped silently.
  kindField_->setList(TradeHKConnectModel::orderKinds(buying()));
  selectKind(TradeHKConnectModel::kPreselectedKind);
  root.addSubview(kindField_);

  rowLabel(10, "股东账号");
  accountField_ = EntrustDropDownList::create({80, 10, W - 100, 30});
  accountField_->setDelegate(self);
  accountField_->setIdentifier("HKStockEntrustAccount");
  // types, numbers and texts run in parallel: the row of the drop-down list indexes all three, so
  // their order must stay the same.
  accounts_ = TradeHKConnectModel::connectAccounts(WTDataHelper::getShareHolderAccountTypeList(),
                                                   WTDataHelper::getShareHolderAccount(),
                                                   WTDataHelper::getShareHolderAccountList());
  accountField_->setList(accounts_.texts);
  if (!accounts_.texts.empty()) {
    accountField_->setSelectedRow(0);
    accountField_->textField()->setText(accounts_.texts.front());
  }
  root.addSubview(accountField_);

  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_, priceField_, amountField_});
  hse::HUD::initHUD(*this);
  observeTextChanges();
}

// Row and text are set together because both are read later: sendTradeRequest derives the order's
// kind from the row, while the confirmation and the available quantity go by the text. A row
// outside the list leaves both as they were.
void WTHKStockEntrustController::selectKind(int32_t row) {
  const auto& kinds = kindField_->list();
  if (row < 0 || size_t(row) >= kinds.size()) return;
  kindField_->setSelectedRow(row);
  kindField_->textField()->setText(kinds[size_t(row)]);
}

void WTHKStockEntrustController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (!stockCode_.empty()) {
    setTextQuietly(*codeField_, stockCode_);
    requestMarketData(false);
  }
  auto& d = DLDataManagement::sharedDLDataManagement();
  d.setWtfastCode("");
  d.setWtfastType("");
}

// The opener's code serves one appearance: were it kept, coming back to the page would put it over
// a code typed since.
void WTHKStockEntrustController::viewWillDisappear(bool animated) {
  WTHKEntrustForm::viewWillDisappear(animated);
  stockCode_.clear();
}

bool WTHKStockEntrustController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const WTHKStockEntrustController*>(&page) != nullptr;
}

// An edit of price or quantity only redoes the local estimate; tick and available quantity wait
// for textFieldDidEndEditing or a step, so typing a price sends no request per character.
void WTHKStockEntrustController::stopEditing(const fnd::Notification& notification) {
  if (settingText()) return;
  const auto* object = notification.object.get();
  if (object == amountField_.get() || object == priceField_.get()) {
    calculateTotalRMB();
    return;
  }
  if (object != codeField_.get()) return;
  const std::string code = codeField_->text();
  if (code.empty()) return;
  if (textLength(code) != 5) {
    clearView(false);
    return;
  }
  // After resignFirstResponder the field is no longer editing, so a further notification for the
  // same five characters stops here and doesn't ask twice.
  if (!codeField_->isEditing()) return;
  codeField_->resignFirstResponder();
  hse::HUD::showHudWithAnimation(*this, true);
  requestMarketData(true);
}

// The code is captured by value and compared when the answer comes: asked for 00001 with 00002 now
// in the field, the record is dropped.
void WTHKStockEntrustController::requestMarketData(bool showProgress) {
  const std::string code = codeField_->text();
  if (textLength(code) != 5) return;
  std::weak_ptr<WTHKStockEntrustController> weak = sharedAs<WTHKStockEntrustController>();
  model_->requestStockInfo(*this, code, showProgress ? TradeProgress::HiddenOnAnswer : TradeProgress::None,
                           [weak, code](const std::optional<fnd::Value>& record) {
                             auto p = weak.lock();
                             if (!p || p->codeField_->text() != code) return;
                             if (!record) {
                               // No such stock: nothing of the one before stays on the form.
                               p->stockInfo_.reset();
                               p->clearView(false);
                               return;
                             }
                             // The order matters: setPriceData reads stockInfo_ and may fill the
                             // price, and the answer with the bands looks up the tick for that
                             // price.
                             p->stockInfo_ = *record;
                             p->setPriceData();
                             p->requestPriceList();
                           });
}

void WTHKStockEntrustController::setPriceData() {
  if (!stockInfo_ || textLength(codeField_->text()) != 5) return;
  const fnd::Value& r = *stockInfo_;
  const std::string type = hse::text(r, "1021");
  // Selects the account whose type matches the stock's market, since the order goes out under the
  // selected row; with no such account the selection stays.
  for (size_t i = 0; i < accounts_.types.size(); ++i)
    if (accounts_.types[i] == type) {
      accountField_->setSelectedRow(int32_t(i));
      accountField_->textField()->setText(WTDataHelper::getTradeTypeName(type).value_or(type) + " " + accounts_.numbers[i]);
    }
  nameField_->setText(hse::text(r, "1037"));
  // Fills only an empty price, so one the user entered survives a second request for the same
  // stock.
  if (priceField_->text().empty()) setTextQuietly(*priceField_, TradeHKConnectModel::defaultPrice(r, buying()));
  amountField_->setIncrement(std::strtof(hse::text(r, "1224").c_str(), nullptr));
  // Comes before calculateTotalRMB, which reads the rate back from the panel's label.
  priceView_->setPriceData(r, entrustDirection_);
  calculateTotalRMB();
}

// This request names no stock, so its answer isn't compared with the code. The available quantity
// is asked only while its label is empty, as clearView leaves it.
void WTHKStockEntrustController::requestPriceList() {
  std::weak_ptr<WTHKStockEntrustController> weak = sharedAs<WTHKStockEntrustController>();
  model_->requestPriceList(*this, [weak](const TradeRows& rows) {
    auto p = weak.lock();
    if (!p) return;
    p->bands_ = TradeHKConnectModel::bands(rows.records);
    p->setPriceIncrement();
    if (p->availableField_->text().empty()) p->requestAvailableAmount();
  });
}

void WTHKStockEntrustController::setPriceIncrement() {
  auto tick = TradeHKConnectModel::tickOf(bands_, priceField_->text());
  if (!tick) return;
  priceField_->setIncrement(float(*tick));
  priceView_->setPriceIncrement(TradeHKConnectModel::tickText(*tick));
}

void WTHKStockEntrustController::requestAvailableAmount() {
  const std::string code = codeField_->text();
  if (textLength(code) != 5 || accounts_.types.empty()) return;
  const int32_t row = accountField_->selectedRow();
  if (row < 0 || size_t(row) >= accounts_.types.size()) return;
  std::weak_ptr<WTHKStockEntrustController> weak = sharedAs<WTHKStockEntrustController>();
  model_->requestAvailableAmount(*this, accounts_.types[size_t(row)], accounts_.numbers[size_t(row)], code,
                                 priceField_->text(), buying(), [weak, code](const std::shared_ptr<TRDPackageData12124>& r) {
                                   auto p = weak.lock();
                                   if (!p || p->codeField_->text() != code) return;
                                   // The reply carries both quantities, and the kind is read now
                                   // rather than when asking, so the label fits the kind shown on
                                   // arrival.
                                   const bool odd = p->kindField_->textField()->text() == "零股限价";
                                   p->availableField_->setText(
                                       (odd ? r->zeroStockLimitedPriceAmount : r->availableAmount).value_or(""));
                                 });
}

// Measures with the same 13-point font the label got in loadUIData, so that frame and text agree.
// On a screen 375 wide, a text 60 wide runs from x 295 to 355; an empty text gives width 0.
void WTHKStockEntrustController::calculateTotalRMB() {
  const std::string rate = priceView_->getRatio();
  const std::string text = TradeHKConnectModel::renminbiEstimate(amountField_->text(), priceField_->text(), rate);
  rmbField_->setText(text);
  const double width = text.empty() ? 0 : gfx::measureText(text, gfx::Font::systemFont(13)).width;
  const double right = ui::Screen::main().bounds().width() - hse::kRmbAnchorInset;
  rmbField_->setFrame({right - width, hse::kRmbTop, width, 20});
}

void WTHKStockEntrustController::textFieldDidEndEditing(ui::TextField& field) {
  WTHKEntrustForm::textFieldDidEndEditing(field);
  if (&field != priceField_.get() || priceField_->text().empty()) return;
  setPriceIncrement();
  requestAvailableAmount();
}

// A step of the quantity changes the estimate alone. A step of the price may cross into another
// band, so the tick is looked up again and the available quantity asked anew.
void WTHKStockEntrustController::updownTextFieldChangeTextValue(UpdownTextField& field, const std::string&) {
  calculateTotalRMB();
  if (&field != priceField_.get()) return;
  setPriceIncrement();
  requestAvailableAmount();
}

void WTHKStockEntrustController::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& ip) {
  if (&list == kindField_.get()) {
    selectKind(int32_t(ip.row));
    // Only a sell page lists "零股限价", the kind that switches the quantity shown, so on a buy page a
    // change of kind needs no new request.
    if (!buying()) requestAvailableAmount();
  } else if (&list == accountField_.get() && ip.row >= 0 && size_t(ip.row) < accounts_.texts.size()) {
    accountField_->setSelectedRow(int32_t(ip.row));
    accountField_->textField()->setText(accounts_.texts[size_t(ip.row)]);
  }
}

std::string WTHKStockEntrustController::formProblem() const {
  return TradeHKConnectModel::formProblem(accountField_->textField()->text(), codeField_->text(), priceField_->text(),
                                          amountField_->text(), buying());
}

void WTHKStockEntrustController::submitEntrust() {
  showAlert("提示信息",
            TradeHKConnectModel::confirmationText(accountField_->textField()->text(), codeField_->text(),
                                                  nameField_->text(), kindField_->textField()->text(), priceField_->text(),
                                                  amountField_->text()),
            kConfirmTag, "取消", {"确定"});
}

void WTHKStockEntrustController::sendTradeRequest() {
  if (orderOut_) return;
  const int32_t row = accountField_->selectedRow();
  if (row < 0 || size_t(row) >= accounts_.types.size()) {
    showAlert("提示信息", "没有股东账号，不能交易", 0, "确定");
    return;
  }
  HKConnectOrder order;
  order.direction = buying() ? "0" : "1";
  order.accountType = accounts_.types[size_t(row)];
  order.shareholder = accounts_.numbers[size_t(row)];
  order.code = codeField_->text();
  order.price = priceField_->text();
  order.quantity = amountField_->text();
  // Kinds count from 1: row 0 gives "1", row 2 gives "3", and a negative row (no selection) falls
  // back to "1".
  order.kind = std::to_string(std::max<int32_t>(0, kindField_->selectedRow()) + 1);
  // The order has its copies by now; clearing any earlier would send empty fields.
  clearView(true);
  sendOrder(order);
}

// The order is captured by value, since the reference need not live until the answer comes.
// riskNumber_ is read at each call, so a repeated order carries the number current by then.
void WTHKStockEntrustController::placeOrder(const HKConnectOrder& order) {
  std::weak_ptr<WTHKStockEntrustController> weak = sharedAs<WTHKStockEntrustController>();
  model_->submitOrder(
      *this, order, riskNumber_,
      [weak, order](const std::shared_ptr<TRDSimplyResult>& result) {
        if (auto p = weak.lock()) p->orderAnswered(order, *result);
      },
      [weak](const std::string& text) {
        if (auto p = weak.lock()) p->orderFailed(text);
      });
}

// Quiet sets keep the clearing from running stopEditing. The steps go to 0 so that the former
// stock's tick and hand don't apply to the next one. Account, kind, stockInfo_ and bands_ are left
// alone.
void WTHKStockEntrustController::clearView(bool clearCode) {
  if (clearCode) setTextQuietly(*codeField_, "");
  for (const auto& l : {nameField_, availableField_, rmbField_}) l->setText("");
  setTextQuietly(*priceField_, "");
  setTextQuietly(*amountField_, "");
  priceField_->setIncrement(0);
  amountField_->setIncrement(0);
  priceView_->clearView();
}

}  // namespace yrk

/*
 * Builds the bank transfer menu and the pages behind it, from choosing a linked bank to sending a
 * transfer, reading a balance or listing past records. The menu turns a tapped title into a page
 * and pushes it. The form pages share a base that lays the bank and currency rows and asks for the
 * linked banks one main-queue turn later. When the banks arrive, the chosen record drives the
 * currency and the password fields, and its code goes into the request. The box rows and the bank
 * records are joined by index alone, so both must be replaced together. Reply handlers hold their
 * page weakly and do nothing once it is gone.
 */
#include "WTBankTransferMenuPages.h"

#include <cstdlib>

#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "TradeRequestHelper.h"
#include "TradeTransferModel.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTEntrustPages.h"
#include "WTGridView.h"
#include "WTListBaseController.h"
#include "WTTransferPages.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_bank_transfer_menu_pages {

double screenWidth() { return ui::Screen::main().bounds().width(); }
std::string text(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }
// Text without leading digits reads as 0, so an empty code selects the first currency, while "2"
// gives 2, "港币".
int currencyOf(const std::string& code) { return static_cast<int>(std::strtol(code.c_str(), nullptr, 10)); }

// The order is part of the protocol: the row index is sent as the currency code, and a bank's 1028
// is used as a row. Inserting or reordering names would send a different currency than the one
// shown.
const std::vector<std::string>& currencies() {
  static const std::vector<std::string> names = {"人民币", "美元", "港币"};
  return names;
}

}  // namespace wt_bank_transfer_menu_pages

namespace wbt = wt_bank_transfer_menu_pages;

// ---- WTBankTransferMenuController ----

void WTBankTransferMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("银证转账");
  // These titles are also the keys that didClickMenuAtRow compares, so a title changed here alone
  // leaves its row doing nothing.
  setMenuData({"银行转证券", "证券转银行", "转账查询", "银行余额"});
  menuTableView()->reloadData();
}

// Works from the title, not the row number, so the menu can be reordered freely. A row outside the
// menu, such as 7 of 4, becomes the empty title, matches no branch and leaves the page null, which
// pushPage ignores.
void WTBankTransferMenuController::didClickMenuAtRow(int32_t row) {
  const std::string title = row >= 0 && static_cast<size_t>(row) < menuData().size() ? menuData()[size_t(row)] : "";
  ui::ViewControllerPtr page;
  if (title == "银行转证券" || title == "证券转银行") {
    auto transfer = std::dynamic_pointer_cast<WTBankTransferController>(WTMenuBases::page("WTBankTransferController"));
    // Set before the push because loadUIData reads the type for the page title; the password mode
    // and the request read it later.
    if (transfer) transfer->setViewType(title == "银行转证券" ? 0 : 1);
    page = transfer;
  } else if (title == "转账查询") {
    page = WTMenuBases::page("WTTransferQueryController");
  } else if (title == "银行余额") {
    page = WTMenuBases::page("WTBankBalanceController");
  }
  pushPage(page);
}

// ---- WTBankBaseController ----

void WTBankBaseController::nextRow() {
  // Label and field move together to stay on one line. Two steps from y 10 leave the cursor at 80,
  // where a subclass continues with 80, 115 and 150.
  labelRect_.origin.y += kRowStep;
  textFieldRect_.origin.y += kRowStep;
}

// A subclass must call this before laying its own rows: it sets the row cursor and creates the two
// boxes that the other methods dereference.
void WTBankBaseController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = wbt::screenWidth();
  labelRect_ = {15, 10, 70, 30};
  // The field ends 15 short of the right edge: at a width of 320 it runs from 90 to 305.
  textFieldRect_ = {90, 10, w - 105, 30};
  view()->addSubview(WTUIUtil::createLabelWithFrameText(labelRect_, "银行名称"));
  bankNameField_ = ComboxView::create(textFieldRect_);
  // Only the bank box reports its choice to the page; a currency changed by hand is simply read
  // from the box when a request is built.
  bankNameField_->setDelegate(sharedAs<WTBankBaseController>());
  bankNameField_->setIdentifier("BankName");
  nextRow();
  view()->addSubview(WTUIUtil::createLabelWithFrameText(labelRect_, "币种类型"));
  currencyTypeField_ = ComboxView::create(textFieldRect_);
  currencyTypeField_->setListData(wbt::currencies());
  currencyTypeField_->setIdentifier("BankCurrency");
  nextRow();
  view()->addSubview(currencyTypeField_);
  view()->addSubview(bankNameField_);
  // The bank list once the page base has made its progress display (the next main-queue turn).
  std::weak_ptr<WTBankBaseController> weak = sharedAs<WTBankBaseController>();
  // Waiting a turn also lets the subclass finish its loadUIData, so the password fields exist when
  // setControlState looks for them.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = weak.lock()) page->requestBanks();
  });
}

void WTBankBaseController::requestBanks() {
  std::weak_ptr<WTBankBaseController> weak = sharedAs<WTBankBaseController>();
  TradeRequestHelper(tradeDataRequest())
      .requestRows(*this, TradeTransferModel::banksRequest(), TradeProgress::Shown, [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // Stored before setControlState runs, since that reads the record from here. An empty
        // reply empties both the records and the names, and setControlState(0) then stops at its
        // range check.
        page->bankData_ = rows.records;
        std::vector<std::string> names;
        // One name goes in for each record, so row n of the box is record n. Skipping a record
        // without a name would shift the rows and send another bank's code.
        for (const fnd::Value& record : rows.records.items()) names.push_back(wbt::text(record, "1187"));
        page->bankNameField_->setListData(names);
        // Applies the first bank the same way as one picked by hand, so the currency and password
        // fields match it from the start.
        page->setControlState(0);
      });
}

void WTBankBaseController::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  if (&view == bankNameField_.get()) setControlState(row);
}

// Does nothing without both password fields. The record query page creates neither, so its
// currency box is not moved by the chosen bank.
void WTBankBaseController::setControlState(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= bankData_.count() || !bankPasswordField_ || !fundPasswordField_) return;
  // Choosing a bank replaces a currency picked earlier by hand.
  currencyTypeField_->setSelectedRow(wbt::currencyOf(wbt::text(bankData_[size_t(row)], "1028")));
  // The mode comes from the subclass, because each page reads a different tag of the same bank
  // record.
  WTTransferForms::applyMode(getInputPasswordType(row), *bankPasswordField_, *fundPasswordField_);
}

fnd::Value WTBankBaseController::selectedBank() const {
  // A box not yet built counts as row -1 and so ends in the same nil result as a row beyond the
  // records.
  const int32_t row = bankNameField_ ? bankNameField_->selectedRow() : -1;
  if (row < 0 || static_cast<size_t>(row) >= bankData_.count()) return {};
  return bankData_[size_t(row)];
}

// Takes the current cursor position and then advances it, so the order of calls is the order of
// rows on screen.
std::shared_ptr<ui::TextField> WTBankBaseController::addRow(const char* label, ui::KeyboardType type, bool secure,
                                                            const char* identifier) {
  view()->addSubview(WTUIUtil::createLabelWithFrameText(labelRect_, label));
  auto field = WTUIUtil::createTextFieldKeyboardType(textFieldRect_, type);
  field->setSecureTextEntry(secure);
  field->setIdentifier(identifier);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {field});
  view()->addSubview(field);
  nextRow();
  return field;
}

// The y is absolute and does not follow the row cursor, so a page that gains a row must also move
// its button. The transfer page's last row ends at 150 + 30 = 180 and its button is at 210.
std::shared_ptr<ui::Button> WTBankBaseController::addSubmitButton(double y, std::function<void()> action) {
  auto button = WTUIUtil::createButtonText({15, y, wbt::screenWidth() - 30, 35}, "确 定");
  button->setIdentifier("BankSubmit");
  // The page owns the button and the button keeps the action, so an action holding the page
  // strongly would keep both alive forever. Callers therefore capture a weak pointer.
  button->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) { action(); },
                    ui::ControlEvents::TouchUpInside);
  view()->addSubview(button);
  return button;
}

void WTBankBaseController::pushPage(const ui::ViewControllerPtr& page) {
  // Lets callers pass on a page that could not be made, or a failed cast, without checking it
  // first.
  if (!page) return;
  if (auto nav = WTMenuBases::navigationOf(*this)) nav->pushViewController(page, true);
}

void WTBankBaseController::bringBoxesToFront() {
  // The bank box is raised last so that it lies above the currency box, over which its list opens.
  view()->bringSubviewToFront(currencyTypeField_.get());
  view()->bringSubviewToFront(bankNameField_.get());
}

std::string WTBankBaseController::passwordOf(const ui::TextField& field) { return WTTransferForms::passwordOf(field); }

void WTBankBaseController::showPageAlert(const std::string& message, int64_t tag, const std::string& cancel,
                                         std::vector<std::string> others) {
  // This base is not an alert delegate itself, so the cast finds the interface on the subclass; a
  // page without it passes a null delegate. The tag tells clickedButtonAtIndex which question was
  // answered.
  pageAlert_ = showDialog(dynamic_cast<ui::AlertViewDelegate*>(this), "提示信息", message, tag, cancel,
                          std::move(others));
}

// ---- WTBankTransferController ----

void WTBankTransferController::loadUIData() {
  WTBankBaseController::loadUIData();
  setTitle(viewType_ == 0 ? "银行转证券" : "证券转银行");
  const double w = wbt::screenWidth();
  view()->addSubview(WTUIUtil::createLabelWithFrameText(labelRect_, "转账金额"));
  // The amount field is shortened to make room for the button on its right: at a width of 320 the
  // field covers 90 to 220 and the button 225 to 305.
  transferAmountField_ = WTUIUtil::createTextFieldKeyboardType({90, labelRect_.origin.y, w - 190, 30},
                                                               ui::KeyboardType::DecimalPad);
  transferAmountField_->setIdentifier("BankTransferAmount");
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {transferAmountField_});
  view()->addSubview(transferAmountField_);
  balanceButton_ = WTUIUtil::createBoardButton({w - 95, labelRect_.origin.y, 80, 30}, "余额查询");
  balanceButton_->setIdentifier("BankBalanceButton");
  std::weak_ptr<WTBankTransferController> weak = sharedAs<WTBankTransferController>();
  balanceButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->queryBalance();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(balanceButton_);
  nextRow();
  bankPasswordField_ = addRow("银行密码", ui::KeyboardType::NumberPad, true, "BankPassword");
  fundPasswordField_ = addRow("资金密码", ui::KeyboardType::NumberPad, true, "FundPassword");
  submitButton_ = addSubmitButton(210, [weak] {
    if (auto page = weak.lock()) page->submitTransfer();
  });
  // Needed after the last row, since views added later lie over the boxes and would cover their
  // open lists.
  bringBoxesToFront();
}

// The direction selects the tag, so one bank can ask for different passwords each way. A bank with
// 1339 = 2 wants the fund password alone on the way out, whatever its 1303 says.
int64_t WTBankTransferController::getInputPasswordType(int32_t row) const {
  if (row < 0 || static_cast<size_t>(row) >= bankData_.count()) return -1;
  const fnd::Value& bank = bankData_[size_t(row)];
  if (viewType_ == 0) return TradeTransferModel::modeOf(bank, "1303", 0);
  if (viewType_ == 1) return TradeTransferModel::modeOf(bank, "1339", 0);
  return 0;
}

bool WTBankTransferController::checkIsValid() {
  // Editing ends first, so the keyboard is closed before an alert appears.
  UIViewController_KeyboardButton::endEditing(*view());
  if (auto problem = WTTransferForms::problem(TradeTransferModel::Form::Transfer, bankNameField_->textField()->text(),
                                              transferAmountField_->text(), *bankPasswordField_, *fundPasswordField_)) {
    showAlertMessage(*problem);
    return false;
  }
  return true;
}

void WTBankTransferController::submitTransfer() {
  if (!checkIsValid()) return;
  // The message only displays the values; requestBankTransfer reads the form again after the
  // confirmation.
  showPageAlert("银行名称：" + bankNameField_->textField()->text() + "\n币种类型：" +
                    currencyTypeField_->textField()->text() + "\n转账金额：" + transferAmountField_->text() +
                    "\n是否确认转账？",
                kConfirmTag, "取消", {"确定"});
}

void WTBankTransferController::requestBankTransfer() {
  if (transferInFlight_) return;  // one transfer at a time
  const fnd::Value bank = selectedBank();
  // The form check looks at the box's text, while the request needs the record behind it. Leaving
  // here comes before the in-flight flag is set, so a later attempt is not blocked.
  if (bank.isNil()) {
    showAlertMessage("未获取到银行名称，不能转账");
    return;
  }
  // Everything is read from the form now, because the caller clears it as soon as this method
  // returns. A currency box with no selection (-1) is sent as 0.
  const fnd::Value request =
      TradeTransferModel::transferRequest(static_cast<int>(viewType_), wbt::text(bank, "1186"), passwordOf(*fundPasswordField_),
                         passwordOf(*bankPasswordField_), transferAmountField_->text(),
                         std::max(0, currencyTypeField_->selectedRow()));
  // Both reply handlers reset this. A path that left it set would turn away every further transfer
  // from this page.
  transferInFlight_ = true;
  std::weak_ptr<WTBankTransferController> weak = sharedAs<WTBankTransferController>();
  TradeRequestHelper(tradeDataRequest())
      .sendFor<TRDSimplyResult>(
          *this, request, TradeProgress::Shown,
          [weak](const std::shared_ptr<TRDSimplyResult>& result) {
            auto page = weak.lock();
            if (!page) return;
            page->transferInFlight_ = false;
            page->showPageAlert(result->resultMessage().value_or(""), kResultTag, "返回");
          },
          [weak](const std::string& failure) {
            auto page = weak.lock();
            if (!page) return;
            page->transferInFlight_ = false;
            // When the answer is lost the broker may already have moved the money, so the text
            // must not call it a failure: a person who simply repeated it could transfer twice.
            page->showAlertMessage(WTEntrustPages::isLostAnswer(failure)
                                       ? WTTransferFormPage::unknownOutcomeText(failure, "转账查询")
                                       : failure);
          });
}

void WTBankTransferController::clearView() {
  transferAmountField_->setText("");
  // A disabled field shows "无需填写" instead of input, and clearing it would wipe that notice.
  for (auto* field : {bankPasswordField_.get(), fundPasswordField_.get()})
    if (field->isEnabled()) field->setText("");
}

// The chosen bank is not handed over; the balance page loads its own list.
void WTBankTransferController::queryBalance() { pushPage(WTMenuBases::page("WTBankBalanceController")); }

void WTBankTransferController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag) {
    // Index 0 is "取消" and 1 is "确定", so other answers leave the form filled in for another try.
    if (index != 1) return;
    // Must run before clearView, or the request would carry an empty amount and empty passwords.
    requestBankTransfer();
    clearView();
  } else if (alert.tag() == kResultTag) {
    // Pops only while this page is on top; with another page above it, the pop would remove that
    // one instead.
    if (auto nav = WTMenuBases::navigationOf(*this); nav && nav->topViewController().get() == this)
      nav->popViewController(true);
  }
}

// ---- WTBankBalanceController ----

void WTBankBalanceController::loadUIData() {
  WTBankBaseController::loadUIData();
  setTitle("银行余额");
  bankPasswordField_ = addRow("银行密码", ui::KeyboardType::NumberPad, true, "BankPassword");
  fundPasswordField_ = addRow("资金密码", ui::KeyboardType::NumberPad, true, "FundPassword");
  std::weak_ptr<WTBankBalanceController> weak = sharedAs<WTBankBalanceController>();
  submitButton_ = addSubmitButton(175, [weak] {
    if (auto page = weak.lock()) page->submitQuery();
  });
  bringBoxesToFront();
}

int64_t WTBankBalanceController::getInputPasswordType(int32_t row) const {
  if (row < 0 || static_cast<size_t>(row) >= bankData_.count()) return -1;
  // The balance has its own mode tag, so the fields opened here can differ from those on the
  // transfer page for the same bank.
  return TradeTransferModel::modeOf(bankData_[size_t(row)], "1340", 0);
}

bool WTBankBalanceController::checkIsValid() {
  UIViewController_KeyboardButton::endEditing(*view());
  const std::string bankName = bankNameField_->textField()->text();
  // This page refuses a missing bank with the transfer's words.
  if (bankName.empty()) {
    showAlertMessage("未获取到银行名称，不能转账");
    return false;
  }
  // The amount is passed empty because the Balance form has none to check.
  if (auto problem = WTTransferForms::problem(TradeTransferModel::Form::Balance, bankName, "", *bankPasswordField_,
                                              *fundPasswordField_)) {
    showAlertMessage(*problem);
    return false;
  }
  return true;
}

void WTBankBalanceController::submitQuery() {
  if (checkIsValid()) requestBankBalance();
}

void WTBankBalanceController::requestBankBalance() {
  const fnd::Value bank = selectedBank();
  if (bank.isNil()) {
    showAlertMessage("未获取到银行名称，不能转账");
    return;
  }
  // As with a transfer, a currency box without a selection is sent as 0.
  const fnd::Value request = TradeTransferModel::balanceRequest(wbt::text(bank, "1186"), passwordOf(*fundPasswordField_),
                                               passwordOf(*bankPasswordField_),
                                               std::max(0, currencyTypeField_->selectedRow()));
  std::weak_ptr<WTBankBalanceController> weak = sharedAs<WTBankBalanceController>();
  TradeRequestHelper(tradeDataRequest())
      .requestRows(*this, request, TradeProgress::Shown, [weak](const TradeRows& rows) {
        auto page = weak.lock();
        // The count check protects the read of record 0 below; further records are ignored.
        if (!page || rows.records.count() == 0) return;
        page->showAlertMessage("您的银行余额为：" + wbt::text(rows.records[size_t(0)], "1194"));
      });
  // The form keeps its passwords: a refused or lost answer is asked again without typing them anew.
}

void WTBankBalanceController::clickedButtonAtIndex(ui::AlertView&, int64_t) {
  if (auto nav = WTMenuBases::navigationOf(*this); nav && nav->topViewController().get() == this)
    nav->popViewController(true);
}

// ---- WTTransferQueryController ----

void WTTransferQueryController::loadUIData() {
  WTBankBaseController::loadUIData();
  setTitle("转账查询");
  std::weak_ptr<WTTransferQueryController> weak = sharedAs<WTTransferQueryController>();
  // This page adds no rows of its own, so the button sits just below the currency row, which ends
  // at 75.
  submitButton_ = addSubmitButton(100, [weak] {
    if (auto page = weak.lock()) page->queryBankTransfer();
  });
  bringBoxesToFront();
}

void WTTransferQueryController::queryBankTransfer() {
  if (bankNameField_->textField()->text().empty()) {
    showAlertMessage("未获取到银行信息");
    return;
  }
  const fnd::Value bank = selectedBank();
  // A name in the box without a matching record ends quietly, since there is no 1186 to query by.
  if (bank.isNil()) return;
  auto list = std::dynamic_pointer_cast<WTBankTransferDateListController>(
      WTMenuBases::page("WTBankTransferDateListController"));
  if (!list) return;
  // The code and currency must be in place before the push, because the list asks for its first
  // page as soon as it is built.
  list->setBankCode(wbt::text(bank, "1186"));
  const std::string currency = wbt::text(bank, "1028");
  // An empty currency becomes "0", while "1" is passed unchanged. The value comes from the bank's
  // record, not from the currency box.
  list->setCurrencyType(currency.empty() ? "0" : currency);
  pushPage(list);
}

// ---- WTBankTransferDateListController ----

void WTBankTransferDateListController::initData() {
  // Another list type keeps an empty header key, matching getRequestParam, which then returns nil.
  if (listType() != 0) return;
  setTitle("转账查询");
  headerKey_ = kHeaderKey;
}

void WTBankTransferDateListController::loadUIData() {
  WTDateBaseController::loadUIData();
  // Has to come before makeGrid, which takes the header key set here.
  initData();
  const auto screen = ui::Screen::main().bounds();
  // Index 0 puts the grid behind the views the date base has already added. With a screen height
  // of 667, a status bar of 20 and a bar of 90, the grid is 667 - 44 - 20 - 90 = 513 high.
  view()->insertSubviewAtIndex(
      makeGrid({0, kBarHeight, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight() - kBarHeight},
               headerKey_, "BankTransferGrid"),
      0);
  // Comes last so that the grid exists when the first rows arrive.
  askFirstPageSoon();
}

// A new range starts again from the first page, since positions counted in the old range mean
// nothing in the new one.
void WTBankTransferDateListController::queryData() { reloadFirstPage(); }

fnd::Value WTBankTransferDateListController::getRequestParam(int32_t position, int32_t count) const {
  if (listType() != 0) return fnd::Value();
  // The currency was stored as text and becomes a number again here, so "0" and an empty value
  // both ask for currency 0.
  return TradeTransferModel::recordsRequest(bankCode_, position, count, getBeginDate(), getEndDate(), wbt::currencyOf(currencyType_));
}

void WTBankTransferDateListController::requestPageDataNum(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  // Nil means that this list type has nothing to ask, so no request goes out.
  if (request.isNil()) return;
  TradeRequestHelper(tradeDataRequest()).requestRows(*this, request, TradeProgress::Shown, showRows());
}

void WTBankTransferDateListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  // The text comes from the grid itself, so the row argument is not needed.
  showAlertMessage(grid.getShowMessage());
}

// Pairs each page with its direct base class and lists WTBankBaseController ahead of the three
// pages built on it. Pages are opened by class name as text, so a renamed class must also be
// renamed in the WTMenuBases::page calls.
void registerBankTransferMenuPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTBankTransferMenuController, WTSubMenuController>(registry);
  registerPageClass<WTBankBaseController, WTViewBaseController>(registry);
  registerPageClass<WTBankTransferController, WTBankBaseController>(registry);
  registerPageClass<WTBankBalanceController, WTBankBaseController>(registry);
  registerPageClass<WTTransferQueryController, WTBankBaseController>(registry);
  registerPageClass<WTBankTransferDateListController, WTDateBaseController>(registry);
}

}  // namespace yrk

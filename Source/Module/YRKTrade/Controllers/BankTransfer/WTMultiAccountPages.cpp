/*
 * Builds the pages for moving money between several capital accounts: a menu, two money forms and
 * two record lists. The menu picks a page by row title, and a list page also gets a list type,
 * which decides its title, grid header and request. Both forms share one flow: appearing reads the
 * login and asks for the accounts, the reply replaces accounts_ and accountsArrived() fills the
 * boxes, and confirming runs the form check, a question and then a single send. The choices are
 * kept as indexes into accounts_, with -1 for none, so they must be set again whenever accounts_
 * is replaced. Callbacks that outlive a call hold the form page weakly and do nothing once it is
 * gone.
 */
#include "WTMultiAccountPages.h"

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "TradeAccountModels.h"
#include "TradeRequestHelper.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTEntrustPages.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_multi_account_pages {

namespace M = TradeCapitalAccountsModel;
using I = WTBankAndSercurityDataInterface;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
double screenWidth() { return ui::Screen::main().bounds().width(); }

// Without login info this gives default-constructed fields, so callers need no null check.
TradeLoginInfo::Fields loginFields() {
  auto info = data().yrkTradeDataManagement().tradeLoginInfo();
  return info ? info->fields() : TradeLoginInfo::Fields();
}

// A value under the tag that is not a string, a number for instance, reads as empty text instead
// of being converted.
std::string text(const fnd::Value& record, const char* tag) {
  const fnd::Value v = record[tag];
  return v.isString() ? v.stringValue() : "";
}

// Turns a kept choice into its record. With three records, 0 to 2 give a record, while -1 and 3
// give a nil value; the moveRequest() overrides rely on that nil to refuse a request.
fnd::Value recordAt(const M::Accounts& a, int index) {
  if (index < 0 || static_cast<size_t>(index) >= a.records.count()) return {};
  return a.records[static_cast<size_t>(index)];
}

}  // namespace wt_multi_account_pages

namespace wmap = wt_multi_account_pages;

// ---- WTTransferExtensionMenuController ----

void WTTransferExtensionMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("银证转账");
  // These titles are also the keys that didClickMenuAtRow() compares, so a changed title has to be
  // changed there too.
  setMenuData({"资金账号明细", "资金归集", "资金内转", "当日内转流水", "历史内转流水"});
  menuTableView()->reloadData();
}

void WTTransferExtensionMenuController::didClickMenuAtRow(int32_t row) {
  if (menuTableView()) menuTableView()->deselectRowAtIndexPath(ui::IndexPath::forRow(row, 0), true);
  // The choice goes by title rather than row number, so the rows can be reordered freely. A title
  // that matches no branch pushes nothing.
  const std::string title = titleAt(row);
  auto list = [](const char* className, int32_t type) {
    auto page = WTMenuBases::page(className);
    // The type is set before the page is pushed because the page's initData() and
    // getRequestParam() read it to choose the title, header and request.
    if (auto l = std::dynamic_pointer_cast<WTListBaseController>(page)) l->setListType(type);
    return page;
  };
  if (title == "资金账号明细") pushPage(list("WTBankAndSercurityListController", 0));
  else if (title == "当日内转流水") pushPage(list("WTBankAndSercurityListController", 1));
  else if (title == "历史内转流水") pushPage(list("WTBankAndSercurityDateListController", 0));
  else if (title == "资金归集") pushPage(WTMenuBases::page("WTYZZZMoneyCollectionController"));
  else if (title == "资金内转") pushPage(WTMenuBases::page("WTYZZZMoneyInternalTransferController"));
}

// ---- WTCapitalAccountsFormPage ----

std::string WTCapitalAccountsFormPage::unknownOutcomeText(const std::string& reason) {
  return "操作结果未知（" + reason + "），资金可能已划转。请在“" + std::string(kTodayListName) + "”中查看，勿重复提交。";
}

// Creates mianView_, to which the forms then add their own boxes and labels, so loadUIData() calls
// this first. The two tops are positions inside the scroll view, not on the page.
void WTCapitalAccountsFormPage::buildForm(const char* title, double scrollTop, double passwordTop, double buttonTop) {
  setTitle(title);
  view()->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  const auto screen = ui::Screen::main().bounds();
  mianView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, scrollTop, screen.width(), screen.height()});
  mianView_->setBackgroundColor(gfx::Color::clear());
  // The content is 120 points taller than the scroll view, which leaves room to scroll even when
  // the rows would fit.
  mianView_->setContentSize({screen.width(), screen.height() + 120});
  mianView_->setIdentifier("CapitalScroll");
  view()->addSubview(mianView_);
  addStrip(passwordTop, "资金密码");
  passwordField_ = addField(passwordTop, ui::KeyboardType::NumbersAndPunctuation, true, "CapitalPassword");
  passwordField_->setDelegate(sharedAs<WTCapitalAccountsFormPage>());
  // The page owns the button and the button keeps this handler, so a strong pointer here would
  // keep the page alive in a cycle.
  std::weak_ptr<WTCapitalAccountsFormPage> weak = sharedAs<WTCapitalAccountsFormPage>();
  confirmButton_ = addButton({25, buttonTop, screen.width() - 50, 35}, "确 定", "CapitalConfirm", [weak] {
    if (auto page = weak.lock()) page->btnAction(kButtonTag);
  });
  confirmButton_->setTag(kButtonTag);
}

// The box is returned without being added to the scroll view: the caller does that later, in the
// order that decides which box lies on top. It starts at 100 and is 115 narrower than the screen,
// so a screen 375 wide gives a box of 260 with 15 left on the right.
std::shared_ptr<ComboxView> WTCapitalAccountsFormPage::addBox(double y, const char* label, const char* identifier) {
  addStrip(y, label);
  auto box = ComboxView::create({100, y, wmap::screenWidth() - 115, 40});
  box->setBorderColor(gfx::Color::clear());
  box->setDelegate(sharedAs<WTCapitalAccountsFormPage>());
  box->setIdentifier(identifier);
  return box;
}

// The forms reset their own indexes before calling this, since the account request goes out at its
// end.
void WTCapitalAccountsFormPage::viewWillAppear(bool animated) {
  WTTransferBaseViewController::viewWillAppear(animated);
  currencyIndex_ = -1;
  const auto login = wmap::loginFields();
  // Set before the field is touched, because passwordNeeded() compares this flag.
  passwordFlag_ = login.isNeedMoneyPassword;
  str1562_ = login.str1562;
  if (passwordField_) {
    passwordField_->setText("");
    passwordField_->setPlaceholder(passwordNeeded() ? "" : TradeTransferModel::kNoNeedText);
    passwordField_->setSecureTextEntry(passwordNeeded());
    passwordField_->setEnabled(passwordNeeded());
  }
  requestCapitalAccountDetailsData(0, 0);
}

// Both parameters are ignored, as the request asks for the accounts without a position or count.
// accounts_ is replaced before accountsArrived() runs, so the indexes chosen there refer to the
// new records. It runs on every appearance and again after a successful move.
void WTCapitalAccountsFormPage::requestCapitalAccountDetailsData(int32_t, int32_t) {
  std::weak_ptr<WTCapitalAccountsFormPage> weak = sharedAs<WTCapitalAccountsFormPage>();
  TradeRequestHelper(tradeDataRequest())
      .requestRows(*this, wmap::I::makeRequestYZZZCapitalAccountDetails(), TradeProgress::Shown, [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        page->accounts_ = wmap::M::fromRecords(rows.records);
        page->accountsArrived();
      });
}

// Shows the currency of an account in the box and keeps its row. A code without a row changes
// nothing, so the text already in the box stays; accountsArrived() empties the box first for that
// reason.
void WTCapitalAccountsFormPage::setCurrencyFor(const std::string& code) {
  const int row = wmap::M::currencyRow(accounts_.currencyNames, code);
  if (row < 0) return;
  currencyBox_->setSelectedRow(row);
  currencyBox_->textField()->setText(accounts_.currencyNames[static_cast<size_t>(row)]);
  currencyIndex_ = row;
}

// The code comes from the text in the box, not from currencyIndex_, so whoever changes the
// currency must also update the text.
std::string WTCapitalAccountsFormPage::currencyCode() const {
  return std::to_string(wmap::M::getMoneyType(currencyBox_->textField()->text()));
}

// When the login needs no password, the request carries an empty one, whatever the disabled field
// holds.
std::string WTCapitalAccountsFormPage::passwordText() const {
  return passwordNeeded() ? passwordField_->text() : std::string();
}

void WTCapitalAccountsFormPage::resetSomething() {
  if (passwordField_->isFirstResponder()) passwordField_->resignFirstResponder();
}

bool WTCapitalAccountsFormPage::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

// Only fields lying directly in the scroll view are handled. The distance is measured in the
// page's coordinates, so the current scroll offset counts, while the new offset is the field's
// place in the form. On a page 480 high, a field top at 217 leaves 263 and is lifted; on one 667
// high it leaves 450 and stays.
void WTCapitalAccountsFormPage::textFieldDidBeginEditing(ui::TextField& field) {
  if (!mianView_ || field.superview().get() != mianView_.get()) return;
  const double top = field.convertPointToView({0, 0}, view().get()).y;
  if (view()->bounds().height() - top < kLiftDistance) mianView_->setContentOffset({0, field.frame().y()}, true);
}

void WTCapitalAccountsFormPage::textFieldDidEndEditing(ui::TextField& field) {
  if (!mianView_ || field.superview().get() != mianView_.get()) return;
  mianView_->setContentOffset({0, 0}, true);
}

// Run after a reply, a failure and a dropped request alike, so a password never remains for the
// next move.
void WTCapitalAccountsFormPage::clearFields() { passwordField_->setText(""); }

void WTCapitalAccountsFormPage::btnAction(int64_t tag) {
  if (tag != kButtonTag) return;
  resetSomething();
  if (auto problem = formProblem()) {
    // Tag 0 differs from kConfirmTag, so closing this alert cannot start a move.
    showAlert("提示信息", *problem, 0, "返回", {});
    return;
  }
  showAlert(title(), confirmation(), kConfirmTag, "取消", {"确定"});
}

// The page's other alerts can report here as well, so the tag is checked along with the button.
// Index 0 is "取消" and index 1 is "确定"; the waiting alert is dismissed with index 0 and has another
// tag, so it sends nothing.
void WTCapitalAccountsFormPage::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag && index == 1) sendMove();
}

void WTCapitalAccountsFormPage::sendMove() {
  // One move at a time: a confirmation while one is out sends nothing.
  if (inFlight_) return;
  // Built before inFlight_ is set: a nil request, from a choice without a record, returns with the
  // page still ready for another try.
  const fnd::Value request = moveRequest();
  if (request.isNil()) return;
  inFlight_ = true;
  // Shared by the three callbacks: reply and failure set it, and the check queued by onAnswer
  // reads it to tell whether either of them ran.
  auto settled = std::make_shared<bool>(false);
  std::weak_ptr<WTCapitalAccountsFormPage> weak = sharedAs<WTCapitalAccountsFormPage>();
  auto onAnswer = [weak, settled] {
    auto page = weak.lock();
    if (!page) return;
    if (page->waitingAlert_) page->waitingAlert_->dismissWithClickedButtonIndex(0, false);
    page->waitingAlert_ = nullptr;
    // Released here and not in onReply or onFailure, so a request that reaches neither of them
    // does not block the next move.
    page->inFlight_ = false;
    // The reply or the failure runs in this same turn; an answer neither reaches (a session the
    // request layer dropped) is said once the turn is over.
    fnd::DispatchQueue::mainQueue().async([weak, settled] {
      auto p = weak.lock();
      if (!p || *settled) return;
      p->clearFields();
      p->showAlertMessage(kDroppedText);
    });
  };
  auto onReply = [weak, settled](const fnd::Value& reply) {
    auto page = weak.lock();
    if (!page) return;
    *settled = true;
    page->clearFields();
    const TradeRows rows = TradeRequestHelper::rowsOf(reply);
    // The message is taken from the first record only; a reply without records shows an alert with
    // empty text.
    const std::string message = rows.records.count() > 0 ? wmap::text(rows.records[size_t(0)], "1208") : "";
    page->showAlert("提示信息", message, kResultTag, "确定", {});
    // The move has changed the balances, so the accounts are fetched again. Their arrival also
    // puts the boxes back to the default account.
    page->requestCapitalAccountDetailsData(0, 0);
  };
  auto onFailure = [weak, settled](const std::string& failure) {
    auto page = weak.lock();
    if (!page) return;
    *settled = true;
    page->clearFields();
    // A lost answer leaves open whether the money moved, so it gets the text that warns against
    // sending again; any other failure is shown as it came.
    page->showAlertMessage(WTEntrustPages::isLostAnswer(failure) ? unknownOutcomeText(failure) : failure);
  };
  TradeRequestHelper(tradeDataRequest())
      .sendAnswering(*this, request, TradeProgress::None, onAnswer, onReply, onFailure);
  waitingAlert_ = showDialog(this, "提示信息", wmap::M::kWaitingText, kWaitingTag, "返回");
}

// ---- WTYZZZMoneyInternalTransferController ----

void WTYZZZMoneyInternalTransferController::loadUIData() {
  WTTransferBaseViewController::loadUIData();
  buildForm("资金内转", 0, 217, 282);
  currencyBox_ = addBox(0, "币种类别", "CapitalCurrency");
  outBox_ = addBox(45, "转出账户", "CapitalOut");
  inBox_ = addBox(90, "转入账户", "CapitalIn");
  addStrip(135, "可转金额");
  availableLabel_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {100, 135, wmap::screenWidth() - 115, 40}, "", gfx::Color::black(), gfx::Font::systemFont(15),
      gfx::TextAlignment::Left);
  availableLabel_->setIdentifier("CapitalAvailable");
  mianView_->addSubview(availableLabel_);
  addStrip(176, "转出金额");
  amountField_ = addField(176, ui::KeyboardType::NumbersAndPunctuation, false, "CapitalAmount");
  amountField_->setDelegate(sharedAs<WTCapitalAccountsFormPage>());
  // The boxes unfold over the rows below them.
  mianView_->addSubview(inBox_);
  // Later subviews lie on top, so the boxes are added from the lowest row up. The currency box at
  // 0 comes last and can unfold over both account boxes.
  mianView_->addSubview(outBox_);
  mianView_->addSubview(currencyBox_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *mianView_);
}

void WTYZZZMoneyInternalTransferController::viewWillAppear(bool animated) {
  // Reset before the base call, which sends the account request; resetting afterwards could wipe
  // choices made by an early answer.
  outIndex_ = inIndex_ = -1;
  WTCapitalAccountsFormPage::viewWillAppear(animated);
}

// Both account boxes list every account and start on the default one. If defaultIndex is negative,
// the lists are still filled, but the texts are empty and both indexes stay negative, so form()
// reports no account until a row is picked.
void WTYZZZMoneyInternalTransferController::accountsArrived() {
  const int d = accounts_.defaultIndex;
  outIndex_ = inIndex_ = d;
  for (const auto& box : {outBox_, inBox_}) {
    box->setListData(accounts_.labels);
    if (d >= 0) {
      box->setSelectedRow(d);
      box->textField()->setText(accounts_.labels[static_cast<size_t>(d)]);
    } else {
      box->textField()->setText("");
    }
  }
  currencyBox_->setListData(accounts_.currencyNames);
  // Emptied before the default account is looked at, so neither a missing default nor an unknown
  // currency code leaves the previous currency showing.
  currencyBox_->textField()->setText("");
  currencyIndex_ = -1;
  availableLabel_->setText("");
  if (d < 0) return;
  const fnd::Value record = wmap::recordAt(accounts_, d);
  setCurrencyFor(wmap::text(record, "1028"));
  availableLabel_->setText(wmap::M::transferable(record, str1562()));
}

// The transfer-out account drives the form: picking it also sets the currency and the available
// amount. Picking the transfer-in account or a currency changes only that index. The row can serve
// as a record index because the boxes were filled from accounts_.labels in full.
void WTYZZZMoneyInternalTransferController::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  if (&view == outBox_.get()) {
    outIndex_ = row;
    const fnd::Value record = wmap::recordAt(accounts_, row);
    setCurrencyFor(wmap::text(record, "1028"));
    availableLabel_->setText(wmap::M::transferable(record, str1562()));
  } else if (&view == inBox_.get()) {
    inIndex_ = row;
  } else if (&view == currencyBox_.get()) {
    currencyIndex_ = row;
  }
}

// Replaces the base version, so it covers the password field itself. Only one field can hold the
// keyboard at a time, hence the else.
void WTYZZZMoneyInternalTransferController::resetSomething() {
  if (passwordField_->isFirstResponder()) passwordField_->resignFirstResponder();
  else if (amountField_->isFirstResponder()) amountField_->resignFirstResponder();
}

// Read from the controls at each call, so the check and the confirmation text both describe what
// is on screen at that moment.
TradeCapitalAccountsModel::TransferForm WTYZZZMoneyInternalTransferController::form() const {
  wmap::M::TransferForm f;
  f.currency = currencyBox_->textField()->text();
  // A box whose choice was forgotten shows no account, whatever text it still holds.
  f.outAccount = outIndex_ < 0 ? "" : outBox_->textField()->text();
  f.inAccount = inIndex_ < 0 ? "" : inBox_->textField()->text();
  f.transferable = availableLabel_->text();
  f.amount = amountField_->text();
  f.password = passwordField_->text();
  f.passwordNeeded = passwordNeeded();
  return f;
}

std::optional<std::string> WTYZZZMoneyInternalTransferController::formProblem() const {
  return wmap::M::transferProblem(form());
}

std::string WTYZZZMoneyInternalTransferController::confirmation() const { return wmap::M::transferConfirmation(form()); }

// The accounts come from the records behind the indexes, not from the label texts. With outIndex_
// 2 and inIndex_ 0, the request carries field 1017 of record 2 as the source and that of record 0
// as the target. If either record is missing, the result is nil and sendMove() stops.
fnd::Value WTYZZZMoneyInternalTransferController::moveRequest() const {
  const fnd::Value from = wmap::recordAt(accounts_, outIndex_), to = wmap::recordAt(accounts_, inIndex_);
  if (from.isNil() || to.isNil()) return {};
  return wmap::I::makeRequestYZZZInternalTransfer(wmap::text(from, "1017"), wmap::text(to, "1017"), amountField_->text(),
                                            currencyCode(), passwordText());
}

void WTYZZZMoneyInternalTransferController::clearFields() {
  WTCapitalAccountsFormPage::clearFields();
  amountField_->setText("");
}

// ---- WTYZZZMoneyCollectionController ----

void WTYZZZMoneyCollectionController::loadUIData() {
  WTTransferBaseViewController::loadUIData();
  buildForm("资金归集", 5, 131, 196);
  accountBox_ = addBox(0, "归集账号", "CapitalCollectionAccount");
  currencyBox_ = addBox(45, "归集币种", "CapitalCurrency");
  addStrip(90, "可转金额");
  availableLabel_ = WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {100, 90, wmap::screenWidth() - 115, 40}, "", gfx::Color::black(), gfx::Font::systemFont(15),
      gfx::TextAlignment::Left);
  availableLabel_->setIdentifier("CapitalAvailable");
  mianView_->addSubview(availableLabel_);
  // The currency box at 45 goes in before the account box at 0, so the upper box can unfold over
  // the lower one.
  mianView_->addSubview(currencyBox_);
  mianView_->addSubview(accountBox_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *mianView_);
}

void WTYZZZMoneyCollectionController::viewWillAppear(bool animated) {
  // Cleared ahead of the base call for the same reason as in the transfer form: the base sends the
  // request that sets it again.
  collectionIndex_ = -1;
  WTCapitalAccountsFormPage::viewWillAppear(animated);
}

void WTYZZZMoneyCollectionController::accountsArrived() {
  const int d = accounts_.defaultIndex;
  collectionIndex_ = d;
  currencyBox_->setListData(accounts_.currencyNames);
  currencyBox_->textField()->setText("");
  currencyIndex_ = -1;
  availableLabel_->setText("");
  if (d < 0) {
    accountBox_->setListData({});
    accountBox_->textField()->setText("");
    return;
  }
  // The box holds a single label, so its row is not a record index. With d = 2, it lists only
  // labels[2] and selects row 0, while collectionIndex_ stays 2.
  accountBox_->setListData({accounts_.labels[static_cast<size_t>(d)]});
  accountBox_->setSelectedRow(0);
  setCurrencyFor(wmap::text(wmap::recordAt(accounts_, d), "1028"));
  availableLabel_->setText(wmap::M::collectable(accounts_.records, d, str1562()));
}

// The row of the account box is ignored, since it could only be 0; collectionIndex_ names the
// record. Picking the account again brings back its own currency after another one was chosen.
void WTYZZZMoneyCollectionController::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  if (&view == accountBox_.get()) {
    setCurrencyFor(wmap::text(wmap::recordAt(accounts_, collectionIndex_), "1028"));
    availableLabel_->setText(wmap::M::collectable(accounts_.records, collectionIndex_, str1562()));
  } else if (&view == currencyBox_.get()) {
    currencyIndex_ = row;
  }
}

TradeCapitalAccountsModel::CollectionForm WTYZZZMoneyCollectionController::form() const {
  // The values fill the struct by position, so this order has to follow that of its members.
  return {accountBox_->textField()->text(), currencyBox_->textField()->text(), availableLabel_->text()};
}

std::optional<std::string> WTYZZZMoneyCollectionController::formProblem() const {
  return wmap::M::collectionProblem(form());
}

std::string WTYZZZMoneyCollectionController::confirmation() const { return wmap::M::collectionConfirmation(form()); }

// No amount is sent: the request names the target account, the currency and the password. The
// available amount on the page goes only into the check and the confirmation.
fnd::Value WTYZZZMoneyCollectionController::moveRequest() const {
  const fnd::Value target = wmap::recordAt(accounts_, collectionIndex_);
  if (target.isNil()) return {};
  return wmap::I::makeRequestYZZZMoneyCollection(wmap::text(target, "1017"), currencyCode(), passwordText());
}

// ---- the lists ----

namespace WTBankAndSercurityLists {
// The same number means different lists: type 0 is the account list on the plain page and the
// transfer history on the dated one. An unknown type gives nullopt, and initData() then leaves the
// title and header key alone.
std::optional<Kind> kindOf(bool dated, int32_t listType) {
  if (dated) {
    if (listType == 0) return Kind{"历史内转流水", "12097"};
    return std::nullopt;
  }
  if (listType == 0) return Kind{"资金账号明细", "12093"};
  if (listType == 1) return Kind{"当日内转流水", "12099"};
  return std::nullopt;
}
}  // namespace WTBankAndSercurityLists

void WTBankAndSercurityListController::initData() {
  if (auto kind = WTBankAndSercurityLists::kindOf(false, listType())) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
}

void WTBankAndSercurityListController::loadUIData() {
  WTListBaseController::loadUIData();
  // Must come before makeGrid(), which is given the headerKey_ set here.
  initData();
  const auto screen = ui::Screen::main().bounds();
  auto grid = makeGrid({0, 0, screen.width(), screen.height() - 44 - WTMenuBases::statusBarHeight()}, headerKey_,
                       "CapitalListGrid");
  view()->addSubview(grid);
  askFirstPageSoon();
}

// Type 0 ignores position and count, so each page asked for sends the same request; type 1 passes
// both on as decimal text. Any other type gives nil, which requestPageDataNum() drops.
fnd::Value WTBankAndSercurityListController::getRequestParam(int32_t position, int32_t count) const {
  switch (listType()) {
    case 0: return wmap::I::makeRequestYZZZCapitalAccountDetails();
    case 1: return wmap::I::makeRequestYZZZTodayInternalTransferNotes("9", std::to_string(position), std::to_string(count));
    default: return {};
  }
}

void WTBankAndSercurityListController::requestPageDataNum(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  if (request.isNil()) return;
  TradeRequestHelper(tradeDataRequest()).requestRows(*this, request, TradeProgress::Shown, showRows());
}

// The row number is not used, because the grid itself supplies the text of the selected row.
void WTBankAndSercurityListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

void WTBankAndSercurityDateListController::initData() {
  if (auto kind = WTBankAndSercurityLists::kindOf(true, listType())) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
}

void WTBankAndSercurityDateListController::loadUIData() {
  QVQueryBaseViewController::loadUIData();
  initData();
  const double viewHeight = view()->bounds().height();
  const double full = ui::Screen::main().bounds().height();
  // The height is cut only if the view still spans the whole screen. With a status bar of 20, a
  // view of 667 on a screen of 667 gives 603, while a view already at 603 is left as it is. The
  // grid then starts at kListTop and is shortened by as much, so it ends at l.
  const double l = viewHeight >= full ? viewHeight - WTMenuBases::statusBarHeight() - 44 : viewHeight;
  auto grid = makeGrid({0, kListTop, view()->bounds().width(), l - kListTop}, headerKey_, "CapitalDateGrid");
  // Put at the very back, so that whatever the base page has already added stays in front of the
  // grid.
  view()->insertSubviewAtIndex(grid, 0);
  askFirstPageSoon();
}

// The dates are read from the page at each call and not stored, so a request carries the range
// selected at that moment.
fnd::Value WTBankAndSercurityDateListController::getRequestParam(int32_t position, int32_t count) const {
  if (listType() != 0) return {};
  return wmap::I::makeRequestYZZZHistoryInternalTransferNotes("9", getBeginDate(), getEndDate(), std::to_string(position),
                                                        std::to_string(count));
}

void WTBankAndSercurityDateListController::requestPageDataNum(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  if (request.isNil()) return;
  TradeRequestHelper(tradeDataRequest()).requestRows(*this, request, TradeProgress::Shown, showRows());
}

void WTBankAndSercurityDateListController::queryData() { reloadFirstPage(); }

void WTBankAndSercurityDateListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

// The menu asks for its pages by class name, and each of the four names it uses is registered
// here. The second type is the parent class; WTCapitalAccountsFormPage appears only in that place
// because it is abstract and cannot be created.
void registerMultiAccountPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTTransferExtensionMenuController, WTSubMenuController>(registry);
  registerPageClass<WTYZZZMoneyInternalTransferController, WTCapitalAccountsFormPage>(registry);
  registerPageClass<WTYZZZMoneyCollectionController, WTCapitalAccountsFormPage>(registry);
  registerPageClass<WTBankAndSercurityListController, WTListBaseController>(registry);
  registerPageClass<WTBankAndSercurityDateListController, QVQueryBaseViewController>(registry);
}

}  // namespace yrk
